#include "ui/common/GridTyping.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// A dialog of a grid (a value column 1, a list column 2 whose cell in row 3 the form refuses) and a default OK.
class SheetForm : public Form {
public:
    SheetForm() : Form("frmSheet") {
        GRD_Data.setRows(4);
        GRD_Data.setCols(3);
        GRD_Data.setFixedRows(1);
        GRD_Data.setFixedCols(1);
        GRD_Data.setEditable(true);
        for (int r = 1; r < 4; ++r) GRD_Data.setCellData(r, 2, GridTyping::kListCell);
        GRD_Data.on(Event::BeforeEdit, [this](EventArgs& e) {
            if (e.row == 3) e.cancel = true;
            GRD_Data.setComboList(e.col == 2 ? "psia|bar" : "");
        });
        GridTyping::EditAsTyped(GRD_Data);
        BTN_OK.setDefault(true);
        BTN_OK.on(Event::Click, [this](EventArgs&) { ++okPresses; });
    }
    Grid GRD_Data{this, "GRD_Data"};
    CommandButton BTN_OK{this, "BTN_OK"};
    int okPresses = 0;
};

TEST(GridTyping, ACharacterEditsAValueCellAClickOpensAListAndEnterStaysInTheGrid) {
    SheetForm form;
    form.Show();
    Grid& g = form.GRD_Data;

    // Typed on a value cell a click chose: the character is the editor's text, Enter commits it.
    g.user().click(1, 1);
    EXPECT_FALSE(g.isEditing()) << "a click on a value cell only chooses it";
    g.userCharacter('7');
    ASSERT_TRUE(g.isEditing());
    EXPECT_EQ(g.editText(), "7");
    g.user().editorKey(vbKeyReturn);
    EXPECT_EQ(g.textMatrix(1, 1), "7");
    EXPECT_FALSE(g.isEditing());

    // Enter on the grid with no cell edited presses no default button.
    g.user().key(vbKeyReturn);
    EXPECT_EQ(form.okPresses, 0);
    EXPECT_FALSE(g.isEditing());

    // One click on a list cell opens its list; a chosen entry is the cell's.
    g.user().click(2, 2);
    ASSERT_TRUE(g.isEditing());
    EXPECT_TRUE(g.droppedDown());
    g.setEditText("bar");
    g.user().editorKey(vbKeyReturn);
    EXPECT_EQ(g.textMatrix(2, 2), "bar");
    EXPECT_EQ(form.okPresses, 0);

    // A character typed on a list cell opens the list and is not taken as its text.
    g.userCharacter('x');
    ASSERT_TRUE(g.isEditing());
    EXPECT_TRUE(g.droppedDown());
    EXPECT_EQ(g.editText(), "bar");
    g.user().editorKey(vbKeyEscape);

    // Cells the form refuses stay as they are, whether clicked or typed on.
    g.user().click(3, 2);
    EXPECT_FALSE(g.isEditing());
    g.user().click(3, 1);
    g.userCharacter('5');
    EXPECT_FALSE(g.isEditing());
    EXPECT_EQ(g.textMatrix(3, 1), "");

    // Away from the grid, Enter is the default button's again.
    g.setEditable(false);
    g.userCharacter('5');
    EXPECT_FALSE(g.isEditing()) << "a grid that is not editable takes no typing";
    form.BTN_OK.SetFocus();
    form.userKey(vbKeyReturn, 0);
    EXPECT_EQ(form.okPresses, 1);
}

}  // namespace
