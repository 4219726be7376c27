// A run of the test's own for the results' tests; the code under test is handed it as a parameter.
#pragma once

#include <optional>

#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/RunPart.h"

namespace resultstest {

class OwnRun {
public:
    // A whole run of its own, current while the test lives for the links that read the current run.
    OwnRun() { use_.emplace(state_); }
    // The network view, flow data and loss tables of a flow fixture, which keeps them current itself; the rest
    // of the run is this one's and current beside them. Making the whole of this run current would hide the
    // fixture's parts from the links.
    explicit OwnRun(const SOLVMOD::FlowRun& flow)
        : flow_(flow), solve_(state_.solveParts().solve), tables_(state_.solveParts().tables),
          display_(state_.solveParts().display), ends_(state_.solveParts().ends) {}

    SOLVMOD::NetworkRun parts() {
        SOLVMOD::NetworkRun own = state_.solveParts();
        if (!flow_) return own;
        return {*flow_, own.solve, own.tables, own.display, own.ends};
    }

private:
    template <class T>
    class MadeCurrent {
    public:
        explicit MadeCurrent(T& part) : previous_(SOLVMOD::RunPart<T>::point(&part)) {}
        ~MadeCurrent() { SOLVMOD::RunPart<T>::point(previous_); }
        MadeCurrent(const MadeCurrent&) = delete;
        MadeCurrent& operator=(const MadeCurrent&) = delete;

    private:
        T* previous_;
    };

    SOLVMOD::RunState state_;
    std::optional<SOLVMOD::FlowRun> flow_;
    std::optional<SOLVMOD::RunState::Use> use_;
    std::optional<MadeCurrent<SOLVMOD::NetworkSolveData>> solve_;
    std::optional<MadeCurrent<SOLVMOD::JunctionSolverTables>> tables_;
    std::optional<MadeCurrent<SOLVMOD::IterationDisplayState>> display_;
    std::optional<MadeCurrent<SOLVMOD::PipeEndLossValues>> ends_;
};

}  // namespace resultstest
