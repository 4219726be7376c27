// The screen's pixels read from the X server itself. The X headers stay in this file: their macros (None, Bool,
// Status) would clash with the toolkit's names elsewhere.
#include "platform/desktop/DesktopWindows.h"

#include <algorithm>

#include <wx/image.h>
#include <wx/utils.h>

// Last: nothing after them may use the names their macros take.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::desktop {

// The display server's pixels of a screen area, read afresh. A copy from the toolkit's screen device context reads
// through a cairo surface of the root window that keeps a snapshot of what it read the first time: a window that
// opened later where another stood came back with the other one's pixels.
wxImage x11ScreenImage(const wxRect& area) {
    if (wxGetDisplayInfo().type != wxDisplayX11) return {};
    Display* display = wxGetX11Display();
    if (!display || area.width <= 0 || area.height <= 0) return {};
    // Everything the program drew is with the server before its pixels are read.
    XSync(display, False);
    const int screenWidth = DisplayWidth(display, DefaultScreen(display)), screenHeight = DisplayHeight(display, DefaultScreen(display));
    const int left = std::max(0, area.x), top = std::max(0, area.y);
    const int right = std::min(screenWidth, area.x + area.width), bottom = std::min(screenHeight, area.y + area.height);
    wxImage image(area.width, area.height, true);
    if (right <= left || bottom <= top) return image;
    XImage* pixels = XGetImage(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(right - left),
                               static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (!pixels) return {};
    // The channels where the visual's masks put them.
    auto channel = [](unsigned long pixel, unsigned long mask) -> unsigned char {
        if (mask == 0) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        const unsigned long most = mask >> shift;
        return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / most);
    };
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const unsigned long p = XGetPixel(pixels, x - left, y - top);
            image.SetRGB(x - area.x, y - area.y, channel(p, pixels->red_mask), channel(p, pixels->green_mask), channel(p, pixels->blue_mask));
        }
    XDestroyImage(pixels);
    return image;
}


}  // namespace platform::desktop
