// Global pipe edit: the pipe list and its selection, the template pipe and its grid, the apply with its one
// snapshot, and OK and Cancel.
#include "ui/dialogs/edit/GlobalPipeForm.h"

#include <algorithm>

#include "files/CScenarioManager.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CBackup.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeEditGrid.h"
#include "model/pipes/views/PipeLists.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/LayoutLists.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/InfoForm.h"
#include "ui/common/JunctionDialog.h"
#include "ui/dialogs/edit/GlobalEditSteps.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/workspace/ObjectStatusChecklist.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace {

// The list of objects beside the grid of the parameters to change: the grid as wide as its name, action and value
// columns filled from a template.
constexpr int kGlobalPipeFormListHeight = 3000;
constexpr int kGlobalPipeFormGridWidth = 9000, kGlobalPipeFormGridHeight = 4800;
// Shared by the window's own help and by the list of problem pipes, so both lead to the same
// topic.
constexpr int32_t kGlobalPipeFormHelpTopic = 521;

}  // namespace

// Sets up the captions, the layout and the event handlers; the pipes themselves are first read in
// Form_Load. grid_ is handed both the grid control and rules_, so these must be constructed before
// it. The order of declaration in the class ensures that, not the order of this list.
GlobalPipeForm::GlobalPipeForm(Model model)
    : Form("GlobalPipeForm", "Global Pipe Edit"),
      model_(model),
      rules_(model),
      grid_(GRD_SpecificPipeChanges, rules_) {
    LBL_List.setCaption("Pipe &List:");
    LST_Pipes.setMultiSelect(vbMultiSelectSimple);
    LBL_PipeCount.setCaption("Selected:");
    const char* selectCaptions[] = {"&All", "&None", "&Invert", "Wor&kspace", "Spe&cial..."};
    for (int i = 0; i < 5; ++i) BTN_Select[i].setCaption(selectCaptions[i]);
    OPT_DisplayPipes[0].setCaption("Show All Pipes");
    OPT_DisplayPipes[0].setToolTipText("Show All Pipes");
    OPT_DisplayPipes[1].setCaption("Only Show Pipes Currently Selected");
    OPT_DisplayPipes[1].setToolTipText("Only Show Pipes Currently Selected");
    // Set before the Click handlers are attached further down, so it cannot start a refill of a
    // list that has not been filled yet.
    OPT_DisplayPipes[0].setValue(true);
    BTN_OpenSpecWindow[1].setCaption("Select &Pipe Data...");
    LBL_Parameters.setCaption("Para&meters to Change (Select in List):");
    // The five columns are the category heading, the check, the action, the parameter's name and
    // its value. The grid starts without rows, and FillEditGrid adds them once a template has been
    // accepted.
    GRD_SpecificPipeChanges.setCols(5);
    GRD_SpecificPipeChanges.setFixedRows(0);
    GRD_SpecificPipeChanges.setFixedCols(0);
    GRD_SpecificPipeChanges.setRows(0);
    GRD_SpecificPipeChanges.setEditable(true);
    GRD_SpecificPipeChanges.setOutlineBar(true);
    const char* viewTips[] = {"Show All Parameters", "Show Parameters Selected by User", "Collapse All Categories"};
    for (int i = 0; i < 3; ++i) {
        // The grid's views are named by what they show: their hints, as the buttons carry no pictures here.
        OPT_ShowGEParams[i].setCaption(viewTips[i]);
        OPT_ShowGEParams[i].setToolTipText(viewTips[i]);
        // Held by their own frame, the three view options form a group apart from the two display
        // options, so one of each can be on at the same time.
        OPT_ShowGEParams[i].setContainer(&FRM_ShowGEParams);
    }
    const char* dataCaptions[] = {"A&ll", "Non&e", "In&vert"};
    for (int i = 0; i < 3; ++i) BTN_SelectData[i].setCaption(dataCaptions[i]);
    BTN_ApplyChanges.setCaption("Appl&y Selections");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");

    declareLayout(*this, column({row({column({item(LBL_List), item(LST_Pipes, -1, kGlobalPipeFormListHeight), item(LBL_PipeCount),
                                         row(each(BTN_Select)), item(OPT_DisplayPipes[0]), item(OPT_DisplayPipes[1]),
                                         item(BTN_OpenSpecWindow[1])}),
                                 column({item(LBL_Parameters), grow(item(GRD_SpecificPipeChanges, kGlobalPipeFormGridWidth, kGlobalPipeFormGridHeight)),
                                         row({frame(FRM_ShowGEParams, each(OPT_ShowGEParams)),
                                              column({row(each(BTN_SelectData)), item(BTN_ApplyChanges)})})})}),
                            buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));

    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, kGlobalPipeFormHelpTopic);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    LST_Pipes.on(Event::Click, [this](EventArgs&) { updateCount(); });
    BTN_Select.on(Event::Click, [this](EventArgs& e) { BTN_Select_Click(e.index); });
    OPT_DisplayPipes.on(Event::Click, [this](EventArgs& e) { OPT_DisplayPipes_Click(e.index); });
    BTN_OpenSpecWindow.on(Event::Click, [this](EventArgs&) { BTN_OpenSpecWindow_Click(); });
    OPT_ShowGEParams.on(Event::Click, [this](EventArgs& e) { OPT_ShowGEParams_Click(e.index); });
    BTN_SelectData.on(Event::Click, [this](EventArgs& e) { BTN_SelectData_Click(e.index); });
    BTN_ApplyChanges.on(Event::Click, [this](EventArgs&) { BTN_ApplyChanges_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    // The window closes only when cancelChanges agrees. A user who answers No keeps both the
    // window and the changes.
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        if (cancelChanges()) closeWindow();
    });
}

GlobalPipeForm::~GlobalPipeForm() = default;

// Starts with the list side alone: without a template there is nothing to apply, and without an
// apply there is nothing for OK to accept.
void GlobalPipeForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    // Passing true here takes over the selection made in the Workspace. RefillPipeList passes
    // false instead, because it restores the selection made in this window.
    PIPEMod::FillPipeListBox(model_.PipeList(), LST_Pipes, true, false);
    LST_Pipes.setListIndex(-1);
    BTN_OK.setEnabled(false);
    BTN_ApplyChanges.setEnabled(false);
    showGridSide(false);
    updateCount();
    screen().setMousePointer(vbDefault);
}

// Switches everything that depends on a template as one group. Apply is only disabled and stays
// visible. Enabling it does not mean a pipe or a row has been chosen; that is checked when it is
// clicked.
void GlobalPipeForm::showGridSide(bool visible) {
    for (int i = 0; i < 3; ++i) {
        BTN_SelectData[i].setEnabled(visible);
        BTN_SelectData[i].setVisible(visible);
        OPT_ShowGEParams[i].setEnabled(visible);
        OPT_ShowGEParams[i].setVisible(visible);
    }
    LBL_Parameters.setEnabled(visible);
    LBL_Parameters.setVisible(visible);
    FRM_ShowGEParams.setVisible(visible);
    GRD_SpecificPipeChanges.setVisible(visible);
    BTN_ApplyChanges.setEnabled(visible);
}

// The total number of pipes is passed besides the list, so that pipes filtered out of it can be
// reported: with two of four pipes listed and both selected, the text is "Selected: 2 of 2 (2 not
// shown)".
void GlobalPipeForm::updateCount() {
    LBL_PipeCount.setCaption(CommonControls::GetSelectionCountText(LST_Pipes, model_.PipeList().NumPipes, "Selected:"));
}

void GlobalPipeForm::BTN_Select_Click(int index) {
    if (index >= 0 && index <= 3) {
        // Maps the button to the selection mode: 0 (All) gives -1, 1 (None) gives 0, 2 (Invert)
        // gives 1 and 3 (Workspace) gives 2.
        CommonControls::SetListBoxSelection(index == 0 ? -1 : index - 1, LST_Pipes, true);
    } else if (index == 4) {
        // The 2 restricts the special selection to pipes. SpecialResults is null unless the opener
        // set it, as ShowForm does.
        GlobalEdit::SelectSpecial(model_, SpecialResults, LST_Pipes, 2, *this);
    }
    updateCount();
}

// The selection is read before the list is refilled and put back afterwards by pipe, not by
// position: with only pipes 1 and 3 listed, pipe 3 is entry 1, and in the full list it is entry 2.
void GlobalPipeForm::RefillPipeList() {
    // Does nothing while BTN_SelectData_Click is changing the checks, or when there are no pipes.
    if (busy_ || model_.PipeList().NumPipes <= 0) return;
    std::vector<int32_t> chosen;
    CommonControls::GetListSelectionArray(LST_Pipes, chosen, false);
    PIPEMod::FillPipeListBox(model_.PipeList(), LST_Pipes, false, false);
    CommonControls::SetListSelectionFromArray(LST_Pipes, chosen, static_cast<int>(chosen.size()), false);
    LST_Pipes.setListIndex(-1);
    updateCount();
}

// Showing only the selected pipes removes entries from the list box and leaves the model alone.
// The removed entries are then gone from the control, so showing all needs a complete refill.
void GlobalPipeForm::OPT_DisplayPipes_Click(int index) {
    if (index == 0) RefillPipeList();
    else if (index == 1) CommonControls::RemoveUnselectedItems(LST_Pipes);
    LST_Pipes.setListIndex(-1);
    updateCount();
}

void GlobalPipeForm::BTN_OpenSpecWindow_Click() {
    if (model_.PipeList().Pipes.empty()) model_.PipeList().Pipes.emplace_back(model_.PipeGroups());
    // Each visit to the pipe dialog starts from a fresh pipe in slot 0, so nothing of an earlier
    // template is carried over. Slot 0 is not a pipe of the model: the numbered pipes start at 1.
    model_.PipeList().Pipes[0] = CPipe(model_.PipeGroups());
    auto dialog = std::make_unique<PipeForm>(model_);
    {
        // The block limits the busy pointer to the loading; it has to be gone before the modal
        // window waits for the user. Index and usage are set before Load, so the dialog already
        // loads as an editor of the template.
        HourglassPointer hourglass;
        dialog->CurrentPipeIndex = 0;
        dialog->FormUsage(Junction::kUsageGlobalTemplate);
        dialog->Load();
    }
    dialog->Show(vbModal, this);
    // Read before the unload, because the dialog is handed over there and must not be used
    // afterwards.
    const bool cancelled = dialog->Cancelled;
    CommonControls::UnloadFormSafe(dialog);
    if (cancelled) return;
    showGridSide(true);
    // A new template starts in the view of all parameters, so a filter chosen for the previous
    // rows does not hide the new ones.
    OPT_ShowGEParams[0].setValue(true);
    FillEditGrid(model_.PipeList(), model_.PipeList().Pipes[0], GRD_SpecificPipeChanges);
    grid_.SizeColumns();
    GRD_SpecificPipeChanges.setVisible(true);
}

void GlobalPipeForm::OPT_ShowGEParams_Click(int index) { grid_.ShowView(index); }

void GlobalPipeForm::BTN_SelectData_Click(int index) {
    busy_ = true;
    // Button 0 (All) gives -1, 1 (None) gives 0 and 2 (Invert) gives 1, the same codes as for the
    // pipe list. busy_ keeps RefillPipeList out while the checks change.
    grid_.SetChecks(index == 0 ? -1 : index == 1 ? 0 : 1);
    busy_ = false;
}

// The shared step refuses when no pipe or no row is chosen, takes the snapshot on the first apply
// and records that in backupTaken_, then calls back to do the copying. OK becomes available only
// after a step that succeeded.
void GlobalPipeForm::BTN_ApplyChanges_Click() {
    if (GlobalEdit::ApplyChanges(model_, LST_Pipes, grid_.AnyRowChecked(), "pipe", 0, backupTaken_,
                                 [this] { ApplyChangesToSelectedPipes(); }))
        BTN_OK.setEnabled(true);
}

void GlobalPipeForm::ApplyChangesToSelectedPipes() {
    const int pointer = screen().mousePointer();
    std::vector<std::string> problems;
    WorkspaceActions* actions = WorkspaceActionsLink::get();
    // Empty when there is no scenario manager. Read once before the loop, as it is the same for
    // all the pipes changed here.
    const std::string scenarioPath = model_.Files().ScenarioManager ? model_.Files().ScenarioManager->CurrentPathName() : std::string();
    for (int i = 0; i < LST_Pipes.listCount(); ++i) {
        if (!LST_Pipes.selected(i)) continue;
        // The entry's item data gives the pipe's index. The position in the list would not do,
        // because a filtered list leaves pipes out.
        const auto p = static_cast<int16_t>(LST_Pipes.itemData(i));
        CPipe* pipe = model_.PipeAt(p);
        if (!pipe) continue;
        // Clears what earlier operations left, so that the problems gathered below come from this
        // copy alone.
        pipe->ClearErrorArray();
        // The template's data comes from slot 0, and the grid tells which rows are ticked. Errors
        // are numbered from 1. A pipe that refused a row is not skipped: the updates below run for
        // it too, since its other rows may have changed.
        if (CopyDataFromGrid(model_.PipeList(), *pipe, model_.PipeList().Pipes[0], GRD_SpecificPipeChanges) != 0)
            for (int16_t k = 1; k <= pipe->GetNumErrorArray(); ++k) problems.push_back(pipe->GetErrorArray(k));
        pipe->UpdateHTResistanceOrder();
        pipe->UpdateLabel(model_.WorkspacePrefs(), true);
        // The negated index stands for a pipe here, so pipe 3 is passed as -3. Without a Workspace
        // link the label update is left out.
        if (actions) actions->UpdateObjectLabels(static_cast<int16_t>(-p), 1);
        pipe->ScenarioName = scenarioPath;
        pipe->IsPipeDefined(false);
    }
    // Run once after the loop rather than for each pipe, so it sees the final state of all of
    // them.
    COMPDATA::UpdateChecklistStatus(model_, false, true);
    GlobalEdit::ListChangeProblems(problems, "Pipe Data Change Errors", "List of Problem Pipes:", kGlobalPipeFormHelpTopic);
    screen().setMousePointer(pointer);
}

// When the changes are not accepted, the window stays open and the snapshot is kept, so Cancel
// still works. The snapshot is released only after acceptance, since nothing could be put back
// without it.
void GlobalPipeForm::BTN_OK_Click() {
    if (!GlobalEdit::AcceptChanges(model_)) return;
    JunctionsProgramState().Backup.ReleaseObjects(0);
    backupTaken_ = false;
    closeWindow();
}

// Returns true without a question when no snapshot was taken, because nothing has been changed
// yet.
bool GlobalPipeForm::cancelChanges() {
    return GlobalEdit::CancelChanges(model_, "pipe", 0, backupTaken_);
}

void GlobalPipeForm::closeWindow() {
    if (model_.PipeList().NumPipes > 0 && !model_.PipeList().Pipes.empty()) model_.PipeList().Pipes[0] = CPipe(model_.PipeGroups());
    // Set before Unload, which raises QueryUnload: the handler then lets the window go instead of
    // treating this as a cancel by the user.
    closingFromCode_ = true;
    Unload();
}

void GlobalPipeForm::Form_QueryUnload(EventArgs& e) {
    // Only the window's close box counts as Cancel. Closing from code has already settled what
    // happens to the changes.
    if (closingFromCode_ || e.mode != vbFormControlMenu) return;
    if (!cancelChanges()) {
        e.cancel = true;
        return;
    }
    // The close box does not pass through closeWindow, so the template is emptied here as well.
    if (model_.PipeList().NumPipes > 0 && !model_.PipeList().Pipes.empty()) model_.PipeList().Pipes[0] = CPipe(model_.PipeGroups());
}

void GlobalPipeForm::ShowForm(const Model& model, SelectSpecialResults& results) {
    if (model.PipeList().NumPipes <= 0) {
        WorkspaceDialogs::Warn("Cannot open global edit because there are no pipes in the model.");
        return;
    }
    {
        // The inner block destroys the form before the refresh below is requested. The results are
        // held by pointer only, so they must outlive the modal window.
        GlobalPipeForm form(model);
        form.SpecialResults = &results;
        form.Load();
        form.Show(vbModal, mainForm());
        if (form.isLoaded()) form.Unload();
    }
    // Reached after OK and after Cancel alike; only the refusal for a model without pipes returns
    // earlier.
    DialogLinks::shell().SetModelDataRefreshPending();
    if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get(); shell && shell->IsWorkspaceActive())
        WORKMOD::ClearUndoState();
}
