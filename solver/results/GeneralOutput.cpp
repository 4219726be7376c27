// The General area of an output build, section by section.
#include "solver/results/GeneralOutput.h"

#include "files/SettingsRecords.h"

namespace SOLVMOD {

GeneralOutputResult WriteGeneralOutput(const GeneralOutputInputs& in) {
    GeneralOutputResult result;
    GeneralOutputLists& lists = result.Lists;
    StartGeneralOutput(lists);
    auto& general = lists.GeneralOutput;

    if (in.GoalSeekInUse) result.VQKWarning = CheckGoalResults(in.Goals, lists);
    WriteGeneralOutputHeader(in.Header, lists);
    if (in.Header.ShowIterationsAndTolerances && in.SolutionControl)
        OUTPUT::BuildSolutionMethodText(general, *in.SolutionControl, in.LoweredRelaxation, in.LoweredTolerance);
    if (in.ShowModelFluidData && in.SystemProperties) {
        OUTPUT::BuildFluidPropertiesText(general, *in.SystemProperties, in.FluidUnits);
        general.insert(general.end(), in.ChemicalComponentLines.begin(), in.ChemicalComponentLines.end());
        OUTPUT::BuildSolutionOptionsText(general, *in.SystemProperties, in.FluidUnits.Digits);
    }
    if (in.ShowOverall && in.OverallLines) {
        if (general.size() > 1 && !general.back().empty() && general.back() != " ") general.push_back("");
        general.insert(general.end(), in.OverallLines->begin(), in.OverallLines->end());
    }
    if (in.Optimization) {
        if (in.GoalSeekInUse) {
            ListOptimizationSettings(general, *in.Optimization);
        } else {
            if (in.Optimization->Level == 2 && in.InitialCost) CheckMaximumInitialCost(*in.InitialCost, lists);
            if (in.Optimization->Level > 1) ListOptimizationSettings(general, *in.Optimization);
            if (in.Optimization->Level > 3) CheckOptimizationValveErrors(in.OptimizedValves, lists);
        }
    }
    general.insert(general.end(), in.CostDatabaseLines.begin(), in.CostDatabaseLines.end());

    if (in.SystemLife) CheckSystemLifeAgainstTime(*in.SystemLife, lists);
    if (in.Relaxation) CheckRelaxationAgainstTolerance(*in.Relaxation, lists);
    CheckSaturation(in.SaturationPoints, in.SaturationDisplayUnits, lists);
    CheckChemicalPropertyRange(in.ChemicalRangePoints, in.SaturationDisplayUnits, lists);
    if (in.Choking) ListSonicChokingWarnings(*in.Choking, lists);
    if (in.FluidRange) CheckCustomFluidTemperatureRange(*in.FluidRange, in.PipeTemperatures, lists);
    CheckStandardFlowUnitsWithMixing(in.ChemicalLibrary, in.NumFluids,
                                     in.SolutionControl && in.SolutionControl->ConcentrationBalance, in.SetFlows, lists);
    ListLocalIterationWarnings(in.LocalIterationFailures, in.LocalIterationTolerance, lists);
    CheckSeparatorRemoval(in.Separators, in.FluidUnits.Digits, lists);
    if (in.ShowDetailedCompressors) CheckCompressorResults(in.Compressors, in.Steady, in.FluidUnits.Digits, lists);
    if (in.Valves && HasValvesToReport(in.Valves->JunctionsByNumber)) ListValveStateWarnings(*in.Valves, lists);
    CheckControlValveOpenPercent(in.ControlValveOpenings, in.Steady, in.FluidUnits.Digits, lists);
    CheckFlowBalance(in.FlowBalance, in.FlowBalanceTolerances, lists);
    CheckEnergyBalance(in.EnergyBalance, in.EnergyBalanceTolerances, lists);
    CheckNegativeJunctionFlow(in.NegativeFlows, in.NegativeFlowTimeUnits, lists);
    CheckPipeLengthElevation(in.PipeLengths, lists);
    if (in.SolutionControl)
        WriteBalanceDisabledCautions(in.SolutionControl->FlowBalance, in.SolutionControl->EnergyBalance, lists);
    if (in.MultiScenario) WriteMultiScenarioOrderListing(in.ShownScenarioPaths, in.ScenariosNotShown, lists);
    ListValveFlowParameters(general, in.SpecialValveCurve, in.SpecialCurveValves);
    ListSpecialPipeLossModels(in.StaticPressureModels, in.AlternateMomentumMixing, in.SpecialLossPipes, lists);
    if (in.ShowDetailedOptimizerControls && in.Optimization) ListOptimizerControlParameters(general, *in.Optimization);
    return result;
}

}  // namespace SOLVMOD
