// The run driver's network solver over the working model: the model set-up into the run's network, the fluid
// and pipe data into the solver's tables, the solution control settings in solver units, and the steady solve.
#pragma once

#include "solver/flow/FlowSolverData.h"
#include "solver/flow/ProgramSolverSettings.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunServices.h"
#include "solver/setup/ModelRunSetup.h"

class CJctCommon;
class CPipe;
struct SolutionControlRecord;

namespace SOLVMOD {

// A fluid of the set-up in the form the flow routines read.
FluidComponent SolverFluidComponent(const FluidComponentData& data);

// The flow routines' settings: every field of the run's solution control they read, as the model holds it, and
// the program's own switches.
FlowRunSettings FlowSettingsFrom(const SolutionControlRecord& control, const ProgramSolverSettings& program);

// The solve's settings from the run's solution control and its tolerances in solver units.
NetworkSolveSettings NetworkSettingsFrom(const SolutionControlRecord& control, const SolverTolerances& tolerances);

// The pre-run checks' view of a junction of the model (its position `index` in the junction list) and pipe.
CheckJunction CheckJunctionFrom(const Model& source, const CJctCommon& jct, int16_t index);
CheckPipe CheckPipeFrom(const CPipe& pipe);

// The set-up's parts of the run with the physics links answering for that run; valid while `run` lives.
RunSetupParts SetupPartsOf(const ConnectionRun& run);

// The run takes its copy of the system properties and the analysis type of the model it is set up from, before any
// step of the set-up evaluates a fluid property or asks whether it runs over time: from then on the solve, the
// results and the output read that copy, so another model set up meanwhile, or the model edited, leaves the run's
// answer as it was.
void TakeModelSettings(const ConnectionRun& run);

// The model connection's work for one run: handed the run's parts, it reaches the run through them alone, so two
// runs can be set up and solved side by side. The installed link (ModelNetworkSolver) hands it the run its caller
// hands the link.
class RunModelConnection {
public:
    // The set-up's physics answer for the run held here, so the connection is neither copied nor moved.
    RunModelConnection(const ConnectionRun& run, const ProgramSolverSettings& program) : run_(run), program_(program) {
        run_.setup.physics = PhysicsOf(run_);
    }
    RunModelConnection(const RunModelConnection&) = delete;
    RunModelConnection& operator=(const RunModelConnection&) = delete;

    void SetGravitationalConstant();
    void SetupInitialSolverData(int16_t kind, bool clearMessages);
    int16_t SetupModel(bool showSummary);
    bool CheckReliefValvePaths();
    bool CheckUndefinedPressures(bool interactive);
    int16_t InitializeModel(bool showMessages);
    void SetupLegs();
    void RebuildLegs();
    void SortObjectIndicesByNumber();
    void ClearRunData();
    void ResetValveStates(bool clearClosedBy);
    void ResetRelaxation();
    void ResetChokeStatus();
    void ApplySetPressuresToJcts();
    int16_t SolveNetwork(int32_t mode, int16_t& quietFailure, std::string& text, int32_t timeStep,
                         int16_t& specialState);
    bool HasChokedLeg();
    void ComputePipeEndStateArrays();
    void TransferResultsToInitialGuesses(int16_t flag);
    void ReapplyJunctionData(int32_t junction);
    void SaveAllRecentOutput();
    void RestoreAllRecentOutput();
    void SaveTrialStart();
    void RestoreTrialStart();
    void AllocateIterationHistory();
    void EraseIterationHistory();
    void RestoreSolutionMethod();
    // As ModelNetworkSolver::ShowSolutionControlValues and SetupTablesForRestoredResults, for this run.
    int16_t ShowSolutionControlValues();
    int16_t SetupTablesForRestoredResults();

private:
    ConnectionRun run_;
    ProgramSolverSettings program_;
};

class ModelNetworkSolver final : public NetworkSolver {
public:
    // stands alone: the installed network-solver link; it keeps only the program's settings, which outlive every
    // document and run.
    static ModelNetworkSolver& Instance();

    RunSettings ReadRunSettings(const Model& model) override;
    RunCheckModel CheckData(const Model& model) override;
    std::vector<std::string> SettingsProblems(const Model& model) override;
    void SetGravitationalConstant(const ConnectionRun& run) override;
    void SetupInitialSolverData(const ConnectionRun& run, int16_t kind, bool clearMessages) override;
    int16_t SetupModel(const ConnectionRun& run, bool showSummary) override;
    bool CheckReliefValvePaths(const ConnectionRun& run, bool showMessages) override;
    bool CheckUndefinedPressures(const ConnectionRun& run, bool interactive) override;
    int16_t InitializeModel(const ConnectionRun& run, bool showMessages) override;
    void SetupLegs(const ConnectionRun& run) override;
    void RebuildLegs(const ConnectionRun& run) override;
    void SortObjectIndicesByNumber(const ConnectionRun& run) override;
    void ClearRunData(const ConnectionRun& run) override;
    void ResetValveStates(const ConnectionRun& run, bool clearClosedBy) override;
    void ResetRelaxation(const ConnectionRun& run, bool trial) override;
    void ResetChokeStatus(const ConnectionRun& run) override;
    void ApplySetPressuresToJcts(const ConnectionRun& run) override;
    int16_t SolveNetwork(const ConnectionRun& run, int32_t mode, int16_t& quietFailure, std::string& text, int32_t timeStep,
                         int16_t& specialState) override;
    bool HasChokedLeg(const ConnectionRun& run) override;
    void ComputePipeEndStateArrays(const ConnectionRun& run) override;
    void TransferResultsToInitialGuesses(const ConnectionRun& run, int16_t flag) override;
    void ReapplyJunctionData(const ConnectionRun& run, int32_t junction, bool reset, bool skipRefresh) override;
    void SaveAllRecentOutput(const ConnectionRun& run) override;
    void RestoreAllRecentOutput(const ConnectionRun& run) override;
    void SaveTrialStart(const ConnectionRun& run) override;
    void RestoreTrialStart(const ConnectionRun& run) override;
    void AllocateIterationHistory(const ConnectionRun& run) override;
    void EraseIterationHistory(const ConnectionRun& run) override;
    void RestoreSolutionMethod(const ConnectionRun& run) override;
    void ExtendedModelCheck(const ConnectionRun& run) override;

    // Solution control settings changed during a paused or failed run reach the solve: the tolerances, section
    // lengths and isothermal temperature in solver units, the relaxation (started over), the iteration limits
    // and the method are rebuilt from `SolutionControl`; the solution in memory, the legs and the model's
    // statuses stay. Settings the solve cannot use (the set-up's status, -57 or -5) leave the solve's own
    // settings as they were and give that status; 0 otherwise.
    int16_t ShowSolutionControlValues(const ConnectionRun& run);

    // The solver's tables that an output of restored results reads, set up as for a run without solving: the
    // network, the solver pipes, the fluid components, the settings and the junction states. Like a run's
    // set-up it clears the model pipes' results. The set-up's status: 0 when the tables are ready.
    int16_t SetupTablesForRestoredResults(const ConnectionRun& run);

    // The program's own switches of the flow routines, given to every run from now on.
    void SetProgramSettings(const ProgramSolverSettings& settings) { programSettings_ = settings; }
    const ProgramSolverSettings& ProgramSettings() const { return programSettings_; }

private:
    // The program's settings outlive every run: they come from the settings file at start-up. What a run sets up
    // and keeps is the run's own (ModelConnectionRecord).
    ProgramSolverSettings programSettings_;
    // The connection's work on the run a call hands over.
    RunModelConnection on(const ConnectionRun& run) const { return RunModelConnection(run, programSettings_); }
};

}  // namespace SOLVMOD
