// Junction values that need the junction's node state and its pipes' end states: closed and flow tests, the
// dynamic pressure at the inlet or outlet, and the static and stagnation pressure losses. Solver units (psia, psid).
#pragma once

#include "solver/setup/JunctionLossTables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

// True while the junction passes flow: not closed by its special condition, failed open, or in an open state.
bool IsJunctionClosed(const NetworkRun& run, int32_t jct);
// The pipe's solved flow enters the junction (pipe 0: the junction's first pipe).
bool IsPipeFlowIntoJunction(const NetworkRun& run, int32_t jct, int32_t pipe);
bool AreJunctionPipeLossesZero(const NetworkRun& run, int32_t jct);
// P0 - P of the pipe end on that side (1 inlet, 2 outlet); 0 for tanks and without flow.
double GetJunctionDynamicPressure(const NetworkRun& run, int32_t jct, int16_t side);
double GetJunctionMixedDynamicPressure(const NetworkRun& run, int32_t jct);
double GetJunctionStaticPressureLoss(const NetworkRun& run, int32_t jct);
double GetJunctionStagnationPressureLoss(const NetworkRun& run, int32_t jct);

}  // namespace SOLVMOD

namespace SOLVMOD {

// The junction's pressure on either side, psia: kind 1 static inlet, 2 static outlet, 3 stagnation inlet,
// 4 stagnation outlet; any other kind 0. "No Solution" on a side without solution; markers of the loss pass on.
float GetJunctionInletOutletPressure(const NetworkRun& run, int32_t jct, int16_t kind);

}  // namespace SOLVMOD

namespace SOLVMOD {

// Selector texts "Inlet", "Outlet" and "Across", case ignored. Values need the junction's node state, which the
// model's junction (Junctions) holds after a run; without it they are "N/A".
double GetJunctionTemperature(const NetworkRun& run, int32_t jct, const std::string& selector, bool staticValue);
double GetJunctionEnthalpy(const NetworkRun& run, int32_t jct, const std::string& selector, bool staticValue);
double GetJunctionDynamicTemperature(const NetworkRun& run, int32_t jct, const std::string& selector);
double GetJunctionDynamicEnthalpy(const NetworkRun& run, int32_t jct, const std::string& selector);
// Fills both arrays from the solved state, sized to the pipes: a pipe with flow takes, at its first-end junction,
// the stagnation enthalpy that a compressor or fan, a heat exchanger, or a control valve controlling as a
// pressure-reducing or flow-control valve adds or takes (junction minus pipe inlet); every other entry is 0.
void ComputePipeEndEnthalpyLosses(const NetworkRun& run);
// The stagnation enthalpy the junction takes from the flow through it; "N/A" where the junction mixes several
// streams (tanks, branches, tees and spray discharges outside their one- or two-pipe forms).
double GetJunctionEnthalpyLoss(const NetworkRun& run, int32_t jct);
// The junction's loss factor K at the solved flows; "See Losses" where one K cannot describe the junction.
double GetJunctionLossFactor(const NetworkRun& run, int32_t jct);
// Mach number at the junction's flow restriction (its CdA) for its first pipe's flow; Z receives that pipe's
// compressibility at the junction. "N/A" for a closed junction or one with three or more pipes.
double GetJunctionRestrictionMach(const NetworkRun& run, int32_t jct, double& Z);
// A flow below -1e29 asks for the reference pipe's solved flow and receives it.
double GetJunctionSonicFlowArea(const NetworkRun& run, int32_t jct, double& flow);

}  // namespace SOLVMOD

namespace SOLVMOD {

// The run's flow-balance settings that the net flow test uses: absolute tolerance (lbm/s), relative tolerance,
// flow relaxation, the lowered tolerance and relaxation the solve recorded (-1 when it lowered none), and
// FlowTolType (0 absolute, 1 relative, 2 both, 3 either).
struct FlowBalanceSettings {
    double AbsoluteTolerance = 0;
    double RelativeTolerance = 0;
    double Relaxation = 1;
    double LoweredRelativeTolerance = -1;
    double LoweredRelaxation = -1;
    int16_t FlowTolType = 0;
};

// The flow tolerances and relaxation the handed run's solve ended with.
class FlowBalanceSource {
public:
    virtual ~FlowBalanceSource() = default;
    virtual FlowBalanceSettings Settings(const NetworkRun& run) const = 0;
};

// The junction's flow imbalance when it is out of balance; else 0, or its own flow with ownFlow 1 and not
// suppressed. Without registered settings every imbalance counts.
double GetJunctionNetMassFlow(const NetworkRun& run, int32_t jct, int16_t ownFlow, bool suppress);

}  // namespace SOLVMOD
