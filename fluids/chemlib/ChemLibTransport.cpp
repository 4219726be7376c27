// Gas transport properties of the current component: low-pressure tables with dense-gas corrections.
#include "fluids/chemlib/ChemLibTransport.h"

#include <algorithm>
#include <cmath>

#include "fluids/chemlib/ChemLibState.h"
#include "fluids/chemlib/ChemLibThermo.h"

namespace ChemLib {

namespace {

// Methane, the reference fluid of the conductivity method.
constexpr double kMethaneMW = 16.04;
constexpr double kMethaneTc = 190.4;  // K
constexpr double kMethaneVc = 99.2;   // cm3/mol
constexpr double kMethaneZc = 0.288;
constexpr double kMethaneOmega = 0.011;
constexpr double kMethaneDensityFactor = 6.1843;  // reciprocal critical density, cm3/g

// Saturated-region ratio Z2 of the Lucas method (Tr <= 1); an overflow gives 1.
double saturatedRegionRatio(double Tr, double Pr) {
    // The exponent itself grows with Pr, which is how the power below can overflow: at Pr = 3
    // alpha is about 6360, and 3 raised to that exceeds a double, so the finite check returns 1.
    const double alpha = 3.262 + 14.98 * std::pow(Pr, 5.508);
    const double beta = 1.390 + 5.746 * Pr;
    const double z2 = 0.600 + 0.760 * std::pow(Pr, alpha) + (6.990 * std::pow(Pr, beta) - 0.6) * (1.0 - Tr);
    return std::isfinite(z2) ? z2 : 1.0;
}

}  // namespace

// Scales the low-pressure table viscosity by y, the ratio of dense to dilute reduced viscosity,
// and by the polar and quantum corrections fp and fq.
double ComputeGasViscosity(const MixtureModuleState& mixture, double T, double P) {
    const ModuleState& st = moduleState();
    const Component& c = mixture.current;
    const LibraryTables& k = st.tables;
    const double mu0 = interpolateTable(c.CP30, T, kFixedGridStart, kFixedGridStep);
    if (P <= 200000.0) return mu0;
    // The negated comparisons also catch NaN, so a component with unusable critical constants
    // keeps the table value instead of reaching the divisions below.
    if (!(c.viscosity.Tc > 0) || !(c.viscosity.Pc > 0)) return mu0;

    const double Tr = T / c.viscosity.Tc;
    const double Pr = P / c.viscosity.Pc;
    const auto& u = k.viscU;
    const double z1 =
        u[1] + u[2] * std::pow(Tr, k.viscGamma0) + u[3] * std::exp(u[4] * Tr) + u[5] * std::exp(u[6] * Tr);

    double fp0 = 1.0;
    // The absolute value keeps the non-integer power defined when Zc exceeds 0.292; a negative
    // base would give NaN.
    const double zDeviation = std::pow(std::fabs(0.292 - c.viscosity.Zc), 1.72);
    if (c.polarityClass == 1) fp0 = 1.0 + 30.55 * zDeviation;
    if (c.polarityClass == 2) fp0 = 1.0 + 30.55 * zDeviation * (0.96 + 0.1 * (Tr - 0.7));

    double fq0 = 1.0;
    if (Tr < 12.0 && (mixture.currentNumber == 17 || mixture.currentNumber == 37)) {
        const double factor = mixture.currentNumber == 17 ? 1.28 : 1.17;
        // The branch condition keeps the base 12 - Tr positive. For number 17 at 50 K with Tc 5.19
        // K, Tr is about 9.63; with MW near 4 the bracket is about 0.994 and fq0 about 1.272.
        fq0 = factor * (1.0 - 0.00385 * std::pow(12.0 - Tr, 2.0 / c.MW));
    }
    const double z1p = z1 * fp0 * fq0;

    double z2 = 0;
    if (Tr > 1.0) {
        const double a = (k.viscA1 / Tr) * std::exp(k.viscA2 * std::pow(Tr, k.viscGammaA));
        const double b = a * (k.viscB1 * Tr - k.viscB2);
        const double cc = (k.viscC1 / Tr) * std::exp(k.viscC2 * std::pow(Tr, k.viscGammaC));
        const double d = (k.viscD1 / Tr) * std::exp(k.viscD2 * std::pow(Tr, k.viscGammaD));
        const double f = k.viscF1 * std::exp(k.viscF2 * std::pow(Tr, k.viscGammaF));
        z2 = z1p * (1.0 + a * std::pow(Pr, 1.3088) / (b * std::pow(Pr, f) + 1.0 / (1.0 + cc * std::pow(Pr, d))));
    } else {
        z2 = saturatedRegionRatio(Tr, Pr);
    }

    const double y = z2 / z1p;
    // z1p already contains fp0 and fq0, so both corrections divide them out again. Above Tr 1, z2
    // tends to z1p as Pr falls to zero; then y, fp and fq all tend to 1 and the result tends to
    // mu0.
    const double fp = (1.0 + (fp0 - 1.0) * std::pow(y, -3.0)) / fp0;
    const double lnY = std::log(y);
    const double fq = (1.0 + (fq0 - 1.0) * (1.0 / y - 0.007 * lnY * lnY * lnY * lnY)) / fq0;
    return mu0 * y * fp * fq;
}

// Adds a dense-gas excess to the table value by evaluating methane at an equivalent temperature T0
// and density rho0. Pressure is not used; the density comes from v.
double ComputeGasConductivity(const Component& c, double T, double /*P*/, double v) {
    const ModuleState& st = moduleState();
    const LibraryTables& k = st.tables;
    const double lambda0 = interpolateTable(c.CP31, T, kFixedGridStart, kFixedGridStep);
    if (v <= 0.0) return lambda0;
    if (!(c.conductivity.Tc > 0) || !(c.conductivity.Vc > 0) || !(c.Zc > 0)) return lambda0;

    const double Tr = T / c.conductivity.Tc;
    // From m3/kg to cm3/mol: 0.6 m3/kg at MW 16.04 gives 9624. The critical volume takes the same
    // conversion, so it is held per kilogram too.
    const double V = 1000.0 * c.MW * v;
    const double Vc = 1000.0 * c.MW * c.conductivity.Vc;
    const double tPlus = std::min(Tr, 2.0);
    // The bounds apply to the shape factors alone: a dilute gas with V/Vc = 50 uses 2 here, while
    // rho0 below still takes the full V.
    const double vPlus = std::clamp(V / Vc, 0.5, 2.0);
    const double lnT = std::log(tPlus);
    const double dOmega = c.omega - kMethaneOmega;

    const double theta =
        1.0 + dOmega * (k.condA[0] + k.condA[1] * lnT + (k.condA[2] + k.condA[3] / tPlus) * (vPlus - 0.5));
    const double phi = (1.0 + dOmega * (k.condB[0] * (vPlus + k.condB[1]) + k.condB[2] * (vPlus + k.condB[3]) * lnT)) *
                       kMethaneZc / c.Zc;
    const double f = c.conductivity.Tc * theta / kMethaneTc;
    const double h = Vc * phi / kMethaneVc;
    const double rho0 = kMethaneMW * h / V;
    const double T0 = T / f;

    const auto& e = k.condE;
    const double logTerm = e[2] - std::log(T0 / e[3]);
    const double lambda1 = (e[0] + e[1] * logTerm * logTerm) * rho0;
    const auto& j = k.condJ;
    // Subtracting 1 makes this term vanish at zero density, because both parts of the exponent go
    // to zero with rho0.
    const double lambda2 =
        std::exp(j[0] + j[1] / T0) *
        (std::exp(std::pow(rho0, 0.1) * (j[2] + j[3] / std::pow(T0, 1.5)) +
                  (kMethaneDensityFactor * rho0 - 1.0) * std::sqrt(rho0) * (j[4] + j[5] / T0 + j[6] / (T0 * T0))) -
         1.0) /
        1000.0;
    const double fLambda = std::sqrt(f * kMethaneMW / c.MW) * std::pow(h, -0.66667);
    return lambda0 + (lambda1 + lambda2) * fLambda;
}

}  // namespace ChemLib
