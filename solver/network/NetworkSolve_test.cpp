#include "solver/network/NetworkTestSupport.h"

using namespace SOLVMOD;
using nettest::kAirR;
using nettest::kAirRft;

namespace {

// Outlet pressure (psia) of an isothermal ideal-gas pipe from p1² − p2² = (λL/D)·G²·R·T.
double isothermalOutlet(double p1, double W, double D, double L, double lambda, double T) {
    const double A = 3.14159265358979 * D * D / 4.0, G = W / A;
    const double p1psf = p1 * 144.0;
    return std::sqrt(p1psf * p1psf - lambda * L / D * G * G * kAirRft * T / nettest::kGc) / 144.0;
}

}  // namespace

class IsothermalPipe : public nettest::Network, public ::testing::WithParamInterface<std::pair<int16_t, int16_t>> {};

// A long pipe (λL/D 600) from a tank to an assigned outflow against the analytic relation, then the same pipe
// between two tanks at those pressures gives the flow back.
TEST_P(IsothermalPipe, OutflowPressureAndFlowMatchTheAnalyticRelation) {
    const auto [method, model] = GetParam();
    const double p1 = 100.0, W = 3.0, D = 0.5, L = 20000.0, lambda = 0.015;
    const double expected = isothermalOutlet(p1, W, D, L, lambda, isothermalT);
    settings_.Segments = 20;  // the marched pipe in 20 sections
    tank(1, p1);
    const int16_t out = outflow(2, W);
    pipe(1, 1, out, D, L, lambda);
    ASSERT_EQ(solve(method, model), 0) << NetSolve().FailureMessage;
    const double p2 = net().Jct(out).OutputPressureStag;
    EXPECT_NEAR(p2, expected, 0.01 * expected);
    EXPECT_NEAR(pipeFlow(1), W, 1e-9);

    SetUp();
    tank(1, p1);
    tank(2, p2);
    pipe(1, 1, 2, D, L, lambda);
    ASSERT_EQ(solve(method, model), 0) << NetSolve().FailureMessage;
    EXPECT_NEAR(pipeFlow(1), W, 0.01 * W);
}

INSTANTIATE_TEST_SUITE_P(LumpedAndMarched, IsothermalPipe,
                         ::testing::Values(std::pair<int16_t, int16_t>{7, 0}, std::pair<int16_t, int16_t>{5, 1}));
