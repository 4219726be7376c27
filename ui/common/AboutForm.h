// The About window: the program's picture, title, description and legal warning, with System Info, Caution and
// Credits.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <string>

class AboutForm : public platform::ui::Form {
public:
    AboutForm();

    platform::ui::PictureBox picFrame{this, "picFrame"};
    platform::ui::PictureBox picIcon{this, "picIcon"};
    // What picIcon shows: a picture box paints the images it holds, not a picture of its own.
    platform::ui::Image imgIcon{this, "imgIcon"};
    platform::ui::Label lblTitle{this, "lblTitle"};
    platform::ui::Label lblDescription{this, "lblDescription"};
    platform::ui::Label lblDisclaimer{this, "lblDisclaimer"};
    platform::ui::ControlArray<platform::ui::Line> linSeparator{this, "linSeparator", {0, 1}};
    platform::ui::CommandButton cmdOK{this, "cmdOK"};
    platform::ui::CommandButton cmdSysInfo{this, "cmdSysInfo"};
    platform::ui::CommandButton BTN_Caution{this, "BTN_Caution"};
    platform::ui::CommandButton BTN_Credits{this, "BTN_Credits"};

    // The caution shown by Caution...
    static std::string GetCautionText();
    // The maker's word shown by Credits...
    static std::string GetCreditsText();

private:
    void Form_Load();
};
