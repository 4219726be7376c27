/*
 * Checks scenario objects through a fixture that supplies a base scenario, a scenario manager and
 * an open model. Lines and tag entries are put into a scenario, merged with those of its parent or
 * written to a stream, and then compared by index or as text. Most lookups count from 1 and answer
 * an empty text or 0 when nothing fits. The second namespace tests how a child scenario takes goal
 * seek lists and settings from its parent, using a stand-alone record keeper linked in for the
 * length of each test.
 */
#include "files/CScenario.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/ScenarioTestFixture.h"
#include "fluids/FluidCatalogue.h"
#include "foundation/AppGlobals.h"
#include "files/ScenarioTestNames.h"
#include "files/ScenarioLinks.h"
#include "foundation/ModelDocument.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/pipes/PipesState.h"

#include <algorithm>
#include <map>

namespace {

using scenariotest::kBase;

using ScenarioObject = ScenarioTest;

TEST_F(ScenarioObject, NewScenarioDefaults) {
    const CScenario s;
    EXPECT_FALSE(s.DisconnectedFlag());
    EXPECT_EQ(s.OutputDisplayColor, 0xFFFFFF);
    EXPECT_EQ(s.CheckListStatus, (std::array<int16_t, 7>{-1, -1, 0, 0, -1, 0, -1}));
    EXPECT_EQ(s.AnalysisType, 0);
    EXPECT_EQ(s.VqkAccess, 2);
    EXPECT_EQ(s.Zoom, 1.0f);
    EXPECT_EQ(s.ScenarioSolutionControl.Method, 5);
    EXPECT_TRUE(s.ScenarioDataSavedFlag);
    EXPECT_EQ(s.ScenarioJctDeltas.NumJctDeltas, 0);
    EXPECT_GE(s.ScenarioJctDeltas.Entries.size(), 6u);
    EXPECT_EQ(s.SettingsLines.Count, 0);
}

// Index and part select the text: part 0 joins tag and name with two spaces and brackets, parts 1
// to 3 give tag, name and type. An entry with an empty name gives the bare tag, "14", without
// empty brackets. Index 0, an index past the end and an unknown part give an empty text.
TEST_F(ScenarioObject, TagAndNameTexts) {
    CScenario& s = scenario(kBase);
    s.AddTagNameToList(1, 12, "Inlet", 3);
    s.AddTagNameToList(1, 14, "", 8);
    const struct {
        int16_t index, part;
        std::string text;
    } cases[] = {
        {1, 0, "12  (Inlet)"}, {1, 1, "12"}, {1, 2, "Inlet"}, {1, 3, "3"}, {1, 4, ""},
        {2, 0, "14"},          {0, 0, ""},   {3, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(s.GetJctTagAndName(c.index, c.part), c.text) << c.index << "/" << c.part;
    s.AddTagNameToList(2, 5, "Main", 0);
    EXPECT_EQ(s.GetPipeTagAndName(1, 0), "5  (Main)");
    EXPECT_EQ(s.GetPipeTagAndName(1, 3), "");
}

TEST_F(ScenarioObject, FullListStaysSortedAndRenamesInPlace) {
    CScenario& s = scenario(kBase);
    // The tags go in as 20, 5, 12, so the ascending order checked below can only come from the
    // insertion itself. Tag 12 gets type 3 and the others type 1, which lets the later rename show
    // whether the type was touched.
    for (int16_t tag : {20, 5, 12}) s.AddTagNameToList(1, tag, "J" + std::to_string(tag), tag == 12 ? 3 : 1);
    // Tag 12 is already listed, so this call changes its name only. Five calls therefore leave
    // four entries, in the order 2, 5, 12, 20.
    s.AddTagNameToList(1, 12, "Renamed", 7);
    s.AddTagNameToList(1, 2, "First", 4);
    ASSERT_EQ(s.NumScenarioJctsTotal, 4);
    EXPECT_EQ(s.GetJctTagAndName(1, 1), "2");
    EXPECT_EQ(s.GetJctTagAndName(2, 1), "5");
    EXPECT_EQ(s.GetJctTagAndName(3, 0), "12  (Renamed)");
    EXPECT_EQ(s.GetJctTagAndName(3, 3), "3");  // the type of an existing entry stays
    EXPECT_EQ(s.GetJctTagAndName(4, 1), "20");
    // The last argument chooses the list: 1 searches the full list, where tag 20 is fourth, and 0
    // searches the stored lines, of which there are none here. An unknown object kind (3) or list
    // number (2) gives 0, the answer for not found.
    EXPECT_EQ(s.FindScenarioArrayIndex(1, 20, 1), 4);
    EXPECT_EQ(s.FindScenarioArrayIndex(1, 20, 0), 0);
    EXPECT_EQ(s.FindScenarioArrayIndex(3, 20, 1), 0);
    EXPECT_EQ(s.FindScenarioArrayIndex(1, 20, 2), 0);
}

TEST_F(ScenarioObject, StoredAndFullLinesAreLookedUpByIndex) {
    CScenario& s = scenario(kBase);
    s.AddStoredLine(1, "3,12,16,2,Inlet");
    s.AddStoredLine(1, "3,13,16,2,Outlet");
    // Stored lines and tag entries are separate lists: two lines are stored but only junction 12
    // gets an entry, so index 2 lies past the tag list and yet has a stored line.
    s.AddTagNameToList(1, 12, "Inlet", 3);
    int16_t nJ = 0, nP = 0;
    s.SetFullDataStrings(nJ, nP, false, 0, 0);
    EXPECT_EQ(nJ, 2);
    EXPECT_EQ(s.ScenarioJctData(1, true), "3,12,16,2,Inlet");
    EXPECT_EQ(s.ScenarioJctData(2, true), "3,13,16,2,Outlet");  // beyond the full count: the stored line
    EXPECT_EQ(s.ScenarioJctData(3, true), "");
    EXPECT_EQ(s.ScenarioJctData(0, false), "");
    // Junction 13 has no tag entry, but it is found as the second stored line because 0 searches
    // those.
    EXPECT_EQ(s.FindScenarioArrayIndex(1, 13, 0), 2);
}

TEST_F(ScenarioObject, ChildDeletionsAndNewObjectsInTheCompleteData) {
    CScenario& base = scenario(kBase);
    base.AddStoredLine(1, "3,12,16,2,Inlet");
    base.AddStoredLine(1, "3,13,16,2,Outlet");
    const int16_t a = addChild(kBase, "A");
    CScenario& child = *manager().Scenario(a);
    child.AddStoredLine(1, "3,30,16,2,New");
    // A deletion is itself a stored line. For a junction, the type stands between the mark and the
    // tag, here type 3 and tag 12.
    child.AddStoredLine(1, "DELETED,3,12,Inlet");
    int16_t nJ = 0, nP = 0;
    // The parent's junctions 12 and 13 are merged with the child's own lines: 12 is dropped by the
    // deletion, 13 is inherited and 30 is added. That leaves two lines, held from index 1.
    child.SetFullDataStrings(nJ, nP, false, 0, 0);
    ASSERT_EQ(nJ, 2);
    EXPECT_EQ(child.FullJctLines()[1], "3,13,16,2,Outlet");
    EXPECT_EQ(child.FullJctLines()[2], "3,30,16,2,New");
    // Building the parent's data after the child's shows that the deletion acts in the child
    // alone: junction 12 is still the parent's first line.
    base.SetFullDataStrings(nJ, nP, false, 0, 0);
    ASSERT_EQ(nJ, 2);
    EXPECT_EQ(base.FullJctLines()[1], "3,12,16,2,Inlet");
}

TEST_F(ScenarioObject, WritingAsCompleteRecordsAndBackLeavesTheLinesAsTheyWere) {
    scenario(kBase).AddStoredLine(2, "1,P1,feet,10");
    scenario(kBase).AddStoredLine(2, "2,P2,feet,20");
    const int16_t a = addChild(kBase, "A");
    CScenario& child = *manager().Scenario(a);
    // Empty fields stand for the parent's values. Merged with "1,P1,feet,10", this line becomes
    // "1,P1,feet,15".
    child.AddStoredLine(2, "1,,,15");
    child.AddStoredLine(2, "DELETED,2,P2");
    std::ostringstream before;
    child.WriteScenarioPipeData(before);
    // With false as first argument the stored lines become complete records, and pipe 2 vanishes
    // because it is deleted. The call with true further down turns them back into differences,
    // deletion mark included, so the two must be used as a pair around a write.
    child.GetDataToWriteToFile(false, false);
    std::ostringstream complete;
    child.WriteScenarioPipeData(complete);
    EXPECT_EQ(complete.str(), "NumberOfPipes= 1\r\n1,P1,feet,15\r\n");
    child.GetDataToWriteToFile(true, false);
    std::ostringstream after;
    child.WriteScenarioPipeData(after);
    EXPECT_EQ(after.str(), before.str());
    // Pipe 2 is found through its restored deletion line, which is again the second stored line.
    EXPECT_EQ(child.FindScenarioArrayIndex(2, 2, 0), 2);
}

TEST_F(ScenarioObject, StoredSectionsReadBackAndMalformedCountsAreRefused) {
    CScenario& s = scenario(kBase);
    s.AddStoredLine(1, "3,12,16,2,Inlet");
    s.AddStoredLine(2, "DELETED,9,Pipe");
    std::stringstream file;
    // Both sections go into one stream, junctions first, and the reads below must follow the same
    // order because each continues where the one before stopped.
    s.WriteScenarioJctData(file);
    s.WriteScenarioPipeData(file);
    CScenario copy;
    PipesModelModuleState pipeGroups;
    EXPECT_EQ(copy.ReadScenarioJctData(file, 16, 4), 0);
    EXPECT_EQ(copy.ReadScenarioPipeData(pipeGroups, file, 4), 0);
    EXPECT_EQ(copy.ScenarioJctData(1, false), "3,12,16,2,Inlet");
    // The deletion line survives the round trip and is still found by its pipe number, 9.
    EXPECT_EQ(copy.FindScenarioArrayIndex(2, 9, 0), 1);

    // A heading of another section, a count that is no number and an empty stream are refused with
    // -1 and store nothing. A count larger than the lines present is accepted: 3 announced and 1
    // found gives result 0 and one line.
    const struct {
        std::string text;
        int16_t result;
        int16_t lines;
    } cases[] = {
        {"NumberOfPipes= 2\r\n", -1, 0},
        {"NumberOfJunctions= 3\r\n3,1,16,2,A\r\n", 0, 1},
        {"NumberOfJunctions= abc\r\n3,1,16,2,A\r\n", -1, 0},
        {"", -1, 0},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        // A new scenario for each case keeps lines read by an earlier case out of the count.
        CScenario target;
        EXPECT_EQ(target.ReadScenarioJctData(in, 16, 4), c.result) << c.text;
        EXPECT_EQ(target.NumScenarioJcts, c.lines) << c.text;
    }
}

TEST_F(ScenarioObject, DisconnectingChangesTheRunSettingsOnlyOnce) {
    const int16_t a = addChild(kBase, "A (*)");
    CScenario& s = *manager().Scenario(a);
    s.AnalysisType = 0;
    s.VqkAccess = 1;
    s.ScenarioOptControl.Level = 5;
    s.DisconnectedFlag(true);
    EXPECT_EQ(s.AnalysisType, 1);
    EXPECT_EQ(s.VqkAccess, 2);
    EXPECT_EQ(s.ScenarioOptControl.Level, 2);
    // The values from before the first call are put back. Since the flag is already set, the
    // second call must leave them alone; if it acted again, the user's later choices would be
    // overwritten.
    s.AnalysisType = 0;
    s.VqkAccess = 1;
    s.ScenarioOptControl.Level = 5;
    s.DisconnectedFlag(true);
    EXPECT_EQ(s.AnalysisType, 0);
    EXPECT_EQ(s.VqkAccess, 1);
    EXPECT_EQ(s.ScenarioOptControl.Level, 5);
    // Clearing the flag also removes the " (*)" mark from the name, and the full path follows the
    // new name.
    s.DisconnectedFlag(false);
    EXPECT_EQ(s.Name, "A");
    EXPECT_EQ(s.FullPath, kBase + "/A");
}

TEST_F(ScenarioObject, FileNamesAndTheirFullPaths) {
    // Output names are resolved against the folder of the model file, so a path has to be set
    // before the checks.
    OpenModel().Document().ModelFilePath = "/models/plant/Plant.sfm";
    CScenario& s = scenario(kBase);
    s.TransientOutputFileName("Plant_1.out");
    EXPECT_EQ(s.TransientOutputFileNameFullPath(), "/models/plant/Plant_1.out");
    s.TransientOutputFileName("");
    EXPECT_EQ(s.TransientOutputFileNameFullPath(), "");
    // "None" counts as no file name, just like an empty text, so no folder is put in front of it.
    s.KBaseOutputFileName("None");
    EXPECT_EQ(s.KBaseOutputFileNameFullPath(), "");
    s.KBaseOutputFileName("k1.kbc");
    EXPECT_EQ(s.KBaseOutputFileNameFullPath(), "/models/plant/k1.kbc");
    // The path belongs to the open model and not to the scenario, so the test takes it back
    // itself.
    OpenModel().Document().ModelFilePath.clear();
}

TEST_F(ScenarioObject, FluidDescriptions) {
    CScenario& s = scenario(kBase);
    auto fluid = std::make_shared<CFluid>();
    fluid->Fluidname = "Air";
    // Element 0 is an unused place and the first fluid stands at index 1. The pointer is shared,
    // so the alias set below is seen by the scenario without assigning the list again.
    s.ScenarioSysProps.Fluids = {nullptr, fluid};
    EXPECT_EQ(s.ScenarioFluidName(), "Air");
    fluid->FluidNameAlias = "Plant air";
    EXPECT_EQ(s.ScenarioFluidName(), "Plant air");
    EXPECT_EQ(s.ScenarioEqnOfState(), FLUID::GetEquationOfStateName(s.ScenarioSysProps.StateModel));
    // With only the unused place left there is no fluid, and both model names read "None" whatever
    // the state model is set to.
    s.ScenarioSysProps.Fluids = {nullptr};
    EXPECT_EQ(s.ScenarioEqnOfState(), "None");
    EXPECT_EQ(s.ScenarioEnthalpyModel(), "None");
}

}  // namespace

namespace goal_seek_same_as_parent_test {

// Goal seek records known by ID, each with its applied mark.
class MarkedRecords : public ScenarioGoalSeekRecords {
public:
    std::map<int32_t, bool> variables{{10, true}, {20, false}, {30, true}};
    std::map<int32_t, bool> goals{{100, true}, {200, false}};
    std::vector<int32_t> AppliedVariableIDs(const Model&) const override { return applied(variables); }
    std::vector<int32_t> AppliedGoalIDs(const Model&) const override { return applied(goals); }
    // Replaces the marks as a whole: a record whose ID is not listed loses its mark.
    void ApplyRecords(const Model&, const std::vector<int32_t>& variableIDs, const std::vector<int32_t>& goalIDs) override {
        mark(variables, variableIDs);
        mark(goals, goalIDs);
    }
    void SetObjectIndices(const Model&) override {}

private:
    // The map is ordered by ID, so the result is ascending and can be compared directly with a
    // written list.
    static std::vector<int32_t> applied(const std::map<int32_t, bool>& records) {
        std::vector<int32_t> ids;
        for (const auto& [id, on] : records)
            if (on) ids.push_back(id);
        return ids;
    }
    // Walks the known records and not the given IDs, so an unknown ID such as 40 is ignored and
    // creates no record.
    static void mark(std::map<int32_t, bool>& records, const std::vector<int32_t>& ids) {
        for (auto& [id, on] : records) on = std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// Copies the list, which counts from 1, into a vector so that a failed comparison prints its
// values.
std::vector<int32_t> listed(CDynArray<int32_t>& list) {
    std::vector<int32_t> ids;
    for (int16_t i = 1; i <= list.NumElements(); ++i) ids.push_back(list.Element(i));
    return ids;
}

class GoalSeekSameAsParent : public ScenarioTest {
protected:
    GoalSeekSameAsParent() {
        child.ParentVqkVariablesApplied.AddElement(20, -1);
        child.ParentVqkVariablesApplied.AddElement(40, -1);  // a variable the manager does not know
        child.ParentVqkGoalsApplied.AddElement(200, -1);
        // Starts from the model's own settings and changes only the level, so a level of 3 in the
        // model proves that the parent's settings were taken over.
        child.ParentVqkControl = model.Files().VqkControl;
        child.ParentVqkControl.Level = 3;
        child.VQKVaraiblesApplied().AddElement(10, -1);
        child.VQKGoalsApplied().AddElement(100, -1);
    }
    // Some tests write the parent's settings into the model, so they are set back to defaults
    // after each one.
    ~GoalSeekSameAsParent() override { model.Files().VqkControl = OptimizationControlRecord{}; }

    CScenario child;
    MarkedRecords records;
    // Declared after the records so that it is destroyed first; the link never points at records
    // that are already gone.
    Link<ScenarioGoalSeekRecords>::Scoped recordsLink{&records};
};

// Part 1 covers the variables only. The child's list keeps ID 40 although no record has it, while
// the marks show just 20. Goals and settings stay as they were.
TEST_F(GoalSeekSameAsParent, VariablesPartTakesTheParentsListAndLeavesGoals) {
    child.SetVQKSameAsParent(model, 1);
    EXPECT_EQ(listed(child.VQKVaraiblesApplied()), (std::vector<int32_t>{20, 40}));
    EXPECT_EQ(records.AppliedVariableIDs(model), (std::vector<int32_t>{20}));
    EXPECT_EQ(listed(child.VQKGoalsApplied()), (std::vector<int32_t>{100}));
    EXPECT_EQ(records.AppliedGoalIDs(model), (std::vector<int32_t>{100}));
    EXPECT_NE(model.Files().VqkControl.Level, 3);
}

// Part 0 takes over variables, goals and settings in one call.
TEST_F(GoalSeekSameAsParent, AllPartsTakeGoalsAndTheSettingsToo) {
    child.SetVQKSameAsParent(model, 0);
    EXPECT_EQ(records.AppliedVariableIDs(model), (std::vector<int32_t>{20}));
    EXPECT_EQ(listed(child.VQKGoalsApplied()), (std::vector<int32_t>{200}));
    EXPECT_EQ(records.AppliedGoalIDs(model), (std::vector<int32_t>{200}));
    EXPECT_EQ(model.Files().VqkControl.Level, 3);
}

// Part 3 copies the settings alone; the marks 10 and 30 and the child's own list stay.
TEST_F(GoalSeekSameAsParent, SettingsPartLeavesTheAppliedMarks) {
    child.SetVQKSameAsParent(model, 3);
    EXPECT_EQ(records.AppliedVariableIDs(model), (std::vector<int32_t>{10, 30}));
    EXPECT_EQ(listed(child.VQKVaraiblesApplied()), (std::vector<int32_t>{10}));
    EXPECT_EQ(model.Files().VqkControl.Level, 3);
}

}  // namespace goal_seek_same_as_parent_test
