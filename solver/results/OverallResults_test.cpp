#include "solver/results/OverallResults.h"

#include "units/Units.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::OverallJunction;
using SOLVMOD::OverallPipe;

class OverallResults : public ::testing::Test {
protected:
    SOLVMOD::OverallUnits units;
    std::vector<std::string> list;
};

// Tank 1 (100 psia) feeds pipe 1 into tank 2 (80 psia) at 3 lbm/sec, warming from 100 to 110 Btu/lbm.
std::vector<OverallJunction> tankToTank() {
    OverallJunction supply;
    supply.Number = 1;
    supply.JctType = 2;
    supply.SignedPipes = {-1};
    supply.StagnationPressure = 100.0;
    supply.LegFlowSum = 3.0;
    supply.InletPressure = 150.0;  // a tank's inlet never counts
    supply.OutletPressure = 100.0;
    supply.InletTemperature = supply.OutletTemperature = 530.0;
    OverallJunction discharge;
    discharge.Number = 2;
    discharge.JctType = 2;
    discharge.SignedPipes = {1};
    discharge.StagnationPressure = 80.0;
    discharge.LegFlowSum = -3.0;
    discharge.OutletPressure = 80.0;
    discharge.InletTemperature = 540.0;
    discharge.OutletTemperature = -0.8e30;  // no solution
    return {supply, discharge};
}

const std::vector<OverallPipe> kPipes = {{3.0, 100.0, 110.0}};

TEST_F(OverallResults, TankToTankLinesOfASingleLeg) {
    const auto jcts = tankToTank();
    SOLVMOD::WriteOverallDeltaPressure(list, jcts, {1, 2}, 1, units);
    SOLVMOD::WriteTotalFlows(list, jcts, kPipes, units);
    SOLVMOD::WriteTotalEnergyFlows(list, jcts, kPipes, units);
    SOLVMOD::WriteTotalHeatTransferred(list, kPipes, units);
    SOLVMOD::WritePressureExtremes(list, jcts, units);
    SOLVMOD::WriteTemperatureExtremes(list, jcts, units);
    const std::vector<std::string> expected = {
        "Overall Delta Pressure = -20.00 psid",
        "Total Inflow= 3.000 lbm/sec",
        "Total Outflow= 3.000 lbm/sec",
        "Total Energy Inflow= 300.0 Btu/sec",
        "Total Energy Outflow= 330.0 Btu/sec",
        "Total Heat Transferred Into System= 30.00 Btu/sec",
        "Maximum Pressure is 100.0 psia at Junction 1 Outlet",
        "Minimum Pressure is 80.00 psia at Junction 2 Outlet",
        "Maximum Static Temperature is 540.0 deg. R at Junction 2 Inlet",
        "Minimum Static Temperature is 530.0 deg. R at Junction 1 Inlet",
    };
    EXPECT_EQ(list, expected);
}

TEST_F(OverallResults, CompressorRiseIsTakenOutOfTheOverallChange) {
    auto jcts = tankToTank();
    OverallJunction fan;
    fan.Number = 3;
    fan.JctType = 17;
    fan.SignedPipes = {1, -2};
    fan.CompressorRise = 5.0;
    jcts.push_back(fan);
    SOLVMOD::WriteOverallDeltaPressure(list, jcts, {1, 2, 3}, 1, units);
    EXPECT_EQ(list, std::vector<std::string>{"Overall Delta Pressure = -25.00 psid"});
}

TEST_F(OverallResults, NoOverallChangeForSeveralLegsOrWithoutBothEnds) {
    auto jcts = tankToTank();
    SOLVMOD::WriteOverallDeltaPressure(list, jcts, {1, 2}, 2, units);
    jcts[1].LegFlowSum = 0.0;
    SOLVMOD::WriteOverallDeltaPressure(list, jcts, {1, 2}, 1, units);
    EXPECT_TRUE(list.empty());
}

TEST_F(OverallResults, BalancedInnerJunctionsAddToNeitherTotal) {
    OverallJunction inner;
    inner.SignedPipes = {1, -2};
    const std::vector<OverallPipe> pipes = {{2.0, 0, 0}, {2.0, 0, 0}};
    EXPECT_EQ(SOLVMOD::SumBoundaryFlow({inner}, pipes, 1), 0.0);
    EXPECT_EQ(SOLVMOD::SumBoundaryFlow({inner}, pipes, -1), 0.0);
    OverallJunction source;
    source.SignedPipes = {-1, 0, 7};  // empty slot and a pipe outside the model add nothing
    EXPECT_EQ(SOLVMOD::SumBoundaryFlow({source}, pipes, 1), 2.0);
}

TEST_F(OverallResults, EnergyFlowsFollowTheFlowDirectionWhateverTheEnthalpySign) {
    // Supply 1 -> pipe 1 -> heater 3 -> pipe 2 -> delivery 2 at 2 lbm/sec; the heater adds 10 Btu/lbm.
    OverallJunction supply, delivery, heater;
    supply.SignedPipes = {-1};
    delivery.SignedPipes = {2};
    heater.SignedPipes = {1, -2};
    const struct {
        double hIn, hHeated;  // Btu/lbm, entering and after the heater
        double inflow, outflow;
    } kCases[] = {
        {100.0, 110.0, 200.0 + 20.0, 220.0},
        {-30.0, -20.0, -60.0 + 20.0, -40.0},  // below the datum: supply and delivery keep their sides
        {-5.0, 5.0, -10.0 + 20.0, 10.0},
    };
    for (const auto& c : kCases) {
        const std::vector<OverallPipe> pipes = {{2.0, c.hIn, c.hIn}, {2.0, c.hHeated, c.hHeated}};
        const std::vector<OverallJunction> jcts = {supply, delivery, heater};
        EXPECT_DOUBLE_EQ(SOLVMOD::SumBoundaryEnergyFlow(jcts, pipes, 1), c.inflow) << c.hIn;
        EXPECT_DOUBLE_EQ(SOLVMOD::SumBoundaryEnergyFlow(jcts, pipes, -1), c.outflow) << c.hIn;
        // Inflow plus nothing lost equals outflow: the balance holds on either side of the datum.
        EXPECT_DOUBLE_EQ(SOLVMOD::SumBoundaryEnergyFlow(jcts, pipes, 1), SOLVMOD::SumBoundaryEnergyFlow(jcts, pipes, -1));
    }
}

TEST_F(OverallResults, TiesNameTheFirstJunctionMet) {
    auto jcts = tankToTank();
    jcts[1].OutletPressure = 100.0;
    SOLVMOD::WritePressureExtremes(list, jcts, units);
    EXPECT_EQ(list[0], "Maximum Pressure is 100.0 psia at Junction 1 Outlet");
}

}  // namespace
