// The "Common Junction Data Edit" window: the data every junction has, entered once for global junction edit and
// written into the template junction. It stays loaded after Cancel, so its entries are offered again.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "files/Model.h"
#include "ui/common/JunctionDialog.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

class CJctCommon;

class GlobalJctCommonForm : public platform::ui::Form, public Junction::JunctionDialog {
public:
    explicit GlobalJctCommonForm(Model model);

    platform::ui::Label LBL_Elevation{this, "LBL_Elevation"};
    platform::ui::TextBox TXT_Elevation{this, "TXT_Elevation"};
    platform::ui::ComboBox CMB_ElevationUnits{this, "CMB_ElevationUnits"};
    platform::ui::Frame FRM_InitialHead{this, "FRM_InitialHead"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_InitialHead{this, "OPT_InitialHead", {0, 1}};
    platform::ui::Label LBL_InitialPressure{this, "LBL_InitialPressure"};
    platform::ui::TextBox TXT_InitialPressure{this, "TXT_InitialPressure"};
    platform::ui::ComboBox CMB_InitialPressureUnits{this, "CMB_InitialPressureUnits"};
    platform::ui::Label LBL_InitialTemperature{this, "LBL_InitialTemperature"};
    platform::ui::TextBox TXT_InitialTemperature{this, "TXT_InitialTemperature"};
    platform::ui::ComboBox CMB_InitialTemperatureUnits{this, "CMB_InitialTemperatureUnits"};
    platform::ui::Frame FRM_Display{this, "FRM_Display"};
    platform::ui::CheckBox CHK_DisplayNumber{this, "CHK_DisplayNumber"};
    platform::ui::CheckBox CHK_DisplayName{this, "CHK_DisplayName"};
    platform::ui::Frame FRM_Icon{this, "FRM_Icon"};
    platform::ui::CheckBox CHK_DefaultIconSize{this, "CHK_DefaultIconSize"};
    platform::ui::Label LBL_IconSize{this, "LBL_IconSize"};
    platform::ui::ComboBox CMB_IconSize{this, "CMB_IconSize"};
    platform::ui::Frame FRM_Design{this, "FRM_Design"};
    platform::ui::Label LBL_JunctionFrictionLoss{this, "LBL_JunctionFrictionLoss"};
    platform::ui::TextBox TXT_DesignFactorJct{this, "TXT_DesignFactorJct"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    NumberWithUnits Elevation{LBL_Elevation, TXT_Elevation, CMB_ElevationUnits, Units::LengthUnits};
    // A pressure, or a head as a length when the head is the guess.
    NumberWithUnits InitialPressure{LBL_InitialPressure, TXT_InitialPressure, CMB_InitialPressureUnits,
                                    Units::PressureUnits};
    NumberWithUnits InitialTemperature{LBL_InitialTemperature, TXT_InitialTemperature, CMB_InitialTemperatureUnits,
                                       Units::TemperatureUnits};

    // Writes the entries into the junction (empty boxes: 0 and "None"; an empty design factor: 1).
    void CollectCommonData(CJctCommon& target);

    // The junction-dialog side the shared entry checks reach.
    platform::ui::Form& DialogForm() override { return *this; }
    int32_t FormUsage() const override { return Junction::kUsageGlobalTemplate; }
    void FormUsage(int32_t) override {}
    void PositionForm(float, float) override {}
    void ShowCustomJctEdit(platform::ui::Form&, int16_t) override {}
    Model DialogModel() const override { return model_; }

private:
    void Form_Load();
    void OPT_InitialHead_Click(int index);
    void CHK_DefaultIconSize_Click();
    void BTN_OK_Click();
    bool valid_ = true;
    // The model whose scratch junction takes the entries.
    Model model_;
};
