// "Heat Exchanger Specifications": the loss of a heat exchanger (constant or variable K, or a resistance curve,
// with its basis area and multipliers) and its thermal model: twelve configurations with their heat-rate, area,
// coefficient and secondary-fluid entries, the link to a partner exchanger that supplies the secondary fluid and
// the heat rate as a curve against flow.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/LossModelPanel.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include "platform/graph/Graph.h"

#include <array>
#include <memory>

class CJctHeatExch;
class CRawDataSet;

class HexForm : public JunctionForm, public LossModelPanel {
public:
    explicit HexForm(Model model);
    ~HexForm() override;

    platform::ui::Frame FRM_LossModel{this, "FRM_LossModel"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Loss{this, "OPT_Loss", {1, 2, 3}};
    platform::ui::CommandButton BTN_HeatRateConstants{this, "BTN_HeatRateConstants"};
    platform::ui::Frame FRM_HeatTransfer{this, "FRM_HeatTransfer"};
    platform::ui::Label LBL_ThermalModel{this, "LBL_ThermalModel"};
    platform::ui::ComboBox CMB_HeatExchangerType{this, "CMB_HeatExchangerType"};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_Thermal{this, "TXT_Thermal", {0, 1, 2, 3, 4, 5, 6}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_ThermalUnits{this, "CMB_ThermalUnits", {0, 1, 2, 3, 4, 5, 6}};
    platform::ui::Label LBL_HeatRate{this, "LBL_HeatRate"};
    platform::ui::Label LBL_SecondArea{this, "LBL_SecondArea"};
    platform::ui::Label LBL_SecondConvCoefficient{this, "LBL_SecondConvCoefficient"};
    platform::ui::Label LBL_SecondFlowRate{this, "LBL_SecondFlowRate"};
    platform::ui::Label LBL_SecondSpecificHeat{this, "LBL_SecondSpecificHeat"};
    platform::ui::Label LBL_SecondInletTemp{this, "LBL_SecondInletTemp"};
    platform::ui::Label LBL_ControlTemp{this, "LBL_ControlTemp"};
    // The seven thermal entries, each a number with its unit, in box order: heat rate, transfer area, overall
    // coefficient, secondary flow, specific heat, inlet temperature and the controlled value (whose quantity follows
    // the configuration). The messages call the area and the coefficient otherwise than their captions do.
    std::array<NumberWithUnits, 7> thermalValue{{
        {LBL_HeatRate, TXT_Thermal[0], CMB_ThermalUnits[0], Units::HeatRateUnits},
        {LBL_SecondArea, TXT_Thermal[1], CMB_ThermalUnits[1], Units::AreaUnits, kAboveZero, "Surface Area"},
        {LBL_SecondConvCoefficient, TXT_Thermal[2], CMB_ThermalUnits[2], Units::ConvectionCoefficientUnits,
         kAboveZero, "Heat Transfer Coefficient"},
        {LBL_SecondFlowRate, TXT_Thermal[3], CMB_ThermalUnits[3], Units::MassFlowRateUnits, kAboveZero},
        {LBL_SecondSpecificHeat, TXT_Thermal[4], CMB_ThermalUnits[4], Units::SpecificHeatUnits, kAboveZero},
        {LBL_SecondInletTemp, TXT_Thermal[5], CMB_ThermalUnits[5], Units::TemperatureUnits},
        {LBL_ControlTemp, TXT_Thermal[6], CMB_ThermalUnits[6], Units::TemperatureUnits},
    }};
    platform::ui::Label LBL_Secondary{this, "LBL_Secondary"};
    platform::ui::CheckBox CHK_HeatTransferSecondary{this, "CHK_HeatTransferSecondary"};
    platform::ui::ComboBox CMB_HeatTransferSecondary{this, "CMB_HeatTransferSecondary"};
    platform::ui::TabDialog TAB_HeatRateCurve;
    platform::ui::Label LBL_HeatRateMaxAxis{this, "LBL_HeatRateMaxAxis"};
    platform::ui::TextBox TXT_HeatRateMaxAxisValue{this, "TXT_HeatRateMaxAxisValue"};
    platform::ui::CommandButton BTN_HeatRateUpdateGraph{this, "BTN_HeatRateUpdateGraph"};
    platform::graph::Graph GRA_HeatRateCurve{this, "GRA_HeatRateCurve"};
    platform::ui::Image IMG_HeatRateEquation{this, "IMG_HeatRateEquation"};
    platform::ui::Grid GRD_HeatRateConstants{this, "GRD_HeatRateConstants"};
    platform::ui::Label LBL_DesignFactorHeatTransfer{this, "LBL_DesignFactorHeatTransfer"};
    platform::ui::TextBox TXT_DesignFactorHeatTransfer{this, "TXT_DesignFactorHeatTransfer"};
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1}};

    // Heat-rate X-Y data entered in the curve-fit dialog and not yet stored.
    std::unique_ptr<CRawDataSet> TempHeatRawData;

    // Redraws the heat-rate curve: 0 everything, 1 the constants grid, 2 the graph, 3 the equation.
    void ShowHeatRateCurve(int16_t part);
    // The button the flash applies to: the heat-rate curve's on the Thermal Data tab, the loss curve's elsewhere.
    platform::ui::CommandButton& FlashingButton();

protected:
    void LoadForm() override;
    void FillUnitLists() override;
    void ShowJctData() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    bool CheckCollectedData(const CJctCommon* model) override;
    void AfterWriteBack(CJctCommon& target) override;
    void ApplyCustomJct(int16_t component) override;
    void KeepDialogDataAfterCustom() override;
    void ShowConnectedPipes() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;

    bool PanelLoading() const override { return Loading(); }
    ComponentLossData* PanelComponentLoss() override;
    bool PanelLossOption(int index) const override;

private:
    void LayOutPages();
    CJctHeatExch& hex() const;
    int LossIndex() const { return SelectedIndex(const_cast<HexForm*>(this)->OPT_Loss); }
    int Configuration() const;
    void OPT_Loss_Click(int index);
    void CMB_HeatExchangerType_Click();
    void CHK_HeatTransferSecondary_Click();
    void BTN_HeatRateConstants_Click();
    void GRD_HeatRateConstants_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_HeatRateConstants_ValidateEdit(platform::ui::EventArgs& e);
    void GRD_HeatRateConstants_AfterEdit(platform::ui::EventArgs& e);
    void EnableThermalBox(int box, bool on);
    int previousConfiguration_ = -1;
    int16_t rawDataChoice_ = 0;
    int16_t heatRawDataChoice_ = 0;
    int16_t entryApplied_ = 0;
    bool entriesValid_ = true;
};
