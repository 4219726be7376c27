// What a picture box shows: the drawing surface that paints it, and the images, labels, lines and shapes that lie
// on it. A window with thousands of labels and icons on one box paints them all as one picture instead of making a
// widget of each; the tests render the same picture without a screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/DisplayList.h"

namespace platform::ui {
class Control;
}

namespace platform::canvas {

// Turns an image control's picture name into its drawing; empty for a name it does not know.
class PictureNames {
public:
    virtual ~PictureNames() = default;
    virtual std::optional<DisplayList> drawing(const std::string& name) const = 0;
};

// The picture names of the program; null puts back the default, which knows none. Gives the previous one.
std::shared_ptr<PictureNames> setPictureNames(std::shared_ptr<PictureNames> next);
const PictureNames& pictureNames();

// Which surface paints which picture box, held beside the boxes: the window that owns both says so once, and a
// screen asks for the box it shows. A null surface undoes it.
void paintBoxWith(const ui::Control& box, const Canvas* surface);
const Canvas* surfaceOf(const ui::Control& box);

// The surface's drawing (the box's back colour when none paints it), the text printed into the box, then every
// visible image, label, line and shape held by the box, in their stacking order, in twips of the box.
DisplayList BoxPicture(const ui::Control& box, const PictureNames& names);
DisplayList BoxPicture(const ui::Control& box);

// An image, line or shape that stands on a form or a frame, drawn on its own: the rectangle it takes in twips of its
// container (a line's two ends and its pen) and its drawing in twips from that rectangle's corner, over the
// container's back colour. Nothing for another kind of control.
struct ControlDrawing {
    int left = 0, top = 0, width = 0, height = 0;
    DisplayList picture;
};
std::optional<ControlDrawing> DrawingOfControl(const ui::Control& control, const PictureNames& names);

// A count that changes whenever what BoxPicture gives may have changed.
std::uint64_t BoxChangeCount(const ui::Control& box);

// A value that changes whenever BoxPicture may give another picture apart from the surface's drawing in an XOR mode
// (the rubber band, outlines being dragged, a pipe being drawn): while it stays, a screen keeps the picture it made
// and paints only that drawing over it. The moves of the surface's view (Canvas::shiftView) leave it as it was while
// everything on the box moved with them: the picture is then the kept one moved by the difference of the surface's
// shifted twips. It visits the controls on the box, so it is asked only after BoxChangeCount changed.
std::uint64_t BoxPictureSignature(const ui::Control& box);

// The surface's change count without its drawing in an XOR mode (rubber bands, outlines being dragged): a screen
// keeps its picture while only that drawing changes and paints it over the kept picture.
std::uint64_t pictureChangeCount(const Canvas& surface);
void forgetOverlayChanges(const Canvas& surface);

// Controls that a press and a move drag on their own (an image dragged from a toolbox onto a picture, a label
// dragged to its new place): the screen shows the drag and raises DragOver and DragDrop on the control under the
// pointer where the mouse is let go. Held beside the controls, as the surfaces are.
void dragAutomatically(const ui::Control& control, bool on);
bool isDraggedAutomatically(const ui::Control& control);

}  // namespace platform::canvas
