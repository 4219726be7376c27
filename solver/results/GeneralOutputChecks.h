// Checks of a solution that the General tab reports as cautions and warnings: balances, relaxation
// against tolerance, local iteration failures, pipe length against elevation, the built-in fluid's
// temperature range, cost and goal results, control valve openings and valves after optimization.
// Each takes the solved values it needs, appends tagged lines to the Warnings list and raises the level.
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// --- Flow balance (steady, mass flow preference) ---
struct FlowBalanceJunction {
    int16_t JctType = 0;
    std::string Label;             // number and name, no "J", default name left out
    int16_t ReliefValveType = 0;
    int16_t NumPipes = 0;
    double NetInflow = 0.0;        // lbm/sec from its pipes (unset marker when not solved)
    bool HasBoundaryFlow = false;  // a branch whose boundary flow has a unit
    double BoundaryFlow = 0.0;     // lbm/sec
    double LargestPipeFlow = 0.0;  // lbm/sec
};
struct FlowBalanceCheckSettings {
    int16_t FlowTolType = 1;
    double FlowRelTol = 0.0;
    double FlowAbsTol = 0.0;       // lbm/sec
    std::string FlowUnit = "lbm/sec";
    double FactorFromLbmPerSec = 1.0;
};
void CheckFlowBalance(const std::vector<FlowBalanceJunction>& junctions, const FlowBalanceCheckSettings& settings,
                      GeneralOutputLists& lists);

// --- Relaxation in force against the relative tolerances ---
struct RelaxationState {
    int16_t PresTolType = 0, FlowTolType = 0;
    double PresRelTol = 0.0, FlowRelTol = 0.0;
    double PresRelaxation = 1.0, FlowRelaxation = 1.0;
};
void CheckRelaxationAgainstTolerance(const RelaxationState& state, GeneralOutputLists& lists);

// --- Local iteration failures ---
struct IterationFailureListing {
    std::string Message;
    double ErrorValue = 0.0;
    double Tolerance = 0.0;
};
void ListLocalIterationWarnings(const std::vector<IterationFailureListing>& failures, double localIterationTolerance,
                                GeneralOutputLists& lists);

// --- Pipe length against its change of elevation ---
struct PipeLengthElevation {
    int16_t Number = 0;
    double Elevation1 = 0.0, Elevation2 = 0.0;  // feet
    double LengthTotal = 0.0;                   // feet
    int16_t UpstreamJctNumber = 0, DownstreamJctNumber = 0;
};
void CheckPipeLengthElevation(const std::vector<PipeLengthElevation>& pipes, GeneralOutputLists& lists);

// --- The built-in fluid's temperature range ---
struct FluidTemperatureRange {
    float MaxTemp = 0.0f, MinTemp = 0.0f;  // in TemperatureUnits; 0 or below: no limit
    std::string TemperatureUnits;
};
struct PipeEndTemperatures {
    int16_t Number = 0;
    bool Closed = false;
    double Inlet = 0.0, Exit = 0.0;  // stagnation, deg. R
};
void CheckCustomFluidTemperatureRange(const FluidTemperatureRange& range, const std::vector<PipeEndTemperatures>& pipes,
                                      GeneralOutputLists& lists);

// --- Cost system life against the simulated time ---
struct SystemLifeCheck {
    int16_t CostLevel = 0;
    bool Steady = true;
    double SystemLife = 0.0;
    std::string SystemLifeUnits = "years";
    int32_t TimeSteps = 0;
    double TimeStep = 0.0;
    std::string TimeStepUnits = "hr";
};
void CheckSystemLifeAgainstTime(const SystemLifeCheck& check, GeneralOutputLists& lists);

// --- Maximum initial cost ---
struct InitialCostCheck {
    double MaxInitialCost = -1.0;   // below 0: not set
    std::string MonetaryUnits = "$";
    int16_t ObjectiveCategory = 0;  // 10: monetary cost
    double InitialCostDollars = 0.0;
    // Dollars into MonetaryUnits: the currency may be the model's own, so the maker of the check, who holds the
    // model, works it out.
    double MonetaryFactorFromDollars = 1.0;
    int16_t UnitStyle = 0;          // the cost report's power of ten
    int16_t ItemsNumDecimal = 0;
};
void CheckMaximumInitialCost(const InitialCostCheck& check, GeneralOutputLists& lists);

// --- Control valve opening (steady runs) ---
struct ControlValveOpening {
    std::string Label;       // number and name, no "J", name always shown
    std::string JctClosedBy; // empty when not closed by another object
    double OpenFraction = 0.0;
};
void CheckControlValveOpenPercent(const std::vector<ControlValveOpening>& valves, bool steady, int16_t digits,
                                  GeneralOutputLists& lists);

// --- Valves whose optimized state breaks their own limits ---
struct OptimizedValve {
    int16_t JctType = 0;
    std::string Label;                 // number and name, no "J", name always shown
    int16_t SpecialConditionSolver = 0;
    bool HasFirstPipe = false;
    double FirstPipeFlow = 0.0;            // lbm/sec
    // Relief valves: their state (0 open, 1 closed), the pressure difference their own state test compares with
    // the cracking difference, and that cracking difference, both psid.
    int16_t ValveState = 0;
    double PressureDifference = 0.0;
    double PrCrackDiff = 0.0;
    int16_t ControlValveType = 0;
    double StagnationPressureLoss = 0.0;   // psid
};
void CheckOptimizationValveErrors(const std::vector<OptimizedValve>& valves, GeneralOutputLists& lists);

// --- Goal seek goals ---
struct GoalResult {
    bool Apply = false;
    bool Met = true;
    std::string Message;
    // A variable stopped at one of its bounds (the message names it): the bounds, not the tolerances, kept the goal.
    bool VariableAtBound = false;
};
// Returns the Output window's goal flag: -1 when a goal failed, else 0.
int16_t CheckGoalResults(const std::vector<GoalResult>& goals, GeneralOutputLists& lists);

// A line " " after a last line that is not blank.
void AddSeparatorLine(std::vector<std::string>& list);

}  // namespace SOLVMOD
