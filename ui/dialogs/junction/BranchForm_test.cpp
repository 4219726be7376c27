/*
 * Drives the branch dialog with simulated clicks and typing, then compares the stored junction,
 * the messages shown and the redraw flag with what is expected. The fixture puts one branch with
 * three pipes into the model, and open loads a form on it by list index. Edits stay in the form
 * until OK passes its checks, so many tests take a record string before and compare it after. A
 * message has to be scripted before the click that raises it, and script.done() then tells that it
 * came.
 */
#include "ui/dialogs/junction/BranchForm.h"
#include "files/Model.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform;
using namespace platform::ui;

namespace {

class BranchFormTest : public JunctionFormTest {
protected:
    // The arguments of place are junction type 1, number 2 and list index 1; the tests open the
    // form by the index. A negative pipe leaves the branch: -9, the third, shows as "Out" in row
    // 3.
    BranchFormTest() {
        jct = place(1, 2, 1);
        attach(*jct, {7, -8, -9});
        CJctBranch& b = branchOf();
        b.BoundaryFlowValue = 10;
        b.BoundaryFlowUnits = "lbm/sec";
        b.BoundaryTemperature = 80;
        b.BoundaryTemperatureUnits = "deg. F";
        b.Fluidname = "None";
        // Positions count from 1. Row 0 of the pipe table holds headings, so this factor appears
        // in row 2, column 2.
        b.K_In(2, 0.3f);
        jct->InitialPressureType = 1;
        // Both transient tables carry the same unit as the steady flow, so the flows of the two
        // can be compared as plain numbers.
        for (int16_t i = 0; i < 2; ++i) b.TransientData(i)->SetYUnits(1, "lbm/sec");
        jct->SetConnectedPipes(true);
    }
    CJctBranch& branchOf() { return as<CJctBranch>(*jct); }
    std::shared_ptr<CJctCommon> jct;
};

// The whole record is compared, so a value that changes on its way through the boxes and back,
// such as 0.3f shown as "0.3", fails the test.
TEST_F(BranchFormTest, OkWithoutAnEditKeepsTheJunctionByteForByte) {
    const std::string before = record(*jct);
    auto form = open<BranchForm>(1);
    EXPECT_EQ(form->TXT_Flow.text(), "10");
    EXPECT_EQ(form->GRD_PipeData.textMatrix(2, 2), "0.3");
    EXPECT_EQ(form->GRD_PipeData.textMatrix(3, 1), "Out");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(record(*jct), before);

    // The same form with an edit: Cancel drops the -3, and the stored flow stays 10.
    form = open<BranchForm>(1);
    form->TAB_Specs.user().choose(2);
    form->TXT_Flow.user().type("-3");
    form->BTN_Cancel.user().click();
    EXPECT_EQ(record(*jct), before);
}

TEST_F(BranchFormTest, AnElevationThatIsNoNumberIsRefusedAndTheStoredOneKept) {
    jct->ElevationUnits("feet");
    jct->Elevation(5);
    auto form = open<BranchForm>(1);
    // "5 m" starts with a valid number, so it shows that the entire entry must be numeric. Both
    // entries go into the same form, because a refusal leaves it open.
    for (const char* entry : {"abc", "5 m"}) {
        form->TXT_Elevation.user().type(entry);
        script.expectMessage("Improper entry for elevation.").answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << entry;
        EXPECT_TRUE(form->visible()) << entry;
    }
    EXPECT_EQ(jct->Elevation(), 5.0f);
    form->TXT_Elevation.user().type("-2.5");  // below the datum is an elevation too
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(jct->Elevation(), -2.5f);
}

TEST_F(BranchFormTest, TheTransientTableTakesWhatIsTypedOnACellAndRefusesALetter) {
    auto form = open<BranchForm>(1);
    form->TAB_Specs.user().choose(1);
    Grid& table = form->GRD_TransientData[0];
    table.user().click(1, 1);
    // A character typed on a selected cell opens its editor and becomes the first text in it; the
    // cell itself changes when Enter commits the edit.
    table.userCharacter('5');
    ASSERT_TRUE(table.isEditing());
    EXPECT_EQ(table.editText(), "5");
    table.user().editorKey(vbKeyReturn);
    EXPECT_EQ(table.textMatrix(1, 1), "5");
    // A letter opens the cell too, and the table's own check refuses it.
    table.user().click(1, 2);
    table.userCharacter('x');
    ASSERT_TRUE(table.isEditing());
    script.expectMessage("Only real numbers are allowed. Please enter a new value.").answer(vbOK);
    table.user().editorKey(vbKeyReturn);
    EXPECT_TRUE(script.done());
    // The refused letter never reaches the cell, which stays empty.
    EXPECT_EQ(table.textMatrix(1, 2), "");
    table.finishEditing(true);
    form->BTN_Cancel.user().click();
}

TEST_F(BranchFormTest, ThePipeTableTakesTypingAndEnterStaysInIt) {
    auto form = open<BranchForm>(1);
    // Column 2 holds the factors into the pipes, so this cell belongs to the first pipe.
    expectTypedIntoCell(*form, form->GRD_PipeData, 1, 2, "connected-pipe table");
}

TEST_F(BranchFormTest, EnthalpyZeroIsRefusedButZeroDegreesPasses) {
    auto form = open<BranchForm>(1);
    form->TAB_Specs.user().choose(2);
    // Option 1 turns the box into an enthalpy, whose limit shuts out 0 itself.
    form->OPT_Temperature[1].user().click();
    form->TXT_BoundaryTemperature.user().type("0");
    script.expectMessage("A Boundary Enthalpy less than or equal to 0 is not allowed. Please enter a new Boundary Enthalpy.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());

    // Back to a temperature, the box is held to absolute zero again (-273.15 deg. C) and no longer to zero.
    form->OPT_Temperature[0].user().click();
    // The unit decides the limit: -274 lies below absolute zero in deg. C, but would pass in deg.
    // F, where absolute zero is -459.67.
    form->CMB_BoundaryTemperatureUnits.user().choose("deg. C");
    form->TXT_BoundaryTemperature.user().type("-274");
    script.expectMessage("Negative absolute temperatures are not physically possible. Please enter a new temperature.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    // A refused value is cleared from the box, so a new one has to be typed before the next OK.
    EXPECT_EQ(form->TXT_BoundaryTemperature.text(), "");

    form->CMB_BoundaryTemperatureUnits.user().choose("deg. F");
    // The 0 that was refused as an enthalpy is stored as a temperature, being 459.67 degrees above
    // absolute zero.
    form->TXT_BoundaryTemperature.user().type("0");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(branchOf().BoundaryTemperature, 0.0f);
    EXPECT_EQ(branchOf().BoundaryTemperatureUnits, "deg. F");
}

// Starting from a source of 10, "-10" turns it into a sink and an empty box removes it, so both
// ask for a redraw. Going to 20 keeps the sign and asks for none.
TEST_F(BranchFormTest, FlowSignChangesMarkTheWorkspace) {
    const struct {
        const char* typed;
        bool redraw;
    } cases[] = {{"-10", true}, {"20", false}, {"", true}};
    for (const auto& c : cases) {
        // OK stores the typed flow, so the start value must be set again for every case.
        branchOf().BoundaryFlowValue = 10;
        branchOf().BoundaryFlowUnits = "lbm/sec";
        auto form = open<BranchForm>(1);
        // Cleared after the form has opened, so that what is read below comes from the edit and
        // OK.
        PipesState().WorkspaceRedrawNeeded = false;
        form->TXT_Flow.setText(c.typed);
        form->BTN_OK.user().click();
        EXPECT_EQ(PipesState().WorkspaceRedrawNeeded, c.redraw) << c.typed;
    }
}

// Clearing the flow also discards what describes the entering fluid: the fixture's 80 deg. F goes
// back to 0 and "None".
TEST_F(BranchFormTest, AnEmptyFlowStoresNoImposedFlow) {
    auto form = open<BranchForm>(1);
    form->TXT_Flow.setText("");
    form->BTN_OK.user().click();
    const CJctBranch& b = branchOf();
    EXPECT_EQ(b.BoundaryFlowValue, 0.0f);
    EXPECT_EQ(b.BoundaryFlowUnits, "None");
    EXPECT_EQ(b.BoundaryTemperature, 0.0f);
    EXPECT_EQ(b.BoundaryTemperatureUnits, "None");
    EXPECT_EQ(b.Fluidname, "None");
}

TEST_F(BranchFormTest, SteadyAndTransientFlowsMustAgreeOnlyWhenEditingTheModel) {
    branchOf().ClearAllTransientData(0, false);
    // At time 0 the transient flow is 20 while the steady flow is 10, so the first point
    // disagrees. The later point of 30 plays no part in the message.
    branchOf().AddTransientData(0, 0, 20);
    branchOf().AddTransientData(0, 5, 30);
    const std::string before = record(*jct);
    auto form = open<BranchForm>(1);
    script.expectMessage("Steady-state branch flow is 10. Initial transient branch flow is 20.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(record(*jct), before);

    // Ignoring the transient data asks nothing.
    form->TAB_Specs.user().choose(1);
    form->OPT_ApplyTransient[1].user().click();
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(branchOf().TransientSpecialCondition, 1);

    // In global edit the template is not checked.
    auto scratch = std::shared_ptr<CJctCommon>(junction(1, 0, 0).release());
    // Slot 0 of the junction list holds the scratch junction used as a template; the model's own
    // junction is at index 1.
    model.JunctionList().Junctions[0] = scratch;
    form = open<BranchForm>(0, Junction::kUsageGlobalTemplate);
    form->TXT_Flow.setText("10");
    form->TAB_Specs.user().choose(1);
    form->GRD_TransientData[0].user().edit(1, 1, "0");
    // A steady 10 against an initial 99 would be refused on a real branch; here OK closes the form
    // without a message.
    form->GRD_TransientData[0].user().edit(1, 2, "99");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
}

TEST_F(BranchFormTest, TheFactorOfRowTwoIsStoredOnTheSecondPipe) {
    auto form = open<BranchForm>(1);
    // Column 3 holds the factors out of the pipes. Checking that the first pipe keeps 0 catches a
    // row that is off by one.
    form->GRD_PipeData.user().edit(2, 3, "4");
    form->BTN_OK.user().click();
    EXPECT_EQ(branchOf().K_Out(2), 4.0f);
    EXPECT_EQ(branchOf().K_Out(1), 0.0f);
}

TEST_F(BranchFormTest, AFlowUnitChangeRetitlesTheTransientColumn) {
    auto form = open<BranchForm>(1);
    form->TAB_Specs.user().choose(2);
    form->CMB_FlowUnits.user().choose("lbm/hr");
    // The transient tab is not open at this moment, so the heading has to follow the unit at once
    // and not when the tab is next shown.
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(0, 2), "Mass Flow \r\n(lbm/hr)");
}

TEST_F(BranchFormTest, ATemplateShowsOneRowForAllPipes) {
    model.JunctionList().Junctions[0] = std::shared_ptr<CJctCommon>(junction(1, 0, 0).release());
    auto form = open<BranchForm>(0, Junction::kUsageGlobalTemplate);
    // Two rows are the headings and a single "All" row, although the scratch junction has no
    // pipes.
    ASSERT_EQ(form->GRD_PipeData.rows(), 2);
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 0), "All");
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 1), "In");
}

TEST_F(BranchFormTest, ARepeatingTableMustCloseOnItself) {
    branchOf().ClearAllTransientData(0, false);
    // The first point equals the steady flow of 10, so the steady check passes and the mismatch
    // between 10 and 30 is what stops OK.
    branchOf().AddTransientData(0, 0, 10);
    branchOf().AddTransientData(0, 5, 30);
    branchOf().RepeatTransient(0, true);
    auto form = open<BranchForm>(1);
    script.expectMessage("The first transient is specified to repeat, but the first and last data points are different.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
}

}  // namespace
