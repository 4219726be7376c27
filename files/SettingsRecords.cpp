// Defaults of the working settings records, the database connection text and the solution control checks.
#include "files/SettingsRecords.h"

#include <utility>

#include "files/OptimizationParameters.h"

#include "foundation/Fields.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/pipes/Preferences.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsPressureTemperature.h"
#include "model/pipes/PipesState.h"

namespace COMPDATA {

void SetSolutionControlDefaults(SolutionControlRecord& record) {
    const ParameterTypePreferences* types = Link<ParameterTypePreferences>::get();
    record.MatrixMethod = 0;
    record.AutoDetect = 100;
    record.Method = static_cast<int16_t>(SolutionMethod::LengthMarchWithMachLimits);
    record.MachSize = 0.01f;
    record.Segments = 2.0f;
    record.SegmentUnits = "None";
    record.IsothermalTemp = 0.0f;
    record.IsothermalTempUnits = "None";
    record.UsePipeIsothermal = false;
    record.UseLumpedMethodToInitialize = false;
    record.PresTolType = static_cast<int16_t>(ToleranceType::Relative);
    record.PresAbsTolType = types ? types->PreferredPressureType() : 1;
    record.PresAbsTolUnits = "None";
    record.PresRelTol = 0.0001f;
    record.Exhaustive = true;
    record.FlowTolType = static_cast<int16_t>(ToleranceType::Relative);
    record.FlowAbsTolType = types ? types->PreferredFlowRateType() : 1;
    record.FlowAbsTolUnits = "None";
    record.FlowRelTol = 0.0001f;
    record.EnthTolType = static_cast<int16_t>(ToleranceType::Relative);
    record.EnthAbsTolUnits = "None";
    record.EnthRelTol = 0.0001f;
    record.ConsTolType = static_cast<int16_t>(ToleranceType::Relative);
    record.ConsAbsTolUnits = "None";
    record.ConsRelTol = 0.0001f;
    record.RelaxationType = 0;
    record.FlowRelaxation = 1.0f;
    record.PresRelaxation = 1.0f;
    record.ResistRelaxation = 1.0f;
    record.MaximumIterations = 1000000;
    record.MaximumLocalIterations = 500;
    record.SolverNonProgress = 200;
    record.MaxLocalIterationRetries = 3;
    record.NumInternalSectionsSimplied = 10;
    record.LocalIterationTolerance = 50.0f;
    record.TempLimitUpper = kNoLimit;
    record.TempLimitLower = kNoLimit;
    record.TempLimitUnits = "None";
    record.PresLimitUpper = kNoLimit;
    record.PresLimitLower = kNoLimit;
    record.PresLimitUnits = "None";
    record.EnergyBalance = true;
    record.FlowBalance = true;
    record.ConcentrationBalance = true;
    record.KeepIterationHistory = 0;
}

void SetTimeControlDefaults(TransientControlRecord& record) {
    std::string timeUnit = Units::ActiveParameterPreferences().PreferredUnits[Units::TimeUnits];
    if (timeUnit.empty()) timeUnit = "seconds";
    record.StartTime = 0.0f;
    record.StopTime = -1.0f;
    record.TimeStep = 1.0f;
    record.TimeUnits = timeUnit;
    record.TimeStepUnits = timeUnit;
    record.StartTimeSeconds = 0.0f;
    record.StopTimeSeconds = 0.0f;
    record.Frequency = 1;
    record.TotalSteps = -1;
    record.DifferenceMethod = 0;
    record.RelativeTolerance = 0.00001f;
    record.AbsoluteTolerance = 0.0001f;
    record.AbsoluteToleranceUnits = "feet";
    record.MaxIterations = 10000;
    record.Relaxation = 1.0f;
}

}  // namespace COMPDATA

namespace ScenarioRecordDefaults {

void SetCostSettingsDefaults(CostSettingsRecord& record) { record = CostSettingsRecord{}; }

void SetOptimizationDefaults(OptimizationControlRecord& record, bool goalSeekForm) {
    Optimization::InitOptimizationParameters(record, goalSeekForm, goalSeekForm);
    if (!goalSeekForm) record.ObjectiveCostTypes.fill(0);
}

void SetVisualReportDefaults(VisualReportControlRecord& record) {
    const VisualReportControlRecord kept = record;
    record = VisualReportControlRecord{};
    record.ReservedOption2() = kept.ShowOptions[4];
    record.NumTextLabels = kept.NumTextLabels;
    record.DisplayMode = kept.DisplayMode;
    const float size = PipesState().WorkspacePrefs.LabelFontSize;
    const std::pair<VisualReportFont*, const VisualReportFont*> fonts[] = {
        {&record.DataFont, &kept.DataFont}, {&record.TitleFont, &kept.TitleFont}, {&record.LegendFont, &kept.LegendFont}};
    for (const auto& [font, before] : fonts) {
        font->Name = PipesState().WorkspacePrefs.LabelFontName;
        font->Bold = before->Bold;
        font->Italic = before->Italic;
    }
    record.DataFont.Size = size;
    record.TitleFont.Size = 1.4f * size;
    record.LegendFont.Size = 1.2f * size;
    record.ShowClosedSymbols() = PipesState().WorkspacePrefs.UseClosedSymbols ? -1 : 0;
}

}  // namespace ScenarioRecordDefaults

namespace {

std::string boundText(double bound) { return CommonNumbers::textOfNumber(bound); }

// Lower modes: 0 the value must not be below the bound, 1 not at or below it; -1 no lower bound.
// Upper modes: 0 not above, 1 not at or above; -1 none. Empty text passes every check.
void checkRange(std::vector<std::string>& messages, const std::string& text, const std::string& name, double low,
                int lowerMode, double high, int upperMode) {
    if (text.empty()) return;
    if (!CommonNumbers::isNumericText(text)) {
        messages.push_back("Improper entry for " + name + ".");
        return;
    }
    const double value = CommonNumbers::ParseSingle(text);
    std::string relation;
    double bound = 0.0;
    if (lowerMode == 0 && value < low) relation = " less than ", bound = low;
    else if (lowerMode == 1 && value <= low) relation = " less than or equal to ", bound = low;
    else if (upperMode == 0 && value > high) relation = " greater than ", bound = high;
    else if (upperMode == 1 && value >= high) relation = " greater or equal to ", bound = high;
    if (relation.empty()) return;
    messages.push_back("A " + name + relation + boundText(bound) + " is not allowed." + " Please enter a new " + name +
                       ".");
}

void checkTemperature(std::vector<std::string>& messages, const std::string& text, const std::string& units) {
    if (text.empty()) return;
    if (!CommonNumbers::isNumericText(text)) {
        messages.push_back("Improper entry for temperature.");
        return;
    }
    if (Units::ConvertTemperature(CommonNumbers::ParseSingle(text), units, "deg. R") < 0.0f)
        messages.push_back("Negative absolute temperatures are not physically possible. Please enter a new temperature.");
}

void checkPressure(std::vector<std::string>& messages, const std::string& text, const std::string& units,
                   const std::string& name) {
    if (text.empty()) return;
    if (!CommonNumbers::isNumericText(text)) {
        messages.push_back("Improper entry for pressure.");
        return;
    }
    if (Units::ConvertPressure(CommonNumbers::ParseSingle(text), units, "psia") < 0.0f)
        messages.push_back("Negative absolute pressures are not physically possible.\r\n Please enter a new pressure for the " +
                           name + ".");
}

}  // namespace

std::vector<std::string> CheckSolutionControlEntries(const SolutionControlEntries& e) {
    std::vector<std::string> m;
    checkRange(m, e.FlowAbsTol, "Flow Rate Tolerance", 0, 1, 0, -1);
    checkRange(m, e.PresAbsTol, "Pressure Tolerance", 0, 1, 0, -1);
    checkRange(m, e.EnthAbsTol, "Enthalpy Tolerance", 0, 1, 0, -1);
    checkRange(m, e.ConsAbsTol, "Concentration", 0, 1, 0, -1);
    checkRange(m, e.FlowRelTol, "Flow Rate Tolerance", 0, 1, 0, -1);
    checkRange(m, e.PresRelTol, "Pressure Tolerance", 0, 1, 0, -1);
    checkRange(m, e.EnthRelTol, "Enthalpy Tolerance", 0, 1, 0, -1);
    checkRange(m, e.ConsRelTol, "Concentration", 0, 1, 0, -1);
    checkRange(m, e.SolverNonProgress, "Solver Non-Progress Iterations", 0, 1, 0, -1);
    checkRange(m, e.Iterations, "Iterations", 0, 1, 0, -1);
    checkRange(m, e.LocalIterations, "Local Iterations", 0, 1, 0, -1);
    checkRange(m, e.FlowRelaxation, "Flow Relaxation", 0, 1, 1, 0);
    checkRange(m, e.PresRelaxation, "Pressure Relaxation", 0, 1, 1, 0);
    checkRange(m, e.ResistRelaxation, "Resistance Relaxation", 0, 1, 1, 0);
    checkRange(m, e.LocalIterationTolerance, "Allowable Tolerance Violation", 1, 0, 0, -1);
    const bool marching = e.Method >= 2 && e.Method <= 5;
    if (marching) {
        checkRange(m, e.Segments, "Length Segment Size", 0, 1, 0, -1);
        checkRange(m, e.MachSize, "Mach Number Increment ", 0, 1, 1, 1);
    }
    if (e.Method == static_cast<int16_t>(SolutionMethod::LumpedIsothermal) && !e.IsothermalTemp.empty() &&
        CommonNumbers::isNumericText(e.IsothermalTemp) &&
        Units::ConvertTemperature(CommonNumbers::ParseSingle(e.IsothermalTemp), e.IsothermalTempUnits, "deg. R") < 0.0f)
        m.push_back("Isothermal temperature is less than absolute zero.");
    checkRange(m, e.AutoDetect, "Iteration AutoDetect", 10, 1, 0, -1);
    checkTemperature(m, e.TempLimitUpper, e.TempLimitUnits);
    checkTemperature(m, e.TempLimitLower, e.TempLimitUnits);
    checkPressure(m, e.PresLimitUpper, e.PresLimitUnits, "Max Pressure Limit");
    checkPressure(m, e.PresLimitLower, e.PresLimitUnits, "Min Pressure Limit");
    if (!e.TempLimitUpper.empty() && !e.TempLimitLower.empty() &&
        CommonNumbers::ParseSingle(e.TempLimitLower) >= CommonNumbers::ParseSingle(e.TempLimitUpper))
        m.push_back("Minimum temperature limit cannot be greater than the maximum limit.");
    checkRange(m, e.Iterations, "Number of Iterations", 0, 1, 0, -1);
    return m;
}

std::string ToleranceUnitsForType(int16_t toleranceType, const std::string& chosenUnits) {
    if (toleranceType == static_cast<int16_t>(ToleranceType::Relative)) return "None";
    return chosenUnits;
}
