#include "solver/network/NetworkSolve.h"

#include "solver/network/NetworkTestSupport.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace energy_pair {

// Tank J1 (100 psia) -P1-> branch J2 -P2-> tank J3 (90 psia), solved adiabatically: both pipes meet the branch
// at one stagnation enthalpy.
class EnergyBalanceJctTest : public nettest::Network {
protected:
    int16_t solvedBranch() {
        tank(1, 100.0);
        const int16_t b = branch(2);
        tank(3, 90.0);
        pipe(1, 1, b, 0.5, 200.0, 0.02);
        pipe(2, b, 3, 0.5, 200.0, 0.02);
        EXPECT_EQ(solve(7), 0) << solveData().FailureMessage;
        return b;
    }
};

// The pair passes within 0.1 % and fails beyond it: 100 against 100.09 Btu/lbm passes, 100 against 100.2 fails.
TEST_F(EnergyBalanceJctTest, ThePipesMustMeetAtOneStagnationEnthalpy) {
    const int16_t b = solvedBranch();
    EXPECT_TRUE(CheckEnergyBalanceJct(run(), b));
    sp(1).OutputEnthalpyStag[2] = 100.0;
    sp(2).OutputEnthalpyStag[1] = 100.09;
    EXPECT_TRUE(CheckEnergyBalanceJct(run(), b));
    sp(2).OutputEnthalpyStag[1] = 100.2;
    EXPECT_FALSE(CheckEnergyBalanceJct(run(), b));
}

// The test does not apply to a closed junction, a closed pipe, an isothermal second pipe or a run without an
// energy pass.
TEST_F(EnergyBalanceJctTest, TheTestDoesNotApplyWhereNoBalanceIsKept) {
    const int16_t b = solvedBranch();
    sp(1).OutputEnthalpyStag[2] = 100.0;
    sp(2).OutputEnthalpyStag[1] = 120.0;
    ASSERT_FALSE(CheckEnergyBalanceJct(run(), b));
    net().Jct(b).JctClosedBy = "J2";
    EXPECT_TRUE(CheckEnergyBalanceJct(run(), b));
    net().Jct(b).JctClosedBy.clear();
    net().Pipe(2).PipeClosedBy = "P2";
    EXPECT_TRUE(CheckEnergyBalanceJct(run(), b));
    net().Pipe(2).PipeClosedBy.clear();
    sp(2).HeatTransferModel = 1;
    EXPECT_TRUE(CheckEnergyBalanceJct(run(), b));
    sp(2).HeatTransferModel = 0;
    solveData().Settings.EnergyBalance = false;
    EXPECT_TRUE(CheckEnergyBalanceJct(run(), b));
    solveData().Settings.EnergyBalance = true;
    EXPECT_FALSE(CheckEnergyBalanceJct(run(), b));
}

}  // namespace energy_pair
}  // namespace SOLVMOD
