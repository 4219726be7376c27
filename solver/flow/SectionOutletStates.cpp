// The outlet state of one computing section for a fixed outlet stagnation pressure or Mach number, or the
// length of a Mach step with heat transfer, by the pipe's heat transfer model.
#include <cmath>

#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

using namespace detail;

namespace {

constexpr double kTolerance = 1e-6;

double Kfit(const FlowRun& run, int32_t pipe) {
    const auto& losses = run.flow.PipeLossFactors;
    return pipe >= 0 && pipe < static_cast<int32_t>(losses.size()) ? losses[static_cast<size_t>(pipe)] : 0.0;
}

// f_eff at the mean static state of the section.
float EffectiveFriction(const FlowRun& run, int32_t pipe, double flow, double T, double P) {
    const SolverPipe& p = run.flow.pipe(pipe);
    double rho = 0.0, k = 0.0, a = 0.0;
    float mu = 0.0f;
    const float re = ComputeReynoldsNumber(run, pipe, flow, T, P, 0, 0, rho, k, a, mu);
    const float f = ComputeFrictionFactor(run, pipe, re);
    return p.LengthTotalFeet > 0.0 ? static_cast<float>(f + Kfit(run, pipe) * p.IDFeet / p.LengthTotalFeet) : f;
}

void TakeInletWhereUnset(const PointState& in, PointState& out) {
    if (out.T == 0.0) out.T = in.T;
    if (out.P == 0.0) out.P = in.P;
    if (out.T0 == 0.0) out.T0 = in.T0;
}

double BodyEnergy(double dz, double accel) { return dz * accel * kInverseJ; }

// The enthalpy and stagnation temperature at a section outlet from the heat transfer model; false when the
// model is not one of the four.
bool OutletEnergy(const FlowRun& run, int32_t pipe, double flow, const PointState& in, PointState& out, float& Cp,
                  double dL, SectionTransfer& t, double dz, double accel) {
    const SolverPipe& p = run.flow.pipe(pipe);
    const double m = std::fabs(flow);
    switch (p.HeatTransferModel) {
    case 0: out.h0 = in.h0 - BodyEnergy(dz, accel); return true;
    case 1: return true;
    case 3: {
        double length = dL > p.LengthTotalFeet ? p.LengthTotalFeet : dL;
        out.h0 = dL < 0.0 || m == 0.0 ? in.h0 : in.h0 + p.PipeHeatFlux * length * p.Perimeter * p.HTAreaRatio / m;
        out.h0 -= BodyEnergy(dz, accel);
        return true;
    }
    case 2: {
        TakeInletWhereUnset(in, out);
        const double Tm = (in.T + out.T) / 2.0, Pm = (in.P + out.P) / 2.0;
        Cp = ComputeSpecificHeat(run, pipe, Tm, Pm);
        if (PropertyFailed(run)) return true;
        std::array<double, 7> faces{};
        faces.fill(-1.0);
        ComputeWallHeatTransfer(run, pipe, flow, Tm, Pm, p.AmbientTemperatureDegR, faces, t.U, t.hi);
        if (PropertyFailed(run)) return true;
        const double Ta = p.AmbientTemperatureDegR;
        const double exponent = (m > 0.0 && Cp > 0.0f) ? -dL * t.U * p.Perimeter / (3600.0 * m * Cp) : 0.0;
        out.T0 = Ta + (in.T0 - Ta) * std::exp(exponent);
        out.h0 = in.h0 + Cp * (out.T0 - in.T0) - BodyEnergy(dz, accel);
        return true;
    }
    default: return false;
    }
}

}  // namespace

double MachCoefficientTemperature(double M1, double M2, double k) {
    const double M = (M1 + M2) / 2.0, B = 1.0 + (k - 1.0) / 2.0 * M * M;
    return (1.0 + k * M * M) * B / (1.0 - M * M);
}
double MachCoefficientFriction(double M1, double M2, double k) {
    const double M = (M1 + M2) / 2.0, B = 1.0 + (k - 1.0) / 2.0 * M * M;
    return k * M * M * B / (1.0 - M * M);
}
double MachCoefficientGamma(double M1, double M2, double k) {
    const double M = (M1 + M2) / 2.0, B = 1.0 + (k - 1.0) / 2.0 * M * M;
    return (k * M * M - 1.0) * B / (1.0 - M * M);
}
double MachCoefficientBodyForce(double M1, double M2, double k) {
    const double M = (M1 + M2) / 2.0, B = 1.0 + (k - 1.0) / 2.0 * M * M;
    return 2.0 * B / (1.0 - M * M);
}

void ComputeStateFromMachAndEnthalpy(const FlowRun& run, int32_t pipe, double flow, double& P0, double& T0, double H0,
                                     double& P, double& T, double M, double& Z, double& k) {
    const double eT0 = T0, eP = P, eT = T, eZ = Z, eK = k;
    if (P == 0.0) P = 15.0;
    const SolverPipe& p = run.flow.pipe(pipe);
    const double R = PipeGasConstant(run, pipe);
    int32_t counter = -1, passes = 0;
    double best = 0.0, c = 1.0;
    for (;;) {
        ++passes;
        const double T0prev = T0;
        float cp = 0.0f, mu = 0.0f, cond = 0.0f, re = 0.0f;
        double a = 0.0;
        EvaluateFluidState(run, pipe, T, P, cp, k, Z, a, false, flow, mu, cond, re, false, false);
        if (PropertyFailed(run)) return;
        const double h = H0 - 0.5 * a * a * M * M / kGcJ;
        double V = M * a;
        if (!(V > 0.0)) V = 1e-6;
        const double rho = p.Area > 0.0 ? std::fabs(flow) / (p.Area * V) : 0.0;
        T = ComputeTemperatureFromEnthalpy(run, h, P, pipe);
        P = Z * rho * R * T * kDensityFactor;
        ComputeStagnationState(run, pipe, P, T, M, k, P0, T0, -1.0);
        if (P <= kMinimumPressure) P = kMinimumPressure;
        c = T0 != 0.0 ? std::fabs((T0 - T0prev) / T0) : 0.0;
        if (c < 100.0 * kTolerance && run.flow.Settings.AutoDetectLocal) {
            CheckLocalConvergenceProgress(run, -pipe, "Stagnation Temperature", 301, c, kTolerance, counter, best);
            if (counter == -2 || run.flow.SolverStatus <= -5) break;
        }
        if (c < kTolerance || passes > run.flow.Settings.MaximumLocalIterations) break;
    }
    if (passes == 1 && c < kTolerance) {
        if (eT > 0.0) T = eT;
        auto restore = [](double& v, double e) { if (v != 0.0 && std::fabs((v - e) / v) < 5e-6) v = e; };
        restore(T0, eT0);
        restore(P, eP);
        restore(Z, eZ);
        restore(k, eK);
    }
    if (passes > run.flow.Settings.MaximumLocalIterations)
        RecordLocalIterationFailure(run, -pipe, "Stagnation Temperature", 201, c, kTolerance);
}

void ComputeIsothermalStateFromMach(const FlowRun& run, int32_t pipe, double flow, double& P0, double& T0, double& H0,
                                    double& P, double T, double M, double& Z, double& k) {
    const double eT0 = T0, eP = P, eZ = Z, eK = k;
    if (P == 0.0) P = 15.0;
    const SolverPipe& p = run.flow.pipe(pipe);
    const double R = PipeGasConstant(run, pipe);
    float cp = 0.0f, mu = 0.0f, cond = 0.0f, re = 0.0f;
    double a = 0.0;
    EvaluateFluidState(run, pipe, T, P, cp, k, Z, a, false, flow, mu, cond, re, false, false);
    if (PropertyFailed(run)) return;
    int32_t counter = -1, passes = 0;
    double best = 0.0, c = 1.0;
    for (;;) {
        ++passes;
        const double Pprev = P;
        double V = M * a;
        if (!(V > 0.0)) V = 1e-6;
        const double rho = p.Area > 0.0 ? std::fabs(flow) / (p.Area * V) : 0.0;
        P = Z * rho * R * T * kDensityFactor;
        if (!(P > 0.0)) P = 1e-6;
        EvaluateFluidState(run, pipe, T, P, cp, k, Z, a, false, flow, mu, cond, re, false, false);
        if (PropertyFailed(run)) return;
        c = std::fabs((P - Pprev) / P);
        if (c < 100.0 * kTolerance && run.flow.Settings.AutoDetectLocal) {
            CheckLocalConvergenceProgress(run, -pipe, "Static Pressure", 316, c, kTolerance, counter, best);
            if (counter == -2 || run.flow.SolverStatus <= -5) break;
        }
        if (c < kTolerance || passes > run.flow.Settings.MaximumLocalIterations) break;
    }
    ComputeStagnationState(run, pipe, P, T, M, k, P0, T0, -1.0);
    const double h = ComputeEnthalpy(run, T, P, pipe);
    if (PropertyFailed(run)) return;
    H0 = h + 0.5 * a * a * M * M / kGcJ;
    if (passes == 1 && c < kTolerance) {
        if (eP > 0.0) P = eP;
        auto restore = [](double& v, double e) { if (v != 0.0 && std::fabs((v - e) / v) < 5e-6) v = e; };
        restore(T0, eT0);
        restore(Z, eZ);
        restore(k, eK);
    }
    if (passes > run.flow.Settings.MaximumLocalIterations)
        RecordLocalIterationFailure(run, -pipe, "Static Pressure", 216, c, kTolerance);
}

void ComputeSectionOutletAtPressure(const FlowRun& run, int32_t pipe, double flow, const PointState& in,
                                    PointState& out, float& Cp, double dL, SectionTransfer& t, double dz,
                                    double accel) {
    t.U = t.hi = 0.0;
    const SolverPipe& p = run.flow.pipe(pipe);
    if (p.HeatTransferModel == 1) {
        out.T = in.T;
        SolveFixedTemperaturePipeEnd(run, pipe, flow, out.P0, out.T0, out.h0, out.P, out.T, out.M, out.Z, out.k);
        out.h0 -= BodyEnergy(dz, accel);
        out.T = in.T;
    } else if (OutletEnergy(run, pipe, flow, in, out, Cp, dL, t, dz, accel)) {
        if (PropertyFailed(run)) return;
        SolvePipeInletFromEnthalpy(run, pipe, flow, out.P0, out.T0, out.h0, out.P, out.T, out.M, out.Z, out.k);
    }
    if (PropertyFailed(run) || run.flow.SolverStatus <= -5) return;
    t.feff = EffectiveFriction(run, pipe, flow, (in.T + out.T) / 2.0, (in.P + out.P) / 2.0);
}

void ComputeSectionOutletAtMach(const FlowRun& run, int32_t pipe, double flow, const PointState& in, PointState& out,
                                float& Cp, double dL, SectionTransfer& t, double dz, double accel) {
    t.U = t.hi = 0.0;
    const SolverPipe& p = run.flow.pipe(pipe);
    if (p.HeatTransferModel == 1) {
        out.T = in.T;
        ComputeIsothermalStateFromMach(run, pipe, flow, out.P0, out.T0, out.h0, out.P, out.T, out.M, out.Z, out.k);
        out.h0 -= BodyEnergy(dz, accel);
    } else if (OutletEnergy(run, pipe, flow, in, out, Cp, dL, t, dz, accel)) {
        if (PropertyFailed(run)) return;
        ComputeStateFromMachAndEnthalpy(run, pipe, flow, out.P0, out.T0, out.h0, out.P, out.T, out.M, out.Z, out.k);
    }
    if (PropertyFailed(run) || run.flow.SolverStatus <= -5) return;
    t.feff = EffectiveFriction(run, pipe, flow, (in.T + out.T) / 2.0, (in.P + out.P) / 2.0);
}

void ComputeHeatedSectionLength(const FlowRun& run, int32_t pipe, double flow, const PointState& in, PointState& out,
                                float& Cp, double& dL, SectionTransfer& t, double dz, bool bodyForce, double accel) {
    const SolverPipe& p = run.flow.pipe(pipe);
    const double m = std::fabs(flow);
    const double kbar = (in.k + out.k) / 2.0;
    const double CT = MachCoefficientTemperature(in.M, out.M, kbar);
    const double Cf = MachCoefficientFriction(in.M, out.M, kbar);
    const double Ck = MachCoefficientGamma(in.M, out.M, kbar);
    TakeInletWhereUnset(in, out);
    const double R = PipeGasConstant(run, pipe);
    const double TZ = (in.T * in.Z + out.T * out.Z) / 2.0;
    const double sign = flow >= 0.0 ? 1.0 : -1.0;
    const double Gp = bodyForce && TZ * R != 0.0
                          ? MachCoefficientBodyForce(in.M, out.M, kbar) * accel * sign * p.SinePipe / (TZ * R) * kInverseJ
                          : 0.0;
    const double Tm = (in.T + out.T) / 2.0, Pm = (in.P + out.P) / 2.0, T0m = (in.T0 + out.T0) / 2.0;
    Cp = ComputeSpecificHeat(run, pipe, Tm, Pm);
    if (PropertyFailed(run)) return;
    const double D = p.IDFeet;
    const double numerator = 2.0 * std::log(out.M / in.M) - CT * std::log(out.Z / in.Z) - Ck * std::log(out.k / in.k);
    if (p.HeatTransferModel == 3) {
        const double heat = (m > 0.0 && Cp > 0.0f && T0m > 0.0)
                                ? CT * p.PipeHeatFlux * p.Perimeter1 * p.HTAreaRatio / (m * Cp * T0m) : 0.0;
        dL = numerator / (heat + Cf * t.feff / D + Gp);
        const double length = dL > p.LengthTotalFeet ? p.LengthTotalFeet : dL;
        out.h0 = dL < 0.0 || m == 0.0 ? in.h0 : in.h0 + p.PipeHeatFlux * length * p.Perimeter * p.HTAreaRatio / m;
        out.h0 -= BodyEnergy(dz, accel);
    } else {
        t.feff = EffectiveFriction(run, pipe, flow, Tm, Pm);
        std::array<double, 7> faces{};
        faces.fill(-1.0);
        const double Ta = p.AmbientTemperatureDegR;
        ComputeWallHeatTransfer(run, pipe, flow, Tm, Pm, Ta, faces, t.U, t.hi);
        if (PropertyFailed(run)) return;
        const double V = (m > 0.0 && Cp > 0.0f) ? t.U * p.Perimeter1 / (3600.0 * m * Cp) : 0.0;
        dL = numerator / (CT * V * (T0m > 0.0 ? Ta / T0m - 1.0 : 0.0) + Cf * t.feff / D + Gp);
        if (dL > 0.0) {
            out.T0 = Ta + (in.T0 - Ta) * std::exp(-V * dL);
            out.h0 = in.h0 + Cp * (out.T0 - in.T0) - BodyEnergy(dz, accel);
        } else {
            out.T0 = in.T0;
            out.h0 = in.h0;
        }
    }
    ComputeStateFromMachAndEnthalpy(run, pipe, flow, out.P0, out.T0, out.h0, out.P, out.T, out.M, out.Z, out.k);
}

}  // namespace SOLVMOD
