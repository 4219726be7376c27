// The march of a leg: pipe by pipe in the flow direction, junction losses between them, each pipe by the
// solution method's pipe routine, the states stored at both pipe ends for the passes that follow.
#include "solver/network/NetworkSolve.h"

#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/JunctionRoles.h"

#include <cmath>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

SolverPipe& P(const NetworkRun& run, int32_t pipe) { return run.flow.Pipes[static_cast<size_t>(pipe)]; }
SolverJct& legMarchSJ(const NetworkRun& run, int32_t jct) { return run.solve.Jcts[static_cast<size_t>(jct)]; }
int16_t method(const NetworkRun& run) { return run.flow.Settings.Method; }

double isothermalTemperature(const NetworkRun& run, int32_t pipe) {
    return method(run) == 7 ? run.solve.Settings.IsothermalTempSolver : P(run, pipe).AmbientTemperatureDegR;
}

bool isIsothermalPipe(const NetworkRun& run, int32_t pipe) {
    return run.solve.AllPipesIsothermal || method(run) == 7 || P(run, pipe).HeatTransferModel == 1;
}

// Stores the state of a pipe end.
void storeEnd(const NetworkRun& run, int32_t pipe, int end, double P0, double T0, double h0, double M, double Z,
              double k, double a, double rho, double Ts, double Ps) {
    SolverPipe& p = P(run, pipe);
    p.OutputPressureStag[end] = P0;
    p.OutputTemperatureStag[end] = T0;
    p.OutputEnthalpyStag[end] = h0;
    p.OutputMachNumber[end] = M;
    p.OutputZ[end] = Z;
    p.OutputGamma[end] = k;
    p.OutputASonic[end] = a;
    p.OutputRhoStatic[end] = rho;
    p.OutputTemperatureStatic[end] = Ts;
    p.OutputPressureStatic[end] = Ps;
}

// The junction's restriction (area or valve) passes no more than its critical flow.
bool isRestrictionFlowChoked(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double T0, double P0,
                             double k, double Z, double R, double M) {
    if (jct <= 0 || static_cast<int32_t>(run.losses.Jcts.size()) <= jct || P0 <= 0.0 || T0 <= 0.0) return false;
    return IsRestrictionFlowChoked(run, jct, pipe, flow, T0, P0, run.losses.jct(jct).CdASolver, k, Z, R, M);
}

}  // namespace

double JunctionPressureLoss(const NetworkRun& run, int32_t jct, int32_t pipe, double legFlow) {
    if (jct <= 0 || pipe <= 0 || legFlow == 0.0) return 0.0;
    const double K = JunctionLossFactor(run, jct, pipe, legFlow);
    if (K == 0.0) return 0.0;
    int32_t reference = pipe;
    int16_t referenceEnd = 0;
    GetLossReferencePipe(run, pipe, jct, reference, referenceEnd);
    if (reference <= 0) reference = pipe;
    return K * ComputePipeEndDynamicPressure(run, jct, reference, legFlow, 0, -1);
}

namespace {

// What one march of a leg carries from pipe to pipe, and where it reports its end.
struct LegMarchState {
    const NetworkRun& run;
    CLegObject& leg;
    double legFlow, absFlow, R;
    int32_t entry, start, end, d, n;
    float machLimit;
    double& endP0;
    bool& choked;
    int32_t& pipeIndex;
    double carriedH0;
    PipeMarchUse use;
    bool recorded() const { return use == PipeMarchUse::Recorded; }
    int32_t& status() const { return run.flow.SolverStatus; }
};

// The pipe being marched: its place in the leg and the end the flow enters by.
struct MarchedPipe {
    int32_t i, pipe, J, K;
    int s, inEnd, outEnd;
    double pipeFlow;
    bool legStart;
};

// The state at the pipe's inlet as the march builds it.
struct InletState {
    double P0 = 0, T0 = 0, h0 = 0, Ps = 0, Ts = 0, M = 0, Z = 1.0, k = 1.4;
    float Cp = 0.24f;
    bool boundary = false;
};

// The leg's pipes to march, first to last in the flow direction (step d): pipeIndex 0 the whole leg, p > 0 from
// the pipe after p, −p pipe p alone. False for a pipe that is not in the leg.
bool marchRange(const CLegObject& leg, int32_t entry, double legFlow, int32_t n, int32_t& start, int32_t& end,
                int32_t& d) {
    if (legFlow >= 0.0) {
        d = 1;
        if (entry == 0) start = 1, end = n;
        else if (entry > 0) start = std::min(leg.LocationInLeg(static_cast<int16_t>(entry)) + 1, n), end = n;
        else start = end = std::min(leg.LocationInLeg(static_cast<int16_t>(-entry)), n);
    } else {
        d = -1;
        if (entry == 0) start = n, end = 1;
        else if (entry > 0) start = std::max(leg.LocationInLeg(static_cast<int16_t>(entry)) - 1, 1), end = 1;
        else start = end = std::max(leg.LocationInLeg(static_cast<int16_t>(-entry)), 1);
    }
    return !(start < 1 || end < 1 || start > n || end > n);
}

// A boundary at the leg's first pipe sets its junction's stagnation state from the flow or static pressure it
// holds.
void setUpLegStartBoundary(const LegMarchState& m, const MarchedPipe& p, InletState& in) {
    const NetworkRun& run = m.run;
    const int32_t J = p.J, pipe = p.pipe;
    const SetupJct& j = run.net.Jct(J);
    if (!(p.legStart && J > 0 && m.entry >= 0)) return;
    if (j.Is(T::AssignedFlow)) {
        in.Ts = method(run) == 7 ? isothermalTemperature(run, pipe) : legMarchSJ(run, J).OutputTemperatureStatic;
        if (!(in.Ts > 0)) in.Ts = legMarchSJ(run, J).OutputTemperatureStag;
        in.P0 = j.OutputPressureStag;
        SolveFixedTemperaturePipeEnd(run, pipe, p.pipeFlow, in.P0, in.T0, in.h0, in.Ps, in.Ts, in.M, in.Z, in.k);
        legMarchSJ(run, J).OutputTemperatureStag = in.T0;
        legMarchSJ(run, J).OutputEnthalpyStag = in.h0;
    } else if (j.Is(T::AssignedPressure) && legMarchSJ(run, J).Stagnation == 1) {
        in.Ps = legMarchSJ(run, J).OutputPressureStatic;
        in.Ts = method(run) == 7 ? isothermalTemperature(run, pipe) : legMarchSJ(run, J).OutputTemperatureStatic;
        ComputeStagnationFromStatic(run, pipe, p.pipeFlow, in.P0, in.T0, in.h0, in.Ps, in.Ts, in.M, in.Z, in.k);
        run.net.Jct(J).OutputPressureStag = in.P0;
        legMarchSJ(run, J).OutputTemperatureStag = in.T0;
        legMarchSJ(run, J).OutputEnthalpyStag = in.h0;
    }
}

// The stagnation state entering the pipe: its junction's, less the junction's loss, or the pressure a controlling
// valve or compressor holds. False (choked, no end pressure) when no pressure is left.
bool takeInletStagnation(LegMarchState& m, const MarchedPipe& p, InletState& in) {
    const NetworkRun& run = m.run;
    const int32_t J = p.J, pipe = p.pipe;
    const SetupJct& j = run.net.Jct(J);
    const SolverPipe& sp = P(run, pipe);
    in.P0 = j.OutputPressureStag;
    in.T0 = legMarchSJ(run, J).OutputTemperatureStag;
    in.h0 = (j.Is(T::Separator) && j.SpecialCondition == 0 && m.carriedH0 != 0.0) ? m.carriedH0
                                                                                  : legMarchSJ(run, J).OutputEnthalpyStag;
    in.boundary = j.Is(T::Tank) || j.Is(T::AssignedFlow) || j.Is(T::AssignedPressure);
    in.Cp = 0.24f;
    if (m.entry < 0) {
        in.P0 = sp.OutputPressureStag[p.inEnd];
        in.T0 = sp.OutputTemperatureStag[p.inEnd];
        in.h0 = sp.OutputEnthalpyStag[p.inEnd];
    } else if (j.Is(T::ControlValve) && j.ValveType == kControlValvePRV && j.State == 0 && m.legFlow >= 0.0) {
        in.P0 = j.PrSet;
        if (legMarchSJ(run, J).Stagnation == 1)
            in.P0 = ComputeStagnationPressure(run, pipe, j.PrSet, sp.OutputMachNumber[p.inEnd], in.k, in.T0,
                                              sp.OutputTemperatureStatic[p.inEnd], in.Cp);
        run.net.Jct(J).OutputPressureStag = in.P0;
    } else if (j.Is(T::CompressorFan) && j.ControlState > 4 && j.IsControlDischargePressure) {
        in.P0 = j.CompressorControlPressure;
        if (legMarchSJ(run, J).Stagnation == 1)
            in.P0 = ComputeStagnationPressure(run, pipe, j.CompressorControlPressure, sp.OutputMachNumber[p.inEnd],
                                              in.k, in.T0, sp.OutputTemperatureStatic[p.inEnd], in.Cp);
        run.net.Jct(J).OutputPressureStag = in.P0;
    } else if (m.entry > 0 && p.i == m.leg.LocationInLeg(static_cast<int16_t>(m.entry)) + m.d) {
        // Past a choke the first pipe takes the pressure being sought beyond it, whichever way the leg is marched.
        in.P0 = j.OutputPressureStag;
    } else {
        const double dP = JunctionPressureLoss(run, J, pipe, p.s * m.absFlow);
        if (dP < 0.0) m.leg.AddedTYPressureInLeg += dP;
        in.P0 = j.OutputPressureStag - dP;
        if (dP != 0.0) in.boundary = false;
    }
    if (!(in.P0 > 0.0)) {
        m.choked = true;
        m.endP0 = -1.0;
        return false;
    }
    return true;
}

// The static state at the pipe's inlet (through a compressor or heat exchanger where one stands there), stored
// at the inlet end. False when the march ends: choked at the inlet or a property failed.
bool solveInletState(LegMarchState& m, const MarchedPipe& p, InletState& in) {
    const NetworkRun& run = m.run;
    const int32_t J = p.J, pipe = p.pipe;
    const SetupJct& j = run.net.Jct(J);
    SolverPipe& sp = P(run, pipe);
    if (m.entry < 0) {
        in.M = ComputeMachFromFlowParameter(run, ComputeFlowParameter(in.P0, in.T0, m.absFlow, sp.Area), in.Z, in.k,
                                            m.R);
        if (method(run) == 7) {
            in.Ts = isothermalTemperature(run, pipe);
            in.Ps = ComputeStaticPressure(run, pipe, in.P0, in.M, in.k, in.T0, in.Ts, in.Cp);
        } else {
            ComputeStaticState(run, pipe, in.P0, in.T0, in.M, in.k, in.Ps, in.Ts, sp.OutputTemperatureStatic[p.inEnd]);
        }
    } else if (j.Is(T::CompressorFan) && J > 0) {
        SolveCompressorOutletState(run, J, pipe, p.pipeFlow, in.P0, in.T0, in.h0, in.Ps, in.Ts, in.M, in.Z, in.k, true);
        if (j.ControlState > 4 && j.IsControlDischargePressure) run.net.Jct(J).OutputPressureStag = in.P0;
    } else if (j.Is(T::HeatExchanger) && j.SpecialCondition == 0 && J > 0) {
        ComputeHeatExchangerHeatRate(run, J, pipe, p.pipeFlow, in.P0, in.T0, in.h0, in.Ps, in.Ts, in.M, in.Z, in.k);
    } else {
        if (in.boundary)
            SolvePipeInletFromStagnation(run, pipe, p.pipeFlow, in.P0, in.T0, in.h0, in.Ps, in.Ts, in.M, in.Z, in.k);
        else
            SolvePipeInletFromEnthalpy(run, pipe, p.pipeFlow, in.P0, in.T0, in.h0, in.Ps, in.Ts, in.M, in.Z, in.k);
        const double aStar = ComputeSonicFlowArea(run, pipe, m.absFlow, in.T0, in.P0, in.Z, in.k, m.R);
        if (in.M > 1.0 || aStar > sp.Area) {
            m.choked = true;
            m.endP0 = in.P0 + m.leg.dPAddLeg();
            sp.OutputPressureStag[p.inEnd] = m.endP0;
            sp.OutputEnthalpyStag[p.inEnd] = in.h0;
            return false;
        }
    }
    if (isIsothermalPipe(run, pipe) && m.entry >= 0) {
        const double Tfix = isothermalTemperature(run, pipe);
        double Pkeep = in.Ps, Mkeep = in.M;
        SolveFixedTemperaturePipeEnd(run, pipe, p.pipeFlow, in.P0, in.T0, in.h0, in.Ps, Tfix, in.M, in.Z, in.k);
        in.Ps = Pkeep;
        in.M = Mkeep;
        in.Ts = Tfix;
    }
    if (m.status() <= -5) return false;
    double kk = in.k, ZZ = in.Z, a = 0;
    float visc = 0, cond = 0, re = 0;
    EvaluateFluidState(run, pipe, in.Ts, in.Ps, in.Cp, kk, ZZ, a, false, p.pipeFlow, visc, cond, re, false, false);
    if (m.status() == Status::kPropertyFailure) return false;
    double Rr = m.R, Zr = in.Z;
    const double rho = ComputeDensity(run, pipe, in.Ps, in.Ts, Rr, Zr);
    if (m.status() == Status::kPropertyFailure) return false;
    storeEnd(run, pipe, p.inEnd, in.P0, in.T0, in.h0, in.M, in.Z, kk, a, rho, in.Ts, in.Ps);
    in.k = kk;
    if (in.M >= 1.0) {
        m.choked = true;
        m.endP0 = j.OutputPressureStag;
        sp.OutputPressureStag[p.outEnd] = m.endP0;
        return false;
    }
    return true;
}

// The pipe by the solution method's routine, its outlet stored. False when the march ends: the pipe choked
// (every later pipe then takes its choked outlet state) or its routine failed.
bool marchPipe(LegMarchState& m, const MarchedPipe& p, const InletState& inlet, PointState& out) {
    const NetworkRun& run = m.run;
    const int32_t pipe = p.pipe;
    PointState in;
    in.M = inlet.M, in.k = inlet.k, in.Z = inlet.Z, in.P0 = inlet.P0, in.T0 = inlet.T0, in.h0 = inlet.h0,
    in.T = inlet.Ts, in.P = inlet.Ps;
    out = in;
    float Cp = inlet.Cp;
    double Mlim;
    if (method(run) == 6) {
        m.leg.LegDP_Hydro = 0.0;
        Mlim = m.machLimit;
        MarchLumpedAdiabaticPipe(run, pipe, p.pipeFlow, in, out, Cp,
                                 m.recorded() && !run.flow.Settings.UseLumpedMethodToInitialize);
    } else if (method(run) == 7) {
        m.leg.LegDP_Hydro = 0.0;
        Mlim = 0.99 / std::sqrt(inlet.k);
        MarchLumpedIsothermalPipe(run, pipe, p.pipeFlow, in, out, Cp,
                                  m.recorded() && !run.flow.Settings.UseLumpedMethodToInitialize);
    } else {
        Mlim = isIsothermalPipe(run, pipe) ? m.machLimit / std::sqrt(inlet.k) : m.machLimit;
        double hydro = 0.0;
        MarchLegWithHeatTransfer(run, pipe, p.pipeFlow, in, out, Cp, hydro, Mlim, m.use);
        m.leg.LegDP_Hydro -= p.s * m.d * hydro;
    }
    if (m.status() != 0) return false;
    double R2 = m.R, Z2 = out.Z;
    const double a2 = ComputeSonicVelocity(run, pipe, out.T, out.P, out.Z, out.k, m.R);
    const double rho2 = ComputeDensity(run, pipe, out.P, out.T, R2, Z2);
    if (m.status() == Status::kPropertyFailure) return false;
    storeEnd(run, pipe, p.outEnd, out.P0, out.T0, out.h0, out.M, out.Z, out.k, a2, rho2, out.T, out.P);
    m.carriedH0 = out.h0;
    if (out.M >= Mlim) {
        m.choked = true;
        float cp2 = Cp;
        m.endP0 = ComputeStagnationPressure(run, pipe, out.P, Mlim, out.k, out.T0, out.T, cp2);
        P(run, pipe).OutputMachNumber[p.outEnd] = Mlim;
        m.pipeIndex = pipe;
        for (int32_t r = p.i + m.d; m.d > 0 ? r <= m.end : r >= m.end; r += m.d) {
            const int32_t later = m.leg.PipeIndex(r);
            for (int e = 1; e <= 2; ++e)
                storeEnd(run, later, e, m.endP0, out.T0, out.h0, Mlim, out.Z, out.k, a2, rho2, out.T, out.P);
        }
        return false;
    }
    return true;
}

// The junction after a pipe within the leg takes the outlet state less its loss. False when the march ends
// there: the pressure fell below the floor or its restriction choked.
bool passInnerJunction(LegMarchState& m, const MarchedPipe& p, const PointState& out) {
    const NetworkRun& run = m.run;
    const int32_t K = p.K;
    legMarchSJ(run, K).OutputTemperatureStag = out.T0;
    legMarchSJ(run, K).OutputEnthalpyStag = out.h0;
    const double dP = JunctionPressureLoss(run, K, p.pipe, p.s * m.absFlow);
    if (dP < 0.0) m.leg.AddedTYPressureInLeg += dP;
    run.net.Jct(K).OutputPressureStag = out.P0 - dP;
    if (run.net.Jct(K).OutputPressureStag < run.solve.MinPressureSolver) {
        m.choked = true;
        m.endP0 = -1.0;
        run.net.Jct(K).OutputPressureStag = run.solve.MinPressureSolver;
        return false;
    }
    if (isRestrictionFlowChoked(run, K, p.pipe, m.absFlow, legMarchSJ(run, K).OutputTemperatureStag, out.P0, out.k, out.Z,
                                m.R, out.M)) {
        m.choked = true;
        m.endP0 = out.P0;
        m.pipeIndex = p.pipe;
        return false;
    }
    return true;
}

// The leg's end: its pressure past the last junction's loss, the end junction's state where the march sets it,
// and whether the end pressure or the end's restriction chokes the leg.
void finishAtLegEnd(LegMarchState& m, const MarchedPipe& p, const PointState& out) {
    const NetworkRun& run = m.run;
    const int32_t K = p.K;
    const double dP = JunctionPressureLoss(run, K, p.pipe, p.s * m.absFlow);
    if (dP < 0.0) m.leg.AddedTYPressureInLeg += std::fabs(dP);
    m.endP0 = out.P0 - dP;
    const SetupJct& kj = run.net.Jct(K);
    if (K > 0 && kj.Is(T::AssignedFlow)) {
        legMarchSJ(run, K).OutputTemperatureStag = out.T0;
        legMarchSJ(run, K).OutputEnthalpyStag = out.h0;
        run.net.Jct(K).OutputPressureStag = m.endP0;
    } else if (K > 0 && (kj.Is(T::Valve) || kj.Is(T::ControlValve) || kj.Is(T::CheckValve))) {
        legMarchSJ(run, K).OutputTemperatureStag = out.T0;
        legMarchSJ(run, K).OutputEnthalpyStag = out.h0;
    }
    if (m.endP0 < run.solve.MinPressureSolver) {
        m.choked = true;
        m.endP0 = -1.0;
        if (K > 0 && run.net.Jct(K).OutputPressureStag < run.solve.MinPressureSolver)
            run.net.Jct(K).OutputPressureStag = run.solve.MinPressureSolver;
        return;
    }
    const bool discharge = K > 0 && (kj.Is(T::SprayDischarge) || (kj.Is(T::ReliefValve) && kj.ValveType == 3)) &&
                           kj.NumOpenLegsAtJct() > 1 && IsJunctionOpen(run.net, K);
    if (K > 0 && !discharge &&
        isRestrictionFlowChoked(run, K, p.pipe, m.absFlow, out.T0, out.P0, out.k, out.Z, m.R, out.M))
        m.choked = true;
}

}  // namespace

void MarchLeg(const NetworkRun& run, int32_t legIndex, double legFlow, double& endP0, bool& choked, int32_t& pipeIndex,
              float machLimit, PipeMarchUse use) {
    choked = false;
    CLegObject& leg = run.net.Leg(legIndex);
    ++leg.Marches;
    leg.AddedTYPressureInLeg = 0.0;
    leg.LegDP_Hydro = 0.0;
    const int32_t n = leg.NumPipes();
    if (n < 1) return;
    const double R =
        P(run, leg.PipeIndex(1)).OutputRg[1] > 0 ? P(run, leg.PipeIndex(1)).OutputRg[1] : Component(run, 1).R;
    const int32_t entry = pipeIndex;
    int32_t start = 0, end = 0, d = 0;
    if (!marchRange(leg, entry, legFlow, n, start, end, d)) {
        // A pipe that is not in the leg leaves nothing to march.
        endP0 = -1.0;
        return;
    }
    if (entry == 0) leg.StatesMarchedAt = legFlow;
    LegMarchState m{run, leg, legFlow, std::fabs(legFlow), R, entry, start, end, d, n, machLimit, endP0, choked,
                    pipeIndex, 0.0, use};
    for (int32_t i = start;; i += d) {
        const int32_t pipe = leg.PipeIndex(i);
        pipeIndex = pipe;
        const SolverPipe& sp = P(run, pipe);
        const int s = d * leg.PipeIndexSigned(i) < 0 ? -1 : 1;
        const int inEnd = s > 0 ? 1 : 2, outEnd = s > 0 ? 2 : 1;
        const MarchedPipe p{i,     pipe,   sp.JctIndexAtPipeEnd[inEnd], sp.JctIndexAtPipeEnd[outEnd], s, inEnd,
                            outEnd, s * m.absFlow, i == (d > 0 ? 1 : n)};
        InletState in;
        in.Z = sp.OutputZ[inEnd] > 0 ? sp.OutputZ[inEnd] : 1.0;
        in.k = sp.OutputGamma[inEnd] > 1 ? sp.OutputGamma[inEnd] : 1.4;
        setUpLegStartBoundary(m, p, in);
        if (m.status() <= -5) return;
        if (!takeInletStagnation(m, p, in)) return;
        if (!solveInletState(m, p, in)) return;
        PointState out;
        if (!marchPipe(m, p, in, out)) return;
        if (i == end) {
            finishAtLegEnd(m, p, out);
            return;
        }
        if (!passInnerJunction(m, p, out)) return;
    }
}

void MarchLegsAtTheirFinalFlows(const NetworkRun& run) {
    const double tolerance = run.solve.FlowRelTolSolver;
    for (int32_t L = 1; L <= run.net.NumLegs(); ++L) {
        CLegObject& leg = run.net.Leg(L);
        if (leg.LegType != 0 || leg.ChokeStatus != 0 || leg.NumPipes() < 1) continue;
        const double flow = leg.FlowLeg, marched = leg.StatesMarchedAt;
        if (flow == marched || (flow * marched > 0.0 && std::fabs(flow - marched) <= tolerance * std::fabs(flow)))
            continue;
        double endP0 = 0.0;
        bool choked = false;
        int32_t pipe = 0;
        MarchLeg(run, L, flow, endP0, choked, pipe, 0.99f);
        if (run.flow.SolverStatus <= -5) return;
    }
}

}  // namespace SOLVMOD
