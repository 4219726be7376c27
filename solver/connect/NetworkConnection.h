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

class RunState;

// The parts of one run the model connection works on: the network solve's parts, the set-up's parts and the
// connection's own record of the run (set-up outcome, tolerances, kept solutions).
struct ConnectionRun : NetworkRun {
    RunSetupParts setup;
    ModelConnectionRecord& record;
};

// The connection's parts of a run value.
ConnectionRun ConnectionRunOf(RunState& run);
// The connection's parts of the run that is current (RunState::Use), for the installed network-solver link,
// whose calls carry no run: the one place that link asks which run is current.
ConnectionRun CurrentConnectionRun();

// A fluid of the set-up in the form the flow routines read.
FluidComponent SolverFluidComponent(const FluidComponentData& data);

// The flow routines' settings: every field of the run's solution control they read, as the model holds it, and
// the program's own switches.
FlowRunSettings FlowSettingsFrom(const SolutionControlRecord& control, const ProgramSolverSettings& program);

// The solve's settings from the run's solution control and its tolerances in solver units.
NetworkSolveSettings NetworkSettingsFrom(const SolutionControlRecord& control, const SolverTolerances& tolerances);

// The pre-run checks' view of a model junction (its position `index` in the junction list) and pipe.
CheckJunction CheckJunctionFrom(const CJctCommon& jct, int16_t index);
CheckPipe CheckPipeFrom(const CPipe& pipe);

// The model connection's work for one run: handed the run's parts, it reaches the run through them alone, so two
// runs can be set up and solved side by side. The installed link (ModelNetworkSolver) hands it the current run.
class RunModelConnection {
public:
    RunModelConnection(const ConnectionRun& run, const ProgramSolverSettings& program) : run_(run), program_(program) {}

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

    RunSettings ReadRunSettings() override;
    RunCheckModel CheckData() override;
    void SetGravitationalConstant() override;
    void SetupInitialSolverData(int16_t kind, bool clearMessages) override;
    void ResetPipeIDandArea() override;
    int16_t SetupModel(bool showSummary) override;
    bool CheckReliefValvePaths(bool showMessages) override;
    bool CheckUndefinedPressures(bool interactive) override;
    int16_t InitializeModel(bool showMessages) override;
    void SetupLegs() override;
    void RebuildLegs() override;
    void SortObjectIndicesByNumber() override;
    void ClearRunData() override;
    void ResetValveStates(bool clearClosedBy) override;
    void ResetRelaxation(bool trial) override;
    void ResetChokeStatus() override;
    void ApplySetPressuresToJcts() override;
    int16_t SolveNetwork(int32_t mode, int16_t& quietFailure, std::string& text, int32_t timeStep,
                         int16_t& specialState) override;
    bool HasChokedLeg() override;
    void ComputePipeEndStateArrays() override;
    void TransferResultsToInitialGuesses(int16_t flag) override;
    void ReapplyJunctionData(int32_t junction, bool reset, bool skipRefresh) override;
    void SaveAllRecentOutput() override;
    void RestoreAllRecentOutput() override;
    void SaveTrialStart() override;
    void RestoreTrialStart() override;
    void AllocateIterationHistory() override;
    void EraseIterationHistory() override;
    void RestoreSolutionMethod() override;
    void ExtendedModelCheck() override;

    // Solution control settings changed during a paused or failed run reach the solve: the tolerances, section
    // lengths and isothermal temperature in solver units, the relaxation (started over), the iteration limits
    // and the method are rebuilt from `SolutionControl`; the solution in memory, the legs and the model's
    // statuses stay. Settings the solve cannot use (the set-up's status, -57 or -5) leave the solve's own
    // settings as they were and give that status; 0 otherwise.
    int16_t ShowSolutionControlValues();

    // The solver's tables that an output of restored results reads, set up as for a run without solving: the
    // network, the solver pipes, the fluid components, the settings and the junction states. Like a run's
    // set-up it clears the model pipes' results. The set-up's status: 0 when the tables are ready.
    int16_t SetupTablesForRestoredResults();

    // The set-up's last state (its message when it failed) and the tolerances it worked out.
    const RunSetupState& SetupState() const { return CurrentConnectionRun().record.State; }
    const SolverTolerances& Tolerances() const { return CurrentConnectionRun().record.Tolerances; }

    // The program's own switches of the flow routines, given to every run from now on.
    void SetProgramSettings(const ProgramSolverSettings& settings) { programSettings_ = settings; }
    const ProgramSolverSettings& ProgramSettings() const { return programSettings_; }

private:
    // The program's settings outlive every run: they come from the settings file at start-up. What a run sets up
    // and keeps is the run's own (ModelConnectionRecord).
    ProgramSolverSettings programSettings_;
    // The current run's connection work: the link's calls carry no run.
    RunModelConnection current() const { return RunModelConnection(CurrentConnectionRun(), programSettings_); }
};

}  // namespace SOLVMOD
