/*
 * Checks the curve, raw data and table routines by loading a GraphControl and reading its points
 * back, and checks the pure functions by their results. Reading back needs AutoInc off and
 * ThisPoint set before each point. The profile table test works on the state shared by the whole
 * process, so it resets the count before building.
 */
#include "ui/common/GRAPHICS.h"

#include "foundation/CRawDataSet.h"
#include "testsupport/TempFolder.h"
#include "ui/common/CommonState.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::graph::GraphControl;

namespace {

// Element i of the result is graph point i + 1. The graph is left with AutoInc off and its last
// point current, which is why callers set only ThisPoint before reading further.
std::vector<double> abscissas(GraphControl& g, bool overlay = false) {
    std::vector<double> xs;
    g.AutoInc = false;
    for (int i = 1; i <= g.NumPoints(); ++i) {
        g.ThisPoint(i);
        xs.push_back(overlay ? g.OverlayXPosData() : g.XPosData());
    }
    return xs;
}

}  // namespace

TEST(GRAPHICS, FittedCurveSpansTheLimitsAndStopsAtTheCutOff) {
    GraphControl g;
    g.NumSets(1);
    g.NumPoints(101);
    float xMax = 100.0f, xMin = 0.0f;
    // The curve is 5 + 2x - 0.01x².
    const std::vector<float> c = {5.0f, 2.0f, -0.01f};
    GRAPHICS::PlotCurveFitLine(g, 1, 3, c, xMax, xMin, 101, false, 0.0f);
    const auto xs = abscissas(g);
    for (int i = 0; i <= 100; ++i) EXPECT_DOUBLE_EQ(xs[static_cast<size_t>(i)], i) << i;
    // Point 51 lies at x = 50. The tolerance covers -0.01f, which a float cannot hold exactly.
    g.ThisPoint(51);
    EXPECT_NEAR(g.GraphData(), 5.0 + 100.0 - 25.0, 1e-4);

    GRAPHICS::PlotCurveFitLine(g, 1, 3, c, xMax, xMin, 101, true, 60.0f);
    const auto cut = abscissas(g, true);
    // Index 59 is the last abscissa below the cut-off of 60; the 41 points from index 60 on all
    // stay at 60.
    EXPECT_DOUBLE_EQ(cut[59], 59.0);
    for (size_t i = 60; i < cut.size(); ++i) EXPECT_DOUBLE_EQ(cut[i], 60.0) << i;
}

TEST(GRAPHICS, LimitsAreRepaired) {
    // One case for each repair branch: a maximum of -1 becomes 50, a positive maximum equal to the
    // minimum pulls the minimum to 0, and any other inverted pair gets minimum + 50, here 10 + 50
    // = 60.
    struct Case {
        float max, min, wantMax, wantMin;
    } cases[] = {{-1, 0, 50, 0}, {30, 30, 30, 0}, {-5, 10, 60, 10}};
    for (const Case& c : cases) {
        GraphControl g;
        g.NumPoints(11);
        float xMax = c.max, xMin = c.min;
        GRAPHICS::PlotCurveFitLine(g, 1, 1, {1.0f}, xMax, xMin, 11, false, 0.0f);
        EXPECT_EQ(xMax, c.wantMax);
        EXPECT_EQ(xMin, c.wantMin);
    }
}

TEST(GRAPHICS, VariableKCurves) {
    const std::vector<float> four = {1, 2, 3, 4};
    const std::vector<float> five = {1, 2, 3, 4, 0.5f};
    // Four constants: the last is a second linear term, 4 * 2 = 8.
    EXPECT_DOUBLE_EQ(GRAPHICS::CurveValue(-2, 4, four, 2.0), 1 + 4 + 12 + 8);
    // Five constants: the last is the exponent, so the extra term is 4 * 4^0.5 = 8.
    EXPECT_DOUBLE_EQ(GRAPHICS::CurveValue(-2, 5, five, 4.0), 1 + 8 + 48 + 4 * 2);
    // At x = 0 the power term is skipped and only the constant term remains.
    EXPECT_DOUBLE_EQ(GRAPHICS::CurveValue(-2, 5, five, 0.0), 1);
    // Fit type 2 has no curve, unlike -2.
    EXPECT_DOUBLE_EQ(GRAPHICS::CurveValue(2, 5, five, 3.0), 0);
    // Only two of the four constants count: 1 + 2 * 3 = 7.
    EXPECT_DOUBLE_EQ(GRAPHICS::CurveValue(-4, 2, four, 3.0), 7);
}

TEST(GRAPHICS, AxisNumberFormats) {
    EXPECT_EQ(GRAPHICS::GetAxisNumberFormat(500), "###,###,##0");
    // The limit itself belongs to the upper format.
    EXPECT_EQ(GRAPHICS::GetAxisNumberFormat(10), "###,###,##0");
    EXPECT_EQ(GRAPHICS::GetAxisNumberFormat(5), "#0.0");
    EXPECT_EQ(GRAPHICS::GetAxisNumberFormat(0.5), "#0.00");
    EXPECT_EQ(GRAPHICS::GetAxisNumberFormat(0.05), "0.00E-00");
    EXPECT_EQ(GRAPHICS::GetAxisNumberFormat(0), "0");
    EXPECT_EQ(GRAPHICS::GetAxisNumberFormat(-3), "0");
}

TEST(GRAPHICS, RawDataPointsSkipUnsetValuesAndHideTheRest) {
    CRawDataSet raw;
    raw.ResetNumYGroups(1);
    raw.AddXYData(1.0f, 10.0f, 1, 0);
    // The unset value sits in the middle so that the test shows the gap being closed, not just a
    // tail being cut.
    raw.AddXYData(2.0f, CRawDataSet::kNoResult, 1, 0);
    raw.AddXYData(3.0f, 30.0f, 1, 0);
    GraphControl g;
    g.NumPoints(10);
    GRAPHICS::PlotRawDataSet(g, &raw, 1, false, 2.0f, 0.5f);
    // The count drops from 10 to the three raw points, although only two hold values.
    ASSERT_EQ(g.NumPoints(), 3);
    g.AutoInc = false;
    // The third raw point (3, 30) moves up to graph point 2 and is scaled to 3 * 2 = 6 and 30 *
    // 0.5 = 15.
    g.ThisPoint(2);
    EXPECT_DOUBLE_EQ(g.XPosData(), 6.0);
    EXPECT_DOUBLE_EQ(g.GraphData(), 15.0);
    EXPECT_FALSE(g.PointHidden());
    g.ThisPoint(3);
    EXPECT_TRUE(g.PointHidden());

    CRawDataSet empty;
    GRAPHICS::PlotRawDataSet(g, &empty, 1, false, 1.0f, 1.0f);
    EXPECT_EQ(g.DrawMode(), platform::graph::kDrawClear);
}

TEST(GRAPHICS, TablePointsOverACurveAreWrittenToAPicture) {
    GraphControl g;
    g.NumSets(1);
    g.NumPoints(21);
    float xMax = 20.0f, xMin = 0.0f;
    GRAPHICS::PlotCurveFitLine(g, 1, 2, {1.0f, 0.5f}, xMax, xMin, 21, false, 0.0f);
    // Both table points lie on the curve 1 + 0.5x: 1 at x = 0 and 11 at x = 20.
    GRAPHICS::SetupCurveGraph(g, 2, {0.0f, 20.0f}, {1.0f, 11.0f});
    g.AutoInc = false;
    g.ThisPoint(2);
    EXPECT_DOUBLE_EQ(g.OverlayData(), 11.0);
    // The first point past the table's two must be hidden.
    g.ThisPoint(3);
    EXPECT_TRUE(g.OverlayHidden());
    testsupport::TempFolder folder;
    // The path has to be set before the write mode is assigned, since that assignment produces the
    // file.
    g.ImageFile = (folder.path() / "curve.png").string();
    g.DrawMode(platform::graph::kDrawWrite);
    ASSERT_TRUE(std::filesystem::exists(g.ImageFile));
    // A size above 100 bytes rules out an empty file; the drawn content is not compared.
    EXPECT_GT(std::filesystem::file_size(g.ImageFile), 100u);
}

TEST(GRAPHICS, ProfileParameterTableNamesEachQuantityWithItsAlongPipeAndOutletParameters) {
    // Clearing the count proves that the build sets it, even if an earlier call had already filled
    // the table.
    CommonDialogsState().NumProfileParameters = 0;
    GRAPHICS::BuildProfileParameterTable();
    ASSERT_EQ(CommonDialogsState().NumProfileParameters, 22);
    // The sample takes in the first and last rows and two whose numbers are equal, so a shifted or
    // truncated table shows up.
    const struct {
        int index;
        const char* name;
        int16_t along;
        int16_t outlet;
    } rows[] = {{0, "Compressibility Factor", 93, 94},    {2, "Convection Coefficient Inside Pipe", 80, 80},
                {10, "Mass Flow Rate", 4, 4},              {12, "Pressure Static", 8, 9},
                {17, "Temperature Wall", 71, 72},          {21, "Volumetric Flow Rate", 1, 2}};
    for (const auto& r : rows) {
        const GRAPHICS::ProfileParameter& p = CommonDialogsState().ProfileParameters[static_cast<size_t>(r.index)];
        EXPECT_EQ(p.Name, r.name);
        EXPECT_EQ(p.AlongPipe, r.along) << r.name;
        EXPECT_EQ(p.AtOutlet, r.outlet) << r.name;
    }
    // The selection lists the names in the table's order, which is alphabetical.
    for (int i = 1; i < CommonDialogsState().NumProfileParameters; ++i)
        EXPECT_LT(CommonDialogsState().ProfileParameters[static_cast<size_t>(i - 1)].Name,
                  CommonDialogsState().ProfileParameters[static_cast<size_t>(i)].Name);
}
