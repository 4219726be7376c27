#include "ui/dialogs/valve/ValveForm.h"

#include "ui/common/DialogLinks.h"
#include "ui/common/GridTyping.h"
#include "ui/common/Junction.h"
#include "ui/dialogs/valve/OpenPctGrid.h"
#include "ui/dialogs/valve/ValveCVDataForm.h"

#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Junction_correlations.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/valves/CJctValve.h"
#include "model/valves/ValveLinks.h"
#include "model/valves/ValveTables.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"

#include <algorithm>
#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kValveLayout{"ValveForm",
                                      "Valve Specifications",
                                      8,
                                      {"  Loss Mode&l  ", "  &Transient  ", "  O&ptional  ", "  Optimi&zation  ",
                                       "  No&tes  ", "  &Status  "},
                                      554};

constexpr int32_t kValveFormOptionalGreen = 0xC0FFC0;
constexpr int kCvModel = 0;
constexpr int kValveFormConstantK = 1;
constexpr int kVariableK = 2;
constexpr int kCurve = 3;
constexpr int kOpenPct = 6;

float valveFormNumberOf(const TextBox& box) {
    const std::string text = TextBasics::trimmed(box.text());
    return text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

}  // namespace

ValveForm::ValveForm(Model model)
    : JunctionForm(model, kValveLayout),
      LossModelPanel(*this, 0),
      OptimizationPanel(*this, 3),
      TransientEventTab(*this, 1) {
    FRM_ValveSource.setCaption("Valve Data Source");
    FRM_ValveSource.setContainer(&FRM_TabFolder[0]);
    OPT_ValveSource[0].setCaption("Handbook &Data");
    OPT_ValveSource[1].setCaption("&User Specified");
    for (int i : OPT_ValveSource.indexes()) {
        OPT_ValveSource[i].setContainer(&FRM_ValveSource);
        OPT_ValveSource[i].on(Event::Click, [this, i](EventArgs&) { OPT_ValveSource_Click(i); });
    }
    CMB_GenericValves.setContainer(&FRM_ValveSource);
    CMB_GenericValves.on(Event::Click, [this](EventArgs&) { ApplyHandbookValve(); });
    FRM_ValveDef.setCaption("Handbook Database List Definitions");
    FRM_ValveDef.setContainer(&FRM_TabFolder[0]);
    FRM_ValveDef.setVisible(false);
    LBL_GenericValveMessage.setCaption(
        "This type of generic valve requires a base diameter for loss factor calculation. Basis area has not yet been "
        "specified.");
    LBL_GenericValveMessage.setContainer(&FRM_TabFolder[0]);
    LBL_GenericValveMessage.setVisible(false);
    FRM_LossModel.setCaption("Subsonic Loss Model");
    FRM_LossModel.setContainer(&FRM_TabFolder[0]);
    OPT_Loss[0].setCaption("Cv (A&NSI/ISA)");
    OPT_Loss[1].setCaption("K &Factor (Constant)");
    OPT_Loss[2].setCaption("&K Factor (Variable)");
    OPT_Loss[3].setCaption("&Resistance Curve");
    OPT_Loss[6].setCaption("Open Percenta&ge");
    for (int i : OPT_Loss.indexes()) {
        OPT_Loss[i].setContainer(&FRM_LossModel);
        OPT_Loss[i].on(Event::Click, [this, i](EventArgs&) { OPT_Loss_Click(i); });
    }
    BTN_Constants.setContainer(&FRM_LossModel);
    BTN_CVInfo.setContainer(&FRM_LossModel);
    BTN_CVInfo.setCaption("?");
    CHK_Special.setCaption("Use Flo&w Parameter Method");
    CHK_Special.setContainer(&FRM_TabFolder[0]);
    CHK_Special.setVisible(false);
    CHK_Special.on(Event::Click, [this](EventArgs&) { CHK_Special_Click(); });
    LBL_Loss.setCaption("&K:");
    LBL_PctOpen.setCaption("% &Open:");
    LBL_xt.setCaption("&Xt:");
    LBL_FL.setCaption("F&L:");
    LBL_FD.setCaption("F&D:");
    LBL_ID.setCaption("Valve &ID:");
    for (Label* l : {&LBL_FLOptional, &LBL_FDOptional, &LBL_IDOptional}) l->setCaption("(Optional)");
    for (Control* c : std::initializer_list<Control*>{&LBL_PctOpen, &TXT_PctOpen, &LBL_xt, &TXT_xt, &LBL_FL, &TXT_FL,
                                                       &LBL_FLOptional, &LBL_FD, &TXT_FD, &LBL_FDOptional, &LBL_ID,
                                                       &TXT_ID, &CMB_IDUnits, &LBL_IDOptional, &BTN_FLInfo, &BTN_FDInfo,
                                                       &BTN_IDInfo, &BTN_CVGuide})
        c->setContainer(&FRM_TabFolder[0]);
    for (CommandButton* b : {&BTN_FLInfo, &BTN_FDInfo, &BTN_IDInfo}) b->setCaption("?");
    BTN_CVGuide.setCaption("Guide for Xt, FL and FD...");
    FRM_RestrictedArea.setCaption("C&dA (for Sonic Choking - Optional)");
    FRM_RestrictedArea.setContainer(&FRM_TabFolder[0]);
    TXT_RestrictedArea.setContainer(&FRM_RestrictedArea);
    CMB_RestrictedAreaUnits.setContainer(&FRM_RestrictedArea);
    CHK_ExitValve.setCaption("E&xit Valve (optional)");
    CHK_ExitValve.setContainer(&FRM_TabFolder[0]);
    CHK_ExitValve.on(Event::Click, [this](EventArgs&) { CHK_ExitValve_Click(); });
    FRM_ExitValve.setContainer(&FRM_TabFolder[0]);
    LBL_BackPressure.setCaption("Ex&it Pressure:");
    LBL_BackTemperature.setCaption("Exit Temperat&ure:");
    for (Control* c : std::initializer_list<Control*>{&LBL_BackPressure, &TXT_BackPressure, &CMB_BackPressureUnits,
                                                       &LBL_BackTemperature, &TXT_BackTemperature,
                                                       &CMB_BackTemperatureUnits})
        c->setContainer(&FRM_ExitValve);
    LBL_BaseArea.setCaption("Base Area: Upstream pipe not specified");

    TXT_Loss.on(Event::KeyPress, [this](EventArgs& e) { TXT_Loss_KeyPress(e); });
    TXT_Loss.on(Event::KeyDown, [this](EventArgs& e) {
        if (!HandbookSelected() || (e.keyCode != 46 && e.keyCode != 45)) return;
        e.keyCode = 0;
        Beep();
        MsgBox(std::string("Handbook losses cannot be modified. To enter a") +
                   " custom loss coefficient select the User Specified option in Valve Data Source.",
               vbExclamation);
    });
    TXT_PctOpen.on(Event::LostFocus, [this](EventArgs&) { TXT_PctOpen_LostFocus(); });
    BTN_Constants.on(Event::Click, [this](EventArgs&) { EditCurveData(); });
    BTN_CVGuide.on(Event::Click, [this](EventArgs&) { BTN_CVGuide_Click(); });
    BTN_CVInfo.on(Event::Click, [this](EventArgs&) {
        ShowInformation(
            std::string("Cv and Xt as defined in ANSI/ISA-75.01.01-2002, Flow Equations for Sizing Control Valves,") +
            " Approved July 3, 2002. Note that there are numerous other definitions of Cv" +
            " for gas valves which yield different pressure drop predictions than ANSI/ISA-75.01.01-2002." +
            " Data for valve Kv, if defined according to ANSI/ISA-75.01.01-2002, can be converted to Cv" +
            " by the following relationship: Kv = 0.865 * Cv" + "\r\n\r\n" +
            "FL and FD are correction factors to Cv for non-turbulent flow, also defined in ANSI/ISA-75.01.01-2002." +
            " If the flow is turbulent, FD and FL do not impact results." + "\r\n\r\n" +
            "Entering valve inner diameter allows calculation of pressure losses due to inlet and outlet" +
            " pipe area changes, as specified in ANSI/ISA-75.01.01-2002.");
    });
    BTN_FDInfo.on(Event::Click, [this](EventArgs&) {
        ShowInformation(
            std::string("FD is a correction factor to Cv for non-turbulent flow, defined in ANSI/ISA-75.01.01-2002.") +
            " If this value is available from the manufacturer, the manufacturer value should be used." + "\r\n\r\n" +
            "If the flow is turbulent, FD does not impact results and is thus not needed.");
    });
    BTN_FLInfo.on(Event::Click, [this](EventArgs&) {
        ShowInformation(
            std::string("FL is a correction factor to Cv for non-turbulent flow, defined in ANSI/ISA-75.01.01-2002.") +
            " If this value is available from the manufacturer, the manufacturer value should be used." + "\r\n\r\n" +
            "If the flow is turbulent, FL does not impact results and is thus not needed.");
    });
    BTN_IDInfo.on(Event::Click, [this](EventArgs&) {
        ShowInformation(std::string("Entering valve inner diameter allows calculation of pressure losses due to inlet "
                                    "and outlet") +
                        " pipe area changes, as specified in ANSI/ISA-75.01.01-2002. If the pipe and valve diameters "
                        "are the same" +
                        " this data will have no effect." + "\r\n\r\n" +
                        "If area change losses are accounted for elsewhere, this field should be left blank.");
    });

    FRM_OpenPct.setCaption("Open Percentage Data");
    FRM_OpenPct.setContainer(&FRM_TabFolder[2]);
    for (Control* c : std::initializer_list<Control*>{&GRD_PctOpen, &LBL_FlowAreaUnits, &CMB_FlowAreaUnits,
                                                       &LBL_AutofillGrid, &CMB_AutofillGrid, &BTN_AutofillGrid,
                                                       &LBL_OpenPctOptionalData, &TXT_CheckOpenPct})
        c->setContainer(&FRM_OpenPct);
    TXT_CheckOpenPct.setVisible(false);
    LBL_FlowAreaUnits.setCaption("Flow Area Units:");
    LBL_AutofillGrid.setCaption("Open Pct Increment:");
    BTN_AutofillGrid.setCaption("&Autofill");
    LBL_OpenPctOptionalData.setCaption("Optional Data");
    BTN_EditPctOpenGrid.setCaption("E&dit Table");
    BTN_EditPctOpenGrid.setContainer(&FRM_OpenPct);
    PIC_PctOpenButton.setContainer(&BTN_EditPctOpenGrid);
    OpenPctGrid::SetupEditMenu(ABR_LocalPctOpen);
    BTN_EditPctOpenGrid.on(Event::Click, [this](EventArgs&) { BTN_EditPctOpenGrid_Click(); });
    PIC_PctOpenButton.on(Event::Click, [this](EventArgs&) { BTN_EditPctOpenGrid_Click(); });
    LBL_OpenPctOptionalData.setBackColor(kValveFormOptionalGreen);
    for (const char* step : {"1", "2", "5", "10", "20", "25"}) CMB_AutofillGrid.AddItem(step);
    CMB_AutofillGrid.setText("10");
    GRD_PctOpen.setEditable(true);
    GridTyping::EditAsTyped(GRD_PctOpen);
    GRD_PctOpen.setCols(5);
    GRD_PctOpen.setFixedCols(1);
    GRD_PctOpen.setFixedRows(1);
    GRD_PctOpen.setRows(FoundationState().MaxDataPointsInTables + 1);
    GRD_PctOpen.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col < 1; });
    GRD_PctOpen.on(Event::KeyDownEdit, [](EventArgs& e) {
        if (e.keyCode == 13) e.keyCode = 40;
    });
    GRD_PctOpen.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_PctOpen_ValidateEdit(e); });
    BTN_AutofillGrid.on(Event::Click, [this](EventArgs&) { BTN_AutofillGrid_Click(); });
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_SpecialCondition.setContainer(&FRM_TabFolder[2]);
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("Valve Cl&osed");
    for (int i : OPT_SpecialCondition.indexes()) OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
    for (int i : OPT_IncludeCost.indexes())
        OPT_IncludeCost[i].on(Event::Click, [this, i](EventArgs&) { UpdateOptimizeTabIcon(i); });
    LayOutLossPage();
}

CJctValve& ValveForm::valve() const { return dynamic_cast<CJctValve&>(TypeObject()); }

ValveLossType* ValveForm::PanelValveLoss() { return &valve(); }

bool ValveForm::PanelLossOption(int index) const {
    return OPT_Loss.exists(index) && const_cast<ValveForm*>(this)->OPT_Loss[index].value();
}

bool ValveForm::PanelPressureRatioCurve() const {
    return const_cast<ValveForm*>(this)->CHK_Special.value() == vbChecked && PanelLossOption(kCvModel);
}

JctExtendedTimeBlock& ValveForm::TransientBlock() { return valve(); }

std::string ValveForm::TransientValueHeader(bool relative) {
    const bool cv = LossIndex() == kCvModel || LossIndex() == kOpenPct;
    if (relative) return cv ? std::string("% Cv of\r\nSteady State") : std::string("% K of \r\nSteady State");
    return cv ? "Cv" : "K";
}

int ValveForm::LossIndex() const {
    for (int i : OPT_Loss.indexes())
        if (const_cast<ValveForm*>(this)->OPT_Loss[i].value()) return i;
    return -1;
}

int ValveForm::CostOptionShown() const {
    for (int i : OPT_IncludeCost.indexes())
        if (const_cast<ValveForm*>(this)->OPT_IncludeCost[i].value()) return i;
    return -1;
}

bool ValveForm::HandbookSelected() const { return const_cast<ValveForm*>(this)->OPT_ValveSource[0].value(); }

void ValveForm::FillUnitLists() {
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_IDUnits);
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_RestrictedAreaUnits);
    CMB_FlowAreaUnits.Clear();
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_FlowAreaUnits);
}

// --- the loss model ---

void ValveForm::OPT_Loss_Click(int index) {
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    CJctValve& v = valve();
    const bool flowParameter = CHK_Special.value() == vbChecked && (index == kCvModel || index == kOpenPct);
    const bool cvControls = index == kCvModel || index == kOpenPct;
    std::initializer_list<Control*> cvSet{&LBL_xt,  &TXT_xt,         &LBL_PctOpen, &TXT_PctOpen,   &LBL_FD,
                                          &LBL_FDOptional, &TXT_FD,  &LBL_FL,      &LBL_FLOptional, &TXT_FL,
                                          &LBL_ID,  &LBL_IDOptional, &TXT_ID,      &CMB_IDUnits,    &BTN_FLInfo,
                                          &BTN_FDInfo, &BTN_IDInfo,  &BTN_CVGuide};
    if (flowParameter) {
        if (!Loading() && v.CurveFitType != 1 && v.CurveFitType != 2) v.CurveFitType = -4;
        ShowCurveTabs(true, true);
        Junction::SetLossConstantsControls(*this, 1);
        Junction::SetupLossMultiplierGrid(*this, false, "", true, false);
        ShowCurve(0);
    } else if (cvControls) {
        if (!Loading()) v.CurveFitType = 1;
        Junction::SetLossConstantsControls(*this, 0);
        LBL_Loss.setCaption("C&v:");
        for (Control* c : cvSet) c->setVisible(true);
        BTN_CVInfo.setEnabled(true);
        CommonControls::SetFrameControlsEnabled(*this, FRM_RestrictedArea, false, false, true);
        if (TXT_Loss.text() == "0") TXT_Loss.setText("");
        ShowCurveTabs(true, false);
        Junction::SetupLossMultiplierGrid(*this, true, "Cv", true, true);
        const bool open = index == kOpenPct;
        LBL_PctOpen.setEnabled(open);
        CommonControls::SetTextBoxEnabled(TXT_PctOpen, open, true, !open);
        for (TextBox* box : {&TXT_Loss, &TXT_xt}) {
            box->setEnabled(true);
            box->setLocked(open);
            box->setBackColor(open ? vbButtonFace : vbWindowBackground);
            if (open) box->setText("");
        }
        if (!Loading()) {
            TextBox& focus = open ? TXT_PctOpen : TXT_Loss;
            if (focus.visible() && focus.enabled()) focus.SetFocus();
        }
    } else {
        for (Control* c : cvSet) c->setVisible(false);
        BTN_CVInfo.setEnabled(false);
        CommonControls::SetFrameControlsEnabled(*this, FRM_RestrictedArea, true, false, false);
        if (index == kValveFormConstantK) {
            if (!Loading()) v.CurveFitType = 1;
            Junction::SetLossConstantsControls(*this, 0);
            LBL_Loss.setCaption("&K:");
            TXT_Loss.setLocked(false);
            TXT_Loss.setBackColor(vbWindowBackground);
            ShowCurveTabs(OPT_ValveSource[1].value(), false);
            Junction::SetupLossMultiplierGrid(*this, true, "K", true, false);
            if (!Loading() && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.SetFocus();
        } else {
            if (!Loading()) {
                if (index == kVariableK) v.CurveFitType = -2;
                else if (v.CurveFitType != 1 && v.CurveFitType != 2) v.CurveFitType = 1;
            }
            Junction::SetLossConstantsControls(*this, 1);
            ShowCurveTabs(true, true);
            Junction::SetupLossMultiplierGrid(*this, false, "", true, false);
            ShowCurve(0);
            if (!Loading() && BTN_Constants.visible() && BTN_Constants.enabled()) {
                BTN_Constants.SetFocus();
                SetButtonFlash(true);
            }
        }
    }
    SetupPctOpenGrid();
    if (index != kVariableK && index != kCurve) SetupTransientGrids();
    RefreshHighlight();
}

void ValveForm::TXT_Loss_KeyPress(EventArgs& e) {
    if (!HandbookSelected()) return;
    e.keyAscii = 0;
    Beep();
    MsgBox(std::string("Handbook losses cannot be modified. To enter a") +
               " custom loss coefficient select the User Specified option in Valve Data Source.",
           vbExclamation);
}

void ValveForm::OPT_ValveSource_Click(int index) {
    if (index == 1) {
        CMB_GenericValves.Clear();
        CMB_GenericValves.setEnabled(false);
        FRM_ValveDef.setVisible(false);
        CommonControls::SetFrameControlsEnabled(*this, FRM_LossModel, true, false, false);
        CHK_Special_Click();
        ShowCurveTabs(true, false);
        SelectOption(OPT_Loss, -1);
        OPT_Loss[kValveFormConstantK].setValue(true);
        OPT_Loss_Click(kValveFormConstantK);
        LBL_GenericValveMessage.setVisible(false);
        return;
    }
    FillHandbookValveList();
    SelectOption(OPT_Loss, -1);
    OPT_Loss[kValveFormConstantK].setValue(true);
    OPT_Loss_Click(kValveFormConstantK);
    for (int i : {kCvModel, kVariableK, kCurve, kOpenPct}) OPT_Loss[i].setEnabled(false);
    FRM_ValveDef.setVisible(true);
    CHK_Special.setValue(vbUnchecked);
}

void ValveForm::FillHandbookValveList() {
    CMB_GenericValves.setEnabled(true);
    CMB_GenericValves.Clear();
    if (!PipesState().AddLossMgr) return;
    for (int32_t i = 1; i <= PipesState().AddLossMgr->count(); ++i) {
        const CAddLoss* item = PipesState().AddLossMgr->AddLossItem(i);
        if (!item || item->Category != 2 || item->Source < 0 || item->Source > 3) continue;
        CMB_GenericValves.AddItem(item->GetDisplayName(1, true));
        CMB_GenericValves.setItemData(CMB_GenericValves.newIndex(), i);
    }
    if (CMB_GenericValves.listCount() > 0 && CMB_GenericValves.listIndex() < 0) {
        CMB_GenericValves.setListIndex(0);
        ApplyHandbookValve();
    }
}

void ValveForm::ApplyHandbookValve() {
    const int at = CMB_GenericValves.listIndex();
    if (at < 0 || CMB_GenericValves.itemData(at) == 0 || !PipesState().AddLossMgr) return;
    const CAddLoss* item = PipesState().AddLossMgr->AddLossItem(CMB_GenericValves.itemData(at));
    if (!item) return;
    LBL_GenericValveMessage.setVisible(false);
    float diameter = -1;
    const std::string upstream = LBL_ConnectedPipe[0].caption();
    const int16_t number = TextBasics::equalsIgnoringCase(upstream, "None") ? int16_t{0}
                                                                            : CommonNumbers::ParseInteger(upstream);
    if (number > 0) {
        const int16_t pipe = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), number);
        if (pipe > 0 && static_cast<size_t>(pipe) < model_.PipeList().Pipes.size() &&
            CommonStrings::IsStringDefined(model_.PipeList().Pipes[static_cast<size_t>(pipe)].IDUnits()))
            diameter = static_cast<float>(model_.PipeList().Pipes[static_cast<size_t>(pipe)].IDFeet(0));
    }
    SelectOption(OPT_Loss, -1);
    OPT_Loss[kValveFormConstantK].setValue(true);
    OPT_Loss_Click(kValveFormConstantK);
    if (diameter < 0 && item->Source == 1 && HandbookSelected()) LBL_GenericValveMessage.setVisible(true);
    // The item is asked for the diameter found above (no pipe of the list is its own), as the valve's run asks it.
    TXT_Loss.setText(CommonNumbers::textOfSingle(Junction::ValveLossFromPipe(CMB_GenericValves.itemData(at), diameter, 1.0f)));
}

void ValveForm::CHK_Special_Click() {
    if (CHK_Special.value() == vbChecked) {
        OPT_Loss[kCvModel].setEnabled(true);
        OPT_Loss[kCvModel].setCaption("Flow Parameter Method");
        BTN_CVInfo.setVisible(false);
        return;
    }
    if (OPT_Loss[kCvModel].value()) {
        OPT_Loss[kCvModel].setValue(false);
        OPT_Loss[kValveFormConstantK].setValue(true);
        OPT_Loss_Click(kValveFormConstantK);
    }
    OPT_Loss[kCvModel].setCaption("Cv (A&NSI/ISA)");
    BTN_CVInfo.setVisible(true);
}

void ValveForm::CHK_ExitValve_Click() {
    const bool exit = CHK_ExitValve.value() == vbChecked;
    exitPressure.offer(exit, model_.ModelUnits(), Units::FillPressureUnitsList);
    exitTemperature.offer(exit, model_.ModelUnits(), Units::FillTemperatureUnitsList);
    exitPressure.setEnabled(exit);
    exitTemperature.setEnabled(exit);
    if (!Loading() && TXT_BackPressure.enabled() && TXT_BackPressure.visible()) TXT_BackPressure.SetFocus();
    if (HighlightOn()) RefreshHighlight();
    if (CurrentJctIndex > 0) ShowConnectedPipes();
}

void ValveForm::ShowConnectedPipes() {
    Junction::ShowConnectedPipes(*this, true);
    const bool exit = CHK_ExitValve.value() == vbChecked;
    if (exit) LBL_ConnectedPipe[1].setCaption("None");
    LBL_ConnectedPipe[1].setEnabled(!exit);
    LBL_DownstreamPipe.setEnabled(!exit);
}

void ValveForm::BTN_CVGuide_Click() {
    ValveCVDataForm guide;
    guide.Load();
    guide.Show(vbModal, this);
    if (!guide.Cancelled) {
        TXT_FD.setText("");
        TXT_xt.setText("");
        TXT_FL.setText("");
        if (guide.FD > 0) TXT_FD.setText(CommonNumbers::textOfSingle(guide.FD));
        if (guide.XT > 0) TXT_xt.setText(CommonNumbers::textOfSingle(guide.XT));
        if (guide.FL > 0) TXT_FL.setText(CommonNumbers::textOfSingle(guide.FL));
    }
    guide.Unload();
}

void ValveForm::ShowInformation(const std::string& text) { MsgBox(text, vbInformation); }

// --- the open-percentage table ---

void ValveForm::BTN_EditPctOpenGrid_Click() {
    const int tool = OpenPctGrid::PopEditMenu(*this, ABR_LocalPctOpen, FRM_OpenPct, BTN_EditPctOpenGrid);
    OpenPctGrid::RunEditTool(GRD_PctOpen, tool);
    if (tool != 2) return;
    // The working valve's table goes too, so that the opening looks up only what is entered from now on.
    if (valve().OpenPctInfo) valve().OpenPctInfo->ClearAllXYData();
    SetupPctOpenGrid();
}

void ValveForm::SetupPctOpenGrid() {
    OpenPctGrid::Setup(GRD_PctOpen, valve().OpenPctInfo ? valve().OpenPctInfo->NumDataPoints() : 0);
}

void ValveForm::GRD_PctOpen_ValidateEdit(EventArgs& e) {
    if (!OpenPctGrid::CheckCell(GRD_PctOpen, TXT_CheckOpenPct, CMB_FlowAreaUnits, e.col)) e.cancel = true;
}

void ValveForm::BTN_AutofillGrid_Click() { OpenPctGrid::Autofill(GRD_PctOpen, CMB_AutofillGrid); }

void ValveForm::TableToOpenPct(CRawDataSet& set) { OpenPctGrid::Collect(GRD_PctOpen, CMB_FlowAreaUnits, set); }

void ValveForm::TXT_PctOpen_LostFocus() {
    if (!OPT_Loss[kOpenPct].value()) return;
    bool anyRow = false;
    for (int r = 1; r < GRD_PctOpen.rows() && !anyRow; ++r)
        anyRow = CommonNumbers::isNumericText(TextBasics::trimmed(GRD_PctOpen.textMatrix(r, 1)));
    if (!anyRow) {
        if (TextBasics::trimmed(TXT_PctOpen.text()).empty()) return;
        Beep();
        MsgBox("You must enter a Cv vs. Percent Open profile on the Optional Tab.", vbExclamation);
        TXT_PctOpen.setText("");
        TXT_Loss.setText("");
        return;
    }
    if (TextBasics::trimmed(TXT_PctOpen.text()).empty()) {
        TXT_Loss.setText("");
        TXT_xt.setText("");
        return;
    }
    // The look-up reads the table as it stands in the dialog, edits included.
    CRawDataSet table;
    TableToOpenPct(table);
    const float pct = valveFormNumberOf(TXT_PctOpen);
    TXT_Loss.setText(CommonNumbers::textOfSingle(table.GetInterpolatedValue(pct, 1, true, false)));
    const float xt = table.GetInterpolatedValue(pct, 3, true, false);
    TXT_xt.setText(xt > 0 && xt <= 1 ? CommonNumbers::textOfSingle(xt) : std::string());
}

// --- show, check, collect ---

void ValveForm::ShowJctData() {
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctValve& v = valve();
    // a database valve's losses are its own data, never the handbook's
    if (CommonStrings::IsStringDefined(FormJctObj->CustomName)) v.ValveSource = ValveLossSource::UserSpecified;
    ShowCustomName();
    CHK_ExitValve.setValue(v.ExitType ? vbChecked : vbUnchecked);
    CHK_ExitValve_Click();
    for (TextBox* box : {&TXT_Loss, &TXT_PctOpen, &TXT_RestrictedArea, &TXT_xt, &TXT_FD, &TXT_FL, &TXT_ID,
                         &TXT_BackPressure, &TXT_BackTemperature})
        box->setText("");
    CMB_GenericValves.setListIndex(-1);
    if (v.ExitType) {
        exitPressure.show(v.BackPressure, v.BackPressureUnits);
        exitTemperature.show(v.BackTemperature, v.BackTemperatureUnits);
    }
    // The flow parameter box stands before the models so that option 0 is shown with its meaning.
    const auto* special = Link<SpecialValveCurve>::get();
    const bool specialShown = special && special->SpecialValveCurveSwitch();
    CHK_Special.setVisible(specialShown);
    CHK_Special.setValue(specialShown && v.SpecialLossType >= 1 ? vbChecked : vbUnchecked);
    if (CHK_Special.value() == vbChecked) CHK_Special_Click();
    SelectOption(OPT_Loss, -1);
    const int16_t source = v.ValveSource;
    SelectOption(OPT_ValveSource, source);
    if (OPT_ValveSource.exists(source)) OPT_ValveSource_Click(source);
    if (source == ValveLossSource::Handbook) {
        bool found = false;
        for (int i = 0; i < CMB_GenericValves.listCount() && !found; ++i)
            if (CMB_GenericValves.itemData(i) == v.AddLossIndex) {
                CMB_GenericValves.setListIndex(i);
                ApplyHandbookValve();
                found = true;
            }
        if (!found && v.LossValueUser() > 0) {
            v.ValveSource = ValveLossSource::UserSpecified;
            v.LossType = ValveLossModel::ConstantK;
            SelectOption(OPT_ValveSource, 1);
            OPT_ValveSource_Click(1);
            TXT_Loss.setText(CommonNumbers::textOfSingle(v.LossValueUser()));
        } else if (!found && CMB_GenericValves.listCount() > 0) {
            CMB_GenericValves.setListIndex(0);
            ApplyHandbookValve();
        }
    } else {
        SelectOption(OPT_Loss, v.LossType);
        if (OPT_Loss.exists(v.LossType)) OPT_Loss_Click(v.LossType);
        switch (v.LossType) {
        case kCvModel:
            if (v.LossValueUser() > 0 && v.SpecialLossType <= 0)
                TXT_Loss.setText(CommonNumbers::textOfSingle(v.LossValueUser()));
            break;
        case kValveFormConstantK: TXT_Loss.setText(CommonNumbers::textOfSingle(v.LossValueUser())); break;
        case kOpenPct:
            if (v.LossValueUser() > 0) TXT_Loss.setText(CommonNumbers::textOfSingle(v.LossValueUser()));
            if (v.PctOpen > 0) TXT_PctOpen.setText(CommonNumbers::textOfSingle(v.PctOpen));
            break;
        default: break;
        }
    }
    if (v.LossType == kCvModel || v.LossType == kOpenPct) {
        if (v.XTUser() > 0) TXT_xt.setText(CommonNumbers::textOfSingle(v.XTUser()));
        if (v.FD > 0) TXT_FD.setText(CommonNumbers::textOfSingle(v.FD));
        if (v.FL > 0) TXT_FL.setText(CommonNumbers::textOfSingle(v.FL));
        valveDiameter.show(v.ID(), v.IDUnits());
    } else {
        restrictedArea.show(v.RestrictedArea(), v.RestrictedAreaUnits());
    }
    ShowLossMultipliers(v);
    ShowBaseArea(v);
    OpenPctGrid::Show(GRD_PctOpen, CMB_FlowAreaUnits, v.OpenPctInfo.get());
    // Under the open-percentage model the shown Cv and Xt come from the table at the opening.
    if (OPT_Loss[kOpenPct].value() && !TXT_PctOpen.text().empty()) TXT_PctOpen_LostFocus();
    ShowTransientData();
    ShowConstraints(v);
    JunctionForm::ShowJctData();
    UpdateOptimizeTabIcon(CostOptionShown());
    RawDataFileName = FormJctObj->RawDataFileName;
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

bool ValveForm::ValidateForm() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    failed |= restrictedArea.refused();
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    if (TXT_BackPressure.enabled())
        Junction::ValidatePressureText(TXT_BackPressure, CMB_BackPressureUnits, "Exit Pressure", failed);
    Junction::ValidateTemperatureText(TXT_BackTemperature, CMB_BackTemperatureUnits, failed);
    const int model = LossIndex();
    if (model == kCvModel || model == kOpenPct) {
        failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Valve Cv", 0, 1, 0, 2);
        failed |= CommonControls::ValidateNumericTextRange(TXT_xt, "Valve Xt", 0, 1, 1, 0);
        failed |= CommonControls::ValidateNumericTextRange(TXT_FL, "FL", 0, 1, 1, 0);
        failed |= CommonControls::ValidateNumericTextRange(TXT_FD, "FD", 0, 1, 1, 0);
        failed |= valveDiameter.refused();
    } else if (model == kValveFormConstantK) {
        failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2);
    }
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    Junction::ValidateInitialPressureText(*this, failed);
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    if (!AskCurveSetAnswer(TempRawData.get(), rawDataChoice_)) failed = true;
    return !failed;
}

void ValveForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctValve& v = valve();
    const bool exit = CHK_ExitValve.value() == vbChecked;
    if (exit && !TextBasics::equalsIgnoringCase(LBL_ConnectedPipe[0].caption(), "None")) {
        const ModelJunctionLinks links(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece());
        FormJctObj->SetConnectedPipes(true);
    }
    v.ValveSource = static_cast<int16_t>(std::max(0, SelectedIndex(OPT_ValveSource)));
    if (v.ValveSource == ValveLossSource::Handbook) {
        const int at = CMB_GenericValves.listIndex();
        v.AddLossIndex = at >= 0 ? CMB_GenericValves.itemData(at) : 0;
        const CAddLoss* item = v.AddLossIndex >= 1 && PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(v.AddLossIndex) : nullptr;
        if (item) {
            v.AddLossID = item->ID;
        } else {
            v.ValveSource = ValveLossSource::UserSpecified;
            v.AddLossID = 0;
            v.AddLossIndex = 0;
        }
    }
    v.SpecialLossType = CHK_Special.value() == vbChecked ? 1 : 0;
    const int model = LossIndex();
    v.LossType = static_cast<int16_t>(model < 0 ? 0 : model);
    v.FD = 0;
    v.FL = 0;
    v.ID(0);
    v.XTUser(0);
    v.IDUnits("None");
    switch (v.LossType) {
    case kCvModel:
    case kOpenPct:
        v.LossValueUser(valveFormNumberOf(TXT_Loss));
        v.PctOpen = v.LossType == kOpenPct ? valveFormNumberOf(TXT_PctOpen) : 0.0f;
        break;
    case kValveFormConstantK: v.LossValueUser(valveFormNumberOf(TXT_Loss)); break;
    default: v.LossValueUser(0); break;
    }
    if (!exit) {
        v.ExitType = false;
        v.BackPressureType = ValvesState().ValvePreferences.HGLPressure;
        v.BackPressure = 0;
        v.BackPressureUnits = "None";
        v.BackTemperature = 0;
        v.BackTemperatureUnits = "None";
    } else {
        v.ExitType = true;
        v.BackPressureType = 1;
        exitPressure.read(v.BackPressure, v.BackPressureUnits);
        exitTemperature.read(v.BackTemperature, v.BackTemperatureUnits);
    }
    CollectBaseArea(v);
    if (v.LossType == kCvModel || v.LossType == kOpenPct) {
        v.XTUser(std::max(0.0f, valveFormNumberOf(TXT_xt)));
        v.RestrictedAreaUnits("None");
        v.FD = std::max(0.0f, valveFormNumberOf(TXT_FD));
        v.FL = std::max(0.0f, valveFormNumberOf(TXT_FL));
        float id = 0;
        std::string unit;
        valveDiameter.read(id, unit);
        // A diameter of zero or less is none, as cleared above.
        if (id > 0) {
            v.ID(id);
            v.IDUnits(unit);
        }
    } else {
        float area = 0;
        std::string units;
        restrictedArea.read(area, units);
        v.RestrictedArea(area);
        v.RestrictedAreaUnits(units);
    }
    CollectLossMultipliers(v);
    v.ClearAllOpenPctData(false);
    TableToOpenPct(*v.OpenPctInfo);
    CollectConstraints(v);
    CollectOptimizeFlag();
    CollectTransientData();
    // The curve's X-Y points entered in the curve-fit dialog go into the shared raw data sets.
    CollectCurveSet(TempRawData.get(), rawDataChoice_);
    DetachChangedCustomData();
}

bool ValveForm::CheckCollectedData(const CJctCommon* model) {
    ReleaseReplacedCurveSetReference(model);
    return true;
}

void ValveForm::AfterWriteBack(CJctCommon& target) { FollowCurveSetChange(target, rawDataChoice_); }

void ValveForm::KeepDialogDataAfterCustom() {
    customSnapshot_ = CustomSnapshot();
    CollectConstraints(valve());
    CollectTransientData();
}

void ValveForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    const int32_t fill = on ? lit : vbWindowBackground;
    const bool exit = CHK_ExitValve.value() == vbChecked;
    LBL_ConnectedPipe[0].setBackColor(on ? lit : vbButtonFace);
    LBL_ConnectedPipe[1].setBackColor(on && !exit ? lit : vbButtonFace);
    TXT_BackPressure.setBackColor(exit ? fill : vbWindowBackground);
    TXT_BackTemperature.setBackColor(exit ? fill : vbWindowBackground);
    TXT_Elevation.setBackColor(fill);
    if (TXT_UserBaseArea.enabled()) TXT_UserBaseArea.setBackColor(fill);
    else TXT_UserBaseArea.setBackColor(vbButtonFace);
    PaintTransientHighlight(on);
    if (HandbookSelected()) {
        TXT_Loss.setBackColor(vbButtonFace);
        return;
    }
    const int model = LossIndex();
    if (model == kCvModel) {
        TXT_Loss.setBackColor(fill);
        TXT_xt.setBackColor(fill);
        TXT_PctOpen.setBackColor(vbButtonFace);
    } else if (model == kOpenPct) {
        TXT_PctOpen.setBackColor(fill);
        TXT_Loss.setBackColor(vbButtonFace);
        TXT_xt.setBackColor(vbButtonFace);
    } else if (model == kValveFormConstantK) {
        TXT_Loss.setBackColor(fill);
    }
}

void ValveForm::RefreshOptionalTabMark() {
    const bool row = !TextBasics::trimmed(GRD_PctOpen.textMatrix(1, 1)).empty() &&
                     !TextBasics::trimmed(GRD_PctOpen.textMatrix(1, 2)).empty();
    const bool marked = TXT_DesignFactorJct.text() != "1" || OPT_SpecialCondition[1].value() || row;
    MarkTab("Optional", marked, "IMG_Optional");
}

void ValveForm::AfterTabChange() {
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
}
