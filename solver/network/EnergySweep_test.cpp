// A ladder of adiabatic pipes whose junctions start far hotter than the one tank that feeds it: the energy
// balance must carry the tank's enthalpy to the far end. An ideal gas keeps its stagnation enthalpy, and so its
// stagnation temperature, through adiabatic pipes and mixing junctions alike, so every junction ends at the
// tank's temperature.
#include "solver/network/NetworkTestSupport.h"

using namespace SOLVMOD;

namespace energysweep {

class EnergySweep : public nettest::Network {};

// Tank 1 -> rails A and B of 30 branches each, a rung between them at every step, the far ends both drawn on.
// Before the mixing carried a change through the network within one energy pass, the tank's enthalpy advanced
// one leg per outer iteration, and its energy passes went on until it had crossed the 31 legs to the far end.
TEST_F(EnergySweep, TheTanksEnthalpyCrossesTheLadderInFewOuterIterations) {
    constexpr int kSteps = 30;
    const double T0 = 530.0, start = 650.0, D = 0.5, L = 500.0, f = 0.015;
    tank(1, 100.0, T0);
    int16_t number = 2, pipeNumber = 1;
    std::vector<int16_t> a, b;
    for (int i = 0; i < kSteps; ++i) a.push_back(branch(number++)), b.push_back(branch(number++));
    const int16_t outA = outflow(number++, 0.6), outB = outflow(number++, 0.4);
    pipe(pipeNumber++, 1, a[0], D, L, f);
    pipe(pipeNumber++, 1, b[0], D, L, f);
    for (int i = 0; i < kSteps; ++i) {
        pipe(pipeNumber++, a[static_cast<size_t>(i)], b[static_cast<size_t>(i)], D, L, f);
        if (i + 1 < kSteps) {
            pipe(pipeNumber++, a[static_cast<size_t>(i)], a[static_cast<size_t>(i) + 1], D, L, f);
            pipe(pipeNumber++, b[static_cast<size_t>(i)], b[static_cast<size_t>(i) + 1], D, L, f);
        }
    }
    pipe(pipeNumber++, a.back(), outA, D, L, f);
    pipe(pipeNumber++, b.back(), outB, D, L, f);
    settings_.KeepIterationHistory = true;
    beforeInitialize = [&] {
        for (int16_t j : a) sj(j).InitialTemperatureDefined = true, sj(j).InitialTemperature = start;
        for (int16_t j : b) sj(j).InitialTemperatureDefined = true, sj(j).InitialTemperature = start;
    };
    ASSERT_EQ(solve(5), 0) << NetSolve().FailureMessage;
    EXPECT_LT(NetSolve().TotalIterations, settings_.AutoDetect) << "outer iterations";
    // The energy passes in the order they ran, up to the first whose largest change met the enthalpy tolerance.
    int32_t energyPasses = 0;
    bool settled = false;
    for (int32_t i = 0; i < NetSolve().IterationHistoryIndex && !settled; ++i) {
        const IterationHistoryRecord& r = NetSolve().IterationHistory[static_cast<size_t>(i)];
        if (r.Kind != 'H') continue;
        ++energyPasses;
        settled = r.MaxRelChange < settings_.EnthRelTol;
    }
    EXPECT_TRUE(settled);
    EXPECT_LE(energyPasses, 3);
    for (int16_t j : {a.front(), a.back(), b.back()})
        EXPECT_NEAR(sj(j).OutputTemperatureStag, T0, 1e-3 * (start - T0)) << "junction " << j;
    EXPECT_NEAR(pipeFlow(static_cast<int16_t>(pipeNumber - 2)), 0.6, 1e-6);
    EXPECT_NEAR(pipeFlow(1) + pipeFlow(2), 1.0, 1e-4);
}

}  // namespace energysweep
