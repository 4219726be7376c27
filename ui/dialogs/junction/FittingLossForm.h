// What the bend and area change dialogs share: a loss factor that the dialog computes from the connected pipes
// for the standard types (the box then locked against typing) or takes from the user, the area it refers to,
// and the CdA for sonic choking.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include <string>

class JctFittingBase;

class FittingLossForm : public JunctionForm {
public:
    FittingLossForm(Model model, const JunctionFormLayout& layout);

    platform::ui::Label LBL_Loss{this, "LBL_Loss"};
    platform::ui::TextBox TXT_Loss{this, "TXT_Loss"};
    platform::ui::Frame FRM_BaseAreaType{this, "FRM_BaseAreaType"};
    platform::ui::ComboBox CMB_BaseAreaType{this, "CMB_BaseAreaType"};
    platform::ui::TextBox TXT_UserBaseArea{this, "TXT_UserBaseArea"};
    platform::ui::ComboBox CMB_UserBaseAreaUnits{this, "CMB_UserBaseAreaUnits"};
    platform::ui::Label LBL_BaseArea{this, "LBL_BaseArea"};
    platform::ui::Frame FRM_RestrictedArea{this, "FRM_RestrictedArea"};
    platform::ui::TextBox TXT_RestrictedArea{this, "TXT_RestrictedArea"};
    platform::ui::ComboBox CMB_RestrictedAreaUnits{this, "CMB_RestrictedAreaUnits"};
    // The area the loss factor refers to, or its diameter, as the base area type chooses.
    NumberWithUnits baseArea{"Base Area/Diameter", TXT_UserBaseArea, CMB_UserBaseAreaUnits, Units::AreaUnits,
                             kAboveZero};
    NumberWithUnits restrictedArea{"CdA", TXT_RestrictedArea, CMB_RestrictedAreaUnits, Units::AreaUnits, kAboveZero};

    // A loss factor as the loss box shows it: "Standard" from 10 up, "#####0.0###" for 0, "Scientific" below
    // 0.001 or above a million, "#####0.0#####" otherwise.
    static std::string LossDisplayText(double k);

protected:
    JctFittingBase& fitting() const;
    void FillUnitLists() override;
    // Recomputes the standard loss factor for the entries shown; nothing for the user's type.
    virtual void UpdateStandardLoss() = 0;
    // Whether the user types the loss factor (the box is locked otherwise).
    virtual bool UserLossChosen() const = 0;
    // The warning shown when a key is typed into the locked box (Delete and Insert may be told otherwise).
    virtual std::string LockMessage(bool deleteOrInsert) const = 0;
    // The base area entry, its units and value; the loss factor follows.
    void ShowBaseArea();
    void CollectBaseArea();
    void ShowRestrictedArea();
    void CollectRestrictedArea();

private:
    void CMB_BaseAreaType_Click();
};
