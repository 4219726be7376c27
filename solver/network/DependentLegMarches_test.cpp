// The legs whose flows the deliveries fix are marched from the junction that settles them: once a call each, as
// a second march from the same start would only repeat the first.
#include "solver/network/NetworkTestSupport.h"

#include <vector>

using namespace SOLVMOD;

namespace dependentlegs {

class DependentLegMarches : public nettest::Network {};

// Tank 1 -> a main line of 20 branches, each with a side delivery, and a delivery at the far end: every leg's flow
// is set by the deliveries. Solved, then the tank raised by 2 % so that every leg's end state moves: the update
// marches each leg once, as many property evaluations as a call in which nothing moved (there a leg settles at
// its first march). Each leg used to be marched a second time from the same start before it counted as settled.
TEST_F(DependentLegMarches, EachLegIsMarchedOnceWhenItsStateMoves) {
    constexpr int kSteps = 20;
    const double D = 0.5, L = 500.0, f = 0.015;
    const int16_t supply = tank(1, 100.0);
    int16_t number = 2, pipeNumber = 1;
    std::vector<int16_t> a;
    for (int i = 0; i < kSteps; ++i) a.push_back(branch(number++));
    pipe(pipeNumber++, 1, a[0], D, L, f);
    for (int i = 0; i < kSteps; ++i) {
        pipe(pipeNumber++, a[static_cast<size_t>(i)], outflow(number++, 0.01), D, L, f);
        pipe(pipeNumber++, a[static_cast<size_t>(i)], i + 1 < kSteps ? a[static_cast<size_t>(i) + 1] : outflow(number++, 0.1), D, L, f);
    }
    ASSERT_EQ(solve(5), 0) << solveData().FailureMessage;
    const auto propertyCallsOfAnUpdate = [&] {
        const int64_t before = flow().propertyCalls;
        // The comb has no loop: its legs are the tank's outflow, marched with the last groups.
        UpdateDependentLegStates(run(), 1, 3);
        EXPECT_EQ(flow().SolverStatus, 0);
        return flow().propertyCalls - before;
    };
    const double farBefore = net().Jct(a.back()).OutputPressureStag;
    net().Jct(supply).OutputPressureStag = net().Jct(supply).BoundaryPressure = 102.0;
    const int64_t moved = propertyCallsOfAnUpdate();
    // Every junction follows the tank: the loss along the line stays nearly what it was.
    EXPECT_NEAR(net().Jct(a.back()).OutputPressureStag, farBefore + 2.0, 0.05);
    const int64_t still = propertyCallsOfAnUpdate();
    ASSERT_GT(still, 0);
    EXPECT_LE(static_cast<double>(moved), 1.05 * static_cast<double>(still)) << moved << " against " << still;
}

}  // namespace dependentlegs
