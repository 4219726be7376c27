#include "solver/results/ScenarioRunArchive.h"
#include "solver/setup/JunctionLossTables.h"

#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive: in a unity batch the directive would reach the sources
// compiled after this one.
namespace SOLVMOD {
namespace {

class ScenarioRunArchive : public ::testing::Test {
protected:
    // The test's own run: the routines are handed it, and nothing is read from the current run.
    SetupNetwork net_;
    FlowSolverData flow_;
    NetworkSolveData solve_;
    JunctionLossData losses_;
    JunctionSolverTables tables_;
    IterationDisplayState display_;
    PipeEndLossValues ends_;
    const NetworkRun run{{net_, flow_, losses_}, solve_, tables_, display_, ends_};

    ScenarioRunArchive() {
        LastRunSummary() = RunSummaryRecord{};
    }
    ~ScenarioRunArchive() override {
        LastRunSummary() = RunSummaryRecord{};
    }
};

TEST_F(ScenarioRunArchive, LegsOfTheSolvedNetworkComeBack) {
    run.net.Legs.resize(3);
    run.net.Legs[2].FlowLeg = -4.5;
    run.net.Legs[2].RLeg = 2.5e-6;
    run.net.Legs[2].ChokeStatus = 1;
    ASSERT_EQ(NumArchivedLegs(run), 2);
    std::vector<std::string> texts;
    for (int16_t leg = 1; leg <= NumArchivedLegs(run); ++leg) texts.push_back(ArchiveNetworkLeg(run, leg));
    EXPECT_EQ(ArchiveNetworkLeg(run, 3), "");
    EXPECT_EQ(ArchiveNetworkLeg(run, 0), "");

    run.net.Legs.assign(3, CLegObject{});
    for (int16_t leg = 1; leg <= 2; ++leg) UnarchiveNetworkLeg(run, leg, texts[static_cast<size_t>(leg - 1)]);
    UnarchiveNetworkLeg(run, 7, texts[1]);  // no such leg: nothing happens
    EXPECT_EQ(run.net.Legs[2].FlowLeg, -4.5);
    EXPECT_EQ(run.net.Legs[2].RLeg, 2.5e-6);
    EXPECT_EQ(run.net.Legs[2].ChokeStatus, 1);
    EXPECT_EQ(run.net.Legs[1].FlowLeg, 0.0);
    EXPECT_EQ(run.net.NumLegs(), 2);
}

TEST_F(ScenarioRunArchive, LastRunSummariesRoundTripInFileOrder) {
    RunSummaryRecord& run = LastRunSummary();
    run.RunDateText = "12/13/2026 9:30:00 PM";
    run.ElapsedRunTime = 3.25f;
    run.WarningLevel = 2;
    run.PressureIterations = 12;
    run.FlowIterations = 13;
    run.SpecialStateMessages = {"Check valve 7 closed, reverse flow", "PRV 3 opened"};
    const RunSummaryRecord finished = run;
    const std::vector<std::string> texts = LastRunSummaryTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], "");  // no optimization in the model

    LastRunSummary() = RunSummaryRecord{};
    for (int16_t part = 1; part <= 3; ++part) UnarchiveLastRunSummary(part, texts[static_cast<size_t>(part - 1)]);
    UnarchiveLastRunSummary(4, texts[0]);
    UnarchiveLastRunSummary(0, texts[1]);
    EXPECT_EQ(LastRunSummary(), finished);
}

}  // namespace
}  // namespace SOLVMOD
