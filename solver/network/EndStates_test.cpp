#include "solver/network/NetworkTestSupport.h"

using namespace SOLVMOD;

class EndStates : public nettest::Network {};

// A pipe closed by a dead end stands at the pressure and temperature of the tank it hangs from, without flow.
TEST_F(EndStates, ClosedLegStandsAtItsSourceState) {
    tank(1, 100, 540);
    const int16_t out = outflow(2, 2.0);
    const int16_t dead = net().AddJct(3, SetupJctType::DeadEnd);
    pipe(1, 1, out, 0.5, 500, 0.02);
    pipe(2, 1, dead, 0.5, 300, 0.02);
    ASSERT_EQ(solve(7), 0) << solveData().FailureMessage;
    EXPECT_EQ(net().Leg(net().Pipe(2).PipeInWhichLeg).LegType, 6);
    EXPECT_EQ(pipeFlow(2), 0.0);
    for (int e = 1; e <= 2; ++e) {
        EXPECT_EQ(sp(2).OutputPressureStag[e], 100.0) << e;
        EXPECT_EQ(sp(2).OutputMachNumber[e], 0.0) << e;
        EXPECT_EQ(sp(2).OutputTemperatureStag[e], 540.0) << e;
    }
    EXPECT_EQ(net().Pipe(2).SolutionStatus, 0);
    EXPECT_LT(net().Jct(out).OutputPressureStag, 100.0);
}

// An assigned pressure given as static pressure: the march writes the stagnation pressure, temperature and
// enthalpy it derives for the leg flow back into the junction.
TEST_F(EndStates, StaticAssignedPressureGetsItsStagnationState) {
    const int16_t ap = net().AddJct(1, SetupJctType::AssignedPressure);
    net().Jct(ap).OutputPressureStag = net().Jct(ap).BoundaryPressure = 50.0;
    const int16_t out = outflow(2, 2.0);
    pipe(1, ap, out, 0.25, 20, 0.02);
    net().Jct(ap).OutputPressureStag = 50.0;
    ASSERT_EQ(solve(6), 0);
    // The fixture solved it as a stagnation pressure; now as a static one.
    sj(ap).Stagnation = 1;
    sj(ap).OutputPressureStatic = 50.0;
    sj(ap).OutputTemperatureStatic = 530.0;
    double endP0 = 0;
    bool choked = false;
    int32_t p = 0;
    MarchLeg(run(), 1, net().Leg(1).FlowLeg, endP0, choked, p, 0.99f);
    ASSERT_FALSE(choked);
    const double M = sp(1).OutputMachNumber[1], k = sp(1).OutputGamma[1];
    ASSERT_GT(M, 0.1);
    const double F = 1 + (k - 1) / 2 * M * M;
    EXPECT_NEAR(net().Jct(ap).OutputPressureStag, 50.0 * std::pow(F, k / (k - 1)), 1e-4);
    EXPECT_NEAR(sj(ap).OutputTemperatureStag, 530.0 * F, 1e-3);
    EXPECT_NEAR(sj(ap).OutputEnthalpyStag, sp(1).OutputEnthalpyStag[1], 1e-9);
}

TEST_F(EndStates, ZeroFlowMarchesForwardAndKeepsThePressure) {
    tank(1, 100);
    const int16_t a = branch(2);
    tank(3, 90);
    pipe(1, 1, a, 0.5, 100, 0.02);
    pipe(2, a, 3, 0.5, 100, 0.02);
    ASSERT_EQ(solve(7), 0);
    double endP0 = 0;
    bool choked = true;
    int32_t p = 0;
    MarchLeg(run(), 1, 0.0, endP0, choked, p, 0.99f);
    EXPECT_FALSE(choked);
    const CLegObject& L = net().Leg(1);
    EXPECT_EQ(p, L.PipeIndex(L.NumPipes()));  // the last pipe in the forward direction
    EXPECT_NEAR(endP0, net().Jct(L.FirstJctIndex()).OutputPressureStag, 1e-9);
}

// The lumped methods fill the interior sections after the solve: with 10 sections, sections 1 to 9 at 0.1 L
// to 0.9 L; under the adiabatic method the stagnation temperature is the same at every one.
TEST_F(EndStates, LumpedSectionsAreFilledAlongThePipe) {
    settings_.NumInternalSectionsSimplied = 10;
    tank(1, 100);
    const int16_t out = outflow(2, 5.0);
    pipe(1, 1, out, 0.5, 1000, 0.02);
    ASSERT_EQ(solve(6), 0);
    ASSERT_EQ(sp(1).NumCompSections, 10);
    const auto& records = flow().PipeSectionResults.at(1);
    ASSERT_GE(records.size(), 10u);
    float previous = 1e9f;
    for (int j = 1; j <= 9; ++j) {
        EXPECT_NEAR(records[j].Length, 100.0 * j, 1e-3) << j;
        EXPECT_NEAR(records[j].TemperatureStagnation, 530.0, 1e-3) << j;
        EXPECT_LT(records[j].PressureStagnation, previous) << j;
        previous = records[j].PressureStagnation;
    }
    EXPECT_GT(previous, net().Jct(out).OutputPressureStag);
}

// However many sections the lumped methods are set to show, the last point is the pipe's outlet at its length and
// every point before it lies inside, at its share of the length, the pressure falling along the flow.
TEST_F(EndStates, LumpedSectionsEndAtTheOutletWhateverTheirNumber) {
    for (const int16_t method : {6, 7})
        for (const int sections : {4, 10, 20}) {
            SetUp();
            settings_.NumInternalSectionsSimplied = sections;
            tank(1, 100);
            const int16_t out = outflow(2, 5.0);
            pipe(1, 1, out, 0.5, 1000, 0.02);
            ASSERT_EQ(solve(method), 0);
            const auto& records = flow().PipeSectionResults.at(1);
            ASSERT_EQ(flow().PipeSectionCount.at(1), sections) << method << " " << sections;
            ASSERT_GT(records.size(), static_cast<size_t>(sections));
            EXPECT_EQ(records[static_cast<size_t>(sections)].PressureStagnation,
                      static_cast<float>(sp(1).OutputPressureStag[2]))
                << method << " " << sections;
            for (int j = 1; j <= sections; ++j) {
                EXPECT_NEAR(records[static_cast<size_t>(j)].Length, 1000.0 * j / sections, 1e-3) << j;
                EXPECT_LT(records[static_cast<size_t>(j)].PressureStagnation,
                          records[static_cast<size_t>(j - 1)].PressureStagnation)
                    << method << " " << sections << " " << j;
            }
        }
}

// A static back pressure: the flow runs against it, and the junction's stagnation pressure is the static one
// plus the dynamic pressure of the pipe end reaching it.
TEST_F(EndStates, StaticBackPressureTakesTheArrivingDynamicPressure) {
    tank(1, 100);
    const int16_t ap = net().AddJct(2, SetupJctType::AssignedPressure);
    net().Jct(ap).OutputPressureStag = net().Jct(ap).BoundaryPressure = 80.0;
    pipe(1, 1, ap, 0.25, 100, 0.02);
    ASSERT_EQ(solve(7), 0);
    const double stagnationCase = pipeFlow(1);
    SetUp();
    tank(1, 100);
    const int16_t ap2 = net().AddJct(2, SetupJctType::AssignedPressure);
    net().Jct(ap2).OutputPressureStag = net().Jct(ap2).BoundaryPressure = 80.0;
    pipe(1, 1, ap2, 0.25, 100, 0.02);
    // Solved once as a stagnation pressure, then as a static one of the same value.
    ASSERT_EQ(solve(7), 0);
    sj(ap2).Stagnation = 1;
    sj(ap2).OutputPressureStatic = 80.0;
    int32_t mode = 1;
    int16_t failed = 0;
    SolveNetwork(run(), mode, failed, "");
    ASSERT_EQ(flow().SolverStatus, 0);
    const double M = sp(1).OutputMachNumber[2], k = sp(1).OutputGamma[2];
    ASSERT_GT(M, 0.05);
    const double expected = 80.0 * std::pow(1 + (k - 1) / 2 * M * M, k / (k - 1));
    EXPECT_NEAR(net().Jct(ap2).OutputPressureStag, expected, 0.01 * (expected - 80.0));
    // A higher stagnation pressure at the outlet leaves less drop: less flow than against 80 psia stagnation.
    EXPECT_LT(pipeFlow(1), stagnationCase);
}

TEST_F(EndStates, MarchingAPipeOutsideTheLegMarchesNothing) {
    tank(1, 100);
    const int16_t out = outflow(2, 1.0);
    const int16_t other = outflow(3, 1.0);
    pipe(1, 1, out, 0.5, 100, 0.02);
    pipe(2, 1, other, 0.5, 100, 0.02);
    ASSERT_EQ(solve(7), 0);
    const int32_t leg = net().Pipe(1).PipeInWhichLeg;
    const double before = sp(2).OutputPressureStag[2];
    double endP0 = 0;
    bool choked = false;
    int32_t p = -2;
    MarchLeg(run(), leg, 1.0, endP0, choked, p, 0.99f);
    EXPECT_EQ(endP0, -1.0);
    EXPECT_EQ(sp(2).OutputPressureStag[2], before);
}
