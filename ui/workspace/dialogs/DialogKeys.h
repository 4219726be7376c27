// What every workspace dialog shares: Ctrl+K for the calculator, F1 and the Help button for its help topic, the
// main window brought forward when it unloads, and the warning box with the program's title.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"

namespace WorkspaceDialogs {

void AttachKeys(platform::ui::Form& form, platform::ui::CommandButton* help, int32_t helpTopic);
void ShowHelpTopic(int32_t helpTopic);
// A beep, then the text with the warning icon.
void Warn(const std::string& text);
// The question with Yes and No (No the default when asked); true for Yes.
bool AskYesNo(const std::string& text, bool noIsDefault, bool questionIcon = true);

}  // namespace WorkspaceDialogs
