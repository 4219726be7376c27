// How a person edits the cells of a design grid: as in a spreadsheet.
#pragma once

#include "platform/ui/Grid.h"

namespace GridTyping {

// The cell data that marks a cell choosing from a list (the cell shows the drop-down mark).
inline constexpr int32_t kListCell = 1;

// A character typed on a value cell opens its editor with that character as its text; a character typed on, or a
// click on, a list cell opens its list; Enter on the grid while no cell is edited is the grid's (it neither edits
// nor presses the dialog's default button), as Enter in an open editor only commits the cell. A cell the form's
// BeforeEdit refuses stays as it is.
void EditAsTyped(platform::ui::Grid& grid);

}  // namespace GridTyping
