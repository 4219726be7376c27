// A small solved network for the output tests: air from tank J1 (100 psia, 70 deg. F) through P1 (2 in. by
// 200 ft, f = 0.02) into tank J2 at 90 psia and through P2 (the same pipe) into tank J3 at 80 psia.
#pragma once

#include "solver/connect/AirModelTestSupport.h"
#include "solver/results/ResultsState.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"

#include <gtest/gtest.h>

namespace SOLVMOD {

class ForkedAirRun : public AirModelTest {
protected:
    void SetUp() override {
        airTank(1, 100.0f);
        airTank(2, 90.0f);
        airTank(3, 80.0f);
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f).Name("alpha");
        frictionPipe(2, 1, 3, 2.0 / 12.0, 200.0, 0.02f).Name("beta");
        run_.network().ScenarioOutputs = &outputs_;
        const RunOutcome outcome = RunModel(run_, OpenModel());
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    }

    RunState run_;
    ResultsModelModuleState outputs_;
};

}  // namespace SOLVMOD
