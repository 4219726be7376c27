#include "app/RunWindowSurroundings.h"

#include "app/ModelRunShell.h"
#include "app/VisualReportWindow.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "ui/shell/ClearResults.h"
#include "ui/shell/MDIForm.h"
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

namespace StartUp {

RunWindowSurroundings& RunWindowSurroundings::Instance() {
    static RunWindowSurroundings surroundings;
    return surroundings;
}

void RunWindowSurroundings::RebuildSolverSettings() {
    const int16_t status = SOLVMOD::ModelNetworkSolver::Instance().ShowSolutionControlValues();
    if (status != 0) SOLVMOD::AddIterationMessage(SOLVMOD::GetSolverErrorText(status));
}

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

const CScenario* loadedScenario() { return ScenarioManager ? ScenarioManager->ActiveScenario() : nullptr; }

}  // namespace

SolutionControlScenario& SolutionControlScenario::Instance() {
    static SolutionControlScenario scenario;
    return scenario;
}

bool SolutionControlScenario::IsBaseScenario() {
    const CScenario* scenario = loadedScenario();
    return scenario == nullptr || scenario->Parent.empty();
}

bool SolutionControlScenario::ParentSolutionControl(SolutionControlRecord& record) {
    if (IsBaseScenario()) return false;
    // Loading the scenario built the record from its ancestors.
    record = loadedScenario()->ParentSolutionControl;
    return true;
}

bool SolutionControlScenario::ReadUserDefaults(SolutionControlRecord& record) {
    return IOFILES::ReadSolutionPreferences(record);
}

void SolutionControlScenario::WriteUserDefaults(const SolutionControlRecord& record) {
    // The section writer stores the working record; the window may hand over another.
    const SolutionControlRecord working = SolutionControl;
    SolutionControl = record;
    IOFILES::WriteSolutionPreferences();
    SolutionControl = working;
}

bool SolutionControlScenario::ClearResults(bool askFirst) {
    int16_t cancelled = 0;
    const int16_t ask = askFirst ? int16_t{-1} : int16_t{0};
    GRAPHICS::ClearResultsAfterChange(0, -1, ask, cancelled, ask);
    return cancelled != -1;
}

// The window clears the results itself, before and after it reads its settings.
void SolutionControlScenario::MarkModelChanged() {
    bool cancelled = false;
    COMPDATA::MarkModelChanged(false, false, cancelled, COMPDATA::ResultsAfterChange::KeptByCaller);
}

void SolutionControlScenario::SetChecklistComplete(bool complete) {
    if (MDI_Form* main = SHELL::MainWindow()) main->CheckList_Status(0, complete ? int16_t{-1} : int16_t{0});
}

void SolutionControlScenario::RefreshModelDataGeneral() {
    const ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get();
    if (ModelDataWindow && shell && shell->PrimaryWindowActive() == kModelDataWindowCode)
        INPUTMOD::FillModelDataGeneral(ModelDataWindow->LST_GeneralInput);
    else
        ModelDataRefreshNeeded = true;
}

void RunWindowSurroundings::ShowVisualReportResults() {
    VisualForm& window = VisualReportWindow();
    window.Show();
    window.PIC_VisualReport.setVisible(true);
    GRAPHICS::ShowVisualReportContent(window);
}

}  // namespace StartUp
