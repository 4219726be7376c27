// "Bend Specifications": a smooth bend, a threaded standard elbow or a mitre bend whose loss factor follows from
// the upstream pipe's size (Crane's fully turbulent friction factor), the angle and, for a smooth bend, r/D; or a
// user-specified loss factor with its multipliers by diameter.
#pragma once

#include "ui/dialogs/junction/FittingLossForm.h"
#include "ui/dialogs/junction/OptimizationPanel.h"

#include "platform/ui/Grid.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

class CJctElbow;
class CPipe;

class ElbowForm : public FittingLossForm, public OptimizationPanel {
public:
    explicit ElbowForm(Model model);

    platform::ui::Frame FRM_Type{this, "FRM_Type"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Type{this, "OPT_Type", {0, 1, 2, 3}};
    platform::ui::Frame FRM_Angle{this, "FRM_Angle"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Angle{this, "OPT_Angle", {0, 1}};
    platform::ui::Label LBL_Angle{this, "LBL_Angle"};
    platform::ui::TextBox TXT_Angle{this, "TXT_Angle"};
    platform::ui::Label LBL_Degree{this, "LBL_Degree"};
    platform::ui::Label LBL_R_D{this, "LBL_R_D"};
    platform::ui::TextBox TXT_R_D{this, "TXT_R_D"};
    platform::ui::Label LBL_Image{this, "LBL_Image"};
    platform::ui::Image IMG_Smooth90{this, "IMG_Smooth90"};
    platform::ui::Image IMG_Smooth45{this, "IMG_Smooth45"};
    platform::ui::Image IMG_Standard90{this, "IMG_Standard90"};
    platform::ui::Image IMG_Standard45{this, "IMG_Standard45"};
    platform::ui::Image IMG_Mitre90{this, "IMG_Mitre90"};
    platform::ui::Image IMG_Mitre45{this, "IMG_Mitre45"};
    platform::ui::TabDialog TAB_Curve{this, "TAB_Curve", 1};
    platform::ui::Grid GRD_LossMultiplier{this, "GRD_LossMultiplier"};
    platform::ui::Label LBL_MultiplierDiameterUnits{this, "LBL_MultiplierDiameterUnits"};
    platform::ui::ComboBox CMB_MultiplierDiameterUnits{this, "CMB_MultiplierDiameterUnits"};
    platform::ui::CommandButton BTN_ScaleMultiplier{this, "BTN_ScaleMultiplier"};
    platform::ui::CommandButton BTN_GetNominalID{this, "BTN_GetNominalID"};
    platform::ui::Label LBL_OptionalColor{this, "LBL_OptionalColor"};
    platform::ui::TextBox TXT_Check{this, "TXT_Check"};
    // A diameter typed into the multiplier table, checked in the hidden box in the unit of the table's column.
    NumberWithUnits multiplierDiameter{"Diameter", TXT_Check, CMB_MultiplierDiameterUnits, Units::DiameterUnits,
                                       kNotBelowZero};
    // The caption of the design factor on the "Optional" tab: what the factor scales for a bend.

protected:
    void FillUnitLists() override;
    void ShowJctData() override;
    void ShowConnectedPipes() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    void KeepDialogDataAfterCustom() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;
    void UpdateStandardLoss() override;
    bool UserLossChosen() const override;
    std::string LockMessage(bool deleteOrInsert) const override;
    int CostOptionShown() const override;

private:
    CJctElbow& elbow() const;
    int TypeIndex() const;
    void OPT_Type_Click(int index);
    void OPT_Angle_Click(int index);
    // The checks that also run on OK; false when the entry was refused.
    bool TXT_Angle_LostFocus();
    bool TXT_R_D_LostFocus();
    double CalcStandardLoss(const CPipe& upstream);
    void ShowBendPicture();
    void HideBendPictures();
    void ShowLossMultipliers();
    void CollectLossMultipliers();
    void ShowConstraints();
    void CollectConstraints();
    void GRD_LossMultiplier_ValidateEdit(platform::ui::EventArgs& e);
    // Refuses an entry: beep, the warning, a negative entry made positive, the box in front with its text chosen.
    void RefuseEntry(platform::ui::TextBox& box, const std::string& message, bool beep);
};
