// Defaults of the working settings records and the database connection text.
#include "files/SettingsRecords.h"

#include <utility>

#include "files/OptimizationParameters.h"

#include "foundation/Fields.h"
#include "platform/Link.h"
#include "model/pipes/Preferences.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"

namespace COMPDATA {

// Sets fields one by one, so what is not named here, PresAbsTol for instance, keeps the value the
// caller's record came with.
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
    // The four tolerance tests start out relative, so the relative tolerances of 0.0001 are in
    // force and the absolute units stay "None", as ToleranceUnitsForType gives for a relative
    // test.
    record.PresTolType = static_cast<int16_t>(ToleranceType::Relative);
    // Without linked type preferences the pressure type falls back to 1, as does the flow type
    // below.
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
    // kNoLimit marks a limit as not given; the range checks then do not hold it against absolute
    // zero.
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
    // Takes the user's preferred time unit, or seconds when none is set; the times and the time
    // step share it.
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
    // Counts only once DifferenceMethod is other than 0; with the default of 0 the range check
    // passes over it.
    record.MaxIterations = 10000;
    record.Relaxation = 1.0f;
}

}  // namespace COMPDATA

namespace ScenarioRecordDefaults {

// Replaces the whole record, so nothing the caller had set survives.
void SetCostSettingsDefaults(CostSettingsRecord& record) { record = CostSettingsRecord{}; }

void SetOptimizationDefaults(OptimizationControlRecord& record, bool goalSeekForm) {
    Optimization::InitOptimizationParameters(record, goalSeekForm, goalSeekForm);
    // Clears the cost types for the optimization form only; the goal seek form keeps what
    // InitOptimizationParameters left there.
    if (!goalSeekForm) record.ObjectiveCostTypes.fill(0);
}

// Resets the report settings but carries over one reserved option, the label count, the display
// mode and each font's bold and italic. Font names and sizes come from the workspace.
void SetVisualReportDefaults(VisualReportControlRecord& record, const WorkspacePreferences& workspace) {
    // The copy must be taken before the reset on the next line, which wipes the values restored
    // from it.
    const VisualReportControlRecord kept = record;
    record = VisualReportControlRecord{};
    record.ReservedOption2() = kept.ShowOptions[4];
    record.NumTextLabels = kept.NumTextLabels;
    record.DisplayMode = kept.DisplayMode;
    const float size = workspace.LabelFontSize;
    const std::pair<VisualReportFont*, const VisualReportFont*> fonts[] = {
        {&record.DataFont, &kept.DataFont}, {&record.TitleFont, &kept.TitleFont}, {&record.LegendFont, &kept.LegendFont}};
    for (const auto& [font, before] : fonts) {
        font->Name = workspace.LabelFontName;
        font->Bold = before->Bold;
        font->Italic = before->Italic;
    }
    record.DataFont.Size = size;
    // Sizes scale with the label font: a label size of 10 gives data 10, title 14 and legend 12.
    record.TitleFont.Size = 1.4f * size;
    record.LegendFont.Size = 1.2f * size;
    record.ShowClosedSymbols() = workspace.UseClosedSymbols ? -1 : 0;
}

}  // namespace ScenarioRecordDefaults

// A relative tolerance is a ratio and carries no unit, so the chosen one is dropped; with any
// other type "psia" comes back as "psia".
std::string ToleranceUnitsForType(int16_t toleranceType, const std::string& chosenUnits) {
    if (toleranceType == static_cast<int16_t>(ToleranceType::Relative)) return "None";
    return chosenUnits;
}
