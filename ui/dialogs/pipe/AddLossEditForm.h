// The "Fittings & Losses Edit" window: the whole fittings catalog as a tree, any item viewed, user items created,
// edited and deleted in the catalog and in the database file they came from.
#pragma once

#include <cstdint>

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

class AddLossEditForm : public platform::ui::Form {
public:
    AddLossEditForm();

    platform::ui::Label LVL_TVHeader{this, "LVL_TVHeader"};
    platform::ui::TreeView TVW_AddLosses{this, "TVW_AddLosses"};
    platform::ui::CommandButton BTN_ExpandTree{this, "BTN_ExpandTree"};
    platform::ui::CommandButton BTN_CollapseTree{this, "BTN_CollapseTree"};
    platform::ui::CommandButton BTN_ExpandNode{this, "BTN_ExpandNode"};
    platform::ui::CommandButton BTN_New{this, "BTN_New"};
    platform::ui::Frame FRM_ItemInfo{this, "FRM_ItemInfo"};
    platform::ui::CommandButton BTN_Edit{this, "BTN_Edit"};
    platform::ui::CommandButton BTN_Accept{this, "BTN_Accept"};
    platform::ui::CommandButton BTN_CancelEdit{this, "BTN_CancelEdit"};
    platform::ui::CommandButton BTN_Delete{this, "BTN_Delete"};
    platform::ui::Label LBL_Source{this, "LBL_Source"};
    platform::ui::ComboBox CMB_Source{this, "CMB_Source"};
    platform::ui::Label LBL_Category{this, "LBL_Category"};
    platform::ui::ComboBox CMB_Category{this, "CMB_Category"};
    platform::ui::Label LBL_Type{this, "LBL_Type"};
    platform::ui::ComboBox CMB_Type{this, "CMB_Type"};
    platform::ui::Label LBL_SubType{this, "LBL_SubType"};
    platform::ui::ComboBox CMB_SubType{this, "CMB_SubType"};
    platform::ui::Label LBL_Geometry{this, "LBL_Geometry"};
    platform::ui::ComboBox CMB_Geometry{this, "CMB_Geometry"};
    platform::ui::Label LBL_GeometryValue{this, "LBL_GeometryValue"};
    platform::ui::TextBox TXT_GeometryValue{this, "TXT_GeometryValue"};
    platform::ui::Label LBL_LossModel{this, "LBL_LossModel"};
    platform::ui::ComboBox CMB_LossModel{this, "CMB_LossModel"};
    platform::ui::Label LBL_LossValue{this, "LBL_LossValue"};
    platform::ui::TextBox TXT_LossValue{this, "TXT_LossValue"};
    platform::ui::Label LBL_Reference{this, "LBL_Reference"};
    platform::ui::TextBox TXT_Reference{this, "TXT_Reference"};
    platform::ui::Label LBL_DBDesc{this, "LBL_DBDesc"};
    platform::ui::Label LBL_FileName{this, "LBL_FileName"};
    platform::ui::Label LBL_ReadOnly{this, "LBL_ReadOnly"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // -1 while a new item is made, 0 with none shown, else the catalog position of the shown item.
    int32_t CurrentItem() const { return currentItem_; }
    // The first tree node whose tag is the catalog position; 0 when none.
    int FindTreeNodeByItem(int32_t position) const;

private:
    void Form_Load();
    void TVW_AddLosses_NodeClick();
    void BTN_New_Click();
    void BTN_Edit_Click();
    void BTN_Accept_Click();
    void BTN_CancelEdit_Click();
    void BTN_Delete_Click();
    void CMB_Category_Click();
    void CMB_Type_Click();
    void CMB_Geometry_Click();
    void RefillLossTree();
    void ClearItemInfo();
    // position -1: a new item; viewOnly shows the item without letting it change.
    void ShowLossItem(int32_t position, bool viewOnly);
    void showItemOfNode(int node);
    void setEditingButtons();
    void setViewingButtons(bool editable);
    void showLossModelControls(bool visible);
    int32_t chosenCategory() const;
    // False after the negative-loss warning.
    bool readLossValue(int32_t model, float& value);

    int32_t currentItem_ = 0;
    bool loading_ = false;
};
