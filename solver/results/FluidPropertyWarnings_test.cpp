#include "solver/results/FluidPropertyWarnings.h"

#include <gtest/gtest.h>

namespace {

// A pipe end with its static and saturation temperatures and a component's partial pressure.
SOLVMOD::SaturationPoint end(int16_t pipe, bool inlet, const char* alias, double T, double Tsat, double partial) {
    SOLVMOD::SaturationPoint point;
    point.PipeNumber = pipe;
    point.Inlet = inlet;
    point.ComponentAlias = alias;
    point.StaticTemperature = T;
    point.SaturationTemperature = Tsat;
    point.PartialPressure = partial;
    return point;
}

TEST(FluidPropertyWarnings, SaturationPointsShareOneHeader) {
    const std::vector<SOLVMOD::SaturationPoint> points = {
        end(2, true, "Water", 60.0, 80.0, 0.5),
        end(2, false, "Water", 90.0, 80.0, 0.5),  // above the saturation line
        end(5, false, "", 200.0, 212.0, 0.0),     // steam: no fluid or partial pressure pieces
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

// A crossing inside a steam pipe warns by itself, whatever its temperatures (held on the line, they are equal),
// under the same header as the ends below the line, with the place in the pipe's own length unit.
TEST(FluidPropertyWarnings, ASteamPipeCrossingTheLineIsListedWithItsPlace) {
    const SOLVMOD::SaturationPoint inlet = end(3, true, "", 400.0, 380.0, 0.0);  // superheated: no line
    SOLVMOD::SaturationPoint crossing = end(3, true, "", 0.0, 0.0, 0.0);
    crossing.CrossingAt = 25.375;
    crossing.LengthUnits = "meters";
    const SOLVMOD::SaturationPoint outlet = end(3, false, "", 361.0, 361.0, 0.0);  // held on the line: no end line
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckSaturation({inlet, crossing, outlet}, {}, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{
                  "***WARNING*** Temperature is below the saturation line for the following:",
                  "\tPipe 3 crosses the saturation line 25.375 meters from its inlet; refine the pipe's segments to "
                  "follow the condensing steam"}));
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
