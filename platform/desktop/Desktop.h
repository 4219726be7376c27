// The desktop: real windows for the headless forms, on wxWidgets. This header names no toolkit type, so the
// program can start the desktop without compiling against the toolkit.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace platform::ui {
class Control;
class Form;
}

namespace platform::desktop {

// Whether the environment names a display to open windows on and that display can be opened.
bool displayAvailable();

// Opens the toolkit and installs the desktop's window system, modal loop, message boxes, event pump, clock and
// picture names. False, with the reason, when the display cannot be opened.
bool open(const std::string& programName, std::string& error);
// Puts the headless services back and closes the toolkit; every window must be gone.
void close();
bool isOpen();
// The program's title, which a message box asked for without a title of its own carries (the toolkit would
// otherwise make one of the program's file name).
void setProgramTitle(const std::string& title);

// Runs the event loop until the main form is unloaded (or the loop is ended otherwise).
void run();
// Handles every pending event, paint and idle step until nothing is left to do.
void settle();
// Goes on handling events for a while: the toolkit paints on its own frame clock, a little after it is asked to.
void settleFor(int milliseconds);
// Runs once, the next time the loop has nothing to do.
void whenIdle(std::function<void()> step);

// A picture of the form's window as it stands on screen, written as PNG.
bool writeScreenshot(const ui::Form& form, const std::string& path, std::string& error);
// The size of the form's window (inside the window manager's frame) as the display server holds it, in the
// display's own pixels; false when the form is not on screen.
bool shownSize(const ui::Form& form, int& width, int& height);
// Where the form's window stands on the screen with the window manager's frame round it, in the display's own
// pixels; false when the form is not on screen or is a child window of the main one.
bool shownFrame(const ui::Form& form, int& left, int& top, int& width, int& height);

// Paints a picture box now and waits until the display server has what was painted; false when the box is not on
// screen.
bool paintNow(const ui::Control& box);
// How many times a picture box on screen drew its whole picture, and how many times it moved its pixels with its
// surface's view and drew only the strips uncovered, and its size in pixels; all 0 for a box not on screen.
struct KeptPictureCounts {
    int drawn = 0, moved = 0;
    int width = 0, height = 0;
};
KeptPictureCounts keptPictureCounts(const ui::Control& box);

// What the repaints of a picture box cost, in milliseconds each, timed over n repaints of each kind.
struct RedrawTimes {
    int width = 0, height = 0;  // the box on screen, pixels
    std::size_t items = 0;      // the items of its picture
    // The whole picture drawn anew in the window and shown: the box's picture made, rendered into the kept pixels,
    // copied to the window, the display server waited for.
    double window = 0;
    // The same with every item drawn as vectors straight on the window, as the window did before it kept a picture.
    double windowAllVectors = 0;
    // A repaint with nothing changed (an expose): the kept picture copied to the window.
    double expose = 0;
    // The box's picture made and rendered on an image surface of the window's size, without a window: the raster
    // rendering the window uses, and every item as vectors.
    double headless = 0;
    double headlessAllVectors = 0;
    // The box's picture made alone (the surface's record and the controls on the box as one list).
    double pictureMade = 0;
};
bool timeRedraws(const ui::Control& box, int n, RedrawTimes& times, std::string& error);

}  // namespace platform::desktop
