#include "solver/network/NetworkTestSupport.h"
#include "solver/setup/GaussElimMod.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace SOLVMOD;

class PressureMatrix : public nettest::Network {
protected:
    // Tank 1 (100) – branch 2 – branch 3 – branch 4 – tank 5 (90), one pipe per leg; the branches carry a
    // boundary flow so each is a node of the matrix.
    void chain() {
        tank(1, 100);
        for (int16_t n = 2; n <= 4; ++n) {
            const int16_t j = branch(n);
            net().Jct(j).IsThereBoundaryFlow = true;
        }
        tank(5, 90);
        for (int16_t p = 1; p <= 4; ++p) pipe(p, p, static_cast<int16_t>(p + 1), 0.5, 100, 0.02);
        SetPipeCount(run(), 4);
        UpdateModelStatus(net(), true, false, true);
        DetermineJunctionStatus(net(), false);
        SetLegTypes(net());
        NumberJunctionEquations(net());
        ResetNetworkSolveData(run());
        const double P[] = {0, 100, 96, 93, 91, 90};
        for (int16_t j = 1; j <= 5; ++j) net().Jct(j).OutputPressureStag = P[j];
        for (int32_t L = 1; L <= net().NumLegs(); ++L) {
            net().Leg(L).RLeg = 1.0;
            net().Leg(L).FlowLeg = 1.0;
        }
        net().Leg(legOfPipe(2)).RLeg = 4.0;
    }
    int32_t legOfPipe(int16_t p) { return net().Pipe(p).PipeInWhichLeg; }
    int32_t eq(int16_t j) { return net().Jct(j).JctEqnNumber; }
};

// Net inflows sqrt(ΔP/R) and their derivatives ∓0.5/sqrt(ΔP R) worked by hand for pressures 100, 96, 93, 91,
// 90 and resistances 1, 4, 1, 1; then the relaxed Newton step.
TEST_F(PressureMatrix, HandWorkedNewtonStepOnThreeJunctions) {
    chain();
    ASSERT_EQ(net().NumLegs(), 4);
    ASSERT_EQ(net().NumJctEqns, 3);
    std::vector<double> b;
    std::vector<std::vector<double>> A;
    BuildMassImbalance(run(), b);
    BuildMatrixDiagonal(run(), A);
    BuildMatrixOffDiagonal(net(), A);
    const double r34 = std::sqrt(3.0 / 4.0), s2 = std::sqrt(2.0);
    EXPECT_NEAR(b[eq(2)], 2.0 - r34, 1e-12);
    EXPECT_NEAR(b[eq(3)], r34 - s2, 1e-12);
    EXPECT_NEAR(b[eq(4)], s2 - 1.0, 1e-12);
    const double d12 = 0.5 / std::sqrt(12.0), d2 = 0.5 / s2;
    EXPECT_NEAR(A[eq(2)][eq(2)], -0.25 - d12, 1e-12);
    EXPECT_NEAR(A[eq(3)][eq(3)], -d12 - d2, 1e-12);
    EXPECT_NEAR(A[eq(4)][eq(4)], -d2 - 0.5, 1e-12);
    EXPECT_NEAR(A[eq(2)][eq(3)], d12, 1e-12);
    EXPECT_NEAR(A[eq(3)][eq(2)], d12, 1e-12);
    EXPECT_NEAR(A[eq(3)][eq(4)], d2, 1e-12);
    EXPECT_NEAR(A[eq(4)][eq(3)], d2, 1e-12);
    EXPECT_EQ(A[eq(2)][eq(4)], 0.0);
    const std::vector<std::vector<double>> A0 = A;
    const std::vector<double> b0 = b;
    std::string message;
    ASSERT_EQ(SolvePressureSystem(run(), 1, A, b, message), 0) << message;
    for (int e = 1; e <= 3; ++e) {
        double row = 0.0;
        for (int c = 1; c <= 3; ++c) row += A0[e][c] * b[c];
        EXPECT_NEAR(row, b0[e], 1e-12);
    }
    solveData().PresRelaxSolver = 0.5;
    solveData().PresRelTolSolver = 1e-6;
    bool converged = true;
    UpdateJunctionPressures(run(), b, converged, 1, 1, false);
    EXPECT_NEAR(net().Jct(3).OutputPressureStag, 93.0 - 0.5 * b[eq(3)], 1e-12);
    EXPECT_FALSE(converged);
}

TEST_F(PressureMatrix, FixedFlowLegsAndTheFloor) {
    chain();
    // All legs at junction 3 known: its row holds their flows and a diagonal of 1.
    net().Leg(legOfPipe(2)).LegType = 4;
    net().Leg(legOfPipe(3)).LegType = 4;
    net().Leg(legOfPipe(2)).FlowLeg = 1.5;
    net().Leg(legOfPipe(3)).FlowLeg = 0.5;
    std::vector<double> b;
    std::vector<std::vector<double>> A;
    BuildMassImbalance(run(), b);
    BuildMatrixDiagonal(run(), A);
    EXPECT_NEAR(b[eq(3)], 1.5 - 0.5, 1e-12);
    EXPECT_EQ(A[eq(3)][eq(3)], 1.0);
    // A correction that would drive a pressure negative leaves it at 1e-4 psia.
    std::vector<double> x(4, 0.0);
    x[eq(4)] = 500.0;
    solveData().PresRelaxSolver = 1.0;
    bool converged = false;
    UpdateJunctionPressures(run(), x, converged, 1, 1, false);
    EXPECT_EQ(net().Jct(4).OutputPressureStag, 1e-4);
}

// A choked leg leaving a junction takes P/RLegChoke out of it and 1/RLegChoke off its diagonal; entering the
// next junction it brings its flow and 1/RLegChoke in the column of the junction it comes from.
TEST_F(PressureMatrix, ChokedLegTerms) {
    chain();
    CLegObject& L = net().Leg(legOfPipe(2));
    L.ChokeStatus = 2;
    L.RLegChoke = 96.0 / 1.2;
    L.FlowLeg = 1.2;
    SetLegCriticalPressureStatus(net());
    L.CriticalPressureStatus = 0;
    std::vector<double> b;
    std::vector<std::vector<double>> A;
    BuildMassImbalance(run(), b);
    BuildMatrixDiagonal(run(), A);
    BuildMatrixOffDiagonal(net(), A);
    EXPECT_NEAR(b[eq(2)], 2.0 - 96.0 / L.RLegChoke, 1e-12);
    EXPECT_NEAR(b[eq(3)], 1.2 - std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(A[eq(2)][eq(2)], -0.25 - 1.0 / L.RLegChoke, 1e-12);
    EXPECT_NEAR(A[eq(3)][eq(2)], 1.0 / L.RLegChoke, 1e-12);
    EXPECT_EQ(A[eq(2)][eq(3)], 0.0);
}

TEST_F(PressureMatrix, ToleranceTypes) {
    struct Case { int16_t type; bool absFailed, relFailed, passes; };
    for (const Case c : {Case{0, false, true, true}, Case{1, false, true, false}, Case{2, false, true, true},
                         Case{2, true, false, true}, Case{2, true, true, false}, Case{3, false, true, false},
                         Case{3, false, false, true}})
        EXPECT_EQ(PassesByToleranceType(c.type, c.absFailed, c.relFailed), c.passes) << c.type;
}

TEST_F(PressureMatrix, SectionCountsAndTheLoweredPressureTolerance) {
    solveData().Settings.SegmentLengthFeet = 10.0;
    EXPECT_EQ(SectionCountForLength(run(), 85.0), 9);
    EXPECT_EQ(SectionCountForLength(run(), 7.0), 1);
    solveData().Settings.SegmentLengthFeet = 0.0;
    solveData().Settings.Segments = 2.5;
    EXPECT_EQ(SectionCountForLength(run(), 85.0), 2);
    solveData().Settings.Segments = 3.5;
    EXPECT_EQ(SectionCountForLength(run(), 85.0), 4);
    // Automatic relaxation (pressure 0.5) and equal relative tolerances 1e-4: pressures are held to 5e-7.
    solveData().Settings.PresRelTol = 1e-4;
    solveData().Settings.FlowRelTol = 1e-4;
    SetupSolverTolerances(run());
    EXPECT_NEAR(solveData().PresRelTolSolver, 5e-7, 1e-20);
    solveData().Settings.Exhaustive = true;
    SetupSolverTolerances(run());
    EXPECT_NEAR(solveData().PresRelTolSolver, 1e-4, 1e-12);
    solveData().Settings.PresTolType = 0;
    solveData().Settings.PresAbsTol = 0.0;
    SetupSolverTolerances(run());
    EXPECT_EQ(flow().SolverStatus, -57);
}

// A variable leg that comes down to zero flow keeps the resistance it had, where the linear law continues the
// square-root law; a leg of known flow gets the placeholders RLeg and RLegChoke 1.
TEST_F(PressureMatrix, ResistancePlaceholders) {
    tank(1, 100);
    tank(2, 100);
    const int16_t out = outflow(3, 1.0);
    const int16_t mid = branch(4);
    pipe(1, 1, mid, 0.5, 100, 0.02);
    pipe(2, mid, 2, 0.5, 100, 0.02);
    pipe(3, mid, out, 0.5, 100, 0.02);
    ASSERT_EQ(solve(7), 0);
    std::vector<double> solved(static_cast<size_t>(net().NumLegs()) + 1, 0.0);
    for (int32_t L = 1; L <= net().NumLegs(); ++L) {
        solved[static_cast<size_t>(L)] = net().Leg(L).RLeg;
        if (net().Leg(L).LegType == 0) {
            EXPECT_GT(net().Leg(L).RLeg, 0.0) << L;
        }
        net().Leg(L).FlowLeg = net().Leg(L).LegType == 0 ? 0.0 : 1.0;
    }
    double change = -1.0;
    ComputeLegResistances(run(), change);
    EXPECT_EQ(change, 0.0);
    for (int32_t L = 1; L <= net().NumLegs(); ++L) {
        EXPECT_EQ(net().Leg(L).RLeg, net().Leg(L).LegType == 0 ? solved[static_cast<size_t>(L)] : 1.0) << L;
        EXPECT_EQ(net().Leg(L).RLegChoke, 1.0) << L;
    }
}

// With the exhaustive criterion a pressure loop ends only at a hundredth of the relative tolerance; the change
// over the whole outer iteration is then held to the full tolerance, with fixed relaxation pulling back.
TEST_F(PressureMatrix, ExhaustiveCriterion) {
    chain();
    NetworkSolveData& d = solveData();
    d.PresRelTolSolver = 1e-4;
    d.PresRelaxSolver = 1.0;
    d.Settings.PresTolType = 1;
    std::vector<double> x(4, 0.0);
    x[eq(3)] = 93.0 * 5e-6;  // a relative change of about 5e-6
    for (const bool exhaustive : {false, true}) {
        d.Settings.Exhaustive = exhaustive;
        net().Jct(3).OutputPressureStag = 93.0;
        bool converged = !exhaustive;
        UpdateJunctionPressures(run(), x, converged, 1, 1, false);
        EXPECT_EQ(converged, !exhaustive);
    }
    net().Jct(3).OutputPressureStag = 93.0;
    SaveOldJunctionPressures(run(), false);
    net().Jct(3).OutputPressureStag = 93.0 * (1 + 5e-4);
    d.Settings.RelaxationType = 1;
    d.PresRelaxSolver = 0.5;
    bool converged = true;
    CheckExhaustivePressureChange(run(), converged, false);
    EXPECT_FALSE(converged);
    EXPECT_NEAR(net().Jct(3).OutputPressureStag, 93.0 * (1 + 2.5e-4), 1e-9);
    net().Jct(3).OutputPressureStag = 93.0 * (1 + 5e-5);
    SaveOldJunctionPressures(run(), false);
    net().Jct(3).OutputPressureStag = 93.0 * (1 + 5e-5) * (1 + 1e-4);
    CheckExhaustivePressureChange(run(), converged, false);
    EXPECT_TRUE(converged);
}

// A relaxed Newton step of the square-root law lands on equal end pressures exactly. Here branch 2 sits at its
// tank's pressure and branch 3 at branch 4's, so branches 2 and 3 are joined to the rest only by legs without a
// pressure difference. Such a leg keeps the slope of its small-flow law, 1/(R kSmallLegFlow), instead of being
// dropped, which would leave the pair a singular block of a connected network. Every matrix method then solves the step, and the pressure loop
// goes on to the balance of the chain.
TEST_F(PressureMatrix, LegsBetweenEqualPressuresKeepTheMatrixSolvable) {
    struct Case { int32_t method, sparseFrom; };
    for (const Case c : {Case{0, 1}, Case{0, 1000}, Case{1, 1000}, Case{2, 1000}}) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << ", sparse from " << c.sparseFrom);
        net() = SetupNetwork{};
        chain();
        solveData().SparseFromEquations = c.sparseFrom;
        const double P[] = {0, 100, 100, 95, 95, 90};
        for (int16_t j = 1; j <= 5; ++j) net().Jct(j).OutputPressureStag = P[j];
        net().Leg(legOfPipe(3)).FlowLeg = -2.0;
        std::vector<double> b;
        std::vector<std::vector<double>> A;
        BuildMassImbalance(run(), b);
        BuildMatrixDiagonal(run(), A);
        BuildMatrixOffDiagonal(net(), A);
        // Slopes 1/(R Ws) for the tank leg and the leg between branches 3 and 4 (R 1, no pressure difference).
        const double d23 = 0.5 / std::sqrt(5.0 * 4.0), d45 = 0.5 / std::sqrt(5.0), s = 1.0 / kSmallLegFlow;
        EXPECT_NEAR(A[eq(2)][eq(2)], -s - d23, 1e-6);
        EXPECT_NEAR(A[eq(3)][eq(3)], -d23 - s, 1e-6);
        EXPECT_NEAR(A[eq(3)][eq(4)], s, 1e-6);
        EXPECT_NEAR(A[eq(4)][eq(3)], s, 1e-6);
        EXPECT_NEAR(A[eq(4)][eq(4)], -s - d45, 1e-6);
        const std::vector<std::vector<double>> A0 = A;
        const std::vector<double> b0 = b;
        std::string message;
        ASSERT_EQ(SolvePressureStep(run(), c.method, A, b, message), 0) << message;
        for (int e = 1; e <= 3; ++e) {
            double row = 0.0;
            for (int k = 1; k <= 3; ++k) row += A0[e][k] * b[k];
            EXPECT_NEAR(row, b0[e], 1e-12 * s) << e;
        }
        // The loop ends where one flow sqrt(10/7) passes all four legs (resistances 1, 4, 1, 1).
        solveData().PresRelaxSolver = 0.5;
        solveData().PresRelTolSolver = 1e-12;
        solveData().Settings.PresTolType = 1;
        bool converged = false;
        for (int32_t k = 1; k <= 200 && !converged; ++k) {
            if (k > 1) {
                ASSERT_EQ(SolvePressureStep(run(), c.method, A, b, message), 0) << message << " at step " << k;
            }
            UpdateJunctionPressures(run(), b, converged, k, 1, false);
        }
        EXPECT_TRUE(converged);
        const double W2 = 10.0 / 7.0;
        EXPECT_NEAR(net().Jct(2).OutputPressureStag, 100.0 - W2, 1e-6);
        EXPECT_NEAR(net().Jct(3).OutputPressureStag, 100.0 - 5.0 * W2, 1e-6);
        EXPECT_NEAR(net().Jct(4).OutputPressureStag, 90.0 + W2, 1e-6);
    }
}

// A leg without flow between equal pressures takes the slope of the small-flow law: stiff but finite.
TEST_F(PressureMatrix, ZeroFlowLegBetweenEqualPressures) {
    chain();
    const double P[] = {0, 100, 100, 95, 95, 90};
    for (int16_t j = 1; j <= 5; ++j) net().Jct(j).OutputPressureStag = P[j];
    net().Leg(legOfPipe(3)).FlowLeg = 0.0;
    std::vector<double> b;
    std::vector<std::vector<double>> A;
    BuildMassImbalance(run(), b);
    BuildMatrixDiagonal(run(), A);
    BuildMatrixOffDiagonal(net(), A);
    EXPECT_NEAR(A[eq(3)][eq(4)], 1.0 / kSmallLegFlow, 1e-6);
    EXPECT_NEAR(A[eq(4)][eq(3)], 1.0 / kSmallLegFlow, 1e-6);
    std::string message;
    ASSERT_EQ(SolvePressureStep(run(), 1, A, b, message), 0) << message;
    // The stiff leg moves both ends together.
    EXPECT_NEAR(b[eq(3)], b[eq(4)], 1e-4 * std::fabs(b[eq(3)]));
    EXPECT_GT(std::fabs(b[eq(3)]), 0.1);
}

// The leg law: the square-root law down to the small flow, the linear law below it, meeting at the small flow
// and odd in the loss, so the flow passes through zero without a jump and its slope stays finite there.
TEST(UnchokedLegLaw, ContinuousThroughZeroFlow) {
    const double Ws = kSmallLegFlow;
    for (const double R : {1e-3, 0.3, 1.0, 2e6}) {
        SCOPED_TRACE(testing::Message() << "R " << R);
        const double eSmall = R * Ws * Ws;
        EXPECT_NEAR(UnchokedLegFlow(R, 4.0 * eSmall), 2.0 * Ws, 1e-12 * Ws);  // sqrt(4 R Ws² / R)
        EXPECT_NEAR(UnchokedLegFlow(R, eSmall), Ws, 1e-12 * Ws);
        EXPECT_NEAR(UnchokedLegFlow(R, eSmall * (1.0 - 1e-9)), Ws, 1e-8 * Ws);
        EXPECT_NEAR(UnchokedLegFlow(R, 0.5 * eSmall), 0.5 * Ws, 1e-12 * Ws);  // e / (R Ws)
        EXPECT_EQ(UnchokedLegFlow(R, 0.0), 0.0);
        EXPECT_EQ(UnchokedLegFlow(R, -0.5 * eSmall), -UnchokedLegFlow(R, 0.5 * eSmall));
        EXPECT_EQ(UnchokedLegFlow(R, -4.0 * eSmall), -UnchokedLegFlow(R, 4.0 * eSmall));
        EXPECT_DOUBLE_EQ(UnchokedLegFlowSlope(R, 0.0), 1.0 / (R * Ws));
        EXPECT_DOUBLE_EQ(UnchokedLegFlowSlope(R, 4.0 * eSmall), 0.5 / std::sqrt(4.0 * eSmall * R));
    }
    // A resistance that is not positive (a frictionless leg) carries no flow and has no slope.
    EXPECT_EQ(UnchokedLegFlow(-1.0, 1.0), 0.0);
    EXPECT_EQ(UnchokedLegFlowSlope(-1.0, 1.0), 0.0);
    EXPECT_EQ(UnchokedLegFlowSlope(0.0, 0.0), 0.0);
}

// The law with a cubic part, e = r w|w| + s w + c w|w|², worked by hand at the flow: the flow it gives for the
// loss, the slope 1 / (2 r w + s + 3 c w²), odd in the loss; below its floor linear through its loss there, and
// without a cubic part the law above.
TEST(UnchokedLegLaw, ACubicPartMeetsItsLossAndGoesOnLinearlyBelowItsFloor) {
    struct Case {
        double r, s, c, floor, w;
    };
    const Case cases[] = {{0.3, 0.0, 70.0, 0.004, 0.008}, {5.0, 0.0, 2000.0, 0.003, 0.006},
                          {1e-3, 0.01, 5.0, 0.0, 0.5}, {0.0, 0.0, 100.0, 0.01, 0.02}, {2.0, 0.5, 1e-4, 0.0, 3.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "r " << k.r << " s " << k.s << " c " << k.c << " w " << k.w);
        const double e = (k.r + k.c * k.w) * k.w * k.w + k.s * k.w;
        EXPECT_NEAR(UnchokedLegFlow(k.r, k.s, k.c, k.floor, e), k.w, 1e-12 * k.w);
        EXPECT_EQ(UnchokedLegFlow(k.r, k.s, k.c, k.floor, -e), -UnchokedLegFlow(k.r, k.s, k.c, k.floor, e));
        EXPECT_NEAR(UnchokedLegFlowSlope(k.r, k.s, k.c, k.floor, e),
                    1.0 / (2.0 * k.r * k.w + k.s + 3.0 * k.c * k.w * k.w), 1e-9 / (2.0 * k.r * k.w + k.s));
        const double below = std::max(k.floor, kSmallLegFlow);
        const double eFloor = (k.r + k.c * below) * below * below + k.s * below;
        EXPECT_NEAR(UnchokedLegFlow(k.r, k.s, k.c, k.floor, eFloor), below, 1e-9 * below);
        EXPECT_NEAR(UnchokedLegFlow(k.r, k.s, k.c, k.floor, 0.5 * eFloor), 0.5 * below, 1e-12 * below);
        EXPECT_DOUBLE_EQ(UnchokedLegFlowSlope(k.r, k.s, k.c, k.floor, 0.5 * eFloor), below / eFloor);
        EXPECT_EQ(UnchokedLegFlow(k.r, k.s, k.c, k.floor, 0.0), 0.0);
    }
    EXPECT_EQ(UnchokedLegFlow(0.3, 0.0, 0.0, 0.004, 0.5), UnchokedLegFlow(0.3, 0.0, 0.5));
    EXPECT_EQ(UnchokedLegFlowSlope(0.3, 0.2, 0.0, 0.004, 0.5), UnchokedLegFlowSlope(0.3, 0.2, 0.5));
}

// A leg whose flow comes down below the small flow keeps the resistance it had: before, it took the unit
// resistance of a leg without flow, and its next flow jumped by orders of magnitude.
TEST_F(PressureMatrix, LegBelowTheSmallFlowKeepsItsResistance) {
    tank(1, 100);
    tank(2, 99);
    pipe(1, 1, 2, 0.5, 100, 0.02);
    ASSERT_EQ(solve(5), 0);
    CLegObject& leg = net().Leg(1);
    const double R = leg.RLeg;
    ASSERT_GT(R, 0.0);
    ASSERT_NE(R, 1.0);
    leg.FlowLeg = 0.5 * kSmallLegFlow;
    double change = -1.0;
    ComputeLegResistances(run(), change);
    EXPECT_EQ(leg.RLeg, R);
    leg.FlowLeg = -0.5 * kSmallLegFlow;
    ComputeLegResistances(run(), change);
    EXPECT_EQ(leg.RLeg, R);
}

// A leg is marched again for its resistance only when its flow or its upstream state moved by more than a tenth of
// the relative flow tolerance (here 1e-6) since its last march, or another march went through it since; otherwise
// the last march's loss stands, and the leg's law is the one a fresh march gives, within what the share moves it.
// Compared with the rule before, under which only a move by rounding kept the loss.
TEST_F(PressureMatrix, ALegIsMarchedAgainOnlyWhenItsStartChanged) {
    struct Case {
        const char* name;
        std::function<void(CLegObject&)> change;
        bool marchesByRounding, marchesByTolerance;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](CLegObject&) {}, false, false},
        {"flow by 1e-12 of itself", [](CLegObject& L) { L.FlowLeg *= 1.0 + 1e-12; }, false, false},
        {"upstream pressure by 1e-12", [this](CLegObject&) { net().Jct(1).OutputPressureStag *= 1.0 + 1e-12; }, false, false},
        {"flow by 1e-8 of itself", [](CLegObject& L) { L.FlowLeg *= 1.0 + 1e-8; }, true, false},
        {"upstream pressure by 1e-8", [this](CLegObject&) { net().Jct(1).OutputPressureStag *= 1.0 + 1e-8; }, true, false},
        {"upstream temperature by 1e-8", [this](CLegObject&) { sj(1).OutputTemperatureStag *= 1.0 + 1e-8; }, true, false},
        {"flow by 2e-7 of itself", [](CLegObject& L) { L.FlowLeg *= 1.0 + 2e-7; }, true, true},
        {"upstream pressure by 2e-7", [this](CLegObject&) { net().Jct(1).OutputPressureStag *= 1.0 + 2e-7; }, true, true},
        {"upstream temperature by 2e-7", [this](CLegObject&) { sj(1).OutputTemperatureStag *= 1.0 + 2e-7; }, true, true},
        {"flow reversed", [](CLegObject& L) { L.FlowLeg = -L.FlowLeg; }, true, true},
        {"another march of the leg since",
         [this](CLegObject& L) {
             double end = 0.0;
             bool choked = false;
             int32_t pipe = 0;
             MarchLeg(run(), 1, 0.5 * L.FlowLeg, end, choked, pipe, 0.99f);
         },
         true, true},
    };
    for (const bool byTolerance : {false, true}) {
        SCOPED_TRACE(byTolerance ? "kept within a tenth of the flow tolerance" : "kept by rounding alone");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            nextModel();
            tank(1, 100);
            tank(2, 99);
            pipe(1, 1, 2, 0.5, 100, 0.02);
            ASSERT_EQ(solve(5), 0);
            ASSERT_EQ(net().NumLegs(), 1);
            ASSERT_NEAR(solveData().FlowRelTolSolver, 1e-6, 1e-12);
            solveData().KeepLawsWithinTheFlowTolerance = byTolerance;
            CLegObject& leg = net().Leg(1);
            ASSERT_EQ(leg.FirstJctIndex(), 1);
            // Unrelaxed, so that each law is the march's alone.
            solveData().Settings.ResistRelaxation = 0.0;
            double change = 0.0;
            ForgetResistanceMarches(net());
            ComputeLegResistances(run(), change);
            c.change(leg);
            const uint32_t afterChange = leg.Marches;
            ComputeLegResistances(run(), change);
            const bool marches = byTolerance ? c.marchesByTolerance : c.marchesByRounding;
            EXPECT_EQ(leg.Marches - afterChange, marches ? 1u : 0u);
            const double R = leg.RLeg, S = leg.SLeg;
            // The same pass with every leg marched: the same law, within what a march resolves.
            ForgetResistanceMarches(net());
            ComputeLegResistances(run(), change);
            EXPECT_NEAR(leg.RLeg, R, 1e-6 * R);
            EXPECT_NEAR(leg.SLeg, S, 1e-6 * R * std::fabs(leg.FlowLeg));
        }
    }
}

// The sparse step factorises the chain's symmetric matrix as L D Lᵀ and a matrix with a choked leg (which couples
// one way) by LU; either gives the step the LU alone gives. With the legs to both tanks frictionless the three
// branches float: the matrix is singular, and both factorizations tell it rather than return a step.
TEST_F(PressureMatrix, SparseStepsAgreeWithTheLUAndASingularMatrixIsTold) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool symmetric, singular;
    };
    const Case cases[] = {
        {"the chain", [] {}, true, false},
        {"leg 3 choked",
         [this] {
             CLegObject& L = net().Leg(legOfPipe(3));
             L.ChokeStatus = 2;
             L.RLegChoke = 0.5;
         },
         false, false},
        {"the branches floating", [this] { net().Leg(legOfPipe(1)).RLeg = net().Leg(legOfPipe(4)).RLeg = -1.0; },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> step[2];
        for (const bool symmetric : {false, true}) {
            net() = SetupNetwork{};
            chain();
            c.change();
            solveData().SparseFromEquations = 1;
            solveData().SymmetricFactorization = symmetric;
            solveData().SymmetricFactorizations = 0;
            std::vector<std::vector<double>> A;
            std::string message;
            const int32_t status = SolvePressureStep(run(), 0, A, step[symmetric], message);
            if (c.singular) {
                EXPECT_EQ(status, GaussElimMod::kMatrixSolutionError);
                EXPECT_NE(message.find("singular"), std::string::npos) << message;
                continue;
            }
            ASSERT_EQ(status, 0) << message;
            EXPECT_EQ(solveData().SymmetricFactorizations, symmetric && c.symmetric ? 1 : 0);
        }
        if (c.singular) continue;
        for (int16_t j = 2; j <= 4; ++j)
            EXPECT_NEAR(step[1][static_cast<size_t>(eq(j))], step[0][static_cast<size_t>(eq(j))],
                        1e-12 * std::fabs(step[0][static_cast<size_t>(eq(j))]));
    }
}
