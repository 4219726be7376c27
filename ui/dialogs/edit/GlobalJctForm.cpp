// Global junction edit: the data choice, the junction list, the template (common data window or the type's own
// dialog), the apply with its one snapshot, and OK and Cancel.
#include "ui/dialogs/edit/GlobalJctForm.h"

#include <algorithm>

#include "files/CScenarioManager.h"
#include "foundation/Fields.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CBackup.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionServices.h"
#include "model/junctions/views/JctEditGrid.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/LayoutLists.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/InfoForm.h"
#include "ui/common/Junction.h"
#include "ui/dialogs/edit/GlobalEditSteps.h"
#include "ui/dialogs/edit/GlobalJctCommonForm.h"
#include "ui/workspace/JctSpecOpener.h"
#include "ui/workspace/ObjectStatusChecklist.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "foundation/NumberText.h"

using namespace platform::ui;

namespace {

// The list of objects beside the grid of the parameters to change: the grid as wide as its name, action and value
// columns filled from a template.
constexpr int kListHeight = 3000;
// The list and the button are laid out for one type's junctions and its caption, and then show every junction with
// its type and "Select Common Junction Data...": room for the longer ones.
constexpr int kListWidth = 4200, kOpenButtonWidth = 3000;
constexpr int kGridWidth = 9000, kGridHeight = 4800;
constexpr int32_t kGlobalJctFormHelpTopic = 520;


// A function-local static, so the one common-data window is shared by every visit and outlives any
// single GlobalJctForm. It is returned by reference because callers both create the window in it
// and release it through it.
std::unique_ptr<GlobalJctCommonForm>& commonWindow() {
    static std::unique_ptr<GlobalJctCommonForm> window;
    return window;
}

}  // namespace

// The pointer is borrowed: ownership stays with the static above, so fetch it again when needed
// instead of keeping it across ReleaseCommonForm.
GlobalJctCommonForm* GlobalJctForm::CommonForm() { return commonWindow().get(); }

void GlobalJctForm::ReleaseCommonForm() { CommonControls::UnloadFormSafe(commonWindow()); }

// grid_ is built from rules_, and members are constructed in the order the class declares them, so
// rules_ must stay declared ahead of grid_.
GlobalJctForm::GlobalJctForm(Model model)
    : Form("GlobalJctForm", "Global Junction Edit"),
      model_(model),
      rules_(model),
      grid_(GRD_SpecificJctChanges, rules_) {
    LBL_List.setCaption("Junct&ion List:");
    LST_Junctions.setMultiSelect(vbMultiSelectSimple);
    LBL_JctCount.setCaption("Selected:");
    const char* selectCaptions[] = {"&All", "&None", "&Invert", "Wor&kspace", "Spe&cial..."};
    for (int i = 0; i < 5; ++i) BTN_Select[i].setCaption(selectCaptions[i]);
    OPT_DisplayJcts[0].setCaption("Show All Junctions");
    OPT_DisplayJcts[0].setToolTipText("Show All Junctions");
    OPT_DisplayJcts[1].setCaption("Only Show Junctions Currently Selected");
    OPT_DisplayJcts[1].setToolTipText("Only Show Junctions Currently Selected");
    // Set before the Click handlers are attached further down, so this does not start a list
    // refill during construction.
    OPT_DisplayJcts[0].setValue(true);
    FRM_JunctionType.setCaption("Junction Data Application");
    OPT_JunctionTypes[0].setCaption("Co&mmon Data");
    OPT_JunctionTypes[1].setCaption("Specific D&ata For...");
    for (int i : {0, 1}) OPT_JunctionTypes[i].setContainer(&FRM_JunctionType);
    CMB_JunctionTypes.setContainer(&FRM_JunctionType);
    CMB_JunctionTypes.setStyle(vbComboDropdownList);
    LBL_Parameters.setCaption("&Parameters to Change (Select in List):");
    GRD_SpecificJctChanges.setCols(5);
    GRD_SpecificJctChanges.setFixedRows(0);
    GRD_SpecificJctChanges.setFixedCols(0);
    // The grid starts without rows; they are filled in once a template has been accepted in its
    // dialog.
    GRD_SpecificJctChanges.setRows(0);
    GRD_SpecificJctChanges.setOutlineBar(true);
    const char* viewTips[] = {"Show All Parameters", "Show Parameters Selected by User", "Collapse All Categories"};
    for (int i = 0; i < 3; ++i) {
        // The grid's views are named by what they show: their hints, as the buttons carry no pictures here.
        OPT_ShowGEParams[i].setCaption(viewTips[i]);
        OPT_ShowGEParams[i].setToolTipText(viewTips[i]);
        OPT_ShowGEParams[i].setContainer(&FRM_ShowGEParams);
    }
    const char* dataCaptions[] = {"A&ll", "Non&e", "In&vert"};
    for (int i = 0; i < 3; ++i) BTN_SelectData[i].setCaption(dataCaptions[i]);
    BTN_ApplyChanges.setCaption("Appl&y Selections");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");

    declareLayout(*this, column({row({column({item(LBL_List), item(LST_Junctions, kListWidth, kListHeight), item(LBL_JctCount),
                                         row(each(BTN_Select)), item(OPT_DisplayJcts[0]), item(OPT_DisplayJcts[1]),
                                         frame(FRM_JunctionType, {item(OPT_JunctionTypes[0]), item(OPT_JunctionTypes[1]),
                                                                  item(CMB_JunctionTypes)}),
                                         item(BTN_OpenSpecWindow, kOpenButtonWidth, -1)}),
                                 column({item(LBL_GridHidden), item(LBL_Parameters),
                                         grow(item(GRD_SpecificJctChanges, kGridWidth, kGridHeight)),
                                         row({frame(FRM_ShowGEParams, each(OPT_ShowGEParams)),
                                              column({row(each(BTN_SelectData)), item(BTN_ApplyChanges)})})})}),
                            buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));

    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, kGlobalJctFormHelpTopic);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    LST_Junctions.on(Event::Click, [this](EventArgs&) { updateCount(); });
    OPT_JunctionTypes.on(Event::Click, [this](EventArgs& e) { OPT_JunctionTypes_Click(e.index); });
    // Changes made to the combo from code are wrapped in busy_, so only a choice by the user
    // resets the window here.
    CMB_JunctionTypes.on(Event::Click, [this](EventArgs&) {
        if (!busy_) ResetForDataApplication();
    });
    BTN_Select.on(Event::Click, [this](EventArgs& e) { BTN_Select_Click(e.index); });
    OPT_DisplayJcts.on(Event::Click, [this](EventArgs& e) { OPT_DisplayJcts_Click(e.index); });
    BTN_OpenSpecWindow.on(Event::Click, [this](EventArgs&) { BTN_OpenSpecWindow_Click(); });
    OPT_ShowGEParams.on(Event::Click, [this](EventArgs& e) { grid_.ShowView(e.index); });
    BTN_SelectData.on(Event::Click, [this](EventArgs& e) { BTN_SelectData_Click(e.index); });
    BTN_ApplyChanges.on(Event::Click, [this](EventArgs&) { BTN_ApplyChanges_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        if (cancelChanges()) closeWindow();
    });
}

GlobalJctForm::~GlobalJctForm() = default;

// Leaves the window in the common-data mode with a filled list; ShowForm then calls
// PrepareForIndex to switch to the requested data.
void GlobalJctForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    // Nothing can be accepted until an apply has succeeded; BTN_ApplyChanges_Click enables the
    // button.
    BTN_OK.setEnabled(false);
    // Filling the combo may raise its Click, which would reset the window before the list of types
    // is complete.
    busy_ = true;
    Junction::FillJctTypeCombo(model_, CMB_JunctionTypes, false);
    busy_ = false;
    // If the option is already set, setting it again cannot be counted on to raise Click, so the
    // reset is called directly. Otherwise the option's Click handler does it.
    if (OPT_JunctionTypes[0].value()) ResetForDataApplication();
    else OPT_JunctionTypes[0].setValue(true);
    LST_Junctions.setListIndex(-1);
    screen().setMousePointer(vbDefault);
}

// Returns the type code stored with the combo entry, not its position in the list, and 0 when
// nothing is selected.
int16_t GlobalJctForm::chosenType() const {
    const int at = CMB_JunctionTypes.listIndex();
    return at < 0 ? int16_t{0} : static_cast<int16_t>(CMB_JunctionTypes.itemData(at));
}

// The type is selected silently under busy_ and the reset is left to the option button, so the
// list is rebuilt for the final choice and not once for each step. A code that is not in the combo
// gives position -1, which becomes 0, the first entry.
void GlobalJctForm::PrepareForIndex(int16_t index) {
    if (index != 0) {
        int at = CommonControls::FindComboItemByData(CMB_JunctionTypes, index);
        if (at < 0) at = 0;
        busy_ = true;
        CMB_JunctionTypes.setListIndex(at);
        busy_ = false;
        if (OPT_JunctionTypes[1].value()) ResetForDataApplication();
        else OPT_JunctionTypes[1].setValue(true);
    } else if (OPT_JunctionTypes[0].value()) {
        ResetForDataApplication();
    } else {
        OPT_JunctionTypes[0].setValue(true);
    }
}

// The type combo matters only for the specific-data option. Any template already chosen no longer
// fits the new choice, so the grid side is reset too.
void GlobalJctForm::OPT_JunctionTypes_Click(int index) {
    CMB_JunctionTypes.setEnabled(index == 1);
    ResetForDataApplication();
}

// Swaps the grid and its buttons with the hint label that takes their place. Apply follows the
// same switch, so it is available only while the grid is shown.
void GlobalJctForm::showGridSide(bool visible) {
    for (int i = 0; i < 3; ++i) {
        BTN_SelectData[i].setVisible(visible);
        BTN_SelectData[i].setEnabled(visible);
        OPT_ShowGEParams[i].setVisible(visible);
        OPT_ShowGEParams[i].setEnabled(visible);
    }
    FRM_ShowGEParams.setVisible(visible);
    LBL_Parameters.setVisible(visible);
    LBL_Parameters.setEnabled(visible);
    GRD_SpecificJctChanges.setVisible(visible);
    LBL_GridHidden.setVisible(!visible);
    BTN_ApplyChanges.setEnabled(visible);
    // The rows are dropped as well as hidden, so parameters ticked for an earlier template cannot
    // be carried into the next one.
    if (!visible) GRD_SpecificJctChanges.setRows(0);
}

// Entry 0 of the junction list is the template's place. It is replaced by a new plain junction and
// not erased, since erasing it would shift the index of every real junction behind it.
void GlobalJctForm::releaseTemplate() {
    if (!model_.JunctionList().Junctions.empty()) model_.JunctionList().Junctions[0] = std::make_shared<CJctCommon>(model_.PipeGroups());
}

// Type 0 asks for junctions of every type, as used for common data. Pass true to take over the
// workspace's selection, or false when the caller restores a selection of its own, as
// RefillJunctionList does.
void GlobalJctForm::fillList(bool takeWorkspaceSelection) {
    const bool specific = dataMode_ == 1;
    Junction::FillJunctionList(model_, LST_Junctions, specific ? chosenType() : int16_t{0}, takeWorkspaceSelection, 0, false,
                               false, true, !specific);
    LST_Junctions.setListIndex(-1);
}

void GlobalJctForm::ResetForDataApplication() {
    // The grid side is hidden first, as its rows belong to the previous choice; the button that
    // opens the data dialog is then the way forward.
    showGridSide(false);
    BTN_OpenSpecWindow.setEnabled(true);
    if (OPT_JunctionTypes[1].value()) {
        // dataMode_ must be set before the list is filled and the count updated, because both read
        // it to decide between one type and all junctions.
        dataMode_ = 1;
        fillList(true);
        releaseTemplate();
        const std::string name = COMPDATA::GetJunctionTypeName(chosenType());
        BTN_OpenSpecWindow.setCaption("Select " + name + " Data...");
        LBL_GridHidden.setCaption("Click 'Select " + name + " Data...' to Specify Parameters");
    } else {
        dataMode_ = 0;
        fillList(true);
        BTN_OpenSpecWindow.setCaption("&Select Common Junction Data...");
        LBL_GridHidden.setCaption("Click 'Select Common Junction Data...' to Specify Parameters");
    }
    updateCount();
}

// Rebuilds the full list without losing the user's selection. It does nothing while busy_ is set
// or when the model has no junctions.
void GlobalJctForm::RefillJunctionList() {
    if (busy_ || model_.JunctionList().NumJcts <= 0) return;
    std::vector<int32_t> chosen;
    // The selection has to be read before fillList replaces the entries it refers to, and is put
    // back afterwards.
    CommonControls::GetListSelectionArray(LST_Junctions, chosen, false);
    fillList(false);
    CommonControls::SetListSelectionFromArray(LST_Junctions, chosen, static_cast<int>(chosen.size()), false);
    LST_Junctions.setListIndex(-1);
    updateCount();
}

void GlobalJctForm::updateCount() {
    // The total is that of the chosen type or of the whole model. The type code is clamped to 0
    // through kMaxJctTypeCode, so an odd code cannot index outside the per-type counts.
    const int16_t total = dataMode_ == 1 ? model_.JunctionList().NumJctsOfType[static_cast<size_t>(std::clamp<int16_t>(chosenType(), 0, kMaxJctTypeCode))]
                                         : model_.JunctionList().NumJcts;
    LBL_JctCount.setCaption(CommonControls::GetSelectionCountText(LST_Junctions, total, "Selected:"));
}

void GlobalJctForm::BTN_Select_Click(int index) {
    if (index >= 0 && index <= 2) {
        // Translates button positions into selection codes: All (0) passes -1, None (1) passes 0
        // and Invert (2) passes 1.
        CommonControls::SetListBoxSelection(index == 0 ? -1 : index - 1, LST_Junctions, true);
    } else if (index == 3) {
        CommonControls::SetListBoxSelection(3, LST_Junctions, true);
    } else if (index == 4) {
        GlobalEdit::SelectSpecial(model_, SpecialResults, LST_Junctions, 1, *this);
    }
    updateCount();
}

// Showing only the selected junctions removes the other entries from the list box itself, so
// showing all again needs a complete refill, which keeps the current selection.
void GlobalJctForm::OPT_DisplayJcts_Click(int index) {
    if (index == 0) {
        RefillJunctionList();
    } else if (index == 1) {
        CommonControls::RemoveUnselectedItems(LST_Junctions);
        LST_Junctions.setListIndex(-1);
    }
    updateCount();
}

// Puts a new junction into entry 0, lets the user edit it in the type's own dialog or in the
// common-data window, and fills the grid from the result. Real junctions are not changed here;
// that happens when the grid is applied.
void GlobalJctForm::BTN_OpenSpecWindow_Click() {
    const int16_t type = chosenType();
    if (LST_Junctions.listCount() == 0) {
        platform::Beep();
        platform::MsgBox("There are no " + COMPDATA::GetJunctionTypeName(type) + " junctions in this model. Cannot select data.",
                         platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    // Starts from a new template each time, so values from an earlier visit to the dialog do not
    // linger in entry 0.
    releaseTemplate();
    int16_t typeCode = type, status = 0;
    COMPDATA::AddJunctionFromDataLine(model_.JunctionList(), model_.PipeGroups(), "", 0, typeCode, false, status);
    // The workspace's current junction index is pointed at entry 0 before a dialog opens, the same
    // entry the template was just added to.
    DialogLinks::workspace().SetWorkspaceJctIndex(0);
    bool cancelled = false;
    if (dataMode_ == 1) {
        WORKMOD::ShowJctSpecForm(model_, 1, cancelled, Junction::kUsageGlobalTemplate, 0);
    } else {
        std::unique_ptr<GlobalJctCommonForm>& common = commonWindow();
        // Created and loaded only when there is none yet. Loading it again would put its default
        // entries back over what the user typed earlier.
        if (!common) {
            common = std::make_unique<GlobalJctCommonForm>(model_);
            common->Load();
        }
        // The window survives between visits and may still hold true from a previous Cancel, so
        // the flag is cleared before each showing.
        common->Cancelled = false;
        common->Show(vbModal, this);
        cancelled = common->Cancelled;
    }
    // Cancelling also discards any grid shown from an earlier template: its rows go and entry 0
    // becomes a plain junction again.
    if (cancelled) {
        showGridSide(false);
        BTN_OpenSpecWindow.setEnabled(true);
        releaseTemplate();
        return;
    }
    showGridSide(true);
    OPT_ShowGEParams[0].setValue(true);
    const CJctCommon& templateJct = *model_.JunctionList().Junctions[0];
    if (dataMode_ == 1) {
        // The rules borrow text boxes from the common-data window. They are set anew before each
        // fill, to null for specific data, so they do not refer to boxes from another mode or from
        // a window since released.
        rules_.CommonPressureBox = rules_.CommonTemperatureBox = nullptr;
        FillEditGrid(templateJct, GRD_SpecificJctChanges);
    } else {
        GlobalJctCommonForm* common = CommonForm();
        rules_.CommonPressureBox = common ? &common->TXT_InitialPressure : nullptr;
        rules_.CommonTemperatureBox = common ? &common->TXT_InitialTemperature : nullptr;
        FillEditGridJctCommon(templateJct, GRD_SpecificJctChanges, templateJct, -1);
    }
    SetupJctEditGridColumns(GRD_SpecificJctChanges);
}

// Button positions become check codes: All (0) gives -1, None (1) gives 0 and Invert (2) gives 1.
// busy_ keeps list refills and type resets from running while the checks change.
void GlobalJctForm::BTN_SelectData_Click(int index) {
    busy_ = true;
    grid_.SetChecks(index == 0 ? -1 : index == 1 ? 0 : 1);
    busy_ = false;
}

// The shared apply step receives the copying work as a callback, along with whether any row is
// ticked. backupTaken_ is handed to it and later to the cancel step, which tells the two whether a
// snapshot exists. OK becomes available only when the step reports success.
void GlobalJctForm::BTN_ApplyChanges_Click() {
    if (GlobalEdit::ApplyChanges(model_, LST_Junctions, grid_.AnyRowChecked(), "junction", 1, backupTaken_,
                                 [this] { ApplyChangesToSelectedJcts(); }))
        BTN_OK.setEnabled(true);
}

// For each selected junction, copies the grid's parameters from the template, refreshes its
// labels, and decides whether it may keep its component name. Entry 0 must still hold the accepted
// template, as it is dereferenced without a check.
void GlobalJctForm::ApplyChangesToSelectedJcts() {
    const int pointer = screen().mousePointer();
    std::vector<std::string> problems;
    WorkspaceActions* actions = WorkspaceActionsLink::get();
    const std::string scenarioPath = model_.Files().ScenarioManager ? model_.Files().ScenarioManager->CurrentPathName() : std::string();
    const CJctCommon& templateJct = *model_.JunctionList().Junctions[0];
    for (int i = 0; i < LST_Junctions.listCount(); ++i) {
        if (!LST_Junctions.selected(i)) continue;
        // The model index comes from the entry's item data, because the list may be filtered and
        // its positions then differ from junction indexes.
        const auto j = static_cast<int16_t>(LST_Junctions.itemData(i));
        CJctCommon* jct = model_.JunctionAt(j);
        if (!jct) continue;
        // Clears errors left from earlier work, so the list shown at the end holds only those from
        // this apply.
        jct->ClearErrorArray();
        std::string before;
        const bool fromComponent = dataMode_ == 1 && CommonStrings::IsStringDefined(jct->CustomName);
        // This record has to be built before the copy below overwrites the data. It stays empty
        // for common data and for junctions without a component name, which skips the comparison
        // further down.
        if (fromComponent) before = jct->BuildData(false);
        // Every changed junction is listed when the change fails, in both modes: a partial failure must not look
        // like success.
        if (CopyDataFromGrid(model_.RawData(), *jct, templateJct, GRD_SpecificJctChanges) != 0)
            for (int16_t k = 1; k <= jct->GetNumErrorArray(); ++k) problems.push_back(jct->GetErrorArray(k));
        jct->UpdateJctLabel(model_.WorkspacePrefs(), true);
        if (actions) actions->UpdateObjectLabels(j, 1);
        if (!before.empty() && CommonStrings::IsStringDefined(jct->CustomName)) {
            // The junction keeps its component's name only while its record still matches the component.
            const std::string after = jct->BuildData(false);
            // With a scenario manager, the two records are reduced to a difference record, and one
            // with only commas left means nothing changed. Without a manager the records are
            // compared as plain text.
            const bool changed = model_.Files().ScenarioManager
                                     ? !CommonStrings::IsRestOnlyCommas(
                                           model_.Files().ScenarioManager->BuildJctScenarioData(3, before, after, scenarioPath), 1)
                                     : before != after;
            if (changed) jct->CustomName = "None";
        }
        // The junction is marked with the current scenario's path, which is an empty string when
        // there is no scenario manager.
        jct->ScenarioName = scenarioPath;
        // Checked after the copy, so that the junction is judged on its new data before the
        // checklist is updated once for the whole batch.
        jct->IsJctDefined(model_.RawData(), false, false);
    }
    COMPDATA::UpdateChecklistStatus(model_, false, true);
    // Problems from all junctions are gathered first and listed together, so one failing junction
    // does not stop the others from being changed.
    GlobalEdit::ListChangeProblems(problems, "Junction Data Change Errors", "List of Problem Junctions:", kGlobalJctFormHelpTopic);
    screen().setMousePointer(pointer);
}

// If the changes are not accepted, the window stays open with the snapshot intact, so Cancel can
// still restore the junctions. The snapshot is released only after acceptance.
void GlobalJctForm::BTN_OK_Click() {
    if (!GlobalEdit::AcceptChanges(model_)) return;
    JunctionsProgramState().Backup.ReleaseObjects(1);
    backupTaken_ = false;
    // Accepting also drops the common-data window, so the next visit starts from its defaults,
    // whereas Cancel keeps its entries. The grid rules may still refer to its text boxes, so the
    // grid must not be used between here and closing.
    ReleaseCommonForm();
    closeWindow();
}

// Shared by the Cancel button and the close box. A false result means the window must stay open.
bool GlobalJctForm::cancelChanges() {
    return GlobalEdit::CancelChanges(model_, "junction", 1, backupTaken_);
}

void GlobalJctForm::closeWindow() {
    releaseTemplate();
    // Set before Unload so that Form_QueryUnload lets the window go and does not run the cancel
    // step a second time, or after an accepted OK.
    closingFromCode_ = true;
    Unload();
}

// Handles only the user's close box, which acts as Cancel. Unloading from code or for another
// reason passes straight through.
void GlobalJctForm::Form_QueryUnload(EventArgs& e) {
    if (closingFromCode_ || e.mode != vbFormControlMenu) return;
    if (!cancelChanges()) {
        e.cancel = true;
        return;
    }
    // This path does not go through closeWindow, so the template has to be released here.
    releaseTemplate();
}

void GlobalJctForm::ShowForm(const Model& model, SelectSpecialResults& results, int16_t index) {
    if (model.JunctionList().NumJcts <= 0) {
        WorkspaceDialogs::Warn("Cannot open global edit because there are no junctions in the model.");
        return;
    }
    {
        // The inner block destroys the window before the refresh and undo steps below run.
        GlobalJctForm form(model);
        form.SpecialResults = &results;
        // Load comes first because it fills the type combo that PrepareForIndex searches.
        form.Load();
        form.PrepareForIndex(index);
        form.Show(vbModal, mainForm());
        // OK and Cancel have already unloaded the window through closeWindow; this covers a return
        // from Show with it still loaded.
        if (form.isLoaded()) form.Unload();
    }
    // Both steps below follow every visit, whether it ended in OK or Cancel; the undo state is
    // cleared only while the workspace is active.
    DialogLinks::shell().SetModelDataRefreshPending();
    if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get(); shell && shell->IsWorkspaceActive())
        WORKMOD::ClearUndoState();
}
