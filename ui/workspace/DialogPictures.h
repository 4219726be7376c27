// The small pictures of the program's dialogs, drawn by code: the Checklist's item marks ("CheckOn", "CheckOff",
// "CheckDisabled") and Scale/Flip Workspace's pictures of what each choice does ("ScaleHorizontal", "FlipVertical" ...).
#pragma once

#include "platform/canvas/DisplayList.h"

#include <optional>
#include <string>
#include <vector>

namespace DialogPictures {

// Every name Drawing knows.
const std::vector<std::string>& Names();
// The drawing of a dialog picture in a 480-twip square; nothing for another name.
std::optional<platform::canvas::DisplayList> Drawing(const std::string& name);

}  // namespace DialogPictures
