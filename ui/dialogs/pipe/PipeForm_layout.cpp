// The pipe dialog's layout: the pipe's number, name and junctions over the tabs, the closing buttons below; and the
// fixed captions and groups on the fittings and optional tabs.
#include "ui/dialogs/pipe/PipeForm.h"

#include "platform/ui/Layout.h"

using namespace platform::ui;

void PipeForm::LayOutDialog() {
    declareLayout(*this,
                  column({row({column({field(LBL_PipeNumber, TXT_PipeNumber), field(LBL_Name, CMB_Name)}),
                               frame(FRM_Junctions, {row({item(LBL_Upstream), item(LBL_ConnectedJct[0], 2400, -1)}),
                                                     row({item(LBL_Downstream), item(LBL_ConnectedJct[1], 2400, -1)})}),
                               column({field(LBL_SameAs, CMB_SameAs), row({item(BTN_SameAsPrev), item(BTN_Jump)})})}),
                          automatic(TAB_Specs),
                          row({item(LBL_ReadOnly), buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})})}));

    FRM_Length.setCaption("&Length");

    Frame& fittings = FRM_TabFolder[1];
    for (Control* c : std::initializer_list<Control*>{&LBL_ComponentTitle[0], &LBL_KTitle[0], &LBL_QuantityTitle[0],
                                                       &LBL_TotalHeader})
        c->setContainer(&fittings);
    LBL_ComponentTitle[0].setCaption("All Fittings && Losses in Pipe:");
    LBL_KTitle[0].setCaption("K");
    LBL_QuantityTitle[0].setCaption("Quantity");
    LBL_TotalHeader.setCaption("Total &K Factor:");
    LST_Summary.setTabStops({290, 340});
    const char* const legend[] = {"Abbreviations:", "D=  PO=", "Diameter  Percent Open", "AR=  deg.=",
                                  "Area Ratio  degrees", "(C)=  (I)=  (M)=", "Crane  Idelchik  Miller"};
    for (int i = 0; i <= 6; ++i) {
        LBL_Abbreviations[i].setContainer(&fittings);
        LBL_Abbreviations[i].setCaption(legend[i]);
    }

    Frame& optional = FRM_TabFolder[4];
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_Display.setContainer(&optional);
    FRM_Display.setCaption("Display on Workspace");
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
    for (Control* c : std::initializer_list<Control*>{&FRM_SizeDefaults, &FRM_PipeLineSize, &FRM_ColorDefaults,
                                                       &FRM_PipeLineColor})
        c->setContainer(&FRM_SizeColor);
    for (Control* c : std::initializer_list<Control*>{&LBL_PipeThickness, &CMB_PipeThickness, &LBL_Sample, &LIN_Sample})
        c->setContainer(&FRM_PipeLineSize);
    LBL_PipeThickness.setCaption("&Pipe Line Thickness (pi&xels):");
    LBL_Sample.setCaption("Sample:");
    FRM_Design.setContainer(&optional);
    FRM_Design.setCaption("Design Factors");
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
