// The lumped methods: a pipe as one constant-area segment whose friction and fittings resistance is one
// fL/D, with its outlet from the closed-form Fanno (adiabatic) or isothermal relations, and the flow of a
// single-pipe leg driven by its two end pressures.
#include <algorithm>
#include <cmath>

#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

using namespace detail;

float ComputeLumpedResistance(const FlowRun& run, int32_t pipe, double flow, double T, double P, float& fe) {
    const SolverPipe& p = run.flow.pipe(pipe);
    double rho = 0.0, k = 0.0, a = 0.0;
    float mu = 0.0f;
    const float re = ComputeReynoldsNumber(run, pipe, flow, T, P, 0, 0, rho, k, a, mu);
    const float f = ComputeFrictionFactor(run, pipe, re);
    const auto& losses = run.flow.PipeLossFactors;
    const float Kp = pipe >= 0 && pipe < static_cast<int32_t>(losses.size()) ? losses[static_cast<size_t>(pipe)] : 0.0f;
    const float D = static_cast<float>(p.IDFeet), L = static_cast<float>(p.LengthTotalFeet);
    // Without length or diameter the divisions below have no meaning, so only the fittings count
    // and fe stays the plain friction factor. The negated tests catch NaN too.
    if (!(L > 0.0f) || !(D > 0.0f)) {
        fe = f;
        return Kp;
    }
    fe = f + Kp * D / L;
    return fe * L / D;
}

namespace {

void RecordLumpedEnds(const FlowRun& run, int32_t pipe, double flow, const PointState& in, const PointState& out,
                      float fe) {
    PointState a = in, b = out;
    RecordPipeSectionResults(run, 0, 0.0, pipe, flow, a.P0, a.T0, a.h0, a.M, a.T, a.P, a.Z, 0.0, fe, 0.0, 0.0);
    if (PropertyFailed(run)) return;
    // The outlet closes the sections the pipe is set to take; the sections after the solve fill those between.
    const int32_t outlet = std::max<int32_t>(run.flow.pipe(pipe).NumCompSections, 1);
    RecordPipeSectionResults(run, outlet, run.flow.pipe(pipe).LengthTotalFeet, pipe, flow, b.P0, b.T0, b.h0, b.M, b.T,
                             b.P, b.Z, 0.0, fe, 0.0, 0.0);
}

// A pipe without flow: its two ends at the inlet's state, one section long, as the sections after the solve take
// it. Without them its records would be those of whatever flow marched it last.
void RecordLumpedRest(const FlowRun& run, int32_t pipe, const PointState& in) {
    float fe = 0.0f;
    ComputeLumpedResistance(run, pipe, 0.0, in.T, in.P, fe);
    if (PropertyFailed(run)) return;
    PointState a = in, b = in;
    a.M = b.M = 0.0;
    RecordPipeSectionResults(run, 0, 0.0, pipe, 0.0, a.P0, a.T0, a.h0, a.M, a.T, a.P, a.Z, 0.0, fe, 0.0, 0.0);
    if (PropertyFailed(run)) return;
    RecordPipeSectionResults(run, 1, run.flow.pipe(pipe).LengthTotalFeet, pipe, 0.0, b.P0, b.T0, b.h0, b.M, b.T, b.P,
                             b.Z, 0.0, fe, 0.0, 0.0);
}

}  // namespace

// Finds the outlet Mach number from the inlet's and the pipe's fL/D, then takes T and P from
// ratios to the sonic state. T0 and h0 carry over because no heat is exchanged. When a property or
// the Mach solution fails, out is left as the caller passed it, so the status must be checked
// before out is used.
void MarchLumpedAdiabaticPipe(const FlowRun& run, int32_t pipe, double flow, const PointState& in, PointState& out,
                              float, bool recordSections) {
    if (!(in.M > 0.0)) {
        out = in;
        if (recordSections) RecordLumpedRest(run, pipe, in);
        return;
    }
    float fe = 0.0f;
    const float fLD = ComputeLumpedResistance(run, pipe, flow, in.T, in.P, fe);
    if (PropertyFailed(run)) return;
    bool choked = false;
    double Mu = in.M;
    double M2 = SolveAdiabaticMachNumber(run, in.M, 2, in.k, fLD, choked, Mu);
    // Choking is tested before the status: a choked pipe goes on with a sonic outlet, and only a
    // failure without choking ends the march.
    if (choked) M2 = 1.0;
    else if (run.flow.SolverStatus != 0)
        return;
    const double k = in.k;
    out.M = M2;
    out.k = k;
    out.Z = in.Z;
    out.T0 = in.T0;
    out.h0 = in.h0;
    // E and D1 are T/T* at outlet and inlet. From Mach 0.5 to a choked outlet with k 1.4, D1 is
    // 2.4/2.1 = 1.1429 and E is 1, so T falls to 0.875 of the inlet's and P to 0.5 × √0.875 =
    // 0.4677.
    const double E = (k + 1.0) / (2.0 + (k - 1.0) * M2 * M2);
    const double D1 = (k + 1.0) / (2.0 + (k - 1.0) * in.M * in.M);
    out.T = in.T * E / D1;
    out.P = in.P * (in.M / M2) * std::sqrt(E / D1);
    float cp = -1.0f;
    out.P0 = ComputeStagnationPressure(run, pipe, out.P, M2, k, out.T0, out.T, cp);
    if (recordSections) RecordLumpedEnds(run, pipe, flow, in, out, fe);
}

void MarchLumpedIsothermalPipe(const FlowRun& run, int32_t pipe, double flow, const PointState& in, PointState& out,
                               float, bool recordSections) {
    if (!(in.M > 0.0)) {
        out = in;
        if (recordSections) RecordLumpedRest(run, pipe, in);
        return;
    }
    float fe = 0.0f;
    const float fLD = ComputeLumpedResistance(run, pipe, flow, in.T, in.P, fe);
    if (PropertyFailed(run)) return;
    bool choked = false;
    double Mu = in.M;
    double M2 = SolveIsothermalMachNumber(run, in.M, 2, in.k, fLD, choked, Mu, 1.0);
    // Isothermal flow chokes at 1/√k, below Mach 1: about 0.845 for k 1.4.
    if (choked) M2 = 1.0 / std::sqrt(in.k);
    else if (run.flow.SolverStatus != 0)
        return;
    out.M = M2;
    out.k = in.k;
    out.Z = in.Z;
    out.T = in.T;
    // At constant T the product of P and M is constant, so going from Mach 0.1 to 0.2 halves the
    // pressure.
    out.P = in.P * in.M / M2;
    // With T held, the stagnation temperature changes with the Mach number. T0 and h0 are
    // therefore worked out anew here, h0 as the static enthalpy plus the velocity term, instead of
    // being copied from the inlet.
    ComputeStagnationState(run, pipe, out.P, out.T, M2, out.k, out.P0, out.T0, -1.0);
    const double a2 = ComputeSonicVelocity(run, pipe, out.T, out.P, in.Z, in.k, PipeGasConstant(run, pipe));
    const double h = ComputeEnthalpy(run, out.T, out.P, pipe);
    if (PropertyFailed(run)) return;
    out.h0 = h + (a2 * M2) * (a2 * M2) / 2.0 / kGcJ;
    if (recordSections) RecordLumpedEnds(run, pipe, flow, in, out, fe);
}

// Iterates on the inlet Mach number, since friction depends on the flow being sought. Method 7 is
// solved as isothermal, any other as adiabatic. On success the outlet end of the pipe is filled
// and the inlet gets its Mach number; on a failure the flow of the last pass is returned, so
// callers must look at the status.
double SolveLumpedPipeFlow(const FlowRun& run, int32_t pipe, int16_t inletEnd, double P01, double P02, double T0,
                           double h01, bool& choked) {
    SolverPipe& p = run.flow.pipe(pipe);
    const bool isothermal = run.flow.Settings.Method == 7;
    const int in = inletEnd == 2 ? 2 : 1, out = 3 - in;
    const double k = p.OutputGamma[in] > 1.0 ? p.OutputGamma[in] : 1.4;
    const double Z = p.OutputZ[in] > 0.0 ? p.OutputZ[in] : 1.0;
    const double R = PipeGasConstant(run, pipe);
    const double A = p.Area;
    const double rootT0 = std::sqrt(std::fabs(T0));
    auto F = [&](double M) { return GetIsentropicFlowParameter(M, k, Z, R); };
    auto parameter = [&](double M) { return isothermal ? ComputeIsothermalParameter(M, k) : ComputeFannoParameter(M, k); };
    auto mach = [&](double m, double P0) {
        return static_cast<double>(ComputeMachFromFlowParameter(run, ComputeFlowParameter(P0, T0, m, A), Z, k, R));
    };
    auto resistance = [&](double m, double T, double P) {
        float fe = 0.0f;
        return ComputeLumpedResistance(run, pipe, m, T, P, fe);
    };

    const double Fstar = F(1.0);
    // The choking test takes the flow mc that would leave at Mach 1 with P02, and the inlet Mach
    // number it needs at P01. Dc is the fL/D from there to choking. If Dc exceeds the pipe's own
    // resistance, the pipe can pass more than mc, so its outlet is choked.
    const double mc = rootT0 > 0.0 ? A * P02 * Fstar / rootT0 : 0.0;
    const double estimate = mach(mc, P01);
    const double Dc = parameter(estimate);
    double P2 = 0.0, T2 = 0.0;
    ComputeStaticState(run, pipe, P02, T0, 1.0, k, P2, T2, -1.0);
    float fLD = resistance(mc, T2, P2);
    // The Mach number stored by an earlier solution is the first guess unless it lies above the
    // estimate. Zero must be replaced: it gives zero flow, and the scaling of m below could never
    // leave it.
    double M1 = p.OutputMachNumber[in] <= estimate ? p.OutputMachNumber[in] : estimate / 2.0;
    if (M1 == 0.0) M1 = 0.1;

    double m = 0.0, M2 = 0.0, change = 1.0;
    choked = Dc > fLD || P02 == 0.0;
    if (choked) {
        M2 = isothermal ? 1.0 / std::sqrt(k) : 1.0;
        // With the outlet Mach number fixed, each pass solves back along the pipe for the inlet's,
        // then renews the friction at the new flow.
        for (int pass = 1; pass <= 501; ++pass) {
            m = rootT0 > 0.0 ? A * P01 * F(M1) / rootT0 : 0.0;
            double P1 = 0.0, T1 = 0.0;
            ComputeStaticState(run, pipe, P01, T0, M1, k, P1, T1, -1.0);
            fLD = resistance(m, T1, P1);
            if (PropertyFailed(run)) return m;
            bool c = false;
            double guess = M1;
            const double Mnew = isothermal ? SolveIsothermalMachNumber(run, M2, 1, k, fLD, c, guess, 1.0)
                                           : SolveAdiabaticMachNumber(run, M2, 1, k, fLD, c, guess);
            change = std::fabs(Mnew - M1);
            M1 = Mnew;
            if (change < 9.999999747378752e-6) break;
        }
        m = rootT0 > 0.0 ? A * P01 * F(M1) / rootT0 : 0.0;
        const double F2 = F(M2);
        // The given P02 no longer holds at a choked outlet. It is replaced by the stagnation
        // pressure that passes m at M2, which equals P01·F(M1)/F(M2).
        P02 = F2 > 0.0 && A > 0.0 ? m * rootT0 / (A * F2) : P02;
    } else {
        m = rootT0 > 0.0 ? A * P01 * F(M1) / rootT0 : 0.0;
        M2 = mach(m, P02);
        for (int pass = 1; pass <= 501; ++pass) {
            double P1 = 0.0, T1 = 0.0;
            ComputeStaticState(run, pipe, P01, T0, M1, k, P1, T1, -1.0);
            fLD = resistance(m, T1, P1);
            if (PropertyFailed(run)) return m;
            // The fL/D that the two Mach numbers would use up, compared with what the pipe has.
            // Flow goes roughly with its square root.
            const double drive = parameter(M1) - parameter(M2);
            // Without resistance or without a drive the flow of the last pass stands.
            const double mnew = (fLD > 0.0f && drive > 0.0) ? m * std::sqrt(drive / fLD) : m;
            // Half steps damp the iteration: a drive four times fLD asks for 2m, and m moves to
            // 1.5m.
            m = m + 0.5 * (mnew - m);
            const double M1new = mach(m, P01);
            M2 = mach(m, P02);
            change = std::fabs(M1new - M1);
            M1 = M1new;
            if (change < 9.999999747378752e-6) break;
        }
    }
    // Passes that run out while M1 still moves by no more than 1e-4 are accepted; only a larger
    // change is a failure.
    if (change >= 9.999999747378752e-6 && change > 1e-4) {
        run.flow.SolverStatus = isothermal ? Status::kIsothermalMach : Status::kAdiabaticMach;
        return m;
    }
    ComputeStaticState(run, pipe, P02, T0, M2, k, P2, T2, -1.0);
    // This inlet value is also the starting guess of the next call for the same end.
    p.OutputMachNumber[in] = M1;
    p.OutputMachNumber[out] = M2;
    p.OutputTemperatureStag[out] = T0;
    p.OutputEnthalpyStag[out] = h01;
    p.OutputPressureStag[out] = P02;
    p.OutputZ[out] = Z;
    p.OutputGamma[out] = k;
    double Rg = R, z = Z;
    p.OutputASonic[out] = ComputeSonicVelocity(run, pipe, T2, P2, Z, k, R);
    p.OutputRhoStatic[out] = ComputeDensity(run, pipe, P2, T2, Rg, z);
    if (PropertyFailed(run)) return m;
    p.OutputTemperatureStatic[out] = T2;
    p.OutputPressureStatic[out] = P2;
    return m;
}

}  // namespace SOLVMOD
