// Valve cautions and warnings of the General tab.
#include "solver/results/ValveStateWarnings.h"

#include "foundation/NumberFormat.h"
#include "model/junctions/JctType.h"
#include "solver/results/ValveWords.h"
#include "units/UnitsPressureTemperature.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kSeverityGroup = 2;
constexpr int16_t kMessageGroup = 12;

std::string valveStateWarningsMessage(const char* english, std::string_view xxxx = {}) {
    return LangText(kMessageGroup, english, xxxx);
}

std::string valveStateWarningsNumberText(double value, int16_t digits) {
    return CommonNumbers::FormatNumberSignificant(value, value, value, digits);
}

std::string couldNotControlText(int16_t valveType, const std::string& label) {
    switch (static_cast<ControlValveKind>(valveType)) {
    case ControlValveKind::PRV: return valveStateWarningsMessage("PRV could not control pressure at Junction xxxx", label);
    case ControlValveKind::PSV: return valveStateWarningsMessage("PSV could not control pressure at Junction xxxx", label);
    case ControlValveKind::FCV: return valveStateWarningsMessage("FCV could not control flow at Junction xxxx", label);
    case ControlValveKind::PDCV:
        return valveStateWarningsMessage("PDCV could not control pressure difference at Junction xxxx", label);
    }
    return valveStateWarningsMessage("Control valve could not control at Junction xxxx", label);
}

struct PressureFigures {
    double actual = 0.0, fullOpen = 0.0, added = 0.0;
};

PressureFigures pressureFigures(const ValveWarningInputs& inputs, const ValveWarningJunction& jct) {
    PressureFigures figures;
    if (!inputs.Steady || !(jct.FirstPipeFlow > 0.0)) return figures;
    const std::string& unit = inputs.PressureDifferenceUnit;
    figures.actual = Units::ConvertPressure(static_cast<float>(jct.ActualPressureDrop), "psid", unit);
    figures.fullOpen = Units::ConvertPressure(static_cast<float>(jct.FullOpenPressureDrop), "psid", unit);
    figures.added = Units::ConvertPressure(static_cast<float>(jct.FullOpenPressureDrop - jct.ActualPressureDrop),
                                           "psid", unit);
    return figures;
}

// The figures line: the added pressure with its unit, the fully open loss and the actual loss.
std::string figuresLine(const ValveWarningInputs& inputs, const ValveWarningJunction& jct,
                        const PressureFigures& figures, const char* addedText, const char* fullOpenText,
                        const char* actualText) {
    // The language table trims its texts, so the blank after each "=" is written here.
    const std::string separator = " ";
    const std::string critical = SeverityPrefix("CRITICAL WARNING", kSeverityGroup);
    return critical + jct.JLabel + " " + valveStateWarningsMessage(addedText) + separator + valveStateWarningsNumberText(figures.added, inputs.Digits) +
           " " + inputs.PressureDifferenceUnit + ", " + valveStateWarningsMessage(fullOpenText) + separator +
           valveStateWarningsNumberText(figures.fullOpen, inputs.Digits) + ", " + valveStateWarningsMessage(actualText) + separator +
           valveStateWarningsNumberText(figures.actual, inputs.Digits);
}

void addedPressureLines(const ValveWarningInputs& inputs, const ValveWarningJunction& jct, GeneralOutputLists& lists) {
    const std::string critical = SeverityPrefix("CRITICAL WARNING", kSeverityGroup);
    const PressureFigures figures = pressureFigures(inputs, jct);
    const bool isPrv = jct.ValveType == static_cast<int16_t>(ControlValveKind::PRV);
    const char* reverse = "Reverse flow through valve. See Valve Summary for more information.";
    const char* reverseAdded = "Reverse flow through valve, pressure was added to achieve control pressure. "
                               "See Valve Summary for more information.";
    auto reverseLine = [&](const std::string& text, const char* sentence) {
        lists.GeneralWarnings.push_back(critical + text + " - " + valveStateWarningsMessage(sentence));
    };
    auto controlLines = [&](const char* couldNot, const char* addedText) {
        lists.GeneralWarnings.push_back(critical + valveStateWarningsMessage(couldNot, jct.FullLabel) + " - " +
                                        valveStateWarningsMessage("Pressure was added to achieve control pressure. See Valve "
                                                "Summary for more information."));
        if (figures.fullOpen > 0.0)
            lists.GeneralWarnings.push_back(figuresLine(inputs, jct, figures, addedText,
                                                        "Pressure loss when valve is fully open =",
                                                        "Actual pressure loss ="));
    };

    switch (static_cast<ControlValveKind>(jct.ValveType)) {
    case ControlValveKind::PRV:
    case ControlValveKind::PSV: {
        const char* couldNot = isPrv ? "PRV could not control pressure at Junction xxxx"
                                     : "PSV could not control pressure at Junction xxxx";
        const int16_t addedState = isPrv ? 1 : 4;
        const int16_t reverseState = isPrv ? 5 : 2;
        const int16_t reverseAddedState = isPrv ? 6 : 3;
        // A PRV names its junction by the full label, a PSV by the number alone.
        const std::string reverseLabel = isPrv ? jct.FullLabel : std::to_string(jct.Number);
        if (jct.SolverFailureState == addedState)
            controlLines(couldNot, isPrv ? "PRV added pressure =" : "PSV added pressure =");
        else if (jct.SolverFailureState == reverseState)
            reverseLine(valveStateWarningsMessage(couldNot, reverseLabel), reverse);
        else if (jct.SolverFailureState == reverseAddedState)
            reverseLine(valveStateWarningsMessage(couldNot, reverseLabel), reverseAdded);
        break;
    }
    case ControlValveKind::FCV:
        lists.GeneralWarnings.push_back(
            critical + valveStateWarningsMessage("FCV could not control flow at Junction xxxx", std::to_string(jct.Number)) + " - " +
            valveStateWarningsMessage("Pressure was added to achieve control flow. See Valve Summary for more information."));
        if (figures.fullOpen > 0.0)
            lists.GeneralWarnings.push_back(figuresLine(inputs, jct, figures, "FCV added pressure =",
                                                        "Pressure loss when valve is fully open =",
                                                        "Actual pressure loss ="));
        break;
    case ControlValveKind::PDCV: break;
    }
    if (!inputs.Steady)
        lists.GeneralWarnings.push_back(critical + valveStateWarningsMessage("First time when pressure was added was xxxx",
                                                           jct.FailureTimeText));
    lists.raiseWarningLevel(WarningLevel::Warning);
}

}  // namespace

bool HasValvesToReport(const std::vector<ValveWarningJunction>& junctions) {
    for (const ValveWarningJunction& jct : junctions) {
        const auto type = static_cast<JctTypeCode>(jct.JctType);
        if (type == JctTypeCode::ControlValve || type == JctTypeCode::CheckValve || type == JctTypeCode::ReliefValve)
            return true;
    }
    return false;
}

void ListValveStateWarnings(const ValveWarningInputs& inputs, GeneralOutputLists& lists) {
    for (const std::string& stored : inputs.RunStateMessages) {
        lists.GeneralWarnings.push_back(stored);
        lists.raiseWarningLevel(stored.find("***") != std::string::npos ? WarningLevel::Warning
                                                                        : WarningLevel::RunNote);
    }
    for (const ValveWarningJunction& jct : inputs.JunctionsByNumber) {
        const auto type = static_cast<JctTypeCode>(jct.JctType);
        if (type == JctTypeCode::CheckValve) {
            if (jct.ValveState == 1 && jct.SpecialCondition != 1) {
                lists.raiseWarningLevel(WarningLevel::Caution);
                lists.GeneralWarnings.push_back(SeverityPrefix("CAUTION", kSeverityGroup) +
                                                valveStateWarningsMessage("Check Valve closed at Junction xxxx", jct.Label));
            }
            continue;
        }
        if (type != JctTypeCode::ControlValve) continue;
        if (jct.ValveFailed) {
            const bool actionsDiffer = jct.FailureActionInletSolver != jct.FailureActionInlet ||
                                       jct.FailureActionOutletSolver != jct.FailureActionOutlet;
            if (!inputs.Steady && jct.UseDefaultFailureAction != -1 && actionsDiffer) {
                lists.raiseWarningLevel(WarningLevel::Caution);
                lists.GeneralWarnings.push_back(
                    SeverityPrefix("CAUTION", kSeverityGroup) +
                    valveStateWarningsMessage("Default control valve actions at Junction xxxx used when setpoint not achievable "
                            "because analysis is transient",
                            jct.Label));
            }
            std::string text = couldNotControlText(jct.ValveType, jct.Label);
            if (!inputs.Steady)
                text += ". " + valveStateWarningsMessage("First time when control was lost was xxxx", jct.FailureTimeText);
            lists.GeneralWarnings.push_back(SeverityPrefix("WARNING", kSeverityGroup) + text);
            lists.raiseWarningLevel(WarningLevel::Warning);
        } else if (jct.ValveAddedPressure) {
            addedPressureLines(inputs, jct, lists);
        }
    }
}

}  // namespace SOLVMOD
