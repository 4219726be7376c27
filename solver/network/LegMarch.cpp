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
SolverJct& SJ(const NetworkRun& run, int32_t jct) { return run.solve.Jcts[static_cast<size_t>(jct)]; }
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

void MarchLeg(const NetworkRun& run, int32_t legIndex, double legFlow, double& endP0, bool& choked, int32_t& pipeIndex,
              float machLimit) {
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
    int32_t start, end, d;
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
    // A pipe that is not in the leg leaves nothing to march.
    if (start < 1 || end < 1 || start > n || end > n) {
        endP0 = -1.0;
        return;
    }
    if (entry == 0) leg.StatesMarchedAt = legFlow;
    const double absFlow = std::fabs(legFlow);
    int32_t& status = run.flow.SolverStatus;
    double carriedH0 = 0.0;
    for (int32_t i = start;; i += d) {
        const int32_t pipe = leg.PipeIndex(i);
        pipeIndex = pipe;
        SolverPipe& sp = P(run, pipe);
        const int s = d * leg.PipeIndexSigned(i) < 0 ? -1 : 1;
        const int inEnd = s > 0 ? 1 : 2, outEnd = s > 0 ? 2 : 1;
        const int32_t J = sp.JctIndexAtPipeEnd[inEnd], K = sp.JctIndexAtPipeEnd[outEnd];
        const double pipeFlow = s * absFlow;
        const SetupJct& j = run.net.Jct(J);
        const bool legStart = i == (d > 0 ? 1 : n);
        double P0 = 0, T0 = 0, h0 = 0, Ps = 0, Ts = 0, M = 0, Z = sp.OutputZ[inEnd] > 0 ? sp.OutputZ[inEnd] : 1.0,
               k = sp.OutputGamma[inEnd] > 1 ? sp.OutputGamma[inEnd] : 1.4;
        // Boundary set-up at the leg's first pipe.
        if (legStart && J > 0 && entry >= 0) {
            if (j.Is(T::AssignedFlow)) {
                Ts = method(run) == 7 ? isothermalTemperature(run, pipe) : SJ(run, J).OutputTemperatureStatic;
                if (!(Ts > 0)) Ts = SJ(run, J).OutputTemperatureStag;
                P0 = j.OutputPressureStag;
                SolveFixedTemperaturePipeEnd(run, pipe, pipeFlow, P0, T0, h0, Ps, Ts, M, Z, k);
                SJ(run, J).OutputTemperatureStag = T0;
                SJ(run, J).OutputEnthalpyStag = h0;
            } else if (j.Is(T::AssignedPressure) && SJ(run, J).Stagnation == 1) {
                Ps = SJ(run, J).OutputPressureStatic;
                Ts = method(run) == 7 ? isothermalTemperature(run, pipe) : SJ(run, J).OutputTemperatureStatic;
                ComputeStagnationFromStatic(run, pipe, pipeFlow, P0, T0, h0, Ps, Ts, M, Z, k);
                run.net.Jct(J).OutputPressureStag = P0;
                SJ(run, J).OutputTemperatureStag = T0;
                SJ(run, J).OutputEnthalpyStag = h0;
            }
        }
        if (status <= -5) return;
        P0 = j.OutputPressureStag;
        T0 = SJ(run, J).OutputTemperatureStag;
        h0 = (j.Is(T::Separator) && j.SpecialCondition == 0 && carriedH0 != 0.0) ? carriedH0
                                                                                 : SJ(run, J).OutputEnthalpyStag;
        bool boundary = j.Is(T::Tank) || j.Is(T::AssignedFlow) || j.Is(T::AssignedPressure);
        float Cp = 0.24f;
        if (entry < 0) {
            P0 = sp.OutputPressureStag[inEnd];
            T0 = sp.OutputTemperatureStag[inEnd];
            h0 = sp.OutputEnthalpyStag[inEnd];
        } else if (j.Is(T::ControlValve) && j.ValveType == kControlValvePRV && j.State == 0 && legFlow >= 0.0) {
            P0 = j.PrSet;
            if (SJ(run, J).Stagnation == 1)
                P0 = ComputeStagnationPressure(run, pipe, j.PrSet, sp.OutputMachNumber[inEnd], k, T0,
                                               sp.OutputTemperatureStatic[inEnd], Cp);
            run.net.Jct(J).OutputPressureStag = P0;
        } else if (j.Is(T::CompressorFan) && j.ControlState > 4 && j.IsControlDischargePressure) {
            P0 = j.CompressorControlPressure;
            if (SJ(run, J).Stagnation == 1)
                P0 = ComputeStagnationPressure(run, pipe, j.CompressorControlPressure, sp.OutputMachNumber[inEnd], k,
                                               T0, sp.OutputTemperatureStatic[inEnd], Cp);
            run.net.Jct(J).OutputPressureStag = P0;
        } else if (entry > 0 && i == leg.LocationInLeg(static_cast<int16_t>(entry)) + 1) {
            P0 = j.OutputPressureStag;
        } else {
            const double dP = JunctionPressureLoss(run, J, pipe, s * absFlow);
            if (dP < 0.0) leg.AddedTYPressureInLeg += dP;
            P0 = j.OutputPressureStag - dP;
            if (dP != 0.0) boundary = false;
        }
        if (!(P0 > 0.0)) {
            choked = true;
            endP0 = -1.0;
            return;
        }
        // Inlet state.
        const double Mlim0 = isIsothermalPipe(run, pipe) ? machLimit / std::sqrt(k) : machLimit;
        if (entry < 0) {
            M = ComputeMachFromFlowParameter(run, ComputeFlowParameter(P0, T0, absFlow, sp.Area), Z, k, R);
            if (method(run) == 7) {
                Ts = isothermalTemperature(run, pipe);
                Ps = ComputeStaticPressure(run, pipe, P0, M, k, T0, Ts, Cp);
            } else {
                ComputeStaticState(run, pipe, P0, T0, M, k, Ps, Ts, sp.OutputTemperatureStatic[inEnd]);
            }
        } else if (j.Is(T::CompressorFan) && J > 0) {
            SolveCompressorOutletState(run, J, pipe, pipeFlow, P0, T0, h0, Ps, Ts, M, Z, k, true);
            if (j.ControlState > 4 && j.IsControlDischargePressure) run.net.Jct(J).OutputPressureStag = P0;
        } else if (j.Is(T::HeatExchanger) && j.SpecialCondition == 0 && J > 0) {
            ComputeHeatExchangerHeatRate(run, J, pipe, pipeFlow, P0, T0, h0, Ps, Ts, M, Z, k);
        } else {
            if (boundary)
                SolvePipeInletFromStagnation(run, pipe, pipeFlow, P0, T0, h0, Ps, Ts, M, Z, k);
            else
                SolvePipeInletFromEnthalpy(run, pipe, pipeFlow, P0, T0, h0, Ps, Ts, M, Z, k);
            const double aStar = ComputeSonicFlowArea(run, pipe, absFlow, T0, P0, Z, k, R);
            if (M > 1.0 || aStar > sp.Area) {
                choked = true;
                endP0 = P0 + leg.dPAddLeg();
                sp.OutputPressureStag[inEnd] = endP0;
                sp.OutputEnthalpyStag[inEnd] = h0;
                return;
            }
        }
        (void)Mlim0;
        if (isIsothermalPipe(run, pipe) && entry >= 0) {
            const double Tfix = isothermalTemperature(run, pipe);
            double Pkeep = Ps, Mkeep = M;
            SolveFixedTemperaturePipeEnd(run, pipe, pipeFlow, P0, T0, h0, Ps, Tfix, M, Z, k);
            Ps = Pkeep;
            M = Mkeep;
            Ts = Tfix;
        }
        if (status <= -5) return;
        // Store the inlet end.
        double kk = k, ZZ = Z, a = 0;
        float visc = 0, cond = 0, re = 0;
        EvaluateFluidState(run, pipe, Ts, Ps, Cp, kk, ZZ, a, false, pipeFlow, visc, cond, re, false, false);
        if (status == Status::kPropertyFailure) return;
        double Rr = R, Zr = Z;
        const double rho = ComputeDensity(run, pipe, Ps, Ts, Rr, Zr);
        if (status == Status::kPropertyFailure) return;
        storeEnd(run, pipe, inEnd, P0, T0, h0, M, Z, kk, a, rho, Ts, Ps);
        k = kk;
        if (M >= 1.0) {
            choked = true;
            endP0 = j.OutputPressureStag;
            sp.OutputPressureStag[outEnd] = endP0;
            return;
        }
        // The pipe.
        PointState in;
        in.M = M, in.k = k, in.Z = Z, in.P0 = P0, in.T0 = T0, in.h0 = h0, in.T = Ts, in.P = Ps;
        PointState out = in;
        double Mlim;
        if (method(run) == 6) {
            leg.LegDP_Hydro = 0.0;
            Mlim = machLimit;
            MarchLumpedAdiabaticPipe(run, pipe, pipeFlow, in, out, Cp, !run.flow.Settings.UseLumpedMethodToInitialize);
        } else if (method(run) == 7) {
            leg.LegDP_Hydro = 0.0;
            Mlim = 0.99 / std::sqrt(k);
            MarchLumpedIsothermalPipe(run, pipe, pipeFlow, in, out, Cp, !run.flow.Settings.UseLumpedMethodToInitialize);
        } else {
            Mlim = isIsothermalPipe(run, pipe) ? machLimit / std::sqrt(k) : machLimit;
            double hydro = 0.0;
            MarchLegWithHeatTransfer(run, pipe, pipeFlow, in, out, Cp, hydro, Mlim, true);
            leg.LegDP_Hydro -= s * d * hydro;
        }
        if (status != 0) return;
        double R2 = R, Z2 = out.Z;
        const double a2 = ComputeSonicVelocity(run, pipe, out.T, out.P, out.Z, out.k, R);
        const double rho2 = ComputeDensity(run, pipe, out.P, out.T, R2, Z2);
        if (status == Status::kPropertyFailure) return;
        storeEnd(run, pipe, outEnd, out.P0, out.T0, out.h0, out.M, out.Z, out.k, a2, rho2, out.T, out.P);
        carriedH0 = out.h0;
        if (out.M >= Mlim) {
            choked = true;
            float cp2 = Cp;
            endP0 = ComputeStagnationPressure(run, pipe, out.P, Mlim, out.k, out.T0, out.T, cp2);
            sp.OutputMachNumber[outEnd] = Mlim;
            pipeIndex = pipe;
            for (int32_t r = i + d; d > 0 ? r <= end : r >= end; r += d) {
                const int32_t later = leg.PipeIndex(r);
                for (int e = 1; e <= 2; ++e)
                    storeEnd(run, later, e, endP0, out.T0, out.h0, Mlim, out.Z, out.k, a2, rho2, out.T, out.P);
            }
            return;
        }
        if (i != end) {
            SJ(run, K).OutputTemperatureStag = out.T0;
            SJ(run, K).OutputEnthalpyStag = out.h0;
            const double dP = JunctionPressureLoss(run, K, pipe, s * absFlow);
            if (dP < 0.0) leg.AddedTYPressureInLeg += dP;
            run.net.Jct(K).OutputPressureStag = out.P0 - dP;
            if (run.net.Jct(K).OutputPressureStag < run.solve.MinPressureSolver) {
                choked = true;
                endP0 = -1.0;
                run.net.Jct(K).OutputPressureStag = run.solve.MinPressureSolver;
                return;
            }
            if (isRestrictionFlowChoked(run, K, pipe, absFlow, SJ(run, K).OutputTemperatureStag, out.P0, out.k, out.Z,
                                        R, out.M)) {
                choked = true;
                endP0 = out.P0;
                pipeIndex = pipe;
                return;
            }
        } else {
            const double dP = JunctionPressureLoss(run, K, pipe, s * absFlow);
            if (dP < 0.0) leg.AddedTYPressureInLeg += std::fabs(dP);
            endP0 = out.P0 - dP;
            const SetupJct& kj = run.net.Jct(K);
            if (K > 0 && kj.Is(T::AssignedFlow)) {
                SJ(run, K).OutputTemperatureStag = out.T0;
                SJ(run, K).OutputEnthalpyStag = out.h0;
                run.net.Jct(K).OutputPressureStag = endP0;
            } else if (K > 0 && (kj.Is(T::Valve) || kj.Is(T::ControlValve) || kj.Is(T::CheckValve))) {
                SJ(run, K).OutputTemperatureStag = out.T0;
                SJ(run, K).OutputEnthalpyStag = out.h0;
            }
            if (endP0 < run.solve.MinPressureSolver) {
                choked = true;
                endP0 = -1.0;
                if (K > 0 && run.net.Jct(K).OutputPressureStag < run.solve.MinPressureSolver)
                    run.net.Jct(K).OutputPressureStag = run.solve.MinPressureSolver;
                return;
            }
            const bool discharge = K > 0 &&
                                   (kj.Is(T::SprayDischarge) || (kj.Is(T::ReliefValve) && kj.ValveType == 3)) &&
                                   kj.NumOpenLegsAtJct() > 1 && IsJunctionOpen(run.net, K);
            if (K > 0 && !discharge &&
                isRestrictionFlowChoked(run, K, pipe, absFlow, out.T0, out.P0, out.k, out.Z, R, out.M)) {
                choked = true;
                return;
            }
            return;
        }
    }
}

}  // namespace SOLVMOD
