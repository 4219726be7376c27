#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "foundation/NumberText.h"
#include "foundation/AppGlobals.h"
#include "foundation/PolynomialFits.h"
#include "foundation/SystemServices.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/GRAPHICS.h"
#include "ui/common/GridTyping.h"
#include "ui/common/Junction.h"
#include "foundation/TextBasics.h"
#include "units/UnitCatalogue.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"
#include "platform/print/SystemPrinter.h"
#include "platform/system/Clipboard.h"
#include "platform/system/HtmlHelp.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace platform;
using namespace platform::ui;

namespace {

constexpr int kHeadingRowHeight = 450;
constexpr int kRowHeight = 255;
constexpr int kRowNumberWidth = 600;
constexpr int32_t kOptionalColumnColour = 0xC0FFC0;
constexpr int32_t kGreen = 0x00FF00;

enum TableTool : int { miPaste = 1, ClearRawDataTable = 2, clearAll = 3, Import = 4, miCopy = 5 };

const char* curveFitTypeText(int16_t code) {
    switch (code) {
        case CurveFitType::Polynomial: return "Polynomial";
        case CurveFitType::InterpolatedXY: return "Interpolated X-Y Data";
        case CurveFitType::VariableK: return "Variable K";
        case CurveFitType::PressureRatio: return "Pressure Ratio";
        default: return "";
    }
}

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

CurveFitConfigurationForm::CurveFitConfigurationForm(const Units::UnitsModelModuleState& units)
    : Form("CurveFitConfigurationForm", "Curve Fit"), units_(units) {
    CvBaseUnit = UnitCatalogue::Families()[Units::ValveCvUnits].BaseUnit;
    BTN_PerformCurveFit.setCaption("Generate Curve &Fit Now");
    BTN_Accept.setCaption("&Update Configuration Now");
    BTN_EditGrid.setCaption(" E&dit Table      ");
    BTN_CreateQuadratic.setCaption("Fill As &Quadratic");
    BTN_OK.setCaption("OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    LBL_CurveOrder.setCaption("Curve Fit Order");
    LBL_CurveFitType.setCaption("Curve Fit Type:");
    LBL_CurveFitComponents.setCaption("Parameters to Fit:");
    LBL_RawData.setCaption("Raw Data:");
    LBL_OptionalData.setCaption("Optional Data");
    LBL_OptionalData.setVisible(false);
    for (int i : OPT_Flow.indexes()) OPT_Flow[i].setContainer(&FRM_Flow);
    for (int i : OPT_Pressure.indexes()) OPT_Pressure[i].setContainer(&FRM_PressureParameters);
    OPT_Flow[0].setCaption("&Volumetric");
    OPT_Flow[1].setCaption("&Mass");
    OPT_Flow[2].setCaption("Velocity");
    OPT_Flow[3].setCaption("Reynolds Number");
    OPT_Pressure[0].setCaption("H&ead");
    OPT_Pressure[1].setCaption("&Pressure");
    OPT_EffPower[0].setCaption("Efficienc&y");
    OPT_EffPower[1].setCaption("Po&wer");
    FRM_ConfigurationMethod.setCaption("Configuration Method");
    OPT_ConfigurationMethod[0].setCaption("&Simple");
    OPT_ConfigurationMethod[1].setCaption("Multiple Configur&ations");
    BTN_Create.setCaption("&Create");
    BTN_Delete.setCaption("De&lete");
    FRM_Optional.setCaption("Configuration &Information");
    FRM_Runout.setCaption("End of Cu&rve Flow Rate (optional)");
    FRM_BEP.setCaption("Best Efficiency Point (BEP)");
    OPT_BEP[0].setCaption("Calculate from Efficiency/Power Data");
    OPT_BEP[1].setCaption("User Specified");
    LBL_ConfigsDefined.setCaption("Configurations Defined");
    LBL_ConfigName.setCaption("De&scription:");
    LBL_RPM.setCaption("&RPM:");
    LBL_ImpellerDia.setCaption("I&mpeller Diameter:");
    LBL_MaxTemp.setCaption("Ma&ximum Allowable:");
    LBL_MinTemp.setCaption("&Minimum Allowable:");
    for (int i : LBL_MaxAxisValue.indexes()) LBL_MaxAxisValue[i].setCaption("Maximum X:");
    setKeyPreview(true);
    LST_CurveFitComponents.setMultiSelect(vbMultiSelectSimple);

    ABR_Local.addTool(miPaste, "&Paste").description = "Paste clipboard contents into table";
    ABR_Local.addTool(ClearRawDataTable, "Clear Table");
    ABR_Local.addTool(clearAll, "Clear All Data").description = "Clear all data in table";
    ABR_Local.addTool(Import, "Import From File...");
    ABR_Local.addTool(miCopy, "C&opy to Clipboard").description = "Copy table to clipboard";
    ABR_Local.addBand("Curve Fit", ddBTPopup);
    for (int id = miPaste; id <= miCopy; ++id) ABR_Local.addToolToBand("Curve Fit", id);

    on(Event::Initialize, [this](EventArgs&) { Form_Initialize(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    LST_CurveFitType.on(Event::Click, [this](EventArgs&) { LST_CurveFitType_Click(); });
    CMB_CurveOrder.on(Event::Click, [this](EventArgs&) { CMB_CurveOrder_Click(); });
    for (int i : OPT_Flow.indexes()) OPT_Flow[i].on(Event::Click, [this, i](EventArgs&) { OPT_Flow_Click(i); });
    for (int i : OPT_Pressure.indexes())
        OPT_Pressure[i].on(Event::Click, [this, i](EventArgs&) { OPT_Pressure_Click(i); });
    CMB_FlowUnits.on(Event::Click, [this](EventArgs&) {
        SetDataGridHeadings();
        SetFlowUnitLabels();
    });
    CMB_PressureUnits.on(Event::Click, [this](EventArgs&) { SetDataGridHeadings(); });
    for (int i : TXT_MaxAxisValue.indexes())
        TXT_MaxAxisValue[i].on(Event::Change, [this, i](EventArgs&) { TXT_MaxAxisValue_Change(i); });
    GRD_Data.on(Event::StartEdit, [this](EventArgs&) {
        if (!IsLoading) SetConfigurationStatus(1);
    });
    GRD_Data.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_Data_ValidateEdit(e); });
    GRD_Constants.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_Constants_BeforeEdit(e); });
    GRD_Constants.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_Constants_ValidateEdit(e); });
    BTN_PerformCurveFit.on(Event::Click, [this](EventArgs&) { BTN_PerformCurveFit_Click(); });
    BTN_Accept.on(Event::Click, [this](EventArgs&) { BTN_Accept_Click(); });
    BTN_EditGrid.on(Event::Click, [this](EventArgs&) { BTN_EditGrid_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, HelpContextID);
    });
    for (int i : OPT_EffPower.indexes()) {
        OPT_EffPower[i].setContainer(&FRM_EffPower);
        OPT_EffPower[i].on(Event::Click, [this, i](EventArgs&) { OPT_EffPower_Click(i); });
    }
    CMB_EffPowerUnits.on(Event::Click, [this](EventArgs&) { SetDataGridHeadings(); });
    for (int i : OPT_ConfigurationMethod.indexes()) {
        OPT_ConfigurationMethod[i].setContainer(&FRM_ConfigurationMethod);
        OPT_ConfigurationMethod[i].on(Event::Click, [this, i](EventArgs&) {
            if (DialogMode == 1 && !IsLoading) OPT_ConfigurationMethod_Click(i);
        });
    }
    for (int i : OPT_BEP.indexes()) {
        OPT_BEP[i].setContainer(&FRM_BEP);
        OPT_BEP[i].on(Event::Click, [this, i](EventArgs&) {
            TXT_BEP.setEnabled(i == 1);
            LBL_BEPUnits.setEnabled(i == 1);
            if (i == 0) TXT_BEP.setText("");
        });
    }
    TVW_PumpConfigs.on(Event::NodeClick, [this](EventArgs& e) { TVW_PumpConfigs_NodeClick(e.item); });
    BTN_Create.on(Event::Click, [this](EventArgs&) { BTN_Create_Click(); });
    BTN_Create.on(Event::LostFocus, [this](EventArgs&) { StartCreateButtonFlash(false); });
    TIM_ButtonFlash.on(Event::Timer, [this](EventArgs&) { TIM_ButtonFlash_Timer(); });
    BTN_Delete.on(Event::Click, [this](EventArgs&) { BTN_Delete_Click(); });
    TXT_ConfigName.on(Event::Change, [this](EventArgs&) { ConfigurationDetailChanged(); });
    CMB_RPM.on(Event::Change, [this](EventArgs&) { ConfigurationDetailChanged(); });
    CMB_RPM.on(Event::Click, [this](EventArgs&) { ConfigurationDetailChanged(); });
    CMB_ImpellerDia.on(Event::Change, [this](EventArgs&) { ConfigurationDetailChanged(); });
    CMB_ImpellerDia.on(Event::Click, [this](EventArgs&) { ConfigurationDetailChanged(); });
    CMB_ImpellerDiaUnits.on(Event::Click, [this](EventArgs&) { ConfigurationDetailChanged(); });
    CMB_TemperatureUnits.on(Event::Click, [this](EventArgs&) { CMB_TemperatureUnits_Click(); });
    GRD_ParameterUnits.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_ParameterUnits_BeforeEdit(e); });
    GRD_ParameterUnits.on(Event::ComboCloseUp, [this](EventArgs& e) { GRD_ParameterUnits_ComboCloseUp(e); });
    BTN_DensityConversion.on(Event::Click, [this](EventArgs&) { BTN_DensityConversion_Click(); });
    for (int i : BTN_Graph.indexes()) {
        BTN_Graph[i].setCaption("Update G&raph");
        BTN_Graph[i].setEnabled(false);
        BTN_Graph[i].on(Event::Click, [this](EventArgs&) {
            UpdateCurveGraphs(0);
            for (int j : BTN_Graph.indexes()) BTN_Graph[j].setEnabled(false);
        });
    }
    for (int i : BTN_PrintGraph.indexes()) {
        BTN_PrintGraph[i].setCaption("&Print Graph");
        BTN_PrintGraph[i].on(Event::Click, [this, i](EventArgs&) { BTN_PrintGraph_Click(i); });
    }
    for (int i : BTN_CustomGraph.indexes()) {
        BTN_CustomGraph[i].setCaption("Customize &Graph...");
        BTN_CustomGraph[i].on(Event::Click, [this, i](EventArgs&) {
            GraphCustomized = true;
            GRA_Curve[i].CustomizeDialog();
        });
    }
    BTN_CreateQuadratic.on(Event::Click, [this](EventArgs&) { BTN_CreateQuadratic_Click(); });
    FRM_Flow.setCaption("Flow Parameter");
    FRM_PressureParameters.setCaption("Pressure Parameter");
    FRM_EffPower.setCaption("Power/Eff. Parameter");
    // Until an opening operation chooses its mode the window stands as the compressor's curves most often need it.
    ShowPartsOfMode(CurveFitMode::Compressor);
    layOutDialog();
}

// A single measured point becomes a parabola through the origin and that point.
void CurveFitConfigurationForm::BTN_CreateQuadratic_Click() {
    BlankNonNumericCells();
    int filled = 0;
    for (int r = 1; r < GRD_Data.rows(); ++r) {
        if (isBlank(GRD_Data.textMatrix(r, 1)) || isBlank(GRD_Data.textMatrix(r, 2))) break;
        ++filled;
    }
    if (filled != 1) {
        MsgBox("To use a quadratic fill there must be data only in row #1.", vbInformation);
        return;
    }
    const float x1 = CommonNumbers::ParseSingle(GRD_Data.textMatrix(1, 1));
    const float y1 = CommonNumbers::ParseSingle(GRD_Data.textMatrix(1, 2));
    GRD_Data.setTextMatrix(1, 1, "0");
    GRD_Data.setTextMatrix(1, 2, "0");
    GRD_Data.setTextMatrix(2, 1, CommonNumbers::textOfSingle(x1));
    GRD_Data.setTextMatrix(2, 2, CommonNumbers::textOfSingle(y1));
    GRD_Data.setTextMatrix(3, 1, CommonNumbers::textOfSingle(2.0f * x1));
    GRD_Data.setTextMatrix(3, 2, CommonNumbers::textOfSingle(4.0f * y1));
}

void CurveFitConfigurationForm::Form_Initialize() {
    Cancelled = false;
    FitCalledFromAccept = false;
    NumConfigs = 0;
    GraphCustomized = false;
}

// The close box is the Cancel button.
void CurveFitConfigurationForm::Form_QueryUnload(EventArgs& e) {
    if (e.mode == vbFormControlMenu) {
        e.cancel = true;
        BTN_Cancel_Click();
    }
}

void CurveFitConfigurationForm::Form_KeyDown(EventArgs& e) {
    if (e.keyCode == vbKeyK && (e.shift & vbCtrlMask)) {
        DialogLinks::shell().ShowWindowsCalculator();
        e.keyCode = 0;
    } else if (e.keyCode == vbKeyF1) {
        e.keyCode = 0;
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, HelpContextID);
    }
}

void CurveFitConfigurationForm::ArrangeForMode(CurveFitMode mode, const std::vector<int16_t>& curveFitTypes) {
    const bool wasLoading = IsLoading;
    IsLoading = true;
    DialogMode = static_cast<int16_t>(mode);
    ConfigurationMethod = 2;
    ShowPartsOfMode(mode);
    GRD_Data.setEditable(true);
    GridTyping::EditAsTyped(GRD_Data);
    GRD_Constants.setEditable(true);
    LayoutDataGrid();
    LST_CurveFitType.Clear();
    for (int16_t code : curveFitTypes) {
        LST_CurveFitType.AddItem(curveFitTypeText(code));
        LST_CurveFitType.setItemData(LST_CurveFitType.newIndex(), code);
    }
    LST_CurveFitComponents.Clear();
    const char* component = "Curve";
    if (mode == CurveFitMode::Compressor) {
        LST_CurveFitComponents.AddItem(SelectedPressureOption() == 0 ? "Head Rise" : "Pressure Rise");
        LST_CurveFitComponents.setItemData(0, 1);
        LST_CurveFitComponents.AddItem(OPT_EffPower[1].value() ? "Power" : "Efficiency");
        LST_CurveFitComponents.setItemData(1, 2);
        LST_CurveFitComponents.setSelected(0, true);
        LST_CurveFitComponents.setSelected(1, true);
        SetDataGridHeadings();
        IsLoading = wasLoading;
        return;
    }
    switch (mode) {
        case CurveFitMode::JunctionLoss:
            component = VariableKLoss ? "K Value" : SelectedPressureOption() == 0 ? "Head Loss" : "Pressure Loss";
            break;
        case CurveFitMode::HeatRate: component = "Heat Rate"; break;
        case CurveFitMode::PressureRatioValve: component = "Valve Loss"; break;
        case CurveFitMode::ReliefValveCv: component = "Cv"; break;
        default: break;
    }
    LST_CurveFitComponents.AddItem(component);
    LST_CurveFitComponents.setItemData(0, 1);
    LST_CurveFitComponents.setSelected(0, true);
    if (mode == CurveFitMode::ReliefValveCv) {
        for (int i : OPT_Flow.indexes()) OPT_Flow[i].setVisible(false);
        CMB_FlowUnits.Clear();
    } else {
        OPT_Flow[2].setVisible(mode == CurveFitMode::JunctionLoss);
        OPT_Flow[3].setVisible(mode == CurveFitMode::JunctionLoss);
    }
    SetDataGridHeadings();
    IsLoading = wasLoading;
}

void CurveFitConfigurationForm::SelectCurveFitType(int16_t code) {
    for (int i = 0; i < LST_CurveFitType.listCount(); ++i)
        if (LST_CurveFitType.itemData(i) == code) LST_CurveFitType.setListIndex(i);
}

int16_t CurveFitConfigurationForm::SelectedCurveFitType() const {
    const int i = LST_CurveFitType.listIndex();
    return i < 0 ? 0 : static_cast<int16_t>(LST_CurveFitType.itemData(i));
}

void CurveFitConfigurationForm::LST_CurveFitType_Click() {
    const int16_t code = SelectedCurveFitType();
    if (code == 0) return;
    const bool polynomial = code != CurveFitType::InterpolatedXY;
    CMB_CurveOrder.setVisible(polynomial);
    LBL_CurveOrder.setVisible(polynomial);
    GRD_Constants.setVisible(polynomial);
    if (polynomial) {
        const bool constantsCount = code == CurveFitType::VariableK;
        LBL_CurveOrder.setCaption(constantsCount ? "# of Constants" : "Curve Fit Order");
        const bool wasLoading = IsLoading;
        IsLoading = true;
        CMB_CurveOrder.Clear();
        for (int i = 0; i <= (constantsCount ? 2 : 4); ++i) CMB_CurveOrder.AddItem(std::to_string(i));
        CMB_CurveOrder.setListIndex(2);
        IsLoading = wasLoading;
        BTN_PerformCurveFit.setCaption("Generate Curve &Fit Now");
    } else {
        BTN_PerformCurveFit.setCaption("Graph Data Now");
    }
    CurveFitTypes[1] = code;
    if (ConfigurationStatus == 0) ConfigurationStatus = 1;
    if (!IsLoading) NumConstants[1] = 0;
    UpdateEquationPicture();
}

void CurveFitConfigurationForm::CMB_CurveOrder_Click() {
    if (IsLoading) return;
    if (ConfigurationStatus == 0) ConfigurationStatus = 1;
    UpdateEquationPicture();
}

void CurveFitConfigurationForm::UpdateEquationPicture() {
    if (IsLoading) return;
    // The property and pressure-ratio modes have no equation form to show, nor a relief valve without its
    // variable Cv.
    const bool drawn = DialogMode == 1 || DialogMode == 2 || DialogMode == 7 || (DialogMode == 8 && VariableCvLoss);
    const int16_t code = SelectedCurveFitType();
    IMG_Equation.setVisible(drawn && code != CurveFitType::InterpolatedXY);
    if (!drawn) {
        IMG_Equation.setPicture("");
        return;
    }
    const int16_t type = DialogMode == 2 && VariableKLoss ? static_cast<int16_t>(CurveFitType::VariableK) : code;
    const int16_t order = static_cast<int16_t>(CommonNumbers::ParseInteger(CMB_CurveOrder.text()));
    const int16_t x = DialogMode == 8 ? SelectedPressureOption() : SelectedFlowOption();
    const int16_t y = DialogMode == 7 ? 6 : DialogMode == 8 ? 4 : SelectedPressureOption();
    Junction::ShowCurveEquation(x, y, type, order, IMG_Equation);
    // This dialog shows no picture for its X-Y data, whose form the shared picture would show.
    IMG_Equation.setVisible(code != CurveFitType::InterpolatedXY && IMG_Equation.visible());
}

int16_t CurveFitConfigurationForm::SelectedFlowOption() const {
    for (int i : const_cast<CurveFitConfigurationForm*>(this)->OPT_Flow.indexes())
        if (const_cast<CurveFitConfigurationForm*>(this)->OPT_Flow[i].value()) return static_cast<int16_t>(i);
    return -1;
}

int16_t CurveFitConfigurationForm::SelectedPressureOption() const {
    auto& options = const_cast<CurveFitConfigurationForm*>(this)->OPT_Pressure;
    return options[1].value() ? 1 : 0;
}

std::string CurveFitConfigurationForm::FlowSymbol() const {
    switch (SelectedFlowOption()) {
        case 0: return "Q";
        case 1: return "m' ";
        case 2: return "V";
        case 3: return "Re";
        default: return "";
    }
}

std::string CurveFitConfigurationForm::PressureSymbol() const { return SelectedPressureOption() == 0 ? "dH" : "dP"; }

void CurveFitConfigurationForm::OPT_Flow_Click(int index) {
    if (index == 3) {
        CMB_FlowUnits.Clear();
        CMB_FlowUnits.setEnabled(false);
    } else {
        CMB_FlowUnits.setEnabled(true);
        CMB_FlowUnits.Clear();
        if (index == 0) Units::FillVolumetricFlowUnitsList(units_, CMB_FlowUnits);
        else if (index == 1) Units::FillMassFlowUnitsList(units_, CMB_FlowUnits);
        else Units::FillVelocityUnitsList(units_, CMB_FlowUnits);
        if (CMB_FlowUnits.listIndex() < 0 && CMB_FlowUnits.listCount() > 0) CMB_FlowUnits.setListIndex(0);
    }
    SetFlowUnitLabels();
    SetDataGridHeadings();
}

void CurveFitConfigurationForm::SetFlowUnitLabels() {
    LBL_RunOutUnits.setCaption(CMB_FlowUnits.text());
    LBL_BEPUnits.setCaption(CMB_FlowUnits.text());
}

void CurveFitConfigurationForm::OPT_Pressure_Click(int index) {
    if ((DialogMode == 2 && !VariableKLoss) || DialogMode == 7)
        for (int i = 0; i < LST_CurveFitComponents.listCount(); ++i)
            if (LST_CurveFitComponents.itemData(i) == 1)
                LST_CurveFitComponents.setList(i, index == 0 ? "Head Loss" : "Pressure Loss");
    if (DialogMode == 1) {
        for (int i = 0; i < LST_CurveFitComponents.listCount(); ++i)
            if (LST_CurveFitComponents.itemData(i) == 1)
                LST_CurveFitComponents.setList(i, index == 0 ? "Head Rise" : "Pressure Rise");
        TAB_Data.setTabCaption(3, std::string("  ") + (index == 0 ? "Head Rise" : "Pressure Rise") + " Graph  ");
    }
    if (DialogMode != 6 && DialogMode != 7) {
        CMB_PressureUnits.Clear();
        if (index == 0) Units::FillLengthUnitsList(units_, CMB_PressureUnits);
        else Units::FillPressureDifferentialUnitsList(units_, CMB_PressureUnits);
        if (CMB_PressureUnits.listIndex() < 0 && CMB_PressureUnits.listCount() > 0) CMB_PressureUnits.setListIndex(0);
    }
    SetDataGridHeadings();
}

void CurveFitConfigurationForm::OPT_EffPower_Click(int index) {
    for (int i = 0; i < LST_CurveFitComponents.listCount(); ++i)
        if (LST_CurveFitComponents.itemData(i) == 2) LST_CurveFitComponents.setList(i, index == 0 ? "Efficiency" : "Power");
    CMB_EffPowerUnits.Clear();
    if (index == 0) Units::FillUnitsList(units_, CMB_EffPowerUnits, Units::PercentFractionalUnits);
    else Units::FillPowerUnitsList(units_, CMB_EffPowerUnits);
    if (CMB_EffPowerUnits.listIndex() < 0 && CMB_EffPowerUnits.listCount() > 0) CMB_EffPowerUnits.setListIndex(0);
    TAB_Data.setTabCaption(4, std::string("  ") + (index == 0 ? "Efficiency" : "Power") + " Graph  ");
    SetDataGridHeadings();
}

void CurveFitConfigurationForm::TXT_MaxAxisValue_Change(int index) {
    if (copyingAxisText_) return;
    const std::string text = TXT_MaxAxisValue[index].text();
    const float value = CommonNumbers::ParseSingle(text);
    if (!(value > 0.0f)) return;
    GraphMaxX = value;
    for (int i : BTN_Graph.indexes()) BTN_Graph[i].setEnabled(true);
    copyingAxisText_ = true;
    for (int i : TXT_MaxAxisValue.indexes())
        if (i != index) TXT_MaxAxisValue[i].setText(text);
    copyingAxisText_ = false;
}

int CurveFitConfigurationForm::GetDataGridColumnCount() const {
    switch (DialogMode) {
        case 1: return 4;
        case 2: case 6: case 7: case 8: return 3;
        case 4: case 5: return 3;
        default: return 3;
    }
}

void CurveFitConfigurationForm::SetDataGridHeadings() {
    if (GRD_Data.cols() < 3 || GRD_Data.rows() < 1) return;
    auto withUnit = [](const std::string& name, const std::string& unit) { return name + "\n(" + unit + ")"; };
    GRD_Data.setTextMatrix(0, 0, "Data\nPoint");
    const std::string flowUnit = CMB_FlowUnits.text();
    const std::string pressureUnit = CMB_PressureUnits.text();
    std::string xHeading;
    std::string yHeading;
    switch (DialogMode) {
        case 1:
            xHeading = withUnit(FlowSymbol(), flowUnit);
            yHeading = withUnit(PressureSymbol(), pressureUnit);
            GRD_Data.setTextMatrix(0, 3, withUnit(OPT_EffPower[1].value() ? "Power" : "Efficiency", CMB_EffPowerUnits.text()));
            break;
        case 2:
        case 7:
            xHeading = SelectedFlowOption() == 3 ? FlowSymbol() + "\n" : withUnit(FlowSymbol(), flowUnit);
            if (DialogMode == 7) yHeading = withUnit("Heat Rate", pressureUnit);
            else if (VariableKLoss) yHeading = "K\n";
            else yHeading = withUnit(PressureSymbol(), pressureUnit);
            break;
        case 4:
        case 5:
            xHeading = withUnit("Temperature", CMB_TemperatureUnits.text());
            yHeading = withUnit(GRD_ParameterUnits.rows() > 1 ? GRD_ParameterUnits.textMatrix(1, 0) : "Thermal Conductivity",
                                GRD_ParameterUnits.rows() > 1 ? GRD_ParameterUnits.textMatrix(1, 1) : "");
            break;
        case 6:
            xHeading = withUnit("Flow Param", flowUnit);
            yHeading = "Pressure\nRatio";
            break;
        case 8:
            xHeading = withUnit(PressureSymbol(), pressureUnit);
            yHeading = "Cv\n(" + CvBaseUnit + ")";
            break;
        default: return;
    }
    GRD_Data.setTextMatrix(0, 1, xHeading);
    GRD_Data.setTextMatrix(0, 2, yHeading);
    for (int r = 1; r < GRD_Data.rows(); ++r) GRD_Data.setTextMatrix(r, 0, std::to_string(r));
}

void CurveFitConfigurationForm::LayoutDataGrid() {
    const int cols = GetDataGridColumnCount();
    GRD_Data.setCols(cols);
    GRD_Data.setRows(COMMON::GridRowCountFor(FoundationState().MaxDataPointsInTables));
    GRD_Data.setFixedRows(1);
    GRD_Data.setFixedCols(1);
    GRD_Data.setRowHeight(0, kHeadingRowHeight);
    for (int r = 1; r < GRD_Data.rows(); ++r) GRD_Data.setRowHeight(r, kRowHeight);
    const int dataWidth = DialogMode == 1 ? 850 : DialogMode == 8 ? 1250 : 1100;
    // The layout gives the table a width that holds the widest mode's columns.
    GRD_Data.setColWidth(0, kRowNumberWidth);
    for (int c = 1; c < cols; ++c) GRD_Data.setColWidth(c, dataWidth);
    MarkOptionalColumns();
}

void CurveFitConfigurationForm::MarkOptionalColumns() {
    const bool optional = DialogMode == 1 && GRD_Data.cols() > 3;
    if (optional) GRD_Data.setCellBackColor(1, 3, GRD_Data.rows() - 1, 3, kOptionalColumnColour);
    LBL_OptionalData.setVisible(optional);
    LBL_OptionalData.setBackColor(kOptionalColumnColour);
}

void CurveFitConfigurationForm::ClearDataGrid() {
    for (int r = 1; r < GRD_Data.rows(); ++r)
        for (int c = 1; c < GRD_Data.cols(); ++c) GRD_Data.setTextMatrix(r, c, "");
    SetDataGridHeadings();
    MarkOptionalColumns();
    if (ConfigurationStatus > 1) SetConfigurationStatus(1);
}

void CurveFitConfigurationForm::SetConfigurationStatus(int16_t status) {
    ConfigurationStatus = status;
    BTN_Accept.setEnabled(status == 2 || status == 3);
    const bool shown = (DialogMode == 1 && ConfigurationMethod != 0) || DialogMode == 4 || DialogMode == 5 ||
                       DialogMode == 7 || DialogMode == 8;
    if (!shown) return;
    switch (status) {
        case 0:
            // The windows of one curve (a material's, an insulation's, a heat rate, a relief valve's Cv) have no
            // configuration list and no Create button: their hint must not send the person looking for one.
            if (!BTN_Create.visible())
                LBL_ConfigurationStatus.setCaption("No changes made yet. Enter the data or the constants to define the curve.");
            else
                LBL_ConfigurationStatus.setCaption(
                    NumConfigs > 0 ? "No configuration selected. Select an existing configuration or click the Create "
                                     "button to create a new one."
                                   : "Click the Create button to define the first configuration.");
            LBL_ConfigurationStatus.setBackColor(kGreen);
            LBL_ConfigurationStatus.setForeColor(vbBlack);
            break;
        case 1:
            LBL_ConfigurationStatus.setCaption("Editing configuration. Curve fit not completed yet.");
            LBL_ConfigurationStatus.setBackColor(vbRed);
            LBL_ConfigurationStatus.setForeColor(vbWhite);
            break;
        case 2:
        case 3:
            LBL_ConfigurationStatus.setCaption(
                "Configuration completed but not yet updated. Click the 'Update Configuration Now' button to keep "
                "this data.");
            LBL_ConfigurationStatus.setBackColor(vbYellow);
            LBL_ConfigurationStatus.setForeColor(vbBlack);
            break;
        default:
            LBL_ConfigurationStatus.setCaption(
                "Configuration selected but no changes made. If desired, you can now modify the data for this "
                "configuration.");
            LBL_ConfigurationStatus.setBackColor(vbBlack);
            LBL_ConfigurationStatus.setForeColor(vbWhite);
            break;
    }
}

void CurveFitConfigurationForm::GRD_Data_ValidateEdit(EventArgs& e) {
    const std::string text = GRD_Data.editText();
    if (isBlank(text) || CommonNumbers::isNumericText(text)) return;
    MsgBox("Only real numbers are allowed for loss factors. Please enter a new loss factor.", vbExclamation);
    e.cancel = true;
}

void CurveFitConfigurationForm::GRD_Constants_BeforeEdit(EventArgs& e) {
    if (e.col != 1 || e.row < 0 || e.row >= GRD_Constants.rows() || GRD_Constants.rowData(e.row) <= 0) e.cancel = true;
}

void CurveFitConfigurationForm::GRD_Constants_ValidateEdit(EventArgs& e) {
    std::string text = GRD_Constants.editText();
    if (isBlank(text)) {
        text = "0";
        GRD_Constants.setEditText(text);
    } else if (!CommonNumbers::isNumericText(text)) {
        MsgBox("Only real numbers are allowed for loss factors. Please select a loss factor.", vbExclamation);
        e.cancel = true;
        return;
    }
    const int32_t data = GRD_Constants.rowData(e.row);
    const int k = data / 100;
    const int i = data % 100;
    if (k < 1 || k > 2 || i < 0 || i >= CurveFitMath::kMaxConstants) return;
    Constant(i, k) = CommonNumbers::ParseSingle(text);
    SetConfigurationStatus(2);
}

void CurveFitConfigurationForm::FillConstantsGrid() {
    GRD_Constants.setCols(2);
    GRD_Constants.setFixedRows(0);
    GRD_Constants.setFixedCols(1);
    GRD_Constants.setRows(0);
    for (int k = 1; k <= NumParameters(); ++k) {
        std::string heading = DialogMode != 1 ? "CONSTANTS" : k == 1 ? "COMP./FAN CURVE" : "EFFICIENCY";
        if ((DialogMode == 4 || DialogMode == 5) && GRD_ParameterUnits.rows() > 1)
            heading = TextBasics::upperCased(GRD_ParameterUnits.textMatrix(1, 0));
        GRD_Constants.AddItem("\t" + heading);
        const int headingRow = GRD_Constants.rows() - 1;
        GRD_Constants.setRowData(headingRow, -k);
        GRD_Constants.setCellBackColor(headingRow, 0, headingRow, 1, vbButtonFace);
        if (NumConstants[static_cast<size_t>(k)] == 0) {
            GRD_Constants.AddItem("\tNone");
            GRD_Constants.setRowData(GRD_Constants.rows() - 1, 0);
        }
        for (int i = 0; i < NumConstants[static_cast<size_t>(k)]; ++i) {
            const std::string letter(1, static_cast<char>('a' + i));
            GRD_Constants.AddItem(letter + "\t" + CommonNumbers::textOfSingle(Constant(i, k)));
            GRD_Constants.setRowData(GRD_Constants.rows() - 1, 100 * k + i);
        }
    }
    GRD_Constants.autoSize(0, 1);
}

std::vector<CurveFitMath::CurvePoint> CurveFitConfigurationForm::GetColumnDataPoints(int column) const {
    std::vector<CurveFitMath::CurvePoint> points;
    for (int r = 1; r < GRD_Data.rows(); ++r) {
        const std::string& x = GRD_Data.textMatrix(r, 1);
        const std::string& y = GRD_Data.textMatrix(r, column);
        if (isBlank(x) || isBlank(y)) continue;
        points.push_back({CommonNumbers::ParseSingle(x), CommonNumbers::ParseSingle(y)});
    }
    return points;
}

bool CurveFitConfigurationForm::DataExists(int dataType, int n) const {
    const int k = dataType + n;
    if (k < 1 || k > 2) return false;
    const int16_t code = CurveFitTypes[static_cast<size_t>(k)];
    if (code == CurveFitType::InterpolatedXY) {
        int set = 0;
        for (int i = 1; i <= RawDataObj.NumDataPoints(); ++i)
            if (RawDataObj.YValue(i, dataType) > CRawDataSet::kPresentAbove) ++set;
        return set > 1;
    }
    if (code != CurveFitType::Polynomial && code != CurveFitType::VariableK && code != CurveFitType::PressureRatio)
        return false;
    for (int i = 0; i < NumConstants[static_cast<size_t>(k)]; ++i)
        if (Constants[static_cast<size_t>(k)][static_cast<size_t>(i)] != 0.0f) return true;
    return false;
}

double CurveFitConfigurationForm::LargestTableX() const {
    if (!GRD_Data.enabled()) return 0.0;
    double largest = 0.0;
    for (int r = 1; r < GRD_Data.rows(); ++r) {
        const std::string& x = GRD_Data.textMatrix(r, 1);
        const double value = isBlank(x) ? 0.0 : CommonNumbers::ParseDouble(x);
        if (r == 1 || value > largest) largest = value;
    }
    return largest;
}

double CurveFitConfigurationForm::GetGraphMaxX(int16_t numConstants) {
    double value = GraphMaxX;
    if (DialogMode == 1) {
        double found = CommonNumbers::ParseDouble(TXT_RunoutFlowRate.text());
        if (!(found > 0.0) && numConstants > 1) {
            std::vector<float> c(Constants[1].begin(), Constants[1].end());
            found = CommonNumbers::FindCurveFitZeroCrossing(c, numConstants, pumpFlowTolType_);
        }
        if (!(found > 0.0)) found = 1.05 * LargestTableX();
        if (!(value > 0.0)) value = found > 0.0 ? found : 50.0;
    }
    if (DialogMode == 4 || DialogMode == 5) {
        value = 1.05 * LargestTableX();
        if (!(value > 0.0)) value = CommonNumbers::ParseDouble(TXT_MaxTemp.text());
    }
    if (DialogMode == 2 || DialogMode == 6 || DialogMode == 7) {
        if (!(value > 0.0)) {
            value = 1.05 * LargestTableX();
            if (!(value > 0.0)) value = 50.0;
        }
    }
    return CurveFitMath::RoundGraphLimitUp(value);
}

double CurveFitConfigurationForm::GetGraphMinX() {
    double value = GraphMinX;
    if (DialogMode == 1 || DialogMode == 2 || DialogMode == 6 || DialogMode == 7) value = 0.0;
    if ((DialogMode == 4 || DialogMode == 5) && value >= 0.0) {
        bool any = false;
        double smallest = 0.0;
        for (int r = 1; r < GRD_Data.rows(); ++r) {
            const std::string& x = GRD_Data.textMatrix(r, 1);
            if (isBlank(x)) continue;
            const double v = CommonNumbers::ParseDouble(x);
            if (!any || v < smallest) smallest = v;
            any = true;
        }
        value = 0.95 * smallest;
    }
    return CurveFitMath::RoundGraphLimitUp(value);
}

std::string CurveFitConfigurationForm::EquationString() const {
    if (DialogMode == 6) return "Press Ratio = f(Flow Parameter)";
    std::string x;
    if (DialogMode == 8) {
        x = "dP";
    } else {
        switch (SelectedFlowOption()) {
            case 0: x = "Q"; break;
            case 1: x = "m'"; break;
            case 2: x = "V"; break;
            case 3: x = "Re"; break;
            default: break;
        }
    }
    std::string y;
    if (DialogMode == 2) y = VariableKLoss ? "K" : "dP";
    else if (DialogMode == 1) y = SelectedPressureOption() == 0 ? "dH" : "dP";
    else if (DialogMode == 8) y = "Cv";
    return CurveFitMath::EquationText(y, x);
}

int CurveFitConfigurationForm::NumParameters() const { return DialogMode == 1 ? 2 : 1; }

bool CurveFitConfigurationForm::ParameterSelected(int d) const {
    for (int i = 0; i < LST_CurveFitComponents.listCount(); ++i)
        if (LST_CurveFitComponents.itemData(i) == d) return LST_CurveFitComponents.selected(i);
    return false;
}

void CurveFitConfigurationForm::DeselectParameter(int d) {
    for (int i = 0; i < LST_CurveFitComponents.listCount(); ++i)
        if (LST_CurveFitComponents.itemData(i) == d) LST_CurveFitComponents.setSelected(i, false);
}

void CurveFitConfigurationForm::BTN_PerformCurveFit_Click() {
    if (DialogMode == 1 && !CheckEfficiencyData(true)) return;
    const int16_t code = SelectedCurveFitType();
    bool fitted = false;
    // Parameter d uses constant set d and data column d + 1.
    for (int d = 1; d <= NumParameters(); ++d) {
        if (!ParameterSelected(d)) continue;
        const int k = d;
        const std::vector<CurveFitMath::CurvePoint> points = GetColumnDataPoints(d + 1);
        if (code == CurveFitType::InterpolatedXY) {
            if (!points.empty()) {
                auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                                    [](const auto& a, const auto& b) { return a.x < b.x; });
                GraphMinX = lo->x;
                GraphMaxX = hi->x;
            }
            CurveFitTypes[k] = code;
        } else {
            if (points.empty()) DeselectParameter(d);
            const CurveFitMath::PolynomialFit fit =
                CurveFitMath::FitPolynomial(points, static_cast<int16_t>(std::max(0, CMB_CurveOrder.listIndex())));
            NumConstants[k] = fit.numConstants;
            CurveFitTypes[k] = code;
            Constants[k].fill(0.0f);
            std::copy(fit.constants.begin(), fit.constants.begin() + fit.numConstants, Constants[k].begin());
            if (d == 1 || DialogMode != 1 || GraphMaxX == 0.0f) {
                GraphMaxX = static_cast<float>(GetGraphMaxX(NumConstants[k]));
                GraphMinX = static_cast<float>(GetGraphMinX());
            }
        }
        fitted = true;
    }
    if (!fitted) {
        MsgBox("No parameters selected for curve fitting!", vbInformation);
        return;
    }
    if (code != CurveFitType::InterpolatedXY) FillConstantsGrid();
    if (GraphMaxX > 0.0f) TXT_MaxAxisValue[1].setText(CommonNumbers::textOfSingle(GraphMaxX));
    for (int i : BTN_Graph.indexes()) BTN_Graph[i].setEnabled(false);
    SetConfigurationStatus(2);
    if (code == CurveFitType::InterpolatedXY) CopyTableToRawData();
    UpdateCurveGraphs(0);
    if (!FitCalledFromAccept) ShowResultGraph();
    if (ConfigurationMethod != 1 && !FitCalledFromAccept) BTN_Accept_Click();
}

// The graph of what was fitted comes forward: one compressor parameter on its own tab, both on the combined one.
void CurveFitConfigurationForm::ShowResultGraph() {
    int tab = -1;
    if (DialogMode == 1) {
        const bool head = ParameterSelected(1), efficiency = ParameterSelected(2);
        tab = head && efficiency ? 2 : head ? 3 : efficiency ? 4 : -1;
    } else if (DialogMode == 2 || DialogMode == 6 || DialogMode == 7) {
        tab = 3;
    } else if (DialogMode == 4 || DialogMode == 5) {
        tab = 2;
    }
    if (tab < 0) return;
    TAB_Data.setTabVisible(tab, true);
    TAB_Data.setTab(tab);
}

void CurveFitConfigurationForm::SetRawDataUnits() {
    if (DialogMode == 1) {
        // Column 2 records the efficiency or power unit, which the compressor's curve readers need.
        RawDataObj.XUnits = CMB_FlowUnits.text();
        RawDataObj.SetYUnits(1, CMB_PressureUnits.text());
        RawDataObj.SetYUnits(2, CMB_EffPowerUnits.text());
    } else if (DialogMode == 4 || DialogMode == 5) {
        RawDataObj.XUnits = CMB_TemperatureUnits.text();
        RawDataObj.SetYUnits(1, GRD_ParameterUnits.rows() > 1 ? GRD_ParameterUnits.textMatrix(1, 1) : "None");
    } else if (DialogMode == 8) {
        RawDataObj.XUnits = CMB_PressureUnits.text();
        RawDataObj.SetYUnits(1, "None");
    } else {
        RawDataObj.XUnits = CMB_FlowUnits.text();
        RawDataObj.SetYUnits(1, CMB_PressureUnits.text());
    }
}

void CurveFitConfigurationForm::CopyTableToRawData() {
    RawDataObj.ClearAllXYData();
    RawDataObj.ResetNumYGroups(DialogMode == 1 ? 2 : 1);
    SetRawDataUnits();
    const float unset = static_cast<float>(COMMON::GetSentinelValue(3, false));
    for (int r = 1; r < GRD_Data.rows(); ++r) {
        const std::string& x = GRD_Data.textMatrix(r, 1);
        if (isBlank(x)) continue;
        int32_t at = 0;
        for (int c = 2; c < GRD_Data.cols(); ++c) {
            const std::string& y = GRD_Data.textMatrix(r, c);
            const float value = isBlank(y) ? unset : CommonNumbers::ParseSingle(y);
            const int32_t firstAdd = DialogMode == 4 || DialogMode == 5 ? 0 : -2;
            at = RawDataObj.AddXYData(CommonNumbers::ParseSingle(x), value, c - 1, c == 2 ? firstAdd : at);
        }
    }
}

void CurveFitConfigurationForm::BTN_Accept_Click() {
    if (ConfigurationStatus == 0) return;
    if (DialogMode == 1) {
        AcceptCompressorConfiguration();
        return;
    }
    const bool fitFirst = DialogMode == 4 || DialogMode == 5;
    if (!fitFirst) CopyTableToRawData();
    if (ConfigurationStatus == 1) {
        FitCalledFromAccept = true;
        BTN_PerformCurveFit_Click();
        FitCalledFromAccept = false;
        if (ConfigurationStatus == 1) return;
    }
    if (fitFirst) CopyTableToRawData();
    if (ConfigurationMethod == 2) SetConfigurationStatus(0);
}

void CurveFitConfigurationForm::BTN_OK_Click() {
    if (DialogMode == 1 && ConfigurationMethod == 1) {
        if (!CloseMultipleConfigurations()) return;
        StoreRunoutAndBEP();
        Cancelled = false;
        Hide();
        return;
    }
    if (SelectedCurveFitType() == CurveFitType::InterpolatedXY) {
        FitCalledFromAccept = true;
        BTN_Accept_Click();
        FitCalledFromAccept = false;
    } else if (ConfigurationStatus == 1) {
        if (MsgBox("The current data has not been curve fit yet. Do you want to curve fit the data and continue?",
                   vbQuestion + vbYesNo) != vbYes)
            return;
        FitCalledFromAccept = true;
        BTN_PerformCurveFit_Click();
        if (ConfigurationStatus != 1) BTN_Accept_Click();
        FitCalledFromAccept = false;
        if (ConfigurationStatus == 1) return;
    }
    if (DialogMode == 1) StoreRunoutAndBEP();
    if ((DialogMode == 4 || DialogMode == 5) && !CheckPropertyData()) return;
    Cancelled = false;
    Hide();
}

void CurveFitConfigurationForm::BTN_Cancel_Click() {
    Cancelled = true;
    Hide();
}

void CurveFitConfigurationForm::BTN_EditGrid_Click() {
    const int tool = ABR_Local.PopupMenu("Curve Fit", BTN_EditGrid.left(), BTN_EditGrid.top() + BTN_EditGrid.height());
    if (tool > 0) ABR_Local_Click(tool);
}

void CurveFitConfigurationForm::ABR_Local_Click(int toolId) {
    switch (toolId) {
        case miPaste: PasteClipboardIntoTable(GRD_Data); break;
        case ClearRawDataTable: ConfirmAndClearTable(); break;
        case clearAll: ConfirmAndClearAllData(); break;
        case Import: ImportTableFromFile(); break;
        case miCopy: CopyTableToClipboard(GRD_Data); break;
        default: break;
    }
}

void CurveFitConfigurationForm::BlankNonNumericCells() {
    for (int r = 1; r < GRD_Data.rows(); ++r)
        for (int c = 1; c < GRD_Data.cols(); ++c)
            if (!CommonNumbers::isNumericText(GRD_Data.textMatrix(r, c))) GRD_Data.setTextMatrix(r, c, "");
}

void CurveFitConfigurationForm::PasteClipboardIntoTable(Grid& grid) {
    try {
        const std::string text = system::clipboard().GetText();
        const std::string firstLine = text.substr(0, text.find("\r\n"));
        const int a = static_cast<int>(std::count(firstLine.begin(), firstLine.end(), '\t'));
        const int cols = grid.cols();
        int first = 1;
        if (a + 1 < cols - 1) {
            if (grid.currentCol() + a <= cols - 1) first = grid.currentCol();
        }
        first = std::max(first, 1);
        grid.setClip(std::max(grid.currentRow(), 1), first, text);
        if (&grid == &GRD_Data) BlankNonNumericCells();
        if (ConfigurationStatus > 1) SetConfigurationStatus(1);
    } catch (const std::exception& error) {
        MsgBox(error.what(), vbExclamation);
    }
}

void CurveFitConfigurationForm::CopyTableToClipboard(Grid& grid) {
    try {
        const std::string text = grid.clip(1, 1, grid.rows() - 1, grid.cols() - 1);
        system::clipboard().Clear();
        system::clipboard().SetText(text);
    } catch (const std::exception& error) {
        MsgBox(error.what(), vbExclamation);
    }
}

void CurveFitConfigurationForm::ConfirmAndClearTable() {
    if (MsgBox("Clear all data in table?", vbOKCancel) != vbOK) return;
    ClearDataGrid();
}

void CurveFitConfigurationForm::ConfirmAndClearAllData() {
    if (MsgBox("Clear all raw data and curve fit data?", vbOKCancel) != vbOK) return;
    ClearDataGrid();
    NumConstants[1] = 0;
    if (DialogMode == 1) NumConstants[2] = 0;
    FillConstantsGrid();
    for (int i : GRA_Curve.indexes()) {
        GRA_Curve[i].DataReset(platform::graph::kResetAll);
        GRA_Curve[i].DrawMode(platform::graph::kDrawClear);
    }
    for (int t = 2; t < TAB_Data.tabs(); ++t) TAB_Data.setTabVisible(t, false);
    TXT_RunoutFlowRate.setText("");
    OPT_BEP[0].setValue(true);
}

void CurveFitConfigurationForm::SetGraphXAxisTitles() {
    std::string title;
    if (DialogMode == 4 || DialogMode == 5) {
        title = "Temperature (" + CMB_TemperatureUnits.text() + ")";
    } else if (DialogMode == 6) {
        title = "Flow Parameter (" + CMB_FlowUnits.text() + ")";
    } else {
        static const char* const names[] = {"Volumetric Flow Rate", "Mass Flow Rate", "Velocity", "Reynolds Number"};
        const int16_t option = SelectedFlowOption();
        if (DialogMode != 8 && option >= 0 && option <= 3) title = names[option];
        if (DialogMode != 8 && !CMB_FlowUnits.text().empty()) title += " (" + CMB_FlowUnits.text() + ")";
    }
    for (int i : GRA_Curve.indexes()) GRA_Curve[i].BottomTitle = title;
}

void CurveFitConfigurationForm::SetGraphYAxisTitle(int dataType, bool redraw) {
    const std::string pressureUnit = " (" + CMB_PressureUnits.text() + ")";
    const bool head = SelectedPressureOption() == 0;
    const std::string effPower = OPT_EffPower[1].value() ? "Power" : "Efficiency";
    int graph = 1;
    std::string title;
    switch (DialogMode) {
        case 1:
            graph = dataType;
            if (dataType == 0) {
                title = (head ? "Head" : "Pressure") + pressureUnit;
                // The legend numbers the curves drawn: the rise first, then the efficiency or power on the
                // second axis (the overlay when the rise is drawn too).
                platform::graph::Graph& g = GRA_Curve[0];
                const bool rise = DataExists(1);
                const bool second = DataExists(2);
                g.ThisSet(1);
                g.LegendText(rise ? (head ? "dH" : "dP") : "");
                g.RightTitle = second ? effPower + " (" + CMB_EffPowerUnits.text() + ")" : "";
                g.OverlayLegendText.clear();
                const std::string secondLegend = OPT_EffPower[1].value() ? "Power" : "Eff.";
                if (second && rise)
                    g.OverlayLegendText = secondLegend;
                else if (second)
                    g.LegendText(secondLegend);
            } else if (dataType == 1) {
                title = (head ? "Head Rise" : "Pressure Rise") + pressureUnit;
            } else {
                title = effPower + " (" + CMB_EffPowerUnits.text() + ")";
            }
            break;
        case 2: title = VariableKLoss ? "K" : (head ? "Head Loss" : "Pressure Loss") + pressureUnit; break;
        case 4:
        case 5:
            graph = 0;
            title = (GRD_ParameterUnits.rows() > 1 ? GRD_ParameterUnits.textMatrix(1, 0) + " (" +
                                                         GRD_ParameterUnits.textMatrix(1, 1) + ")"
                                                   : std::string());
            break;
        case 6: title = "Pressure Ratio"; break;
        case 7: title = "Heat Rate" + pressureUnit; break;
        case 8: title = "Cv (" + CvBaseUnit + ")"; break;
        default: break;
    }
    if (!GRA_Curve.exists(graph)) return;
    GRA_Curve[graph].LeftTitle = title;
    if (redraw) GRA_Curve[graph].DrawMode(platform::graph::kDrawDraw);
}

void CurveFitConfigurationForm::DrawCurveGraph(int graph) {
    platform::graph::Graph& g = GRA_Curve[graph];
    const int points = std::max<int>(2, FoundationState().MaxDataPointsInTables + 1);
    g.DrawMode(platform::graph::kDrawClear);
    g.DataReset(platform::graph::kResetAll);
    // Which parameters this graph shows: the combined compressor graph both, the others their own.
    std::vector<int> parameters;
    if (DialogMode == 1 && graph == 0) parameters = {1, 2};
    else if (DialogMode == 1) parameters = {graph};
    else parameters = {1};
    g.NumSets(1);
    g.NumPoints(points);
    g.OverlayUsed = false;
    g.AutoInc = false;
    // An empty graph sets no limits: they would be stored with the curve as if a curve had asked for them.
    if (std::none_of(parameters.begin(), parameters.end(), [this](int p) { return DataExists(p); })) return;
    // The upper limit found here is the picture's alone: the limit that goes back with the curve is the one the
    // user typed or a fit found, so opening and closing a curve leaves its owner as it was saved.
    float maxX = GraphMaxX > 0.0f ? GraphMaxX : static_cast<float>(GetGraphMaxX(NumConstants[1]));
    if (DialogMode == 4 || DialogMode == 5) {
        maxX = static_cast<float>(GetGraphMaxX(NumConstants[1]));
        GraphMinX = static_cast<float>(GetGraphMinX());
    }
    if (GraphMinX < 0.0f) GraphMinX = 0.0f;
    const float cutOff = DialogMode == 1 ? CommonNumbers::ParseSingle(TXT_RunoutFlowRate.text()) : 0.0f;
    bool first = true, measured = false;
    for (int d : parameters) {
        if (!DataExists(d)) continue;
        const bool overlay = !first;
        const int k = d;
        const int16_t code = CurveFitTypes[static_cast<size_t>(k)];
        if (code == CurveFitType::InterpolatedXY) {
            measured = true;
            GRAPHICS::PlotRawDataSet(g, &RawDataObj, d, overlay, 1.0f, 1.0f);
        } else {
            std::vector<float> c(Constants[static_cast<size_t>(k)].begin(), Constants[static_cast<size_t>(k)].end());
            float xMax = maxX, xMin = GraphMinX;
            GRAPHICS::PlotCurveFitLine(g, code, NumConstants[static_cast<size_t>(k)], c, xMax, xMin, points, overlay,
                                       cutOff);
        }
        if (overlay) g.OverlayUsed = true;
        first = false;
    }
    if (first) return;
    // The table's points over a single curve.
    if (parameters.size() == 1 && !g.OverlayUsed) {
        const auto table = GetColumnDataPoints(parameters.front() + 1);
        std::vector<float> xs, ys;
        for (const auto& p : table) {
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
        GRAPHICS::SetupCurveGraph(g, static_cast<int>(table.size()), xs, ys);
    }
    // Measured points are marked; a fitted curve is a plain line, its hundred points marked read as a band.
    g.GraphStyle = measured ? platform::graph::kStyleLinesAndSymbols : platform::graph::kStyleLines;
    if (!measured) {
        // The symbols taken over from the Graph Results' settings would mark every point of the line as well.
        g.ThisSet(1);
        g.SymbolData(platform::graph::kSymbolNone);
    }
    g.LabelXFormat = GRAPHICS::GetAxisNumberFormat(maxX);
    SetGraphXAxisTitles();
    SetGraphYAxisTitle(DialogMode == 1 ? graph : 1, false);
    g.DrawMode(platform::graph::kDrawDraw);
}

void CurveFitConfigurationForm::ShowGraphTabsWithData() {
    std::vector<bool> shown(static_cast<std::size_t>(TAB_Data.tabs()), false);
    if (DialogMode == 1) {
        const bool rise = DataExists(1), second = DataExists(2);
        // An efficiency or power curve alone is no pressure curve to pair it with on the combined graph.
        shown[2] = rise || (second && SelectedCurveFitType() != CurveFitType::Polynomial);
        shown[3] = rise;
        shown[4] = second;
    } else if (DialogMode == 4 || DialogMode == 5) {
        shown[2] = DataExists(1);
    } else {
        shown[3] = DataExists(1);
    }
    for (int t = 2; t < TAB_Data.tabs(); ++t) TAB_Data.setTabVisible(t, shown[static_cast<std::size_t>(t)]);
    if (!TAB_Data.tab(TAB_Data.currentTab()).visible) TAB_Data.setTab(0);
}

void CurveFitConfigurationForm::UpdateCurveGraphs(int d) {
    ShowGraphTabsWithData();
    std::vector<int> graphs;
    if (DialogMode == 1) graphs = {0, 1, 2};
    else if (DialogMode == 4 || DialogMode == 5) graphs = {0};
    else graphs = {1};
    for (int graph : graphs) {
        const int parameter = DialogMode == 1 ? graph : 1;
        if (d > 0 && parameter != 0 && parameter != d) continue;
        DrawCurveGraph(graph);
    }
}

void CurveFitConfigurationForm::BTN_PrintGraph_Click(int index) {
    constexpr double kMargin = 1440.0;
    platform::print::SystemPrinter& printer = platform::print::Printer();
    platform::graph::Graph& g = GRA_Curve[index];
    if (!g.Picture()) g.DrawMode(platform::graph::kDrawDraw);
    double width = g.Width();
    double height = g.Height();
    const double printable = printer.ScaleWidth() - 2 * kMargin;
    if (width > printable && width > 0) {
        height *= printable / width;
        width = printable;
    }
    printer.PaintPicture(g.Picture(), kMargin, kMargin, width, height);
    printer.FontSize(8);
    auto line = [&](const std::string& text) {
        printer.CurrentX(kMargin);
        printer.Print(text);
    };
    printer.CurrentY(kMargin + height);
    line("");
    line("Junction Name: " + ObjectName);
    line("Junction Type: " + JunctionTypeName);
    line("");
    line("Equation: " + EquationString());
    line("");
    const char* heading = "Constants for loss curve:";
    switch (DialogMode) {
        case 1: heading = "Constants for compressor/fan curve:"; break;
        case 4: heading = "Constants for pipe material curve:"; break;
        case 5: heading = "Constants for insulation curve:"; break;
        case 7: heading = "Constants for heat rate curve:"; break;
        case 8: heading = "Constants for relief valve Cv curve:"; break;
        default: break;
    }
    line(heading);
    for (int i = 0; i < NumConstants[1]; ++i)
        line(std::string(1, static_cast<char>('A' + i)) + " = " + CommonNumbers::textOfSingle(Constant(i, 1)));
    if (DialogMode == 1 && NumConstants[2] > 0) {
        line("");
        line("Constants for efficiency curve:");
        for (int i = 0; i < NumConstants[2]; ++i)
            line(std::string(1, static_cast<char>('A' + i)) + " = " + CommonNumbers::textOfSingle(Constant(i, 2)));
    }
    printer.EndDoc();
}

void CurveFitConfigurationForm::ImportTableFromFile() {
    CommonDialog* shellDialog = DialogLinks::shell().CMDialog();
    CommonDialog& dialog = shellDialog ? *shellDialog : CMDialog;
    dialog.DialogTitle = "Import File";
    dialog.Filter = "All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
    dialog.FilterIndex = 1;
    dialog.FileName = "*.*";
    dialog.HelpContext = HelpContextID;
    dialog.Flags = cdlOFNHideReadOnly | cdlOFNFileMustExist | cdlOFNHelpButton;
    dialog.CancelError = false;
    if (!dialog.ShowOpen()) return;
    const std::string fileName = dialog.FileName;
    ClearDataGrid();
    std::string format;
    switch (DialogMode) {
        case 1: format = FlowSymbol() + ", " + PressureSymbol() + ", " + (OPT_EffPower[1].value() ? "Power" : "Eff."); break;
        case 2: format = FlowSymbol() + ", " + PressureSymbol(); break;
        case 4:
        case 5: format = "T, k"; break;
        case 6: format = "Flow Parameter, Pressure Ratio"; break;
        case 7: format = FlowSymbol() + ", Heat Rate"; break;
        case 8: format = PressureSymbol() + ", Cv"; break;
        default: break;
    }
    int32_t separator = 0;
    bool ignoreFirstLine = false;
    if (!DialogLinks::shell().ShowCompressorFormat(fileName, format, separator, ignoreFirstLine)) return;
    int16_t status = -1;
    Junction::ImportDataFileIntoGrid(GRD_Data, fileName, separator, ignoreFirstLine, status, DialogMode == 1 ? 3 : 2, -1);
    if (!fileName.empty() && status == 0) {
        if (ConfigurationStatus > 1) SetConfigurationStatus(1);
    } else {
        dialog.FileName = "";
    }
    BlankNonNumericCells();
}
