// The Database Manager: its opening, the connection tab, the user defaults, the parent scenario's connections
// and closing. The available-list edits are in DatabaseManagerForm_lists.cpp, the cost tab in
// DatabaseManagerForm_costs.cpp.
#include "ui/databases/DatabaseManagerForm.h"

#include "platform/ui/Layout.h"

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/DatabaseObject.h"
#include "files/databases/DatabaseConnections.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/Databases.h"
#include "files/databases/PreferenceDatabases.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/SettingsState.h"
#include "foundation/CommonFiles.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Screen.h"
#include "ui/databases/DatabaseSectionLists.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "ui/databases/ShowDBForm.h"
#include "ui/databases/DatabaseWindowLinks.h"
#include "ui/databases/DatabaseWindowSupport.h"
#include "files/databases/DatabasesState.h"
#include "files/FilesState.h"

using namespace platform::ui;

namespace {

constexpr int32_t kDatabaseManagerFormHelpTopic = 511;

void information(const std::string& text) {
    platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle);
}
void warning(const std::string& text) { platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }
// Any answer other than Yes counts as a refusal.
bool askYesNo(const std::string& text) {
    return platform::MsgBox(text, platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes;
}

// Reduces a tab caption to a form that can be compared, whatever its padding or access key: "
// &Connect to Database  " becomes "ConnecttoDatabase" and "  Associa&tions  " becomes
// "Associations".
std::string withoutAccelerators(const std::string& caption) {
    std::string out;
    for (char c : caption)
        if (c != '&' && c != ' ') out += c;
    return out;
}

// These three give the number of the tree image for a database's source kind. Engineering uses 1
// to 3 and cost the same pattern moved up by three, so kind 2 gives 3 and 6. For energy cost, kind
// 1 has its own image, 8, when connected; in the available tree it shares 9 with the other kinds.
int engineeringImage(int16_t kind) { return kind == 1 ? 1 : kind == 2 ? 3 : 2; }
int costImage(int16_t kind) { return kind == 1 ? 4 : kind == 2 ? 6 : 5; }
int energyImage(int16_t kind, bool connected) { return kind == 2 ? 10 : kind == 1 && connected ? 8 : 9; }

// Adds a node under the parent key (a root node for an empty key); a repeated key gets the position after it, so
// that two entries naming one file both show.
int addNode(TreeView& tree, const std::string& parentKey, const std::string& key, const std::string& text, int image) {
    // With "a.dat" in the tree the next one becomes "a.dat#2", then "a.dat#3". Node positions
    // start at 1, so a result below 1 from find means that the key is free.
    std::string unique = key;
    for (int n = 2; tree.find(unique) >= 1; ++n) unique = key + "#" + std::to_string(n);
    // A parent key that is not in the tree does not lose the entry: it falls through and becomes a
    // root node.
    if (!parentKey.empty() && tree.find(parentKey) >= 1)
        return tree.Add(parentKey, tvwChild, unique, text, std::to_string(image));
    return tree.Add("", tvwLast, unique, text, std::to_string(image));
}

}  // namespace

// Connect to Database: the two trees, each with its expand buttons, above the colour legend at the left; the
// chosen database's sections and the buttons that change the lists at the right. Cost Database Info: the list, the
// multipliers and the scale-table choices in reading order.
void DatabaseManagerForm::layOutDialog() {
    // A chosen database's path is shortened to 80 characters, which wrap to two lines in the tree's width.
    constexpr int kTree = 5400, kTreeHeight = 1800, kRight = 4800, kPathHeight = 420;
    // Index 0 belongs to the available tree and 1 to the connected tree, as in the button handlers
    // and treeButtons.
    const auto expandButtons = [this](int k) {
        return row({item(BTN_ExpandTree[k]), item(BTN_ExpandNode[k]), item(BTN_CollapseTree[k])});
    };
    LayoutNode connect = frame(
        FRM_TabFolder[0],
        {row({column({item(LBL_AvailableDB), item(TVW_AvailableDB[0], kTree, kTreeHeight), item(LBL_FileName[0], kTree, kPathHeight),
                      expandButtons(0), row({item(BTN_AddConnection), item(BTN_DisconnectDB)}), item(LBL_ConnectedDB),
                      item(TVW_ConnectedDB, kTree, kTreeHeight), expandButtons(1), item(LBL_DBInternalColor),
                      item(LBL_DBExternalColor), item(LBL_DBLocalUserColor)}),
              column({item(LBL_Sections), item(LST_ConnectedDB, kRight, 2400), item(BTN_Content[0]),
                      row({item(BTN_UserDefaults), item(BTN_SetDefaults)}), item(BTN_AddRemove),
                      item(BTN_AddEngineeringDB), item(BTN_AddCostDB), item(BTN_AddEnergyCostDB),
                      item(BTN_RemoveAvailableDB), item(BTN_RemoveAllCostDBs)})})});
    // The multipliers' table keeps the size fitted to its rows and columns at load: stretched, it would show an
    // empty grey field.
    LayoutNode multipliers = item(GRD_GlobalMultipliers);
    multipliers.growX = multipliers.growY = false;
    LayoutNode costs = frame(FRM_TabFolder[1],
                             {item(LBL_CostDatabases), item(LST_CostDatabases, kTree, 1500), item(LBL_Global),
                              std::move(multipliers), item(BTN_UserCostUnity), item(LBL_ScaleTableFlags),
                              item(CHK_ScaleTableFlags[1]), item(CHK_ScaleTableFlags[2]), item(LBL_Comment, 8400, 750)});
    // Edit Database: the source at the left, the database being changed at the right, each under the headings of
    // its description, path (two lines of a long path), section and items.
    constexpr int kSide = 4500, kPathLines = 510, kItemsHeight = 1800;
    // Turns on word wrap as well as building the column, so a long title or path breaks inside the
    // given height instead of running past the side's width.
    const auto described = [](Label& heading, Label& value, int height) {
        value.setWordWrap(true);
        return column({item(heading), item(value, kSide, height)});
    };
    LayoutNode source = frame(
        FRM_SourceDB,
        {item(OPT_SourceDBType[0]), item(OPT_SourceDBType[1]), item(OPT_SourceDBType[2]), item(OPT_SourceDBType[3]),
         item(BTN_SelectSourceDB), described(LBL_SourceHeading[0], LBL_SourceDBTitle, 255),
         described(LBL_SourceHeading[1], LBL_SourceDBFileName, kPathLines), item(LBL_SourceHeading[2]),
         item(CMB_SourceSection, kSide, -1), item(LBL_SourceHeading[3]), item(LST_SourceDBItems, kSide, kItemsHeight),
         row({item(BTN_SelSource[0]), item(BTN_SelSource[1]), item(BTN_SelSource[2])})});
    // The section box takes 4500 - 1500 = 3000 of the side's width, which leaves room for the
    // delete button in the same row.
    LayoutNode target = frame(
        FRM_EditDB,
        {row({item(BTN_SelectTargetDB), item(BTN_AddNewDB), item(BTN_DeleteDB)}),
         described(LBL_TargetHeading[0], LBL_TargetDBTitle, 255),
         described(LBL_TargetHeading[1], LBL_TargetDBFileName, kPathLines), item(LBL_TargetHeading[2]),
         row({item(CMB_TargetSection, kSide - 1500, -1), item(BTN_DeleteSection)}), item(LBL_TargetHeading[3]),
         item(LST_TargetDBItems, kSide, kItemsHeight),
         row({item(BTN_SelTarget[0]), item(BTN_SelTarget[1]), item(BTN_SelTarget[2]), item(BTN_DeleteTargetItem)}),
         item(BTN_TargetContent)});
    LayoutNode edit = frame(FRM_TabFolder[3], {row({std::move(source), std::move(target)}),
                                               row({item(BTN_TransferItems[0]), item(BTN_TransferItems[1])})});
    // The pages must be listed in the order of the tab indexes set in the constructor. The third
    // belongs to Associations, which Form_Load hides, so its frame is laid out automatically.
    declareLayout(*this, column({tabs(TAB_Databases, {column({std::move(connect)}), column({std::move(costs)}),
                                                      column({automatic(FRM_TabFolder[2])}),
                                                      column({std::move(edit)})}),
                                 row({item(BTN_SameAsParent)}), buttons({&BTN_Close, &BTN_Help})}));
}

// Builds the controls first, then the layout, then the event handlers. No database is read here;
// the lists and trees are filled in Form_Load, so the window can be loaded again with fresh
// content.
DatabaseManagerForm::DatabaseManagerForm(Model model) : Form("DatabaseManagerForm", "Database Manager"), model_(model) {
    const char* const tabs[] = {"  &Connect to Database  ", "  Cost Database Info  ", "  Associa&tions  ",
                                "  &Edit Database  "};
    for (int t = 0; t < 4; ++t) {
        TAB_Databases.setTabCaption(t, tabs[t]);
        FRM_TabFolder[t].setContainer(&TAB_Databases);
        TAB_Databases.placeOnTab(FRM_TabFolder[t], t);
    }
    BTN_Close.setCaption("Cl&ose");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_SameAsParent.setCaption("Same As Paren&t    ");
    // The id 1 is what sameAsParentMenu compares the menu's result with.
    ABR_Local.addTool(1, "Database Sections");
    ABR_Local.addBand("Local", ddBTPopup);
    ABR_Local.addToolToBand("Local", 1);
    const char* const addTools[] = {"Add Engineering Database...", "Add Cost Database...", "Add Energy Cost Database...",
                                    "Remove Selected Database"};
    ABR_AddDB.addBand("AddDB", ddBTPopup);
    // The ids 1 to 4 follow the order of addTools and are the case labels in addRemoveMenu. Moving
    // an entry in one place means moving it in the other.
    for (int id = 1; id <= 4; ++id) {
        ABR_AddDB.addTool(id, addTools[id - 1]);
        ABR_AddDB.addToolToBand("AddDB", id);
    }
    LBL_AvailableDB.setCaption("Available Data&bases:");
    LBL_ConnectedDB.setCaption("Co&nnected Databases:");
    LBL_Sections.setCaption("Database &Sections (Select Desired Sections):");
    BTN_AddConnection.setCaption("v  &Add to Connections  v");
    BTN_DisconnectDB.setCaption("&Disconnect Database");
    BTN_Content[0].setCaption("Revie&w Content...");
    BTN_UserDefaults.setCaption("&User Default");
    BTN_SetDefaults.setCaption("Set as Defau&lt");
    BTN_AddRemove.setCaption("E&dit Available List    ");
    BTN_AddEngineeringDB.setCaption("Add &Engineering Database...");
    BTN_AddCostDB.setCaption("Add Cost Databa&se...");
    BTN_AddEnergyCostDB.setCaption("Add Energy &Cost Database...");
    BTN_RemoveAvailableDB.setCaption("&Remove Database");
    BTN_RemoveAllCostDBs.setCaption("R&emove All Cost DBs");
    // It has no action.
    BTN_RemoveAllCostDBs.setVisible(false);
    for (int k = 0; k < 2; ++k) {
        BTN_ExpandTree[k].setCaption("Expand All");
        BTN_ExpandNode[k].setCaption("Expand Branch");
        BTN_CollapseTree[k].setCaption("Collapse All");
        BTN_ExpandTree[k].setToolTipText("Expand Entire Tree");
        BTN_ExpandNode[k].setToolTipText("Expand Entire Branch");
        BTN_CollapseTree[k].setToolTipText("Collapse Tree and All Branches");
    }
    LBL_DBInternalColor.setCaption("Corvane Internal Database (Read-Only)");
    LBL_DBExternalColor.setCaption("External Database (Read-Only)");
    LBL_DBLocalUserColor.setCaption("Local User Database");
    // In this mode a click switches one row on or off and leaves the others alone, which
    // LST_ConnectedDB_Click relies on when it handles just the row at listIndex.
    LST_ConnectedDB.setMultiSelect(vbMultiSelectSimple);
    for (Control* c : std::initializer_list<Control*>{
             &LBL_AvailableDB, &TVW_AvailableDB[0], &LBL_FileName[0], &LBL_ConnectedDB, &TVW_ConnectedDB,
             &LBL_Sections, &LST_ConnectedDB, &BTN_AddConnection, &BTN_DisconnectDB, &BTN_Content[0],
             &BTN_UserDefaults, &BTN_SetDefaults, &BTN_AddRemove, &PIC_ButtonAddRemove, &BTN_AddEngineeringDB,
             &BTN_AddCostDB, &BTN_AddEnergyCostDB, &BTN_RemoveAvailableDB, &BTN_RemoveAllCostDBs, &BTN_ExpandTree[0],
             &BTN_ExpandTree[1], &BTN_ExpandNode[0], &BTN_ExpandNode[1], &BTN_CollapseTree[0], &BTN_CollapseTree[1],
             &LBL_DBInternalColor, &LBL_DBExternalColor, &LBL_DBLocalUserColor})
        c->setContainer(&FRM_TabFolder[0]);
    for (Control* c : std::initializer_list<Control*>{&LBL_CostDatabases, &LST_CostDatabases, &LBL_Global,
                                                      &GRD_GlobalMultipliers, &BTN_UserCostUnity, &LBL_ScaleTableFlags,
                                                      &CHK_ScaleTableFlags[1], &CHK_ScaleTableFlags[2], &LBL_Comment})
        c->setContainer(&FRM_TabFolder[1]);
    LBL_CostDatabases.setCaption("&Connected Cost Databases:");
    LBL_Global.setCaption("Multipliers on Cost Items:");
    BTN_UserCostUnity.setCaption("Set All &Multipliers to One");
    LBL_ScaleTableFlags.setCaption("Treat Scale Tables As Discrete For:");
    CHK_ScaleTableFlags[1].setCaption("Compressor &Power Scale Tables");
    CHK_ScaleTableFlags[2].setCaption("Control &Valve CV Scale Tables");
    LBL_Comment.setCaption(
        "If the box is checked then all tables of that type in this cost database will use the next higher cost in "
        "the table, if an exact match is not found. This will only be done for non-recurring items while in the "
        "discrete optimization phase of the analysis.");
    GRD_GlobalMultipliers.setEditable(true);
    // Comes before layOutDialog, which also places the controls of the Edit Database page.
    setupEditTab();
    // The legend's swatches are the colours the trees draw each kind of database in.
    LBL_DBInternalColor.setBackColor(0x00C0C0C0);
    LBL_DBExternalColor.setBackColor(0x00FFC0C0);
    LBL_DBLocalUserColor.setBackColor(0x00C0FFC0);
    // The drop-down arrows beside Same As Parent and Edit Available List would stand as empty boxes: each button
    // opens its menu itself.
    PIC_ButtonImage.setVisible(false);
    PIC_ButtonAddRemove.setVisible(false);
    // Placed after the captions, containers and visibility are set, so the layout works on the
    // controls as they will appear.
    layOutDialog();

    DatabaseWindows::AttachWindowBehaviour(*this, BTN_Help, kDatabaseManagerFormHelpTopic);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // Closing by the button and closing the window itself both pass through this event, so the
    // changes are committed in one place.
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    // Disables the frames of the pages not showing, so that their controls do not take part while
    // hidden.
    TAB_Databases.on(Event::Click, [this](EventArgs&) {
        for (int t = 0; t < 4; ++t) FRM_TabFolder[t].setEnabled(t == TAB_Databases.currentTab());
    });
    BTN_SameAsParent.on(Event::Click, [this](EventArgs&) { sameAsParentMenu(); });
    PIC_ButtonImage.on(Event::Click, [this](EventArgs&) { sameAsParentMenu(); });
    BTN_AddRemove.on(Event::Click, [this](EventArgs&) { addRemoveMenu(); });
    PIC_ButtonAddRemove.on(Event::Click, [this](EventArgs&) { addRemoveMenu(); });
    TVW_AvailableDB[0].on(Event::NodeClick, [this](EventArgs& e) { availableNodeClick(e.item); });
    TVW_AvailableDB[0].on(Event::DblClick, [this](EventArgs&) {
        if (TVW_AvailableDB[0].selectedItem() >= 1) BTN_AddConnection_Click();
    });
    TVW_ConnectedDB.on(Event::NodeClick, [this](EventArgs& e) { connectedNodeClick(e.item); });
    LST_ConnectedDB.on(Event::Click, [this](EventArgs&) { LST_ConnectedDB_Click(); });
    BTN_AddConnection.on(Event::Click, [this](EventArgs&) { BTN_AddConnection_Click(); });
    BTN_DisconnectDB.on(Event::Click, [this](EventArgs&) { BTN_DisconnectDB_Click(); });
    BTN_Content[0].on(Event::Click, [this](EventArgs&) { BTN_Content_Click(); });
    BTN_UserDefaults.on(Event::Click, [this](EventArgs&) { BTN_UserDefaults_Click(); });
    BTN_SetDefaults.on(Event::Click, [this](EventArgs&) { BTN_SetDefaults_Click(); });
    BTN_AddEngineeringDB.on(Event::Click, [this](EventArgs&) { addEngineeringOrEnergy(false); });
    BTN_AddCostDB.on(Event::Click, [this](EventArgs&) { addCostDatabase(); });
    BTN_AddEnergyCostDB.on(Event::Click, [this](EventArgs&) { addEngineeringOrEnergy(true); });
    BTN_RemoveAvailableDB.on(Event::Click, [this](EventArgs&) { removeAvailableDatabase(); });
    for (int k = 0; k < 2; ++k) {
        // The reference names a member of the form, so the handlers that capture it stay valid
        // after the loop ends, for as long as the form exists.
        TreeView& tree = k == 0 ? TVW_AvailableDB[0] : TVW_ConnectedDB;
        BTN_ExpandTree[k].on(Event::Click, [&tree](EventArgs&) {
            for (int n = 1; n <= tree.nodeCount(); ++n) tree.setExpanded(n, true);
        });
        BTN_CollapseTree[k].on(Event::Click, [&tree](EventArgs&) {
            for (int n = 1; n <= tree.nodeCount(); ++n) tree.setExpanded(n, false);
        });
        BTN_ExpandNode[k].on(Event::Click, [&tree](EventArgs&) {
            if (tree.selectedItem() >= 1) tree.setExpanded(tree.selectedItem(), true);
        });
    }
    LST_CostDatabases.on(Event::Click, [this](EventArgs&) { LST_CostDatabases_Click(); });
    BTN_UserCostUnity.on(Event::Click, [this](EventArgs&) {
        SetAllMultipliersToOne();
        ConnectionsChanged = true;
    });
    // Row 0 and column 0 hold the headings, and a cell reading "NA" has no multiplier to edit; all
    // of these are refused.
    GRD_GlobalMultipliers.on(Event::BeforeEdit, [this](EventArgs& e) {
        if (e.row < 1 || e.col < 1 || GRD_GlobalMultipliers.textMatrix(e.row, e.col) == "NA") {
            e.cancel = true;
            return;
        }
        // Zero means no edit is under way. The first cell is kept until AfterEdit sets it back to
        // 0, so a repeated event during the same edit does not replace it.
        if (editRow_ == 0) {
            editRow_ = e.row;
            editCol_ = e.col;
        }
    });
    // Refuses text that is not a positive number. "1.5" passes; "1.5x" fails because stod stops
    // before the end, and "abc" because it throws. Blank text is let through.
    GRD_GlobalMultipliers.on(Event::ValidateEdit, [this](EventArgs& e) {
        const std::string text = TextBasics::trimmed(GRD_GlobalMultipliers.editText());
        if (text.empty()) return;
        double value = 0;
        std::size_t used = 0;
        bool numeric = true;
        try {
            value = std::stod(text, &used);
            numeric = used == text.size();
        } catch (...) {
            numeric = false;
        }
        const char* refusal = !numeric ? "Only real numbers allowed in this field."
                              : !(value > 0) ? "Value must be greater than zero."
                                             : nullptr;
        if (refusal == nullptr) return;
        platform::Beep();
        warning(refusal);
        e.cancel = true;
    });
    GRD_GlobalMultipliers.on(Event::AfterEdit, [this](EventArgs&) {
        editRow_ = 0;
        editCol_ = 0;
        ConnectionsChanged = true;
    });
}

// Fills the window from the current state and then clears the change flags. The available lists,
// the multiplier grid and the connected tree come first; ConnectionsChanged is reset near the end,
// so nothing done while filling counts as an edit by the user.
void DatabaseManagerForm::Form_Load() {
    // Loaded again, the window commits its changes again when it closes.
    closing_ = false;
    // The cost controls stay off until a cost database is chosen in its list.
    EnableCostControls(false);
    // The tab is found by its caption, not by a fixed index.
    for (int t = 0; t < TAB_Databases.tabs(); ++t)
        if (withoutAccelerators(TAB_Databases.tab(t).caption) == "Associations") TAB_Databases.setTabVisible(t, false);
    CommonControls::CenterFormUpperThird(*this);
    for (int k = 0; k < 2; ++k) {
        BTN_ExpandTree[k].setVisible(true);
        BTN_ExpandNode[k].setVisible(true);
        BTN_CollapseTree[k].setVisible(true);
    }
    LoadAvailableLists();
    AvailListChanged = false;
    SetupMultiplierGrid();
    FillConnectedTree();
    EnableConnectionButtons(0);
    // One slot more than the number of fields lets a section number, which starts at 1, be used
    // directly as the index.
    SectionChanged.assign(static_cast<size_t>(CDatabaseObject::NumberOfFields()) + 1, false);
    TAB_Databases.setTab(0);
    // FillingLists marks a change made by the code, so that setting the option is not handled as a
    // choice by the user.
    FillingLists = true;
    OPT_SourceDBType[0].setValue(true);
    FillingLists = false;
    ClearTargetDatabase();
    // Same As Parent needs a scenario numbered above 1; without a scenario manager, or at number 1
    // or below, the command is switched off.
    if (model_.Files().ScenarioManager == nullptr || model_.Files().ScenarioManager->CurrentNumber() <= 1) {
        PIC_ButtonImage.setVisible(false);
        BTN_SameAsParent.setEnabled(false);
    }
    // Matches the tab set to 0 above: the first page is enabled and the others wait for a click on
    // their tab.
    for (int t = 0; t < 4; ++t) FRM_TabFolder[t].setEnabled(t == 0);
    ConnectionsChanged = false;
    screen().setMousePointer(vbDefault);
    // The warning appears when the model has results that could be lost and the user's preferences
    // ask for such warnings.
    if (DatabaseWindows::surroundings().HasOutputResults(model_) && IOFILES::SettingsState().GeneralPreferences.ConfirmClear != 0)
        information("If you make any changes to the Database Manager then the Output window results will be cleared.");
}

// Reads the three lists before filling the tree, because a cost database is shown beneath an
// engineering database from the first list.
void DatabaseManagerForm::LoadAvailableLists() {
    AvailEngDBs = CUSTOM::ListAvailableDatabases(1);
    AvailCostDBs = CUSTOM::ReadUserDatabaseList();
    AvailEnergyDBs = CUSTOM::ListAvailableEnergyCostDatabases(1);
    FillAvailableTrees();
}

// Rebuilds the available tree from the three lists in memory. Engineering nodes go in first, since
// a cost node is added under the key of its parent, which is the parent's path.
void DatabaseManagerForm::FillAvailableTrees() {
    TreeView& tree = TVW_AvailableDB[0];
    tree.Clear();
    LBL_FileName[0].setCaption("");
    for (const AvailableDatabaseEntry& entry : AvailEngDBs)
        addNode(tree, "", entry.Path, entry.Description, engineeringImage(entry.Kind));
    for (AvailableDatabaseEntry& entry : AvailCostDBs) {
        const AvailableDatabaseEntry* parent = nullptr;
        for (const AvailableDatabaseEntry& eng : AvailEngDBs)
            if (eng.Path == entry.ParentFile) {
                parent = &eng;
                break;
            }
        // When no path matches, the parent is looked for by description, for example after its
        // file has moved. The path found is stored back into the entry, so a later connection and
        // a later write of the list both use it.
        if (parent == nullptr)
            for (const AvailableDatabaseEntry& eng : AvailEngDBs)
                if (eng.Description == entry.ParentDescription) {
                    parent = &eng;
                    entry.ParentFile = eng.Path;
                    break;
                }
        // A cost database without a parent in the list gets no node, but its entry stays in
        // AvailCostDBs.
        if (parent == nullptr) continue;
        addNode(tree, parent->Path, entry.Path, entry.Description, costImage(entry.Kind));
    }
    for (const AvailableDatabaseEntry& entry : AvailEnergyDBs)
        addNode(tree, "", entry.Path, entry.Description, energyImage(entry.Kind, false));
}

// Shows the connection at a position in the collection, counted from 1. A cost database goes under
// its parent's file and also into the list on the cost page; an energy cost database becomes a
// root node.
void DatabaseManagerForm::addConnectedNode(int16_t position, bool expandParent) {
    CDatabaseObject& db = DatabasesState().Databases(position);
    int node = 0;
    if (db.DBCategory == DatabaseCategory::Engineering) {
        node = addNode(TVW_ConnectedDB, "", db.FileName, db.Description, engineeringImage(db.DBSourceType));
    } else if (db.DBCategory == DatabaseCategory::Cost || db.DBCategory == DatabaseCategory::OutsideConstructionCost) {
        node = addNode(TVW_ConnectedDB, db.DBParentFileName, db.FileName, db.Description, costImage(db.DBSourceType));
        if (expandParent && TVW_ConnectedDB.parent(node) >= 1) TVW_ConnectedDB.setExpanded(TVW_ConnectedDB.parent(node), true);
        LST_CostDatabases.AddItem(db.Description);
        // The row keeps the position, not the description, so RemoveCostListEntry can find it.
        // BTN_DisconnectDB_Click must renew these numbers when positions move.
        LST_CostDatabases.setItemData(LST_CostDatabases.newIndex(), position);
    } else if (db.DBCategory == DatabaseCategory::EnergyCost) {
        node = addNode(TVW_ConnectedDB, "", db.FileName, db.Description, energyImage(db.DBSourceType, true));
    } else {
        // Knowledge-base connections are not offered here.
        return;
    }
    // The tag links the node to its database; connectedPosition reads it back. The key cannot
    // serve for this, since a repeated path gets a suffix.
    TVW_ConnectedDB.setTag(node, std::to_string(position));
    // Starts the temporary section flags that the section list edits. Code that sets such flags
    // for a new connection must do so after this call.
    db.InitTempFields();
}

// Goes over the collection three times, so that engineering databases are in the tree before their
// cost databases. With a cost database at position 1 and its parent at 2, a single pass would
// leave the cost database as a root node.
void DatabaseManagerForm::FillConnectedTree() {
    TVW_ConnectedDB.Clear();
    LST_CostDatabases.Clear();
    for (int pass = 0; pass < 3; ++pass)
        for (int16_t p = 1; p <= DatabasesState().Databases.Count(); ++p) {
            const int16_t category = DatabasesState().Databases(p).DBCategory;
            const bool inPass = pass == 0   ? category == DatabaseCategory::Engineering
                                : pass == 1 ? (category == DatabaseCategory::Cost ||
                                               category == DatabaseCategory::OutsideConstructionCost)
                                            : category == DatabaseCategory::EnergyCost;
            if (inPass) addConnectedNode(p, false);
        }
}

// The focus is 1 for the available tree, 2 for the connected tree and 0 for neither. The section
// list describes a connected database, so it is emptied for the other two.
void DatabaseManagerForm::EnableConnectionButtons(int focus) {
    BTN_AddConnection.setEnabled(focus == 1);
    BTN_DisconnectDB.setEnabled(focus == 2);
    BTN_Content[0].setEnabled(focus == 1 || focus == 2);
    if (focus != 2) LST_ConnectedDB.Clear();
}

// Rebuilds the collection without the named database. Those behind it move down by one, so
// removing 2 of 4 turns 3 and 4 into 2 and 3, and the positions kept in tree tags and list rows
// are out of date until the caller renews them.
void DatabaseManagerForm::RemoveDatabaseObject(const std::string& description) {
    const int16_t found = CUSTOM::FindDatabaseByDescription(description);
    if (found < 1) return;
    std::vector<CDatabaseObject> kept;
    for (int16_t p = 1; p <= DatabasesState().Databases.Count(); ++p)
        if (p != found) kept.push_back(DatabasesState().Databases(p));
    DatabasesState().Databases.Clear();
    for (const CDatabaseObject& db : kept) DatabasesState().Databases.Add(db);
    // The defaults are counted as the first positions of the collection, so the count drops when
    // the removed position lies within it.
    if (found <= DatabasesState().NumDefaultDatabases && DatabasesState().NumDefaultDatabases > 0) --DatabasesState().NumDefaultDatabases;
}

// The sign tells the list: positive for engineering, negative for cost, 0 for not found. Counting
// from 1 keeps the first entries apart from "not found", so the second cost database gives -2.
// Energy cost databases are not searched.
int DatabaseManagerForm::GetAvailableIndex(const std::string& description) const {
    for (size_t i = 0; i < AvailEngDBs.size(); ++i)
        if (AvailEngDBs[i].Description == description) return static_cast<int>(i) + 1;
    for (size_t i = 0; i < AvailCostDBs.size(); ++i)
        if (AvailCostDBs[i].Description == description) return -(static_cast<int>(i) + 1);
    return 0;
}

// Expects the position stored in the row, so it must be called before the rows are renumbered. It
// stops at the first match, since removing a row shifts the ones after it.
void DatabaseManagerForm::RemoveCostListEntry(int16_t position) {
    for (int i = 0; i < LST_CostDatabases.listCount(); ++i)
        if (LST_CostDatabases.itemData(i) == position) {
            LST_CostDatabases.RemoveItem(i);
            return;
        }
}

void DatabaseManagerForm::treeButtons(int tree, int node) {
    const TreeView& view = tree == 0 ? TVW_AvailableDB[0] : TVW_ConnectedDB;
    BTN_ExpandTree[tree].setEnabled(true);
    BTN_CollapseTree[tree].setEnabled(true);
    // Expand Branch is offered just for a node that has something beneath it.
    BTN_ExpandNode[tree].setEnabled(node >= 1 && !view.children(node).empty());
}

void DatabaseManagerForm::availableNodeClick(int node) {
    if (node < 1) return;
    LBL_FileName[0].setCaption(CommonFiles::ShortenPathForDisplay(TVW_AvailableDB[0].node(node).key, 80));
    EnableConnectionButtons(1);
    treeButtons(0, node);
}

// Turns a node into the position of its database, or 0 when the node does not exist, its tag is
// not a number or the position is no longer in the collection. Callers test for a value below 1
// before they use the collection.
int16_t DatabaseManagerForm::connectedPosition(int node) const {
    if (node < 1 || node > TVW_ConnectedDB.nodeCount()) return 0;
    try {
        const int position = std::stoi(TVW_ConnectedDB.node(node).tag);
        return DatabasesState().Databases.IsPosition(static_cast<int16_t>(position)) ? static_cast<int16_t>(position) : 0;
    } catch (...) {
        return 0;
    }
}

// Lists the clicked database's sections and marks those that are on. The rows go in before
// SelectDBSections, which works on the rows it finds.
void DatabaseManagerForm::connectedNodeClick(int node) {
    const int16_t position = connectedPosition(node);
    if (position < 1) return;
    const CDatabaseObject& db = DatabasesState().Databases(position);
    // Keeps LST_ConnectedDB_Click from taking the selections made here for clicks and writing them
    // back as edits.
    FillingLists = true;
    LST_ConnectedDB.Clear();
    for (const auto& [name, section] : db.FillDBSections(-2, {}, false)) {
        LST_ConnectedDB.AddItem(name);
        LST_ConnectedDB.setItemData(LST_ConnectedDB.newIndex(), section);
    }
    CUSTOM::SelectDBSections(db, LST_ConnectedDB);
    FillingLists = false;
    EnableConnectionButtons(2);
    treeButtons(1, node);
}

// Writes a clicked row into the temporary flags of the selected database. Nothing reaches the
// permanent flags until TransferTempFields runs, on closing or in Set as Default.
void DatabaseManagerForm::LST_ConnectedDB_Click() {
    if (FillingLists) return;
    const int entry = LST_ConnectedDB.listIndex();
    const int16_t position = connectedPosition(TVW_ConnectedDB.selectedItem());
    if (entry < 0 || position < 1) return;
    const auto section = static_cast<int16_t>(LST_ConnectedDB.itemData(entry));
    const bool chosen = LST_ConnectedDB.selected(entry);
    CDatabaseObject& db = DatabasesState().Databases(position);
    // When the flag is reported as set, the same section is turned off in the other connected
    // databases, so that it is taken from one of them. If A and B both hold fluids and the user
    // picks them in B, the flag in A goes to 0.
    if (db.SetTempField(section, chosen ? 1 : 0)) {
        SectionChanged[static_cast<size_t>(section)] = true;
        for (int n = 1; n <= TVW_ConnectedDB.nodeCount(); ++n) {
            const int16_t other = connectedPosition(n);
            if (other >= 1 && other != position) DatabasesState().Databases(other).SetTempField(section, 0);
        }
    }
    // Choosing a cost section also turns on the matching engineering section in the parent
    // database. A result below 1 means there is no such section or the parent is not connected,
    // and nothing more is set.
    if (chosen && (db.DBCategory == DatabaseCategory::Cost || db.DBCategory == DatabaseCategory::OutsideConstructionCost)) {
        const int16_t engineering = CDatabaseObject::GetEngFieldFromCost(section);
        const int16_t parent = CUSTOM::FindDatabaseByDescription(db.DBParentDesc);
        if (engineering >= 1 && parent >= 1) DatabasesState().Databases(parent).SetTempField(engineering, 1);
    }
}

// Connects the selected available database, preselects its usual sections and shows it selected in
// the connected tree. A repeated description, or a cost database whose parent is not connected, is
// turned down with a message before anything changes.
void DatabaseManagerForm::BTN_AddConnection_Click() {
    TreeView& tree = TVW_AvailableDB[0];
    const int node = tree.selectedItem();
    if (node < 1) return;
    // The lookup goes by description and not by the node's key, which may have been given a
    // suffix. The lists are tried in the order engineering, cost, energy cost, and the first match
    // is taken.
    const std::string d = tree.node(node).text;
    if (CUSTOM::FindDatabaseByDescription(d) >= 1) {
        information("That database is already connected.");
        return;
    }
    const AvailableDatabaseEntry* entry = nullptr;
    int16_t category = DatabaseCategory::Engineering;
    std::string parent = "None";
    for (const AvailableDatabaseEntry& e : AvailEngDBs)
        if (e.Description == d) {
            entry = &e;
            break;
        }
    if (entry == nullptr)
        for (const AvailableDatabaseEntry& e : AvailCostDBs)
            if (e.Description == d) {
                entry = &e;
                category = e.Category;
                parent = TextBasics::trimmed(e.ParentDescription);
                break;
            }
    if (entry == nullptr)
        for (const AvailableDatabaseEntry& e : AvailEnergyDBs)
            if (e.Description == d) {
                entry = &e;
                category = DatabaseCategory::EnergyCost;
                break;
            }
    if (entry == nullptr) return;
    const bool cost = category == DatabaseCategory::Cost || category == DatabaseCategory::OutsideConstructionCost;
    if (cost && CUSTOM::FindDatabaseByDescription(parent) < 1) {
        information("This cost data bases is linked to the following engineering database which is not yet loaded:\n\n" +
                    parent + "\n\nPlease load the engineering database first.");
        return;
    }
    CDatabaseObject db;
    db.ParseDBInfo("0," + d + "," + std::to_string(category) + "," + std::to_string(entry->Kind) + "," + parent,
                   entry->Path);
    // The parent's path must be set before addConnectedNode, which uses it as the key of the node
    // to hang this one under.
    if (cost) db.DBParentFileName = entry->ParentFile;
    const int16_t position = DatabasesState().Databases.Add(db);
    addConnectedNode(position, true);
    // The flags below go to the entry held in the collection; setting them on the local db would
    // have no effect on the connection.
    CDatabaseObject& added = DatabasesState().Databases(position);
    const std::vector<int16_t> preselected = category == DatabaseCategory::Engineering ? std::vector<int16_t>{1, 2, 3, 16, 19, 20}
                                             : cost ? std::vector<int16_t>{11, 12, 13, 14}
                                                    : std::vector<int16_t>{15};
    // Runs after addConnectedNode, which initialises the temporary flags. A section the database
    // does not hold is skipped, so an engineering file without one of the listed sections does not
    // claim it.
    for (int16_t section : preselected)
        if (added.DBField(section) != SectionFlag::Absent) added.SetTempField(section, 1);
    // The new node is found through its tag, since its key may differ from the file name.
    int node2 = 0;
    for (int n = 1; n <= TVW_ConnectedDB.nodeCount(); ++n)
        if (connectedPosition(n) == position) node2 = n;
    if (node2 >= 1) {
        TVW_ConnectedDB.setSelectedItem(node2);
        TVW_ConnectedDB.SetFocus();
        // Does the work of a click directly, so that the section list shows the new database with
        // its preselection.
        connectedNodeClick(node2);
    }
    ConnectionsChanged = true;
}

// Removes the selected connection together with the cost databases beneath it. An internal or
// local user database itself stays; for those the user may agree to drop the cost databases alone.
void DatabaseManagerForm::BTN_DisconnectDB_Click() {
    const int node = TVW_ConnectedDB.selectedItem();
    const int16_t position = connectedPosition(node);
    if (position < 1) return;
    const CDatabaseObject& db = DatabasesState().Databases(position);
    // Worked out before anything is removed, because db refers into the collection that
    // RemoveDatabaseObject rebuilds.
    const bool internal = db.DBSourceType == DatabaseSource::InternalDefault || db.DBSourceType == DatabaseSource::LocalUser;
    const std::vector<int> children = TVW_ConnectedDB.children(node);
    if (internal) {
        if (children.empty()) {
            warning("You cannot disconnect from an internal database.");
            return;
        }
        if (!askYesNo("You cannot disconnect from an internal database. However, there are cost databases associated "
                      "with the database. Do you want to disconnect from all the cost databases?"))
            return;
    }
    // The text and key are copied, since node numbers shift as the child nodes are taken out.
    const std::string ownText = TVW_ConnectedDB.node(node).text;
    const std::string ownKey = TVW_ConnectedDB.node(node).key;
    std::vector<std::pair<std::string, std::string>> childNodes;  // tag, text
    for (int child : children) childNodes.emplace_back(TVW_ConnectedDB.node(child).tag, TVW_ConnectedDB.node(child).text);
    // The tags and the rows of the cost list both still hold the old positions here, which is why
    // they can be matched with each other. Renumbering inside this loop would break that match for
    // the next child.
    for (const auto& [tag, text] : childNodes) {
        RemoveCostListEntry(static_cast<int16_t>(std::atoi(tag.c_str())));
        RemoveDatabaseObject(text);
        for (int n = 1; n <= TVW_ConnectedDB.nodeCount(); ++n)
            if (TVW_ConnectedDB.node(n).tag == tag && TVW_ConnectedDB.node(n).text == text) {
                TVW_ConnectedDB.Remove(n);
                break;
            }
    }
    if (!internal) {
        RemoveCostListEntry(position);
        RemoveDatabaseObject(ownText);
        const int own = TVW_ConnectedDB.find(ownKey);
        if (own >= 1) TVW_ConnectedDB.Remove(own);
    }
    // Positions are looked up again by description once everything is removed. With databases at
    // 1, 2 and 3, removing the second makes the third number 2, and its tag changes from "3" to
    // "2". The cost list gets the same treatment below.
    for (int n = 1; n <= TVW_ConnectedDB.nodeCount(); ++n)
        TVW_ConnectedDB.setTag(n, std::to_string(CUSTOM::FindDatabaseByDescription(TVW_ConnectedDB.node(n).text)));
    for (int i = 0; i < LST_CostDatabases.listCount(); ++i)
        LST_CostDatabases.setItemData(i, CUSTOM::FindDatabaseByDescription(LST_CostDatabases.list(i)));
    // The cost database on display may be among those removed, so its controls are switched off
    // until another is chosen.
    EnableCostControls(false);
    LST_ConnectedDB.Clear();
    ConnectionsChanged = true;
}

void DatabaseManagerForm::BTN_Content_Click() {
    std::string text;
    // An enabled Add button means the available tree was the last one clicked, so its selection
    // takes priority; otherwise the connected tree's is used.
    if (BTN_AddConnection.enabled() && TVW_AvailableDB[0].selectedItem() >= 1)
        text = TVW_AvailableDB[0].node(TVW_AvailableDB[0].selectedItem()).text;
    else if (TVW_ConnectedDB.selectedItem() >= 1)
        text = TVW_ConnectedDB.node(TVW_ConnectedDB.selectedItem()).text;
    else {
        information("No database selected.");
        return;
    }
    std::string path;
    {
        // The block limits the hourglass to the lookup, so the pointer is back to normal before
        // the content window opens.
        HourglassPointer hourglass;
        const int index = GetAvailableIndex(text);
        if (index > 0) path = AvailEngDBs[static_cast<size_t>(index - 1)].Path;
        else if (index < 0) path = AvailCostDBs[static_cast<size_t>(-index - 1)].Path;
        else if (const int16_t connected = CUSTOM::FindDatabaseByDescription(text);
                 connected >= 1 && DatabasesState().Databases(connected).DBCategory != DatabaseCategory::EnergyCost)
            path = DatabasesState().Databases(connected).FileName;
    }
    if (path.empty()) return;
    ShowDBForm content;
    content.ShowPredefinedFile(this, path, text);
    content.Unload();
}

void DatabaseManagerForm::BTN_UserDefaults_Click() {
    IOFILES::Read_INI_Database(model_.Scenarios());
    // Reading the defaults may change which databases are connected and in what order, so the
    // tree, its tags and the cost list are built again, and the buttons go back to having no
    // selection.
    FillConnectedTree();
    EnableConnectionButtons(0);
    ConnectionsChanged = true;
}

void DatabaseManagerForm::BTN_SetDefaults_Click() {
    if (!askYesNo("Setting current connected database selections as the default will erase all previous user default "
                  "settings. Are you sure you want to change the user defaults?"))
        return;
    // The section choices on screen are still temporary flags, so they are made permanent first;
    // otherwise the defaults would be written without them.
    for (int16_t p = 1; p <= DatabasesState().Databases.Count(); ++p) DatabasesState().Databases(p).TransferTempFields();
    IOFILES::WriteDatabaseConnections();
}

void DatabaseManagerForm::sameAsParentMenu() {
    const int tool = ABR_Local.PopupMenu("Local", BTN_SameAsParent.left(), BTN_SameAsParent.top() + BTN_SameAsParent.height());
    // Any result other than 1 means the menu was left without a choice.
    if (tool != 1 || model_.Files().ScenarioManager == nullptr) return;
    HourglassPointer hourglass;
    if (CScenario* scenario = model_.Files().ScenarioManager->ActiveScenario()) scenario->SetDBConnectsSameAsParent(1);
    // Refills the tree so that it shows the connections the scenario has after the call.
    FillConnectedTree();
    EnableConnectionButtons(0);
    ConnectionsChanged = true;
}

void DatabaseManagerForm::addRemoveMenu() {
    // The menu belongs to the connection page, so nothing opens unless the first tab is that page.
    if (TAB_Databases.tabs() < 1 || withoutAccelerators(TAB_Databases.tab(0).caption) != "ConnecttoDatabase") return;
    // The button's position is relative to its frame and the frame's to the tab control, so the
    // three offsets are added to place the menu; the button's height puts it just below.
    const int x = TAB_Databases.left() + FRM_TabFolder[0].left() + BTN_AddRemove.left();
    const int y = TAB_Databases.top() + FRM_TabFolder[0].top() + BTN_AddRemove.top() + BTN_AddRemove.height();
    switch (ABR_AddDB.PopupMenu("AddDB", x, y)) {
        case 1: addEngineeringOrEnergy(false); break;
        case 2: addCostDatabase(); break;
        case 3: addEngineeringOrEnergy(true); break;
        case 4: removeAvailableDatabase(); break;
        default: break;
    }
}

void DatabaseManagerForm::Form_QueryUnload(EventArgs&) {
    // A second unload event must not commit the changes twice. Form_Load clears the flag for the
    // next time the window is loaded.
    if (closing_) return;
    closing_ = true;
    closeWindow();
}

// Commits what was edited. The temporary flags and the values of the cost database on display are
// stored first, then TransferDB and RebuildIndexes run on the finished collection. Results are
// cleared last, and just when a connection changed.
void DatabaseManagerForm::closeWindow() {
    // Goes through the whole collection even after a change is found, because TransferTempFields
    // also does the storing for each database.
    for (int16_t p = 1; p <= DatabasesState().Databases.Count(); ++p)
        if (DatabasesState().Databases(p).TransferTempFields()) ConnectionsChanged = true;
    // The grid and check boxes show one cost database at a time, so the one on display,
    // CostDBShown, is stored here.
    StoreCostMultipliers(CostDBShown);
    StoreScaleTableFlags(CostDBShown);
    // The list of available databases is separate from the model's connections, so editing it is
    // saved without marking the model as changed.
    if (AvailListChanged) CUSTOM::WriteUserDatabaseList(AvailEngDBs, AvailCostDBs, AvailEnergyDBs);
    TransferDB();
    RebuildIndexes();
    DatabaseWindowSurroundings& shell = DatabaseWindows::surroundings();
    // Only a change to the model's connections changes the model: a look at the window leaves it as it was.
    if (!ConnectionsChanged) return;
    shell.ClearResultsAfterChange(model_);
    shell.MarkModelChanged(model_);
}
