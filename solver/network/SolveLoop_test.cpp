#include "solver/network/NetworkTestSupport.h"

#include <algorithm>

using namespace SOLVMOD;

class SolveLoop : public nettest::Network {
protected:
    bool recorded(const std::string& line) {
        const auto& m = recordedMessages();
        return std::find(m.begin(), m.end(), line) != m.end();
    }
};

// A frictionless pipe between two tanks has no resistance: the solve stops after its warning and reports a
// failure instead of success.
TEST_F(SolveLoop, ZeroFrictionLegStopsWithAFailureStatus) {
    tank(1, 100);
    tank(2, 99);
    pipe(7, 1, 2, 0.5, 100, 0.0);
    EXPECT_EQ(solve(5), -5);
    EXPECT_EQ(solveData().FailureMessage,
              "Pipe  7 has zero friction. The flowrate cannot be calculated. In this context a friction model for the "
              "pipe is required.");
}

TEST_F(SolveLoop, IterationLimitsEndWithTheirMessages) {
    // Between two tanks there is no pressure to solve; under a small fixed flow relaxation the outer
    // iterations run out.
    tank(1, 100);
    tank(2, 60);
    pipe(1, 1, 2, 0.5, 2000, 0.02);
    settings_.MaximumIterations = 10;
    settings_.RelaxationType = 1;
    settings_.FlowRelaxation = 0.05;
    settings_.PresRelaxation = 1.0;
    EXPECT_EQ(solve(7), -1);
    EXPECT_EQ(solveData().FailureMessage, "Did not converge on Flow solution in 10 iterations.");
    // With a junction to solve for, three Newton steps are not enough for its pressure. Its feed is two pipes side
    // by side: a network without loops takes a single pressure step per march and runs out of outer iterations.
    SetUp();
    tank(1, 100);
    tank(2, 60);
    int16_t a = branch(3);
    net().Jct(a).IsThereBoundaryFlow = true;
    pipe(1, 1, a, 0.5, 2000, 0.02);
    pipe(2, a, 2, 0.5, 2000, 0.02);
    pipe(3, 1, a, 0.5, 2000, 0.02);
    settings_.MaximumIterations = 3;
    settings_.RelaxationType = 0;
    EXPECT_EQ(solve(7), -2);
    EXPECT_EQ(solveData().FailureMessage, "Did not converge on pressure solution in 3 iterations.");
    // With room to converge, the junction fed by one pipe converges and balances.
    nextModel();
    SetUp();
    tank(1, 100);
    tank(2, 60);
    a = branch(3);
    net().Jct(a).IsThereBoundaryFlow = true;
    pipe(1, 1, a, 0.5, 2000, 0.02);
    pipe(2, a, 2, 0.5, 2000, 0.02);
    settings_.MaximumIterations = 1000;
    EXPECT_EQ(solve(7), 0);
    EXPECT_NEAR(pipeFlow(1), pipeFlow(2), 1e-5 * pipeFlow(1));
    EXPECT_GT(solveData().TotalIterations, 3);
}

// When the flows have converged and only the energy pass keeps failing (here under a tolerance that no pass can
// meet), the iterations run out on the temperatures: the failure names them, not the flow, with the status whose
// text says so.
TEST_F(SolveLoop, IterationsHeldOnlyByTheEnergyEndAsATemperatureFailure) {
    struct Case {
        double enthalpyTolerance;
        double flowRelaxation;  // 1 for none; small, the flows cannot settle within the limit
        int32_t status;
        const char* message;
    };
    const Case cases[] = {
        {-1.0, 1.0, -4, "Did not converge on Temperature solution in 40 iterations."},
        // With the energy passing too, the same network converges within the limit.
        {1e-6, 1.0, 0, ""},
        // Flows still moving when the limit comes: the flow is what failed, whatever the energy did.
        {-1.0, 0.05, -1, "Did not converge on Flow solution in 40 iterations."},
    };
    for (const Case& c : cases) {
        SetUp();
        tank(1, 100, 600);
        const int16_t a = branch(2);
        tank(3, 60);
        pipe(1, 1, a, 0.5, 500, 0.02);
        pipe(2, a, 3, 0.5, 500, 0.02);
        settings_.MaximumIterations = 40;
        settings_.EnergyBalance = true;
        settings_.EnthTolType = 1;
        settings_.EnthRelTol = c.enthalpyTolerance;
        if (c.flowRelaxation < 1.0) {
            settings_.RelaxationType = 1;
            settings_.FlowRelaxation = c.flowRelaxation;
        }
        EXPECT_EQ(solve(6), c.status) << c.message;
        EXPECT_EQ(solveData().FailureMessage, c.message);
        if (c.status != -1) {
            EXPECT_NEAR(pipeFlow(1), pipeFlow(2), 1e-5 * pipeFlow(1)) << "the flows converged";
        }
    }
}

// The lumped start solves with the lumped adiabatic method first, says so, and solves again with the method
// chosen; the result is that method's.
TEST_F(SolveLoop, LumpedStartThenTheChosenMethod) {
    auto build = [this] {
        tank(1, 100);
        const int16_t out = outflow(2, 3.0);
        pipe(1, 1, out, 0.5, 5000, 0.015);
        return out;
    };
    int16_t out = build();
    settings_.Segments = 10;
    ASSERT_EQ(solve(5), 0);
    const double direct = net().Jct(out).OutputPressureStag;
    EXPECT_FALSE(recorded("Model converged using Lumped Adiabatic method"));
    SetUp();
    out = build();
    flow().Settings.UseLumpedMethodToInitialize = true;
    ASSERT_EQ(solve(5), 0);
    EXPECT_TRUE(recorded("Model converged using Lumped Adiabatic method"));
    EXPECT_EQ(flow().Settings.Method, 5);
    EXPECT_NEAR(net().Jct(out).OutputPressureStag, direct, 1e-6 * direct);
}

// A lumped start that runs out of iterations still hands over to the chosen method, and says that it did not
// converge rather than that it did.
TEST_F(SolveLoop, ALumpedStartAtItsLimitSaysItDidNotConverge) {
    tank(1, 100);
    const int16_t out = outflow(2, 3.0);
    pipe(1, 1, out, 0.5, 5000, 0.015);
    settings_.Segments = 10;
    settings_.MaximumIterations = 1;
    flow().Settings.UseLumpedMethodToInitialize = true;
    EXPECT_EQ(solve(5), -1);
    EXPECT_TRUE(recorded("Lumped Adiabatic method did not converge in 1 iterations; its last state starts the selected method"));
    EXPECT_FALSE(recorded("Model converged using Lumped Adiabatic method"));
    EXPECT_EQ(flow().Settings.Method, 5);
}

// A silent run leaves the run's counters as they were.
TEST_F(SolveLoop, SilentRunKeepsTheCounters) {
    tank(1, 100);
    tank(2, 90);
    const int16_t a = branch(3);
    net().Jct(a).IsThereBoundaryFlow = true;
    pipe(1, 1, a, 0.5, 500, 0.02);
    pipe(2, a, 2, 0.5, 500, 0.02);
    ASSERT_EQ(solve(7), 0);
    const int32_t total = solveData().TotalIterations, pressure = solveData().TotalPressureIterations;
    int32_t mode = 3;
    int16_t failed = 0;
    net().Jct(1).OutputPressureStag = 110;
    SolveNetwork(run(), mode, failed, "");
    EXPECT_EQ(flow().SolverStatus, 0);
    EXPECT_EQ(solveData().TotalIterations, total);
    EXPECT_EQ(solveData().TotalPressureIterations, pressure);
    EXPECT_GT(pipeFlow(1), 0.0);
}

namespace {

// A special junction that changes its state once after the first converged solve.
class ChangesOnce : public SpecialJunctionStates {
public:
    int16_t CheckControlAndReliefValves(const NetworkRun&, int32_t, int32_t index) override {
        EXPECT_EQ(index, -1);
        return calls++ == 0 ? 0 : -1;
    }
    int calls = 0;
};

}  // namespace

TEST_F(SolveLoop, SpecialStateChangeRestartsTheSolve) {
    tank(1, 100);
    tank(2, 90);
    const int16_t a = branch(3);
    net().Jct(a).IsThereBoundaryFlow = true;
    pipe(1, 1, a, 0.5, 500, 0.02);
    pipe(2, a, 2, 0.5, 500, 0.02);
    ChangesOnce checker;
    checks = &checker;
    solveData().SpecialStatesPossible = true;
    ASSERT_EQ(solve(7), 0);
    EXPECT_EQ(checker.calls, 0);  // the fixture's reset cleared the flag: nothing is checked
    solveData().SpecialStatesPossible = true;
    int32_t mode = 1;
    int16_t failed = 0;
    SolveNetwork(run(), mode, failed, "", -1, nullptr, &checker);
    EXPECT_EQ(flow().SolverStatus, 0);
    EXPECT_EQ(checker.calls, 2);
    EXPECT_TRUE(recorded("Checking for special junction states..."));
    EXPECT_TRUE(recorded("Re-running Solver because one or more special junction states changed..."));
    // Checks installed for the program are not a solve's own: a solve handed none checks nothing.
    ChangesOnce installed;
    Link<SpecialJunctionStates>::Scoped link(&installed);
    solveData().SpecialStatesPossible = true;
    SolveNetwork(run(), mode, failed, "");
    EXPECT_EQ(installed.calls, 0);
}

namespace {

// A valve whose every check changes its state again (or, without a junction to flip, reports a change that
// changes nothing): the solve would restart without end.
class NeverSettles : public SpecialJunctionStates {
public:
    explicit NeverSettles(int16_t junction) : junction_(junction) {}
    int16_t CheckControlAndReliefValves(const NetworkRun& run, int32_t, int32_t) override {
        ++calls;
        if (junction_ > 0) run.net.Jct(junction_).State = static_cast<int16_t>(1 - run.net.Jct(junction_).State);
        return 0;
    }
    int calls = 0;

private:
    int16_t junction_;
};

}  // namespace

TEST_F(SolveLoop, AValveStateThatNeverSettlesEndsTheSolveNamingTheValve) {
    struct Case {
        bool flips;
        int calls;
        const char* message;
    };
    const Case cases[] = {
        {false, 13, "The state of the valves changed 12 times without settling: each state's answer calls for the other."},
        {true, 7, "The state of junction 3 (Relief) changed 7 times without settling: each state's answer calls for the other."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        tank(1, 100);
        tank(2, 90);
        int16_t a = 0;
        if (c.flips) {
            a = branch(3);
            net().Jct(a).IsThereBoundaryFlow = true;
            net().Jct(a).Name = "Relief";
            pipe(1, 1, a, 0.5, 500, 0.02);
            pipe(2, a, 2, 0.5, 500, 0.02);
        } else {
            pipe(1, 1, 2, 0.5, 1000, 0.02);  // two junctions: at most 12 restarts
        }
        NeverSettles checker(a);
        checks = &checker;
        ASSERT_EQ(setUpSolve(7), 0);
        solveData().SpecialStatesPossible = true;
        EXPECT_EQ(solveSetUp(), -1);
        EXPECT_EQ(checker.calls, c.calls);
        EXPECT_EQ(solveData().FailureCause, c.message);
        checks = nullptr;
    }
}

// Two inflows of 1 and 3 lbm/s at 100 and 200 Btu/lbm mix to 175 Btu/lbm.
TEST_F(SolveLoop, MixingWeighsTheInflowsByTheirFlows) {
    tank(1, 100);
    tank(2, 100);
    const int16_t a = branch(3);
    const int16_t out = outflow(4, 4.0);
    pipe(1, 1, a, 0.5, 100, 0.02);
    pipe(2, 2, a, 0.5, 100, 0.02);
    pipe(3, a, out, 0.5, 100, 0.02);
    ASSERT_EQ(solve(7), 0);
    setPipeFlow(1, 1.0);
    setPipeFlow(2, 3.0);
    CopyLegFlowsToPipes(net(), 0);
    SyncPipeFlows(run());
    sp(1).OutputEnthalpyStag[2] = 100.0;
    sp(2).OutputEnthalpyStag[2] = 200.0;
    solveData().AllPipesIsothermal = false;
    MixJunctionEnthalpies(run(), true);
    EXPECT_NEAR(sj(a).OutputEnthalpyStag, 175.0, 1e-12);
}

namespace {

class CancelAfter : public RunPauseCancel {
public:
    explicit CancelAfter(int polls) : left_(polls) {}
    bool Cancelled() override { return --left_ < 0; }
    bool Paused() override { return false; }

private:
    int left_;
};

}  // namespace

TEST_F(SolveLoop, CancelEndsTheSolveWithItsStatus) {
    tank(1, 100);
    tank(2, 90);
    const int16_t a = branch(3);
    net().Jct(a).IsThereBoundaryFlow = true;
    pipe(1, 1, a, 0.5, 500, 0.02);
    pipe(2, a, 2, 0.5, 500, 0.02);
    ASSERT_EQ(solve(7), 0);
    CancelAfter cancel(3);
    Link<RunPauseCancel>::Scoped link(&cancel);
    net().Jct(1).OutputPressureStag = 120;
    int32_t mode = 1;
    int16_t failed = 0;
    SolveNetwork(run(), mode, failed, "");
    EXPECT_EQ(flow().SolverStatus, -3);
    EXPECT_EQ(PollPauseCancel(run()), -1);
}

// A model solved after others in one process solves exactly as it does alone: the same iterations and the same
// answers, to the last bit.
TEST_F(SolveLoop, AModelSolvesAlikeBeforeAndAfterAnother) {
    struct Outcome {
        int32_t status, total, pressure;
        std::vector<double> pressures, flows;
    };
    auto solveA = [this] {
        const int16_t supply = tank(1, 100);
        const int16_t a = branch(3);
        net().Jct(a).IsThereBoundaryFlow = true;
        const int16_t out = outflow(4, 2.0);
        const int16_t receiver = tank(2, 70);
        pipe(1, supply, a, 0.4, 1500, 0.018);
        pipe(2, a, out, 0.3, 800, 0.02);
        pipe(3, a, receiver, 0.3, 1200, 0.02);
        settings_.Segments = 4;
        Outcome o{solve(5), solveData().TotalIterations, solveData().TotalPressureIterations, {}, {}};
        for (int32_t j = 1; j <= net().NumJcts(); ++j) o.pressures.push_back(net().Jct(j).OutputPressureStag);
        for (int16_t p = 1; p <= net().NumPipes(); ++p) o.flows.push_back(pipeFlow(p));
        return o;
    };
    const Outcome first = solveA();
    ASSERT_EQ(first.status, 0);

    // A bigger model with other sizes, temperatures and flows between the two runs of the first.
    nextModel();
    const int16_t source = tank(1, 400, 600);
    const int16_t b = branch(2);
    net().Jct(b).IsThereBoundaryFlow = true;
    const int16_t o1 = outflow(3, 4.0), o2 = outflow(4, 1.5);
    pipe(1, source, b, 0.25, 300, 0.015);
    pipe(2, b, o1, 0.25, 1500, 0.02);
    pipe(3, b, o2, 0.15, 400, 0.02);
    pipe(4, source, b, 0.1, 300, 0.02);
    settings_.Segments = 10;
    ASSERT_EQ(solve(5), 0);
    RecordLocalIterationFailure(run(), -2, "Mach Number", 306, 1e-3, 5e-5);

    nextModel();
    const Outcome again = solveA();
    EXPECT_EQ(again.status, first.status);
    EXPECT_EQ(again.total, first.total);
    EXPECT_EQ(again.pressure, first.pressure);
    EXPECT_EQ(again.pressures, first.pressures);
    EXPECT_EQ(again.flows, first.flows);
    EXPECT_TRUE(flow().LocalIterationFailures.empty());
}

// Failure records made before the solve (by the starting-state choke check at guessed flows, or left by an earlier
// run) are not the answer's: a converged solve whose marches all met their tolerances reports none.
TEST_F(SolveLoop, FailuresMadeBeforeTheSolveDoNotOutliveIt) {
    tank(1, 100);
    const int16_t out = outflow(2, 1.0);
    pipe(1, 1, out, 0.5, 2000, 0.02);
    beforeInitialize = [this] { RecordLocalIterationFailure(run(), 0, "Leg March", 321, -0.9e30, -0.9e30); };
    ASSERT_EQ(solve(5), 0);
    EXPECT_TRUE(flow().LocalIterationFailures.empty());
    EXPECT_FALSE(recorded("A local iteration parameter did not meet required tolerance. Retry #1."));
}
