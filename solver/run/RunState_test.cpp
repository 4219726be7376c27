#include "solver/run/RunState.h"

#include "foundation/AppGlobals.h"
#include "platform/Prompt.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunFakes.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace SOLVMOD {
namespace runstate_test {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::Not;
using namespace SOLVMOD::testing;

// Writes something into every part of the current run's state.
void scribbleOnEveryPart() {
    Network().AddJct(4, SetupJctType::Branch);
    Flow().propertyCalls = 123;
    Flow().JunctionNumbers = {0, 4};
    Flow().SolverStatus = 7;
    NetSolve().TotalIterations = 99;
    JunctionLosses().StoredPipeFlows = {{1.0}};
    SolverTables().SpecialStatesPossible = true;
    HandOverState().PendingJctEvents = true;
    Constants().GravConstantSolver = 1.0;
    RunReport::RecordedMessages().push_back("a line of the run before");
    RunReport::RecordedReferencePressureRows().push_back("J4 | pressure");
    RunPart<IterationDisplayState>::current().lastShownRunTime = 42.0f;
    RunPhase() = RunPhaseCode::DiscreteOptimization;
    ElapsedRunTime() = 17.5f;
    AddSpecialStateMessage("a valve of the run before closed");
    ConnectionRecord().Tolerances.FlowRelTolSolver = 0.25;
    ConnectionRecord().State.Message = "the set-up of the run before failed";
    ConnectionRecord().KeptPipes.resize(3);
    StepJunctionsOfRun().Tanks.resize(2);
    StepJunctionsOfRun().StopTime = 60.0f;
    RunPart<PipeEndLossValues>::current().Inlet = {0.0f, 4.5f};
    RunPart<PipeEndLossValues>::current().OutletEnthalpy = {0.0, -11.385};
}

// Every part as a fresh run has it.
void expectNothingOfTheRunBefore() {
    EXPECT_EQ(Network().NumJcts(), 0);
    EXPECT_EQ(Flow().propertyCalls, 0);
    EXPECT_TRUE(Flow().JunctionNumbers.empty());
    EXPECT_EQ(NetSolve().TotalIterations, 0);
    EXPECT_TRUE(JunctionLosses().StoredPipeFlows.empty());
    EXPECT_FALSE(SolverTables().SpecialStatesPossible);
    EXPECT_FALSE(HandOverState().PendingJctEvents);
    EXPECT_DOUBLE_EQ(Constants().GravConstantSolver, SolverConstants{}.GravConstantSolver);
    EXPECT_THAT(RunReport::RecordedMessages(), Not(Contains("a line of the run before")));
    EXPECT_TRUE(RunReport::RecordedReferencePressureRows().empty());
    EXPECT_EQ(RunPart<IterationDisplayState>::current().lastShownRunTime, 0.0f);
    EXPECT_EQ(RunPhase(), RunPhaseCode::SolverLoop);
    EXPECT_NE(ElapsedRunTime(), 17.5f);
    EXPECT_THAT(SpecialStateMessages.get(), Not(Contains("a valve of the run before closed")));
    EXPECT_EQ(SpecialStateChangeCount(), 0);
    EXPECT_NE(ConnectionRecord().Tolerances.FlowRelTolSolver, 0.25);
    EXPECT_NE(ConnectionRecord().State.Message, "the set-up of the run before failed");
    EXPECT_TRUE(ConnectionRecord().KeptPipes.empty());
    EXPECT_TRUE(StepJunctionsOfRun().Tanks.empty());
    EXPECT_EQ(StepJunctionsOfRun().StopTime, 0.0f);
    EXPECT_EQ(RunPart<PipeEndLossValues>::current().Inlet, std::vector<float>(1, 0.0f));
    EXPECT_EQ(RunPart<PipeEndLossValues>::current().OutletEnthalpy, std::vector<double>(1, 0.0));
}

TEST(RunStateOwner, ItsPartsAreCurrentForItsLifeAndWhatWasCurrentBeforeComesBack) {
    RunPart<FlowSolverData>::Fresh outer;
    Flow().propertyCalls = 5;
    {
        RunState run;
        expectNothingOfTheRunBefore();
        scribbleOnEveryPart();
        EXPECT_EQ(Flow().propertyCalls, 123);
    }
    EXPECT_EQ(Flow().propertyCalls, 5);
    EXPECT_EQ(&Flow(), &outer.get());
}

class RunStateRuns : public ::testing::Test {
protected:
    void SetUp() override {
        ::AnalysisType = 1;
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
    }
    void TearDown() override {
        SolverStatus = 0;
        fs::current_path(previousFolder_);
    }

    ScriptedNetwork net;
    RecordingResultsFile file;
    RecordingRunShell shell;
    HeadlessIterationWindow window;
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerGuard{answers};
    Link<NetworkSolver>::Scoped netLink{&net};
    Link<RunResultsFile>::Scoped fileLink{&file};
    Link<RunShell>::Scoped shellLink{&shell};
    Link<IterationWindow>::Scoped windowLink{&window};
    testsupport::TempFolder folder_{"stravo-run-state"};
    fs::path previousFolder_;
};

// A run starts from nothing an earlier run (or anything else) wrote, and what it wrote stays readable after it
// (the Output window and the batch output read it) until the next run starts.
TEST_F(RunStateRuns, ARunStartsFromNothingOfTheRunBeforeAndItsOwnStateOutlivesItUntilTheNext) {
    ASSERT_EQ(RunModel().Status, 0);
    scribbleOnEveryPart();
    ASSERT_EQ(RunModel().Status, 0);
    expectNothingOfTheRunBefore();
    const auto& messages = RunReport::RecordedMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Running Solver..."), 1);

    // A cancelled Save As runs nothing, and leaves the last run's state as it was.
    RunReport::RecordedMessages().push_back("kept");
    shell.modelName = "Untitled";
    EXPECT_FALSE(RunModel().Ran);
    EXPECT_THAT(RunReport::RecordedMessages(), Contains("kept"));
}

// The run's clock, date, goal-seek mode, end flags and history setting are its own: what one run left of them
// (here a goal-seek run the user cancelled) is not what the next one sees, and two runs give the same in either
// order.
TEST_F(RunStateRuns, TheClockDateGoalSeekModeEndFlagsAndHistorySettingOfARunAreItsOwn) {
    struct Seen {
        bool goalSeek, cancelled, quiet;
        int16_t evaluation, history;
        int32_t stepBeingSolved;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [] {
        return Seen{GoalSeekActive, RunCancelled, RunEndedQuietly, GoalSeekEvaluationMode, KeepIterationHistory,
                    StepJunctionsOfRun().StepBeingSolved};
    };
    const auto runWithHistory = [&](int16_t keep) {
        net.settings.KeepIterationHistory = keep;
        EXPECT_EQ(RunModel().Status, 0);
        return seen();
    };
    const Seen keeping = runWithHistory(1);
    const Seen notKeeping = runWithHistory(0);
    EXPECT_EQ(keeping, (Seen{false, false, false, 0, 1, 0}));
    EXPECT_EQ(notKeeping, (Seen{false, false, false, 0, 0, 0}));
    EXPECT_EQ(runWithHistory(1), keeping);

    RunStartTime = 12.5f;
    RunDateText = "the date of the run before";
    GoalSeekActive = true;
    GoalSeekEvaluationMode = 1;
    RunCancelled = true;
    RunEndedQuietly = true;
    KeepIterationHistory = 1;
    StepJunctionsOfRun().StepBeingSolved = 9;
    EXPECT_EQ(runWithHistory(0), notKeeping);
    EXPECT_NE(RunStartTime.get(), 12.5f);
    EXPECT_NE(RunDateText.get(), "the date of the run before");
    EXPECT_FALSE(RunDateText.get().empty());
}

TEST(RunStateOwner, AFreshRunHasNoClockDateGoalSeekModeOrEndFlags) {
    RunState before;
    RunStartTime = 12.5f;
    RunDateText = "the date of the run before";
    GoalSeekActive = true;
    GoalSeekEvaluationMode = 1;
    RunCancelled = true;
    RunEndedQuietly = true;
    KeepIterationHistory = 1;
    StepJunctionsOfRun().StepBeingSolved = 9;
    RunState run;
    EXPECT_EQ(RunStartTime.get(), 0.0f);
    EXPECT_TRUE(RunDateText.get().empty());
    EXPECT_FALSE(GoalSeekActive);
    EXPECT_EQ(GoalSeekEvaluationMode.get(), 0);
    EXPECT_FALSE(RunCancelled);
    EXPECT_FALSE(RunEndedQuietly);
    EXPECT_EQ(KeepIterationHistory.get(), 0);
    EXPECT_EQ(StepJunctionsOfRun().StepBeingSolved, 0);
}

}  // namespace runstate_test
}  // namespace SOLVMOD
