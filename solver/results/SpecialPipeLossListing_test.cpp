#include "solver/results/SpecialPipeLossListing.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::SpecialLossPipe;

TEST(SpecialPipeLossListing, LinesByModelAndEnd) {
    SpecialLossPipe mixing;
    mixing.Number = 4;
    mixing.StaticBoundaryAngle = 0.0f;
    mixing.MomentumMixingLossUpstream = -1;
    mixing.UpstreamMainPipe = 2;
    mixing.UpstreamBranchPipe = 0;
    SpecialLossPipe upstream;
    upstream.Number = 5;
    upstream.StaticBoundaryAngle = 30.0f;
    upstream.UpstreamFeedingPipe = 3;
    SpecialLossPipe downstream;
    downstream.Number = 6;
    downstream.StaticBoundaryAngleDownstream = 0.0f;
    downstream.DownstreamFeedingPipe = 8;
    downstream.DownstreamCandidates = 1;
    SpecialLossPipe plain;
    plain.Number = 7;
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::ListSpecialPipeLossModels(true, true, {mixing, upstream, downstream, plain}, lists);
    EXPECT_EQ(lists.GeneralOutput,
              (std::vector<std::string>{" ", "-- Special pipe pressure loss models --",
                                        "Pipe 4: Upstream momentum mixing from main pipe = 2, branch pipe = multiple, "
                                        "- Taldorf equation",
                                        "Pipe 5: Upstream static pressure from pipe 3",
                                        "Pipe 6: Downstream static pressure from pipe 8"}));
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"Pipe 6: There is more than one pipe that can set the downstream static "
                                       "pressure. The one that was used was pipe 8"});
    EXPECT_EQ(lists.Level, 3);
}

TEST(SpecialPipeLossListing, DownstreamEndWithoutFeedingPipeWritesNothing) {
    SpecialLossPipe pipe;
    pipe.Number = 9;
    pipe.StaticBoundaryAngleDownstream = 15.0f;
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::ListSpecialPipeLossModels(true, false, {pipe}, lists);
    EXPECT_EQ(lists.GeneralOutput.size(), 2u);  // blank line and heading only
    EXPECT_TRUE(lists.GeneralWarnings.empty());
    EXPECT_EQ(lists.Level, 0);
    SOLVMOD::GeneralOutputLists off;
    SOLVMOD::ListSpecialPipeLossModels(false, false, {pipe}, off);
    EXPECT_TRUE(off.GeneralOutput.empty());
}

}  // namespace
