// The screen read through Xlib. The toolkit's own screen device copies through a cairo surface of the root window,
// which did not see the drag feedback that a paint had put on screen while the mouse button was held; a connection
// of our own that reads the root window with its children shows what a person sees.
#include "platform/desktop/ScreenCapture.h"

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::desktop {

namespace {

Display* ownConnection() {
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

int lowestBit(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1UL) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// A channel of a pixel as 0 to 255, whatever the width of its mask.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const unsigned long bits = mask >> lowestBit(mask);
    return static_cast<std::uint32_t>(((pixel & mask) >> lowestBit(mask)) * 255UL / bits);
}

}  // namespace

bool readScreenPixels(int x, int y, int width, int height, std::vector<std::uint32_t>& rgb) {
    Display* display = ownConnection();
    if (!display || width <= 0 || height <= 0) return false;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen;
    if (!XGetWindowAttributes(display, root, &screen)) return false;
    rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Only the part on the screen can be read: the server refuses a rectangle that leaves the root window.
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, screen.width), bottom = std::min(y + height, screen.height);
    if (right <= left || bottom <= top) return true;
    XImage* image = XGetImage(display, root, left, top, static_cast<unsigned>(right - left), static_cast<unsigned>(bottom - top),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) {
            const unsigned long pixel = XGetPixel(image, column - left, row - top);
            rgb[static_cast<std::size_t>(row - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column - x)] =
                (channel(pixel, image->red_mask) << 16) | (channel(pixel, image->green_mask) << 8) | channel(pixel, image->blue_mask);
        }
    XDestroyImage(image);
    return true;
}

namespace {

// The window manager's frame of a window: its ancestor that stands right on the root window.
bool managerFrameOf(Display* display, Window window, Window& frame, Window& root) {
    frame = window;
    for (;;) {
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        if (parent == 0 || parent == root) return true;
        frame = parent;
    }
}

}  // namespace

bool readFramePlace(unsigned long window, int& frameX, int& frameY, int& insideX, int& insideY) {
    Display* display = ownConnection();
    if (!display || window == 0) return false;
    Window frame = 0, root = 0, child = 0;
    return managerFrameOf(display, window, frame, root) &&
           XTranslateCoordinates(display, frame, root, 0, 0, &frameX, &frameY, &child) != 0 &&
           XTranslateCoordinates(display, window, root, 0, 0, &insideX, &insideY, &child) != 0;
}

bool readFrameRectangle(unsigned long window, int& x, int& y, int& width, int& height) {
    Display* display = ownConnection();
    if (!display || window == 0) return false;
    Window frame = 0, root = 0, child = 0;
    XWindowAttributes attributes;
    if (!managerFrameOf(display, window, frame, root) || !XGetWindowAttributes(display, frame, &attributes) ||
        !XTranslateCoordinates(display, frame, root, 0, 0, &x, &y, &child))
        return false;
    // The border the server draws round the frame is part of it on the screen.
    width = attributes.width + 2 * attributes.border_width;
    height = attributes.height + 2 * attributes.border_width;
    return true;
}

bool readWindowSize(unsigned long window, int& width, int& height) {
    Display* display = ownConnection();
    XWindowAttributes attributes;
    if (!display || window == 0 || !XGetWindowAttributes(display, window, &attributes)) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
}

}  // namespace platform::desktop
