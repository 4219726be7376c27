/*
 * Drives the relief and check valve dialogs through simulated user input and compares the stored
 * junction records with what was shown or typed. CvValveFormTest registers the makers of both
 * valve types and places a valve at index 1; a test then opens a form on it, clicks or types, and
 * closes with OK or Cancel. Expected message boxes and modal dialogs are queued in `script` before
 * the action that raises them, and script.done() confirms they came. Preferences, materials and
 * raw data sets live in shared state, so tests that replace them put the old values back.
 */
#include "ui/dialogs/valve/CheckValveForm.h"
#include "files/Model.h"
#include "ui/dialogs/valve/ReliefValveForm.h"

#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "ui/common/DiameterForm.h"
#include "ui/common/Junction.h"

#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctReliefValve.h"

#include "foundation/ButtonFlashPreferences.h"
#include "foundation/CommonStrings.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"

#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Timer.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <set>

using namespace platform;
using namespace platform::ui;

namespace reliefcheck {

// Answers the "Raw Data Change Options" question with one option, counting the questions.
class AnsweringRawDataQuestion : public RawDataChangeQuestion {
public:
    // With 3 the dialog goes back to editing instead of storing, as the raw data test below relies
    // on.
    int16_t answer = 3;
    int asked = 0;
    int16_t Ask(const std::string&, const std::string&, const std::vector<std::string>&, int32_t) override {
        ++asked;
        return answer;
    }
};

// Common ground of the tests for both valves. The scoped makers last as long as the fixture, so
// junctions of either type can be created during a test.
class CvValveFormTest : public JunctionFormTest {
public:
    CvValveFormTest()
        : reliefMaker_(code(JctTypeCode::ReliefValve), &MakeJctReliefValve),
          checkMaker_(code(JctTypeCode::CheckValve), &MakeJctCheckValve) {
        // Button flashing and parameter preferences are shared state that some tests change, so
        // they are copied here and written back by the destructor. The redraw flag is cleared at
        // both ends, so that a request left by one test cannot satisfy another.
        flashes_ = FoundationState().ButtonFlashPrefs;
        prefs_ = model.PipeGroups().ParameterPrefs;
        PipesState().WorkspaceRedrawNeeded = false;
    }
    ~CvValveFormTest() override {
        FoundationState().ButtonFlashPrefs = flashes_;
        model.PipeGroups().ParameterPrefs = prefs_;
        PipesState().WorkspaceRedrawNeeded = false;
    }
    // Places a valve of the given type as number 4 at index 1 and connects pipes 6 and -7. Tests
    // open their form with index 1, while raw data references use the number 4. Calling it again
    // within a test puts a new valve at the same index.
    std::shared_ptr<CJctCommon> valve(int16_t type) {
        auto jct = place(type, 4, 1);
        attach(*jct, {6, -7});
        jct->InitialPressureType = 1;
        return jct;
    }
    // These return the type-specific part of the junction itself, not a copy, so setting a field
    // through them changes the record that the dialog will load.
    CJctReliefValve& relief(const CJctCommon& jct) { return as<CJctReliefValve>(jct); }
    CJctCheckValve& check(const CJctCommon& jct) { return as<CJctCheckValve>(jct); }

private:
    JctTypeFactory::Scoped reliefMaker_;
    JctTypeFactory::Scoped checkMaker_;
    ButtonFlashPreferences flashes_;
    ParameterPreferences prefs_;
};

// --- the relief valve ---

TEST_F(CvValveFormTest, NominalDiameterWithoutAnUpstreamPipeStartsOnSteelNotOnTheLastPipe) {
    // The material list, its count and the new-pipe preferences are replaced for this test and
    // restored at the end.
    const std::vector<CPipeMaterial> savedMaterials = PipesState().PipeMaterials;
    const int16_t savedCount = PipesState().NumPipeMaterials;
    const NewObjectPreferences savedPrefs = model.PipeGroups().NewObjectPrefs;
    // Entry 0 is a blank material and the real ones follow from 1, so the vector has three entries
    // while NumPipeMaterials is 2.
    PipesState().PipeMaterials.assign(1, CPipeMaterial());
    for (const char* name : {"Plastic", "Steel"}) {
        CPipeMaterial m;
        m.Name(name);
        CPipeSize& size = m.PipeSize(m.AddNewSize("2 in"));
        CPipeType& type = size.PipeType(size.AddNewType("STD"));
        type.ID = 2.067f;
        type.IDUnits = "inches";
        PipesState().PipeMaterials.push_back(m);
    }
    PipesState().NumPipeMaterials = 2;
    // The last pipe is made Plastic and put first among the real materials, so neither the
    // preference nor the list order could produce Steel by chance.
    model.PipeGroups().NewObjectPrefs.UseLastPipe = -1;
    model.PipeGroups().NewObjectPrefs.LastMaterial = "Plastic";
    model.PipeGroups().NewObjectPrefs.LastSize = "2 in";
    model.PipeGroups().NewObjectPrefs.LastType = "STD";
    // Index 1 is the relief valve with number 4, index 2 the check valve with number 5; the shared
    // base class pointer lets the same steps run on both.
    for (const int16_t index : {1, 2}) {
        const bool isRelief = index == 1;
        place(code(isRelief ? JctTypeCode::ReliefValve : JctTypeCode::CheckValve), static_cast<int16_t>(index + 3),
              index);
        std::unique_ptr<CvLossValveForm> form;
        if (isRelief)
            form = open<ReliefValveForm>(index);
        else
            form = open<CheckValveForm>(index);
        // Column 2 holds the multiplier, so the button must refuse with a message. Column 1 is the
        // diameter column, where the same click opens the diameter dialog.
        form->GRD_LossMultiplier.select(1, 2);
        script.expectMessage("The cursor must be in the diameter column in order to insert a diameter.").answer(vbOK);
        form->BTN_GetNominalID.user().click();
        form->GRD_LossMultiplier.select(1, 1);
        // The handler runs inside the modal dialog: it checks the starting material and then
        // accepts, which lets the click below return.
        script.onModal<DiameterForm>([](DiameterForm& f) {
            EXPECT_EQ(f.CMB_Material.text(), "Steel");
            f.BTN_OK.user().click();
        });
        form->BTN_GetNominalID.user().click();
        EXPECT_TRUE(script.done());
        // Accepting the diameter dialog has to write into the selected cell, not merely close.
        EXPECT_FALSE(form->GRD_LossMultiplier.textMatrix(1, 1).empty()) << index;
        form->BTN_Cancel.user().click();
    }
    PipesState().PipeMaterials = savedMaterials;
    PipesState().NumPipeMaterials = savedCount;
    model.PipeGroups().NewObjectPrefs = savedPrefs;
}


// The loss model page of both valves: the curve tabs beside the loss values with their tab row clear of the
// multiplier table, the table's unit caption and its key of optional columns on its tab, and nothing of the page below
// the closing buttons.
TEST_F(CvValveFormTest, TheCurveTabsStandBesideTheLossValuesWithEverythingAboveTheClosingButtons) {
    // Both dialogs take their loss page from the same base class but add different frames of their
    // own, so the layout is measured on each.
    for (const int16_t index : {1, 2}) {
        const bool isRelief = index == 1;
        SCOPED_TRACE(isRelief ? "relief valve" : "check valve");
        place(code(isRelief ? JctTypeCode::ReliefValve : JctTypeCode::CheckValve), static_cast<int16_t>(index + 3),
              index);
        std::unique_ptr<CvLossValveForm> form;
        if (isRelief)
            form = open<ReliefValveForm>(index);
        else
            form = open<CheckValveForm>(index);
        for (const std::string& problem : layoutProblems(*form)) ADD_FAILURE() << problem;
        const TabDialog& curves = form->TAB_Curve;
        EXPECT_EQ(curves.container(), form->FRM_LossModel.container());
        // Beside means two things: the tabs begin at or beyond the right edge of the loss frame,
        // and their top lies above its bottom edge. Without the second check, tabs placed
        // diagonally below the frame would pass.
        EXPECT_GE(curves.left(), form->FRM_LossModel.left() + form->FRM_LossModel.width());
        EXPECT_LT(curves.top(), form->FRM_LossModel.top() + form->FRM_LossModel.height());
        // The table stands on its tab's page, under the row of tabs.
        EXPECT_EQ(form->GRD_LossMultiplier.container(), &curves);
        // Positions on a tab page count from the top of the tab control, so a table higher than
        // kTabHeader would cover the row of tabs.
        EXPECT_GE(form->GRD_LossMultiplier.top(), spacing::kTabHeader);
        EXPECT_GE(form->GRD_LossMultiplier.height(), 2400);
        for (const Control* caption : {static_cast<const Control*>(&form->LBL_MultiplierDiameterUnits),
                                       static_cast<const Control*>(&form->LBL_OptionalColor)}) {
            // A caption must belong to the tab control and also to its page 0; with the right
            // container but another page it would not appear beside the table.
            EXPECT_EQ(caption->container(), &curves) << caption->name();
            EXPECT_EQ(curves.tabOf(*caption), 0) << caption->name();
        }
        // Of the controls on the dialog itself, only the closing row stands as low as the OK button.
        const std::set<const Control*> closing{&form->BTN_OK, &form->BTN_Cancel, &form->BTN_Help, &form->BTN_Jump,
                                               &form->LBL_ReadOnly};
        // Controls without a container stand directly on the dialog. The form itself, hidden
        // controls, those that take no room and the closing row are left out of the measurement.
        for (const Control* c : form->controls())
            if (c != form.get() && c->container() == nullptr && c->visible() && !takesNoRoom(*c) && !closing.count(c)) {
                // The bottom edge is compared, since a tall control could start above the OK
                // button and still reach into the closing row.
                EXPECT_LE(c->top() + c->height(), form->BTN_OK.top()) << c->name();
            }
        form->BTN_Cancel.user().click();
    }
}

// Loading and collecting must be exact opposites: whatever the dialog shows has to come back
// unchanged when nothing was edited. The whole record is compared as text, so a field altered by a
// default or a unit conversion would show up as well.
TEST_F(CvValveFormTest, ReliefOkWithoutAnEditKeepsTheRecordAndCancelDropsEdits) {
    struct Case {
        const char* name;
        std::function<void(CJctReliefValve&)> setup;
    };
    // The cases cover the three valve types and the loss models whose fields are shown
    // differently. Each sets ValveState to 1 because OK stores that for a valve without a special
    // condition, and a different value would look like an edit.
    const Case cases[] = {
        {"internal, constant K",
         [](CJctReliefValve& v) {
             v.LossType = ValveLossModel::ConstantK;
             v.LossValueUser(2.5f);
             v.CrackPressure = 15;
             v.CrackPressureUnits = "psid";
             v.RestrictedArea(3);
             v.RestrictedAreaUnits("inches2");
             v.ValveState = 1;
         }},
        {"at exit, Cv with its data",
         [](CJctReliefValve& v) {
             v.ValveType = ReliefValveKind::AtExit;
             v.LossType = ValveLossModel::Cv;
             v.LossValueUser(150);
             v.RestrictedArea(0.7f);
             v.FL = 0.9f;
             v.FD = 0.5f;
             v.ID(4);
             v.IDUnits("inches");
             v.CrackPressure = 20;
             v.CrackPressureUnits = "psid";
             v.BackPressure = 14.7f;
             v.BackPressureUnits = "psia";
             v.ValveState = 1;
         }},
        {"variable Cv",
         [](CJctReliefValve& v) {
             v.LossType = kReliefVariableCvLoss;
             v.CurveFitType = 2;
             v.NumCurveFitConsts(0);
             v.CrackPressure = 5;
             v.CrackPressureUnits = "psid";
             v.ValveState = 1;
         }},
        {"inline exit, multipliers and constraints",
         [](CJctReliefValve& v) {
             v.ValveType = ReliefValveKind::InlineExit;
             v.LossType = ValveLossModel::ConstantK;
             v.LossValueUser(1.2f);
             v.ClearAllLossMultipliers(false);
             v.LossMultipliers->XUnits = "inches";
             // The two kNoResult values leave the CdA cells of this row blank, while the second
             // row fills them with 1 and 2. A blank must return as unset and not as zero.
             v.AddLossMultiplier(2, 1, 1.2f, CRawDataSet::kNoResult, CRawDataSet::kNoResult, 1, 1, 1, 0);
             v.AddLossMultiplier(4, 0.5f, 0.6f, 1, 2, 1, 1, 1, 0);
             v.AddConstraint("Max dP");
             v.OptimizeFlag = 3;
             v.ValveState = 1;
         }},
    };
    for (const auto& c : cases) {
        auto jct = valve(21);
        c.setup(relief(*jct));
        // Taken after the setup, so the comparison covers the values of the case and not those of
        // a new valve.
        const std::string before = record(*jct);
        auto form = open<ReliefValveForm>(1);
        form->BTN_OK.user().click();
        EXPECT_FALSE(form->visible()) << c.name;
        EXPECT_EQ(record(*jct), before) << c.name;
        // The second form edits the type and the pressure before cancelling. The stored record
        // stays the same because edits go to a working copy until OK.
        auto cancelled = open<ReliefValveForm>(1);
        cancelled->OPT_ValveType[3].user().click();
        cancelled->TXT_Pressure.user().type("99");
        cancelled->BTN_Cancel.user().click();
        EXPECT_TRUE(cancelled->Cancelled);
        EXPECT_EQ(record(*jct), before) << c.name;
    }
}

// Follows an exit pressure of 20 psia through the type options: internal empties and disables the
// box, and going back to an exit type enables it without bringing the 20 back. The user has to
// type it again.
TEST_F(CvValveFormTest, ReliefInternalTypeEmptiesAndGreysTheExitPressure) {
    auto jct = valve(21);
    relief(*jct).ValveType = ReliefValveKind::AtExit;
    relief(*jct).BackPressure = 20;
    relief(*jct).BackPressureUnits = "psia";
    auto form = open<ReliefValveForm>(1);
    EXPECT_EQ(form->TXT_BackPressure.text(), "20");
    form->OPT_ValveType[1].user().click();
    EXPECT_EQ(form->TXT_BackPressure.text(), "");
    EXPECT_FALSE(form->TXT_BackPressure.enabled());
    EXPECT_FALSE(form->LBL_BackPressure.enabled());
    EXPECT_EQ(form->TXT_BackPressure.backColor(), vbButtonFace);
    form->OPT_ValveType[2].user().click();
    EXPECT_TRUE(form->TXT_BackPressure.enabled());
    EXPECT_EQ(form->TXT_BackPressure.text(), "");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    // The box was left empty, so OK stores 0 with the unit "None" even though the valve is again
    // at an exit. The old 20 psia must not survive in the record.
    EXPECT_EQ(relief(*jct).BackPressure, 0.0f);
    EXPECT_EQ(relief(*jct).BackPressureUnits, "None");
    EXPECT_EQ(relief(*jct).ValveType, ReliefValveKind::AtExit);
    // An internal valve never shows an exit pressure its record may still hold.
    relief(*jct).ValveType = ReliefValveKind::Internal;
    // Written straight into the record, since the dialog itself would clear it for an internal
    // valve.
    relief(*jct).BackPressure = 20;
    relief(*jct).BackPressureUnits = "psia";
    auto internal = open<ReliefValveForm>(1);
    EXPECT_EQ(internal->TXT_BackPressure.text(), "");
}

// Loading a record and clicking a type option run the same handler. The entry name must survive
// the first, when the loading flag is set, and be dropped by the second.
TEST_F(CvValveFormTest, ReliefTypeEditedByHandDropsTheDatabaseEntryWhichLoadingKeeps) {
    auto jct = valve(21);
    jct->CustomName = "PRV 2in";
    relief(*jct).ValveType = ReliefValveKind::AtExit;
    auto form = open<ReliefValveForm>(1);
    EXPECT_EQ(form->CMB_CustomList.text(), "PRV 2in");
    form->OPT_ValveType[3].user().click();
    // The list shows "(None)" while the record stores "None"; the two spellings are not
    // interchangeable in these checks.
    EXPECT_EQ(form->CMB_CustomList.text(), "(None)");
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->CustomName, "None");
}

// The new valve is internal, so its exit pressure stays grey while the other boxes light up. F2
// works as a switch: the first press lights the boxes, the second returns them to the window
// colour.
TEST_F(CvValveFormTest, ReliefF2LightsTheExitPressureOfTheExitTypesOnly) {
    const int32_t lit = Junction::GetHighlightBackColor();
    auto jct = valve(21);
    relief(*jct).LossType = ValveLossModel::Cv;
    auto form = open<ReliefValveForm>(1);
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_Pressure.backColor(), lit);
    EXPECT_EQ(form->TXT_xt.backColor(), lit);
    EXPECT_EQ(form->TXT_Loss.backColor(), lit);
    EXPECT_EQ(form->TXT_BackPressure.backColor(), vbButtonFace);
    // Choosing an exit type while the highlight is on must repaint at once, which the click
    // handler does through RefreshHighlight. No second F2 is needed to light the newly enabled
    // box.
    form->OPT_ValveType[2].user().click();
    EXPECT_EQ(form->TXT_BackPressure.backColor(), lit);
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_BackPressure.backColor(), vbWindowBackground);
    EXPECT_EQ(form->TXT_Pressure.backColor(), vbWindowBackground);
}

// RestrictedArea is one stored field with two meanings: Xt under the Cv model and a flow area
// under constant K. The value 0.7 therefore moves from one text box to the other when only
// LossType changes, and the box not in use stays empty or hidden.
TEST_F(CvValveFormTest, ReliefXtShowsUnderCvAndTheSameFieldAsCdAUnderConstantK) {
    auto jct = valve(21);
    relief(*jct).LossType = ValveLossModel::Cv;
    relief(*jct).RestrictedArea(0.7f);
    relief(*jct).RestrictedAreaUnits("inches2");
    auto cv = open<ReliefValveForm>(1);
    EXPECT_EQ(cv->TXT_xt.text(), "0.7");
    EXPECT_EQ(cv->TXT_RestrictedArea.text(), "");
    EXPECT_FALSE(cv->TXT_RestrictedArea.enabled());
    cv->BTN_Cancel.user().click();
    relief(*jct).LossType = ValveLossModel::ConstantK;
    auto k = open<ReliefValveForm>(1);
    EXPECT_EQ(k->TXT_RestrictedArea.text(), "0.7");
    EXPECT_FALSE(k->TXT_xt.visible());
    // Constant K keeps no Cv data.
    relief(*jct).FD = 0.4f;
    k->OPT_Loss[1].user().click();
    k->BTN_OK.user().click();
    EXPECT_EQ(relief(*jct).FD, 0.0f);
}

TEST_F(CvValveFormTest, ReliefFailedOpenMarksTheOptionalTabAndOpensTheValve) {
    // The false pass proves that the mark and the open state come from the choice and do not
    // appear on every valve.
    for (bool failedOpen : {true, false}) {
        auto jct = valve(21);
        auto form = open<ReliefValveForm>(1);
        form->TAB_Specs.user().choose(1);
        form->OPT_SpecialCondition[failedOpen ? 1 : 0].user().click();
        form->TAB_Specs.user().choose(0);
        // A marked caption loses its two leading blanks, an unmarked one keeps them. The mark is
        // checked after returning to the first tab, and once more on a newly opened form below.
        EXPECT_EQ(form->TAB_Specs.tab(1).caption, failedOpen ? "O&ptional  " : "  O&ptional  ");
        form->BTN_OK.user().click();
        EXPECT_EQ(relief(*jct).ValveState, failedOpen ? 0 : 1);
        // Option index 1 is stored as special condition 2 here, not as 1. Any nonzero condition
        // makes CollectJctData store ValveState 0, so failed open gives 2 and 0, and no condition
        // gives 0 and 1.
        EXPECT_EQ(jct->SpecialCondition(), failedOpen ? 2 : 0);
        auto again = open<ReliefValveForm>(1);
        EXPECT_EQ(again->OPT_SpecialCondition[1].value(), failedOpen);
        EXPECT_EQ(again->TAB_Specs.tab(1).caption, failedOpen ? "O&ptional  " : "  O&ptional  ");
    }
}

TEST_F(CvValveFormTest, ReliefVariableCvAsksForInterpolatedDataAndFlashesTheCurveButton) {
    FoundationState().ButtonFlashPrefs.NumFlashes = 2;
    auto jct = valve(21);
    // Starts from another curve type, so that the 2 expected below can only come from choosing
    // variable Cv.
    relief(*jct).CurveFitType = -2;
    auto form = open<ReliefValveForm>(1);
    form->OPT_Loss[5].user().click();
    // Read from FormJctObj, the working copy: the type is set by the click itself, before OK. The
    // stored valve is checked separately after OK.
    EXPECT_EQ(relief(*form->FormJctObj).CurveFitType, 2);
    EXPECT_TRUE(form->BTN_Constants.visible());
    EXPECT_FALSE(form->TXT_Loss.visible());
    EXPECT_TRUE(form->TAB_Curve.tab(1).visible);
    EXPECT_TRUE(form->TIM_ButtonFlash.isRunning());
    // The flash runs on the virtual clock, so advancing it 250 reaches the lit phase without any
    // real waiting.
    virtualClock().advance(250);
    EXPECT_EQ(form->BTN_Constants.backColor(), 0xC0FFFF);
    form->BTN_OK.user().click();
    EXPECT_EQ(relief(*jct).LossType, 5);
    EXPECT_EQ(relief(*jct).CurveFitType, 2);
    // Variable Cv takes its loss from the curve, so the single loss value is stored as zero.
    EXPECT_EQ(relief(*jct).LossValueUser(), 0.0f);
}

// Options 5 and 2 open the same curve fit dialog, and only its caption tells the modes apart: 5
// must give the Cv wording and 2 must not. Cancelling the curve fit must leave no working data set
// behind.
TEST_F(CvValveFormTest, ReliefVariableCvOpensTheCurveFitInItsCvMode) {
    auto jct = valve(21);
    relief(*jct).LossType = ValveLossModel::VariableK;
    relief(*jct).CurveFitType = -2;
    const std::string before = record(*jct);
    for (int option : {5, 2}) {
        auto form = open<ReliefValveForm>(1);
        form->OPT_Loss[option].user().click();
        std::string caption;
        script.onModal<CurveFitConfigurationForm>([&caption](CurveFitConfigurationForm& f) {
            caption = f.caption();
            f.BTN_Cancel.user().click();
        });
        form->BTN_Constants.user().click();
        EXPECT_TRUE(script.done()) << option;
        EXPECT_EQ(caption.find(" Cv Curve Fit") != std::string::npos, option == 5) << caption;
        EXPECT_FALSE(form->TempRawData) << option;
        form->BTN_Cancel.user().click();
    }
    EXPECT_EQ(record(*jct), before);
}

TEST_F(CvValveFormTest, ThePressureKindOfTheCurveTakesItsPreferredUnit) {
    // The preferences differ from the stored unit "psid", so a unit that was simply carried over
    // can be told from a preferred one.
    preferences.PreferredUnits[Units::LengthUnits] = "meters";
    preferences.PreferredUnits[Units::PressureDifferentialUnits] = "kPa";
    for (int16_t type : {int16_t{21}, int16_t{10}}) {
        auto jct = valve(type);
        CvLossValveType& v = as<CvLossValveType>(*jct);
        v.LossType = ValveLossModel::ResistanceCurve;
        v.CurveFitType = 1;
        v.PressureType = 1;
        v.PressureUnits = "psid";
        v.NumCurveFitConsts(2);
        v.CurveFitConstant(1, 2);
        // The holder keeps the form alive after the branch that opened it. `constants` points into
        // that form, so the form must not be destroyed before the last use of the pointer.
        std::unique_ptr<JunctionForm> holder;
        Grid* constants = nullptr;
        if (type == 21) {
            auto f = open<ReliefValveForm>(1);
            f->TAB_Curve.user().choose(2);  // the constants stand on their own tab
            constants = &f->GRD_Constants;
            holder = std::move(f);
        } else {
            auto f = open<CheckValveForm>(1);
            f->TAB_Curve.user().choose(2);
            constants = &f->GRD_Constants;
            holder = std::move(f);
        }
        int row = -1;
        // The row of the loss kind is found by its row data, 3, because its position depends on
        // which rows are shown. Its unit stands in the row right after it.
        for (int r = 0; r < constants->rows(); ++r)
            if (constants->rowData(r) == 3) row = r;
        // Row 0 is no valid place for it, and -1 means it was not found; going on would edit the
        // wrong cell.
        ASSERT_GT(row, 0) << type;
        // Switching to head loss and back makes the unit change twice: to "meters", then to "kPa".
        // The original "psid" is not brought back, and "kPa" is what OK stores.
        EXPECT_TRUE(constants->user().edit(row, 1, "Head Loss")) << type;
        EXPECT_EQ(constants->textMatrix(row + 1, 1), "meters") << type;
        EXPECT_TRUE(constants->user().edit(row, 1, "Pressure Loss")) << type;
        EXPECT_EQ(constants->textMatrix(row + 1, 1), "kPa") << type;
        holder->BTN_OK.user().click();
        EXPECT_EQ(v.PressureType, 1) << type;
        EXPECT_EQ(v.PressureUnits, "kPa") << type;
    }
}

// Each entry is first refused alone, then accepted at 1. Afterwards three bad entries are given
// together to check the order of their messages.
TEST_F(CvValveFormTest, ReliefRefusedEntriesAreToldInCheckOrder) {
    auto jct = valve(21);
    relief(*jct).LossType = ValveLossModel::Cv;
    relief(*jct).LossValueUser(100);
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"TXT_xt", "1.2", "A Valve xt greater than 1 is not allowed. Please enter a new Valve xt."},
        {"TXT_FL", "1.2", "A FL greater than 1 is not allowed. Please enter a new FL."},
        {"TXT_FD", "1.2", "A FD greater than 1 is not allowed. Please enter a new FD."},
        {"TXT_Pressure", "-3", "A Cracking Pressure Difference less than 0 is not allowed. Please enter a new Cracking "
                               "Pressure Difference."},
    };
    for (const auto& c : cases) {
        // Taken anew on each pass, because the pass before ended with an accepted OK that changed
        // the record.
        const std::string before = record(*jct);
        auto form = open<ReliefValveForm>(1);
        // The box is looked up by name so that one loop can serve them all; a wrong name or type
        // fails at the cast to a reference.
        auto& box = dynamic_cast<TextBox&>(*form->findControl(c.box));
        box.user().type(c.text);
        script.expectMessage(c.message).answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << c.box;
        EXPECT_TRUE(form->visible()) << c.box;
        EXPECT_EQ(record(*jct), before) << c.box;
        // At the bound it passes.
        box.user().type("1");
        // 1 is the upper limit for Xt, FL and FD and is itself allowed, while 1.2 is not. For the
        // pressure, whose limit is zero, 1 is just an ordinary valid value.
        form->BTN_OK.user().click();
        EXPECT_FALSE(form->visible()) << c.box;
    }
    auto form = open<ReliefValveForm>(1);
    form->TXT_xt.user().type("2");
    form->TXT_Pressure.user().type("-1");
    form->TAB_Specs.user().choose(1);
    form->TXT_DesignFactorJct.user().type("0");
    // The messages follow the order of ValidateForm, not the order of typing: Xt was typed first,
    // but the cracking pressure is checked before the loss data. The design factor comes last.
    script.expectMessage("A Cracking Pressure Difference less than 0 is not allowed. Please enter a new Cracking Pressure "
                         "Difference.")
        .answer(vbOK);
    script.expectMessage("A Valve xt greater than 1 is not allowed. Please enter a new Valve xt.").answer(vbOK);
    script.expectMessage("A Design Factor less than or equal to 0 is not allowed. Please enter a new Design Factor.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    // A refused negative loses its sign: -1 became 1 in the box, ready for another OK.
    EXPECT_EQ(form->TXT_Pressure.text(), "1");
}

// Zero and empty are different entries. A typed 0 is an area that cannot be used and is refused,
// while an empty box means no area was given and is stored with the unit "None".
TEST_F(CvValveFormTest, ReliefZeroRestrictedAreaIsRefusedAndAnEmptyOnePasses) {
    auto jct = valve(21);
    relief(*jct).LossType = ValveLossModel::ConstantK;
    auto form = open<ReliefValveForm>(1);
    form->TXT_RestrictedArea.user().type("0");
    script.expectMessage("A Restricted Flow Area less than or equal to 0 is not allowed. Please enter a new Restricted "
                         "Flow Area.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    form->TXT_RestrictedArea.user().type("");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(relief(*jct).RestrictedAreaUnits(), "None");
}

// The type decides the icon, so only a type change needs a redraw from this dialog. Changing the
// pressure from 12 to 15 must leave the flag clear.
TEST_F(CvValveFormTest, ReliefTypeChangeAsksForARedrawAndACrackingChangeDoesNot) {
    auto jct = valve(21);
    auto form = open<ReliefValveForm>(1);
    form->TXT_Pressure.user().type("12");
    form->CMB_PressureUnits.user().choose("psid");
    form->BTN_OK.user().click();
    EXPECT_EQ(relief(*jct).CrackPressure, 12.0f);
    EXPECT_EQ(relief(*jct).CrackPressureUnits, "psid");
    EXPECT_EQ(relief(*jct).CrackPressureType, 1);
    // As the workspace keeps it: the definedness the model last found, so that only the dialog may ask for a redraw.
    jct->Defined = jct->IsJctDefined(nullptr, true, false) != 0;
    auto cracking = open<ReliefValveForm>(1);
    // Opening re-checks the connections, which asks for a redraw of its own.
    PipesState().WorkspaceRedrawNeeded = false;
    cracking->TXT_Pressure.user().type("15");
    cracking->BTN_OK.user().click();
    EXPECT_EQ(relief(*jct).CrackPressure, 15.0f);
    EXPECT_FALSE(PipesState().WorkspaceRedrawNeeded);
    auto again = open<ReliefValveForm>(1);
    // Cleared after opening, so that the flag seen at the end comes from the click and OK and not
    // from loading the form.
    PipesState().WorkspaceRedrawNeeded = false;
    again->OPT_ValveType[2].user().click();
    again->BTN_OK.user().click();
    EXPECT_TRUE(PipesState().WorkspaceRedrawNeeded);
}

// Columns 1 to 3 hold the diameter, multiplier and K and refuse negatives. Columns 4 and 5 are the
// CdA pair, which this dialog leaves unchecked because ChecksCdAColumns returns false. Its
// counterpart is the loss checks, which name the column in their message.
TEST_F(CvValveFormTest, ReliefMultiplierCellsTakeAnyCdAPairButNoNegativeLoss) {
    auto jct = valve(21);
    relief(*jct).LossType = ValveLossModel::ConstantK;
    auto form = open<ReliefValveForm>(1);
    Grid& g = form->GRD_LossMultiplier;
    // Five data columns and the row number column 0.
    EXPECT_EQ(g.cols(), 6);
    EXPECT_TRUE(g.user().edit(1, 4, "-1"));
    EXPECT_TRUE(g.user().edit(1, 5, "-1"));
    const struct {
        int col;
        const char* message;
    } refused[] = {
        {1, "A Diameter less than 0 is not allowed. Please enter a new Diameter."},
        {2, "A Multiplier less than 0 is not allowed. Please enter a new Multiplier."},
        {3, "A K less than 0 is not allowed. Please enter a new K."},
    };
    for (const auto& r : refused) {
        script.expectMessage(r.message).answer(vbOK);
        EXPECT_FALSE(g.user().edit(1, r.col, "-1")) << r.col;
        EXPECT_TRUE(script.done()) << r.col;
        // The refused edit leaves the cell editor open, and Escape closes it before the next
        // column is tried.
        g.user().editorKey(vbKeyEscape);
    }
    EXPECT_TRUE(g.user().edit(1, 1, "3"));
    EXPECT_TRUE(g.user().edit(1, 2, "1"));
    EXPECT_TRUE(g.user().edit(1, 3, "2"));
    form->BTN_OK.user().click();
    const CRawDataSet& t = *relief(*jct).LossMultipliers;
    // Only the row with a diameter is stored; the blank rows of the grid add no points.
    ASSERT_EQ(t.NumDataPoints(), 1);
    EXPECT_EQ(t.XValue(1), 3.0f);
    // The stored order is multiplier 1, K 2 and the CdA pair with its two -1 entries, followed by
    // four values that the grid does not show. Points and Y groups both count from 1, hence the y
    // - 1.
    const float expected[] = {1, 2, -1, -1, 1, 1, 1, 0};
    for (int y = 1; y <= 8; ++y) EXPECT_EQ(t.YValue(1, y), expected[y - 1]) << y;
}

// The first part looks at the tab shown on opening an empty multiplier table: constant K starts on
// the table, tab 0, and variable K on the graph, tab 1.
TEST_F(CvValveFormTest, ReliefCalculatesTheLossMultipliersOnlyAndShowsTheGraphFirstWithoutATable) {
    auto jct = valve(21);
    relief(*jct).LossType = ValveLossModel::ConstantK;
    relief(*jct).LossValueUser(2);
    relief(*jct).ClearAllLossMultipliers(false);
    auto k = open<ReliefValveForm>(1);
    EXPECT_EQ(k->TAB_Curve.currentTab(), 0);
    k->BTN_Cancel.user().click();
    relief(*jct).LossType = ValveLossModel::VariableK;
    auto curve = open<ReliefValveForm>(1);
    EXPECT_EQ(curve->TAB_Curve.currentTab(), 1);
    curve->BTN_Cancel.user().click();
    auto form = open<ReliefValveForm>(1);
    form->OPT_Loss[1].user().click();
    Grid& g = form->GRD_LossMultiplier;
    // Each row gives diameter, multiplier, K and the CdA pair. Blank strings are cells the loop
    // leaves untouched; the second row, with multiplier 1, is the base for the calculation.
    const char* rows[][5] = {{"2", "", "4", "", "8"}, {"4", "1", "2", "", "2"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            if (*rows[r][c]) {
                EXPECT_TRUE(g.user().edit(r + 1, c + 1, rows[r][c]));
            }
    form->BTN_ScaleMultiplier.user().click();
    // K 4 over the base row's K 2.
    EXPECT_EQ(CommonNumbers::ParseDouble(g.textMatrix(1, 2)), 2.0);
    // Column 5 holds 8 and 2, enough to calculate from, yet column 4 stays blank: the button fills
    // only the loss multipliers.
    EXPECT_EQ(g.textMatrix(1, 4), "");
}

TEST_F(CvValveFormTest, ReturningFromTheRawDataQuestionKeepsTheDialogOpenWithNothingStored) {
    // The test works on a raw data manager of its own; the model's manager is moved aside here and
    // moved back on the last line.
    auto saved = std::move(model.FoundationPiece().RawDataManager);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    AnsweringRawDataQuestion question;
    Link<RawDataChangeQuestion>::Scoped questionLink(&question);
    const int32_t k = model.FoundationPiece().RawDataManager->CreateRawDataSet("RDS1");
    auto shared = model.FoundationPiece().RawDataManager->RawDataSet(k);
    shared->AddXYData(10, 1, 1, 0);
    shared->AddXYData(20, 4, 1, 0);
    // Two junctions refer to the set, number 4, which is this valve, and number 9. Changing it
    // would affect the other junction too, which is why the question has to be asked.
    model.FoundationPiece().RawDataManager->AddRawDataReference("RDS1", 4, 0, 1);
    model.FoundationPiece().RawDataManager->AddRawDataReference("RDS1", 9, 0, 1);
    auto jct = valve(21);
    jct->RawDataFileName = "RDS1";
    relief(*jct).LossType = kReliefVariableCvLoss;
    relief(*jct).CurveFitType = 2;
    const std::string before = record(*jct);
    auto form = open<ReliefValveForm>(1);
    // Stands for an edit made in the curve fit dialog: a copy of the shared set with a third
    // point. The index and the key tie the copy to its original, so OK can find what it would
    // replace.
    form->TempRawData = std::make_unique<CRawDataSet>();
    form->TempRawData->CopyMeFrom(*shared);
    form->TempRawData->TempObjIndex = k;
    form->TempRawData->RefKey = "RDS1";
    form->TempRawData->AddXYData(30, 9, 1, 0);
    question.answer = 3;
    form->BTN_OK.user().click();
    EXPECT_EQ(question.asked, 1);
    EXPECT_TRUE(form->visible());
    // No overwrite choice is kept, the record is unchanged and the shared set still has two points
    // rather than three. A later OK can therefore ask again from the same starting point.
    EXPECT_EQ(form->TempRawDataOverwrite, 0);
    EXPECT_EQ(record(*jct), before);
    EXPECT_EQ(shared->NumDataPoints(), 2);
    form->BTN_Cancel.user().click();
    model.FoundationPiece().RawDataManager = std::move(saved);
}

TEST_F(CvValveFormTest, ADatabaseEntryBringsItsCurveSetWhichOkSharesUnderItsName) {
    // A separate raw data manager starts without sets, so the one found after OK must have been
    // created from the database entry.
    auto saved = std::move(model.FoundationPiece().RawDataManager);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    CJctReliefValve source;
    // A library record read back never holds the variable Cv (the model reads it as Cv): a resistance curve.
    source.LossType = ValveLossModel::ResistanceCurve;
    source.CurveFitType = 2;
    source.NumCurveFitConsts(0);
    source.CrackPressure = 8;
    source.CrackPressureUnits = "psid";
    // As the dialog stores a valve without a special condition.
    source.ValveState = 1;
    CRawDataSet table;
    table.RefKey = "PRVCurve";
    // One Y group per point: X values 10 and 20 with Y values 40 and 90. The 90 is looked for
    // again at the end.
    table.ResetNumYGroups(1);
    table.AddXYData(10, 40, 1, 0);
    table.AddXYData(20, 90, 1, 0);
    auto entry = std::make_shared<CCustomJct>();
    entry->JctType = 21;
    entry->CustomName = "PRV Curve";
    // The library line: name, program version, data version, the raw data sets and the type's record.
    entry->DataLine = "PRV Curve,16040007,2,1," + table.BuildDataSetData(true) + source.BuildJctTypeData(true);
    // Entry 0 of the list is unused and real entries start at 1, so the list begins with a null
    // pointer.
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
    JunctionsProgramState().CustomJcts.push_back(entry);
    auto jct = valve(21);
    auto form = open<ReliefValveForm>(1);
    form->CMB_CustomList.user().choose("PRV Curve");
    // Choosing the entry already loads its curve into the form's working set, along with the loss
    // model and the pressure. Nothing is in the model's manager until OK.
    ASSERT_TRUE(form->TempRawData);
    EXPECT_EQ(form->TempRawData->NumDataPoints(), 2);
    EXPECT_TRUE(form->OPT_Loss[3].value());
    EXPECT_EQ(form->TXT_Pressure.text(), "8");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(jct->CustomName, "PRV Curve");
    ASSERT_TRUE(CommonStrings::IsStringDefined(jct->RawDataFileName));
    const int32_t k = model.FoundationPiece().RawDataManager->GetDataSetIndex(jct->RawDataFileName);
    // An index of 0 or less would mean the name in the record leads to no set, and the next line
    // would then read from nothing.
    ASSERT_GT(k, 0);
    EXPECT_EQ(model.FoundationPiece().RawDataManager->RawDataSet(k)->YValue(2, 1), 90.0f);
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
    model.FoundationPiece().RawDataManager = std::move(saved);
}

// --- the check valve ---

TEST_F(CvValveFormTest, CheckOkWithoutAnEditKeepsTheRecord) {
    // The same exact round trip as for the relief valve, here with the re-open pressure difference
    // in place of the cracking and exit pressures.
    struct Case {
        const char* name;
        std::function<void(CJctCheckValve&)> setup;
    };
    const Case cases[] = {
        {"new", [](CJctCheckValve&) {}},
        {"Cv with re-open difference",
         [](CJctCheckValve& v) {
             v.LossType = ValveLossModel::Cv;
             v.LossValueUser(80);
             v.RestrictedArea(0.6f);
             v.FL = 0.8f;
             v.ID(3);
             v.IDUnits("inches");
             v.DeltaPressure = 2;
             v.DeltaPressureUnits = "psid";
         }},
        {"variable K curve",
         [](CJctCheckValve& v) {
             v.LossType = ValveLossModel::VariableK;
             // Curve type -2 with its two constants must come back as it is; the fixed type 2
             // belongs to the relief valve's variable Cv alone.
             v.CurveFitType = -2;
             v.NumCurveFitConsts(2);
             v.CurveFitConstant(0, 1.5f);
             v.CurveFitConstant(1, 0.25f);
             v.RestrictedArea(1);
             v.RestrictedAreaUnits("inches2");
         }},
        {"constant K with CdA and basis area",
         [](CJctCheckValve& v) {
             v.LossType = ValveLossModel::ConstantK;
             v.LossValueUser(3);
             v.RestrictedArea(2);
             v.RestrictedAreaUnits("inches2");
             v.BaseAreaType(ValveBaseArea::UserDiameter);
             v.BaseAreaValue(3);
             v.BaseAreaUnits("inches");
         }},
    };
    for (const auto& c : cases) {
        auto jct = valve(10);
        c.setup(check(*jct));
        const std::string before = record(*jct);
        auto form = open<CheckValveForm>(1);
        form->BTN_OK.user().click();
        EXPECT_FALSE(form->visible()) << c.name;
        EXPECT_EQ(record(*jct), before) << c.name;
    }
}

// Changing from Cv to constant K must clear FD, FL and the valve ID with its unit, since their
// boxes are hidden and the user could no longer see the leftover values.
TEST_F(CvValveFormTest, CheckConstantKDropsTheCvDataAndAnEmptyReopenStoresNoUnit) {
    auto jct = valve(10);
    // The reference is taken before the dialog opens and read after OK, so the test also depends
    // on OK storing into this same object.
    CJctCheckValve& v = check(*jct);
    v.LossType = ValveLossModel::Cv;
    v.LossValueUser(80);
    v.FD = 0.5f;
    v.FL = 0.8f;
    v.ID(3);
    v.IDUnits("inches");
    v.DeltaPressure = 2;
    v.DeltaPressureUnits = "psid";
    v.ValveState = 1;
    auto form = open<CheckValveForm>(1);
    EXPECT_EQ(form->TXT_DeltaPressure.text(), "2");
    form->OPT_Loss[1].user().click();
    EXPECT_FALSE(form->TXT_FD.visible());
    form->TXT_Loss.user().type("4");
    form->TXT_DeltaPressure.user().type("");
    form->BTN_OK.user().click();
    EXPECT_EQ(v.LossType, 1);
    EXPECT_EQ(v.LossValueUser(), 4.0f);
    EXPECT_EQ(v.FD, 0.0f);
    EXPECT_EQ(v.FL, 0.0f);
    EXPECT_EQ(v.ID(), 0.0f);
    // An emptied number stores its unit as "None" as well, for the ID and for the re-open
    // difference, so no unit remains without a value.
    EXPECT_EQ(v.IDUnits(), "None");
    EXPECT_EQ(v.DeltaPressure, 0.0f);
    EXPECT_EQ(v.DeltaPressureUnits, "None");
    EXPECT_EQ(v.ValveState, 0);
}

TEST_F(CvValveFormTest, CheckOpenConditionRoundTripsWithTheOptionalTabMarked) {
    auto jct = valve(10);
    // Here the option index and the stored condition agree: option 2 is condition 2 and option 1
    // is condition 1. This differs from the relief valve, where option 1 stores 2.
    jct->SpecialCondition(2);
    auto form = open<CheckValveForm>(1);
    EXPECT_TRUE(form->OPT_SpecialCondition[2].value());
    EXPECT_EQ(form->TAB_Specs.tab(1).caption, "O&ptional  ");
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->SpecialCondition(), 2);
    auto again = open<CheckValveForm>(1);
    again->TAB_Specs.user().choose(1);
    again->OPT_SpecialCondition[1].user().click();
    again->BTN_OK.user().click();
    EXPECT_EQ(jct->SpecialCondition(), 1);
}

// The first OK refuses -5, keeps the dialog open and leaves 5 in the box. The second OK accepts
// that 5 without further typing.
TEST_F(CvValveFormTest, CheckNegativeReopenDifferenceIsRefusedAndTurnedPositive) {
    auto jct = valve(10);
    auto form = open<CheckValveForm>(1);
    form->TXT_DeltaPressure.user().type("-5");
    form->CMB_DeltaPressureUnits.user().choose("psid");
    script.expectMessage("A Delta Reopen Pressure less than 0 is not allowed. Please enter a new Delta Reopen Pressure.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->TXT_DeltaPressure.text(), "5");
    form->BTN_OK.user().click();
    EXPECT_EQ(check(*jct).DeltaPressure, 5.0f);
    EXPECT_EQ(check(*jct).DeltaPressureUnits, "psid");
}

TEST_F(CvValveFormTest, FromGoalSeekNeitherF5NorJumpMoves) {
    auto jct = valve(10);
    // A second junction and a count of 2 give F5 and Jump somewhere to go, so staying on index 1
    // is a real refusal and not just the lack of a target.
    auto other = place(10, 9, 2);
    model.JunctionList().NumJcts = 2;
    auto form = open<CheckValveForm>(1, Junction::kUsageGoalSeek);
    EXPECT_FALSE(form->BTN_Jump.enabled());
    form->user().key(116);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->CurrentJctIndex, 1);
    // Zero means no jump was requested, which a caller could otherwise act on after the form
    // closes.
    EXPECT_EQ(form->JumpToJctIndex, 0);
}

TEST_F(CvValveFormTest, CheckElevationTypedSurvivesOkWithTheMostRecentElevationOn) {
    // A default elevation of 50 feet is active, and the typed 12 must win over it. OK then also
    // makes 12 the new default for the next junction.
    model.PipeGroups().ParameterPrefs.ElevationSpecified = 2;
    model.PipeGroups().ParameterPrefs.DefaultElevation = 50;
    model.PipeGroups().ParameterPrefs.DefaultElevationUnits = "feet";
    auto jct = valve(10);
    auto form = open<CheckValveForm>(1);
    form->TXT_Elevation.user().type("12");
    form->CMB_ElevationUnits.user().choose("feet");
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->Elevation(), 12.0f);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevation, 12.0f);
}

TEST_F(CvValveFormTest, DroppingTheCurveSetRecordsTheScenarioAndMovesTheReferences) {
    // The set "RDS1" starts with a single reference, from junction number 4, which is the valve
    // placed on the next line.
    const OneCurveSet curves(model, {4});
    auto jct = valve(10);
    jct->RawDataFileName = "RDS1";
    check(*jct).LossType = ValveLossModel::ResistanceCurve;
    check(*jct).CurveFitType = 2;
    auto form = open<CheckValveForm>(1);
    // The curve is given up for a constant loss: the working copy no longer names the set.
    form->RawDataFileName = "None";
    form->OPT_Loss[1].user().click();
    form->TXT_Loss.user().type("2");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(jct->RawDataFileName, "None");
    EXPECT_EQ(form->TempRawDataOverwrite, 4);
    // The scenario is told about the junction by its index, 1, whereas the reference to the set is
    // looked up by its number, 4.
    EXPECT_EQ(shell.scenarioJcts, std::vector<int16_t>{1});
    EXPECT_FALSE(curves.sets().IsObjectReferenced("RDS1", 4));
}

TEST_F(CvValveFormTest, TheTemplatesWriteIntoTheScratchJunctionAndAReadOnlyViewWritesNothing) {
    for (int16_t type : {int16_t{21}, int16_t{10}}) {
        // Index 0 is the scratch junction the templates write to. A new one is made for each type,
        // so values from the first pass cannot satisfy the second.
        model.JunctionList().Junctions[0] = std::make_shared<CJctCommon>();
        model.JunctionList().Junctions[0]->InitializeJctType(type);
        std::unique_ptr<CvLossValveForm> form;
        if (type == 21) form = open<ReliefValveForm>(0, Junction::kUsageGlobalTemplate);
        else form = open<CheckValveForm>(0, Junction::kUsageGlobalTemplate);
        EXPECT_EQ(form->LBL_ConnectedPipe[0].caption(), "None") << type;
        form->OPT_Loss[1].user().click();
        form->TXT_Loss.user().type("3");
        form->BTN_OK.user().click();
        EXPECT_FALSE(form->visible()) << type;
        // OK on a template must go through without asking the user anything.
        EXPECT_EQ(shell.questions, 0) << type;
        EXPECT_EQ(as<CvLossValveType>(*model.JunctionList().Junctions[0]).LossValueUser(), 3.0f) << type;
        auto jct = valve(type);
        const std::string before = record(*jct);
        // A read-only view has no OK button and its Cancel reads "Close", so closing is the only
        // way out and the record must match the copy taken before.
        std::unique_ptr<CvLossValveForm> view;
        if (type == 21) view = open<ReliefValveForm>(1, Junction::kUsageReadOnly);
        else view = open<CheckValveForm>(1, Junction::kUsageReadOnly);
        EXPECT_FALSE(view->BTN_OK.visible()) << type;
        EXPECT_EQ(view->BTN_Cancel.caption(), "Close") << type;
        view->BTN_Cancel.user().click();
        EXPECT_EQ(record(*jct), before) << type;
    }
}

}  // namespace reliefcheck
