/*
 * Edits a cost database in a tabbed dialog: a file is read into CostMgr, changed through grids and
 * trees, and written back. BTN_New_Click and readFile replace the manager and the copied
 * engineering data, then refill the pages. Edits in the table and cost grids only raise changed
 * flags; the Store methods carry them into CostMgr before a save, a table rename or the summary
 * needs them. DBLoaded, DBSaved, readOnly_ and SaveFailed together decide whether the user is
 * asked to save and whether closing or replacing the database may go on.
 */
#include "ui/dialogs/cost/CostDatabaseForm.h"

#include "platform/ui/Layout.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "design/cost/CostDatabaseFile.h"
#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "design/cost/CostVocabulary.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/CRawDataSet.h"
#include "files/DatabaseObject.h"
#include "files/databases/DatabaseDirectory.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/Databases.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/CommonStrings.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CostTypes.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Folders.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/ControlServices.h"
#include "ui/common/DiameterForm.h"
#include "ui/common/DialogLinks.h"
#include "units/UnitsConversion.h"
#include "ui/common/Junction.h"
#include "ui/databases/DatabaseSectionLists.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "ui/dialogs/cost/CostDatabaseFiles.h"
#include "ui/common/ScaleTableForm.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"

using namespace platform::ui;
using platform::MsgBox;

namespace {

constexpr const char* kModifiedQuestion = "The Cost database has been modified. Do you want to save it?";
// Besides filling empty labels, this text is stored as the path of a database not yet saved and as
// the scale table name of an item whose table was deleted.
constexpr const char* kNone = "None";
// The multiplier key of each value cell: pipe materials, junctions, fittings by material, installation and
// maintenance (key 7 has no cell).
constexpr int16_t kMultiplierKeys[3][3] = {{1, 2, 3}, {4, 5, 6}, {8, 9, 10}};
// Page numbers count the hidden tabs as well: Form_Load hides 4, 5 and 6, yet Tables stays 7 and
// Summary stays 8.
constexpr int kTablesPage = 7;
constexpr int kSummaryPage = 8;
constexpr int32_t kCostDatabaseFormHelpTopic = 2507;
constexpr int32_t kCostFormat = 2;
// BTN_NewTable_Click and BTN_RenameTable_Click pick these by position: 0 for an empty name, 1 for
// one IsStringDefined rejects, 2 for a name in use. Keep the order.
constexpr const char* kTableMessages[] = {"You did not enter a name for the table. Please enter a name.",
                                          "Invalid name. Please enter a different name.",
                                          "That name already exists. Please enter a different name."};

void costDatabaseFormWarn(const std::string& text) { MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }

// Returns the 1-based position of the first connected database whose description matches, ignoring
// case and outer blanks, or 0 for none. Callers use 0 as "not connected", so it must never become
// a valid index.
int16_t connectedDatabaseWithDescription(const std::string& description) {
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d)
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(DatabasesState().Databases(d).Description),
                                           TextBasics::trimmed(description)))
            return d;
    return 0;
}

// A cost database shipped with the program names its engineering database by file name alone, for the folder it
// is installed in is not known when the file is written: a relative name is looked for beside the cost database,
// then in the program's folder, before the association counts as lost. The full name found, or the name as stored.
std::string engineeringFileNamed(const std::string& stored, const std::string& costPath) {
    namespace fs = std::filesystem;
    // A stored name that is empty, already found as it stands, or absolute is returned unchanged.
    // A relative one that exists in the current folder therefore wins over the two folders
    // searched below.
    if (stored.empty() || CommonFiles::FileExists(stored) || fs::path(stored).is_absolute()) return stored;
    for (const fs::path& folder : {fs::path(costPath).parent_path(), fs::path(platform::system::programFolder())}) {
        // A cost path without a folder part has an empty parent path; joining the name to it would
        // only repeat the test already made.
        if (folder.empty()) continue;
        const fs::path candidate = folder / stored;
        // The result is made absolute and has its "." and ".." parts resolved, so the name kept in
        // EngDBFileName no longer depends on the current folder.
        if (CommonFiles::FileExists(candidate.string())) return fs::absolute(candidate).lexically_normal().string();
    }
    // Nothing was found: the name goes back as stored, so that readFile fails its own existence
    // test and can show the user the original name.
    return stored;
}

// Selects the first entry equal to the text, ignoring case. When there is no such entry the
// present selection stays, so a unit name unknown to the list raises no error.
void selectListEntry(ComboBox& combo, const std::string& text) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(combo.list(i), text)) {
            combo.setListIndex(i);
            return;
        }
}

}  // namespace

CostDatabaseForm::CostDatabaseForm(Model model) : Form("CostDatabaseForm"), model_(model) {
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // First of each grid's checks of a closing edit, so that every later handler knows whether the cell changes.
    for (Grid* g : {&GRD_GlobalMultipliers, &GRD_ScaleTable, &GRD_MaterialCosts, &GRD_JctCosts, &GRD_AddLossCosts})
        g->on(Event::ValidateEdit,
              [this, g](EventArgs& e) { EditChangesCell = g->editText() != g->textMatrix(e.row, e.col); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    on(Event::Unload, [](EventArgs&) {
        if (Form* main = mainForm()) main->ZOrder();
    });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    BTN_New.on(Event::Click, [this](EventArgs&) { BTN_New_Click(); });
    BTN_Open0.on(Event::Click, [this](EventArgs&) { BTN_Open_Click(0); });
    BTN_Open1.on(Event::Click, [this](EventArgs&) { BTN_Open_Click(1); });
    BTN_Save0.on(Event::Click, [this](EventArgs&) { BTN_Save_Click(0); });
    BTN_Save1.on(Event::Click, [this](EventArgs&) { BTN_Save_Click(1); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { BTN_Close_Click(); });
    GRD_GlobalMultipliers.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_GlobalMultipliers_BeforeEdit(e); });
    GRD_GlobalMultipliers.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_GlobalMultipliers_ValidateEdit(e); });
    // Opening a cell and leaving it with the same text must not bring up the save question later,
    // hence the test of EditChangesCell.
    GRD_GlobalMultipliers.on(Event::AfterEdit, [this](EventArgs&) {
        if (EditChangesCell) DBSaved = false;
    });
    BTN_SetMultipliersToOne.on(Event::Click, [this](EventArgs&) { BTN_SetMultipliersToOne_Click(); });
    TAB_Specs.on(Event::Click, [this](EventArgs&) { TAB_Specs_Click(); });
    LVW_ScaleTables.on(Event::ItemClick, [this](EventArgs& e) { LVW_ScaleTables_ItemClick(e); });
    LVW_ScaleTables.on(Event::ColumnClick, [this](EventArgs& e) { LVW_ScaleTables_ColumnClick(e); });
    CMB_ScaleTableUnits.on(Event::Click, [this](EventArgs&) { CMB_ScaleTableUnits_Click(); });
    // The two flags mean different things: ScaleTableChanged says the grid is ahead of CostMgr,
    // DBSaved says the file on disk is behind. StoreScaleTable settles the first and a successful
    // save the second.
    GRD_ScaleTable.on(Event::AfterEdit, [this](EventArgs&) {
        if (!EditChangesCell) return;
        DBSaved = false;
        ScaleTableChanged = true;
    });
    BTN_CopySummary.on(Event::Click, [this](EventArgs&) { BTN_CopySummary_Click(); });
    BTN_SaveSummary.on(Event::Click, [this](EventArgs&) { BTN_SaveSummary_Click(); });
    BTN_NewTable.on(Event::Click, [this](EventArgs&) { BTN_NewTable_Click(); });
    BTN_RenameTable.on(Event::Click, [this](EventArgs&) { BTN_RenameTable_Click(); });
    BTN_DeleteTable.on(Event::Click, [this](EventArgs&) { BTN_DeleteTable_Click(); });
    BTN_EditTableGrid.on(Event::Click, [this](EventArgs&) { BTN_EditTableGrid_Click(); });
    wireMaterialsPage();
    wireJunctionsPage();
    wireFittingsPage();
    wireTreeButtons();
    TVW_Summary.on(Event::NodeClick, [this](EventArgs&) { setTreeButtons(kSummaryPage); });
    BTN_NominalDiameter.on(Event::Click, [this](EventArgs&) { BTN_NominalDiameter_Click(); });
    // The arrow picture is a control of its own drawn with the Edit Table button, so it needs the
    // same handler for a click on it to open the menu.
    PIC_ButtonImage.on(Event::Click, [this](EventArgs&) { BTN_EditTableGrid_Click(); });
    LayOutDialog();
}

void CostDatabaseForm::Form_Load() {
    setCaption("Cost Database");
    setKeyPreview(true);
    CommonControls::CenterFormOnMain(*this);
    // A single & marks the access key of a caption, while && shows one ampersand. The order of the
    // entries fixes the page numbers used throughout the form.
    const char* tabs[9] = {"  &General  ",        "  Pipe &Materials  ", "  &Junctions  ",
                           "  Pipe Fittings && &Losses   ", "  &Flanges  ", "  &Insulation  ",
                           "   Ope&rational  ",   "  Ta&bles  ",        "  S&ummary  "};
    for (int t = 0; t < 9; ++t) TAB_Specs.setTabCaption(t, tabs[t]);
    for (Control* c : {static_cast<Control*>(&TXT_Description), static_cast<Control*>(&TXT_Notes),
                       static_cast<Control*>(&TXT_Association), static_cast<Control*>(&OPT_CostType0),
                       static_cast<Control*>(&OPT_CostType1), static_cast<Control*>(&CMB_MonetaryUnit),
                       static_cast<Control*>(&LBL_CostFilename), static_cast<Control*>(&LBL_EngineeringFilename),
                       static_cast<Control*>(&LBL_EngineeringDescription), static_cast<Control*>(&LBL_GlobalMultipliers),
                       static_cast<Control*>(&GRD_GlobalMultipliers), static_cast<Control*>(&BTN_SetMultipliersToOne)})
        TAB_Specs.placeOnTab(*c, 0);
    for (Control* c : {static_cast<Control*>(&LVW_ScaleTables), static_cast<Control*>(&GRD_ScaleTable),
                       static_cast<Control*>(&CMB_ScaleTableUnits), static_cast<Control*>(&LBL_ScaleTableUnits),
                       static_cast<Control*>(&BTN_NewTable), static_cast<Control*>(&BTN_RenameTable),
                       static_cast<Control*>(&BTN_DeleteTable), static_cast<Control*>(&BTN_EditTableGrid),
                       static_cast<Control*>(&PIC_ButtonImage), static_cast<Control*>(&BTN_NominalDiameter)})
        TAB_Specs.placeOnTab(*c, kTablesPage);
    PIC_ButtonImage.setPicture("DropDownArrow");
    BTN_NominalDiameter.setCaption("Get Nominal Dia&meter...");
    LVW_ScaleTables.clearColumns();
    LVW_ScaleTables.addColumn("Table", 2800);
    LVW_ScaleTables.addColumn("Type", 1250);
    LVW_ScaleTables.addColumn("Format", 1250);
    BTN_NewTable.setCaption("&New Table...");
    BTN_RenameTable.setCaption("&Rename Table...");
    BTN_DeleteTable.setCaption("&Delete Table");
    BTN_EditTableGrid.setCaption("E&dit Table      ");
    LBL_ScaleTableUnits.setCaption("Table Units:");
    GRD_ScaleTable.setEditable(true);
    ABR_Local.addBand("Table");
    const struct {
        int id;
        const char* caption;
        const char* description;
    } tools[] = {{kPaste, "&Paste", "Paste clipboard contents into table"},
                 {kClearAll, "Clear All Data", "Clear all data in table"},
                 {kImport, "Import From File...", ""},
                 {kCopy, "C&opy to Clipboard", "Copy table to clipboard"}};
    for (const auto& tool : tools) {
        ABR_Local.addTool(tool.id, tool.caption);
        if (*tool.description) ABR_Local.setToolTip(tool.id, tool.description);
        ABR_Local.addToolToBand("Table", tool.id);
    }
    setTablesShown(false);
    for (Control* c : {static_cast<Control*>(&TVW_Summary), static_cast<Control*>(&BTN_CopySummary),
                       static_cast<Control*>(&BTN_SaveSummary)})
        TAB_Specs.placeOnTab(*c, kSummaryPage);
    BTN_CopySummary.setCaption("Copy");
    BTN_SaveSummary.setCaption("Save...");
    BTN_CopySummary.setToolTipText("Copies list to Clipboard");
    BTN_SaveSummary.setToolTipText("Saves list to file");
    // Flanges, insulation and operational costs have no pages yet.
    for (int t : {4, 5, 6}) TAB_Specs.setTabVisible(t, false);
    TAB_Specs.setTab(0);
    OPT_CostType0.setCaption("M&onetary");
    OPT_CostType1.setCaption("&Non-Monetary");
    OPT_CostType0.setValue(true);
    BTN_New.setCaption("Ne&w...");
    BTN_Open0.setCaption("&Open Available...");
    BTN_Open1.setCaption("Ope&n Any...");
    BTN_Save0.setCaption("&Save");
    BTN_Save1.setCaption("S&ave As...");
    BTN_Close.setCaption("Close");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_SetMultipliersToOne.setCaption("&Set All Multipliers to One");
    LBL_GlobalMultipliers.setCaption("Multipliers on Cost Items:");
    LBL_ReadOnly.setCaption("Read-Only File");
    LBL_ReadOnly.setVisible(false);
    LBL_RecurringLegend.setCaption("(NR) = Nonrecurring Costs, (R) = Recurring Costs");
    const char* sources[] = {"Corvane Internal Database (Read-Only)", "External Database (Read-Only)",
                             "Local User Database"};
    for (int i = 0; i < 3; ++i) LBL_SourceLegend[i].setCaption(sources[i]);
    LBL_NoDBMessage.setCaption(
        "No cost database loaded. Create a new database or open an existing one using the buttons below.");
    for (Label* l : {&LBL_CostFilename, &LBL_EngineeringFilename, &LBL_EngineeringDescription}) l->setCaption(kNone);
    SetupMultipliersGrid();
    setupMaterialsPage();
    setupJunctionsPage();
    setupFittingsPage();
    setupTreeButtons();
    Units::FillUnitsList(model_.ModelUnits(), CMB_MonetaryUnit, Units::MonetaryUnits);
    // The user's preferred monetary unit is selected when one is defined, otherwise the default
    // unit. readFile later replaces the choice with the unit named in the file, if the list has
    // it.
    const std::string& preferred =
        Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(Units::MonetaryUnits)];
    selectListEntry(CMB_MonetaryUnit, CommonStrings::IsStringDefined(preferred)
                                          ? preferred
                                          : Units::GetDefaultUnit(Units::MonetaryUnits, 1));
    // The state flags are set after the controls have been filled, so a change handler that runs
    // during the setup cannot leave the new window marked as modified.
    DBLoaded = false;
    ShowTabFolders(false);
    DBSaved = true;
    ResultsCleared = false;
}

void CostDatabaseForm::Form_KeyDown(EventArgs& e) {
    // Ctrl+K and F1 are caught here, whichever control has the focus, because Form_Load turned key
    // preview on. Setting keyCode to 0 keeps the key from also reaching that control.
    if (e.keyCode == vbKeyK && (e.shift & vbCtrlMask)) {
        e.keyCode = 0;
        DialogLinks::shell().ShowWindowsCalculator();
    } else if (e.keyCode == vbKeyF1) {
        e.keyCode = 0;
        BTN_Help_Click();
    }
}

void CostDatabaseForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kCostDatabaseFormHelpTopic);
}

void CostDatabaseForm::ShowTabFolders(bool on) {
    TAB_Specs.setVisible(on);
    LBL_NoDBMessage.setVisible(!on);
    // The window opened at the size of its one-line message: the pages need their own room.
    if (on && isLoaded()) platform::ui::layOut(*this);
}

void CostDatabaseForm::setEditable(bool editable) {
    // readOnly_ is kept besides the disabled controls because askToSaveChanges, BTN_Save_Click and
    // the multiplier grid's BeforeEdit test it themselves. Disabling the buttons alone would not
    // stop a save that is started from code.
    readOnly_ = !editable;
    BTN_Save0.setEnabled(editable);
    BTN_Save1.setEnabled(editable);
    LBL_ReadOnly.setVisible(!editable);
    // A knowledge-base file has its costs in its own records: only the general, tables and summary pages apply.
    for (int t : {1, 2, 3}) TAB_Specs.setTabVisible(t, editable);
    GRD_GlobalMultipliers.setEditable(editable);
    BTN_SetMultipliersToOne.setEnabled(editable);
    for (CommandButton* b : {&BTN_NewTable, &BTN_RenameTable, &BTN_DeleteTable}) b->setEnabled(editable);
    BTN_EditTableGrid.setEnabled(editable);
    GRD_ScaleTable.setEditable(editable);
    BTN_CopySummary.setEnabled(editable);
    BTN_SaveSummary.setEnabled(editable);
}

// Row 0 and column 0 hold headings, which leaves a block of three by three value cells at rows and
// columns 1 to 3. FillGlobalMultipliers and storeGlobalMultipliers rely on that same block.
void CostDatabaseForm::SetupMultipliersGrid() {
    Grid& g = GRD_GlobalMultipliers;
    g.setRows(4);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setRowHeight(0, 425);
    g.setTextMatrix(0, 0, "Cost Items");
    const char* rows[3] = {"Pipe Materials", "Junctions", "Fittings/Losses"};
    for (int r = 1; r <= 3; ++r) g.setTextMatrix(r, 0, rows[r - 1]);
    for (int c = 1; c <= 3; ++c) {
        g.setTextMatrix(0, c, Optimization::GetCostTypeName(c, 0) + "\r\nMultiplier");
        g.setColAlignment(c, flexAlignCenterCenter);
        g.setFixedAlignment(c, flexAlignCenterCenter);
    }
    g.setColAlignment(0, flexAlignLeftCenter);
    // The cells are filled before autoSize, so that the column widths are measured with their
    // contents in place.
    SetAllMultipliersToOne();
    g.autoSize(0, 3);
    g.setEditable(true);
}

// Changes the grid only; CostMgr learns of the values in storeGlobalMultipliers at the next save.
// A cell reading "NA" is left alone, just as the BeforeEdit handler refuses to edit it.
void CostDatabaseForm::SetAllMultipliersToOne() {
    Grid& g = GRD_GlobalMultipliers;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            if (g.textMatrix(r, c) != "NA") g.setTextMatrix(r, c, "1");
}

void CostDatabaseForm::FillGlobalMultipliers() {
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            // Grid cells count from 1 and the key table from 0, so row 3, column 1 reads entry
            // [2][0], key 8. Set 1 is asked for because readFile has just started a fresh manager.
            // A value of 0 or less is shown as 1, which changes no cost.
            const float value = CostMgr.GetGlobalMultiplierValue(kMultiplierKeys[r - 1][c - 1], 1);
            GRD_GlobalMultipliers.setTextMatrix(r, c, value > 0.0f ? CommonNumbers::textOfSingle(value) : "1");
        }
}

void CostDatabaseForm::storeGlobalMultipliers(const std::string& path) {
    // The multipliers are held per file. When the path has no set yet, as on the first save or
    // after Save As under a new name, index 0 comes back and a set is added for it.
    int16_t set = CostMgr.GetGlobalMultiplierIndex(path);
    if (set == 0) set = CostMgr.AddGlobalMultiplierSet(path);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            const std::string text = TextBasics::trimmed(GRD_GlobalMultipliers.textMatrix(r, c));
            // Text that is not a number becomes 0 here, which the test below turns into 1. So
            // "2.5" is stored as 2.5, while an emptied cell, "NA" or "-3" is stored as 1.
            const double value = CommonNumbers::isNumericText(text) ? CommonNumbers::ParseDouble(text) : 0.0;
            CostMgr.SetGlobalMultiplierValue(kMultiplierKeys[r - 1][c - 1], set,
                                             value > 0.0 && std::isfinite(value) ? static_cast<float>(value) : 1.0f);
        }
}

void CostDatabaseForm::GRD_GlobalMultipliers_BeforeEdit(EventArgs& e) {
    // The row and column tests protect the headings. The readOnly_ test repeats what setEditable
    // sets on the grid, so an edit is refused on either ground.
    if (readOnly_ || e.row < 1 || e.col < 1 || GRD_GlobalMultipliers.textMatrix(e.row, e.col) == "NA") e.cancel = true;
}

void CostDatabaseForm::GRD_GlobalMultipliers_ValidateEdit(EventArgs& e) {
    const std::string text = TextBasics::trimmed(GRD_GlobalMultipliers.editText());
    // An emptied cell is accepted without a message, since storeGlobalMultipliers saves it as 1.
    if (text.empty()) return;
    // The number test comes first, because ParseDouble is meaningful only for numeric text. "abc"
    // gets the first message, "0" and "-2" the second, and "0.5" passes.
    const char* problem = !CommonNumbers::isNumericText(text)          ? "Only real numbers allowed in this field."
                          : !(CommonNumbers::ParseDouble(text) > 0.0) ? "Value must be greater than zero."
                                                                       : nullptr;
    if (!problem) return;
    platform::Beep();
    costDatabaseFormWarn(problem);
    // Cancelling rejects the typed text; the warning is shown first so that the user knows why the
    // entry was not taken.
    e.cancel = true;
}

void CostDatabaseForm::BTN_SetMultipliersToOne_Click() {
    SetAllMultipliersToOne();
    // Setting the cells from code does not go through an edit, so the AfterEdit handler does not
    // run and the change has to be marked here.
    DBSaved = false;
}

// Returns true when the caller may go on to replace or close the database, and false when it must
// stop. BTN_New_Click, BTN_Open_Click and Form_QueryUnload call it before they discard anything.
bool CostDatabaseForm::askToSaveChanges() {
    // There is nothing to ask when no database is loaded, when the file is read-only, or when it
    // is saved and the table grid holds nothing new. A change of table units raises only
    // ScaleTableChanged, which is why that flag is tested beside DBSaved.
    if (!DBLoaded || readOnly_ || (DBSaved && !ScaleTableChanged)) return true;
    switch (MsgBox(kModifiedQuestion, platform::vbYesNoCancel + platform::vbQuestion, Version::Texts().AppTitle)) {
    case platform::vbCancel: return false;
    case platform::vbNo: return true;
    default:
        BTN_Save_Click(0);
        // DBSaved alone is not enough: if only ScaleTableChanged was set and the save stops at the
        // shell's question, DBSaved is still true from before. SaveFailed catches that case.
        return DBSaved && !SaveFailed;
    }
}

// Shows the modal list of engineering databases and returns the chosen file, or an empty string
// when the user cancels or the choice is not a defined name. The answer is read before the form is
// unloaded.
std::string CostDatabaseForm::SelectEngineeringDatabase() {
    DatabaseSelectionForm selection;
    selection.Load();
    selection.DBLoadType = DatabaseCategory::Engineering;
    selection.ShowStaticDBLevel = 1;
    selection.LoadDBList();
    selection.SetInformation(
        std::string("The Cost database must be associated with an Engineering database ") +
        "of components and materials. Please choose a engineering " +
        "database to which this new cost database should be associated.");
    selection.Show(vbModal, this);
    const bool cancelled = selection.Cancelled;
    const std::string chosen = selection.SelectedDBFilename;
    if (selection.isLoaded()) selection.Unload();
    return cancelled || !CommonStrings::IsStringDefined(chosen) ? std::string() : chosen;
}

// Sets the file name, the description and the connected index together, so they describe the same
// database. It has to run before LoadPipeMaterials, which reads EngDBFileName and passes on
// EngDBIndex.
void CostDatabaseForm::setEngineeringDatabase(const std::string& fileName, const std::string& description) {
    EngDBFileName = fileName;
    EngDBDescription = description;
    EngDBIndex = FindConnectedDatabaseByDescription(description);
    // Only the label is shortened to fit; EngDBFileName keeps the full name, which is what the
    // save writes into the header.
    LBL_EngineeringFilename.setCaption(CommonFiles::ShortenPathForDisplay(fileName, 100));
    LBL_EngineeringDescription.setCaption(description);
}

void CostDatabaseForm::LoadPipeMaterials() {
    EngMaterials.clear();
    std::ifstream file = platform::openRegularFile(EngDBFileName);
    // A file that cannot be opened leaves EngMaterials empty, and the program's own library has
    // not been touched at this point.
    if (!file) return;
    // The engineering file is read by the library's own reader into an empty library, which is then taken as the
    // dialog's copy; the program's library is put back untouched.
    std::vector<CPipeMaterial> library;
    // Swapping moves the program's materials aside without copying them. Their count is kept
    // separately, for the reader works on the list and the count together.
    library.swap(PipesState().PipeMaterials);
    const int16_t count = PipesState().NumPipeMaterials;
    PipesState().NumPipeMaterials = 0;
    // Materials are numbered from 1, so the empty library still has an element 0 that stands for
    // no material.
    PipesState().PipeMaterials.resize(1);
    CUSTOM::ReadPipeMaterialSection(file, EngDBIndex);
    // EngMaterials was cleared above, so this swap takes the materials just read and leaves an
    // empty list behind. The next one gives the program its own list back, and the saved count
    // must follow it.
    EngMaterials.swap(PipesState().PipeMaterials);
    PipesState().PipeMaterials.swap(library);
    PipesState().NumPipeMaterials = count;
}

void CostDatabaseForm::BTN_New_Click() {
    // Nothing is cleared before the user has both settled the open database and chosen the new association.
    if (!askToSaveChanges()) return;
    const std::string chosen = SelectEngineeringDatabase();
    if (chosen.empty()) return;
    // A new manager discards the costs, tables and multipliers of the database open until now. The
    // table page and the summary are cleared with it, because they show data taken from the old
    // manager.
    CostMgr = Optimization::CCostManager();
    ClearScaleTableInfo();
    TVW_Summary.Clear();
    setTreeButtons(kSummaryPage);
    SetAllMultipliersToOne();
    setEditable(true);
    ShowTabFolders(true);
    // The association is set before the materials, custom junctions and fittings are loaded.
    // LoadPipeMaterials reads from the file named here.
    setEngineeringDatabase(chosen, DatabaseFileDescription(chosen));
    // Replaces the shortened caption that setEngineeringDatabase has just set with the full path,
    // so it has to come after that call.
    LBL_EngineeringFilename.setCaption(chosen);
    TXT_Description.setText("");
    // The description can be typed for a new database, whereas readFile disables the box for one
    // read from disk.
    TXT_Description.setEnabled(true);
    TXT_Notes.setText("");
    OPT_CostType0.setValue(true);
    LoadPipeMaterials();
    showMaterials();
    LoadCustomJunctions();
    FillJunctionTree();
    LoadFittings();
    FillFittingsTree();
    // No file exists yet. BTN_Save_Click checks this value with IsStringDefined before using it as
    // a path, and otherwise asks for a file name.
    CostDBPath = kNone;
    LBL_CostFilename.setCaption(kNone);
    // An untouched new database counts as saved, so closing it straight away asks nothing. The
    // flag comes after the fields are filled, so those steps cannot leave it false.
    DBSaved = true;
    DBLoaded = true;
}

void CostDatabaseForm::BTN_Open_Click(int index) {
    if (!askToSaveChanges()) return;
    const FilesModelModuleState& files = model_.Files();
    const CScenario* scenario = files.ScenarioManager ? files.ScenarioManager->ActiveScenario() : nullptr;
    // The knowledge-base cost file belongs to the active scenario. Without a scenario manager or
    // an active scenario an empty name is passed on.
    const std::string knowledgeBase = scenario ? scenario->KBaseOutputFileNameFullPath() : std::string();
    const std::string path = CostDatabaseFiles::ChooseFile(*this, index, DatabaseCategory::Cost, 6, knowledgeBase);
    // A cancelled choice ends here, before readFile is called, so the open database stays as it
    // was.
    if (!CommonStrings::IsStringDefined(path)) return;
    HourglassPointer hourglass;
    readFile(path);
}

// Works in two halves. Up to the creation of the new CostMgr it checks the header and finds the
// engineering database, and it may return false with the open database unchanged. After that point
// it replaces everything and returns true, so a new check that can refuse a file belongs in the
// first half.
bool CostDatabaseForm::readFile(const std::string& path) {
    // The name decides which kind of file is expected, and the header must then agree. A file
    // named with .kbc whose header gives the ordinary cost category is refused, and so is the
    // reverse.
    const bool knowledgeBase = path.find(".kbc") != std::string::npos;
    const int16_t expected = knowledgeBase ? DatabaseCategory::KnowledgeBaseCost : DatabaseCategory::Cost;
    std::ifstream file = platform::openRegularFile(path);
    Optimization::CostDatabaseHeader header;
    std::string error;
    if (!file || !Optimization::ReadCostDatabaseHeader(file, header, error, expected) ||
        header.DatabaseType != expected) {
        // The database shown so far stays as it was.
        platform::Beep();
        costDatabaseFormWarn("This is not a valid cost database.");
        return false;
    }
    std::string engFile = knowledgeBase ? header.EngDataFileName : engineeringFileNamed(header.EngDataFileName, path);
    std::string engDescription = header.EngDataDescription;
    bool repaired = false;
    if (!knowledgeBase && !CommonFiles::FileExists(engFile)) {
        // The engineering file is gone from its stored place, but a connected database with the
        // same description is taken as the same one. Its file name and the description from that
        // file replace the stored pair.
        if (const int16_t d = connectedDatabaseWithDescription(engDescription); d > 0) {
            engFile = DatabasesState().Databases(d).FileName;
            engDescription = DatabaseFileDescription(engFile);
            repaired = true;
        } else {
            costDatabaseFormWarn("The parent engineering database cannot be found.\r\nFilename: " + engFile + "\r\nDescription: " +
                 engDescription + "\r\nPlease select the engineering database associated with this cost database.");
            const std::string chosen = SelectEngineeringDatabase();
            // Without its engineering database the costs cannot be read, and a save would write the file
            // without them: the database shown so far stays.
            if (chosen.empty()) return false;
            engFile = chosen;
            engDescription = DatabaseFileDescription(chosen);
            // Either kind of repair changes what the header should hold, so it is remembered and
            // the database starts out as modified.
            repaired = true;
        }
    }
    // From here on the old database is given up. The manager is replaced before anything is read,
    // so the costs of two files cannot mix.
    CostMgr = Optimization::CCostManager();
    ClearScaleTableInfo();
    TVW_Summary.Clear();
    setTreeButtons(kSummaryPage);
    CostDBPath = path;
    LBL_CostFilename.setCaption(CommonFiles::ShortenPathForDisplay(path, 100));
    TXT_Description.setText(header.Description);
    // The description of an opened database cannot be edited here; it is still read from the box
    // when the file is saved.
    TXT_Description.setEnabled(false);
    ShowTabFolders(true);
    (header.CostType == 12 ? OPT_CostType1 : OPT_CostType0).setValue(true);
    TXT_Association.setText(header.Association);
    selectListEntry(CMB_MonetaryUnit, header.MonetaryUnits);
    TXT_Notes.setText(header.Notes);
    setEngineeringDatabase(engFile, engDescription);
    // A knowledge-base file opens read-only, which hides the material, junction and fitting pages
    // and disables the save buttons.
    setEditable(!knowledgeBase);
    // The readers all take the stream that the header was read from, each starting where the last
    // left it unless it moves the stream itself. Keep these calls in their present order.
    // FillGlobalMultipliers follows at once because it only needs this first part.
    CostMgr.ReadDBGlobalMultipliers(path, file);
    FillGlobalMultipliers();
    if (knowledgeBase) {
        EngMaterials.clear();
        // Knowledge-base costs are matched against the program's own pipe materials, for such a
        // file has no separate engineering library loaded here. ConvertKBaseToScaleTables comes
        // last, as it works on the costs read before it.
        CostMgr.ReadAllPipeMaterialCosts(PipesState().PipeMaterials, PipesState().NumPipeMaterials, path, file, nullptr, expected);
        CostMgr.ReadAllJctCosts(path, file, nullptr, expected);
        CostMgr.ConvertKBaseToScaleTables(path);
    } else {
        // The costs are read against EngMaterials, so the engineering materials must be loaded
        // first.
        LoadPipeMaterials();
        // Element 0 of the list is not a material, so the count is one less than the size: a list
        // of 4 elements holds materials 1 to 3.
        CostMgr.ReadAllPipeMaterialCosts(EngMaterials, static_cast<int16_t>(EngMaterials.size() - 1), path, file,
                                         nullptr, expected);
        CostMgr.ReadAllJctCosts(path, file, nullptr, expected);
        CostMgr.ReadAllAddLossCosts(path, file, nullptr, false);
        CostMgr.ReadAllScaleTables(path, file, false, 0);
    }
    showMaterials();
    // The trees are refilled for a knowledge-base file too, but from emptied lists, so that
    // nothing from the database open before stays in them.
    if (knowledgeBase) EngCustomJcts.clear();
    else LoadCustomJunctions();
    FillJunctionTree();
    if (knowledgeBase) EngAddLossLib.reset();
    else LoadFittings();
    FillFittingsTree();
    // Comes after every reader and after the knowledge-base conversion, so that the list shows all
    // the tables CostMgr now has. It also resets the current table and its changed flag.
    FillScaleTableList();
    DBLoaded = true;
    // A repaired association differs from what is on disk, so the user is asked to save it on
    // closing even without any other edit.
    DBSaved = !repaired;
    return true;
}

// Saves to the current file for index 0, or asks for a name for index 1 or when there is no file
// yet. Every early return sets SaveFailed, which is how askToSaveChanges learns that the database
// was not written.
void CostDatabaseForm::BTN_Save_Click(int index) {
    SaveFailed = false;
    if (!ResultsCleared) {
        // Asked until one save has succeeded in this window. An answer of -1 stops the save before
        // any pending edit is stored; when no shell is linked the save goes on without the
        // question.
        if (auto* shell = Link<DialogLinks::Shell>::get(); shell && shell->ConfirmClearResults(model_) == -1) {
            SaveFailed = true;
            return;
        }
    }
    // The file is written from CostMgr and not from the grids, so pending edits of each page are
    // stored first. Without these calls the cells edited last would be missing from the file.
    if (ScaleTableChanged) StoreScaleTable();
    if (MaterialCostsChanged) StoreMaterialCosts();
    if (JctCostsChanged) StoreJctCosts();
    if (AddLossCostsChanged) StoreAddLossCosts();
    std::string description = TXT_Description.text();
    // Line breaks become blanks, to keep the description on one line. "Steel", a carriage return,
    // a line feed and "yard" come out as "Steel  yard" with two blanks, and the trim removes only
    // outer ones.
    for (char& c : description)
        if (c == '\r' || c == '\n') c = ' ';
    description = TextBasics::trimmed(description);
    if (description.empty()) {
        TAB_Specs.setTab(0);
        platform::Beep();
        costDatabaseFormWarn("Please enter a description for the database");
        // The General page is selected before this, as the box is placed there. The box is
        // disabled for an opened database, and then the focus is not moved.
        if (TXT_Description.visible() && TXT_Description.enabled()) TXT_Description.SetFocus();
        SaveFailed = true;
        return;
    }
    if (!DBLoaded || readOnly_) {
        SaveFailed = true;
        return;
    }
    std::string path = CostDBPath;
    // The dialog's choice stays in the local path until the write has succeeded, so a cancelled or
    // failed Save As leaves CostDBPath with the earlier file.
    if (!CommonStrings::IsStringDefined(path) || index == 1) {
        CMDialog.DialogTitle = "Save Cost Database As";
        CMDialog.Filter = "Database (*.kzq)|*.kzq|All Files (*.*)|*.*";
        CMDialog.FilterIndex = 1;
        CMDialog.DefaultExt = "kzq";
        CMDialog.FileName = "*.kzq";
        CMDialog.HelpContext = 2507;
        CMDialog.Flags = 2070;
        if (!CMDialog.ShowSave()) {
            SaveFailed = true;
            return;
        }
        path = CMDialog.FileName;
    }
    // Uses the chosen path and not CostDBPath, because Write is given that same path. It must come
    // before the write, since the edited multipliers exist only in the grid until now.
    storeGlobalMultipliers(path);
    Optimization::CostDatabaseHeader header;
    header.Description = description;
    header.DatabaseType = DatabaseCategory::Cost;
    // readFile selects the second option button for 12 and the first for any other value, so these
    // two numbers must agree with its test.
    header.CostType = OPT_CostType1.value() ? 12 : 10;
    header.Association = TXT_Association.text();
    // The full name found or chosen is written, even if the file had held a bare name that
    // engineeringFileNamed completed.
    header.EngDataFileName = EngDBFileName;
    header.EngDataDescription = EngDBDescription;
    header.MonetaryUnits = CMB_MonetaryUnit.text();
    header.Notes = TXT_Notes.text();
    if (!CostDatabaseFiles::Write(path, header, CostMgr)) {
        // Nothing is marked saved that is not on disk.
        SaveFailed = true;
        return;
    }
    // The new name is adopted only now that the file exists on disk.
    CostDBPath = path;
    LBL_CostFilename.setCaption(path);
    DBSaved = true;
    // The offer is made only if no connected database has this description already and the
    // engineering database is itself connected. A second save under the same description therefore
    // does not ask again once the first was accepted.
    if (connectedDatabaseWithDescription(description) == 0 && connectedDatabaseWithDescription(EngDBDescription) > 0 &&
        MsgBox("Do you want to make this cost database available and connected? (This can also be done using the "
               "Database Manager)",
               platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes) {
        CDatabaseObject connection;
        connection.FileName = path;
        connection.DBSourceType = DatabaseSource::UserAdded;
        connection.DBCategory = DatabaseCategory::Cost;
        connection.Description = description;
        connection.DBParentDesc = EngDBDescription;
        connection.DBParentFileName = EngDBFileName;
        // Flags the cost sections as the ones this database supplies. They are set before the
        // object is added to the list.
        for (int16_t section : {DatabaseSection::ComponentCosts, DatabaseSection::PipeCosts,
                                DatabaseSection::AddLossCosts, DatabaseSection::CostScaleTables})
            connection.DBField(section, 1);
        DatabasesState().Databases.Add(connection);
        // The same facts go to the user's database directory as well: the object above serves the
        // connected list, this entry the list of available databases.
        AvailableDatabaseEntry available;
        available.Path = path;
        available.Description = description;
        available.Category = DatabaseCategory::Cost;
        available.ParentFile = EngDBFileName;
        available.ParentDescription = EngDBDescription;
        CUSTOM::AddToUserDatabaseDirectory({available});
    }
    // Later saves in this window skip the shell's question, and Form_QueryUnload has the shell
    // clear the results when the window closes. The early returns above leave the flag as it was.
    ResultsCleared = true;
}

void CostDatabaseForm::BTN_Close_Click() { Unload(); }

void CostDatabaseForm::Form_QueryUnload(EventArgs& e) {
    if (DBLoaded && !DBSaved && !readOnly_) {
        if (!askToSaveChanges()) {
            // Cancelling the unload keeps the window open after the user chose Cancel or the save
            // did not go through. The return also skips the index rebuild and the clearing of
            // results.
            e.cancel = true;
            return;
        }
    } else if (DBLoaded && readOnly_) {
        // Only a notice: the window closes all the same, and no save is offered for a read-only
        // file.
        costDatabaseFormWarn("Any changes made to the read-only file will be discarded.");
    }
    RebuildIndexes();
    // The results are cleared on closing, not at each save, so several saves in one session clear
    // them once.
    if (ResultsCleared)
        if (auto* shell = Link<DialogLinks::Shell>::get()) shell->ClearResultsAfterChange(model_);
}

// --- the Tables page ---

void CostDatabaseForm::setTablesShown(bool on) {
    for (Control* c : {static_cast<Control*>(&GRD_ScaleTable), static_cast<Control*>(&CMB_ScaleTableUnits),
                       static_cast<Control*>(&LBL_ScaleTableUnits), static_cast<Control*>(&BTN_EditTableGrid),
                       static_cast<Control*>(&PIC_ButtonImage)})
        c->setVisible(on);
    // The diameter button has a condition of its own: it shows only for a table of type 1.
    // diameterTable_ must therefore be set by ShowScaleTableGrid before this runs, the order
    // showTable keeps.
    BTN_NominalDiameter.setVisible(on && diameterTable_);
}

// Puts a diameter picked by material and nominal size into the current row of the table. It does
// so only from column 1, which holds the diameters; elsewhere it would overwrite a cost or a
// factor.
void CostDatabaseForm::BTN_NominalDiameter_Click() {
    Grid& g = GRD_ScaleTable;
    if (g.currentCol() != 1) {
        MsgBox("The cursor must be in the diameter column in order to insert a diameter.", platform::vbInformation,
               Version::Texts().AppTitle);
        return;
    }
    // The picker chooses among the program's own pipe materials and not the EngMaterials copy, so
    // it is the program's count that is tested.
    if (PipesState().NumPipeMaterials < 1) {
        MsgBox("There are no materials in the pipe material database from which to choose. Cannot select a nominal "
               "diameter.",
               platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    DiameterForm picker(model_.ModelUnits());
    picker.Load();
    // Starts with Steel when the list has it and otherwise with the first entry. The index counts
    // from 0, so a match at 0 is valid and only a negative result means not found.
    if (const int steel = CommonControls::FindComboIndexByText(picker.CMB_Material, "Steel", false, false); steel >= 0)
        picker.CMB_Material.setListIndex(steel);
    else if (picker.CMB_Material.listCount() > 0)
        picker.CMB_Material.setListIndex(0);
    picker.ShowDiameter(this);
    if (!picker.Cancelled) {
        // The diameter is asked for in the table's own units, since the column stores bare numbers
        // under the one unit chosen in the list.
        g.setTextMatrix(g.currentRow(), 1, picker.DiameterTextIn(CMB_ScaleTableUnits.text()));
        // Like a typed value, the inserted one is kept when another table is chosen or the database saved.
        ScaleTableChanged = true;
        DBSaved = false;
    }
    picker.Unload();
}

void CostDatabaseForm::ClearScaleTableInfo() {
    LVW_ScaleTables.Clear();
    Grid& g = GRD_ScaleTable;
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 1; c < g.cols() && c <= 2; ++c) g.setTextMatrix(r, c, "");
    // 0 means that no table is shown. StoreScaleTable then drops whatever the grid holds, so
    // clearing the page cannot write into a table of the next database.
    CurrentScaleTable = 0;
    ScaleTableChanged = false;
    setTablesShown(false);
}

// Rebuilds the list from CostMgr and leaves no table shown. Grid changes not yet stored are
// dropped with the flag, so a caller that wants to keep them must call StoreScaleTable first.
void CostDatabaseForm::FillScaleTableList() {
    LVW_ScaleTables.Clear();
    // Tables count from 1, and the entries are added in that order, so before any sorting entry 3
    // is table 3.
    for (int16_t t = 1; t <= CostMgr.NumberOfScaleTables(); ++t) {
        const int entry = LVW_ScaleTables.Add("T" + std::to_string(t), CostMgr.GetScaleTableName(t));
        LVW_ScaleTables.setTag(entry, std::to_string(CostMgr.GetScaleTableType(t)));
        LVW_ScaleTables.setSubItem(entry, 1, Optimization::CCostManager::TableTypeText(CostMgr.GetScaleTableType(t)));
        LVW_ScaleTables.setSubItem(entry, 2,
                                   Optimization::CCostManager::TableFormatText(CostMgr.GetScaleTableFormat(t)));
    }
    CurrentScaleTable = 0;
    ScaleTableChanged = false;
    setTablesShown(false);
}

void CostDatabaseForm::TAB_Specs_Click() {
    if (TAB_Specs.currentTab() == kSummaryPage) {
        // The summary is built from CostMgr, so edits still sitting in the grids of other pages
        // are stored first or the tree would show the old values.
        if (ScaleTableChanged) StoreScaleTable();
        if (MaterialCostsChanged) StoreMaterialCosts();
        if (JctCostsChanged) StoreJctCosts();
        if (AddLossCostsChanged) StoreAddLossCosts();
        FillSummaryTree();
        return;
    }
    // Opens the first table on the first visit. Once a grid is showing, coming back to the page
    // keeps the table the user had chosen.
    if (TAB_Specs.currentTab() == kTablesPage && LVW_ScaleTables.count() > 0 && !GRD_ScaleTable.visible()) showTable(1);
}

// Prepares an empty grid for a table of the given type and format: rows, headings and the matching
// unit list. It fills in no data and does not touch CurrentScaleTable; showTable does both
// afterwards.
void CostDatabaseForm::ShowScaleTableGrid(int32_t type, int32_t format) {
    Grid& g = GRD_ScaleTable;
    // Going down to the heading row and back to three columns drops rows and columns that an
    // earlier paste or import may have added.
    g.setRows(1);
    g.setCols(3);
    // As many rows as the user's preference for data grids allows.
    COMMON::SetGridRowCount(g);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setRowHeight(0, 425);
    g.setColWidth(0, 750);
    g.setColWidth(1, 1200);
    g.setColWidth(2, format == kCostFormat ? 1700 : 1200);
    g.setTextMatrix(0, 1, Optimization::CCostManager::TableTypeText(type));
    // Only a cost table names the monetary unit, taken from the General page as it stands now.
    // Other formats show their own name as the heading.
    g.setTextMatrix(0, 2, format == kCostFormat ? "Cost\r\n(" + CMB_MonetaryUnit.text() + ")"
                                                : Optimization::CCostManager::TableFormatText(format));
    for (int r = 1; r < g.rows(); ++r) {
        g.setTextMatrix(r, 0, std::to_string(r));
        g.setTextMatrix(r, 1, "");
        g.setTextMatrix(r, 2, "");
    }
    CMB_ScaleTableUnits.Clear();
    // The table type decides which units the first column may have: 1 takes diameters, 3 power, 4
    // valve Cv, and every other type falls to the long time units.
    const int family = type == 1   ? Units::DiameterUnits
                       : type == 3 ? Units::PowerUnits
                       : type == 4 ? Units::ValveCvUnits
                                   : Units::TimeLongUnits;
    Units::FillUnitsList(model_.ModelUnits(), CMB_ScaleTableUnits, family);
    diameterTable_ = type == 1;
}

// Switches the grid to another table. The order matters: pending edits are stored while
// CurrentScaleTable still names the old table, then the grid is rebuilt and filled, and the
// changed flag is cleared at the end.
void CostDatabaseForm::showTable(int listIndex) {
    if (ScaleTableChanged) StoreScaleTable();
    if (listIndex < 1 || listIndex > LVW_ScaleTables.count()) return;
    // Looks the table up by name because sorting can change the places in the list: after a click
    // on a heading the first entry may be table 3.
    const int16_t t = CostMgr.GetScaleTableIndex(CostDBPath, TextBasics::trimmed(LVW_ScaleTables.item(listIndex).text));
    const int16_t table = t > 0 ? t : static_cast<int16_t>(listIndex);
    if (table > CostMgr.NumberOfScaleTables()) return;
    LVW_ScaleTables.setSelected(listIndex, true);
    ShowScaleTableGrid(CostMgr.GetScaleTableType(table), CostMgr.GetScaleTableFormat(table));
    CurrentScaleTable = table;
    Grid& g = GRD_ScaleTable;
    if (const CRawDataSet* data = CostMgr.ScaleTableData(table)) {
        // Points beyond the grid's row count are not shown, for the number of rows comes from the
        // user's preference. With 51 rows, heading included, points 1 to 50 appear.
        for (int16_t p = 1; p <= data->NumDataPoints() && p < g.rows(); ++p) {
            g.setTextMatrix(p, 1, CommonNumbers::textOfSingle(data->XValue(p)));
            const float y = data->YValue(p, 1);
            // A value not above kConvertAbove counts as missing and leaves its cell blank, so the
            // marker number itself is not displayed.
            g.setTextMatrix(p, 2, y > CRawDataSet::kConvertAbove ? CommonNumbers::textOfSingle(y) : "");
        }
        selectListEntry(CMB_ScaleTableUnits, data->XUnits);
    }
    setTablesShown(true);
    // Filling the cells and choosing the units can raise the flag through the unit list's handler.
    // It is cleared last, so merely looking at a table does not count as a change.
    ScaleTableChanged = false;
}

// Rebuilds the data set of the current table from the grid text and puts it in place of the old
// one in CostMgr. It marks the database as unsaved, because the file is now behind.
void CostDatabaseForm::StoreScaleTable() {
    // With no table shown, or a number beyond the present count, there is nowhere to store the
    // cells; the flag is dropped so the attempt is not repeated.
    if (CurrentScaleTable < 1 || CurrentScaleTable > CostMgr.NumberOfScaleTables()) {
        ScaleTableChanged = false;
        return;
    }
    const Grid& g = GRD_ScaleTable;
    // Finds the last column that holds a number, looking from the right. The usual three columns
    // give 2, while a wider pasted grid with its last number in column 5 gives 5.
    int lastValueColumn = 2;
    for (int c = g.cols() - 1; c > 2 && lastValueColumn == 2; --c)
        for (int r = 1; r < g.rows(); ++r)
            if (CommonNumbers::isNumericText(TextBasics::trimmed(g.textMatrix(r, c)))) {
                lastValueColumn = c;
                break;
            }
    // The first value column is column 2, so the number of value groups is one less than the last
    // column: 2 gives one group, 5 gives four.
    const int16_t columns = static_cast<int16_t>(lastValueColumn - 1);
    auto data = std::make_shared<CRawDataSet>();
    data->ResetNumYGroups(columns);
    data->XUnits = CMB_ScaleTableUnits.text();
    for (int16_t v = 1; v <= columns; ++v) data->SetYUnits(v, "Decimal");
    const float unset = static_cast<float>(COMMON::GetSentinelValue(3, false));
    for (int r = 1; r < g.rows(); ++r) {
        const std::string x = TextBasics::trimmed(g.textMatrix(r, 1));
        // A row without a first-column entry is skipped even if it has a value, so blank rows
        // between the points are not stored.
        if (x.empty()) continue;
        for (int16_t v = 1; v <= columns; ++v) {
            const std::string y = TextBasics::trimmed(g.textMatrix(r, v + 1));
            // Value group v lies in grid column v + 1. A blank or unreadable value is stored as
            // the sentinel and not as 0, which would be a real cost or factor.
            data->AddXYData(static_cast<float>(CommonNumbers::ParseDouble(x)),
                            CommonNumbers::isNumericText(y) ? static_cast<float>(CommonNumbers::ParseDouble(y)) : unset,
                            v, v == 1 ? 0 : -1);
        }
    }
    int32_t format = CostMgr.GetScaleTableFormat(CurrentScaleTable);
    // File name, name, type and format are read back from the table itself, so only the data
    // changes. After a Save As the table may still be filed under the earlier path, which is why
    // CostDBPath is not used here.
    CostMgr.AddUpdateScaleTable(CostMgr.GetScaleTableFileName(CurrentScaleTable),
                                CostMgr.GetScaleTableName(CurrentScaleTable),
                                CostMgr.GetScaleTableType(CurrentScaleTable), format, data);
    DBSaved = false;
    ScaleTableChanged = false;
}

void CostDatabaseForm::LVW_ScaleTables_ItemClick(EventArgs& e) { showTable(e.item); }

void CostDatabaseForm::LVW_ScaleTables_ColumnClick(EventArgs& e) {
    // A second click on the same column turns the order round.
    const int key = e.item - 1;  // headings count from 1, sort keys from the item text at 0
    // The order turns only when the same heading was last sorted upwards, so repeated clicks
    // alternate. A click on another heading starts ascending again.
    const bool again = key == sortedColumn_ && LVW_ScaleTables.sortOrder() == lvwAscending;
    LVW_ScaleTables.sort(key, again ? lvwDescending : lvwAscending);
    sortedColumn_ = key;
}

void CostDatabaseForm::CMB_ScaleTableUnits_Click() {
    if (CurrentScaleTable < 1) return;
    // The unit is shown beside the type in the heading, but the numbers are not converted: a 4
    // entered under inches stays 4 when feet is chosen.
    GRD_ScaleTable.setTextMatrix(0, 1,
                                 Optimization::CCostManager::TableTypeText(CostMgr.GetScaleTableType(CurrentScaleTable)) +
                                     "\r\n(" + CMB_ScaleTableUnits.text() + ")");
    ScaleTableChanged = true;
}

// Compares without regard to case, so "Pumps" and "PUMPS" count as the same name. A rename that
// only changes case must therefore skip this test, as BTN_RenameTable_Click does.
bool CostDatabaseForm::tableNameTaken(const std::string& name) const {
    for (int16_t t = 1; t <= CostMgr.NumberOfScaleTables(); ++t)
        if (TextBasics::equalsIgnoringCase(CostMgr.GetScaleTableName(t), name)) return true;
    return false;
}

void CostDatabaseForm::BTN_NewTable_Click() {
    if (!DBLoaded) return;
    // Stored before the new table is added, so the edits go to the table they were made in.
    if (ScaleTableChanged) StoreScaleTable();
    std::string name;
    int32_t type = 1, format = 1;
    // Asks again with a fresh form until the name is acceptable or the user cancels. The answers
    // are copied out before the form is unloaded.
    for (;;) {
        ScaleTableForm entry;
        entry.Show(vbModal, this);
        const bool cancelled = entry.Cancelled;
        name = TextBasics::trimmed(entry.TXT_Name.text());
        type = entry.TableType();
        format = entry.TableFormat();
        if (entry.isLoaded()) entry.Unload();
        if (cancelled) return;
        // The tests run from the plainest to the most specific, and the first that fails chooses
        // the message. The last one needs a usable name to compare.
        const char* problem = name.empty()                            ? kTableMessages[0]
                              : !CommonStrings::IsStringDefined(name) ? kTableMessages[1]
                              : tableNameTaken(name)                  ? kTableMessages[2]
                                                                      : nullptr;
        if (!problem) break;
        MsgBox(problem, platform::vbExclamation, Version::Texts().AppTitle);
    }
    // The table is added without points, so it has a number and a type before showTable looks it
    // up by name.
    CostMgr.AddUpdateScaleTable(CostDBPath, name, type, format, std::make_shared<CRawDataSet>());
    const int16_t t = CostMgr.GetScaleTableIndex(CostDBPath, name);
    const int entry = LVW_ScaleTables.Add("T" + std::to_string(t), name);
    LVW_ScaleTables.setTag(entry, std::to_string(type));
    LVW_ScaleTables.setSubItem(entry, 1, Optimization::CCostManager::TableTypeText(type));
    LVW_ScaleTables.setSubItem(entry, 2, Optimization::CCostManager::TableFormatText(format));
    showTable(entry);
    // showTable clears the flag, so this must follow it. It is what makes an added but still empty
    // table count as a change when the database is closed.
    ScaleTableChanged = true;
}

void CostDatabaseForm::BTN_RenameTable_Click() {
    const int entry = LVW_ScaleTables.selectedItem();
    if (entry < 1) return;
    const std::string old = LVW_ScaleTables.item(entry).text;
    NameForm form;
    form.setCaption("Rename Table");
    form.LBL_Header.setCaption("New Table &Name:");
    form.TXT_Name.setText(old);
    form.Show(vbModal, this);
    const bool cancelled = form.Cancelled;
    const std::string name = TextBasics::trimmed(form.TXT_Name.text());
    if (form.isLoaded()) form.Unload();
    // An unchanged name ends here without a message. The comparison respects case, so changing
    // "pumps" to "Pumps" goes on as a rename.
    if (cancelled || name == old) return;
    if (!CommonStrings::IsStringDefined(name)) {
        MsgBox(kTableMessages[1], platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    // Two tables of one name would make every look-up by name find the first.
    if (!TextBasics::equalsIgnoringCase(name, old) && tableNameTaken(name)) {
        MsgBox(kTableMessages[2], platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    // Grid contents still pending are stored under the old name, before the rename changes what
    // that name finds.
    if (ScaleTableChanged) StoreScaleTable();
    // The cost grid's columns become items first, so that the new name reaches them too.
    if (MaterialCostsChanged) StoreMaterialCosts();
    if (JctCostsChanged) StoreJctCosts();
    if (AddLossCostsChanged) StoreAddLossCosts();
    const int16_t t = CostMgr.GetScaleTableIndex(CostDBPath, old);
    // The table may be filed under a path other than the current one after a Save As, so its own
    // file name is used when the look-up finds it.
    CostMgr.RenameScaleTable(t > 0 ? CostMgr.GetScaleTableFileName(t) : CostDBPath, old, name);
    LVW_ScaleTables.setText(entry, name);
    // The cost grids still show the old table name in their cells. They are reloaded from the
    // renamed items, or the next store would write the old name back. An empty reference means
    // that no grid is open on that page.
    if (!CurrentMaterialRef.empty()) LoadMaterialCostGrid(CurrentMaterialRef);
    if (!CurrentJctRef.empty()) LoadJctCostGrid(CurrentJctRef);
    if (!CurrentAddLossRef.empty()) loadComponentCostGrid(GRD_AddLossCosts, CurrentAddLossRef);
    DBSaved = false;
}

void CostDatabaseForm::BTN_DeleteTable_Click() {
    const int entry = LVW_ScaleTables.selectedItem();
    if (entry < 1) return;
    const std::string name = LVW_ScaleTables.item(entry).text;
    // A table in use can still be deleted, but the question says so first, because the items that
    // scale by it lose their table.
    const std::string question =
        CostMgr.TableIsUsed(name)
            ? "Table '" + name + "' is currently used as a scale table for some junctions or materials." +
                  " Delete table?"
            : "Delete '" + name + "' table?";
    if (MsgBox(question, platform::vbOKCancel + platform::vbQuestion, Version::Texts().AppTitle) != platform::vbOK) return;
    const int16_t t = CostMgr.GetScaleTableIndex(CostDBPath, name);
    CostMgr.DeleteScaleTable(t > 0 ? CostMgr.GetScaleTableFileName(t) : CostDBPath, name);
    // No item may keep scaling by a table that is gone.
    for (int16_t i = 1; i <= CostMgr.NumberOfCostItems(); ++i)
        if (const auto item = CostMgr.CostItem(i)) {
            // An item can name the table for size and for time separately, so both fields are
            // checked. Names are compared without regard to case.
            if (TextBasics::equalsIgnoringCase(item->SizeScaleTable, name)) item->SizeScaleTable = kNone;
            if (TextBasics::equalsIgnoringCase(item->TimeScaleTable, name)) item->TimeScaleTable = kNone;
        }
    LVW_ScaleTables.Remove(entry);
    // Reset before showTable is called below. Otherwise it would store the deleted table's cells
    // into whichever table now has that number.
    CurrentScaleTable = 0;
    ScaleTableChanged = false;
    DBSaved = false;
    if (LVW_ScaleTables.count() == 0)
        setTablesShown(false);
    else
        showTable(1);
}

void CostDatabaseForm::BTN_EditTableGrid_Click() {
    if (CurrentScaleTable < 1) return;
    const int tool =
        ABR_Local.PopupMenu("Table", BTN_EditTableGrid.left(), BTN_EditTableGrid.top() + BTN_EditTableGrid.height());
    // 0 means that the menu was closed without a choice.
    if (tool == 0) return;
    HourglassPointer hourglass;
    Grid& g = GRD_ScaleTable;
    switch (tool) {
    case kPaste: Junction::PasteClipboardIntoGrid(g); break;
    case kClearAll:
        // Rebuilding the grid empties the cells and also refills the unit list. CostMgr keeps the
        // old points until StoreScaleTable runs.
        ShowScaleTableGrid(CostMgr.GetScaleTableType(CurrentScaleTable), CostMgr.GetScaleTableFormat(CurrentScaleTable));
        break;
    case kImport: Junction::ImportGridDataFromFile(g, 2507); break;
    // Copying changes nothing in the grid, so it returns before the flags below are set.
    case kCopy: Junction::CopyGridToClipboard(g); return;
    default: return;
    }
    // What the tool put into the grid is the table's data from now on, so it must not be lost on leaving it.
    ScaleTableChanged = true;
    DBSaved = false;
}

// --- the Summary page ---

namespace {

std::string valueText(float value) { return CommonNumbers::textOfSingle(value); }

// The comma-separated parts of a reference, trimmed; at least three.
std::vector<std::string> referenceParts(const std::string& reference) {
    // Three parts are always there to index: "Steel, 4 inch" gives "Steel", "4 inch" and an empty
    // string, and an empty reference gives three empty strings. Callers can so read parts 0 to 2
    // without a size check.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = reference.find(',', start);
        // After the last comma the length passed is npos, which takes the rest of the text.
        parts.push_back(TextBasics::trimmed(reference.substr(start, comma == std::string::npos ? comma : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    while (parts.size() < 3) parts.emplace_back();
    return parts;
}

// Builds the line shown for one cost item. The wording depends on what the item refers to and, for
// junctions and fittings, on whether its value is a cost or a multiplier on a table.
std::string summaryText(const Optimization::CCostItem& item, int16_t refersTo) {
    const std::string typeName = Optimization::GetCostTypeName(item.CostType, 0);
    const std::string name = TextBasics::trimmed(item.Name);
    std::string text;
    if (refersTo == Optimization::RefersTo::Fitting)
        text = typeName + " (" + item.MaterialName + ", " + item.MaterialSize + ", " + item.MaterialType + ") =";
    else
        text = CommonStrings::IsStringDefined(name) ? name + " (" + typeName + ")= " : typeName + "= ";
    const bool timeTable = CommonStrings::IsStringDefined(item.TimeScaleTable);
    if (refersTo == Optimization::RefersTo::Pipe) {
        text += valueText(item.CostValue) + " per " + item.DependentUnits;
        // Cost types 1 and 2 have one unit, such as "12.5 per m". The others are also counted per
        // a second unit, as in "12.5 per m per year", and only these name a time table.
        if (item.CostType != 1 && item.CostType != 2) {
            text += " per " + item.Dependent2Units;
            if (timeTable) text += " (Time table: " + item.TimeScaleTable + ")";
        }
        return text;
    }
    if (item.CostType < 1 || item.CostType > 3) return text;
    // Usage 2 means that the cost comes from the table and the item's value multiplies it. With
    // usage 1 it is the other way round: the value is the cost and the table scales it.
    if (item.TableUsage == 2) {
        text += "Multiplier: " + valueText(item.CostValue) + " (Cost table: " + item.SizeScaleTable + ")";
    } else {
        text += valueText(item.CostValue) +
                (item.CostPer == Optimization::CostPer::Item ? std::string(" per item") : " per " + item.DependentUnits);
        if (item.TableUsage == 1 && CommonStrings::IsStringDefined(item.SizeScaleTable))
            text += " (Multiplier table: " + item.SizeScaleTable + ")";
    }
    if (timeTable) text += " (Time table: " + item.TimeScaleTable + ")";
    return text;
}

// The first of a level's three pictures for the internal database, the second for an external one, the third for
// the local user database.
std::string sourcePicture(int firstIcon, int16_t sourceDBIndex) {
    // A source index of 1 adds 0, 2 adds 2 and anything else adds 1. With a first icon of 4 that
    // gives pictures 4, 6 and 5.
    return std::to_string(firstIcon + (sourceDBIndex == 1 ? 0 : sourceDBIndex == 2 ? 2 : 1));
}

// A node of the summary tree under the parent, unless one with the key is there already; its key either way.
std::string summaryNode(platform::ui::TreeView& tree, const std::string& parent, const std::string& key,
                        const std::string& text, const std::string& icon) {
    // Several groups share their upper levels, such as two sizes of one material, so a node
    // already in the tree is reused. An empty parent makes a root.
    if (tree.find(key) < 0) tree.Add(parent, parent.empty() ? tvwLast : tvwChild, key, text, icon);
    return key;
}

}  // namespace

void CostDatabaseForm::FillSummaryTree() {
    TVW_Summary.Clear();
    setTreeButtons(kSummaryPage);
    if (!DBLoaded) return;
    // The first item decides for the whole database, as knowledge-base costs are listed by item
    // and not by group.
    if (const auto first = CostMgr.CostItem(1); first && first->IsKBaseCost) {
        FillKBaseSummaryTree();
        return;
    }
    HourglassPointer hourglass;
    // Hidden while it is filled, so that it is not redrawn for each node; the loop skips unusable
    // groups with continue, so the tree is shown again at the end.
    TVW_Summary.setVisible(false);
    const auto node = [this](const std::string& parent, const std::string& key, const std::string& text,
                             const std::string& icon) { return summaryNode(TVW_Summary, parent, key, text, icon); };
    // The pipe pictures follow the source of the engineering database's first material.
    const int16_t source = EngMaterials.size() > 1 ? EngMaterials[1].MSTSourceDBIndex : int16_t{0};
    for (int16_t g = 1; g <= CostMgr.NumberOfCostGroups(); ++g) {
        const Optimization::CCostGroup* group = CostMgr.CostGroup(g);
        if (!group) continue;
        // A pipe group's reference holds material, size and type; a junction group's holds the
        // type name and the component. A fitting's is a number and is read separately below.
        const std::vector<std::string> parts = referenceParts(group->RefersToName);
        std::string parent;
        if (group->RefersToType == Optimization::RefersTo::Pipe) {
            node("", "PipeCosts", "Pipe Costs", "12");
            // Each key extends its parent's key, as in "mSteel", "mSteel-s4 inch" and "mSteel-s4
            // inch-t" plus the type. The same size under two materials so gets two nodes.
            const std::string material = node("PipeCosts", "m" + parts[0], parts[0], sourcePicture(1, source));
            const std::string size = node(material, material + "-s" + parts[1], parts[1], sourcePicture(4, source));
            parent = node(size, size + "-t" + parts[2], parts[2], sourcePicture(7, source));
        } else if (group->RefersToType == Optimization::RefersTo::Junction) {
            node("", "JctCosts", "Junction Costs", "13");
            const std::string type = node("JctCosts", "j" + parts[0], parts[0], "17");
            // SplitRpmText works in place and may fill configuration; when it stays empty, the
            // items hang directly under the component without a further level.
            std::string component = parts[1], configuration;
            // A compressor's items may be priced per curve configuration, named behind the component.
            if (COMPDATA::GetJunctionTypeByName(parts[0]) == 17) CommonStrings::SplitRpmText(component, configuration);
            parent = node(type, type + "-n" + component, component, "15");
            if (!configuration.empty()) parent = node(parent, parent + "-cfg" + configuration, configuration, "19");
        } else if (group->RefersToType == Optimization::RefersTo::Fitting) {
            // Fittings are named through the program's fittings catalog; a fitting it does not hold is left out.
            const std::string reference = TextBasics::trimmed(group->RefersToName);
            // A reference that is not a number cannot be looked up, and without a catalog there is
            // no name to show, so the group is passed over.
            if (!PipesState().AddLossMgr || !CommonNumbers::isNumericText(reference)) continue;
            const int32_t index = PipesState().AddLossMgr->GetAddLossIndex(static_cast<int32_t>(CommonNumbers::ParseDouble(reference)));
            const CAddLoss* fitting = index > 0 ? PipesState().AddLossMgr->AddLossItem(index) : nullptr;
            if (!fitting) continue;
            node("", "AddLossCosts", "Fittings/Losses Costs", "14");
            const std::string categoryText = CAddLossMgr::GetAddLossCatText(fitting->Category, 0);
            const std::string category = node("AddLossCosts", "alt" + categoryText, categoryText, "18");
            const std::string name = fitting->GetDisplayName(2, true);
            parent = node(category, category + "-n" + name, name, "16");
        } else {
            continue;
        }
        // Items carry their number within the group in the key, since two items may have the same
        // text.
        for (int16_t i = 1; i <= group->NumberOfCostItems(); ++i)
            if (const auto item = group->CostItem(i))
                TVW_Summary.Add(parent, tvwChild, parent + "-c" + std::to_string(i),
                                summaryText(*item, group->RefersToType), "11");
    }
    TVW_Summary.setVisible(true);
}

// Walks the cost items directly and places each under its pipe or under its junction type and
// component. Items that refer to anything else are left out.
void CostDatabaseForm::FillKBaseSummaryTree() {
    HourglassPointer hourglass;
    TVW_Summary.setVisible(false);
    const auto node = [this](const std::string& parent, const std::string& key, const std::string& text,
                             const std::string& icon) { return summaryNode(TVW_Summary, parent, key, text, icon); };
    for (int16_t i = 1; i <= CostMgr.NumberOfCostItems(); ++i) {
        const auto item = CostMgr.CostItem(i);
        if (!item) continue;
        // Only the first part of the reference names the object here; the junction type comes from
        // the item's own JctType.
        const std::string object = referenceParts(item->RefersToName)[0];
        // An item that uses a table shows the table's name in place of a value. For pipes the
        // plain value is followed by its unit.
        const bool table = item->TableUsage != 0;
        std::string text = Optimization::GetCostTypeName(item->CostType, 0) + "= ";
        std::string parent;
        if (item->RefersToType == Optimization::RefersTo::Pipe) {
            node("", "PipeCosts", "Pipe Costs", "12");
            parent = node("PipeCosts", object, object, "1");
            text += table ? " Cost Table: " + item->SizeScaleTable
                          : valueText(item->CostValue) + " per " + item->DependentUnits;
        } else if (item->RefersToType == Optimization::RefersTo::Junction) {
            node("", "JctCosts", "Junction Costs", "13");
            const std::string typeName = COMPDATA::GetJunctionTypeName(item->JctType);
            const std::string type = node("JctCosts", "j" + typeName, typeName, "17");
            parent = node(type, type + "-n" + object, object, "15");
            text += table ? " Cost Table: " + item->SizeScaleTable : valueText(item->CostValue);
        } else {
            continue;
        }
        // The item number counts through the whole database, so keys stay distinct even when
        // several items share a parent.
        TVW_Summary.Add(parent, tvwChild, parent + "-c" + std::to_string(i), text, "11");
    }
    TVW_Summary.setVisible(true);
}

// Turns the tree into text lines, each node before its children, as the user sees it fully opened.
// Both copying and saving use it, so the two give the same lines.
std::vector<std::string> CostDatabaseForm::SummaryLines() const {
    std::vector<std::string> lines;
    // A std::function is used because the lambda calls itself. Each level adds four blanks, so an
    // item at depth 3 starts after 12.
    const std::function<void(int, int)> add = [&](int n, int depth) {
        lines.push_back(std::string(static_cast<size_t>(depth) * 4, ' ') + TVW_Summary.node(n).text);
        for (int child : TVW_Summary.children(n)) add(child, depth + 1);
    };
    for (int root : TVW_Summary.roots()) add(root, 0);
    return lines;
}

void CostDatabaseForm::BTN_CopySummary_Click() {
    HourglassPointer hourglass;
    const std::vector<std::string> lines = SummaryLines();
    // With nothing to copy it returns before the clipboard is cleared, so the user's earlier
    // contents survive.
    if (lines.empty()) return;
    std::string text;
    // The line break goes before every line but the first, so the copied text does not end in an
    // empty line.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    platform::system::clipboard().Clear();
    platform::system::clipboard().SetText(text);
}

void CostDatabaseForm::BTN_SaveSummary_Click() {
    CMDialog.DialogTitle = "Save Cost Database Summary As";
    CMDialog.Filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
    CMDialog.FilterIndex = 1;
    CMDialog.DefaultExt = ".txt";
    CMDialog.FileName = "*.txt";
    CMDialog.HelpContext = kCostDatabaseFormHelpTopic;
    CMDialog.Flags = 2070;
    // Cancelling the file dialog ends here without writing anything.
    if (!CMDialog.ShowSave()) return;
    HourglassPointer hourglass;
    const std::vector<std::string> lines = SummaryLines();
    std::string failure;
    const bool written = CommonFiles::RewriteFile(
        CMDialog.FileName,
        [&](std::ostream& out) {
            // Unlike the clipboard text, every line in the file ends with a break, including the
            // last.
            for (const std::string& line : lines) out << line << "\r\n";
            // Reports the stream's state to RewriteFile, so a full disk, for example, does not
            // pass unnoticed as a finished write.
            return static_cast<bool>(out);
        },
        &failure);
    if (!written) {
        platform::Beep();
        costDatabaseFormWarn("The following error occurred while saving to file:\r\n\r\n      " + failure);
    }
}
