// Checks between the set-up and the solve: every part of the network needs a reference pressure, a flow path
// may hold only one internal relief valve, dead-headed parts take their boundary's pressure, and a closed loop
// heated by fixed heat rates needs something that takes the heat away.
#pragma once

#include "solver/setup/SetupNetwork.h"
#include "solver/setup/SolverPhysics.h"

#include <string>

namespace SOLVMOD {

// Side texts of the Reference Pressure Needed list, 1..4.
std::string PressureSideText(int16_t side);
// True when every part of the network has a reference pressure; otherwise lists the junctions in the run report,
// sets shown and returns false.
bool CheckUndefinedPressures(SetupNetwork& net, bool unloadIterationWindow, bool& shown, bool systemCurve,
                             bool afterSpecialChange);
// True when the model passes; otherwise a message was shown.
bool CheckReliefValvePaths(SetupNetwork& net, const PhysicsRun& physics = {});
void FindDeadHeadedBoundaries(SetupNetwork& net);
// True when nothing beyond the leg, seen from the junction, reaches a boundary.
bool IsDeadEndedFromLeg(SetupNetwork& net, int32_t jct, int32_t leg);
// 1-based position of the junction in the boundaries (list 1) or walk ends (list 2); 0 when absent.
int32_t FindDeadHeadedJct(const SetupNetwork& net, int32_t jct, int16_t list);
bool CheckClosedLoopHeatBalance(const SetupNetwork& net);
// The message naming the internal relief valves of one flow path.
std::string InternalReliefValveMessage(const std::vector<int16_t>& numbers);

}  // namespace SOLVMOD
