// The Group Manager and Select Group windows driven as a user drives them.
#include <gtest/gtest.h>

#include "platform/ui/LayoutCheck.h"
#include "files/Model.h"
#include "fluids/dialogs/NameForm.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "platform/ui/TestScript.h"
#include "ui/workspace/dialogs/DialogsTestSupport.h"
#include "ui/workspace/dialogs/GroupForms.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace group_forms_test {

using namespace platform::ui;

// Every group as its name and record, to compare the groups before and after.
std::vector<std::string> groupRecords() {
    // Groups are numbered from 1, so the loop runs up to and including NumGroups(). Joining the
    // name and BuildData() into one string lets a single vector comparison catch a changed name, a
    // changed member, a lost group or a changed order.
    std::vector<std::string> records;
    for (int16_t g = 1; g <= WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(); ++g)
        records.push_back(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(g)->GroupName + "|" + WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(g)->BuildData());
    return records;
}

// Members are read by position from 1, and the values returned are pipe numbers such as 10 or 30,
// not positions in the pipe list. The group's own order is kept, so a comparison with a literal
// list checks the order as well as the contents.
std::vector<int16_t> pipeTags(const CGroup& group) {
    std::vector<int16_t> tags;
    for (int16_t i = 1; i <= group.NumPipes(); ++i) tags.push_back(group.PipeTag(i));
    return tags;
}

// Works as pipeTags does, for the junction members. In these tests junction number 5 stands at
// position 3 of the junction list, so mixing up numbers and positions shows as a wrong tag.
std::vector<int16_t> jctTags(const CGroup& group) {
    std::vector<int16_t> tags;
    for (int16_t i = 1; i <= group.NumJcts(); ++i) tags.push_back(group.JctTag(i));
    return tags;
}

// The name prompt answered with the name typed and OK.
void answerName(TestScript& script, const std::string& name, const std::string& caption = "New Group") {
    // The handler runs later, when the prompt opens, so name and caption are captured by value;
    // references would outlive the arguments of this call. It must be queued before the click or
    // command that opens the prompt. Several queued answers are used up in the order they were
    // added. The header text is the same for a new group and for a rename, so only the window
    // caption tells the two apart.
    script.onModal<NameForm>([name, caption](NameForm& prompt) {
        EXPECT_EQ(prompt.caption(), caption);
        EXPECT_EQ(prompt.LBL_Header.caption(), "New Group Name");
        prompt.TXT_Name.user().type(name);
        prompt.BTN_OK.user().click();
    });
}

// Gives each test the same small model: three pipes, three junctions and no groups. Workspace
// selection goes by list position while groups store object numbers, so the tests have to convert:
// pipe position 1 is number 10, position 2 is 20 and position 3 is 30.
class Groups : public dialogstest::DialogTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    Groups() {
        // The numbers differ from the positions 1 to 3, so a tag of 10 can't be confused with
        // position 1.
        for (int16_t n : {10, 20, 30}) addPipe(n, {{0, 0}, {100, 0}});
        // Numbers 1 and 2 equal their positions, but number 5 stands at position 3. A test that
        // needs to tell number from position uses that one.
        for (int16_t n : {1, 2, 5}) addJct(n, 0, 0, 2);
        // The tests read -1 as an unchanged model and 0 as a changed one. Setting it after the
        // objects are added gives them a known start.
        OpenModel().Document().ModelSavedFlag(-1);
    }
    // The model in use outlives the fixture, so the flag is put back for whatever runs next.
    ~Groups() override { OpenModel().Document().ModelSavedFlag(-1); }
    // Adds a group at the end, so its number is the count read after AddGroup. The lists hold
    // object numbers, not positions. The reference returned points at the manager's own group,
    // which is why a test can click in the window and then look at the same object for the result.
    static CGroup& makeGroup(const std::string& name, std::vector<int16_t> pipes, std::vector<int16_t> jcts) {
        WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup(name);
        CGroup& group = *WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups());
        for (int16_t p : pipes) group.AddPipe(p);
        for (int16_t j : jcts) group.AddJct(j);
        return group;
    }
};

// Checks the path from stored members to selected rows. North holds pipe 20 and junction 5, which
// are row 1 of the pipe list and row 2 of the junction list.
TEST_F(Groups, OpeningShowsTheFirstGroupsMembers) {
    makeGroup("North", {20}, {5});
    makeGroup("South", {10, 30}, {});
    GroupManagerForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.caption(), "Group Manager");
    EXPECT_EQ(form.LST_DefinedGroups.listCount(), 2);
    EXPECT_EQ(form.LST_DefinedGroups.listIndex(), 0);
    // List rows count from 0 and groups from 1, so row 0 stands for group 1.
    EXPECT_EQ(form.CurrentGroup(), 1);
    EXPECT_FALSE(form.LST_ShowPipes.selected(0));
    EXPECT_TRUE(form.LST_ShowPipes.selected(1));
    EXPECT_TRUE(form.LST_ShowJcts.selected(2));
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 1 of 3");
    // Two groups exist but one can be chosen, because the current group isn't offered as its own
    // subgroup.
    EXPECT_EQ(form.LBL_SubgroupCount.caption(), "Selected: 0 of 1");
    // Row 1 is South with pipes 10 and 30, so the labels must be worked out again: 2 of 3 pipes
    // and 0 of 3 junctions.
    form.LST_DefinedGroups.user().choose(1);
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 2 of 3");
    EXPECT_EQ(form.LBL_JctCount.caption(), "Selected: 0 of 3");
}

// A current group of 0 means that there is none. The object lists are still filled, but a click on
// a row has no group to write to and must not create one.
TEST_F(Groups, WithoutGroupsEveryObjectIsListedAndClicksChangeNothing) {
    GroupManagerForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.LST_ShowPipes.listCount(), 3);
    EXPECT_EQ(form.LST_ShowJcts.listCount(), 3);
    EXPECT_EQ(form.CurrentGroup(), 0);
    form.LST_ShowPipes.user().choose(0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 0);
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.isLoaded());
}

// A click on a row toggles it, and the group follows before OK is pressed. North starts with pipe
// 20; row 0 adds 10 and row 1 takes 20 out, which leaves {10}. Junction row 0 adds junction 1.
TEST_F(Groups, ClickingEntriesChangesTheGroupAtOnce) {
    CGroup& north = makeGroup("North", {20}, {});
    GroupManagerForm form(OpenModel());
    form.Show();
    form.LST_ShowPipes.user().choose(0);
    form.LST_ShowPipes.user().choose(1);
    form.LST_ShowJcts.user().choose(0);
    EXPECT_EQ(pipeTags(north), (std::vector<int16_t>{10}));
    EXPECT_EQ(jctTags(north), (std::vector<int16_t>{1}));
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 1 of 3");
}

// The selection is given by position and must arrive in the group as numbers: pipe positions 1 and
// 3 become 10 and 30. Spaces around the typed name are dropped before the group is stored.
TEST_F(Groups, ANewGroupTakesTheObjectsSelectedOnTheWorkspace) {
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::AddPipeToSelection(model, 3);
    WORKMOD::AddJctToSelection(model, 2);
    TestScript script;
    // Queued ahead of the click on the create button, which opens the modal prompt and doesn't
    // return until it is answered.
    answerName(script, "  East  ");
    GroupManagerForm form(OpenModel());
    form.Show();
    form.BTN_CreateGroup.user().click();
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 1);
    const CGroup& east = *WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1);
    EXPECT_EQ(east.GroupName, "East");
    EXPECT_EQ(pipeTags(east), (std::vector<int16_t>{10, 30}));
    EXPECT_EQ(jctTags(east), (std::vector<int16_t>{2}));
    EXPECT_EQ(form.CurrentGroup(), 1);
    // The two pipes are selected although no row is the current one; selection and list index are
    // separate in a multi-select list.
    EXPECT_EQ(form.LST_ShowPipes.listIndex(), -1);
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 2 of 3");
}

// The script holds the exact order of a refused name: prompt, message, prompt again. After the
// second answer the new group is added as number 2 and becomes the current row.
TEST_F(Groups, AnExistingNameIsRefusedAndAskedAgain) {
    makeGroup("North", {}, {});
    TestScript script;
    answerName(script, "North");
    script.expectMessage("That group name already exists. Please enter a new name.").answer(platform::vbOK);
    answerName(script, "West");
    GroupManagerForm form(OpenModel());
    form.Show();
    form.BTN_CreateGroup.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 2);
    EXPECT_EQ(form.LST_DefinedGroups.list(form.LST_DefinedGroups.listIndex()), "West");
    // Renaming to the unchanged name counts as an existing name.
    answerName(script, "West", "Rename Group");
    // The rename message is shorter than the one for a new group, but the prompt still comes back
    // for another name.
    script.expectMessage("That group name already exists.").answer(platform::vbOK);
    answerName(script, "Far West", "Rename Group");
    form.BTN_RenameGroup.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->GroupName, "Far West");
    EXPECT_EQ(form.LST_DefinedGroups.list(form.LST_DefinedGroups.listIndex()), "Far West");
}

// Makes one change of each kind before cancelling: a pipe added, a group created and a group
// deleted. North also has South as a subgroup, so the subgroup link must come back along with the
// members.
TEST_F(Groups, CancelRestoresTheGroupsExactly) {
    makeGroup("North", {20}, {5});
    makeGroup("South", {10}, {1});
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddSubGroup("South");
    const std::vector<std::string> before = groupRecords();
    TestScript script;
    answerName(script, "East");
    script.expectMessage("Are you sure you want to delete the group 'North'").answer(platform::vbYes);
    GroupManagerForm form(OpenModel());
    form.Show();
    // Row 2 is pipe 30, which North doesn't have yet, so this click adds it.
    form.LST_ShowPipes.user().choose(2);
    form.BTN_CreateGroup.user().click();
    // Creating East made it the current group. Going back to row 0 makes North the target of the
    // delete, which is the name the scripted question expects.
    form.LST_DefinedGroups.user().choose(0);
    form.BTN_DeleteGroup.user().click();
    // Proves that the edits reached the groups; without it, the comparison after Cancel would also
    // pass if nothing had ever changed.
    EXPECT_NE(groupRecords(), before);
    form.BTN_Cancel.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(groupRecords(), before);
    // Cancelled edits must not leave the model marked as changed.
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    // The close box cancels too; OK keeps the changes and marks the model changed.
    GroupManagerForm again(OpenModel());
    again.Show();
    // Row 0 is junction 1, which North lacks, so there is an edit for the close box to undo.
    again.LST_ShowJcts.user().choose(0);
    again.user().close();
    EXPECT_EQ(groupRecords(), before);
    GroupManagerForm kept(OpenModel());
    kept.Show();
    kept.LST_ShowJcts.user().choose(1);
    kept.BTN_OK.user().click();
    // Junction 2 was added after 5 and yet comes first, so the group gives its junctions in rising
    // number order.
    EXPECT_EQ(jctTags(*WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)), (std::vector<int16_t>{2, 5}));
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

// Option 1 of a filter shows just the selected entries, option 0 shows all. By default the three
// lists change together, so filtering the junctions leaves one junction, one pipe and no subgroup
// for North. After OPT_Filters[1] is clicked, each list follows its own option.
TEST_F(Groups, FiltersChangeTogetherOrIndependently) {
    makeGroup("North", {20}, {5});
    makeGroup("South", {}, {});
    GroupManagerForm form(OpenModel());
    form.Show();
    form.OPT_DisplayJcts[1].user().click();
    EXPECT_EQ(form.LST_ShowJcts.listCount(), 1);
    EXPECT_EQ(form.LST_ShowPipes.listCount(), 1);
    EXPECT_EQ(form.LST_ShowGroups.listCount(), 0);
    EXPECT_TRUE(form.OPT_DisplayPipes[1].value());
    // With a filtered list the selection buttons are off, the special selection included; they
    // come back when all entries are shown.
    EXPECT_FALSE(form.BTN_SelectPipes[0].enabled());
    EXPECT_FALSE(form.BTN_SelectSpecialJcts.enabled());
    form.OPT_DisplayJcts[0].user().click();
    EXPECT_EQ(form.LST_ShowPipes.listCount(), 3);
    // The one row is South, as North is the current group and isn't listed.
    EXPECT_EQ(form.LST_ShowGroups.listCount(), 1);
    EXPECT_TRUE(form.BTN_SelectPipes[0].enabled());
    form.OPT_Filters[1].user().click();
    form.OPT_DisplayJcts[1].user().click();
    EXPECT_EQ(form.LST_ShowJcts.listCount(), 1);
    EXPECT_EQ(form.LST_ShowPipes.listCount(), 3);
    EXPECT_TRUE(form.OPT_DisplayPipes[0].value());
}

// The buttons are tried in an order where each result depends on the one before. North starts as
// {10, 20} and the workspace has positions 2 and 3 selected. Button 3 replaces the members with
// {20, 30}, so 10 goes out instead of being kept. Button 2 inverts to {10}, button 0 takes all
// three and button 1 leaves none.
TEST_F(Groups, WorkspaceMakesTheGroupsPipesThoseSelectedOnTheWorkspace) {
    CGroup& north = makeGroup("North", {10, 20}, {});
    WORKMOD::AddPipeToSelection(model, 2);
    WORKMOD::AddPipeToSelection(model, 3);
    GroupManagerForm form(OpenModel());
    form.Show();
    form.BTN_SelectPipes[3].user().click();
    EXPECT_EQ(pipeTags(north), (std::vector<int16_t>{20, 30}));
    form.BTN_SelectPipes[2].user().click();
    EXPECT_EQ(pipeTags(north), (std::vector<int16_t>{10}));
    form.BTN_SelectPipes[0].user().click();
    EXPECT_EQ(pipeTags(north), (std::vector<int16_t>{10, 20, 30}));
    form.BTN_SelectPipes[1].user().click();
    EXPECT_TRUE(pipeTags(north).empty());
}

// With no pipe in the group the filtered list is empty, so the label reads 0 of 0 and adds the 3
// pipes of the model that are not listed.
TEST_F(Groups, TheCountLabelsTellWhatIsNotShown) {
    makeGroup("Empty", {}, {});
    GroupManagerForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 0 of 3");
    form.OPT_Filters[1].user().click();
    form.OPT_DisplayPipes[1].user().click();
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 0 of 0 (3 not shown)");
}

// North is current, has members and is named as a subgroup of South, so a delete has to clear all
// three places. Afterwards there is no current group, and the lists stay empty of selections until
// another group is chosen.
TEST_F(Groups, DeletingTheCurrentGroupClearsTheListsAndItsNameEverywhere) {
    makeGroup("North", {20}, {5});
    makeGroup("South", {}, {});
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddSubGroup("North");
    makeGroup("West", {}, {});
    TestScript script;
    script.expectMessage("Are you sure you want to delete the group 'North'").answer(platform::vbYes);
    GroupManagerForm form(OpenModel());
    form.Show();
    // Three groups exist; the current one is left out of its own subgroup list, which gives two.
    EXPECT_EQ(form.LST_ShowGroups.listCount(), 2);
    form.BTN_DeleteGroup.user().click();
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 2);
    // South was group 2 and has moved down to number 1 since North is gone. Its subgroup entry for
    // the deleted name must be gone too.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->NumSubGroups(), 0);
    EXPECT_EQ(form.LST_ShowGroups.listCount(), 0);
    EXPECT_EQ(form.LST_ShowPipes.selCount(), 0);
    EXPECT_EQ(form.LST_ShowJcts.selCount(), 0);
    EXPECT_EQ(form.CurrentGroup(), 0);
    EXPECT_EQ(form.LST_DefinedGroups.listCount(), 2);
}

// South is row 0 of the subgroup list because North, the current group, isn't shown there. The
// group stores the name, not a number.
TEST_F(Groups, SubgroupsAreChosenByName) {
    makeGroup("North", {}, {});
    makeGroup("South", {}, {});
    GroupManagerForm form(OpenModel());
    form.Show();
    ASSERT_EQ(form.LST_ShowGroups.listCount(), 1);
    form.LST_ShowGroups.user().choose(0);
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->NumSubGroups(), 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->SubGroupName(1), "South");
    // Button 2 inverts: the single subgroup is selected, so it becomes unselected and the group is
    // left with none.
    form.BTN_SelectGroups[2].user().click();
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->NumSubGroups(), 0);
}

// The special window opens from inside the button click, so its handler is queued first. It must
// start with the group's junction 1 selected; inverting leaves rows 1 and 2, which are junctions 2
// and 5. OK then hands those back to the group.
TEST_F(Groups, SpecialChoosesTheGroupsJunctions) {
    CGroup& north = makeGroup("North", {}, {1});
    TestScript script;
    script.onModal<SelectSpecialForm>([](SelectSpecialForm& special) {
        // Object type 1 restricts the window to junctions.
        EXPECT_EQ(special.AllowOnlyObjType(), 1);
        EXPECT_TRUE(special.LST_ShowJcts.selected(0));
        special.BTN_SelectJcts[2].user().click();
        special.BTN_OK.user().click();
    });
    GroupManagerForm form(OpenModel());
    form.Show();
    form.BTN_SelectSpecialJcts.user().click();
    EXPECT_EQ(jctTags(north), (std::vector<int16_t>{2, 5}));
    EXPECT_EQ(form.LBL_JctCount.caption(), "Selected: 2 of 3");
}

// The form is loaded but not shown, since the menu command needs just the name prompt. The first
// queued handler cancels and the second gives a name, so the same call is seen with both outcomes.
// CancelledFlag is how the caller learns which happened.
TEST_F(Groups, CreatingFromTheMenuReportsACancelledName) {
    WORKMOD::AddJctToSelection(model, 3);
    TestScript script;
    script.onModal<NameForm>([](NameForm& prompt) { prompt.BTN_Cancel.user().click(); });
    answerName(script, "Made");
    GroupManagerForm cancelled(OpenModel());
    cancelled.Load();
    cancelled.DoCreateFromMenu();
    EXPECT_TRUE(cancelled.CancelledFlag);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 0);
    GroupManagerForm made(OpenModel());
    made.Load();
    made.DoCreateFromMenu();
    EXPECT_FALSE(made.CancelledFlag);
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 1);
    // The selection was made by position 3, which is junction number 5.
    EXPECT_EQ(jctTags(*WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)), (std::vector<int16_t>{5}));
}

// --- Select Group ---

TEST_F(Groups, SelectGroupWithoutGroupsSaysSoInsteadOfShowingAnEmptyTree) {
    GroupSelectForm form(OpenModel());
    form.Show();
    EXPECT_TRUE(form.LBL_NoGroups.visible());
    EXPECT_FALSE(form.TVW_CurrentGroups.visible());
    EXPECT_FALSE(form.LBL_CurrentGroups.visible());
    // The text after << is evaluated just when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(layoutProblems(form).empty()) << layoutProblems(form).front();
    form.Unload();
    makeGroup("North", {10}, {1});
    GroupSelectForm withGroup(OpenModel());
    withGroup.Show();
    EXPECT_FALSE(withGroup.LBL_NoGroups.visible());
    EXPECT_TRUE(withGroup.TVW_CurrentGroups.visible());
    EXPECT_TRUE(withGroup.LBL_CurrentGroups.visible());
}

// Adds two groups to the basic model: North with pipe 10, junction 1 and the subgroup Inner, and
// Inner with junction 5. Selecting North must therefore reach junction 5 at position 3 through the
// subgroup.
class SelectGroup : public Groups {
protected:
    SelectGroup() {
        makeGroup("North", {10}, {1});
        makeGroup("Inner", {}, {5});
        WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddSubGroup("Inner");
    }
    static std::vector<int16_t> selectedPipes() {
        return std::vector<int16_t>(WORKMOD::WorkspaceState().SelectedPipes.begin() + (WORKMOD::WorkspaceState().NumSelectedPipes > 0 ? 1 : 0),
                                    WORKMOD::WorkspaceState().SelectedPipes.end());
    }
};

// Each group is a root, and a branch appears for each kind of member it has. North has pipes,
// junctions and a subgroup, so three branches; Inner has junctions alone, so one.
TEST_F(SelectGroup, TheTreeListsGroupsWithTheirMembers) {
    GroupSelectForm form(OpenModel());
    form.Show();
    const TreeView& tree = form.TVW_CurrentGroups;
    ASSERT_EQ(tree.roots().size(), 2u);
    EXPECT_EQ(tree.node(tree.roots()[0]).key, "g1");
    EXPECT_EQ(tree.node(tree.roots()[0]).text, "North");
    const std::vector<int>& branches = tree.children(tree.roots()[0]);
    ASSERT_EQ(branches.size(), 3u);
    EXPECT_EQ(tree.node(branches[0]).text, "Pipes (1)");
    EXPECT_EQ(tree.node(branches[1]).text, "Junctions (1)");
    EXPECT_EQ(tree.node(branches[2]).text, "Subgroups (1)");
    // The subgroup's name is shown under North although Inner also has its own root.
    EXPECT_EQ(tree.node(tree.children(branches[2])[0]).text, "Inner");
    EXPECT_EQ(tree.children(tree.roots()[1]).size(), 1u);
}

// Clicking a single pipe stands for its whole group, subgroups included. The default option adds
// to the selection, so pipe position 3, which is in neither group, stays selected. The totals are
// 2 pipes (positions 1 and 3) and 2 junctions (positions 1 and 3).
TEST_F(SelectGroup, APipeNodeSelectsTheWholeGroupWithItsSubgroups) {
    WORKMOD::AddPipeToSelection(model, 3);
    GroupSelectForm form(OpenModel());
    form.Show();
    const TreeView& tree = form.TVW_CurrentGroups;
    // Steps down three levels: the root North, its first branch for the pipes, and the first pipe
    // under that.
    const int pipeNode = tree.children(tree.children(tree.roots()[0])[0])[0];
    form.TVW_CurrentGroups.user().click(pipeNode);
    form.BTN_Select.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(pipe(1).Selected);
    EXPECT_TRUE(pipe(3).Selected);  // added to: kept
    EXPECT_TRUE(jct(1).Selected);
    EXPECT_TRUE(jct(3).Selected);  // junction 5 of the subgroup
    EXPECT_FALSE(jct(2).Selected);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 2);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 2);
    // The selection has to be followed by a redraw of the workspace and its status.
    EXPECT_TRUE(dialogActions.has("redraw 0 0 0 status"));
}

// No node is clicked here, yet North is the group acted on, so the window starts with the first
// group chosen. Option 1 replaces the selection and option 2 takes the group out of it.
TEST_F(SelectGroup, OnlyAndDeselectReplaceOrRemoveTheSelection) {
    WORKMOD::AddPipeToSelection(model, 3);
    WORKMOD::AddJctToSelection(model, 2);
    {
        GroupSelectForm form(OpenModel());
        form.Show();
        form.OPT_SelectionOptions[1].user().click();
        form.BTN_Select.user().click();
        EXPECT_FALSE(pipe(3).Selected);
        EXPECT_FALSE(jct(2).Selected);
        EXPECT_TRUE(pipe(1).Selected);
    }
    // Pipe position 1 and junction positions 1 and 3 are still selected from the block above.
    // Adding pipe 3 gives the deselect something outside the group that it must leave alone.
    WORKMOD::AddPipeToSelection(model, 3);
    GroupSelectForm form(OpenModel());
    form.Show();
    form.OPT_SelectionOptions[2].user().click();
    EXPECT_EQ(form.BTN_Select.caption(), "De&select");
    form.BTN_Select.user().click();
    EXPECT_FALSE(pipe(1).Selected);
    EXPECT_FALSE(jct(1).Selected);
    EXPECT_TRUE(pipe(3).Selected);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 1);
    // Zero shows that junction 5 of the subgroup was deselected too, not just North's own junction
    // 1.
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 0);
}

// Even with the replacing option chosen, a press without a group must not clear the selection:
// pipe 1 stays selected.
TEST_F(Groups, SelectGroupWithoutGroupsOnlyCloses) {
    WORKMOD::AddPipeToSelection(model, 1);
    GroupSelectForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.TVW_CurrentGroups.nodeCount(), 0);
    form.OPT_SelectionOptions[1].user().click();
    EXPECT_EQ(form.BTN_Select.caption(), "&Select");
    form.BTN_Select.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(pipe(1).Selected);
}

// Follows three ways to the same name prompt. ShowCreateGroup opens the manager once a name is
// given, CreateGroupFromSelection stops after the group is made, and a cancelled prompt ends the
// command with no group added.
TEST_F(Groups, TheCreateGroupCommandNeedsObjectsAndShowsTheManagerAfterANewGroup) {
    WORKMOD::AddPipeToSelection(model, 2);
    TestScript script;
    answerName(script, "Made");
    script.onModal<GroupManagerForm>([](GroupManagerForm& f) {
        EXPECT_EQ(f.CurrentGroup(), 1);
        f.BTN_OK.user().click();
    });
    WORKMOD::ShowCreateGroup(OpenModel());
    EXPECT_TRUE(script.done());
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 1);
    EXPECT_EQ(pipeTags(*WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)), (std::vector<int16_t>{20}));
    // The duplicate-special window's group comes without the manager.
    answerName(script, "Copy");
    WORKMOD::CreateGroupFromSelection(OpenModel());
    EXPECT_TRUE(script.done());
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 2);
    // Making the first group left the workspace selection in place, so the second group gets the
    // same pipe 20.
    EXPECT_EQ(pipeTags(*WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)), (std::vector<int16_t>{20}));
    // A cancelled name shows nothing.
    script.onModal<NameForm>([](NameForm& prompt) { prompt.BTN_Cancel.user().click(); });
    WORKMOD::ShowCreateGroup(OpenModel());
    EXPECT_TRUE(script.done());
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 2);
}

// Runs without the fixture, so it makes the model look empty by setting the two counts to 0 and
// leaves the objects where they are. Model acts as a handle: the lists can be written through a
// const one.
TEST(GroupCommands, CreatingAGroupWithoutObjectsIsRefused) {
    const Model model = OpenModel();
    const int16_t pipes = model.PipeList().NumPipes, jcts = model.JunctionList().NumJcts;
    model.PipeList().NumPipes = 0;
    model.JunctionList().NumJcts = 0;
    TestScript script;
    script.expectMessage("There are no pipes or junctions for a group.").answer(platform::vbOK);
    WORKMOD::ShowCreateGroup(OpenModel());
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.beeps(), 1);
    // The model is shared with other tests, so the counts must go back. The checks above are
    // EXPECT ones, which don't leave the test on failure, so these lines are reached either way.
    model.PipeList().NumPipes = pipes;
    model.JunctionList().NumJcts = jcts;
}

}  // namespace group_forms_test
