// "Cost Database": creates a cost database ("*.kzq") associated with an engineering database, opens an own cost
// database or a read-only cost knowledge-base file (".kbc"), edits its general values and the global multipliers
// on cost items, and saves it. The cost items and scale tables read from the file are kept in the dialog's own
// cost manager and written back with it, so nothing read is lost by a save.
#pragma once

#include "design/cost/CCostManager.h"
#include "files/Model.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipeMaterial.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/TextBox.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCustomJct;

class CostDatabaseForm : public platform::ui::Form {
public:
    // The model whose scratch junction shows a component's engineering data and whose active scenario names the
    // knowledge-base cost file offered among the databases.
    explicit CostDatabaseForm(Model model);

    platform::ui::TabDialog TAB_Specs{this, "TAB_Specs", 9};
    platform::ui::Label LBL_NoDBMessage{this, "LBL_NoDBMessage"};
    platform::ui::Label LBL_ReadOnly{this, "LBL_ReadOnly"};
    platform::ui::Label LBL_RecurringLegend{this, "LBL_RecurringLegend"};
    // What the colours of the tree pictures say of an entry's source: 0 the internal, 1 an external, 2 the local
    // user database.
    platform::ui::ControlArray<platform::ui::Label> LBL_SourceLegend{this, "LBL_SourceLegend", {0, 1, 2}};
    // General; the captions of its values in their order.
    platform::ui::ControlArray<platform::ui::Label> LBL_General{this, "LBL_General", {0, 1, 2, 3, 4, 5, 6, 7}};
    platform::ui::TextBox TXT_Description{this, "TXT_Description"};
    platform::ui::TextBox TXT_Notes{this, "TXT_Notes"};
    platform::ui::TextBox TXT_Association{this, "TXT_Association"};
    platform::ui::OptionButton OPT_CostType0{this, "OPT_CostType", 0};
    platform::ui::OptionButton OPT_CostType1{this, "OPT_CostType", 1};
    platform::ui::ComboBox CMB_MonetaryUnit{this, "CMB_MonetaryUnit"};
    platform::ui::Label LBL_CostFilename{this, "LBL_CostFilename"};
    platform::ui::Label LBL_EngineeringFilename{this, "LBL_EngineeringFilename"};
    platform::ui::Label LBL_EngineeringDescription{this, "LBL_EngineeringDescription"};
    platform::ui::Label LBL_GlobalMultipliers{this, "LBL_GlobalMultipliers"};
    platform::ui::Grid GRD_GlobalMultipliers{this, "GRD_GlobalMultipliers"};
    platform::ui::CommandButton BTN_SetMultipliersToOne{this, "BTN_SetMultipliersToOne"};
    // Tables
    platform::ui::ListView LVW_ScaleTables{this, "LVW_ScaleTables"};
    platform::ui::Grid GRD_ScaleTable{this, "GRD_ScaleTable"};
    platform::ui::ComboBox CMB_ScaleTableUnits{this, "CMB_ScaleTableUnits"};
    platform::ui::Label LBL_ScaleTableUnits{this, "LBL_ScaleTableUnits"};
    platform::ui::CommandButton BTN_NewTable{this, "BTN_NewTable"};
    platform::ui::CommandButton BTN_RenameTable{this, "BTN_RenameTable"};
    platform::ui::CommandButton BTN_DeleteTable{this, "BTN_DeleteTable"};
    platform::ui::CommandButton BTN_EditTableGrid{this, "BTN_EditTableGrid"};
    // The picture on the Edit Table button's right, which opens the same menu.
    platform::ui::PictureBox PIC_ButtonImage{this, "PIC_ButtonImage"};
    platform::ui::CommandButton BTN_NominalDiameter{this, "BTN_NominalDiameter"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    // The table menu's tools.
    enum TableTool { kPaste = 1, kClearAll = 2, kImport = 3, kCopy = 4 };
    // Summary
    platform::ui::TreeView TVW_Summary{this, "TVW_Summary"};
    platform::ui::CommandButton BTN_CopySummary{this, "BTN_CopySummary"};
    platform::ui::CommandButton BTN_SaveSummary{this, "BTN_SaveSummary"};
    // Pipe Materials: the catalog tree of the associated engineering database and the cost grid of the selected
    // material, size or type, one column per cost item.
    platform::ui::Frame FRA_Sort{this, "FRA_Sort"};
    platform::ui::OptionButton OPT_Sort0{this, "OPT_Sort", 0};
    platform::ui::OptionButton OPT_Sort1{this, "OPT_Sort", 1};
    platform::ui::TreeView TVW_Materials{this, "TVW_Materials"};
    platform::ui::Grid GRD_MaterialCosts{this, "GRD_MaterialCosts"};
    platform::ui::CommandButton BTN_NewMaterialCost{this, "BTN_NewMaterialCost"};
    platform::ui::CommandButton BTN_DeleteMaterialCost{this, "BTN_DeleteMaterialCost"};
    platform::ui::Label LBL_CurrentMaterial{this, "LBL_CurrentMaterial"};
    platform::ui::Label LBL_Diameter{this, "LBL_Diameter"};
    // The cost grid's rows.
    enum CostRow {
        kRowDescription = 1, kRowCostType, kRowMaterial, kRowSize, kRowType, kRowTableUsage, kRowCost, kRowCostPer,
        kRowPerUnits, kRowPerUnits2, kRowMultiplier, kRowSizeTable, kRowTimeTable, kCostRows
    };
    // Junctions: the custom components of the associated engineering database by junction type.
    platform::ui::TreeView TVW_Junctions{this, "TVW_Junctions"};
    platform::ui::Grid GRD_JctCosts{this, "GRD_JctCosts"};
    platform::ui::CommandButton BTN_NewJctCost{this, "BTN_NewJctCost"};
    platform::ui::CommandButton BTN_DeleteJctCost{this, "BTN_DeleteJctCost"};
    platform::ui::Label LBL_CurrentJct{this, "LBL_CurrentJct"};
    platform::ui::CommandButton BTN_JctEngData{this, "BTN_JctEngData"};
    // Pipe Fittings & Losses: the fittings catalog of the associated engineering database.
    platform::ui::TreeView TVW_AddLoss{this, "TVW_AddLoss"};
    platform::ui::Grid GRD_AddLossCosts{this, "GRD_AddLossCosts"};
    platform::ui::CommandButton BTN_NewAddLossCost{this, "BTN_NewAddLossCost"};
    platform::ui::CommandButton BTN_DeleteAddLossCost{this, "BTN_DeleteAddLossCost"};
    platform::ui::Label LBL_CurrentAddLoss{this, "LBL_CurrentAddLoss"};
    platform::ui::Label LBL_AddLossLegend{this, "LBL_AddLossLegend"};
    // The abbreviations of the fitting names under the legend's heading.
    platform::ui::ControlArray<platform::ui::Label> LBL_Abbreviations{this, "LBL_Abbreviations", {0, 1, 2, 3, 4, 5, 6}};
    // The tree buttons of the pages with a tree, each element by its page's index (1, 2, 3 and 8).
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_ExpandTree{this, "BTN_ExpandTree", {1, 2, 3, 8}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_CollapseTree{this, "BTN_CollapseTree", {1, 2, 3, 8}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_ExpandNode{this, "BTN_ExpandNode", {1, 2, 3, 8}};
    const std::string& CurrentAddLossReference() const { return CurrentAddLossRef; }
    const std::string& CurrentJctReference() const { return CurrentJctRef; }
    const std::string& CurrentMaterialReference() const { return CurrentMaterialRef; }
    bool IsMaterialGridChanged() const { return MaterialCostsChanged; }
    // The summary tree as lines, each indented by its depth.
    std::vector<std::string> SummaryLines() const;
    // Always
    platform::ui::CommandButton BTN_New{this, "BTN_New"};
    platform::ui::CommandButton BTN_Open0{this, "BTN_Open", 0};
    platform::ui::CommandButton BTN_Open1{this, "BTN_Open", 1};
    platform::ui::CommandButton BTN_Save0{this, "BTN_Save", 0};
    platform::ui::CommandButton BTN_Save1{this, "BTN_Save", 1};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    const Optimization::CCostManager& Manager() const { return CostMgr; }
    const std::string& FileName() const { return CostDBPath; }
    const std::string& EngineeringFileName() const { return EngDBFileName; }
    const std::vector<CPipeMaterial>& EngineeringMaterials() const { return EngMaterials; }
    bool IsSaved() const { return DBSaved; }
    bool IsLoaded() const { return DBLoaded; }
    bool IsReadOnly() const { return readOnly_; }
    bool IsTableChanged() const { return ScaleTableChanged; }

private:
    Model model_;
    void LayOutDialog();
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void Form_KeyDown(platform::ui::EventArgs& e);
    void BTN_Help_Click();
    void BTN_New_Click();
    void BTN_Open_Click(int index);
    void BTN_Save_Click(int index);
    void BTN_Close_Click();
    void GRD_GlobalMultipliers_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_GlobalMultipliers_ValidateEdit(platform::ui::EventArgs& e);
    void BTN_SetMultipliersToOne_Click();
    void TAB_Specs_Click();
    void LVW_ScaleTables_ItemClick(platform::ui::EventArgs& e);
    void LVW_ScaleTables_ColumnClick(platform::ui::EventArgs& e);
    void CMB_ScaleTableUnits_Click();
    void BTN_NewTable_Click();
    void BTN_RenameTable_Click();
    void BTN_DeleteTable_Click();
    void BTN_EditTableGrid_Click();
    void BTN_NominalDiameter_Click();
    bool diameterTable_ = false;  // the table shown has diameters for X

    // The save question of Close and New; false when the user keeps the dialog as it is.
    bool askToSaveChanges();
    std::string SelectEngineeringDatabase();
    void setEngineeringDatabase(const std::string& fileName, const std::string& description);
    void LoadPipeMaterials();
    void ShowTabFolders(bool on);
    void setEditable(bool editable);
    void SetupMultipliersGrid();
    void FillGlobalMultipliers();
    void SetAllMultipliersToOne();
    // The multiplier set of the file being written, from the grid.
    void storeGlobalMultipliers(const std::string& path);
    void FillSummaryTree();
    void FillKBaseSummaryTree();
    // The tree of a page with a tree (1, 2, 3 or 8).
    platform::ui::TreeView& pageTree(int page);
    void wireTreeButtons();
    void setupTreeButtons();
    // The page's expand and collapse buttons follow its tree: all off while nothing is selected.
    void setTreeButtons(int page);
    void BTN_CopySummary_Click();
    void BTN_SaveSummary_Click();
    void FillScaleTableList();
    void ClearScaleTableInfo();
    void ShowScaleTableGrid(int32_t type, int32_t format);
    void showTable(int listIndex);
    void StoreScaleTable();
    void setTablesShown(bool on);
    bool tableNameTaken(const std::string& name) const;
    // Pipe Materials page.
    void wireMaterialsPage();
    void setupMaterialsPage();
    // The tree of the materials just read, with no object selected.
    void showMaterials();
    void SetupCostGrid(platform::ui::Grid& g);
    void FillMaterialTree(int order);
    void ClearPipeMatsAndTree();
    void TVW_Materials_NodeClick(int node);
    void LoadMaterialCostGrid(const std::string& reference);
    void BTN_NewMaterialCost_Click();
    void BTN_DeleteMaterialCost_Click();
    void GRD_MaterialCosts_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_MaterialCosts_ComboCloseUp(platform::ui::EventArgs& e);
    void GRD_MaterialCosts_AfterEdit();
    void StoreMaterialCosts();
    void ShadeNACells(platform::ui::Grid& g, int col);
    void MarkMaterialComboCells(int col);
    // Rows 9 and 10 follow the Cost Per kind of row 8.
    void alignMaterialUnits(int col);
    bool CanDeleteCosts(const platform::ui::Grid& g) const;
    bool DeleteSelectedCosts(platform::ui::Grid& g);
    // The database changed through one of the cost item pages.
    void markModified();
    // Junctions page.
    void wireJunctionsPage();
    void setupJunctionsPage();
    void LoadCustomJunctions();
    void FillJunctionTree();
    void TVW_Junctions_NodeClick(int node);
    void LoadJctCostGrid(const std::string& reference);
    void BTN_NewJctCost_Click();
    void StoreJctCosts();
    // What the Junctions and the fittings pages share: their grids differ only in the object they price.
    bool isFittings(const platform::ui::Grid& g) const { return &g == &GRD_AddLossCosts; }
    void loadComponentCostGrid(platform::ui::Grid& g, const std::string& reference);
    void newComponentCost(platform::ui::Grid& g);
    void componentCosts_BeforeEdit(platform::ui::Grid& g, platform::ui::EventArgs& e);
    void componentCosts_ComboCloseUp(platform::ui::Grid& g, platform::ui::EventArgs& e);
    void storeComponentCosts(platform::ui::Grid& g, const std::string& reference);
    void MarkJctComboCells(platform::ui::Grid& g, int col);
    void alignJctUnits(platform::ui::Grid& g, int col);
    // Pipe Fittings & Losses page.
    void wireFittingsPage();
    void setupFittingsPage();
    void LoadFittings();
    void FillFittingsTree();
    void TVW_AddLoss_NodeClick(int node);
    void StoreAddLossCosts();
    std::unique_ptr<CAddLossMgr> EngAddLossLib;
    std::string CurrentAddLossRef;
    bool AddLossCostsChanged = false;
    std::vector<std::shared_ptr<CCustomJct>> EngCustomJcts;
    // The compressor's configuration texts, when the program's component of that name has several curve ones.
    std::vector<std::string> compressorConfigurations(const CCustomJct& component) const;
    void BTN_JctEngData_Click();
    int16_t CurrentJctType = 0;
    size_t CurrentJctComponent = 0;  // 1-based in EngCustomJcts; 0 when a type node or nothing is selected
    std::string CurrentJctRef;
    bool JctCostsChanged = false;
    std::string CurrentMaterialRef;
    bool MaterialCostsChanged = false;

    // Reads the file into a fresh dialog state; false (state untouched) when it is not a cost database.
    bool readFile(const std::string& path);

    Optimization::CCostManager CostMgr;
    std::string CostDBPath = "None";
    std::string EngDBFileName = "None";
    std::string EngDBDescription;
    int16_t EngDBIndex = 0;
    std::vector<CPipeMaterial> EngMaterials;
    bool DBSaved = true, DBLoaded = false, ResultsCleared = false, SaveFailed = false;
    bool readOnly_ = false;
    int16_t CurrentScaleTable = 0;
    bool ScaleTableChanged = false;
    // Whether the edit a cost grid's editor is closing gives its cell a new text: the editor closes on every click
    // away from its cell and on Enter, whether or not anything was typed.
    bool EditChangesCell = false;
    int sortedColumn_ = -1;  // the sort key of the last heading clicked
};
