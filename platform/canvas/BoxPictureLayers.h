// A box's picture drawn on a screen without copying its surface's record into one list first.
#pragma once

#include <vector>

#include <cairo.h>

#include "platform/canvas/DisplayList.h"
#include "platform/canvas/Renderer.h"

namespace platform::ui {
class Control;
}

namespace platform::canvas {

// BoxPicture in three layers, drawn one over the other: the background (under), the surface's items where the
// surface keeps them (record; null when under holds the whole picture) and the surface's children with what is
// printed into and held by the box (over, on a transparent background).
struct BoxPictureLayers {
    DisplayList under;
    const std::vector<Primitive>* record = nullptr;
    DisplayList over;
};
// A part of a box, twips from its corner.
struct TwipsArea {
    double left = 0, top = 0, right = 0, bottom = 0;
};
// With `within`, the images and labels held by the box wholly outside that part are left out: what a screen needs
// to draw that part alone.
BoxPictureLayers BoxPictureInLayers(const ui::Control& box, const TwipsArea* within = nullptr);

// The items alone, as renderOnRaster draws them, without a background.
void renderItemsOnRaster(cairo_t* cr, const std::vector<Primitive>& items, double twipsToDevice, ScreenLayer layer = ScreenLayer::All);

}  // namespace platform::canvas
