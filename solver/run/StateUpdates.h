// Junction states between the time steps of an extended-time run: every junction takes its time-dependent
// data at the new time, valves and compressors change state where the last solution says so, and the model
// status and legs are rebuilt as far as the changes require.
#pragma once

#include "solver/run/ExtendedTimeEvents.h"
#include "solver/run/SpecialStates.h"

#include <cstdint>
#include <vector>

namespace SOLVMOD {

inline constexpr int16_t kJctBranch = 1, kJctTankType = 2, kJctAssignedFlowType = 3, kJctAssignedPressureType = 4,
                         kJctSpray = 16, kJctCompressor = 17, kJctThreeWayValve = 27;

// A junction with its time-dependent data and the per-type values the update sets (solver units).
struct StateJct : SpecialJct {
    EventJunction Data;  // TransientExists, tables, event state
    int32_t JctEqnNumber = 0;
    double BoundaryFlowSolver = 0.0, SteadyFlow = 0.0;
    int16_t TankType = 0;  // 0 infinite, 1 finite open, 2 finite
    double SurfacePressureSteady = 0.0, SurfacePressureSolver = 0.0, SurfacePressureSolverPreviousTime = 0.0;
    double PressureMaxSolver = 0.0, PressureMinSolver = -1.0;
    bool IsReferencePressure = false;
    double FlowSolver = 0.0;
    int16_t Position = 0;
    double PressureSteady = 0.0, PressureSolver = 0.0;
    double LastFlow = 0.0, LastPressure = 0.0;
    double LossCoefficient0 = 0.0;  // c0 of the junction's loss coefficients
    int16_t LossType = 0;
    double SteadyCdA = 0.0, CdASolver = 0.0, SpargerHolesSolver = 1.0, ExitPressureSolver = 0.0;
    bool SprayMarked = false;
    int16_t ControlType = 0;
    double SteadySpeed = 0.0, SpeedSolver = 0.0;
    double CompressorFlowSolver = 0.0;
    double SteadyPressureDownstream = 0.0, DischargePressureSolver = 0.0;
    double SteadyPressureUpstream = 0.0, SuctionPressureSolver = 0.0;
    double SteadyPressureRise = 0.0, HeadRiseSolver = 0.0, PressureRiseSolver = 0.0;
    int16_t NumberParallelPumps = 1, NumberSeriesPumps = 1;
    double BackPressurePsia = 0.0;
    bool DischargesToBackPressure = false;
    double Cv1Solver = 0.0, Cv2Solver = 0.0;
    // False for a junction that takes its time-dependent data here but whose state the checks after a solve
    // do not review (they lack its failure data): it is left out of the checks run before the step.
    bool StateReviewed = true;
    // A machine whose table gives volumetric flows: its steady volume per unit and its volume (ft³/s), and
    // the density its last solution found (lbm/ft³), at which the volume counts as a mass flow; the density is
    // 0 when the table gives mass flows.
    double SteadyVolume = 0.0, VolumeSolver = 0.0;
    double FlowDensity = 0.0;
};

// What the update needs beyond the junctions: the legs, the three-way valve's loss data, and the rebuilds.
class StateRefresh {
public:
    virtual ~StateRefresh() = default;
    // Some leg at the junction has leg type 0.
    virtual bool HasVariableLeg(const StateJct& j) = 0;
    // A three-way valve at the position: sets Cv1Solver and Cv2Solver.
    virtual void SetSolverLossValue(StateJct& j, double position) = 0;
    virtual void TransientUpdate(StateJct& j) = 0;
    // Closed-by marks cleared, model status, junction status, relief paths, set pressures, fixed leg flows,
    // choke status, leg types and groups, compressor rises.
    virtual void RebuildAfterStateChange() = 0;
    // Junction status; with fixed flows the fixed legs' flows, choke reset and dependent leg types; with set
    // pressures the set pressures; then the leg types and groups.
    virtual void RefreshAfterDataChange(bool fixedFlow, bool setPressure) = 0;
};

// True when a and b have the same sign (zero its own) and lie within the ratio 0.99999 of each other.
bool ValuesAgree(double a, double b);

// A three-way valve's special condition from its two flow coefficients: 1 both legs shut, 3 the first, 4 the second,
// 0 both open.
int16_t ThreeWayValveCondition(double cv1, double cv2);

// After step k at time t0, for the step that follows (junction 0: all). The special states are checked first
// for k >= 1. Returns the status (0).
int16_t UpdateSpecialJunctionStates(std::vector<StateJct>& jcts, float t0, int32_t k, int32_t junction,
                                    SpecialStateSolution& solution, StateRefresh& refresh, const SpecialStateRun& run,
                                    float stopTime);

}  // namespace SOLVMOD
