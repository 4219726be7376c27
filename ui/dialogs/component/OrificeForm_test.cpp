/*
 * Drives the orifice dialog through scripted clicks and typing and checks what it shows, refuses
 * and stores. The fixture builds a junction between two pipes; a test changes it, opens a form on
 * junction 1, acts on the form, then reads the controls or the junction again. Message boxes must
 * be queued in the script before the action that raises them. Expected loss factors come from
 * sharpOrificeK, so the dialog is measured against a separate calculation.
 */
#include "ui/dialogs/component/OrificeForm.h"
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

// Idelchik, Handbook of Hydraulic Resistance (3rd ed.), diagram 4-9: a sharp-edged orifice of area ratio p to
// the upstream pipe, discharging into a pipe of area ratio q (q = p for a straight pipe); the jet term
// 0.707 (1 - p)^0.375 and the expansion term, divided by p^2 to refer the loss to the upstream pipe's velocity head.
double sharpOrificeK(double p, double q) {
    // Within 1e-6 the two ratios count as one straight pipe. With p = q = 0.25 the sum is 0.75 +
    // 0.635 = 1.385, and its square over 0.0625 gives K of about 30.68.
    const double upstream = std::fabs(p - q) < 1e-6 ? 1 - p : 1 - q;
    const double t = upstream + 0.707 * std::pow(1 - p, 0.375);
    return t * t / (p * p);
}

// The default orifice has a diameter of 0.5 ft in 1 ft pipes, hence an area ratio of 0.5 * 0.5 =
// 0.25, the p used in the K checks below.
class OrificeFormTest : public ComponentFormTest {
public:
    // An orifice of 0.5 ft diameter between two pipes of 1 ft.
    OrificeFormTest() {
        jct = between(12, 1.0f, 1.0f);
        o().FlowAreaType(1);
        o().FlowArea(0.5f);
        o().FlowAreaUnits("feet");
    }
    // Looked up through jct on each call, so it follows jct when a test assigns a new junction. A
    // reference kept from before such an assignment would still mean the old orifice.
    CJctOrifice& o() { return typeOf<CJctOrifice>(*jct); }
    // Parses the displayed text, so a comparison includes the rounding of the display and needs a
    // relative tolerance.
    static double shownK(OrificeForm& form) { return CommonNumbers::ParseDouble(form.TXT_Loss.text()); }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(OrificeFormTest, ADiameterGivesTheAreaOfItsCircle) {
    o().FlowArea(0.1f);
    auto form = open<OrificeForm>(1);
    // The stored 0.1 is a diameter, so the area is 0.1 squared times pi / 4, about 0.00785 ft2.
    // Against the 1 ft pipe the ratio is 0.1 squared, the 0.01000 expected next.
    EXPECT_NEAR(form->OrificeAreaSqFt(), 0.1 * 0.1 * 3.1415927 / 4, 1e-9);
    EXPECT_EQ(form->LBL_AreaRatioUpstream.caption(), "0.01000");
    EXPECT_EQ(form->LBL_PipeGeometry.caption(), "Straight Pipe");
    form->BTN_Cancel.user().click();
}

// 1 ft = 304.8 mm (NIST SP 811): an orifice 152.4 mm across is 0.5 ft across, pi / 16 ft2, a quarter of the pipes'.
TEST_F(OrificeFormTest, ADiameterInMillimetresIsKeptAsTypedAndItsAreaRunsInSquareFeet) {
    o().FlowAreaType(0);
    o().FlowArea(0.1f);
    o().FlowAreaUnits("feet2");
    auto form = open<OrificeForm>(1);
    form->OPT_FlowAreaType[1].user().click();
    // The unit is chosen while the box still holds 0.1. Read in feet, the 152.4 typed next would
    // be far wider than the 1 ft pipe.
    form->CMB_FlowAreaUnits.user().choose("mm");
    form->TXT_FlowArea.user().type("152.4");
    const double area = 3.14159265358979 / 16;
    EXPECT_NEAR(form->OrificeAreaSqFt(), area, 1e-6 * area);
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(o().FlowAreaType(), 1);
    EXPECT_FLOAT_EQ(o().FlowArea(), 152.4f);
    EXPECT_EQ(o().FlowAreaUnits(), "mm");
    EXPECT_NEAR(o().FlowAreaSqFt(), area, 1e-6 * area);

    // Zero is refused by the field's name, then by the orifice's own area check that OK runs after it, and the
    // dialog kept open until the diameter is mended.
    form = open<OrificeForm>(1);
    EXPECT_EQ(form->TXT_FlowArea.text(), "152.4");
    // setText changes the box without a user leaving it, so the zero is first met by the checks
    // behind OK. Both messages are queued in the order in which they must appear.
    form->TXT_FlowArea.setText("0");
    script.expectMessage("A Flow Area less than or equal to 0 is not allowed. Please enter a new Flow Area.").answer(vbOK);
    script.expectMessage("Negative or zero orifice flow areas are not physically meaningful. Please enter a flow area "
                         "that has a positive value.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    form->TXT_FlowArea.user().type("101.6");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(o().FlowArea(), 101.6f);
}

TEST_F(OrificeFormTest, AWordForTheAreaIsRefusedAsNoNumber) {
    auto form = open<OrificeForm>(1);
    script.expectMessage("Only real numbers are allowed for orifice flow areas. Please enter a new flow area.").answer(vbOK);
    form->TXT_FlowArea.user().type("abc");
    // Typing into another box takes the focus from the flow area, which is what sets off its
    // check.
    form->TXT_Elevation.user().type("0");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(form->TXT_FlowArea.text(), "");
    form->BTN_Cancel.user().click();
}

TEST_F(OrificeFormTest, TheSharpEdgedOrificeShowsItsCorrelationK) {
    auto form = open<OrificeForm>(1);
    EXPECT_EQ(form->LBL_AreaRatioUpstream.caption(), "0.25000");
    EXPECT_NEAR(shownK(*form), sharpOrificeK(0.25, 0.25), 5e-4 * sharpOrificeK(0.25, 0.25));
    form->BTN_OK.user().click();
    // The K must reach the junction object behind the form as well as the screen, within the same
    // tolerance of 5 parts in 10000.
    EXPECT_NEAR(typeOf<CJctOrifice>(*form->FormJctObj).LossValueUser(), sharpOrificeK(0.25, 0.25), 5e-4 * sharpOrificeK(0.25, 0.25));
}

TEST_F(OrificeFormTest, AnExitOrificeDischargesIntoOpenSpace) {
    o().ExitType(-1);
    o().BackPressure = 14.7f;
    o().BackPressureUnits = "psia";
    auto form = open<OrificeForm>(1);
    EXPECT_EQ(form->LBL_ConnectedPipe[1].caption(), "None");
    EXPECT_FALSE(form->LBL_ConnectedPipe[1].enabled());
    // Open space is represented by a downstream area of 1e10, so q is practically zero. The 1e-10
    // in the next check is equally negligible beside 1: the sum becomes 1 + 0.635 and K about
    // 42.76.
    EXPECT_EQ(form->DownstreamPipeArea(), 1e10f);
    EXPECT_NEAR(shownK(*form), sharpOrificeK(0.25, 1e-10), 5e-4 * sharpOrificeK(0.25, 1e-10));
    // Clicking the ticked box clears it: the back pressure is emptied and disabled, and K falls
    // back to the straight pipe's 30.68.
    form->CHK_ExitOrifice.user().click();
    EXPECT_FALSE(form->TXT_BackPressure.enabled());
    EXPECT_EQ(form->TXT_BackPressure.text(), "");
    EXPECT_NEAR(shownK(*form), sharpOrificeK(0.25, 0.25), 5e-4 * sharpOrificeK(0.25, 0.25));
    form->BTN_Cancel.user().click();
}

TEST_F(OrificeFormTest, NoStandardKWithoutAnUpstreamPipeOrAnRD) {
    o().OrificeType = OrificeKind::RoundEdged;
    auto round = open<OrificeForm>(1);
    // The fixture gives no R_D, and without one the round-edged correlation has no result; the box
    // stays empty instead of showing a number.
    EXPECT_EQ(round->TXT_Loss.text(), "");
    round->BTN_Cancel.user().click();
    // Both lists are reset before between runs again, so that the new junction is the one opened
    // as number 1 and the first setup's pipes are gone.
    model.JunctionList().Junctions.assign(2, nullptr);
    model.PipeList().Pipes.assign(1, CPipe{});
    jct = between(12, -1, 1.0f);
    o().FlowArea(0.1f);
    o().FlowAreaUnits("feet2");
    auto alone = open<OrificeForm>(1);
    EXPECT_EQ(alone->LBL_AreaRatioUpstream.caption(), "Undefined");
    EXPECT_EQ(alone->TXT_Loss.text(), "");
    alone->BTN_Cancel.user().click();
}

TEST_F(OrificeFormTest, AUnitMakingTheOrificeTooLargeEmptiesOnlyAStandardOrifice) {
    for (int16_t type : {OrificeKind::SharpEdged, OrificeKind::UserSpecified}) {
        SCOPED_TRACE(type);
        o().OrificeType = type;
        // Gives the user-specified pass a K that can be seen to survive. The sharp-edged pass
        // shows its computed K instead.
        o().LossValueUser(2);
        auto form = open<OrificeForm>(1);
        script.expectMessage("Orifice area cannot be larger than the upstream pipe area.").answer(vbOK);
        // The same 0.5 read in metres is about 1.64 ft, wider than the 1 ft pipe. Both types get
        // the message and the zero ratio, but the area and K are emptied for the sharp-edged one
        // alone. Cancel then leaves feet in the junction for the second pass.
        form->CMB_FlowAreaUnits.user().choose("meters");
        EXPECT_EQ(form->LBL_AreaRatioUpstream.caption(), "0.00000");
        EXPECT_EQ(form->TXT_FlowArea.text().empty(), type == OrificeKind::SharpEdged);
        EXPECT_EQ(form->TXT_Loss.text().empty(), type == OrificeKind::SharpEdged);
        form->BTN_Cancel.user().click();
    }
}

TEST_F(OrificeFormTest, OnlyAUserSpecifiedLossCanBeTyped) {
    auto form = open<OrificeForm>(1);
    script.expectMessage("Standard losses cannot be modified. To enter a custom loss coefficient select the Custom type orifice.")
        .answer(vbOK);
    form->TXT_Loss.user().key(46);
    form->TXT_Loss.user().key(37);  // the cursor keys pass
    // Once the type is user-specified and option 1 is chosen, the same box takes typing, and OK
    // stores the 3.5.
    form->OPT_OrificeType[2].user().click();
    form->OPT_Loss[1].user().click();
    form->TXT_Loss.user().type("3.5");
    form->BTN_OK.user().click();
    EXPECT_FLOAT_EQ(o().LossValueUser(), 3.5f);
    EXPECT_EQ(o().OrificeType, OrificeKind::UserSpecified);
}

TEST_F(OrificeFormTest, RDAndCdLimits) {
    // One entry per value tried: option goes into LossType, box says which text box receives the
    // text, and a null message means that OK must accept it and close.
    struct Case {
        int16_t type;
        int option;
        const char* box;
        const char* text;
        const char* message;
    };
    // The limits are tried at their edges: an R/D of exactly 0.5 passes and 0.6 does not, while a
    // discharge coefficient may exceed 1 but not be 0. The order counts, because the check after
    // the loop relies on the accepted 1.2 coming before the refused 0.
    const Case cases[] = {
        {OrificeKind::RoundEdged, 1, "rd", "0.5", nullptr},
        {OrificeKind::RoundEdged, 1, "rd", "0.6", "A R/D Ratio greater than 0.5 is not allowed. Please enter a new R/D Ratio."},
        {OrificeKind::UserSpecified, 0, "loss", "1.2", nullptr},
        {OrificeKind::UserSpecified, 0, "loss", "0",
         "A Discharge Coefficent less than or equal to 0 is not allowed. Please enter a new Discharge Coefficent."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        o().OrificeType = c.type;
        o().LossType = static_cast<int16_t>(c.option);
        auto form = open<OrificeForm>(1);
        (std::string(c.box) == "rd" ? form->TXT_R_D : form->TXT_Loss).setText(c.text);
        if (c.message) script.expectMessage(c.message).answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_EQ(form->visible(), c.message != nullptr);
        if (c.message) form->BTN_Cancel.user().click();
        EXPECT_TRUE(script.done());
    }
    // The last case was cancelled, so the 1.2 stored by the case before it must still be there.
    EXPECT_FLOAT_EQ(o().LossValueUser(), 1.2f);
}

TEST_F(OrificeFormTest, TheDesignFactorMarksTheOptionalTabUnlessItReadsOne) {
    auto form = open<OrificeForm>(1);
    // The mark depends on the text and not on the number: "1" leaves the tab plain, while "1.0",
    // the same value, marks it. Changing tabs brings the picture up to date, and going back to tab
    // 0 prepares the next round.
    for (const auto& [text, marked] : {std::pair<const char*, bool>{"1", false}, {"1.0", true}}) {
        form->TXT_DesignFactorJct.setText(text);
        form->TAB_Specs.user().choose(1);
        EXPECT_EQ(form->TAB_Specs.tab(1).picture == "IMG_Optional", marked) << text;
        form->TAB_Specs.user().choose(0);
    }
    form->BTN_Cancel.user().click();
}

TEST_F(OrificeFormTest, AUserBaseAreaIsPrefilledFromAnAreaOnly) {
    o().FlowAreaType(0);
    o().FlowArea(2);
    o().FlowAreaUnits("inches2");
    auto form = open<OrificeForm>(1);
    form->CMB_BaseAreaType.user().choose("User Specified Area");
    EXPECT_EQ(form->TXT_UserBaseArea.text(), "2");
    EXPECT_EQ(form->CMB_UserBaseAreaUnits.listIndex(), form->CMB_FlowAreaUnits.listIndex());
    form->BTN_Cancel.user().click();
    // The same 2 now counts as a diameter in inches. A length cannot serve as a base area, so the
    // box must stay empty.
    o().FlowAreaType(1);
    o().FlowAreaUnits("inches");
    auto diameter = open<OrificeForm>(1);
    diameter->CMB_BaseAreaType.user().choose("User Specified Area");
    EXPECT_EQ(diameter->TXT_UserBaseArea.text(), "");
    diameter->BTN_Cancel.user().click();
}

TEST_F(OrificeFormTest, OkWithoutAnEditKeepsEveryVariantByteForByte) {
    const std::function<void(CJctOrifice&)> variants[] = {
        [](CJctOrifice&) {},
        [](CJctOrifice& t) {
            t.OrificeType = OrificeKind::RoundEdged;
            t.R_D = 0.1f;
            t.FlowAreaType(0);
            t.FlowArea(0.2f);
            t.FlowAreaUnits("feet2");
        },
        [](CJctOrifice& t) {
            t.OrificeType = OrificeKind::UserSpecified;
            t.LossType = 0;
            t.LossValueUser(0.6f);
            t.ExitType(-1);
            t.BackPressure = 14.7f;
            t.BackPressureUnits = "psia";
            t.BackTemperature = 70;
            t.BackTemperatureUnits = "deg. F";
            t.RestrictedArea(0.01f);
            t.RestrictedAreaUnits("feet2");
        },
        [](CJctOrifice& t) {
            t.OrificeType = OrificeKind::UserSpecified;
            t.LossType = 2;
            t.CurveFitType = -2;
            t.NumCurveFitConsts = 1;
            t.CurveFitConstant(0, 4);
            t.AddLossMultiplier(2, 1, 3, 1, 0.1f);
            t.LossMultipliers()->XUnits = "inches";
            t.AddConstraint("Set B");
        },
    };
    for (const auto& variant : variants) {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.PipeList().Pipes.assign(1, CPipe{});
        jct = between(12, 1.0f, 1.0f);
        o().FlowAreaType(1);
        o().FlowArea(0.5f);
        o().FlowAreaUnits("feet");
        // Applied after the common settings so that a variant can override them, as the second
        // does by replacing the 0.5 ft diameter with an area of 0.2 ft2.
        variant(o());
        // For a standard orifice OK stores the K it computes, which would differ from the fresh
        // junction. One pass through the dialog settles that value before the record is taken; a
        // user-specified loss needs no such pass.
        if (o().OrificeType != OrificeKind::UserSpecified) {
            auto first = open<OrificeForm>(1);
            first->BTN_OK.user().click();
        }
        const std::string before = record(*jct);
        const std::string type = o().BuildJctTypeData(false);
        auto form = open<OrificeForm>(1);
        form->BTN_OK.user().click();
        EXPECT_EQ(record(*jct), before);
        EXPECT_EQ(o().BuildJctTypeData(false), type);
        // Edits that are cancelled must leave no trace in the junction either.
        auto cancelled = open<OrificeForm>(1);
        cancelled->TXT_FlowArea.setText("0.3");
        cancelled->CHK_ExitOrifice.user().click();
        cancelled->BTN_Cancel.user().click();
        EXPECT_EQ(record(*jct), before);
    }
}

}  // namespace
