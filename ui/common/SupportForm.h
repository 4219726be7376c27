// The contact information window: the maker's contact details and, from "support.fil" of the program folder,
// the local distributor's.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <string>

class SupportForm : public platform::ui::Form {
public:
    SupportForm();

    platform::ui::Label LBL_1{this, "LBL_1"};
    platform::ui::Label LBL_Corvane{this, "LBL_Corvane"};
    platform::ui::Label LBL_2{this, "LBL_2"};
    platform::ui::Label LBL_Dist{this, "LBL_Dist"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};

    // Nine lines, each ended by CR LF.
    static std::string GetContactText();
    // What the distributor area shows of the support file's text: a text beginning with "http://" loses its
    // first three lines when more than one character follows them.
    static std::string DistributorText(const std::string& supportText);

private:
    void Form_Load();
};
