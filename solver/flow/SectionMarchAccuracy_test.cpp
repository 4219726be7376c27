// How close the length march comes to the closed-form isothermal pipe with few sections: each section takes
// the friction loss at the square of its mean Mach number, so the outlet pressure of a long pipe is low by an
// error that shrinks as 1/n² with n sections. The Mach-number march takes a short pipe as one section.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;

namespace {

using flowtest::kAirR;

constexpr double kTemperature = 530.0, kInletMach = 0.1, kInletStag = 100.0, kFriction = 0.015, kDiameter = 0.5;

// Isothermal ideal gas of constant k at a fixed static temperature: the Mach number goes as 1/P.
struct IsothermalGas {
    double k, P1, M1;
    double mach(double P) const { return M1 * P1 / P; }
    double ratio(double P) const { return 1.0 + (k - 1.0) / 2.0 * mach(P) * mach(P); }
    double stagnation(double P) const { return P * std::pow(ratio(P), k / (k - 1.0)); }
    double staticFrom(double P0) const {
        double P = P0;
        for (int i = 0; i < 200; ++i) P = P0 / std::pow(ratio(P), k / (k - 1.0));
        return P;
    }
    // Closed form: P1² − P2² = k M1² P1² (f L / D + 2 ln(P1 / P2)).
    double exactOutlet(double L) const {
        double P2 = P1;
        for (int i = 0; i < 500; ++i)
            P2 = std::sqrt(P1 * P1 - k * M1 * M1 * P1 * P1 * (kFriction * L / kDiameter + 2.0 * std::log(P1 / P2)));
        return P2;
    }
    // The section relation: P0₂ = P0₁ exp(−(k/2) M̄² (ln(T0₂/T0₁) + f ΔL / D)), M̄ the mean of the ends' Mach numbers,
    // solved section after section.
    double sectionOutlet(double L, int sections) const {
        double P = P1;
        const double dL = L / sections;
        for (int s = 0; s < sections; ++s) {
            const double P0in = stagnation(P), T0in = kTemperature * ratio(P);
            double Pout = P;
            for (int i = 0; i < 200; ++i) {
                const double Mbar = (mach(P) + mach(Pout)) / 2.0;
                const double T0out = kTemperature * ratio(Pout);
                const double P0out = P0in * std::exp(-(k / 2.0) * Mbar * Mbar * (std::log(T0out / T0in) + kFriction * dL / kDiameter));
                Pout = staticFrom(P0out);
            }
            P = Pout;
        }
        return P;
    }
};

class SectionMarchAccuracy : public flowtest::AirPipe {
protected:
    double k() const { return 0.24f / (0.24f - kAirR); }

    void SetUp() override {
        AirPipe::SetUp();
        pipe().HeatTransferModel = 1;
        pipe().AmbientTemperatureDegR = kTemperature;
    }

    IsothermalGas gas() const {
        const double kk = k();
        IsothermalGas g{kk, kInletStag, kInletMach};
        g.P1 = kInletStag * std::pow(1.0 + (kk - 1.0) / 2.0 * kInletMach * kInletMach, -kk / (kk - 1.0));
        return g;
    }

    // The pipe's outlet static pressure marched by the method with at most `sections` sections.
    PointState march(int16_t method, double L, int16_t sections) {
        pipe().RoughnessTypeSelect = 4;
        pipe().RoughnessSelect = static_cast<float>(kFriction);
        pipe().LengthTotalFeet = L;
        pipe().NumCompSectionsMin = sections;
        flowData().Settings.Method = method;
        const IsothermalGas g = gas();
        PointState in;
        in.M = kInletMach;
        in.k = g.k;
        in.Z = 1;
        in.T = kTemperature;
        in.T0 = kTemperature * g.ratio(g.P1);
        in.P = g.P1;
        in.P0 = kInletStag;
        in.h0 = 0.24 * in.T0;
        const double rho = in.P / (kAirR * in.T * 5.40395279239963);
        const double flow = rho * pipe().Area * in.M * std::sqrt(in.k * kAirR * in.T * 25036.849038259825);
        PointState out = in;
        float cp = 0.24f;
        double hydro = 0;
        MarchLegWithHeatTransfer(testRun(), 1, flow, in, out, cp, hydro, 0.99, PipeMarchUse::Recorded);
        EXPECT_EQ(flowData().SolverStatus, 0);
        return out;
    }
};

// A pipe of f L / D = 44.7 that loses 40 % of its pressure, and one of f L / D = 36 that loses 30 % (over which a
// single section of the relation still has a solution).
constexpr double kLongPipe = 1490.0, kShorterPipe = 1200.0;

TEST_F(SectionMarchAccuracy, LengthMarchFollowsItsSectionRelationAndConvergesAsOneOverNSquared) {
    const IsothermalGas g = gas();
    const struct {
        double L, lossFraction;
        std::vector<int16_t> sections;
    } pipes[] = {{kLongPipe, 0.4, {2, 12}}, {kShorterPipe, 0.3, {1, 2, 12}}};
    for (const auto& c : pipes) {
        SCOPED_TRACE(c.L);
        const double exact = g.exactOutlet(c.L);
        ASSERT_NEAR(1.0 - exact / g.P1, c.lossFraction, 0.01);
        double error[13] = {};
        for (int16_t n : c.sections) {
            SCOPED_TRACE(n);
            const PointState out = march(3, c.L, n);
            EXPECT_EQ(flowData().PipeSectionCount[1], n);
            EXPECT_NEAR(out.P, g.sectionOutlet(c.L, n), 2e-4 * exact);
            error[n] = (out.P - exact) / exact;
        }
        // Low, and by a thirty-sixth as much at twelve sections as at two.
        EXPECT_LT(error[12], 0.0);
        EXPECT_LT(error[2], error[12]);
        EXPECT_NEAR(error[2] / error[12], 36.0, 6.0);
        if (c.L == kLongPipe) {
            // A few per cent at the default of two sections.
            EXPECT_LT(error[2], -0.01);
            EXPECT_GT(error[2], -0.06);
        } else {
            // One section: about four times the error of two.
            EXPECT_LT(error[1], error[2]);
            EXPECT_NEAR(error[1] / error[2], 4.0, 1.5);
        }
    }
}

TEST_F(SectionMarchAccuracy, MachMarchTakesAShortPipeAsOneSection) {
    const IsothermalGas g = gas();
    // f L / D = 3: the Mach number rises by about 0.002, less than the march's step of 0.01.
    const double shortPipe = 100.0;
    const PointState once = march(2, shortPipe, 5);
    EXPECT_EQ(flowData().PipeSectionCount[1], 1);
    EXPECT_LT(once.M - kInletMach, 0.01);
    EXPECT_NEAR(once.P, g.sectionOutlet(shortPipe, 1), 1e-4 * once.P);
    // A long pipe's Mach number rises past the step: the march divides it, and comes closer to the closed form
    // than one section of the same relation would.
    const PointState stepped = march(2, kLongPipe, 5);
    EXPECT_GT(flowData().PipeSectionCount[1], 1);
    const double exact = g.exactOutlet(kLongPipe);
    EXPECT_LT(std::fabs(stepped.P - exact), std::fabs(g.sectionOutlet(kLongPipe, 1) - exact));
}

}  // namespace

namespace {

// A long IF97 steam line marched by Mach number increments with its sections as the minimum: the pipe inlet's
// Mach number and the march's agree, so the march keeps to the requested sections instead of taking the pipe in
// one step.
class SteamMachMarch : public flowtest::AirPipe {
protected:
    void SetUp() override {
        AirPipe::SetUp();
        flowData().SystemProperties.FluidDatabaseSource = 4;
        FluidComponent& w = flowData().FluidComponentData[1];
        w.MW = 18.015f;
        w.R = static_cast<float>(1.9858532979618 / 18.015);
        pipe().OutputRg[1] = w.R;
        SetSolverPropertyLimits(testRun());
        fixedFriction(static_cast<float>(kFrictionFactor), kLength);
    }

    static constexpr double kFrictionFactor = 0.015, kLength = 2000.0, kFlow = 8.0, kP0 = 300.0, kT0 = 1100.0;

    // The line marched from its inlet's stagnation state with at least `sections` sections; the inlet state is
    // kept in `inlet`.
    PointState march(int16_t sections) {
        pipe().NumCompSectionsMin = sections;
        flowData().Settings.Method = 4;
        flowData().Settings.MachSize = 0.3f / static_cast<float>(sections);
        inlet = PointState{};
        inlet.P0 = kP0;
        inlet.T0 = kT0;
        inlet.h0 = ComputeEnthalpy(testRun(), kT0, kP0, 1);
        SolvePipeInletFromStagnation(testRun(), 1, kFlow, inlet.P0, inlet.T0, inlet.h0, inlet.P, inlet.T,
                                     inlet.M, inlet.Z, inlet.k);
        EXPECT_EQ(flowData().SolverStatus, 0);
        PointState out = inlet;
        float cp = 0;
        double hydro = 0;
        MarchLegWithHeatTransfer(testRun(), 1, kFlow, inlet, out, cp, hydro, 0.99, PipeMarchUse::Recorded);
        EXPECT_EQ(flowData().SolverStatus, 0);
        return out;
    }

    PointState inlet;
};

TEST_F(SteamMachMarch, TakesTheRequestedSectionsAndTheFrictionDropOfTheSteamTables) {
    for (const int16_t sections : {int16_t{100}, int16_t{1000}}) {
        SCOPED_TRACE(sections);
        const PointState out = march(sections);
        EXPECT_GE(flowData().PipeSectionCount[1], sections);
        EXPECT_LE(flowData().PipeSectionCount[1], sections + sections / 10);

        // Independent estimate: isothermal flow with P v constant, P1² − P2² = (f L / D) G² P1 v1 / gc (the
        // acceleration term is below 0.3 % at Mach 0.04, the Joule-Thomson cooling about 1 deg. F). v1 = 2.094
        // ft³/lbm at 300 psia and 640.3 deg. F, interpolated between 2.004 (600 deg. F) and 2.227 (700 deg. F) of
        // the steam tables (Keenan, Keyes, Hill and Moore). The march's friction term (k/2) M² P0 takes the Mach
        // number on the IF97 sonic velocity and k as cp/cv, which for steam here is about 4.5 % above rho V² / 2
        // (the square of the 2.2 % between the two Mach numbers): its drop lies about 6 % above the estimate, of
        // which 1.5 points are the estimate's own (P v of steam grows as it expands: the integration of the next
        // test lies that much above it). A march that took the pipe in a few long steps fell 23 % below it.
        const double v1 = 2.004 + (640.33 - 600.0) / 100.0 * (2.227 - 2.004);
        const double G = kFlow / pipe().Area, P1 = kP0 * 144.0;
        const double P2 = std::sqrt(P1 * P1 - kFrictionFactor * kLength / pipe().IDFeet * G * G * P1 * v1 / 32.174);
        const double expectedDrop = (P1 - P2) / 144.0;
        EXPECT_GT(kP0 - out.P0, 0.99 * expectedDrop);
        EXPECT_LT(kP0 - out.P0, 1.07 * expectedDrop);
    }
}

// The same line integrated here, in 4000 steps of half a foot, from the momentum and energy equations of
// adiabatic flow with the IF97 density and enthalpy read as a steam table at each step's pressure and
// temperature (no Mach number, no ratio of specific heats): dP = −(f dx / D) G² v / (2 gc) − G² dv / gc and
// h + V² / (2 gc J) = h0. Against it the march's only difference is its friction term (k/2) M² P0, with M on
// the IF97 sonic velocity and k = cp / cv: for steam (k/2) M² P0 = (cp/cv) / (ρ a² / P) · ρ V² / 2 · P0 / P,
// and ρ a² / P, the isentropic exponent of steam, is below cp / cv. Each section's drop is that ratio too high.
TEST_F(SteamMachMarch, OverstatesTheSteamTableIntegrationByTheRatioOfItsFrictionTerm) {
    constexpr double kGc = 32.174, kJoule = 778.169;
    const PointState out = march(1000);
    const PointState& in = inlet;
    const double h0 = in.h0;

    const double D = pipe().IDFeet, G = kFlow / pipe().Area;
    auto density = [this](double P, double T) {
        double R = 0.0, Z = 0.0;
        return ComputeDensity(testRun(), 1, P, T, R, Z);
    };
    // The static temperature at P that keeps the stagnation enthalpy, by secant on the table's enthalpy.
    auto temperatureAt = [&](double P, double guess) {
        auto residual = [&](double T) {
            const double V = G / density(P, T);
            return ComputeEnthalpy(testRun(), T, P, 1) + V * V / (2.0 * kGc * kJoule) - h0;
        };
        double a = guess, b = guess - 1.0, fa = residual(a), fb = residual(b);
        for (int i = 0; i < 30 && std::fabs(fb) > 1e-9 && fb != fa; ++i) {
            const double c = b - fb * (b - a) / (fb - fa);
            a = b, fa = fb, b = c, fb = residual(b);
        }
        return b;
    };
    auto dynamicPressure = [&](double P, double T) { return G * G / density(P, T) / (2.0 * kGc) / 144.0; };
    // Inlet: static pressure below the stagnation pressure by the dynamic pressure (Mach 0.04: the
    // compressibility correction M² / 4 of it is far below the tolerance).
    double P = kP0, T = kT0;
    for (int i = 0; i < 20; ++i) {
        T = temperatureAt(P, T);
        P = kP0 - dynamicPressure(P, T);
    }
    const int steps = 4000;
    const double dx = kLength / steps;
    for (int i = 0; i < steps; ++i) {
        const double v = 1.0 / density(P, T);
        double Pn = P - kFrictionFactor * dx / D * G * G * v / (2.0 * kGc) / 144.0, Tn = T;
        for (int k = 0; k < 4; ++k) {
            Tn = temperatureAt(Pn, Tn);
            const double vn = 1.0 / density(Pn, Tn);
            Pn = P - (kFrictionFactor * dx / D * G * G * 0.5 * (v + vn) / (2.0 * kGc) + G * G * (vn - v) / kGc) / 144.0;
        }
        P = Pn, T = Tn;
    }
    const double tableDrop = kP0 - (P + dynamicPressure(P, T));

    // The ratio of the march's friction term to the table's ρ V² / 2 at the inlet.
    const double rho = density(in.P, in.T), V = G / rho;
    const double termRatio = 0.5 * in.k * in.M * in.M * in.P0 / (rho * V * V / (2.0 * kGc) / 144.0);
    EXPECT_GT(termRatio, 1.03);
    EXPECT_LT(termRatio, 1.06);
    // The march's drop stands above the table's by that ratio (the ratio changes little along the line).
    const double marchDrop = kP0 - out.P0;
    EXPECT_NEAR(marchDrop / tableDrop, termRatio, 0.005) << "march " << marchDrop << " psi, table " << tableDrop
                                                          << " psi, term ratio " << termRatio;
}

}  // namespace
