// Tee and wye losses: the flow pattern of the three arms, the loss of each path by geometry model, and its
// conversion to the dynamic pressure of the pipe asked for. Arms a and b are the straight run of a tee (the
// two symmetrical branches of a wye), c the branch (the wye's common pipe).
#include <cmath>

#include "solver/flow/JunctionLoss.h"
#include "solver/flow/JunctionLossInternal.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

using namespace jl;

namespace {

constexpr double kDegToRad = 3.1415927 / 180.0;
constexpr int kA = 0, kB = 1, kC = 2;

// Per-arm values that do not change within one evaluation.
struct Arms {
    std::array<int32_t, 3> pipe{};
    std::array<double, 3> area{}, rho{}, dynamic{};
    int arm = -1;  // which arm the asked pipe is
};

Arms ArmsOf(const FlowRun& run, int32_t jct, int32_t q, const std::array<double, 3>& m) {
    Arms a;
    for (int i = 0; i < 3; ++i) {
        const int32_t p = PipeAtPosition(run, jct, i + 1);
        a.pipe[i] = p;
        if (p == 0) continue;
        const int16_t end = EndOf(run, p, jct);
        a.area[i] = run.flow.pipe(p).Area;
        a.rho[i] = GetPipeEndDensity(run, p, end, m[i]);
        a.dynamic[i] = ComputePipeEndDynamicPressure(run, jct, p, 0.0, 1, -1);
        if (p == q) a.arm = i;
    }
    return a;
}

double Velocity(const Arms& a, const std::array<double, 3>& m, int i) {
    const double d = a.area[i] * a.rho[i];
    return d != 0.0 ? m[i] / d : 0.0;
}

// K referred to the common arm k, turned to arm q's dynamic pressure through the velocities.
double ByVelocity(double K, const Arms& a, const std::array<double, 3>& m, int k, int q, bool exactZero) {
    const double Vq = Velocity(a, m, q);
    if (exactZero ? Vq == 0.0 : std::fabs(Vq) <= 1e-10) return 0.0;
    const double ratio = Velocity(a, m, k) / Vq;
    return K * ratio * ratio;
}

// The same through the solved dynamic pressures of the two arms.
double ByDynamicPressure(double K, const Arms& a, const std::array<double, 3>& m, int k, int i) {
    if (m[i] == 0.0 || a.dynamic[i] == 0.0) return 0.0;
    return K * a.dynamic[k] / a.dynamic[i];
}

int16_t LossTypeOf(const FlowRun& run, int32_t jct) { return run.losses.jct(jct).LossType; }

// The run-model geometry of patterns 1 to 4: common arm, straight arm, flow ratio, area ratios and angle.
struct RunGeometry {
    int k = kA, st = kB;
    double r = 0, Fs = 0, Fst = 0, theta = 90;
    bool dividing = true;
};

RunGeometry RunGeometryOf(std::array<double, 3>& m, const Arms& a, int16_t pattern, double angle) {
    RunGeometry g;
    g.k = pattern == 1 || pattern == 4 ? kA : kB;
    g.st = g.k == kA ? kB : kA;
    g.dividing = pattern == 1 || pattern == 3;
    const int k = g.k;
    g.r = std::fabs(m[kC] / m[k]) * a.rho[k] / a.rho[kC];
    if (g.r < 0.001) {
        g.r = 0.001;
        if (m[kC] != 0.0) m[kC] = 0.001 * m[k] * a.rho[kC] / a.rho[k];
    }
    if (g.r > 1.0) g.r = 1.0;
    g.Fs = a.area[kC] / a.area[k];
    g.Fst = a.area[g.st] / a.area[k];
    g.theta = pattern == 2 || pattern == 3 ? angle : 180.0 - angle;
    if (g.theta > 90.0) g.theta = 90.0;
    return g;
}

// Patterns 5 and 6 of the three tees for arm q = a or b: the branch-fraction table.
double BranchFractionFactor(std::array<double, 3>& m, const Arms& a, int16_t pattern, int q, int16_t kind5,
                            int16_t kind6, bool exactZero) {
    if (m[q] < 0.001 * m[kC]) {
        if (m[q] != 0.0) m[q] = 0.001 * m[kC] * a.rho[q] / a.rho[kC];
    } else if (m[kC] < 0.001 * m[q]) {
        if (m[kC] != 0.0) m[kC] = 0.001 * m[q] * a.rho[kC] / a.rho[q];
    }
    const double f = m[kC] != 0.0 ? m[q] / m[kC] : 0.0;
    const float K = TEEMod::GetTableFactorByFraction(pattern == 5 ? kind5 : kind6, static_cast<float>(f));
    return ByVelocity(K, a, m, kC, q, exactZero);
}

// Which arm gets a factor in patterns 5 and 6, and that factor; the flow-weighted common-arm value of
// pattern 6 under loss type 0 takes each inlet's share of the common flow.
double BranchPatterns(std::array<double, 3>& m, const Arms& a, int16_t pattern, int16_t lossType, int16_t kind5,
                      int16_t kind6, bool exactZero) {
    const int q = a.arm;
    if (pattern == 6 && lossType == 0) {
        if (q != kC || m[kC] == 0.0) return 0.0;
        double weighted = 0.0;
        for (int i : {kA, kB}) {
            std::array<double, 3> own = m;
            const double share = m[i] / m[kC];
            const double factor = BranchFractionFactor(own, a, pattern, i, kind5, kind6, exactZero);
            // Back to the common arm's dynamic pressure.
            const double Vi = Velocity(a, own, i), Vc = Velocity(a, own, kC);
            if (Vc != 0.0) weighted += share * factor * (Vi / Vc) * (Vi / Vc);
        }
        return weighted;
    }
    if (q == kC) return 0.0;
    return BranchFractionFactor(m, a, pattern, q, kind5, kind6, exactZero);
}

// Combining patterns 2 and 4: the inlet arm's factor, or the flow-weighted common-arm factor of loss type 0.
double CombiningFactor(double Kbranch, double Kstraight, const RunGeometry& g, const Arms& a,
                       const std::array<double, 3>& m, int16_t lossType) {
    const int q = a.arm;
    if (lossType == 0) {
        if (q != g.k) return 0.0;
        return ByDynamicPressure(Kbranch, a, m, g.k, kC) * g.r + ByDynamicPressure(Kstraight, a, m, g.k, g.st) * (1 - g.r);
    }
    if (q == kC) return ByDynamicPressure(Kbranch, a, m, g.k, kC);
    if (q == g.st) return ByDynamicPressure(Kstraight, a, m, g.k, g.st);
    return 0.0;
}

double DividingFactor(double Kbranch, double Kstraight, const RunGeometry& g, const Arms& a,
                      const std::array<double, 3>& m) {
    const int q = a.arm;
    if (q == kC) return ByVelocity(Kbranch, a, m, g.k, kC, false);
    if (q == g.st) return ByVelocity(Kstraight, a, m, g.k, g.st, false);
    return 0.0;
}

double SharpDividingStraight(const RunGeometry& g) { return TeeLossFactorB(g.r, g.Fs) * g.r * g.r; }

}  // namespace

double TeeLossFactorA(double r, double F) {
    if (static_cast<float>(F) <= 0.35f) return 1.0;
    if (static_cast<float>(r) <= 0.4f) return 0.9 * (1.0 - r);
    return 0.55;
}

double TeeLossFactorB(double r, double F) {
    if (static_cast<float>(F) <= 0.4f) return 0.4;
    if (static_cast<float>(r) <= 0.5f) return 2.0 * (2.0 * r - 1.0);
    return 0.3 * (2.0 * r - 1.0);
}

double TeeLossFactorC(double r, double F) {
    if (static_cast<float>(F) <= 0.35f) return static_cast<float>(r) <= 0.4f ? 1.1 - 0.7 * r : 0.85;
    return static_cast<float>(r) <= 0.6f ? 1.0 - 0.6 * r : 0.6;
}

int16_t GetTeeFlowPattern(const std::array<int16_t, 3>& s) {
    const int a = s[0], b = s[1], c = s[2];
    if (a >= 1 && b <= 0 && c <= 0) return 1;
    if (a >= 0 && b < 0 && c >= 1) return 2;
    if (a <= 0 && b >= 1 && c <= 0) return 3;
    if (a < 0 && b >= 0 && c >= 1) return 4;
    if (a < 0 && b < 0 && c > 0) return 5;
    if (a > 0 && b > 0 && c < 0) return 6;
    return 0;
}

double ComputeSharpTeeLossFactor(const FlowRun& run, std::array<double, 3>& m, const std::array<int16_t, 3>& /*s*/,
                                 int16_t pattern, int32_t jct, int32_t pipe, double angle) {
    if (LossTypeOf(run, jct) == 2 || pattern == 0) return 0.0;
    const Arms a = ArmsOf(run, jct, pipe, m);
    if (a.arm < 0) return 0.0;
    if (pattern >= 5) return BranchPatterns(m, a, pattern, LossTypeOf(run, jct), 1, 3, true);
    const RunGeometry g = RunGeometryOf(m, a, pattern, angle);
    const double r = g.r, F = g.Fs, c = std::cos(g.theta * kDegToRad);
    if (g.dividing) {
        const double branch = TeeLossFactorC(r, F) * (1 + (r / F) * (r / F) - 2 * (r / F) * c);
        return DividingFactor(branch, SharpDividingStraight(g), g, a, m);
    }
    const double branch = TeeLossFactorA(r, F) * (1 + (r / F) * (r / F) - 2 * (1 - r) * (1 - r) - 2 * c * r * r / F);
    const double straight = g.theta < 75.0 ? 1 - (1 - r) * (1 - r) - 2 * c * r * r / F : 1.55 * r - r * r;
    return CombiningFactor(branch, straight, g, a, m, LossTypeOf(run, jct));
}

double ComputeRoundedTeeLossFactor(const FlowRun& run, std::array<double, 3>& m, const std::array<int16_t, 3>& /*s*/,
                                   int16_t pattern, int32_t jct, int32_t pipe, double angle) {
    if (LossTypeOf(run, jct) == 2 || pattern == 0) return 0.0;
    const Arms a = ArmsOf(run, jct, pipe, m);
    if (a.arm < 0) return 0.0;
    if (pattern >= 5) return BranchPatterns(m, a, pattern, LossTypeOf(run, jct), 2, 4, false);
    const RunGeometry g = RunGeometryOf(m, a, pattern, angle);
    const auto r = static_cast<float>(g.r), F = static_cast<float>(g.Fs), th = static_cast<float>(g.theta);
    if (g.dividing) return DividingFactor(TEEMod::GetTeeLossFactorA(r, F, th), SharpDividingStraight(g), g, a, m);
    return CombiningFactor(TEEMod::GetTeeLossFactorC(r, F, th), TEEMod::GetTeeLossFactorB(r, F, th), g, a, m, LossTypeOf(run, jct));
}

double ComputeAreaChangeTeeLossFactor(const FlowRun& run, std::array<double, 3>& m, const std::array<int16_t, 3>& /*s*/,
                                      int16_t pattern, int32_t jct, int32_t pipe, double angle) {
    if (LossTypeOf(run, jct) == 2 || pattern == 0) return 0.0;
    const Arms a = ArmsOf(run, jct, pipe, m);
    if (a.arm < 0) return 0.0;
    if (pattern >= 5) return BranchPatterns(m, a, pattern, LossTypeOf(run, jct), 1, 3, false);
    const RunGeometry g = RunGeometryOf(m, a, pattern, angle);
    const double r = g.r, F = g.Fs, Fst = g.Fst, c = std::cos(g.theta * kDegToRad);
    const auto rf = static_cast<float>(r), Ff = static_cast<float>(F), th = static_cast<float>(g.theta);
    if (g.dividing) {
        const double branch = 1 + (1 - TEEMod::GetAngleLossFactor(th)) * (r / F) * (r / F) - 2 * (r / F) * c;
        return DividingFactor(branch, TEEMod::GetTeeLossTableE(rf, static_cast<float>(Fst), th), g, a, m);
    }
    const double branch = 1 + (r / F) * (r / F) - (2 / Fst) * (1 - r) * (1 - r) - 2 * c * r * r / F +
                          TEEMod::GetAreaRatioCorrection(Ff, th);
    const double straight = 1 + ((1 - r) / Fst) * ((1 - r) / Fst) - (2 / Fst) * (1 - r) * (1 - r) - 2 * c * r * r / F +
                            TEEMod::GetTeeLossTableD(Ff, th);
    return CombiningFactor(branch, straight, g, a, m, LossTypeOf(run, jct));
}

double ComputeSymmetricalWyeLossFactor(const FlowRun& run, std::array<double, 3>& m,
                                       const std::array<int16_t, 3>& /*s*/, int16_t pattern, int32_t jct, int32_t pipe,
                                       double angle) {
    if (LossTypeOf(run, jct) == 2 || pattern < 5) return 0.0;
    const Arms a = ArmsOf(run, jct, pipe, m);
    if (a.arm < 0) return 0.0;
    const double beta = angle / 2.0;
    std::array<double, 3> r{}, F{};
    for (int i : {kA, kB}) {
        r[i] = std::fabs(m[i] / m[kC]) * a.rho[kC] / a.rho[i];
        if (r[i] > 1.0) r[i] = 1.0;
        if (r[i] < 0.001) {
            r[i] = 0.001;
            if (m[i] != 0.0) m[i] = 0.001 * m[kC] * a.rho[i] / a.rho[kC];
        }
        F[i] = a.area[i] / a.area[kC];
    }
    const int q = a.arm;
    if (pattern == 5) {
        if (q == kC) return 0.0;
        const double x = r[q] / F[q];
        const double K = 1 + (1 - TEEMod::GetAngleLossFactor(static_cast<float>(beta))) * x * x -
                         2 * x * std::cos(beta * kDegToRad);
        return ByVelocity(K, a, m, kC, q, false);
    }
    double t, o, n, l;
    if (beta < 20.0) {
        t = 7.3, o = 0.07, n = 3.7, l = 2.64;
    } else if (beta < 40.0) {
        t = 6.6, o = 0.25, n = 3.0, l = 2.3;
    } else {
        t = 5.6, o = 0.5, n = 2.0, l = 1.8;
    }
    auto Kof = [&](int i) {
        return t * r[i] + o * (std::pow(r[kA], 4) + std::pow(r[kB], 4)) - n * r[i] * r[i] - l;
    };
    if (LossTypeOf(run, jct) == 0) return q == kC ? Kof(kA) * r[kA] + Kof(kB) * r[kB] : 0.0;
    if (q == kC) return 0.0;
    return ByDynamicPressure(Kof(q), a, m, kC, q);
}

double ComputeTeeLossFactor(const FlowRun& run, int32_t jct, int32_t pipe, int32_t teeFlowSet) {
    std::array<double, 3> m{};
    std::array<int16_t, 3> s{};
    const SetupNetwork& net = run.net;
    const auto& stored = run.losses.StoredPipeFlows;
    auto sign = [](double v) -> int16_t { return v > 0.0 ? 1 : v < 0.0 ? -1 : 0; };
    for (int i = 0; i < 3; ++i) {
        const int32_t signedPipe = SignedPipeAtPosition(run, jct, i + 1);
        const int32_t p = std::abs(signedPipe);
        if (p == 0 || p > net.NumPipes()) continue;
        if (teeFlowSet < 0) {
            const int32_t leg = net.Pipe(p).PipeInWhichLeg;
            if (leg >= 1 && leg <= net.NumLegs()) {
                const CLegObject& L = net.Leg(leg);
                m[i] = std::fabs(L.FlowLeg);
                s[i] = static_cast<int16_t>((signedPipe > 0 ? 1 : -1) * L.GetPipeDirectionSign(static_cast<int16_t>(p)) *
                                            sign(L.FlowLeg));
            } else {
                // A pipe outside any leg (a network being built): its own solved flow.
                const double w = run.flow.pipe(p).OutputFlowPipe;
                m[i] = std::fabs(w);
                s[i] = static_cast<int16_t>((signedPipe > 0 ? 1 : -1) * sign(w));
            }
        } else {
            const size_t step = static_cast<size_t>(teeFlowSet);
            const double w = step < stored.size() && static_cast<size_t>(p) < stored[step].size()
                                 ? stored[step][static_cast<size_t>(p)]
                                 : 0.0;
            m[i] = std::fabs(w);
            s[i] = static_cast<int16_t>(GetPipeEndAtJunction(run, p, jct) == 2 ? sign(w) : -sign(w));
        }
    }
    const int16_t pattern = GetTeeFlowPattern(s);
    const double angle = run.losses.jct(jct).Angle;
    double factor = 0.0;
    switch (run.losses.jct(jct).TYType) {
        case 0:
            factor = ComputeSharpTeeLossFactor(run, m, s, pattern, jct, pipe, angle);
            break;
        case 1:
            factor = ComputeRoundedTeeLossFactor(run, m, s, pattern, jct, pipe, angle);
            break;
        case 2:
            factor = ComputeAreaChangeTeeLossFactor(run, m, s, pattern, jct, pipe, angle);
            break;
        case 3:
            factor = ComputeSymmetricalWyeLossFactor(run, m, s, pattern, jct, pipe, angle);
            break;
        default:
            return 0.0;
    }
    if (factor < 0.0 && (s[0] == 0 || s[1] == 0 || s[2] == 0)) return 0.0;
    return factor;
}

}  // namespace SOLVMOD
