// A run whose pipes are all isothermal mixes no enthalpies, so a junction where legs meet held the enthalpy the
// start gave it at its guessed pressure. For a real gas that is not the enthalpy of the solved state: with the
// starting guess far above the answer, the junction's reported enthalpy must be that of its solved pressure.
#include "solver/network/NetworkTestSupport.h"

#include <cmath>

using namespace SOLVMOD;

namespace isothermaljunction {

// The enthalpy of a gas by the generalized second-virial correlation (Abbott's B0 and B1, as in Smith, Van Ness
// and Abbott, Introduction to Chemical Engineering Thermodynamics): the residual enthalpy is
// H_R / (R Tc) = Pr [B0 − Tr dB0/dTr + ω (B1 − Tr dB1/dTr)], added to the ideal gas of constant cp.
double virialEnthalpy(double T, double P, double cp, double Tref, double href, double R, double Tc, double Pc,
                      double omega) {
    const double Tr = T / Tc, Pr = P / Pc;
    const double B0 = 0.083 - 0.422 / std::pow(Tr, 1.6), dB0 = 0.675 / std::pow(Tr, 2.6);
    const double B1 = 0.139 - 0.172 / std::pow(Tr, 4.2), dB1 = 0.722 / std::pow(Tr, 5.2);
    return href + cp * (T - Tref) + R * Tc * Pr * (B0 - Tr * dB0 + omega * (B1 - Tr * dB1));
}

class IsothermalJunctionEnthalpy : public nettest::Network {};

TEST_F(IsothermalJunctionEnthalpy, AJunctionWhereLegsMeetReportsTheEnthalpyOfItsSolvedPressure) {
    struct Case {
        const char* name;
        int16_t method, heatTransferModel;
    };
    const Case cases[] = {{"isothermal pipes", 5, 1}, {"lumped isothermal method", 7, 0}};
    const double T = 530.0, guess = 1000.0, cp = 0.24, Tref = 460.0, href = 10.0, omega = 0.035;
    flow().SystemProperties.StateModel = 5;     // Redlich-Kwong
    flow().SystemProperties.EnthalpyModel = 2;  // generalized departure
    FluidComponent& air = flow().FluidComponentData[1];
    air.Tref = static_cast<float>(Tref);
    air.href = static_cast<float>(href);
    air.AcentricFactor = static_cast<float>(omega);
    const double R = air.R, Tc = air.Tc, Pc = air.Pc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextModel();
        // Supply and receiver tanks with a delivery between them: the branch is where three legs meet.
        const int16_t supply = tank(1, 300.0, T), receiver = tank(2, 100.0, T);
        const int16_t meet = branch(3);
        const int16_t out = outflow(4, 1.5);
        pipe(1, supply, meet, 0.25, 2000, 0.018);
        pipe(2, meet, receiver, 0.2, 1500, 0.02);
        pipe(3, meet, out, 0.2, 500, 0.02);
        isothermalT = T;
        initialPressure = guess;
        ASSERT_EQ(solve(c.method, c.heatTransferModel), 0) << solveData().FailureMessage;
        ASSERT_TRUE(solveData().AllPipesIsothermal);
        ASSERT_EQ(net().Jct(meet).JctInWhichLeg, 0) << "the branch ends legs";

        const double P = net().Jct(meet).OutputPressureStag;
        ASSERT_GT(P, 100.0);
        ASSERT_LT(P, 300.0);
        EXPECT_DOUBLE_EQ(sj(meet).OutputTemperatureStag, T);
        const double solved = virialEnthalpy(T, P, cp, Tref, href, R, Tc, Pc, omega);
        const double atGuess = virialEnthalpy(T, guess, cp, Tref, href, R, Tc, Pc, omega);
        // The guess's enthalpy lies well away from the answer, so the check below tells the two apart.
        ASSERT_GT(std::fabs(atGuess - solved), 1.0);
        EXPECT_NEAR(sj(meet).OutputEnthalpyStag, solved, 1e-4);
        // The tanks keep the enthalpy of their own given state.
        EXPECT_NEAR(sj(supply).OutputEnthalpyStag, virialEnthalpy(T, 300.0, cp, Tref, href, R, Tc, Pc, omega),
                    1e-4);
    }
}

}  // namespace isothermaljunction
