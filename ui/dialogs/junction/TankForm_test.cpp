/*
 * Tests the tank dialog from opening to OK or Cancel, comparing the junction's stored record and
 * fields with what was typed. The fixture supplies a tank with one outgoing and one incoming pipe,
 * a surface pressure, loss factors and a two-point transient. The last two tests build a second
 * model and make the form for it directly, to show that lists and defaults come from the form's
 * own model and not from the open one.
 */
#include "ui/dialogs/junction/TankForm.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "ui/common/Junction.h"

#include "fluids/SystemProperties.h"
#include "fluids/FluidsState.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/CUnitType.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsState.h"

using namespace platform;
using namespace platform::ui;

namespace {

class TankFormTest : public JunctionFormTest {
protected:
    TankFormTest() {
        jct = place(2, 3, 1);
        // The sign gives the direction at the tank: -1 is shown as "Out" in row 1 and 2 as "In" in
        // row 2.
        attach(*jct, {-1, 2});
        CJctTank& t = tankOf();
        t.SurfacePressure = 14.7f;
        t.SurfacePressureUnits = "psia";
        t.Temperature = 60;
        t.TemperatureUnits = "deg. F";
        t.BalanceEnergy = true;
        t.K_In(1, 0.5f);
        t.K_Out(1, 1.0f);
        t.TransientModel = TankTransientModel::SurfacePressure;
        // Clears table 0 first, so that it holds exactly the two points added next.
        t.ClearAllTransientData(0, false);
        t.AddTransientData(0, 0, 14.7f);
        t.AddTransientData(0, 5, 20.0f);
        jct->SetConnectedPipes(true);
    }
    // Puts back the one system property a test here changes, so that later tests see the plain
    // elevation caption.
    ~TankFormTest() override { model.SystemProperties().AccelerationSource = 0; }
    CJctTank& tankOf() { return as<CJctTank>(*jct); }
    std::shared_ptr<CJctCommon> jct;
};

// Showing a value and reading it back must not alter it: 14.7 goes into the text box and has to
// return as the same float. The second half makes edits and checks that Cancel leaves the record
// alone.
TEST_F(TankFormTest, OkWithoutAnEditKeepsTheJunctionByteForByteAndCancelKeepsEdits) {
    const std::string before = record(*jct);
    auto form = open<TankForm>(1);
    EXPECT_EQ(form->caption(), "Tank Specifications");
    EXPECT_EQ(form->TXT_Pressure.text(), "14.7");
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 1), "Out");
    EXPECT_EQ(form->GRD_PipeData.textMatrix(2, 1), "In");
    form->BTN_OK.user().click();
    EXPECT_EQ(record(*jct), before);

    form = open<TankForm>(1);
    form->TXT_Pressure.user().type("30");
    form->CHK_BalanceEnergy.user().click();
    form->BTN_Cancel.user().click();
    EXPECT_EQ(record(*jct), before);
}

TEST_F(TankFormTest, FieldsTypedAreStored) {
    auto form = open<TankForm>(1);
    form->TXT_Pressure.user().type("2");
    form->CMB_PressureUnits.user().choose("atm");
    form->TXT_Temperature.user().clear();
    form->CHK_BalanceEnergy.user().click();
    form->TAB_Specs.user().choose(1);
    form->GRD_PipeData.user().edit(2, 3, "0.25");
    form->BTN_OK.user().click();
    const CJctTank& t = tankOf();
    EXPECT_EQ(t.SurfacePressure, 2.0f);
    EXPECT_EQ(t.SurfacePressureUnits, "atm");
    // A cleared temperature is stored as 0 with the unit "None", even though the unit list was not
    // touched.
    EXPECT_EQ(t.Temperature, 0.0f);
    EXPECT_EQ(t.TemperatureUnits, "None");
    EXPECT_FALSE(t.BalanceEnergy);
    // Row 2 is the second pipe and column 3 its K_Out. Pipe 1's factor, checked next, shows that
    // the other row was left alone.
    EXPECT_EQ(t.K_Out(2), 0.25f);
    EXPECT_EQ(t.K_In(1), 0.5f);
    // The tank's surface pressure is no initial guess of the junction.
    EXPECT_NE(jct->InitialPressureUnits, "atm");
}

// First empties the fixture's only filled table, so both are empty and the model drops to None.
// Then a single point in the second table is enough to keep the model.
TEST_F(TankFormTest, EmptyTablesStoreNoTransientModel) {
    auto form = open<TankForm>(1);
    form->TAB_Specs.user().choose(2);
    script.expectPopup("Junction").pick(2);
    form->BTN_EditTransGrid[0].user().click();
    form->BTN_OK.user().click();
    EXPECT_EQ(tankOf().TransientModel, TankTransientModel::None);

    // The first OK has stored None, so the model has to be set again before the second half can
    // show that it is kept.
    tankOf().TransientModel = TankTransientModel::SurfacePressure;
    tankOf().AddTransientData(1, 0, 3);
    form = open<TankForm>(1);
    form->BTN_OK.user().click();
    EXPECT_EQ(tankOf().TransientModel, TankTransientModel::SurfacePressure);
}

TEST_F(TankFormTest, ValueHeadingFollowsAbsoluteOrRelative) {
    auto form = open<TankForm>(1);
    form->TAB_Specs.user().choose(2);
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(0, 2), "Pressure\r\n(psia)");
    // Option 1 is the relative one; the heading changes at once, without reopening the dialog.
    form->OPT_AbsoluteTransient[1].user().click();
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(0, 2), "% Pressure\r\nof Steady State");
}

TEST_F(TankFormTest, RotationalSystemsCaptionTheElevationOnce) {
    model.SystemProperties().AccelerationSource = 1;
    auto form = open<TankForm>(1);
    EXPECT_EQ(form->FRM_Elevation.caption(), "Ele&vation (Distance to Centerline)");
    // Changing tabs and opening the dialog a second time are the occasions on which the centerline
    // text could be added twice.
    form->TAB_Specs.user().choose(2);
    form->BTN_Cancel.user().click();
    form = open<TankForm>(1);
    EXPECT_EQ(form->FRM_Elevation.caption(), "Ele&vation (Distance to Centerline)");
}

// -20 psig is about 5.3 psi below absolute zero, taking the atmosphere as 14.7 psi. The check
// refuses it, empties the box and keeps the dialog open.
TEST_F(TankFormTest, SurfacePressureBelowAbsoluteZeroIsRefused) {
    auto form = open<TankForm>(1);
    form->TXT_Pressure.user().type("-20");
    form->CMB_PressureUnits.user().choose("psig");
    script.expectMessage(
            "Negative absolute pressures are not physically possible.\n Please enter a new pressure for the Pressure.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->TXT_Pressure.text(), "");
}

TEST_F(TankFormTest, ATankWithoutPipesShowsItsMessageOnlyWhileHighlighting) {
    place(2, 9, 2);
    auto form = open<TankForm>(2);
    // The heading plus one blank row: the grid keeps a body row even when the tank has no pipes.
    EXPECT_EQ(form->GRD_PipeData.rows(), 2);
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 0), "");
    EXPECT_FALSE(form->LBL_NeededPipes.visible());
    form->TAB_Specs.user().choose(2);
    form->OPT_StartTransient[1].user().click();
    form->user().key(vbKeyF2);
    EXPECT_TRUE(form->LBL_NeededPipes.visible());
    EXPECT_EQ(form->TXT_EventValue[0].backColor(), Junction::GetHighlightBackColor());
    // The same key switches highlighting off again, which hides the message and restores the
    // window background.
    form->user().key(vbKeyF2);
    EXPECT_FALSE(form->LBL_NeededPipes.visible());
    EXPECT_EQ(form->TXT_EventValue[0].backColor(), vbWindowBackground);
}

// A tank dialog made for a second model offers the units of that model's families: a pressure unit of its own,
// which the open model's families lack, is in the pressure list, and the tank's stored unit still is too.
TEST_F(TankFormTest, ItsUnitListsAreThoseOfTheModelItIsMadeFor) {
    testsupport::ModelOfItsOwn own;
    // The families must exist before the extra pressure unit can be added to one of them.
    Units::BuildUnitFamilies(own.pieces.Units);
    own.pieces.Units.UnitFamilies[static_cast<size_t>(Units::PressureUnits)].AddUnitType(
        "inches Hg (own)", UnitSystemEnglish, UnitShown, "A unit of the second model", UnitCustom);
    // Index 0 means that the open model does not know the unit. Without this, finding it in the
    // list would not prove which model the list came from.
    ASSERT_EQ(Units::familyOf(OpenModel().ModelUnits(), Units::PressureUnits)->GetCustomIndex("inches Hg (own)"), 0);
    // The second model holds copies of the tank the fixture placed and of its pipes, with the open model's fluid.
    own.pieces.Junctions = model.JunctionList();
    own.pieces.PipeList = model.PipeList();
    own.pieces.Fluids = model.Fluids();
    const Model second = own.model;
    TankForm form(second);
    // The index is set before Load(), which needs it to pick the junction; 1 is the tank copied
    // from the fixture.
    form.CurrentJctIndex = 1;
    form.Load();
    form.Show();
    EXPECT_GE(form.CMB_PressureUnits.indexOf("inches Hg (own)"), 0);
    EXPECT_GE(form.CMB_PressureUnits.indexOf("psia"), 0);
    EXPECT_EQ(form.CMB_PressureUnits.text(), "psia");
    form.BTN_Cancel.user().click();
}

// Unticking the default icon size offers the default of the model the dialog is for, not the open model's.
TEST_F(TankFormTest, TheIconSizeOfferedIsTheDefaultOfTheModelItIsMadeFor) {
    testsupport::ModelOfItsOwn own;
    Units::BuildUnitFamilies(own.pieces.Units);
    own.pieces.Junctions = model.JunctionList();
    own.pieces.PipeList = model.PipeList();
    own.pieces.Fluids = model.Fluids();
    own.pieces.Pipes.WorkspacePrefs.IconSizePercent = 50;
    // With equal sizes in both models the test would pass whichever default the form used.
    ASSERT_NE(model.WorkspacePrefs().IconSizePercent, 50);
    TankForm form(own.model);
    form.CurrentJctIndex = 1;
    form.Load();
    form.Show();
    // The tab is looked up by part of its caption, since marking it can change the blanks around
    // the word.
    for (int t = 0; t < form.TAB_Specs.tabs(); ++t)
        if (form.TAB_Specs.tab(t).caption.find("O&ptional") != std::string::npos) form.TAB_Specs.user().choose(t);
    // The box is ticked first if it was not, so that the next click is certain to untick it.
    if (form.CHK_DefaultIconSize.value() != vbChecked) form.CHK_DefaultIconSize.user().click();
    ASSERT_EQ(form.CHK_DefaultIconSize.value(), vbChecked);
    form.CHK_DefaultIconSize.user().click();
    EXPECT_EQ(form.CMB_IconSize.listIndex(), Junction::IconSizePercentToIndex(50));
    form.BTN_Cancel.user().click();
}

}  // namespace
