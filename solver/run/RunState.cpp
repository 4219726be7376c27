// The owner of what a run writes.
#include "solver/run/RunState.h"

#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/SolvedRun.h"

#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace SOLVMOD {

namespace {

// The process's run for code that runs without a run of its own, and its Use.
struct ProcessRun {
    std::unique_ptr<RunState> run;
    std::unique_ptr<RunState::Use> use;
};

ProcessRun& processRun() {
    static ProcessRun run;
    return run;
}

}  // namespace

void StartTrialState(const TrialParts& trial) {
    // The parts a trial carries whole (set-up, tables, records, report) stay as they are; of the two solve parts
    // only the fresh halves are made anew, so the carried halves pass whole and a trial of a large network copies
    // none of its tables.
    static_cast<FlowTrialFresh&>(trial.flow) = FlowTrialFresh{};
    static_cast<NetworkSolveFresh&>(trial.solve) = NetworkSolveFresh{};
    trial.display = IterationDisplayState{};
    trial.ends = PipeEndLossValues{};
}

TrialParts CurrentTrialParts() {
    return {RunPart<FlowSolverData>::current(), RunPart<NetworkSolveData>::current(),
            RunPart<IterationDisplayState>::current(), RunPart<PipeEndLossValues>::current()};
}

namespace {

// Every part of a run, in one list: the run holds one of each, and a use points each one's accessor at it.
template <class... T>
struct PartList {
    using Parts = std::tuple<T...>;
    using Pointers = std::tuple<T*...>;
};
using RunParts = PartList<SetupNetwork, FlowSolverData, NetworkSolveData, JunctionLossData, JunctionSolverTables,
                          SolverHandOverState, SolverConstants, RunReportRecord, IterationDisplayState,
                          RunDriverRecord, ModelConnectionRecord, StepJunctionsRecord, PipeEndLossValues>;

}  // namespace

struct RunState::Parts {
    RunParts::Parts all;
};

struct RunState::Use::Previous {
    RunParts::Pointers all;
};

RunState::Use::Use(RunState& run) : previous_(std::make_unique<Previous>()) {
    std::apply(
        [&](auto&... part) {
            ((std::get<std::remove_reference_t<decltype(part)>*>(previous_->all) = RunPart<
                  std::remove_reference_t<decltype(part)>>::point(&part)),
             ...);
        },
        run.parts_->all);
}

RunState::Use::~Use() {
    std::apply([](auto*... previous) { (RunPart<std::remove_pointer_t<decltype(previous)>>::point(previous), ...); },
               previous_->all);
}

RunState::RunState() : parts_(std::make_unique<Parts>()) {}

RunState::~RunState() {
    std::apply(
        [](auto&... part) {
            ((&RunPart<std::remove_reference_t<decltype(part)>>::current() == &part
                  ? void(RunPart<std::remove_reference_t<decltype(part)>>::point(nullptr))
                  : void()),
             ...);
        },
        parts_->all);
}

SetupNetwork& RunState::network() { return std::get<SetupNetwork>(parts_->all); }
FlowSolverData& RunState::flow() { return std::get<FlowSolverData>(parts_->all); }
NetworkSolveData& RunState::solve() { return std::get<NetworkSolveData>(parts_->all); }
JunctionLossData& RunState::losses() { return std::get<JunctionLossData>(parts_->all); }
RunDriverRecord& RunState::driver() { return std::get<RunDriverRecord>(parts_->all); }
ModelConnectionRecord& RunState::connection() { return std::get<ModelConnectionRecord>(parts_->all); }
StepJunctionsRecord& RunState::stepJunctions() { return std::get<StepJunctionsRecord>(parts_->all); }
NetworkRun RunState::solveParts() {
    return {{network(), flow(), losses()},
            solve(),
            std::get<JunctionSolverTables>(parts_->all),
            std::get<IterationDisplayState>(parts_->all),
            std::get<PipeEndLossValues>(parts_->all),
            &std::get<RunReportRecord>(parts_->all)};
}
RunSetupParts RunState::setupParts() {
    return {network(), losses(), std::get<JunctionSolverTables>(parts_->all), std::get<SolverHandOverState>(parts_->all),
            std::get<SolverConstants>(parts_->all)};
}

SolvedRun RunState::solvedParts() {
    return {solveParts(), std::get<SolverHandOverState>(parts_->all), driver()};
}

TrialParts RunState::trialParts() {
    return {flow(), solve(), std::get<IterationDisplayState>(parts_->all), std::get<PipeEndLossValues>(parts_->all)};
}

ConnectionRun ConnectionRunOf(RunState& run) {
    return ConnectionRun{run.solveParts(), run.setupParts(), run.connection(), run.stepJunctions(), run.driver()};
}

SolvedRun SolvedRunOf(const ConnectionRun& run) { return {run, run.setup.handOver, run.driver}; }

StepJunctionsRun StepJunctionsRunOf(RunState& run) { return StepJunctionsRun{run.solveParts(), run.stepJunctions(), run.driver()}; }

ConnectionRun CurrentConnectionRun() {
    return ConnectionRun{CurrentNetworkRun(), CurrentRunSetupParts(), ConnectionRecord(), StepJunctionsOfRun(),
                         DriverRecord()};
}

StepJunctionsRun CurrentStepJunctionsRun() { return StepJunctionsRun{CurrentNetworkRun(), StepJunctionsOfRun(), DriverRecord()}; }

SolvedRun CurrentSolvedRun() {
    return {CurrentNetworkRun(), RunPart<SolverHandOverState>::current(), RunPart<RunDriverRecord>::current()};
}

RunState& StartRunState() {
    ProcessRun& current = processRun();
    // The old state goes first: its parts hand their accessors back before the new ones take them, and its
    // memory is free before the new run allocates.
    current.use.reset();
    current.run.reset();
    current.run = std::make_unique<RunState>();
    current.use = std::make_unique<RunState::Use>(*current.run);
    return *current.run;
}

RunState* ProcessRunState() { return processRun().run.get(); }

}  // namespace SOLVMOD
