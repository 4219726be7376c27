// Copy as text in the Model Data window: the selected cells of the active grid or the selected entries of the
// active list, as plain text on the clipboard.
#pragma once

#include <string>

namespace platform::ui {
class Control;
class Form;
}  // namespace platform::ui

namespace INPUTMOD {

// Grid cells joined by tabs, each row ended by a carriage return; the selection is taken from its smaller to
// its larger row and column whichever way it was dragged. A selection from row 1 to the last row takes the
// header row too, one from column 1 to the last column the number column. List entries: each selected one
// followed by a carriage return. Any other control: the empty text.
std::string SelectionText(const platform::ui::Control* control);
// The Edit menu's Copy while the Model Data window is active: its active control's selection replaces the
// clipboard's content.
void CopyGridSelectionAsText(const platform::ui::Form& inputWindow);

}  // namespace INPUTMOD
