// The constraint sets of the optimization tab that the junction dialogs with optimizer data share: the list of
// sets that may apply (selected: applied to the junction), the select buttons and the tab picture. Until the
// optimizer's set lists are reachable the list holds the junction's own set names.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

#include <string>
#include <vector>

class JunctionForm;
class ValveConstraintNames;

class OptimizationPanel {
public:
    OptimizationPanel(JunctionForm& frame, int page);
    virtual ~OptimizationPanel() = default;

    platform::ui::Label LBL_Constraints;
    platform::ui::ListBox LST_Constraints;
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectConstraint;
    platform::ui::CommandButton BTN_Constraints;
    platform::ui::CommandButton BTN_OptSummary;

    bool HasConstraintSelection() const;

protected:
    // Fills the list and selects the junction's sets found in it (case ignored); names not found are dropped.
    void ShowConstraints(const ValveConstraintNames& names);
    // The selected sets in list order become the junction's.
    void CollectConstraints(ValveConstraintNames& names);
    // The tab picture for the cost option (0 to 2, -1 none) and the list's selection.
    void UpdateOptimizeTabIcon(int costOption);
    // The cost option the dialog shows.
    virtual int CostOptionShown() const = 0;
    // The junction type whose constraint sets "Opt. Parameters..." edits: 9 control valves, 0 the general
    // constraint sets of every other junction.
    virtual int16_t OptimizationJctType() const { return 0; }

private:
    void BTN_SelectConstraint_Click(int index);
    void BTN_Constraints_Click();
    // The sets offered, the chosen names selected (case ignored).
    void listConstraintSets(const std::vector<std::string>& chosen);
    JunctionForm& frame_;
};
