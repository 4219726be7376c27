/*
 * Loads a model's groups into a form's tree with LoadGroupTree and checks the resulting node keys,
 * texts and parents. Groups are put into a model's GroupManager first, the tree is loaded, and
 * nodes are then looked up by key. The keys are built from positions, so they do not depend on a
 * member's name or number.
 */
#include "ui/workspace/GroupTree.h"

#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "workspace/CGroup.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

namespace {

class GroupTree : public workspacetest::WorkspaceTest {
protected:
    platform::ui::Form form{"GroupSelectTest", "Select Group"};
    platform::ui::TreeView tree{&form, "TVW_CurrentGroups"};
    std::string textOf(const std::string& key) const { return tree.node(tree.find(key)).text; }
};

TEST_F(GroupTree, GroupsAreKeyedByPositionWithHeadingsOnlyForMembersAndMissingMembersByNumber) {
    addPipe(1, {{0, 0}, {100, 0}});
    addJct(4, 0, 0);
    // AddGroup has to succeed before Group(1) and Group(2) are dereferenced; a failed ASSERT ends
    // the test there.
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Loop"));
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Spare"));
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(1);
    // No pipe 7 is added to the model, so this member has a number but nothing to take a name
    // from.
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(7);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddJct(4);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddSubGroup("Loop");
    WORKMOD::LoadGroupTree(model, tree);
    EXPECT_EQ(textOf("g1"), "Loop");
    EXPECT_EQ(textOf("g1p0"), "Pipes (2)");
    EXPECT_EQ(textOf("g1p1").rfind("1", 0), 0u);
    EXPECT_EQ(textOf("g1p2"), "7");
    // find returns -1 for a key that is not in the tree: group 1 has neither junctions nor
    // subgroups, so it gets no such headings.
    EXPECT_EQ(tree.find("g1j0"), -1);
    EXPECT_EQ(tree.find("g1s0"), -1);
    EXPECT_EQ(textOf("g2j0"), "Junctions (1)");
    EXPECT_EQ(textOf("g2s1"), "Loop");
    EXPECT_EQ(tree.node(tree.find("g2s1")).parent, tree.find("g2s0"));
    EXPECT_EQ(tree.node(tree.find("g1")).parent, 0);
}

// A group's junctions and pipes are named from the model the tree is loaded for, not from the model in use.
TEST_F(GroupTree, AGroupsJunctionsAndPipesAreNamedFromTheModelHanded) {
    workspacetest::SecondModel second;
    const int16_t beside = workspacetest::appendJct(second.junctions, 4, 0, 0);
    second.held.JunctionAt(beside)->Name("Header");
    const int16_t besidePipe = workspacetest::appendPipe(second.pipes, 9, {{0, 0}, {100, 0}});
    second.held.PipeAt(besidePipe)->Name("Riser");
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(second.held).GroupManager.AddGroup("Loop"));
    WORKMOD::WorkspaceContentOf(second.held).GroupManager.Group(1)->AddJct(4);
    WORKMOD::WorkspaceContentOf(second.held).GroupManager.Group(1)->AddPipe(9);
    WORKMOD::LoadGroupTree(second.held, tree);
    EXPECT_EQ(textOf("g1j1"), "4   (Header)");
    EXPECT_EQ(textOf("g1p1"), "9   (Riser)");
    // The model in use has groups of its own; in its group of the same members no junction or pipe carries the
    // numbers: they stand alone.
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(model).GroupManager.AddGroup("Loop"));
    WORKMOD::WorkspaceContentOf(model).GroupManager.Group(1)->AddJct(4);
    WORKMOD::WorkspaceContentOf(model).GroupManager.Group(1)->AddPipe(9);
    // Loading into the same tree reuses the keys g1j1 and g1p1, so the plain numbers also show
    // that the earlier nodes were replaced.
    WORKMOD::LoadGroupTree(model, tree);
    EXPECT_EQ(textOf("g1j1"), "4");
    EXPECT_EQ(textOf("g1p1"), "9");
    WORKMOD::WorkspaceContentOf(model).GroupManager.ClearAllGroups();
}

TEST_F(GroupTree, AModelWithoutGroupsShowsAnEmptyTree) {
    // The leftover node makes sure that an empty result comes from clearing the tree, not from a
    // tree that was empty already.
    tree.Add({}, platform::ui::tvwLast, "old", "Old");
    WORKMOD::LoadGroupTree(model, tree);
    EXPECT_EQ(tree.nodeCount(), 0);
}

}  // namespace
