#include "solver/run/RunState.h"

#include "files/Model.h"
#include "foundation/AppGlobals.h"
#include "platform/Prompt.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/network/NetworkTestSupport.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunFakes.h"
#include "solver/run/RunStatus.h"
#include "solver/run/SolvedRun.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/setup/TrialSplit.h"
#include "testsupport/TempFolder.h"
#include "files/FilesState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace SOLVMOD {
namespace runstate_test {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::Not;
using namespace SOLVMOD::testing;

// Writes something into every part of the run's state, each part reached through the run or its bundles.
void scribbleOnEveryPart(RunState& run) {
    const NetworkRun parts = run.solveParts();
    const RunSetupParts setup = run.setupParts();
    run.network().AddJct(4, SetupJctType::Branch);
    run.flow().propertyCalls = 123;
    run.flow().JunctionNumbers = {0, 4};
    run.flow().SolverStatus = 7;
    run.solve().TotalIterations = 99;
    run.losses().StoredPipeFlows = {{1.0}};
    setup.tables.SpecialStatesPossible = true;
    setup.handOver.PendingJctEvents = true;
    setup.constants.GravConstantSolver = 1.0;
    parts.report->Messages.push_back("a line of the run before");
    parts.report->ReferencePressureRows.push_back("J4 | pressure");
    parts.display.lastShownRunTime = 42.0f;
    run.driver().Phase = RunPhaseCode::DiscreteOptimization;
    run.driver().ElapsedTime = 17.5f;
    run.driver().DateText = "the date of the run before";
    AddSpecialStateMessage(run.driver(), "a valve of the run before closed");
    run.connection().Tolerances.FlowRelTolSolver = 0.25;
    run.connection().State.Message = "the set-up of the run before failed";
    run.connection().KeptPipes.resize(3);
    run.stepJunctions().Tanks.resize(2);
    run.stepJunctions().StopTime = 60.0f;
    parts.ends.Inlet = {0.0f, 4.5f};
    parts.ends.OutletEnthalpy = {0.0, -11.385};
}

// Every part as a fresh run has it.
void expectNothingOfTheRunBefore(RunState& run) {
    const NetworkRun parts = run.solveParts();
    const RunSetupParts setup = run.setupParts();
    EXPECT_EQ(run.network().NumJcts(), 0);
    EXPECT_EQ(run.flow().propertyCalls, 0);
    EXPECT_TRUE(run.flow().JunctionNumbers.empty());
    EXPECT_EQ(run.solve().TotalIterations, 0);
    EXPECT_TRUE(run.losses().StoredPipeFlows.empty());
    EXPECT_FALSE(setup.tables.SpecialStatesPossible);
    EXPECT_FALSE(setup.handOver.PendingJctEvents);
    EXPECT_DOUBLE_EQ(setup.constants.GravConstantSolver, SolverConstants{}.GravConstantSolver);
    ASSERT_NE(parts.report, nullptr);
    EXPECT_THAT(parts.report->Messages, Not(Contains("a line of the run before")));
    EXPECT_TRUE(parts.report->ReferencePressureRows.empty());
    EXPECT_EQ(parts.display.lastShownRunTime, 0.0f);
    EXPECT_EQ(run.driver().Phase, RunPhaseCode::SolverLoop);
    EXPECT_NE(run.driver().ElapsedTime, 17.5f);
    EXPECT_NE(run.driver().DateText, "the date of the run before");
    EXPECT_THAT(run.driver().SpecialStateMessages, Not(Contains("a valve of the run before closed")));
    EXPECT_EQ(run.driver().SpecialStateChangeCount, 0);
    EXPECT_NE(run.connection().Tolerances.FlowRelTolSolver, 0.25);
    EXPECT_NE(run.connection().State.Message, "the set-up of the run before failed");
    EXPECT_TRUE(run.connection().KeptPipes.empty());
    EXPECT_TRUE(run.stepJunctions().Tanks.empty());
    EXPECT_EQ(run.stepJunctions().StopTime, 0.0f);
    EXPECT_EQ(parts.ends.Inlet, std::vector<float>(1, 0.0f));
    EXPECT_EQ(parts.ends.OutletEnthalpy, std::vector<double>(1, 0.0));
}

// Two runs live side by side: nothing written into the parts of one shows in the other's, and each keeps what
// was written into it.
TEST(RunStateOwner, TwoRunsKeepTheirOwnParts) {
    RunState a, b;
    expectNothingOfTheRunBefore(a);
    scribbleOnEveryPart(a);
    expectNothingOfTheRunBefore(b);
    a.flow().propertyCalls = 1;
    a.solve().TotalIterations = 10;
    b.flow().propertyCalls = 2;
    b.solve().TotalIterations = 20;
    EXPECT_EQ(a.flow().propertyCalls, 1);
    EXPECT_EQ(b.flow().propertyCalls, 2);
    EXPECT_EQ(a.solve().TotalIterations, 10);
    EXPECT_EQ(b.solve().TotalIterations, 20);
    EXPECT_EQ(a.network().NumJcts(), 1);
    EXPECT_THAT(a.solveParts().report->Messages, Contains("a line of the run before"));
}

// Every reference of one part, in whichever bundle it is handed, is that one part.
template <class Part, class... Same>
void expectOnePart(const char* name, const Part& part, const Same&... same) {
    for (const void* other : {static_cast<const void*>(&same)...})
        EXPECT_EQ(static_cast<const void*>(&part), other) << name;
}

// Each bundle a run hands out refers to that run's own parts: the bundles of one run agree on every part they
// share, and no part of one run is a part of another.
TEST(RunStateOwner, ARunsBundlesReferToItsOwnParts) {
    RunState a, b;
    const auto partsOf = [](RunState& run) {
        const NetworkRun solve = run.solveParts();
        const RunSetupParts setup = run.setupParts();
        const SolvedRun solved = run.solvedParts();
        const TrialParts trial = run.trialParts();
        const ConnectionRun connection = ConnectionRunOf(run);
        const StepJunctionsRun steps = StepJunctionsRunOf(run);
        expectOnePart("network", run.network(), solve.net, setup.net, solved.net, connection.net, connection.setup.net,
                      steps.net);
        expectOnePart("flow", run.flow(), solve.flow, solved.flow, trial.flow, connection.flow, steps.flow);
        expectOnePart("losses", run.losses(), solve.losses, setup.losses, solved.losses, connection.losses,
                      connection.setup.losses, steps.losses);
        expectOnePart("solve", run.solve(), solve.solve, solved.solve, trial.solve, connection.solve, steps.solve);
        expectOnePart("tables", solve.tables, setup.tables, solved.tables, connection.tables, connection.setup.tables,
                      steps.tables);
        expectOnePart("display", solve.display, solved.display, trial.display, connection.display, steps.display);
        expectOnePart("ends", solve.ends, solved.ends, trial.ends, connection.ends, steps.ends);
        EXPECT_NE(solve.report, nullptr);
        expectOnePart("report", *solve.report, *solved.report, *connection.report, *steps.report);
        expectOnePart("hand-over", setup.handOver, solved.handOver, connection.setup.handOver);
        expectOnePart("constants", setup.constants, connection.setup.constants);
        expectOnePart("driver", run.driver(), solved.driver, connection.driver);
        expectOnePart("connection", run.connection(), connection.record);
        expectOnePart("extended-time junctions", run.stepJunctions(), connection.steps, steps.steps);
        return std::set<const void*>{&run.network(),     &run.flow(),         &run.losses(),    &run.solve(),
                                     &solve.tables,      &solve.display,      &solve.ends,      solve.report,
                                     &setup.handOver,    &setup.constants,    &run.driver(),    &run.connection(),
                                     &run.stepJunctions()};
    };
    const std::set<const void*> ofA = partsOf(a), ofB = partsOf(b);
    EXPECT_EQ(ofA.size(), 13u);
    std::vector<const void*> shared;
    std::set_intersection(ofA.begin(), ofA.end(), ofB.begin(), ofB.end(), std::back_inserter(shared));
    EXPECT_TRUE(shared.empty());
}

TEST(RunStateOwner, AFreshRunHasNoClockDateGoalSeekModeOrEndFlags) {
    RunState before;
    RunDriverRecord& old = before.driver();
    old.StartTime = 12.5f;
    old.DateText = "the date of the run before";
    old.GoalSeekActive = true;
    old.GoalSeekEvaluationMode = 1;
    old.Cancelled = true;
    old.EndedQuietly = true;
    old.KeepIterationHistory = 1;
    before.stepJunctions().StepBeingSolved = 9;
    RunState run;
    const RunDriverRecord& record = run.driver();
    EXPECT_EQ(record.StartTime, 0.0f);
    EXPECT_TRUE(record.DateText.empty());
    EXPECT_FALSE(record.GoalSeekActive);
    EXPECT_EQ(record.GoalSeekEvaluationMode, 0);
    EXPECT_FALSE(record.Cancelled);
    EXPECT_FALSE(record.EndedQuietly);
    EXPECT_EQ(record.KeepIterationHistory, 0);
    EXPECT_EQ(run.stepJunctions().StepBeingSolved, 0);
}

// A trial's state is made anew: what the trial before left in the solve's own watch, failures, caches, progress
// and derived losses is gone, while the set-up, the solution it starts from, the run's counts and history, the
// driver's record and the report pass on.
TEST(RunStateOwner, ATrialStartsFromWhatPassesAndNothingElseOfTheTrialBefore) {
    RunState run;
    run.network().AddJct(4, SetupJctType::Branch);
    run.flow().Pipes.resize(3);
    run.flow().Pipes[2].OutputFlowPipe = 12.5;
    run.flow().Settings.MaximumLocalIterations = 7;
    run.flow().propertyCalls = 40;
    run.flow().SolverStatus = -2;
    run.flow().LocalIterationFailures.push_back({"Flow Rate", 2, 208, 1.0f, 0.1f});
    run.flow().LastSeenConcentrations = {0.0, 0.4};
    run.solve().Jcts.resize(2);
    run.solve().Jcts[1].OutputTemperatureStag = 530.0;
    run.solve().TotalIterations = 99;
    run.solve().IterationHistoryIndex = 6;
    run.solve().SavedSolutionMethod = 2;
    run.solve().PresRelaxSolver = 0.3;
    run.solve().NonProgressCount = 150;
    run.solve().BestFlowAbsChange = 0.01;
    run.solve().AbandonSolve = true;
    run.solve().FailureMessage = "the trial before failed";
    run.solve().MatrixErrorDetail = "singular";
    run.solve().StartupChokeDependentPasses = 3;
    run.losses().StoredPipeFlows = {{1.0}};
    run.connection().KeptPipes.resize(3);
    run.solveParts().report->Messages.push_back("Running Solver...");
    AddSpecialStateMessage(run.driver(), "a valve closed");
    run.solveParts().display.lastShownRunTime = 42.0f;
    run.solveParts().ends.Inlet = {0.0f, 4.5f};

    StartTrialState(run.trialParts());

    // Passes on.
    EXPECT_EQ(run.network().NumJcts(), 1);
    ASSERT_EQ(run.flow().Pipes.size(), 3u);
    EXPECT_EQ(run.flow().Pipes[2].OutputFlowPipe, 12.5);
    EXPECT_EQ(run.flow().Settings.MaximumLocalIterations, 7);
    EXPECT_EQ(run.flow().propertyCalls, 40);
    ASSERT_EQ(run.solve().Jcts.size(), 2u);
    EXPECT_EQ(run.solve().Jcts[1].OutputTemperatureStag, 530.0);
    EXPECT_EQ(run.solve().TotalIterations, 99);
    EXPECT_EQ(run.solve().IterationHistoryIndex, 6);
    EXPECT_EQ(run.solve().SavedSolutionMethod, 2);
    EXPECT_EQ(run.solve().PresRelaxSolver, 0.3);
    EXPECT_EQ(run.losses().StoredPipeFlows.size(), 1u);
    EXPECT_EQ(run.connection().KeptPipes.size(), 3u);
    EXPECT_THAT(run.solveParts().report->Messages, Contains("Running Solver..."));
    EXPECT_THAT(run.driver().SpecialStateMessages, Contains("a valve closed"));
    // Starts fresh.
    const NetworkSolveData fresh;
    EXPECT_EQ(run.flow().SolverStatus, 0);
    EXPECT_TRUE(run.flow().LocalIterationFailures.empty());
    EXPECT_TRUE(run.flow().LastSeenConcentrations.empty());
    EXPECT_EQ(run.solve().NonProgressCount, 0);
    EXPECT_EQ(run.solve().BestFlowAbsChange, fresh.BestFlowAbsChange);
    EXPECT_FALSE(run.solve().AbandonSolve);
    EXPECT_TRUE(run.solve().FailureMessage.empty());
    EXPECT_TRUE(run.solve().MatrixErrorDetail.empty());
    EXPECT_EQ(run.solve().StartupChokeDependentPasses, 0);
    EXPECT_EQ(run.solveParts().display.lastShownRunTime, 0.0f);
    EXPECT_EQ(run.solveParts().ends.Inlet, std::vector<float>(1, 0.0f));
}

// The split itself: a part made of its two halves passes, a part with a field of its own (or a third half) does
// not, so such a field stops the build instead of silently starting fresh or passing on in every trial.
namespace split_check {
struct Carried {
    std::vector<double> solution;
    int32_t count = 0;
};
struct Fresh {
    std::string failure;
    bool abandon = false;
};
struct Other {
    int16_t flag = 0;
};
struct Whole : Carried, Fresh {};
struct WithAFieldOfItsOwn : Carried, Fresh {
    double left = 0.0;
};
struct WithAStringOfItsOwn : Carried, Fresh {
    std::string left;
};
struct WithAThirdHalf : Carried, Fresh, Other {};
static_assert(TrialSplit<Whole, Carried, Fresh>);
static_assert(!TrialSplit<WithAFieldOfItsOwn, Carried, Fresh>);
static_assert(!TrialSplit<WithAStringOfItsOwn, Carried, Fresh>);
static_assert(!TrialSplit<WithAThirdHalf, Carried, Fresh>);
static_assert(!TrialSplit<Carried, Carried, Fresh>);
static_assert(TrialSplit<FlowSolverData, FlowTrialCarried, FlowTrialFresh>);
static_assert(TrialSplit<NetworkSolveData, NetworkSolveCarried, NetworkSolveFresh>);
}  // namespace split_check

class RunStateRuns : public ::testing::Test, protected ScriptedRunLinks {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        model.Files().AnalysisType = 1;
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
    }
    void TearDown() override { fs::current_path(previousFolder_); }

    testsupport::TempFolder folder_{"stravo-run-state"};
    fs::path previousFolder_;
};

// A run handed to the Run command starts from nothing another run (or anything else) wrote, and what it wrote is
// its owner's after it (the Output window and the batch output read it); the run before is left as it was.
TEST_F(RunStateRuns, ARunStartsFromNothingOfTheRunBeforeAndItsOwnStateOutlivesIt) {
    RunState before;
    ASSERT_EQ(RunModel(before, model, RunRequest{}).Status, 0);
    scribbleOnEveryPart(before);
    RunState next;
    ASSERT_EQ(RunModel(next, model, RunRequest{}).Status, 0);
    expectNothingOfTheRunBefore(next);
    const auto& messages = next.solveParts().report->Messages;
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Running Solver..."), 1);
    EXPECT_FALSE(next.driver().DateText.empty());
    EXPECT_THAT(before.solveParts().report->Messages, Contains("a line of the run before"));
    EXPECT_EQ(before.driver().DateText, "the date of the run before");
    EXPECT_EQ(before.flow().propertyCalls, 123);

    // A cancelled Save As runs nothing, and leaves the run handed as it was.
    next.solveParts().report->Messages.push_back("kept");
    shell.modelName = "Untitled";
    EXPECT_FALSE(RunModel(next, model, RunRequest{}).Ran);
    EXPECT_THAT(next.solveParts().report->Messages, Contains("kept"));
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
    const auto seen = [](RunState& run) {
        const RunDriverRecord& record = run.driver();
        return Seen{record.GoalSeekActive, record.Cancelled, record.EndedQuietly, record.GoalSeekEvaluationMode,
                    record.KeepIterationHistory, run.stepJunctions().StepBeingSolved};
    };
    std::vector<std::unique_ptr<RunState>> runs;
    const auto runWithHistory = [&](int16_t keep) {
        net.settings.KeepIterationHistory = keep;
        RunState& run = *runs.emplace_back(std::make_unique<RunState>());
        EXPECT_EQ(RunModel(run, model, RunRequest{}).Status, 0);
        return seen(run);
    };
    const Seen keeping = runWithHistory(1);
    const Seen notKeeping = runWithHistory(0);
    EXPECT_EQ(keeping, (Seen{false, false, false, 0, 1, 0}));
    EXPECT_EQ(notKeeping, (Seen{false, false, false, 0, 0, 0}));
    EXPECT_EQ(runWithHistory(1), keeping);

    RunDriverRecord& last = runs.back()->driver();
    last.StartTime = 12.5f;
    last.DateText = "the date of the run before";
    last.GoalSeekActive = true;
    last.GoalSeekEvaluationMode = 1;
    last.Cancelled = true;
    last.EndedQuietly = true;
    last.KeepIterationHistory = 1;
    runs.back()->stepJunctions().StepBeingSolved = 9;
    EXPECT_EQ(runWithHistory(0), notKeeping);
    const RunDriverRecord& next = runs.back()->driver();
    EXPECT_NE(next.StartTime, 12.5f);
    EXPECT_NE(next.DateText, "the date of the run before");
    EXPECT_FALSE(next.DateText.empty());
}

// What each goal-seek trial's solve finds of the trial before: a value on the carried half reaches it, one on
// the fresh half does not.
class HandOverNetwork : public ScriptedNetwork {
public:
    struct Seen {
        int64_t propertyCalls;
        std::string relaxationCaption;
        size_t historyRecords;
        std::string matrixError;
        size_t lastSeenConcentrations;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;

    int16_t SolveNetwork(const SOLVMOD::ConnectionRun& run, int32_t mode, int16_t& quiet, std::string& text, int32_t step,
                         int16_t& special) override {
        seen.push_back({run.flow.propertyCalls, run.solve.RelaxationCaption, run.solve.IterationHistory.size(),
                        run.solve.MatrixErrorDetail, run.flow.LastSeenConcentrations.size()});
        const auto solve = static_cast<int64_t>(seen.size());
        run.flow.propertyCalls = 10 * solve;
        run.solve.RelaxationCaption = "Fixed after solve " + std::to_string(solve);
        run.solve.IterationHistory.resize(static_cast<size_t>(solve));
        run.solve.MatrixErrorDetail = "singular in solve " + std::to_string(solve);
        run.flow.LastSeenConcentrations.assign(static_cast<size_t>(solve), 0.5);
        return ScriptedNetwork::SolveNetwork(run, mode, quiet, text, step, special);
    }
};

TEST_F(RunStateRuns, EachGoalSeekTrialGetsTheCarriedHalfOfTheTrialBeforeAndAFreshHalfOfItsOwn) {
    HandOverNetwork handOver;
    handOver.settings = net.settings;
    handOver.settings.GoalSeekUsed = true;
    Link<NetworkSolver>::Scoped handOverLink{&handOver};
    ScriptedTrials trials;
    trials.actions = {1, 1, 0};
    Link<RunTrials>::Scoped trialsLink{&trials};
    RunState run;
    ASSERT_EQ(RunModel(run, model, RunRequest{}).Status, 0);
    ASSERT_GE(handOver.seen.size(), 3u);
    // The first solve starts from a fresh run; each later one from what the solve before it left on the carried
    // half, and with nothing of it on the fresh half.
    EXPECT_EQ(handOver.seen[0].relaxationCaption, NetworkSolveData{}.RelaxationCaption);
    for (size_t i = 1; i < handOver.seen.size(); ++i) {
        const std::string solveBefore = std::to_string(i);
        EXPECT_EQ(handOver.seen[i], (HandOverNetwork::Seen{static_cast<int64_t>(10 * i), "Fixed after solve " +
                                                           solveBefore, i, "", 0}))
            << "solve " << i + 1;
    }
}

// A solve whose answer is the trial's design plus whatever the trial before left in the solve's own state: the
// local-iteration failures, the progress watch, the failure text and the mixture test's cache. Each solve leaves
// some of each behind, as a real solve does.
class LeakingNetwork : public ScriptedNetwork {
public:
    int design = 0;
    std::vector<std::pair<int, double>> answers;  // design, answer

    int16_t SolveNetwork(const SOLVMOD::ConnectionRun& run, int32_t mode, int16_t& quiet, std::string& text, int32_t step,
                         int16_t& special) override {
        const double leaked = static_cast<double>(run.flow.LocalIterationFailures.size()) +
                              run.solve.NonProgressCount + (run.solve.FailureMessage.empty() ? 0 : 100) +
                              static_cast<double>(run.flow.LastSeenConcentrations.size());
        answers.emplace_back(design, design * 1000.0 + leaked);
        run.flow.LocalIterationFailures.push_back({"Flow Rate", 1, 208, 1.0f, 0.1f});
        run.solve.NonProgressCount += design;
        run.solve.FailureMessage = "left by design " + std::to_string(design);
        run.flow.LastSeenConcentrations.assign(static_cast<size_t>(design) + 1, 0.5);
        ++run.solve.TotalIterations;
        return ScriptedNetwork::SolveNetwork(run, mode, quiet, text, step, special);
    }
};

// The optimizer's designs, applied in the order given.
class DesignOptimizer : public ScriptedOptimizer {
public:
    LeakingNetwork* net = nullptr;
    std::deque<int> designs;
    void ApplyTrialDesign(const ConnectionRun& run) override {
        ScriptedOptimizer::ApplyTrialDesign(run);
        net->design = designs.front();
        designs.pop_front();
    }
};

// Goal seek's variables, applied in the order given.
class DesignTrials : public ScriptedTrials {
public:
    LeakingNetwork* net = nullptr;
    std::deque<int> designs;
    void ApplyDesignVariables(const ConnectionRun& run) override {
        ScriptedTrials::ApplyDesignVariables(run);
        net->design = designs.front();
        designs.pop_front();
    }
};

class TrialOrderRuns : public RunStateRuns {
protected:
    void SetUp() override {
        RunStateRuns::SetUp();
        leaking.settings = net.settings;
    }
    // The answer each design got, by design (the unchanged model's solve left out).
    std::map<int, double> answersByDesign() const {
        std::map<int, double> byDesign;
        for (const auto& [design, answer] : leaking.answers)
            if (design != 0) byDesign[design] = answer;
        return byDesign;
    }
    LeakingNetwork leaking;
    Link<NetworkSolver>::Scoped leakingLink{&leaking};
};

// Two optimizer trials give each design the same answer in either order: nothing one trial's solve left in the
// state reaches the next; the run's count of iterations passes on through every trial.
TEST_F(TrialOrderRuns, OptimizerTrialsGiveEachDesignTheSameAnswerInEitherOrder) {
    leaking.settings.OptimizationType = 4;
    leaking.settings.NumObjectiveCostTypes = 1;
    leaking.settings.OptimizationMethod = 1;
    std::map<int, double> first;
    for (const std::deque<int>& order : {std::deque<int>{3, 5, 7}, std::deque<int>{7, 3, 5}}) {
        DesignOptimizer optimizer;
        optimizer.net = &leaking;
        optimizer.designs = order;
        optimizer.continuousActions = {1, 1, 1, 0};
        Link<RunOptimizer>::Scoped optimizerLink{&optimizer};
        leaking.answers.clear();
        leaking.design = 0;
        RunState run;
        ASSERT_EQ(RunModel(run, model, RunRequest{}).Status, 0);
        const std::map<int, double> answers = answersByDesign();
        EXPECT_EQ(answers, (std::map<int, double>{{3, 3000.0}, {5, 5000.0}, {7, 7000.0}}));
        if (first.empty()) first = answers;
        EXPECT_EQ(answers, first);
        EXPECT_EQ(run.solve().TotalIterations, 4);  // the first solve and three trials
    }
}

// The same for goal-seek trials, the failed ones included: a failed trial's leftovers do not reach the trial
// after it, whose answer is the one it gets after a good trial.
TEST_F(TrialOrderRuns, GoalSeekTrialsGiveEachDesignTheSameAnswerInEitherOrder) {
    leaking.settings.GoalSeekUsed = true;
    std::map<int, double> first;
    for (const std::deque<int>& order : {std::deque<int>{2, 4, 6}, std::deque<int>{6, 2, 4}}) {
        DesignTrials trials;
        trials.net = &leaking;
        trials.designs = order;
        trials.actions = {1, 1, 1, 0};
        Link<RunTrials>::Scoped trialsLink{&trials};
        leaking.answers.clear();
        leaking.design = 0;
        leaking.solveStatuses = {0, -1, 0, 0};  // the first trial fails
        const int restoresBefore = leaking.restores;
        RunState run;
        ASSERT_EQ(RunModel(run, model, RunRequest{}).Status, 0);
        EXPECT_EQ(leaking.restores, restoresBefore + 1);
        const std::map<int, double> answers = answersByDesign();
        EXPECT_EQ(answers, (std::map<int, double>{{2, 2000.0}, {4, 4000.0}, {6, 6000.0}}));
        if (first.empty()) first = answers;
        EXPECT_EQ(answers, first);
    }
}


// Two networks, each solved in a run of its own, set up and solved step by step in turn in one process (set up
// A, set up B, solve A, solve B) end as each ends when it is solved alone: the same pressures and flows, the
// same iterations and the same count of property evaluations.
class InterleavedRuns : public nettest::Network {
public:
    struct Answer {
        int32_t status = 0;
        std::vector<double> pressures, flows;
        int32_t iterations = 0;
        int64_t propertyCalls = 0;
        bool operator==(const Answer&) const = default;
    };
    // A: tank 100 psia -P1- branch -P2- outflow of 2 lbm/s.
    void buildA() {
        const int16_t t = tank(1, 100.0);
        const int16_t b = branch(2);
        const int16_t o = outflow(3, 2.0);
        pipe(1, t, b, 0.25, 300.0, 0.02);
        pipe(2, b, o, 0.2, 200.0, 0.025);
    }
    // B: tank 50 psia -P1- branch, from which P2 feeds an outflow of 0.3 lbm/s and P3 one of 0.2 lbm/s.
    void buildB() {
        const int16_t t = tank(1, 50.0);
        const int16_t b = branch(2);
        const int16_t o1 = outflow(3, 0.3);
        const int16_t o2 = outflow(4, 0.2);
        pipe(1, t, b, 0.2, 150.0, 0.02);
        pipe(2, b, o1, 0.1, 100.0, 0.02);
        pipe(3, b, o2, 0.15, 250.0, 0.03);
    }
    // The run handed to the fixture's set-up and solve, for the scope.
    class Using {
    public:
        Using(InterleavedRuns& test, RunState& run) : test_(test), previous_(test.handRun(run.solveParts())) {}
        ~Using() { test_.handRun(previous_); }
        Using(const Using&) = delete;
        Using& operator=(const Using&) = delete;

    private:
        InterleavedRuns& test_;
        std::optional<NetworkRun> previous_;
    };
    // Sets up the handed run's network; the fixture's shapes are free for the next network after it.
    void setUp(void (InterleavedRuns::*build)()) {
        giveAir();
        (this->*build)();
        ASSERT_EQ(setUpSolve(5), 0);
        nextModelShapes();
    }
    // Solves the handed run's network and reads its answer.
    Answer solveAndRead() {
        Answer answer;
        answer.status = solveSetUp();
        for (int32_t j = 1; j <= net().NumJcts(); ++j) answer.pressures.push_back(net().Jct(j).OutputPressureStag);
        for (int32_t p = 1; p <= net().NumPipes(); ++p) answer.flows.push_back(net().Pipe(p).OutputFlowPipe);
        answer.iterations = solveData().TotalIterations;
        answer.propertyCalls = flow().propertyCalls;
        return answer;
    }
    Answer alone(void (InterleavedRuns::*build)()) {
        RunState run;
        Using use(*this, run);
        setUp(build);
        return solveAndRead();
    }
    // Clears the fixture's record of the pipes and boundaries it built, not the run's network.
    void nextModelShapes() {
        RunState scratch;
        Using use(*this, scratch);
        nextModel();
    }
};

TEST_F(InterleavedRuns, TwoNetworksSolvedStepByStepInTurnEndAsEachAlone) {
    const Answer aloneA = alone(&InterleavedRuns::buildA);
    const Answer aloneB = alone(&InterleavedRuns::buildB);
    ASSERT_EQ(aloneA.status, 0);
    ASSERT_EQ(aloneB.status, 0);
    // Real solves: the tank's pipe carries what the outflows take, each outflow's pipe its own.
    EXPECT_NEAR(aloneA.flows[0], 2.0, 1e-4);
    EXPECT_NEAR(aloneB.flows[0], 0.5, 1e-4);
    EXPECT_NEAR(aloneB.flows[1], 0.3, 1e-4);
    EXPECT_NEAR(aloneB.flows[2], 0.2, 1e-4);
    EXPECT_GT(aloneA.iterations, 0);
    EXPECT_NE(aloneA.pressures, aloneB.pressures);

    RunState a, b;
    {
        Using use(*this, a);
        setUp(&InterleavedRuns::buildA);
    }
    {
        Using use(*this, b);
        setUp(&InterleavedRuns::buildB);
    }
    Answer interleavedA, interleavedB;
    {
        Using use(*this, a);
        interleavedA = solveAndRead();
    }
    {
        Using use(*this, b);
        interleavedB = solveAndRead();
    }
    EXPECT_EQ(interleavedA, aloneA);
    EXPECT_EQ(interleavedB, aloneB);
    // Each run's parts hold its own network after the other's steps.
    EXPECT_EQ(a.network().NumPipes(), 2);
    EXPECT_EQ(b.network().NumPipes(), 3);
}


// Two goal-seek trials of one network, each a run made from the carried halves of the run that set the network
// up and solved it, with the tank pressure as the trial's design: set up trial 1, set up trial 2, solve 1, solve 2
// ends each trial as it ends alone.
TEST_F(InterleavedRuns, TwoTrialsOfOneGoalSeekSolvedStepByStepInTurnEndAsEachAlone) {
    RunState base;
    {
        Using use(*this, base);
        setUp(&InterleavedRuns::buildA);
        ASSERT_EQ(solveSetUp(), 0);
    }
    // What a trial starts from: the base run's network view, the loss tables and the carried halves.
    const auto startTrial = [&](RunState& trial, double tankPsia) {
        trial.network() = base.network();
        trial.losses() = base.losses();
        static_cast<FlowTrialCarried&>(trial.flow()) = static_cast<const FlowTrialCarried&>(base.flow());
        static_cast<NetworkSolveCarried&>(trial.solve()) = static_cast<const NetworkSolveCarried&>(base.solve());
        Using use(*this, trial);
        net().Jct(1).BoundaryPressure = tankPsia;
        net().Jct(1).OutputPressureStag = tankPsia;
    };
    const auto alone = [&](double tankPsia) {
        RunState trial;
        startTrial(trial, tankPsia);
        Using use(*this, trial);
        return solveAndRead();
    };
    const Answer aloneLow = alone(90.0);
    const Answer aloneHigh = alone(120.0);
    ASSERT_EQ(aloneLow.status, 0);
    ASSERT_EQ(aloneHigh.status, 0);
    EXPECT_NEAR(aloneLow.pressures[0], 90.0, 1e-9);
    EXPECT_NEAR(aloneHigh.pressures[0], 120.0, 1e-9);
    EXPECT_NEAR(aloneLow.flows[1], 2.0, 1e-4);
    EXPECT_NEAR(aloneHigh.flows[1], 2.0, 1e-4);

    RunState low, high;
    startTrial(low, 90.0);
    startTrial(high, 120.0);
    Answer interleavedLow, interleavedHigh;
    {
        Using use(*this, low);
        interleavedLow = solveAndRead();
    }
    {
        Using use(*this, high);
        interleavedHigh = solveAndRead();
    }
    EXPECT_EQ(interleavedLow, aloneLow);
    EXPECT_EQ(interleavedHigh, aloneHigh);
}

}  // namespace runstate_test
}  // namespace SOLVMOD
