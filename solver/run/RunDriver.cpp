// The run driver's attempt, step loop, error path and quiet end, and the Run command around it.
#include "solver/run/RunDriver.h"

#include "files/OutputControl.h"
#include "foundation/AppGlobals.h"
#include "foundation/Messages.h"
#include "foundation/NumberFormat.h"
#include "foundation/ModelDocument.h"
#include "foundation/SystemServices.h"
#include "foundation/TextBasics.h"
#include "platform/Clock.h"
#include "platform/DateFormats.h"
#include "platform/Prompt.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/run/SolvedRun.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"
#include "files/FilesState.h"
#include "units/UnknownUnitReports.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SOLVMOD {

namespace {

// Fallbacks for the services a run can do without.
class NoResultsFile : public RunResultsFile {
public:
    bool CreateAndOpenFile(const NetworkRun&) override { return true; }
    bool WriteCurrentOutput(const NetworkRun&) override { return true; }
    void UpdateReservoirOutput(const NetworkRun&, int32_t) override {}
    void CloseFile() override {}
    void CloseAndDeleteFile() override {}
};

HeadlessIterationWindow& headlessWindow() {
    static HeadlessIterationWindow window;
    return window;
}

IterationWindow& iterationWindow() {
    if (IterationWindow* window = Link<IterationWindow>::get()) return *window;
    return headlessWindow();
}

// The window of the run whose record this is: the one its request handed, or the program's.
IterationWindow& windowOf(const RunDriverRecord& record) { return record.Window ? *record.Window : iterationWindow(); }

RunShell* shellOf(const RunRequest& request) { return request.Shell ? request.Shell : Link<RunShell>::get(); }

void showProgress(IterationWindow& window, int32_t step, int32_t numberOfSteps);

bool isWaitingStatus(int32_t status) {
    return status == code(RunStatusCode::GoalSeekSetup) || status == code(RunStatusCode::OptimizationSetup) ||
           status == code(RunStatusCode::Cancelled);
}

// The special-state lines of goal-seek trials. Each trial starts with the lines the run had before this step's
// trials; a good trial's lines pass on with its solution, and a failed trial gives them back as it gives back the
// solution. Nothing else of one trial's lines reaches the next, so the run's list ends with the lines of the
// solution it keeps, not with those of every trial tried.
class TrialLines {
public:
    explicit TrialLines(RunDriverRecord& record)
        : record_(record), before_(record.SpecialStateMessages.size()), countBefore_(record.SpecialStateChangeCount) {}

    void startTrial() { restore({}, 0); }
    void keep() {
        const std::vector<std::string>& lines = record_.SpecialStateMessages;
        kept_.assign(lines.begin() + static_cast<std::ptrdiff_t>(std::min(before_, lines.size())), lines.end());
        keptCount_ = static_cast<int16_t>(record_.SpecialStateChangeCount - countBefore_);
    }
    void giveBack() { restore(kept_, keptCount_); }

private:
    void restore(const std::vector<std::string>& trialLines, int16_t trialCount) {
        std::vector<std::string>& lines = record_.SpecialStateMessages;
        if (lines.size() > before_) lines.resize(before_);
        lines.insert(lines.end(), trialLines.begin(), trialLines.end());
        record_.SpecialStateChangeCount = static_cast<int16_t>(countBefore_ + trialCount);
    }

    RunDriverRecord& record_;
    size_t before_;
    int16_t countBefore_;
    std::vector<std::string> kept_;
    int16_t keptCount_ = 0;
};

// How an attempt ended.
enum class AttemptEnd { EndOfRun, ErrorPath, QuietEnd, Returned };

// The parts of the run the driver itself reads and writes: the solve's status, the driver's record and what each
// trial starts fresh; and the parts it hands to the network solve and the junction updates with every call.
struct DriverParts {
    FlowSolverData& flow;
    RunDriverRecord& record;
    TrialParts trial;
    ConnectionRun connection;
    StepJunctionsRun steps;
};

class Driver {
public:
    Driver(DriverParts parts, int32_t mode, int16_t& errorFlag, std::string& text, NetworkSolver& net)
        : status_(parts.flow.SolverStatus), record_(parts.record), trial_(parts.trial), connection_(parts.connection),
          stepRun_(parts.steps), mode_(mode), errorFlag_(errorFlag), text_(text),
          net_(net), window_(windowOf(parts.record)),
          // A silent solve (a system curve's) is nobody's batch item, whatever run it finds current.
          batch_(mode != static_cast<int32_t>(RunMode::Silent) && parts.record.Batch) {
        static NoResultsFile noFile;
        file_ = parts.record.ResultsFile ? parts.record.ResultsFile
                : Link<RunResultsFile>::get() ? Link<RunResultsFile>::get()
                                              : &noFile;
        steps_ = Link<StepJunctions>::get();
        trials_ = Link<RunTrials>::get();
        optimizer_ = Link<RunOptimizer>::get();
    }

    // The run in one call: its set-up, then its solve.
    void run() {
        if (setUp()) solve();
    }
    // The run's checks and the first attempt's set-up; false when the run ended there.
    bool setUp();
    // The solve of the attempt set up, with one more set-up and solve after an out-of-range failure of the first.
    void solve();

private:
    // The run's settings and checks before its attempts: false when the run ended there.
    bool begin();
    // Attempts set up until one is ready to solve; false when the run ended instead.
    bool setUpAttempts();
    AttemptEnd setUpAttempt();
    AttemptEnd solveAttempt();
    // An attempt's part with the run's failures taken as the error path.
    template <class Part>
    AttemptEnd guarded(Part part);
    // How an attempt that did not go on ended; true when another attempt is to be made.
    bool settle(AttemptEnd end);
    AttemptEnd setUpGoalSeek();
    AttemptEnd attemptSetUp();
    AttemptEnd stepLoop();
    AttemptEnd optimizationSetUp();
    AttemptEnd afterStepLoop();
    AttemptEnd continuousPhase();
    AttemptEnd discretePhase();
    AttemptEnd optimizerTrial();
    bool optimizing() const { return settings_.OptimizationType > 3 && optimizer_ != nullptr; }
    AttemptEnd solveStep(int32_t k, int16_t& specialState);
    void endOfRun();
    void errorPath();
    void quietEnd();
    void closeFile(bool keep);
    // The current solution appended to the results file; false (and the run's status set) when it failed.
    bool writeResults();

    int32_t& status_;
    RunDriverRecord& record_;
    TrialParts trial_;
    ConnectionRun connection_;
    StepJunctionsRun stepRun_;
    int32_t mode_;
    bool resume_ = false;
    int16_t& errorFlag_;
    std::string& text_;
    NetworkSolver& net_;
    IterationWindow& window_;
    // The run was requested as a batch item (RunRequest).
    const bool batch_;
    RunResultsFile* file_ = nullptr;
    StepJunctions* steps_ = nullptr;
    RunTrials* trials_ = nullptr;
    RunOptimizer* optimizer_ = nullptr;
    RunSettings settings_;
    bool transient_ = false;
    int32_t stepLimit_ = 0;
    int16_t attempt_ = 0;
    int32_t trialAction_ = 0;
    int32_t solverCalls_ = 0;
    // What went wrong in failed goal seek trials, each listed in the run's messages once.
    std::vector<std::string> trialTroubles_;
    void listTrialTrouble();
    // Every trial of an optimization converts the same units again: an unknown one is told once a run.
    Units::UnknownUnitsReportedOnce unitWarningsOnce_;
    // The person's waiting on boxes already left out of the run's time (platform::SecondsWaitingOnPerson).
    double waitingLeftOut_ = 0.0;
    // The run's own seconds so far: time spent answering a box is left out, as a pause is.
    float runSeconds();
    // Set-up work left out of the run's time: its start (the waiting before it left out already), then its end,
    // which leaves out the stretch with any waiting inside it.
    float markRunTime();
    void leaveOutOfRunTime(float before);
    bool fileOpen_ = false;
    RunCheckModel checkData_;
    std::string resultsFailure_;  // the system's reason when the results file failed
    // The status's text; a results file that failed says why in the system's words.
    std::string errorText() const {
        return status_ == code(RunStatusCode::ResultsFileNotWritable) ? ResultsFileErrorText(resultsFailure_)
                                                                          : GetSolverErrorText(status_);
    }
};

bool Driver::writeResults() {
    if (!fileOpen_) return true;
    if (file_->WriteCurrentOutput(connection_)) return true;
    // Results that did not reach the disk must not pass for a finished run (a full disk, a lost drive);
    // the error path deletes what was written.
    status_ = code(RunStatusCode::ResultsFileNotWritable);
    resultsFailure_ = file_->FailureReason();
    return false;
}

void Driver::closeFile(bool keep) {
    if (!fileOpen_) return;
    fileOpen_ = false;
    if (keep) file_->CloseFile();
    else file_->CloseAndDeleteFile();
}

bool Driver::begin() {
    status_ = 0;
    // Settings no dialog would have taken (a file edited by hand, a damaged one) are refused before anything is set
    // up from them: a tolerance below zero is never met, an iteration limit of 0 fails at once.
    if (!CheckSettingsValues(net_.SettingsProblems(ModelOf(connection_.net)))) {
        status_ = code(RunStatusCode::SolutionControlError);
        errorPath();
        return false;
    }
    settings_ = net_.ReadRunSettings(ModelOf(connection_.net));
    record_.KeepIterationHistory = settings_.KeepIterationHistory;
    net_.SetGravitationalConstant(connection_);
    transient_ = ModelOf(connection_.net).Files().AnalysisType == 0;
    stepLimit_ = transient_ ? std::max<int32_t>(settings_.NumberOfTimeSteps, 0) : 0;
    net_.SetupInitialSolverData(connection_, transient_ ? 0 : 1, true);
    checkData_ = net_.CheckData(ModelOf(connection_.net));
    // Input the dialogs would have refused (a file edited by hand, a damaged file) must not be solved.
    if (!CheckInputValues(checkData_)) {
        status_ = code(RunStatusCode::GeneralError);
        errorPath();
        return false;
    }
    if (transient_ && !CheckTransientEventReferences(checkData_)) {
        // Invalid events must not leave the run without a status: a batch would count the item as run.
        status_ = code(RunStatusCode::GeneralError);
        errorPath();
        return false;
    }

    // A run that asks for goal seek or optimization that this program cannot do is not solved as a plain model:
    // its answer would not be the one asked for.
    if (mode_ != static_cast<int32_t>(RunMode::Silent)) {
        const bool noOptimizer = settings_.OptimizationType > 3 && optimizer_ == nullptr;
        const bool noGoalSeek = !noOptimizer && settings_.OptimizationType <= 3 && settings_.GoalSeekUsed && trials_ == nullptr;
        if (noOptimizer || noGoalSeek) {
            COMMON::ShowMessage(noOptimizer ? kOptimizationUnavailable : kGoalSeekUnavailable, platform::vbCritical);
            status_ = code(noOptimizer ? RunStatusCode::OptimizationSetup : RunStatusCode::GoalSeekSetup);
            errorPath();
            return false;
        }
    }
    record_.GoalSeekActive = settings_.GoalSeekUsed && mode_ != static_cast<int32_t>(RunMode::Silent) && trials_ != nullptr;
    if (record_.GoalSeekActive) {
        record_.GoalSeekEvaluationMode = 1;
        if (setUpGoalSeek() == AttemptEnd::ErrorPath) {
            errorPath();
            return false;
        }
    }
    // Optimization takes precedence over goal seek.
    if (settings_.OptimizationType > 3) {
        record_.GoalSeekEvaluationMode = 0;
        record_.GoalSeekActive = false;
    }
    attempt_ = 0;
    solverCalls_ = 0;
    trialTroubles_.clear();
    record_.Cancelled = window_.Cancelled();

    resume_ = mode_ == static_cast<int32_t>(RunMode::Resume);
    if (resume_) {
        record_.StartTime = static_cast<float>(platform::Timer()) - record_.ElapsedTime;
        waitingLeftOut_ = platform::SecondsWaitingOnPerson();
    } else {
        record_.SpecialStateChangeCount = 0;
        record_.SpecialStateMessages.clear();
        record_.UnmetLocalIteration.clear();
        record_.StartTime = static_cast<float>(platform::Timer());
        waitingLeftOut_ = platform::SecondsWaitingOnPerson();
        window_.SetCancelled(false);
    }
    return true;
}

bool Driver::setUp() { return begin() && setUpAttempts(); }

bool Driver::setUpAttempts() {
    for (;;) {
        const AttemptEnd end = guarded([this] { return setUpAttempt(); });
        if (end == AttemptEnd::EndOfRun) return true;
        if (!settle(end)) return false;
    }
}

void Driver::solve() {
    while (settle(guarded([this] { return solveAttempt(); }))) {
        if (!setUpAttempts()) return;
    }
}

template <class Part>
AttemptEnd Driver::guarded(Part part) {
    try {
        return part();
    } catch (const ModelMissingError&) {
        throw;
    } catch (const RunTimeError& error) {
        status_ = error.Number;
    } catch (const std::out_of_range&) {
        status_ = kErrorSubscriptOutOfRange;
    } catch (const std::exception&) {
        status_ = kErrorInvalidArgument;
    }
    return AttemptEnd::ErrorPath;
}

bool Driver::settle(AttemptEnd end) {
    switch (end) {
    case AttemptEnd::Returned: return false;
    case AttemptEnd::QuietEnd: quietEnd(); return false;
    case AttemptEnd::EndOfRun: endOfRun(); return false;
    case AttemptEnd::ErrorPath:
        if (status_ == kErrorSubscriptOutOfRange && attempt_ == 1 && mode_ != static_cast<int32_t>(RunMode::Silent)) {
            net_.ExtendedModelCheck(connection_);
            return true;  // one more attempt
        }
        if (mode_ == static_cast<int32_t>(RunMode::Silent)) {
            errorFlag_ = -1;
            platform::Beep();
            COMMON::ShowMessage("Error occurred while running Solver." + text_, platform::vbInformation);
            return false;
        }
        errorPath();
        return false;
    }
    return false;
}

AttemptEnd Driver::setUpGoalSeek() {
    const auto problems = trials_->SetupSolver();
    if (!problems.empty()) {
        InfoListing listing{"Goal Seek and Control Initialization Problems",
                            "The information listed below describes potential problems with the Goal Seek and "
                            "Control input data. Do you want to continue the run?",
                            problems, true, 0};
        const bool goOn = batch_ ? false : Info::Show(listing);
        if (batch_) COMMON::ShowMessage(listing.Caption + kLineBreak + listing.Header);
        if (!goOn) {
            status_ = code(RunStatusCode::GoalSeekSetup);
            return AttemptEnd::ErrorPath;
        }
    }
    const auto inconsistencies = trials_->CheckVariablesAndGoals();
    if (!inconsistencies.empty()) {
        InfoListing listing{"Goal Seek and Control Inconsistencies", "", inconsistencies, false, 0};
        if (batch_) {
            std::string text = listing.Caption;
            for (const auto& line : inconsistencies) text += kLineBreak + line;
            COMMON::ShowMessage(text);
        } else {
            Info::Show(listing);
        }
        status_ = code(RunStatusCode::GoalSeekSetup);
        return AttemptEnd::ErrorPath;
    }
    return AttemptEnd::EndOfRun;
}

// EndOfRun: set up (or resumed, which sets nothing up) and ready to solve.
AttemptEnd Driver::setUpAttempt() {
    if (resume_) return AttemptEnd::EndOfRun;
    ++attempt_;
    status_ = 0;
    return attemptSetUp();
}

AttemptEnd Driver::solveAttempt() {
    const bool resume = resume_;
    if (mode_ == static_cast<int32_t>(RunMode::Silent)) {
        int16_t quiet = 0, special = 0;
        status_ = net_.SolveNetwork(connection_, mode_, quiet, text_, -1, special);
        if (status_ != 0 || quiet != 0) return AttemptEnd::ErrorPath;
        return AttemptEnd::Returned;
    }
    if (record_.GoalSeekActive && optimizer_) optimizer_->ScaleObjectiveConvergence();
    if (resume && record_.Phase == RunPhaseCode::ContinuousOptimization) return continuousPhase();
    if (resume && record_.Phase == RunPhaseCode::DiscreteOptimization) return discretePhase();
    record_.Phase = RunPhaseCode::SolverLoop;
    AddIterationMessage(connection_.report, "Running Solver...");
    const AttemptEnd loop = stepLoop();
    if (loop != AttemptEnd::Returned) return loop;
    return afterStepLoop();
}

AttemptEnd Driver::afterStepLoop() {
    if (optimizer_ == nullptr || settings_.OptimizationType < 1) return AttemptEnd::EndOfRun;
    optimizer_->EvaluateTrial(connection_, true, 0);
    if (settings_.OptimizationType == 2) optimizer_->CalcInitialCost(connection_);
    if (!optimizing()) return AttemptEnd::EndOfRun;
    optimizer_->ScaleObjectiveConvergence();
    AddIterationMessage(connection_.report, std::string("Initial design is") + (optimizer_->IsDesignInfeasible(connection_) ? " infeasible." : " feasible.") +
                        " Cost of initial design is " + optimizer_->FormatObjectiveValue(2) + " (" +
                        optimizer_->ObjectiveUnitText() + ") ...");
    const int16_t method = settings_.OptimizationMethod;
    const bool continuousFirst = method < 4 || method >= 6 || (settings_.OptimizationType == 4 && method == 4);
    if (continuousFirst) {
        const AttemptEnd phase = continuousPhase();
        if (phase != AttemptEnd::Returned) return phase;
    }
    if (settings_.OptimizationType == 5) return discretePhase();
    return AttemptEnd::EndOfRun;
}

AttemptEnd Driver::optimizerTrial() {
    StartTrialState(trial_);
    optimizer_->ApplyTrialDesign(connection_);
    net_.ResetRelaxation(connection_, true);
    net_.ResetChokeStatus(connection_);
    int16_t quiet = 0, special = 0;
    std::string trialText;
    status_ = net_.SolveNetwork(connection_, 1, quiet, trialText, -1, special);
    ++solverCalls_;
    if (status_ == code(RunStatusCode::Cancelled)) return AttemptEnd::EndOfRun;
    auto failure = static_cast<int16_t>(status_);
    if (failure == 0 && net_.HasChokedLeg(connection_)) failure = 4;
    optimizer_->EvaluateTrial(connection_, false, failure);
    status_ = 0;  // a failed trial is scored, not fatal
    window_.SetSolverCalls(solverCalls_);
    return AttemptEnd::Returned;
}

AttemptEnd Driver::continuousPhase() {
    if (record_.Phase == RunPhaseCode::SolverLoop) AddIterationMessage(connection_.report, "Performing continuous optimization...");
    record_.Phase = RunPhaseCode::ContinuousOptimization;
    for (;;) {
        const int16_t step = optimizer_->StepContinuousOptimizer(trialAction_);
        if (step != 0) {
            status_ = step;
            return AttemptEnd::EndOfRun;
        }
        if (trialAction_ == 3) return AttemptEnd::ErrorPath;
        if (trialAction_ <= 0) break;
        const AttemptEnd trial = optimizerTrial();
        if (trial != AttemptEnd::Returned) return trial;
        window_.ShowObjectiveValues(optimizer_->FormatObjectiveValue(2), optimizer_->FormatBestCostText(1));
    }
    if (optimizer_->IsDesignInfeasible(connection_)) {
        status_ = code(RunStatusCode::ContinuousInfeasible);
        return AttemptEnd::EndOfRun;
    }
    return AttemptEnd::Returned;
}

AttemptEnd Driver::discretePhase() {
    trialAction_ = 0;
    const int16_t method = settings_.OptimizationMethod;
    const bool genetic = method > 4;
    if (record_.Phase != RunPhaseCode::DiscreteOptimization) {
        if (method < 4 || method >= 6) {
            AddIterationMessage(connection_.report, "Continuous cost was... " + optimizer_->FormatObjectiveValue(2) + " (" +
                                optimizer_->ObjectiveUnitText() + ")" + "  (Solver Calls = " +
                                std::to_string(solverCalls_) + ", Time = " + COMMON::FormatElapsedTime(runSeconds()) +
                                ") ...");
        }
        AddIterationMessage(connection_.report, method == 4 ? "Performing continuous optimization..." : "Performing discrete optimization...");
        if (genetic) optimizer_->SetupDiscreteSizes();
        else optimizer_->SaveContinuousOptimum();
        window_.ProcessEvents();
    }
    record_.Phase = RunPhaseCode::DiscreteOptimization;
    bool announced = false;
    for (;;) {
        int16_t step = 0;
        if (genetic) {
            step = optimizer_->StepGeneticOptimizer(trialAction_);
        } else {
            bool continuousEnded = false;
            step = optimizer_->StepDiscreteOptimizer(trialAction_, continuousEnded);
            if (continuousEnded && !announced) {
                announced = true;
                AddIterationMessage(connection_.report, "Continuous cost was... " + optimizer_->FormatObjectiveValue(2) + "  (Solver Calls = " +
                                    std::to_string(solverCalls_) + ", Time = " +
                                    COMMON::FormatElapsedTime(runSeconds()) + ") ...");
                AddIterationMessage(connection_.report, "Performing discrete optimization...");
            }
        }
        if (step != 0) {
            status_ = step;
            return AttemptEnd::EndOfRun;
        }
        if (trialAction_ == 3) return AttemptEnd::ErrorPath;
        if (trialAction_ <= 0) break;
        const AttemptEnd trial = optimizerTrial();
        if (trial != AttemptEnd::Returned) return trial;
        // The penalty method's best is a continuous one until its discrete stage begins.
        const int16_t bestPhase = method == 4 && !announced ? 1 : 2;
        window_.ShowObjectiveValues(optimizer_->FormatObjectiveValue(2), optimizer_->FormatBestCostText(bestPhase));
    }
    // The genetic search ends on a design it has loaded, not on the one solved last: that design is solved and
    // evaluated as the final one.
    if (genetic) {
        const AttemptEnd trial = optimizerTrial();
        if (trial != AttemptEnd::Returned) return trial;
    }
    if (optimizer_->IsDesignInfeasible(connection_)) status_ = code(RunStatusCode::DiscreteInfeasible);
    return AttemptEnd::EndOfRun;
}

AttemptEnd Driver::attemptSetUp() {
    const bool silent = mode_ == static_cast<int32_t>(RunMode::Silent);
    if (!silent) {
        text_.clear();
        if (transient_) CheckSteadyTransientConsistency(checkData_, status_);
        if (status_ == 0) CheckChemLibFluids(checkData_, status_);
        if (status_ == 0) CheckCustomFluidReference(checkData_, status_);
        if (status_ != 0) return AttemptEnd::ErrorPath;
        status_ = net_.SetupModel(connection_, true);
        if (status_ != 0) return AttemptEnd::ErrorPath;
        if (attempt_ == 1) {
            if (!file_->CreateAndOpenFile(connection_)) {
                status_ = code(RunStatusCode::ResultsFileNotWritable);
                resultsFailure_ = file_->FailureReason();
                return AttemptEnd::ErrorPath;
            }
            fileOpen_ = true;
        }
    } else {
        errorFlag_ = 0;
        net_.ClearRunData(connection_);
        net_.ResetValveStates(connection_, true);
        status_ = net_.SetupModel(connection_, false);
        if (status_ != 0) return AttemptEnd::ErrorPath;
    }

    if (settings_.OptimizationType >= 1 && !silent) {
        const AttemptEnd setUp = optimizationSetUp();
        if (setUp != AttemptEnd::EndOfRun) return setUp;
    }

    if (!net_.CheckReliefValvePaths(connection_, !silent)) return AttemptEnd::QuietEnd;
    if (silent) {
        status_ = net_.InitializeModel(connection_, false);
        if (status_ != 0) return AttemptEnd::ErrorPath;
        if (!net_.CheckUndefinedPressures(connection_, false)) return AttemptEnd::QuietEnd;
    } else {
        const float before = markRunTime();
        const bool runAnyway = CheckCompressorCurves(checkData_);
        leaveOutOfRunTime(before);
        if (!runAnyway) return AttemptEnd::QuietEnd;
        if (!net_.CheckUndefinedPressures(connection_, true)) return AttemptEnd::QuietEnd;
        // Run with messages, the initialisation names itself in the list.
        status_ = net_.InitializeModel(connection_, true);
        if (status_ != 0) return AttemptEnd::ErrorPath;
    }
    net_.SetupLegs(connection_);
    if (mode_ == static_cast<int32_t>(RunMode::RebuildLegs)) {
        net_.RebuildLegs(connection_);
        return AttemptEnd::Returned;
    }
    trialAction_ = 0;
    if (optimizing() && (settings_.OptimizationType == 4 || settings_.OptimizationType == 5)) {
        const bool noVariables = optimizer_->InitOptimizer(connection_) == 0;
        const bool penaltyWithoutConstraints = !noVariables && optimizer_->NumConstraints() == 0 &&
                                               settings_.OptimizationMethod == 4;
        if (noVariables || penaltyWithoutConstraints) {
            platform::Beep();
            COMMON::ShowMessage(noVariables ? "Cannot optimize. There are no pipes selected to optimize."
                                            : "Cannot optimize. There are no constraints. The Modern Penalty Method "
                                              "requires at least one constraint.",
                                platform::vbExclamation);
            status_ = code(RunStatusCode::OptimizationSetup);
            return AttemptEnd::ErrorPath;
        }
    }
    if (!silent && optimizer_ != nullptr && settings_.OptimizationType >= 1) {
        const float before = markRunTime();
        if (optimizer_->ShouldAbortOptimization()) status_ = code(RunStatusCode::ModelTooLarge);
        leaveOutOfRunTime(before);
        if (status_ != 0) return AttemptEnd::ErrorPath;
    }
    return AttemptEnd::EndOfRun;
}

AttemptEnd Driver::optimizationSetUp() {
    if (settings_.NumObjectiveCostTypes == 0) {
        platform::Beep();
        COMMON::ShowMessage("No objective has been set for the optimization. Please choose an objective from the "
                            "Optimization Control on the Analysis Menu.",
                            platform::vbCritical);
        status_ = code(RunStatusCode::OptimizationSetup);
        return AttemptEnd::ErrorPath;
    }
    AddIterationMessage(connection_.report, "Checking Optimization Setup...");
    status_ = CheckPipeMaterials(checkData_);
    if (status_ != 0) return AttemptEnd::ErrorPath;
    if (optimizer_ == nullptr) return AttemptEnd::EndOfRun;
    status_ = optimizer_->CheckPipeSizeRanges();
    if (status_ != 0) return AttemptEnd::ErrorPath;
    optimizer_->PrepareUniquePipeCosts();
    const float before = markRunTime();
    net_.SortObjectIndicesByNumber(connection_);
    status_ = optimizer_->CheckPipeCostData();
    if (status_ == 0) status_ = optimizer_->CheckJunctionCostData();
    if (status_ == 0 && optimizer_->CheckPipeLinks() != 0) status_ = code(RunStatusCode::OptimizationSetup);
    if (status_ == 0) {
        optimizer_->CheckLinkedPipeStart();
        optimizer_->SetupObjectiveOutput();
    }
    leaveOutOfRunTime(before);
    return status_ == 0 ? AttemptEnd::EndOfRun : AttemptEnd::ErrorPath;
}

AttemptEnd Driver::solveStep(int32_t k, int16_t& specialState) {
    TrialLines lines(record_);
    // Goal-seek passes: one pass when goal seek is not active.
    for (int pass = 1;; ++pass) {
        if (record_.GoalSeekActive) {
            StartTrialState(trial_);
            if (pass == 1) {
                trialAction_ = 1;
                net_.SaveTrialStart(connection_);
            } else {
                if (pass == 2) trialAction_ = 0;
                if (trials_->StepContinuousOptimizer() != 0) break;
                // Before the design goes in: its set pressures are the trial's own.
                net_.RestoreTrialStart(connection_);
                trials_->ApplyDesignVariables(connection_);
                net_.ReapplyJunctionData(connection_, 0, false, false);
                net_.ResetRelaxation(connection_, true);
                net_.ApplySetPressuresToJcts(connection_);
            }
        }
        if (record_.GoalSeekActive) lines.startTrial();
        const int32_t solveMode = transient_ && k > 0 ? 4 : mode_;
        int16_t quiet = 0;
        std::string stepText;
        // A trial (any solve after the model's own) is scored, not shown: its trouble goes to the run's messages.
        const bool trial = record_.GoalSeekActive && pass > 1;
        connection_.solve.TrialFailuresListed = trial;
        status_ = net_.SolveNetwork(connection_, solveMode, quiet, stepText, k, specialState);
        connection_.solve.TrialFailuresListed = false;
        ++solverCalls_;
        if (status_ == code(RunStatusCode::Cancelled)) return AttemptEnd::EndOfRun;
        if (trial && status_ != 0) listTrialTrouble();
        if (record_.GoalSeekActive) {
            auto failure = static_cast<int16_t>(status_);
            if (failure == 0 && net_.HasChokedLeg(connection_)) failure = 4;
            // The unchanged model's solution is the first good one: a failed second pass goes back to it, not to
            // a solution of an earlier step (or to none).
            if (status_ == 0) {
                net_.SaveAllRecentOutput(connection_);
                lines.keep();
            }
            if (pass == 1) {
                trials_->InitializeGoals(connection_);
                trialAction_ = trials_->EvaluateTrial(connection_, true, failure);
            } else {
                trialAction_ = trials_->EvaluateTrial(connection_, false, failure);
            }
            // A failed trial is scored, not fatal: the model goes back to the last good solution and its lines.
            if (status_ != 0) {
                status_ = 0;
                net_.RestoreAllRecentOutput(connection_);
                lines.giveBack();
            }
            window_.SetSolverCalls(solverCalls_);
            if (trialAction_ == 3) return AttemptEnd::ErrorPath;
        }
        if (!record_.GoalSeekActive || trialAction_ <= 0) break;
    }
    if (record_.GoalSeekActive) trials_->UpdateFinalValues(connection_);
    return AttemptEnd::Returned;
}

void Driver::listTrialTrouble() {
    const NetworkSolveData& d = connection_.solve;
    const std::string cause = !d.FailureCause.empty() ? d.FailureCause : d.FailureMessage;
    if (cause.empty() || std::find(trialTroubles_.begin(), trialTroubles_.end(), cause) != trialTroubles_.end()) return;
    trialTroubles_.push_back(cause);
    const std::string values = trials_ ? trials_->TrialDescription() : std::string();
    AddIterationMessage(connection_.report, "Goal seek trial " + std::to_string(solverCalls_) +
                                                (values.empty() ? std::string() : " (" + values + ")") +
                                                " was not solved: " + cause +
                                                " The goal seek counted that trial as failed and went on from its"
                                                " last solved one.");
}

AttemptEnd Driver::stepLoop() {
    int32_t stepsSinceWrite = 0;
    for (int32_t k = 0; k <= stepLimit_; ++k) {
        if (record_.GoalSeekActive) {
            trialAction_ = 0;
            trials_->ResetBestObjective(connection_);
        }
        float time = -1.0f;
        int32_t tankPass = 1;
        int16_t specialState = 0;
        if (transient_) {
            time = settings_.StartTime + static_cast<float>(k) * settings_.TimeStep;
            ++stepsSinceWrite;
            if (k > 0) net_.ResetRelaxation(connection_, false);
        }
        for (;;) {  // tank passes of this step
            const AttemptEnd solved = solveStep(k, specialState);
            if (solved != AttemptEnd::Returned) return solved;
            if (status_ > 0) return AttemptEnd::ErrorPath;  // a run-time error inside the solve
            if (status_ != 0) {
                closeFile(false);
                return AttemptEnd::EndOfRun;
            }
            if (!steps_) break;
            const int16_t review = steps_->ReviewControlValveConditions(stepRun_, transient_ ? time : -1.0f);
            if (review != 0) {
                status_ = review;
                closeFile(false);
                return AttemptEnd::EndOfRun;
            }
            if (!transient_) break;
            if (k == 0) steps_->SetupJunctionTransientData(stepRun_);
            if (k > 0 && settings_.TankIteration) {
                if (steps_->HasVariableTanks(stepRun_)) steps_->ClampTankPressures(stepRun_, 0);
                if (!steps_->CheckTankConvergence(stepRun_) || tankPass < 2) {
                    ++tankPass;
                    if (tankPass < settings_.MaxPassesPerStep) {
                        net_.ResetRelaxation(connection_, false);
                        continue;
                    }
                    closeFile(false);
                    status_ = code(RunStatusCode::TankPassesExhausted);
                    return AttemptEnd::EndOfRun;
                }
            }
            break;
        }
        if (!transient_) continue;

        bool written = false;
        if (steps_ && k > 0) steps_->AccumulateTimeIntegrals(stepRun_);
        if (k == 0 || stepsSinceWrite >= settings_.OutputFrequency) {
            net_.ComputePipeEndStateArrays(connection_);
            if (!writeResults()) return AttemptEnd::ErrorPath;
            stepsSinceWrite = 0;
            written = true;
        }
        if (steps_) {
            if (steps_->EventTestsNeeded(stepRun_)) steps_->CheckTransientEvents(stepRun_, time);
            if (k < stepLimit_) {
                status_ = steps_->UpdateSpecialJunctionStates(stepRun_, time, k);
                net_.ApplySetPressuresToJcts(connection_);
            }
            if (written && k > 0 && settings_.TankIteration && steps_->HasVariableTanks(stepRun_) && fileOpen_)
                file_->UpdateReservoirOutput(connection_, k);
        }
        if (status_ != 0) {
            closeFile(false);
            return AttemptEnd::EndOfRun;
        }
        if (k + 1 <= stepLimit_) showProgress(window_, k + 1, stepLimit_);
    }
    return AttemptEnd::Returned;
}

float Driver::runSeconds() {
    const double waiting = platform::SecondsWaitingOnPerson();
    record_.StartTime += static_cast<float>(waiting - waitingLeftOut_);
    waitingLeftOut_ = waiting;
    return COMMON::SecondsSince(record_.StartTime);
}

float Driver::markRunTime() {
    runSeconds();
    return static_cast<float>(platform::Timer());
}

void Driver::leaveOutOfRunTime(float before) {
    // The stretch holds any waiting inside it: it is left out once, with the stretch.
    record_.StartTime += COMMON::SecondsSince(before);
    waitingLeftOut_ = platform::SecondsWaitingOnPerson();
}

void Driver::endOfRun() {
    record_.ElapsedTime = runSeconds();
    record_.OptimizationCalls = optimizing() || record_.GoalSeekActive ? solverCalls_ : 0;
    record_.UnmetLocalIteration = status_ == 0 ? connection_.solve.UnmetLocalIteration : std::string();
    ShowRunResult(window_, status_, record_, connection_.report);
    // An extended-time control without a stop time after its start (or without a time step) gives no steps: the run
    // solves the start time alone, which reads as a finished extended-time run unless the person is told.
    if (status_ == 0 && transient_ && stepLimit_ == 0) AddIterationMessage(connection_.report, kStartTimeOnly);
    const bool cancelled = status_ == code(RunStatusCode::Cancelled);
    // A search that ended on a design it could not make feasible still solved that design: its solution is what
    // the person reads, under the output's warning, to see which constraints it violates.
    const bool infeasibleOptimum =
        status_ == code(RunStatusCode::ContinuousInfeasible) || status_ == code(RunStatusCode::DiscreteInfeasible);
    if (!cancelled && (status_ == 0 || infeasibleOptimum)) {
        if (optimizing() && status_ == 0) optimizer_->ApplyFinalDesign(connection_);
        net_.ComputePipeEndStateArrays(connection_);
        if (!writeResults()) {
            errorPath();
            return;
        }
    }
    // A failure has already deleted the file; a cancel keeps the steps written before it.
    closeFile(true);
    if (status_ == 0 && settings_.AutoTransferResults && !cancelled && settings_.OptimizationType < 4)
        net_.TransferResultsToInitialGuesses(connection_, 0);
    record_.Phase = RunPhaseCode::SolverLoop;
    if (!cancelled) {
        if (batch_) window_.StartAutoCloseTimer(1);
        else if (settings_.OutputToPrinter || settings_.OutputToFile) window_.StartAutoCloseTimer(5);
    }
    if (optimizer_) optimizer_->CloseOptimizerOutput();
}

void Driver::errorPath() {
    closeFile(false);
    record_.Phase = RunPhaseCode::SolverLoop;
    if (optimizer_) optimizer_->CloseOptimizerOutput();
    if (isWaitingStatus(status_)) {
        // Interactively the window stays open for the user; a batch cannot wait: the message goes to the
        // batch log, the window closes and the batch goes on.
        if (batch_ && status_ != code(RunStatusCode::Cancelled)) {
            COMMON::ShowMessage("Error occurred while running Solver." + std::string(kLineBreak) + errorText());
            window_.Unload();
        }
        return;
    }
    record_.ElapsedTime = runSeconds();
    platform::Beep();
    COMMON::ShowMessage("Error occurred while running Solver." + std::string(kLineBreak) + errorText(),
                        platform::vbInformation);
    if (batch_) {
        window_.Unload();
        return;
    }
    window_.SetCaption("Error");
    window_.EnableButton(RunButton::Pause, false);
    window_.EnableButton(RunButton::History, record_.KeepIterationHistory == 1);
    window_.EnableButton(RunButton::Help, true);
    window_.ProcessEvents();
}

void Driver::quietEnd() {
    record_.EndedQuietly = true;
    record_.Phase = RunPhaseCode::SolverLoop;
    window_.Unload();
    closeFile(false);
    if (optimizer_) optimizer_->CloseOptimizerOutput();
}

}  // namespace

namespace {

DriverParts driverPartsOf(RunState& run) {
    return {run.flow(), run.driver(), run.trialParts(), ConnectionRunOf(run), StepJunctionsRunOf(run)};
}

// The network solve the driver hands its parts to; none (and the failure said as the error path says it) when none
// is linked.
NetworkSolver* networkSolverFor(DriverParts& parts, int32_t mode, int16_t& errorFlag) {
    parts.record.EndedQuietly = false;
    NetworkSolver* net = Link<NetworkSolver>::get();
    if (net != nullptr) return net;
    parts.flow.SolverStatus = code(RunStatusCode::GeneralError);
    // Without the network solve nothing can run: said as the error path says it, so a batch logs it.
    AddIterationMessage(parts.connection.report, "Error occurred: no network solver is available.");
    COMMON::ShowMessage("Error occurred while running Solver." + std::string(kLineBreak) +
                            GetSolverErrorText(parts.flow.SolverStatus),
                        platform::vbInformation);
    // A silent run has no window of its own; the batch request read is the run's, never one a silent run
    // finds left by the run before it.
    if (mode == static_cast<int32_t>(RunMode::Silent)) {
        errorFlag = -1;
    } else {
        windowOf(parts.record).SetCaption("Error");
        if (parts.record.Batch) windowOf(parts.record).Unload();
    }
    return nullptr;
}

// A call of the driver, with a failure outside its attempts (settings, checks, goal-seek set-up) reported like
// the others.
template <class Call>
void driverCall(DriverParts& parts, int32_t mode, int16_t& errorFlag, Call call) {
    try {
        call();
    } catch (const ModelMissingError&) {
        // The caller's fault, not the solve's: never shown to the user as a failed run.
        throw;
    } catch (const std::exception& error) {
        parts.flow.SolverStatus = dynamic_cast<const std::out_of_range*>(&error) ? kErrorSubscriptOutOfRange : kErrorInvalidArgument;
        COMMON::ShowMessage("Error occurred while running Solver." + std::string(kLineBreak) +
                                GetSolverErrorText(parts.flow.SolverStatus),
                            platform::vbInformation);
        if (mode == static_cast<int32_t>(RunMode::Silent)) errorFlag = -1;
        else if (parts.record.Batch) windowOf(parts.record).Unload();
        else windowOf(parts.record).SetCaption("Error");
    }
}

void runSolver(DriverParts parts, int32_t mode, int16_t& errorFlag, std::string& text) {
    NetworkSolver* net = networkSolverFor(parts, mode, errorFlag);
    if (net == nullptr) return;
    Driver driver(parts, mode, errorFlag, text, *net);
    driverCall(parts, mode, errorFlag, [&driver] { driver.run(); });
}

}  // namespace

void RunSolver(RunState& run, int32_t mode, int16_t& errorFlag, std::string& text) {
    runSolver(driverPartsOf(run), mode, errorFlag, text);
}

namespace {

void showProgress(IterationWindow& window, int32_t step, int32_t numberOfSteps) {
    if (step < 0 || numberOfSteps <= 0) return;
    double percent = std::min(100.0, static_cast<double>(step) / numberOfSteps * 100.0);
    const long whole = std::clamp<long>(std::lround(percent), -32766, 32767);
    window.ShowProgress(static_cast<int>(percent), std::to_string(whole) + "%");
}

}  // namespace

void ShowTransientProgress(int32_t step, int32_t numberOfSteps) { showProgress(iterationWindow(), step, numberOfSteps); }

std::string ExportFileNameFor(const std::string& modelPath) {
    // The extension is what follows the name's last dot; a dot that begins the name starts no extension.
    const size_t nameStart = [&] {
        const size_t slash = modelPath.find_last_of("\\/");
        return slash == std::string::npos ? size_t{0} : slash + 1;
    }();
    const size_t dot = modelPath.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    return (hasExtension ? modelPath.substr(0, dot) : modelPath) + ".TXT";
}

namespace {

// False for an untitled model whose Save As was cancelled: nothing runs.
bool modelNamed(const Model& model, RunShell* shell) {
    const std::string name = shell ? shell->ModelName(model) : model.Document().ModelFilePath;
    if (TextBasics::upperCased(TextBasics::trimmed(name)) != "UNTITLED") return true;
    return shell != nullptr && shell->SaveModelAs(model);
}

// The Run command around the driver: the model prepared, the iteration history and window made ready at the start;
// at the end the window's answer, the output and the program's output flag. The history goes however the run ends.
class RunFrame {
public:
    RunFrame(RunState& run, const Model& model, const RunRequest& request, RunShell* shell)
        : run_(run), model_(model), request_(request), shell_(shell), network_(Link<NetworkSolver>::get()),
          connection_(ConnectionRunOf(run)), window_(request.Window ? *request.Window : iterationWindow()) {
        // The set-up loads the network from the model it records here.
        run.network().Source = model;
        run.driver().Batch = request.Batch;
        run.driver().ResultsFile = request.ResultsFile;
        run.driver().Window = request.Window;
        if (shell_) shell_->PrepareModelForRun(model);
        if (network_) network_->AllocateIterationHistory(connection_);
        window_.Load(run);
        // The lines the run records while no window shows them are this run's, as the headless window keeps them:
        // what the batch log and summary read.
        if (RunReportRecord* report = run.solveParts().report) *report = RunReportRecord{};
        run.driver().DateText = platform::GeneralDateText(platform::Now());
        run.flow().SolverStatus = 0;
    }
    ~RunFrame() {
        if (network_) network_->EraseIterationHistory(connection_);
    }
    RunFrame(const RunFrame&) = delete;
    RunFrame& operator=(const RunFrame&) = delete;

    IterationWindow& window() { return window_; }
    RunOutcome finish();

private:
    RunState& run_;
    const Model model_;
    const RunRequest request_;
    RunShell* shell_;
    NetworkSolver* network_;
    const ConnectionRun connection_;
    IterationWindow& window_;
};

RunOutcome RunFrame::finish() {
    RunOutcome outcome;
    outcome.Ran = true;
    const int32_t status = run_.flow().SolverStatus;
    RunDriverRecord& record = run_.driver();
    record.Cancelled = window_.Cancelled() || status == code(RunStatusCode::Cancelled);
    outcome.Status = status;
    outcome.Cancelled = record.Cancelled;
    outcome.EndedQuietly = record.EndedQuietly;
    outcome.LocalIterationMissed = status == 0 && !record.UnmetLocalIteration.empty();
    const bool viewOutput = window_.ViewOutputChosen();
    window_.Unload();
    if (network_) network_->RestoreSolutionMethod(connection_);
    if (!record.Cancelled && viewOutput && shell_) outcome.OutputExists = shell_->GenerateOutput(run_.solvedParts());
    // Every window and clearing after the run reads this flag, not the outcome. The flag is the program's, not the
    // run's: a scenario's restored results set it without a run, and it lasts until results are cleared.
    model_.Files().OutputControl.OutputExists = outcome.OutputExists ? int16_t{-1} : int16_t{0};
    if (record.Cancelled || !outcome.OutputExists) {
        if (shell_) shell_->ClearOutput();
        return outcome;
    }
    if (!request_.Batch) {
        const RunSettings settings = network_ ? network_->ReadRunSettings(ModelOf(connection_.net)) : RunSettings{};
        SendAutomaticOutput(model_, settings.OutputToPrinter, settings.OutputToFile);
    }
    return outcome;
}

}  // namespace

RunOutcome RunModel(RunState& run, const Model& model, const RunRequest& request) {
    RunShell* shell = shellOf(request);
    if (!modelNamed(model, shell)) return {};
    RunFrame frame(run, model, request, shell);
    int16_t errorFlag = 0;
    std::string text;
    frame.window().ShowModal(run, errorFlag, text);
    return frame.finish();
}

struct RunInSteps::Steps {
    Steps(RunState& r, const Model& m, const RunRequest& q) : run(r), model(m), request(q), parts(driverPartsOf(r)) {}

    RunState& run;
    const Model model;
    const RunRequest request;
    DriverParts parts;
    std::optional<RunFrame> frame;
    int16_t errorFlag = 0;
    std::string text;
    std::optional<Driver> driver;
    bool setUpTaken = false;
    bool readyToSolve = false;
};

RunInSteps::RunInSteps(RunState& run, const Model& model, const RunRequest& request)
    : steps_(std::make_unique<Steps>(run, model, request)) {}

RunInSteps::~RunInSteps() = default;

bool RunInSteps::setUp() {
    Steps& s = *steps_;
    if (s.setUpTaken) return s.readyToSolve;
    s.setUpTaken = true;
    RunShell* shell = shellOf(s.request);
    if (!modelNamed(s.model, shell)) return false;
    s.frame.emplace(s.run, s.model, s.request, shell);
    // What the window's first activation does, in two calls: the driver in a fresh run's mode.
    constexpr int32_t fresh = static_cast<int32_t>(RunMode::Fresh);
    NetworkSolver* net = networkSolverFor(s.parts, fresh, s.errorFlag);
    if (net == nullptr) return false;
    s.driver.emplace(s.parts, fresh, s.errorFlag, s.text, *net);
    driverCall(s.parts, fresh, s.errorFlag, [&s] { s.readyToSolve = s.driver->setUp(); });
    return s.readyToSolve;
}

RunOutcome RunInSteps::solve() {
    Steps& s = *steps_;
    if (!s.setUpTaken) setUp();
    if (!s.frame) return {};
    if (s.readyToSolve) {
        s.readyToSolve = false;
        driverCall(s.parts, static_cast<int32_t>(RunMode::Fresh), s.errorFlag, [&s] { s.driver->solve(); });
    }
    const RunOutcome outcome = s.frame->finish();
    s.driver.reset();
    s.frame.reset();
    return outcome;
}

}  // namespace SOLVMOD
