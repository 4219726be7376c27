// The tip-of-the-day file: whatever bytes it holds, every tip is one line without its line break, and the tips
// written back one per line read as the same tips.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/settings/TipsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto tips = IOFILES::ReadTipLines(in);
    std::string written;
    size_t characters = 0;
    for (const auto& tip : tips) {
        if (tip.find('\n') != std::string::npos) std::abort();
        characters += tip.size();
        written += tip + "\r\n";
    }
    if (characters > size) std::abort();
    std::istringstream again(written);
    if (IOFILES::ReadTipLines(again) != tips) std::abort();
    return 0;
}
