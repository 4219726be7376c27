// "Check Valve Specifications": a valve that passes flow one way only and re-opens at an optional pressure
// difference; its loss a Cv, a constant or variable K or a resistance curve; the special conditions "Closed" and
// "Open".
#pragma once

#include "ui/dialogs/valve/CvLossValveForm.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

class CJctCheckValve;

class CheckValveForm : public CvLossValveForm {
public:
    explicit CheckValveForm(Model model);

    platform::ui::Frame FRM_DeltaPressure{this, "FRM_DeltaPressure"};
    platform::ui::TextBox TXT_DeltaPressure{this, "TXT_DeltaPressure"};
    platform::ui::ComboBox CMB_DeltaPressureUnits{this, "CMB_DeltaPressureUnits"};
    // The pressure difference at which the valve opens again: none below zero.
    NumberWithUnits reopenPressure{"Delta Reopen Pressure", TXT_DeltaPressure, CMB_DeltaPressureUnits,
                                   Units::PressureDifferentialUnits, kNotBelowZero};

protected:
    void FillUnitLists() override;
    void ShowJctData() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;

private:
    CJctCheckValve& check() const;
};
