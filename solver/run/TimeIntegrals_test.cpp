#include "solver/run/TimeIntegrals.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

// Values that depend on the parameter so that a swapped code shows.
class Values : public TimeIntegralValues {
public:
    double throughFlow = 5.0;
    std::vector<double> PipeFlows() override { return {1.0, -2.0}; }
    std::vector<double> JunctionValues(int16_t p) override { return {p == 29 ? throughFlow : static_cast<double>(p)}; }
    std::vector<double> CompressorValues(int16_t p) override { return {static_cast<double>(p)}; }
    std::vector<double> ValveValues(int16_t p) override { return {10.0 * p}; }
    std::vector<double> ThreeWayValveValues(int16_t p, int16_t branch) override { return {100.0 * branch + p}; }
    std::vector<double> HeatExchangerValues(int16_t p) override { return {1000.0 * p}; }
    double EnergyFactorToKilowattHour() override { return 0.5; }
};

TEST(AccumulateTimeIntegrals, EveryQuantityTimesTheStepAndPowersAsEnergy) {
    Values values;
    TimeIntegrals totals;
    AccumulateTimeIntegrals(totals, values, 2.0);
    AccumulateTimeIntegrals(totals, values, 2.0);
    EXPECT_EQ(totals.FlowAccPipe, (std::vector<double>{4.0, -8.0}));
    EXPECT_EQ(totals.JctMassFlowAcc[0], 27 * 4.0);
    EXPECT_EQ(totals.JctVolFlowAcc[0], 28 * 4.0);
    EXPECT_EQ(totals.CompressorMassFlowAcc[0], 2 * 4.0);
    EXPECT_EQ(totals.CompressorVolFlowAcc[0], 1 * 4.0);
    EXPECT_EQ(totals.OverallPowerAcc[0], 7 * 4.0 * 0.5);
    EXPECT_EQ(totals.MotorPowerAcc[0], 18 * 4.0 * 0.5);
    EXPECT_EQ(totals.ValveMassFlowAcc[0], 30 * 4.0);
    EXPECT_EQ(totals.ThreeWayVolFlowAcc2[0], 202 * 4.0);
    EXPECT_EQ(totals.HxEnergyAcc[0], 7000 * 4.0);
}

TEST(AccumulateTimeIntegrals, ThroughFlowsSkipUnsetSteps) {
    Values values;
    TimeIntegrals totals;
    AccumulateTimeIntegrals(totals, values, 1.0);
    values.throughFlow = -0.8e30;  // no solution at this step
    AccumulateTimeIntegrals(totals, values, 1.0);
    values.throughFlow = 3.0;
    AccumulateTimeIntegrals(totals, values, 1.0);
    EXPECT_EQ(totals.JctMassFlowThruAcc[0], 8.0);
    EXPECT_EQ(totals.JctVolFlowThruAcc[0], 90.0);
}

}  // namespace
}  // namespace SOLVMOD
