// A run of the test's own for the results' tests. It is current while the test lives, so that the shared flow
// fixtures, which still set their pipes up through the accessors, fill this run; the code under test is handed
// it as a parameter.
#pragma once

#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"

namespace resultstest {

class OwnRun {
public:
    SOLVMOD::NetworkRun parts() { return state_.solveParts(); }

private:
    SOLVMOD::RunState state_;
    SOLVMOD::RunState::Use use_{state_};
};

}  // namespace resultstest
