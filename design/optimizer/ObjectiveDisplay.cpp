// The objective in display units and as text, and the optimizer's part of the run summary archive.
#include "design/optimizer/ObjectiveDisplay.h"

#include "design/cost/ModelCosts.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/ObjectiveOutput.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "design/optimizer/OptimizerRun.h"
#include "files/FilesState.h"
#include "foundation/TextBasics.h"
#include "files/SettingsRecords.h"
#include "foundation/Fields.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "design/optimizer/OptimizationState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Optimization {

namespace {

constexpr int32_t kCommaSeparator = 0;

// The unit family of an engineering objective's code; 0 for any other code.
int engineeringFamily(int32_t code) {
    // Codes 13 and 14 share one family. The 0 tells ConvertObjectiveUnits that the code is not an
    // engineering objective.
    switch (code) {
        case 11: return 2;
        case 12: return 1;
        case 13:
        case 14: return 28;
        default: return 0;
    }
}

// The factor from internal units into the objective's display unit (1 in a goal seek run).
double displayFactor(const Model& model) {
    if (OptimizationState().GoalSeekRunMode) return 1.0;
    const OptimizationControlRecord& r = RunRecord(model);
    if (r.ObjectiveCategory == 10) return Units::GetMonetaryFactorFromDollars(model.ModelUnits(), model.Files().CostSettings.ObjectiveUnits);
    // The first objective type, at index 1, decides the conversion. With no type listed the factor
    // falls through to 1.
    if (r.ObjectiveCategory == 11 && r.NumObjectiveCostTypes >= 1)
        return ConvertEngineeringObjectiveToDisplay(r.ObjectiveCostTypes[1], 1.0, model.Files().CostSettings.ObjectiveUnits);
    return 1.0;
}

// Blank text and the placeholders below count as no unit. The comparison is case-sensitive after
// trimming, so "none" would pass as a unit.
bool definedUnit(const std::string& units) {
    const std::string t = TextBasics::trimmed(units);
    return !t.empty() && t != "None" && t != "(None)" && t != "NA";
}

// Up to 15 significant digits without trailing zeros, so 0.1 is written as 0.1. The longest such
// text, with sign and exponent, fits well within the buffer.
std::string fileNumber(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace

std::string FormatObjectiveNumber(double value) {
    // Written as a negated test so that NaN also takes this branch and never reaches the
    // logarithm.
    if (!(value > 0.0)) return CommonNumbers::formatWithMask(value, "Standard");
    // c is the base 10 logarithm plus 1, rounded. For 250 it is 3.4, so 3; for 5000 it is 4.7, so
    // 5, which goes to the standard mask.
    const long c = std::lrint(std::log(value) / 2.302585 + 1.0);  // halves to even in the default rounding mode
    if (c >= 4 || c < -2) return CommonNumbers::formatWithMask(value, "Standard");
    // Number of decimals: 250 has c = 3 and gets two, as 250.00; 1 has c = 1 and gets four, as
    // 1.0000.
    const long zeros = c >= 2 ? 2 : c + 3;
    return CommonNumbers::formatWithMask(value, "0." + std::string(static_cast<size_t>(zeros), '0'));
}

// Kind 1 is the continuous objective, kind 2 the objective times its scale, and higher kinds the
// plain objective with no unit factor. In a goal seek run kind has no effect: the plain objective
// is used with factor 1.
double GetObjectiveValue(const Model& model, int16_t kind, bool convert) {
    const OptimizerEngineState& e = Engine();
    double value = e.Objective, factor = 1.0;
    if (!OptimizationState().GoalSeekRunMode) {
        if (kind <= 2) factor = displayFactor(model);
        if (kind == 1) value = e.ContinuousObjective;
        else if (kind == 2) value = e.Objective * static_cast<double>(e.ObjectiveScale);
        // A maximised objective is handed over negated: its amount is shown.
        if (RunRecord(model).MinMaxFlag == 1) value = -value;
    }
    // The engine's Objective decides whether there is a result at all, even when kind 1 shows the
    // continuous one. Zero, negative and NaN amounts give 0 too, which is why the sign of a
    // maximised objective must be turned before this test: -40 becomes 40 and is kept.
    if (!(e.Objective < kWorstObjective) || !(value > 0.0)) return 0.0;
    return convert ? value * factor : value;
}

std::string FormatObjectiveValue(const Model& model, int16_t kind) {
    const double value = GetObjectiveValue(model, kind, true);
    // A run without a result has already become 0 in GetObjectiveValue and is formatted as such.
    // The empty text is for a chosen value that reaches the limit through its kind, scale or unit
    // factor.
    if (value >= kWorstObjective) return "";
    return FormatObjectiveNumber(value);
}

std::string FormatBestCostText(const Model& model, int16_t phase) {
    const OptimizerEngineState& e = Engine();
    const float best = phase == 1 ? e.BestContinuousObjective : e.BestDiscreteObjective;
    // Best values at or below this limit give an empty text instead of a huge negative number.
    if (best <= -0.9e30f) return "";
    return FormatObjectiveNumber(static_cast<double>(best) * displayFactor(model));
}

// units is both input and output: a unit that cannot show the objective is replaced by the
// preferred one of the family. For a code that is no engineering objective the result is 0 and
// units stays as it was.
double ConvertObjectiveUnits(int32_t code, std::string& units) {
    const int family = engineeringFamily(code);
    if (family == 0) return 0.0;
    // An engineering objective converts by the catalogue's factors: only a built-in unit can show it.
    if (!Units::IsBuiltInUnitOfFamily(family, units)) units = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
    return ConvertEngineeringObjectiveToDisplay(code, 1.0, units);
}

std::string WriteOptimizerState(const Model& model, bool initialFeasible, double initialCost) {
    const OptimizerEngineState& e = Engine();
    // Six fields, in the order ReadOptimizerState takes them. The objective is written without
    // unit conversion but through GetObjectiveValue, so a maximised one is stored as a positive
    // amount. The flag is written as -1 or 0.
    return std::to_string(e.NumDesignVariables) + "," + std::to_string(e.NumConstraints) + "," +
           fileNumber(GetObjectiveValue(model, 1, false)) + "," + fileNumber(static_cast<double>(e.ObjectiveScale)) + "," +
           (initialFeasible ? "-1" : "0") + "," + fileNumber(initialCost);
}

void ReadOptimizerState(const std::string& text, bool& initialFeasible, double& initialCost) {
    OptimizerEngineState& e = Engine();
    // The position counts from 1 and is carried from one parse call to the next, so the calls must
    // stay in the order of the written fields.
    int32_t start = 1;
    int16_t status = 0;
    int16_t designVariables = static_cast<int16_t>(e.NumDesignVariables), constraints = static_cast<int16_t>(e.NumConstraints);
    READMOD::ParseNextIntegerField(text, start, kCommaSeparator, designVariables, status);
    e.NumDesignVariables = designVariables;
    READMOD::ParseNextIntegerField(text, start, kCommaSeparator, constraints, status);
    e.NumConstraints = constraints;
    READMOD::ParseNextDoubleField(text, start, kCommaSeparator, e.ContinuousObjective, status);
    READMOD::ParseNextSingleField(text, start, kCommaSeparator, e.ObjectiveScale, status);
    READMOD::ParseNextBooleanField(text, start, kCommaSeparator, initialFeasible, status);
    READMOD::ParseNextDoubleField(text, start, kCommaSeparator, initialCost, status);
    // The arrays follow the counts read, so that whatever walks the design variables or constraints of the
    // restored run stays within them.
    e.NumDesignVariables = std::max(e.NumDesignVariables, 0);
    // A negative count would make the sizes below wrap to huge values when cast to size_t.
    e.NumConstraints = std::max(e.NumConstraints, 0);
    const auto n = static_cast<size_t>(e.NumDesignVariables) + 1, m = static_cast<size_t>(e.NumConstraints) + 1;
    // The size of the value array stands for all five, which are resized together: 3 design
    // variables need 4 slots because slot 0 is extra. If the size already fits, the present
    // contents stay.
    if (e.DesignVariableValue.size() != n) {
        e.DesignVariableValue.assign(n, 0.0);
        e.DesignVariableLowerBound.assign(n, 0.0);
        e.DesignVariableUpperBound.assign(n, 0.0);
        e.DesignVariablePipe.assign(n, 0);
        e.DesignVariableScale.assign(n, 0.0);
    }
    // The constraint arrays grow but do not shrink, and have at least 2 slots: 0 constraints still
    // need 2, and 5 need 6. Growing resets all their entries.
    if (e.ConstraintValue.size() < std::max<size_t>(m, 2)) e.ConstraintValue.assign(std::max<size_t>(m, 2), 0.0);
    if (e.Constraints.size() < std::max<size_t>(m, 2)) e.Constraints.assign(std::max<size_t>(m, 2), ConstraintRecord{});
}

double OptimizerResults::ConvertObjectiveUnits(int32_t objectiveKind, const std::string& units) {
    // Works on a copy, because the free function may replace the unit text and the caller's is
    // const.
    std::string text = units;
    return Optimization::ConvertObjectiveUnits(objectiveKind, text);
}

bool OptimizerResults::OptimizationActive() const { return model_.Files().OptimizationControl.Level > 0; }

std::string OptimizerResults::WriteOptimizerState() {
    // An objective unit is set before the state is written if the settings hold none.
    if (!definedUnit(model_.Files().CostSettings.ObjectiveUnits)) SetObjectiveUnits(model_, kCostSettingsObjective, 0);
    const OptimizerRunState& run = OptimizationState().OptimizerRun;
    return Optimization::WriteOptimizerState(model_, run.InitialFeasible, run.InitialDesignCost);
}

void OptimizerResults::ReadOptimizerState(const std::string& text) {
    OptimizerRunState& run = OptimizationState().OptimizerRun;
    // The two run fields are passed by reference and filled in place, alongside the engine state.
    Optimization::ReadOptimizerState(text, run.InitialFeasible, run.InitialDesignCost);
}

}  // namespace Optimization
