/*
 * Answers what the run's iteration window and the Solution Control window ask of the program
 * around them, by translating each request into calls on the scenario, settings, solver, optimizer
 * and shell layers. Both classes are reached through one static instance each. Requests that
 * concern a network take the model as an argument, so a window can work on a model other than the
 * open one. The one path that spans several calls is the Visual Report request: the run's window
 * stores a window code, and the later ResultsMade announcement consumes it and brings the report
 * forward. The main window is optional throughout, so calls to it are skipped when there is none.
 */
#include "app/RunWindowSurroundings.h"

#include "app/ModelRunShell.h"
#include "app/VisualReportWindow.h"
#include "design/optimizer/OptimizationGeneralLines.h"
#include "document/DocumentRun.h"
#include "design/optimizer/OptimizationTables.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "files/Model.h"
#include "model/pipes/CostTypes.h"
#include "solver/results/OptimizationListings.h"
#include "solver/run/ModelConnectionRecord.h"
#include "ui/common/InfoForm.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/shell/ClearResults.h"
#include "ui/shell/MDIForm.h"
#include "platform/Events.h"
#include "files/SettingsRecords.h"
#include "files/settings/PreferenceGroups.h"
#include "foundation/TextBasics.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/run/RunStatus.h"
#include "ui/modeldata/InputForm.h"
#include "ui/modeldata/ModelDataLists.h"
#include "model/junctions/JunctionServices.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "ui/common/ModelChange.h"
#include "design/optimizer/OptimizationState.h"
#include "files/CScenario.h"

namespace StartUp {

RunWindowSurroundings& RunWindowSurroundings::Instance() {
    static RunWindowSurroundings surroundings;
    return surroundings;
}

// Works on the document's own run, not on a model handed in. A nonzero status from the solver
// becomes a line of error text in that run's report; zero adds nothing.
void RunWindowSurroundings::RebuildSolverSettings() {
    const SOLVMOD::ConnectionRun run = SOLVMOD::ConnectionRunOf(DocumentRun());
    const int16_t status = SOLVMOD::ModelNetworkSolver::Instance().ShowSolutionControlValues(run);
    if (status != 0) SOLVMOD::AddIterationMessage(run.report, SOLVMOD::GetSolverErrorText(status));
}

// With no preferences linked, the fallbacks are mass flow and pressure. The kinds are compared
// with 0, so a nonzero flow kind counts as mass flow and a nonzero pressure kind as pressure.
// Units read straight from the preference table are trimmed: " bar " is shown as "bar".
SolutionSummaryUnits RunWindowSurroundings::SummaryUnits() {
    constexpr int16_t kVolumetricFlow = 0, kMassFlow = 1, kHead = 0, kPressure = 1;
    const ParameterTypePreferences* types = Link<ParameterTypePreferences>::get();
    const auto& preferred = Units::ActiveParameterPreferences().PreferredUnits;
    SolutionSummaryUnits units;
    units.MassFlowPreferred = (types ? types->PreferredFlowRateType() : kMassFlow) != kVolumetricFlow;
    units.MassFlowUnits = COMPDATA::GetPreferredFlowUnit(kMassFlow);
    units.VolumetricFlowUnits = COMPDATA::GetPreferredFlowUnit(kVolumetricFlow);
    units.PressurePreferred = (types ? types->PreferredPressureType() : kPressure) != kHead;
    units.PressureAbsoluteUnits = TextBasics::trimmed(preferred[Units::PressureAbsoluteUnits]);
    units.HeadUnits = COMPDATA::GetPreferredPressureUnit(kHead, false);
    units.EnthalpyUnits = TextBasics::trimmed(preferred[Units::EnthalpyUnits]);
    return units;
}

namespace {

// Null when the model has no scenario manager, so callers must test the result before using it.
const CScenario* loadedScenario(const Model& model) {
    return model.Files().ScenarioManager ? model.Files().ScenarioManager->ActiveScenario() : nullptr;
}

}  // namespace

SolutionControlScenario& SolutionControlScenario::Instance() {
    static SolutionControlScenario scenario;
    return scenario;
}

bool SolutionControlScenario::IsBaseScenario(const Model& model) {
    const CScenario* scenario = loadedScenario(model);
    return scenario == nullptr || scenario->Parent.empty();
}

// The base scenario check also covers a missing scenario, which is what makes the dereference
// below valid. On false the record is left as the caller passed it.
bool SolutionControlScenario::ParentSolutionControl(const Model& model, SolutionControlRecord& record) {
    if (IsBaseScenario(model)) return false;
    // Loading the scenario built the record from its ancestors.
    record = loadedScenario(model)->ParentSolutionControl;
    return true;
}

bool SolutionControlScenario::ReadUserDefaults(SolutionControlRecord& record) {
    return IOFILES::ReadSolutionPreferences(record);
}

void SolutionControlScenario::WriteUserDefaults(const SolutionControlRecord& record) {
    IOFILES::WriteSolutionPreferences(record);
}

// The shell's flags use -1 for yes and 0 for no. It reports a cancel through the reference
// argument, which starts at 0 so that a clearing that asks nothing counts as done.
bool SolutionControlScenario::ClearResults(const Model& model, bool askFirst) {
    int16_t cancelled = 0;
    const int16_t ask = askFirst ? int16_t{-1} : int16_t{0};
    GRAPHICS::ClearResultsAfterChange(model, 0, -1, ask, cancelled, ask);
    return cancelled != -1;
}

// The window clears the results itself, before and after it reads its settings.
void SolutionControlScenario::MarkModelChanged(const Model& model) {
    // Required by the call's signature; its value is not passed on, since this method returns
    // nothing.
    bool cancelled = false;
    COMPDATA::MarkModelChanged(model, false, false, cancelled, COMPDATA::ResultsAfterChange::KeptByCaller);
}

void SolutionControlScenario::SetChecklistComplete(bool complete) {
    if (MDI_Form* main = SHELL::MainWindow()) main->CheckList_Status(0, complete ? int16_t{-1} : int16_t{0});
}

// The list is filled at once when the window exists, a shell is linked and that shell reports the
// window's code as active. If one of these fails, the flag leaves the work to the next activation.
// The immediate path does not touch the flag, so a rebuild already pending stays pending.
void SolutionControlScenario::RefreshModelDataGeneral(const Model& model) {
    const ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get();
    if (ModelDataWindow && shell && shell->PrimaryWindowActive() == kModelDataWindowCode)
        INPUTMOD::FillModelDataGeneral(model, ModelDataWindow->LST_GeneralInput);
    else
        ModelDataState().ModelDataRefreshNeeded = true;
}

void RunWindowSurroundings::ShowVisualReportResults(const Model& model) {
    VisualForm& window = VisualReportWindow();
    window.Show();
    window.PIC_VisualReport.setVisible(true);
    GRAPHICS::ShowVisualReportContent(model, window);
}

// Changes other than ResultsMade return before the request is read, so it survives them.
// ResultsMade uses it up whichever window was named. It is reset before DoEvents, so an
// announcement arriving while events are handled finds 0 and does not show the report a second
// time.
void RunWindowSurroundings::DocumentChanged(const Model&, DocumentChange change) {
    if (change != DocumentChange::ResultsMade) return;
    const int16_t requested = requestedWindow_;
    requestedWindow_ = 0;
    if (requested != static_cast<int16_t>(PrimaryWindow::VisualReport)) return;
    // The run's window closing gives the Output window its activation, which a window system delivers once the
    // program waits again: taken first, it no longer brings the Output page over the report chosen.
    platform::DoEvents();
    // The document made the results: the report of its model, which the Visual Report window shows.
    ShowVisualReportResults(VisualReportWindow().model());
    // Comes after the report is shown, so the page is switched last; without a main window the
    // report is still shown.
    if (MDI_Form* main = SHELL::MainWindow()) main->MNU_WindowPrimary(static_cast<int16_t>(PrimaryWindow::VisualReport));
}

namespace {

// Looks a setting up by exact name, so its position in the list does not matter. Entries start at
// index 1, and the first match wins.
double geneticSetting(const OptimizationControlRecord& record, const std::string& name) {
    for (size_t k = 1; k < record.GeneticInfo.size(); ++k)
        if (record.GeneticInfo[k].Name == name) return record.GeneticInfo[k].Value;
    // A name that is not listed reads as 0, the same as a setting stored as 0.
    return 0.0;
}

}  // namespace

RunOptimizationSummary RunWindowSurroundings::Optimization(const Model& model) {
    const OptimizationControlRecord& record = model.Files().OptimizationControl;
    RunOptimizationSummary summary;
    summary.ObjectiveCategory = static_cast<int16_t>(record.ObjectiveCategory);
    summary.ObjectiveUnits = model.Files().CostSettings.ObjectiveUnits;
    // Cost types are stored from index 1 and at most 10 are read: a count of 2 reads entries 1 and
    // 2, a count of 12 stops at entry 10. A count of 0 leaves the list of names empty.
    for (int16_t k = 1; k <= std::min<int16_t>(record.NumObjectiveCostTypes, 10); ++k)
        summary.ObjectiveCostTypeNames.push_back(
            Optimization::GetCostTypeName(record.ObjectiveCostTypes[static_cast<size_t>(k)], 0));
    summary.MethodName = Optimization::GetOptimizationMethodName(record.Method);
    // Methods 5 to 9 count as genetic: 6 gives true, 2 gives false. The three settings below are
    // filled in either way, so a reader has to check this flag first.
    summary.Genetic = record.Method >= 5 && record.Method <= 9;
    summary.InitialPopulationSize = geneticSetting(record, "Initial Population Size");
    summary.UnimprovedGenerations = geneticSetting(record, "Consecutive Unimproved Generations Convergence");
    summary.NumberOfGenerations = geneticSetting(record, "Number of Generations");
    return summary;
}

void RunWindowSurroundings::ShowOptimizerParameters(const Model& model) {
    if (Optimization::OptimizationState().GoalSeekRunMode) return;
    // Only an optimization run reaches here, so the optimization record's listing is the one in use, even when
    // goal seek and control is switched on for other runs.
    const SOLVMOD::OptimizationSettingsListing settings = Optimization::OptimizationSettingsOfRun(model, false);
    // Both listings append to the same lines, so the order of the two calls is the order in the
    // box: settings first, then the control parameters.
    std::vector<std::string> lines;
    SOLVMOD::ListOptimizationSettings(lines, settings);
    SOLVMOD::ListOptimizerControlParameters(lines, settings);
    InfoForm::ShowLines("Optimization Control Parameters",
                        "These are the parameters being used in this optimization run:", 0, lines);
}

}  // namespace StartUp
