// An extended-time run whose pipe flow reverses at one saved step and runs forward again by the end: the
// negative-flow check reads the run's results file back step by step and names the time of the reversal.
#include "solver/connect/RunResultsConnection.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "foundation/ModelDocument.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/connect/StepJunctionsConnection.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/SolvedGeneralChecks.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "testsupport/TempFolder.h"
#include "testsupport/OwnObject.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "solver/results/ResultsState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SOLVMOD {
namespace {

class ReversingRun : public AirModelTest {
protected:
    void SetUp() override {
        OUTPUT::BuildOutputParameterCatalogue(model);
        savedModelPath_ = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = (folder_ / "reversing.sfm").string();
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
        savedTimeFormat_ = model.Files().OutputControl.TimeFormat;
        model.Files().OutputControl.TimeFormat = "seconds";
    }
    void TearDown() override {
        ResultsState().TransientOutput.CloseFile(true);
        model.Files().ScenarioManager.reset();
        OpenModel().Document().ModelFilePath = savedModelPath_;
        model.Files().OutputControl.TimeFormat = savedTimeFormat_;
    }

    testsupport::TempFolder folder_{"stravo-reversing-run"};
    std::string savedModelPath_, savedTimeFormat_;
    Link<StepJunctions>::Scoped steps_{&testsupport::Own<NetworkStepJunctions>()};
    Link<RunResultsFile>::Scoped file_{&testsupport::Own<ScenarioResultsFile>()};
    ModelResultsSource resultsSource_{model};
    Link<TransientOutputSource>::Scoped source_{&resultsSource_};
};

// Tank J1 (100 psia) -P1-> bend J2 -P2-> tank J3, whose pressure goes 90, 110 and 90 psia at 0, 5 and 10 s: the
// flow through J2 runs forward, backward at 5 s and forward again at the end.
TEST_F(ReversingRun, TheCheckNamesTheSavedStepWhereTheFlowRanBackward) {
    airTank(1, 100.0f);
    add(static_cast<int16_t>(JctTypeCode::Bend), 2);
    CJctTank& downstream = airTank(3, 90.0f);
    downstream.AddTransientData(0, 0.0f, 90.0f);
    downstream.AddTransientData(0, 5.0f, 110.0f);
    downstream.AddTransientData(0, 10.0f, 90.0f);
    frictionPipe(1, 1, 2, 2.0 / 12.0, 100.0, 0.02f);
    frictionPipe(2, 2, 3, 2.0 / 12.0, 100.0, 0.02f);
    model.Files().AnalysisType = 0;
    model.Files().TransientControl.StartTimeSeconds = 0.0f;
    model.Files().TransientControl.TimeStepSeconds = 5.0f;
    model.Files().TransientControl.StopTimeSeconds = 10.0f;
    model.Files().TransientControl.TotalSteps = 2;
    model.Files().TransientControl.Frequency = 1;
    model.Files().TransientControl.TimeDisplayMask.clear();

    RunState run;
    const RunOutcome outcome = RunModel(run, model, RunRequest{});
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    // The run ends running forward: its final state alone would not show the reversal.
    ASSERT_GT(run.network().Pipe(1).OutputFlowPipe, 0.0);
    // The run knows it solved over time: its steps' status checks and its special states are dated by that.
    EXPECT_EQ(run.network().AnalysisType, 0);

    const std::vector<NegativeFlowJunction> flows = SavedStepsNegativeFlowJunctions(run.solveParts());
    ASSERT_EQ(flows.size(), 1u);  // the tanks are not checked
    EXPECT_NE(flows[0].Label.find("2"), std::string::npos) << flows[0].Label;
    EXPECT_LT(flows[0].Flow, 0.0);
    EXPECT_EQ(flows[0].TimeText, "5");
    // The same pipes and bend carry 110 to 100 psia backward at 5 s and 100 to 90 psia forward at the end. With
    // the loss going as W² / rho and rho as P at one temperature, P1² − P2² goes as W²: the backward flow is
    // sqrt((110² − 100²) / (100² − 90²)) = 1.0513 times the final forward flow.
    const std::vector<NegativeFlowJunction> final = SolvedNegativeFlowJunctions(run.solveParts());
    ASSERT_EQ(final.size(), 1u);
    ASSERT_GT(final[0].Flow, 0.0);
    EXPECT_NEAR(-flows[0].Flow / final[0].Flow, 1.0513, 0.015);
}

}  // namespace
}  // namespace SOLVMOD
