// The View menu's commands: zoom presets, fit, custom zoom and the steps in and out, the flow total of the
// selected flow junctions, the extended model check, the disconnected scenario, bookmarks and the view windows.
#include <algorithm>
#include <cmath>

#include "design/goalseek/CvqkManager.h"
#include "document/DocumentRun.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "fluids/SystemProperties.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod_lists.h"
#include "model/pipes/Preferences.h"
#include "workspace/CBookmark.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "ui/report/VisualForm.h"
#include "ui/shell/CheckListForm.h"
#include "ui/shell/ClearResults.h"
#include "ui/shell/ExportCommands.h"
#include "ui/shell/LaterSubsystemWindows.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/shell/ShownRunResults.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/dialogs/AnnotationManagerForm.h"
#include "ui/workspace/dialogs/UndefinedObjectsForm.h"
#include "ui/workspace/dialogs/WorkspaceViewForms.h"
#include "units/UnitsConversion.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "fluids/FluidsState.h"
#include "model/junctions/JunctionsState.h"
#include "solver/connect/ScenarioSolverConnection.h"
#include "document/DocumentRun.h"

namespace {

using namespace SHELL::MenuSteps;

// Tool ids run on from here in the order of the zoom entries: entry 0 (100 %) is 1230, Fit is 1234
// and Custom is 1235.
constexpr int32_t kZoomFirstTool = 1230;
constexpr int16_t kZoomFit = 4;
constexpr int16_t kZoomCustom = 5;
// Indexed by zoom entry, so the order must match the tools: entry 2 is 50 %. Fit and Custom have
// no fixed percentage and must not index it.
constexpr int32_t kPresetPercents[] = {100, 75, 50, 25};
// Window codes as PrimaryWindowActive holds them; these two are the windows the zoom commands act
// on.
constexpr int16_t kWorkspace = 1;
constexpr int16_t kVisualReport = 5;

// Null when the window is not there or is not a VisualForm, so callers test it before use.
VisualForm* viewCommandsVisualReport() { return dynamic_cast<VisualForm*>(PRIMARY::GetPrimaryWindowForm(kVisualReport)); }

// An open report's own zoom wins; the stored view setting answers only while there is no report
// window.
float visualReportZoom() {
    const VisualForm* report = viewCommandsVisualReport();
    return report != nullptr ? report->Zoom : WORKMOD::WorkspaceState().VisualReportView.Zoom;
}

// The zoom entry (0 to 5) the View menu shows checked; -1 when the active window has no zoom. A program whose
// menu layout did not load (no layout file beside it) has no zoom tools to check, and its zoom commands still
// work: the entry is then the one the window's zoom stands at, as the tools would show it.
int16_t checkedZoomEntry(int16_t activeWindow) {
    if (activeWindow != kWorkspace && activeWindow != kVisualReport) return -1;
    for (int16_t i = 0; i <= kZoomCustom; ++i)
        if (PRIMARY::IsToolChecked(kZoomFirstTool + i) != 0) return i;
    // The zooms are kept as fractions here, 0.75 for 75 %, and ZoomComboIndex turns one into its
    // entry.
    return WORKMOD::ZoomComboIndex(activeWindow == kVisualReport ? visualReportZoom() : WORKMOD::WorkspaceState().WorkspaceView.Zoom);
}

// A window that does not exist counts as not minimized.
bool isMinimized(int16_t window) {
    const platform::ui::Form* form = PRIMARY::GetPrimaryWindowForm(window);
    return form != nullptr && form->windowState() == platform::ui::vbMinimized;
}

// Null when no workspace has been linked, which is why each use is guarded.
WorkspaceActions* workspace() { return Link<WorkspaceActions>::get(); }

// The tools of the visual report's zoom follow its zoom as the workspace's follow the workspace's.
void updateVisualReportZoomTools(float zoom) {
    // One index drives the whole loop, so at most one zoom tool ends up checked; -1 is the checked
    // value, 0 the cleared one.
    const int16_t index = WORKMOD::ZoomComboIndex(zoom);
    for (int16_t i = 0; i <= kZoomCustom; ++i) PRIMARY::SetToolCheck(kZoomFirstTool + i, i == index ? -1 : 0);
    PRIMARY::SetToolCaption(kZoomFirstTool + kZoomCustom, WORKMOD::ZoomCustomCaption(zoom));
}

// Blanks around a unit are dropped first, so a unit made only of blanks is judged as an empty
// text.
bool unitDefined(const std::string& unit) { return CommonStrings::IsStringDefined(TextBasics::trimmed(unit)); }

}  // namespace

// Whole percent of the active window's zoom. Windows without a zoom answer 100, a neutral value;
// the zoom commands have already left by then, since checkedZoomEntry gives them -1.
int32_t MDI_Form::ActiveZoomPercent() const {
    if (PrimaryWindowActive == kWorkspace) return WORKMOD::ZoomPercent(WORKMOD::WorkspaceState().WorkspaceView.Zoom);
    if (PrimaryWindowActive == kVisualReport) return WORKMOD::ZoomPercent(visualReportZoom());
    return 100;
}

// Applies one zoom entry to the active window: it moves the check mark, works out the old and new
// percentages, asks the user for Custom, then rescales the workspace or the visual report. The
// steps in and out call it whenever their target is a preset.
void MDI_Form::MNU_ViewZoom(int16_t entry) {
    const Model model = OpenModel();
    if (entry < 0 || entry > kZoomCustom) return;
    const int16_t checked = checkedZoomEntry(PrimaryWindowActive);
    if (checked < 0) return;
    // 75 % and Custom are applied again when already chosen, and so is Fit: the objects may have moved since.
    if (checked == entry && entry != 1 && entry != kZoomFit && entry != kZoomCustom) return;
    // A minimized window is refused for Fit before any tool changes, so the check mark stays on
    // the entry in force.
    if (entry == kZoomFit && ((PrimaryWindowActive == kWorkspace && isMinimized(kWorkspace)) ||
                              (PrimaryWindowActive == kVisualReport && isMinimized(kVisualReport))))
        return;
    // Cleared before the new one is set, because both may be the same entry: with Fit chosen
    // again, the reverse order would leave no tool checked.
    PRIMARY::SetToolCheck(kZoomFirstTool + checked, 0);
    PRIMARY::SetToolCheck(kZoomFirstTool + entry, -1);
    // Taken before the Custom dialog runs, since the dialog can change the stored zoom that
    // ActiveZoomPercent reads. With 50 % checked the old zoom is 50 straight from the table; with
    // Fit or Custom it is the window's actual percentage.
    const int32_t oldZoom = checked <= 3 ? kPresetPercents[checked] : ActiveZoomPercent();
    int32_t newZoom = 0;
    if (entry <= 3) {
        newZoom = kPresetPercents[entry];
    } else if (entry == kZoomFit) {
        newZoom = PrimaryWindowActive == kVisualReport ? WORKMOD::GetZoomToFitVisualReport(model) : WORKMOD::GetZoomToFitWorkspace(model);
    } else {
        ZoomForm zoom;
        // Tells the dialog which of the two windows' zoom it is to work on.
        zoom.SourceFormFlag = PrimaryWindowActive == kVisualReport ? kVisualReport : kWorkspace;
        showModal(zoom);
        if (zoom.Cancelled) {
            // Cancel puts the check mark back, in clear-then-set order again so that Custom
            // cancelled over Custom stays checked. Nothing has been rescaled yet, so returning
            // here leaves the view alone.
            PRIMARY::SetToolCheck(kZoomFirstTool + entry, 0);
            PRIMARY::SetToolCheck(kZoomFirstTool + checked, -1);
            if (zoom.isLoaded()) zoom.Unload();
            return;
        }
        if (zoom.isLoaded()) zoom.Unload();
        // The dialog's result is read from the stored view. For the report this must not go
        // through visualReportZoom, which prefers the open form's zoom, and that form is refreshed
        // only further down.
        newZoom = PrimaryWindowActive == kVisualReport ? WORKMOD::ZoomPercent(WORKMOD::WorkspaceState().VisualReportView.Zoom)
                                                       : ActiveZoomPercent();
    }
    if (PrimaryWindowActive == kWorkspace) {
        Hourglass hourglass;
        if (WorkspaceActions* actions = workspace()) {
            // The view is stored as it stands before the zoom, then saving is switched off so that
            // the rescaling and centring below do not replace it. The flag must be switched on
            // again on the way out.
            actions->StoreLastView();
            actions->SetSaveLastViewFlag(false);
        }
        WORKMOD::SetWorkspaceZoom(model, oldZoom, newZoom);
        // Centring follows the rescaling, as it has to work with positions at the new zoom.
        if (entry == kZoomFit) WORKMOD::CenterViewOnObjects(model, 5);
        if (WorkspaceActions* actions = workspace()) actions->SetSaveLastViewFlag(true);
        WORKMOD::UpdateEditMenus();
        SetToolComboIndex(MainTools::kWorkspaceZoomCombo, entry);
        SetToolbarText(kWorkspace, static_cast<int16_t>(newZoom));
    } else if (PrimaryWindowActive == kVisualReport) {
        Hourglass hourglass;
        if (VisualForm* report = viewCommandsVisualReport()) {
            WORKMOD::RefreshVisualReport(model, *report, oldZoom, newZoom);
            if (entry == kZoomFit) SHELL::CenterVisualReportOnObjects(model, *report, 6);
        }
        // Stored even when no report window is open, since visualReportZoom falls back on this
        // value. 150 % is kept as 1.5.
        WORKMOD::WorkspaceState().VisualReportView.Zoom = static_cast<float>(newZoom) / 100.0f;
        SetToolComboIndex(MainTools::kVisualReportZoomCombo, entry);
        SetToolbarText(kVisualReport, static_cast<int16_t>(newZoom));
    }
    PRIMARY::UpdateMenusForWindow(PrimaryWindowActive);
}

// Sets a percentage that need not be one of the menu's entries, such as 125 or 20. Where
// MNU_ViewZoom moves the check mark itself, here the combo and tools are brought in line with the
// zoom after it is set.
void MDI_Form::applyZoomDirectly(int32_t oldZoom, int32_t newZoom) {
    const Model model = OpenModel();
    if (PrimaryWindowActive == kWorkspace) {
        Hourglass hourglass;
        if (WorkspaceActions* actions = workspace()) {
            // Same bracket as in MNU_ViewZoom: store the old view, stop saving, rescale, allow
            // saving again.
            actions->StoreLastView();
            actions->SetSaveLastViewFlag(false);
        }
        WORKMOD::SetWorkspaceZoom(model, oldZoom, newZoom);
        WORKMOD::UpdateWorkspaceZoomCombo();
        SetToolbarText(kWorkspace, static_cast<int16_t>(newZoom));
        WORKMOD::UpdateEditMenus();
        if (WorkspaceActions* actions = workspace()) actions->SetSaveLastViewFlag(true);
    } else if (PrimaryWindowActive == kVisualReport) {
        Hourglass hourglass;
        if (VisualForm* report = viewCommandsVisualReport()) WORKMOD::RefreshVisualReport(model, *report, oldZoom, newZoom);
        WORKMOD::WorkspaceState().VisualReportView.Zoom = static_cast<float>(newZoom) / 100.0f;
        // Comes after the zoom is stored, because the tools are derived from that stored value.
        updateVisualReportZoomTools(WORKMOD::WorkspaceState().VisualReportView.Zoom);
        SetToolbarText(kVisualReport, static_cast<int16_t>(newZoom));
    }
}

// The checklist shows the open model's readiness.
void MDI_Form::MNU_ViewChecklist() {
    CheckListForm form(OpenModel());
    form.Load();
    try {
        form.Show(platform::ui::vbModal, this);
    } catch (const platform::ui::ModalError&) {
        // No one is there to read it.
    }
    if (form.isLoaded()) form.Unload();
}

// Steps up through the presets to 100 %, then by 25 points to a ceiling of 200 %. A checked preset
// decides the step by itself; 100 %, Fit and Custom go by the actual percentage.
void MDI_Form::MNU_ViewZoomIn() {
    const int16_t checked = checkedZoomEntry(PrimaryWindowActive);
    if (checked < 0) return;
    // Entries run from large to small, so one lower is one size up: entry 3 (25 %) goes to entry 2
    // (50 %).
    if (checked >= 1 && checked <= 3) {
        MNU_ViewZoom(static_cast<int16_t>(checked - 1));
        return;
    }
    const int32_t zoom = ActiveZoomPercent();
    if (zoom >= 200) {
        platform::Beep();
    } else if (zoom >= 100) {
        // The cap matters for odd zooms: 190 would become 215 and stops at 200 instead.
        applyZoomDirectly(zoom, std::min(zoom + 25, 200));
    } else {
        // Whole-number division picks the next preset above: 60 / 25 is 2, giving entry 1 (75 %),
        // and 10 / 25 is 0, giving entry 3 (25 %).
        MNU_ViewZoom(static_cast<int16_t>(3 - zoom / 25));
    }
}

// The way down: checked presets step to the next smaller one, a zoom between presets drops to a
// preset, and outside that range the step is 25, 5 or 1 points depending on the size.
void MDI_Form::MNU_ViewZoomOut() {
    const int16_t checked = checkedZoomEntry(PrimaryWindowActive);
    if (checked < 0) return;
    // Entry 3 (25 %) is left out, since the entry after it is Fit and not a smaller preset.
    if (checked <= 2) {
        MNU_ViewZoom(static_cast<int16_t>(checked + 1));
        return;
    }
    const int32_t zoom = ActiveZoomPercent();
    if (zoom > 25 && zoom < 125) {
        // Rounds down to a preset: 110 / 25 is 4, giving entry 0 (100 %), and 60 / 25 is 2, giving
        // entry 2 (50 %).
        MNU_ViewZoom(static_cast<int16_t>(4 - zoom / 25));
        return;
    }
    int32_t next = 0;
    // Examples of the three steps: 200 goes to 175, 25 to 20, and 5 to 4. From 2 % down there is
    // only the beep.
    if (zoom >= 125) next = zoom - 25;
    else if (zoom > 5) next = zoom - 5;
    else if (zoom > 2) next = zoom - 1;
    else {
        platform::Beep();
        return;
    }
    applyZoomDirectly(zoom, next);
}

// Adds up the signed flows of the selected junctions in one unit, pounds mass per second, so that
// mass and volumetric entries can be mixed, then converts the sum to the preferred unit. Inflow is
// positive, so a net outflow shows as a negative total.
void MDI_Form::MNU_ViewFlowTotal() {
    const Model model = OpenModel();
    // 0 stands for a density that cannot be had because its unit is undefined; the division for a
    // volumetric total tests for it.
    const float density = unitDefined(model.SystemProperties().FluidDensityUnits)
                              ? model.SystemProperties().FluidDensity * Units::GetDensityFactorToLbmPerCubicFoot(model.SystemProperties().FluidDensityUnits)
                              : 0.0f;
    double total = 0;
    int count = 0;
    // Flow type 1 is a mass flow; any other is taken as volumetric and multiplied by the density.
    // 2 cubic feet per second at 62.4 pounds per cubic foot adds 124.8 pounds per second.
    auto add = [&](int16_t flowType, float flow, const std::string& unit, double sign) {
        if (flowType == 1) total += sign * flow * Units::GetMassFlowFactorToLbmPerSec(unit);
        else total += sign * flow * density * Units::GetVolumetricFlowFactorToCubicFeetPerSec(unit);
        ++count;
    };
    // Junctions are numbered from 1, and a position may hold none, hence the null test below.
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* junction = model.JunctionAt(j);
        // Junctions closed by something, where JctClosedBy is not blank, take no part in the total
        // or the count.
        if (junction == nullptr || !junction->Selected || !TextBasics::trimmed(junction->JctClosedBy).empty()) continue;
        if (junction->JctType == 1) {
            const auto* branch = dynamic_cast<const CJctBranch*>(junction->TypedObject(1));
            // A branch is a flow junction only if it has a source or sink, so a zero flow is
            // passed over here. An assigned flow of zero is still counted.
            if (branch == nullptr || branch->BoundaryFlowValue == 0 || !unitDefined(branch->BoundaryFlowUnits)) continue;
            add(branch->BoundaryFlowType, branch->BoundaryFlowValue, branch->BoundaryFlowUnits, 1.0);
        } else if (junction->JctType == 3) {
            const auto* assigned = dynamic_cast<const CJctFlowKnown*>(junction->TypedObject(3));
            if (assigned == nullptr || !unitDefined(assigned->FlowUnits)) continue;
            // The assigned flow's direction comes from its position code, unlike the branch above,
            // whose value carries its own sign.
            add(assigned->FlowType, assigned->FlowValue, assigned->FlowUnits,
                assigned->PositionCode == FlowKnownPosition::Inflow ? 1.0 : -1.0);
        }
    }
    // The count is tested and not the total, since inflows and outflows that balance also add up
    // to 0.
    if (count == 0) {
        Inform(std::string("No flow junctions are currently selected. A flow junction is either an Assigned Flow ") +
               "or a Branch with a flow source or sink specified.");
        return;
    }
    // Any non-zero preference means mass flow and is brought to 1, the code used for mass flow
    // above.
    const int16_t flowType = model.ParameterPrefs().DefaultFlowType != 0 ? int16_t{1} : int16_t{0};
    const std::string unit = COMPDATA::GetPreferredFlowUnit(flowType);
    // The sum is a mass flow, so a volumetric answer divides by the density first: 124.8 / 62.4
    // gives back 2 cubic feet per second. A density of 0 shows 0 instead of dividing.
    const double shown = flowType != 0 ? total * Units::GetMassFlowFactorFromLbmPerSec(unit)
                                       : (density != 0 ? total / density : 0.0) * Units::GetVolumetricFlowFactorFromCubicFeetPerSec(unit);
    Inform("Total inflow for " + std::to_string(count) +
           (count == 1 ? " currently selected flow junction is:" : " currently selected flow junctions is:") + "\r\n\r\n" +
           CommonNumbers::textOfSingle(static_cast<float>(shown)) + " " + unit);
}

// Rebuilds what is derived from the pipes and junctions, from connections and tags to icons and
// the defined status. `showMessage` only decides whether completion is announced; the work is the
// same without it.
void MDI_Form::MNU_ViewExtended(int16_t showMessage) {
    const Model model = OpenModel();
    Hourglass hourglass;
    // Goes first, so that the connections, labels and tags below are worked out without the pipes
    // it removes.
    PIPEMod::DeleteZeroLengthPipes(model.PipeList());
    GRAPHICS::ResetLabelLocations(model);
    COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), false);
    WORKMOD::WorkspaceState().JctTagRegister.CleanUpDeletedTags(model, false);
    WORKMOD::WorkspaceState().PipeTagRegister.CleanUpDeletedTags(model, false);
    if (GoalSeek::GoalSeekOf(model).VqkManager) GoalSeek::GoalSeekOf(model).VqkManager->ClearAllUnusedTags();
    COMPDATA::UpdateJunctionRawDataReferences(model.JunctionList(), model.RawData(), 0);
    // The connections are worked out again now that tags and raw data references have been brought
    // up to date, and before the defined status is judged.
    COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), false);
    // The -1 lets the checklist's pipes and junctions item follow the result; with 0 only the
    // return value would tell.
    WORKMOD::AreAllObjectsDefined(model, -1);
    if (WorkspaceForm* window = SHELL::WorkspaceWindow()) window->ReloadAllJctIcons();
    // The undo state is dropped because pipes may have been deleted above.
    ResetUndo();
    bool cancelled = false;
    // Without an edit shell the model is marked as changed directly: 0 is unsaved, where opening a
    // file sets -1. The `cancelled` answer is not used, as the work is already done.
    if (WorkspaceEditShell* edits = Link<WorkspaceEditShell>::get()) edits->MarkModelChanged(model, false, false, cancelled);
    else model.Document().ModelSavedFlag(0);
    if (WorkspaceActions* actions = workspace()) actions->UpdateModelStatus();
    RedrawWorkspace();
    // Set by hand because the hourglass object lives until the method ends, and the message below
    // waits for the user before that.
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    if (showMessage != 0) platform::MsgBox("Extended Model Check Completed.", platform::vbOKOnly, Version::Texts().AppTitle);
}

// Asks for a name and has the scenario manager build the scenario from the sizes of the run now
// shown. It refuses before asking when the analysis type is 0 and the output came from an archive.
void MDI_Form::MNU_ViewDisconnectedScenario() {
    const Model model = OpenModel();
    if (AnalysisType() == 0 && model.Files().OutputFromArchive != 0) {
        Inform(std::string("Cannot create disconnected scenario. When running YVR simulation, a disconnected scenario "
                           "can only be created") +
               " after the YVR run. If you unload/reload the scenario you cannot make a disconnected scenario." +
               "\r\n\r\n" + "It is recommended that you rerun the YVR simulation and then create the disconnected scenario.");
        return;
    }
    NameForm name;
    name.Load();
    name.setCaption("Create Disconnected Scenario");
    name.LBL_Header.setCaption("Disconnected Scenario &Name:");
    name.TXT_Name.setText("Disconnected Scenario");
    // The whole suggested name is selected, so typing replaces it.
    name.TXT_Name.setSelStart(0);
    name.TXT_Name.setSelLength(static_cast<int>(name.TXT_Name.text().size()));
    showModal(name);
    // The text and the cancel state are read before the form is unloaded. The name is trimmed
    // first, so one made only of blanks is judged as empty.
    std::string text = TextBasics::trimmed(name.TXT_Name.text());
    const bool cancelled = name.Cancelled;
    if (name.isLoaded()) name.Unload();
    if (cancelled) return;
    if (CommonStrings::IsStringUndefined(text)) {
        Inform("Not a valid name. Disconnected scenario was not created.");
        return;
    }
    {
        // The hourglass has a block of its own so that it is gone before the closing message
        // appears.
        Hourglass hourglass;
        // the optimum taken is the one the run the program shows left its pipes, and that run is the one the
        // scenario is loaded again for
        const std::vector<PipeOptimizedSize> designs = DocumentRun().solveParts().flow.Designs;
        SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
        if (model.Files().ScenarioManager)
            model.Files().ScenarioManager->MakeDisconnectedScenario(model, designs, &solver, text);
    }
    Inform(std::string("The disconnected scenario was created successfully.") + "\r\n\r\n" +
           "NOTE: The active scenario is still the original scenario. Use the Scenario Manager to change to the newly "
           "created disconnected scenario.");
}

// Does nothing without a scenario manager or a last scenario to go back to.
void MDI_Form::MNU_ViewLastScenario() {
    const Model model = OpenModel();
    if (!model.Files().ScenarioManager || !model.Files().ScenarioManager->LastScenarioExists()) return;
    // Must come before the load, while the model still holds the scenario being left.
    model.Files().ScenarioManager->UpdateCurrentScenario(model, true);
    std::string none;
    SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
    model.Files().ScenarioManager->LoadNewScenario(model, &solver, none, true);
}

// Actions: 0 adds and 1 removes bookmarks for the selected objects, 2 deletes them all after a
// question, 3 and 4 step forward and back. Other values are ignored.
void MDI_Form::MNU_ViewBookmarks(int16_t action) {
    const Model model = OpenModel();
    switch (action) {
    case 0:
    case 1:
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
            if (CJctCommon* junction = model.JunctionAt(j); junction && junction->Selected) {
                // Bookmarks are keyed by the object's number and kind, 1 for a junction and 2 for
                // a pipe, since a junction and a pipe may share a number.
                if (action == 0) WORKMOD::WorkspaceContentOf(model).Bookmarks.AddBookmark(junction->Number(), 1);
                else WORKMOD::WorkspaceContentOf(model).Bookmarks.RemoveBookmark(junction->Number(), 1);
            }
        // Pipes count from 1 as well. The list is indexed directly here, so its size is tested
        // too, in case it is shorter than NumPipes says.
        for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p)
            if (model.PipeList().Pipes[p].Selected) {
                if (action == 0) WORKMOD::WorkspaceContentOf(model).Bookmarks.AddBookmark(model.PipeList().Pipes[p].Number(), 2);
                else WORKMOD::WorkspaceContentOf(model).Bookmarks.RemoveBookmark(model.PipeList().Pipes[p].Number(), 2);
            }
        break;
    case 2:
        if (platform::MsgBox("Delete all bookmarks?", platform::vbOKCancel, Version::Texts().AppTitle) != platform::vbCancel)
            WORKMOD::WorkspaceContentOf(model).Bookmarks.ClearAllBookmarks();
        break;
    case 3: WORKMOD::WorkspaceContentOf(model).Bookmarks.CycleBookmark(model, 1); break;
    case 4: WORKMOD::WorkspaceContentOf(model).Bookmarks.CycleBookmark(model, -1); break;
    default: break;
    }
}

void MDI_Form::MNU_ViewAnnotationManager() {
    if (SHELL::WindowStates().Annotations() == 0) {
        Warn("There are no annotations defined.");
        return;
    }
    AnnotationManagerForm manager(OpenModel());
    showModal(manager);
    if (manager.isLoaded()) manager.Unload();
    // Redrawn however the manager was closed, as annotations may have been edited in it.
    RedrawWorkspace();
}

// Lists the objects that still lack data, or says there are none. An empty model is answered
// first, so that it is not reported as fully defined.
void MDI_Form::MNU_ViewUndefined() {
    const Model model = OpenModel();
    if (model.PipeList().NumPipes == 0 && model.JunctionList().NumJcts == 0) {
        Inform("There are no pipe or junction objects on the Workspace.");
        return;
    }
    if (!COMPDATA::AreAllObjectsDefined(model.PipeList(), model.JunctionList())) {
        UndefinedObjectsForm undefined(model);
        showModal(undefined);
        if (undefined.isLoaded()) undefined.Unload();
        return;
    }
    // Item 3 is the checklist's pipes and junctions step, and -1 marks it done. It is set only on
    // this path; closing the list of undefined objects does not check again.
    CheckList_Status(3, -1);
    Inform("All pipe and junction objects are defined.");
}

void MDI_Form::MNU_ViewGoalSeekManager() {
    const Model model = OpenModel();
    if (model.JunctionList().NumJcts == 0 || model.PipeList().NumPipes == 0) {
        Inform("Must have at least one pipe and one junction to open Goal Seek & Control Manager ");
        return;
    }
    // The pointer is changed by hand here, so each way out below has to set it back.
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    GoalSeekWindows* goalSeek = Link<GoalSeekWindows>::get();
    // A goal seek window that is not linked ends in the same message as a model without suitable
    // objects.
    if (goalSeek != nullptr && goalSeek->ModelHasGoalSeekObjects(model)) {
        goalSeek->ShowGoalSeekManager(*this);
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
        return;
    }
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    Inform("No valid junction types. Cannot use goal seek and control with current model.");
}

// Passes the choice to the Show combo of the active window, 2 for model data and 3 for output; in
// other windows it has no effect.
void MDI_Form::MNU_ViewShowData(int16_t entry) {
    if (PrimaryWindowActive == 2) PRIMARY::SetToolListIndex(MainTools::kModelDataShowCombo, entry);
    else if (PrimaryWindowActive == 3) PRIMARY::SetToolListIndex(MainTools::kOutputShowCombo, entry);
}

// Lets the user change the workspace's size in pages and lays it out again only if the page count
// differs afterwards.
void MDI_Form::MNU_ViewSize() {
    WorkspaceActions* actions = workspace();
    // These starting values stay put when no workspace is linked, so before and after compare
    // equal and nothing is resized.
    float across = 1, down = 1, acrossMax = 1, downMax = 1;
    if (actions != nullptr) actions->WorkspacePages(across, down, acrossMax, downMax);
    // Whole pages are compared, so small differences in the measured size do not count: 1.98 and
    // 2.01 are both 2 pages.
    const float before[] = {std::round(across), std::round(down)};
    SizeForm size;
    showModal(size);
    if (size.isLoaded()) size.Unload();
    if (actions != nullptr) actions->WorkspacePages(across, down, acrossMax, downMax);
    if (std::round(across) != before[0] || std::round(down) != before[1]) {
        if (actions != nullptr) {
            actions->StoreLastView();
            actions->SetSaveLastViewFlag(false);
            actions->SizeWorkspace();
        }
        RedrawWorkspace();
        // Saving the view is allowed again only after the redraw, so that neither the resizing nor
        // the redraw replaces the view stored above.
        if (actions != nullptr) actions->SetSaveLastViewFlag(true);
    }
    ResetUndo();
}

void MDI_Form::MNU_ViewDisplay() {
    WorkspaceDisplayForm display(OpenModel());
    SelectSpecial::RunResults shown = ShownRunResults();
    // The form is given a pointer to this local, so `shown` must live as long as the dialog is
    // open; showModal returns only once it has closed.
    display.SpecialResults = &shown;
    showModal(display);
    if (display.isLoaded()) display.Unload();
    ResetUndo();
}

void MDI_Form::MNU_ViewLastView() {
    // With no workspace window there is no view to restore, and only the redraw is asked for.
    if (WorkspaceForm* window = SHELL::WorkspaceWindow()) window->RestoreLastWorkspaceView();
    RedrawWorkspace();
}
