// The extended-time results file read back: header, parameter and object lists, and every reader over them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "files/FilesState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    static const std::filesystem::path& folder = fuzzing::scratchFolder("stravo-results-fuzz");
    OpenModel().Document().ModelFilePath = (folder / "model.sfm").string();
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    CScenario& scenario = *model.Files().ScenarioManager->ActiveScenario();
    scenario.TransientOutputFileName("model_1.out");
    std::ofstream(scenario.TransientOutputFileNameFullPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    resultstest::FakeRun run(true);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&run);
    CTransientOutput output;
    output.OpenFile(model, false, 0, true);
    const int32_t lastStep = output.NumTimeSteps() < 12 ? output.NumTimeSteps() : 12;
    for (int32_t type = -1; type <= 15; ++type)
        for (int16_t object = 0; object <= 3; ++object)
            for (int16_t param : {int16_t{0}, int16_t{1}, int16_t{7}, int16_t{56}, int16_t{152}, int16_t{153}})
                for (int32_t step = 0; step <= lastStep; ++step)
                    output.GetSingleValue(type, object, param, 0, step, "deg. C", false, 3);
    int32_t points = 0;
    std::vector<float> values;
    output.GetRangeValues(0, 1, 1, points, values, 0, 0, 0, lastStep, "", true);
    float timeStart = 0, timeEnd = 0;
    int32_t stepStart = 0, stepEnd = 0;
    output.GetMaxMinValue(1, 1, 2, 1, true, timeStart, timeEnd, stepStart, stepEnd, "", true);
    output.CheckMultiScenFile(10, 3, 0, 2);
    for (int32_t type = 0; type <= 12; ++type) output.GetObjIndexFromTag(type, 1);
    output.CloseFile(true);
    model.Files().ScenarioManager.reset();
    return 0;
}
