/*
 * Drives the fittings dialog as a user would, through clicks, typing and tab choices, against a
 * catalog of four records, and checks the tables, totals, pictures and messages that result. Most
 * tests go through one fixture, whose open() loads the form, hands it a loss text and shows it;
 * BuildLossDataString then gives the text back for comparison. Message boxes and modal dialogs are
 * answered by a script that has to be told its answer before the action that raises them. Controls
 * on a tab that is not current refuse user actions, so tests choose the tab first. A second
 * fixture runs the dialog from the pipe dialog on a real pipe.
 */
#include "ui/dialogs/pipe/AddLossPipeForm.h"
#include "files/Model.h"
#include "files/settings/SettingsState.h"
#include "ui/dialogs/pipe/AddLossEditForm.h"
#include "ui/dialogs/pipe/PipeForm.h"

#include "files/settings/OptionSections.h"

#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/PIPEMod_fittingloss.h"
#include "model/pipes/PipeTestSupport.h"
#include "ui/common/DialogLinks.h"

#include "platform/system/HtmlHelp.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace platform;
using namespace platform::ui;

namespace addlosstests {

// Two user elbows and a valve of constant K, and a flange.
const std::vector<std::string> kRecords = {
    "1,100001,0,1,Elbow,Standard,1,90,Elbow 90,Own test,1,0.75",
    "1,100002,0,1,Elbow,Standard,1,45,Elbow 45,Own test,1,0.4",
    "1,200001,0,2,Gate,None,0,0,Gate valve,Own test,1,0.2",
    "1,700001,4,7,Flange,None,0,0,Weld neck,Own test,1,0",
};

// Gives the first row whose first column contains the name, or -1. Row 0 holds the headings and is
// skipped. The match is on part of the text, so "Elbow" finds the type row, while "90 deg." finds
// an item.
int rowOfItem(const Grid& grid, const std::string& name) {
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 0).find(name) != std::string::npos) return r;
    return -1;
}

// The members are built in the order written and destroyed in reverse, so the catalog is in place
// before the form is made and outlives it.
class AddLossPipeFormTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    AddLossPipeFormTest() : catalog(kRecords) {}
    // The loss text is a list of entries parted by spaces. A catalog item is id:quantity; an area
    // change is type:quantity:angle:ratio, with angle 0 for an abrupt one; 800:1:K:-1 carries the
    // additional K. Diameter and text are set before SetInitialInfo, and the form is shown last.
    void open(const std::string& text) {
        form.Load();
        // Two inches, given in feet.
        form.PipeDiameter = 2.0f / 12;
        form.LossDataString = text;
        form.SetInitialInfo();
        form.Show();
    }
    ScopedFittingsCatalog catalog;
    TestScript answers;
    AddLossPipeForm form;
};

TEST_F(AddLossPipeFormTest, TheTypeColumnIsWideEnoughForEveryTypeAndItemName) {
    open("");
    // These are the categories that have records in the test catalog. The check on the row count
    // keeps an empty table from passing without a single comparison.
    for (int c : {1, 2, 7}) {
        const Grid& grid = form.GRD_AddLoss[c];
        ASSERT_GT(grid.rows(), 1) << c;
        for (int r = 1; r < grid.rows(); ++r) {
            Font font = grid.font();
            font.bold = true;  // the type rows are bold, and bold is the wider
            EXPECT_GE(grid.colWidth(0), screen().textWidth(grid.textMatrix(r, 0), font)) << grid.textMatrix(r, 0);
        }
    }
}

TEST_F(AddLossPipeFormTest, TheLossEditorOpensOverTheDialog) {
    open("");
    bool shown = false;
    // The handler is registered before the click, because the editor runs modally inside it. It
    // must close the editor for the click to return, and the flag proves that it ran at all.
    answers.onModal<AddLossEditForm>([&](AddLossEditForm& editor) {
        shown = true;
        EXPECT_GT(editor.TVW_AddLosses.nodeCount(), 0);
        editor.BTN_Close.user().click();
    });
    form.BTN_Editor.user().click();
    EXPECT_TRUE(shown);
}

// Counts the requests in place of starting a calculator, so the test can tell one request from
// none.
struct CalculatorShell : DialogLinks::Shell {
    int calculators = 0;
    void ShowWindowsCalculator() override { ++calculators; }
};

TEST_F(AddLossPipeFormTest, F1AndHelpOpenTheFittingsTopicAndCtrlKTheCalculator) {
    CalculatorShell shell;
    Link<DialogLinks::Shell>::Scoped shellScope(&shell);
    open("");
    // The list of help requests may already hold entries, so the test counts from its present
    // size: entry "before" is the one from F1 and the last is from the Help button.
    const size_t before = platform::system::helpRequests().size();
    form.user().key(vbKeyF1);
    form.BTN_Help.user().click();
    ASSERT_EQ(platform::system::helpRequests().size(), before + 2);
    EXPECT_EQ(platform::system::helpRequests().back().data, 501);
    EXPECT_EQ(platform::system::helpRequests()[before].data, 501);
    // K without Ctrl must do nothing; the same key with Ctrl raises the count to one.
    form.user().key(vbKeyK);
    EXPECT_EQ(shell.calculators, 0);
    form.user().key(vbKeyK, vbCtrlMask);
    EXPECT_EQ(shell.calculators, 1);
    EXPECT_TRUE(form.visible());
}

TEST_F(AddLossPipeFormTest, AnAreaChangeAndAnAdditionalKReadBackUnchanged) {
    // One abrupt expansion of ratio 0.5 and an additional K of 1.5. The first goes to the area
    // change list and the second to its own text box, and the total is the sum of both.
    open("2:1:0:0.5 800:1:1.5:-1");
    ASSERT_EQ(form.LST_PipeLosses[0].listCount(), 1);
    const double k = PIPEMod::GetFittingLossByAngle(2, 0, 0.5f);
    EXPECT_EQ(form.LST_PipeLosses[0].list(0),
              "Expansion to Pipe Area, Abrupt, AR=0.5\t" + AddLossPipeForm::KText(k) + "\t1");
    EXPECT_EQ(form.TXT_AdditionalLoss.text(), "1.50");
    // The sum is formed from the unrounded K and turned into text once, so adding two already
    // rounded texts could differ in the last decimal.
    EXPECT_EQ(form.LBL_TotalLossFactor.caption(), AddLossPipeForm::KText(k + 1.5));
    EXPECT_EQ(form.BuildLossDataString(), "2:1:0:0.5 800:1:1.5:-1");
}

TEST_F(AddLossPipeFormTest, CatalogItemsArePricedAndItemsOfAMissingDatabaseAreKept) {
    // Two elbows of K 0.75 make the 1.50 expected below. Id 100999 has no record in the catalog,
    // and the four flanges have a K of 0.
    open("100001:2 100999:3 700001:4");
    const Grid& bends = form.GRD_AddLoss[1];
    const int row = rowOfItem(bends, "90 deg.");
    ASSERT_GT(row, 0);
    EXPECT_EQ(bends.textMatrix(row, 1), "2");
    EXPECT_EQ(bends.textMatrix(row, 2), "1.50");
    EXPECT_EQ(form.LBL_TotalK[1].caption(), "1.50");
    // The flange counts but adds nothing; the unknown elbow is listed and left out of every total.
    EXPECT_EQ(form.LBL_TotalLossFactor.caption(), "1.50");
    bool unknownListed = false;
    for (int i = 0; i < form.LST_Summary.listCount(); ++i)
        unknownListed |= form.LST_Summary.list(i) == "    ID 100999 (not in the fittings catalog)\tN/A\t3";
    EXPECT_TRUE(unknownListed);
    // The unknown item keeps its id and quantity, so opening and saving a pipe loses nothing when
    // the catalog lacks an item.
    EXPECT_EQ(form.BuildLossDataString(), "100001:2 100999:3 700001:4");
}

TEST_F(AddLossPipeFormTest, ClickingAnItemsQuantityOpensItsEditorAndShowsItsKAndOtherCellsOpenNothing) {
    open("");
    form.TAB_Losses.user().choose(1);
    Grid& bends = form.GRD_AddLoss[1];
    const int item = rowOfItem(bends, "90 deg.");
    const int type = rowOfItem(bends, "Elbow");
    ASSERT_GT(item, 0);
    ASSERT_GT(type, 0);
    ASSERT_NE(bends.textMatrix(type, 0).find("deg."), 0u);  // a type row, not an item
    // On an item row the quantity in column 1 opens the editor, while the name and K columns just
    // show the item's K. On a type row nothing opens and no K is shown.
    const struct {
        int row, col;
        bool edits, shown;
    } cases[] = {{item, 1, true, true}, {item, 0, false, true}, {type, 1, false, false}, {item, 2, false, true}};
    for (const auto& c : cases) {
        bends.user().click(c.row, c.col);
        EXPECT_EQ(bends.isEditing(), c.edits) << c.row << "," << c.col;
        EXPECT_EQ(form.LBL_LossK[1].visible(), c.shown) << c.row << "," << c.col;
        // Passing true drops the edit, so each case starts with the editor closed; passing false,
        // as further down, accepts what was typed.
        bends.finishEditing(true);
    }
    // What is typed into the opened editor is the quantity.
    bends.user().click(type, 0);
    bends.user().click(item, 1);
    ASSERT_TRUE(bends.isEditing());
    bends.setEditText("2");
    ASSERT_TRUE(bends.finishEditing(false));
    EXPECT_EQ(bends.textMatrix(item, 1), "2");
    EXPECT_EQ(bends.textMatrix(item, 2), "1.50");
    // A total of more digits than the dialog opened with is shown whole, on the tab and on the summary.
    EXPECT_TRUE(bends.user().edit(item, 1, "1200"));
    ASSERT_TRUE(bends.finishEditing(false));
    for (const Label* total : {&form.LBL_TotalK[1], &form.LBL_LossK[1]})
        EXPECT_GE(total->width(), screen().textWidth(total->caption(), total->font())) << total->caption();
}

TEST_F(AddLossPipeFormTest, QuantityEditsAreCheckedWordForWordAndZeroRemovesTheItem) {
    open("");
    Grid& bends = form.GRD_AddLoss[1];
    const int row = rowOfItem(bends, "45 deg.");
    ASSERT_GT(row, 0);
    form.TAB_Losses.user().choose(1);
    // The answer is queued before the edit because the message appears while the edit is being
    // checked.
    answers.expectMessage().answer(vbOK);
    EXPECT_FALSE(bends.user().edit(row, 1, "abc"));
    // A refused text is dropped here, so the next edit starts from a closed editor.
    bends.finishEditing(true);
    answers.expectMessage().answer(vbOK);
    EXPECT_FALSE(bends.user().edit(row, 1, "-1"));
    bends.finishEditing(true);
    ASSERT_EQ(answers.messages().size(), 2u);
    EXPECT_EQ(answers.messages()[0].text, "Only real numbers are allowed for the quantity. Please enter a new quantity.");
    EXPECT_EQ(answers.messages()[1].text, "The quantity cannot be negative. Please enter a new quantity.");
    // Three elbows of K 0.4 give 1.20.
    EXPECT_TRUE(bends.user().edit(row, 1, "3"));
    EXPECT_EQ(form.LBL_TotalK[1].caption(), "1.20");
    EXPECT_EQ(form.BuildLossDataString(), "100002:3");
    // Zero is accepted, unlike a negative number, and means removal: the cell is emptied, the
    // total returns to 0.00 and the item leaves the loss text.
    EXPECT_TRUE(bends.user().edit(row, 1, "0"));
    EXPECT_EQ(bends.textMatrix(row, 1), "");
    EXPECT_EQ(form.LBL_TotalK[1].caption(), "0.00");
    EXPECT_EQ(form.BuildLossDataString(), "");
    // Only the quantity of an item row opens for editing.
    EXPECT_FALSE(bends.user().edit(row, 0, "x"));
    // Row 1 is the type row, so even its quantity column refuses the edit.
    EXPECT_FALSE(bends.user().edit(1, 1, "2"));
}

TEST_F(AddLossPipeFormTest, AreaChangeKFollowsTheFittingLossTableForTheFourKinds) {
    open("");
    form.TAB_Losses.user().choose(5);
    struct Case {
        int type;
        bool conical;
        const char* angle;
        const char* ratio;
    };
    // Types 1 and 2 are tried with ratios below one and types 3 and 4 with ratios above one. Each
    // pair has an abrupt and a conical case, and an abrupt one has no angle to choose.
    const Case cases[] = {{1, false, "", "0.50"}, {2, true, "30", "0.25"}, {3, false, "", "2.00"},
                          {4, true, "45", "4.00"}};
    for (const Case& c : cases) {
        form.OPT_AreaChangeType[c.type].user().click();
        form.OPT_Shape[c.conical ? 1 : 0].user().click();
        if (c.conical) form.CMB_AreaChangeAngle.user().choose(c.angle);
        form.CMB_AreaChangeAreaRatio.user().choose(c.ratio);
        const float r = std::stof(c.ratio);
        // An abrupt change is looked up at 180 degrees, although the loss text stores its angle as
        // 0. The condition also keeps the empty angle text away from stoi, which would throw.
        double k = PIPEMod::GetFittingLossByAngle(c.type, c.conical ? std::stoi(c.angle) : 180, r);
        // For types 3 and 4 the K is restated for the velocity in the pipe. Velocity goes with one
        // over the area and the loss with its square, so a ratio of 2 divides K by 4 and a ratio
        // of 4 divides it by 16.
        if (c.type >= 3) k /= static_cast<double>(r) * r;
        EXPECT_EQ(form.LBL_LossK[0].caption(), AddLossPipeForm::KText(k)) << c.type;
        form.BTN_AddLoss[0].user().click();
    }
    // The numbers are written without trailing zeros, "0.50" as 0.5 and "2.00" as 2, and each
    // change has the quantity 1 that the dialog starts with.
    EXPECT_EQ(form.BuildLossDataString(), "1:1:0:0.5 2:1:30:0.25 3:1:0:2 4:1:45:4");
}

TEST_F(AddLossPipeFormTest, AreaChangeQuantityIsNormalisedBetweenOneAndNinetyNine) {
    // One area change of type 4 with a quantity of 2, abrupt, at ratio 2.
    open("4:2:0:2");
    ListBox& list = form.LST_PipeLosses[0];
    form.TAB_Losses.user().choose(5);
    // The quantity box works on the chosen row, so a row is chosen before anything is typed.
    list.user().choose(0);
    EXPECT_EQ(form.TXT_EditQuant[0].text(), "2");
    // A number above the range becomes 99, and zero becomes 1. Unlike in the catalog tables, zero
    // does not remove the entry here; the delete button does that.
    form.TXT_EditQuant[0].user().type("150");
    EXPECT_EQ(form.TXT_EditQuant[0].text(), "99");
    list.user().doubleClick(0);
    EXPECT_EQ(form.TXT_EditQuant[0].text(), "99");
    form.TXT_EditQuant[0].user().type("0");
    EXPECT_EQ(form.TXT_EditQuant[0].text(), "1");
    EXPECT_EQ(form.BuildLossDataString(), "4:1:0:2");
    form.BTN_DeleteLoss[0].user().click();
    EXPECT_EQ(list.listCount(), 0);
    // With the list empty there is nothing to act on, and the button is disabled.
    EXPECT_FALSE(form.BTN_DeleteLoss[0].enabled());
    EXPECT_EQ(form.BuildLossDataString(), "");
}

TEST_F(AddLossPipeFormTest, CategoryTotalsStayTheSumOfKTimesQuantityThroughEditsDeletionsAndClearAll) {
    open("");
    // The fixed seed makes a failure repeatable, and the generator's numbers are set by the
    // language standard, so the steps are the same everywhere.
    std::mt19937 random(71);
    Grid& bends = form.GRD_AddLoss[1];
    const int rows[] = {rowOfItem(bends, "90 deg."), rowOfItem(bends, "45 deg.")};
    const double ks[] = {0.75, 0.4};
    // The test's own record of what the dialog should hold. Each action updates it, and the total
    // expected after the step is worked out from it afresh.
    int quantities[] = {0, 0};
    form.TAB_Losses.user().choose(1);
    for (int step = 0; step < 40; ++step) {
        const int which = static_cast<int>(random() % 2);
        // Of the six values, 0 to 3 edit a quantity, 4 deletes an item from the summary and 5
        // clears everything, so edits are the most frequent. Edited quantities run from 0 to 4,
        // which includes removal.
        const int action = static_cast<int>(random() % 6);
        if (action < 4) {
            quantities[which] = static_cast<int>(random() % 5);
            ASSERT_TRUE(bends.user().edit(rows[which], 1, std::to_string(quantities[which])));
        } else if (action == 4) {
            // The summary's controls take input while tab 0 is current, and the table needs tab 1
            // again for the next edit.
            form.TAB_Losses.user().choose(0);
            for (int i = 0; i < form.LST_Summary.listCount(); ++i)
                if (form.LST_Summary.list(i).find(which == 0 ? "90 deg." : "45 deg.") != std::string::npos) {
                    form.LST_Summary.user().choose(i);
                    form.BTN_DeleteSummary.user().click();
                    quantities[which] = 0;
                    // Deleting changes the list being walked, so the search ends here. An item
                    // with quantity 0 is not listed; the loop then finds nothing and the record is
                    // already right.
                    break;
                }
            form.TAB_Losses.user().choose(1);
        } else {
            form.TAB_Losses.user().choose(0);
            // An answer is queued just when there are rows, since clearing an empty list is
            // expected to ask nothing.
            if (form.LST_Summary.listCount() > 0) answers.expectMessage().answer(vbYes);
            form.BTN_Clear.user().click();
            quantities[0] = quantities[1] = 0;
            form.TAB_Losses.user().choose(1);
        }
        // With quantities 4 and 3, for example, this is 3.00 + 1.20 = 4.20. The tolerance of 0.005
        // is half of the last decimal shown.
        const double expected = ks[0] * quantities[0] + ks[1] * quantities[1];
        // Clear All shows "0.0", an edit two decimals: the number is what must agree.
        ASSERT_NEAR(std::stod(form.LBL_TotalK[1].caption()), expected, 0.005) << "step " << step;
    }
}

TEST_F(AddLossPipeFormTest, TheSourceBoxesHideTheirItemsAndAValveTypeCollapsesTheOthers) {
    open("");
    Grid& bends = form.GRD_AddLoss[1];
    const int row = rowOfItem(bends, "90 deg.");
    form.TAB_Losses.user().choose(1);
    form.CHK_Bend[0].user().click();  // user items off
    EXPECT_TRUE(bends.rowHidden(row));
    form.CHK_Bend[0].user().click();
    EXPECT_FALSE(bends.rowHidden(row));
    form.TAB_Losses.user().choose(2);
    // The first entry stands for no filter, and the types found in the catalog follow it.
    ASSERT_EQ(form.CMB_ValveTypes.list(0), "All Types");
    EXPECT_EQ(form.CMB_ValveTypes.list(1), "Gate");
    const Grid& valves = form.GRD_AddLoss[2];
    // Row 1 must be the type row, as the collapsed state asked for below is that of a type.
    ASSERT_EQ(valves.textMatrix(1, 0), "Gate");
    form.CMB_ValveTypes.user().choose("Gate");
    EXPECT_EQ(valves.isCollapsed(1), flexOutlineExpanded);
    // The bends' type list is not a valve list: choosing a valve type leaves the bend rows alone.
    EXPECT_EQ(bends.isCollapsed(1), flexOutlineExpanded);
}

TEST_F(AddLossPipeFormTest, EveryCategoryFiltersByItsOwnSources) {
    open("");
    // Lists the sources each category offers. A box's index is its source number, so the gaps are
    // deliberate: other components have no box 1, and flanges have just 0 and 4.
    const struct {
        ControlArray<CheckBox>& boxes;
        std::vector<int> sources;
    } categories[] = {{form.CHK_CheckValve, {0, 1, 2, 3}}, {form.CHK_Orifice, {0, 1, 2, 3}},
                      {form.CHK_Entrance, {0, 1}},          {form.CHK_Other, {0, 2, 3}},
                      {form.CHK_Flange, {0, 4}}};
    const char* const captions[] = {"&User", "C&rane", "&Idelchik", "&Miller", "Othe&r"};
    for (const auto& c : categories) {
        EXPECT_EQ(c.boxes.indexes(), c.sources);
        // Every box starts ticked, and its caption is looked up by source number, not by its
        // position among the category's boxes.
        for (int s : c.sources) {
            EXPECT_TRUE(c.boxes[s].value()) << c.boxes[s].name() << s;
            EXPECT_EQ(c.boxes[s].caption(), captions[s]) << c.boxes[s].name() << s;
        }
    }
    // The flange comes from the "Other" source: the user box leaves it, the other box hides it.
    Grid& flanges = form.GRD_AddLoss[7];
    int row = -1;
    // The loop stops at the first row marked "(O)"; type rows are passed over because they lack
    // the mark.
    for (int r = 1; r < flanges.rows() && row < 0; ++r)
        if (flanges.textMatrix(r, 0).find("(O)") != std::string::npos) row = r;
    ASSERT_GT(row, 0);
    form.TAB_Losses.user().choose(8);
    form.CHK_Flange[0].user().click();
    EXPECT_FALSE(flanges.rowHidden(row));
    form.CHK_Flange[4].user().click();
    EXPECT_TRUE(flanges.rowHidden(row));
    form.CHK_Flange[4].user().click();
    EXPECT_FALSE(flanges.rowHidden(row));
}

TEST_F(AddLossPipeFormTest, TheViewOptionsShowTheUsedItemsAllItemsOrOnlyTheTypes) {
    open("100001:2");
    Grid& bends = form.GRD_AddLoss[1];
    // One elbow is in the loss text and the other is not, which gives the view options something
    // to tell apart. Both must lie below row 1, the type row.
    const int used = rowOfItem(bends, "90 deg."), unused = rowOfItem(bends, "45 deg.");
    ASSERT_GT(used, 1);
    ASSERT_GT(unused, 1);
    form.TAB_Losses.user().choose(1);
    form.OPT_GridCollapseToUsed[1].user().click();
    EXPECT_FALSE(bends.rowHidden(used));
    EXPECT_TRUE(bends.rowHidden(unused));
    EXPECT_EQ(bends.isCollapsed(1), flexOutlineExpanded);  // the type holds a used item

    // All items come back, except those a source box hides.
    form.CHK_Bend[0].user().click();
    form.OPT_GridShowAll[1].user().click();
    EXPECT_TRUE(bends.rowHidden(used));
    form.CHK_Bend[0].user().click();
    // The other view is chosen in between so that the next click on "show all" is a real change of
    // option.
    form.OPT_GridCollapseToUsed[1].user().click();
    form.OPT_GridShowAll[1].user().click();
    EXPECT_FALSE(bends.rowHidden(used));
    EXPECT_FALSE(bends.rowHidden(unused));

    form.OPT_GridCollapseAll[1].user().click();
    EXPECT_EQ(bends.isCollapsed(1), flexOutlineCollapsed);
    // The option buttons of one category do not clear those of another.
    form.TAB_Losses.user().choose(2);
    form.OPT_GridShowAll[2].user().click();
    EXPECT_TRUE(form.OPT_GridCollapseAll[1].value());
}

TEST_F(AddLossPipeFormTest, PictureNumbersFollowTheItemIdAndCategory) {
    // An area change is expected to use its id as the picture number, 3 for 3. Among bends the
    // picture changes from 100001 to 101001, while in category 6 even neighbours such as 600006
    // and 600007 differ. The table also holds ids such as 12 and 650000, which must still give a
    // picture.
    const struct {
        int32_t id;
        int category, picture;
    } cases[] = {{3, 0, 3},      {100001, 1, 1}, {101001, 1, 2}, {109001, 1, 3}, {203001, 2, 4}, {12, 2, 1},
                 {600006, 6, 1}, {600007, 6, 2}, {600021, 6, 3}, {600024, 6, 4}, {601050, 6, 5}, {602000, 6, 6},
                 {603001, 6, 7}, {603002, 6, 8}, {650000, 6, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(AddLossPipeForm::ComponentPictureNumber(c.id, c.category), c.picture) << c.id << " " << c.category;
}

TEST_F(AddLossPipeFormTest, AnAreaChangeShowsItsPictureAndItsHandbookPage) {
    open("");
    form.TAB_Losses.user().choose(5);
    form.OPT_AreaChangeType[3].user().click();
    EXPECT_TRUE(form.IMG_Component[0].visible());
    EXPECT_EQ(form.IMG_Component[0].picture(), "IML_Component0:3");
    // Each double click on the picture raises one message, so one answer is queued per click, and
    // back() is the newest message.
    answers.expectMessage().answer(vbOK);
    form.IMG_Component[0].user().doubleClick();
    EXPECT_NE(answers.messages().back().text.find("Idelchik"), std::string::npos);
    EXPECT_NE(answers.messages().back().text.find("Page 198,"), std::string::npos);
    // Changing the type alone moves the reference from page 198 to page 208; changing the shape of
    // that same type then moves it to another handbook.
    form.OPT_AreaChangeType[2].user().click();
    answers.expectMessage().answer(vbOK);
    form.IMG_Component[0].user().doubleClick();
    EXPECT_NE(answers.messages().back().text.find("Page 208,"), std::string::npos);
    form.OPT_Shape[1].user().click();
    answers.expectMessage().answer(vbOK);
    form.IMG_Component[0].user().doubleClick();
    EXPECT_NE(answers.messages().back().text.find("Technical Paper No. 410"), std::string::npos);
    EXPECT_NE(answers.messages().back().text.find("Page A-26,"), std::string::npos);
    // A user item has no picture.
    form.TAB_Losses.user().choose(1);
    // The test catalog has no handbook bend, so the picture is shown by hand to have something
    // that must disappear.
    form.IMG_Component[1].setVisible(true);  // as a handbook bend left it
    // Entering the row's name cell runs the grid's before-edit step, which refuses the edit.
    EXPECT_FALSE(form.GRD_AddLoss[1].user().edit(rowOfItem(form.GRD_AddLoss[1], "90 deg."), 0, "x"));
    EXPECT_FALSE(form.IMG_Component[1].visible());
}

TEST_F(AddLossPipeFormTest, CancelReportsCancelledAndClearAllAsksFirst) {
    open("100001:1");
    form.TAB_Losses.user().choose(0);
    // Answering No must leave the loss text as it was.
    answers.expectMessage("Are you sure you want to clear all loss information?").answer(vbNo);
    form.BTN_Clear.user().click();
    EXPECT_EQ(form.BuildLossDataString(), "100001:1");
    form.BTN_Cancel.user().click();
    // The form is hidden but still exists after Cancel, so its caller can read this flag.
    EXPECT_TRUE(form.Cancelled);
    EXPECT_FALSE(form.visible());
}

// The pipe dialog's button opens the fittings dialog and takes back its text and total.
class PipeFormLossesButtonTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeFormLossesButtonTest() : catalog(kRecords) { IOFILES::SettingsState().HighlightPrefs.Highlight = false; }
    // Adds pipe number 5, 100 feet long and 2 inches wide, to the model and returns a reference to
    // it. The loss text and the total are stored separately and not worked out from each other
    // here, so the caller must pass values that agree.
    CPipe& pipe(const std::string& lossText, float losses) {
        CPipe& p = addPipe(5);
        p.LengthUnits("feet");
        p.AddLengthSegment(100, 0);
        p.ID(2.0f);
        p.IDUnits("inches");
        p.Losses = losses;
        p.PipeLossString = lossText;
        return p;
    }
    ScopedFittingsCatalog catalog;
    TestScript script;
};

TEST_F(PipeFormLossesButtonTest, OkOfTheFittingsDialogStoresItsTextAndTotalCancelKeepsThePipe) {
    // One elbow of K 0.75 makes the stored total; the two items of unknown id add nothing to it.
    CPipe& p = pipe("100001:1 100999:2", 0.75f);
    const std::string before = p.BuildData();
    {
        PipeForm form(OpenModel());
        // This is the pipe's place in the list, not its number, which is 5.
        form.CurrentPipeIndex = 1;
        form.Show();
        form.TAB_Specs.user().choose(1);
        script.onModal<AddLossPipeForm>([](AddLossPipeForm& d) {
            d.TAB_Losses.user().choose(1);
            // The edit is made and then given up with Cancel, so the later OK of the pipe dialog
            // has a discarded change it must not pick up.
            d.GRD_AddLoss[1].user().edit(rowOfItem(d.GRD_AddLoss[1], "45 deg."), 1, "2");
            d.BTN_Cancel.user().click();
        });
        form.BTN_Losses.user().click();
        form.BTN_OK.user().click();
        // Compares the pipe's whole data, so a change to any part that it writes out would show,
        // not just one to the losses.
        EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
    }
    PipeForm form(OpenModel());
    form.CurrentPipeIndex = 1;
    form.Show();
    form.TAB_Specs.user().choose(1);
    // The dialog opens a second time and is given its own handler, this time ending with OK.
    script.onModal<AddLossPipeForm>([](AddLossPipeForm& d) {
        EXPECT_EQ(d.LBL_PipeNumber.caption(), "5");
        d.TAB_Losses.user().choose(1);
        d.GRD_AddLoss[1].user().edit(rowOfItem(d.GRD_AddLoss[1], "45 deg."), 1, "2");
        d.BTN_OK.user().click();
    });
    form.BTN_Losses.user().click();
    // 0.75 for the first elbow plus twice 0.4 for the second. The pipe dialog shows the new total
    // before its own OK stores it in the pipe.
    EXPECT_EQ(form.TXT_TotalLosses.text(), "1.55");
    form.BTN_OK.user().click();
    ASSERT_FALSE(form.visible());
    // The new elbow comes between the two older entries, and the unknown item is still there with
    // its quantity.
    EXPECT_EQ(model.PipeList().Pipes[1].PipeLossString, "100001:1 100002:2 100999:2");
    // The total is a float, so it is compared within rounding.
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].Losses, 1.55f);
}

TEST_F(AddLossPipeFormTest, OnlyTheCurrentTabTakesInputAndEveryCategoryTabHasItsItemPanel) {
    open("100001:2");
    for (int t = 0; t <= 8; ++t) EXPECT_EQ(form.FRM_TabFolder[t].enabled(), t == 0) << t;
    Grid& bends = form.GRD_AddLoss[1];
    const int row = rowOfItem(bends, "90 deg.");
    ASSERT_GT(row, 0);
    // The table lies on tab 1 while the summary is current, so its frame is disabled and the
    // action throws instead of changing the quantity.
    EXPECT_THROW(bends.user().edit(row, 1, "3"), UserActionError);
    form.TAB_Losses.user().choose(1);
    EXPECT_FALSE(form.FRM_TabFolder[0].enabled());
    EXPECT_TRUE(form.FRM_TabFolder[1].enabled());
    EXPECT_TRUE(bends.user().edit(row, 1, "3"));
    // Three elbows of K 0.75 give 2.25.
    EXPECT_EQ(form.LBL_TotalK[1].caption(), "2.25");

    // The category and tab pairs are written out here instead of being taken from TabOfCategory,
    // so a mistake in that mapping would show. The null title stands for flanges, which have no
    // total.
    const struct {
        int category, tab;
        const char* title;
    } tabs[] = {{0, 5, "Total K for Area Changes:"}, {1, 1, "Total K for Bends:"},
                {2, 2, "Total K for Valves:"},       {3, 3, "Total K for Check Valves:"},
                {4, 4, "Total K for Orifices:"},     {5, 6, "Total K for Entrances/Exits:"},
                {6, 7, "Total K for Other Components:"}, {7, 8, nullptr}};
    for (const auto& c : tabs) {
        const Control* folder = &form.FRM_TabFolder[c.tab];
        EXPECT_EQ(form.LBL_ItemInfo[c.category].caption(), "Selected Item Information:") << c.category;
        EXPECT_EQ(form.LBL_ItemLossHeader[c.category].caption(), "Loss (at current pipe ID):") << c.category;
        EXPECT_EQ(form.LBL_ItemInfo[c.category].container(), folder) << c.category;
        EXPECT_EQ(form.LBL_ItemLossHeader[c.category].container(), folder) << c.category;
        EXPECT_EQ(form.LBL_TotalK[c.category].container(), folder) << c.category;
        if (c.title) {
            EXPECT_EQ(form.LBL_TitleTotalK[c.category].caption(), c.title) << c.category;
        }
        if (c.category >= 1) {
            EXPECT_EQ(form.GRD_AddLoss[c.category].container(), folder) << c.category;
            EXPECT_EQ(form.FRM_Source[c.category].caption(), "Loss Source") << c.category;
        }
    }
    // The edited item's model and value stay in the panel of its tab.
    EXPECT_TRUE(form.LBL_ItemLoss[1].visible());
    EXPECT_EQ(form.LBL_ItemLoss[1].caption(), "K:");
    // This is the K of a single item, not multiplied by its quantity of 3; the product stands in
    // the tab's total.
    EXPECT_EQ(form.LBL_LossK[1].caption(), "0.75");
}

}  // namespace addlosstests
