// The "[INSULATION DATA]" section and a material's thermal part: insulation lines read into the library and
// written back, a thermal part merged over another, and the run's conductivity table evaluated from them.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/ThermalProperties.h"
#include "model/pipes/PipesState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PipesState().Insulations.assign(1, CInsulation{});
    PipesState().NumInsulations = 0;
    std::istringstream file("[INSULATION DATA]\nNumber= 50\n" + text);
    ReadInsulationSection(file, 1, false);
    for (int16_t i = 1; i <= PipesState().NumInsulations; ++i) {
        CInsulation again;
        again.ParseData(PipesState().Insulations[i].BuildData());
    }
    CPipeMaterial material;
    material.PhysicalPropertiesText = MergeMaterialThermalText("1,deg. F,500,0,5,0,None,1,0,1,None,1,0,2,None,1,0,"
                                                               "3,None,1,0,4,None,1,0,0",
                                                               text);
    MaterialThermalProperties(material).BuildThermalFields();
    return 0;
}
