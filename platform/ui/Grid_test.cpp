/*
 * Plays a person's actions on a grid and checks the events, texts, sizes and selection that
 * result. The editing tests share a fixture that logs edit events in the order raised, so
 * comparing the log also shows that none came twice. The heading tests compare exact twips from a
 * fixed text metric. The row source tests show one table in two grids, one filled cell by cell and
 * one reading from a source that counts its requests, so that equal results and few requests can
 * both be checked.
 */
#include "platform/ui/Grid.h"

#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

// Four rows and three columns with the default single fixed row and column, so the body cells are
// rows 1 to 3 and columns 1 to 2. KeyPressEdit is raised for typed characters but is not logged,
// which is why the expected sequences lack it. The form is declared before the grid that points to
// it, and so outlives it.
struct GridFixture : ::testing::Test {
    Form form{"F"};
    Grid grid{&form, "GRD"};
    std::vector<std::string> events;
    void SetUp() override {
        grid.setRows(4);
        grid.setCols(3);
        grid.setEditable(true);
        for (auto [e, n] : std::initializer_list<std::pair<Event, const char*>>{
                 {Event::BeforeEdit, "BeforeEdit"}, {Event::StartEdit, "StartEdit"}, {Event::ChangeEdit, "ChangeEdit"},
                 {Event::KeyDownEdit, "KeyDownEdit"}, {Event::ComboCloseUp, "ComboCloseUp"},
                 {Event::ValidateEdit, "ValidateEdit"}, {Event::AfterEdit, "AfterEdit"}}) {
            std::string name = n;
            // The name is captured by value because the loop's variable is gone when the event
            // comes. A handler added later by a test runs after this one and does not replace it,
            // so the log stays complete.
            grid.on(e, [this, name](EventArgs&) { events.push_back(name); });
        }
        form.Show();
    }
};

TEST_F(GridFixture, EditingACellFiresTheEditSequence) {
    EXPECT_TRUE(grid.user().edit(2, 1, "12"));
    EXPECT_EQ(grid.textMatrix(2, 1), "12");
    // Two characters make two ChangeEdit events, for "1" and then "12"; the KeyDownEdit is the
    // Enter that commits.
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit", "StartEdit", "ChangeEdit", "ChangeEdit", "KeyDownEdit",
                                                "ValidateEdit", "AfterEdit"}));
}

TEST_F(GridFixture, ACharacterTypedOnTheCurrentCellOpensItsEditorWithIt) {
    grid.setTextMatrix(2, 1, "100");
    grid.user().click(2, 1);
    // The character goes to the grid and not to an open editor; it replaces the old "100" instead
    // of being added to it.
    NativeInput::typed(grid, '5');
    ASSERT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editText(), "5");
    grid.user().editorKey(vbKeyReturn);
    EXPECT_EQ(grid.textMatrix(2, 1), "5");
    // Refused by its BeforeEdit, or not editable: the key opens nothing.
    grid.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col == 2; });
    grid.user().click(2, 2);
    NativeInput::typed(grid, '7');
    EXPECT_FALSE(grid.isEditing());
    grid.setEditable(false);
    grid.user().click(1, 1);
    NativeInput::typed(grid, '7');
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(grid.textMatrix(1, 1), "");
}

TEST_F(GridFixture, CancelledValidateKeepsTheEditorAndTheOldText) {
    grid.setTextMatrix(1, 1, "5");
    // Only the finished text "-1" is refused. Validation comes with the commit, so the "-" on the
    // way there is not checked.
    grid.on(Event::ValidateEdit, [this](EventArgs& e) { e.cancel = grid.editText() == "-1"; });
    EXPECT_FALSE(grid.user().edit(1, 1, "-1"));
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.textMatrix(1, 1), "5");
    // Esc closes the editor without ValidateEdit, so the refusing handler cannot hold it open.
    grid.user().editorKey(vbKeyEscape);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(grid.textMatrix(1, 1), "5");
}

TEST_F(GridFixture, CancelledBeforeEditOpensNoEditor) {
    grid.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col == 2; });
    // edit gives false because EditCell did; no character was typed, so the cell stays empty.
    EXPECT_FALSE(grid.user().edit(1, 2, "x"));
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(grid.textMatrix(1, 2), "");
}

TEST_F(GridFixture, AnEditorStartedFromBeforeEditIsStartedOnce) {
    // The handler starts the editor itself the first time; the nested BeforeEdit must not start it again.
    bool started = false;
    grid.on(Event::BeforeEdit, [&](EventArgs&) {
        if (started || grid.isEditing()) return;
        // Set before the nested EditCell, whose own BeforeEdit comes back to this handler;
        // otherwise the two would call each other without end.
        started = true;
        grid.EditCell();
    });
    EXPECT_TRUE(grid.user().edit(2, 1, "7"));
    EXPECT_EQ(grid.textMatrix(2, 1), "7");
    // The nested call raises the second BeforeEdit and the one StartEdit. The outer EditCell then
    // finds the editor open and returns true without a StartEdit of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit", "BeforeEdit", "StartEdit", "ChangeEdit", "KeyDownEdit",
                                                "ValidateEdit", "AfterEdit"}));
}

TEST_F(GridFixture, ChoosingFromACellListClosesTheListAndCommits) {
    grid.setColComboList(2, "gauge|absolute");
    EXPECT_TRUE(grid.user().chooseListItem(3, 2, "absolute"));
    EXPECT_EQ(grid.textMatrix(3, 2), "absolute");
    // The KeyDownEdit comes before the ChangeEdit because it is the F4 that opens the list; the
    // commit after a pick needs no Enter.
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit", "StartEdit", "KeyDownEdit", "ChangeEdit", "ComboCloseUp",
                                                "ValidateEdit", "AfterEdit"}));
    // The entry must match one of the list's texts exactly; the editor is opened before the entry
    // is looked up.
    EXPECT_THROW(grid.user().chooseListItem(3, 2, "other"), UserActionError);
}

TEST_F(GridFixture, ListAskedForAtStartOfEditingOpensWithTheEditorOnlyInAListCell) {
    grid.setColComboList(1, "...");
    grid.setColComboList(2, "gauge|absolute");
    bool ask = true;
    grid.on(Event::StartEdit, [&](EventArgs&) {
        // Asked for while the editor is not yet open, so the request is only remembered until
        // StartEdit has been accepted.
        if (ask) grid.dropDown();
        EXPECT_FALSE(grid.droppedDown());  // no list before its editor
    });
    struct Case { int col; bool opens; };
    // Column 2 has entries to show. Column 1 holds "...", which stands for a button, so the
    // remembered request opens nothing there.
    for (const Case& c : {Case{2, true}, Case{1, false}}) {
        grid.select(1, c.col);
        ASSERT_TRUE(grid.EditCell());
        EXPECT_EQ(grid.droppedDown(), c.opens) << c.col;
        grid.finishEditing(true);
        EXPECT_FALSE(grid.droppedDown()) << c.col;
    }
    // A plain cell: nothing to open.
    grid.setColComboList(1, "");
    grid.select(2, 1);
    ASSERT_TRUE(grid.EditCell());
    EXPECT_FALSE(grid.droppedDown());
    grid.finishEditing(true);
    // A request from a refused start, or made with no editing under way, opens nothing later.
    grid.on(Event::StartEdit, [&](EventArgs& e) { e.cancel = ask; });
    grid.select(3, 2);
    EXPECT_FALSE(grid.EditCell());
    ask = false;
    // With neither an editor open nor a start under way, this request is dropped, not kept for the
    // EditCell that follows.
    grid.dropDown();
    ASSERT_TRUE(grid.EditCell());
    EXPECT_FALSE(grid.droppedDown());
}

TEST_F(GridFixture, F4AndAltDownShowTheListAsAUserWould) {
    grid.setColComboList(2, "gauge|absolute");
    grid.user().click(1, 2);
    grid.user().key(vbKeyF4);  // starts the editing with the list open
    EXPECT_TRUE(grid.isEditing());
    EXPECT_TRUE(grid.droppedDown());
    grid.user().editorKey(vbKeyF4);  // hides it, the editor stays
    EXPECT_TRUE(grid.isEditing());
    EXPECT_FALSE(grid.droppedDown());
    grid.user().editorKey(vbKeyDown, vbAltMask);
    EXPECT_TRUE(grid.droppedDown());
    // Alt+Down in the editor shows the list and neither commits nor moves, so the row is
    // unchanged.
    EXPECT_EQ(grid.currentRow(), 1);
    grid.user().editorKey(vbKeyEscape);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_FALSE(grid.droppedDown());
    // Alt+Down on the grid opens the editor and its list; a plain Down still moves.
    grid.user().key(vbKeyDown, vbAltMask);
    EXPECT_TRUE(grid.droppedDown());
    EXPECT_EQ(grid.currentRow(), 1);
    // A plain Down first commits, which closes the list, and only then moves from row 1 to row 2.
    grid.user().editorKey(vbKeyDown);  // commits and moves
    EXPECT_FALSE(grid.droppedDown());
    EXPECT_EQ(grid.currentRow(), 2);
    // Picking from a list that is already open presses no key and closes it.
    grid.user().key(vbKeyF4);
    // Cleared so that the log holds the pick alone; the F4 that opened this editor has already
    // logged its events.
    events.clear();
    EXPECT_TRUE(grid.user().chooseListItem(2, 2, "gauge"));
    EXPECT_FALSE(grid.droppedDown());
    EXPECT_EQ(grid.textMatrix(2, 2), "gauge");
    EXPECT_EQ(events, (std::vector<std::string>{"ChangeEdit", "ComboCloseUp", "ValidateEdit", "AfterEdit"}));
}

TEST_F(GridFixture, ButtonCellsRaiseCellButtonClickAndTabMovesOn) {
    grid.setColComboList(1, "...");
    int buttons = 0;
    // Adding the row instead of counting checks two things at once: a sum of 2 means one event,
    // for row 2.
    grid.on(Event::CellButtonClick, [&](EventArgs& e) { buttons += e.row; });
    grid.user().clickCellButton(2, 1);
    EXPECT_EQ(buttons, 2);
    grid.user().editorKey(vbKeyTab);  // commits and moves right
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(grid.currentCol(), 2);
    grid.setEditable(false);
    // Tab has closed the editor, so typing would have to open a new one, and that is refused while
    // the grid is not editable.
    EXPECT_THROW(grid.user().edit(1, 1, "x"), UserActionError);
    grid.on(Event::DblClick, [this](EventArgs&) { grid.EditCell(); });  // edit started by code
    grid.user().doubleClick(1, 1);
    EXPECT_TRUE(grid.isEditing());
    // The double click's handler opened the editor through EditCell, which does not ask whether
    // the grid is editable; once it is open, typing is accepted.
    EXPECT_TRUE(grid.user().edit(1, 1, "y"));
    EXPECT_EQ(grid.textMatrix(1, 1), "y");
}

TEST_F(GridFixture, CheckCellsFlipBetweenCheckedAndUnchecked) {
    grid.setCellCheck(1, 1, flexUnchecked);
    EXPECT_TRUE(grid.user().toggleCheck(1, 1));
    EXPECT_EQ(grid.cellCheck(1, 1), flexChecked);
    // Cell (1, 2) has no check box, and the action throws instead of giving it one.
    EXPECT_THROW(grid.user().toggleCheck(1, 2), UserActionError);
}

TEST_F(GridFixture, OutlineCollapseHidesChildrenAndCanBeRefused) {
    grid.setRows(6);
    // Indexed by row, with entry 0 standing for the heading row and not used. Rows 2 and 3 belong
    // to the node in row 1, and row 5 to the node in row 4.
    const int levels[] = {0, 1, 2, 2, 1, 2};
    for (int r = 1; r < 6; ++r) grid.setRowOutlineLevel(r, levels[r]);
    grid.setIsSubtotal(1, true);
    grid.setIsSubtotal(4, true);
    EXPECT_TRUE(grid.user().collapse(1));
    EXPECT_FALSE(grid.isRowShown(2));
    // Row 4 is at the same level as row 1, which ends the reach of the collapsed node.
    EXPECT_TRUE(grid.isRowShown(4));
    grid.on(Event::BeforeCollapse, [](EventArgs& e) { e.cancel = e.row == 4; });
    EXPECT_FALSE(grid.user().collapse(4));
    EXPECT_TRUE(grid.isRowShown(5));
    // Called by the program, so the handler that refuses row 4 has no say: its child, row 5, is
    // hidden afterwards. At level 1 the nodes of that same level end up collapsed.
    grid.Outline(1);
    EXPECT_EQ(grid.isCollapsed(1), flexOutlineCollapsed);
    EXPECT_FALSE(grid.isRowShown(5));
}

TEST_F(GridFixture, RowsFromTabsAndClipRoundTrip) {
    grid.AddItem("a\tb\tc");
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(4, 2), "c");
    // The third line has one text too many: from column 1, "5" and "6" fill columns 1 and 2 and
    // "7" falls outside the grid. The CR LF at the end adds no further row, and clip writes none
    // after its last row.
    grid.setClip(1, 1, "1\t2\r\n3\t4\r\n5\t6\t7\r\n");
    EXPECT_EQ(grid.clip(1, 1, 3, 2), "1\t2\r\n3\t4\r\n5\t6");
    grid.setColPosition(1, 2);
    // The "1" was pasted into column 1 and has moved to position 2 with its column.
    EXPECT_EQ(grid.textMatrix(1, 2), "1");
    EXPECT_THROW(grid.textMatrix(9, 0), std::out_of_range);
}

TEST_F(GridFixture, ClickingACellMovesTheSelectionOnce) {
    int changes = 0;
    grid.on(Event::SelChange, [&](EventArgs&) { ++changes; });
    // The current cell starts at (1, 1), so this click is the one change counted; the second lands
    // on the cell that is already current.
    grid.user().click(2, 2);
    grid.user().click(2, 2);
    grid.user().click(0, 1);  // a heading does not become current
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid.currentRow(), 2);
    // The cell under the mouse is recorded even for a heading, while the current row stays 2.
    EXPECT_EQ(grid.mouseRow(), 0);
}

TEST_F(GridFixture, ColoursFallBackToTheGridsAndAutoSizeUsesTheTextMetric) {
    // Cell (0, 0) is a heading and cell (1, 1) a body cell; with no colour of their own, the two
    // kinds fall back to different colours.
    EXPECT_EQ(grid.cellBackColor(0, 0), vbButtonFace);
    EXPECT_EQ(grid.cellBackColor(1, 1), vbWindowBackground);
    grid.setCellBackColor(1, 1, 2, 2, 0xE0E0E0);
    EXPECT_EQ(grid.cellBackColor(2, 2), 0xE0E0E0);
    grid.setTextMatrix(1, 1, "12345678");
    grid.autoSize(1, 1);
    // Eight characters of 82.5 twips make 660, and 4 pixels of 15 twips on both sides make 120.
    EXPECT_EQ(grid.colWidth(1), 660 + 120);  // 8.25 pt: 82.5 twips a character; 4 px margins
    // A check box before a text takes its own room beside it.
    grid.setCellCheck(2, 1, flexChecked);
    grid.setTextMatrix(2, 1, "12345678");
    grid.autoSize(1, 1);
    // The check box adds 26 pixels, 390 twips, to the same text, so row 2 now decides the width:
    // 1170 twips.
    EXPECT_EQ(grid.colWidth(1), 660 + 120 + 26 * 15);
}


// The headless metric: 8.25 pt, so a character is 82.5 twips wide (a tenth more in bold) and a line 198 twips high;
// a heading keeps 4 pixels (60 twips) each side and 3 pixels of a row are the text's inset and the grid line.
int fixedMetricWidth(int characters, bool bold = false) { return static_cast<int>(std::lround(82.5 * (bold ? 1.1 : 1.0) * characters)); }
constexpr int kSideMargins = 120, kRowInset = 45, kLine = 198;

TEST(GridHeadings, AColumnIsAtLeastAsWideAsItsHeadings) {
    // A setWidth of −1 leaves the default width of 960 in place, and 0 closes the column. With
    // fixedCols 0 only row 0 holds headings, so a text in a body row must not widen its column.
    struct Case {
        const char* what;
        int fixedCols;
        bool wrap, merge, bold;
        int row, col;
        std::string text;
        int setWidth;
        int expected;
    };
    // In the first case 14 characters need 1155 twips and the margins 120, so the column shows
    // 1275 although 600 was set. For the heading of three lines, "Pressure" is the widest line
    // with 8 characters: 660 + 120 = 780.
    const std::vector<Case> cases = {
        {"a heading wider than the width set", 0, false, false, false, 0, 1, "Flow Parameter", 600, fixedMetricWidth(14) + kSideMargins},
        {"a width set wider than the heading", 0, false, false, false, 0, 1, "Flow Parameter", 2000, 2000},
        {"the default width when the heading is short", 0, false, false, false, 0, 1, "a", -1, 960},
        {"a column closed on purpose", 0, false, false, false, 0, 1, "Flow Parameter", 0, 0},
        {"a long text in a body cell", 0, false, false, false, 2, 1, "Flow Parameter", 600, 600},
        {"a row heading in a fixed column", 1, false, false, false, 2, 0, "Pressure Parameter", 600, fixedMetricWidth(18) + kSideMargins},
        {"a heading of several lines: its widest", 0, false, false, false, 0, 1, "Static\r\nPressure\r\n(psia)", 100, fixedMetricWidth(8) + kSideMargins},
        {"a wrapping heading: its widest word", 0, true, false, false, 0, 1, "Static Pressure", 100, fixedMetricWidth(8) + kSideMargins},
        {"a bold heading", 0, false, false, true, 0, 1, "Flow Parameter", 600, fixedMetricWidth(14, true) + kSideMargins},
    };
    for (const Case& c : cases) {
        // A new grid for each case, so that no width, look or measurement is carried over from the
        // case before.
        Form form{"F"};
        Grid grid{&form, "GRD"};
        grid.setRows(4);
        grid.setCols(3);
        grid.setFixedCols(c.fixedCols);
        grid.setWordWrap(c.wrap);
        grid.setTextMatrix(c.row, c.col, c.text);
        if (c.bold) grid.setCellBold(c.row, c.col, c.row, c.col, true);
        if (c.setWidth >= 0) grid.setColWidth(c.col, c.setWidth);
        EXPECT_EQ(grid.colWidth(c.col), c.expected) << c.what;
    }
}

TEST(GridHeadings, MergedHeadingsWidenNoColumnAndChangesAreMeasuredAgain) {
    Form form{"F"};
    Grid grid{&form, "GRD"};
    grid.setRows(3);
    grid.setCols(3);
    grid.setMergeCells(true);
    grid.setTextMatrix(0, 1, "Pipe Inlet Conditions");
    grid.setTextMatrix(0, 2, "Pipe Inlet Conditions");
    // Two equal neighbours under mergeCells share the room of both columns, so neither is widened
    // to the 1853 twips the text would need alone.
    EXPECT_EQ(grid.colWidth(1), 960);
    EXPECT_EQ(grid.colWidth(2), 960);
    // The run ends when one of them changes: the other heading stands alone.
    grid.setTextMatrix(0, 2, "Out");
    // Only column 2 was written, yet the need of column 1 changed. A heading's change must
    // therefore also discard what was measured for its neighbour.
    EXPECT_EQ(grid.colWidth(1), fixedMetricWidth(21) + kSideMargins);
    // The text changes after the width was read: the column follows it, up and back down to the width set.
    grid.setTextMatrix(0, 2, "Outlet Static Pressure");
    EXPECT_EQ(grid.colWidth(2), fixedMetricWidth(22) + kSideMargins);
    // Goes through setText over a range of one cell, so that this way of writing must discard the
    // old measurement as well.
    grid.setText(0, 2, 0, 2, "Out");
    EXPECT_EQ(grid.colWidth(2), 960);
    // A body row added to a fixed column is a row heading too.
    grid.setFixedCols(1);
    grid.AddItem("Pipe with a long name\tx");
    EXPECT_EQ(grid.colWidth(0), fixedMetricWidth(21) + kSideMargins);
    // With the long label gone the width must fall back to the default, so removing a row has to
    // renew the measurement just as adding one does.
    grid.RemoveItem(grid.rows() - 1);
    EXPECT_EQ(grid.colWidth(0), 960);
    // A larger font needs more room.
    grid.setTextMatrix(0, 2, "Outlet Static Pressure");
    const int before = grid.colWidth(2);
    Font larger = grid.font();
    larger.size = 12.0f;
    // No cell changes here, only the font, so the measured widths must be tied to the font they
    // were taken in. At 12 points a character is 120 twips wide: 22 of them and the margins make
    // 2760.
    grid.setFont(larger);
    EXPECT_EQ(grid.colWidth(2), static_cast<int>(std::lround(120.0 * 22)) + kSideMargins);
    EXPECT_GT(grid.colWidth(2), before);
}

TEST(GridHeadings, AHeadingRowIsAtLeastAsTallAsItsLines) {
    struct Case {
        const char* what;
        int row;
        std::string text;
        int setHeight;
        int expected;
    };
    // Three lines need 3 × 198 + 45 = 639 twips, just over the 625 set, and two need 441, just
    // over 425. A bare LF breaks a line as CR LF does.
    const std::vector<Case> cases = {
        {"three lines in a row set for fewer", 0, "Static\r\nPressure\r\n(psia)", 625, 3 * kLine + kRowInset},
        {"two lines in a row of 425 twips", 0, "Length\r\n(feet)", 425, 2 * kLine + kRowInset},
        {"two lines in a short row", 0, "Length\n(feet)", 240, 2 * kLine + kRowInset},
        {"a row set taller than its lines", 0, "a\r\nb\r\nc", 1000, 1000},
        {"a row closed on purpose", 0, "a\r\nb\r\nc", 0, 0},
        {"lines in a body row", 1, "a\r\nb\r\nc", 240, 240},
    };
    for (const Case& c : cases) {
        Form form{"F"};
        Grid grid{&form, "GRD"};
        grid.setRows(3);
        grid.setCols(3);
        grid.setTextMatrix(c.row, 2, c.text);
        // A neighbour with a single line shows that the cell with the most lines decides the
        // height, not the first one or the last.
        grid.setTextMatrix(c.row, 1, "one line");
        grid.setRowHeight(c.row, c.setHeight);
        EXPECT_EQ(grid.rowHeight(c.row), c.expected) << c.what;
    }
}

// A table of texts that makes each row when asked and counts the asking.
class CountingRows : public GridRowSource {
public:
    CountingRows(int rows, int cols) : rows_(rows), cols_(cols) {}
    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
    // Counts and notes each request, then fills the caller's vector, which is cleared first
    // because push_back would add to the texts of an earlier row.
    void rowTexts(int row, std::vector<std::string>& texts) const override {
        ++rowsMade;
        asked.push_back(row);
        texts.clear();
        for (int c = 0; c < cols_; ++c) texts.push_back(textAt(row, c));
    }
    std::string cellText(int row, int col) const override {
        // Counted apart from whole rows, so that a test can tell a label read on its own from a
        // row made for it.
        ++cellsMade;
        return textAt(row, col);
    }
    // Row 0 the headings, column 0 the labels; a body cell of every third row is right-padded.
    static std::string textAt(int row, int col) {
        if (row == 0) return col == 0 ? "Pipe" : "Col " + std::to_string(col);
        // The length varies with the row, so the widest label is not simply the last or the
        // longest number: row 7 gives "PPP7", row 34 "PPPPP34" and row 35 "P35".
        if (col == 0) return std::string(static_cast<std::size_t>(row % 5 + 1), 'P') + std::to_string(row);
        // Row 30, column 1 gives "3001" and two spaces, so a reader that trims its texts would
        // show up in the comparisons.
        return std::to_string(row * 100 + col) + (row % 3 == 0 ? "  " : "");
    }
    // Mutable because the source's reading methods are const and still have to count.
    mutable int rowsMade = 0;
    mutable int cellsMade = 0;
    mutable std::vector<int> asked;

private:
    int rows_, cols_;
};

// The same table in two grids: one filled cell by cell, one reading it from the source.
struct RowSourceGrids : ::testing::Test {
    static constexpr int kRows = 40, kCols = 4;
    Form form{"F"};
    Grid filled{&form, "Filled"};
    Grid sourced{&form, "Sourced"};
    std::shared_ptr<CountingRows> source = std::make_shared<CountingRows>(kRows, kCols);
    void SetUp() override {
        filled.setCols(kCols);
        filled.setRows(1);
        for (int c = 0; c < kCols; ++c) filled.setTextMatrix(0, c, CountingRows::textAt(0, c));
        for (int r = 1; r < kRows; ++r) {
            std::string line;
            // Tabs stand between the texts and not before the first, since AddItem fills from
            // column 0 and a leading tab would shift the row by one column.
            for (int c = 0; c < kCols; ++c) line += (c ? "\t" : "") + CountingRows::textAt(r, c);
            filled.AddItem(line);
        }
        sourced.setRowSource(source);
        form.Show();
    }
};

TEST_F(RowSourceGrids, EveryReaderSeesTheSameTextsAsInAGridFilledCellByCell) {
    ASSERT_EQ(sourced.rows(), filled.rows());
    ASSERT_EQ(sourced.cols(), filled.cols());
    // Each reader turns what it sees into one string, so texts, widths and heights can all be
    // compared in the same way.
    struct Reader {
        const char* what;
        std::function<std::string(const Grid&)> read;
    };
    const std::vector<Reader> readers = {
        {"every cell's text, rows in turn (more rows than are kept made)",
         [](const Grid& g) {
             std::string all;
             for (int r = 0; r < g.rows(); ++r)
                 for (int c = 0; c < g.cols(); ++c) all += g.textMatrix(r, c) + "|";
             return all;
         }},
        {"every cell's text, columns in turn (each row asked again)",
         [](const Grid& g) {
             std::string all;
             for (int c = 0; c < g.cols(); ++c)
                 for (int r = g.rows() - 1; r >= 0; --r) all += g.cell(r, c).text + "|";
             return all;
         }},
        {"the whole table copied", [](const Grid& g) { return g.clip(0, 0, g.rows() - 1, g.cols() - 1); }},
        {"a block copied backwards", [](const Grid& g) { return g.clip(30, 3, 12, 1); }},
        {"the label column's width", [](const Grid& g) { return std::to_string(g.colWidth(0)); }},
        {"a body column's width", [](const Grid& g) { return std::to_string(g.colWidth(2)); }},
        {"the headings' height", [](const Grid& g) { return std::to_string(g.rowHeight(0)); }},
        {"the current cell's text",
         [](const Grid& g) {
             // select is not const, while the readers take const grids. The grids themselves are
             // not const objects, so the cast is allowed.
             Grid& grid = const_cast<Grid&>(g);
             grid.select(17, 2);
             return grid.text();
         }},
    };
    // Set on both grids before the readers run, so that column 0 is a heading column and its width
    // depends on the labels of all the rows.
    sourced.setFixedCols(1);
    filled.setFixedCols(1);
    for (const Reader& reader : readers) EXPECT_EQ(reader.read(sourced), reader.read(filled)) << reader.what;
    filled.autoSize(0, kCols - 1);
    sourced.autoSize(0, kCols - 1);
    for (int c = 0; c < kCols; ++c) EXPECT_EQ(sourced.colWidth(c), filled.colWidth(c)) << "autoSize, column " << c;
}

TEST_F(RowSourceGrids, CellsSetOnARowKeepItsTextsAndTheOtherRowsStayWithTheSource) {
    // Setting the colour gives row 5 cells of its own, which must take over the source's texts;
    // otherwise the copies compared below would differ in that row.
    sourced.setCellBackColor(5, 1, 5, kCols - 1, vbRed);
    sourced.setTextMatrix(0, 0, "Corner");
    // Not repeated on the filled grid, because clip copies texts and not cell data: row 7 must
    // still copy the same.
    sourced.setCellData(7, 2, 12);
    filled.setCellBackColor(5, 1, 5, kCols - 1, vbRed);
    filled.setTextMatrix(0, 0, "Corner");
    EXPECT_EQ(sourced.clip(0, 0, kRows - 1, kCols - 1), filled.clip(0, 0, kRows - 1, kCols - 1));
    EXPECT_EQ(sourced.cellBackColor(5, 2), vbRed);
    // Row 6 was not touched and so shows the grid's own colour, not that of its neighbour.
    EXPECT_EQ(sourced.cellBackColor(6, 2), sourced.backColor());
    EXPECT_EQ(sourced.cellData(7, 2), 12);
    // Rows inserted and removed move the source's rows with them.
    sourced.AddItem("new\tx\ty\tz", 3);
    sourced.RemoveItem(10);
    filled.AddItem("new\tx\ty\tz", 3);
    filled.RemoveItem(10);
    EXPECT_EQ(sourced.clip(0, 0, sourced.rows() - 1, kCols - 1), filled.clip(0, 0, filled.rows() - 1, kCols - 1));
    // A moved column takes its texts along.
    sourced.setColPosition(1, 3);
    filled.setColPosition(1, 3);
    EXPECT_EQ(sourced.clip(0, 0, sourced.rows() - 1, kCols - 1), filled.clip(0, 0, filled.rows() - 1, kCols - 1));
}

TEST_F(RowSourceGrids, TheGridAsksOnlyForTheRowsItReads) {
    EXPECT_EQ(source->rowsMade, 0) << "filling asks for no row";
    EXPECT_EQ(sourced.textMatrix(25, 2), CountingRows::textAt(25, 2));
    EXPECT_EQ(sourced.textMatrix(25, 3), CountingRows::textAt(25, 3));
    EXPECT_EQ(source->asked, std::vector<int>{25}) << "a row read twice is made once";
    source->asked.clear();
    EXPECT_EQ(sourced.clip(30, 1, 32, 3), "3001  \t3002  \t3003  \r\n3101\t3102\t3103\r\n3201\t3202\t3203");
    // Each row is asked for once although three of its columns are copied.
    EXPECT_EQ(source->asked, (std::vector<int>{30, 31, 32}));
    // The label column is measured cell by cell, without making the body rows.
    source->asked.clear();
    sourced.setFixedCols(1);
    sourced.headingWidth(0);
    EXPECT_EQ(source->asked, std::vector<int>{0}) << "only the heading row";
    // Of the 40 rows, the heading row was made whole, and rows 25, 30, 31 and 32 were still kept
    // from the reads above, which leaves 35 labels to ask for one at a time.
    EXPECT_EQ(source->cellsMade, kRows - 1 - 4) << "every body row's label but those of the four rows kept";
    // A row given cells of its own is made once, then read from its cells.
    source->asked.clear();
    sourced.setCellBold(12, 1, 12, 1, true);
    // The row is made because its other texts must go into its new cells, even though only
    // boldness was set.
    EXPECT_EQ(source->asked, std::vector<int>{12});
    for (int round = 0; round < 20; ++round) sourced.textMatrix(12, 1);
    for (int r = 1; r < kRows; ++r) sourced.textMatrix(r, 1);
    EXPECT_EQ(sourced.textMatrix(12, 1), CountingRows::textAt(12, 1));
    // The reads above included row 12 many times, but they found its own cells and did not go back
    // to the source.
    EXPECT_EQ(std::count(source->asked.begin(), source->asked.end(), 12), 1);
}

TEST_F(RowSourceGrids, ANewSizeOrSourceLetsTheOldSourceGo) {
    // A weak pointer watches the source without holding it. Once the fixture lets go as well, the
    // grid is the only owner left, and the source is destroyed when the grid drops it.
    const std::weak_ptr<CountingRows> old = source;
    source.reset();
    sourced.setRowSource(std::make_shared<CountingRows>(3, 2));
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(sourced.rows(), 3);
    EXPECT_EQ(sourced.cols(), 2);
    // Row 2 of the new source gives 2 × 100 + 1, with no padding because 2 is not divisible by 3.
    EXPECT_EQ(sourced.textMatrix(2, 1), "201");
    // Shrinking ends the link to the source, so the heading row that remains must first take its
    // texts as cells of its own; the last check of this test reads one of them.
    sourced.setRows(1);
    EXPECT_EQ(sourced.rowSource(), nullptr);
    sourced.setRows(3);
    EXPECT_EQ(sourced.textMatrix(2, 1), "") << "rows added after the source keep cells of their own";
    EXPECT_EQ(sourced.textMatrix(0, 1), "Col 1");
}

}  // namespace
}  // namespace platform::ui
