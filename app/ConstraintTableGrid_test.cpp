#include "app/ConstraintTableGrid.h"

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace constrainttablegridtest {

using Optimization::ConstraintTable;
using Optimization::ConstraintTableCell;
using platform::ui::Form;
using platform::ui::Grid;

// Two pipes, two sets: set A (one parameter) used by both, set B (two parameters) by pipe 1 only; pipe 5 was
// active at the continuous optimum.
ConstraintTable twoPipesTwoSets() {
    ConstraintTable table;
    table.Headers = {"Pipe", "Velocity Maximum\r\n< 50 feet/sec\r\n[A]",
                     "Velocity Maximum\r\n< 20 feet/sec\r\n[B with a much longer set name]",
                     "Velocity Maximum\r\n< 10 feet/sec\r\n[B with a much longer set name]"};
    table.RowLabels = {"1", "5X"};
    table.Cells = {{{49.5, 1, "49.5"}, {49.5, 2, "49.5"}, {49.5, 2, "49.5"}},
                   {{12.25, 3, "12.25"}, {-1e30, -1, ""}, {-1e30, -1, ""}}};
    return table;
}

TEST(ConstraintTableGrid, CellsLabelsHeadersSizesAndColours) {
    Form window{"OutputForm"};
    Grid grid{&window, "GRD_PipeConstraints"};
    Grid pipes{&window, "GRD_PipeOutput"};
    pipes.setCols(3);
    pipes.setColWidth(0, 777);
    grid.setVisible(true);
    StartUp::ShowConstraintTable(grid, twoPipesTwoSets(), &pipes);

    EXPECT_FALSE(grid.visible());
    ASSERT_EQ(grid.rows(), 3);
    ASSERT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.textMatrix(0, 0), "Pipe");
    EXPECT_EQ(grid.textMatrix(0, 1), "Velocity Maximum\r\n< 50 feet/sec\r\n[A]");
    const std::vector<std::vector<std::string>> body{{"1", "49.5", "49.5", "49.5"}, {"5X", "12.25", "", ""}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid.textMatrix(r, c), body[static_cast<size_t>(r - 1)][static_cast<size_t>(c)]) << r << "," << c;
    EXPECT_EQ(grid.rowHeight(0), std::max(625, grid.headingHeight(0)));  // or what its lines need in the font
    EXPECT_EQ(grid.rowHeight(1), 225);
    EXPECT_EQ(grid.rowHeight(2), 225);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid.column(c).alignment, platform::ui::flexAlignCenterCenter) << c;
        EXPECT_EQ(grid.column(c).fixedAlignment, platform::ui::flexAlignCenterBottom) << c;
    }

    // Column 0 as wide as the pipe table's; the others as wide as their widest header line, so the long set name
    // widens its two columns alike.
    EXPECT_EQ(grid.colWidth(0), 777);
    EXPECT_GT(grid.colWidth(1), 0);
    EXPECT_GT(grid.colWidth(2), grid.colWidth(1));
    EXPECT_EQ(grid.colWidth(3), grid.colWidth(2));

    // Active yellow, violated red, cyan for the continuous optimum's status; the empty cells keep the grid's colour.
    EXPECT_EQ(grid.cellBackColor(1, 1), 65535);
    EXPECT_EQ(grid.cellBackColor(1, 2), 255);
    EXPECT_EQ(grid.cellBackColor(1, 3), 255);
    EXPECT_EQ(grid.cellBackColor(2, 1), 16776960);
    Form other{"Other"};
    Grid untouched{&other, "GRD"};
    untouched.setRows(2);
    untouched.setCols(2);
    EXPECT_EQ(grid.cellBackColor(2, 2), untouched.cellBackColor(1, 1));
    EXPECT_EQ(grid.cellBackColor(2, 3), untouched.cellBackColor(1, 1));
}

// A refill starts from a cleared grid, and an empty table leaves one row and one column, which removes the tab.
TEST(ConstraintTableGrid, AnEmptyTableLeavesOneClearedCell) {
    Form window{"OutputForm"};
    Grid grid{&window, "GRD_PipeConstraints"};
    StartUp::ShowConstraintTable(grid, twoPipesTwoSets(), nullptr);
    ASSERT_EQ(grid.rows(), 3);
    StartUp::ShowConstraintTable(grid, ConstraintTable{}, nullptr);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cols(), 1);
    EXPECT_EQ(grid.textMatrix(0, 0), "");
    EXPECT_FALSE(grid.visible());
}

}  // namespace constrainttablegridtest
