#include "solver/results/PipeDesignAlerts.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::DesignAlertLimit;
using SOLVMOD::DesignAlertPipe;
using SOLVMOD::MarkedCell;

DesignAlertPipe pipeWithVelocityLimit(double inletVelocity, double outletVelocity) {
    DesignAlertLimit limit;
    limit.Parameter = 7;
    limit.ParameterName = "Velocity Average (Inlet/Outlet)";
    limit.MinMax = 2;
    limit.Value = 100.0f;
    limit.Units = "feet/sec";
    limit.Tests = {{5, inletVelocity, inletVelocity, "", "", 3}, {6, outletVelocity, outletVelocity, "", "", 0}};
    DesignAlertPipe pipe;
    pipe.Number = 12;
    pipe.OutputGridRow = 4;
    pipe.Limits = {limit};
    return pipe;
}

TEST(PipeDesignAlerts, MaximumVelocityBreachedAtBothEnds) {
    SOLVMOD::GeneralOutputLists lists;
    lists.GeneralWarnings = {"***CAUTION*** earlier"};
    const auto marked = SOLVMOD::CheckPipeDesignAlerts({pipeWithVelocityLimit(120.0, 100.5)}, true, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{"***CAUTION*** earlier", " ", "===== Pipe Design Alerts =====",
                                        "Inlet Velocity is above the maximum design alert of 100 feet/sec at Pipe 12",
                                        "Outlet Velocity is above the maximum design alert of 100 feet/sec at Pipe 12"}));
    EXPECT_EQ(lists.Level, 3);
    // The outlet velocity is not shown in the pipe table: listed but not marked.
    EXPECT_EQ(marked, (std::vector<MarkedCell>{{4, 3}}));
}

TEST(PipeDesignAlerts, EqualValuesAreNoBreachAndTheHeadingIsWrittenOnce) {
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckPipeDesignAlerts({pipeWithVelocityLimit(100.0, 100.0)}, true, lists);
    EXPECT_TRUE(lists.GeneralWarnings.empty());
    SOLVMOD::CheckPipeDesignAlerts({pipeWithVelocityLimit(101.0, 50.0), pipeWithVelocityLimit(102.0, 50.0)}, true,
                                   lists);
    EXPECT_EQ(lists.GeneralWarnings.size(), 3u);
    EXPECT_EQ(lists.GeneralWarnings[0], "===== Pipe Design Alerts =====");
}

TEST(PipeDesignAlerts, ExtendedTimeNamesTheTimeOfTheMinimum) {
    DesignAlertLimit limit;
    limit.Parameter = 4;
    limit.ParameterName = "Mass Flow Rate";
    limit.MinMax = 1;
    limit.Value = 2.0f;
    limit.Units = "lbm/sec";
    limit.Tests = {{4, 1.5, 3.0, "3", "0", 0}};
    DesignAlertPipe pipe;
    pipe.Number = 3;
    pipe.Limits = {limit};
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckPipeDesignAlerts({pipe}, false, lists);
    ASSERT_EQ(lists.GeneralWarnings.size(), 2u);
    EXPECT_EQ(lists.GeneralWarnings[1],
              "Mass Flow Rate is below the minimum design alert of 2 lbm/sec at Pipe 3(3 seconds)");
}

TEST(PipeDesignAlerts, TestedParametersOfEachLimit) {
    EXPECT_EQ(SOLVMOD::DesignAlertTestedParams(85), (std::vector<int16_t>{83, 84}));
    EXPECT_EQ(SOLVMOD::DesignAlertTestedParams(23), (std::vector<int16_t>{23}));
    EXPECT_TRUE(SOLVMOD::DesignAlertTestedParams(5).empty());
}

}  // namespace
