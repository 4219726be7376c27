// The pipe material section of an engineering database: the count line and item records read into the library,
// every entry written back, and the catalog looked up by the names the records gave.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipesState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PipesState().PipeMaterials.assign(1, CPipeMaterial{});
    PipesState().NumPipeMaterials = 0;

    std::istringstream file("[Pipe Material List]\n" + text);
    CUSTOM::ReadPipeMaterialSection(file, 1);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) CUSTOM::ParsePipeMaterialRecord(line, 2);

    std::ostringstream out;
    for (int16_t m = 1; m <= PipesState().NumPipeMaterials; ++m) {
        const CPipeMaterial& material = PipesState().PipeMaterials[m];
        for (int16_t d = -1; d <= 2; ++d) material.PrintAllElements(out, d);
        for (int16_t s = 1; s <= material.NumSizes(); ++s) {
            const CPipeSize& sizeEntry = material.PipeSize(s);
            for (int16_t t = 1; t <= sizeEntry.NumTypes(); ++t) {
                const CPipeType& type = sizeEntry.PipeType(t);
                int16_t mi = 0, si = 0, ti = 0;
                PIPEMod::FindPipeMaterialSizeType(material.Name(), sizeEntry.Name(), type.Name, mi, si, ti);
                CUSTOM::GetPipeNonCylinderDim1(material.Name(), sizeEntry.Name(), type.Name);
                type.InsulationComboString();
            }
        }
    }
    PIPEMod::UpgradeFittingsTextToV6(PIPEMod::UpgradeFittingsTextToV5(text));
    return 0;
}
