// "Relief Valve Specifications": a valve shut until its cracking pressure difference is reached, inside a line, at
// the exit of a pipe or as an exit between two pipes with its exit pressure; its loss a Cv, a constant or variable
// K, a resistance curve or a Cv that varies with pressure; the special condition "Failed Open".
#pragma once

#include "ui/dialogs/valve/CvLossValveForm.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

class CJctReliefValve;

class ReliefValveForm : public CvLossValveForm {
public:
    explicit ReliefValveForm(Model model);

    platform::ui::Frame FRM_ValveType{this, "FRM_ValveType"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ValveType{this, "OPT_ValveType", {1, 2, 3}};
    platform::ui::Frame FRM_Pressure{this, "FRM_Pressure"};
    platform::ui::Label LBL_PressureControl{this, "LBL_PressureControl"};
    platform::ui::TextBox TXT_Pressure{this, "TXT_Pressure"};
    platform::ui::ComboBox CMB_PressureUnits{this, "CMB_PressureUnits"};
    platform::ui::Label LBL_BackPressure{this, "LBL_BackPressure"};
    platform::ui::TextBox TXT_BackPressure{this, "TXT_BackPressure"};
    platform::ui::ComboBox CMB_BackPressureUnits{this, "CMB_BackPressureUnits"};
    // The cracking pressure difference (none below zero), and the exit pressure of a valve at an exit.
    NumberWithUnits crackingPressure{"Cracking Pressure Difference", TXT_Pressure, CMB_PressureUnits,
                                     Units::PressureDifferentialUnits, kNotBelowZero};
    NumberWithUnits exitPressure{LBL_BackPressure, TXT_BackPressure, CMB_BackPressureUnits, Units::PressureUnits};

protected:
    void FillUnitLists() override;
    void ShowJctData() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    bool CheckCollectedData(const CJctCommon* model) override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void SetCurveFitTypeForChoice(int index) override;
    bool PanelReliefCvCurve() const override;
    bool ChecksCdAColumns() const override { return false; }
    // Only the loss multipliers are computed; the CdA multipliers are the user's.
    void BTN_ScaleMultiplier_Click() override;

private:
    CJctReliefValve& relief() const;
    void OPT_ValveType_Click(int index);
};
