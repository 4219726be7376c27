#include "design/optimizer/OptimizationLinks.h"

#include <gtest/gtest.h>

#include "design/goalseek/CvqkManager.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/GoalSeekScenarioRecords.h"
#include "files/SettingsRecords.h"

namespace {

using namespace Optimization;

TEST(OptimizationLinks, JunctionSetsRenumberingAndObjective) {
    InitializeConstraintManagers();
    JctConstraintMgr.ClearAllSets();
    JctConstraintMgr.ConstraintSet(JctConstraintMgr.CreateConstraintSet("Spray"))->AddConstraintParam(306, "", 1, "");
    JunctionConstraintSets sets;
    EXPECT_EQ(sets.GetConstraintSetIndex("Spray"), 1);
    EXPECT_TRUE(sets.IsRelevantConstraintSet(1, 16));
    EXPECT_FALSE(sets.IsRelevantConstraintSet(1, 8));
    EXPECT_FALSE(sets.IsRelevantConstraintSet(2, 16));
    JctConstraintMgr.ClearAllSets();

    GoalSeekReferences references;
    references.ChangeObjTag(ModelObjectType::Junction, 12, 40);  // no manager: nothing to do
    GoalSeek::VqkManager = std::make_unique<GoalSeek::CvqkManager>();
    GoalSeek::CvqkVariable& v = *GoalSeek::VqkManager->VariableObj(GoalSeek::VqkManager->AddVariable());
    v.ObjectTag = 12, v.LinkTag = 12;
    references.ChangeObjTag(ModelObjectType::Pipe, 12, 40);
    EXPECT_EQ(v.ObjectTag, 12);
    references.ChangeObjTag(ModelObjectType::Junction, 12, 40);
    EXPECT_EQ(v.ObjectTag, 40);
    EXPECT_EQ(v.LinkTag, 40);
    GoalSeek::VqkManager.reset();

    const int32_t saved = OptimizationControl.ObjectiveCategory;
    OptimizationControl.ObjectiveCategory = 11;
    EXPECT_EQ(ControlRecordObjective().ObjectiveCategory(), 11);
    OptimizationControl.ObjectiveCategory = saved;
}

}  // namespace

namespace optimization_links_scenarios {

TEST(OptimizationLinks, ScenarioRecordsSwitchTheGoalSeekRecordsByID) {
    GoalSeek::ModelScenarioGoalSeekRecords records;
    EXPECT_TRUE(records.AppliedVariableIDs().empty()) << "no manager: nothing applied";
    records.ApplyRecords({1}, {1});
    GoalSeek::VqkManager = std::make_unique<GoalSeek::CvqkManager>();
    GoalSeek::CvqkManager& manager = *GoalSeek::VqkManager;
    for (int k = 0; k < 3; ++k) manager.VariableObj(manager.AddVariable())->VariableID = manager.GetNextVaraibleIDToUse();
    for (int k = 0; k < 2; ++k) manager.GoalObj(manager.AddGoal())->GoalID = manager.GetNextGoalIDToUse();
    manager.VariableObj(2)->Apply = true;  // switched off by the scenario that does not list it
    records.ApplyRecords({3, 9, 1}, {2});  // 9 belongs to no variable
    EXPECT_EQ(records.AppliedVariableIDs(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(records.AppliedGoalIDs(), (std::vector<int32_t>{2}));
    EXPECT_FALSE(manager.VariableObj(2)->Apply);
    GoalSeek::VqkManager.reset();
}

}  // namespace optimization_links_scenarios
