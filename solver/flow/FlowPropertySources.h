// Internal helpers shared by the pipe-flow routines: the property source of the run and the calls into the
// chemical library and the steam tables with the solver's failure rules.
#pragma once

#include <cstdint>

#include "solver/flow/FlowSolverData.h"

namespace SOLVMOD::detail {

// The property source of the run's system properties.
FluidSource Source(const FlowRun& run);
bool IsBuiltIn(const FlowRun& run);
bool IsLibrary(const FlowRun& run);
bool IsSteam(const FlowRun& run);
bool PropertyFailed(const FlowRun& run);  // status −50 is set
// The gas constant stored at end 1 of a pipe (pipe 1 for an index at or below 0); component 1's when unset.
double PipeGasConstant(const FlowRun& run, int32_t pipe);
// Rebuilds the library's mixture from a pipe (positive index) or junction (negative index) when needed.
void RefreshMixture(const FlowRun& run, int32_t object);
// One library property; status 5 (no usable component) sets −50 and gives 0. err receives the status.
double LibraryProperty(const FlowRun& run, int16_t selector, double P, double T, int16_t& err,
                       int32_t saturationMode = 0);
// The relative change |(x − xp)/x|, 0 when both are 0 and 1 when only x is 0.
double RelativeChange(double x, double xp);

}  // namespace SOLVMOD::detail
