// The Find and Jump window driven as a user drives it.
#include <gtest/gtest.h>

#include "platform/ui/TestScript.h"
#include "ui/common/DialogLinks.h"
#include "ui/workspace/dialogs/DialogsTestSupport.h"
#include "ui/workspace/dialogs/FindForm.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "fluids/FluidsState.h"
#include "testsupport/ModelOfItsOwn.h"

namespace find_form_test {

using namespace platform::ui;
using workspacetest::kBase;

// The workspace window's object indexes as the Jump window leaves them.
class JumpWorkspace : public DialogLinks::Workspace {
public:
    // A jump writes 0 or a positive index, so -5 still standing shows that the workspace was not
    // told.
    int16_t pipeIndex = -5, jctIndex = -5;
    void SetWorkspacePipeIndex(int16_t p) override { pipeIndex = p; }
    void SetWorkspaceJctIndex(int16_t j) override { jctIndex = j; }
};

class FindWindow : public dialogstest::DialogTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The numbers are added in falling order so that list order and array order differ: pipe 12
    // has index 1 and pipe 5 index 2, junction 7 index 1 and junction 3 index 2. A mix-up of row,
    // number and index then shows in the tests.
    FindWindow() {
        for (int16_t n : {12, 5}) {
            addPipe(n, {{0, 0}, {100, 0}});
            WORKMOD::WorkspaceState().PipeTagRegister.AddTag(n, kBase, 0);
        }
        for (int16_t n : {7, 3}) {
            addJct(n, 500, 500, 2);
            WORKMOD::WorkspaceState().JctTagRegister.AddTag(n, kBase, 2);
        }
    }
    static std::vector<std::string> texts(const ListBox& list) {
        std::vector<std::string> all;
        for (const ListEntry& e : list.entries()) all.push_back(e.text);
        return all;
    }
    JumpWorkspace workspace;
    // Declared after the fake it points to, so it is destroyed first and the link does not outlast
    // its target.
    Link<DialogLinks::Workspace>::Scoped workspaceLink{&workspace};
};

TEST_F(FindWindow, OpensWithBothListsByNumberAndTheFirstPipeCurrent) {
    FindForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.caption(), "Find");
    EXPECT_EQ(texts(form.LST_Pipes)[0].substr(0, 2), "5\t");
    // The first row is pipe 5, whose array index is 2.
    EXPECT_EQ(form.LST_Pipes.itemData(0), 2);
    EXPECT_EQ(texts(form.LST_Junctions)[0].substr(0, 2), "3\t");
    EXPECT_EQ(form.LST_Pipes.listIndex(), 0);
    EXPECT_EQ(form.TXT_Number.text(), "5");
    EXPECT_TRUE(form.OPT_Type[0].value());
    EXPECT_EQ(form.CMB_JunctionTypes.list(0), "All Junctions");
    EXPECT_EQ(form.LST_Pipes.horizontalExtent(), 500);
    // A junction entry chooses the junction kind and its number.
    form.LST_Junctions.user().choose(1);
    EXPECT_TRUE(form.OPT_Type[1].value());
    EXPECT_EQ(form.TXT_Number.text(), "7");
    // Choosing a junction has to deselect the pipe, since both lists feed the same number box.
    EXPECT_EQ(form.LST_Pipes.listIndex(), -1);
    EXPECT_TRUE(form.BTN_AddBookmark.enabled());
    EXPECT_FALSE(form.BTN_DelBookmark.enabled());
}

// A window handed a model other than the one in use lists that model's objects only.
TEST_F(FindWindow, ListsTheObjectsOfTheModelHanded) {
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    for (const int16_t number : {40, 9}) {
        CPipe& p = pipes.Pipes.emplace_back();
        // Index 0 is not counted as a pipe, so the count is one less than the array's size: pipe
        // 40 gets index 1 and pipe 9 index 2.
        pipes.NumPipes = static_cast<int16_t>(pipes.Pipes.size() - 1);
        p.PipeIndex = pipes.NumPipes;
        // Updates are held back while the number is set, and the earlier setting is put back
        // afterwards.
        const bool was = p.SuspendUpdates(true);
        p.Number(number);
        p.SuspendUpdates(was);
    }
    beside.pieces.Fluids.SystemProperties = model.SystemProperties();
    const Model other = beside.model;
    FindForm form(other);
    form.Show();
    std::vector<std::string> numbers;
    for (const std::string& text : texts(form.LST_Pipes)) numbers.push_back(text.substr(0, text.find('\t')));
    EXPECT_EQ(numbers, (std::vector<std::string>{"9", "40"}));
    // Pipe 9 sorts first but was added second.
    EXPECT_EQ(form.LST_Pipes.itemData(0), 2);
    EXPECT_TRUE(texts(form.LST_Junctions).empty());
}

TEST_F(FindWindow, ZeroInTheNumberBoxGivesTheRangeMessage) {
    TestScript script;
    script.expectMessage("Object Number").answer(platform::vbOK);
    FindForm form(OpenModel());
    form.Show();
    form.TXT_Number.user().type("0");
    // The click takes the focus out of the box, which runs numberLeft and its range check; typing
    // alone gives no message.
    form.OPT_Type[1].user().click();
    EXPECT_TRUE(script.done());
    EXPECT_NE(script.messages().at(0).text.find("less than 1"), std::string::npos);
}

TEST_F(FindWindow, TheFiltersListUndefinedAndSpecialConditionObjects) {
    // With everything defined, the Undefined filter starts from two empty lists, so a row that
    // appears later comes from the changes made below.
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) pipe(p).Defined = true;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) jct(j).Defined = true;
    FindForm form(OpenModel());
    form.Show();
    form.OPT_Filter[1].user().click();
    EXPECT_EQ(form.FilterIndex(), 1);
    EXPECT_EQ(form.LBL_Pipe.caption(), "Undefined &Pipes:");
    EXPECT_EQ(form.LBL_Junction.caption(), "Undefined &Junctions:");
    EXPECT_EQ(form.LST_Pipes.listCount(), 0);
    EXPECT_EQ(form.LST_Junctions.listCount(), 0);
    pipe(1).Defined = false;
    pipe(2).SpecialCondition(1);
    // The lists are refilled when a filter is clicked, not when the model changes. Going by way of
    // Show All makes the second click on Undefined a new choice.
    form.OPT_Filter[0].user().click();
    form.OPT_Filter[1].user().click();
    // The object at index 1 carries number 12, the one at index 2 number 5.
    EXPECT_EQ(texts(form.LST_Pipes), (std::vector<std::string>{"12\t" + pipe(1).Name()}));
    form.OPT_Filter[2].user().click();
    EXPECT_EQ(form.LBL_Pipe.caption(), "&Pipes With Special Condition:");
    EXPECT_EQ(texts(form.LST_Pipes), (std::vector<std::string>{"5\t" + pipe(2).Name()}));
}

TEST_F(FindWindow, APipeNumberOnlyAJunctionHasGivesThePipeWarning) {
    TestScript script;
    script.expectMessage("Pipe 7 not found.").answer(platform::vbOK);
    FindForm form(OpenModel());
    form.Show();
    // The form opens with the pipe kind chosen and typing leaves it so, which is why junction 7 is
    // not found. The number is within range, so leaving the box adds no message of its own.
    form.TXT_Number.user().type("7");
    form.BTN_Find.user().click();
    EXPECT_TRUE(script.done());
    // A failed search keeps the window open for another try.
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(script.beeps(), 1);
}

TEST_F(FindWindow, FindMakesTheObjectTheOnlySelectionAndCentresIt) {
    // Selected beforehand, so the count of 0 pipes below proves that the old selection was
    // dropped.
    WORKMOD::AddPipeToSelection(model, 1);
    TestScript script;
    // The steps are registered before ShowFind, which returns only once the modal window is
    // closed.
    script.onModal<FindForm>([](FindForm& f) {
        f.OPT_Type[1].user().click();
        f.TXT_Number.user().type("3");
        f.BTN_Find.user().click();
    });
    FindForm form(OpenModel());
    form.ShowFind(nullptr);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 0);
    ASSERT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 1);
    // Selected entries count from 1, and junction 3 has array index 2.
    EXPECT_EQ(WORKMOD::WorkspaceState().SelectedJcts[1], 2);
    EXPECT_TRUE(dialogActions.has("store last view"));
    EXPECT_TRUE(dialogActions.has("save last view off"));
    // Being the last call recorded, it shows that the flag is turned on again after the centring.
    EXPECT_EQ(dialogActions.calls.back(), "save last view on");
}

TEST_F(FindWindow, AnEmptyNumberOnlyBeeps) {
    TestScript script;
    FindForm form(OpenModel());
    form.Show();
    form.TXT_Number.user().clear();
    form.BTN_Find.user().click();
    // This beep comes from find itself. The empty message list shows that neither the range check
    // nor the not-found warning ran.
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(FindWindow, JumpCancelledKeepsTheCallersIndexes) {
    TestScript script;
    script.onModal<FindForm>([](FindForm& f) { f.BTN_Cancel.user().click(); });
    FindForm form(OpenModel());
    form.Load();
    // Values other than 0 make it visible that neither ShowJump nor the cancel touches them;
    // clearing them is the caller's part.
    form.JumpToPipeIndex = 3;
    form.JumpToJctIndex = 4;
    form.ShowJump(nullptr);
    // Unlike a cancelled Find, a cancelled Jump leaves the form loaded.
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.caption(), "Jump");
    EXPECT_EQ(form.BTN_Find.caption(), "&Jump");
    EXPECT_TRUE(form.Cancelled);
    EXPECT_EQ(form.JumpToPipeIndex, 3);
    EXPECT_EQ(form.JumpToJctIndex, 4);
    EXPECT_EQ(workspace.pipeIndex, -5);
}

TEST_F(FindWindow, AJumpHandsTheChosenObjectToTheDialogAndTheWorkspace) {
    Form dialog("PipeForm", "Pipe Data");
    dialog.Show();
    TestScript script;
    script.onModal<FindForm>([](FindForm& f) {
        EXPECT_EQ(f.TXT_Number.text(), "5");  // started at the pipe given
        // Row 1 is junction 7, since 3 sorts before it. The double click runs find, which stores
        // array index 1 and hides the window.
        f.LST_Junctions.user().doubleClick(1);
    });
    // Pipe index 2 is the pipe numbered 5, and a junction index of 0 means none is given.
    int16_t jctIndex = 0, pipeIndex = 2;
    EXPECT_TRUE(WORKMOD::ShowJumpWindow(OpenModel(), dialog, jctIndex, pipeIndex));
    EXPECT_EQ(jctIndex, 1);
    // The pipe index passed in is replaced by 0, so the dialog is not left with two objects.
    EXPECT_EQ(pipeIndex, 0);
    EXPECT_EQ(workspace.jctIndex, 1);
    EXPECT_EQ(workspace.pipeIndex, 0);
    // The close box cancels a jump.
    script.onModal<FindForm>([](FindForm& f) { f.user().close(); });
    EXPECT_FALSE(WORKMOD::ShowJumpWindow(OpenModel(), dialog, jctIndex, pipeIndex));
    // The index from the first jump survives the cancelled second one.
    EXPECT_EQ(jctIndex, 1);
}

TEST_F(FindWindow, BookmarksAreAddedLastDeletedAndCleared) {
    // Type 2 marks a pipe, so the window starts with a bookmark for pipe 12.
    WORKMOD::WorkspaceContentOf(model).Bookmarks.AddBookmark(12, 2);
    TestScript script;
    FindForm form(OpenModel());
    form.Show();
    ASSERT_EQ(form.LST_Bookmarks.listCount(), 1);
    form.OPT_Type[1].user().click();
    form.TXT_Number.user().type("7");
    form.BTN_AddBookmark.user().click();
    ASSERT_EQ(form.LST_Bookmarks.listCount(), 2);
    EXPECT_EQ(form.LST_Bookmarks.listIndex(), 1);
    EXPECT_EQ(form.LST_Bookmarks.list(1).substr(0, 3), "J7\t");
    EXPECT_FALSE(form.BTN_AddBookmark.enabled());
    // Bookmark positions count from 1, so the second bookmark is position 2; type 1 is a junction.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).Bookmarks.BookmarkObjType(2), 1);
    // A bookmark chosen puts its kind and number into the box.
    form.LST_Bookmarks.user().choose(0);
    EXPECT_TRUE(form.OPT_Type[0].value());
    EXPECT_EQ(form.TXT_Number.text(), "12");
    form.BTN_DelBookmark.user().click();
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).Bookmarks.NumBookmarks(), 1);
    // The list is refilled after the deletion, and the bookmark left is the one for junction 7.
    EXPECT_EQ(form.LST_Bookmarks.listCount(), 1);
    EXPECT_FALSE(form.BTN_DelBookmark.enabled());
    form.LST_Bookmarks.user().choose(0);
    // Answered with Cancel first, to show that the bookmarks stay until the question is confirmed.
    script.expectMessage("Do you want to clear all bookmarks?").answer(platform::vbCancel);
    form.BTN_ClearBookmarks.user().click();
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).Bookmarks.NumBookmarks(), 1);
    script.expectMessage("Do you want to clear all bookmarks?").answer(platform::vbOK);
    form.BTN_ClearBookmarks.user().click();
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).Bookmarks.NumBookmarks(), 0);
    EXPECT_EQ(form.LST_Bookmarks.listCount(), 0);
    EXPECT_FALSE(form.BTN_ClearBookmarks.enabled());
    // A number without an object adds nothing.
    script.expectMessage("Junction 99 not found.").answer(platform::vbOK);
    // The junction kind is still set from the bookmark chosen last, hence the wording of the
    // warning. Typing enables the Add button again, which choosing that bookmark had disabled.
    form.TXT_Number.user().type("99");
    form.BTN_AddBookmark.user().click();
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).Bookmarks.NumBookmarks(), 0);
}

TEST_F(FindWindow, AJunctionTypeFilterListsOnlyThatType) {
    // The fixture's junctions are both of type 2, so this is the one junction of type 5.
    addJct(9, 0, 0, 5);
    FindForm form(OpenModel());
    form.Show();
    // The entry for all junctions comes first, followed by the two types in the model; row 2 is
    // type 5.
    ASSERT_EQ(form.CMB_JunctionTypes.listCount(), 3);
    form.CMB_JunctionTypes.user().choose(2);
    ASSERT_EQ(form.LST_Junctions.listCount(), 1);
    EXPECT_EQ(form.LST_Junctions.list(0).substr(0, 2), "9\t");
    // The pipe that was current before the type was chosen is current again afterwards.
    EXPECT_EQ(form.LST_Pipes.listIndex(), 0);
}

}  // namespace find_form_test
