// The Database Manager: the databases available to the program beside those connected to the current scenario,
// connecting and disconnecting them, the sections each supplies, the user-default connections, the scenario
// parent's connections, the available lists, and the multipliers of the connected cost databases. Section
// choices and multipliers take effect when the window closes; there is no Cancel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "files/databases/DatabaseDirectory.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

class DatabaseManagerForm : public platform::ui::Form {
public:
    explicit DatabaseManagerForm(Model model);

    // The available lists (filled when the window loads; the user database directory takes them on close).
    std::vector<AvailableDatabaseEntry> AvailEngDBs, AvailCostDBs, AvailEnergyDBs;
    // Set when an exclusive section was given to a database in this visit (1..21).
    std::vector<bool> SectionChanged;
    bool AvailListChanged = false;
    bool ConnectionsChanged = false;
    // Position in Databases of the cost database whose multipliers are on show, 0 for none.
    int16_t CostDBShown = 0;
    bool FillingLists = false;

    platform::ui::TabDialog TAB_Databases{this, "TAB_Databases", 4};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3}};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_SameAsParent{this, "BTN_SameAsParent"};
    platform::ui::PictureBox PIC_ButtonImage{this, "PIC_ButtonImage"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    platform::ui::CommandBar ABR_AddDB{this, "ABR_AddDB"};
    // Tab 0.
    platform::ui::Label LBL_AvailableDB{this, "LBL_AvailableDB"};
    platform::ui::ControlArray<platform::ui::TreeView> TVW_AvailableDB{this, "TVW_AvailableDB", {0}};
    platform::ui::ControlArray<platform::ui::Label> LBL_FileName{this, "LBL_FileName", {0}};
    platform::ui::Label LBL_ConnectedDB{this, "LBL_ConnectedDB"};
    platform::ui::TreeView TVW_ConnectedDB{this, "TVW_ConnectedDB"};
    platform::ui::Label LBL_Sections{this, "LBL_Sections"};
    platform::ui::ListBox LST_ConnectedDB{this, "LST_ConnectedDB"};
    platform::ui::CommandButton BTN_AddConnection{this, "BTN_AddConnection"};
    platform::ui::CommandButton BTN_DisconnectDB{this, "BTN_DisconnectDB"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Content{this, "BTN_Content", {0}};
    platform::ui::CommandButton BTN_UserDefaults{this, "BTN_UserDefaults"};
    platform::ui::CommandButton BTN_SetDefaults{this, "BTN_SetDefaults"};
    platform::ui::CommandButton BTN_AddRemove{this, "BTN_AddRemove"};
    platform::ui::PictureBox PIC_ButtonAddRemove{this, "PIC_ButtonAddRemove"};
    platform::ui::CommandButton BTN_AddEngineeringDB{this, "BTN_AddEngineeringDB"};
    platform::ui::CommandButton BTN_AddCostDB{this, "BTN_AddCostDB"};
    platform::ui::CommandButton BTN_AddEnergyCostDB{this, "BTN_AddEnergyCostDB"};
    platform::ui::CommandButton BTN_RemoveAvailableDB{this, "BTN_RemoveAvailableDB"};
    platform::ui::CommandButton BTN_RemoveAllCostDBs{this, "BTN_RemoveAllCostDBs"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_ExpandTree{this, "BTN_ExpandTree", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_ExpandNode{this, "BTN_ExpandNode", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_CollapseTree{this, "BTN_CollapseTree", {0, 1}};
    platform::ui::Label LBL_DBInternalColor{this, "LBL_DBInternalColor"};
    platform::ui::Label LBL_DBExternalColor{this, "LBL_DBExternalColor"};
    platform::ui::Label LBL_DBLocalUserColor{this, "LBL_DBLocalUserColor"};
    // Tab 1.
    platform::ui::Label LBL_CostDatabases{this, "LBL_CostDatabases"};
    platform::ui::ListBox LST_CostDatabases{this, "LST_CostDatabases"};
    platform::ui::Label LBL_Global{this, "LBL_Global"};
    platform::ui::Grid GRD_GlobalMultipliers{this, "GRD_GlobalMultipliers"};
    platform::ui::CommandButton BTN_UserCostUnity{this, "BTN_UserCostUnity"};
    platform::ui::Label LBL_ScaleTableFlags{this, "LBL_ScaleTableFlags"};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_ScaleTableFlags{this, "CHK_ScaleTableFlags", {1, 2}};
    platform::ui::Label LBL_Comment{this, "LBL_Comment"};
    // Tab 3.
    platform::ui::Frame FRM_SourceDB{this, "FRM_SourceDB"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SourceDBType{this, "OPT_SourceDBType", {0, 1, 2, 3}};
    platform::ui::CommandButton BTN_SelectSourceDB{this, "BTN_SelectSourceDB"};
    // The headings of the source's and the target's description, path, section and items, in that order.
    platform::ui::ControlArray<platform::ui::Label> LBL_SourceHeading{this, "LBL_SourceHeading", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::Label> LBL_TargetHeading{this, "LBL_TargetHeading", {0, 1, 2, 3}};
    platform::ui::Label LBL_SourceDBTitle{this, "LBL_SourceDBTitle"};
    platform::ui::Label LBL_SourceDBFileName{this, "LBL_SourceDBFileName"};
    platform::ui::ComboBox CMB_SourceSection{this, "CMB_SourceSection"};
    platform::ui::ListBox LST_SourceDBItems{this, "LST_SourceDBItems"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelSource{this, "BTN_SelSource", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_TransferItems{this, "BTN_TransferItems", {0, 1}};
    platform::ui::Frame FRM_EditDB{this, "FRM_EditDB"};
    platform::ui::CommandButton BTN_SelectTargetDB{this, "BTN_SelectTargetDB"};
    platform::ui::CommandButton BTN_AddNewDB{this, "BTN_AddNewDB"};
    platform::ui::CommandButton BTN_DeleteDB{this, "BTN_DeleteDB"};
    platform::ui::Label LBL_TargetDBTitle{this, "LBL_TargetDBTitle"};
    platform::ui::Label LBL_TargetDBFileName{this, "LBL_TargetDBFileName"};
    platform::ui::ComboBox CMB_TargetSection{this, "CMB_TargetSection"};
    platform::ui::CommandButton BTN_DeleteSection{this, "BTN_DeleteSection"};
    platform::ui::ListBox LST_TargetDBItems{this, "LST_TargetDBItems"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelTarget{this, "BTN_SelTarget", {0, 1, 2}};
    platform::ui::CommandButton BTN_DeleteTargetItem{this, "BTN_DeleteTargetItem"};
    platform::ui::CommandButton BTN_TargetContent{this, "BTN_TargetContent"};
    platform::ui::CommonDialog DLG_Edit{this, "DLG_Edit"};

    // -2 the current model, -1 a file chosen with Other External, k > 0 the position in AvailEngDBs, 0 none.
    int16_t SourceDBKind = 0;
    struct ItemLines {
        std::vector<std::string> Lines, Names;  // 0-based
        std::vector<int16_t> Types;             // the junction type of each component of the current model
    };
    ItemLines SourceItemLines, TargetItemLines;

    // Window routines.
    void LoadAvailableLists();
    void FillAvailableTrees();
    void FillConnectedTree();
    void EnableConnectionButtons(int focus);
    void RemoveDatabaseObject(const std::string& description);
    int GetAvailableIndex(const std::string& description) const;
    void RemoveCostListEntry(int16_t position);
    void SetupMultiplierGrid();
    void ShowCostMultipliers(int16_t position);
    void StoreCostMultipliers(int16_t position);
    void StoreScaleTableFlags(int16_t position);
    void EnableCostControls(bool on);
    void SetAllMultipliersToOne();
    void TransferDB();
    void ClearSourceDatabase();
    void ClearTargetDatabase();
    int16_t FindAvailableEngineeringIndex(const std::string& description) const;
    void UpdateTransferButtons();
    void LoadSourceSections();
    void LoadTargetSections(bool check);
    // Mode 0 adds the selected source items (or section) to the file, 1 removes from it the items (or section) the
    // last add received, 2 deletes the selected target items, 3 the section. The file is rewritten whole or not
    // at all; false (after the error was shown) when it could not be.
    bool RewriteDatabaseSection(int16_t mode, const std::string& file, int32_t sectionData);

private:
    Model model_;
    void layOutDialog();
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void closeWindow();
    void availableNodeClick(int node);
    void connectedNodeClick(int node);
    void LST_ConnectedDB_Click();
    void BTN_AddConnection_Click();
    void BTN_DisconnectDB_Click();
    void BTN_Content_Click();
    void BTN_UserDefaults_Click();
    void BTN_SetDefaults_Click();
    void sameAsParentMenu();
    void addRemoveMenu();
    void addEngineeringOrEnergy(bool energy);
    void addCostDatabase();
    void removeAvailableDatabase();
    void selectAvailableNode(int node);
    void LST_CostDatabases_Click();
    void treeButtons(int tree, int node);
    int16_t connectedPosition(int node) const;
    void addConnectedNode(int16_t position, bool expandParent);

    void setupEditTab();
    void sourceKindClick(int kind);
    void selectSourceDatabase();
    void sectionChosen(bool source);
    void transferItems(bool move);
    void deleteTargetItems();
    void deleteTargetSection();
    void createDatabase();
    void deleteTargetDatabase();
    void fillSectionCombo(platform::ui::ComboBox& combo, const std::string& file, bool splitComponents);
    void selectSectionData(platform::ui::ComboBox& combo, int32_t sectionData);

    void listModelComponents();
    std::vector<std::string> receivedNames_;
    int16_t typeFilter_ = 0;
    bool receivedSection_ = false;
    int editRow_ = 0, editCol_ = 0;
    bool closing_ = false;
};
