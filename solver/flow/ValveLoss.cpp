// Valves described by a flow coefficient Cv: the gas sizing relations of ANSI/ISA-75.01.01 (IEC 60534-2-1)
// in US customary units (W lb/h, P psia, rho lbm/ft³, d inches), turned into a loss factor, a flow at given
// pressures, the Cv a valve needs, and its choke test.
#include <cmath>
#include <exception>

#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/JunctionLossInternal.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

using namespace jl;
using detail::PropertyFailed;

namespace {

// Coefficient of the turbulent relation W = 63.3 FP Cv Y sqrt(x P1 rho1), with W in lb/h. Solver
// flows are per second, so the code using it multiplies or divides by 3600.
constexpr double kTurbulentN = 63.3;
// The expansion factor at choking. The relations' rounded 0.667 is taken as the exact 2/3 that the
// expansion factor 1 − x/(3 Fγ xT) reaches at x = Fγ xT, so the flow and the loss are continuous there.
constexpr double kChokedY = 2.0 / 3.0;
// Coefficient of the non-turbulent relation W = 13.7 Cv FR sqrt((P1² − P2²) M / T1), which has no
// expansion factor and no FP.
constexpr double kNonTurbulentN = 13.7;
constexpr double kFeetPerInch = 0.08333333;
// Limit for one TurbulentPass call. A loss evaluation can make two calls, so the step counter can
// reach twice this number.
constexpr int32_t kMaxNewtonSteps = 100001;

// The valve's sizing inputs after the per-type rules in ValveDataOf. The defaults of 1 leave the
// relations unchanged, so a control valve, which gets no FD or FL there, is computed with both at
// 1.
struct ValveData {
    double Cv = 0, xT = 0, FP = 1, FD = 1, FL = 1, dInches = 0;
};

bool IsValveType(const FlowRun& run, int32_t jct, SetupJctType t) { return IsType(run, jct, t); }

// The diameter of a valve without its own: the pipe feeding it, else the one it feeds.
double ValveInletDiameterFeet(const FlowRun& run, int32_t jct) {
    int32_t upstream = 0, downstream = 0;
    for (int32_t i = 1; i <= PositionCount(run, jct); ++i) {
        // The sign of the pipe number gives its side: positive feeds the junction, negative is fed
        // by it. The first pipe found on each side is kept.
        const int32_t s = SignedPipeAtPosition(run, jct, i);
        if (s > 0 && upstream == 0) upstream = s;
        if (s < 0 && downstream == 0) downstream = -s;
    }
    if (upstream != 0) return run.flow.pipe(upstream).IDFeet;
    if (downstream != 0) return run.flow.pipe(downstream).IDFeet;
    return 0.0;
}

// Gathers Cv, xT and diameter for one junction. Callers may overwrite Cv or xT in the returned
// copy, which leaves the junction itself untouched.
ValveData ValveDataOf(const FlowRun& run, int32_t jct) {
    const SolverJunction& j = run.losses.jct(jct);
    ValveData v;
    v.FP = j.Valve->FP;
    const bool control = IsValveType(run, jct, SetupJctType::ControlValve);
    if (control) {
        v.Cv = j.Valve->FullOpenLoss;
        v.xT = j.Valve->FullOpenXt;
    } else {
        // Types other than the control valve scale their Cv by the loss multiplier: a value of 50
        // with a multiplier of 1.1 gives 55.
        v.Cv = j.LossValueRun * j.LossMultiplierValue;
        v.xT = IsValveType(run, jct, SetupJctType::Valve) ? j.XT : j.XtSolver;
        v.FD = j.Valve->FD;
        v.FL = j.Valve->FL * j.Valve->FLMultiplier;
    }
    // With a piping geometry factor other than 1, the xT that belongs to the valve with its
    // fittings replaces the valve's own. This has to come after the per-type choice above, which
    // it overrides for control valves too.
    if (v.FP != 1.0) v.xT = j.Valve->XtpSolver;
    // FD multiplies the Reynolds number, so a zero entry is read as not given and becomes the
    // neutral 1.
    if (v.FD == 0.0) v.FD = 1.0;
    double d = control ? j.Valve->IDSolver : j.Valve->IDSolver * j.Valve->IDMultiplier;
    // Written as a negated comparison so that a NaN diameter also falls back to the connected
    // pipe, not just zero or a negative value.
    if (!(d > 0.0)) d = ValveInletDiameterFeet(run, jct);
    v.dInches = d / kFeetPerInch;
    return v;
}

// Decides which junctions use the Cv relations. The choking functions and GetValveCv branch on it,
// so a loss type added here changes all of them together. The accepted loss types differ by
// junction type, and a control valve also needs model status 2 or 6.
bool IsCvValve(const FlowRun& run, int32_t jct) {
    const SetupJct& t = JctTopology(run, jct);
    const int16_t lt = run.losses.jct(jct).LossType;
    switch (static_cast<SetupJctType>(t.JctType)) {
    case SetupJctType::Valve: return lt == 0 || lt == 6;
    case SetupJctType::CheckValve:
    case SetupJctType::ReliefValve: return lt == 0;
    case SetupJctType::ControlValve:
        return (lt == 0 || lt == -2) && (t.ModelStatus == 2 || t.ModelStatus == 6);
    default: return false;
    }
}

// The states on both sides of a valve for a flow direction.
struct ValveStates {
    // P01, T01 and P02 are stagnation values; P1, T1, rho1 and P2 are static. The sizing relations
    // work on the static ones, the loss factor on the difference of the stagnation ones. Fg is
    // gamma / 1.4, so a gas with gamma 1.3 gets about 0.929.
    double P01 = 0, T01 = 0, P1 = 0, T1 = 0, rho1 = 0, Fg = 1, P02 = 0, P2 = 0;
    // Zero means that no pipe was recorded on that side. Users of the struct then take the pipe on
    // the other side for gas properties.
    int32_t upstreamPipe = 0, downstreamPipe = 0;
    int16_t upstreamEnd = 1, downstreamEnd = 1;
};

// Fills the upstream side from a pipe end: static pressure and temperature are derived from the
// stagnation values and the Mach number there, and density is taken at the same end.
void PipeSideUpstream(const FlowRun& run, int32_t pipe, int16_t end, ValveStates& s) {
    const SolverPipe& p = run.flow.pipe(pipe);
    s.upstreamPipe = pipe;
    s.upstreamEnd = end;
    s.P01 = p.OutputPressureStag[end];
    s.T01 = p.OutputTemperatureStag[end];
    ComputeStaticState(run, pipe, s.P01, s.T01, p.OutputMachNumber[end], p.OutputGamma[end], s.P1, s.T1, -1.0);
    s.rho1 = ComputePipeDensity(run, pipe, end);
    s.Fg = p.OutputGamma[end] / 1.4;
}

// Only pressures are needed downstream, so no temperature or density is stored for this side.
void PipeSideDownstream(const FlowRun& run, int32_t pipe, int16_t end, ValveStates& s) {
    const SolverPipe& p = run.flow.pipe(pipe);
    s.downstreamPipe = pipe;
    s.downstreamEnd = end;
    s.P02 = p.OutputPressureStag[end];
    float Cp = 0.0f;
    s.P2 = ComputeStaticPressure(run, pipe, s.P02, p.OutputMachNumber[end], p.OutputGamma[end],
                                 p.OutputTemperatureStag[end], -1.0, Cp);
}

// Positive means flow from the pipe at position 1 to the one at position 2. With a single pipe,
// positive means that pipe feeds the valve and negative that the junction itself is the source. At
// least one pipe must be connected, since its end state is read in either case.
ValveStates StatesFor(const FlowRun& run, int32_t jct, bool positive) {
    ValveStates s;
    const int32_t p1 = PipeAtPosition(run, jct, 1), p2 = PipeAtPosition(run, jct, 2);
    const bool twoPipes = p1 != 0 && p2 != 0;
    const int32_t only = p1 != 0 ? p1 : p2;
    if (positive) {
        PipeSideUpstream(run, only, EndOf(run, only, jct), s);
        if (GetReliefValveType(run, jct) == 3) {
            // This relief valve type discharges to its own exit pressure, so the downstream pipe's
            // pressure is not used. The pipe is still recorded, because the molar mass and the
            // loss reference pipe are looked up through it.
            s.P02 = s.P2 = run.losses.jct(jct).JctExitPressure;
            if (twoPipes) {
                s.downstreamPipe = p2;
                s.downstreamEnd = EndOf(run, p2, jct);
            }
        } else if (twoPipes) {
            PipeSideDownstream(run, p2, EndOf(run, p2, jct), s);
        } else {
            // Without a downstream pipe there is no velocity to account for, so the junction's
            // stagnation pressure serves as both static and stagnation pressure. The reverse case
            // below does the same for the upstream side.
            s.P02 = s.P2 = JctPressureStag(run, jct);
        }
        return s;
    }
    if (twoPipes) {
        PipeSideUpstream(run, p2, EndOf(run, p2, jct), s);
        PipeSideDownstream(run, p1, EndOf(run, p1, jct), s);
        return s;
    }
    const SolverPipe& p = run.flow.pipe(only);
    const int16_t e = EndOf(run, only, jct);
    s.P01 = s.P1 = JctPressureStag(run, jct);
    s.T01 = s.T1 = run.losses.jct(jct).OutputTemperatureStag;
    double R = p.OutputRg[e], Z = p.OutputZ[e];
    // Density is evaluated at the junction's pressure and temperature, with the gas constant and
    // compressibility of the only pipe as inputs.
    s.rho1 = ComputeDensity(run, only, s.P1, s.T1, R, Z);
    s.Fg = p.OutputGamma[e] / 1.4;
    PipeSideDownstream(run, only, e, s);
    return s;
}

// Factor of at most 1 that lowers the flow below Re 10000. The lower of a laminar and a
// transitional estimate wins. Example: Cv 40 and d 2 in give a ratio of 10 and n ≈ 8.89; at Re 100
// with FL 1 the laminar estimate is 0.775 and the transitional one 0.618, so FR is 0.618.
double ReynoldsFactor(const ValveData& v, double Re) {
    const double ratio = v.Cv / (v.dInches * v.dInches);
    // The ratio Cv/d² selects full-size or reduced trim, with the limit at 0.016 × 645 = 10.32. Cv
    // 100 with d 2 in gives 25, which is above it, so n = 890 / 625 = 1.424.
    const double n = ratio > 0.016 * 645.0 ? 890.0 / (ratio * ratio) : 1.0 + 1.7 * std::pow(ratio, 2.0 / 3.0);
    const double FL = v.FL == 0.0 ? 1.0 : v.FL;
    double FR = std::min(1.0, 0.026 / FL * std::sqrt(n * Re));
    // The logarithm is negative below Re 10000 and zero at it, so this estimate rises to exactly 1
    // where the turbulent relation takes over. At Re 10 and below only the laminar estimate
    // applies.
    if (Re > 10.0) FR = std::min(FR, 1.0 + 0.33 * std::sqrt(FL) / std::pow(n, 0.25) * std::log10(Re / 10000.0));
    return FR;
}

// Derived from the specific gas constant at a pipe end, preferring the downstream pipe. In both
// cases the pipe must be one that StatesFor recorded.
double MolarMass(const FlowRun& run, const ValveStates& s) {
    const int32_t pipe = s.downstreamPipe != 0 ? s.downstreamPipe : s.upstreamPipe;
    const int16_t end = s.downstreamPipe != 0 ? s.downstreamEnd : s.upstreamEnd;
    return kUniversalGasConstant / run.flow.pipe(pipe).OutputRg[end];
}

// One damped Newton pass on the turbulent relation in P2; true when it converged.
bool TurbulentPass(int64_t& steps, double start, double P1, double rhoC2, double W2, double k, double& P2) {
    // These are the coefficients of the turbulent relation squared and expanded in P2. With b =
    // 1/(3k) and p = P2/P1, (1 − b + b p)² (1 − p) becomes a cubic, and a0 is its constant term (1
    // − b)². The sum is zero at P2 = P1, as it must be for no flow. A change to the expansion
    // factor has to be carried through all four.
    const double a0 = 1.0 - 2.0 / (3.0 * k) + 1.0 / ((3.0 * k) * (3.0 * k));
    const double a1 = 4.0 / (3.0 * k) - 1.0 - 1.0 / (3.0 * k * k);
    const double a2 = -2.0 / (3.0 * k * P1) + 1.0 / (3.0 * P1 * k * k);
    const double a3 = -1.0 / ((3.0 * k * P1) * (3.0 * k * P1));
    double P = start;
    for (int32_t step = 1; step <= kMaxNewtonSteps; ++step) {
        ++steps;
        const double f = rhoC2 * (a0 * P1 + P * (a1 + P * (a2 + P * a3))) - W2;
        const double df = rhoC2 * (a1 + P * (2.0 * a2 + 3.0 * P * a3));
        if (df == 0.0 || !std::isfinite(f / df)) break;
        // Takes a tenth of the full Newton correction, which keeps the iterate from jumping past
        // the root of the cubic at the price of many more steps.
        const double next = P + 0.1 * (P - f / df - P);
        const double change = next - P;
        P = next;
        // The test is on the damped change, so the full Newton correction still outstanding is up
        // to ten times larger: at P = 50 a change below 0.005 passes while the correction may be
        // nearly 0.05.
        if (P != 0.0 && std::fabs(change / P) < 1e-4) {
            P2 = P;
            return true;
        }
    }
    // The last iterate is handed back even on failure, so the caller must check the result before
    // using it.
    P2 = P;
    return false;
}

}  // namespace

// Counts the steps of the latest ComputeValveLoss call, both passes together. It reads 0 if that
// call returned early or used the non-turbulent relation.
int64_t LastValveLossNewtonSteps(const FlowRun& run) { return run.losses.ValveNewtonSteps; }

// The sign of flow picks the pipe end used as the inlet when two pipes are connected; the
// magnitude sets the result. Cv, FL and FD are read from the junction here, so a Cv passed to one
// of the calling functions does not enter.
float ComputeValveReynoldsNumber(const FlowRun& run, int32_t jct, double flow) {
    const bool twoPipes = PipeAtPosition(run, jct, 1) != 0 && PipeAtPosition(run, jct, 2) != 0;
    const int32_t pipe = twoPipes && flow < 0.0 ? PipeAtPosition(run, jct, 2) : PipeAtPosition(run, jct, 1);
    const int16_t end = twoPipes && flow < 0.0 ? 1 : 2;
    const SolverPipe& p = run.flow.pipe(pipe);
    double T = p.OutputTemperatureStatic[end], P = p.OutputPressureStatic[end];
    // Static values that are zero, negative or NaN are treated as not yet available and rebuilt
    // from the stagnation state.
    if (!(T > 0.0) || !(P > 0.0))
        ComputeStaticState(run, pipe, p.OutputPressureStag[end], p.OutputTemperatureStag[end], p.OutputMachNumber[end],
                           p.OutputGamma[end], P, T, -1.0);
    const SolverJunction& j = run.losses.jct(jct);
    double FD = 1.0, FL = 1.0, Cv = 0.0;
    if (IsValveType(run, jct, SetupJctType::ControlValve)) {
        Cv = j.Valve->FullOpenLoss;
    } else if (IsValveType(run, jct, SetupJctType::Valve) || IsValveType(run, jct, SetupJctType::CheckValve) ||
               IsValveType(run, jct, SetupJctType::ReliefValve)) {
        FD = j.Valve->FD > 0.0f ? j.Valve->FD : 1.0;
        FL = j.Valve->FL * j.Valve->FLMultiplier;
        if (!(FL > 0.0)) FL = 1.0;
        Cv = j.LossValueUser * j.LossMultiplierValue;
    }
    const double mu = ComputeViscosity(run, pipe, T, P);
    if (PropertyFailed(run)) return 0.0f;
    const JunctionLossData& d = run.losses;
    const double Q = std::fabs(flow) / (d.NormalDensitySolver / 0.06242796548856326 * 0.0006123952777777778);
    const double nu = mu / d.StdDensitySolver / (3.28084 * 3.28084);
    const double D = p.IDFeet / kFeetPerInch;
    const double Re = 0.076 * FD * Q / (nu * std::sqrt(Cv * FL)) *
                      std::pow((FL * Cv) * (FL * Cv) / (890.0 * D * D * D * D) + 1.0, 0.25);
    return static_cast<float>(Re);
}

// Works backwards from the flow: it finds the downstream static pressure P2 that the sizing
// relation gives for this flow, turns it into a stagnation pressure, and expresses the stagnation
// drop as a loss factor on the reference pipe's area. A Cv or xT of zero or less means the valve's
// own value.
double ComputeValveLoss(const FlowRun& run, int32_t jct, double flow, double Cv, double xT) {
    run.losses.ValveNewtonSteps = 0;
    if (flow == 0.0) return 0.0;
    const ValveStates s = StatesFor(run, jct, flow > 0.0);
    if (PropertyFailed(run)) return 0.0;
    // A zero stagnation pressure on either side means there is no solved state to work from, so no
    // loss is reported.
    if (s.P01 == 0.0 || s.P02 == 0.0) return 0.0;
    ValveData v = ValveDataOf(run, jct);
    // Values a caller gives stand for the valve's own (the control valve's fully open Cv and xT).
    if (Cv > 0.0) v.Cv = Cv;
    if (xT > 0.0) v.xT = xT;
    const float Re = ComputeValveReynoldsNumber(run, jct, flow);
    const double W = std::fabs(flow) * 3600.0;
    double P1 = s.P1, P2 = s.P2, P02 = s.P02, FR = 0.0;
    bool cannotPass = false;
    if (Re > 10000.0f) {
        const double k = s.Fg * v.xT;
        const double C = kTurbulentN * v.FP * v.Cv;
        // A downstream pressure that is not below the upstream one would start on the wrong side of the root.
        const double start = P2 > 0.0 && P2 <= P1 ? P2 : 0.9 * P1;
        bool converged = TurbulentPass(run.losses.ValveNewtonSteps, start, P1, s.rho1 * C * C, W * W, k, P2);
        // The second attempt starts just below P1, on the low-drop side, and is made if the first
        // pass failed or ended at a pressure that is not positive. Its return value is not needed,
        // because the next line handles what it leaves behind.
        if (!converged || !(P2 > 0.0)) TurbulentPass(run.losses.ValveNewtonSteps, 0.99 * P1, P1, s.rho1 * C * C, W * W, k, P2);
        // A pressure ratio beyond k = Fg xT lies past choking, where the cubic no longer describes
        // the valve. P2 is then held at the choking point: P1 = 100 and k = 0.7 give 30.
        if (!std::isfinite(P2) || (P1 - P2) / P1 > k) P2 = P1 * (1.0 - k);
    } else {
        FR = ReynoldsFactor(v, Re);
        const double M = MolarMass(run, s);
        const double t = W / (kNonTurbulentN * v.Cv * FR);
        // The non-turbulent relation solved directly for P2², so no iteration is needed. A result
        // of zero or less means that even full vacuum downstream would not draw this flow through
        // the valve.
        const double P2sq = P1 * P1 - (s.T1 / M) * t * t;
        if (P2sq > 0.0) {
            P2 = std::sqrt(P2sq);
        } else {
            cannotPass = true;
            P2 = P02 = 0.0;
        }
    }
    // Converts the static P2 to a stagnation pressure at the pipe end, with the flow and
    // stagnation enthalpy there. It is skipped when the valve cannot pass the flow, which leaves
    // P02 at 0 for the test further down.
    if (!cannotPass) {
        const int32_t pipe = s.downstreamPipe != 0 ? s.downstreamPipe : s.upstreamPipe;
        const int16_t end = s.downstreamPipe != 0 ? s.downstreamEnd : s.upstreamEnd;
        const SolverPipe& p = run.flow.pipe(pipe);
        double T0 = p.OutputTemperatureStag[end], M = p.OutputMachNumber[end], Z = p.OutputZ[end],
               k = p.OutputGamma[end];
        const double h0 = ComputePipeStagnationEnthalpy(run, pipe, end);
        double T = ComputeStaticTemperature(run, pipe, T0, P2, M, k, -1.0);
        P02 = p.OutputPressureStag[end];
        SolvePipeEndStaticState(run, pipe, std::fabs(flow), P02, T0, h0, P2, T, M, Z, k);
    }
    if (IsValveType(run, jct, SetupJctType::Valve) || IsValveType(run, jct, SetupJctType::CheckValve) ||
        IsValveType(run, jct, SetupJctType::ReliefValve)) {
        // Stored on the valve as a side result of the loss calculation. FR stays 0 when the
        // turbulent relation was used, since no factor is computed there.
        run.losses.jct(jct).Valve->FR = static_cast<float>(FR);
        run.losses.jct(jct).Valve->ReV = Re;
    }
    int32_t ref = 0;
    int16_t refEnd = 0;
    GetLossReferencePipe(run, s.downstreamPipe != 0 ? s.downstreamPipe : s.upstreamPipe, jct, ref, refEnd);
    const double A = run.flow.pipe(ref).Area;
    double dP0;
    if (!(P02 > 0.0)) {
        dP0 = s.P01;  // the whole upstream pressure: drives the solver's flow down
    } else if (P02 > s.P01) {
        // A stagnation pressure that comes out above the upstream one would give a negative loss
        // factor, so zero is returned instead.
        return 0.0;
    } else {
        dP0 = s.P01 - P02;
    }
    // The stagnation drop divided by the dynamic pressure, written with mass flow: flow² / (2 rho1
    // A²) stands for the velocity term. The early return for zero flow is what keeps this division
    // valid.
    return 2.0 * s.rho1 * A * A * dP0 / (flow * flow) / kMomentumToPsi;
}

// The forward use of the relations: pressures are given and the flow follows. The direction comes
// from the sign of the flow in the pipe at position 1, but the result is a magnitude in lb/s.
// Without a pressure drop it is 0.
double ComputeValveFlowFromCv(const FlowRun& run, int32_t jct, double Cv, double xT) {
    const ValveStates s = StatesFor(run, jct, run.flow.pipe(PipeAtPosition(run, jct, 1)).OutputFlowPipe >= 0.0);
    if (s.P01 == 0.0 || s.P02 == 0.0 || !(s.P1 > s.P2)) return 0.0;
    ValveData v = ValveDataOf(run, jct);
    v.Cv = Cv;
    if (xT > 0.0) v.xT = xT;
    const double k = s.Fg * v.xT;
    double x = (s.P1 - s.P2) / s.P1, Y;
    if (k >= x) {
        Y = 1.0 - x / (3.0 * k);
    } else {
        Y = kChokedY;
        // Limiting x to k makes the flow independent of the downstream pressure once the valve
        // chokes.
        x = k;
    }
    // The turbulent flow is computed first because the Reynolds number needs a flow. If that
    // number turns out below 10000, the result is replaced by the non-turbulent one.
    double W = Cv * kTurbulentN * v.FP * Y * std::sqrt(s.P1 * x * s.rho1) / 3600.0;
    const float Re = ComputeValveReynoldsNumber(run, jct, W);
    if (Re < 10000.0f) {
        const double FR = ReynoldsFactor(v, Re);
        W = Cv * kNonTurbulentN * FR * std::sqrt((s.P1 - s.P2) * (s.P1 + s.P2) * MolarMass(run, s) / s.T1) / 3600.0;
    }
    return W;
}

// Finds the Cv that would pass the present flow. Each table row's Cv is turned into a flow at the
// current pressures, and Cv is interpolated between the last two rows read. If Cv 10 passes 2 lb/s
// and Cv 20 passes 4, a flow of 3 gives 10 + 1 × 10 / 2 = 15. Returns 0 for other junction types
// or fewer than two valid points.
float GetValveCvFromOpenPercentTable(const FlowRun& run, int32_t jct) {
    if (!IsValveType(run, jct, SetupJctType::Valve) && !IsValveType(run, jct, SetupJctType::ControlValve)) return 0.0f;
    const SolverJunction& j = run.losses.jct(jct);
    if (!j.Valve->OpenPctInfo || j.Valve->OpenPctInfo->NumValidYDataPoints(1) < 2) return 0.0f;
    const CRawDataSet& table = *j.Valve->OpenPctInfo;
    const double W = std::fabs(run.flow.pipe(PipeAtPosition(run, jct, 1)).OutputFlowPipe);
    double prevCv = 0, prevFlow = 0, cv = 0, flow = 0;
    int32_t rows = 0;
    for (int32_t i = 1; i <= table.NumDataPoints(); ++i) {
        const float y = table.YValue(i, 1);
        if (!(y > CRawDataSet::kPresentAbove)) continue;
        prevCv = cv;
        prevFlow = flow;
        cv = y;
        flow = 0.0;
        if (cv != 0.0) {
            double xt = -1.0;
            if (j.XtSolver > 0.0f) {
                // Scales the row's xT by the same ratio that fittings apply to the valve's own:
                // 0.7 × 0.6 / 0.75 = 0.56. The value −1 tells ComputeValveFlowFromCv to keep the
                // valve's xT.
                xt = static_cast<double>(table.YValue(i, 3)) * j.Valve->XtpSolver / j.XtSolver;
                if (!(xt > 0.0)) xt = -1.0;
            }
            flow = ComputeValveFlowFromCv(run, jct, cv, xt);
        }
        ++rows;
        // Two rows are needed before stopping, so a flow below the first row's is extrapolated
        // from the first two. If no row exceeds the flow, the last two are extrapolated upwards.
        if (rows > 1 && flow > W) break;
    }
    // Equal flows would divide by zero below, so the smaller of the two Cv values is returned.
    if (flow == prevFlow) return static_cast<float>(std::min(prevCv, cv));
    return static_cast<float>(prevCv + (W - prevFlow) * (cv - prevCv) / (flow - prevFlow));
}

// Returns the stored Cv with flag 0 for a Cv valve. Otherwise the flag is −1 and an equivalent Cv
// is calculated from the solved flow and pressures, which inverts the turbulent relation without
// any Reynolds correction.
double GetValveCv(const FlowRun& run, int32_t jct, double xT, int16_t& computedFlag) {
    if (IsCvValve(run, jct)) {
        computedFlag = 0;
        return ValveDataOf(run, jct).Cv;
    }
    computedFlag = -1;
    try {
        const int32_t p1 = PipeAtPosition(run, jct, 1), p2 = PipeAtPosition(run, jct, 2);
        const double flow = run.flow.pipe(p1).OutputFlowPipe;
        // Zero flow determines no Cv, so a large negative marker is returned, distinct from the 0
        // used for choked or failed cases.
        if (flow == 0.0) return -0.9e30;
        const bool twoPipes = p1 != 0 && p2 != 0;
        int32_t up = 0, down = 0;
        if (twoPipes) {
            up = flow > 0.0 ? p1 : p2;
            down = flow > 0.0 ? p2 : p1;
        } else if (flow > 0.0) {
            up = p1;
        } else {
            down = p1;
        }
        double P1, Pstar, rho1, Fg, P2, W;
        if (up != 0) {
            const SolverPipe& u = run.flow.pipe(up);
            const int16_t e = EndOf(run, up, jct);
            // When the restriction is choked, its flow no longer depends on the downstream
            // pressure, so no Cv is derived from the pressure drop.
            if (IsRestrictionFlowChoked(run, jct, up, flow, u.OutputTemperatureStag[e], u.OutputPressureStag[e], u.Area,
                                        u.OutputGamma[e], u.OutputZ[e], u.OutputRg[e], u.OutputMachNumber[e]))
                return 0.0;
            P1 = StaticPressureAt(run, up, e);
            float Cp = 0.0f;
            Pstar = ComputeStaticPressure(run, up, u.OutputPressureStag[e], 1.0, u.OutputGamma[e],
                                          u.OutputTemperatureStag[e], -1.0, Cp);
            rho1 = ComputePipeDensity(run, up, e);
            Fg = u.OutputGamma[e] / 1.4;
            W = u.OutputFlowPipe * 3600.0;
        } else {
            const SolverPipe& d = run.flow.pipe(down);
            const int16_t e = EndOf(run, down, jct);
            P1 = JctPressureStag(run, jct);
            const double T0 = run.losses.jct(jct).OutputTemperatureStag;
            float Cp = 0.0f;
            // With no upstream pipe, the negated junction number takes the place of the pipe
            // number here and in the density call below.
            Pstar = ComputeStaticPressure(run, -jct, P1, 1.0, d.OutputGamma[e], T0, -1.0, Cp);
            double R = run.losses.jct(jct).OutputRg, Z = d.OutputZ[e];
            rho1 = ComputeDensity(run, -jct, P1, T0, R, Z);
            Fg = d.OutputGamma[e] / 1.4;
            W = d.OutputFlowPipe * 3600.0;
        }
        P2 = down != 0 ? StaticPressureAt(run, down, EndOf(run, down, jct)) : JctPressureStag(run, jct);
        // Without a given xT, the pressure ratio at which the static pressure falls to its Mach 1
        // value is used. For gamma 1.4 and a slow inlet at 100 psia, Pstar is about 52.8 and xT
        // about 0.472.
        const double xt = xT > 0.0 ? xT : (P1 - Pstar) / P1 / Fg;
        const double x = std::fabs((P1 - P2) / P1);
        double Cv;
        if (x <= Fg * xt) Cv = W / (kTurbulentN * (1.0 - x / (3.0 * Fg * xt)) * std::sqrt(x * P1 * rho1));
        else Cv = W / (kTurbulentN * kChokedY * std::sqrt(Fg * xt * P1 * rho1));
        // Equal pressures make x zero and the quotient infinite; that and NaN are reported as 0.
        return std::isfinite(Cv) ? Cv : 0.0;
    } catch (const std::exception&) {
        return 0.0;
    }
}

// Reports choking slightly early, at 99.9 % of the limit: a limit of 10 lb/s is reached above
// 9.99. Cv valves are tested with the sizing relation, other restrictions with the isentropic
// sonic flow through CdA.
bool IsRestrictionFlowChoked(const FlowRun& run, int32_t jct, int32_t pipe, double flow, double T0, double P0,
                             double CdA, double k, double Z, double Rg, double M) {
    if (!IsCvValve(run, jct)) {
        if (!(CdA > 9.99999993922529e-9)) return false;
        return std::fabs(flow) > 0.999 * CdA * P0 / std::sqrt(std::fabs(T0)) * GetIsentropicFlowParameter(1.0, k, Z, Rg);
    }
    ValveData v = ValveDataOf(run, jct);
    // A control valve is tested at its fully open Cv, so this asks whether it would choke even
    // when wide open.
    if (IsValveType(run, jct, SetupJctType::ControlValve)) v.Cv = run.losses.jct(jct).Valve->FullyOpenCV;
    const double Fg = k / 1.4;
    // Without a usable xT, one is derived from the Mach 1 static pressure, as in GetValveCv. The
    // reference state is the pipe at position 1, or the junction when that position is empty, not
    // the pipe passed in.
    if (!(v.xT > 0.0)) {
        const int32_t p1 = PipeAtPosition(run, jct, 1);
        double P1, P0ref, T0ref, kref;
        int32_t object;
        if (p1 != 0) {
            const SolverPipe& a = run.flow.pipe(p1);
            object = p1;
            P0ref = a.OutputPressureStag[2];
            T0ref = a.OutputTemperatureStag[2];
            kref = a.OutputGamma[2];
            P1 = StaticPressureAt(run, p1, 2);
        } else {
            const int32_t p2 = PipeAtPosition(run, jct, 2);
            object = p2;
            P0ref = P1 = JctPressureStag(run, jct);
            T0ref = run.losses.jct(jct).OutputTemperatureStag;
            kref = run.flow.pipe(p2).OutputGamma[1];
        }
        float Cp = 0.0f;
        const double Pstar = ComputeStaticPressure(run, object, P0ref, 1.0, kref, T0ref, -1.0, Cp);
        v.xT = (P1 - Pstar) / P1 / Fg;
    }
    double P = 0.0, T = 0.0;
    ComputeStaticState(run, pipe, P0, T0, M, k, P, T, -1.0);
    double R = Rg, z = Z;
    const double rho = ComputeDensity(run, pipe, P, T, R, z);
    // If the density could not be evaluated there is no limit to compare with, and the flow is
    // reported as not choked.
    if (PropertyFailed(run)) return false;
    return std::fabs(flow) >
           0.999 * v.Cv * kChokedY * kTurbulentN * v.FP * std::sqrt(Fg * v.xT * P * rho) / 3600.0;
}

// The limit itself, without the 0.999 margin, in lb/s. The value −1 means that there is no result,
// either because the junction is not a Cv valve or because a property evaluation failed, so
// callers must test the sign first.
double ComputeValveChokedFlow(const FlowRun& run, int32_t jct, int32_t pipe, double T0, double P0, double k, double Z,
                              double Rg, double M) {
    if (!IsCvValve(run, jct)) return -1.0;
    const ValveData v = ValveDataOf(run, jct);
    double P = 0.0, T = 0.0;
    ComputeStaticState(run, pipe, P0, T0, M, k, P, T, -1.0);
    double R = Rg, z = Z;
    const double rho = ComputeDensity(run, pipe, P, T, R, z);
    if (PropertyFailed(run)) return -1.0;
    return v.Cv * kChokedY * kTurbulentN * v.FP * std::sqrt((k / 1.4) * v.xT * P * rho) / 3600.0;
}

}  // namespace SOLVMOD
