#include "ui/dialogs/junction/FlowJctForm.h"

#include "ui/common/Junction.h"
#include "ui/dialogs/junction/PressureJctForm.h"

#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"
#include "units/controls/UnitLists.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kFlowLayout{"FlowJctForm",
                                 "Assigned Flow Specifications",
                                 3,
                                 {"  Flow Mode&l  ", "  &Transient  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ",
                                  "  &Status  "},
                                 516};

}  // namespace

FlowJctForm::FlowJctForm(Model model) : JunctionForm(model, kFlowLayout), TransientEventTab(*this, 1) {
    FRM_Type.setCaption("Type");
    FRM_Flow.setCaption("Flow Specification");
    FRM_Type.setContainer(&FRM_TabFolder[0]);
    FRM_Flow.setContainer(&FRM_TabFolder[0]);
    OPT_Location[0].setCaption("&Inflow");
    OPT_Location[1].setCaption("O&utflow");
    for (int i : OPT_Location.indexes()) {
        OPT_Location[i].setContainer(&FRM_Type);
        OPT_Location[i].on(Event::Click, [this, i](EventArgs&) { OPT_Location_Click(i); });
    }
    for (Control* c : std::initializer_list<Control*>{&LBL_FlowRate, &TXT_Flow, &CMB_FlowUnits, &LBL_Fluid, &CMB_Fluid,
                                                       &LBL_Temperature, &LBL_Static, &TXT_Temperature,
                                                       &CMB_TemperatureUnits})
        c->setContainer(&FRM_Flow);
    LBL_FlowRate.setCaption("Flo&w Rate:");
    LBL_Fluid.setCaption("&Fluid:");
    LBL_Temperature.setCaption("Temperatu&re:");
    LBL_Static.setCaption("(Static)");
    FRM_LossFactor.setCaption("Loss Factor");
    FRM_LossFactor.setContainer(&FRM_TabFolder[2]);
    LBL_Loss.setCaption("&K:");
    LBL_Loss.setContainer(&FRM_LossFactor);
    TXT_Loss.setContainer(&FRM_LossFactor);
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_SpecialCondition.setContainer(&FRM_TabFolder[2]);
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("Flow O&ff");
    for (int i : OPT_SpecialCondition.indexes()) OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
    TXT_Flow.on(Event::LostFocus, [this](EventArgs&) {
        if (!CheckFlowText()) flowRefused_ = true;
    });
}

CJctFlowKnown& FlowJctForm::flow() const { return dynamic_cast<CJctFlowKnown&>(TypeObject()); }

JctExtendedTimeBlock& FlowJctForm::TransientBlock() { return flow(); }

std::string FlowJctForm::TransientValueHeader(bool relative) {
    return relative ? std::string("% Flow of\r\nSteady State") : "Mass Flow\r\n(" + CMB_FlowUnits.text() + ")";
}

std::string FlowJctForm::TransientYUnits() {
    return CommonStrings::IsStringDefined(flow().FlowUnits) ? flow().FlowUnits.str() : CMB_FlowUnits.text();
}

void FlowJctForm::FillUnitLists() {
    Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_FlowUnits);
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_TemperatureUnits);
    FillFluidCombo(model_, CMB_Fluid);
}

void FlowJctForm::ShowConnectedPipes() {
    Junction::ShowConnectedPipes(*this, false);
    const int location = SelectedIndex(OPT_Location);
    if (location < 0) return;
    const bool inflow = location == 0;
    if (inflow) LBL_ConnectedPipe[0].setCaption("None");
    else LBL_ConnectedPipe[1].setCaption("None");
    LBL_ConnectedPipe[0].setEnabled(!inflow);
    LBL_UpstreamPipe.setEnabled(!inflow);
    LBL_ConnectedPipe[1].setEnabled(inflow);
    LBL_DownstreamPipe.setEnabled(inflow);
}

void FlowJctForm::OPT_Location_Click(int index) {
    if (CurrentJctIndex > 0) ShowConnectedPipes();
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    const bool inflow = index == 0;
    LBL_Temperature.setEnabled(inflow);
    LBL_Static.setEnabled(inflow);
    CMB_TemperatureUnits.setEnabled(inflow);
    CommonControls::SetTextBoxEnabled(TXT_Temperature, inflow, true, !inflow);
    RefreshHighlight();
}

void FlowJctForm::ShowJctData() {
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctFlowKnown& f = flow();
    ShowCustomName();
    // A single pipe decides the direction: the junction at its outlet takes the flow out of the network.
    if (FormJctObj->NumberOfPipes() == 1) {
        const int16_t tag = FormJctObj->PipeNumber(1);
        if (tag > 0 && f.PositionCode == FlowKnownPosition::Inflow) f.PositionCode = FlowKnownPosition::Outflow;
        else if (tag < 0 && f.PositionCode == FlowKnownPosition::Outflow) f.PositionCode = FlowKnownPosition::Inflow;
    }
    SelectOption(OPT_Location, f.PositionCode);
    if (OPT_Location.exists(f.PositionCode)) OPT_Location_Click(f.PositionCode);
    ShowValue(TXT_Flow, CMB_FlowUnits, f.FlowValue, f.FlowUnits);
    TXT_Loss.setText(CommonNumbers::textOfSingle(f.LossValue));
    ShowTransientData();
    TXT_Temperature.setText("");
    if (OPT_Location[0].value()) ShowValue(TXT_Temperature, CMB_TemperatureUnits, f.Temperature, f.TemperatureUnits);
    if (CommonStrings::IsStringDefined(f.Fluidname)) SelectText(CMB_Fluid, f.Fluidname);
    JunctionForm::ShowJctData();
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

bool FlowJctForm::CheckFlowText() {
    const std::string text = TextBasics::trimmed(TXT_Flow.text());
    if (text.empty()) return true;
    const bool readable = CommonNumbers::isNumericText(text);
    const float value = CommonNumbers::ParseSingle(text);
    TXT_Flow.setText(CommonNumbers::textOfSingle(value));
    if (readable && value > 0) return true;
    Beep();
    MsgBox(readable ? "Only positive flow rates can be accepted for this junction type. Please enter a new flow rate."
                    : std::string("Only real numbers are allowed for flow rates.") + " Please enter a new flow rate.",
           vbExclamation);
    if (value < 0) TXT_Flow.setText(CommonNumbers::textOfSingle(std::fabs(value)));
    TAB_Specs.setTab(0);
    TXT_Flow.SetFocus();
    return false;
}

bool FlowJctForm::ValidateForm() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    // A flow refused as the box lost the focus keeps the dialog open even though the box now holds its magnitude.
    if (!CheckFlowText() || flowRefused_) failed = true;
    flowRefused_ = false;
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_Temperature, CMB_TemperatureUnits, failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss factor", 0, 0, 0, 2);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    return !failed;
}

void FlowJctForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctFlowKnown& f = flow();
    f.FlowType = 1;
    const int location = SelectedIndex(OPT_Location);
    const float entered = TXT_Flow.text().empty() ? 0.0f : CommonNumbers::ParseSingle(TXT_Flow.text());
    if ((location == 0 && f.PositionCode == 1) || (location == 1 && f.PositionCode == 0) ||
        ((entered == 0) != (f.FlowValue == 0)))
        PipesState().WorkspaceRedrawNeeded = true;
    f.Fluidname = CMB_Fluid.text().empty() ? std::string("None") : CMB_Fluid.text();
    f.PositionCode = static_cast<int16_t>(location);
    if (TXT_Flow.text().empty()) {
        f.FlowType = model_.ParameterPrefs().DefaultFlowType;
        f.FlowUnits = "None";
    } else {
        f.FlowValue = entered;
        f.FlowUnits = CMB_FlowUnits.text();
    }
    f.LossValue = TXT_Loss.text().empty() ? 0.0f : CommonNumbers::ParseSingle(TXT_Loss.text());
    std::string temperatureUnits = f.TemperatureUnits;
    ReadValue(TXT_Temperature, CMB_TemperatureUnits, f.Temperature, temperatureUnits);
    f.TemperatureUnits = temperatureUnits;
    CollectOptimizeFlag();
    CollectTransientData();
    DetachChangedCustomData();
}

void FlowJctForm::KeepDialogDataAfterCustom() {
    customSnapshot_ = CustomSnapshot();
    CollectTransientData();
}

void FlowJctForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    const bool inflow = OPT_Location[0].value();
    LBL_ConnectedPipe[0].setBackColor(on && !inflow ? lit : vbButtonFace);
    LBL_ConnectedPipe[1].setBackColor(on && inflow ? lit : vbButtonFace);
    PaintTransientHighlight(on);
    for (Control* c : std::initializer_list<Control*>{&TXT_Elevation, &TXT_Flow, &CMB_Fluid})
        c->setBackColor(on ? lit : vbWindowBackground);
    TXT_Temperature.setBackColor(inflow ? (on ? lit : vbWindowBackground) : vbButtonFace);
}

void FlowJctForm::RefreshOptionalTabMark() {
    const bool marked = TXT_DesignFactorJct.text() != "1" || OPT_SpecialCondition[1].value() ||
                        CommonNumbers::ParseSingle(TXT_Loss.text()) > 0;
    MarkTab("Optional", marked, "IMG_Optional");
}

void FlowJctForm::AfterTabChange() {
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
}
