// IAPWS-IF97 basic equations of regions 1, 2, 3 and 5, the two-phase rule of region 4, and property evaluation.
//
// Each basic equation is evaluated with all its derivatives in one pass over its terms: the integer powers of the
// reduced variables are built once by multiplication, each term's value n x^I y^J is formed once, and every
// derivative is a sum of that value times a factor prepared with the table (I, I(I - 1), J, ...), divided by
// the powers of x and y at the end. The last evaluation is kept, since the property formulas and the region
// tests ask for several derivatives at the same point.
#include "fluids/steam/ASMEMod97_basic.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "fluids/steam/ASMEMod97_powers.h"
#include "fluids/steam/ASMEMod97_state.h"
#include "fluids/steam/ASMEMod97_tables.h"
#include "fluids/steam/ASMEMod97_transport.h"

namespace ASMEMod97 {
namespace {

constexpr int kASMEMod97BasicMaxPowers = 80;

struct ExponentBounds {
    int minI = 0, maxI = 0, minJ = 0, maxJ = 0;
};

ExponentBounds boundsOf(std::span<const GibbsTerm> terms) {
    ExponentBounds b;
    for (const auto& t : terms) {
        b.minI = std::min<int>(b.minI, t.I);
        b.maxI = std::max<int>(b.maxI, t.I);
        b.minJ = std::min<int>(b.minJ, t.J);
        b.maxJ = std::max<int>(b.maxJ, t.J);
    }
    return b;
}

// A term with the factors of its value and of its derivatives in x, x x, y, y y and x y: n, n I, n I (I - 1),
// n J, n J (J - 1), n I J. The sum multiplies them all by the one product x^I y^J.
struct PreparedTerm {
    double factor[6];
    int I, J;
};

// One equation's terms prepared for the one-pass sum, with the exponent ranges of its powers.
struct PreparedEquation {
    std::vector<PreparedTerm> terms;
    ExponentBounds bounds;
};

PreparedEquation prepare(std::span<const GibbsTerm> terms) {
    PreparedEquation e;
    e.bounds = boundsOf(terms);
    e.terms.reserve(terms.size());
    for (const auto& t : terms) {
        const double I = t.I, J = t.J;
        e.terms.push_back({{t.n, t.n * I, t.n * I * (I - 1.0), t.n * J, t.n * J * (J - 1.0), t.n * I * J}, t.I, t.J});
    }
    return e;
}

PreparedEquation prepare(std::span<const IdealGasTerm> terms) {
    std::vector<GibbsTerm> asGibbs;
    for (const auto& t : terms) asGibbs.push_back({0, t.J, t.n});
    return prepare(std::span<const GibbsTerm>(asGibbs));
}

// The prepared tables, built once.
struct PreparedTables {
    PreparedEquation region1 = prepare(kRegion1);
    PreparedEquation region2Residual = prepare(kRegion2Residual);
    PreparedEquation region2Ideal = prepare(kRegion2Ideal);
    PreparedEquation region3 = prepare(kRegion3.subspan(1));
    PreparedEquation region5Residual = prepare(kRegion5Residual);
    PreparedEquation region5Ideal = prepare(kRegion5Ideal);
};

const PreparedTables& preparedTables() {
    static const PreparedTables tables;
    return tables;
}

// The coefficient store: the tables of the loaded region, as published (for sums at a zero reduced variable) and
// prepared, the ideal-gas part of regions 2 and 5 prepared alone.
struct CoefficientStore {
    std::span<const GibbsTerm> terms;
    const PreparedEquation* prepared = nullptr;
    const PreparedEquation* preparedIdeal = nullptr;
};

CoefficientStore& store() {
    static CoefficientStore s;
    return s;
}

// Gibbs function values: full derivatives and the residual parts of the pi-derivatives.
struct GibbsValues {
    double g = 0, gPi = 0, gPiPi = 0, gTau = 0, gTauTau = 0, gPiTau = 0;
    double gPiResidual = 0, gPiPiResidual = 0, gPiTauResidual = 0;
};

struct HelmholtzValues {
    double f = 0, fDelta = 0, fDeltaDelta = 0, fTau = 0, fTauTau = 0, fDeltaTau = 0;
};

struct GibbsMemo {
    bool valid = false;
    int region = 0;
    double pi = 0, tau = 0;
    GibbsValues values;
};

struct HelmholtzMemo {
    bool valid = false;
    double tau = 0, delta = 0;
    HelmholtzValues values;
};

GibbsMemo& gibbsMemo() {
    static GibbsMemo memo;
    return memo;
}

HelmholtzMemo& helmholtzMemo() {
    static HelmholtzMemo memo;
    return memo;
}

void ensureLoaded(int region) {
    if (moduleState().loadedRegion != region) LoadRegionCoefficients(region);
}

// Sum of n x^I y^J with its first and second derivatives in x and y; dxdpi is the sign of dx/dpi. Each
// derivative takes its own powers, so that it holds where x or y is zero.
void sumGibbsTermsWithPowers(std::span<const GibbsTerm> terms, const ExponentBounds& b, double x, double y,
                             double dxdpi, GibbsValues& v) {
    double xPow[kASMEMod97BasicMaxPowers];
    double yPow[kASMEMod97BasicMaxPowers];
    // Powers below zero are needed only for negative exponents (and two steps below them for the derivatives).
    const int xLo = b.minI < 0 ? b.minI - 2 : 0;
    const int yLo = b.minJ < 0 ? b.minJ - 2 : 0;
    fillPowers(x, xLo, b.maxI, xPow);
    fillPowers(y, yLo, b.maxJ, yPow);
    double g = 0, gx = 0, gxx = 0, gy = 0, gyy = 0, gxy = 0;
    for (const auto& t : terms) {
        const int I = t.I;
        const int J = t.J;
        const double xi = xPow[I - xLo];
        const double yj = yPow[J - yLo];
        g += t.n * xi * yj;
        if (I != 0) {
            const double xi1 = xPow[I - 1 - xLo];
            gx += t.n * I * xi1 * yj;
            if (J != 0) gxy += t.n * I * xi1 * J * yPow[J - 1 - yLo];
            if (I != 1) gxx += t.n * I * (I - 1) * xPow[I - 2 - xLo] * yj;
        }
        if (J != 0) {
            gy += t.n * xi * J * yPow[J - 1 - yLo];
            if (J != 1) gyy += t.n * xi * J * (J - 1) * yPow[J - 2 - yLo];
        }
    }
    v.g += g;
    v.gPi += dxdpi * gx;
    v.gPiPi += gxx;
    v.gTau += gy;
    v.gTauTau += gyy;
    v.gPiTau += dxdpi * gxy;
}

// The same sums from one value per term; x and y must not be zero.
void sumPreparedTerms(const PreparedEquation& e, double x, double y, double dxdpi, GibbsValues& v) {
    double xPow[kASMEMod97BasicMaxPowers];
    double yPow[kASMEMod97BasicMaxPowers];
    const ExponentBounds& b = e.bounds;
    fillPowers(x, b.minI, b.maxI, xPow);
    fillPowers(y, b.minJ, b.maxJ, yPow);
    const double* xAt = xPow - b.minI;
    const double* yAt = yPow - b.minJ;
    // Two sets of partial sums, over the even and the odd terms, halve the chains of dependent additions.
    double even[6] = {}, odd[6] = {};
    const PreparedTerm* t = e.terms.data();
    const PreparedTerm* const end = t + e.terms.size();
    for (; end - t >= 2; t += 2) {
        const double a = xAt[t[0].I] * yAt[t[0].J];
        const double b = xAt[t[1].I] * yAt[t[1].J];
        for (int m = 0; m < 6; ++m) even[m] += t[0].factor[m] * a;
        for (int m = 0; m < 6; ++m) odd[m] += t[1].factor[m] * b;
    }
    if (t != end) {
        const double a = xAt[t->I] * yAt[t->J];
        for (int m = 0; m < 6; ++m) even[m] += t->factor[m] * a;
    }
    const double xInverse = 1.0 / x;
    const double yInverse = 1.0 / y;
    v.g += even[0] + odd[0];
    v.gPi += dxdpi * (even[1] + odd[1]) * xInverse;
    v.gPiPi += (even[2] + odd[2]) * xInverse * xInverse;
    v.gTau += (even[3] + odd[3]) * yInverse;
    v.gTauTau += (even[4] + odd[4]) * yInverse * yInverse;
    v.gPiTau += dxdpi * (even[5] + odd[5]) * xInverse * yInverse;
}

void sumGibbsTerms(const CoefficientStore& s, double x, double y, double dxdpi, GibbsValues& v) {
    if (x != 0.0 && y != 0.0) {
        sumPreparedTerms(*s.prepared, x, y, dxdpi, v);
    } else {
        sumGibbsTermsWithPowers(s.terms, s.prepared->bounds, x, y, dxdpi, v);
    }
}

GibbsValues evaluateGibbs(int region, double pi, double tau) {
    GibbsMemo& memo = gibbsMemo();
    if (memo.valid && memo.region == region && memo.pi == pi && memo.tau == tau) return memo.values;
    ensureLoaded(region);
    const CoefficientStore& s = store();
    GibbsValues v;
    if (region == 1) {
        sumGibbsTerms(s, 7.1 - pi, tau - 1.222, -1.0, v);
        v.gPiResidual = v.gPi;
        v.gPiPiResidual = v.gPiPi;
        v.gPiTauResidual = v.gPiTau;
    } else if (region == 2 || region == 5) {
        sumGibbsTerms(s, pi, region == 2 ? tau - 0.5 : tau, 1.0, v);
        v.gPiResidual = v.gPi;
        v.gPiPiResidual = v.gPiPi;
        v.gPiTauResidual = v.gPiTau;
        // The ideal-gas part: ln(pi) and a sum in tau alone, whose negative exponents need tau nonzero anyway.
        GibbsValues ideal;
        sumPreparedTerms(*s.preparedIdeal, 1.0, tau, 1.0, ideal);
        v.g += std::log(pi) + ideal.g;
        v.gPi += 1.0 / pi;
        v.gPiPi += -1.0 / (pi * pi);
        v.gTau += ideal.gTau;
        v.gTauTau += ideal.gTauTau;
    }
    memo = GibbsMemo{true, region, pi, tau, v};
    return v;
}

HelmholtzValues evaluateHelmholtz(double tau, double delta) {
    HelmholtzMemo& memo = helmholtzMemo();
    if (memo.valid && memo.tau == tau && memo.delta == delta) return memo.values;
    ensureLoaded(3);
    const CoefficientStore& s = store();
    // The first term is n1 ln(delta); the rest sum like a Gibbs equation in (delta, tau).
    GibbsValues sum;
    sumGibbsTerms(s, delta, tau, 1.0, sum);
    const double n1 = kRegion3[0].n;
    HelmholtzValues v;
    v.f = n1 * std::log(delta) + sum.g;
    v.fDelta = n1 / delta + sum.gPi;
    v.fDeltaDelta = -n1 / (delta * delta) + sum.gPiPi;
    v.fTau = sum.gTau;
    v.fTauTau = sum.gTauTau;
    v.fDeltaTau = sum.gPiTau;
    memo = HelmholtzMemo{true, tau, delta, v};
    return v;
}

enum class Reduced { PressureVolume, Enthalpy, Entropy, InternalEnergy, Cp, Cv, SoundSpeedSquared };

double reducedInOneRegion(Reduced kind, int region, double p, double T, double rho) {
    if (region == 3) {
        LoadRegionCoefficients(3);
        const double delta = rho / kCriticalDensity;
        const double tau = kCriticalTemperature / T;
        const HelmholtzValues f = evaluateHelmholtz(tau, delta);
        switch (kind) {
            case Reduced::PressureVolume: return 0.0;
            case Reduced::Enthalpy: return tau * f.fTau + delta * f.fDelta;
            case Reduced::Entropy: return tau * f.fTau - f.f;
            case Reduced::InternalEnergy: return tau * f.fTau;
            case Reduced::Cp: {
                const double a = delta * f.fDelta - delta * tau * f.fDeltaTau;
                return -tau * tau * f.fTauTau + a * a / (2.0 * delta * f.fDelta + delta * delta * f.fDeltaDelta);
            }
            case Reduced::Cv: return -tau * tau * f.fTauTau;
            case Reduced::SoundSpeedSquared: {
                const double a = delta * f.fDelta - delta * tau * f.fDeltaTau;
                return 2.0 * delta * f.fDelta + delta * delta * f.fDeltaDelta - a * a / (tau * tau * f.fTauTau);
            }
        }
        return 0.0;
    }
    double pi = 0, tau = 0;
    switch (region) {
        case 1: pi = p / 16.53; tau = 1386.0 / T; break;
        case 2: pi = p; tau = 540.0 / T; break;
        case 5: pi = p; tau = 1000.0 / T; break;
        default: return 0.0;
    }
    LoadRegionCoefficients(region);
    const GibbsValues g = evaluateGibbs(region, pi, tau);
    switch (kind) {
        case Reduced::PressureVolume: return pi * g.gPi;
        case Reduced::Enthalpy: return tau * g.gTau;
        case Reduced::Entropy: return tau * g.gTau - g.g;
        case Reduced::InternalEnergy: return tau * g.gTau - pi * g.gPi;
        case Reduced::Cp: return -tau * tau * g.gTauTau;
        case Reduced::Cv:
            if (region == 1) {
                const double a = g.gPi - tau * g.gPiTau;
                return -tau * tau * g.gTauTau + a * a / g.gPiPi;
            } else {
                const double a = 1.0 + pi * g.gPiResidual - tau * pi * g.gPiTauResidual;
                return -tau * tau * g.gTauTau - a * a / (1.0 - pi * pi * g.gPiPiResidual);
            }
        case Reduced::SoundSpeedSquared:
            if (region == 1) {
                const double a = g.gPi - tau * g.gPiTau;
                return g.gPi * g.gPi / (a * a / (tau * tau * g.gTauTau) - g.gPiPi);
            } else {
                const double a = 1.0 + pi * g.gPiResidual - tau * pi * g.gPiTauResidual;
                const double numerator =
                    1.0 + 2.0 * pi * g.gPiResidual + pi * pi * g.gPiResidual * g.gPiResidual;
                return numerator / ((1.0 - pi * pi * g.gPiPiResidual) + a * a / (tau * tau * g.gTauTau));
            }
    }
    return 0.0;
}

// Region 4 by its sides: the liquid from region 1 up to 623.15 K and from region 3 at the state's density above,
// the vapour from region 2; a wet state weighs them by its quality.
double reduced(Reduced kind, int phase, int region, double p, double T, double rho, double x) {
    if (region != 4) return reducedInOneRegion(kind, region, p, T, rho);
    const auto liquid = [&] { return reducedInOneRegion(kind, T <= 623.15 ? 1 : 3, p, T, rho); };
    if (phase == kPhaseLiquid) return liquid();
    if (phase == kPhaseVapour) return reducedInOneRegion(kind, 2, p, T, rho);
    const double liquidValue = liquid();
    const double vapourValue = reducedInOneRegion(kind, 2, p, T, rho);
    return liquidValue + x * (vapourValue - liquidValue);
}

double specificVolumeFromBasicEquation(int phase, int region, double p, double T, double rho, double x) {
    return reduced(Reduced::PressureVolume, phase, region, p, T, rho, x) * kGasConstant * T / p / 1000.0;
}

// Density of the state in kg/m3. Region 3 and the near-critical saturated states carry their own density;
// for a wet state there that density is the liquid side's, and the mixture is weighed by the quality.
double stateDensity(int phase, int region, double p, double T, double rho, double x) {
    if (region == 3) return rho;
    if (region == 4 && T >= 623.15) {
        if (phase != kPhaseMixture) return rho;
        const double vLiquid = 1.0 / rho;
        const double vVapour = specificVolumeFromBasicEquation(kPhaseVapour, 2, p, T, rho, x);
        return 1.0 / (vLiquid + x * (vVapour - vLiquid));
    }
    return 1.0 / specificVolumeFromBasicEquation(phase, region, p, T, rho, x);
}

}  // namespace

void LoadRegionCoefficients(int region) {
    ModuleState& state = moduleState();
    if (state.loadedRegion == region) return;
    CoefficientStore& s = store();
    const PreparedTables& p = preparedTables();
    switch (region) {
        case 1: s = {kRegion1, &p.region1, nullptr}; break;
        case 2: s = {kRegion2Residual, &p.region2Residual, &p.region2Ideal}; break;
        case 3: s = {kRegion3.subspan(1), &p.region3, nullptr}; break;
        case 5: s = {kRegion5Residual, &p.region5Residual, &p.region5Ideal}; break;
        default: return;
    }
    state.loadedRegion = region;
}

double Gamma(int region, double pi, double tau) { return evaluateGibbs(region, pi, tau).g; }

double GammaPi(int region, double pi, double tau, int residualOnly) {
    const GibbsValues v = evaluateGibbs(region, pi, tau);
    return residualOnly != 0 ? v.gPiResidual : v.gPi;
}

double GammaPiPi(int region, double pi, double tau, int residualOnly) {
    const GibbsValues v = evaluateGibbs(region, pi, tau);
    return residualOnly != 0 ? v.gPiPiResidual : v.gPiPi;
}

double GammaTau(int region, double pi, double tau) { return evaluateGibbs(region, pi, tau).gTau; }

double GammaTauTau(int region, double pi, double tau) { return evaluateGibbs(region, pi, tau).gTauTau; }

double GammaPiTau(int region, double pi, double tau, int residualOnly) {
    const GibbsValues v = evaluateGibbs(region, pi, tau);
    return residualOnly != 0 ? v.gPiTauResidual : v.gPiTau;
}

double Phi(int region, double tau, double delta) { return region == 3 ? evaluateHelmholtz(tau, delta).f : 0.0; }

double PhiDelta(int region, double tau, double delta) {
    return region == 3 ? evaluateHelmholtz(tau, delta).fDelta : 0.0;
}

double PhiDeltaDelta(int region, double tau, double delta) {
    return region == 3 ? evaluateHelmholtz(tau, delta).fDeltaDelta : 0.0;
}

double PhiTau(int region, double tau, double delta) {
    return region == 3 ? evaluateHelmholtz(tau, delta).fTau : 0.0;
}

double PhiTauTau(int region, double tau, double delta) {
    return region == 3 ? evaluateHelmholtz(tau, delta).fTauTau : 0.0;
}

double PhiDeltaTau(int region, double tau, double delta) {
    return region == 3 ? evaluateHelmholtz(tau, delta).fDeltaTau : 0.0;
}

double ReducedPressureVolume(int phase, int region, double p, double T, double rho, double x) {
    return reduced(Reduced::PressureVolume, phase, region, p, T, rho, x);
}
double ReducedEnthalpy(int phase, int region, double p, double T, double rho, double x) {
    return reduced(Reduced::Enthalpy, phase, region, p, T, rho, x);
}
double ReducedEntropy(int phase, int region, double p, double T, double rho, double x) {
    return reduced(Reduced::Entropy, phase, region, p, T, rho, x);
}
double ReducedInternalEnergy(int phase, int region, double p, double T, double rho, double x) {
    return reduced(Reduced::InternalEnergy, phase, region, p, T, rho, x);
}
double ReducedCp(int phase, int region, double p, double T, double rho, double x) {
    return reduced(Reduced::Cp, phase, region, p, T, rho, x);
}
double ReducedCv(int phase, int region, double p, double T, double rho, double x) {
    return reduced(Reduced::Cv, phase, region, p, T, rho, x);
}
double ReducedSoundSpeedSquared(int phase, int region, double p, double T, double rho, double x) {
    return reduced(Reduced::SoundSpeedSquared, phase, region, p, T, rho, x);
}

double EvaluateSteamProperty(int16_t code, int phase, int region, double p, double T, double rho, double x) {
    const double R = kGasConstant;
    switch (code) {
        case kPressure:
            if (region == 3) {
                const double delta = rho / kCriticalDensity;
                return delta * PhiDelta(3, kCriticalTemperature / T, delta) * rho * R * T / 1000.0;
            }
            return p;
        case kTemperature: return T;
        case kEnthalpy: return ReducedEnthalpy(phase, region, p, T, rho, x) * R * T;
        case kDensity: return stateDensity(phase, region, p, T, rho, x);
        case kSpecificVolume: return 1.0 / stateDensity(phase, region, p, T, rho, x);
        case kEntropy: return ReducedEntropy(phase, region, p, T, rho, x) * R;
        case kInternalEnergy: return ReducedInternalEnergy(phase, region, p, T, rho, x) * R * T;
        case kQuality: return x;
        case kThermalConductivity: return SteamThermalConductivity(T, stateDensity(phase, region, p, T, rho, x));
        case kViscosity: return SteamViscosity(T, stateDensity(phase, region, p, T, rho, x));
        case kCp: return ReducedCp(phase, region, p, T, rho, x) * R;
        case kCv: return ReducedCv(phase, region, p, T, rho, x) * R;
        case kSpeedOfSound: {
            const double w2 = ReducedSoundSpeedSquared(phase, region, p, T, rho, x) * R * T * 1000.0;
            return w2 > 0.0 ? std::sqrt(w2) : kUnsetNotComputable;
        }
        case kCpOverCv:
            return ReducedCp(phase, region, p, T, rho, x) / ReducedCv(phase, region, p, T, rho, x);
        default: return 0.0;
    }
}

}  // namespace ASMEMod97
