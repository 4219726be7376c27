/*
 * Exercises the register of junction numbers through its public calls and compares the outcome
 * with expected scenario lists, node indexes and dump text. The fixture refers to one register in
 * the workspace state, while the scenario tree and the current scenario belong to the model passed
 * into the calls. A test whose result depends on ancestors or descendants therefore builds that
 * tree, and sets the current path where needed, before the call it checks. One helper walks the
 * links and compares them with the look-up, and another lists the scenarios of a single number.
 * The random test uses the first helper after every step, so a broken link is reported at the
 * operation that caused it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "files/CScenario.h"
#include "platform/system/Folders.h"
#include "testsupport/TempFolder.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"

namespace {

using workspacetest::kBase;
using workspacetest::WorkspaceTest;

// The chain walked from the first node: ascending numbers, each link mirrored, every node reached once, the
// last node at LastTagIndex, and each number found again through the look-up.
::testing::AssertionResult chainIsSound(const CTagRegister& tags) {
    // Index 0 stands for "no node", so it is also the back link expected of the first node.
    int16_t previous = 0;
    int16_t previousNumber = INT16_MIN;
    int16_t reached = 0;
    // An empty register still reports 1 as its first index although no node 1 exists, so the walk
    // starts at 0 then and the loop body is skipped.
    for (int16_t i = tags.NumTagsUsed() > 0 ? tags.FirstTagIndex() : int16_t{0}; i > 0;
         i = tags.TagNode(i)->NextTagIndex) {
        const CTagNode* node = tags.TagNode(i);
        if (!node) return ::testing::AssertionFailure() << "link to a missing node " << i;
        if (node->PreviousTagIndex != previous) return ::testing::AssertionFailure() << "back link of " << i;
        if (node->TagNumber <= previousNumber) return ::testing::AssertionFailure() << "order at " << node->TagNumber;
        if (tags.GetTagRegIndex(node->TagNumber) != i) return ::testing::AssertionFailure() << "look-up of " << node->TagNumber;
        int16_t marked = 0;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Each marked entry adds 1, and the total must equal the node's own count of
        // deletions.
        for (int16_t k = 1; k <= node->NumScenarios(); ++k) marked += node->TagScenario(k).rfind("*!", 0) == 0;
        if (marked != node->NumDeleted()) return ::testing::AssertionFailure() << "deletion count of " << node->TagNumber;
        previous = i;
        previousNumber = node->TagNumber;
        if (++reached > tags.NumTagsUsed()) return ::testing::AssertionFailure() << "a cycle";
    }
    // A node that exists but was left out of the chain shows up here, as fewer nodes reached than
    // are in use.
    if (reached != tags.NumTagsUsed()) return ::testing::AssertionFailure() << "reached " << reached;
    if (tags.LastTagIndex() != previous) return ::testing::AssertionFailure() << "last index";
    if (tags.NumTagsUsed() == 0 && (tags.FirstTagIndex() != 1 || tags.LastTagIndex() != 0))
        return ::testing::AssertionFailure() << "empty register state";
    return ::testing::AssertionSuccess();
}

// A number that is not registered has index 0, for which the node is null, so the result is an
// empty list. Sorting makes the result independent of the order in which scenarios joined the
// node; expected lists must be written in sorted order, where a "*!" entry comes before a path
// that starts with a letter.
std::vector<std::string> entriesOf(const CTagRegister& tags, int16_t number) {
    std::vector<std::string> result;
    const CTagNode* node = tags.TagNode(tags.GetTagRegIndex(number));
    for (int16_t k = 1; node && k <= node->NumScenarios(); ++k) result.push_back(node->TagScenario(k));
    std::sort(result.begin(), result.end());
    return result;
}

// The paths are plain strings. Registering a number under one does not need the scenario to exist,
// but calls that look for parents or children find only scenarios added to the model. The register
// is held by reference, and expected indexes such as 1 for the first number added rely on it being
// empty when a test begins.
class TagRegister : public WorkspaceTest {
protected:
    CTagRegister& jcts = WORKMOD::WorkspaceState().JctTagRegister;
    const std::string childA = kBase + "/Case A";
    const std::string grandChild = kBase + "/Case A/Case A1";
    const std::string childB = kBase + "/Case B";
};

TEST_F(TagRegister, AnEmptyRegisterGivesOneWhateverIsSuggested) {
    EXPECT_EQ(jcts.NumTagsUsed(), 0);
    EXPECT_EQ(jcts.FirstTagIndex(), 1);
    EXPECT_EQ(jcts.LastTagIndex(), 0);
    EXPECT_EQ(jcts.FindNextTag(model, 57), 1);
    EXPECT_EQ(WORKMOD::GetNextFreePipeNumber(model, 0), 1);
}

TEST_F(TagRegister, NumbersAreAddedOnceInAscendingChainOrder) {
    // A new number returns the index of its node, and nodes are numbered in order of arrival, not
    // by value. Here 20, 5 and 12 get nodes 1, 2 and 3, while the chain runs 5, 12, 20, that is
    // nodes 2, 3, 1. This is why the first index is 2 and the last is 1 below.
    EXPECT_EQ(jcts.AddTag(20, kBase, 3), 1);
    EXPECT_EQ(jcts.AddTag(5, kBase, 3), 2);
    EXPECT_EQ(jcts.AddTag(12, kBase, 3), 3);
    EXPECT_EQ(jcts.AddTag(12, childA, 3), 0);  // the scenario joins the node
    EXPECT_EQ(jcts.AddTag(12, childA, 3), 0);  // and is not listed twice
    EXPECT_TRUE(chainIsSound(jcts));
    EXPECT_EQ(jcts.FirstTagIndex(), 2);
    EXPECT_EQ(jcts.LastTagIndex(), 1);
    EXPECT_EQ(entriesOf(jcts, 12), (std::vector<std::string>{kBase, childA}));
    EXPECT_EQ(jcts.GetTagRegIndex(0), 0);
    EXPECT_EQ(jcts.GetTagRegIndex(99), 0);
}

TEST_F(TagRegister, AMarkedDeletionReservesTheNumberUntilTheFastCleanUp) {
    jcts.AddTag(5, kBase, 0);
    jcts.AddTag(6, kBase, 0);
    jcts.DeleteTag(5, kBase, true);
    // A marked deletion leaves -1 here, and the clean-up inside FindNextTag further down sets it
    // back to 0.
    EXPECT_EQ(jcts.DeletionsPending, -1);
    EXPECT_EQ(entriesOf(jcts, 5), std::vector<std::string>{"*!" + kBase});
    EXPECT_FALSE(jcts.IsTagInCurrentScenario(model, 5));
    jcts.UnDeleteTag(5, kBase);
    EXPECT_TRUE(jcts.IsTagInCurrentScenario(model, 5));
    jcts.DeleteTag(5, kBase, true);
    // Suggested and held only by the mark: the fast clean-up makes the deletion final and frees it.
    EXPECT_EQ(jcts.FindNextTag(model, 5), 5);
    EXPECT_EQ(jcts.GetTagRegIndex(5), 0);
    EXPECT_EQ(jcts.DeletionsPending, 0);
    EXPECT_TRUE(chainIsSound(jcts));
}

TEST_F(TagRegister, SuggestionsOutsideTheRangeGiveTheHighestNumberPlusTheStep) {
    model.WorkspacePrefs().AutoIncJct = 10;
    for (int16_t n : {1, 2, 3}) jcts.AddTag(n, kBase, 0);
    // The highest number is 3 and the step is 10, which gives 13. The suggestion 2 lies within the
    // range but is already in use, so it ends the same way as 0, -5 and 30001; the free number 7
    // is returned unchanged.
    for (int16_t suggested : {int16_t{0}, int16_t{-5}, int16_t{30001}, int16_t{2}}) EXPECT_EQ(jcts.FindNextTag(model, suggested), 13) << suggested;
    EXPECT_EQ(jcts.FindNextTag(model, 7), 7);
    EXPECT_FALSE(jcts.IsTagOKToUse(model, 0));
    EXPECT_FALSE(jcts.IsTagOKToUse(model, 30001));
    EXPECT_TRUE(jcts.IsTagOKToUse(model, 30000));
}

TEST_F(TagRegister, BeyondTheLastNumberTheLowestGapIsUsed) {
    // With this step the usual result would be 4 + 30000 = 30004, above the limit of 30000, so the
    // search falls back to the gap at 3. Once 3 is taken there is no gap left, and 5 follows the
    // highest number.
    model.WorkspacePrefs().AutoIncJct = 30000;
    for (int16_t n : {1, 2, 4}) jcts.AddTag(n, kBase, 0);
    EXPECT_EQ(jcts.FindNextTag(model, 0), 3);
    // No gap: the number after the highest while it is at most 30000.
    jcts.AddTag(3, kBase, 0);
    EXPECT_EQ(jcts.FindNextTag(model, 0), 5);
}

TEST_F(TagRegister, AFullRangeLeavesNoNumber) {
    for (int32_t n = 1; n <= 30000; ++n) jcts.AddTag(static_cast<int16_t>(n), kBase, 0);
    // With every number from 1 to 30000 taken, 0 reports that none is left, so a caller must not
    // use the result as a number unchecked.
    EXPECT_EQ(jcts.FindNextTag(model, 0), 0);
    EXPECT_TRUE(chainIsSound(jcts));
}

TEST_F(TagRegister, AChildKeepsADeletedNumberUntilTheCleanUpRemovesItThere) {
    const int16_t a = addScenario(kBase, "Case A");
    // The child scenario also holds a record of junction 7 in its own list, so that the test can
    // see whether the clean-up removes it there along with the register entry.
    model.Files().ScenarioManager->Scenario(a)->AddTagNameToList(1, 7, "Tank", 2);
    jcts.AddTag(7, kBase, 2);
    jcts.AddTag(7, childA, 2);
    jcts.DeleteTag(7, kBase, true);
    ASSERT_NE(jcts.GetTagRegIndex(7), 0);
    EXPECT_EQ(entriesOf(jcts, 7), (std::vector<std::string>{"*!" + kBase, childA}));
    // The full clean-up carries the base's deletion down to the child: both entries go, the node
    // with them, and the child's record of 7 is no longer found.
    jcts.CleanUpDeletedTags(model, false);
    EXPECT_EQ(jcts.GetTagRegIndex(7), 0);
    EXPECT_EQ(model.Files().ScenarioManager->Scenario(a)->FindScenarioArrayIndex(1, 7, 1), 0);
    EXPECT_TRUE(chainIsSound(jcts));
}

TEST_F(TagRegister, ARenumberMovesTheScenarioAndItsDescendantsButNotItsAncestors) {
    addScenario(kBase, "Case A");
    addScenario(childA, "Case A1");
    addScenario(kBase, "Case B");
    for (const std::string& path : {kBase, childA, grandChild, childB}) jcts.AddTag(5, path, 0);
    // The descendants are looked up in the model's scenario tree, which is why the scenarios are
    // added first. Case A and Case A1 move from 5 to 9, while the base above them and the sibling
    // Case B stay on 5.
    jcts.ChangeTag(model, 5, 9, childA, 0);
    EXPECT_EQ(entriesOf(jcts, 5), (std::vector<std::string>{kBase, childB}));
    EXPECT_EQ(entriesOf(jcts, 9), (std::vector<std::string>{childA, grandChild}));
    EXPECT_TRUE(chainIsSound(jcts));
}

TEST_F(TagRegister, ANewObjectIsRegisteredForTheDescendantScenariosToo) {
    addScenario(kBase, "Case A");
    addScenario(childA, "Case A1");
    addScenario(kBase, "Case B");
    // An old number of 0 means there is nothing to move: 4 is registered for Case A and, through
    // the tree, for Case A1, but not for the base or Case B.
    jcts.ChangeTag(model, 0, 4, childA, 0);
    EXPECT_EQ(entriesOf(jcts, 4), (std::vector<std::string>{childA, grandChild}));
}

TEST_F(TagRegister, ScenarioNamesChangeOnPlainEntriesAndMarkedOnesKeepTheirPath) {
    addScenario(kBase, "Case A");
    model.Files().ScenarioManager->CurrentPathName(childA);
    jcts.AddTag(3, childA, 0);
    jcts.AddTag(4, childA, 0);
    jcts.DeleteTag(4, childA, true);
    jcts.ChangeScenarioName(childA, kBase + "/Renamed");
    EXPECT_EQ(entriesOf(jcts, 3), std::vector<std::string>{kBase + "/Renamed"});
    EXPECT_EQ(entriesOf(jcts, 4), std::vector<std::string>{"*!" + childA});
    // Renaming in the register does not set the model's current path, so the test sets it before
    // asking what the current scenario holds.
    model.Files().ScenarioManager->CurrentPathName(kBase + "/Renamed");
    EXPECT_TRUE(jcts.IsTagInCurrentScenario(model, 3));
    EXPECT_FALSE(jcts.IsTagInCurrentScenario(model, 4));
}

TEST_F(TagRegister, ParentsDuplicatesAndRemovalsOfAScenario) {
    addScenario(kBase, "Case A");
    jcts.AddTag(8, kBase, 0);
    model.Files().ScenarioManager->CurrentPathName(childA);
    EXPECT_TRUE(jcts.IsTagUsedInAParentScenario(model, 8));
    jcts.DuplicateScenarioTags(kBase, childB);
    EXPECT_EQ(entriesOf(jcts, 8), (std::vector<std::string>{kBase, childB}));
    jcts.RemoveAllTagsForScenario(kBase);
    EXPECT_EQ(entriesOf(jcts, 8), std::vector<std::string>{childB});
    // The current scenario is still Case A. Only Case B holds 8 now, and a sibling does not count
    // as a parent.
    EXPECT_FALSE(jcts.IsTagUsedInAParentScenario(model, 8));
}

TEST_F(TagRegister, TheDumpsListNodesScenariosAndTheCurrentScenariosIndexes) {
    addScenario(kBase, "Case A");
    jcts.AddTag(2, kBase, 0);
    jcts.AddTag(1, kBase, 0);
    jcts.AddTag(1, childA, 0);
    std::ostringstream dump;
    jcts.dbgPrintTagRegister(model, &dump);
    // The first part lists nodes by index, so number 2, added first, precedes number 1. The part
    // per scenario lists numbers in chain order instead: Case A shows 1, although that number sits
    // in node 2.
    EXPECT_EQ(dump.str(),
              "There are 2 tags registered.\r\n"
              "Tag #2 (index =1) is registered in 1 scenarios.\r\n"
              "   (#1) Base Scenario\r\n"
              "Tag #1 (index =2) is registered in 2 scenarios.\r\n"
              "   (#1) Base Scenario, (#2) Base Scenario/Case A\r\n"
              "========================\r\n"
              "*** Scenario: Base Scenario ***\r\n"
              " 1 2\r\n"
              "*** Scenario: Base Scenario/Case A ***\r\n"
              " 1\r\n");
    // Only junction 1 gets an object in the model. Number 2 is registered without one, so the map
    // reports index 0 and an error for it.
    addJct(1, 0, 0);
    std::ostringstream map;
    jcts.dbgPrintTagsInCurrentScenario(model, &map);
    EXPECT_EQ(map.str(),
              "===== Tag Index Map for: Base Scenario =====\r\n"
              "J1 index = 1\r\n"
              "J2 index = 0 INDEX ERROR\r\n");
}

// The dumps into the program's folder replace a file there whole, and never write through a link at their names
// (the link's target keeps what it held) or into a FIFO (the program would wait for a reader).
TEST_F(TagRegister, TheDumpsInTheProgramFolderRefuseLinksAndFifos) {
    namespace fs = std::filesystem;
    addScenario(kBase, "Case A");
    jcts.AddTag(2, kBase, 0);
    testsupport::TempFolder folder("stravo-tag-dumps");
    platform::system::setProgramFolder(folder.path().string());
    const fs::path victim = folder.write("victim.txt", "the user's");
    fs::create_symlink(victim, folder / "TagRegister.txt");
    ASSERT_EQ(::mkfifo((folder / "TagIndexMap.txt").c_str(), 0600), 0);
    jcts.dbgPrintTagRegister(model, nullptr);
    jcts.dbgPrintTagsInCurrentScenario(model, nullptr);
    EXPECT_EQ(testsupport::readWholeFile(victim), "the user's");
    // Reaching this check at all shows that the dump did not block on opening the FIFO.
    EXPECT_TRUE(fs::is_fifo(folder / "TagIndexMap.txt"));
    // Removing a symbolic link deletes the link itself and not the file it points to. Both names
    // are then free for the ordinary files tested next.
    fs::remove(folder / "TagRegister.txt");
    fs::remove(folder / "TagIndexMap.txt");
    folder.write("TagRegister.txt", "an older and much longer dump than this one will be, whole lines of it");
    jcts.dbgPrintTagRegister(model, nullptr);
    jcts.dbgPrintTagsInCurrentScenario(model, nullptr);
    EXPECT_EQ(testsupport::readWholeFile(folder / "TagRegister.txt").rfind("There are 1 tags registered.\r\n", 0), 0u);
    EXPECT_EQ(testsupport::readWholeFile(folder / "TagIndexMap.txt").rfind("===== Tag Index Map for: Base Scenario", 0), 0u);
    // The program folder is a setting outside the fixture, so it is put back before the temporary
    // folder goes away.
    platform::system::resetProgramFolder();
}

// Random additions, deletions, undeletions, renumbers and clean-ups over three scenarios keep every chain
// sorted and linked, and each number's look-up right.
TEST_F(TagRegister, RandomChangesOverThreeScenariosKeepTheChainSortedAndLinked) {
    addScenario(kBase, "Case A");
    addScenario(childA, "Case A1");
    const std::string paths[] = {kBase, childA, grandChild};
    // The fixed seed repeats the same sequence on each run with the same standard library, so a
    // reported step can be reached again.
    std::mt19937 random(20261214);
    // Sixty numbers over 4000 steps make the operations meet the same nodes again and again, in
    // different scenarios and with deletions still pending.
    std::uniform_int_distribution<int> numbers(1, 60), which(0, 2), operation(0, 9);
    for (int step = 0; step < 4000; ++step) {
        const std::string& path = paths[which(random)];
        const auto number = static_cast<int16_t>(numbers(random));
        switch (operation(random)) {
        case 0: case 1: case 2: jcts.AddTag(number, path, 0); break;
        case 3: jcts.ChangeTag(model, 0, number, path, 0); break;
        case 4: jcts.DeleteTag(number, path, true); break;
        case 5: jcts.DeleteTag(number, path, false); break;
        case 6: jcts.UnDeleteTag(number, path); break;
        case 7: {
            const auto to = static_cast<int16_t>(numbers(random));
            // A renumber is tried only between two different numbers and when the old one is
            // registered, though possibly by a scenario other than the one drawn.
            if (to != number && jcts.GetTagRegIndex(number) != 0) jcts.ChangeTag(model, number, to, path, 0);
            break;
        }
        case 8:
            // The clean-up reads the current scenario from the model, so it is switched to the
            // drawn path first. About one clean-up in three is the fast one.
            model.Files().ScenarioManager->CurrentPathName(path);
            jcts.CleanUpDeletedTags(model, which(random) == 0);
            break;
        // The result is dropped, but the call still matters: it can run the fast clean-up and so
        // change the register.
        default: (void)jcts.FindNextTag(model, number); break;
        }
        ASSERT_TRUE(chainIsSound(jcts)) << "after step " << step;
    }
}

// A register handed a model other than the one in use reads that model's scenarios: its tree and its current one.
class TagRegisterOfASecondModel : public TagRegister, protected workspacetest::SecondModel {};

TEST_F(TagRegisterOfASecondModel, TheScenarioTreeAndTheCurrentScenarioAreThoseOfTheModelHanded) {
    // Only the second model has "Case A" below its base, and has it current.
    files.ScenarioManager->AddScenario("Case A", childA, kBase, "", false, false);
    files.ScenarioManager->CurrentPathName(childA);
    model.Files().ScenarioManager->CurrentPathName(kBase);
    jcts.AddTag(8, kBase, 0);
    // The same register gives opposite answers for the two models. In the second one the current
    // scenario is Case A, whose parent holds 8; in the first the base itself is current, so 8 is
    // its own number and not a parent's.
    EXPECT_TRUE(jcts.IsTagUsedInAParentScenario(held, 8));
    EXPECT_FALSE(jcts.IsTagUsedInAParentScenario(model, 8));
    EXPECT_FALSE(jcts.IsTagInCurrentScenario(held, 8));
    EXPECT_TRUE(jcts.IsTagInCurrentScenario(model, 8));
    // A new number in the base reaches the base's children in the model handed.
    jcts.ChangeTag(held, 0, 4, kBase, 0);
    EXPECT_EQ(entriesOf(jcts, 4), (std::vector<std::string>{kBase, childA}));
}

}  // namespace
