// The layouts of the cost windows: a database's pages on tabs over the row of file commands, each page's table
// taking the room it has; the cost application manager's table beside the controls that edit it.
#include "ui/dialogs/cost/CostApplyMgrForm.h"
#include "ui/dialogs/cost/CostDatabaseForm.h"
#include "ui/dialogs/cost/EnergyCostForm.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLists.h"
#include "platform/ui/Screen.h"

using namespace platform::ui;

namespace {

// The sizes are in twips. They are the starting size of the control, and grow() then lets it take
// spare room in its page, so a caller passes smaller numbers where a table shares the page with
// much else.
LayoutNode table(Control& control, int width = 7200, int height = 3600) { return grow(item(control, width, height)); }

// The captions of the general page, each on the page beside its value.
std::vector<LayoutNode> captioned(TabDialog& tabs, ControlArray<Label>& labels, const std::vector<const char*>& captions,
                                  const std::vector<Control*>& values) {
    std::vector<LayoutNode> lines;
    // One index ties the three lists together: caption i goes on labels[i], which is paired with
    // values[i]. The values list must be at least as long as the captions, and the label array
    // needs an element for each index. The callers later address the returned lines by the same
    // index, so reordering the captions means changing those indexes too.
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        labels[i].setCaption(captions[static_cast<size_t>(i)]);
        // Only the label is put on tab 0 here; the value control is not moved.
        tabs.placeOnTab(labels[i], 0);
        lines.push_back(field(labels[i], *values[static_cast<size_t>(i)]));
    }
    return lines;
}

// A tree page: the tree with its buttons above the grid of the costs of the node chosen.
LayoutNode treePage(Control& tree, std::vector<LayoutNode> buttons, LayoutNode costs) {
    LayoutNode left = column({table(tree, 3600, 3600), row(std::move(buttons))});
    // The tree side gives up its horizontal growth, so extra width goes to the costs side. For
    // that the callers pass costs already wrapped in grow().
    left.growX = false;
    return column({grow(row({std::move(left), std::move(costs)}))});
}

}  // namespace

void CostDatabaseForm::LayOutDialog() {
    // The page number doubles as the index into the three button arrays: 1 for materials, 2 for
    // junctions, 3 for fittings. It equals the position of the page in the pages list below.
    auto treeButtons = [this](int page) {
        return std::vector<LayoutNode>{item(BTN_ExpandNode[page]), item(BTN_ExpandTree[page]),
                                       item(BTN_CollapseTree[page])};
    };
    std::vector<LayoutNode> general = captioned(
        TAB_Specs, LBL_General,
        {"&Description:", "No&tes:", "A&ssociation:", "Cost Type:", "Monetary Unit:", "Cost Database Filename:",
         "Engineering Database Filename:", "Engineering Database Description:"},
        {&TXT_Description, &TXT_Notes, &TXT_Association, &OPT_CostType0, &CMB_MonetaryUnit, &LBL_CostFilename,
         &LBL_EngineeringFilename, &LBL_EngineeringDescription});
    // Description, notes and association get the wide field; the monetary unit, index 4, keeps the
    // width that field() gave it.
    for (int i : {0, 1, 2}) general[static_cast<size_t>(i)].width = 6000;
    // The notes keep their line breaks.
    TXT_Notes.setMultiLine(true);
    // The cost type line already holds the first option button, and the second joins it on the
    // same row. The row replaces the entry in place, so indexes 5 to 7 below still point at the
    // filename and engineering lines.
    general[3] = row({std::move(general[3]), item(OPT_CostType1)});
    for (int i : {5, 6, 7}) general[static_cast<size_t>(i)].width = 6000;
    general.push_back(item(LBL_GlobalMultipliers));
    // This is the one growing entry on the general page, so spare height goes to the multipliers
    // grid and not to the fields above it.
    general.push_back(table(GRD_GlobalMultipliers, 7200, 2400));
    general.push_back(item(BTN_SetMultipliersToOne));
    LayoutNode materials = treePage(
        TVW_Materials, treeButtons(1),
        grow(column({frame(FRA_Sort, {item(OPT_Sort0), item(OPT_Sort1)}), item(LBL_CurrentMaterial, 6000, -1),
                     item(LBL_Diameter, 6000, -1), table(GRD_MaterialCosts, 6000, 2400),
                     row({item(BTN_NewMaterialCost), item(BTN_DeleteMaterialCost)})})));
    LayoutNode junctions = treePage(
        TVW_Junctions, treeButtons(2),
        grow(column({item(LBL_CurrentJct, 6000, -1), table(GRD_JctCosts, 6000, 3000),
                     row({item(BTN_NewJctCost), item(BTN_DeleteJctCost), item(BTN_JctEngData)})})));
    std::vector<LayoutNode> legend{item(LBL_AddLossLegend)};
    // The loop asks the array for its own indexes and does not count from zero, so gaps in the
    // numbering do no harm.
    for (int i : LBL_Abbreviations.indexes()) legend.push_back(item(LBL_Abbreviations[i]));
    LayoutNode fittings = treePage(
        TVW_AddLoss, treeButtons(3),
        grow(column({item(LBL_CurrentAddLoss, 6000, -1), table(GRD_AddLossCosts, 6000, 2400),
                     row({item(BTN_NewAddLossCost), item(BTN_DeleteAddLossCost)}), column(std::move(legend))})));
    LayoutNode tables = column({grow(row({table(LVW_ScaleTables, 5400, 3600),
                                          grow(column({field(LBL_ScaleTableUnits, CMB_ScaleTableUnits),
                                                       table(GRD_ScaleTable, 3600, 3000),
                                                       row({item(BTN_EditTableGrid), item(PIC_ButtonImage, 240, 240),
                                                            item(BTN_NominalDiameter)})}))})),
                                row({item(BTN_NewTable), item(BTN_RenameTable), item(BTN_DeleteTable)})});
    // The summary is page 8, hence the index 8 in the button arrays.
    LayoutNode summary = column({table(TVW_Summary, 7200, 3600),
                                 row({item(BTN_ExpandNode[8]), item(BTN_ExpandTree[8]), item(BTN_CollapseTree[8]),
                                      item(BTN_CopySummary), item(BTN_SaveSummary)})});
    std::vector<LayoutNode> pages{column(std::move(general)), std::move(materials), std::move(junctions),
                                  std::move(fittings)};
    // Pages are matched to tabs by position. The empty columns hold places 4 to 6, so that the
    // scale tables land on 7 and the summary on 8; without them both would slide onto the wrong
    // tabs.
    for (int hidden = 4; hidden <= 6; ++hidden) pages.push_back(column({}));
    pages.push_back(std::move(tables));
    pages.push_back(std::move(summary));
    // This comes last because it consumes the page nodes moved into it. The file commands sit
    // outside the tabs node, so they stay in view whichever page is chosen.
    declareLayout(*this,
                  column({item(LBL_NoDBMessage), grow(tabs(TAB_Specs, std::move(pages))),
                          row({item(LBL_ReadOnly), item(LBL_RecurringLegend)}), row(each(LBL_SourceLegend)),
                          row({item(BTN_New), item(BTN_Open0), item(BTN_Open1), item(BTN_Save0), item(BTN_Save1),
                               buttons({&BTN_Close, &BTN_Help})})}));
}

void EnergyCostForm::LayOutDialog() {
    std::vector<LayoutNode> general =
        captioned(TAB_Specs, LBL_General, {"&Description:", "&Notes:", "Monetary Unit:", "&Association:", "Filename:"},
                  {&TXT_Description, &TXT_Notes, &CMB_MonetaryUnit, &TXT_Association, &LBL_CostFilename});
    // Index 2, the monetary unit, is left out and keeps its own width. The order of captions
    // differs from that of the cost database form, so the indexes are not interchangeable.
    for (int i : {0, 1, 3, 4}) general[static_cast<size_t>(i)].width = 6000;
    // The notes keep their line breaks.
    TXT_Notes.setMultiLine(true);
    // Energy databases have no global multipliers: the three stay hidden below the page.
    general.push_back(item(LBL_GlobalMultipliers));
    // A plain item and not table(), so the hidden grid does not ask for a share of the page's
    // spare height.
    general.push_back(item(GRD_GlobalMultipliers));
    general.push_back(item(BTN_SetMultipliersToOne));
    LayoutNode costs = column({item(LBL_EnergyCosts), table(GRD_EnergyCosts, 9000, 3600),
                               row({item(BTN_NewCostItem), item(BTN_DuplicateCost), item(BTN_DeleteCost),
                                    item(BTN_DeleteAllCosts), item(LBL_OptionalColor)})});
    LayoutNode tables = column({grow(row({table(LVW_ScaleTables, 5400, 3600),
                                          grow(column({field(LBL_ScaleTableUnits, CMB_ScaleTableUnits),
                                                       table(GRD_ScaleTable, 3600, 3000),
                                                       row({item(BTN_EditTableGrid), item(PIC_ButtonImage, 240, 240)})}))})),
                                row({item(BTN_AddScaleTable), item(BTN_RenameScaleTable), item(BTN_DeleteScaleTable)})});
    // The three pages fill tabs 0, 1 and 2 in this order; the general page must stay first because
    // captioned() places its labels on tab 0.
    declareLayout(*this,
                  column({item(LBL_NoDBMessage), grow(tabs(TAB_Specs, {column(std::move(general)), std::move(costs),
                                                                       std::move(tables)})),
                          row({item(BTN_New), item(BTN_Open0), item(BTN_Open1), item(BTN_Save0), item(BTN_Save1),
                               buttons({&BTN_Close, &BTN_Help})})}));
}

void CostApplyMgrForm::LayOutDialog() {
    LayoutNode editing = column({
        field(LBL_ExpandCollapse, CMB_ExpandCollapse),
        frame(FRM_SortJcts, {item(OPT_SortJcts0), item(OPT_SortJcts1)}),
        frame(FRM_DataChange, {row({item(BTN_ChangeData0), item(BTN_ChangeData1)}),
                               frame(FRM_ApplyTo, {item(OPT_ApplyTo0), item(OPT_ApplyTo1), item(OPT_ApplyTo2)}),
                               frame(FRM_DataToChange, {item(OPT_DataToChange0), item(OPT_DataToChange1),
                                                        item(OPT_DataToChange2)})}),
        item(BTN_ResetCategory),
    });
    // The controls keep their width, and the table beside them takes whatever the form gains.
    editing.growX = false;
    // Room for every column and the vertical scroll bar beside them, as far as the screen allows: beyond that the
    // table scrolls sideways.
    const int pixel = screen().twipsPerPixelX();
    // Pixels become twips here: with 15 twips to a pixel and a 17 pixel scroll bar, the sum starts
    // at (17 + 4) * 15 = 315.
    int columns = (screen().metrics().scrollBarWidthPixels + 4) * pixel;
    // The widths are read as they stand now, so the grid needs its columns set up before this
    // method runs; later changes do not alter the width worked out here.
    for (int c = 0; c < GRD_CostApply.cols(); ++c) columns += GRD_CostApply.colWidth(c);
    // What is left of the widest form after the controls, both margins, the gap between the two
    // halves and 40 pixels more. The controls must be measured here, before they are moved into
    // the layout below.
    const int room = spacing::kLargestFormWidth - measureLayout(editing).width - 2 * spacing::kMargin -
                     spacing::kGap - 40 * pixel;
    // The lower bound is applied last and wins. With 9000 of room, columns of 12000 give 9000 and
    // columns of 5000 give 7200; with only 6000 of room the result is still 7200.
    const int width = std::max(7200, std::min(columns, room));
    declareLayout(*this, column({grow(row({table(GRD_CostApply, width, 5400), std::move(editing)})),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}
