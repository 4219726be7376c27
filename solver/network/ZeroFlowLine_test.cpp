// A looped network whose cross line carries no flow, or next to none: the solve converges well inside the
// progress watch's limit, to the flows and pressures of the isothermal pipe relation.
#include "solver/network/NetworkTestSupport.h"

using namespace SOLVMOD;

namespace zeroflowline {

struct Case {
    const char* name;
    double W1, W2;  // outflows at the ends of the two halves (lbm/s)
};

class ZeroFlowLine : public nettest::Network, public ::testing::WithParamInterface<std::tuple<Case, int16_t, int16_t>> {};

// A tank feeds junctions A and B through equal pipes; each has an outflow, and a third equal pipe joins A to B.
// The starting guesses differ at A and B, so the cross line starts with a flow that must die away.
TEST_P(ZeroFlowLine, ConvergesWithinTheProgressWatchToTheIsothermalAnswer) {
    const auto [c, method, model] = GetParam();
    const double P0 = 100.0, D = 0.5, L = 2000.0, lambda = 0.015;
    tank(1, P0);
    const int16_t A = branch(2), B = branch(3);
    const int16_t out1 = outflow(4, c.W1), out2 = outflow(5, c.W2);
    pipe(1, 1, A, D, L, lambda);
    pipe(2, 1, B, D, L, lambda);
    pipe(3, A, out1, D, L, lambda);
    pipe(4, B, out2, D, L, lambda);
    const int16_t cross = pipe(5, A, B, D, L, lambda);
    beforeInitialize = [&] {
        sj(A).InitialPressureDefined = sj(B).InitialPressureDefined = true;
        sj(A).InitialPressure = 99.0;
        sj(B).InitialPressure = 97.0;
    };
    ASSERT_EQ(solve(method, model), 0) << solveData().FailureMessage;
    EXPECT_LT(solveData().TotalIterations, settings_.AutoDetect);

    // The independent answer: the cross flow w (A to B) that makes B's pressure the same by both ways,
    // pB² = P0² − k (W2 − w)² = pA² − k w|w| with pA² = P0² − k (W1 + w)², found by bisection.
    const double k = nettest::squareLossPerFlowSquared(D, L, lambda, isothermalT);
    auto mismatch = [&, &c = c](double w) {
        const double pA2 = P0 * P0 - k * (c.W1 + w) * (c.W1 + w);
        return (pA2 - k * w * std::fabs(w)) - (P0 * P0 - k * (c.W2 - w) * (c.W2 - w));
    };
    double lo = -0.5 * (c.W1 + c.W2), hi = 0.5 * (c.W1 + c.W2);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (mismatch(mid) > 0.0 ? lo : hi) = mid;  // the mismatch falls as w grows
    }
    const double w = 0.5 * (lo + hi);
    const double pA = std::sqrt(P0 * P0 - k * (c.W1 + w) * (c.W1 + w));
    const double pB = std::sqrt(P0 * P0 - k * (c.W2 - w) * (c.W2 - w));

    EXPECT_NEAR(pipeFlow(1), c.W1 + w, 1e-4 * c.W1);
    EXPECT_NEAR(pipeFlow(2), c.W2 - w, 1e-4 * c.W2);
    // The cross flow to 2 % of the imbalance that drives it, and within the small-flow bound of a line with none.
    EXPECT_NEAR(pipeFlow(cross), w, std::max(0.02 * std::fabs(w), kSmallLegFlow));
    // The pipe relation above leaves out the acceleration term (2 ln p1/p2 against λL/D 60).
    EXPECT_NEAR(net().Jct(A).OutputPressureStag, pA, 0.01 * (P0 - pA));
    EXPECT_NEAR(net().Jct(B).OutputPressureStag, pB, 0.01 * (P0 - pB));
}

// The lumped isothermal relation resolves a leg's loss only to its own tolerance (about 1e-6 psi), far above the
// loss of a flow of a few millionths of a lbm/s, so the near-zero imbalances are solved by the marched method.
INSTANTIATE_TEST_SUITE_P(
    Lines, ZeroFlowLine,
    ::testing::Values(std::tuple<Case, int16_t, int16_t>{Case{"NoFlowLumped", 1.0, 1.0}, 7, 0},
                      std::tuple<Case, int16_t, int16_t>{Case{"NoFlowMarched", 1.0, 1.0}, 5, 1},
                      std::tuple<Case, int16_t, int16_t>{Case{"TwentyMicroImbalanceMarched", 1.0, 1.00002}, 5, 1},
                      std::tuple<Case, int16_t, int16_t>{Case{"TwoMicroImbalanceMarched", 1.0, 1.000002}, 5, 1}),
    [](const auto& info) { return std::string(std::get<0>(info.param).name); });

}  // namespace zeroflowline
