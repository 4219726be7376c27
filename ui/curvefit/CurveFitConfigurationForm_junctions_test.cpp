#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "foundation/NumberText.h"
#include "units/Units.h"

#include "platform/system/HtmlHelp.h"
#include "platform/ui/TestScript.h"
#include "testsupport/UnitFamiliesBuilt.h"

#include <gtest/gtest.h>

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
    bool LossOptionSelected(int index) const override { return index == lossOption; }
    std::unique_ptr<CRawDataSet>& TempRawDataObj() override { return tempRaw; }
    std::unique_ptr<CRawDataSet>& TempHeatRawDataObj() override { return tempHeatRaw; }
    CurveFitLossCurve& LossCurve() override { return loss; }
    CurveFitHeatRateCurve& HeatRateCurve() override { return rate; }

    int16_t jctType = 14;
    int lossOption = 3;  // "&Resistance Curve"
    std::unique_ptr<CRawDataSet> tempRaw;
    std::unique_ptr<CRawDataSet> tempHeatRaw;
    CurveFitLossCurve loss;
    CurveFitHeatRateCurve rate;
};

void enter(CurveFitConfigurationForm& f, int row, const std::string& x, const std::string& y) {
    ASSERT_TRUE(f.GRD_Data.user().edit(row, 1, x));
    ASSERT_TRUE(f.GRD_Data.user().edit(row, 2, y));
}

bool sameCurve(const CurveFitLossCurve& a, const CurveFitLossCurve& b) {
    return a.FlowType == b.FlowType && a.FlowUnits == b.FlowUnits && a.PressureType == b.PressureType &&
           a.PressureUnits == b.PressureUnits && a.CurveFitType == b.CurveFitType &&
           a.NumCurveFitConsts == b.NumCurveFitConsts && a.CurveFitConstant == b.CurveFitConstant &&
           a.MaxGraphX == b.MaxGraphX;
}

}  // namespace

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
    caller.tempRaw->AddXYData(20.0f, CRawDataSet::kNoResult, 1, 0);

    CurveFitConfigurationForm form;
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
        EXPECT_EQ(f.GRD_Constants.textMatrix(2, 1), "2");
        EXPECT_TRUE(f.BTN_CreateQuadratic.visible());
        enter(f, 2, "20", "16");
        f.CMB_CurveOrder.user().choose("1");
        // The picture follows the chosen order.
        EXPECT_EQ(f.IMG_Equation.picture(), "equation:dP = a + bm'");
        EXPECT_TRUE(f.IMG_Equation.visible());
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
    EXPECT_EQ(caller.loss.PressureType, 1);
    EXPECT_EQ(caller.loss.PressureUnits, "psid");
    ASSERT_EQ(caller.loss.NumCurveFitConsts, 2);
    EXPECT_NEAR(caller.loss.CurveFitConstant[0], -8.0f, 1e-4);
    EXPECT_NEAR(caller.loss.CurveFitConstant[1], 1.2f, 1e-4);
    EXPECT_EQ(caller.loss.MaxGraphX, 30.0f);  // 1.05 x 20 rounded up
    ASSERT_EQ(caller.tempRaw->NumDataPoints(), 2);
    EXPECT_EQ(caller.tempRaw->YValue(2, 1), 16.0f);
    EXPECT_EQ(caller.tempRaw->XUnits, "lbm/sec");
    EXPECT_EQ(caller.tempRaw->YUnits(1), "psid");
}

TEST(CurveFitJunctionModes, VariableKShowsOnlyVariableKAndWritesMinusTwoWithItsConstants) {
    TestScript script;
    FakeJunctionDialog caller;
    caller.lossOption = 4;  // a variable K factor, not the resistance curve
    caller.loss.FlowType = 3;
    caller.loss.PressureType = 1;
    caller.loss.PressureUnits = "psid";
    CurveFitConfigurationForm form;
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        ASSERT_EQ(f.LST_CurveFitType.listCount(), 1);
        EXPECT_EQ(f.LST_CurveFitType.list(0), "Variable K");
        EXPECT_EQ(f.LBL_CurveOrder.caption(), "# of Constants");
        EXPECT_EQ(f.CMB_CurveOrder.listCount(), 3);
        EXPECT_FALSE(f.FRM_PressureParameters.enabled());
        EXPECT_EQ(f.GRD_Data.textMatrix(0, 2), "K\n");
        EXPECT_EQ(f.LST_CurveFitComponents.list(0), "K Value");
        EXPECT_EQ(f.IMG_Equation.picture(), "equation:K = a + bRe + cRe^2 + dRe^e");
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
    EXPECT_NE(caller.loss.CurveFitConstant[2], 0.0f);
    EXPECT_EQ(caller.loss.FlowType, 3);
    // Only a resistance curve writes its pressure parameter.
    EXPECT_EQ(caller.loss.PressureType, 1);
    EXPECT_EQ(caller.loss.PressureUnits, "psid");
}

TEST(CurveFitJunctionModes, PressureRatioCurveWritesItsFixedParameters) {
    TestScript script;
    FakeJunctionDialog caller;
    caller.lossOption = 0;
    CurveFitConfigurationForm form;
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
    EXPECT_EQ(caller.loss.FlowUnits, "lbm-R^0.5/s-psia");
    EXPECT_EQ(caller.loss.NumCurveFitConsts, 2);
}

TEST(CurveFitJunctionModes, HeatRateLeavesTheLossMembersAlone) {
    TestScript script;
    FakeJunctionDialog caller;
    caller.loss.NumCurveFitConsts = 3;
    caller.loss.CurveFitConstant = {1, 2, 3, 0, 0};
    const CurveFitLossCurve before = caller.loss;
    caller.rate.HeatRateCurveFitType = 2;
    CurveFitConfigurationForm form;
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Orifice Heat Rate Curve Fit");
        EXPECT_EQ(f.FRM_PressureParameters.caption(), "Heat Rate Units");
        EXPECT_FALSE(f.OPT_Pressure[0].visible());
        EXPECT_EQ(f.LST_CurveFitType.list(f.LST_CurveFitType.listIndex()), "Interpolated X-Y Data");
        EXPECT_FALSE(f.IMG_Equation.visible());
        f.LST_CurveFitType.user().choose("Polynomial");
        EXPECT_TRUE(f.IMG_Equation.visible());
        EXPECT_EQ(f.IMG_Equation.picture().substr(0, 22), "equation:Heat Rate = a");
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
    EXPECT_FALSE(caller.rate.HeatRateCurveUnits.empty());
    ASSERT_TRUE(caller.tempHeatRaw);
    EXPECT_EQ(caller.tempHeatRaw->NumDataPoints(), 2);
    EXPECT_EQ(caller.tempHeatRaw->YUnits(1), caller.rate.HeatRateCurveUnits);
    EXPECT_TRUE(sameCurve(caller.loss, before));
    EXPECT_FALSE(caller.tempRaw);
}

TEST(CurveFitJunctionModes, SprayCannotPickVelocityOrReynoldsNumber) {
    for (int16_t type : {16, 14}) {
        TestScript script;
        FakeJunctionDialog caller;
        caller.jctType = type;
        CurveFitConfigurationForm form;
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
    caller.loss.CurveFitType = 1;
    caller.loss.PressureUnits = "psid";
    const CurveFitLossCurve before = caller.loss;
    CurveFitConfigurationForm form;
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Orifice Cv Curve Fit");
        EXPECT_FALSE(f.FRM_Flow.visible());
        EXPECT_EQ(f.GRD_Data.cols(), 3);
        EXPECT_EQ(f.LST_CurveFitComponents.list(0), "Cv");
        EXPECT_EQ(f.LST_CurveFitComponents.itemData(0), 1);
        enter(f, 1, "5", "40");
        f.BTN_Cancel.user().click();
    });
    form.ShowReliefValveData(caller);
    EXPECT_TRUE(form.Cancelled);
    EXPECT_TRUE(sameCurve(caller.loss, before));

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
    EXPECT_EQ(caller.loss.FlowType, -1);
    EXPECT_EQ(caller.loss.FlowUnits, "");
    EXPECT_EQ(caller.tempRaw->XUnits, "psid");
    EXPECT_EQ(caller.tempRaw->YUnits(1), "None");
    EXPECT_EQ(caller.tempRaw->NumDataPoints(), 2);
}

TEST(CurveFitJunctionModes, QuadraticFillNeedsExactlyOneRow) {
    TestScript script;
    FakeJunctionDialog caller;
    CurveFitConfigurationForm form;
    script.onModal<CurveFitConfigurationForm>([&script](CurveFitConfigurationForm& f) {
        enter(f, 1, "10", "3");
        f.BTN_CreateQuadratic.user().click();
        EXPECT_EQ(f.GRD_Data.textMatrix(1, 1), "0");
        EXPECT_EQ(f.GRD_Data.textMatrix(2, 1), "10");
        EXPECT_EQ(f.GRD_Data.textMatrix(3, 1), "20");
        EXPECT_EQ(f.GRD_Data.textMatrix(3, 2), "12");
        script.expectMessage("To use a quadratic fill there must be data only in row #1.");
        f.BTN_CreateQuadratic.user().click();
        f.BTN_Cancel.user().click();
    });
    form.ShowJctData(caller);
}
