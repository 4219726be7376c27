// Workbooks the user names for curve and table imports: comma-separated text, and any file as a package.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "platform/spreadsheet/CsvReader.h"
#include "platform/spreadsheet/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    platform::spreadsheet::parseCsvText(bytes, "Sheet1", error);

    static const std::string path = (fuzzing::scratchFolder("stravo-spreadsheet-fuzz") / "workbook.xlsx").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    if (auto book = platform::spreadsheet::Workbook::openReadOnly(path, &error)) {
        for (const std::string& name : book->sheetNames()) book->sheet(name);
    }
    std::remove(path.c_str());
    return 0;
}
