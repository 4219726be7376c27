/*
 * Checks the goal seek records on their own and then against a small model. The first group fills
 * a manager directly, or writes its section to text and reads it back through the section reader,
 * and covers IDs, removal, short records, renumbering and applied counts. The second group puts
 * two junctions and a pipe into the open model, where positions, marks and the clearing of unused
 * tags can be followed. That model is shared state, so the fixture empties its lists again
 * afterwards. The helpers return references that stay valid while further records are added, but
 * not once their record is removed.
 */
#include "design/goalseek/CvqkManager.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/Model.h"
#include "platform/Link.h"
#include "foundation/SectionReader.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace {

using namespace GoalSeek;

// Loads the section as the model reader does and reads it into a new manager.
CvqkManager readBack(const std::string& text, std::string& error) {
    std::istringstream file(text);
    int32_t count = 0;
    // The loaded section is kept by READMOD, not by the stream, so loading must come before
    // ReadAllData, and a second load must not come between them.
    READMOD::LoadFileSection(file, "[VQK DATA]", count);
    CvqkManager manager;
    manager.ReadAllData(error);
    // The manager holds its records by unique_ptr and cannot be copied; the return moves it or
    // builds it in place.
    return manager;
}

TEST(GoalSeekModel, IdsStartAtOneAndStopAtTheLargest) {
    CvqkManager m;
    EXPECT_EQ(m.GetNextVaraibleIDToUse(), 1);
    EXPECT_EQ(m.GetNextVaraibleIDToUse(), 2);
    EXPECT_EQ(m.GetNextGoalIDToUse(), 1);
    // Sets the counter to its end directly, so that both calls meet the limit: the first returns
    // the largest value and the second must return it again without overflowing.
    m.NextGoalID = kLargestID;
    EXPECT_EQ(m.GetNextGoalIDToUse(), kLargestID);
    EXPECT_EQ(m.GetNextGoalIDToUse(), kLargestID);
}

TEST(GoalSeekModel, RemovingMovesTheLastRecordIntoThePlace) {
    CvqkManager m;
    for (int32_t id = 1; id <= 5; ++id) m.VariableObj(m.AddVariable())->VariableID = id;
    m.RemoveVariable(2);
    ASSERT_EQ(m.NumVariables(), 4);
    EXPECT_EQ(m.VariableObj(2)->VariableID, 5);
    // Only the last record changed its place: the order is now 1, 5, 3, 4, and ID 4 is still at
    // position 4.
    EXPECT_EQ(m.GetVariableIndexFromID(4), 4);
    EXPECT_EQ(m.GetVariableIndexFromID(2), 0);
    // A position past the end is ignored, and the count stays as it was.
    m.RemoveVariable(9);
    EXPECT_EQ(m.NumVariables(), 4);
    EXPECT_EQ(m.VariableObj(5), nullptr);
    EXPECT_EQ(m.VariableObj(0), nullptr);
    m.ClearAllData();
    EXPECT_EQ(m.NumVariables(), 0);
    // The counter is still 1 because the IDs above were assigned by hand and not drawn from it.
    EXPECT_EQ(m.NextVariableID, 1);
}

// Comparing the second text with the first also covers fields that have no check of their own, as
// long as they are written. Apply is not in the file and is not tested here.
TEST(GoalSeekModel, SectionReadsBackEqualAndWritesAgainByteForByte) {
    CvqkManager m;
    CvqkVariable& v = *m.VariableObj(m.AddVariable());
    v.VariableID = m.GetNextVaraibleIDToUse();
    v.ObjectType = 9, v.ObjectTag = 12, v.ParameterType = 3, v.LinkTag = 0, v.BoundLower = 0.5f, v.BoundUpper = 150.25f;
    CvqkGoal& g = *m.GoalObj(m.AddGoal());
    g.GoalID = m.GetNextGoalIDToUse();
    g.Differential = true, g.ObjectType = 0, g.Object1Tag = "4", g.Object2Tag = "7";
    g.ParameterType = 152, g.GoalOperator = 1, g.GoalValue = 12.5f, g.GoalValueUnits = "psid";
    // The comma would split the goal's record if it were written as it is.
    g.TransientTableName = "Ramp, slow";
    g.GoalWeighting = 2.0f;
    for (int t = 0; t < 2; ++t) {
        CRawDataSet& table = *m.TransientTable(m.AddTransientTable());
        table.RefKey = "Table " + std::to_string(t + 1);
    }
    // A table whose name holds a comma keeps the rest of its name and its data.
    CRawDataSet& named = *m.TransientTable(1);
    // The same name as in the goal, so that goal and table must both come back with the comma for
    // a lookup by name to match.
    named.RefKey = "Ramp, slow";
    named.XUnits = "seconds";
    named.ResetNumYGroups(1);
    named.SetYUnits(1, "psia");
    named.AddXYData(0.0f, 10.0f, 1, 0);
    named.AddXYData(60.0f, 25.5f, 1, 0);
    std::ostringstream out;
    m.SaveAllData(out);
    const std::string text = out.str();
    // In the expected text, \x15 stands where the comma was. A hex escape takes in all hex digits
    // that follow it, and the space after it ends it here.
    EXPECT_NE(text.find(" \r\n[VQK DATA]\r\nNumber of Variables=1\r\nVariable #1= 1,9,12,3,0,0.5,150.25\r\n"
                        "Next Variable ID=2\r\nNumber of Goals=1\r\nGoal #1= 1,-1,0,4,7,0,0,152,1,12.5,psid,Ramp\x15 slow,2\r\n"),
              std::string::npos)
        << text;
    std::string error;
    // The heading of another section is added behind the text, as in a whole model file, so the
    // reader must stop at the right place.
    CvqkManager r = readBack(text + "[SCENARIO MANAGER]\r\n", error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(r.NumVariables(), 1);
    ASSERT_EQ(r.NumGoals(), 1);
    ASSERT_EQ(r.NumTransientTables(), 2);
    EXPECT_EQ(r.GoalObj(1)->TransientTableName, "Ramp, slow");
    // The flag is not stored in the file; it follows from the table name during the read.
    EXPECT_FALSE(r.GoalObj(1)->GoalSteady());
    EXPECT_EQ(r.VariableObj(1)->BoundUpper, 150.25f);
    EXPECT_EQ(r.TransientTable(2)->RefKey, "Table 2");
    EXPECT_NE(text.find("Table #1= Ramp\x15 slow,1,2,seconds,psia,"), std::string::npos) << text;
    const CRawDataSet& ramp = *r.TransientTable(1);
    EXPECT_EQ(ramp.RefKey, "Ramp, slow");
    EXPECT_EQ(ramp.XUnits, "seconds");
    ASSERT_EQ(ramp.NumDataPoints(), 2);
    EXPECT_EQ(ramp.YUnits(1), "psia");
    EXPECT_EQ(ramp.XValue(2), 60.0f);
    EXPECT_EQ(ramp.YValue(2, 1), 25.5f);
    std::ostringstream again;
    r.SaveAllData(again);
    // Byte equality also covers line ends, number formats and the next IDs.
    EXPECT_EQ(again.str(), text);
}

// The first variable ends before its bounds, the second has an unreadable type, and the goal stops
// after its first tag. Each must load with defaults for the rest. Both next ID keys are absent.
TEST(GoalSeekModel, ShortRecordsAndMissingKeys) {
    std::string error;
    CvqkManager r = readBack("[VQK DATA]\r\nNumber of Variables=2\r\nVariable #1= 7,9,12,3,0\r\nVariable #2= 8,x\r\n"
                             "Number of Goals=1\r\nGoal #1= 3,0,0,4\r\nNumber of Transient Tables=40\r\n",
                             error);
    ASSERT_EQ(r.NumVariables(), 2);
    EXPECT_EQ(r.VariableObj(1)->BoundLower, kUnsetBound);
    EXPECT_EQ(r.VariableObj(1)->BoundUpper, kUnsetBound);
    EXPECT_EQ(r.VariableObj(2)->VariableID, 8);
    EXPECT_EQ(r.VariableObj(2)->ObjectType, 0);
    // The fallback is the number of records plus one, so two variables give 3 and the single goal
    // gives 2.
    EXPECT_EQ(r.NextVariableID, 3) << "a missing next ID continues after the records";
    EXPECT_EQ(r.NextGoalID, 2);
    ASSERT_EQ(r.NumGoals(), 1);
    EXPECT_EQ(r.GoalObj(1)->TransientTableName, "None");
    EXPECT_TRUE(r.GoalObj(1)->GoalSteady());
    EXPECT_EQ(r.GoalObj(1)->GoalWeighting, 1.0f);
    // The section has no table record at all, so each search up to the cut count fails and adds
    // nothing.
    EXPECT_EQ(r.NumTransientTables(), 0) << "a count beyond the section's lines reads no more than it holds";
    // rfind with position 0 tests only the start of the text, so the check does not depend on
    // which key was reported last.
    EXPECT_EQ(error.rfind("Can't find variable name ", 0), 0u) << error;
}

// The same number, 12, stands for a junction, a pipe and a group name here, so a renumbering that
// mixed up the kinds would show.
TEST(GoalSeekModel, RenumberingAJunctionMovesGoalsVariablesAndLinks) {
    CvqkManager m;
    CvqkGoal& difference = *m.GoalObj(m.AddGoal());
    difference.Differential = true, difference.ObjectType = 9, difference.Object1Tag = "12", difference.Object2Tag = "30";
    CvqkGoal& pipeGoal = *m.GoalObj(m.AddGoal());
    pipeGoal.ObjectType = 0, pipeGoal.Object1Tag = "12";
    CvqkGoal& group = *m.GoalObj(m.AddGoal());
    group.ObjectType = kGroupSumGoal, group.Object1Tag = "12";
    CvqkVariable& on12 = *m.VariableObj(m.AddVariable());
    on12.ObjectType = 9, on12.ObjectTag = 12;
    CvqkVariable& linked = *m.VariableObj(m.AddVariable());
    linked.ObjectType = 9, linked.ObjectTag = 14, linked.LinkTag = 12;

    m.ChangeObjTag(1, 12, 40);
    // Only the tag equal to 12 changes; the other side of the difference stays at 30.
    EXPECT_EQ(difference.Object1Tag, "40");
    EXPECT_EQ(difference.Object2Tag, "30");
    EXPECT_EQ(pipeGoal.Object1Tag, "12");
    EXPECT_EQ(group.Object1Tag, "12");
    EXPECT_EQ(on12.ObjectTag, 40);
    // The link moves while the variable's own junction, 14, does not.
    EXPECT_EQ(linked.LinkTag, 40);
    EXPECT_EQ(linked.ObjectTag, 14);

    // Now pipe 12 becomes 5. The variable had already moved to 40, so the pipe goal is the record
    // that shows the change.
    m.ChangeObjTag(2, 12, 5);
    EXPECT_EQ(pipeGoal.Object1Tag, "5");
    EXPECT_EQ(on12.ObjectTag, 40);
}

TEST(GoalSeekModel, AppliedLookupsAndCounts) {
    CvqkManager m;
    const struct {
        int16_t type, tag, parameter, link;
        bool apply;
    } rows[] = {{9, 12, 3, 0, false}, {9, 12, 3, 0, true}, {17, 12, 3, 12, true}, {9, 13, 4, 0, true}};
    for (const auto& row : rows) {
        CvqkVariable& v = *m.VariableObj(m.AddVariable());
        v.ObjectType = row.type, v.ObjectTag = row.tag, v.ParameterType = row.parameter, v.LinkTag = row.link;
        v.Apply = row.apply;
    }
    // Position 1 matches in everything but Apply, so the search must go on to 2.
    EXPECT_EQ(m.ActiveVariableIndex(9, 12, 3), 2);
    EXPECT_EQ(m.ActiveVariableIndex(17, 12, 3), 3);
    EXPECT_EQ(m.ActiveVariableIndex(9, 12, 4), 0);
    EXPECT_EQ(m.GetVarIndexForJunction(12, 3), 2);
    EXPECT_EQ(m.NumAppliedVariables(-1), 3);
    // Rows 2, 3 and 4 are applied, and row 3 is linked to junction 12, which leaves 2.
    EXPECT_EQ(m.NumAppliedUniqueVariables(-1), 2);
    // Nothing has been stored yet, so an argument other than -1 gives 0 although three variables
    // are applied.
    EXPECT_EQ(m.NumAppliedVariables(0), 0);
    // Three different numbers, so that a mix-up of the stored counts would show; they need not
    // agree with the records.
    m.StoreAppliedCounts(1, 2, 3);
    EXPECT_EQ(m.NumAppliedUniqueVariables(0), 3);
}

}  // namespace

namespace goal_seek_positions {

using namespace GoalSeek;

// Stands in for the scenarios' register. The test fills the two public lists and can change them
// between calls; the members that ClearAllUnusedTags does not use do nothing.
class RegisterOfTags : public JctTagRegister {
public:
    std::vector<int16_t> jcts, pipes;
    void ChangeJctTag(int16_t, int16_t, const std::string&, int16_t) override {}
    std::vector<int16_t> JctTags() const override { return jcts; }
    std::vector<int16_t> PipeTags() const override { return pipes; }
    bool IsTagInCurrentScenario(int16_t, int16_t) const override { return false; }
};

CvqkVariable& addVariable(CvqkManager& m, int16_t tag, bool apply, int16_t linkTag = 0) {
    CvqkVariable& v = *m.VariableObj(m.AddVariable());
    v.ObjectType = 9, v.ObjectTag = tag, v.Apply = apply, v.LinkTag = linkTag;
    return v;
}

// A second tag that is not empty also makes the goal a difference goal, so one helper serves both
// forms.
CvqkGoal& addGoal(CvqkManager& m, int16_t type, const std::string& tag1, bool apply, const std::string& tag2 = "") {
    CvqkGoal& g = *m.GoalObj(m.AddGoal());
    g.ObjectType = type, g.Object1Tag = tag1, g.Object2Tag = tag2, g.Differential = !tag2.empty(), g.Apply = apply;
    return g;
}

class GoalSeekPositions : public ::testing::Test {
protected:
    // The handle is const, but the lists reached through it can be changed, and they belong to the
    // open model rather than to this fixture.
    const Model model = OpenModel();
    GoalSeekPositions() {
        // Element 0 is an empty place, since junction positions start at 1.
        model.JunctionList().Junctions.assign(1, nullptr);
        for (int16_t number : {12, 40}) {
            auto jct = std::make_shared<CJctCommon>();
            jct->SetLoadFlagForObj(true);
            jct->Number(number);
            // The size before push_back is the position the junction is about to get: number 12
            // gets 1 and number 40 gets 2. Number and position differ, so a test can tell them
            // apart.
            jct->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
            jct->SetLoadFlagForObj(false);
            model.JunctionList().Junctions.push_back(jct);
        }
        model.JunctionList().NumJcts = 2;
        WORKMOD::JunctionDestroyed();
        model.PipeList().Pipes.assign(2, CPipe{});
        // The earlier state is kept and put back after the number is set.
        const bool was = model.PipeList().Pipes[1].SuspendUpdates(true);
        model.PipeList().Pipes[1].Number(7);
        model.PipeList().Pipes[1].SuspendUpdates(was);
        model.PipeList().Pipes[1].PipeIndex = 1;
        model.PipeList().NumPipes = 1;
    }
    // Leaves no junctions or pipes of this fixture in the open model, where a later test would
    // find them.
    ~GoalSeekPositions() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        WORKMOD::JunctionDestroyed();
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
    }
};

TEST_F(GoalSeekPositions, AppliedRecordsFindTheirObjectsAndMarkThem) {
    CvqkManager m;
    CvqkVariable& follower = addVariable(m, 12, true, 40);
    CvqkVariable& off = addVariable(m, 40, false);
    // A false old position, which must be cleared because the variable is not applied.
    off.ObjectIndex = 5;
    CvqkGoal& onPipe = addGoal(m, 0, "7", true);
    CvqkGoal& difference = addGoal(m, 9, "12", true, "40");
    CvqkGoal& group = addGoal(m, kGroupSumGoal, "Loop", true);
    // A mark from before on junction 40, which no single goal refers to, so only the clearing step
    // can remove it.
    model.JunctionList().Junctions[2]->IsVQKGoal = true;
    m.SetObjectIndices(model);
    EXPECT_EQ(follower.ObjectIndex, 1);
    // Junction 40 is the second in the list, so the link gives position 2, not 40.
    EXPECT_EQ(follower.LinkIndex, 2);
    EXPECT_EQ(off.ObjectIndex, 0) << "a record not applied has no positions";
    EXPECT_EQ(onPipe.ObjectIndex1, 1);
    EXPECT_EQ(difference.ObjectIndex1, 1);
    EXPECT_EQ(difference.ObjectIndex2, 2);
    EXPECT_EQ(group.ObjectIndex1, 0) << "no group manager: no group";
    EXPECT_TRUE(model.JunctionList().Junctions[1]->IsVQKVariable);
    EXPECT_FALSE(model.JunctionList().Junctions[2]->IsVQKVariable);
    EXPECT_TRUE(model.PipeList().Pipes[1].IsVQKGoal);
    EXPECT_FALSE(model.JunctionList().Junctions[1]->IsVQKGoal) << "a difference goal marks nothing";
    EXPECT_FALSE(model.JunctionList().Junctions[2]->IsVQKGoal) << "marks of before are cleared";
}

// The goal list is traced through removals: the pipe goal at 1 goes and the difference goal takes
// its place; that one goes for junction 41, and the goal on junction 12 moves to 1. The group goal
// at 2 stays, which leaves two goals.
TEST_F(GoalSeekPositions, RecordsOfVanishedObjectsGoAndGroupGoalsStay) {
    CvqkManager m;
    addGoal(m, 0, "7", true);  // pipe 7 deleted from every scenario
    addGoal(m, kGroupMaxMinGoal, "Loop", true);
    addGoal(m, 9, "12", false);
    addGoal(m, 9, "12", false, "41");  // its second junction is gone
    addVariable(m, 40, true);
    addVariable(m, 12, true);
    m.ClearAllUnusedTags();
    EXPECT_EQ(m.NumGoals(), 4) << "without a tag register nothing is removed";

    RegisterOfTags tags;
    // The pipe list stays empty, so pipe 7 counts as gone. Both variables' junctions are present
    // and survive the first clearing.
    tags.jcts = {12, 40};
    // Declared after the register it points to, so it is destroyed first.
    Link<JctTagRegister>::Scoped link(&tags);
    m.ClearAllUnusedTags();
    ASSERT_EQ(m.NumGoals(), 2);
    EXPECT_EQ(m.GoalObj(1)->ObjectType, 9) << "the last goal moved into the removed one's place and was visited";
    EXPECT_FALSE(m.GoalObj(1)->Differential);
    EXPECT_EQ(m.GoalObj(2)->ObjectType, kGroupMaxMinGoal);
    EXPECT_EQ(m.NumVariables(), 2);
    // The link holds the register's address, so the change is seen without linking again. Junction
    // 40 vanishes, and the variable on 12 moves from position 2 to 1.
    tags.jcts = {12};
    m.ClearAllUnusedTags();
    ASSERT_EQ(m.NumVariables(), 1);
    EXPECT_EQ(m.VariableObj(1)->ObjectTag, 12);
}

}  // namespace goal_seek_positions
