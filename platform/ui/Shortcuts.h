// A command bar tool's shortcut as people read it: "Ctrl+S", "Ctrl+Shift+F5", "Del". The layout file keeps it so,
// and the menus show it beside the tool's caption.
#pragma once

#include <string>

namespace platform::ui {

// Empty for none, or for a key that has no name here.
std::string shortcutName(int keyCode, int shift);
// The key code and shift mask a name gives; false, changing nothing, for a text that names no such key.
bool parseShortcut(const std::string& name, int& keyCode, int& shift);

}  // namespace platform::ui
