// The solved network's junction loss entries, handed one at a time, and the table made from them.
#include "solver/results/JunctionLossText.h"

#include "solver/connect/SolvedAirRunTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace SOLVMOD {
namespace {

using SolvedJunctionLoss = ForkedAirRun;

// Every letter 100 twips wide.
class FixedPitch : public OutputTextMeasure {
public:
    int TextWidth(const std::string& text) const override { return 100 * static_cast<int>(text.size()); }
};

TEST_F(SolvedJunctionLoss, EachEntryHoldsItsOwnJunctionsPipeEnds) {
    model.JunctionList().Junctions[1]->ShowInOutput = false;
    struct Expected {
        int16_t number;
        bool shown;
        std::vector<int32_t> signedPipes;
    };
    const Expected expected[] = {{1, false, {-1, -2}}, {2, true, {1}}, {3, true, {2}}};
    const std::vector<JunctionLossEntry> entries = SolvedJunctionLossEntries(run_.solveParts());
    ASSERT_EQ(entries.size(), 3u);
    for (size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(entries[k].Number, expected[k].number);
        EXPECT_EQ(entries[k].ShowInOutput, expected[k].shown) << "junction " << expected[k].number;
        std::vector<int32_t> signedPipes;
        for (const JunctionLossPipe& pipe : entries[k].Pipes) {
            signedPipes.push_back(pipe.SignedPipe);
            EXPECT_EQ(pipe.PipeNumber, std::abs(pipe.SignedPipe));
        }
        EXPECT_EQ(signedPipes, expected[k].signedPipes) << "junction " << expected[k].number;
    }
}

TEST_F(SolvedJunctionLoss, TheTableMadeEntryByEntryIsTheTableOfAllEntries) {
    const NetworkRun run = run_.solveParts();
    // A loss at P1's inlet lists the supply tank with its two pipe ends while it is shown.
    ASSERT_GE(run.ends.Inlet.size(), 3u);
    run.ends.Inlet[1] = 0.25f;
    for (bool shown : {true, false}) {
        model.JunctionList().Junctions[1]->ShowInOutput = shown;
        const JunctionLossColumns columns;
        const JunctionLossText whole = BuildJunctionLossText(SolvedJunctionLossEntries(run), columns, FixedPitch());
        const JunctionLossText streamed = BuildSolvedJunctionLossText(run, columns, FixedPitch());
        EXPECT_EQ(streamed.Text.Cells, whole.Text.Cells);
        EXPECT_EQ(streamed.OpensJunction, whole.OpensJunction);
        EXPECT_EQ(streamed.ColumnWidths, whole.ColumnWidths);
        ASSERT_GE(streamed.Text.Rows(), 1);
        EXPECT_EQ(streamed.Text.Cell(0, 0), "Jct");
        ASSERT_EQ(streamed.Text.Rows(), shown ? 3 : 1);
        if (shown) {
            EXPECT_EQ(streamed.Text.Cells[1], (std::vector<std::string>{"1", "P1", "Out", "0.2500", "0.000"}));
            EXPECT_EQ(streamed.Text.Cells[2], (std::vector<std::string>{"", "P2", "Out", "0.000", "0.000"}));
        }
    }
}

}  // namespace
}  // namespace SOLVMOD
