/*
 * Checks the optimization tab of the pipe dialog: how its option buttons, size range list and
 * constraint list turn into the flag, link and names stored with the pipe. The optimizer, the
 * objective and the cost window are reached through links, and the tests put fakes behind them. A
 * test changes the fields of a fake, opens the form on pipe 1, clicks, and then looks at the
 * controls, at what the fake recorded or at the stored pipe.
 */
#include "ui/dialogs/pipe/PipeForm.h"
#include "files/Model.h"

#include "files/settings/OptionSections.h"

#include "files/settings/SettingsState.h"
#include "model/pipes/OptimizationObjectiveLink.h"
#include "model/pipes/PipeTestSupport.h"
#include "ui/common/CostApplicationLink.h"
#include "ui/common/OptimizerLinks.h"

#include "platform/ui/TestScript.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace platform::ui;

namespace optimizationtests {

// Answers from plain fields, so a test can change what the optimizer offers between two openings
// of the form, or while one is open. It also records how its parameter window was called.
struct FakeOptimizerSets : OptimizerSets {
    std::vector<std::string> ranges{"Steel 1-4 in"};
    std::vector<std::string> constraints{"Velocity", "Pressure"};
    bool dependent = true;
    std::vector<std::string> PipeSizeRangeNames(const Model&) const override { return ranges; }
    std::vector<std::string> PipeConstraintSetNames(const Model&) const override { return constraints; }
    bool DependentDesignCasesEnabled(const Model&) const override { return dependent; }
    // As the optimizer offers pipes 2 (a link basis) and 3 (optimized).
    std::vector<LinkChoice> LinkToPipes(const Model&) const override { return {{"2", 2}}; }
    std::vector<LinkChoice> DependentToPipes(const Model&, int16_t) const override { return {{"2", 2}, {"3", 3}}; }
    std::string shownRange;
    int shown = 0;
    std::vector<std::string> rangesAfter;
    // Plays the user editing range sets in the optimizer's window: the names in rangesAfter
    // replace the old ones before the call returns. An empty rangesAfter means no edit, so this
    // cannot stand for deleting every set.
    void ShowPipeOptimizationParameters(const Model&, platform::ui::Form&, const std::string& rangeSet) override {
        ++shown;
        shownRange = rangeSet;
        if (!rangesAfter.empty()) ranges = rangesAfter;
    }
};

struct FakeObjective : OptimizationObjective {
    // With 10 the cost controls are available. Tests set 12 to have them greyed and 11 to get the
    // short cost report.
    int32_t category = 10;
    int32_t ObjectiveCategory() const override { return category; }
};

// Pipe 1 is edited; pipe 2 is an optimized link basis, pipe 3 an optimized pipe without link.
class PipeFormOptimizationTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeFormOptimizationTest() {
        IOFILES::SettingsState().HighlightPrefs.Highlight = false;
        // Pipe numbers and list positions agree, so Pipes[2] below is pipe number 2.
        for (int16_t n : {1, 2, 3}) {
            CPipe& p = addPipe(n);
            p.LengthUnits("feet");
            p.AddLengthSegment(100, 0);
            p.ID(2.0f);
            p.IDUnits("inches");
        }
        // Flag 5 marks an optimized pipe. A LinkData of -1 makes it a basis that other pipes can
        // link to, and a positive value is the number of the pipe linked to.
        model.PipeList().Pipes[2].OptimizeFlag = 5;
        model.PipeList().Pipes[2].LinkData = -1;
        model.PipeList().Pipes[3].OptimizeFlag = 5;
    }
    // Each call makes a new form from what the model holds at that moment; a form left over from
    // before is discarded. Tab 5 is the optimization tab.
    void open() {
        form = std::make_unique<PipeForm>(OpenModel());
        form->CurrentPipeIndex = 1;
        form->Show();
        form->TAB_Specs.user().choose(5);
    }
    // The order of these members matters. They are destroyed from the last to the first, so the
    // form goes before the links, and each link before the fake it points to.
    FakeOptimizerSets sets;
    OptimizerSetsLink::Scoped setsScope{&sets};
    FakeObjective objective;
    OptimizationObjectiveLink::Scoped objectiveScope{&objective};
    std::unique_ptr<PipeForm> form;
};

// A -1 under cost or link means that this button group is not clicked. The flags are 0 for neither
// optimizing nor cost, 2 for cost only, 5 for an optimized pipe and 1 for a dependent design case.
TEST_F(PipeFormOptimizationTest, EveryChoiceOfOptimizeCostAndLinkGivesItsFlagAndLink) {
    struct Case {
        int optimize, cost, link;
        int16_t flag, linkData;
        const char* range;
    };
    const Case cases[] = {
        {0, 0, -1, 0, 0, "None"},           {0, 1, -1, 2, 0, "None"},
        {1, -1, 0, 5, 0, "Steel 1-4 in"},   {1, -1, 1, 5, -1, "Steel 1-4 in"},
        // Optimize first chose the only range set; a link keeps it (the list is then only disabled).
        {1, -1, 2, 5, 2, "Steel 1-4 in"},   {1, -1, 3, 1, 2, "Steel 1-4 in"},
    };
    // The rows share pipe 1, so each form opens on the result of the row before. The clicks must
    // therefore replace the earlier state completely.
    for (const Case& c : cases) {
        open();
        form->OPT_Optimize[c.optimize].user().click();
        if (c.cost >= 0) form->OPT_IncludeCost[c.cost].user().click();
        if (c.link >= 0) form->OPT_Linking[c.link].user().click();
        form->BTN_OK.user().click();
        ASSERT_FALSE(form->visible()) << answers->lastMessage();
        EXPECT_EQ(model.PipeList().Pipes[1].OptimizeFlag, c.flag) << c.optimize << c.cost << c.link;
        // Link options 2 and 3 both store pipe 2, because it is the first choice in both of the
        // fake's lists.
        EXPECT_EQ(model.PipeList().Pipes[1].LinkData, c.linkData) << c.optimize << c.cost << c.link;
        EXPECT_EQ(model.PipeList().Pipes[1].PipeSizeRangeName, c.range) << c.optimize << c.cost << c.link;
    }
}

// The form cannot fully show either of these pipes, so reading its controls back would lose data.
// An OK without changes must leave the stored text as it was.
TEST_F(PipeFormOptimizationTest, APlainOkKeepsADependentCaseWhoseOptionIsOffAndALinkToAVanishedPipe) {
    // Turns the dependent case option off while pipe 1 is already a dependent case of pipe 3.
    sets.dependent = false;
    model.PipeList().Pipes[1].OptimizeFlag = 1;
    model.PipeList().Pipes[1].LinkData = 3;
    std::string before = model.PipeList().Pipes[1].BuildData();
    open();
    EXPECT_TRUE(form->OPT_Optimize[1].value());
    // The option is greyed, but the pipe still appears as optimized.
    EXPECT_FALSE(form->OPT_Linking[3].enabled());
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);

    model.PipeList().Pipes[1].OptimizeFlag = 5;
    model.PipeList().Pipes[1].LinkData = 9;  // no such pipe
    model.PipeList().Pipes[1].PipeSizeRangeName = "Gone";
    before = model.PipeList().Pipes[1].BuildData();
    open();
    // Pipe 9 is not among the choices, so the form falls back to the option without a link. The
    // stored 9 and the range name "Gone" must nevertheless survive OK.
    EXPECT_TRUE(form->OPT_Linking[0].value());
    form->BTN_OK.user().click();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
}

// Covers an objective that is not about money, and the rule that a range list with a single entry
// needs no choice by the user.
TEST_F(PipeFormOptimizationTest, ANonMonetaryObjectiveGreysTheCostControlsAndASingleRangeIsChosen) {
    objective.category = 12;
    open();
    form->OPT_Optimize[1].user().click();
    EXPECT_FALSE(form->BTN_SetPipeCost.enabled());
    EXPECT_FALSE(form->LST_CostsInfo.enabled());
    EXPECT_EQ(form->LST_SizeRanges.listIndex(), 0);
    // Under this objective the form sets the third cost option itself and disables the first.
    EXPECT_TRUE(form->OPT_IncludeCost[2].value());
    EXPECT_FALSE(form->OPT_IncludeCost[0].enabled());
    // The list counts from 0 and the pipe's constraints from 1, so list entry 1, "Pressure",
    // becomes constraint 1 of the pipe.
    form->LST_Constraints.user().choose(1);
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    ASSERT_EQ(model.PipeList().Pipes[1].NumConstraints(), 1);
    EXPECT_EQ(model.PipeList().Pipes[1].ConstraintName(1), "Pressure");

    // The objective is read again for a new form, so the button comes back.
    objective.category = 10;
    open();
    EXPECT_TRUE(form->BTN_SetPipeCost.enabled());
}

// Writes down the object type, the index and two values of the pipe at the time of the call.
// Keeping them as text means the test need not touch the passed model afterwards.
struct FakeCostApplication : CostApplication {
    std::vector<std::string> calls;
    void SetupForm(const Model& model, int32_t objectType, int16_t objectIndex) override {
        calls.push_back(std::to_string(objectType) + "," + std::to_string(objectIndex) + "," + model.PipeList().Pipes[0].Name() + "," +
                        std::to_string(model.PipeList().Pipes[0].OptimizeFlag));
    }
};

// The cost window must see the choices made on the tab although they are not stored yet. It
// therefore gets a model of its own, with the edited pipe in slot 0.
TEST_F(PipeFormOptimizationTest, CostApplicationOpensOnAScratchCopyHoldingTheTabsChoices) {
    FakeCostApplication manager;
    Link<CostApplication>::Scoped scope{&manager};
    model.PipeList().Pipes[1].Name("Feed");
    open();
    form->OPT_Optimize[0].user().click();
    form->OPT_IncludeCost[1].user().click();
    form->BTN_SetPipeCost.user().click();
    ASSERT_EQ(manager.calls.size(), 1u);
    // Reads as object type 2, index 0, the pipe's name, and flag 2 for the cost option just
    // clicked.
    EXPECT_EQ(manager.calls[0], "2,0,Feed,2");
    form->BTN_Cancel.user().click();
    // The flag 2 went only into the scratch copy: after Cancel the real pipe still has 0.
    EXPECT_EQ(model.PipeList().Pipes[1].OptimizeFlag, 0);
}

// Choices must be kept by name and not by position when the sets are read again. "Copper" comes in
// ahead of the chosen set, which moves from index 0 to 1 and stays selected.
TEST_F(PipeFormOptimizationTest, OptParametersOpensOnTheChosenRangeSetAndReadsTheSetsAgain) {
    open();
    form->OPT_Optimize[1].user().click();
    ASSERT_EQ(form->LST_SizeRanges.listIndex(), 0);
    form->LST_Constraints.user().choose("Pressure");
    sets.rangesAfter = {"Copper", "Steel 1-4 in"};
    form->BTN_OptParameters.user().click();
    EXPECT_EQ(sets.shown, 1);
    EXPECT_EQ(sets.shownRange, "Steel 1-4 in");
    ASSERT_EQ(form->LST_SizeRanges.listCount(), 2);
    EXPECT_EQ(form->LST_SizeRanges.listIndex(), 1);
    // The constraint picked before the window opened is still selected after the lists were filled
    // again.
    EXPECT_TRUE(form->LST_Constraints.selected(1));
    EXPECT_FALSE(form->LST_Constraints.selected(0));
}

// The report depends on the stored flag and on the objective. Flag 2 names all connected
// databases, flag 5 those of the size range set, and objective 11 replaces the whole report with
// one line.
TEST_F(PipeFormOptimizationTest, TheCostInformationListShowsThePipesCostReport) {
    model.PipeList().Pipes[1].OptimizeFlag = 2;
    open();
    // Stops the test if the list is too short, since entry 1 is read below.
    ASSERT_GT(form->LST_CostsInfo.listCount(), 1);
    EXPECT_EQ(form->LST_CostsInfo.list(0), "=== COST DATABASES USED ===");
    EXPECT_EQ(form->LST_CostsInfo.list(1), "All connected cost databases");

    model.PipeList().Pipes[1].OptimizeFlag = 5;
    open();
    EXPECT_EQ(form->LST_CostsInfo.list(1), "Databases defined by Pipe Size Range Set");

    objective.category = 11;
    open();
    ASSERT_EQ(form->LST_CostsInfo.listCount(), 1);
    EXPECT_EQ(form->LST_CostsInfo.list(0), "***** Engineering Parameters Calculated Internally *****");
}

// Button 0 selects all, 1 none and 2 the inverse. Starting from "Velocity" alone, the steps give
// "Pressure" alone, both, none, and both again.
TEST_F(PipeFormOptimizationTest, TheConstraintButtonsSelectAllNoneOrTheInverseAndMarkTheTab) {
    open();
    // This is the optimization tab, which open() has just selected.
    const int tab = form->TAB_Specs.currentTab();
    EXPECT_EQ(form->TAB_Specs.tab(tab).picture, "");
    struct Step {
        int button;
        bool first, second;
        const char* picture;
    };
    // "Velocity" is chosen by hand first; each button then acts on what the list shows.
    form->LST_Constraints.user().choose("Velocity");
    const Step steps[] = {{2, false, true, "IMG_Constraint"},
                          {0, true, true, "IMG_Constraint"},
                          {1, false, false, ""},
                          {2, true, true, "IMG_Constraint"}};
    for (const Step& s : steps) {
        form->BTN_SelectConstraint[s.button].user().click();
        EXPECT_EQ(form->LST_Constraints.selected(0), s.first) << s.button;
        EXPECT_EQ(form->LST_Constraints.selected(1), s.second) << s.button;
        EXPECT_EQ(form->TAB_Specs.tab(tab).picture, s.picture) << s.button;
    }
    form->OPT_Optimize[1].user().click();
    // Optimizing and having constraints share one picture on the tab, different from the one for
    // constraints alone.
    EXPECT_EQ(form->TAB_Specs.tab(tab).picture, "IMG_OptimizeConstraint");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeList().Pipes[1].NumConstraints(), 2);

    // Without constraint sets there is nothing to select, so all three buttons are greyed.
    sets.constraints.clear();
    open();
    for (int i : {0, 1, 2}) EXPECT_FALSE(form->BTN_SelectConstraint[i].enabled()) << i;
}

TEST_F(PipeFormOptimizationTest, TheExistingPipeQuestionMarkExplainsTheOption) {
    open();
    form->BTN_ZeroCostInfo.user().click();
    ASSERT_EQ(answers->messages.size(), 1u);
    const std::string& text = answers->messages[0].text;
    // A search from the end limited to position 0 matches only at the start of the text, so this
    // checks how the message begins.
    EXPECT_EQ(text.rfind("This feature should only be used if the pipe being modeled currently exists and the option", 0),
              0u);
    EXPECT_NE(text.find("being considered.\n\nWhen this option is selected"), std::string::npos);
    // The apostrophe here is the typographic one. A plain one would not match the message.
    EXPECT_NE(text.find("the initial or existing pipe’s properties. Maintenance costs will still be calculated."),
              std::string::npos);
}

// Pipes linked to a basis share its size range, so choosing the link overrides "Copper", which was
// picked by hand just before.
TEST_F(PipeFormOptimizationTest, LinkingToABasisPipeTakesItsSizeRange) {
    // With two sets the form does not choose one by itself, so the outcome depends on the click
    // and the link alone.
    sets.ranges = {"Copper", "Steel 1-4 in"};
    model.PipeList().Pipes[2].PipeSizeRangeName = "Steel 1-4 in";
    open();
    form->OPT_Optimize[1].user().click();
    form->LST_SizeRanges.user().choose("Copper");
    form->OPT_Linking[2].user().click();
    EXPECT_EQ(form->LST_SizeRanges.list(form->LST_SizeRanges.listIndex()), "Steel 1-4 in");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeList().Pipes[1].LinkData, 2);
    EXPECT_EQ(model.PipeList().Pipes[1].PipeSizeRangeName, "Steel 1-4 in");
}

// Losing the chosen set and never having chosen one are treated differently. After a loss the user
// gets a message and an empty choice, even though a single set, "Copper", is left.
TEST_F(PipeFormOptimizationTest, ARangeSetDeletedInOptParametersIsReportedAndNoLongerChosen) {
    open();
    form->OPT_Optimize[1].user().click();
    ASSERT_EQ(form->LST_SizeRanges.listIndex(), 0);
    sets.rangesAfter = {"Copper"};
    form->BTN_OptParameters.user().click();
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->messages[0].text,
              "Pipe size range Steel 1-4 in was deleted. No size range data is currently specified for this pipe.");
    // -1 means that no entry is selected.
    EXPECT_EQ(form->LST_SizeRanges.listIndex(), -1);

    // With nothing chosen before, a single set left becomes the choice.
    sets.rangesAfter = {"Copper"};
    answers->messages.clear();
    form->BTN_OptParameters.user().click();
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_EQ(form->LST_SizeRanges.listIndex(), 0);
}

}  // namespace optimizationtests
