// The state a run starts from: junction pressures and temperatures from the boundaries and the user's guesses,
// pipe end states along every leg, the first leg flows, compressor rises, and a first look at choking.
#include "solver/network/NetworkSolve.h"

#include "fluids/SystemProperties.h"
#include "foundation/Messages.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/PreSolveChecks.h"
#include "solver/setup/RunReport.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

SolverJct& initialStateSJ(const NetworkRun& run, int32_t jct) { return run.solve.Jcts[static_cast<size_t>(jct)]; }

double meanWithStatic(double stag, double stat) { return stat > 0.0 ? 0.5 * (stag + stat) : stag; }

bool isDeadHeadedEndJct(const SetupNetwork& net, int32_t jct) {
    for (int16_t e : net.DeadHeadedEnds)
        if (e == jct) return true;
    return false;
}

void fail(const NetworkRun& run, const std::string& text) {
    run.flow.SolverStatus = -5;
    run.solve.FailureMessage = "The following error occurred during initialization:\r\n\r\n      " + text;
    run.solve.FailureCause = text;
    if (!run.solve.TrialFailuresListed) COMMON::ShowMessage(run.solve.FailureMessage, 48);
}

// The flow at which the machine's curve falls to zero rise (lbm/s); 0 when it never does within reach.
double zeroRiseFlow(const NetworkRun& run, int32_t jct) {
    const CompressorMachine& c = initialStateSJ(run, jct).Compressor.Read();
    if (c.CompressorType != 0 || (c.Curve[0] == 0 && c.Curve[1] == 0 && c.Curve[2] == 0 && c.Curve[3] == 0 && c.Curve[4] == 0))
        return 0.0;
    double lo = 0.0, hi = 1.0;
    if (CompressorRiseAt(run, jct, lo) <= 0.0) return 0.0;
    for (int i = 0; i < 60 && CompressorRiseAt(run, jct, hi) > 0.0; ++i) hi *= 2.0;
    if (CompressorRiseAt(run, jct, hi) > 0.0) return 0.0;
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (lo + hi);
        (CompressorRiseAt(run, jct, mid) > 0.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

bool propertyFailed(const NetworkRun& run) { return run.flow.SolverStatus == Status::kPropertyFailure; }

constexpr int32_t kSpreadPeriod = 999;

// Whether the solve will replace the starting guesses by its own estimate: some junction of the pressure matrix
// has no starting pressure of the model's, and the flows are not held to small steps (see SolveNetwork).
bool startsFromOwnEstimate(const NetworkRun& run) {
    if (run.solve.FlowRelaxSolver < 0.5 || !(run.solve.MeanKnownPressure > 0.0)) return false;
    for (int32_t e = 1; e <= run.net.NumJctEqns; ++e)
        if (!initialStateSJ(run, run.net.EqnJctIndex[static_cast<size_t>(e)]).InitialPressureDefined) return true;
    return false;
}

// The Mach number below which the start-up takes a leg as unchoked without marching it, at the lowest pressure
// the leg reaches by the law p_in² − p_out² = K·w² of its estimate march. The check's own limit is 0.8; the law
// holds exactly for a gas at one temperature and one friction factor, and the margin covers the change of the
// friction factor with the flow and an adiabatic march's cooling.
constexpr double kStartFarFromSonic = 0.5;

// Junctions whose own loss is no restriction that could choke before the pipes' ends do.
bool carriesNoRestriction(const SetupJct& j) {
    return j.Is(T::Branch) || j.Is(T::Tank) || j.Is(T::AssignedPressure) || j.Is(T::AssignedFlow) ||
           j.Is(T::AreaChange) || j.Is(T::Bend) || j.Is(T::TeeWye);
}

// True when the leg's flow, from its inlet pressure by its estimate law K, keeps every pipe of the leg below
// kStartFarFromSonic at the lowest pressure it reaches. Legs with a machine, a restriction or no law are marched.
bool farFromSonicAtStart(const NetworkRun& run, int32_t legIndex, double K) {
    const CLegObject& L = run.net.Leg(legIndex);
    const int32_t first = L.FirstJctIndex(), last = L.LastJctIndex();
    if (L.LegType != 0 || L.ChokeStatus != 0 || L.IsAPumpInLeg || !(K > 0.0) || L.NumPipes() < 1 || first <= 0 ||
        last <= 0)
        return false;
    for (int32_t j : LegJunctions(run.net, legIndex))
        if (!carriesNoRestriction(run.net.Jct(j))) return false;
    const double w = L.FlowLeg;
    const double Pfirst = run.net.Jct(first).OutputPressureStag, Plast = run.net.Jct(last).OutputPressureStag;
    const double Pin = w >= 0.0 ? Pfirst : Plast;
    const double outletSquared = Pin * Pin - K * w * w;
    if (!(outletSquared > 0.0)) return false;
    // Body forces and other additions along the leg may carry the pressure inside it below both ends.
    const double lowest = std::min({std::sqrt(outletSquared), Pfirst, Plast}) - std::fabs(L.dPAddLeg());
    if (!(lowest > 0.0)) return false;
    const double T = std::max(initialStateSJ(run, first).OutputTemperatureStag, initialStateSJ(run, last).OutputTemperatureStag);
    for (int32_t i = 1; i <= L.NumPipes(); ++i) {
        const SolverPipe& p = run.flow.pipe(L.PipeIndex(i));
        if (!(p.Area > 0.0)) return false;
        const double limit = GetIsentropicFlowParameter(kStartFarFromSonic, p.OutputGamma[1], p.OutputZ[1], p.OutputRg[1]);
        if (!(ComputeFlowParameter(lowest, T, w, p.Area) < limit)) return false;
    }
    return true;
}

}  // namespace

double SpreadOfStartingGuess(int32_t index) {
    if (index < 1) return 0.0;
    return 0.001 * static_cast<double>((index - 1) % kSpreadPeriod + 1);
}

double ComputePipeHydrostaticDP(const NetworkRun& run, int32_t pipe) {
    const SolverPipe& p = run.flow.pipe(pipe);
    const double sine = p.SinePipe, L = p.LengthTotalFeet;
    double b = 0.0;
    if (run.flow.SystemProperties.AccelerationSource == 0) {
        b = run.flow.SystemProperties.Gravity;
    } else if (run.flow.SystemProperties.AccelerationSource == 1) {
        // The gravity field holds a rotational speed (rpm). The body force points away from the axis, so it
        // enters with the sign the section march gives it: pressure rises outward.
        const double h = p.ElevationFeetAt[p.OutputFlowPipe >= 0.0 ? 1 : 2] + L / 2.0 * sine;
        const double w = 2.0 * 3.14159265358979 * std::fabs(run.flow.SystemProperties.Gravity) / 60.0;
        b = -h / kGc * w * w;
    }
    if (sine == 0.0 || b == 0.0) return 0.0;
    const double rho = ComputePipeDensity(run, pipe, 0);
    return -rho / 144.0 * sine * L * b;
}

namespace {

// The mean of the pressures the model sets, and about it the spread guesses at the junctions without a starting
// pressure. False (after the failure) when the model sets none or every junction is solved for.
bool guessJunctionPressures(const NetworkRun& run) {
    NetworkSolveData& d = run.solve;
    double sum = 0.0;
    int32_t count = 0;
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        SetupJct& j = run.net.Jct(J);
        const double P = j.OutputPressureStag;
        if (j.Is(T::Tank))
            sum += meanWithStatic(P, initialStateSJ(run, J).OutputPressureStatic), ++count;
        else if (j.Is(T::AssignedPressure)) sum += P, ++count;
        else if ((j.Is(T::Valve) || j.Is(T::Orifice)) && IsExitJct(run.net, J))
            sum += P, ++count;
        else if (j.Is(T::ControlValve) && (IsControllingPRV(run.net, J) || IsControllingPSV(run.net, J)))
            sum += meanWithStatic(P, initialStateSJ(run, J).OutputPressureStatic), ++count;
        else if (j.Is(T::SprayDischarge)) sum += run.losses.jct(J).JctExitPressure, ++count;
        else if (j.Is(T::CompressorFan) && (j.ControlState == 5 || j.ControlState == 6)) sum += j.CompressorControlPressure, ++count;
        else if (j.Is(T::ReliefValve) && IsExitJct(run.net, J) && (j.ValveType == 2 || j.ValveType == 3))
            sum += P, ++count;
        if (j.ModelStatus == 1 || j.ModelStatus == 3 || j.ModelStatus == 4) j.FlowJct = 0.0;
    }
    if (run.net.NumJctEqns >= run.net.NumJcts() || count == 0) {
        fail(run, "");
        return false;
    }
    const double meanP = sum / count;
    // The spread guesses below only keep the first matrix regular: the solve replaces them by its own estimate.
    d.MeanKnownPressure = meanP;
    d.StartingEstimateDue = true;
    double sign = 1.0;
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        SetupJct& j = run.net.Jct(J);
        if (((j.Is(T::SprayDischarge) || (j.Is(T::ReliefValve) && j.ValveType == 3)) && j.JctEqnNumber == 0) ||
            IsKnownPressureJct(run.net, J) || isDeadHeadedEndJct(run.net, J))
            continue;
        if (initialStateSJ(run, J).InitialPressureDefined) {
            j.OutputPressureStag = initialStateSJ(run, J).InitialPressure;
        } else {
            sign = -sign;
            double v = meanP * (1.0 + sign * SpreadOfStartingGuess(J));
            if (std::fabs(v) < 0.01) v = J * 0.1;
            j.OutputPressureStag = std::fabs(v);
        }
    }
    return true;
}

// The mean of the temperatures the model sets, at the junctions without their own.
void guessJunctionTemperatures(const NetworkRun& run) {
    double tsum = 0.0;
    int32_t tcount = 0;
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        const SetupJct& j = run.net.Jct(J);
        SolverJct& s = initialStateSJ(run, J);
        if (j.Is(T::Tank) || j.Is(T::AssignedPressure) || (j.Is(T::AssignedFlow) && j.FlowPosition == 0)) {
            tsum += meanWithStatic(s.OutputTemperatureStag, s.OutputTemperatureStatic), ++tcount;
        } else if (j.Is(T::Branch) && s.InitialTemperatureDefined) {
            s.OutputTemperatureStag = s.OutputTemperatureStatic =
                ClampTemperatureToPropertyRange(run, s.InitialTemperature);
            tsum += s.OutputTemperatureStag, ++tcount;
        } else if (j.Is(T::Branch) && j.FlowJct > 0.0 && !s.BoundaryIsEnthalpy) {
            s.OutputTemperatureStag = s.OutputTemperatureStatic =
                ClampTemperatureToPropertyRange(run, s.BoundaryTemperature);
            tsum += s.OutputTemperatureStag, ++tcount;
        }
    }
    if (tcount > 0) {
        const double meanT = ClampTemperatureToPropertyRange(run, tsum / tcount);
        for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
            const SetupJct& j = run.net.Jct(J);
            if (j.Is(T::Tank) || j.Is(T::AssignedFlow) || j.Is(T::AssignedPressure)) continue;
            initialStateSJ(run, J).OutputTemperatureStag = initialStateSJ(run, J).InitialTemperatureDefined
                                                   ? ClampTemperatureToPropertyRange(run, initialStateSJ(run, J).InitialTemperature)
                                                   : meanT;
        }
    }
}

void fillPipeConcentrations(const NetworkRun& run, int32_t nConc) {
    for (int32_t p = 1; p <= run.net.NumPipes(); ++p) {
        auto& c = run.flow.pipe(p).OutputConc;
        c.assign(static_cast<size_t>(nConc) + 1, nConc == 1 ? 1.0 : 1.0 / nConc);
        c[0] = 0.0;
    }
}

// The pipes' end states along each leg, from its end junctions; false when a property fails.
bool guessLegInteriors(const NetworkRun& run) {
    for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li) {
        CLegObject& L = run.net.Leg(Li);
        const int32_t first = L.FirstJctIndex(), last = L.LastJctIndex();
        if (first <= 0 || last <= 0) continue;
        auto outflowEnd = [&](int32_t a, int32_t b) {
            const SetupJct& ja = run.net.Jct(a);
            if (!(ja.Is(T::AssignedFlow) && ja.FlowPosition == 1)) return false;
            if (initialStateSJ(run, a).OutputTemperatureStag == 0.0)
                initialStateSJ(run, a).OutputTemperatureStag =
                    ClampTemperatureToPropertyRange(run, initialStateSJ(run, b).OutputTemperatureStag);
            if (run.net.Jct(a).OutputPressureStag == 0.0)
                run.net.Jct(a).OutputPressureStag = run.net.Jct(b).OutputPressureStag - 0.1;
            return true;
        };
        if (!outflowEnd(first, last)) outflowEnd(last, first);
        const double Pf = run.net.Jct(first).OutputPressureStag, Pl = run.net.Jct(last).OutputPressureStag;
        const double Tf = initialStateSJ(run, first).OutputTemperatureStag, Tl = initialStateSJ(run, last).OutputTemperatureStag;
        const double legT = ClampTemperatureToPropertyRange(run, 0.5 * (Tf + Tl));
        for (int32_t i = 1; i <= L.NumPipes(); ++i) {
            const int32_t p = L.PipeIndex(i);
            SolverPipe& sp = run.flow.pipe(p);
            if (i < L.NumPipes()) {
                const int32_t K = sp.JctIndexAtPipeEnd[L.PipeIndexSigned(i) > 0 ? 2 : 1];
                const double f = L.PercentLengthAlongLeg(i, [&](int16_t q) { return run.net.Pipe(q).LengthTotalFeet; });
                if (K > 0) {
                    if (run.net.Jct(K).OutputPressureStag == 0.0)
                        run.net.Jct(K).OutputPressureStag = Pf + f * (Pl - Pf);
                    if (initialStateSJ(run, K).OutputTemperatureStag == 0.0)
                        initialStateSJ(run, K).OutputTemperatureStag = ClampTemperatureToPropertyRange(run, Tf + f * (Tl - Tf));
                    if (initialStateSJ(run, K).OutputEnthalpyStag == 0.0)
                        initialStateSJ(run, K).OutputEnthalpyStag = ComputeEnthalpy(run, initialStateSJ(run, K).OutputTemperatureStag,
                                                                        run.net.Jct(K).OutputPressureStag, p);
                    if (propertyFailed(run)) return false;
                }
            }
            const int32_t j1 = sp.JctIndexAtPipeEnd[1], j2 = sp.JctIndexAtPipeEnd[2];
            const double P1 = j1 > 0 ? run.net.Jct(j1).OutputPressureStag : Pf,
                         P2 = j2 > 0 ? run.net.Jct(j2).OutputPressureStag : Pl;
            const double T1 = ClampTemperatureToPropertyRange(run, j1 > 0 ? initialStateSJ(run, j1).OutputTemperatureStag : legT);
            const double T2 = (j2 > 0 && run.net.Jct(j2).JctEqnNumber > 0) || j2 <= 0
                                  ? T1
                                  : ClampTemperatureToPropertyRange(run, initialStateSJ(run, j2).OutputTemperatureStag);
            sp.OutputPressureStag[1] = P1, sp.OutputPressureStag[2] = P2;
            sp.OutputTemperatureStag[1] = T1, sp.OutputTemperatureStag[2] = T2;
            sp.OutputMachNumber[1] = sp.OutputMachNumber[2] = 0.1;
            sp.OutputEnthalpyStag[1] = ComputeEnthalpy(run, T1, P1, p);
            sp.OutputEnthalpyStag[2] = ComputeEnthalpy(run, T2, P2, p);
            if (propertyFailed(run)) return false;
            if (!(sp.OutputRg[1] > 0)) sp.OutputRg[1] = sp.OutputRg[2] = Component(run, 1).R;
            double Zg = 1.0;
            const double Z = GetCompressibilityFactor(run, p, P1, T1, Zg);
            sp.OutputZ[1] = sp.OutputZ[2] = Z;
            const float Cp = ComputeSpecificHeat(run, p, legT, P1 > 0 ? P1 : 15.0);
            const double k = ComputeSpecificHeatRatio(run, p, T1, P1, Cp, false);
            if (propertyFailed(run)) return false;
            sp.OutputGamma[1] = sp.OutputGamma[2] = k;
            const double flow = (L.PipeIndexSigned(i) >= 0 ? 1.0 : -1.0) * P1 * sp.Area *
                                GetIsentropicFlowParameter(0.1, k, Z, sp.OutputRg[1]) / std::sqrt(std::fabs(T1));
            sp.OutputFlowPipe = flow;
            run.net.Pipe(p).OutputFlowPipe = flow;
            for (int32_t e = 1; e <= 2; ++e) {
                const int32_t J = sp.JctIndexAtPipeEnd[e];
                if (J > 0 && initialStateSJ(run, J).OutputEnthalpyStag == 0.0)
                    initialStateSJ(run, J).OutputEnthalpyStag =
                        ComputeEnthalpy(run, initialStateSJ(run, J).OutputTemperatureStag, run.net.Jct(J).OutputPressureStag, p);
            }
            if (propertyFailed(run)) return false;
        }
    }
    return true;
}

// Each leg's starting flow (set, closed, the user's guess or its first pipe's), the legs that follow from them,
// and the pipes' Mach numbers at those flows; false when a property fails.
bool guessLegFlows(const NetworkRun& run) {
    for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li) {
        CLegObject& L = run.net.Leg(Li);
        if (L.LegType == 4 || L.LegType == 5) {
            L.FlowLeg = GetFixedLegFlow(run.net, Li, PhysicsOf(run));
            L.FlowLegUserUnits = GetLegSetFlowUserValue(run.net, Li);
        } else if (L.LegType == 6) {
            L.FlowLeg = 0.0;
            L.FlowLegUserUnits = 0.0f;
        } else if (L.LegType != 3 && L.NumPipes() > 0) {
            // The user's largest starting guess along the leg wins; the first of equal guesses is kept.
            double guess = 0.0;
            for (int32_t i = 1; i <= L.NumPipes(); ++i) {
                const SolverPipe& sp = run.flow.pipe(L.PipeIndex(i));
                if (!sp.InitialFlowDefined) continue;
                const double w = (L.PipeIndexSigned(i) >= 0 ? 1.0 : -1.0) * sp.InitialFlow;
                if (std::fabs(w) > std::fabs(guess)) guess = w;
            }
            L.FlowLeg = guess != 0.0
                            ? guess
                            : run.net.Pipe(L.PipeIndex(1)).OutputFlowPipe * (L.PipeIndexSigned(1) >= 0 ? 1.0 : -1.0);
        }
    }
    // The leg types are worked out afresh, which clears the flow groups; they are assigned again.
    SetLegTypes(run.net);
    AssignLegFlowGroups(run.net);
    UpdateDependentLegFlows(run.net);
    CopyLegFlowsToPipes(run.net, 0);
    SyncPipeFlows(run);
    for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li) {
        const CLegObject& L = run.net.Leg(Li);
        for (int32_t i = 1; i <= L.NumPipes(); ++i) {
            const int32_t p = L.PipeIndex(i);
            SolverPipe& sp = run.flow.pipe(p);
            const double flow = sp.OutputFlowPipe;
            if (flow == 0.0) {
                sp.OutputMachNumber = {0, 0};
                sp.OutputASonic = {0, 0};
                continue;
            }
            double M = ComputeMachFromFlowParameter(
                run,
                ComputeFlowParameter(sp.OutputPressureStag[1], sp.OutputTemperatureStag[1], std::fabs(flow), sp.Area),
                sp.OutputZ[1], sp.OutputGamma[1], sp.OutputRg[1]);
            if (M == 1.0 || M == 0.0) M = 0.1;
            sp.OutputMachNumber[1] = sp.OutputMachNumber[2] = M;
            double R = sp.OutputRg[1], Z = sp.OutputZ[1];
            const double rho = ComputeDensity(run, p, sp.OutputPressureStag[1], sp.OutputTemperatureStag[1], R, Z);
            if (propertyFailed(run)) return false;
            sp.OutputASonic[1] = sp.OutputASonic[2] = rho > 0 ? std::fabs(flow) / (sp.Area * rho) / M : 0.0;
        }
    }
    return true;
}

// Each compressor's rise at its leg's starting flow, held below the flow at which it rises no more.
void startCompressors(const NetworkRun& run) {
    ClearLegCompressorRise(run.net, -1);
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        const SetupJct& j = run.net.Jct(J);
        if (!j.Is(T::CompressorFan) || j.ControlState >= 4 || IsFlowSetCompressor(run.net, J) || j.JctInWhichLeg <= 0)
            continue;
        CLegObject& L = run.net.Leg(j.JctInWhichLeg);
        const double z = zeroRiseFlow(run, J);
        if (L.FlowLeg > z && z > 0.0 && L.LegType < 3) L.FlowLeg = z / 2.0;
        L.CompressorDPArray += CompressorRiseAlongLeg(run, J, j.JctInWhichLeg, L.FlowLeg);
    }
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J)
        if (run.net.Jct(J).Is(T::CompressorFan) && static_cast<int32_t>(run.solve.Jcts.size()) > J)
            ComputeCompressorPower(run, J);
}

// Body-force pressure changes, for the first march's pressure estimate.
void sumHydrostaticChanges(const NetworkRun& run) {
    for (int32_t p = 1; p <= run.net.NumPipes(); ++p) run.flow.pipe(p).PipeDP_Hydro = ComputePipeHydrostaticDP(run, p);
    for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li) {
        CLegObject& L = run.net.Leg(Li);
        L.LegDP_Hydro = 0.0;
        for (int32_t i = 1; i <= L.NumPipes(); ++i)
            L.LegDP_Hydro += (L.PipeIndexSigned(i) >= 0 ? 1.0 : -1.0) * run.flow.pipe(L.PipeIndex(i)).PipeDP_Hydro;
    }
}

void noteIsothermalRun(const NetworkRun& run) {
    NetworkSolveData& d = run.solve;
    d.AllPipesIsothermal = run.flow.Settings.Method == 7;
    if (!d.AllPipesIsothermal && run.net.NumPipes() > 0) {
        d.AllPipesIsothermal = true;
        for (int32_t p = 1; p <= run.net.NumPipes(); ++p)
            if (run.flow.pipe(p).HeatTransferModel != 1) d.AllPipesIsothermal = false;
    }
}

// The junctions' enthalpies and concentrations, the leg kinds they settle, and the valves' curves; false when the
// solver's status is no longer 0.
bool settleJunctionStates(const NetworkRun& run, int32_t nConc) {
    NetworkSolveData& d = run.solve;
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        if (nConc < 2) {
            initialStateSJ(run, J).OutputConc.assign(static_cast<size_t>(nConc) + 1, 1.0);
            initialStateSJ(run, J).OutputConc[0] = 0.0;
        }
        initialStateSJ(run, J).OutputEnthalpyStag = JunctionStateEnthalpy(run, J);
        if (propertyFailed(run)) return false;
    }
    if (nConc >= 2) {
        bool converged = false;
        const bool saved = d.Settings.ConcentrationBalance;
        d.Settings.ConcentrationBalance = true;
        SolveConcentrationBalance(run, converged, 0, false);
        d.Settings.ConcentrationBalance = saved;
    }
    for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li)
        if (run.net.Leg(Li).LegType == 3) run.net.Leg(Li).LegType = 0;
    SetLegTypes(run.net);
    AssignLegFlowGroups(run.net);
    UpdateDependentLegFlows(run.net);
    MixJunctionEnthalpies(run, true);
    UpdateValveCurveCdA(run);
    return run.flow.SolverStatus == 0;
}

}  // namespace

void InitializeModel(const NetworkRun& run, bool showProgress) {
    NetworkSolveData& d = run.solve;
    BindSolverPipes(run);
    d.TotalPressureIterations = d.TotalEnergyIterations = d.TotalIterations = 0;
    d.StartupChokeDependentPasses = 0;
    d.StartupChokeMarchedLegs = 0;
    d.StartupChokeSeconds = 0.0;
    d.IterationHistoryIndex = 0;
    d.MinLegFlow = 0.0;
    if (showProgress) RunReport::AddMessage(run.report, "Initializing model...");
    NumberJunctionEquations(run.net);
    if (!guessJunctionPressures(run)) return;
    guessJunctionTemperatures(run);
    const int32_t nConc = NumberOfComponents(run);
    fillPipeConcentrations(run, nConc);
    if (!guessLegInteriors(run)) return;
    if (!guessLegFlows(run)) return;
    startCompressors(run);
    sumHydrostaticChanges(run);
    noteIsothermalRun(run);
    if (!settleJunctionStates(run, nConc)) return;
    RunReport::AddMessage(run.report, "Checking if sonic choking exists based on initial guesses...");
    // Where the solve makes its own starting state, verdicts on the spread guesses would go with them: the check
    // waits for that state. The guesses' flows (Mach 0.1 in every pipe) are no flows any leg can carry between
    // them, and on a mesh of long pipes most of them choke.
    d.StartupChokeCheckDue = startsFromOwnEstimate(run);
    if (d.StartupChokeCheckDue) {
        CopyLegFlowsToPipes(run.net, 0);
        SyncPipeFlows(run);
        return;
    }
    CheckStartingChoking(run, nullptr);
}

void CheckStartingChoking(const NetworkRun& run, const std::vector<double>* squareLoss) {
    NetworkSolveData& d = run.solve;
    const std::clock_t start = std::clock();
    struct Timed {
        double& seconds;
        std::clock_t start;
        ~Timed() { seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC; }
    } timed{d.StartupChokeSeconds, start};
    d.StartupChokeCheckDue = false;
    d.StartupChokeMarchedLegs = 0;
    bool anyChanged = false;
    for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li) {
        CLegObject& L = run.net.Leg(Li);
        const bool marched = L.LegType == 0 && L.ChokeStatus != 3;
        if (marched && squareLoss && farFromSonicAtStart(run, Li, (*squareLoss)[static_cast<size_t>(Li)])) continue;
        if (marched) ++d.StartupChokeMarchedLegs;
        double flow = L.FlowLeg;
        bool changed = false;
        CheckLegChoking(run, Li, flow, changed, 0.8f);
        L.FlowLeg = flow;
        if (run.flow.SolverStatus != 0) return;
        if (changed) anyChanged = true;
        if (PollPauseCancel(run)) return;
        ShowRunTimeThrottled(run.display);
    }
    d.StartupChokeDependentPasses = anyChanged ? UpdateChokeDependentLegFlows(run) : 0;
    CopyLegFlowsToPipes(run.net, 0);
    SyncPipeFlows(run);
}

}  // namespace SOLVMOD
