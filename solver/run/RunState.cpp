// The owner of what a run writes.
#include "solver/run/RunState.h"

#include "solver/run/ModelConnectionRecord.h"

#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"

#include <utility>

namespace SOLVMOD {

namespace {

// Holds one part of the state and keeps it current for its own life.
template <class T>
struct CurrentPart {
    T part;
    T* previous = RunPart<T>::point(&part);
    CurrentPart() = default;
    CurrentPart(const CurrentPart&) = delete;
    CurrentPart& operator=(const CurrentPart&) = delete;
    ~CurrentPart() { RunPart<T>::point(previous); }
};

std::unique_ptr<RunState>& currentRun() {
    static std::unique_ptr<RunState> run;
    return run;
}

}  // namespace

void StartTrialState() {
    // The parts a trial carries whole (set-up, tables, records, report) stay as they are; of the two solve parts
    // only the fresh halves are made anew, so the carried halves pass whole and a trial of a large network copies
    // none of its tables.
    static_cast<FlowTrialFresh&>(Flow()) = FlowTrialFresh{};
    static_cast<NetworkSolveFresh&>(NetSolve()) = NetworkSolveFresh{};
    RunPart<IterationDisplayState>::current() = IterationDisplayState{};
    RunPart<PipeEndLossValues>::current() = PipeEndLossValues{};
}

struct RunState::Parts {
    CurrentPart<SetupNetwork> network;
    CurrentPart<FlowSolverData> flow;
    CurrentPart<NetworkSolveData> solve;
    CurrentPart<JunctionLossData> losses;
    CurrentPart<JunctionSolverTables> tables;
    CurrentPart<SolverHandOverState> handOver;
    CurrentPart<SolverConstants> constants;
    CurrentPart<RunReportRecord> report;
    CurrentPart<IterationDisplayState> progress;
    CurrentPart<RunDriverRecord> driver;
    CurrentPart<ModelConnectionRecord> connection;
    CurrentPart<StepJunctionsRecord> stepJunctions;
    CurrentPart<PipeEndLossValues> pipeEndLosses;
};

RunState::RunState() : parts_(std::make_unique<Parts>()) {}

RunState::~RunState() = default;

void StartRunState() {
    std::unique_ptr<RunState>& run = currentRun();
    // The old state goes first: its parts hand their accessors back before the new ones take them, and its
    // memory is free before the new run allocates.
    run.reset();
    run = std::make_unique<RunState>();
}

}  // namespace SOLVMOD
