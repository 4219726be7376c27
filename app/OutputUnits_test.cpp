// The output's units changed while a reopened model shows the results its scenario restored: the Output window's
// tables are shown again in the new units, every junction column that carries a unit as a run in those units
// shows it, in each unit system.
#include "app/OpenedModelTest.h"
#include "document/DocumentRun.h"

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "foundation/DocumentChanges.h"
#include "foundation/FoundationState.h"
#include "solver/run/RunDriver.h"
#include "testsupport/TempFolder.h"
#include "units/CUnitType.h"
#include "units/Units.h"
#include "ui/output/OutputForm.h"
#include "testsupport/ShownRunSolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace output_units {
namespace {

namespace fs = std::filesystem;

class OutputUnits : public opened_model_test::OpenedModelTest {
protected:
    void TearDown() override {
        model.Files().JctOutputParams = savedJunctionParams_;
        model.Files().PipeOutputParams = savedPipeParams_;
        OpenedModelTest::TearDown();
    }

    static void runAsTheRunCommandDoes() {
        FoundationState().BatchMode = true;
        const SOLVMOD::RunOutcome outcome = RunDocumentModel(SOLVMOD::RunRequest{.Batch = true});
        FoundationState().BatchMode = false;
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0);
        ASSERT_TRUE(outcome.OutputExists);
    }

    // Every junction parameter that carries a unit becomes a column of the junction table, and every junction and
    // pipe column takes the unit system's own unit of its family. Gives the junction columns with a unit.
    std::vector<int16_t> showEveryJunctionColumnIn(int16_t system) {
        std::vector<int16_t> columns;
        for (COutputParam& p : model.Files().JctOutputParams.Params) {
            if (p.ID < 1 || p.UsesUnits == 0 || p.UnitType < 0) continue;
            p.Units = Units::GetDefaultUnit(p.UnitType, system);
            columns.push_back(p.ID);
        }
        for (COutputParam& p : model.Files().PipeOutputParams.Params)
            if (p.ID >= 1 && p.UsesUnits != 0 && p.UnitType >= 0) p.Units = Units::GetDefaultUnit(p.UnitType, system);
        model.Files().OutputControl.JctTableParams.assign(columns);
        return columns;
    }

    OutputParamCatalogue savedJunctionParams_ = model.Files().JctOutputParams;
    OutputParamCatalogue savedPipeParams_ = model.Files().PipeOutputParams;
};

TEST_F(OutputUnits, RestoredResultsShownInAnotherUnitSystemAreWhatARunInThoseUnitsShows) {
    for (const int16_t system : {int16_t{UnitSystemSI}, int16_t{UnitSystemEnglish}}) {
        SCOPED_TRACE(system == UnitSystemSI ? "SI" : "English");
        const fs::path path = models() / "gas_network.svx";
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", path,
                      fs::copy_options::overwrite_existing);
        open(path);
        runAsTheRunCommandDoes();
        save(path);
        open(path);
        ASSERT_NE(model.Files().OutputControl.OutputExists, 0);

        ASSERT_FALSE(showEveryJunctionColumnIn(system).empty());
        AnnounceDocumentChange(DocumentChange::UnitsChanged);
        const std::string shown = outputText("shown.txt");
        ASSERT_NE(shown.find("Junction"), std::string::npos) << shown;

        runAsTheRunCommandDoes();
        EXPECT_EQ(shown, outputText("ran.txt"));
    }
}

// A child scenario was run; the base scenario, whose results that run's change cleared, is loaded: the Output window
// shows nothing of the child's results (its tables, its run time), as no results are there for the base.
TEST_F(OutputUnits, AScenarioLoadedWithoutResultsAfterAnothersRunShowsNoResults) {
    const fs::path path = models() / "gas_network.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", path, fs::copy_options::overwrite_existing);
    open(path);
    CScenarioManager& scenarios = *model.Files().ScenarioManager;
    scenarios.UpdateCurrentScenario(model, true);
    ASSERT_NE(scenarios.AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false), -1);
    std::string child = "Base Scenario/Child";
    scenarios.LoadNewScenario(model, testsupport::ShownRunSolver().get(), child, false);
    ASSERT_EQ(scenarios.CurrentPathName(), child);
    runAsTheRunCommandDoes();
    const OutputForm& window = StartUp::ModelRunShell::Instance().Form();
    ASSERT_GE(window.LST_GeneralOutput.indexOf("Number Of Pipes= 10"), 0);
    ASSERT_GT(window.GRD_PipeOutput.rows(), 1);

    std::string base = "Base Scenario";
    scenarios.LoadNewScenario(model, testsupport::ShownRunSolver().get(), base, false);
    ASSERT_EQ(scenarios.CurrentPathName(), base);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0);
    EXPECT_EQ(window.LST_GeneralOutput.listCount(), 0);
    EXPECT_LE(window.GRD_PipeOutput.rows(), 1) << "no row of the child's pipes";

    // Back in the child, its own results come back from its archive.
    scenarios.LoadNewScenario(model, testsupport::ShownRunSolver().get(), child, false);
    EXPECT_NE(model.Files().OutputControl.OutputExists, 0);
    EXPECT_GE(window.LST_GeneralOutput.indexOf("Number Of Pipes= 10"), 0);
}

}  // namespace
}  // namespace output_units
