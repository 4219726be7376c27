// The Arrange and Window menus' commands: locks, reversal, rotation, nudging, alignment, pipe segments, label
// locations, the arrangement of the primary windows and the switch between them.
#include "files/Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "files/CScenarioManager.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/Prompt.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace {

using namespace SHELL::MenuSteps;

// MNU_WindowPrimary turns this tool off while it switches to window 2 or 3, then puts its earlier
// state back.
constexpr int32_t kShowDataTool = 1208;
// Start of five consecutive tool numbers, 1801 to 1805. MNU_WindowPrimary clears their checks by
// counting up from here, so the numbers have to stay contiguous.
constexpr int32_t kFirstWindowTool = 1801;
constexpr int32_t kSavePositionsOnExitTool = 1635;
// Key codes of the cursor keys: up, down, left, right.
constexpr int16_t kNudgeKeys[] = {38, 40, 37, 39};

}  // namespace

void MDI_Form::MNU_ArrangePrimary(int16_t arrangement) {
    // Cascading and tiling are the front end's; minimizing all is the windows' own state.
    if (arrangement != 3) return;
    // A window number without a form gives null and is skipped, so the remaining windows are still
    // minimized.
    for (int16_t window = 1; window <= 5; ++window)
        if (platform::ui::Form* form = PRIMARY::GetPrimaryWindowForm(window)) form->setWindowState(platform::ui::vbMinimized);
}

void MDI_Form::MNU_ArrangeLock() {
    // Any nonzero tool state counts as locked and becomes 0; 0 becomes 1.
    PRIMARY::SetLockState(PRIMARY::GetLockToolState() != 0 ? int16_t{0} : int16_t{1});
    WORKMOD::ToggleSelectionLock(OpenModel());
    // The lock marks beside the objects come and go with the lock.
    RedrawWorkspace(false);
}

void MDI_Form::MNU_ArrangeReverse() {
    const Model model = OpenModel();
    // True means the command was cancelled, so it ends here before a pipe is touched. Rotation and
    // nudging are guarded the same way.
    if (ClearResultsCancelled(model)) return;
    WORKMOD::ReverseSelectedPipes(model);
}

void MDI_Form::MNU_ArrangeRotateSelection(int16_t direction) {
    if (ClearResultsCancelled(OpenModel())) return;
    // Rotation is called on the concrete WorkspaceAtWork, so the linked object is cast to it. If
    // nothing is linked, or the linked object is of another class, the cast gives null and the
    // command ends quietly.
    if (auto* workspace = dynamic_cast<WorkspaceAtWork*>(Link<WorkspaceActions>::get())) workspace->RotateSelection(direction);
}

void MDI_Form::MNU_ArrangeNudgeItem(int16_t direction) {
    // The range test comes first, so a direction outside 0 to 3 neither reads past the four key
    // codes nor starts the question about clearing results.
    if (direction < 0 || direction > 3 || ClearResultsCancelled(OpenModel())) return;
    // A nudge is passed on as a key code, not as a distance: direction 2 becomes 37, the left key.
    if (WorkspaceActions* workspace = Link<WorkspaceActions>::get()) workspace->WorkspaceKeyDown(kNudgeKeys[direction], 0);
}

void MDI_Form::MNU_ArrangeSavePositionsOnExit() { PRIMARY::ToggleToolCheck(kSavePositionsOnExitTool); }

void MDI_Form::AlignSelectedObjects(int16_t edge, int16_t target) {
    // The align target of the nudge band (1612) aligns nothing.
    if (target < 0 || target > 2) return;
    WORKMOD::AlignSelectedObjects(OpenModel(), edge, target);
}

// Asks for the scope in a modal form, flags the chosen labels as being at their default location
// and has them updated, pipes first and then junctions. The form has to be unloaded on both ways
// out.
void MDI_Form::MNU_ArrangeResetLabels() {
    const Model model = OpenModel();
    GeneralOptionsForm options;
    options.Load();
    options.setCaption("Reset Label Locations");
    options.LBL_GeneralOptions.setCaption("Reset pipe and junction labels to default locations");
    options.NumOptions = 2;
    options.OPT_GeneralOptions[0].setCaption("Reset All Labels");
    options.OPT_GeneralOptions[1].setCaption("Reset Labels For Currently Selected Pipes and Junctions");
    options.OPT_GeneralOptions[0].setValue(true);
    options.SetHelpID(564);
    options.ArrangeForm(false);
    platform::Beep();
    showModal(options);
    // The answers are copied out of the form before it can be unloaded. OptChosen counts from 0,
    // so 1 is the second option, the selected objects.
    const bool cancelled = options.CancelProp || options.Cancelled;
    const bool selectedOnly = options.OptChosen == 1;
    // A negative OptChosen means that no option was taken and counts as a cancel. Unload is called
    // just when the form is still loaded.
    if (cancelled || options.OptChosen < 0) {
        if (options.isLoaded()) options.Unload();
        return;
    }
    // Pipes count from 1. The second bound ends the loop at the vector's end if NumPipes runs past
    // it: with NumPipes 5 and a vector of 4 elements, p stops after 3.
    for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p) {
        CPipe& pipe = model.PipeList().Pipes[p];
        if (pipe.WSLabelIndex < 1 || (selectedOnly && !pipe.Selected)) continue;
        // The flag is set before UpdateLabel so that the update already finds the label marked as
        // default.
        pipe.WSLabelDefaultLocation = true;
        pipe.UpdateLabel(model.WorkspacePrefs(), true);
    }
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* junction = model.JunctionAt(j);
        if (junction == nullptr || junction->WSLabelIndex < 1 || (selectedOnly && !junction->Selected)) continue;
        junction->WSLabelDefaultLocation = true;
        junction->UpdateJctLabel(model.WorkspacePrefs(), true);
    }
    if (WorkspaceActions* workspace = Link<WorkspaceActions>::get()) workspace->UpdateObjectLabels(0, selectedOnly ? 2 : 0);
    if (options.isLoaded()) options.Unload();
    RedrawWorkspace();
}

// Brings one of the five primary windows to the front and brings the menus and tools in step.
// WindowSwitchInProgress is -1 from the first step to the last, so a return added in between would
// have to set it back to 0.
void MDI_Form::MNU_WindowPrimary(int16_t window) {
    if (window < 1 || window > 5) return;
    SHELL::ShellState().WindowSwitchInProgress = -1;
    PrimaryWindowActive = window;
    const bool keepsShowData = window == 2 || window == 3;
    // Read before the tool is turned off, so that a tool that was already disabled stays disabled
    // after the switch.
    const int16_t showDataEnabled = PRIMARY::IsToolEnabled(kShowDataTool);
    if (keepsShowData) PRIMARY::SetToolEnabled(kShowDataTool, 0);
    for (int32_t tool = kFirstWindowTool; tool < kFirstWindowTool + 5; ++tool) PRIMARY::SetToolCheck(tool, 0);
    PRIMARY::UpdateMenusForWindow(window);
    PRIMARY::UpdatePrimaryWindowTools();
    if (platform::ui::Form* form = PRIMARY::GetPrimaryWindowForm(window)) {
        // The window state is restored first because a minimized window may count as visible, and
        // Show is then skipped.
        if (form->windowState() == platform::ui::vbMinimized) form->setWindowState(platform::ui::vbNormal);
        // A window not shown yet (Model Data and Graph Results before their first use) opens now; a shown one
        // comes to the front.
        if (!form->isLoaded() || !form->visible()) form->Show();
        // A window that is disabled, or still hidden after Show, is not brought to the front.
        if (form->isEffectivelyEnabled() && form->visible()) form->SetForeground();
    }
    if (keepsShowData) PRIMARY::SetToolEnabled(kShowDataTool, showDataEnabled);
    UpdateStatusBarObjectInfo();
    SHELL::ShellState().WindowSwitchInProgress = 0;
}

// Copies positions from the parent scenario into this one. Each parent record is parsed into a
// scratch object, and just the location members are taken from there, so the other data of the
// pipe or junction stays as it is.
void MDI_Form::MNU_ArrangeLocationsToParent() {
    const Model model = OpenModel();
    GeneralOptionsForm options;
    options.Load();
    options.setCaption("Set Pipe and Junction Locations To Parent");
    options.LBL_GeneralOptions.setCaption("Reset pipe and junctions to locations in parent scenario");
    options.NumOptions = 2;
    options.OPT_GeneralOptions[0].setCaption("Reset All Pipes and Junctions");
    options.OPT_GeneralOptions[1].setCaption("Reset Currently Selected Pipes and Junctions");
    options.OPT_GeneralOptions[0].setValue(true);
    options.SetHelpID(564);
    options.ArrangeForm(false);
    platform::Beep();
    showModal(options);
    // Without a scenario manager there is no parent to look up, so that case ends like a cancel.
    if (options.CancelProp || options.Cancelled || options.OptChosen < 0 || !model.Files().ScenarioManager) {
        if (options.isLoaded()) options.Unload();
        return;
    }
    const bool selectedOnly = options.OptChosen == 1;
    constexpr int16_t kParentJunction = 1, kParentPipe = 2;
    for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p) {
        CPipe& pipe = model.PipeList().Pipes[p];
        if (pipe.WSLabelIndex < 1 || (selectedOnly && !pipe.Selected)) continue;
        // The parent is found by the pipe's own number, not by its place in the list. A result of
        // 0 means no counterpart, and the pipe keeps its location.
        const int16_t parent = model.Files().ScenarioManager->FindParentArrayIndex(kParentPipe, pipe.Number());
        if (parent == 0) continue;
        int16_t tag = 0;
        std::string record;
        model.Files().ScenarioManager->GetParentPipeInfo(parent, tag, record);
        // Element 0 lies outside the range of numbered pipes and serves as scratch. It is emptied
        // for each pipe so that nothing from the record parsed before remains.
        model.PipeList().Pipes[0] = CPipe();
        CPipe& scratch = model.PipeList().Pipes[0];
        scratch.ParseData(model.PipeGroups(), record, 0);
        pipe.LabelX = scratch.LabelX;
        pipe.LabelY = scratch.LabelY;
        // The old inner vertices go first so that the parent's can be added in order. For a parent
        // with four vertices the loop below runs for v = 3 and 4.
        pipe.RemoveAllVertices();
        // The parent's inner vertices go between the ends, then every vertex takes the parent's place.
        for (int16_t v = 3; v <= scratch.NumVerticies(); ++v)
            pipe.AddVertex(static_cast<int16_t>(pipe.NumVerticies() - 1), scratch.Xwksp(v), scratch.Ywksp(v), scratch.Zwksp(v));
        // Both counts bound the loop, so neither pipe is read or written past its last vertex.
        for (int16_t v = 1; v <= scratch.NumVerticies() && v <= pipe.NumVerticies(); ++v) {
            pipe.Xwksp(v, scratch.Xwksp(v));
            pipe.Ywksp(v, scratch.Ywksp(v));
        }
    }
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* junction = model.JunctionAt(j);
        if (junction == nullptr || junction->WSLabelIndex < 1 || (selectedOnly && !junction->Selected)) continue;
        const int16_t parent = model.Files().ScenarioManager->FindParentArrayIndex(kParentJunction, junction->Number());
        if (parent == 0 || !JunctionsProgramState().TemplateJct) continue;
        int16_t tag = 0;
        std::string record;
        model.Files().ScenarioManager->GetParentJctInfo(parent, tag, record);
        CJctCommon& prototype = *JunctionsProgramState().TemplateJct;
        // The template is shared by the whole program and still holds the previous junction, so it
        // takes this junction's type before the record is parsed into it.
        prototype.SetInteralToJctType(junction->JctType, true);
        prototype.ParseData(model.PipeGroups(), model.RawData(), record, true, 0);
        junction->LabelX = prototype.LabelX;
        junction->LabelY = prototype.LabelY;
        junction->ImageLeft(prototype.ImageLeft());
        junction->ImageTop(prototype.ImageTop());
        junction->ImageSize(prototype.ImageSize());
    }
    if (options.isLoaded()) options.Unload();
    RedrawWorkspace();
}
