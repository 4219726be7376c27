// Steam property calls the solver makes most: forward regions 1, 2 and 3, T(p, h) and the full entry.
// Each iteration moves the state slightly, so that no result comes from the memo of the last evaluation.
//
// The forward cases also run against `earlier`, a copy of the evaluation as it stood before the basic
// equations were summed with all derivatives from one set of term values and before the region-3 density
// took Newton steps on the analytic derivative, so that one run shows both and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "fluids/steam/ASMEMod97.h"
#include "fluids/steam/ASMEMod97_backward.h"
#include "fluids/steam/ASMEMod97_basic.h"
#include "fluids/steam/ASMEMod97_saturation.h"
#include "fluids/steam/ASMEMod97_state.h"
#include "fluids/steam/ASMEMod97_tables.h"
#include "units/Units.h"

namespace {

using namespace ASMEMod97;

// The earlier evaluation, kept only for the comparison: each basic equation summed with explicit powers for
// every derivative, and the region-3 density from the interpolated start by secant steps to 1e-6 in pressure.
namespace earlier {

constexpr int kMaxPowers = 80;

void fillPowers(double x, int lo, int hi, double* out) {
    double* zero = out - lo;
    zero[0] = 1.0;
    if (hi >= 1) zero[1] = x;
    const double x2 = x * x;
    for (int k = 2; k <= hi; ++k) zero[k] = zero[k - 2] * x2;
    if (lo < 0) {
        const double inverse = 1.0 / x;
        const double inverse2 = inverse * inverse;
        zero[-1] = inverse;
        for (int k = -2; k >= lo; --k) zero[k] = zero[k + 2] * inverse2;
    }
}

struct ExponentBounds {
    int minI = 0, maxI = 0, minJ = 0, maxJ = 0;
};

template <typename Term>
ExponentBounds boundsOf(std::span<const Term> terms) {
    ExponentBounds b;
    for (const auto& t : terms) {
        if constexpr (requires { t.I; }) {
            b.minI = std::min<int>(b.minI, t.I);
            b.maxI = std::max<int>(b.maxI, t.I);
        }
        b.minJ = std::min<int>(b.minJ, t.J);
        b.maxJ = std::max<int>(b.maxJ, t.J);
    }
    return b;
}

struct CoefficientStore {
    std::span<const GibbsTerm> terms;
    std::span<const IdealGasTerm> idealTerms;
    ExponentBounds bounds;
    ExponentBounds idealBounds;
    int loadedRegion = 0;
};

CoefficientStore& store() {
    static CoefficientStore s;
    return s;
}

void load(int region) {
    CoefficientStore& s = store();
    if (s.loadedRegion == region) return;
    switch (region) {
        case 1: s = {kRegion1, {}, boundsOf(kRegion1), {}, 1}; break;
        case 2: s = {kRegion2Residual, kRegion2Ideal, boundsOf(kRegion2Residual), boundsOf(kRegion2Ideal), 2}; break;
        case 3: s = {kRegion3, {}, boundsOf(kRegion3.subspan(1)), {}, 3}; break;
        default: break;
    }
}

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

void sumGibbsTerms(std::span<const GibbsTerm> terms, const ExponentBounds& b, double x, double y, double dxdpi,
                   GibbsValues& v) {
    double xPow[kMaxPowers];
    double yPow[kMaxPowers];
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

GibbsValues evaluateGibbs(int region, double pi, double tau) {
    GibbsMemo& memo = gibbsMemo();
    if (memo.valid && memo.region == region && memo.pi == pi && memo.tau == tau) return memo.values;
    load(region);
    const CoefficientStore& s = store();
    GibbsValues v;
    if (region == 1) {
        sumGibbsTerms(s.terms, s.bounds, 7.1 - pi, tau - 1.222, -1.0, v);
        v.gPiResidual = v.gPi;
        v.gPiPiResidual = v.gPiPi;
        v.gPiTauResidual = v.gPiTau;
    } else {
        sumGibbsTerms(s.terms, s.bounds, pi, tau - 0.5, 1.0, v);
        v.gPiResidual = v.gPi;
        v.gPiPiResidual = v.gPiPi;
        v.gPiTauResidual = v.gPiTau;
        double tauPow[kMaxPowers];
        const int lo = s.idealBounds.minJ < 0 ? s.idealBounds.minJ - 2 : 0;
        fillPowers(tau, lo, s.idealBounds.maxJ, tauPow);
        double g0 = std::log(pi), g0Tau = 0, g0TauTau = 0;
        for (const auto& t : s.idealTerms) {
            g0 += t.n * tauPow[t.J - lo];
            if (t.J != 0) {
                g0Tau += t.n * t.J * tauPow[t.J - 1 - lo];
                if (t.J != 1) g0TauTau += t.n * t.J * (t.J - 1) * tauPow[t.J - 2 - lo];
            }
        }
        v.g += g0;
        v.gPi += 1.0 / pi;
        v.gPiPi += -1.0 / (pi * pi);
        v.gTau += g0Tau;
        v.gTauTau += g0TauTau;
    }
    memo = GibbsMemo{true, region, pi, tau, v};
    return v;
}

HelmholtzValues evaluateHelmholtz(double tau, double delta) {
    HelmholtzMemo& memo = helmholtzMemo();
    if (memo.valid && memo.tau == tau && memo.delta == delta) return memo.values;
    load(3);
    const CoefficientStore& s = store();
    GibbsValues sum;
    sumGibbsTerms(s.terms.subspan(1), s.bounds, delta, tau, 1.0, sum);
    const double n1 = s.terms[0].n;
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

enum class Reduced { PressureVolume, Enthalpy, Cp, Cv, SoundSpeedSquared };

double reduced(Reduced kind, int region, double p, double T, double rho) {
    if (region == 3) {
        load(3);
        const double delta = rho / kCriticalDensity;
        const double tau = kCriticalTemperature / T;
        const HelmholtzValues f = evaluateHelmholtz(tau, delta);
        const double a = delta * f.fDelta - delta * tau * f.fDeltaTau;
        switch (kind) {
            case Reduced::PressureVolume: return 0.0;
            case Reduced::Enthalpy: return tau * f.fTau + delta * f.fDelta;
            case Reduced::Cp:
                return -tau * tau * f.fTauTau + a * a / (2.0 * delta * f.fDelta + delta * delta * f.fDeltaDelta);
            case Reduced::Cv: return -tau * tau * f.fTauTau;
            case Reduced::SoundSpeedSquared:
                return 2.0 * delta * f.fDelta + delta * delta * f.fDeltaDelta - a * a / (tau * tau * f.fTauTau);
        }
        return 0.0;
    }
    const double pi = region == 1 ? p / 16.53 : p;
    const double tau = region == 1 ? 1386.0 / T : 540.0 / T;
    load(region);
    const GibbsValues g = evaluateGibbs(region, pi, tau);
    switch (kind) {
        case Reduced::PressureVolume: return pi * g.gPi;
        case Reduced::Enthalpy: return tau * g.gTau;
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
                const double numerator = 1.0 + 2.0 * pi * g.gPiResidual + pi * pi * g.gPiResidual * g.gPiResidual;
                return numerator / ((1.0 - pi * pi * g.gPiPiResidual) + a * a / (tau * tau * g.gTauTau));
            }
    }
    return 0.0;
}

double evaluate(int16_t code, int region, double p, double T, double rho) {
    const double R = kGasConstant;
    switch (code) {
        case kPressure:
            if (region == 3) {
                const double delta = rho / kCriticalDensity;
                return delta * evaluateHelmholtz(kCriticalTemperature / T, delta).fDelta * rho * R * T / 1000.0;
            }
            return p;
        case kEnthalpy: return reduced(Reduced::Enthalpy, region, p, T, rho) * R * T;
        case kDensity:
            if (region == 3) return rho;
            return 1.0 / (reduced(Reduced::PressureVolume, region, p, T, rho) * R * T / p / 1000.0);
        case kCp: return reduced(Reduced::Cp, region, p, T, rho) * R;
        case kSpeedOfSound: {
            const double w2 = reduced(Reduced::SoundSpeedSquared, region, p, T, rho) * R * T * 1000.0;
            return w2 > 0.0 ? std::sqrt(w2) : kUnsetNotComputable;
        }
        case kCpOverCv: return reduced(Reduced::Cp, region, p, T, rho) / reduced(Reduced::Cv, region, p, T, rho);
        default: return 0.0;
    }
}

// The start density above the critical pressure, where no saturation state enters it.
double estimateRegion3Density(double p, double T) {
    const double TB23 = B23Temperature(p);
    const float T1 = 623.15f, rho1 = toSingle(evaluate(kDensity, 1, p, 623.15, 0.0));
    const float T2 = toSingle(TB23), rho2 = toSingle(evaluate(kDensity, 2, p, TB23, 0.0));
    const float t = toSingle(T);
    return rho1 + (t - T1) * (rho2 - rho1) / (T2 - T1);
}

bool iterateDensity(double target, double T, double& rho) {
    for (int corrections = 0;; ++corrections) {
        const double y = evaluate(kPressure, 3, 0, T, rho);
        if (std::fabs((y - target) / target) < 1e-6) return true;
        if (corrections == 1000) return false;
        const double u0 = rho;
        rho = 1.005 * u0;
        const double y2 = evaluate(kPressure, 3, 0, T, rho);
        rho = u0;
        const double slope = (y - y2) / (u0 - 1.005 * u0);
        const double next = slope == 0.0 ? 1.01 * u0 : u0 + (target - y) / slope;
        rho = next > 0.0 ? next : 0.5 * u0;
    }
}

}  // namespace earlier

double jitter(int i) { return 1.0 + 1e-6 * (i % 1000); }

// The cases measured against the earlier evaluation: each runs as "<name>/0" (earlier) and "<name>/1" (now).
bool now(const benchmark::State& state) { return state.range(0) == 1; }

void Region1EnthalpyFromPT(benchmark::State& state) {
    const bool current = now(state);
    int i = 0;
    for (auto _ : state) {
        const double T = 300.0 * jitter(++i);
        benchmark::DoNotOptimize(current ? EvaluateSteamProperty(kEnthalpy, kPhaseMixture, 1, 3.0, T, 0, 0)
                                         : earlier::evaluate(kEnthalpy, 1, 3.0, T, 0));
    }
}
BENCHMARK(Region1EnthalpyFromPT)->Arg(0)->Arg(1);

void Region1SpecificHeatRatioFromPT(benchmark::State& state) {
    const bool current = now(state);
    int i = 0;
    for (auto _ : state) {
        const double T = 300.0 * jitter(++i);
        benchmark::DoNotOptimize(current ? EvaluateSteamProperty(kCpOverCv, kPhaseMixture, 1, 3.0, T, 0, 0)
                                         : earlier::evaluate(kCpOverCv, 1, 3.0, T, 0));
    }
}
BENCHMARK(Region1SpecificHeatRatioFromPT)->Arg(0)->Arg(1);

void Region2EnthalpyFromPT(benchmark::State& state) {
    const bool current = now(state);
    int i = 0;
    for (auto _ : state) {
        const double T = 700.0 * jitter(++i);
        benchmark::DoNotOptimize(current ? EvaluateSteamProperty(kEnthalpy, kPhaseMixture, 2, 0.0035, T, 0, 0)
                                         : earlier::evaluate(kEnthalpy, 2, 0.0035, T, 0));
    }
}
BENCHMARK(Region2EnthalpyFromPT)->Arg(0)->Arg(1);

void Region2SpeedOfSoundFromPT(benchmark::State& state) {
    const bool current = now(state);
    int i = 0;
    for (auto _ : state) {
        const double T = 700.0 * jitter(++i);
        benchmark::DoNotOptimize(current ? EvaluateSteamProperty(kSpeedOfSound, kPhaseMixture, 2, 0.0035, T, 0, 0)
                                         : earlier::evaluate(kSpeedOfSound, 2, 0.0035, T, 0));
    }
}
BENCHMARK(Region2SpeedOfSoundFromPT)->Arg(0)->Arg(1);

// The near-critical verification state of region 3: 650 K, 500 kg/m3, 25.5837018 MPa.
double region3Density(bool current, double p, double T) {
    double rho = 0;
    if (current) {
        ASMEMod97::Region3DensityFromPT(p, T, rho);
    } else {
        rho = earlier::estimateRegion3Density(p, T);
        earlier::iterateDensity(p, T, rho);
    }
    return rho;
}

void Region3DensityFromPT(benchmark::State& state) {
    const bool current = now(state);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(region3Density(current, 25.5837018, 650.0 * jitter(++i)));
}
BENCHMARK(Region3DensityFromPT)->Arg(0)->Arg(1);

void Region3SpecificHeatFromPT(benchmark::State& state) {
    const bool current = now(state);
    int i = 0;
    for (auto _ : state) {
        const double p = 25.5837018, T = 650.0 * jitter(++i);
        const double rho = region3Density(current, p, T);
        benchmark::DoNotOptimize(current ? EvaluateSteamProperty(kCp, kPhaseMixture, 3, p, T, rho, 0)
                                         : earlier::evaluate(kCp, 3, p, T, rho));
    }
}
BENCHMARK(Region3SpecificHeatFromPT)->Arg(0)->Arg(1);

void TemperatureFromPHRegion1(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(BackwardTemperature(3.0, kEnthalpy, 500.0 * jitter(++i), 1));
}
BENCHMARK(TemperatureFromPHRegion1);

void TemperatureFromPHRegion2(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(BackwardTemperature(5.0, kEnthalpy, 3500.0 * jitter(++i), 2));
}
BENCHMARK(TemperatureFromPHRegion2);

// The solver's call: psia and Btu/lbm in, density, cp, cp/cv and speed of sound out, vapour only.
void GetSteamPropertiesFromPH(benchmark::State& state) {
    std::vector<int16_t> wanted{0, kTemperature, kDensity, kCp, kCpOverCv, kSpeedOfSound};
    std::vector<double> results(wanted.size());
    int16_t error = 0;
    int i = 0;
    for (auto _ : state) {
        GetSteamProperties(kPressure, 500.0, "psia", kEnthalpy, 1400.0 * jitter(++i), "Btu/lbm", 5, wanted, results,
                           2, error);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(GetSteamPropertiesFromPH);

void GetSteamPropertiesFromPT(benchmark::State& state) {
    std::vector<int16_t> wanted{0, kDensity, kCp, kCpOverCv, kSpeedOfSound};
    std::vector<double> results(wanted.size());
    int16_t error = 0;
    int i = 0;
    for (auto _ : state) {
        GetSteamProperties(kPressure, 500.0, "psia", kTemperature, 1400.0 * jitter(++i), "deg. R", 4, wanted, results,
                           2, error);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(GetSteamPropertiesFromPT);

// The solver's call in region 3: pressure and temperature near the critical point, no vapour-only option.
void GetSteamPropertiesRegion3FromPT(benchmark::State& state) {
    std::vector<int16_t> wanted{0, kDensity, kCp, kCpOverCv, kSpeedOfSound};
    std::vector<double> results(wanted.size());
    int16_t error = 0;
    int i = 0;
    for (auto _ : state) {
        GetSteamProperties(kPressure, 3710.6, "psia", kTemperature, 1170.0 * jitter(++i), "deg. R", 4, wanted,
                           results, 0, error);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(GetSteamPropertiesRegion3FromPT);

}  // namespace

BENCHMARK_MAIN();
