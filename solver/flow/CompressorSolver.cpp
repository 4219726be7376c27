/*
 * Gives a compressor's pressure rise from its fixed rise, fixed head or curve, and the discharge
 * state that follows from a known stagnation pressure. The discharge solve iterates on temperature
 * and Mach number, first along the isentropic path for the ideal enthalpy rise and then as the
 * machine's thermal model asks.
 */
#include "solver/flow/CompressorSolver.h"

#include "solver/flow/SOLVMOD_flow.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

double ConvertHeadToPressureRise(const CompressorMachine& c, const CompressorSuction& s, double H) {
    // Written as negated comparisons so that NaN also returns zero; k must exceed 1 because the
    // next exponent divides by k − 1.
    if (!(s.P > 0.0) || !(s.T > 0.0) || !(s.k > 1.0)) return 0.0;
    const double eta = c.EfficiencyDecimal > 0.0 ? c.EfficiencyDecimal : 1.0;
    // For k 1.4 and efficiency 1 this is 3.5, the inverse of the isentropic temperature exponent.
    const double n = eta * s.k / (s.k - 1.0);
    // Rg is in ft·lbf/(lbm·°R), so Z Rg T is a head in feet at 1 g; a foot of head is Gravity ft·lbf of work
    // per lbm.
    return s.P * (std::pow(H * s.Gravity / (s.Z * s.Rg * s.T * n) + 1.0, n) - 1.0);
}

double GetCompressorCurveValue(const CompressorMachine& c, double W, double speed, bool staticBasis,
                               bool allowNegative, const CompressorSuction& s) {
    W = std::max(W, 0.0);
    // Parallel machines share the flow, so the curve is read at one machine's part.
    const double Wu = W / std::max<int16_t>(c.NumberParallelPumps, 1);
    if (c.SpecialConditionSolver >= 1 || c.IsFixedFlowCompressor) return 0.0;
    // Fixed rises are those of the whole series: 30 over three machines is 10 each here, and the
    // final multiplication restores 30.
    const double series = std::max<int16_t>(c.NumberSeriesPumps, 1);
    const double x = c.FlowType == 0 ? (s.Density > 0.0 ? Wu / s.Density : 0.0) : Wu;
    double h = 1.0;
    // A fixed pressure rise follows the suction density: half the base density gives half the
    // rise. Without a base density the factor stays 1.
    if (c.CompressorBaseDensity > 0.0) h = std::max(s.Density / c.CompressorBaseDensity, 0.0);
    double dP = 0.0;
    if (c.CompressorType == static_cast<int16_t>(CompressorTypeCode::PressureFixed)) {
        dP = c.PressureRiseSolver / series * c.DesignFactor * h;
    } else if (c.CompressorType == static_cast<int16_t>(CompressorTypeCode::HeadFixed)) {
        dP = ConvertHeadToPressureRise(c, s, c.HeadRiseSolver / series) * c.DesignFactor;
    } else {
        const double sp = speed > 0.0 ? speed : c.SpeedSolver;
        const double r = sp > 0.0 ? x / sp : 0.0;
        // The polynomial is in flow per unit speed, so half the flow at half the speed reads the
        // same point and gives a quarter of the rise.
        const double y = c.Curve[0] + r * (c.Curve[1] + r * (c.Curve[2] + r * (c.Curve[3] + r * c.Curve[4])));
        // Fan laws: the flow scales with the speed and the rise with its square.
        dP = c.DesignFactor * y * sp * sp * h;
        if (c.PressureType == 0) dP = ConvertHeadToPressureRise(c, s, dP);
    }
    if (dP < 0.0 && !allowNegative) dP = 0.0;
    // Shifts the rise only where the curve's basis differs from the one asked for; the two
    // branches are exact opposites.
    if (c.Stagnation == 0 && staticBasis) dP += s.D1 - s.D2;
    else if (c.Stagnation == 1 && !staticBasis) dP += -s.D1 + s.D2;
    return dP * series;
}

namespace {

// One compression path to the discharge stagnation pressure; n 0 is isentropic with the mean k.
void compress(const FlowRun& run, int32_t pipe, double W, double Pin, double Tin, double Zin, double kin, double n,
              double P0, double& T0, double& h0, double& P, double& T, double& M, double& Z, double& k) {
    k = kin;
    Z = Zin;
    double prevT = -1.0;
    const int32_t limit = std::max<int32_t>(run.flow.Settings.MaximumLocalIterations, 1);
    // The incoming P serves as the first static estimate unless it is not positive or exceeds the
    // stagnation pressure, which a static pressure cannot.
    if (!(P > 0.0) || P > P0) P = P0;
    int32_t pass = 0;
    for (; pass < limit; ++pass) {
        const double e = n > 0.0 ? (n - 1.0) / n : ((kin + k) / 2.0 - 1.0) / ((kin + k) / 2.0);
        const double Tnew = Zin * Tin * std::pow(P / Pin, e) / Z;
        const double ratio = Z != 0.0 ? Zin / Z : 1.0;
        T = (ratio < 0.99 || ratio > 1.01) && prevT > 0.0 ? prevT + 0.5 * (Tnew - prevT) : Tnew;
        T = ClampTemperatureToPropertyRange(run, T);
        prevT = T;
        const double Mold = M;
        SolveFixedTemperaturePipeEnd(run, pipe, W, P0, T0, h0, P, T, M, Z, k);
        if (run.flow.SolverStatus <= -5) return;
        // At zero Mach number the absolute change is used, since the relative one would divide by
        // zero.
        const double change = M != 0.0 ? std::fabs((M - Mold) / M) : std::fabs(M - Mold);
        if (change < 1e-6) break;
    }
    if (pass >= limit) RecordLocalIterationFailure(run, pipe, "Compressor Mach Number", 209, 0.0, 1e-6);
}

}  // namespace

void SolveCompressorOutletFromStagnation(const FlowRun& run, CompressorMachine& c, int32_t pipe, double W, double h0in,
                                         double Pin, double Tin, double Zin, double kin, double P0, double& T0,
                                         double& h0, double& P, double& T, double& M, double& Z, double& k) {
    W = std::fabs(W);
    compress(run, pipe, W, Pin, Tin, Zin, kin, 0.0, P0, T0, h0, P, T, M, Z, k);
    if (run.flow.SolverStatus <= -5) return;
    const double dhs = h0 - h0in;
    // Both callbacks write through references into the caller's state, so the last one run decides
    // the discharge values returned. The first reports false when the path solve failed.
    ApplyCompressorThermalModel(
        c, W, h0in, dhs, h0,
        [&](double n) {
            compress(run, pipe, W, Pin, Tin, Zin, kin, n, P0, T0, h0, P, T, M, Z, k);
            return run.flow.SolverStatus > -5;
        },
        [&] { SolvePipeInletFromEnthalpy(run, pipe, W, P0, T0, h0, P, T, M, Z, k); });
}

}  // namespace SOLVMOD
