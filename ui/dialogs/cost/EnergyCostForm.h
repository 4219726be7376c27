// "Energy Cost Database": creates, opens, edits and saves one energy cost database file ("*.ecd"): the operation
// costs of compressors and fans per unit of energy or of time, each optionally limited to an on-period of a
// repeating cycle and scaled by a time scale table. The dialog keeps the database in a cost manager of its own and
// leaves the connected databases alone, except when the user asks to connect the file after saving it.
#pragma once

#include "design/cost/CCostManager.h"
#include "files/Model.h"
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
#include "platform/ui/TextBox.h"

#include <string>

class EnergyCostForm : public platform::ui::Form {
public:
    // The model whose results an edit of the database makes stale.
    explicit EnergyCostForm(Model model);

    // Cost grid columns.
    enum Column { kName = 0, kValue, kPer, kPerUnits, kTable, kStart, kStop, kTimeUnits, kColumns };

    platform::ui::TabDialog TAB_Specs{this, "TAB_Specs", 3};
    platform::ui::Label LBL_NoDBMessage{this, "LBL_NoDBMessage"};
    // General; the captions of its values in their order.
    platform::ui::ControlArray<platform::ui::Label> LBL_General{this, "LBL_General", {0, 1, 2, 3, 4}};
    platform::ui::TextBox TXT_Description{this, "TXT_Description"};
    platform::ui::TextBox TXT_Notes{this, "TXT_Notes"};
    platform::ui::ComboBox CMB_MonetaryUnit{this, "CMB_MonetaryUnit"};
    platform::ui::TextBox TXT_Association{this, "TXT_Association"};
    platform::ui::Label LBL_CostFilename{this, "LBL_CostFilename"};
    platform::ui::Grid GRD_GlobalMultipliers{this, "GRD_GlobalMultipliers"};
    platform::ui::Label LBL_GlobalMultipliers{this, "LBL_GlobalMultipliers"};
    platform::ui::CommandButton BTN_SetMultipliersToOne{this, "BTN_SetMultipliersToOne"};
    // Energy Costs
    platform::ui::Grid GRD_EnergyCosts{this, "GRD_EnergyCosts"};
    platform::ui::Label LBL_EnergyCosts{this, "LBL_EnergyCosts"};
    platform::ui::CommandButton BTN_NewCostItem{this, "BTN_NewCostItem"};
    platform::ui::CommandButton BTN_DuplicateCost{this, "BTN_DuplicateCost"};
    platform::ui::CommandButton BTN_DeleteCost{this, "BTN_DeleteCost"};
    platform::ui::CommandButton BTN_DeleteAllCosts{this, "BTN_DeleteAllCosts"};
    platform::ui::Label LBL_OptionalColor{this, "LBL_OptionalColor"};
    // Scale Tables
    platform::ui::ListView LVW_ScaleTables{this, "LVW_ScaleTables"};
    platform::ui::Grid GRD_ScaleTable{this, "GRD_ScaleTable"};
    platform::ui::ComboBox CMB_ScaleTableUnits{this, "CMB_ScaleTableUnits"};
    platform::ui::Label LBL_ScaleTableUnits{this, "LBL_ScaleTableUnits"};
    platform::ui::CommandButton BTN_AddScaleTable{this, "BTN_AddScaleTable"};
    platform::ui::CommandButton BTN_RenameScaleTable{this, "BTN_RenameScaleTable"};
    platform::ui::CommandButton BTN_DeleteScaleTable{this, "BTN_DeleteScaleTable"};
    platform::ui::CommandButton BTN_EditTableGrid{this, "BTN_EditTableGrid"};
    // The picture on the Edit Table button's right, which opens the same menu.
    platform::ui::PictureBox PIC_ButtonImage{this, "PIC_ButtonImage"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    // The table menu's tools.
    enum TableTool { kPaste = 1, kClearAll = 2, kImport = 3, kCopy = 4 };
    // Always
    platform::ui::CommandButton BTN_New{this, "BTN_New"};
    platform::ui::CommandButton BTN_Open0{this, "BTN_Open", 0};
    platform::ui::CommandButton BTN_Open1{this, "BTN_Open", 1};
    platform::ui::CommandButton BTN_Save0{this, "BTN_Save", 0};
    platform::ui::CommandButton BTN_Save1{this, "BTN_Save", 1};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    // The database being edited (empty before New or Open).
    const Optimization::CCostManager& Manager() const { return manager_; }
    const std::string& FileName() const { return fileName_; }
    bool IsSaved() const { return saved_; }
    bool IsLoaded() const { return loaded_; }

    // Light green: the optional cells.
    static constexpr int32_t kOptionalColor = 192 + 255 * 256 + 192 * 65536;

private:
    void LayOutDialog();
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void BTN_New_Click();
    void BTN_Open_Click(int index);
    bool BTN_Save_Click(int index);
    void BTN_Close_Click();
    void BTN_NewCostItem_Click();
    void BTN_DuplicateCost_Click();
    void BTN_DeleteCost_Click();
    void BTN_DeleteAllCosts_Click();
    void GRD_EnergyCosts_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_EnergyCosts_ComboCloseUp(platform::ui::EventArgs& e);
    void GRD_EnergyCosts_AfterEdit(platform::ui::EventArgs& e);
    void LVW_ScaleTables_ItemClick(platform::ui::EventArgs& e);
    void LVW_ScaleTables_ColumnClick(platform::ui::EventArgs& e);
    void CMB_ScaleTableUnits_Click();
    void BTN_AddScaleTable_Click();
    void BTN_RenameScaleTable_Click();
    void BTN_DeleteScaleTable_Click();
    void BTN_EditTableGrid_Click();

    // The save question before New, Open and Close; false when the action is to stop.
    bool askToSaveChanges();
    void openFile(const std::string& path);
    void resetCostGrid();
    void showCosts();
    int addCostRow();
    void listTables();
    void showTable(int listIndex);
    void storeTableGrid();
    void setTablesShown(bool on);
    bool validateCosts();
    void markChanged();
    // The database's pages in place of the message that none is open.
    void showPages(bool on);
    // A name for a scale table from the name dialog; empty when cancelled.
    std::string askTableName(const std::string& caption, const std::string& current, bool rename);

    Model model_;
    Optimization::CCostManager manager_;
    std::string fileName_ = "None";
    bool saved_ = true, loaded_ = false, opened_ = false, results_ = false;
    bool tableChanged_ = false;
    // Whether the edit a grid's editor is closing gives its cell a new text: the editor closes on every click away
    // from its cell and on Enter, whether or not anything was typed.
    bool editChangesCell_ = false;
    int selectedTable_ = 0;  // index in the manager, 0 for none
    int sortedColumn_ = -1;  // the sort key of the last heading clicked
};
