// The section march of a pipe (Mach number march, length march and their limited forms): computing sections
// from the inlet, each solved by local iteration on the compressible-flow relations with friction, fittings,
// heat transfer, property changes and a body force, until the outlet or the Mach limit.
#include <cmath>

#include "fluids/SystemProperties.h"
#include "foundation/NumberText.h"
#include "platform/Events.h"
#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "units/UnitsConversion.h"
#include "fluids/FluidsState.h"

namespace SOLVMOD {

using namespace detail;

namespace {

constexpr float kEndFraction = 0.9999999f;
constexpr int32_t kMostSections = 100000;  // a bound no real pipe reaches: the march never loops without end

double LogRatio(double a, double b) { return (a > 0.0 && b > 0.0) ? std::log(a / b) : 0.0; }

// ln(T02/T01), or its difference form where a stagnation temperature is not positive.
double TemperatureLogRatio(double T02, double T01) {
    if (T02 > 0.0 && T01 > 0.0) return std::log(T02 / T01);
    const double mean = (T02 + T01) / 2.0;
    return mean != 0.0 ? (T02 - T01) / mean : 0.0;
}

struct March {
    const FlowRun& run;
    int32_t pipe;
    double flow;
    SolverPipe& p;
    double L, D, R;
    bool bodyOn;
    double sign;

    // The body acceleration (g's) at mid-section.
    double acceleration(double x, double dL) const {
        if (!bodyOn) return 0.0;
        if (FluidsState().SystemProperties.AccelerationSource == 1) {
            const double r = p.ElevationFeetAt[flow >= 0.0 ? 1 : 2] + (x + dL / 2.0) * p.SinePipe;
            const double w = 6.2831854 * std::fabs(FluidsState().SystemProperties.Gravity) / 60.0;
            return -r / kGc * w * w;
        }
        return FluidsState().SystemProperties.Gravity;
    }
    // Section j of the wall profile at a state; the overall and internal coefficients there come back.
    void fillWallSection(int32_t j, const PointState& s, double& U, double& hi) {
        std::array<double, 7> faces{};
        faces.fill(-1.0);
        ComputeWallHeatTransfer(run, pipe, flow, s.T, s.P, p.AmbientTemperatureDegR, faces, U, hi);
        faces[0] = ClampTemperatureToPropertyRange(run, s.T);
        faces[6] = p.AmbientTemperatureDegR;
        for (int i = 0; i <= 6; ++i) p.PipeWallHT.TempProfile(i, j, faces[static_cast<size_t>(i)]);
    }
};

}  // namespace

void MarchLegWithHeatTransfer(const FlowRun& run, int32_t pipe, double flow, PointState& in, PointState& out, float& Cp,
                              double& hydrostatic, double machLimit, bool record) {
    FlowSolverData& fd = run.flow;
    const FlowRunSettings& settings = fd.Settings;
    SolverPipe& p = run.flow.pipe(pipe);
    March mk{run,
             pipe,
             flow,
             p,
             p.LengthTotalFeet,
             p.IDFeet,
             PipeGasConstant(run, pipe),
             p.SinePipe != 0.0f && FluidsState().SystemProperties.Gravity != 0.0f,
             flow >= 0.0 ? 1.0 : -1.0};
    const double L = mk.L, D = mk.D, R = mk.R;
    const bool isothermal = p.HeatTransferModel == 1;
    const int32_t maxLocal = settings.MaximumLocalIterations;
    const double kfit = pipe < static_cast<int32_t>(fd.PipeLossFactors.size()) ? fd.PipeLossFactors[static_cast<size_t>(pipe)] : 0.0;
    hydrostatic = 0.0;
    double Mlim = machLimit;
    if (!(out.M > 0.0) || out.M >= Mlim) out = in;

    RefreshMixture(run, pipe);
    float feff;
    {
        double rho = 0.0, k = 0.0, a = 0.0;
        float mu = 0.0f;
        const float re = ComputeReynoldsNumber(run, pipe, flow, in.T, in.P, 0, 0, rho, k, a, mu);
        if (PropertyFailed(run)) return;
        feff = ComputeFrictionFactor(run, pipe, re) + (L > 0.0 ? static_cast<float>(kfit * D / L) : 0.0f);
    }
    const int16_t method = settings.Method;
    int16_t work = method;
    const double dM = settings.MachSize > 0.0f ? settings.MachSize : 0.01;
    bool start = false;
    double dL = L, Lmax = L;
    if ((method == 2 || method == 4) && feff != 0.0f) {
        work = 3;
        start = true;
        dL = Lmax = method == 2 ? L : L / std::max<int16_t>(p.NumCompSectionsMin, 1);
        p.PipeWallHT.CreateSections(1, false);
        p.NumCompSections = 1;
    } else {
        if (method == 2 || method == 4) work = 3;
        const int16_t n = p.NumCompSectionsMin;
        if (n < 1) {
            dL = L;
            p.PipeWallHT.CreateSections(1, false);
        } else {
            dL = L / n;
            p.PipeWallHT.CreateSections(n, false);
            p.NumCompSections = n;
        }
        if (CommonStrings::IsStringDefined(settings.SegmentUnits)) {
            const double factor = Units::GetLengthFactorFromFeet(settings.SegmentUnits);
            const double step = factor > 0.0 ? settings.Segments / factor : 0.0;
            if (step > 0.0 && step < L) dL = step;
        }
        Lmax = dL;
    }
    auto setupDrop = [&](double length) {
        const double F = feff > 0.0f ? feff : 0.02;
        return in.k * in.M * in.M / 2.0 * length * F / D;
    };
    double dP = setupDrop(dL);
    double U = 0.0, hi = 0.0;
    if (p.HeatTransferModel == 2) {
        mk.fillWallSection(0, in, U, hi);
        if (PropertyFailed(run)) return;
    }
    if (record) {
        PointState s = in;
        RecordPipeSectionResults(run, 0, 0.0, pipe, flow, s.P0, s.T0, s.h0, s.M, s.T, s.P, s.Z, 0.0, feff, U, hi);
        if (PropertyFailed(run)) return;
    }

    double x = 0.0;
    int32_t j = 0;
    while (out.M < Mlim && x <= L * kEndFraction && j < kMostSections) {
        // A pipe marched in thousands of sections takes long enough for the person to notice a window that stands
        // still: the window has its turn between sections (the desktop limits how often).
        platform::DoEvents();
        bool converged = false;
        int32_t kpass = 0, m = 0, s = 0, w = 0;
        double dLprev = dL;
        int32_t counter = -1;
        double best = 0.0;
        double tol, N;
        const char* lastName = "Stagnation Pressure";
        int16_t lastCode = 304;
        double lastChange = 0.0;
        if (work == 3 || work == 5) {
            out.P0 = in.P0 - dP;
            tol = 5e-5;
            N = 1e-5;
        } else {
            out.M = in.M + dM;
            tol = 1e-5;
            N = 0.0;
        }
        auto restartWatch = [&] { counter = -1; best = 0.0; };
        SectionTransfer transfer;
        transfer.feff = feff;
        double dLconverged = dL;
        for (;;) {
            if (converged || kpass > maxLocal || out.M > Mlim) break;
            ++kpass;
            const double a = mk.acceleration(x, dL);
            const double dz = mk.sign * dL * p.SinePipe;
            const double TZ = (in.T * in.Z + out.T * out.Z) / 2.0;
            const double E = mk.bodyOn && TZ * R != 0.0 ? a * dz / (TZ * R) * kInverseJ : 0.0;
            bool gaveUp = false;
            if ((work == 3 || work == 5) && in.M < Mlim - 0.01 - dM && (work != 5 || m < 10)) {
                if (out.P0 < kMinimumPressure) out.P0 = kMinimumPressure;
                const double dPprev = dP;
                ComputeSectionOutletAtPressure(run, pipe, flow, in, out, Cp, dL, transfer, dz, a);
                if (PropertyFailed(run) || fd.SolverStatus < 0) return;
                if (isothermal) Mlim = 0.99 / std::sqrt(out.k);
                const double kbar = (in.k + out.k) / 2.0, Mbar = (in.M + out.M) / 2.0;
                const double X = -(kbar / 2.0) * Mbar * Mbar *
                                     (TemperatureLogRatio(out.T0, in.T0) + dL * transfer.feff / D +
                                      LogRatio(out.Z, in.Z) + LogRatio(out.k, in.k)) - E;
                out.P0 = in.P0 * std::exp(X);
                if (out.P0 <= kMinimumPressure) out.P0 = kMinimumPressure;
                dP = in.P0 - out.P0;
                const double c = dP == 0.0 ? 0.0 : std::fabs((dP - dPprev) / dP);
                lastName = "Stagnation Pressure";
                lastCode = 304;
                lastChange = c;
                if (c < 100.0 * tol && settings.AutoDetectLocal) {
                    CheckLocalConvergenceProgress(run, -pipe, lastName, 304, c, tol, counter, best);
                    gaveUp = counter == -2;
                }
                converged = c < tol || std::fabs(dP - dPprev) < N;
            } else if (work == 3 || work == 5) {
                if (out.M == 0.0) out.M = in.M;
                const double Mprev = out.M;
                ComputeSectionOutletAtMach(run, pipe, flow, in, out, Cp, dL, transfer, dz, a);
                if (PropertyFailed(run) || fd.SolverStatus <= -5) return;
                if (isothermal) Mlim = 0.99 / std::sqrt(out.k);
                const double kbar = (in.k + out.k) / 2.0;
                const double G = MachCoefficientBodyForce(in.M, out.M, kbar) * E;
                const double Y = G + MachCoefficientTemperature(in.M, out.M, kbar) *
                                         (TemperatureLogRatio(out.T0, in.T0) + LogRatio(out.Z, in.Z)) +
                                 MachCoefficientGamma(in.M, out.M, kbar) * LogRatio(out.k, in.k) +
                                 MachCoefficientFriction(in.M, out.M, kbar) * transfer.feff * dL / D;
                out.M = Y < 300.0 ? Mprev + 0.5 * (in.M * std::sqrt(std::exp(Y)) - Mprev) : Mlim;
                if (out.M > Mlim) out.M = Mlim;
                const double c = out.M != 0.0 ? std::fabs((out.M - Mprev) / out.M) : 0.0;
                lastName = "Mach Number";
                lastCode = 306;
                lastChange = c;
                if (c < 100.0 * tol && settings.AutoDetectLocal) {
                    CheckLocalConvergenceProgress(run, -pipe, lastName, 306, c, tol, counter, best);
                    gaveUp = counter == -2;
                }
                converged = c < tol;
            } else {
                if (p.HeatTransferModel == 0 || p.HeatTransferModel == 1) {
                    ComputeSectionOutletAtMach(run, pipe, flow, in, out, Cp, dL, transfer, dz, a);
                    if (PropertyFailed(run) || fd.SolverStatus <= -5) return;
                    if (isothermal) Mlim = 0.99 / std::sqrt(out.k);
                    const double kb = (in.k + out.k) / 2.0;
                    const double Gp = mk.bodyOn && TZ * R != 0.0
                                          ? MachCoefficientBodyForce(in.M, out.M, kb) * a * mk.sign * p.SinePipe / (TZ * R) * kInverseJ
                                          : 0.0;
                    const double num = 2.0 * LogRatio(out.M, in.M) -
                                       MachCoefficientTemperature(in.M, out.M, kb) * (TemperatureLogRatio(out.T0, in.T0) + LogRatio(out.Z, in.Z)) -
                                       MachCoefficientGamma(in.M, out.M, kb) * LogRatio(out.k, in.k);
                    const double den = transfer.feff != 0.0f ? MachCoefficientFriction(in.M, out.M, kb) * transfer.feff / D + Gp : Gp;
                    dL = den != 0.0 ? num / den : L - x;
                } else {
                    ComputeHeatedSectionLength(run, pipe, flow, in, out, Cp, dL, transfer, dz, mk.bodyOn, a);
                    if (PropertyFailed(run) || fd.SolverStatus <= -5) return;
                }
                if (dL < 0.0 || !std::isfinite(dL)) {
                    dL = dLprev > 0.0 ? dLprev / 2.0 : std::fabs(std::isfinite(dL) ? dL : L) / 2.0;
                } else {
                    const double c = dL != 0.0 ? std::fabs((dL - dLprev) / dL) : 0.0;
                    lastName = "Computing Section Length Change";
                    lastCode = 305;
                    lastChange = c;
                    if (c < 100.0 * tol && settings.AutoDetectLocal) {
                        CheckLocalConvergenceProgress(run, -pipe, lastName, 305, c, tol, counter, best);
                        gaveUp = counter == -2;
                    }
                    converged = c < tol || std::fabs(dL - dLprev) < N;
                    dLprev = dL;
                    dLconverged = dL;
                }
            }
            if (fd.SolverStatus <= -5) return;
            ++m;
            bool switched = false;
            // The first applicable rule after a pass.
            if (start && out.M > in.M + dM) {
                work = method;
                if (method == 4) Lmax = L / std::max<int16_t>(p.NumCompSections, 1);
                out.M = in.M + dM;
                const double cf = MachCoefficientFriction(in.M, out.M, in.k) * feff / D;
                dL = cf > 0.0 ? std::min(2.0 * std::log(out.M / in.M) / cf, L) : L;
                dLprev = dL;
                start = false;
                p.PipeWallHT.CreateSections(1, false);
                s = 0;
                kpass = 0;
                converged = false;
                tol = 1e-5;
                N = 0.0;
                restartWatch();
                switched = true;
            } else if (work == 2 && converged && x + dL > L / kEndFraction && s < 3) {
                const double dLM = dLconverged;
                dL = L - x;
                const double P02 = dLM > 0.0 ? in.P0 + (out.P0 - in.P0) * dL / dLM : out.P0;
                out.P0 = P02;
                dP = in.P0 - P02;
                work = 3;
                if (in.M < Mlim - dM) {
                    tol = 5e-5;
                    N = 1e-6;
                    out.M = in.M;
                } else {
                    tol = 1e-5;
                    N = 0.0;
                    out.M = std::min(in.M + dM, Mlim);
                }
                kpass = 0;
                w = 0;
                converged = false;
                restartWatch();
            } else if (!converged && kpass > maxLocal && (work == 4 || work == 5) && w < 2) {
                if (work == 4) {
                    work = 5;
                    dL = Lmax;
                    dP = setupDrop(dL);
                    out.P0 = in.P0 - dP;
                    tol = 5e-5;
                } else {
                    work = 4;
                    out.M = in.M + dM;
                    tol = 1e-5;
                }
                N = 1e-6;
                w = 2;
                s = 0;
                kpass = 0;
                restartWatch();
            } else if (converged && (work == 4 || work == 5) && s < 2) {
                if (work == 4 && (dL > Lmax || x + dL > L / kEndFraction)) {
                    const double dLM = dL;
                    work = 5;
                    tol = 5e-5;
                    N = 1e-6;
                    if (dL > Lmax) {
                        dL = Lmax;
                        if (x + dL > L / kEndFraction) dL = L - x;
                        ++s;
                        w = 1;
                    } else {
                        dL = L - x;
                        w = 0;
                    }
                    out.P0 = dLM > 0.0 ? in.P0 + (out.P0 - in.P0) * dL / dLM : out.P0;
                    dP = in.P0 - out.P0;
                    kpass = 0;
                    converged = false;
                    restartWatch();
                } else if (work == 5 && out.M > in.M + dM) {
                    work = 4;
                    out.M = in.M + dM;
                    tol = 1e-5;
                    N = 1e-6;
                    ++s;
                    w = 1;
                    kpass = 0;
                    converged = false;
                    restartWatch();
                }
            }
            if (m == 50) RecordLocalIterationFailure(run, 0, "Leg March", 321, -0.9e30, -0.9e30);
            if (m >= 50 && !switched) break;
            if (gaveUp) break;
        }
        if (kpass > maxLocal) RecordLocalIterationFailure(run, -pipe, lastName, lastCode, lastChange, tol);
        if ((isothermal && out.M > 1.0 / std::sqrt(out.k)) || (!isothermal && out.M > 1.0)) break;

        double sectionHydrostatic = 0.0;
        if (mk.bodyOn) {
            double Ri = R, Ro = R, zi = in.Z, zo = out.Z;
            const double rhoIn = ComputeDensity(run, pipe, in.P, in.T, Ri, zi);
            const double rhoOut = ComputeDensity(run, pipe, out.P, out.T, Ro, zo);
            if (PropertyFailed(run)) return;
            sectionHydrostatic = (rhoIn + rhoOut) / 2.0 * dL * p.SinePipe * 0.08333333 * 0.08333333 * mk.acceleration(x, dL);
            hydrostatic += sectionHydrostatic;
        }
        x += dL;
        in = out;
        ++j;
        p.NumCompSections = static_cast<int16_t>(std::min<int32_t>(j, 32767));
        U = transfer.U;
        hi = transfer.hi;
        feff = transfer.feff;
        if (p.HeatTransferModel == 2) {
            if (p.PipeWallHT.NumSections() < j) p.PipeWallHT.CreateSections(j, true);
            double wallU = 0.0, wallHi = 0.0;
            mk.fillWallSection(j, in, wallU, wallHi);
            if (PropertyFailed(run)) return;
        }
        if (record) {
            PointState r = in;
            RecordPipeSectionResults(run, j, x, pipe, flow, r.P0, r.T0, r.h0, r.M, r.T, r.P, r.Z, sectionHydrostatic,
                                     feff, U, hi);
            if (PropertyFailed(run)) return;
        }
        if ((work == 3 || work == 5) && x + dL > L / kEndFraction) dL = L - x;
        if (!(dL > 0.0)) break;
    }
}

}  // namespace SOLVMOD
