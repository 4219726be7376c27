/*
 * Checks the table lookups against fixed numbers, first for goals and then for variables, and last
 * the question whether a model has a junction that goal seek can vary. The expectations go through
 * the public functions with literal kinds and codes, so a change to a covered table row shows up
 * here as a changed number. The cases favour the edges: gaps in the codes, rows that are not
 * offered, unknown kinds and a name in the wrong case.
 */
#include "design/goalseek/GoalSeekParameters.h"

#include <gtest/gtest.h>

namespace {

using namespace Optimization;

TEST(GoalSeekParameterTables, GoalLookups) {
    EXPECT_EQ(GetGoalParameterIndex(1, "Volumetric Flow Rate"), -1) << "not offered for a branch";
    EXPECT_EQ(GetGoalParameterIndex(0, "Volumetric Flow Rate"), 0);
    EXPECT_EQ(GetGoalParameterIndex(17, "Head Rise"), 7);
    EXPECT_EQ(GetGoalParameterIndex(17, "head rise"), -1);
    EXPECT_EQ(GetGoalParameterIndex(30, "Pressure"), -1);
    EXPECT_EQ(GetGoalParameterUnitFamily(17, 7, false), 0);
    EXPECT_EQ(GetGoalParameterUnitFamily(1, 3, true), 6) << "a branch pressure difference stays a pressure";
    EXPECT_EQ(GetGoalParameterUnitFamily(8, 3, true), 11);
    EXPECT_EQ(GetGoalParameterUnitFamily(9, 8, false), -1);
    EXPECT_EQ(GetGoalParameterUnitFamily(9, 7, false), 0);

    struct Case {
        int16_t kind, code, location, result;
    };
    // The zeros come about in two ways: the branch's code 0 has a row whose results are 0, while
    // the pipe's code 7 has no row.
    const Case cases[] = {
        {0, 18, 1, 152}, {0, 18, 2, 152}, {0, 17, 1, 32}, {0, 17, 2, 33}, {0, 1, 1, 4},   {9, 8, 0, -7},
        {17, 6, 1, -3},  {15, 0, 2, -7},  {1, 0, 1, 0},   {-1, 2, 0, 18}, {0, 7, 1, 0},   {11, 0, 1, 4},
        {27, 4, 1, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetGoalOutputParameterCode(c.kind, c.code, c.location), c.result) << c.kind << "/" << c.code;

    EXPECT_EQ(GetMaxGoalParameterIndex(0), 18);
    EXPECT_EQ(GetMaxGoalParameterIndex(6), 6);
    EXPECT_EQ(GetMaxGoalParameterIndex(-2), -1);
    EXPECT_TRUE(GoalParameterHasLocation(0, 18));
    EXPECT_FALSE(GoalParameterHasLocation(7, 0));
    EXPECT_EQ(GetGoalParameterName(2, 0), "Vol. Flow Rate Net Into Jct");
    EXPECT_EQ(GetGoalParameterName(0, 7), "");
}

TEST(GoalSeekParameterTables, VariableLookups) {
    EXPECT_EQ(GetVariableParameterName(15, 6), "Overall Heat Transfer Coefficient");
    EXPECT_EQ(GetVariableParameterIndex(16, "Number Sprinklers"), -1);
    EXPECT_FALSE(IsVariableParameterOffered(17, 3));
    EXPECT_EQ(GetVariableParameterIndex(17, "Pressure Rise"), 5);
    EXPECT_EQ(GetMaxVariableParameterIndex(27), 0);
    EXPECT_EQ(GetMaxVariableParameterIndex(7), -1);
    EXPECT_EQ(GetVariableParameterName(8, 1), "");
}

TEST(GoalSeekParameterTables, ModelNeedsAnAvailableVariableJunction) {
    // Type 27 has a variable but counts as unavailable here, and type 7 has none, so neither is
    // enough.
    EXPECT_FALSE(ModelHasGoalSeekObjects({27, 27, 7}));
    EXPECT_TRUE(ModelHasGoalSeekObjects({27, 8}));
    EXPECT_FALSE(ModelHasGoalSeekObjects({}));
}

}  // namespace
