/*
 * Lets the user create, open, edit and save an energy cost database through a dialog with general,
 * cost item and scale table pages. Cost items live in the rows of the cost grid and become item
 * records again when saved, while scale tables live in manager_ and pass through one shared grid,
 * one table at a time. Switching tables or saving must therefore first write that grid back with
 * storeTableGrid. The flags saved_, loaded_, opened_ and tableChanged_ decide when to ask about
 * changes, when saving is possible and when the table grid counts as edited.
 */
#include "ui/dialogs/cost/EnergyCostForm.h"

#include "platform/ui/Layout.h"

#include <algorithm>
#include <utility>
#include <fstream>
#include <memory>

#include "design/cost/CostDatabaseFile.h"
#include "design/cost/CostVocabulary.h"
#include "files/DatabaseObject.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/Databases.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonFiles.h"
#include "foundation/CommonStrings.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/AppGlobals.h"
#include "foundation/controls/CommonControls.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"
#include "ui/databases/DatabaseSectionLists.h"
#include "ui/dialogs/cost/CostDatabaseFiles.h"
#include "platform/ui/HourglassPointer.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"
#include "foundation/FoundationState.h"
#include "files/databases/DatabasesState.h"

using namespace platform::ui;
using platform::MsgBox;

namespace {

constexpr int32_t kEnergyCostFormHelpTopic = 599;
[[maybe_unused]] constexpr int kPerEnergy = 7, kPerTime = 2;  // unit kinds of an energy item
constexpr int32_t kOperationPerEnergyId = 10090710, kOperationPerTimeId = 10090210;
// Type 2 is the table type that new tables get here and that cost items can choose. showTable
// gives it time units, since its type test singles out types 1 and 3.
constexpr int32_t kTimeTable = 2, kMultiplierFormat = 1;
// One heading row and 20 rows for points, numbered 1 to 20 in the first column.
constexpr int kTableRows = 21;
// The grid shows this text for an item without a table, while item records hold "None". showCosts
// and BTN_Save_Click translate between the two, so a change here must keep both in step.
constexpr const char* kEnergyCostFormNoTable = "(None)";
constexpr const char* kCrLf = "\r\n";

// The user's preferred unit for a family of units. The family number is used directly as an index
// into the preferences, and an undefined preference falls back to the default unit of the family.
std::string preferredUnit(int family) {
    const std::string& unit = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
    return CommonStrings::IsStringDefined(unit) ? unit : Units::GetDefaultUnit(family, 1);
}

// The units of a family as a grid list "a|b|c".
std::string unitList(const Units::UnitsModelModuleState& families, int family) {
    // A combo box without a parent serves as a scratch list, so the grid's drop-down offers the
    // same units, in the same order, as FillUnitsList gives to a real control.
    ComboBox units(nullptr, "units");
    Units::FillUnitsList(families, units, family);
    std::string list;
    for (int i = 0; i < units.listCount(); ++i) list += (i ? "|" : "") + units.list(i);
    return list;
}

bool isNumber(const std::string& text) { return CommonNumbers::isNumericText(text); }
double number(const std::string& text) { return CommonNumbers::ParseDouble(text); }

void energyCostFormWarn(const std::string& text) { MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }
void inform(const std::string& text) { MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }
void refuse(const std::string& text) { MsgBox(text, platform::vbCritical, Version::Texts().AppTitle); }

// List entries count from 1. Names that differ only in case count as the same, so "Summer" is
// found when the list holds "SUMMER".
bool listedIn(const ListView& list, const std::string& name) {
    for (int i = 1; i <= list.count(); ++i)
        if (TextBasics::equalsIgnoringCase(list.item(i).text, name)) return true;
    return false;
}

// Tells whether a connected database already has this description, ignoring case. Only the stored
// description is trimmed here, so the caller must pass one that is already trimmed.
bool usedByConnectedDatabase(const std::string& description) {
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d)
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(DatabasesState().Databases(d).Description), description)) return true;
    return false;
}

}  // namespace

// Ties the events to their handlers and then lays the dialog out. The paired Open and Save buttons
// share one handler each and differ in the index they pass: 0 for the ordinary action, 1 for "Open
// Any" and "Save As".
EnergyCostForm::EnergyCostForm(Model model) : Form("EnergyCostForm"), model_(model) {
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    BTN_New.on(Event::Click, [this](EventArgs&) { BTN_New_Click(); });
    BTN_Open0.on(Event::Click, [this](EventArgs&) { BTN_Open_Click(0); });
    BTN_Open1.on(Event::Click, [this](EventArgs&) { BTN_Open_Click(1); });
    BTN_Save0.on(Event::Click, [this](EventArgs&) { BTN_Save_Click(0); });
    BTN_Save1.on(Event::Click, [this](EventArgs&) { BTN_Save_Click(1); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { BTN_Close_Click(); });
    // The Escape key acts as a click on Close, so it too goes through the question about unsaved
    // changes.
    BTN_Close.setCancel(true);
    BTN_NewCostItem.on(Event::Click, [this](EventArgs&) { BTN_NewCostItem_Click(); });
    BTN_DuplicateCost.on(Event::Click, [this](EventArgs&) { BTN_DuplicateCost_Click(); });
    BTN_DeleteCost.on(Event::Click, [this](EventArgs&) { BTN_DeleteCost_Click(); });
    BTN_DeleteAllCosts.on(Event::Click, [this](EventArgs&) { BTN_DeleteAllCosts_Click(); });
    // An edit is compared with the cell while the cell still holds its old text; by AfterEdit that
    // text is gone. Both grids share editChangesCell_, which describes the latest edit validated
    // in either of them. Opening a cell and leaving it unchanged thus marks nothing as modified.
    for (Grid* g : {&GRD_EnergyCosts, &GRD_ScaleTable})
        g->on(Event::ValidateEdit,
              [this, g](EventArgs& e) { editChangesCell_ = g->editText() != g->textMatrix(e.row, e.col); });
    GRD_EnergyCosts.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_EnergyCosts_BeforeEdit(e); });
    GRD_EnergyCosts.on(Event::ComboCloseUp, [this](EventArgs& e) { GRD_EnergyCosts_ComboCloseUp(e); });
    GRD_EnergyCosts.on(Event::AfterEdit, [this](EventArgs& e) { GRD_EnergyCosts_AfterEdit(e); });
    // An edit here sets two flags: tableChanged_ tells storeTableGrid that the grid is newer than
    // manager_, and markChanged tells the dialog that the database is newer than its file.
    GRD_ScaleTable.on(Event::AfterEdit, [this](EventArgs&) {
        if (!editChangesCell_) return;
        tableChanged_ = true;
        markChanged();
    });
    LVW_ScaleTables.on(Event::ItemClick, [this](EventArgs& e) { LVW_ScaleTables_ItemClick(e); });
    CMB_ScaleTableUnits.on(Event::Click, [this](EventArgs&) { CMB_ScaleTableUnits_Click(); });
    BTN_AddScaleTable.on(Event::Click, [this](EventArgs&) { BTN_AddScaleTable_Click(); });
    BTN_RenameScaleTable.on(Event::Click, [this](EventArgs&) { BTN_RenameScaleTable_Click(); });
    BTN_DeleteScaleTable.on(Event::Click, [this](EventArgs&) { BTN_DeleteScaleTable_Click(); });
    BTN_EditTableGrid.on(Event::Click, [this](EventArgs&) { BTN_EditTableGrid_Click(); });
    // The arrow picture beside the button opens the same menu as the button itself.
    PIC_ButtonImage.on(Event::Click, [this](EventArgs&) { BTN_EditTableGrid_Click(); });
    LVW_ScaleTables.on(Event::ColumnClick, [this](EventArgs& e) { LVW_ScaleTables_ColumnClick(e); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kEnergyCostFormHelpTopic);
    });
    on(Event::Unload, [](EventArgs&) {
        if (Form* main = mainForm()) main->ZOrder();
    });
    LayOutDialog();
}

void EnergyCostForm::LVW_ScaleTables_ColumnClick(EventArgs& e) {
    // A second click on the same column turns the order round.
    const int key = e.item - 1;  // headings count from 1, sort keys from the item text at 0
    // A third click finds the order descending, so the test fails and the list goes back to
    // ascending. Clicking another heading starts that column in ascending order.
    const bool again = key == sortedColumn_ && LVW_ScaleTables.sortOrder() == lvwAscending;
    LVW_ScaleTables.sort(key, again ? lvwDescending : lvwAscending);
    sortedColumn_ = key;
}

// Fills in captions, pages, lists and the table menu, and leaves the dialog with no database
// loaded: the pages are hidden and a message invites the user to create or open one.
void EnergyCostForm::Form_Load() {
    setCaption("Energy Cost Database");
    CommonControls::CenterFormUpperThird(*this);
    const std::pair<CommandButton*, const char*> captions[] = {
        {&BTN_New, "Ne&w..."},           {&BTN_Open0, "&Open Available..."},       {&BTN_Open1, "Ope&n Any..."},
        {&BTN_Save0, "&Save"},           {&BTN_Save1, "S&ave As..."},              {&BTN_Close, "Close"},
        {&BTN_Help, "&Help"},            {&BTN_NewCostItem, "&New Cost"},          {&BTN_DuplicateCost, "D&uplicate Cost"},
        {&BTN_DeleteCost, "Dele&te Cost"}, {&BTN_DeleteAllCosts, "De&lete All Costs"},
        {&BTN_AddScaleTable, "&New Table..."}, {&BTN_RenameScaleTable, "&Rename Table..."},
        {&BTN_DeleteScaleTable, "&Delete Table"}};
    for (const auto& [button, caption] : captions) button->setCaption(caption);
    LBL_ScaleTableUnits.setCaption("Table Units:");
    LBL_EnergyCosts.setCaption("Energy Cost Items Defined in Database");
    TAB_Specs.setTabCaption(0, "  &General  ");
    TAB_Specs.setTabCaption(1, "   &Energy Costs ");
    TAB_Specs.setTabCaption(2, "  Scale Ta&bles  ");
    // Pages count from 0: general data, energy costs, scale tables. A control added to the dialog
    // needs its own placeOnTab call to appear with its page.
    for (Control* c : {static_cast<Control*>(&TXT_Description), static_cast<Control*>(&TXT_Notes),
                       static_cast<Control*>(&CMB_MonetaryUnit), static_cast<Control*>(&TXT_Association),
                       static_cast<Control*>(&LBL_CostFilename)})
        TAB_Specs.placeOnTab(*c, 0);
    for (Control* c : {static_cast<Control*>(&GRD_EnergyCosts), static_cast<Control*>(&BTN_NewCostItem),
                       static_cast<Control*>(&BTN_DuplicateCost), static_cast<Control*>(&BTN_DeleteCost),
                       static_cast<Control*>(&BTN_DeleteAllCosts), static_cast<Control*>(&LBL_OptionalColor),
                       static_cast<Control*>(&LBL_EnergyCosts)})
        TAB_Specs.placeOnTab(*c, 1);
    for (Control* c : {static_cast<Control*>(&LVW_ScaleTables), static_cast<Control*>(&GRD_ScaleTable),
                       static_cast<Control*>(&CMB_ScaleTableUnits), static_cast<Control*>(&LBL_ScaleTableUnits),
                       static_cast<Control*>(&BTN_AddScaleTable), static_cast<Control*>(&BTN_RenameScaleTable),
                       static_cast<Control*>(&BTN_DeleteScaleTable)})
        TAB_Specs.placeOnTab(*c, 2);
    TAB_Specs.setTab(0);
    LVW_ScaleTables.clearColumns();
    LVW_ScaleTables.addColumn("Table", 2800);
    LVW_ScaleTables.addColumn("Type", 1250);
    LVW_ScaleTables.addColumn("Format", 1250);
    // The monetary units must be listed before resetCostGrid runs below, because the heading of
    // the cost value column reads this combo box.
    Units::FillUnitsList(model_.ModelUnits(), CMB_MonetaryUnit, Units::MonetaryUnits);
    // Energy databases have no global multipliers.
    for (Control* c : {static_cast<Control*>(&GRD_GlobalMultipliers), static_cast<Control*>(&LBL_GlobalMultipliers),
                       static_cast<Control*>(&BTN_SetMultipliersToOne)})
        c->setVisible(false);
    LBL_OptionalColor.setCaption("Optional Data");
    LBL_OptionalColor.setBackColor(kOptionalColor);
    LBL_NoDBMessage.setCaption("No energy cost database loaded. Create a new database or open an existing one "
                               "using the buttons below.");
    BTN_EditTableGrid.setCaption("E&dit Table      ");
    ABR_Local.addBand("Table");
    const struct {
        int id;
        const char* caption;
        const char* description;
    } tools[] = {{kPaste, "&Paste", "Paste clipboard contents into table"},
                 {kClearAll, "Clear All Data", "Clear all data in table"},
                 {kImport, "Import From File...", "Import data from file into table"},
                 {kCopy, "C&opy to Clipboard", "Copy table to clipboard"}};
    // The ids given here are those that BTN_EditTableGrid_Click switches on when the menu returns.
    // An id must not be 0, which that method takes as nothing chosen.
    for (const auto& tool : tools) {
        ABR_Local.addTool(tool.id, tool.caption);
        ABR_Local.setToolTip(tool.id, tool.description);
        ABR_Local.addToolToBand("Table", tool.id);
    }
    TAB_Specs.placeOnTab(BTN_EditTableGrid, 2);
    TAB_Specs.placeOnTab(PIC_ButtonImage, 2);
    PIC_ButtonImage.setPicture("DropDownArrow");
    TAB_Specs.setVisible(false);
    LBL_NoDBMessage.setVisible(true);
    GRD_EnergyCosts.setEditable(true);
    GRD_ScaleTable.setEditable(true);
    resetCostGrid();
    setTablesShown(false);
    // With loaded_ false, saving does nothing and closing asks nothing until BTN_New_Click or
    // openFile has brought in a database.
    saved_ = true;
    loaded_ = results_ = false;
}

// Covers closings that do not come from the Close button. After that button has asked, saved_ is
// set or nothing is loaded, so the question about saving is not put a second time.
void EnergyCostForm::Form_QueryUnload(EventArgs& e) {
    if (!askToSaveChanges()) e.cancel = true;
}

// Returns true when the caller may replace the database or close the dialog, and false when
// everything must stay as it is: the user cancelled, or chose to save and the save did not go
// through.
bool EnergyCostForm::askToSaveChanges() {
    if (!loaded_) return true;
    if (!saved_) {
        switch (MsgBox("The Cost database has been modified. Do you want to save it?",
                       platform::vbYesNoCancel + platform::vbQuestion, Version::Texts().AppTitle)) {
        case platform::vbCancel: return false;
        // Marking the edits as saved gives them up, which lets the caller go on and keeps the
        // question from coming back.
        case platform::vbNo: saved_ = true; break;
        default:
            // A failed validation, a cancelled file dialog or a failed write all return false
            // here, so the edits are not lost by going on.
            if (!BTN_Save_Click(0)) return false;
            RebuildIndexes();
            break;
        }
    }
    // Yes and No both arrive here with saved_ set, as does a database that had no edits. The shell
    // link may be empty, in which case only the table list is cleared.
    if (saved_ && results_) {
        if (auto* shell = Link<DialogLinks::Shell>::get()) shell->ClearResultsAfterChange(model_);
        LVW_ScaleTables.Clear();
    }
    return true;
}

// Empties the cost grid down to its heading row and writes the headings again. The monetary unit
// in the value heading is read from the combo box at this moment, so the unit has to be selected
// before the call.
void EnergyCostForm::resetCostGrid() {
    Grid& g = GRD_EnergyCosts;
    g.setRows(1);
    g.setCols(kColumns);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const std::string unit = CMB_MonetaryUnit.text().empty() ? preferredUnit(Units::MonetaryUnits) : CMB_MonetaryUnit.text();
    // The entry left empty belongs to the value column, whose heading includes the monetary unit
    // and is set after the loop.
    const char* headers[kColumns] = {"Item Name", "", "Cost\r\nPer", "Cost Per\r\nUnits", "Cost Scaling\r\nTable",
                                     "Start\r\nTime", "Stop\r\nTime", "Start/Stop\r\nTime Units"};
    for (int c = 0; c < kColumns; ++c) g.setTextMatrix(0, c, headers[c]);
    g.setTextMatrix(0, kValue, std::string("Cost Value") + kCrLf + "(" + unit + ")");
    g.setRowHeight(0, 455);
}

// Appends a row with default units and no table, and returns its index. Name, value and times stay
// blank, so validateCosts refuses the row until it has a name and a positive value. It also marks
// the database as modified, which callers that merely display stored items must undo afterwards.
int EnergyCostForm::addCostRow() {
    Grid& g = GRD_EnergyCosts;
    // The old row count is the index of the new row, as row 0 is the heading: with two items
    // rows() is 3, and the third item goes into row 3.
    const int r = g.rows();
    g.setRows(r + 1);
    for (int c = 0; c < kColumns; ++c) g.setCellData(r, c, 0);
    g.setTextMatrix(r, kPer, "Energy");
    g.setTextMatrix(r, kPerUnits, preferredUnit(Units::EnergyUnits));
    g.setTextMatrix(r, kTable, kEnergyCostFormNoTable);
    g.setTextMatrix(r, kTimeUnits, preferredUnit(Units::TimeUnits));
    for (int c : {kPer, kPerUnits, kTable, kTimeUnits}) g.setCellData(r, c, 1);
    // The start and stop cells take the colour explained by the "Optional Data" label, since an
    // item may leave both blank.
    g.setCellBackColor(r, kStart, r, kStop, kOptionalColor);
    saved_ = false;
    results_ = true;
    return r;
}

// Appends one row for each item in manager_, skipping empty entries. It does not clear the grid,
// so resetCostGrid has to come first or the old rows would stay above the new ones.
void EnergyCostForm::showCosts() {
    Grid& g = GRD_EnergyCosts;
    for (int16_t i = 1; i <= manager_.NumberOfCostItems(); ++i) {
        const std::shared_ptr<Optimization::CCostItem> item = manager_.CostItem(i);
        if (!item) continue;
        const int r = addCostRow();
        g.setTextMatrix(r, kName, item->Name);
        g.setTextMatrix(r, kValue, CommonNumbers::textOfSingle(item->CostValue));
        g.setTextMatrix(r, kPer, item->CostPer == kPerTime ? "Time" : "Energy");
        g.setTextMatrix(r, kPerUnits, item->DependentUnits);
        // A negative time means that no time is set and shows as a blank cell, while 0 is a real
        // time and shows as a number. Saving turns a blank cell back into kUnsetTime.
        g.setTextMatrix(r, kStart, item->StartTime >= 0.0f ? CommonNumbers::textOfSingle(item->StartTime) : "");
        g.setTextMatrix(r, kStop, item->StopTime >= 0.0f ? CommonNumbers::textOfSingle(item->StopTime) : "");
        g.setTextMatrix(r, kTimeUnits, item->Dependent2Units);
        g.setTextMatrix(r, kTable, item->TimeScaleTable == "None" ? kEnergyCostFormNoTable : item->TimeScaleTable);
    }
    // An opened database's names are as long as their writer made them: the columns take their width, as after an
    // edit.
    g.autoSize(0, kColumns - 1);
}

// Builds the list again from manager_ and shows its first table. The tag of an entry holds the
// table's type number, and sub-items 1 and 2 fill the Type and Format columns.
void EnergyCostForm::listTables() {
    LVW_ScaleTables.Clear();
    for (int16_t t = 1; t <= manager_.NumberOfScaleTables(); ++t) {
        const int entry = LVW_ScaleTables.Add("T" + std::to_string(t), manager_.GetScaleTableName(t));
        LVW_ScaleTables.setTag(entry, std::to_string(manager_.GetScaleTableType(t)));
        LVW_ScaleTables.setSubItem(entry, 1, Optimization::CCostManager::TableTypeText(manager_.GetScaleTableType(t)));
        LVW_ScaleTables.setSubItem(entry, 2, Optimization::CCostManager::TableFormatText(manager_.GetScaleTableFormat(t)));
    }
    // Both resets must come before showTable, which starts by storing the grid. Otherwise the rows
    // of an earlier table could be written into one of the newly listed tables.
    selectedTable_ = 0;
    tableChanged_ = false;
    setTablesShown(LVW_ScaleTables.count() > 0);
    if (LVW_ScaleTables.count() > 0) showTable(1);
}

// Shows or hides what belongs to a single table. The table list and the buttons to add, rename and
// delete stay visible, so a first table can still be added to an empty database.
void EnergyCostForm::setTablesShown(bool on) {
    for (Control* c : {static_cast<Control*>(&GRD_ScaleTable), static_cast<Control*>(&CMB_ScaleTableUnits),
                       static_cast<Control*>(&LBL_ScaleTableUnits), static_cast<Control*>(&BTN_EditTableGrid),
                       static_cast<Control*>(&PIC_ButtonImage)})
        c->setVisible(on);
}

// Makes the table at this list position the current one and fills the unit list and the grid from
// it. An index outside the list still stores the grid but leaves the current table selected.
void EnergyCostForm::showTable(int listIndex) {
    // The grid still holds the previous table and selectedTable_ still points to it. Storing any
    // later would put those rows under the wrong table or lose them.
    storeTableGrid();
    if (listIndex < 1 || listIndex > LVW_ScaleTables.count()) return;
    // Sorting the list changes its order but not that of manager_, so the table is looked up by
    // name. If the second table sorts to the top, list position 1 still leads to table 2. The
    // position itself is used when the name is not found.
    const int16_t t = manager_.GetScaleTableIndex(fileName_, LVW_ScaleTables.item(listIndex).text) > 0
                          ? manager_.GetScaleTableIndex(fileName_, LVW_ScaleTables.item(listIndex).text)
                          : static_cast<int16_t>(listIndex);
    LVW_ScaleTables.setSelected(listIndex, true);
    selectedTable_ = t;
    const int32_t type = manager_.GetScaleTableType(t);
    const CRawDataSet* data = manager_.ScaleTableData(t);
    const std::string unit = data ? data->XUnits : std::string();
    CMB_ScaleTableUnits.Clear();
    // The type decides which units the first column can have: 1 takes diameters, 3 takes power,
    // and any other type takes times.
    const int family = type == 1 ? Units::DiameterUnits : type == 3 ? Units::PowerUnits : Units::TimeLongUnits;
    Units::FillUnitsList(model_.ModelUnits(), CMB_ScaleTableUnits, family);
    for (int i = 0; i < CMB_ScaleTableUnits.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(CMB_ScaleTableUnits.list(i), unit)) CMB_ScaleTableUnits.setListIndex(i);
    Grid& g = GRD_ScaleTable;
    // Going down to one row first discards the rows of the previous table before the full height
    // is restored.
    g.setRows(1);
    g.setRows(kTableRows);
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColWidth(0, 750);
    g.setColWidth(1, 1200);
    g.setColWidth(2, 1200);
    g.setTextMatrix(0, 1, Optimization::CCostManager::TableTypeText(type) +
                              (CommonStrings::IsStringDefined(unit) ? std::string(kCrLf) + "(" + unit + ")" : ""));
    g.setTextMatrix(0, 2, Optimization::CCostManager::TableFormatText(manager_.GetScaleTableFormat(t)));
    // The first column numbers the rows and is fixed. The two data columns are blanked so that
    // rows without a point stay empty.
    for (int r = 1; r < kTableRows; ++r) {
        g.setTextMatrix(r, 0, std::to_string(r));
        g.setTextMatrix(r, 1, "");
        g.setTextMatrix(r, 2, "");
    }
    if (data)
        for (int16_t p = 1; p <= data->NumDataPoints() && p < kTableRows; ++p) {
            g.setTextMatrix(p, 1, CommonNumbers::textOfSingle(data->XValue(p)));
            // A y value at or below kConvertAbove counts as missing and leaves its cell blank. In
            // the other direction storeTableGrid writes a sentinel for a blank y.
            const float y = data->YValue(p, 1);
            g.setTextMatrix(p, 2, y > CRawDataSet::kConvertAbove ? CommonNumbers::textOfSingle(y) : "");
        }
    // Cleared last, so that nothing set off by filling the unit list and the grid counts as an
    // edit by the user.
    tableChanged_ = false;
}

// Writes the grid back into manager_ under the table's own file, name and type. It does nothing
// unless the grid has been edited and selectedTable_ is a valid table number from 1 up, so it can
// be called freely before any step that leaves the table.
void EnergyCostForm::storeTableGrid() {
    if (!tableChanged_ || selectedTable_ < 1 || selectedTable_ > manager_.NumberOfScaleTables()) return;
    auto data = std::make_shared<CRawDataSet>();
    data->XUnits = CMB_ScaleTableUnits.text();
    data->ResetNumYGroups(1);
    data->SetYUnits(1, "Decimal");
    const Grid& g = GRD_ScaleTable;
    // The x value decides whether a row counts. With rows (0, 1), (blank, 5) and (6, blank), two
    // points are stored: 0 with 1, and 6 with the sentinel for a missing y; the middle row is
    // skipped.
    for (int r = 1; r < g.rows(); ++r) {
        const std::string x = TextBasics::trimmed(g.textMatrix(r, 1));
        if (x.empty()) continue;
        const std::string y = TextBasics::trimmed(g.textMatrix(r, 2));
        data->AddXYData(static_cast<float>(number(x)),
                        y.empty() ? static_cast<float>(COMMON::GetSentinelValue(3, false))
                                  : static_cast<float>(number(y)),
                        1, 0);
    }
    int32_t format = manager_.GetScaleTableFormat(selectedTable_);
    manager_.AddUpdateScaleTable(manager_.GetScaleTableFileName(selectedTable_), manager_.GetScaleTableName(selectedTable_),
                                 manager_.GetScaleTableType(selectedTable_), format, data);
    // From here the grid and manager_ agree, so another call before the next edit has nothing to
    // do.
    tableChanged_ = false;
    markChanged();
}

void EnergyCostForm::markChanged() { saved_ = false; }

void EnergyCostForm::showPages(bool on) {
    TAB_Specs.setVisible(on);
    LBL_NoDBMessage.setVisible(!on);
    // The window opened at the size of its one-line message: the pages need their own room.
    if (on && isLoaded()) platform::ui::layOut(*this);
}

// Starts an empty database after asking about the current one. Grid, table list and manager_ are
// all emptied together, since they are different views of the same database.
void EnergyCostForm::BTN_New_Click() {
    if (!askToSaveChanges()) return;
    showPages(true);
    LBL_CostFilename.setCaption("");
    TXT_Description.setText("");
    TXT_Notes.setText("");
    TXT_Association.setText("");
    // A new database may be given any description; openFile locks the field for an existing one.
    TXT_Description.setEnabled(true);
    const std::string unit = preferredUnit(Units::MonetaryUnits);
    for (int i = 0; i < CMB_MonetaryUnit.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(CMB_MonetaryUnit.list(i), unit)) CMB_MonetaryUnit.setListIndex(i);
    resetCostGrid();
    LVW_ScaleTables.Clear();
    setTablesShown(false);
    manager_ = Optimization::CCostManager();
    selectedTable_ = 0;
    tableChanged_ = false;
    TAB_Specs.setTab(0);
    // "None" stands for having no file yet, so the first save asks for a path. Until then the
    // tables added to this database are filed in manager_ under this name.
    fileName_ = "None";
    // An untouched new database counts as saved, so closing it straight away asks nothing.
    saved_ = loaded_ = true;
    // With opened_ false, saving checks that no connected database already uses the description.
    opened_ = false;
}

// The unsaved changes are settled before a file is chosen. Leaving the file choice without a path
// keeps the current database in the dialog.
void EnergyCostForm::BTN_Open_Click(int index) {
    if (!askToSaveChanges()) return;
    const std::string path = CostDatabaseFiles::ChooseFile(*this, index, DatabaseCategory::EnergyCost, 1);
    if (!CommonStrings::IsStringDefined(path)) return;
    HourglassPointer hourglass;
    openFile(path);
}

// Replaces the contents of the dialog with the database in this file. The old contents are dropped
// before the file is examined, so a file that turns out to be invalid leaves the dialog with no
// database loaded. Callers must have settled unsaved changes first.
void EnergyCostForm::openFile(const std::string& path) {
    LVW_ScaleTables.Clear();
    resetCostGrid();
    manager_ = Optimization::CCostManager();
    selectedTable_ = 0;
    tableChanged_ = false;
    LBL_CostFilename.setCaption(CommonFiles::ShortenPathForDisplay(path, 100));
    std::ifstream file = platform::openRegularFile(path);
    Optimization::CostDatabaseHeader header;
    std::string error;
    // The tests run in order: a file that did not open is not read, and a header that was read
    // must also name the energy cost category. The same stream is then handed on to the readers of
    // costs and tables.
    const bool valid = file && Optimization::ReadCostDatabaseHeader(file, header, error, DatabaseCategory::EnergyCost) &&
                       header.DatabaseType == DatabaseCategory::EnergyCost;
    // An invalid file brings back the message page, and the flags below then block saving and skip
    // the question about changes.
    showPages(valid);
    if (!valid) {
        loaded_ = opened_ = false;
        saved_ = true;
        fileName_ = "None";
        setTablesShown(false);
        platform::Beep();
        energyCostFormWarn("This is not a valid energy cost database.");
        return;
    }
    TXT_Description.setText(header.Description);
    TXT_Description.setEnabled(false);
    TXT_Association.setText(header.Association);
    for (int i = 0; i < CMB_MonetaryUnit.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(CMB_MonetaryUnit.list(i), header.MonetaryUnits)) CMB_MonetaryUnit.setListIndex(i);
    TXT_Notes.setText(header.Notes);
    // Repeated although the grid is already empty: the monetary unit of this database has only now
    // been selected, and the heading of the value column has to show it.
    resetCostGrid();
    manager_.ReadAllEnergyCosts(path, file, nullptr, false);
    manager_.ReadAllScaleTables(path, file, false, 0);
    fileName_ = path;
    showCosts();
    listTables();
    // The flags are set after showCosts because that method adds its rows through addCostRow,
    // which marks the database as modified. Setting them earlier would make every opened database
    // with items look edited.
    saved_ = true;
    loaded_ = opened_ = true;
    results_ = manager_.NumberOfCostItems() > 0;
}

void EnergyCostForm::BTN_NewCostItem_Click() { addCostRow(); }

// Copies the selected row to the end of the grid and gives the copy a name of its own.
void EnergyCostForm::BTN_DuplicateCost_Click() {
    Grid& g = GRD_EnergyCosts;
    if (g.rows() <= 1) {
        inform("Nothing to duplicate!");
        return;
    }
    int from = g.currentRow();
    // With a single item there is nothing to choose between, so it is taken even when no row is
    // selected.
    if (g.rows() == 2) from = 1;
    if (from < 1 || from >= g.rows()) {
        inform("Please first select a row to duplicate.");
        return;
    }
    // The new row goes to the end, so the index in from still points to the row being copied.
    const int r = addCostRow();
    for (int c = 0; c < kColumns; ++c) {
        g.setTextMatrix(r, c, g.textMatrix(from, c));
        g.setCellData(r, c, g.cellData(from, c));
    }
    const std::string base = g.textMatrix(from, kName);
    const auto taken = [&](const std::string& name) {
        for (int row = 1; row < g.rows(); ++row)
            if (g.textMatrix(row, kName) == name) return true;
        return false;
    };
    // Takes the first free number from 2 up: "Peak" becomes "Peak(2)", or "Peak(3)" if that
    // exists, and copying "Peak(2)" gives "Peak(2)(2)". If all numbers up to 1000 are taken, the
    // copy keeps the original name and validateCosts refuses it at the next save.
    for (int n = 2; n <= 1000; ++n)
        if (const std::string name = base + "(" + std::to_string(n) + ")"; !taken(name)) {
            g.setTextMatrix(r, kName, name);
            break;
        }
}

void EnergyCostForm::BTN_DeleteCost_Click() {
    Grid& g = GRD_EnergyCosts;
    // Row 0 is the heading and can never be deleted; a current row outside the items counts as no
    // selection.
    const int r = g.currentRow();
    if (g.rows() <= 1 || r < 1 || r >= g.rows()) {
        inform("No row is selected for deletion.");
        return;
    }
    if (MsgBox("Delete Energy Cost " + g.textMatrix(r, kName) + "?", platform::vbOKCancel + platform::vbQuestion,
               Version::Texts().AppTitle) != platform::vbOK)
        return;
    g.RemoveItem(r);
    markChanged();
}

void EnergyCostForm::BTN_DeleteAllCosts_Click() {
    if (GRD_EnergyCosts.rows() <= 1) return;
    if (MsgBox("Delete all energy costs?", platform::vbOKCancel + platform::vbQuestion, Version::Texts().AppTitle) !=
        platform::vbOK)
        return;
    GRD_EnergyCosts.setRows(1);
    markChanged();
}

// Runs before a cell opens for editing. It refuses the heading row and cells that read "NA", and
// gives the remaining cells the drop-down list that suits their column.
void EnergyCostForm::GRD_EnergyCosts_BeforeEdit(EventArgs& e) {
    Grid& g = GRD_EnergyCosts;
    if (e.row < 1 || e.row >= g.rows() || g.textMatrix(e.row, e.col) == "NA") {
        e.cancel = true;
        return;
    }
    switch (e.col) {
    case kPer: g.setComboList("Energy|Time"); break;
    // The units offered follow the kind of quantity in the same row, so an item costed per time
    // cannot pick an energy unit from the list.
    case kPerUnits:
        g.setComboList(unitList(model_.ModelUnits(), g.textMatrix(e.row, kPer) == "Time" ? Units::TimeUnits : Units::EnergyUnits));
        break;
    case kTimeUnits: g.setComboList(unitList(model_.ModelUnits(), Units::TimeUnits)); break;
    case kTable: g.setComboList(manager_.ListTablesInCombo(kTimeTable, kMultiplierFormat)); break;
    default: g.setComboList(""); break;
    }
}

void EnergyCostForm::GRD_EnergyCosts_ComboCloseUp(EventArgs& e) {
    // A new kind of quantity takes the preferred unit of its family.
    Grid& g = GRD_EnergyCosts;
    // This matters only for the column that chooses between energy and time. Picking "Time" in a
    // row costed per energy replaces its old energy unit, which would no longer fit the item.
    if (e.col != kPer || e.row < 1 || e.row >= g.rows()) return;
    const std::string chosen = g.editText();
    // The cell still holds the earlier kind while editText has the new one. Choosing the same kind
    // again therefore keeps a unit the user had picked.
    if (chosen.empty() || chosen == g.textMatrix(e.row, kPer)) return;
    g.setTextMatrix(e.row, kPerUnits, preferredUnit(chosen == "Time" ? Units::TimeUnits : Units::EnergyUnits));
}

void EnergyCostForm::GRD_EnergyCosts_AfterEdit(EventArgs&) {
    GRD_EnergyCosts.autoSize(0, kColumns - 1);
    if (editChangesCell_) markChanged();
}

// Checks the rows from the top and stops at the first problem, which it reports to the user.
// Nothing is changed, so a refused save leaves all entries in place.
bool EnergyCostForm::validateCosts() {
    const Grid& g = GRD_EnergyCosts;
    for (int r = 1; r < g.rows(); ++r) {
        const std::string name = TextBasics::trimmed(g.textMatrix(r, kName));
        if (name.empty()) {
            refuse("Please give each energy cost item a name.");
            return false;
        }
        // Comparing each row with those above it covers every pair once. Case and outer spaces do
        // not count, so "Peak" and " peak " clash.
        for (int earlier = 1; earlier < r; ++earlier)
            if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(g.textMatrix(earlier, kName)), name)) {
                refuse("The names of the cost items must be unique.");
                return false;
            }
        const std::string value = TextBasics::trimmed(g.textMatrix(r, kValue));
        if (!isNumber(value)) {
            refuse("The cost value must be a number.");
            return false;
        }
        // The negated test also turns away a value that is not a number in the floating-point
        // sense, which a plain comparison with zero would let through.
        if (!(number(value) > 0.0)) {
            refuse("The cost value must be positive.");
            return false;
        }
        const std::string start = TextBasics::trimmed(g.textMatrix(r, kStart));
        const std::string stop = TextBasics::trimmed(g.textMatrix(r, kStop));
        // An item may go without times, but one time requires the other. The tests that follow
        // rely on this: 8 to 17 passes, 17 to 8 is refused, and 8 with a blank stop asks for the
        // ending time.
        if (start.empty() && stop.empty()) continue;
        const char* problem = start.empty()     ? "Please enter a starting time."
                              : stop.empty()    ? "Please enter an ending time."
                              : !isNumber(start) ? "The start time must be a number."
                              : !isNumber(stop)  ? "The stop time must be a number."
                              : number(start) > number(stop) ? "The stop time must be later than the start time."
                                                             : nullptr;
        if (problem) {
            refuse(problem);
            return false;
        }
    }
    return true;
}

// Saves to the current file, or asks for one when index is 1 or the database has none yet. It
// returns true only after the file has been written, and askToSaveChanges relies on that before it
// lets the contents go.
bool EnergyCostForm::BTN_Save_Click(int index) {
    if (!loaded_) return false;
    if (!validateCosts()) return false;
    if (!results_) {
        // An answer of -1 from the shell stops the save. Without a linked shell there is no one to
        // ask and saving goes on.
        if (auto* shell = Link<DialogLinks::Shell>::get(); shell && shell->ConfirmClearResults(model_) == -1) return false;
    }
    // The open table may have edits that exist only in the grid. They must reach manager_ before
    // its tables are copied below, or the file would get the old points.
    storeTableGrid();
    std::string description = TXT_Description.text();
    // The description is made a single line. Carriage return and line feed each become a space, so
    // a break between two words leaves two spaces.
    for (char& c : description)
        if (c == '\r' || c == '\n') c = ' ';
    description = TextBasics::trimmed(description);
    if (description.empty()) {
        TAB_Specs.setTab(0);
        platform::Beep();
        energyCostFormWarn("Please enter a description for the database.");
        TXT_Description.SetFocus();
        return false;
    }
    // The check applies to a database that has not yet been tied to a file. An opened one may be
    // connected itself, and would otherwise be refused because of its own description.
    if (!opened_ && usedByConnectedDatabase(description)) {
        TAB_Specs.setTab(0);
        platform::Beep();
        energyCostFormWarn("The description entered for this database is already being used for another database. Please enter a "
             "new description.");
        TXT_Description.SetFocus();
        return false;
    }
    std::string path = fileName_;
    if (path == "None" || index == 1) {
        CMDialog.DialogTitle = "Save Energy Cost Database As";
        CMDialog.Filter = "Database (*.ecd)|*.ecd|All Files (*.*)|*.*";
        CMDialog.DefaultExt = "ecd";
        CMDialog.FileName = "*.ecd";
        CMDialog.HelpContext = kEnergyCostFormHelpTopic;
        CMDialog.Flags = platform::ui::cdlOFNOverwritePrompt + platform::ui::cdlOFNPathMustExist +
                         platform::ui::cdlOFNHideReadOnly;
        if (!CMDialog.ShowSave()) return false;
        path = CMDialog.FileName;
    }
    // The items are made again from the rows; the tables move with the database to its file.
    Optimization::CCostManager fresh;
    // Each table gets its own copy of the data and is filed under the new path. The tables are
    // added in their present order because selectedTable_ is kept across the swap and has to lead
    // to the same table afterwards.
    for (int16_t t = 1; t <= manager_.NumberOfScaleTables(); ++t) {
        int32_t format = manager_.GetScaleTableFormat(t);
        auto data = std::make_shared<CRawDataSet>();
        if (const CRawDataSet* old = manager_.ScaleTableData(t)) data->CopyMeFrom(*old);
        fresh.AddUpdateScaleTable(path, manager_.GetScaleTableName(t), manager_.GetScaleTableType(t), format, data);
    }
    const std::string monetary = CMB_MonetaryUnit.text();
    const Grid& g = GRD_EnergyCosts;
    for (int r = 1; r < g.rows(); ++r) {
        Optimization::NewCostItem item;
        item.CostFileName = path;
        item.RefersToType = Optimization::RefersTo::Energy;
        item.RefersToName = description;
        item.Name = TextBasics::trimmed(g.textMatrix(r, kName));
        item.CostID = g.textMatrix(r, kPer) == "Time" ? kOperationPerTimeId : kOperationPerEnergyId;
        item.CostValue = static_cast<float>(number(g.textMatrix(r, kValue)));
        item.DependentUnits = g.textMatrix(r, kPerUnits);
        const std::string start = TextBasics::trimmed(g.textMatrix(r, kStart));
        const std::string stop = TextBasics::trimmed(g.textMatrix(r, kStop));
        // Blank times are stored as kUnsetTime and not as 0, which would be a real starting time.
        item.StartTime = start.empty() ? Optimization::kUnsetTime : static_cast<float>(number(start));
        item.StopTime = stop.empty() ? Optimization::kUnsetTime : static_cast<float>(number(stop));
        item.Dependent2Units = g.textMatrix(r, kTimeUnits);
        const std::string table = g.textMatrix(r, kTable);
        // The grid's "(None)" and a blank cell both become the stored "None", and TableUsage
        // follows from that: 0 without a table, 1 with one.
        item.TimeTable = table == kEnergyCostFormNoTable || table.empty() ? "None" : table;
        item.TableUsage = item.TimeTable == "None" ? int16_t{0} : int16_t{1};
        item.SizeTable = "None";
        item.FormatType = 1;
        item.IndependentUnits = monetary;
        fresh.AddEnergyCost(item);
    }
    Optimization::CostDatabaseHeader header;
    header.Description = description;
    header.DatabaseType = DatabaseCategory::EnergyCost;
    header.Association = TXT_Association.text();
    header.MonetaryUnits = monetary;
    header.Notes = TXT_Notes.text();
    // The edits stay in the dialog: nothing is marked saved that is not on disk.
    if (!CostDatabaseFiles::Write(path, header, fresh)) return false;
    // manager_ and fileName_ change together because the tables in fresh are filed under path.
    // With the old name left in fileName_, the later look-ups by file and table name would not
    // match them.
    manager_ = std::move(fresh);
    fileName_ = path;
    LBL_CostFilename.setCaption(path);
    saved_ = true;
    // From now on the database is its file's: saving it again is no new database under a used description.
    opened_ = true;
    // The offer to connect is made only while no connected database has this description, so
    // saving a connected database again does not ask.
    if (!usedByConnectedDatabase(description) &&
        MsgBox("Do you want to make this energy cost database available and connected? (This can also be done using "
               "the Database Manager)",
               platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes) {
        CDatabaseObject connection;
        connection.FileName = path;
        connection.DBSourceType = DatabaseSource::UserAdded;
        connection.DBCategory = DatabaseCategory::EnergyCost;
        connection.Description = description;
        // Enters the database for both kinds of data it holds: the cost items and their scale
        // tables.
        connection.DBField(DatabaseSection::EnergyCosts, 1);
        connection.DBField(DatabaseSection::CostScaleTables, 1);
        DatabasesState().Databases.Add(connection);
    }
    results_ = true;
    return true;
}

void EnergyCostForm::BTN_Close_Click() {
    if (!askToSaveChanges()) return;
    Unload();
}

void EnergyCostForm::LVW_ScaleTables_ItemClick(EventArgs& e) { showTable(e.item); }

// Choosing another unit changes the heading and marks the table for storing. The numbers in the
// grid stay as typed, and storeTableGrid later saves them with the chosen unit.
void EnergyCostForm::CMB_ScaleTableUnits_Click() {
    if (selectedTable_ < 1) return;
    const int32_t type = manager_.GetScaleTableType(selectedTable_);
    GRD_ScaleTable.setTextMatrix(0, 1, Optimization::CCostManager::TableTypeText(type) + kCrLf + "(" +
                                           CMB_ScaleTableUnits.text() + ")");
    tableChanged_ = true;
}

// Asks for a table name and returns it trimmed, or an empty string when the user cancels, which
// callers take as a sign to stop. For a new table it keeps asking until the name is usable; for a
// rename it asks once and returns empty on an invalid name.
std::string EnergyCostForm::askTableName(const std::string& caption, const std::string& current, bool rename) {
    for (;;) {
        NameForm entry;
        entry.setCaption(caption);
        entry.LBL_Header.setCaption("New Table &Name:");
        entry.TXT_Name.setText(current);
        entry.Show(vbModal, this);
        // The answer is read before the name dialog is unloaded, and each round uses a fresh
        // dialog that starts from the name in current.
        const bool cancelled = entry.Cancelled;
        const std::string name = TextBasics::trimmed(entry.TXT_Name.text());
        entry.Unload();
        if (cancelled) return {};
        if (rename) {
            if (!CommonStrings::IsStringDefined(name)) {
                MsgBox("Invalid name. Please enter a different name.", platform::vbExclamation, Version::Texts().AppTitle);
                return {};
            }
            return name;
        }
        // A new name has to be filled in, defined and unused. It is looked for both in manager_
        // and in the visible list, where case is ignored.
        if (name.empty())
            MsgBox("You did not enter a name for the table. Please enter a name.", platform::vbExclamation,
                   Version::Texts().AppTitle);
        else if (!CommonStrings::IsStringDefined(name))
            MsgBox("Invalid name. Please enter a different name.", platform::vbExclamation, Version::Texts().AppTitle);
        else if (manager_.GetScaleTableIndex(fileName_, name) > 0 ||
                 listedIn(LVW_ScaleTables, name))
            MsgBox("That name already exists. Please enter a different name.", platform::vbExclamation,
                   Version::Texts().AppTitle);
        else
            return name;
    }
}

void EnergyCostForm::BTN_AddScaleTable_Click() {
    // Stores edits to the table on show before another one takes over the grid.
    storeTableGrid();
    const std::string name = askTableName("Energy Cost Scale Table", "", false);
    if (name.empty()) return;
    int32_t format = kMultiplierFormat;
    manager_.AddUpdateScaleTable(fileName_, name, kTimeTable, format, std::make_shared<CRawDataSet>());
    // The table number is looked up after the insertion because it forms the key of the list
    // entry, as in listTables: table 3 gets "T3".
    const int16_t t = manager_.GetScaleTableIndex(fileName_, name);
    const int entry = LVW_ScaleTables.Add("T" + std::to_string(t), name);
    LVW_ScaleTables.setTag(entry, std::to_string(kTimeTable));
    LVW_ScaleTables.setSubItem(entry, 1, Optimization::CCostManager::TableTypeText(kTimeTable));
    LVW_ScaleTables.setSubItem(entry, 2, Optimization::CCostManager::TableFormatText(kMultiplierFormat));
    setTablesShown(true);
    showTable(entry);
    // showTable clears this flag, so it is set again afterwards. The unit and points on show are
    // then stored for the new table even if the user types nothing.
    tableChanged_ = true;
    markChanged();
}

void EnergyCostForm::BTN_RenameScaleTable_Click() {
    const int entry = LVW_ScaleTables.selectedItem();
    if (entry < 1) return;
    const std::string old = LVW_ScaleTables.item(entry).text;
    const std::string name = askTableName("Rename Table", old, true);
    if (name.empty() || name == old) return;
    // The table is renamed under the file it is filed with; the current file name serves when the
    // table is not found.
    const int16_t t = manager_.GetScaleTableIndex(fileName_, old);
    manager_.RenameScaleTable(t > 0 ? manager_.GetScaleTableFileName(t) : fileName_, old, name);
    LVW_ScaleTables.setText(entry, name);
    Grid& g = GRD_EnergyCosts;
    // Cost items refer to their table by name, so rows that use the old name have to follow. The
    // item name column, column 0, is left out, as an item may happen to be called the same as a
    // table.
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 1; c < kColumns; ++c)
            if (g.textMatrix(r, c) == old) g.setTextMatrix(r, c, name);
    markChanged();
}

void EnergyCostForm::BTN_DeleteScaleTable_Click() {
    const int entry = LVW_ScaleTables.selectedItem();
    if (entry < 1) return;
    const std::string name = LVW_ScaleTables.item(entry).text;
    Grid& g = GRD_EnergyCosts;
    // Both places are asked, because a table chosen in the grid since the last save or load is not
    // yet known to the items in manager_.
    bool used = manager_.TableIsUsed(name);
    for (int r = 1; r < g.rows(); ++r) used = used || g.textMatrix(r, kTable) == name;
    const std::string question = used ? "Table '" + name + "' is currently being used." + " Delete table?"
                                      : "Delete '" + name + "' table?";
    if (MsgBox(question, platform::vbOKCancel + platform::vbQuestion, Version::Texts().AppTitle) != platform::vbOK) return;
    const int16_t t = manager_.GetScaleTableIndex(fileName_, name);
    manager_.DeleteScaleTable(t > 0 ? manager_.GetScaleTableFileName(t) : fileName_, name);
    LVW_ScaleTables.Remove(entry);
    // Items that used the table go back to having none; otherwise they would be saved with the
    // name of a table that no longer exists.
    for (int r = 1; r < g.rows(); ++r)
        if (g.textMatrix(r, kTable) == name) g.setTextMatrix(r, kTable, kEnergyCostFormNoTable);
    // The grid still shows the deleted table. Without these resets showTable would store its rows
    // into whichever table now has that number.
    selectedTable_ = 0;
    tableChanged_ = false;
    setTablesShown(LVW_ScaleTables.count() > 0);
    if (LVW_ScaleTables.count() > 0) showTable(1);
    markChanged();
}

void EnergyCostForm::BTN_EditTableGrid_Click() {
    if (selectedTable_ < 1) return;
    // The menu opens at the lower left corner of the button, and a result of 0 means it was closed
    // without a choice.
    const int tool =
        ABR_Local.PopupMenu("Table", BTN_EditTableGrid.left(), BTN_EditTableGrid.top() + BTN_EditTableGrid.height());
    if (tool == 0) return;
    HourglassPointer hourglass;
    Grid& g = GRD_ScaleTable;
    switch (tool) {
    case kPaste: Junction::PasteClipboardIntoGrid(g); break;
    case kClearAll:
        // Starts at row 1 and column 1, so the headings and the row numbers remain.
        for (int r = 1; r < g.rows(); ++r)
            for (int c = 1; c < g.cols(); ++c) g.setTextMatrix(r, c, "");
        break;
    case kImport: Junction::ImportGridDataFromFile(g, kEnergyCostFormHelpTopic); break;
    // Copying changes nothing in the table, so it returns before the marks below are set.
    case kCopy: Junction::CopyGridToClipboard(g); return;
    default: return;
    }
    // Whatever the tool put into the grid is the table's data from now on.
    tableChanged_ = true;
    markChanged();
}
