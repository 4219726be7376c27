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
BoxPictureLayers BoxPictureInLayers(const ui::Control& box);

// The items alone, as renderOnRaster draws them, without a background.
void renderItemsOnRaster(cairo_t* cr, const std::vector<Primitive>& items, double twipsToDevice, ScreenLayer layer = ScreenLayer::All);

}  // namespace platform::canvas
