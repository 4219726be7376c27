#include "solver/setup/PreSolveChecks.h"

#include "platform/Prompt.h"
#include "solver/setup/LegConstruction.h"
#include "solver/setup/ModelStatus.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupTestSupport.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

struct Checks : ::testing::Test {
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped{answers};
    ScopedIdealGas gas;
    // The report of the run the checked networks belong to.
    RunReportRecord report;
    std::vector<std::string> rows() const { return report.ReferencePressureRows; }
};

TEST_F(Checks, ClosedLoopOfBranchesListsBothAndAllSides) {
    // Branches J1 and J2 joined by three pipes; J2 -P4-> branch J3 with one pipe.
    SetupNetwork net;
    net.Report = &report;
    net.AddJct(1, T::Branch);
    net.AddJct(2, T::Branch);
    net.AddJct(3, T::Branch);
    for (int16_t p = 1; p <= 3; ++p) net.AddPipe(p, 1, 2);
    net.AddPipe(4, 2, 3);
    BuildLegs(net, true);
    bool shown = false;
    EXPECT_FALSE(CheckUndefinedPressures(net, true, shown, false, false));
    EXPECT_TRUE(shown);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 |   | Both Sides ", "2 |   | All Sides ", "3 |   | All Sides "}));
    EXPECT_EQ(answers->beeps, 1);
}

TEST_F(Checks, InflowThroughAPressureReducingValveToATank) {
    SetupNetwork net;
    net.Report = &report;
    net.AddJct(1, T::AssignedFlow);
    const int16_t prv = net.AddJct(2, T::ControlValve);
    net.Jct(prv).ValveType = kControlValvePRV;
    net.AddJct(3, T::Tank);
    net.AddPipe(1, 1, prv);
    net.AddPipe(2, prv, 3);
    BuildLegs(net, true);
    DetermineJunctionStatus(net, false);
    bool shown = false;
    EXPECT_FALSE(CheckUndefinedPressures(net, true, shown, false, false));
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 |   | Downstream ", "2 |   | Upstream "}));
}

TEST_F(Checks, EveryPressureKnownAndNoPipes) {
    SetupNetwork net;
    net.Report = &report;
    net.AddJct(1, T::Tank);
    net.AddJct(2, T::Bend);
    net.AddJct(3, T::Tank);
    net.AddPipe(1, 1, 2);
    net.AddPipe(2, 2, 3);
    BuildLegs(net, true);
    bool shown = false;
    EXPECT_TRUE(CheckUndefinedPressures(net, true, shown, false, false));
    EXPECT_FALSE(shown);
    SetupNetwork empty;
    empty.Report = &report;
    BuildLegs(empty, true);
    EXPECT_TRUE(CheckUndefinedPressures(empty, true, shown, false, false));
    EXPECT_TRUE(rows().empty());
}

TEST_F(Checks, ClosedInternalReliefValveBetweenTwoUndefinedLegsShowsBothSides) {
    SetupNetwork net;
    net.Report = &report;
    net.AddJct(1, T::DeadEnd);
    const int16_t rv = net.AddJct(2, T::ReliefValve);
    net.Jct(rv).ValveType = 1;
    net.AddJct(3, T::Branch);
    net.AddPipe(1, 1, rv);
    net.AddPipe(2, rv, 3);
    BuildLegs(net, true);
    bool shown = false;
    EXPECT_FALSE(CheckUndefinedPressures(net, true, shown, false, false));
    EXPECT_EQ(rows(), (std::vector<std::string>{"2 |   | Both Sides "}));
}

TEST_F(Checks, InternalReliefValvesInOneLegFailWithTheirList) {
    // Tank, eleven relief valves of type 1 joined by bends... each valve ends legs when closed, so keep them
    // open (cracked): then they lie inside one leg.
    SetupNetwork net;
    net.Report = &report;
    int16_t previous = net.AddJct(100, T::Tank);
    for (int16_t i = 1; i <= 11; ++i) {
        const int16_t rv = net.AddJct(i, T::ReliefValve);
        net.Jct(rv).ValveType = 1;
        net.Jct(rv).ModelStatus = 7;  // cracked open: not a node
        net.AddPipe(i, previous, rv);
        previous = rv;
    }
    const int16_t tank = net.AddJct(200, T::Tank);
    net.AddPipe(12, previous, tank);
    // A type 2 valve is not counted.
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 1);
    EXPECT_FALSE(CheckReliefValvePaths(net));
    ASSERT_EQ(answers->messages.size(), 1u);
    const std::string& text = answers->messages[0].text;
    EXPECT_EQ(text.rfind("You cannot have more than one internal relief valve in a flow path.\r\n"
                         "The following junctions are in the same flow path.\r\nJ1, J2, ",
                         0),
              0u);
    EXPECT_NE(text.find("J9, \r\nJ10, J11"), std::string::npos);
    EXPECT_EQ(InternalReliefValveMessage({1, 2}),
              "You cannot have more than one internal relief valve in a flow path.\r\n"
              "The following junctions are in the same flow path.\r\nJ1, J2");
}

TEST_F(Checks, DeadHeadedTankChainTakesTheTankPressurePlusCompressorRise) {
    // Tank J1 (50 psia) -P1-> bend J2 -P2-> compressor J3 (curve, in the leg) -P3-> dead end J4.
    SetupNetwork net;
    net.Report = &report;
    const int16_t tank = net.AddJct(1, T::Tank);
    net.Jct(tank).BoundaryPressure = 50.0;
    net.AddJct(2, T::Bend);
    const int16_t c = net.AddJct(3, T::CompressorFan);
    const int16_t dead = net.AddJct(4, T::DeadEnd);
    net.AddPipe(1, tank, 2);
    net.AddPipe(2, 2, c);
    net.AddPipe(3, c, dead);
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 1);
    EXPECT_TRUE(CheckReliefValvePaths(net));
    ASSERT_EQ(net.NumDeadHeaded(), 1);
    EXPECT_EQ(net.DeadHeadedEnds[0], dead);
    EXPECT_DOUBLE_EQ(net.DeadHeadedPressures[0], 50.0 + gas.physics.curveA);
    EXPECT_DOUBLE_EQ(net.Jct(dead).OutputPressureStag, 60.0);
    EXPECT_EQ(net.Leg(1).LegType, code(LegTypeCode::Top));
    EXPECT_EQ(FindDeadHeadedJct(net, dead, 2), 1);
    EXPECT_EQ(FindDeadHeadedJct(net, tank, 1), 1);
    EXPECT_EQ(FindDeadHeadedJct(net, tank, 2), 0);
}

TEST_F(Checks, TankWithAnotherBoundaryBehindIsNotDeadHeaded) {
    SetupNetwork net;
    net.Report = &report;
    net.AddJct(1, T::Tank);
    net.AddJct(2, T::Bend);
    net.AddJct(3, T::Tank);
    net.AddPipe(1, 1, 2);
    net.AddPipe(2, 2, 3);
    BuildLegs(net, true);
    EXPECT_TRUE(CheckReliefValvePaths(net));
    EXPECT_EQ(net.NumDeadHeaded(), 0);
}

TEST_F(Checks, ClosedLoopHeatedByFixedRatesNeedsAConvectivePipe) {
    // One tank balancing energy on a loop of two branches.
    SetupNetwork net;
    net.Report = &report;
    const int16_t tank = net.AddJct(1, T::Tank);
    net.Jct(tank).BalanceEnergy = true;
    net.AddJct(2, T::Branch);
    net.AddJct(3, T::Branch);
    net.AddPipe(1, tank, 2);
    net.AddPipe(2, 2, 3);
    net.AddPipe(3, 3, 2);
    net.AddPipe(4, 2, 3);
    net.Pipe(2).HeatTransferModel = 3;
    BuildLegs(net, true);
    EXPECT_FALSE(CheckClosedLoopHeatBalance(net));
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->messages[0].text.rfind("Applied heat rates exist for pipe or heat exchangers in the model,", 0),
              0u);
    net.Pipe(3).HeatTransferModel = 2;
    EXPECT_TRUE(CheckClosedLoopHeatBalance(net));
    net.Pipe(3).HeatTransferModel = 0;
    net.Jct(tank).BalanceEnergy = false;
    EXPECT_TRUE(CheckClosedLoopHeatBalance(net));
}

}  // namespace
}  // namespace SOLVMOD
