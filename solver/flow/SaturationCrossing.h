// Where the march of a steam pipe met the saturation line. A condensing state is held on the line (the steam tables
// give the saturation temperature for a wet enthalpy), so the pipe's end temperatures never fall below it and a
// check of the ends alone cannot see the condensation; the sections' enthalpies still show it.
#pragma once

#include <cstdint>

#include "solver/flow/FlowSolverData.h"

namespace SOLVMOD {

struct SaturationCrossing {
    bool Found = false;
    // Feet from the pipe's end 1, where the state's margin above the line, interpolated between the last
    // superheated point of the march and the first wet one, is nil.
    double Position = 0.0;
};

// The first place along the pipe's last recorded march (in the flow direction) where steam that enters the pipe
// superheated is wet or below its saturation temperature, when the steam leaves the pipe wet; nothing for another
// fluid, a pipe without records, a pipe that enters wet or leaves superheated. Reads the steam tables only: the
// run's status is left as it is.
SaturationCrossing FindSaturationCrossing(const FlowRun& run, int32_t pipe);

}  // namespace SOLVMOD
