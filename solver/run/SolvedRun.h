// What the output of a solved run reads of it besides the solve's parts: the species its set-up loaded and the
// driver's record (goal-seek mode, special-state lines). The output build is handed one, from the run it shows.
#pragma once

#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "solver/setup/ModelRunSetup.h"

namespace SOLVMOD {

struct SolvedRun : NetworkRun {
    const SolverHandOverState& handOver;
    const RunDriverRecord& driver;
};

struct ConnectionRun;
// The output's parts of the run a connection serves (its hand-over is the set-up's).
SolvedRun SolvedRunOf(const ConnectionRun& run);

}  // namespace SOLVMOD
