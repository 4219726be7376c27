// A pipe text column filled a block of rows at a time reads as the whole column's rows give it.
#include "solver/results/SolvedPipeTextRows.h"

#include "solver/connect/SolvedAirRunTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SOLVMOD {
namespace {

using SolvedPipeTextColumn = ForkedAirRun;

TEST_F(SolvedPipeTextColumn, BlocksOfRowsGiveTheWholeColumnsWords) {
    const NetworkRun run = run_.solveParts();
    // Rows 0 and 7 name no pipe of the network; blocks of two leave a short last block.
    const std::vector<int32_t> indexes = {2, 0, 1, 2, 7};
    PipeTextSettings settings;
    struct Case {
        PipeTextParam id;
        std::vector<std::string> expected;  // empty: as the whole column's rows give it
    };
    const Case cases[] = {
        {PipeTextParam::ConnectingJunctions, {"1, 3", "N/A", "1, 2", "1, 3", "N/A"}},
        {PipeTextParam::Name, {"beta", "N/A", "alpha", "beta", "N/A"}},
        {PipeTextParam::ReynoldsAverage, {}},
        {PipeTextParam::Status, {}},
    };
    for (const Case& c : cases) {
        const auto id = static_cast<int16_t>(c.id);
        std::vector<std::string> whole(indexes.size(), "N/A");
        GetPipeTextColumns(SolvedPipeTextRows(run, indexes), whole, id, settings);
        for (size_t block : {size_t{1}, size_t{2}, size_t{512}}) {
            std::vector<std::string> cells(indexes.size(), "N/A");
            FillSolvedPipeTextColumn(run, indexes, cells, id, settings, block);
            EXPECT_EQ(cells, whole) << "parameter " << id << ", blocks of " << block;
            if (!c.expected.empty()) {
                EXPECT_EQ(cells, c.expected) << "parameter " << id;
            }
        }
    }
    // The Reynolds number is taken for its own column: the two pipes carry different flows.
    std::vector<std::string> reynolds(indexes.size());
    FillSolvedPipeTextColumn(run, indexes, reynolds, static_cast<int16_t>(PipeTextParam::ReynoldsAverage), settings, 2);
    EXPECT_NE(reynolds[0], reynolds[2]);
    EXPECT_EQ(reynolds[0], reynolds[3]);
    EXPECT_GT(std::stod(reynolds[2]), 1e4);
}

TEST_F(SolvedPipeTextColumn, ARowWithoutAWordKeepsItsTextAcrossBlocks) {
    const std::vector<int32_t> indexes = {1, 2, 1};
    std::vector<std::string> cells = {"a", "b", "c"};
    constexpr int16_t kMassFlow = 4;  // a number column: no pipe has a word for it
    FillSolvedPipeTextColumn(run_.solveParts(), indexes, cells, kMassFlow, PipeTextSettings{}, 2);
    EXPECT_EQ(cells, (std::vector<std::string>{"a", "b", "c"}));
    // Cells short of the rows are given room.
    std::vector<std::string> none;
    FillSolvedPipeTextColumn(run_.solveParts(), indexes, none, static_cast<int16_t>(PipeTextParam::Name),
                             PipeTextSettings{}, 2);
    EXPECT_EQ(none, (std::vector<std::string>{"alpha", "beta", "alpha"}));
}

}  // namespace
}  // namespace SOLVMOD
