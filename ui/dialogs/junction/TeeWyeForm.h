// "Tee/Wye Specifications": the geometry, loss model and branch angle of a tee or wye, and which of its three pipes
// is leg a, b and c, arranged around a picture that may follow the junction icon's rotation.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"

class CJctTeeWye;

class TeeWyeForm : public JunctionForm {
public:
    explicit TeeWyeForm(Model model);

    platform::ui::Frame FRM_Type{this, "FRM_Type"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Type{this, "OPT_Type", {0, 1, 2, 3}};
    platform::ui::Frame FRM_LossType{this, "FRM_LossType"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_LossType{this, "OPT_LossType", {1, 2}};
    platform::ui::Label LBL_Angle{this, "LBL_Angle"};
    platform::ui::TextBox TXT_Angle{this, "TXT_Angle"};
    platform::ui::Label LBL_Degree{this, "LBL_Degree"};
    platform::ui::CheckBox CHK_SyncArrangement{this, "CHK_SyncArrangement"};
    platform::ui::CommandButton BTN_Left{this, "BTN_Left"};
    platform::ui::CommandButton BTN_Right{this, "BTN_Right"};
    platform::ui::Label LBL_Message{this, "LBL_Message"};
    platform::ui::ControlArray<platform::ui::Label> LBL_Pipes{this, "LBL_Pipes", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_Pipes{this, "CMB_Pipes", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Tee_0{this, "IMG_Tee_0", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Tee_90{this, "IMG_Tee_90", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Tee_180{this, "IMG_Tee_180", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Tee_270{this, "IMG_Tee_270", {0, 1, 2, 3}};

    // Where the label and the pipe list of a slot (0 top, 1 right, 2 bottom, 3 left) stand in the arrangement
    // frame, twips.
    static int ArrangementLabelLeft(int slot);
    static int ArrangementLabelTop(int slot);
    static int ArrangementComboLeft(int slot);
    static int ArrangementComboTop(int slot);
    // The slot of a leg (0 a, 1 b, 2 c) at an arrangement rotation of 0 to 3 quarter turns clockwise.
    static int LegSlot(int leg, int rotation);

    int ArrangementRotation() const { return rotation_; }

protected:
    void ShowJctData() override;
    void ShowConnectedPipes() override {}
    bool ValidateForm() override;
    void CollectJctData() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    // A changed leg order reaches the model junction with its pipe tags and label.
    int16_t WriteBackCopyLevel() const override { return 0; }

private:
    CJctTeeWye& tee() const;
    void DrawArrangement();
    void CMB_Pipes_Click(int list);
    void Rotate(int step);
    void CHK_SyncArrangement_Click();
    int16_t ListPipeNumber(int list);
    int rotation_ = 0;
};
