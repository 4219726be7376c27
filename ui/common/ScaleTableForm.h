// "New Scale Table": the name, type and format of a new scale table of a cost database. Time tables scale by a
// multiplier only, so choosing Time takes the Cost format away.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

class ScaleTableForm : public platform::ui::Form {
public:
    ScaleTableForm();

    static constexpr int32_t kHelpTopic = 2509;

    platform::ui::Label LBL_Name{this, "LBL_Name"};
    platform::ui::TextBox TXT_Name{this, "TXT_Name"};
    platform::ui::Frame FRA_TableType{this, "FRA_TableType"};
    platform::ui::Frame FRA_TableFormat{this, "FRA_TableFormat"};
    // Types 1 Diameter, 2 Time, 3 Power, 4 Cv; formats 1 Multiplier, 2 Cost.
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_TableType{this, "OPT_TableType", {1, 2, 3, 4}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_TableFormat{this, "OPT_TableFormat", {1, 2}};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // The selected type (1 to 4) and format (1 or 2); -1 when none is selected.
    int32_t TableType();
    int32_t TableFormat();

private:
    void OPT_TableType_Click(int index);
    void Form_KeyDown(platform::ui::EventArgs& e);
    void Form_QueryUnload(platform::ui::EventArgs& e);
};
