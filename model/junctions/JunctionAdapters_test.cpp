#include "model/junctions/JunctionAdapters.h"

#include <gtest/gtest.h>

#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

// The junctions with the model's real pipes: the pipes reach the junctions through JunctionEnds and the
// junctions reach the pipes through the pipe array.
class JunctionAdaptersTest : public JunctionTest {
protected:
    JunctionAdaptersTest() : noFakePipes_(nullptr), ends_(&junctionEnds) {
        pipesInUse.Pipes.assign(1, CPipe{});
        pipesInUse.NumPipes = 0;
    }
    ~JunctionAdaptersTest() override {
        pipesInUse.Pipes.assign(1, CPipe{});
        pipesInUse.NumPipes = 0;
    }
    CPipe& addPipe(int16_t number, float x1, float y1, float x2, float y2) {
        pipesInUse.Pipes.emplace_back();
        pipesInUse.NumPipes = static_cast<int16_t>(pipesInUse.Pipes.size() - 1);
        CPipe& pipe = pipesInUse.Pipes.back();
        pipe.PipeIndex = pipesInUse.NumPipes;
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(number);
        pipe.SuspendUpdates(was);
        pipe.AddVertex(0, x1, y1, 0);
        pipe.AddVertex(0, x2, y2, 0);
        return pipe;
    }
    std::shared_ptr<CJctCommon> append(int16_t jctType, int16_t number, float left, float top) {
        ++junctionsInUse.NumJcts;
        int16_t status = 0;
        COMPDATA::AddJunctionFromDataLine(junctionsInUse, "", junctionsInUse.NumJcts, jctType, false, status);
        auto jct = junctionsInUse.Junctions[static_cast<size_t>(junctionsInUse.NumJcts)];
        jct->SetLoadFlagForObj(true);
        jct->Number(number);
        jct->SetLoadFlagForObj(false);
        jct->ImageLeft(left);
        jct->ImageTop(top);
        return jct;
    }

    JunctionEnds junctionEnds;

private:
    Link<JctPipeAccess>::Scoped noFakePipes_;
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
    EXPECT_EQ(pipesInUse.Pipes[1].DownstreamJctLabel, 3);
    EXPECT_EQ(pipesInUse.Pipes[1].DownstreamJctIndex, 1);
    EXPECT_EQ(pipesInUse.Pipes[2].UpstreamJctLabel, 3);
    EXPECT_EQ(pipesInUse.Pipes[2].DownstreamJctLabel, 4);
    EXPECT_EQ(junctionEnds.PipeConnectedAt(1, -12), 2);
    EXPECT_EQ(junctionEnds.JctNumber(2), 4);
    EXPECT_EQ(junctionEnds.GetJctIndexByNumber(4), 2);
    EXPECT_EQ(junctionEnds.ImageLeft(1), 1000.0f);
    EXPECT_FLOAT_EQ(junctionEnds.JctIconSize(1), 480.0f);
    EXPECT_EQ(junctionEnds.JctClosedBy(9), "");

    // Removing junction 1 of 2 moves junction 4 into its place; the pipe's end index follows.
    COMPDATA::RemoveJunctionFromTypeArray(junctionsInUse, 1, false);
    EXPECT_EQ(junctionsInUse.Junctions[1], far);
    EXPECT_EQ(pipesInUse.Pipes[2].DownstreamJctIndex, 1);

    // Removing the pipe through the junction clears the pipe's end.
    EXPECT_EQ(junctionEnds.RemovePipe(1, 12), 0);
    EXPECT_EQ(pipesInUse.Pipes[2].DownstreamJctLabel, 0);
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

    COMPDATA::UpdateAllConnections(false);
    EXPECT_EQ(tags(*upstream), (std::vector<int16_t>{11, -12}));
    EXPECT_EQ(tags(*downstream), (std::vector<int16_t>{-11}));
    EXPECT_EQ(pipesInUse.Pipes[1].UpstreamJctLabel, 4);
    EXPECT_EQ(pipesInUse.Pipes[1].DownstreamJctLabel, 3);
    EXPECT_EQ(pipesInUse.Pipes[2].DownstreamJctLabel, 0);
    EXPECT_TRUE(pipesInUse.Pipes[1].Defined);
    EXPECT_FALSE(pipesInUse.Pipes[2].Defined);
    EXPECT_TRUE(upstream->Defined);
    EXPECT_FALSE(COMPDATA::CheckAllObjectsDefined());
    ASSERT_FALSE(checklist.updates.empty());
    EXPECT_EQ(checklist.updates.back(), std::make_pair(int16_t{0}, true));
    EXPECT_FALSE(COMPDATA::AreAllObjectsDefined(pipesInUse, junctionsInUse));
    EXPECT_TRUE(PipesState().WorkspaceRedrawNeeded);

    // A junction placed under the open outlet completes the model on the next update.
    append(1, 5, 8900, 8900)->ElevationUnits("feet");
    checklist.updates.clear();
    COMPDATA::UpdateAllConnections(false);
    EXPECT_EQ(pipesInUse.Pipes[2].DownstreamJctLabel, 5);
    EXPECT_TRUE(COMPDATA::CheckAllObjectsDefined());
    ASSERT_FALSE(checklist.updates.empty());
    EXPECT_EQ(checklist.updates.back(), std::make_pair(int16_t{0}, true));
    EXPECT_TRUE(COMPDATA::AreAllObjectsDefined(pipesInUse, junctionsInUse));
}

TEST_F(JunctionAdaptersTest, CheckingAllObjectsRunsEveryCheckAndCountsExtendedResultsAsUndefined) {
    completePipeData(addPipe(11, 0, 0, 1100, 1100));
    auto upstream = append(1, 3, 1000, 1000);
    auto downstream = append(1, 4, -200, -200);
    upstream->ElevationUnits("feet");
    downstream->ElevationUnits("feet");
    COMPDATA::UpdateAllConnections(false);
    ASSERT_TRUE(COMPDATA::CheckAllObjectsDefined());

    // The stored flags are refreshed from the checks, not trusted.
    pipesInUse.Pipes[1].Defined = false;
    upstream->Defined = false;
    EXPECT_TRUE(COMPDATA::CheckAllObjectsDefined());
    EXPECT_TRUE(pipesInUse.Pipes[1].Defined);
    EXPECT_TRUE(upstream->Defined);

    // A junction complete but for its pipes counts as undefined without extended results.
    downstream->RemovePipe(-11);
    ASSERT_EQ(downstream->NumberOfPipes(), 0);
    EXPECT_FALSE(COMPDATA::CheckAllObjectsDefined());
    EXPECT_FALSE(downstream->Defined);
}

// The checks run over the lists handed: a copy of the pipes held apart has its flag refreshed, the model in use's
// pipe keeps its stale one.
TEST_F(JunctionAdaptersTest, CheckingAllObjectsOfTheListsHandedLeavesTheModelInUse) {
    completePipeData(addPipe(11, 0, 0, 1100, 1100));
    append(1, 3, 1000, 1000)->ElevationUnits("feet");
    append(1, 4, -200, -200)->ElevationUnits("feet");
    COMPDATA::UpdateAllConnections(false);
    PipeListModuleState held = pipesInUse;
    held.Pipes[1].Defined = false;
    pipesInUse.Pipes[1].Defined = false;
    EXPECT_TRUE(COMPDATA::CheckAllObjectsDefined(held, junctionsInUse));
    EXPECT_TRUE(held.Pipes[1].Defined);
    EXPECT_FALSE(pipesInUse.Pipes[1].Defined);
}
