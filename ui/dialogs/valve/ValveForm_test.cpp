/*
 * Drives the valve dialog with scripted user input over a junction in a small model, then compares
 * what the form shows and what OK or Cancel leaves behind. A test typically sets the junction
 * through v(), opens the form by the junction's index, clicks and types, and reads v() back.
 * Messages, popup menus and modal dialogs are scripted before the click that raises them, and
 * script.done() confirms afterwards that they came. Snapshots from record() show whether anything
 * stored has changed. Some tests swap shared state such as the handbook manager or the table limit
 * and put it back at the end.
 */
#include "ui/dialogs/valve/ValveForm.h"

#include "ui/common/OptimizerLinks.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "model/pipes/CAddLossMgr.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"

#include "foundation/ButtonFlashPreferences.h"
#include "foundation/CommonStrings.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "foundation/NumberText.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"

#include "platform/ui/Timer.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Fixture with one valve junction between two pipes. v() looks the valve up through jct at each
// call, so a test may assign a new junction to jct and go on using v() and the set-up helpers on
// the new one.
class ValveFormTest : public JunctionFormTest {
public:
    // The valve maker is registered in the initialiser list, so it is in place before the body
    // calls place(). The flash preference is copied here because one test changes it in shared
    // state; the destructor writes it back.
    ValveFormTest() : valveMaker_(code(JctTypeCode::Valve), &MakeJctValve) {
        ValvesState().ValvePreferences = ValveParameterPreferences{};
        flashes_ = FoundationState().ButtonFlashPrefs;
        // The last argument is the index that open<ValveForm>(1) takes and that the scenario
        // record lists; the middle one, 4, is the number under which curve set references are
        // kept.
        jct = place(8, 4, 1);
        // Pipe 6 comes in upstream and pipe 7 leaves downstream; the minus marks the second end
        // and is not shown, so the form's label reads "7".
        attach(*jct, {6, -7});
        // As the frame stores it.
        jct->InitialPressureType = 1;
    }
    ~ValveFormTest() override { FoundationState().ButtonFlashPrefs = flashes_; }
    CJctValve& v() { return as<CJctValve>(*jct); }
    // A complete Cv valve: a loss above 0 and an Xt not above 1, so OK has no ground to refuse it
    // until a test types something else.
    void cvValve() {
        v().LossType = ValveLossModel::Cv;
        v().LossValueUser(150);
        v().XTUser(0.7f);
        v().FL = 0.9f;
        v().FD = 0.5f;
        v().ID(4);
        v().IDUnits("inches");
    }
    // Each row holds the open percentage, the Cv, the flow area and the Xt, in the order of the
    // grid's columns 1 to 4. Clearing comes first, so the units and rows go into an emptied table.
    void openPctValve(std::initializer_list<std::array<float, 4>> rows) {
        v().LossType = ValveLossModel::CvFromOpenPctTable;
        v().ClearAllOpenPctData(false);
        v().OpenPctInfo->SetYUnits(2, "inches2");
        for (const auto& r : rows) v().AddOpenPct(r[0], r[1], r[2], r[3]);
    }
    std::shared_ptr<CJctCommon> jct;

private:
    // Keeps the valve's maker registered for the life of the fixture. It is declared after jct and
    // so is destroyed before it.
    JctTypeFactory::Scoped valveMaker_;
    ButtonFlashPreferences flashes_;
};

// Opening the dialog and pressing OK must be a round trip for every loss model listed. The set-ups
// therefore hold values in the very form the dialog stores them; a value it would recompute or
// normalise would show up as a difference.
TEST_F(ValveFormTest, OkWithoutAnEditKeepsEveryModelByteForByte) {
    struct Case {
        const char* name;
        std::function<void(ValveFormTest&)> setup;
    };
    const Case cases[] = {
        {"constant K", [](ValveFormTest& t) { t.v().LossValueUser(2.5f); }},
        {"Cv", [](ValveFormTest& t) { t.cvValve(); }},
        {"open pct",
         [](ValveFormTest& t) {
             // At an opening of 50 the middle row applies, so the loss value stored below has to
             // be 80 and the Xt 0.6. Other numbers would be replaced by the look-up and break the
             // comparison.
             t.openPctValve({{0, 0, 0, 0.5f}, {50, 80, 2, 0.6f}, {100, 200, 4, 0.7f}});
             t.v().PctOpen = 50;
             // What the dialog shows and stores: the table's Xt at the opening.
             t.v().XTUser(0.6f);
             t.v().LossValueUser(80);
         }},
        {"curve",
         [](ValveFormTest& t) {
             // A variable K goes with the fit type -2; any other type would be changed when the
             // dialog stores the model.
             t.v().LossType = ValveLossModel::VariableK;
             t.v().CurveFitType = -2;
             t.v().NumCurveFitConsts(2);
             t.v().CurveFitConstant(0, 1.5f);
             t.v().CurveFitConstant(1, 0.25f);
         }},
        {"exit valve, CdA, multipliers, constraints",
         [](ValveFormTest& t) {
             t.v().ExitType = true;
             // The dialog stores type 1 for an exit valve's pressure, so the set-up uses the same.
             t.v().BackPressureType = 1;
             t.v().BackPressure = 14.7f;
             t.v().BackPressureUnits = "psia";
             t.v().BackTemperature = 70;
             t.v().BackTemperatureUnits = "deg. F";
             t.v().RestrictedArea(3);
             t.v().RestrictedAreaUnits("inches2");
             t.v().LossValueUser(1.2f);
             t.v().ClearAllLossMultipliers(false);
             t.v().LossMultipliers->XUnits = "inches";
             // As this dialog stores a constant-K table: neutral FL and diameter factors.
             t.v().AddLossMultiplier(2, 1, 1.2f, CRawDataSet::kNoResult, CRawDataSet::kNoResult, 1, 1, 1, 0);
             // The third number is the multiplier times the loss value: 0.5 x 1.2 = 0.6 here, and
             // 1 x 1.2 = 1.2 in the row above. The CdA pair is filled in this row and left without
             // a value in the other.
             t.v().AddLossMultiplier(4, 0.5f, 0.6f, 1, 2, 1, 1, 1, 0);
             t.v().AddConstraint("Max dP");
             t.v().OptimizeFlag = 3;
         }},
    };
    for (const auto& c : cases) {
        // A new junction for each case, so nothing set by one case is carried into the next.
        jct = place(8, 4, 1);
        attach(*jct, {6, -7});
        jct->InitialPressureType = 1;
        c.setup(*this);
        const std::string before = record(*jct);
        auto form = open<ValveForm>(1);
        form->BTN_OK.user().click();
        // A refused OK would leave the dialog open and the junction untouched, and the comparison
        // below would then pass for the wrong reason.
        EXPECT_FALSE(form->visible()) << c.name;
        EXPECT_EQ(record(*jct), before) << c.name;
    }
}

// The edits touch the loss model, its value and the exit valve switch, which all have to stay in
// the form's controls until OK.
TEST_F(ValveFormTest, CancelChangesNothing) {
    cvValve();
    const std::string before = record(*jct);
    auto form = open<ValveForm>(1);
    form->OPT_Loss[1].user().click();
    form->TXT_Loss.user().type("9");
    form->CHK_ExitValve.user().click();
    form->BTN_Cancel.user().click();
    EXPECT_TRUE(form->Cancelled);
    EXPECT_EQ(record(*jct), before);
}

// Walks through the loss models in one open dialog, because what a box shows depends on the model
// left as well as on the one chosen. The order of clicks matters: the 7 typed under Cv must
// survive the change to constant K before the open percentage model empties it.
TEST_F(ValveFormTest, ChoosingCvEmptiesAZeroLossAndOpenPercentageLocksTheBoxesUntilConstantK) {
    v().LossValueUser(0);
    auto form = open<ValveForm>(1);
    EXPECT_EQ(form->TXT_Loss.text(), "0");
    EXPECT_EQ(form->LBL_Loss.caption(), "&K:");
    // A K of 0 is valid but a Cv of 0 is refused, so the zero is removed instead of being carried
    // over as a Cv.
    form->OPT_Loss[0].user().click();
    EXPECT_EQ(form->TXT_Loss.text(), "");
    EXPECT_EQ(form->LBL_Loss.caption(), "C&v:");
    EXPECT_TRUE(form->TXT_xt.visible());
    // The opening belongs to the open percentage model and the CdA is not offered under Cv, so
    // both boxes are off here.
    EXPECT_FALSE(form->TXT_PctOpen.enabled());
    EXPECT_FALSE(form->TXT_RestrictedArea.enabled());
    form->TXT_Loss.user().type("7");
    form->OPT_Loss[1].user().click();
    EXPECT_EQ(form->TXT_Loss.text(), "7");
    form->OPT_Loss[6].user().click();
    // Under this model the Cv comes from the table at the opening, so the loss box is locked and
    // starts empty until an opening is entered.
    EXPECT_TRUE(form->TXT_Loss.locked());
    EXPECT_EQ(form->TXT_Loss.text(), "");
    EXPECT_TRUE(form->TXT_PctOpen.enabled());
    form->OPT_Loss[1].user().click();
    EXPECT_FALSE(form->TXT_Loss.locked());
    EXPECT_FALSE(form->TXT_xt.visible());
    EXPECT_TRUE(form->TXT_RestrictedArea.enabled());
    // Typing again proves that the box really takes input once unlocked, not just that its flag
    // has changed.
    form->TXT_Loss.user().type("3");
    EXPECT_EQ(form->TXT_Loss.text(), "3");
}

// The fit type has to agree with the loss model. Variable K takes -2; a resistance curve keeps a
// stored 1 or 2 but turns -2 into 1; the models without a curve go back to 1. For example a stored
// 2 becomes -2 under option 2, stays 2 under option 3 and becomes 1 under option 0.
TEST_F(ValveFormTest, TheCurveFitTypeFollowsTheModelChosen) {
    const struct {
        int16_t stored;
        int option;
        int16_t expected;
    } cases[] = {{2, 2, -2}, {-2, 3, 1}, {2, 3, 2}, {1, 3, 1}, {2, 0, 1}, {-2, 6, 1}};
    for (const auto& c : cases) {
        // The previous round stored its own option, so the model is set back to constant K before
        // the next one.
        v().LossType = 1;
        v().CurveFitType = c.stored;
        auto form = open<ValveForm>(1);
        form->OPT_Loss[c.option].user().click();
        form->BTN_OK.user().click();
        EXPECT_EQ(v().CurveFitType, c.expected) << c.stored << " " << c.option;
        // The index of the option button is the stored loss model number, which is why the buttons
        // are numbered 0, 1, 2, 3 and 6 with a gap.
        EXPECT_EQ(v().LossType, c.option);
    }
}

// Choosing variable K brings up the constants button and makes it flash. Zero is included because
// a countdown that tested too late would still flash once.
TEST_F(ValveFormTest, TheCurveButtonFlashesAsOftenAsThePreferenceSays) {
    for (int16_t flashes : {int16_t{0}, int16_t{3}}) {
        FoundationState().ButtonFlashPrefs.NumFlashes = flashes;
        auto form = open<ValveForm>(1);
        form->OPT_Loss[2].user().click();
        EXPECT_TRUE(form->BTN_Constants.visible());
        int yellow = 0;
        int32_t last = vbButtonFace;
        // Forty steps of 250 sample the colour over 10,000 of the virtual clock, enough for three
        // flashes to finish and for a further one to be noticed.
        for (int tick = 0; tick < 40; ++tick) {
            virtualClock().advance(250);
            const int32_t now = form->BTN_Constants.backColor();
            // Counts changes into yellow, not samples that are yellow, so a flash lasting several
            // steps counts once.
            if (now != last && now == 0xC0FFFF) ++yellow;
            last = now;
        }
        EXPECT_EQ(yellow, flashes);
        EXPECT_EQ(form->BTN_Constants.backColor(), vbButtonFace);
        // The timer must stop by itself after the last flash, with the button back in its normal
        // colour.
        EXPECT_FALSE(form->TIM_ButtonFlash.isRunning());
        form->BTN_Cancel.user().click();
    }
}

// A refusal shows its message, leaves the dialog open and stores nothing. The last column of a
// case is the box's text afterwards: "0" and "1.2" stay as typed, while "-1" reads "1".
TEST_F(ValveFormTest, RefusedEntriesAreToldWordForWord) {
    struct Case {
        int option;
        const char* box;
        const char* text;
        const char* message;
        const char* after;
    };
    const Case cases[] = {
        {0, "TXT_Loss", "0", "A Valve Cv less than or equal to 0 is not allowed. Please enter a new Valve Cv.", "0"},
        {0, "TXT_xt", "1.2", "A Valve Xt greater than 1 is not allowed. Please enter a new Valve Xt.", "1.2"},
        {1, "TXT_Loss", "-1", "A Loss Factor less than 0 is not allowed. Please enter a new Loss Factor.", "1"},
    };
    for (const auto& c : cases) {
        cvValve();
        const std::string before = record(*jct);
        auto form = open<ValveForm>(1);
        form->OPT_Loss[c.option].user().click();
        // A valid Cv is needed before the Xt case, or the loss would be refused first and the Xt
        // check not reached. In the loss case the 150 is then replaced by the "0" under test.
        if (c.option == 0) form->TXT_Loss.user().type("150");
        // The cases name the box by text because the table is built before any form exists to
        // point into.
        TextBox& box = std::string(c.box) == "TXT_xt" ? form->TXT_xt : form->TXT_Loss;
        box.user().type(c.text);
        script.expectMessage(c.message).answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << c.text;
        EXPECT_TRUE(form->visible()) << c.text;
        EXPECT_EQ(box.text(), c.after) << c.text;
        EXPECT_EQ(record(*jct), before) << c.text;
        form->BTN_Cancel.user().click();
    }
}

// Probes the allowed side of the limits: an Xt of exactly 1 passes where 1.2 is refused, and a K
// of 0 passes where a Cv of 0 is not.
TEST_F(ValveFormTest, AcceptedEdgeValuesAreStored) {
    cvValve();
    v().RestrictedArea(5);
    auto form = open<ValveForm>(1);
    form->TXT_xt.user().type("1");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(v().XTUser(), 1.0f);
    // Under Cv the CdA keeps its number while its unit is dropped.
    EXPECT_EQ(v().RestrictedArea(), 5.0f);
    EXPECT_EQ(v().RestrictedAreaUnits(), "None");
    // Opened again on the stored result, so the second half starts from a CdA of 5 whose unit is
    // already "None".
    auto again = open<ValveForm>(1);
    again->OPT_Loss[1].user().click();
    again->TXT_Loss.user().type("0");
    again->BTN_OK.user().click();
    EXPECT_FALSE(again->visible());
    EXPECT_EQ(v().LossType, 1);
    EXPECT_EQ(v().LossValueUser(), 0.0f);
    EXPECT_EQ(v().RestrictedAreaUnits(), "None");
    // Constant K has no Xt, so the 1 stored by the first OK is written back as 0.
    EXPECT_EQ(v().XTUser(), 0.0f);
}

// A CdA in square centimetres and a base diameter in centimetres are kept as typed and reach the run in square
// feet (1 ft = 30.48 cm exactly); a zero CdA is refused by its name until mended.
TEST_F(ValveFormTest, AreasInCentimetreUnitsAreKeptAsTypedAndRunInSquareFeet) {
    auto form = open<ValveForm>(1);
    form->OPT_Loss[1].user().click();
    form->TXT_Loss.user().type("2");
    // Entered together with a complete basis diameter, so the CdA is the one thing wrong when OK
    // is pressed.
    form->TXT_RestrictedArea.user().type("0");
    form->CMB_RestrictedAreaUnits.user().choose("cm2");
    form->CMB_BaseAreaType.user().choose("User Specified Diameter");
    // 30.48 cm is a diameter of exactly 1 ft, which makes the expected area a plain quarter of pi.
    form->TXT_UserBaseArea.user().type("30.48");
    form->CMB_UserBaseAreaUnits.user().choose("cm");
    script.expectMessage("A CdA less than or equal to 0 is not allowed. Please enter a new CdA.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    // The refused dialog keeps its other entries, so mending the CdA alone is enough for the next
    // OK.
    form->TXT_RestrictedArea.user().type("9.290304");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(v().RestrictedArea(), 9.290304f);
    EXPECT_EQ(v().RestrictedAreaUnits(), "cm2");
    // One square foot is 30.48 x 30.48 = 929.0304 cm2, so 9.290304 cm2 comes to 0.01 square feet.
    EXPECT_NEAR(v().RestrictedAreaSqFt, 9.290304 / (30.48 * 30.48), 1e-7);
    EXPECT_FLOAT_EQ(v().BaseAreaValue(), 30.48f);
    EXPECT_EQ(v().BaseAreaUnits(), "cm");
    // A diameter unit gives a circle's area: pi / 4 x 1 x 1 = 0.785398 square feet, while the
    // value kept beside it is still the diameter as typed.
    EXPECT_NEAR(v().BaseAreaSqFt(), 0.78539816, 1e-6);
    // Opened again, both show as typed.
    auto again = open<ValveForm>(1);
    EXPECT_EQ(again->TXT_RestrictedArea.text(), "9.290304");
    EXPECT_EQ(again->CMB_RestrictedAreaUnits.text(), "cm2");
    EXPECT_EQ(again->TXT_UserBaseArea.text(), "30.48");
    EXPECT_EQ(again->CMB_UserBaseAreaUnits.text(), "cm");
    again->BTN_Cancel.user().click();
}

// Ticking the exit box takes effect on the pipe labels at once, before OK. The temperature is
// filled and the pressure left empty, which shows that the two are stored independently of each
// other.
TEST_F(ValveFormTest, AnExitValveShowsNoDownstreamPipeAndAnEmptyPressureStoresNoUnit) {
    auto form = open<ValveForm>(1);
    EXPECT_EQ(form->LBL_ConnectedPipe[1].caption(), "7");
    form->CHK_ExitValve.user().click();
    EXPECT_EQ(form->LBL_ConnectedPipe[1].caption(), "None");
    EXPECT_FALSE(form->LBL_DownstreamPipe.enabled());
    EXPECT_TRUE(form->TXT_BackPressure.enabled());
    form->TXT_BackTemperature.user().type("80");
    form->CMB_BackTemperatureUnits.user().choose("deg. F");
    form->BTN_OK.user().click();
    EXPECT_TRUE(v().ExitType);
    EXPECT_EQ(v().BackPressureType, 1);
    // With no number entered the pressure's unit is stored as "None", yet its type is still 1.
    EXPECT_EQ(v().BackPressureUnits, "None");
    EXPECT_EQ(v().BackTemperature, 80.0f);
    EXPECT_EQ(v().BackTemperatureUnits, "deg. F");
}

// The fill runs from 0 in equal steps and ends at 100 whether or not the step divides it: 30 gives
// 0, 30, 60, 90 and then 100, while 25 reaches 100 by itself and must not add it twice.
TEST_F(ValveFormTest, AutofillFillsThePercentagesAndGrowsForSmallIncrements) {
    auto form = open<ValveForm>(1);
    form->TAB_Specs.user().choose(2);
    const struct {
        const char* step;
        std::vector<std::string> expected;
    } cases[] = {{"30", {"0", "30", "60", "90", "100"}}, {"25", {"0", "25", "50", "75", "100"}}};
    bool first = true;
    for (const auto& c : cases) {
        form->CMB_AutofillGrid.user().type(c.step);
        // The first fill meets a table without percentages and so asks nothing; a later one would
        // replace some and has to ask.
        if (!first) script.expectMessage("Overwrite existing percentage data?").answer(vbOK);
        form->BTN_AutofillGrid.user().click();
        EXPECT_TRUE(script.done());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(form->GRD_PctOpen.textMatrix(static_cast<int>(i) + 1, 1), c.expected[i]) << c.step;
        // The row after the last percentage must be blank, so no point beyond 100 is written.
        EXPECT_EQ(form->GRD_PctOpen.textMatrix(static_cast<int>(c.expected.size()) + 1, 1), "");
        // A closed valve passes nothing, so the fill also gives the row at 0 percent a Cv of 0.
        EXPECT_EQ(form->GRD_PctOpen.textMatrix(1, 2), "0");
        // A completed fill puts the step box back to 10, so the step has to be typed again for the
        // next round.
        EXPECT_EQ(form->CMB_AutofillGrid.text(), "10");
        first = false;
    }
    // Steps of 0 and above 100 are refused before the question about overwriting, so one message
    // is scripted and the table keeps the 25s of the last fill.
    for (const char* bad : {"0", "101"}) {
        form->CMB_AutofillGrid.user().type(bad);
        script.expectMessage(std::string(bad) == "0" ? "Increment values must be greater than zero."
                                                     : "Increment values cannot be greater than 100.")
            .answer(vbOK);
        form->BTN_AutofillGrid.user().click();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(form->GRD_PctOpen.textMatrix(2, 1), "25");
    }
    form->CMB_AutofillGrid.user().type("1");
    // Declining the question leaves the percentages as they were; the same step is then typed
    // again and accepted.
    script.expectMessage("Overwrite existing percentage data?").answer(vbCancel);
    form->BTN_AutofillGrid.user().click();
    EXPECT_EQ(form->GRD_PctOpen.textMatrix(2, 1), "25");
    form->CMB_AutofillGrid.user().type("1");
    script.expectMessage("Overwrite existing percentage data?").answer(vbOK);
    form->BTN_AutofillGrid.user().click();
    // A step of 1 gives the 101 points 0 to 100, which with the heading row need 102 rows. This is
    // an ASSERT because the next line reads row 101.
    ASSERT_GE(form->GRD_PctOpen.rows(), 102);
    EXPECT_EQ(form->GRD_PctOpen.textMatrix(101, 1), "100");
    form->OPT_Loss[6].value();
    form->TAB_Specs.user().choose(0);
    form->OPT_Loss[6].user().click();
    form->BTN_OK.user().click();
    ASSERT_TRUE(v().OpenPctInfo);
    // Points count by their percentage: the 101 are stored although the fill gave just the first
    // of them a Cv.
    EXPECT_EQ(v().OpenPctInfo->NumDataPoints(), 101);
}

// After the fill the person goes on with the Cv of the second opening at once.
TEST_F(ValveFormTest, AutofillLeavesTheSecondRowsCvInEdit) {
    auto form = open<ValveForm>(1);
    form->TAB_Specs.user().choose(2);
    // The step box is not touched, so this fill runs with its initial 10, and the second row is
    // the opening at 10 percent.
    form->BTN_AutofillGrid.user().click();
    Grid& g = form->GRD_PctOpen;
    EXPECT_TRUE(g.hasFocus());
    ASSERT_TRUE(g.isEditing());
    EXPECT_EQ(g.currentRow(), 2);
    EXPECT_EQ(g.currentCol(), 2);
    // The fill leaves the editor open in that cell; Escape closes it so that the edit below starts
    // afresh.
    g.user().editorKey(vbKeyEscape);
    EXPECT_TRUE(g.user().edit(2, 2, "80"));
    EXPECT_EQ(g.textMatrix(2, 2), "80");
    EXPECT_EQ(g.textMatrix(2, 1), "10");
}

// The look-up runs when the focus leaves the percentage box and reads the grid as it stands, so
// table edits count before OK. Between two rows it interpolates in a straight line.
TEST_F(ValveFormTest, TheOpeningLooksUpCvAndXtInTheTableAsEdited) {
    // At 50 percent the Cv is halfway from 0 to 200, thus 100, and the Xt halfway from 0.4 to 2.0.
    // The flow area column has no value, which must not disturb the other two.
    openPctValve({{0, 0, CRawDataSet::kNoResult, 0.4f}, {100, 200, CRawDataSet::kNoResult, 2.0f}});
    auto form = open<ValveForm>(1);
    form->TXT_PctOpen.user().type("50");
    form->TXT_PctOpen.user().tab();
    EXPECT_EQ(form->TXT_Loss.text(), "100");
    // Xt interpolates to 1.2, above 1: no Xt is shown.
    EXPECT_EQ(form->TXT_xt.text(), "");
    form->TAB_Specs.user().choose(2);
    EXPECT_TRUE(form->GRD_PctOpen.user().edit(2, 2, "300"));
    // The table now ends at a Cv of 300 and an Xt of 0.8, so 50 percent gives 300 / 2 = 150 and
    // (0.4 + 0.8) / 2 = 0.6, which is a valid Xt and is shown.
    EXPECT_TRUE(form->GRD_PctOpen.user().edit(2, 4, "0.8"));
    form->TAB_Specs.user().choose(0);
    // Editing the table does not refresh the values by itself in this sequence; the opening is
    // entered again and left to run the look-up.
    form->TXT_PctOpen.user().type("50");
    form->TXT_PctOpen.user().tab();
    EXPECT_EQ(form->TXT_Loss.text(), "150");
    EXPECT_EQ(form->TXT_xt.text(), "0.6");
}

TEST_F(ValveFormTest, TheTablesTakeTypingAndEnterStaysInThem) {
    v().LossValueUser(2.5f);
    auto form = open<ValveForm>(1);
    expectTypedIntoCell(*form, form->GRD_LossMultiplier, 1, 1, "multipliers by diameter");
    // The three grids sit on different tabs, so the tab is brought to the front before its grid is
    // typed into.
    form->TAB_Specs.user().choose(1);
    expectTypedIntoCell(*form, form->GRD_TransientData[0], 1, 1, "transient table");
    form->TAB_Specs.user().choose(2);
    expectTypedIntoCell(*form, form->GRD_PctOpen, 1, 1, "open-percentage table");
}

// Clearing works on the form's own copy. The first dialog clears and cancels, after which the
// junction must be unchanged; the second clears, fills in a new table and keeps it.
TEST_F(ValveFormTest, ClearingTheOpenPercentageTableEmptiesItAndTheLookUp) {
    openPctValve({{0, 0, CRawDataSet::kNoResult, 0.4f}, {100, 200, CRawDataSet::kNoResult, 0.6f}});
    const std::string before = record(*jct);
    auto cancelled = open<ValveForm>(1);
    cancelled->TAB_Specs.user().choose(2);
    // Choice 2 of the menu clears the table. The answer is scripted first because the popup opens
    // inside the button's click.
    script.expectPopup("Junction").pick(2);
    cancelled->BTN_EditPctOpenGrid.user().click();
    cancelled->BTN_Cancel.user().click();
    EXPECT_EQ(record(*jct), before);

    auto form = open<ValveForm>(1);
    form->TAB_Specs.user().choose(2);
    script.expectPopup("Junction").pick(2);
    form->BTN_EditPctOpenGrid.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(form->GRD_PctOpen.textMatrix(2, 2), "");
    // The heading row is laid out again after the clearing, so the grid is empty but still usable.
    EXPECT_EQ(form->GRD_PctOpen.textMatrix(0, 1), "Open Pct.");
    // A new table: the opening reads it, not the cleared one (300 / 2 at 50 %, not 200 / 2).
    EXPECT_TRUE(form->GRD_PctOpen.user().edit(1, 1, "0"));
    EXPECT_TRUE(form->GRD_PctOpen.user().edit(1, 2, "0"));
    EXPECT_TRUE(form->GRD_PctOpen.user().edit(2, 1, "100"));
    EXPECT_TRUE(form->GRD_PctOpen.user().edit(2, 2, "300"));
    form->TAB_Specs.user().choose(0);
    form->TXT_PctOpen.user().type("50");
    form->TXT_PctOpen.user().tab();
    EXPECT_EQ(form->TXT_Loss.text(), "150");
    form->BTN_OK.user().click();
    // Checked before reading point 2: the stored table must consist of the two rows typed after
    // the clearing.
    ASSERT_EQ(v().OpenPctInfo->NumDataPoints(), 2);
    EXPECT_EQ(v().OpenPctInfo->YValue(2, 1), 300.0f);
}

TEST_F(ValveFormTest, AnOpeningWithoutATableIsTold) {
    v().LossType = ValveLossModel::CvFromOpenPctTable;
    auto form = open<ValveForm>(1);
    form->TXT_PctOpen.user().type("40");
    script.expectMessage("You must enter a Cv vs. Percent Open profile on the Optional Tab.").answer(vbOK);
    form->TXT_PctOpen.user().tab();
    EXPECT_TRUE(script.done());
    // The opening is removed as well, since no Cv could be found for it.
    EXPECT_EQ(form->TXT_PctOpen.text(), "");
}

// The limit on table rows is lowered to 5 while the valve holds 11 openings and 8 multipliers. The
// grids must grow past the limit, because OK rebuilds the stored tables from the grids and would
// otherwise drop the points that did not fit.
TEST_F(ValveFormTest, AStoredTableLongerThanTheGridKeepsEveryPoint) {
    FoundationState().MaxDataPointsInTables = 5;
    v().LossType = ValveLossModel::CvFromOpenPctTable;
    v().ClearAllOpenPctData(false);
    for (int i = 0; i <= 10; ++i)
        v().AddOpenPct(static_cast<float>(i * 10), static_cast<float>(i * 20), CRawDataSet::kNoResult, 0.5f);
    v().PctOpen = 30;
    // The table's Cv is twice the percentage, so the opening of 30 needs a stored loss of 60 and
    // the constant Xt of 0.5 for the record to stay the same.
    v().LossValueUser(60);
    v().XTUser(0.5f);
    v().ClearAllLossMultipliers(false);
    for (int i = 1; i <= 8; ++i)
        v().AddLossMultiplier(static_cast<float>(i), 1, CRawDataSet::kNoResult, CRawDataSet::kNoResult,
                              CRawDataSet::kNoResult, 1, 1, 1, 0);
    const std::string before = record(*jct);
    auto form = open<ValveForm>(1);
    form->BTN_OK.user().click();
    // The limit is shared state that other tests size their tables and graphs by.
    FoundationState().MaxDataPointsInTables = 100;
    EXPECT_EQ(record(*jct), before);
}

// The diameter is the table's key. Row 1 has one and is stored; row 2 holds a multiplier of 3 but
// no diameter and is dropped without a message.
TEST_F(ValveFormTest, AMultiplierRowWithoutDiameterIsNotStored) {
    auto form = open<ValveForm>(1);
    EXPECT_TRUE(form->GRD_LossMultiplier.user().edit(1, 1, "2"));
    EXPECT_TRUE(form->GRD_LossMultiplier.user().edit(1, 2, "1"));
    EXPECT_TRUE(form->GRD_LossMultiplier.user().edit(2, 2, "3"));
    form->CMB_MultiplierDiameterUnits.user().choose("inches");
    script.expectMessage("Only real numbers are allowed. Please enter a new value.").answer(vbOK);
    EXPECT_FALSE(form->GRD_LossMultiplier.user().edit(3, 1, "x"));
    // A refused entry leaves the cell's editor open with the bad text; Escape abandons it so that
    // OK can go through.
    form->GRD_LossMultiplier.user().editorKey(vbKeyEscape);
    form->BTN_OK.user().click();
    ASSERT_TRUE(v().LossMultipliers);
    ASSERT_EQ(v().LossMultipliers->NumDataPoints(), 1);
    EXPECT_EQ(v().LossMultipliers->XValue(1), 2.0f);
    EXPECT_EQ(v().LossMultipliers->YValue(1, 1), 1.0f);
    // The K cell of the row was left empty. An absent value is stored as a marker that lies at or
    // below kPresentAbove, so presence is tested by that threshold and not by comparing with 0.
    EXPECT_FALSE(v().LossMultipliers->YValue(1, 2) > CRawDataSet::kPresentAbove);
    EXPECT_EQ(v().LossMultipliers->XUnits, "inches");
}

// Both constraints start out selected. Button 1 clears the selection and button 2 inverts it, so
// inverting from none selects both; the tab's picture follows the selection at once.
TEST_F(ValveFormTest, TheConstraintListSelectsAllOnInvertAndMarksTheTab) {
    v().AddConstraint("Max dP");
    v().AddConstraint("Min flow");
    auto form = open<ValveForm>(1);
    form->TAB_Specs.user().choose(3);
    ASSERT_EQ(form->LST_Constraints.listCount(), 2);
    form->BTN_SelectConstraint[1].user().click();
    EXPECT_FALSE(form->HasConstraintSelection());
    EXPECT_EQ(form->TAB_Specs.tab(3).picture, "");
    form->BTN_SelectConstraint[2].user().click();
    EXPECT_TRUE(form->LST_Constraints.selected(0));
    EXPECT_TRUE(form->LST_Constraints.selected(1));
    EXPECT_EQ(form->TAB_Specs.tab(3).picture, "IMG_Constraint");
    // Choosing an entry toggles it, so the first one goes off and "Min flow" alone remains for OK
    // to store.
    form->LST_Constraints.user().choose(0);
    form->BTN_OK.user().click();
    ASSERT_EQ(v().NumConstraints(), 1);
    // Constraint names are counted from 1 in the valve, whereas the list box counts from 0.
    EXPECT_EQ(v().ConstraintName(1), "Min flow");
    // A second junction, index 2, that has no constraints: the selection buttons have nothing to
    // act on and are disabled.
    jct = place(8, 5, 2);
    attach(*jct, {8, -9});
    auto empty = open<ValveForm>(2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(empty->BTN_SelectConstraint[i].enabled());
}

// Records the summary window's openings and the dialog it was shown over.
class RecordingOptimizationSummary : public OptimizationSummary {
public:
    // Keeps the address of the form it was called over and opens nothing, so the test can compare
    // that address with its own dialog.
    void ShowOptimizationSummary(const Model&, platform::ui::Form& over) override { shownOver.push_back(&over); }
    std::vector<const platform::ui::Form*> shownOver;
};

TEST_F(ValveFormTest, TheSummaryButtonOpensTheOptimizerSummaryOverTheDialogWhenOneIsThere) {
    auto form = open<ValveForm>(1);
    form->TAB_Specs.user().choose(3);
    // Nothing registered: nothing happens.
    form->BTN_OptSummary.user().click();
    RecordingOptimizationSummary summary;
    // The link holds a pointer to summary for the scope of this object. It is declared after
    // summary and therefore unregisters before summary is destroyed.
    OptimizationSummaryLink::Scoped registered(&summary);
    form->BTN_OptSummary.user().click();
    ASSERT_EQ(summary.shownOver.size(), 1u);
    EXPECT_EQ(summary.shownOver[0], form.get());
    form->BTN_Cancel.user().click();
}

// The curve set is referenced by junctions 4 and 9. When junction 4 gives it up on OK, its own
// reference must go, and the change is recorded for the scenario.
TEST_F(ValveFormTest, DroppingTheCurveSetRecordsTheScenarioAndMovesTheReferences) {
    const OneCurveSet curves(model, {4, 9});
    jct->RawDataFileName = "RDS1";
    v().LossType = ValveLossModel::ResistanceCurve;
    v().CurveFitType = 2;
    auto form = open<ValveForm>(1);
    // Sets the form's copy of the name directly, standing in for the user removing the curve's
    // data; the junction keeps "RDS1" until OK.
    form->RawDataFileName = "None";
    form->OPT_Loss[1].user().click();
    form->TXT_Loss.user().type("2");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(jct->RawDataFileName, "None");
    // The scenario record lists the junction's index, 1, while the references below go by its
    // number, 4.
    EXPECT_EQ(shell.scenarioJcts, std::vector<int16_t>{1});
    EXPECT_FALSE(curves.sets().IsObjectReferenced("RDS1", 4));
    // Another junction's reference to the set stays.
    EXPECT_TRUE(curves.sets().IsObjectReferenced("RDS1", 9));
}

// Counterpart of the dropped set: when the name has not changed, OK must neither release the
// reference nor record a scenario change.
TEST_F(ValveFormTest, OkWithAnUnchangedCurveSetKeepsItsReference) {
    const OneCurveSet curves(model, {4});
    jct->RawDataFileName = "RDS1";
    v().LossType = ValveLossModel::ResistanceCurve;
    v().CurveFitType = 2;
    auto form = open<ValveForm>(1);
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->RawDataFileName, "RDS1");
    EXPECT_TRUE(shell.scenarioJcts.empty());
    EXPECT_TRUE(curves.sets().IsObjectReferenced("RDS1", 4));
}

// The curve fit window is cancelled before any point is entered. A set left behind in TempRawData
// would be turned into a shared set by OK, so it has to be null again, and the two constants must
// stay as they were.
TEST_F(ValveFormTest, ACancelledCurveFitLeavesTheCurveAndNoEmptySet) {
    v().LossType = ValveLossModel::ResistanceCurve;
    v().CurveFitType = 1;
    v().NumCurveFitConsts(2);
    v().CurveFitConstant(0, 3);
    v().CurveFitConstant(1, 4);
    const std::string before = record(*jct);
    auto form = open<ValveForm>(1);
    // The handler runs while the constants button's click is still in progress, since the window
    // is modal; it has to be registered before that click.
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) { f.BTN_Cancel.user().click(); });
    form->BTN_Constants.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(form->TempRawData);
    form->BTN_OK.user().click();
    EXPECT_EQ(record(*jct), before);
}

TEST_F(ValveFormTest, TheGraphDrawsTheCurveAndADoubleClickRedrawsItToTheTypedMaximum) {
    v().LossType = ValveLossModel::ResistanceCurve;
    v().CurveFitType = 1;
    v().NumCurveFitConsts(2);
    v().CurveFitConstant(0, 3);
    v().CurveFitConstant(1, 4);
    v().MaxGraphX = 10;
    auto form = open<ValveForm>(1);
    auto& graph = form->GRA_Curve;
    // The fitted line dP = 3 + 4 Q, sampled from 0 to the maximum.
    auto lastPoint = [&graph] {
        // The graph is read through a cursor: set and point are chosen first, then the x position
        // and the value are read. Points count from 1, so NumPoints() is the last one.
        graph.ThisSet(1);
        graph.ThisPoint(graph.NumPoints());
        return std::pair<double, double>{graph.XPosData(), graph.GraphData()};
    };
    // One sample more than the table limit, because both ends of the range, 0 and the maximum, are
    // drawn.
    ASSERT_EQ(graph.NumPoints(), FoundationState().MaxDataPointsInTables + 1);
    EXPECT_NEAR(lastPoint().first, 10.0, 1e-4);
    EXPECT_NEAR(lastPoint().second, 3.0 + 4.0 * 10.0, 1e-3);
    EXPECT_FALSE(graph.BottomTitle.empty());
    // The button is enabled by a change to the maximum, and the double click on the graph does the
    // same work under the same condition.
    EXPECT_FALSE(form->BTN_UpdateGraph.enabled());

    form->TAB_Curve.user().choose(1);
    // Nothing to update yet: the double click leaves the graph alone.
    graph.user().doubleClick();
    EXPECT_NEAR(lastPoint().first, 10.0, 1e-4);
    form->TXT_MaxAxisValue.user().type("20");
    EXPECT_TRUE(form->BTN_UpdateGraph.enabled());
    graph.user().doubleClick();
    EXPECT_FALSE(form->BTN_UpdateGraph.enabled());
    EXPECT_NEAR(lastPoint().first, 20.0, 1e-4);
    EXPECT_NEAR(lastPoint().second, 3.0 + 4.0 * 20.0, 1e-3);
    form->BTN_OK.user().click();
    // The typed maximum, not the 10 the dialog opened with, is stored with the valve.
    EXPECT_EQ(v().MaxGraphX, 20.0f);
}

// The valve starts with -1 as its maximum, meaning no range chosen here. Editing a constant fills
// in 50, and that value is then stored by OK.
TEST_F(ValveFormTest, EditingAConstantSetsTheGraphRangeAndRefusesWords) {
    v().LossType = ValveLossModel::VariableK;
    v().CurveFitType = -2;
    v().NumCurveFitConsts(2);
    v().CurveFitConstant(0, 1);
    v().CurveFitConstant(1, 2);
    v().MaxGraphX = -1;
    auto form = open<ValveForm>(1);
    form->TAB_Curve.user().choose(2);  // the constants stand on their own tab
    const Grid& g = form->GRD_Constants;
    int row = -1;
    // The constant at index 1 is found by its row data, 101, so the test does not depend on how
    // many rows stand above the constants.
    for (int r = 1; r < g.rows(); ++r)
        if (g.rowData(r) == 101) row = r;
    ASSERT_GT(row, 0);
    EXPECT_TRUE(form->GRD_Constants.user().edit(row, 1, "2.5"));
    EXPECT_EQ(form->TXT_MaxAxisValue.text(), "50");
    script.expectMessage("Only real numbers are allowed for constants. Please enter a new constant.").answer(vbOK);
    // The refused word must not replace the 2.5 accepted before; after Escape closes the editor,
    // OK stores 2.5.
    EXPECT_FALSE(form->GRD_Constants.user().edit(row, 1, "abc"));
    EXPECT_TRUE(script.done());
    form->GRD_Constants.user().editorKey(vbKeyEscape);
    form->BTN_OK.user().click();
    EXPECT_EQ(v().CurveFitConstant(1), 2.5f);
    EXPECT_EQ(v().MaxGraphX, 50.0f);
}

// The constants' tab shows the form of the curve's equation under them, for each curve model of the valve.
// The curve's flow parameter and units are chosen from the constants table's lists, its constants typed as into a
// sheet; Enter with no cell open stays in the table.
TEST_F(ValveFormTest, TheConstantsTableChoosesTheFlowParameterAndTakesTypedConstants) {
    v().LossType = ValveLossModel::VariableK;
    v().CurveFitType = -2;
    v().FlowType = 0;
    v().FlowUnits = "ft3/sec";
    v().NumCurveFitConsts(2);
    v().CurveFitConstant(0, 1);
    v().CurveFitConstant(1, 2);
    auto form = open<ValveForm>(1);
    form->TAB_Curve.user().choose(2);
    Grid& g = form->GRD_Constants;
    // Row 0 is the flow parameter itself, not a heading, and the row below it holds the unit.
    ASSERT_EQ(g.rowData(0), 1);
    // Changing from volumetric to mass flow makes the old unit ft3/sec meaningless. The unit row
    // switches to the preferred mass flow unit, and the equation is drawn with m' as its variable.
    EXPECT_TRUE(g.user().chooseListItem(0, 1, "Mass Flow Rate"));
    const std::string massUnit = Units::ActiveParameterPreferences().PreferredUnits[Units::MassFlowRateUnits];
    EXPECT_EQ(g.textMatrix(1, 1), massUnit);
    EXPECT_EQ(form->IMG_Equation.picture(), "equation:K = a + bm' + cm'^2 + dm'^e");
    // Overrides the preferred unit, so the stored unit below proves that the choice was kept and
    // not the default.
    EXPECT_TRUE(g.user().chooseListItem(1, 1, "kg/sec"));
    int row = -1;
    for (int r = 1; r < g.rows(); ++r)
        if (g.rowData(r) == 101) row = r;
    ASSERT_GT(row, 0);
    expectTypedIntoCell(*form, g, row, 1, "constants");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(v().FlowType, 1);
    EXPECT_EQ(v().FlowUnits, "kg/sec");
    // The value comes from expectTypedIntoCell, which leaves 7 in the constant's cell; the set-up
    // had stored 2.
    EXPECT_FLOAT_EQ(v().CurveFitConstant(1), 7.0f);
}

// The equation picture follows the curve model. The expected text for the resistance curve begins
// at the equals sign, which leaves its left side open.
TEST_F(ValveFormTest, TheConstantsTabShowsTheCurvesEquation) {
    struct Case {
        int16_t model;
        int16_t fitType;
        const char* equation;  // the left side and the first term the picture names
    } cases[] = {
        {ValveLossModel::VariableK, -2, "K = a"},
        {ValveLossModel::ResistanceCurve, 1, " = a + b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        v().LossType = c.model;
        v().CurveFitType = c.fitType;
        v().NumCurveFitConsts(2);
        v().CurveFitConstant(0, 1);
        v().CurveFitConstant(1, 2);
        auto form = open<ValveForm>(1);
        form->TAB_Curve.user().choose(2);
        EXPECT_TRUE(form->IMG_Equation.visible());
        // rfind with position 0 succeeds only at the start of the text, so this is a "begins with"
        // check; the next line looks for the equation anywhere in it.
        EXPECT_EQ(form->IMG_Equation.picture().rfind("equation:", 0), 0u) << form->IMG_Equation.picture();
        EXPECT_NE(form->IMG_Equation.picture().find(c.equation), std::string::npos) << form->IMG_Equation.picture();
        form->BTN_Cancel.user().click();
    }
}

// The name ties the junction to a database entry and holds while the loss data match it. Changing
// K from 0.2 to 0.3 breaks the match and OK stores "None"; the cost setting is not part of that
// data and leaves "Gate 4in" in place.
TEST_F(ValveFormTest, TheDatabaseNameGoesWithALossEditAndStaysWithAnOptimizationEdit) {
    for (bool lossEdit : {true, false}) {
        jct = place(8, 4, 1);
        attach(*jct, {6, -7});
        jct->InitialPressureType = 1;
        jct->CustomName = "Gate 4in";
        v().LossValueUser(0.2f);
        auto form = open<ValveForm>(1);
        if (lossEdit) {
            form->TXT_Loss.user().type("0.3");
        } else {
            form->TAB_Specs.user().choose(3);
            form->OPT_IncludeCost[1].user().click();
        }
        form->BTN_OK.user().click();
        EXPECT_EQ(jct->CustomName, lossEdit ? "None" : "Gate 4in") << lossEdit;
    }
}

// Points entered through the dialog live in the form's TempRawData until OK, which adds them to
// the model's manager as a named set and writes that name to the junction.
TEST_F(ValveFormTest, CurvePointsEnteredInTheDialogBecomeASharedSetOnOk) {
    auto saved = std::move(model.FoundationPiece().RawDataManager);
    // An empty manager, so the set found afterwards can have come from this dialog alone. The one
    // moved out is put back at the end.
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    v().LossType = ValveLossModel::ResistanceCurve;
    v().CurveFitType = 2;
    auto form = open<ValveForm>(1);
    form->TempRawData = std::make_unique<CRawDataSet>();
    form->TempRawData->AddXYData(10, 1, 1, 0);
    form->TempRawData->AddXYData(20, 4, 1, 0);
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    ASSERT_TRUE(CommonStrings::IsStringDefined(jct->RawDataFileName));
    const int32_t index = model.FoundationPiece().RawDataManager->GetDataSetIndex(jct->RawDataFileName);
    // Data sets are looked up by a number above 0, so this guards the two reads below against a
    // name that was not found.
    ASSERT_GT(index, 0);
    EXPECT_EQ(model.FoundationPiece().RawDataManager->RawDataSet(index)->NumDataPoints(), 2);
    EXPECT_EQ(model.FoundationPiece().RawDataManager->RawDataSet(index)->YValue(2, 1), 4.0f);
    model.FoundationPiece().RawDataManager = std::move(saved);
}

// The limits belong to the column: a diameter may not be below 0, an FL not above 1, and the
// message names the column. The valve is then changed to constant K, where the valve factors have
// no meaning and are stored as neutral values.
TEST_F(ValveFormTest, MultiplierCellsAreCheckedByColumnAndOtherModelsStoreNeutralFactors) {
    v().LossType = ValveLossModel::Cv;
    v().LossValueUser(100);
    auto form = open<ValveForm>(1);
    script.expectMessage("A Diameter less than 0 is not allowed. Please enter a new Diameter.").answer(vbOK);
    EXPECT_FALSE(form->GRD_LossMultiplier.user().edit(1, 1, "-1"));
    EXPECT_TRUE(script.done());
    form->GRD_LossMultiplier.user().editorKey(vbKeyEscape);
    // Zero is the limit itself and is accepted, and it counts as a diameter: the row is stored,
    // which makes two points below.
    EXPECT_TRUE(form->GRD_LossMultiplier.user().edit(1, 1, "0"));
    script.expectMessage("A FL greater than 1 is not allowed. Please enter a new FL.").answer(vbOK);
    EXPECT_FALSE(form->GRD_LossMultiplier.user().edit(1, 7, "1.5"));
    EXPECT_TRUE(script.done());
    form->GRD_LossMultiplier.user().editorKey(vbKeyEscape);
    EXPECT_TRUE(form->GRD_LossMultiplier.user().edit(2, 1, "3"));
    EXPECT_TRUE(form->GRD_LossMultiplier.user().edit(2, 2, "2"));
    // Changed after the cells were filled, so OK has to neutralise the factors of rows that were
    // entered under Cv.
    form->OPT_Loss[1].user().click();
    form->TXT_Loss.user().type("1.5");
    form->BTN_OK.user().click();
    ASSERT_TRUE(v().LossMultipliers);
    ASSERT_EQ(v().LossMultipliers->NumDataPoints(), 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(v().LossMultipliers->YValue(i, 5), 1.0f);
        EXPECT_EQ(v().LossMultipliers->YValue(i, 6), 1.0f);
        EXPECT_EQ(v().LossMultipliers->YValue(i, 7), 1.0f);
        // The last column is a diameter and not a factor, so its neutral value is 0 where the
        // three before it have 1.
        EXPECT_EQ(v().LossMultipliers->YValue(i, 8), 0.0f);
    }
    EXPECT_EQ(v().LossMultipliers->YValue(2, 1), 2.0f);
}

// The menu's choices are 1 paste, 2 clear and 4 copy. Copying, clearing and pasting has to bring
// back the whole table, and OK must store it with its last column intact.
TEST_F(ValveFormTest, TheTableMenuCopiesClearsAndPastesTheMultipliers) {
    v().LossType = ValveLossModel::Cv;
    v().LossValueUser(100);
    v().AddLossMultiplier(2, 1, 100, 1, 0.7f, 1, 0.9f, 1, 2);
    // The Cv of a row is its multiplier times the valve's: 1.5 x 100 = 150.
    v().AddLossMultiplier(3, 1.5f, 150, 1, 0.7f, 1, 0.9f, 1, 3);
    auto form = open<ValveForm>(1);
    const Grid& g = form->GRD_LossMultiplier;
    ASSERT_EQ(g.textMatrix(2, 1), "3");
    script.expectPopup("Junction").pick(4);
    form->BTN_EditLossGrid.user().click();
    script.expectPopup("Junction").pick(2);
    form->BTN_EditLossGrid.user().click();
    EXPECT_TRUE(script.done());
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c < g.cols(); ++c) EXPECT_EQ(g.textMatrix(r, c), "") << r << "," << c;
    // Laid out again for Cv: its value column and the valve columns.
    EXPECT_EQ(g.cols(), 10);
    EXPECT_EQ(g.textMatrix(0, 3), "Cv");
    EXPECT_EQ(g.textMatrix(0, 4), "Xt Mult.");
    // A menu closed without a choice changes nothing.
    script.expectPopup("Junction").pick(0);
    form->BTN_EditLossGrid.user().click();
    // Pasting starts at the selected cell, so the first diameter cell is selected to put the rows
    // back where they were.
    form->GRD_LossMultiplier.select(1, 1);
    script.expectPopup("Junction").pick(1);
    form->BTN_EditLossGrid.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(g.textMatrix(2, 1), "3");
    EXPECT_EQ(g.textMatrix(2, 3), "150");
    form->BTN_OK.user().click();
    ASSERT_EQ(v().LossMultipliers->NumDataPoints(), 2);
    EXPECT_EQ(v().LossMultipliers->XValue(2), 3.0f);
    EXPECT_EQ(v().LossMultipliers->YValue(2, 1), 1.5f);
    EXPECT_EQ(v().LossMultipliers->YValue(2, 8), 3.0f);
}

// A clearing lays the grid out for the model chosen at that moment. Constant K has 6 columns
// against the 10 of Cv, as the valve factor columns are left out.
TEST_F(ValveFormTest, ClearingTheTableUnderConstantKShowsTheKColumnWithoutValveColumns) {
    v().LossType = ValveLossModel::ConstantK;
    v().LossValueUser(2);
    v().AddLossMultiplier(2, 1, 2, 1, 0, 1, 1, 1, 0);
    auto form = open<ValveForm>(1);
    form->OPT_Loss[1].user().click();
    script.expectPopup("Junction").pick(2);
    form->BTN_EditLossGrid.user().click();
    EXPECT_EQ(form->GRD_LossMultiplier.textMatrix(0, 3), "K");
    EXPECT_EQ(form->GRD_LossMultiplier.cols(), 6);
    EXPECT_EQ(form->GRD_LossMultiplier.textMatrix(1, 1), "");
    form->BTN_OK.user().click();
    ASSERT_TRUE(v().LossMultipliers);
    // The set of multipliers still exists after the clearing, with no points in it.
    EXPECT_EQ(v().LossMultipliers->NumDataPoints(), 0);
}

// Base area type 3 is the one whose value is a diameter typed by the user. Going back to the
// upstream pipe must also clear the stored number and unit, so no stale 3 inches stays behind a
// type that does not use it.
TEST_F(ValveFormTest, AUserBasisDiameterTakesDiameterUnitsAndBackToUpstreamStoresNone) {
    auto form = open<ValveForm>(1);
    form->CMB_BaseAreaType.user().choose("User Specified Diameter");
    EXPECT_TRUE(form->TXT_UserBaseArea.enabled());
    // The focus moves to the value box on the choice, so the number can be typed directly.
    EXPECT_TRUE(form->TXT_UserBaseArea.hasFocus());
    form->CMB_UserBaseAreaUnits.user().choose("inches");
    form->TXT_UserBaseArea.user().type("3");
    form->BTN_OK.user().click();
    EXPECT_EQ(v().BaseAreaType(), 3);
    EXPECT_EQ(v().BaseAreaValue(), 3.0f);
    EXPECT_EQ(v().BaseAreaUnits(), "inches");
    auto again = open<ValveForm>(1);
    EXPECT_EQ(again->TXT_UserBaseArea.text(), "3");
    again->CMB_BaseAreaType.user().choose("Default - Upstream Pipe");
    EXPECT_FALSE(again->TXT_UserBaseArea.enabled());
    again->BTN_OK.user().click();
    EXPECT_EQ(v().BaseAreaType(), 0);
    EXPECT_EQ(v().BaseAreaValue(), 0.0f);
    EXPECT_EQ(v().BaseAreaUnits(), "None");
}

// A handbook valve dictates its loss: the model is forced to constant K, the other options are
// disabled and the box refuses typing. Going back to user data frees the options but keeps the
// handbook's 0.5, not the 3 the valve had before.
TEST_F(ValveFormTest, HandbookDataTakesTheFirstValveWithOnlyConstantKAndBackKeepsItsK) {
    auto saved = std::move(PipesState().AddLossMgr);
    PipesState().AddLossMgr = std::make_unique<CAddLossMgr>();
    // A constant K of 0.5 (loss model 1), then a second handbook valve.
    ASSERT_GT(PipesState().AddLossMgr->ParseDatabaseLineAndAdd("1,200020,1,2,Gate,Full Bore,2,75,Gate 75,Crane TP-410,1,0.5", 1), 0);
    ASSERT_GT(PipesState().AddLossMgr->ParseDatabaseLineAndAdd("1,200030,1,2,Ball,None,0,0,Ball,Crane TP-410,1,0.1", 1), 0);
    v().LossValueUser(3);
    auto form = open<ValveForm>(1);
    form->OPT_ValveSource[0].user().click();
    EXPECT_EQ(form->CMB_GenericValves.listCount(), 2);
    // Switching the source picks the first list entry by itself, which is why a K is already there
    // without a further choice.
    EXPECT_EQ(form->CMB_GenericValves.listIndex(), 0);
    EXPECT_EQ(form->TXT_Loss.text(), "0.5");
    EXPECT_TRUE(form->OPT_Loss[1].value());
    for (int i : {0, 2, 3, 6}) EXPECT_FALSE(form->OPT_Loss[i].enabled()) << i;
    script.expectMessage("Handbook losses cannot be modified.").answer(vbOK);
    // typeMore adds to the text instead of replacing it, so an accepted key would have shown up as
    // "0.59".
    form->TXT_Loss.user().typeMore("9");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(form->TXT_Loss.text(), "0.5");
    form->BTN_OK.user().click();
    EXPECT_EQ(v().ValveSource, ValveLossSource::Handbook);
    // The entry is stored twice over, by its ID from the handbook line and by its position in the
    // manager, which starts at 1.
    EXPECT_EQ(v().AddLossID, 200020);
    EXPECT_EQ(v().AddLossIndex, 1);
    auto again = open<ValveForm>(1);
    EXPECT_TRUE(again->OPT_ValveSource[0].value());
    again->OPT_ValveSource[1].user().click();
    EXPECT_EQ(again->TXT_Loss.text(), "0.5");
    for (int i : {0, 1, 2, 3, 6}) EXPECT_TRUE(again->OPT_Loss[i].enabled()) << i;
    again->BTN_OK.user().click();
    EXPECT_EQ(v().ValveSource, ValveLossSource::UserSpecified);
    EXPECT_EQ(v().LossValueUser(), 0.5f);
    PipesState().AddLossMgr = std::move(saved);
}

// A K/fT handbook valve takes fT at the upstream pipe's own size: Crane's table gives 0.015 at 6 inches, so
// K = 8 x 0.015; the list's first entry (a pipe of no size) would give fT = 0.027.
TEST_F(ValveFormTest, HandbookKOverFtIsTakenAtTheUpstreamPipesDiameter) {
    auto saved = std::move(PipesState().AddLossMgr);
    PipesState().AddLossMgr = std::make_unique<CAddLossMgr>();
    ASSERT_GT(PipesState().AddLossMgr->ParseDatabaseLineAndAdd("1,200040,1,2,Gate,Full Bore,2,75,Gate 75,Crane TP-410,-3,8", 1), 0);
    PipeListModuleState& list = model.PipeList();
    // The pipe list counts from 1 and its slot 0 is a filler, so the filler is added first and
    // NumPipes is one less than the size.
    if (list.Pipes.empty()) list.Pipes.emplace_back();
    // The reference stays valid because no pipe is added to the list after this one.
    CPipe& upstream = list.Pipes.emplace_back();
    list.NumPipes = static_cast<int16_t>(list.Pipes.size() - 1);
    upstream.PipeIndex = list.NumPipes;
    // Updates are held back while the number is set, and the earlier state is then restored.
    const bool was = upstream.SuspendUpdates(true);
    upstream.Number(6);
    upstream.SuspendUpdates(was);
    upstream.ID(6);
    upstream.IDUnits("inches");
    auto form = open<ValveForm>(1);
    ASSERT_EQ(form->LBL_ConnectedPipe[0].caption(), "6");
    form->OPT_ValveSource[0].user().click();
    ASSERT_EQ(form->CMB_GenericValves.listIndex(), 0);
    EXPECT_NEAR(CommonNumbers::ParseDouble(form->TXT_Loss.text()), 8 * 0.015, 1e-6);
    EXPECT_FALSE(form->LBL_GenericValveMessage.visible());
    // The form is destroyed before the pipe it was opened with is removed from the list.
    form.reset();
    list.Pipes.clear();
    list.NumPipes = 0;
    PipesState().AddLossMgr = std::move(saved);
}

// The columns typed here are diameter, multiplier and K. A row whose multiplier reads 1 and whose
// K is present is the base, and the other rows get their K divided by the base's.
TEST_F(ValveFormTest, CalculateMultipliersDividesByTheFirstBaseRowWithAValue) {
    auto form = open<ValveForm>(1);
    // Two rows read "1"; the first has no value, so the second is the base.
    const char* cells[][3] = {{"2", "1", ""}, {"4", "1", "2"}, {"6", "", "3"}, {"8", "", "1"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Empty texts are skipped, so those cells stay untouched rather than being edited to
            // nothing.
            if (*cells[r][c]) {
                EXPECT_TRUE(form->GRD_LossMultiplier.user().edit(r + 1, c + 1, cells[r][c]));
            }
        }
    }
    // The CdA pair has no base row: it is told and left alone.
    script.expectMessage("No base diameter found. Cannot calculate multipliers.").answer(vbOK);
    form->BTN_ScaleMultiplier.user().click();
    EXPECT_TRUE(script.done());
    // The base is 2, so the K of 3 gives 3 / 2 = 1.5 and the K of 1 gives 1 / 2 = 0.5. The results
    // are parsed so the check does not hang on their formatting.
    EXPECT_EQ(CommonNumbers::ParseSingle(form->GRD_LossMultiplier.textMatrix(3, 2)), 1.5f);
    EXPECT_EQ(CommonNumbers::ParseSingle(form->GRD_LossMultiplier.textMatrix(4, 2)), 0.5f);
    // The row without a K cannot be scaled and keeps the 1 it was given.
    EXPECT_EQ(form->GRD_LossMultiplier.textMatrix(1, 2), "1");
}

}  // namespace

// Guards the arrangement made by LayOutLossPage: the column of values does not grow in width, so
// the curve tabs get the remaining room and the table inside them grows with the page.
TEST_F(ValveFormTest, TheMultiplierTableStandsBesideTheLossValuesAndTakesTheRoomLeft) {
    auto form = open<ValveForm>(1);
    ASSERT_TRUE(form->TAB_Curve.visible());
    // Both in the loss model page: the tabs right of the model frame, from its top down.
    EXPECT_EQ(form->TAB_Curve.container(), form->FRM_LossModel.container());
    EXPECT_GE(form->TAB_Curve.left(), form->FRM_LossModel.left() + form->FRM_LossModel.width());
    EXPECT_LT(form->TAB_Curve.top(), form->FRM_LossModel.top() + form->FRM_LossModel.height());
    // A table a person can read a dozen rows of, filling its tab but for the buttons under it.
    EXPECT_GE(form->GRD_LossMultiplier.height(), 2400);
    EXPECT_GT(form->GRD_LossMultiplier.height(), form->TAB_Curve.height() / 2);
    // The button has to lie below the grid and end inside the tab, so a taller table can neither
    // cover it nor push it out of view.
    EXPECT_GE(form->BTN_ScaleMultiplier.top(), form->GRD_LossMultiplier.top() + form->GRD_LossMultiplier.height());
    EXPECT_LE(form->BTN_ScaleMultiplier.top() + form->BTN_ScaleMultiplier.height(), form->TAB_Curve.height());
}
