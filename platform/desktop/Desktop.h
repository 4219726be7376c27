// The desktop: real windows for the headless forms, on wxWidgets. This header names no toolkit type, so the
// program can start the desktop without compiling against the toolkit.
#pragma once

#include <functional>
#include <string>

namespace platform::ui {
class Form;
}

namespace platform::desktop {

// Whether the environment names a display to open windows on.
bool displayAvailable();

// Opens the toolkit and installs the desktop's window system, modal loop, message boxes, event pump, clock and
// picture names. False, with the reason, when the display cannot be opened.
bool open(const std::string& programName, std::string& error);
// Puts the headless services back and closes the toolkit; every window must be gone.
void close();
bool isOpen();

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

}  // namespace platform::desktop
