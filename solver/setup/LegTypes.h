// Which legs need the pressure matrix: legs whose flow junctions fix, closed legs and legs that follow from a
// junction's flow balance get their flows directly; the junctions touching variable legs get equations.
#pragma once

#include "solver/setup/SetupNetwork.h"
#include "solver/setup/SolverPhysics.h"

namespace SOLVMOD {

bool IsFlowFixingJct(const SetupNetwork& net, int32_t jct);
// The flow the leg's end junctions fix (lbm/s); sets LegType 0 when neither end does.
double GetFixedLegFlow(SetupNetwork& net, int32_t leg, const PhysicsRun& physics = {});
// The leg's set flow as the user entered it (user's unit), from the junction at its first or last end; 0 when a
// dead end closes it or no junction sets it.
float GetLegSetFlowUserValue(const SetupNetwork& net, int32_t leg);
// Types 1 ("Dep InDir") and 3 ("Sum") from the flow balances, starting flows, pipe flows and equations.
void SetLegTypes(SetupNetwork& net);
void ResetSumLegTypes(SetupNetwork& net);
void InitZeroLegFlows(SetupNetwork& net);
void CopyLegFlowsToPipes(SetupNetwork& net, int32_t leg);  // 0 for all legs
void NumberJunctionEquations(SetupNetwork& net);
void UpdateDependentLegFlows(SetupNetwork& net);
// Returns true when a leg beside a volumetric compressor was given a new flow.
bool UpdateVolumetricCompressorLegFlows(SetupNetwork& net, const PhysicsRun& physics = {});
// Every leg's group; in a network without loops, the fixed-flow legs whose stream only flows on to deliveries are
// "Outflow", marched once the rest has converged.
void AssignLegFlowGroups(SetupNetwork& net);
// Re-traces the groups of the fixed-flow legs (types 3 to 5) from their flows' directions; other legs keep theirs.
void SetFixedFlowLegGroups(SetupNetwork& net);
// No open leg closes a loop: every junction joins the others by one path at most (a tree, a chain, a few of
// them). Closed legs carry nothing and count as gone.
bool OpenLegsFormNoLoop(const SetupNetwork& net);

}  // namespace SOLVMOD
