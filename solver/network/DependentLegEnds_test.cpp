#include "solver/network/NetworkSolve.h"
#include "solver/setup/LegConstruction.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

enum class Middle { Branch, PRV, PSV, FCV, DischargeControl, SuctionControl };

// first -P1-> middle -P2-> branch: leg A holds P1 and ends at the middle junction, leg B holds P2 and starts there.
SetupNetwork chain(T first, Middle middle) {
    SetupNetwork net;
    net.AddJct(1, first);
    const bool valve = middle == Middle::PRV || middle == Middle::PSV || middle == Middle::FCV;
    const bool compressor = middle == Middle::DischargeControl || middle == Middle::SuctionControl;
    const int16_t m = net.AddJct(2, valve ? T::ControlValve : compressor ? T::CompressorFan : T::Branch);
    net.AddJct(3, T::Branch);
    SetupJct& j = net.Jct(m);
    j.IsThereBoundaryFlow = middle == Middle::Branch;  // a node of the pressure matrix, like the others
    if (valve)
        j.ValveType = middle == Middle::PRV ? kControlValvePRV : middle == Middle::PSV ? kControlValvePSV : kControlValveFCV;
    if (compressor) {
        j.ControlState = 5;
        j.IsControlDischargePressure = middle == Middle::DischargeControl;
        j.IsControlSuctionPressure = middle == Middle::SuctionControl;
    }
    net.AddPipe(1, 1, m);
    net.AddPipe(2, m, 3);
    BuildLegs(net, true);
    return net;
}

TEST(SelectDependentLegEnd, SettledNeighbourAtAControllingJunctionPicksTheEndItHolds) {
    struct Case {
        const char* what;
        T first;
        Middle middle;
        double flow;
        int32_t endA, endB;  // end solved for leg A (met at its end 2) and leg B (met at its end 1)
        bool settleA, settleB;
    };
    const Case cases[] = {
        {"plain branch", T::Branch, Middle::Branch, 1.0, 1, 2, true, true},
        {"plain branch, reverse flow", T::Branch, Middle::Branch, -1.0, 1, 2, true, true},
        {"far end of A at a fixed pressure", T::Tank, Middle::Branch, 1.0, 2, 2, true, true},
        {"controlling PRV", T::Branch, Middle::PRV, 1.0, 2, 2, false, true},
        {"controlling PSV", T::Branch, Middle::PSV, 1.0, 1, 1, true, false},
        {"controlling FCV", T::Branch, Middle::FCV, 1.0, 2, 1, false, false},
        {"discharge-controlling compressor", T::Branch, Middle::DischargeControl, 1.0, 2, 2, false, true},
        {"suction-controlling compressor", T::Branch, Middle::SuctionControl, 1.0, 1, 1, true, false},
        // Reverse flow: the valve fixes the pressure of the leg on its set side, the other side is held.
        {"controlling PRV, reverse flow", T::Branch, Middle::PRV, -1.0, 2, 2, false, true},
        {"controlling PSV, reverse flow", T::Branch, Middle::PSV, -1.0, 1, 1, true, false},
    };
    for (const Case& c : cases) {
        SetupNetwork net = chain(c.first, c.middle);
        const int32_t a = net.Pipe(1).PipeInWhichLeg, b = net.Pipe(2).PipeInWhichLeg;
        ASSERT_NE(a, b) << c.what;
        ASSERT_EQ(net.Leg(a).JctIndexAtEndPoint(2), 2) << c.what;
        ASSERT_EQ(net.Leg(b).JctIndexAtEndPoint(1), 2) << c.what;
        net.Leg(a).FlowLeg = net.Leg(b).FlowLeg = c.flow;
        bool settle = !c.settleA;
        EXPECT_EQ(SelectDependentLegEnd(net, a, 2, settle), c.endA) << c.what;
        EXPECT_EQ(settle, c.settleA) << c.what;
        settle = !c.settleB;
        EXPECT_EQ(SelectDependentLegEnd(net, b, 1, settle), c.endB) << c.what;
        EXPECT_EQ(settle, c.settleB) << c.what;
    }
}

// Tank J2 -P1-> three-way valve J1, which sends P2 to tank J3 and P3 to tank J4.
TEST(IsThreeWayPathClosedForLeg, TheValvesSpecialConditionShutsItsOwnPath) {
    struct Case {
        int16_t special;
        bool closed1, closed2, closed3;  // the legs of P1, P2 and P3 at the valve
    };
    const Case cases[] = {{0, false, false, false}, {3, false, true, false}, {4, false, false, true},
                          {1, false, true, true}, {2, false, false, false}};
    for (const Case& c : cases) {
        SetupNetwork net;
        const int16_t v = net.AddJct(1, T::ThreeWayValve);
        net.AddJct(2, T::Tank);
        net.AddJct(3, T::Tank);
        net.AddJct(4, T::Tank);
        net.AddPipe(1, 2, v);
        net.AddPipe(2, v, 3);
        net.AddPipe(3, v, 4);
        BuildLegs(net, true);
        net.Jct(v).SpecialConditionSolver = c.special;
        const bool expected[] = {c.closed1, c.closed2, c.closed3};
        for (int16_t p = 1; p <= 3; ++p) {
            const int32_t leg = net.Pipe(p).PipeInWhichLeg;
            const int16_t end = net.Leg(leg).JctIndexAtEndPoint(1) == v ? int16_t{1} : int16_t{2};
            ASSERT_EQ(net.Leg(leg).JctIndexAtEndPoint(end), v) << p;
            EXPECT_EQ(IsThreeWayPathClosedForLeg(net, leg, end), expected[p - 1]) << "special " << c.special << " pipe " << p;
            // The tank at the other end is no three-way valve.
            EXPECT_FALSE(IsThreeWayPathClosedForLeg(net, leg, static_cast<int16_t>(3 - end))) << p;
        }
    }
}

}  // namespace
}  // namespace SOLVMOD
