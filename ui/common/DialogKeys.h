// Keys every dialog answers the same way.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Control.h"

namespace DialogKeys {

// F1 presses the dialog's Help button and Ctrl+K opens the calculator; either key is then used up.
void HandleHelpAndCalculatorKeys(platform::ui::EventArgs& e, platform::ui::CommandButton& help);

}  // namespace DialogKeys
