#include "solver/setup/LegConstruction.h"

#include "solver/setup/RunReport.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

std::vector<int16_t> legPipes(const CLegObject& leg) {
    std::vector<int16_t> pipes;
    for (int32_t k = 1; k <= leg.NumPipes(); ++k) pipes.push_back(leg.PipeIndexSigned(k));
    return pipes;
}

// Tank J1 -P1-> branch J2 -P2-> valve J3 -P3-> tank J4; J2 -P4-> assigned pressure J5.
SetupNetwork fiveJunctions() {
    SetupNetwork net;
    net.AddJct(1, T::Tank);
    net.AddJct(2, T::Branch);
    net.AddJct(3, T::Valve);
    net.AddJct(4, T::Tank);
    net.AddJct(5, T::AssignedPressure);
    net.AddPipe(1, 1, 2);
    net.AddPipe(2, 2, 3);
    net.AddPipe(3, 3, 4);
    net.AddPipe(4, 2, 5);
    return net;
}

TEST(BuildLegs, FiveJunctionExample) {
    SetupNetwork net = fiveJunctions();
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 3);
    EXPECT_EQ(legPipes(net.Leg(1)), (std::vector<int16_t>{1}));
    EXPECT_EQ(legPipes(net.Leg(2)), (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(legPipes(net.Leg(3)), (std::vector<int16_t>{4}));
    EXPECT_EQ(net.Leg(1).FirstJctIndex(), 1);
    EXPECT_EQ(net.Leg(1).LastJctIndex(), 2);
    EXPECT_EQ(net.Leg(2).LastJctIndex(), 4);
    EXPECT_EQ(net.Jct(2).LegsAtJctSigned, (std::vector<int32_t>{1, -2, -3}));
    struct Where {
        int16_t jct;
        int32_t leg, position;
    };
    for (const Where& w : {Where{1, 1, 0}, Where{2, 0, -1}, Where{3, 2, 1}, Where{4, 2, 2}, Where{5, 3, 1}}) {
        EXPECT_EQ(net.Jct(w.jct).JctInWhichLeg, w.leg) << w.jct;
        EXPECT_EQ(net.Jct(w.jct).LegPositionIndex, w.position) << w.jct;
    }
    EXPECT_EQ(net.Pipe(3).PipeInWhichLeg, 2);
    EXPECT_EQ(net.Pipe(3).LegPositionIndex, 2);
    EXPECT_EQ(GetNumLegs(net), 3);
}

// The legs take the room of the legs traced and no more, built afresh or again over a network that had more.
TEST(BuildLegs, LegsHoldNoSlack) {
    SetupNetwork net = fiveJunctions();
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 3);
    EXPECT_EQ(net.Legs.capacity(), net.Legs.size());
    net.Legs.resize(40);
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 3);
    EXPECT_EQ(net.Legs.capacity(), net.Legs.size());
}

TEST(BuildLegs, TankBendTankIsOneLegWithAReversedPipe) {
    for (bool secondDrawnTowardsB : {false, true}) {
        SetupNetwork net;
        net.AddJct(1, T::Tank);
        net.AddJct(2, T::Bend);
        net.AddJct(3, T::Tank);
        net.AddPipe(1, 1, 2);
        if (secondDrawnTowardsB)
            net.AddPipe(2, 2, 3);
        else
            net.AddPipe(2, 3, 2);
        BuildLegs(net, true);
        ASSERT_EQ(net.NumLegs(), 1);
        EXPECT_EQ(legPipes(net.Leg(1)), (std::vector<int16_t>{1, static_cast<int16_t>(secondDrawnTowardsB ? 2 : -2)}));
        EXPECT_EQ(net.Leg(1).FirstJctIndex(), 1);
        EXPECT_EQ(net.Leg(1).LastJctIndex(), 3);
        EXPECT_EQ(net.Jct(2).JctInWhichLeg, 1);
        EXPECT_EQ(net.Jct(2).LegPositionIndex, 1);
    }
}

TEST(BuildLegs, EmptyModelLoneJunctionAndLonePipe) {
    SetupNetwork empty;
    BuildLegs(empty, true);
    EXPECT_EQ(empty.NumLegs(), 0);

    SetupNetwork net;
    net.AddJct(1, T::Bend);
    net.AddPipe(1, 0, 0);
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 2);
    // The pipe without junctions comes first (pipes before junctions in the remainder pass).
    EXPECT_TRUE(net.Leg(1).StartingJctMissing);
    EXPECT_EQ(net.Leg(1).NumPipes(), 1);
    EXPECT_EQ(net.Leg(2).NumPipes(), 0);
    EXPECT_EQ(net.Leg(2).NumJcts(), 1);
    EXPECT_EQ(net.Leg(2).FirstJctIndex(), 1);
}

TEST(BuildLegs, CompressorAfterAReversedPipeTurnsTheLeg) {
    // Tank 1 <-P1- compressor 2 -P2-> tank 3: no pipe starts at a tank, so the node pass traces from tank 1
    // against P1; the compressor follows that reversed pipe, so the leg is turned round.
    SetupNetwork net;
    net.AddJct(1, T::Tank);
    net.AddJct(2, T::CompressorFan);
    net.AddJct(3, T::Tank);
    net.AddPipe(1, 2, 1);
    net.AddPipe(2, 2, 3);
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 1);
    const CLegObject& leg = net.Leg(1);
    EXPECT_TRUE(leg.IsAPumpInLeg);
    EXPECT_EQ(leg.FirstJctIndex(), 3);
    EXPECT_EQ(leg.LastJctIndex(), 1);
    EXPECT_EQ(legPipes(leg), (std::vector<int16_t>{-2, 1}));
    // The same chain through a bend is left as traced.
    net.Jct(2).JctType = static_cast<int16_t>(T::Bend);
    BuildLegs(net, true);
    EXPECT_EQ(legPipes(net.Leg(1)), (std::vector<int16_t>{-1, 2}));
}

TEST(BuildLegs, ClosedPipeMakesAClosedLegTracedLast) {
    SetupNetwork net;
    net.AddJct(1, T::Tank);
    net.AddJct(2, T::Bend);
    net.AddJct(3, T::Bend);
    net.AddJct(4, T::Tank);
    net.AddPipe(1, 1, 2);
    net.AddPipe(2, 2, 3);
    net.AddPipe(3, 3, 4);
    net.Pipe(2).PipeClosedBy = "P2";
    BuildLegs(net, false);
    ASSERT_EQ(net.NumLegs(), 3);
    EXPECT_EQ(legPipes(net.Leg(1)), (std::vector<int16_t>{1}));
    EXPECT_EQ(net.Leg(1).LegType, code(LegTypeCode::Var));
    EXPECT_EQ(net.Leg(3).LegType, code(LegTypeCode::Cls));
    EXPECT_EQ(legPipes(net.Leg(3)), (std::vector<int16_t>{2}));

    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 1);
    EXPECT_EQ(net.Leg(1).LegType, code(LegTypeCode::Cls));
}

TEST(BuildLegs, LoopBackToItsStartListsTheJunctionTwice) {
    SetupNetwork net;
    net.AddJct(1, T::Tank);
    net.AddJct(2, T::Bend);
    net.AddPipe(1, 1, 2);
    net.AddPipe(2, 2, 1);
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 1);
    EXPECT_EQ(net.Jct(1).LegsAtJctSigned, (std::vector<int32_t>{-1, 1}));
}

TEST(BuildLegs, AssignedInflowStartsFirstAndOutflowIsANode) {
    SetupNetwork net;
    const int16_t tank = net.AddJct(1, T::Tank);
    const int16_t inflow = net.AddJct(2, T::AssignedFlow);
    const int16_t outflow = net.AddJct(3, T::AssignedFlow);
    net.Jct(outflow).FlowPosition = 1;
    net.AddPipe(1, tank, outflow);
    net.AddPipe(2, inflow, tank);
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 2);
    EXPECT_EQ(net.Leg(1).FirstJctIndex(), inflow);
    EXPECT_EQ(net.Leg(2).LastJctIndex(), outflow);
}

TEST(BuildLegs, LongChainOfNodesNeedsNoDeepRecursion) {
    // Tank -> tee -> tee -> ... each tee with a dead-end side pipe: every tee ends legs and starts the next.
    SetupNetwork net;
    int16_t previous = net.AddJct(1, T::Tank);
    const int16_t n = 20000;
    int16_t pipeNumber = 1;
    for (int16_t i = 0; i < n / 2; ++i) {
        const int16_t tee = net.AddJct(static_cast<int16_t>(2 + 2 * i), T::TeeWye);
        const int16_t dead = net.AddJct(static_cast<int16_t>(3 + 2 * i), T::DeadEnd);
        net.AddPipe(pipeNumber++, previous, tee);
        net.AddPipe(pipeNumber++, tee, dead);
        previous = tee;
    }
    BuildLegs(net, true);
    EXPECT_EQ(net.NumLegs(), net.NumPipes());
    for (int32_t p = 1; p <= net.NumPipes(); ++p) EXPECT_NE(net.Pipe(p).PipeInWhichLeg, 0);
}

TEST(DetermineConnectivity, RecordsItsProgressLine) {
    RunReportRecord report;
    SetupNetwork net = fiveJunctions();
    net.Report = &report;
    DetermineConnectivity(net, true, true);
    ASSERT_EQ(report.Messages.size(), 1u);
    EXPECT_EQ(report.Messages[0], "Determining connectivity...");
}

}  // namespace
}  // namespace SOLVMOD
