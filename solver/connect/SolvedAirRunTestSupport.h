// Air networks solved by the run driver for the output tests: a test builds its network, then solves it into a
// run of its own with its own scenario output lists.
#pragma once

#include "solver/connect/AirModelTestSupport.h"
#include "solver/results/ResultsState.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"

#include <gtest/gtest.h>

namespace SOLVMOD {

class SolvedAirRun : public AirModelTest {
protected:
    // Call with ASSERT_NO_FATAL_FAILURE: the run must have solved.
    void solve() {
        run_.network().ScenarioOutputs = &outputs_;
        const RunOutcome outcome = RunModel(run_, OpenModel());
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    }

    // The test's own run: the tables are built from it, not from whichever run is current.
    RunState run_;
    // The test's own scenario output lists, handed to the code under test through the run's network.
    ResultsModelModuleState outputs_;
};

// Air from tank J1 (100 psia, 70 deg. F) through P1 "alpha" (2 in. by 200 ft, f = 0.02) into tank J2 at 90 psia
// and through P2 "beta" (the same pipe) into tank J3 at 80 psia, solved.
class ForkedAirRun : public SolvedAirRun {
protected:
    void SetUp() override {
        airTank(1, 100.0f);
        airTank(2, 90.0f);
        airTank(3, 80.0f);
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f).Name("alpha");
        frictionPipe(2, 1, 3, 2.0 / 12.0, 200.0, 0.02f).Name("beta");
        ASSERT_NO_FATAL_FAILURE(solve());
    }
};

}  // namespace SOLVMOD
