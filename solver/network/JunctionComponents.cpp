/*
 * Works out how compressors and fans, heat exchangers and junction losses act on the flow passing
 * a junction, reading solved pipe-end states and writing results back into the shared run.
 * Junctions are looked up by number, and their suction and discharge pipes by position in the
 * junction's pipe list. Compressor calls gather a suction state, turn it into a pressure rise or a
 * set pressure, and then solve the state entering the discharge pipe, which also yields the ideal
 * power. Speed, runout and actual power build on those results, so they need pipe states that are
 * already solved. The class at the end answers the set-up's questions through the same functions,
 * after checking that it was given a network run.
 */
#include "solver/network/JunctionComponents.h"

#include "solver/flow/JunctionLoss.h"
#include "solver/flow/CompressorOutlet.h"
#include "solver/flow/CompressorSpeed.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/network/NetworkSolve.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "solver/flow/CompressorPerformance.h"
#include "solver/setup/JunctionLossTables.h"
#include "units/UnitsConversion.h"

#include <algorithm>

#include <cmath>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

// Indexes the solver junctions directly by junction number with no range check, so callers that
// may run before the array is filled test its size first. The reference is writable even though
// the run is const.
SolverJct& junctionComponentsSJ(const NetworkRun& run, int32_t jct) { return run.solve.Jcts[static_cast<size_t>(jct)]; }

// The junction's pipe at a connection position (1 suction or upstream, 2 discharge or downstream); 0 if none.
int32_t pipeAtPosition(const SetupNetwork& net, int32_t jct, int position) {
    // Zero entries are skipped without being counted, and signs are dropped. With Pipes {0, -7,
    // 12}, position 1 gives 7, position 2 gives 12 and position 3 gives 0.
    int found = 0;
    for (int16_t p : net.Jct(jct).Pipes) {
        if (p == 0) continue;
        if (++found == position) return std::abs(p);
    }
    return 0;
}

// Collects what a curve lookup needs from the suction pipe's end at the machine. A pipe number of
// 0 skips that side and leaves its fields at their defaults. The dynamic pressures D1 and D2 are
// filled in just for non-zero flow, so a caller passing 0 gets the state without them.
CompressorSuction suctionState(const NetworkRun& run, int32_t jct, int32_t suction, int32_t discharge, double flow) {
    CompressorSuction s;
    s.Gravity = run.flow.SystemProperties.Gravity;
    if (suction > 0) {
        const int16_t end = GetPipeEndAtJunction(run.net, suction, jct);
        SolverPipe& p = run.flow.pipe(suction);
        s.Density = p.OutputRhoStatic[end];
        s.P = p.OutputPressureStatic[end];
        s.T = p.OutputTemperatureStatic[end];
        // Values a gas cannot have are taken as not yet solved: Z of 0 or below becomes 1, gamma
        // of 1 or below becomes 1.4, and a missing gas constant falls back to that of component 1.
        s.Z = p.OutputZ[end] > 0 ? p.OutputZ[end] : 1.0;
        s.k = p.OutputGamma[end] > 1 ? p.OutputGamma[end] : 1.4;
        s.Rg = (p.OutputRg[end] > 0 ? p.OutputRg[end] : Component(run, 1).R) / kInverseJ;
        if (flow != 0.0) s.D1 = ComputePipeEndDynamicPressure(run, jct, suction, flow, 0, 0);
    }
    if (discharge > 0 && flow != 0.0) s.D2 = ComputePipeEndDynamicPressure(run, jct, discharge, flow, 0, 0);
    // Real-gas density, for when the pipe has stored none. Rg was divided by kInverseJ above, so
    // it is multiplied back here. The negated comparison also catches a NaN density, and the
    // temperature test prevents a division by zero.
    if (!(s.Density > 0.0) && s.T > 0.0) s.Density = s.P / (s.Z * s.Rg * kInverseJ * s.T * kDensityFactor);
    return s;
}

}  // namespace

double JunctionLossFactor(const NetworkRun& run, int32_t jct, int32_t pipe, double legFlow) {
    if (jct <= 0 || jct > run.net.NumJcts()) return 0.0;
    const SetupJct& j = run.net.Jct(jct);
    // Machines add pressure through the leg; they take no loss factor.
    if (j.Is(T::CompressorFan)) return 0.0;
    // The loss tables may be shorter than the junction list; a junction beyond their end has no
    // loss.
    if (static_cast<int32_t>(run.losses.Jcts.size()) <= jct) return 0.0;
    // The loss tables hold their own copy of the stagnation temperature, so it is refreshed from
    // the solver junction before the loss is computed.
    run.losses.jct(jct).OutputTemperatureStag = junctionComponentsSJ(run, jct).OutputTemperatureStag;
    double unscaled = 0.0;
    return ComputeJunctionLoss(run, jct, pipe, legFlow, -1, unscaled);
}

// Positions 1 and 2 stay suction and discharge whatever the sign of massFlow, so reversed flow
// reaches the curve as a negative number. The speed argument of -1 selects the run's own speed.
double CompressorRiseAt(const NetworkRun& run, int32_t jct, double massFlow) {
    const int32_t suction = pipeAtPosition(run.net, jct, 1), discharge = pipeAtPosition(run.net, jct, 2);
    const CompressorSuction s = suctionState(run, jct, suction, discharge, massFlow);
    return GetCompressorCurveValue(junctionComponentsSJ(run, jct).Compressor.Read(), massFlow, -1.0, false, false, s);
}

// Compares where the two pipes sit in the leg. Suction at place 3 and discharge at place 4 gives
// 1; the other way round gives -1. When just one of them lies in the leg, the machine's place as
// first or last junction decides, and with neither the answer is 1.
int CompressorDirectionInLeg(const SetupNetwork& net, int32_t jct, int32_t leg) {
    const CLegObject& L = net.Leg(leg);
    const int32_t suction = pipeAtPosition(net, jct, 1), discharge = pipeAtPosition(net, jct, 2);
    const int32_t s = suction > 0 ? L.LocationInLeg(static_cast<int16_t>(suction)) : 0;
    const int32_t d = discharge > 0 ? L.LocationInLeg(static_cast<int16_t>(discharge)) : 0;
    if (s > 0 && d > 0) return s < d ? 1 : -1;
    // A machine at the end of a leg: its discharge pipe in the leg means the leg starts at it.
    if (d > 0) return L.FirstJctIndex() == jct ? 1 : -1;
    if (s > 0) return L.LastJctIndex() == jct ? 1 : -1;
    return 1;
}

double CompressorRiseAlongLeg(const NetworkRun& run, int32_t jct, int32_t leg, double legFlow) {
    const int direction = CompressorDirectionInLeg(run.net, jct, leg);
    // The sign is applied twice: once to express the flow in the machine's direction, once to
    // express the rise in the leg's. For direction -1 and a leg flow of -5, the curve is read at
    // +5 and its rise counts as a pressure drop along the leg.
    return direction * CompressorRiseAt(run, jct, direction * legFlow);
}

namespace {

// The suction side of a compression: the stagnation enthalpy, static state, Z and k of the suction pipe at its
// end on the machine for the stagnation state (P0in, T0in); the stagnation state itself without a suction pipe.
struct SuctionInlet {
    double h0 = 0.0, P = 0.0, T = 0.0, Z = 1.0, k = 1.4;
};

// P, T, Z and k passed in are starting values. With a suction pipe, the static state is derived
// from P0in and T0in at that pipe's stored Mach number, so the inlet follows the current march
// pressure rather than the pipe's stored static pressure. Without one, stagnation values stand in
// for static ones and h0, Z and k are kept as given.
SuctionInlet suctionInlet(const NetworkRun& run, int32_t jct, int32_t suction, double P0in, double T0in, double h0,
                          double P, double T, double Z, double k) {
    SuctionInlet in{h0, P, T, Z, k};
    if (suction > 0) {
        const int16_t end = GetPipeEndAtJunction(run.net, suction, jct);
        SolverPipe& sp = run.flow.pipe(suction);
        in.h0 = sp.OutputEnthalpyStag[end];
        in.Z = sp.OutputZ[end] > 0 ? sp.OutputZ[end] : 1.0;
        in.k = sp.OutputGamma[end] > 1 ? sp.OutputGamma[end] : 1.4;
        ComputeStaticState(run, suction, P0in, T0in, sp.OutputMachNumber[end], in.k, in.P, in.T,
                           sp.OutputTemperatureStatic[end]);
    } else {
        in.P = P0in, in.T = T0in;
    }
    return in;
}

// Above state 4 any kind of control counts as active; at exactly 4 just a flow controller does. A
// pressure controller in state 4 is therefore treated as running on its curve at the run's speed.
bool isCompressorControlling(const SetupJct& j) {
    return j.ControlState > 4 || (j.ControlState == 4 && j.IsControlFlowCompressor);
}

// The compression to a discharge stagnation pressure or, toStatic, a discharge static pressure; an isothermal
// discharge pipe then takes its ambient temperature.
void compressTo(const NetworkRun& run, int32_t jct, int32_t suction, int32_t pipe, double flow, const SuctionInlet& in,
                double T0in, bool toStatic, CompressorMachine& machine, double& P0, double& T0, double& h0, double& P,
                double& T, double& M, double& Z, double& k) {
    // Without a usable inlet state no compression can be computed, so the pipe inlet is solved
    // directly from P0 and the incoming stagnation temperature. IdealPower then keeps the 0 that
    // both callers set beforehand.
    if (!(in.P > 0.0) || !(in.T > 0.0)) {
        SolvePipeInletFromStagnation(run, pipe, flow, P0, T0in, h0, P, T, M, Z, k);
        return;
    }
    // M goes into the outlet solve holding the Mach number last stored at this pipe end, and comes
    // back as the result.
    M = run.flow.pipe(pipe).OutputMachNumber[GetPipeEndAtJunction(run.net, pipe, jct)];
    if (toStatic && flow != 0.0) {
        SolveCompressorOutletToStaticPressure(run, machine, pipe, flow, in.h0, in.P, in.T, in.Z, in.k, P0, T0, h0, P, T,
                                              M, Z, k);
    } else {
        if (toStatic) P0 = P;  // without flow the static and stagnation pressures are one
        // Must follow the copy into P0 above; clearing P first would lose the static target when
        // there is no flow.
        P = 0.0;
        SolveCompressorOutletFromStagnation(run, machine, pipe, flow, in.h0, in.P, in.T, in.Z, in.k, P0, T0, h0, P, T,
                                            M, Z, k);
    }
    // A status of -5 or lower means the solve has failed, so the isothermal step is not run on its
    // unfinished state.
    if (run.flow.SolverStatus <= -5) return;
    if (run.flow.pipe(pipe).HeatTransferModel == 1) {
        // The gas constant comes from the suction pipe when it has one, otherwise from component
        // 1.
        const double R = suction > 0 && run.flow.pipe(suction).OutputRg[1] > 0 ? run.flow.pipe(suction).OutputRg[1]
                                                                               : Component(run, 1).R;
        SetIsothermalDischargeState(run, pipe, flow, R, P0, T0, h0, P, T, M, Z, k);
    }
}

}  // namespace

double SolveCompressorOutletState(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double& P0, double& T0,
                                  double& h0, double& P, double& T, double& M, double& Z, double& k, bool store) {
    const SetupJct& j = run.net.Jct(jct);
    // The flow-setting and suction-holding machines take the pressure the march brings: the junction's.
    if (j.IsFixedFlowCompressor || j.ControlState > 3) {
        // A machine actively holding its discharge pressure is the exception: it falls through,
        // and its set point rather than the junction pressure fixes the outlet. In state 4 even a
        // discharge-pressure controller takes the junction's pressure.
        if (!(j.ControlState > 4 && j.IsControlDischargePressure)) {
            P0 = j.OutputPressureStag;
            return SolveFlowSetCompressorOutletState(run, jct, pipe, flow, P0, T0, h0, P, T, M, Z, k, store);
        }
    }
    // Flow running backwards enters through the second pipe, so the upstream side is chosen by the
    // sign of flow.
    const int32_t suction = pipeAtPosition(run.net, jct, flow >= 0.0 ? 1 : 2);
    // Without store the solve works on this copy, so trial calls during a march leave the
    // junction's machine untouched. With store the results, including IdealPower, are written to
    // the machine itself.
    CompressorMachine scratch = junctionComponentsSJ(run, jct).Compressor.Read();
    CompressorMachine& machine = store ? junctionComponentsSJ(run, jct).Compressor : scratch;
    const double P0in = j.OutputPressureStag, T0in = junctionComponentsSJ(run, jct).OutputTemperatureStag;
    const SuctionInlet in = suctionInlet(run, jct, suction, P0in, T0in, h0, P, T, Z, k);
    // Where the machine fixes the discharge static pressure the compression runs to it; otherwise to a stagnation
    // pressure.
    bool toStatic = false;
    if (j.ControlState > 4 && j.IsControlDischargePressure) {
        const double set = ClampPressureToPropertyRange(run, j.CompressorControlPressure);
        // The set point goes into P or P0 according to its basis, and toStatic tells compressTo
        // which of the two is the target. Stagnation equal to 1 marks the static basis.
        toStatic = junctionComponentsSJ(run, jct).Stagnation == 1;
        (toStatic ? P : P0) = set;
    } else if (machine.Stagnation == 1) {
        // A curve on the static basis adds its rise to the suction static pressure.
        const int32_t discharge = pipeAtPosition(run.net, jct, flow >= 0.0 ? 2 : 1);
        const CompressorSuction s = suctionState(run, jct, suction, discharge, std::fabs(flow));
        P = ClampPressureToPropertyRange(
            run, in.P + GetCompressorCurveValue(machine, std::fabs(flow), -1.0, true, false, s));
        toStatic = true;
    } else {
        P0 = ClampPressureToPropertyRange(run, P0in + CompressorRiseAt(run, jct, std::fabs(flow)));
    }
    // Cleared before the solve so that an early return from compressTo reports no power instead of
    // the value of an earlier solve.
    machine.IdealPower = 0.0;
    compressTo(run, jct, suction, pipe, flow, in, T0in, toStatic, machine, P0, T0, h0, P, T, M, Z, k);
    return machine.IdealPower;
}

// P0 is taken by value: the caller supplies the discharge stagnation pressure and does not get it
// back. The flow's sign is dropped and the suction is the first pipe, whichever way the leg runs.
double SolveFlowSetCompressorOutletState(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double P0,
                                         double& T0, double& h0, double& P, double& T, double& M, double& Z, double& k,
                                         bool store) {
    const int32_t suction = pipeAtPosition(run.net, jct, 1);
    CompressorMachine scratch = junctionComponentsSJ(run, jct).Compressor.Read();
    CompressorMachine& machine = store ? junctionComponentsSJ(run, jct).Compressor : scratch;
    const double T0in = junctionComponentsSJ(run, jct).OutputTemperatureStag;
    const SuctionInlet in = suctionInlet(run, jct, suction, run.net.Jct(jct).OutputPressureStag, T0in, h0, P, T, Z, k);
    machine.IdealPower = 0.0;
    compressTo(run, jct, suction, pipe, std::fabs(flow), in, T0in, false, machine, P0, T0, h0, P, T, M, Z, k);
    return machine.IdealPower;
}

// Writes the junction's stagnation pressure as a side effect, even when the static value is asked
// for, so a call can change what later readers of the junction see. Without a suction pipe it
// returns 0 and writes nothing.
double GetCompressorSuctionPressure(const NetworkRun& run, int32_t jct, bool staticPressure) {
    const int32_t suction = pipeAtPosition(run.net, jct, 1);
    if (suction <= 0) return 0.0;
    const SolverPipe& p = run.flow.pipe(suction);
    const int16_t end = GetPipeEndAtJunction(run.net, suction, jct);
    run.net.Jct(jct).OutputPressureStag = p.OutputPressureStag[end];
    return staticPressure ? p.OutputPressureStatic[end] : p.OutputPressureStag[end];
}

double GetCompressorDischargePressure(const NetworkRun& run, int32_t jct, bool staticPressure) {
    const int32_t discharge = pipeAtPosition(run.net, jct, 2);
    if (discharge <= 0) return 0.0;
    const SolverPipe& p = run.flow.pipe(discharge);
    const int16_t end = GetPipeEndAtJunction(run.net, discharge, jct);
    return staticPressure ? p.OutputPressureStatic[end] : p.OutputPressureStag[end];
}

// There are three outcomes: 0 for a machine with a special condition, the curve's rise when it is
// not controlling or force is set, and otherwise the rise needed to meet a held pressure. An
// active flow controller has no pressure to hold and gets 0.
double GetCompressorCurveValue(const NetworkRun& run, int32_t jct, double W, bool force, double speed, bool staticBasis,
                               bool allowNegative, double density) {
    const SetupJct& j = run.net.Jct(jct);
    const CompressorMachine& c = junctionComponentsSJ(run, jct).Compressor.Read();
    const int32_t suction = pipeAtPosition(run.net, jct, 1), discharge = pipeAtPosition(run.net, jct, 2);
    // Flow through one of the parallel machines, with reverse flow counted as none: W = 12 over 3
    // machines gives 4, W = -5 gives 0. A machine count of 0 is read as 1, which avoids dividing
    // by zero.
    const double Wu = std::max(W, 0.0) / std::max<int16_t>(c.NumberParallelPumps, 1);
    if (j.SpecialConditionSolver >= 1) return 0.0;
    if (!isCompressorControlling(j) || force) {
        CompressorSuction s = suctionState(run, jct, suction, discharge, Wu);
        if (density > 0.0) s.Density = density;
        return SOLVMOD::GetCompressorCurveValue(c, W, speed, staticBasis, allowNegative, s);
    }
    const bool holdsDischarge = j.ControlState > 4 && j.IsControlDischargePressure;
    const bool holdsSuction = j.ControlState > 4 && j.IsControlSuctionPressure;
    if (!holdsDischarge && !holdsSuction) return 0.0;
    // The set point is on the stagnation basis: a static one gains the dynamic pressure at the side it holds.
    const int32_t side = holdsDischarge && discharge > 0 ? discharge : suction;
    const double D = side > 0 && Wu != 0.0 ? ComputePipeEndDynamicPressure(run, jct, side, Wu, 0, 0) : 0.0;
    // For a static set point of 100 and a dynamic pressure of 2, set becomes 102, and a
    // static-basis request takes it back to 100. A machine holding discharge against a suction
    // pressure of 80 on that basis must then add 20.
    double set = j.CompressorControlPressure + (junctionComponentsSJ(run, jct).Stagnation == 1 ? D : 0.0);
    if (staticBasis) set -= D;
    if (holdsDischarge) return set - GetCompressorSuctionPressure(run, jct, staticBasis);
    return GetCompressorDischargePressure(run, jct, staticBasis) - set;
}

double GetCompressorRunoutFlow(const NetworkRun& run, int32_t jct) {
    const CompressorMachine& c = junctionComponentsSJ(run, jct).Compressor.Read();
    // With no units there is no runout limit, and the huge value keeps any comparison with real
    // flows from triggering.
    if (!CommonStrings::IsStringDefined(c.RunoutFlowUnits)) return 1e30;
    const double s = GetCompressorSpeedRatio(run, jct);
    // Runout flow scales in proportion to speed: 100 at a speed ratio of 0.9 gives 90. A non-zero
    // type is already a mass flow; otherwise the volumetric flow below is multiplied by the
    // suction density, and a missing suction pipe makes the result 0.
    if (c.RunoutFlowType != 0) return s * c.RunoutFlow * Units::GetMassFlowFactorToLbmPerSec(c.RunoutFlowUnits, ReferenceDensitiesOf(run.losses));
    const int32_t suction = pipeAtPosition(run.net, jct, 1);
    const double rho =
        suction > 0 ? run.flow.pipe(suction).OutputRhoStatic[GetPipeEndAtJunction(run.net, suction, jct)] : 0.0;
    return s * c.RunoutFlow * rho * Units::GetVolumetricFlowFactorToCubicFeetPerSec(c.RunoutFlowUnits);
}

// Recomputes the compression on a scratch copy, so asking for the power leaves the stored machine
// alone. The result is 0 for anything other than a normally running compressor with both pipes
// connected. With takeLegFlow the caller's flow is overwritten, and the pipe's own flow is used if
// the suction pipe belongs to no leg.
double ComputeCompressorIdealPower(const NetworkRun& run, int32_t jct, bool takeLegFlow, double& flow) {
    if (jct <= 0 || jct > run.net.NumJcts()) return 0.0;
    const SetupJct& j = run.net.Jct(jct);
    const int32_t suction = pipeAtPosition(run.net, jct, 1), discharge = pipeAtPosition(run.net, jct, 2);
    if (!j.Is(T::CompressorFan) || j.SpecialConditionSolver != 0 || suction <= 0 || discharge <= 0) return 0.0;
    if (takeLegFlow) {
        const int32_t leg = run.net.Pipe(suction).PipeInWhichLeg;
        flow = leg > 0 ? run.net.Leg(leg).FlowLeg : run.net.Pipe(suction).OutputFlowPipe;
        if (flow == 0.0) return 0.0;
    }
    const SolverPipe& d = run.flow.pipe(discharge);
    const int16_t dEnd = GetPipeEndAtJunction(run.net, discharge, jct);
    double P0 = d.OutputPressureStag[dEnd], T0 = 0.0, h0 = 0.0, P = d.OutputPressureStatic[dEnd], T = 0.0;
    double M = 0.0, Z = 1.0, k = 1.4;
    // These machines do not get their discharge pressure from a curve or a discharge set point, so
    // the solved pressure in the discharge pipe is used as the end point of the compression.
    const bool knownDischarge = (isCompressorControlling(j) && (j.IsControlFlowCompressor || j.IsControlSuctionPressure)) ||
                                j.CompressorType == 1 || j.CompressorType == 2;
    if (knownDischarge)
        return P0 > 0.0 ? SolveFlowSetCompressorOutletState(run, jct, discharge, flow, P0, T0, h0, P, T, M, Z, k, false)
                        : 0.0;
    const SolverPipe& s = run.flow.pipe(suction);
    if (!(s.OutputPressureStag[GetPipeEndAtJunction(run.net, suction, jct)] > 0.0)) return 0.0;
    // The absolute flow makes the outlet solve treat the first pipe as suction, matching the
    // pressure check just above.
    return SolveCompressorOutletState(run, jct, discharge, std::fabs(flow), P0, T0, h0, P, T, M, Z, k, false);
}

void ComputeCompressorPower(const NetworkRun& run, int32_t jct) {
    CompressorMachine& c = junctionComponentsSJ(run, jct).Compressor;
    double flow = 0.0;
    // The ideal power has to come first, because the efficiency or the actual power below is
    // derived from it.
    c.IdealPower = ComputeCompressorIdealPower(run, jct, true, flow);
    const double s = GetCompressorSpeedRatio(run, jct);
    bool fromPowerCurve = false;
    if (c.ThermalEffType == static_cast<int16_t>(ThermalEfficiencyType::FromEfficiency)) {
        // The nominal efficiency applies unless the machine has a curve and the performance link
        // is installed.
        double eta = c.NominalEfficiencyDecimal;
        CompressorPerformance* curves = Link<CompressorPerformance>::get();
        if (c.CompressorType == static_cast<int16_t>(CompressorTypeCode::Curve) && curves != nullptr) {
            const int32_t suction = pipeAtPosition(run.net, jct, 1);
            double rho = 0.0;
            if (suction > 0) {
                const int16_t end = GetPipeEndAtJunction(run.net, suction, jct);
                rho = run.flow.pipe(suction).OutputRhoStatic[end];
                if (!(rho > 0.0)) rho = ComputePipeDensity(run, suction, end);
            }
            const int32_t leg = suction > 0 ? run.net.Pipe(suction).PipeInWhichLeg : 0;
            const double W =
                leg > 0 ? run.net.Leg(leg).FlowLeg : (suction > 0 ? run.net.Pipe(suction).OutputFlowPipe : 0.0);
            // Converts the flow to the curve's basis: mass flow for FlowType 1, volumetric
            // otherwise. A flow of 12 at density 0.06 is 200; at speed ratio 0.8 that corresponds
            // to 250 at the curve's speed, and with two parallel machines to 125 each.
            double x = c.FlowType == 1 ? W : (rho > 0.0 ? W / rho : 0.0);
            // The equivalent flow of one machine at the curve's own speed.
            if (s > 0.0) x /= s;
            x /= std::max<int16_t>(c.NumberParallelPumps, 1);
            if (c.PowerType != 0) {
                // Power varies with the cube of speed, so a curve value of 100 at speed ratio 0.8
                // becomes 51.2. The efficiency then follows from ideal over actual power.
                c.PowerBtups = curves->CalcPower(run, jct, x, rho) * s * s * s;
                eta = c.PowerBtups > 0.0 ? c.IdealPower / c.PowerBtups : 1.0;
                fromPowerCurve = true;
            } else {
                // The efficiency curve is in percent: 82 becomes 0.82.
                eta = curves->CalcEfficiency(run, jct, x, rho) / 100.0;
            }
        }
        c.EfficiencyDecimal = eta;
    }
    // An efficiency that is zero, negative, NaN or above 1 is replaced by 1, which keeps the
    // division below defined. For example, an ideal power of 80 at 0.8 gives an actual power of
    // 100. Power read from a curve is kept as it is.
    if (!(c.EfficiencyDecimal > 0.0) || c.EfficiencyDecimal > 1.0) c.EfficiencyDecimal = 1.0;
    if (!fromPowerCurve) c.PowerBtups = c.IdealPower / c.EfficiencyDecimal;
}

void UpdateCompressorBEP(const NetworkRun& run, int32_t jct) {
    CompressorPerformance* curves = Link<CompressorPerformance>::get();
    if (curves == nullptr) return;
    // A positive jct narrows the loop to that one junction; otherwise it covers them all. The
    // second test in the loop condition stops a number beyond the network from being looked up.
    const int32_t first = jct > 0 ? jct : 1, last = jct > 0 ? jct : run.net.NumJcts();
    for (int32_t j = first; j <= last && j <= run.net.NumJcts(); ++j) {
        if (!run.net.Jct(j).Is(T::CompressorFan) || static_cast<int32_t>(run.solve.Jcts.size()) <= j) continue;
        const CompressorMachine& c = junctionComponentsSJ(run, j).Compressor.Read();
        if (c.CompressorType != static_cast<int16_t>(CompressorTypeCode::Curve) || c.PowerType != 1) continue;
        const int32_t suction = pipeAtPosition(run.net, j, 1);
        const double rho =
            suction > 0 ? run.flow.pipe(suction).OutputRhoStatic[GetPipeEndAtJunction(run.net, suction, j)] : 0.0;
        curves->UpdateBEP(run, j, rho, 100);
    }
}

void SetLinkedExchangerStreams(const NetworkRun& run, int32_t jct) {
    int exchangers = 0;
    for (int32_t j = 1; j <= run.net.NumJcts(); ++j)
        if (run.net.Jct(j).Is(T::HeatExchanger)) ++exchangers;
    // A link needs a partner, so a model with fewer than two exchangers skips the work.
    if (exchangers < 2) return;
    const int32_t first = jct > 0 ? jct : 1, last = jct > 0 ? jct : run.net.NumJcts();
    for (int32_t j = first; j <= last && j <= run.net.NumJcts(); ++j) {
        if (!run.net.Jct(j).Is(T::HeatExchanger) || static_cast<int32_t>(run.solve.Jcts.size()) <= j) continue;
        HeatExchangerData& hex = junctionComponentsSJ(run, j).HeatExchanger;
        if (hex.LinkThermalToHexNumber <= 0 || run.net.Jct(j).SpecialConditionSolver != 0) continue;
        // The link is given by junction number, while the arrays go by index. The index found is
        // kept in the exchanger, so the search is not repeated; a number that matches nothing
        // leaves it at 0 and the exchanger is skipped below.
        if (hex.LinkThermalToHexIndex <= 0)
            for (int32_t k = 1; k <= run.net.NumJcts(); ++k)
                if (run.net.Jct(k).Number == hex.LinkThermalToHexNumber) hex.LinkThermalToHexIndex = k;
        const int32_t partner = hex.LinkThermalToHexIndex;
        if (partner <= 0 || partner > run.net.NumJcts() || run.net.Jct(partner).SpecialConditionSolver != 0) continue;
        const int32_t inlet = pipeAtPosition(run.net, partner, 1), outlet = pipeAtPosition(run.net, partner, 2);
        if (inlet <= 0 || outlet <= 0) continue;
        const SolverPipe& in = run.flow.pipe(inlet);
        const SolverPipe& out = run.flow.pipe(outlet);
        const double Cp =
            ComputeSpecificHeat(run, inlet, 0.5 * (in.OutputTemperatureStatic[1] + out.OutputTemperatureStatic[2]),
                                0.5 * (in.OutputPressureStatic[1] + out.OutputPressureStatic[2]));
        // Flow times specific heat, the heat capacity rate of the secondary stream: a flow of 3
        // with a specific heat of 0.24 gives 0.72. It reflects the partner's last solved state, so
        // it has to be refreshed as the solution moves.
        hex.HexCSecond = in.OutputFlowPipe * Cp;
        hex.HexInletTemp = in.OutputTemperatureStag[1];
    }
}

void ComputeHeatExchangerHeatRate(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double& P0, double& T0,
                                  double& h0, double& P, double& T, double& M, double& Z, double& k) {
    // Refreshes the secondary stream first, because the heat rate below reads it from the
    // exchanger's data.
    SetLinkedExchangerStreams(run, jct);
    const double T0in = junctionComponentsSJ(run, jct).OutputTemperatureStag;
    T0 = T0in;
    // Static state entering the exchanger from its stagnation state.
    SolvePipeInletFromEnthalpy(run, pipe, flow, P0, T0, h0, P, T, M, Z, k);
    const int32_t upstream = pipeAtPosition(run.net, jct, flow >= 0.0 ? 1 : 2);
    const double density =
        upstream > 0 ? run.flow.pipe(upstream).OutputRhoStatic[GetPipeEndAtJunction(run.net, upstream, jct)] : 0.0;
    HeatExchangerData& hex = junctionComponentsSJ(run, jct).HeatExchanger;
    // The heat rate solver is handed the exchanger's data and not the junction, so the junction's
    // special condition and the run's tolerance type are copied over before the call.
    hex.SpecialConditionSolver = run.net.Jct(jct).SpecialConditionSolver;
    hex.RelativeTemperatureTest = run.solve.Settings.EnthTolType == 1;
    SOLVMOD::ComputeHeatExchangerHeatRate(run, hex, pipe, flow, P0, T0, h0, P, T, M, Z, k, P0, density);
}

double ComputeCompressorControlSpeed(const NetworkRun& run, int32_t jct) {
    const int32_t suction = pipeAtPosition(run.net, jct, 1), discharge = pipeAtPosition(run.net, jct, 2);
    const SetupJct& j = run.net.Jct(jct);
    const double W = suction > 0 ? run.net.Pipe(suction).OutputFlowPipe : 0.0;
    // Stagnation pressure at the pipe's end on this junction, or 0 when the pipe is absent.
    auto stagnationAt = [&](int32_t pipe) {
        return pipe > 0 ? run.flow.pipe(pipe).OutputPressureStag[GetPipeEndAtJunction(run.net, pipe, jct)] : 0.0;
    };
    // A pressure holder's target is the rise its set point demands (a static set point counting the dynamic
    // pressure on its side); a flow controller's the rise the network asks across it.
    double e;
    if (j.ControlState > 4 && (j.IsControlDischargePressure || j.IsControlSuctionPressure))
        e = GetCompressorCurveValue(run, jct, W, false, -1.0, false, false, -1.0);
    else e = stagnationAt(discharge) - j.OutputPressureStag;
    const CompressorSuction s = suctionState(run, jct, suction, discharge, W);
    return SOLVMOD::ComputeCompressorControlSpeed(junctionComponentsSJ(run, jct).Compressor.Read(), W, e, s);
}

// The tests run in order of priority. A special condition gives 0, and a fixed-flow machine
// without runout units gives 1 before any control speed is solved. Otherwise a controlling machine
// solves for its speed and the rest use the stored one.
double GetCompressorSpeedRatio(const NetworkRun& run, int32_t jct) {
    const SetupJct& j = run.net.Jct(jct);
    if (j.SpecialConditionSolver > 0) return 0.0;
    if (j.IsFixedFlowCompressor && !CommonStrings::IsStringDefined(junctionComponentsSJ(run, jct).Compressor.Read().RunoutFlowUnits)) return 1.0;
    const bool controlling = isCompressorControlling(j);
    const double s = controlling ? ComputeCompressorControlSpeed(run, jct) : junctionComponentsSJ(run, jct).Compressor.Read().SpeedSolver;
    // A speed of exactly 0 is kept; a negative, infinite or NaN result becomes 1.
    return std::isfinite(s) && s >= 0.0 ? s : 1.0;
}

// Entry 0 of conc is unused, since components are numbered from 1. Entries without a positive
// fraction or molar mass are left out of both sums, and dividing by the total means the fractions
// need not add up to 1. Equal halves of molar masses 28 and 44 give a mixture value of about 34.2.
double MixtureGasConstant(const NetworkRun& run, const std::vector<double>& conc) {
    double sum = 0.0, total = 0.0;
    for (size_t i = 1; i < conc.size() && static_cast<int32_t>(i) <= NumberOfComponents(run); ++i) {
        if (conc[i] <= 0.0) continue;
        const double mw = Component(run, static_cast<int32_t>(i)).MW;
        if (mw <= 0.0) continue;
        sum += conc[i] / mw;
        total += conc[i];
    }
    if (total <= 0.0 || sum <= 0.0) return 0.0;
    // Mass fractions: the mixture's molar mass is total / Σ(c/M).
    return kUniversalGasConstant * sum / total;
}

// Created on the first call and shared by every later one; it carries no data, so the run passed
// to each method supplies everything.
NetworkJunctionPhysics& NetworkJunctionPhysics::Instance() {
    static NetworkJunctionPhysics physics;
    return physics;
}

double NetworkJunctionPhysics::ComputeValveLoss(const PhysicsRun& run, int32_t jct, double flow) {
    return run.network != nullptr ? SOLVMOD::ComputeValveLoss(*run.network, jct, flow) : 0.0;
}

double NetworkJunctionPhysics::GetCompressorCurveValue(const PhysicsRun& run, int32_t jct, double volumetricFlow) {
    if (run.network == nullptr) return 0.0;
    const NetworkRun& r = *run.network;
    SetupNetwork& net = r.net;
    if (jct <= 0 || jct > net.NumJcts() || static_cast<int32_t>(r.solve.Jcts.size()) <= jct) return 0.0;
    const int32_t suction = pipeAtPosition(net, jct, 1), discharge = pipeAtPosition(net, jct, 2);
    // The density is needed before the mass flow can be known, so the state is gathered at zero
    // flow and the dynamic pressures keep their defaults.
    CompressorSuction s = suctionState(r, jct, suction, discharge, 0.0);
    const double density = s.Density > 0.0 ? s.Density : 1.0;
    // The curve lookup takes mass flow: a volumetric flow of 200 at density 0.06 is passed as 12.
    // With no density available, 1 is used and the number passes through unchanged.
    return SOLVMOD::GetCompressorCurveValue(junctionComponentsSJ(r, jct).Compressor.Read(), volumetricFlow * density, -1.0, false, false, s);
}

// Finds the mass flow that gives a volumetric set point. Suction density depends on the flow, so
// the leg is marched repeatedly and its flow adjusted until the two agree. A zero leg flow, a
// mass-flow set point or a missing suction pipe returns the leg's present flow without a march.
double NetworkJunctionPhysics::ComputeCompressorControlFlow(const PhysicsRun& run, int32_t jct) {
    if (run.network == nullptr) return 0.0;
    const NetworkRun& r = *run.network;
    SetupNetwork& net = r.net;
    if (jct <= 0 || jct > net.NumJcts() || !net.Jct(jct).Is(T::CompressorFan)) return 0.0;
    const SetupJct& j = net.Jct(jct);
    if (j.LegsAtJctSigned.empty()) return 0.0;
    CLegObject& leg = net.Leg(std::abs(j.LegsAtJctSigned.front()));
    const double start = leg.FlowLeg;
    const bool volumetric = j.CompressorType == 1 || (j.ControlType == 1 && j.IsControlFlowCompressor);
    if (leg.LegType == code(LegTypeCode::Cls) || start == 0.0 || !volumetric) return start;
    const double target = j.CompressorType == 1 ? j.CompressorDesignFlowVol : j.CompressorControlFlowVol;
    const int32_t suction = pipeAtPosition(net, jct, 1);
    if (suction <= 0) return start;
    const int16_t end = GetPipeEndAtJunction(net, suction, jct);
    for (int pass = 0; pass < 1001; ++pass) {
        const int32_t legIndex = std::abs(j.LegsAtJctSigned.front());
        double endP0 = 0.0;
        bool choked = false;
        int32_t pipe = 0;
        // Each march uses the leg flow from the previous pass, and the suction density below is
        // read from the state it leaves in the pipe.
        MarchLeg(r, legIndex, leg.FlowLeg, endP0, choked, pipe, 0.99f);
        if (r.flow.SolverStatus <= -5) return start;
        SolverPipe& sp = r.flow.pipe(suction);
        double R = sp.OutputRg[end] > 0 ? sp.OutputRg[end] : Component(r, 1).R, Z = sp.OutputZ[end];
        const double rho =
            ComputeDensity(r, suction, sp.OutputPressureStatic[end], sp.OutputTemperatureStatic[end], R, Z);
        const double old = leg.FlowLeg;
        // Moves halfway to the flow implied by the new density, which damps swings between passes.
        // With density 0.1, target 100 and an old flow of 6, the goal is 10 and the next flow is
        // 8; passes end once the relative change drops below 1e-4.
        leg.FlowLeg = old + (rho * target - old) * 0.5;
        const double change = old != 0.0 ? std::fabs((leg.FlowLeg - old) / old) : std::fabs(leg.FlowLeg - old);
        if (change < 1e-4) return leg.FlowLeg;
    }
    // Reached when the passes run out without convergence; the status tells the rest of the solve.
    r.flow.SolverStatus = -18;
    return start;
}

double NetworkJunctionPhysics::ComputeJctGasConstant(const PhysicsRun& run, int32_t jct) {
    if (run.network == nullptr) return 0.0;
    const NetworkRun& r = *run.network;
    if (jct <= 0 || static_cast<int32_t>(r.solve.Jcts.size()) <= jct) return 0.0;
    return MixtureGasConstant(r, junctionComponentsSJ(r, jct).OutputConc) / kInverseJ;  // ft·lbf/(lbm·°R)
}

}  // namespace SOLVMOD
