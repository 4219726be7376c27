#include "ui/databases/PropertyGraphPoints.h"

#include <gtest/gtest.h>

#include "fluids/dialogs/FluidGraphForm.h"
#include "platform/ui/Buttons.h"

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

// The graph window opens with "Show Origin" checked: the y axis drawn from zero, titled with the property and its
// unit, for a conductivity that lies far from zero (0.035 to 0.045); unchecked, the axis fits the curve.
TEST(PropertyGraphPoints, TheGraphStartsItsAxisAtZeroWithShowOriginAndTitlesIt) {
    CInsulation insulation = conductivity(0, 100);
    insulation.CurveFitConstant(ThermalProperty::Conductivity, 0, 0.035f);
    insulation.CurveFitConstant(ThermalProperty::Conductivity, 1, 0.0001f);
    FluidGraphForm graph;
    graph.Load();
    ASSERT_TRUE(DrawPropertyGraph(graph, insulation, ThermalProperty::Conductivity, "Mineral Wool", "k", "Btu/hr-ft-F"));
    EXPECT_EQ(graph.CHK_YAxisStyle.value(), platform::ui::vbChecked);
    EXPECT_EQ(graph.GRA_Curve.LeftTitle, "k (Btu/hr-ft-F)");
    ASSERT_TRUE(graph.GRA_Curve.axes().drawn);
    EXPECT_EQ(graph.GRA_Curve.axes().yMin, 0.0);
    EXPECT_GE(graph.GRA_Curve.axes().yMax, 0.045);
    graph.Show();
    graph.CHK_YAxisStyle.user().click();
    EXPECT_GT(graph.GRA_Curve.axes().yMin, 0.0);
    graph.Unload();
}

}  // namespace
