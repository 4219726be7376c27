// Goal seek's trials for the run driver.
#include "design/optimizer/GoalSeekTrials.h"

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizerEngineSettings.h"

#include <sstream>

namespace Optimization {

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    return lines;
}

}  // namespace

GoalSeekTrials& GoalSeekTrials::Instance() {
    static GoalSeekTrials instance;
    return instance;
}

std::vector<std::string> GoalSeekTrials::SetupSolver() {
    // A new run: the engine reads the goal seek record from here until the run's output is closed.
    GoalSeekRunMode = true;
    started_ = false;
    if (!GoalSeek::VqkManager) return {};
    GoalSeek::SetupBoundsSolver(*GoalSeek::VqkManager);
    std::string text;
    if (GoalSeek::SetupSolver(*GoalSeek::VqkManager, text)) return {};
    std::vector<std::string> lines = linesOf(text);
    if (lines.empty()) lines.push_back("Goal seek could not be set up.");
    return lines;
}

std::vector<std::string> GoalSeekTrials::CheckVariablesAndGoals() {
    if (!GoalSeek::VqkManager) return {};
    std::string text;
    if (GoalSeek::CheckVariablesAndGoals(*GoalSeek::VqkManager, text)) return {};
    return linesOf(text);
}

void GoalSeekTrials::ResetBestObjective() {
    if (!started_) {
        GoalSeekRunMode = true;
        InitOptimizerGoalSeek();
        Optimization::ScaleObjectiveConvergence();
        started_ = true;
    }
    Optimization::ResetBestObjective();
    igoto_ = 0;
    gradientMode_ = false;
}

void GoalSeekTrials::InitializeGoals() {
    if (GoalSeek::VqkManager) GoalSeek::InitializeGoals(*GoalSeek::VqkManager);
}

int16_t GoalSeekTrials::StepContinuousOptimizer() { return Optimization::StepContinuousOptimizer(igoto_, gradientMode_); }

void GoalSeekTrials::ApplyDesignVariables() { Optimization::ApplyDesignVariables(); }

int32_t GoalSeekTrials::EvaluateTrial(bool firstCall, int16_t failureCode) {
    Engine().SolveFailureCode = failureCode;
    EvaluateConstraints();
    EvaluateObjective(firstCall);
    // The first solve of a time step is the model as set up; the library's steps follow when there is a variable.
    if (firstCall) return GetNumDesignVariables() > 0 ? 1 : 0;
    return igoto_;
}

void GoalSeekTrials::UpdateFinalValues() {
    if (GoalSeek::VqkManager) GoalSeek::UpdateFinalValues(*GoalSeek::VqkManager);
}

}  // namespace Optimization
