/*
 * Plays the user against an IterateForm while SOLVMOD::RunModel drives it, and checks the window's
 * captions, buttons, boxes, timer and the outcome of the run. A run test puts its mid-run actions
 * in net.during, which fires inside SolveNetwork, and its end-of-run actions in a script.onModal
 * handler; both have to be set before the run starts, since the run does not return until the
 * window is closed. Links held by the fixture route the solver, results file, shell and window
 * calls to its own members. Other tests skip the run and call the form directly. The open model's
 * settings and the batch flag are shared between tests, so the fixtures put them back.
 */
#include "ui/run/IterateForm.h"

#include "files/CostSettingsLink.h"

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberFormat.h"
#include "platform/Clock.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/TestScript.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunFakes.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "ui/run/HistoryForm.h"
#include "ui/run/SolutionControlForm.h"
#include "solver/setup/RunReport.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

using namespace platform::ui;

namespace {

namespace fs = std::filesystem;

// A network solve that lets the test act as the user while it runs, and that stops with the cancel status
// when it finds the window's Cancelled flag at its poll.
class UserDuringSolve : public SOLVMOD::testing::ScriptedNetwork {
public:
    // One-shot: it fires in the next solve and is then gone. Empty means the solve just returns
    // its scripted status.
    std::function<void()> during;
    // Left null, the cancel flag is not looked at and the scripted status comes back unchanged.
    SOLVMOD::IterationWindow* window = nullptr;
    // The scripted status is picked first and the cancel flag read last, so a cancel clicked
    // inside the action wins: a scripted 0 still comes back as -3.
    int16_t SolveNetwork(const SOLVMOD::ConnectionRun& run, int32_t mode, int16_t& quiet, std::string& text, int32_t step,
                         int16_t& special) override {
        const int16_t status = ScriptedNetwork::SolveNetwork(run, mode, quiet, text, step, special);
        if (during) {
            // Taken out and cleared before it is called, so a second solve in the same run does
            // not repeat it, and an action that sets a new one for the next solve does not have it
            // wiped afterwards. The explicit nullptr is needed because a moved-from std::function
            // is not guaranteed to be empty.
            auto action = std::move(during);
            during = nullptr;
            action();
        }
        return window && window->Cancelled() ? int16_t{-3} : status;
    }
};

bool enabled(const CommandButton& b) { return b.enabled(); }

// Member order matters here. Members are destroyed in reverse, so the links, declared after the
// network, file, steps, shell and form they point at, go before them.
class IterateFormTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The model is const, but Files() gives writable settings of the model in use, so what a test
    // changes there would reach the next test. Settings are therefore brought to the defaults both
    // here and in TearDown.
    void SetUp() override {
        model.Files().AnalysisType = 1;
        previous_ = fs::current_path();
        fs::current_path(folder_.path());
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        // Lets the network find the window's Cancelled flag; without it a confirmed cancel would
        // not turn the solve's status into -3.
        net.window = &form;
        // The tests that expect BTN_History to be enabled, or click it, run with this set.
        net.settings.KeepIterationHistory = 1;
    }
    void TearDown() override {
        model.Files().AnalysisType = 1;
        // Also reset here so that a test which ends early, as a failed ASSERT makes it do, does
        // not leave batch mode on for the next.
        FoundationState().BatchMode = false;
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        // Has to happen before folder_ is destroyed with the other members, after TearDown:
        // Windows does not remove a folder that is still the current directory.
        fs::current_path(previous_);
    }
    // The buttons that only Pause and Cancel stand beside while a run goes on.
    void expectOnlyPauseAndCancel() {
        // The optimization buttons BTN_ViewOptCtrl and BTN_AcceptOptimum are not looked at here.
        // The name is added to the failure text because the loop would otherwise not tell which
        // button was wrong.
        EXPECT_TRUE(enabled(form.BTN_Pause));
        EXPECT_TRUE(enabled(form.BTN_Cancel));
        for (const CommandButton* b : {&form.BTN_SolutionControl, &form.BTN_TransientControl, &form.BTN_ViewOutput,
                                       &form.BTN_ViewVisualResults, &form.BTN_History, &form.BTN_Help})
            EXPECT_FALSE(b->enabled()) << b->name();
    }
    // indexOf gives a negative number for a line that is not in the list, so 0, the first line,
    // counts as found.
    bool listed(const std::string& line) const { return form.LST_Message.indexOf(line) >= 0; }
    // Each run into a fresh state, as the Run command's; the last one stays for what the test reads of it.
    SOLVMOD::RunOutcome runModel(const SOLVMOD::RunRequest& request = {}) {
        // The old state is destroyed before the new one is made, so two are not alive at once. A
        // reference taken earlier through run() is dangling from here on.
        run_.reset();
        run_ = std::make_unique<SOLVMOD::RunState>();
        return SOLVMOD::RunModel(*run_, OpenModel(), request);
    }
    // Inside net.during this is the state of the run in progress. Fetch it again after the next
    // runModel rather than keeping the reference.
    SOLVMOD::RunState& run() { return *run_; }
    // The test's run, set up from the open model, for the window to be loaded for.
    SOLVMOD::RunState& loadedRun() {
        // Source has to be set before form.Load gets the run; RunModel is not called on this path,
        // so nothing else would name the model.
        run().network().Source = model;
        return run();
    }
    // Made up front so that run() and loadedRun() can be used in a test that has not called
    // runModel.
    std::unique_ptr<SOLVMOD::RunState> run_ = std::make_unique<SOLVMOD::RunState>();

    TestScript script;
    UserDuringSolve net;
    SOLVMOD::testing::RecordingResultsFile file;
    SOLVMOD::testing::RecordingSteps steps;
    SOLVMOD::testing::RecordingRunShell shell;
    IterateForm form;
    Link<SOLVMOD::NetworkSolver>::Scoped netLink{&net};
    Link<SOLVMOD::RunResultsFile>::Scoped fileLink{&file};
    Link<SOLVMOD::StepJunctions>::Scoped stepLink{&steps};
    Link<SOLVMOD::RunShell>::Scoped shellLink{&shell};
    // One form answers under three interfaces: as the iteration window, the run report's window
    // and the progress window. Calls made by the driver, the report and the solve's display all
    // end up in the same object.
    Link<SOLVMOD::IterationWindow>::Scoped windowLink{&form};
    Link<SOLVMOD::RunReportWindow>::Scoped reportLink{&form};
    Link<SOLVMOD::IterationProgressWindow>::Scoped progressLink{&form};
    testsupport::TempFolder folder_{"stravo-iterate"};
    fs::path previous_;
};

TEST_F(IterateFormTest, RunPausesContinuesConvergesAndViewOutputLeadsToTheOutput) {
    // Both clicks on BTN_Pause come from inside the solve: the first pauses and turns the button
    // into Continue, the second resumes and turns it back. The click returns at once, so the
    // checks between the two see the paused window.
    net.during = [this] {
        EXPECT_EQ(form.caption(), "Iterating...");
        expectOnlyPauseAndCancel();
        form.BTN_Pause.user().click();
        EXPECT_EQ(form.caption(), "Paused");
        EXPECT_EQ(form.BTN_Pause.caption(), "C&ontinue");
        EXPECT_TRUE(form.Paused());
        EXPECT_TRUE(enabled(form.BTN_SolutionControl));
        EXPECT_TRUE(enabled(form.BTN_Help));
        EXPECT_TRUE(enabled(form.BTN_History));
        // A pause opens Solution Control, Help and History but not View Output, which stays off
        // until the run has ended.
        EXPECT_FALSE(enabled(form.BTN_ViewOutput));
        form.BTN_Pause.user().click();
        EXPECT_EQ(form.caption(), "Iterating...");
        EXPECT_EQ(form.BTN_Pause.caption(), "&Pause");
        EXPECT_FALSE(form.Paused());
        expectOnlyPauseAndCancel();
    };
    script.onModal<IterateForm>([](IterateForm& f) {
        EXPECT_EQ(f.caption(), "Converged");
        EXPECT_GE(f.LST_Message.indexOf("Calculations converged."), 0);
        for (const CommandButton* b : {&f.BTN_ViewOutput, &f.BTN_ViewVisualResults, &f.BTN_Help, &f.BTN_History})
            EXPECT_TRUE(b->enabled()) << b->name();
        EXPECT_FALSE(f.BTN_Pause.enabled());
        // Closes the window, which lets RunModel return; the checks after runModel depend on it.
        f.BTN_ViewOutput.user().click();
    });
    const SOLVMOD::RunOutcome outcome = runModel();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_FALSE(outcome.Cancelled);
    // Generation follows from the choice made in the window: 1 after View Output, and 0 in the
    // test below where a failed run is closed with Cancel.
    EXPECT_EQ(shell.generated, 1);
    EXPECT_EQ(net.solveModes.size(), 1u);
}

// A run of a model other than the one in use shows that model's solution control while it goes on: its tolerance
// type colours the boxes and writes the summary; the model in use's (relative change only) is not read.
TEST_F(IterateFormTest, TheWindowShowsTheSolutionControlOfTheModelRun) {
    ModelPieces other;
    StartAsModelInUse(other);
    other.Files.AnalysisType = 1;
    other.Files.SolutionControl.FlowTolType = static_cast<int16_t>(ToleranceType::Absolute);
    // Guards the test's own premise. If the model in use were also set to Absolute, reading the
    // wrong model would give the same captions and colours and go unnoticed.
    ASSERT_EQ(model.Files().SolutionControl.FlowTolType, static_cast<int16_t>(ToleranceType::Relative));
    const Model otherModel(other);
    std::string flowSummary;
    // Both flags start at the opposite of what is expected, and the summary starts empty, so the
    // checks fail if the action in the solve did not run.
    bool absoluteMarked = false;
    bool relativeMarked = true;
    net.during = [&] {
        SOLVMOD::ShowSolutionControlSummary();
        flowSummary = form.LBL_Flow.caption();
        // A box counts as marked when its colour differs from the form's own background, so this
        // does not depend on which colour is used for marking.
        absoluteMarked = form.TXT_Flow_Out_Abs.backColor() != form.backColor();
        relativeMarked = form.TXT_Flow_Out_Rel.backColor() != form.backColor();
    };
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    // The runModel helper hands on OpenModel(), so the fresh state for another model is made by
    // hand here.
    run_ = std::make_unique<SOLVMOD::RunState>();
    SOLVMOD::RunModel(*run_, otherModel);
    EXPECT_NE(flowSummary.find("Absolute Change"), std::string::npos) << flowSummary;
    EXPECT_NE(flowSummary.find("Not used (Relative Change)"), std::string::npos) << flowSummary;
    EXPECT_TRUE(absoluteMarked);
    EXPECT_FALSE(relativeMarked);
}

// The focus stood on Cancel when the run ended (the toolkit moves it there off the greyed Pause): Enter after the
// run shows the results, and after a failed run the results of its last iteration, without a question.
TEST_F(IterateFormTest, EnterAtTheEndOfARunPressesViewOutputWhereverTheFocusWas) {
    // The same form and script serve both rounds, so the second also shows that the choice made in
    // the first does not get in the way.
    for (const int16_t status : {int16_t{0}, int16_t{-1}}) {
        SCOPED_TRACE(status == 0 ? "converged" : "convergence failed");
        net.solveStatuses = {status};
        // Puts the focus where the window must take it away from. If it stayed there, Enter at the
        // end would press Cancel instead of View Output.
        net.during = [this] { form.BTN_Cancel.user().focus(); };
        script.onModal<IterateForm>([](IterateForm& f) {
            EXPECT_TRUE(f.BTN_ViewOutput.hasFocus());
            f.user().pressEnter();
            EXPECT_FALSE(f.visible()) << "Enter left the window up";
            // If Enter did not close the window, this click does, so the failure is reported and
            // the run still comes to its end.
            if (f.visible()) f.BTN_ViewOutput.user().click();
        });
        const SOLVMOD::RunOutcome outcome = runModel();
        EXPECT_FALSE(outcome.Cancelled);
        EXPECT_TRUE(form.ViewOutputChosen());
        EXPECT_TRUE(script.messages().empty()) << "no question asked";
    }
}

// The batch's summary and log read the run's words from the run report's record: the window keeps its lines
// there too, and a new run starts a new record.
TEST_F(IterateFormTest, TheRunsLinesAreAlsoRecordedAndEachRunStartsAFreshRecord) {
    // A run taken again keeps nothing of the lines its run before recorded.
    SOLVMOD::RunState& again = run();
    // Taken before the run and read after it, so the run has to empty this record and fill it
    // again rather than put another in its place.
    SOLVMOD::RunReportRecord& record = *again.solveParts().report;
    record.Messages.assign({"an earlier run's line"});
    record.ReferencePressureRows.assign({"an earlier row"});
    script.onModal<IterateForm>([](IterateForm& f) {
        // The two parts are joined with a bar between spaces. The first part already ends in a
        // space, so \"7 | Valve \" and \"Downstream \" become \"7 | Valve  | Downstream \", with
        // two spaces before the second bar.
        f.AddReferencePressureRow("7 | Valve ", "Downstream ");
        f.BTN_ViewOutput.user().click();
    });
    // Called directly because the runModel helper would make a new state, and the planted lines
    // would vanish with the old one, whether or not the run clears its record.
    SOLVMOD::RunModel(again, OpenModel());
    const std::vector<std::string>& lines = record.Messages;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Calculations converged.");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "an earlier run's line"), 0);
    // Every recorded line is one the user saw, in the same order.
    ASSERT_EQ(static_cast<int>(lines.size()) + 1, form.LST_Message.listCount());
    // Index i walks the list box and r the record. The reference pressure row stands in the list
    // but is recorded in ReferencePressureRows, so it is passed over without moving r; it is the
    // one line of difference asserted just above.
    for (int i = 0, r = 0; i < form.LST_Message.listCount(); ++i) {
        if (form.LST_Message.list(i) == "7 | Valve  | Downstream ") continue;
        EXPECT_EQ(form.LST_Message.list(i), lines[static_cast<size_t>(r++)]) << i;
    }
    EXPECT_EQ(record.ReferencePressureRows, std::vector<std::string>{"7 | Valve  | Downstream "});
}

TEST_F(IterateFormTest, AFailedRunOffersSolutionControlAndCancelClosesWithoutAQuestion) {
    net.solveStatuses = {-1};
    script.onModal<IterateForm>([this](IterateForm& f) {
        EXPECT_EQ(f.caption(), "Convergence Failed");
        EXPECT_TRUE(listed("Flow rate did not converge. Check Help for suggestions."));
        for (const CommandButton* b : {&f.BTN_ViewOutput, &f.BTN_Help, &f.BTN_SolutionControl, &f.BTN_History})
            EXPECT_TRUE(b->enabled()) << b->name();
        EXPECT_FALSE(f.BTN_Pause.enabled());
        // Once the run has failed, Cancel closes straight away; while the solve is going on the
        // same button asks first. The empty message list checked below is what tells the two
        // apart.
        f.BTN_Cancel.user().click();
    });
    const SOLVMOD::RunOutcome outcome = runModel();
    // Cancelled reflects the button that closed the window, not how the solve ended: the status
    // scripted here is -1, and View Output after the same status leaves it false.
    EXPECT_TRUE(outcome.Cancelled);
    EXPECT_EQ(shell.generated, 0);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(IterateFormTest, AnErrorBeforeTheSolveShowsItsMessageAndTheErrorCaption) {
    // The failure comes from the set-up step, so the run does not reach SolveNetwork and
    // solveModes stays empty, as checked at the end.
    net.setupStatus = -5;
    script.expectMessage("Error occurred while running Solver.");
    script.onModal<IterateForm>([](IterateForm& f) {
        EXPECT_EQ(f.caption(), "Error");
        EXPECT_FALSE(f.BTN_Pause.enabled());
        EXPECT_TRUE(f.BTN_Help.enabled());
        EXPECT_FALSE(f.BTN_ViewOutput.enabled());
        f.BTN_Cancel.user().click();
    });
    runModel();
    EXPECT_TRUE(net.solveModes.empty());
    EXPECT_TRUE(script.done());
}

TEST_F(IterateFormTest, CancelWhileRunningAsksAndNoKeepsTheRun) {
    net.during = [this] {
        // Registered right before the click, since the click asks the question and needs its
        // answer before it returns.
        script.expectMessage("Are you sure you want to cancel?").answer(platform::vbNo);
        form.BTN_Cancel.user().click();
        EXPECT_FALSE(form.Cancelled());
        EXPECT_TRUE(form.visible());
        // Second round in the same solve: after a No the button has to ask again, and only the Yes
        // sets the cancel flag and hides the window.
        script.expectMessage("Are you sure you want to cancel?").answer(platform::vbYes);
        form.BTN_Cancel.user().click();
        EXPECT_TRUE(form.Cancelled());
        EXPECT_FALSE(form.visible());
    };
    // No onModal handler is set here, because the cancel has already hidden the window by the time
    // the solve returns.
    const SOLVMOD::RunOutcome outcome = runModel();
    EXPECT_TRUE(outcome.Cancelled);
    // The cancel status comes from the check at the end of UserDuringSolve::SolveNetwork, which
    // finds the flag set by the Yes.
    EXPECT_EQ(outcome.Status, -3);
    ASSERT_EQ(script.messages().size(), 2u);
    // The style is a sum of flags. vbDefaultButton2 makes No the default, so a stray Enter at the
    // question keeps the run going.
    EXPECT_EQ(script.messages()[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
}

TEST_F(IterateFormTest, CancelWhilePausedHidesTheWindowAndTheSolveStops) {
    net.during = [this] {
        form.BTN_Pause.user().click();
        script.expectMessage("Are you sure you want to cancel?").answer(platform::vbYes);
        form.BTN_Cancel.user().click();
        // Cancelling must also end the pause; a window that still reported itself as paused would
        // keep a solve that waits for Continue from reaching its cancel check.
        EXPECT_FALSE(form.Paused());
        EXPECT_FALSE(form.visible());
    };
    EXPECT_EQ(runModel().Status, -3);
}

// After a batch run the timer closes the window after one second: with View Output when the output can be
// viewed, else with Cancel (the driver leaves View Output off after a failure it cannot show results for).
TEST_F(IterateFormTest, BatchTimerPressesViewOutputOrCancelAfterOneSecond) {
    for (bool outputViewable : {true, false}) {
        FoundationState().BatchMode = true;
        net.solveStatuses = {-2};
        script.onModal<IterateForm>([outputViewable](IterateForm& f) {
            EXPECT_TRUE(f.UseTimer);
            EXPECT_TRUE(f.TIM_Auto.enabled());
            EXPECT_EQ(f.TIM_Auto.interval(), 1000);
            // Sets the button by hand, so both cases can be tried with the one scripted status -2.
            f.EnableButton(SOLVMOD::RunButton::ViewOutput, outputViewable);
            // Stops one millisecond short of the interval to show that the window is still up,
            // then steps onto it: 999 + 1 = 1000.
            virtualClock().advance(999);
            EXPECT_TRUE(f.visible());
            virtualClock().advance(1);
            EXPECT_FALSE(f.visible());
            EXPECT_EQ(f.Cancelled(), !outputViewable);
            EXPECT_EQ(f.ViewOutputChosen(), outputViewable);
        });
        EXPECT_EQ(runModel({.Batch = true}).Cancelled, !outputViewable);
        EXPECT_EQ(FoundationState().BatchMode, outputViewable);  // Cancel switches the batch off
        // Needed after the first round, where View Output leaves batch mode on; after the second,
        // Cancel has already switched it off.
        FoundationState().BatchMode = false;
    }
    EXPECT_TRUE(script.done());
}

// The program keeps one window for all its runs: a run after a batch run that left the window converged, with its
// timer running and Pause off, opens like the first run did.
TEST_F(IterateFormTest, ARunAfterAnotherOpensWithOnlyPauseAndCancelAndTheTimerOff) {
    // This first run exists to leave the window in a used state for the second one.
    FoundationState().BatchMode = true;
    script.onModal<IterateForm>([](IterateForm&) { virtualClock().advance(1000); });
    runModel({.Batch = true});
    FoundationState().BatchMode = false;
    // These are ASSERTs because the rest is meaningless without them: if the window were not
    // converged, with the timer on and Pause off, finding it reset later would prove nothing.
    ASSERT_EQ(form.caption(), "Converged");
    ASSERT_TRUE(form.ViewOutputChosen());
    ASSERT_TRUE(form.TIM_Auto.enabled());
    ASSERT_FALSE(form.BTN_Pause.enabled());
    // Planted text, so that the empty box seen during the next run can only come from clearing it.
    form.TXT_Flow_Iter.setText("12");
    net.during = [this] {
        expectOnlyPauseAndCancel();
        EXPECT_EQ(form.BTN_Pause.caption(), "&Pause");
        EXPECT_FALSE(form.TIM_Auto.enabled());
        // The batch run had set 1000; 5000 is also what a form shows when StartTimer has refused a
        // delay, as the timer test further down checks.
        EXPECT_EQ(form.TIM_Auto.interval(), 5000);
        EXPECT_FALSE(form.UseTimer);
        EXPECT_EQ(form.TXT_Flow_Iter.text(), "");
    };
    script.onModal<IterateForm>([](IterateForm& f) {
        EXPECT_FALSE(f.TIM_Auto.enabled());  // interactively, with nothing to print or save, the user closes it
        f.BTN_ViewOutput.user().click();
    });
    EXPECT_EQ(runModel().Status, 0);
    EXPECT_TRUE(script.done());
}

TEST_F(IterateFormTest, ReactivationAfterTheHistoryWindowStartsNoSecondRun) {
    script.onModal<IterateForm>([this](IterateForm& f) {
        // Registered inside the outer handler, just before the click that opens the history window
        // while the iteration window is still up.
        script.onModal<HistoryForm>([](HistoryForm& h) { h.BTN_Close.user().click(); });
        f.BTN_History.user().click();
        EXPECT_FALSE(f.UseTimer);
        // Delivers the activation the window gets when the history window closes. If activation
        // began a run, solveModes would hold a second entry at the end.
        f.raise(Event::Activate);
        f.BTN_ViewOutput.user().click();
    });
    runModel();
    EXPECT_EQ(net.solveModes.size(), 1u);
    EXPECT_TRUE(script.done());
}

TEST_F(IterateFormTest, SolutionControlInAPauseChangesTheSummaryAndWaitsForContinue) {
    model.Files().SolutionControl.Method = 5;
    script.onModal<SolutionControlForm>([](SolutionControlForm& s) {
        // The option's index is the method number: clicking option 2 leaves Method at 2 below.
        // Option 6, the lumped adiabatic method, cannot be chosen in a pause of this run, which
        // started with method 5.
        EXPECT_FALSE(s.OPT_SolutionMethod[6].enabled());
        s.OPT_SolutionMethod[2].user().click();
        s.BTN_OK.user().click();
    });
    net.during = [this] {
        form.BTN_Pause.user().click();
        form.BTN_SolutionControl.user().click();
        EXPECT_EQ(form.LBL_Solution.caption(), "Mach Number March - Increment = 0.01");
        // Accepting new settings does not resume the run by itself: the window stays paused until
        // the user presses Continue.
        EXPECT_EQ(form.BTN_Pause.caption(), "C&ontinue");
        EXPECT_TRUE(form.Paused());
        form.BTN_Pause.user().click();
    };
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    runModel();
    EXPECT_EQ(model.Files().SolutionControl.Method, 2);
    EXPECT_TRUE(script.done());
}

TEST_F(IterateFormTest, ContinueAfterAFailureAndNewSettingsResumesTheRun) {
    // One scripted failure. The solve that Continue starts has no entry of its own and converges.
    net.solveStatuses = {-1};
    script.onModal<IterateForm>([this](IterateForm& f) {
        // A failed ASSERT inside a handler leaves the handler, not the test, so the checks after
        // runModel still run.
        ASSERT_EQ(f.caption(), "Convergence Failed");
        script.onModal<SolutionControlForm>([](SolutionControlForm& s) {
            s.SSTab.user().choose(2);
            s.TXT_MaxIterations.user().type("5000");
            s.BTN_OK.user().click();
        });
        f.BTN_SolutionControl.user().click();
        EXPECT_EQ(f.LBL_MaxIter.caption(), "5000");
        // After a failure this button is greyed; accepting new settings is what offers it again,
        // as Continue.
        ASSERT_EQ(f.BTN_Pause.caption(), "C&ontinue");
        // The second solve runs within this click, while the handler is still going, so the
        // caption can be checked on the next line and the same handler closes the window.
        f.BTN_Pause.user().click();
        EXPECT_EQ(f.caption(), "Converged");
        f.BTN_ViewOutput.user().click();
    });
    const SOLVMOD::RunOutcome outcome = runModel();
    EXPECT_EQ(outcome.Status, 0);
    // The first solve is called with mode 1 and the resumed one with mode 0, which tells a
    // continued run from a fresh start.
    EXPECT_EQ(net.solveModes, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(model.Files().SolutionControl.MaximumIterations, 5000);
    EXPECT_EQ(shell.generated, 1);
    // Loaded again without a run, so that the summary call below finds the window set up for the
    // open model and picks up the 7000 written after the load.
    form.Load(loadedRun());
    model.Files().SolutionControl.MaximumIterations = 7000;  // the model set-up writes the summary of the window in use
    SOLVMOD::ShowSolutionControlSummary();
    EXPECT_EQ(form.LBL_MaxIter.caption(), "7000");
}

TEST_F(IterateFormTest, F1ShowsTheWindowsHelpTopicAndStopsTheTimer) {
    net.settings.OutputToFile = true;  // the run starts the auto-close timer
    // Emptied first, so that the request read at the end cannot be one left by an earlier test.
    platform::system::clearHelpRequests();
    script.onModal<IterateForm>([](IterateForm& f) {
        EXPECT_TRUE(f.UseTimer);
        f.user().key(vbKeyF1);
        EXPECT_FALSE(f.UseTimer);
        EXPECT_FALSE(f.TIM_Auto.enabled());
        f.BTN_Cancel.user().click();
    });
    // Set before the run because the Cancel click happens inside it. After a converged run Cancel
    // asks, unlike after a failed one.
    script.expectMessage("Are you sure you want to cancel?").answer(platform::vbYes);
    runModel();
    ASSERT_FALSE(platform::system::helpRequests().empty());
    EXPECT_EQ(platform::system::helpRequests().back().data, 527);
}

// Notes what the window asks of the program around it and hands back the optimization summary a
// test has filled in. Fill it before the form is loaded, since the captions are written from it
// then.
class RecordingSurroundings : public IterationWindowSurroundings {
public:
    std::vector<int16_t> requested;
    int visualReports = 0, parameterLists = 0;
    RunOptimizationSummary optimization;
    void SetRequestedPrimaryWindow(int16_t window) override { requested.push_back(window); }
    void ShowVisualReportResults(const Model&) override { ++visualReports; }
    void ShowOptimizerParameters(const Model&) override { ++parameterLists; }
    bool IsThermalModelActive() override { return true; }
    void RebuildSolverSettings() override {}
    SolutionSummaryUnits SummaryUnits() override { return {}; }
    RunOptimizationSummary Optimization(const Model&) override { return optimization; }
};

TEST_F(IterateFormTest, ViewVisualReportAsksForTheVisualReportWithResults) {
    RecordingSurroundings surroundings;
    Link<IterationWindowSurroundings>::Scoped link(&surroundings);
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewVisualResults.user().click(); });
    runModel();
    EXPECT_EQ(surroundings.requested, std::vector<int16_t>{5});
    EXPECT_EQ(surroundings.visualReports, 1);
    // Choosing the visual report counts as accepting the results: the output is generated once, as
    // it is for View Output.
    EXPECT_EQ(shell.generated, 1);
}

TEST_F(IterateFormTest, AnOptimizationRunIsCaptionedOptimizingAndSummarisesTheOptimizer) {
    RecordingSurroundings surroundings;
    surroundings.optimization.ObjectiveUnits = "$";
    surroundings.optimization.ObjectiveCostTypeNames = {"Pipe Material", "Energy"};
    surroundings.optimization.MethodName = "Genetic Algorithm";
    surroundings.optimization.Genetic = true;
    surroundings.optimization.InitialPopulationSize = 40;
    surroundings.optimization.NumberOfGenerations = 25;
    Link<IterationWindowSurroundings>::Scoped link(&surroundings);
    // The settings come from the network, not from the model, so they have to be set before Load
    // for the captions to follow them.
    net.settings.OptimizationType = 5;
    net.settings.OptimizationMethod = 5;
    form.Load(loadedRun());
    EXPECT_EQ(form.caption(), "Optimizing...");
    EXPECT_EQ(form.LBL_Optimization.caption(), "Optimizer Calls To Solver: (Objective Cost Units - $)");
    EXPECT_EQ(form.TXT_Opt_Iter.text(), "1");
    // The cost type names are joined with a comma and a space, in the order given.
    EXPECT_EQ(form.LBL_OptObj.caption(), "Discrete - Objective Costs Include: Pipe Material, Energy");
    // With Genetic set, the population of 40 and the 25 generations are added after the method's
    // name.
    EXPECT_EQ(form.LBL_OptMethod.caption(), "Genetic Algorithm - Population = 40, Generations = 25");
    EXPECT_TRUE(form.BTN_AcceptOptimum.visible());
    form.BTN_ViewOptCtrl.raise(Event::Click);
    EXPECT_EQ(surroundings.parameterLists, 1);
    // Yes comes first on purpose: the round with No then shows that a later No takes the request
    // back, rather than leaving it set from before.
    for (auto [answer, stop] : {std::pair{platform::vbYes, true}, std::pair{platform::vbNo, false}}) {
        script.expectMessage("Stop the Genetic Algorithm optimization after the current generation?").answer(answer);
        form.BTN_AcceptOptimum.raise(Event::Click);
        EXPECT_EQ(form.StopGeneticRequest, stop);
    }
}

TEST_F(IterateFormTest, GoalSeekNamesItsCallsAndCostHeaders) {
    net.settings.GoalSeekUsed = true;
    form.Load(loadedRun());
    // A goal seek run keeps the ordinary caption, but it shares the optimizer's call counter,
    // which starts at 1, under a label and cost headers of its own.
    EXPECT_EQ(form.caption(), "Iterating...");
    EXPECT_EQ(form.LBL_Optimization.caption(), "VQK Calls To Solver:");
    EXPECT_EQ(form.LBL_BestCostHeader.caption(), "Best (Lowest)");
    EXPECT_EQ(form.LBL_CostHeader.caption(), "Current");
    EXPECT_EQ(form.TXT_Opt_Iter.text(), "1");
}

TEST(IterateFormTimer, StartsOnlyForDelaysUpToAMinute) {
    // A delay is taken when it is above 0 and at most 60 seconds, and becomes milliseconds: 0.5
    // gives 500 and 60 gives 60000. Values outside, such as -1 or 61, leave the timer off and the
    // interval at 5000.
    struct Case {
        float seconds;
        bool running;
        int interval;
    } cases[] = {{0.0f, false, 5000}, {-1.0f, false, 5000}, {60.0f, true, 60000}, {61.0f, false, 5000},
                 {0.5f, true, 500}};
    for (const Case& c : cases) {
        // A new form for each case, so an interval set by one delay cannot carry over into a case
        // that should leave it alone.
        IterateForm form;
        form.StartTimer(c.seconds);
        EXPECT_EQ(form.TIM_Auto.enabled(), c.running) << c.seconds;
        EXPECT_EQ(form.TIM_Auto.interval(), c.interval) << c.seconds;
    }
}

// For tests that call the form's display methods directly, without a run or a network. The
// settings they write belong to the model in use, so the defaults are restored on both sides of
// each test.
class IterateFormSummary : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override { COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl); }
    void TearDown() override { COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl); }
    IterateForm form;
};

// The run time's unit names the fields its clock form shows: seconds alone, then minutes, hours and days before them.
TEST_F(IterateFormSummary, TheRunTimeCarriesItsUnit) {
    // Each value past the first two crosses the next unit: 65 s is over a minute, 3700 s is 1 h 1
    // min 40 s, and 90000 s is 25 h, or 1 day and 1 h.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "seconds"}, {59.5f, "seconds"}, {65.0f, "min:s"}, {3700.0f, "h:min:s"}, {90000.0f, "d:h:min:s"}};
    for (const auto& [seconds, unit] : cases) {
        form.ShowRunTime(seconds);
        // Compared with the formatter itself, because the unit only makes sense if the text beside
        // it has the same fields.
        EXPECT_EQ(form.TXT_Time.text(), COMMON::FormatElapsedTime(seconds)) << seconds;
        EXPECT_EQ(form.LBL_TimeUnits.caption(), unit) << seconds;
    }
}

TEST_F(IterateFormSummary, MethodLabelForEachMethod) {
    // The 0.01 and the 2 come from the defaults set in SetUp. They swap roles between methods 4
    // and 5: in 4 the Mach step is the increment and the length the limit, in 5 the other way
    // round. A unit of \"None\" is left out, so method 4 ends in \"Length Limit = 2\" while 5
    // shows \"2 meters\".
    struct Case {
        int16_t method;
        const char* segmentUnits;
        std::string expected;
    } cases[] = {
        {2, "None", "Mach Number March - Increment = 0.01"},
        {3, "feet", "Length March - Increment = 2 feet"},
        {4, "None", "Mach Number March with Length Limit - Mach # Increment = 0.01, Length Limit = 2"},
        {5, "meters", "Length March with Mach # Limit - Length Increment = 2 meters, Mach Limit = 0.01"},
        {6, "None", "Lumped Adiabatic"},
        {7, "None", "Lumped Isothermal - Temperature = 70 deg. F"},
    };
    model.Files().SolutionControl.IsothermalTemp = 70.0f;
    model.Files().SolutionControl.IsothermalTempUnits = "deg. F";
    for (const Case& c : cases) {
        model.Files().SolutionControl.Method = c.method;
        model.Files().SolutionControl.SegmentUnits = c.segmentUnits;
        form.ShowSolutionControlSummary(model);
        EXPECT_EQ(form.LBL_Solution.caption(), c.expected);
    }
    EXPECT_EQ(form.LBL_MaxIter.caption(), "1000000");
    EXPECT_EQ(form.LBL_Relaxation.caption(), "Automatic");
    // Type 1 replaces \"Automatic\" with the two factors, so both have to be set for the caption
    // to make sense.
    model.Files().SolutionControl.RelaxationType = 1;
    model.Files().SolutionControl.FlowRelaxation = 0.1f;
    model.Files().SolutionControl.PresRelaxation = 0.5f;
    form.ShowSolutionControlSummary(model);
    EXPECT_EQ(form.LBL_Relaxation.caption(), "Flow Rate = 0.1, Pressure = 0.5");
}

TEST_F(IterateFormSummary, ToleranceLinesForEachType) {
    // The second line of a criterion is set in by 15 spaces, and the captions are compared in
    // full, so a change of spacing fails here.
    const std::string indent = "\r\n" + std::string(15, ' ');
    // Types 0 and 1 use one tolerance and name the other as unused; 2 joins both with OR, 3 with
    // AND. The wording differs between the lines: flow has \"Not used\", concentration \"Not
    // Used\", and its unused absolute part carries no unit. The relative 1.0E-04 is the default;
    // the absolute values are set below.
    struct Case {
        int16_t type;
        std::string flow, concentration;
    } cases[] = {
        {0, "Mass Flow Rate: 5.0E-01 lbm/sec Absolute Change" + indent + "Not used (Relative Change)",
         "Concentration: 2.0E+00 Percent Absolute Change" + indent + "Not Used (Relative Change)"},
        {1, "Mass Flow Rate: 1.0E-04 Relative Change" + indent + "Not used (Absolute Change lbm/sec)",
         "Concentration: 1.0E-04 Relative Change" + indent + "Not Used (Absolute Change)"},
        {2, "Mass Flow Rate: 5.0E-01 lbm/sec Absolute Change" + indent + "OR 1.0E-04 Relative Change",
         "Concentration: 2.0E+00 Percent Absolute Change" + indent + "OR 1.0E-04 Relative Change"},
        {3, "Mass Flow Rate: 5.0E-01 lbm/sec Absolute Change" + indent + "AND 1.0E-04 Relative Change",
         "Concentration: 2.0E+00 Percent Absolute Change" + indent + "AND 1.0E-04 Relative Change"},
    };
    model.Files().SolutionControl.FlowAbsTol = 0.5f;
    model.Files().SolutionControl.FlowAbsTolUnits = "lbm/sec";
    model.Files().SolutionControl.ConsAbsTol = 2.0f;
    model.Files().SolutionControl.ConsAbsTolUnits = "Percent";
    for (const Case& c : cases) {
        model.Files().SolutionControl.FlowTolType = c.type;
        model.Files().SolutionControl.ConsTolType = c.type;
        form.ShowSolutionControlSummary(model);
        EXPECT_EQ(form.LBL_Flow.caption(), c.flow) << c.type;
        EXPECT_EQ(form.LBL_Concentration.caption(), c.concentration) << c.type;
    }
}

// Answers as a program that works in head rather than pressure, in meters, with the thermal model
// off unless a test turns it on.
class HeadPreferred : public IterationWindowSurroundings {
public:
    bool thermal = false;
    void SetRequestedPrimaryWindow(int16_t) override {}
    void ShowVisualReportResults(const Model&) override {}
    void ShowOptimizerParameters(const Model&) override {}
    bool IsThermalModelActive() override { return thermal; }
    void RebuildSolverSettings() override {}
    SolutionSummaryUnits SummaryUnits() override {
        SolutionSummaryUnits units;
        units.PressurePreferred = false;
        units.HeadUnits = "meters";
        return units;
    }
    RunOptimizationSummary Optimization(const Model&) override { return {}; }
};

TEST_F(IterateFormSummary, HeadIsNamedWhenPressuresAreNotPreferred) {
    HeadPreferred surroundings;
    Link<IterationWindowSurroundings>::Scoped link(&surroundings);
    form.ShowSolutionControlSummary(model);
    // The tolerance type is left at its default, relative change, so the meters appear only in the
    // part named as unused.
    EXPECT_EQ(form.LBL_Pressure.caption(),
              "Head: 1.0E-04 Relative Change\r\n" + std::string(15, ' ') + "Not used (Absolute Change meters)");
}

TEST_F(IterateFormSummary, ToleranceColoursFollowTheTypesAndTheModel) {
    HeadPreferred surroundings;  // thermal model off
    Link<IterationWindowSurroundings>::Scoped link(&surroundings);
    // Flow is relative only, so its absolute box must lose its colour; pressure needs both parts,
    // so both of its boxes are marked.
    model.Files().SolutionControl.FlowTolType = 1;
    model.Files().SolutionControl.PresTolType = 3;
    model.Files().SolutionControl.ConcentrationBalance = false;
    // Text is planted in two boxes that do not apply, to show that they are emptied as well as
    // left uncoloured.
    form.TXT_Flow_Out_Abs.setText("1.000E+00");
    form.TXT_Temperature_Iter.setText("4");
    form.ShowToleranceColours(model);
    // Colours are held as blue, green, red from the high byte down, so this value is full blue and
    // green with no red.
    const int32_t cyan = 0xFFFF00;
    EXPECT_EQ(form.TXT_Flow_Out_Abs.backColor(), form.backColor());
    EXPECT_EQ(form.TXT_Flow_Out_Abs.text(), "");
    EXPECT_EQ(form.TXT_Flow_Out_Rel.backColor(), cyan);
    EXPECT_EQ(form.TXT_Pressure_Out_Abs.backColor(), cyan);
    EXPECT_EQ(form.TXT_Pressure_Out_Rel.backColor(), cyan);
    // The temperature box is unmarked because the surroundings report no thermal model; the
    // concentration box below is unmarked because its balance is switched off in the settings.
    EXPECT_EQ(form.TXT_Temperature_Iter.backColor(), form.backColor());
    EXPECT_EQ(form.TXT_Temperature_Iter.text(), "");
    EXPECT_NE(form.TXT_Concentration_Out_Rel.backColor(), cyan);
}

}  // namespace

// While the solve runs the window shows its counts and largest changes in the boxes of the balances solved, and
// the run time: at every refresh, and between refreshes only once more than 5 s passed since the last shown.
TEST_F(IterateFormTest, TheSolveWritesItsCountsChangesAndThrottledRunTimeIntoTheBoxes) {
    // Time moves only when the test advances this clock, which makes the run times exact. The
    // pointer is kept so that the clock can be moved after it has been handed to scopedClock.
    auto wall = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 3, 2, 9});
    platform::ScopedClock scopedClock(wall);
    net.during = [&] {
        using SOLVMOD::ChangeKind;
        wall->advance(2.0);
        SOLVMOD::IterationDisplayState& display = run().solveParts().display;
        // The counts go in as pressure, energy, flow, concentration, and the first flag says
        // whether the flow balance is solved. The two numbers at the end are the relative and the
        // absolute change. So this pass shows 12 for pressure and 3 for flow.
        SOLVMOD::ShowIterationValues(display, ChangeKind::Pressure,
                                     SOLVMOD::IterationCounts(12, 0, 3, 0, true, false, false), 1.25e-4, 0.5);
        wall->advance(0.25);  // the boxes are rewritten once the refresh interval passed
        SOLVMOD::ShowIterationValues(display, ChangeKind::Flow, SOLVMOD::IterationCounts(12, 0, 3, 0, true, false, false),
                                     2.5e-3, 0.0625);
        EXPECT_EQ(form.TXT_Pressure_Iter.text(), "12");
        EXPECT_EQ(form.TXT_Pressure_Out_Rel.text(), "1.250E-04");
        EXPECT_EQ(form.TXT_Pressure_Out_Abs.text(), "5.000E-01");
        EXPECT_EQ(form.TXT_Flow_Iter.text(), "3");
        EXPECT_EQ(form.TXT_Flow_Out_Rel.text(), "2.500E-03");
        EXPECT_EQ(form.TXT_Flow_Out_Abs.text(), "6.250E-02");
        // Energy and concentration are not solved: their boxes stay empty.
        for (const TextBox* box : {&form.TXT_Temperature_Iter, &form.TXT_Temperature_Out_Rel,
                                   &form.TXT_Concentration_Iter, &form.TXT_Concentration_Out_Abs})
            EXPECT_EQ(box->text(), "") << box->name();
        const std::string atRefresh = form.TXT_Time.text();
        // The 2 s before the first refresh plus the 0.25 s before the second.
        EXPECT_EQ(atRefresh, "2.25");
        wall->advance(4.0);  // 4 s after the last shown: not yet
        SOLVMOD::ShowRunTimeThrottled(display);
        EXPECT_EQ(form.TXT_Time.text(), atRefresh);
        wall->advance(1.5);  // 5.5 s after it
        SOLVMOD::ShowRunTimeThrottled(display);
        // 2.25 s at the last showing plus 4 s and 1.5 s. The wait is counted from that showing,
        // not from the call in between that wrote nothing.
        EXPECT_EQ(form.TXT_Time.text(), "7.75");
        EXPECT_NE(form.TXT_Time.text(), atRefresh);
    };
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    EXPECT_EQ(runModel().Status, 0);
    EXPECT_EQ(net.solveModes.size(), 1u);
    // The figures outlive the run in the window until the next run loads it.
    EXPECT_EQ(form.TXT_Pressure_Iter.text(), "12");
}

// Refreshes closer together than the interval rewrite the boxes once: the later figures wait until the interval has
// passed since the last rewrite, and the last of them are in the boxes when the run stops.
TEST_F(IterateFormTest, RefreshesWithinTheIntervalAreHeldUntilItPassesOrTheRunStops) {
    auto wall = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 3, 2, 9});
    platform::ScopedClock scopedClock(wall);
    net.during = [&] {
        SOLVMOD::IterationDisplayState& display = run().solveParts().display;
        // Uses k as both the pressure and the flow count, so the number in the box tells which
        // refresh was the last one written.
        const auto pass = [&](int32_t k) {
            SOLVMOD::ShowIterationValues(display, SOLVMOD::ChangeKind::Pressure,
                                         SOLVMOD::IterationCounts(k, 0, k, 0, true, false, false), 1e-3, 0.5);
        };
        wall->advance(1.0);
        pass(1);
        EXPECT_EQ(form.TXT_Pressure_Iter.text(), "1") << "the run's first refresh is shown at once";
        // No time has passed since the first refresh, so the 2 is held back; the 3 that follows
        // after 0.1 s is held too.
        pass(2);
        EXPECT_EQ(form.TXT_Pressure_Iter.text(), "1");
        wall->advance(0.1);
        pass(3);
        EXPECT_EQ(form.TXT_Pressure_Iter.text(), "1");
        wall->advance(0.15);  // 0.25 s after the last rewrite
        // 0.1 + 0.15 s reaches the interval exactly, and that is enough. The held 2 and 3 are
        // skipped and do not appear.
        pass(4);
        EXPECT_EQ(form.TXT_Pressure_Iter.text(), "4");
        EXPECT_EQ(form.TXT_Time.text(), "1.25");
        // Held again, as the boxes were just rewritten. Showing the run time below does not
        // release it.
        pass(5);
        wall->advance(0.05);
        SOLVMOD::ShowRunTime(display);
        EXPECT_EQ(form.TXT_Pressure_Iter.text(), "4");
    };
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    EXPECT_EQ(runModel().Status, 0);
    // The end of the run writes the held figures, so the window does not stay one refresh behind.
    // The time is 1.25 + 0.05 s.
    EXPECT_EQ(form.TXT_Pressure_Iter.text(), "5");
    EXPECT_EQ(form.TXT_Time.text(), "1.30");
}

TEST_F(IterateFormTest, EnergyAndConcentrationPassesFillTheirOwnBoxes) {
    auto wall = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 3, 2, 9});
    platform::ScopedClock scopedClock(wall);
    net.during = [&] {
        using SOLVMOD::ChangeKind;
        SOLVMOD::IterationDisplayState& display = run().solveParts().display;
        // The run's first refresh is written at once even though no time has passed; the second
        // one needs the 0.25 s below to be written.
        SOLVMOD::ShowIterationValues(display, ChangeKind::Enthalpy,
                                     SOLVMOD::IterationCounts(40, 2, 5, 1, false, true, true), 3e-5, 1.5);
        wall->advance(0.25);
        SOLVMOD::ShowIterationValues(display, ChangeKind::Concentration,
                                     SOLVMOD::IterationCounts(40, 2, 5, 1, false, true, true), 7e-6, 2e-4);
        EXPECT_EQ(form.TXT_Temperature_Iter.text(), "2");
        EXPECT_EQ(form.TXT_Temperature_Out_Rel.text(), "3.000E-05");
        EXPECT_EQ(form.TXT_Temperature_Out_Abs.text(), "1.500E+00");
        EXPECT_EQ(form.TXT_Concentration_Iter.text(), "1");
        EXPECT_EQ(form.TXT_Concentration_Out_Rel.text(), "7.000E-06");
        EXPECT_EQ(form.TXT_Concentration_Out_Abs.text(), "2.000E-04");
        EXPECT_EQ(form.TXT_Pressure_Iter.text(), "40");
        // Flow balance off: the flow boxes are left alone.
        EXPECT_EQ(form.TXT_Flow_Iter.text(), "");
    };
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    EXPECT_EQ(runModel().Status, 0);
    // The next run opens with empty boxes and nothing remembered from this one.
    net.during = [&] {
        EXPECT_EQ(form.TXT_Pressure_Iter.text(), "");
        EXPECT_EQ(run().solveParts().display.shown.PressureIterations, 0);
        EXPECT_FLOAT_EQ(run().solveParts().display.lastShownRunTime, 0.0f);
    };
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    EXPECT_EQ(runModel().Status, 0);
}

TEST_F(IterateFormTest, TimeSpentPausedIsNotRunTime) {
    auto wall = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 3, 2, 9});
    platform::ScopedClock scopedClock(wall);
    net.during = [&] {
        wall->advance(3.0);
        form.BTN_Pause.user().click();
        wall->advance(100.0);
        form.BTN_Pause.user().click();
        wall->advance(1.0);
        SOLVMOD::ShowRunTime(run().solveParts().display);
        // 3 s before the pause and 1 s after it; the 100 s in between are left out.
        EXPECT_EQ(form.TXT_Time.text(), "4.00");
    };
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    EXPECT_EQ(runModel().Status, 0);
}

// A flow tolerance the solve lowered shows in the flow criterion with the record's absolute part kept; the
// relaxation caption shows what the solve did.
TEST_F(IterateFormTest, LoweredToleranceAndRelaxationRewriteTheirCaptions) {
    struct Case {
        int16_t type;
        std::string caption;
    };
    // Type 0, absolute change alone, has no row here, since a lowered relative tolerance has no
    // place in its caption's used part.
    const Case cases[] = {
        {1, "Mass Flow Rate: 5.0E-04 Relative Change\r\n               Not used (Absolute Change lbm/sec)"},
        {2, "Mass Flow Rate: 1.0E-03 lbm/sec Absolute Change\r\n               OR 5.0E-04 Relative Change"},
        {3, "Mass Flow Rate: 1.0E-03 lbm/sec Absolute Change\r\n               AND 5.0E-04 Relative Change"},
    };
    model.Files().SolutionControl.FlowAbsTol = 1e-3f;
    model.Files().SolutionControl.FlowAbsTolUnits = "lbm/sec";
    form.Load(loadedRun());
    for (const Case& c : cases) {
        // Changed after the load and still seen by the next call, because the run's source is this
        // same model.
        model.Files().SolutionControl.FlowTolType = c.type;
        // The 5.0E-04 takes the place of the record's relative tolerance in the caption, while the
        // absolute 1.0E-03 is still read from the settings.
        SOLVMOD::ShowLoweredFlowTolerance(5e-4);
        EXPECT_EQ(form.LBL_Flow.caption(), c.caption) << c.type;
    }
    SOLVMOD::ShowRelaxationCaption("Automatic: Flow rate relaxation lowered to 0.05");
    EXPECT_EQ(form.LBL_Relaxation.caption(), "Automatic: Flow rate relaxation lowered to 0.05");
}

namespace {

// Counts the calls that choose units, so a test can tell whether a summary made them and whether
// it made them more than once.
class CountingCostSettings : public CostSettingsServices {
public:
    int units = 0, objectiveUnits = 0;
    void SetCostTableUnits(const Model&) override { ++units; }
    void ReadEnergyCostFromDatabases(const Model&) override {}
    void SetObjectiveUnits(const Model&) override { ++objectiveUnits; }
};

// The summary chooses the cost table unit for a run that reports costs (optimization type above 1) without goal
// seek, and the objective's unit, before naming it, for a run that names one (type above 2).
TEST_F(IterateFormTest, TheSummaryChoosesTheCostTableUnitWhenTheRunReportsCosts) {
    CountingCostSettings costs;
    Link<CostSettingsServices>::Scoped link(&costs);
    // The rows stand on both sides of each limit: type 1 asks for nothing, 2 for the cost table
    // unit alone, 3 for both. The last two differ only in goal seek, which takes both calls away
    // from type 5.
    struct Case {
        int16_t type;
        bool goalSeek;
        int units, objectiveUnits;
    } cases[] = {{0, false, 0, 0}, {1, false, 0, 0}, {2, false, 1, 0}, {3, false, 1, 1}, {5, false, 1, 1}, {5, true, 0, 0}};
    for (const Case& c : cases) {
        net.settings.OptimizationType = c.type;
        net.settings.GoalSeekUsed = c.goalSeek;
        // Reset for each case, because the counts are compared as the calls made by one summary,
        // not as a running total.
        costs.units = costs.objectiveUnits = 0;
        form.ShowSolutionControlSummary(model);
        EXPECT_EQ(costs.units, c.units) << c.type << " " << c.goalSeek;
        EXPECT_EQ(costs.objectiveUnits, c.objectiveUnits) << c.type << " " << c.goalSeek;
    }
}

}  // namespace

// Only the balances the run solves have a row; the others' boxes would stand empty.
TEST_F(IterateFormSummary, ABalanceTheRunDoesNotSolveHasNoRow) {
    SOLVMOD::IterationValues values;
    values.FlowBalance = true;
    values.EnergyBalance = true;
    values.ConcentrationBalance = false;
    // The count is given although its balance is off, so hiding the row must follow from the flag
    // and not from a zero count.
    values.ConcIterations = 4;
    form.ShowIterationValues(values);
    EXPECT_TRUE(form.FRM_FlowIter.visible());
    EXPECT_TRUE(form.FRM_TemperatureIter.visible());
    EXPECT_FALSE(form.FRM_ConcIter.visible());
    values.EnergyBalance = false;
    values.ConcentrationBalance = true;
    // Moves the run time on by one refresh interval, so that the second set of values is written
    // rather than held back as too close to the first.
    values.RunSeconds = IterateForm::kRefreshSeconds;
    form.ShowIterationValues(values);
    EXPECT_FALSE(form.FRM_TemperatureIter.visible());
    EXPECT_TRUE(form.FRM_ConcIter.visible());
    EXPECT_EQ(form.TXT_Concentration_Iter.text(), "4");
}
