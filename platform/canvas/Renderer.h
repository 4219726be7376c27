// Renderers of display lists on cairo: PNG, bitmap, SVG and PDF files, and any cairo context.
#pragma once

#include <string>

#include <cairo.h>

#include "platform/canvas/DisplayList.h"

namespace platform::canvas {

// Draws a display list on a cairo context; one twip becomes `twipsToDevice` units of the context's
// user space. The background is painted unless the list's background is transparent.
void renderDisplayList(cairo_t* cr, const DisplayList& list, double twipsToDevice);

// Which items of a list a screen draws: everything, the picture it keeps (all but the drawing in an XOR mode and
// its background), or only that drawing, which it paints over the kept picture while a drag goes on.
enum class ScreenLayer { All, Kept, Overlay };

// Draws a display list on a raster device (the screen, a PNG or bitmap file) as `renderDisplayList` does, but only
// what can be seen there: items wholly outside the context's clip are skipped, texts less than 4 pixels high are
// left out, and each nested picture (a junction icon) is drawn once into pixels per size and then copied.
void renderOnRaster(cairo_t* cr, const DisplayList& list, double twipsToDevice, ScreenLayer layer = ScreenLayer::All);

// Texts lower than this many device pixels are left out of a raster rendering.
constexpr double kSmallestReadableTextPixels = 4.0;

// The size in twips that a display list renders at: its own, or its extent when it has none.
Rect renderBox(const DisplayList& list);

struct SaveResult {
    bool ok = false;
    std::string path;     // the file written
    std::string message;  // why it failed, or a note on what was written instead of what was asked
};

// The PNG bytes of the picture at screen resolution, made in memory (for the clipboard, which needs no file);
// empty when the picture cannot be rendered.
std::string pngBytes(const DisplayList& list);
// PNG at a given resolution (screen resolution by default).
SaveResult writePng(const DisplayList& list, const std::string& path, double twipsPerPixel = kTwipsPerPixel);
// A 24-bit Windows bitmap at a given resolution.
SaveResult writeBmp(const DisplayList& list, const std::string& path, double twipsPerPixel = kTwipsPerPixel);
// Vector files in points (20 twips each).
SaveResult writeSvg(const DisplayList& list, const std::string& path);
SaveResult writePdf(const DisplayList& list, const std::string& path);

// Saves a picture in the format that the file name's extension asks for (png, bmp, svg, pdf, case
// ignored). Metafiles (emf, wmf), which this platform cannot produce, are written as SVG beside the
// name asked ("x.emf" gives "x.emf.svg") and the message says so; any other extension is refused.
SaveResult SavePicture(const DisplayList& list, const std::string& path);

}  // namespace platform::canvas
