// The options window: an explanation, up to five option buttons, an optional box to remember the choice, and
// an optional automatic OK after 30 seconds. Callers load it, set the caption, the Show... switches, the
// explanation, NumOptions and the option captions, select the default option, call ArrangeForm (and SetTimer),
// show it modally, read CancelProp, OptChosen and RememberChecked, and unload it. In a batch run it never
// waits: it takes the option selected when it is shown.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <string>

class GeneralOptionsForm : public platform::ui::Form {
public:
    GeneralOptionsForm();

    static constexpr int kMaxOptions = 5;
    // The automatic OK of SetTimer, in milliseconds.
    static constexpr int kAutoAnswerMilliseconds = 30000;

    platform::ui::Timer TIM_Timer{this, "TIM_Timer"};
    platform::ui::Label LBL_GeneralOptions{this, "LBL_GeneralOptions"};
    platform::ui::ControlArray<platform::ui::Line> LIN_Separator{this, "LIN_Separator", {0, 1}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GeneralOptions{this, "OPT_GeneralOptions", {0, 1, 2, 3, 4}};
    platform::ui::CheckBox CHK_RememberSelection{this, "CHK_RememberSelection"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    // Hidden; measures option captions.
    platform::ui::Label LBL_TestWidth{this, "LBL_TestWidth"};

    // How many options are offered (0 to 5).
    int16_t NumOptions = 0;
    // The window was cancelled.
    bool CancelProp = false;
    // The index of the chosen option; −1 when none was chosen.
    int16_t OptChosen = -1;
    bool RememberChecked = false;

    bool ShowHelp() const { return showHelp_; }
    bool ShowCancel() const { return showCancel_; }
    bool ShowRemember() const { return showRemember_; }
    bool ShowExplanationLabel() const { return showExplanationLabel_; }
    bool ShowSeparator() const { return showSeparator_; }
    // Each also shows or hides its control.
    void SetShowHelp(bool state);
    void SetShowCancel(bool state);
    void SetShowRemember(bool state);
    void SetShowExplanationLabel(bool state);
    void SetShowSeparator(bool state);
    int32_t HelpID() const { return helpID_; }
    void SetHelpID(int32_t contextId) { helpID_ = contextId; }

    // Lays the window out around its texts; with makeFormOnTop it becomes a top-most window.
    void ArrangeForm(bool makeFormOnTop);
    // Starts the 30-second countdown after which OK is pressed.
    void SetTimer();

private:
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Help_Click();
    void stopTimer();
    int captionWidth(const std::string& caption);

    bool showHelp_ = true;
    bool showCancel_ = true;
    bool showRemember_ = true;
    bool showExplanationLabel_ = true;
    bool showSeparator_ = true;
    int32_t helpID_ = 0;
};
