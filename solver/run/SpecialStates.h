// Special junction states after a converged solve: control valves that lose or regain control, relief valves
// that open or cycle, open check valves that see reverse flow, and curve compressors that take up pressure
// control. The checks change the states of a plain view of the special junctions and read the solved network
// through SpecialStateSolution.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace SOLVMOD {

inline constexpr int16_t kJctControlValve = 9, kJctCheckValve = 10, kJctReliefValve = 21;

// Relief valve kinds.
inline constexpr int16_t kReliefInternal = 1, kReliefAtExit = 2, kReliefInlineExit = 3;

struct SpecialJct {
    int32_t Index = 0;
    int16_t JctType = 0;
    std::string TypeName;
    std::string NumberAndName;  // without "J"; the name left out when empty or the type's own
    int16_t ModelStatus = 0;
    int16_t SpecialCondition = 0;
    int16_t SpecialConditionSolver = 0;
    std::string JctClosedBy;
    double OutputPressureStag = 0.0;  // psia
    double FlowJct = 0.0;
    double JctExitPressure = 0.0;     // psia
    // Control valves: ValveType 0 PRV, 1 PSV, 2 FCV, 3 pressure difference; ValveState 0 controlling, 1 failed
    // closed, 2 failed open. Relief and check valves: ValveState 0 open, 1 closed.
    int16_t ValveType = 0;
    int16_t ValveState = 0;
    bool AlwaysControl = false;
    int16_t FailureActionInletSolver = 1;
    int16_t FailureActionOutletSolver = 1;
    int16_t SolverFailureState = 0;
    bool TransientExists = false;
    double FlowControlSteady = 0.0;
    double PressureControlSteady = 0.0;
    double PressureControlSolver = 0.0;
    double PrSet = 0.0;
    int16_t Stagnation = 0;
    // Relief valves.
    double PrCrackDiff = 0.0;  // psid
    int16_t CrackPressureType = 0;
    std::string CrackPressureUnits = "psid";
    double RSpray = 0.0;
    double MDotSpray = 0.0;
    // Check valves: the re-opening pressure difference, psid.
    double DeltaPressureSolver = 0.0;
    // Compressors.
    int16_t CompressorType = -1;  // 0 on a curve
    bool IsControlDischargePressure = false;
    bool IsControlSuctionPressure = false;
    bool IsCompressorControlling = false;
    int16_t ControlIfExceeded = 0;  // 1 when the pressure exceeds the setting, 2 when below
    bool SubmergedPump = false;
    // Extended-time messages with their times.
    std::vector<std::pair<float, std::string>> Messages;
};

// The loss-of-control test of a control valve: fails, the failing side (1 inlet, 2 outlet), the reason code
// and the pressure shortfall (psid).
struct LossOfControl {
    bool Fails = false;
    int16_t Side = 0;
    int16_t Reason = 0;
    double Shortfall = 0.0;
};

// Pipe-end location at a junction: the pipe's upstream end, its downstream end, or the end on the junction.
enum class PipeEnd { Upstream, Downstream, AtJunction };

// What the checks read of the solved network. Pipe slots are the junction's pipe 1 and pipe 2.
class SpecialStateSolution {
public:
    virtual ~SpecialStateSolution() = default;
    virtual bool IsControllingPRV(const SpecialJct& j) = 0;
    virtual bool IsControllingPSV(const SpecialJct& j) = 0;
    virtual bool IsControllingFCV(const SpecialJct& j) = 0;
    // The outlet leg of the junction is closed (leg type 6).
    virtual bool OutletLegClosed(const SpecialJct& j) = 0;
    virtual LossOfControl CheckControlValveLossOfControl(const SpecialJct& j) = 0;
    virtual double PipeEndPressureStag(const SpecialJct& j, int pipeSlot, PipeEnd end) = 0;
    virtual double PipeFlow(const SpecialJct& j, int pipeSlot) = 0;
    // The flow of the junction's leg times the direction sign of pipe 1 in it, and that leg's type.
    virtual double CheckValveLegFlow(const SpecialJct& j) = 0;
    virtual int16_t JunctionLegType(const SpecialJct& j) = 0;
    virtual double DynamicPressure(const SpecialJct& j, int pipeSlot) = 0;
    virtual double CompressorCurveRise(const SpecialJct& j) = 0;
    virtual double CompressorControlPressure(const SpecialJct& j, double dynamicPressure) = 0;
    virtual int16_t ClosedByStatus(const std::string& closedBy) = 0;
    virtual double ConvertFromPsid(double psid, const std::string& units) = 0;
    // The junction's time-dependent value at t (its steady value without data).
    virtual double TransientValue(const SpecialJct& j, float t, double steadyValue) = 0;
    virtual void SetJctSolutionStatus() = 0;
};

struct RunDriverRecord;

struct SpecialStateRun {
    // The driver's record of the run the checks are for, which keeps the lines of the changes they make.
    RunDriverRecord& Record;
    bool ExtendedTime = false;
    int16_t OptimizationType = 0;
    float StartTime = 0.0f;  // seconds
    float TimeStep = 0.0f;   // seconds
};

// True when no state changed. Mode 1 when a run starts, 4 for a later time step; index -1 from the solve.
bool CheckControlAndReliefValves(std::vector<SpecialJct>& jcts, int32_t mode, int32_t index, SpecialStateSolution& s,
                                 const SpecialStateRun& run);
// Position in jcts of the control valve with the largest pressure shortfall; -1 when none fails.
int32_t FindWorstFailingControlValve(const std::vector<SpecialJct>& jcts, SpecialStateSolution& s);
bool CheckControlValveRegainsControl(SpecialJct& j, float t, SpecialStateSolution& s, const SpecialStateRun& run);
// The pressure difference (psid) that a relief valve's state test compares with its cracking difference, for
// the state the valve is in: an internal valve's drop from pipe 1's outlet to pipe 2's inlet, an at-exit valve's
// pressure at its junction over the exit pressure, an inline exit valve's junction pressure over the exit
// pressure when closed and its signed discharge loss when open. 0 for an unknown valve type.
double ReliefValvePressureDifference(const SpecialJct& j, SpecialStateSolution& s);
bool CheckReliefValveStateChange(const SpecialJct& j, double& d, SpecialStateSolution& s);
bool CheckCheckValveStateChange(const SpecialJct& j, SpecialStateSolution& s, const SpecialStateRun& run);
std::string BuildJunctionTimeMessage(const SpecialJct& j, float time, const std::string& eventText);

}  // namespace SOLVMOD
