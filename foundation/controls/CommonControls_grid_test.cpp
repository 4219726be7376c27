#include "foundation/controls/CommonControls.h"

#include <gtest/gtest.h>

namespace CommonControls {
namespace {

using namespace platform::ui;

struct GridRoutines : ::testing::Test {
    Form form{"F"};
    Grid grid{&form, "GRD"};
};

TEST_F(GridRoutines, RowAndColumnLookUps) {
    grid.setRows(6);
    grid.setCols(6);
    for (int r = 1; r < 6; ++r) grid.setRowData(r, r % 2);
    EXPECT_EQ(FindLastGridRowByData(grid, 1, 1), 5);
    EXPECT_EQ(FindLastGridRowByData(grid, 7, 1), -1);
    for (int c = 0; c < 6; ++c) {
        grid.setTextMatrix(0, c, "c" + std::to_string(c));
        grid.setColData(c, (c == 2 || c == 4) ? 9 : 0);
    }
    RemoveGridColumnsByData(grid, 9);
    ASSERT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.clip(0, 0, 0, 3), "c0\tc1\tc3\tc5");
    grid.select(1, 1);
    RemoveCurrentGridColumn(grid);
    EXPECT_EQ(grid.clip(0, 0, 0, 2), "c0\tc3\tc5");
}

TEST_F(GridRoutines, HitTestsCountFromTheFirstScrolledInColumn) {
    grid.setRows(5);
    grid.setCols(5);
    for (int c = 0; c < 5; ++c) grid.setColWidth(c, 1000);
    EXPECT_EQ(GetGridColumnAtX(grid, 500), 0);  // within column 0, not scrolled
    EXPECT_EQ(GetGridColumnAtX(grid, 1500), 1);
    EXPECT_EQ(GetGridColumnAtX(grid, 9000), 0);  // beyond the last column
    grid.setLeftCol(3);
    EXPECT_EQ(GetGridColumnAtX(grid, 500), 2);
    EXPECT_EQ(GetGridColumnAtX(grid, 1500), 3);
    EXPECT_EQ(GetGridRowAtY(grid, 100), 0);
    EXPECT_EQ(GetGridRowAtY(grid, 500), 2);  // rows are 240 twips high
}

TEST_F(GridRoutines, CheckColumnsCountSaveAndCompare) {
    grid.setRows(5);
    grid.setCols(3);
    for (int r = 0; r < 5; ++r) grid.setCellCheck(r, 1, r == 2 ? flexChecked : flexUnchecked);
    grid.setCellCheck(3, 1, flexNoCheckbox);
    grid.select(2, 2);
    SetGridColumnChecks(1, grid, 1, true);
    EXPECT_EQ(grid.cellCheck(0, 1), flexUnchecked);  // skipped
    EXPECT_EQ(grid.cellCheck(1, 1), flexChecked);
    EXPECT_EQ(grid.cellCheck(2, 1), flexUnchecked);
    EXPECT_EQ(grid.cellCheck(3, 1), flexNoCheckbox);  // no check box: untouched
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_TRUE(grid.visible());
    EXPECT_EQ(CountCheckedGridRows(grid, 1), 2);

    int count = 0;
    std::vector<bool> flags;
    SaveProfileSelection(grid, 1, count, flags, true);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(IsProfileSelectionChanged(grid, 1, count, flags, true));
    grid.setCellCheck(1, 1, flexUnchecked);
    grid.setCellCheck(2, 1, flexChecked);
    EXPECT_TRUE(IsProfileSelectionChanged(grid, 1, count, flags, true));
    HideUncheckedGridRows(grid, 1, true);
    EXPECT_TRUE(grid.rowHidden(1));
    EXPECT_FALSE(grid.rowHidden(2));
    UncheckGridColumn(grid, 1);
    EXPECT_EQ(CountCheckedGridRows(grid, 1), 0);
    SetAllGridChecks(-1, grid);
    EXPECT_EQ(grid.cellCheck(0, 1), flexChecked);
}

TEST_F(GridRoutines, RowsAndColumnsOutsideTheGridArePassedOver) {
    grid.setRows(3);
    grid.setCols(2);
    EXPECT_EQ(CountCheckedGridRows(grid, 5), 0);
    UncheckGridColumn(grid, -1);
    SetGridColumnChecks(1, grid, 9, false);
    MakeGridOutlineRow(grid, 7, 1);
    FilterOutlineGrid(grid, 1, 4, "", 0);
    RefreshGridComboIcons(grid, 3, -1);
    EXPECT_FALSE(IsGridColumnFilled(grid, 2, 0, 2, false));
    EXPECT_FALSE(GridColumnHasValue(grid, 1, 6));
    Grid empty{&form, "GRD_Empty"};
    empty.setRows(0);
    empty.setCols(0);
    EXPECT_EQ(GetGridColumnAtX(empty, 10), 0);
    EXPECT_EQ(FindLastGridRowByData(empty, 0, 0), -1);
    HighlightChangedGridCells(empty, 0, 0);
    FitGridToContents(empty, true, 100, 100, false, false);
}

TEST_F(GridRoutines, FilledAndValueTests) {
    grid.setRows(4);
    grid.setCols(3);
    EXPECT_FALSE(IsGridColumnFilled(grid, 1, 3, 2, true));  // empty range
    grid.setTextMatrix(1, 1, "a");
    EXPECT_TRUE(IsGridColumnFilled(grid, 1, 1, 3, false));
    EXPECT_FALSE(IsGridColumnFilled(grid, 1, 1, 3, true));
    grid.setTextMatrix(2, 2, "-1E+30");
    EXPECT_FALSE(GridColumnHasValue(grid, 2, -1));  // an unset value
    grid.setTextMatrix(3, 2, "12");
    EXPECT_TRUE(GridColumnHasValue(grid, 2, -1));
    EXPECT_FALSE(GridColumnHasValue(grid, 2, 1));  // row 3 has no guard text
    ReplaceGridText(grid, "12", "13");
    EXPECT_EQ(grid.textMatrix(3, 2), "13");
    ClearNonNumericGridCells(grid);
    EXPECT_EQ(grid.textMatrix(1, 1), "");
    EXPECT_EQ(grid.textMatrix(3, 2), "13");
}

TEST_F(GridRoutines, GlobalEditRowsAndListCellPictures) {
    grid.setRows(1);
    grid.setCols(5);
    EXPECT_EQ(AddGlobalEditGroupRow(grid, "Geometry", "G", 7), 0);
    EXPECT_EQ(grid.clip(1, 0, 1, 4), "Geometry\t\t\t\t");
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.cellBackColor(1, c), 14737632);
    EXPECT_TRUE(grid.isSubtotal(1));
    EXPECT_TRUE(grid.cell(1, 0).bold);
    EXPECT_EQ(grid.cellDataText(1, 2), "G");
    EXPECT_EQ(grid.rowData(1), 7);

    AddGlobalEditParamRow(grid, "Length", "100 feet", "L", 8, "");
    EXPECT_EQ(grid.textMatrix(2, 3), "Length");
    EXPECT_EQ(grid.rowOutlineLevel(2), 2);
    EXPECT_EQ(grid.cellCheck(2, 1), flexUnchecked);
    EXPECT_EQ(grid.cellForeColor(2, 4), 16711680);

    grid.setCellData(2, 4, 1);
    RefreshGridComboIcons(grid, 4, -1);
    EXPECT_EQ(grid.cell(2, 4).picture, State().dropDownPicture);
    EXPECT_EQ(grid.cell(2, 4).pictureAlignment, flexAlignRightCenter);
    EXPECT_GE(grid.rowHeight(0), State().dropDownPictureHeight + 30);
}

TEST_F(GridRoutines, FilteringAScenarioTreeByChecks) {
    // Base(1) > A(2) > A1(3), A2(4); Base > B(5) > B1(6)
    const int levels[] = {0, 1, 2, 3, 3, 2, 3};
    grid.setRows(7);
    grid.setCols(2);
    for (int r = 1; r < 7; ++r) {
        MakeGridOutlineRow(grid, r, levels[r]);
        grid.setCellCheck(r, 0, flexUnchecked);
    }
    grid.setCellCheck(4, 0, flexChecked);
    FilterOutlineGrid(grid, 1, 0, "", 0);
    EXPECT_TRUE(grid.rowHidden(3));   // an unchecked leaf
    EXPECT_FALSE(grid.rowHidden(4));
    EXPECT_EQ(grid.isCollapsed(5), flexOutlineCollapsed);  // nothing checked below B
    EXPECT_TRUE(grid.rowHidden(5));
    EXPECT_EQ(grid.isCollapsed(2), flexOutlineExpanded);  // A2 below it is checked
    EXPECT_TRUE(grid.rowHidden(2));  // A itself is unchecked: hidden, as the test of its own row says
}

TEST_F(GridRoutines, OutlineStates) {
    grid.setRows(5);
    const int levels[] = {0, 1, 2, 2, 1};
    for (int r = 1; r < 5; ++r) MakeGridOutlineRow(grid, r, levels[r]);
    CollapseAllGridRows(grid);
    EXPECT_EQ(grid.isCollapsed(4), flexOutlineCollapsed);
    grid.setIsSelected(2, true);
    ExpandAllGridRows(grid);
    EXPECT_FALSE(grid.isSelected(2));
    SelectGridOutlineRow(flexOutlineCollapsed, grid, 1);
    EXPECT_EQ(grid.isCollapsed(2), flexOutlineCollapsed);
    EXPECT_EQ(grid.isCollapsed(4), flexOutlineExpanded);
    EXPECT_TRUE(grid.isSelected(1));
}

TEST_F(GridRoutines, FitToContentsAddsAPixelPerVisibleColumn) {
    grid.setRows(3);
    grid.setCols(3);
    for (int c = 0; c < 3; ++c) grid.setColWidth(c, 1000);
    grid.setColHidden(2, true);
    FitGridToContents(grid, true, 100000, 100000, true, false);
    EXPECT_EQ(grid.width(), 1000 + 1000 + 15 + 15 + 285);
    EXPECT_EQ(grid.height(), 240 + 2 * (240 + 15));
    FitGridToContents(grid, false, 1500, 0, false, false);
    EXPECT_EQ(grid.width(), 1500);
}

TEST_F(GridRoutines, ChangedCellsAreMarkedAgainstTheRowAbove) {
    grid.setRows(5);
    grid.setCols(2);
    const char* texts[] = {"", "1", "2", "2", "3"};
    for (int r = 1; r < 5; ++r) grid.setTextMatrix(r, 1, texts[r]);
    grid.setRowData(2, 1);  // row 2 ends a group: row 3 starts a new one
    State().mdChangeType = 3;
    HighlightChangedGridCells(grid, 0, vbWindowBackground);
    EXPECT_EQ(grid.cellBackColor(2, 1), State().mdChangeColor);
    EXPECT_EQ(grid.cell(2, 1).border.bottom, 2);  // ends a group
    EXPECT_EQ(grid.cellBackColor(3, 1), vbWindowBackground);  // first of its group
    EXPECT_EQ(grid.cellBackColor(4, 1), State().mdChangeColor);
    EXPECT_EQ(grid.cell(4, 1).border.bottom, 1);  // the last row
    EXPECT_EQ(grid.currentRow(), -1);

    grid.setTextMatrix(4, 1, "2");
    HighlightChangedGridCells(grid, 4, vbWindowBackground);
    EXPECT_EQ(grid.cellBackColor(4, 1), vbWindowBackground);
    EXPECT_EQ(grid.cell(4, 1).border.left, 0);
    State().mdChangeType = 1;
}

TEST_F(GridRoutines, ShowSummaryChecksSetClearOrInvertOnlyCheckBoxCells) {
    grid.setRows(4);
    grid.setCols(2);
    const int start[] = {flexChecked, flexUnchecked, flexNoCheckbox, flexChecked};
    struct Case {
        int mode;
        bool heading;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {-1, true, {flexChecked, flexChecked, flexNoCheckbox, flexChecked}},
        {0, true, {flexChecked, flexUnchecked, flexNoCheckbox, flexUnchecked}},
        {1, true, {flexChecked, flexChecked, flexNoCheckbox, flexUnchecked}},
        {1, false, {flexUnchecked, flexChecked, flexNoCheckbox, flexUnchecked}},
        {5, false, {flexChecked, flexUnchecked, flexNoCheckbox, flexChecked}},
    };
    for (const Case& c : cases) {
        for (int r = 0; r < 4; ++r) grid.setCellCheck(r, 1, start[r]);
        grid.select(3, 1);
        FillShowSummaryGrid(c.mode, grid, 1, c.heading);
        std::vector<int> checks;
        for (int r = 0; r < 4; ++r) checks.push_back(grid.cellCheck(r, 1));
        EXPECT_EQ(checks, c.expected) << c.mode << " " << c.heading;
        EXPECT_EQ(grid.currentRow(), 3);
        EXPECT_EQ(grid.currentCol(), 1);
        EXPECT_TRUE(grid.visible());
    }
    FillShowSummaryGrid(-1, grid, 7, true);  // a column outside the grid: nothing
}

TEST_F(GridRoutines, ChangedCellsMarkedByTheTypeAndColourGiven) {
    grid.setRows(4);
    grid.setCols(2);
    const char* texts[] = {"", "1", "2", "2"};
    for (int r = 1; r < 4; ++r) grid.setTextMatrix(r, 1, texts[r]);
    State().mdChangeType = 0;  // the controls' own setting plays no part
    struct Case {
        int16_t type;
        bool coloured;
        int border;
    };
    for (const Case& c : {Case{0, false, 0}, Case{1, true, 0}, Case{2, false, 1}, Case{3, true, 1}}) {
        for (int r = 1; r < 4; ++r) {
            grid.setCellBackColor(r, 1, r, 1, vbWindowBackground);
            grid.setCellBorder(r, 1, r, 1, {});
        }
        MarkChangedGridCells(grid, 0, vbWindowBackground, c.type, 255);
        EXPECT_EQ(grid.cellBackColor(2, 1), c.coloured ? 255 : vbWindowBackground) << c.type;
        EXPECT_EQ(grid.cell(2, 1).border.left, c.border) << c.type;
        EXPECT_EQ(grid.cellBackColor(3, 1), vbWindowBackground) << c.type;  // same as the row above
    }
    State().mdChangeType = 1;
}

}  // namespace
}  // namespace CommonControls
