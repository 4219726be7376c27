// Design variables of an optimization run: the optimized pipes' diameters and duct sides, handed to the run as the
// sections it solves each trial with, and their relation to the listed sizes of their range sets.
#include "design/optimizer/OptimizerEngine.h"

#include "design/optimizer/OptimizerEngineSettings.h"
#include "files/SettingsRecords.h"
#include "design/optimizer/OptimizerGoalSeek.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "design/optimizer/OptimizationState.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Optimization {

namespace {

// Indexes from the lookup start at 1 and the vector at 0. The result points into that vector, so
// it must not be kept while range sets are added.
const PipeSizeRangeSet* rangeSetOf(const Model& model, const CPipe& pipe) {
    const int16_t index = FindPipeSizeRangeIndex(model, pipe.PipeSizeRangeName);
    if (index < 1 || index > NumPipeSizeRanges(model)) return nullptr;
    return &OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(index - 1)];
}

// The four lists run in parallel behind a placeholder at 0, so after the increment the count is
// also the new variable's index. All of them must grow together.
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
    // A negative entry stands for a duct's height and a positive one for its width or a pipe's
    // diameter; the pipe index is the absolute value.
    const int16_t p = static_cast<int16_t>(std::abs(entry));
    if (p < 1 || p > model.PipeList().NumPipes) return {};
    const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
    const PipeSizeRangeSet* set = rangeSetOf(model, pipe);
    if (set == nullptr || set->IsContinuous == 1) return {};
    std::vector<float> values;
    if (pipe.Geometry() == kRectangularDuctGeometry) {
        for (const auto& s : entry > 0 ? set->UniqueWidths : set->UniqueHeights) values.push_back(entry > 0 ? s.Width : s.Height);
    } else {
        for (const auto& s : set->Sizes) values.push_back(s.InnerDiameter);
    }
    return values;
}

// A relative window of 0.01 percent absorbs float rounding: a listed 0.5 accepts about 0.49995 to
// 0.50005.
bool nearListed(float value, float listed) { return value >= 0.9999f * listed && value <= 1.0001f * listed; }

}  // namespace

// Rebuilds the engine's variable lists from the model. It must run before CollectConstraints,
// which looks at the variable count, and before ApplyDesignVariables, which follows the entries,
// link bases and fixed sides recorded here.
void CollectDesignVariables(const Model& model) {
    OptimizerEngineState& e = Engine();
    PipeListModuleState& pipes = model.PipeList();
    e.FixedDuctSides.clear();
    e.PipeLinkBasis.assign(static_cast<size_t>(std::max<int16_t>(pipes.NumPipes, 0)) + 1, 0);
    e.NumDesignVariables = 0;
    e.NumDiscreteDesignVariables = 0;
    e.DesignVariablePipe.assign(1, 0);
    e.DesignVariableValue.assign(1, 0.0);
    e.DesignVariableLowerBound.assign(1, 0.0);
    e.DesignVariableUpperBound.assign(1, 0.0);

    std::vector<int16_t> order(static_cast<size_t>(std::max<int16_t>(pipes.NumPipes, 0)));
    std::iota(order.begin(), order.end(), int16_t{1});
    // Variables are numbered by pipe number, not by position in the list; pipes with equal numbers
    // keep their list order.
    std::stable_sort(order.begin(), order.end(), [&pipes](int16_t a, int16_t b) {
        return pipes.Pipes[static_cast<size_t>(a)].Number() < pipes.Pipes[static_cast<size_t>(b)].Number();
    });
    for (int16_t p : order) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        if (!pipe.IsPipeDiscreteOrDependent()) continue;
        pipe.DesignVariableNum = 0;
        // A linked pipe gets no variable. Only the index of the pipe it follows is noted, and
        // ApplyDesignVariables copies the size from there.
        if (pipe.LinkData > 0) {
            e.PipeLinkBasis[static_cast<size_t>(p)] = pipe.GetUltimateLinkPipeIndex(pipes, true);
            continue;
        }
        e.PipeLinkBasis[static_cast<size_t>(p)] = 0;
        const PipeSizeRangeSet* set = rangeSetOf(model, pipe);
        if (set == nullptr || set->Sizes.empty()) continue;  // refused by the pre-run checks
        // The first and last entries become the bounds, so the sizes must be listed from small to
        // large.
        const PipeSizeRangeEntry& first = set->Sizes.front();
        const PipeSizeRangeEntry& last = set->Sizes.back();
        const int16_t discrete = set->IsContinuous != 1 ? 1 : 0;
        // The starting values: the pipe's own section, with a side its set lists once fixed at that size.
        PipeSection start = pipe.OwnSection();
        if (pipe.Geometry() == kRectangularDuctGeometry) {
            pipe.RectWidthOptimized = false;
            pipe.RectHeightOptimized = false;
            pipe.DesignVariableNum2 = 0;
            // Fewer than two widths leave nothing to choose: a single one is fixed for the whole
            // run, and none leaves the pipe's own width.
            if (set->UniqueWidths.size() < 2) {
                if (!set->UniqueWidths.empty()) {
                    const PipeTrialSize fixed{.WidthFeet = set->UniqueWidths.front().Width};
                    e.FixedDuctSides.emplace_back(p, fixed);
                    // The height variable below takes its starting value from this section, so the
                    // fixed width has to be in it already.
                    start = pipe.ResizedSection(start, fixed);
                }
            } else {
                pipe.RectWidthOptimized = true;
                addVariable(e, p, start.WidthFeet, first.Width, last.Width);
                pipe.DesignVariableNum = static_cast<int16_t>(e.NumDesignVariables);
                // Counted per side, so a duct with both sides free and a discrete set adds two.
                e.NumDiscreteDesignVariables = static_cast<int16_t>(e.NumDiscreteDesignVariables + discrete);
            }
            if (set->UniqueHeights.size() < 2) {
                if (!set->UniqueHeights.empty()) {
                    const PipeTrialSize fixed{.HeightFeet = set->UniqueHeights.front().Height};
                    e.FixedDuctSides.emplace_back(p, fixed);
                    start = pipe.ResizedSection(start, fixed);
                }
            } else {
                pipe.RectHeightOptimized = true;
                // The minus sign marks the height: for pipe 7 the width is stored as 7 and the
                // height as -7.
                addVariable(e, static_cast<int16_t>(-p), start.HeightFeet, first.Height, last.Height);
                pipe.DesignVariableNum2 = static_cast<int16_t>(e.NumDesignVariables);
                e.NumDiscreteDesignVariables = static_cast<int16_t>(e.NumDiscreteDesignVariables + discrete);
            }
        } else {
            addVariable(e, p, start.IDFeet, first.InnerDiameter, last.InnerDiameter);
            pipe.DesignVariableNum = static_cast<int16_t>(e.NumDesignVariables);
            e.NumDiscreteDesignVariables = static_cast<int16_t>(e.NumDiscreteDesignVariables + discrete);
        }
    }
}

// Each entry resizes the section as it stands, so a duct with both sides fixed is handled by two
// entries in turn. Pipes without a section in this run are passed over.
void ApplyFixedDuctSides(const Model& model, const SOLVMOD::FlowRun& run) {
    const PipeListModuleState& pipes = model.PipeList();
    std::vector<PipeSection>& sections = run.flow.Sections;
    for (const auto& [p, size] : Engine().FixedDuctSides) {
        const auto at = static_cast<size_t>(p);
        if (at >= sections.size() || at >= pipes.Pipes.size()) continue;
        sections[at] = pipes.Pipes[at].ResizedSection(sections[at], size);
    }
}

// Writes the current variable values into the run's sections and leaves the pipes themselves
// unchanged. Fixed sides go first, then variables, then linked pipes, because each step builds on
// the sections the one before it wrote.
void ApplyDesignVariables(const SOLVMOD::NetworkRun& run) {
    const Model model = ModelOf(run.net);
    const PipeListModuleState& pipes = model.PipeList();
    OptimizerEngineState& e = Engine();
    if (OptimizationState().GoalSeekRunMode) {
        ApplyGoalSeekVariables(run);
        return;
    }
    // Without variables the sections stay untouched, fixed duct sides included.
    if (e.NumDesignVariables == 0) return;
    // The design goes into the run's sections in the order the pipes would take it: each size from the section the
    // last trial left, the linked pipes after the variables.
    std::vector<PipeSection>& sections = run.flow.Sections;
    // One bound for both lists, since each index below is used in sections and in pipes.
    const size_t count = std::min(sections.size(), pipes.Pipes.size());
    ApplyFixedDuctSides(model, run);
    for (int32_t i = 1; i <= e.NumDesignVariables; ++i) {
        const int16_t entry = e.DesignVariablePipe[static_cast<size_t>(i)];
        const auto p = static_cast<size_t>(std::abs(entry));
        if (p < 1 || p >= count) continue;
        const CPipe& pipe = pipes.Pipes[p];
        const double value = e.DesignVariableValue[static_cast<size_t>(i)];
        PipeTrialSize size;
        if (pipe.Geometry() != kRectangularDuctGeometry) size.IDFeet = value;
        else if (entry < 0) size.HeightFeet = value;
        else size.WidthFeet = value;
        // A duct with both sides free comes by twice, and the second time starts from the section
        // the first one left.
        sections[p] = pipe.ResizedSection(sections[p], size);
    }
    // Has to follow the loop above, or linked pipes would copy the previous trial's size. A basis
    // of 0 marks a pipe that isn't linked.
    for (size_t p = 1; p < e.PipeLinkBasis.size() && p < count; ++p) {
        const int16_t basis = e.PipeLinkBasis[p];
        if (basis < 1 || static_cast<size_t>(basis) >= count) continue;
        const PipeSection& from = sections[static_cast<size_t>(basis)];
        const CPipe& pipe = pipes.Pipes[p];
        if (pipe.Geometry() == kRectangularDuctGeometry) {
            sections[p] = pipe.ResizedSection(sections[p], {.WidthFeet = from.WidthFeet});
            sections[p] = pipe.ResizedSection(sections[p], {.HeightFeet = from.HeightFeet});
        } else {
            sections[p] = pipe.ResizedSection(sections[p], {.IDFeet = from.IDFeet});
        }
    }
}

// Tells whether the design uses listed sizes only; n above 0 asks about that one variable,
// otherwise all are tested.
bool AreSizesDiscrete(const Model& model, int16_t n) {
    const OptimizerEngineState& e = Engine();
    const int16_t method = RunRecord(model).Method;
    // As long as ContinuousObjective is zero, methods below 4 and methods 6 to 9 count as
    // continuous, whatever the values are.
    if (e.ContinuousObjective == 0.0 && (method < 4 || (method >= 6 && method <= 9))) return false;
    // From here on the genetic methods count as discrete without a look at the values.
    if (method >= 5 && method <= 9) return true;
    const int32_t first = n > 0 ? n : 1, last = n > 0 ? n : e.NumDesignVariables;
    for (int32_t i = first; i <= last && i <= e.NumDesignVariables; ++i) {
        const std::vector<float> listed = listedValues(model, i);
        // A variable with a continuous set has no list to miss, so it doesn't count against the
        // design.
        if (listed.empty()) continue;
        const auto value = static_cast<float>(e.DesignVariableValue[static_cast<size_t>(i)]);
        if (std::none_of(listed.begin(), listed.end(), [value](float s) { return nearListed(value, s); })) return false;
    }
    return true;
}

// Relies on an ascending list. For 0.8 in 0.5, 0.75, 1.0 the last smaller size gives nextBelow
// 0.75 and the first larger gives nextAbove 1.0. A match ends the search, leaving nextAbove unset.
DiscreteClass ClassifyDiscreteValue(const Model& model, int32_t i, double value) {
    DiscreteClass result;
    const auto v = static_cast<float>(value);
    for (float s : listedValues(model, i)) {
        if (nearListed(v, s)) {
            result.onList = true;
            break;
        }
        if (s < v) result.nextBelow = s;
        // A negative nextAbove means none found yet; the test keeps later, larger sizes from
        // replacing the nearest one.
        if (s > v && result.nextAbove < 0.0) result.nextAbove = s;
    }
    return result;
}

// Holds each variable's step from its value in before, which is numbered from 1 like the
// variables, to the allowed fraction. Values on listed sizes are treated apart, so that the cap
// doesn't push a discrete design off its list.
void LimitDesignVariableChange(const Model& model, const std::vector<double>& before) {
    OptimizerEngineState& e = Engine();
    const float up = e.MaxSizeIncreaseFraction, down = e.MaxSizeDecreaseFraction;
    for (int32_t i = 1; i <= e.NumDesignVariables && static_cast<size_t>(i) < before.size(); ++i) {
        double& x = e.DesignVariableValue[static_cast<size_t>(i)];
        const double o = before[static_cast<size_t>(i)];
        if (x == o) continue;
        // Measured relative to the old value, so 0.5 to 0.8 is a change of 0.6; an old value of 0
        // would divide by zero and uses the plain difference.
        const auto change = static_cast<float>(o != 0.0 ? std::fabs(x - o) / o : std::fabs(x - o));
        const bool rising = x > o;
        const float limit = rising ? up : down;
        // A limit of 0 or less means no cap in that direction. The negated comparisons also skip a
        // NaN.
        if (!(limit > 0.0f) || !(change > limit)) continue;
        const DiscreteClass newClass = ClassifyDiscreteValue(model, i, x), oldClass = ClassifyDiscreteValue(model, i, o);
        // A move from one listed size to another stands, however large it is.
        if (newClass.onList && oldClass.onList) continue;
        if (newClass.onList) {
            // Only the new value is listed: the next listed size beyond the old value.
            const double next = rising ? oldClass.nextAbove : oldClass.nextBelow;
            // With sizes 0.5, 0.75 and 1.0, a jump from 0.6 to 1.0 that exceeds the cap is cut to
            // 0.75. If no positive size is found, the new value stays.
            if (next > 0.0) x = next;
            continue;
        }
        // The new value is off the list, so it is cut to the cap exactly: from 0.5 with an
        // increase fraction of 0.1 it becomes 0.55.
        x = rising ? o * (1.0 + static_cast<double>(up)) : o * (1.0 - static_cast<double>(down));
    }
}

}  // namespace Optimization
