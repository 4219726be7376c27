// "Cost Application Manager": object by object, which connected cost and energy cost databases price each pipe and
// junction, with which multipliers, maximum cost groups and service times. Every accepted edit is written into its
// object at once; OK keeps the changes (and clears the results when there were any), Cancel or Escape puts the
// objects back as they were when the window opened.
#pragma once

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CJctCommon;
class CPipe;

namespace CostApply {

// Categories of the grid's rows.
enum Category : int32_t { kNoCategory = 0, kCostDatabases = 1, kEnergyDatabases = 2, kMultipliers = 3,
                          kMaxCostGroups = 4, kService = 5 };
// Cell data codes.
enum CellCode : int32_t { kNotEditable = 0, kList = 1, kMultiplier = 2, kTime = 3, kCheck = -1,
                          kAllUnselected = -2, kAllSelected = -3, kSomeUnselected = -4, kSomeSelected = -5 };
// Object kinds of a key: 0 pipes, -1 pipe size range sets, a junction type code, 9999 all junctions.
inline constexpr int16_t kPipeKind = 0, kRangeSetKind = -1, kAllJunctionsKind = 9999;
inline constexpr int16_t kNoItemNumber = -9999;

// "P", "RS" or "JT" and the kind; "-" and the index when it is 0 or more; then the category's code; then the item
// number (from -9998) or, without one, the item text.
std::string BuildRowKey(int16_t kind, int16_t index, int32_t category, int16_t itemNumber, const std::string& itemText);
int16_t GetKeyObjectKind(const std::string& key);
int16_t GetKeyObjectIndex(const std::string& key);
int32_t GetKeyCategory(const std::string& key);
std::string GetKeyItem(const std::string& key);
std::string GetCategoryCode(int32_t category);
std::string GetCategoryName(int32_t category, bool shortForm);
std::string GetItemLabel(int32_t category, const std::string& item);

}  // namespace CostApply

class CostApplyMgrForm : public platform::ui::Form {
public:
    explicit CostApplyMgrForm(Model model);
    ~CostApplyMgrForm() override;

    platform::ui::Grid GRD_CostApply{this, "GRD_CostApply"};
    platform::ui::Label LBL_ExpandCollapse{this, "LBL_ExpandCollapse"};
    platform::ui::ComboBox CMB_ExpandCollapse{this, "CMB_ExpandCollapse"};
    platform::ui::Frame FRM_SortJcts{this, "FRM_SortJcts"};
    platform::ui::OptionButton OPT_SortJcts0{this, "OPT_SortJcts", 0};
    platform::ui::OptionButton OPT_SortJcts1{this, "OPT_SortJcts", 1};
    platform::ui::Frame FRM_DataChange{this, "FRM_DataChange"};
    platform::ui::CommandButton BTN_ChangeData0{this, "BTN_ChangeData", 0};
    platform::ui::CommandButton BTN_ChangeData1{this, "BTN_ChangeData", 1};
    platform::ui::Frame FRM_ApplyTo{this, "FRM_ApplyTo"};
    platform::ui::OptionButton OPT_ApplyTo0{this, "OPT_ApplyTo", 0};
    platform::ui::OptionButton OPT_ApplyTo1{this, "OPT_ApplyTo", 1};
    platform::ui::OptionButton OPT_ApplyTo2{this, "OPT_ApplyTo", 2};
    platform::ui::Frame FRM_DataToChange{this, "FRM_DataToChange"};
    platform::ui::OptionButton OPT_DataToChange0{this, "OPT_DataToChange", 0};
    platform::ui::OptionButton OPT_DataToChange1{this, "OPT_DataToChange", 1};
    platform::ui::OptionButton OPT_DataToChange2{this, "OPT_DataToChange", 2};
    platform::ui::CommandButton BTN_ResetCategory{this, "BTN_ResetCategory"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    // The option pictures drawn into the grid's two database-choice rows.
    platform::ui::Image IMG_OptSelected{this, "IMG_OptSelected"};
    platform::ui::Image IMG_OptUnSelected{this, "IMG_OptUnSelected"};

    // Opens the manager: type 0 with index -1 all pipes and junctions, 2 one pipe, 1 one junction (index 0 the
    // scratch object of a dialog), 37 one pipe size range set (index from 1). Returns when the window closes.
    void SetupForm(int32_t objectType, int16_t objectIndex);

    // The row of a key, -1 when none.
    int FindRow(const std::string& key) const;
    const std::vector<std::string>& PipeDatabases() const { return pipeDatabases_; }
    const std::vector<std::string>& JunctionDatabases() const { return jctDatabases_; }
    const std::vector<std::string>& EnergyDatabases() const { return energyDatabases_; }

private:
    Model model_;
    // The pipe or junction at a list position of the model, or nullptr beyond the list.
    CPipe* pipeAt(int16_t i) const;
    CJctCommon* jctAt(int16_t i) const;
    // The table as wide as its columns (never narrower than its first width), the editing controls beside it.
    void LayOutDialog();
    // The label columns as wide as their widest labels, and the table's room with them.
    void FitLabelColumns();
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void CMB_ExpandCollapse_Click();
    void BTN_Help_Click();
    void GRD_CostApply_ComboCloseUp(platform::ui::EventArgs& e);
    // A database-choice cell takes its code and the matching option picture.
    void setOptionCell(int row, int32_t code);
    void OPT_SortJcts_Click(int index);
    void GRD_CostApply_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_CostApply_ValidateEdit(platform::ui::EventArgs& e);
    void GRD_CostApply_AfterEdit(platform::ui::EventArgs& e);
    void GRD_CostApply_Click();
    void BTN_ResetCategory_Click();
    void BTN_ChangeData_Click(int index);
    void UpdateDataEditingFrame(int row);
    int FindCategoryHeaderRow() const;
    void ChangeCostData(bool reset, int16_t source, int16_t targetKind, int16_t targetIndex, int32_t category,
                        const std::string& item);
    // Writes a value into a cell and applies it as an edit by hand would.
    void applyCell(int row, int col, const std::string& text);

    void FillCostApplyGrid();
    std::vector<std::string> LoadConnectedDatabaseList(int16_t listKind) const;
    int addRow(const std::string& key, int level, bool node);
    void addDatabaseRows(int16_t kind, int16_t index, int32_t category, const std::vector<std::string>& list,
                         bool allSelected, const std::function<bool(const std::string&)>& used);
    // An item row's line along column 1's right edge, and typed values aligned to the left.
    void setItemLook(int row, bool typedValue);
    void addServiceRows(int16_t kind, int16_t index, const std::string& units, float start, float end);
    void applyDatabaseChange(int row, int col, int16_t kind, int16_t index, int32_t category, const std::string& item);
    void finish(bool keep);
    // Spreads a junction's new maximum cost group over the groups' other members: 0 nothing to spread, 1 members
    // of the new group differ, 2 members of the old group differ; with apply the members are changed.
    int16_t PropagateMaxCostGroup(int16_t jctIndex, int32_t costType, const std::string& oldName,
                                  const std::string& newName, bool apply);
    void RefreshMaxCostGroupCells(int32_t costType);

    int32_t objectType_ = 0;
    int16_t objectIndex_ = -1;
    int32_t jctSort_ = 0;
    std::unique_ptr<CPipe> savedPipe_;
    std::shared_ptr<CJctCommon> savedJct_;
    std::vector<std::string> pipeDatabases_, jctDatabases_, energyDatabases_;
    std::vector<std::string> savedRangeSetList_;
    bool closing_ = false;
    // An edit was written into an object since the window opened: keeping it makes the results stale.
    bool edited_ = false;
};
