/*
 * Runs WriteCostReport against a fake cost subsystem whose report size can be set, and checks the
 * grid, the General list and the tabs together. The tests cover the cost level and size limits, a
 * grid used twice, and a model with no subsystem linked.
 */
#include "ui/output/CostReportTable.h"

#include "platform/Link.h"
#include "platform/ui/Form.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/GeneralOutputLists.h"
#include "solver/run/RunState.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::CostReportTable;
using SOLVMOD::GeneralOutputLists;
using SOLVMOD::WriteCostReport;

// Fills a report of the size asked, noting the orders it was given.
class FakeCosts : public CostReportTable {
public:
    // Relies on the heading row the caller leaves in the grid: rows = 3 adds two items below it,
    // and rows = 1 adds none. The columns are set before the items because each item carries two
    // tab-separated cells.
    std::vector<std::string> FillCostReport(platform::ui::Grid& grid, const SOLVMOD::NetworkRun&,
                                            const std::vector<int32_t>& pipes, const std::vector<int32_t>& jcts) override {
        ++calls;
        pipeOrder = pipes;
        jctOrder = jcts;
        grid.setCols(cols);
        for (int r = 1; r < rows; ++r) grid.AddItem("P" + std::to_string(r) + "\t$1,000");
        return {"", "Total of All Model Costs = 2,000  dollars"};
    }
    int rows = 3, cols = 2, calls = 0;
    std::vector<int32_t> pipeOrder, jctOrder;
};

// Each case expects both a result and a number of calls, which tells a report that was never asked
// for from one that was filled and then found too small.
TEST(CostReport, TabOnlyAboveCostLevelOneAndWhenTheReportHasContent) {
    SOLVMOD::RunState run;
    struct Case {
        int16_t level;
        int rows, cols;
        bool filled;
        int calls;
    };
    const Case cases[] = {
        {0, 3, 2, false, 0},  // no costs asked for
        {1, 3, 2, false, 0},  // a dependent design case reports no costs
        {2, 3, 2, true, 1},
        {5, 3, 2, true, 1},
        {2, 1, 2, false, 1},  // header row alone
        {2, 3, 1, false, 1},  // label column alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.rows << "x" << c.cols);
        // A new fake for each case starts the call count at zero. It is declared before the link,
        // so the link is taken down first.
        FakeCosts costs;
        costs.rows = c.rows;
        costs.cols = c.cols;
        Link<CostReportTable>::Scoped link(&costs);
        platform::ui::Form form("F");
        platform::ui::Grid grid{&form, "GRD"};
        // Shown beforehand, so that a hidden grid can only be the work of the call.
        grid.setVisible(true);
        GeneralOutputLists lists;
        // One tab is already there, so the cost report's tab must come second, at index 1.
        lists.addGeneralTab("General", "General");
        lists.GeneralOutput = {"Solution converged"};
        // The pipe order is deliberately not ascending: getting {2, 1} back shows that it is
        // handed on unsorted.
        EXPECT_EQ(WriteCostReport(grid, lists, c.level, run.solveParts(), {2, 1}, {3}), c.filled);
        EXPECT_EQ(costs.calls, c.calls);
        // The summary lines follow the General list whenever the report was filled, even with nothing to show.
        const std::vector<std::string> general =
            c.calls ? std::vector<std::string>{"Solution converged", "", "Total of All Model Costs = 2,000  dollars"}
                    : std::vector<std::string>{"Solution converged"};
        EXPECT_EQ(lists.GeneralOutput, general);
        EXPECT_EQ(grid.visible(), c.filled);
        ASSERT_EQ(lists.GeneralTabs.size(), c.filled ? 2u : 1u);
        if (c.filled) {
            EXPECT_EQ(lists.GeneralTabs[1].Key, "Cost Report");
            EXPECT_EQ(lists.GeneralTabs[1].Caption, "Cost Report");
            EXPECT_EQ(costs.pipeOrder, (std::vector<int32_t>{2, 1}));
            EXPECT_EQ(costs.jctOrder, (std::vector<int32_t>{3}));
        }
    }
}

// The same grid is filled twice. The first report leaves three rows and two columns; if they were
// still there on the second call, a report of one heading row would count as three rows and
// wrongly earn a tab.
TEST(CostReport, AnEarlierReportDoesNotPassForAnEmptyOne) {
    SOLVMOD::RunState run;
    FakeCosts costs;
    Link<CostReportTable>::Scoped link(&costs);
    platform::ui::Form form("F");
    platform::ui::Grid grid{&form, "GRD"};
    // Separate lists, so the tab of the first report cannot be mistaken for one from the second.
    GeneralOutputLists first, second;
    ASSERT_TRUE(WriteCostReport(grid, first, 2, run.solveParts(), {}, {}));
    costs.rows = 1;
    EXPECT_FALSE(WriteCostReport(grid, second, 2, run.solveParts(), {}, {}));
    EXPECT_TRUE(second.GeneralTabs.empty());
}

// The level is high enough and no link is set up, so the absent subsystem alone decides the
// outcome: a hidden grid and no tab.
TEST(CostReport, WithoutTheCostSubsystemNoReport) {
    SOLVMOD::RunState run;
    platform::ui::Form form("F");
    platform::ui::Grid grid{&form, "GRD"};
    grid.setVisible(true);
    GeneralOutputLists lists;
    EXPECT_FALSE(WriteCostReport(grid, lists, 2, run.solveParts(), {1}, {1}));
    EXPECT_FALSE(grid.visible());
    EXPECT_TRUE(lists.GeneralTabs.empty());
}

}  // namespace
