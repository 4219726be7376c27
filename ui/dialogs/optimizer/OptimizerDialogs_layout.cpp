// The layouts of the optimizer's dialogs, each following the order in which the dialog's groups are read: what is
// chosen first at the top or left, the lists and tables taking the room that is left, the closing buttons at the
// bottom right.
#include "ui/dialogs/optimizer/DuctSizeForm.h"
#include "ui/dialogs/optimizer/LinkPipesForm.h"
#include "ui/dialogs/optimizer/OptSummaryForm.h"
#include "ui/dialogs/optimizer/OptimizationControlForm.h"
#include "ui/dialogs/optimizer/PipeOptimizationForm.h"
#include "ui/dialogs/optimizer/PipeSizeSelectionForm.h"

#include "platform/ui/LayoutLists.h"

#include <algorithm>

using namespace platform::ui;

namespace {

// A list or tree a person reads a dozen rows of; it grows with the dialog.
LayoutNode list(Control& control, int width = 4200, int height = 2700) { return grow(item(control, width, height)); }

}  // namespace

// The part shared by dialogs with constraint sets: the caller supplies the content of the first
// tab, and this adds the constraints tab and the closing buttons. The order of the two columns is
// the tab order, so the constraints frame, number 1, has to come second.
void ConstraintSetsDialog::LayOutDialog(LayoutNode firstPage) {
    LayoutNode sets = column({item(LBL_ConstraintSets), list(LST_ConstraintDataSets, 3000, 2400),
                              row({item(BTN_CreateConstraintSet), item(BTN_EditConstraintSet)}),
                              item(OPT_ShowConstraintParams[0]), item(OPT_ShowConstraintParams[1])});
    // The list inside asks to grow, so the column is held to its width here; extra width then goes
    // to the parameter grid beside it.
    sets.growX = false;
    LayoutNode constraints = frame(FRM_TabFolder[1], {row({std::move(sets), list(GRD_ConstraintParams, 6000, 3600)})});
    declareLayout(*this, column({grow(tabs(SSTab, {column({std::move(firstPage)}), column({grow(std::move(constraints))})})),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}

// Builds the size range tab and hands it to the base layout, which declares the whole dialog. The
// call names the base class so that it reaches that version directly.
void PipeOptimizationForm::LayOutRangePage() {
    LayoutNode sets = column({item(LBL_SizeRanges), list(LST_PipeSizeRangeDataSets, 3000, 2400),
                              row({item(BTN_CreatePipeSizeRangeDataSet), item(BTN_EditRangeSet)})});
    sets.growX = false;
    LayoutNode definition = frame(
        FRM_DiscreteDiameter, {item(OPT_Continuous[0]), item(OPT_Continuous[1]), row({item(CMB_PipeMaterials, 3600, -1),
                                                                                  item(BTN_SelectPipes)}),
                               list(LST_PipeSizes, 5400, 1800), item(LBL_CostDBDesc), list(LST_CostsInfo, 5400, 900),
                               item(BTN_SetPipeCost)});
    ConstraintSetsDialog::LayOutDialog(frame(FRM_TabFolder[0], {row({std::move(sets), grow(std::move(definition))})}));
}

// Two columns: what to optimize and for which objective on the left, period and energy cost on the
// right. The cost-settings mode hides part of these groups, and the window closes up around the
// rest.
void OptimizationControlForm::LayOutDialog() {
    // The note changes with the energy cost source: it keeps the room of the longer one.
    constexpr int kNoteWidth = 4800;
    // Both texts are measured at the width the label will get, and the larger height wins: if one
    // wraps to two lines and the other to three, three lines are reserved for both. Measuring at
    // another width would cut the note or leave a gap.
    const int noteHeight = std::max(wrappedCaptionHeight(LBL_EnergyExplanation, EnergyExplanation(0), kNoteWidth),
                                    wrappedCaptionHeight(LBL_EnergyExplanation, EnergyExplanation(1), kNoteWidth));
    LayoutNode left = column({
        frame(FRM_Optimize, each(OPT_Optimize)),
        item(CHK_DependentDesignCase),
        frame(FRM_Parameters, {item(OPT_Strategy[0]), item(OPT_Strategy[1]),
                               field(LBL_OptimizationMethod, CMB_OptimizationMethod),
                               row({item(BTN_Default), item(BTN_Advanced)}),
                               row({item(BTN_SaveAsDefaults), item(BTN_RecallDefault)})}),
        // Only one of the two objective lists shows at a time; they share the place.
        frame(FRM_Objective, {item(CMB_ObjectiveType, 3600, -1), list(LST_Objectives, 4800, 1500),
                              list(LST_ObjectivesExclusive, 4800, 1500), row(each(OPT_Objective))}),
    });
    LayoutNode right = column({
        frame(FRM_SystemLife, {field(LBL_Life, TXT_Life, &CMB_SystemLifeUnits),
                               row({field(LBL_InterestRate, TXT_InterestRate), item(LBL_Percent[0])}),
                               row({field(LBL_InflationRate, TXT_InflationRate), item(LBL_Percent[1])}),
                               field(LBL_RatePer, CMB_RatePerPeriod),
                               field(LBL_MaxInitialCost, TXT_MaxInitialCost, &CMB_MaxInitialCostUnits)}),
        frame(FRM_EnergyCost, {item(OPT_EnergyCostSource[0]), item(OPT_EnergyCostSource[1]),
                               item(LBL_EnergyExplanation, kNoteWidth, noteHeight),
                               field(LBL_EnergyCost, TXT_EnergyCost, &CMB_EnergyMonetaryUnit),
                               field(LBL_EnergyPer, CMB_EnergyCostPerUnits)}),
        item(CHK_AlwaysWarn),
    });
    // The columns are moved in, so left and right must not be used after this statement.
    declareLayout(*this, column({row({std::move(left), std::move(right)}),
                                 row({item(BTN_SameAsParent), buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})})}));
}

void OptSummaryForm::LayOutDialog() {
    // Wraps the nodes in the frame of the given tab and lets it grow with the window. The number
    // picks the frame, not the position, so the calls below must stand in the order 0, 1, 2, 3 to
    // match the tabs.
    auto page = [this](int tab, std::vector<LayoutNode> nodes) { return column({grow(frame(FRM_TabFolder[tab], std::move(nodes)))}); };
    // Made ahead of the others for its rows of counts; it is moved into the third place of the tab
    // list, which fits its frame number 2.
    LayoutNode links = page(2, {item(LBL_LinkHeader), list(TVW_Links, 6000, 2400),
                                row({item(LBL_DVHeader), item(LBL_NumberOfDesignVariables, 600, -1)}),
                                row({item(LBL_NumberOfLinkedPipesHdr), item(LBL_NumberOfLinkedPipes, 600, -1)}),
                                row({item(LBL_NumberUnoptimizedPipesHdr), item(LBL_NumberUnoptimizedPipes, 600, -1)})});
    declareLayout(*this,
                  column({grow(tabs(SSTab, {page(0, {item(LBL_Constraints), list(TVW_Constraints, 6000, 3600)}),
                                            page(1, {item(LBL_RangeSets), list(TVW_RangeSets, 6000, 3600)}),
                                            std::move(links),
                                            page(3, {item(LBL_CostDB), list(TVW_CostDBs, 6000, 3600)})})),
                          item(LBL_Transfer, 6000, 720),
                          row({item(BTN_ExpandNode), item(BTN_ExpandTree), item(BTN_CollapseTree), item(BTN_Copy),
                               item(BTN_File), buttons({&BTN_Close, &BTN_Help})})}));
}

void PipeSizeSelectionForm::LayOutDialog() {
    LayoutNode available = column({item(LBL_AvailableHeader), list(TVW_MaterialSizes, 4200, 3600),
                                   frame(FRM_Sort, {row(each(OPT_Sort))})});
    // The empty 600 at the top drops the two buttons below the headers, beside the lists. The
    // column does not widen, so the lists on either side share the extra width.
    LayoutNode moves = column({space(0, 600), item(BTN_Add), item(BTN_AddDuct)});
    moves.growX = false;
    LayoutNode chosen = column({item(LBL_ConstraintListHeader), list(LST_PipeDataSet, 4200, 3600),
                                row({item(BTN_Delete), item(BTN_Select[0]), item(BTN_Select[1])})});
    declareLayout(*this, column({row({item(LBL_ConstraintHeader), item(LBL_ConstraintName, 4200, -1)}),
                                 row({item(LBL_Material), item(LBL_MaterialName, 4200, -1)}),
                                 grow(row({grow(std::move(available)), std::move(moves), grow(std::move(chosen))})),
                                 buttons({&BTN_Close, &BTN_Cancel, &BTN_Help})}));
}

// The basis comes first, since it decides what the group below is linked by; the grid of linked
// items is the part that grows.
void LinkPipesForm::LayOutDialog() {
    declareLayout(*this,
                  column({frame(FRM_LinkBasis, {item(OPT_LinkSource[0]), item(OPT_LinkSource[1]), item(CMB_LinkBasis, 4800, -1),
                                                item(LBL_LinkBasis, 7200, 480)}),
                          item(LBL_Header), list(GRD_LinkedGroup, 7200, 2700), item(LBL_Comment, 7200, 480),
                          buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}

// The six labels are one control array, while the boxes have names of their own, so the two tables
// below pair them by index. Entries 0 to 2 are the width, 3 to 5 the height: i = 4 joins
// "&Minimum:" with TXT_MinHeight and lands in the height frame.
void DuctSizeForm::LayOutDialog() {
    // The wording repeats for width and height, but the access keys differ: X, N, C, U, M and R. A
    // changed caption must keep its key unique.
    const char* captions[] = {"Ma&ximum:", "Mi&nimum:", "In&crement:", "Maxim&um:", "&Minimum:", "Inc&rement:"};
    TextBox* boxes[] = {&TXT_MaxWidth, &TXT_MinWidth, &TXT_IncrWidth, &TXT_MaxHeight, &TXT_MinHeight, &TXT_IncrHeight};
    std::vector<LayoutNode> width, height;
    for (int i = 0; i < 6; ++i) {
        LBL_Range[i].setCaption(captions[i]);
        // The label is moved to the container of its box before the pair becomes a field, so both
        // lie in the same frame and share its coordinates.
        LBL_Range[i].setContainer(boxes[i]->container());
        (i < 3 ? width : height).push_back(field(LBL_Range[i], *boxes[i]));
    }
    declareLayout(*this, column({field(LBL_Schedule, CMB_Schedule),
                                 row({frame(FRM_Width, std::move(width)), frame(FRM_Height, std::move(height))}),
                                 field(LBL_Units, CMB_Units), buttons({&BTN_Close, &BTN_Cancel, &BTN_Help})}));
}
