#include "model/junctions/JunctionAdapters.h"
#include "foundation/FoundationState.h"

#include <gtest/gtest.h>

#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

// The program's junction pipes (app/Startup.cpp): the model in use's, here its stand-in's.
class InUsePipes final : public OpenModelPipeAccess {
public:
    explicit InUsePipes(PipeListModuleState& pipes) : pipes_(pipes) {}
    PipeListModuleState& pipes() const override { return pipes_; }
    // The junctions of these tests take no curve of data.
    CRawDataManager* RawData() const override { return nullptr; }

private:
    PipeListModuleState& pipes_;
};

// The junctions with the model's real pipes: the pipes reach the junctions through JunctionEnds and the
// junctions reach the pipes through the pipe array, as the program's links connect them.
class JunctionAdaptersTest : public JunctionTest {
protected:
    // The model piece of the fixture's pipes and junctions: they take no curve of data.
    FoundationModelModuleState noRawData;
    JunctionAdaptersTest()
        : junctionEnds(junctionList), modelPipes(pipeList), pipes_(&modelPipes), ends_(&junctionEnds) {
        pipeList.Pipes.assign(1, CPipe{});
        pipeList.NumPipes = 0;
    }
    ~JunctionAdaptersTest() override {
        pipeList.Pipes.assign(1, CPipe{});
        pipeList.NumPipes = 0;
    }
    CPipe& addPipe(int16_t number, float x1, float y1, float x2, float y2) {
        return addPipe(pipeList, number, x1, y1, x2, y2);
    }
    static CPipe& addPipe(PipeListModuleState& pipes, int16_t number, float x1, float y1, float x2, float y2) {
        pipes.Pipes.emplace_back();
        pipes.NumPipes = static_cast<int16_t>(pipes.Pipes.size() - 1);
        CPipe& pipe = pipes.Pipes.back();
        pipe.PipeIndex = pipes.NumPipes;
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(number);
        pipe.SuspendUpdates(was);
        pipe.AddVertex(0, x1, y1, 0);
        pipe.AddVertex(0, x2, y2, 0);
        return pipe;
    }
    std::shared_ptr<CJctCommon> append(int16_t jctType, int16_t number, float left, float top) {
        return append(junctionList, jctType, number, left, top);
    }
    static std::shared_ptr<CJctCommon> append(JunctionsModelModuleState& junctions, int16_t jctType, int16_t number,
                                              float left, float top) {
        ++junctions.NumJcts;
        int16_t status = 0;
        COMPDATA::AddJunctionFromDataLine(junctions, BuiltInPipesModelSettings(), "", junctions.NumJcts, jctType, false, status);
        auto jct = junctions.Junctions[static_cast<size_t>(junctions.NumJcts)];
        jct->SetLoadFlagForObj(true);
        jct->Number(number);
        jct->SetLoadFlagForObj(false);
        jct->ImageLeft(left);
        jct->ImageTop(top);
        return jct;
    }

    JunctionEnds junctionEnds;
    InUsePipes modelPipes;

private:
    Link<JctPipeAccess>::Scoped pipes_;
    Link<PipeEndJunctions>::Scoped ends_;
};

TEST_F(JunctionAdaptersTest, ConnectionsReachTheRealPipes) {
    addPipe(11, 0, 0, 1100, 1100);
    addPipe(12, 1200, 1200, 5000, 5000);
    auto branch = append(1, 3, 1000, 1000);
    auto far = append(2, 4, 4900, 4900);
    EXPECT_FALSE(branch->SetConnectedPipes(false));
    EXPECT_FALSE(far->SetConnectedPipes(false));
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{11, -12}));
    EXPECT_EQ(pipeList.Pipes[1].DownstreamJctLabel, 3);
    EXPECT_EQ(pipeList.Pipes[1].DownstreamJctIndex, 1);
    EXPECT_EQ(pipeList.Pipes[2].UpstreamJctLabel, 3);
    EXPECT_EQ(pipeList.Pipes[2].DownstreamJctLabel, 4);
    EXPECT_EQ(junctionEnds.PipeConnectedAt(1, -12), 2);
    EXPECT_EQ(junctionEnds.JctNumber(2), 4);
    EXPECT_EQ(junctionEnds.GetJctIndexByNumber(4), 2);
    EXPECT_EQ(junctionEnds.ImageLeft(1), 1000.0f);
    EXPECT_FLOAT_EQ(junctionEnds.JctIconSize(1), 480.0f);
    EXPECT_EQ(junctionEnds.JctClosedBy(9), "");

    // Removing junction 1 of 2 moves junction 4 into its place; the pipe's end index follows.
    COMPDATA::RemoveJunctionFromTypeArray(junctionList, 1, false);
    EXPECT_EQ(junctionList.Junctions[1], far);
    EXPECT_EQ(pipeList.Pipes[2].DownstreamJctIndex, 1);

    // Removing the pipe through the junction clears the pipe's end.
    EXPECT_EQ(junctionEnds.RemovePipe(1, 12), 0);
    EXPECT_EQ(pipeList.Pipes[2].DownstreamJctLabel, 0);
    EXPECT_EQ(far->NumberOfPipes(), 0);
}

TEST_F(JunctionAdaptersTest, DataOriginsGoToTheTemplateJunction) {
    CreateTemplateJct();
    JunctionDataOrigins origins;
    origins.SetJctDataOrigin(812, "Child");
    origins.SetPipeDataOrigin(4, "Child");
    EXPECT_EQ(dynamic_cast<CJctGenericTestType*>(JunctionsProgramState().TemplateJct->JValve())->lastOrigin, "812 Child");
    EXPECT_EQ(dynamic_cast<CJctGenericTestType*>(JunctionsProgramState().TemplateJct->JTank())->lastOrigin, "");
}

namespace {

// Gives the pipe every item a pipe needs besides its end junctions.
void completePipeData(CPipe& pipe) {
    pipe.LengthUnits("feet");
    pipe.ID(2);
    pipe.IDUnits("inches");
    pipe.RoughnessUnits("inches");
}

}  // namespace

TEST_F(JunctionAdaptersTest, UpdatingAllConnectionsLinksEndsAndChecksTheModel) {
    FakeChecklist checklist;
    ModelChecklistLink::Scoped checklistLink(&checklist);
    completePipeData(addPipe(11, 0, 0, 1100, 1100));
    // The second pipe's outlet lies on no icon: it stays open and keeps the model undefined.
    completePipeData(addPipe(12, 1200, 1200, 9000, 9000));
    auto upstream = append(1, 3, 1000, 1000);
    auto downstream = append(1, 4, -200, -200);
    upstream->ElevationUnits("feet");
    downstream->ElevationUnits("feet");

    COMPDATA::UpdateAllConnections(pipeList, junctionList, noRawData, false);
    EXPECT_EQ(tags(*upstream), (std::vector<int16_t>{11, -12}));
    EXPECT_EQ(tags(*downstream), (std::vector<int16_t>{-11}));
    EXPECT_EQ(pipeList.Pipes[1].UpstreamJctLabel, 4);
    EXPECT_EQ(pipeList.Pipes[1].DownstreamJctLabel, 3);
    EXPECT_EQ(pipeList.Pipes[2].DownstreamJctLabel, 0);
    EXPECT_TRUE(pipeList.Pipes[1].Defined);
    EXPECT_FALSE(pipeList.Pipes[2].Defined);
    EXPECT_TRUE(upstream->Defined);
    EXPECT_FALSE(COMPDATA::CheckAllObjectsDefined(pipeList, junctionList, nullptr));
    ASSERT_FALSE(checklist.updates.empty());
    EXPECT_EQ(checklist.updates.back(), std::make_pair(int16_t{0}, true));
    EXPECT_FALSE(COMPDATA::AreAllObjectsDefined(pipeList, junctionList));
    EXPECT_TRUE(PipesState().WorkspaceRedrawNeeded);

    // A junction placed under the open outlet completes the model on the next update.
    append(1, 5, 8900, 8900)->ElevationUnits("feet");
    checklist.updates.clear();
    COMPDATA::UpdateAllConnections(pipeList, junctionList, noRawData, false);
    EXPECT_EQ(pipeList.Pipes[2].DownstreamJctLabel, 5);
    EXPECT_TRUE(COMPDATA::CheckAllObjectsDefined(pipeList, junctionList, nullptr));
    ASSERT_FALSE(checklist.updates.empty());
    EXPECT_EQ(checklist.updates.back(), std::make_pair(int16_t{0}, true));
    EXPECT_TRUE(COMPDATA::AreAllObjectsDefined(pipeList, junctionList));
}

TEST_F(JunctionAdaptersTest, CheckingAllObjectsRunsEveryCheckAndCountsExtendedResultsAsUndefined) {
    completePipeData(addPipe(11, 0, 0, 1100, 1100));
    auto upstream = append(1, 3, 1000, 1000);
    auto downstream = append(1, 4, -200, -200);
    upstream->ElevationUnits("feet");
    downstream->ElevationUnits("feet");
    COMPDATA::UpdateAllConnections(pipeList, junctionList, noRawData, false);
    ASSERT_TRUE(COMPDATA::CheckAllObjectsDefined(pipeList, junctionList, nullptr));

    // The stored flags are refreshed from the checks, not trusted.
    pipeList.Pipes[1].Defined = false;
    upstream->Defined = false;
    EXPECT_TRUE(COMPDATA::CheckAllObjectsDefined(pipeList, junctionList, nullptr));
    EXPECT_TRUE(pipeList.Pipes[1].Defined);
    EXPECT_TRUE(upstream->Defined);

    // A junction complete but for its pipes counts as undefined without extended results.
    downstream->RemovePipe(-11);
    ASSERT_EQ(downstream->NumberOfPipes(), 0);
    EXPECT_FALSE(COMPDATA::CheckAllObjectsDefined(pipeList, junctionList, nullptr));
    EXPECT_FALSE(downstream->Defined);
}

// The checks run over the lists handed: a copy of the pipes held apart has its flag refreshed, the model in use's
// pipe keeps its stale one.
TEST_F(JunctionAdaptersTest, CheckingAllObjectsOfTheListsHandedLeavesTheModelInUse) {
    completePipeData(addPipe(11, 0, 0, 1100, 1100));
    append(1, 3, 1000, 1000)->ElevationUnits("feet");
    append(1, 4, -200, -200)->ElevationUnits("feet");
    COMPDATA::UpdateAllConnections(pipeList, junctionList, noRawData, false);
    PipeListModuleState held = pipeList;
    held.Pipes[1].Defined = false;
    pipeList.Pipes[1].Defined = false;
    EXPECT_TRUE(COMPDATA::CheckAllObjectsDefined(held, junctionList, nullptr));
    EXPECT_TRUE(held.Pipes[1].Defined);
    EXPECT_FALSE(pipeList.Pipes[1].Defined);
}

// A model held beside the one in use is connected through its own pipes and junctions, with the program's
// junction-ends link in force; the model in use keeps its unconnected ends and the links come back as they were.
TEST_F(JunctionAdaptersTest, UpdatingAnotherModelsConnectionsLeavesTheModelInUse) {
    addPipe(11, 0, 0, 1100, 1100);
    auto unconnected = append(1, 3, 1000, 1000);
    PipeListModuleState heldPipes;
    heldPipes.Pipes.assign(1, CPipe{});
    JunctionsModelModuleState heldJunctions;
    addPipe(heldPipes, 21, 0, 0, 1100, 1100);
    auto downstream = append(heldJunctions, 1, 7, 1000, 1000);
    auto upstream = append(heldJunctions, 1, 8, -200, -200);

    COMPDATA::UpdateAllConnections(heldPipes, heldJunctions, noRawData, false);
    EXPECT_EQ(heldPipes.Pipes[1].UpstreamJctLabel, 8);
    EXPECT_EQ(heldPipes.Pipes[1].UpstreamJctIndex, 2);
    EXPECT_EQ(heldPipes.Pipes[1].DownstreamJctLabel, 7);
    EXPECT_EQ(heldPipes.Pipes[1].DownstreamJctIndex, 1);
    EXPECT_EQ(tags(*downstream), (std::vector<int16_t>{21}));
    EXPECT_EQ(tags(*upstream), (std::vector<int16_t>{-21}));
    EXPECT_EQ(pipeList.Pipes[1].UpstreamJctLabel, 0);
    EXPECT_EQ(pipeList.Pipes[1].DownstreamJctLabel, 0);
    EXPECT_EQ(unconnected->NumberOfPipes(), 0);
    EXPECT_EQ(Link<JctPipeAccess>::get(), &modelPipes);
    EXPECT_EQ(Link<PipeEndJunctions>::get(), &junctionEnds);
    COMPDATA::ClearJunctionTypeArrays(heldJunctions);
}

// The ends answer the list they were made over, whatever model is in use.
TEST_F(JunctionAdaptersTest, EndsOverAHeldListAnswerThatList) {
    append(1, 3, 1000, 1000);
    JunctionsModelModuleState held;
    append(held, 1, 5, 0, 0);
    append(held, 1, 9, 4000, 0);
    const JunctionEnds heldEnds(held);
    EXPECT_EQ(heldEnds.NumJcts(), 2);
    EXPECT_EQ(heldEnds.JctNumber(2), 9);
    EXPECT_EQ(heldEnds.GetJctIndexByNumber(9), 2);
    EXPECT_EQ(heldEnds.GetJctIndexByNumber(3), 0);
    EXPECT_FLOAT_EQ(heldEnds.ImageLeft(2), 4000.0f);
    EXPECT_EQ(heldEnds.JctNumber(3), 0);
    EXPECT_EQ(junctionEnds.GetJctIndexByNumber(3), 1);
    EXPECT_EQ(junctionEnds.GetJctIndexByNumber(9), 0);
    COMPDATA::ClearJunctionTypeArrays(held);
}

// Without a registered pipe access (a tool or test that connects no links, outside a run) a junction sees no pipes,
// not the model in use's: those may belong to another model than the junction's.
TEST_F(JunctionAdaptersTest, WithNoPipesRegisteredAJunctionSeesNoneOfTheModelInUses) {
    addPipe(11, 0, 0, 1100, 1100);
    addPipe(12, 1100, 1100, 2000, 2000);
    auto jct = append(1, 3, 1100, 1100);
    const Link<JctPipeAccess>::Scoped nothing(nullptr);
    EXPECT_EQ(JctPipes().NumPipes(), 0);
    EXPECT_EQ(JctPipes().GetPipeIndexByNumber(11), 0);
    EXPECT_EQ(JctPipes().PipeNumber(1), 0);
    EXPECT_DOUBLE_EQ(JctPipes().Area(1, 0), 0.0);
    jct->AddPipe(12, true, false);
    EXPECT_EQ(jct->PipeIndex(1), 0) << "pipe 12 is not found in the model in use";
    EXPECT_EQ(pipeList.Pipes[2].DownstreamJctLabel, 0) << "no pipe of the model in use was tied to the junction";
    EXPECT_EQ(pipeList.Pipes[2].UpstreamJctLabel, 0);
}
