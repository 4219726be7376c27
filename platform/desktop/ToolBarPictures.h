// The tool bar's pictures and text style: the desktop theme's standard icons where a command has one, the
// program's own drawings for the rest, shown as the command bar's display settings ask (pictures only, text only,
// or both).
#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/toolbar.h>

#include "platform/ui/CommandBar.h"

namespace platform::desktop {

// Tool bar pictures are this many pixels square.
constexpr int kToolBarPicturePixels = 24;

// The picture a tool names: "art:NAME" is the theme's icon NAME (or its symbolic form), else the program's
// drawing "command:NAME"; any other name is the program's drawing of that name. Null when there is none.
wxBitmap toolBarPicture(const std::string& name, int pixels = kToolBarPicturePixels);
// A display list rendered on a transparent bitmap of that many pixels square.
wxBitmap bitmapOfDrawing(const std::string& name, int pixels);
// Sets the bar's text style from the display its tools have on their bands: pictures only (the default look
// when every tool has a picture), pictures with text below or at the right, or text only.
void applyToolBarStyle(wxToolBar& tools, const ui::CommandBar& bar, int firstEntryId);

}  // namespace platform::desktop
