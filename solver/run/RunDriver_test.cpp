#include "solver/run/RunDriver.h"

#include "files/Model.h"
#include "files/OutputControl.h"
#include "foundation/AppGlobals.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunFakes.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/OwnModelTestSupport.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace SOLVMOD {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace SOLVMOD::testing;

class RunDriverTest : public ::testing::Test, protected ScriptedRunLinks {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        model.Files().AnalysisType = 1;
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
        Info::Recorded().clear();
    }
    void TearDown() override {
        model.Files().AnalysisType = 1;
        FoundationState().BatchMode = false;
        OpenModel().Document().ModelFilePath.clear();
        fs::current_path(previousFolder_);
        Info::Recorded().clear();
    }
    void extendedTime(int32_t steps, int32_t frequency) {
        model.Files().AnalysisType = 0;
        net.settings.NumberOfTimeSteps = steps;
        net.settings.OutputFrequency = frequency;
        net.settings.StartTime = 0.0f;
        net.settings.TimeStep = 2.0f;
    }
    // A test that switches batch mode on runs a batch item, as the batch driver does. Each run starts from a fresh
    // state, as the Run command's does; the last one stays for Continue and for what the test reads of it.
    RunOutcome run() { return runModel(RunRequest{.Batch = FoundationState().BatchMode}); }
    RunOutcome runModel(const RunRequest& request) {
        last_.reset();
        last_ = std::make_unique<RunState>();
        return RunModel(*last_, model, request);
    }
    // The run the test works on: the last one run, else one of its own.
    RunDriverRecord& record() { return last_->driver(); }
    int32_t status() { return last_->flow().SolverStatus; }
    std::vector<std::string>& recordedMessages() { return last_->solveParts().report->Messages; }
    void runSolver(int32_t mode, int16_t& errorFlag, std::string& text) { RunSolver(*last_, mode, errorFlag, text); }

    std::unique_ptr<RunState> last_ = std::make_unique<OpenModelRun>();

    RecordingSteps steps;
    Link<StepJunctions>::Scoped stepLink{&steps};
    testsupport::TempFolder folder_{"stravo-run"};
    fs::path previousFolder_;
};

TEST_F(RunDriverTest, SteadyRunSolvesOnceAndSavesOneStep) {
    const RunOutcome outcome = run();
    EXPECT_TRUE(outcome.Ran);
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(net.solveModes, std::vector<int32_t>{1});
    EXPECT_EQ(file.creates, 1);
    EXPECT_EQ(file.writes, 1);
    EXPECT_EQ(file.closes, 1);
    EXPECT_EQ(file.deletes, 0);
    EXPECT_EQ(window.Caption, "Converged");
    EXPECT_EQ(record().OptimizationCalls, 0);
    EXPECT_EQ(steps.reviewTimes, std::vector<float>{-1.0f});
    EXPECT_THAT(recordedMessages(), Contains("Running Solver..."));
    EXPECT_EQ(net.calls.front(), "allocate history");
    EXPECT_EQ(net.calls.back(), "erase history");
    EXPECT_THAT(net.calls, Contains("restore method"));
    EXPECT_TRUE(outcome.OutputExists);
    EXPECT_TRUE(answers->messages.empty());
}

// A run started either way records the model it was handed as its network's source, which the set-up reads, and
// its output flag goes to that model, not to the open one.
// A box shown during the run waits for the person: the run's time counts the solve's 2 s, not the 40 s the box
// stood open, nor the 30 s of a box before the run; a run that fails counts its own time as well.
TEST_F(RunDriverTest, TheTimeABoxWaitsForThePersonIsNotRunTime) {
    auto clock = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 12, 30, 10, 0, 0});
    platform::ScopedClock clockGuard(clock);
    class WaitingAnswerer : public platform::ScriptedAnswerer {
    public:
        explicit WaitingAnswerer(platform::ManualClock& clock) : clock_(clock) {}
        platform::MsgBoxResult message(const platform::MessageRequest& request) override {
            clock_.advance(request.text == "before" ? 30.0 : 40.0);
            return ScriptedAnswerer::message(request);
        }

    private:
        platform::ManualClock& clock_;
    };
    platform::ScopedAnswerer waiting(std::make_shared<WaitingAnswerer>(*clock));
    platform::MsgBox("before");
    net.duringSolve = [&] {
        clock->advance(1.0);
        platform::MsgBox("Something the person must read.");
        clock->advance(1.0);
    };
    ASSERT_EQ(run().Status, 0);
    EXPECT_NEAR(record().ElapsedTime, 2.0, 1e-3);
    // A run that ends without success has taken its time too.
    net.duringSolve = [&] { clock->advance(3.0); };
    net.solveStatuses = {-1};
    ASSERT_EQ(run().Status, -1);
    EXPECT_NEAR(record().ElapsedTime, 3.0, 1e-3);
}

TEST_F(RunDriverTest, ARunRecordsTheModelItIsHandedAndItsOutputFlagGoesToThatModel) {
    OwnModel own;
    const Model& handed = own.model;
    FilesModelModuleState& files = own.files;
    ASSERT_FALSE(handed == model);
    const int16_t openFlag = model.Files().OutputControl.OutputExists;
    const struct {
        const char* how;
        RunOutcome (*start)(RunState&, const Model&);
    } starts[] = {
        {"in one call", [](RunState& run, const Model& model) { return RunModel(run, model, RunRequest{.Batch = true}); }},
        {"in two calls", [](RunState& run, const Model& model) {
             RunInSteps steps(run, model, RunRequest{.Batch = true});
             EXPECT_TRUE(steps.setUp());
             return steps.solve();
         }},
    };
    for (const auto& c : starts) {
        files.OutputControl.OutputExists = 0;
        model.Files().OutputControl.OutputExists = 0;
        RunState run;
        const RunOutcome outcome = c.start(run, handed);
        ASSERT_TRUE(outcome.OutputExists) << c.how;
        ASSERT_TRUE(run.network().Source.has_value()) << c.how;
        EXPECT_TRUE(*run.network().Source == handed) << c.how;
        EXPECT_TRUE(ModelOf(run.network()) == handed) << c.how;
        EXPECT_EQ(files.OutputControl.OutputExists, -1) << c.how;
        EXPECT_EQ(model.Files().OutputControl.OutputExists, 0) << c.how;
    }
    model.Files().OutputControl.OutputExists = openFlag;
}

TEST_F(RunDriverTest, UntitledModelAsksForANameAndCancellingRunsNothing) {
    shell.modelName = "  untitled ";
    const RunOutcome outcome = run();
    EXPECT_FALSE(outcome.Ran);
    EXPECT_EQ(shell.saveAsAsked, 1);
    EXPECT_EQ(shell.prepared, 0);
    EXPECT_TRUE(net.solveModes.empty());
    EXPECT_EQ(file.creates, 0);

    shell.saveAsAccepted = true;
    EXPECT_TRUE(run().Ran);
    EXPECT_EQ(net.solveModes.size(), 1u);
}

TEST_F(RunDriverTest, ExtendedTimeSolvesEveryStepAndWritesAtTheOutputFrequency) {
    extendedTime(10, 3);
    steps.eventTests = true;
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(net.solveModes.size(), 11u);
    EXPECT_EQ(net.solveModes.front(), 1);
    EXPECT_THAT(std::vector<int32_t>(net.solveModes.begin() + 1, net.solveModes.end()), ::testing::Each(4));
    EXPECT_EQ(net.solveSteps.back(), 10);
    EXPECT_EQ(file.writes, 5);  // steps 0, 3, 6, 9 and the final state
    EXPECT_EQ(steps.setups, 1);
    EXPECT_EQ(steps.accumulations, 10);
    EXPECT_EQ(steps.updates.size(), 10u);  // not after the last step
    EXPECT_FLOAT_EQ(steps.eventTimes.back(), 20.0f);
    EXPECT_EQ(window.ProgressLabel, "100%");
}

// A control that gives no steps (no stop time after the start) solves the start time alone and says so, where a
// control with steps says nothing of it.
TEST_F(RunDriverTest, ExtendedTimeWithoutStepsSaysOnlyTheStartTimeWasSolved) {
    for (const int32_t steps : {0, 2}) {
        SCOPED_TRACE(steps);
        extendedTime(steps, 1);
        EXPECT_EQ(run().Status, 0);
        EXPECT_EQ(net.solveModes.size(), static_cast<size_t>(steps) + 1u);
        net.solveModes.clear();
        if (steps == 0) EXPECT_EQ(recordedMessages().back(), kStartTimeOnly);
        else EXPECT_THAT(recordedMessages(), Not(Contains(std::string(kStartTimeOnly))));
    }
}

// A full disk: results that did not reach the results file fail the run, which deletes the file and says why.
TEST_F(RunDriverTest, AResultsFileThatCannotBeWrittenFailsTheRun) {
    const struct {
        const char* run;
        int32_t steps;
        int writesThatFit;
        size_t solves;
    } cases[] = {
        {"steady", 0, 0, 1},
        {"extended time, full after two steps", 10, 2, 3},
    };
    for (const auto& c : cases) {
        file = RecordingResultsFile{};
        file.writesThatFit = c.writesThatFit;
        net.solveModes.clear();
        if (c.steps > 0) extendedTime(c.steps, 1);
        else model.Files().AnalysisType = 1;
        answers->messages.clear();
        const RunOutcome outcome = run();
        EXPECT_EQ(outcome.Status, code(RunStatusCode::ResultsFileNotWritable)) << c.run;
        EXPECT_EQ(file.deletes, 1) << c.run;
        EXPECT_EQ(file.closes, 0) << c.run;
        EXPECT_EQ(net.solveModes.size(), c.solves) << c.run;
        EXPECT_THAT(answers->lastMessage(), HasSubstr("Could not write to the .out file")) << c.run;
        EXPECT_EQ(window.Caption, "Error") << c.run;
    }
}

// A caller that holds a results file of its own hands it with the request: the run opens, writes and closes that one
// and leaves the program's alone; the next run without one writes through the program's again, as much.
TEST_F(RunDriverTest, ARunWritesThroughTheResultsFileItsRequestHands) {
    extendedTime(4, 1);
    RecordingResultsFile own;
    ASSERT_EQ(runModel(RunRequest{.Batch = true, .ResultsFile = &own}).Status, 0);
    EXPECT_EQ(own.creates, 1);
    EXPECT_GT(own.writes, 1);
    EXPECT_EQ(own.closes, 1);
    EXPECT_EQ(file.creates + file.writes + file.closes + file.deletes, 0);

    const RecordingResultsFile handed = own;
    ASSERT_EQ(runModel(RunRequest{.Batch = true}).Status, 0);
    EXPECT_EQ(file.creates, 1);
    EXPECT_EQ(file.writes, handed.writes);
    EXPECT_EQ(file.closes, 1);
    EXPECT_EQ(own.creates, handed.creates);
    EXPECT_EQ(own.writes, handed.writes);
}

// Input the dialogs refuse at entry stops the run before anything is solved, naming the object.
TEST_F(RunDriverTest, InputTheDialogsRefuseStopsTheRunBeforeTheSolve) {
    CheckPipe pipe;
    pipe.Number = 3;
    pipe.NumberAndName = "3";
    pipe.Dimensions = {{"length", -1200.0, "feet"}, {"inner diameter", 0.5, "feet"}};
    net.checks.Pipes = {pipe};
    EXPECT_EQ(run().Status, code(RunStatusCode::GeneralError));
    EXPECT_TRUE(net.solveModes.empty());
    EXPECT_EQ(file.creates, 0);
    ASSERT_EQ(Info::Recorded().size(), 1u);
    EXPECT_THAT(Info::Recorded()[0].Lines, ElementsAre("Pipe 3: length -1200 feet must be a positive number."));
}

// Settings no dialog takes stop the run before anything is set up from them, each line listed, with the solution
// control's status.
TEST_F(RunDriverTest, SettingsOutOfRangeStopTheRunBeforeItIsSetUp) {
    net.settingsProblems = {"Solution control: EnthRelTol -1 is out of range: it must be a number greater than 0."};
    EXPECT_EQ(run().Status, -57);
    EXPECT_TRUE(net.solveModes.empty());
    EXPECT_EQ(std::count(net.calls.begin(), net.calls.end(), "setup"), 0);
    EXPECT_EQ(std::count(net.calls.begin(), net.calls.end(), "initial data 1"), 0);
    EXPECT_EQ(file.creates, 0);
    ASSERT_EQ(Info::Recorded().size(), 1u);
    EXPECT_EQ(Info::Recorded()[0].Caption, "Invalid Input");
    EXPECT_THAT(Info::Recorded()[0].Lines, ElementsAre(net.settingsProblems[0]));
}

TEST_F(RunDriverTest, CancelDuringExtendedTimeKeepsTheWrittenSteps) {
    extendedTime(10, 1);
    net.solveStatuses = {0, 0, 0, 0, -3};
    const RunOutcome outcome = run();
    EXPECT_TRUE(outcome.Cancelled);
    EXPECT_EQ(file.writes, 4);
    EXPECT_EQ(file.closes, 1);
    EXPECT_EQ(file.deletes, 0);
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_FALSE(window.UseTimer);
    EXPECT_EQ(shell.generated, 0);
}

// The windows and the clearing after a change read the output flag, so a run must leave it as its outcome says:
// set once the output was built, and cleared when a later run is cancelled (its output window emptied).
TEST_F(RunDriverTest, TheOutputFlagFollowsWhetherTheRunBuiltItsOutput) {
    model.Files().OutputControl.OutputExists = 0;
    ASSERT_TRUE(run().OutputExists);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);

    extendedTime(10, 1);
    net.solveStatuses = {0, 0, -3};
    EXPECT_TRUE(run().Cancelled);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0);
    EXPECT_EQ(shell.cleared, 1);
}

TEST_F(RunDriverTest, RunTimeErrorNineIsRetriedOnceAfterTheExtendedCheck) {
    net.solveStatuses = {9};
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(net.extendedChecks, 1);
    EXPECT_EQ(net.solveModes.size(), 2u);
    EXPECT_EQ(file.creates, 1);
    EXPECT_EQ(file.writes, 1);

    net.solveStatuses = {9, 9};
    EXPECT_EQ(run().Status, 9);
    EXPECT_EQ(net.extendedChecks, 2);
    EXPECT_EQ(answers->lastMessage(), "Error occurred while running Solver.\r\nSubscript out of range (error 9)");
    EXPECT_EQ(window.Caption, "Error");
    EXPECT_EQ(file.deletes, 1);
}

TEST_F(RunDriverTest, ExhaustedTankPassesEndWithUnknownError) {
    extendedTime(3, 1);
    net.settings.TankIteration = true;
    net.settings.MaxPassesPerStep = 4;
    steps.variableTanks = true;
    steps.tankConvergence = {false};
    EXPECT_EQ(run().Status, -51);
    EXPECT_EQ(net.solveModes.size(), 1u + 3u);  // step 0 once, step 1 until the passes run out
    EXPECT_EQ(file.deletes, 1);
    EXPECT_EQ(window.Caption, "Convergence Failed");
    EXPECT_EQ(recordedMessages().back(), "Unknown error.");
}

TEST_F(RunDriverTest, TankIterationSolvesEveryLaterStepAtLeastTwice) {
    extendedTime(2, 1);
    net.settings.TankIteration = true;
    steps.variableTanks = true;
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(net.solveSteps, (std::vector<int32_t>{0, 1, 1, 2, 2}));
    EXPECT_EQ(file.reservoirUpdates, (std::vector<int32_t>{1, 2}));
}

TEST_F(RunDriverTest, FailedSolveDeletesTheFileAndLeavesContinueOpen) {
    net.solveStatuses = {-1};
    EXPECT_EQ(run().Status, -1);
    EXPECT_EQ(file.deletes, 1);
    EXPECT_EQ(file.closes, 0);
    EXPECT_EQ(window.Caption, "Convergence Failed");
    EXPECT_TRUE(window.IsEnabled(RunButton::SolutionControl));

    // Continue: no checks, no set-up, no new results file; the step loop starts again.
    record().ElapsedTime = 12.0f;
    const size_t setups = std::count(net.calls.begin(), net.calls.end(), "setup");
    int16_t errorFlag = 0;
    std::string text;
    runSolver(0, errorFlag, text);
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(std::count(net.calls.begin(), net.calls.end(), "setup"), static_cast<long>(setups));
    EXPECT_EQ(file.creates, 1);
    EXPECT_EQ(window.Caption, "Converged");
}

TEST_F(RunDriverTest, AnIndexErrorInsideAServiceIsRetriedLikeErrorNine) {
    struct ThrowingOnce : ScriptedNetwork {
        int throws = 1;
        int16_t InitializeModel(const SOLVMOD::ConnectionRun&, bool) override {
            if (throws-- > 0) throw std::out_of_range("leg 12 of 11");
            return 0;
        }
    } throwing;
    Link<NetworkSolver>::Scoped link(&throwing);
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(throwing.extendedChecks, 1);

    throwing.throws = 2;
    EXPECT_EQ(run().Status, 9);
    EXPECT_EQ(answers->lastMessage(), "Error occurred while running Solver.\r\nSubscript out of range (error 9)");
}

TEST_F(RunDriverTest, AFailureBeforeTheAttemptsIsReportedNotThrown) {
    struct BadSettings : ScriptedNetwork {
        RunSettings ReadRunSettings(const Model&) override { throw std::invalid_argument("time step"); }
    } bad;
    Link<NetworkSolver>::Scoped link(&bad);
    EXPECT_EQ(run().Status, 5);
    EXPECT_EQ(window.Caption, "Error");
    EXPECT_EQ(answers->lastMessage(),
              "Error occurred while running Solver.\r\nInvalid procedure call or argument (error 5)");
}

TEST_F(RunDriverTest, SetUpFailuresTakeTheErrorPath) {
    net.setupStatus = -5;
    EXPECT_EQ(run().Status, -5);
    EXPECT_EQ(answers->lastMessage(), "Error occurred while running Solver.\r\nGeneral error.");
    EXPECT_TRUE(net.solveModes.empty());

    net.setupStatus = 0;
    file.writable = false;
    EXPECT_EQ(run().Status, -54);
    EXPECT_TRUE(net.solveModes.empty());
}

// A batch item's run taken in two calls solves nothing in its set-up, and then ends as the run taken in one call
// ends, however it ends: the same calls on the network, the same results-file steps, the same outcome and window.
TEST_F(RunDriverTest, ARunInTwoCallsSetsUpWithoutSolvingAndEndsAsTheOneCallRun) {
    struct Case {
        const char* name;
        int16_t setupStatus;
        std::deque<int16_t> solveStatuses;
        bool reliefPathsOk;
        bool fileWritable;
        bool readyToSolve;
        int32_t status;
        size_t solves;
    };
    const Case cases[] = {
        {"solved", 0, {}, true, true, true, 0, 1},
        {"set-up fails", -5, {}, true, true, false, -5, 0},
        {"results file cannot be opened", 0, {}, true, false, false, code(RunStatusCode::ResultsFileNotWritable), 0},
        {"a check ends it quietly", 0, {}, false, true, false, 0, 0},
        {"an index error in the solve is retried", 0, {9}, true, true, true, 0, 2},
        {"an index error in the solve and its retry", 0, {9, 9}, true, true, true, 9, 2},
    };
    struct Ended {
        RunOutcome outcome;
        std::vector<std::string> calls;
        size_t solves = 0;
        int creates = 0, writes = 0, closes = 0, deletes = 0;
        std::string caption;
        bool unloaded = false;
    };
    const auto take = [&](const Case& c, bool inTwoCalls) {
        ScriptedNetwork network;
        network.setupStatus = c.setupStatus;
        network.solveStatuses = c.solveStatuses;
        network.reliefPathsOk = c.reliefPathsOk;
        RecordingResultsFile results;
        results.writable = c.fileWritable;
        HeadlessIterationWindow itemWindow;
        Link<NetworkSolver>::Scoped networkLink(&network);
        Link<RunResultsFile>::Scoped resultsLink(&results);
        Link<IterationWindow>::Scoped windowLink(&itemWindow);
        RunState own;
        Ended ended;
        if (inTwoCalls) {
            RunInSteps steps(own, model, RunRequest{.Batch = true});
            EXPECT_EQ(steps.setUp(), c.readyToSolve) << c.name;
            EXPECT_TRUE(network.solveModes.empty()) << c.name << ": the set-up solved";
            EXPECT_EQ(results.writes, 0) << c.name;
            EXPECT_EQ(steps.setUp(), c.readyToSolve) << c.name << ": a second set-up call answers the first's answer";
            ended.outcome = steps.solve();
            EXPECT_FALSE(steps.solve().Ran) << c.name << ": a finished run runs again";
        } else {
            ended.outcome = RunModel(own, model, RunRequest{.Batch = true});
        }
        ended.calls = network.calls;
        ended.solves = network.solveModes.size();
        ended.creates = results.creates;
        ended.writes = results.writes;
        ended.closes = results.closes;
        ended.deletes = results.deletes;
        ended.caption = itemWindow.Caption;
        ended.unloaded = itemWindow.Unloaded;
        return ended;
    };
    for (const Case& c : cases) {
        const Ended once = take(c, false);
        const Ended twice = take(c, true);
        EXPECT_EQ(once.outcome.Status, c.status) << c.name;
        EXPECT_EQ(once.solves, c.solves) << c.name;
        EXPECT_TRUE(twice.outcome.Ran) << c.name;
        EXPECT_EQ(twice.outcome.Status, once.outcome.Status) << c.name;
        EXPECT_EQ(twice.outcome.EndedQuietly, once.outcome.EndedQuietly) << c.name;
        EXPECT_EQ(twice.outcome.OutputExists, once.outcome.OutputExists) << c.name;
        EXPECT_EQ(twice.calls, once.calls) << c.name;
        EXPECT_EQ(twice.solves, once.solves) << c.name;
        EXPECT_EQ(twice.creates, once.creates) << c.name;
        EXPECT_EQ(twice.writes, once.writes) << c.name;
        EXPECT_EQ(twice.closes, once.closes) << c.name;
        EXPECT_EQ(twice.deletes, once.deletes) << c.name;
        EXPECT_EQ(twice.caption, once.caption) << c.name;
        EXPECT_EQ(twice.unloaded, once.unloaded) << c.name;
    }
}

TEST_F(RunDriverTest, ChecksThatShowTheirOwnMessageEndQuietly) {
    net.reliefPathsOk = false;
    const RunOutcome outcome = run();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_TRUE(outcome.EndedQuietly);
    EXPECT_TRUE(window.Unloaded);
    EXPECT_EQ(file.deletes, 1);
    EXPECT_TRUE(net.solveModes.empty());
    EXPECT_EQ(shell.generated, 0);
}

TEST_F(RunDriverTest, InvalidEventsEndWithAStatusAndAMessage) {
    extendedTime(5, 1);
    CheckJunction j;
    j.Number = 3;
    j.NumberAndName = "3";
    j.JctHasEvents = true;
    j.AbsoluteTime = 1;
    j.Events[0] = {1, 77, 0};
    net.checks.Junctions = {j};
    const RunOutcome outcome = run();
    EXPECT_NE(outcome.Status, 0);
    EXPECT_TRUE(net.solveModes.empty());
    EXPECT_EQ(Info::Recorded().size(), 1u);
    EXPECT_THAT(answers->lastMessage(), HasSubstr("Error occurred while running Solver."));
}

TEST_F(RunDriverTest, AutoTransferOnlyAfterASuccessfulRun) {
    net.settings.AutoTransferResults = true;
    run();
    EXPECT_THAT(net.calls, Contains("transfer 0"));
    net.calls.clear();
    net.solveStatuses = {-2};
    run();
    EXPECT_THAT(net.calls, ::testing::Not(Contains("transfer 0")));
}

TEST_F(RunDriverTest, AutomaticOutputAfterAnInteractiveRun) {
    net.settings.OutputToPrinter = true;
    net.settings.OutputToFile = true;
    run();
    EXPECT_TRUE(window.UseTimer);
    EXPECT_EQ(window.TimerSeconds, 5);
    EXPECT_EQ(shell.printed, 1);
    EXPECT_EQ(shell.savedText, std::vector<std::string>{"C:\\out\\plant.dat"});
    EXPECT_EQ(answers->lastMessage(), "Output sent to printer and to file C:\\out\\plant.dat .");
}

// Whether a run is a batch item is the request's, kept by that run alone: a batch item between two interactive
// runs closes its own window after one second and sends no output, and the interactive run after it keeps its
// five seconds and its automatic output. Batch mode itself stays off: the run reads its request, not the program.
TEST_F(RunDriverTest, ABatchRequestIsItsRunsAloneAndTheNextRunIsInteractiveAgain) {
    net.settings.OutputToFile = true;
    const struct {
        bool batch;
        int timerSeconds;
        size_t textsSaved;
    } runs[] = {{false, 5, 1}, {true, 1, 1}, {false, 5, 2}};
    for (const auto& r : runs) {
        ASSERT_EQ(runModel(RunRequest{.Batch = r.batch}).Status, 0);
        EXPECT_EQ(record().Batch, r.batch);
        EXPECT_TRUE(window.UseTimer);
        EXPECT_EQ(window.TimerSeconds, r.timerSeconds) << (r.batch ? "batch" : "interactive");
        EXPECT_EQ(shell.savedText.size(), r.textsSaved) << (r.batch ? "batch" : "interactive");
    }
    EXPECT_FALSE(FoundationState().BatchMode);
}

TEST_F(RunDriverTest, AutomaticOutputTellsWhatWasSent) {
    const struct {
        bool printer, file;
        bool printerWorks, fileWorks;
        std::string text;
    } cases[] = {
        {true, false, true, true, "Output sent to printer."},
        {false, true, true, true, "Output sent to file C:\\out\\plant.dat ."},
        {true, false, false, true, "Output could not be sent to printer."},
        {true, true, false, true, "Output could not be sent to printer.\r\nOutput sent to file C:\\out\\plant.dat ."},
        {false, true, true, false, "Output could not be written to file C:\\out\\plant.dat ."},
    };
    for (const auto& c : cases) {
        shell.programOutputName.clear();
        shell.printerWorks = c.printerWorks;
        shell.textSaveWorks = c.fileWorks;
        SendAutomaticOutput(model, c.printer, c.file);
        EXPECT_EQ(answers->lastMessage(), c.text);
    }
    const size_t shown = answers->messages.size();
    SendAutomaticOutput(model, false, false);
    EXPECT_EQ(answers->messages.size(), shown);
}

TEST_F(RunDriverTest, WithoutANetworkSolverTheRunFailsWithAStatus) {
    Link<NetworkSolver>::Scoped none(nullptr);
    EXPECT_EQ(run().Status, -5);
    EXPECT_EQ(window.Caption, "Error");
    EXPECT_EQ(answers->lastMessage(), "Error occurred while running Solver.\r\nGeneral error.");
}

TEST_F(RunDriverTest, SilentRunReportsFailureThroughTheErrorFlag) {
    net.solveStatuses = {-1};
    int16_t errorFlag = 0;
    std::string text = " (system curve)";
    runSolver(3, errorFlag, text);
    EXPECT_EQ(errorFlag, -1);
    EXPECT_EQ(file.creates, 0);
    EXPECT_EQ(net.solveModes, std::vector<int32_t>{3});
    EXPECT_EQ(answers->lastMessage(), "Error occurred while running Solver. (system curve)");
}

// A run whose network was given no model is its caller's fault: refused at once, never shown as a failed solve.
TEST_F(RunDriverTest, ARunSetUpWithoutAModelIsRefusedAtOnce) {
    last_ = std::make_unique<RunState>();
    int16_t errorFlag = 0;
    std::string text;
    EXPECT_THROW(runSolver(3, errorFlag, text), ModelMissingError);
    EXPECT_EQ(errorFlag, 0);
    EXPECT_TRUE(net.calls.empty());
    EXPECT_EQ(answers->lastMessage(), "");
}

TEST_F(RunDriverTest, RebuildModeSetsUpTheLegsWithoutSolving) {
    int16_t errorFlag = 0;
    std::string text;
    runSolver(2, errorFlag, text);
    EXPECT_THAT(net.calls, Contains("rebuild"));
    EXPECT_TRUE(net.solveModes.empty());
}

class GoalSeekRunTest : public RunDriverTest {
protected:
    void SetUp() override {
        RunDriverTest::SetUp();
        net.settings.GoalSeekUsed = true;
    }
    ScriptedTrials trials;
    Link<RunTrials>::Scoped trialsLink{&trials};
};

TEST_F(GoalSeekRunTest, FailedTrialRestoresTheLastGoodSolution) {
    trials.actions = {1, 1, 1, 0};
    net.solveStatuses = {0, 0, -1, 0};
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(net.solveModes.size(), 4u);
    EXPECT_EQ(trials.failureCodes, (std::vector<int16_t>{0, 0, -1, 0}));
    EXPECT_EQ(net.restores, 1);
    EXPECT_EQ(net.solvedValue, 4);  // the trial after the failure started from the good values and solved
    EXPECT_EQ(trials.applied, 3);
    EXPECT_EQ(trials.finals, 1);
}

// A trial's failure is kept for the run's messages, not shown: each cause once, naming the trial and its values.
// The unchanged model's own solve still tells its trouble as any run does.
TEST_F(GoalSeekRunTest, AFailedTrialsTroubleIsListedOnceAndNeverShown) {
    trials.actions = {1, 1, 1, 1, 0};
    trials.description = "junction 8 Setpoint = 212.5 psia";
    net.solveStatuses = {0, -1, -1, 0, -1};
    net.failureCauses = {"The flow set through junction 8 exceeds the sonic (choked) flow.",
                         "The flow set through junction 8 exceeds the sonic (choked) flow.", "Did not converge."};
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(net.failuresListed, (std::vector<bool>{false, true, true, true, true}));
    std::vector<std::string> troubles;
    for (const std::string& line : recordedMessages())
        if (line.rfind("Goal seek trial", 0) == 0) troubles.push_back(line);
    EXPECT_EQ(troubles,
              (std::vector<std::string>{
                  "Goal seek trial 2 (junction 8 Setpoint = 212.5 psia) was not solved: The flow set through junction "
                  "8 exceeds the sonic (choked) flow. The goal seek counted that trial as failed and went on from its "
                  "last solved one.",
                  "Goal seek trial 5 (junction 8 Setpoint = 212.5 psia) was not solved: Did not converge. The goal "
                  "seek counted that trial as failed and went on from its last solved one."}));
    EXPECT_FALSE(last_->solveParts().solve.TrialFailuresListed);
}

TEST_F(GoalSeekRunTest, FailedTrialLeavesTheValuesOfTheLastGoodTrial) {
    trials.actions = {1, 1, 0};
    net.solveStatuses = {0, 0, -2};
    run();
    EXPECT_EQ(net.solvedValue, 2);
}

// Each trial starts from what the step's first solve started from, taken back before the trial's design goes in
// (the design's set pressures and losses are the trial's own).
TEST_F(GoalSeekRunTest, EveryTrialStartsWhereTheStepsFirstSolveStarted) {
    trials.actions = {1, 1, 0};
    net.solveStatuses = {0, 0, 0};
    EXPECT_EQ(run().Status, 0);
    std::vector<std::string> trialCalls;
    for (const std::string& call : net.calls)
        if (call == "save start" || call == "restore start" || call == "reapply") trialCalls.push_back(call);
    EXPECT_EQ(trialCalls, (std::vector<std::string>{"save start", "restore start", "reapply", "restore start", "reapply"}));
}

// The unchanged model's solution is the first good one: a second pass that fails goes back to it.
TEST_F(GoalSeekRunTest, AFailedSecondPassGoesBackToTheUnchangedModelsSolution) {
    trials.actions = {1, 0};
    net.solveStatuses = {0, -2};
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(net.solvedValue, 1);
}

// Each trial starts from the same state: the special-state lines of the run before the step's trials and none of
// an earlier trial's. Only the last good solution passes on, with its lines, so the run ends with the lines of the
// solution it keeps. A second run's trials start from the same state as the first run's.
TEST_F(GoalSeekRunTest, EveryTrialStartsFromTheSameStateAndOnlyTheGoodSolutionsLinesPassOn) {
    struct Case {
        const char* name;
        std::deque<int32_t> actions;
        std::deque<int16_t> statuses;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"the last trial is good", {1, 1, 0}, {0, -1, 0}, {"trial 3"}},
        {"the last trial fails", {1, 1, 0}, {0, 0, -1}, {"trial 2"}},
        {"only the unchanged model solves", {1, 0}, {0, -1}, {"trial 1"}},
        {"no trial solves", {1, 0}, {-1, -1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int runNumber = 1; runNumber <= 2; ++runNumber) {
            trials.actions = c.actions;
            net.solveStatuses = c.statuses;
            net.solveLines = {};
            for (size_t t = 1; t <= c.statuses.size(); ++t) net.solveLines.push_back({"trial " + std::to_string(t)});
            net.linesAtSolve.clear();
            net.keptValue = 0;
            EXPECT_EQ(run().Status, 0);
            ASSERT_EQ(net.linesAtSolve.size(), c.statuses.size());
            for (const std::vector<std::string>& seen : net.linesAtSolve) EXPECT_TRUE(seen.empty()) << runNumber;
            EXPECT_EQ(record().SpecialStateMessages, c.kept) << runNumber;
            EXPECT_EQ(record().SpecialStateChangeCount, static_cast<int16_t>(c.kept.size())) << runNumber;
        }
    }
}

// In an extended-time run the lines a step's kept solution brought stay: the next step's trials start from them.
TEST_F(GoalSeekRunTest, TheTrialsOfAStepStartFromTheLinesTheStepsBeforeKept) {
    model.Files().AnalysisType = 0;
    net.settings.NumberOfTimeSteps = 1;
    trials.actions = {1, 0, 1, 0};
    net.solveLines = {{"step 0 trial 1"}, {"step 0 trial 2"}, {"step 1 trial 1"}, {"step 1 trial 2"}};
    EXPECT_EQ(run().Status, 0);
    using Lines = std::vector<std::string>;
    EXPECT_EQ(net.linesAtSolve, (std::vector<Lines>{{}, {}, {"step 0 trial 2"}, {"step 0 trial 2"}}));
    EXPECT_EQ(record().SpecialStateMessages, (Lines{"step 0 trial 2", "step 1 trial 2"}));
    EXPECT_EQ(record().SpecialStateChangeCount, 2);
}

TEST_F(GoalSeekRunTest, ChokedLegScoresTheTrialWithCodeFour) {
    trials.actions = {1, 0};
    net.chokedAfterSolve = {false, true};
    run();
    EXPECT_EQ(trials.failureCodes, (std::vector<int16_t>{0, 4}));
}

TEST_F(GoalSeekRunTest, AbortActionWithStatusZeroTakesTheErrorPath) {
    trials.actions = {3};
    run();
    EXPECT_EQ(answers->lastMessage(), "Error occurred while running Solver.\r\n");
    EXPECT_EQ(file.deletes, 1);
}

// Asked for both, the run is an optimization: with no optimizer built in it fails naming the optimization, and
// no goal-seek trial runs.
TEST_F(GoalSeekRunTest, OptimizationTakesPrecedence) {
    net.settings.OptimizationType = 4;
    net.settings.NumObjectiveCostTypes = 1;
    trials.actions = {1, 1, 0};
    EXPECT_EQ(run().Status, code(RunStatusCode::OptimizationSetup));
    EXPECT_TRUE(trials.failureCodes.empty());
    EXPECT_TRUE(net.solveModes.empty());
    ASSERT_FALSE(answers->messages.empty());
    EXPECT_EQ(answers->messages.front().text, kOptimizationUnavailable);
}

struct UnavailableCase {
    bool goalSeek;
    int16_t optimizationType;
    bool batch;
    int16_t status;
    const char* message;
};
class UnavailableTrialsTest : public RunDriverTest, public ::testing::WithParamInterface<UnavailableCase> {};

// Without a goal seek or an optimizer built in, a run that asks for one is not solved as a plain model: it
// fails with a message naming what it could not do, on the screen or in the batch log, and writes no results.
TEST_P(UnavailableTrialsTest, TheRunFailsNamingWhatItCouldNotDo) {
    const UnavailableCase c = GetParam();
    net.settings.GoalSeekUsed = c.goalSeek;
    net.settings.OptimizationType = c.optimizationType;
    net.settings.NumObjectiveCostTypes = 1;
    FoundationState().BatchMode = c.batch;
    OpenModel().Document().ModelFilePath = "plant.svx";
    const RunOutcome outcome = run();
    EXPECT_EQ(outcome.Status, c.status);
    EXPECT_TRUE(net.solveModes.empty());
    EXPECT_EQ(file.writes, 0);
    if (c.batch) {
        EXPECT_TRUE(window.Unloaded);
        EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"), HasSubstr(c.message));
    } else {
        ASSERT_FALSE(answers->messages.empty());
        EXPECT_EQ(answers->messages.front().text, c.message);
        EXPECT_NE(window.Caption, "Converged");
    }
}

INSTANTIATE_TEST_SUITE_P(
    GoalSeekAndOptimization, UnavailableTrialsTest,
    ::testing::Values(UnavailableCase{true, 0, false, code(RunStatusCode::GoalSeekSetup), kGoalSeekUnavailable},
                      UnavailableCase{true, 0, true, code(RunStatusCode::GoalSeekSetup), kGoalSeekUnavailable},
                      UnavailableCase{false, 4, false, code(RunStatusCode::OptimizationSetup), kOptimizationUnavailable},
                      UnavailableCase{false, 5, true, code(RunStatusCode::OptimizationSetup), kOptimizationUnavailable}));

TEST_F(GoalSeekRunTest, SetUpProblemsInBatchModeGoToTheLogAndCloseTheWindow) {
    FoundationState().BatchMode = true;
    // The batch step of the model at that path, whose lines the log names.
    ModelDocument batchModel;
    batchModel.ModelFilePath = "plant.svx";
    COMMON::BatchLogModel logModel(batchModel);
    trials.inconsistencies = {"Goal 1 has no variable."};
    EXPECT_EQ(run().Status, -40);
    EXPECT_TRUE(window.Unloaded);
    EXPECT_FALSE(window.UseTimer);
    EXPECT_TRUE(Info::Recorded().empty());
    const std::string log = testsupport::readWholeFile(folder_ / "BATCH.LOG");
    EXPECT_THAT(log, HasSubstr("plant.svx: Goal Seek and Control Inconsistencies"));
    EXPECT_THAT(log, HasSubstr("Error occurred when setting up goal seeking variables."));
}

TEST_F(GoalSeekRunTest, DeclinedSetUpLeavesTheWindowOpenInteractively) {
    trials.setupProblems = {"Variable 2 is not applied."};
    Info::Recorded().clear();
    struct Decline : InfoWindow {
        bool Show(const InfoListing&) override { return false; }
    } decline;
    Link<InfoWindow>::Scoped infoLink(&decline);
    EXPECT_EQ(run().Status, -40);
    EXPECT_FALSE(window.UseTimer);
    EXPECT_TRUE(window.Caption.empty());
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_TRUE(net.solveModes.empty());
}

class OptimizationRunTest : public RunDriverTest {
protected:
    void SetUp() override {
        RunDriverTest::SetUp();
        net.settings.OptimizationType = 4;
        net.settings.NumObjectiveCostTypes = 1;
        net.settings.OptimizationMethod = 1;
    }
    ScriptedOptimizer optimizer;
    Link<RunOptimizer>::Scoped optimizerLink{&optimizer};
};

TEST_F(OptimizationRunTest, ContinuousOptimumIsFoundAfterItsTrials) {
    optimizer.continuousActions = {1, 1, 0};
    net.chokedAfterSolve = {false, false, true};
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(net.solveModes.size(), 3u);  // the first solve and two trials
    EXPECT_EQ(optimizer.failureCodes, (std::vector<int16_t>{0, 4}));
    EXPECT_EQ(window.Caption, "Continuous Optimum Obtained");
    EXPECT_EQ(window.SolverCalls, 3);
    EXPECT_THAT(recordedMessages(), Contains("Initial design is feasible. Cost of initial design is 1,234 ($) ..."));
    EXPECT_THAT(optimizer.calls, Contains("final design"));
    EXPECT_THAT(net.calls, Contains("sort"));
    EXPECT_THAT(net.calls, ::testing::Not(Contains("transfer 0")));
    EXPECT_EQ(record().Phase, RunPhaseCode::SolverLoop);
}

TEST_F(OptimizationRunTest, FailedTrialIsScoredNotFatal) {
    optimizer.continuousActions = {1, 0};
    net.solveStatuses = {0, -1};
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(optimizer.failureCodes, std::vector<int16_t>{-1});
}

TEST_F(OptimizationRunTest, InfeasibleOptimaEndTheRunWithTheirCodes) {
    optimizer.infeasible = true;
    optimizer.continuousActions = {1, 0};
    EXPECT_EQ(run().Status, -105);
    EXPECT_EQ(window.Caption, "Convergence Failed");

    net.settings.OptimizationType = 5;
    optimizer.infeasible = false;
    optimizer.continuousActions = {0};
    optimizer.discreteActions = {1, 1, 0};
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(window.Caption, "Discrete Optimum Obtained");
    EXPECT_THAT(optimizer.calls, Contains("save continuous"));
    EXPECT_THAT(recordedMessages(), Contains("Performing discrete optimization..."));
}

// The message that ends the continuous phase gives the time as the window's Run Time box shows it: a run of 2.37 s
// reads "2.37", not the whole seconds that made a short run read "Time = 0".
TEST_F(OptimizationRunTest, TheContinuousCostMessageGivesTheRunTimeAsTheWindowShowsIt) {
    auto clock = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 12, 31, 10, 0, 0});
    platform::ScopedClock clockGuard(clock);
    net.settings.OptimizationType = 5;
    optimizer.continuousActions = {0};
    optimizer.discreteActions = {1, 0};
    net.duringSolve = [&] { clock->advance(2.37); };
    ASSERT_EQ(run().Status, 0);
    bool found = false;
    for (const std::string& message : recordedMessages()) {
        if (message.rfind("Continuous cost was... ", 0) != 0) continue;
        found = true;
        EXPECT_THAT(message, HasSubstr("(Solver Calls = 1, Time = 2.37) ..."));
    }
    EXPECT_TRUE(found) << "no continuous cost message";
}

// The output's count of optimization calls is every solve the optimizer asked for, the initial design's included; a
// plain run counts none.
TEST_F(OptimizationRunTest, TheRunRecordsTheSolvesTheOptimizerAskedFor) {
    net.settings.OptimizationType = 5;
    optimizer.continuousActions = {1, 0};
    optimizer.discreteActions = {1, 1, 0};
    EXPECT_EQ(run().Status, 0);
    EXPECT_GT(net.solveModes.size(), 1u);
    EXPECT_EQ(record().OptimizationCalls, static_cast<int32_t>(net.solveModes.size()));
}

TEST_F(OptimizationRunTest, EveryTrialShowsTheCurrentObjective) {
    optimizer.continuousActions = {1, 1, 0};
    window.CurrentCost = "";
    EXPECT_EQ(run().Status, 0);
    EXPECT_EQ(window.CurrentCost, "1,234");
}

TEST_F(OptimizationRunTest, ADiscreteLibraryErrorEndsTheRunWithItsStatus) {
    net.settings.OptimizationType = 5;
    optimizer.continuousActions = {0};
    optimizer.discreteActions = {1, 1, 1};
    optimizer.discreteStatus = -202;
    EXPECT_EQ(run().Status, -202);
    EXPECT_THAT(optimizer.calls, Not(Contains("final design")));
}

TEST_F(OptimizationRunTest, NoDesignVariablesOrNoObjectiveStopWithMinus32) {
    optimizer.designVariables = 0;
    EXPECT_EQ(run().Status, -32);
    EXPECT_EQ(answers->lastMessage(), "Cannot optimize. There are no pipes selected to optimize.");
    EXPECT_TRUE(net.solveModes.empty());
    EXPECT_THAT(optimizer.calls, Contains("close"));

    optimizer.designVariables = 2;
    optimizer.constraints = 0;
    net.settings.OptimizationMethod = 4;
    EXPECT_EQ(run().Status, -32);
    EXPECT_THAT(answers->lastMessage(), HasSubstr("The Modern Penalty Method requires at least one constraint."));

    net.settings.NumObjectiveCostTypes = 0;
    EXPECT_EQ(run().Status, -32);
    EXPECT_THAT(answers->lastMessage(), HasSubstr("No objective has been set for the optimization."));
}

TEST_F(OptimizationRunTest, AbortActionTakesTheErrorPathAndCancelStopsThePhase) {
    optimizer.continuousActions = {1, 3};
    run();
    EXPECT_EQ(answers->lastMessage(), "Error occurred while running Solver.\r\n");
    EXPECT_EQ(file.deletes, 1);

    optimizer.continuousActions = {1, 1};
    net.solveStatuses = {0, -3};
    const RunOutcome outcome = run();
    EXPECT_TRUE(outcome.Cancelled);
    EXPECT_EQ(net.solveModes.size(), 2u + 2u);
}

TEST_F(OptimizationRunTest, ContinueResumesTheDiscretePhaseWithoutTheStepLoop) {
    net.settings.OptimizationType = 5;
    net.settings.OptimizationMethod = 5;  // a genetic method from the start: no continuous phase
    optimizer.discreteActions = {1};
    optimizer.infeasible = true;
    EXPECT_EQ(run().Status, -205);
    EXPECT_EQ(record().Phase, RunPhaseCode::SolverLoop);  // every end of a run sets it back

    // The window's Continue after the failure: the phase reached is resumed.
    record().Phase = RunPhaseCode::DiscreteOptimization;
    optimizer.infeasible = false;
    optimizer.discreteActions = {1, 0};
    const size_t solves = net.solveModes.size();
    int16_t errorFlag = 0;
    std::string text;
    runSolver(0, errorFlag, text);
    EXPECT_EQ(status(), 0);
    // One trial and the solve of the design the genetic search ends on; no step-loop solve.
    EXPECT_EQ(net.solveModes.size(), solves + 2);
    EXPECT_EQ(window.Caption, "Discrete Optimum Obtained");
    EXPECT_THAT(optimizer.calls, Contains("discrete sizes"));
}

TEST_F(OptimizationRunTest, CostsOnlyComputesTheInitialCost) {
    net.settings.OptimizationType = 2;
    EXPECT_EQ(run().Status, 0);
    EXPECT_THAT(optimizer.calls, Contains("initial cost"));
    EXPECT_EQ(net.solveModes.size(), 1u);
    EXPECT_EQ(window.Caption, "Converged");
}

TEST(TransientProgress, PercentIsCappedAndShownAsAWholeNumber) {
    HeadlessIterationWindow window;
    Link<IterationWindow>::Scoped link(&window);
    ShowTransientProgress(1, 3);
    EXPECT_EQ(window.ProgressLabel, "33%");
    EXPECT_EQ(window.ProgressPercent, 33);
    ShowTransientProgress(5, 3);
    EXPECT_EQ(window.ProgressLabel, "100%");
}

}  // namespace
}  // namespace SOLVMOD
