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

namespace SOLVMOD {

void StartTrialState(const TrialParts& trial) {
    // The parts a trial carries whole (set-up, tables, records, report) stay as they are; of the two solve parts
    // only the fresh halves are made anew, so the carried halves pass whole and a trial of a large network copies
    // none of its tables.
    static_cast<FlowTrialFresh&>(trial.flow) = FlowTrialFresh{};
    static_cast<NetworkSolveFresh&>(trial.solve) = NetworkSolveFresh{};
    trial.display = IterationDisplayState{};
    trial.ends = PipeEndLossValues{};
}

namespace {

// Every part of a run, in one list: the run holds one of each.
using RunParts = std::tuple<SetupNetwork, FlowSolverData, NetworkSolveData, JunctionLossData, JunctionSolverTables,
                          SolverHandOverState, SolverConstants, RunReportRecord, IterationDisplayState,
                          RunDriverRecord, ModelConnectionRecord, StepJunctionsRecord, PipeEndLossValues>;

}  // namespace

struct RunState::Parts {
    RunParts all;
};

RunState::RunState() : parts_(std::make_unique<Parts>()) {
    // The set-up steps that have only the network in hand tell their lines into this run's report.
    network().Report = &std::get<RunReportRecord>(parts_->all);
}

RunState::~RunState() = default;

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

}  // namespace SOLVMOD
