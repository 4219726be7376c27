#include "design/optimizer/OptimizationLinks.h"

#include <gtest/gtest.h>

#include "design/goalseek/CvqkManager.h"
#include "design/optimizer/CConstraintManager.h"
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
