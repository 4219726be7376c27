// "Optimization Summary": read-only trees of the model's constraint set, range set and link usage, copied to the
// clipboard or saved as indented text. The trees are built when the window loads and change nothing.
#pragma once

#include "files/Model.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

#include <cstdint>
#include <string>
#include <vector>

class OptSummaryForm : public platform::ui::Form {
public:
    explicit OptSummaryForm(Model model);

    platform::ui::TabDialog SSTab{this, "SSTab", 4};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3}};
    platform::ui::Label LBL_Constraints{this, "LBL_Constraints"};
    platform::ui::TreeView TVW_Constraints{this, "TVW_Constraints"};
    platform::ui::Label LBL_RangeSets{this, "LBL_RangeSets"};
    platform::ui::TreeView TVW_RangeSets{this, "TVW_RangeSets"};
    platform::ui::Label LBL_LinkHeader{this, "LBL_LinkHeader"};
    platform::ui::TreeView TVW_Links{this, "TVW_Links"};
    platform::ui::Label LBL_DVHeader{this, "LBL_DVHeader"};
    platform::ui::Label LBL_NumberOfDesignVariables{this, "LBL_NumberOfDesignVariables"};
    platform::ui::Label LBL_NumberOfLinkedPipesHdr{this, "LBL_NumberOfLinkedPipesHdr"};
    platform::ui::Label LBL_NumberOfLinkedPipes{this, "LBL_NumberOfLinkedPipes"};
    platform::ui::Label LBL_NumberUnoptimizedPipesHdr{this, "LBL_NumberUnoptimizedPipesHdr"};
    platform::ui::Label LBL_NumberUnoptimizedPipes{this, "LBL_NumberUnoptimizedPipes"};
    platform::ui::Label LBL_CostDB{this, "LBL_CostDB"};
    // Where a run's optimum is taken into the model.
    platform::ui::Label LBL_Transfer{this, "LBL_Transfer"};
    platform::ui::TreeView TVW_CostDBs{this, "TVW_CostDBs"};
    platform::ui::CommandButton BTN_ExpandNode{this, "BTN_ExpandNode"};
    platform::ui::CommandButton BTN_ExpandTree{this, "BTN_ExpandTree"};
    platform::ui::CommandButton BTN_CollapseTree{this, "BTN_CollapseTree"};
    platform::ui::CommandButton BTN_Copy{this, "BTN_Copy"};
    platform::ui::CommandButton BTN_File{this, "BTN_File"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::ListBox LST_Summary{this, "LST_Summary"};
    // Used when the main window offers no common dialog of its own.
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    // The indented text of tree 0 (constraint sets), 1 (range sets), 2 (links) or 3 (cost databases) in
    // LST_Summary; any other index does nothing.
    void FillList(int32_t index);

private:
    void LayOutDialog();
    void Form_Load();
    void SortObjectsByNumber();
    void FillConstraintTree();
    void FillRangeSetTree();
    void FillLinkTree();
    void FillCostDatabaseTree();
    void AddJunctionCostUsers(int16_t database, int16_t section, const std::string& parent);
    void AddPipeCostUsers(int16_t database, int16_t section, const std::string& parent);
    std::string NextCostKey();
    int16_t CountPipesUsingConstraintSet(const std::string& name) const;
    int16_t CountJunctionsUsingConstraintSet(const std::string& name, int16_t jctType) const;
    int16_t CountPipesUsingRangeSet(const std::string& name) const;
    platform::ui::TreeView& ShownTree();
    void BTN_Copy_Click();
    void BTN_File_Click();

    // The pipe at a list position 1..NumPipes of the model.
    CPipe& pipeAt(int16_t index) const { return model_.PipeList().Pipes[static_cast<size_t>(index)]; }

    // The model whose optimization data the summary shows.
    Model model_;
    std::vector<int16_t> pipeOrder_, jctOrder_;
    int costNode_ = 0;
};

namespace OptimizerDialogs {

// Link<OptimizationSummary>: the window, modal over the dialog or window that asks.
void ConnectOptimizationSummary();

}  // namespace OptimizerDialogs
