// The optimizer engine's start, steps, end and clearing around the continuous optimization library.
#include "design/optimizer/OptimizerEngine.h"

#include "design/optimizer/OneBasedSpan.h"
#include "design/optimizer/OptimizerDiscrete.h"
#include "design/optimizer/OptimizationTables.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "files/SettingsRecords.h"
#include "solver/run/IterationWindow.h"
#include "foundation/CommonFiles.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberFormat.h"
#include "design/optimizer/OptimizationState.h"

#include <filesystem>
#include <span>
#include <system_error>

namespace Optimization {

// Holds one state object, built on the first call and shared by every function here, so a run must
// keep an order: an Init function fills it, StepContinuousOptimizer is called repeatedly on it,
// and CloseOptimizerOutput ends the run. Nothing here locks it, and a second run would overwrite
// the first.
OptimizerEngineState& Engine() {
    static OptimizerEngineState state;
    return state;
}

namespace {

// The error_code overload reports failure through its argument instead of throwing, so a missing
// or locked file does not stop the run. An empty path is skipped.
void removeFile(const std::string& path) {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove(path, ignored);
}

}  // namespace

// Methods 6 to 9 reuse the library's methods 1 to 4, but not in sequence: 7 gives 3 and 8 gives 2.
// Other values pass through unchanged, so both 4 and 9 give 4, and callers must look at the
// record's Method to tell those two apart.
int32_t LibraryMethodFor(int16_t method) {
    switch (method) {
        case 6: return 1;
        case 7: return 3;
        case 8: return 2;
        case 9: return 4;
        default: return method;
    }
}

int32_t GetNumDesignVariables() { return Engine().NumDesignVariables; }
int32_t GetNumConstraints() { return Engine().NumConstraints; }
int32_t GetDiscreteDesignCount() { return Engine().IterationDesignCount; }
bool IsGeneticMethod(const Model& model) { return RunRecord(model).Method >= 5 && RunRecord(model).Method <= 9; }
// Method 5 is left out because StepContinuousOptimizer makes no library call for it, while 6 to 9
// go through OPTIM.
bool IsGeneticStartContinuous(const Model& model) { return RunRecord(model).Method >= 6 && RunRecord(model).Method <= 9; }
bool ShouldAbortOptimization() { return false; }

// Prepares a design run in a fixed order: collect variables and constraints, settle the method,
// size the work arrays, apply the parameter entries, then redirect output. Below level 4, or with
// no design variables, it returns early with a variable count of zero, which makes
// StepContinuousOptimizer do nothing.
void InitOptimizer(const Model& model) {
    OptimizerEngineState& e = Engine();
    const double increase = GradientValue(model, 22), decrease = GradientValue(model, 23);
    // Percentages become fractions, so 25 gives 0.25. Zero or a negative value gives -1, which
    // switches that limit off because the step function tests for values above 0.
    e.MaxSizeIncreaseFraction = increase > 0.0 ? static_cast<float>(increase / 100.0) : -1.0f;
    e.MaxSizeDecreaseFraction = decrease > 0.0 ? static_cast<float>(decrease / 100.0) : -1.0f;
    e.Library.Abandon();
    if (RunRecord(model).Level < 4) {
        e.NumDesignVariables = 0;
        e.NumDiscreteDesignVariables = 0;
        e.NumConstraints = 0;
        return;
    }
    e.IPRM.fill(0);
    e.RPRM.fill(0.0);
    e.ContinuousObjective = 0.0;
    e.BestContinuousObjective = kUnsetObjective;
    e.BestDiscreteObjective = kUnsetObjective;
    e.ObjectiveScale = 1.0f;
    // Starting work array sizes; they stay in force if the sizing call below reports an error.
    e.NRWK = 100000;
    e.NRIWK = 3000;
    e.SolveFailureCode = 0;
    e.GradientState = {};
    CollectDesignVariables(model);
    CollectConstraints(model);
    if (e.NumDesignVariables == 0) return;

    // Method substitution: a discrete run with too many variables for branch and bound takes the penalty method,
    // a continuous run cannot take a genetic one.
    e.SavedMethod = RunRecord(model).Method;
    // With a limit of 10 in entry 13, a level 5 run using method 2 and 12 variables switches to
    // method 4, while 10 variables keep method 2. At level 4, method 7 becomes 1.
    if (RunRecord(model).Level == 5 && e.NumDesignVariables > GradientValue(model, 13) && RunRecord(model).Method < 4) {
        RunRecord(model).Method = 4;
    } else if (RunRecord(model).Level == 4 && RunRecord(model).Method > 4) {
        RunRecord(model).Method = 1;
    }
    if (RunRecord(model).Method != e.SavedMethod) {
        if (SOLVMOD::IterationWindow* window = Link<SOLVMOD::IterationWindow>::get())
            window->SetOptimizationMethodLabel(GetOptimizationMethodName(RunRecord(model).Method));
    }
    // Must follow the substitution, since the sizing call and the control array both use this
    // value.
    e.LibraryMethod = LibraryMethodFor(RunRecord(model).Method);

    const auto n = static_cast<size_t>(e.NumDesignVariables);
    int32_t size1 = 0, size2 = 0, size3 = 0, result4 = 0, result5 = 0, error = 0;
    int32_t nriwk = e.NRIWK;
    // Asks the library how much work space this problem needs; nriwk goes in as the current size
    // and comes back as the needed one.
    e.Library.DOT510(e.NumDesignVariables, e.NumConstraints, e.LibraryMethod, e.NRWK, size1, size2, size3, nriwk,
                     result4, result5, fromOne(e.DesignVariableLowerBound, n), fromOne(e.DesignVariableUpperBound, n),
                     2000000000, error);
    if (error == 0) {
        // The reported sizes are doubled for headroom: size2 = 400, size3 = 650 and nriwk = 120
        // give NRWK = 1300 and NRIWK = 240.
        e.NRWK = 2 * std::max(size2, size3);
        e.NRIWK = 2 * nriwk;
        e.IPRM[15] = result4;
        e.IPRM[6] = result5;
    }
    // One extra element because the arrays are used from index 1; element 0 is padding.
    e.WK.assign(static_cast<size_t>(e.NRWK) + 1, 0.0);
    e.IWK.assign(static_cast<size_t>(e.NRIWK) + 1, 0);

    // Entries are applied in order, so the last one for a slot wins, and they can replace the
    // values just taken from the sizing call. Kind 0 writes the integer array, kind 1 the real
    // array, and other kinds or slots outside 1 to 20 are ignored.
    for (int16_t k = 1; k <= RunRecord(model).NumGradientInfo(); ++k) {
        const OptimizerParameter& entry = RunRecord(model).GradientInfo[static_cast<size_t>(k)];
        const int16_t slot = entry.Number, kind = entry.ValueKind;
        const double value = entry.Value;
        if (slot < 1 || slot > 20) continue;
        if (kind == 0) e.IPRM[static_cast<size_t>(slot)] = CommonNumbers::RoundToLong(value, true);
        if (kind == 1) e.RPRM[static_cast<size_t>(slot)] = value;
    }
    // Set after the loop, so this tolerance overrides any entry for real slot 2.
    e.RPRM[2] = GetViolatedConstraintTolerance(model, true);
    if (CommonNumbers::RoundToLong(GradientValue(model, 20), true) == -1) {
        // Scales whatever the entries left there: 0.01 in both slots becomes 0.0025 and 0.005.
        e.RPRM[9] /= 4.0;
        e.RPRM[10] /= 2.0;
    }
    if (CommonNumbers::RoundToLong(GradientValue(model, 21), true) < 1) e.IPRM[2] = -1;
    e.IPRINT = CommonNumbers::RoundToLong(GradientValue(model, 18), true);
    e.MinMax = RunRecord(model).MinMaxFlag;
    // Element 0 is padding; the library gets elements 1 to 7 in this order.
    e.OptimizerControlArray = {0, e.NumDesignVariables, e.NumConstraints, e.LibraryMethod, e.MinMax, e.NRWK, e.NRIWK, e.IPRINT};
    e.IterationDesignCount = 0;

    if (RunRecord(model).Method == 5) {
        e.OptimizerOutputRedirected = false;
    } else {
        e.OptimizerOutputPath = CommonFiles::ResolveModelFolderPath("opt_qzk.txt", model.Document().ModelFilePath);
        // The old output is deleted before the library is pointed at the same path.
        removeFile(e.OptimizerOutputPath);
        e.Library.RedirectDOTOut(e.OptimizerOutputPath);
        e.OptimizerOutputRedirected = true;
    }
    e.GeneticSolveFailed = false;
    e.PenaltyDiscretePhase = 0;

    if (RunRecord(model).Method == 4) {
        // The library checks its input once before the run; the run itself starts with the first step.
        e.OptimizerControlArray[7] = 0;
        int32_t request = 0;
        // The check call gets a copy of the variables, so it cannot move the starting design.
        std::vector<double> x(e.DesignVariableValue);
        e.Library.OPTIM(request, fromOne(e.OptimizerControlArray), fromOne(x, n), fromOne(e.DesignVariableLowerBound, n),
                        fromOne(e.DesignVariableUpperBound, n), fromOne(e.ConstraintValue, static_cast<size_t>(e.NumConstraints)),
                        fromOne(e.RPRM), fromOne(e.IPRM), fromOne(e.WK, static_cast<size_t>(e.NRWK)),
                        fromOne(e.IWK, static_cast<size_t>(e.NRIWK)), e.Objective);
        e.Library.Abandon();
        // Printing was turned off in element 7 for the check call only; the run's own level is
        // restored here.
        e.OptimizerControlArray[7] = e.IPRINT;
        e.IPRM[16] = RunRecord(model).Level == 4 ? 0 : CommonNumbers::RoundToLong(GradientValue(model, 14), true);
        if (e.NumConstraints > 0) e.GradientBaseConstraints.assign(static_cast<size_t>(e.NumConstraints) + 1, 0.0);
    } else {
        e.RPRM[14] = 0.0;
        e.RPRM[15] = 0.0;
        e.IPRM[16] = 0;
    }
    // Copied after the entries are applied, so entries for real slots 12 and 13 have no effect.
    e.RPRM[12] = e.RPRM[3];
    e.RPRM[13] = e.RPRM[4];
    e.InitialIPRM = e.IPRM;
    e.InitialRPRM = e.RPRM;
}

// Prepares a goal seek run with the same sizing and parameter steps, but without the level test or
// any change to the record's Method. It does not set GoalSeekRunMode, which
// StepContinuousOptimizer reads to choose the goal seek path.
void InitOptimizerGoalSeek(const Model& model) {
    OptimizerEngineState& e = Engine();
    e.Library.Abandon();
    e.NumDesignVariables = 0;
    e.NumDiscreteDesignVariables = 0;
    e.NumConstraints = 0;
    e.IPRM.fill(0);
    e.RPRM.fill(0.0);
    e.ContinuousObjective = 0.0;
    // Zero tells CloseOptimizerOutput that there is no method to restore.
    e.SavedMethod = 0;
    e.SolveFailureCode = 0;
    e.GradientState = {};
    e.MaxSizeIncreaseFraction = e.MaxSizeDecreaseFraction = -1.0f;
    ResetBestObjective();
    e.NRWK = 100000;
    e.NRIWK = 3000;
    CollectGoalSeekVariables(model);
    if (e.NumDesignVariables == 0) return;
    // One constraint, above 0 only when a trial's solve failed.
    e.NumConstraints = 1;
    e.ConstraintValue.assign(2, 0.0);
    // Starts below 0, so the constraint counts as met until a solve fails.
    e.ConstraintValue[1] = -1.0;
    // Matches the method 1 that StepContinuousOptimizer forces in goal seek mode.
    e.LibraryMethod = 1;
    const auto n = static_cast<size_t>(e.NumDesignVariables);
    int32_t size1 = 0, size2 = 0, size3 = 0, result4 = 0, result5 = 0, error = 0;
    int32_t nriwk = e.NRIWK;
    e.Library.DOT510(e.NumDesignVariables, e.NumConstraints, e.LibraryMethod, e.NRWK, size1, size2, size3, nriwk,
                     result4, result5, fromOne(e.DesignVariableLowerBound, n), fromOne(e.DesignVariableUpperBound, n),
                     2000000000, error);
    if (error == 0) {
        e.NRWK = 2 * std::max(size2, size3);
        e.NRIWK = 2 * nriwk;
        e.IPRM[15] = result4;
        e.IPRM[6] = result5;
    }
    e.WK.assign(static_cast<size_t>(e.NRWK) + 1, 0.0);
    e.IWK.assign(static_cast<size_t>(e.NRIWK) + 1, 0);
    for (int16_t k = 1; k <= RunRecord(model).NumGradientInfo(); ++k) {
        const OptimizerParameter& entry = RunRecord(model).GradientInfo[static_cast<size_t>(k)];
        if (entry.Number < 1 || entry.Number > 20) continue;
        if (entry.ValueKind == 0) e.IPRM[static_cast<size_t>(entry.Number)] = CommonNumbers::RoundToLong(entry.Value, true);
        if (entry.ValueKind == 1) e.RPRM[static_cast<size_t>(entry.Number)] = entry.Value;
    }
    if (CommonNumbers::RoundToLong(GradientValue(model, 20), true) == -1) {
        e.RPRM[9] /= 4.0;
        e.RPRM[10] /= 2.0;
    }
    if (CommonNumbers::RoundToLong(GradientValue(model, 21), true) < 1) e.IPRM[2] = -1;
    e.IPRINT = CommonNumbers::RoundToLong(GradientValue(model, 18), true);
    e.MinMax = 0;
    e.OptimizerControlArray = {0, e.NumDesignVariables, e.NumConstraints, e.LibraryMethod, e.MinMax, e.NRWK, e.NRIWK, e.IPRINT};
    e.IterationDesignCount = 0;
    e.OptimizerOutputPath = CommonFiles::ResolveModelFolderPath("opt_qzk.txt", model.Document().ModelFilePath);
    removeFile(e.OptimizerOutputPath);
    e.Library.RedirectDOTOut(e.OptimizerOutputPath);
    e.OptimizerOutputRedirected = true;
    e.RPRM[14] = 0.0;
    e.RPRM[15] = 0.0;
    e.IPRM[16] = 0;
    e.RPRM[12] = e.RPRM[3];
    e.RPRM[13] = e.RPRM[4];
    e.InitialIPRM = e.IPRM;
    e.InitialRPRM = e.RPRM;
    e.Objective = GradientValue(model, 17);
}

// Reads the flags the library left in the integer array after a step. A negative slot 19 marks the
// design as not discrete; otherwise the design is counted. Slot 18 values 1 to 4 become status
// -101 to -104, so 3 returns -103, and anything else returns 0.
int16_t IterationBookkeeping() {
    OptimizerEngineState& e = Engine();
    if (e.IPRM[19] < 0) {
        e.DiscreteDesignFlag = false;
    } else {
        ++e.IterationDesignCount;
        e.DiscreteDesignFlag = true;
    }
    if (e.IPRM[18] >= 1 && e.IPRM[18] <= 4) return static_cast<int16_t>(-100 - e.IPRM[18]);
    return 0;
}

// Advances the search by one library request and returns, leaving the next design in
// DesignVariableValue for the caller to evaluate. The caller must keep IGOTO and GradientMode
// unchanged between calls, because they carry the position in the search; IGOTO = 0 starts one.
int16_t StepContinuousOptimizer(const Model& model, int32_t& IGOTO, bool& GradientMode) {
    OptimizerEngineState& e = Engine();
    if (e.NumDesignVariables <= 0 || (!OptimizationState().GoalSeekRunMode && RunRecord(model).Level < 4)) {
        IGOTO = 0;
        return 0;
    }
    const auto n = static_cast<size_t>(e.NumDesignVariables);
    const auto m = static_cast<size_t>(e.NumConstraints);
    const bool limited = !OptimizationState().GoalSeekRunMode && (e.MaxSizeIncreaseFraction > 0.0f || e.MaxSizeDecreaseFraction > 0.0f);
    // Copied before the call because the library writes new values straight into the same vector.
    const std::vector<double> before = limited ? e.DesignVariableValue : std::vector<double>{};
    auto x = fromOne(e.DesignVariableValue, n);
    auto lower = fromOne(e.DesignVariableLowerBound, n);
    auto upper = fromOne(e.DesignVariableUpperBound, n);
    auto g = fromOne(e.ConstraintValue, m);
    const int16_t method = OptimizationState().GoalSeekRunMode ? int16_t{1} : RunRecord(model).Method;
    if (method < 4 || (method >= 6 && method <= 9)) {
        const bool first = IGOTO == 0;
        e.Library.OPTIM(IGOTO, fromOne(e.OptimizerControlArray), x, lower, upper, g, fromOne(e.RPRM), fromOne(e.IPRM),
                        fromOne(e.WK, static_cast<size_t>(e.NRWK)), fromOne(e.IWK, static_cast<size_t>(e.NRIWK)), e.Objective);
        // The first call may change the parameter arrays, so the snapshot from initialization is
        // replaced with what the library left.
        if (first) {
            e.InitialIPRM = e.IPRM;
            e.InitialRPRM = e.RPRM;
        }
    } else if (method == 4) {
        // A flag of 1 continues a gradient pass already under way; 0 starts a new one.
        int32_t flag = 1;
        if (!GradientMode) {
            static const double noValues[1] = {0.0};
            static const int32_t noCounts[1] = {0};
            e.Library.ALLDOTC(IGOTO, e.LibraryMethod, e.IPRINT, e.NumDesignVariables, e.NumConstraints, x, lower, upper,
                              e.Objective, e.MinMax, g, fromOne(e.RPRM), fromOne(e.IPRM),
                              fromOne(e.WK, static_cast<size_t>(e.NRWK)), e.NRWK,
                              fromOne(e.IWK, static_cast<size_t>(e.NRIWK)), e.NRIWK, noValues, noCounts);
            // A request of 2 asks for gradients. The pass starts within this same call, with the
            // current constraint values saved as the base that later designs are compared against.
            if (IGOTO == 2) {
                GradientMode = true;
                flag = 0;
                e.GradientBaseConstraints = e.ConstraintValue;
            }
        }
        if (GradientMode) {
            auto wk = fromOne(e.WK, static_cast<size_t>(e.NRWK));
            // The work array is split after the first n elements: with n = 3, the first span
            // covers WK[1] to WK[3] and the second starts at WK[4].
            e.Library.DOT003(flag, e.Objective, e.NumDesignVariables, x, lower, upper, e.IPRM[20],
                             fromOne(e.IWK, static_cast<size_t>(e.NRIWK)), g, fromOne(e.GradientBaseConstraints, m),
                             e.RPRM[9], e.RPRM[10], wk.subspan(0, n), wk.subspan(n), e.GradientState, fromOne(e.IPRM),
                             fromOne(e.RPRM));
            // The pass is over when the flag comes back 0, so the next step goes to ALLDOTC again
            // with IGOTO still as it was. Until then ALLDOTC is skipped.
            if (flag == 0) GradientMode = false;
        }
    }
    const int16_t status = IterationBookkeeping();
    // Runs last so that the limit applies to the design the library has just proposed, measured
    // against the values before the step.
    if (limited) LimitDesignVariableChange(model, before);
    return status;
}

void CloseOptimizerOutput(const Model& model) {
    OptimizerEngineState& e = Engine();
    // A run that ends here (finished, failed or cancelled) leaves no search waiting for its next design.
    e.Library.Abandon();
    if (e.OptimizerOutputRedirected) {
        // Closed before the removal below, since Windows can refuse to delete an open file.
        // Clearing the flag keeps a repeated call from closing it twice.
        e.Library.CloseDOTOut();
        e.OptimizerOutputRedirected = false;
    }
    std::error_code ignored;
    // The output file is kept only when a nonzero print level was set.
    if (e.IPRINT == 0 && !e.OptimizerOutputPath.empty() && std::filesystem::exists(e.OptimizerOutputPath, ignored))
        removeFile(e.OptimizerOutputPath);
    if (e.SavedMethod > 0) RunRecord(model).Method = e.SavedMethod;
    // Zeroed so that a repeated call cannot overwrite a method chosen since.
    e.SavedMethod = 0;
    OptimizationState().GoalSeekRunMode = false;
}

// Returns the numeric state and arrays to their empty form. It leaves the output redirection and
// SavedMethod alone, so CloseOptimizerOutput has to deal with those.
void ClearOptimizerArrays() {
    OptimizerEngineState& e = Engine();
    e.Library.Reset();
    e.IPRM.fill(0);
    e.RPRM.fill(0.0);
    e.InitialIPRM.fill(0);
    e.InitialRPRM.fill(0.0);
    e.PhaseIPRM.fill(0);
    e.PhaseRPRM.fill(0.0);
    e.OptimizerControlArray.fill(0);
    e.NumDesignVariables = 0;
    e.NumDiscreteDesignVariables = 0;
    e.NumConstraints = 0;
    e.Objective = 0.0;
    e.NRWK = 0;
    e.NRIWK = 0;
    e.MinMax = 0;
    e.ContinuousObjective = 0.0;
    e.IterationDesignCount = 0;
    e.BestContinuousObjective = 0.0f;
    e.BestDiscreteObjective = 0.0f;
    // One element remains as the unused index 0. The constraint arrays keep two, so index 1 stays
    // valid even with no constraints.
    e.DesignVariableValue.assign(1, 0.0);
    e.DesignVariableLowerBound.assign(1, 0.0);
    e.DesignVariableUpperBound.assign(1, 0.0);
    e.ConstraintValue.assign(2, 0.0);
    e.WK.assign(1, 0.0);
    e.IWK.assign(1, 0);
    e.GradientBaseConstraints.assign(1, 0.0);
    e.Constraints.assign(2, ConstraintRecord{});
    e.DesignVariablePipe.assign(1, 0);
    e.PipeLinkBasis.assign(1, 0);
    e.DesignVariableScale.assign(1, 0.0);
    e.GradientState = {};
    ClearDiscreteArrays();
}

}  // namespace Optimization
