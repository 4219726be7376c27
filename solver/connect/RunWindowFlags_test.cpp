/*
 * Checks that the flags mirror the registered iteration window, first read directly and then
 * through the solve's own poll, with each link registered only for a scope.
 */
#include "solver/connect/RunWindowFlags.h"

#include "solver/network/NetworkSolve.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunState.h"
#include "testsupport/OwnObject.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

TEST(IterationWindowFlags, FollowTheRegisteredWindow) {
    IterationWindowFlags& flags = testsupport::Own<IterationWindowFlags>();
    {
        // Registers no window for this block only, so the null branch is exercised whatever was
        // linked before.
        Link<IterationWindow>::Scoped none(nullptr);
        EXPECT_FALSE(flags.Cancelled());
        EXPECT_FALSE(flags.Paused());
    }
    HeadlessIterationWindow window;
    Link<IterationWindow>::Scoped registered(&window);
    // All four combinations are tried, so a flag that answered for the other one would be caught.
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
    // The poll passes through two links: the solve finds these flags, and they find the window.
    Link<RunPauseCancel>::Scoped flags(&testsupport::Own<IterationWindowFlags>());
    RunState run;
    EXPECT_EQ(PollPauseCancel(run.solveParts()), -1);
    EXPECT_EQ(run.flow().SolverStatus, -3);
}

}  // namespace
}  // namespace SOLVMOD
