/*
 * Runs whole pipe and tank records through the scenario manager with the real record layouts
 * linked in, and checks that a child's difference, merged onto its parent, gives back the child's
 * complete text. The pipe tests start from one base pipe and change a copy, and the tank tests do
 * the same with a junction built by type. Later tests store such lines in a scenario tree and
 * check what is written to a model's pipes, both data origins and visual report values. Where two
 * models exist, they also check that the model not handed over stays as it was.
 */
#include "files/ModelRecordLayouts.h"

#include <gtest/gtest.h>

#include <functional>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ScenarioTestFixture.h"
#include "files/ScenarioTestNames.h"
#include "platform/Link.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/ModelOfItsOwn.h"
#include "files/CScenario.h"

namespace {

using scenariotest::kBase;

// First argument of the Build...ScenarioData calls. 2 turns a complete child record into a
// difference, and 1 turns a difference back into a complete record.
constexpr int16_t kMerge = 1, kDifference = 2, kMergeWithOrigins = 4;

// The members at the end of the class are destroyed in reverse order, so the scoped link is taken
// down before the layouts object it points to.
class ModelRecordLayoutsTest : public ScenarioTest {
protected:
    // The base fixture is set up first and torn down last, so the template junction exists only
    // while the fixture's model does.
    void SetUp() override {
        ScenarioTest::SetUp();
        CreateTemplateJct();
    }
    // The template junction is program state, not part of this object, so it has to be reset here
    // or it would reach the next test. The pipe list shrinks to element 0, the scratch pipe.
    void TearDown() override {
        JunctionsProgramState().TemplateJct.reset();
        model.PipeList().Pipes.resize(1);
        ScenarioTest::TearDown();
    }

    // Two segments and two vertices give the list parts of the record something to count. The
    // notes contain a comma, the character that also separates the record's fields, so each round
    // trip covers that case as well.
    static CPipe basePipe() {
        CPipe pipe;
        pipe.Number(12);
        pipe.Name("Header");
        pipe.AddLengthSegment(100.0f, 5.0f);
        pipe.AddLengthSegment(40.0f, 7.0f);
        pipe.AddVertex(0, 10.0f, 20.0f, 0.0f);
        pipe.AddVertex(1, 30.0f, 20.0f, 0.0f);
        pipe.Notes = "first, note";
        return pipe;
    }
    // Takes two complete records, the parent's first.
    std::string pipeDifference(const std::string& parent, const std::string& child) {
        return manager().BuildPipeScenarioData(kDifference, parent, child, "", false, 0, 0);
    }
    // Takes the parent's complete record and a difference line, not a second complete record.
    std::string pipeMerge(const std::string& parent, const std::string& line) {
        return manager().BuildPipeScenarioData(kMerge, parent, line, "", false, 0, 0);
    }

    // Declared before the link, which takes its address. The layouts read the template and scratch
    // junctions of the fixture's own model.
    ModelRecordLayouts layouts{model.PipeGroups()};
    Link<ScenarioRecordModel>::Scoped layoutLink{&layouts};
    JctTypeFactory::Scoped tank_{code(JctTypeCode::Tank), &MakeJctTank};
};

// An empty difference is how a child says that it inherits everything.
TEST_F(ModelRecordLayoutsTest, APipeEqualToItsParentStoresNothing) {
    const std::string record = basePipe().BuildData();
    EXPECT_EQ(pipeDifference(record, record), "");
}

// Each change made to a child pipe comes back whole when its difference is merged onto the parent's record.
TEST_F(ModelRecordLayoutsTest, EveryKindOfPipeChangeSurvivesDifferenceAndMerge) {
    // Each case changes a fresh base pipe in one respect. The cases cover a changed value, lists
    // that shrink or grow, and fields the base pipe leaves unset. The replacement notes have as
    // many characters as the old ones, so a comparison of lengths alone would miss them.
    const std::vector<std::pair<const char*, std::function<void(CPipe&)>>> changes{
        {"name", [](CPipe& p) { p.Name("Renamed"); }},
        {"negative elevation", [](CPipe& p) { p.BeginElevation(-5.0f); }},
        {"one segment length", [](CPipe& p) {
             // The base pipe already has two segments, so they are cleared before the new set is
             // added. Only the second length differs, 45 instead of 40.
             p.ClearAllLengthSegments();
             p.AddLengthSegment(100.0f, 5.0f);
             p.AddLengthSegment(45.0f, 7.0f);
         }},
        {"fewer segments", [](CPipe& p) {
             // One segment where the parent has two: the merge must not leave the parent's second
             // segment behind.
             p.ClearAllLengthSegments();
             p.AddLengthSegment(10.0f, 1.0f);
         }},
        {"vertex type", [](CPipe& p) { p.VertexType = 1; }},
        {"another vertex", [](CPipe& p) { p.AddVertex(2, 50.0f, 25.0f, 0.0f); }},
        {"fluid pressure appears", [](CPipe& p) {
             // The base pipe sets none of these three, so the child has values where the parent
             // has defaults.
             p.FluidType = 2;
             p.FluidPressure = 125.0f;
             p.FluidPressureUnits = "psia";
         }},
        {"notes of the same length", [](CPipe& p) { p.Notes = "other, note"; }},
        {"a wall layer", [](CPipe& p) {
             CHTResistance layer;
             layer.Thickness(2.0f);
             layer.ThicknessUnits("inches");
             p.SetHTResistance(2, layer);
         }},
        {"cost databases", [](CPipe& p) { p.CostDatabases = {"Carbon steel costs"}; }},
    };
    const std::string parent = basePipe().BuildData();
    for (const auto& [what, change] : changes) {
        CPipe child = basePipe();
        change(child);
        const std::string complete = child.BuildData();
        // Guards the case itself: if the change did not reach the record, the difference would be
        // empty and the round trip would prove nothing.
        ASSERT_NE(complete, parent) << what;
        const std::string difference = pipeDifference(parent, complete);
        EXPECT_FALSE(difference.empty()) << what;
        EXPECT_EQ(pipeMerge(parent, difference), complete) << what;
    }
}

// A count the child shares with its parent is stored negated, here -2 for two. The merge therefore
// takes the parent's present list, even if it has grown since the difference was made.
TEST_F(ModelRecordLayoutsTest, ANameChangeMarksTheCountsAndFollowsTheParentsLaterSegments) {
    CPipe child = basePipe();
    child.Name("Renamed");
    const std::string difference = pipeDifference(basePipe().BuildData(), child.BuildData());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The pipe number stays, the new name follows, and unchanged fields are empty.
    EXPECT_EQ(difference.rfind("12,Renamed,,,,-2,,,,,", 0), 0u) << difference;

    // The parent now has three segments. The old difference must give all three plus the child's
    // name, not the two that existed when it was made.
    CPipe grownParent = basePipe();
    grownParent.AddLengthSegment(60.0f, 9.0f);
    CPipe expected = grownParent;
    expected.Name("Renamed");
    EXPECT_EQ(pipeMerge(grownParent.BuildData(), difference), expected.BuildData());
}

// Besides the two records, this mode is given the name to show as origin. The text it returns must
// equal the child's complete record, as with a plain merge.
TEST_F(ModelRecordLayoutsTest, MergeWithOriginsShowsTheChildAsTheOriginOfItsOwnFields) {
    CPipe child = basePipe();
    child.Name("Renamed");
    const std::string difference = pipeDifference(basePipe().BuildData(), child.BuildData());
    EXPECT_EQ(manager().BuildPipeScenarioData(kMergeWithOrigins, basePipe().BuildData(), difference, "Child", false,
                                              0, 0),
              child.BuildData());
}

TEST_F(ModelRecordLayoutsTest, ThePipesOriginsAreShownOnTheScratchPipeOfTheModelHandedAndNoOther) {
    CPipe child = basePipe();
    child.Name("Renamed");
    scenario(kBase).AddStoredLine(2, basePipe().BuildData());
    const int16_t a = addChild(kBase, "A");
    // Child A stores only the difference, so its name field comes from A and the rest from the
    // base scenario.
    manager().Scenario(a)->AddStoredLine(2, pipeDifference(basePipe().BuildData(), child.BuildData()));
    OtherModel held;
    // A marker on the open model's scratch pipe: it would be overwritten if the origins were shown
    // on the wrong model.
    model.PipeList().Pipes[0].Name("Untouched");
    manager().SetPipeDataOrigin(held.model, a, 12);
    const CPipe& shown = held.pipes.Pipes[0];
    EXPECT_EQ(shown.Name(), "Renamed");
    // Slot 2 is the name, the second field of the record. A's difference supplies it, so A is its
    // origin.
    EXPECT_EQ(shown.GetDataOrigin(2), "A");
    EXPECT_EQ(model.PipeList().Pipes[0].Name(), "Untouched");
}

class TankRecords : public ModelRecordLayoutsTest {
protected:
    // Every tank gets number 3, so two tanks built here differ only by name until a test changes
    // one.
    std::shared_ptr<CJctCommon> tank(const std::string& name) {
        auto jct = std::make_shared<CJctCommon>();
        jct->InitializeJctType(code(JctTypeCode::Tank));
        jct->Number(model.JunctionList(), model.RawData(), 3);
        jct->Name(name);
        return jct;
    }
};

TEST_F(TankRecords, AJunctionEqualToItsParentStoresNothingAndANewNameComesBack) {
    const std::string parent = tank("Supply")->BuildData(false);
    EXPECT_EQ(manager().BuildJctScenarioData(kDifference, parent, parent, ""), "");

    const std::string child = tank("Source")->BuildData(false);
    const std::string difference = manager().BuildJctScenarioData(kDifference, parent, child, "");
    // The leading fields stay in the difference although they equal the parent's, much as a pipe's
    // difference keeps its number.
    EXPECT_EQ(difference.rfind("2,3,", 0), 0u) << difference;
    // The commas on both sides make this match a whole field, not part of a longer one.
    EXPECT_NE(difference.find(",Source,"), std::string::npos) << difference;
    EXPECT_EQ(manager().BuildJctScenarioData(kMerge, parent, difference, ""), child);
}

TEST_F(TankRecords, CommonAndTypePartChangesSurviveDifferenceAndMerge) {
    auto parentJct = tank("Supply");
    const std::string parent = parentJct->BuildData(false);
    const std::vector<std::pair<const char*, std::function<void(CJctCommon&)>>> changes{
        {"notes", [](CJctCommon& j) { j.Notes = "a, b"; }},
        {"initial pressure", [](CJctCommon& j) {
             j.InitialPressureType = 1;
             j.InitialPressure = 50.0;
             j.InitialPressureUnits = "psia";
         }},
        {"type part", [](CJctCommon& j) {
             // The cast succeeds because tank() initializes the Tank type, for which the fixture
             // registers MakeJctTank. Flipping the flag changes the record whatever its default
             // is.
             CJctTank& type = *dynamic_cast<CJctTank*>(j.SpecificJunctionType());
             type.BalanceEnergy = !type.BalanceEnergy;
         }},
    };
    for (const auto& [what, change] : changes) {
        auto childJct = tank("Supply");
        change(*childJct);
        const std::string complete = childJct->BuildData(false);
        ASSERT_NE(complete, parent) << what;
        const std::string difference = manager().BuildJctScenarioData(kDifference, parent, complete, "");
        EXPECT_FALSE(difference.empty()) << what;
        EXPECT_EQ(manager().BuildJctScenarioData(kMerge, parent, difference, ""), complete) << what;
    }
}

}  // namespace

namespace {

class VisualReportSameAsParent : public ModelRecordLayoutsTest {
protected:
    // The base teardown shrinks the pipe vector but leaves the count, so the count is zeroed here
    // to keep the two in step.
    void TearDown() override {
        model.PipeList().NumPipes = 0;
        ModelRecordLayoutsTest::TearDown();
    }
    static CPipe pipe(int16_t number, int16_t showOnVR, float labelX) {
        CPipe p = basePipe();
        p.Number(number);
        p.ShowOnVR = showOnVR;
        p.VRLabelX = labelX;
        return p;
    }
};

TEST_F(VisualReportSameAsParent, PipesTakeTheParentsSwitchOrLabelPlaceByNumberAndOthersKeepTheirs) {
    // The parent stores pipe 12 only. Pipe 13 has no parent line and so must keep its own values
    // in both calls below.
    manager().Scenario(1)->AddStoredLine(2, pipe(12, 0, 40.0f).BuildData());
    const int16_t child = addChild("Base Scenario", "Hot");
    // The parent's data must be built before SetVRDataSameAsParent can copy from it.
    manager().BuildParentData(child, false);
    // Element 0 is the scratch pipe, so the real pipes start at index 1 and NumPipes leaves it
    // out.
    model.PipeList().Pipes.resize(1);
    model.PipeList().Pipes.push_back(pipe(12, 1, 7.0f));
    model.PipeList().Pipes.push_back(pipe(13, 1, 8.0f));
    model.PipeList().NumPipes = 2;

    const CScenario& hot = *manager().Scenario(child);
    // With 4 only the switch is taken: pipe 12 goes from 1 to 0 while its label stays at 7.
    hot.SetVRDataSameAsParent(model, 4, 0);
    EXPECT_EQ(model.PipeList().Pipes[1].ShowOnVR, 0);
    EXPECT_EQ(model.PipeList().Pipes[1].VRLabelX, 7.0f);
    EXPECT_EQ(model.PipeList().Pipes[2].ShowOnVR, 1);

    // With 7 the label place is taken: pipe 12 moves from 7 to the parent's 40, and pipe 13 stays
    // at 8.
    hot.SetVRDataSameAsParent(model, 7, 0);
    EXPECT_EQ(model.PipeList().Pipes[1].VRLabelX, 40.0f);
    EXPECT_EQ(model.PipeList().Pipes[2].VRLabelX, 8.0f);
}

// A window handed a held model copies the parent's switches into that model's pipes; the pipes of the model in
// use keep theirs.
TEST_F(VisualReportSameAsParent, AHeldModelsPipesTakeTheParentsValuesAndTheOpenModelsKeepTheirs) {
    // The held model is the open one's copy but for its pipes: the scenario tree (the base scenario's stored pipe 12
    // and its child "Hot"), the junctions and the visual report settings are the same on purpose, filled into both.
    testsupport::ModelOfItsOwn beside;
    int16_t child = 0;
    // Both trees are built by the same steps, so the index kept from the last pass is valid in
    // either manager.
    for (CScenarioManager* scenarios : {&manager(), beside.pieces.Files.ScenarioManager.get()}) {
        scenarios->Scenario(1)->AddStoredLine(2, pipe(12, 0, 40.0f).BuildData());
        scenarios->AddScenario("Hot", "Base Scenario/Hot", "Base Scenario", "", false, false);
        child = scenarios->GetScenarioIndex("Base Scenario/Hot");
        scenarios->BuildParentData(child, false);
    }
    model.PipeList().Pipes.resize(1);
    model.PipeList().Pipes.push_back(pipe(12, 1, 7.0f));
    model.PipeList().NumPipes = 1;
    PipeListModuleState& heldPipes = beside.pieces.PipeList;
    heldPipes.Pipes.resize(1);
    heldPipes.Pipes.push_back(pipe(12, 1, 9.0f));
    heldPipes.NumPipes = 1;
    beside.pieces.Junctions = model.JunctionList();
    // Assigning through the base reference copies only the FilesModelSettings part and leaves the
    // rest of the held model's Files object alone.
    static_cast<FilesModelSettings&>(beside.pieces.Files) = model.Files();
    const Model held = beside.model;

    // The scenario belongs to the open model but the model handed in is the held one, whose pipe
    // must change. With 0 both values are taken: the switch goes from 1 to 0 and the label from 9
    // to 40.
    manager().Scenario(child)->SetVRDataSameAsParent(held, 0, 0);
    EXPECT_EQ(heldPipes.Pipes[1].ShowOnVR, 0);
    EXPECT_EQ(heldPipes.Pipes[1].VRLabelX, 40.0f);
    EXPECT_EQ(model.PipeList().Pipes[1].ShowOnVR, 1);
    EXPECT_EQ(model.PipeList().Pipes[1].VRLabelX, 7.0f);
}

}  // namespace
