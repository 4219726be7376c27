// The fluid property graph: the plotted series against the property curve, the caption lines, the
// range edge cases, the picture and printing.
#include "fluids/dialogs/FluidGraphForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "fluids/dialogs/FluidDialogsTestLibrary.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "platform/canvas/Renderer.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;
namespace fs = std::filesystem;

namespace {

struct Plotted {
    std::vector<double> x, y;
};

Plotted series(platform::graph::GraphControl& graph) {
    Plotted p;
    graph.ThisSet(1);
    for (int i = 1; i <= graph.NumPoints(); ++i) {
        graph.ThisPoint(i);
        p.x.push_back(graph.XPosData());
        p.y.push_back(graph.GraphData());
    }
    return p;
}

class FluidGraphFormTest : public ::testing::Test {
protected:
    FluidGraphFormTest() {
        fillTestGas(gas);
        gas.Fluidname = "Test Gas";
    }
    ~FluidGraphFormTest() override { FoundationState().MaxDataPointsInTables = savedPoints; }
    CFluid gas;
    FluidGraphForm form;
    int16_t savedPoints = FoundationState().MaxDataPointsInTables;
};

TEST_F(FluidGraphFormTest, PolynomialViscosityIsPlottedAtOneHundredAndOnePoints) {
    FoundationState().MaxDataPointsInTables = 100;
    form.Load();
    ASSERT_TRUE(form.DrawGraph(gas, 1));
    const Plotted p = series(form.GRA_Curve);
    ASSERT_EQ(p.x.size(), 101u);
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(p.x[static_cast<size_t>(i)], i);
        EXPECT_NEAR(p.y[static_cast<size_t>(i)], 0.0171 + 4.5e-5 * i, 1e-6);
    }
    EXPECT_EQ(form.LBL_Text[0].caption(), "Test Gas");
    EXPECT_EQ(form.LBL_Text[1].caption(), "Polynomial, Mu (cP) vs. Temperature (deg. F)");
    EXPECT_EQ(form.LBL_Text[2].caption(), "Mu(T) = a + bT + cT^2 + dT^3 + eT^4");
    EXPECT_EQ(form.LBL_Text[3].caption(), "a: " + CommonNumbers::textOfSingle(0.0171f));
    EXPECT_EQ(form.LBL_Text[7].caption(), "e: 0");
    EXPECT_EQ(form.GRA_Curve.LeftTitle, "Mu (cP)");
    EXPECT_EQ(form.GRA_Curve.BottomTitle, "Temperature (deg. F)");
    EXPECT_EQ(form.GRA_Curve.XAxisMin, 0);
    EXPECT_EQ(form.GRA_Curve.XAxisMax, 100);
    EXPECT_EQ(form.CHK_YAxisStyle.value(), vbChecked);
    EXPECT_EQ(form.CHK_YAxisStyle.caption(), "&Show Origin");
    // The checked box holds for the first drawing, not only after a click.
    EXPECT_EQ(form.GRA_Curve.YAxisStyle, platform::graph::kAxisIncludeOrigin);
    form.CHK_YAxisStyle.setValue(vbUnchecked);
    ASSERT_TRUE(form.DrawGraph(gas, 1));
    EXPECT_EQ(form.GRA_Curve.YAxisStyle, platform::graph::kAxisAuto);
}

TEST_F(FluidGraphFormTest, EquationPropertyIsEvaluatedAtEveryPoint) {
    FoundationState().MaxDataPointsInTables = 10;
    form.Load();
    ASSERT_TRUE(form.DrawGraph(gas, 2));
    const Plotted p = series(form.GRA_Curve);
    ASSERT_EQ(p.x.size(), 11u);
    for (size_t i = 0; i < p.x.size(); ++i) EXPECT_NEAR(p.y[i], 0.24 + 0.0001 * p.x[i], 1e-6) << p.x[i];
    EXPECT_EQ(form.LBL_Text[1].caption(), "General Equation, Cp (Btu/lbm-R) vs. Temperature (deg. F)");
    EXPECT_EQ(form.LBL_Text[2].caption(), "Cp(T) = 0.24+0.0001*T");
    EXPECT_EQ(form.LBL_Text[3].caption(), "");
}

TEST_F(FluidGraphFormTest, RawDataIsInterpolatedAndExtrapolated) {
    FoundationState().MaxDataPointsInTables = 4;
    CFluid slurry;
    slurry.Fluidname = "Slurry";
    slurry.IndependentVariableType = 1;
    slurry.MinTemp = 0;
    slurry.MaxTemp = 40;
    slurry.SetViscosityCurveFitType(CFluid::kRawData);
    CRawDataSet data;
    data.ResetNumYGroups(3);
    data.AddXYData(10.0f, 3.0f, 2, 0);
    data.AddXYData(20.0f, 6.0f, 2, 0);
    slurry.CreateRawDataSet(data);
    form.Load();
    ASSERT_TRUE(form.DrawGraph(slurry, 1));
    const Plotted p = series(form.GRA_Curve);
    ASSERT_EQ(p.y.size(), 5u);
    for (size_t i = 0; i < p.x.size(); ++i)
        EXPECT_NEAR(p.y[i], slurry.RawDataSet()->GetInterpolatedValue(static_cast<float>(p.x[i]), 2, true, false), 1e-5);
    EXPECT_NEAR(p.y[0], 0.0, 1e-4);  // extrapolated below the first point
    EXPECT_EQ(form.LBL_Text[1].caption(), "X-Y Interpolated Data, Mu (None) vs. Solids Concentration (Newtonian) (%)");
    EXPECT_EQ(form.LBL_Text[2].caption(), "");
}

TEST_F(FluidGraphFormTest, TableCurvesUseTheirSymbols) {
    gas.DensityTableUnits = "lbm/ft3";
    gas.Pressure_DensityUnits = "psia";
    gas.SetDensityTableCurveFitType(CFluid::kPolynomial);
    gas.ReDimDensityArrays(1, 5);
    gas.SetDensityTableConstant(0, 0, 0.08f);
    form.Load();
    ASSERT_TRUE(form.DrawGraph(gas, 101));
    EXPECT_EQ(form.LBL_Text[1].caption(), "Polynomial, h (Btu/lbm) vs. Temperature (deg. F)");
    EXPECT_EQ(form.LBL_Text[2].caption(), "h(T) = a + bT + cT^2 + dT^3 + eT^4");
    EXPECT_EQ(form.LBL_Text[3].caption(), "a: " + CommonNumbers::textOfSingle(-8.68f));
    EXPECT_EQ(form.GRA_Curve.LeftTitle, "Enthalpy (Btu/lbm)");
    ASSERT_TRUE(form.DrawGraph(gas, 200));
    EXPECT_EQ(form.LBL_Text[1].caption(), "Polynomial, Rho (lbm/ft3) vs. Temperature (deg. F)");
    EXPECT_EQ(form.LBL_Text[2].caption(), "Rho(T) = a + bT + cT^2 + dT^3 + eT^4");
    EXPECT_EQ(form.GRA_Curve.LeftTitle, "Density (lbm/ft3)");
    EXPECT_NEAR(series(form.GRA_Curve).y.back(), 0.08, 1e-6);
}

TEST_F(FluidGraphFormTest, ReversedRangeRunsDownwards) {
    FoundationState().MaxDataPointsInTables = 4;
    gas.MinTemp = 100;
    gas.MaxTemp = 20;
    form.Load();
    ASSERT_TRUE(form.DrawGraph(gas, 1));
    const Plotted p = series(form.GRA_Curve);
    ASSERT_EQ(p.x.size(), 5u);
    EXPECT_EQ(p.x.front(), 100);
    EXPECT_NEAR(p.x.back(), 20, 1e-3);
    EXPECT_GT(p.x[1], p.x[2]);
}

TEST_F(FluidGraphFormTest, EmptyRangeEndsWithTheGraphsPointsInsteadOfRunningForever) {
    FoundationState().MaxDataPointsInTables = 10;
    gas.MinTemp = 50;
    gas.MaxTemp = 50;
    form.Load();
    ASSERT_TRUE(form.DrawGraph(gas, 1));
    const Plotted p = series(form.GRA_Curve);
    ASSERT_EQ(p.x.size(), 11u);
    for (double x : p.x) EXPECT_NEAR(x, 50, 1e-4);
}

TEST_F(FluidGraphFormTest, ValueBelowTheLimitLeavesNothingToShow) {
    gas.SetViscosityConstant(0, -20000.0f);
    form.Load();
    EXPECT_FALSE(form.DrawGraph(gas, 1));
}

TEST_F(FluidGraphFormTest, ShowOriginAndThePictureRenderedToPng) {
    form.Load();
    ASSERT_TRUE(form.DrawGraph(gas, 1));
    form.Show();
    form.CHK_YAxisStyle.user().click();
    EXPECT_EQ(form.GRA_Curve.YAxisStyle, platform::graph::kAxisAuto);
    form.CHK_YAxisStyle.user().click();
    EXPECT_EQ(form.GRA_Curve.YAxisStyle, platform::graph::kAxisIncludeOrigin);
    ASSERT_TRUE(form.GRA_Curve.Picture());
    const testsupport::TempFolder folder("stravo-fluid-graph");
    const fs::path png = folder / "graph.png";
    const auto result = platform::canvas::writePng(*form.GRA_Curve.Picture(), png.string());
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_GT(fs::file_size(png), 0u);
    form.BTN_Close.user().click();
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(FluidGraphFormTest, PrintSendsTheGraphAndTheCaptionLines) {
    const testsupport::TempFolder folder("stravo-fluid-graph-print");
    const fs::path& spool = folder.path();
    platform::print::ScopedPrintSystem printers({{"Test Printer", {}}}, spool.string());
    int graphsPrinted = 0;
    struct CountingPrinter : platform::graph::GraphPrinter {
        explicit CountingPrinter(int& n) : printed(n) {}
        bool Print(const platform::canvas::DisplayList&) override {
            ++printed;
            return true;
        }
        int& printed;
    } printer(graphsPrinted);
    auto link = std::make_unique<Link<platform::graph::GraphPrinter>::Scoped>(&printer);
    form.Load();
    ASSERT_TRUE(form.DrawGraph(gas, 1));
    form.Show();
    form.BTN_Print.user().click();
    link.reset();
    EXPECT_EQ(graphsPrinted, 1);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(spool)) files += entry.path().extension() == ".pdf";
    EXPECT_EQ(files, 1);
    form.Unload();
}

}  // namespace
