/*
 * Drives the Solution Control dialog as a user would and checks what it shows, asks, refuses and
 * stores. A test prepares the open model's record, queues a scripted action for the modal window,
 * and then shows the form; the action plays inside that modal call, and the record is inspected
 * once the call has returned. A fake of the surroundings, linked for the life of the fixture,
 * plays the parent scenario and the user default file and counts what the form reports. Messages
 * and popups must be queued before the window is shown, and an action has to leave the window
 * closed. Because the record belongs to the open model and outlives a test, the fixture sets it to
 * the program's defaults both before and after.
 */
#include "ui/run/SolutionControlForm.h"

#include "platform/canvas/ScreenTextMetrics.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/TestScript.h"
#include "solver/setup/ModelSetup.h"
#include "solver/setup/SolverTolerances.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "fluids/FluidsState.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/UnitPreferences.h"

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// Plays the shell's side of the window. Tests set its public fields to choose the answers and read
// its counters to see what the form told it.
class FakeSurroundings : public SolutionControlSurroundings {
public:
    // A new fake describes a child scenario that has a parent, so Same As Parent is available
    // unless a test sets base.
    bool base = false;
    bool hasParent = true;
    SolutionControlRecord parent;
    int clears = 0, refreshes = 0, changes = 0;
    // False plays a user who cancels the question about clearing results.
    bool allowClear = true;
    // Empty until the form speaks, which keeps "not told" apart from "told false".
    std::optional<bool> checklist;
    bool IsBaseScenario(const Model&) override { return base; }
    bool ParentSolutionControl(const Model&, SolutionControlRecord& record) override {
        // The record handed in is left untouched when there is no parent, so false is the sign not
        // to use it.
        if (hasParent) record = parent;
        return hasParent;
    }
    // Empty stands for a missing user default file: ReadUserDefaults then returns false and leaves
    // the record alone.
    std::optional<SolutionControlRecord> userDefaults;
    std::vector<SolutionControlRecord> written;
    bool ReadUserDefaults(SolutionControlRecord& record) override {
        if (userDefaults) record = *userDefaults;
        return userDefaults.has_value();
    }
    void WriteUserDefaults(const SolutionControlRecord& record) override { written.push_back(record); }
    bool ClearResults(const Model&, bool) override {
        // Counts the question before answering it, so a refused request adds to clears as well.
        // Both arguments are ignored; a test sees how often it was asked, not with which askFirst.
        ++clears;
        return allowClear;
    }
    void RefreshModelDataGeneral(const Model&) override { ++refreshes; }
    void MarkModelChanged(const Model&) override { ++changes; }
    void SetChecklistComplete(bool complete) override { checklist = complete; }
};

// Holds the open model, the script and the linked fake for one test. Model is a handle: the form
// gets another one from OpenModel(), and what it stores is visible through this one.
class SolutionControlFormTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Runs after the members are built, so the fake is already linked here; no form exists yet.
    SolutionControlFormTest() {
        // The form's unit lists fill from the families of the model it is handed.
        Units::BuildUnitFamilies(model.ModelUnits());
        // The parent starts as a copy of the same defaults, so copying from it changes nothing
        // until a test gives it other values.
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        surroundings.parent = model.Files().SolutionControl;
    }
    // Puts the defaults back because the record is the open model's and would otherwise carry this
    // test's values into the next one.
    ~SolutionControlFormTest() override { COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl); }

    // Opens the window from the menu and plays the user inside it; insideSteps expects the dialogs the window
    // itself shows.
    void openFromMenu(std::function<void(SolutionControlForm&)> action, std::function<void()> insideSteps = {}) {
        // The modal action is queued first and the dialogs raised inside it second, both before
        // ShowFromMenu, which does not return until the window has closed.
        script.onModal<SolutionControlForm>(action);
        if (insideSteps) insideSteps();
        SolutionControlForm form(OpenModel());
        form.ShowFromMenu();
        // Holds the action to its duty of ending with an accepted OK, a Cancel or a close.
        EXPECT_FALSE(form.isLoaded());
    }

    TestScript script;
    FakeSurroundings surroundings;
    // Declared after surroundings, so it is destroyed first and the link does not point at a fake
    // that is gone.
    Link<SolutionControlSurroundings>::Scoped link{&surroundings};
};

// Method 5 is one of the marching methods 2 to 5, so the lumped methods 6 and 7 are barred while a
// run is paused. The option to start with the lumped method is barred with them.
TEST_F(SolutionControlFormTest, OpenedFromAPausedRunKeepsToTheMarchMethodsAndClearsNoResults) {
    model.Files().SolutionControl.Method = 5;
    script.onModal<SolutionControlForm>([](SolutionControlForm& f) {
        EXPECT_TRUE(f.OPT_SolutionMethod[5].value());
        EXPECT_FALSE(f.OPT_SolutionMethod[6].enabled());
        EXPECT_FALSE(f.OPT_SolutionMethod[7].enabled());
        for (int m : {2, 3, 4}) EXPECT_TRUE(f.OPT_SolutionMethod[m].enabled()) << m;
        EXPECT_FALSE(f.CHK_UseLumpedMethodFirst.enabled());
        // The caption depends on the method: under method 5 the Mach number increment is a
        // maximum. Method 3, chosen next, does not use the box and disables it.
        EXPECT_EQ(f.LBL_MachIncrement.caption(), "Max. Mach &Number Increment:");
        f.OPT_SolutionMethod[3].user().click();
        EXPECT_FALSE(f.TXT_MachIncrement.enabled());
        f.BTN_OK.user().click();
    });
    SolutionControlForm form(OpenModel());
    form.ShowFromSolutionProgress();
    EXPECT_FALSE(form.CalledFromMenu);
    EXPECT_FALSE(form.Cancelled);
    EXPECT_EQ(model.Files().SolutionControl.Method, 3);
    // A paused run keeps its results, so OK stores the record and marks the change without going
    // through ClearResults.
    EXPECT_EQ(surroundings.clears, 0);
    EXPECT_EQ(surroundings.changes, 1);
}

// A refused ClearResults must stop OK before anything is marked as changed, and must leave the
// window open for another try.
TEST_F(SolutionControlFormTest, FromTheMenuOkClearsResultsTwiceAndACancelledQuestionKeepsTheWindow) {
    surroundings.allowClear = false;
    openFromMenu([this](SolutionControlForm& f) {
        f.BTN_OK.user().click();
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(surroundings.changes, 0);
        surroundings.allowClear = true;
        f.BTN_OK.user().click();
    });
    // The refused OK asks once and stops; the accepted one asks twice: 1 + 2 = 3. Had the first OK
    // gone on after the refusal, the count and the single refresh below would both be off.
    EXPECT_EQ(surroundings.clears, 3);
    EXPECT_EQ(surroundings.refreshes, 1);
    EXPECT_EQ(surroundings.checklist, std::optional<bool>(true));
}

// The stored factors 0.7 and 0.8 differ from those the Fixed option fills in, so it shows whether
// a visit to Fixed leaks into the record.
TEST_F(SolutionControlFormTest, FixedFillsItsFactorsAndAutomaticKeepsTheStoredOnes) {
    model.Files().SolutionControl.FlowRelaxation = 0.7f;
    model.Files().SolutionControl.PresRelaxation = 0.8f;
    openFromMenu([](SolutionControlForm& f) {
        f.SSTab.user().choose(2);
        f.OPT_Relax[1].user().click();
        // Choosing Fixed writes its own starting factors over the boxes, not the 0.7 and 0.8 of
        // the record.
        EXPECT_EQ(f.TXT_FlowRelaxation.text(), "0.1");
        EXPECT_EQ(f.TXT_PressureRelaxation.text(), "0.5");
        EXPECT_EQ(f.TXT_ResistanceRelaxation.text(), "1");
        EXPECT_EQ(f.CHK_UseAutoRelax.value(), vbChecked);
        // Back on Automatic the factor boxes are disabled, and OK must leave the stored factors
        // alone even though the boxes had been filled with 0.1 and 0.5.
        f.OPT_Relax[0].user().click();
        EXPECT_FALSE(f.TXT_FlowRelaxation.enabled());
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(model.Files().SolutionControl.RelaxationType, 0);
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.FlowRelaxation, 0.7f);
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.PresRelaxation, 0.8f);
}

// The four fields are moved off the program's defaults first, so that pressing the defaults button
// visibly changes the window: 77 becomes 1000000, method 3 becomes 5 and tolerance type 0 becomes
// 1.
TEST_F(SolutionControlFormTest, ProgramDefaultsThenCancelLeaveTheRecordAsItWas) {
    model.Files().SolutionControl.Method = 3;
    model.Files().SolutionControl.MaximumIterations = 77;
    model.Files().SolutionControl.PresTolType = 0;
    model.Files().SolutionControl.PresAbsTol = 0.5f;
    // Taken after the edits above, so the comparison at the end covers the whole record as it
    // stood when the window opened.
    const SolutionControlRecord before = model.Files().SolutionControl;
    openFromMenu([](SolutionControlForm& f) {
        EXPECT_EQ(f.TXT_MaxIterations.text(), "77");
        f.BTN_AppDefaults.user().click();
        EXPECT_EQ(f.TXT_MaxIterations.text(), "1000000");
        EXPECT_TRUE(f.OPT_SolutionMethod[5].value());
        EXPECT_TRUE(f.OPT_PressureTolType[1].value());
        f.BTN_Cancel.user().click();
    });
    EXPECT_EQ(model.Files().SolutionControl, before);
    EXPECT_EQ(surroundings.changes, 0);
}

// Code 1 is read as method 6 and written back to the record while the window loads. This is the
// one change that does not wait for OK, so closing the window does not undo it.
TEST_F(SolutionControlFormTest, TheOlderLumpedCodeReadsAsSixEvenWhenCancelled) {
    model.Files().SolutionControl.Method = 1;
    openFromMenu([](SolutionControlForm& f) {
        EXPECT_TRUE(f.OPT_SolutionMethod[6].value());
        // Method 6 is lumped and divides no pipe, hence the disabled segment box.
        EXPECT_FALSE(f.TXT_LengthSegments.enabled());
        f.user().close();
    });
    EXPECT_EQ(model.Files().SolutionControl.Method, 6);
}

// Type 0 takes a plain number of segments per pipe and stores the unit "None"; type 1 takes a
// length and stores the unit chosen. The same typed 4 is stored as 4 in both cases, and the unit
// tells which meaning it has.
TEST_F(SolutionControlFormTest, IncrementTypeDecidesTheSegmentUnits) {
    struct Case {
        int incrementType;
        bool unitStored;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        model.Files().SolutionControl.Method = 3;
        // Set on each pass so that both cases start from a record without a length unit.
        model.Files().SolutionControl.SegmentUnits = "None";
        std::string chosen;
        openFromMenu([&](SolutionControlForm& f) {
            f.OPT_IncrementType[c.incrementType].user().click();
            EXPECT_EQ(f.CMB_LengthUnits.enabled(), c.unitStored);
            if (c.unitStored) {
                EXPECT_EQ(f.LBL_LengthSegments.caption(), "L&ength Step Size:");
                f.CMB_LengthUnits.user().choose(1);
                // The text is read back from the list, so the test holds whatever unit stands at
                // that index.
                chosen = f.CMB_LengthUnits.list(1);
            } else {
                EXPECT_EQ(f.LBL_LengthSegments.caption(), "S&egments Per Pipe:");
            }
            f.TXT_LengthSegments.user().type("4");
            f.BTN_OK.user().click();
        });
        EXPECT_FLOAT_EQ(model.Files().SolutionControl.Segments, 4.0f);
        EXPECT_EQ(model.Files().SolutionControl.SegmentUnits, c.unitStored ? chosen : "None") << c.incrementType;
    }
}

// Type 0 is Absolute and type 1 Relative. Moving to Relative empties the absolute box and disables
// its unit list, so there is no unit left to store and "None" goes into the record.
TEST_F(SolutionControlFormTest, ARelativeToleranceStoresNoUnit) {
    model.Files().SolutionControl.FlowTolType = 0;
    model.Files().SolutionControl.FlowAbsTol = 2.0f;
    openFromMenu([](SolutionControlForm& f) {
        // The tolerances are on tab 1, so the played user turns there before touching them.
        f.SSTab.user().choose(1);
        ASSERT_TRUE(f.OPT_FlowTolType[0].value());
        EXPECT_EQ(f.TXT_FlowTol[0].text(), "2");
        f.OPT_FlowTolType[1].user().click();
        EXPECT_EQ(f.TXT_FlowTol[0].text(), "");
        EXPECT_FALSE(f.CMB_FlowTolUnits.enabled());
        f.TXT_FlowTol[1].user().type("0.001");
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(model.Files().SolutionControl.FlowTolType, 1);
    EXPECT_EQ(model.Files().SolutionControl.FlowAbsTolUnits, "None");
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.FlowRelTol, 0.001f);
}

// The fake's hasParent is still true here, so it is IsBaseScenario that disables the button and
// hides its picture.
TEST_F(SolutionControlFormTest, TheBaseScenarioHasNoParentToCopyFrom) {
    surroundings.base = true;
    openFromMenu([](SolutionControlForm& f) {
        EXPECT_FALSE(f.BTN_SameAsParent.enabled());
        EXPECT_FALSE(f.PIC_ButtonImage.visible());
        f.BTN_Cancel.user().click();
    });
}

// Gives the parent a value unlike the default in at least one field of each group, then copies one
// group per pass. The checks look both ways: with RelaxationData picked, RelaxationType must have
// become 1 while MaximumIterations must not have become 5000.
TEST_F(SolutionControlFormTest, EachParentGroupCopiesItsOwnFieldsOnly) {
    SolutionControlRecord parent = model.Files().SolutionControl;
    parent.PresRelTol = 0.002f;
    parent.FlowRelaxation = 0.3f, parent.RelaxationType = 1, parent.PresRelaxation = 0.4f, parent.ResistRelaxation = 0.9f;
    parent.MaximumIterations = 5000;
    // The unit goes with the limit because a temperature is shown only in a unit its list holds;
    // without it the 500 would not reach the box that OK reads.
    parent.TempLimitUnits = "deg. F", parent.TempLimitUpper = 500.0f;
    parent.Method = 6;
    parent.KeepIterationHistory = 1;
    surroundings.parent = parent;
    using G = SolutionControlForm::ParentGroup;
    const int groups[] = {G::ToleranceData, G::RelaxationData, G::MaximumIterationData, G::LimitData,
                          G::SolutionMethodData, G::OtherData, G::AllData};
    for (int group : groups) {
        // OK stored the previous pass's group in the record, so it has to be reset or the next
        // pass would find that group's values and take them for its own copy.
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        openFromMenu(
            [](SolutionControlForm& f) {
                f.BTN_SameAsParent.user().click();
                f.BTN_OK.user().click();
            },
            [&] { script.expectPopup("Same As Parent").pick(group); });
        const bool all = group == G::AllData;
        // Both sides are truth values: the field holds the parent's number exactly when its group,
        // or AllData, was picked.
        EXPECT_EQ(model.Files().SolutionControl.PresRelTol == 0.002f, all || group == G::ToleranceData) << group;
        EXPECT_EQ(model.Files().SolutionControl.RelaxationType == 1, all || group == G::RelaxationData) << group;
        EXPECT_EQ(model.Files().SolutionControl.MaximumIterations == 5000, all || group == G::MaximumIterationData) << group;
        EXPECT_EQ(model.Files().SolutionControl.TempLimitUpper == 500.0f, all || group == G::LimitData) << group;
        EXPECT_EQ(model.Files().SolutionControl.Method == 6, all || group == G::SolutionMethodData) << group;
        EXPECT_EQ(model.Files().SolutionControl.KeepIterationHistory == 1, all || group == G::OtherData) << group;
    }
}

// One OK with three bad entries shows three messages and stores nothing, not even the boxes that
// were fine.
TEST_F(SolutionControlFormTest, EntryChecksKeepTheWindowOpenAndTheRecordUnchanged) {
    const SolutionControlRecord before = model.Files().SolutionControl;
    // Queued in the order in which the form runs its checks, not the order in which the boxes are
    // typed.
    auto messages = [this] {
        script.expectMessage("A Flow Relaxation greater than 1 is not allowed. Please enter a new Flow Relaxation.");
        script.expectMessage("A Iteration AutoDetect less than or equal to 10 is not allowed.");
        script.expectMessage("Minimum temperature limit cannot be greater than the maximum limit.");
    };
    openFromMenu([](SolutionControlForm& f) {
        f.SSTab.user().choose(2);
        f.OPT_Relax[1].user().click();
        // Just over the limit; exactly 1 is accepted, as the table of ranges further down shows.
        f.TXT_FlowRelaxation.user().type("1.0001");
        f.TXT_AutoDetect.user().type("10");
        f.TXT_TempLimitMax.user().type("300");
        // Equal limits are refused as well: the minimum has to lie below the maximum.
        f.TXT_TempLimitMin.user().type("300");
        f.BTN_OK.user().click();
        EXPECT_TRUE(f.isLoaded());
        f.BTN_Cancel.user().click();
    }, messages);
    EXPECT_EQ(model.Files().SolutionControl, before);
    // True only when the expected messages have been used up, so a check that stayed silent would
    // fail here.
    EXPECT_TRUE(script.done());
}

// An empty box is accepted and stored as 0, although a typed number has to be above 10. Eleven is
// therefore the smallest whole number that passes, next to the 10 refused in the test before.
TEST_F(SolutionControlFormTest, AnEmptyAutoDetectStoresZeroAndElevenPasses) {
    for (const char* typed : {"", "11"}) {
        openFromMenu([typed](SolutionControlForm& f) {
            f.SSTab.user().choose(2);
            f.TXT_AutoDetect.user().type(typed);
            f.BTN_OK.user().click();
        });
        // The first character decides the expected value: the empty text has only its terminator,
        // which counts as false, and so expects 0.
        EXPECT_EQ(model.Files().SolutionControl.AutoDetect, *typed ? 11 : 0) << typed;
    }
}

// Loading user defaults changes the window alone, and Set As Default writes what the window shows,
// typed edits included. The model's own record takes no part in either, so it must equal its copy
// after Cancel.
TEST_F(SolutionControlFormTest, UserDefaultsFillTheControlsAndSetAsDefaultWritesThemWithoutStoring) {
    SolutionControlRecord user = model.Files().SolutionControl;
    user.MaximumIterations = 1234;
    const SolutionControlRecord before = model.Files().SolutionControl;
    openFromMenu(
        [this, user](SolutionControlForm& f) {
            f.BTN_UserDefault[0].user().click();  // no user default file: nothing happens
            EXPECT_EQ(f.TXT_MaxIterations.text(), "1000000");
            // The file "appears" while the window is open, which shows that the button reads it at
            // the click and not when the form loads.
            surroundings.userDefaults = user;
            f.BTN_UserDefault[0].user().click();
            EXPECT_EQ(f.TXT_MaxIterations.text(), "1234");
            f.BTN_SetAsDefault.user().click();  // answered No
            f.SSTab.user().choose(2);
            f.TXT_LocalIterations.user().type("77");
            f.BTN_SetAsDefault.user().click();  // answered Yes
            f.BTN_Cancel.user().click();
        },
        [this] {
            // The answers are used in order: the first Set As Default is declined, the second
            // confirmed, and so exactly one record is written.
            script.expectMessage("will erase all previous user default settings. Are you sure").answer(platform::vbNo);
            script.expectMessage("Are you sure you want to change the user defaults?").answer(platform::vbYes);
        });
    ASSERT_EQ(surroundings.written.size(), 1u);
    // The written record joins both sources: 1234 came from the user defaults loaded earlier, 77
    // from the box typed just before.
    EXPECT_EQ(surroundings.written[0].MaximumIterations, 1234);
    EXPECT_EQ(surroundings.written[0].MaximumLocalIterations, 77);
    EXPECT_EQ(model.Files().SolutionControl, before);
}

// Method 7 is the lumped isothermal method, the one that needs a temperature. Absolute zero is
// -459.67 deg. F, so -500 is refused and the window stays, while 100 is stored with its unit.
TEST_F(SolutionControlFormTest, LumpedIsothermalStoresItsTemperatureAndRefusesBelowAbsoluteZero) {
    model.Files().SolutionControl.Method = 7;
    model.Files().SolutionControl.IsothermalTemp = 80.0f;
    model.Files().SolutionControl.IsothermalTempUnits = "deg. F";
    openFromMenu(
        [](SolutionControlForm& f) {
            EXPECT_EQ(f.TXT_IsothermalTemperature.text(), "80");
            EXPECT_FALSE(f.CHK_UseLumpedMethodFirst.enabled());
            f.TXT_IsothermalTemperature.user().type("-500");
            f.BTN_OK.user().click();
            EXPECT_TRUE(f.isLoaded());
            f.TXT_IsothermalTemperature.user().type("100");
            f.CHK_AllowIsothermalPipeOverride.user().click();
            f.BTN_OK.user().click();
        },
        [this] { script.expectMessage("Isothermal temperature is less than absolute zero."); });
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.IsothermalTemp, 100.0f);
    EXPECT_EQ(model.Files().SolutionControl.IsothermalTempUnits, "deg. F");
    EXPECT_TRUE(model.Files().SolutionControl.UsePipeIsothermal);
    // A lumped method has no use for a lumped start: the box is disabled, and OK stores the flag
    // as false.
    EXPECT_FALSE(model.Files().SolutionControl.UseLumpedMethodToInitialize);
}

// Temperatures and pressures typed in metric units are stored as typed, shown again as typed, and the run takes
// the isothermal temperature in deg. R: 20 deg. C = 1.8 x 20 + 491.67 = 527.67 deg. R (the scales' definitions).
TEST_F(SolutionControlFormTest, MetricTemperaturesAndPressuresAreStoredAsTypedAndTheRunTakesRankine) {
    // Leaves the maximum pressure box empty on purpose, to show how a missing limit is stored and
    // shown again.
    openFromMenu([](SolutionControlForm& f) {
        f.OPT_SolutionMethod[7].user().click();
        f.CMB_IsothermalTemperatureUnits.user().choose("deg. C");
        f.TXT_IsothermalTemperature.user().type("20");
        f.SSTab.user().choose(2);
        f.CMB_TempLimitUnits.user().choose("deg. C");
        f.TXT_TempLimitMax.user().type("150");
        f.TXT_TempLimitMin.user().type("-40");
        f.CMB_PresLimitUnits.user().choose("kPa");
        f.TXT_PresLimitMin.user().type("50");
        f.BTN_OK.user().click();
    });
    // A reference to the model's record, so it reads what OK has just stored.
    SolutionControlRecord& r = model.Files().SolutionControl;
    EXPECT_EQ(r.Method, 7);
    EXPECT_FLOAT_EQ(r.IsothermalTemp, 20.0f);
    EXPECT_EQ(r.IsothermalTempUnits, "deg. C");
    EXPECT_FLOAT_EQ(r.TempLimitUpper, 150.0f);
    EXPECT_FLOAT_EQ(r.TempLimitLower, -40.0f);
    EXPECT_EQ(r.TempLimitUnits, "deg. C");
    EXPECT_FLOAT_EQ(r.PresLimitUpper, -10000.0f);  // no maximum
    EXPECT_FLOAT_EQ(r.PresLimitLower, 50.0f);
    EXPECT_EQ(r.PresLimitUnits, "kPa");

    // The setup gets a copy, so whatever it does to its argument, the second opening below still
    // shows the record as the form stored it.
    SolutionControlRecord control = r;
    SOLVMOD::SetupNetwork net;
    SOLVMOD::SolverTolerances tolerances;
    SOLVMOD::RunSetupState state;
    SOLVMOD::SetupSolverTolerances(control, {}, net, tolerances, state);
    EXPECT_EQ(state.SolverStatus, 0);
    EXPECT_NEAR(tolerances.IsothermalTempSolver, 527.67, 1e-3);

    openFromMenu([](SolutionControlForm& f) {
        EXPECT_EQ(f.TXT_IsothermalTemperature.text(), "20");
        EXPECT_EQ(f.CMB_IsothermalTemperatureUnits.text(), "deg. C");
        EXPECT_EQ(f.CMB_TempLimitUnits.text(), "deg. C");
        EXPECT_EQ(f.TXT_TempLimitMax.text(), "150");
        EXPECT_EQ(f.TXT_TempLimitMin.text(), "-40");
        // The -10000 that stands for no maximum must come back as an empty box, not as a number
        // the user could take for a limit.
        EXPECT_EQ(f.TXT_PresLimitMax.text(), "");
        EXPECT_EQ(f.TXT_PresLimitMin.text(), "50");
        EXPECT_EQ(f.CMB_PresLimitUnits.text(), "kPa");
        f.BTN_Cancel.user().click();
    });
}

// Each box is held to its range under the name its message gives it; a refused box is offered again (a negative
// number as its absolute value) and the window stays open.
TEST_F(SolutionControlFormTest, EachBoxIsHeldToItsRangeUnderItsName) {
    using Enter = std::function<void(SolutionControlForm&)>;
    // One row is one visit to the window: what the user enters, the messages OK must raise, and
    // the box to look at with the text it must hold afterwards. A row without messages expects the
    // window to close.
    const struct {
        Enter enter;
        std::vector<const char*> messages;  // none: accepted and stored
        std::function<TextBox&(SolutionControlForm&)> box;
        const char* left;  // the box's text afterwards
    } cases[] = {
        {[](SolutionControlForm& f) {
             f.SSTab.user().choose(2);
             f.OPT_Relax[1].user().click();
             // The upper bound belongs to the range: 1 passes, while 1.0001 is refused in the test
             // of the entry checks.
             f.TXT_FlowRelaxation.user().type("1");
         },
         {}, [](SolutionControlForm& f) -> TextBox& { return f.TXT_FlowRelaxation; }, "1"},
        {[](SolutionControlForm& f) {
             f.SSTab.user().choose(2);
             f.OPT_Relax[1].user().click();
             // The lower bound does not belong to it: a relaxation factor has to be above 0.
             f.TXT_PressureRelaxation.user().type("0");
         },
         {"A Pressure Relaxation less than or equal to 0 is not allowed. Please enter a new Pressure Relaxation."},
         [](SolutionControlForm& f) -> TextBox& { return f.TXT_PressureRelaxation; }, "0"},
        {[](SolutionControlForm& f) {
             f.SSTab.user().choose(2);
             f.TXT_LocalIterationTolerance.user().type("0.5");
         },
         {"A Allowable Tolerance Violation less than 1 is not allowed. Please enter a new Allowable Tolerance "
          "Violation."},
         [](SolutionControlForm& f) -> TextBox& { return f.TXT_LocalIterationTolerance; }, "0.5"},
        // A count no iteration limit can hold is refused as a model file's is, not stored as 0.
        {[](SolutionControlForm& f) {
             f.SSTab.user().choose(2);
             // 1e308 is still a finite double, so it reads as a number and fails on range:
             // 2147483647 is the largest 32-bit signed integer. The box is checked twice, under
             // two names, and both messages are shown.
             f.TXT_MaxIterations.user().type("1e308");
         },
         {"A Iterations greater than 2147483647 is not allowed. Please enter a new Iterations.",
          "A Number of Iterations greater than 2147483647 is not allowed. Please enter a new Number of Iterations."},
         [](SolutionControlForm& f) -> TextBox& { return f.TXT_MaxIterations; }, "1e308"},
        {[](SolutionControlForm& f) { f.TXT_MachIncrement.user().type("1"); },
         {"A Mach Number Increment  greater or equal to 1 is not allowed. Please enter a new Mach Number Increment ."},
         [](SolutionControlForm& f) -> TextBox& { return f.TXT_MachIncrement; }, "1"},
        // The lumped methods march no pipe: their increments are not checked.
        {[](SolutionControlForm& f) {
             // Typed while the marching method still takes the box; the change to method 6 leaves
             // the text there, and OK passes over it.
             f.TXT_MachIncrement.user().type("5");
             f.OPT_SolutionMethod[6].user().click();
         },
         {}, [](SolutionControlForm& f) -> TextBox& { return f.TXT_MachIncrement; }, "5"},
        {[](SolutionControlForm& f) {
             f.SSTab.user().choose(1);
             // Type 2, Either, uses the absolute box as well as the relative one, so its text is
             // checked. An entry that is no number stays as typed.
             f.OPT_FlowTolType[2].user().click();
             f.TXT_FlowTol[0].user().type("abc");
         },
         {"Improper entry for Flow Rate Tolerance."}, [](SolutionControlForm& f) -> TextBox& { return f.TXT_FlowTol[0]; },
         "abc"},
        {[](SolutionControlForm& f) {
             f.SSTab.user().choose(1);
             f.OPT_PressureTolType[0].user().click();
             f.CMB_PressureTolUnits.user().choose("kPa");
             // A refused negative number is offered back without its sign, hence 0.2. It still
             // takes another OK to accept it.
             f.TXT_PressureTol[0].user().type("-0.2");
         },
         {"A Pressure Tolerance less than or equal to 0 is not allowed. Please enter a new Pressure Tolerance."},
         [](SolutionControlForm& f) -> TextBox& { return f.TXT_PressureTol[0]; }, "0.2"},
        {[](SolutionControlForm& f) {
             // Type 1 makes the box a length step, and it is then checked under that name; zero
             // would never advance along a pipe.
             f.OPT_IncrementType[1].user().click();
             f.TXT_LengthSegments.user().type("0");
         },
         {"A Length Segment Size less than or equal to 0 is not allowed. Please enter a new Length Segment Size."},
         [](SolutionControlForm& f) -> TextBox& { return f.TXT_LengthSegments; }, "0"},
        {[](SolutionControlForm& f) {
             f.SSTab.user().choose(3);
             f.TXT_SolverNonprogress.user().type("-2");
         },
         {"A Solver Non-Progress Iterations less than or equal to 0 is not allowed. Please enter a new Solver "
          "Non-Progress Iterations."},
         [](SolutionControlForm& f) -> TextBox& { return f.TXT_SolverNonprogress; }, "2"},
        // 30 psi below the standard atmosphere is below absolute zero.
        {[](SolutionControlForm& f) {
             f.SSTab.user().choose(2);
             f.CMB_PresLimitUnits.user().choose("psig");
             // Gauge pressure counts from the atmosphere, about 14.7 psi: -30 + 14.7 = -15.3 psia.
             // This refusal empties the box, unlike the negative numbers above that come back
             // positive.
             f.TXT_PresLimitMax.user().type("-30");
         },
         {"Negative absolute pressures are not physically possible.\n Please enter a new pressure for the Max "
          "Pressure Limit."},
         [](SolutionControlForm& f) -> TextBox& { return f.TXT_PresLimitMax; }, ""},
        // Every check runs: one OK tells each fault, in the order of the checks.
        {[](SolutionControlForm& f) {
             f.SSTab.user().choose(2);
             // The 0 is reported first and last, as "Iterations" and as "Number of Iterations",
             // with the temperature check running between the two.
             f.TXT_MaxIterations.user().type("0");
             f.CMB_TempLimitUnits.user().choose("deg. F");
             f.TXT_TempLimitMax.user().type("100");
             f.TXT_TempLimitMin.user().type("100");
         },
         {"A Iterations less than or equal to 0 is not allowed. Please enter a new Iterations.",
          "Minimum temperature limit cannot be greater than the maximum limit.",
          "A Number of Iterations less than or equal to 0 is not allowed. Please enter a new Number of Iterations."},
         [](SolutionControlForm& f) -> TextBox& { return f.TXT_MaxIterations; }, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.messages.empty() ? "accepted" : c.messages.front());
        // An accepted row stores its entry, so the next row needs the defaults back.
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        // Filled inside the modal action and checked after the window has gone, which is why they
        // live outside the lambda.
        bool stayed = false;
        std::string left;
        openFromMenu(
            [&](SolutionControlForm& f) {
                c.enter(f);
                f.BTN_OK.user().click();
                stayed = f.isLoaded();
                // Also read after an accepted OK: the window is unloaded by then, but the form
                // object lives until openFromMenu returns.
                left = c.box(f).text();
                // A refused entry leaves the window open, and it must be closed here for the modal
                // call to end.
                if (stayed) f.BTN_Cancel.user().click();
            },
            [&] {
                for (const char* message : c.messages) script.expectMessage(message);
            });
        EXPECT_EQ(stayed, !c.messages.empty());
        EXPECT_EQ(left, c.left);
        EXPECT_TRUE(script.done());
    }
}

// A count beyond what a single holds exactly passes its check and is stored as typed.
TEST_F(SolutionControlFormTest, ALargeIterationCountIsStoredAsTyped) {
    // A single holds whole numbers exactly only up to 16777216. Near 123456789 its steps are 8
    // wide, so a count that passed through one would come back as 123456792.
    openFromMenu([](SolutionControlForm& f) {
        f.SSTab.user().choose(2);
        f.TXT_MaxIterations.user().type("123456789");
        f.TXT_LocalIterations.user().type("98765432");
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(model.Files().SolutionControl.MaximumIterations, 123456789);
    EXPECT_EQ(model.Files().SolutionControl.MaximumLocalIterations, 98765432);
}

// A tolerance or length step stored in a unit its list lacks (the program's defaults store "None") is shown as
// stored: the number is the setting, the unit only how it was entered.
TEST_F(SolutionControlFormTest, ATolerancesNumberIsShownWhateverItsUnit) {
    // Both units are missing from their lists: "psig" is a gauge unit and the tolerance list holds
    // absolute ones, and "furlongs" is no length unit of the program.
    SolutionControlRecord& r = model.Files().SolutionControl;
    r.PresTolType = 0;
    r.PresAbsTol = 0.02f;
    r.PresAbsTolUnits = "psig";
    r.Method = 3;
    r.Segments = 12.0f;
    r.SegmentUnits = "furlongs";
    openFromMenu([](SolutionControlForm& f) {
        // A precondition of the test: if the list did hold psig, the checks below would prove
        // nothing.
        ASSERT_LT(f.CMB_PressureTolUnits.indexOf("psig"), 0);
        EXPECT_EQ(f.TXT_PressureTol[0].text(), "0.02");
        // Any unit but "None" marks the number as a length step, even one the list lacks, so
        // option 1 is chosen.
        EXPECT_TRUE(f.OPT_IncrementType[1].value());
        EXPECT_EQ(f.TXT_LengthSegments.text(), "12");
        f.BTN_Cancel.user().click();
    });
}

// An absolute tolerance and a length step typed in metric units are stored as typed, shown again as typed, and the
// run takes them in psia, lbm/sec and feet: 1 psi = 6.894757 kPa, 1 lbm = 0.45359237 kg, 1 ft = 0.3048 m
// (NIST SP 811).
TEST_F(SolutionControlFormTest, ToleranceAndStepInMetricUnitsAreKeptAsTypedAndTheRunTakesPsiaAndFeet) {
    openFromMenu([](SolutionControlForm& f) {
        f.OPT_SolutionMethod[3].user().click();
        // The length step is chosen before its unit because the unit list is disabled while the
        // box counts segments. The tolerance types below come before their units for the same
        // reason.
        f.OPT_IncrementType[1].user().click();
        f.CMB_LengthUnits.user().choose("meters");
        f.TXT_LengthSegments.user().type("1.5");
        f.SSTab.user().choose(1);
        f.OPT_PressureTolType[0].user().click();
        f.CMB_PressureTolUnits.user().choose("kPa");
        f.TXT_PressureTol[0].user().type("0.5");
        f.OPT_FlowTolType[2].user().click();
        f.CMB_FlowTolUnits.user().choose("kg/sec");
        f.TXT_FlowTol[0].user().type("0.002");
        f.BTN_OK.user().click();
    });
    SolutionControlRecord& r = model.Files().SolutionControl;
    EXPECT_FLOAT_EQ(r.PresAbsTol, 0.5f);
    EXPECT_EQ(r.PresAbsTolUnits, "kPa");
    EXPECT_FLOAT_EQ(r.FlowAbsTol, 0.002f);
    EXPECT_EQ(r.FlowAbsTolUnits, "kg/sec");
    EXPECT_FLOAT_EQ(r.Segments, 1.5f);
    EXPECT_EQ(r.SegmentUnits, "meters");

    SolutionControlRecord control = r;
    SOLVMOD::SetupNetwork net;
    SOLVMOD::SolverTolerances tolerances;
    SOLVMOD::RunSetupState state;
    SOLVMOD::SetupSolverTolerances(control, {}, net, tolerances, state);
    // The expected values divide by the definitions: 0.5 kPa is about 0.07252 psi, 0.002 kg/sec
    // about 0.004409 lbm/sec and 1.5 m about 4.9213 ft.
    EXPECT_NEAR(tolerances.PresAbsTolSolver, 0.5 / 6.894757, 1e-6);
    EXPECT_NEAR(tolerances.FlowAbsTolSolver, 0.002 / 0.45359237, 1e-8);
    EXPECT_NEAR(tolerances.SegmentLengthFeet, 1.5 / 0.3048, 1e-5);

    // Opening again shows that the record kept the typed numbers and units; the conversion took
    // place in the run's setup alone.
    openFromMenu([](SolutionControlForm& f) {
        EXPECT_EQ(f.TXT_LengthSegments.text(), "1.5");
        EXPECT_EQ(f.CMB_LengthUnits.text(), "meters");
        EXPECT_EQ(f.TXT_PressureTol[0].text(), "0.5");
        EXPECT_EQ(f.CMB_PressureTolUnits.text(), "kPa");
        EXPECT_EQ(f.TXT_FlowTol[0].text(), "0.002");
        EXPECT_EQ(f.CMB_FlowTolUnits.text(), "kg/sec");
        f.BTN_Cancel.user().click();
    });
}

// A window handed a model other than the one in use shows and stores that model's record, and the open model's
// record is left as it was.
TEST_F(SolutionControlFormTest, ShowsAndStoresTheRecordOfTheModelHanded) {
    // A second model with its own record. The 321 here and the 77 in the open model differ, so a
    // form that read the wrong record would show it at once.
    testsupport::ModelOfItsOwn beside;
    FilesModelModuleState* const files = &beside.pieces.Files;
    COMPDATA::SetSolutionControlDefaults(files->SolutionControl);
    files->SolutionControl.Method = 4;
    files->SolutionControl.MaximumIterations = 321;
    model.Files().SolutionControl.MaximumIterations = 77;
    const SolutionControlRecord openBefore = model.Files().SolutionControl;
    beside.pieces.Fluids.SystemProperties = model.SystemProperties();
    const Model other = beside.model;
    // Queued directly, since openFromMenu would build the form on the open model.
    script.onModal<SolutionControlForm>([](SolutionControlForm& f) {
        EXPECT_EQ(f.TXT_MaxIterations.text(), "321");
        EXPECT_TRUE(f.OPT_SolutionMethod[4].value());
        // The program's defaults fill the window only: the handed record stays until OK.
        f.BTN_AppDefaults.user().click();
        EXPECT_EQ(f.TXT_MaxIterations.text(), "1000000");
        f.SSTab.user().choose(2);
        // Typed over the default count. The method is not touched after the defaults were loaded,
        // so OK stores 5 in place of the handed 4.
        f.TXT_MaxIterations.user().type("654");
        f.BTN_OK.user().click();
    });
    SolutionControlForm form(other);
    form.ShowFromSolutionProgress();
    EXPECT_FALSE(form.Cancelled);
    EXPECT_EQ(files->SolutionControl.MaximumIterations, 654);
    EXPECT_EQ(files->SolutionControl.Method, 5);
    // The whole open record is compared, so a store into the wrong model would show in any field.
    EXPECT_EQ(model.Files().SolutionControl, openBefore);
}

}  // namespace

// In the face the screen shows it in, the window fits the smallest screen a dialog must fit, whichever method's
// explanation it shows: its OK and Cancel stand inside it.
TEST_F(SolutionControlFormTest, FitsTheSmallestScreenWithEveryMethodsExplanation) {
    // Text widths decide the layout, so the screen's real metrics have to be in place before the
    // form is built.
    platform::ui::screen().setTextMetrics(std::make_shared<platform::canvas::ScreenTextMetrics>());
    // The six methods the option buttons offer; each has its own explanation text, and a longer
    // one could push the layout outward.
    for (int method = 2; method <= 7; ++method) {
        model.Files().SolutionControl.Method = static_cast<int16_t>(method);
        script.onModal<SolutionControlForm>([method](SolutionControlForm& f) {
            // Form widths are in units of 15 to the pixel: 1280 pixels are 19200 units.
            EXPECT_LE(f.width(), 1280 * 15) << "method " << method << ": " << f.width() / 15 << " pixels";
            EXPECT_LE(f.BTN_OK.left() + f.BTN_OK.width(), f.scaleWidth()) << "method " << method;
            // Every problem becomes a failure of its own without ending the test, so one run lists
            // them for all the methods.
            for (const std::string& problem : platform::ui::layoutProblems(f)) ADD_FAILURE() << problem;
            EXPECT_EQ(f.PIC_ButtonImage.container(), &f.BTN_SameAsParent) << "method " << method;
            f.BTN_Cancel.user().click();
        });
        SolutionControlForm form(OpenModel());
        form.ShowFromMenu();
    }
    // The screen is shared, so the fixed metrics are put back for the tests that run after this
    // one.
    platform::ui::screen().setTextMetrics(std::make_shared<platform::ui::FixedTextMetrics>());
}
