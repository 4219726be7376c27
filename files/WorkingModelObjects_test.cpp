/*
 * Exercises the turning of a model's junctions and pipes into record texts and back through one
 * WorkingModelObjects. A test usually builds objects in the fixture's model, takes their records
 * as strings, hands these to LoadObjects and compares what stands in the lists afterwards. Half of
 * the tests load into the same model, where the load replaces the objects the records came from.
 * The others load into a second model held beside it and check that names, preferences, diameter
 * range and curves come from the model handed in. Positions in both lists start at 1, and slot 0
 * of the pipe list is kept but never counted.
 */
#include "files/WorkingModelObjects.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "files/ScenarioTestFixture.h"
#include "foundation/CRawDataSet.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/Preferences.h"
#include "platform/Link.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/ModelOfItsOwn.h"

namespace {

// Starts and ends a test with no junctions and no pipes in the inherited model, and gives the
// tests helpers that append objects by hand the way LoadObjects does: make the object, then raise
// the count.
class WorkingModelObjectsTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        // One element is left because positions start at 1; an emptied vector would put the first
        // pipe at position 0. LoadObjects resets the list the same way.
        model.PipeList().Pipes.resize(1);
        model.PipeList().NumPipes = 0;
    }
    // The objects go before the base class tears down. The factory members below are destroyed
    // after this has run, so they outlast the junctions they made.
    void TearDown() override {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.resize(1);
        model.PipeList().NumPipes = 0;
        ScenarioTest::TearDown();
    }

    // The data line is empty, so the type comes in through jctType, whereas LoadObjects passes 0
    // and lets the record name it. A failing ASSERT leaves this helper but not the test that
    // called it.
    void addJunction(JctTypeCode type, int16_t number, const std::string& name) {
        int16_t jctType = code(type), status = 0;
        const int16_t position = static_cast<int16_t>(model.JunctionList().NumJcts + 1);
        ASSERT_EQ(COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, jctType, false, status), 0);
        // The count is raised by the caller after the junction has been made, as in LoadObjects;
        // the next position is worked out from it.
        model.JunctionList().NumJcts = position;
        model.JunctionList().Junctions[static_cast<size_t>(position)]->Number(model.JunctionList(), model.RawData(), number);
        model.JunctionList().Junctions[static_cast<size_t>(position)]->Name(name);
    }
    void addPipe(int16_t number, const std::string& name, float length) {
        model.PipeList().Pipes.emplace_back();
        // Slot 0 is no pipe, so the count is one less than the size: after the first pipe the size
        // is 2 and the count and PipeIndex are 1.
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        model.PipeList().Pipes.back().PipeIndex = model.PipeList().NumPipes;
        model.PipeList().Pipes.back().Number(number);
        model.PipeList().Pipes.back().Name(name);
        model.PipeList().Pipes.back().AddLengthSegment(length, 0.0f);
        // Loading places every label; the originals get theirs so the records compare.
        model.PipeList().Pipes.back().UpdateLabel(model.WorkspacePrefs(), true);
    }

    // As members these last through SetUp, the test body and TearDown. The Tank and Branch types
    // the helpers ask for depend on them; the compressor test brings its own.
    JctTypeFactory::Scoped tank_{code(JctTypeCode::Tank), &MakeJctTank};
    JctTypeFactory::Scoped branch_{code(JctTypeCode::Branch), &MakeJctBranch};
    WorkingModelObjects objects;
};

// Checks the round trip: the records are copies held as strings, so they outlive the objects that
// LoadObjects clears before it reads them.
TEST_F(WorkingModelObjectsTest, RecordsOfTheWorkingModelMakeTheSameObjectsAgain) {
    addJunction(JctTypeCode::Tank, 1, "Supply");
    addJunction(JctTypeCode::Branch, 7, "Split");
    addPipe(3, "Main", 120.5f);
    addPipe(4, "Spur", 40.0f);
    const std::vector<std::string> jcts = objects.JunctionRecords(model);
    const std::vector<std::string> pipes = objects.PipeRecords(model);
    ASSERT_EQ(jcts.size(), 2u);
    ASSERT_EQ(pipes.size(), 2u);

    // An empty answer means that all records were read; otherwise the text names the step that
    // stopped, which the failure message then shows.
    ASSERT_EQ(objects.LoadObjects(model, jcts, pipes), "");

    ASSERT_EQ(model.JunctionList().NumJcts, 2);
    ASSERT_EQ(model.PipeList().NumPipes, 2);
    EXPECT_EQ(model.JunctionList().Junctions[1]->JctType, code(JctTypeCode::Tank));
    // Position and number differ here: the branch is the second junction but carries number 7, so
    // a load that numbered by position would show 2.
    EXPECT_EQ(model.JunctionList().Junctions[2]->Number(), 7);
    EXPECT_EQ(model.JunctionList().Junctions[2]->Name(), "Split");
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::Branch)], 1);
    EXPECT_EQ(model.PipeList().Pipes[2].Number(), 4);
    EXPECT_EQ(model.PipeList().Pipes[2].PipeIndex, 2);
    // Building the records again and comparing the whole text covers the fields that have no check
    // of their own above.
    EXPECT_EQ(objects.JunctionRecords(model), jcts);
    EXPECT_EQ(objects.PipeRecords(model), pipes);
}

TEST_F(WorkingModelObjectsTest, JunctionsFindTheirPipesByNumberInTheNewPipeList) {
    addJunction(JctTypeCode::Branch, 7, "Split");
    addPipe(30, "Main", 100.0f);
    addPipe(40, "Spur", 50.0f);
    model.JunctionList().Junctions[1]->AddPipe(40, false, false);
    // A pipe number may be stored negative in a junction. The sign must not hinder the search by
    // number, which is why the comparison below uses the absolute value.
    model.JunctionList().Junctions[1]->AddPipe(-30, false, false);
    const std::vector<std::string> jcts = objects.JunctionRecords(model);
    // The pipes come back in another order: the junction's places must follow the numbers, not the old list.
    const std::vector<std::string> pipes = objects.PipeRecords(model);
    // Main (30) was at position 1 and Spur (40) at 2; handed over reversed, 40 lands at 1 and 30
    // at 2. Places kept from the old list would now point at the wrong pipes.
    ASSERT_EQ(objects.LoadObjects(model, jcts, std::vector<std::string>{pipes[1], pipes[0]}), "");
    ASSERT_EQ(model.JunctionList().Junctions[1]->NumberOfPipes(), 2);
    for (int16_t position = 1; position <= 2; ++position) {
        const int16_t index = model.JunctionList().Junctions[1]->PipeIndex(position);
        // LoadObjects stores 0 where a junction has no pipe number, and slot 0 holds no counted
        // pipe, so the index must be positive before it is used.
        ASSERT_GT(index, 0);
        EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(index)].Number(), std::abs(model.JunctionList().Junctions[1]->PipeNumber(position)));
    }
}

// Positions follow the count of objects made, not the place of the record: with an empty text
// before and after the tank's record, the tank still becomes junction 1.
TEST_F(WorkingModelObjectsTest, EmptyRecordsAreSkippedAndNoRecordsEmptyTheModel) {
    addJunction(JctTypeCode::Tank, 1, "Supply");
    addPipe(3, "Main", 10.0f);
    const std::vector<std::string> jcts = objects.JunctionRecords(model);
    ASSERT_EQ(objects.LoadObjects(model, std::vector<std::string>{"", jcts[0], ""}, {}), "");
    EXPECT_EQ(model.JunctionList().NumJcts, 1);
    // The pipe added above is gone although no pipe record was given, because both lists are
    // cleared before the first record is read.
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    ASSERT_EQ(objects.LoadObjects(model, {}, {}), "");
    EXPECT_EQ(model.JunctionList().NumJcts, 0);
    // The counts by type are kept apart from NumJcts and have to return to zero with it.
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::Tank)], 0);
}

TEST_F(WorkingModelObjectsTest, LoadedObjectsBelongToTheCurrentScenario) {
    addJunction(JctTypeCode::Tank, 1, "Supply");
    addPipe(3, "Main", 10.0f);
    const std::vector<std::string> jcts = objects.JunctionRecords(model);
    const std::vector<std::string> pipes = objects.PipeRecords(model);
    // The path is set after the records were taken, so the names checked below come from the load,
    // which asks the manager for its current path.
    manager().CurrentPathName("Base Scenario");
    ASSERT_EQ(objects.LoadObjects(model, jcts, pipes), "");
    EXPECT_EQ(model.JunctionList().Junctions[1]->ScenarioName, "Base Scenario");
    EXPECT_EQ(model.PipeList().Pipes[1].ScenarioName, "Base Scenario");
    // LoadObjects clears the selection after parsing, so a loaded pipe starts unselected whatever
    // its record says.
    EXPECT_FALSE(model.PipeList().Pipes[1].Selected);
}

TEST_F(WorkingModelObjectsTest, ObjectsLoadIntoTheModelHandedAndTheModelInUseKeepsItsOwn) {
    addJunction(JctTypeCode::Tank, 1, "Supply");
    addJunction(JctTypeCode::Branch, 7, "Split");
    addPipe(30, "Main", 100.0f);
    addPipe(40, "Spur", 50.0f);
    model.JunctionList().Junctions[2]->AddPipe(40, false, false);
    const std::vector<std::string> jcts = objects.JunctionRecords(model);
    const std::vector<std::string> pipes = objects.PipeRecords(model);
    // Kept to prove identity later: a model that had been cleared and rebuilt from equal records
    // would pass the checks on counts and texts, but not this address.
    const CJctCommon* const openSupply = model.JunctionList().Junctions[1].get();

    testsupport::ModelOfItsOwn beside;
    // The checks read the pieces directly, while the load reaches them through the Model, so they
    // also show that the two lead to the same lists.
    PipeListModuleState& heldPipes = beside.pieces.PipeList;
    JunctionsModelModuleState& heldJunctions = beside.pieces.Junctions;
    FilesModelModuleState& heldFiles = beside.pieces.Files;
    // Being const does not protect the lists: a const Model still hands out pieces that can be
    // changed, and LoadObjects relies on that.
    const Model held = beside.model;
    // LoadObjects takes the scenario path from the manager of the model it is given; without a
    // manager there the path would be empty.
    heldFiles.ScenarioManager = std::make_unique<CScenarioManager>(held);
    heldFiles.ScenarioManager->AddScenario("Held", "Base Scenario/Held", "Base Scenario", "", false, false);
    heldFiles.ScenarioManager->CurrentPathName("Base Scenario/Held");
    // Only the spur and the branch: the branch's pipe is found by its number in the held list, at position 1.
    ASSERT_EQ(objects.LoadObjects(held, std::vector<std::string>{jcts[1]}, std::vector<std::string>{pipes[1]}), "");

    ASSERT_EQ(heldJunctions.NumJcts, 1);
    ASSERT_EQ(heldPipes.NumPipes, 1);
    EXPECT_EQ(heldJunctions.Junctions[1]->Number(), 7);
    EXPECT_EQ(heldJunctions.NumJctsOfType[code(JctTypeCode::Branch)], 1);
    EXPECT_EQ(heldJunctions.NumJctsOfType[code(JctTypeCode::Tank)], 0);
    // The spur is pipe 2 in the open model but pipe 1 here, so a search in the wrong list would
    // give 2.
    EXPECT_EQ(heldJunctions.Junctions[1]->PipeIndex(1), 1);
    EXPECT_EQ(heldPipes.Pipes[1].Number(), 40);
    EXPECT_EQ(heldJunctions.Junctions[1]->ScenarioName, "Base Scenario/Held");
    EXPECT_EQ(heldPipes.Pipes[1].ScenarioName, "Base Scenario/Held");
    EXPECT_EQ(objects.JunctionRecords(held), std::vector<std::string>{jcts[1]});
    EXPECT_EQ(objects.PipeRecords(held), std::vector<std::string>{pipes[1]});

    ASSERT_EQ(model.JunctionList().NumJcts, 2);
    ASSERT_EQ(model.PipeList().NumPipes, 2);
    EXPECT_EQ(model.JunctionList().Junctions[1].get(), openSupply);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::Tank)], 1);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::Branch)], 1);
    EXPECT_EQ(objects.JunctionRecords(model), jcts);
    EXPECT_EQ(objects.PipeRecords(model), pipes);
}

// A record that leaves its label font and colour unset takes the defaults of the model it is read into, and a pipe
// with a static-pressure boundary switches that model's option on; the model in use keeps its own.
TEST_F(WorkingModelObjectsTest, RecordsReadIntoAModelBesideTheOpenOneTakeThatModelsPreferences) {
    addJunction(JctTypeCode::Tank, 1, "Supply");
    addPipe(3, "Main", 10.0f);
    CPipe& pipe = model.PipeList().Pipes[1];
    // "None" here and the colour -1 below stand for unset. They go into the records as they are,
    // and the reading model replaces them with its own defaults.
    pipe.WSLabelFontName = "None";
    pipe.StaticBoundaryAngleDownstream = 30.0f;
    model.JunctionList().Junctions[1]->WSLabelFontName = "None";
    model.JunctionList().Junctions[1]->WSLabelColor = -1;
    const std::vector<std::string> jcts = objects.JunctionRecords(model);
    const std::vector<std::string> pipes = objects.PipeRecords(model);

    WorkspacePreferences& openPrefs = model.WorkspacePrefs();
    // A copy by value, needed because openPrefs is a reference and the assignments below change
    // the model's preferences themselves.
    const WorkspacePreferences openBefore = openPrefs;
    const bool openStaticBefore = model.StaticPressureOption();
    // The two models get different defaults, 111 here and 222 in the other, so a value taken from
    // the wrong model shows up. They are set after the records were built and cannot have entered
    // them.
    openPrefs.LabelFontName = "Open Sans";
    openPrefs.LabelColor = 111;
    model.StaticPressureOption() = false;

    testsupport::ModelOfItsOwn beside;
    beside.model.WorkspacePrefs().LabelFontName = "Courier New";
    beside.model.WorkspacePrefs().LabelColor = 222;
    ASSERT_EQ(objects.LoadObjects(beside.model, jcts, pipes), "");

    const CJctCommon& jct = *beside.model.JunctionList().Junctions[1];
    const CPipe& read = beside.model.PipeList().Pipes[1];
    EXPECT_EQ(jct.WSLabelFontName.str(), "Courier New");
    EXPECT_EQ(jct.WSLabelColor, 222);
    EXPECT_EQ(read.WSLabelFontName.str(), "Courier New");
    EXPECT_TRUE(beside.model.StaticPressureOption());
    // The option was switched off here before the load, so finding it on would mean that the
    // pipe's boundary had reached the wrong model.
    EXPECT_FALSE(model.StaticPressureOption());

    openPrefs = openBefore;
    model.StaticPressureOption() = openStaticBefore;
}

// What a model's objects show is that model's: the flow marks and arrows of their labels and the range of diameters
// that scales the pipes' widths. Reading and editing a model beside the open one leaves the open model's range as
// its own pipes make it.
TEST_F(WorkingModelObjectsTest, ObjectsReadIntoAModelBesideTheOpenOneAreShownByThatModelsPreferences) {
    addJunction(JctTypeCode::Branch, 7, "Split");
    // A cast to a reference throws if the junction is not a branch, so the test fails here rather
    // than going on with a null pointer.
    auto& branch = dynamic_cast<CJctBranch&>(*model.JunctionList().Junctions[1]->SpecificJunctionType());
    branch.BoundaryFlowValue = 5.0f;
    addPipe(3, "Main", 10.0f);
    CPipe& pipe = model.PipeList().Pipes[1];
    pipe.RemoveAllVertices();
    pipe.AddVertex(0, 0.0f, 0.0f, 0.0f);
    pipe.AddVertex(0, 500.0f, 0.0f, 0.0f);
    // The record carries a 10-inch pipe; the open model's own pipe is 2 inches.
    pipe.ID(10.0f);
    pipe.IDUnits("inches");

    WorkspacePreferences& openPrefs = model.WorkspacePrefs();
    const WorkspacePreferences openBefore = openPrefs;
    // Marks and arrows are off in the open model and on in the other, so the mark expected in the
    // loaded label can come only from the second model's preferences.
    openPrefs.ShowFlowMarks = false;
    openPrefs.FlowDirectionSymbol = 0;
    const std::vector<std::string> jcts = objects.JunctionRecords(model);
    const std::vector<std::string> pipes = objects.PipeRecords(model);
    // The records are already taken and keep 10 inches; from here on the open model's pipe differs
    // from the one that will be loaded.
    pipe.ID(2.0f);
    PIPEMod::UpdatePipeDiameterRange(model.PipeList(), openPrefs);
    testsupport::ModelOfItsOwn beside;
    WorkspacePreferences& besidePrefs = beside.model.WorkspacePrefs();
    besidePrefs.ShowFlowMarks = true;
    besidePrefs.FlowMarkDown = "(in)";
    besidePrefs.FlowDirectionSymbol = 1;
    ASSERT_EQ(objects.LoadObjects(beside.model, jcts, pipes), "");

    const CJctCommon& jct = *beside.model.JunctionList().Junctions[1];
    // The branch has a boundary flow of 5, for which the label gets the text set as FlowMarkDown
    // after its number.
    EXPECT_EQ(jct.LabelText, "J7 (in)");
    // With arrows drawn on the pipes the label carries no direction mark.
    EXPECT_EQ(beside.model.PipeList().Pipes[1].LabelText, " P3 ");

    PIPEMod::RefreshPipeDiameterRange(beside.model.PipeList(), besidePrefs);
    // The range is held in feet while the pipe is given in inches: 10 / 12 is about 0.833, and the
    // edit to 20 inches below makes it about 1.667.
    EXPECT_NEAR(besidePrefs.MaxPipeDiameterFeet, 10.0 / 12, 1e-6);
    beside.model.PipeList().Pipes[1].ID(20.0f);
    PIPEMod::RefreshPipeDiameterRange(beside.model.PipeList(), besidePrefs);
    EXPECT_NEAR(besidePrefs.MaxPipeDiameterFeet, 20.0 / 12, 1e-6);
    PIPEMod::RefreshPipeDiameterRange(model.PipeList(), openPrefs);
    // Neither the load nor the edit may widen this range. With a single pipe of 2 inches the
    // largest and smallest are both 2 / 12, about 0.167.
    EXPECT_NEAR(openPrefs.MaxPipeDiameterFeet, 2.0 / 12, 1e-6);
    EXPECT_NEAR(openPrefs.MinPipeDiameterFeet, 2.0 / 12, 1e-6);
    // The open model's own labels are as its preferences make them.
    EXPECT_EQ(model.JunctionList().Junctions[1]->LabelText, "J7");

    openPrefs = openBefore;
}

// The program's pipe link (app/Startup.cpp): junction code that asks it is answered with the open model's pipes and
// raw data sets.
class OpenModelsPipes final : public OpenModelPipeAccess {
public:
    // The open model is looked up at each call, so the link holds no pointer that could go stale.
    PipeListModuleState& pipes() const override { return OpenModel().PipeList(); }
    CRawDataManager* RawData() const override { return OpenModel().RawData(); }
};

// A compressor efficiency curve as a data set: X flow, Y1 pressure rise, Y2 efficiency.
void makeCurve(CRawDataManager& sets, const std::string& key, const std::vector<std::array<float, 3>>& points) {
    // The first call returns the index of the point and the second passes it back, so both Y
    // values share one X: {20, 90, 70} gives pressure rise 90 and efficiency 70 at flow 20.
    auto set = sets.RawDataSet(sets.CreateRawDataSet(key));
    set->ResetNumYGroups(2);
    for (const auto& p : points) {
        const int32_t i = set->AddXYData(p[0], p[1], 1, -2);
        set->AddXYData(p[0], p[2], 2, i);
    }
}

// A compressor read into a model beside the open one takes the curve its record names from that model's raw data
// sets: its best-efficiency flow is the flow at the highest efficiency of that model's set, not of the open model's
// set of the same name, which the program's pipe link answers.
TEST_F(WorkingModelObjectsTest, ACompressorReadIntoAModelBesideTheOpenOneTakesItsCurveFromThatModelsSets) {
    JctTypeFactory::Scoped compressors{CJctCompressor::kTypeCode, &MakeJctCompressor};
    OpenModelsPipes openPipes;
    // Declared after openPipes, so it is destroyed first and the link never outlives the object it
    // points to.
    Link<JctPipeAccess>::Scoped pipeLink(&openPipes);
    // Highest efficiency at 20 in the open model's set, at 40 in the other model's.
    makeCurve(*model.RawData(), "RDS1", {{{0.0f, 100.0f, 0.0f}}, {{20.0f, 90.0f, 70.0f}}, {{60.0f, 40.0f, 30.0f}}});
    testsupport::ModelOfItsOwn beside;
    makeCurve(*beside.model.RawData(), "RDS1", {{{0.0f, 100.0f, 0.0f}}, {{40.0f, 80.0f, 80.0f}}, {{60.0f, 50.0f, 60.0f}}});

    int16_t jctType = CJctCompressor::kTypeCode, status = 0;
    ASSERT_EQ(COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", 1, jctType, false, status), 0);
    model.JunctionList().NumJcts = 1;
    CJctCommon& source = *model.JunctionList().Junctions[1];
    source.Number(model.JunctionList(), model.RawData(), 5);
    auto& compressor = dynamic_cast<CJctCompressor&>(*source.SpecificJunctionType());
    compressor.CompressorType(CompressorModel::Curve);
    compressor.PowerType = 0;
    // Configurations are counted from 1, and this one must be there before CompConfig(1) is used
    // below.
    compressor.AddPumpConfig();
    compressor.CurrentConfig = 1;
    compressor.CompConfig(1)->EffCurveFitType = 2;
    // The compressor refers to its curve by name, and both models have a set called RDS1, so the
    // result depends on which model's sets are searched.
    compressor.CompConfig(1)->RawDataFileName = "RDS1";
    const std::vector<std::string> jcts = objects.JunctionRecords(model);

    ASSERT_EQ(objects.LoadObjects(beside.model, jcts, std::vector<std::string>{}), "");
    const CJctCommon& read = *beside.model.JunctionList().Junctions[1];
    EXPECT_EQ(read.ConfigRawDataFileName(1), "RDS1");
    // The second model's efficiencies are 0, 80 and 60 at flows 0, 40 and 60, so the highest lies
    // at 40. An answer of 20 would come from the open model's set, where 70 is the highest.
    EXPECT_DOUBLE_EQ(dynamic_cast<const CJctCompressor&>(*read.SpecificJunctionType()).BEP_Flow(), 40.0);
}

}  // namespace
