/*
 * Drives the compressor dialog as a user would, by clicks, typing and choices, and compares the
 * controls and the model's junction with what should come of them. The main fixture places
 * junction number 5 at index 1 of the document's model, and open() shows a new dialog on it; OK
 * writes the dialog's working copy back to that junction. Messages, popups and modal windows are
 * queued in the script before the click that raises them. Windows and services outside the dialog
 * are replaced by small recording classes, linked for the life of a scope. Derived fixtures add
 * shared preferences, the workspace, the optimizer or cost data, and the last one edits a model
 * that is not the open one.
 */
#include "ui/compressor/CompressorForm.h"
#include "files/Model.h"

#include "files/settings/SettingsState.h"
#include "model/compressors/CompressorTestSupport.h"
#include "model/junctions/CCustomJct.h"
#include "model/pipes/OptimizationObjectiveLink.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/JctSameAsChooser.h"
#include "ui/common/OptimizerLinks.h"
#include "ui/common/Junction.h"

#include "files/settings/OptionSections.h"

#include "fluids/dialogs/NameForm.h"
#include "foundation/CRawDataSet.h"
#include "foundation/controls/CommonControls.h"
#include "platform/system/Clipboard.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "platform/system/HtmlHelp.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "testsupport/OnAModelOfItsOwn.h"
#include "testsupport/OnTheDocumentsModel.h"

#include "testsupport/ChildScenario.h"
#include <gtest/gtest.h>

#include <optional>

using namespace platform;
using namespace platform::ui;

namespace {

// The program-wide settings the dialog reads, as each test starts them: no highlighting and no flashing buttons.
struct DialogSettings {
    // The highlight record is first replaced whole and then switched off by name, so the starting
    // state does not rest on the record's own default for that switch.
    DialogSettings() {
        IOFILES::SettingsState().HighlightPrefs = HighlightRecord{};
        IOFILES::SettingsState().HighlightPrefs.Highlight = false;
        FoundationState().ButtonFlashPrefs = ButtonFlashPreferences{};
    }
    // The settings are shared by the whole program. A test that turns highlighting on would
    // otherwise leave its paint to the tests that run after it.
    ~DialogSettings() { IOFILES::SettingsState().HighlightPrefs = HighlightRecord{}; }
    // A copy would reset the shared settings when it goes out of scope, in the middle of a test
    // that still relies on them, so copying is ruled out.
    DialogSettings(const DialogSettings&) = delete;
    DialogSettings& operator=(const DialogSettings&) = delete;
};

// Holds what a dialog test needs: a model with one compressor, the script that answers windows,
// and the dialog itself. Tests change the junction through modelCompressor() before open(), work
// on form, and read the junction again after OK.
class CompressorFormTest : public testsupport::OnTheDocumentsModel<CompressorTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    CompressorFormTest() {
        // The form reads the data sets of the model it edits: the fixture's curves are made there.
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        // The fixture's pipes keep what RawData() answers at this moment, so the new manager has
        // to be in place first. Taken earlier, they would hold what the model had before it.
        pipes.rawData = model.RawData();
        // The first argument is the junction's number and the second its index in the list. Both
        // matter below: the dialog is opened by index 1, while data references and the number box
        // go by 5.
        modelJct = placed(5, 1);
        // The count is set by hand after placing, here and in the tests that place further
        // junctions; there it goes up to 2 or 3 with them.
        model.JunctionList().NumJcts = 1;
        // Fixes the unit that new transient tables show and store, so the expected heading
        // "Time\n(seconds)" does not hang on a user's preference.
        preferences.PreferredUnits[Units::TimeUnits] = "seconds";
    }

    ~CompressorFormTest() override { model.FoundationPiece().RawDataManager.reset(); }

    CJctCompressor& modelCompressor() { return compressorOf(*modelJct); }

    // Appends a configuration with a three-constant curve and returns a reference to it for
    // further changes. It does not make the new one current: a test that needs it shown sets
    // CurrentConfig, which counts from 1. The reference is of no use after ClearConfigs().
    CCompressorConfiguration& addConfig(float rpm, float dia, const std::string& key = "None") {
        CJctCompressor& c = modelCompressor();
        // The units the curve-fit dialog would have written with the curves.
        c.FlowUnits = "ft3/sec";
        // The pressure type is read at this moment: 0, head rise, gives feet and any other value
        // psid. A test that wants head units must set PressureType before it calls this helper; a
        // later change leaves the unit as it is.
        c.PressureUnits = c.PressureType == 0 ? "feet" : "psid";
        c.PowerUnits = "Percent";
        c.AddPumpConfig();
        // Configurations count from 1 and the new one is the last, so the count is also its index.
        CCompressorConfiguration& cfg = *c.CompConfig(c.NumConfigs());
        cfg.RPM = rpm;
        cfg.ImpellerDia = dia;
        // Tests pass -1 for an unspecified diameter. It then has no unit either: 10 gives "inches"
        // and -1 gives "None".
        cfg.ImpellerDiaUnits = dia > 0 ? "inches" : "None";
        cfg.NumCurveFitConsts = 3;
        // Constants count from 0 and the middle one is left alone, so the curve is 100 + 0Q -
        // 0.01Q^2. The constants grid is expected to show it as a = 100, b = 0 and c = -0.01.
        cfg.CurveFitConstant(0, 100.0f);
        cfg.CurveFitConstant(2, -0.01f);
        // No efficiency curve by default: the grid then says "None" for it and the efficiency
        // graph's tab is hidden. Tests that need efficiency data set it on the returned reference.
        cfg.NumEffCurveFitConsts = 0;
        cfg.RawDataFileName = key;
        return cfg;
    }

    // Opens the dialog on the model junction, as the junction-dialog opener does.
    void open() {
        // The new dialog is built before the old one is destroyed, because the assignment comes
        // after the construction. Calling open() again in a loop therefore needs no closing first,
        // and it reads the junction afresh.
        form = std::make_unique<CompressorForm>(OpenModel());
        // Must come before Show(), which loads the controls from the junction with this index.
        form->CurrentJctIndex = 1;
        form->Show();
    }

    // The junction as one line of text. Comparing the text from before with the text after covers
    // the fields that go into the record in one check, which is how the tests show that the model
    // was left alone.
    std::string modelRecord() { return modelJct->BuildData(false); }
    // Pages count from 0: model, speed, transient, optional, optimization, notes and, as number 6,
    // status.
    void tab(int t) { form->TAB_Specs.user().choose(t); }

    // Members are destroyed in reverse order, so the dialog goes first while the script and the
    // settings still exist. Keep form last when adding members.
    DialogSettings settings;
    TestScript script;
    std::shared_ptr<CJctCommon> modelJct;
    std::unique_ptr<CompressorForm> form;
};

// What a model choice shows or hides closes up or opens room: the dialog stays laid out for every choice, and the
// fixed models' value stands where the curve's controls stood.
TEST_F(CompressorFormTest, EveryModelAndSpeedChoiceLeavesTheDialogLaidOut) {
    addConfig(3600, 10);
    addConfig(1800, 10);
    open();
    // Taken while the curve model is chosen and the button is visible; it is the height the fixed
    // value's frame must reach or pass once the button is hidden.
    const int curveButtonTop = form->BTN_PumpConfig.top();
    // Curve, type 0, comes last on purpose: the dialog starts with it, so the loop also checks the
    // way back from a fixed model, when the curve's controls need their room again.
    for (int type : {1, 2, 3, 4, 0}) {
        form->OPT_Type[type].user().click();
        EXPECT_EQ(layoutProblems(*form), std::vector<std::string>{}) << type;
        EXPECT_EQ(form->FRM_AssignedFlowHead.visible(), type != 0);
        if (type != 0) {
            EXPECT_LE(form->FRM_AssignedFlowHead.top(), curveButtonTop) << type;
        }
    }
    tab(1);
    form->OPT_Speed[1].user().click();
    EXPECT_EQ(layoutProblems(*form), std::vector<std::string>{});
}

// The speed note says what the per cent is of, and the set point has its caption on its line, before the box and its
// unit; both greyed with what they belong to.
TEST_F(CompressorFormTest, TheSpeedNoteAndTheSetPointSayWhatTheyAre) {
    open();
    tab(1);
    EXPECT_NE(form->LBL_Speed.caption().find("curve"), std::string::npos);
    EXPECT_EQ(form->LBL_ControlSetpoint.caption(), "Control Setpoint:");
    EXPECT_EQ(form->LBL_ControlSetpoint.container(), &form->FRM_Control);
    // A label and a box may differ in height, so equal tops would be too strict a test. The label
    // counts as being on the box's line when it starts above the box's middle and ends below it.
    const int middle = form->TXT_ControlSetpoint.top() + form->TXT_ControlSetpoint.height() / 2;
    EXPECT_LT(form->LBL_ControlSetpoint.top(), middle);
    EXPECT_GT(form->LBL_ControlSetpoint.top() + form->LBL_ControlSetpoint.height(), middle);
    EXPECT_LE(form->LBL_ControlSetpoint.left() + form->LBL_ControlSetpoint.width(), form->TXT_ControlSetpoint.left());
    EXPECT_LT(form->TXT_ControlSetpoint.left(), form->CMB_ControlSetpointUnits.left());
    // Option 0 is the fixed speed and option 1 the controlled one. Exactly one side is live at a
    // time: the speed note with the first, the control frame with the second.
    form->OPT_Speed[0].user().click();
    EXPECT_TRUE(form->LBL_Speed.enabled());
    EXPECT_FALSE(form->FRM_Control.enabled());
    form->OPT_Speed[1].user().click();
    EXPECT_FALSE(form->LBL_Speed.enabled());
    EXPECT_TRUE(form->FRM_Control.enabled());
    EXPECT_EQ(layoutProblems(*form), std::vector<std::string>{});
}

// The box holds per cent and the model a fraction, so 95 is stored as 0.95 and a stored 0.5 is
// shown as "50". An emptied box is not an error but full speed, 1.0. A fixed speed also stores no
// control.
TEST_F(CompressorFormTest, FixedSpeedTextStoresAFractionAndEmptyMeansFullSpeed) {
    const struct {
        const char* typed;
        float speed;
    } cases[] = {{"", 1.0f}, {"95", 0.95f}, {"100", 1.0f}};
    for (const auto& c : cases) {
        // Every round starts from one half, so neither the default nor the result of the round
        // before can pass for the value just entered.
        modelCompressor().Speed = 0.5f;
        open();
        tab(1);
        EXPECT_EQ(form->TXT_Speed.text(), "50");
        // The test looks at the first character, which is zero for the empty string. That case has
        // to clear the box, since typing nothing would leave the "50" there.
        if (*c.typed)
            form->TXT_Speed.user().type(c.typed);
        else
            form->TXT_Speed.user().clear();
        form->BTN_OK.user().click();
        EXPECT_FLOAT_EQ(modelCompressor().Speed, c.speed) << c.typed;
        EXPECT_EQ(modelCompressor().ControlType(), CompressorControl::None);
    }
}

// One signed number holds both the arrangement and the count: option 1 stores 3 as 3, option 2
// stores it as -3, and option 0 stores 0 with the count box greyed. A single unit under option 2
// keeps its sign as -1, so the option survives reopening.
TEST_F(CompressorFormTest, ParallelAndSeriesStoreTheSignedNumberOfUnits) {
    const struct {
        int option;
        const char* count;
        int16_t stored;
    } cases[] = {{2, "3", -3}, {1, "3", 3}, {0, "3", 0}, {2, "1", -1}};
    for (const auto& c : cases) {
        open();
        tab(3);
        form->OPT_MultiplePumps[c.option].user().click();
        EXPECT_EQ(form->CMB_NumPumps.enabled(), c.option != 0);
        if (c.option != 0) form->CMB_NumPumps.user().choose(c.count);
        form->BTN_OK.user().click();
        EXPECT_EQ(modelCompressor().NumPumps, c.stored);
        // Reopening shows what was stored.
        open();
        // Turns the stored sign back into the option's index: above zero is 1, below zero is 2 and
        // zero is 0.
        EXPECT_TRUE(form->OPT_MultiplePumps[c.stored > 0 ? 1 : c.stored < 0 ? 2 : 0].value());
    }
}

// Runs each fixed model on a compressor that has two curves and a current one, and checks that OK
// keeps nothing of them. The two flow models share a caption and differ by unit, volume against
// mass; head and pressure rise have captions of their own.
TEST_F(CompressorFormTest, FixedModelsDropTheConfigurationsAndTheSpeed) {
    const struct {
        int type;
        const char* unit;
        const char* caption;
    } cases[] = {{1, "ft3/sec", "Fixed Flowrate:"},
                 {2, "lbm/sec", "Fixed Flowrate:"},
                 {3, "feet", "&Fixed Head Rise:"},
                 {4, "psid", "&Fixed Pressure Rise:"}};
    for (const auto& c : cases) {
        // The round before stored a fixed model without configurations, so the curve model and its
        // two configurations have to be set up again. Otherwise later rounds would have nothing to
        // drop.
        modelCompressor().CompressorType(CompressorModel::Curve);
        modelCompressor().ClearConfigs(model.RawData());
        addConfig(3600, 10);
        addConfig(1800, 10);
        modelCompressor().CurrentConfig = 1;
        open();
        form->OPT_Type[c.type].user().click();
        EXPECT_TRUE(form->FRM_AssignedFlowHead.visible());
        EXPECT_EQ(form->FRM_AssignedFlowHead.caption(), c.caption);
        EXPECT_FALSE(form->BTN_PumpConfig.visible());
        form->TXT_AssignedFlowHead.user().type("12");
        form->CMB_FlowHeadUnits.user().choose(c.unit);
        form->TXT_NominalEfficiency.user().type("80");
        form->CMB_NominalEfficiencyUnits.user().choose("Percent");
        form->BTN_OK.user().click();
        const CJctCompressor& m = modelCompressor();
        EXPECT_EQ(m.CompressorType(), c.type);
        // With no configuration left, the speed and the current index have nothing to refer to.
        // They are stored as -1 and 0 rather than with their old values.
        EXPECT_EQ(m.NumConfigs(), 0);
        EXPECT_EQ(m.Speed, -1.0f);
        EXPECT_EQ(m.CurrentConfig, 0);
        EXPECT_EQ(m.DesignFlowHead(), 12.0f);
        EXPECT_EQ(m.DesignFlowHeadUnits(), c.unit);
        EXPECT_EQ(m.NominalEfficiency(), 80.0f);
        EXPECT_EQ(m.NominalEfficiencyUnits(), "Percent");
    }
}

// A number typed in a unit other than the solver's is kept as typed, and its field gives the solver's value with
// the factors of an independent table (1 gal = 3.785412 L, 1 ft3 = 28.31685 L, 1 lbf/in2 = 6.894757 kPa).
TEST_F(CompressorFormTest, AFixedFlowAndAControlPressureKeepTheirUnitAndGiveTheSolverValue) {
    // The model is set on the junction itself before opening, so the dialog comes up with the
    // fixed flow's box already shown.
    modelCompressor().CompressorType(CompressorModel::FixedVolumetricFlow);
    open();
    form->TXT_AssignedFlowHead.user().type("500");
    form->CMB_FlowHeadUnits.user().choose("gal/min");
    // Asserted before it is read, because the result is dereferenced next and may hold no value.
    // For 500 gal/min the expected value is 1892.706 L, or 66.840 ft3, a minute, which is about
    // 1.114 ft3/sec.
    ASSERT_TRUE(form->assignedFlowHead.inSolverUnit());
    EXPECT_NEAR(*form->assignedFlowHead.inSolverUnit(), 500 * 3.785412 / 28.31685 / 60, 1e-5);
    form->BTN_OK.user().click();
    EXPECT_EQ(modelCompressor().DesignFlowHead(), 500.0f);
    EXPECT_EQ(modelCompressor().DesignFlowHeadUnits(), "gal/min");

    // OK stored a fixed flow, so the junction is put back to a curve with one current
    // configuration. Speed control belongs to a compressor with a curve.
    modelCompressor().CompressorType(CompressorModel::Curve);
    addConfig(3600, 10);
    modelCompressor().CurrentConfig = 1;
    open();
    tab(1);
    form->OPT_Speed[1].user().click();
    form->OPT_ControlType[6].user().click();
    // The figure is picked to come out round: 689.4757 kPa divided by 6.894757 is 100 psi. The
    // model still keeps 689.4757 and "kPa", since the conversion is for checking and solving only.
    form->TXT_ControlSetpoint.user().type("689.4757");
    form->CMB_ControlSetpointUnits.user().choose("kPa");
    ASSERT_TRUE(form->controlSetpoint.inSolverUnit());
    EXPECT_NEAR(*form->controlSetpoint.inSolverUnit(), 100.0, 1e-3);
    form->BTN_OK.user().click();
    EXPECT_FLOAT_EQ(modelCompressor().ControlValue, 689.4757f);
    EXPECT_EQ(modelCompressor().ControlUnits, "kPa");
}

// Goes from head rise to pressure rise and back. Head rise selects option 1 and greys option 0;
// pressure rise makes option 0 available again. Returning to head rise before OK shows that the
// forced choice is also what gets stored, in place of the 0 the junction began with.
TEST_F(CompressorFormTest, FixedHeadRiseForcesStaticAndFixedPressureRiseLeavesTheChoice) {
    modelCompressor().Stagnation = 0;
    open();
    EXPECT_TRUE(form->OPT_Stagnation[0].value());
    form->OPT_Type[3].user().click();
    EXPECT_TRUE(form->OPT_Stagnation[1].value());
    EXPECT_FALSE(form->OPT_Stagnation[0].enabled());
    form->OPT_Type[4].user().click();
    EXPECT_TRUE(form->OPT_Stagnation[0].enabled());
    form->OPT_Type[3].user().click();
    form->TXT_AssignedFlowHead.user().type("30");
    form->CMB_FlowHeadUnits.user().choose("feet");
    form->BTN_OK.user().click();
    EXPECT_EQ(modelCompressor().Stagnation, 1);
}

TEST_F(CompressorFormTest, EfficiencyDataWithAnAdiabaticProcessAsksAndCancelKeepsTheDialogOpen) {
    // Neither a speed nor a diameter is needed here. What matters is the efficiency curve added
    // below, because without efficiency data there is nothing to ignore and so no question to ask.
    CCompressorConfiguration& cfg = addConfig(-1, -1);
    cfg.NumEffCurveFitConsts = 2;
    cfg.EffCurveFitConstant(0, 70.0f);
    modelCompressor().CurrentConfig = 1;
    // Type 2 takes the process from the efficiency data, so the junction starts out consistent.
    // The clicks on option 0 and then option 1 bring about the conflict.
    modelCompressor().ThermalEffType = 2;
    const std::string before = modelRecord();
    open();
    form->OPT_Thermal[0].user().click();
    const std::string question =
        "Efficiency/power data will be ignored because you have selected the Compression Process as adiabatic. To "
        "use the efficiency/power data you need to select the option 'Determine From Efficiency Data'.\n\nDo you "
        "want to continue exiting this window?";
    // Queued before the click because the message comes up inside it, and the click does not
    // return until the message is answered.
    script.expectMessage(question).answer(vbCancel);
    form->BTN_OK.user().click();
    // Cancel stops OK before anything is written. The dialog stays open with the entries as they
    // were, and the rest of the test goes on with that same dialog.
    EXPECT_EQ(modelRecord(), before);
    EXPECT_TRUE(script.done());

    form->OPT_Thermal[1].user().click();
    form->TXT_PolytropicConstant.user().type("1.3");
    // A part of the message is enough for a match. The text differs from the first one only in the
    // name of the process, and these words contain it.
    script.expectMessage("as polytropic. To use").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_EQ(modelCompressor().ThermalEffType, 1);
    EXPECT_FLOAT_EQ(modelCompressor().PolytropicConstant(), 1.3f);
}

TEST_F(CompressorFormTest, DensityCorrectionOfHeadDataAsks) {
    addConfig(-1, -1);
    modelCompressor().CurrentConfig = 1;
    // Zero means the curve is given as head rise, the case that raises the question.
    modelCompressor().PressureType = 0;
    open();
    form->CHK_ModifyDensity.user().click();
    // Ticking the box is what makes the density field usable, so the tick has to come before the
    // typing.
    EXPECT_TRUE(form->TXT_Density.enabled());
    form->TXT_Density.user().type("0.075");
    form->CMB_DensityUnits.user().choose("lbm/ft3");
    script.expectMessage(
            "Compressor/fan curves are typically only corrected for density when data is entered as pressure rise. "
            "You have entered the data here as head rise and selected the density correction option. This is "
            "unusual and not recommended.\n\nDo you want to continue exiting this window and use the density "
            "correction?")
        .answer(vbCancel);
    form->BTN_OK.user().click();
    // After Cancel the junction still has the correction off, though the box is ticked in the
    // dialog. The next OK asks again, and only the answer OK lets the density and its unit
    // through.
    EXPECT_FALSE(modelCompressor().AdjustCurveForDensity);
    script.expectMessage("density correction?").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(modelCompressor().AdjustCurveForDensity);
    EXPECT_FLOAT_EQ(modelCompressor().BaseFanDensity, 0.075f);
    EXPECT_EQ(modelCompressor().BaseFanDensityUnits, "lbm/ft3");
}

// Two fields are wrong at once, and both messages must come, the flow first and the efficiency
// second. A check that stopped at the first failure would leave the second message waiting in the
// script.
TEST_F(CompressorFormTest, RangeChecksRefuseOKAndAllRunInOrder) {
    modelCompressor().CompressorType(CompressorModel::FixedVolumetricFlow);
    const std::string before = modelRecord();
    open();
    form->TXT_AssignedFlowHead.user().type("-5");
    form->TXT_NominalEfficiency.user().type("120");
    script.expectMessage(
        "A Compressor Flow less than or equal to 0 is not allowed. Please enter a new Compressor Flow.");
    script.expectMessage("A Nominal Efficiency greater than 100 is not allowed. Please enter a new Nominal Efficiency.");
    form->BTN_OK.user().click();
    // One failed check is enough to keep the whole dialog from being stored, valid fields
    // included.
    EXPECT_EQ(modelRecord(), before);
    // A refused negative number gets its absolute value.
    EXPECT_EQ(form->TXT_AssignedFlowHead.text(), "5");
}

// The heading of the value column and the unit stored with the table come from four things: the
// model, relative or absolute values, whether the speed is controlled, and the unit in the box.
// Relative values are always stored in per cent. Absolute ones take the quantity's own unit, so
// lbm/sec gives "Mass Flow\n(lbm/sec)"; an uncontrolled speed is per cent either way.
TEST_F(CompressorFormTest, TransientHeadersAndUnitsFollowTheModel) {
    const struct {
        int type;
        bool relative;
        bool controlled;
        const char* unit;
        const char* header;
        const char* yUnits;
    } cases[] = {
        {2, true, false, "lbm/sec", "% Mass Flow of\nSteady State", "Percent"},
        {2, false, false, "lbm/sec", "Mass Flow\n(lbm/sec)", "lbm/sec"},
        {4, true, false, "psid", "% Pressure Rise of\nSteady State", "Percent"},
        {0, true, false, "", "% Speed of\nSteady State", "Percent"},
        {0, false, false, "", "Speed\n(Percent)", "Percent"},
        {0, false, true, "psia", "Disch. Pressure\n(psia)", "psia"},
        {0, true, true, "psia", "% Disch. Pressure\nSteady State", "Percent"},
    };
    for (const auto& c : cases) {
        open();
        form->OPT_Type[c.type].user().click();
        if (c.type != 0) {
            // The unit must be chosen before the heading is read, since an absolute heading quotes
            // it.
            form->TXT_AssignedFlowHead.user().type("10");
            form->CMB_FlowHeadUnits.user().choose(c.unit);
        } else if (c.controlled) {
            tab(1);
            form->OPT_Speed[1].user().click();
            // Type 4 controls the discharge pressure, and so the heading then names that pressure
            // and no longer the speed.
            form->OPT_ControlType[4].user().click();
            form->TXT_ControlSetpoint.user().type("50");
            form->CMB_ControlSetpointUnits.user().choose(c.unit);
        }
        tab(2);
        // Clicked in every round, in both directions, because the round before has stored its own
        // choice in the junction.
        form->OPT_AbsoluteTransient[c.relative ? 1 : 0].user().click();
        // Row 0 holds the headings. Both tables are checked, as the second transient must follow
        // the model even while nothing is entered in it.
        EXPECT_EQ(form->GRD_TransientData[0].textMatrix(0, 2), c.header);
        EXPECT_EQ(form->GRD_TransientData[1].textMatrix(0, 2), c.header);
        EXPECT_EQ(form->GRD_TransientData[0].textMatrix(0, 1), "Time\n(seconds)");
        // Rows and columns count from 1 for data: column 1 is the time and column 2 the value. The
        // entries make the points (0, 100) and (10, 90), which OK gathers into one set of two.
        ASSERT_TRUE(form->GRD_TransientData[0].user().edit(1, 1, "0"));
        ASSERT_TRUE(form->GRD_TransientData[0].user().edit(1, 2, "100"));
        ASSERT_TRUE(form->GRD_TransientData[0].user().edit(2, 1, "10"));
        ASSERT_TRUE(form->GRD_TransientData[0].user().edit(2, 2, "90"));
        form->BTN_OK.user().click();
        const CRawDataSet* set = modelCompressor().TransientData(0);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->NumDataPoints(), 2);
        EXPECT_EQ(set->YUnits(1), c.yUnits) << c.header;
        EXPECT_EQ(set->XUnits, "seconds");
        EXPECT_EQ(modelCompressor().PctDependentValues, c.relative ? 1 : 0);
    }
}

TEST_F(CompressorFormTest, InitiationByTimeStoresNoEventAndCaptionsTheTabs) {
    CJctCompressor& m = modelCompressor();
    // Set beforehand to show that a hidden event is left alone: starting by time hides the event
    // page, and OK must neither clear this parameter nor read it from the hidden controls.
    m.Event[0].EventParameter = 3;
    open();
    tab(2);
    // Option 2 uses two transients, so the tables are captioned by their order and the second tab
    // appears. Back at option 0 there is one table, plainly called "Transient", and no event.
    form->OPT_StartTransient[2].user().click();
    EXPECT_EQ(form->TAB_TransientData.tab(0).caption, "  First Transient  ");
    EXPECT_TRUE(form->TAB_TransientData.tab(1).visible);
    EXPECT_TRUE(form->TAB_Event.visible());
    form->OPT_StartTransient[0].user().click();
    EXPECT_EQ(form->TAB_TransientData.tab(0).caption, "  Transient  ");
    EXPECT_FALSE(form->TAB_TransientData.tab(1).visible);
    EXPECT_FALSE(form->TAB_Event.visible());
    form->BTN_OK.user().click();
    EXPECT_EQ(m.AbsoluteTime, 0);
    EXPECT_EQ(m.Event[0].EventParameter, 3);
}

// The three options store 0, 2 and 3. A flag of 5 is none of these, so it must survive an OK in
// which the user left the group alone, and give way to 2 once option 1 is clicked. The last round
// checks that second half.
TEST_F(CompressorFormTest, CostOptionMapsToTheOptimizeFlagAndAnOptimizedFlagIsKept) {
    const struct {
        int16_t stored;
        int chosen;  // -1: the user leaves the group alone
        int16_t expected;
    } cases[] = {{5, -1, 5}, {2, -1, 2}, {0, 2, 3}, {3, 0, 0}, {5, 1, 2}};
    for (const auto& c : cases) {
        CJctCompressor& m = modelCompressor();
        m.OptimizeFlag = c.stored;
        // Put there so that a stored list and link are at stake. No optimizer is linked in this
        // test, so the tab has nothing to choose from, and an empty control must not be written
        // over them.
        m.CompressorListName = "List A";
        m.LinkData = 4;
        open();
        tab(4);
        if (c.chosen >= 0) form->OPT_IncludeCost[c.chosen].user().click();
        form->BTN_OK.user().click();
        EXPECT_EQ(m.OptimizeFlag, c.expected) << c.stored << " " << c.chosen;
        // Without the optimizer's lists and links nothing is offered, and the stored ones stay.
        EXPECT_EQ(m.CompressorListName, "List A");
        EXPECT_EQ(m.LinkData, 4);
    }
    // The compressor's cost list sets its second column further right than the other junction dialogs'.
    EXPECT_EQ(form->LST_CostsInfo.tabStops(), std::vector<int>{65});
}

// Changes the model, the number of units and the notes, then leaves once by the button and once by
// the close box. Both must mark the dialog as cancelled and leave the junction's record as it was.
TEST_F(CompressorFormTest, CancelAndTheCloseBoxLeaveTheModelJunctionUntouched) {
    addConfig(3600, 10);
    modelCompressor().CurrentConfig = 1;
    // The constraint gives the record one more entry that a careless write-back would lose.
    modelCompressor().AddConstraint("Max Power");
    const std::string before = modelRecord();
    for (bool closeBox : {false, true}) {
        open();
        form->OPT_Type[2].user().click();
        form->TXT_AssignedFlowHead.user().type("7");
        tab(3);
        form->OPT_MultiplePumps[2].user().click();
        form->CMB_NumPumps.user().choose("4");
        tab(5);
        form->TXT_Notes.user().type("changed");
        if (closeBox)
            form->user().close();
        else
            form->BTN_Cancel.user().click();
        EXPECT_TRUE(form->Cancelled);
        EXPECT_EQ(modelRecord(), before);
    }
}

// The table has one power column shared by the motor and the drive. Only the motor's column is
// filled, which gives the motor set two points and the drive set none; both sets must exist and
// carry the units "hp" and "Percent" all the same.
TEST_F(CompressorFormTest, EfficiencyRowsWithOnlyMotorDataStillGiveBothSetsTheirUnits) {
    open();
    tab(3);
    EXPECT_EQ(form->GRD_EfficiencyData.textMatrix(0, 2), "Motor\nEff. (%)");
    ASSERT_TRUE(form->GRD_EfficiencyData.user().edit(1, 1, "10"));
    ASSERT_TRUE(form->GRD_EfficiencyData.user().edit(1, 2, "90"));
    ASSERT_TRUE(form->GRD_EfficiencyData.user().edit(2, 1, "20"));
    ASSERT_TRUE(form->GRD_EfficiencyData.user().edit(2, 2, "94"));
    form->CMB_EffPowerUnits.user().choose("hp");
    form->BTN_OK.user().click();
    const CJctCompressor& m = modelCompressor();
    ASSERT_TRUE(m.MotorEfficiency() && m.VFDEfficiency());
    EXPECT_EQ(m.MotorEfficiency()->NumDataPoints(), 2);
    EXPECT_EQ(m.VFDEfficiency()->NumDataPoints(), 0);
    EXPECT_EQ(m.VFDEfficiency()->XUnits, "hp");
    EXPECT_EQ(m.VFDEfficiency()->YUnits(1), "Percent");
    // Reopened, the optional tab is marked because the first efficiency cell holds text.
    open();
    EXPECT_EQ(form->GRD_EfficiencyData.textMatrix(2, 2), "94");
    EXPECT_EQ(form->TAB_Specs.tab(3).caption, "  O&ptional");
    EXPECT_FALSE(form->TAB_Specs.tab(3).picture.empty());
}

// Checks what a cell accepts while it is being edited. Column 0 cannot be edited at all and
// refuses without a message; the other refusals each bring one, queued just before the edit.
TEST_F(CompressorFormTest, TableCellsRefuseTextAndTheEfficiencyTableNegativeNumbers) {
    open();
    tab(3);
    EXPECT_FALSE(form->GRD_EfficiencyData.user().edit(1, 0, "9"));
    script.expectMessage("Only real numbers are allowed. Please enter a new value.");
    EXPECT_FALSE(form->GRD_EfficiencyData.user().edit(1, 1, "ten"));
    script.expectMessage("A negative Motor Power is not allowed. Please enter a new Motor Power that is non-negative.");
    EXPECT_FALSE(form->GRD_EfficiencyData.user().edit(1, 1, "-3"));
    // A refused entry stays in the cell's editor. Escape drops it and gives back the empty text,
    // which has to happen before the test moves to another page.
    form->GRD_EfficiencyData.user().editorKey(vbKeyEscape);
    EXPECT_EQ(form->GRD_EfficiencyData.textMatrix(1, 1), "");
    tab(2);
    script.expectMessage("Only real numbers are allowed.");
    EXPECT_FALSE(form->GRD_TransientData[0].user().edit(1, 2, "x"));
    form->GRD_TransientData[0].user().editorKey(vbKeyEscape);
    // Transient values may be negative.
    EXPECT_TRUE(form->GRD_TransientData[0].user().edit(1, 2, "-3"));
}

TEST_F(CompressorFormTest, VariableSpeedTabIsMarkedForAnySpeedButFull) {
    // The captions differ in their trailing spaces only: an unmarked tab has two, and a marked one
    // has none. Full speed, 1.0, leaves the tab unmarked.
    const struct {
        float speed;
        const char* caption;
    } cases[] = {{1.0f, "  &Variable Speed  "}, {0.9f, "  &Variable Speed"}};
    for (const auto& c : cases) {
        modelCompressor().Speed = c.speed;
        open();
        EXPECT_EQ(form->TAB_Specs.tab(1).caption, c.caption);
    }
}

TEST_F(CompressorFormTest, SelectorsListSpeedsAndImpellersAndPickTheCurrentConfiguration) {
    // Two of the three share a speed, so the speed list has two entries for three configurations.
    // Number 2 is current, which is why the lists open on 3600 RPM and 12 inches.
    addConfig(3600, 10);
    addConfig(3600, 12);
    addConfig(-1, -1);
    modelCompressor().CurrentConfig = 2;
    open();
    ComboBox& speeds = form->CMB_PumpConfig[0];
    ComboBox& impellers = form->CMB_PumpConfig[1];
    ASSERT_EQ(speeds.listCount(), 2);
    EXPECT_EQ(speeds.list(0), "3600 RPM");
    EXPECT_EQ(speeds.list(1), "Unspecified RPM");
    EXPECT_EQ(speeds.text(), "3600 RPM");
    EXPECT_EQ(impellers.text(), "12 inches");
    EXPECT_TRUE(speeds.visible());
    speeds.user().choose("Unspecified RPM");
    // The impeller list depends on the speed. For the unspecified speed it has only the
    // unspecified diameter, and changing the speed selects it.
    EXPECT_EQ(impellers.text(), "Unspecified Dia.");
    EXPECT_EQ(modelCompressor().CurrentConfig, 2);  // the model is untouched until OK
    form->BTN_OK.user().click();
    // OK sorts the configurations by speed and diameter; the chosen one stays current.
    const CCompressorConfiguration* current = modelCompressor().CompConfig(modelCompressor().CurrentConfig);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->RPM, -1.0f);
    // An unspecified speed is -1 and sorts first, followed by 3600 RPM with 10 and then with 12
    // inches. The chosen configuration therefore moves from place 3 to place 1, and the stored
    // index has to follow it.
    EXPECT_EQ(modelCompressor().CompConfig(3)->ImpellerDia, 12.0f);
}

// Reads both columns of each row, from row 0 on. The constants grid has no heading row of its own,
// so nothing is skipped and an extra or a missing row makes the comparison fail.
std::vector<std::pair<std::string, std::string>> gridRows(const Grid& g) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int r = 0; r < g.rows(); ++r) rows.emplace_back(g.textMatrix(r, 0), g.textMatrix(r, 1));
    return rows;
}

// Takes the grid and the graphs through three states: a fitted curve without efficiency, measured
// points with efficiency, and no configuration at all. The first six rows are alike in all three,
// so only the rows after them are written out for each.
TEST_F(CompressorFormTest, ConstantsGridAndGraphsShowTheCurrentConfiguration) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    const Rows parameters = {{"Flow Parameter", "Volumetric Flow Rate"}, {"Flow Units", "ft3/sec"},
                             {"Pressure Parameter", "Pressure Rise"},    {"Pressure Units", "psid"},
                             {"Power/Eff. Parameter", "Efficiency"},     {"Power/Eff. Units", "Percent"}};
    // The six common rows are copied for each call, so appending to the copy leaves the original
    // list as it was for the next state.
    auto with = [&parameters](Rows tail) {
        Rows rows = parameters;
        rows.insert(rows.end(), tail.begin(), tail.end());
        return rows;
    };

    // Polynomial rise, no efficiency: its constants, "None" for the efficiency and no efficiency graph.
    addConfig(-1, -1);
    modelCompressor().CurrentConfig = 1;
    open();
    EXPECT_EQ(gridRows(form->GRD_Constants),
              with({{"COMP./FAN CONSTANTS", ""}, {"a", "100"}, {"b", "0"}, {"c", "-0.01"}, {"EFF. CONSTANTS", "None"}}));
    // Rows 0 to 5 are the settings and row 6 is the heading of the curve's section, so the first
    // constant, a, is in row 7. Its number is kept with the row as well as shown as text.
    EXPECT_EQ(form->GRD_Constants.rowData(7), 100);
    // The names are the rows' headings, and both columns are wide enough for their longest text.
    for (const auto& [name, value] : parameters) {
        // Measured in the grid's own font, since the width of a text in another font would say
        // nothing about whether it is cut off here.
        EXPECT_GE(form->GRD_Constants.colWidth(0), screen().textWidth(name, form->GRD_Constants.font())) << name;
        EXPECT_GE(form->GRD_Constants.colWidth(1), screen().textWidth(value, form->GRD_Constants.font())) << value;
    }
    EXPECT_EQ(form->GRA_Curve[0].LeftTitle, "dP (psid)");
    EXPECT_EQ(form->GRA_Curve[0].BottomTitle, "Q (ft3/sec)");
    EXPECT_EQ(form->GRA_Curve[0].GraphStyle, platform::graph::kStyleLines);  // a fitted curve: no point marks
    EXPECT_FALSE(form->TAB_Curve.tab(1).visible);
    EXPECT_EQ(form->TAB_Curve.tab(0).caption, "  Pressure Rise  ");

    // X-Y data with efficiency points: no constant rows, and the efficiency graph is drawn from the set.
    makeDataSet("RD1", {{{0, 100, 50}}, {{10, 90, 60}}, {{20, 70, 55}}});
    // The configuration used above is gone after this, so the new one becomes number 1 again and
    // can be made current by the same index.
    modelCompressor().ClearConfigs(model.RawData());
    CCompressorConfiguration& xy = addConfig(-1, -1, "RD1");
    // Type 2 stands for X-Y data. The constants that addConfig() put in are then not shown; the
    // section says "X-Y Data" and has no rows below it.
    xy.CurveFitType = 2;
    xy.EffCurveFitType = 2;
    modelCompressor().CurrentConfig = 1;
    open();
    EXPECT_EQ(gridRows(form->GRD_Constants), with({{"COMP./FAN CONSTANTS", "X-Y Data"}, {"EFF. CONSTANTS", "X-Y Data"}}));
    EXPECT_TRUE(form->TAB_Curve.tab(1).visible);
    EXPECT_EQ(form->GRA_Curve[1].LeftTitle, "Efficiency (Percent)");
    // The graph's data is read through a cursor: first the set, then the point, both counted from
    // 1. Point 2 comes from the row {10, 90, 60}, so its efficiency is 60.
    form->GRA_Curve[1].ThisSet(1);
    form->GRA_Curve[1].ThisPoint(2);
    EXPECT_FLOAT_EQ(static_cast<float>(form->GRA_Curve[1].GraphData()), 60.0f);
    EXPECT_EQ(form->GRA_Curve[1].GraphStyle, platform::graph::kStyleLinesAndSymbols);  // measured points marked

    // No configuration: five zero constants in each section.
    modelCompressor().ClearConfigs(model.RawData());
    open();
    const Rows zeros = {{"a", "0"}, {"b", "0"}, {"c", "0"}, {"d", "0"}, {"e", "0"}};
    Rows expected = {{"COMP./FAN CONSTANTS", ""}};
    expected.insert(expected.end(), zeros.begin(), zeros.end());
    expected.push_back({"EFF. CONSTANTS", ""});
    expected.insert(expected.end(), zeros.begin(), zeros.end());
    EXPECT_EQ(gridRows(form->GRD_Constants), with(expected));
}

// Both graphs are drawn over the same flow, so the maximum is one value shown in two boxes. The 80
// typed at the first graph appears at the second, and drawing from either one greys the update
// button of both. OK keeps it as the configuration's single MaxGraphX.
TEST_F(CompressorFormTest, AxisMaximumGoesToBothBoxesAndIsStoredWithTheConfiguration) {
    addConfig(-1, -1);
    modelCompressor().CurrentConfig = 1;
    open();
    EXPECT_EQ(form->TXT_MaxAxisValue[0].text(), "50");
    EXPECT_FALSE(form->BTN_UpdateGraph[0].enabled());
    form->TXT_MaxAxisValue[0].user().type("80");
    form->TAB_Curve.user().choose(0);
    EXPECT_EQ(form->TXT_MaxAxisValue[1].text(), "80");
    EXPECT_TRUE(form->BTN_UpdateGraph[0].enabled());
    form->BTN_UpdateGraph[0].user().click();
    EXPECT_FALSE(form->BTN_UpdateGraph[1].enabled());
    EXPECT_EQ(form->GRA_Curve[0].LabelXFormat, "###,###,##0");
    form->BTN_OK.user().click();
    EXPECT_EQ(modelCompressor().CompConfig(1)->MaxGraphX, 80.0f);

    // A run-out flow fixes the axis: both boxes show it and take no typing.
    modelCompressor().CompConfig(1)->RunoutFlow = 30.0f;
    modelCompressor().CompConfig(1)->RunoutFlowUnits = "ft3/sec";
    open();
    EXPECT_FALSE(form->TXT_MaxAxisValue[1].enabled());
    EXPECT_EQ(form->LBL_EndofCurve.caption(), "End of Curve:\n30 ft3/sec");
}

// A lone configuration with neither speed nor diameter leaves nothing to choose, so the lists and
// their captions are hidden together.
TEST_F(CompressorFormTest, OneConfigurationWithoutASpeedHidesTheSelectors) {
    addConfig(-1, -1);
    modelCompressor().CurrentConfig = 1;
    open();
    EXPECT_FALSE(form->CMB_PumpConfig[0].visible());
    EXPECT_FALSE(form->LBL_PumpConfig[1].visible());
}

TEST_F(CompressorFormTest, TheCurveButtonFlashesUntilTheCountIsReached) {
    // Set before open(), because the dialog starts the timer while it is being shown. The
    // compressor has no configuration, which is what makes the curve button flash.
    FoundationState().ButtonFlashPrefs.NumFlashes = 3;
    open();
    EXPECT_TRUE(form->TIM_ButtonFlash.isRunning());
    virtualClock().advance(250);
    EXPECT_EQ(form->BTN_PumpConfig.backColor(), 0xC0FFFF);
    virtualClock().advance(250);
    EXPECT_EQ(form->BTN_PumpConfig.backColor(), vbButtonFace);
    // A flash is two steps of 250, one lit and one plain, so three flashes are over after 1500.
    // The two steps above and these five come to 1750, one step more, by which time the timer must
    // have stopped with the button in its normal colour.
    virtualClock().advance(250 * 5);
    EXPECT_EQ(form->FlashesShown(), 0);
    EXPECT_FALSE(form->TIM_ButtonFlash.isRunning());
    EXPECT_EQ(form->BTN_PumpConfig.backColor(), vbButtonFace);

    // A compressor with curve data does not call for it; nor does a zero count.
    addConfig(-1, -1);
    open();
    EXPECT_FALSE(form->TIM_ButtonFlash.isRunning());
    modelCompressor().ClearConfigs(model.RawData());
    FoundationState().ButtonFlashPrefs.NumFlashes = 0;
    open();
    EXPECT_FALSE(form->TIM_ButtonFlash.isRunning());
}

// Two different things break the link to a component. Choosing another model drops it at once in
// the dialog, with a beep; other changed data, here the process, drop it when OK stores the
// junction. An OK without changes must keep it.
TEST_F(CompressorFormTest, ChangingTheModelDropsTheDatabaseChoiceAndChangedDataClearTheComponentName) {
    modelJct->CustomName = "Acme 200";
    open();
    EXPECT_EQ(form->CMB_CustomList.text(), "Acme 200");
    // OK without a change keeps the link.
    form->BTN_OK.user().click();
    EXPECT_EQ(modelJct->CustomName, "Acme 200");

    open();
    form->OPT_Thermal[1].user().click();
    form->TXT_PolytropicConstant.user().type("1.25");
    form->BTN_OK.user().click();
    EXPECT_EQ(modelJct->CustomName, "None");

    modelJct->CustomName = "Acme 200";
    open();
    // The count runs on through the test, so the beep is checked as a difference from this value.
    const int beeps = script.beeps();
    form->OPT_Type[1].user().click();
    EXPECT_EQ(form->CMB_CustomList.text(), "(None)");
    EXPECT_EQ(script.beeps(), beeps + 1);
}

// Deletes one of two configurations in the curve dialog and follows its data set to the end. In
// the dialog the set is only marked; the model's reference to it is dropped with OK. The other
// configuration keeps both its set and its reference.
TEST_F(CompressorFormTest, DeletingAConfigurationInTheCurveDialogDropsItsSharedDataReference) {
    makeDataSet("RD1", {{{0, 100, 50}}, {{10, 90, 60}}});
    makeDataSet("RD2", {{{0, 80, 50}}, {{10, 70, 60}}});
    addConfig(3600, 10, "RD1").CurveFitType = 2;
    addConfig(1800, 10, "RD2").CurveFitType = 2;
    modelCompressor().CurrentConfig = 1;
    // Both references are added by hand, as a loaded model would have them. Without the one to RD2
    // the final check would pass even if nothing had been released.
    model.FoundationPiece().RawDataManager->AddRawDataReference("RD1", 5, 0, 1);
    model.FoundationPiece().RawDataManager->AddRawDataReference("RD2", 5, 0, 1);
    open();
    script.onModal<CurveFitConfigurationForm>([this](CurveFitConfigurationForm& f) {
        TreeView& tree = f.TVW_PumpConfigs;
        // Nodes count from 1. Both speeds have a child called "10 inches", so the text alone would
        // be ambiguous and the parent's speed has to match too.
        for (int n = 1; n <= tree.nodeCount(); ++n)
            if (tree.node(n).text == "10 inches" && tree.node(tree.parent(n)).text == "1800 RPM") tree.user().click(n);
        script.expectMessage("Are you sure you want to delete the following configuration?").answer(vbYes);
        f.BTN_Delete.user().click();
        f.BTN_OK.user().click();
    });
    form->BTN_PumpConfig.user().click();
    // The two configurations have a temporary slot each, counted from 1. Deleting does not remove
    // the slot but sets its configuration index to -1, so that OK still knows which set to
    // release; afterwards its action reads -2.
    ASSERT_EQ(form->NumTempRawData(), 2);
    EXPECT_EQ(form->TempRawData(2).configIndex, -1);
    EXPECT_EQ(form->TempRawData(1).configIndex, 1);
    form->BTN_OK.user().click();
    EXPECT_EQ(form->TempRawData(2).action, -2);
    EXPECT_EQ(modelCompressor().NumConfigs(), 1);
    EXPECT_FALSE(model.FoundationPiece().RawDataManager->IsObjectReferenced("RD2", 5));
    EXPECT_TRUE(model.FoundationPiece().RawDataManager->IsObjectReferenced("RD1", 5));
    EXPECT_EQ(modelCompressor().CompConfig(1)->RawDataFileName, "RD1");
}

TEST_F(CompressorFormTest, TheSlotOfAConfigurationGivesItsDataText) {
    makeDataSet("RD1", {{{0, 100, 50}}, {{10, 90, 60}}});
    addConfig(3600, 10, "RD1").CurveFitType = 2;
    open();
    // Starting from -1 shows that the call writes both results even when it finds nothing: for
    // configuration 2, which does not exist, they become 0 and the text is empty.
    int16_t temp = -1, slot = -1;
    EXPECT_EQ(form->GetRawDataString(2, temp, slot), "");
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(temp, 0);
    // The curve dialog is opened and cancelled. Configuration 1 then has slot 1, with the index of
    // its shared set, and its text is what that set would write itself.
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) { f.BTN_Cancel.user().click(); });
    form->BTN_PumpConfig.user().click();
    const std::string text = form->GetRawDataString(1, temp, slot);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(temp, model.FoundationPiece().RawDataManager->GetDataSetIndex("RD1"));
    EXPECT_EQ(text, model.FoundationPiece().RawDataManager->RawDataSet(temp)->BuildDataSetData(true));
}

}  // namespace

namespace {

// Highlighting marks the fields that the current choices require, so it has to change when a
// choice does. Going to a fixed flow moves it from the curve's selector to the value box, and F2
// turns it all off and on again whatever the preference was at opening.
TEST_F(CompressorFormTest, F2PaintsTheRequiredFieldsOfTheCurrentChoices) {
    constexpr int32_t kLit = 0xFFFF00;
    IOFILES::SettingsState().HighlightPrefs.Highlight = true;
    open();
    EXPECT_TRUE(form->HighlightOn());
    EXPECT_EQ(form->CMB_PumpConfig[0].backColor(), kLit);
    EXPECT_EQ(form->TXT_Elevation.backColor(), kLit);
    EXPECT_EQ(form->LBL_ConnectedPipe[1].backColor(), kLit);
    EXPECT_NE(form->TXT_AssignedFlowHead.backColor(), kLit);
    EXPECT_NE(form->TXT_PolytropicConstant.backColor(), kLit);

    // The paint follows the choices: a fixed flow and a polytropic process.
    form->OPT_Type[1].user().click();
    form->OPT_Thermal[1].user().click();
    EXPECT_EQ(form->TXT_AssignedFlowHead.backColor(), kLit);
    EXPECT_EQ(form->CMB_PumpConfig[0].backColor(), vbWindowBackground);
    EXPECT_EQ(form->TXT_PolytropicConstant.backColor(), kLit);

    form->user().key(vbKeyF2);
    EXPECT_FALSE(form->HighlightOn());
    EXPECT_EQ(form->TXT_AssignedFlowHead.backColor(), vbWindowBackground);
    EXPECT_EQ(form->TXT_Elevation.backColor(), vbWindowBackground);
    // The pipe labels go back to the colour of the dialog's surface and the text boxes to the
    // window colour, so each kind of control must remember its own.
    EXPECT_EQ(form->LBL_ConnectedPipe[0].backColor(), vbButtonFace);

    // Off by preference: nothing is painted until F2.
    IOFILES::SettingsState().HighlightPrefs.Highlight = false;
    open();
    EXPECT_FALSE(form->HighlightOn());
    EXPECT_EQ(form->TXT_Elevation.backColor(), vbWindowBackground);
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_Elevation.backColor(), kLit);
}

}  // namespace

namespace {

// A compressor component of the user's library, given by its library line.
struct LibraryCompressor {
    explicit LibraryCompressor(const std::string& name, const std::string& rawData, const std::string& record) {
        // The entry is described only by its line of text, as it would be after reading a library
        // from disk. The junction inside it comes into being when the line is interpreted.
        auto entry = std::make_shared<CCustomJct>();
        entry->JctType = CJctCompressor::kTypeCode;
        entry->CustomName = name;
        entry->DBSourceNum = 0;
        // The record's fields each begin with their separator.
        entry->DataLine = name + ",16040007,2," + rawData + record;
        // Place 0 of the list stays empty and components count from 1, so this entry is number 1.
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        JunctionsProgramState().CustomJcts.push_back(entry);
    }
    // The list belongs to the whole program. Cutting it back to its empty place 0 keeps the
    // component out of later tests.
    ~LibraryCompressor() { JunctionsProgramState().CustomJcts.assign(1, nullptr); }
};

// Follows a library component from its text into the junction. Its curve and table come along;
// what belongs to the junction itself, the number of units and the transient, stays. The table
// arrives as a private copy in a temporary slot and becomes a shared set with OK.
TEST_F(CompressorFormTest, ChoosingADatabaseComponentTakesItsCurvesAndKeepsTheJunctionsOwnData) {
    // The component: one X-Y configuration at 3000 RPM with its table.
    auto source = loose();
    source->FlowUnits = "ft3/sec";
    source->PressureUnits = "psid";
    source->PowerUnits = "Percent";
    source->AddPumpConfig();
    source->CompConfig(1)->RPM = 3000.0f;
    source->CompConfig(1)->CurveFitType = 2;
    source->CurrentConfig = 1;
    CRawDataSet table;
    table.RefKey = "AcmeCurve";
    // Two groups of values share each flow: the rise in group 1 and the efficiency in group 2.
    table.ResetNumYGroups(2);
    for (float q : {0.0f, 10.0f}) {
        // The first call adds the point and returns its index, and the second puts the efficiency
        // at that same index. That makes two points, (0, 100, 60) and (10, 90, 60), and not four.
        const int32_t i = table.AddXYData(q, 100.0f - q, 1, -2);
        table.AddXYData(q, 60.0f, 2, i);
    }
    // The leading "1," announces one data set, and its text follows before the compressor's
    // record. A component without a table passes "0" instead.
    const LibraryCompressor library("Acme 200", "1," + table.BuildDataSetData(true), source->BuildJctTypeData(true));
    {
        // The component reads back as built.
        CCustomJct& entry = *JunctionsProgramState().CustomJcts[1];
        // Reads the line back before the dialog does, so a mistake in the text built above shows
        // up here and not as a puzzling failure further down. The entry is unloaded again, which
        // leaves the dialog to load it for itself.
        int16_t error = 0;
        entry.SetUpCustomData(error, "");
        ASSERT_EQ(error, 0);
        ASSERT_TRUE(entry.IsThereRawData(1));
        ASSERT_EQ(entry.InternalJctObj()->BuildJctTypeData(true), source->BuildJctTypeData(true));
        entry.UnloadCustomData();
    }

    // These two are the junction's own data, and they are set so that a component that overwrote
    // them would be noticed.
    modelCompressor().NumPumps = -2;
    modelCompressor().AddTransientData(0, 0.0f, 100.0f);
    open();
    ASSERT_EQ(form->CMB_CustomList.listCount(), 2);
    form->CMB_CustomList.user().choose("Acme 200");
    EXPECT_EQ(form->FormJctObj->CustomName, "Acme 200");
    EXPECT_EQ(form->CMB_PumpConfig[0].text(), "3000 RPM");
    ASSERT_EQ(form->NumTempRawData(), 1);
    EXPECT_EQ(form->TempRawData(1).set->NumDataPoints(), 2);
    form->BTN_OK.user().click();

    const CJctCompressor& m = modelCompressor();
    EXPECT_EQ(modelJct->CustomName, "Acme 200");
    ASSERT_EQ(m.NumConfigs(), 1);
    EXPECT_EQ(m.CompConfig(1)->RPM, 3000.0f);
    // The table became a shared set the configuration names.
    const auto shared = m.CompConfig(1)->DataSet(model.RawData());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->NumDataPoints(), 2);
    EXPECT_EQ(m.NumPumps, -2);
    ASSERT_NE(m.TransientData(0), nullptr);
    EXPECT_EQ(m.TransientData(0)->NumDataPoints(), 1);

    // Reopened and closed with OK, the junction is still that component.
    open();
    form->BTN_OK.user().click();
    EXPECT_EQ(modelJct->CustomName, "Acme 200");
    // Compares the pointers and not the contents: a second OK must go on using the same shared set
    // and must not add another copy of it.
    EXPECT_EQ(modelCompressor().CompConfig(1)->DataSet(model.RawData()), shared);

    // A name the library lacks is reported and changes nothing.
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
    modelJct->CustomName = "None";
    open();
    // The library has just been emptied, so the name is put into the list by hand. Choosing it
    // takes the path where the search finds nothing.
    form->CMB_CustomList.AddItem("Gone");
    script.expectMessage("Could not find specified custom junction type in user database.");
    form->CMB_CustomList.user().choose("Gone");
    EXPECT_EQ(form->FormJctObj->CustomName, "None");
}

}  // namespace

namespace {

// The curve dialog works on the temporary table, so a change made there must be seen when it is
// opened a second time, though the model does not have it yet. Here the first rise goes from 100
// to 95 and is still 95 on reopening, while the shared set keeps 100.
TEST_F(CompressorFormTest, ReopeningTheCurveDialogShowsTheTableEnteredBeforeOK) {
    makeDataSet("RD1", {{{0, 100, 50}}, {{10, 90, 60}}});
    CCompressorConfiguration& cfg = addConfig(-1, -1, "RD1");
    cfg.CurveFitType = 2;
    cfg.EffCurveFitType = 2;
    modelCompressor().CurrentConfig = 1;
    open();
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.GRD_Data.textMatrix(1, 2), "100");
        ASSERT_TRUE(f.GRD_Data.user().edit(1, 2, "95"));
        f.BTN_OK.user().click();
    });
    form->BTN_PumpConfig.user().click();
    // A separate handler for the second opening, queued after the first has run. It only looks,
    // and leaves with Cancel.
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.GRD_Data.textMatrix(1, 2), "95");
        f.BTN_Cancel.user().click();
    });
    form->BTN_PumpConfig.user().click();
    EXPECT_TRUE(script.done());
    // The shared set changes only with OK.
    EXPECT_EQ(model.FoundationPiece().RawDataManager->RawDataSet(model.FoundationPiece().RawDataManager->GetDataSetIndex("RD1"))->YValue(1, 1), 100.0f);
}

}  // namespace

namespace {

TEST_F(CompressorFormTest, ConstraintSelectionButtonsAndTheNotesTabPicture) {
    modelCompressor().AddConstraint("Max Power");
    modelCompressor().AddConstraint("Min Flow");
    modelJct->Notes = "Spare on the shelf";
    open();
    EXPECT_EQ(form->TAB_Specs.tab(5).picture, "IMG_Clip");
    EXPECT_EQ(form->TAB_Specs.tab(5).caption, "No&tes  ");
    tab(4);
    EXPECT_FALSE(form->LST_PumpList.enabled());
    form->OPT_Optimize[1].user().click();
    EXPECT_TRUE(form->LST_PumpList.enabled());
    form->OPT_Optimize[0].user().click();
    // Button 1 clears the selection and comes before each of the other two. Buttons 0 and 2
    // therefore both start from nothing selected, and a full selection after them is their own
    // doing.
    const struct {
        int button;
        bool first, second;
    } steps[] = {{1, false, false}, {0, true, true}, {1, false, false}, {2, true, true}};
    for (const auto& s : steps) {
        form->BTN_SelectConstraint[s.button].user().click();
        EXPECT_EQ(form->LST_Constraints.selected(0), s.first) << s.button;
        EXPECT_EQ(form->LST_Constraints.selected(1), s.second) << s.button;
    }
    // Clears the selection once more, so that the choice that follows is the only one and OK
    // stores one constraint out of the two.
    form->BTN_SelectConstraint[1].user().click();
    form->LST_Constraints.user().choose("Max Power");
    tab(5);
    form->BTN_ClearText.user().click();
    // The clip appears only while there are notes, so clearing the text removes it at once, before
    // OK.
    EXPECT_EQ(form->TAB_Specs.tab(5).picture, "");
    form->BTN_OK.user().click();
    EXPECT_EQ(modelCompressor().ConstraintCount(), 1);
    EXPECT_EQ(modelCompressor().ConstraintName(1), "Max Power");
    EXPECT_EQ(modelJct->Notes, "");
}

}  // namespace

namespace {

// The copy-data chooser, copying the other junction's data unless the user cancels, and the quick graph of a
// transient table: both windows live above the dialog.
class RecordingSameAs : public Junction::JctSameAsChooser {
public:
    std::vector<std::string> calls;
    // Read at each call, so one object can play both the user who cancels and the one who goes
    // ahead.
    bool cancelCopy = false;
    // Writes down index, number and source, such as "same as 2 8", before it does anything else,
    // so cancelled calls are recorded too. Otherwise it fills the scratch junction it is given
    // from the junction at that index; the dialog then takes over the scratch.
    bool ShowJctSameAs(const Model&, Form&, int16_t otherIndex, int16_t otherNumber, bool fromParent, CJctCommon& scratch) override {
        calls.push_back("same as " + std::to_string(otherIndex) + " " + std::to_string(otherNumber) +
                        (fromParent ? " parent" : ""));
        if (cancelCopy) return false;
        // The 5 is the number of the junction being edited. The copy takes the other compressor's
        // data under this number, so the edited junction does not become a second number 8.
        scratch.CopyMeFrom(*OpenModel().JunctionList().Junctions[static_cast<size_t>(otherIndex)], 5, OpenModel().RawData());
        return true;
    }
};

class RecordingGraph : public Junction::QuickGraphWindow {
public:
    std::vector<std::string> calls;
    // Keeps the axis titles and the number of points in one line with the count at its end, where
    // a test can read it without knowing the titles.
    void ShowTransientData(const Model&, Form&, const CRawDataSet& data, const std::string& x, const std::string& y) override {
        calls.push_back(x + " " + y + " " + std::to_string(data.NumDataPoints()));
    }
};

class ChangeReportingShell : public DialogLinks::Shell {
public:
    std::vector<bool> changes;
    void MarkModelChanged(const Model&, bool defined) override { changes.push_back(defined); }
};

// Exercises what the junction dialogs have in common: notes, pasting into a table, shifting times,
// the quick graph and the report of a change to the shell.
TEST_F(CompressorFormTest, SharedDialogCodeLoadsAndStoresTheTemplateAndServesTheTables) {
    RecordingGraph graph;
    // The link is declared after the object it points to, so it is undone before that object is
    // destroyed. The same order holds for the other links in these tests.
    Link<Junction::QuickGraphWindow>::Scoped graphLink(&graph);
    ChangeReportingShell shell;
    Link<DialogLinks::Shell>::Scoped shellLink(&shell);
    modelJct->Notes = "old";
    open();
    EXPECT_EQ(form->TXT_Notes.text(), "old");
    tab(3);
    // Tabs part the columns and line ends the rows. Pasting starts at the selected cell (1, 1), so
    // the 75 lands in row 2, column 2.
    platform::system::clipboard().SetText("10\t70\r\n20\t75\r\n");
    form->GRD_EfficiencyData.select(1, 1);
    script.expectPopup("Junction").pick(1);
    form->BTN_EditLossGrid.user().click();
    EXPECT_EQ(form->GRD_EfficiencyData.textMatrix(2, 2), "75");
    tab(2);
    ASSERT_TRUE(form->GRD_TransientData[0].user().edit(1, 1, "0"));
    ASSERT_TRUE(form->GRD_TransientData[0].user().edit(1, 2, "100"));
    ASSERT_TRUE(form->GRD_TransientData[0].user().edit(2, 1, "5"));
    ASSERT_TRUE(form->GRD_TransientData[0].user().edit(2, 2, "80"));
    // The fifth entry of the menu shifts the times of the table, and asks for the offset in a
    // small window of its own. Adding -5 turns the times 0 and 5 into -5 and 0.
    script.expectPopup("Transient").pick(5);
    script.onModal<NameForm>([](NameForm& f) {
        EXPECT_EQ(f.caption(), " Time Offset ");
        f.TXT_Name.user().type("-5");
        f.BTN_OK.user().click();
    });
    form->BTN_EditTransGrid.user().click();
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(1, 1), "-5");
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(2, 1), "0");
    form->BTN_ShowGraph[0].user().click();
    ASSERT_EQ(graph.calls.size(), 1u);
    // The recorded line ends in the number of points, so only its last two characters are compared
    // and the axis titles stay out of the test.
    EXPECT_EQ(graph.calls[0].substr(graph.calls[0].size() - 2), " 2");
    tab(5);
    form->TXT_Notes.user().type("applied");
    form->BTN_OK.user().click();
    EXPECT_EQ(modelJct->Notes, "applied");
    EXPECT_EQ(shell.changes.size(), 1u);
}

}  // namespace

namespace {

// The usage number decides how the dialog behaves. In this table 0 and 1 can be edited while 3 and
// 4 only show the junction, with "Close" in place of "Cancel" and no OK. Usage 1, the global edit
// template, has no status page, since a template may leave things undefined.
TEST_F(CompressorFormTest, UsageDecidesReadOnlyAndTheStatusTabListsWhatIsUndefined) {
    const struct {
        int32_t usage;
        bool okVisible;
        const char* cancelCaption;
        bool statusTab;
    } cases[] = {{0, true, "Cancel", true}, {1, true, "Cancel", false}, {3, false, "Close", true}, {4, false, "Close", true}};
    for (const auto& c : cases) {
        // Built here and not by open(), because the usage has to be set between the construction
        // and Show().
        form = std::make_unique<CompressorForm>(OpenModel());
        form->CurrentJctIndex = 1;
        form->FormUsage(c.usage);
        form->Show();
        EXPECT_EQ(form->BTN_OK.visible(), c.okVisible) << c.usage;
        EXPECT_EQ(form->LBL_ReadOnly.visible(), !c.okVisible) << c.usage;
        EXPECT_EQ(form->BTN_Cancel.caption(), c.cancelCaption) << c.usage;
        EXPECT_EQ(form->TAB_Specs.tab(6).visible, c.statusTab) << c.usage;
    }
    open();
    form->OPT_Type[1].user().click();
    tab(6);
    const std::vector<std::string> expected = form->FormJctObj->ShowSpecWindowStatus(model.RawData());
    // An empty list would make the comparison below pass without comparing anything. The fixed
    // flow was chosen and left without a value so that something is undefined.
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(form->LST_Undefined.listCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(form->LST_Undefined.list(static_cast<int>(i)), expected[i]);
}

}  // namespace

namespace {

// One event is in use, while the second still holds data from earlier. The first is shown, changed
// and stored; the second has no controls on the screen and must come out of OK as it went in.
TEST_F(CompressorFormTest, ASingleEventShowsAndStoresOnlyTheFirstEvent) {
    CJctCompressor& m = modelCompressor();
    // The value 1 is the start by a single event, against 0 for a start by time.
    m.AbsoluteTime = 1;
    m.Event[0].EventParameter = 1;
    // The stored operator is a code and not a position in a sentence: 4 reads "Less Than", and the
    // "Greater Than" chosen below is stored as 0.
    m.Event[0].EventOperator = 4;
    m.Event[0].EventValue = 50.0f;
    m.Event[0].EventValueUnits = "psia";
    m.Event[1].EventParameter = 7;
    m.Event[1].EventValue = 9.0f;
    open();
    EXPECT_EQ(form->CMB_EventParameter[0].text(), "Pressure Static at Pipe");
    EXPECT_EQ(form->CMB_EventOperator[0].text(), "Less Than");
    EXPECT_EQ(form->TXT_EventValue[0].text(), "50");
    tab(2);
    form->TAB_Event.user().choose(0);
    form->CMB_EventOperator[0].user().choose("Greater Than");
    // The dialog's own compressor is the one offered for a speed event.
    ASSERT_GE(CommonControls::FindComboItemByData(form->CMB_EventParameter[0], 7), 0);
    form->TXT_EventValue[0].user().type("60");
    form->CMB_EventValueUnits[0].user().choose("psig");
    form->BTN_OK.user().click();
    EXPECT_EQ(m.Event[0].EventParameter, 1);
    EXPECT_EQ(m.Event[0].EventOperator, 0);
    EXPECT_EQ(m.Event[0].EventValue, 60.0f);
    EXPECT_EQ(m.Event[0].EventValueUnits, "psig");
    // The second event is not shown for a single event, and keeps what it held.
    EXPECT_EQ(m.Event[1].EventParameter, 7);
    EXPECT_EQ(m.Event[1].EventValue, 9.0f);
}

}  // namespace

namespace {

// Opens the dialog as the component editor does, with usage 2 and a library index in place of a
// junction. It runs modally, so the checks inside it sit in a handler. The result goes to place 0
// of the junction list, where the editor collects it, and the real junction keeps its record.
TEST_F(CompressorFormTest, TheDatabaseEditorOpensTheDialogOnAComponentWithoutAModelJunction) {
    auto source = loose();
    source->FlowUnits = "ft3/sec";
    source->PressureUnits = "psid";
    source->PowerUnits = "Percent";
    source->AddPumpConfig();
    source->CompConfig(1)->RPM = 1750.0f;
    source->CompConfig(1)->NumCurveFitConsts = 2;
    source->CompConfig(1)->CurveFitConstant(0, 40.0f);
    source->CurrentConfig = 1;
    const LibraryCompressor library("Acme 300", "0", source->BuildJctTypeData(true));
    const std::string before = modelRecord();
    // Only stands for the window that owns the dialog.
    Form editor("CustomJctForm");
    CompressorForm dialog(OpenModel());
    dialog.FormUsage(2);
    script.onModal<CompressorForm>([](CompressorForm& f) {
        EXPECT_EQ(f.FormJctObj->CustomName, "Acme 300");
        EXPECT_EQ(f.CMB_PumpConfig[0].text(), "1750 RPM");
        EXPECT_FALSE(f.TXT_JctNumber.enabled());
        f.BTN_OK.user().click();
    });
    // The index counts from 1 in the library's list, so this is the component made above. The call
    // returns when the handler has pressed OK.
    dialog.ShowCustomJctEdit(editor, 1);
    EXPECT_FALSE(dialog.Cancelled);
    // The specific type comes back as a general pointer. A cast that fails gives null, so it is
    // checked before the constant is read.
    const auto* edited = dynamic_cast<CJctCompressor*>(dialog.FormJctObj->SpecificJunctionType());
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->CompConfig(1)->CurveFitConstant(0), 40.0f);
    EXPECT_EQ(modelRecord(), before);
    // The editor takes the entry back from the scratch junction.
    ASSERT_FALSE(model.JunctionList().Junctions.empty());
    ASSERT_NE(model.JunctionList().Junctions[0], nullptr);
    EXPECT_EQ(model.JunctionList().Junctions[0]->CustomName, "Acme 300");
    EXPECT_EQ(compressorOf(*model.JunctionList().Junctions[0]).CompConfig(1)->CurveFitConstant(0), 40.0f);
}

class CountingClearShell : public DialogLinks::Shell {
public:
    int questions = 0;
    // Answers 0 without showing anything and counts the question. The count is the point: for a
    // template it has to stay at zero.
    int16_t ConfirmClearResults(const Model&) override {
        ++questions;
        return 0;
    }
};

// A template belongs to no junction, so the dialog is opened with index 0, without a number and
// without pipes. OK writes it to the scratch junction at place 0 and closes, and there is no
// question about clearing results because no model data change.
TEST_F(CompressorFormTest, AGlobalEditTemplateIsWrittenIntoTheScratchJunctionWithoutAQuestion) {
    CountingClearShell shell;
    Link<DialogLinks::Shell>::Scoped linked(&shell);
    const std::string before = modelRecord();
    form = std::make_unique<CompressorForm>(OpenModel());
    form->FormUsage(1);
    form->CurrentJctIndex = 0;
    form->Show();
    EXPECT_EQ(form->TXT_JctNumber.text(), "");
    EXPECT_EQ(form->LBL_ConnectedPipe[0].caption(), "None");
    tab(1);
    form->TXT_Speed.user().type("80");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(shell.questions, 0);
    ASSERT_FALSE(model.JunctionList().Junctions.empty());
    ASSERT_NE(model.JunctionList().Junctions[0], nullptr);
    EXPECT_FLOAT_EQ(compressorOf(*model.JunctionList().Junctions[0]).Speed, 0.8f);
    EXPECT_EQ(modelRecord(), before);
}

}  // namespace

namespace {

TEST_F(CompressorFormTest, PositionFormCentresOverTheMainWindowOrMovesToThePlaceGiven) {
    Form main("MainForm");
    // With these figures the centred dialog must stand at 1000 + 3000 = 4000 from the left and 500
    // + 2000 = 2500 from the top.
    main.Move(1000, 500, 12000, 9000);
    setMainForm(&main);
    CompressorForm dialog(OpenModel());
    dialog.Move(0, 0, 6000, 5000);
    // Two times -1 asks for the centre of the main window; other values are taken as the place
    // itself, as the second call shows.
    dialog.PositionForm(-1.0f, -1.0f);
    EXPECT_EQ(dialog.left(), 1000 + (12000 - 6000) / 2);
    EXPECT_EQ(dialog.top(), 500 + (9000 - 5000) / 2);
    dialog.PositionForm(300.0f, 450.0f);
    EXPECT_EQ(dialog.left(), 300);
    EXPECT_EQ(dialog.top(), 450);
    // The main window is a local object here, so the program must forget it before it goes out of
    // scope.
    setMainForm(nullptr);
}

}  // namespace

namespace {

// The same choice is made twice, once cancelled and once carried out. Cancelling leaves the
// controls as they were; copying fills them from the other compressor, but the model waits for OK
// in both cases.
TEST_F(CompressorFormTest, CopyDataFromAnotherCompressorReplacesTheWorkingCopyOnlyWhenChosen) {
    RecordingSameAs services;
    Link<Junction::JctSameAsChooser>::Scoped scope(&services);
    auto other = placed(8, 2);
    model.JunctionList().NumJcts = 2;
    CJctCompressor& source = compressorOf(*other);
    source.NumPumps = 4;
    source.ThermalEffType = 1;
    source.PolytropicConstant(1.4f);
    const std::string before = modelRecord();
    // Cancel comes first, so the loop ends with a dialog that holds the copied data, and the OK
    // after it has something to store.
    for (bool cancel : {true, false}) {
        services.cancelCopy = cancel;
        open();
        ASSERT_EQ(form->CMB_SameAs.listCount(), 1);
        services.calls.clear();
        form->CMB_SameAs.user().choose(0);
        ASSERT_EQ(services.calls.size(), 1u);
        EXPECT_EQ(services.calls[0], "same as 2 8");
        EXPECT_EQ(form->OPT_MultiplePumps[1].value(), !cancel);
        EXPECT_EQ(form->TXT_PolytropicConstant.text(), cancel ? "" : "1.4");
        // Nothing reaches the model before OK; the scratch junction is gone again.
        EXPECT_EQ(modelRecord(), before);
        // The scratch place in the list must be empty again after either answer, or later code
        // could take the leftover for a junction.
        EXPECT_EQ(model.JunctionList().Junctions[0], nullptr);
    }
    form->BTN_OK.user().click();
    EXPECT_EQ(modelCompressor().NumPumps, 4);
    EXPECT_EQ(modelJct->Number(), 5);
}

}  // namespace

namespace {

// The parameter preferences are shared by every test: each test here puts them back.
class ElevationPreferenceTest : public CompressorFormTest {
protected:
    // The copy is made after the base fixture has been built and before the test sets its own
    // values. The destructor puts it back while the model is still there.
    ElevationPreferenceTest() : saved_(model.PipeGroups().ParameterPrefs) {}
    ~ElevationPreferenceTest() override { model.PipeGroups().ParameterPrefs = saved_; }

private:
    ParameterPreferences saved_;
};

// The mode has three values: 0 asks for no default, 1 for a fixed one and 2 for the elevation used
// last. Only 2 makes OK write the entered 12 meters into the preference; with 0 and 1 it must stay
// at 5 feet.
TEST_F(ElevationPreferenceTest, OnlyTheMostRecentModeRemembersTheAppliedElevation) {
    for (const int16_t mode : {0, 1, 2}) {
        model.PipeGroups().ParameterPrefs.ElevationSpecified = mode;
        model.PipeGroups().ParameterPrefs.DefaultElevation = 5;
        model.PipeGroups().ParameterPrefs.DefaultElevationUnits = "feet";
        modelJct->ElevationUnits("meters");
        open();
        form->TXT_Elevation.user().type("12");
        form->BTN_OK.user().click();
        // Asserted first, because the check of the preference says little if the junction itself
        // never took the elevation.
        ASSERT_FLOAT_EQ(modelJct->Elevation(), 12.0f) << mode;
        EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevation, mode == 2 ? 12.0f : 5.0f) << mode;
        EXPECT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevationUnits, mode == 2 ? "meters" : "feet") << mode;
    }
}

// Uses mode 2, the one that would remember, so the unchanged 5 feet can only be due to Cancel.
TEST_F(ElevationPreferenceTest, CancelRemembersNothing) {
    model.PipeGroups().ParameterPrefs.ElevationSpecified = 2;
    model.PipeGroups().ParameterPrefs.DefaultElevation = 5;
    model.PipeGroups().ParameterPrefs.DefaultElevationUnits = "feet";
    open();
    form->TXT_Elevation.user().type("12");
    form->BTN_Cancel.user().click();
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevation, 5.0f);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevationUnits, "feet");
}

// The box is filled with the default only in mode 2 and only when the default has a unit. With
// "None" as its unit the 7.5 would be a number without meaning, and the box stays empty.
TEST_F(ElevationPreferenceTest, AnEmptyElevationBoxShowsTheDefaultWhenAskedFor) {
    const struct {
        int16_t mode;
        const char* units;
        const char* shown;
    } cases[] = {{0, "feet", ""}, {1, "feet", ""}, {2, "meters", "7.5"}, {2, "None", ""}};
    for (const auto& c : cases) {
        model.PipeGroups().ParameterPrefs.ElevationSpecified = c.mode;
        model.PipeGroups().ParameterPrefs.DefaultElevation = 7.5f;
        model.PipeGroups().ParameterPrefs.DefaultElevationUnits = c.units;
        open();
        EXPECT_EQ(form->TXT_Elevation.text(), c.shown) << c.mode << " " << c.units;
        if (*c.shown) {
            EXPECT_EQ(form->CMB_ElevationUnits.text(), c.units) << c.mode;
        }
    }
}

// A new junction takes the default in both modes 1 and 2. In mode 0 it starts at 0 with the unit
// "None", although a default of 3 feet is stored.
TEST_F(ElevationPreferenceTest, NewJunctionsTakeTheDefaultOnlyWhenAskedFor) {
    model.PipeGroups().ParameterPrefs.DefaultElevation = 3;
    model.PipeGroups().ParameterPrefs.DefaultElevationUnits = "feet";
    for (const int16_t mode : {0, 1, 2}) {
        model.PipeGroups().ParameterPrefs.ElevationSpecified = mode;
        // A new junction of the model whose preferences these are.
        const CJctCommon fresh(model.PipeGroups());
        EXPECT_FLOAT_EQ(fresh.Elevation(), mode == 0 ? 0.0f : 3.0f) << mode;
        EXPECT_EQ(fresh.ElevationUnits(), mode == 0 ? "None" : "feet") << mode;
    }
}

// The workspace shows whether a junction has a transient that varies, so a redraw is due when that
// changes and not whenever a number does. From 100 to 90 the flat table starts to vary, and from
// 50 to 100 it stops; from 50 to 90 it varied before and still does.
TEST_F(CompressorFormTest, ATransientThatStartsOrStopsVaryingAsksForARedraw) {
    const struct {
        float before;  // the model's second point; 100 keeps its transient flat
        const char* entered;
        bool redraw;
    } cases[] = {{100, "90", true}, {100, "100", false}, {50, "100", true}, {50, "90", false}};
    for (const auto& c : cases) {
        CJctCompressor& m = modelCompressor();
        // The round before stored its own points through OK. They are removed first, so that the
        // table has just the two points given here.
        m.ClearAllTransientData(0, false);
        m.AddTransientData(0, 0, 100);
        m.AddTransientData(0, 10, c.before);
        open();
        // A fixed mass flow needs no curve and lets the dialog be accepted with a single value
        // entered.
        form->OPT_Type[2].user().click();
        form->TXT_AssignedFlowHead.user().type("10");
        form->CMB_FlowHeadUnits.user().choose("lbm/sec");
        tab(2);
        form->OPT_AbsoluteTransient[1].user().click();
        ASSERT_TRUE(form->GRD_TransientData[0].user().edit(1, 1, "0"));
        ASSERT_TRUE(form->GRD_TransientData[0].user().edit(1, 2, "100"));
        ASSERT_TRUE(form->GRD_TransientData[0].user().edit(2, 1, "10"));
        ASSERT_TRUE(form->GRD_TransientData[0].user().edit(2, 2, c.entered));
        // Lowered right before OK, so that a flag raised earlier, in setting up or in opening the
        // dialog, cannot be taken for the result.
        PipesState().WorkspaceRedrawNeeded = false;
        form->BTN_OK.user().click();
        // Makes sure that OK was accepted. A refused OK would leave the flag down and look like
        // the cases that expect no redraw.
        ASSERT_FALSE(form->visible()) << c.before << " " << c.entered;
        EXPECT_EQ(PipesState().WorkspaceRedrawNeeded, c.redraw) << c.before << " " << c.entered;
    }
}

}  // namespace

namespace {

// In a child scenario the list gains an entry for the same junction in the parent, in front of the
// others. Its index belongs to the parent's list: junction 5 is fourth among 1, 2, 4, 5 and 9, so
// the entry holds 4, and the chooser is told so by the parent flag and a number of 0.
TEST_F(CompressorFormTest, CopyDataFromOffersTheParentScenariosJunctionWhenItHoldsOne) {
    RecordingSameAs services;
    Link<Junction::JctSameAsChooser>::Scoped scope(&services);
    services.cancelCopy = true;
    auto other = placed(8, 2);
    model.JunctionList().NumJcts = 2;
    // Without a parent only the other compressor is listed.
    open();
    ASSERT_EQ(form->CMB_SameAs.listCount(), 1);
    // The parent scenario holds junction 5 (this compressor) fourth.
    testsupport::ChildScenario child(model, {1, 2, 4, 5, 9});
    open();
    // The parent's entry comes first and hands the chooser no junction number of this scenario.
    ASSERT_EQ(form->CMB_SameAs.listCount(), 2);
    EXPECT_EQ(form->CMB_SameAs.list(0), "Parent Junction Data");
    EXPECT_EQ(form->CMB_SameAs.itemData(0), 4);
    services.calls.clear();
    form->CMB_SameAs.user().choose(0);
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls[0], "same as 4 0 parent");
    // The entry of the other compressor still names that junction.
    services.calls.clear();
    // The other compressor has moved down one line. It is still called by its own index and
    // number, so the dialog must go by the data of the entry and not by its position.
    form->CMB_SameAs.user().choose(1);
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls[0], "same as 2 8");
}

}  // namespace

namespace {

// The Find window and the workspace as a jump sees them: the Find window answers with `answer` (or cancels).
class JumpWorkspace : public DialogLinks::Workspace {
public:
    bool choose = false;
    int16_t answerJct = 0, answerPipe = 0;
    std::vector<std::string> calls;
    // Records what the dialog passes in before changing it. On a cancel both values stay as they
    // came, and otherwise they are replaced with the answer, where 0 means that kind of object was
    // not chosen.
    bool ShowJump(Form&, int16_t& jct, int16_t& pipe) override {
        calls.push_back("find " + std::to_string(jct) + " " + std::to_string(pipe));
        if (!choose) return false;
        jct = answerJct;
        pipe = answerPipe;
        return true;
    }
    void SelectSingleObject(int16_t jct) override { calls.push_back("select " + std::to_string(jct)); }
    void SetModelDataJumpTarget(int16_t jct, int16_t pipe) override {
        calls.push_back("model data " + std::to_string(jct) + " " + std::to_string(pipe));
    }
    // Writes down the icon offered, then always answers with 17040 and a picture name made from
    // it, so a test can tell the new icon from the old.
    bool ChooseJctIcon(Form& over, int16_t jctType, const std::string&, std::string& choice,
                       std::string& picture) override {
        calls.push_back("icon " + over.name() + " " + std::to_string(jctType) + " " + choice);
        choice = "17040";
        picture = "icon 17040";
        return true;
    }
};

class CompressorJump : public CompressorFormTest {
protected:
    // The workspace is declared before the link and so exists when the link takes its address. It
    // also outlives the link when the fixture is torn down.
    CompressorJump() : linked(&workspace) {}
    JumpWorkspace workspace;
    Link<DialogLinks::Workspace>::Scoped linked;
};

// A jump first applies the entries, as OK would, and then asks where to go. When the user gives up
// at that point, the speed of 0.8 is already in the model and Cancel could no longer take it back.
// It is therefore greyed, and the close box counts as OK.
TEST_F(CompressorJump, CancelledFindWindowKeepsTheAppliedEntriesAndTheCloseBoxIsThenOk) {
    open();
    tab(1);
    form->TXT_Speed.user().type("80");
    form->BTN_Jump.user().click();
    EXPECT_EQ(workspace.calls, std::vector<std::string>{"find 0 0"});
    EXPECT_FLOAT_EQ(modelCompressor().Speed, 0.8f);
    EXPECT_TRUE(form->visible());
    EXPECT_FALSE(form->BTN_Cancel.enabled());
    EXPECT_EQ(form->JumpToJctIndex, 0);
    form->user().close();
    EXPECT_FALSE(form->visible());
    EXPECT_FALSE(form->Cancelled);
}

// A target of the same kind does not need another dialog: this one loads the new junction and
// stays open. Because it handled the jump itself, it leaves no target for its opener.
TEST_F(CompressorJump, ChoosingAnotherCompressorReloadsTheDialogInPlace) {
    auto other = placed(8, 2);
    model.JunctionList().NumJcts = 2;
    workspace.choose = true;
    workspace.answerJct = 2;
    open();
    EXPECT_EQ(form->TXT_JctNumber.text(), "5");
    form->BTN_Jump.user().click();
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->CurrentJctIndex, 2);
    EXPECT_EQ(form->TXT_JctNumber.text(), "8");
    // The order matters as well as the calls: first the question, then the new target for the
    // model data window, then the selection in the workspace.
    EXPECT_EQ(workspace.calls, (std::vector<std::string>{"find 0 0", "model data 2 0", "select 2"}));
    EXPECT_TRUE(form->BTN_Cancel.enabled());
    EXPECT_EQ(form->JumpToJctIndex, 0);
}

// A label without a pipe reads "None". A double click there must do nothing at all, not even apply
// the entries, and so Cancel is still available.
TEST_F(CompressorJump, ALabelNamingNoPipeDoesNotJump) {
    open();
    ASSERT_EQ(form->LBL_ConnectedPipe[0].caption(), "None");
    form->LBL_ConnectedPipe[0].user().doubleClick();
    EXPECT_TRUE(workspace.calls.empty());
    EXPECT_TRUE(form->BTN_Cancel.enabled());
}

// A compressor dialog cannot show a pipe. It closes and leaves the pipe's index for its opener,
// which opens the right dialog; the junction's index stays 0, so the opener can tell which of the
// two is meant.
TEST_F(CompressorJump, ChoosingAPipeHandsTheTargetToTheOpener) {
    workspace.choose = true;
    workspace.answerPipe = 3;
    open();
    form->BTN_Jump.user().click();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(form->JumpToPipeIndex, 3);
    EXPECT_EQ(form->JumpToJctIndex, 0);
    EXPECT_EQ(workspace.calls.back(), "model data 0 3");
}

TEST_F(CompressorJump, F5MovesToTheNextNumberAndCtrlF5ToThePrevious) {
    open();
    // A model of one junction has nowhere to go.
    form->user().key(116);
    EXPECT_TRUE(workspace.calls.empty());
    auto other = placed(8, 2);
    auto third = placed(3, 3);
    model.JunctionList().NumJcts = 3;
    // Numbers 5, 8 and 3: F5 moves from 5 on to 8 without the Find window, Ctrl+F5 from 8 back to 5.
    form->user().key(116);
    EXPECT_EQ(form->CurrentJctIndex, 2);
    form->user().key(116, vbCtrlMask);
    EXPECT_EQ(form->CurrentJctIndex, 1);
    // Two moves give two calls each and no "find" among them, which shows that the keys go
    // straight to the neighbour.
    EXPECT_EQ(workspace.calls, (std::vector<std::string>{"model data 2 0", "select 2", "model data 1 0", "select 1"}));
}

TEST_F(CompressorJump, HelpIconChooserAndIconSize) {
    open();
    // Earlier help requests are dropped, so that exactly the two made here, by key and by button,
    // are counted.
    platform::system::clearHelpRequests();
    form->user().key(vbKeyF1);
    form->BTN_Help.user().click();
    ASSERT_EQ(platform::system::helpRequests().size(), 2u);
    EXPECT_EQ(platform::system::helpRequests()[1].data, 539);
    // The icon frame stands on the "Optional" tab.
    tab(3);
    form->BTN_ChangeIcon.user().click();
    EXPECT_EQ(workspace.calls.back(), "icon CompressorForm 17 17010");
    EXPECT_EQ(form->IMG_Icon.picture(), "icon 17040");
    // The icon is stored as a position and not by its identifier: the chosen 17040 becomes index
    // 4.
    EXPECT_EQ(form->FormJctObj->IconIndex, 4);
    // Unticked, the size offered is the default of the compressor's model.
    const int16_t sizeBefore = OpenModel().WorkspacePrefs().IconSizePercent;
    OpenModel().WorkspacePrefs().IconSizePercent = 50;
    // The box is ticked by the program first, so the user's click is sure to untick it, whatever
    // the junction held.
    form->CHK_DefaultIconSize.setValue(vbChecked);
    form->CHK_DefaultIconSize.user().click();
    EXPECT_TRUE(form->CMB_IconSize.enabled());
    EXPECT_EQ(form->CMB_IconSize.text(), "50%");
    OpenModel().WorkspacePrefs().IconSizePercent = sizeBefore;
}

TEST_F(CompressorJump, EquationPictureShowsTheCurrentConfigurationsForm) {
    // Set before addConfig(), which picks its units by it. Head rise makes the equation start with
    // dH, and the three constants of the added curve carry it up to Q^2.
    modelCompressor().PressureType = 0;
    addConfig(-1, -1);
    modelCompressor().CurrentConfig = 1;
    open();
    EXPECT_EQ(form->IMG_Equation.picture(), "equation:dH = a + bQ + cQ^2");
}

}  // namespace

namespace compressor_optimization_lists {

// The optimizer as the compressor dialog sees it: two lists, two sets, compressor 4 a link basis.
struct FakeOptimizer : OptimizerSets {
    std::vector<std::string> lists{"List A", "List B"};
    std::vector<std::string> sets{"Max Power", "Min Flow"};
    // What the lists will be after the user has worked in the optimizer's window. A test fills
    // these before it presses the button that opens the window.
    std::vector<std::string> listsAfter, setsAfter;
    int opened = 0;
    std::vector<std::string> PipeSizeRangeNames(const Model&) const override { return {}; }
    std::vector<std::string> PipeConstraintSetNames(const Model&) const override { return {}; }
    bool DependentDesignCasesEnabled(const Model&) const override { return false; }
    std::vector<LinkChoice> LinkToCompressors(const Model&) const override { return {{"4", 4}}; }
    std::vector<std::string> CompressorListNames(const Model&) const override { return lists; }
    // Answers for the compressor's type only. A dialog that asked with a different type would get
    // an empty list, and the tests that count the constraints would fail.
    std::vector<std::string> JunctionConstraintSetNames(const Model&, int16_t jctType) const override {
        return jctType == 17 ? sets : std::vector<std::string>{};
    }
    // Stands for the whole visit to the optimizer's window: it swaps both lists at once and
    // returns, and the dialog then has to read them again.
    void ShowJunctionOptimizationParameters(const Model&, platform::ui::Form&, int16_t jctType, const std::string&) override {
        EXPECT_EQ(jctType, 17);
        ++opened;
        lists = listsAfter;
        sets = setsAfter;
    }
};

class CompressorOptimizationTab : public CompressorFormTest {
protected:
    FakeOptimizer optimizer;
    OptimizerSetsLink::Scoped optimizerLink{&optimizer};
};

// Opening and pressing OK without touching anything must be neutral. The list, the link, the flag
// of 5 and the constraint are each found in the offered choices, shown as selected and stored
// again unchanged.
TEST_F(CompressorOptimizationTab, OpenAndOkKeepTheListAndTheLink) {
    CJctCompressor& m = modelCompressor();
    m.OptimizeFlag = 5;
    m.CompressorListName = "List B";
    m.LinkData = 4;
    m.AddConstraint("Min Flow");
    open();
    tab(4);
    EXPECT_EQ(form->LST_Constraints.listCount(), 2);
    EXPECT_TRUE(form->LST_Constraints.selected(1));
    EXPECT_EQ(form->LST_PumpList.listIndex(), 1);
    EXPECT_TRUE(form->OPT_Linking[2].value());
    EXPECT_EQ(form->CMB_LinkToPump.text(), "4");
    form->BTN_OK.user().click();
    EXPECT_EQ(m.CompressorListName, "List B");
    EXPECT_EQ(m.LinkData, 4);
    EXPECT_EQ(m.OptimizeFlag, 5);
    std::vector<std::string> names;
    // The compressor counts its constraints from 1 up to and including the count, unlike the
    // dialog's lists, which start at 0.
    for (int16_t i = 1; i <= m.ConstraintCount(); ++i) names.push_back(m.ConstraintName(i));
    EXPECT_EQ(names, (std::vector<std::string>{"Min Flow"}));
}

TEST_F(CompressorOptimizationTab, OptSummaryButtonOpensTheSummary) {
    struct CountingSummary : OptimizationSummary {
        int shown = 0;
        void ShowOptimizationSummary(const Model&, platform::ui::Form&) override { ++shown; }
    } summary;
    Link<OptimizationSummary>::Scoped summaryLink{&summary};
    open();
    tab(4);
    EXPECT_EQ(form->BTN_OptSummary.caption(), "Opt. Summar&y...");
    form->BTN_OptSummary.user().click();
    EXPECT_EQ(summary.shown, 1);
    form->BTN_Cancel.user().click();
}

TEST_F(CompressorOptimizationTab, ADeletedListIsToldAndTheOtherChoicesStay) {
    CJctCompressor& m = modelCompressor();
    m.CompressorListName = "List A";
    m.AddConstraint("Max Power");
    open();
    tab(4);
    // Adds a choice that only the dialog knows, beside the stored "Max Power". Both have to
    // survive the refresh, so the dialog must take the selection from its own list and not from
    // the junction.
    form->LST_Constraints.user().choose("Min Flow");
    optimizer.listsAfter = {"List B"};
    // The order is turned round and a name is added. Selections kept by position would still look
    // right for the first two, but "New" must stay unselected.
    optimizer.setsAfter = {"Min Flow", "Max Power", "New"};
    script.expectMessage("Compressor List List A was deleted. No List is currently specified for this pump.");
    form->BTN_Constraints.user().click();
    EXPECT_EQ(optimizer.opened, 1);
    EXPECT_EQ(form->LST_PumpList.listIndex(), -1);
    std::vector<std::string> chosen;
    for (int i = 0; i < form->LST_Constraints.listCount(); ++i)
        if (form->LST_Constraints.selected(i)) chosen.push_back(form->LST_Constraints.list(i));
    EXPECT_EQ(chosen, (std::vector<std::string>{"Min Flow", "Max Power"}));
    form->BTN_OK.user().click();
    // With its list deleted, the junction stores "None" and not the name of something that no
    // longer exists.
    EXPECT_EQ(m.CompressorListName, "None");
    EXPECT_TRUE(script.done());
}

}  // namespace compressor_optimization_lists

namespace compressor_cost_application {

class FixedObjective : public OptimizationObjective {
public:
    // The category is fixed for the life of the object, so each case of the test makes its own.
    explicit FixedObjective(int32_t category) : category_(category) {}
    int32_t ObjectiveCategory() const override { return category_; }

private:
    int32_t category_;
};

// The cost application manager as the dialog sees it: it edits the copy it is handed and records what the
// model junction looked like while it was open.
class CostManagerShell : public DialogLinks::Shell {
public:
    // Keeps a reference to the model's junction so that it can be compared with what the dialog
    // hands over. The junction must outlive this object.
    explicit CostManagerShell(CJctCommon& modelJct) : model_(modelJct) {}
    int opened = 0;
    int16_t objectType = 0;
    bool handedTheModel = false;
    std::string modelWhileOpen;
    std::string scratchName;
    // Checks by address that it was not given the model's own junction. It then edits what it got,
    // and only after that takes the model's record, so that an edit reaching the model early would
    // show up in the text.
    void ShowCostApplication(const Model&, platform::ui::Form&, int16_t type, CJctCommon& scratch) override {
        ++opened;
        objectType = type;
        handedTheModel = &scratch == &model_;
        scratchName = scratch.Name();
        scratch.ServiceStart = 5;
        scratch.ClearAllCostDBs(true);
        scratch.AddCostDB("Fuel 2026", true);
        modelWhileOpen = model_.BuildData(false);
    }

private:
    CJctCommon& model_;
};

class CompressorCostApplicationTest : public CompressorFormTest {};

// The cost button needs two things together: an option other than 0 and an objective that is a
// monetary cost. With category 3 it stays greyed for all three options. The list beside it follows
// the same rule.
TEST_F(CompressorCostApplicationTest, EnabledOnlyWithACostOptionUnderAMonetaryObjective) {
    const struct {
        int category;  // 0: no optimizer settings, which means monetary cost
        bool monetary;
    } cases[] = {{0, true}, {10, true}, {3, false}};
    for (const auto& c : cases) {
        FixedObjective objective(c.category);
        // The link is made only for a category other than 0, as having no optimizer at all is a
        // case of its own. Declared after the objective, it is undone before the objective goes at
        // the end of each round.
        std::optional<OptimizationObjectiveLink::Scoped> linked;
        if (c.category != 0) linked.emplace(&objective);
        modelCompressor().OptimizeFlag = 0;
        open();
        tab(4);
        EXPECT_FALSE(form->BTN_SetJctCost.enabled()) << c.category;
        // Goes from an option with cost to none and back to one with cost, so greying and enabling
        // are both seen as changes.
        for (int option : {2, 0, 1}) {
            form->OPT_IncludeCost[option].user().click();
            const bool expected = option != 0 && c.monetary;
            EXPECT_EQ(form->BTN_SetJctCost.enabled(), expected) << c.category << " " << option;
            EXPECT_EQ(form->LST_CostsInfo.enabled(), expected) << c.category << " " << option;
        }
        form->BTN_Cancel.user().click();
    }
}

// The cost manager works on a scratch copy of the junction. Its edits show in the dialog's list
// straight away, but they reach the model only with OK. The flag of 2 is there so that the cost
// button can be pressed.
TEST_F(CompressorCostApplicationTest, TheManagersEditsReachTheModelOnlyOnOK) {
    modelJct->Name("Station 4");
    modelCompressor().OptimizeFlag = 2;
    const std::string before = modelRecord();
    // Cancel comes first because it must leave the junction untouched, which also gives the second
    // round the same start as the first.
    for (bool ok : {false, true}) {
        CostManagerShell shell(*modelJct);
        Link<DialogLinks::Shell>::Scoped linked(&shell);
        open();
        tab(4);
        ASSERT_TRUE(form->BTN_SetJctCost.enabled());
        form->BTN_SetJctCost.user().click();
        ASSERT_EQ(shell.opened, 1);
        EXPECT_EQ(shell.objectType, 1);
        EXPECT_FALSE(shell.handedTheModel);
        EXPECT_EQ(shell.scratchName, "Station 4");
        EXPECT_EQ(shell.modelWhileOpen, before);
        // The scratch junction is gone again and the list shows what the manager chose.
        EXPECT_FALSE(model.JunctionList().Junctions[0]);
        bool listed = false;
        for (int i = 0; i < form->LST_CostsInfo.listCount(); ++i)
            listed = listed || form->LST_CostsInfo.list(i) == "#1 - Fuel 2026";
        EXPECT_TRUE(listed);
        EXPECT_EQ(modelRecord(), before);
        if (ok) {
            form->BTN_OK.user().click();
            EXPECT_FALSE(form->Cancelled);
            EXPECT_EQ(modelJct->ServiceStart, 5.0f);
            EXPECT_FALSE(modelJct->IsAllCostDBsSelected(true));
            EXPECT_TRUE(modelJct->IsCostDBUsed("Fuel 2026", true));
            EXPECT_EQ(compressorOf(*modelJct).OptimizeFlag, 2);
        } else {
            form->BTN_Cancel.user().click();
            EXPECT_TRUE(form->Cancelled);
            EXPECT_EQ(modelRecord(), before);
            // The start of service reads -9999 as it did before, and all cost databases still
            // count as selected, although the scratch copy had 5 and a single database.
            EXPECT_EQ(modelJct->ServiceStart, -9999.0f);
            EXPECT_TRUE(modelJct->IsAllCostDBsSelected(true));
        }
    }
}

}  // namespace compressor_cost_application

namespace compressor_on_a_model_of_its_own {

// The dialog on a compressor of a model beside the open one, while the program's pipe link answers the open model's
// pipes and raw data sets (the fixture's pipes stand for that link): the open model holds a set of the name the
// compressor's curve names, with other points.
class CompressorFormOnAModelOfItsOwn : public testsupport::OnAModelOfItsOwn<CompressorTest> {
protected:
    // Two managers are in play. The open model gets a new one, which the fixture's pipes answer
    // with, while the compressor is placed in the separate model. Code that asks the wrong one
    // finds other data and is caught by it.
    CompressorFormOnAModelOfItsOwn() {
        OpenModel().FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        pipes.rawData = OpenModel().RawData();
        modelJct = placed(5, 1);
        model.JunctionList().NumJcts = 1;
        preferences.PreferredUnits[Units::TimeUnits] = "seconds";
    }
    ~CompressorFormOnAModelOfItsOwn() override { OpenModel().FoundationPiece().RawDataManager.reset(); }

    DialogSettings settings;
    std::shared_ptr<CJctCommon> modelJct;
};

// Loading the dialog and writing it back on OK copy the compressor with its own model's sets: its curve keeps its
// name and its one reference there, and the open model's set of the same name takes none.
TEST_F(CompressorFormOnAModelOfItsOwn, OKKeepsTheCurvesReferenceInTheDialogsOwnModel) {
    // Both sets are called RD1 but have different points, and only their references are counted
    // later. With one name in two places, a lookup in the wrong model succeeds quietly, and the
    // counts are what reveals it.
    makeDataSet(*OpenModel().RawData(), "RD1", {{{0, 60, 40}}, {{10, 50, 45}}});
    makeDataSet(*model.RawData(), "RD1", {{{0, 100, 50}}, {{10, 90, 60}}});
    CJctCompressor& c = compressorOf(*modelJct);
    c.FlowUnits = "ft3/sec";
    c.PressureUnits = "feet";
    c.PowerUnits = "Percent";
    c.AddPumpConfig();
    c.CurrentConfig = 1;
    c.CompConfig(1)->RPM = 3600;
    c.CompConfig(1)->CurveFitType = 2;
    c.CompConfig(1)->RawDataFileName = "RD1";
    // Gives the set its one reference from junction 5, in the dialog's own model. Loading and OK
    // both copy the compressor, and each copy could add a reference or drop one, so the count must
    // still be 1 at the end.
    model.RawData()->AddRawDataReference("RD1", 5, 0, 1);

    CompressorForm form(model);
    form.CurrentJctIndex = 1;
    form.Show();
    form.BTN_OK.user().click();

    EXPECT_FALSE(form.Cancelled);
    EXPECT_EQ(compressorOf(*modelJct).CompConfig(1)->RawDataFileName, "RD1");
    EXPECT_TRUE(model.RawData()->IsObjectReferenced("RD1", 5));
    EXPECT_EQ(model.RawData()->RawDataSet(1)->NumRefObjects(), 1);
    EXPECT_EQ(OpenModel().RawData()->RawDataSet(1)->NumRefObjects(), 0);
}

// The Status tab checks the curve in the sets of the dialog's own model: a set found there defines it, a set of the
// name only the open model holds does not.
TEST_F(CompressorFormOnAModelOfItsOwn, TheStatusTabLooksForTheCurveInTheDialogsOwnModel) {
    // One set in each model, under different names: RD2 can be found by this dialog and RD3
    // cannot, although the open model has it with the same points.
    makeDataSet(*model.RawData(), "RD2", {{{0, 100, 50}}, {{10, 90, 60}}});
    makeDataSet(*OpenModel().RawData(), "RD3", {{{0, 100, 50}}, {{10, 90, 60}}});
    struct Case {
        std::string key;
        bool curveUndefined;
    };
    for (const Case& c : {Case{"RD2", false}, Case{"RD3", true}}) {
        CJctCompressor& compressor = compressorOf(*modelJct);
        compressor.ClearConfigs(nullptr);
        compressor.CompressorType(CompressorModel::Curve);
        compressor.AddPumpConfig();
        compressor.CurrentConfig = 1;
        compressor.CompConfig(1)->CurveFitType = 2;
        compressor.CompConfig(1)->RawDataFileName = c.key;
        CompressorForm form(model);
        form.CurrentJctIndex = 1;
        form.Show();
        form.TAB_Specs.user().choose(6);
        // The page may list other undefined items as well, so the test looks for the curve's entry
        // by part of its text and does not count lines.
        bool listed = false;
        for (int i = 0; i < form.LST_Undefined.listCount(); ++i)
            listed = listed || form.LST_Undefined.list(i).find("Compressor/Fan Curve") != std::string::npos;
        EXPECT_EQ(listed, c.curveUndefined) << c.key;
        form.BTN_Cancel.user().click();
    }
}

}  // namespace compressor_on_a_model_of_its_own
