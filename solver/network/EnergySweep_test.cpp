// A comb of adiabatic pipes whose junctions start far hotter than the one tank that feeds it: the energy
// balance must carry the tank's enthalpy to the far end. An ideal gas keeps its stagnation enthalpy, and so its
// stagnation temperature, through adiabatic pipes and mixing junctions alike, so every junction ends at the
// tank's temperature.
#include "solver/network/NetworkTestSupport.h"

#include <cmath>
#include <vector>

using namespace SOLVMOD;

namespace energysweep {

class EnergySweep : public nettest::Network {};

// Tank 1 -> a main line of 30 branches, each with a side delivery, and a delivery at the far end. Its flows are
// set by the deliveries and pass their test at once; the enthalpy then held the loop, advancing one leg per outer
// iteration across the 31 legs to the far end, until each failing energy pass carried its changes through.
TEST_F(EnergySweep, TheTanksEnthalpyCrossesTheCombInFewOuterIterations) {
    constexpr int kSteps = 30;
    const double T0 = 530.0, start = 650.0, D = 0.5, L = 500.0, f = 0.015;
    tank(1, 100.0, T0);
    int16_t number = 2, pipeNumber = 1;
    std::vector<int16_t> a, b;
    for (int i = 0; i < kSteps; ++i) a.push_back(branch(number++));
    for (int i = 0; i < kSteps; ++i) b.push_back(outflow(number++, 0.01));
    const int16_t outEnd = outflow(number++, 0.3);
    pipe(pipeNumber++, 1, a[0], D, L, f);
    for (int i = 0; i < kSteps; ++i) {
        pipe(pipeNumber++, a[static_cast<size_t>(i)], b[static_cast<size_t>(i)], D, L, f);
        if (i + 1 < kSteps) pipe(pipeNumber++, a[static_cast<size_t>(i)], a[static_cast<size_t>(i) + 1], D, L, f);
    }
    pipe(pipeNumber++, a.back(), outEnd, D, L, f);
    settings_.KeepIterationHistory = true;
    beforeInitialize = [&] {
        for (int16_t j : a) sj(j).InitialTemperatureDefined = true, sj(j).InitialTemperature = start;
    };
    ASSERT_EQ(solve(5), 0) << solveData().FailureMessage;
    EXPECT_LT(solveData().TotalIterations, settings_.AutoDetect) << "outer iterations";
    // The energy passes in the order they ran, up to the first whose largest change met the enthalpy tolerance.
    int32_t energyPasses = 0;
    bool settled = false;
    for (int32_t i = 0; i < solveData().IterationHistoryIndex && !settled; ++i) {
        const IterationHistoryRecord& r = solveData().IterationHistory[static_cast<size_t>(i)];
        if (r.Kind != 'H') continue;
        ++energyPasses;
        settled = r.MaxRelChange < settings_.EnthRelTol;
    }
    EXPECT_TRUE(settled);
    EXPECT_LE(energyPasses, 5);
    for (int16_t j : {a.front(), a.back(), outEnd})
        EXPECT_NEAR(sj(j).OutputTemperatureStag, T0, 1e-3 * (start - T0)) << "junction " << j;
    EXPECT_NEAR(pipeFlow(static_cast<int16_t>(pipeNumber - 1)), 0.3, 1e-6);
    EXPECT_NEAR(pipeFlow(1), 0.3 + kSteps * 0.01, 1e-6);
}

// The comb between two tanks: tank 1 -> 30 branches, each with a side delivery -> a second tank, a little lower,
// at the far end. The main line's flows are what the pressures decide and settle over a few outer iterations; the
// tanks' enthalpy has 31 legs to cross. Carried from the first energy pass, it is across once the flows are;
// carried only once the flows had passed their test, it moved a leg an outer iteration until then and needed more
// passes after them. Either way every junction ends at the tanks' temperature (an ideal gas keeps its stagnation
// enthalpy through adiabatic pipes and mixing junctions) and the deliveries take what the tanks give.
TEST_F(EnergySweep, ACombBetweenTwoTanksCarriesTheirEnthalpyFromTheStart) {
    constexpr int kSteps = 30;
    const double T0 = 530.0, start = 650.0, D = 0.5, L = 500.0, f = 0.015;
    std::vector<int32_t> outer;
    std::vector<std::vector<double>> flows;
    for (const bool fromTheStart : {false, true}) {
        SCOPED_TRACE(fromTheStart ? "carried from the start" : "carried once the flows passed");
        nextModel();
        SetUp();
        tank(1, 100.0, T0);
        int16_t number = 2, pipeNumber = 1;
        std::vector<int16_t> a;
        for (int i = 0; i < kSteps; ++i) a.push_back(branch(number++));
        const int16_t far = tank(number++, 99.99, T0);
        pipe(pipeNumber++, 1, a[0], D, L, f);
        for (int i = 0; i < kSteps; ++i) {
            pipe(pipeNumber++, a[static_cast<size_t>(i)], outflow(number++, 0.01), D, L, f);
            pipe(pipeNumber++, a[static_cast<size_t>(i)], i + 1 < kSteps ? a[static_cast<size_t>(i) + 1] : far, D, L, f);
        }
        beforeInitialize = [&] {
            solveData().CarryEnergyFromTheStartWithoutLoops = fromTheStart;
            for (int16_t j : a) sj(j).InitialTemperatureDefined = true, sj(j).InitialTemperature = start;
        };
        ASSERT_EQ(solve(5), 0) << solveData().FailureMessage;
        outer.push_back(solveData().TotalIterations);
        for (int16_t j : a) EXPECT_NEAR(sj(j).OutputTemperatureStag, T0, 1e-3 * (start - T0)) << "junction " << j;
        // The first pipe leaves tank 1, the last ends at the far tank.
        EXPECT_NEAR(pipeFlow(1) - pipeFlow(static_cast<int16_t>(pipeNumber - 1)), kSteps * 0.01, 1e-6);
        flows.emplace_back();
        for (int16_t p = 1; p < pipeNumber; ++p) flows.back().push_back(pipeFlow(p));
    }
    EXPECT_LT(outer[1], outer[0]) << "outer iterations";  // 8 against 19 when this was written
    EXPECT_LE(outer[1], 10);
    // Both end within the flow tolerance of the same answer.
    for (size_t p = 0; p < flows[0].size(); ++p)
        EXPECT_NEAR(flows[1][p], flows[0][p], 1e-5 * std::fabs(flows[0][p]) + 1e-9) << "pipe " << p + 1;
}

}  // namespace energysweep
