// A change sheet read from comma-separated text and applied to an empty model: every row is refused or ends the
// reading, never read past its cells.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/junctions/ExcelChangeImport.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "platform/spreadsheet/CsvReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto sheet = platform::spreadsheet::parseCsvText(text, COMPDATA::kChangeSheetName, error);
    if (!sheet) return 0;
    PipeListModuleState pipes;
    JunctionsModelModuleState junctions;
    COMPDATA::ChangeImportResult result = COMPDATA::ApplyChangeSheet(pipes, junctions, *sheet);
    COMPDATA::UpdateChangedPipes(pipes, result);
    COMPDATA::ChangeLogLines(result);
    return 0;
}
