#include "solver/results/EnergyBalanceCheck.h"

#include <gtest/gtest.h>

namespace {

SOLVMOD::EnergyBalanceJunction branch(double netEnergy) {
    SOLVMOD::EnergyBalanceJunction jct;
    jct.Number = 5;
    jct.JctType = 1;
    jct.NetEnergyInflow = netEnergy;
    jct.LargestEnergyFlow = 1000.0;
    jct.LargestPipeFlow = 2.0;
    jct.NumPipes = 3;
    return jct;
}

TEST(EnergyBalanceCheck, BandsByToleranceType) {
    SOLVMOD::EnergyBalanceSettings s;
    s.EnthAbsTol = 0.5;
    s.EnthRelTol = 0.0001;
    const auto jct = branch(0.0);
    struct Case { int16_t type; double band; };
    for (const Case& c : {Case{0, 10.0}, Case{1, 1.0}, Case{2, 10.0}, Case{3, 1.0}}) {
        s.EnthTolType = c.type;
        EXPECT_DOUBLE_EQ(SOLVMOD::EnergyBalanceBand(jct, s), c.band) << c.type;
    }
}

TEST(EnergyBalanceCheck, ImbalancesBeyondTheBandAreWarned) {
    SOLVMOD::EnergyBalanceSettings s;
    s.EnthRelTol = 0.0001;  // band 1 Btu/sec
    SOLVMOD::GeneralOutputLists lists;
    auto supplied = branch(-1000.5);
    supplied.ExternalFlow = -2.0;              // 2 lbm/sec enter here; the pipes carry their energy away
    supplied.StagnationEnthalpy = 500.0;       // at 500 Btu/lbm: 1000 Btu/sec
    auto heatExchanger = branch(50.0);
    heatExchanger.JctType = 15;
    SOLVMOD::CheckEnergyBalance({branch(0.9), branch(1.5), supplied, heatExchanger}, s, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***WARNING*** Energy may not be balanced at Junction 5 (total= 1.5 Btu/sec)"});
    EXPECT_EQ(lists.Level, 3);
}

TEST(EnergyBalanceCheck, TwoPipeJunctionsKeepTheirStagnationEnthalpy) {
    auto bend = branch(0.0);
    bend.JctType = 6;
    bend.NumPipes = 2;
    bend.Number = 8;
    bend.PipesShareStagnationEnthalpy = false;
    auto fan = bend;
    fan.JctType = 17;
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckEnergyBalance({bend, fan}, {}, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***WARNING*** Inlet and outlet pipes at Junction 8 do not have the same "
                                       "stagnation enthalpy."});
}

}  // namespace
