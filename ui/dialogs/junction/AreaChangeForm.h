// "Area Change Specifications": two pipes of different flow area joined by a cone or abruptly, whose loss factor
// follows from the area ratio, the direction and the cone angle; or the user's loss factor.
#pragma once

#include "ui/dialogs/junction/FittingLossForm.h"

class CJctAreaChange;

class AreaChangeForm : public FittingLossForm {
public:
    explicit AreaChangeForm(Model model);

    platform::ui::Frame FRM_Type{this, "FRM_Type"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Type{this, "OPT_Type", {0, 1, 2}};
    platform::ui::Frame FRM_Angle{this, "FRM_Angle"};
    platform::ui::TextBox TXT_Angle{this, "TXT_Angle"};
    platform::ui::Label LBL_Degree{this, "LBL_Degree"};
    platform::ui::Label LBL_AreaRatioHeader{this, "LBL_AreaRatioHeader"};
    platform::ui::Label LBL_AreaRatio{this, "LBL_AreaRatio"};
    platform::ui::Label LBL_Image{this, "LBL_Image"};
    platform::ui::Image IMG_ContractionCone{this, "IMG_ContractionCone"};
    platform::ui::Image IMG_ContractionAbrupt{this, "IMG_ContractionAbrupt"};
    platform::ui::Image IMG_ExpansionCone{this, "IMG_ExpansionCone"};
    platform::ui::Image IMG_ExpansionAbrupt{this, "IMG_ExpansionAbrupt"};

protected:
    void AfterWorkingCopyLoaded() override;
    void ShowJctData() override;
    void ShowConnectedPipes() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;
    void UpdateStandardLoss() override;
    bool UserLossChosen() const override;
    std::string LockMessage(bool deleteOrInsert) const override;

private:
    CJctAreaChange& areaChange() const;
    void OPT_Type_Click(int index);
    // The range check of the angle; false when it refused the entry.
    bool CheckAngle();
    bool TXT_Angle_LostFocus();
    double CalcStandardLoss();
    void ShowTransitionPicture();
    void HideTransitionPictures();
    // 2 while a contraction picture shows, 1 an expansion picture, else 0.
    int16_t TransitionShown() const;
    // 1 expansion, 2 contraction, 0 not known from the connected pipes.
    int16_t direction_ = 0;
};
