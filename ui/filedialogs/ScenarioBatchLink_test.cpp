// The batch window's scenario choice through the Select Scenarios dialog.
#include "ui/filedialogs/ScenarioBatchLink.h"

#include <gtest/gtest.h>

#include "files/ScenarioTestFixture.h"
#include "ui/filedialogs/SelectScenarioForm.h"
#include "platform/ui/TestScript.h"
#include "files/ScenarioTestNames.h"
#include "files/CScenario.h"

using namespace platform::ui;

namespace {

using scenariotest::kBase;

// Runs ScenarioBatchLink against a fixture model with child scenarios under the base one. One test
// scripts the modal Select Scenarios dialog and compares the ticks going in with the paths coming
// back; the other reads the batch list, the count and the current path directly.
class BatchChoice : public ScenarioTest {};

TEST_F(BatchChoice, TheBatchChoiceStartsFromTheListedPathsAndComesBackInTreeOrder) {
    addChild(kBase, "B");
    addChild(kBase, "A");
    ScenarioBatchLink link;
    {
        TestScript script;
        script.onModal<SelectScenarioForm>([](SelectScenarioForm& form) {
            const Grid& grid = form.GRD_SelectScenarios;
            // Rows follow the order of creation: base in 1, B in 2, A in 3.
            EXPECT_EQ(grid.cellCheck(3, 0), flexChecked);  // A, listed
            EXPECT_EQ(grid.cellCheck(1, 0), flexUnchecked);
            form.GRD_SelectScenarios.user().toggleCheck(1, 0);
            form.BTN_Ok.user().click();
        });
        // The path ending in Gone has no scenario, so it must drop out of the result.
        const auto chosen = link.SelectScenarios(OpenModel(), {kBase + "/A", kBase + "/Gone"});
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, (std::vector<std::string>{kBase, kBase + "/A"}));
    }
    TestScript script;
    script.onModal<SelectScenarioForm>([](SelectScenarioForm& form) { form.BTN_Cancel.user().click(); });
    EXPECT_FALSE(link.SelectScenarios(OpenModel(), {kBase}).has_value());
}

TEST_F(BatchChoice, TheBatchListHoldsTheScenariosMarkedForIt) {
    const int16_t b = addChild(kBase, "B");
    addChild(kBase, "C");
    const int16_t d = addChild(kBase, "D");
    // D is marked before B, yet the expected list has B first: order of marking does not count.
    manager().Scenario(d)->IncludeInBatchFile = true;
    manager().Scenario(b)->IncludeInBatchFile = true;
    ScenarioBatchLink link;
    EXPECT_EQ(link.NumScenarios(OpenModel()), 4);
    EXPECT_EQ(link.ScenariosInBatch(OpenModel()), (std::vector<std::string>{kBase + "/B", kBase + "/D"}));
    EXPECT_EQ(link.CurrentPathName(OpenModel()), kBase);
}

}  // namespace
