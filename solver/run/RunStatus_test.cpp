/*
 * Checks how the end of a solver run is turned into text, a window caption, button states and
 * report lines. The first tests ask for the text of a status code directly. The RunResultDisplay
 * fixture sets the status, phase and counters of a RunState, passes them through show() and reads
 * the result back from the window and from the run's report record. Two tests hold a second
 * RunState beside the first to prove that lines land in the record handed over and nowhere else.
 */
#include "solver/run/RunStatus.h"

#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "solver/setup/RunReport.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

// Status 0 and -3 must give an empty text, while -27, -51 and -106 share one fallback, so an
// unlisted negative code still yields something to show.
TEST(GetSolverErrorText, TableTextsAndFallbacks) {
    const struct {
        int16_t status;
        std::string text;
    } cases[] = {
        {0, ""},
        {-3, ""},
        {-1, "Flow rate did not converge. Check Help for suggestions."},
        {-20, "An error occurred during matrix inversion. Try a different matrix method in Solution Control, such as "
              "Gaussian Elimination With Pivoting."},
        {-27, "Unknown error."},
        {-51, "Unknown error."},
        {-106, "Unknown error."},
        {-104, "Error running the continuous optimization problem in constraint gradient matrix size. Contact Corvane "
               "for assistance."},
        {-999, "Local iteration problem ignored.."},
        {-54, "Could not write to the .out file. Verify you have write permissions to the folder where the model file "
              "is located."},
    };
    // The status is streamed into the failure message because the rows share this one line;
    // without it a failure would not say which code broke.
    for (const auto& c : cases) EXPECT_EQ(GetSolverErrorText(c.status), c.text) << c.status;
}

// Positive statuses are run-time error numbers, and the number is repeated in the text: 11 becomes
// "Division by zero (error 11)".
TEST(GetSolverErrorText, PositiveCodeNamesTheRunTimeErrorAndItsNumber) {
    EXPECT_EQ(GetSolverErrorText(9), "Subscript out of range (error 9)");
    EXPECT_EQ(GetSolverErrorText(11), "Division by zero (error 11)");
    EXPECT_EQ(GetSolverErrorText(1234), "Application-defined or object-defined error (error 1234)");
}

// The display of a run's end, handed the run's status, its driver's record and its report record.
class RunResultDisplay : public ::testing::Test {
protected:
    void show(HeadlessIterationWindow& on) { ShowRunResult(on, run.flow().SolverStatus, run.driver(), report()); }
    RunReportRecord* report() { return run.solveParts().report; }
    // Returns a reference to the live list, so a call after show() sees the lines just added.
    const std::vector<std::string>& lines() { return report()->Messages; }

    RunState run;
    HeadlessIterationWindow window;
};

TEST_F(RunResultDisplay, ConvergedCaptionAndLinesByPhase) {
    const std::string transfer = "The model keeps its own pipe sizes: Edit > Transfer Results to Initial Guesses > "
                                 "\"Optimized Pipe Sizes Only\" puts the optimum into it.";
    const struct {
        RunPhaseCode phase;
        std::string caption;
        std::vector<std::string> lines;
    } cases[] = {
        {RunPhaseCode::SolverLoop, "Converged", {" ", "Calculations converged."}},
        {RunPhaseCode::ContinuousOptimization, "Continuous Optimum Obtained",
         {" ", "Continuous optimum obtained. Calculations complete.", transfer}},
        {RunPhaseCode::DiscreteOptimization, "Discrete Optimum Obtained",
         {" ", "Discrete optimum obtained. Calculations complete.", transfer}},
    };
    for (const auto& c : cases) {
        // The fixture's report lives through the whole loop, so it is emptied for each row;
        // otherwise the exact comparison of lines would also meet those of the phase before.
        RunReport::ClearRecorded(*report());
        run.flow().SolverStatus = 0;
        run.driver().Phase = c.phase;
        show(window);
        EXPECT_EQ(window.Caption, c.caption);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_TRUE(window.IsEnabled(RunButton::ViewOutput));
        EXPECT_FALSE(window.IsEnabled(RunButton::Pause));
        EXPECT_FALSE(window.IsEnabled(RunButton::History));
    }
}

TEST_F(RunResultDisplay, StateChangesDuringTheRunAskToCheckTheValves) {
    run.flow().SolverStatus = 0;
    run.driver().SpecialStateChangeCount = 1;
    run.driver().Phase = RunPhaseCode::DiscreteOptimization;
    show(window);
    // Must stop the test here: with fewer than two lines, size() - 2 below would wrap round to a
    // huge index.
    ASSERT_GE(lines().size(), 2u);
    EXPECT_EQ(lines()[lines().size() - 2], "Calculations converged. Check for control/check valve status in General Output");
    // rfind with position 0 can match only at the start, so a result of 0 means the last line
    // begins with this text.
    EXPECT_EQ(lines().back().rfind("The model keeps its own pipe sizes", 0), 0u);
    EXPECT_EQ(window.Caption, "Discrete Optimum Obtained");
}

TEST_F(RunResultDisplay, ConvergenceFailureEnablesContinueButtons) {
    run.flow().SolverStatus = -2;
    // History is expected to be enabled here, where the flag is set, and disabled in the converged
    // test, which leaves the flag alone.
    run.driver().KeepIterationHistory = 1;
    show(window);
    EXPECT_EQ(window.Caption, "Convergence Failed");
    EXPECT_EQ(lines(), std::vector<std::string>{"Pressure did not converge. Check Help for suggestions."});
    EXPECT_TRUE(window.IsEnabled(RunButton::SolutionControl));
    EXPECT_TRUE(window.IsEnabled(RunButton::History));
    EXPECT_FALSE(window.IsEnabled(RunButton::Pause));
}

TEST_F(RunResultDisplay, RunTimeErrorAndCancel) {
    run.flow().SolverStatus = 11;
    show(window);
    EXPECT_EQ(window.Caption, "Error");
    EXPECT_EQ(lines(), std::vector<std::string>{"Error occurred: Division by zero (error 11)"});

    // Emptied so that the final check proves the cancelled run adds no line, rather than finding
    // the line of error 11.
    RunReport::ClearRecorded(*report());
    // A second window is needed because the first already carries the caption "Error"; only a
    // fresh one can show that status -3 leaves the caption empty.
    HeadlessIterationWindow untouched;
    run.flow().SolverStatus = -3;
    show(untouched);
    EXPECT_TRUE(untouched.Caption.empty());
    EXPECT_TRUE(lines().empty());
}

// The lines of the end of a run go into the report record of the run handed, not into the run that is current,
// and the run's own phase and state changes choose them.
TEST_F(RunResultDisplay, TheLinesGoIntoTheRunHandedWhileAnotherRunIsCurrent) {
    RunState other;
    // This phase would lead to "Continuous Optimum Obtained" and a transfer line if it were read
    // by mistake; the expected caption is "Converged", with two lines.
    other.driver().Phase = RunPhaseCode::ContinuousOptimization;
    run.driver().SpecialStateChangeCount = 1;
    show(window);
    EXPECT_EQ(window.Caption, "Converged");
    EXPECT_EQ(lines(), (std::vector<std::string>{" ",
                                                 "Calculations converged. Check for control/check valve status in General "
                                                 "Output"}));
    EXPECT_TRUE(other.solveParts().report->Messages.empty());
}

// A report record is emptied of its lines and rows alone; a row shown without a window is recorded in the record
// handed.
TEST(RunReportRecord, RowsAndLinesAreRecordedAndClearedInTheRecordHanded) {
    RunState run, other;
    RunReportRecord& record = *run.solveParts().report;
    RunReport::AddMessage(&record, "Checking...");
    // The three names of one row are joined with " | " and go into ReferencePressureRows, apart
    // from Messages.
    RunReport::ShowReferencePressures(&record, {{"J3", "Tank", "Inlet"}}, false, false, false);
    EXPECT_EQ(record.Messages, std::vector<std::string>{"Checking..."});
    EXPECT_EQ(record.ReferencePressureRows, std::vector<std::string>{"J3 | Tank | Inlet"});
    EXPECT_TRUE(other.solveParts().report->Messages.empty());
    EXPECT_TRUE(other.solveParts().report->ReferencePressureRows.empty());
    RunReport::ClearRecorded(record);
    EXPECT_TRUE(record.Messages.empty());
    EXPECT_TRUE(record.ReferencePressureRows.empty());
}

}  // namespace
}  // namespace SOLVMOD
