// The solver's view of the model being set up: per junction and pipe what the leg construction, the model
// status, the leg types and the pre-solve checks read and write, the legs, and the junction equations.
// Filled from the working model before a set-up (or by tests and benchmarks directly); the results are
// copied back to the pipes and junctions afterwards.
#pragma once

#include "files/Model.h"
#include "solver/setup/CLegObject.h"
#include "units/UnitName.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A model's scenario output lists: kept by the results, above the set-up; the network only points at them.
struct ResultsModelModuleState;
// A model's mixture in the property library: the library's, below; the network points at it.
namespace ChemLib {
struct MixtureModuleState;
}

namespace SOLVMOD {

// Junction type codes as the model numbers them.
enum class SetupJctType : int16_t {
    Branch = 1, Tank = 2, AssignedFlow = 3, AssignedPressure = 4, AreaChange = 5, Bend = 6, TeeWye = 7,
    Valve = 8, ControlValve = 9, CheckValve = 10, DeadEnd = 11, Orifice = 12, Venturi = 13, Screen = 14,
    HeatExchanger = 15, SprayDischarge = 16, CompressorFan = 17, GeneralComponent = 20, ReliefValve = 21,
    Separator = 26, ThreeWayValve = 27,
};

// Model status codes of pipes and junctions.
enum class ModelStatusCode : int16_t {
    Normal = 0, ClosedByUser = 1, OpenedByUser = 2, ClosedByOne = 3, ClosedBySeveral = 4, FailedClosed = 5,
    FailedOpen = 6, CrackedOpen = 7, Indeterminent = 8, FailedAddedPressure = 11,
};
constexpr int16_t code(ModelStatusCode s) { return static_cast<int16_t>(s); }

// Control valve kinds (ValveType of type 9) and relief valve kinds (ValveType of type 21).
inline constexpr int16_t kControlValvePRV = 0, kControlValvePSV = 1, kControlValveFCV = 2, kControlValvePDCV = 3;

// Members run from eight-byte to one-byte fields so that the record, one per junction, carries no padding; a
// field's comment says the group it belongs to.
struct SetupJct {
    std::string Name;
    std::string JctClosedBy;
    // Signed pipe indexes in connection order: + the pipe ends here, - it starts here; 0 an empty position.
    std::vector<int16_t> Pipes;
    // Legs ending here (signed: -leg at its first junction, +leg at its last), and the leg holding it.
    std::vector<int32_t> LegsAtJctSigned;
    // Branch boundary flow.
    double BoundaryFlow = 0.0;
    double CompressorDesignFlowVol = 0.0;
    double CompressorControlFlowVol = 0.0;
    // Pressure of a tank's surface or of an assigned pressure (psia), and whether its energy is balanced.
    double BoundaryPressure = 0.0;
    // An actual volume the junction sets (ft3/s; a branch's and an assigned flow's signed as FlowJct, a flow
    // control valve's its set flow): its mass flow FlowJct follows the density where the volume is measured, the
    // junction's for a branch, its pipe's end for an assigned flow and the inlet pipe's end for a valve.
    double VolumetricFlow = 0.0;
    // Solver values.
    double FlowJct = 0.0;
    double OutputPressureStag = 0.0;
    double PrSet = 0.0;                      // set pressure of a control valve, psia
    double CompressorControlPressure = 0.0;  // control pressure of a compressor at time 0, psia
    // The head (feet) a compressor's discharge- or suction-head control holds: its control pressure is the
    // atmosphere's plus the column of that height at the density on the side held, weighed as the solve goes.
    double CompressorControlHead = 0.0;
    // What the review of special states after a solve needs of control and relief valves: the failure action on
    // the outlet side, the reason of the last loss of control, the steady set points (psia, lbm/s) with the
    // solver's set pressure before the dynamic part and whether the junction has time-dependent data; a relief
    // valve's cracking difference (psid) and its units.
    double PressureControlSteady = 0.0;
    double PressureControlSolver = 0.0;
    double FlowControlSteady = 0.0;
    double PrCrackDiff = 0.0;
    // The set flow as the user entered it, in the user's own unit: an assigned flow's flow, a control valve's or
    // compressor's control value, a compressor's design flow.
    float UserFlowValue = 0.0f;
    float UserControlValue = 0.0f;
    float UserDesignFlowHead = 0.0f;
    // The unit of the one flow setting a standard-volume unit can give (assigned flow, branch inflow, flow-control
    // valve, mass-flow compressor): UserFlowValue, UserControlValue or UserDesignFlowHead as the junction reads it.
    // Unit names are a few texts shared by every junction: kept once, four bytes here.
    Units::UnitName UserFlowUnits;
    // A relief valve's cracking difference (psid) and its units: see PrCrackDiff.
    Units::UnitName CrackPressureUnits;
    int32_t JctEqnNumber = 0;
    int32_t NumClosedLegsAtJct = 0;  // of LegsAtJctSigned
    int32_t JctInWhichLeg = 0;
    int32_t LegPositionIndex = -1;
    int16_t Number = 0;
    int16_t JctType = 0;
    int16_t SpecialCondition = 0;
    int16_t SpecialConditionSolver = 0;
    int16_t ModelStatus = 0;
    int16_t SolutionStatus = 0;
    // Valve state of valves, control valves, check valves and relief valves; compressor state otherwise.
    int16_t State = 0;
    int16_t ValveType = 0;
    int16_t FailureActionInletSolver = 0;  // a control valve short of inlet pressure: 0 opens fully, 1 closes
    int16_t FlowPosition = 0;  // assigned flow position: 0 inflow, 1 outflow
    // Compressor: type 1 volumetric, 2 mass; control type 1 volumetric, 2 mass flow control.
    int16_t CompressorType = 0;
    int16_t ControlType = 0;
    int16_t ControlState = 0;
    int16_t ControlIfExceeded = 0;  // above 0: the control acts only once its setting is exceeded
    int16_t HeatExchangerType = 0;  // 0 an applied heat rate
    // What an assigned pressure, a PRV's or PSV's set pressure or a compressor's control pressure holds:
    // 0 the stagnation pressure, 1 the static pressure.
    int16_t Stagnation = 0;
    int16_t FailureActionOutletSolver = 0;  // special states: see PressureControlSteady
    int16_t SolverFailureState = 0;
    int16_t CrackPressureType = 0;
    int16_t JctDoneStatus = 0;  // mark of the dead-headed search
    bool ExitType = false;  // a valve or orifice discharging to a back pressure
    bool AlwaysControl = false;
    bool IsThereBoundaryFlow = false;
    bool BoundaryFlowUnitsDefined = false;
    bool IsFixedFlowCompressor = false;
    bool IsControlFlowCompressor = false;
    bool IsControlDischargePressure = false;
    bool IsControlSuctionPressure = false;
    bool IntegralCheckValve = false;
    bool BalanceEnergy = false;
    bool SubmergedPump = false;
    bool TransientExists = false;
    bool Selected = false;      // on the workspace

    int32_t NumberOfPipes() const;
    int32_t NumLegsAtJct() const { return static_cast<int32_t>(LegsAtJctSigned.size()); }
    int32_t NumOpenLegsAtJct() const { return NumLegsAtJct() - NumClosedLegsAtJct; }
    bool Is(SetupJctType t) const { return JctType == static_cast<int16_t>(t); }
};

struct SetupPipe {
    // Members run from eight-byte to one-byte fields so that the record, one per pipe, carries no padding.
    std::string PipeClosedBy;
    double LengthTotalFeet = 0.0;
    double OutputFlowPipe = 0.0;
    // Flow area (ft²) and the stagnation state at the inlet end that starting flows are estimated from.
    double Area = 0.0;
    double InletPressureStag = 0.0;     // psia
    double InletTemperatureStag = 0.0;  // °R
    double InletGamma = 1.4;
    double InletZ = 1.0;
    double InletRg = 53.35;  // ft·lbf/(lbm·°R)
    double MachNumber1 = 0.0, MachNumber2 = 0.0;
    double AmbientTemperatureDegR = 530.0;
    double OutletTemperatureStag = 0.0;  // °R
    double OutputPressureStag1 = 0.0;    // stagnation pressure at end 1, psia
    int32_t PipeInWhichLeg = 0;
    int32_t LegPositionIndex = 0;
    int32_t ChokeStatus = 0;
    int32_t NumCompSections = 1;
    int32_t WallSections = 0;
    int16_t Number = 0;
    int16_t UpstreamJctIndex = 0;
    int16_t DownstreamJctIndex = 0;
    int16_t SpecialConditionSolver = 0;
    int16_t ModelStatus = 0;
    int16_t SolutionStatus = 0;
    int16_t HeatTransferModel = 0;  // 1 isothermal, 2 general heat transfer, 3 constant heat flux
    bool InternalConvectionApplied = false;
    bool Selected = false;               // on the workspace

    int16_t GetOtherJctIndex(int16_t current) const {
        return current == UpstreamJctIndex ? DownstreamJctIndex : UpstreamJctIndex;
    }
};

struct RunReportRecord;

struct SetupNetwork {
    // Where the set-up steps that have only the network in hand record the lines they tell: the report of the run
    // whose network this is (none: a network a test built by hand, whose lines are only shown).
    RunReportRecord* Report = nullptr;
    // The model this network was set up from, which the solve and the output read.
    std::optional<Model> Source;
    // A run's scenario output lists and mixture are its model's (ScenarioOutputsOf, MixtureOf). A network built by
    // hand, in a test or a bench, with no model's pieces to carry them, points at lists and a mixture of its own.
    ResultsModelModuleState* ScenarioOutputs = nullptr;
    ChemLib::MixtureModuleState* Mixture = nullptr;
    // Positions 1..n; position 0 unused.
    std::vector<SetupJct> Jcts{SetupJct{}};
    std::vector<SetupPipe> Pipes{SetupPipe{}};
    std::vector<CLegObject> Legs{CLegObject{}};
    std::vector<int16_t> EqnJctIndex{0};
    int32_t NumJctEqns = 0;
    // Dead-headed boundaries found before the run, the junctions their walks end at and the pressures there.
    std::vector<int16_t> DeadHeadedBoundaries, DeadHeadedEnds;
    std::vector<double> DeadHeadedPressures;
    // 1 steady state, 0 extended time: the analysis type of the model the run was set up from.
    int16_t AnalysisType = 1;

    int32_t NumJcts() const { return static_cast<int32_t>(Jcts.size()) - 1; }
    int32_t NumPipes() const { return static_cast<int32_t>(Pipes.size()) - 1; }
    int32_t NumLegs() const { return static_cast<int32_t>(Legs.size()) - 1; }
    int32_t NumDeadHeaded() const { return static_cast<int32_t>(DeadHeadedBoundaries.size()); }
    SetupJct& Jct(int32_t index) { return Jcts[static_cast<size_t>(index)]; }
    const SetupJct& Jct(int32_t index) const { return Jcts[static_cast<size_t>(index)]; }
    SetupPipe& Pipe(int32_t index) { return Pipes[static_cast<size_t>(index)]; }
    const SetupPipe& Pipe(int32_t index) const { return Pipes[static_cast<size_t>(index)]; }
    CLegObject& Leg(int32_t index) { return Legs[static_cast<size_t>(index)]; }
    const CLegObject& Leg(int32_t index) const { return Legs[static_cast<size_t>(index)]; }

    // Adds a junction and returns its index.
    int16_t AddJct(int16_t number, SetupJctType type);
    // Adds a pipe drawn from junction `from` to junction `to` (indexes, 0 for none), connecting it at both.
    int16_t AddPipe(int16_t number, int16_t from, int16_t to);
};

// Asked of a network that was set up without the model it came from: whoever sets a run up hands it its model, so
// this is a fault of the caller, never a failure of the solve, and the run's error handling lets it through.
using ::ModelMissingError;

// The model the network was set up from.
inline Model ModelOf(const SetupNetwork& net) {
    if (!net.Source) throw ModelMissingError("SOLVMOD::ModelOf: the network was set up without its model");
    return *net.Source;
}

// The scenario output lists of the model the network was set up from (a network built by hand: the lists it was
// pointed at).
inline ResultsModelModuleState& ScenarioOutputsOf(const SetupNetwork& net) {
    if (net.ScenarioOutputs != nullptr) return *net.ScenarioOutputs;
    return ModelOf(net).ScenarioOutputs();
}

// The mixture of the model the network was set up from (a network built by hand: the mixture it was pointed at).
inline ChemLib::MixtureModuleState& MixtureOf(const SetupNetwork& net) {
    if (net.Mixture != nullptr) return *net.Mixture;
    return ModelOf(net).Mixture();
}

}  // namespace SOLVMOD
