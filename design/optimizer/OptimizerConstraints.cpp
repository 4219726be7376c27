// Constraints of an optimization run: one record per parameter of every constraint set on a pipe or junction,
// the normalised value g of each after a solve (above 0 violated), and the feasibility of a design.
#include "design/optimizer/OptimizerEngine.h"

#include "design/cost/ModelCosts.h"
#include "design/cost/SolvedCostValues.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "files/FilesState.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/results/JunctionOptimizerValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/PipeSectionValues.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunState.h"
#include "units/UnitsConversion.h"
#include "design/optimizer/OptimizationState.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cmath>

namespace Optimization {

namespace {

// Pipe constraint codes answered by a pipe output parameter: maximum code, minimum code, output id.
struct PipeOutputRule {
    // A 0 means that side has no code: {3, 0, 14} has a maximum only. Both codes of a pair read
    // the same output and differ only in the direction ConstraintG compares.
    int16_t maximum, minimum, output;
};
// Codes 14 and 19 are absent because each needs two outputs; pipeValue handles them by themselves.
constexpr PipeOutputRule kPipeOutputs[] = {
    {3, 0, 14}, {0, 4, 15}, {5, 6, 23}, {9, 10, 4}, {15, 20, 11}, {16, 21, 8}, {17, 22, 12}, {18, 23, 9},
    {40, 41, 87}, {42, 43, 88}, {46, 47, 83}, {48, 49, 84}, {50, 51, 22}, {52, 53, 17}, {54, 58, 35}, {55, 59, 32},
    {56, 60, 36}, {57, 61, 33}, {62, 66, 42}, {63, 67, 39}, {64, 68, 43}, {65, 69, 40},
};
// These go to GetPipeSectionValues under their own code. The list carries no direction, so its
// minimum codes 2, 8, 39 and 45 are repeated in isMinimum, and a new minimum code must be entered
// in both places.
constexpr int16_t kPipeSectionCodes[] = {1, 2, 7, 8, 38, 39, 44, 45};

// Junction constraint codes answered by a junction output parameter.
constexpr PipeOutputRule kJunctionOutputs[] = {
    {101, 102, 6}, {205, 206, 6}, {308, 309, 6}, {110, 111, 5}, {224, 225, 5}, {312, 313, 5}, {210, 0, 2}, {0, 211, 1},
};
// As with the pipe section codes, the minimum codes here (104, 109, 213, 219, 223, 307) must also
// stand in isMinimum's switch.
constexpr int16_t kJunctionOptimizerCodes[] = {103, 104, 108, 109, 212, 213, 218, 219, 222, 223, 302, 306, 307};

// Gives ConstraintG its direction. A code found in neither table nor in the switch counts as a
// maximum, so a forgotten minimum code would be judged the wrong way round.
bool isMinimum(int16_t code) {
    for (const auto& r : kPipeOutputs)
        if (r.minimum == code) return true;
    for (const auto& r : kJunctionOutputs)
        if (r.minimum == code) return true;
    if (code == 14) return false;
    if (code == 19) return true;
    switch (code) {
        case 2: case 8: case 39: case 45: case 104: case 109: case 213: case 219: case 223: case 307: return true;
        default: return false;
    }
}

// The solver's getters fill a vector indexed by pipe. A vector too short to hold this pipe, or a
// code without a rule, gives the sentinel instead of a read past the end.
double pipeValue(const SOLVMOD::NetworkRun& run, int16_t code, int16_t pipe, const std::string& units) {
    std::vector<double> values;
    if (std::find(std::begin(kPipeSectionCodes), std::end(kPipeSectionCodes), code) != std::end(kPipeSectionCodes)) {
        SOLVMOD::GetPipeSectionValues(run, values, code, units, pipe);
        return values.size() > static_cast<size_t>(pipe) ? values[static_cast<size_t>(pipe)] : COMMON::GetSentinelValue(3, false);
    }
    auto output = [&](int16_t id) {
        // Codes 14 and 19 call this twice on one vector; without clearing, a second call that
        // filled nothing would return the first result again.
        values.clear();
        SOLVMOD::GetPipeOutputValues(run, nullptr, values, id, units, pipe, 0, 1, -1, 0, 0);
        return values.size() > static_cast<size_t>(pipe) ? values[static_cast<size_t>(pipe)] : COMMON::GetSentinelValue(3, false);
    };
    // The limit has to hold for both outputs, so the worse one is used: with 40 and 55, code 14
    // measures 55 and code 19 measures 40.
    if (code == 14 || code == 19) {
        const double in = output(11), out = output(12);
        return code == 14 ? std::max(in, out) : std::min(in, out);
    }
    for (const auto& r : kPipeOutputs)
        if (r.maximum == code || r.minimum == code) return output(r.output);
    return COMMON::GetSentinelValue(3, false);
}

double junctionValue(const SOLVMOD::NetworkRun& run, int16_t code, int16_t jct, const std::string& units) {
    std::vector<double> values;
    if (std::find(std::begin(kJunctionOptimizerCodes), std::end(kJunctionOptimizerCodes), code) !=
        std::end(kJunctionOptimizerCodes)) {
        // The minimum code 213 reads the quantity of its maximum partner 212; only the comparison
        // differs, through isMinimum.
        SOLVMOD::GetJunctionValuesForOptimizer(run, values, code == 213 ? int16_t{212} : code, units, jct);
        return values.size() > static_cast<size_t>(jct) ? values[static_cast<size_t>(jct)] : COMMON::GetSentinelValue(3, false);
    }
    for (const auto& r : kJunctionOutputs) {
        if (r.maximum == code || r.minimum == code) {
            SOLVMOD::GetJunctionOutputValues(run, nullptr, values, r.output, units, jct, 1, -1, 0, 0);
            return values.size() > static_cast<size_t>(jct) ? values[static_cast<size_t>(jct)] : COMMON::GetSentinelValue(3, false);
        }
    }
    return COMMON::GetSentinelValue(3, false);
}

// Appends one record per parameter of the named set; a name the manager doesn't know adds nothing.
// The set number is the position in the object's own list of names, and together with the
// parameter number it tells EvaluateConstraints where to store the status.
void addRecords(OptimizerEngineState& e, const CConstraintManager& mgr, const std::string& setName, int16_t object,
                int16_t kind, int16_t setNumber, bool closed) {
    const int16_t index = mgr.GetConstraintSetIndex(setName);
    if (index < 1) return;
    const CConstraintSet* set = mgr.ConstraintSet(index);
    if (set == nullptr) return;
    for (int16_t j = 1; j <= set->NumConstraintParams(); ++j) {
        const int16_t typePosition = set->ConstraintIndex(j);
        // A closed object keeps only the parameters its manager accepts for closed ones. Skipping
        // doesn't renumber the rest, since j is stored as the parameter number.
        if (closed && mgr.ConstraintValidClosed(typePosition) == 0) continue;
        ConstraintRecord r;
        r.ConstraintObjectIndex = object;
        r.ConstraintCode = mgr.ConstraintType(typePosition);
        r.ConstraintLimit = set->ConstraintValue(j);
        r.ConstraintLimitUnits = set->ConstraintUnits(j);
        r.ConstraintObjectKind = kind;
        r.ConstraintSetNumber = setNumber;
        r.ConstraintParamNumber = j;
        e.Constraints.push_back(r);
    }
}

// The constraint set names of a junction's type object.
std::vector<std::string> junctionSetNames(const CJctCommon& jct) {
    std::vector<std::string> names;
    const CJctType* type = jct.SpecificJunctionType();
    // Only types that implement JctConstraintNames have names to give. The cast of a null pointer
    // is null, so one check below covers both cases before the type is used.
    const auto* list = dynamic_cast<const JctConstraintNames*>(type);
    if (type == nullptr || list == nullptr) return names;
    for (int16_t i = 1; i <= type->NumConstraints(); ++i) names.push_back(list->ConstraintNameAt(i));
    return names;
}

bool junctionClosed(const CJctCommon& jct) { return !jct.JctClosedBy.empty() || jct.SpecialCondition() == 1; }

}  // namespace

// The g above which a constraint counts as violated. The pad is added before the scale multiplies,
// so a tolerance of 0.004 with a pad of 0.001 and a scale of 2 gives 0.01.
float GetViolatedConstraintTolerance(const Model& model, bool pad) {
    const int16_t method = RunRecord(model).Method;
    const OptimizerEngineState& e = Engine();
    float tolerance = 0.004f;
    // Method 5 reads the genetic list throughout; methods 6 to 9 read the gradient list as long as
    // ContinuousObjective is zero and the genetic list afterwards.
    const bool genetic = method == 5 || (method >= 6 && method <= 9 && e.ContinuousObjective != 0.0);
    if (genetic) {
        const auto& list = RunRecord(model).GeneticInfo;
        // A list without an entry 8 leaves the 0.004 set above.
        if (list.size() > 8) tolerance = static_cast<float>(list[8].Value);
    } else {
        tolerance = static_cast<float>(GradientValue(model, 6, 0.004));
    }
    if (pad) tolerance += IOFILES::SettingsState().INIControls.CTMINPad;
    const double scale = GradientValue(model, 16);
    if (scale > 0.0) tolerance *= static_cast<float>(scale);
    return tolerance;
}

// The lower edge of the band in which a constraint is active but not violated. It is negative
// because g is below 0 inside the limit: a maximum of 100 measured at 98 gives -0.02, which is
// above -0.03 and so active.
float GetActiveConstraintTolerance(const Model& model) {
    const int16_t method = RunRecord(model).Method;
    if (method >= 5 && method <= 9) return -0.03f;
    return static_cast<float>(GradientValue(model, 5, -0.03));
}

// Call after CollectDesignVariables: with no design variables the run gets no constraints. Records
// follow in a fixed order of pipes, the two junction families, general junctions and then cost,
// and ConstraintValue uses the same numbering.
void CollectConstraints(const Model& model) {
    PipeListModuleState& pipes = model.PipeList();
    OptimizerEngineState& e = Engine();
    e.NumConstraints = 0;
    // Element 0 is a placeholder, so that constraints are numbered from 1.
    e.Constraints.assign(1, ConstraintRecord{});
    if (e.NumDesignVariables == 0) {
        // The count stays 0, but element 1 exists in both lists, so reading the first constraint
        // stays within bounds.
        e.Constraints.resize(2);
        e.ConstraintValue.assign(2, 0.0);
        return;
    }
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        pipe.ResetContinousConstraintStatus(OptimizationOf(model).PipeConstraintMgr.GetMaxParamPerSet());
        const bool closed = !pipe.PipeClosedBy.empty();
        for (int16_t m = 1; m <= pipe.NumConstraints(); ++m)
            addRecords(e, OptimizationOf(model).PipeConstraintMgr, pipe.ConstraintName(m), p, -1, m, closed);
    }
    // A closed junction has no flow to constrain: an unset result (a closed control valve's Cv) would make every
    // design infeasible. Closed junctions contribute none, as closed pipes do.
    struct Family {
        int16_t typeCode;
        CConstraintManager* mgr;
        int16_t kind;
    };
    const Family families[] = {{9, &OptimizationOf(model).ControlValveConstraintMgr, 9}, {17, &OptimizationOf(model).CompressorConstraintMgr, 17}};
    for (const Family& f : families) {
        for (int16_t k = 1; k <= model.JunctionList().NumJcts; ++k) {
            CJctCommon* jct = model.JunctionAt(k);
            if (jct == nullptr || jct->JctType != f.typeCode) continue;
            jct->ResetContinousConstraintStatus(f.mgr->GetMaxParamPerSet());
            if (junctionClosed(*jct)) continue;
            const std::vector<std::string> names = junctionSetNames(*jct);
            // Set numbers start at 1, as they do for pipes, hence m + 1.
            for (size_t m = 0; m < names.size(); ++m)
                addRecords(e, *f.mgr, names[m], k, f.kind, static_cast<int16_t>(m + 1), false);
        }
    }
    for (int16_t k = 1; k <= model.JunctionList().NumJcts; ++k) {
        CJctCommon* jct = model.JunctionAt(k);
        if (jct == nullptr || !jct->JctUsesGeneralConstraints()) continue;
        jct->ResetContinousConstraintStatus(OptimizationOf(model).JctConstraintMgr.GetMaxParamPerSet());
        if (junctionClosed(*jct)) continue;
        const std::vector<std::string> names = junctionSetNames(*jct);
        for (size_t m = 0; m < names.size(); ++m)
            addRecords(e, OptimizationOf(model).JctConstraintMgr, names[m], k, 0, static_cast<int16_t>(m + 1), false);
    }
    // A negative maximum switches the cost constraint off, while 0 is a real limit. Kind -2 marks
    // a record that belongs to no pipe or junction.
    if (model.Files().CostSettings.MaxInitialCost >= 0.0f) {
        ConstraintRecord r;
        r.ConstraintCode = kInitialCostConstraint;
        r.ConstraintLimit = model.Files().CostSettings.MaxInitialCost;
        r.ConstraintLimitUnits = model.Files().CostSettings.MaxInitialCostUnits;
        r.ConstraintObjectKind = -2;
        e.Constraints.push_back(r);
    }
    // The placeholder isn't counted: four elements mean three constraints.
    e.NumConstraints = static_cast<int32_t>(e.Constraints.size()) - 1;
    if (e.NumConstraints == 0) e.Constraints.resize(2);
    e.ConstraintValue.assign(static_cast<size_t>(std::max(e.NumConstraints, 1)) + 1, 0.0);
}

// Scales the distance to the limit so that unlike quantities can be compared: 0 is at the limit
// and positive is beyond it. A maximum of 50 measured at 55 and a minimum of 50 measured at 45
// both give 0.1.
double ConstraintG(double measured, double limit, bool minimum) {
    // A limit of about zero can't be divided by, so g is then the plain difference in the
    // constraint's units.
    if (std::fabs(limit) < IOFILES::SettingsState().INIControls.MinNormalValue) return minimum ? limit - measured : measured - limit;
    if (limit > 0.0) return minimum ? 1.0 - measured / limit : measured / limit - 1.0;
    // Dividing by a negative limit reverses the order, so the terms are swapped: a maximum of -10
    // measured at -8 gives 1 - 0.8 = 0.2, violated.
    return minimum ? measured / limit - 1.0 : 1.0 - measured / limit;
}

// Returns 2 for violated, 1 for active and 0 for inactive. The violated test must come first,
// because such a g normally exceeds the active tolerance too.
int16_t ConstraintStatus(const Model& model, double g, bool pad) {
    const auto g32 = static_cast<float>(g);
    if (g32 > GetViolatedConstraintTolerance(model, pad)) return 2;
    if (g32 > GetActiveConstraintTolerance(model)) return 1;
    return 0;
}

double CalcInitialCost(const SOLVMOD::NetworkRun& run, CostedDesign design) {
    const SolvedCostValues solved(run);
    // The design is a by-value copy, so this pointer to a local is gone before the local is.
    // Solved values supplied by the caller take precedence.
    if (design.Solved == nullptr) design.Solved = &solved;
    return CalcModelCosts(ModelOf(run.net), {1, 2}, true, false, design);
}

double CalcConstraintValue(const SOLVMOD::NetworkRun& run, int16_t code, int16_t objectIndex, double limit,
                           const std::string& units, bool withG, int16_t& status, bool pad, const CostedDesign& design) {
    const Model model = ModelOf(run.net);
    const bool minimum = isMinimum(code);
    double v = 0.0;
    // The cost belongs to no object, so it is settled before codes are split at 100 into pipe and
    // junction lookups.
    if (code == kInitialCostConstraint) {
        v = CalcInitialCost(run, design) * Units::GetMonetaryFactorFromDollars(model.ModelUnits(), units);
    } else if (code < 100) {
        v = pipeValue(run, code, objectIndex, units);
    } else {
        v = junctionValue(run, code, objectIndex, units);
    }
    const double unset = COMMON::GetSentinelValue(0, true);
    // An unset result is replaced by a value of known effect, since the sentinel itself would give
    // a meaningless g.
    if (v <= unset) {
        if (code == 103 || code == 104) {
            // One as a decimal fraction, expressed in the constraint's units: a factor of 0.01
            // gives 100.
            const float factor = Units::GetPercentFactorToDecimal(units);
            v = factor > 0.0f ? 1.0 / factor : 1.0;
        } else if (code == 108 || code == 109) {
            // With a positive limit this huge value violates the maximum 108 and satisfies the
            // minimum 109.
            v = 1e30;
        } else {
            // Chosen to satisfy a positive limit: for 50, a minimum sees 55 (g = -0.1) and a
            // maximum sees 5 (g = -0.9).
            v = minimum ? 1.1 * limit : 0.1 * limit;
        }
    }
    const double g = ConstraintG(v, limit, minimum);
    // Taken from the g before entry 15 scales it, so that scale alters the returned value but not
    // the status.
    status = ConstraintStatus(model, g, pad);
    if (!withG) return v;
    const double scale = GradientValue(model, 15);
    return scale > 0.0 ? g * scale : g;
}

void EvaluateConstraints(const SOLVMOD::ConnectionRun& run) {
    const Model model = ModelOf(run.net);
    OptimizerEngineState& e = Engine();
    if (OptimizationState().GoalSeekRunMode) {
        if (e.ConstraintValue.size() < 2) e.ConstraintValue.assign(2, 0.0);
        e.ConstraintValue[1] = e.SolveFailureCode != 0 ? 1.0 : -1.0;
        return;
    }
    const bool continuous = run.driver.Phase == SOLVMOD::RunPhaseCode::ContinuousOptimization;
    // At level 5 only the continuous phase writes statuses to the pipes and junctions, so
    // evaluations in later phases leave the continuous design's statuses in place.
    const bool storeStatus = continuous && RunRecord(model).Level == 5;
    const CostedDesign trial{&run.flow.Sections, continuous};
    for (int32_t i = 1; i <= e.NumConstraints; ++i) {
        const ConstraintRecord& r = e.Constraints[static_cast<size_t>(i)];
        int16_t status = 0;
        e.ConstraintValue[static_cast<size_t>(i)] =
            CalcConstraintValue(run, r.ConstraintCode, r.ConstraintObjectIndex, r.ConstraintLimit, r.ConstraintLimitUnits, true,
                                status, true, trial);
        if (!storeStatus) continue;
        if (r.ConstraintObjectKind == -1) {
            model.PipeList().Pipes[static_cast<size_t>(r.ConstraintObjectIndex)].ContinousConstraintStatus(
                r.ConstraintSetNumber, r.ConstraintParamNumber, status);
        } else if (r.ConstraintObjectKind != -2) {
            if (CJctCommon* jct = model.JunctionAt(r.ConstraintObjectIndex))
                jct->ContinousConstraintStatus(r.ConstraintSetNumber, r.ConstraintParamNumber, status);
        }
    }
}

// Judges the values left by the last EvaluateConstraints call and reports the largest. Without
// constraints the design is feasible and largest is 0.
bool IsDesignInfeasible(const Model& model, float& largest, bool pad) {
    const OptimizerEngineState& e = Engine();
    largest = 0.0f;
    if (e.NumConstraints <= 0) return false;
    // Starts from the first constraint, not from 0, so that a design within all its limits reports
    // its true negative margin.
    largest = static_cast<float>(e.ConstraintValue[1]);
    for (int32_t i = 2; i <= e.NumConstraints; ++i) largest = std::max(largest, static_cast<float>(e.ConstraintValue[static_cast<size_t>(i)]));
    // One percent of slack on top of the tolerance: 0.004 becomes 0.00404.
    return largest > 1.01f * GetViolatedConstraintTolerance(model, pad);
}

}  // namespace Optimization
