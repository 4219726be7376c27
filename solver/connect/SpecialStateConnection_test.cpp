#include "solver/connect/SpecialStateConnection.h"

#include "solver/flow/SolverJunction.h"
#include "solver/network/NetworkTestSupport.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "testsupport/OwnObject.h"

#include <algorithm>

namespace SOLVMOD {
namespace {

// Tank 1 -P1-> check valve 2 -P2-> tank 3: the valve passes flow from pipe 1 to pipe 2 only. The network is set
// up and solved on the test's own run, with checks bound to that run's driver record.
class CheckValveRun : public nettest::Network {
protected:
    void SetUp() override {
        handRun(state_.solveParts());
        nettest::Network::SetUp();
        checks = &checks_;
    }
    void build(double upstreamPsia, double downstreamPsia) {
        tank(1, upstreamPsia);
        valve_ = net().AddJct(2, SetupJctType::CheckValve);
        tank(3, downstreamPsia);
        pipe(1, 1, valve_, 0.5, 1000.0, 0.015);
        pipe(2, valve_, 3, 0.5, 1000.0, 0.015);
        beforeInitialize = [this, valve = valve_] {
            solveData().SpecialStatesPossible = true;
            // An open valve of loss factor K 0.5.
            losses().jct(valve).LossType = 1;
            losses().jct(valve).JctLossCoefficients[0] = 0.5f;
        };
    }
    bool reported(const std::string& line) {
        const auto& messages = run().report->Messages;
        return std::find(messages.begin(), messages.end(), line) != messages.end();
    }

    RunState state_;
    NetworkSpecialStates checks_{state_.driver()};
    int16_t valve_ = 0;
};

TEST_F(CheckValveRun, ReverseFlowClosesTheValveAndTheSolveRunsAgainWithoutFlow) {
    build(100.0, 120.0);
    ASSERT_EQ(solve(7), 0) << solveData().FailureMessage;
    EXPECT_EQ(net().Jct(valve_).ModelStatus, code(ModelStatusCode::FailedClosed));
    EXPECT_EQ(net().Jct(valve_).State, 1);
    EXPECT_TRUE(reported("Re-running Solver because one or more special junction states changed..."));
    EXPECT_NEAR(pipeFlow(1), 0.0, 1e-9);
    EXPECT_NEAR(pipeFlow(2), 0.0, 1e-9);
}

TEST_F(CheckValveRun, ForwardFlowLeavesTheValveOpen) {
    build(120.0, 100.0);
    ASSERT_EQ(solve(7), 0) << solveData().FailureMessage;
    EXPECT_EQ(net().Jct(valve_).ModelStatus, 0);
    EXPECT_EQ(net().Jct(valve_).State, 0);
    EXPECT_FALSE(reported("Re-running Solver because one or more special junction states changed..."));
    EXPECT_GT(pipeFlow(1), 1.0);
    EXPECT_NEAR(pipeFlow(2), pipeFlow(1), 1e-6 * pipeFlow(1));
}

// The checks installed for the program change the state in the run solved, and the solve's lines go into that
// run's report, while another run is the current one.
TEST_F(CheckValveRun, TheChangeIsMadeInTheRunSolvedWhileAnotherRunIsCurrent) {
    RunState other;
    build(100.0, 120.0);
    ASSERT_EQ(solve(7), 0) << solveData().FailureMessage;
    EXPECT_EQ(state_.network().Jct(valve_).State, 1);
    EXPECT_TRUE(reported("Re-running Solver because one or more special junction states changed..."));
    EXPECT_EQ(other.network().NumJcts(), 0);
    EXPECT_TRUE(other.driver().SpecialStateMessages.empty());
    EXPECT_TRUE(other.solveParts().report->Messages.empty());
}

TEST(SpecialJctFrom, CopiesTheNetworkStateAndNamesTheJunctionByNumberAndName) {
    OpenModelRun run;
    SetupNetwork& net = run.network();
    const int16_t j = net.AddJct(7, SetupJctType::CheckValve);
    net.Jct(j).Name = "Discharge";
    net.Jct(j).ModelStatus = 5;
    net.Jct(j).State = 1;
    net.Jct(j).OutputPressureStag = 42.0;
    net.Jct(j).Stagnation = 1;
    const SpecialJct view = SpecialJctFrom(run.solveParts(), j);
    EXPECT_EQ(view.Index, j);
    EXPECT_EQ(view.JctType, kJctCheckValve);
    EXPECT_EQ(view.NumberAndName, "7 Discharge");
    EXPECT_EQ(view.ModelStatus, 5);
    EXPECT_EQ(view.ValveState, 1);
    EXPECT_DOUBLE_EQ(view.OutputPressureStag, 42.0);
    EXPECT_EQ(view.Stagnation, 1);
}

}  // namespace

}  // namespace SOLVMOD
