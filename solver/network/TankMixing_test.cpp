#include "solver/network/NetworkTestSupport.h"
#include "solver/setup/ModelRunSetup.h"
#include "units/ReferenceConditions.h"

#include <cmath>

using namespace SOLVMOD;

class TankMixing : public nettest::Network {};

// A tank set to mix what flows into it takes the mass-weighted mixture of its inflows and passes it on; one
// that is not keeps its own composition, and a mixing tank nothing flows into keeps its own as well.
TEST_F(TankMixing, InflowsMixWhenTheTankIsSetToAndPassOn) {
    twoComponents();
    tank(1, 100);
    tank(2, 100);
    const int16_t mixer = tank(3, 90);
    const int16_t out = outflow(4, 1.0);
    pipe(1, 1, mixer, 0.5, 100, 0.02);
    pipe(2, 2, mixer, 0.5, 100, 0.02);
    pipe(3, mixer, out, 0.5, 100, 0.02);
    ASSERT_EQ(solve(7), 0);
    auto& flags = run().tables.JctBalancesConc;
    flags.assign(static_cast<size_t>(net().NumJcts()) + 1, false);
    struct Case {
        bool balances;
        double w1, w2, c1;
    };
    for (const Case& c : {Case{true, 1.0, 3.0, 0.25}, Case{true, 2.0, 2.0, 0.5}, Case{false, 1.0, 3.0, 0.6},
                          Case{true, -1.0, -3.0, 0.6}}) {
        flags[static_cast<size_t>(mixer)] = c.balances;
        setPipeFlow(1, c.w1);
        setPipeFlow(2, c.w2);
        setPipeFlow(3, 1.0);
        CopyLegFlowsToPipes(net(), 0);
        SyncPipeFlows(run());
        sj(1).OutputConc = {0, 1, 0};
        sj(2).OutputConc = {0, 0, 1};
        sj(mixer).OutputConc = {0, 0.6, 0.4};
        for (int16_t p = 1; p <= 2; ++p) sp(p).OutputConc = sj(p).OutputConc;
        bool converged = false;
        SolveConcentrationBalance(run(), converged, 0, false);
        EXPECT_NEAR(sj(mixer).OutputConc[1], c.c1, 1e-12) << c.balances << c.w1;
        EXPECT_NEAR(sj(mixer).OutputConc[2], 1.0 - c.c1, 1e-12) << c.balances << c.w1;
        EXPECT_NEAR(sp(3).OutputConc[1], c.c1, 1e-12) << c.balances << c.w1;
    }
    flags.clear();
}

// A flow set in standard cubic feet is a mass at the standard density of the mixture flowing there: 600 scfm
// of a gas of molar mass M is 10 ft³/s × ρair,std × M / Mair. Other units stay as the set-up converted them.
TEST_F(TankMixing, StandardVolumeSettingFollowsTheMixture) {
    twoComponents();
    tank(1, 100);
    const int16_t out = outflow(2, 1.0);
    pipe(1, 1, out, 0.5, 100, 0.02);
    ASSERT_EQ(solve(7), 0);
    SetupJct& j = net().Jct(out);
    j.UserFlowValue = 600.0f;
    const double air = Units::AirStandardDensity();
    ASSERT_GT(air, 0.0);
    struct Case {
        double c1, c2;
    };
    for (const Case& c : {Case{1.0, 0.0}, Case{0.0, 1.0}, Case{0.5, 0.5}}) {
        j.UserFlowUnits = "scfm";
        sp(1).OutputConc = {0, c.c1, c.c2};
        const double M = 1.0 / (c.c1 / 28.97 + c.c2 / 44.0);
        const double expected = 10.0 * air * M / 28.9647;
        EXPECT_TRUE(ConvertStandardFlowSettings(run()));
        EXPECT_NEAR(j.FlowJct, -expected, 1e-5 * expected) << c.c1;
        EXPECT_NEAR(std::fabs(net().Leg(1).FlowLeg), expected, 1e-5 * expected) << c.c1;
    }
    j.UserFlowUnits = "lbm/sec";
    j.FlowJct = -3.0;
    EXPECT_FALSE(ConvertStandardFlowSettings(run()));
    EXPECT_EQ(j.FlowJct, -3.0);
}
