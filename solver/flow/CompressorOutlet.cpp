/*
 * Finds the gas state at a compressor's discharge when the static pressure there is already known.
 * The first solver iterates between a compression path and the pipe-end state until the Mach
 * number settles. The second runs it isentropically for the ideal enthalpy rise, then lets the
 * thermal model rerun it with another exponent or solve the end state again from h0. A
 * SolverStatus of -5 or below ends the work early, leaving the outputs as they stand.
 */
#include "solver/flow/CompressorOutlet.h"

#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

void SolveCompressorOutletFromStaticPressure(const FlowRun& run, int32_t pipe, double W, double Pin, double Tin,
                                             double Zin, double kin, double n, double& P0, double& T0, double& h0,
                                             double P, double& T, double& M, double& Z, double& k) {
    W = std::fabs(W);
    k = kin;
    Z = Zin;
    double prevT = -1.0;
    const int32_t limit = std::max<int32_t>(run.flow.Settings.MaximumLocalIterations, 1);
    double change = 0.0;
    int32_t pass = 0;
    for (; pass < limit; ++pass) {
        const double kavg = (kin + k) / 2.0;
        // With n 0 and both k at 1.4 the exponent is 0.4/1.4 = 0.286, so 530 °R compressed from 50
        // to 100 psia gives about 646 °R.
        const double e = n > 0.0 ? (n - 1.0) / n : (kavg - 1.0) / kavg;
        const double Tnew = Pin > 0.0 && Z != 0.0 ? Zin * Tin * std::pow(P / Pin, e) / Z : Tin;
        const double ratio = Z != 0.0 ? Zin / Z : 1.0;
        // Once Z has moved over 1 % from Zin, only half of each temperature change is taken, to
        // damp the Z–T feedback: 600 towards 620 gives 610. The first pass has no earlier T and
        // takes the full step.
        T = (ratio < 0.99 || ratio > 1.01) && prevT > 0.0 ? prevT + 0.5 * (Tnew - prevT) : Tnew;
        T = ClampTemperatureToPropertyRange(run, T);
        prevT = T;
        const double Mold = M;
        ComputeStagnationFromStatic(run, pipe, W, P0, T0, h0, P, T, M, Z, k);
        if (run.flow.SolverStatus <= -5) return;
        // No flow leaves nothing to converge, and the relative change below would divide by zero.
        if (M == 0.0) return;
        change = std::fabs((M - Mold) / M);
        if (change < 1e-6) break;
    }
    if (pass >= limit) RecordLocalIterationFailure(run, -pipe, "Compressor Mach Number", 209, change, 1e-6);
}

void SolveCompressorOutletToStaticPressure(const FlowRun& run, CompressorMachine& c, int32_t pipe, double W,
                                           double h0in, double Pin, double Tin, double Zin, double kin, double& P0,
                                           double& T0, double& h0, double P, double& T, double& M, double& Z,
                                           double& k) {
    W = std::fabs(W);
    SolveCompressorOutletFromStaticPressure(run, pipe, W, Pin, Tin, Zin, kin, 0.0, P0, T0, h0, P, T, M, Z, k);
    if (run.flow.SolverStatus <= -5) return;
    const double dhs = h0 - h0in;
    ApplyCompressorThermalModel(
        c, W, h0in, dhs, h0,
        [&](double n) {
            SolveCompressorOutletFromStaticPressure(run, pipe, W, Pin, Tin, Zin, kin, n, P0, T0, h0, P, T, M, Z, k);
            return run.flow.SolverStatus > -5;
        },
        [&] { SolvePipeEndStaticState(run, pipe, W, P0, T0, h0, P, T, M, Z, k); });
}

void SetIsothermalDischargeState(const FlowRun& run, int32_t pipe, double W, double R, double P0, double& T0,
                                 double& h0, double& P, double& T, double& M, double& Z, double k) {
    float Cp = 0.0f;
    SolveAmbientTemperaturePipeEnd(run, pipe, T, P0, T0, std::fabs(W), P, M, Z, R, Cp, k);
    if (detail::PropertyFailed(run)) return;
    const double a = ComputeSonicVelocity(run, pipe, T, P, Z, k, R);
    // Static enthalpy plus the kinetic energy of velocity M·a, in heat units.
    h0 = ComputeEnthalpy(run, T, P, pipe) + (M * a) * (M * a) / 2.0 / kGcJ;
}

}  // namespace SOLVMOD
