// Small networks whose answers are worked out here, each with a bound on its outer iterations, so that a solve
// that hangs or slides to its iteration limit fails this table instead of running out a build's clock. The
// truths are the isothermal pipe relation of PipeFlowHandCalculation.h solved by bisection, IEC 60534-2-1's
// choked gas flow and the isentropic throat flow, and no flow where a valve shuts a line.
#include "solver/connect/AirModelTestSupport.h"
#include "solver/connect/SpecialStateConnection.h"

#include "model/components/CJctOrifice.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"
#include "model/valves/ValveLossType.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/SetupNetwork.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SOLVMOD {
namespace {
namespace small_networks {

constexpr double kT = 529.67;                      // deg. R: the tanks' 70 deg. F
constexpr double kD = 2.0 / 12.0, kF = 0.02;       // ft, Darcy factor
constexpr double kShort = 1.0;                      // ft: the short pipes at each machine
constexpr double kBarPsia = 14.503773773;
constexpr double kFeetPerMeter = 3.2808398950131;

// The stagnation pressure after a pipe of length L carrying W; NaN where the pipe cannot pass it.
double after(double P0, double W, double L) { return handcalc::IsothermalOutletStagnation(P0, kT, W, kD, L, kF); }

// The flow for which `left(W)` (falling with W) meets zero, by bisection on [0, high]; a NaN counts as too much.
double bisectFlow(const std::function<double(double)>& left, double high) {
    double low = 0.0;
    for (int i = 0; i < 200; ++i) {
        const double W = 0.5 * (low + high);
        const double v = left(W);
        if (std::isfinite(v) && v > 0.0) low = W;
        else high = W;
    }
    return 0.5 * (low + high);
}

// A machine's curve: rise a + b Q psid, Q in lbm/min.
double rise(double a, double b, double W) { return a + b * W * 60.0; }

// The isentropic throat flow and IEC 60534-2-1's choked gas flow of the test air (molar mass 28.97, cp 0.24).
constexpr double kAirR = 1545.349 / 28.97, kAirCp = 0.24 * 778.169, kGamma = kAirCp / (kAirCp - kAirR);
double throatFlow(double CdA, double P0, double T0) {
    return CdA * P0 * 144.0 * std::sqrt(kGamma * handcalc::kGc / (kAirR * T0)) *
           std::pow(2.0 / (kGamma + 1.0), (kGamma + 1.0) / (2.0 * (kGamma - 1.0)));
}
double iecChokedFlow(double Cv, double xT, double p1, double rho1) {
    const double x = kGamma / 1.4 * xT;  // the ratio at which the flow chokes; Y = 2/3 there
    return 63.3 * Cv * (2.0 / 3.0) * std::sqrt(x * p1 * rho1) / 3600.0;
}

class SmallNetworks : public AirModelTest {
protected:
    RunOutcome solve(float flowTolerance = 1e-6f, int32_t limit = 3000, int32_t localLimit = 500) {
        model.Files().SolutionControl.MaximumIterations = limit;
        model.Files().SolutionControl.MaximumLocalIterations = localLimit;
        model.Files().SolutionControl.FlowRelTol = flowTolerance;
        run_ = std::make_unique<RunState>();
        NetworkSpecialStates checks{run_->driver()};
        Link<SpecialJunctionStates>::Scoped states{&checks};
        return RunModel(*run_, OpenModel(), RunRequest{});
    }
    RunState& run() { return *run_; }
    double flow(int32_t pipe) { return run().network().Pipe(pipe).OutputFlowPipe; }
    double stag(int32_t pipe, int end) { return run().flow().pipe(pipe).OutputPressureStag[end]; }
    // What flows into each junction by its pipes, less what its own boundary flow takes out: nil at every
    // junction that holds no pressure of its own.
    void expectBalanceAtEveryJunction(double scale) {
        const SetupNetwork& net = run().network();
        for (int32_t j = 1; j <= net.NumJcts(); ++j) {
            const SetupJct& jct = net.Jct(j);
            if (jct.Is(SetupJctType::Tank) || jct.Is(SetupJctType::AssignedPressure)) continue;
            double in = jct.FlowJct;
            for (int32_t p = 1; p <= net.NumPipes(); ++p) {
                const SolverPipe& sp = run().flow().pipe(p);
                if (sp.JctIndexAtPipeEnd[2] == j) in += flow(p);
                if (sp.JctIndexAtPipeEnd[1] == j) in -= flow(p);
            }
            EXPECT_NEAR(in, 0.0, 1e-4 * scale) << "junction " << jct.Number;
        }
    }
    void expectWithin(int32_t bound) {
        EXPECT_LE(run().solve().TotalIterations, bound) << "outer iterations";
        EXPECT_GT(run().solve().TotalIterations, 0);
        EXPECT_EQ(run().driver().UnmetLocalIteration, "") << "an answer resting on a missed local iteration";
    }
    CJctTank& tankAt(int16_t number, float psia) { return airTank(number, psia); }
    CPipe& pipe(int16_t number, int16_t from, int16_t to, double L) {
        CPipe& p = frictionPipe(number, from, to, kD, L, static_cast<float>(kF));
        p.SetHeatTransferModel(1);
        p.SetAmbientTemperatureUnits("deg. F");
        p.SetAmbientTemperature(70.0f);
        return p;
    }

    // A valve that reduces the pressure past it to `psia`, without a loss of its own when open.
    CJctControlValve& reducingValve(int16_t number, float psia) {
        CJctControlValve& valve = as<CJctControlValve>(add(9, number));
        valve.ValveType = ControlValveKind::PRV;
        valve.ControlValue = psia;
        valve.ControlUnits = "psia";
        valve.Stagnation = 0;
        valve.AlwaysControl = false;
        valve.LossType = ControlValveLoss::NoLoss;
        return valve;
    }
    // A check valve of K = 1 as junction `number`, open from its first pipe.
    CJctCheckValve& checkValve(int16_t number) {
        CJctCheckValve& valve = as<CJctCheckValve>(add(10, number));
        valve.LossType = 1;
        valve.LossValueUser(1.0f);
        return valve;
    }
    // Tank J1 (100 psia) -`first` ft-> check valve J2 -`second` ft-> tank J3 (`against` psia).
    void checkValveAgainstReversePressure(float against = 110.0f, double first = 200.0, double second = 200.0) {
        clearModel();
        tankAt(1, 100.0f);
        checkValve(2);
        tankAt(3, against);
        pipe(1, 1, 2, first);
        pipe(2, 2, 3, second);
    }

    // Tank J1 (10 bar, 300 K) -1 m-> the restriction J2 that `restriction` adds -1 m-> J3 held at 1.5 bar, in
    // pipes of 0.2 m.
    void restrictedLine(const std::function<void()>& restriction) {
        clearModel();
        const double D = 0.2 * kFeetPerMeter;
        CJctTank& tank = airTank(1, static_cast<float>(10.0 * kBarPsia));
        tank.Temperature = 300.0f;
        tank.TemperatureUnits = "deg. K";
        restriction();
        CJctPressureKnown& sink = as<CJctPressureKnown>(add(4, 3));
        sink.Pressure = static_cast<float>(1.5 * kBarPsia);
        sink.PressureUnits = "psia";
        sink.Stagnation = 1;
        sink.Temperature = 300.0f;
        sink.TemperatureUnits = "deg. K";
        sink.Fluidname = "Air Test";
        frictionPipe(1, 1, 2, D, kFeetPerMeter, 0.015f);
        frictionPipe(2, 2, 3, D, kFeetPerMeter, 0.015f);
    }

    std::unique_ptr<RunState> run_;
};

// Tank J1 (50 psia) -200 ft-> machine J2 -short-> machine J3 -200 ft-> tank J4 (60 psia): both machines on one
// curve, 8 - 0.5 Q psid, in series. The flow meets the second tank's pressure after both rises.
TEST_F(SmallNetworks, TwoMachinesInSeriesShareTheirFlowOnTheirCurves) {
    tankAt(1, 50.0f);
    curveCompressor(2, 8.0f, -0.5f);
    curveCompressor(3, 8.0f, -0.5f);
    tankAt(4, 60.0f);
    pipe(1, 1, 2, 200.0);
    pipe(2, 2, 3, kShort);
    pipe(3, 3, 4, 200.0);
    const RunOutcome outcome = solve();
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    const double W = bisectFlow(
        [](double w) {
            double P = after(50.0, w, 200.0) + rise(8.0, -0.5, w);
            P = after(P, w, kShort) + rise(8.0, -0.5, w);
            return after(P, w, 200.0) - 60.0;
        },
        5.0);
    ASSERT_GT(W, 0.01);
    for (int32_t p = 1; p <= 3; ++p) EXPECT_NEAR(flow(p), W, 0.01 * W) << "pipe " << p;
    EXPECT_NEAR(stag(2, 1) - stag(1, 2), rise(8.0, -0.5, flow(1)), 0.01);
    expectBalanceAtEveryJunction(W);
    expectWithin(60);
}

// Tank J1 (50 psia) -200 ft-> J2, two branches each of a short pipe, a machine (8 - 0.5 Q psid) and a short pipe,
// J5 -200 ft-> tank J6 (55 psia): the like machines in parallel carry half the flow each.
TEST_F(SmallNetworks, TwoMachinesInParallelSplitTheFlowEvenly) {
    tankAt(1, 50.0f);
    add(1, 2);
    curveCompressor(3, 8.0f, -0.5f);
    curveCompressor(4, 8.0f, -0.5f);
    add(1, 5);
    tankAt(6, 55.0f);
    pipe(1, 1, 2, 200.0);
    pipe(2, 2, 3, kShort);
    pipe(3, 2, 4, kShort);
    pipe(4, 3, 5, kShort);
    pipe(5, 4, 5, kShort);
    pipe(6, 5, 6, 200.0);
    const RunOutcome outcome = solve();
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    const double W = bisectFlow(
        [](double w) {
            double P = after(after(50.0, w, 200.0), w / 2.0, kShort) + rise(8.0, -0.5, w / 2.0);
            return after(after(P, w / 2.0, kShort), w, 200.0) - 55.0;
        },
        5.0);
    ASSERT_GT(W, 0.01);
    EXPECT_NEAR(flow(1), W, 0.01 * W);
    EXPECT_NEAR(flow(6), W, 0.01 * W);
    EXPECT_NEAR(flow(2), W / 2.0, 0.01 * W);
    EXPECT_NEAR(flow(3), W / 2.0, 0.01 * W);
    expectBalanceAtEveryJunction(W);
    expectWithin(60);
}

// Tank J1 (15 psia) -100 ft-> a fan J2 -100 ft-> tank J3 (15 psia), the fan's curve 1 - 0.002 Q psid with Q the
// volume it draws in ft3/min at its suction: it runs where its rise at that volume meets the two pipes' loss.
TEST_F(SmallNetworks, AFanRunsWhereItsCurveMeetsTheLossOfItsLine) {
    tankAt(1, 15.0f);
    CJctCompressor& fan = curveCompressor(2, 1.0f, -0.002f);
    fan.FlowType = 0;
    fan.FlowUnits = "ft3/min";
    tankAt(3, 15.0f);
    pipe(1, 1, 2, 100.0);
    pipe(2, 2, 3, 100.0);
    const RunOutcome outcome = solve();
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    // The suction's volume flow from its density at the pipe's end (at its small Mach number the stagnation
    // pressure stands for the static one).
    const auto volume = [](double w, double psia) { return w * 60.0 / (psia * 144.0 / (handcalc::kAirRft * kT)); };
    const double W = bisectFlow(
        [&](double w) {
            const double suction = after(15.0, w, 100.0);
            return after(suction + 1.0 - 0.002 * volume(w, suction), w, 100.0) - 15.0;
        },
        2.0);
    ASSERT_GT(W, 0.01);
    EXPECT_NEAR(flow(1), W, 0.02 * W);
    EXPECT_NEAR(flow(2), W, 0.02 * W);
    EXPECT_NEAR(stag(2, 1) - stag(1, 2), 1.0 - 0.002 * volume(flow(1), stag(1, 2)), 0.02);
    expectWithin(60);
}

// The pressure of the second tank stands against the check valve, which closes; nothing flows. At three times
// the first tank's pressure the open valve's first solve carries a reverse flow well on its way to sonic, with the
// valve in the line's middle or at either of its ends: the valve still closes in few iterations.
TEST_F(SmallNetworks, ACheckValveAgainstReversePressureClosesInFewIterations) {
    struct Case {
        float against;
        double first, second;
    };
    const Case cases[] = {{110.0f, 200.0, 200.0}, {300.0f, 100.0, 100.0}, {300.0f, kShort, 200.0 - kShort},
                          {300.0f, 200.0 - kShort, kShort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.against << " psia against a valve " << c.first
                                          << " ft from the 100 psia tank");
        checkValveAgainstReversePressure(c.against, c.first, c.second);
        const RunOutcome outcome = solve();
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        EXPECT_NEAR(flow(1), 0.0, 1e-6);
        EXPECT_NEAR(flow(2), 0.0, 1e-6);
        expectWithin(100);
    }
}

// The same valve under a limit the first solve (the valve still open, flowing back) runs into: closing the valve
// afterwards and solving again gives no answer the run may call converged.
TEST_F(SmallNetworks, ARunThatReachedItsIterationLimitIsNeverReportedConverged) {
    checkValveAgainstReversePressure();
    const RunOutcome outcome = solve(1e-6f, 4);
    EXPECT_EQ(outcome.Status, -1);
    EXPECT_EQ(run().solve().FailureMessage, "Did not converge on Flow solution in 4 iterations.");
}

// Tanks J1 (100 psia), J2 (50 psia) and J3 (300 psia) joined at J4 by 5,000 ft pipes, the line to J3 a plain pipe
// (drawn either way) or through a check valve J5 (at either end of that line) that the 300 psia closes: J4 settles
// where what flows in meets what flows out, or, the valve shut, where the 100 psia tank feeds the 50 psia one
// through two pipes. The pipes are marched in 20 segments, which leaves the march within a part in a thousand of
// the isothermal relation (2 leave it a percent off on these long lines).
TEST_F(SmallNetworks, ThreeTanksAtABranchBalanceItsFlows) {
    constexpr double kLong = 5000.0;
    // What a pipe passes from `up` to `down` psia (negative where it flows the other way).
    const auto passes = [](double up, double down, double L) {
        if (up < down) return -bisectFlow([&](double w) { return after(down, w, L) - up; }, 20.0);
        return bisectFlow([&](double w) { return after(up, w, L) - down; }, 20.0);
    };
    enum class Line { FromTheTank, TowardTheTank, ValveAtTheTank, ValveAtTheBranch };
    const std::pair<Line, const char*> lines[] = {{Line::FromTheTank, "a plain pipe drawn from the tank"},
                                                  {Line::TowardTheTank, "a plain pipe drawn toward the tank"},
                                                  {Line::ValveAtTheTank, "a check valve at the tank"},
                                                  {Line::ValveAtTheBranch, "a check valve at the branch"}};
    for (const auto& [line, what] : lines) {
        SCOPED_TRACE(what);
        const bool withValve = line == Line::ValveAtTheTank || line == Line::ValveAtTheBranch;
        clearModel();
        tankAt(1, 100.0f);
        tankAt(2, 50.0f);
        tankAt(3, 300.0f);
        add(1, 4);
        pipe(1, 1, 4, kLong);
        pipe(2, 4, 2, kLong);
        if (withValve) {
            checkValve(5);
            const bool atTank = line == Line::ValveAtTheTank;
            pipe(3, 4, 5, atTank ? kLong : kShort);
            pipe(4, 5, 3, atTank ? kShort : kLong);
        } else if (line == Line::FromTheTank) {
            pipe(3, 3, 4, kLong);
        } else {
            pipe(3, 4, 3, kLong);
        }
        model.Files().SolutionControl.Segments = 20.0f;
        model.Files().SolutionControl.SegmentUnits = "None";
        const RunOutcome outcome = solve();
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        // The junction's pressure by bisection on its balance, which falls as the pressure rises.
        double low = 50.0, high = withValve ? 100.0 : 300.0;
        for (int i = 0; i < 100; ++i) {
            const double P = 0.5 * (low + high);
            const double net = passes(100.0, P, kLong) - passes(P, 50.0, kLong) + (withValve ? 0.0 : passes(300.0, P, kLong));
            (net > 0.0 ? low : high) = P;
        }
        const double P = 0.5 * (low + high);
        const double W1 = passes(100.0, P, kLong), W2 = passes(P, 50.0, kLong);
        EXPECT_NEAR(stag(1, 2), P, 0.001 * P);
        EXPECT_NEAR(flow(1), W1, 0.01 * std::abs(W1));
        EXPECT_NEAR(flow(2), W2, 0.01 * std::abs(W2));
        if (withValve) {
            EXPECT_NEAR(flow(3), 0.0, 1e-6);
            EXPECT_NEAR(flow(4), 0.0, 1e-6);
        } else {
            const double W3 = line == Line::FromTheTank ? W2 - W1 : W1 - W2;
            EXPECT_NEAR(flow(3), W3, 0.01 * std::abs(W3));
        }
        expectBalanceAtEveryJunction(W2);
        expectWithin(100);
    }
}

// Tank J1 (100 psia) -200 ft-> J2 -200 ft-> tank J3 (90 psia), and from J2 -200 ft-> a closed valve J4 -200 ft->
// tank J5 (20 psia): the closed valve splits the network; the line to J3 carries what two pipes pass from 100 to
// 90 psia, the closed line nothing.
TEST_F(SmallNetworks, AClosedValveCutsItsLineOffTheNetwork) {
    tankAt(1, 100.0f);
    add(1, 2);
    tankAt(3, 90.0f);
    CJctCommon& valve = add(8, 4);
    valve.SpecialCondition(1);
    tankAt(5, 20.0f);
    pipe(1, 1, 2, 200.0);
    pipe(2, 2, 3, 200.0);
    pipe(3, 2, 4, 200.0);
    pipe(4, 4, 5, 200.0);
    const RunOutcome outcome = solve();
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    const double W = bisectFlow([](double w) { return after(after(100.0, w, 200.0), w, 200.0) - 90.0; }, 10.0);
    EXPECT_NEAR(flow(1), W, 0.01 * W);
    EXPECT_NEAR(flow(2), W, 0.01 * W);
    EXPECT_EQ(flow(3), 0.0);
    EXPECT_EQ(flow(4), 0.0);
    expectWithin(60);
}

// Tank J1 (100 psia) -200 ft-> J2 -200 ft-> a valve J3 reducing to `set` psia -200 ft-> tank J4 (`delivery` psia),
// J2 a valve reducing to 70 psia or a machine of 8 - 0.05 Q psid: the valve at J3 holds its pressure, so the flow is
// what the last pipe passes from it to the delivery; the valve at J2 holds its own, the machine runs on its curve.
TEST_F(SmallNetworks, AReducingValveSetsTheFlowOfTheLineBehindIt) {
    struct Case {
        const char* what;
        bool machineFirst;
        float set, delivery;
    };
    const Case cases[] = {{"two reducing valves in series", false, 50.0f, 30.0f},
                          {"a machine feeding a reducing valve", true, 60.0f, 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearModel();
        tankAt(1, 100.0f);
        if (c.machineFirst) curveCompressor(2, 8.0f, -0.05f);
        else reducingValve(2, 70.0f);
        reducingValve(3, c.set);
        tankAt(4, c.delivery);
        for (int16_t p = 1; p <= 3; ++p) pipe(p, p, static_cast<int16_t>(p + 1), 200.0);
        const RunOutcome outcome = solve();
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        const double W = bisectFlow([&c](double w) { return after(c.set, w, 200.0) - c.delivery; }, 10.0);
        for (int32_t p = 1; p <= 3; ++p) EXPECT_NEAR(flow(p), W, 0.01 * W) << "pipe " << p;
        EXPECT_NEAR(stag(3, 1), c.set, 0.1);
        if (c.machineFirst) EXPECT_NEAR(stag(2, 1) - stag(1, 2), rise(8.0, -0.05, flow(1)), 0.01);
        else EXPECT_NEAR(stag(2, 1), 70.0, 0.1);
        expectBalanceAtEveryJunction(W);
        expectWithin(60);
    }
}

// Tank J1 (10 bar, 300 K) -1 m of 0.2 m pipe-> a restriction J2 (a valve or an orifice) -1 m-> static back pressure J3 of 1.5 bar: far
// below the restriction's choking ratio, at any flow tolerance the flow is the restriction's choked flow at the
// state entering it, and the choke sets it in a few iterations.
TEST_F(SmallNetworks, AChokedRestrictionConvergesAtEveryFlowTolerance) {
    constexpr float kCv = 100.0f, kXt = 0.5f, kLossK = 10.0f;
    const double D = 0.2 * kFeetPerMeter;
    const double throat = 0.25 * 3.14159265358979 / 4.0 * D * D;
    struct Case {
        const char* what;
        std::function<void()> restriction;  // adds junction J2
        bool byCv;
    };
    const auto valve = [&]() -> CJctValve& {
        CJctValve& v = as<CJctValve>(add(8, 2));
        v.ValveSource = ValveLossSource::UserSpecified;
        return v;
    };
    const Case cases[] = {
        {"valve by Cv",
         [&] {
             CJctValve& v = valve();
             v.LossType = ValveLossModel::Cv;
             v.LossValueUser(kCv);
             v.XTUser(kXt);
         },
         true},
        {"valve of a constant K with a choking area",
         [&] {
             CJctValve& v = valve();
             v.LossType = ValveLossModel::ConstantK;
             v.LossValueUser(kLossK);
             v.SetRestrictedArea(static_cast<float>(throat), "feet2");
         },
         false},
        {"orifice of a constant K with a choking area",
         [&] {
             CJctOrifice& orifice = as<CJctOrifice>(add(CJctOrifice::kTypeCode, 2));
             orifice.OrificeType = OrificeKind::UserSpecified;
             orifice.LossType = ComponentLossModel::KConstant;
             orifice.LossValueUser(kLossK);
             orifice.RestrictedArea(static_cast<float>(throat));
             orifice.RestrictedAreaUnits("feet2");
         },
         false},
    };
    for (const Case& c : cases) {
        for (const float tolerance : {1e-6f, 1e-7f, 1e-8f}) {
            SCOPED_TRACE(::testing::Message() << c.what << " at a flow tolerance of " << tolerance);
            restrictedLine(c.restriction);
            const RunOutcome outcome = solve(tolerance);
            ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
            const SolverPipe& in = run().flow().pipe(1);
            const double p1 = in.OutputPressureStatic[2], T1 = in.OutputTemperatureStatic[2];
            const double expected = c.byCv ? iecChokedFlow(kCv, kXt, p1, p1 * 144.0 / (kAirR * T1))
                                           : throatFlow(throat, in.OutputPressureStag[2], in.OutputTemperatureStag[2]);
            EXPECT_NEAR(flow(1), expected, 0.01 * expected);
            EXPECT_LT(run().solve().TotalIterations, 100) << "outer iterations";
        }
    }
}

// Tank J1 (10 bar) -1 m-> a Cv valve J2 -1 m-> J3 (1.5 bar), the valve choked, its choke's flow search allowed 20
// passes, which leave its last change about twice its tolerance of 1e-6. Where the run allows a local iteration no
// more than its own tolerance, the answer rests on a search that missed: the run keeps its answer but, with the
// retries spent, names the junction whose search missed and is no converged run. Allowed 50 times its tolerance
// (the default), the same answer converges.
TEST_F(SmallNetworks, AnAnswerRestingOnAMissedLocalIterationIsNotCalledConverged) {
    for (const float allowance : {1.0f, 50.0f}) {
        SCOPED_TRACE(::testing::Message() << "a local iteration allowed " << allowance << " times its tolerance");
        restrictedLine([&] {
            CJctValve& v = as<CJctValve>(add(8, 2));
            v.ValveSource = ValveLossSource::UserSpecified;
            v.LossType = ValveLossModel::Cv;
            v.LossValueUser(100.0f);
            v.XTUser(0.5f);
        });
        for (const auto& jct : model.JunctionList().Junctions)
            if (jct) jct->Name("Part " + std::to_string(jct->Number()));
        model.Files().SolutionControl.LocalIterationTolerance = allowance;
        const RunOutcome outcome = solve(1e-6f, 3000, 20);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        const std::vector<std::string>& lines = run().solveParts().report->Messages;
        ASSERT_FALSE(lines.empty());
        const std::string& unmet = run().driver().UnmetLocalIteration;
        if (allowance > 1.0f) {
            EXPECT_FALSE(outcome.LocalIterationMissed);
            EXPECT_EQ(unmet, "");
            EXPECT_EQ(lines.back(), "Calculations converged.");
            continue;
        }
        EXPECT_TRUE(outcome.LocalIterationMissed);
        EXPECT_EQ(unmet.rfind("Junction 1 (Part 1) Flow Rate calculation exceeded maximum local iteration limit.", 0), 0u)
            << unmet;
        EXPECT_EQ(lines.back(), "Calculations ended without convergence: " + unmet +
                                    " The results are those of the last iteration.");
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find("Retry #3.") != std::string::npos; }),
                  lines.end());
    }
}

}  // namespace small_networks
}  // namespace
}  // namespace SOLVMOD
