// The Advanced Optimization Control dialog.
#include "ui/dialogs/optimizer/AdvancedOptControlForm.h"

#include "files/SettingRanges.h"

#include "design/optimizer/OptimizationTables.h"
#include "files/OptimizationParameters.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/DialogKeys.h"
#include "ui/common/DialogLinks.h"
#include "ui/dialogs/optimizer/OptimizationControlForm.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

#include <initializer_list>

using namespace platform::ui;

namespace {

constexpr int32_t kHelpTopic = 2512;
// Goes into genetic entry 3 when the consecutive criterion is chosen, so that entry 5 is meant to
// end the run and not the generation limit. FillForm tests entry 5 first, so this number does not
// turn up in the "Fixed Number of Generations" box.
constexpr double kConsecutiveStop = 100000;

// Entries are numbered from 1 and position 0 of the list is passed over. With a list of 24
// elements, entry 23 is found and entry 24 gives null, as do 0 and negative numbers. The pointer
// leads into the model's own list, so a write through it changes the model although the parameter
// is const.
OptimizerParameter* gradientEntry(const Model& model, int16_t entry) {
    auto& list = model.Files().OptimizationControl.GradientInfo;
    return entry >= 1 && static_cast<size_t>(entry) < list.size() ? &list[static_cast<size_t>(entry)] : nullptr;
}

// Works as gradientEntry does, on the genetic list. The two lists have separate numbering: entry 7
// is the objective's absolute convergence there and the crossover rate here, so a number means
// nothing without its list.
OptimizerParameter* geneticEntry(const Model& model, int16_t entry) {
    auto& list = model.Files().OptimizationControl.GeneticInfo;
    return entry >= 1 && static_cast<size_t>(entry) < list.size() ? &list[static_cast<size_t>(entry)] : nullptr;
}

// A missing entry reads as 0, which FillForm takes as "off" or "not given" wherever it tests for a
// value above 0.
double valueOf(OptimizerParameter* p) { return p ? p->Value : 0.0; }

// A missing entry is passed over silently, so StoreForm can write to a shorter list without
// testing each number.
void setValue(OptimizerParameter* p, double value) {
    if (p) p->Value = value;
}

std::string realText(double value) { return CommonNumbers::textOfNumber(value); }
std::string wholeText(double value) { return std::to_string(CommonNumbers::RoundToLong(value, true)); }

// Item n stands at index n - 1, and the callers select by the text of the number, not by index. A
// stored 4 is looked up as "4" and found at index 3.
void fillNumbers(ComboBox& combo) {
    combo.Clear();
    for (int n = 1; n <= 6; ++n) combo.AddItem(std::to_string(n));
}

// Greys a single box with its caption while its neighbours in the frame stay usable. Controls
// other than text and combo boxes get only their label greyed.
void disableLabelled(Label& label, Control& control) {
    label.setEnabled(false);
    if (auto* box = dynamic_cast<TextBox*>(&control)) CommonControls::SetTextBoxEnabled(*box, false, true, false);
    else if (auto* combo = dynamic_cast<ComboBox*>(&control)) CommonControls::SetComboBoxEnabled(*combo, false, true);
}

}  // namespace

// Builds the control tree, tags the boxes and connects the handlers, but fills in no values; that
// waits for the Load event. The handlers must be in place by then, because FillForm sets option
// buttons and relies on their click routines to enable the matching boxes.
AdvancedOptControlForm::AdvancedOptControlForm(Model model, const OptimizationControlForm& opener)
    : Form("AdvancedOptControlForm", "Advanced Optimization Control"), model_(model), opener_(opener) {
    TAB_Specs.setTabCaption(0, "  &Gradient Method Control  ");
    TAB_Specs.setTabCaption(1, "  G&enetic Algorithm Control   ");
    FRM_TabFolder0.setContainer(&TAB_Specs);
    TAB_Specs.placeOnTab(FRM_TabFolder0, 0);
    FRM_TabFolder1.setContainer(&TAB_Specs);
    TAB_Specs.placeOnTab(FRM_TabFolder1, 1);
    auto place = [](Control& frame, std::initializer_list<Control*> controls) {
        for (Control* c : controls) c->setContainer(&frame);
    };
    place(FRM_TabFolder0, {&FRM_Iterations, &FRM_HardConvergence, &FRM_Gradient, &FRM_Scaling, &FRM_MoveLimits,
                             &FRM_Discrete});
    place(FRM_TabFolder1, {&FRM_Generations, &FRM_Population, &FRM_GAControl});
    FRM_Iterations.setCaption("Optimizer Iterations");
    place(FRM_Iterations, {&TXT_MaxIterations, &TXT_ConsecutiveIterations, &TXT_MaxSubIterations,
                           &TXT_ConsecutiveSubIterations});
    FRM_HardConvergence.setCaption("Hard Convergence");
    place(FRM_HardConvergence, {&TXT_AbsoluteObjConvergence, &TXT_RelativeObjConvergence});
    FRM_Gradient.setCaption("Gradient Calculation");
    place(FRM_Gradient, {&CMB_GradientMethod, &TXT_RelativeFiniteDifference, &TXT_AbsoluteFiniteDifference});
    FRM_Scaling.setCaption("Scaling Parameters");
    place(FRM_Scaling, {&TXT_ObjScaledValue, &TXT_ConstraintScaleFactor, &TXT_ConstraintTolScaleFactor});
    FRM_MoveLimits.setCaption("Design Variable Move Limits");
    CHK_MaximumDVIncrease.setCaption("Maximum Size Increase (%):");
    CHK_MaximumDVDecrease.setCaption("Maximum Size Decrease (%):");
    place(FRM_MoveLimits, {&CHK_MaximumDVIncrease, &TXT_MaximumDVIncrease, &CHK_MaximumDVDecrease,
                           &TXT_MaximumDVDecrease});
    FRM_Discrete.setCaption("Discrete Control Parameters");
    LBL_MaxBranchAndBoundDesignVars.setCaption("M&aximum Design Variables for Branch and Bound:");
    // The penalty frame lies inside the discrete frame. ApplyMethodGroups therefore clears
    // discrete_ and penalty_ together when it disables the whole discrete frame, and greys two
    // single boxes when the penalty parameters must stay in use.
    place(FRM_Discrete, {&LBL_MaxBranchAndBoundDesignVars, &TXT_MaxBranchAndBoundDesignVars, &FRM_Penalty});
    FRM_Penalty.setCaption("Modern Penalty Method Parameters");
    LBL_DiscretesAroundPenalty.setCaption("Di&scretes Around Penalty Method Continuous:");
    place(FRM_Penalty, {&LBL_DiscretesAroundPenalty, &CMB_DiscretesAroundPenalty, &TXT_InitialPenaltyMultiplier,
                        &TXT_PenaltyParameterMultiplier});
    FRM_Generations.setCaption("Stopping Criteria");
    OPT_GAGenerations[0].setCaption("Con&secutive Unimproved Generations");
    OPT_GAGenerations[1].setCaption("F&ixed Number of Generations");
    place(FRM_Generations, {&OPT_GAGenerations[0], &TXT_GenerationsConsecutive, &OPT_GAGenerations[1],
                            &TXT_Generations});
    FRM_Population.setCaption("Population Size");
    OPT_GAPopulation[0].setCaption("User Speci&fied Multiplier");
    OPT_GAPopulation[1].setCaption("User Specified &Population");
    OPT_GAPopulation[2].setCaption("&Automatic");
    LBL_GANumDiscreteAboveOptimum.setCaption("Nu&mber of Discrete Sizes Above Continuous Optimum:");
    place(FRM_Population, {&OPT_GAPopulation[0], &TXT_GAPopulationMultiplier, &OPT_GAPopulation[1], &TXT_GAPopulation,
                           &OPT_GAPopulation[2], &LBL_GANumDiscreteAboveOptimum, &CMB_GANumDiscreteAboveOptimum});
    FRM_GAControl.setCaption("Control Parameters");
    place(FRM_GAControl, {&TXT_GARandomNumberSeed, &TXT_GACrossoverRate, &TXT_GAMutationRate, &TXT_GAPenaltyFactor,
                          &TXT_GABonusFactor});
    // The debug and tolerance frames are not put into either tab folder here. Their entries 5, 6,
    // 18 and 19 are likewise written by StoreForm whatever the method is.
    FRM_Print.setCaption("Debug Reports");
    CHK_IPRINT.setCaption("Print Optimi&zer Debug File");
    CHK_TextDebug.setCaption("Print Te&xt Debug File");
    place(FRM_Print, {&CHK_IPRINT, &CMB_IPRINT, &CHK_TextDebug, &CMB_DebugSeparator});
    FRM_Constraints.setCaption("Constraint Tolerances");
    place(FRM_Constraints, {&TXT_ActiveConstraintTol, &TXT_ViolatedConstraintTol});
    // The list style admits no typed text, so the combo texts that StoreForm parses come from the
    // lists, and RangeChecksPass has no need to check them.
    for (ComboBox* c : {&CMB_GradientMethod, &CMB_DiscretesAroundPenalty, &CMB_GANumDiscreteAboveOptimum, &CMB_IPRINT,
                        &CMB_DebugSeparator})
        c->setStyle(vbComboDropdownList);
    BTN_Defaults.setCaption("&Defaults");
    BTN_Help.setCaption("&Help");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_OK.setCaption("&OK");
    LBL_Description.setCaption("Description:");
    LayOutDialog();

    // Every box carries its entry number; the description and the checks find the entry through it.
    const std::pair<Control*, int16_t> gradientTags[] = {
        {&TXT_MaxIterations, 1},        {&TXT_ConsecutiveIterations, 2},   {&TXT_MaxSubIterations, 3},
        {&TXT_ConsecutiveSubIterations, 4}, {&TXT_ActiveConstraintTol, 5}, {&TXT_ViolatedConstraintTol, 6},
        {&TXT_AbsoluteObjConvergence, 7}, {&TXT_RelativeObjConvergence, 8}, {&TXT_RelativeFiniteDifference, 9},
        {&TXT_AbsoluteFiniteDifference, 10}, {&TXT_InitialPenaltyMultiplier, 11},
        {&TXT_PenaltyParameterMultiplier, 12}, {&TXT_MaxBranchAndBoundDesignVars, 13},
        {&CMB_DiscretesAroundPenalty, 14}, {&TXT_ConstraintScaleFactor, 15}, {&TXT_ConstraintTolScaleFactor, 16},
        {&TXT_ObjScaledValue, 17},       {&CHK_IPRINT, 18},                {&CMB_IPRINT, 18},
        {&CHK_TextDebug, 19},            {&CMB_DebugSeparator, 19},        {&CMB_GradientMethod, 20},
        {&TXT_MaximumDVIncrease, 22},    {&TXT_MaximumDVDecrease, 23}};
    for (const auto& [control, entry] : gradientTags) {
        control->setTag(std::to_string(entry));
        // The handler runs long after this loop, so it needs its own copy of the number. A
        // structured binding also cannot be captured by a lambda before C++20.
        const int16_t e = entry;
        // The gradient method combo gets its tag but no description handler.
        if (control == &CMB_GradientMethod) continue;
        const bool combo = dynamic_cast<ComboBox*>(control) != nullptr;
        control->on(combo ? Event::GotFocus : Event::MouseDown, [this, e](EventArgs&) { ShowDescription(false, e); });
        // A combo that already has the focus raises no further GotFocus, so a click brings its
        // description back after another one was shown.
        if (combo) control->on(Event::Click, [this, e](EventArgs&) { ShowDescription(false, e); });
    }
    const std::pair<Control*, int16_t> geneticTags[] = {
        {&TXT_GAPopulationMultiplier, 1}, {&TXT_GAPopulation, 2},   {&TXT_Generations, 3},
        {&TXT_GARandomNumberSeed, 4},     {&TXT_GenerationsConsecutive, 5}, {&CMB_GANumDiscreteAboveOptimum, 6},
        {&TXT_GACrossoverRate, 7},        {&TXT_GAMutationRate, 9}, {&TXT_GAPenaltyFactor, 10},
        {&TXT_GABonusFactor, 11}};
    // These tags repeat numbers used by the gradient boxes. The true passed to ShowDescription is
    // what selects the genetic list.
    for (const auto& [control, entry] : geneticTags) {
        control->setTag(std::to_string(entry));
        const int16_t e = entry;
        const bool combo = dynamic_cast<ComboBox*>(control) != nullptr;
        control->on(combo ? Event::GotFocus : Event::MouseDown, [this, e](EventArgs&) { ShowDescription(true, e); });
    }

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) {
        // A hidden or disabled control cannot take the focus, so the button is tested first.
        if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
    });
    // Closing through the window's own close box counts as Cancel.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == vbFormControlMenu) cancelled_ = true;
    });
    on(Event::Unload, [](EventArgs&) {
        if (Form* main = mainForm()) main->ZOrder();
    });
    on(Event::KeyDown, [this](EventArgs& e) { DialogKeys::HandleHelpAndCalculatorKeys(e, BTN_Help); });
    TAB_Specs.on(Event::Click, [this](EventArgs&) { TAB_Specs_Click(); });
    CHK_IPRINT.on(Event::Click, [this](EventArgs&) { CHK_IPRINT_Click(); });
    CHK_TextDebug.on(Event::Click, [this](EventArgs&) { CHK_TextDebug_Click(); });
    CHK_MaximumDVIncrease.on(Event::Click, [this](EventArgs&) { MoveLimitClick(CHK_MaximumDVIncrease, TXT_MaximumDVIncrease); });
    CHK_MaximumDVDecrease.on(Event::Click, [this](EventArgs&) { MoveLimitClick(CHK_MaximumDVDecrease, TXT_MaximumDVDecrease); });
    OPT_GAPopulation.on(Event::Click, [this](EventArgs& e) { OPT_GAPopulation_Click(e.index); });
    OPT_GAGenerations.on(Event::Click, [this](EventArgs& e) { OPT_GAGenerations_Click(e.index); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    // Nothing has to be undone here: StoreForm runs only from OK, and BTN_Defaults_Click puts the
    // model's record back before it returns.
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        cancelled_ = true;
        Hide();
    });
    BTN_Defaults.on(Event::Click, [this](EventArgs&) { BTN_Defaults_Click(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    });
}

// While loading_ is set, the click routines that FillForm sets off enable and fill their boxes but
// do not move the focus. TAB_Specs_Click comes after FillForm because ApplyMethodGroups may have
// changed the tab.
void AdvancedOptControlForm::Form_Load() {
    HourglassPointer hourglass;
    loading_ = true;
    CommonControls::CenterFormUpperThird(*this);
    FillForm();
    TAB_Specs_Click();
    loading_ = false;
}

// Turns the opener's method and optimize option into four flags. FillForm, StoreForm and
// RangeChecksPass all test these flags, so a new method must be given its case here first. A
// method outside 1 to 9 leaves all four groups on and the tab as it was.
void AdvancedOptControlForm::ApplyMethodGroups() {
    gradient_ = genetic_ = discrete_ = penalty_ = true;
    const int16_t method = opener_.SelectedMethod();
    const bool continuous = opener_.SelectedOptimizeOption() == 2;
    // Used where discrete_ is off but penalty_ stays on: the two boxes are greyed one by one,
    // since disabling the whole discrete frame would take the penalty boxes with it.
    auto disableEntries13And14 = [this] {
        disableLabelled(LBL_MaxBranchAndBoundDesignVars, TXT_MaxBranchAndBoundDesignVars);
        disableLabelled(LBL_DiscretesAroundPenalty, CMB_DiscretesAroundPenalty);
    };
    // Methods 1 to 4 have no genetic part. With option 2, method 4 keeps gradient_ and penalty_,
    // while method 3 keeps gradient_ alone; with another option only genetic_ is cleared.
    if (method >= 1 && method <= 4) {
        TAB_Specs.setTab(0);
        CommonControls::SetFrameControlsEnabled(*this, FRM_TabFolder1, false, false, true);
        genetic_ = false;
        if (continuous && method == 4) {
            discrete_ = false;
            disableEntries13And14();
        } else if (continuous) {
            CommonControls::SetFrameControlsEnabled(*this, FRM_Discrete, false, false, true);
            discrete_ = penalty_ = false;
        }
    } else if (method == 5) {
        TAB_Specs.setTab(1);
        CommonControls::SetFrameControlsEnabled(*this, FRM_TabFolder0, false, false, true);
        gradient_ = penalty_ = false;
        disableLabelled(LBL_GANumDiscreteAboveOptimum, CMB_GANumDiscreteAboveOptimum);
    } else if (method >= 6 && method <= 8) {
        TAB_Specs.setTab(1);
        CommonControls::SetFrameControlsEnabled(*this, FRM_Discrete, false, false, true);
        discrete_ = penalty_ = false;
    } else if (method == 9) {
        TAB_Specs.setTab(1);
        discrete_ = false;
        disableEntries13And14();
    }
    // A caption goes grey with its box.
    for (const auto& [label, box] : captionOf_) label->setEnabled(box->enabled());
}

// Copies the model's entries into the boxes of the groups in use. It reads from the model alone,
// which is why BTN_Defaults_Click can show the defaults by placing them there for a moment.
// Callers set loading_ around it. ApplyMethodGroups must come first because the flags decide what
// is filled.
void AdvancedOptControlForm::FillForm() {
    ApplyMethodGroups();
    auto g = [this](int16_t entry) { return valueOf(gradientEntry(model_, entry)); };
    auto ga = [this](int16_t entry) { return valueOf(geneticEntry(model_, entry)); };
    TXT_ActiveConstraintTol.setText(realText(g(5)));
    TXT_ViolatedConstraintTol.setText(realText(g(6)));
    if (gradient_) {
        CMB_GradientMethod.Clear();
        // The order fixes the indexes: code -1 stands at index 0 and code 0 at index 1. The
        // selection below depends on this.
        for (int16_t code : {-1, 0}) {
            CMB_GradientMethod.AddItem(Optimization::GetGradientMethodName(code));
            CMB_GradientMethod.setItemData(CMB_GradientMethod.newIndex(), code);
        }
        // Any value that does not round to 0 selects the first item. An entry of 1 is thus shown
        // as code -1, and StoreForm writes it back as -1.
        CMB_GradientMethod.setListIndex(CommonNumbers::RoundToLong(g(20), true) != 0 ? 0 : 1);
        TXT_RelativeFiniteDifference.setText(realText(g(9)));
        TXT_AbsoluteFiniteDifference.setText(realText(g(10)));
        TXT_RelativeObjConvergence.setText(realText(g(8)));
        TXT_AbsoluteObjConvergence.setText(realText(g(7)));
        TXT_MaxIterations.setText(wholeText(g(1)));
        TXT_ConsecutiveIterations.setText(wholeText(g(2)));
        TXT_MaxSubIterations.setText(wholeText(g(3)));
        TXT_ConsecutiveSubIterations.setText(wholeText(g(4)));
        TXT_ObjScaledValue.setText(realText(g(17)));
        TXT_ConstraintScaleFactor.setText(realText(g(15)));
        TXT_ConstraintTolScaleFactor.setText(realText(g(16)));
        // A value above 0 means the limit is on. For 50 the box is ticked and shows 50; for -1,
        // which StoreForm writes for "off", it is unticked and no text is entered.
        auto moveLimit = [this](CheckBox& check, TextBox& box, double value) {
            const int wanted = value > 0 ? vbChecked : vbUnchecked;
            // A check box that already has the wanted value is not set again, so its click routine
            // is called directly; otherwise the text box would not be enabled or greyed to match.
            if (check.value() == wanted) MoveLimitClick(check, box);
            else check.setValue(wanted);
            if (value > 0) box.setText(realText(value));
        };
        moveLimit(CHK_MaximumDVIncrease, TXT_MaximumDVIncrease, g(22));
        moveLimit(CHK_MaximumDVDecrease, TXT_MaximumDVDecrease, g(23));
    }
    if (discrete_) {
        fillNumbers(CMB_DiscretesAroundPenalty);
        // Gives the list a selection before the stored number is looked up by its text.
        CMB_DiscretesAroundPenalty.setListIndex(0);
        TXT_MaxBranchAndBoundDesignVars.setText(wholeText(g(13)));
        CommonControls::SelectComboItemByText(CMB_DiscretesAroundPenalty, wholeText(g(14)), false, false, false);
    }
    if (penalty_) {
        TXT_InitialPenaltyMultiplier.setText(realText(g(11)));
        TXT_PenaltyParameterMultiplier.setText(realText(g(12)));
    }
    if (genetic_) {
        // Without the gradient part the combo is greyed by ApplyMethodGroups, so it gets no list
        // either.
        if (gradient_) {
            fillNumbers(CMB_GANumDiscreteAboveOptimum);
            CommonControls::SelectComboItemByText(CMB_GANumDiscreteAboveOptimum, wholeText(ga(6)), false, false, false);
        }
        // The multiplier has precedence over the size, and with neither above 0 the choice is
        // automatic. Entry 1 at 0 with entry 2 at 150 selects the second button and shows 150. The
        // button is set before the text, so the stored number replaces the starting value that the
        // click routine puts into an empty box.
        if (ga(1) > 0) {
            OPT_GAPopulation[0].setValue(true);
            TXT_GAPopulationMultiplier.setText(wholeText(ga(1)));
        } else if (ga(2) > 0) {
            OPT_GAPopulation[1].setValue(true);
            TXT_GAPopulation.setText(wholeText(ga(2)));
        } else {
            OPT_GAPopulation[2].setValue(true);
        }
        // Entry 5 must be tested before entry 3. The consecutive criterion is stored as, for
        // instance, 10 in entry 5 with 100000 in entry 3; the other order would show that as a
        // fixed run of 100000 generations. With neither above 0, ten consecutive generations are
        // proposed.
        if (ga(5) > 0) {
            OPT_GAGenerations[0].setValue(true);
            TXT_GenerationsConsecutive.setText(wholeText(ga(5)));
        } else if (ga(3) > 0) {
            OPT_GAGenerations[1].setValue(true);
            TXT_Generations.setText(wholeText(ga(3)));
        } else {
            OPT_GAGenerations[0].setValue(true);
            TXT_GenerationsConsecutive.setText("10");
        }
        TXT_GARandomNumberSeed.setText(wholeText(ga(4)));
        TXT_GACrossoverRate.setText(realText(ga(7)));
        TXT_GAMutationRate.setText(realText(ga(9)));
        TXT_GAPenaltyFactor.setText(realText(ga(10)));
        TXT_GABonusFactor.setText(realText(ga(11)));
    }
    if (gradient_) {
        CMB_IPRINT.Clear();
        for (int level = 0; level <= 7; ++level) CMB_IPRINT.AddItem("Level " + std::to_string(level));
        CMB_IPRINT.setListIndex(0);
        const int32_t level = CommonNumbers::RoundToLong(g(18), true);
        if (g(18) > 0) {
            // The tick comes before the level because the click routine may choose Level 6 while
            // index 0 is selected. For a stored 3, index 3 is then set over it. A stored 9 is
            // outside the list, so the choice ends at Level 6.
            CHK_IPRINT.setValue(vbChecked);
            if (level >= 0 && level <= 7) CMB_IPRINT.setListIndex(level);
        } else {
            CHK_IPRINT.setValue(vbUnchecked);
        }
        // Called directly as well, so that the level combo is enabled or greyed even if the check
        // box did not change.
        CHK_IPRINT_Click();
    } else {
        CHK_IPRINT.setEnabled(false);
        CMB_IPRINT.setEnabled(false);
    }
    CMB_DebugSeparator.Clear();
    // Entry 19 holds the item data plus 1: 3 for tabs, 1 for commas. The comma's data is 0, so
    // without the added 1 it could not be told from 0, which means no text debug file.
    for (const auto& [text, data] : {std::pair<const char*, int32_t>{"Tab Separated", 2}, {"Comma Separated", 0}}) {
        CMB_DebugSeparator.AddItem(text);
        CMB_DebugSeparator.setItemData(CMB_DebugSeparator.newIndex(), data);
    }
    CMB_DebugSeparator.setListIndex(0);
    if (g(19) > 0) {
        CHK_TextDebug.setValue(vbChecked);
        // Takes off the 1 that StoreForm added. A stored 1 looks for data 0 and finds the comma; a
        // stored 2 looks for data 1, finds nothing and leaves the first item, tabs, selected.
        const int i = CommonControls::FindComboItemByData(CMB_DebugSeparator, CommonNumbers::RoundToLong(g(19), true) - 1);
        if (i >= 0) CMB_DebugSeparator.setListIndex(i);
    } else {
        CHK_TextDebug.setValue(vbUnchecked);
    }
    CHK_TextDebug_Click();
}

// The reverse of FillForm, with the same flags, so the entries of a group the method does not use
// keep their values in the model. It checks no ranges itself; BTN_OK_Click runs RangeChecksPass
// before it.
void AdvancedOptControlForm::StoreForm() {
    auto real = [](const TextBox& box) { return CommonNumbers::ParseDouble(box.text()); };
    auto whole = [](const std::string& text) { return static_cast<double>(CommonNumbers::ParseLong(text)); };
    setValue(gradientEntry(model_, 5), real(TXT_ActiveConstraintTol));
    setValue(gradientEntry(model_, 6), real(TXT_ViolatedConstraintTol));
    if (gradient_) {
        setValue(gradientEntry(model_, 9), real(TXT_RelativeFiniteDifference));
        setValue(gradientEntry(model_, 10), real(TXT_AbsoluteFiniteDifference));
        setValue(gradientEntry(model_, 8), real(TXT_RelativeObjConvergence));
        setValue(gradientEntry(model_, 7), real(TXT_AbsoluteObjConvergence));
        setValue(gradientEntry(model_, 1), whole(TXT_MaxIterations.text()));
        setValue(gradientEntry(model_, 2), whole(TXT_ConsecutiveIterations.text()));
        setValue(gradientEntry(model_, 3), whole(TXT_MaxSubIterations.text()));
        setValue(gradientEntry(model_, 4), whole(TXT_ConsecutiveSubIterations.text()));
        setValue(gradientEntry(model_, 17), real(TXT_ObjScaledValue));
        setValue(gradientEntry(model_, 15), real(TXT_ConstraintScaleFactor));
        setValue(gradientEntry(model_, 16), real(TXT_ConstraintTolScaleFactor));
        // With nothing selected there is no item data to read, and the entry keeps its value.
        if (CMB_GradientMethod.listIndex() >= 0)
            setValue(gradientEntry(model_, 20), CMB_GradientMethod.itemData(CMB_GradientMethod.listIndex()));
        // An unticked limit is stored as -1, whatever its text box holds; FillForm shows any value
        // not above 0 as unticked.
        setValue(gradientEntry(model_, 22), CommonControls::GetCheckBoxBool(CHK_MaximumDVIncrease)
                                        ? CommonNumbers::ParseSingle(TXT_MaximumDVIncrease.text())
                                        : -1.0);
        setValue(gradientEntry(model_, 23), CommonControls::GetCheckBoxBool(CHK_MaximumDVDecrease)
                                        ? CommonNumbers::ParseSingle(TXT_MaximumDVDecrease.text())
                                        : -1.0);
    }
    if (discrete_) {
        setValue(gradientEntry(model_, 13), whole(TXT_MaxBranchAndBoundDesignVars.text()));
        setValue(gradientEntry(model_, 14), whole(CMB_DiscretesAroundPenalty.text()));
    }
    if (penalty_) {
        setValue(gradientEntry(model_, 11), real(TXT_InitialPenaltyMultiplier));
        setValue(gradientEntry(model_, 12), real(TXT_PenaltyParameterMultiplier));
    }
    if (genetic_) {
        if (gradient_) setValue(geneticEntry(model_, 6), whole(CMB_GANumDiscreteAboveOptimum.text()));
        // Automatic is recorded as 0 in both entries. The multiplier case may leave an old size in
        // entry 2, since FillForm looks at entry 1 first; the size case must clear entry 1 for the
        // same reason.
        if (OPT_GAPopulation[2].value()) {
            setValue(geneticEntry(model_, 1), 0);
            setValue(geneticEntry(model_, 2), 0);
        } else if (OPT_GAPopulation[0].value()) {
            setValue(geneticEntry(model_, 1), whole(TXT_GAPopulationMultiplier.text()));
        } else if (OPT_GAPopulation[1].value()) {
            setValue(geneticEntry(model_, 1), 0);
            setValue(geneticEntry(model_, 2), whole(TXT_GAPopulation.text()));
        }
        // Both entries are written in either case, so that the pair names one criterion. A fixed
        // run of 200 gives 200 in entry 3 and 0 in entry 5; without that 0, FillForm would show
        // the consecutive criterion again.
        if (OPT_GAGenerations[0].value()) {
            setValue(geneticEntry(model_, 5), whole(TXT_GenerationsConsecutive.text()));
            setValue(geneticEntry(model_, 3), kConsecutiveStop);
        } else if (OPT_GAGenerations[1].value()) {
            setValue(geneticEntry(model_, 3), whole(TXT_Generations.text()));
            setValue(geneticEntry(model_, 5), 0);
        }
        setValue(geneticEntry(model_, 4), whole(TXT_GARandomNumberSeed.text()));
        setValue(geneticEntry(model_, 7), real(TXT_GACrossoverRate));
        setValue(geneticEntry(model_, 9), real(TXT_GAMutationRate));
        setValue(geneticEntry(model_, 10), real(TXT_GAPenaltyFactor));
        setValue(geneticEntry(model_, 11), real(TXT_GABonusFactor));
    }
    // The list index is the level itself, as the items run from Level 0 upwards. Level 0 and an
    // unticked box are both stored as 0, and so is the entry for a method without the gradient
    // part.
    setValue(gradientEntry(model_, 18),
             gradient_ && CommonControls::GetCheckBoxBool(CHK_IPRINT) ? std::max(0, CMB_IPRINT.listIndex()) : 0);
    const int separator = CMB_DebugSeparator.listIndex();
    // One is added so that commas, whose item data is 0, are stored as 1 and differ from "off".
    setValue(gradientEntry(model_, 19), CommonControls::GetCheckBoxBool(CHK_TextDebug) && separator >= 0
                                    ? CMB_DebugSeparator.itemData(separator) + 1
                                    : 0);
}

// The two move limits have fixed names that do not depend on the list. Other entries take the name
// in their record, or an empty text when the entry is missing.
std::string AdvancedOptControlForm::EntryName(bool genetic, int16_t entry) const {
    if (!genetic && entry == 22) return "Maximum Size Increase";
    if (!genetic && entry == 23) return "Maximum Size Decrease";
    const OptimizerParameter* p = genetic ? geneticEntry(model_, entry) : gradientEntry(model_, entry);
    return p ? p->Name : std::string();
}

// Each box by the range of its entry, the range a model file's value is checked by as well.
bool AdvancedOptControlForm::CheckBoxes(const std::vector<EntryBox>& boxes) {
    // A move limit is switched off by its check box, so a ticked one must be above 0.
    static const SettingRange moveLimit{READMOD::NumberKind::Single, 0.0, RangeEnd::Open, 0.0, RangeEnd::None};
    // True means at least one box was refused. The results are joined with |=, which does not
    // short-circuit, so the boxes after a refused one are validated too.
    bool failed = false;
    for (const EntryBox& b : boxes) {
        const SettingRange* range = OptimizerEntryRange(b.genetic, b.entry);
        // An entry for which OptimizerEntryRange returns null is held to the move limit range:
        // above 0, with no upper bound.
        const SettingRange::BoxBounds bounds = (range != nullptr ? *range : moveLimit).Bounds();
        failed |= CommonControls::ValidateNumericTextRange(*b.box, EntryName(b.genetic, b.entry), bounds.Low,
                                                           bounds.LowMode, bounds.High, bounds.HighMode);
    }
    return failed;
}

// Stops at the first group with a refused box, so a gradient box is looked at only once the
// genetic boxes have passed. The lists name boxes with entry numbers, which must agree with the
// tags set in the constructor.
bool AdvancedOptControlForm::RangeChecksPass() {
    if (genetic_ && CheckBoxes({{&TXT_GAPopulation, true, 2}, {&TXT_GACrossoverRate, true, 7},
                                {&TXT_GAMutationRate, true, 9}, {&TXT_GAPenaltyFactor, true, 10},
                                {&TXT_GABonusFactor, true, 11}, {&TXT_GenerationsConsecutive, true, 5},
                                {&TXT_GAPopulationMultiplier, true, 1}, {&TXT_Generations, true, 3},
                                {&TXT_GARandomNumberSeed, true, 4}}))
        return false;
    if (gradient_ && CheckBoxes({{&TXT_MaxIterations, false, 1}, {&TXT_ConsecutiveIterations, false, 2},
                                 {&TXT_MaxSubIterations, false, 3}, {&TXT_ConsecutiveSubIterations, false, 4},
                                 {&TXT_AbsoluteObjConvergence, false, 7}, {&TXT_RelativeObjConvergence, false, 8},
                                 {&TXT_RelativeFiniteDifference, false, 9}, {&TXT_AbsoluteFiniteDifference, false, 10},
                                 {&TXT_ConstraintScaleFactor, false, 15}, {&TXT_ConstraintTolScaleFactor, false, 16},
                                 {&TXT_MaximumDVIncrease, false, 22}, {&TXT_MaximumDVDecrease, false, 23}}))
        return false;
    if (discrete_ && CheckBoxes({{&TXT_MaxBranchAndBoundDesignVars, false, 13}})) return false;
    if (penalty_ && CheckBoxes({{&TXT_InitialPenaltyMultiplier, false, 11}, {&TXT_PenaltyParameterMultiplier, false, 12}}))
        return false;
    return true;
}

// The help text is looked up by the number and value kind in the entry's record, not by its
// position in the list. For a missing entry only the heading is shown.
void AdvancedOptControlForm::ShowDescription(bool genetic, int16_t entry) {
    const OptimizerParameter* p = genetic ? geneticEntry(model_, entry) : gradientEntry(model_, entry);
    std::string help;
    if (p != nullptr)
        help = genetic ? Optimization::GetGeneticParameterHelp(p->Number, p->ValueKind)
                       : Optimization::GetOptParameterHelp(p->Number, p->ValueKind);
    LBL_Description.setCaption("Description: " + help);
}

// Only the folder in front is enabled, so controls on the other tab cannot take the focus or
// answer an access key. Both tabs have an S key, for example: the discretes label on one and the
// consecutive generations button on the other.
void AdvancedOptControlForm::TAB_Specs_Click() {
    const bool gradientTab = TAB_Specs.currentTab() == 0;
    FRM_TabFolder0.setEnabled(gradientTab);
    FRM_TabFolder1.setEnabled(!gradientTab);
}

void AdvancedOptControlForm::CHK_IPRINT_Click() {
    const bool ticked = CHK_IPRINT.value() == vbChecked;
    CommonControls::SetComboBoxEnabled(CMB_IPRINT, ticked, true);
    // Ticking the box with no level or Level 0 selected moves the choice to Level 6, while a level
    // already chosen is kept. The count is tested so that index 6 exists.
    if (ticked && CMB_IPRINT.listIndex() <= 0 && CMB_IPRINT.listCount() > 6) CMB_IPRINT.setListIndex(6);
}

void AdvancedOptControlForm::CHK_TextDebug_Click() {
    const bool ticked = CHK_TextDebug.value() == vbChecked;
    CommonControls::SetComboBoxEnabled(CMB_DebugSeparator, ticked, true);
    // Only a missing selection is replaced here; index 0 is a real choice, tabs, and not an "off"
    // level as in CHK_IPRINT_Click.
    if (ticked && CMB_DebugSeparator.listIndex() < 0 && CMB_DebugSeparator.listCount() > 0)
        CMB_DebugSeparator.setListIndex(0);
}

// Serves both move limits, from the user's click and from FillForm. The focus moves to the box
// only outside loading, and only if the box can take it.
void AdvancedOptControlForm::MoveLimitClick(CheckBox& check, TextBox& box) {
    if (check.value() == vbChecked) {
        CommonControls::SetTextBoxEnabled(box, true, true, false);
        if (!loading_ && box.isEffectivelyVisible() && box.isEffectivelyEnabled()) box.SetFocus();
    } else {
        CommonControls::SetTextBoxEnabled(box, false, true, true);
    }
}

void AdvancedOptControlForm::OPT_GAPopulation_Click(int index) {
    LBL_Description.setCaption("");
    // Switches one population box on and the other off. The starting value goes only into an empty
    // box, so a number already there is not overwritten.
    auto take = [this](TextBox& on, TextBox& off, const char* initial) {
        CommonControls::SetTextBoxEnabled(off, false, true, true);
        CommonControls::SetTextBoxEnabled(on, true, true, false);
        if (on.text().empty()) on.setText(initial);
        if (!loading_ && on.isEffectivelyVisible() && on.isEffectivelyEnabled()) {
            on.SetFocus();
            on.selectAll();
        }
    };
    if (index == 0) take(TXT_GAPopulationMultiplier, TXT_GAPopulation, "3");
    else if (index == 1) take(TXT_GAPopulation, TXT_GAPopulationMultiplier, "100");
    else {
        // The automatic choice needs no number, so neither box stays in use.
        CommonControls::SetTextBoxEnabled(TXT_GAPopulationMultiplier, false, true, true);
        CommonControls::SetTextBoxEnabled(TXT_GAPopulation, false, true, true);
    }
}

// Index 0 pairs with the consecutive box and any other index with the fixed one. An empty box
// starts at 10 or 100 respectively.
void AdvancedOptControlForm::OPT_GAGenerations_Click(int index) {
    LBL_Description.setCaption("");
    TextBox& on = index == 0 ? TXT_GenerationsConsecutive : TXT_Generations;
    TextBox& off = index == 0 ? TXT_Generations : TXT_GenerationsConsecutive;
    CommonControls::SetTextBoxEnabled(off, false, true, true);
    CommonControls::SetTextBoxEnabled(on, true, true, false);
    if (on.text().empty()) on.setText(index == 0 ? "10" : "100");
    if (!loading_ && on.isEffectivelyVisible() && on.isEffectivelyEnabled()) on.SetFocus();
}

void AdvancedOptControlForm::BTN_OK_Click() {
    // On a refused box the dialog stays open and the model is not written.
    if (!RangeChecksPass()) return;
    StoreForm();
    Hide();
}

void AdvancedOptControlForm::BTN_Defaults_Click() {
    // This must be a full copy, because the next call overwrites the record in place and a
    // reference would change with it.
    const OptimizationControlRecord kept = model_.Files().OptimizationControl;
    Optimization::InitOptimizationParameters(model_.Files().OptimizationControl, true, false);
    loading_ = true;
    FillForm();
    loading_ = false;
    // Puts the user's record back, so the defaults stand only in the boxes until OK stores them.
    // Groups the method does not use are not stored, so their entries keep the old values even
    // after Defaults and OK.
    model_.Files().OptimizationControl = kept;
}
