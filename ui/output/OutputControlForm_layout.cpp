// The Output Control window's layout: the ten tabs over the rows of buttons. Each list tab puts what is not shown
// at the left, the buttons that move parameters in the middle and what is shown, in column order, at the right,
// with the description of the parameter under the cursor below.
#include "ui/output/OutputControlForm.h"

#include <vector>

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

namespace {

// The width of the unshown lists and trees only; the shown lists take their own 5200, since they
// carry units beside the names.
constexpr int kListWidth = 3900;
// The common height of the list tabs, the summary tab, the Selections lists and the scenario grid.
// Other heights are taken from it, so it can't shrink freely: the list and tree inside the inner
// tabs get 3300 - 900 = 2400, and the reorder bars get 3300 - 300 = 3000.
constexpr int kListHeight = 3300;

}  // namespace

// Builds a tree of layout nodes, one page for each tab, and hands it over in a single
// declareLayout call at the end. It only arranges controls that are already members of the form;
// it fills no list and sets no caption.
void OutputPreferenceForm::layOutDialog() {
    // The controls of one list tab, so that one loop can lay out all four alike. The entries are
    // filled by position and several neighbours share a type: exchanging shown with unused, or add
    // with remove, still compiles and puts the controls in each other's places.
    struct ListTab {
        ListBox& shown;
        ListBox& unused;
        // Null together with kinds and filters on the transient tabs, which have a plain list
        // only. The loop tests kinds alone before it dereferences all three, so an entry must set
        // all of them or none.
        TreeView* tree;
        TabDialog* kinds;
        ControlArray<CheckBox>* filters;
        CommandButton& add;
        CommandButton& remove;
        CommandButton& removeAll;
        ScrollBar& reorder;
        ComboBox& units;
        PictureBox& description;
    };
    // The order is the tab order, 0 pipe, 1 junction, 2 pipe transient, 3 junction transient,
    // because the position here also picks the frame, the labels and the preferred units button.
    ListTab lists[] = {
        {LST_ShowPipeParameters, LST_UnusedPipeParameters, &TVW_UnusedPipeParameters, &TAB_PipeOutput,
         &CHK_ShowUnusedPipe, BTN_AddPipe, BTN_RemovePipe, BTN_RemovePipeAll, VSC_PipeList, CMB_PipeUnits,
         PIC_PipeDescription},
        {LST_ShowJunctionParameters, LST_UnusedJunctionParameters, &TVW_UnusedJunctionParameters, &TAB_JctOutput,
         &CHK_ShowUnusedJct, BTN_AddJunction, BTN_RemoveJunction, BTN_RemoveJunctionAll, VSC_JunctionList,
         CMB_JunctionUnits, PIC_JctDescription},
        {LST_ShowPipeTransientParameters, LST_UnusedPipeTransientParameters, nullptr, nullptr, nullptr,
         BTN_AddPipeTransient, BTN_RemovePipeTransient, BTN_RemovePipeTransientAll, VSC_PipeTransientList,
         CMB_PipeTransientUnits, PIC_PipeTransientDescription},
        {LST_ShowJunctionTransientParameters, LST_UnusedJunctionTransientParameters, nullptr, nullptr, nullptr,
         BTN_AddJunctionTransient, BTN_RemoveJunctionTransient, BTN_RemoveJunctionTransientAll,
         VSC_JunctionTransientList, CMB_JunctionTransientUnits, PIC_JunctionTransientDescription},
    };
    // A page's position is its tab number, so the pages must be added in the order of the
    // FRM_TabFolder indexes: the loop adds 0 to 3 and the blocks after it 4 to 9, ten in all for
    // TAB_Output.
    std::vector<LayoutNode> pages;
    for (int t = 0; t < 4; ++t) {
        ListTab& l = lists[t];
        // With inner tabs, the first page holds the alphabetical list and the second the category
        // tree, both of the same size, and the filter boxes stand below them. The 900 taken off
        // the height makes up for the tab headings and the filter row. Without inner tabs the list
        // has the full height.
        LayoutNode unused =
            l.kinds ? column({item(LBL_NotShown[t]),
                              tabs(*l.kinds, {column({grow(item(l.unused, kListWidth, kListHeight - 900))}),
                                              column({grow(item(*l.tree, kListWidth, kListHeight - 900))})}),
                              row(each(*l.filters))})
                    : column({item(LBL_NotShown[t]), item(l.unused, kListWidth, kListHeight)});
        // The gap of 1200 lowers the buttons from the top of the column to beside the lists, and
        // the shared width of 1695 keeps their edges in line.
        LayoutNode moving = column({space(0, 1200), item(l.add, 1695, -1), item(l.remove, 1695, -1),
                                    item(l.removeAll, 1695, -1)});
        // A shown parameter's units stand at the list's tab stop after its name: room for both, and a longer name.
        LayoutNode shown = column({item(LBL_ShowOrder[t]),
                                   row({item(l.shown, 5200, kListHeight), column({item(LBL_Reorder[t]),
                                                                                 item(l.reorder, 255, kListHeight - 300)})}),
                                   row({field(LBL_Units[t], l.units), item(BTN_UsePreferred[t])})});
        // The three columns stand side by side, with the description box beneath them across the
        // tab.
        pages.push_back(column({frame(FRM_TabFolder[t], {row({std::move(unused), std::move(moving), std::move(shown)}),
                                                         item(l.description, 10200, 720)})}));
    }
    // The grid gives up 465 of its height, 3300 - 465 = 2835, for the row of buttons under it, so
    // that its column ends near the bottom of the summary list. BTN_UsePreferred[4] belongs here;
    // 0 to 3 are used by the list tabs.
    pages.push_back(column({frame(
        FRM_TabFolder[4],
        {row({column({item(LBL_SummaryList), item(LST_SummaryList, 2700, kListHeight)}),
              column({item(LBL_ShowSummary), item(GRD_ShowSummary, 6900, kListHeight - 465),
                      row({item(BTN_SelectSummary0), item(BTN_SelectSummary1), item(BTN_SelectSummary2),
                           item(BTN_UsePreferred[4])})}),
              column({item(LBL_SummaryReorder), item(VSC_SummaryList, 255, kListHeight - 300)})}),
         item(LBL_SummaryInstructions, 10200, -1), item(PIC_SummaryDescription, 10200, 720)})}));
    // The grid's 3300 is its own number, so a change to kListHeight doesn't reach it.
    pages.push_back(column({frame(FRM_TabFolder[5], {wide(field(LBL_Title, TXT_Title), 6000),
                                                     wide(field(LBL_ReferenceInfo, TXT_ReferenceInfo), 6000),
                                                     item(LBL_GeneralOutput), item(GRD_GeneralOutput, 8400, 3300)})}));
    // The two decimal places boxes are separate members while their labels are a control array, so
    // each label is paired with its box by hand.
    pages.push_back(column({frame(
        FRM_TabFolder[6],
        {row({column({frame(FRM_TableFormatting, {field(LBL_Digits, CMB_Digits), field(LBL_Limit, CMB_Limit),
                                                   item(CMB_AlignmentOptions), item(CHK_UseExponent),
                                                   item(CHK_WrapHeaders)}),
                      frame(FRM_Actions, {item(CHK_OutputToFile), item(CHK_OutputToPrinter), item(CHK_TransferToInitial),
                                          item(CHK_SaveModel), item(CHK_XferVlvState)})}),
              frame(FRM_CostFormatting,
                    {item(CHK_GroupPipeCosts), item(CHK_DontShowOptZero), item(CHK_HighlightOpt), item(CHK_ShowOptOnly),
                     item(CHK_ShowSubtotals),
                     frame(FRM_DecimalPlaces, {field(LBL_NumDecPlaces[0], CMB_NumDecPlaces0),
                                               field(LBL_NumDecPlaces[1], CMB_NumDecPlaces1)}),
                     field(LBL_UnitStyle, CMB_UnitStyle)})}),
         item(CMB_TimeFormat)})}));
    // Pipes and junctions side by side, each list with what acts on it below.
    auto selections = [](Frame& box, ListBox& list, Label& count, ControlArray<OptionButton>& display,
                         ControlArray<CommandButton>& select, CommandButton& special) {
        // Used for both kinds, so the two halves of the tab keep the same arrangement. The
        // controls are taken by reference, and each() sets out a whole control array in one row,
        // here two option buttons and then four selection buttons.
        return frame(box, {item(list, 4800, kListHeight), item(count, 4800, -1), row(each(display)),
                             row(each(select)), item(special)});
    };
    // The pipe and junction controls have the same types, so a control passed to the wrong call
    // would compile and appear in the other half.
    pages.push_back(column({frame(
        FRM_TabFolder[7], {row({selections(FRM_PipeSelections, LST_ShowPipes, LBL_PipeCount, OPT_DisplayPipes,
                                           BTN_SelectPipes, BTN_SelectSpecialPipes),
                                selections(FRM_JctSelections, LST_ShowJcts, LBL_JctCount, OPT_DisplayJcts, BTN_SelectJcts,
                                           BTN_SelectSpecialJcts)})})}));
    // Suffix 0 is the upstream junction and 1 the downstream one, for the list and its inlet and
    // outlet buttons alike. The reorder bar is 300 shorter than its list, 1800 - 300 = 1500, to
    // leave room for the label above it, as on the list tabs.
    pages.push_back(column({frame(
        FRM_TabFolder[8],
        {row({frame(FRM_UpstreamJct, {item(LST_JctList0, 3300, 1800), item(OPT_Inlet0), item(OPT_Outlet0)}),
              frame(FRM_DownstreamJct, {item(LST_JctList1, 3300, 1800), item(OPT_Inlet1), item(OPT_Outlet1)}),
              column({field(LBL_Parameters, CMB_Parameters), field(LBL_DeltaUnits, CMB_Units), item(BTN_AddDelta),
                      item(BTN_RemoveDelta), item(BTN_ClearAllDeltas)})}),
         item(LBL_Deltas),
         row({item(LST_Deltas, 9600, 1800), column({item(LBL_DeltaReorder), item(VSC_DeltaList, 255, 1500)})})})}));
    // What is shown and how names are written at the left, the scenarios' order and colours at the right.
    pages.push_back(column({frame(
        FRM_TabFolder[9],
        {item(LBL_CommonToAllScenarios),
         row({column({frame(FRM_DisplayType, each(OPT_DisplayType)), item(BTN_SelectScenarios),
                      frame(FRM_ScenarioNameFormat, each(OPT_ScenarioNameFormat)),
                      frame(FRM_DisplayCurrentScenario, each(OPT_DisplayCurrentScenario))}),
              column({item(LBL_ScenarioOrder),
                      row({item(GRD_ScenarioColors, 5400, kListHeight),
                           column({item(BTN_MoveScenario[0]), item(BTN_MoveScenario[1])})}),
                      row({item(BTN_ChangeColor), item(BTN_ResetColor)})})})})}));
    // Must come last, because it moves the finished pages away. The rows below the tabs lie
    // outside every tab frame, so they stay in view and enabled whichever tab is shown.
    declareLayout(*this, column({tabs(TAB_Output, std::move(pages)),
                                 row({item(CHK_DB), item(BTN_SaveAsDefaults[0]), item(BTN_UserDefault[0]),
                                      item(BTN_SaveAsDefaults[1]), item(BTN_UserDefault[1])}),
                                 row({item(BTN_AppDefaults), item(BTN_SameAsParent)}),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}
