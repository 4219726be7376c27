#include "ui/modeldata/ModelDataCopy.h"

#include <gtest/gtest.h>

#include "platform/system/Clipboard.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"

namespace {

void fill(platform::ui::Grid& grid, const std::vector<std::vector<std::string>>& cells) {
    grid.setRows(static_cast<int>(cells.size()));
    grid.setCols(static_cast<int>(cells.front().size()));
    for (size_t r = 0; r < cells.size(); ++r)
        for (size_t c = 0; c < cells[r].size(); ++c)
            grid.setTextMatrix(static_cast<int>(r), static_cast<int>(c), cells[r][c]);
}

TEST(ModelDataCopy, GridSelectionsWhicheverWayTheyWereMade) {
    platform::ui::Form form{"frmModelData"};
    platform::ui::Grid grid{&form, "GRD_PipeInput"};
    fill(grid, {{"Pipe", "Name", "Length\r\nfeet"}, {"1", "a", "10"}, {"2", "b", "20"}, {"3", "c", "30"}});
    struct Case {
        int row, col, rowSel, colSel;
        std::string expected;
    };
    const Case cases[] = {
        {1, 1, 3, 2, "Pipe\tName\tLength feet\r1\ta\t10\r2\tb\t20\r3\tc\t30\r"},
        {3, 2, 1, 1, "Pipe\tName\tLength feet\r1\ta\t10\r2\tb\t20\r3\tc\t30\r"},  // dragged upwards
        {2, 1, 2, 1, "b\r"},
        {3, 2, 2, 1, "2\tb\t20\r3\tc\t30\r"},
        {2, 2, 3, 1, "2\tb\t20\r3\tc\t30\r"},  // dragged leftwards only
        {3, 1, 2, 1, "b\rc\r"},
        {2, 1, 2, 2, "2\tb\t20\r"},      // a whole row takes the number column
        {1, 2, 3, 2, "Length feet\r10\r20\r30\r"},
    };
    for (const Case& c : cases) {
        grid.select(c.row, c.col, c.rowSel, c.colSel);
        EXPECT_EQ(INPUTMOD::SelectionText(&grid), c.expected) << c.row << c.col << c.rowSel << c.colSel;
    }
}

TEST(ModelDataCopy, CopyPutsTheActiveControlsSelectionOnTheClipboard) {
    platform::ui::Form form{"frmModelData"};
    platform::ui::ListBox list{&form, "LST_General"};
    platform::ui::Grid grid{&form, "GRD_PipeInput"};
    platform::ui::Label label{&form, "LBL_Note"};
    form.setVisible(true);
    list.setMultiSelect(1);
    for (const char* line : {"Title: Test", "Pipes", "Junctions"}) list.AddItem(line);
    list.setSelected(0, true);
    list.setSelected(2, true);
    ASSERT_TRUE(list.SetFocus());
    platform::system::clipboard().SetText("old");
    INPUTMOD::CopyGridSelectionAsText(form);
    EXPECT_EQ(platform::system::clipboard().GetText(), "Title: Test\rJunctions\r");

    fill(grid, {{"Pipe", "Name"}, {"1", "a"}, {"2", "b"}});
    ASSERT_TRUE(grid.SetFocus());
    grid.select(2, 1, 1, 1);
    INPUTMOD::CopyGridSelectionAsText(form);
    EXPECT_EQ(platform::system::clipboard().GetText(), "Pipe\tName\r1\ta\r2\tb\r");
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::vbDefault);
    EXPECT_EQ(INPUTMOD::SelectionText(&label), "");
}

}  // namespace
