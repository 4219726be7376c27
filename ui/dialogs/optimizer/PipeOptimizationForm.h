// The Pipe Optimization Parameters dialog: the model's pipe size range sets (page 0) and pipe constraint sets
// (page 1), edited in place; OK keeps everything, Cancel and the close box put back the copies taken at load and
// the pipes as they were before the first change of a pipe.
#pragma once

#include "files/Model.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "ui/dialogs/optimizer/ConstraintSetsDialog.h"
#include "design/optimizer/OptimizationState.h"

class PipeOptimizationForm : public ConstraintSetsDialog {
public:
    explicit PipeOptimizationForm(Model model);

    int ShownRangeSetIndex = 0;
    std::vector<Optimization::PipeSizeRangeSet> SavedRangeSets;

    platform::ui::Label LBL_SizeRanges{this, "LBL_SizeRanges"};
    platform::ui::ListBox LST_PipeSizeRangeDataSets{this, "LST_PipeSizeRangeDataSets"};
    platform::ui::CommandButton BTN_CreatePipeSizeRangeDataSet{this, "BTN_CreatePipeSizeRangeDataSet"};
    platform::ui::CommandButton BTN_EditRangeSet{this, "BTN_EditRangeSet"};
    platform::ui::PictureBox PIC_ButtonImageRange{this, "PIC_ButtonImageRange"};
    platform::ui::Frame FRM_DiscreteDiameter{this, "FRM_DiscreteDiameter"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Continuous{this, "OPT_Continuous", {0, 1}};
    platform::ui::ComboBox CMB_PipeMaterials{this, "CMB_PipeMaterials"};
    platform::ui::CommandButton BTN_SelectPipes{this, "BTN_SelectPipes"};
    platform::ui::ListBox LST_PipeSizes{this, "LST_PipeSizes"};
    platform::ui::Label LBL_CostDBDesc{this, "LBL_CostDBDesc"};
    platform::ui::ListBox LST_CostsInfo{this, "LST_CostsInfo"};
    platform::ui::CommandButton BTN_SetPipeCost{this, "BTN_SetPipeCost"};

    bool PipesBackedUp() const { return ObjectsBackedUp; }
    // The model whose pipes the window sizes.
    const Model& DialogModel() const { return model_; }

    // The window's procedures.
    void SaveBackup();
    void RestoreBackup();
    void UpdateSetTools();
    // The Size Range Sets page.
    void StoreShownRangeSet();
    bool IsShownRangeSetChanged(int set) const;
    void ShowRangeSetCostInfo(platform::ui::ListBox& list, int set);
    void RemoveDuplicateDuctSizes();
    void CheckMissingDuctSizes();
    void DeleteSelectedRangeSet();
    void RenameSelectedRangeSet();
    void SaveRangeSetsToFile(bool allSets);
    void LoadRangeSetsFromFile();

protected:
    std::vector<std::unique_ptr<ConstraintSetUser>> ConstraintSetUsers() const override;
    void ABR_Local_ToolClick(int toolId) override;

private:
    Model model_;
    void LayOutRangePage();
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void SSTab_Click(int previous);
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_EditRangeSet_Click();
    void LST_PipeSizeRangeDataSets_Click();
    void CMB_PipeMaterials_Click();
    void BTN_SelectPipes_Click();
    void BTN_SetPipeCost_Click();
    void BTN_CreatePipeSizeRangeDataSet_Click();
    void fillRangeSetList();
    void refuseDuplicateName(const std::string& name);
    // The material combo is being filled: its clicks empty no size list.
    bool loadingMaterials_ = false;
};
