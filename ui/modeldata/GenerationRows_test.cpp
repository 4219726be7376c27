/*
 * Checks the row colours and the changed-cell marks on a real grid, without building a model. The
 * tests share the preferences held in ModelDataState(): the fixture puts known colours there
 * before each test and restores the old ones afterwards. The colour test passes scenario paths
 * straight to GetScenarioRowColor. The marking tests fill two row groups, call
 * MarkChangedGridCells and read the colours and borders back cell by cell.
 */
#include "ui/modeldata/GenerationRows.h"

#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"

namespace {

constexpr int32_t kGrandparentColour = 16710616, kParentColour = 12123134, kCurrentColour = 16777215;

class GenerationRowsTest : public ::testing::Test {
protected:
    GenerationRowsTest() {
        saved_ = ModelDataState().ModelDataPrefs;
        ModelDataState().ModelDataPrefs.MDNumScenarioColors = 3;
        // The colours count from 1, so three colours take four elements and element 0 is a filler.
        // The last one belongs to the current scenario, the one before it to its parent.
        ModelDataState().ModelDataPrefs.MDScenarioColors = {0, kGrandparentColour, kParentColour, kCurrentColour};
        ModelDataState().ModelDataPrefs.MDChangeColor = 8453888;
        ModelDataState().ModelDataPrefs.MDChangeType = 1;
    }
    // The preferences outlive the test, so without this its colours would carry over into the next
    // one.
    ~GenerationRowsTest() override { ModelDataState().ModelDataPrefs = saved_; }

    // Two row groups: pipe 1 in three generations (rows 1-3), pipe 2 in two (rows 4-5).
    void fillGroups() {
        const char* rows[][3] = {{"", "Length", "Name"}, {"1 - Base", "10", "a"}, {"1 - A", "12", "a"},
                                 {"1 - B", "12", "b"},   {"2 - A", "5", "c"},     {"2 - B", "7", "c"}};
        grid.setRows(0);  // a fresh fill: no marks left from before
        grid.setRows(6);
        grid.setCols(3);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c) grid.setTextMatrix(r, c, rows[r][c]);
        // Only the last row of a group, the current scenario's, gets row data. Ancestor rows 1, 2
        // and 4 keep none.
        grid.setRowData(3, 1);
        grid.setRowData(5, 2);
    }
    bool coloured(int r, int c) const { return grid.cellBackColor(r, c) == 8453888; }
    // Looks at the top border only, because the bottom one may be the group's own 2-pixel line.
    bool bordered(int r, int c) const { return grid.cell(r, c).border.top == 1; }

    // The form is declared before the grid, which takes its address, so it is built first and
    // destroyed last.
    platform::ui::Form form{"frmModelData"};
    platform::ui::Grid grid{&form, "GRD_PipeInput"};

private:
    ModelDataPreferences saved_;
};

TEST_F(GenerationRowsTest, RowColourOfEachGeneration) {
    // The number of separators in the path gives its depth: "Base/A/B/C" has 3, one above
    // generation 4, hence the parent colour; "Base" has 0, four above, hence the grandparent
    // colour.
    struct Case {
        const char* path;
        int32_t generation;
        int32_t expected;
    };
    // Further up the two ancestor colours alternate: parent, grandparent, parent, grandparent.
    const Case cases[] = {
        {"Base", 0, kCurrentColour},          {"Base/A/B", 2, kCurrentColour},    {"Base/A", 2, kParentColour},
        {"Base", 2, kGrandparentColour},      {"Base/A/B/C", 4, kParentColour},   {"Base/A/B", 4, kGrandparentColour},
        {"Base/A", 4, kParentColour},         {"Base", 4, kGrandparentColour},    {"Base/A/B/C/D", 4, kCurrentColour},
    };
    for (const Case& c : cases)
        EXPECT_EQ(INPUTMOD::GetScenarioRowColor(c.path, c.generation), c.expected) << c.path << " " << c.generation;

    // A single colour goes to the current scenario, and its ancestors fall back to -1.
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = 1;
    ModelDataState().ModelDataPrefs.MDScenarioColors = {0, 255};
    EXPECT_EQ(INPUTMOD::GetScenarioRowColor("Base/A", 1), 255);
    EXPECT_EQ(INPUTMOD::GetScenarioRowColor("Base", 1), -1);
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = 0;
    ModelDataState().ModelDataPrefs.MDScenarioColors = {0};
    EXPECT_EQ(INPUTMOD::GetScenarioRowColor("Base", 0), -1);
}

TEST_F(GenerationRowsTest, ChangedCellsMarkedByTheChosenTypeButNeverInAGroupsFirstRow) {
    for (int16_t type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        fillGroups();
        ModelDataState().ModelDataPrefs.MDChangeType = type;
        CommonControls::MarkChangedGridCells(grid, 0, -1);
        // Type 1 marks by colour, type 2 by border and type 3 by both.
        const bool colour = type != 2, border = type != 1;
        // Changed: length of row 2, name of row 3, length of row 5 (row 4 differs from row 3 but starts a group).
        for (int r = 1; r <= 5; ++r)
            for (int c = 0; c <= 2; ++c) {
                // Column 0 differs in every row, yet no mark is expected there.
                const bool changed = (r == 2 && c == 1) || (r == 3 && c == 2) || (r == 5 && c == 1);
                EXPECT_EQ(coloured(r, c), colour && changed) << r << "," << c;
                EXPECT_EQ(bordered(r, c), border && changed) << r << "," << c;
            }
        if (border) {
            EXPECT_EQ(grid.cell(3, 2).border.bottom, 2);  // the group's border stays under its last row
        }
        EXPECT_EQ(grid.currentRow(), -1);
        EXPECT_EQ(grid.currentCol(), -1);
    }
}

TEST_F(GenerationRowsTest, OneRowRemarkLeavesTheOtherRowsAlone) {
    fillGroups();
    CommonControls::MarkChangedGridCells(grid, 0, -1);
    // Name now equals row 2 again, so its mark must go, while Length changes from 12 to 99 and
    // must gain one.
    grid.setTextMatrix(3, 2, "a");
    grid.setTextMatrix(3, 1, "99");
    CommonControls::MarkChangedGridCells(grid, 3, kCurrentColour);
    EXPECT_EQ(grid.cellBackColor(3, 2), kCurrentColour);
    EXPECT_TRUE(coloured(3, 1));
    EXPECT_TRUE(coloured(2, 1));
    EXPECT_TRUE(coloured(5, 1));
    // A group's first row is never compared with the row above it.
    grid.setTextMatrix(4, 1, "1");
    // Row 4 differs from row 3 ("1" against "99") and row 1 from the header, so only the group
    // rule keeps them unmarked.
    CommonControls::MarkChangedGridCells(grid, 4, kCurrentColour);
    CommonControls::MarkChangedGridCells(grid, 1, kCurrentColour);
    EXPECT_FALSE(coloured(4, 1));
    EXPECT_FALSE(coloured(1, 1));
}

}  // namespace
