// What the leg march asks of the junctions it passes: the loss factor for a pipe, the discharge state of a
// compressor and the state after a heat exchanger; and the junction physics the set-up calls.
#pragma once

#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/setup/SolverPhysics.h"

#include <cstdint>

namespace SOLVMOD {

// The loss factor K of the junction for the pipe at the signed leg flow (referred to that pipe's dynamic
// pressure). Valves take their flow-dependent K; boundaries, branches and machines none.
double JunctionLossFactor(const NetworkRun& run, int32_t jct, int32_t pipe, double legFlow);

// The discharge pipe's inlet state behind the compressor at the junction: the rise on its curve (or the set
// pressure it controls) added to the suction stagnation pressure. P0 in is the junction's pressure. Returns the
// ideal power (Btu/s); with store the machine keeps it with the ideal enthalpy rise and the efficiency used.
double SolveCompressorOutletState(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double& P0, double& T0,
                                  double& h0, double& P, double& T, double& M, double& Z, double& k, bool store);
// The same for a machine that sets the flow or holds its suction pressure: the discharge stagnation pressure P0
// comes from the march, the suction is the first pipe.
double SolveFlowSetCompressorOutletState(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double P0,
                                         double& T0, double& h0, double& P, double& T, double& M, double& Z, double& k,
                                         bool store);

// The suction pipe's outlet pressure (static or stagnation); it keeps the stagnation value as the junction's.
double GetCompressorSuctionPressure(const NetworkRun& run, int32_t jct, bool staticPressure);
// The discharge pipe's inlet pressure (static or stagnation).
double GetCompressorDischargePressure(const NetworkRun& run, int32_t jct, bool staticPressure);
// The rise (psid) at mass flow W: the machine's own (speed ≤ 0 the run's, density ≤ 0 the suction pipe's) or,
// for a machine holding a pressure and not forced onto its curve, the rise its set point demands.
double GetCompressorCurveValue(const NetworkRun& run, int32_t jct, double W, bool force, double speed, bool staticBasis,
                               bool allowNegative, double density);
// Runout mass flow (lbm/s) of the configuration in use at the current speed; 1e30 without runout units.
double GetCompressorRunoutFlow(const NetworkRun& run, int32_t jct);
// Ideal power (Btu/s) of the compression at the flow; with takeLegFlow the flow becomes the suction leg's.
double ComputeCompressorIdealPower(const NetworkRun& run, int32_t jct, bool takeLegFlow, double& flow);
// The machine's ideal and actual power and its efficiency at the solved state.
void ComputeCompressorPower(const NetworkRun& run, int32_t jct);
// New best-efficiency points of the curve machines with power curves at their suction density (0: all).
void UpdateCompressorBEP(const NetworkRun& run, int32_t jct);

// Every exchanger thermally linked to another (only the one at jct when it is above 0) takes the partner's solved
// stream as its secondary stream: the flow and stagnation temperature entering the partner and the specific heat
// at the mean static state across it. Nothing happens in a model with fewer than two exchangers.
void SetLinkedExchangerStreams(const NetworkRun& run, int32_t jct);

// The pipe's inlet state behind the heat exchanger at the junction.
void ComputeHeatExchangerHeatRate(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double& P0, double& T0,
                                  double& h0, double& P, double& T, double& M, double& Z, double& k);

// Pressure rise (psid) of the compressor at the junction for a mass flow (lbm/s), from the suction pipe's state.
double CompressorRiseAt(const NetworkRun& run, int32_t jct, double massFlow);

// +1 when the machine at the junction pushes along the leg's direction (its suction pipe comes first in the
// leg), −1 against it.
int CompressorDirectionInLeg(const SetupNetwork& net, int32_t jct, int32_t leg);
// The machine's pressure rise as the leg sees it at the leg flow: along the leg's direction, its curve at the
// flow through it in its own direction (none for flow running back through it).
double CompressorRiseAlongLeg(const NetworkRun& run, int32_t jct, int32_t leg, double legFlow);

// The relative speed at which the speed-controlled machine at the junction meets its set point at the suction
// pipe's solved flow: the rise a discharge-pressure controller needs above the suction pressure, a suction-pressure
// controller above its set point, and a flow controller the rise the network asks across it.
double ComputeCompressorControlSpeed(const NetworkRun& run, int32_t jct);
// The relative speed the machine runs at now: 0 switched off, the control speed when it controls, else the
// run's speed; 1 when there is no sound answer.
double GetCompressorSpeedRatio(const NetworkRun& run, int32_t jct);

// Gas constant (Btu/(lbm·°R)) of a mixture of the run's components at the mass fractions conc(1..n); 0 when
// the fractions are all 0.
double MixtureGasConstant(const NetworkRun& run, const std::vector<double>& conc);

// The junction models of the network solve, for the set-up's physics link. Each call answers for the run the
// set-up was handed; handed none (a caller without a run), the answer is 0.
class NetworkJunctionPhysics : public JunctionPhysics {
public:
    // The instance registered at start-up for the run's network.
    // stands alone: holds no state; the one implementation of its links, installed at start-up.
    static NetworkJunctionPhysics& Instance();
    double ComputeValveLoss(const PhysicsRun& run, int32_t jct, double flow) override;
    double GetCompressorCurveValue(const PhysicsRun& run, int32_t jct, double volumetricFlow) override;
    double ComputeCompressorControlFlow(const PhysicsRun& run, int32_t jct) override;
    double ComputeJctGasConstant(const PhysicsRun& run, int32_t jct) override;
};

}  // namespace SOLVMOD
