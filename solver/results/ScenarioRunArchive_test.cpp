#include "solver/results/ScenarioRunArchive.h"

#include "solver/setup/SetupNetwork.h"

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive: in a unity batch the directive would reach the sources
// compiled after this one.
namespace SOLVMOD {
namespace {

class ScenarioRunArchive : public ::testing::Test {
protected:
    ScenarioRunArchive() {
        Network() = SetupNetwork{};
        LastRunSummary() = RunSummaryRecord{};
    }
    ~ScenarioRunArchive() override {
        Network() = SetupNetwork{};
        LastRunSummary() = RunSummaryRecord{};
    }
};

TEST_F(ScenarioRunArchive, LegsOfTheSolvedNetworkComeBack) {
    Network().Legs.resize(3);
    Network().Legs[2].FlowLeg = -4.5;
    Network().Legs[2].RLeg = 2.5e-6;
    Network().Legs[2].ChokeStatus = 1;
    ASSERT_EQ(NumArchivedLegs(), 2);
    std::vector<std::string> texts;
    for (int16_t leg = 1; leg <= NumArchivedLegs(); ++leg) texts.push_back(ArchiveNetworkLeg(leg));
    EXPECT_EQ(ArchiveNetworkLeg(3), "");
    EXPECT_EQ(ArchiveNetworkLeg(0), "");

    Network().Legs.assign(3, CLegObject{});
    for (int16_t leg = 1; leg <= 2; ++leg) UnarchiveNetworkLeg(leg, texts[static_cast<size_t>(leg - 1)]);
    UnarchiveNetworkLeg(7, texts[1]);  // no such leg: nothing happens
    EXPECT_EQ(Network().Legs[2].FlowLeg, -4.5);
    EXPECT_EQ(Network().Legs[2].RLeg, 2.5e-6);
    EXPECT_EQ(Network().Legs[2].ChokeStatus, 1);
    EXPECT_EQ(Network().Legs[1].FlowLeg, 0.0);
    EXPECT_EQ(Network().NumLegs(), 2);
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
