// The whole General area of an output build: the run header, the listings and every check, in the order
// the Output window shows them, with the warning level they reach.
#pragma once

#include "solver/results/ComponentChecks.h"
#include "solver/results/EnergyBalanceCheck.h"
#include "solver/results/FluidPropertyWarnings.h"
#include "solver/results/GeneralListings.h"
#include "solver/results/GeneralOutputChecks.h"
#include "solver/results/GeneralOutputHeader.h"
#include "solver/results/GeneralOutputLists.h"
#include "solver/results/GeneralOutputSections.h"
#include "solver/results/GeneralOutputTexts.h"
#include "solver/results/OptimizationListings.h"
#include "solver/results/OverallResults.h"
#include "solver/results/SonicChokingWarnings.h"
#include "solver/results/SpecialPipeLossListing.h"
#include "solver/results/ValveStateWarnings.h"

#include <optional>
#include <string>
#include <vector>

struct SolutionControlRecord;
struct SystemPropertiesRecord;

namespace SOLVMOD {

// Everything the General area reads, gathered by the output generator. Optional parts are left empty
// when the model or the output control does not ask for them.
struct GeneralOutputInputs {
    GeneralOutputHeaderInputs Header;
    const SolutionControlRecord* SolutionControl = nullptr;
    float LoweredRelaxation = -1.0f, LoweredTolerance = -1.0f;
    bool ShowModelFluidData = true;
    const SystemPropertiesRecord* SystemProperties = nullptr;
    OUTPUT::FluidTextUnits FluidUnits;
    std::vector<std::string> ChemicalComponentLines;  // the component constants listing, when any
    bool ShowOverall = true;
    std::optional<std::vector<std::string>> OverallLines;  // the overall results, when solved values exist
    std::optional<OptimizationSettingsListing> Optimization;
    std::vector<GoalResult> Goals;
    bool GoalSeekInUse = false;
    std::optional<InitialCostCheck> InitialCost;
    std::vector<OptimizedValve> OptimizedValves;
    std::vector<std::string> CostDatabaseLines;
    std::optional<SystemLifeCheck> SystemLife;
    std::optional<RelaxationState> Relaxation;
    std::vector<SaturationPoint> SaturationPoints;
    SaturationUnits SaturationDisplayUnits;
    std::vector<ChemicalRangePoint> ChemicalRangePoints;
    std::optional<SonicChokingInputs> Choking;
    std::optional<FluidTemperatureRange> FluidRange;
    std::vector<PipeEndTemperatures> PipeTemperatures;
    std::vector<SetFlowJunction> SetFlows;
    bool ChemicalLibrary = false;
    int32_t NumFluids = 1;
    std::vector<IterationFailureListing> LocalIterationFailures;
    double LocalIterationTolerance = 50.0;
    std::vector<SeparatorCheck> Separators;
    bool ShowDetailedCompressors = true;
    std::vector<CompressorCheck> Compressors;
    std::optional<ValveWarningInputs> Valves;
    std::vector<ControlValveOpening> ControlValveOpenings;
    bool Steady = true;
    std::vector<FlowBalanceJunction> FlowBalance;
    FlowBalanceCheckSettings FlowBalanceTolerances;
    std::vector<EnergyBalanceJunction> EnergyBalance;
    EnergyBalanceSettings EnergyBalanceTolerances;
    std::vector<NegativeFlowJunction> NegativeFlows;
    std::string NegativeFlowTimeUnits;
    std::vector<PipeLengthElevation> PipeLengths;
    bool MultiScenario = false;
    std::vector<std::string> ShownScenarioPaths;
    std::vector<ScenarioNotShown> ScenariosNotShown;
    bool StaticPressureModels = false;
    bool AlternateMomentumMixing = false;
    bool SpecialValveCurve = false;
    std::vector<SpecialCurveValve> SpecialCurveValves;
    std::vector<SpecialLossPipe> SpecialLossPipes;
    bool ShowDetailedOptimizerControls = false;
};

struct GeneralOutputResult {
    GeneralOutputLists Lists;
    int16_t VQKWarning = 0;
};

// Builds the General area from nothing; closing the Warnings list ("No Warnings" or the help line) is left
// to the output generator, which does it after the tables have added their own warnings.
GeneralOutputResult WriteGeneralOutput(const GeneralOutputInputs& in);

}  // namespace SOLVMOD
