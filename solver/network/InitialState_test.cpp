#include "solver/network/NetworkTestSupport.h"

using namespace SOLVMOD;
using namespace nettest;

namespace {

struct GuessCase {
    bool g1, g2, g3;
    double w1, w2, w3;
    double expectedAlongP1;  // 0: no guess, the Mach 0.1 estimate stands
};

class InitialFlowGuess : public Network, public ::testing::WithParamInterface<GuessCase> {};

// Tank J1 -P1-> J2 <-P2- J3 -P3-> tank J4: one leg of three pipes, the middle one drawn against the others.
// The largest guess wins, signed by the pipe's direction in the leg; the first of equal guesses is kept.
TEST_P(InitialFlowGuess, LargestUserGuessAlongALegStartsIt) {
    const GuessCase c = GetParam();
    tank(1, 100);
    branch(2);
    branch(3);
    tank(4, 99.9);
    pipe(1, 1, 2, 0.5, 100, 0.02);
    pipe(2, 3, 2, 0.5, 100, 0.02);
    pipe(3, 3, 4, 0.5, 100, 0.02);
    beforeInitialize = [&] {
        sp(1).InitialFlowDefined = c.g1, sp(1).InitialFlow = c.w1;
        sp(2).InitialFlowDefined = c.g2, sp(2).InitialFlow = c.w2;
        sp(3).InitialFlowDefined = c.g3, sp(3).InitialFlow = c.w3;
    };
    initializeOnly = true;
    ASSERT_EQ(solve(5), 0);
    ASSERT_EQ(net().NumLegs(), 1);
    if (c.expectedAlongP1 != 0.0) {
        EXPECT_NEAR(pipeFlow(1), c.expectedAlongP1, 1e-9);
        EXPECT_NEAR(pipeFlow(2), -c.expectedAlongP1, 1e-9);
        EXPECT_NEAR(pipeFlow(3), c.expectedAlongP1, 1e-9);
    } else {
        // Isentropic flow at Mach 0.1 from the supply's stagnation state.
        const double A = 3.14159265358979 * 0.25 / 4.0;
        const double rho0 = 100.0 * 144.0 / (kAirRft * 530.0);
        const double a0 = std::sqrt(1.4 * nettest::kGc * kAirRft * 530.0);
        const double expected = rho0 * a0 * A * 0.1 * std::pow(1.0 + 0.2 * 0.01, -3.0);
        EXPECT_NEAR(std::fabs(pipeFlow(1)), expected, 1e-3 * expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InitialFlowGuess,
    ::testing::Values(GuessCase{true, true, true, 2.0, -3.0, -3.0, 3.0},     // P3's -3 ties P2's and loses
                      GuessCase{true, false, true, 2.0, -9.0, 2.5, 2.5},    // a value without units is no guess
                      GuessCase{true, true, false, -1.0, 0.5, 0.0, -1.0},   // flow against the leg
                      GuessCase{false, false, false, 4.0, 4.0, 4.0, 0.0}));

struct HydroCase {
    int16_t source;  // 0 gravity, 1 rotation, other: none
    float field;     // g's, or rpm for a rotating system
    float sine;
    bool reversed;
    int kind;  // expected: 0 none, 1 −ρL/144 × field × sine, 2 rotating radial pipe
};

class Hydrostatics : public Network, public ::testing::WithParamInterface<HydroCase> {};

// A column of gas between two tanks at equal pressure: the body force's pressure change over the pipe.
TEST_P(Hydrostatics, PressureChangeOfPipeAndLeg) {
    const HydroCase c = GetParam();
    const double L = 200.0;
    const double rho = 100.0 * 144.0 / (kAirRft * 530.0) * std::pow(1.0 + 0.2 * 0.01, -2.5);  // static, Mach 0.1
    const double w = 2.0 * 3.14159265358979 * c.field / 60.0;
    double expected = 0.0;
    if (c.kind == 1) expected = -rho * L / 144.0 * c.field * c.sine;
    // Radial pipe from the axis outward: Δp = ρ ω² (r2² − r1²) / 2.
    if (c.kind == 2) expected = rho * w * w * (L * L) / 2.0 / nettest::kGc / 144.0;
    flow().SystemProperties.AccelerationSource = c.source;
    flow().SystemProperties.Gravity = c.field;
    tank(1, 100);
    tank(2, 100);
    const int16_t p = c.reversed ? pipe(1, 2, 1, 0.5, L, 0.02) : pipe(1, 1, 2, 0.5, L, 0.02);
    beforeInitialize = [&] {
        sp(p).SinePipe = c.sine;
        sp(p).ElevationFeetAt[1] = 0.0f;
        sp(p).ElevationFeetAt[2] = static_cast<float>(L * c.sine);
    };
    initializeOnly = true;
    ASSERT_EQ(solve(5), 0);
    if (c.kind == 2) {
        ASSERT_GE(pipeFlow(p), 0.0);  // the flow enters at the axis
    }
    const double tol = 2e-3 * std::fabs(expected) + 1e-12;
    EXPECT_NEAR(sp(p).PipeDP_Hydro, expected, tol);
    // The choking check's march replaces the leg's value with one integrated along the pipe; with the density
    // nearly constant it stays close to the start's, in the leg's own direction.
    if (c.kind != 0) {
        const CLegObject& leg = net().Leg(net().Pipe(p).PipeInWhichLeg);
        EXPECT_NEAR(leg.LegDP_Hydro, (leg.PipeIndexSigned(1) >= 0 ? 1.0 : -1.0) * expected, 0.04 * std::fabs(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Hydrostatics,
                         ::testing::Values(HydroCase{0, 1.0f, 1.0f, false, 1}, HydroCase{0, 2.0f, -0.5f, true, 1},
                                           HydroCase{0, 0.0f, 1.0f, false, 0}, HydroCase{0, 1.0f, 0.0f, false, 0},
                                           HydroCase{2, 1.0f, 1.0f, false, 0}, HydroCase{1, 10.0f, 1.0f, false, 2}));

}  // namespace

namespace {

class SetFlowStart : public Network {};

// A set-flow leg starts with the flow the junction fixes and keeps the user's own figure beside it.
TEST_F(SetFlowStart, SetFlowLegCarriesTheUsersValue) {
    tank(1, 100);
    const int16_t out = outflow(2, 2.0);
    net().Jct(out).UserFlowValue = 0.9072f;  // as entered, kg/sec
    pipe(1, 1, out, 0.5, 100, 0.02);
    initializeOnly = true;
    ASSERT_EQ(solve(5), 0);
    const CLegObject& leg = net().Leg(net().Pipe(1).PipeInWhichLeg);
    ASSERT_TRUE(leg.LegType == 4 || leg.LegType == 5) << leg.LegType;
    EXPECT_NEAR(leg.FlowLeg, 2.0, 1e-12);
    EXPECT_FLOAT_EQ(leg.FlowLegUserUnits, 0.9072f);
}

}  // namespace
