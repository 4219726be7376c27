// "Orifice Specifications": a sharp-edged, round-edged or user-specified orifice given by its area or diameter,
// between two pipes or at the exit of one; the dialog computes the standard orifices' K from the area ratios.
#pragma once

#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"
#include "ui/dialogs/component/ComponentLossForm.h"

class CJctOrifice;

class OrificeForm : public ComponentLossForm {
public:
    explicit OrificeForm(Model model);

    platform::ui::Frame FRM_OrificeType{this, "FRM_OrificeType"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_OrificeType{this, "OPT_OrificeType", {0, 1, 2}};
    platform::ui::Frame FRM_OrificeDimensions{this, "FRM_OrificeDimensions"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_FlowAreaType{this, "OPT_FlowAreaType", {0, 1}};
    platform::ui::TextBox TXT_FlowArea{this, "TXT_FlowArea"};
    platform::ui::ComboBox CMB_FlowAreaUnits{this, "CMB_FlowAreaUnits"};
    // The orifice's area or, as the option beside it says, its diameter.
    NumberWithUnits flowArea{"Flow Area", TXT_FlowArea, CMB_FlowAreaUnits, Units::AreaUnits, kAboveZero};
    platform::ui::Label LBL_R_D{this, "LBL_R_D"};
    platform::ui::TextBox TXT_R_D{this, "TXT_R_D"};
    platform::ui::Label LBL_PipeGeometryHeader{this, "LBL_PipeGeometryHeader"};
    platform::ui::Label LBL_PipeGeometry{this, "LBL_PipeGeometry"};
    platform::ui::Label LBL_AreaRatioUpstreamHeader{this, "LBL_AreaRatioUpstreamHeader"};
    platform::ui::Label LBL_AreaRatioUpstream{this, "LBL_AreaRatioUpstream"};
    platform::ui::Label LBL_AreaRatioDownstreamHeader{this, "LBL_AreaRatioDownstreamHeader"};
    platform::ui::Label LBL_AreaRatioDownstream{this, "LBL_AreaRatioDownstream"};
    platform::ui::CheckBox CHK_ExitOrifice{this, "CHK_ExitOrifice"};
    platform::ui::Frame FRM_ExitOrifice{this, "FRM_ExitOrifice"};
    platform::ui::Label LBL_BackPressure{this, "LBL_BackPressure"};
    platform::ui::TextBox TXT_BackPressure{this, "TXT_BackPressure"};
    platform::ui::ComboBox CMB_BackPressureUnits{this, "CMB_BackPressureUnits"};
    platform::ui::Label LBL_BackTemperature{this, "LBL_BackTemperature"};
    platform::ui::TextBox TXT_BackTemperature{this, "TXT_BackTemperature"};
    platform::ui::ComboBox CMB_BackTemperatureUnits{this, "CMB_BackTemperatureUnits"};
    // The exit's pressure and temperature, each a number with its unit.
    NumberWithUnits exitPressure{LBL_BackPressure, TXT_BackPressure, CMB_BackPressureUnits};
    NumberWithUnits exitTemperature{LBL_BackTemperature, TXT_BackTemperature, CMB_BackTemperatureUnits};

    // The orifice area in ft2 from the dimension entry: an area, or a diameter as pi d^2 / 4.
    float OrificeAreaSqFt() const;
    float CalcStandardLoss();
    void UpdateStandardLoss();
    void UpdateAreaRatios();
    void UpdateAreaRatio() { UpdateAreaRatios(); }
    void ShowStandardLoss() { UpdateStandardLoss(); }
    void TXT_FlowArea_LostFocus();
    void Form_Activate();

protected:
    void FillUnitLists() override;
    void ShowOwnData() override;
    void ShowLossModel() override;
    void AfterShowLoss() override;
    void CollectOwnData() override;
    bool ValidateForm() override;
    void ShowConnectedPipes() override;
    void PaintHighlight(bool on) override;

private:
    CJctOrifice& orifice() const;
    bool UserSpecified() const { return const_cast<OrificeForm*>(this)->OPT_OrificeType[2].value(); }
    void OPT_OrificeType_Click(int index);
    void OPT_FlowAreaType_Click(int index);
    void CMB_FlowAreaUnits_Click();
    void CHK_ExitOrifice_Click();
    void StandardLossGuard(platform::ui::EventArgs& e, bool key);
};
