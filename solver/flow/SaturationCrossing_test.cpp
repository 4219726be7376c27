#include "solver/flow/SaturationCrossing.h"

#include <gtest/gtest.h>

#include <vector>

#include "fluids/steam/ASMEMod97.h"
#include "solver/flow/FlowTestSupport.h"

namespace {

// A steam-table value at a pressure (psia) on the saturation line (second code 10) or at a temperature (deg. R).
double steam(int16_t wanted, double psia, int16_t second = 10, double value = 0.0) {
    std::vector<double> results(2, 0.0);
    int16_t err = 0;
    ASMEMod97::GetSteamProperties(1, psia, "psia", second, value, second == 10 ? "None" : "deg. R", 1, {0, wanted},
                                  results, 2, err);
    EXPECT_EQ(err, 0);
    return results[1];
}

// A 200 ft steam pipe whose march recorded three points at 100 psia: 6 Btu/lbm above saturated vapour at the
// inlet, then 4 and 14 below it (wet, the temperature held on the line). The margin falls by 10 Btu/lbm a section,
// so it is nil 60 ft into the march.
class SaturationCrossingTest : public flowtest::AirPipe {
protected:
    void SetUp() override {
        AirPipe::SetUp();
        flowData().SystemProperties.FluidDatabaseSource = 4;
        pipe().LengthTotalFeet = 200.0;
        pipe().OutputFlowPipe = 1.0;
        const double hg = steam(3, kP), Ts = steam(2, kP);
        flowData().PipeSectionResults.assign(2, {});
        flowData().PipeSectionCount.assign(2, 2);
        auto& records = flowData().PipeSectionResults[1];
        records.resize(3);
        const double margins[] = {6.0, -4.0, -14.0};
        for (size_t j = 0; j < 3; ++j) {
            SOLVMOD::PipeSectionRecord& r = records[j];
            r.Length = static_cast<float>(100.0 * static_cast<double>(j));
            r.PressureStatic = static_cast<float>(kP);
            r.EnthalpyStatic = static_cast<float>(hg + margins[j]);
            r.TemperatureStatic = static_cast<float>(j == 0 ? Ts + 10.0 : Ts);
            r.SpecificHeat = 0.6f;
        }
    }
    static constexpr double kP = 100.0;
    SOLVMOD::SaturationCrossing find() { return SOLVMOD::FindSaturationCrossing(testRun(), 1); }
};

TEST_F(SaturationCrossingTest, FoundBetweenTheLastSuperheatedPointAndTheFirstWetOne) {
    const SOLVMOD::SaturationCrossing crossing = find();
    ASSERT_TRUE(crossing.Found);
    EXPECT_NEAR(crossing.Position, 60.0, 0.01);
    // Marched from end 2, the same place is 140 ft from end 1.
    pipe().OutputFlowPipe = -1.0;
    EXPECT_NEAR(find().Position, 140.0, 0.01);
}

TEST_F(SaturationCrossingTest, AWetTemperatureAloneIsACrossing) {
    // The enthalpy above saturated vapour, the temperature 2 deg. below the line: the lower margin counts.
    auto& records = flowData().PipeSectionResults[1];
    const double hg = steam(3, kP), Ts = steam(2, kP);
    records[1].EnthalpyStatic = static_cast<float>(hg + 1.0);
    records[1].TemperatureStatic = static_cast<float>(Ts - 2.0);
    ASSERT_TRUE(find().Found);
    // Margins 6 and 0.6 x (-2): nil at 6 / 7.2 of the first section.
    EXPECT_NEAR(find().Position, 100.0 * 6.0 / 7.2, 0.05);
}

TEST_F(SaturationCrossingTest, NothingWhereThePipeNeverCrossesItsOwnLine) {
    struct Case {
        const char* what;
        void (*change)(SOLVMOD::FlowSolverData&);
    };
    const Case cases[] = {
        {"another fluid", [](SOLVMOD::FlowSolverData& f) { f.SystemProperties.FluidDatabaseSource = 1; }},
        {"steam that enters wet",
         [](SOLVMOD::FlowSolverData& f) {
             auto& r = f.PipeSectionResults[1][0];
             r.EnthalpyStatic = static_cast<float>(steam(3, kP) - 2.0);
             r.TemperatureStatic = static_cast<float>(steam(2, kP));
         }},
        {"steam that stays superheated",
         [](SOLVMOD::FlowSolverData& f) {
             for (auto& r : f.PipeSectionResults[1]) {
                 r.EnthalpyStatic = static_cast<float>(steam(3, kP) + 1.0);
                 r.TemperatureStatic = static_cast<float>(steam(2, kP) + 2.0);
             }
         }},
        {"a pipe without records",
         [](SOLVMOD::FlowSolverData& f) {
             f.PipeSectionCount[1] = -1;
             f.PipeSectionResults[1].clear();
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change(flowData());
        EXPECT_FALSE(find().Found) << c.what;
    }
}

}  // namespace
