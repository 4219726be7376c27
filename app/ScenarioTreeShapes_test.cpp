// Scenario trees of thousands of levels or siblings: read, switched and saved in about linear time, each level's
// settings inherited by every scenario below it.
#include "app/OpenedModelTest.h"
#include "files/CScenarioManager_fixtures.h"
#include "files/CScenario.h"
#include "testsupport/ShownRunSolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace scenario_tree_shapes {
namespace {

namespace fs = std::filesystem;
using opened_model_test::OpenedModelTest;

std::string steamLine() { return testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx"); }

// The tree of the fixture with, at scenario `level`, a pressure tolerance of its own.
std::string treeWithToleranceAt(int scenarios, bool deep, int level, const std::string& tolerance) {
    std::string text = ScenarioTreeFixtures::withScenarioTree(steamLine(), scenarios, deep);
    const std::string heading = "[JUNCTIONS -- SCENARIO #" + std::to_string(level) + " -- L" + std::to_string(level) + "]";
    text.insert(text.find(heading), "[SETTINGS -- SCENARIO #" + std::to_string(level) + " -- L" +
                                        std::to_string(level) + "]\r\nPresRelTol= " + tolerance + "\r\n\r\n");
    return text;
}

// The models open at the scenario their file names, the deepest.
class ScenarioTreeShapes : public OpenedModelTest {
protected:
    void SetUp() override {
        OpenedModelTest::SetUp();
        FilesProgramState().SaveLastScenario = true;
    }
    void TearDown() override {
        FilesProgramState().SaveLastScenario = false;
        OpenedModelTest::TearDown();
    }
};

// Every level's settings reach the scenarios below it, whichever way the tree is built: the base's tolerance
// above the level that sets its own, that level's below it.
TEST_F(ScenarioTreeShapes, EachLevelInheritsTheSettingsOfEveryLevelAboveIt) {
    const fs::path file = temp.write("chain.svx", treeWithToleranceAt(30, true, 12, "0.005"));
    open(file);
    CScenarioManager& manager = *model.Files().ScenarioManager;
    ASSERT_EQ(manager.NumScenarios(), 31);
    EXPECT_EQ(manager.CurrentNumber(), 31);
    for (int16_t i = 1; i <= 31; ++i) {
        const float inherited = manager.Scenario(i)->ParentSolutionControl.PresRelTol;
        const float own = manager.Scenario(i)->ScenarioSolutionControl.PresRelTol;
        EXPECT_FLOAT_EQ(inherited, i <= 12 ? 0.0001f : 0.005f) << i;
        EXPECT_FLOAT_EQ(own, i < 12 ? 0.0001f : 0.005f) << i;
        // The same as the whole walk up the tree gives.
        CScenario& scenario = *manager.Scenario(i);
        scenario.BuildScenarioUDTs(true);
        EXPECT_FLOAT_EQ(scenario.ParentSolutionControl.PresRelTol, inherited) << i;
    }
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.PresRelTol, 0.005f);
    EXPECT_EQ(manager.SetScenario(model, testsupport::ShownRunSolver().get(), "Base Scenario"), "");
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.PresRelTol, 0.0001f);
}

// Reading walked every level's ancestors and re-read their settings, and looked each scenario's keys up in the
// whole section: 2,000 levels took minutes (bench/scenario_tree_bench.cpp times it). Each shape is read whole,
// switched to its base and back, and saved with its last scenario.
TEST_F(ScenarioTreeShapes, ADeepChainAndAWideTreeOfTwoThousandAreReadSwitchedAndSaved) {
    for (const bool deep : {true, false}) {
        SCOPED_TRACE(deep ? "deep" : "wide");
        constexpr int kScenarios = 2000;
        const fs::path file = temp.write("tree.svx", treeWithToleranceAt(kScenarios, deep, 3, "0.005"));
        open(file);
        CScenarioManager& manager = *model.Files().ScenarioManager;
        ASSERT_EQ(manager.NumScenarios(), kScenarios + 1);
        EXPECT_EQ(manager.CurrentNumber(), kScenarios + 1);
        EXPECT_EQ(model.PipeList().Pipes[1].Name(), "Pipe " + std::to_string(kScenarios + 1));
        EXPECT_FLOAT_EQ(model.Files().SolutionControl.PresRelTol, deep ? 0.005f : 0.0001f);

        const std::string last = manager.Scenario(manager.NumScenarios())->FullPath;
        EXPECT_EQ(manager.SetScenario(model, testsupport::ShownRunSolver().get(), "Base Scenario"), "");
        EXPECT_EQ(model.PipeList().Pipes[1].Name(), "Header Run");
        EXPECT_EQ(manager.SetScenario(model, testsupport::ShownRunSolver().get(), last), "");
        std::ostringstream saved;
        EXPECT_TRUE(DIALOG::WriteModelFile(model, &saved, 0, true));
        EXPECT_NE(saved.str().find("Scenario #" + std::to_string(kScenarios + 1) + "= L" + std::to_string(kScenarios + 1)),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace scenario_tree_shapes
