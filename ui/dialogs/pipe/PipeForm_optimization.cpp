// The optimization tab: whether and how the pipe takes part in cost calculation and size optimization, its link to
// another pipe, its size range and constraint sets. Until the engineer changes a control here, OK keeps the pipe's
// optimization fields exactly as stored (a dependent case whose option is switched off today stays one).
#include "ui/dialogs/pipe/PipeForm.h"

#include "foundation/CommonStrings.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "model/pipes/OptimizationObjectiveLink.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/views/PipeCostReport.h"
#include "ui/common/Junction.h"
#include "ui/common/CostApplicationLink.h"
#include "ui/common/OptimizerLinks.h"

#include "platform/Prompt.h"
#include "model/pipes/CPipe.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Returns the first checked index, or -1 when none is checked. Callers depend on that -1: it marks
// a form with no choice yet, and tests such as link <= 1 let it through.
int checkedIndex(ControlArray<OptionButton>& options) {
    for (int i : options.indexes())
        if (options[i].value()) return i;
    return -1;
}

// With no objective available the answer is true, so the cost controls are not held back just
// because nothing is linked in.
bool monetaryObjective() {
    const OptimizationObjective* objective = OptimizationObjectiveLink::get();
    return !objective || objective->ObjectiveCategory() == 10;
}

// Without optimizer sets the answer is false, which makes ApplyOptimizationChoice treat the
// dependent option as switched off.
bool dependentCasesEnabled(const Model& model) {
    const OptimizerSets* sets = OptimizerSetsLink::get();
    return sets && sets->DependentDesignCasesEnabled(model);
}

// Takes the text before the first blank, so "12 abc" gives 12. Without a blank, find returns npos
// and the whole text is parsed. Entries of both link lists must therefore begin with the pipe
// number.
int16_t leadingPipeNumber(const std::string& text) {
    return CommonNumbers::ParseInteger(text.substr(0, text.find(' ')));
}

// The entry of a pipe list whose item data is the pipe number; -1 when none.
int entryOfPipe(const ComboBox& combo, int16_t number) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.itemData(i) == number) return i;
    return -1;
}

}  // namespace

// Fills the tab from FormPipeObj without writing to the pipe. Lists come first because selecting a
// size range or linked pipe needs its entry to exist, then the options, then the enabling rules
// that depend on those options.
void PipeForm::ShowOptimizationData() {
    const CPipe& w = *FormPipeObj;
    // The previous value is put back at the end instead of false, so a caller that is itself
    // loading stays in that state. While the flag is set, OPT_Linking_Click ignores clicks and
    // ApplyOptimizationChoice stops before touching the catalog.
    const bool was = loading_;
    loading_ = true;
    // Size range state kept from whatever was shown before must not be applied to the pipe now
    // being loaded.
    beforeSizeRange_.reset();
    imposedBySizeRange_.clear();
    const OptimizerSets* sets = OptimizerSetsLink::get();
    LST_Constraints.Clear();
    LST_SizeRanges.Clear();
    if (sets) {
        for (const std::string& name : sets->PipeConstraintSetNames(model_)) LST_Constraints.AddItem(name);
        for (const std::string& name : sets->PipeSizeRangeNames(model_)) LST_SizeRanges.AddItem(name);
    }
    // Constraint names on the pipe count from 1, list entries from 0. A name the optimizer no
    // longer lists simply stays unselected here; the pipe itself keeps it until
    // CollectOptimizationData rebuilds the set.
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        for (int16_t k = 1; k <= w.NumConstraints(); ++k)
            if (w.ConstraintName(k) == LST_Constraints.list(i)) LST_Constraints.setSelected(i, true);
    // The optimizer offers the link bases and the optimized pipes a dependent design case may follow.
    CMB_LinkToPipe.Clear();
    CMB_LinkDependentToPipe.Clear();
    if (sets) {
        for (const OptimizerSets::LinkChoice& choice : sets->LinkToPipes(model_)) {
            CMB_LinkToPipe.AddItem(choice.text);
            // The number goes into the item data so entryOfPipe can find the row from LinkData
            // without parsing its text.
            CMB_LinkToPipe.setItemData(CMB_LinkToPipe.newIndex(), choice.number);
        }
        for (const OptimizerSets::LinkChoice& choice : sets->DependentToPipes(model_, -1)) {
            CMB_LinkDependentToPipe.AddItem(choice.text);
            CMB_LinkDependentToPipe.setItemData(CMB_LinkDependentToPipe.newIndex(), choice.number);
        }
    }
    // Everything is unchecked first, so a flag with no case below leaves no option checked and the
    // enabling rules are skipped, instead of showing the previous pipe's choice.
    for (int i : OPT_Optimize.indexes()) OPT_Optimize[i].setValue(false);
    for (int i : OPT_IncludeCost.indexes()) OPT_IncludeCost[i].setValue(false);
    for (int i : OPT_Linking.indexes()) OPT_Linking[i].setValue(false);
    CHK_ZeroInitialCost.setValue(false);
    auto selectRange = [&] {
        const int r = LST_SizeRanges.indexOf(w.PipeSizeRangeName);
        if (CommonStrings::IsStringDefined(w.PipeSizeRangeName) && r >= 0) LST_SizeRanges.setListIndex(r);
    };
    switch (w.OptimizeFlag) {
        case 0:
            OPT_Optimize[0].setValue(true);
            OPT_IncludeCost[0].setValue(true);
            break;
        // Flag 1 is the dependent design case. If the pipe in LinkData is not among the entries
        // offered, the tab falls back to linking option 0, and ApplyOptimizationChoice then moves
        // the cost option from 0 to 2. Only the display changes; the stored flag remains 1.
        case 1: {
            OPT_Optimize[1].setValue(true);
            OPT_IncludeCost[0].setValue(true);
            selectRange();
            const int e = entryOfPipe(CMB_LinkDependentToPipe, w.LinkData);
            if (e >= 0) {
                OPT_Linking[3].setValue(true);
                CMB_LinkDependentToPipe.setListIndex(e);
            } else {
                OPT_Linking[0].setValue(true);
            }
            break;
        }
        case 2:
            OPT_Optimize[0].setValue(true);
            OPT_IncludeCost[1].setValue(true);
            break;
        // LinkData selects the linking option: -1 gives option 1, and a positive number found in
        // the list gives option 2. The rest give option 0, for example 0 itself, or 12 when no
        // entry carries pipe 12.
        case 5: {
            OPT_Optimize[1].setValue(true);
            OPT_IncludeCost[2].setValue(true);
            selectRange();
            const int e = entryOfPipe(CMB_LinkToPipe, w.LinkData);
            if (w.LinkData == -1) {
                OPT_Linking[1].setValue(true);
            } else if (w.LinkData > 0 && e >= 0) {
                OPT_Linking[2].setValue(true);
                CMB_LinkToPipe.setListIndex(e);
            } else {
                OPT_Linking[0].setValue(true);
            }
            CHK_ZeroInitialCost.setValue(w.ZeroCostIfOptIsInitial);
            break;
        }
        default: break;
    }
    if (checkedIndex(OPT_Optimize) >= 0) ApplyOptimizationChoice();
    PIPEMod::BuildPipeCostReport(LST_CostsInfo, w);
    const bool anyConstraints = LST_Constraints.listCount() > 0;
    for (int i : BTN_SelectConstraint.indexes()) BTN_SelectConstraint[i].setEnabled(anyConstraints);
    RefreshOptimizationTabIcon();
    loading_ = was;
    // Cleared last, so that changes made while filling the controls do not count as edits by the
    // engineer.
    optimizationChanged_ = false;
}

// Brings the cost and linking options into a combination CollectOptimizationData can store, then
// enables the controls that go with it. It may change checked options, not just their enabled
// state, so the order of the steps matters.
void PipeForm::ApplyOptimizationChoice() {
    const int optimize = checkedIndex(OPT_Optimize);
    auto setLinking = [&](bool on) {
        for (int i : OPT_Linking.indexes()) OPT_Linking[i].setEnabled(on);
        CMB_LinkToPipe.setEnabled(on);
        CMB_LinkDependentToPipe.setEnabled(on);
    };
    // Leaves one cost option available and checks it, since the one checked before may just have
    // been disabled.
    auto onlyCost = [&](int which) {
        for (int i : OPT_IncludeCost.indexes()) OPT_IncludeCost[i].setEnabled(i == which);
        if (!OPT_IncludeCost[which].value()) OPT_IncludeCost[which].setValue(true);
    };
    if (optimize == 0) {
        OPT_IncludeCost[0].setEnabled(true);
        OPT_IncludeCost[1].setEnabled(true);
        OPT_IncludeCost[2].setEnabled(false);
        // Cost option 2 belongs to optimized pipes. Going back to optimize 0 turns it into option
        // 1, so cost stays included; with neither 1 nor 2 checked, option 0 is chosen.
        if (OPT_IncludeCost[2].value()) OPT_IncludeCost[1].setValue(true);
        else if (!OPT_IncludeCost[1].value()) OPT_IncludeCost[0].setValue(true);
        setLinking(false);
    } else if (optimize == 1) {
        setLinking(true);
        // Must run before the link is read below: option 3 is replaced by 0 here, and the cost
        // option is then chosen for link 0, not for a dependent case.
        if (!dependentCasesEnabled(model_)) {
            OPT_Linking[3].setEnabled(false);
            CMB_LinkDependentToPipe.setEnabled(false);
            if (OPT_Linking[3].value()) OPT_Linking[0].setValue(true);
        }
        const int link = checkedIndex(OPT_Linking);
        // A dependent case allows only cost option 0, every other link only cost option 2. Each
        // pipe list stays enabled just for the option that uses it.
        if (link == 3) {
            onlyCost(0);
            CMB_LinkToPipe.setEnabled(false);
        } else {
            onlyCost(2);
            if (link != 2) CMB_LinkToPipe.setEnabled(false);
            CMB_LinkDependentToPipe.setEnabled(false);
        }
    }
    // Has to come before the size range lines below. It enables the size range list for any
    // optimized pipe, and those lines then narrow that to links 0 and 1, or none checked; links 2
    // and 3 leave the list disabled.
    ApplyCostControlsEnabled();
    const int link = checkedIndex(OPT_Linking);
    const bool ranges = optimize == 1 && link <= 1;
    LBL_SizeRange.setEnabled(ranges);
    LST_SizeRanges.setEnabled(ranges);
    // During loading only the enabled states and options are settled; the catalog is left alone.
    if (loading_) return;
    // Choosing the only set restricts the catalog through the list's own click.
    if (ranges && LST_SizeRanges.listCount() == 1 && LST_SizeRanges.listIndex() < 0) {
        LST_SizeRanges.setListIndex(0);
        return;
    }
    RefreshCatalogForSizeRange();
}

void PipeForm::ApplyCostControlsEnabled() {
    const int optimize = checkedIndex(OPT_Optimize);
    const int cost = checkedIndex(OPT_IncludeCost);
    if (optimize < 0) return;
    // Cost details need a monetary objective and a pipe whose cost counts. Optimize 0 with cost 0
    // disables them, optimize 0 with cost 1 enables them, and optimize 1 enables them whatever the
    // cost option.
    const bool costs = (optimize == 1 || cost > 0) && monetaryObjective();
    for (Control* c : std::initializer_list<Control*>{&LBL_CostDBDesc, &LST_CostsInfo, &BTN_SetPipeCost})
        c->setEnabled(costs);
    if (optimize == 0) {
        LBL_SizeRange.setEnabled(false);
        LST_SizeRanges.setEnabled(false);
        CHK_ZeroInitialCost.setEnabled(false);
    } else {
        LBL_SizeRange.setEnabled(true);
        LST_SizeRanges.setEnabled(true);
        // A dependent case has cost option 0, so the zero initial cost box is unavailable for it.
        CHK_ZeroInitialCost.setEnabled(cost != 0);
    }
}

void PipeForm::OPT_Linking_Click(int index) {
    if (loading_) return;
    optimizationChanged_ = true;
    // Preselects the first pipe so the link has a target to store; a pipe already chosen is kept.
    if (index == 2 && CMB_LinkToPipe.listCount() > 0 && CMB_LinkToPipe.listIndex() < 0)
        CMB_LinkToPipe.setListIndex(0);
    if (index == 3 && CMB_LinkDependentToPipe.listCount() > 0 && CMB_LinkDependentToPipe.listIndex() < 0)
        CMB_LinkDependentToPipe.setListIndex(0);
    ApplyOptimizationChoice();
}

// Writes the tab into FormPipeObj. Constraints, range, link and the zero cost mark are reset
// first, so values from an earlier choice cannot survive under a flag that does not use them. If
// no branch below matches, OptimizeFlag keeps its old value.
void PipeForm::CollectOptimizationData() {
    CPipe& w = *FormPipeObj;
    w.ClearConstraints();
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        if (LST_Constraints.selected(i)) w.AddConstraint(LST_Constraints.list(i));
    w.PipeSizeRangeName = "None";
    w.LinkData = 0;
    w.ZeroCostIfOptIsInitial = false;
    const int optimize = checkedIndex(OPT_Optimize);
    const int cost = checkedIndex(OPT_IncludeCost);
    const int link = checkedIndex(OPT_Linking);
    const std::string range = LST_SizeRanges.listIndex() >= 0 ? LST_SizeRanges.list(LST_SizeRanges.listIndex())
                                                              : std::string("None");
    if (optimize == 0 && cost >= 0) {
        w.OptimizeFlag = static_cast<int16_t>(cost == 0 ? 0 : cost == 1 ? 2 : 3);
    } else if (optimize == 1 && link == 3) {
        w.OptimizeFlag = 1;
        w.PipeSizeRangeName = range;
        w.LinkData = leadingPipeNumber(CMB_LinkDependentToPipe.text());
    } else if (optimize == 1 && cost == 2) {
        w.OptimizeFlag = 5;
        w.PipeSizeRangeName = range;
        // Mirrors the reading in ShowOptimizationData: option 1 is stored as -1, option 2 as the
        // number opening the chosen text, and anything else as 0.
        w.LinkData = link == 1 ? -1 : link == 2 ? leadingPipeNumber(CMB_LinkToPipe.text()) : 0;
        w.ZeroCostIfOptIsInitial = CHK_ZeroInitialCost.value();
    }
}

// Pipe slot 0 serves as the exchange area with the cost manager: the form's pipe is copied in, the
// manager runs, and the result is copied back before the report is rebuilt.
void PipeForm::BTN_SetPipeCost_Click() {
    CostApplication* manager = Link<CostApplication>::get();
    if (!manager || model_.PipeList().Pipes.empty()) return;
    CPipe& scratch = model_.PipeList().Pipes[0];
    if (CurrentPipeIndex > 0) {
        scratch = CPipe();
        // Collected before the copy so that choices still only on the tab reach the manager. This
        // already alters FormPipeObj, hence the change mark that follows.
        CollectOptimizationData();
        optimizationChanged_ = true;
        scratch.CopyMeFrom(*FormPipeObj, 2);
    }
    manager->SetupForm(model_, 2, 0);
    FormPipeObj->CopyMeFrom(scratch, 2);
    PIPEMod::BuildPipeCostReport(LST_CostsInfo, *FormPipeObj);
}

void PipeForm::BTN_OptParameters_Click() {
    OptimizerSets* sets = OptimizerSetsLink::get();
    if (!sets) return;
    const int range = LST_SizeRanges.listIndex();
    sets->ShowPipeOptimizationParameters(model_, *this, range >= 0 ? LST_SizeRanges.list(range) : std::string());
    // Sets may have been created, renamed or deleted: the lists are read again and keep what they had chosen.
    const std::string chosenRange = LST_SizeRanges.listIndex() >= 0 ? LST_SizeRanges.list(LST_SizeRanges.listIndex())
                                                                     : std::string();
    // Selections are remembered by name because rows can shift or vanish when the lists are
    // refilled.
    std::vector<std::string> chosenSets;
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        if (LST_Constraints.selected(i)) chosenSets.push_back(LST_Constraints.list(i));
    const bool was = loading_;
    loading_ = true;
    LST_SizeRanges.Clear();
    for (const std::string& name : sets->PipeSizeRangeNames(model_)) LST_SizeRanges.AddItem(name);
    LST_Constraints.Clear();
    for (const std::string& name : sets->PipeConstraintSetNames(model_)) LST_Constraints.AddItem(name);
    // With nothing chosen, a single available range is selected automatically. A chosen range no
    // longer listed under its name leaves the list unselected and is reported, unless no ranges
    // remain at all, in which case no message appears.
    if (chosenRange.empty()) {
        if (LST_SizeRanges.listCount() == 1) LST_SizeRanges.setListIndex(0);
    } else if (const int r = LST_SizeRanges.indexOf(chosenRange); r >= 0) {
        LST_SizeRanges.setListIndex(r);
    } else if (LST_SizeRanges.listCount() > 0) {
        MsgBox("Pipe size range " + chosenRange + " was deleted. No size range data is currently specified for this pipe.",
               vbInformation);
    }
    for (const std::string& name : chosenSets)
        if (const int c = LST_Constraints.indexOf(name); c >= 0) LST_Constraints.setSelected(c, true);
    loading_ = was;
}

void PipeForm::CMB_LinkToPipe_Click() {
    if (CMB_LinkToPipe.listIndex() < 0) return;
    // A linked pipe is sized with its basis, so it takes the basis pipe's size range.
    const int16_t basis = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), leadingPipeNumber(CMB_LinkToPipe.text()));
    // Index 0 is refused along with a failed lookup, as that slot is the scratch pipe of
    // BTN_SetPipeCost_Click.
    if (basis <= 0 || basis >= static_cast<int16_t>(model_.PipeList().Pipes.size())) return;
    const std::string& range = model_.PipeList().Pipes[basis].PipeSizeRangeName;
    // If the basis has no defined range, or one that is not listed, the current selection stays.
    if (const int r = LST_SizeRanges.indexOf(range); CommonStrings::IsStringDefined(range) && r >= 0)
        LST_SizeRanges.setListIndex(r);
}

void PipeForm::BTN_SelectConstraint_Click(int index) {
    // Maps the button index to the selection mode, so button 0 passes -1 and button 2 passes 1.
    // The index must stay within 0 to 2.
    static constexpr int kModes[] = {-1, 0, 1};
    CommonControls::SetListBoxSelection(kModes[index], LST_Constraints, true);
    if (!loading_) optimizationChanged_ = true;
    // The icon depends on the number of selected constraints, so it is refreshed after the
    // selection changes.
    RefreshOptimizationTabIcon();
}

void PipeForm::BTN_ZeroCostInfo_Click() {
    MsgBox(std::string("This feature should only be used if the pipe being modeled currently exists and") +
               " the option of either leaving the pipe as is or replacing it with a new pipe is being considered." +
               "\n\n" + "When this option is selected, the optimizer will not include any material or installation" +
               " costs associated with the material, size and type/schedule selected in the Pipe Model tab." +
               " This pipe specification is considered the initial or existing pipe’s properties." +
               " Maintenance costs will still be calculated.",
           vbInformation);
}

// Option indexes are passed on as they are, including -1 when nothing is checked.
void PipeForm::RefreshOptimizationTabIcon() {
    Junction::UpdateOptimizationTabIcon(TAB_Specs, static_cast<int16_t>(checkedIndex(OPT_Optimize)),
                                        static_cast<int16_t>(checkedIndex(OPT_IncludeCost)),
                                        static_cast<int16_t>(CommonControls::CountListSelection(LST_Constraints)));
}
