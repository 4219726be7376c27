/*
 * Checks groups of pipes, junctions and subgroups: their record text, membership, naming,
 * look-ups, bounding box and the trip through the model file. Many tests fill the group manager of
 * the open model and read the results back through it; others use a bare CGroup or a second
 * manager. Tests that add groups count on an empty manager at the start, since they address the
 * first group added as Group(1). Reading takes two steps: the section text is loaded into a shared
 * table, then ReadAllGroups, which is given no stream, takes it from there.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "foundation/SectionReader.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"

namespace {

using workspacetest::WorkspaceTest;
using Groups = WorkspaceTest;

// Loads the text as the model file's section table, as the file reader does before it calls a section reader.
void loadGroupSection(const std::string& text) {
    std::istringstream file(text);
    int32_t count = 0;
    // Has to run before ReadAllGroups. A second load under the same heading replaces what the next
    // read sees.
    READMOD::LoadFileSection(file, "[GROUPS]", count);
}

// A record is the name, then three runs of a count and that many entries: pipes, junctions,
// subgroups. Pipes added as 12, 3, 7 give "3,3,7,12"; the closing "0,0" stands for the two empty
// runs.
TEST_F(Groups, ARecordListsSortedMembersAndSubgroups) {
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Main Line"));
    CGroup& group = *WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1);
    for (int16_t tag : {12, 3, 7}) group.AddPipe(tag);
    EXPECT_EQ(group.BuildData(), "Main Line,3,3,7,12,0,0");
    // Building the group has raised the flags. Without this reset the check below could not tell
    // whether the repeated pipe raised one.
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.ClearChangeFlag();
    group.AddPipe(7);
    EXPECT_FALSE(group.Changed());  // a member already
    group.AddJct(5);
    group.AddSubGroup("Branch, east");
    EXPECT_TRUE(group.Changed());
    EXPECT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Changed());
    // Commas separate the fields, so a comma inside a name is stored as \x15 and turned back when
    // the record is parsed.
    EXPECT_EQ(group.BuildData(), "Main Line,3,3,7,12,1,5,1,Branch\x15 east");
    CGroup copy;
    // Three pipes 9, 2, 9 become 2, 9; two junctions 4, 4 become one; so do the two equal subgroup
    // names. This group has no manager, so parsing must work without one.
    copy.ParseData("  Copy\x15 one ,3,9,2,9,2,4,4,2,Sub,Sub");
    EXPECT_EQ(copy.GroupName, "Copy, one");
    EXPECT_EQ(copy.NumPipes(), 2);  // the duplicate collapses, the numbers sorted
    EXPECT_EQ(copy.PipeTag(1), 2);
    EXPECT_EQ(copy.NumJcts(), 1);
    EXPECT_EQ(copy.NumSubGroups(), 1);
    // A record shorter than its counts stops at its end.
    CGroup shortRecord;
    // Five pipes are announced but two follow; the absent junction run then counts as empty.
    shortRecord.ParseData("Short,5,1,2");
    EXPECT_EQ(shortRecord.NumPipes(), 2);
    EXPECT_EQ(shortRecord.NumJcts(), 0);
}

// A positive argument is a pipe number, a negative one a position counted from 1. With 4, 8, 15
// stored, -2 takes out 8 and 15 moves up to position 2.
TEST_F(Groups, MembersAreRemovedByNumberOrByPosition) {
    CGroup group;
    for (int16_t tag : {4, 8, 15}) group.AddPipe(tag);
    group.RemovePipe(-2);
    EXPECT_EQ(group.NumPipes(), 2);
    EXPECT_EQ(group.PipeTag(2), 15);
    // Neither a number that is no member nor a position past the end changes the list.
    group.RemovePipe(99);
    group.RemovePipe(-7);
    EXPECT_EQ(group.NumPipes(), 2);
    group.RemovePipe(4);
    EXPECT_EQ(group.PipeTag(1), 15);
    // Only 15 is left, so positions 0 and 3 both lie outside the list and read as 0.
    EXPECT_EQ(group.PipeTag(0), 0);
    EXPECT_EQ(group.PipeTag(3), 0);
}

// Groups refer to their subgroups by name. Names therefore have to be unique, and a rename or
// deletion has to reach the lists of the other groups too.
TEST_F(Groups, NamesAreTrimmedUniqueAndRenamedEverywhere) {
    EXPECT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("  Pumps  "));
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->GroupName, "Pumps");
    EXPECT_FALSE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Pumps"));
    EXPECT_FALSE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup(""));
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Plant"));
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddSubGroup("Pumps");
    // The test for a taken name also finds the group itself, so renaming to the same name gives 1,
    // not 0.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.RenameGroup("Pumps", "Pumps"), 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.RenameGroup("Nothing", "Other"), 2);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.RenameGroup("Pumps", "  Fans "), 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->GroupName, "Fans");  // trimmed as a new name would be
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->SubGroupName(1), "Fans");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.RenameGroup("Plant", "Fans  "), 1);
    // Deleting removes the group from every subgroup list and renumbers the later groups.
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Last"));
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.DeleteGroup("Fans");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 2);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->GroupName, "Last");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->NumSubGroups(), 0);
}

// The sign tells how the object was found: positive for a member of the group itself, -1 for one
// reached through a subgroup, 0 for none. A and B contain each other, so the search must remember
// where it has been to come to an end.
TEST_F(Groups, MembershipFollowsSubgroupsAndSurvivesCycles) {
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("A");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("B");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddSubGroup("B");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddSubGroup("A");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddJct(6);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddJct(2);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetObjIndexInGroup(1, 1, 6, true, true), -1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetObjIndexInGroup(1, 1, 6, false, true), 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetObjIndexInGroup(1, 1, 2, true, true), 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetObjIndexInGroup(1, 1, 99, true, true), 0);  // in neither: the cycle ends
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetObjIndexInGroup(1, 2, 6, true, true), 0);   // a pipe of that number is not
    // Group numbers start at 1, so 0 finds nothing.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetObjIndexInGroup(0, 1, 6, true, true), 0);
}

// Asking for one object type lists the groups whose own members are all of that type, so M, which
// has both, appears only under type 0. S is in none of these lists although its subgroup P holds a
// pipe: members of subgroups do not count here.
TEST_F(Groups, TheComboListsQualifyingGroups) {
    addJct(1, 0, 0, 0);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("P");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(3);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("J");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddJct(1);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("M");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(3)->AddPipe(3);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(3)->AddJct(1);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("S");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(4)->AddSubGroup("P");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetGroupComboString(model, 2, 0, 0, true), "None|P");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetGroupComboString(model, 1, 0, 0, false), "J");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetGroupComboString(model, 0, 0, 0, false), "P|J|M");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetGroupComboString(model, 1, 1, 0, false), "J");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetGroupComboString(model, 1, 2, 0, false), "");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetGroupComboString(model, 1, 0, 7, false), "");  // junction 1 is of another type
    std::vector<bool> selected;
    // The flags run parallel to the returned names. S, the working group, is left out of both, and
    // of the rest only P is its subgroup.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.FillGroupNameList(4, &selected), (std::vector<std::string>{"P", "J", "M"}));
    EXPECT_EQ(selected, (std::vector<bool>{true, false, false}));
}

// Pipes and junctions are numbered separately, so turning pipe 5 into 50 must leave junction 5
// alone.
TEST_F(Groups, RenumberingAMemberRenumbersItInEveryGroup) {
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("A");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("B");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(5);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddJct(5);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.ChangeObjTag(2, 5, 50);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->PipeTag(1), 50);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->JctTag(1), 5);
}

TEST_F(Groups, IndexesAndTheBoundingBoxComeFromTheNumbers) {
    addJct(4, 1000, 2000);
    addPipe(9, {{500, 100}, {3000, 2600}});
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("G");
    CGroup& group = *WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1);
    group.AddJct(4);
    group.AddPipe(9);
    group.AddPipe(77);
    // The model is handed over here, so the indexes checked below come from this call as well as
    // the box. Pipe 77 is not in the model: its index stays 0 and it adds nothing to the box. The
    // top is the smaller y, 100 against 2600.
    group.FindExtremeLocations(model);
    EXPECT_EQ(group.JctIndex(1), 1);
    EXPECT_EQ(group.PipeIndex(1), 1);
    EXPECT_EQ(group.PipeIndex(2), 0);
    EXPECT_FLOAT_EQ(group.FarthestOnLeft, 500);
    EXPECT_FLOAT_EQ(group.FarthestOnRight, 3000);
    EXPECT_FLOAT_EQ(group.FarthestOnTop, 100);
    EXPECT_FLOAT_EQ(group.FarthestOnBottom, 2600);
    // Makes three entries of -1. Index 9 lies beyond them: writing it is ignored and reading it
    // gives 0, so 0 and -1 tell different things.
    group.ResetCostTypeJctIndex(3);
    EXPECT_EQ(group.CostTypeJctIndex(2), -1);
    group.CostTypeJctIndex(2, 4);
    group.CostTypeJctIndex(9, 4);
    EXPECT_EQ(group.CostTypeJctIndex(2), 4);
    EXPECT_EQ(group.CostTypeJctIndex(9), 0);
}

TEST_F(Groups, TheSectionIsWrittenOnlyWithGroupsAndReadBackEqual) {
    std::ostringstream none;
    // Without groups not even the heading is written.
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.SaveAllGroups(none);
    EXPECT_EQ(none.str(), "");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Main, Line");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(3);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Sub");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddJct(8);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddSubGroup("Sub");
    std::ostringstream file;
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.SaveAllGroups(file);
    EXPECT_EQ(file.str(), " \r\n[GROUPS]\r\nNumberOfGroups =2\r\nGroup 1 =Main\x15 Line,1,3,0,1,Sub\r\nGroup 2 =Sub,0,1,8,0\r\n");
    // Another heading follows, as in a whole model file, so the section ends before the text does.
    loadGroupSection(file.str() + "[NEXT]\r\n");
    CGroupManager read;
    std::string error;
    read.ReadAllGroups(error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(read.NumGroups(), 2);
    EXPECT_EQ(read.Group(1)->GroupName, "Main, Line");
    EXPECT_EQ(read.Group(1)->BuildData(), WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->BuildData());
    EXPECT_EQ(read.Group(2)->BuildData(), WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->BuildData());
}

// One bad record must not cost the others. The gap at 2 is reported and the later records close
// up: 3, 4, 5 and 6 become groups 2, 3, 4 and 5. Reading keeps the repeated name, which AddGroup
// would refuse.
TEST_F(Groups, ADamagedSectionKeepsEveryReadableGroup) {
    // Group 2 is missing, two groups share a name, two have none, the count claims more than there are.
    loadGroupSection("[GROUPS]\r\nNumberOfGroups =6\r\nGroup 1 =Same,1,4,0,0\r\nGroup 3 =Same,0,0,0\r\n"
                     "Group 4 =,1,9,0,0\r\nGroup 5 =  ,0,0,0\r\nGroup 6 =Tail,abc,1,x\r\n[NEXT]\r\n");
    CGroupManager read;
    std::string error;
    read.ReadAllGroups(error);
    EXPECT_NE(error.find("Group 2"), std::string::npos) << error;
    ASSERT_EQ(read.NumGroups(), 5);
    EXPECT_EQ(read.Group(1)->GroupName, "Same");
    EXPECT_EQ(read.Group(2)->GroupName, "Same");
    // Made-up names count from 1 on their own, not by position: the third group becomes "Group 1"
    // and the fourth, whose name is only blanks, "Group 2".
    EXPECT_EQ(read.Group(3)->GroupName, "Group 1");
    EXPECT_EQ(read.Group(3)->PipeTag(1), 9);
    EXPECT_EQ(read.Group(4)->GroupName, "Group 2");
    EXPECT_EQ(read.Group(5)->GroupName, "Tail");
    // A missing or unreadable count reads no group.
    loadGroupSection("[GROUPS]\r\nNumberOfGroups =many\r\nGroup 1 =A,0,0,0\r\n[NEXT]\r\n");
    // The manager still holds the five groups read before; a read replaces them even when it finds
    // none.
    read.ReadAllGroups(error);
    EXPECT_EQ(read.NumGroups(), 0);
}

// The copy's own group "Old" is dropped first. Subgroups are copied as names, so B survives though
// no group is called that.
TEST_F(Groups, ACopyTakesEveryGroupsRecord) {
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("A");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(2);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddSubGroup("B");
    CGroupManager copy;
    copy.AddGroup("Old");
    copy.CopyMeFrom(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager);
    ASSERT_EQ(copy.NumGroups(), 1);
    EXPECT_EQ(copy.Group(1)->BuildData(), "A,1,2,0,1,B");
}

// A group handed a model other than the one in use finds its members, their types and its bounding box there.
class GroupsOfASecondModel : public WorkspaceTest, protected workspacetest::SecondModel {};

// Pipe 9 has index 2 in the model handed over, behind pipe 1. Taking it from the other model would
// stretch the box to 70000.
TEST_F(GroupsOfASecondModel, MembersTypesAndBoxComeFromTheModelHanded) {
    // Junction 4 of type 7 only in the second model; pipe 9 in both, far apart.
    addPipe(9, {{60000, 60000}, {70000, 70000}});
    workspacetest::appendJct(junctions, 4, 1000, 2000);
    junctions.Junctions[1]->JctType = 7;
    workspacetest::appendPipe(pipes, 1, {{0, 0}, {10, 10}});
    workspacetest::appendPipe(pipes, 9, {{700, 300}, {3500, 2900}});
    WORKMOD::WorkspaceContentOf(held).GroupManager.AddGroup("G");
    CGroup& group = *WORKMOD::WorkspaceContentOf(held).GroupManager.Group(1);
    group.AddJct(4);
    group.AddPipe(9);
    group.FindExtremeLocations(held);
    EXPECT_EQ(group.JctIndex(1), 1);
    EXPECT_EQ(group.PipeIndex(1), 2);
    // The pipe's ends bound the junction's icon square, (1000, 2000) to (1480, 2480).
    const std::array<float, 4> box{group.FarthestOnLeft, group.FarthestOnRight, group.FarthestOnTop, group.FarthestOnBottom};
    EXPECT_EQ(box, (std::array<float, 4>{700, 3500, 300, 2900}));
    // Junction 4 is of type 7 here, so G is listed although it holds a pipe too; no junction of it
    // has type 3.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(held).GroupManager.GetGroupComboString(held, 0, 0, 7, false), "G");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(held).GroupManager.GetGroupComboString(held, 0, 0, 3, false), "");
}

}  // namespace
