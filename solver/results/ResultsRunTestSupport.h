// A run of the test's own for the results' tests; the code under test is handed it as a parameter.
#pragma once

#include <optional>

#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionLossTables.h"

namespace resultstest {

class OwnRun {
public:
    // A whole run of its own, of the open model.
    OwnRun() = default;
    // The network view, flow data and loss tables of a flow fixture; the rest of the run is this one's.
    explicit OwnRun(const SOLVMOD::FlowRun& flow) : flow_(flow) {}

    SOLVMOD::NetworkRun parts() {
        SOLVMOD::NetworkRun own = state_.solveParts();
        if (!flow_) return own;
        return {*flow_, own.solve, own.tables, own.display, own.ends};
    }
    SOLVMOD::RunState& state() { return state_; }

private:
    SOLVMOD::OpenModelRun state_;
    std::optional<SOLVMOD::FlowRun> flow_;
};

}  // namespace resultstest
