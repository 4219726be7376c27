// Sonic choking after a solution: flow demands above sonic flow, junctions downstream of a shock, the
// Sonic Choking list, and restrictions whose physical flow area is below the sonic area.
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// Leg choke codes: above Choked the leg is choked; DemandAboveSonic its required flow exceeds sonic flow.
enum class LegChoke : int16_t { None = 0, Choked = 2, DemandAboveSonic = 4 };
inline constexpr int16_t kPipeChokedAtEnd = 2;

struct SonicChokingPipe {
    int16_t Number = 0;
    int16_t ChokeStatus = 0;
    double Flow = 0.0;         // lbm/sec, signed
    int32_t InletJct = 0;      // junction indexes (1-based into the junction list), 0 none
    int32_t OutletJct = 0;
};

struct SonicChokingLeg {
    int16_t ChokeStatus = 0;
    std::vector<int32_t> Pipes;  // pipe indexes (1-based into the pipe list), in leg order
    int32_t LastJct = 0;         // junction index at the leg's end
};

struct SonicChokingJunction {
    int16_t Number = 0;
    std::string Name;
    int16_t JctType = 0;
    bool IsControllingFCV = false;
    bool IsPressureBoundary = false;
    bool PressureIsStatic = false;
    bool DischargeCanChoke = false;  // a spray discharge, or an exit relief valve with more than one open leg
    bool IsChoked = false;
    double PhysicalArea = 1e30;      // ft2; 1e30 when the data give a restricted area
    double SonicArea = 0.0;          // ft2 at the solved flow
};

struct SonicChokingInputs {
    std::vector<SonicChokingLeg> Legs;
    std::vector<SonicChokingPipe> Pipes;           // index i-1 holds pipe index i
    std::vector<SonicChokingJunction> Junctions;   // index j-1 holds junction index j
    std::vector<int32_t> JctIndexByNumber;         // junction indexes in ascending number
};

void ListSonicChokingWarnings(const SonicChokingInputs& inputs, GeneralOutputLists& lists);

}  // namespace SOLVMOD
