// Discharge junctions: spray discharges and inline-exit relief valves let the gas leave toward their exit
// pressure through a discharge resistance R (dP = R W²) or, when choked, at their choked flow.
#include <cmath>

#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/JunctionLossInternal.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/JunctionRoles.h"

namespace SOLVMOD {

using namespace jl;
using detail::PropertyFailed;

namespace {

// Dividing by its square multiplies by 144, the square inches in a square foot.
constexpr double kDischargeJunctionsInchesPerFoot = 0.08333333;

// Z or γ at a junction: the first pipe leaving it with a forward flow, else the mean of all its pipe ends.
template <class Member>
double JunctionEndValue(const FlowRun& run, int32_t jct, Member member, double fallback) {
    for (int32_t i = 1; i <= PositionCount(run, jct); ++i) {
        const int32_t s = SignedPipeAtPosition(run, jct, i);
        // A negative index is a pipe that starts here, hence element 1, its inlet end. The first
        // such pipe ends the search even when its value is 0, which gives the fallback.
        if (s < 0 && run.flow.pipe(-s).OutputFlowPipe > 0.0) {
            const double v = (run.flow.pipe(-s).*member)[1];
            return v == 0.0 ? fallback : v;
        }
    }
    double sum = 0.0;
    int32_t count = 0;
    for (int32_t i = 1; i <= PositionCount(run, jct); ++i) {
        const int32_t p = PipeAtPosition(run, jct, i);
        if (p == 0) continue;
        sum += (run.flow.pipe(p).*member)[EndOf(run, p, jct)];
        ++count;
    }
    // No usable value at any end: the neutral value itself, not a fraction of it.
    if (sum == 0.0 || count == 0) return fallback;
    return sum / count;
}

// The flow that the junction's legs (its pipes, while no legs are built) deliver to it.
double DeliveredFlow(const FlowRun& run, int32_t jct) {
    const SetupJct& t = JctTopology(run, jct);
    // Negated so that flow into the junction counts as positive, as in the pipe sum below.
    if (!t.LegsAtJctSigned.empty()) return -GetJctLegFlowSum(run.net, jct);
    double sum = 0.0;
    for (int32_t i = 1; i <= PositionCount(run, jct); ++i) {
        const int32_t s = SignedPipeAtPosition(run, jct, i);
        if (s != 0) sum += (s > 0 ? 1.0 : -1.0) * run.flow.pipe(std::abs(s)).OutputFlowPipe;
    }
    return sum;
}

// |sum of the legs' flows, each added when it runs the way it is signed at the junction|.
double CurveFlow(const FlowRun& run, int32_t jct) {
    const SetupJct& t = JctTopology(run, jct);
    double sum = 0.0;
    auto add = [&](int32_t signedIndex, double flow) {
        // Leg +1 carrying 10 and leg −2 carrying 4 give 10 − 4 = 6. Were leg −2 running backward
        // at −4, it would feed the junction too and the sum would be 14.
        const bool along = (signedIndex > 0) == (flow > 0.0);
        sum += along ? std::fabs(flow) : -std::fabs(flow);
    };
    if (!t.LegsAtJctSigned.empty()) {
        SetupNetwork& net = run.net;
        for (int32_t l : t.LegsAtJctSigned) {
            const int32_t leg = std::abs(l);
            if (leg >= 1 && leg <= net.NumLegs()) add(l, net.Leg(leg).FlowLeg);
        }
    } else {
        for (int32_t i = 1; i <= PositionCount(run, jct); ++i) {
            const int32_t s = SignedPipeAtPosition(run, jct, i);
            if (s != 0) add(s, run.flow.pipe(std::abs(s)).OutputFlowPipe);
        }
    }
    return std::fabs(sum);
}

// Sets R so that dP = R Q² meets the curve at the present flow, which means it must be worked out
// again when the flow changes. Without flow there is no point on the curve and R is negative; for
// any other fit type R keeps the caller's value.
void ResistanceCurve(const FlowRun& run, int32_t jct, double& R) {
    SolverJunction& j = run.losses.jct(jct);
    const double Qt = CurveFlow(run, jct);
    const double rho = j.FlowType == 0 ? ComputeDischargeJunctionDensity(run, jct) : 1.0;
    if (j.CurveFitType == 2) {
        if (!j.RawData || Qt == 0.0) {
            R = -1.0;
            return;
        }
        bool extrapolated = false;
        const double dP = j.RawData->GetInterpolatedValueSolverUnits(static_cast<float>(Qt), 1, true, 0, extrapolated);
        R = dP / (Qt * Qt);
    } else if (j.CurveFitType == 1) {
        if (Qt != 0.0) {
            R = 0.0;
            // Each term is c_k (W/ρ)^k divided by W². With c2 = 4 alone, ρ = 0.5 and W = 2, R = 4
            // / 0.25 = 16, and R W² = 64 equals 4 × (2 / 0.5)². For a curve against mass flow ρ is
            // 1 and drops out.
            for (int k = 0; k <= 4; ++k) R += j.JctLossCoefficients[static_cast<size_t>(k)] / std::pow(rho, k) * std::pow(Qt, k - 2);
            // Also catches NaN, since the comparison is then false.
            if (!(R > 0.0)) R = 1.0;
        } else {
            R = -1.0;
        }
    } else {
        return;
    }
    if (JctTopology(run, jct).NumberOfPipes() > 1) R *= j.DesignFactor;
}

struct DischargeState {
    double k = 1.4, Z = 1, Rg = 0, P0 = 0, T0 = 0, Pe = 0;
};

DischargeState StateOf(const FlowRun& run, int32_t jct) {
    DischargeState s;
    s.k = GetJunctionSpecificHeatRatio(run, jct);
    s.Z = GetJunctionCompressibility(run, jct);
    s.Rg = run.losses.jct(jct).OutputRg;
    // With a single pipe the stagnation state is read at that pipe's end; with more, from the
    // junction's own values.
    if (JctTopology(run, jct).NumberOfPipes() < 2) {
        const int32_t p = PipeAtPosition(run, jct, 1) != 0 ? PipeAtPosition(run, jct, 1) : PipeAtPosition(run, jct, 2);
        const int16_t e = EndOf(run, p, jct);
        s.P0 = run.flow.pipe(p).OutputPressureStag[e];
        s.T0 = run.flow.pipe(p).OutputTemperatureStag[e];
    } else {
        s.P0 = JctPressureStag(run, jct);
        s.T0 = run.losses.jct(jct).OutputTemperatureStag;
    }
    s.Pe = run.losses.jct(jct).JctExitPressure;
    return s;
}

double RecomputedP0(const FlowRun& run, int32_t jct) { return StateOf(run, jct).P0; }

// Choking is tested first because it replaces the resistance law. A closed spray returns with
// IsChoked cleared and its earlier RSpray and FlowOut kept.
void UpdateSpray(const FlowRun& run, int32_t jct) {
    SolverJunction& j = run.losses.jct(jct);
    j.IsChoked = false;
    if (!IsJunctionOpen(run, jct)) return;
    const DischargeState s = StateOf(run, jct);
    const double CdA = j.CdASolver;
    if (CdA > 0.0) {
        const double Wd = DeliveredFlow(run, jct);
        const double F = GetIsentropicFlowParameter(1.0, s.k, s.Z, s.Rg);
        if (s.P0 >= s.Pe) {
            const double Wstar = CdA * s.P0 * F / std::sqrt(std::fabs(s.T0));
            // Flow within half a percent of the sonic flow already counts as choked: for Wstar = 2
            // lbm/s the limit is 1.99. RSpray is then P0 / Wstar, at 100 psia 50, a linear ratio
            // and not the R of dP = R W².
            if (Wd > 0.995 * Wstar) {
                j.IsChoked = true;
                j.RSpray = s.P0 / Wstar;
                j.FlowOut = Wstar;
            }
        } else {
            // The exit pressure is the higher one here, so it drives the sonic flow together with
            // the junction's own stagnation temperature.
            const double Wstar = CdA * s.Pe * F / std::sqrt(std::fabs(j.OutputTemperatureStag));
            if (std::fabs(Wd) > 0.995 * Wstar) {
                j.IsChoked = true;
                j.RSpray = s.Pe / Wstar;
                j.FlowOut = Wstar;
            }
        }
    }
    if (j.IsChoked) return;
    if (j.LossType == 0) {
        const double rho = ComputeDischargeJunctionDensity(run, jct);
        const double c0 = j.JctLossCoefficients[0];
        // From the orifice law dP = W² / (2 ρ c0²), in which c0 acts as the effective area: half
        // the area gives four times the resistance.
        j.RSpray = 1.0 / (2.0 * c0 * c0 * rho * kGc / (kDischargeJunctionsInchesPerFoot * kDischargeJunctionsInchesPerFoot));
    } else if (j.LossType == 3) {
        ResistanceCurve(run, jct, j.RSpray);
    }
    const auto dP = static_cast<float>(RecomputedP0(run, jct) - s.Pe);
    // The sign comes from dP and the size from |dP / R|, so a negative R from a curve without flow
    // acts by its magnitude. At 25 psid and R = 4 the flow is 2.5 lbm/s.
    j.FlowOut = dP == 0.0f ? 0.0 : (dP > 0.0f ? 1.0 : -1.0) * std::sqrt(std::fabs(dP / j.RSpray));
}

// Takes the same course as UpdateSpray, for valves of type 3 in state 0, and puts the flow in
// MDotSpray. Other valves leave with IsChoked cleared and their earlier resistance and flow kept.
void UpdateReliefValve(const FlowRun& run, int32_t jct) {
    SolverJunction& j = run.losses.jct(jct);
    j.IsChoked = false;
    if (GetReliefValveType(run, jct) != 3 || JctTopology(run, jct).State != 0) return;
    const DischargeState s = StateOf(run, jct);
    const double CdA = j.CdASolver;
    const int32_t p1 = PipeAtPosition(run, jct, 1);
    const SolverPipe& pipe1 = run.flow.pipe(p1);
    const int16_t e1 = EndOf(run, p1, jct);
    // Loss type 0 gets its choked flow from the valve calculation, so it needs no CdA.
    if (CdA > 0.0 || j.LossType == 0) {
        const double Wd = DeliveredFlow(run, jct);
        const double F = GetIsentropicFlowParameter(1.0, s.k, s.Z, s.Rg);
        const bool forward = s.P0 >= s.Pe;
        const double P = forward ? s.P0 : s.Pe;
        double Wstar;
        if (j.LossType != 0)
            Wstar = CdA * P * F / std::sqrt(std::fabs(forward ? s.T0 : j.OutputTemperatureStag));
        else
            Wstar = ComputeValveChokedFlow(run, jct, p1, s.T0, P, s.k, s.Z, s.Rg, pipe1.OutputMachNumber[e1]);
        // With P0 at or above the exit pressure the signed flow is compared, so a negative one
        // cannot count as choked; otherwise its magnitude is.
        if ((forward ? Wd : std::fabs(Wd)) > 0.995 * Wstar) {
            j.IsChoked = true;
            j.RSpray = P / Wstar;
            j.MDotSpray = Wstar;
        }
    }
    if (j.IsChoked) return;
    // Follows from dP = K W² / (2 ρ A²), with the density at the pipe end that lies on the
    // junction.
    auto resistanceFromK = [&](double K) {
        const double rho = ComputePipeDensity(run, p1, e1);
        const double A = PipeArea1(run, p1);
        return K / (2.0 * rho * A * A) * kMomentumToPsi;
    };
    if (j.LossType == 1) {
        j.RSpray = pipe1.OutputFlowPipe == 0.0 ? 1.0 : resistanceFromK(j.JctLossCoefficients[0]);
    } else if (j.LossType == 3) {
        ResistanceCurve(run, jct, j.RSpray);
    } else if (j.LossType == 0) {
        const double K = ComputeValveLoss(run, jct, pipe1.OutputFlowPipe, -1, -1);
        j.RSpray = K > 0.0 ? resistanceFromK(K) : 1.0;
    }
    const auto dP = static_cast<float>(RecomputedP0(run, jct) - s.Pe);
    // Unlike the spray, a negative R from a curve without flow means no discharge here; 0.1 is
    // then stored so that RSpray stays positive.
    if (dP != 0.0f && j.RSpray > 0.0) {
        j.MDotSpray = (dP > 0.0f ? 1.0 : -1.0) * std::sqrt(std::fabs(dP / j.RSpray));
    } else {
        j.MDotSpray = 0.0;
        j.RSpray = 0.1;
    }
}

}  // namespace

double GetJunctionCompressibility(const FlowRun& run, int32_t jct) {
    return JunctionEndValue(run, jct, &SolverPipe::OutputZ, 1.0);
}

double GetJunctionSpecificHeatRatio(const FlowRun& run, int32_t jct) {
    return JunctionEndValue(run, jct, &SolverPipe::OutputGamma, 1.4);
}

// Static density from the mean stagnation state and Mach number of the pipe ends whose pipes are
// not choked. When none is left, the first pipe's end is used at Mach 0, where static and
// stagnation state coincide.
double ComputeDischargeJunctionDensity(const FlowRun& run, int32_t jct) {
    double P0 = 0.0, T0 = 0.0, M = 0.0;
    int32_t count = 0;
    for (int32_t i = 1; i <= PositionCount(run, jct); ++i) {
        const int32_t p = PipeAtPosition(run, jct, i);
        if (p == 0 || run.net.Pipe(p).ChokeStatus != 0) continue;
        const int16_t e = EndOf(run, p, jct);
        const SolverPipe& q = run.flow.pipe(p);
        P0 += q.OutputPressureStag[e];
        T0 += q.OutputTemperatureStag[e];
        M += q.OutputMachNumber[e] == 0.0 ? 0.01 : q.OutputMachNumber[e];
        ++count;
    }
    const int32_t p1 = PipeAtPosition(run, jct, 1) != 0 ? PipeAtPosition(run, jct, 1) : PipeAtPosition(run, jct, 2);
    if (count == 0 || M == 0.0) {
        const int16_t e = EndOf(run, p1, jct);
        P0 = run.flow.pipe(p1).OutputPressureStag[e];
        T0 = run.flow.pipe(p1).OutputTemperatureStag[e];
        M = 0.0;
    } else {
        P0 /= count;
        T0 /= count;
        M /= count;
    }
    const double k = GetJunctionSpecificHeatRatio(run, jct);
    // A positive object names a pipe, a negative one a junction.
    const int32_t object = JctTopology(run, jct).NumberOfPipes() == 1 ? p1 : -jct;
    double P = 0.0, T = 0.0;
    ComputeStaticState(run, object, P0, T0, M, k, P, T, -1.0);
    // The resistance formulas divide by the density, so a failed state gives a small positive
    // value and not 0.
    if (!(P > 0.0) || !(T > 0.0)) return 0.1;
    double R = run.losses.jct(jct).OutputRg > 0.0 ? run.losses.jct(jct).OutputRg : -1.0, Z = 0.0;
    return ComputeDensity(run, object, P, T, R, Z);
}

// Works from the pressures, temperatures and flows of the latest solution, so the results hold for
// that state until the next call.
void UpdateDischargeJunctionResistance(const FlowRun& run) {
    for (int32_t jct = 1; jct <= run.net.NumJcts(); ++jct) {
        if (IsType(run, jct, SetupJctType::SprayDischarge))
            UpdateSpray(run, jct);
        else if (IsType(run, jct, SetupJctType::ReliefValve))
            UpdateReliefValve(run, jct);
    }
}

void ApplyPipeLossDesignFactors(const FlowRun& run, const RunSetupParts& setup) {
    UpdateDischargeJunctionResistance(run);
    // Has to run before the loop, which reads the pipe losses; when nothing is linked, the loop
    // takes the values already there.
    if (LossDataPreparation* prep = Link<LossDataPreparation>::get()) prep->SetupLossDataFromRawData(setup, 0);
    FlowSolverData& f = run.flow;
    for (int32_t p = 1; p < static_cast<int32_t>(f.Pipes.size()); ++p) {
        // Pipe numbers start at 1, so entry 0 is not written here.
        if (static_cast<size_t>(p) >= f.PipeLossFactors.size()) f.PipeLossFactors.resize(static_cast<size_t>(p) + 1, 0.0f);
        f.PipeLossFactors[static_cast<size_t>(p)] = run.losses.pipe(p).Losses * f.Pipes[static_cast<size_t>(p)].DesignFactorLosses;
    }
}

}  // namespace SOLVMOD
