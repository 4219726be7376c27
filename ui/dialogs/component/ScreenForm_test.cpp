/*
 * Checks the screen dialog against correlations computed separately in the helpers below. The
 * fixture puts a screen of half the pipe's area between two pipes; tests alter it through s(),
 * open a form and compare captions, K and the stored junction. Expected messages are queued before
 * the step that raises them, which may be the opening of the form itself. A value entered with
 * setText stays unchecked until OK or another handler reads it, while typing and then moving to
 * another box also runs the check on leaving.
 */
#include "ui/dialogs/component/ScreenForm.h"
#include "files/Model.h"

#include "ui/dialogs/component/ComponentFormTestSupport.h"

#include "foundation/CRawDataSet.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <cmath>
#include <functional>

using namespace platform;
using namespace platform::ui;

namespace {

// Idelchik, Handbook of Hydraulic Resistance (3rd ed.), diagrams 8-1 and 8-6: loss factors of plates and
// screens of open-area fraction f across a duct of one area, referred to the duct's velocity head.
double sharpPlateK(double f) {
    // At f = 0.5 the sum is 0.545 + 0.5 = 1.045, and its square over 0.25 gives K of about 4.37.
    const double t = 0.707 * std::pow(1 - f, 0.375) + 1 - f;
    return t * t / (f * f);
}
double roundPlateK(double f, double rOverD) {
    // The edge coefficient falls from 0.5 at r/D = 0 towards 0.03 as the edge gets rounder. At f =
    // 0.5 and r/D = 0.1 it is about 0.110, which gives a K of about 1.94, less than half the sharp
    // plate's.
    const double zeta = 0.03 + 0.47 * std::pow(10.0, -7.7 * rOverD);
    const double t = 1 - f + std::sqrt(zeta) * std::pow(1 - f, 0.75);
    return t * t / (f * f);
}
double wireScreenK(double f) { return 1.3 * (1 - f) + (1 / f - 1) * (1 / f - 1); }
double silkScreenK(double f) { return 2.1 * (1 - f) + (1 / f - 1) * (1 / f - 1); }

// The pipes have an area of pi / 4, about 0.785 ft2, so the default screen has about 0.393 ft2 and
// f = 0.5 in the correlations.
class ScreenFormTest : public ComponentFormTest {
public:
    // A screen between two pipes of 1 ft inner diameter, its open area half the pipes' area.
    ScreenFormTest() : pipeArea(kQuarterPi) {
        jct = between(14, 1.0f, 1.0f);
        s().FlowArea(static_cast<float>(pipeArea / 2));
        s().FlowAreaUnits("feet2");
    }
    CJctScreen& s() { return typeOf<CJctScreen>(*jct); }
    static double shownK(ScreenForm& form) { return CommonNumbers::ParseDouble(form.TXT_Loss.text()); }
    const double pipeArea;
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(ScreenFormTest, StandardTypesShowAndStoreTheirCorrelationK) {
    struct Case {
        int16_t type;
        double k;
        float rOverD;
    };
    // The r/D of -1 means none is given; the round-edged plate is the one type here that uses it.
    const Case cases[] = {{0, sharpPlateK(0.5), -1}, {1, roundPlateK(0.5, 0.1), 0.1f}, {2, wireScreenK(0.5), -1},
                          {3, silkScreenK(0.5), -1}};
    // Ties the helper to a sum done by hand: 1.3 * 0.5 + (2 - 1) squared = 1.65. The dialog's
    // results are then compared with helpers of this kind.
    EXPECT_NEAR(wireScreenK(0.5), 1.65, 1e-12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        s().ScreenType = c.type;
        s().R_D = c.rOverD;
        auto form = open<ScreenForm>(1);
        EXPECT_EQ(form->LBL_AreaRatioUpstream.caption(), "0.50000");
        EXPECT_NEAR(shownK(*form), c.k, 1e-4 * c.k);
        form->BTN_OK.user().click();
        EXPECT_NEAR(s().LossValueUser(), c.k, 1e-4 * c.k);
        EXPECT_EQ(s().ScreenType, c.type);
        EXPECT_EQ(s().LossType, 1);
    }
}

TEST_F(ScreenFormTest, AUserBaseAreaScalesTheKByTheSquaredBasisFactor) {
    // Referred to an area twice the pipe's, the same pressure loss is four times the velocity heads.
    s().ScreenType = 2;
    s().BaseAreaType(ComponentBaseArea::UserArea);
    s().BaseAreaValue(static_cast<float>(2 * pipeArea));
    s().BaseAreaUnits("feet2");
    auto form = open<ScreenForm>(1);
    // The wire screen's 1.65 becomes 6.6 when the basis area is doubled.
    EXPECT_NEAR(shownK(*form), 4 * wireScreenK(0.5), 1e-4);
}

TEST_F(ScreenFormTest, AScreenLargerThanTheUpstreamPipeIsRefused) {
    auto form = open<ScreenForm>(1);
    script.expectMessage("Screen area cannot be larger than the upstream pipe area.").answer(vbOK);
    form->TXT_FlowArea.user().type("2");
    // Entering something in the elevation box makes the user leave the flow area, and that runs
    // the check against the pipe: 2 ft2 is more than 0.785.
    form->TXT_Elevation.user().type("0");
    EXPECT_EQ(form->LBL_AreaRatioUpstream.caption(), "0.00000");
    EXPECT_EQ(form->TXT_FlowArea.text(), "");
    // Found first by OK: the dialog stays open.
    form->TXT_FlowArea.setText("2");
    script.expectMessage("Screen area cannot be larger than the upstream pipe area.").answer(vbOK);
    const std::string before = record(*jct);
    // The field's own check accepts 2 because it is above zero; the comparison with the pipe, run
    // from ValidateForm, is what keeps the dialog open. The record shows that nothing was
    // collected.
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(record(*jct), before);
    form->BTN_Cancel.user().click();
}

// A flow area shown from the model is refused only below zero, OK refuses zero too; both by the field's name.
TEST_F(ScreenFormTest, AStoredFlowAreaIsRefusedOnlyBelowZeroAndOkRefusesZeroToo) {
    s().FlowArea(-0.1f);
    // Queued before the form is opened, because the stored value is already refused while it is
    // being shown.
    script.expectMessage("A Flow Area less than 0 is not allowed. Please enter a new Flow Area.").answer(vbOK);
    auto form = open<ScreenForm>(1);
    EXPECT_TRUE(script.done());
    // After the refusal the number is offered again without its sign.
    EXPECT_EQ(form->TXT_FlowArea.text(), "0.1");
    form->BTN_Cancel.user().click();

    s().FlowArea(0);
    form = open<ScreenForm>(1);
    // A stored 0 opens without a message, so the next one queued belongs to OK.
    EXPECT_EQ(form->TXT_FlowArea.text(), "0");
    script.expectMessage("A Flow Area less than or equal to 0 is not allowed. Please enter a new Flow Area.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    form->TXT_FlowArea.user().type("0.3");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(s().FlowArea(), 0.3f);
}

TEST_F(ScreenFormTest, WithoutAnUpstreamPipeTheRatioIsUndefinedAndNoKIsComputed) {
    model.JunctionList().Junctions.assign(2, nullptr);
    model.PipeList().Pipes.assign(1, CPipe{});
    // The -1 in place of the upstream diameter leaves that side without a pipe.
    jct = between(14, -1, 1.0f);
    s().FlowArea(0.2f);
    s().FlowAreaUnits("feet2");
    auto form = open<ScreenForm>(1);
    EXPECT_EQ(form->LBL_AreaRatioUpstream.caption(), "Undefined");
    EXPECT_EQ(form->TXT_Loss.text(), "");
    form->BTN_OK.user().click();
    // With no K computed, OK stores 0 for the empty box.
    EXPECT_EQ(typeOf<CJctScreen>(*form->FormJctObj).LossValueUser(), 0.0f);
}

TEST_F(ScreenFormTest, TheRoundEdgedPlateShowsItsKOnlyAfterRD) {
    s().ScreenType = 1;
    auto form = open<ScreenForm>(1);
    // Flow area and pipes are known at this point, so the missing r/D is what holds K back. Once
    // 0.1 is entered and the box left, K is about 1.94.
    EXPECT_EQ(form->TXT_Loss.text(), "");
    form->TXT_R_D.user().type("0.1");
    form->TXT_Elevation.user().type("0");
    EXPECT_NEAR(shownK(*form), roundPlateK(0.5, 0.1), 1e-4);
    // Another standard type empties and disables the r/D box.
    form->CMB_StandardTypeScreens.user().choose(2);
    EXPECT_FALSE(form->TXT_R_D.enabled());
    EXPECT_EQ(form->TXT_R_D.text(), "");
    EXPECT_NEAR(shownK(*form), wireScreenK(0.5), 1e-4);
}

TEST_F(ScreenFormTest, RDOfZeroIsRefusedOnLeavingAndHalfOrMoreOnOk) {
    s().ScreenType = 1;
    s().R_D = 0.1f;
    auto form = open<ScreenForm>(1);
    script.expectMessage("Negative or zero r/d is not physically meaningful. Please enter a r/d that has a positive value.")
        .answer(vbOK);
    form->TXT_R_D.user().type("0");
    form->TXT_Elevation.user().type("0");
    EXPECT_EQ(form->TXT_R_D.text(), "");
    // Set without leaving the box, so the value first meets the range check behind OK. There 0.5
    // itself is already too large; the lost-focus handler looks only for values not above zero.
    form->TXT_R_D.setText("0.5");
    script.expectMessage("A R/D Ratio greater or equal to 0.5 is not allowed. Please enter a new R/D Ratio.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    form->BTN_Cancel.user().click();
    // The stored r/D must survive both the refused OK and the cancel.
    EXPECT_FLOAT_EQ(s().R_D, 0.1f);
}

TEST_F(ScreenFormTest, StandardRestartsAtTheSharpEdgedPlateWithConstantK) {
    // Starts from a user-specified screen with loss model 2, so that returning to Standard has to
    // undo both the disabled dimensions and the other loss model.
    s().ScreenType = ScreenKind::UserSpecified;
    s().LossType = 2;
    s().CurveFitType = -2;
    auto form = open<ScreenForm>(1);
    EXPECT_TRUE(form->OPT_Loss[2].value());
    EXPECT_FALSE(form->TXT_FlowArea.enabled());
    form->OPT_ScreenType[0].user().click();
    EXPECT_EQ(form->CMB_StandardTypeScreens.listIndex(), 0);
    EXPECT_TRUE(form->OPT_Loss[1].value());
    EXPECT_FALSE(form->OPT_Loss[2].enabled());
}

TEST_F(ScreenFormTest, UserSpecifiedEmptiesAndDisablesTheStandardTypes) {
    s().ScreenType = 2;
    auto form = open<ScreenForm>(1);
    // Makes sure there was a type to empty; otherwise the checks after the click could pass
    // without anything having happened.
    ASSERT_FALSE(form->CMB_StandardTypeScreens.text().empty());
    form->OPT_ScreenType[1].user().click();
    EXPECT_FALSE(form->CMB_StandardTypeScreens.enabled());
    EXPECT_EQ(form->CMB_StandardTypeScreens.listCount(), 0);
    EXPECT_EQ(form->CMB_StandardTypeScreens.text(), "");
}

TEST_F(ScreenFormTest, AUnitChangeReevaluatesRatioAndK) {
    s().ScreenType = 2;
    s().FlowArea(36);
    s().FlowAreaUnits("inches2");
    auto form = open<ScreenForm>(1);
    // 36 square inches are 0.25 ft2, so the ratio is 0.25 / 0.785, about 0.3183.
    const double f = 36.0 / 144.0 / pipeArea;
    EXPECT_NEAR(CommonNumbers::ParseDouble(form->LBL_AreaRatioUpstream.caption()), f, 1e-5);
    form->TXT_FlowArea.setText("0.25");
    // The new number alone triggers nothing; choosing the unit is what recomputes. 0.25 ft2 is the
    // same area as before, so the ratio must come out at 0.3183 again, with a K of about 5.47.
    form->CMB_FlowAreaUnits.user().choose("feet2");
    const double g = 0.25 / pipeArea;
    EXPECT_EQ(form->LBL_AreaRatioUpstream.caption(), CommonNumbers::formatWithMask(g, "0.00000"));
    EXPECT_NEAR(shownK(*form), wireScreenK(g), 1e-3);
}

TEST_F(ScreenFormTest, TheComputedKCannotBeTypedOver) {
    auto form = open<ScreenForm>(1);
    script.expectMessage("Standard losses cannot be modified. To enter a custom loss coefficient select the Custom type screen.")
        .answer(vbOK);
    // A single key is enough: the guard has to act on the key itself and not wait until the box is
    // left.
    form->TXT_Loss.user().key(46);
    form->BTN_Cancel.user().click();
}

TEST_F(ScreenFormTest, OkWithoutAnEditKeepsEveryVariantByteForByte) {
    const std::function<void(CJctScreen&)> variants[] = {
        [](CJctScreen&) {},
        [](CJctScreen& t) {
            t.ScreenType = 1;
            t.R_D = 0.2f;
        },
        [](CJctScreen& t) {
            t.ScreenType = ScreenKind::UserSpecified;
            t.LossValueUser(3.5f);
            t.RestrictedArea(0.1f);
            t.RestrictedAreaUnits("feet2");
        },
        [](CJctScreen& t) {
            t.ScreenType = ScreenKind::UserSpecified;
            t.LossType = 3;
            t.CurveFitType = 1;
            t.NumCurveFitConsts = 2;
            t.CurveFitConstant(0, 1.5f);
            t.CurveFitConstant(1, 0.25f);
            t.MaxGraphX = 40;
            t.AddLossMultiplier(2, 1, 3, 1, 0.1f);
            t.LossMultipliers()->XUnits = "inches";
            t.AddConstraint("Set A");
        },
    };
    for (const auto& variant : variants) {
        // Each variant starts from fresh lists and a new junction, so no setting of the variant
        // before it can hide a difference.
        model.JunctionList().Junctions.assign(2, nullptr);
        model.PipeList().Pipes.assign(1, CPipe{});
        jct = between(14, 1.0f, 1.0f);
        s().FlowArea(static_cast<float>(pipeArea / 2));
        s().FlowAreaUnits("feet2");
        variant(s());
        // What the dialog computes for a standard screen is what the junction holds.
        if (s().ScreenType <= 3) {
            // The first OK stores the computed K, which a fresh junction does not yet hold.
            // Without this pass the comparison would report that expected change as a failure.
            auto first = open<ScreenForm>(1);
            first->BTN_OK.user().click();
        }
        const std::string before = record(*jct);
        auto form = open<ScreenForm>(1);
        form->BTN_OK.user().click();
        EXPECT_EQ(record(*jct), before);
        auto cancelled = open<ScreenForm>(1);
        // Changes one box of the loss data and one outside it, to show that Cancel drops both.
        cancelled->TXT_Loss.setText("9");
        cancelled->TXT_DesignFactorJct.setText("2");
        cancelled->BTN_Cancel.user().click();
        EXPECT_EQ(record(*jct), before);
    }
}

}  // namespace
