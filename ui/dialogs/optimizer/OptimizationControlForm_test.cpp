// The Optimization Control dialog and its cost-settings form driven through their controls.
#include "ui/dialogs/optimizer/OptimizationControlForm.h"

#include <gtest/gtest.h>

#include "design/optimizer/OptimizationPreferencesFile.h"
#include "document/ModelPieces.h"
#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OptimizationParameters.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"
#include "design/cost/CCostItem.h"
#include "files/Model.h"

#include <fstream>
#include <sstream>

namespace optimization_control_form_test {

using namespace platform::ui;

// Stands in for the dialog's shell: it gives a canned answer to the question about clearing
// results and records the other two calls, so a test can see what OK reported without any main
// window.
class RecordingShell : public DialogLinks::Shell {
public:
    // The reply to ConfirmClearResults. With 0 the OK goes through and the values are stored; with
    // -1 the dialog stays open and the level stays as it was.
    int16_t answer = 0;
    int cleared = 0;
    // Starts at -1 so that a test can tell "nothing reported" from a real item number such as the
    // 4 expected after OK.
    int checkItem = -1;
    bool checkDone = false;
    int16_t ConfirmClearResults(const Model&) override { return answer; }
    void ClearResultsAfterChange(const Model&) override { ++cleared; }
    void SetCheckListStatus(int item, bool done) override { checkItem = item, checkDone = done; }
};

// Common ground for the tests: both records start from their defaults, the recording shell is
// linked in, and the dialog is shown with a scripted play that works its controls. Checks inside
// the play see the open form; checks after open() or openCostSettings() see what was stored.
class OptimizationControlTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // A test therefore sets just the fields it is about. Highlighting has to start off, because
    // the F2 test expects the first key press to turn it on.
    OptimizationControlTest() {
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().OptimizationControl, false);
        ScenarioRecordDefaults::SetCostSettingsDefaults(model.Files().CostSettings);
        IOFILES::SettingsState().HighlightPrefs.Highlight = false;
    }
    // The scenario manager, the highlight preferences and the saved flag belong to the model and
    // the settings rather than to the fixture, so they are put back here and do not leak into the
    // next test. A flag of -1 means saved, 0 means changed.
    ~OptimizationControlTest() override {
        model.Files().ScenarioManager.reset();
        IOFILES::SettingsState().HighlightPrefs = HighlightRecord{};
        OpenModel().Document().ModelSavedFlag(-1);
    }
    // The play is queued before the show call because the dialog is modal: the play runs inside
    // that call, so it has to end by closing the form. The check of done() afterwards fails the
    // test if a scripted step, such as an expected message, was not used up.
    void open(std::function<void(OptimizationControlForm&)> play) {
        script.onModal<OptimizationControlForm>(std::move(play));
        OptimizerDialogs::ShowOptimizationControl(OpenModel(), nullptr);
        EXPECT_TRUE(script.done());
    }
    // Same sequence as open(), but through the entry point that shows the form in its
    // cost-settings mode.
    void openCostSettings(std::function<void(OptimizationControlForm&)> play) {
        script.onModal<OptimizationControlForm>(std::move(play));
        OptimizerDialogs::ShowCostSettings(OpenModel(), nullptr);
        EXPECT_TRUE(script.done());
    }
    // Reads the method numbers behind the rows, not their captions, so a comparison checks both
    // which methods are offered and their order.
    static std::vector<int32_t> methods(const OptimizationControlForm& f) {
        std::vector<int32_t> list;
        for (int i = 0; i < f.CMB_OptimizationMethod.listCount(); ++i) list.push_back(f.CMB_OptimizationMethod.itemData(i));
        return list;
    }
    // Finds the row by its cost type number, so tests do not depend on row positions. A second
    // call adds to the selection: types 1 and 9 chosen in turn are both stored. A type that is not
    // listed selects nothing and reports nothing.
    static void chooseCostType(OptimizationControlForm& f, int32_t type) {
        for (int i = 0; i < f.LST_Objectives.listCount(); ++i)
            if (f.LST_Objectives.itemData(i) == type) f.LST_Objectives.user().choose(i);
    }
    // Adds a scenario below the base one and then makes it current; the path must exist before it
    // is selected. ActiveScenario() then yields the child, which the Same As Parent test fills
    // with parent values.
    void makeChildScenario() {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false);
        model.Files().ScenarioManager->CurrentPathName("Base Scenario/Child");
    }

    TestScript script;
    RecordingShell shell;
    // Declared after shell on purpose: members are destroyed in reverse order, so the link goes
    // before the object it points to.
    Link<DialogLinks::Shell>::Scoped shellLink{&shell};
};

// Starts with strategy 1 and method 8, then walks through the type buttons. Button index and
// stored level differ: buttons 0, 1, 2 and 3 stand for levels 0, 2, 4 and 5, as the tests in this
// file show between them.
TEST_F(OptimizationControlTest, MethodListFollowsTypeAndStrategy) {
    model.Files().OptimizationControl.Level = 5;
    model.Files().OptimizationControl.GeneralStrategy = 1;
    model.Files().OptimizationControl.Method = 8;
    open([](OptimizationControlForm& f) {
        EXPECT_EQ(f.caption(), "Optimization Control");
        EXPECT_EQ(methods(f), (std::vector<int32_t>{5, 6, 7, 8, 9}));
        EXPECT_EQ(f.SelectedMethod(), 8);
        // Continuous sizing has no genetic search: the gradient strategy takes over with its first method.
        f.OPT_Optimize[2].user().click();
        EXPECT_FALSE(f.OPT_Strategy[1].enabled());
        EXPECT_TRUE(f.OPT_Strategy[0].value());
        // The rows are not in numeric order: 1, 3, 2, 4. Method 8 is not among them, so the
        // selection falls to the first row, method 1.
        EXPECT_EQ(methods(f), (std::vector<int32_t>{1, 3, 2, 4}));
        EXPECT_EQ(f.CMB_OptimizationMethod.text(), "Modified Method of Feasible Directions");
        f.CMB_OptimizationMethod.user().choose(3);  // method 4
        f.OPT_Optimize[3].user().click();
        EXPECT_TRUE(f.OPT_Strategy[1].enabled());
        EXPECT_EQ(f.SelectedMethod(), 4);  // kept: the new list holds it
        f.OPT_Optimize[0].user().click();
        // With the first type chosen there is no method to pick, so the list is emptied and OK
        // stores method 0 in place of the 4 selected a moment before.
        EXPECT_EQ(f.CMB_OptimizationMethod.listCount(), 0);
        EXPECT_FALSE(f.CMB_OptimizationMethod.enabled());
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(model.Files().OptimizationControl.Level, 0);
    EXPECT_EQ(model.Files().OptimizationControl.Method, 0);
    // The strategy was 1 when the dialog opened. Button 2 forced it to 0, and enabling the other
    // strategy again with button 3 did not bring the 1 back.
    EXPECT_EQ(model.Files().OptimizationControl.GeneralStrategy, 0);
    EXPECT_EQ(shell.cleared, 1);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_EQ(shell.checkItem, 4);
}

// Both uses of the dialog mark the model they were opened for as changed; the open document stays saved.
TEST_F(OptimizationControlTest, OkOnAnotherModelMarksThatModelsDocumentChanged) {
    // Both show functions share one signature, so a table of function pointers can run the same
    // steps for each; the text names the failing use in the trace.
    struct Case {
        const char* use;
        void (*show)(const Model&, platform::ui::Form*);
    };
    const Case cases[] = {{"optimization control", OptimizerDialogs::ShowOptimizationControl},
                          {"cost settings", OptimizerDialogs::ShowCostSettings}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        ModelPieces other;
        StartAsModelInUse(other);
        // Both documents start as saved, so a flag of 0 afterwards can come only from this pass. A
        // fresh set of pieces is built for each case, which keeps the first case from influencing
        // the second.
        other.Document.ModelSavedFlag(-1);
        OpenModel().Document().ModelSavedFlag(-1);
        script.onModal<OptimizationControlForm>([](OptimizationControlForm& f) { f.BTN_OK.user().click(); });
        c.show(Model(other), nullptr);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(other.Document.ModelSavedFlag(), 0);
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    }
}

// The window is as tall as what it shows: one objective list at a time, the buttons at its foot, each energy
// note whole whichever cost source is chosen.
TEST_F(OptimizationControlTest, TheWindowFitsWhatItShowsWhicheverListAndNoteShows) {
    open([](OptimizationControlForm& f) {
        // Measures the room between the lower edge of OK and the bottom of the form, and allows at
        // most one row. For example, a scale height of 6000 with OK at 5400 and 375 high leaves
        // 6000 - 5775 = 225 twips.
        const auto buttonsAtTheFoot = [&f] {
            const int below = f.scaleHeight() - (f.BTN_OK.top() + f.BTN_OK.height());
            EXPECT_LE(below, spacing::kRowHeight) << below << " twips of empty room under the buttons";
        };
        buttonsAtTheFoot();
        EXPECT_TRUE(f.LST_Objectives.visible());
        EXPECT_FALSE(f.LST_ObjectivesExclusive.visible());
        f.OPT_Optimize[1].user().click();
        // The order 1, 0, 1 covers the change of note in both directions. Reading problems of
        // other controls are let through here; a problem counts only if it names the explanation
        // label.
        for (int source : {1, 0, 1}) {
            f.OPT_EnergyCostSource[source].user().click();
            for (const std::string& problem : readingProblems(f))
                EXPECT_EQ(problem.find("LBL_EnergyExplanation"), std::string::npos) << problem;
        }
        // Changing the category swaps the two objective lists, so the foot of the window is
        // measured again after each swap: a hidden list that kept its room would push the buttons
        // away from where they belong.
        f.CMB_ObjectiveType.user().choose(1);
        EXPECT_TRUE(f.LST_ObjectivesExclusive.visible());
        buttonsAtTheFoot();
        f.CMB_ObjectiveType.user().choose(0);
        buttonsAtTheFoot();
        f.BTN_Cancel.user().click();
    });
    // The cost settings hide what concerns the optimizer: the window closes up around what is left.
    openCostSettings([](OptimizationControlForm& f) {
        EXPECT_EQ(f.caption(), "Cost Settings");
        const int below = f.scaleHeight() - (f.BTN_OK.top() + f.BTN_OK.height());
        EXPECT_LE(below, spacing::kRowHeight) << below << " twips of empty room under the buttons";
        // Stricter than the check on the energy note above: in this mode no layout problem at all
        // is accepted, whichever control it concerns.
        EXPECT_EQ(layoutProblems(f), std::vector<std::string>{});
        f.BTN_Cancel.user().click();
    });
}

// Calculating costs picks no method, yet an objective can still be chosen. Two cost types, the
// second objective button and the dependent design box are set, and each is then looked up in the
// stored record.
TEST_F(OptimizationControlTest, CalculateCostsStoresMethodZeroAndItsObjective) {
    open([](OptimizationControlForm& f) {
        f.OPT_Optimize[1].user().click();
        EXPECT_EQ(f.CMB_OptimizationMethod.listCount(), 0);
        EXPECT_TRUE(f.FRM_SystemLife.enabled());
        chooseCostType(f, 1);
        chooseCostType(f, 9);
        f.OPT_Objective[1].user().click();
        f.CHK_DependentDesignCase.user().click();
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(model.Files().OptimizationControl.Level, 2);
    EXPECT_EQ(model.Files().OptimizationControl.Method, 0);
    EXPECT_EQ(model.Files().OptimizationControl.MinMaxFlag, 1);
    // A ticked box is stored as -1, not 1.
    EXPECT_EQ(model.Files().OptimizationControl.DependentDesign, -1);
    ASSERT_EQ(model.Files().OptimizationControl.NumObjectiveCostTypes, 2);
    // The stored types are read from index 1, not 0: with a count of 2 the entries are [1] = 1 and
    // [2] = 9.
    EXPECT_EQ(model.Files().OptimizationControl.ObjectiveCostTypes[1], 1);
    EXPECT_EQ(model.Files().OptimizationControl.ObjectiveCostTypes[2], 9);
    // The objective's cost types reach the cost settings as well.
    EXPECT_EQ(model.Files().CostSettings.CostLevel, 2);
    EXPECT_EQ(model.Files().CostSettings.NumCostTypes, 2);
}

// Switching category is destructive for the boxes but not for the record: 20 years and 7 percent
// vanish from the dialog, stay in the cost settings, and come back from there when a type button
// is clicked.
TEST_F(OptimizationControlTest, EngineeringCategoryEmptiesThePeriodAndTheTypeRefillsIt) {
    model.Files().OptimizationControl.Level = 4;
    model.Files().CostSettings.SystemLife = 20, model.Files().CostSettings.SystemLifeUnits = "years";
    model.Files().CostSettings.InterestRate = 7;
    open([](OptimizationControlForm& f) {
        EXPECT_EQ(f.TXT_Life.text(), "20");
        EXPECT_EQ(f.TXT_InterestRate.text(), "7");
        f.CMB_ObjectiveType.user().choose("Engineering Parameter");
        EXPECT_FALSE(f.LST_Objectives.visible());
        EXPECT_TRUE(f.LST_ObjectivesExclusive.visible());
        EXPECT_EQ(f.LST_ObjectivesExclusive.list(0), "Flow Volume");
        EXPECT_EQ(f.LST_ObjectivesExclusive.listCount(), 3);
        for (TextBox* box : {&f.TXT_Life, &f.TXT_InterestRate, &f.TXT_InflationRate, &f.TXT_EnergyCost}) {
            EXPECT_EQ(box->text(), "") << box->name();
            EXPECT_FALSE(box->enabled()) << box->name();
        }
        f.CMB_ObjectiveType.user().choose("Monetary Cost");
        EXPECT_TRUE(f.TXT_Life.enabled());
        // Going back to monetary cost enables the box but leaves it empty; the refill belongs to
        // the type button clicked next.
        EXPECT_EQ(f.TXT_Life.text(), "");
        // A click on the type fills each empty box from the cost settings.
        f.OPT_Optimize[3].user().click();
        EXPECT_EQ(f.TXT_Life.text(), "20");
        EXPECT_EQ(f.TXT_InterestRate.text(), "7");
        EXPECT_EQ(f.TXT_InflationRate.text(), "0");
        EXPECT_EQ(f.TXT_MaxInitialCost.text(), "");
        f.CMB_ObjectiveType.user().choose("Engineering Parameter");
        // Row 2 is the last of the three engineering parameters. This list allows a single choice,
        // so OK stores a count of 1, with 13 as the type and 11 as the category.
        f.LST_ObjectivesExclusive.user().choose(2);
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(model.Files().OptimizationControl.ObjectiveCategory, 11);
    ASSERT_EQ(model.Files().OptimizationControl.NumObjectiveCostTypes, 1);
    EXPECT_EQ(model.Files().OptimizationControl.ObjectiveCostTypes[1], 13);
}

TEST_F(OptimizationControlTest, MaximumInitialCostZeroOrEmptyIsStoredAsNone) {
    model.Files().OptimizationControl.Level = 4;
    for (const char* typed : {"0", "", "2500"}) {
        // Reset in each pass, because the OK of the pass before has stored its own limit and cost
        // type. Without a cost type the limit box opens disabled, and the 100 gives it a known
        // text to replace.
        model.Files().CostSettings.MaxInitialCost = 100;
        model.Files().OptimizationControl.NumObjectiveCostTypes = 0;
        open([this, typed](OptimizationControlForm& f) {
            EXPECT_FALSE(f.TXT_MaxInitialCost.enabled());
            chooseCostType(f, 3);  // maintenance makes a limit meaningful
            ASSERT_TRUE(f.TXT_MaxInitialCost.enabled());
            EXPECT_EQ(f.TXT_MaxInitialCost.text(), "100");
            f.TXT_MaxInitialCost.user().type(typed);
            // Leaving the box refuses 0, yet OK still stores it as no limit.
            if (std::string(typed) == "0") script.expectMessage("A Max Initial Cost less than or equal to 0");
            f.BTN_OK.user().click();
        });
        // None is stored as -1: "0" and "" both give -1, while "2500" gives 2500. The typed text
        // is wrapped in a std::string so that characters are compared and not pointers.
        EXPECT_FLOAT_EQ(model.Files().CostSettings.MaxInitialCost, std::string(typed) == "2500" ? 2500.0f : -1.0f) << typed;
    }
}

// A period typed in days is kept in days and priced over its hours (1 d = 24 h).
TEST_F(OptimizationControlTest, TheSystemLifeKeepsItsUnitAndIsPricedInHours) {
    model.Files().OptimizationControl.Level = 4;
    open([](OptimizationControlForm& f) {
        chooseCostType(f, 9);
        f.TXT_Life.user().type("90");
        f.CMB_SystemLifeUnits.user().choose("days");
        f.BTN_OK.user().click();
    });
    EXPECT_FLOAT_EQ(model.Files().CostSettings.SystemLife, 90.0f);
    EXPECT_EQ(model.Files().CostSettings.SystemLifeUnits, "days");
    // Computed from the stored settings after the dialog has closed: 90 days times 24 gives 2160
    // hours, while the record itself still holds 90 and "days".
    EXPECT_NEAR(Optimization::SystemLifeHours(OpenModel()), 90 * 24.0, 1e-6);
}

// A refused value sends the focus back to its box, so each attempt to move on is followed by a
// check of who has the focus. Cost type 9 is chosen first because the limit box is disabled
// without a suitable cost type.
TEST_F(OptimizationControlTest, LeavingTheBoxesChecksTheirRange) {
    model.Files().OptimizationControl.Level = 4;
    open([this](OptimizationControlForm& f) {
        script.expectMessage("A System Life less than 0 is not allowed. Please enter a new System Life.");
        script.expectMessage(
            "A Max Initial Cost less than or equal to 0 is not allowed. Please enter a new Max Initial Cost.");
        chooseCostType(f, 9);
        f.TXT_Life.user().focus();
        f.TXT_Life.user().type("-3");
        f.TXT_MaxInitialCost.user().focus();
        EXPECT_TRUE(f.TXT_Life.hasFocus());
        // The second attempt to leave the life box is not expected to bring another message; it
        // reaches the limit box, where the 0 can then be typed.
        f.TXT_MaxInitialCost.user().focus();
        f.TXT_MaxInitialCost.user().type("0");
        f.TXT_Life.user().focus();
        EXPECT_TRUE(f.TXT_MaxInitialCost.hasFocus());
        // The box is checked each time it is left, Cancel's click included.
        script.expectMessage("A Max Initial Cost less than or equal to 0");
        f.BTN_Cancel.user().click();
    });
}

// The same form, opened for the cost settings, hides the optimizer's controls and renames what is
// left. Its OK writes the cost record and sets the optimization level from 5 to 0, but leaves the
// gradient parameters alone, which the copy taken beforehand proves.
TEST_F(OptimizationControlTest, CostSettingsModeEditsTheCostSettingsAndTurnsOptimizationOff) {
    model.Files().OptimizationControl.Level = 5;
    const OptimizationControlRecord optimizationBefore = model.Files().OptimizationControl;
    openCostSettings([](OptimizationControlForm& f) {
        EXPECT_EQ(f.caption(), "Cost Settings");
        EXPECT_EQ(f.FRM_Optimize.caption(), "Cost Calculations");
        EXPECT_EQ(f.OPT_Optimize[1].caption(), "C&alculate Costs");
        EXPECT_FALSE(f.OPT_Optimize[2].visible());
        EXPECT_FALSE(f.FRM_Parameters.visible());
        EXPECT_FALSE(f.TXT_MaxInitialCost.visible());
        EXPECT_EQ(f.FRM_SystemLife.caption(), "Cost Time Period");
        EXPECT_TRUE(f.OPT_Optimize[0].value());
        f.OPT_Optimize[1].user().click();
        chooseCostType(f, 2);
        f.TXT_Life.user().type("15");
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(model.Files().CostSettings.CostLevel, 2);
    EXPECT_EQ(model.Files().CostSettings.NumCostTypes, 1);
    EXPECT_EQ(model.Files().CostSettings.CostTypes[1], 2);
    EXPECT_FLOAT_EQ(model.Files().CostSettings.SystemLife, 15.0f);
    EXPECT_EQ(model.Files().OptimizationControl.Level, 0);
    EXPECT_EQ(model.Files().OptimizationControl.GradientInfo, optimizationBefore.GradientInfo);
}

// The Default button writes to the record while the dialog is open, so leaving the controls unread
// is not enough for a cancel: the records must be restored. The 77 differs from the default of
// 100, which makes that change visible.
TEST_F(OptimizationControlTest, CancelAndTheCloseBoxPutBothRecordsBack) {
    Optimization::InitOptimizationParameters(model.Files().OptimizationControl, false, false);
    model.Files().OptimizationControl.GradientInfo[1].Value = 77;
    model.Files().OptimizationControl.Level = 4;
    // Copies, not references: they must keep the values from before the dialog, and both ways of
    // closing are compared with the same pair.
    const OptimizationControlRecord optimization = model.Files().OptimizationControl;
    const CostSettingsRecord cost = model.Files().CostSettings;
    for (bool closeBox : {false, true}) {
        open([&, closeBox](OptimizationControlForm& f) {
            f.OPT_Optimize[3].user().click();
            chooseCostType(f, 9);
            f.TXT_Life.user().type("40");
            f.BTN_Default.user().click();  // changes the record in place
            EXPECT_NE(model.Files().OptimizationControl, optimization);
            if (closeBox) f.Unload(vbFormControlMenu);
            else f.BTN_Cancel.user().click();
        });
        EXPECT_EQ(model.Files().OptimizationControl, optimization) << closeBox;
        EXPECT_EQ(model.Files().CostSettings, cost) << closeBox;
    }
    EXPECT_EQ(shell.cleared, 0);
}

// The shell is asked before anything is stored: after the refused OK the form is still loaded and
// the level is still 0. The answer is changed inside the play, since open() does not return until
// the form closes.
TEST_F(OptimizationControlTest, DeclinedClearingKeepsTheDialogOpen) {
    shell.answer = -1;
    open([this](OptimizationControlForm& f) {
        f.OPT_Optimize[2].user().click();
        f.BTN_OK.user().click();
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(model.Files().OptimizationControl.Level, 0);
        shell.answer = 0;
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(model.Files().OptimizationControl.Level, 4);
}

// Default acts in two places. The parameter values go straight into the record, while strategy and
// method change in the controls alone, so the record still says method 7 until OK stores 1. The
// chosen type, level 5, is kept.
TEST_F(OptimizationControlTest, DefaultResetsOnlyTheParameterLists) {
    Optimization::InitOptimizationParameters(model.Files().OptimizationControl, false, false);
    model.Files().OptimizationControl.Level = 5, model.Files().OptimizationControl.GeneralStrategy = 1, model.Files().OptimizationControl.Method = 7;
    // This value and the next are picked to differ from the defaults, 100 and 123, so the reset
    // can be seen.
    model.Files().OptimizationControl.GradientInfo[1].Value = 999;
    model.Files().OptimizationControl.GeneticInfo[4].Value = 5;
    open([this](OptimizationControlForm& f) {
        f.BTN_Default.user().click();
        EXPECT_TRUE(f.OPT_Strategy[0].value());
        EXPECT_EQ(f.SelectedMethod(), 1);
        EXPECT_TRUE(f.OPT_Optimize[3].value());
        EXPECT_EQ(model.Files().OptimizationControl.Method, 7);
        EXPECT_DOUBLE_EQ(model.Files().OptimizationControl.GradientInfo[1].Value, 100);
        EXPECT_DOUBLE_EQ(model.Files().OptimizationControl.GeneticInfo[4].Value, 123);
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(model.Files().OptimizationControl.Method, 1);
    EXPECT_EQ(model.Files().OptimizationControl.GeneralStrategy, 0);
}

// F2 toggles the marking. The life box is marked with either energy source, the energy cost box
// only while the fixed cost is the chosen source.
TEST_F(OptimizationControlTest, HighlightMarksLifeAndFixedEnergyCostForOperation) {
    model.Files().OptimizationControl.Level = 4;
    open([](OptimizationControlForm& f) {
        const int32_t lit = Junction::GetHighlightBackColor();
        f.OPT_EnergyCostSource[1].user().click();
        chooseCostType(f, 9);
        EXPECT_NE(f.TXT_Life.backColor(), lit);
        f.user().key(vbKeyF2);
        EXPECT_TRUE(IOFILES::SettingsState().HighlightPrefs.Highlight);
        EXPECT_EQ(f.TXT_Life.backColor(), lit);
        EXPECT_EQ(f.TXT_EnergyCost.backColor(), lit);
        // Energy from the databases: the fixed cost box is off and not marked.
        f.OPT_EnergyCostSource[0].user().click();
        EXPECT_FALSE(f.TXT_EnergyCost.enabled());
        EXPECT_EQ(f.LBL_EnergyExplanation.caption(),
                  "Set costs in 'Energy Cost Databases' and enable them using the Database Manager.");
        EXPECT_EQ(f.TXT_Life.backColor(), lit);
        f.user().key(vbKeyF2);
        EXPECT_NE(f.TXT_Life.backColor(), lit);
        f.BTN_Cancel.user().click();
    });
}

TEST_F(OptimizationControlTest, SavedControlFormatIsRecalledWithoutChangingTheRecordOnSave) {
    testsupport::TempFolder folder;
    const std::string path = (folder / "prefs.dat").string();
    Optimization::InitOptimizationParameters(model.Files().OptimizationControl, false, false);
    model.Files().OptimizationControl.Level = 5;
    open([&](OptimizationControlForm& f) {
        f.OPT_Strategy[1].user().click();
        f.CMB_OptimizationMethod.user().choose("Genetic Algorithm");
        // Taken after the strategy and method were chosen, so the comparison shows the effect of
        // saving alone.
        const OptimizationControlRecord before = model.Files().OptimizationControl;
        script.expectFileDialog("Save Optimization Preferences As").choose(path);
        f.BTN_SaveAsDefaults.user().click();
        EXPECT_EQ(model.Files().OptimizationControl, before);
        // Moves the controls away from what was saved; otherwise the recall below would pass even
        // if it did nothing.
        f.OPT_Strategy[0].user().click();
        EXPECT_EQ(f.SelectedMethod(), 1);
        script.expectFileDialog("Recall Optimization Preferences").choose(path);
        f.BTN_RecallDefault.user().click();
        EXPECT_TRUE(f.OPT_Strategy[1].value());
        EXPECT_EQ(f.CMB_OptimizationMethod.text(), "Genetic Algorithm");
        // A cancelled dialog does nothing.
        script.expectFileDialog("Recall Optimization Preferences").cancel();
        f.BTN_RecallDefault.user().click();
        f.BTN_OK.user().click();
    });
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("[Optimization Preferences]"), std::string::npos);
    EXPECT_EQ(model.Files().OptimizationControl.GeneralStrategy, 1);
    EXPECT_EQ(model.Files().OptimizationControl.Method, 5);
}

// No scenario manager is set up here, which leaves the model without a parent to copy from.
TEST_F(OptimizationControlTest, SameAsParentIsOffInTheBaseScenario) {
    open([](OptimizationControlForm& f) {
        EXPECT_FALSE(f.BTN_SameAsParent.enabled());
        EXPECT_FALSE(f.PIC_ButtonImage.visible());
        f.BTN_Cancel.user().click();
    });
}

TEST_F(OptimizationControlTest, SameAsParentShowsTheParentsValuesUntilOk) {
    makeChildScenario();
    // The manager owns the scenario, so the reference holds until the fixture's destructor resets
    // the manager.
    CScenario& child = *model.Files().ScenarioManager->ActiveScenario();
    child.ParentOptControl = model.Files().OptimizationControl;
    child.ParentOptControl.Level = 5;
    child.ParentCostSettings = model.Files().CostSettings;
    child.ParentCostSettings.SystemLife = 30, child.ParentCostSettings.SystemLifeUnits = "years";
    const CostSettingsRecord cost = model.Files().CostSettings;
    open([&](OptimizationControlForm& f) {
        ASSERT_TRUE(f.BTN_SameAsParent.enabled());
        EXPECT_FALSE(f.ABR_Local.tool(OptimizationControlForm::CostDefinitions).visible);
        // The reply to the popup is queued first because the click opens the menu and needs the
        // choice at once. Each pick copies one group of values: first the level, then the system
        // life.
        script.expectPopup("Same As Parent").pick(OptimizationControlForm::AnalysisLevel);
        f.BTN_SameAsParent.user().click();
        EXPECT_TRUE(f.OPT_Optimize[3].value());
        EXPECT_EQ(f.TXT_Life.text(), "");  // only the level was copied
        script.expectPopup("Same As Parent").pick(OptimizationControlForm::SystemLife);
        f.BTN_SameAsParent.user().click();
        EXPECT_EQ(f.TXT_Life.text(), "30");
        EXPECT_EQ(model.Files().CostSettings, cost);  // the parent's values live in the dialog only
        f.BTN_OK.user().click();
    });
    // OK is what carries the copied values from the controls into the model: level 5 and 30 years.
    EXPECT_EQ(model.Files().OptimizationControl.Level, 5);
    EXPECT_FLOAT_EQ(model.Files().CostSettings.SystemLife, 30.0f);
    EXPECT_EQ(model.Files().CostSettings.SystemLifeUnits, "years");
}

}  // namespace optimization_control_form_test
