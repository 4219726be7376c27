// The Renumber window: gives the selected pipes and junctions new numbers in sequence along their flow chains,
// from the lowest number of the selection or from a number typed, with an increment.
#pragma once

#include <string>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class RenumberForm : public platform::ui::Form {
public:
    // The selection renumbered is the model's.
    explicit RenumberForm(Model model);

    platform::ui::Frame FRM_Objects{this, "FRM_Objects"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Objects{this, "OPT_Objects", {0, 1, 2}};
    platform::ui::Frame FRM_StartWith{this, "FRM_StartWith"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_StartWith{this, "OPT_StartWith", {0, 1}};
    platform::ui::TextBox TXT_StartNum{this, "TXT_StartNum"};
    platform::ui::Label LBL_Increment{this, "LBL_Increment"};
    platform::ui::ComboBox CMB_Increment{this, "CMB_Increment"};
    platform::ui::CheckBox CHK_Force{this, "CHK_Force"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

private:
    void startStates();
    void incrementChanged();
    void okClick();
    // The last increment text that was a usable increment: a refused one is put back to it.
    std::string lastIncrement_ = "1";
    Model model_;
    bool adjusting_ = false;
};
