// The section records along the pipes, which the internal results and the profiles along a path read, belong to
// the results the windows show: a scenario restored from its archive (which keeps no records) shows none rather
// than another scenario's, and a scenario run shows its own.
#include "app/OpenedModelTest.h"

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "foundation/FoundationState.h"
#include "model/pipes/CPipe.h"
#include "solver/results/InternalPipeResults.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunStatus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace restored_scenario_records {
namespace {

using namespace SOLVMOD;

// The bundled gas network, opened as the program opens it, run, and switched between its base scenario and a
// child.
class RestoredScenarioRecords : public opened_model_test::OpenedModelTest {
protected:
    static void run() {
        FoundationState().BatchMode = true;
        const RunOutcome outcome = RunModel(RunRequest{.Batch = true});
        FoundationState().BatchMode = false;
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText();
    }
    static int16_t pipesWithRecords() {
        int16_t count = 0;
        for (int16_t p = 1; p <= PipeListState().NumPipes; ++p)
            if (OUTPUT::PipeLastPointIndex(p) >= 0) ++count;
        return count;
    }
    static void load(const std::string& path) {
        std::string scenario = path;
        FilesState().ScenarioManager->LoadNewScenario(scenario, false);
        ASSERT_EQ(FilesState().ScenarioManager->CurrentPathName(), path);
    }
};

TEST_F(RestoredScenarioRecords, AScenarioShowsNoRecordsButItsOwnRunsRecords) {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", models() / "gas.svx");
    open(models() / "gas.svx");
    run();
    ASSERT_EQ(pipesWithRecords(), PipeListState().NumPipes);
    ASSERT_GT(PipeListState().NumPipes, 1);

    const std::string base = "Base Scenario", child = "Base Scenario/Peak";
    ASSERT_EQ(FilesState().ScenarioManager->AddScenario("Peak", child, base, "", false, false), 0);
    struct Switch {
        const char* label;
        std::string to;
        bool runThere;   // the scenario switched to is run: its own records are shown
        bool hasOutput;  // its archive holds results
    };
    const Switch switches[] = {
        {"to the child, never run", child, false, false},
        {"the child run", child, true, true},
        {"back to the base, restored from its archive", base, false, true},
        {"the base run again", base, true, true},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.label);
        if (FilesState().ScenarioManager->CurrentPathName() != s.to) load(s.to);
        if (s.runThere) {
            run();
            EXPECT_EQ(pipesWithRecords(), PipeListState().NumPipes);
        } else {
            EXPECT_EQ(pipesWithRecords(), 0);
        }
        EXPECT_EQ(FilesState().OutputControl.OutputExists != 0, s.hasOutput);
    }
}

}  // namespace
}  // namespace restored_scenario_records
