// A scenario's sections of a model file: its settings blocks, stored junction and pipe lines, read, rebuilt
// from the ancestors and merged into complete records.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    const std::string body(reinterpret_cast<const char*>(data), size);
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    CScenarioManager& manager = *model.Files().ScenarioManager;
    manager.AddScenario("A", "Base Scenario/A", "Base Scenario", "", false, false);
    CScenario& base = *manager.Scenario(1);
    CScenario& child = *manager.Scenario(2);
    std::string location;
    for (CScenario* scenario : {&base, &child}) {
        const int16_t number = scenario == &base ? 1 : 2;
        std::istringstream file(body);
        scenario->ReadScenarioDBConnections(file, number, location);
        scenario->ReadScenarioSettings(file, number, location);
        scenario->ReadScenarioFluids(file, number, location, number == 1 ? 2.0f : 4.0f);
        scenario->ReadScenarioOutput(file, number, location, number == 1 ? 3.0f : 2.0f);
        scenario->ReadScenarioVRControl(file, number, location);
        scenario->ReadScenarioOptControl(file, number, 6, 3.0f, location);
        scenario->ReadScenarioCostSettings(file, number, location);
        scenario->ReadScenarioVQKControl(file, number, location);
        std::istringstream lines(body);
        scenario->ReadScenarioJctData(lines, 16, 4.0f);
        scenario->ReadScenarioPipeData(model.PipeGroups(), lines, 4.0f);
    }
    child.BuildScenarioUDTs(true);
    child.UpdateCurrentScenarioSettings(false);
    child.UpdateCurrentScenarioOutputData(false);
    child.UpdateCurrentScenarioVRControl(false);
    child.UpdateCurrentScenarioCostSettings(false);
    child.UpdateCurrentScenarioOptCtrl(false);
    int16_t junctions = 0, pipes = 0;
    child.SetFullDataStrings(junctions, pipes, false, 0, 0);
    child.GetDataToWriteToFile(false, true);
    model.Files().ScenarioManager.reset();
    return 0;
}
