// Preparing the solver's arrays for a run and handing results over afterwards: objects sorted by number,
// matrix junctions that need no pressure equation dropped, and the solved state transferred to the model's
// initial guesses.
#pragma once

#include "solver/setup/SetupNetwork.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// Pipe and junction indexes in increasing number (positions 1..n; position 0 unused), and those numbers.
struct ObjectNumberOrder {
    std::vector<int16_t> PipeIndexByNumber{0}, JctIndexByNumber{0};
    std::vector<int16_t> PipeNumbersSorted{0}, JctNumbersSorted{0};
};

// The number order of the network's pipes and junctions: a value of the network alone, so no run sees the order
// of another model's network.
ObjectNumberOrder SortObjectIndicesByNumber(const SetupNetwork& net);
// Removes from the matrix junction list every junction at which no leg has flow group 0.
void DropFixedFlowMatrixJunctions(SetupNetwork& net);

// Every junction's model status back to 0 and its valve state to the run's start (control and check valves 0,
// relief valves 1 closed); with the flag the closed-by texts go too (dead ends keep theirs). Pipes likewise.
void ResetValveStates(SetupNetwork& net, bool clearClosedBy);
// The solver state of one leg copied onto another (the scratch leg of a rebuild).
void CopyLegState(SetupNetwork& net, int32_t source, int32_t target);
// The solver's two local-iteration options, for the settings writer.
void GetLocalIterationOptions(int16_t& first, int16_t& second);
// Whether the concentration balance stays on: only when it is on, the model has more than one leg and the
// junctions that supply fluid carry different fluids. `supplies` says which junctions supply fluid to the run
// and `fluidNames` their fluids (both indexed like the junctions).
bool CheckConcentrationBalance(const SetupNetwork& net, bool balanceOn, const std::vector<bool>& supplies,
                               const std::vector<std::string>& fluidNames);

// The initial guesses of one pipe or junction and its solved state, for the transfer of results.
struct TransferPipe {
    int16_t InitialFlowType = 0;  // 0 mass, 1 volumetric
    std::string InitialFlowUnit;
    double InitialFlow = 0.0;
    double SolvedFlow = 0.0;         // lbm/s
    double PipeEndDensity = 0.0;     // lbm/ft³
};

struct TransferJunction {
    int16_t InitialPressureType = 0;  // the preference kinds of the unit system: pressure or head
    std::string InitialPressureUnit;
    double InitialPressure = 0.0;
    std::string InitialTemperatureUnit;
    double InitialTemperature = 0.0;
    double SolvedPressureStag = 0.0;     // psia
    double SolvedTemperatureStag = 0.0;  // °R
};

// The user's preferences and unit conversions the transfer needs.
class TransferPreferences {
public:
    virtual ~TransferPreferences() = default;
    virtual bool VolumetricFlowPreferred() = 0;
    virtual std::string PreferredFlowUnit() = 0;
    virtual bool HeadPreferred() = 0;
    virtual int16_t PreferredPressureType() = 0;
    virtual std::string PreferredPressureUnit() = 0;
    virtual std::string PreferredTemperatureUnit() = 0;
    // Mass flow (lbm/s) or volumetric flow (ft³/s) into the unit; psia and °R into theirs.
    virtual double FlowInUnit(double solverFlow, const std::string& unit) = 0;
    virtual double PressureInUnit(double psia, const std::string& unit) = 0;
    virtual double TemperatureInUnit(double rankine, const std::string& unit) = 0;
    // The temperature limited to the range of the fluid properties, °R.
    virtual double ClampTemperatureToPropertyRange(double rankine) = 0;
};

// flag -1 the Edit Transfer command and the graph window, 0 after a run (nothing when optimizing, type 4 or
// more). True when something was transferred.
bool TransferResultsToInitialGuesses(std::vector<TransferPipe>& pipes, std::vector<TransferJunction>& junctions,
                                     int16_t flag, int16_t optimizationType, TransferPreferences& preferences);

}  // namespace SOLVMOD
