#include "solver/connect/RunWindowFlags.h"

#include "solver/network/NetworkSolve.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/run/IterationWindow.h"
#include "testsupport/OwnObject.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

TEST(IterationWindowFlags, FollowTheRegisteredWindow) {
    IterationWindowFlags& flags = testsupport::Own<IterationWindowFlags>();
    {
        Link<IterationWindow>::Scoped none(nullptr);
        EXPECT_FALSE(flags.Cancelled());
        EXPECT_FALSE(flags.Paused());
    }
    HeadlessIterationWindow window;
    Link<IterationWindow>::Scoped registered(&window);
    const struct {
        bool cancelled, paused;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        window.CancelledFlag = c.cancelled;
        window.PausedFlag = c.paused;
        EXPECT_EQ(flags.Cancelled(), c.cancelled);
        EXPECT_EQ(flags.Paused(), c.paused);
    }
}

// A cancel pressed in the window stops the solve's poll with the cancelled status.
TEST(IterationWindowFlags, CancelReachesTheSolve) {
    HeadlessIterationWindow window;
    window.CancelledFlag = true;
    Link<IterationWindow>::Scoped registered(&window);
    Link<RunPauseCancel>::Scoped flags(&testsupport::Own<IterationWindowFlags>());
    const int32_t saved = Flow().SolverStatus;
    EXPECT_EQ(PollPauseCancel(CurrentNetworkRun()), -1);
    EXPECT_EQ(Flow().SolverStatus, -3);
    Flow().SolverStatus = saved;
}

}  // namespace
}  // namespace SOLVMOD
