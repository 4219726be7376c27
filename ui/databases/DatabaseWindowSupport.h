// Small services the database windows share: their help topic on Help and F1, the common dialog behaviour, and
// the inert surroundings when no main window is installed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"

namespace DatabaseWindows {

// Opens the help topic; a failing viewer is ignored.
void ShowHelpTopic(int32_t topic);
// Ctrl+K, the main window brought forward on unload, and F1 pressing the Help button.
void AttachWindowBehaviour(platform::ui::Form& form, platform::ui::CommandButton& help, int32_t topic);

}  // namespace DatabaseWindows
