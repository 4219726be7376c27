#include "solver/network/NetworkTestSupport.h"

using namespace SOLVMOD;
using namespace nettest;

namespace {

class NoFlowLegs : public Network {};

// Tank J1 (100 psia) -P1 up 200 ft-> branch J2 -P2 closed-> tank J3 (50 psia). The leg carries no flow: P1 and J2
// stand under the supply less the gas column; the closed pipe is solved on both sides once both tanks reach it.
TEST_F(NoFlowLegs, ClosedPipeSidesTakeTheirSourcesAndTheColumn) {
    tank(1, 100);
    branch(2);
    tank(3, 50);
    pipe(1, 1, 2, 0.5, 200, 0.02);
    const int16_t closed = pipe(2, 2, 3, 0.5, 100, 0.02);
    beforeInitialize = [&] { sp(1).SinePipe = 1.0f; };
    initializeOnly = true;
    ASSERT_EQ(solve(5), 0);
    ASSERT_EQ(net().NumLegs(), 1);
    // The states the junction status pass leaves for a leg behind a closed pipe.
    net().Pipe(closed).ModelStatus = 1;
    net().Leg(1).LegType = 6;
    net().Leg(1).FlowLeg = 0.0;
    for (int16_t p : {int16_t(1), closed}) sp(p).OutputFlowPipe = net().Pipe(p).OutputFlowPipe = 0.0;
    net().Jct(2).SolutionStatus = 8;
    net().Pipe(1).SolutionStatus = net().Pipe(closed).SolutionStatus = 8;
    const double rho = 100.0 * 144.0 / (kAirRft * 530.0);
    // Walked from the supply only, the closed pipe is solved on its near side alone.
    int16_t done = 0;
    const int32_t fromFirst = net().Leg(1).FirstJctIndex() == 1 ? 1 : 2;
    SetNoFlowLegState(run(), 1, 1, static_cast<int16_t>(fromFirst), done);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(net().Pipe(closed).SolutionStatus, 9);  // reached at its inlet: the outlet side is still open
    EXPECT_EQ(net().Jct(2).SolutionStatus, 0);
    EXPECT_NEAR(net().Jct(2).OutputPressureStag, 100.0 - rho * 200.0 / 144.0, 2e-3);
    EXPECT_NEAR(sp(1).OutputPressureStag[2], net().Jct(2).OutputPressureStag, 1e-12);
    EXPECT_EQ(sp(1).OutputMachNumber[1], 0.0);
    EXPECT_NEAR(sp(closed).OutputPressureStag[1], net().Jct(2).OutputPressureStag, 1e-12);
    // The full pass walks the closed pipe from the other tank too.
    net().Pipe(closed).SolutionStatus = 8;
    SetJctSolutionStatus(run());
    EXPECT_EQ(net().Pipe(closed).SolutionStatus, 0);
    EXPECT_NEAR(sp(closed).OutputPressureStag[2], 50.0, 1e-12);
    EXPECT_NEAR(net().Jct(2).OutputPressureStag, 100.0 - rho * 200.0 / 144.0, 2e-3);
}

// Tank J1 -P1-> spray J2 -P2-> tank J3. With one open leg the spray stands at the state of its first open pipe's
// end; with both legs open, at its own.
TEST_F(NoFlowLegs, SprayWithOneOpenLegTakesItsPipesState) {
    tank(1, 100);
    const int16_t spray = net().AddJct(2, SetupJctType::SprayDischarge);
    tank(3, 100);
    pipe(1, 1, spray, 0.5, 100, 0.02);
    pipe(2, spray, 3, 0.5, 100, 0.02);
    initializeOnly = true;
    ASSERT_EQ(solve(5), 0);
    ASSERT_EQ(net().Jct(spray).NumLegsAtJct(), 2);
    struct Case {
        int32_t closedLegs;
        bool firstPipeClosed;
        double P, T, h;  // expected source state at P2's near end, before the added 0.5 psi
    };
    const Case cases[] = {{1, false, 77.0, 600.0, 123.0}, {1, true, 55.0, 610.0, 130.0}, {0, false, 10.0, 500.0, 110.0}};
    for (const Case& c : cases) {
        net().Jct(spray).NumClosedLegsAtJct = c.closedLegs;
        net().Pipe(1).PipeClosedBy = c.firstPipeClosed ? "J2" : "";
        net().Jct(spray).OutputPressureStag = 10.0;
        sj(spray).OutputTemperatureStag = 500.0, sj(spray).OutputEnthalpyStag = 110.0;
        sp(1).OutputPressureStag[2] = 77.0, sp(1).OutputTemperatureStag[2] = 600.0, sp(1).OutputEnthalpyStag[2] = 123.0;
        sp(2).OutputPressureStag[1] = 55.0, sp(2).OutputTemperatureStag[1] = 610.0, sp(2).OutputEnthalpyStag[1] = 130.0;
        SetNoFlowPipeState(run(), spray, 2, 0.5, false, true);
        EXPECT_DOUBLE_EQ(sp(2).OutputPressureStag[1], c.P + 0.5) << c.closedLegs << c.firstPipeClosed;
        EXPECT_DOUBLE_EQ(sp(2).OutputTemperatureStag[1], c.T) << c.closedLegs << c.firstPipeClosed;
        EXPECT_DOUBLE_EQ(sp(2).OutputEnthalpyStag[1], c.h) << c.closedLegs << c.firstPipeClosed;
        EXPECT_EQ(sp(2).OutputMachNumber[1], 0.0);
    }
}

TEST_F(NoFlowLegs, PassableJunctions) {
    struct Case {
        SetupJctType type;
        int16_t valveType, state, special, modelStatus;
        bool passable;
    };
    const Case cases[] = {
        {SetupJctType::HeatExchanger, 0, 1, 1, 5, true},
        {SetupJctType::ReliefValve, 1, 1, 0, 0, false},
        {SetupJctType::ReliefValve, 2, 1, 2, 0, true},
        {SetupJctType::ReliefValve, 3, 1, 0, 0, true},
        {SetupJctType::Branch, 0, 0, 0, 0, true},
        {SetupJctType::Branch, 0, 0, 1, 0, false},
        {SetupJctType::Valve, 0, 0, 0, 5, false},
        {SetupJctType::CheckValve, 0, 1, 0, 0, false},
    };
    int16_t number = 1;
    for (const Case& c : cases) {
        const int16_t j = net().AddJct(number++, c.type);
        net().Jct(j).ValveType = c.valveType;
        net().Jct(j).State = c.state;
        net().Jct(j).SpecialConditionSolver = c.special;
        net().Jct(j).ModelStatus = c.modelStatus;
        EXPECT_EQ(IsPassableJct(net(), j), c.passable) << static_cast<int>(c.type) << " " << c.valveType;
    }
}

}  // namespace

namespace {

class SectionDirection : public Network {};

// Pipe 1 flows backwards with general heat transfer, pipe 2 backwards without, pipe 3 forwards: only backward pipes
// turn their section records, and only those with a wall model their wall profile.
TEST_F(SectionDirection, BackwardPipesAreTurnedIntoTheirOwnDirection) {
    tank(1, 100);
    tank(2, 100);
    pipe(1, 1, 2, 0.5, 100, 0.02);
    pipe(2, 1, 2, 0.5, 100, 0.02);
    pipe(3, 1, 2, 0.5, 100, 0.02);
    SetPipeCount(run(), 3);
    flow().PipeSectionResults.assign(4, {});
    flow().PipeSectionCount.assign(4, 2);
    const double flows[] = {0.0, -1.0, -1.0, 1.0};
    const int16_t models[] = {0, 2, 0, 2};
    for (int32_t p = 1; p <= 3; ++p) {
        sp(p).LengthTotalFeet = 100.0;
        sp(p).OutputFlowPipe = flows[p];
        sp(p).HeatTransferModel = models[p];
        auto& r = flow().PipeSectionResults[static_cast<size_t>(p)];
        r.resize(4);  // one record beyond the count stays where it is
        const float x[] = {0.0f, 40.0f, 100.0f, 7.0f};
        for (size_t i = 0; i < 4; ++i) r[i].Length = x[i], r[i].PressureStagnation = 10.0f + static_cast<float>(i);
        sp(p).PipeWallHT.profile.assign(3, {});
        for (size_t j = 0; j < 3; ++j) sp(p).PipeWallHT.profile[j].fill(500.0 + static_cast<double>(j));
    }
    UpdatePipeWallTemperatureProfiles(run());
    for (int32_t p = 1; p <= 3; ++p) {
        const auto& r = flow().PipeSectionResults[static_cast<size_t>(p)];
        const bool back = flows[p] < 0.0;
        const float expectLength[] = {0.0f, back ? 60.0f : 40.0f, 100.0f, 7.0f};
        const float expectP[] = {back ? 12.0f : 10.0f, 11.0f, back ? 10.0f : 12.0f, 13.0f};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(r[i].Length, expectLength[i]) << p << " " << i;
            EXPECT_FLOAT_EQ(r[i].PressureStagnation, expectP[i]) << p << " " << i;
        }
        const bool wallTurned = back && models[p] == 2;
        EXPECT_EQ(sp(p).PipeWallHT.TempProfile(3, 0), wallTurned ? 502.0 : 500.0) << p;
        EXPECT_EQ(sp(p).PipeWallHT.TempProfile(3, 2), wallTurned ? 500.0 : 502.0) << p;
    }
}

}  // namespace

namespace {

class StaticSettings : public Network {};

// At Mach 0.5 and k 1.4 a static setting of 100 psia is a stagnation pressure of 100 × 1.05^3.5; a stagnation
// setting, and junctions that set no pressure, are left alone.
TEST_F(StaticSettings, BecomeStagnationPressuresAtThePipeEndsMachNumber) {
    struct Case {
        SetupJctType type;
        int16_t valveType, state, controlState, stagnation;
        bool suction;
        bool converted;
    };
    const Case cases[] = {
        {SetupJctType::AssignedPressure, 0, 0, 0, 1, false, true},
        {SetupJctType::AssignedPressure, 0, 0, 0, 0, false, false},
        {SetupJctType::ControlValve, kControlValvePSV, 0, 0, 1, false, true},
        {SetupJctType::ControlValve, kControlValvePRV, 0, 0, 1, false, false},
        {SetupJctType::CompressorFan, 0, 0, 5, 1, true, true},
        {SetupJctType::CompressorFan, 0, 0, 5, 1, false, false},
        {SetupJctType::Branch, 0, 0, 0, 1, false, false},
    };
    int16_t number = 1;
    for (const Case& c : cases) {
        const int16_t j = net().AddJct(number++, c.type);
        SetupJct& J = net().Jct(j);
        J.ValveType = c.valveType;
        J.State = c.state;
        J.ControlState = c.controlState;
        J.IsControlSuctionPressure = c.suction;
        J.PrSet = J.CompressorControlPressure = 100.0;
        J.OutputPressureStag = 90.0;
        const int16_t far = net().AddJct(number++, SetupJctType::Tank);
        const int16_t p = net().AddPipe(j, j, far);
        SetPipeCount(run(), net().NumPipes());
        ResetNetworkSolveData(run());
        sj(j).Stagnation = c.stagnation;
        sj(j).OutputPressureStatic = 100.0;
        sj(j).OutputTemperatureStatic = 500.0;
        sj(j).OutputTemperatureStag = 480.0;
        sp(p).OutputGamma[1] = 1.4;
        sp(p).OutputMachNumber[1] = 0.5;
        SetStagnationFromStaticSetting(run(), j, p, 1);
        const double expected = c.converted ? 100.0 * std::pow(1.05, 3.5) : 90.0;
        EXPECT_NEAR(net().Jct(j).OutputPressureStag, expected, 1e-9) << static_cast<int>(c.type) << " " << c.valveType;
        const bool temperatureToo = c.converted && c.type == SetupJctType::AssignedPressure;
        EXPECT_NEAR(sj(j).OutputTemperatureStag, temperatureToo ? 525.0 : 480.0, 1e-9);
    }
}

}  // namespace

namespace {

class StaticOutlet : public Network {};

// A set-flow leg into an assigned pressure held as static: after the inlet is solved the outlet's stagnation
// pressure lies halfway between the one it had and the one its static pressure gives at the pipe end.
TEST_F(StaticOutlet, MovesHalfwayToTheStagnationValue) {
    tank(1, 100);
    const int16_t out = net().AddJct(2, SetupJctType::AssignedPressure);
    net().Jct(out).BoundaryPressure = net().Jct(out).OutputPressureStag = 90.0;
    pipe(1, 1, out, 0.5, 100, 0.02);
    initializeOnly = true;
    ASSERT_EQ(solve(5), 0);
    CLegObject& L = net().Leg(1);
    L.LegType = 4;
    L.FlowLeg = 5.0;
    CopyLegFlowsToPipes(net(), 0);
    sj(out).Stagnation = 1;
    sj(out).OutputPressureStatic = 90.0;
    const double before = net().Jct(out).OutputPressureStag;
    SetLegEndStateFromChoking(run(), 1, 1, 0);
    ASSERT_EQ(flow().SolverStatus, 0);
    const int e = GetPipeEndAtJunction(net(), 1, out);
    const double k = sp(1).OutputGamma[e], M = sp(1).OutputMachNumber[e];
    ASSERT_GT(M, 0.03);  // the move is then well above the tolerance
    const double stagnation = 90.0 * std::pow(1.0 + (k - 1.0) / 2.0 * M * M, k / (k - 1.0));
    EXPECT_NEAR(net().Jct(out).OutputPressureStag, before + 0.5 * (stagnation - before), 1e-3);
}

}  // namespace

namespace {

// Tank J1 -P1-> control valve J2 -P2-> dead end J3: the leg behind the valve carries no flow. The valve gives that
// leg its pressure only where it stands open: opened by the user, failed open, or closed by other objects while it
// neither names itself as the closer nor closes when short of inlet pressure (unless it always controls).
TEST_F(NoFlowLegs, ControlValveIsASourceOnlyWhereItStandsOpen) {
    tank(1, 100);
    const int16_t valve = net().AddJct(2, SetupJctType::ControlValve);
    const int16_t end = net().AddJct(3, SetupJctType::DeadEnd);
    pipe(1, 1, valve, 0.5, 100, 0.02);
    pipe(2, valve, end, 0.5, 100, 0.02);
    initializeOnly = true;
    ASSERT_EQ(solve(5), 0);
    ASSERT_EQ(net().NumLegs(), 2);
    const int32_t behind = net().Pipe(2).PipeInWhichLeg;
    ASSERT_NE(behind, net().Pipe(1).PipeInWhichLeg);
    struct Case {
        int16_t modelStatus;
        std::string closedBy;
        int16_t failureAction;
        bool alwaysControl, source;
    };
    const Case cases[] = {{0, "", 0, false, false}, {6, "", 0, false, true},  {2, "", 1, false, true},
                          {3, "J5", 0, false, true}, {3, "j2", 0, false, false}, {4, "P7", 1, false, false},
                          {4, "P7", 1, true, true}};
    for (const Case& c : cases) {
        SetupJct& v = net().Jct(valve);
        v.ModelStatus = c.modelStatus;
        v.JctClosedBy = c.closedBy;
        v.FailureActionInletSolver = c.failureAction;
        v.AlwaysControl = c.alwaysControl;
        v.SolutionStatus = 8;
        v.OutputPressureStag = 77.0;
        net().Jct(end).SolutionStatus = 8;
        net().Leg(behind).LegType = 6;
        net().Leg(behind).FlowLeg = 0.0;
        net().Pipe(2).SolutionStatus = 8;
        sp(2).OutputPressureStag[1] = sp(2).OutputPressureStag[2] = 1.0;
        SetJctSolutionStatus(run());
        const int16_t near = GetPipeEndAtJunction(net(), 2, valve);
        EXPECT_EQ(net().Pipe(2).SolutionStatus == 0, c.source) << c.modelStatus << c.closedBy << c.failureAction;
        EXPECT_EQ(sp(2).OutputPressureStag[near] != 1.0, c.source) << c.modelStatus << c.closedBy << c.failureAction;
    }
}

}  // namespace
