// The Constraint Sets page of the optimization parameter dialogs and its set actions.
#include "ui/dialogs/optimizer/ConstraintSetsDialog.h"

#include "fluids/dialogs/NameForm.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "files/ModelFile.h"
#include "model/junctions/CBackup.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/GridTyping.h"
#include "ui/common/InfoForm.h"
#include "ui/common/ModelChange.h"
#include "units/ParameterUnitPreferences.h"
#include "units/controls/UnitLists.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <fstream>

using namespace platform::ui;
using Optimization::CConstraintManager;
using Optimization::CConstraintSet;

namespace {

// Runs a tab page on which named constraint sets are created, edited in a grid, renamed, deleted,
// and saved to or loaded from files. The grid shows one set at a time, the one in CurrentSetIndex,
// where 0 stands for none. Edits stay in the grid until StoreGridInConstraintSet copies them to
// the manager, so selecting, creating and saving all store first. Pipes and junctions refer to
// sets by name, so rename and delete also go through the constraint set users. One backup of the
// sets and one of the model objects let the changes be undone.
constexpr const char* kMenuBand = "Set Actions";
// The error number that means the user closed the file dialog with Cancel; save and load return
// silently on it and report other numbers.
constexpr int kCancelError = 32755;
constexpr int kFileFlags = 2070;
// A chosen file that cannot be opened or created is reported as the common dialog reports a bad name.
constexpr int kInvalidFileName = 20477;
constexpr const char* kFileFilter = "Data Files (*.dat)|*.dat|All Files (*.*)|*.*";
// Grid columns. A fifth column, 4, exists only when the dialog is built with more than four
// columns, so code touching it tests gridColumns_ first.
constexpr int kApply = 0, kName = 1, kValue = 2, kUnits = 3;

void warn(const std::string& text) {
    platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
}

bool checked(const Grid& grid, int row) { return grid.cellCheck(row, kApply) == flexChecked; }

}  // namespace

// The category supplies the manager, wording, file heading, help topics and backup kind, so one
// class serves several kinds of sets. gridColumns must be 4 or 5: the units column is always used,
// and there are five header texts.
ConstraintSetsDialog::ConstraintSetsDialog(Model model, std::string name, std::string caption,
                                           ConstraintCategory category, int gridColumns)
    : Form(std::move(name), std::move(caption)), backupModel_(model), category_(std::move(category)),
      gridColumns_(gridColumns) {
    for (Control* c : std::initializer_list<Control*>{&LBL_ConstraintSets, &LST_ConstraintDataSets,
                                                       &BTN_CreateConstraintSet, &BTN_EditConstraintSet,
                                                       &PIC_ButtonImageConstraint, &OPT_ShowConstraintParams[0],
                                                       &OPT_ShowConstraintParams[1], &GRD_ConstraintParams})
        c->setContainer(&FRM_TabFolder[1]);
    // Moves the picture from the frame, where the loop has just put it, into the button. It covers
    // part of the button, so its click is wired to the same handler further down.
    PIC_ButtonImageConstraint.setContainer(&BTN_EditConstraintSet);
    SSTab.placeOnTab(FRM_TabFolder[0], 0);
    SSTab.placeOnTab(FRM_TabFolder[1], 1);
    SSTab.setTabCaption(1, "  &Constraint Sets  ");
    LBL_ConstraintSets.setCaption("Constraint Sets In This &Model:");
    BTN_CreateConstraintSet.setCaption("Cr&eate Set...");
    BTN_EditConstraintSet.setCaption("Other &Actions     ");
    OPT_ShowConstraintParams[0].setCaption("Show All Parameters");
    OPT_ShowConstraintParams[1].setCaption("Show Active Parameters");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // These ids are the ones ABR_Local_ToolClick switches on and UpdateConstraintSetTools enables,
    // so all three places must change together.
    ABR_Local.addTool(1, "&Delete Set");
    ABR_Local.addTool(2, "&Rename Set...");
    ABR_Local.addTool(3, "&Save...");
    ABR_Local.addTool(4, "Sa&ve All...").description = "Saves all open files";
    ABR_Local.addTool(5, "&Load...").description = "Opens or finds a file";
    ABR_Local.addBand(kMenuBand, ddBTPopup);
    for (int id = 1; id <= 5; ++id) ABR_Local.addToolToBand(kMenuBand, id);

    DialogShell::AttachDialogBehaviour(*this);
    LST_ConstraintDataSets.on(Event::Click, [this](EventArgs&) { LST_ConstraintDataSets_Click(); });
    // The index is captured by value, since the loop variable is gone by the time a click arrives.
    for (int i : OPT_ShowConstraintParams.indexes())
        OPT_ShowConstraintParams[i].on(Event::Click, [this, i](EventArgs&) { OPT_ShowConstraintParams_Click(i); });
    BTN_CreateConstraintSet.on(Event::Click, [this](EventArgs&) { BTN_CreateConstraintSet_Click(); });
    BTN_EditConstraintSet.on(Event::Click, [this](EventArgs&) { BTN_EditConstraintSet_Click(); });
    PIC_ButtonImageConstraint.on(Event::Click, [this](EventArgs&) { BTN_EditConstraintSet_Click(); });
    FRM_TabFolder[1].on(Event::MouseDown, [this](EventArgs& e) { FRM_TabFolder_MouseDown(e.x, e.y); });
    GRD_ConstraintParams.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_BeforeEdit(e); });
    GRD_ConstraintParams.on(Event::StartEdit, [this](EventArgs& e) { GRD_StartEdit(e); });
    GRD_ConstraintParams.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_ValidateEdit(e); });
    GRD_ConstraintParams.on(Event::AfterEdit, [this](EventArgs& e) { GRD_AfterEdit(e); });
    GridTyping::EditAsTyped(GRD_ConstraintParams);
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode == vbKeyF1) BTN_Help_Click();
    });
    LayOutDialog(platform::ui::automatic(FRM_TabFolder[0]));
}

ConstraintSetsDialog::~ConstraintSetsDialog() = default;

// Prefers the main window's file dialog and falls back on the form's own. The shared one may still
// carry another caller's settings, so save and load set every property they rely on before showing
// it.
CommonDialog& ConstraintSetsDialog::FileDialog() {
    if (CommonDialog* main = DialogLinks::shell().CMDialog()) return *main;
    return CMD_Files;
}

void ConstraintSetsDialog::BTN_Help_Click() {
    if (HelpTopic > 0) platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, HelpTopic);
}

// Turns the cancelled flag round: true means the caller may go on with its change, false that the
// marking was cancelled.
bool ConstraintSetsDialog::ClearResultsAndMarkChanged() {
    bool cancelled = false;
    COMPDATA::MarkModelChanged(backupModel_, false, true, cancelled);
    return !cancelled;
}

// ---- load and the copies ----

void ConstraintSetsDialog::LoadConstraintPage() {
    LST_ConstraintDataSets.setHorizontalExtent(900);
    SetupConstraintGrid();
    LST_ConstraintDataSets.Clear();
    for (const auto& [name, index] : category_.manager->LoadConstraintList(Optimization::kAllConstraintSets)) {
        LST_ConstraintDataSets.AddItem(name);
        // The item data holds the manager's set index, which is not the list position: positions
        // start at 0, set indexes at 1. Code that needs the set must read the item data.
        LST_ConstraintDataSets.setItemData(LST_ConstraintDataSets.newIndex(), index);
    }
    // Called by hand so that the grid and option buttons match the new list; with nothing selected
    // it blanks and disables them.
    LST_ConstraintDataSets_Click();
    MarkUnitListCells();
    CommonControls::RefreshGridComboIcons(GRD_ConstraintParams, -1, -1);
}

// Copies only the sets. Pipes and junctions are copied later by takeSnapshot, and clearing the
// flag here makes the first delete or rename take that copy.
void ConstraintSetsDialog::SaveConstraintBackup() {
    saved_ = std::make_unique<CConstraintManager>();
    category_.manager->StoreConstraintManager(*saved_, category_.setType);
    ObjectsBackedUp = false;
}

// Puts back the sets, and the model objects only if a snapshot was taken. Both markers are cleared
// afterwards, so a second call changes nothing.
void ConstraintSetsDialog::RestoreConstraintBackup() {
    if (saved_) category_.manager->RestoreConstraintManager(*saved_);
    saved_.reset();
    if (ObjectsBackedUp) JunctionsProgramState().Backup.RestoreObjects(backupModel_.PipeList(), backupModel_.JunctionList(), backupModel_.RawData(),
                                                              category_.backupKind);
    ObjectsBackedUp = false;
}

// Drops both copies and keeps the changes, the counterpart of RestoreConstraintBackup. The object
// copy is released only if this dialog made one.
void ConstraintSetsDialog::ReleaseConstraintBackup() {
    if (ObjectsBackedUp) JunctionsProgramState().Backup.ReleaseObjects(category_.backupKind);
    ObjectsBackedUp = false;
    saved_.reset();
}

void ConstraintSetsDialog::takeSnapshot() {
    // Only the first call copies. A second copy would hold objects already changed by an earlier
    // rename or delete, and restoring could no longer reach the starting state.
    if (ObjectsBackedUp) return;
    JunctionsProgramState().Backup.SaveObjects(backupModel_.PipeList(), backupModel_.JunctionList(), category_.backupKind);
    ObjectsBackedUp = true;
}

// ---- the grid ----

void ConstraintSetsDialog::SetupConstraintGrid() {
    Grid& g = GRD_ConstraintParams;
    const CConstraintManager& m = *category_.manager;
    g.setCols(gridColumns_);
    g.setFixedCols(0);
    g.setFixedRows(1);
    // One row for each constraint type below the header, so row r is type position r: 12 types
    // give 13 rows, with types in rows 1 to 12.
    g.setRows(m.NumConstraintTypes() + 1);
    const char* headers[] = {"Apply", "Constraint Name", "Value", "Units", "Applicable Junctions"};
    for (int c = 0; c < gridColumns_; ++c) g.setTextMatrix(0, c, headers[c]);
    for (int16_t i = 1; i <= m.NumConstraintTypes(); ++i) {
        g.setTextMatrix(i, kName, m.ConstraintTypeName(i));
        if (gridColumns_ > 4) g.setTextMatrix(i, 4, CConstraintManager::ValidJunctionType(m.ConstraintType(i)));
        // The row data keeps the type's id. Storing, filling and editing all identify a row by
        // this id, so it must be set before any of them runs.
        g.setRowData(i, m.ConstraintType(i));
        g.setCellCheck(i, kApply, flexUnchecked);
        g.setCellAlignment(i, kApply, i, kApply, flexAlignCenterCenter);
    }
    g.autoSize(kApply, kName);
    if (gridColumns_ > 4) g.autoSize(4, 4);
    g.setColWidth(kUnits, 1500);
    CommonControls::FitGridToContents(g, GridMaxHeight > 0, 10000, GridMaxHeight, true, false);
}

void ConstraintSetsDialog::MarkUnitListCells() {
    Grid& g = GRD_ConstraintParams;
    for (int r = 1; r < g.rows(); ++r) {
        // A units cell offers a list when its row is ticked, or when it has both a value and
        // units. GRD_StartEdit reads the 1 set here to open the list at once.
        const bool list = checked(g, r) || (!g.textMatrix(r, kValue).empty() && !g.textMatrix(r, kUnits).empty());
        g.setCellData(r, kUnits, list ? 1 : 0);
    }
}

void ConstraintSetsDialog::StoreGridInConstraintSet() {
    Grid& g = GRD_ConstraintParams;
    CConstraintSet* set = category_.manager->ConstraintSet(CurrentSetIndex);
    // Nothing is written while no set is current. Without this test a blank grid could be taken
    // for the contents of a set.
    if (g.rows() < 2 || CurrentSetIndex == 0 || !set) return;
    // The set is emptied and rebuilt from the grid, which is how unticked rows leave it.
    set->ClearConstraintParams();
    for (int r = 1; r < g.rows(); ++r) {
        // A row counts only when it is ticked and has both value and units. Of three ticked rows,
        // one with an empty value, two are stored.
        if (!checked(g, r) || g.textMatrix(r, kValue).empty() || g.textMatrix(r, kUnits).empty()) continue;
        set->AddConstraintParam(static_cast<int16_t>(g.rowData(r)), g.textMatrix(r, kName),
                                CommonNumbers::ParseSingle(g.textMatrix(r, kValue)), g.textMatrix(r, kUnits));
    }
}

void ConstraintSetsDialog::FillGridFromConstraintSet() {
    Grid& g = GRD_ConstraintParams;
    // Every row is blanked before the set is looked up, so calling this with CurrentSetIndex 0 is
    // the way to clear the grid.
    for (int r = 1; r < g.rows(); ++r) {
        g.setCellCheck(r, kApply, flexUnchecked);
        g.setTextMatrix(r, kValue, "");
        g.setTextMatrix(r, kUnits, "");
    }
    const CConstraintSet* set = category_.manager->ConstraintSet(CurrentSetIndex);
    if (CurrentSetIndex == 0 || !set) return;
    for (int16_t i = 1; i <= set->NumConstraintParams(); ++i) {
        // The set holds a position in the manager's type list, while rows carry ids, so the
        // position is translated before the rows are searched.
        const int16_t id = category_.manager->ConstraintType(set->ConstraintIndex(i));
        for (int r = 1; r < g.rows(); ++r) {
            if (g.rowData(r) != id) continue;
            g.setCellCheck(r, kApply, flexChecked);
            g.setTextMatrix(r, kValue, CommonNumbers::textOfSingle(set->ConstraintValue(i)));
            g.setTextMatrix(r, kUnits, set->ConstraintUnits(i));
            break;
        }
    }
}

// Hides a row only if value and units are both empty; the tick is not looked at. It works on the
// grid as it stands, so it must run after the grid is filled, and later edits do not hide or show
// rows by themselves.
void ConstraintSetsDialog::showRows(bool activeOnly) {
    Grid& g = GRD_ConstraintParams;
    for (int r = 1; r < g.rows(); ++r)
        g.setRowHidden(r, activeOnly && g.textMatrix(r, kValue).empty() && g.textMatrix(r, kUnits).empty());
}

void ConstraintSetsDialog::LST_ConstraintDataSets_Click() {
    // Must come before CurrentSetIndex changes: the grid still holds the set being left, and
    // storing later would write its values into the newly selected set.
    if (CurrentSetIndex > 0) StoreGridInConstraintSet();
    const int selected = LST_ConstraintDataSets.listIndex();
    if (selected < 0) {
        CommonControls::SetGridEnabled(GRD_ConstraintParams, false, false);
        GRD_ConstraintParams.setEditable(false);
        CommonControls::SetOptionButtonsEnabled(OPT_ShowConstraintParams, false);
        // Zero before the fill, so that the grid is blanked and the next selection has no old set
        // to store into.
        CurrentSetIndex = 0;
        FillGridFromConstraintSet();
        return;
    }
    CommonControls::SetGridEnabled(GRD_ConstraintParams, true, false);
    GRD_ConstraintParams.setEditable(true);
    CurrentSetIndex = static_cast<int16_t>(LST_ConstraintDataSets.itemData(selected));
    FillGridFromConstraintSet();
    CommonControls::SetOptionButtonsEnabled(OPT_ShowConstraintParams, true);
    // With all buttons cleared, setting one below is a real change even if the same button was on
    // for the previous set.
    CommonControls::ClearOptionButtons(OPT_ShowConstraintParams);
    const CConstraintSet* set = category_.manager->ConstraintSet(CurrentSetIndex);
    // A set with parameters starts with active rows only, an empty one with all rows. Three
    // parameters give button 1; a newly created set gives button 0, as hiding empty rows would
    // leave nothing to tick.
    OPT_ShowConstraintParams[set && set->NumConstraintParams() > 0 ? 1 : 0].setValue(true);
}

void ConstraintSetsDialog::OPT_ShowConstraintParams_Click(int index) { showRows(index == 1); }

std::string ConstraintSetsDialog::preferredUnitOf(int16_t typePosition) const {
    const int16_t family = category_.manager->ConstraintUnitType(typePosition);
    // A constraint without units still gets a text here. StoreGridInConstraintSet skips rows with
    // empty units, so a blank would keep such a constraint from being stored.
    if (family < 0) return "N/A";
    const auto& units = Units::ActiveParameterPreferences().PreferredUnits;
    // A unit family beyond the preferences table gives an empty text instead of reading past its
    // end.
    return static_cast<size_t>(family) < units.size() ? units[static_cast<size_t>(family)] : std::string();
}

void ConstraintSetsDialog::GRD_BeforeEdit(EventArgs& e) {
    Grid& g = GRD_ConstraintParams;
    // The list belongs to the whole grid, so it is cleared for each edit; otherwise a value cell
    // would open with the units of the cell edited before.
    g.setComboList("");
    auto forget = [this] { PendingEditRow = PendingEditCol = 0; };
    switch (e.col) {
    case kApply: forget(); return;
    case kValue:
        // A value can be typed only in a ticked row, since unticked rows are not stored.
        if (!checked(g, e.row)) {
            e.cancel = true;
            forget();
            return;
        }
        break;
    case kUnits: {
        const int16_t position = category_.manager->GetConstrintIndexFromID(static_cast<int16_t>(g.rowData(e.row)));
        // Units cannot be changed for a constraint that has none (negative unit type) or in an
        // unticked row.
        if (position > 0 && (category_.manager->ConstraintUnitType(position) < 0 || !checked(g, e.row))) {
            e.cancel = true;
        } else if (position > 0) {
            // An empty cell gets the preferred unit before the list is built, so the editor opens
            // on a usable choice; a unit already chosen is kept.
            if (!CommonStrings::IsStringDefined(g.textMatrix(e.row, kUnits)))
                g.setTextMatrix(e.row, kUnits, preferredUnitOf(position));
            g.setComboList(Units::BuildUnitListString(backupModel_.ModelUnits(), category_.manager->ConstraintUnitType(position)));
        }
        break;
    }
    default: e.cancel = true, forget(); return;
    }
    // Remembers the cell whose edit is open. Row 0 and column 0 together mean none, which cannot
    // clash with a recorded cell because the Apply column is never recorded. GRD_AfterEdit resets
    // both.
    if (PendingEditRow == 0 && PendingEditCol == 0 && !e.cancel) {
        PendingEditRow = static_cast<int16_t>(e.row);
        PendingEditCol = static_cast<int16_t>(e.col);
    }
}

void ConstraintSetsDialog::GRD_StartEdit(EventArgs& e) {
    if (GRD_ConstraintParams.cellData(e.row, e.col) > 0) GRD_ConstraintParams.dropDown(true);
}

void ConstraintSetsDialog::GRD_ValidateEdit(EventArgs& e) {
    if (e.col != kValue) return;
    const std::string& text = GRD_ConstraintParams.editText();
    // An empty text is accepted, which lets the user clear a value; the row is then left out when
    // the grid is stored.
    if (text.empty() || CommonNumbers::isNumericText(text)) return;
    platform::Beep();
    warn("Only real numbers allowed in this field.");
    // Cancelling refuses the typed text, so nothing but a number or a blank reaches the value
    // column by typing.
    e.cancel = true;
}

void ConstraintSetsDialog::GRD_AfterEdit(EventArgs& e) {
    Grid& g = GRD_ConstraintParams;
    PendingEditRow = PendingEditCol = 0;
    if (e.col == kApply) {
        const int16_t position = category_.manager->GetConstrintIndexFromID(static_cast<int16_t>(g.rowData(e.row)));
        // Ticking a row sets its preferred unit but no value, so the row is not stored until a
        // value is typed. Unticking clears both, and ticking again does not bring the old value
        // back.
        if (checked(g, e.row) && position > 0) {
            g.setTextMatrix(e.row, kUnits, preferredUnitOf(position));
        } else {
            g.setTextMatrix(e.row, kValue, "");
            g.setTextMatrix(e.row, kUnits, "");
        }
    }
    if (e.col == kName) return;
    MarkUnitListCells();
    CommonControls::RefreshGridComboIcons(g, -1, -1);
}

void ConstraintSetsDialog::FRM_TabFolder_MouseDown(float x, float y) {
    const Grid& g = GRD_ConstraintParams;
    // Only a disabled grid needs this handler, which reacts to clicks on the frame at the place
    // where the grid lies.
    if (g.enabled()) return;
    // Mouse position and grid bounds are both measured within the frame that contains the grid.
    // With left 10 and width 200, x = 150 counts as on the grid and x = 215 does not.
    if (x < static_cast<float>(g.left()) || x > static_cast<float>(g.left() + g.width()) ||
        y < static_cast<float>(g.top()) || y > static_cast<float>(g.top() + g.height()))
        return;
    // If sets exist, the click selects the first one; the offer to create a set is made only when
    // the list is empty.
    if (LST_ConstraintDataSets.listCount() > 0) {
        LST_ConstraintDataSets.setListIndex(0);
        return;
    }
    if (platform::MsgBox("You must first create a constraint set. Do you want to create one now?",
                         platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes)
        BTN_CreateConstraintSet_Click();
}

// ---- Create Set and the menu ----

bool ConstraintSetsDialog::askSetName(const std::string& caption, const std::string& start, std::string& name) {
    NameForm prompt;
    prompt.Load();
    prompt.setCaption(caption);
    prompt.LBL_Header.setCaption("Constraint Set Name:");
    prompt.TXT_Name.setText(start);
    prompt.Show(vbModal, this);
    // The flag and the text are read before the form is unloaded. A name of blanks only is trimmed
    // to nothing and counts as a cancelled prompt.
    const bool cancelled = prompt.Cancelled;
    name = TextBasics::trimmed(prompt.TXT_Name.text());
    if (prompt.isLoaded()) prompt.Unload();
    return !cancelled && !name.empty();
}

void ConstraintSetsDialog::BTN_CreateConstraintSet_Click() {
    // Keeps the edits of the current set, because the grid is blanked further down. It runs before
    // the prompt, so they are stored even if the user cancels.
    if (CurrentSetIndex > 0) StoreGridInConstraintSet();
    std::string name;
    if (!askSetName("New Constraint Set Name", "", name)) return;
    // The set readers refuse a second set of one name, so such a set would be lost with the next save.
    if (category_.manager->CheckDupConstraintSetName(name)) {
        platform::Beep();
        warn("Constraint Set: " + name + " already exists.");
        return;
    }
    // With 0 here, the selection made below does not store the blank grid over the set that was
    // current until now.
    CurrentSetIndex = 0;
    FillGridFromConstraintSet();
    const int16_t index = category_.manager->CreateConstraintSet(name);
    LST_ConstraintDataSets.AddItem(name);
    // The index must be attached before the item is selected, because the click handler reads it
    // to find the set to show.
    LST_ConstraintDataSets.setItemData(LST_ConstraintDataSets.newIndex(), index);
    LST_ConstraintDataSets.setListIndex(LST_ConstraintDataSets.newIndex());
    CurrentSetIndex = index;
}

// Delete, Rename and Save need a selected set, Save All needs at least one in the list. Load is
// left alone, as it also works with an empty list.
void ConstraintSetsDialog::UpdateConstraintSetTools() {
    const bool selected = LST_ConstraintDataSets.listIndex() >= 0;
    for (int id = 1; id <= 3; ++id)
        if (ABR_Local.tool(id).enabled != selected) ABR_Local.setToolEnabled(id, selected);
    const bool any = LST_ConstraintDataSets.listCount() > 0;
    if (ABR_Local.tool(4).enabled != any) ABR_Local.setToolEnabled(4, any);
}

void ConstraintSetsDialog::BTN_EditConstraintSet_Click() {
    const int page = CommonControls::FindTabByCaption(SSTab, "Constraint Sets", false, true);
    if (page < 0) return;
    // Adds up the offsets of tab control, frame and button to place the menu at the button's lower
    // left corner. Lefts of 100, 20 and 30 give x = 150.
    const float x = static_cast<float>(SSTab.left() + FRM_TabFolder[1].left() + BTN_EditConstraintSet.left());
    const float y = static_cast<float>(SSTab.top() + FRM_TabFolder[1].top() + BTN_EditConstraintSet.top() +
                                       BTN_EditConstraintSet.height());
    if (OnConstraintPage()) UpdateConstraintSetTools();
    showSetMenu(x, y);
}

void ConstraintSetsDialog::showSetMenu(float x, float y) {
    const int tool = ABR_Local.PopupMenu(kMenuBand, static_cast<int>(x), static_cast<int>(y));
    // Zero or less means that no tool was picked from the menu.
    if (tool > 0) ABR_Local_ToolClick(tool);
}

void ConstraintSetsDialog::ABR_Local_ToolClick(int toolId) {
    if (!OnConstraintPage()) return;
    switch (toolId) {
    case 1: DeleteSelectedConstraintSet(); break;
    case 2: RenameSelectedConstraintSet(); break;
    case 3: SaveConstraintSetsToFile(false); break;
    case 4: SaveConstraintSetsToFile(true); break;
    case 5: LoadConstraintSetsFromFile(); break;
    default: break;
    }
}

void ConstraintSetsDialog::DeleteSelectedConstraintSet() {
    const int selected = LST_ConstraintDataSets.listIndex();
    if (selected < 0) return;
    const std::string name = LST_ConstraintDataSets.list(selected);
    std::vector<std::unique_ptr<ConstraintSetUser>> users = ConstraintSetUsers();
    // Starts with an empty entry so that the texts count from 1: with n = 2 they stand in lines[1]
    // and lines[2], in step with the count passed to the info form.
    std::vector<std::string> lines{""};
    int n = 0;
    for (const auto& user : users)
        for (int16_t i = 1; i <= user->NumConstraints(); ++i)
            if (user->ConstraintName(i) == name) {
                ++n;
                lines.push_back(user->UserText());
            }
    // The question is asked only if the set is in use. An unused set is deleted without a prompt
    // and without a snapshot, as no pipe or junction changes.
    if (n > 0) {
        const std::string& word = category_.objectWord;
        InfoForm info;
        info.Load();
        info.setCaption("Delete " + category_.titleWord + " Constraint Set");
        info.LBL_Header.setCaption(category_.titleWord + " Constraint Set Info:");
        info.LBL_Question.setCaption("Are you sure you want to delete the " + word + " constraint set: " + name + "?");
        info.HelpTopic = category_.deleteHelp;
        info.LST_Info.Clear();
        info.LST_Info.AddItem(n == 1 ? "This " + word + " constraint set is being used by 1 " + word + "."
                                     : "This " + word + " constraint set is being used by " + std::to_string(n) +
                                           " " + category_.objectsWord + ".");
        info.LST_Info.AddItem("If you delete this " + word + " constraint set, the " + category_.objectsWord +
                              " listed below will lose their constraint data.");
        info.LST_Info.AddItem("");
        info.ShowOKCancelWithArray(lines, n, false);
        const bool cancelled = info.Cancelled;
        if (info.isLoaded()) info.Unload();
        if (cancelled) return;
        // Must come after the confirmation and before the first removal, so that the copy holds
        // the objects with their names still in place.
        takeSnapshot();
        // A list naming the set more than once loses every such entry: a removed place is looked at again.
        for (const auto& user : users) {
            bool removed = false;
            // The count is read anew on each pass because removal shortens the list. For the names
            // A, X, X, deleting X removes place 2 twice; the count falls to 1 and the loop ends.
            for (int16_t i = 1; i <= user->NumConstraints();) {
                if (user->ConstraintName(i) == name) {
                    user->Remove(name, i);
                    removed = true;
                } else {
                    ++i;
                }
            }
            // Runs once after all removals, so the pipe or junction is judged on its final list,
            // and only if it lost a name.
            if (removed) user->CheckDefined();
        }
    }
    // The item data must be read before the list is cleared. The list is then rebuilt from the
    // manager, so that its items carry the indexes valid after the deletion.
    category_.manager->DeleteConstraintSet(static_cast<int16_t>(LST_ConstraintDataSets.itemData(selected)));
    LST_ConstraintDataSets.Clear();
    for (const auto& [setName, index] : category_.manager->LoadConstraintList(Optimization::kAllConstraintSets)) {
        LST_ConstraintDataSets.AddItem(setName);
        LST_ConstraintDataSets.setItemData(LST_ConstraintDataSets.newIndex(), index);
    }
    // Set to 0 without storing: the grid still shows the deleted set, and storing it could write
    // those values into another set.
    CurrentSetIndex = 0;
    FillGridFromConstraintSet();
    CommonControls::SetGridEnabled(GRD_ConstraintParams, false, false);
    GRD_ConstraintParams.setEditable(false);
    CommonControls::SetOptionButtonsEnabled(OPT_ShowConstraintParams, false);
}

void ConstraintSetsDialog::RenameSelectedConstraintSet() {
    const int selected = LST_ConstraintDataSets.listIndex();
    if (selected < 0) return;
    const std::string oldName = LST_ConstraintDataSets.list(selected);
    NameForm prompt;
    prompt.Load();
    prompt.setCaption("Rename Constraint Set");
    prompt.LBL_Header.setCaption("Constraint Set Name:");
    prompt.TXT_Name.setText(oldName);
    prompt.Show(vbModal, this);
    const bool cancelled = prompt.Cancelled;
    const std::string newName = TextBasics::trimmed(prompt.TXT_Name.text());
    if (prompt.isLoaded()) prompt.Unload();
    if (cancelled || newName.empty()) return;
    const int16_t index = static_cast<int16_t>(LST_ConstraintDataSets.itemData(selected));
    const int16_t holder = category_.manager->GetConstraintSetIndex(newName);
    // Zero means the name is free, and the set's own index means it keeps its name. Renaming set 2
    // to the name of set 3 gives holder 3 and is refused.
    if (holder != 0 && holder != index) {
        platform::Beep();
        warn("Constraint Set: " + newName + " already exists.");
        return;
    }
    if (CConstraintSet* set = category_.manager->ConstraintSet(index)) set->SetName = newName;
    // Taken before the users are touched. The set's own name is not part of this copy; it comes
    // back with the copy in saved_.
    takeSnapshot();
    // Users find a set by its name alone, so their entries must follow the new name or they would
    // refer to a set that no longer exists.
    for (const auto& user : ConstraintSetUsers()) {
        const int16_t i = user->IndexOf(oldName);
        if (i > 0) user->Rename(i, newName);
    }
    // DeleteSelectedConstraintSet looks for users by the text in this list, so the text must
    // follow the rename too.
    LST_ConstraintDataSets.setList(selected, newName);
}

void ConstraintSetsDialog::SaveConstraintSetsToFile(bool allSets) {
    // Edits still in the grid go into the set first, so that the file holds what the user sees.
    if (CurrentSetIndex > 0) StoreGridInConstraintSet();
    const int selected = LST_ConstraintDataSets.listIndex();
    if (!allSets && selected < 0) return;
    CommonDialog& dialog = FileDialog();
    dialog.CancelError = true;
    dialog.Flags = kFileFlags;
    dialog.DialogTitle = "Save Constraint Sets";
    dialog.Filter = kFileFilter;
    dialog.FilterIndex = 1;
    dialog.DefaultExt = category_.saveExtension;
    dialog.HelpContext = category_.fileHelp;
    dialog.FileName = "*.dat";
    try {
        dialog.ShowSave();
    } catch (const CommonDialogError& error) {
        // Cancel leaves the function before anything is written.
        if (error.number() == kCancelError) return;
        platform::Beep();
        warn("The following error occurred while saving data:\r\n\r\n      " +
             WORKMOD::GetCommonDialogErrorText(error.number()));
        return;
    }
    std::vector<int16_t> sets;
    if (allSets)
        for (int16_t i = 1; i <= category_.manager->NumConstraintSets(); ++i) sets.push_back(i);
    else
        sets.push_back(static_cast<int16_t>(LST_ConstraintDataSets.itemData(selected)));
    std::string failure;
    const bool written = CommonFiles::RewriteFile(dialog.FileName, [&](std::ostream& file) {
        // The category heading written here is the text LoadConstraintSetsFromFile searches for,
        // so both must go on using the same field.
        file << Version::Texts().AppTitleWithVersion << " Constraint Sets\r\n" << category_.heading << "\r\n"
             << "Number Constraint Sets =" << sets.size() << "\r\n";
        int16_t number = 0;
        // Sets are numbered from 1 in the order written, whatever their index: saving set 4 alone
        // writes it as number 1.
        for (int16_t set : sets) category_.manager->WriteConstraintSet(set, file, ++number);
        // Hands the stream state back, so a write that failed along the way is reported as a
        // failure.
        return static_cast<bool>(file);
    }, &failure);
    if (!written) {
        platform::Beep();
        // Uses the failure text if there is one; otherwise the user sees the message for a bad
        // file name.
        warn("The following error occurred while saving data:\r\n\r\n      " +
             (failure.empty() ? WORKMOD::GetCommonDialogErrorText(kInvalidFileName) : failure));
    }
}

void ConstraintSetsDialog::LoadConstraintSetsFromFile() {
    CommonDialog& dialog = FileDialog();
    dialog.CancelError = true;
    dialog.Flags = kFileFlags;
    dialog.DialogTitle = "Load Constraint Set";
    dialog.Filter = kFileFilter;
    dialog.FilterIndex = 1;
    dialog.DefaultExt = category_.loadExtension;
    dialog.HelpContext = category_.fileHelp;
    dialog.FileName = "*.dat";
    try {
        dialog.ShowOpen();
    } catch (const CommonDialogError& error) {
        if (error.number() == kCancelError) return;
        platform::Beep();
        warn("The following error occurred while opening data file:\r\n\r\n      " +
             WORKMOD::GetCommonDialogErrorText(error.number()));
        return;
    }
    std::ifstream file = platform::openRegularFile(dialog.FileName);
    if (!file) {
        platform::Beep();
        warn("The following error occurred while opening data file:\r\n\r\n      " +
             WORKMOD::GetCommonDialogErrorText(kInvalidFileName));
        return;
    }
    int16_t status = 0;
    // A file without this category's heading is refused before the manager reads anything, so the
    // sets in memory stay as they were.
    if (READMOD::FindFileSection(file, category_.heading, status) != READMOD::kSectionFound) {
        platform::Beep();
        warn("This is not a valid " + category_.kindWord + " Constraint Set file");
        return;
    }
    int16_t error = 0;
    // Reads on from the same stream after the heading search, so the two calls must stay in this
    // order.
    category_.manager->ReadConstraintSetsFromFile(file, error);
    // Rebuilt from the manager, not from the file, so the list shows all sets now held, each with
    // its index.
    LST_ConstraintDataSets.Clear();
    for (const auto& [name, index] : category_.manager->LoadConstraintList(Optimization::kAllConstraintSets)) {
        LST_ConstraintDataSets.AddItem(name);
        LST_ConstraintDataSets.setItemData(LST_ConstraintDataSets.newIndex(), index);
    }
}
