#include "model/valves/ValveLinks.h"
#include "foundation/FoundationState.h"

#include <gtest/gtest.h>

#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/CPipe.h"
#include "platform/Link.h"

namespace {

// One pipe at position 1 of a list: inner diameter in feet, solved flow and choke status.
void onePipe(PipeListModuleState& list, float diameterFeet, double flow, int32_t choke) {
    list.Pipes.assign(2, CPipe{});
    list.NumPipes = 1;
    CPipe& pipe = list.Pipes[1];
    pipe.ID(diameterFeet);
    pipe.IDUnits("feet");
    pipe.OutputFlowPipe = flow;
    pipe.ChokeStatus = choke;
}

// No run's pipes registered: what the valve fallback answers is then decided by the junction's pipe access.
class ValvePipesFallbackTest : public ::testing::Test {
protected:
    const Link<ValvePipeResults>::Scoped noRunPipes{nullptr};
};

}  // namespace

TEST_F(ValvePipesFallbackTest, TheValvesReadThePipeArrayTheJunctionReads) {
    PipeListModuleState held;
    onePipe(held, 2.0f, 5.0, 1);
    FoundationModelModuleState heldFoundation;
    ModelPipeAccess heldAccess(held, heldFoundation);
    const Link<JctPipeAccess>::Scoped junctionPipes(&heldAccess);
    EXPECT_DOUBLE_EQ(ValvePipes().IDFeet(1, 0), 2.0);
    EXPECT_DOUBLE_EQ(ValvePipes().OutputFlowPipe(1), 5.0);
    EXPECT_EQ(ValvePipes().ChokeStatus(1), 1);
    EXPECT_EQ(ValvePipes().ChokeStatus(2), 0) << "a position past the list's count";
}

TEST_F(ValvePipesFallbackTest, JunctionPipesThatAreNoModelsArrayGiveNoResults) {
    FakePipes fake;
    fake.add(1);
    const Link<JctPipeAccess>::Scoped junctionPipes(&fake);
    EXPECT_DOUBLE_EQ(ValvePipes().IDFeet(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(ValvePipes().OutputFlowPipe(1), 0.0);
    EXPECT_DOUBLE_EQ(ValvePipes().OutputRhoStatic(1, 2), 0.0);
    EXPECT_EQ(ValvePipes().ChokeStatus(1), 0);
}
