// The desktop's help window: a help page of the headless help service shown formatted, in the toolkit's HTML
// window, one window for every page asked for.
#pragma once

#include "platform/system/HtmlHelp.h"

namespace platform::desktop {

// Shows the page in the help window (made when there is none, brought to the front when there is) at its anchor.
bool showHelpPage(const platform::system::HelpPage& page);
// Closes the help window, if one is open.
void closeHelpWindow();

}  // namespace platform::desktop
