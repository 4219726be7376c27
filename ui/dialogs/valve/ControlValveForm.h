// "Control Valve Specifications": a valve that holds a pressure (reducing or sustaining), a mass flow or a
// pressure drop at its set point; what it does when the set point cannot be reached; its loss when fully open
// (Cv with Xt and diameter, K, none, or the 100 % row of its open-percentage table); its constraint sets and
// the transient of its set point.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/OptimizationPanel.h"
#include "ui/dialogs/junction/TransientEventTab.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include "platform/ui/CommandBar.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

class CJctControlValve;

class ControlValveForm : public JunctionForm, public OptimizationPanel, public TransientEventTab {
public:
    explicit ControlValveForm(Model model);

    // "Control Valve Model" tab.
    platform::ui::Frame FRM_ValveType{this, "FRM_ValveType"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ValveType{this, "OPT_ValveType", {0, 1, 2, 3}};
    platform::ui::Frame FRM_Control{this, "FRM_Control"};
    platform::ui::Label LBL_Control{this, "LBL_Control"};
    platform::ui::TextBox TXT_Control{this, "TXT_Control"};
    platform::ui::ComboBox CMB_ControlUnits{this, "CMB_ControlUnits"};
    platform::ui::Frame FRM_Stag{this, "FRM_Stag"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Stagnation{this, "OPT_Stagnation", {0, 1}};
    platform::ui::Frame FRM_Loss{this, "FRM_Loss"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Loss{this, "OPT_Loss", {0, 1, 2, 3}};
    platform::ui::Label LBL_Loss{this, "LBL_Loss"};
    platform::ui::TextBox TXT_Loss{this, "TXT_Loss"};
    platform::ui::Label LBL_Xt{this, "LBL_Xt"};
    platform::ui::TextBox TXT_Xt{this, "TXT_Xt"};
    platform::ui::Label LBL_ID{this, "LBL_ID"};
    platform::ui::TextBox TXT_ID{this, "TXT_ID"};
    platform::ui::ComboBox CMB_IDUnits{this, "CMB_IDUnits"};
    platform::ui::CommandButton BTN_IDInfo{this, "BTN_IDInfo"};
    // The set point, whose quantity follows the valve type, and the valve's inner diameter. The range is a flow
    // set point's: a pressure set point is checked as a pressure instead.
    NumberWithUnits setpoint{LBL_Control, TXT_Control, CMB_ControlUnits, Units::PressureUnits, kAboveZero,
                             "Control Flow"};
    NumberWithUnits valveDiameter{LBL_ID, TXT_ID, CMB_IDUnits, Units::DiameterUnits, kAboveZero,
                                  "Valve Inner Diameter"};
    platform::ui::Frame FRM_Action{this, "FRM_Action"};
    platform::ui::CheckBox CHK_AlwaysControl{this, "CHK_AlwaysControl"};
    platform::ui::CommandButton BTN_AlwaysControlInfo{this, "BTN_AlwaysControlInfo"};
    platform::ui::CheckBox CHK_DefaultFailure{this, "CHK_DefaultFailure"};
    platform::ui::Frame FRM_FailureInlet{this, "FRM_FailureInlet"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_FailureInlet{this, "OPT_FailureInlet", {0, 1}};
    platform::ui::Frame FRM_FailureOutlet{this, "FRM_FailureOutlet"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_FailureOutlet{this, "OPT_FailureOutlet", {0, 1}};

    // "Optional" tab.
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1, 2}};
    platform::ui::Frame FRM_OpenPct{this, "FRM_OpenPct"};
    platform::ui::Grid GRD_PctOpen{this, "GRD_PctOpen"};
    platform::ui::Label LBL_FlowAreaUnits{this, "LBL_FlowAreaUnits"};
    platform::ui::ComboBox CMB_FlowAreaUnits{this, "CMB_FlowAreaUnits"};
    platform::ui::Label LBL_Autofill{this, "LBL_Autofill"};
    platform::ui::ComboBox CMB_AutofillGrid{this, "CMB_AutofillGrid"};
    platform::ui::CommandButton BTN_AutofillGrid{this, "BTN_AutofillGrid"};
    platform::ui::Label LBL_OptionalColor{this, "LBL_OptionalColor"};
    platform::ui::TextBox TXT_Check{this, "TXT_Check"};
    platform::ui::CommandButton BTN_EditLossGrid{this, "BTN_EditLossGrid"};
    platform::ui::PictureBox PIC_ButtonImage{this, "PIC_ButtonImage"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};

    // "Optimization" tab: the optimize option, list and linking are kept but not shown.
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Optimize{this, "OPT_Optimize", {0, 1}};

    // The number in the column of the first row reading 100 (trailing decimal zeros ignored) whose cell is
    // above 0; -1 when there is none.
    float GetPctOpenValueAt100(int col) const;

protected:
    void FillUnitLists() override;
    void ShowJctData() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    void KeepDialogDataAfterCustom() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;
    int CostOptionShown() const override;
    int16_t OptimizationJctType() const override { return 9; }

    JctExtendedTimeBlock& TransientBlock() override;
    std::string TransientValueHeader(bool relative) override;
    std::string TransientYUnits() override;
    bool ChecksTransientCells() const override { return false; }

private:
    CJctControlValve& cv() const;
    void OPT_ValveType_Click(int index);
    void CHK_DefaultFailure_Click();
    void OPT_Loss_Click(int index);
    void CollectConstraintsAndCost();
    int16_t shownValveType() const;
    std::string headerBeforeType_;
};
