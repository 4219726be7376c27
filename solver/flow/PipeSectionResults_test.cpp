#include <cmath>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;
using flowtest::kAirR;

class SectionResultsTest : public flowtest::AirPipe {
protected:
    void point(int32_t j, double x, double flow, double P, double M, float fe, double g = 0) {
        double T0 = 600, T = 600 / (1 + 0.2 * M * M), Pp = P, Z = 1;
        RecordPipeSectionResults(testRun(), j, x, 1, flow, P * 1.01, T0, 144.0, M, T, Pp, Z, g, fe, 3.0, 4.0);
    }
};

TEST_F(SectionResultsTest, APipeWithoutFlowRecordsNoVelocity) {
    point(0, 0, 0.0, 100, 0.0, 0.02f);
    const auto& r = flowData().PipeSectionResults[1][0];
    EXPECT_EQ(r.Velocity, 0.0f);
    EXPECT_FLOAT_EQ(r.EnthalpyStatic, 144.0f);
    EXPECT_FLOAT_EQ(r.DensityStagnation, r.DensityStatic);
    EXPECT_NEAR(r.DensityStatic, 100 / (kAirR * 600 * 5.40395279239963), 1e-5);
    EXPECT_EQ(r.PressureLossStaticFriction, 0.0f);
}

TEST_F(SectionResultsTest, ResistanceLossSplitsBetweenWallAndFittings) {
    flowData().Settings.Method = 3;
    const float f = 0.02f;
    for (float Kp : {0.0f, 2.0f}) {
        flowData().PipeLossFactors[1] = Kp;
        const float fe = static_cast<float>(f + Kp * pipe().IDFeet / pipe().LengthTotalFeet);
        point(0, 0, 10.0, 100, 0.2, fe);
        point(1, 100, 10.0, 99, 0.21, fe, 0.5);
        const auto& r0 = flowData().PipeSectionResults[1][0];
        const auto& r1 = flowData().PipeSectionResults[1][1];
        EXPECT_EQ(r0.PressureLossStaticFriction + r0.PressureLossStaticComponent + r0.PressureLossGravity +
                      r0.PressureLossStaticAcceleration, 0.0f);
        const double Vm = (r0.Velocity + r1.Velocity) / 2.0, rhom = (r0.DensityStatic + r1.DensityStatic) / 2.0;
        const double total = -rhom * Vm * Vm / 2 * fe * 100 / 0.5 * 0.0002158399718807119;
        EXPECT_NEAR(r1.PressureLossStaticFriction + r1.PressureLossStaticComponent, total, std::fabs(total) * 1e-5);
        if (Kp == 0.0f) {
            EXPECT_EQ(r1.PressureLossStaticComponent, 0.0f);
        } else {
            // wall f Δx/D against fittings Kp Δx/L
            const double wall = f * 100 / 0.5, fittings = Kp * 100 / 1000.0;
            EXPECT_NEAR(r1.PressureLossStaticComponent / r1.PressureLossStaticFriction, fittings / wall, 1e-4);
        }
        EXPECT_FLOAT_EQ(r1.PressureLossGravity, -0.5f);
        EXPECT_NEAR(r1.FrictionFactor, f, 1e-6);
        EXPECT_FLOAT_EQ(r1.ConvectionCoefficientOverall, 3.0f);
        EXPECT_NEAR(r1.WallTemperature, 600 - 3.0 * (600 - 530) / 4.0, 1e-3);
        EXPECT_EQ(flowData().PipeSectionCount[1], 1);
    }
    flowData().Settings.Method = 6;
    point(0, 0, 10.0, 100, 0.2, f);
    EXPECT_EQ(flowData().PipeSectionResults[1][0].ConvectionCoefficientOverall, 0.0f);
    EXPECT_EQ(flowData().PipeSectionResults[1][0].WallTemperature, 0.0f);
    EXPECT_EQ(flowData().PipeSectionCount[1], 0);
}
