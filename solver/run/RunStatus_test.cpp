#include "solver/run/RunStatus.h"

#include "solver/run/RunState.h"
#include "solver/setup/RunReport.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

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
    for (const auto& c : cases) EXPECT_EQ(GetSolverErrorText(c.status), c.text) << c.status;
}

TEST(GetSolverErrorText, PositiveCodeNamesTheRunTimeErrorAndItsNumber) {
    EXPECT_EQ(GetSolverErrorText(9), "Subscript out of range (error 9)");
    EXPECT_EQ(GetSolverErrorText(11), "Division by zero (error 11)");
    EXPECT_EQ(GetSolverErrorText(1234), "Application-defined or object-defined error (error 1234)");
}

class RunResultDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        RunReport::ClearRecorded();
        DriverRecord().SpecialStateChangeCount = 0;
        RunPhase() = RunPhaseCode::SolverLoop;
        DriverRecord().KeepIterationHistory = 0;
    }
    void TearDown() override {
        SolverStatus = 0;
        DriverRecord().SpecialStateChangeCount = 0;
        RunPhase() = RunPhaseCode::SolverLoop;
        DriverRecord().KeepIterationHistory = 0;
        RunReport::ClearRecorded();
    }
    HeadlessIterationWindow window;
};

TEST_F(RunResultDisplay, ConvergedCaptionAndLinesByPhase) {
    const struct {
        RunPhaseCode phase;
        std::string caption, line;
    } cases[] = {
        {RunPhaseCode::SolverLoop, "Converged", "Calculations converged."},
        {RunPhaseCode::ContinuousOptimization, "Continuous Optimum Obtained", "Continuous optimum obtained. Calculations complete."},
        {RunPhaseCode::DiscreteOptimization, "Discrete Optimum Obtained", "Discrete optimum obtained. Calculations complete."},
    };
    for (const auto& c : cases) {
        RunReport::ClearRecorded();
        SolverStatus = 0;
        RunPhase() = c.phase;
        ShowRunResult(window, SolverStatus, DriverRecord());
        EXPECT_EQ(window.Caption, c.caption);
        EXPECT_EQ(RunReport::RecordedMessages(), (std::vector<std::string>{" ", c.line}));
        EXPECT_TRUE(window.IsEnabled(RunButton::ViewOutput));
        EXPECT_FALSE(window.IsEnabled(RunButton::Pause));
        EXPECT_FALSE(window.IsEnabled(RunButton::History));
    }
}

TEST_F(RunResultDisplay, StateChangesDuringTheRunAskToCheckTheValves) {
    SolverStatus = 0;
    DriverRecord().SpecialStateChangeCount = 1;
    RunPhase() = RunPhaseCode::DiscreteOptimization;
    ShowRunResult(window, SolverStatus, DriverRecord());
    EXPECT_EQ(RunReport::RecordedMessages().back(),
              "Calculations converged. Check for control/check valve status in General Output");
    EXPECT_EQ(window.Caption, "Discrete Optimum Obtained");
}

TEST_F(RunResultDisplay, ConvergenceFailureEnablesContinueButtons) {
    SolverStatus = -2;
    DriverRecord().KeepIterationHistory = 1;
    ShowRunResult(window, SolverStatus, DriverRecord());
    EXPECT_EQ(window.Caption, "Convergence Failed");
    EXPECT_EQ(RunReport::RecordedMessages(),
              std::vector<std::string>{"Pressure did not converge. Check Help for suggestions."});
    EXPECT_TRUE(window.IsEnabled(RunButton::SolutionControl));
    EXPECT_TRUE(window.IsEnabled(RunButton::History));
    EXPECT_FALSE(window.IsEnabled(RunButton::Pause));
}

TEST_F(RunResultDisplay, RunTimeErrorAndCancel) {
    SolverStatus = 11;
    ShowRunResult(window, SolverStatus, DriverRecord());
    EXPECT_EQ(window.Caption, "Error");
    EXPECT_EQ(RunReport::RecordedMessages(), std::vector<std::string>{"Error occurred: Division by zero (error 11)"});

    RunReport::ClearRecorded();
    HeadlessIterationWindow untouched;
    SolverStatus = -3;
    ShowRunResult(untouched, SolverStatus, DriverRecord());
    EXPECT_TRUE(untouched.Caption.empty());
    EXPECT_TRUE(RunReport::RecordedMessages().empty());
}

}  // namespace
}  // namespace SOLVMOD
