// What the window tests share, without naming a toolkit type: one opened desktop for the whole test program, what
// the screen shows of a control, the headless rendering to compare it with, and a person's mouse and keys.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/DisplayList.h"

namespace platform::ui {
class Control;
class Form;
}  // namespace platform::ui

namespace platform::desktop::testing {

// Opens the desktop before the first test and closes it after the last; without a display the first test fails,
// naming the reason.
class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    int centerX() const { return x + width / 2; }
    int centerY() const { return y + height / 2; }
};

// Where the control's widget (a form: its window) stands on the screen; empty when it has none on screen.
ScreenRect screenRectOf(const ui::Control& control);
// The part of the form's window its controls stand in (the window less its frame, menus and bars), on the screen;
// empty when the form has no window on screen.
ScreenRect clientRectOf(const ui::Form& form);
// Whether the control's widget (a form: its window) is on screen and takes input (no modal window holds it).
bool isEnabledOnScreen(const ui::Control& control);
// Moves and sizes the form's window as the window manager does for a person who drags its frame, in pixels.
void placeWindowOf(const ui::Form& form, int x, int y, int width, int height);
// What the screen shows there, taken from the display server after every pending paint.
Picture screenPictureOf(const ui::Control& control);
// The headless rendering of a display list at the screen's resolution, through a PNG file as the program writes it.
Picture headlessPicture(const canvas::DisplayList& list, const std::string& folder);
// The share of the two pictures' common area whose colours differ by more than a tenth in some channel.
double differingShare(const Picture& a, const Picture& b);
bool savePng(const Picture& picture, const std::string& path);
// Keeps a picture for a person to look at in the folder STRAVO_SCREENSHOT_DIR names (nothing when it is unset).
void keepForReview(const Picture& picture, const std::string& name);

// A person's mouse and keys, as real input events through the display server.
void clickAt(int x, int y);
void doubleClickAt(int x, int y);
// Three clicks in a row at one point, as a person selects a box's whole line.
void tripleClickAt(int x, int y);
// A press at one point, the mouse moved there in small steps with the button held, and the release: a person's drag.
// `modifiers` are the toolkit's (wxMOD_SHIFT, wxMOD_CONTROL) held throughout.
void dragWithMouse(int fromX, int fromY, int toX, int toY, int modifiers = 0);
// A right click, as a person asks for a pop-up.
void rightClickAt(int x, int y);
// The steps of a drag one at a time, for a look at the screen while the button is still held: the button pressed at a
// point, the mouse moved with it held, and its release.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 3;
void pressMouseAt(int x, int y, int button = kLeftButton);
void moveMouseTo(int x, int y);
void releaseMouse(int button = kLeftButton);
void typeText(const std::string& text);
void pressKey(int wxKeyCode, int modifiers = 0);
// Keys by xdotool's names ("End", "alt+o", "Escape"), through the display server to the window with the focus.
void pressKeys(const std::string& keys);
// Keys for pressKey where no toolkit header is at hand (the toolkit's codes of these keys are their characters).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kDeleteKey = 127;
// Types into the toolkit's own dialog (a file chooser) that stands a while from now: the keys (xdotool's names and
// text, as `xdotool key` and `xdotool type` take them) go to the visible window that is none of the program's forms.
void typeIntoToolkitDialogSoon(const std::string& text, const std::string& keysAfter, int afterMilliseconds = 1200);
// The close box of the form's window.
void closeWindowOf(const ui::Form& form);
// Runs `step` once the next modal message box stands, with its text; `step` answers it (pressButton).
void whenMessageBoxShows(std::function<void(const std::string& text)> step);
// Presses the button of that caption in the message box standing now, with the mouse; false when it has none.
bool pressMessageBoxButton(const std::string& caption);
// A message box (or input box) that stands unanswered this long, a disk-full error or a question no step of the test
// expects, fails the running test with the box's title and text and is closed as Escape closes it: the test meets
// it within this time instead of at the test command's limit. Watched from the desktop's opening on (a minute unless
// set; a test of the watch shortens it); zero without an opened desktop.
void setUnansweredBoxLimit(std::chrono::milliseconds limit);
std::chrono::milliseconds unansweredBoxLimit();
// Runs `step` once `ready` holds (a modal form stands, with its own loop running), from a timer of that loop.
void whenReady(std::function<bool()> ready, std::function<void()> step);
// Runs `step` once the next pop-up menu stands on the screen, holding the keyboard, from a timer of the loop the
// menu runs: keys sent from `step` reach the menu, however late it comes.
void whenPopupMenuShows(std::function<void()> step);
// Chooses the entry of a command bar's tool in the menus of the form's window, as the toolkit reports a person's
// choice.
void chooseMenuEntry(const ui::Form& form, int toolId);
// The keys the menus of the form's window name beside a tool's entry ("Ctrl+S"); empty when none or no entry.
std::string menuEntryShortcut(const ui::Form& form, int toolId);
// The menus of the form's window as they stand: each entry's label (with its access-key mark, without the keys
// shown beside it), the tool it clicks (0 for a drop-down), whether it can be chosen, and a drop-down's entries.
struct MenuEntry {
    std::string label;
    int toolId = 0;
    bool enabled = true;
    std::vector<MenuEntry> entries;
};
std::vector<MenuEntry> menuBarOf(const ui::Form& form);
// The child window whose page stands in front of the main form's window; null when none.
ui::Form* pageInFront(const ui::Form& main);
// Whether the child window's page carries a menu bar or tool bar of its own.
bool pageHasOwnBars(const ui::Form& page);
// Brings the child window's page to the front as a click on its tab does.
void choosePage(const ui::Form& page);
// The buttons of the tool bar of the form's window, in order: each one's command bar tool, its place on the screen,
// whether it can be clicked, and what the screen shows of it; empty when the window has no tool bar on screen.
struct ToolBarButton {
    int toolId = 0;
    ScreenRect place;
    bool enabled = true;
    Picture picture;
};
std::vector<ToolBarButton> toolBarButtons(const ui::Form& form);
// What the control's widget shows of the control's state, beside what the control holds (a box's or combo's text, a
// check box's value, a list's current entry), as "shown|held"; empty for a control whose widget shows none of these
// or that has no widget on screen.
std::string shownAndHeldStateOf(const ui::Control& control);
// Handles the events pending now and waits until the window manager (when one runs) has placed and mapped every
// window the program shows, so that what a test then reads of the screen is where a person sees it.
void settleScreen();
// The toolkit's warnings and critical messages (its own checks failing, such as a negative size asked of a widget)
// since the desktop was opened, "domain: message" each, in order: a test notes the count before a step and looks at
// those from there on.
std::size_t toolkitComplaintCount();
std::vector<std::string> toolkitComplaintsSince(std::size_t count);
// A complaint of the toolkit that a widget was given less room than its parts take.
bool isSizeComplaint(const std::string& complaint);

}  // namespace platform::desktop::testing
