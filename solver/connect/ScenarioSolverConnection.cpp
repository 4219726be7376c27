// Loading a scenario into the solver and restoring its archived results.
#include "solver/connect/ScenarioSolverConnection.h"

#include "files/FilesState.h"
#include "solver/setup/ModelRunSetup.h"

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "files/ScenarioLinks.h"
#include "platform/Link.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/PipeSectionResults.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/results/SolvedPipeResults.h"
#include "solver/results/SolvedResults.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/run/SolvedRun.h"
#include "solver/setup/ModelNetwork.h"
#include "files/CScenario.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

void ScenarioSolverConnection::SetConnectionData() { SOLVMOD::SetConnectionData(ModelOf(connection().net), 0, 0); }

std::string ScenarioSolverConnection::SetupModelForScenario() {
    const ConnectionRun run = connection();
    TakeModelSettings(run);
    return SOLVMOD::SetupModelForScenario(SetupPartsOf(run));
}

void ScenarioSolverConnection::UpdateModelStatus(bool noResults) {
    // Without results the legs are built afresh from the loaded objects; with them the restore built them.
    UpdateModelStatusOfModel(connection().net, true, false, noResults);
}

int16_t ScenarioSolverConnection::GetNumLegs() const { return NumArchivedLegs(connection()); }

std::string ScenarioSolverConnection::ArchiveLegData(int16_t leg) const { return ArchiveNetworkLeg(connection(), leg); }

void ScenarioSolverConnection::UnarchiveLegData(int16_t leg, const std::string& text) {
    UnarchiveNetworkLeg(connection(), leg, text);
}

std::vector<std::string> ScenarioSolverConnection::RunSummaryTexts() const { return LastRunSummaryTexts(); }

void ScenarioSolverConnection::UnarchiveRunSummary(int16_t part, const std::string& text) {
    UnarchiveLastRunSummary(part, text);
}

void ScenarioSolverConnection::SetSolverStatus(int16_t status) { connection().flow.SolverStatus = status; }

void ScenarioSolverConnection::RestoreScenarioOutput() {
    // The archive keeps no section records: those the run holds are another scenario's or another run's, and the
    // internal results and the profiles along a path show none rather than them.
    ClearPipeSectionRecords(connection().flow);
    SOLVMOD::RestoreScenarioOutput(*this);
}

bool ScenarioSolverConnection::HasResults() const { return ModelOf(connection().net).Files().OutputControl.OutputExists != 0; }

void ScenarioSolverConnection::SetSolverStatus(int32_t status) { connection().flow.SolverStatus = status; }

int32_t ScenarioSolverConnection::SolverStatus() const { return connection().flow.SolverStatus; }

namespace {

// The scenario the model has loaded; null before the model has a scenario tree.
CScenario* activeScenario(const Model& model) {
    const FilesModelModuleState& files = model.Files();
    return files.ScenarioManager ? files.ScenarioManager->ActiveScenario() : nullptr;
}

}  // namespace

bool ScenarioSolverConnection::CurrentHasArchivedResults() const {
    const CScenario* current = activeScenario(ModelOf(connection().net));
    return current != nullptr && current->IsThereOutputDataAvailable();
}

void ScenarioSolverConnection::UnarchiveGoalSeekResults() {
    const ConnectionRun run = connection();
    if (CScenario* current = activeScenario(ModelOf(run.net))) {
        ScenarioGoalSeekResults* goalSeek = Link<ScenarioGoalSeekResults>::get();
        if (goalSeek == nullptr) return;
        current->UnarchiveVQKGoalData(1, [&](const std::string& entry) { goalSeek->UnarchiveGoal(run, entry); });
        current->UnarchiveVQKVariableData(1, [&](const std::string& entry) { goalSeek->UnarchiveVariable(run, entry); });
    }
}

void ScenarioSolverConnection::UnarchiveOutput(bool legsOnly) {
    if (CScenario* current = activeScenario(ModelOf(connection().net)))
        current->UnarchiveData(ModelOf(connection().net), this, 1, legsOnly);
}

bool ScenarioSolverConnection::ModelHasControlValve() const {
    const JunctionsModelModuleState& junctions = ModelOf(connection().net).JunctionList();
    for (int16_t j = 1; j <= junctions.NumJcts && static_cast<size_t>(j) < junctions.Junctions.size(); ++j) {
        const auto& jct = junctions.Junctions[static_cast<size_t>(j)];
        if (jct && jct->JctType == code(JctTypeCode::ControlValve)) return true;
    }
    return false;
}

void ScenarioSolverConnection::UpdateModelStatusTwice() {
    SetupNetwork& net = connection().net;
    UpdateModelStatusOfModel(net, true, false, false);
    UpdateModelStatusOfModel(net, true, false, false);
}

void ScenarioSolverConnection::ClearLocalIterationFailures() { connection().flow.LocalIterationFailures.clear(); }

void ScenarioSolverConnection::SetupObjectiveOutput() {
    if (RunOptimizer* optimizer = Link<RunOptimizer>::get()) optimizer->SetupObjectiveOutput();
}

void ScenarioSolverConnection::ArrangeOutputWindow() {
    if (RunShell* shell = Link<RunShell>::get()) shell->ArrangeOutputWindow();
}

void ScenarioSolverConnection::SetOutputExists(bool exists) {
    ModelOf(connection().net).Files().OutputControl.OutputExists = exists ? -1 : 0;
}

void ScenarioSolverConnection::RebuildLegs() { UpdateModelStatusOfModel(connection().net, true, false, true); }

void ScenarioSolverConnection::GenerateOutput(bool restoring, bool, int32_t) {
    RunShell* shell = Link<RunShell>::get();
    if (shell == nullptr) return;
    if (!restoring) {
        SetOutputExists(shell->GenerateOutput(SolvedRunOf(connection())));
        return;
    }
    // The output reads the solver's tables, which only a run fills: they are set up as for a run, the archive is
    // put back into the objects once more (the set-up clears the pipes' results, as a run's does) and the
    // objects' values go into the tables.
    const ConnectionRun parts = connection();
    if (RunModelConnection(parts, ModelNetworkSolver::Instance().ProgramSettings()).SetupTablesForRestoredResults() != 0) {
        SetOutputExists(false);
        return;
    }
    UnarchiveOutput(false);
    if (parts.flow.SolverStatus == kArchiveReadFailed) {
        SetOutputExists(false);
        return;
    }
    // A relaxation or tolerance the run lowered is kept with its figures, and its special junction state
    // messages with its warnings.
    const RunSummaryRecord& run = LastRunSummary();
    parts.driver.SpecialStateMessages = run.SpecialStateMessages;
    if (run.LoweredFlowRelaxation > 0.0f) parts.solve.FlowRelaxSolver = run.LoweredFlowRelaxation;
    if (run.LoweredFlowTolerance > 0.0f) parts.solve.FlowRelTolSolver = run.LoweredFlowTolerance;
    LoadModelResultsIntoSolver(parts);
    ComputeSolvedResults(parts);
    SetOutputExists(shell->GenerateRestoredOutput(SolvedRunOf(parts)));
}

}  // namespace SOLVMOD
