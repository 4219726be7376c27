#include "solver/network/NetworkTestSupport.h"

#include <algorithm>

using namespace SOLVMOD;

class FlowUpdate : public nettest::Network {};

// With automatic relaxation and 101 flow passes without a smaller change the flow relaxation falls from 0.5
// to 0.1 and the caption tells why; a relative tolerance of 1e-4, below 0.1/100, stays.
TEST_F(FlowUpdate, RelaxationFallsAfterPassesWithoutProgress) {
    NetworkSolveData& d = solveData();
    d.Settings.FlowTolType = 1;
    d.Settings.AutoDetect = 100;
    d.FlowRelaxSolver = 0.5;
    d.FlowRelTolSolver = 1e-4;
    CheckFlowProgress(run(), 1.0, 0.5, true);  // the first pass is the best so far
    for (int pass = 0; pass < 100; ++pass) CheckFlowProgress(run(), 1.0, 0.5, true);
    EXPECT_EQ(d.FlowRelaxSolver, 0.5);
    CheckFlowProgress(run(), 1.0, 0.5, true);
    EXPECT_EQ(d.FlowRelaxSolver, 0.1);
    EXPECT_EQ(d.RelaxationCaption, "Automatic: Flow rate relaxation lowered to 0.1");
    EXPECT_EQ(d.FlowRelTolSolver, 1e-4);
    EXPECT_EQ(d.NonProgressCount, 0);
    // Fixed relaxation without the automatic reduction never changes.
    d.Settings.RelaxationType = 1;
    d.Settings.AutoRelax = false;
    for (int pass = 0; pass < 300; ++pass) CheckFlowProgress(run(), 1.0, 0.5, true);
    EXPECT_EQ(d.FlowRelaxSolver, 0.1);
}

TEST_F(FlowUpdate, LegFlowFromPressuresResistanceAndChoke) {
    tank(1, 100);
    tank(2, 90);
    pipe(1, 1, 2, 0.5, 500, 0.02);
    ASSERT_EQ(solve(7), 0);
    CLegObject& L = net().Leg(1);
    const double sign = L.FirstJctIndex() == 1 ? 1.0 : -1.0;
    L.FlowLeg = sign * 2.0;
    L.RLeg = 2.5;
    L.ChokeStatus = 0;
    double q = 0.0;
    ComputeLegFlowFromPressures(run(), 1, q);
    EXPECT_NEAR(q, sign * 2.0, 1e-12);  // sqrt(10 / 2.5)
    // Choked: the upstream pressure over RLegChoke, whatever the downstream pressure.
    L.ChokeStatus = 2;
    L.RLegChoke = 40.0;
    net().Jct(2).OutputPressureStag = 10.0;
    ComputeLegFlowFromPressures(run(), 1, q);
    EXPECT_NEAR(q, sign * 2.5, 1e-12);
    // Back flow not allowed: a negative flow becomes the leg's small flow.
    L.ChokeStatus = 0;
    L.FlowLeg = 1.0;
    L.BackFlowAllowedInLeg = false;
    net().Jct(L.FirstJctIndex()).OutputPressureStag = 80.0;
    net().Jct(L.LastJctIndex()).OutputPressureStag = 90.0;
    ComputeLegFlowFromPressures(run(), 1, q);
    EXPECT_EQ(q, static_cast<double>(L.SmallFlow));
}

class Choking : public nettest::Network {};

TEST_F(Choking, EqualPressuresWithoutAddedPressureGiveNoFlow) {
    tank(1, 100);
    tank(2, 100);
    pipe(1, 1, 2, 0.5, 500, 0.02);
    ASSERT_EQ(solve(7), 0);
    EXPECT_EQ(pipeFlow(1), 0.0);
    net().Leg(1).FlowLeg = 3.0;
    EXPECT_EQ(SolveLegFlow(run(), 1), 0.0);
}

// Three pipes, the middle one narrow: the flow chokes at its outlet, inside the leg; the leg is choked, that
// pipe is marked, and the pipes after it are solved downstream of the choke.
TEST_F(Choking, ChokeInsideTheLegMarksItsPipe) {
    tank(1, 100);
    const int16_t a = branch(2), b = branch(3);
    tank(4, 10);
    pipe(1, 1, a, 1.0, 10, 0.02);
    pipe(2, a, b, 0.25, 50, 0.02);
    pipe(3, b, 4, 1.0, 10, 0.02);
    settings_.Segments = 20;
    ASSERT_EQ(solve(5), 0) << solveData().FailureMessage;
    ASSERT_EQ(net().NumLegs(), 1);
    const CLegObject& L = net().Leg(1);
    EXPECT_GE(L.ChokeStatus, 2);
    EXPECT_EQ(FindChokedPipeInLeg(net(), 1), 2);
    EXPECT_EQ(net().Pipe(1).ChokeStatus, 0);
    EXPECT_EQ(net().Pipe(3).ChokeStatus, 0);
    // The narrow pipe ends at sonic speed; the flow is the most it can pass from the supply.
    EXPECT_NEAR(sp(2).OutputMachNumber[2], 0.99, 0.011);
    const double flow = std::fabs(pipeFlow(2));
    net().Jct(4).OutputPressureStag = 5.0;
    net().Leg(1).FlowLeg = flow;
    const double lower = std::fabs(SolveLegFlow(run(), 1));
    EXPECT_NEAR(lower, flow, 1e-3 * flow);
}

class InitialState : public nettest::Network {};

// Junctions without a guess alternate 0.1 % per index below and above the mean known pressure; a junction
// inside a leg then takes the pressure the first march of its leg reaches there.
TEST_F(InitialState, GuessesAlternateAroundTheMeanAndFollowTheLength) {
    tank(1, 100);
    const int16_t a = branch(2), b = branch(3);
    tank(4, 50);
    const int16_t c = branch(5);
    net().Jct(a).IsThereBoundaryFlow = true;
    net().Jct(b).IsThereBoundaryFlow = true;
    pipe(1, 1, a, 0.5, 100, 0.02);
    pipe(2, a, b, 0.5, 100, 0.02);
    pipe(3, b, c, 0.5, 300, 0.02);
    pipe(4, c, 4, 0.5, 100, 0.02);
    using namespace SOLVMOD;
    SetPipeCount(run(), 4);
    UpdateModelStatus(net(), true, false, true);
    DetermineJunctionStatus(net(), false);
    SetLegTypes(net());
    AssignLegFlowGroups(net());
    ResetNetworkSolveData(run());
    sj(1).OutputTemperatureStag = sj(4).OutputTemperatureStag = 530;
    for (int16_t p = 1; p <= 4; ++p) {
        sp(p).Area = 0.196;
        sp(p).IDFeet = 0.5;
        sp(p).LengthTotalFeet = net().Pipe(p).LengthTotalFeet;
        sp(p).OutputRg[1] = sp(p).OutputRg[2] = nettest::kAirR;
    }
    InitializeModel(run(), true);
    ASSERT_EQ(flow().SolverStatus, 0);
    const double mean = 75.0;
    EXPECT_NEAR(net().Jct(a).OutputPressureStag, mean * (1 - 0.002), 1e-9);
    EXPECT_NEAR(net().Jct(b).OutputPressureStag, mean * (1 + 0.003), 1e-9);
    // Junction 5 sits inside the leg from 3 to 4.
    EXPECT_EQ(net().Jct(c).JctEqnNumber, 0);
    EXPECT_LT(net().Jct(c).OutputPressureStag, net().Jct(b).OutputPressureStag);
    EXPECT_GT(net().Jct(c).OutputPressureStag, 50.0);
    EXPECT_EQ(recordedMessages().front(), "Initializing model...");
    EXPECT_EQ(recordedMessages().back(), "Checking if sonic choking exists based on initial guesses...");
}

// A network of more than 999 junctions: the guesses of the far junctions must stay real pressures near the mean,
// or a first march from several times the mean into next to nothing ends at absolute zero.
TEST(StartingGuess, TheSpreadGrowsByATenthOfAPercentAndFoldsBackBeforeTheMeanIsReached) {
    const struct {
        int32_t index;
        double spread;
    } cases[] = {{1, 0.001}, {2, 0.002}, {500, 0.5}, {999, 0.999}, {1000, 0.001}, {1001, 0.002},
                 {1998, 0.999}, {1999, 0.001}, {16384, 0.001 * (16384 - 16 * 999)}, {32767, 0.001 * (32767 - 32 * 999)}};
    for (const auto& c : cases) EXPECT_NEAR(SpreadOfStartingGuess(c.index), c.spread, 1e-12) << c.index;
    for (int32_t index = 1; index <= 32767; ++index) {
        const double spread = SpreadOfStartingGuess(index);
        ASSERT_GT(spread, 0.0) << index;
        ASSERT_LT(spread, 1.0) << index;
    }
}

TEST_F(InitialState, NoJunctionOutsideTheMatrixIsAnInitializationFailure) {
    const int16_t a = branch(1), b = branch(2), c = branch(3);
    for (int16_t j : {a, b, c}) net().Jct(j).IsThereBoundaryFlow = true;
    pipe(1, a, b, 0.5, 100, 0.02);
    pipe(2, b, c, 0.5, 100, 0.02);
    pipe(3, c, a, 0.5, 100, 0.02);
    EXPECT_EQ(solve(7), -5);
    EXPECT_EQ(solveData().FailureMessage, "The following error occurred during initialization:\r\n\r\n      ");
}

class CompressorLeg : public nettest::Network, public ::testing::WithParamInterface<bool> {};

// A fan between two tanks at one pressure runs where its rise meets the losses of the two pipes: the
// stagnation pressure across it is its curve at the flow. The machine pushes from its first pipe to its
// second, whichever way the leg happens to run.
TEST_P(CompressorLeg, FanRunsWhereItsRiseMeetsThePipeLosses) {
    const bool towardTankOne = GetParam();
    tank(1, 100);
    const int16_t fan = net().AddJct(2, SetupJctType::CompressorFan);
    net().Jct(fan).ControlState = 1;
    tank(3, 100);
    const int16_t from = towardTankOne ? 3 : 1, to = towardTankOne ? 1 : 3;
    pipe(1, from, fan, 0.5, 500, 0.02);
    pipe(2, fan, to, 0.5, 500, 0.02);
    // The fixture's solve starts from fresh solver data: a machine without a curve adds nothing, so no flow.
    ASSERT_EQ(solve(7), 0);
    EXPECT_NEAR(pipeFlow(1), 0.0, 1e-6);
    CompressorMachine& c = sj(fan).Compressor;
    c.FlowType = 1;
    c.Curve = {2.0, 0.0, -0.02, 0.0, 0.0};  // 2 psid at no flow, none at 10 lbm/s
    int32_t mode = 1;
    int16_t failed = 0;
    UpdateCompressorLegPressureRise(run());
    SolveNetwork(run(), mode, failed, "");
    ASSERT_EQ(flow().SolverStatus, 0) << solveData().FailureMessage;
    const double W = pipeFlow(1);
    ASSERT_GT(W, 0.5);
    EXPECT_NEAR(pipeFlow(2), W, 1e-6 * W);
    const double rise = 2.0 - 0.02 * W * W;
    EXPECT_NEAR(sp(2).OutputPressureStag[1] - sp(1).OutputPressureStag[2], rise, 0.01 * rise);
    EXPECT_NEAR(std::fabs(net().Leg(1).CompressorDPArray), rise, 0.01 * rise);
}

INSTANTIATE_TEST_SUITE_P(BothWays, CompressorLeg, ::testing::Bool());

// A machine whose starting flow lies beyond its zero-rise flow starts at half of it, and its leg carries the
// rise at that flow.
TEST_F(CompressorLeg, StartsAtHalfTheZeroRiseFlow) {
    tank(1, 100);
    const int16_t fan = net().AddJct(2, SetupJctType::CompressorFan);
    net().Jct(fan).ControlState = 1;
    tank(3, 100);
    pipe(1, 1, fan, 0.5, 500, 0.02);
    pipe(2, fan, 3, 0.5, 500, 0.02);
    beforeInitialize = [&] {
        CompressorMachine& c = sj(fan).Compressor;
        c.FlowType = 1;
        c.Curve = {2.0, 0.0, -0.02, 0.0, 0.0};  // zero rise at 10 lbm/s
    };
    initializeOnly = true;
    ASSERT_EQ(solve(7), 0);
    const CLegObject& L = net().Leg(1);
    ASSERT_GT(std::fabs(net().Pipe(1).OutputFlowPipe), 0.0);
    EXPECT_NEAR(std::fabs(L.FlowLeg), 5.0, 1e-6);
    EXPECT_NEAR(std::fabs(L.CompressorDPArray), 2.0 - 0.02 * 25.0, 1e-6);
}

// The set-up asks the junction models for a machine's rise at a volumetric flow: the suction density turns it
// into the mass flow of a curve given against mass flow.
TEST_F(CompressorLeg, PhysicsLinkGivesTheCurveAtTheSuctionDensity) {
    tank(1, 100);
    const int16_t fan = net().AddJct(2, SetupJctType::CompressorFan);
    net().Jct(fan).ControlState = 1;
    tank(3, 100);
    pipe(1, 1, fan, 0.5, 500, 0.02);
    pipe(2, fan, 3, 0.5, 500, 0.02);
    ASSERT_EQ(solve(7), 0);
    CompressorMachine& c = sj(fan).Compressor;
    c.FlowType = 1;
    c.Curve = {2.0, 0.0, -0.02, 0.0, 0.0};
    const int16_t end = GetPipeEndAtJunction(net(), 1, fan);
    const double rho = sp(1).OutputRhoStatic[end];
    ASSERT_GT(rho, 0.0);
    JunctionPhysics& physics = *Link<JunctionPhysics>::get();
    const NetworkRun parts = run();
    EXPECT_NEAR(physics.GetCompressorCurveValue(PhysicsOf(parts), fan, 10.0), 2.0 - 0.02 * (10.0 * rho) * (10.0 * rho), 1e-9);
    EXPECT_EQ(physics.GetCompressorCurveValue(PhysicsOf(parts), 1, 10.0), 0.0);  // a tank has no curve
    EXPECT_EQ(physics.ComputeCompressorControlFlow(PhysicsOf(parts), 1), 0.0);   // nor a control flow
}

// Below the relaxation's hundredth the relative flow tolerance is lowered, and the line says so in the program's
// number form.
TEST_F(FlowUpdate, ToleranceFollowsTheLoweredRelaxationWithItsMessage) {
    NetworkSolveData& d = solveData();
    d.Settings.FlowTolType = 1;
    d.Settings.AutoDetect = 2;
    d.FlowRelaxSolver = 0.1;
    d.FlowRelTolSolver = 1e-2;
    for (int pass = 0; pass < 4; ++pass) CheckFlowProgress(run(), 1.0, 0.5, true);
    EXPECT_EQ(d.FlowRelaxSolver, 0.05);
    EXPECT_DOUBLE_EQ(d.FlowRelTolSolver, 5e-4);
    const auto& lines = recordedMessages();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Relative flow tolerance lowered to 5.0E-04 because relaxation was reduced automatically."),
              lines.end());
}

// A leg whose only neighbour at a junction is choked takes its flow from that junction's balance; when that flow
// is more than the leg itself can pass, the leg's own choked flow bounds it.
class ChokeDependentLeg : public nettest::Network {
protected:
    // Tank → pipe 1 → junction with an inflow of 0.5 lbm/s → pipe 2 (diameter D) → tank; pipe 1 choked at 5 lbm/s.
    void build(double D) {
        const int16_t supply = tank(1, 300);
        j = branch(3);
        net().Jct(j).IsThereBoundaryFlow = true;
        net().Jct(j).FlowJct = 0.5;
        const int16_t receiver = tank(2, 100);
        pipe(1, supply, j, 0.3, 200, 0.015);
        pipe(2, j, receiver, D, 200, 0.015);
        initializeOnly = true;
        ASSERT_EQ(solve(5), 0);
        legA = net().Pipe(1).PipeInWhichLeg;
        legB = net().Pipe(2).PipeInWhichLeg;
        CLegObject& A = net().Leg(legA);
        A.ChokeStatus = 2;
        A.FlowLeg = A.LastJctIndex() == j ? 5.0 : -5.0;
        CLegObject& B = net().Leg(legB);
        B.ChokeStatus = 0;
        B.FlowLeg = B.FirstJctIndex() == j ? 1.0 : -1.0;
    }
    double flowB() {
        const CLegObject& B = net().Leg(legB);
        return B.FirstJctIndex() == j ? B.FlowLeg : -B.FlowLeg;
    }
    int16_t j = 0;
    int32_t legA = 0, legB = 0;
};

TEST_F(ChokeDependentLeg, TakesTheBalanceOfItsChokedNeighbour) {
    build(0.3);
    // One pass takes the balance, a second finds nothing more to change.
    EXPECT_EQ(UpdateChokeDependentLegFlows(run()), 2);
    EXPECT_NEAR(flowB(), 5.5, 1e-12);
    EXPECT_EQ(net().Leg(legB).ChokeStatus, 1);
    EXPECT_NEAR(std::fabs(net().Pipe(2).OutputFlowPipe), 5.5, 1e-12);
}

TEST_F(ChokeDependentLeg, IsBoundedByItsOwnChokedFlow) {
    build(0.08);
    const double own = std::fabs(SolveLegFlow(run(), legB));
    ASSERT_GT(own, 0.0);
    ASSERT_LT(own, 5.5);
    net().Leg(legB).ChokeStatus = 0;
    UpdateChokeDependentLegFlows(run());
    EXPECT_LE(flowB(), own * (1 + 1e-6));
    EXPECT_GT(flowB(), 0.9 * own);
    EXPECT_GE(net().Leg(legB).ChokeStatus, 1);
}

// The speed a machine runs at: its run speed on its curve, none when switched off, and when it holds its
// discharge pressure the speed at which its curve gives the rise from the suction pressure to the set point.
TEST_F(CompressorLeg, SpeedRatioByControl) {
    tank(1, 100);
    const int16_t fan = net().AddJct(2, SetupJctType::CompressorFan);
    net().Jct(fan).ControlState = 1;
    tank(3, 100);
    pipe(1, 1, fan, 0.5, 500, 0.02);
    pipe(2, fan, 3, 0.5, 500, 0.02);
    ASSERT_EQ(solve(7), 0);
    CompressorMachine& c = sj(fan).Compressor;
    c.FlowType = 1;
    c.Curve = {2.0, 0.0, -0.02, 0.0, 0.0};
    c.SpeedSolver = 0.8;
    EXPECT_EQ(GetCompressorSpeedRatio(run(), fan), 0.8);
    net().Jct(fan).SpecialConditionSolver = 1;
    EXPECT_EQ(GetCompressorSpeedRatio(run(), fan), 0.0);
    net().Jct(fan).SpecialConditionSolver = 0;
    net().Pipe(1).OutputFlowPipe = 4.0;
    const double suction = sp(1).OutputPressureStag[GetPipeEndAtJunction(net(), 1, fan)];
    net().Jct(fan).ControlState = 6;
    net().Jct(fan).IsControlDischargePressure = true;
    net().Jct(fan).CompressorControlPressure = suction + 1.5;
    // 2 s² − 0.02 W² = 1.5 at W = 4.
    EXPECT_NEAR(GetCompressorSpeedRatio(run(), fan), std::sqrt((1.5 + 0.02 * 16.0) / 2.0), 1e-4);
}

// A curve given on the static basis adds its rise between the static pressures at the machine.
TEST_F(CompressorLeg, StaticBasisCurveRaisesTheStaticPressure) {
    tank(1, 100);
    const int16_t fan = net().AddJct(2, SetupJctType::CompressorFan);
    net().Jct(fan).ControlState = 1;
    tank(3, 100);
    pipe(1, 1, fan, 0.3, 500, 0.02);
    pipe(2, fan, 3, 0.15, 50, 0.02);  // a narrower discharge: the dynamic pressures differ
    beforeInitialize = [&] {
        CompressorMachine& c = sj(fan).Compressor;
        c.FlowType = 1;
        c.Stagnation = 1;
        c.Curve = {2.0, 0.0, -0.02, 0.0, 0.0};
    };
    ASSERT_EQ(solve(5), 0) << solveData().FailureMessage;
    const double W = std::fabs(pipeFlow(1));
    ASSERT_GT(W, 0.5);
    const double rise = 2.0 - 0.02 * W * W;
    const double suction = sp(1).OutputPressureStatic[GetPipeEndAtJunction(net(), 1, fan)];
    const double discharge = sp(2).OutputPressureStatic[GetPipeEndAtJunction(net(), 2, fan)];
    EXPECT_NEAR(discharge - suction, rise, 0.01 * rise);
    const double stagnationRise = sp(2).OutputPressureStag[GetPipeEndAtJunction(net(), 2, fan)] -
                                  sp(1).OutputPressureStag[GetPipeEndAtJunction(net(), 1, fan)];
    EXPECT_GT(stagnationRise - rise, 0.05 * rise);
}
