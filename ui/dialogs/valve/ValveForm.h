// "Valve Specifications": a valve between two pipes (or at the exit of one) whose loss is a Cv with its Xt, FL,
// FD and inner diameter, a constant or variable K, a resistance curve, or a Cv read from an open-percentage
// table at the valve's opening; the handbook valves of the loss library, the flow parameter method, the exit
// valve, the loss multipliers by diameter, the basis area, the constraint sets and the transient of its loss.
#pragma once

#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"
#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/LossModelPanel.h"
#include "ui/dialogs/junction/OptimizationPanel.h"
#include "ui/dialogs/junction/TransientEventTab.h"

#include "platform/ui/CommandBar.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

class CJctValve;

class ValveForm : public JunctionForm, public LossModelPanel, public OptimizationPanel, public TransientEventTab {
public:
    explicit ValveForm(Model model);

    // "Loss Model" tab.
    platform::ui::Frame FRM_ValveSource{this, "FRM_ValveSource"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ValveSource{this, "OPT_ValveSource", {0, 1}};
    platform::ui::ComboBox CMB_GenericValves{this, "CMB_GenericValves"};
    platform::ui::Frame FRM_ValveDef{this, "FRM_ValveDef"};
    platform::ui::Label LBL_GenericValveMessage{this, "LBL_GenericValveMessage"};
    platform::ui::Frame FRM_LossModel{this, "FRM_LossModel"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Loss{this, "OPT_Loss", {0, 1, 2, 3, 6}};
    platform::ui::CheckBox CHK_Special{this, "CHK_Special"};
    platform::ui::Label LBL_PctOpen{this, "LBL_PctOpen"};
    platform::ui::TextBox TXT_PctOpen{this, "TXT_PctOpen"};
    platform::ui::Label LBL_xt{this, "LBL_xt"};
    platform::ui::TextBox TXT_xt{this, "TXT_xt"};
    platform::ui::Label LBL_FL{this, "LBL_FL"};
    platform::ui::Label LBL_FLOptional{this, "LBL_FLOptional"};
    platform::ui::TextBox TXT_FL{this, "TXT_FL"};
    platform::ui::Label LBL_FD{this, "LBL_FD"};
    platform::ui::Label LBL_FDOptional{this, "LBL_FDOptional"};
    platform::ui::TextBox TXT_FD{this, "TXT_FD"};
    platform::ui::Label LBL_ID{this, "LBL_ID"};
    platform::ui::Label LBL_IDOptional{this, "LBL_IDOptional"};
    platform::ui::TextBox TXT_ID{this, "TXT_ID"};
    platform::ui::ComboBox CMB_IDUnits{this, "CMB_IDUnits"};
    NumberWithUnits valveDiameter{LBL_ID, TXT_ID, CMB_IDUnits, Units::DiameterUnits, kAboveZero,
                                  "Valve Inner Diameter"};
    platform::ui::CommandButton BTN_CVInfo{this, "BTN_CVInfo"};
    platform::ui::CommandButton BTN_FLInfo{this, "BTN_FLInfo"};
    platform::ui::CommandButton BTN_FDInfo{this, "BTN_FDInfo"};
    platform::ui::CommandButton BTN_IDInfo{this, "BTN_IDInfo"};
    platform::ui::CommandButton BTN_CVGuide{this, "BTN_CVGuide"};
    platform::ui::Frame FRM_RestrictedArea{this, "FRM_RestrictedArea"};
    platform::ui::TextBox TXT_RestrictedArea{this, "TXT_RestrictedArea"};
    platform::ui::ComboBox CMB_RestrictedAreaUnits{this, "CMB_RestrictedAreaUnits"};
    NumberWithUnits restrictedArea{"CdA", TXT_RestrictedArea, CMB_RestrictedAreaUnits, Units::AreaUnits, kAboveZero};
    platform::ui::CheckBox CHK_ExitValve{this, "CHK_ExitValve"};
    platform::ui::Frame FRM_ExitValve{this, "FRM_ExitValve"};
    platform::ui::Label LBL_BackPressure{this, "LBL_BackPressure"};
    platform::ui::TextBox TXT_BackPressure{this, "TXT_BackPressure"};
    platform::ui::ComboBox CMB_BackPressureUnits{this, "CMB_BackPressureUnits"};
    platform::ui::Label LBL_BackTemperature{this, "LBL_BackTemperature"};
    platform::ui::TextBox TXT_BackTemperature{this, "TXT_BackTemperature"};
    platform::ui::ComboBox CMB_BackTemperatureUnits{this, "CMB_BackTemperatureUnits"};
    // The exit's pressure and temperature, each a number with its unit.
    NumberWithUnits exitPressure{LBL_BackPressure, TXT_BackPressure, CMB_BackPressureUnits};
    NumberWithUnits exitTemperature{LBL_BackTemperature, TXT_BackTemperature, CMB_BackTemperatureUnits};

    // "Optional" tab: the open-percentage table.
    platform::ui::Frame FRM_OpenPct{this, "FRM_OpenPct"};
    platform::ui::Grid GRD_PctOpen{this, "GRD_PctOpen"};
    platform::ui::Label LBL_FlowAreaUnits{this, "LBL_FlowAreaUnits"};
    platform::ui::ComboBox CMB_FlowAreaUnits{this, "CMB_FlowAreaUnits"};
    platform::ui::Label LBL_AutofillGrid{this, "LBL_AutofillGrid"};
    platform::ui::ComboBox CMB_AutofillGrid{this, "CMB_AutofillGrid"};
    platform::ui::CommandButton BTN_AutofillGrid{this, "BTN_AutofillGrid"};
    platform::ui::Label LBL_OpenPctOptionalData{this, "LBL_OpenPctOptionalData"};
    platform::ui::TextBox TXT_CheckOpenPct{this, "TXT_CheckOpenPct"};
    platform::ui::CommandButton BTN_EditPctOpenGrid{this, "BTN_EditPctOpenGrid"};
    platform::ui::PictureBox PIC_PctOpenButton{this, "PIC_PctOpenButton"};
    platform::ui::CommandBar ABR_LocalPctOpen{this, "ABR_LocalPctOpen"};
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1}};

    // Lays the open-percentage table out; its rows grow to hold every point.
    void SetupPctOpenGrid();

protected:
    void FillUnitLists() override;
    void ShowJctData() override;
    void ShowConnectedPipes() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    bool CheckCollectedData(const CJctCommon* model) override;
    void AfterWriteBack(CJctCommon& target) override;
    void KeepDialogDataAfterCustom() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;

    bool PanelLoading() const override { return Loading(); }
    ValveLossType* PanelValveLoss() override;
    bool PanelLossOption(int index) const override;
    bool PanelPressureRatioCurve() const override;
    int CostOptionShown() const override;

    JctExtendedTimeBlock& TransientBlock() override;
    std::string TransientValueHeader(bool relative) override;
    bool ChecksTransientCells() const override { return false; }

private:
    void LayOutLossPage();
    CJctValve& valve() const;
    int LossIndex() const;
    void OPT_Loss_Click(int index);
    void OPT_ValveSource_Click(int index);
    void CHK_Special_Click();
    void CHK_ExitValve_Click();
    void FillHandbookValveList();
    void ApplyHandbookValve();
    void TXT_Loss_KeyPress(platform::ui::EventArgs& e);
    void TXT_PctOpen_LostFocus();
    void GRD_PctOpen_ValidateEdit(platform::ui::EventArgs& e);
    void BTN_AutofillGrid_Click();
    void BTN_EditPctOpenGrid_Click();
    void BTN_CVGuide_Click();
    void ShowInformation(const std::string& text);
    // The open-percentage table as the grid holds it now.
    void TableToOpenPct(CRawDataSet& set);
    bool HandbookSelected() const;
    // The answer to the shared raw data question of this OK (0 none, 1 new set, 2 and 3 overwrite, 4 renamed).
    int16_t rawDataChoice_ = 0;
    // The curve set the model junction named before this OK.
};
