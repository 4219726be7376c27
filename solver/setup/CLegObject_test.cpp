#include "solver/setup/CLegObject.h"
#include "solver/setup/LegTexts.h"

#include <gtest/gtest.h>

#include <map>

namespace SOLVMOD {
namespace {

CLegObject threePipeLeg() {
    CLegObject leg;
    leg.AddJct(10, 1, 0);
    for (int16_t p = 1; p <= 3; ++p) {
        leg.AddPipe(static_cast<int16_t>(100 + p), p == 2 ? static_cast<int16_t>(-p) : p);
        leg.AddJct(static_cast<int16_t>(10 + p), static_cast<int16_t>(1 + p), p);
    }
    return leg;
}

TEST(CLegObject, ThreePipeLegWithBothEnds) {
    const CLegObject leg = threePipeLeg();
    EXPECT_EQ(leg.NumJcts(), 4);
    EXPECT_EQ(leg.NumPipes(), 3);
    EXPECT_FALSE(leg.StartingJctMissing);
    EXPECT_EQ(leg.FirstJctIndex(), 1);
    EXPECT_EQ(leg.LastJctIndex(), 4);  // position 3
    EXPECT_EQ(leg.JctIndex(3), 4);
    EXPECT_EQ(leg.GetOtherJctIndex(1), 4);
    EXPECT_EQ(leg.GetOtherJctIndex(4), 1);
    EXPECT_EQ(leg.LocationInLeg(-2), 2);
    EXPECT_EQ(leg.GetPipeDirectionSign(2), -1);
    EXPECT_EQ(leg.GetPipeDirectionSign(9), 0);
    EXPECT_EQ(leg.LastPipeIndex(true), 3);
    EXPECT_EQ(leg.PipeIndex(2), 2);
    EXPECT_EQ(leg.PipeIndexSigned(2), -2);
    EXPECT_EQ(leg.PipeTag(4), 0);  // outside the range
    EXPECT_EQ(leg.JctTag(-1), 0);
    std::map<int16_t, double> length{{1, 10.0}, {2, 30.0}, {3, 60.0}};
    auto lengthOf = [&](int16_t p) { return length[p]; };
    EXPECT_FLOAT_EQ(leg.PercentLengthAlongLeg(0, lengthOf), 0.0f);
    EXPECT_FLOAT_EQ(leg.PercentLengthAlongLeg(2, lengthOf), 0.4f);
    EXPECT_FLOAT_EQ(leg.PercentLengthAlongLeg(3, lengthOf), 1.0f);
}

TEST(CLegObject, ReverseMirrorsPipesAndJunctions) {
    CLegObject leg = threePipeLeg();
    leg.ReverseLeg();
    EXPECT_EQ(leg.FirstJctIndex(), 4);
    EXPECT_EQ(leg.LastJctIndex(), 1);
    EXPECT_EQ(leg.PipeIndexSigned(1), -3);
    EXPECT_EQ(leg.PipeIndexSigned(2), 2);
    EXPECT_EQ(leg.PipeTag(1), 103);
    EXPECT_EQ(leg.JctTag(1), 12);
}

TEST(CLegObject, MissingStartAndUpstreamPipeNotInLeg) {
    CLegObject leg;
    leg.AddPipe(7, 1);
    leg.AddPipe(8, 2);
    leg.AddJct(20, 5, 1);  // after pipe 1
    leg.AddJct(21, 6, 9);  // pipe 9 is not in the leg: stored at NumJcts before the increment, 1
    EXPECT_TRUE(leg.StartingJctMissing);
    EXPECT_EQ(leg.FirstJctIndex(), 0);
    EXPECT_EQ(leg.JctIndex(1), 6);
    CLegObject end;
    end.AddPipe(7, 1);
    end.AddPipe(8, 2);
    end.AddJct(20, 5, 1);
    end.AddJct(21, 6, 2);
    EXPECT_EQ(end.LastJctIndex(), 6);
    end.ReverseLeg();
    EXPECT_FALSE(end.StartingJctMissing);
    EXPECT_EQ(end.FirstJctIndex(), 6);
    EXPECT_EQ(end.JctIndex(1), 5);
}

// The pipes and the junctions share one list by position: a junction put past the last pipe makes room that a
// pipe appended later fills without moving it, and a reversal turns each part over its own range.
TEST(CLegObject, PipesAndJunctionsKeepTheirPositionsInTheSharedList) {
    CLegObject leg;
    leg.AddPipe(7, 1);
    leg.AddJct(20, 5, 0);   // position 0: the count of junctions so far
    leg.AddJct(21, 6, 0);   // position 1
    leg.AddJct(22, 7, 0);   // position 2, past the one pipe
    leg.AddPipe(8, -2);     // position 2 of the pipes, beside junction 22
    leg.AddPipe(9, 3);
    struct At {
        int32_t position;
        int16_t pipeTag, pipeIndexSigned, jctTag, jctIndex;
    };
    const auto expectPositions = [&](const char* when, std::initializer_list<At> table) {
        for (const At& at : table) {
            EXPECT_EQ(leg.PipeTag(at.position), at.pipeTag) << when << " position " << at.position;
            EXPECT_EQ(leg.PipeIndexSigned(at.position), at.pipeIndexSigned) << when << " position " << at.position;
            EXPECT_EQ(leg.JctTag(at.position), at.jctTag) << when << " position " << at.position;
            EXPECT_EQ(leg.JctIndex(at.position), at.jctIndex) << when << " position " << at.position;
        }
    };
    EXPECT_EQ(leg.NumPipes(), 3);
    EXPECT_EQ(leg.NumJcts(), 3);
    expectPositions("built", {{0, 0, 0, 20, 5}, {1, 7, 1, 21, 6}, {2, 8, -2, 22, 7}, {3, 9, 3, 0, 0}, {4, 0, 0, 0, 0}});
    EXPECT_EQ(leg.LastPipeIndex(true), 3);
    EXPECT_EQ(leg.LocationInLeg(2), 2);
    EXPECT_EQ(leg.FirstJctIndex(), 5);
    EXPECT_EQ(leg.LastJctIndex(), 0);  // three junctions for three pipes: the last end is position 3, which has none
    leg.ReverseLeg();
    // Pipe k moves to 4 - k with its direction turned; junction k moves to 3 - k.
    expectPositions("reversed", {{0, 0, 0, 0, 0}, {1, 9, -3, 22, 7}, {2, 8, 2, 21, 6}, {3, 7, -1, 20, 5}, {4, 0, 0, 0, 0}});
    EXPECT_TRUE(leg.StartingJctMissing);
    EXPECT_EQ(leg.FirstJctIndex(), 0);
    EXPECT_EQ(leg.LastJctIndex(), 5);
    EXPECT_EQ(leg.LastPipeIndex(true), -1);
    leg.ReinitializeLeg();
    EXPECT_EQ(leg.NumPipes(), 0);
    expectPositions("reinitialized", {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}});
}

TEST(CLegObject, ReinitializeAndIgnoredAdds) {
    CLegObject leg;
    leg.AddPipe(0, 3);
    leg.AddJct(4, 0, 0);
    EXPECT_EQ(leg.NumPipes(), 0);
    EXPECT_EQ(leg.NumJcts(), 0);
    EXPECT_TRUE(leg.BackFlowAllowedInLeg);
    EXPECT_FLOAT_EQ(leg.SmallFlow, 1e-6f);
    leg.CompressorDPArray = 1;
    leg.JetPumpDPArray = 2;
    leg.LegDP_Hydro = 3;
    leg.AddedTYPressureInLeg = 4;
    EXPECT_DOUBLE_EQ(leg.dPAddLeg(), 10.0);
}

TEST(CLegObject, CriticalPressureStatus) {
    struct Case {
        double flow, p1, p2, rLeg;
        int eqnFirst, eqnLast, chokeStatus, expected;
    };
    // RLegChoke 10: the choked flow reaches P1 (1 - P1 RLeg / 100).
    const Case cases[] = {
        {1.0, 100, 50, 0.001, 1, 1, 2, 2},   // 100 * 0.999 = 99.9 > 50: choked
        {1.0, 100, 99.95, 0.001, 1, 1, 2, 1},  // the downstream pressure lies above what the flow reaches
        {1.0, 100, 50, 0.001, 1, 0, 2, 0},   // no equation downstream
        {1.0, 50, 100, 0.001, 1, 1, 2, 1},   // pressure falls backwards, equation upstream
        {1.0, 50, 100, 0.001, 0, 1, 2, 0},
        {-1.0, 50, 100, 0.001, 1, 1, 3, 2},  // reverse flow: P2 upstream
        {1.0, 100, 50, 0.001, 1, 1, 1, 0},   // not choked
    };
    for (const Case& c : cases) {
        CLegObject leg;
        leg.AddJct(1, 1, 0);
        leg.AddPipe(1, 1);
        leg.AddJct(2, 2, 1);
        leg.FlowLeg = c.flow;
        leg.RLeg = c.rLeg;
        leg.RLegChoke = 10.0;
        leg.ChokeStatus = c.chokeStatus;
        leg.SetCriticalPressureStatus([&](int16_t j) { return j == 1 ? c.p1 : c.p2; },
                                      [&](int16_t j) { return j == 1 ? c.eqnFirst : c.eqnLast; });
        EXPECT_EQ(leg.CriticalPressureStatus, c.expected) << c.flow << " " << c.p1 << " " << c.p2;
    }
}

TEST(LegTexts, TypeGroupAndChokeTexts) {
    CLegObject leg;
    const std::pair<int, const char*> types[] = {{0, "LT: Var"}, {1, "LT: Dep InDir"}, {2, "LT: Dep Dir"},
                                                 {3, "LT: Sum"}, {4, "LT: Set Ext"},   {5, "LT: Set Int"},
                                                 {6, "LT: Cls"}, {7, "LT: Top"},       {8, "LT: "}};
    for (auto [value, text] : types) {
        leg.LegType = value;
        EXPECT_EQ(GetLegTypeText(leg), text);
    }
    leg.FlowGroup = 3;
    EXPECT_EQ(GetFlowGroupText(leg), "FG: Outflow");
    leg.FlowGroup = 5;
    EXPECT_EQ(GetFlowGroupText(leg), "FG: ");
    leg.ChokeStatus = 3;
    EXPECT_EQ(GetChokeStatusText(leg), "Choke Unique");
    leg.ChokeStatus = 9;
    EXPECT_EQ(GetChokeStatusText(leg), "");
}

}  // namespace
}  // namespace SOLVMOD
