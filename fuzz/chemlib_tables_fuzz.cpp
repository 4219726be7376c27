// The chemical library's table file "CPUC.DTR" replaced by any bytes in a copy of the shipped data folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "fluids/chemlib/ChemLibFiles.h"

namespace {

std::filesystem::path copyOfDataFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path target = fuzzing::scratchFolder("stravo-chemlib-fuzz") / "ChemLib Data";
        std::filesystem::copy(STRAVO_SOURCE_DIR "/data/ChemLib Data", target);
        return target;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = copyOfDataFolder();
    {
        std::ofstream out(folder / "CPUC.DTR", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ChemLib::LoadLibraryTables(folder);
    return 0;
}
