#include "solver/results/ScenarioOutputList.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using SOLVMOD::CurrentScenarioPlace;
using SOLVMOD::ScenarioOutputEntry;

// Scenario 4 was never run; scenario 5 ran with another time step.
class FakeFiles : public SOLVMOD::ScenarioResultsFiles {
public:
    std::map<int16_t, int16_t> codes{{4, 1}, {5, 5}};
    std::vector<std::pair<int16_t, int16_t>> opened;  // (scenario, slot)
    int16_t OpenScenarioFile(int16_t scenario, int16_t slot) override {
        opened.emplace_back(scenario, slot);
        auto found = codes.find(scenario);
        return found == codes.end() ? 0 : found->second;
    }
};

SOLVMOD::MultiScenarioOrder order(CurrentScenarioPlace place, std::vector<int16_t> scenarios) {
    SOLVMOD::MultiScenarioOrder o;
    o.Scenarios = std::move(scenarios);
    for (size_t i = 0; i < o.Scenarios.size(); ++i) o.Colors.push_back(static_cast<int32_t>(100 + i));
    o.Place = place;
    o.Current = 2;
    return o;
}

TEST(ScenarioOutputList, CurrentScenarioFirstIsListedOnce) {
    FakeFiles files;
    const auto list = SOLVMOD::BuildScenarioOutputList(true, order(CurrentScenarioPlace::First, {3, 2, 4}), files);
    EXPECT_EQ(list.Entries, (std::vector<ScenarioOutputEntry>{{2, 101, 1, 1}, {3, 100, 2, 2}}));
    EXPECT_EQ(list.Errors, (std::vector<int16_t>{0, 0, 1}));
}

TEST(ScenarioOutputList, CurrentScenarioFirstAndInOrderSharesTheFirstEntrysFile) {
    FakeFiles files;
    const auto list =
        SOLVMOD::BuildScenarioOutputList(true, order(CurrentScenarioPlace::FirstAndInOrder, {3, 2, 5}), files);
    EXPECT_EQ(list.Entries, (std::vector<ScenarioOutputEntry>{{2, 101, 1, 1}, {3, 100, 2, 2}, {2, 101, 3, 1}}));
    EXPECT_EQ(list.Errors, (std::vector<int16_t>{0, 0, 5}));
    EXPECT_EQ(files.opened.size(), 3u);  // scenario 2 opened once
}

TEST(ScenarioOutputList, CurrentScenarioInOrderOnlyAtItsPlaceOrNotAtAll) {
    FakeFiles files;
    auto list = SOLVMOD::BuildScenarioOutputList(true, order(CurrentScenarioPlace::InOrder, {3, 2}), files);
    EXPECT_EQ(list.Entries, (std::vector<ScenarioOutputEntry>{{3, 100, 1, 1}, {2, 101, 2, 2}}));
    list = SOLVMOD::BuildScenarioOutputList(true, order(CurrentScenarioPlace::InOrder, {3, 4}), files);
    EXPECT_EQ(list.Entries, (std::vector<ScenarioOutputEntry>{{3, 100, 1, 1}}));
    EXPECT_EQ(list.Errors, (std::vector<int16_t>{0, 1}));
}

TEST(ScenarioOutputList, CurrentScenarioFirstButNotInTheOrderIsWhiteAndWritesNoCode) {
    FakeFiles files;
    const auto list = SOLVMOD::BuildScenarioOutputList(true, order(CurrentScenarioPlace::First, {3}), files);
    EXPECT_EQ(list.Entries.front(), (ScenarioOutputEntry{2, SOLVMOD::kWhite, 1, 1}));
    EXPECT_EQ(list.Errors, (std::vector<int16_t>{0}));
}

TEST(ScenarioOutputList, AFailedCurrentFileIsTriedAgainAtItsPlace) {
    FakeFiles files;
    files.codes[2] = 1;
    const auto list =
        SOLVMOD::BuildScenarioOutputList(true, order(CurrentScenarioPlace::FirstAndInOrder, {2, 3}), files);
    EXPECT_EQ(list.Entries, (std::vector<ScenarioOutputEntry>{{3, 101, 1, 1}}));
    EXPECT_EQ(list.Errors, (std::vector<int16_t>{1, 0}));
}

TEST(ScenarioOutputList, CurrentScenarioOnly) {
    FakeFiles files;
    const auto list = SOLVMOD::BuildScenarioOutputList(false, order(CurrentScenarioPlace::First, {3, 4}), files);
    EXPECT_EQ(list.Entries, (std::vector<ScenarioOutputEntry>{{2, 0, 1, 1}}));
    EXPECT_EQ(files.opened, (std::vector<std::pair<int16_t, int16_t>>{{2, 1}}));
}

}  // namespace
