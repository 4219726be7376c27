// Design variables of an optimization run: the optimized pipes' diameters and duct sides, written back into the
// model for every trial, and their relation to the listed sizes of their range sets.
#include "design/optimizer/OptimizerEngine.h"

#include "design/optimizer/OptimizerEngineSettings.h"
#include "design/optimizer/OptimizerGoalSeek.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "design/optimizer/OptimizationState.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Optimization {

namespace {

constexpr int32_t kSolverCopy = 1;

const PipeSizeRangeSet* rangeSetOf(const CPipe& pipe) {
    const int16_t index = FindPipeSizeRangeIndex(pipe.PipeSizeRangeName);
    if (index < 1 || index > NumPipeSizeRanges()) return nullptr;
    return &OptimizationState().PipeSizeRanges[static_cast<size_t>(index - 1)];
}

void addVariable(OptimizerEngineState& e, int16_t pipeEntry, double value, double lower, double upper) {
    ++e.NumDesignVariables;
    e.DesignVariablePipe.push_back(pipeEntry);
    e.DesignVariableValue.push_back(value);
    e.DesignVariableLowerBound.push_back(lower);
    e.DesignVariableUpperBound.push_back(upper);
}

// The listed values of design variable i (diameters, widths or heights of its set); empty for a continuous set.
std::vector<float> listedValues(const Model& model, int32_t i) {
    const OptimizerEngineState& e = Engine();
    if (i < 1 || i > e.NumDesignVariables) return {};
    const int16_t entry = e.DesignVariablePipe[static_cast<size_t>(i)];
    const int16_t p = static_cast<int16_t>(std::abs(entry));
    if (p < 1 || p > model.PipeList().NumPipes) return {};
    const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
    const PipeSizeRangeSet* set = rangeSetOf(pipe);
    if (set == nullptr || set->IsContinuous == 1) return {};
    std::vector<float> values;
    if (pipe.Geometry() == kRectangularDuctGeometry) {
        for (const auto& s : entry > 0 ? set->UniqueWidths : set->UniqueHeights) values.push_back(entry > 0 ? s.Width : s.Height);
    } else {
        for (const auto& s : set->Sizes) values.push_back(s.InnerDiameter);
    }
    return values;
}

bool nearListed(float value, float listed) { return value >= 0.9999f * listed && value <= 1.0001f * listed; }

}  // namespace

void CollectDesignVariables(const Model& model) {
    OptimizerEngineState& e = Engine();
    PipeListModuleState& pipes = model.PipeList();
    e.PipeLinkBasis.assign(static_cast<size_t>(std::max<int16_t>(pipes.NumPipes, 0)) + 1, 0);
    e.NumDesignVariables = 0;
    e.NumDiscreteDesignVariables = 0;
    e.DesignVariablePipe.assign(1, 0);
    e.DesignVariableValue.assign(1, 0.0);
    e.DesignVariableLowerBound.assign(1, 0.0);
    e.DesignVariableUpperBound.assign(1, 0.0);

    std::vector<int16_t> order(static_cast<size_t>(std::max<int16_t>(pipes.NumPipes, 0)));
    std::iota(order.begin(), order.end(), int16_t{1});
    std::stable_sort(order.begin(), order.end(), [&pipes](int16_t a, int16_t b) {
        return pipes.Pipes[static_cast<size_t>(a)].Number() < pipes.Pipes[static_cast<size_t>(b)].Number();
    });
    for (int16_t p : order) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        if (!pipe.IsPipeDiscreteOrDependent()) continue;
        pipe.DesignVariableNum = 0;
        if (pipe.LinkData > 0) {
            e.PipeLinkBasis[static_cast<size_t>(p)] = pipe.GetUltimateLinkPipeIndex(true);
            continue;
        }
        e.PipeLinkBasis[static_cast<size_t>(p)] = 0;
        const PipeSizeRangeSet* set = rangeSetOf(pipe);
        if (set == nullptr || set->Sizes.empty()) continue;  // refused by the pre-run checks
        const PipeSizeRangeEntry& first = set->Sizes.front();
        const PipeSizeRangeEntry& last = set->Sizes.back();
        const int16_t discrete = set->IsContinuous != 1 ? 1 : 0;
        if (pipe.Geometry() == kRectangularDuctGeometry) {
            pipe.RectWidthOptimized = false;
            pipe.RectHeightOptimized = false;
            pipe.DesignVariableNum2 = 0;
            if (set->UniqueWidths.size() < 2) {
                if (!set->UniqueWidths.empty()) pipe.DuctWidthFeetSet(set->UniqueWidths.front().Width, kSolverCopy);
            } else {
                pipe.RectWidthOptimized = true;
                addVariable(e, p, pipe.DuctWidthFeet(kSolverCopy), first.Width, last.Width);
                pipe.DesignVariableNum = static_cast<int16_t>(e.NumDesignVariables);
                e.NumDiscreteDesignVariables = static_cast<int16_t>(e.NumDiscreteDesignVariables + discrete);
            }
            if (set->UniqueHeights.size() < 2) {
                if (!set->UniqueHeights.empty()) pipe.DuctHeightFeetSet(set->UniqueHeights.front().Height, kSolverCopy);
            } else {
                pipe.RectHeightOptimized = true;
                addVariable(e, static_cast<int16_t>(-p), pipe.DuctHeightFeet(kSolverCopy), first.Height, last.Height);
                pipe.DesignVariableNum2 = static_cast<int16_t>(e.NumDesignVariables);
                e.NumDiscreteDesignVariables = static_cast<int16_t>(e.NumDiscreteDesignVariables + discrete);
            }
        } else {
            addVariable(e, p, pipe.IDFeet(kSolverCopy), first.InnerDiameter, last.InnerDiameter);
            pipe.DesignVariableNum = static_cast<int16_t>(e.NumDesignVariables);
            e.NumDiscreteDesignVariables = static_cast<int16_t>(e.NumDiscreteDesignVariables + discrete);
        }
    }
}

void ApplyDesignVariables(const SOLVMOD::NetworkRun& run) {
    const Model model = ModelOf(run.net);
    PipeListModuleState& pipes = model.PipeList();
    OptimizerEngineState& e = Engine();
    if (OptimizationState().GoalSeekRunMode) {
        ApplyGoalSeekVariables(run);
        return;
    }
    if (e.NumDesignVariables == 0) return;
    for (int32_t i = 1; i <= e.NumDesignVariables; ++i) {
        const int16_t entry = e.DesignVariablePipe[static_cast<size_t>(i)];
        const auto p = static_cast<size_t>(std::abs(entry));
        if (p < 1 || p >= pipes.Pipes.size()) continue;
        CPipe& pipe = pipes.Pipes[p];
        const double value = e.DesignVariableValue[static_cast<size_t>(i)];
        if (pipe.Geometry() == kRectangularDuctGeometry) {
            if (entry < 0) pipe.DuctHeightFeetSet(value, kSolverCopy);
            else pipe.DuctWidthFeetSet(value, kSolverCopy);
        } else {
            pipe.IDFeetSet(value, kSolverCopy);
        }
    }
    for (size_t p = 1; p < e.PipeLinkBasis.size() && p < pipes.Pipes.size(); ++p) {
        const int16_t basis = e.PipeLinkBasis[p];
        if (basis < 1 || static_cast<size_t>(basis) >= pipes.Pipes.size()) continue;
        const CPipe& from = pipes.Pipes[static_cast<size_t>(basis)];
        CPipe& pipe = pipes.Pipes[p];
        if (pipe.Geometry() == kRectangularDuctGeometry) {
            pipe.DuctWidthFeetSet(from.DuctWidthFeet(kSolverCopy), kSolverCopy);
            pipe.DuctHeightFeetSet(from.DuctHeightFeet(kSolverCopy), kSolverCopy);
        } else {
            pipe.IDFeetSet(from.IDFeet(kSolverCopy), kSolverCopy);
        }
    }
}

bool AreSizesDiscrete(const Model& model, int16_t n) {
    const OptimizerEngineState& e = Engine();
    const int16_t method = RunRecord(model).Method;
    if (e.ContinuousObjective == 0.0 && (method < 4 || (method >= 6 && method <= 9))) return false;
    if (method >= 5 && method <= 9) return true;
    const int32_t first = n > 0 ? n : 1, last = n > 0 ? n : e.NumDesignVariables;
    for (int32_t i = first; i <= last && i <= e.NumDesignVariables; ++i) {
        const std::vector<float> listed = listedValues(model, i);
        if (listed.empty()) continue;
        const auto value = static_cast<float>(e.DesignVariableValue[static_cast<size_t>(i)]);
        if (std::none_of(listed.begin(), listed.end(), [value](float s) { return nearListed(value, s); })) return false;
    }
    return true;
}

DiscreteClass ClassifyDiscreteValue(const Model& model, int32_t i, double value) {
    DiscreteClass result;
    const auto v = static_cast<float>(value);
    for (float s : listedValues(model, i)) {
        if (nearListed(v, s)) {
            result.onList = true;
            break;
        }
        if (s < v) result.nextBelow = s;
        if (s > v && result.nextAbove < 0.0) result.nextAbove = s;
    }
    return result;
}

void LimitDesignVariableChange(const Model& model, const std::vector<double>& before) {
    OptimizerEngineState& e = Engine();
    const float up = e.MaxSizeIncreaseFraction, down = e.MaxSizeDecreaseFraction;
    for (int32_t i = 1; i <= e.NumDesignVariables && static_cast<size_t>(i) < before.size(); ++i) {
        double& x = e.DesignVariableValue[static_cast<size_t>(i)];
        const double o = before[static_cast<size_t>(i)];
        if (x == o) continue;
        const auto change = static_cast<float>(o != 0.0 ? std::fabs(x - o) / o : std::fabs(x - o));
        const bool rising = x > o;
        const float limit = rising ? up : down;
        if (!(limit > 0.0f) || !(change > limit)) continue;
        const DiscreteClass newClass = ClassifyDiscreteValue(model, i, x), oldClass = ClassifyDiscreteValue(model, i, o);
        if (newClass.onList && oldClass.onList) continue;
        if (newClass.onList) {
            // Only the new value is listed: the next listed size beyond the old value.
            const double next = rising ? oldClass.nextAbove : oldClass.nextBelow;
            if (next > 0.0) x = next;
            continue;
        }
        x = rising ? o * (1.0 + static_cast<double>(up)) : o * (1.0 - static_cast<double>(down));
    }
}

}  // namespace Optimization
