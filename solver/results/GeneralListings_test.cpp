#include "solver/results/GeneralListings.h"

#include <gtest/gtest.h>

namespace {

TEST(GeneralListings, ComponentAndMixtureConstants) {
    std::vector<std::string> list;
    SOLVMOD::ListChemicalComponentConstants(
        list, {{"METHANE", "Methane", 16.043, 0.12378}, {"ETHANE", "Fuel Ethane", 30.07, 0.06604}},
        {{"Fuel gas", "", 0, 0.0}, {"Blend", "Site blend", 2, 0.1}}, {});
    EXPECT_EQ(list, (std::vector<std::string>{
                        "METHANE Molecular Weight =16.04 amu,  Gas Constant =0.1238 Btu/lbm-R",
                        "Fuel Ethane (ETHANE) Molecular Weight =30.07 amu,  Gas Constant =0.06604 Btu/lbm-R",
                        "Fuel gas not used in model",
                        "Site blend (Blend) Molecular Weight =19.86 amu,  Gas Constant =0.1000 Btu/lbm-R"}));
}

TEST(GeneralListings, ValveFlowParameterOnlyAboveRatioOne) {
    // Curve 1 + x: the ratio 1.5 is reached at x = 0.5.
    const std::vector<SOLVMOD::SpecialCurveValve> valves = {{8, 150.0, 100.0, {1.0f, 1.0f}}, {9, 100.0, 100.0, {1.0f, 1.0f}}};
    std::vector<std::string> list;
    SOLVMOD::ListValveFlowParameters(list, true, valves);
    EXPECT_EQ(list, (std::vector<std::string>{" ", "Valve Junction 8: Pressure Ratio =1.50 , Flow Parameter =0.5000"}));
    list.clear();
    SOLVMOD::ListValveFlowParameters(list, true, {valves[1]});
    EXPECT_TRUE(list.empty());
    SOLVMOD::ListValveFlowParameters(list, false, valves);
    EXPECT_TRUE(list.empty());
}

}  // namespace
