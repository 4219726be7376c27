// In-cell editing of the data grid and a person's actions on it, in the order the grid raises events.
#include "platform/ui/Grid.h"

#include "platform/ui/Form.h"

#include <algorithm>

namespace platform::ui {

namespace {

EventArgs cellArgs(int row, int col) {
    EventArgs args;
    args.row = row;
    args.col = col;
    return args;
}

// Where along one axis of the grid's window a cell's middle stands, in twips: the fixed cells stand first, then the
// cells from the first one scrolled in. A cell scrolled out is taken at the edge of the fixed ones.
float middleOf(int index, int fixed, int first, int count, int (Grid::*size)(int) const, const Grid& grid) {
    float at = 0;
    // For a fixed cell this sum already stops at the cell itself, because min(index, fixed) is
    // then the index.
    for (int i = 0; i < std::min(index, fixed); ++i) at += static_cast<float>((grid.*size)(i));
    if (index >= fixed) {
        // With one fixed column, first 3 and index 4, the sum is column 0 plus column 3, and half
        // of column 4 is added at the end; columns 1 and 2 are scrolled past and take no room.
        for (int i = std::max(first, fixed); i < std::min(index, count); ++i) at += static_cast<float>((grid.*size)(i));
        if (index < first) return at;
    }
    return at + static_cast<float>((grid.*size)(index)) / 2;
}

// A press on a cell as the mouse gives it: the cell, and the point under the mouse within the grid.
EventArgs pressArgs(const Grid& grid, int row, int col) {
    EventArgs args = cellArgs(row, col);
    args.x = middleOf(col, grid.fixedCols(), grid.leftCol(), grid.cols(), &Grid::colWidth, grid);
    args.y = middleOf(row, grid.fixedRows(), grid.topRow(), grid.rows(), &Grid::rowHeight, grid);
    return args;
}

}  // namespace

// Splits at each "|" and keeps empty entries: "a|b" gives a and b, "|a|b" gives the same two, and
// "a|" gives a and an empty text.
std::vector<std::string> Grid::listEntries(const std::string& list) {
    std::vector<std::string> entries;
    std::string current;
    // A leading "|" marks a list whose editor also takes typed text.
    const std::size_t start = (!list.empty() && list[0] == '|') ? 1 : 0;
    for (std::size_t i = start; i < list.size(); ++i) {
        if (list[i] == '|') {
            entries.push_back(current);
            current.clear();
        } else {
            current += list[i];
        }
    }
    // The last entry has no separator after it, so it is added here. An empty list therefore
    // yields one empty entry, and a caller that needs to know whether there is a list must test
    // the list's own text.
    entries.push_back(current);
    return entries;
}

std::string Grid::currentList() const { return comboList_; }

// Gives true when an editor is open on return, and raises nothing if one was open already. It does
// not look at editable_: keyAction and characterAction test that before they call, while program
// code may open an editor on a grid that takes no typing.
bool Grid::EditCell() {
    if (editing_) return true;
    if (row_ < fixedRows_ || col_ < fixedCols_ || row_ >= rows() || col_ >= cols()) return false;
    const int r = row_, c = col_;
    // Loaded before BeforeEdit, so that a handler can replace the list for this one cell with
    // setComboList; loaded later, the column's list would overwrite the handler's.
    comboList_ = cols_[static_cast<std::size_t>(c)].comboList;
    EventArgs before = cellArgs(r, c);
    raise(Event::BeforeEdit, before);
    // A BeforeEdit handler may start the editor itself: it is then open already, and started once.
    if (editing_) return true;
    // A handler that moved the current cell ends the attempt too, since the edit was asked for the
    // cell at r, c.
    if (before.cancel || row_ != r || col_ != c) return false;
    EventArgs start = cellArgs(r, c);
    dropPending_ = false;
    startingEdit_ = true;
    try {
        raise(Event::StartEdit, start);
    } catch (...) {
        // If startingEdit_ stayed set after a throwing handler, dropDown would go on recording
        // requests with no editing being started.
        startingEdit_ = dropPending_ = false;
        throw;
    }
    startingEdit_ = false;
    if (start.cancel) {
        dropPending_ = false;
        return false;
    }
    editing_ = true;
    // The text is only read here, so a row shown from the row source gets no cells of its own by
    // opening an editor; that waits for setTextMatrix at the commit.
    editText_ = rowCells(r)[static_cast<std::size_t>(c)].text;
    notify("Editing", r, c);
    // A list asked for during StartEdit can open only now, because dropDown opens nothing while
    // editing_ is false.
    if (dropPending_) {
        dropPending_ = false;
        dropDown(true);
    }
    return true;
}

void Grid::dropDown(bool open) {
    if (!editing_) {
        // Only the start of an editing can ask ahead; the request dies with it.
        if (startingEdit_) dropPending_ = open;
        return;
    }
    // Only opening depends on there being a list; closing passes, so finishEditing can call
    // dropDown(false) for a cell of any sort.
    if (open && (comboList_.empty() || comboList_ == "...")) return;
    if (droppedDown_ == open) return;
    droppedDown_ = open;
    notify("DroppedDown", row_, col_);
}

// Setting the text it already has raises no ChangeEdit. The new text is stored before the event,
// so a handler reads it through editText().
void Grid::setEditText(std::string text) {
    if (!editing_ || text == editText_) return;
    editText_ = std::move(text);
    notify("EditText", row_, col_);
    EventArgs args = cellArgs(row_, col_);
    raise(Event::ChangeEdit, args);
}

// Gives false only when ValidateEdit is cancelled; with no editor open it gives true and does
// nothing. Cancelling skips ValidateEdit and AfterEdit and leaves the cell unwritten.
bool Grid::finishEditing(bool cancel) {
    if (!editing_) return true;
    // Remembered because a handler may move the current cell, while the text belongs to the cell
    // that was being edited.
    const int r = row_, c = col_;
    // Leaving the editor, or committing its text, closes its list first.
    dropDown(false);
    if (cancel) {
        editing_ = false;
        notify("Editing", r, c);
        return true;
    }
    EventArgs validate = cellArgs(r, c);
    // The editor still counts as open here, so a handler can read the typed text or change it with
    // setEditText, and the changed text is what gets committed.
    raise(Event::ValidateEdit, validate);
    if (validate.cancel) return false;
    // Cleared before AfterEdit, so that a handler can start the next edit; with editing_ still
    // set, EditCell would return at once.
    editing_ = false;
    setTextMatrix(r, c, editText_);
    notify("Editing", r, c);
    EventArgs after = cellArgs(r, c);
    raise(Event::AfterEdit, after);
    return true;
}

void Grid::keyAction(int keyCode, int shift) {
    if (row_ < 0 || col_ < 0) return;
    switch (keyCode) {
    case vbKeyDown:
        // Alt must be the only modifier; Down with another combination moves like a plain Down.
        if (shift == vbAltMask) {
            if (editable_ && EditCell()) dropDown(true);
        } else if (row_ + 1 < rows()) {
            moveCurrent(row_ + 1, col_);
        }
        break;
    case vbKeyUp: if (row_ - 1 >= fixedRows_) moveCurrent(row_ - 1, col_); break;
    case vbKeyRight: if (col_ + 1 < cols()) moveCurrent(row_, col_ + 1); break;
    case vbKeyLeft: if (col_ - 1 >= fixedCols_) moveCurrent(row_, col_ - 1); break;
    case vbKeyF2: if (editable_) EditCell(); break;
    case vbKeyF4: if (editable_ && EditCell()) dropDown(true); break;
    default: break;
    }
}

void Grid::characterAction(char character) {
    // Control characters such as Tab (9) and Esc (27) are not text. The cast keeps bytes from 128
    // up, which are negative where char is signed: 0xE9 would be −23 and fall below 32.
    if (!editable_ || editing_ || row_ < 0 || col_ < 0 || static_cast<unsigned char>(character) < 32) return;
    if (!EditCell()) return;
    // Read after EditCell, which loads the column's list and lets BeforeEdit replace it.
    const std::string list = currentList();
    if (list.empty() || list.front() == '|') setEditText(std::string(1, character));
}

void GridUser::click(int row, int col) {
    grid_.requireUsable("click");
    grid_.checkCell(row, col);
    if (!grid_.hasFocus()) grid_.SetFocus();
    grid_.mouseRow_ = row;
    grid_.mouseCol_ = col;
    // An open editor in another cell is committed first. If its ValidateEdit refuses, the click
    // ends here with no mouse event and the current cell unmoved; a click on the edited cell
    // itself leaves the editor open.
    if (grid_.editing_ && (row != grid_.row_ || col != grid_.col_) && !grid_.finishEditing(false)) return;
    EventArgs down = pressArgs(grid_, row, col);
    down.button = vbLeftButton;
    grid_.raise(Event::MouseDown, down);
    // A click on a fixed cell does not move the current cell.
    if (row >= grid_.fixedRows() && col >= grid_.fixedCols()) grid_.moveCurrent(row, col);
    EventArgs up = down;
    grid_.raise(Event::MouseUp, up);
    EventArgs clickArgs = cellArgs(row, col);
    grid_.raise(Event::Click, clickArgs);
}

void GridUser::rightClickCell(int row, int col) {
    click(row, col);
    // Worked out after the left click, whose handlers may have changed sizes or scrolled the grid.
    const EventArgs at = pressArgs(grid_, row, col);
    ControlUser::rightClick(at.x, at.y);
}

void GridUser::doubleClick(int row, int col) {
    click(row, col);
    EventArgs args = cellArgs(row, col);
    grid_.raise(Event::DblClick, args);
}

void GridUser::drag(int row1, int col1, int row2, int col2) {
    click(row1, col1);
    grid_.select(row1, col1, row2, col2);
}

bool GridUser::edit(int row, int col, const std::string& text) {
    // No click is made when the cell is already current and focused, so an editor open on it takes
    // the text as it stands.
    if (grid_.row_ != row || grid_.col_ != col || !grid_.hasFocus()) click(row, col);
    if (!grid_.editing_) {
        if (!grid_.editable()) throw UserActionError(grid_.name() + " does not take typing");
        if (!grid_.EditCell()) return false;
    }
    bool first = true;
    for (char ch : text) {
        EventArgs press = cellArgs(row, col);
        press.keyAscii = static_cast<unsigned char>(ch);
        grid_.raise(Event::KeyPressEdit, press);
        // A KeyPressEdit handler can replace the character or drop it by setting 0. A dropped key
        // leaves first set: over "100", typing "x5" with the x dropped gives "5".
        if (press.keyAscii == 0) continue;
        // The first key replaces the whole text, as typing into a selected cell does.
        grid_.setEditText((first ? std::string() : grid_.editText_) + static_cast<char>(press.keyAscii));
        first = false;
    }
    // The loop does not run for an empty text, so clearing the cell needs its own step.
    if (text.empty()) grid_.setEditText("");
    editorKey(vbKeyReturn);
    return !grid_.editing_;
}

// Plays the pick in the order of its events and gives what finishEditing gives: false when the
// commit is refused. A missing list or entry throws with the editor still open.
bool GridUser::chooseListItem(int row, int col, const std::string& item) {
    if (grid_.row_ != row || grid_.col_ != col || !grid_.hasFocus()) click(row, col);
    if (!grid_.editing_ && !grid_.EditCell()) return false;
    const auto entries = Grid::listEntries(grid_.currentList());
    if (grid_.currentList().empty() || grid_.currentList() == "...")
        throw UserActionError(grid_.name() + " cell (" + std::to_string(row) + ", " + std::to_string(col) + ") has no list");
    if (std::find(entries.begin(), entries.end(), item) == entries.end())
        throw UserActionError(grid_.name() + " list has no entry \"" + item + "\"");
    if (!grid_.droppedDown_) editorKey(vbKeyF4);
    grid_.setEditText(item);
    // Closed before ComboCloseUp, so a handler finds droppedDown() false, and finishEditing has no
    // list left to close.
    grid_.dropDown(false);
    EventArgs close = cellArgs(row, col);
    grid_.raise(Event::ComboCloseUp, close);
    return grid_.finishEditing(false);
}

// Nothing here closes the editor: after the event the caller, or the handler, commits or cancels
// it.
void GridUser::clickCellButton(int row, int col) {
    if (grid_.row_ != row || grid_.col_ != col || !grid_.hasFocus()) click(row, col);
    if (!grid_.editing_ && !grid_.EditCell()) return;
    if (grid_.currentList() != "...") throw UserActionError(grid_.name() + " cell has no button");
    EventArgs args = cellArgs(row, col);
    grid_.raise(Event::CellButtonClick, args);
}

bool GridUser::toggleCheck(int row, int col) {
    grid_.requireUsable("check in");
    if (grid_.cellCheck(row, col) == flexNoCheckbox) throw UserActionError(grid_.name() + " cell has no check box");
    if (grid_.row_ != row || grid_.col_ != col || !grid_.hasFocus()) click(row, col);
    EventArgs before = cellArgs(row, col);
    grid_.raise(Event::BeforeEdit, before);
    if (before.cancel) return false;
    // The state is read again after BeforeEdit, so a change made by a handler is what gets
    // flipped. No editor opens for a check box, hence no StartEdit or ValidateEdit.
    grid_.setCellCheck(row, col, grid_.cellCheck(row, col) == flexChecked ? flexUnchecked : flexChecked);
    EventArgs after = cellArgs(row, col);
    grid_.raise(Event::AfterEdit, after);
    return true;
}

bool GridUser::setOutline(int row, int state) {
    grid_.requireUsable("collapse");
    if (!grid_.isSubtotal(row)) throw UserActionError(grid_.name() + " row " + std::to_string(row) + " is no outline node");
    // A node already in the state counts as done and raises nothing.
    if (grid_.isCollapsed(row) == state) return true;
    EventArgs before;
    before.row = row;
    before.mode = state;
    grid_.raise(Event::BeforeCollapse, before);
    if (before.cancel) return false;
    grid_.setIsCollapsed(row, state);
    EventArgs after;
    after.row = row;
    after.mode = state;
    grid_.raise(Event::AfterCollapse, after);
    return true;
}

bool GridUser::collapse(int row) { return setOutline(row, flexOutlineCollapsed); }
bool GridUser::expand(int row) { return setOutline(row, flexOutlineExpanded); }

void GridUser::moveColumn(int col, int position) {
    grid_.requireUsable("move a column of");
    if (!grid_.allowUserMoveColumns()) throw UserActionError(grid_.name() + " does not let the user move columns");
    grid_.setColPosition(col, position);
    EventArgs args;
    // The event gives the column's old position in col and its new one in item.
    args.col = col;
    args.item = position;
    grid_.raise(Event::AfterMoveColumn, args);
}

void GridUser::editorKey(int keyCode, int shift) {
    if (!grid_.editing_) throw UserActionError(grid_.name() + " has no open editor");
    const int r = grid_.row_, c = grid_.col_;
    EventArgs down = cellArgs(r, c);
    down.keyCode = keyCode;
    down.shift = shift;
    grid_.raise(Event::KeyDownEdit, down);
    // F4 and Alt+Down show or hide the list, as in any drop-down box.
    if (down.keyCode == vbKeyF4 || (down.keyCode == vbKeyDown && down.shift == vbAltMask)) {
        grid_.dropDown(!grid_.droppedDown_);
        return;
    }
    // The handler's keyCode decides from here on, so KeyDownEdit can swap one key for another or
    // swallow it with 0.
    switch (down.keyCode) {
    case 0: return;
    case vbKeyReturn: grid_.finishEditing(false); return;
    case vbKeyEscape: grid_.finishEditing(true); return;
    case vbKeyDown: case vbKeyUp: case vbKeyTab:
        // The current cell moves only after an accepted commit. Tab goes on as Right, so in the
        // last column it commits and stays.
        if (grid_.finishEditing(false)) grid_.keyAction(down.keyCode == vbKeyTab ? vbKeyRight : down.keyCode, shift);
        return;
    case vbKeyBack: {
        std::string t = grid_.editText_;
        if (!t.empty()) t.pop_back();
        grid_.setEditText(t);
        return;
    }
    default: return;
    }
}

}  // namespace platform::ui
