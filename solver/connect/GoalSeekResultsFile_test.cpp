/*
 * Checks that a scripted goal seek source, installed through a scoped Link, is what
 * ModelResultsSource reports in its run description, ID lists and values. The script gives fixed
 * answers, so each expected number can be traced to one override.
 */
#include "solver/connect/RunResultsConnection.h"

#include "platform/Link.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/GoalSeekOutputSource.h"
#include "solver/run/RunState.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace goalseekresultsfiletest {

// Variables 11 (applied) and 12, goal 21 (applied); values by ID.
class ScriptedGoalSeekRecords final : public GoalSeekOutputSource {
public:
    // Public so that the test can switch goal seek off while the link stays in place.
    bool inUse = true;
    bool GoalSeekInUse() const override { return inUse; }
    std::vector<GoalResult> GoalResults() const override { return {}; }
    std::vector<GoalTableEntry> GoalEntries() const override { return {}; }
    std::vector<GoalVariableEntry> VariableEntries() const override { return {}; }
    // The two lists differ so that a caller passing the wrong flag is caught.
    std::vector<int32_t> VariableIds(bool appliedOnly) const override {
        return appliedOnly ? std::vector<int32_t>{11} : std::vector<int32_t>{11, 12};
    }
    std::vector<int32_t> GoalIds(bool) const override { return {21}; }
    // One value per ID, in the order asked; an ID other than 11 gets -0.9e30.
    std::vector<double> VariableValues(const std::vector<int32_t>& ids) const override {
        std::vector<double> values;
        for (int32_t id : ids) values.push_back(id == 11 ? 95.5 : -0.9e30);
        return values;
    }
    std::vector<double> GoalValues(const std::vector<int32_t>& ids) const override {
        return std::vector<double>(ids.size(), 80.25);
    }
};

// The results file of a goal seek run names the applied variables and goals and stores their values at each step.
TEST(GoalSeekResultsFile, TheRunsGoalSeekRecordsReachTheResultsFile) {
    ModelResultsSource source{OpenModel()};
    EXPECT_FALSE(source.GoalSeekInUse());  // nothing connected: no goal seek
    EXPECT_TRUE(source.ManagerVariableIds().empty());
    ScriptedGoalSeekRecords records;
    // Declared after the records, so it is destroyed before them and does not outlast the object
    // it points to.
    Link<GoalSeekOutputSource>::Scoped link{&records};
    const TransientRunDescription run = source.DescribeRun();
    EXPECT_TRUE(run.GoalSeekInUse);
    EXPECT_EQ(run.AppliedVariableIds, (std::vector<int32_t>{11}));
    EXPECT_EQ(run.AppliedGoalIds, (std::vector<int32_t>{21}));
    EXPECT_EQ(source.ManagerVariableIds(), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(source.ManagerGoalIds(), (std::vector<int32_t>{21}));
    // No model is run here: the expected values come from the records, not from a solution.
    RunState solved;
    EXPECT_EQ(source.Values(solved.solveParts(), TransientObjectType::GoalSeekVariable, 0, {11, 12}), (std::vector<double>{95.5, -0.9e30}));
    EXPECT_EQ(source.Values(solved.solveParts(), TransientObjectType::Goal, 0, {21}), (std::vector<double>{80.25}));
    records.inUse = false;
    EXPECT_FALSE(source.DescribeRun().GoalSeekInUse);
    // The script still offers variable 11 as applied, so the empty list shows that DescribeRun
    // heeds the in-use flag.
    EXPECT_TRUE(source.DescribeRun().AppliedVariableIds.empty());
}

}  // namespace goalseekresultsfiletest
}  // namespace SOLVMOD
