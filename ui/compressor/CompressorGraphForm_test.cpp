#include "ui/compressor/CompressorGraphForm.h"

#include "foundation/AppGlobals.h"
#include "model/compressors/CJctCompressor.h"
#include "testsupport/TempFolder.h"
#include "units/Units.h"

#include "platform/ui/TestScript.h"
#include "testsupport/UnitFamiliesBuilt.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;
using namespace platform::ui;

namespace {

}  // namespace

TEST(CompressorGraphForm, TitleShowsTheOperatingPumpOnlyWhenBothLinesFit) {
    EXPECT_EQ(CompressorGraphForm::GraphTitle("Fan 7", "J3   Main"), "Custom Pump: Fan 7\nOperating Pump: J3   Main");
    const std::string longName(60, 'x');
    const std::string title = CompressorGraphForm::GraphTitle(longName, "J3   Main");
    EXPECT_EQ(title, "Custom Pump: " + longName);
    EXPECT_EQ(CompressorGraphForm::GraphTitle(std::string(90, 'y'), "J1").size(), 80u);
}

TEST(CompressorGraphForm, CurveStopsAtTheRunoutAndTheOperatingPointIsMarked) {
    CJctCompressor comp;
    comp.FlowType = 1;
    comp.FlowUnits = "lbm/sec";
    comp.PressureType = 1;
    comp.PressureUnits = "psid";
    comp.AddPumpConfig();
    comp.CurrentConfig = 1;
    CCompressorConfiguration& c = *comp.CompConfig(1);
    c.NumCurveFitConsts = 3;
    c.CurveFitConstant(0, 30.0f);
    c.CurveFitConstant(2, -0.1f);
    c.NumEffCurveFitConsts = 0;
    c.MaxGraphX = 20.0f;
    c.RunoutFlow = 15.0f;

    TestScript script;
    CompressorGraphForm form;
    form.Compressor = &comp;
    form.CustomName = "Fan 7";
    form.OperatingPumpText = "J3   Main";
    form.OperatingFlow = 10.0f;
    form.OperatingPressure = 20.0f;
    script.onModal<CompressorGraphForm>([](CompressorGraphForm& f) { f.BTN_Close.user().click(); });
    form.ShowForm();
    graph::Graph& g = form.GRA_Compressor;
    EXPECT_EQ(g.GraphTitle, "Custom Pump: Fan 7\nOperating Pump: J3   Main");
    EXPECT_EQ(g.BottomTitle, "Mass Flow Rate (lbm/sec)");
    EXPECT_EQ(g.LeftTitle, "Pressure (psid)");
    EXPECT_EQ(g.LabelXFormat, "###,###,##0");
    g.AutoInc = false;
    g.ThisSet(1);
    g.ThisPoint(g.NumPoints());
    EXPECT_DOUBLE_EQ(g.XPosData(), 15.0);
    EXPECT_NEAR(g.GraphData(), 30.0 - 22.5, 1e-4);
    g.ThisSet(2);
    g.ThisPoint(1);
    EXPECT_NEAR(g.XPosData(), 10.0 - 0.03 * 15.0, 1e-6);
    g.ThisPoint(3);
    EXPECT_NEAR(g.GraphData(), 20.0 - 0.05 * 30.0, 1e-4);
    g.ThisPoint(4);
    EXPECT_TRUE(g.PointHidden());

    testsupport::TempFolder folder;
    g.ImageFile = (folder.path() / "compressor.png").string();
    g.DrawMode(graph::kDrawWrite);
    EXPECT_TRUE(std::filesystem::exists(g.ImageFile));
}

TEST(CompressorGraphForm, VolumetricCurveAgainstMassFlowUsesTheOperatingDensity) {
    CJctCompressor comp;
    comp.FlowType = 0;
    comp.FlowUnits = "ft3/sec";
    comp.PressureUnits = "psid";
    comp.AddPumpConfig();
    comp.CurrentConfig = 1;
    CCompressorConfiguration& c = *comp.CompConfig(1);
    c.NumCurveFitConsts = 1;
    c.CurveFitConstant(0, 10.0f);
    c.NumEffCurveFitConsts = 0;
    c.MaxGraphX = 100.0f;
    CompressorGraphForm form;
    form.Compressor = &comp;
    form.ParameterSource = 0;
    form.OperatingFlowType = 1;
    form.OperatingDensity = 0.5f;
    form.Load();
    form.DrawCompressorCurves();
    graph::Graph& g = form.GRA_Compressor;
    g.AutoInc = false;
    g.ThisSet(1);
    g.ThisPoint(g.NumPoints());
    EXPECT_NEAR(g.XPosData(), 50.0, 1e-3);  // 100 ft3/sec x 0.5 lbm/ft3
}
