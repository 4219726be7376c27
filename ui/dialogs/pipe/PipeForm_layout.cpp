// The pipe dialog's layout: the pipe's number, name and junctions over the tabs, the closing buttons below; and the
// fixed captions and groups on the fittings and optional tabs.
#include "ui/dialogs/pipe/PipeForm.h"

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

namespace {

// The sample line stands in the room left for it beside "Sample:", on the frame's second line; a line takes no room
// of its own in a layout, so it is drawn at the place that room is given.
constexpr int kSampleCaptionWidth = 900, kSampleLineWidth = 1500;
// The line starts where OptionalPage leaves blank space after the caption: past the frame's
// margin, the 900-wide caption and one gap. The sum repeats the layout's arithmetic by hand, so a
// change to that row has to be made here as well.
constexpr int kSampleLineLeft = spacing::kMargin + kSampleCaptionWidth + spacing::kGap;
// The thickness field fills the first row, so a whole row height and a gap are added to pass it,
// then half a row height to reach the middle of the second row.
constexpr int kSampleLineY = spacing::kMargin + spacing::kRowHeight + spacing::kGap + spacing::kRowHeight / 2;

}  // namespace

// Builds the node tree first, calling the four page methods below for their parts, then sets
// containers and captions. Where a control's container is set here, it is the frame that the tree
// also places it in; moving a control to another frame means changing both places.
void PipeForm::LayOutDialog() {
    // Three bands from top to bottom: the header row, the tabs, which take the spare height, and
    // the button row. The eight columns given to the tabs stand in the order of FRM_TabFolder, 0
    // to 7. Folders 0, 1, 4 and 5 are laid out by hand through a page method; 2, 3, 6 and 7 are
    // left to automatic().
    declareLayout(*this,
                  column({row({column({field(LBL_PipeNumber, TXT_PipeNumber), field(LBL_Name, CMB_Name)}),
                               frame(FRM_Junctions, {row({item(LBL_Upstream), item(LBL_ConnectedJct[0], 2400, -1)}),
                                                     row({item(LBL_Downstream), item(LBL_ConnectedJct[1], 2400, -1)})}),
                               column({field(LBL_SameAs, CMB_SameAs), row({item(BTN_SameAsPrev), item(BTN_Jump)})})}),
                          grow(tabs(TAB_Specs, {column({grow(frame(FRM_TabFolder[0], {ModelPage()}))}),
                                                column({grow(frame(FRM_TabFolder[1], {FittingsPage()}))}),
                                                column({automatic(FRM_TabFolder[2])}),
                                                column({automatic(FRM_TabFolder[3])}),
                                                column({grow(frame(FRM_TabFolder[4], {OptionalPage()}))}),
                                                column({grow(frame(FRM_TabFolder[5], {OptimizationPage()}))}),
                                                column({automatic(FRM_TabFolder[6])}),
                                                column({automatic(FRM_TabFolder[7])})})),
                          row({item(LBL_ReadOnly), buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})})}));

    FRM_Length.setCaption("&Length");
    // The second data-set choice is the list beside it.
    OPT_FrictionDatabase[1].setCaption("From Data&base:");

    // These headings belong to the second tab's frame, the same one that FittingsPage fills.
    Frame& fittings = FRM_TabFolder[1];
    for (Control* c : std::initializer_list<Control*>{&LBL_ComponentTitle[0], &LBL_KTitle[0], &LBL_QuantityTitle[0],
                                                       &LBL_TotalHeader})
        c->setContainer(&fittings);
    // A single ampersand in a caption marks the access key of the letter after it, so a visible
    // ampersand has to be doubled.
    LBL_ComponentTitle[0].setCaption("All Fittings && Losses in Pipe:");
    LBL_KTitle[0].setCaption("K");
    LBL_QuantityTitle[0].setCaption("Quantity");
    LBL_TotalHeader.setCaption("Total &K Factor:");
    // Two tab stops split a summary row into three columns, matching the three headings above the
    // list: fitting, K and quantity.
    LST_Summary.setTabStops({290, 340});
    // Entry 0 is the heading. After it the texts go in pairs, short forms at an odd index and
    // their meanings at the next even one, because FittingsPage stacks 1 over 2, 3 over 4 and 5
    // over 6.
    const char* const legend[] = {"Abbreviations:", "D=  PO=", "Diameter  Percent Open", "AR=  deg.=",
                                  "Area Ratio  degrees", "(C)=  (I)=  (M)=", "Crane  Idelchik  Miller"};
    // The bound is the last index of the seven legend texts. A further pair needs this bound, the
    // label array and the loop in FittingsPage extended together.
    for (int i = 0; i <= 6; ++i) {
        LBL_Abbreviations[i].setContainer(&fittings);
        LBL_Abbreviations[i].setCaption(legend[i]);
    }

    Frame& optional = FRM_TabFolder[4];
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_Display.setContainer(&optional);
    FRM_Display.setCaption("Display on Workspace");
    // Pairing box and caption in one row keeps them from drifting apart when an entry is added or
    // moved.
    const struct {
        CheckBox* box;
        const char* caption;
    } display[] = {{&CHK_DisplayNumber, "Pipe N&umber"},
                   {&CHK_DisplayName, "Pip&e Name"},
                   {&CHK_DisplaySize, "Nomi&nal Size"},
                   {&CHK_DisplaySchedule, "T&ype/Schedule"}};
    for (const auto& d : display) {
        d.box->setContainer(&FRM_Display);
        d.box->setCaption(d.caption);
    }
    FRM_SizeColor.setContainer(&optional);
    FRM_SizeColor.setCaption("Pipe Line Size and Color");
    // Frames nest two deep here: these four sit inside the size and colour frame, which itself
    // sits on the optional tab.
    for (Control* c : std::initializer_list<Control*>{&FRM_SizeDefaults, &FRM_PipeLineSize, &FRM_ColorDefaults,
                                                       &FRM_PipeLineColor})
        c->setContainer(&FRM_SizeColor);
    // The sample line shares the frame of its caption, so its coordinates below count from that
    // frame's corner and not from the tab's.
    for (Control* c : std::initializer_list<Control*>{&LBL_PipeThickness, &CMB_PipeThickness, &LBL_Sample, &LIN_Sample})
        c->setContainer(&FRM_PipeLineSize);
    LBL_PipeThickness.setCaption("&Pipe Line Thickness (pi&xels):");
    LBL_Sample.setCaption("Sample:");
    FRM_PipeLineSize.setCaption("");
    LIN_Sample.x1 = kSampleLineLeft;
    LIN_Sample.x2 = kSampleLineLeft + kSampleLineWidth;
    // Equal y values make the line horizontal.
    LIN_Sample.y1 = LIN_Sample.y2 = kSampleLineY;
    FRM_Design.setContainer(&optional);
    FRM_Design.setCaption("Design Factors");
    // The captions, the boxes and LBL_DesignFactor are matched by index: 0 is pipe friction, 1
    // fittings and losses, 2 heat transfer. OptionalPage pairs the same labels and boxes, so a new
    // order has to be applied there too.
    const char* const factors[] = {"Pipe F&riction:", "Pipe Fittings && Losses:", "P&ipe Heat Transfer:"};
    TextBox* factorBoxes[] = {&TXT_DesignFactorPipe, &TXT_DesignFactorPipeLosses, &TXT_DesignFactorHeatTransfer};
    for (int i = 0; i <= 2; ++i) {
        LBL_DesignFactor[i].setContainer(&FRM_Design);
        LBL_DesignFactor[i].setCaption(factors[i]);
        factorBoxes[i]->setContainer(&FRM_Design);
    }
    FRM_InitialFlow.setContainer(&optional);
    FRM_InitialFlow.setCaption("&Initial Flow Guess");
    TXT_InitialFlow.setContainer(&FRM_InitialFlow);
    CMB_InitialFlowUnits.setContainer(&FRM_InitialFlow);
    FRM_ParallelPipes.setContainer(&optional);
    FRM_ParallelPipes.setCaption("Parallel Pipes");
    LBL_ParallelPipes.setContainer(&FRM_ParallelPipes);
    LBL_ParallelPipes.setCaption("&Number:");
    TXT_ParallelPipes.setContainer(&FRM_ParallelPipes);
    LBL_AngleUpstream.setCaption("Upstream &Angle (degrees):");
    CHK_UseStaticDownstream.setCaption("Use Static Pressure for Downstream &Boundary");
    LBL_AngleDownstream.setCaption("&Downstream Angle (degrees):");
}

// Size on the left, each value on its caption's line; friction and length beside it.
LayoutNode PipeForm::ModelPage() {
    // A field with a third argument carries its unit list on the same line. Both non-cylinder
    // dimensions are placed whatever the geometry; CMB_Geometry_Click later adapts them to the
    // shape.
    LayoutNode size = frame(FRM_Size, {field(LBL_Material, CMB_Material), field(LBL_Size, CMB_Size),
                                       field(LBL_Type, CMB_Type), field(LBL_Geometry, CMB_Geometry),
                                       field(LBL_InnerDiameter, TXT_InnerDiameter, &CMB_InnerDiameterUnits),
                                       field(LBL_NonCylinder1, TXT_NonCylinder1, &CMB_NonCylinder1Units),
                                       field(LBL_NonCylinder2, TXT_NonCylinder2, &CMB_NonCylinder2Units),
                                       row({item(CHK_Scaling), item(TXT_ScalingFactor), item(LBL_Scaling2)})});
    // The second option shares a row with the data-set list because the list finishes its caption,
    // "From Database:".
    LayoutNode friction = frame(FRM_Friction, {item(CMB_FrictionType), row({item(TXT_Friction), item(CMB_FrictionUnits)}),
                                               frame(FRM_FrictionDatabase,
                                                     {item(OPT_FrictionDatabase[0]),
                                                      row({item(OPT_FrictionDatabase[1]), item(CMB_FrictionDatabase, 2700, -1)}),
                                                      item(BTN_LoadDefaultFrictionDataSet)})});
    return row({std::move(size), column({std::move(friction), frame(FRM_Length, {row({item(TXT_Length), item(CMB_Length)})})})});
}

// The summary under its headings, the total under it, the legend of the short forms at the foot.
LayoutNode PipeForm::FittingsPage() {
    // Starts with the heading alone, so that it stands to the left of the paired columns.
    std::vector<LayoutNode> legend{item(LBL_Abbreviations[0])};
    // Steps by two: i = 1, 3 and 5 give the columns 1 and 2, 3 and 4, 5 and 6.
    for (int i = 1; i <= 5; i += 2)
        legend.push_back(column({item(LBL_Abbreviations[i]), item(LBL_Abbreviations[i + 1])}));
    // The list alone is wrapped in grow, so extra height goes to the summary while the headings,
    // total and legend keep theirs.
    return column({item(BTN_Losses),
                   row({item(LBL_ComponentTitle[0], 6000, -1), item(LBL_KTitle[0], 900, -1), item(LBL_QuantityTitle[0])}),
                   grow(item(LST_Summary, 8400, 2400)), field(LBL_TotalHeader, TXT_TotalLosses), row(std::move(legend))});
}

// Three columns side by side: conditions and workspace display, line size and colour, then design
// factors, flow guess, parallel pipes and losses.
LayoutNode PipeForm::OptionalPage() {
    LayoutNode shown = column({frame(FRM_SpecialCondition, each(OPT_SpecialCondition)),
                               frame(FRM_Display, {item(CHK_DisplayNumber), item(CHK_DisplayName), item(CHK_DisplaySize),
                                                   item(CHK_DisplaySchedule)})});
    // The space() after the sample caption reserves the room where LayOutDialog draws LIN_Sample.
    // Caption width and line width come from the shared constants, and the sample row must stay
    // second in its frame for the line to meet it.
    LayoutNode line = frame(FRM_SizeColor, {frame(FRM_SizeDefaults, each(OPT_SizeDefaults)),
                                            frame(FRM_PipeLineSize, {field(LBL_PipeThickness, CMB_PipeThickness),
                                                                     row({item(LBL_Sample, kSampleCaptionWidth, -1), space(kSampleLineWidth, spacing::kRowHeight)})}),
                                            frame(FRM_ColorDefaults, each(OPT_ColorDefaults)),
                                            frame(FRM_PipeLineColor, {row({item(LBL_PipeColor), item(BTN_SetColors)})})});
    // The angle field is appended to the option buttons so that it lies inside the same frame,
    // below the last option.
    std::vector<LayoutNode> upstream = each(OPT_UpstreamSpecialLoss);
    upstream.push_back(field(LBL_AngleUpstream, TXT_AngleUpstream));
    LayoutNode factors = column({frame(FRM_Design, {field(LBL_DesignFactor[0], TXT_DesignFactorPipe),
                                                    field(LBL_DesignFactor[1], TXT_DesignFactorPipeLosses),
                                                    field(LBL_DesignFactor[2], TXT_DesignFactorHeatTransfer)}),
                                 frame(FRM_InitialFlow, {row({item(TXT_InitialFlow), item(CMB_InitialFlowUnits)})}),
                                 frame(FRM_ParallelPipes, {field(LBL_ParallelPipes, TXT_ParallelPipes)}),
                                 frame(FRM_SpecialLosses, std::move(upstream)), item(CHK_UseStaticDownstream),
                                 field(LBL_AngleDownstream, TXT_AngleDownstream)});
    // The finished nodes are moved into the row, so the locals must not be used after this.
    return row({std::move(shown), std::move(line), std::move(factors)});
}

// What the optimizer does with the pipe on the left; the lists it draws from and the cost it applies on the right.
LayoutNode PipeForm::OptimizationPage() {
    // The third and fourth linking options each name another pipe, so their lists stand on the
    // same row as the option they complete.
    LayoutNode choices = column({frame(FRM_Optimize, each(OPT_Optimize)), frame(FRM_Cost, each(OPT_IncludeCost)),
                                 item(CHK_ZeroInitialCost),
                                 frame(FRM_Linking, {item(OPT_Linking[0]), item(OPT_Linking[1]),
                                                     row({item(OPT_Linking[2]), item(CMB_LinkToPipe, 2700, -1)}),
                                                     row({item(OPT_Linking[3]), item(CMB_LinkDependentToPipe, 2700, -1)})})});
    std::vector<LayoutNode> select = each(BTN_SelectConstraint);
    // The first two lists keep a height of 1200; the cost list at the foot is the one that grows
    // with the dialog.
    LayoutNode lists = column({item(LBL_SizeRange), item(LST_SizeRanges, 4800, 1200), item(LBL_Constraints),
                               item(LST_Constraints, 4800, 1200), row(std::move(select)),
                               row({item(BTN_OptSummary), item(BTN_OptParameters), item(BTN_SetPipeCost)}),
                               row({item(LBL_CostDBDesc), item(BTN_ZeroCostInfo)}), grow(item(LST_CostsInfo, 4800, 1200))});
    return row({std::move(choices), std::move(lists)});
}
