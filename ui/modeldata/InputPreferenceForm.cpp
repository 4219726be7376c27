/*
 * Runs the dialog that chooses which pipe and junction parameters, which objects and which
 * scenario colours the model data shows. LoadScenarioFormat copies the shared state into a
 * snapshot and then into the controls. OK writes the controls back to the shared state, while
 * loading defaults or a file changes the shared state first and then refills the controls.
 * Choosing another junction type also writes to the shared templates at once, so Cancel restores
 * the snapshot. Help, settings and database requests go through the linked
 * ModelDataControlSurroundings, which may be absent.
 */
#include "ui/modeldata/InputPreferenceForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/views/JctModelData.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeLists.h"
#include "model/pipes/views/PipeModelDataSelection.h"
#include "platform/Link.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Prompt.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"

namespace {

using platform::ui::Event;
using platform::ui::EventArgs;

constexpr int kHeaderTwips = 425;
constexpr int32_t kHelpTopic = 525;
constexpr int kF1 = 112;
constexpr int kKeyK = 75;
constexpr int kKeyKLower = 107;
// The list selection modes of the All, None and Invert buttons.
constexpr int kSelectionModes[3] = {-1, 0, 1};

ModelDataControlSurroundings* surroundings() { return Link<ModelDataControlSurroundings>::get(); }
// A scenario colour is never 0: the tables paint only colours above 0.
int32_t storedColor(int32_t chosen) { return chosen == 0 ? 1 : chosen; }

}  // namespace

// Holds what Cancel must undo. The ShowInModelData flags of pipes and junctions are not kept here
// because this form writes them only in ok(), after which nothing is rolled back.
struct InputPreferenceForm::Snapshot {
    ModelDataPreferences preferences;
    std::string pipeColumns;
    std::vector<std::vector<int16_t>> junctionColumns;  // by type code
};

InputPreferenceForm::InputPreferenceForm(Model model) : Form("InputPreferenceForm"), model_(model) {
    setCaption("Model Data Control");
    GRD_ScenarioColors.setRows(1);
    GRD_ScenarioColors.setCols(2);
    GRD_ScenarioColors.setTextMatrix(0, 0, "Scenario\r\nAncestry");
    GRD_ScenarioColors.setTextMatrix(0, 1, "Scenario\r\nColor");
    GRD_ScenarioColors.setRowHeight(0, kHeaderTwips);
    OPT_DisplayType[0].setCaption("From C&urrent Scenario Only");
    OPT_DisplayType[1].setCaption("All A&ncestors of Current Scenario");
    // The position in this list is the stored MDChangeType: 0 none, 1 color, 2 border, 3 both.
    // Reordering the entries would change the meaning of saved preferences and of the tests in
    // drawPreview.
    for (const char* type : {"No Highlight", "Color", "Border", "Color and Border"}) CMB_DataChangeType.AddItem(type);
    CMB_DataChangeType.on(Event::Click, [this](EventArgs&) { drawPreview(); });
    GRD_DataChangeFormat.setRows(4);
    GRD_DataChangeFormat.setCols(3);
    // Sample data in which one value changes per step: 12.34 becomes 599.05 in row 2, and 120.64
    // becomes 9.29 in row 3. Those are the cells (2,1) and (3,2) that drawPreview marks, so the
    // two places must be changed together.
    const char* preview[4][3] = {{"Param #1", "Param #2", "Param #3"},
                                 {"4.21", "12.34", "120.64"},
                                 {"4.21", "599.05", "120.64"},
                                 {"4.21", "599.05", "9.29"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) GRD_DataChangeFormat.setTextMatrix(r, c, preview[r][c]);
    CMB_JunctionTypes.on(Event::Click, [this](EventArgs&) { chooseJunctionType(); });
    BTN_SetCommon.on(Event::Click, [this](EventArgs&) { setCommon(); });
    BTN_AddColor.on(Event::Click, [this](EventArgs&) { addColor(); });
    BTN_ChangeColor.on(Event::Click, [this](EventArgs&) { changeColor(); });
    BTN_RemoveColor[0].on(Event::Click, [this](EventArgs&) { removeColor(0); });
    BTN_RemoveColor[1].on(Event::Click, [this](EventArgs&) { removeColor(1); });
    BTN_SelectHighlightColor.on(Event::Click, [this](EventArgs&) { changeHighlightColor(); });
    for (platform::ui::ListBox* list : {&LST_PipeInputs, &LST_JctInputs}) {
        list->on(Event::KeyDown, [this](EventArgs& args) { keyDown(args); });
        list->on(Event::Click, [this](EventArgs&) { untouchDatabase(); });
    }
    TAB_Input.setTabCaption(0, "  Para&meters  ");
    TAB_Input.setTabCaption(1, "  Sho&w Selected Pipes/Junctions  ");
    TAB_Input.setTabCaption(2, "  S&cenario Format  ");
    const char* pipeSelections[] = {"&All", "&None", "&Invert", "&Workspace"};
    const char* jctSelections[] = {"A&ll", "N&one", "Inv&ert", "Wor&kspace"};
    const char* jctParameters[] = {"A&ll", "Non&e", "I&nvert"};
    for (int i = 0; i < 3; ++i) {
        BTN_SelectPipeParameters[i].setCaption(pipeSelections[i]);
        BTN_SelectPipeParameters[i].on(Event::Click, [this, i](EventArgs&) {
            CommonControls::SetListBoxSelection(kSelectionModes[i], LST_PipeInputs, true);
            untouchDatabase();
        });
        BTN_SelectJctParameters[i].setCaption(jctParameters[i]);
        BTN_SelectJctParameters[i].on(Event::Click, [this, i](EventArgs&) {
            CommonControls::SetListBoxSelection(kSelectionModes[i], LST_JctInputs, true);
        });
    }
    for (int i = 0; i < 4; ++i) {
        BTN_SelectPipes[i].setCaption(pipeSelections[i]);
        BTN_SelectJcts[i].setCaption(jctSelections[i]);
        BTN_SelectPipes[i].on(Event::Click, [this, i](EventArgs&) {
            // The fourth button has no entry in kSelectionModes, which holds three, so it takes
            // its own branch before the array is indexed.
            if (i == 3) selectFromWorkspace(LST_ShowPipes, true);
            else CommonControls::SetListBoxSelection(kSelectionModes[i], LST_ShowPipes, true);
        });
        BTN_SelectJcts[i].on(Event::Click, [this, i](EventArgs&) {
            if (i == 3) selectFromWorkspace(LST_ShowJcts, false);
            else CommonControls::SetListBoxSelection(kSelectionModes[i], LST_ShowJcts, true);
        });
    }
    BTN_SelectPipes[3].setToolTipText("Selects In List Only What Is Selected On the Workspace");
    BTN_SelectJcts[3].setToolTipText("Selects In List Only What Is Selected On the Workspace");
    BTN_SelectSpecialPipes.setCaption("S&pecial...");
    BTN_SelectSpecialJcts.setCaption("Spe&cial...");
    BTN_SelectSpecialPipes.setToolTipText("Opens Select Special Window");
    BTN_SelectSpecialJcts.setToolTipText("Opens Select Special Window");
    BTN_SelectSpecialPipes.on(Event::Click, [this](EventArgs&) { selectSpecial(LST_ShowPipes, 2); });
    BTN_SelectSpecialJcts.on(Event::Click, [this](EventArgs&) { selectSpecial(LST_ShowJcts, 1); });
    BTN_SetCommon.setCaption("Set &Common");
    BTN_AddColor.setCaption("&Add...");
    BTN_ChangeColor.setCaption("&Change...");
    BTN_RemoveColor[0].setCaption("&Remove");
    BTN_RemoveColor[1].setCaption("Cl&ear All");
    BTN_SelectHighlightColor.setCaption("Select &Highlight Color...");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_UserDefault[0].setCaption("&User Default");
    BTN_UserDefault[1].setCaption("Load Cont&rol Format...");
    BTN_SaveAsDefaults[0].setCaption("&Set as Default");
    BTN_SaveAsDefaults[1].setCaption("Sa&ve Control Format...");
    CHK_DB.setCaption("&Database");
    LBL_PipeInputs.setCaption("&Pipe Input Parameter to Show");
    LBL_JctInputs.setCaption("&Junction Input Parameters to Show");
    FRM_PipeSelections.setCaption("&Pipe Selections");
    FRM_JctSelections.setCaption("&Junction Selections");
    LBL_ScenarioColors.setCaption("C&olors For Ancestors:");
    FRM_DisplayType.setCaption("Display Type");
    FRM_HighlightChanges.setCaption("Highlight Changes In Data");
    LBL_DataChangeType.setCaption("Highlight Type:");
    layOutDialog();
    BTN_AppDefaults.on(Event::Click, [this](EventArgs&) { appDefaults(); });
    BTN_UserDefault[0].on(Event::Click, [this](EventArgs&) { userDefault(); });
    BTN_SaveAsDefaults[0].on(Event::Click, [this](EventArgs&) { setAsDefault(); });
    BTN_SaveAsDefaults[1].on(Event::Click, [this](EventArgs&) { saveControlFormat(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) {
        if (ModelDataControlSurroundings* around = surroundings()) around->ShowHelpTopic(kHelpTopic);
        BTN_OK.SetFocus();
    });
    // Lets ok() notice a database in use whose box was unticked and ticked again; its file is then
    // read afresh.
    CHK_DB.on(Event::Click, [this](EventArgs&) { databaseTouched_ = true; });
    GRD_ScenarioColors.on(Event::MouseDown, [this](EventArgs&) { lastPressRow_ = GRD_ScenarioColors.mouseRow(); });
    GRD_ScenarioColors.on(Event::DblClick, [this](EventArgs&) {
        if (GRD_ScenarioColors.currentCol() == 1) GRD_ScenarioColors.setCurrentCol(0);
        changeColor();
    });
    GRD_ScenarioColors.on(Event::CellButtonClick, [this](EventArgs&) { changeColor(); });
    GRD_ScenarioColors.setColComboList(1, "...");
    setKeyPreview(true);
    on(Event::KeyDown, [this](EventArgs& args) {
        if (args.keyCode == kF1) {
            if (ModelDataControlSurroundings* around = surroundings()) around->ShowHelpTopic(kHelpTopic);
            BTN_OK.SetFocus();
            args.keyCode = 0;
        } else if ((args.keyCode == kKeyK || args.keyCode == kKeyKLower) && (args.shift & platform::ui::vbCtrlMask)) {
            if (ModelDataControlSurroundings* around = surroundings()) around->ShowCalculator();
            args.keyCode = 0;
        }
    });
    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterForm(*this);
        TAB_Input.setTab(0);
        BTN_AppDefaults.setCaption(Version::Texts().ProductName + " Default");
        LoadScenarioFormat();
    });
    BTN_UserDefault[1].on(Event::Click, [this](EventArgs&) { loadControlFormat(); });
    // The close box is Cancel.
    on(Event::QueryUnload, [this](EventArgs& args) {
        // Reacts only to the user closing a visible window. A form that OK or Cancel has hidden is
        // not cancelled again when it is unloaded later.
        if (args.mode == platform::ui::vbFormControlMenu && visible()) cancel();
    });
    BTN_OK.on(Event::Click, [this](EventArgs&) { ok(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { cancel(); });
}

// Moves the current entry by one place by removing and inserting it again, so its text, data and
// tick are read first and put back afterwards. Returns false, with the list unchanged, when there
// is no current entry or no room. Positions start at 0: in a list of five, the entry at 2 can move
// down to 3, but the one at 3 stays because 3 >= 5 - 2.
bool InputPreferenceForm::moveEntry(platform::ui::ListBox& list, int step) {
    const int at = list.listIndex();
    // Down stops above the last two entries.
    if (at < 0 || (step < 0 && at == 0) || (step > 0 && at >= list.listCount() - 2)) return false;
    const std::string text = list.list(at);
    const int32_t data = list.itemData(at);
    const bool selected = list.selected(at);
    list.RemoveItem(at);
    list.AddItem(text, at + step);
    list.setItemData(at + step, data);
    list.setListIndex(at + step);
    list.setSelected(at + step, selected);
    return true;
}

// A cancelled dialog or a failed read returns without refilling, so the controls keep the user's
// choices. After a successful read the shared state has changed, and Cancel can still undo it.
void InputPreferenceForm::loadControlFormat() {
    CMDialog.DialogTitle = "Recall Model Data Preferences";
    CMDialog.Filter = "Data (*.dat)|*.dat|All (*.*)|*.*";
    CMDialog.FilterIndex = 1;
    CMDialog.DefaultExt = "dat";
    CMDialog.FileName = "*.dat";
    CMDialog.HelpContext = 525;
    CMDialog.Flags = 2070;
    if (!CMDialog.ShowOpen()) return;
    if (!MODELDATA::ReadControlFormatFile(CMDialog.FileName)) {
        platform::MsgBox("The specified file does not contain Model Data Preferences", platform::vbExclamation,
                         Version::Texts().AppTitle);
        return;
    }
    refillControls();
}

// Clears the template's parameters before setting the ticked ones, otherwise unticked entries
// would stay chosen. The list is walked from the top, so parameters are set in the order that
// moveEntry left.
void InputPreferenceForm::ApplyPipeParameters() const {
    PipeTemplateState().TemplatePipe.ClearAllMDParams();
    for (int i = 0; i < LST_PipeInputs.listCount(); ++i)
        if (LST_PipeInputs.selected(i)) PipeTemplateState().TemplatePipe.SetMDParam(static_cast<int16_t>(LST_PipeInputs.itemData(i)), true);
}

void InputPreferenceForm::ApplyShownPipes() const {
    for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
        const int32_t index = LST_ShowPipes.itemData(i);
        if (index >= 1 && static_cast<size_t>(index) < model_.PipeList().Pipes.size())
            model_.PipeList().Pipes[static_cast<size_t>(index)].ShowInModelData = LST_ShowPipes.selected(i);
    }
}

void InputPreferenceForm::fillJunctionTypes() {
    CMB_JunctionTypes.Clear();
    LST_JctInputs.Clear();
    LST_JctInputs.setMultiSelect(platform::ui::vbMultiSelectSimple);
    // With no type shown, the first chooseJunctionType call writes nothing back. A leftover type
    // here would have its parameters cleared from the list that was just emptied.
    shownJctType_ = 0;
    numCommon_ = 0;
    if (JunctionsProgramState().TemplateJct)
        for (int16_t k = 1; k <= kMaxJctTypeCode; ++k)
            if (model_.JunctionList().NumJctsOfType[static_cast<size_t>(k)] > 0 && JunctionsProgramState().TemplateJct->TypedObject(k)) {
                CMB_JunctionTypes.AddItem(COMPDATA::GetJunctionTypeName(k));
                CMB_JunctionTypes.setItemData(CMB_JunctionTypes.listCount() - 1, k);
            }
    const bool any = CMB_JunctionTypes.listCount() > 0;
    CMB_JunctionTypes.setEnabled(any);
    LST_JctInputs.setEnabled(any);
    BTN_SetCommon.setEnabled(any);
    if (!any) return;
    CMB_JunctionTypes.setListIndex(0);
    chooseJunctionType();
}

// Writes the visible ticks to the template for the type on show. This happens at each change of
// type, not just at OK, which is why the snapshot keeps the junction columns.
void InputPreferenceForm::applyJunctionParameters() {
    if (shownJctType_ == 0 || !JunctionsProgramState().TemplateJct) return;
    JunctionsProgramState().TemplateJct->ClearAllMDParams(shownJctType_);
    for (int i = 0; i < LST_JctInputs.listCount(); ++i)
        if (LST_JctInputs.selected(i))
            JunctionsProgramState().TemplateJct->SetMDParam(shownJctType_, static_cast<int16_t>(LST_JctInputs.itemData(i)), true);
}

// The order matters: the old ticks are stored while shownJctType_ still names their type, and only
// then is the type changed and the list refilled. Switching from type 3 to type 5 stores the list
// under 3 before 5 is loaded; the other way round, the ticks of 3 would land in 5.
void InputPreferenceForm::chooseJunctionType() {
    applyJunctionParameters();
    const int at = CMB_JunctionTypes.listIndex();
    if (at < 0 || !JunctionsProgramState().TemplateJct) return;
    shownJctType_ = static_cast<int16_t>(CMB_JunctionTypes.itemData(at));
    LST_JctInputs.Clear();
    numCommon_ = FillMDSelection(*JunctionsProgramState().TemplateJct, LST_JctInputs, shownJctType_);
}

// Copies both ticked and unticked states of the first numCommon_ rows to each available type,
// including types the model has no junction of. With numCommon_ at 4 in a list of 9, rows 0 to 3
// are copied and the rest stay with the shown type.
void InputPreferenceForm::setCommon() {
    if (shownJctType_ == 0 || !JunctionsProgramState().TemplateJct) return;
    for (int i = 0; i < numCommon_ && i < LST_JctInputs.listCount(); ++i)
        for (int16_t k = 1; k <= kMaxJctTypeCode; ++k)
            if (Version::IsJctTypeAvailable(k) != 0)
                JunctionsProgramState().TemplateJct->SetMDParam(k, static_cast<int16_t>(LST_JctInputs.itemData(i)), LST_JctInputs.selected(i));
}

// The database comes first: reading its file changes the shared preferences and refills the
// controls, and the apply steps then store what the controls show. Without that refill the old
// contents of the controls would overwrite what the file brought.
void InputPreferenceForm::ok() {
    ModelDataControlSurroundings* around = surroundings();
    if (CHK_DB.enabled() && around) {
        if (CHK_DB.value() == platform::ui::vbChecked) {
            around->SetPreferenceDatabaseFlag(databaseIndex_, 1);
            // A database newly chosen, or one the user ticked again, brings its preferences first.
            if (databaseKind_ != 1 || databaseTouched_) {
                const std::string file = around->DatabaseFileName(databaseIndex_);
                if (!file.empty() && MODELDATA::ReadControlFormatFile(file)) refillControls();
            }
        } else {
            around->SetPreferenceDatabaseFlag(databaseIndex_, 2);
        }
    }
    ApplyPipeParameters();
    applyJunctionParameters();
    ApplyShownPipes();
    ApplyShownJunctions();
    ApplyScenarioFormat();
    Cancelled = false;
    // Once the choices are accepted there is nothing to roll back: a later cancel() finds no
    // snapshot and just sets the flag and hides.
    opened_.reset();
    if (around) around->MarkModelChanged(model_);
    Hide();
}

void InputPreferenceForm::cancel() {
    if (opened_) {
        ModelDataState().ModelDataPrefs = opened_->preferences;
        PipeTemplateState().TemplatePipe.ParseMDParams(opened_->pipeColumns);
        if (JunctionsProgramState().TemplateJct)
            for (int16_t k = 1; k <= kMaxJctTypeCode; ++k)
                if (CJctType* type = JunctionsProgramState().TemplateJct->TypedObject(k)) type->MDParams(opened_->junctionColumns[static_cast<size_t>(k)]);
    }
    Cancelled = true;
    Hide();
}

// The colour is kept twice: the cell background is what the user sees, the row data is what
// ApplyScenarioFormat and drawPreview read. Setting them together keeps the two in step.
void InputPreferenceForm::setRowColor(int row, int32_t color) {
    GRD_ScenarioColors.setCellBackColor(row, 1, row, 1, color);
    GRD_ScenarioColors.setRowData(row, color);
}

// Labels depend on the distance from the last row, so they are rewritten after a row is added or
// removed. Three colours read Ancestor #2, Ancestor #1, Current from top to bottom; with none the
// loop does nothing.
void InputPreferenceForm::relabel() {
    platform::ui::Grid& grid = GRD_ScenarioColors;
    const int n = grid.rows() - 1;
    for (int row = 1; row <= n; ++row)
        grid.setTextMatrix(row, 0, row == n ? std::string("Current") : "Ancestor #" + std::to_string(n - row));
}

// The snapshot is taken before the controls are filled, so it holds the state as it was when the
// dialog was loaded. Its junction table has kMaxJctTypeCode + 1 slots so that a type code is its
// own index; slot 0 stays empty.
void InputPreferenceForm::LoadScenarioFormat() {
    opened_ = std::make_shared<Snapshot>();
    opened_->preferences = ModelDataState().ModelDataPrefs;
    opened_->pipeColumns = PipeTemplateState().TemplatePipe.BuildMDParams();
    opened_->junctionColumns.resize(kMaxJctTypeCode + 1);
    if (JunctionsProgramState().TemplateJct)
        for (int16_t k = 1; k <= kMaxJctTypeCode; ++k)
            if (const CJctType* type = JunctionsProgramState().TemplateJct->TypedObject(k))
                opened_->junctionColumns[static_cast<size_t>(k)] = type->MDParams();
    fillJunctionTypes();
    fillPipeParameters();
    LST_ShowPipes.setMultiSelect(platform::ui::vbMultiSelectSimple);
    PIPEMod::FillPipeListBox(model_.PipeList(), LST_ShowPipes, false, false);
    for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
        const int32_t index = LST_ShowPipes.itemData(i);
        if (index >= 1 && static_cast<size_t>(index) < model_.PipeList().Pipes.size())
            LST_ShowPipes.setSelected(i, model_.PipeList().Pipes[static_cast<size_t>(index)].ShowInModelData);
    }
    fillShownJunctions();
    fillScenarioFormat();

    databaseIndex_ = 0;
    std::string description;
    ModelDataControlSurroundings* around = surroundings();
    // Kind 1 is a database in use, 2 one that is offered but unused. Other values, and the 0 used
    // without surroundings, leave the box disabled, and ok() then sends no flag.
    databaseKind_ = around ? around->PreferenceDatabase(databaseIndex_, description) : int16_t{0};
    CHK_DB.setValue(databaseKind_ == 1 ? platform::ui::vbChecked : platform::ui::vbUnchecked);
    CHK_DB.setEnabled(databaseKind_ == 1 || databaseKind_ == 2);
    if (CHK_DB.enabled()) CHK_DB.setCaption("&Database: " + description);
    // Cleared last, so that setting the box above cannot pass for a click by the user.
    databaseTouched_ = false;
}

void InputPreferenceForm::fillPipeParameters() {
    LST_PipeInputs.setMultiSelect(platform::ui::vbMultiSelectSimple);
    LST_PipeInputs.Clear();
    PIPEMod::FillMDSelection(PipeTemplateState().TemplatePipe, LST_PipeInputs);
}

// Colours sit at 1 to n, slot 0 being unused, so a count of 2 with {0, 10, 20} gives rows 10 and
// 20. The loop also stops at the end of the stored list, in case the count is larger than what is
// there.
void InputPreferenceForm::fillScenarioFormat() {
    GRD_ScenarioColors.setRows(1);
    const int16_t n = ModelDataState().ModelDataPrefs.MDNumScenarioColors;
    for (int16_t i = 1; i <= n && static_cast<size_t>(i) < ModelDataState().ModelDataPrefs.MDScenarioColors.size(); ++i) {
        GRD_ScenarioColors.AddItem("");
        setRowColor(GRD_ScenarioColors.rows() - 1, ModelDataState().ModelDataPrefs.MDScenarioColors[static_cast<size_t>(i)]);
    }
    relabel();
    highlightColor_ = ModelDataState().ModelDataPrefs.MDChangeColor;
    // A display type other than 1 falls back to the first option, and a change type outside 0 to 3
    // to No Highlight, so preferences read from a file cannot select an entry that does not exist.
    OPT_DisplayType[ModelDataState().ModelDataPrefs.MDDisplayType == 1 ? 1 : 0].setValue(true);
    const int16_t changeType = ModelDataState().ModelDataPrefs.MDChangeType;
    CMB_DataChangeType.setListIndex(changeType >= 0 && changeType <= 3 ? changeType : 0);
    drawPreview();
}

void InputPreferenceForm::refillControls() {
    fillPipeParameters();
    // The new lists replace what the junction list showed: nothing of it is applied.
    if (shownJctType_ != 0 && JunctionsProgramState().TemplateJct) {
        // Going through chooseJunctionType would first store the old ticks over the values just
        // loaded, so the list is filled directly.
        LST_JctInputs.Clear();
        numCommon_ = FillMDSelection(*JunctionsProgramState().TemplateJct, LST_JctInputs, shownJctType_);
    }
    fillScenarioFormat();
}

// Lists junctions by number, and by index where two share a number. Numbers 30, 10, 20 at indexes
// 1, 2, 3 appear as 10, 20, 30 with item data 2, 3, 1; the data stays an index because the apply
// and selection code looks junctions up by it.
void InputPreferenceForm::fillShownJunctions() {
    LST_ShowJcts.setMultiSelect(platform::ui::vbMultiSelectSimple);
    LST_ShowJcts.Clear();
    std::vector<std::pair<int16_t, int16_t>> byNumber;
    for (int16_t i = 1; i <= model_.JunctionList().NumJcts && static_cast<size_t>(i) < model_.JunctionList().Junctions.size(); ++i)
        if (model_.JunctionList().Junctions[static_cast<size_t>(i)]) byNumber.emplace_back(model_.JunctionList().Junctions[static_cast<size_t>(i)]->Number(), i);
    std::stable_sort(byNumber.begin(), byNumber.end());
    for (const auto& [number, index] : byNumber) {
        const CJctCommon& jct = *model_.JunctionList().Junctions[static_cast<size_t>(index)];
        LST_ShowJcts.AddItem(jct.NumberAndName(true, 1, false));
        LST_ShowJcts.setItemData(LST_ShowJcts.listCount() - 1, index);
        LST_ShowJcts.setSelected(LST_ShowJcts.listCount() - 1, jct.ShowInModelData);
    }
}

void InputPreferenceForm::ApplyShownJunctions() const {
    for (int i = 0; i < LST_ShowJcts.listCount(); ++i) {
        const int32_t index = LST_ShowJcts.itemData(i);
        if (index >= 1 && static_cast<size_t>(index) < model_.JunctionList().Junctions.size() && model_.JunctionList().Junctions[static_cast<size_t>(index)])
            model_.JunctionList().Junctions[static_cast<size_t>(index)]->ShowInModelData = LST_ShowJcts.selected(i);
    }
}

void InputPreferenceForm::selectFromWorkspace(platform::ui::ListBox& list, bool pipes) const {
    for (int i = 0; i < list.listCount(); ++i) {
        // Negative item data is raised to 0 before the cast, as it would otherwise become a huge
        // unsigned index; 0 then fails the index >= 1 test.
        const auto index = static_cast<size_t>(std::max<int32_t>(list.itemData(i), 0));
        bool selected = false;
        if (pipes) selected = index >= 1 && index < model_.PipeList().Pipes.size() && model_.PipeList().Pipes[index].Selected;
        else selected = index >= 1 && index < model_.JunctionList().Junctions.size() && model_.JunctionList().Junctions[index] && model_.JunctionList().Junctions[index]->Selected;
        list.setSelected(i, selected);
    }
}

// Passes the current ticks in and takes the answer back through the same vector. A false result
// leaves the list untouched; a true one sets each row according to whether its index is in the
// vector.
void InputPreferenceForm::selectSpecial(platform::ui::ListBox& list, int16_t objType) {
    ModelDataControlSurroundings* around = surroundings();
    if (!around) return;
    std::vector<int32_t> indexes;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) indexes.push_back(list.itemData(i));
    if (!around->SelectSpecial(model_, SpecialResults, objType, indexes)) return;
    for (int i = 0; i < list.listCount(); ++i)
        list.setSelected(i, std::find(indexes.begin(), indexes.end(), list.itemData(i)) != indexes.end());
    list.setListIndex(-1);
}

void InputPreferenceForm::keyDown(EventArgs& args) {
    constexpr int kCtrlAlt = platform::ui::vbCtrlMask | platform::ui::vbAltMask;
    if (args.shift != kCtrlAlt || (args.keyCode != platform::ui::vbKeyUp && args.keyCode != platform::ui::vbKeyDown))
        return;
    const int step = args.keyCode == platform::ui::vbKeyUp ? -1 : 1;
    const bool pipeMoved = moveEntry(LST_PipeInputs, step);
    const bool jctMoved = moveEntry(LST_JctInputs, step);
    if (pipeMoved || jctMoved) args.keyCode = 0;
}

// Called after edits so that OK treats the database as no longer used. Were the box left ticked,
// the database would stay marked as the source while the user's edits could differ from it.
void InputPreferenceForm::untouchDatabase() {
    if (CHK_DB.value() != platform::ui::vbUnchecked) CHK_DB.setValue(platform::ui::vbUnchecked);
}

void InputPreferenceForm::appDefaults() {
    COMPDATA::LoadMDDefaults();
    refillControls();
    BTN_OK.SetFocus();
}

void InputPreferenceForm::userDefault() {
    ModelDataControlSurroundings* around = surroundings();
    if (!around || !around->CheckUserDefaultsFile()) return;
    around->ReadUserDefaultModelDataPreferences();
    refillControls();
}

// The writers of settings and format files take no selections as arguments, so the controls have
// to be stored in the shared state first. That has happened even when the user then answers No or
// cancels the file dialog; the dialog's Cancel restores the snapshot in that case.
void InputPreferenceForm::takeSelections() {
    ApplyPipeParameters();
    applyJunctionParameters();
    ApplyScenarioFormat();
}

void InputPreferenceForm::setAsDefault() {
    takeSelections();
    const auto answer = platform::MsgBox(
        "Setting current window selections as the default will erase all previous user default settings."
        " Are you sure you want to change the user defaults?",
        platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle);
    if (answer != platform::vbYes) return;
    if (ModelDataControlSurroundings* around = surroundings()) around->WriteUserDefaultModelDataPreferences();
    BTN_OK.SetFocus();
}

void InputPreferenceForm::saveControlFormat() {
    takeSelections();
    CMDialog.DialogTitle = "Save Model Data Preferences As";
    CMDialog.Filter = "Data (*.dat)|*.dat";
    CMDialog.DefaultExt = "dat";
    CMDialog.FileName = "*.dat";
    CMDialog.HelpContext = kHelpTopic;
    CMDialog.Flags = 2070;
    if (!CMDialog.ShowSave()) return;
    ModelDataControlSurroundings* around = surroundings();
    const std::string caption = around ? around->ProgramCaption() : Version::Texts().AppTitle;
    std::string error;
    if (!MODELDATA::WriteControlFormatFile(CMDialog.FileName, caption, error))
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " + error,
                         platform::vbExclamation, Version::Texts().AppTitle);
}

// Rebuilds the list with a 0 in slot 0 so that row numbers and colour numbers agree. Rows 30, 10,
// 20 are stored as {0, 30, 10, 20} with a count of 3, the layout fillScenarioFormat reads back.
void InputPreferenceForm::ApplyScenarioFormat() const {
    ModelDataState().ModelDataPrefs.MDScenarioColors.assign(1, 0);
    for (int row = 1; row < GRD_ScenarioColors.rows(); ++row)
        ModelDataState().ModelDataPrefs.MDScenarioColors.push_back(GRD_ScenarioColors.rowData(row));
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = static_cast<int16_t>(GRD_ScenarioColors.rows() - 1);
    ModelDataState().ModelDataPrefs.MDChangeColor = highlightColor_;
    ModelDataState().ModelDataPrefs.MDDisplayType = OPT_DisplayType[1].value() ? 1 : 0;
    ModelDataState().ModelDataPrefs.MDChangeType = static_cast<int16_t>(std::max(0, CMB_DataChangeType.listIndex()));
    MODELDATA::ShareChangeMarking();
}

void InputPreferenceForm::addColor() {
    if (!CMDialog.ShowColor() || CMDialog.Color < 0) return;
    // The first colour is the current scenario's; each later one goes on top as the farthest ancestor.
    GRD_ScenarioColors.AddItem("", 1);
    setRowColor(1, storedColor(CMDialog.Color));
    relabel();
    untouchDatabase();
    drawPreview();
}

// Returns true, after telling the user, when the caller must stop. A colour row can still be
// current after a press on the header, so changeColor passes true to have that press refused;
// removeColor passes false and goes by the current row alone.
bool InputPreferenceForm::warnWithoutRow(bool pressOnHeaderCounts) {
    const bool pressedHeader = pressOnHeaderCounts && lastPressRow_ == 0;
    if (GRD_ScenarioColors.currentRow() >= 1 && GRD_ScenarioColors.rows() >= 2 && !pressedHeader) return false;
    platform::MsgBox("No scenario color selected yet. Please click on a color to select it.", platform::vbExclamation,
                     Version::Texts().AppTitle);
    return true;
}

void InputPreferenceForm::changeColor() {
    if (warnWithoutRow(true)) return;
    const int row = GRD_ScenarioColors.currentRow();
    CMDialog.Color = GRD_ScenarioColors.rowData(row);
    if (!CMDialog.ShowColor() || CMDialog.Color < 0) return;
    setRowColor(row, storedColor(CMDialog.Color));
    untouchDatabase();
    drawPreview();
}

void InputPreferenceForm::removeColor(int index) {
    if (index == 1) {
        if (platform::MsgBox("Are you sure that you want to clear all the colors?",
                             platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                             Version::Texts().AppTitle) != platform::vbYes)
            return;
        GRD_ScenarioColors.setRows(1);
        untouchDatabase();
        drawPreview();
        return;
    }
    if (warnWithoutRow(false)) return;
    GRD_ScenarioColors.RemoveItem(GRD_ScenarioColors.currentRow());
    relabel();
    // Drops the selection, since after the removal another colour may have moved into this place
    // and a second Remove should not take it unasked.
    GRD_ScenarioColors.select(-1, -1, -1, -1);
    untouchDatabase();
    drawPreview();
}

void InputPreferenceForm::changeHighlightColor() {
    CMDialog.Color = highlightColor_;
    // Black, 0, is refused here and the old colour stays, unlike scenario colours, where 0 is
    // stored as 1.
    if (!CMDialog.ShowColor() || CMDialog.Color <= 0) return;
    highlightColor_ = CMDialog.Color;
    untouchDatabase();
    drawPreview();
}

void InputPreferenceForm::drawPreview() {
    const platform::ui::Grid& colours = GRD_ScenarioColors;
    const int n = colours.rows() - 1;
    // Row 3 the current scenario, row 2 the parent, row 1 the grandparent (the parent again with two colours).
    int32_t rowColour[4] = {-1, -1, -1, -1};
    // Colours are read from the bottom row up. Rows 30, 10, 20 paint preview rows 1 to 3 in that
    // order; rows 10, 20 give 10, 10, 20. With one colour, preview rows 1 and 2 keep -1.
    if (n >= 1) rowColour[3] = colours.rowData(n);
    if (n >= 2) {
        rowColour[2] = colours.rowData(n - 1);
        rowColour[1] = n >= 3 ? colours.rowData(n - 2) : colours.rowData(n - 1);
    }
    platform::ui::Grid& grid = GRD_DataChangeFormat;
    // Whole rows are repainted and their borders cleared first, which wipes the marks of the
    // previous highlight type before the two changed cells are marked again.
    for (int r = 1; r <= 3; ++r) {
        grid.setCellBackColor(r, 0, r, 2, rowColour[r]);
        grid.setCellBorder(r, 0, r, 2, platform::ui::CellBorder{});
    }
    const int type = CMB_DataChangeType.listIndex();
    const bool colour = type == 1 || type == 3;
    const bool border = type == 2 || type == 3;
    for (const auto& [r, c] : {std::pair{2, 1}, std::pair{3, 2}}) {
        if (colour) grid.setCellBackColor(r, c, r, c, highlightColor_);
        if (border) grid.setCellBorder(r, c, r, c, platform::ui::CellBorder{1, 1, 1, 1});
    }
}
