// Helpers the junction loss files share: the junction's pipes by position and pipe-end lookups.
#pragma once

#include "solver/flow/FlowSolverData.h"
#include <cstdint>

#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD::jl {

// The pipe (array index) at a junction position 1..n; 0 for an empty or missing position.
int32_t PipeAtPosition(const FlowRun& run, int32_t jct, int32_t position);
// The same with its sign: negative when the junction is the pipe's upstream end.
int32_t SignedPipeAtPosition(const FlowRun& run, int32_t jct, int32_t position);
int32_t PositionCount(const FlowRun& run, int32_t jct);
// The junction's topology; an empty junction for an index outside the network.
const SetupJct& JctTopology(const FlowRun& run, int32_t jct);
bool IsType(const FlowRun& run, int32_t jct, SetupJctType t);
double JctPressureStag(const FlowRun& run, int32_t jct);
// Area(1) of a pipe (its Area(3) when none is given).
double PipeArea1(const FlowRun& run, int32_t pipe);
// The pipe's end (1 or 2) on the junction; 1 when the pipe does not touch it.
int16_t EndOf(const FlowRun& run, int32_t pipe, int32_t jct);
double StaticPressureAt(const FlowRun& run, int32_t pipe, int16_t end);

}  // namespace SOLVMOD::jl
