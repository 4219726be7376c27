// The advanced optimization dialog's layout: the gradient and genetic groups each on their tab, every box under
// its caption's line, the debug reports and the constraint tolerances below the tabs, the description and the
// closing buttons at the bottom.
#include "ui/dialogs/optimizer/AdvancedOptControlForm.h"

#include <utility>
#include <vector>

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

// Builds the dialog's layout as a tree of nodes and hands it over in one call at the end.
// LayOutDialog groups the boxes into frames, columns and tabs, and passes the boxes without a
// naming control of their own through captioned(). That method finds a box by its address in a
// table, gives the label with the same index its text and container, and returns the two as one
// field. It also records the pair in captionOf_, so a box should go through it only once.
LayoutNode AdvancedOptControlForm::captioned(Control& box) {
    // The row number is the index into LBL_Parameter, so the 21 rows match the indexes 0 to 20
    // declared in the header and a new row needs a new index there. CMB_GradientMethod is row 6,
    // for example, and gets LBL_Parameter[6].
    const std::pair<Control*, const char*> captions[] = {
        {&TXT_MaxIterations, "&Maximum Iterations:"},
        {&TXT_ConsecutiveIterations, "&Consecutive Iterations for Convergence:"},
        {&TXT_MaxSubIterations, "Maxim&um Sub-Problem Iterations:"},
        {&TXT_ConsecutiveSubIterations, "Consecutive Sub-&Problem Iterations for Convergence:"},
        {&TXT_AbsoluteObjConvergence, "Absolute Objective Conver&gence:"},
        {&TXT_RelativeObjConvergence, "Relative Ob&jective Convergence:"},
        {&CMB_GradientMethod, "Me&thod:"},
        {&TXT_RelativeFiniteDifference, "Rela&tive Finite Difference Step Size:"},
        {&TXT_AbsoluteFiniteDifference, "A&bsolute Finite Difference Step Size:"},
        {&TXT_ObjScaledValue, "Desi&red Objective Scaled Value:"},
        {&TXT_ConstraintScaleFactor, "Additio&nal Constraint Scale Factor:"},
        {&TXT_ConstraintTolScaleFactor, "Additional Constraint Tolerance Scale &Factor:"},
        {&TXT_InitialPenaltyMultiplier, "Initial Penalt&y Multiplier:"},
        {&TXT_PenaltyParameterMultiplier, "Penalty Parameter Mult&iplier:"},
        {&TXT_GARandomNumberSeed, "Random &Number Seed:"},
        {&TXT_GACrossoverRate, "&Crossover Rate:"},
        {&TXT_GAMutationRate, "Mutation &Rate:"},
        {&TXT_GAPenaltyFactor, "Penalt&y Factor:"},
        {&TXT_GABonusFactor, "&Bonus Factor:"},
        {&TXT_ActiveConstraintTol, "Active Constraint To&lerance:"},
        {&TXT_ViolatedConstraintTol, "&Violated Constraint Tolerance:"},
    };
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i) {
        // Boxes are compared by address, so the control's name and type play no part.
        if (captions[i].first != &box) continue;
        Label& label = LBL_Parameter[i];
        label.setCaption(captions[i].second);
        // The label was created on the form itself. It has to share the box's container to lie on
        // the same line and to belong to the same frame.
        label.setContainer(box.container());
        captionOf_.emplace_back(&label, &box);
        return field(label, box);
    }
    // A control without a row in the table is laid out alone, with no label and no entry in
    // captionOf_.
    return item(box);
}

void AdvancedOptControlForm::LayOutDialog() {
    // Takes pointers to the common base, so text boxes and combo boxes can stand in one list; the
    // nodes keep the order of the list.
    auto boxes = [this](std::initializer_list<Control*> list) {
        std::vector<LayoutNode> nodes;
        for (Control* c : list) nodes.push_back(captioned(*c));
        return nodes;
    };
    // A box that an option or check box names stands on its line.
    auto named = [](Control& choice, Control& box) { return row({item(choice), item(box)}); };
    // Two columns of frames, with the penalty frame nested inside the discrete one. Boxes that
    // have a label member of their own are paired with it through field() and do not use the
    // caption table.
    LayoutNode gradient = frame(
        FRM_TabFolder0,
        {row({column({frame(FRM_Iterations, boxes({&TXT_MaxIterations, &TXT_ConsecutiveIterations,
                                                   &TXT_MaxSubIterations, &TXT_ConsecutiveSubIterations})),
                       frame(FRM_HardConvergence, boxes({&TXT_AbsoluteObjConvergence, &TXT_RelativeObjConvergence})),
                       frame(FRM_Gradient, boxes({&CMB_GradientMethod, &TXT_RelativeFiniteDifference,
                                                 &TXT_AbsoluteFiniteDifference}))}),
              column({frame(FRM_Scaling, boxes({&TXT_ObjScaledValue, &TXT_ConstraintScaleFactor,
                                                &TXT_ConstraintTolScaleFactor})),
                      frame(FRM_MoveLimits, {named(CHK_MaximumDVIncrease, TXT_MaximumDVIncrease),
                                             named(CHK_MaximumDVDecrease, TXT_MaximumDVDecrease)}),
                      frame(FRM_Discrete,
                            {field(LBL_MaxBranchAndBoundDesignVars, TXT_MaxBranchAndBoundDesignVars),
                             frame(FRM_Penalty, {field(LBL_DiscretesAroundPenalty, CMB_DiscretesAroundPenalty),
                                                 captioned(TXT_InitialPenaltyMultiplier),
                                                 captioned(TXT_PenaltyParameterMultiplier)})})})})});
    // The third population option stands alone because it takes no value. Since labels are picked
    // by table row and not by order of calls, frames can be rearranged here without renumbering
    // LBL_Parameter.
    LayoutNode genetic = frame(
        FRM_TabFolder1,
        {row({column({frame(FRM_Generations, {named(OPT_GAGenerations[0], TXT_GenerationsConsecutive),
                                               named(OPT_GAGenerations[1], TXT_Generations)}),
                       frame(FRM_Population, {named(OPT_GAPopulation[0], TXT_GAPopulationMultiplier),
                                              named(OPT_GAPopulation[1], TXT_GAPopulation), item(OPT_GAPopulation[2]),
                                              field(LBL_GANumDiscreteAboveOptimum, CMB_GANumDiscreteAboveOptimum)})}),
              frame(FRM_GAControl, boxes({&TXT_GARandomNumberSeed, &TXT_GACrossoverRate, &TXT_GAMutationRate,
                                          &TXT_GAPenaltyFactor, &TXT_GABonusFactor}))})});
    // The order of the two columns fixes the tab numbers, gradient 0 and genetic 1, which the code
    // selecting a tab relies on. The print and constraint frames stay outside the tabs, so they
    // remain in view on either one. Both trees are moved from here and must not be used
    // afterwards.
    declareLayout(*this,
                  column({tabs(TAB_Specs, {column({std::move(gradient)}), column({std::move(genetic)})}),
                          row({frame(FRM_Print, {named(CHK_IPRINT, CMB_IPRINT), named(CHK_TextDebug, CMB_DebugSeparator)}),
                               frame(FRM_Constraints, boxes({&TXT_ActiveConstraintTol, &TXT_ViolatedConstraintTol}))}),
                          item(LBL_Description, 9000, 480),
                          row({item(BTN_Defaults), buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})})}));
}
