// A box's picture drawn on a screen without copying its surface's record into one list first.
#pragma once

#include <cstdint>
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
// The chosen items alone (positions in `items`, ascending), as renderOnRaster draws them.
void renderItemsOnRaster(cairo_t* cr, const std::vector<Primitive>& items, const std::vector<std::uint32_t>& chosen,
                         double twipsToDevice, ScreenLayer layer = ScreenLayer::All);

// The layers drawn over what an image surface holds, under, record and over one after another as renderOnRaster
// draws them, in `bands` of rows drawn at once, each on a thread of its own (0: as many as the processor's cores
// and the picture's size make worth it, at most eight; a band has 16 rows at least). The pixels are those of drawing
// it whole in one pass.
void renderLayersOnImage(cairo_surface_t* image, const BoxPictureLayers& layers, double twipsToDevice, ScreenLayer layer,
                         int bands = 0);
// The rows renderLayersOnImage gives its bands: the first row of each and, last, the device's height. Each band is
// given about the same work (a long stroke costs by its length, a label or an icon by itself), not the same rows.
std::vector<int> rowsOfBands(const BoxPictureLayers& layers, double twipsToDevice, int height, int bands);

// Boxes by the cells of a grid they meet: what meets a part of the plane is found without visiting every box.
class PlaceGrid {
public:
    // Boxes whose left is not a number are never found; `always` are found by every part asked for.
    void build(const std::vector<Rect>& boxes, const std::vector<std::uint32_t>& always);
    // Sets the bit of every box that may meet `area` (and of every `always` one) in `bits`, a bit per box.
    void mark(const Rect& area, std::vector<std::uint64_t>& bits) const;

private:
    bool cellsOf(const Rect& box, int& c1, int& r1, int& c2, int& r2) const;
    double left_ = 0, top_ = 0, cell_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> starts_;   // per cell, where its boxes begin in entries_ (one more at the end)
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint32_t> always_;   // also the boxes that meet too many cells to be worth listing in each
};

// Where a box's picture puts what it draws, taken from the box as it stands: drawing a part of it (the strips a
// scroll uncovers) then visits what may meet that part, not the tens of thousands of items and icons and labels of a
// large network. It holds while the surface's record and what stands on the box only move with the view (what
// BoxPictureSignature keeps the same): places are kept against the surface's shifted twips.
class BoxPlaceIndex {
public:
    explicit BoxPlaceIndex(const ui::Control& box);
    // The picture's layers for the part `within` of the box (twips from its corner, as it stands now), with the
    // positions in the record of the items that may meet it in `chosen`, ascending. False when the surface's record
    // no longer has the items the index was made of: the part is then drawn with BoxPictureInLayers.
    bool layersWithin(const ui::Control& box, const TwipsArea& within, BoxPictureLayers& layers, std::vector<std::uint32_t>& chosen);

private:
    const void* surface_ = nullptr;
    std::size_t itemCount_ = 0;
    double shiftX_ = 0, shiftY_ = 0;
    PlaceGrid items_;
    // Everything held by the box in its stacking order, and the images' and labels' places among them.
    std::vector<const ui::Control*> held_;
    PlaceGrid heldPlaces_;
    std::vector<std::uint64_t> bits_;
};

}  // namespace platform::canvas
