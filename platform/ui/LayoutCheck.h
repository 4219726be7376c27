// What a person would find wrong with a form's layout, found without a display.
#pragma once

#include <string>
#include <vector>

namespace platform::ui {

class Form;

// Each finding names the form and the controls: two visible sibling controls that overlap (on the same tab of a
// tab dialog; a control within a tab strip's client area is its page), a control that leaves its container, a caption
// wider than its control in the control's font, a grid's heading wider than its column or taller than its row, a form
// larger than 1280 x 800 pixels (the main window: larger than the screen; a child window of it: larger than its
// client area; a form at the main window's place and size stands in for it), a visible control still at the default
// rectangle, a window smaller than what it holds needs (a control nearer a dialog's right or bottom edge than a gap,
// or against its frame's, two bordered controls pressed together).
std::vector<std::string> layoutProblems(const Form& form);
// The grids' part of that: a heading (of a fixed row, or of a fixed column) wider than its column or taller than its
// row in the grid's font, for a form that places its controls by its own code as well.
std::vector<std::string> gridHeadingProblems(const Form& form);
// What a person reading the form would miss, for every tab page at once: a text box, list, progress bar or number
// shown without a caption beside it or above it (a frame's caption counts for what it holds when that stands on one
// line; the tab's caption, or the form's title, for the only one on its page); a text cut by its control (a caption,
// a text box's or combo box's text, a list's entry, a grid's cell, a wrapped label's last lines); a list that shows
// fewer than four of its lines; a tab page or a form that shows nothing.
std::vector<std::string> readingProblems(const Form& form);

}  // namespace platform::ui
