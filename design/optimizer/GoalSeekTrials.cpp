// Goal seek's trials for the run driver.
#include "design/optimizer/GoalSeekTrials.h"

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekParameters.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/ModelDocument.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/OptimizationTrace.h"
#include "design/optimizer/OptimizationState.h"
#include "solver/setup/SetupNetwork.h"

#include <algorithm>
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

// How much finer than the finite-difference step the trials' solves converge.
constexpr double kSolveToStepRatio = 1e-3;
// The finest relative tolerance a trial's solve is held to: a few times the resolution of the single-precision
// values the solve carries. A choked solve never settles finer, and would iterate to its limit on every trial.
constexpr double kFinestRelativeTolerance = 1e-6;

// A finite-difference step changes the goals by about the step times the variable's influence. A solve that stops
// at a relative change larger than that leaves noise in the goals that swamps the step, and the seek then stalls
// on a variable of weak influence (a valve's Cv). So the trials converge the flows and pressures to a fraction of
// the step wherever the run's relative tolerances are in use and coarser; absolute-only tolerances stay the
// user's.
void tieSolveTolerancesToStep(SOLVMOD::NetworkSolveData& d) {
    const OptimizerEngineState& e = Engine();
    const double step = e.RPRM[9] > 0.0 ? e.RPRM[9] : e.RPRM[10];
    if (!(step > 0.0)) return;
    const double limit = std::max(kSolveToStepRatio * step, kFinestRelativeTolerance);
    const auto tighten = [limit](double& tolerance) { tolerance = std::min(tolerance, limit); };
    if (d.Settings.FlowTolType != 0) {
        tighten(d.Settings.FlowRelTol);
        tighten(d.FlowRelTolSolver);
    }
    if (d.Settings.PresTolType != 0) {
        tighten(d.Settings.PresRelTol);
        tighten(d.PresRelTolSolver);
    }
}

}  // namespace

std::vector<std::string> GoalSeekTrials::SetupSolver() {
    // A new run: the engine reads the goal seek record from here until the run's output is closed.
    OptimizationState().GoalSeekRunMode = true;
    trial().Started = false;
    trial().SolverCalls = 0;
    trial().TraceStarted = false;
    trial().Step = -1;
    if (!GoalSeek::GoalSeekOf(model_).VqkManager) return {};
    GoalSeek::SetupBoundsSolver(model_, *GoalSeek::GoalSeekOf(model_).VqkManager);
    std::string text;
    if (GoalSeek::SetupSolver(model_, *GoalSeek::GoalSeekOf(model_).VqkManager, text)) return {};
    std::vector<std::string> lines = linesOf(text);
    if (lines.empty()) lines.push_back("Goal seek could not be set up.");
    return lines;
}

std::vector<std::string> GoalSeekTrials::CheckVariablesAndGoals() {
    if (!GoalSeek::GoalSeekOf(model_).VqkManager) return {};
    std::string text;
    if (GoalSeek::CheckVariablesAndGoals(model_, *GoalSeek::GoalSeekOf(model_).VqkManager, text)) return {};
    return linesOf(text);
}

void GoalSeekTrials::ResetBestObjective(const SOLVMOD::ConnectionRun& run) {
    // Called at the start of every step: the goals are sought at that step's time.
    const Model model = ModelOf(run.net);
    const TransientControlRecord& transient = model.Files().TransientControl;
    ++trial().Step;
    if (GoalSeek::GoalSeekOf(model_).VqkManager)
        GoalSeek::GoalSeekOf(model_).VqkManager->RunTime = run.net.AnalysisType == 1 ? 0.0f
                                                            : transient.StartTimeSeconds +
                                                                  static_cast<float>(trial().Step) * transient.TimeStepSeconds;
    if (!trial().Started) {
        OptimizationState().GoalSeekRunMode = true;
        InitOptimizerGoalSeek(model);
        Optimization::ScaleObjectiveConvergence(model);
        tieSolveTolerancesToStep(run.solve);
        trial().Started = true;
    }
    Optimization::ResetBestObjective();
    trial().Igoto = 0;
    trial().GradientMode = false;
}

void GoalSeekTrials::InitializeGoals(const SOLVMOD::ConnectionRun& run) {
    if (GoalSeek::GoalSeekOf(model_).VqkManager) GoalSeek::InitializeGoals(*GoalSeek::GoalSeekOf(model_).VqkManager, run);
}

int16_t GoalSeekTrials::StepContinuousOptimizer() {
    return Optimization::StepContinuousOptimizer(model_, trial().Igoto, trial().GradientMode);
}

void GoalSeekTrials::ApplyDesignVariables(const SOLVMOD::ConnectionRun& run) { Optimization::ApplyDesignVariables(run); }

int32_t GoalSeekTrials::EvaluateTrial(const SOLVMOD::ConnectionRun& run, bool firstCall, int16_t failureCode) {
    Engine().SolveFailureCode = failureCode;
    EvaluateConstraints(run);
    EvaluateObjective(run, firstCall);
    ++trial().SolverCalls;
    writeTrace(run, firstCall);
    // The first solve of a time step is the model as set up; the library's steps follow when there is a variable.
    if (firstCall) return GetNumDesignVariables() > 0 ? 1 : 0;
    return trial().Igoto;
}

void GoalSeekTrials::UpdateFinalValues(const SOLVMOD::ConnectionRun& run) {
    if (GoalSeek::GoalSeekOf(model_).VqkManager) GoalSeek::UpdateFinalValues(*GoalSeek::GoalSeekOf(model_).VqkManager, run);
}

std::string GoalSeekTrials::TrialDescription() const {
    if (!GoalSeek::GoalSeekOf(model_).VqkManager) return {};
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(model_).VqkManager;
    std::string text;
    for (int16_t i = 1; i <= m.NumVariables(); ++i) {
        const GoalSeek::CvqkVariable& v = *m.VariableObj(i);
        if (!v.Apply || v.LinkTag != 0) continue;
        // A copy reads the junction's input as the trial left it; the run's own values stay for its end.
        GoalSeek::CvqkVariable now = v;
        now.SetVariableValueSolver(model_, 0.0f, false);
        if (!now.HasSolverValue()) continue;
        if (!text.empty()) text += ", ";
        text += "junction " + std::to_string(v.ObjectTag) + " " +
                Optimization::GetVariableParameterName(v.ObjectType, v.ParameterType) + " = " +
                CommonNumbers::FormatNumberSignificant(now.VariableValueUser(), 1e7, 1e-4, 5);
        if (CommonStrings::IsStringDefined(now.VariableUserUnits())) text += " " + now.VariableUserUnits();
    }
    return text;
}

// One line of the trace file per trial: the objective, each applied unlinked variable as the library sees it
// (scaled) and in solver units, and each applied goal's present value.
void GoalSeekTrials::writeTrace(const SOLVMOD::ConnectionRun& run, bool firstCall) {
    const auto setting = static_cast<int16_t>(CommonNumbers::RoundToLong(GradientValue(ModelOf(run.net), 19), true));
    if (SOLVMOD::TraceSeparator(setting).empty() || !GoalSeek::GoalSeekOf(model_).VqkManager) return;
    const OptimizerEngineState& e = Engine();
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(model_).VqkManager;
    SOLVMOD::GoalSeekTraceCall call;
    call.Setting = setting;
    call.SolverCall = trial().SolverCalls;
    call.AcceptedDesignCount = GetDiscreteDesignCount();
    call.LastStepAccepted = e.DiscreteDesignFlag;
    call.Objective3 = e.Objective;
    for (int16_t i = 1; i <= m.NumVariables(); ++i) {
        const GoalSeek::CvqkVariable& v = *m.VariableObj(i);
        const auto d = static_cast<size_t>(v.DesignVariableIndex);
        if (!v.Apply || v.LinkTag != 0 || d < 1 || d >= e.DesignVariableValue.size()) continue;
        const double scale = d < e.DesignVariableScale.size() && e.DesignVariableScale[d] != 0.0 ? e.DesignVariableScale[d] : 1.0;
        call.Variables.push_back({i, v.DesignVariableIndex, e.DesignVariableValue[d], e.DesignVariableValue[d] / scale});
    }
    for (int16_t i = 1; i <= m.NumGoals(); ++i) {
        GoalSeek::CvqkGoal& goal = *m.GoalObj(i);
        if (goal.Apply) call.Goals.push_back({i, GoalSeek::GetCurrentSolverValue(goal, run)});
    }
    // The headings go with the run's first line, whichever trial writes it.
    const bool first = firstCall || !trial().TraceStarted;
    if (SOLVMOD::WriteGoalSeekTrace(CommonFiles::ResolveModelFolderPath(SOLVMOD::kOptimizationTraceFileName, model_.Document().ModelFilePath),
                                    first, call))
        trial().TraceStarted = true;
}

}  // namespace Optimization
