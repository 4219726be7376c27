#include "ui/dialogs/pipe/PipeForm.h"

#include "model/pipes/OptimizationObjectiveLink.h"
#include "model/pipes/PipeTestSupport.h"
#include "ui/common/CostApplicationLink.h"
#include "ui/common/OptimizerLinks.h"

#include "platform/ui/TestScript.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace platform::ui;

namespace optimizationtests {

struct FakeOptimizerSets : OptimizerSets {
    std::vector<std::string> ranges{"Steel 1-4 in"};
    std::vector<std::string> constraints{"Velocity", "Pressure"};
    bool dependent = true;
    std::vector<std::string> PipeSizeRangeNames() const override { return ranges; }
    std::vector<std::string> PipeConstraintSetNames() const override { return constraints; }
    bool DependentDesignCasesEnabled() const override { return dependent; }
    // As the optimizer offers pipes 2 (a link basis) and 3 (optimized).
    std::vector<LinkChoice> LinkToPipes() const override { return {{"2", 2}}; }
    std::vector<LinkChoice> DependentToPipes(int16_t) const override { return {{"2", 2}, {"3", 3}}; }
    std::string shownRange;
    int shown = 0;
    std::vector<std::string> rangesAfter;
    void ShowPipeOptimizationParameters(platform::ui::Form&, const std::string& rangeSet) override {
        ++shown;
        shownRange = rangeSet;
        if (!rangesAfter.empty()) ranges = rangesAfter;
    }
};

struct FakeObjective : OptimizationObjective {
    int32_t category = 10;
    int32_t ObjectiveCategory() const override { return category; }
};

// Pipe 1 is edited; pipe 2 is an optimized link basis, pipe 3 an optimized pipe without link.
class PipeFormOptimizationTest : public pipetest::PipeModelTest {
protected:
    PipeFormOptimizationTest() {
        PipeDialogPrefs = PipeDialogPreferences{};
        for (int16_t n : {1, 2, 3}) {
            CPipe& p = addPipe(n);
            p.LengthUnits("feet");
            p.AddLengthSegment(100, 0);
            p.ID(2.0f);
            p.IDUnits("inches");
        }
        Pipes[2].OptimizeFlag = 5;
        Pipes[2].LinkData = -1;
        Pipes[3].OptimizeFlag = 5;
    }
    void open() {
        form = std::make_unique<PipeForm>();
        form->CurrentPipeIndex = 1;
        form->Show();
        form->TAB_Specs.user().choose(5);
    }
    FakeOptimizerSets sets;
    OptimizerSetsLink::Scoped setsScope{&sets};
    FakeObjective objective;
    OptimizationObjectiveLink::Scoped objectiveScope{&objective};
    std::unique_ptr<PipeForm> form;
};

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
    for (const Case& c : cases) {
        open();
        form->OPT_Optimize[c.optimize].user().click();
        if (c.cost >= 0) form->OPT_IncludeCost[c.cost].user().click();
        if (c.link >= 0) form->OPT_Linking[c.link].user().click();
        form->BTN_OK.user().click();
        ASSERT_FALSE(form->visible()) << answers->lastMessage();
        EXPECT_EQ(Pipes[1].OptimizeFlag, c.flag) << c.optimize << c.cost << c.link;
        EXPECT_EQ(Pipes[1].LinkData, c.linkData) << c.optimize << c.cost << c.link;
        EXPECT_EQ(Pipes[1].PipeSizeRangeName, c.range) << c.optimize << c.cost << c.link;
    }
}

TEST_F(PipeFormOptimizationTest, APlainOkKeepsADependentCaseWhoseOptionIsOffAndALinkToAVanishedPipe) {
    sets.dependent = false;
    Pipes[1].OptimizeFlag = 1;
    Pipes[1].LinkData = 3;
    std::string before = Pipes[1].BuildData();
    open();
    EXPECT_TRUE(form->OPT_Optimize[1].value());
    EXPECT_FALSE(form->OPT_Linking[3].enabled());
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(Pipes[1].BuildData(), before);

    Pipes[1].OptimizeFlag = 5;
    Pipes[1].LinkData = 9;  // no such pipe
    Pipes[1].PipeSizeRangeName = "Gone";
    before = Pipes[1].BuildData();
    open();
    EXPECT_TRUE(form->OPT_Linking[0].value());
    form->BTN_OK.user().click();
    EXPECT_EQ(Pipes[1].BuildData(), before);
}

TEST_F(PipeFormOptimizationTest, ANonMonetaryObjectiveGreysTheCostControlsAndASingleRangeIsChosen) {
    objective.category = 12;
    open();
    form->OPT_Optimize[1].user().click();
    EXPECT_FALSE(form->BTN_SetPipeCost.enabled());
    EXPECT_FALSE(form->LST_CostsInfo.enabled());
    EXPECT_EQ(form->LST_SizeRanges.listIndex(), 0);
    EXPECT_TRUE(form->OPT_IncludeCost[2].value());
    EXPECT_FALSE(form->OPT_IncludeCost[0].enabled());
    form->LST_Constraints.user().choose(1);
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    ASSERT_EQ(Pipes[1].NumConstraints(), 1);
    EXPECT_EQ(Pipes[1].ConstraintName(1), "Pressure");

    objective.category = 10;
    open();
    EXPECT_TRUE(form->BTN_SetPipeCost.enabled());
}

struct FakeCostApplication : CostApplication {
    std::vector<std::string> calls;
    void SetupForm(int32_t objectType, int16_t objectIndex) override {
        calls.push_back(std::to_string(objectType) + "," + std::to_string(objectIndex) + "," + Pipes[0].Name() + "," +
                        std::to_string(Pipes[0].OptimizeFlag));
    }
};

TEST_F(PipeFormOptimizationTest, CostApplicationOpensOnAScratchCopyHoldingTheTabsChoices) {
    FakeCostApplication manager;
    Link<CostApplication>::Scoped scope{&manager};
    Pipes[1].Name("Feed");
    open();
    form->OPT_Optimize[0].user().click();
    form->OPT_IncludeCost[1].user().click();
    form->BTN_SetPipeCost.user().click();
    ASSERT_EQ(manager.calls.size(), 1u);
    EXPECT_EQ(manager.calls[0], "2,0,Feed,2");
    form->BTN_Cancel.user().click();
    EXPECT_EQ(Pipes[1].OptimizeFlag, 0);
}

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
    EXPECT_TRUE(form->LST_Constraints.selected(1));
    EXPECT_FALSE(form->LST_Constraints.selected(0));
}

}  // namespace optimizationtests
