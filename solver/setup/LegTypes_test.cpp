#include "solver/setup/LegTypes.h"

#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegConstruction.h"
#include "solver/setup/ModelStatus.h"
#include "solver/setup/SetupTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

// Assigned inflow J1 (2 lbm/s) -P1-> tee J2 -P2-> dead end J3; the third pipe joins the tee and tank J4,
// drawn either way.
SetupNetwork teeWithInflowAndDeadEnd(bool thirdFromTee) {
    SetupNetwork net;
    net.AddJct(1, T::AssignedFlow);
    net.AddJct(2, T::TeeWye);
    net.AddJct(3, T::DeadEnd);
    net.AddJct(4, T::Tank);
    net.Jct(1).FlowJct = 2.0;
    net.AddPipe(1, 1, 2);
    net.AddPipe(2, 2, 3);
    if (thirdFromTee)
        net.AddPipe(3, 2, 4);
    else
        net.AddPipe(3, 4, 2);
    BuildLegs(net, true);
    DetermineJunctionStatus(net, false);
    for (int32_t L = 1; L <= net.NumLegs(); ++L)
        if (net.Leg(L).LegType == code(LegTypeCode::SetExt) || net.Leg(L).LegType == code(LegTypeCode::Cls))
            net.Leg(L).FlowLeg = GetFixedLegFlow(net, L);
    return net;
}

TEST(SetLegTypes, TeeWithAFixedInflowAndADeadEndSumsTheThirdLeg) {
    ScopedIdealGas gas;
    for (bool thirdFromTee : {true, false}) {
        SetupNetwork net = teeWithInflowAndDeadEnd(thirdFromTee);
        const int32_t third = net.Pipe(3).PipeInWhichLeg;
        SetLegTypes(net);
        const CLegObject& leg = net.Leg(third);
        EXPECT_EQ(leg.LegType, code(LegTypeCode::Sum)) << thirdFromTee;
        // 2 lbm/s away from the tee, whichever end of the leg lies there.
        const int sign = LegSignAtJct(net, 2, third) > 0 ? 1 : -1;
        EXPECT_DOUBLE_EQ(-sign * leg.FlowLeg, 2.0) << thirdFromTee;
        EXPECT_DOUBLE_EQ(GetJctLegFlowSum(net, 2), 0.0);
        // Every leg is fixed: no junction needs an equation.
        EXPECT_EQ(net.NumJctEqns, 0);
        EXPECT_EQ(net.Jct(2).JctEqnNumber, 0);
        AssignLegFlowGroups(net);
        EXPECT_EQ(leg.FlowGroup, code(FlowGroupCode::Inflow));
        EXPECT_EQ(net.Leg(net.Pipe(2).PipeInWhichLeg).FlowGroup, code(FlowGroupCode::Closed));
        EXPECT_DOUBLE_EQ(net.Pipe(3).OutputFlowPipe, thirdFromTee ? 2.0 : -2.0);
    }
}

// The flow groups of small networks built from (junction number, type, set flow) and pipes (from, to), after the
// set-up's leg types; a set flow is lbm/s into the network. Expected per pipe in order.
struct GroupCase {
    const char* name;
    std::vector<std::tuple<int16_t, T, double>> jcts;
    std::vector<std::pair<int16_t, int16_t>> pipes;
    std::vector<FlowGroupCode> expected;
};

class OutflowGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(OutflowGroups, TreeLegsThatOnlyDeliverAreMarchedLast) {
    ScopedIdealGas gas;
    const GroupCase& c = GetParam();
    SetupNetwork net;
    for (const auto& [number, type, flow] : c.jcts) {
        const int16_t j = net.AddJct(number, type);
        net.Jct(j).FlowJct = flow;
    }
    int16_t number = 1;
    for (const auto& [from, to] : c.pipes) {
        const int16_t p = net.AddPipe(number++, from, to);
        net.Pipe(p).Area = 0.1;
        net.Pipe(p).InletPressureStag = 100.0;
        net.Pipe(p).InletTemperatureStag = 530.0;
    }
    BuildLegs(net, true);
    DetermineJunctionStatus(net, false);
    for (int32_t L = 1; L <= net.NumLegs(); ++L)
        if (net.Leg(L).LegType == code(LegTypeCode::SetExt)) net.Leg(L).FlowLeg = GetFixedLegFlow(net, L);
    SetLegTypes(net);
    AssignLegFlowGroups(net);
    ASSERT_EQ(c.expected.size(), c.pipes.size());
    for (int16_t p = 1; p <= static_cast<int16_t>(c.pipes.size()); ++p)
        EXPECT_EQ(net.Leg(net.Pipe(p).PipeInWhichLeg).FlowGroup, code(c.expected[static_cast<size_t>(p - 1)]))
            << "pipe " << p;
    // Re-traced, the fixed-flow legs come back to the same groups.
    SetFixedFlowLegGroups(net);
    for (int16_t p = 1; p <= static_cast<int16_t>(c.pipes.size()); ++p)
        EXPECT_EQ(net.Leg(net.Pipe(p).PipeInWhichLeg).FlowGroup, code(c.expected[static_cast<size_t>(p - 1)]))
            << "pipe " << p << " re-traced";
}

using G = FlowGroupCode;
INSTANTIATE_TEST_SUITE_P(
    Networks, OutflowGroups,
    ::testing::Values(
        // Tank 1 -> branch 2 -> delivery 3, and 2 -> branch 4 -> deliveries 5 and 6: every leg only delivers.
        GroupCase{"OneTankTree",
                  {{1, T::Tank, 0.0}, {2, T::Branch, 0.0}, {3, T::AssignedFlow, -1.0}, {4, T::Branch, 0.0},
                   {5, T::AssignedFlow, -1.0}, {6, T::AssignedFlow, -2.0}},
                  {{1, 2}, {2, 3}, {2, 4}, {4, 5}, {4, 6}},
                  {G::Outflow, G::Outflow, G::Outflow, G::Outflow, G::Outflow}},
        // The same with a second tank in place of delivery 6: the path 1-2-4-6 is solved by the pressures, the
        // deliveries off it are marched last.
        GroupCase{"TwoTankTree",
                  {{1, T::Tank, 0.0}, {2, T::Branch, 0.0}, {3, T::AssignedFlow, -1.0}, {4, T::Branch, 0.0},
                   {5, T::AssignedFlow, -1.0}, {6, T::Tank, 0.0}},
                  {{1, 2}, {2, 3}, {2, 4}, {4, 5}, {4, 6}},
                  {G::Var, G::Outflow, G::Var, G::Outflow, G::Var}},
        // A supply by set flow joins the delivered stream at branch 2: its leg feeds a junction that mixes it, and
        // the leg between the tank and 2 carries their difference into the tank; only the delivery is marched last.
        GroupCase{"InflowJoinsTheTree",
                  {{1, T::Tank, 0.0}, {2, T::Branch, 0.0}, {3, T::AssignedFlow, 3.0}, {4, T::AssignedFlow, -1.0}},
                  {{1, 2}, {3, 2}, {2, 4}},
                  {G::Inflow, G::Inflow, G::Outflow}},
        // A heat exchanger inside the delivery's leg sets its own outlet state: the leg keeps its group.
        GroupCase{"HeatExchangerInTheLeg",
                  {{1, T::Tank, 0.0}, {2, T::HeatExchanger, 0.0}, {3, T::AssignedFlow, -1.0}},
                  {{1, 2}, {2, 3}},
                  {G::Inflow, G::Inflow}},
        // A loop through the tank (1-2-4-1): the deliveries keep the group they always had.
        GroupCase{"Loop",
                  {{1, T::Tank, 0.0}, {2, T::Branch, 0.0}, {3, T::AssignedFlow, -1.0}, {4, T::Branch, 0.0},
                   {5, T::AssignedFlow, -1.0}},
                  {{1, 2}, {2, 3}, {2, 4}, {4, 5}, {1, 4}},
                  {G::Var, G::Inflow, G::Var, G::Inflow, G::Var}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST(SetFixedFlowLegGroups, RetracesOnlyTheFixedFlowLegs) {
    ScopedIdealGas gas;
    SetupNetwork net = teeWithInflowAndDeadEnd(true);
    SetLegTypes(net);
    const int32_t inflowLeg = net.Pipe(1).PipeInWhichLeg;
    const int32_t deadLeg = net.Pipe(2).PipeInWhichLeg;
    const int32_t sumLeg = net.Pipe(3).PipeInWhichLeg;
    AssignLegFlowGroups(net);
    const int32_t closedGroup = net.Leg(deadLeg).FlowGroup;
    ASSERT_EQ(closedGroup, code(FlowGroupCode::Closed));
    // Stale groups on the fixed legs are replaced; the closed leg's group, deliberately cleared, is left alone.
    net.Leg(inflowLeg).FlowGroup = code(FlowGroupCode::Closed);
    net.Leg(sumLeg).FlowGroup = code(FlowGroupCode::Dep);
    net.Leg(deadLeg).FlowGroup = 0;
    SetFixedFlowLegGroups(net);
    EXPECT_EQ(net.Leg(inflowLeg).FlowGroup, code(FlowGroupCode::Inflow));
    EXPECT_EQ(net.Leg(sumLeg).FlowGroup, code(FlowGroupCode::Inflow));
    EXPECT_EQ(net.Leg(deadLeg).FlowGroup, 0);
    // A leg that became variable keeps the group it had; only the whole assignment clears it.
    net.Leg(deadLeg).FlowGroup = closedGroup;
    net.Leg(sumLeg).LegType = code(LegTypeCode::Var);
    SetFixedFlowLegGroups(net);
    EXPECT_EQ(net.Leg(sumLeg).FlowGroup, code(FlowGroupCode::Inflow));
    AssignLegFlowGroups(net);
    EXPECT_EQ(net.Leg(sumLeg).FlowGroup, code(FlowGroupCode::Var));
    EXPECT_EQ(net.Leg(deadLeg).FlowGroup, closedGroup);
}

TEST(GetFixedLegFlow, VolumetricCompressorStartsAtSevenPercentOfDesign) {
    ScopedIdealGas gas;
    SetupNetwork net;
    net.AddJct(1, T::Tank);
    const int16_t c = net.AddJct(2, T::CompressorFan);
    net.AddJct(3, T::Tank);
    net.Jct(c).CompressorType = 1;
    net.Jct(c).IsFixedFlowCompressor = true;
    net.Jct(c).CompressorDesignFlowVol = 100.0;
    net.AddPipe(1, 1, c);
    net.AddPipe(2, c, 3);
    BuildLegs(net, true);
    ASSERT_EQ(net.NumLegs(), 2);
    EXPECT_DOUBLE_EQ(GetFixedLegFlow(net, 1), 7.0);
    EXPECT_DOUBLE_EQ(GetFixedLegFlow(net, 2), 7.0);
    gas.physics.controlFlow[c] = 3.0;
    EXPECT_TRUE(UpdateVolumetricCompressorLegFlows(net));
    EXPECT_DOUBLE_EQ(net.Leg(2).FlowLeg, 3.0);
    EXPECT_DOUBLE_EQ(net.Pipe(2).OutputFlowPipe, 3.0);
}

TEST(GetFixedLegFlow, LegWithoutFixingEndsBecomesVariable) {
    SetupNetwork net;
    net.AddJct(1, T::Tank);
    net.AddJct(2, T::Tank);
    net.AddPipe(1, 1, 2);
    BuildLegs(net, true);
    net.Leg(1).LegType = code(LegTypeCode::SetExt);
    EXPECT_DOUBLE_EQ(GetFixedLegFlow(net, 1), 0.0);
    EXPECT_EQ(net.Leg(1).LegType, code(LegTypeCode::Var));
}

TEST(SetLegTypes, BranchNodeGetsTheOnlyEquationAndZeroLegsAStartingFlow) {
    ScopedIdealGas gas;
    // Tank J1 -P1-> branch J2; J2 -P2-> tank J3; J2 -P3-> tank J4.
    SetupNetwork net;
    net.AddJct(1, T::Tank);
    net.AddJct(2, T::Branch);
    net.AddJct(3, T::Tank);
    net.AddJct(4, T::Tank);
    net.AddPipe(1, 1, 2);
    net.AddPipe(2, 2, 3);
    net.AddPipe(3, 2, 4);
    for (int32_t p = 1; p <= 3; ++p) {
        SetupPipe& pipe = net.Pipe(p);
        pipe.Area = p == 2 ? 0.05 : 0.1;
        pipe.InletPressureStag = 100.0;
        pipe.InletTemperatureStag = 530.0;
    }
    BuildLegs(net, true);
    DetermineJunctionStatus(net, false);
    SetLegTypes(net);
    EXPECT_EQ(net.NumJctEqns, 1);
    EXPECT_EQ(net.Jct(2).JctEqnNumber, 1);
    ASSERT_EQ(net.EqnJctIndex.size(), 2u);
    EXPECT_EQ(net.EqnJctIndex[1], 2);
    const double phi = gas.physics.GetIsentropicFlowParameter(0.1, 1.4, 1.0, 53.35);
    EXPECT_NEAR(net.Leg(net.Pipe(2).PipeInWhichLeg).FlowLeg, 100.0 * 0.05 * phi / std::sqrt(530.0), 1e-12);
    EXPECT_DOUBLE_EQ(net.Pipe(1).MachNumber1, 0.1);
    AssignLegFlowGroups(net);
    for (int32_t L = 1; L <= net.NumLegs(); ++L) EXPECT_EQ(net.Leg(L).FlowGroup, code(FlowGroupCode::Var));
}

TEST(JunctionRoles, LegFlowSumAndReliefValveExits) {
    SetupNetwork net;
    const int16_t j = net.AddJct(1, T::Bend);
    net.Legs.resize(3);
    net.Leg(1).FlowLeg = 2.0;  // starts at the junction
    net.Leg(2).FlowLeg = 3.0;  // ends there
    net.Jct(j).LegsAtJctSigned = {-1, 2};
    EXPECT_DOUBLE_EQ(GetJctLegFlowSum(net, j), -1.0);

    const int16_t rv = net.AddJct(2, T::ReliefValve);
    net.Jct(rv).ValveType = 3;
    net.Jct(rv).LegsAtJctSigned = {1, -2};
    EXPECT_FALSE(IsExitJct(net, rv));
    net.Jct(rv).LegsAtJctSigned = {1};
    EXPECT_TRUE(IsExitJct(net, rv));
    net.Jct(rv).State = 1;
    EXPECT_FALSE(IsExitJct(net, rv));

    const int16_t cv = net.AddJct(3, T::ControlValve);
    net.Jct(cv).ValveType = kControlValvePRV;
    net.Jct(cv).State = 2;
    EXPECT_FALSE(IsControllingPRV(net, cv));
    EXPECT_FALSE(IsKnownPressureJct(net, cv));
    net.Jct(cv).ValveType = kControlValvePDCV;
    EXPECT_TRUE(IsPDCV(net, cv));

    net.Jct(cv).ValveType = kControlValvePRV;
    net.Jct(cv).State = 0;
    net.Jct(cv).PrSet = 55.0;
    const int16_t c = net.AddJct(5, T::CompressorFan);
    net.Jct(c).IsControlDischargePressure = true;
    net.Jct(c).ControlState = 6;
    net.Jct(c).CompressorControlPressure = 80.0;
    net.Jct(j).OutputPressureStag = 12.0;
    ApplySetPressuresToJcts(net);
    EXPECT_DOUBLE_EQ(net.Jct(cv).OutputPressureStag, 55.0);
    EXPECT_DOUBLE_EQ(net.Jct(c).OutputPressureStag, 80.0);
    EXPECT_DOUBLE_EQ(net.Jct(j).OutputPressureStag, 12.0);
    net.Jct(cv).ValveType = kControlValvePDCV;

    const int16_t branch = net.AddJct(4, T::Branch);
    net.Jct(branch).BoundaryFlowUnitsDefined = true;
    EXPECT_FALSE(IsBoundaryJct(net, branch));
    net.Jct(branch).BoundaryFlow = 1.0;
    EXPECT_TRUE(IsBoundaryJct(net, branch));
}

}  // namespace
}  // namespace SOLVMOD

namespace SOLVMOD {
namespace {

TEST(JunctionRoles, PressureDifferenceToTheSecondPipe) {
    SetupNetwork net;
    net.AddJct(1, SetupJctType::Tank);
    const int16_t valve = net.AddJct(2, SetupJctType::Valve);
    net.AddJct(3, SetupJctType::Tank);
    net.AddPipe(1, 1, valve);
    const int16_t out = net.AddPipe(2, valve, 3);
    net.Jct(valve).OutputPressureStag = 90.0;
    net.Pipe(out).OutputPressureStag1 = 85.5;
    EXPECT_DOUBLE_EQ(GetJctToPipePressureDifference(net, valve), 4.5);
}

// End types of a chain J1 -P1-> J2 -P2-> J3 and the user values each would give; each leg's set flow as the user
// entered it.
TEST(GetLegSetFlowUserValue, TakesTheFirstSettingEndInOrderOfPrecedence) {
    struct Case {
        const char* what;
        T first, middle, last;
        int16_t middleState;       // valve state or compressor control state
        int16_t compressorType, controlType;
        float expectedLeg1, expectedLeg2;  // legs starting at J1 and ending at J3
    };
    const Case cases[] = {
        {"assigned flow, then controlling FCV", T::AssignedFlow, T::ControlValve, T::Tank, 0, 0, 0, 5.0f, 9.0f},
        {"FCV not controlling: one leg, assigned flow at its end", T::Tank, T::ControlValve, T::AssignedFlow, 2, 0, 0, 7.0f, 7.0f},
        {"assigned flows at both ends of a leg: the first wins", T::AssignedFlow, T::Branch, T::AssignedFlow, 0, 0, 0, 5.0f, 5.0f},
        {"fixed-flow compressor: its design flow; a dead end closes", T::Tank, T::CompressorFan, T::DeadEnd, 0, 2, 0, 40.0f, 0.0f},
        {"mass-flow control acting", T::Tank, T::CompressorFan, T::Tank, 4, 1, 2, 12.0f, 12.0f},
        {"mass-flow control not acting", T::Tank, T::CompressorFan, T::Tank, 3, 1, 2, 0.0f, 0.0f},
        {"volumetric control", T::Tank, T::CompressorFan, T::Tank, 4, 1, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SetupNetwork net;
        const int16_t j1 = net.AddJct(1, c.first);
        const int16_t j2 = net.AddJct(2, c.middle);
        const int16_t j3 = net.AddJct(3, c.last);
        net.Jct(j1).UserFlowValue = 5.0f;
        net.Jct(j3).UserFlowValue = 7.0f;
        SetupJct& m = net.Jct(j2);
        m.UserFlowValue = 99.0f;  // a branch's own flow is no set flow
        m.State = m.ControlState = c.middleState;
        m.ValveType = kControlValveFCV;
        m.UserControlValue = c.middle == T::ControlValve ? 9.0f : 12.0f;
        m.CompressorType = c.compressorType;
        m.ControlType = c.controlType;
        m.UserDesignFlowHead = 40.0f;
        m.IsFixedFlowCompressor = c.compressorType == 2;
        m.IsControlFlowCompressor = c.controlType != 0;
        net.AddPipe(1, j1, j2);
        net.AddPipe(2, j2, j3);
        BuildLegs(net, true);
        const int32_t leg1 = net.Pipe(1).PipeInWhichLeg, leg2 = net.Pipe(2).PipeInWhichLeg;
        if (c.middle == T::Branch || c.middleState == 2) {
            ASSERT_EQ(leg1, leg2) << c.what;
        } else {
            ASSERT_NE(leg1, leg2) << c.what;
            ASSERT_EQ(net.Leg(leg2).JctIndexAtEndPoint(1), j2) << c.what;
        }
        ASSERT_EQ(net.Leg(leg1).JctIndexAtEndPoint(1), j1) << c.what;
        EXPECT_FLOAT_EQ(GetLegSetFlowUserValue(net, leg1), c.expectedLeg1) << c.what;
        EXPECT_FLOAT_EQ(GetLegSetFlowUserValue(net, leg2), c.expectedLeg2) << c.what;
    }
}

}  // namespace
}  // namespace SOLVMOD
