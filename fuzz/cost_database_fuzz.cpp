// Cost database ("*.kzq", knowledge-base) and energy cost database ("*.ecd") files: the input is the whole
// file, read by every section reader as the connected-database loading and the dialogs read it, then written
// back and read again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "design/cost/CCostManager.h"
#include "design/cost/CostDatabaseFile.h"
#include "model/pipes/CPipeMaterial.h"
#include "platform/Prompt.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

namespace {

// The families the money of a converted read is converted with: the catalogue's.
const Units::UnitsModelModuleState& families() {
    static const Units::UnitsModelModuleState units = [] {
        Units::UnitsModelModuleState built;
        Units::BuildUnitFamilies(built);
        return built;
    }();
    return units;
}

const std::vector<CPipeMaterial>& catalog() {
    static const std::vector<CPipeMaterial> materials = [] {
        platform::setAnswerer(std::make_shared<platform::ScriptedAnswerer>());
        std::vector<CPipeMaterial> list(2);
        list[1].Name("Steel");
        const int16_t size = list[1].AddNewSize("1 inch");
        list[1].PipeSize(size).AddNewType("STD");
        return list;
    }();
    return materials;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<CPipeMaterial>& materials = catalog();
    if (size == 0) return 0;
    const Units::UnitsModelModuleState* convert = (data[0] & 1) != 0 ? &families() : nullptr;
    const int16_t category = (data[0] & 2) != 0 ? 4 : 2;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Optimization::CCostManager manager;
    std::istringstream file(text);
    manager.ReadAllPipeMaterialCosts(materials, 1, "fuzz.kzq", file, convert, category);
    manager.ReadAllJctCosts("fuzz.kzq", file, convert, category);
    manager.ReadAllAddLossCosts("fuzz.kzq", file, convert, false);
    manager.ReadAllEnergyCosts("fuzz.kzq", file, convert, false);
    manager.ReadAllScaleTables("fuzz.kzq", file, false, 0);
    manager.ReadDBGlobalMultipliers("fuzz.kzq", file);
    manager.ConvertKBaseToScaleTables("fuzz.kzq");
    Optimization::CostDatabaseHeader header;
    std::string error;
    std::istringstream again(text);
    Optimization::ReadCostDatabaseHeader(again, header, error);
    std::ostringstream written;
    Optimization::WriteCostDatabase(written, header, manager, "fuzz.kzq");
    Optimization::CCostManager reread;
    std::istringstream rereadFile(written.str());
    Optimization::ReadCostDatabase(rereadFile, "fuzz.kzq", reread, header, error);
    return 0;
}
