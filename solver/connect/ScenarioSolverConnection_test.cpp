// The scenario archive through the solver's services: a solved network's legs and the last run's summaries
// go into the current scenario and come back from it.
#include "solver/connect/ScenarioSolverConnection.h"

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/run/RunFakes.h"
#include "solver/run/RunState.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunStatus.h"
#include "testsupport/OwnObject.h"
#include "testsupport/ModelOfItsOwn.h"
#include "files/FilesState.h"
#include "model/pipes/CPipe.h"
#include "fluids/FluidsState.h"
#include "files/CScenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace SOLVMOD {
namespace {

// Tank J1 (100 psia) -P1-> tank J2 (90 psia), air, 2 in. by 200 ft with f = 0.02, solved.
class ScenarioArchiveOfASolvedModel : public AirModelTest {
protected:
    void SetUp() override {
        airTank(1, 100.0f);
        airTank(2, 90.0f);
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
        const RunOutcome outcome = RunModel(state_, model);
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(state_.flow().SolverStatus);
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
    }
    void TearDown() override {
        model.Files().ScenarioManager.reset();
        LastRunSummary() = RunSummaryRecord{};
        model.Files().OutputControl.OutputExists = 0;
    }

    // The run the model is solved on, which the connection is made for and handed with the archive's calls.
    RunState state_;
    ScenarioSolverConnection connection{state_};
};

TEST_F(ScenarioArchiveOfASolvedModel, LegsAndRunSummariesAreArchivedAndComeBack) {
    LastRunSummary().RunDateText = "12/14/2026 6:30:00 AM";
    LastRunSummary().PressureIterations = 17;
    LastRunSummary().FlowIterations = 23;
    ASSERT_GE(connection.GetNumLegs(), 1);
    const std::string leg = ArchiveNetworkLeg(state_.solveParts(), 1);
    ASSERT_FALSE(leg.empty());

    model.Files().ScenarioManager->ArchiveOutput(model, &connection, false);
    CScenario& base = *model.Files().ScenarioManager->ActiveScenario();
    ASSERT_TRUE(base.IsThereOutputDataAvailable());
    EXPECT_EQ(base.ArchiveLine(ArchiveTable::Leg, 1, 1), leg);
    ASSERT_FALSE(base.Archive.GeneralData.empty());
    EXPECT_EQ(base.Archive.GeneralData[0], LastRunSummaryTexts()[0]);

    // What a later run leaves behind is replaced by the scenario's stored results.
    const RunSummaryRecord stored = LastRunSummary();
    LastRunSummary() = RunSummaryRecord{};
    base.UnarchiveData(model, &connection, 1, false);
    EXPECT_EQ(LastRunSummary().PressureIterations, 17);
    EXPECT_EQ(LastRunSummary().FlowIterations, 23);
    EXPECT_EQ(LastRunSummary().RunDateText, stored.RunDateText);
    EXPECT_EQ(ArchiveNetworkLeg(state_.solveParts(), 1), leg);
}

TEST_F(ScenarioArchiveOfASolvedModel, TheLoadedModelIsSetUpAndItsStatusKept) {
    EXPECT_EQ(connection.SetupModelForScenario(), "");
    connection.SetSolverStatus(int16_t{-34});
    EXPECT_EQ(state_.flow().SolverStatus, -34);
    model.Files().OutputControl.OutputExists = -1;
    EXPECT_TRUE(connection.HasResults());
    model.Files().OutputControl.OutputExists = 0;
    EXPECT_FALSE(connection.HasResults());
    // Without archived results a restore only clears the run status.
    connection.RestoreScenarioOutput();
    EXPECT_EQ(state_.flow().SolverStatus, 0);
    EXPECT_FALSE(connection.HasResults());
}

// What the output of a restore finds in the solver's tables and the run's state when it is built.
class RestoredOutputShell : public testing::RecordingRunShell {
public:
    explicit RestoredOutputShell(RunState& run) : run_(run) {}
    int restoredBuilds = 0;
    double pipeFlow = 0.0, outletPressure = 0.0, outletStaticPressure = 0.0, flowRelaxation = 0.0;
    std::vector<std::string> stateMessages;
    bool GenerateRestoredOutput(const SolvedRun&) override {
        ++restoredBuilds;
        pipeFlow = run_.flow().Pipes[1].OutputFlowPipe;
        outletPressure = run_.flow().Pipes[1].OutputPressureStag[2];
        outletStaticPressure = run_.flow().Pipes[1].OutputPressureStatic[2];
        flowRelaxation = run_.solve().FlowRelaxSolver;
        stateMessages = run_.driver().SpecialStateMessages;
        return true;
    }

private:
    RunState& run_;
};

TEST_F(ScenarioArchiveOfASolvedModel, ARestoredOutputReadsTheArchivedResultsAndArchivesNothing) {
    const double flow = state_.flow().Pipes[1].OutputFlowPipe;
    const double outletP0 = state_.flow().Pipes[1].OutputPressureStag[2];
    const double outletStatic = state_.flow().Pipes[1].OutputPressureStatic[2];
    ASSERT_GT(flow, 0.0);
    LastRunSummary().SpecialStateMessages = {"*** Relief Valve at Junction 3, opened"};
    LastRunSummary().LoweredFlowRelaxation = 0.25f;
    model.Files().ScenarioManager->ArchiveOutput(model, &connection, false);
    const std::string pipeLine = model.Files().ScenarioManager->ActiveScenario()->ArchiveLine(ArchiveTable::Pipe, 1, 1);

    // Nothing of the run is left but its archive.
    model.PipeList().Pipes[1].ClearOutput();
    state_.flow().Pipes[1] = SolverPipe{};
    LastRunSummary() = RunSummaryRecord{};
    state_.driver().SpecialStateMessages.clear();
    RestoredOutputShell shell(state_);
    Link<RunShell>::Scoped shellLink{&shell};
    connection.RestoreScenarioOutput();

    EXPECT_EQ(shell.restoredBuilds, 1);
    EXPECT_EQ(shell.generated, 0);  // the output of a run would archive again
    // The archive writes doubles to 15 significant digits.
    EXPECT_NEAR(shell.pipeFlow, flow, 1e-14 * flow);
    EXPECT_NEAR(shell.outletPressure, outletP0, 1e-14 * outletP0);
    // The static state is not archived: it follows from the stagnation state and the Mach number again, as
    // the isentropic relation of an ideal gas gives it, P = P0 (1 + (k - 1) M² / 2)^(-k / (k - 1)), within what
    // the solve's own end state carries (1e-6).
    const double k = model.PipeList().Pipes[1].OutputGamma(2), M = model.PipeList().Pipes[1].OutputMachNumber(2);
    const double isentropic = outletP0 * std::pow(1.0 + 0.5 * (k - 1.0) * M * M, -k / (k - 1.0));
    EXPECT_NEAR(shell.outletStaticPressure, isentropic, 1e-6 * isentropic);
    EXPECT_NEAR(shell.outletStaticPressure, outletStatic, 1e-6 * outletStatic);
    EXPECT_FLOAT_EQ(static_cast<float>(shell.flowRelaxation), 0.25f);
    EXPECT_EQ(shell.stateMessages, std::vector<std::string>{"*** Relief Valve at Junction 3, opened"});
    EXPECT_EQ(model.PipeList().Pipes[1].ArchiveOutput(), pipeLine);
    EXPECT_TRUE(connection.HasResults());
    EXPECT_EQ(state_.flow().SolverStatus, 0);
}

// A restore sets up the optimizer's objective output, forgets the last run's local-iteration failures and lays out
// the Output window, after the output is built.
TEST_F(ScenarioArchiveOfASolvedModel, ARestoreSetsUpTheObjectiveOutputAndArrangesTheOutputWindow) {
    model.Files().ScenarioManager->ArchiveOutput(model, &connection, false);
    struct ObjectiveCounting : testing::ScriptedOptimizer {
        int objectiveSetups = 0;
        void SetupObjectiveOutput() override { ++objectiveSetups; }
    } optimizer;
    struct ArrangingShell : RestoredOutputShell {
        using RestoredOutputShell::RestoredOutputShell;
        int arranged = 0, buildsWhenArranged = -1;
        void ArrangeOutputWindow() override {
            ++arranged;
            buildsWhenArranged = restoredBuilds;
        }
    } shell(state_);
    Link<RunOptimizer>::Scoped optimizerLink{&optimizer};
    Link<RunShell>::Scoped shellLink{&shell};
    state_.flow().LocalIterationFailures.push_back({"Local iteration failed at Junction 1", 1, 2, 0.5f, 0.001f});
    connection.RestoreScenarioOutput();
    EXPECT_EQ(optimizer.objectiveSetups, 1);
    EXPECT_TRUE(state_.flow().LocalIterationFailures.empty());
    EXPECT_EQ(shell.arranged, 1);
    EXPECT_EQ(shell.buildsWhenArranged, 1);
}

// The connection serves the run it was made for, whatever run is current: the legs archived and restored and the
// status set and read are that run's alone.
TEST(ScenarioSolverConnectionRun, TheLegsAndStatusAreThoseOfTheRunItServes) {
    RunState namedRun;
    SetupNetwork& named = namedRun.network();
    named.Legs.resize(3);
    named.Leg(2).FlowLeg = 4.25;
    // The current run has no legs: what the connection reads and writes is the named run's alone.
    RunState current;
    ScenarioSolverConnection connection{namedRun};
    ASSERT_EQ(connection.GetNumLegs(), 2);
    const std::string text = connection.ArchiveLegData(2);
    EXPECT_FALSE(text.empty());
    named.Leg(2).FlowLeg = 0.0;
    connection.UnarchiveLegData(2, text);
    EXPECT_DOUBLE_EQ(named.Leg(2).FlowLeg, 4.25);
    EXPECT_EQ(current.network().NumLegs(), 0);

    connection.SetSolverStatus(int16_t{-34});
    EXPECT_EQ(namedRun.flow().SolverStatus, -34);
    EXPECT_EQ(current.flow().SolverStatus, 0);
}

// Whether results exist is asked of the model the served run was set up from, not of the open model.
TEST(ScenarioSolverConnectionRun, ResultsExistInTheServedRunsModel) {
    const Model model = OpenModel();
    testsupport::ModelOfItsOwn beside;
    FilesModelModuleState& files = beside.pieces.Files;
    RunState served;
    served.network().Source = beside.model;
    ScenarioSolverConnection connection{served};
    ASSERT_EQ(model.Files().OutputControl.OutputExists, 0);
    files.OutputControl.OutputExists = -1;
    EXPECT_TRUE(connection.HasResults());
    files.OutputControl.OutputExists = 0;
    model.Files().OutputControl.OutputExists = -1;
    EXPECT_FALSE(connection.HasResults());
    model.Files().OutputControl.OutputExists = 0;
}

}  // namespace
}  // namespace SOLVMOD
