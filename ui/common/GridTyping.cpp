// Spreadsheet-like editing of the design grids.
#include "ui/common/GridTyping.h"

#include "platform/ui/Form.h"

namespace GridTyping {

namespace {

using platform::ui::Grid;

// Turns typing and clicking on a grid into cell editing. The character and click handlers share
// one test of whether a cell may be edited, then look at its cell data: a list cell gets its list
// opened, another cell gets a text editor holding the typed character. A third handler consumes
// Enter while no editor is open.
bool editableCell(const Grid& g, int row, int col) {
    return g.editable() && !g.isEditing() && row >= g.fixedRows() && col >= g.fixedCols() && row < g.rows() &&
           col < g.cols() && g.cellCheck(row, col) == platform::ui::flexNoCheckbox;
}

// The list cell's editor, opened with its list shown.
void openList(Grid& g) {
    if (g.EditCell()) g.dropDown(true);
}

}  // namespace

void EditAsTyped(Grid& grid) {
    using platform::ui::Event;
    using platform::ui::EventArgs;
    grid.on(Event::KeyPress, [&grid](EventArgs& e) {
        const int key = e.keyAscii;
        // Printable ASCII only, 32 to 126: Backspace (8), Enter (13) and Escape (27) pass through
        // untouched.
        if (key < 32 || key >= 127) return;
        const int r = grid.currentRow(), c = grid.currentCol();
        if (!editableCell(grid, r, c)) return;
        if (grid.cellData(r, c) == kListCell) {
            openList(grid);
            e.keyAscii = 0;
            return;
        }
        // A refused edit returns before the key is cleared, so the event keeps its character.
        if (!grid.EditCell()) return;
        grid.setEditText(std::string(1, static_cast<char>(key)));
        e.keyAscii = 0;
    });
    grid.on(Event::Click, [&grid](EventArgs& e) {
        // EditCell takes no position, so the clicked cell must also be the current one, or the
        // list would open elsewhere.
        if (editableCell(grid, e.row, e.col) && grid.cellData(e.row, e.col) == kListCell &&
            grid.currentRow() == e.row && grid.currentCol() == e.col)
            openList(grid);
    });
    grid.on(Event::KeyDown, [&grid](EventArgs& e) {
        if (e.keyCode == platform::ui::vbKeyReturn && !grid.isEditing()) e.keyCode = 0;
    });
}

}  // namespace GridTyping
