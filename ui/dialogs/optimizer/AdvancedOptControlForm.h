// "Advanced Optimization Control": the tuning parameters of the optimization control record, with only the groups
// that matter for the method chosen in the Optimization Control dialog enabled, range checks on OK and a
// description line with the help text of the box last pressed.
#pragma once

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Holds the controls and state of a modal dialog that edits two numbered lists of parameter
// values, one gradient and one genetic, in the model's optimization control record. The method
// chosen in the opener decides which groups of boxes can be edited, and the group flags keep that
// decision. Stored values go into the boxes when the dialog opens and return to the record only
// through OK, after the range checks, so Cancel leaves the record as it was. The opener is held by
// reference and has to outlive the form.
class OptimizationControlForm;

// The controls are members built with this form as their parent, and captionOf_ keeps pointers to
// them, so a form has to stay at one address for its whole life.
class AdvancedOptControlForm : public platform::ui::Form {
public:
    // The dialog reads the chosen method and optimization type from its opener.
    AdvancedOptControlForm(Model model, const OptimizationControlForm& opener);

    // Tab 0 holds the gradient group and tab 1 the genetic group. The dialog opens on the tab its
    // method uses, for example tab 1 for level 5, strategy 1, method 5.
    platform::ui::TabDialog TAB_Specs{this, "TAB_Specs", 2};
    platform::ui::Frame FRM_TabFolder0{this, "FRM_TabFolder0"};
    platform::ui::Frame FRM_TabFolder1{this, "FRM_TabFolder1"};

    platform::ui::Frame FRM_Iterations{this, "FRM_Iterations"};
    platform::ui::TextBox TXT_MaxIterations{this, "TXT_MaxIterations"};
    platform::ui::TextBox TXT_ConsecutiveIterations{this, "TXT_ConsecutiveIterations"};
    platform::ui::TextBox TXT_MaxSubIterations{this, "TXT_MaxSubIterations"};
    platform::ui::TextBox TXT_ConsecutiveSubIterations{this, "TXT_ConsecutiveSubIterations"};
    platform::ui::Frame FRM_HardConvergence{this, "FRM_HardConvergence"};
    platform::ui::TextBox TXT_AbsoluteObjConvergence{this, "TXT_AbsoluteObjConvergence"};
    platform::ui::TextBox TXT_RelativeObjConvergence{this, "TXT_RelativeObjConvergence"};
    platform::ui::Frame FRM_Gradient{this, "FRM_Gradient"};
    // The chosen text is stored as a number in gradient entry 20; Central Difference becomes -1.
    platform::ui::ComboBox CMB_GradientMethod{this, "CMB_GradientMethod"};
    platform::ui::TextBox TXT_RelativeFiniteDifference{this, "TXT_RelativeFiniteDifference"};
    platform::ui::TextBox TXT_AbsoluteFiniteDifference{this, "TXT_AbsoluteFiniteDifference"};
    platform::ui::Frame FRM_Scaling{this, "FRM_Scaling"};
    platform::ui::TextBox TXT_ObjScaledValue{this, "TXT_ObjScaledValue"};
    platform::ui::TextBox TXT_ConstraintScaleFactor{this, "TXT_ConstraintScaleFactor"};
    platform::ui::TextBox TXT_ConstraintTolScaleFactor{this, "TXT_ConstraintTolScaleFactor"};
    platform::ui::Frame FRM_MoveLimits{this, "FRM_MoveLimits"};
    // Decides whether the box beside it counts. Clearing it empties and disables the box, and OK
    // then stores -1 in gradient entry 22; a stored 15 opens the dialog with the check set and 15
    // in the box.
    platform::ui::CheckBox CHK_MaximumDVIncrease{this, "CHK_MaximumDVIncrease"};
    platform::ui::TextBox TXT_MaximumDVIncrease{this, "TXT_MaximumDVIncrease"};
    platform::ui::CheckBox CHK_MaximumDVDecrease{this, "CHK_MaximumDVDecrease"};
    platform::ui::TextBox TXT_MaximumDVDecrease{this, "TXT_MaximumDVDecrease"};
    platform::ui::Frame FRM_Discrete{this, "FRM_Discrete"};
    platform::ui::Label LBL_MaxBranchAndBoundDesignVars{this, "LBL_MaxBranchAndBoundDesignVars"};
    platform::ui::TextBox TXT_MaxBranchAndBoundDesignVars{this, "TXT_MaxBranchAndBoundDesignVars"};
    platform::ui::Frame FRM_Penalty{this, "FRM_Penalty"};
    platform::ui::Label LBL_DiscretesAroundPenalty{this, "LBL_DiscretesAroundPenalty"};
    platform::ui::ComboBox CMB_DiscretesAroundPenalty{this, "CMB_DiscretesAroundPenalty"};
    platform::ui::TextBox TXT_InitialPenaltyMultiplier{this, "TXT_InitialPenaltyMultiplier"};
    platform::ui::TextBox TXT_PenaltyParameterMultiplier{this, "TXT_PenaltyParameterMultiplier"};

    platform::ui::Frame FRM_Generations{this, "FRM_Generations"};
    // Index 0 goes with TXT_GenerationsConsecutive and genetic entry 5, index 1 with
    // TXT_Generations and entry 3. The choice is read back from these entries when the dialog
    // opens again.
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GAGenerations{this, "OPT_GAGenerations", {0, 1}};
    platform::ui::TextBox TXT_GenerationsConsecutive{this, "TXT_GenerationsConsecutive"};
    platform::ui::TextBox TXT_Generations{this, "TXT_Generations"};
    platform::ui::Frame FRM_Population{this, "FRM_Population"};
    // Index 0 uses the multiplier in genetic entry 1, index 1 the number in entry 2. Index 2 has
    // no box and stores 0 in both.
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GAPopulation{this, "OPT_GAPopulation", {0, 1, 2}};
    platform::ui::TextBox TXT_GAPopulationMultiplier{this, "TXT_GAPopulationMultiplier"};
    platform::ui::TextBox TXT_GAPopulation{this, "TXT_GAPopulation"};
    platform::ui::Label LBL_GANumDiscreteAboveOptimum{this, "LBL_GANumDiscreteAboveOptimum"};
    platform::ui::ComboBox CMB_GANumDiscreteAboveOptimum{this, "CMB_GANumDiscreteAboveOptimum"};
    platform::ui::Frame FRM_GAControl{this, "FRM_GAControl"};
    platform::ui::TextBox TXT_GARandomNumberSeed{this, "TXT_GARandomNumberSeed"};
    platform::ui::TextBox TXT_GACrossoverRate{this, "TXT_GACrossoverRate"};
    platform::ui::TextBox TXT_GAMutationRate{this, "TXT_GAMutationRate"};
    platform::ui::TextBox TXT_GAPenaltyFactor{this, "TXT_GAPenaltyFactor"};
    platform::ui::TextBox TXT_GABonusFactor{this, "TXT_GABonusFactor"};

    platform::ui::Frame FRM_Print{this, "FRM_Print"};
    platform::ui::CheckBox CHK_IPRINT{this, "CHK_IPRINT"};
    platform::ui::ComboBox CMB_IPRINT{this, "CMB_IPRINT"};
    platform::ui::CheckBox CHK_TextDebug{this, "CHK_TextDebug"};
    platform::ui::ComboBox CMB_DebugSeparator{this, "CMB_DebugSeparator"};
    platform::ui::Frame FRM_Constraints{this, "FRM_Constraints"};
    platform::ui::TextBox TXT_ActiveConstraintTol{this, "TXT_ActiveConstraintTol"};
    platform::ui::TextBox TXT_ViolatedConstraintTol{this, "TXT_ViolatedConstraintTol"};

    platform::ui::CommandButton BTN_Defaults{this, "BTN_Defaults"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::Label LBL_Description{this, "LBL_Description"};
    // The caption of each parameter box that no option or check box names, in the order of kCaptioned.
    platform::ui::ControlArray<platform::ui::Label> LBL_Parameter{
        this, "LBL_Parameter", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};

    bool Cancelled() const { return cancelled_; }
    // These flags show what the method turned on: level 4, strategy 0, method 1 leaves only the
    // gradient group on.
    bool GradientGroup() const { return gradient_; }
    bool GeneticGroup() const { return genetic_; }
    bool DiscreteGroup() const { return discrete_; }
    bool PenaltyGroup() const { return penalty_; }

private:
    // A box of one parameter entry: the list (genetic or gradient) and the entry number.
    struct EntryBox {
        // Points at a control of the form and does not own it.
        platform::ui::TextBox* box;
        bool genetic;
        // The number has a meaning only together with the list: entry 1 is the maximum iterations
        // in the gradient list and the population multiplier in the genetic list.
        int16_t entry;
    };

    void Form_Load();
    void FillForm();
    void ApplyMethodGroups();
    void StoreForm();
    // A refused value brings up a message with the entry's name, keeps the dialog open and leaves
    // the record untouched, so these checks have to pass before anything is stored.
    bool RangeChecksPass();
    bool CheckBoxes(const std::vector<EntryBox>& boxes);
    std::string EntryName(bool genetic, int16_t entry) const;
    void ShowDescription(bool genetic, int16_t entry);
    void TAB_Specs_Click();
    void CHK_IPRINT_Click();
    void CHK_TextDebug_Click();
    void MoveLimitClick(platform::ui::CheckBox& check, platform::ui::TextBox& box);
    void OPT_GAPopulation_Click(int index);
    void OPT_GAGenerations_Click(int index);
    void BTN_OK_Click();
    void BTN_Defaults_Click();
    void LayOutDialog();
    // The caption of a box, laid out with it.
    platform::ui::LayoutNode captioned(platform::ui::Control& box);
    // One pair for each call of captioned() that finds a caption; both pointers aim at members of
    // this form and own nothing.
    std::vector<std::pair<platform::ui::Label*, platform::ui::Control*>> captionOf_;

    Model model_;
    const OptimizationControlForm& opener_;
    bool gradient_ = true, genetic_ = true, discrete_ = true, penalty_ = true;
    bool loading_ = false;
    bool cancelled_ = false;
};
