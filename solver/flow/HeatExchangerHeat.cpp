/*
 * Works out the heat a stream takes up in an exchanger and moves its inlet state to match. The
 * effectiveness function turns NTU and two capacity rates into the fraction of the largest
 * possible heat. The heat-rate function calls it repeatedly, because specific heat depends on the
 * outlet state being sought. Other types set a heat, enthalpy or temperature directly and solve
 * the state once. The pressure, temperature and enthalpy arguments are both input and output, so
 * the inlet values are copied before being overwritten.
 */
#include "solver/flow/HeatExchangerHeat.h"

#include "foundation/CRawDataSet.h"

#include "solver/flow/SOLVMOD_flow.h"

#include <cmath>

namespace SOLVMOD {

double ComputeHeatExchangerEffectiveness(int16_t configuration, double NTU, double Csys, double Csecond,
                                         double& Cmax, double& Cmin) {
    if (Csys < Csecond) Cmin = Csys, Cmax = Csecond;
    else Cmin = Csecond, Cmax = Csys;
    // Rounding to float turns ratios within about 3e-8 of one into exactly 1, so nearly balanced
    // streams reach the counter-flow limit below. A zero Cmax gives 0 instead of a division by
    // zero.
    const double Cr = Cmax > 0.0 ? static_cast<double>(static_cast<float>(Cmin / Cmax)) : 0.0;
    auto shell1 = [Cr](double ntu) {
        const double s = std::sqrt(1.0 + Cr * Cr), E = std::exp(-ntu * s);
        return 2.0 / (1.0 + Cr + s * (1.0 + E) / (1.0 - E));
    };
    switch (static_cast<HexConfiguration>(configuration)) {
    case HexConfiguration::Parallel: return (1.0 - std::exp(-NTU * (1.0 + Cr))) / (1.0 + Cr);
    case HexConfiguration::CounterFlow:
        // The general relation is 0/0 for balanced streams; its limit there is NTU / (1 + NTU).
        if (std::fabs(1.0 - Cr) < 1e-9) return NTU / (1.0 + NTU);
        return (1.0 - std::exp(-NTU * (1.0 - Cr))) / (1.0 - Cr * std::exp(-NTU * (1.0 - Cr)));
    case HexConfiguration::CrossBothUnmixed:
        if (Cr <= 0.0) return 1.0 - std::exp(-NTU);
        return 1.0 - std::exp((1.0 / Cr) * std::pow(NTU, 0.22) * (std::exp(-Cr * std::pow(NTU, 0.78)) - 1.0));
    case HexConfiguration::CrossSystemMixed:
    case HexConfiguration::CrossSecondaryMixed: {
        if (Cr <= 0.0) return 1.0 - std::exp(-NTU);
        // The copied values make the exact comparison with Cmax reliable. At NTU 1 and Cr 0.5 the
        // result is 0.542 when the mixed stream has Cmax and 0.545 when it has Cmin; for equal
        // rates both formulas agree.
        const double mixedC = configuration == 4 ? Csys : Csecond;
        if (mixedC == Cmax) return (1.0 / Cr) * (1.0 - std::exp(-Cr * (1.0 - std::exp(-NTU))));
        return 1.0 - std::exp(-(1.0 / Cr) * (1.0 - std::exp(-Cr * NTU)));
    }
    case HexConfiguration::ShellTube1Shell: return shell1(NTU);
    case HexConfiguration::ShellTube2Shell: {
        const double e1 = shell1(NTU / 2.0);
        const double F = (1.0 - e1 * Cr) / (1.0 - e1);
        return (F * F - 1.0) / (F * F - Cr);
    }
    default: return 0.0;
    }
}

namespace {

// Must match the configurations that have a relation in the switch above; 7 and 8 set a
// temperature instead.
bool isEffectivenessType(int16_t t) { return (t >= 1 && t <= 6) || t == 9; }

}  // namespace

void ComputeHeatExchangerHeatRate(const FlowRun& run, HeatExchangerData& hex, int32_t pipe, double flow, double& P0,
                                  double& T0, double& H0, double& P, double& T, double& M, double& Z, double& k,
                                  double downstreamP0, double upstreamDensity) {
    // Leaves the state and the last recorded heat rate untouched, and keeps the divisions by m
    // below away from zero.
    if (hex.SpecialConditionSolver == 2 || flow == 0.0) return;
    const double m = std::fabs(flow);
    const double H0in = H0, T0in = T0;
    double Q = 0.0;
    const int16_t t = hex.HexType;
    if (t == 0) {
        Q = hex.HexHeatRate * hex.DesignFactorHeatTransfer;
        H0 += Q / m;
        SolvePipeInletFromEnthalpy(run, pipe, flow, P0, T0, H0, P, T, M, Z, k);
    } else if (isEffectivenessType(t)) {
        const double P0d = downstreamP0 > 0.0 ? downstreamP0 : P0;
        const double Tin = T, Pin = P;
        double Tout = T, Pout = P;
        // Each pass restarts from H0in, so heat does not accumulate; only the mean temperature and
        // pressure used for Cp change between passes.
        for (int pass = 0; pass < 500; ++pass) {
            const double Cp = ComputeSpecificHeat(run, pipe, 0.5 * (Tin + Tout), 0.5 * (Pin + Pout));
            if (run.flow.SolverStatus == Status::kPropertyFailure) return;
            const double Csys = m * Cp;
            const double Cmin0 = hex.HexCSecond > Csys ? Csys : hex.HexCSecond;
            // A secondary stream without capacity ends the loop on the first pass, with Q still 0
            // and the state unchanged.
            if (!(Cmin0 > 0.0)) break;
            // HexU is per hour and Cmin0 per second, hence the 3600.
            const double NTU = hex.HexU / 3600.0 * hex.HexArea / Cmin0;
            double Cmax = 0, Cmin = 0;
            const double eps = ComputeHeatExchangerEffectiveness(t, NTU, Csys, hex.HexCSecond, Cmax, Cmin);
            Q = eps * Cmin * (hex.HexInletTemp - T0in) * hex.DesignFactorHeatTransfer;
            H0 = H0in + Q / m;
            SolvePipeInletFromEnthalpy(run, pipe, flow, P0d, T0, H0, P, T, M, Z, k);
            if (run.flow.SolverStatus == Status::kPropertyFailure) return;
            const double Tnew = ClampTemperatureToPropertyRange(run, T);
            // The relative test at 560 °R accepts a change below 0.056 °R; the absolute one needs
            // less than 0.0001 °R.
            const double change = (hex.RelativeTemperatureTest && Tnew != 0.0) ? std::fabs((Tnew - Tout) / Tnew)
                                                                                : std::fabs(Tnew - Tout);
            Tout = Tnew;
            Pout = P;
            if (change < 1e-4) break;
        }
    } else if (t == 7 || t == 8 || t == 10) {
        if (t == 7) {
            const double Ts = ClampTemperatureToPropertyRange(run, hex.DischargeTemperatureR);
            T0 = ComputeStagnationTemperature(run, pipe, Ts, P, M, k, T0);
        } else if (t == 8) {
            T0 = hex.DischargeTemperatureR;
        } else {
            T0 = T0in + hex.TemperatureRiseR * hex.DesignFactorHeatTransfer;
        }
        T0 = ClampTemperatureToPropertyRange(run, T0);
        SolvePipeInletFromStagnation(run, pipe, flow, P0, T0, H0, P, T, M, Z, k);
        // The stream's own enthalpy change is the heat it received.
        Q = (H0 - H0in) * m;
    } else if (t == 11) {
        H0 += hex.EnthalpyRise * hex.DesignFactorHeatTransfer;
        SolvePipeInletFromEnthalpy(run, pipe, flow, P0, T0, H0, P, T, M, Z, k);
        Q = hex.EnthalpyRise * m * hex.DesignFactorHeatTransfer;
    } else if (t == 12) {
        // The curve may be against volume flow: 2 lbm/s at 0.5 lbm/ft³ is looked up at 4 ft³/s.
        const double x = hex.HeatRateFlowType == 0 ? (upstreamDensity > 0.0 ? m / upstreamDensity : 0.0) : m;
        if (hex.HeatRateData) {
            bool extrapolated = false;
            Q = hex.HeatRateData->GetInterpolatedValueSolverUnits(static_cast<float>(x), 1, true, 0, extrapolated);
        } else {
            double power = 1.0;
            // Coefficients 1, 2, 3 at x = 4 give 1 + 8 + 48 = 57.
            for (double c : hex.HeatRateCurveFitConstantSolver) {
                Q += c * power;
                power *= x;
            }
        }
        Q *= hex.DesignFactorHeatTransfer;
        H0 += Q / m;
        SolvePipeInletFromEnthalpy(run, pipe, flow, P0, T0, H0, P, T, M, Z, k);
    } else {
        // An unknown type must not overwrite the recorded rate with the initial zero.
        return;
    }
    hex.HeatRateSolver = Q;
}

}  // namespace SOLVMOD
