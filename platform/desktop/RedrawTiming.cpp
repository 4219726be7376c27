// The cost of repainting a picture box on screen, beside the same picture rendered without a window.
#include <chrono>
#include <string>

#include <cairo.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/Renderer.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/SurfacePeer.h"

namespace platform::desktop {

namespace {

// Null at whichever link is missing: no desktop open, a box on no form, a form without a window,
// or a peer that is not a SurfacePeer. The callers test this one pointer.
SurfacePeer* surfacePeerOf(const ui::Control& box) {
    DesktopWindowSystem* windows = desktopWindows();
    FormWindow* window = windows && box.form() ? windows->windowOf(*box.form()) : nullptr;
    return window ? dynamic_cast<SurfacePeer*>(window->peerOf(box)) : nullptr;
}

// A round trip to the display server: it has carried out everything sent before when the pixel comes back.
void waitForTheDisplay(wxWindow& window) {
    wxBitmap pixel(1, 1, 24);
    wxScreenDC screen;
    wxMemoryDC memory(pixel);
    const wxPoint at = window.GetScreenPosition();
    memory.Blit(0, 0, 1, 1, &screen, at.x, at.y);
}

// The mean wall time of one step, loop included. The division needs n of at least 1, which
// timeRedraws ensures before its first call.
template <class Step>
double millisecondsEach(int n, Step step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / n;
}

}  // namespace

bool paintNow(const ui::Control& box) {
    SurfacePeer* peer = surfacePeerOf(box);
    if (!peer || !peer->widget()->IsShownOnScreen()) return false;
    peer->paintNow();
    waitForTheDisplay(*peer->widget());
    return true;
}

// All counts are zero for a box without a surface peer, whether or not a box with one is on
// screen.
KeptPictureCounts keptPictureCounts(const ui::Control& box) {
    SurfacePeer* peer = surfacePeerOf(box);
    if (!peer) return {};
    const wxSize size = peer->widget()->GetClientSize();
    return {peer->keptRenders(), peer->keptMoves(), size.x, size.y};
}

bool timeRedraws(const ui::Control& box, int n, RedrawTimes& times, std::string& error) {
    SurfacePeer* peer = surfacePeerOf(box);
    if (!peer || !peer->widget()->IsShownOnScreen()) {
        error = "the picture box " + box.name() + " is not on screen";
        return false;
    }
    if (n < 1) n = 1;
    // Settling comes before the counters are read below, so paints it brings about stay out of the
    // differences checked later.
    settle();
    wxWindow& panel = *peer->widget();
    const wxSize size = panel.GetClientSize();
    times.width = size.x;
    times.height = size.y;
    times.items = canvas::BoxPicture(box).items.size();
    const int paintsBefore = peer->paints(), rendersBefore = peer->keptRenders();
    times.window = millisecondsEach(n, [&] {
        // Dropping the kept picture makes the next paint draw it anew; the expose loop leaves it
        // in place, so the gap between the two figures is the cost of drawing.
        peer->forgetKeptPicture();
        peer->paintNow();
        waitForTheDisplay(panel);
    });
    times.expose = millisecondsEach(n, [&] {
        peer->paintNow();
        waitForTheDisplay(panel);
    });
    // Every repaint asked for must have been painted, and only the full ones drawn anew, or the figures mean nothing.
    if (peer->paints() - paintsBefore != 2 * n || peer->keptRenders() - rendersBefore != n) {
        error = "the window painted " + std::to_string(peer->paints() - paintsBefore) + " times and drew its picture " +
                std::to_string(peer->keptRenders() - rendersBefore) + " times for " + std::to_string(n) +
                " repaints of each kind";
        return false;
    }
    // Switched on only after the count check, as these paints would upset its sums.
    peer->paintAllVectors(true);
    times.windowAllVectors = millisecondsEach(n, [&] {
        peer->paintNow();
        waitForTheDisplay(panel);
    });
    peer->paintAllVectors(false);
    // The picture kept from the all-vectors paints is dropped and painted again in the usual mode
    // before the headless runs.
    peer->forgetKeptPicture();
    peer->paintNow();

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
    cairo_t* cr = cairo_create(image);
    const double scale = 1.0 / toTwips(1);
    times.headless = millisecondsEach(n, [&] {
        // The picture is built inside the step, so this time includes the building that
        // pictureMade measures alone.
        canvas::renderOnRaster(cr, canvas::BoxPicture(box), scale);
        cairo_surface_flush(image);
    });
    times.headlessAllVectors = millisecondsEach(n, [&] {
        canvas::renderDisplayList(cr, canvas::BoxPicture(box), scale);
        cairo_surface_flush(image);
    });
    std::size_t made = 0;
    times.pictureMade = millisecondsEach(n, [&] { made += canvas::BoxPicture(box).items.size(); });
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    // An empty box passes with nothing made; a box that had items must have yielded some in the
    // last loop.
    return made > 0 || times.items == 0;
}

}  // namespace platform::desktop
