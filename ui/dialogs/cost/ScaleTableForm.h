// "New Scale Table": the name, type and format of a new scale table of a cost database. Time tables scale by a
// multiplier only, so choosing Time takes the Cost format away.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

class ScaleTableForm : public platform::ui::Form {
public:
    ScaleTableForm();

    platform::ui::TextBox TXT_Name{this, "TXT_Name"};
    platform::ui::Frame FRA_TableType{this, "FRA_TableType"};
    platform::ui::Frame FRA_TableFormat{this, "FRA_TableFormat"};
    // Types 1 Diameter, 2 Time, 3 Power, 4 Cv; formats 1 Multiplier, 2 Cost (index 0 unused).
    platform::ui::OptionButton OPT_TableType1{this, "OPT_TableType", 1};
    platform::ui::OptionButton OPT_TableType2{this, "OPT_TableType", 2};
    platform::ui::OptionButton OPT_TableType3{this, "OPT_TableType", 3};
    platform::ui::OptionButton OPT_TableType4{this, "OPT_TableType", 4};
    platform::ui::OptionButton OPT_TableFormat1{this, "OPT_TableFormat", 1};
    platform::ui::OptionButton OPT_TableFormat2{this, "OPT_TableFormat", 2};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};

    int32_t TableType() const;
    int32_t TableFormat() const { return OPT_TableFormat2.value() ? 2 : 1; }

private:
    void OPT_TableType_Click();
    void Form_QueryUnload(platform::ui::EventArgs& e);
};
