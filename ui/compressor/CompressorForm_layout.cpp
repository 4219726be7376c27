// The compressor dialog's pages. The model page puts the choice of model, the curve's configuration and what a
// fixed model needs at the left, the compression process and the curve's constants in the middle and the curve's
// graphs at the right; the other pages hold their groups from the top in the order a person fills them in.
#include "ui/compressor/CompressorForm.h"

#include <vector>

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

namespace {

// Both curve pages take these two sizes, in twips, so switching between the pressure and the
// efficiency graph moves nothing around them.
constexpr int kGraphWidth = 4800;
constexpr int kGraphHeight = 3000;
// The width of a box that holds one short number: the polytropic constant, the speed and an
// event's value. The unit or note that belongs to the box follows it in the same row.
constexpr int kNarrowBox = 900;
// Every row of the constants grid without scrolling: six curve settings and two sections of a heading and five
// constants, a row 240 twips high.
constexpr int kConstantsHeight = 18 * 240 + 120;

}  // namespace

// Builds one tree of nodes from the inside out: rows and columns of controls, then one frame for
// each page, then the tab control around the frames. Up to the last statement only local values
// change; the form gets its layout in the one call at the end.
void CompressorForm::layOutPages() {
    // One page for each graph: index 0 is the pressure curve and index 1 the efficiency curve.
    // Both have their own maximum box and update button below the graph.
    std::vector<LayoutNode> curves;
    for (int j = 0; j < 2; ++j)
        curves.push_back(column({item(GRA_Curve[j], kGraphWidth, kGraphHeight),
                                 row({item(LBL_MaxAxis[j]), item(TXT_MaxAxisValue[j]), item(BTN_UpdateGraph[j])})}));
    // The frame of the fixed value stands in the same column as the curve's selectors and button,
    // right below them. When a fixed model hides those controls, the frame can move up into their
    // room; at another place in the list it would leave a gap.
    LayoutNode model = frame(
        FRM_TabFolder[0],
        {row({column({frame(FRM_Type, each(OPT_Type)), field(LBL_PumpConfig[0], CMB_PumpConfig[0]),
                      field(LBL_PumpConfig[1], CMB_PumpConfig[1]), row({item(LBL_Description), item(LBL_ConfigName)}),
                      item(BTN_PumpConfig),
                      frame(FRM_AssignedFlowHead, {row({item(TXT_AssignedFlowHead), item(CMB_FlowHeadUnits)}),
                                                   field(LBL_NominalEfficiency, TXT_NominalEfficiency,
                                                         &CMB_NominalEfficiencyUnits)}),
                      frame(FRM_Stagnation, {row(each(OPT_Stagnation))}), item(CHK_CheckValve), item(CHK_ModifyDensity),
                      field(LBL_Density, TXT_Density, &CMB_DensityUnits)}),
              column({frame(FRM_Thermal, {item(OPT_Thermal[0]),
                                          row({item(OPT_Thermal[1]), item(TXT_PolytropicConstant, kNarrowBox, -1)}),
                                          item(OPT_Thermal[2]), item(LBL_ThermalComment, 3600, 720)}),
                      item(GRD_Constants, 3600, kConstantsHeight), item(IMG_Equation, 3600, 600)}),
              column({tabs(TAB_Curve, std::move(curves)), item(LBL_EndofCurve)})})});

    LayoutNode speed = frame(
        FRM_TabFolder[1],
        {row({grow(frame(FRM_Speed, each(OPT_Speed)), false, false),
              column({space(0, 200), row({item(TXT_Speed, kNarrowBox, -1), item(LBL_Speed)})})}),
         frame(FRM_Control, {row({column(each(OPT_ControlType)),
                                  column({field(LBL_ControlSetpoint, TXT_ControlSetpoint, &CMB_ControlSetpointUnits),
                                          frame(FRM_StagnationControl, {row(each(OPT_StagnationControl))})})}),
                             frame(FRM_ControlExceed, each(OPT_ControlExceed))})});

    // The loop fills both lists, so page 0 of each belongs to the first transient and its event,
    // and page 1 to the second.
    std::vector<LayoutNode> tables, events;
    for (int i = 0; i < 2; ++i) {
        tables.push_back(column({item(GRD_TransientData[i], 4605, 1845),
                                 row({item(CHK_RepeatTransient[i]), item(BTN_ShowGraph[i])})}));
        // An event reads from the top as a sentence: what is watched, then the comparison with its
        // value and unit, then the first and the second place it is measured.
        events.push_back(column({item(CMB_EventParameter[i], 4200, -1),
                                 row({item(CMB_EventOperator[i]), item(TXT_EventValue[i], kNarrowBox, -1),
                                      item(CMB_EventValueUnits[i])}),
                                 row({item(CMB_EventFirstLocation[i]), item(CMB_EventFirstObject[i])}),
                                 row({item(CMB_EventSecondLocation[i]), item(CMB_EventSecondObject[i])})}));
    }
    LayoutNode transient = frame(
        FRM_TabFolder[2],
        {row({column({frame(FRM_AbsoluteTransient, each(OPT_AbsoluteTransient)),
                      frame(FRM_StartTransient, each(OPT_StartTransient)),
                      frame(FRM_ApplyTransient, each(OPT_ApplyTransient))}),
              column({tabs(TAB_TransientData, std::move(tables)), item(BTN_EditTransGrid),
                      tabs(TAB_Event, std::move(events))})})});

    LayoutNode optional = frame(
        FRM_TabFolder[3],
        {row({column({frame(FRM_InitialHead, {field(LBL_InitialPressure, TXT_InitialPressure, &CMB_InitialPressureUnits),
                                              field(LBL_InitialTemperature, TXT_InitialTemperature,
                                                    &CMB_InitialTemperatureUnits)}),
                      frame(FRM_Design, {field(LBL_DesignFactorJct, TXT_DesignFactorJct)}),
                      frame(FRM_MultiplePumps, {row({column(each(OPT_MultiplePumps)), item(CMB_NumPumps)})}),
                      frame(FRM_SpecialCondition, each(OPT_SpecialCondition))}),
              column({item(LBL_OptionalData), item(GRD_EfficiencyData, 3285, 1980),
                      row({item(CMB_EffPowerUnits), item(BTN_EditLossGrid)})}),
              column({frame(FRM_Display, {item(CHK_DisplayNumber), item(CHK_DisplayName)}),
                      frame(FRM_Icon, {row({item(IMG_Icon), item(BTN_ChangeIcon)}), item(CHK_DefaultIconSize),
                                       field(LBL_IconSize, CMB_IconSize)})})})});

    LayoutNode optimization = frame(
        FRM_TabFolder[4],
        {row({column({item(LBL_Constraints), item(LST_Constraints, 3600, 1500), row(each(BTN_SelectConstraint)),
                      frame(FRM_Optimize, each(OPT_IncludeCost)), item(BTN_SetJctCost), item(LBL_CostDBDesc),
                      item(LST_CostsInfo, 5400, 1200)}),
              column({frame(FRM_CompressorOptimize, {row(each(OPT_Optimize))}), item(LBL_PumpList),
                      item(LST_PumpList, 3600, 1200),
                      frame(FRM_Linking, {item(OPT_Linking[0]), item(OPT_Linking[1]),
                                          row({item(OPT_Linking[2]), item(CMB_LinkToPump)})}),
                      row({item(BTN_Constraints), item(BTN_OptSummary)})})})});

    LayoutNode notes = frame(FRM_TabFolder[5], {item(TXT_Notes, 9600, 4800), item(BTN_ClearText)});
    LayoutNode status = frame(FRM_TabFolder[6], {item(LBL_Undefined), item(LST_Undefined, 9600, 4500)});

    std::vector<LayoutNode> pages;
    // The order here is the order of the tabs, and callers choose pages by number: 0 for the model
    // up to 6 for the status. Pointers are listed because the elements of a braced list are const
    // and could be copied but not moved.
    for (LayoutNode* page : {&model, &speed, &transient, &optional, &optimization, &notes, &status})
        pages.push_back(column({std::move(*page)}));
    // The page frames have been moved from by now, so the seven local nodes must not be used after
    // the loop. The whole tree is handed over at once.
    DeclareFrameLayout(tabs(TAB_Specs, std::move(pages)));
}
