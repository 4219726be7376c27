// The print service's list of printers (`lpstat -e`), as the printer list takes it.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/print/PrintSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto devices = platform::print::printersListed(text);
    // The PDF printer always leads; every other name is one word printed through lp, the file put in after it.
    if (devices.empty() || devices.front().name != platform::print::kPdfPrinterName) std::abort();
    for (size_t i = 1; i < devices.size(); ++i) {
        const std::string& name = devices[i].name;
        if (name.empty() || devices[i].command.size() != 3 || devices[i].command[2] != name ||
            devices[i].fileArgument != platform::print::PrinterDevice::kFileLast) std::abort();
        for (unsigned char c : name)
            if (std::isspace(c) || std::iscntrl(c)) std::abort();
    }
    return 0;
}
