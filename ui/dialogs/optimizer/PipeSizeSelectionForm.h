// The Select Pipe Sizes dialog: the material's catalog as a tree (by size or by type) and the entries chosen for
// the range set, ordered by inner diameter. OK hands the entries back to the pipe optimization dialog's size
// list; Cancel leaves that list untouched.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

#include <cstdint>
#include <string>

class PipeOptimizationForm;

class PipeSizeSelectionForm : public platform::ui::Form {
public:
    explicit PipeSizeSelectionForm(PipeOptimizationForm& parent);

    platform::ui::Label LBL_ConstraintHeader{this, "LBL_ConstraintHeader"};
    platform::ui::Label LBL_ConstraintName{this, "LBL_ConstraintName"};
    platform::ui::Label LBL_Material{this, "LBL_Material"};
    platform::ui::Label LBL_MaterialName{this, "LBL_MaterialName"};
    platform::ui::Label LBL_AvailableHeader{this, "LBL_AvailableHeader"};
    platform::ui::TreeView TVW_MaterialSizes{this, "TVW_MaterialSizes"};
    platform::ui::Frame FRM_Sort{this, "FRM_Sort"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Sort{this, "OPT_Sort", {0, 1}};
    platform::ui::CommandButton BTN_Add{this, "BTN_Add"};
    platform::ui::CommandButton BTN_AddDuct{this, "BTN_AddDuct"};
    platform::ui::Label LBL_ConstraintListHeader{this, "LBL_ConstraintListHeader"};
    platform::ui::ListBox LST_PipeDataSet{this, "LST_PipeDataSet"};
    platform::ui::CommandButton BTN_Delete{this, "BTN_Delete"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Select{this, "BTN_Select", {0, 1}};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    void SortSelectedSizes();
    // Whether a catalog duct lies on the grid (also turned by a right angle); sizes in feet.
    bool IsDuctSizeInGrid(const std::string& size, const std::string& type, const std::string& chosenType,
                          float minWidth, float maxWidth, float widthStep, float minHeight, float maxHeight,
                          float heightStep) const;
    std::string GetSelectedTypeName() const;

private:
    void LayOutDialog();
    void Form_Load();
    void OPT_Sort_Click(int index);
    void BTN_Add_Click();
    void BTN_AddDuct_Click();
    void BTN_Delete_Click();
    void BTN_Select_Click(int index);
    void BTN_Close_Click();
    void BTN_Cancel_Click();
    void addEntry(const std::string& size, const std::string& type);
    // The size and type a tree node with a parent stands for, in the current sort.
    void sizeAndType(int node, std::string& size, std::string& type) const;
    bool typeSort() const {
        return const_cast<platform::ui::ControlArray<platform::ui::OptionButton>&>(OPT_Sort)[1].value();
    }

    PipeOptimizationForm& parent_;
    std::string material_;
};
