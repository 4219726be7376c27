#include "ui/databases/PropertyGraphPoints.h"

#include <gtest/gtest.h>

namespace {

CInsulation conductivity(float minTemp, float maxTemp) {
    CInsulation insulation;
    insulation.MinTemp = minTemp;
    insulation.MaxTemp = maxTemp;
    insulation.CurveFitType(ThermalProperty::Conductivity, CurveFit::Polynomial);
    insulation.NumCurveFitConsts(ThermalProperty::Conductivity, 2);
    insulation.CurveFitConstant(ThermalProperty::Conductivity, 0, 0.02f);
    insulation.CurveFitConstant(ThermalProperty::Conductivity, 1, 0.001f);
    return insulation;
}

TEST(PropertyGraphPoints, PolynomialFromMinToJustBelowMax) {
    const auto points = PropertyGraphPoints(conductivity(0, 100), ThermalProperty::Conductivity, 100);
    ASSERT_EQ(points.size(), 101u);
    EXPECT_EQ(points.front().temperature, 0);
    EXPECT_FLOAT_EQ(points.front().value, 0.02f);
    EXPECT_LT(points.back().temperature, 100);
    EXPECT_NEAR(points.back().temperature, 100, 1e-3);
    EXPECT_NEAR(points[50].value, 0.02 + 0.001 * 50, 1e-5);
}

TEST(PropertyGraphPoints, EqualTemperaturesEndWithTheCountOfPoints) {
    // The step is negative here, so only the count can end the loop.
    for (float t : {0.0f, 350.0f, -40.0f}) {
        const auto points = PropertyGraphPoints(conductivity(t, t), ThermalProperty::Conductivity, 100);
        ASSERT_EQ(points.size(), 101u) << t;
        // One computed point, the rest repeat it.
        EXPECT_EQ(points[1].temperature, t);
        EXPECT_EQ(points.back().temperature, t);
    }
}

TEST(PropertyGraphPoints, ValueBelowLimitEndsAndRepeatsTheLastPoint) {
    CInsulation insulation = conductivity(0, 10);
    insulation.CurveFitConstant(ThermalProperty::Conductivity, 0, -9995);
    insulation.CurveFitConstant(ThermalProperty::Conductivity, 1, -1);
    const auto points = PropertyGraphPoints(insulation, ThermalProperty::Conductivity, 10);
    ASSERT_EQ(points.size(), 11u);
    // -9995 - T falls below -9999 after T = 4.
    EXPECT_NEAR(points[4].temperature, 4, 1e-4);
    EXPECT_EQ(points[10].temperature, points[4].temperature);
    EXPECT_EQ(points[10].value, points[4].value);
}

}  // namespace
