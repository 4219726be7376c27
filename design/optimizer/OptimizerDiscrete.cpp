// The discrete and genetic phases of a discrete optimization and the final design records.
#include "design/optimizer/OptimizerDiscrete.h"

#include "design/optimizer/OneBasedSpan.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizationTables.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "files/SettingsRecords.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumericUtilities.h"
#include "model/pipes/CPipe.h"
#include "solver/run/IterationWindow.h"
#include "design/optimizer/OptimizationState.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Optimization {

namespace {

enum class SizeKind { Round, Width, Height };

// Both pointers refer into the model's own vectors, so a result is good only until the pipe list
// or the range sets change. A null pipe means that the variable maps to no pipe, a null set that
// the pipe's range was not found; values is empty in both cases.
struct VariableSizes {
    CPipe* pipe = nullptr;
    SizeKind kind = SizeKind::Round;
    const PipeSizeRangeSet* set = nullptr;
    std::vector<double> values;  // the set's listed values of this kind, in list order
};

// Design variable i's pipe, its kind and its set's listed values of that kind (whether or not the set is
// continuous).
VariableSizes sizesOf(const Model& model, int32_t i) {
    // The fields are filled in order and each failed lookup returns what is known so far, so
    // callers test pipe, set or values according to what they need.
    VariableSizes v;
    const OptimizerEngineState& e = Engine();
    if (i < 1 || i > e.NumDesignVariables || static_cast<size_t>(i) >= e.DesignVariablePipe.size()) return v;
    const int16_t entry = e.DesignVariablePipe[static_cast<size_t>(i)];
    const auto p = static_cast<size_t>(std::abs(entry));
    if (p < 1 || p >= model.PipeList().Pipes.size()) return v;
    v.pipe = &model.PipeList().Pipes[p];
    const bool duct = v.pipe->Geometry() == kRectangularDuctGeometry;
    // The sign of the mapping entry tells a duct's two variables apart: for pipe 7, entry 7 is the
    // width and -7 the height. For other geometries the sign has no effect.
    v.kind = !duct ? SizeKind::Round : entry > 0 ? SizeKind::Width : SizeKind::Height;
    const int16_t index = FindPipeSizeRangeIndex(model, v.pipe->PipeSizeRangeName);
    if (index < 1 || index > NumPipeSizeRanges(model)) return v;
    v.set = &OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(index - 1)];
    switch (v.kind) {
        case SizeKind::Round:
            for (const auto& s : v.set->Sizes) v.values.push_back(s.InnerDiameter);
            break;
        case SizeKind::Width:
            for (const auto& s : v.set->UniqueWidths) v.values.push_back(s.Width);
            break;
        case SizeKind::Height:
            for (const auto& s : v.set->UniqueHeights) v.values.push_back(s.Height);
            break;
    }
    return v;
}

bool discreteRun(const Model& model) { return Engine().NumDiscreteDesignVariables > 0 && RunRecord(model).Level == 5; }

void copyContinuousDesign() {
    const OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    d.ContinuousDesignVariableValue = e.DesignVariableValue;
    d.ContinuousDesignVariableValue.resize(static_cast<size_t>(e.NumDesignVariables) + 1, 0.0);
}

// Separate from the design copy because the penalty method saves its design at the switch and its
// results one step later. Index 1 exists even with no constraints.
void copyContinuousResults() {
    const OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    d.ContinuousConstraintValue = e.ConstraintValue;
    d.ContinuousConstraintValue.resize(static_cast<size_t>(std::max(1, e.NumConstraints)) + 1, 0.0);
}

void keepContinuousOptimum() {
    Engine().ContinuousObjective = Engine().Objective;
    copyContinuousDesign();
    copyContinuousResults();
}

double geneticValue(const Model& model, int16_t k) {
    const auto& list = RunRecord(model).GeneticInfo;
    if (k < 1 || static_cast<size_t>(k) >= list.size()) return 0.0;
    return list[static_cast<size_t>(k)].Value;
}

int32_t rounded(double value) { return static_cast<int32_t>(CommonNumbers::RoundToLong(value, true)); }

// Read back from IPRM[1] at each call, so it is meaningful only after SetupGeneticSearch has
// filled that slot.
int32_t populationSize() { return std::max(Engine().IPRM[1], 0); }

}  // namespace

DiscretePhaseState& DiscretePhase() {
    static DiscretePhaseState state;
    return state;
}

void ClearDiscreteArrays() { DiscretePhase() = DiscretePhaseState{}; }

// IDISCR has two halves: element i is the position in DISCRT of variable i's first value, element
// i + n that of its last. With three values for variable 1 and two for variable 2, IDISCR[1..4]
// becomes 1, 4, 3, 5. A variable on a continuous set, or without values, keeps 0 in both halves.
void BuildDiscreteValueLists(const Model& model) {
    const OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    const auto n = static_cast<size_t>(std::max(e.NumDesignVariables, 0));
    d.IDISCR.assign(2 * n + 1, 0);
    d.DISCRT.assign(1, 0.0);
    int32_t t = 0;
    for (size_t i = 1; i <= n; ++i) {
        const VariableSizes v = sizesOf(model, static_cast<int32_t>(i));
        if (v.set == nullptr || v.set->IsContinuous != 0 || v.values.empty()) continue;
        d.IDISCR[i] = t + 1;
        d.DISCRT.insert(d.DISCRT.end(), v.values.begin(), v.values.end());
        t += static_cast<int32_t>(v.values.size());
        d.IDISCR[i + n] = t;
    }
}

// Has to run while the engine still holds the evaluated continuous optimum, because the objective,
// design and constraints are copied from there. The library's saved state is reset too, so that no
// earlier search is continued.
void SaveContinuousOptimum(const Model& model) {
    OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    if (e.NumDiscreteDesignVariables == 0) {
        // No listed values: none of an earlier run may reach the library.
        d.IDISCR.assign(1, 0);
        d.DISCRT.assign(1, 0.0);
        return;
    }
    keepContinuousOptimum();
    const auto n = static_cast<size_t>(e.NumDesignVariables);
    d.XBND.assign(static_cast<size_t>(d.XBNDSize) + 1, 0.0);
    d.NRXBND = e.NumDesignVariables + 1;
    d.NCXBND = static_cast<int32_t>(std::lround(static_cast<double>(d.XBNDSize) / d.NRXBND));
    d.BX.assign(n + 1, 0.0);
    d.IBX.assign(n + 1, 0);
    d.BXL.assign(n + 1, 0.0);
    d.BXU.assign(n + 1, 0.0);
    d.XBST.assign(n + 1, 0.0);
    BuildDiscreteValueLists(model);
    d.Doc = platform::optim::DiscreteState{};
    d.Doc.IFIL = 6;
    d.Doc.IPRDOC = -1;
    d.ContinuousResultsPending = false;
    e.GeneticSolveFailed = false;
    e.PhaseIPRM = e.IPRM;
    e.PhaseRPRM = e.RPRM;
}

// Each call advances the library by one step, and the caller evaluates the design left in the
// engine before calling again. IGOTO and GradientMode carry the position between calls. Methods 1
// to 3 go through DOC; the others go through ALLDOTC, with DOT003 taking over while gradients are
// formed.
int16_t StepDiscreteOptimizer(const Model& model, int32_t& IGOTO, bool& GradientMode) {
    OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    const int16_t method = RunRecord(model).Method;
    // The penalty method has no continuous phase of its own in a discrete optimization: without listed sizes it
    // still runs here, as a continuous search, rather than leaving the starting design as the optimum.
    const bool penaltyAlone = method == 4 && RunRecord(model).Level == 5 && e.NumDesignVariables > 0;
    if (!discreteRun(model) && !penaltyAlone) {
        IGOTO = 0;
        return 0;
    }
    // The penalty method's continuous optimum, handed back at the switch, has been evaluated since.
    if (d.ContinuousResultsPending) {
        d.ContinuousResultsPending = false;
        e.ContinuousObjective = e.Objective;
        copyContinuousResults();
    }
    const bool limited = e.MaxSizeIncreaseFraction > 0.0f || e.MaxSizeDecreaseFraction > 0.0f;
    // The library changes the design in place through the span x, so the earlier values have to be
    // copied first for LimitDesignVariableChange to compare with.
    const std::vector<double> before = limited ? e.DesignVariableValue : std::vector<double>{};
    const auto n = static_cast<size_t>(e.NumDesignVariables);
    const auto m = static_cast<size_t>(e.NumConstraints);
    auto x = fromOne(e.DesignVariableValue, n);
    auto lower = fromOne(e.DesignVariableLowerBound, n);
    auto upper = fromOne(e.DesignVariableUpperBound, n);
    auto g = fromOne(e.ConstraintValue, m);
    auto idiscr = fromOne(d.IDISCR, 2 * n);
    auto discrt = fromOne(d.DISCRT, d.DISCRT.size() - 1);
    if (method < 4) {
        // Cleared before each call because the status below is read from this slot: a code left
        // from an earlier step would otherwise be reported again.
        e.IPRM[18] = 0;
        e.Library.DOC(IGOTO, e.IPRINT, x, fromOne(d.ContinuousDesignVariableValue, n), lower, upper,
                      e.NumDesignVariables, e.NumConstraints, e.ContinuousObjective, fromOne(d.ContinuousConstraintValue, m),
                      idiscr, discrt, fromOne(d.XBND, static_cast<size_t>(d.XBNDSize)), d.NRXBND, d.NCXBND,
                      fromOne(d.XBST, n), g, fromOne(e.RPRM), fromOne(e.IPRM), e.Objective, e.LibraryMethod, d.Doc);
    } else {
        // DOT003 is started with 0 and continued with 1, and hands back 0 when the gradient is
        // complete. The initial 1 suits a step that arrives here already in gradient mode.
        int32_t flag = 1;
        if (!GradientMode) {
            e.Library.ALLDOTC(IGOTO, e.LibraryMethod, e.IPRINT, e.NumDesignVariables, e.NumConstraints, x, lower, upper,
                              e.Objective, e.MinMax, g, fromOne(e.RPRM), fromOne(e.IPRM),
                              fromOne(e.WK, static_cast<size_t>(e.NRWK)), e.NRWK,
                              fromOne(e.IWK, static_cast<size_t>(e.NRIWK)), e.NRIWK, discrt, idiscr);
            if (IGOTO == 2) {
                // The constraint values are saved before the gradient's trial designs overwrite
                // them, since they are its base. GradientMode is tested again below, so DOT003
                // runs in this same step.
                GradientMode = true;
                flag = 0;
                e.GradientBaseConstraints = e.ConstraintValue;
            }
            // PenaltyDiscretePhase makes this a one-time event. The design must be copied now,
            // before later steps move it; the objective saved here is taken again, with the
            // constraints, once that design has been evaluated.
            if (e.PenaltyDiscretePhase == 0 && e.IPRM[17] > 0) {
                // The library has left its continuous part and hands back its continuous optimum.
                e.PenaltyDiscretePhase = 1;
                e.ContinuousObjective = e.Objective;
                copyContinuousDesign();
                d.ContinuousResultsPending = true;
            }
        }
        if (GradientMode) {
            auto wk = fromOne(e.WK, static_cast<size_t>(e.NRWK));
            e.Library.DOT003(flag, e.Objective, e.NumDesignVariables, x, lower, upper, e.IPRM[20],
                             fromOne(e.IWK, static_cast<size_t>(e.NRIWK)), g, fromOne(e.GradientBaseConstraints, m),
                             e.RPRM[9], e.RPRM[10], wk.subspan(0, n), wk.subspan(n), e.GradientState, fromOne(e.IPRM),
                             fromOne(e.RPRM));
            if (flag == 0) GradientMode = false;
        }
    }
    IterationBookkeeping();
    int16_t status = 0;
    // Library codes 1 to 4 become run statuses -201 to -204, so code 3 gives -203. Other values
    // leave the status at 0.
    if (e.IPRM[18] >= 1 && e.IPRM[18] <= 4) status = static_cast<int16_t>(-200 - e.IPRM[18]);
    // Once the penalty method has switched to listed values the limit is dropped, in the switching
    // step itself too: shortening a move could leave a size that is not on the list.
    if (e.PenaltyDiscretePhase == 0 && limited) LimitDesignVariableChange(model, before);
    return status;
}

// Narrows the candidates to sizes near the continuous optimum, read from DesignVariableValue, so
// it must run before a population member is loaded there. CandidateCounts comes in holding the
// wished count and goes out holding the final one; the window's start is kept on the pipe as a
// 0-based offset.
void SetGeneticSizeWindow(const Model& model, int16_t pipeIndex) {
    if (pipeIndex == 0 || static_cast<size_t>(std::abs(pipeIndex)) >= model.PipeList().Pipes.size()) return;
    CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(std::abs(pipeIndex))];
    const int32_t i = pipeIndex < 0 ? pipe.DesignVariableNum2 : pipe.DesignVariableNum;
    OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    if (i < 1 || i > e.NumDesignVariables) return;
    const VariableSizes v = sizesOf(model, i);
    const auto n = static_cast<int32_t>(v.values.size());
    if (n == 0) return;
    const auto optimum = static_cast<float>(e.DesignVariableValue[static_cast<size_t>(i)]);
    int32_t c = d.CandidateCounts[static_cast<size_t>(i)];
    bool listed = false;
    int32_t f = n;
    for (int32_t k = 1; k <= n; ++k) {
        const double value = v.values[static_cast<size_t>(k - 1)];
        if (CommonNumbers::IsWithinRatio(value, optimum, 0.99999)) listed = true;
        // f becomes the first listed size at or above the optimum; the small factor lets a size
        // equal to the optimum count despite rounding. If no size qualifies, f stays at the last
        // one.
        if (static_cast<float>(value * 1.000001) > optimum) {
            f = k;
            break;
        }
    }
    // Puts c / 2 sizes below f. With twelve sizes, c = 6 and f = 7 the start is 4 and positions 4
    // to 9 are searched. If the optimum is itself listed, c grows by one after this, giving 4 to
    // 10: three sizes on either side of it.
    int32_t h = f - c / 2;
    if (listed) ++c;
    if (c < n) {
        const int32_t l = f - 1;
        // l sizes lie below f. Too close to the start, the window takes all of them and
        // SizesAroundContinuous more: f = 3 and a setting of 3 give positions 1 to 5.
        if (c / 2 >= l) {
            c = l + d.SizesAroundContinuous;
            h = 1;
        } else if (f + c / 2 > n) {
            // Too close to the end, it takes every size from f up and SizesAroundContinuous below:
            // twelve sizes, f = 11 and a setting of 3 give c = 5 and positions 8 to 12.
            c = d.SizesAroundContinuous + n - l;
            h = n - c + 1;
        }
    } else {
        h = 1;
    }
    // Never a window past either end of the list.
    c = std::clamp(c, 1, n);
    h = std::clamp(h, 1, n - c + 1);
    d.CandidateCounts[static_cast<size_t>(i)] = c;
    if (pipeIndex < 0) pipe.RangeSetOffsetGA2 = static_cast<int16_t>(h - 1);
    else pipe.RangeSetOffsetGA = static_cast<int16_t>(h - 1);
}

void SetupGeneticSearch(const Model& model) {
    OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    const int16_t method = RunRecord(model).Method;
    if (method >= 6 && method <= 9) keepContinuousOptimum();
    // Both arrays may still hold the preceding phase's settings; a slot without a GeneticInfo
    // entry must read 0, not an old value.
    e.IPRM.fill(0);
    e.RPRM.fill(0.0);
    const auto& list = RunRecord(model).GeneticInfo;
    for (size_t k = 1; k < list.size(); ++k) {
        const OptimizerParameter& entry = list[k];
        if (entry.Number < 1 || entry.Number > 20) continue;
        if (entry.ValueKind == 0) e.IPRM[static_cast<size_t>(entry.Number)] = rounded(entry.Value);
        if (entry.ValueKind == 1) e.RPRM[static_cast<size_t>(entry.Number)] = entry.Value;
    }
    // With a limit of unimproved generations the search stops by that limit, counted from its first generation,
    // so a search that never finds a feasible listed design still ends.
    if (geneticValue(model, 5) > 0.0) {
        d.UnimprovedGenerationLimit = rounded(geneticValue(model, 5));
        e.IPRM[2] = 100000;
    } else {
        d.UnimprovedGenerationLimit = e.IPRM[2];
    }
    d.SizesAroundContinuous = rounded(geneticValue(model, 6));
    // -1 marks a search that has not started; StepGeneticOptimizer turns it into 0 on its first
    // call and counts on from there.
    d.UnimprovedGenerations = -1;

    const auto n = static_cast<size_t>(std::max(e.NumDesignVariables, 0));
    d.CandidateCounts.assign(n + 1, 0);
    int32_t total = 0;
    for (size_t i = 1; i <= n; ++i) {
        const VariableSizes v = sizesOf(model, static_cast<int32_t>(i));
        const auto length = static_cast<int32_t>(v.values.size());
        if (method == 5) {
            d.CandidateCounts[i] = length;
        } else {
            // A setting of 2 asks for 4 sizes, two on either side, cut to the list's length.
            // SetGeneticSizeWindow then settles the count, so the total below must be added up
            // after it.
            int32_t c = std::min(length, 2 * d.SizesAroundContinuous);
            if (c == 0) c = 2;
            d.CandidateCounts[i] = c;
            if (v.pipe != nullptr) {
                const auto p = static_cast<int16_t>(std::abs(e.DesignVariablePipe[i]));
                SetGeneticSizeWindow(model, v.kind == SizeKind::Height ? static_cast<int16_t>(-p) : p);
            }
        }
        total += d.CandidateCounts[i];
    }
    e.GeneticSolveFailed = false;
    // A positive multiplier wins over an initial size: 20 candidates and a multiplier of 1.5 give
    // 30 members. Without one the size already in IPRM[1] stands, and if that is 0 the population
    // is twice the candidates.
    if (geneticValue(model, 1) > 0.0) e.IPRM[1] = rounded(total * geneticValue(model, 1));
    else if (e.IPRM[1] == 0) e.IPRM[1] = 2 * total;

    const auto pop = static_cast<size_t>(populationSize());
    const auto m = static_cast<size_t>(std::max(e.NumConstraints, 0));
    d.PopulationDesigns.assign(pop * n + 1, 0);
    d.PopulationObjectives.assign(pop + 1, 0.0);
    d.PopulationConstraints.assign(std::max<size_t>(1, pop * m) + 1, 0.0);
    d.MemberDesign.assign(n + 1, 0.0);
    d.BestDiscreteDesign.assign(n + 1, 0.0);
    d.HasBestDiscreteDesign = false;
    if (SOLVMOD::IterationWindow* window = Link<SOLVMOD::IterationWindow>::get()) {
        std::string label = GetOptimizationMethodName(method) + " - Population = " + std::to_string(populationSize());
        if (rounded(geneticValue(model, 5)) < 1) label += ", Generations = " + std::to_string(rounded(geneticValue(model, 3)));
        window->SetOptimizationMethodLabel(label);
    }
    e.PhaseIPRM = e.IPRM;
    e.PhaseRPRM = e.RPRM;
}

int32_t GetActualPopulationSize() { return populationSize(); }

// Turns a member's candidate numbers into sizes for the caller to evaluate. The objective and
// constraints loaded with them are the ones last stored in that slot. A variable without listed
// values keeps its present value.
void LoadPopulationMember(const Model& model, int32_t member) {
    OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    const int32_t n = e.NumDesignVariables, m = e.NumConstraints;
    if (member < 1 || member > populationSize()) return;
    const bool window = RunRecord(model).Method != 5;
    for (int32_t i = 1; i <= n; ++i) {
        const VariableSizes v = sizesOf(model, i);
        if (v.values.empty()) continue;
        // Designs are stored member after member, so with 2 variables member 3 starts at element
        // 5. The stored number counts from 0 within the window: number 1 with an offset of 2 is
        // listed position 4.
        int32_t position = d.PopulationDesigns[static_cast<size_t>((member - 1) * n + i)] + 1;
        if (window && v.pipe != nullptr) position += v.kind == SizeKind::Height ? v.pipe->RangeSetOffsetGA2 : v.pipe->RangeSetOffsetGA;
        position = std::clamp(position, 1, static_cast<int32_t>(v.values.size()));
        const double value = v.values[static_cast<size_t>(position - 1)];
        e.DesignVariableValue[static_cast<size_t>(i)] = value;
        d.MemberDesign[static_cast<size_t>(i)] = value;
    }
    for (int32_t j = 1; j <= m; ++j)
        e.ConstraintValue[static_cast<size_t>(j)] = d.PopulationConstraints[static_cast<size_t>((member - 1) * m + j)];
    e.Objective = d.PopulationObjectives[static_cast<size_t>(member)];
}

void StorePopulationMemberResults(int32_t member) {
    const OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    const int32_t m = e.NumConstraints;
    if (member < 1 || member > populationSize()) return;
    for (int32_t j = 1; j <= m; ++j)
        d.PopulationConstraints[static_cast<size_t>((member - 1) * m + j)] = e.ConstraintValue[static_cast<size_t>(j)];
    d.PopulationObjectives[static_cast<size_t>(member)] = e.Objective;
}

// MemberDesign has one element in a cleared state, so the size test turns away calls made before
// SetupGeneticSearch has sized it. Zeroing the counter gives the search its full allowance of
// unimproved generations again.
void RecordBestDiscreteDesign(const Model& model) {
    const OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    if (!IsGeneticMethod(model) || d.MemberDesign.size() < e.DesignVariableValue.size()) return;
    d.BestDiscreteDesign = e.DesignVariableValue;
    d.HasBestDiscreteDesign = true;
    d.UnimprovedGenerations = 0;
}

// Results lag by one call: each call stores the member evaluated since the last one and loads the
// next. With 3 members the counter enters as 0, 2, 3, 0, so a 0 with IGOTO above 0 means that a
// whole generation has been evaluated and its last member still has to be stored before the
// library is called.
int16_t StepGeneticOptimizer(const Model& model, int32_t& IGOTO, int32_t& memberCounter) {
    OptimizerEngineState& e = Engine();
    DiscretePhaseState& d = DiscretePhase();
    if (!discreteRun(model)) {
        IGOTO = 0;
        return 0;
    }
    const int32_t pop = populationSize();
    const auto n = static_cast<size_t>(e.NumDesignVariables), m = static_cast<size_t>(e.NumConstraints);
    if (memberCounter == 0) {
        const bool starting = IGOTO == 0;
        if (IGOTO > 0) StorePopulationMemberResults(pop);
        e.Library.vdocga(IGOTO, e.NumDesignVariables, e.NumConstraints, fromOne(e.IPRM), fromOne(e.RPRM),
                         fromOne(d.CandidateCounts, n), fromOne(d.PopulationObjectives, static_cast<size_t>(pop)),
                         fromOne(d.PopulationConstraints, static_cast<size_t>(pop) * m),
                         fromOne(d.PopulationDesigns, static_cast<size_t>(pop) * n));
        // Any non-zero code ends the phase; the clamp folds codes above 4 into -204 and negative
        // ones into -201.
        if (e.IPRM[18] != 0) {
            IGOTO = 0;
            return static_cast<int16_t>(-200 - std::clamp(e.IPRM[18], 1, 4));
        }
        memberCounter = 1;
        // The count of unimproved generations starts with the search, not with its first improvement.
        if (starting) d.UnimprovedGenerations = 0;
        else if (d.UnimprovedGenerations >= 0) ++d.UnimprovedGenerations;
        SOLVMOD::IterationWindow* window = Link<SOLVMOD::IterationWindow>::get();
        const bool accepted = window != nullptr && window->AcceptOptimumRequested();
        // Reached once per generation, so an accepted optimum still waits for the generation to
        // finish. With a limit of 10 the search ends when the count reaches 11.
        if (accepted || IGOTO == 2 || d.UnimprovedGenerations > d.UnimprovedGenerationLimit) {
            IGOTO = 0;
            LoadPopulationMember(model, 1);
            float largest = 0.0f;
            // Member 1 is the result unless it is infeasible and an improving design was recorded
            // earlier; without such a record the infeasible member stands.
            if (IsDesignInfeasible(model, largest, true) && d.HasBestDiscreteDesign) e.DesignVariableValue = d.BestDiscreteDesign;
            return 0;
        }
    }
    if (memberCounter > 0 && IGOTO > 0) {
        if (memberCounter > 1) StorePopulationMemberResults(memberCounter - 1);
        if (memberCounter <= pop) LoadPopulationMember(model, memberCounter);
        ++memberCounter;
        if (memberCounter > pop) memberCounter = 0;
    }
    return 0;
}

// Expects the final design in DesignVariableValue. The pipes' records are reset first, so that one
// no longer optimized keeps nothing from an earlier run; with no design variables they are left
// untouched.
void RecordFinalDesign(const Model& model) {
    PipeListModuleState& pipes = model.PipeList();
    const OptimizerEngineState& e = Engine();
    const DiscretePhaseState& d = DiscretePhase();
    if (e.NumDesignVariables == 0) return;
    for (size_t p = 1; p < pipes.Pipes.size() && p <= static_cast<size_t>(std::max<int16_t>(pipes.NumPipes, 0)); ++p) {
        CPipe& pipe = pipes.Pipes[p];
        pipe.ContinuousDiaFt = pipe.ContinuousWidthFt = pipe.ContinuousHeightFt = 0.0f;
        pipe.DiaNumDiscreteFromCont = pipe.WidthNumDiscreteFromCont = pipe.HeightNumDiscreteFromCont = 0;
    }
    // Method 5 searches the whole list without a continuous phase, so its records stay at zero.
    if (RunRecord(model).Method == 5) return;
    // A discrete optimization without listed sizes never set its continuous optimum aside: it is recorded as a
    // continuous one.
    const bool discrete = RunRecord(model).Level == 5 && e.NumDiscreteDesignVariables > 0 &&
                          d.ContinuousDesignVariableValue.size() > static_cast<size_t>(e.NumDesignVariables);
    for (int32_t i = 1; i <= e.NumDesignVariables; ++i) {
        const VariableSizes v = sizesOf(model, i);
        if (v.pipe == nullptr) continue;
        float& continuous = v.kind == SizeKind::Round ? v.pipe->ContinuousDiaFt
                            : v.kind == SizeKind::Width ? v.pipe->ContinuousWidthFt
                                                        : v.pipe->ContinuousHeightFt;
        int16_t& count = v.kind == SizeKind::Round ? v.pipe->DiaNumDiscreteFromCont
                         : v.kind == SizeKind::Width ? v.pipe->WidthNumDiscreteFromCont
                                                     : v.pipe->HeightNumDiscreteFromCont;
        const double finalValue = e.DesignVariableValue[static_cast<size_t>(i)];
        if (!discrete) {
            continuous = static_cast<float>(finalValue);
            continue;
        }
        const double optimum = d.ContinuousDesignVariableValue[static_cast<size_t>(i)];
        continuous = static_cast<float>(optimum);
        if (v.values.empty() || v.set->IsContinuous != 0) continue;
        bool listed = false;
        int32_t c = 0, dPos = 0;
        for (int32_t k = 1; k <= static_cast<int32_t>(v.values.size()); ++k) {
            const double value = v.values[static_cast<size_t>(k - 1)];
            if (CommonNumbers::IsWithinRatio(value, optimum, 0.99999)) listed = true;
            if (dPos == 0 && CommonNumbers::IsWithinRatio(value, finalValue, 0.99999)) dPos = k;
            if (c == 0 && value > static_cast<float>(optimum)) c = k;
            if (c != 0 && dPos != 0) break;
        }
        // The count skips zero between the two sides. For sizes 1, 2, 3, 4 and an optimum of 2.5,
        // c is 3: a final 3 gives 1, 4 gives 2, 2 gives -1 and 1 gives -2. Zero is kept for an
        // optimum that is itself listed, whatever the final size.
        if (listed) count = 0;
        else count = static_cast<int16_t>(dPos >= c ? dPos - c + 1 : dPos - c);
    }
    // A pipe with a basis pipe copies that pipe's records, so this has to follow the loop that
    // fills them.
    for (size_t p = 1; p < e.PipeLinkBasis.size() && p < pipes.Pipes.size(); ++p) {
        const int16_t basis = e.PipeLinkBasis[p];
        if (basis < 1 || static_cast<size_t>(basis) >= pipes.Pipes.size()) continue;
        const CPipe& from = pipes.Pipes[static_cast<size_t>(basis)];
        CPipe& pipe = pipes.Pipes[p];
        if (pipe.Geometry() == kRectangularDuctGeometry) {
            pipe.ContinuousWidthFt = from.ContinuousWidthFt;
            pipe.ContinuousHeightFt = from.ContinuousHeightFt;
            pipe.WidthNumDiscreteFromCont = from.WidthNumDiscreteFromCont;
            pipe.HeightNumDiscreteFromCont = from.HeightNumDiscreteFromCont;
        } else {
            pipe.ContinuousDiaFt = from.ContinuousDiaFt;
            pipe.DiaNumDiscreteFromCont = from.DiaNumDiscreteFromCont;
        }
    }
}

}  // namespace Optimization
