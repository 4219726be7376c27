#include <cmath>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;
using flowtest::kAirR;

class PipeResultsTest : public flowtest::AirPipe {
protected:
    void solvedPipe(double flow, double M1, double M2) {
        SolverPipe& p = pipe();
        p.OutputFlowPipe = flow;
        const double M[3] = {0, M1, M2}, P0[3] = {0, 100, 90};
        for (int e = 1; e <= 2; ++e) {
            p.OutputPressureStag[e] = P0[e];
            p.OutputTemperatureStag[e] = 600;
            p.OutputMachNumber[e] = M[e];
            p.OutputGamma[e] = 1.4;
            p.OutputZ[e] = 1;
            p.OutputTemperatureStatic[e] = 600 / (1 + 0.2 * M[e] * M[e]);
            p.OutputPressureStatic[e] = P0[e] * std::pow(1 + 0.2 * M[e] * M[e], -3.5);
            p.OutputEnthalpyStag[e] = 144 + e;
        }
    }
};

TEST_F(PipeResultsTest, ZeroFlowHasNoVelocityAndEquationOfStateDensities) {
    solvedPipe(0.0, 0.0, 0.0);
    for (int16_t location : {0, 1, 2}) EXPECT_EQ(GetPipeEndVelocity(testRun(), 1, location), 0.0);
    EXPECT_NEAR(GetPipeEndDensity(testRun(), 1, 1, kNoFlowGiven), 0.18504972755908966 * 100 / (600 * kAirR),
                1e-9);
    EXPECT_NEAR(GetPipeEndDensity(testRun(), 1, 2, kNoFlowGiven), 0.18504972755908966 * 90 / (600 * kAirR),
                1e-9);
}

TEST_F(PipeResultsTest, NegativeFlowHasNegativeVelocitiesAndLossTowardsTheInlet) {
    solvedPipe(-5.0, 0.2, 0.3);
    const double a1 = static_cast<float>(std::sqrt(1.4 * kAirR * pipe().OutputTemperatureStatic[1] * 25036.849038259825));
    EXPECT_NEAR(GetPipeEndVelocity(testRun(), 1, 1), -0.2 * a1, 1e-6);
    EXPECT_LT(GetPipeEndVelocity(testRun(), 1, 0), 0.0);
    flowData().PipeSectionResults[1].resize(3);
    flowData().PipeSectionCount[1] = 2;
    flowData().PipeSectionResults[1][0].PressureStatic = 80;
    flowData().PipeSectionResults[1][2].PressureStatic = 95;
    EXPECT_NEAR(GetPipeSectionPressureLoss(testRun(), 1, 10), 15.0, 1e-9);
}

TEST_F(PipeResultsTest, PressureByKindHonoursTheSolutionStatus) {
    solvedPipe(5.0, 0.2, 0.3);
    const double noSolution = -0.8e30;
    pipe().SolutionStatus = 10;
    EXPECT_EQ(GetPipePressure(testRun(), 1, 1), noSolution);
    EXPECT_EQ(GetPipePressure(testRun(), 1, 3), noSolution);
    EXPECT_FLOAT_EQ(GetPipePressure(testRun(), 1, 5), 90.0f);
    EXPECT_FLOAT_EQ(GetPipePressure(testRun(), 1, 6), 90.0f);
    EXPECT_EQ(GetPipePressure(testRun(), 1, 7), noSolution);
    pipe().SolutionStatus = 0;
    EXPECT_NEAR(GetPipePressure(testRun(), 1, 1), 100 * std::pow(1.008, -3.5), 1e-4);
    EXPECT_NEAR(GetPipePressure(testRun(), 1, 8), 95, 1e-5);
    EXPECT_EQ(GetPipePressure(testRun(), 1, 9), 0.0);
    EXPECT_NEAR(GetPipeStaticTemperature(testRun(), 1, 2), 600 / 1.018, 1e-6);
}

TEST_F(PipeResultsTest, SectionSumsMeanCoefficientAndHeatRate) {
    solvedPipe(5.0, 0.2, 0.3);
    auto& r = flowData().PipeSectionResults[1];
    r.resize(3);
    flowData().PipeSectionCount[1] = 2;
    pipe().NumCompSections = 2;
    for (int i = 1; i <= 2; ++i) {
        r[static_cast<size_t>(i)].Length = 500.0f * i;
        r[static_cast<size_t>(i)].PressureLossStaticFriction = -1.0f * i;
        r[static_cast<size_t>(i)].PressureLossStaticComponent = -0.25f;
        r[static_cast<size_t>(i)].ConvectionCoefficientOverall = 2.0f * i;
    }
    EXPECT_FLOAT_EQ(GetPipeSectionPressureLoss(testRun(), 1, 18), -3.0f);
    EXPECT_FLOAT_EQ(GetPipeSectionPressureLoss(testRun(), 1, 19), -0.5f);
    EXPECT_FLOAT_EQ(GetPipeSectionPressureLoss(testRun(), 1, 142), -3.5f);  // wall and fittings together
    EXPECT_EQ(GetPipeSectionPressureLoss(testRun(), 1, 99), 0.0);
    EXPECT_NEAR(GetPipeAverageOverallCoefficient(testRun(), 1), (2.0 * 500 + 4.0 * 500) / 1000, 1e-9);
    pipe().LengthTotalFeet = 0;
    EXPECT_EQ(GetPipeAverageOverallCoefficient(testRun(), 1), -0.9e30);  // "N/A", no division by zero
    EXPECT_EQ(GetPipeHeatRate(testRun(), 1), 0.0);                       // adiabatic
    pipe().HeatTransferModel = 2;
    EXPECT_NEAR(GetPipeHeatRate(testRun(), 1), 5.0 * (146 - 145), 1e-9);  // horizontal: m Δh0
    pipe().AddLossK = 2.5f;
    pipe().DesignFactorLosses = 1.2f;
    EXPECT_FLOAT_EQ(GetPipeComponentLossFactor(testRun(), 1), 3.0f);
}

// On a sloped pipe the heat rate adds the potential energy gained along the sections.
TEST_F(PipeResultsTest, HeatRateOfASlopedPipeCountsTheRise) {
    solvedPipe(4.0, 0.2, 0.3);
    pipe().HeatTransferModel = 3;
    pipe().SinePipe = 0.5f;
    auto& r = flowData().PipeSectionResults[1];
    r.resize(3);
    flowData().PipeSectionCount[1] = 2;
    for (int i = 0; i <= 2; ++i) {
        r[static_cast<size_t>(i)].Length = 100.0f * i;
        r[static_cast<size_t>(i)].EnthalpyStagnation = 150.0f + i;
    }
    flowData().SystemProperties.AccelerationSource = 0;
    flowData().SystemProperties.Gravity = 1.0f;
    const double rise = 200 * 0.5 * 32.17404 / 25036.849038259825;  // Btu/lbm
    EXPECT_NEAR(GetPipeHeatRate(testRun(), 1), 4.0 * (2.0 + rise), 1e-5);
    flowData().SystemProperties.Gravity = 0.0f;
    EXPECT_NEAR(GetPipeHeatRate(testRun(), 1), 4.0 * (146 - 145), 1e-9);  // no body force: the end enthalpies
}

// Stored results restored into the solver carry the pipe's end states and no sections: the rise is the pipe's,
// from end to end, g L sin(θ) / J, at the mid-height's body force when the model turns.
TEST_F(PipeResultsTest, HeatRateOfASlopedPipeWithoutSectionsCountsTheRiseFromEndToEnd) {
    solvedPipe(4.0, 0.2, 0.3);
    pipe().HeatTransferModel = 3;
    pipe().SinePipe = 0.5f;
    pipe().LengthTotalFeet = 200.0;
    flowData().PipeSectionResults[1].clear();
    flowData().PipeSectionCount[1] = 0;
    flowData().SystemProperties.AccelerationSource = 0;
    flowData().SystemProperties.Gravity = 1.0f;
    const double gcJ = 32.17404 * 778.169262;  // ft-lbf/Btu times lbm-ft/lbf-s2
    EXPECT_NEAR(GetPipeHeatRate(testRun(), 1), 4.0 * (1.0 + 200 * 0.5 * 32.17404 / gcJ), 1e-5);
    // Turning at 60 rpm, the inlet 10 ft from the axis: g = -r ω² / gc at r = 10 + 50 ft.
    flowData().SystemProperties.AccelerationSource = 1;
    flowData().SystemProperties.Gravity = 60.0f;
    pipe().ElevationFeetAt[1] = 10.0f;
    const double omega = 2.0 * 3.14159265358979 * 60.0 / 60.0;
    const double g = -(60.0 / 32.17404 * omega * omega);
    EXPECT_NEAR(GetPipeHeatRate(testRun(), 1), 4.0 * (1.0 + g * 200 * 0.5 * 32.17404 / gcJ), 1e-4);
}
