// The tip of the day window: a random line of the tips file, Next Tip, and the box that shows tips at start-up.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>
#include <vector>

class TipForm : public platform::ui::Form {
public:
    TipForm();

    platform::ui::CheckBox chkLoadTipsAtStartup{this, "chkLoadTipsAtStartup"};
    platform::ui::CommandButton cmdNextTip{this, "cmdNextTip"};
    platform::ui::CommandButton cmdOK{this, "cmdOK"};
    platform::ui::PictureBox picTip{this, "picTip"};
    platform::ui::Label lblHeading{this, "lblHeading"};
    platform::ui::Label lblTipText{this, "lblTipText"};
    platform::ui::Image IMG_AppIcon{this, "IMG_AppIcon"};

    // Reads every line of the tips file as a tip and shows a random one; always true.
    bool LoadTips();
    void DisplayCurrentTip();
    // At start-up: shown modally when there is a tips file, otherwise unloaded.
    void ShowFromStartup();

    // The tips read, in file order, and the number (from 1) of the one shown; 0 before the first pick.
    const std::vector<std::string>& Tips() const { return tips_; }
    int32_t CurrentTip() const { return currentTip_; }

private:
    void Form_Load();
    void cmdOK_Click();
    void PickRandomTip();

    std::vector<std::string> tips_;
    int32_t currentTip_ = 0;
    bool fromStartup_ = false;
    std::string tipsFile_;
};
