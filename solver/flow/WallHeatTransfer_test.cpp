/*
 * Checks the pipe wall heat transfer routines on an air pipe, comparing them with series
 * resistances and film correlations worked out by hand. The tests switch wall layers on through
 * the pipe's resistance entries and then call the correlation, the film coefficient or the whole
 * wall solve. The last test goes one level up, to the section outlet calculation, and checks the
 * heat added over a length step.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;

class WallHeatTest : public flowtest::AirPipe {
protected:
    // Negative temperatures mark the faces as unknown, so the first pass of the wall solve
    // evaluates solid layers at the fluid temperature.
    std::array<double, 7> faces() const {
        std::array<double, 7> f{};
        f.fill(-1);
        return f;
    }
};

TEST_F(WallHeatTest, NoLayerAppliedGivesAnInfiniteCoefficient) {
    auto f = faces();
    double U = 0, hi = 0;
    ComputeWallHeatTransfer(testRun(), 1, 5, 600, 100, 530, f, U, hi);
    // With no resistance to sum, the solve takes its fixed 1e10 branch, so exact equality is right
    // here.
    EXPECT_EQ(U, 1e10);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f[static_cast<size_t>(i)], -1);
    EXPECT_EQ(f[0], 600);
    EXPECT_EQ(f[6], 530);
}

TEST_F(WallHeatTest, UserFilmCoefficientTimesDesignFactor) {
    pipe().WallLayers->Resistance[1].Applied = true;
    pipe().InternalConvectionCoefUser = 50;
    pipe().DesignFactorHeatTransfer = 1.2f;
    // Flows of 1e-3 and 100 must both give 50 * 1.2 = 60, since the user value bypasses the
    // correlation. The tolerance covers 1.2 held in single precision.
    EXPECT_NEAR(ComputeInternalConvectionCoefficient(testRun(), 1, 1e-3, 600, 100), 60, 1e-5);
    EXPECT_NEAR(ComputeInternalConvectionCoefficient(testRun(), 1, 100, 600, 100), 60, 1e-5);
    pipe().WallLayers->Resistance[1].Applied = false;
    EXPECT_EQ(ComputeInternalConvectionCoefficient(testRun(), 1, 100, 600, 100), -1);
}

// Film, a radial wall and the ambient film in series: 1/U = 1/hi + ri ln(ro/ri)/k + ri/(ro ho).
TEST_F(WallHeatTest, RadialLayersInSeries) {
    SolverPipe& p = pipe();
    p.WallLayers->Resistance[1].Applied = true;
    p.InternalConvectionCoefUser = 20;
    p.WallLayers->Resistance[2].Applied = true;
    p.WallLayers->Resistance[2].ThicknessFeetSolver = 0.05f;
    p.WallLayers->Resistance[2].Conductivity = 25;
    p.WallLayers->Resistance[3].Applied = true;  // no thickness: no resistance
    p.WallLayers->Resistance[3].Conductivity = 0.05f;
    p.WallLayers->Resistance[6].Applied = true;
    p.AmbientConvectionCoef = 3;
    auto f = faces();
    double U = 0, hi = 0;
    ComputeWallHeatTransfer(testRun(), 1, 5, 600, 100, 530, f, U, hi);
    const double ri = 0.25, ro = 0.3;
    // The sum is 0.05 + 0.0018 + 0.2778, about 0.3296, so U is near 3.03 and the ambient film
    // dominates.
    const double S = 1 / 20.0 + ri * std::log(ro / ri) / 25 + ri / ro / 3;
    EXPECT_NEAR(U, 1 / S, 1e-6);
    EXPECT_EQ(hi, 20);
    EXPECT_NEAR(f[1], 600 + (530 - 600) / S / 20, 1e-6);  // the inner face of the wall
    // Layer 3 is applied but has no resistance, so its outer face repeats the temperature of layer
    // 2 instead of being marked -1.
    EXPECT_NEAR(f[3], f[2], 1e-9);
}

TEST_F(WallHeatTest, TransitionReynoldsNumberTakesTheMeanOfLaminarAndTurbulent) {
    const double mu = 1.2e-5, cp = 0.24, k = 0.015, D = 0.5;
    const double ht = 0.023 * std::pow(3150.0, 0.8) * std::pow(mu * cp / k * 3600, 0.4) * k / D;
    const double hl = 3.66 * k / D;
    // The mean is expected because 3150 lies midway between transition limits of 2300 and 4000.
    EXPECT_NEAR(ComputeConvectionCorrelation(testRun(), 3150, mu, cp, k, D, 0.4, 0.8, 0.023), (ht + hl) / 2, 1e-9);
    EXPECT_NEAR(ComputeConvectionCorrelation(testRun(), 2000, mu, cp, k, D, 0.4, 0.8, 0.023), hl, 1e-12);
    // With the limits swapped, 3150 is neither above the laminar limit nor below the turbulent
    // one, so no correlation applies and the result is -1.
    flowData().SystemProperties.ReTransLam = 4000;
    flowData().SystemProperties.ReTransTurb = 2300;
    EXPECT_EQ(ComputeConvectionCorrelation(testRun(), 3150, mu, cp, k, D, 0.4, 0.8, 0.023), -1);
}

TEST_F(WallHeatTest, PrandtlExponentFollowsTheDirectionOfHeatFlow) {
    pipe().WallLayers->Resistance[1].Applied = true;
    const double flow = 5, P = 100;
    struct Case { double Tf, Ta, n; };
    // The middle case sits exactly 5 degrees below ambient, where the sliding formula itself must
    // reach 0.4; the last is far enough above ambient to take the fixed 0.3.
    for (const Case c : {Case{600, 600, 0.35}, Case{595, 600, 0.4}, Case{700, 600, 0.3}}) {
        pipe().AmbientTemperatureDegR = c.Ta;
        float cp = 0, mu = 0, cond = 0, re = 0;
        double k = 0, Z = 0, a = 0;
        EvaluateFluidState(testRun(), 1, (c.Tf + c.Ta) / 2, P, cp, k, Z, a, true, flow, mu, cond, re, false,
                           false);
        // One evaluation at the mean of Tf and Ta is the full answer only while the ambient
        // coefficient is not positive; otherwise the film temperature would be iterated.
        const double expected = ComputeConvectionCorrelation(testRun(), re, mu, cp, cond, 0.5, c.n, 0.8, 0.023);
        EXPECT_NEAR(ComputeInternalConvectionCoefficient(testRun(), 1, flow, c.Tf, P), expected,
                    expected * 1e-6)
            << c.Tf;
    }
}

TEST_F(WallHeatTest, ConstantFluxAddsAtMostTheWholePipesHeat) {
    SolverPipe& p = pipe();
    p.HeatTransferModel = 3;
    p.PipeHeatFlux = 0.01;
    PointState in;
    in.M = 0.1;
    in.k = 1.4;
    in.Z = 1;
    in.T0 = 600;
    in.T = 598.8;
    in.P0 = 100;
    in.P = 99.3;
    in.h0 = static_cast<double>(0.24f) * 600;
    const double flow = 2.0;
    // A step of twice the length must be cut to the pipe's length and a negative step to zero, so
    // the enthalpy rise is flux times length times perimeter over flow, or nothing.
    for (double dL : {2 * p.LengthTotalFeet, -5.0}) {
        PointState out = in;
        float cp = 0;
        SectionTransfer t;
        ComputeSectionOutletAtPressure(testRun(), 1, flow, in, out, cp, dL, t, 0, 0);
        const double heat = dL < 0 ? 0.0 : 0.01 * p.LengthTotalFeet * p.Perimeter / flow;
        EXPECT_NEAR(out.h0, in.h0 + heat, 1e-9) << dL;
    }
    // Under this model, with a film coefficient of 5, a step of zero length must leave the
    // stagnation temperature unchanged.
    p.HeatTransferModel = 2;
    p.WallLayers->Resistance[1].Applied = true;
    p.InternalConvectionCoefUser = 5;
    PointState out = in;
    float cp = 0;
    SectionTransfer t;
    ComputeSectionOutletAtPressure(testRun(), 1, flow, in, out, cp, 0.0, t, 0, 0);
    EXPECT_NEAR(out.T0, in.T0, 1e-6);
}
