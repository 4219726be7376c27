// Tests of the Lee-Kesler equation: published values and the thermodynamic identities behind its departures.
#include "tools/chemlibdata/LeeKesler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ChemLibData;

// Smith, Van Ness and Abbott, Introduction to Chemical Engineering Thermodynamics (7th ed.), Example 3.10:
// n-butane at 510 K and 25 bar (Tr = 1.200, Pr = 0.659) reads Z0 = 0.865 and Z1 = 0.038 from the Lee-Kesler
// tables.
TEST(LeeKesler, ReproducesTheTabulatedCompressibilityOfTheWorkedExample) {
    const double z0 = leeKeslerState(kSimpleFluid, 1.2, 0.659, Root::Vapour).Z;
    const double zr = leeKeslerState(kHeavyReferenceFluid, 1.2, 0.659, Root::Vapour).Z;
    EXPECT_NEAR(z0, 0.865, 0.001);
    EXPECT_NEAR((zr - z0) / kHeavyReferenceOmega, 0.038, 0.001);
}

TEST(LeeKesler, IdealGasAtVanishingPressure) {
    for (double tr : {0.7, 1.0, 3.0}) {
        const ReducedProperties p = leeKeslerState(kSimpleFluid, tr, 1e-7, Root::Vapour);
        EXPECT_NEAR(p.Z, 1.0, 1e-6);
        EXPECT_NEAR(p.enthalpy, 0.0, 1e-5);
        EXPECT_NEAR(p.entropy, 0.0, 1e-5);
        const ReducedProperties zero = leeKeslerState(kHeavyReferenceFluid, tr, 0.0, Root::Vapour);
        EXPECT_EQ(zero.Z, 1.0);
        EXPECT_EQ(zero.enthalpy, 0.0);
    }
}

TEST(LeeKesler, RootsSolveTheEquation) {
    for (const LeeKeslerFluid* f : {&kSimpleFluid, &kHeavyReferenceFluid}) {
        for (double tr : {0.6, 0.9, 1.1, 2.0}) {
            for (double pr : {0.05, 0.5, 2.0, 8.0}) {
                for (Root root : {Root::Vapour, Root::Liquid}) {
                    const ReducedProperties p = leeKeslerState(*f, tr, pr, root);
                    ASSERT_TRUE(std::isfinite(p.Vr));
                    EXPECT_NEAR(reducedPressure(*f, tr, p.Vr), pr, 1e-9 * pr);
                    EXPECT_NEAR(p.Z, pr * p.Vr / tr, 1e-9);
                }
            }
        }
    }
}

TEST(LeeKesler, SubcriticalIsothermHasLiquidAndVapourRoots) {
    // Tr 0.7 at its (Lee-Kesler) vapour pressure region: Pr 0.05 has a gas and a dense liquid.
    const ReducedProperties v = leeKeslerState(kSimpleFluid, 0.7, 0.05, Root::Vapour);
    const ReducedProperties l = leeKeslerState(kSimpleFluid, 0.7, 0.05, Root::Liquid);
    EXPECT_GT(v.Z, 0.9);
    EXPECT_LT(l.Z, 0.02);
}

// The departures against their definitions as volume integrals of the equation itself (central differences for
// the temperature derivatives, Simpson's rule in 1/Vr from the ideal gas to the state):
//   (H - Hig)/(R Tc) = Tr (Z - 1) + integral over V of [Tr dPr/dTr - Pr] dVr
//   (S - Sig(T,P))/R = ln Z + integral over V of [dPr/dTr - 1/Vr] dVr
//   (Cv - Cvig)/R    = Tr * integral over V of d2Pr/dTr2 dVr
TEST(LeeKesler, DeparturesAreTheIntegralsOfTheEquation) {
    for (const LeeKeslerFluid* f : {&kSimpleFluid, &kHeavyReferenceFluid}) {
        for (auto [tr, pr] : {std::pair{1.5, 2.0}, std::pair{0.8, 0.1}, std::pair{1.05, 1.2}, std::pair{3.0, 8.0}}) {
            const ReducedProperties p = leeKeslerState(*f, tr, pr, Root::Vapour);
            const double dT = 1e-4 * tr;
            auto dPdT = [&, tr = tr](double v) {
                return (reducedPressure(*f, tr + dT, v) - reducedPressure(*f, tr - dT, v)) / (2 * dT);
            };
            auto d2PdT2 = [&, tr = tr](double v) {
                return (reducedPressure(*f, tr + dT, v) - 2 * reducedPressure(*f, tr, v) +
                        reducedPressure(*f, tr - dT, v)) /
                       (dT * dT);
            };
            // Integrate over u = 1/Vr from 0 to 1/Vr: dVr = -du/u^2.
            const int n = 2000;
            const double uEnd = 1.0 / p.Vr;
            double h = 0, s = 0, cv = 0;
            for (int i = 0; i <= n; ++i) {
                const double u = uEnd * i / n;
                const double weight = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
                double fh = 0, fs = 0, fc = 0;
                if (u > 0) {
                    const double v = 1.0 / u;
                    fh = -(tr * dPdT(v) - reducedPressure(*f, tr, v)) / (u * u);
                    fs = -(dPdT(v) - u) / (u * u);
                    fc = -d2PdT2(v) / (u * u);
                } else {
                    // Limits at u -> 0 from the second virial coefficient: Pr = Tr u (1 + B u).
                    const double B = f->b1 - f->b2 / tr - f->b3 / (tr * tr) - f->b4 / (tr * tr * tr);
                    const double dB = f->b2 / (tr * tr) + 2 * f->b3 / (tr * tr * tr) + 3 * f->b4 / (tr * tr * tr * tr);
                    const double d2B =
                        -2 * f->b2 / (tr * tr * tr) - 6 * f->b3 / std::pow(tr, 4) - 12 * f->b4 / std::pow(tr, 5);
                    fh = -(tr * tr * dB);
                    fs = -(B + tr * dB);
                    fc = -(2 * dB + tr * d2B);
                }
                h += weight * fh;
                s += weight * fs;
                cv += weight * fc;
            }
            const double step = uEnd / n / 3.0;
            EXPECT_NEAR(p.enthalpy, tr * (p.Z - 1.0) + h * step, 2e-3) << tr << " " << pr;
            EXPECT_NEAR(p.entropy, std::log(p.Z) + s * step, 2e-3) << tr << " " << pr;
            EXPECT_NEAR(p.cv, tr * cv * step, 5e-3) << tr << " " << pr;
        }
    }
}

// Cp - Cv of the departures against the thermodynamic identity -Tr (dPr/dTr)^2 / (dPr/dVr) - 1.
TEST(LeeKesler, HeatCapacityDifferenceFollowsTheIdentity) {
    const double tr = 1.3, pr = 1.5;
    const ReducedProperties p = leeKeslerState(kSimpleFluid, tr, pr, Root::Vapour);
    const double d = 1e-6;
    const double dPdT =
        (reducedPressure(kSimpleFluid, tr + d, p.Vr) - reducedPressure(kSimpleFluid, tr - d, p.Vr)) / (2 * d);
    const double dPdV =
        (reducedPressure(kSimpleFluid, tr, p.Vr + d) - reducedPressure(kSimpleFluid, tr, p.Vr - d)) / (2 * d);
    EXPECT_NEAR(p.cp - p.cv, -tr * dPdT * dPdT / dPdV - 1.0, 1e-5);
}

}  // namespace
