// Scripted stand-ins for the services around the run driver, shared by the driver and batch tests.
#pragma once

#include "platform/Link.h"
#include "platform/Prompt.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunState.h"
#include "solver/run/SolvedRun.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SOLVMOD::testing {

// A network whose solves return scripted statuses (0 once the script is used up) and which logs every call.
class ScriptedNetwork : public NetworkSolver {
public:
    // ReadRunSettings hands this back by value, so what a caller does to its copy leaves the
    // script as it was, while a change made here by the test shows up at the next read.
    RunSettings settings;
    RunCheckModel checks;
    std::vector<std::string> settingsProblems;
    // One entry is taken from the front per solve. Zero is a good solve and any other value a
    // failure, so a script with one nonzero entry in second place fails the second solve only.
    std::deque<int16_t> solveStatuses;
    // Unlike the statuses, a used-up script does not fall back to a default: the last value taken
    // stays in force. With {true, false} the network is choked after the first solve and unchoked
    // from the second on.
    std::deque<bool> chokedAfterSolve;
    int16_t setupStatus = 0;
    bool reliefPathsOk = true;
    // Entries are in call order. Solves, saves, restores and extended checks are not among them;
    // they have their own fields, so their order relative to these entries cannot be read from
    // here.
    std::vector<std::string> calls;
    // One entry per solve, at the same index as solveSteps. Its size also numbers the solves for
    // solvedValue, so clearing it in the middle of a test restarts that numbering at 1.
    std::vector<int32_t> solveModes;
    std::vector<int32_t> solveSteps;
    int extendedChecks = 0;
    int saves = 0, restores = 0;
    // The value the model holds: set by a good solve, taken back by a restore.
    int solvedValue = 0, keptValue = 0;

    RunSettings ReadRunSettings(const Model&) override { return settings; }
    RunCheckModel CheckData(const Model&) override { return checks; }
    std::vector<std::string> SettingsProblems(const Model&) override { return settingsProblems; }
    void SetGravitationalConstant(const SOLVMOD::ConnectionRun&) override { calls.push_back("gravity"); }
    void SetupInitialSolverData(const SOLVMOD::ConnectionRun&, int16_t kind, bool) override { calls.push_back("initial data " + std::to_string(kind)); }
    // The call is logged before the scripted status goes back, so a setup that is told to fail
    // still shows in the log.
    int16_t SetupModel(const SOLVMOD::ConnectionRun&, bool) override {
        calls.push_back("setup");
        return setupStatus;
    }
    bool CheckReliefValvePaths(const SOLVMOD::ConnectionRun&, bool) override { return reliefPathsOk; }
    bool CheckUndefinedPressures(const SOLVMOD::ConnectionRun&, bool) override { return true; }
    int16_t InitializeModel(const SOLVMOD::ConnectionRun&, bool) override { return 0; }
    void SetupLegs(const SOLVMOD::ConnectionRun&) override { calls.push_back("legs"); }
    void RebuildLegs(const SOLVMOD::ConnectionRun&) override { calls.push_back("rebuild"); }
    void SortObjectIndicesByNumber(const SOLVMOD::ConnectionRun&) override { calls.push_back("sort"); }
    void ClearRunData(const SOLVMOD::ConnectionRun&) override {}
    void ResetValveStates(const SOLVMOD::ConnectionRun&, bool) override {}
    void ResetRelaxation(const SOLVMOD::ConnectionRun&, bool) override {}
    void ResetChokeStatus(const SOLVMOD::ConnectionRun&) override {}
    void ApplySetPressuresToJcts(const SOLVMOD::ConnectionRun&) override {}
    // Special-state lines each solve adds (none once used up), and the run's lines each solve found.
    std::deque<std::vector<std::string>> solveLines;
    // Entry i is a copy of the driver's lines as solve i began, before that solve adds its own. It
    // shows what was carried over or cleared between solves.
    std::vector<std::vector<std::string>> linesAtSolve;
    // What a solve does besides solving (a box it shows, time it takes).
    std::function<void()> duringSolve;
    // What each failed solve says went wrong (none once used up), and whether each solve was told to keep its
    // failure for the run's messages instead of showing it.
    std::deque<std::string> failureCauses;
    std::vector<bool> failuresListed;
    // Takes one step from each script and records what the solve was given. The unnamed reference
    // parameters are never written, so the caller's variables keep the values they had before the
    // call.
    int16_t SolveNetwork(const SOLVMOD::ConnectionRun& run, int32_t mode, int16_t&, std::string&, int32_t step, int16_t&) override {
        linesAtSolve.push_back(run.driver.SpecialStateMessages);
        failuresListed.push_back(run.solve.TrialFailuresListed);
        // Cleared on every solve, so a good solve, or a failed one with no scripted cause left,
        // does not carry the cause of an earlier failure.
        run.solve.FailureCause.clear();
        // Runs before any script is read, so the hook can still queue the lines, status or cause
        // of this very solve. At this point solveModes does not count the solve yet. The test is
        // needed because calling an empty std::function throws.
        if (duringSolve) duringSolve();
        // Each solve uses up one group of lines, whether it succeeds or fails. An empty group
        // stands for a solve that adds nothing while later groups wait their turn.
        if (!solveLines.empty()) {
            for (const std::string& line : solveLines.front()) AddSpecialStateMessage(run.driver, line);
            solveLines.pop_front();
        }
        solveModes.push_back(mode);
        solveSteps.push_back(step);
        int16_t status = 0;
        if (!solveStatuses.empty()) {
            status = solveStatuses.front();
            solveStatuses.pop_front();
        }
        // Only a failed solve uses up a cause. If the second and fourth solves fail and the causes
        // are {"a", "b"}, the second reports "a" and the fourth "b"; the good solves between them
        // consume nothing.
        if (status != 0 && !failureCauses.empty()) {
            run.solve.FailureCause = failureCauses.front();
            failureCauses.pop_front();
        }
        if (!chokedAfterSolve.empty()) {
            choked_ = chokedAfterSolve.front();
            chokedAfterSolve.pop_front();
        }
        // The mode has already been pushed, so the size is this solve's number counted from 1: a
        // good third solve leaves 3, a failed one -1. Moving the push below this line would shift
        // every value by one.
        solvedValue = status == 0 ? static_cast<int>(solveModes.size()) : -1;
        return status;
    }
    bool HasChokedLeg(const SOLVMOD::ConnectionRun&) override { return choked_; }
    void ComputePipeEndStateArrays(const SOLVMOD::ConnectionRun&) override {}
    void TransferResultsToInitialGuesses(const SOLVMOD::ConnectionRun&, int16_t flag) override { calls.push_back("transfer " + std::to_string(flag)); }
    void ReapplyJunctionData(const SOLVMOD::ConnectionRun&, int32_t, bool, bool) override { calls.push_back("reapply"); }
    // Only one value is kept, and a later save overwrites it. If solve 1 is good and saved, and
    // solve 2 fails, solvedValue goes from 1 to -1 and a restore brings back 1.
    void SaveAllRecentOutput(const SOLVMOD::ConnectionRun&) override {
        ++saves;
        keptValue = solvedValue;
    }
    // The kept value is not used up, so repeated restores give the same result. A restore with no
    // save before it gives 0, the starting value.
    void RestoreAllRecentOutput(const SOLVMOD::ConnectionRun&) override {
        ++restores;
        solvedValue = keptValue;
    }
    void SaveTrialStart(const SOLVMOD::ConnectionRun&) override { calls.push_back("save start"); }
    void RestoreTrialStart(const SOLVMOD::ConnectionRun&) override { calls.push_back("restore start"); }
    void ExtendedModelCheck(const SOLVMOD::ConnectionRun&) override { ++extendedChecks; }
    void RestoreSolutionMethod(const SOLVMOD::ConnectionRun&) override { calls.push_back("restore method"); }
    void AllocateIterationHistory(const SOLVMOD::ConnectionRun&) override { calls.push_back("allocate history"); }
    void EraseIterationHistory(const SOLVMOD::ConnectionRun&) override { calls.push_back("erase history"); }

private:
    // Holds the last scripted choke state between solves; false until a solve takes an entry from
    // chokedAfterSolve.
    bool choked_ = false;
};

// The results file as a list of what happened to it.
class RecordingResultsFile : public RunResultsFile {
public:
    bool writable = true;
    // Writes that succeed before the file system fills up (-1: every one).
    int writesThatFit = -1;
    int creates = 0, writes = 0, closes = 0, deletes = 0;
    std::vector<int32_t> reservoirUpdates;
    bool CreateAndOpenFile(const SOLVMOD::NetworkRun&) override {
        ++creates;
        return writable;
    }
    bool WriteCurrentOutput(const SOLVMOD::NetworkRun&) override {
        ++writes;
        // The count already includes this write. With writesThatFit at 2, writes 1 and 2 succeed
        // and every one from the third on fails; at 0 the very first fails.
        return writesThatFit < 0 || writes <= writesThatFit;
    }
    void UpdateReservoirOutput(const SOLVMOD::NetworkRun&, int32_t step) override { reservoirUpdates.push_back(step); }
    void CloseFile() override { ++closes; }
    // Counted apart from closes, so a test can tell a results file that was kept from one that was
    // thrown away.
    void CloseAndDeleteFile() override { ++deletes; }
    // The system's reason a failed create or write gives.
    std::string reason;
    // Returned whether or not anything failed; the test sets it together with writable or
    // writesThatFit.
    std::string FailureReason() const override { return reason; }
};

// Stands in for the junction work of a time step: checks answer from preset fields, while the
// times and step numbers passed in are kept in call order. The tank convergence script is the only
// one that advances from call to call; the other answers stay the same until the test changes
// them.
class RecordingSteps : public StepJunctions {
public:
    bool variableTanks = false;
    std::deque<bool> tankConvergence;  // true once used up
    bool eventTests = false;
    int16_t reviewStatus = 0;
    std::vector<float> reviewTimes, eventTimes;
    std::vector<int32_t> updates;
    int setups = 0, accumulations = 0, clamps = 0;

    int16_t ReviewControlValveConditions(const SOLVMOD::StepJunctionsRun&, float time) override {
        // The time is recorded even when reviewStatus makes the review fail, so the last entry is
        // the time of the failing review.
        reviewTimes.push_back(time);
        return reviewStatus;
    }
    void SetupJunctionTransientData(const SOLVMOD::StepJunctionsRun&) override { ++setups; }
    bool HasVariableTanks(const SOLVMOD::StepJunctionsRun&) override { return variableTanks; }
    void ClampTankPressures(const SOLVMOD::StepJunctionsRun&, int32_t) override { ++clamps; }
    bool CheckTankConvergence(const SOLVMOD::StepJunctionsRun&) override {
        if (tankConvergence.empty()) return true;
        const bool converged = tankConvergence.front();
        // The last entry is never removed and repeats from then on: {false, false, true} converges
        // at the third check and at every later one, while {false} alone never converges. Only a
        // script that starts empty gives true by default.
        if (tankConvergence.size() > 1) tankConvergence.pop_front();
        return converged;
    }
    void AccumulateTimeIntegrals(const SOLVMOD::StepJunctionsRun&) override { ++accumulations; }
    bool EventTestsNeeded(const SOLVMOD::StepJunctionsRun&) override { return eventTests; }
    void CheckTransientEvents(const SOLVMOD::StepJunctionsRun&, float time) override { eventTimes.push_back(time); }
    int16_t UpdateSpecialJunctionStates(const SOLVMOD::StepJunctionsRun&, float, int32_t step) override {
        updates.push_back(step);
        return 0;
    }
};

// Goal seek whose evaluations return scripted actions and record the failure codes they were given.
class ScriptedTrials : public RunTrials {
public:
    std::vector<std::string> setupProblems, inconsistencies;
    std::deque<int32_t> actions;  // 0 once used up
    // One code per evaluation, recorded before the action is chosen, so entry i is the code that
    // was answered by the i-th action, or by 0 after the script ran out.
    std::vector<int16_t> failureCodes;
    int applied = 0, finals = 0;
    std::vector<std::string> SetupSolver() override { return setupProblems; }
    std::vector<std::string> CheckVariablesAndGoals() override { return inconsistencies; }
    void ResetBestObjective(const SOLVMOD::ConnectionRun&) override {}
    void InitializeGoals(const SOLVMOD::ConnectionRun&) override {}
    int16_t StepContinuousOptimizer() override { return 0; }
    void ApplyDesignVariables(const SOLVMOD::ConnectionRun&) override { ++applied; }
    int32_t EvaluateTrial(const SOLVMOD::ConnectionRun&, bool, int16_t failureCode) override {
        failureCodes.push_back(failureCode);
        if (actions.empty()) return 0;
        const int32_t action = actions.front();
        actions.pop_front();
        return action;
    }
    void UpdateFinalValues(const SOLVMOD::ConnectionRun&) override { ++finals; }
    std::string description;
    std::string TrialDescription() const override { return description; }
};

// The sizing optimizer: each step returns the next scripted action; the design is infeasible when told.
class ScriptedOptimizer : public RunOptimizer {
public:
    int32_t designVariables = 2, constraints = 1;
    int16_t pipeLinks = 0;
    // The discrete and genetic steps draw from the same discreteActions queue, so a test that used
    // both would see them share one sequence.
    std::deque<int32_t> continuousActions, discreteActions;  // 0 once used up
    // These are not queues: the same status comes back from every step of its kind, and an action
    // is used up even when the status is nonzero.
    int16_t continuousStatus = 0, discreteStatus = 0;
    bool infeasible = false;
    std::vector<std::string> calls;
    std::vector<int16_t> failureCodes;

    int16_t CheckPipeSizeRanges() override { return 0; }
    void PrepareUniquePipeCosts() override {}
    int16_t CheckPipeCostData() override { return 0; }
    int16_t CheckJunctionCostData() override { return 0; }
    int16_t CheckPipeLinks() override { return pipeLinks; }
    void CheckLinkedPipeStart() override {}
    void SetupObjectiveOutput() override {}
    int32_t InitOptimizer(const ConnectionRun&) override { return designVariables; }
    int32_t NumConstraints() override { return constraints; }
    bool ShouldAbortOptimization() override { return false; }
    void ScaleObjectiveConvergence() override {}
    void EvaluateTrial(const SOLVMOD::ConnectionRun&, bool firstCall, int16_t failureCode) override {
        calls.push_back(firstCall ? "evaluate first" : "evaluate");
        // The code of a first call is left out, so failureCodes lines up with the "evaluate"
        // entries of calls and not with "evaluate first".
        if (!firstCall) failureCodes.push_back(failureCode);
    }
    bool IsDesignInfeasible(const SOLVMOD::ConnectionRun&) override { return infeasible; }
    std::string FormatObjectiveValue(int16_t) override { return "1,234"; }
    std::string ObjectiveUnitText() override { return "$"; }
    void CalcInitialCost(const ConnectionRun&) override { calls.push_back("initial cost"); }
    int16_t StepContinuousOptimizer(int32_t& action) override { return next(continuousActions, action, continuousStatus); }
    int16_t StepDiscreteOptimizer(int32_t& action, bool&) override { return next(discreteActions, action, discreteStatus); }
    // Always reports status 0; discreteStatus affects the discrete step only.
    int16_t StepGeneticOptimizer(int32_t& action) override { return next(discreteActions, action, 0); }
    void SetupDiscreteSizes() override { calls.push_back("discrete sizes"); }
    void SaveContinuousOptimum() override { calls.push_back("save continuous"); }
    void ApplyTrialDesign(const SOLVMOD::ConnectionRun&) override { calls.push_back("apply"); }
    void ApplyFinalDesign(const SOLVMOD::ConnectionRun&) override { calls.push_back("final design"); }
    void CloseOptimizerOutput() override { calls.push_back("close"); }

private:
    // Shared by the three step methods. The action is written on every call, so a caller never
    // sees a value left from the step before: {1, 2} gives 1, then 2, then 0 from there on.
    static int16_t next(std::deque<int32_t>& actions, int32_t& action, int16_t status) {
        action = 0;
        if (!actions.empty()) {
            action = actions.front();
            actions.pop_front();
        }
        return status;
    }
};

// The shell of the Run command: records the output it was asked to send.
class RecordingRunShell : public RunShell {
public:
    std::string modelName = "C:\\models\\plant.svx";
    bool saveAsAccepted = false;
    int saveAsAsked = 0, prepared = 0, generated = 0, cleared = 0, printed = 0;
    // The record of the run the last output was built from.
    const RunDriverRecord* generatedFrom = nullptr;
    std::vector<std::string> exported, savedText, savedPdf;
    std::string scenarioOutputName, programOutputName;
    bool textSaveWorks = true;
    std::string textProblem;  // the reason a failed text save gives
    // Matched against the whole path as an exact string, so case and separators must be the same
    // as in the path the driver passes.
    std::vector<std::string> unwritable;  // text files that cannot be written
    bool pdfSaveWorks = true;
    bool printerWorks = true;

    std::string ModelName(const Model&) override { return modelName; }
    bool SaveModelAs(const Model&) override {
        ++saveAsAsked;
        return saveAsAccepted;
    }
    void PrepareModelForRun(const Model&) override { ++prepared; }
    bool GenerateOutput(const SolvedRun& run) override {
        ++generated;
        generatedFrom = &run.driver;
        return true;
    }
    void ClearOutput() override { ++cleared; }
    bool ExportOutputToFile(const Model&, const std::string& path) override {
        exported.push_back(path);
        return true;
    }
    bool PrintOutput() override {
        ++printed;
        return printerWorks;
    }
    bool SaveOutputText(const Model&, const std::string& path) override {
        savedText.push_back(path);
        // The path is logged before this, so failed saves are listed too. A false textSaveWorks
        // fails every path; otherwise only those in unwritable fail.
        return textSaveWorks && std::find(unwritable.begin(), unwritable.end(), path) == unwritable.end();
    }
    std::string OutputTextProblem() override { return textProblem; }
    bool SaveOutputPdf(const std::string& path) override {
        savedPdf.push_back(path);
        return pdfSaveWorks;
    }
    std::string ScenarioOutputFileName(const Model&) override { return scenarioOutputName; }
    // Writes the field that ScenarioOutputFileName reads, so a name set by the driver is the one
    // it gets back on its next question.
    void SetScenarioOutputFileName(const Model&, const std::string& name) override { scenarioOutputName = name; }
    // The dot is added here, so the extension comes without one: "pdf" gives C:\out\plant.pdf.
    std::string DefaultOutputFileName(const Model&, const std::string& extension) override { return "C:\\out\\plant." + extension; }
    std::string ProgramOutputFileName() override { return programOutputName; }
    void SetProgramOutputFileName(const std::string& name) override { programOutputName = name; }
};

// The Run command's services answered by the fakes above (network solve, results file, shell, iteration window)
// and the answers to its messages scripted, installed for the holder's life: the base of a test that runs the
// driver without a model.
struct ScriptedRunLinks {
    // The fakes are declared ahead of the links because members are destroyed in reverse order:
    // each link is released while the fake it points to is still alive.
    ScriptedNetwork net;
    RecordingResultsFile file;
    RecordingRunShell shell;
    HeadlessIterationWindow window;
    // Shared with answerGuard, which is built from it and so must be declared after it. Tests
    // script their answers through this pointer.
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerGuard{answers};
    // This link and the three below hold addresses of members of this same struct, so the holder
    // has to stay where it was built for as long as the driver may use them.
    Link<NetworkSolver>::Scoped netLink{&net};
    Link<RunResultsFile>::Scoped fileLink{&file};
    Link<RunShell>::Scoped shellLink{&shell};
    Link<IterationWindow>::Scoped windowLink{&window};
};

}  // namespace SOLVMOD::testing
