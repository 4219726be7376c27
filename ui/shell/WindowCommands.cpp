// The menu commands that open a window: scenarios, model data and output control, solution control, system
// properties, the databases, the preferences, the contact and about windows, sorting, scaling, and the icon and
// selection commands of the Arrange and Edit menus that work through the workspace window.
#include "design/optimizer/OptimizationAssistant.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/databases/DatabaseLoad.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "files/settings/WindowLayout.h"
#include "fluids/dialogs/FluidEditListForm.h"
#include "fluids/dialogs/SystemPropertiesForm.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "ui/common/AboutForm.h"
#include "ui/common/CostApplicationLink.h"
#include "ui/databases/InsulationEditListForm.h"
#include "ui/dialogs/edit/GlobalJctForm.h"
#include "ui/dialogs/edit/GlobalPipeForm.h"
#include "ui/databases/MaterialEditForm.h"
#include "ui/dialogs/cost/EnergyCostForm.h"
#include "ui/filedialogs/ScenarioMgrForm.h"
#include "ui/graphs/GraphForm.h"
#include "ui/modeldata/InputForm.h"
#include "ui/modeldata/InputPreferenceForm.h"
#include "ui/output/OutputControlForm.h"
#include "ui/output/OutputForm.h"
#include "ui/output/ParameterUnitPreferencesForm.h"
#include "ui/output/SortOutputForm.h"
#include "ui/run/SolutionControlForm.h"
#include "ui/shell/LaterSubsystemWindows.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/shell/VersionWindows.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/shell/ShownRunResults.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "ui/workspace/dialogs/WorkspaceViewForms.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "solver/connect/ScenarioSolverConnection.h"
#include "document/DocumentRun.h"

namespace {

using namespace SHELL::MenuSteps;

constexpr int32_t kHotspotTool = 1714;
// Value of PrimaryWindowActive while the Workspace is the active window. The calls below follow
// the same numbering: GetPrimaryWindowForm is asked for 2 as Model Data, 3 as the output window
// and 4 as the graph.
constexpr int16_t kWorkspace = 1;

// Undo cleared when the Workspace is the active window.
void resetUndoOnWorkspace(const MDI_Form& main) {
    // With Model Data active (2), for example, this does nothing and the undo record stays as it
    // was.
    if (main.PrimaryWindowActive == kWorkspace) ResetUndo();
}

}  // namespace

void MDI_Form::MNU_ViewScenarioManager() {
    const Model model = OpenModel();
    // The manager lists the model's scenarios: before a model exists there is nothing to manage.
    if (!model.Files().ScenarioManager) return;
    Hourglass hourglass;
    // The scenario picked loads for the run the program shows.
    SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
    // The manager is handed the address of `solver`, so `solver` has to be declared first: locals
    // are destroyed in reverse order, which keeps the connection alive as long as the window.
    ScenarioMgrForm manager(model, &solver);
    showModal(manager);
    // The window may already have unloaded itself when the modal call returns, so it is asked
    // first. The other commands here follow the same pattern.
    if (manager.isLoaded()) manager.Unload();
}

void MDI_Form::MNU_ViewModelData() {
    const Model model = OpenModel();
    InputPreferenceForm control(model);
    SelectSpecial::RunResults shown = ShownRunResults();
    // Set before Load, so the window has the shown run's results from the moment it loads.
    control.SpecialResults = &shown;
    control.Load();
    showModal(control);
    const bool cancelled = control.Cancelled;
    // After a cancel the Model Data window is left as it stands. Otherwise it is refreshed if it
    // exists: the cast gives null for a missing window or one of another type, and the refresh is
    // then skipped.
    if (!cancelled)
        if (auto* window = dynamic_cast<InputForm*>(PRIMARY::GetPrimaryWindowForm(2))) INPUTMOD::RefreshModelDataWindow(model, *window);
    if (control.isLoaded()) control.Unload();
}

// The 0 has no effect, since RefreshObjectStatus does not read its second argument.
void MDI_Form::MNU_ViewShowDefine() { WORKMOD::RefreshObjectStatus(OpenModel(), 0); }

void MDI_Form::MNU_ViewCostApplication() {
    // Without a linked cost application the pointer is null and the command does nothing.
    if (CostApplication* manager = Link<CostApplication>::get()) manager->SetupForm(OpenModel(), 0, -1);
}

void MDI_Form::MNU_AnalysisSolution() {
    {
        // The inner block ends the lives of the hourglass and the window before the undo step
        // after it runs. Other commands below use a block for the same reason.
        Hourglass hourglass;
        SolutionControlForm control(OpenModel());
        control.Load();
        // Set between Load and showModal: the flag is in place when the window is shown, but not
        // yet while it loads.
        control.CalledFromMenu = true;
        showModal(control);
        if (control.isLoaded()) control.Unload();
    }
    resetUndoOnWorkspace(*this);
}

void MDI_Form::MNU_AnalysisOutput() {
    {
        Hourglass hourglass;
        OutputPreferenceForm control(OpenModel());
        SelectSpecial::RunResults shown = ShownRunResults();
        control.SpecialResults = &shown;
        showModal(control);
        if (control.isLoaded()) control.Unload();
    }
    resetUndoOnWorkspace(*this);
}

void MDI_Form::MNU_AnalysisFluid() {
    Hourglass hourglass;
    const Model model = OpenModel();
    SystemPropertiesForm properties(model.SystemProperties(), model.ModelUnits());
    properties.Load();
    showModal(properties);
    if (properties.Cancelled) return;
    if (properties.isLoaded()) properties.Unload();
    // Reached only when the window was not cancelled, whereas the fluid database command below
    // resets undo however its window was closed.
    resetUndoOnWorkspace(*this);
}

void MDI_Form::MNU_DatabaseFluid() {
    {
        Hourglass hourglass;
        FluidEditListForm fluids;
        showModal(fluids);
        if (fluids.isLoaded()) fluids.Unload();
    }
    resetUndoOnWorkspace(*this);
}

void MDI_Form::MNU_DatabaseMaterial() {
    {
        Hourglass hourglass;
        // The window gets just the units of ShownModel(), not a model; the insulation window is
        // built the same way.
        MaterialEditForm materials(ShownModel().ModelUnits());
        showModal(materials);
        if (materials.isLoaded()) materials.Unload();
    }
    resetUndoOnWorkspace(*this);
}

void MDI_Form::MNU_DatabaseInsulation() {
    {
        Hourglass hourglass;
        InsulationEditListForm insulation(ShownModel().ModelUnits());
        showModal(insulation);
        if (insulation.isLoaded()) insulation.Unload();
    }
    resetUndoOnWorkspace(*this);
}

void MDI_Form::MNU_DatabaseManager() {
    {
        Hourglass hourglass;
        Version::ShowDatabaseManager(OpenModel());
    }
    resetUndoOnWorkspace(*this);
}

void MDI_Form::MNU_DatabaseCost() {
    Hourglass hourglass;
    Version::ShowCostDatabaseWindow(OpenModel());
}

void MDI_Form::MNU_DatabaseReview() {
    {
        Hourglass hourglass;
        Version::ShowDatabaseReview();
    }
    resetUndoOnWorkspace(*this);
}

void MDI_Form::MNU_DatabaseReindex() {
    Hourglass hourglass;
    ::RebuildIndexes();
}

void MDI_Form::MNU_DatabaseEnergyCost() {
    EnergyCostForm energy(OpenModel());
    showModal(energy);
    if (energy.isLoaded()) energy.Unload();
}

void MDI_Form::MNU_OptionsParameters() {
    {
        Hourglass hourglass;
        ParameterPreferenceForm preferences(OpenModel());
        showModal(preferences);
        if (preferences.isLoaded()) preferences.Unload();
    }
    resetUndoOnWorkspace(*this);
}

void MDI_Form::MNU_OptionsCustomizeToolbars() {
    // A band missing from the toolbar control is passed over, so setBandType is called for
    // existing bands only.
    for (const char* band : {"Primary", "Nudge", "Align"})
        if (ABR_Main.findBand(band) != nullptr) ABR_Main.setBandType(band, 2);
    // Set before customizing starts, so the layout counts as customized whatever is then done
    // there.
    SHELL::ShellState().LayoutCustomized = -1;
    ABR_Main.Customize();
}

void MDI_Form::MNU_OptionsHotspot() {
    // The preference is switched first because the tool's check and the graph below both read the
    // new value.
    IOFILES::SettingsState().HighlightPrefs.GraphHotSpot = !IOFILES::SettingsState().HighlightPrefs.GraphHotSpot;
    // The check is written as -1 for on and 0 for off: switching from off passes -1, and switching
    // again passes 0.
    PRIMARY::SetToolCheck(kHotspotTool, IOFILES::SettingsState().HighlightPrefs.GraphHotSpot ? -1 : 0);
    if (auto* graph = dynamic_cast<GraphForm*>(PRIMARY::GetPrimaryWindowForm(4))) {
        // An open graph takes the new value at once in draw mode 2; in another mode its HotHit is
        // left alone.
        if (graph->GRA_Data.DrawMode() == 2) {
            graph->GRA_Data.DrawMode(2);
            graph->GRA_Data.HotHit = IOFILES::SettingsState().HighlightPrefs.GraphHotSpot;
        }
    }
}

void MDI_Form::MNU_HelpSupport() { Version::ShowSupportWindow(); }

void MDI_Form::MNU_HelpAbout() {
    AboutForm about;
    showModal(about);
    if (about.isLoaded()) about.Unload();
}

// The assistant lists what keeps the model's optimization from running, from the optimizer's own checks.
void MDI_Form::MNU_HelpOptimizationAssistant() { Optimization::ShowOptimizationAssistant(OpenModel()); }

void MDI_Form::MNU_ArrangeSort() {
    const Model model = OpenModel();
    // Tested before the output window is looked up, so the warning appears even when no such
    // window exists.
    if (model.Files().OutputControl.MultiScenOutput == 1) {
        Warn("Multiple-Scenario output cannot be sorted.");
        return;
    }
    if (auto* output = dynamic_cast<OutputForm*>(PRIMARY::GetPrimaryWindowForm(3))) {
        SortOutputForm sort(model, *output);
        showModal(sort);
        if (sort.isLoaded()) sort.Unload();
    }
}

void MDI_Form::MNU_ArrangeScaleFlip() {
    const Model model = OpenModel();
    ScaleWSForm scale(model);
    showModal(scale);
    if (scale.Cancelled) return;
    if (scale.isLoaded()) scale.Unload();
    bool cancelled = false;
    if (WorkspaceEditShell* edits = Link<WorkspaceEditShell>::get()) edits->MarkModelChanged(model, true, false, cancelled);
    // Runs with or without a linked edit shell and, unlike resetUndoOnWorkspace, does not ask
    // which window is active.
    ResetUndo();
}

void MDI_Form::MNU_ArrangeSavePositionsNow() {
    IOFILES::WriteWindowLayout();
    Inform("Primary windows position were saved.");
}

void MDI_Form::MNU_ArrangeRotateIcons(int16_t direction) {
    const Model model = OpenModel();
    WorkspaceForm* window = SHELL::WorkspaceWindow();
    // The selection counts from 1 and slot 0 is unused: with SelectedJcts {0, 1, 2} and
    // NumSelectedJcts 2, the loop visits slots 1 and 2 and rotates junctions 1 and 2.
    for (int16_t s = 1; s <= WORKMOD::WorkspaceState().NumSelectedJcts; ++s) {
        CJctCommon* junction = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(s)]);
        // A selected index without a junction is skipped, and without a workspace window no icon
        // is touched.
        if (junction == nullptr || window == nullptr) continue;
        // Pictures shared per look are let go before the look changes.
        if (model.WorkspacePrefs().IconSource == 2)
            window->RemoveJctIcon(junction->Number(), junction->JctType, junction->IconIndex, junction->IconRotation, false);
        // Takes the junction's index from the selection, while RemoveJctIcon above takes its
        // Number(); the two must not be swapped.
        window->UpdateJctIcon(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(s)], direction);
    }
    // 0 marks unsaved changes, which makes the shutdown ask whether to save; -1 stands for an
    // unchanged model.
    model.Document().ModelSavedFlag(0);
}

// The output-property criteria compare the results of the run the program shows.
void MDI_Form::MNU_EditSelectSpecial() {
    SelectSpecial::RunResults shown = ShownRunResults();
    WORKMOD::ShowSelectSpecialWindow(OpenModel(), shown);
}

// Global edit works on the Workspace and Model Data windows only; the windows themselves refuse an empty model.
void MDI_Form::MNU_EditGlobalPipes() {
    // With the output window (3) or the graph (4) active, the command returns before the run's
    // results are fetched.
    if (PrimaryWindowActive != 1 && PrimaryWindowActive != 2) return;
    Hourglass hourglass;
    SelectSpecial::RunResults shown = ShownRunResults();
    GlobalPipeForm::ShowForm(OpenModel(), shown);
}

void MDI_Form::MNU_EditGlobalJunctions(int16_t jctType) {
    // Same condition as for pipes; a change to the windows that allow global edit belongs in both
    // methods.
    if (PrimaryWindowActive != 1 && PrimaryWindowActive != 2) return;
    Hourglass hourglass;
    SelectSpecial::RunResults shown = ShownRunResults();
    GlobalJctForm::ShowForm(OpenModel(), shown, jctType);
}
