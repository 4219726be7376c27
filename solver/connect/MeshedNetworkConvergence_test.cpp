// A meshed network whose junctions start far from the supply's temperature: the energy changes that travel
// through it must not hold the outer iterations once the flows have come close to their answer.
#include "solver/connect/AirModelTestSupport.h"

#include "solver/connect/NetworkConnection.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolve.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/SetupNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace SOLVMOD {
namespace {

class MeshedConvergence : public AirModelTest {
protected:
    static constexpr int16_t kRungs = 40;
    static constexpr double kDiameter = 2.0 / 12.0, kLength = 50.0, kRungDiameter = 1.0 / 12.0, kRungLength = 150.0;
    static constexpr float kFriction = 0.02f;
    // The enthalpies crossed one leg per outer iteration and the solve took 90 outer iterations; carried, 49.
    static constexpr int32_t kOuterBound = 60;

    // A ladder: rail A (junctions 2 .. kRungs + 1) and rail B (kRungs + 2 .. 2 kRungs + 1) of 2 in pipes, a
    // rung of 1 in pipe between the facing junctions, tank J1 at 100 psia feeding the start of rail A and tank
    // J(2 kRungs + 2) at 95 psia taking from the end of rail B: the rungs carry flow from A to B, next to none in
    // the middle. Every junction between the tanks starts at `guessF` deg. F; the tanks are at 70 deg. F.
    void buildLadder(double guessF) {
        airTank(1, 100.0f);
        for (int16_t j = 2; j <= 2 * kRungs + 1; ++j) {
            CJctCommon& branch = add(1, j);
            branch.InitialTemperature = guessF;
            branch.InitialTemperatureUnits = "deg. F";
        }
        const int16_t last = 2 * kRungs + 2;
        airTank(last, 95.0f);
        int16_t pipe = 0;
        const auto railA = [](int16_t i) { return static_cast<int16_t>(1 + i); };
        const auto railB = [](int16_t i) { return static_cast<int16_t>(kRungs + 1 + i); };
        frictionPipe(++pipe, 1, railA(1), kDiameter, kLength, kFriction);
        for (int16_t i = 1; i < kRungs; ++i) {
            frictionPipe(++pipe, railA(i), railA(static_cast<int16_t>(i + 1)), kDiameter, kLength, kFriction);
            frictionPipe(++pipe, railB(i), railB(static_cast<int16_t>(i + 1)), kDiameter, kLength, kFriction);
        }
        for (int16_t i = 1; i <= kRungs; ++i) frictionPipe(++pipe, railA(i), railB(i), kRungDiameter, kRungLength, kFriction);
        frictionPipe(++pipe, railB(kRungs), last, kDiameter, kLength, kFriction);
    }

    struct Answer {
        int32_t outerIterations = 0;
        std::vector<double> pressures, flows;
    };

    Answer solve(double guessF) {
        clearModel();
        buildLadder(guessF);
        RunState run;
        const RunOutcome outcome = RunModel(run, OpenModel());
        EXPECT_TRUE(outcome.Ran);
        EXPECT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        const SetupNetwork& net = run.network();
        Answer a;
        a.outerIterations = run.solve().TotalIterations;
        for (int32_t j = 1; j <= net.NumJcts(); ++j) a.pressures.push_back(net.Jct(j).OutputPressureStag);
        for (int32_t p = 1; p <= net.NumPipes(); ++p) a.flows.push_back(net.Pipe(p).OutputFlowPipe);
        return a;
    }
};

// Starting 10 deg. F above the supply, the junctions' enthalpies reach the supply's only as the mixing carries
// it along the 80 legs between the tanks. Once the flows had come within reach of their tolerance, each arrival
// of the supply's enthalpy at a junction moved its legs' flows again, and the solve went on for about an outer
// iteration per leg of that path. The answer is that of a start from the supply's own temperature.
TEST_F(MeshedConvergence, AHotStartSettlesWithoutAnOuterIterationPerLegAndGivesTheSameAnswer) {
    const Answer hot = solve(80.0);
    const Answer even = solve(70.0);
    EXPECT_LE(hot.outerIterations, kOuterBound) << "outer iterations";
    ASSERT_EQ(hot.flows.size(), even.flows.size());
    ASSERT_EQ(hot.pressures.size(), even.pressures.size());
    for (size_t j = 0; j < hot.pressures.size(); ++j) EXPECT_NEAR(hot.pressures[j], even.pressures[j], 1e-4 * even.pressures[j]) << "J" << j + 1;
    double largest = 0.0;
    for (double w : even.flows) largest = std::max(largest, std::fabs(w));
    ASSERT_GT(largest, 0.0);
    // The flow tolerance of the solution control (1e-4 relative) on each pipe, twice for two converged answers; a
    // line that carries no flow settles anywhere below the solve's smallest leg flow, on either side of zero.
    for (size_t p = 0; p < hot.flows.size(); ++p)
        EXPECT_NEAR(hot.flows[p], even.flows[p], 2e-4 * std::fabs(even.flows[p]) + std::max(1e-6 * largest, 2 * kSmallLegFlow))
            << "P" << p + 1;
    // Mass balance at the supply and the delivery: what leaves the first tank arrives at the second.
    EXPECT_NEAR(hot.flows.front(), hot.flows.back(), 1e-3 * std::fabs(hot.flows.front()));
}

// Tank J1 (100 psia) -P1-> compressor J2 -P2-> J3, two parallel pipes J3 -> J4 (P3 of 300 ft, P4 of 75 ft),
// J4 -P5-> tank J5 (110 psia). The compressor rises 30 - 0.1 Q psid with Q in lbm/min: it runs on its curve,
// pushing air uphill through a loop. Taken with its rise a pass behind, the flows moved a tenth of the way a
// pass; with the curve's tangent in the leg's law the solve closes in as Newton's method does.
TEST_F(MeshedConvergence, AMachineOnItsCurveInALoopConvergesInFewPassesOnItsCurve) {
    airTank(1, 100.0f);
    curveCompressor(2, 30.0f, -0.1f);
    add(1, 3);
    add(1, 4);
    airTank(5, 110.0f);
    frictionPipe(1, 1, 2, kDiameter, 100.0, kFriction);
    frictionPipe(2, 2, 3, kDiameter, 100.0, kFriction);
    frictionPipe(3, 3, 4, kDiameter, 300.0, kFriction);
    frictionPipe(4, 3, 4, kDiameter, 75.0, kFriction);
    frictionPipe(5, 4, 5, kDiameter, 100.0, kFriction);
    RunState run;
    const RunOutcome outcome = RunModel(run, OpenModel());
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    EXPECT_LE(run.solve().TotalIterations, 30) << "outer iterations";

    auto flow = [&run](int32_t p) { return run.network().Pipe(p).OutputFlowPipe; };  // lbm/sec
    // The stagnation pressure at either end of a pipe (1 inlet, 2 outlet), psia.
    auto stag = [&run](int32_t p, int end) { return run.flow().pipe(p).OutputPressureStag[end]; };
    const double W = flow(1);
    ASSERT_GT(W, 0.05);
    // Mass balance at every junction.
    EXPECT_NEAR(flow(2), W, 1e-4 * W);
    EXPECT_NEAR(flow(3) + flow(4), W, 1e-4 * W);
    EXPECT_NEAR(flow(5), W, 1e-4 * W);
    // On its curve: the stagnation pressure the machine adds at the solved flow.
    const double rise = stag(2, 1) - stag(1, 2);
    const double curve = 30.0 - 0.1 * (W * 60.0);
    EXPECT_NEAR(rise, curve, 1e-3 * curve);
    // Two pipes of one size between the same junctions at low Mach number share the drop f (L/D) G² / (2 rho):
    // their flows go as one over the root of their lengths.
    EXPECT_NEAR(flow(4) / flow(3), std::sqrt(300.0 / 75.0), 0.01 * 2.0);
    // The supply reaches the delivery tank 10 psi up: the machine's rise is the friction of the path plus 10 psi.
    const double path = (stag(1, 1) - stag(1, 2)) +
                        (stag(2, 1) - stag(2, 2)) +
                        (stag(4, 1) - stag(4, 2)) +
                        (stag(5, 1) - stag(5, 2));
    EXPECT_NEAR(rise - path, 10.0, 0.05);
}

}  // namespace
}  // namespace SOLVMOD
