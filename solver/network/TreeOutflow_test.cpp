// A tree's legs whose flows its deliveries fix, hanging off the paths between its supplies, give nothing back to
// the rest: each is marched once a solve, from the converged state above it, and the answer stays that of the
// pipes themselves.
#include "solver/network/NetworkTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

using namespace SOLVMOD;

namespace treeoutflow {

struct Case {
    const char* name;
    bool deepSupplies;      // two leaves are tanks as well as the root's
    int16_t heatTransfer;   // 1 isothermal pipes, 0 adiabatic
};

// A binary tree of 15 nodes in heap order (node h feeds 2h and 2h + 1), junction h + 1, under tank 1: nodes 1 to 7
// branch, the leaves 8 to 15 each deliver kW. Trunk pipes 6 in bore, leaf pipes 1.2 in, so that a leaf's loss is
// large against the trunk's and its Mach number small (about 0.01). With deep supplies leaves 12 and 15 are tanks
// a little below the root's, so the paths 1-3-6-12 and 1-3-7-15 carry flows the pressures decide (into them).
class TreeOutflow : public nettest::Network, public ::testing::WithParamInterface<Case> {
protected:
    static constexpr int kNodes = 15;
    static constexpr double kP0 = 100.0, kT0 = 530.0, kW = 0.05, kL = 500.0, kLambda = 0.015;
    static constexpr double kTrunkD = 0.5, kLeafD = 0.1;

    static bool isLeaf(int h) { return h >= 8; }
    static bool isSupply(int h, bool deep) { return deep && (h == 12 || h == 15); }
    static bool onSupplyPath(int h, bool deep) {
        if (!deep) return false;
        for (int s : {12, 15})
            for (int k = s; k >= 1; k /= 2)
                if (k == h) return true;
        return false;
    }
    // The pipe into node h: pipe h (pipe 1 from the tank).
    static int16_t pipeInto(int h) { return static_cast<int16_t>(h); }
    static int16_t junctionOf(int h) { return static_cast<int16_t>(h + 1); }

    void build(bool deep) {
        tank(1, kP0, kT0);
        for (int h = 1; h <= kNodes; ++h) {
            const int16_t j = junctionOf(h);
            if (isSupply(h, deep)) tank(j, kP0 - (h == 12 ? 0.3 : 0.2), kT0);
            else if (isLeaf(h)) outflow(j, kW);
            else branch(j);
        }
        for (int h = 1; h <= kNodes; ++h) {
            const int16_t from = h == 1 ? int16_t{1} : junctionOf(h / 2);
            pipe(pipeInto(h), from, junctionOf(h), isLeaf(h) ? kLeafD : kTrunkD, kL, kLambda);
        }
    }

    const CLegObject& legOf(int16_t p) { return net().Leg(net().Pipe(p).PipeInWhichLeg); }
};

TEST_P(TreeOutflow, EachLegOffTheSupplyPathsIsMarchedOnceAndTheAnswerHolds) {
    const Case c = GetParam();
    build(c.deepSupplies);
    // The junctions start far from the tank's temperature: a leg marched from a stale start would show it.
    beforeInitialize = [&] {
        for (int h = 1; h <= kNodes; ++h)
            if (!isLeaf(h)) sj(junctionOf(h)).InitialTemperatureDefined = true, sj(junctionOf(h)).InitialTemperature = 650.0;
    };
    ASSERT_EQ(setUpSolve(5, c.heatTransfer), 0) << flow().SolverStatus;
    std::vector<uint32_t> before;
    for (int h = 1; h <= kNodes; ++h) before.push_back(legOf(pipeInto(h)).Marches);
    ASSERT_EQ(solveSetUp(), 0) << solveData().FailureMessage;

    for (int h = 1; h <= kNodes; ++h) {
        if (onSupplyPath(h, c.deepSupplies)) continue;
        EXPECT_EQ(legOf(pipeInto(h)).Marches - before[static_cast<size_t>(h - 1)], 1u) << "pipe into node " << h;
    }

    // Mass: every branch passes on what it takes, every delivery its own.
    for (int h = 1; h <= kNodes; ++h) {
        if (isSupply(h, c.deepSupplies)) continue;
        double net = pipeFlow(pipeInto(h));
        if (isLeaf(h)) {
            EXPECT_NEAR(net, kW, 1e-9) << "leaf " << h;
            continue;
        }
        for (int child : {2 * h, 2 * h + 1}) net -= pipeFlow(pipeInto(child));
        EXPECT_NEAR(net, 0.0, 1e-9) << "node " << h;
    }
    // The whole tree: what the root's tank gives, less what the deep tanks take, is what the leaves deliver.
    double intoTheTree = pipeFlow(1);
    for (int s : {12, 15})
        if (isSupply(s, c.deepSupplies)) intoTheTree -= pipeFlow(pipeInto(s));
    EXPECT_NEAR(intoTheTree, (c.deepSupplies ? 6 : 8) * kW, 1e-9);
    if (c.deepSupplies) {
        EXPECT_GT(std::fabs(pipeFlow(pipeInto(12))), 1e-3);  // the paths carry flow
    }

    for (int h = 8; h <= kNodes; ++h) {
        if (isSupply(h, c.deepSupplies)) continue;
        const SolverPipe& leaf = sp(pipeInto(h));
        if (c.heatTransfer == 1) {
            // Isothermal ideal gas between the pipe's static end pressures:
            // p1² − p2² = k w² (1 + 2 ln(p1/p2) D / (λ L)), k = (λL/D) R T / (gc A²).
            const double k = nettest::squareLossPerFlowSquared(kLeafD, kL, kLambda, isothermalT);
            const double p1 = leaf.OutputPressureStatic[1];
            double p2 = p1;
            for (int i = 0; i < 20; ++i)
                p2 = std::sqrt(p1 * p1 - k * kW * kW * (1.0 + 2.0 * std::log(p1 / p2) * kLeafD / (kLambda * kL)));
            const double drop = p1 - p2;
            ASSERT_GT(drop, 0.5);
            EXPECT_NEAR(p1 - leaf.OutputPressureStatic[2], drop, 5e-3 * drop) << "leaf " << h;
            EXPECT_NEAR(net().Jct(junctionOf(h)).OutputPressureStag, leaf.OutputPressureStag[2], 1e-9 * kP0);
        } else {
            // An ideal gas of constant specific heat keeps its stagnation temperature through adiabatic pipes and
            // the branches that mix it: every leaf's stream arrives at the tanks' temperature.
            EXPECT_NEAR(leaf.OutputTemperatureStag[2], kT0, 1e-3) << "leaf " << h;
            EXPECT_NEAR(sj(junctionOf(h / 2)).OutputTemperatureStag, kT0, 1e-3) << "node " << h / 2;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, TreeOutflow,
                         ::testing::Values(Case{"OneTankIsothermal", false, 1}, Case{"OneTankAdiabatic", false, 0},
                                           Case{"DeepSuppliesIsothermal", true, 1},
                                           Case{"DeepSuppliesAdiabatic", true, 0}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace treeoutflow
