#include "solver/results/FluidPropertyWarnings.h"

#include <gtest/gtest.h>

namespace {

TEST(FluidPropertyWarnings, SaturationPointsShareOneHeader) {
    const std::vector<SOLVMOD::SaturationPoint> points = {
        {2, true, "Water", 60.0, 80.0, 0.5},
        {2, false, "Water", 90.0, 80.0, 0.5},  // above the saturation line
        {5, false, "", 200.0, 212.0, 0.0},     // steam: no fluid or partial pressure pieces
    };
    SOLVMOD::GeneralOutputLists lists;
    lists.GeneralWarnings = {"***CAUTION*** earlier"};
    SOLVMOD::CheckSaturation(points, {}, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{
                  "***CAUTION*** earlier", " ",
                  "***WARNING*** Temperature is below the saturation line for the following:",
                  "\tPipe 2 inlet, Fluid,  Water,  Actual Temperature = 60 deg. F,  Saturated Temperature = 80 deg. F,  "
                  "Partial Pressure = 0.5 psia",
                  "\tPipe 5 outlet, Actual Temperature = 200 deg. F,  Saturated Temperature = 212 deg. F"}));
    EXPECT_EQ(lists.Level, 3);
}

TEST(FluidPropertyWarnings, ChemicalRangeFailuresShareOneHeader) {
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckChemicalPropertyRange({{"3", true, 0, 0, 0}, {"3", false, 2, 1500, 1400}, {"7 (Vent)", true, 3, 0.5, 1}},
                                        {}, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{
                  "***WARNING*** ChemLib temperature and/or pressure is out of range for the following:",
                  "\tPipe 3 Outlet, Actual Temperature = 1500 deg. F,  Maximum Range of Temperature = 1400 deg. F",
                  "\tPipe 7 (Vent) Inlet, Actual Pressure = 0.5 psia,  Miniumum Range of Pressure = 1 psia"}));
    EXPECT_EQ(lists.Level, 3);
}

TEST(FluidPropertyWarnings, StandardFlowUnitsWithDynamicMixing) {
    const std::vector<SOLVMOD::SetFlowJunction> junctions = {
        {"4", "scfm", true, 1.0, 0.95},
        {"5", "lbm/sec", false, 1.0, 0.5},   // mass units are never checked
        {"6", "scfm", true, 1.0, 0.999995},  // agrees within the ratio
    };
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckStandardFlowUnitsWithMixing(true, 2, true, junctions, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{
                  "***CRITICAL WARNING*** Junction 4 uses normal or standard flow units like scfm in a flow path "
                       "with dynamic gas mixing. Flows cannot be calculated accurately unless VQK module is used."}));
    EXPECT_EQ(lists.Level, 4);
    SOLVMOD::GeneralOutputLists single;
    SOLVMOD::CheckStandardFlowUnitsWithMixing(true, 1, true, junctions, single);
    SOLVMOD::CheckStandardFlowUnitsWithMixing(true, 2, false, junctions, single);
    EXPECT_TRUE(single.GeneralWarnings.empty());
}

}  // namespace
