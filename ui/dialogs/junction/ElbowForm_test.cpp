/*
 * Drives the bend dialog as a user would, by clicking, typing and choosing, and then compares the
 * controls, the scripted message boxes and the stored junction with expected values. The fixture
 * places one elbow between a 4-inch upstream and a 2-inch downstream pipe, so computed losses can
 * be checked against multiples of one friction factor. Messages have to be announced to script
 * before the action that raises them, and script.done() then confirms that they appeared. Moving
 * to another control matters in many tests, because the loss is recomputed when the angle or r/D
 * box loses the focus.
 */
#include "ui/dialogs/junction/ElbowForm.h"
#include "files/Model.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "ui/common/Junction.h"

#include "model/pipes/CPipe.h"

#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionsState.h"

using namespace platform;
using namespace platform::ui;

namespace elbowtests {

// Crane Technical Paper 410 (1988), page A-26: the fully turbulent friction factor of 4-inch clean commercial steel
// pipe is fT = 0.017; page A-29: standard 90 degree elbow K = 30 fT, 45 degree elbow K = 16 fT, mitre bends
// K = 60 fT at 90 degrees and 15 fT at 45 degrees, smooth 90 degree bends K = 20 fT at r/D 1.
constexpr double kFT4Inch = 0.017;

// The elbow is junction 1. In the attached list, pipe 6 flows in and the negative sign of -7 marks
// the pipe that leaves.
class ElbowFormTest : public JunctionFormTest {
public:
    ElbowFormTest() {
        // Slot 0 is a placeholder, because the dialog takes pipe indexes below 1 as not found.
        // Real pipes start at 1, and NumPipes is the list size minus that slot.
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        jct = place(6, 4, 1);
        // A 4-inch pipe flows in, a 2-inch pipe leaves.
        realPipe(6, 4);
        realPipe(7, 2);
        attach(*jct, {6, -7});
        jct->InitialPressureType = 1;
    }
    ~ElbowFormTest() override {
        model.PipeList().Pipes.clear();
        model.PipeList().NumPipes = 0;
    }
    // Adds a pipe to the model's list and enters its area in the fixture's own pipe table as well,
    // so both views of the pipe agree when the basis area is read.
    CPipe& realPipe(int16_t number, float idInches, int16_t geometry = 0) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        CPipe& p = model.PipeList().Pipes.back();
        p.PipeIndex = model.PipeList().NumPipes;
        // Updates are held back just while the number is set, and then returned to their earlier
        // state.
        const bool was = p.SuspendUpdates(true);
        p.Number(number);
        p.SuspendUpdates(was);
        p.ID(idInches);
        p.IDUnits("inches");
        if (geometry != 0) p.Geometry(geometry);
        // As a loaded model holds it: the flow area found from the diameter, the same in the junction's view.
        p.UpdateAreaAndDependents(0, true);
        // Reuses the entry if the number is already known, so a pipe is not added twice.
        const int16_t fake = pipes.GetPipeIndexByNumber(number) > 0 ? pipes.GetPipeIndexByNumber(number) : pipes.add(number);
        pipes.at(fake).area = pipes.at(fake).reducedArea = p.Area(0);
        return p;
    }
    CJctElbow& e() { return as<CJctElbow>(*jct); }
    // Reads the loss as the user sees it, from the text box and not from the record.
    static double shown(const ElbowForm& form) { return CommonNumbers::ParseDouble(form.TXT_Loss.text()); }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(ElbowFormTest, UserBendOkWithoutAnEditKeepsTheRecordAndCancelDropsEdits) {
    e().ElbowType(3);
    e().Angle(60);
    // Only a smooth bend keeps a radius ratio; the others store the empty box as 0.
    e().R_D(0);
    e().LossValueUser(0.8f);
    e().RestrictedArea(2);
    e().RestrictedAreaUnits("inches2");
    e().ClearAllLossMultipliers(false);
    e().LossMultipliers()->XUnits = "inches";
    // The two kNoResult values show as blank cells and must come back as kNoResult, otherwise the
    // comparison of the records fails.
    e().AddLossMultiplier(2, 1, 0.8f, CRawDataSet::kNoResult, CRawDataSet::kNoResult);
    e().AddLossMultiplier(4, 0.5f, 0.4f, 1, 2);
    e().AddConstraint("Max dP");
    // Flag 2 belongs to cost option 1, so this also covers the translation in both directions.
    e().OptimizeFlag = 2;
    const std::string before = record(*jct);
    auto form = open<ElbowForm>(1);
    EXPECT_EQ(form->TXT_Angle.text(), "60");
    EXPECT_EQ(form->TXT_Loss.text(), "0.8");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(record(*jct), before);
    auto cancelled = open<ElbowForm>(1);
    // Changes the type and cancels; the record must still equal the one taken at the start.
    cancelled->OPT_Type[2].user().click();
    cancelled->BTN_Cancel.user().click();
    EXPECT_EQ(record(*jct), before);
}

TEST_F(ElbowFormTest, StandardTypesTakeCranesFactorsOfTheUpstreamPipe) {
    struct Case {
        int type;
        bool right;
        const char* angle;
        double expected;
    };
    const Case cases[] = {
        {1, true, "", 30 * kFT4Inch},     // 0.51
        {1, false, "45", 16 * kFT4Inch},  // 0.272
        {2, true, "", 60 * kFT4Inch},     // 1.02
        {2, false, "45", 15 * kFT4Inch},  // 0.255
    };
    for (const auto& c : cases) {
        // Starting from the user type makes the click below a real change of type in each case.
        e().ElbowType(3);
        auto form = open<ElbowForm>(1);
        form->OPT_Type[c.type].user().click();
        form->OPT_Angle[c.right ? 0 : 1].user().click();
        // Only the mitre bend needs its 45 typed; the standard elbow fills it in by itself. The
        // click on the loss box takes the focus from the angle box, which triggers the
        // calculation.
        if (!c.right && c.type == 2) {
            form->TXT_Angle.user().type(c.angle);
            form->TXT_Loss.user().click();
        }
        EXPECT_EQ(form->TXT_Angle.text(), c.angle) << c.type;
        // The angle can be edited in just one of the four cases, the mitre bend that is not at 90
        // degrees.
        EXPECT_EQ(form->TXT_Angle.locked(), c.type == 1 || c.right) << c.type;
        EXPECT_NEAR(shown(*form), c.expected, 1e-6) << c.type << " " << c.angle;
        form->BTN_OK.user().click();
        EXPECT_EQ(e().ElbowType(), c.type);
        EXPECT_EQ(e().Angle(), c.right ? 90.0f : 45.0f);
        // The computed factor is stored in the same field as a user's own, because the collection
        // reads the text box whatever the type.
        EXPECT_NEAR(e().LossValueUser(), c.expected, 1e-6);
        EXPECT_EQ(e().R_D(), 0.0f);
    }
}

TEST_F(ElbowFormTest, TheLossFollowsTheSquaredBasisAreaRatio) {
    e().ElbowType(1);
    auto form = open<ElbowForm>(1);
    EXPECT_NEAR(shown(*form), 0.51, 1e-6);
    // Downstream 2-inch pipe over upstream 4-inch pipe: (2/4)^2 = 0.25 of the area, K times 0.25^2.
    form->CMB_BaseAreaType.user().choose("Downstream Pipe");
    // The area ratio 0.25 enters squared: 0.51 * 0.0625 = 0.031875.
    EXPECT_NEAR(shown(*form), 0.51 * 0.0625, 1e-6);
}

// The CdA and a given base diameter are refused by name; OK keeps the dialog open until both are mended.
TEST_F(ElbowFormTest, ZeroAreasAreRefusedByTheirNames) {
    // With the user type and a given loss, the two areas are the only entries left to refuse.
    e().ElbowType(3);
    e().LossValueUser(0.8f);
    auto form = open<ElbowForm>(1);
    form->TXT_RestrictedArea.user().type("0");
    form->CMB_BaseAreaType.user().choose("User Specified Diameter");
    form->TXT_UserBaseArea.user().type("0");
    // The order follows ValidateForm, which checks the restricted area before the basis area. Both
    // messages come from a single click on OK.
    script.expectMessage("A CdA less than or equal to 0 is not allowed. Please enter a new CdA.");
    script.expectMessage(
        "A Base Area/Diameter less than or equal to 0 is not allowed. Please enter a new Base Area/Diameter.");
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    form->TXT_RestrictedArea.user().type("2");
    form->TXT_UserBaseArea.user().type("3");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(e().BaseAreaValue(), 3.0f);
}

TEST_F(ElbowFormTest, TheMultiplierTableTakesTypingAndEnterStaysInIt) {
    e().ElbowType(3);
    e().LossValueUser(0.8f);
    auto form = open<ElbowForm>(1);
    expectTypedIntoCell(*form, form->GRD_LossMultiplier, 1, 1, "multipliers by diameter");
}

// A diameter typed into the multiplier table is held to zero or more under its column's name.
TEST_F(ElbowFormTest, AMultiplierTablesDiameterBelowZeroIsRefusedByName) {
    e().ElbowType(3);
    e().LossValueUser(0.8f);
    auto form = open<ElbowForm>(1);
    script.expectMessage("A Diameter less than 0 is not allowed. Please enter a new Diameter.").answer(vbOK);
    EXPECT_FALSE(form->GRD_LossMultiplier.user().edit(1, 1, "-1"));
    EXPECT_TRUE(script.done());
    // The refused cell is still in edit, so Escape closes the editor before the next entry. Zero
    // then passes, as the limit is not below zero.
    form->GRD_LossMultiplier.user().editorKey(vbKeyEscape);
    EXPECT_TRUE(form->GRD_LossMultiplier.user().edit(1, 1, "0"));
    form->BTN_Cancel.user().click();
}

TEST_F(ElbowFormTest, SmoothBendRadiusRatioIsCheckedAndExtrapolatedBeyondTwenty) {
    e().ElbowType(0);
    auto form = open<ElbowForm>(1);
    // No ratio is stored, so the smooth bend opens without a factor.
    EXPECT_EQ(form->TXT_Loss.text(), "");
    form->TXT_R_D.user().type("1");
    // Clicking the angle box makes r/D lose the focus. At r/D 1 the result is 20 * 0.017 = 0.34.
    form->TXT_Angle.user().click();
    EXPECT_NEAR(shown(*form), 20 * kFT4Inch, 1e-6);
    form->TXT_R_D.user().type("0.5");
    script.expectMessage("R/d ratios less than 1 are not physically meaningful. Please enter a new r/d ratio that is "
                         "greater than 1.")
        .answer(vbOK);
    form->TXT_Angle.user().click();
    EXPECT_TRUE(script.done());
    // The 0.34 of the accepted ratio must be gone after the refusal.
    EXPECT_EQ(form->TXT_Loss.text(), "");
    // The last segment rises by (50 - 42) / (20 - 16) = 2 for each unit of r/D, so five units
    // beyond 20 add 10. The loss is 60 * 0.017 = 1.02.
    form->TXT_R_D.user().type("25");
    script.expectMessage("R/d ratios greater than 20 are outside the data range used by " + Version::Texts().AppTitle +
                         ". The value returned was extrapolated.")
        .answer(vbOK);
    form->TXT_Angle.user().click();
    EXPECT_TRUE(script.done());
    // Beyond r/D 20 the factor goes on along its last segment: 42 at 16, 50 at 20, so 60 at 25.
    EXPECT_NEAR(shown(*form), 60 * kFT4Inch, 1e-5);
    // The check on OK tells it once more, and the value stands.
    script.expectMessage("R/d ratios greater than 20 are outside the data range").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(e().R_D(), 25.0f);
}

TEST_F(ElbowFormTest, AngleLimitsDependOnTheType) {
    struct Case {
        int type;
        const char* angle;
        bool accepted;
    };
    // 120 degrees lies between the mitre limit of 90 and the smooth limit of 180, so it separates
    // the two types. 200 is beyond both, yet the user type takes it.
    const Case cases[] = {{2, "120", false}, {0, "120", true}, {0, "200", false}, {3, "200", true}};
    for (const auto& c : cases) {
        e().ElbowType(3);
        e().LossValueUser(1);
        auto form = open<ElbowForm>(1);
        form->OPT_Type[c.type].user().click();
        // A ratio of 2 lies within 1 to 20 and so raises no message of its own.
        if (c.type == 0) form->TXT_R_D.user().type("2");
        form->OPT_Angle[1].user().click();
        form->TXT_Angle.user().type(c.angle);
        // Told as the box is left and again by the check on OK.
        if (!c.accepted) {
            script.expectMessage("angles greater than").answer(vbOK);
            script.expectMessage("angles greater than").answer(vbOK);
        }
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << c.type << " " << c.angle;
        // A refused angle keeps the dialog open, an accepted one closes it.
        EXPECT_EQ(form->visible(), !c.accepted) << c.type << " " << c.angle;
        if (c.accepted) {
            EXPECT_EQ(e().Angle(), CommonNumbers::ParseSingle(c.angle));
        }
    }
    auto form = open<ElbowForm>(1);
    form->OPT_Angle[1].user().click();
    form->TXT_Angle.user().type("-10");
    script.expectMessage("A bend angle less than 0 degrees is not allowed. Please enter a new angle.").answer(vbOK);
    form->TXT_Loss.user().click();
    EXPECT_TRUE(script.done());
    // The refused -10 is left in the box as 10.
    EXPECT_EQ(form->TXT_Angle.text(), "10");
}

TEST_F(ElbowFormTest, AnAnnularPipeForcesTheUserTypeAndTheStandardTypesFallBack) {
    // Index 1 is the first real pipe, the 4-inch one upstream.
    model.PipeList().Pipes[1].Geometry(1);
    e().ElbowType(1);
    auto form = open<ElbowForm>(1);
    EXPECT_TRUE(form->OPT_Type[3].value());
    for (int t : {0, 1, 2}) EXPECT_FALSE(form->OPT_Type[t].enabled()) << t;
    // Sets the value from code, because the option is disabled. The click handler then has to send
    // the choice back to the user type.
    form->OPT_Type[1].setValue(true);
    EXPECT_TRUE(form->OPT_Type[3].value());
    form->TXT_Loss.user().type("0.7");
    form->BTN_OK.user().click();
    EXPECT_EQ(e().ElbowType(), 3);
    EXPECT_EQ(e().LossValueUser(), 0.7f);
}

TEST_F(ElbowFormTest, F2LightsWhatTheChosenTypeNeeds) {
    const int32_t lit = Junction::GetHighlightBackColor();
    e().ElbowType(0);
    auto form = open<ElbowForm>(1);
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_R_D.backColor(), lit);
    EXPECT_EQ(form->TXT_Loss.backColor(), vbWindowBackground);
    EXPECT_EQ(form->TXT_Elevation.backColor(), lit);
    // Changing the type while the highlight is on must repaint at once, moving the light from r/D
    // to the loss factor.
    form->OPT_Type[3].user().click();
    EXPECT_EQ(form->TXT_R_D.backColor(), vbWindowBackground);
    EXPECT_EQ(form->TXT_Loss.backColor(), lit);
}

TEST_F(ElbowFormTest, TypingIntoAComputedLossIsRefused) {
    e().ElbowType(2);
    auto form = open<ElbowForm>(1);
    // The computed factor is noted first, to show that the refused key leaves it unchanged.
    const std::string before = form->TXT_Loss.text();
    script.expectMessage("Standard bend losses cannot be modified. To enter a custom loss coefficient select the Custom "
                         "type bend.")
        .answer(vbOK);
    form->TXT_Loss.user().typeMore("5");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(form->TXT_Loss.text(), before);
}

TEST_F(ElbowFormTest, StoredZeroAngleOpensAsNinetyAndAnEmptyUserLossIsMinusOne) {
    e().ElbowType(3);
    // A stored 0 is shown as the right angle, and OK then writes it back as 90.
    e().Angle(0);
    e().LossValueUser(2);
    auto form = open<ElbowForm>(1);
    EXPECT_TRUE(form->OPT_Angle[0].value());
    form->TXT_Loss.user().clear();
    form->BTN_OK.user().click();
    EXPECT_EQ(e().Angle(), 90.0f);
    EXPECT_EQ(e().LossValueUser(), -1.0f);
    // A standard elbow keeps no radius ratio: the stored -1 goes as the empty box.
    e().ElbowType(1);
    e().R_D(-1);
    auto again = open<ElbowForm>(1);
    EXPECT_EQ(again->TXT_R_D.text(), "");
    again->BTN_OK.user().click();
    EXPECT_EQ(e().R_D(), 0.0f);
}

TEST_F(ElbowFormTest, TheTemplateHasNoUpstreamPipeAndStoresTheUserType) {
    // Slot 0 of the junction list is the template, opened here with index 0, so ShowConnectedPipes
    // is not run for it.
    model.JunctionList().Junctions[0] = std::make_shared<CJctCommon>();
    model.JunctionList().Junctions[0]->InitializeJctType(6);
    auto form = open<ElbowForm>(0, Junction::kUsageGlobalTemplate);
    form->OPT_Type[1].user().click();
    // Without an upstream pipe no factor can be found.
    EXPECT_EQ(form->TXT_Loss.text(), "");
    // The user type does not need a pipe, so a template can still carry a loss factor.
    form->OPT_Type[3].user().click();
    form->TXT_Loss.user().type("0.9");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(as<CJctElbow>(*model.JunctionList().Junctions[0]).ElbowType(), 3);
    EXPECT_EQ(as<CJctElbow>(*model.JunctionList().Junctions[0]).LossValueUser(), 0.9f);
}

}  // namespace elbowtests

namespace elbowtests {

TEST_F(ElbowFormTest, TheDesignFactorIsCaptionedAsTheBendsFrictionLossAndMarksTheOptionalTab) {
    auto form = open<ElbowForm>(1);
    EXPECT_EQ(form->LBL_DesignFactorJct.caption(), "Junction &Friction Loss:");
    EXPECT_EQ(form->LBL_DesignFactorJct.container(), &form->FRM_Design);
    // With the design factor at 1 the tab carries no mark.
    EXPECT_EQ(form->TAB_Specs.tab(1).picture, "");
    form->TAB_Specs.user().choose(1);
    form->TXT_DesignFactorJct.user().type("1.5");
    // Returning to the first tab runs AfterTabChange, which refreshes the mark; 1.5 differs from
    // 1, so the picture appears.
    form->TAB_Specs.user().choose(0);
    EXPECT_EQ(form->TAB_Specs.tab(1).picture, "IMG_Optional");
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->DesignFactor, 1.5f);
}

}  // namespace elbowtests
