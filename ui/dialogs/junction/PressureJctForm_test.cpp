/*
 * Drives a PressureJctForm as a user would and checks what the form shows and what reaches the
 * junction record. The fixture builds one junction with three pipes, loss factors and a two-point
 * transient table; a test may alter that junction, then opens the form on it, acts through the
 * controls' user() calls and usually closes with OK or Cancel. Messages, popup menus and modal
 * dialogs are announced to the script before the click that raises them, and script.done() tells
 * whether they all came. Values are read back from the same junction, so the order is always set
 * up, open, act, close, compare.
 */
#include "ui/dialogs/junction/PressureJctForm.h"
#include "files/Model.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "ui/common/JctSameAsChooser.h"
#include "ui/common/Junction.h"

#include "model/junctions/CCustomJct.h"
#include "fluids/dialogs/NameForm.h"

#include "foundation/AppGlobals.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "testsupport/ModelOfItsOwn.h"

#include <optional>

using namespace platform;
using namespace platform::ui;

namespace {

// Holds the junction under test. Its data is chosen so that pressing OK without an edit has
// nothing to convert or fill in, which the byte-for-byte comparison depends on; a change to the
// constructor's values therefore touches most expected numbers below.
class PressureJctFormTest : public JunctionFormTest {
protected:
    PressureJctFormTest() {
        // Has to agree with the table's XUnits set further down. With a different unit the form
        // would convert the times, as the test with minutes shows: 10 would come back as 600.
        preferences.PreferredUnits[Units::TimeUnits] = "seconds";
        jct = place(4, 5, 1);
        // The sign gives the direction at this junction: 1 shows as "In" in the pipe grid, -2 and
        // -3 as "Out". The place in the list is the position that K_In and K_Out take.
        attach(*jct, {1, -2, -3});
        CJctPressureKnown& p = pressureOf();
        p.Pressure = 50;
        p.PressureUnits = "psia";
        p.Temperature = 70;
        p.TemperatureUnits = "deg. F";
        // One inflow factor for the pipe at position 1 and one outflow factor for the pipe at
        // position 2. The remaining factors are left alone and read as 0 in the grid.
        p.K_In(1, 0.5f);
        p.K_Out(2, 1.5f);
        // The initial guess repeats the assigned pressure because OK writes the assigned pressure
        // and its unit into the guess. Any other values here would make the record differ after an
        // OK without an edit.
        jct->InitialPressureType = 1;
        jct->InitialPressure = 50;
        jct->InitialPressureUnits = "psia";
        // Emptied before filling, so that table 0 holds just the two points (0, 50) and (10, 60).
        // They appear in grid rows 1 and 2, under the heading row 0.
        p.ClearAllTransientData(0, false);
        p.AddTransientData(0, 0, 50);
        p.AddTransientData(0, 10, 60);
        p.TransientData(0)->XUnits = "seconds";
        // Parameter 3 is the one the form shows as "Pressure Static at Pipe". It is stored
        // although the transient starts at a time, so that a test can check that OK leaves unused
        // events alone.
        p.Event[0].EventParameter = 3;
        jct->SetConnectedPipes(true);
    }
    // Looks the type data up afresh on each call, so a check made after OK reads what the junction
    // holds by then.
    CJctPressureKnown& pressureOf() { return as<CJctPressureKnown>(*jct); }
    // Takes the usage first and the index second, the reverse of what open expects: openForm(0, 2)
    // is an ordinary edit of the junction at index 2.
    std::unique_ptr<PressureJctForm> openForm(int32_t usage = 0, int16_t index = 1) {
        return open<PressureJctForm>(index, usage);
    }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(PressureJctFormTest, OkWithoutAnEditKeepsTheJunctionByteForByte) {
    // The record is taken before the form opens, so a change made by merely loading the form would
    // be caught as well as one made by OK.
    const std::string before = record(*jct);
    auto form = openForm();
    EXPECT_EQ(form->TXT_Pressure.text(), "50");
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(2, 1), "10");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(record(*jct), before);
}

// 1 psi = 6.894757 kPa and deg. R = 1.8 (deg. C + 273.15) (NIST SP 811).
TEST_F(PressureJctFormTest, APressureAndTemperatureInMetricUnitsAreKeptAsTypedAndGiveTheirSolverValues) {
    auto form = openForm();
    form->CMB_PressureUnits.user().choose("kPa");
    form->TXT_Pressure.user().type("344.7379");
    form->CMB_TemperatureUnits.user().choose("deg. C");
    form->TXT_Temperature.user().type("20");
    // 344.7379 / 6.894757 is 50.0000 psia, and 1.8 * (20 + 273.15) is 527.67 deg. R. The solver
    // values are derived from the typed text, while the junction keeps the typed number and unit,
    // as the checks after OK show.
    EXPECT_NEAR(*form->junctionPressure.inSolverUnit(), 344.7379 / 6.894757, 1e-4);
    EXPECT_NEAR(*form->junctionTemperature.inSolverUnit(), 1.8 * (20 + 273.15), 1e-3);
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(pressureOf().Pressure, 344.7379f);
    EXPECT_EQ(pressureOf().PressureUnits, "kPa");
    EXPECT_FLOAT_EQ(pressureOf().Temperature, 20.0f);
    EXPECT_EQ(pressureOf().TemperatureUnits, "deg. C");
    // The junction's own guess is its pressure, in the unit typed.
    EXPECT_EQ(jct->InitialPressureUnits, "kPa");

    // Shown again as typed.
    form = openForm();
    EXPECT_EQ(form->TXT_Pressure.text(), "344.7379");
    EXPECT_EQ(form->CMB_PressureUnits.text(), "kPa");
    EXPECT_EQ(form->TXT_Temperature.text(), "20");
    EXPECT_EQ(form->CMB_TemperatureUnits.text(), "deg. C");
    form->BTN_Cancel.user().click();
}

TEST_F(PressureJctFormTest, CancelKeepsTheJunction) {
    const std::string before = record(*jct);
    auto form = openForm();
    // One edit on the first tab and one in the pipe grid, so that both kinds of input are shown to
    // stay in the dialog until OK.
    form->TXT_Pressure.user().type("80");
    form->TAB_Specs.user().choose(1);
    form->GRD_PipeData.user().edit(1, 2, "3");
    form->BTN_Cancel.user().click();
    EXPECT_EQ(record(*jct), before);
}

TEST_F(PressureJctFormTest, PipeGridShowsEachPipeWithItsDirectionAndFactors) {
    auto form = openForm();
    const Grid& g = form->GRD_PipeData;
    ASSERT_EQ(g.rows(), 4);
    // Columns are pipe number, direction, inflow factor and outflow factor. Row 1 shows the 0.5
    // given to K_In(1), row 2 the 1.5 given to K_Out(2).
    const char* const expected[3][4] = {{"1", "In", "0.5", "0"}, {"2", "Out", "0", "1.5"}, {"3", "Out", "0", "0"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(g.textMatrix(r + 1, c), expected[r][c]) << r << "," << c;
    EXPECT_FALSE(form->PipeGridScrollBar());
    // Loading leaves the cursor on the first pipe's direction, where no factor is copied.
    EXPECT_EQ(g.currentRow(), 1);
    EXPECT_EQ(g.currentCol(), 1);
    EXPECT_FALSE(form->BTN_MakePipesSame.enabled());
}

TEST_F(PressureJctFormTest, SixPipesShowFourRowsAndAScrollBar) {
    // Adds three pipes to the fixture's three, which makes seven grid rows with the heading.
    attach(*jct, {4, 5, 6});
    auto form = openForm();
    EXPECT_EQ(form->GRD_PipeData.rows(), 7);
    EXPECT_TRUE(form->PipeGridScrollBar());
    // The height covers the heading and four pipe rows, whatever the number of pipes beyond that:
    // 450 + 15 + 4 * 300 + 15 = 1680. Each row counts 285 plus 15 for its line.
    EXPECT_EQ(form->GRD_PipeData.height(), 450 + 15 + 4 * (285 + 15) + 15);
}

TEST_F(PressureJctFormTest, FactorEntriesAreCheckedAndStoredByPosition) {
    auto form = openForm();
    form->TAB_Specs.user().choose(1);
    script.expectMessage("Loss factors cannot be negative. Please enter a new loss factor.").answer(vbOK);
    // A refused entry makes edit return false and leaves the cell editor open. Escape closes it,
    // so that the next edit starts from a cell at rest.
    EXPECT_FALSE(form->GRD_PipeData.user().edit(2, 2, "-1"));
    form->GRD_PipeData.user().editorKey(vbKeyEscape);
    script.expectMessage("Only real numbers are allowed for loss factors. Please enter a new loss factor.").answer(vbOK);
    EXPECT_FALSE(form->GRD_PipeData.user().edit(2, 2, "x"));
    form->GRD_PipeData.user().editorKey(vbKeyEscape);
    // An emptied factor cell is no error: it turns into "0", which replaces the 0.5 the fixture
    // gave this pipe.
    EXPECT_TRUE(form->GRD_PipeData.user().edit(1, 2, ""));
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 2), "0");
    EXPECT_TRUE(form->GRD_PipeData.user().edit(3, 3, "2.5"));
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    // Grid row and factor position are the same number: row 1 went to K_In(1) and row 3 to
    // K_Out(3). K_Out(2) was only the target of refused edits elsewhere in its row and keeps 1.5.
    EXPECT_EQ(pressureOf().K_In(1), 0.0f);
    EXPECT_EQ(pressureOf().K_Out(3), 2.5f);
    EXPECT_EQ(pressureOf().K_Out(2), 1.5f);
}

TEST_F(PressureJctFormTest, MakeAllPipesSameCopiesTheCurrentColumn) {
    auto form = openForm();
    form->TAB_Specs.user().choose(1);
    // The button follows the current column. The pipe number cannot be copied, so column 0
    // disables it; column 3 holds a factor and enables it.
    form->GRD_PipeData.user().click(1, 0);
    EXPECT_FALSE(form->BTN_MakePipesSame.enabled());
    form->GRD_PipeData.user().click(2, 3);
    EXPECT_TRUE(form->BTN_MakePipesSame.enabled());
    form->BTN_MakePipesSame.user().click();
    // The source is the current cell, row 2 with 1.5, and not the first row, whose outflow factor
    // was 0.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(form->GRD_PipeData.textMatrix(r, 3), "1.5");
}

TEST_F(PressureJctFormTest, DoubleClickOnAPipeNumberJumpsToThePipe) {
    auto form = openForm();
    form->TAB_Specs.user().choose(1);
    form->GRD_PipeData.user().doubleClick(2, 0);
    // The jump closes the form without OK or Cancel being pressed; the pipe to go to is left in
    // JumpToPipeIndex, which is why the form object is still read after it has unloaded.
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(form->JumpToPipeIndex, 2);
}

TEST_F(PressureJctFormTest, TemplateShowsOneRowForAllPipes) {
    // A template edit works on slot 0 of the junction list instead of a placed junction, so the
    // slot has to be filled before the form opens with index 0. Ownership of the new junction
    // passes to the list.
    model.JunctionList().Junctions[0] = std::shared_ptr<CJctCommon>(junction(4, 0, 0).release());
    auto form = openForm(Junction::kUsageGlobalTemplate, 0);
    const Grid& g = form->GRD_PipeData;
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.textMatrix(1, 0), "All");
    EXPECT_EQ(g.textMatrix(1, 1), "In");
    EXPECT_EQ(g.textMatrix(1, 2), "0");
    EXPECT_EQ(g.textMatrix(1, 3), "0");
    form->TXT_Pressure.user().type("12");
    form->CMB_PressureUnits.user().choose("psia");
    form->TAB_Specs.user().choose(1);
    form->GRD_PipeData.user().edit(1, 2, "0.8");
    form->BTN_OK.user().click();
    // Accepting a template must not put any question to the user.
    EXPECT_EQ(shell.questions, 0);
    // Read from slot 0 again, since that is where OK leaves the template's values for the caller.
    const auto& scratch = as<CJctPressureKnown>(*model.JunctionList().Junctions[0]);
    EXPECT_EQ(scratch.Pressure, 12.0f);
    // The factors typed in the template row are stored for position 1.
    EXPECT_EQ(scratch.K_In(1), 0.8f);
    EXPECT_EQ(scratch.K_Out(1), 0.0f);
}

TEST_F(PressureJctFormTest, StaticPressureWithTwoPipesIsToldAtOnce) {
    auto form = openForm();
    // The fixture has three pipes, which is allowed while the stagnation option is chosen. Option
    // 1 is static and permits a single pipe, so the notice appears on the click itself, with no
    // need for OK.
    EXPECT_FALSE(form->LBL_NeededPipes.visible());
    form->OPT_Stagnation[1].user().click();
    EXPECT_TRUE(form->LBL_NeededPipes.visible());
    EXPECT_EQ(form->LBL_NeededPipes.caption(), "Only one connecting pipe is allowed when the assigned pressure is static.");
    form->OPT_Stagnation[0].user().click();
    EXPECT_FALSE(form->LBL_NeededPipes.visible());
}

TEST_F(PressureJctFormTest, NoPipeMessageOnlyWhileHighlighting) {
    // A junction of the same type at index 2 with no pipe attached.
    auto lone = place(4, 8, 2);
    auto form = openForm(0, 2);
    EXPECT_FALSE(form->LBL_NeededPipes.visible());
    // F2 switches highlighting on and, pressed again, off. The missing pipe is reported only in
    // between, unlike the notice about static pressure, which needs no highlighting.
    form->user().key(vbKeyF2);
    EXPECT_TRUE(form->LBL_NeededPipes.visible());
    EXPECT_EQ(form->LBL_NeededPipes.caption(), "At least one connecting pipe is needed.");
    form->user().key(vbKeyF2);
    EXPECT_FALSE(form->LBL_NeededPipes.visible());
}

TEST_F(PressureJctFormTest, DesignFactorZeroAndNegativeAreRefused) {
    const struct {
        const char* typed;
        // The text left in the box after the refusal: "0" stays, whereas "-2" loses its sign and
        // becomes "2".
        const char* after;
    } cases[] = {{"0", "0"}, {"-2", "2"}};
    for (const auto& c : cases) {
        auto form = openForm();
        form->TAB_Specs.user().choose(3);
        form->TXT_DesignFactorJct.user().type(c.typed);
        script.expectMessage("A Design Factor less than or equal to 0 is not allowed. Please enter a new Design Factor.")
            .answer(vbOK);
        // The refusal comes at OK rather than while typing, and it keeps the form open with the
        // text in reach of a correction.
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << c.typed;
        EXPECT_TRUE(form->visible());
        EXPECT_EQ(form->TXT_DesignFactorJct.text(), c.after);
    }
}

// A CdA typed in square centimetres is kept so and reaches the run in square feet (1 ft = 30.48 cm exactly); a zero
// is refused by its name until mended.
TEST_F(PressureJctFormTest, TheCdAKeepsTheUnitTypedAndRunsInSquareFeet) {
    auto form = openForm();
    form->TAB_Specs.user().choose(3);
    // The zero is typed first to show that a refused OK leaves the form usable: the unit chosen
    // here is still in force when the area is mended and OK pressed again.
    form->TXT_CdA.user().type("0");
    form->CMB_CdAUnits.user().choose("cm2");
    script.expectMessage("A CdA less than or equal to 0 is not allowed. Please enter a new CdA.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    form->TXT_CdA.user().type("9.290304");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(pressureOf().RestrictedArea(), 9.290304f);
    EXPECT_EQ(pressureOf().RestrictedAreaUnits(), "cm2");
    // One square foot is 30.48 * 30.48 = 929.0304 cm2, so 9.290304 cm2 is 0.01 square feet. The
    // typed figure and the solver figure are held side by side.
    EXPECT_NEAR(pressureOf().RestrictedAreaSqFt, 9.290304 / (30.48 * 30.48), 1e-7);
}

TEST_F(PressureJctFormTest, InitialPressureGuessFollowsTheAssignedPressure) {
    auto form = openForm();
    // Number and unit both differ from the fixture's guess of 50 psia, so the checks on the guess
    // can pass only if OK rewrites both.
    form->TXT_Pressure.user().type("35");
    form->CMB_PressureUnits.user().choose("psig");
    form->BTN_OK.user().click();
    EXPECT_EQ(pressureOf().Pressure, 35.0f);
    EXPECT_EQ(pressureOf().PressureUnits, "psig");
    EXPECT_EQ(jct->InitialPressureType, 1);
    EXPECT_EQ(jct->InitialPressure, 35.0);
    EXPECT_EQ(jct->InitialPressureUnits, "psig");
}

TEST_F(PressureJctFormTest, RelativeValuesChangeTheHeadingAndAreStoredAsPercent) {
    auto form = openForm();
    form->TAB_Specs.user().choose(2);
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(0, 2), "Stag. Press.\r\n(psia)");
    form->OPT_AbsoluteTransient[1].user().click();
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(0, 2), "% Pressure of\r\nSteady State");
    // Only the meaning of the column changes. The 60 is not recalculated against the steady
    // pressure of 50; it now reads as 60 percent.
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(2, 2), "60");
    form->BTN_OK.user().click();
    EXPECT_EQ(pressureOf().PctDependentValues, 1);
    EXPECT_EQ(pressureOf().TransientData(0)->YUnits(1), "Percent");
    // The second table holds no points in this test, yet its unit is set too: the choice applies
    // to both tables.
    EXPECT_EQ(pressureOf().TransientData(1)->YUnits(1), "Percent");
}

TEST_F(PressureJctFormTest, RowsWithGapsAreStoredInTimeOrder) {
    auto form = openForm();
    form->TAB_Specs.user().choose(2);
    Grid& g = form->GRD_TransientData[0];
    // Rows 1 and 2 are emptied, row 3 gets (20, 5), row 4 stays blank, row 5 gets (4, 9) and row 6
    // a time without a value.
    g.user().edit(1, 1, "");
    g.user().edit(1, 2, "");
    g.user().edit(2, 1, "");
    g.user().edit(2, 2, "");
    g.user().edit(3, 1, "20");
    g.user().edit(3, 2, "5");
    g.user().edit(5, 1, "4");
    g.user().edit(5, 2, "9");
    g.user().edit(6, 1, "30");
    form->BTN_OK.user().click();
    const CRawDataSet& set = *pressureOf().TransientData(0);
    // Blank rows and the half-filled row with time 30 are dropped, and the rest is sorted by time:
    // (4, 9) comes first although it was typed below (20, 5).
    ASSERT_EQ(set.NumDataPoints(), 2);
    EXPECT_EQ(set.XValue(1), 4.0f);
    EXPECT_EQ(set.YValue(1, 1), 9.0f);
    EXPECT_EQ(set.XValue(2), 20.0f);
}

TEST_F(PressureJctFormTest, TimesInAnotherUnitAreShownAndStoredInThePreferredOne) {
    // Overrides the unit the fixture matched to the preference, so the stored 10 now means ten
    // minutes.
    pressureOf().TransientData(0)->XUnits = "minutes";
    auto form = openForm();
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(2, 1), "600");
    form->BTN_OK.user().click();
    // Ten minutes are shown as 600 seconds, and OK stores the number together with the new unit.
    // Storing one without the other would change the time by a factor of 60.
    EXPECT_EQ(pressureOf().TransientData(0)->XValue(2), 600.0f);
    EXPECT_EQ(pressureOf().TransientData(0)->XUnits, "seconds");
}

TEST_F(PressureJctFormTest, ATableLongerThanThePreferenceSurvivesOk) {
    // A limit below the 150 points stored next. It must not cut off data that the junction already
    // has.
    FoundationState().MaxDataPointsInTables = 100;
    pressureOf().ClearAllTransientData(0, false);
    for (int k = 0; k < 150; ++k) pressureOf().AddTransientData(0, static_cast<float>(k), 50.0f + static_cast<float>(k % 3));
    const std::string before = record(*jct);
    auto form = openForm();
    // At least 150 data rows and the heading; the grid has to grow past the preferred size,
    // because OK collects the table from its rows.
    EXPECT_GE(form->GRD_TransientData[0].rows(), 151);
    form->BTN_OK.user().click();
    EXPECT_EQ(pressureOf().TransientData(0)->NumDataPoints(), 150);
    EXPECT_EQ(record(*jct), before);
}

TEST_F(PressureJctFormTest, ClearAllDataEmptiesOnlyTheSecondTable) {
    // Start type 2 together with points in both tables, so that clearing one has another beside it
    // that could be damaged.
    pressureOf().AbsoluteTime = 2;
    pressureOf().AddTransientData(1, 0, 40);
    pressureOf().AddTransientData(1, 5, 45);
    auto form = openForm();
    form->TAB_Specs.user().choose(2);
    form->TAB_TransientData.user().choose(1);
    // The button opens the table's menu; the arrow picture beside it is not shown (it stood as an empty box).
    EXPECT_FALSE(form->PIC_TransientButtonImage[1].visible());
    script.expectPopup("Junction").pick(2);
    form->BTN_EditTransGrid[1].user().click();
    EXPECT_EQ(form->GRD_TransientData[1].textMatrix(1, 1), "");
    // Clearing removes times and values but keeps the row numbers and the headings, so the table
    // can be filled again at once.
    EXPECT_EQ(form->GRD_TransientData[1].textMatrix(1, 0), "1");
    EXPECT_EQ(form->GRD_TransientData[1].textMatrix(0, 0), "Data\r\nPoint");
    // The first table still shows its second point, which proves that the menu acted on the table
    // whose button was clicked.
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(2, 2), "60");
}

TEST_F(PressureJctFormTest, StartTypeSwitchesKeepTheEvents) {
    auto form = openForm();
    form->TAB_Specs.user().choose(2);
    form->OPT_StartTransient[1].user().click();
    EXPECT_TRUE(form->TAB_Event.visible());
    // The event tabs are filled from the stored parameter 3. No value goes with it, so the value
    // box starts out empty.
    EXPECT_EQ(form->CMB_EventParameter[0].text(), "Pressure Static at Pipe");
    EXPECT_EQ(form->TXT_EventValue[0].text(), "");
    form->TXT_EventValue[0].user().type("30");
    form->OPT_StartTransient[2].user().click();
    EXPECT_EQ(form->TXT_EventValue[0].text(), "30");
    // Start type 2 also brings in the second event tab; the value typed on the first must outlast
    // the change.
    EXPECT_TRUE(form->TAB_Event.tab(1).visible);
    form->OPT_StartTransient[3].user().click();
    EXPECT_EQ(form->TXT_EventValue[0].text(), "30");
    // Back to a start at a fixed time: the event tabs disappear and AbsoluteTime is stored as 0.
    form->OPT_StartTransient[0].user().click();
    EXPECT_FALSE(form->TAB_Event.visible());
    form->BTN_OK.user().click();
    EXPECT_EQ(pressureOf().AbsoluteTime, 0);
    // Stored events stay as they were when the transient starts at a time.
    EXPECT_EQ(pressureOf().Event[0].EventParameter, 3);
}

TEST_F(PressureJctFormTest, TransientTabMarkedOnlyWhenTheFirstTableVaries) {
    auto form = openForm();
    EXPECT_EQ(form->TAB_Specs.tab(2).picture, "IMG_Transient");
    form->TAB_Specs.user().choose(2);
    // Option 1 switches the transient off while leaving the table's points in place, so the mark
    // depends on more than whether points exist.
    form->OPT_ApplyTransient[1].user().click();
    form->TAB_Specs.user().choose(0);
    EXPECT_EQ(form->TAB_Specs.tab(2).picture, "");
}

TEST_F(PressureJctFormTest, ParentJunctionDataOnlyInAChildScenario) {
    auto form = openForm();
    // The text is compared with each entry, since an ordinary scenario may still offer other
    // junctions to copy from.
    for (int i = 0; i < form->CMB_SameAs.listCount(); ++i) EXPECT_NE(form->CMB_SameAs.list(i), "Parent Junction Data");
    form->BTN_Cancel.user().click();
    testsupport::ChildScenario child(model, {1, 2, 5});
    form = openForm();
    ASSERT_GE(form->CMB_SameAs.listCount(), 1);
    EXPECT_EQ(form->CMB_SameAs.list(0), "Parent Junction Data");
    // The item data is the parent's index, which equals the length of the list given to
    // ChildScenario: three numbers give 3, and a later test with five gives 5.
    EXPECT_EQ(form->CMB_SameAs.itemData(0), 3);
}

// The parent's entry comes from the scenarios of the model the form edits: a second model's, whatever the open
// model's current scenario is.
TEST_F(PressureJctFormTest, TheParentEntryComesFromTheScenariosOfTheFormsModel) {
    // Puts the fixture's model in a child scenario with parent index 3. If the form looked there,
    // both cases below would show an entry, and the first would carry 3 instead of 1.
    testsupport::ChildScenario openChild(model, {1, 2, 5});
    const struct {
        const char* what;
        bool secondIsChild;
        int16_t entry;  // the parent's index, 0 for no entry
    } cases[] = {{"a child scenario", true, 1}, {"the base scenario", false, 0}};
    for (const auto& c : cases) {
        testsupport::ModelOfItsOwn second;
        // Slot 0 stays empty as the scratch place; the junction is shared with the fixture's
        // model, so the two models differ only in their scenarios.
        second.model.JunctionList().Junctions = {nullptr, jct};
        second.model.JunctionList().NumJcts = 1;
        // Optional because the base case needs no child scenario at all. It is declared before the
        // form, so the form is destroyed first and never outlives the scenario it reads.
        std::optional<testsupport::ChildScenario> secondChild;
        if (c.secondIsChild) secondChild.emplace(second.model, std::initializer_list<int16_t>{5});
        // Built directly on the second model, so the index has to be set by hand before Load reads
        // the junction.
        PressureJctForm form(second.model);
        form.CurrentJctIndex = 1;
        form.Load();
        form.Show();
        const bool entered = form.CMB_SameAs.listCount() > 0 && form.CMB_SameAs.list(0) == "Parent Junction Data";
        EXPECT_EQ(entered, c.entry > 0) << c.what;
        // The item is read only when an entry is there; in the base case the list may be empty.
        if (entered) {
            EXPECT_EQ(form.CMB_SameAs.itemData(0), c.entry) << c.what;
        }
        form.BTN_Cancel.user().click();
    }
}

TEST_F(PressureJctFormTest, ADatabaseEntryIsAppliedAndDetachedByAnEdit) {
    // A junction outside the model, used only to produce the type data text that a database line
    // carries.
    auto source = junction(4, 0, 0);
    CJctPressureKnown& entryType = as<CJctPressureKnown>(*source);
    entryType.Pressure = 75;
    entryType.PressureUnits = "psia";
    entryType.Temperature = 300;
    entryType.TemperatureUnits = "deg. F";
    auto entry = std::make_shared<CCustomJct>();
    entry->JctType = 4;
    entry->CustomName = "Plant header";
    entry->DBSourceNum = 0;
    entry->DataLine = "Plant header,16040007,2,0" + entryType.BuildJctTypeData(true);
    // Slot 0 is a null placeholder and entries start at 1. The list is program-wide, so it is set
    // back to the placeholder at the end of the test.
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
    JunctionsProgramState().CustomJcts.push_back(entry);

    auto form = openForm();
    ASSERT_EQ(form->CMB_CustomList.listCount(), 2);
    form->CMB_CustomList.user().choose("Plant header");
    // Choosing an entry fills the dialog and moves to the second tab, so the pressure and
    // temperature are checked without another step.
    EXPECT_EQ(form->TAB_Specs.currentTab(), 1);
    EXPECT_EQ(form->TXT_Pressure.text(), "75");
    EXPECT_EQ(form->TXT_Temperature.text(), "300");
    // The dialog's transient table survives the entry.
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(2, 2), "60");
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->CustomName, "Plant header");
    EXPECT_EQ(pressureOf().Pressure, 75.0f);
    ASSERT_NE(pressureOf().TransientData(0), nullptr);
    EXPECT_EQ(pressureOf().TransientData(0)->NumDataPoints(), 2);

    // Notes are no part of the entry; the pressure is.
    form = openForm();
    EXPECT_EQ(form->CMB_CustomList.text(), "Plant header");
    form->TAB_Specs.user().choose(5);
    form->TXT_Notes.user().type("checked");
    form->BTN_OK.user().click();
    // Editing the notes leaves the link to the entry intact. The later change from 75 to 80 breaks
    // it, and the name falls back to "None".
    EXPECT_EQ(jct->CustomName, "Plant header");
    form = openForm();
    form->TXT_Pressure.user().type("80");
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->CustomName, "None");
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
}

TEST_F(PressureJctFormTest, CopyFromAnotherJunctionGoesThroughTheChooser) {
    // Stands in for the chooser dialog: it records which junction was asked for, writes 99 into
    // the scratch junction when it accepts, and can be told to decline.
    struct Chooser : Junction::JctSameAsChooser {
        int16_t index = 0;
        bool parent = false;
        bool answer = true;
        bool ShowJctSameAs(const Model&, platform::ui::Form&, int16_t otherIndex, int16_t, bool fromParent, CJctCommon& scratch) override {
            index = otherIndex;
            parent = fromParent;
            if (answer) as<CJctPressureKnown>(scratch).Pressure = 99;
            return answer;
        }
    } chooser;
    Link<Junction::JctSameAsChooser>::Scoped linked(&chooser);
    auto other = place(4, 6, 2);
    testsupport::ChildScenario child(model, {1, 2, 3, 4, 5});
    auto form = openForm();
    ASSERT_EQ(form->CMB_SameAs.listCount(), 2);
    EXPECT_EQ(form->CMB_SameAs.list(0), "Parent Junction Data");
    form->CMB_SameAs.user().choose(1);
    // Item 1 is the other junction of this type, at index 2; item 0 is the parent, with index 5
    // from the five numbers given to ChildScenario.
    EXPECT_EQ(chooser.index, 2);
    EXPECT_FALSE(chooser.parent);
    EXPECT_EQ(form->TXT_Pressure.text(), "99");
    // Slot 0 is empty again once the copy is done, so the scratch junction does not stay in the
    // model.
    EXPECT_FALSE(model.JunctionList().Junctions[0]);
    form->CMB_SameAs.user().choose(0);
    EXPECT_EQ(chooser.index, 5);
    EXPECT_TRUE(chooser.parent);
    chooser.answer = false;
    // A typed value marks the dialog before the chooser declines. It stays "1", so a declined copy
    // takes nothing over.
    form->TXT_Pressure.user().type("1");
    form->CMB_SameAs.user().choose(1);
    EXPECT_EQ(form->TXT_Pressure.text(), "1");
    form->BTN_Cancel.user().click();
    // Neither the copied 99 nor the typed 1 was accepted with OK, so the junction still has its
    // 50.
    EXPECT_EQ(pressureOf().Pressure, 50.0f);
}

TEST_F(PressureJctFormTest, EnterInAFactorMovesToTheNextRow) {
    auto form = open<PressureJctForm>(1);
    form->TAB_Specs.user().choose(1);
    EXPECT_TRUE(form->GRD_PipeData.user().edit(1, 3, "0.7"));
    EXPECT_EQ(form->GRD_PipeData.currentRow(), 2);
}

TEST_F(PressureJctFormTest, GaugePressureBelowVacuumIsRefused) {
    const struct {
        // With an atmosphere near 14.7 psi, -20 psig would be about -5.3 psia and is refused,
        // while -5 psig is about 9.7 psia and is allowed. A negative gauge number alone is no
        // reason to refuse.
        const char* typed;
        bool refused;
    } cases[] = {{"-20", true}, {"-5", false}};
    for (const auto& c : cases) {
        auto form = open<PressureJctForm>(1);
        form->TXT_Pressure.user().type(c.typed);
        form->CMB_PressureUnits.user().choose("psig");
        if (c.refused)
            script.expectMessage("Negative absolute pressures are not physically possible.\n Please enter a new pressure "
                                 "for the junction pressure.")
                .answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << c.typed;
        EXPECT_EQ(form->visible(), c.refused) << c.typed;
        if (c.refused) {
            // The refused text is cleared, not kept for correction as the design factor is.
            EXPECT_EQ(form->TXT_Pressure.text(), "");
        }
    }
    // Comes from the second case, the only one whose OK went through.
    EXPECT_EQ(pressureOf().Pressure, -5.0f);
}

TEST_F(PressureJctFormTest, RightClickOnAPipeNumberShowsItsData) {
    auto form = open<PressureJctForm>(1);
    form->TAB_Specs.user().choose(1);
    // Heading 450 twips, then rows of 285: 900 lies in row 2, the pipe numbered 2.
    form->GRD_PipeData.user().mouseDown(vbRightButton, 100, 900);
    ASSERT_FALSE(workspace.calls.empty());
    EXPECT_EQ(workspace.calls.back(), "popup 2");
    // In a factor column nothing shows.
    workspace.calls.clear();
    form->GRD_PipeData.user().mouseDown(vbRightButton, 1500, 900);
    EXPECT_TRUE(workspace.calls.empty());
}

TEST_F(PressureJctFormTest, TableMenuCopiesClearsPastesAndOffsetsTimes) {
    auto form = openForm();
    form->TAB_Specs.user().choose(2);
    const Grid& g = form->GRD_TransientData[0];
    // The picks used here are 4 to copy, 2 to clear, 1 to paste and 5 to offset the times.
    script.expectPopup("Junction").pick(4);
    form->BTN_EditTransGrid[0].user().click();
    script.expectPopup("Junction").pick(2);
    form->BTN_EditTransGrid[0].user().click();
    EXPECT_EQ(g.textMatrix(2, 1), "");
    // The paste begins at the selected cell, so the first time cell is chosen to bring both points
    // back to their old rows.
    form->GRD_TransientData[0].select(1, 1);
    script.expectPopup("Junction").pick(1);
    form->BTN_EditTransGrid[0].user().click();
    EXPECT_EQ(g.textMatrix(2, 1), "10");
    EXPECT_EQ(g.textMatrix(2, 2), "60");
    script.expectPopup("Junction").pick(5);
    // Registered before the click, because the dialog opens and closes inside that click. The 5
    // typed there is added to every time: 0 becomes 5 and 10 becomes 15.
    script.onModal<NameForm>([](NameForm& f) {
        f.TXT_Name.user().type("5");
        f.BTN_OK.user().click();
    });
    form->BTN_EditTransGrid[0].user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(g.textMatrix(1, 1), "5");
    EXPECT_EQ(g.textMatrix(2, 1), "15");
    form->BTN_OK.user().click();
    EXPECT_EQ(pressureOf().TransientData(0)->XValue(2), 15.0f);
}

}  // namespace
