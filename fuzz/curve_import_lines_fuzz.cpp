// The curve import reader over arbitrary file text, every separator and both first-line choices, and the same
// text split as table rows pasted from the clipboard.
#include "ui/common/DataFileLines.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int separator = data[0] % 8;
    const bool ignoreFirst = (data[0] & 0x80) != 0;
    std::istringstream file(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    const auto read = Junction::ReadDataFileLines(file, separator, ignoreFirst, 3, 101);
    if (read.rows.size() > 101) __builtin_trap();
    for (const auto& row : read.rows)
        if (row.size() != 3) __builtin_trap();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto pasted = Junction::SplitClipboardRows(text, 50);
    if (pasted.rows.size() > 50 || pasted.extraColumns < 0) __builtin_trap();
    for (const auto& row : pasted.rows)
        if (row.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    return 0;
}
