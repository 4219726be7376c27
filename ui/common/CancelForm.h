// The progress window: a text and Cancel for long operations. Cancel only sets Cancelled; the operation that
// showed the window polls it, updates the text with SetLabel and unloads the window when it ends.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>

class CancelForm : public platform::ui::Form {
public:
    CancelForm();

    static constexpr int16_t kPlainMode = 0;
    static constexpr int16_t kKbaseValidateMode = 3;

    platform::ui::Label LBL_Info{this, "LBL_Info"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};

    // The main text, kept by the caller that shows the window modally.
    std::string PrimeLabel;
    int16_t ShowMode() const { return showMode_; }

    void SetLabel(const std::string& text);
    // Shows the window modally in the knowledge-base validation mode.
    void ShowKbaseValidate();

private:
    int16_t showMode_ = kPlainMode;
};
