/*
 * Drives the curve-fit dialog through its single-curve modes, with a fake junction as the caller.
 * Each test fills the fake's curve members and registers a script for the modal dialog before
 * calling a Show method, because that call does not return until the script has closed the dialog.
 * The script checks and works the controls. Tests that accept the dialog then call the transfer
 * themselves and compare the junction's members, while those that cancel skip it. The later tests
 * also read back the points drawn on the graph.
 */
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "foundation/NumberText.h"
#include "units/Units.h"

#include "platform/graph/Graph.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/TestScript.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

// A junction dialog as the curve-fit dialog sees it: its loss options, working curve and temporary sets.
class FakeJunctionDialog : public Form, public CurveFitJunctionDialog {
public:
    FakeJunctionDialog() : Form("FakeJunctionDialog", "Junction") {}
    Form& OwnerForm() override { return *this; }
    std::string JctTypeName() const override { return "Orifice"; }
    int16_t JctType() const override { return jctType; }
    // Exactly one option counts as selected, as in a group of radio buttons, so a test picks its
    // kind of loss by setting lossOption.
    bool LossOptionSelected(int index) const override { return index == lossOption; }
    // Returned by reference to the pointer, so the dialog can create a set that the junction did
    // not have.
    std::unique_ptr<CRawDataSet>& TempRawDataObj() override { return tempRaw; }
    std::unique_ptr<CRawDataSet>& TempHeatRawDataObj() override { return tempHeatRaw; }
    CurveFitLossCurve& LossCurve() override { return loss; }
    CurveFitHeatRateCurve& HeatRateCurve() override { return rate; }

    // Any type but 16 leaves the four flow options open in loss mode; the spray test overrides it.
    int16_t jctType = 14;
    int lossOption = 3;  // "&Resistance Curve"
    std::unique_ptr<CRawDataSet> tempRaw;
    std::unique_ptr<CRawDataSet> tempHeatRaw;
    CurveFitLossCurve loss;
    CurveFitHeatRateCurve rate;
};

// Types the point as a user would, x in column 1 and y in column 2. A failed ASSERT leaves only
// this helper, so the calling script carries on.
void enter(CurveFitConfigurationForm& f, int row, const std::string& x, const std::string& y) {
    ASSERT_TRUE(f.GRD_Data.user().edit(row, 1, x));
    ASSERT_TRUE(f.GRD_Data.user().edit(row, 2, y));
}

// Compares floats exactly on purpose: the callers want to know that the curve was left alone or
// handed back as stored, not that it was recomputed closely. The raw points are not part of it.
bool sameCurve(const CurveFitLossCurve& a, const CurveFitLossCurve& b) {
    return a.FlowType == b.FlowType && a.FlowUnits == b.FlowUnits && a.PressureType == b.PressureType &&
           a.PressureUnits == b.PressureUnits && a.CurveFitType == b.CurveFitType &&
           a.NumCurveFitConsts == b.NumCurveFitConsts && a.CurveFitConstant == b.CurveFitConstant &&
           a.MaxGraphX == b.MaxGraphX;
}

}  // namespace

// Follows one curve through the whole round trip: stored values appear in the controls, a missing
// point is typed in, and the new fit replaces the old constants.
TEST(CurveFitJunctionModes, LossCurveLoadsTheJunctionsCurveAndWritesTheFitBack) {
    TestScript script;
    FakeJunctionDialog caller;
    caller.loss.FlowType = 1;
    caller.loss.FlowUnits = "lbm/sec";
    caller.loss.PressureUnits = "psid";
    caller.loss.CurveFitType = 1;
    caller.loss.NumCurveFitConsts = 2;
    caller.loss.CurveFitConstant = {1.0f, 2.0f, 0, 0, 0};
    caller.tempRaw = std::make_unique<CRawDataSet>();
    caller.tempRaw->AddXYData(10.0f, 4.0f, 1, 0);
    // The second point has an x but no result yet, which lets the script check the empty cell and
    // then fill it.
    caller.tempRaw->AddXYData(20.0f, CRawDataSet::kNoResult, 1, 0);

    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Orifice Loss Curve Fit");
        EXPECT_EQ(f.DialogMode, 2);
        EXPECT_TRUE(f.OPT_Flow[1].value());
        EXPECT_EQ(f.CMB_FlowUnits.text(), "lbm/sec");
        EXPECT_TRUE(f.OPT_Pressure[1].value());
        EXPECT_FALSE(f.OPT_Pressure[0].enabled());
        EXPECT_EQ(f.CMB_PressureUnits.text(), "psid");
        EXPECT_EQ(f.LST_CurveFitComponents.list(0), "Pressure Loss");
        EXPECT_EQ(f.GRD_Data.textMatrix(1, 1), "10");
        EXPECT_EQ(f.GRD_Data.textMatrix(1, 2), "4");
        EXPECT_EQ(f.GRD_Data.textMatrix(2, 2), "");  // an unset value shows empty
        // Constants start in grid row 1, so row 2 shows the second one.
        EXPECT_EQ(f.GRD_Constants.textMatrix(2, 1), "2");
        EXPECT_TRUE(f.BTN_CreateQuadratic.visible());
        // Together with the stored point (10, 4) this gives two points, just enough for the line
        // chosen next.
        enter(f, 2, "20", "16");
        f.CMB_CurveOrder.user().choose("1");
        // The picture follows the chosen order.
        EXPECT_EQ(f.IMG_Equation.picture(), "equation:dP = a + bm'");
        EXPECT_TRUE(f.IMG_Equation.visible());
        // Drops requests recorded earlier in the process, so the count of two below covers just
        // the key and the button.
        platform::system::clearHelpRequests();
        f.user().key(vbKeyF1);
        f.BTN_Help.user().click();
        ASSERT_EQ(platform::system::helpRequests().size(), 2u);
        EXPECT_EQ(platform::system::helpRequests()[0].data, 563);
        EXPECT_EQ(platform::system::helpRequests()[1].data, 563);
        f.BTN_PerformCurveFit.user().click();
        f.BTN_OK.user().click();
    });
    form.ShowJctData(caller);
    ASSERT_FALSE(form.Cancelled);
    form.XferJctDataFromForm(caller);
    EXPECT_EQ(caller.loss.CurveFitType, 1);
    EXPECT_EQ(caller.loss.FlowType, 1);
    // The fake's pressure type was not set by the test; the 1 comes from the option that the loss
    // mode forces.
    EXPECT_EQ(caller.loss.PressureType, 1);
    EXPECT_EQ(caller.loss.PressureUnits, "psid");
    ASSERT_EQ(caller.loss.NumCurveFitConsts, 2);
    // The line through (10, 4) and (20, 16) has slope 12 / 10 = 1.2 and starts at 4 - 1.2 x 10 =
    // -8.
    EXPECT_NEAR(caller.loss.CurveFitConstant[0], -8.0f, 1e-4);
    EXPECT_NEAR(caller.loss.CurveFitConstant[1], 1.2f, 1e-4);
    EXPECT_EQ(caller.loss.MaxGraphX, 30.0f);  // 1.05 x 20 rounded up
    ASSERT_EQ(caller.tempRaw->NumDataPoints(), 2);
    // The value typed over the unset point has reached the junction's own set.
    EXPECT_EQ(caller.tempRaw->YValue(2, 1), 16.0f);
    // The units come from the selected lists, as the set built above was given none.
    EXPECT_EQ(caller.tempRaw->XUnits, "lbm/sec");
    EXPECT_EQ(caller.tempRaw->YUnits(1), "psid");
}

TEST(CurveFitJunctionModes, VariableKShowsOnlyVariableKAndWritesMinusTwoWithItsConstants) {
    TestScript script;
    FakeJunctionDialog caller;
    caller.lossOption = 4;  // a variable K factor, not the resistance curve
    caller.loss.FlowType = 3;
    // The pressure members get values here so that the checks at the end can tell "left alone"
    // from "overwritten".
    caller.loss.PressureType = 1;
    caller.loss.PressureUnits = "psid";
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        ASSERT_EQ(f.LST_CurveFitType.listCount(), 1);
        EXPECT_EQ(f.LST_CurveFitType.list(0), "Variable K");
        EXPECT_EQ(f.LBL_CurveOrder.caption(), "# of Constants");
        EXPECT_EQ(f.CMB_CurveOrder.listCount(), 3);
        EXPECT_FALSE(f.FRM_PressureParameters.enabled());
        EXPECT_EQ(f.GRD_Data.textMatrix(0, 2), "K\n");
        EXPECT_EQ(f.LST_CurveFitComponents.list(0), "K Value");
        EXPECT_EQ(f.IMG_Equation.picture(), "equation:K = a + bRe + cRe^2 + dRe^e");
        // Three points determine the three constants of a parabola. The slopes between them are
        // -0.001 and -0.00025, so the curve bends and the squared term cannot vanish.
        enter(f, 1, "1000", "3");
        enter(f, 2, "2000", "2");
        enter(f, 3, "4000", "1.5");
        f.BTN_PerformCurveFit.user().click();
        f.BTN_OK.user().click();
    });
    form.ShowJctData(caller);
    form.XferJctDataFromForm(caller);
    EXPECT_EQ(caller.loss.CurveFitType, -2);
    EXPECT_EQ(caller.loss.NumCurveFitConsts, 3);
    // The squared term is (-0.00025 + 0.001) / (4000 - 1000) = 2.5e-7. That is too small for the
    // usual tolerance of 1e-4 to tell from zero, hence the exact comparison.
    EXPECT_NE(caller.loss.CurveFitConstant[2], 0.0f);
    EXPECT_EQ(caller.loss.FlowType, 3);
    // Only a resistance curve writes its pressure parameter.
    EXPECT_EQ(caller.loss.PressureType, 1);
    EXPECT_EQ(caller.loss.PressureUnits, "psid");
}

TEST(CurveFitJunctionModes, PressureRatioCurveWritesItsFixedParameters) {
    TestScript script;
    FakeJunctionDialog caller;
    // With the resistance option off, the fixed pressure members checked below must come from the
    // pressure-ratio branch of the transfer.
    caller.lossOption = 0;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.LST_CurveFitType.list(0), "Pressure Ratio");
        EXPECT_FALSE(f.OPT_Flow[0].enabled());
        EXPECT_EQ(f.CMB_PressureUnits.text(), "Ratio");
        EXPECT_EQ(f.LST_CurveFitComponents.list(0), "Valve Loss");
        enter(f, 1, "0", "1");
        enter(f, 2, "1", "0.8");
        f.BTN_PerformCurveFit.user().click();
        f.BTN_OK.user().click();
    });
    form.ShowSpecialValveData(caller);
    form.XferJctDataFromForm(caller);
    EXPECT_EQ(caller.loss.CurveFitType, -4);
    EXPECT_EQ(caller.loss.FlowType, 99);
    EXPECT_EQ(caller.loss.PressureType, 99);
    EXPECT_EQ(caller.loss.PressureUnits, "None");
    // The flow unit is the single entry that this mode puts in its list, since the caller stored
    // none.
    EXPECT_EQ(caller.loss.FlowUnits, "lbm-R^0.5/s-psia");
    EXPECT_EQ(caller.loss.NumCurveFitConsts, 2);
}

TEST(CurveFitJunctionModes, HeatRateLeavesTheLossMembersAlone) {
    TestScript script;
    FakeJunctionDialog caller;
    // Recognizable loss values, so that a heat-rate transfer writing to the wrong curve would show
    // up in the comparison.
    caller.loss.NumCurveFitConsts = 3;
    caller.loss.CurveFitConstant = {1, 2, 3, 0, 0};
    const CurveFitLossCurve before = caller.loss;
    // Type 2 is interpolated data, which is why the dialog opens with that entry selected and
    // without an equation.
    caller.rate.HeatRateCurveFitType = 2;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Orifice Heat Rate Curve Fit");
        EXPECT_EQ(f.FRM_PressureParameters.caption(), "Heat Rate Units");
        EXPECT_FALSE(f.OPT_Pressure[0].visible());
        EXPECT_EQ(f.LST_CurveFitType.list(f.LST_CurveFitType.listIndex()), "Interpolated X-Y Data");
        EXPECT_FALSE(f.IMG_Equation.visible());
        f.LST_CurveFitType.user().choose("Polynomial");
        EXPECT_TRUE(f.IMG_Equation.visible());
        // Compares just the first 22 characters, up to the first constant; the rest of the
        // equation is left open.
        EXPECT_EQ(f.IMG_Equation.picture().substr(0, 22), "equation:Heat Rate = a");
        // Going back to interpolated data matters for the end of the test, where type 2 and no
        // constants are expected.
        f.LST_CurveFitType.user().choose("Interpolated X-Y Data");
        EXPECT_FALSE(f.BTN_CreateQuadratic.visible());
        enter(f, 1, "1", "100");
        enter(f, 2, "2", "150");
        f.BTN_OK.user().click();
    });
    form.ShowHexHeatRateData(caller);
    form.XferHexHeatRateDataFromForm(caller);
    EXPECT_EQ(caller.rate.HeatRateCurveFitType, 2);
    EXPECT_EQ(caller.rate.NumHeatRateCurveFitConsts, 0);
    // The junction had no stored unit, so this one comes from the list the dialog filled.
    EXPECT_FALSE(caller.rate.HeatRateCurveUnits.empty());
    ASSERT_TRUE(caller.tempHeatRaw);
    EXPECT_EQ(caller.tempHeatRaw->NumDataPoints(), 2);
    EXPECT_EQ(caller.tempHeatRaw->YUnits(1), caller.rate.HeatRateCurveUnits);
    EXPECT_TRUE(sameCurve(caller.loss, before));
    // Opening in heat-rate mode creates a missing heat-rate set only; the loss set must still be
    // absent.
    EXPECT_FALSE(caller.tempRaw);
}

TEST(CurveFitJunctionModes, SprayCannotPickVelocityOrReynoldsNumber) {
    // Type 14 is the control case: without it, a dialog that disabled both options for every
    // junction would pass.
    for (int16_t type : {16, 14}) {
        TestScript script;
        FakeJunctionDialog caller;
        caller.jctType = type;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([type](CurveFitConfigurationForm& f) {
            EXPECT_EQ(f.OPT_Flow[2].enabled(), type != 16);
            EXPECT_EQ(f.OPT_Flow[3].enabled(), type != 16);
            f.BTN_Cancel.user().click();
        });
        form.ShowJctData(caller);
    }
}

// Cancelling must leave the caller's curve as it was, also for a relief valve with a variable Cv.
TEST(CurveFitJunctionModes, ReliefValveCvChangesNothingUntilTheTransfer) {
    TestScript script;
    FakeJunctionDialog caller;
    caller.lossOption = 5;  // "&Cv (Variable)"
    // The stored type is polynomial although this mode always works with interpolated data, so a
    // dialog that wrote its own type at opening would be caught.
    caller.loss.CurveFitType = 1;
    caller.loss.PressureUnits = "psid";
    const CurveFitLossCurve before = caller.loss;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Orifice Cv Curve Fit");
        EXPECT_FALSE(f.FRM_Flow.visible());
        // One heading column, then one for pressure and one for Cv.
        EXPECT_EQ(f.GRD_Data.cols(), 3);
        EXPECT_EQ(f.LST_CurveFitComponents.list(0), "Cv");
        // The item data is the slot of the curve, the same slot 1 that the transfer reads.
        EXPECT_EQ(f.LST_CurveFitComponents.itemData(0), 1);
        // Something has to be typed before the cancel, otherwise an unchanged curve would prove
        // little.
        enter(f, 1, "5", "40");
        f.BTN_Cancel.user().click();
    });
    form.ShowReliefValveData(caller);
    EXPECT_TRUE(form.Cancelled);
    EXPECT_TRUE(sameCurve(caller.loss, before));

    // The same form is opened a second time, so this part also covers the reset at opening. The
    // point typed before the cancel is not in the junction's set and has to be entered again.
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        enter(f, 1, "5", "40");
        enter(f, 2, "10", "60");
        f.BTN_OK.user().click();
    });
    form.ShowReliefValveData(caller);
    ASSERT_FALSE(form.Cancelled);
    form.XferJctDataFromForm(caller);
    EXPECT_EQ(caller.loss.CurveFitType, 2);
    EXPECT_EQ(caller.loss.NumCurveFitConsts, 0);
    // With the flow frame hidden no flow option is selected, which the transfer stores as -1 with
    // an empty unit.
    EXPECT_EQ(caller.loss.FlowType, -1);
    EXPECT_EQ(caller.loss.FlowUnits, "");
    // Pressure is the x axis of a Cv curve, and Cv itself has no unit.
    EXPECT_EQ(caller.tempRaw->XUnits, "psid");
    EXPECT_EQ(caller.tempRaw->YUnits(1), "None");
    EXPECT_EQ(caller.tempRaw->NumDataPoints(), 2);
}

TEST(CurveFitJunctionModes, QuadraticFillNeedsExactlyOneRow) {
    TestScript script;
    FakeJunctionDialog caller;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    // The script object is captured because the expected message has to be registered from inside
    // the dialog, just before the click that raises it.
    script.onModal<CurveFitConfigurationForm>([&script](CurveFitConfigurationForm& f) {
        enter(f, 1, "10", "3");
        f.BTN_CreateQuadratic.user().click();
        // The fill puts a parabola from the origin through the single point: y = 3 (x / 10)^2
        // gives 12 at x = 20. The typed point moves down to row 2.
        EXPECT_EQ(f.GRD_Data.textMatrix(1, 1), "0");
        EXPECT_EQ(f.GRD_Data.textMatrix(2, 1), "10");
        EXPECT_EQ(f.GRD_Data.textMatrix(3, 1), "20");
        EXPECT_EQ(f.GRD_Data.textMatrix(3, 2), "12");
        script.expectMessage("To use a quadratic fill there must be data only in row #1.");
        // Three rows are filled by now, so the second click is refused with the message.
        f.BTN_CreateQuadratic.user().click();
        f.BTN_Cancel.user().click();
    });
    form.ShowJctData(caller);
}

namespace {

// The curve graph's main points while the dialog is up, and whether its tab stands.
struct GraphSeen {
    bool tabShown = false;
    int drawMode = -1;
    std::vector<std::pair<double, double>> points;
};

// Must run inside the modal script, while the graph is up. Copies what is needed into plain values
// that the test can check after the dialog has closed.
GraphSeen seeGraph(CurveFitConfigurationForm& f) {
    GraphSeen seen;
    seen.tabShown = f.TAB_Data.tab(3).visible;
    platform::graph::Graph& g = f.GRA_Curve[1];
    seen.drawMode = g.DrawMode();
    // A graph that is not in draw mode has no curve to read, so the points stay empty.
    if (seen.drawMode != platform::graph::kDrawDraw) return seen;
    // The loop selects each point by number, so automatic stepping is switched off to keep x and y
    // from the same point.
    g.AutoInc = false;
    for (int i = 1; i <= g.NumPoints(); ++i) {
        g.ThisPoint(i);
        // Hidden points are left out, which makes the number of points comparable with the raw
        // data.
        if (!g.PointHidden()) seen.points.emplace_back(g.XPosData(), g.GraphData());
    }
    return seen;
}

}  // namespace

// A stored curve is on its graph as soon as the dialog opens, in every single-curve mode.
TEST(CurveFitJunctionModes, OpeningDrawsTheStoredCurve) {
    enum class Opens { Loss, HeatRate, ReliefCv };
    struct Case {
        const char* name;
        Opens opens;
        int16_t type;
        std::array<float, 5> constants;
        int16_t count;
        float maxX;
        std::vector<std::pair<float, float>> raw;
        // The first and last points drawn, worked out from the constants or the raw points by hand.
        std::pair<double, double> first, last;
    };
    // The polynomial ends follow from the constants: 1 + 2 x 20 = 41 and 3 x 10^2 = 300.
    // Interpolated cases start and end at their own first and last raw points, and the relief
    // valve does so without a stored limit.
    const Case cases[] = {
        {"loss polynomial 1 + 2x to 20", Opens::Loss, 1, {1.0f, 2.0f, 0, 0, 0}, 2, 20.0f, {}, {0.0, 1.0}, {20.0, 41.0}},
        {"loss interpolated", Opens::Loss, 2, {}, 0, 15.0f, {{5, 3}, {10, 8}, {15, 20}}, {5.0, 3.0}, {15.0, 20.0}},
        {"heat rate 3x^2 to 10", Opens::HeatRate, 1, {0, 0, 3.0f, 0, 0}, 3, 10.0f, {}, {0.0, 0.0}, {10.0, 300.0}},
        {"relief Cv", Opens::ReliefCv, 2, {}, 0, 0.0f, {{1, 10}, {4, 25}}, {1.0, 10.0}, {4.0, 25.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestScript script;
        FakeJunctionDialog caller;
        caller.loss.FlowType = 1;
        caller.loss.FlowUnits = "lbm/sec";
        caller.loss.PressureUnits = "psid";
        if (c.opens == Opens::HeatRate) {
            caller.rate.HeatRateCurveFitType = c.type;
            caller.rate.NumHeatRateCurveFitConsts = c.count;
            caller.rate.HeatRateCurveFitConstant = c.constants;
            caller.rate.HeatRateMaxGraphX = c.maxX;
        } else {
            caller.loss.CurveFitType = c.type;
            caller.loss.NumCurveFitConsts = c.count;
            caller.loss.CurveFitConstant = c.constants;
            caller.loss.MaxGraphX = c.maxX;
        }
        // The other cases keep option 3, so the loss cases open as resistance curves rather than
        // variable K.
        if (c.opens == Opens::ReliefCv) caller.lossOption = 5;
        // Bound to the fake's own pointer, so the set made next is the one the dialog will find
        // for this mode.
        std::unique_ptr<CRawDataSet>& raw = c.opens == Opens::HeatRate ? caller.tempHeatRaw : caller.tempRaw;
        raw = std::make_unique<CRawDataSet>();
        for (const auto& [x, y] : c.raw) raw->AddXYData(x, y, 1, 0);

        GraphSeen seen;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([&seen](CurveFitConfigurationForm& f) {
            seen = seeGraph(f);
            f.BTN_Cancel.user().click();
        });
        if (c.opens == Opens::HeatRate) form.ShowHexHeatRateData(caller);
        else if (c.opens == Opens::ReliefCv) form.ShowReliefValveData(caller);
        else form.ShowJctData(caller);

        EXPECT_TRUE(seen.tabShown);
        EXPECT_EQ(seen.drawMode, platform::graph::kDrawDraw);
        // Stops here when too little was drawn, since front and back below need points to exist.
        ASSERT_GE(seen.points.size(), 2u);
        EXPECT_NEAR(seen.points.front().first, c.first.first, 1e-4);
        EXPECT_NEAR(seen.points.front().second, c.first.second, 1e-3);
        EXPECT_NEAR(seen.points.back().first, c.last.first, 1e-4);
        EXPECT_NEAR(seen.points.back().second, c.last.second, 1e-3);
        // Interpolated data is drawn point for point, with nothing added between; a polynomial is
        // sampled, so its number of points is not checked.
        if (c.type == 2) {
            EXPECT_EQ(seen.points.size(), c.raw.size());
        }
    }
}

// The graph's limit found at opening is for the picture: a junction without a stored limit, or without a curve at
// all, goes back exactly as it came when the user only looks and presses OK.
TEST(CurveFitJunctionModes, OpeningAndOkLeaveTheJunctionsCurveAsStored) {
    struct Case {
        const char* name;
        int16_t count;
        bool tabShown;
    };
    // Both cases carry the same constants and differ in the count, which alone decides whether
    // there is a curve to draw.
    for (const Case& c : {Case{"polynomial without a stored limit", 2, true}, Case{"no curve", 0, false}}) {
        SCOPED_TRACE(c.name);
        TestScript script;
        FakeJunctionDialog caller;
        caller.loss.FlowType = 1;
        caller.loss.FlowUnits = "lbm/sec";
        caller.loss.PressureUnits = "psid";
        caller.loss.CurveFitType = 1;
        caller.loss.NumCurveFitConsts = c.count;
        caller.loss.CurveFitConstant = {4.0f, 0.5f, 0, 0, 0};
        caller.loss.MaxGraphX = 0.0f;
        const CurveFitLossCurve before = caller.loss;

        GraphSeen seen;
        // Starts above zero so that the later check fails if the script did not run.
        float formLimit = 1.0f;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& f) {
            seen = seeGraph(f);
            formLimit = f.GraphMaxX;
            // A limit of zero must show as an empty box, not as "0" and not as the range chosen
            // for the picture.
            EXPECT_EQ(f.TXT_MaxAxisValue[1].text(), "");
            f.BTN_OK.user().click();
        });
        form.ShowJctData(caller);
        ASSERT_FALSE(form.Cancelled);
        form.XferJctDataFromForm(caller);

        EXPECT_EQ(seen.tabShown, c.tabShown);
        // The range used for drawing must not end up in the form's limit, because the transfer
        // would store it in the junction.
        EXPECT_LE(formLimit, 0.0f);
        if (c.count > 0) {
            // Without a table or a limit the picture runs to 50; the line is 4 + 0.5x.
            ASSERT_FALSE(seen.points.empty());
            EXPECT_NEAR(seen.points.front().second, 4.0, 1e-4);
            EXPECT_NEAR(seen.points.back().first, 50.0, 1e-4);
            EXPECT_NEAR(seen.points.back().second, 29.0, 1e-3);
        } else {
            EXPECT_NE(seen.drawMode, platform::graph::kDrawDraw);
            EXPECT_TRUE(seen.points.empty());
        }
        // Covers the limit of 0 as well as the constants, which must survive even with a count of
        // zero.
        EXPECT_TRUE(sameCurve(caller.loss, before));
    }
}
