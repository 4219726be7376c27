// The pictures of the Workspace toolbox's four tools (raised and pressed) and the symbols of the program's own
// commands on the tool bar, drawn by code: "tool:selection:up", "tool:pipe:down", "command:run".
#pragma once

#include "platform/canvas/DisplayList.h"

#include <optional>
#include <string>
#include <vector>

namespace ToolPictures {

// The keyboard on the button above the tools that lists the workspace's keyboard shortcuts.
inline constexpr const char* kShortcutsPicture = "tool:shortcuts";
// The toolbox tools by name: "selection", "pipe", "zoom", "annotation".
std::string ToolPictureName(const std::string& tool, bool pressed);
// The program's command symbols ("run", "checklist", ...), each named "command:" and the symbol.
const std::vector<std::string>& CommandSymbols();
// The drawing of a tool or command picture; nothing for another name.
std::optional<platform::canvas::DisplayList> Drawing(const std::string& name);

}  // namespace ToolPictures
