// The Select Special window driven as a user drives it.
#include <gtest/gtest.h>

#include "files/OutputControl.h"
#include "files/Model.h"
#include "platform/ui/TestScript.h"
#include "ui/workspace/dialogs/DialogsTestSupport.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"

namespace select_special_test {

using namespace platform::ui;

// Drives the window through its user-level controls against a small model that each test builds
// afresh. Five pipes and three junctions are added, and the tests then read back list entries,
// item data, count labels and the workspace's selection. List positions count from 0, while item
// data hold array indexes that count from 1, so the first pipe entry carries 1. noRun supplies no
// output values, so no test here depends on results.
class SelectSpecial : public dialogstest::DialogTest {
protected:
    // The model the tests read and hand on: the one in use; it has no run.
    const Model model = OpenModel();
    NoSelectSpecialResults noRun;

    SelectSpecial() {
        for (int16_t n : {10, 20, 30, 40, 50}) addPipe(n, {{0, 0}, {100, 0}});
        // The numbers are deliberately out of order: sorted by number, the entries 1, 2, 3 belong
        // to array indexes 2, 3, 1, so a list left in array order would be noticed.
        for (int16_t n : {3, 1, 2}) addJct(n, 0, 0, 2);
    }
    // One test switches the output flag on in the model's files state; clearing it here keeps that
    // from reaching whatever uses the same state next.
    ~SelectSpecial() override { model.Files().OutputControl.OutputExists = 0; }
    static std::vector<std::string> types(const SelectSpecialForm& form) {
        std::vector<std::string> texts;
        for (const ListEntry& entry : form.CMB_SelectionType.entries()) texts.push_back(entry.text);
        return texts;
    }
    // Gathers the item data of the selected entries in list order, so the expected values are
    // array indexes and not pipe numbers or list positions.
    static std::vector<int32_t> selectedData(const ListBox& list) {
        std::vector<int32_t> data;
        for (int i = 0; i < list.listCount(); ++i)
            if (list.selected(i)) data.push_back(list.itemData(i));
        return data;
    }
};

// Restricting to pipes removes the one type that only concerns junctions and disables element 1 of
// both button arrays, while the pipe list stays filled and element 2 stays usable.
TEST_F(SelectSpecial, PipesOnlyDropsTheJunctionTypeAndLocksTheJunctionFrame) {
    SelectSpecialForm form(OpenModel(), noRun);
    form.Load();
    form.AllowOnlyObjType(2);
    EXPECT_EQ(form.AllowOnlyObjType(), 2);
    const std::vector<std::string> all = types(form);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Junction Type"), 0);
    EXPECT_EQ(form.LST_ShowPipes.listCount(), 5);
    EXPECT_FALSE(form.BTN_Select[1].enabled());
    EXPECT_FALSE(form.BTN_Deselect[1].enabled());
    EXPECT_TRUE(form.BTN_Select[2].enabled());
    EXPECT_FALSE(form.LST_ShowJcts.isEffectivelyEnabled());
    EXPECT_FALSE(form.BTN_SelectJcts[0].isEffectivelyEnabled());
    // Other values change nothing.
    form.AllowOnlyObjType(7);
    EXPECT_EQ(form.AllowOnlyObjType(), 2);
}

TEST_F(SelectSpecial, JunctionsOnlyLocksThePipeFrameAndListsJunctionsByNumber) {
    SelectSpecialForm form(OpenModel(), noRun);
    form.Load();
    form.AllowOnlyObjType(1);
    ASSERT_EQ(form.LST_ShowJcts.listCount(), 3);
    // An entry's text begins with the object's number and a tab; including the tab in the
    // comparison keeps a number such as 10 from passing as 1.
    EXPECT_EQ(form.LST_ShowJcts.list(0).substr(0, 2), "1\t");
    EXPECT_EQ(form.LST_ShowJcts.itemData(0), 2);  // junction 1 is the second in the array
    EXPECT_FALSE(form.BTN_Select[2].enabled());
    EXPECT_FALSE(form.LST_ShowPipes.isEffectivelyEnabled());
    EXPECT_TRUE(form.BTN_Select[1].enabled());
}

// Four of the types depend on the model: the two output types need existing output, and the
// bookmark and group types need at least one bookmark or group. Seven types are offered without
// them and eleven with them.
TEST_F(SelectSpecial, SelectionTypesFollowTheModel) {
    {
        SelectSpecialForm form(OpenModel(), noRun);
        form.Load();
        EXPECT_EQ(types(form), (std::vector<std::string>{"Selected On Workspace", "Closed In Model",
                                                         "Special Conditions Set", "Number Range", "Junction Type",
                                                         "Pipe Input Properties", "Optimization Parameters"}));
        EXPECT_EQ(form.CMB_SelectionType.listIndex(), 0);
        // Position and code differ because the codes skip 1: position 3 carries code 4. Code that
        // reads the chosen type has to go through the item data.
        EXPECT_EQ(form.CMB_SelectionType.itemData(3), SelectSpecialForm::NumberRange);
    }
    model.Files().OutputControl.OutputExists = -1;
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(10, 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("North");
    // A second window is built after the model has changed, so its type list is filled from the
    // new state.
    SelectSpecialForm form(OpenModel(), noRun);
    form.Load();
    const std::vector<std::string> all = types(form);
    // An assertion that ends the test, since the lines below index up to entry 10.
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[6], "Pipe Output Properties");
    EXPECT_EQ(all[7], "Junction Output Properties");
    EXPECT_EQ(all[9], "Set As Bookmarks");
    EXPECT_EQ(all[10], "Groups");
    EXPECT_EQ(form.CMB_SelectionType.itemData(10), SelectSpecialForm::Groups);
}

// Of the three pipe buttons, element 0 selects everything, 1 clears and 2 inverts. Choosing
// positions 0, 2 and 4 and inverting leaves positions 1 and 3, whose item data are 2 and 4.
TEST_F(SelectSpecial, InvertKeepsTheOthersAndTheCountLabelsFollow) {
    SelectSpecialForm form(OpenModel(), noRun);
    form.Show();
    for (int i : {0, 2, 4}) form.LST_ShowPipes.user().choose(i);
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 3 of 5");
    form.BTN_SelectPipes[2].user().click();
    EXPECT_EQ(selectedData(form.LST_ShowPipes), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(form.LST_ShowPipes.listIndex(), -1);
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 2 of 5");
    form.BTN_SelectPipes[0].user().click();
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 5 of 5");
    form.BTN_SelectJcts[1].user().click();
    EXPECT_EQ(form.LBL_JctCount.caption(), "Selected: 0 of 3");
}

// Option 1 reduces the list to the selected entries, so the label counts 2 of 2 and names the 3
// left out. Option 0 has to bring back all five with the same two selected, although the list was
// rebuilt in between.
TEST_F(SelectSpecial, ShowingOnlyTheSelectedAndThenAllRestoresListAndSelection) {
    SelectSpecialForm form(OpenModel(), noRun);
    form.Show();
    form.LST_ShowPipes.user().choose(1);
    form.LST_ShowPipes.user().choose(3);
    form.OPT_DisplayPipes[1].user().click();
    EXPECT_EQ(form.LST_ShowPipes.listCount(), 2);
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 2 of 2 (3 not shown)");
    form.OPT_DisplayPipes[0].user().click();
    EXPECT_EQ(form.LST_ShowPipes.listCount(), 5);
    EXPECT_EQ(selectedData(form.LST_ShowPipes), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 2 of 5");
}

TEST_F(SelectSpecial, TheCriteriaAreAskedForTheChosenListAndItsCountFollows) {
    // The test's criterion takes the place of the real ones and changes only the first junction
    // entry. It never refreshes the label itself, so the counts below show that the window does.
    dialogActions.criterion = [](SelectSpecialForm& form, int16_t objType, bool select) {
        if (objType == 1) form.SelectJctEntry(0, select);
    };
    SelectSpecialForm form(OpenModel(), noRun);
    form.Show();
    form.BTN_Select[1].user().click();
    EXPECT_TRUE(dialogActions.has("select 1"));
    EXPECT_EQ(form.LBL_JctCount.caption(), "Selected: 1 of 3");
    form.BTN_Deselect[1].user().click();
    EXPECT_TRUE(dialogActions.has("deselect 1"));
    EXPECT_EQ(form.LBL_JctCount.caption(), "Selected: 0 of 3");
}

TEST_F(SelectSpecial, FromAnArrayOnlyPositiveDataWithAnEntryAreSelected) {
    SelectSpecialForm form(OpenModel(), noRun);
    form.Load();
    // With a count of 4, the value 0 is dropped as non-positive, 3 and 5 are selected, 99 has no
    // entry, and the final 1 lies beyond the count and is not read.
    SelectSpecialForm::SelectItemsInListFromArray(form.LST_ShowPipes, {0, 3, 99, 5, 1}, 4, false);
    EXPECT_EQ(selectedData(form.LST_ShowPipes), (std::vector<int32_t>{3, 5}));
}

TEST_F(SelectSpecial, CancelAndTheCloseBoxReportCancelledOkDoesNot) {
    for (int way : {0, 1, 2}) {
        TestScript script;
        // The handler is registered before the window is shown, because the modal Show returns
        // only once the window has been closed.
        script.onModal<SelectSpecialForm>([way](SelectSpecialForm& f) {
            f.LST_ShowPipes.user().choose(0);
            if (way == 0) f.BTN_OK.user().click();
            else if (way == 1) f.BTN_Cancel.user().click();
            else f.user().close();
        });
        SelectSpecialForm form(OpenModel(), noRun);
        form.Load();
        form.Show(vbModal);
        // Way 0 is OK; 1 and 2 are the Cancel button and the close box, which must both count as
        // cancelled so that a caller does not copy the lists back.
        EXPECT_EQ(form.Cancelled, way != 0) << way;
    }
}

TEST_F(SelectSpecial, TheRangeSwitchEmptiesAndPlacesTheUnits) {
    SelectSpecialForm form(OpenModel(), noRun);
    form.Show();
    form.SetRangeVisible(true, true);
    EXPECT_TRUE(form.TXT_From.visible());
    EXPECT_TRUE(form.CMB_Units.visible());
    EXPECT_TRUE(form.TXT_From.hasFocus());
    // The units start 195 to the right of the To box and end flush with the type list's right
    // edge, so their width follows from both.
    EXPECT_EQ(form.CMB_Units.left(), form.TXT_To.left() + form.TXT_To.width() + 195);
    EXPECT_EQ(form.CMB_Units.left() + form.CMB_Units.width(),
              form.CMB_SelectionType.left() + form.CMB_SelectionType.width());
    form.TXT_From.user().type("5");
    form.SetRangeVisible(true, false);
    // The typed 5 is gone although the range stayed visible: each call of the switch empties the
    // boxes, so a limit does not carry over to another criterion.
    EXPECT_EQ(form.TXT_From.text(), "");
    EXPECT_FALSE(form.CMB_Units.visible());
    form.SetPropertyComboVisible(true);
    // Here the range caption is reused as the label of the units, so it stays visible while the
    // From box is hidden.
    form.PlaceUnitsUnderPropertyCombo("Value");
    EXPECT_EQ(form.LBL_Range.caption(), "Value");
    EXPECT_TRUE(form.LBL_Range.visible());
    EXPECT_FALSE(form.TXT_From.visible());
    EXPECT_EQ(form.CMB_Units.left(), form.CMB_SubSelectionType.left());
    EXPECT_TRUE(form.CMB_Units.visible());
}

TEST_F(SelectSpecial, EachCaptionStandsLeftOfItsFieldOnItsLine) {
    SelectSpecialForm form(OpenModel(), noRun);
    form.Show();
    form.SetPropertyComboVisible(true);
    form.SetRangeVisible(true, true);
    const struct {
        const Label& caption;
        const Control& field;
    } pairs[] = {{form.LBL_SelectionType, form.CMB_SelectionType},
                 {form.LBL_SubSelectionType, form.CMB_SubSelectionType},
                 {form.LBL_Range, form.TXT_From},
                 {form.LBL_From, form.TXT_From},
                 {form.LBL_To, form.TXT_To}};
    // A caption must end before its field begins, and its vertical middle must fall within the
    // field's height. The From box is checked against two captions, since both the range and the
    // From caption stand before it.
    for (const auto& [caption, field] : pairs) {
        SCOPED_TRACE(caption.caption());
        EXPECT_LE(caption.left() + caption.width(), field.left());
        const int middle = caption.top() + caption.height() / 2;
        EXPECT_GE(middle, field.top());
        EXPECT_LE(middle, field.top() + field.height());
    }
    // The explanation stands below the fields, not over them.
    EXPECT_GE(form.LBL_Comment.top(), form.TXT_From.top() + form.TXT_From.height());
}

TEST_F(SelectSpecial, TheCommandMakesTheWindowsChoiceTheWorkspaceSelection) {
    // The workspace starts with one pipe and one junction selected; the handler first checks that
    // the window opens with exactly these marked.
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::AddJctToSelection(model, 3);
    TestScript script;
    script.onModal<SelectSpecialForm>([](SelectSpecialForm& f) {
        EXPECT_EQ(f.LBL_PipeCount.caption(), "Selected: 1 of 5");
        EXPECT_EQ(f.LBL_JctCount.caption(), "Selected: 1 of 3");
        // Choosing an entry toggles it: position 0 was marked and is cleared, position 4 becomes
        // selected, which leaves pipe index 5 alone. Inverting the junctions turns one of three
        // into the other two.
        f.LST_ShowPipes.user().choose(0);
        f.LST_ShowPipes.user().choose(4);
        f.BTN_SelectJcts[2].user().click();
        f.BTN_OK.user().click();
    });
    WORKMOD::ShowSelectSpecialWindow(OpenModel(), noRun);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 1);
    // The workspace's selection array is filled from element 1, not 0.
    EXPECT_EQ(WORKMOD::WorkspaceState().SelectedPipes[1], 5);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 2);
    EXPECT_FALSE(jct(3).Selected);
    EXPECT_TRUE(dialogActions.has("redraw 0 0 0 status"));
    // Cancel leaves the workspace selection.
    script.onModal<SelectSpecialForm>([](SelectSpecialForm& f) {
        f.BTN_SelectPipes[1].user().click();
        f.BTN_Cancel.user().click();
    });
    // The handler cleared every pipe before cancelling, so a selection that still holds pipe 5
    // shows that the lists were not copied back.
    WORKMOD::ShowSelectSpecialWindow(OpenModel(), noRun);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 1);
    EXPECT_TRUE(pipe(5).Selected);
}

}  // namespace select_special_test
