// The running speed at which a speed-controlled compressor or fan meets its set point.
#pragma once

#include "solver/flow/CompressorSolver.h"

namespace SOLVMOD {

// The relative speed at which the machine's curve gives the rise `targetRise` (psid) at mass flow W (lbm/s):
// started from the fan law (rise with the square of the speed) and closed by bracketing with quadratic steps,
// to 1e-5 relative or 10001 passes.
double ComputeCompressorControlSpeed(const CompressorMachine& c, double W, double targetRise,
                                     const CompressorSuction& s);

}  // namespace SOLVMOD
