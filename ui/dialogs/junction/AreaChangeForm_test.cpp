/*
 * Tests the area change dialog by driving its controls as a user would, then reading the captions,
 * the loss box and the stored junction. The fixture builds each pipe twice, in the model's list
 * and in the fake pipes behind the junction, and twoPipes joins an entering and a leaving pipe.
 * Tests set the record through a(), open the form, act on it and press OK or Cancel. Expected
 * messages are queued in script before the action that raises them.
 */
#include "ui/dialogs/junction/AreaChangeForm.h"
#include "files/Model.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "model/pipes/CPipe.h"

#include "foundation/NumberText.h"
#include "model/junctions/JunctionsState.h"

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace areachangetests {

constexpr double kPi = 3.14159265358979;

class AreaChangeFormTest : public JunctionFormTest {
public:
    AreaChangeFormTest() {
        // Slot 0 is a placeholder, so the first real pipe gets index 1, the lowest index the form
        // accepts.
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        jct = place(5, 4, 1);
    }
    ~AreaChangeFormTest() override {
        model.PipeList().Pipes.clear();
        model.PipeList().NumPipes = 0;
    }
    // A round pipe of that inner diameter, in the model's pipe list and in the junction's view of the pipes.
    void realPipe(int16_t number, float idInches, int16_t geometry = 0) {
        // The reference is taken from back() after the growth, since emplace_back may move the
        // vector's elements. With the placeholder in slot 0, the first pipe makes the size 2 and
        // NumPipes 1.
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        CPipe& p = model.PipeList().Pipes.back();
        p.PipeIndex = model.PipeList().NumPipes;
        const bool was = p.SuspendUpdates(true);
        p.Number(number);
        p.SuspendUpdates(was);
        p.ID(idInches);
        p.IDUnits("inches");
        if (geometry != 0) p.Geometry(geometry);
        // Runs last because the area is derived from the diameter, units and geometry set above.
        p.UpdateAreaAndDependents(0, true);
        const int16_t fake = pipes.add(number);
        // The floor of 1e-6 keeps the fake pipe's area above zero even if the model computes none.
        pipes.at(fake).area = pipes.at(fake).reducedArea = std::max(p.Area(0), 1e-6);
    }
    // Pipe 6 enters and pipe 7 leaves, of the given inner diameters (inches).
    void twoPipes(float upstream, float downstream, int16_t geometry = 0) {
        // The geometry applies to the upstream pipe only; the downstream one keeps the default of
        // 0.
        realPipe(6, upstream, geometry);
        realPipe(7, downstream);
        // The sign gives the direction: 6 flows into the junction and -7 out of it.
        attach(*jct, {6, -7});
        jct->InitialPressureType = 1;
    }
    // Looks the record up through jct at each call, so it follows when a test replaces the
    // junction.
    CJctAreaChange& a() { return as<CJctAreaChange>(*jct); }
    static double shown(const AreaChangeForm& form) { return CommonNumbers::ParseDouble(form.TXT_Loss.text()); }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(AreaChangeFormTest, TheDirectionAndRatioFollowTheConnectedPipes) {
    const struct {
        float upstream, downstream;
        const char* header;
        const char* image;
        const char* picture;
    } cases[] = {
        {4, 2, "Area ratio (A2/A1):", "Contraction", "IMG_ContractionAbrupt"},
        {2, 4, "Area ratio (A1/A2):", "Expansion", "IMG_ExpansionAbrupt"},
    };
    for (const auto& c : cases) {
        // Both pipe lists start afresh for each case. Otherwise the second round would add another
        // 6 and 7 beside those of the first.
        model.PipeList().Pipes.assign(1, CPipe{});
        pipes.pipes.assign(1, FakePipes::Pipe{});
        jct = place(5, 4, 1);
        twoPipes(c.upstream, c.downstream);
        a().ACType = 1;
        auto form = open<AreaChangeForm>(1);
        EXPECT_EQ(form->LBL_AreaRatioHeader.caption(), c.header);
        // (2/4)^2 of the area either way.
        EXPECT_EQ(form->LBL_AreaRatio.caption(), "0.25");
        EXPECT_EQ(form->LBL_Image.caption(), c.image);
        EXPECT_TRUE(form->findControl(c.picture)->visible()) << c.picture;
        form->BTN_OK.user().click();
        // The stored Transition comes from the visible picture: 2 for a contraction, 1 for an
        // expansion.
        EXPECT_EQ(a().Transition, std::string(c.image) == "Contraction" ? 2 : 1);
    }
}

TEST_F(AreaChangeFormTest, AbruptLossesAreReferredToTheChosenBasisArea) {
    twoPipes(4, 2);
    // Opens as conical without an angle, so the loss arises from the click on the abrupt option
    // and not from loading.
    a().ACType = 0;
    auto form = open<AreaChangeForm>(1);
    form->OPT_Type[1].user().click();
    // Abrupt contraction at area ratio r = 0.25, referred to the upstream pipe: K = 0.5 (1 - r)^0.75 / r^2
    // = 0.5 * 0.75^0.75 / 0.0625 = 6.4474.
    const double contraction = 0.5 * std::pow(0.75, 0.75) / 0.0625;
    EXPECT_NEAR(shown(*form), contraction, 1e-4);
    // Referred to the downstream pipe: times (A2 / A1)^2 = 0.25^2.
    form->CMB_BaseAreaType.user().choose("Downstream Pipe");
    // 6.4474 * 0.0625 = 0.4030. The tolerance is tighter because the value is smaller.
    EXPECT_NEAR(shown(*form), contraction * 0.0625, 1e-5);
    form->BTN_OK.user().click();
    EXPECT_EQ(a().ACType, 1);
    EXPECT_EQ(a().Angle, -1.0f);
    EXPECT_EQ(a().BaseAreaType(), 1);
    // The loss on the chosen basis is what gets stored, even though the type is a standard one.
    EXPECT_NEAR(a().LossValueUser(), contraction * 0.0625, 1e-5);
}

TEST_F(AreaChangeFormTest, SuddenExpansionIsBordaCarnot) {
    twoPipes(2, 4);
    a().ACType = 1;
    auto form = open<AreaChangeForm>(1);
    // Borda-Carnot, referred to the smaller upstream pipe: K = (1 - A1/A2)^2 = 0.75^2.
    EXPECT_NEAR(shown(*form), 0.5625, 1e-5);
}

TEST_F(AreaChangeFormTest, ConicalLossFollowsTheTypedAngleAndRefusesTwoHundred) {
    twoPipes(4, 2);
    a().ACType = 1;
    auto form = open<AreaChangeForm>(1);
    form->OPT_Type[0].user().click();
    // Changing the type clears the abrupt loss, and no conical loss exists until an angle is
    // typed.
    EXPECT_EQ(form->TXT_Loss.text(), "");
    form->TXT_Angle.user().type("30");
    // Crane TP-410 (1988), A-26, formula 1, a cone of 45 degrees or less: K2 = 0.8 sin(theta/2) (1 - beta^2)
    // referred to the small pipe, K1 = K2 / beta^4 referred to the large upstream pipe; beta^2 = 0.25.
    const double expected = 0.8 * std::sin(15.0 * kPi / 180.0) * 0.75 / 0.0625;
    // In numbers: 0.8 * 0.25882 * 0.75 / 0.0625 = 2.4847.
    EXPECT_NEAR(shown(*form), expected, 1e-4);
    script.expectMessage("A Area Change Angle greater than 180 is not allowed. Please enter a new Area Change Angle.")
        .answer(vbOK);
    form->TXT_Angle.user().type("200");
    EXPECT_TRUE(script.done());
    // Told again as the box is left for OK, and by the check on OK, which keeps the dialog open.
    script.expectMessage("A Area Change Angle greater than 180 is not allowed.").answer(vbOK);
    script.expectMessage("A Area Change Angle greater than 180 is not allowed.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    // The refused angle holds back OK. A valid angle then lets the same dialog close and store its
    // values.
    EXPECT_TRUE(form->visible());
    form->TXT_Angle.user().type("30");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(a().ACType, 0);
    EXPECT_EQ(a().Angle, 30.0f);
}

TEST_F(AreaChangeFormTest, ADuctForcesTheUserTypeAndAnEmptyLossIsMinusOne) {
    // Geometry 4 on the upstream pipe alone must override the stored abrupt type. It also yields
    // no area, hence the undefined ratio.
    twoPipes(4, 2, 4);
    a().ACType = 1;
    auto form = open<AreaChangeForm>(1);
    EXPECT_TRUE(form->OPT_Type[2].value());
    EXPECT_FALSE(form->OPT_Type[0].enabled());
    EXPECT_FALSE(form->OPT_Type[1].enabled());
    EXPECT_EQ(form->LBL_AreaRatio.caption(), "Undefined");
    form->BTN_OK.user().click();
    EXPECT_EQ(a().ACType, 2);
    // The user type is stored with an empty loss box, which is recorded as -1 and not as a loss of
    // 0.
    EXPECT_EQ(a().LossValueUser(), -1.0f);
}

TEST_F(AreaChangeFormTest, OnePipeLeavesTheRatioUndefinedAndNoStandardLoss) {
    // Pipe 6 has a known area, but without a second pipe there is neither a ratio nor a direction,
    // and so no picture.
    realPipe(6, 4);
    attach(*jct, {6});
    a().ACType = 1;
    auto form = open<AreaChangeForm>(1);
    EXPECT_EQ(form->LBL_AreaRatio.caption(), "Undefined");
    EXPECT_EQ(form->TXT_Loss.text(), "");
    for (const char* name : {"IMG_ContractionCone", "IMG_ContractionAbrupt", "IMG_ExpansionCone", "IMG_ExpansionAbrupt"})
        EXPECT_FALSE(form->findControl(name)->visible()) << name;
}

TEST_F(AreaChangeFormTest, TheComputedLossIsLockedWithTwoMessages) {
    twoPipes(4, 2);
    a().ACType = 1;
    auto form = open<AreaChangeForm>(1);
    const std::string before = form->TXT_Loss.text();
    script.expectMessage("Standard type area change losses cannot be modified. To enter a custom loss coefficient select "
                         "the User Specified type area change.")
        .answer(vbOK);
    // Typing a character brings the message that points to the user type; the key sent further
    // down takes the other branch of LockMessage. Neither may alter the box.
    form->TXT_Loss.user().typeMore("5");
    script.expectMessage("Standard type area change losses cannot be modified. To enter a custom loss coefficient select "
                         "the Custom type area change.")
        .answer(vbOK);
    form->TXT_Loss.user().key(46);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(form->TXT_Loss.text(), before);
}

TEST_F(AreaChangeFormTest, TypingALossDropsTheDatabaseEntry) {
    twoPipes(4, 2);
    a().ACType = 2;
    a().LossValueUser(1);
    jct->CustomName = "Reducer";
    auto form = open<AreaChangeForm>(1);
    // Loading runs the type's click handler too, and this shows that it leaves the entry alone.
    // Only the typed loss drops it.
    EXPECT_EQ(form->CMB_CustomList.text(), "Reducer");
    form->TXT_Loss.user().type("2");
    EXPECT_EQ(form->CMB_CustomList.text(), "(None)");
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->CustomName, "None");
    EXPECT_EQ(a().LossValueUser(), 2.0f);
}

TEST_F(AreaChangeFormTest, UserTypeOkWithoutAnEditKeepsTheRecordAndCancelDropsEdits) {
    twoPipes(4, 2);
    a().ACType = 2;
    a().Angle = -1;
    a().LossValueUser(1.5f);
    a().RestrictedArea(2);
    a().RestrictedAreaUnits("inches2");
    // OK rewrites Angle and Transition from the dialog: -1 for the user type and 2 for a
    // contraction from 4 to 2 inches. The record must hold these values beforehand, or the
    // comparison after OK would differ.
    a().Transition = 2;
    const std::string before = record(*jct);
    auto form = open<AreaChangeForm>(1);
    EXPECT_EQ(form->TXT_Loss.text(), "1.5");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(record(*jct), before);
    auto cancelled = open<AreaChangeForm>(1);
    // The click changes the type and clears the loss in the dialog, and Cancel must keep both from
    // reaching the record.
    cancelled->OPT_Type[1].user().click();
    cancelled->BTN_Cancel.user().click();
    EXPECT_EQ(record(*jct), before);
}

// A CdA typed in square centimetres is kept so and reaches the run in square feet (1 ft = 30.48 cm exactly).
TEST_F(AreaChangeFormTest, TheCdAKeepsTheUnitTypedAndRunsInSquareFeet) {
    twoPipes(4, 2);
    auto form = open<AreaChangeForm>(1);
    form->TXT_RestrictedArea.user().type("9.290304");
    form->CMB_RestrictedAreaUnits.user().choose("cm2");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(a().RestrictedArea(), 9.290304f);
    EXPECT_EQ(a().RestrictedAreaUnits(), "cm2");
    // 30.48 squared is 929.0304, so the expected area is 0.01 square feet.
    EXPECT_NEAR(a().RestrictedAreaSqFt, 9.290304 / (30.48 * 30.48), 1e-7);
}

TEST_F(AreaChangeFormTest, AConicalTransitionKeepsItsAngleAndType) {
    twoPipes(4, 2);
    a().ACType = 0;
    a().Angle = 30;
    auto form = open<AreaChangeForm>(1);
    EXPECT_EQ(CommonNumbers::ParseDouble(form->TXT_Angle.text()), 30.0);
    // Change events are ignored during loading, so this loss of 2.4847 proves that ShowJctData
    // computes it from the stored angle itself.
    EXPECT_NEAR(shown(*form), 0.8 * std::sin(15.0 * kPi / 180.0) * 0.75 / 0.0625, 1e-4);
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(a().ACType, 0);
    EXPECT_EQ(a().Angle, 30.0f);
    EXPECT_EQ(a().Transition, 2);
}

TEST_F(AreaChangeFormTest, TheTemplateStoresTheUserTypeIntoTheScratchJunction) {
    // Slot 0 of the junction list is the template's scratch junction. Opening with index 0 skips
    // the connected pipes, which leaves the ratio undefined.
    model.JunctionList().Junctions[0] = std::make_shared<CJctCommon>();
    model.JunctionList().Junctions[0]->InitializeJctType(5);
    auto form = open<AreaChangeForm>(0, Junction::kUsageGlobalTemplate);
    EXPECT_EQ(form->LBL_AreaRatio.caption(), "Undefined");
    form->OPT_Type[2].user().click();
    form->TXT_Loss.user().type("1.2");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(as<CJctAreaChange>(*model.JunctionList().Junctions[0]).ACType, 2);
    EXPECT_EQ(as<CJctAreaChange>(*model.JunctionList().Junctions[0]).LossValueUser(), 1.2f);
}

}  // namespace areachangetests
