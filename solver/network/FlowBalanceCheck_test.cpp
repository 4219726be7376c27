#include "solver/network/NetworkTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace SOLVMOD;
using namespace nettest;

namespace {

class FlowBalanceOfTheAnswer : public Network {
protected:
    // Tank J1 (100 psia) -P1-> branch J2 -P2-> outflow J3 (1 lbm/s), J2 -P3-> outflow J4 (0.5 lbm/s).
    void solveTee() {
        tank(1, 100);
        branch(2);
        outflow(3, 1.0);
        outflow(4, 0.5);
        pipe(1, 1, 2, 0.5, 500, 0.02);
        pipe(2, 2, 3, 0.5, 300, 0.02);
        pipe(3, 2, 4, 0.5, 300, 0.02);
        ASSERT_EQ(solve(5), 0);
    }
    // The leg holding the pipe, and its flow signed along the leg.
    CLegObject& legOf(int16_t pipe) { return net().Leg(net().Pipe(pipe).PipeInWhichLeg); }
};

TEST_F(FlowBalanceOfTheAnswer, ASolvedNetworkBalancesAtEveryJunction) {
    solveTee();
    EXPECT_NEAR(pipeFlow(1), 1.5, 1e-6);
    EXPECT_EQ(FindFlowImbalance(run()).Junction, 0);
}

// Leg flows that leave flow over at the branch: the branch is named with what is left over, beyond ten times
// the flow tolerance of the largest flow there, and not within it.
TEST_F(FlowBalanceOfTheAnswer, FlowLeftOverAtABranchBeyondTenTimesTheToleranceIsFound) {
    solveTee();
    const double tolerance = solveData().FlowRelTolSolver;
    ASSERT_GT(tolerance, 0.0);
    ASSERT_LT(tolerance, 1e-3);
    CLegObject& supply = legOf(1);
    const double sign = supply.PipeIndexSigned(supply.LocationInLeg(1)) >= 0 ? 1.0 : -1.0;
    const struct {
        double extraIntoBranch;  // lbm/s more through the supply pipe
        bool found;
    } cases[] = {{5.0 * tolerance * 1.5, false}, {20.0 * tolerance * 1.5, true}, {0.1, true}, {-0.1, true}};
    const double solved = supply.FlowLeg;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extraIntoBranch);
        supply.FlowLeg = solved + sign * c.extraIntoBranch;
        const FlowImbalance off = FindFlowImbalance(run());
        if (!c.found) {
            EXPECT_EQ(off.Junction, 0);
            continue;
        }
        EXPECT_EQ(off.Junction, 2);
        EXPECT_NEAR(off.NetInflow, c.extraIntoBranch, 1e-9);
    }
    supply.FlowLeg = solved;
}

// A branch's own inflow counts in its balance; boundaries, which exchange flow with the outside, are not checked.
TEST_F(FlowBalanceOfTheAnswer, ABranchsOwnFlowCountsAndBoundariesAreNotChecked) {
    solveTee();
    net().Jct(2).FlowJct = 0.25;
    FlowImbalance off = FindFlowImbalance(run());
    EXPECT_EQ(off.Junction, 2);
    EXPECT_NEAR(off.NetInflow, 0.25, 1e-9);
    net().Jct(2).FlowJct = 0.0;
    // The outflow's leg carrying less than the junction lets out leaves the outflow junction alone.
    legOf(2).FlowLeg *= 1.5;
    off = FindFlowImbalance(run());
    EXPECT_EQ(off.Junction, 2);
}

// Tank J1 (100 psia) -P1-> branch J2 -P2-> tank J3 (90 psia), J2 -P3-> outflow J4 (0.5 lbm/s): the pressures of
// the solved network leave the branch, a matrix junction, in balance inside a tenth of the band; moving its
// pressure by a thousandth of a psi leaves the leg flows it gives out of balance, and the ratio says by how much
// against that tenth.
TEST_F(FlowBalanceOfTheAnswer, MatrixImbalanceRatioMeasuresWhatThePressuresLeaveOver) {
    tank(1, 100);
    branch(2);
    tank(3, 90);
    outflow(4, 0.5);
    pipe(1, 1, 2, 0.5, 500, 0.02);
    pipe(2, 2, 3, 0.5, 300, 0.02);
    pipe(3, 2, 4, 0.5, 300, 0.02);
    ASSERT_EQ(solve(5), 0);
    EXPECT_LT(MatrixImbalanceRatio(run()), 1.0);
    net().Jct(2).OutputPressureStag += 1e-3;
    std::vector<double> residual;
    BuildMassImbalance(run(), residual);
    ASSERT_EQ(net().NumJctEqns, 1);
    double largest = 0.0;
    for (int32_t signedLeg : net().Jct(2).LegsAtJctSigned)
        largest = std::max(largest, std::fabs(net().Leg(std::abs(signedLeg)).FlowLeg));
    const double tenth = 0.1 * FlowBalanceBand(run(), largest);
    EXPECT_GT(std::fabs(residual[1]), tenth);
    EXPECT_NEAR(MatrixImbalanceRatio(run()), std::fabs(residual[1]) / tenth, 1e-6 * std::fabs(residual[1]) / tenth);
    net().Jct(2).OutputPressureStag -= 1e-3;
}

}  // namespace

namespace tinylegbalance {

// Two lines from one tank, T -> A -> outflow and T -> B -> outflow, joined by two rungs, A-C-B and A-E-B, whose
// middles C and E are joined too. With equal outflows A and B stand at one pressure and no rung carries flow;
// with outflows a few millionths apart the rungs carry a few ten-millionths of a lbm/s and C-E next to nothing,
// so C and E meet only legs whose flows the pressures set through differences of a few units in their last
// place.
class TinyLegLadder : public nettest::Network {
protected:
    int16_t c = 0, e = 0;
    void build(double W1, double W2) {
        const double D = 0.5, L = 1000.0, f = 0.015;
        tank(1, 100.0);
        const int16_t a = branch(2), b = branch(3);
        c = branch(4);
        e = branch(5);
        const int16_t outA = outflow(6, W1), outB = outflow(7, W2);
        pipe(1, 1, a, D, L, f);
        pipe(2, 1, b, D, L, f);
        pipe(3, a, outA, D, L, f);
        pipe(4, b, outB, D, L, f);
        pipe(5, a, c, D, L, f);
        pipe(6, c, b, D, L, f);
        pipe(7, a, e, D, L, f);
        pipe(8, e, b, D, L, f);
        pipe(9, c, e, D, L, f);
    }
};

TEST_F(TinyLegLadder, RungsOfNextToNoFlowSolveWithoutAFalseImbalance) {
    for (const double W2 : {1.0, 1.000001, 1.00001}) {
        SCOPED_TRACE(W2);
        nextModel();
        build(1.0, W2);
        ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
        // The flows out of the tank make up both outflows, and the rungs carry less than the outflows differ by.
        EXPECT_NEAR(pipeFlow(1) + pipeFlow(2), 1.0 + W2, 1e-5);
        for (int16_t rung : {5, 6, 7, 8, 9}) {
            SCOPED_TRACE(rung);
            EXPECT_LE(std::fabs(pipeFlow(rung)), std::max(W2 - 1.0, 1e-6));
        }
    }
}

// The rungs' flows against the isothermal relation p1² − p2² = k·w|w| solved on its own. The ladder's pipes are
// equal, so C and E mirror each other and C-E carries nothing; each rung carries r on both of its pipes, the tank's
// lines W1 + 2r and W2 − 2r, and A and B meet in the rungs' loss: k(W2 − 2r)² − k(W1 + 2r)² = 2k·r², that is
// 2r² + 4S·r − S·ΔW = 0 with S = W1 + W2 and ΔW = W2 − W1, whatever k: each rung carries a quarter of the
// difference of the outflows. The relation leaves out the acceleration term, under 1e-4 of the losses here. The
// rungs' flows are held to the flow tolerance (1e-6) of the 1 lbm/s through their ends: the pressure tolerance
// leaves a rung of next to no loss free by far more, and where the flow test stops within that depends on the
// path the iterations take (a starting estimate marched at 1 lbm/s instead of the start-up's flows ends 1.2e-6
// away on the first ladder).
TEST_F(TinyLegLadder, RungsCarryAQuarterOfTheOutflowsDifferenceAsTheIsothermalRelationSays) {
    for (const double W2 : {1.000001, 1.00001, 1.001}) {
        SCOPED_TRACE(W2);
        nextModel();
        build(1.0, W2);
        ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
        const double S = 1.0 + W2, dW = W2 - 1.0;
        const double r = 2.0 * S * dW / (4.0 * S + std::sqrt(16.0 * S * S + 8.0 * S * dW));
        const double band = solveData().FlowRelTolSolver * pipeFlow(1);
        for (int16_t rung : {5, 6, 7, 8}) {
            SCOPED_TRACE(rung);
            EXPECT_NEAR(pipeFlow(rung), r, band);
        }
        EXPECT_NEAR(pipeFlow(9), 0.0, band);
        EXPECT_NEAR(pipeFlow(1), 1.0 + 2.0 * r, band);
        EXPECT_NEAR(pipeFlow(2), W2 - 2.0 * r, band);
    }
}

// What the rungs leave over at E is less than what one unit in the last place of E's pressure moves the flows
// of E's legs by: no pressure the solve can hold balances E more closely, so the answer is no failure. A leftover
// of thirty times what that unit moves, put on the line C-E between two such junctions, is beyond the rounding a
// settled solve carries and is still found, though it is less than ten times the flow tolerance of the
// network's largest flow.
TEST_F(TinyLegLadder, ALeftoverBelowOneUnitOfThePressureIsNoImbalanceButARealOneIsFound) {
    build(1.0, 1.000001);
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    const auto leftoverAt = [&](int16_t j) {
        double sum = 0.0;
        for (int16_t signedLeg : net().Jct(j).LegsAtJctSigned)
            sum += (signedLeg > 0 ? 1.0 : -1.0) * net().Leg(std::abs(signedLeg)).FlowLeg;
        return sum;
    };
    const double leftover = leftoverAt(e);
    ASSERT_GT(net().Jct(e).JctEqnNumber, 0);
    const size_t eq = static_cast<size_t>(net().Jct(e).JctEqnNumber);
    std::vector<double> atSolved, oneUnitUp;
    BuildMassImbalance(run(), atSolved);
    const double p = net().Jct(e).OutputPressureStag;
    net().Jct(e).OutputPressureStag = std::nextafter(p, 2.0 * p);
    BuildMassImbalance(run(), oneUnitUp);
    net().Jct(e).OutputPressureStag = p;
    const double oneUnitMoves = std::fabs(oneUnitUp[eq] - atSolved[eq]);
    EXPECT_GT(std::fabs(leftover), 1e-3 * std::fabs(pipeFlow(7)));  // far beyond ten times the flow tolerance
    EXPECT_LT(std::fabs(leftover), oneUnitMoves);
    EXPECT_EQ(FindFlowImbalance(run()).Junction, 0);

    CLegObject& rung = net().Leg(net().Pipe(9).PipeInWhichLeg);
    const double solved = rung.FlowLeg;
    const double added = 30.0 * oneUnitMoves;
    ASSERT_LT(added, 10.0 * solveData().FlowRelTolSolver * pipeFlow(1));
    rung.FlowLeg += added;
    const FlowImbalance off = FindFlowImbalance(run());
    ASSERT_TRUE(off.Junction == c || off.Junction == e) << off.Junction;
    // What is found is that junction's whole leftover: the added flow and the solve's own, under one unit.
    EXPECT_NEAR(std::fabs(off.NetInflow), std::fabs(leftoverAt(off.Junction)), 0.01 * oneUnitMoves);
    EXPECT_NEAR(std::fabs(off.NetInflow), added, oneUnitMoves);
    rung.FlowLeg = solved;
}

}  // namespace tinylegbalance
