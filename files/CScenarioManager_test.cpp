/*
 * Checks the scenario tree through its manager: adding, cloning, renaming, promoting, reordering,
 * deleting and listing. A typical test starts from the base scenario at index 1, grows a tree with
 * addChild or AddScenario, acts through manager() and reads the result back by path or index.
 * Indexes follow the order of adding and shift on a delete or a switch, while paths change on a
 * rename or a promotion, so the checks pick whichever handle the operation leaves valid. Where the
 * workspace has to hear of a change, a fake one is linked before the tree is touched and its
 * records are compared afterwards.
 */
#include "files/CScenarioManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/ScenarioLinks.h"
#include "files/ScenarioTestFixture.h"
#include "platform/Link.h"
#include "files/ScenarioTestNames.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

namespace {

using scenariotest::kBase;

// Records what the tree asks of the workspace.
class FakeWorkspace : public ScenarioWorkspaceLink {
public:
    void RemoveAllTagsForScenario(const std::string& path) override { removed.push_back(path); }
    void ChangeScenarioName(const std::string& oldPath, const std::string& newPath) override {
        renamed.emplace_back(oldPath, newPath);
    }
    void DuplicateScenarioTags(const std::string& from, const std::string& to) override { duplicated.emplace_back(from, to); }
    void RenameScenarioInWorkingModel(const std::string& oldPath, const std::string& newPath) override {
        workingRenamed.emplace_back(oldPath, newPath);
    }
    // Overwrites the path on each call, so a test sees the last scenario shown and not how often
    // the view was refreshed; the flag is ignored.
    void ShowCurrentScenario(const std::string& path, bool) override { shown = path; }

    std::vector<std::string> removed;
    // Each pair keeps the argument order of its call: old path then new path for the renames,
    // source then target for the duplicates.
    std::vector<std::pair<std::string, std::string>> renamed, duplicated, workingRenamed;
    std::string shown;
};

using ScenarioTree = ScenarioTest;

// Scenario numbers are one-based: the base scenario is 1, and both 0 and the number just past the
// end give a null pointer instead of failing.
TEST_F(ScenarioTree, NewManagerHoldsTheBaseScenarioCurrentAtGenerationZero) {
    EXPECT_EQ(manager().NumScenarios(), 1);
    EXPECT_EQ(manager().Scenario(1)->FullPath, kBase);
    EXPECT_EQ(manager().Scenario(1)->Parent, "");
    EXPECT_EQ(manager().CurrentNumber(), 1);
    EXPECT_EQ(manager().CurrentPathName(), kBase);
    EXPECT_EQ(manager().Generation(), 0);
    EXPECT_EQ(manager().Scenario(0), nullptr);
    EXPECT_EQ(manager().Scenario(2), nullptr);
}

TEST_F(ScenarioTree, AddingAPathInUseIsRefusedWithTheMessage) {
    EXPECT_EQ(addChild(kBase, "Case A"), 2);
    // Uses AddScenario directly because the refusal itself is wanted: the full path is already
    // taken, so the result is -1 instead of a new index and the count stays at 2.
    EXPECT_EQ(manager().AddScenario("Case A", kBase + "/Case A", kBase, "", false, false), -1);
    EXPECT_EQ(answers->lastMessage(), "The scenario name: Case A is already in use.\r\nPlease choose another name");
    // Masked with the flag, so the check still holds when the message style carries other bits as
    // well.
    EXPECT_EQ(answers->messages.back().style & platform::vbExclamation, platform::vbExclamation);
    EXPECT_EQ(manager().NumScenarios(), 2);
}

// A clone beside its source needs a name that is free under the parent. The number goes at the end
// of the name, but ahead of a trailing " (*)", so that the tag stays last where
// FindDisconnectTagInName looks for it.
TEST_F(ScenarioTree, ClonesAsSiblingsGetNumberedNamesBeforeTheDisconnectTag) {
    addChild(kBase, "Case A");
    manager().AddScenario("Case B (*)", kBase + "/Case B (*)", kBase, "", true, false);
    // The rows depend on each other: the first leaves "Case A(2)" in the tree, so the second clone
    // of the same source has to move on to "Case A(3)".
    const struct {
        std::string source;
        std::string expected;
    } cases[] = {
        {"Case A", "Case A(2)"},
        {"Case A", "Case A(3)"},
        {"Case B (*)", "Case B(2) (*)"},
    };
    for (const auto& c : cases) {
        const int16_t copy = manager().CloneScenario(manager().GetScenarioIndex(kBase + "/" + c.source), kBase, false, "");
        ASSERT_GT(copy, 0) << c.expected;
        EXPECT_EQ(manager().Scenario(copy)->Name, c.expected);
        EXPECT_EQ(manager().Scenario(copy)->FullPath, kBase + "/" + c.expected);
        // The copy's flag is clear even in the third row, where the copied name still ends in the
        // tag.
        EXPECT_FALSE(manager().Scenario(copy)->DisconnectedFlag());
    }
}

// Only the top of the copied subtree is renamed. A1 and A11 keep their names because their paths
// already differ through the new parent "A(2)".
TEST_F(ScenarioTree, CloningWithChildrenCopiesTheSubtreeKeepingNames) {
    const int16_t a = addChild(kBase, "A");
    addChild(kBase + "/A", "A1");
    addChild(kBase + "/A/A1", "A11");
    // The stored line sits on a middle scenario, which shows that data is copied below the top
    // level too. Kind 2 is a pipe line and comes back through ScenarioPipeData; kind 1 is its
    // junction counterpart.
    scenario(kBase + "/A/A1").AddStoredLine(2, "7,Pipe seven,feet");
    const int16_t copy = manager().CloneScenario(a, kBase, true, "");
    ASSERT_GT(copy, 0);
    EXPECT_EQ(manager().Scenario(copy)->Name, "A(2)");
    ASSERT_GT(manager().GetScenarioIndex(kBase + "/A(2)/A1"), 0);
    ASSERT_GT(manager().GetScenarioIndex(kBase + "/A(2)/A1/A11"), 0);
    EXPECT_EQ(scenario(kBase + "/A(2)/A1").ScenarioPipeData(1, false), "7,Pipe seven,feet");
    // Seven is the base scenario, the three originals and their three copies.
    EXPECT_EQ(manager().NumScenarios(), 7);
}

TEST_F(ScenarioTree, CloningWithoutLinesGivesANamedEmptyChild) {
    // Gives the parent a pipe line, so that a clone wrongly filled from it would show a count
    // other than zero.
    scenario(kBase).AddStoredLine(2, "1,P1");
    // Index -1 names no source scenario: the call makes a child of the given parent under the
    // given name, with no pipe lines of its own.
    const int16_t copy = manager().CloneScenario(-1, kBase, false, "Results (*)");
    ASSERT_GT(copy, 0);
    EXPECT_EQ(manager().Scenario(copy)->FullPath, kBase + "/Results (*)");
    EXPECT_EQ(manager().Scenario(copy)->NumScenarioPipes, 0);
}

TEST_F(ScenarioTree, RenameReachesDescendantsRegistersAndTheWorkingModel) {
    FakeWorkspace workspace;
    // Declared after the workspace, so it is destroyed first and the link never outlives the
    // object it points to.
    Link<ScenarioWorkspaceLink>::Scoped link(&workspace);
    addChild(kBase, "A");
    addChild(kBase + "/A", "B");
    addChild(kBase + "/A/B", "C");
    // Makes a descendant of the renamed scenario current. Its own name stays "B", yet its path
    // changes, so the current path has to follow.
    manager().CurrentPathName(kBase + "/A/B");
    ASSERT_EQ(manager().RenameScenario(manager().GetScenarioIndex(kBase + "/A"), "Z", true, false), 0);
    EXPECT_GT(manager().GetScenarioIndex(kBase + "/Z/B/C"), 0);
    EXPECT_EQ(scenario(kBase + "/Z/B/C").Parent, kBase + "/Z/B");
    EXPECT_EQ(manager().CurrentPathName(), kBase + "/Z/B");
    EXPECT_EQ(manager().CurrentNumber(), manager().GetScenarioIndex(kBase + "/Z/B"));
    // The working model hears of one rename, that of the current scenario, with its full old and
    // new paths.
    EXPECT_EQ(workspace.workingRenamed, (std::vector<std::pair<std::string, std::string>>{{kBase + "/A/B", kBase + "/Z/B"}}));
    // Three paths change, those of A, A/B and A/B/C, and the workspace gets one call for each.
    EXPECT_EQ(workspace.renamed.size(), 3u);
    EXPECT_EQ(workspace.shown, kBase + "/Z/B");
}

TEST_F(ScenarioTree, RenameRefusalsAndTheDisconnectTag) {
    const int16_t a = addChild(kBase, "A");
    addChild(kBase, "B");
    // The four refusals are an empty name, the name it already has, a sibling's name, and an index
    // beyond the three scenarios held. Each returns -1.
    EXPECT_EQ(manager().RenameScenario(a, "", false, false), -1);
    EXPECT_EQ(manager().RenameScenario(a, "A", false, false), -1);
    EXPECT_EQ(manager().RenameScenario(a, "B", false, false), -1);
    EXPECT_EQ(manager().RenameScenario(9, "Q", false, false), -1);
    EXPECT_EQ(manager().RenameScenario(a, "B", false, true), 0);  // forced: made unique under the parent
    EXPECT_EQ(manager().Scenario(a)->Name, "B(2)");
    // With the flag set, a plain new name gets the tag back: "Q" is stored as "Q (*)", so the
    // caller need not add it.
    manager().Scenario(a)->DisconnectedFlag(true);
    EXPECT_EQ(manager().RenameScenario(a, "Q", false, false), 0);
    EXPECT_EQ(manager().Scenario(a)->Name, "Q (*)");
}

// The previous scenario is remembered by path, so a rename has to rewrite that memory too, or
// LastScenarioExists would look for a path that is gone.
TEST_F(ScenarioTree, RenameCarriesTheRememberedPreviousScenario) {
    const int16_t a = addChild(kBase, "A");
    addChild(kBase, "B");
    manager().CurrentPathName(kBase + "/A");
    // Moving from A to B is what makes A the previous scenario; the assertion below confirms this
    // before the rename is tried.
    manager().CurrentPathName(kBase + "/B");
    ASSERT_EQ(manager().PreviousPathName(), kBase + "/A");
    manager().RenameScenario(a, "A2", false, false);
    EXPECT_EQ(manager().PreviousPathName(), kBase + "/A2");
    EXPECT_TRUE(manager().LastScenarioExists());
    // Renaming the current scenario does not make its old path the previous scenario.
    manager().RenameScenario(manager().GetScenarioIndex(kBase + "/B"), "B2", false, false);
    EXPECT_EQ(manager().PreviousPathName(), kBase + "/A2");
}

// The result is the one-based position of the space that begins the tag, or 0. In "Case A (*)"
// that space is character 7. The tag counts only at the very end and with its space, so "Case (*)
// A" and a bare "(*)" give 0.
TEST_F(ScenarioTree, FindDisconnectTagInName) {
    const std::pair<std::string, int16_t> cases[] = {
        {"X (*)", 2}, {"Case A (*)", 7}, {"Case (*) A", 0}, {"Case A", 0}, {"(*)", 0}, {" (*)", 1}, {"", 0},
    };
    for (const auto& [name, position] : cases) EXPECT_EQ(CScenarioManager::FindDisconnectTagInName(name), position) << name;
}

TEST_F(ScenarioTree, AncestorsAndDescendants) {
    const int16_t a = addChild(kBase, "A");
    const int16_t b = addChild(kBase + "/A", "B");
    std::string path;
    // Starts at a value no lookup would give, so a call that left the index alone would be
    // noticed.
    int16_t index = -5;
    manager().GetScenarioAncestor(b, 1, path, index);
    EXPECT_EQ(path, kBase + "/A");
    EXPECT_EQ(index, a);
    manager().GetScenarioAncestor(b, 2, path, index);
    EXPECT_EQ(path, kBase);
    EXPECT_EQ(index, 1);
    // A is one level below the root, so two levels up goes past it: the path comes back empty and
    // the index 0, both replacing the values of the call before.
    manager().GetScenarioAncestor(a, 2, path, index);
    EXPECT_EQ(path, "");
    EXPECT_EQ(index, 0);
    // Zero levels up is the scenario itself.
    manager().GetScenarioAncestor(b, 0, path, index);
    EXPECT_EQ(index, b);
    // True is -1 here, not 1, so callers should test for nonzero. A scenario is not its own
    // descendant, and an unknown path gives 0.
    EXPECT_EQ(manager().IsScenarioADescendantOf(kBase + "/A/B", kBase), -1);
    EXPECT_EQ(manager().IsScenarioADescendantOf(kBase + "/A", kBase + "/A"), 0);
    EXPECT_EQ(manager().IsScenarioADescendantOf(kBase, kBase + "/A"), 0);
    EXPECT_EQ(manager().IsScenarioADescendantOf("nowhere", kBase), 0);
}

// Promotion moves a scenario up to its grandparent. A child of the root has none and the root has
// no parent at all, so both calls leave the tree as it was.
TEST_F(ScenarioTree, PromotingAChildOfTheRootDoesNothing) {
    const int16_t a = addChild(kBase, "A");
    manager().PromoteChild(a, false);
    EXPECT_EQ(manager().Scenario(a)->Parent, kBase);
    manager().PromoteChild(1, false);
    EXPECT_EQ(manager().Scenario(1)->Parent, "");
}

TEST_F(ScenarioTree, PromotedScenarioKeepsItsCompleteData) {
    scenario(kBase).AddStoredLine(2, "1,P1,feet,10");
    scenario(kBase).AddStoredLine(2, "2,P2,feet,20");
    addChild(kBase, "A");
    // A changes the last field of pipe 1 and adds pipe 3. B inherits both through A, and after the
    // promotion A no longer lies between B and the base scenario, so this data has to travel with
    // B.
    scenario(kBase + "/A").AddStoredLine(2, "1,,,15");
    scenario(kBase + "/A").AddStoredLine(2, "3,P3,feet,30");
    const int16_t b = addChild(kBase + "/A", "B");
    scenario(kBase + "/A/B").AddStoredLine(2, "2,Pipe two,,");
    int16_t nJ = 0, nP = 0;
    manager().Scenario(b)->SetFullDataStrings(nJ, nP, false, 0, 0);
    // Takes nP lines starting at element 1, since the full lines are counted from one. They are
    // copied out before the promotion because the full data is built again afterwards.
    const std::vector<std::string> before(manager().Scenario(b)->FullPipeLines().begin() + 1,
                                          manager().Scenario(b)->FullPipeLines().begin() + 1 + nP);
    manager().PromoteChild(b, false);
    // Found again by its new path, which also proves that B now hangs directly under the base
    // scenario.
    const int16_t promoted = manager().GetScenarioIndex(kBase + "/B");
    ASSERT_GT(promoted, 0);
    manager().Scenario(promoted)->SetFullDataStrings(nJ, nP, false, 0, 0);
    std::vector<std::string> after(manager().Scenario(promoted)->FullPipeLines().begin() + 1,
                                   manager().Scenario(promoted)->FullPipeLines().begin() + 1 + nP);
    // Both sides are sorted because the promotion has to keep the set of lines, not their order.
    std::vector<std::string> sortedBefore = before;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, sortedBefore);
}

TEST_F(ScenarioTree, DeletingIndexTwoOfFourShiftsRawDataReferences) {
    FakeWorkspace workspace;
    Link<ScenarioWorkspaceLink>::Scoped link(&workspace);
    addChild(kBase, "A");
    addChild(kBase, "B");
    addChild(kBase, "C");
    model.RawData()->CreateRawDataSet("RDS1");
    // The third argument is the scenario number: the objects 5, 6 and 7 refer to scenarios 3, 4
    // and 2, that is B, C and A.
    model.RawData()->AddRawDataReference("RDS1", 5, 3, 1);
    model.RawData()->AddRawDataReference("RDS1", 6, 4, 1);
    model.RawData()->AddRawDataReference("RDS1", 7, 2, 1);
    // Removing index 2 moves B from 3 to 2 and C from 4 to 3. Raw data references hold numbers,
    // not paths, so they must shift in step, and the one that pointed at A is dropped.
    manager().DeleteScenario(kBase + "/A");
    EXPECT_EQ(manager().NumScenarios(), 3);
    EXPECT_EQ(manager().Scenario(2)->Name, "B");
    EXPECT_EQ(manager().Scenario(3)->Name, "C");
    const auto set = model.RawData()->RawDataSet(1);
    ASSERT_EQ(set->NumRefObjects(), 2);
    EXPECT_EQ(set->RefObject(1), 5);
    EXPECT_EQ(set->RefObjectScenarioNum(1), 2);
    EXPECT_EQ(set->RefObject(2), 6);
    EXPECT_EQ(set->RefObjectScenarioNum(2), 3);
    EXPECT_EQ(workspace.removed, std::vector<std::string>{kBase + "/A"});
    // An unknown path leaves the tree untouched.
    manager().DeleteScenario("no such scenario");
    EXPECT_EQ(manager().NumScenarios(), 3);
}

TEST_F(ScenarioTree, SwitchingOrderKeepsTheCurrentScenario) {
    addChild(kBase, "A");
    addChild(kBase, "B");
    manager().CurrentPathName(kBase + "/A");
    // Held as a pointer because the number is about to change: the switch swaps places 2 and 3,
    // and the same object must stay current under its new number, 3.
    CScenario* current = manager().ActiveScenario();
    manager().SwitchScenarioOrder(2, 3);
    EXPECT_EQ(manager().ActiveScenario(), current);
    EXPECT_EQ(manager().CurrentNumber(), 3);
    EXPECT_EQ(manager().CurrentPathName(), kBase + "/A");
}

TEST_F(ScenarioTree, LastScenarioExists) {
    EXPECT_FALSE(manager().LastScenarioExists());
    addChild(kBase, "A");
    manager().CurrentPathName(kBase + "/A");
    manager().CurrentPathName(kBase);
    EXPECT_TRUE(manager().LastScenarioExists());
    manager().DeleteScenario(kBase + "/A");
    // B takes index 2, the place A had. The previous scenario must still count as gone, which a
    // memory kept by index alone would get wrong.
    addChild(kBase, "B");
    EXPECT_FALSE(manager().LastScenarioExists());
    EXPECT_EQ(manager().PreviousPathName(), "");
}

TEST_F(ScenarioTree, ListsTheTreeDepthFirst) {
    addChild(kBase, "A");
    addChild(kBase, "B");
    addChild(kBase + "/A", "A1");
    std::vector<ScenarioListItem> list;
    // Mode 1 lists bare names and mode 0 full paths. In both, a child follows its parent before
    // the next sibling, with the base scenario at element 0.
    manager().LoadScenariosIntoList(list, 1);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].Text, "A");
    EXPECT_EQ(list[2].Text, "A1");
    EXPECT_EQ(list[3].Text, "B");
    // Position and index differ: A1 is third in the list but was added fourth, and ScenarioIndex
    // is what leads back to the manager.
    EXPECT_EQ(list[2].ScenarioIndex, 4);
    manager().LoadScenariosIntoList(list, 0);
    EXPECT_EQ(list[2].Text, kBase + "/A/A1");
}

// A scenario asks the manager that holds it for its children, not the model in use's.
TEST_F(ScenarioTree, AManagerHeldAsideListsItsOwnTree) {
    addChild(kBase, "Open only");
    // Declared before the manager built on it, so that it is destroyed after it.
    const ModelInUsesFile heldModel;
    CScenarioManager held(heldModel.model);
    held.AddScenario("Held", kBase + "/Held", kBase, "", false, false);
    held.AddScenario("Deeper", kBase + "/Held/Deeper", kBase + "/Held", "", false, false);
    std::vector<ScenarioListItem> list;
    held.LoadScenariosIntoList(list, 0);
    // Three entries: the held manager starts with a base scenario of its own, and nothing from the
    // open model's tree appears.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].Text, kBase + "/Held");
    EXPECT_EQ(list[2].Text, kBase + "/Held/Deeper");
    EXPECT_EQ(list[2].ScenarioIndex, 3);
    manager().LoadScenariosIntoList(list, 0);
    // The list is replaced on each load, not added to; otherwise the held entries would still be
    // in it.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Text, kBase + "/Open only");
}

TEST_F(ScenarioTree, ClearAllScenariosLeavesNothingCurrent) {
    addChild(kBase, "A");
    // Even the base scenario goes. The current number drops to 0, the path reads "None" and the
    // active scenario is null, so callers have to allow for all three.
    manager().ClearAllScenarios();
    EXPECT_EQ(manager().NumScenarios(), 0);
    EXPECT_EQ(manager().CurrentNumber(), 0);
    EXPECT_EQ(manager().CurrentPathName(), "None");
    EXPECT_EQ(manager().ActiveScenario(), nullptr);
}

TEST_F(ScenarioTree, RemovingAndRenumberingReachOnlyDescendants) {
    addChild(kBase, "A");
    addChild(kBase + "/A", "B");
    for (const char* path : {"Base Scenario", "Base Scenario/A", "Base Scenario/A/B"}) {
        scenario(path).AddStoredLine(1, "3,12,16,2,Inlet");
        // Each stored line is registered under its tag as well, since a change of tag has to reach
        // both the line and the list.
        scenario(path).AddTagNameToList(1, 12, "Inlet", 3);
    }
    // The named path is where the change starts, and it is left out itself: the base line keeps 12
    // while A and A/B go to 40.
    manager().ChangeChildrenTags(1, kBase, 12, 40, "Inlet", 3);
    EXPECT_EQ(scenario(kBase).ScenarioJctData(1, false), "3,12,16,2,Inlet");
    EXPECT_EQ(scenario(kBase + "/A/B").ScenarioJctData(1, false), "3,40,16,2,Inlet");
    EXPECT_EQ(scenario(kBase + "/A").GetJctTagAndName(1, 1), "40");
    manager().RemoveChildrenTags(1, kBase + "/A", 40);
    EXPECT_EQ(scenario(kBase + "/A").NumScenarioJcts, 1);
    EXPECT_EQ(scenario(kBase + "/A/B").NumScenarioJcts, 0);
    // The total has to fall along with the scenario's own count, as B held no other junction.
    EXPECT_EQ(scenario(kBase + "/A/B").NumScenarioJctsTotal, 0);
}

// Keeps the last record it was asked to load and builds no junction, so a test can see which
// stored line was chosen.
class TemplateJunctions : public RawDataJunctionSource {
public:
    RawDataJunction* LoadTemplateJct(const std::string& record) override {
        loaded = record;
        return nullptr;
    }
    RawDataJunction* JunctionByNumber(int16_t) override { return nullptr; }
    std::string loaded;
};

TEST_F(ScenarioTree, TheRawDataManagerSeesTheTreeThroughItsLink) {
    addChild(kBase, "A");
    scenario(kBase + "/A").AddStoredLine(1, "8,12,16,2,Valve");
    scenario(kBase + "/A").AddTagNameToList(1, 12, "Valve", 8);
    TemplateJunctions junctions;
    ScenarioRawDataModel tree(model.Files(), &junctions);
    EXPECT_EQ(tree.NumScenarios(), 2);
    EXPECT_EQ(tree.ScenarioFullPath(2), kBase + "/A");
    EXPECT_TRUE(tree.IsScenarioADescendantOf(kBase + "/A", kBase));
    EXPECT_FALSE(tree.IsScenarioADescendantOf(kBase, kBase + "/A"));
    // The first number is the scenario, then kind 1 for junctions, then the tag 12; the answer is
    // the one-based place in that scenario's list.
    EXPECT_EQ(tree.FindScenarioArrayIndex(2, 1, 12), 1);
    // Selector 3 gives the number registered with the tag, 8, whereas selector 1 gives the tag
    // itself.
    EXPECT_EQ(tree.GetJctTagAndName(2, 1, 3), "8");
    tree.LoadTemplateJct(2, 12);
    EXPECT_EQ(junctions.loaded, "8,12,16,2,Valve");
    // Emptied so that the next check means something: the base scenario has no line for tag 12, so
    // nothing may reach LoadTemplateJct.
    junctions.loaded.clear();
    tree.LoadTemplateJct(1, 12);
    EXPECT_EQ(junctions.loaded, "");
}

}  // namespace
