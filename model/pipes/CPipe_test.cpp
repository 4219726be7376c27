#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

#include "foundation/ScopedValue.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipesState.h"

namespace {

using pipetest::CallLog;
using pipetest::FakeJunction;
using pipetest::jct;
using pipetest::withPipes;
using pipetest::FakeJunctions;
using pipetest::PipeModelTest;

using CPipeObject = PipeModelTest;

struct NumberAndNameCase {
    int16_t number;
    std::string name;
    bool showP;
    int16_t spaces;
    bool hideDefault;
    std::string expected;
};

TEST_F(CPipeObject, NumberAndNameFollowsItsArguments) {
    const NumberAndNameCase cases[] = {
        {0, "Pipe", true, 1, true, "P0"},
        {0, "Feed", true, 1, true, "P0 (Feed)"},
        {12, "Feed", true, 1, false, "P12 (Feed)"},
        {12, "Pipe", false, 2, false, "12  (Pipe)"},
        {12, "", true, 1, false, "P12"},
        {3, "Feed", false, 0, true, "3(Feed)"},
    };
    for (const auto& c : cases) {
        CPipe pipe;
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(c.number);
        pipe.SuspendUpdates(was);
        pipe.Name(c.name);
        EXPECT_EQ(pipe.NumberAndName(c.showP, c.spaces, c.hideDefault), c.expected) << c.name;
    }
}

TEST_F(CPipeObject, NameLosesLineBreaksAndMarksTheWorkspace) {
    CPipe pipe;
    pipe.Name("Main\r\nline ");
    EXPECT_EQ(pipe.Name(), "Main  line");
    EXPECT_TRUE(PipesState().WorkspaceRedrawNeeded);
    PipesState().WorkspaceRedrawNeeded = false;
    pipe.Name("Main  line");
    EXPECT_FALSE(PipesState().WorkspaceRedrawNeeded);
}

// A new pipe takes the preferences of its own model, whatever another model (the fixture's) prefers.
TEST_F(CPipeObject, DefaultsFollowThePreferences) {
    PipesModelSettings& other = pipeSettings;
    other.ParameterPrefs.LossModel = 4;
    other.ParameterPrefs.PipeDesign = 1.3f;
    other.WorkspacePrefs.ShowNameNumber = 1;
    other.WorkspacePrefs.LabelFontName = "Tahoma";
    PipesModelSettings model;
    model.ParameterPrefs.LossModel = 2;
    model.ParameterPrefs.PipeDesign = 1.1f;
    model.ParameterPrefs.PreferredUnits[Units::PercentFractionalUnits] = "Percent";
    model.WorkspacePrefs.ShowNameNumber = 3;
    model.WorkspacePrefs.LabelFontName = "Courier New";
    CPipe pipe(model);
    EXPECT_EQ(pipe.RoughnessType(), 2);
    EXPECT_EQ(pipe.WSLabelFontName.str(), "Courier New");
    EXPECT_FLOAT_EQ(pipe.DesignFactor, 1.1f);
    EXPECT_EQ(pipe.ShowNameNum, 3);
    EXPECT_EQ(pipe.Name(), "Pipe");
    EXPECT_EQ(pipe.ShowOnWorkspace, 5);
    ASSERT_EQ(pipe.NumCostMults(), 4);
    EXPECT_EQ(pipe.CostMultTypes, (std::vector<int16_t>{1, 2, 3, 0}));
    EXPECT_FLOAT_EQ(pipe.CostMultValues[0], 100.0f);
    EXPECT_EQ(pipe.CostDatabases, std::vector<std::string>{"%ALL%"});
}

// A pipe made outside any model (a scratch copy) takes the built-in preferences, not those of a model at hand.
TEST_F(CPipeObject, APipeOfNoModelTakesTheBuiltInPreferences) {
    PipesModelSettings& other = pipeSettings;
    other.ParameterPrefs.LossModel = 4;
    other.ParameterPrefs.PipeDesign = 1.3f;
    other.WorkspacePrefs.ShowNameNumber = 3;
    const CPipe pipe;
    const PipesModelSettings builtIn;
    EXPECT_EQ(pipe.RoughnessType(), builtIn.ParameterPrefs.LossModel);
    EXPECT_FLOAT_EQ(pipe.DesignFactor, builtIn.ParameterPrefs.PipeDesign);
    EXPECT_EQ(pipe.ShowNameNum, builtIn.WorkspacePrefs.ShowNameNumber);
}

TEST_F(CPipeObject, ParallelPipeCountIsAtLeastOne) {
    CPipe pipe;
    for (int32_t value : {0, -4}) {
        pipe.NumParallelPipes(value);
        EXPECT_EQ(pipe.NumParallelPipes(), 1);
    }
    pipe.NumParallelPipes(3);
    EXPECT_EQ(pipe.NumParallelPipes(), 3);
}

TEST_F(CPipeObject, MSTKeyIsTheMaterialAloneWhenUndefined) {
    CPipe pipe;
    EXPECT_EQ(pipe.MST(), "None");
    pipe.Material = "Steel";
    pipe.Size = "2 inch";
    pipe.MaterialType = "40";
    EXPECT_EQ(pipe.MST(), "Steel 2 inch 40");
}

class Renumbering : public PipeModelTest {
protected:
    CallLog log;
    pipetest::FakeTagHolders tags{log};
    pipetest::FakeGroups groups{log};
    pipetest::FakeGoalSeek goalSeek{log};
    FakeJunctions junctions{log, pipeList};
    PipeTagRegisterLink::Scoped s1{&tags};
    ModelScenarioTagsLink::Scoped s2{&tags};
    ModelBookmarksLink::Scoped s3{&tags};
    ModelGroupsLink::Scoped s4{&groups};
    ScopedValue<GoalSeekTags*> s5{pipeList.GoalSeekReferences, &goalSeek};
    PipeEndJunctionsLink::Scoped s6{&junctions};
};

TEST_F(Renumbering, AUsedTagIsRefusedWithAWarning) {
    CPipe& pipe = addPipe(5);
    tags.usedTags = {5, 7};
    pipe.Number(7);
    EXPECT_EQ(pipe.Number(), 5);
    EXPECT_EQ(answers->lastMessage(), "Pipe P5 cannot be changed to P7");
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->messages[0].title, "Pipe Renumber Error");
    EXPECT_EQ(answers->beeps, 1);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(Renumbering, AFreeTagUpdatesEveryHolderInOrderAndTheFollowers) {
    CPipe& pipe = addPipe(5);
    addPipe(6).LinkData = 5;
    addPipe(8).LinkData = 6;
    junctions.add(jct(1));
    junctions.add(jct(2));
    pipeList.Pipes[1].UpstreamJctLabel = 1;
    pipeList.Pipes[1].DownstreamJctLabel = 2;
    pipeList.Pipes[1].Number(pipeList, 7);
    EXPECT_EQ(pipeList.Pipes[1].Number(), 7);
    (void)pipe;
    const std::vector<std::string> expected = {
        "Register 5->7 Base", "Scenario 5->7", "Children 5->7", "Bookmarks 5->7", "Groups 5->7",
        "GoalSeek 5->7",      "ChangePipeTag J1 5 7",          "ChangePipeTag J2 5 7"};
    EXPECT_EQ(log.calls, expected);
    EXPECT_EQ(pipeList.Pipes[2].LinkData, 7);
    EXPECT_EQ(pipeList.Pipes[3].LinkData, 6);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(Renumbering, AHeldModelsPipeLeadsItsOwnFollowersAndLeavesTheModelInUse) {
    addPipe(5);
    addPipe(6).LinkData = 5;
    PipeListModuleState held = heldPipes({5, 6});
    held.Pipes[2].LinkData = 5;
    held.Pipes[1].Number(held, 7);
    EXPECT_EQ(held.Pipes[1].Number(), 7);
    EXPECT_EQ(held.Pipes[2].LinkData, 7);
    EXPECT_EQ(pipeList.Pipes[1].Number(), 5);
    EXPECT_EQ(pipeList.Pipes[2].LinkData, 5);
}

TEST_F(Renumbering, APipeOfNoListFollowsNoLinks) {
    addPipe(6).LinkData = 5;
    CPipe loose;
    loose.UpdateTagOnly(5);
    loose.Number(7);
    EXPECT_EQ(loose.Number(), 7);
    EXPECT_EQ(pipeList.Pipes[1].LinkData, 5);
}

TEST_F(Renumbering, Tag32767IsAlwaysAcceptedAndGoalSeekIsSkippedForParentTags) {
    CPipe& pipe = addPipe(5);
    tags.usedTags = {32767};
    tags.tagsUsedInParents = {5};
    pipe.Number(32767);
    EXPECT_EQ(pipe.Number(), 32767);
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "GoalSeek 5->32767"), 0);
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "Groups 5->32767"), 1);
}

TEST_F(Renumbering, SuspendedUpdatesSkipTheBookkeepingButTellTheJunctions) {
    CPipe& pipe = addPipe(5);
    junctions.add(jct(4));
    pipe.DownstreamJctLabel = 4;
    tags.usedTags = {9};
    pipe.SuspendUpdates(true);
    pipe.Number(9);
    EXPECT_EQ(pipe.Number(), 9);
    EXPECT_EQ(log.calls, std::vector<std::string>{"ChangePipeTag J4 5 9"});
}

TEST_F(Renumbering, UpdateTagOnlyRegistersTheNewTag) {
    CPipe pipe;
    pipe.Name("Feed");
    pipe.UpdateTagOnly(12);
    EXPECT_EQ(pipe.Number(), 12);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Register 0->12 Base", "Scenarios register 12 Feed"}));
}

TEST_F(Renumbering, ReversingTwiceRestoresThePipe) {
    CPipe& pipe = addPipe(3, 0, 0, 100, 50);
    pipe.AddVertex(1, 40, 10, 0);
    junctions.add(withPipes(jct(1), {-3}));
    junctions.add(withPipes(jct(2), {3}));
    pipe.UpstreamJctLabel = 1;
    pipe.UpstreamJctIndex = 1;
    pipe.DownstreamJctLabel = 2;
    pipe.DownstreamJctIndex = 2;
    pipe.InitialFlowUnits = "lbm/sec";
    pipe.InitialFlow = 4;
    pipe.LengthUnits("feet");
    pipe.AddLengthSegment(100, 0);

    pipe.ReverseFlow();
    EXPECT_EQ(pipe.Xwksp(1), 100);
    EXPECT_EQ(pipe.Xwksp(2), 40);
    EXPECT_EQ(pipe.Xwksp(3), 0);
    EXPECT_EQ(pipe.UpstreamJctLabel, 2);
    EXPECT_EQ(pipe.DownstreamJctIndex, 1);
    EXPECT_EQ(pipe.InitialFlow, -4);
    EXPECT_EQ(junctions.jcts[1].pipes, std::vector<int16_t>{3});
    EXPECT_EQ(junctions.jcts[2].pipes, std::vector<int16_t>{-3});

    pipe.ReverseFlow();
    EXPECT_EQ(pipe.Xwksp(1), 0);
    EXPECT_EQ(pipe.Ywksp(3), 50);
    EXPECT_EQ(pipe.UpstreamJctLabel, 1);
    EXPECT_EQ(pipe.DownstreamJctLabel, 2);
    EXPECT_EQ(pipe.InitialFlow, 4);
    EXPECT_EQ(junctions.jcts[1].pipes, std::vector<int16_t>{-3});
    EXPECT_FLOAT_EQ(pipe.LengthTotalFeet(), 100);
}

TEST_F(Renumbering, InitialFlowWithoutUnitsKeepsItsSign) {
    CPipe& pipe = addPipe(3);
    pipe.InitialFlow = 4;
    pipe.ReverseFlow();
    EXPECT_EQ(pipe.InitialFlow, 4);
}

class Connections : public Renumbering {};

TEST_F(Connections, EndsOnNoIconAreUnconnected) {
    CPipe& pipe = addPipe(3, 500, 500, 700, 500);
    junctions.add(jct(1));
    EXPECT_FALSE(pipe.SetConnectedJcts(false));
    EXPECT_EQ(pipe.UpstreamJctLabel, 0);
    EXPECT_EQ(pipe.DownstreamJctLabel, 0);
}

TEST_F(Connections, EndsOnIconsConnectWithSignedTagsAndEdgesCount) {
    CPipe& pipe = addPipe(3, 10, 10, 200, 5);
    junctions.add(jct(11, 0, 0));
    junctions.add(jct(12, 195, 0));
    EXPECT_FALSE(pipe.SetConnectedJcts(false));
    EXPECT_EQ(pipe.UpstreamJctLabel, 11);
    EXPECT_EQ(pipe.UpstreamJctIndex, 1);
    EXPECT_EQ(pipe.DownstreamJctLabel, 12);
    EXPECT_EQ(junctions.jcts[1].pipes, std::vector<int16_t>{-3});
    EXPECT_EQ(junctions.jcts[2].pipes, std::vector<int16_t>{3});
}

TEST_F(Connections, AFullJunctionLeavesTheEndOpenAndAClosedJunctionIsReported) {
    CPipe& pipe = addPipe(3, 5, 5, 205, 5);
    FakeJunction full = jct(1);
    full.maxPipes = 0;
    FakeJunction closed = jct(2, 200);
    closed.closedBy = "Event";
    junctions.add(full);
    junctions.add(closed);
    EXPECT_TRUE(pipe.SetConnectedJcts(false));
    EXPECT_EQ(pipe.UpstreamJctLabel, 0);
    EXPECT_EQ(pipe.DownstreamJctLabel, 2);
}

TEST_F(Connections, MovingAnEndRemovesThePipeFromTheOldJunction) {
    CPipe& pipe = addPipe(3, 5, 5, 205, 5);
    junctions.add(withPipes(jct(1), {-3}));
    junctions.add(jct(2, 200));
    junctions.add(jct(9, 400));
    pipe.UpstreamJctLabel = 1;
    pipe.DownstreamJctLabel = 9;
    pipe.SetConnectedJcts(true);
    EXPECT_EQ(pipe.DownstreamJctLabel, 2);
    EXPECT_NE(std::find(log.calls.begin(), log.calls.end(), "RemovePipe J9 3"), log.calls.end());
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "AddPipe J1 -3"), 0);
}

TEST_F(Connections, UpdateJctTagChoosesTheEndBySignAndReportsAClosedPipe) {
    CPipe& pipe = addPipe(3);
    junctions.add(withPipes(jct(1), {3}));
    junctions.add(jct(2));
    pipe.DownstreamJctLabel = 1;
    EXPECT_EQ(pipe.UpdateJctTag(3, 2, 0, false), 0);
    EXPECT_EQ(pipe.DownstreamJctLabel, 2);
    EXPECT_EQ(pipe.DownstreamJctIndex, 2);
    EXPECT_EQ(log.calls, std::vector<std::string>{"RemovePipe J1 3"});
    pipe.PipeClosedBy = "Valve";
    EXPECT_EQ(pipe.UpdateJctTag(-3, 1, 1, true), -1);
    EXPECT_EQ(pipe.UpstreamJctLabel, 1);
    EXPECT_EQ(pipe.JctIndexAtPipeEnd(2), 2);
    EXPECT_EQ(pipe.JctIndexAtPipeEnd(1), 1);
    EXPECT_EQ(pipe.GetOtherJctIndex(1), 2);
    EXPECT_EQ(pipe.GetOtherJctIndex(2), 1);
}

TEST_F(CPipeObject, GetPipeIndexByNumberTakesTheMagnitude) {
    addPipe(4);
    addPipe(9);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, 9), 2);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, -9), 2);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, 0), 0);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, 5), 0);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, -32768), 0);
}

// The look-up by number keeps an index for the lists asked most recently: each list's answers are its own, three
// lists asked in turn displace each other's index, and a renumbering is seen whether or not its list is indexed.
TEST_F(CPipeObject, PipeNumbersAreLookedUpInTheListHanded) {
    addPipe(4);
    addPipe(9);
    PipeListModuleState held = heldPipes({9, 4, 9});
    PipeListModuleState third = heldPipes({4});
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, 9), 2);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(held, 9), 1);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(third, 4), 1);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, 4), 1);
    held.Pipes[1].Number(12);  // the held list's index was displaced
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(held, 12), 1);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(held, 9), 3);
    held.Pipes[3].Number(15);  // the held list is indexed
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(held, 9), 0);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(held, 15), 3);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, 9), 2);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, 15), 0);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(third, 4), 1);
}

// Copy levels: what the target keeps from its own data.
struct CopyLevelCase {
    int16_t level;
    bool copiesJunctions;
    bool copiesNumber;
    bool copiesVertices;
};

TEST_F(CPipeObject, CopyLevelsLimitWhatIsCopied) {
    const CopyLevelCase cases[] = {{0, true, true, true},   {1, true, true, true},    {2, false, true, true},
                                   {3, false, false, true}, {4, false, false, true}, {5, false, false, false}};
    CPipe& source = addPipe(8, 1, 2, 300, 4);
    source.UpstreamJctLabel = 21;
    source.DownstreamJctLabel = 22;
    source.Name("Source");
    source.LengthUnits("feet");
    source.AddLengthSegment(30, 0);
    source.AddLengthSegment(20, 0);
    source.ID(6);
    source.IDUnits("inches");
    source.Material = "Steel";
    source.LabelX = 7;
    source.ModelStatus = 1;
    for (const auto& c : cases) {
        CPipe& target = addPipe(9, 50, 50, 60, 60);
        CPipe& from = pipeList.Pipes[1];
        target.CopyMeFrom(from, c.level);
        EXPECT_EQ(target.Number(), c.copiesNumber ? 8 : 9) << c.level;
        EXPECT_EQ(target.UpstreamJctLabel, c.copiesJunctions ? 21 : 0) << c.level;
        EXPECT_EQ(target.Xwksp(1), c.copiesVertices ? 1 : 50) << c.level;
        EXPECT_EQ(target.LabelX, c.copiesVertices ? 7 : -999999) << c.level;
        EXPECT_EQ(target.ModelStatus, c.copiesVertices ? 1 : 0) << c.level;
        EXPECT_EQ(target.Name(), "Source");
        EXPECT_EQ(target.NumLengthSegments(), 2);
        EXPECT_FLOAT_EQ(target.LengthTotalFeet(), 50);
        EXPECT_EQ(target.Material, "Steel");
        EXPECT_FLOAT_EQ(static_cast<float>(target.IDFeet(DiameterBasis::Own)), 0.5f);
        EXPECT_FLOAT_EQ(static_cast<float>(target.Area(DiameterBasis::Own)), 0.19634954f);
        EXPECT_FALSE(target.UpdatesSuspended());
    }
}

TEST_F(CPipeObject, CopyKeepsTheCallersSuspension) {
    CPipe source;
    CPipe target;
    target.SuspendUpdates(true);
    target.CopyMeFrom(source, 0);
    EXPECT_TRUE(target.UpdatesSuspended());
    target.CopyMeFromMST(source, true);
    EXPECT_TRUE(target.UpdatesSuspended());
}

TEST_F(CPipeObject, CopyMeFromMSTTakesOnlyTheCatalogChoice) {
    CPipe& source = addPipe(1);
    source.ID(6);
    source.IDUnits("inches");
    source.Material = "Steel";
    source.Size = "6 inch";
    source.MaterialType = "40";
    source.PipeSizeRangeName = "Range";
    source.Name("Source");
    CPipe& target = addPipe(2);
    target.CopyMeFromMST(pipeList.Pipes[1], false);
    EXPECT_EQ(target.Material, "Steel");
    EXPECT_EQ(target.MaterialType, "40");
    EXPECT_EQ(target.PipeSizeRangeName, "Range");
    EXPECT_EQ(target.Name(), "Pipe");
    EXPECT_EQ(target.Number(), 2);
    EXPECT_EQ(target.Area(DiameterBasis::Own), 0);
    target.CopyMeFromMST(pipeList.Pipes[1], true);
    EXPECT_FLOAT_EQ(static_cast<float>(target.Area(DiameterBasis::Own)), 0.19634954f);
}

}  // namespace

