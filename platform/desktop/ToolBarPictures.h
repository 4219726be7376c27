// The tool bar's pictures and text style: the desktop theme's standard icons where a command has one, the
// program's own drawings for the rest, shown as the command bar's display settings ask (pictures only, text only,
// or both).
#pragma once

#include <string>
#include <vector>

#include <wx/bitmap.h>

#include "platform/desktop/WrappingToolBar.h"
#include "platform/ui/CommandBar.h"

namespace platform::desktop {

// Tool bar pictures are this many pixels square.
constexpr int kToolBarPicturePixels = 24;

// The picture a tool names: "art:NAME" is the theme's icon NAME (or its symbolic form), else the program's
// drawing "command:NAME"; any other name is the program's drawing of that name. Null when there is none.
wxBitmap toolBarPicture(const std::string& name, int pixels = kToolBarPicturePixels);
// A display list rendered on a transparent bitmap of that many pixels square.
wxBitmap bitmapOfDrawing(const std::string& name, int pixels);
// The text style the display of the bar's tools on their bands asks for (the first tool with a display of its own
// speaks for the bar): pictures only (the default look), pictures with text below or at the right, or text only.
ToolCaptions toolBarCaptions(const ui::CommandBar& bar, const std::vector<int>& toolIds);

}  // namespace platform::desktop
