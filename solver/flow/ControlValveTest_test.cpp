/*
 * Checks the loss factor and the loss-of-control verdict of a control valve on a small network of
 * two pipes and two legs. build() lays it out at 100 to 60 psia and 10 lbm/s; a test then changes
 * the valve, the outlet leg or the end pressures and calls the routine. Expected loss factors
 * follow from the 40 psi between the ends, and the verdicts from a table of cases.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "solver/flow/JunctionTestSupport.h"

using namespace SOLVMOD;
using T = SetupJctType;

// A control valve between an inlet leg (its pipe ends at the valve) and an outlet leg, 10 lbm/s.
class ControlValveTestFixture : public flowtest::JunctionNetwork {
protected:
    void build() {
        J = addJct(T::ControlValve);
        pIn = addPipe(addJct(T::Branch), J, 10);
        pOut = addPipe(J, addJct(T::Branch), 10);
        for (int32_t p : {pIn, pOut}) {
            CLegObject leg;
            leg.AddPipe(static_cast<int16_t>(p), static_cast<int16_t>(p));
            leg.FlowLeg = 10;
            net().Legs.push_back(leg);
        }
        // The signs carry the direction: leg 1 ends at the valve and leg 2 starts there, so Leg(2)
        // is the outlet leg whose flow and type the cases set.
        topo(J).LegsAtJctSigned = {1, -2};
        pressures(100, 60);
    }
    void pressures(double in, double out) {
        // The Mach number is worked out again for 10 lbm/s at the new pressure, so that the static
        // state at the end fits the flow.
        setEnd(pIn, 2, in, 530, machFor(10, pipeAt(pIn).Area, in, 530));
        setEnd(pOut, 1, out, 530, machFor(10, pipeAt(pOut).Area, out, 530));
    }
    int16_t J = 0, pIn = 0, pOut = 0;
};

TEST_F(ControlValveTestFixture, LossFactorTakenAtTheSolvedState) {
    build();
    // A controlling PRV takes the whole stagnation pressure difference as its loss.
    const double q = dynamicPressure(10, pipeAt(pIn).Area, 100, 530);
    const double prv = GetControlValveLossFactor(testRun(), J);
    EXPECT_NEAR(prv * q, 40.0, 2e-3 * 40);
    topo(J).ValveType = kControlValvePSV;
    EXPECT_NEAR(GetControlValveLossFactor(testRun(), J), prv, 1e-6 * prv);
    // Referred to the scaled area of the inlet pipe.
    losses().pipe(pIn).Area1 = 1.1 * pipeAt(pIn).Area;
    // The area enters twice, each time squared: once in K and once in the ratio to the pipe's
    // Area, so 1.1 gives a factor of 1.4641.
    EXPECT_NEAR(GetControlValveLossFactor(testRun(), J), prv * std::pow(1.1, 4), 1e-5 * prv);
    losses().pipe(pIn).Area1 = 0;
    // Without inlet flow (or failed open) the junction loss answers: here the fully open K times the design factor.
    topo(J).ValveType = kControlValvePRV;
    topo(J).State = 2;
    jct(J).LossType = 1;
    jct(J).JctLossCoefficients[0] = 3;
    jct(J).DesignFactor = 1.5;
    // 3 × 1.5 comes out with an area ratio of 1, so the cleared Area1 has to read as the pipe's
    // own area.
    EXPECT_NEAR(GetControlValveLossFactor(testRun(), J), 4.5, 1e-6);
    topo(J).State = 0;
    // The controlling formula divides by W², so at zero flow the junction loss is asked although
    // the valve is controlling again.
    pipeAt(pIn).OutputFlowPipe = 0;
    EXPECT_EQ(GetControlValveLossFactor(testRun(), J),
              0.0);  // a controlling PRV takes no loss in the dispatch
    topo(J).JctType = static_cast<int16_t>(T::Valve);
    EXPECT_EQ(GetControlValveLossFactor(testRun(), J), 0.0);
}

TEST_F(ControlValveTestFixture, LossOfControlByValveTypeSideAndReason) {
    struct Case {
        const char* name;
        int16_t valveType, state, lossType;
        double fullOpen;  // K, or Cv for loss type 0
        double outletFlow;
        int32_t outletLegType;
        double P0in, P0out;
        bool fails;
        int16_t side, reason;
        double cdA = 0;  // effective area of the choke test when the valve is not given by Cv
    };
    const std::vector<Case> cases = {
        {"PRV in control", kControlValvePRV, 0, 1, 0.5, 10, 0, 100, 60, false, 0, 0},
        {"PRV backward, pressure reversed", kControlValvePRV, 0, 1, 0.5, -5, 0, 60, 100, true, 2, 5},
        {"PRV backward", kControlValvePRV, 0, 1, 0.5, -5, 0, 100, 60, true, 2, 6},
        {"PRV pressure reversed", kControlValvePRV, 0, 1, 0.5, 10, 0, 60, 100, true, 1, 1},
        {"PRV fully open loss above its loss", kControlValvePRV, 0, 1, 1e6, 10, 0, 100, 60, true, 1, 1},
        {"PRV in another state", kControlValvePRV, 1, 1, 1e6, 10, 0, 100, 60, false, 0, 0},
        {"PRV, closed outlet leg", kControlValvePRV, 0, -1, 0, -5, 6, 60, 100, false, 0, 0},
        {"PRV failed open", kControlValvePRV, 2, 1, 1e6, -5, 0, 60, 100, false, 0, 0},
        {"PSV backward, pressure reversed", kControlValvePSV, 0, 1, 0.5, -5, 0, 60, 100, true, 1, 2},
        {"PSV backward", kControlValvePSV, 0, 1, 0.5, -5, 0, 100, 60, true, 1, 3},
        {"PSV fully open loss above its loss", kControlValvePSV, 0, 1, 1e6, 10, 0, 100, 60, true, 2, 4},
        {"FCV backward only", kControlValveFCV, 0, 1, 0.5, -5, 0, 100, 60, false, 0, 0},
        {"FCV pressure reversed", kControlValveFCV, 0, 1, 0.5, 10, 0, 60, 100, true, 1, 1},
        {"PDCV reversed", kControlValvePDCV, 0, 1, 0.5, -5, 0, 60, 100, false, 0, 0},
        {"PDCV choked", kControlValvePDCV, 0, 0, 0.5, 10, 0, 100, 60, true, 1, 7},
        {"PRV failed open and choked", kControlValvePRV, 2, 0, 0.5, -5, 0, 60, 100, true, 1, 7},
        {"PRV whose table Cv is too small", kControlValvePRV, 0, -2, 0.5, 10, 0, 100, 60, true, 1, 1},
        {"PRV in control, choked restriction", kControlValvePRV, 0, 1, 0.5, 10, 0, 100, 60, true, 1, 7, 1e-4},
    };
    for (const Case& c : cases) {
        // build() appends legs while LegsAtJctSigned names legs 1 and 2, so without a fresh
        // network later rows would still point at the first row's legs.
        restart();
        build();
        SCOPED_TRACE(c.name);
        topo(J).ValveType = c.valveType;
        topo(J).State = c.state;
        topo(J).ModelStatus = 3;
        jct(J).LossType = c.lossType;
        // A row gives one number for K or Cv; both fields receive it and LossType decides how it
        // is read.
        jct(J).Valve->FullOpenLoss = jct(J).Valve->FullyOpenCV = c.fullOpen;
        jct(J).Valve->FullOpenXt = 0.7f;
        jct(J).CdASolver = c.cdA;
        jct(J).JctLossCoefficients[0] = 5;  // the set drop of a pressure-difference valve
        // The outlet leg alone turns around. The inlet pipe keeps its 10 lbm/s, so K and the open
        // drop are taken at the same flow in each row.
        net().Leg(2).FlowLeg = c.outletFlow;
        net().Leg(2).LegType = c.outletLegType;
        pressures(c.P0in, c.P0out);
        int16_t side = 0, reason = 0;
        // Starting from −1 shows that a check without a failure still writes the shortfall.
        double shortfall = -1;
        EXPECT_EQ(CheckControlValveLossOfControl(testRun(), J, side, reason, shortfall), c.fails);
        EXPECT_EQ(side, c.side);
        // Without a failure the reason is left as the caller had it, so there is nothing to
        // compare.
        if (c.fails) {
            EXPECT_EQ(reason, c.reason);
        } else {
            EXPECT_EQ(shortfall, 0.0);
        }
        // The choke test runs with the status set to failed open; finding 3 again shows that it
        // was put back.
        EXPECT_EQ(topo(J).ModelStatus, 3);
    }
}

TEST_F(ControlValveTestFixture, ShortfallIsTheFullyOpenDropBeyondTheAvailableDifference) {
    build();
    jct(J).LossType = 1;
    jct(J).Valve->FullOpenLoss = 1e6;
    int16_t side = 0, reason = 0;
    double shortfall = 0;
    ASSERT_TRUE(CheckControlValveLossOfControl(testRun(), J, side, reason, shortfall));
    const double dp = 1e6 * dynamicPressure(10, pipeAt(pIn).Area, 100, 530);
    // The available difference is 100 − 60 = 40 psid, small beside the drop for a K of 1e6, so the
    // tolerance is taken relative to dp.
    EXPECT_NEAR(shortfall, dp - 40, 2e-3 * dp);
    // Not a control valve: no answer and no shortfall.
    topo(J).JctType = static_cast<int16_t>(T::Valve);
    shortfall = 7;
    EXPECT_FALSE(CheckControlValveLossOfControl(testRun(), J, side, reason, shortfall));
    EXPECT_EQ(shortfall, 0.0);
}
