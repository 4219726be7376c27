// The Select Graph Data window's layout: one tab for each kind of graph beside the graph sets, the buttons that
// show the graph or close the window below.
#include "ui/graphs/GraphDataForm.h"

#include <vector>

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

namespace {

// A list as wide and tall as a person needs to choose a few of many entries: a compressor's or valve's entry
// stands in three columns (its number, its name, its flow with the units).
LayoutNode list(Control& box, int height = 1800) { return item(box, 5400, height); }

}  // namespace

// Builds the tree from the bottom up: four tab pages and the graph-set column are made as local
// nodes, then joined and registered in one declareLayout call. The shared control arrays carry the
// page number as their index, so FRM_TabFolder[n], CMB_XUnits[n] and CMB_YUnits[n] belong to the
// page at tab n. A page moved to another place among the tabs needs those indices changed with it.
void GraphDataForm::LayOutDialog() {
    // The single and multiple machine lists stand one under the other in the same column, and the
    // chosen OPT_PumpSystemType decides which of them is visible. A field given a third control
    // takes a units label beside its text box, whose caption follows the X unit.
    LayoutNode compressors = frame(
        FRM_TabFolder[0],
        {row({column({frame(FRM_PumpSystemType, each(OPT_PumpSystemType)), item(LBL_PumpHeader), list(LST_SinglePumps, 1500),
                       list(LST_MultiplePumps, 1500), row({item(BTN_SelectAllPumpSystem), item(BTN_SelectNonePumpSystem)}),
                       item(LBL_ControlValveHeader), list(LST_ControlValves, 1200),
                       row({item(BTN_SelectAll[3]), item(BTN_None[3])})}),
              column({field(LBL_XUnits[0], CMB_XUnits[0]), field(LBL_YUnits[0], CMB_YUnits[0]),
                      frame(FRM_FlowRangePumpSystem,
                            {item(OPT_FlowRangePumpSystem[0]), item(OPT_FlowRangePumpSystem[1]),
                             field(LBL_StartPumpSystem, TXT_StartPumpSystemCurve, &LBL_StartUnitsPumpSystem),
                             field(LBL_EndPumpSystem, TXT_EndPumpSystemCurve, &LBL_EndUnitsPumpSystem)}),
                      field(LBL_DataPointsPumpSystem, CMB_DataPointsPumpSystem),
                      frame(FRM_ValveStateChangesPumpSystem, {item(CHK_ValveStateChangesPumpSystem)})})})});
    LayoutNode system = frame(
        FRM_TabFolder[1],
        {row({column({field(LBL_XUnits[1], CMB_XUnits[1]), field(LBL_YUnits[1], CMB_YUnits[1]), item(LBL_SystemCurveJct),
                       list(LST_JunctionsSystemCurve)}),
              column({frame(FRM_FlowRangeSystem,
                            {field(LBL_StartSystem, TXT_StartSystemCurve, &LBL_StartUnitsSystem),
                             field(LBL_EndSystem, TXT_EndSystemCurve, &LBL_EndUnitsSystem),
                             field(LBL_DataPointsSystem, CMB_DataPointsSystem)}),
                      frame(FRM_SearchLogicSystem, each(OPT_SearchLogicSystem)),
                      frame(FRM_ValveStateChangesSystem, {item(CHK_ValveStateChangesSystem)})})})});
    // The pipe list and the group grid get the same height of 2400 because they take turns: the
    // path option hides one and shows the other.
    LayoutNode profile = frame(
        FRM_TabFolder[2],
        {row({column({item(OPT_ProfilePath[0]), item(OPT_ProfilePath[1]),
                      frame(FRM_ComponentsProfile, {list(LST_PipesProfile, 2400), list(GRD_PipesProfile, 2400),
                                                    row(each(BTN_SelectListProfile))})}),
              column({item(LBL_ParametersProfile), item(LST_ParametersProfile, 3600, 1800),
                      frame(FRM_ParameterProfile, each(OPT_ParameterProfile)), item(CHK_AnimateTime[2]),
                      item(CHK_DesignAlerts[2]), field(LBL_XUnits[2], CMB_XUnits[2]),
                      field(LBL_YUnits[2], CMB_YUnits[2])})})});
    // The X combo of this page holds a text such as "Pipe Number" rather than a unit, and both
    // combos are given the same width of 2400.
    LayoutNode selected = frame(
        FRM_TabFolder[3],
        {row({frame(FRM_ComponentsSelectedSolutions, {row(each(OPT_ComponentsSelectedSolutions)),
                                                      list(LST_ComponentsSelectedSolutions, 2400),
                                                      row(each(BTN_SelectListSelected))}),
              column({frame(FRM_FilterParamsSelectedSolutions, each(OPT_FilterParamsSelectedSolutions)),
                      item(LBL_ParametersSelectedSolutions), item(LST_ParametersSelectedSolutions, 3600, 1800),
                      wide(field(LBL_XUnits[3], CMB_XUnits[3]), 2400), wide(field(LBL_YUnits[3], CMB_YUnits[3]), 2400)})})});
    // This column stands beside the tabs, not inside one, so the sets, the legend box and the
    // reset boxes stay in reach whichever kind of graph is chosen.
    LayoutNode sets = column({item(LBL_GraphSets), item(LST_GraphSets, 2700, 1800),
                              row({item(BTN_SaveSet), item(BTN_SaveSetAs)}), row({item(BTN_LoadSet), item(BTN_DeleteSet)}),
                              item(BTN_ChangeSetName), item(CHK_ShowLegend), item(CHK_ResetAllColors),
                              item(CHK_ResetAllLabels), item(BTN_Info)});
    // The order of the four columns fixes the tab numbers, from 0 for the compressors to 3 for the
    // selected solutions, and CurrentGraphType uses the same numbers. Each local node is moved
    // into the tree, so none may be read after this statement.
    declareLayout(*this, column({row({tabs(TAB_Specs, {column({std::move(compressors)}), column({std::move(system)}),
                                                       column({std::move(profile)}), column({std::move(selected)})}),
                                      std::move(sets)}),
                                 buttons({&BTN_Show, &BTN_Cancel, &BTN_Help})}));
}
