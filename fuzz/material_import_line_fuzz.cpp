// One line of a delimited pipe size and type file, read under every geometry and delimiter, and the records it
// gives read into the material library.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/MaterialImportLines.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipesState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PipesState().PipeMaterials.assign(1, CPipeMaterial{});
    PipesState().NumPipeMaterials = 0;
    for (int16_t g = 0; g <= 4; ++g)
        for (const char* delimiter : {",", " ", "\t"}) {
            MaterialImportSettings settings;
            settings.geometry = g;
            settings.delimiter = delimiter;
            settings.diameterUnits = "inches";
            settings.areaUnits = "in2";
            settings.wallThicknessUnits = "inches";
            settings.description = "Standard";
            settings.frictionValueText = "0.0018";
            settings.frictionUnits = "inches";
            const MaterialImportLine line = ReadMaterialImportLine(text, settings);
            if (!line.refusedField.empty()) continue;
            CUSTOM::ParsePipeMaterialRecord(MaterialImportRecord(line, settings), 2);
            CUSTOM::ParsePipeMaterialRecord(line.typeRecord, 2);
        }
    return 0;
}
