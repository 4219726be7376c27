// Superfile reader: any bytes must give a well-formed result, and every name read from the file must reduce
// to a plain file name or to nothing.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/SuperfileLayout.h"
#include "foundation/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool versionSet = (Version::SetVersionInfo(), true);
    (void)versionSet;
    // A valid title line first lets most inputs reach the markers.
    std::string text = Superfile::TitleLine() + "\r\n";
    text.append(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const Superfile::Contents contents = Superfile::ReadSuperfile(in);
    auto check = [](const std::string& name) {
        const std::string safe = Superfile::SafeFileName(name);
        if (safe.find_first_of("/\\") != std::string::npos || safe == "." || safe == "..") __builtin_trap();
    };
    check(contents.ModelName);
    for (const auto& block : contents.Databases) check(block.FileName);
    return 0;
}
