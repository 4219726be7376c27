// The Advanced Optimization Control dialog, opened from the Optimization Control dialog and driven through its
// controls.
#include "ui/dialogs/optimizer/AdvancedOptControlForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "design/optimizer/OptimizationTables.h"
#include "files/OptimizationParameters.h"
#include "platform/ui/TestScript.h"
#include "ui/common/DialogLinks.h"
#include "ui/dialogs/optimizer/OptimizationControlForm.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"

namespace advanced_opt_control_test {

using namespace platform::ui;

// Drives the dialog as a user would and then checks the optimization control record it edits. The
// fixture fills that record with defaults and sets level, strategy and method; a test may change
// single entries before openAdvanced() runs its steps inside the open dialog. The dialogs are
// modal, so each script is registered before the click that opens its dialog, and the record is
// compared once both dialogs have closed. The dialog and the fixture reach the same record through
// the model, so stored values show up without reloading.
class AdvancedOptControlTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The combination for tests that do not call setUp themselves: a genetic method with the
    // gradient group off. The model member is already initialized when this body runs.
    AdvancedOptControlTest() { setUp(5, 1, 5); }
    // Spelled with a small s, so it is not GoogleTest's SetUp hook and runs only where it is
    // called. The defaults are written first and the three choices after them; a test that plants
    // its own entry values does so after this call.
    void setUp(int16_t level, int16_t strategy, int16_t method) {
        ScenarioRecordDefaults::SetCostSettingsDefaults(model.Files().CostSettings);
        Optimization::InitOptimizationParameters(model.Files().OptimizationControl, false, false);
        model.Files().OptimizationControl.Level = level;
        model.Files().OptimizationControl.GeneralStrategy = strategy;
        model.Files().OptimizationControl.Method = method;
    }
    // Reads the record at the moment of the call, with the entry number used directly as the
    // index.
    double gradient(int entry) const { return model.Files().OptimizationControl.GradientInfo[static_cast<size_t>(entry)].Value; }
    double genetic(int entry) const { return model.Files().OptimizationControl.GeneticInfo[static_cast<size_t>(entry)].Value; }
    // Opens the advanced dialog from the Optimization Control dialog; that dialog is closed with OK afterwards.
    void openAdvanced(std::function<void(AdvancedOptControlForm&)> play) {
        // The inner script is registered just before the click on BTN_Advanced. That click returns
        // only when the advanced dialog has closed, so the OK after it closes the outer dialog and
        // ends the call below.
        script.onModal<OptimizationControlForm>([this, play](OptimizationControlForm& f) {
            script.onModal<AdvancedOptControlForm>(play);
            f.BTN_Advanced.user().click();
            f.BTN_OK.user().click();
        });
        OptimizerDialogs::ShowOptimizationControl(OpenModel(), nullptr);
        // The expectations inside play run only if the dialog really opens, so the script is also
        // checked for being finished.
        EXPECT_TRUE(script.done());
    }

    TestScript script;
    DialogLinks::Shell shell;
    // Declared after shell, so it is built after the object it points to and destroyed before it.
    Link<DialogLinks::Shell>::Scoped shellLink{&shell};
};

// With level 4, strategy 0, method 1 only the gradient group is on. OK must store that group and
// leave the entries of the others as they were, although their boxes are empty.
TEST_F(AdvancedOptControlTest, ContinuousGradientMethodLeavesTheOtherGroupsAlone) {
    setUp(4, 0, 1);
    // A copy, not a reference, so the comparison at the end sees the values from before the
    // dialog.
    const auto geneticBefore = model.Files().OptimizationControl.GeneticInfo;
    // Values planted to be recognized later: 7 and 0.5 must still be there after OK.
    model.Files().OptimizationControl.GradientInfo[13].Value = 7;
    model.Files().OptimizationControl.GradientInfo[11].Value = 0.5;
    openAdvanced([](AdvancedOptControlForm& f) {
        EXPECT_EQ(f.caption(), "Advanced Optimization Control");
        EXPECT_TRUE(f.GradientGroup());
        EXPECT_FALSE(f.GeneticGroup() || f.DiscreteGroup() || f.PenaltyGroup());
        EXPECT_EQ(f.TAB_Specs.currentTab(), 0);
        // Boxes of a group that is off show no text at all, not the stored value greyed out.
        for (TextBox* box : {&f.TXT_GACrossoverRate, &f.TXT_GARandomNumberSeed, &f.TXT_MaxBranchAndBoundDesignVars,
                             &f.TXT_InitialPenaltyMultiplier}) {
            EXPECT_FALSE(box->enabled()) << box->name();
            EXPECT_EQ(box->text(), "") << box->name();
        }
        EXPECT_EQ(f.TXT_MaxIterations.text(), "100");
        EXPECT_EQ(f.CMB_GradientMethod.text(), "Forward Difference");
        f.TXT_MaxIterations.user().type("55");
        // A negative tolerance is accepted and stored unchanged.
        f.TXT_ActiveConstraintTol.user().type("-0.05");
        f.CMB_GradientMethod.user().choose("Central Difference");
        f.BTN_OK.user().click();
    });
    EXPECT_DOUBLE_EQ(gradient(1), 55);
    EXPECT_DOUBLE_EQ(gradient(5), -0.05);
    // Central Difference is stored as -1.
    EXPECT_DOUBLE_EQ(gradient(20), -1);
    EXPECT_DOUBLE_EQ(gradient(13), 7);
    EXPECT_DOUBLE_EQ(gradient(11), 0.5);
    EXPECT_EQ(model.Files().OptimizationControl.GeneticInfo, geneticBefore);
}

// OK writes entry 18 even though the gradient group is off: the planted level 3 becomes 0. The
// planted 321 in entry 1 shows that the other gradient entries are not overwritten from their
// empty boxes.
TEST_F(AdvancedOptControlTest, GeneticMethodFiveTurnsTheGradientDebugFileOff) {
    model.Files().OptimizationControl.GradientInfo[18].Value = 3;
    model.Files().OptimizationControl.GradientInfo[1].Value = 321;
    openAdvanced([](AdvancedOptControlForm& f) {
        EXPECT_EQ(f.TAB_Specs.currentTab(), 1);
        EXPECT_FALSE(f.GradientGroup() || f.PenaltyGroup());
        EXPECT_TRUE(f.GeneticGroup());
        EXPECT_FALSE(f.TXT_MaxIterations.enabled());
        EXPECT_EQ(f.TXT_MaxIterations.text(), "");
        EXPECT_FALSE(f.CHK_IPRINT.enabled());
        EXPECT_FALSE(f.CMB_GANumDiscreteAboveOptimum.enabled());
        EXPECT_TRUE(f.OPT_GAPopulation[0].value());  // entry 1 holds the multiplier 3
        EXPECT_EQ(f.TXT_GAPopulationMultiplier.text(), "3");
        f.BTN_OK.user().click();
    });
    EXPECT_DOUBLE_EQ(gradient(18), 0);
    EXPECT_DOUBLE_EQ(gradient(1), 321);
}

// Each option group is stored as a pair of entries, and the option is recognized from that pair
// when the dialog opens again. The test therefore runs the dialog twice on the same record, the
// second time starting from what the first one stored.
TEST_F(AdvancedOptControlTest, StoppingCriteriaStoreTheirPairOfEntries) {
    openAdvanced([](AdvancedOptControlForm& f) {
        EXPECT_TRUE(f.OPT_GAGenerations[0].value());
        f.OPT_GAGenerations[1].user().click();
        // Switching the option empties the box of the option left behind and puts a starting
        // value, here 100, into the box of the new one.
        EXPECT_EQ(f.TXT_GenerationsConsecutive.text(), "");
        EXPECT_EQ(f.TXT_Generations.text(), "100");
        f.TXT_Generations.user().type("250");
        f.OPT_GAPopulation[1].user().click();
        f.TXT_GAPopulation.user().type("80");
        f.BTN_OK.user().click();
    });
    EXPECT_DOUBLE_EQ(genetic(3), 250);
    // The 0 in entry 5 marks the consecutive criterion as unused, and the second run opens with
    // option 1 selected.
    EXPECT_DOUBLE_EQ(genetic(5), 0);
    EXPECT_DOUBLE_EQ(genetic(1), 0);
    EXPECT_DOUBLE_EQ(genetic(2), 80);
    openAdvanced([](AdvancedOptControlForm& f) {
        EXPECT_TRUE(f.OPT_GAGenerations[1].value());
        EXPECT_EQ(f.TXT_Generations.text(), "250");
        EXPECT_TRUE(f.OPT_GAPopulation[1].value());
        f.OPT_GAGenerations[0].user().click();
        EXPECT_EQ(f.TXT_GenerationsConsecutive.text(), "10");
        f.OPT_GAPopulation[2].user().click();
        f.BTN_OK.user().click();
    });
    // Going back to the consecutive criterion does not clear entry 3: it receives 100000, while
    // entry 5 takes the 10 from the box.
    EXPECT_DOUBLE_EQ(genetic(3), 100000);
    EXPECT_DOUBLE_EQ(genetic(5), 10);
    // The third population option leaves 0 in both entries, so the 80 stored by the first run is
    // gone.
    EXPECT_DOUBLE_EQ(genetic(1), 0);
    EXPECT_DOUBLE_EQ(genetic(2), 0);
}

TEST_F(AdvancedOptControlTest, RangeChecksRefuseOkWithTheEntrysName) {
    setUp(5, 0, 1);
    struct Case {
        // A pointer to member, because the table is built before any form exists; it is applied to
        // the form once the dialog is open.
        TextBox AdvancedOptControlForm::* box;
        const char* typed;
        const char* message;  // empty: accepted
    };
    // The values sit on and around the limits. A scale factor of 1.5 is refused and 1 accepted, so
    // that upper limit is inclusive; a tolerance factor of 0 is refused, so that lower limit is
    // exclusive. Text that is no number gets a message of its own, and an empty box is accepted.
    const Case cases[] = {
        {&AdvancedOptControlForm::TXT_ConstraintScaleFactor, "1.5",
         "A Additional Constraint Scale Factor greater than 1 is not allowed. Please enter a new Additional "
         "Constraint Scale Factor."},
        {&AdvancedOptControlForm::TXT_ConstraintScaleFactor, "1", ""},
        {&AdvancedOptControlForm::TXT_ConstraintTolScaleFactor, "0",
         "A Additional Constraint Tolerance Scale Factor less than or equal to 0 is not allowed."},
        {&AdvancedOptControlForm::TXT_MaxIterations, "-1", "A Maximum Iterations less than 0 is not allowed."},
        // Held to the count a model file's value is held to, which a run can afford.
        {&AdvancedOptControlForm::TXT_MaxIterations, "20000", "A Maximum Iterations greater than 10000 is not allowed."},
        {&AdvancedOptControlForm::TXT_MaxIterations, "10000", ""},
        {&AdvancedOptControlForm::TXT_MaxBranchAndBoundDesignVars, "0",
         "A Maximum Design Variables for Branch and Bound less than or equal to 0 is not allowed."},
        {&AdvancedOptControlForm::TXT_PenaltyParameterMultiplier, "x", "Improper entry for Penalty Parameter Multiplier."},
        {&AdvancedOptControlForm::TXT_MaxIterations, "", ""},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, since an accepted case changes the record that the next one
        // starts from.
        const OptimizationControlRecord before = model.Files().OptimizationControl;
        bool refused = false;
        // Capturing by reference works because openAdvanced() returns only after these steps have
        // run.
        openAdvanced([&](AdvancedOptControlForm& f) {
            (f.*c.box).user().type(c.typed);
            // The expected message has to be announced before the click on OK that brings it up.
            if (*c.message) script.expectMessage(c.message);
            f.BTN_OK.user().click();
            // An accepted OK closes the dialog, so a form still visible means the value was
            // refused. It then has to be cancelled, or the outer dialog could not go on to its own
            // OK.
            refused = f.visible();
            if (refused) f.BTN_Cancel.user().click();
        });
        // The first character of an empty message is zero, so this expects a refusal exactly for
        // the cases that have a message.
        EXPECT_EQ(refused, *c.message != 0) << c.typed;
        if (refused) {
            EXPECT_EQ(model.Files().OptimizationControl.GradientInfo, before.GradientInfo) << c.typed;
        }
    }
    // The second case stored this 1, and the later cases, refused or accepted, did not disturb it.
    EXPECT_DOUBLE_EQ(gradient(15), 1);
}

// Goes through the check boxes that switch a neighbouring box on and off, then lets OK fail once
// and succeed in the same open dialog.
TEST_F(AdvancedOptControlTest, MoveLimitsAndDebugFiles) {
    setUp(5, 0, 2);
    model.Files().OptimizationControl.GradientInfo[22].Value = 15;
    openAdvanced([this](AdvancedOptControlForm& f) {
        EXPECT_EQ(f.CHK_MaximumDVIncrease.value(), vbChecked);
        EXPECT_EQ(f.TXT_MaximumDVIncrease.text(), "15");
        EXPECT_FALSE(f.TXT_MaximumDVDecrease.enabled());
        // Clears the check: the 15 disappears from the box, and the entry ends up as -1 after OK.
        f.CHK_MaximumDVIncrease.user().click();
        EXPECT_EQ(f.TXT_MaximumDVIncrease.text(), "");
        EXPECT_FALSE(f.TXT_MaximumDVIncrease.enabled());
        // Setting the check enables the box and moves the focus into it, ready for typing.
        f.CHK_MaximumDVDecrease.user().click();
        EXPECT_TRUE(f.TXT_MaximumDVDecrease.hasFocus());
        f.TXT_MaximumDVDecrease.user().type("0");
        EXPECT_EQ(f.CMB_IPRINT.text(), "Level 0");
        // Before the click the list shows Level 0; ticking the box raises it to Level 6, which is
        // stored as 6 in entry 18.
        f.CHK_IPRINT.user().click();
        EXPECT_EQ(f.CMB_IPRINT.text(), "Level 6");
        f.CHK_TextDebug.user().click();
        f.CMB_DebugSeparator.user().choose("Comma Separated");
        script.expectMessage(
            "A Maximum Size Decrease less than or equal to 0 is not allowed. Please enter a new Maximum Size Decrease.");
        // Refused because of the 0 typed above. The dialog stays open with the other changes kept,
        // so correcting the box to 20 is enough for the next OK.
        f.BTN_OK.user().click();
        f.TXT_MaximumDVDecrease.user().type("20");
        f.BTN_OK.user().click();
    });
    EXPECT_DOUBLE_EQ(gradient(22), -1);
    EXPECT_DOUBLE_EQ(gradient(23), 20);
    EXPECT_DOUBLE_EQ(gradient(18), 6);
    EXPECT_DOUBLE_EQ(gradient(19), 1);
}

// The description follows mouse presses on the boxes. Pressing a box shows the help of its entry,
// and clicking an option without a box clears the line.
TEST_F(AdvancedOptControlTest, DescriptionLineShowsTheEntrysHelp) {
    setUp(5, 1, 6);
    openAdvanced([](AdvancedOptControlForm& f) {
        f.TXT_GACrossoverRate.user().mouseDown(vbLeftButton, 0, 0);
        const std::string crossover = Optimization::GetGeneticParameterHelp(3, 1);
        // With an empty help text the comparison below would pass without proving that any help is
        // shown.
        ASSERT_FALSE(crossover.empty());
        EXPECT_EQ(f.LBL_Description.caption(), "Description: " + crossover);
        f.OPT_GAPopulation[2].user().click();
        EXPECT_EQ(f.LBL_Description.caption(), "");
        f.TAB_Specs.user().choose(0);
        f.TXT_MaxIterations.user().mouseDown(vbLeftButton, 0, 0);
        EXPECT_EQ(f.LBL_Description.caption(), "Description: " + Optimization::GetOptParameterHelp(3, 0));
        // Guards against the line keeping the genetic text after a gradient box was pressed.
        EXPECT_NE(f.LBL_Description.caption(), "Description: " + crossover);
        f.BTN_Cancel.user().click();
    });
}

// The button for the defaults changes only the boxes. The maximum iterations go from 500 to 100 on
// screen while the record still holds 500, and Cancel then leaves it so.
TEST_F(AdvancedOptControlTest, DefaultsShowTheDefaultsAndCancelKeepsTheRecord) {
    setUp(5, 0, 1);
    model.Files().OptimizationControl.GradientInfo[1].Value = 500;
    const OptimizationControlRecord before = model.Files().OptimizationControl;
    openAdvanced([this](AdvancedOptControlForm& f) {
        EXPECT_EQ(f.TXT_MaxIterations.text(), "500");
        f.BTN_Defaults.user().click();
        EXPECT_EQ(f.TXT_MaxIterations.text(), "100");
        EXPECT_DOUBLE_EQ(model.Files().OptimizationControl.GradientInfo[1].Value, 500);
        f.BTN_Cancel.user().click();
        // Read inside the steps, while the form still exists.
        EXPECT_TRUE(f.Cancelled());
    });
    EXPECT_EQ(model.Files().OptimizationControl.GradientInfo, before.GradientInfo);
}

// Checks the placement of five captions against their boxes, and that each caption is enabled or
// greyed together with its box. Level 4, strategy 0, method 1 gives both kinds.
TEST_F(AdvancedOptControlTest, EveryBoxHasItsCaptionOnItsLineGreyWithItsGroup) {
    setUp(4, 0, 1);
    openAdvanced([](AdvancedOptControlForm& f) {
        const struct {
            Control* box;
            const char* caption;
            bool enabled;
        } cases[] = {{&f.TXT_MaxIterations, "&Maximum Iterations:", true},
                     {&f.CMB_GradientMethod, "Me&thod:", true},
                     {&f.TXT_ViolatedConstraintTol, "&Violated Constraint Tolerance:", true},
                     {&f.TXT_InitialPenaltyMultiplier, "Initial Penalt&y Multiplier:", false},
                     {&f.TXT_GACrossoverRate, "&Crossover Rate:", false}};
        for (const auto& c : cases) {
            // The label is looked up by its text, so the test does not depend on the index a
            // caption has.
            const Label* caption = nullptr;
            for (int i : f.LBL_Parameter.indexes())
                if (f.LBL_Parameter[i].caption() == c.caption) caption = &f.LBL_Parameter[i];
            // Stops the steps here when no label matches, since the checks below use the pointer.
            ASSERT_NE(caption, nullptr) << c.caption;
            EXPECT_EQ(caption->container(), c.box->container()) << c.caption;
            // Same line means that the caption starts within the height of the box. For a box with
            // top 1000 and height 300, a caption top from 1000 to 1299 passes and 1300 fails.
            EXPECT_GE(caption->top(), c.box->top()) << c.caption;
            EXPECT_LT(caption->top(), c.box->top() + c.box->height()) << c.caption;
            // The caption has to end before the box begins; touching edges are allowed.
            EXPECT_LE(caption->left() + caption->width(), c.box->left()) << c.caption;
            EXPECT_EQ(caption->enabled(), c.enabled) << c.caption;
            EXPECT_EQ(c.box->enabled(), c.enabled) << c.caption;
        }
        f.BTN_Cancel.user().click();
    });
}

}  // namespace advanced_opt_control_test
