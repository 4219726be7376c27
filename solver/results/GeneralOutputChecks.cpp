// Solution checks of the General tab's Warnings list.
#include "solver/results/GeneralOutputChecks.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JctType.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <cmath>

namespace SOLVMOD {

namespace {

constexpr int16_t kGeneralOutputChecksWordGroup = 2;
constexpr int16_t kSolverGroup = 11;
constexpr int16_t kValveGroup = 12;
constexpr int16_t kMessageGroup = 13;
constexpr int16_t kCostGroup = 0;

// A relief valve that discharges to the outside has no downstream pipe to balance against.
constexpr int16_t kExitReliefValveType = 3;

// Two values agree within this ratio when neither exceeds the other by more than 1 part in 100000.
constexpr double kGeneralOutputChecksAgreementRatio = 0.99999;

bool isUnset(double value) { return value <= COMMON::GetSentinelValue(0, false); }

void warn(GeneralOutputLists& lists, const char* severity, const std::string& text, WarningLevel level) {
    lists.GeneralWarnings.push_back(SeverityPrefix(severity) + text);
    lists.raiseWarningLevel(level);
}

bool skipsFlowBalance(const FlowBalanceJunction& jct) {
    switch (static_cast<JctTypeCode>(jct.JctType)) {
    case JctTypeCode::Tank:
    case JctTypeCode::AssignedFlow:
    case JctTypeCode::AssignedPressure:
    case JctTypeCode::SprayDischarge: return true;
    case JctTypeCode::Valve:
    case JctTypeCode::Orifice: return jct.NumPipes == 1;
    case JctTypeCode::ReliefValve: return jct.NumPipes == 1 || jct.ReliefValveType == kExitReliefValveType;
    default: return jct.JctType == 26;  // separators
    }
}

}  // namespace

void AddSeparatorLine(std::vector<std::string>& list) {
    // Separates groups: a list that is empty or already ends in a blank line needs none.
    if (!list.empty() && !TextBasics::trimmed(list.back()).empty()) list.push_back(" ");
}

void CheckFlowBalance(const std::vector<FlowBalanceJunction>& junctions, const FlowBalanceCheckSettings& settings,
                      GeneralOutputLists& lists) {
    for (const FlowBalanceJunction& jct : junctions) {
        if (skipsFlowBalance(jct) || isUnset(jct.NetInflow)) continue;
        double outflow = -jct.NetInflow;  // what the junction sends into its pipes
        if (jct.JctType == static_cast<int16_t>(JctTypeCode::Branch) && jct.HasBoundaryFlow)
            outflow -= jct.BoundaryFlow;
        const double band = settings.FlowTolType != 0 ? 10.0 * settings.FlowRelTol * jct.LargestPipeFlow
                                                      : 10.0 * settings.FlowAbsTol;
        if (!(std::abs(outflow) > band)) continue;
        const std::string total = CommonNumbers::textOfSingle(static_cast<float>(outflow * settings.FactorFromLbmPerSec));
        warn(lists, "WARNING",
             LangText(kMessageGroup, "Flow may not be balanced at Junction xxxx", jct.Label) + " (" +
                 OutputLanguage::text(kGeneralOutputChecksWordGroup, "total") + " = " + total + " " + settings.FlowUnit + ")",
             WarningLevel::Warning);
    }
}

void CheckRelaxationAgainstTolerance(const RelaxationState& s, GeneralOutputLists& lists) {
    if (s.PresTolType != 0 && s.PresRelTol >= s.PresRelaxation)
        warn(lists, "CRITICAL WARNING",
             OutputLanguage::text(kSolverGroup,
                                  "Setting relaxation lower than relative pressure tolerance gives unreliable results") +
                 ".",
             WarningLevel::Critical);
    if (s.FlowTolType != 0 && s.FlowRelTol >= s.FlowRelaxation)
        warn(lists, "CRITICAL WARNING",
             OutputLanguage::text(kSolverGroup,
                                  "Setting relaxation lower than relative flow tolerance gives unreliable results") +
                 ".",
             WarningLevel::Critical);
}

void ListLocalIterationWarnings(const std::vector<IterationFailureListing>& failures, double localIterationTolerance,
                                GeneralOutputLists& lists) {
    const double multiplier = std::max(localIterationTolerance, 1.0);
    for (const IterationFailureListing& failure : failures) {
        if (isUnset(failure.Tolerance) || std::abs(failure.ErrorValue) > multiplier * failure.Tolerance)
            warn(lists, "WARNING", failure.Message, WarningLevel::Warning);
    }
}

void CheckPipeLengthElevation(const std::vector<PipeLengthElevation>& pipes, GeneralOutputLists& lists) {
    for (const PipeLengthElevation& pipe : pipes) {
        if (!(std::abs(pipe.Elevation1 - pipe.Elevation2) > 1.001 * pipe.LengthTotal)) continue;
        std::string text = LangText(kMessageGroup,
                                    "Pipe xxxx length is shorter than the elevation change (between Junction yyyy and "
                                    "zzzz).",
                                    std::to_string(pipe.Number), std::to_string(pipe.UpstreamJctNumber));
        warn(lists, "CAUTION", ReplacePlaceholder(std::move(text), "zzzz", std::to_string(pipe.DownstreamJctNumber)),
             WarningLevel::Caution);
    }
}

void CheckCustomFluidTemperatureRange(const FluidTemperatureRange& range, const std::vector<PipeEndTemperatures>& pipes,
                                      GeneralOutputLists& lists) {
    // A limit counts only when it is above zero in the fluid's own unit, so -40 deg. F means none.
    const bool hasUpper = range.MaxTemp > 0.0f;
    const bool hasLower = range.MinTemp > 0.0f;
    const double upper = hasUpper ? Units::ConvertTemperature(range.MaxTemp, range.TemperatureUnits, "deg. R") : 0.0;
    const double lower = hasLower ? Units::ConvertTemperature(range.MinTemp, range.TemperatureUnits, "deg. R") : 0.0;
    for (const PipeEndTemperatures& pipe : pipes) {
        if (pipe.Closed) continue;
        const std::string number = " " + std::to_string(pipe.Number) + " ";
        auto check = [&](bool failed, const char* text) {
            if (failed) warn(lists, "WARNING", LangText(kMessageGroup, text, number), WarningLevel::Warning);
        };
        check(hasUpper && pipe.Inlet > upper, "Temperature at inlet of pipe xxxx is above max fluid temperature range.");
        check(hasUpper && pipe.Exit > upper, "Temperature at exit of pipe xxxx is above max fluid temperature range.");
        check(hasLower && pipe.Inlet < lower, "Temperature at inlet of pipe xxxx is below min fluid temperature range.");
        check(hasLower && pipe.Exit < lower, "Temperature at exit of pipe xxxx is below min fluid temperature range.");
    }
}

void CheckSystemLifeAgainstTime(const SystemLifeCheck& c, GeneralOutputLists& lists) {
    if (c.CostLevel == 0 || c.Steady) return;
    const double lifeHours = c.SystemLife * Units::GetTimeLongFactorToHours(c.SystemLifeUnits);
    const double simulatedHours = c.TimeSteps * c.TimeStep * Units::GetTimeLongFactorToHours(c.TimeStepUnits);
    if (CommonNumbers::IsWithinRatio(lifeHours, simulatedHours, kGeneralOutputChecksAgreementRatio)) return;
    AddSeparatorLine(lists.GeneralWarnings);
    warn(lists, "CAUTION",
         OutputLanguage::text(kGeneralOutputChecksWordGroup, "System Life specified in Cost Settings is different from the YVR time."),
         WarningLevel::Caution);
}

void CheckMaximumInitialCost(const InitialCostCheck& c, GeneralOutputLists& lists) {
    constexpr int16_t kMonetaryObjective = 10;
    if (c.MaxInitialCost < 0.0 || c.ObjectiveCategory != kMonetaryObjective) return;
    const double cost = c.InitialCostDollars * c.MonetaryFactorFromDollars;
    if (!(cost > c.MaxInitialCost)) return;
    auto money = [&](double value) {
        return CommonStrings::FormatValueWithDigits(static_cast<float>(value), c.UnitStyle, c.ItemsNumDecimal, "#,##0");
    };
    warn(lists, "CRITICAL WARNING",
         OutputLanguage::text(kCostGroup, "Constraint Violated") + ": " +
             OutputLanguage::text(kCostGroup, "Maximum Initial Cost") + " -- " + OutputLanguage::text(kCostGroup, "Cost") +
             " = " + money(cost) + " " + c.MonetaryUnits + "  " + " (" + OutputLanguage::text(kGeneralOutputChecksWordGroup, "Constraint") +
             " = " + money(c.MaxInitialCost) + " " + c.MonetaryUnits + ")",
         WarningLevel::Critical);
}

void CheckControlValveOpenPercent(const std::vector<ControlValveOpening>& valves, bool steady, int16_t digits,
                                  GeneralOutputLists& lists) {
    if (!steady) return;
    for (const ControlValveOpening& valve : valves) {
        if (!valve.JctClosedBy.empty() || isUnset(valve.OpenFraction)) continue;
        if (valve.OpenFraction >= 0.0 && valve.OpenFraction <= 1.0) continue;
        const double percent = valve.OpenFraction * 100.0;
        warn(lists, "WARNING",
             LangText(kValveGroup, "Control valve open percentage outside valid range of 0-100% at Junction xxxx",
                      valve.Label) +
                 " (" + OutputLanguage::text(kValveGroup, "Open Percent") + "= " +
                 CommonNumbers::FormatNumberSignificant(percent, percent, percent, digits) + "%)",
             WarningLevel::Warning);
    }
}

void CheckOptimizationValveErrors(const std::vector<OptimizedValve>& valves, GeneralOutputLists& lists) {
    for (const OptimizedValve& valve : valves) {
        if (valve.SpecialConditionSolver != 0) continue;
        const char* text = nullptr;
        switch (static_cast<JctTypeCode>(valve.JctType)) {
        case JctTypeCode::CheckValve:
            if (valve.HasFirstPipe && valve.FirstPipeFlow < 0.0)
                text = "Check Valve has negative flow at Junction xxxx. A constraint on the upstream pipe should be "
                       "applied.";
            break;
        case JctTypeCode::ReliefValve:
            // An optimization run never changes a relief valve's state, so a closed valve that sees its cracking
            // difference was left shut by the design. Compared with the difference itself: the solver's cracking
            // pressure is cleared by the run set-up. An open valve at or above it is open as it should be.
            if (valve.HasFirstPipe && valve.ValveState == 1 && valve.PressureDifference >= valve.PrCrackDiff)
                text = "Relief Valve upstream pressure greater than cracking pressure at Junction xxxx. A constraint "
                       "on the upstream pipe should be applied.";
            break;
        case JctTypeCode::ControlValve:
            if (valve.ControlValveType != 3 && valve.StagnationPressureLoss < 0.0 &&
                !isUnset(valve.StagnationPressureLoss))
                text = "Control valve has negative dP (added pressure) at Junction xxxx. A constraint on the junction "
                       "should be applied.";
            break;
        default: break;
        }
        if (text) warn(lists, "ERROR", LangText(kValveGroup, text, valve.Label), WarningLevel::Warning);
    }
}

int16_t CheckGoalResults(const std::vector<GoalResult>& goals, GeneralOutputLists& lists) {
    bool anyFailed = false, atBound = false;
    for (const GoalResult& goal : goals) {
        if (!goal.Apply || goal.Met) continue;
        if (!anyFailed) AddSeparatorLine(lists.GeneralWarnings);
        anyFailed = true;
        atBound = atBound || goal.VariableAtBound;
        warn(lists, "WARNING", goal.Message, WarningLevel::Warning);
    }
    if (!anyFailed) return 0;
    if (atBound) {
        lists.GeneralWarnings.push_back(SeverityPrefix("RECOMMENDATION") +
                                        "Widen the bounds of the variables that stopped at one in the Goal Seek and "
                                        "Control Manager, or choose a goal those bounds can reach.");
        return -1;
    }
    lists.GeneralWarnings.push_back(
        SeverityPrefix("RECOMMENDATION") +
        LangText(kGeneralOutputChecksWordGroup,
                 "It is recommended that Solution Control tolerances or Goal Seek and Control numerical parameters be "
                 "adjusted. Press the xxxx key to automatically adjust parameters.",
                 "F2"));
    return -1;
}

}  // namespace SOLVMOD
