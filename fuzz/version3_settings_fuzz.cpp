// The version-3 settings carried into a new settings file: whatever bytes the old file holds, the copy never
// holds the additional loss defaults' heading, every line written is the fixed elevation line or a line of the old
// file, and the copy is never longer than the old file plus one fixed line per line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/settings/Version3Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream old(text);
    std::ostringstream out;
    IOFILES::CopyVersion3Settings(old, out);
    const std::string copy = out.str();
    if (copy.find("[Additional Loss Defaults]") != std::string::npos) std::abort();
    std::istringstream lines(copy);
    std::string line;
    size_t count = 0;
    while (std::getline(lines, line)) {
        ++count;
        if (line.empty() || line.back() != '\r') std::abort();
        line.pop_back();
        if (line != "Elevation Specified=  2" && text.find(line) == std::string::npos) std::abort();
    }
    if (copy.size() > size + count * 25) std::abort();
    return 0;
}
