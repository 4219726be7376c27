// The fittings and losses dialog's layout: each tab's frame and what it holds, the headings and the legend, and
// the frames that follow the current tab.
#include "ui/dialogs/pipe/AddLossPipeForm.h"

#include "foundation/controls/CommonControls.h"

using namespace platform;
using namespace platform::ui;

int AddLossPipeForm::TabOfCategory(int category) {
    static const int tabs[] = {5, 1, 2, 3, 4, 6, 7, 8};
    return category >= 0 && category <= 7 ? tabs[category] : -1;
}

void AddLossPipeForm::LayOutTabs() {
    for (int t = 0; t <= 8; ++t) {
        TAB_Losses.placeOnTab(FRM_TabFolder[t], t);
        FRM_TabFolder[t].setCaption("");
    }
    const char* const totalTitles[] = {"Total K for Area Changes:", "Total K for Bends:",
                                       "Total K for Valves:",       "Total K for Check Valves:",
                                       "Total K for Orifices:",     "Total K for Entrances/Exits:",
                                       "Total K for Other Components:"};
    for (int c = 0; c <= 7; ++c) {
        Frame& folder = FRM_TabFolder[TabOfCategory(c)];
        std::initializer_list<Control*> panel = {&LBL_ItemInfo[c], &LBL_ItemLossHeader[c], &LBL_TotalK[c],
                                                 &IMG_Component[c]};
        for (Control* control : panel) control->setContainer(&folder);
        LBL_ItemInfo[c].setCaption("Selected Item Information:");
        LBL_ItemLossHeader[c].setCaption("Loss (at current pipe ID):");
        if (c <= 6) {
            LBL_TitleTotalK[c].setContainer(&folder);
            LBL_TitleTotalK[c].setCaption(totalTitles[c]);
            LBL_LossK[c].setContainer(&folder);
        }
        if (c >= 1 && c <= 6) LBL_ItemLoss[c].setContainer(&folder);
        if (c >= 1) {
            GRD_AddLoss[c].setContainer(&folder);
            FRA_GridView[c].setContainer(&folder);
            FRM_Source[c].setContainer(&folder);
            FRM_Source[c].setCaption("Loss Source");
            ControlArray<CheckBox>& boxes = *SourceBoxes(c);
            for (int s : boxes.indexes()) boxes[s].setContainer(&FRM_Source[c]);
        }
    }
    for (Control* control : std::initializer_list<Control*>{&LBL_ValveTypes, &CMB_ValveTypes})
        control->setContainer(&FRM_TabFolder[TabOfCategory(2)]);
    for (Control* control : std::initializer_list<Control*>{&LBL_OtherTypes, &CMB_OtherTypes})
        control->setContainer(&FRM_TabFolder[TabOfCategory(6)]);
    LBL_ValveTypes.setCaption("Valve Ty&pes:");
    LBL_OtherTypes.setCaption("Ty&pes:");

    // Area changes: the builder in its "Available" frame, the list of the pipe's changes below it.
    Frame& areaChanges = FRM_TabFolder[TabOfCategory(0)];
    FRA_Available[0].setContainer(&areaChanges);
    FRA_Available[0].setCaption("Available");
    for (Control* control : std::initializer_list<Control*>{
             &FRA_AreaChangeType, &FRA_Shape, &LBL_AreaChangeSource, &LBL_AreaChangeAngle, &CMB_AreaChangeAngle,
             &LBL_AreaChangeAreaRatio, &CMB_AreaChangeAreaRatio, &LBL_Quant[0], &TXT_Quant[0], &BTN_AddLoss[0]})
        control->setContainer(&FRA_Available[0]);
    for (Control* control : std::initializer_list<Control*>{&LST_PipeLosses[0], &BTN_DeleteLoss[0], &LBL_EditQuant[0],
                                                             &TXT_EditQuant[0]})
        control->setContainer(&areaChanges);
    LBL_AreaChangeAngle.setCaption("Angle:");
    LBL_AreaChangeAreaRatio.setCaption("Area &Ratio  A/A(pipe):");
    LBL_Quant[0].setCaption("&Quanity");
    TXT_Quant[0].setText("1");

    // Summary tab.
    for (Control* control : std::initializer_list<Control*>{
             &LBL_SummaryHeading[0], &LBL_SummaryHeading[1], &LBL_SummaryHeading[2], &LST_Summary, &LBL_AdditionalLoss,
             &TXT_AdditionalLoss, &LBL_TitleTotalLossFactor, &LBL_TotalLossFactor, &BTN_DeleteSummary, &BTN_Clear,
             &BTN_Editor, &FRA_PipeInfo})
        control->setContainer(&FRM_TabFolder[0]);
    const char* const headings[] = {"All Fittings && Losses in Pipe:", "K", "Quantity"};
    for (int i = 0; i <= 2; ++i) LBL_SummaryHeading[i].setCaption(headings[i]);
    LBL_AdditionalLoss.setCaption("Additional &K Factor:");
    LBL_TitleTotalLossFactor.setCaption("Total K Factor:");
    const char* const infoTitles[] = {"Number:", "Name:", "Specs:", "Diameter:", "Base Area:"};
    for (int i = 0; i <= 4; ++i) {
        LBL_PipeInfoTitle[i].setContainer(&FRA_PipeInfo);
        LBL_PipeInfoTitle[i].setCaption(infoTitles[i]);
    }
    for (Control* control : std::initializer_list<Control*>{&LBL_PipeNumber, &LBL_PipeName, &LBL_PipeSpec,
                                                             &LBL_PipeDiameter, &LBL_BaseArea})
        control->setContainer(&FRA_PipeInfo);

    const char* const legend[] = {"Abbreviations:", "D=  PO=", "Diameter  Percent Open", "AR=  deg.=",
                                  "Area Ratio  degrees", "(C)=  (I)=  (M)=", "Crane  Idelchik  Miller"};
    for (int i = 0; i <= 6; ++i) LBL_Abbreviations[i].setCaption(legend[i]);

    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterForm(*this);
        TAB_Losses.setTab(0);
        for (int t = 0; t <= 8; ++t) FRM_TabFolder[t].setEnabled(t == 0);
    });
    TAB_Losses.on(Event::Click, [this](EventArgs& e) { TAB_Losses_Click(e.previous); });
}

void AddLossPipeForm::TAB_Losses_Click(int previousTab) {
    if (previousTab >= 0 && previousTab <= 8) FRM_TabFolder[previousTab].setEnabled(false);
    const int tab = TAB_Losses.currentTab();
    if (tab >= 0 && tab <= 8) FRM_TabFolder[tab].setEnabled(true);
}
