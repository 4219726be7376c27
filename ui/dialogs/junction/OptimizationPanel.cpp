/*
 * Offers the constraint sets a junction can use and keeps the list selection and the tab icon in
 * step. ShowConstraints fills the list from the junction's names and CollectConstraints writes the
 * selected entries back; between the two calls the selection in LST_Constraints is the record of
 * the user's choice. The optimizer is reached through link objects that may yield null, and the
 * panel then works with the junction's own names. Clicks that change the selection end in
 * UpdateOptimizeTabIcon, with the cost option supplied by the derived dialog.
 */
#include "ui/dialogs/junction/OptimizationPanel.h"

#include "ui/common/Junction.h"
#include "ui/common/OptimizerLinks.h"
#include "ui/dialogs/junction/JunctionForm.h"

#include "model/valves/ValveTables.h"

#include "foundation/TextBasics.h"

using namespace platform::ui;

// The handlers call CostOptionShown, which is pure virtual here, so they may run only once the
// derived dialog is constructed; the constructor merely registers them.
OptimizationPanel::OptimizationPanel(JunctionForm& frame, int page)
    : LBL_Constraints(&frame, "LBL_Constraints"),
      LST_Constraints(&frame, "LST_Constraints"),
      BTN_SelectConstraint(&frame, "BTN_SelectConstraint", {0, 1, 2}),
      BTN_Constraints(&frame, "BTN_Constraints"),
      BTN_OptSummary(&frame, "BTN_OptSummary"),
      frame_(frame) {
    LBL_Constraints.setCaption("C&onstraint Sets:");
    LST_Constraints.setMultiSelect(vbMultiSelectSimple);
    BTN_SelectConstraint[0].setCaption("&All");
    BTN_SelectConstraint[1].setCaption("&None");
    BTN_SelectConstraint[2].setCaption("Inv&ert");
    BTN_Constraints.setCaption("Opt. &Parameters...");
    BTN_OptSummary.setCaption("Opt. Summar&y...");
    for (Control* c : std::initializer_list<Control*>{&LBL_Constraints, &LST_Constraints, &BTN_SelectConstraint[0],
                                                       &BTN_SelectConstraint[1], &BTN_SelectConstraint[2],
                                                       &BTN_Constraints, &BTN_OptSummary})
        c->setContainer(&frame.FRM_TabFolder[page]);
    for (int i : BTN_SelectConstraint.indexes())
        BTN_SelectConstraint[i].on(Event::Click, [this, i](EventArgs&) { BTN_SelectConstraint_Click(i); });
    LST_Constraints.on(Event::Click, [this](EventArgs&) { UpdateOptimizeTabIcon(CostOptionShown()); });
    BTN_Constraints.on(Event::Click, [this](EventArgs&) { BTN_Constraints_Click(); });
    // Until the optimizer registers its summary window the button does nothing.
    BTN_OptSummary.on(Event::Click, [this](EventArgs&) {
        if (OptimizationSummary* summary = OptimizationSummaryLink::get()) summary->ShowOptimizationSummary(frame_.DialogModel(), frame_);
    });
}

bool OptimizationPanel::HasConstraintSelection() const {
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        if (LST_Constraints.selected(i)) return true;
    return false;
}

// Leaves the tab icon as it was, unlike the click handlers, so a caller that needs it current
// calls UpdateOptimizeTabIcon afterwards.
void OptimizationPanel::ShowConstraints(const ValveConstraintNames& names) { listConstraintSets(names.ConstraintNames()); }

void OptimizationPanel::listConstraintSets(const std::vector<std::string>& chosen) {
    LST_Constraints.Clear();
    // The optimizer offers its manager's sets; without it the list holds the junction's own names.
    const OptimizerSets* sets = OptimizerSetsLink::get();
    for (const std::string& name : sets ? sets->JunctionConstraintSetNames(frame_.DialogModel(), OptimizationJctType()) : chosen)
        LST_Constraints.AddItem(name);
    // A junction name that the optimizer does not offer matches nothing here, so the next
    // CollectConstraints removes it from the junction.
    for (const std::string& name : chosen)
        for (int i = 0; i < LST_Constraints.listCount(); ++i)
            if (TextBasics::equalsIgnoringCase(LST_Constraints.list(i), name)) LST_Constraints.setSelected(i, true);
    const bool any = LST_Constraints.listCount() > 0;
    for (int i : BTN_SelectConstraint.indexes()) BTN_SelectConstraint[i].setEnabled(any);
}

void OptimizationPanel::CollectConstraints(ValveConstraintNames& names) {
    // Without clearing first, sets the user has deselected would stay with the junction.
    names.ClearConstraints();
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        if (LST_Constraints.selected(i)) names.AddConstraint(LST_Constraints.list(i));
}

void OptimizationPanel::BTN_SelectConstraint_Click(int index) {
    // Index 0 selects all, 1 selects none and any other index inverts: with A selected and B not,
    // inverting leaves only B selected.
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        LST_Constraints.setSelected(i, index == 0 ? true : index == 1 ? false : !LST_Constraints.selected(i));
    UpdateOptimizeTabIcon(CostOptionShown());
}

void OptimizationPanel::UpdateOptimizeTabIcon(int costOption) {
    // The first number is the option less one: option 2 passes 1 and 2, and no option (-1) passes
    // -2 and -1.
    Junction::UpdateOptimizationTabIcon(frame_.TAB_Specs, static_cast<int16_t>(costOption - 1),
                                        static_cast<int16_t>(costOption), HasConstraintSelection() ? 1 : 0);
}

void OptimizationPanel::BTN_Constraints_Click() {
    OptimizerSets* sets = OptimizerSetsLink::get();
    if (!sets) return;
    // Stays empty when nothing is selected; otherwise it is the first selected set in list order.
    std::string shown;
    for (int i = 0; i < LST_Constraints.listCount() && shown.empty(); ++i)
        if (LST_Constraints.selected(i)) shown = LST_Constraints.list(i);
    // The whole selection is copied out because the rebuild below clears the list. It is restored
    // by name, so a set that was given a different name in the window comes back unselected.
    std::vector<std::string> chosen;
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        if (LST_Constraints.selected(i)) chosen.push_back(LST_Constraints.list(i));
    sets->ShowJunctionOptimizationParameters(frame_.DialogModel(), frame_, OptimizationJctType(), shown);
    // Sets may have been created, renamed or deleted meanwhile.
    listConstraintSets(chosen);
    UpdateOptimizeTabIcon(CostOptionShown());
}
