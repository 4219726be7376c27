// Junction temperatures, enthalpies and the sonic flow area from the junction's node state and its pipes' ends.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

// Other covers a text that matches none of the three words. bySelector answers 0 for it, while
// dynamicState only asks whether the side is Inlet and so treats Across and Other like Outlet.
enum class Side { Inlet, Outlet, Across, Other };

Side sideOf(const std::string& selector) {
    if (TextBasics::equalsIgnoringCase(selector, "Inlet")) return Side::Inlet;
    if (TextBasics::equalsIgnoringCase(selector, "Outlet")) return Side::Outlet;
    if (TextBasics::equalsIgnoringCase(selector, "Across")) return Side::Across;
    return Side::Other;
}

// Junction numbers start at 1, so slot 0 is refused like any index past the end. An empty slot
// also comes back as null, so callers must test the pointer, which the model's list keeps owning.
const CJctCommon* modelJunction(const Model& source, int32_t jct) {
    const auto& junctions = source.JunctionList().Junctions;
    if (jct < 1 || static_cast<size_t>(jct) >= junctions.size()) return nullptr;
    return junctions[static_cast<size_t>(jct)].get();
}

// NumJcts is a count of junctions numbered from 1, so the upper bound is inclusive here, unlike
// the list size used in modelJunction.
const SetupJct* setupJunction(const NetworkRun& run, int32_t jct) {
    const SetupNetwork& net = run.net;
    return jct >= 1 && jct <= net.NumJcts() ? &net.Jct(jct) : nullptr;
}

// Both the setup network and the flow results must hold the pipe, because callers go on to index
// either one. With 5 pipes in the network but only 4 entries in flow.Pipes, pipe 4 is refused. The
// 0 that stands for no pipe fails here too, so lookups can pass their result straight in.
bool junctionStateValuesValidPipe(const NetworkRun& run, int32_t pipe) {
    return pipe >= 1 && pipe <= run.net.NumPipes() && pipe < static_cast<int32_t>(run.flow.Pipes.size());
}

// Places count from 1 and the direction sign is dropped. Asking a one-pipe junction for place 2
// gives 0, which the validity test then refuses. A place of 0 must not be passed, since place - 1
// would wrap around.
int32_t junctionStateValuesPipeAtPlace(const SetupJct& j, size_t place) { return place <= j.Pipes.size() ? std::abs(j.Pipes[place - 1]) : 0; }

// The pipe whose end state stands for one side of a junction with at most two pipes; 0 when none.
int32_t sidePipe(const SetupJct& j, bool inlet) {
    // A lone pipe answers for both sides, whichever way it runs.
    if (j.Pipes.size() == 1) return std::abs(j.Pipes[0]);
    // A positive index is a pipe that ends at the junction, a negative one a pipe that starts
    // there. For {3, -7} the inlet side gives 3 and the outlet side 7; for {3, 7} the outlet side
    // finds nothing and gives 0.
    for (int16_t signedIndex : j.Pipes)
        if ((inlet && signedIndex > 0) || (!inlet && signedIndex < 0)) return std::abs(signedIndex);
    return 0;
}

// Only the pipe at place 1 is looked at. The validity test has to stay first, because the choke
// status and the flow direction are read with that index.
bool junctionStateValuesFirstPipeChokedIntoIt(const NetworkRun& run, int32_t jct, const SetupJct& j) {
    const int32_t first = junctionStateValuesPipeAtPlace(j, 1);
    return junctionStateValuesValidPipe(run, first) && run.net.Pipe(first).ChokeStatus == static_cast<int32_t>(LegChokeStatus::Choked) &&
           IsPipeFlowIntoJunction(run, jct, first);
}

// The dynamic part of a junction value: a single pipe's Mach number, or the flow-weighted one of all its pipes.
struct DynamicState {
    // Stays true until a pipe with flow is found. The dynamic temperature and enthalpy are then 0,
    // so a static value derived from them equals the stagnation one.
    bool none = true;
    double mach = 0, k = 1.4, Z = 1;
    int32_t pipe = 0;  // the pipe whose properties are used
};

// With at most two pipes one pipe end supplies everything; with three or more the Mach number is
// weighted by flow over all valid pipes. The early returns leave none set, so callers need no
// separate failure value.
DynamicState dynamicState(const NetworkRun& run, int32_t jct, const std::string& selector) {
    DynamicState d;
    const SetupJct* j = setupJunction(run, jct);
    if (!j || j->Is(SetupJctType::Tank)) return d;
    if (j->Is(SetupJctType::AssignedPressure) && junctionStateValuesFirstPipeChokedIntoIt(run, jct, *j)) return d;
    if (j->Pipes.size() <= 2) {
        const int32_t pipe = sidePipe(*j, sideOf(selector) == Side::Inlet);
        // The validity test must precede the flow lookup. A pipe at rest has no dynamic part, so
        // zero flow ends here as well.
        if (!junctionStateValuesValidPipe(run, pipe) || run.flow.pipe(pipe).OutputFlowPipe == 0) return d;
        const SolverPipe& p = run.flow.pipe(pipe);
        const size_t end = static_cast<size_t>(GetPipeEndAtJunction(run, pipe, jct));
        // The values follow the member order of DynamicState (none, mach, k, Z, pipe), so
        // reordering that struct would misassign them here.
        d = {false, p.OutputMachNumber[end], p.OutputGamma[end], p.OutputZ[end], pipe};
        return d;
    }
    // Magnitudes are summed so that inflow and outflow do not cancel. Flows of 2, -3 and 5 with
    // Mach numbers 0.1, 0.2 and 0.3 give s1 = 0.2 + 0.6 + 1.5 = 2.3 and s2 = 10, hence a Mach
    // number of 0.23.
    double s1 = 0, s2 = 0, k = 0, Z = 0;
    int32_t counted = 0;
    for (int16_t signedIndex : j->Pipes) {
        const int32_t pipe = std::abs(signedIndex);
        if (!junctionStateValuesValidPipe(run, pipe)) continue;
        const SolverPipe& p = run.flow.pipe(pipe);
        const size_t end = static_cast<size_t>(GetPipeEndAtJunction(run, pipe, jct));
        s1 += std::fabs(p.OutputMachNumber[end] * p.OutputFlowPipe);
        s2 += std::fabs(p.OutputFlowPipe);
        k += p.OutputGamma[end];
        Z += p.OutputZ[end];
        // The last valid pipe in connection order is the one left here, and its properties are
        // used for the whole junction.
        d.pipe = pipe;
        // A pipe without flow still counts towards the plain averages of k and Z, although it adds
        // nothing to the Mach number.
        ++counted;
    }
    // With no flow in any pipe the weighted mean would divide by zero, so the junction is reported
    // as having no dynamic part.
    if (s2 == 0 || counted == 0) return d;
    d.none = false;
    // Rounded to single precision, about seven significant digits, before it is used further.
    d.mach = static_cast<float>(s1 / s2);
    d.k = k / counted;
    d.Z = Z / counted;
    return d;
}

// A junction's gas constant as the solve knows it. Only a mixture's solve gives each junction its own; in a run of
// one fluid the junctions keep none (and the result archives of such runs hold none), and the solve takes the gas
// constant of the pipe end there, as this does: without it the velocity at the junction came out nil and its static
// enthalpy as the stagnation one.
double junctionGasConstant(const NetworkRun& run, const CJctCommon& model, int32_t jct, int32_t pipe) {
    if (model.OutputRg > 0.0) return model.OutputRg;
    if (junctionStateValuesValidPipe(run, pipe)) {
        const double R = run.flow.pipe(pipe).OutputRg[static_cast<size_t>(GetPipeEndAtJunction(run, pipe, jct))];
        if (R > 0.0) return R;
    }
    // Reached only when neither the junction nor the pipe end holds a positive constant; component
    // 1 then stands for the fluid.
    return Component(run, 1).R;
}

double junctionStateValuesNotApplicable() { return COMMON::GetSentinelValue(3, false); }

// b (inlet) and c (outlet), then the selector and the solution status.
double bySelector(const SetupJct& j, const std::string& selector, double b, double c) {
    const int16_t status = j.SolutionStatus;
    const double unset = COMMON::GetSentinelValue(4, false);
    // Status 8 withholds both sides, 9 the outlet and 10 the inlet. Across needs both sides, so
    // any of the three withholds it. Otherwise, with b = 300 and c = 290, Across gives -10, since
    // the change is counted from inlet to outlet.
    switch (sideOf(selector)) {
        case Side::Inlet: return status == 8 || status == 10 ? unset : b;
        case Side::Outlet: return status == 8 || status == 9 ? unset : c;
        case Side::Across: return status == 8 || status == 9 || status == 10 ? unset : c - b;
        // An unknown selector gives a plain 0, not one of the sentinel values, and does so
        // whatever the status.
        default: return 0;
    }
}

// Static temperature at a pipe end from its stagnation state.
double endStaticTemperature(const NetworkRun& run, int32_t pipe, size_t end) {
    const SolverPipe& p = run.flow.pipe(pipe);
    return ComputeStaticTemperature(run, pipe, p.OutputTemperatureStag[end], p.OutputPressureStag[end], p.OutputMachNumber[end],
                                    p.OutputGamma[end], -1.0);
}

// h0 less the kinetic energy at a pipe end.
double endStaticEnthalpy(const NetworkRun& run, int32_t pipe, size_t end) {
    const SolverPipe& p = run.flow.pipe(pipe);
    double P = 0, T = 0;
    // The static pressure and temperature must be found first, because the sonic velocity below is
    // evaluated at them and not at the stagnation state.
    ComputeStaticState(run, pipe, p.OutputPressureStag[end], p.OutputTemperatureStag[end], p.OutputMachNumber[end],
                       p.OutputGamma[end], P, T, -1.0);
    const double a = ComputeSonicVelocity(run, pipe, T, P, p.OutputZ[end], p.OutputGamma[end], p.OutputRg[end]);
    // The status is read after the sonic velocity call, and -50 drops the value. The 0 returned
    // here is not an enthalpy, which is why GetJunctionEnthalpy looks at the same status again.
    if (run.flow.SolverStatus == -50) return 0;
    const double v = a * p.OutputMachNumber[end];
    // Dividing by kGcJ brings the kinetic energy v * v / 2 into the units of the stagnation
    // enthalpy it is taken from.
    return p.OutputEnthalpyStag[end] - v * v / 2 / kGcJ;
}

}  // namespace

// The result is the difference between stagnation and static temperature, not a temperature
// itself. It combines the junction's own stagnation state with the Mach number and gamma that
// dynamicState took from the pipes. A missing model junction or absent flow gives 0, which callers
// can subtract without a test.
double GetJunctionDynamicTemperature(const NetworkRun& run, int32_t jct, const std::string& selector) {
    const CJctCommon* model = modelJunction(ModelOf(run.net), jct);
    const DynamicState d = dynamicState(run, jct, selector);
    if (!model || d.none) return 0;
    const double T0 = model->OutputTemperatureStag;
    return T0 - ComputeStaticTemperature(run, d.pipe, T0, model->OutputPressureStag, d.mach, d.k, -1.0);
}

// The kinetic energy comes from a velocity, Mach number times sonic velocity, so the static state
// is worked out before the sonic velocity. The result is the amount GetJunctionEnthalpy subtracts
// from h0.
double GetJunctionDynamicEnthalpy(const NetworkRun& run, int32_t jct, const std::string& selector) {
    const CJctCommon* model = modelJunction(ModelOf(run.net), jct);
    const SetupJct* j = setupJunction(run, jct);
    const DynamicState d = dynamicState(run, jct, selector);
    if (!model || !j || d.none) return 0;
    double P = 0, T = 0;
    ComputeStaticState(run, d.pipe, model->OutputPressureStag, model->OutputTemperatureStag, d.mach, d.k, P, T, -1.0);
    // The sonic velocity uses the pipe at place 1 when that one is valid, and otherwise the pipe
    // dynamicState chose. The gas constant fallback follows the same pipe, so both arguments
    // belong together.
    const int32_t first = junctionStateValuesValidPipe(run, junctionStateValuesPipeAtPlace(*j, 1)) ? junctionStateValuesPipeAtPlace(*j, 1) : d.pipe;
    const double a = ComputeSonicVelocity(run, first, T, P, d.Z, d.k, junctionGasConstant(run, *model, jct, first));
    if (run.flow.SolverStatus == -50) return 0;
    const double v = d.mach * a;
    return v * v / 2 / kGcJ;
}

// The junction type decides how the inlet value b and the outlet value c are found, and bySelector
// then picks or subtracts them. Types that have one temperature set both alike, so their Across
// value is 0 unless the solution status withholds it.
double GetJunctionTemperature(const NetworkRun& run, int32_t jct, const std::string& selector, bool staticValue) {
    const CJctCommon* model = modelJunction(ModelOf(run.net), jct);
    const SetupJct* j = setupJunction(run, jct);
    if (!model || !j) return junctionStateValuesNotApplicable();
    const double T0 = model->OutputTemperatureStag;
    double b = 0, c = 0;
    auto both = [&](double value) { b = c = value; };
    switch (static_cast<SetupJctType>(j->JctType)) {
        case SetupJctType::Tank:
        case SetupJctType::DeadEnd: both(T0); break;
        // The static temperature is read as the model junction stores it, with no dynamic part
        // worked out here.
        case SetupJctType::AssignedPressure: both(staticValue ? model->OutputTemperatureStatic : T0); break;
        case SetupJctType::AssignedFlow:
            // Position 1 reads the values held at the end of the pipe at place 1, and position 0
            // starts from the junction's own stagnation temperature. For another position, or an
            // invalid pipe at place 1, b and c keep their 0.
            if (j->FlowPosition == 1) {
                const int32_t pipe = junctionStateValuesPipeAtPlace(*j, 1);
                if (junctionStateValuesValidPipe(run, pipe)) {
                    const size_t end = static_cast<size_t>(GetPipeEndAtJunction(run, pipe, jct));
                    both(staticValue ? run.flow.pipe(pipe).OutputTemperatureStatic[end] : run.flow.pipe(pipe).OutputTemperatureStag[end]);
                }
            } else if (j->FlowPosition == 0) {
                both(staticValue ? T0 - GetJunctionDynamicTemperature(run, jct, selector) : T0);
            }
            break;
        case SetupJctType::Branch:
        case SetupJctType::TeeWye: both(staticValue ? T0 - GetJunctionDynamicTemperature(run, jct, selector) : T0); break;
        default: {
            const int32_t first = junctionStateValuesPipeAtPlace(*j, 1);
            // A junction with one pipe uses that pipe for both sides, so its Across value comes
            // out as 0.
            const int32_t second = j->Pipes.size() >= 2 ? junctionStateValuesPipeAtPlace(*j, 2) : first;
            auto endValue = [&](int32_t pipe) {
                // The literal has to be a double: the lambda's return type is deduced, and an int
                // here would clash with the other return.
                if (!junctionStateValuesValidPipe(run, pipe)) return 0.0;
                const size_t end = static_cast<size_t>(GetPipeEndAtJunction(run, pipe, jct));
                return staticValue ? endStaticTemperature(run, pipe, end) : run.flow.pipe(pipe).OutputTemperatureStag[end];
            };
            b = endValue(first);
            c = endValue(second);
            break;
        }
    }
    return bySelector(*j, selector, b, c);
}

// Laid out like GetJunctionTemperature, but assigned flow needs no split by position, and an
// assigned pressure gives h0 even when the static value is asked for.
double GetJunctionEnthalpy(const NetworkRun& run, int32_t jct, const std::string& selector, bool staticValue) {
    const CJctCommon* model = modelJunction(ModelOf(run.net), jct);
    const SetupJct* j = setupJunction(run, jct);
    if (!model || !j) return junctionStateValuesNotApplicable();
    const double h0 = model->OutputEnthalpyStag;
    double b = 0, c = 0;
    switch (static_cast<SetupJctType>(j->JctType)) {
        case SetupJctType::Tank:
        case SetupJctType::AssignedPressure:
        case SetupJctType::DeadEnd: b = c = h0; break;
        case SetupJctType::AssignedFlow:
        case SetupJctType::Branch:
        case SetupJctType::TeeWye: b = c = staticValue ? h0 - GetJunctionDynamicEnthalpy(run, jct, selector) : h0; break;
        default: {
            const int32_t first = junctionStateValuesPipeAtPlace(*j, 1);
            const int32_t second = j->Pipes.size() >= 2 ? junctionStateValuesPipeAtPlace(*j, 2) : first;
            auto endValue = [&](int32_t pipe) {
                if (!junctionStateValuesValidPipe(run, pipe)) return 0.0;
                const size_t end = static_cast<size_t>(GetPipeEndAtJunction(run, pipe, jct));
                return staticValue ? endStaticEnthalpy(run, pipe, end) : run.flow.pipe(pipe).OutputEnthalpyStag[end];
            };
            b = endValue(first);
            c = endValue(second);
            // If the sonic velocity failed at either end, that end's value is 0 and Across would
            // return a meaningless difference. Leaving here also skips the status checks in
            // bySelector.
            if (run.flow.SolverStatus == -50) return 0;
            break;
        }
    }
    return bySelector(*j, selector, b, c);
}

// Gives the area at which the flow would just reach Mach 1 from the pipe end's stagnation state.
// flow works both ways: a value below -1e29 asks for the pipe's own flow, which is written back
// for the caller, while any other value is used as given.
double GetJunctionSonicFlowArea(const NetworkRun& run, int32_t jct, double& flow) {
    const SetupJct* j = setupJunction(run, jct);
    if (!j) return junctionStateValuesNotApplicable();
    // Position 1 touches the junction at its end 2 (inflowing) or end 1 (outflowing); an empty place 1 defers to 2.
    int32_t pipe = j->Pipes.empty() ? 0 : std::abs(j->Pipes[0]);
    // An index of 0 marks an empty place, so the second place is tried only then.
    if (pipe == 0 && j->Pipes.size() >= 2) pipe = std::abs(j->Pipes[1]);
    if (!junctionStateValuesValidPipe(run, pipe)) return junctionStateValuesNotApplicable();
    const SolverPipe& p = run.flow.pipe(pipe);
    const size_t end = static_cast<size_t>(GetPipeEndAtJunction(run, pipe, jct));
    const double P0 = p.OutputPressureStag[end];
    // The pressure is a divisor below, so zero or a negative value has to leave first.
    if (P0 <= 0) return junctionStateValuesNotApplicable();
    // A caller passing -1e30 with a pipe flow of -2.5 gets 2.5 back. This happens before the
    // junction type is tested, so flow can be filled in even when the answer is not applicable.
    if (static_cast<float>(flow) < -1e29f) flow = std::fabs(p.OutputFlowPipe);
    // With a flow of 2, a stagnation temperature of 400, a stagnation pressure of 100 and a flow
    // parameter of 0.5 the area is 2 * 20 / 100 / 0.5 = 0.8. The 1.0 is the Mach number that makes
    // it the sonic area.
    const float area = static_cast<float>(flow * std::sqrt(p.OutputTemperatureStag[end]) / P0 /
                                          GetIsentropicFlowParameter(1.0, p.OutputGamma[end], p.OutputZ[end], p.OutputRg[end]));
    // One pipe's flow describes these junctions only when no second pipe and no flow of the
    // junction's own, within 1e-8, share in it.
    if (j->Is(SetupJctType::Branch) || j->Is(SetupJctType::Tank))
        return j->Pipes.size() <= 1 && std::fabs(j->FlowJct) <= 1e-8 ? area : junctionStateValuesNotApplicable();
    if (j->Is(SetupJctType::TeeWye)) return junctionStateValuesNotApplicable();
    return area;
}

// Finds the Mach number in the restriction from the flow through its area and the stagnation state
// at the pipe end. Z is an output as well, but the early returns before it is set leave the
// caller's value untouched.
double GetJunctionRestrictionMach(const NetworkRun& run, int32_t jct, double& Z) {
    const SetupJct* j = setupJunction(run, jct);
    const CJctCommon* model = modelJunction(ModelOf(run.net), jct);
    if (!j || !j->JctClosedBy.empty() || j->SpecialConditionSolver == 1) return junctionStateValuesNotApplicable();
    const int32_t pipe = j->Pipes.empty() ? 0 : std::abs(j->Pipes[0]);
    if (!junctionStateValuesValidPipe(run, pipe)) return junctionStateValuesNotApplicable();
    const SolverPipe& p = run.flow.pipe(pipe);
    const int16_t end = GetPipeEndAtJunction(run, pipe, jct);
    const size_t e = static_cast<size_t>(end);
    // Without a model junction the area is 0, which the test further down turns into not
    // applicable.
    double area = model ? model->CdASolver(HandleOf(run)) : 0.0;
    // A pipe choked into the junction passes its flow through the sonic area, whatever the restriction.
    if (end != 1 && run.net.Pipe(pipe).ChokeStatus == static_cast<int32_t>(LegChokeStatus::Choked) && area > 0) {
        // This value asks GetJunctionSonicFlowArea to use the pipe's own flow; the flow it writes
        // back is not needed.
        double flow = -1e30;
        area = GetJunctionSonicFlowArea(run, jct, flow);
    }
    Z = p.OutputZ[e];
    // The negated comparison is also true for a NaN area, which a plain less-or-equal test would
    // let through.
    if (j->Pipes.size() >= 3 || area == 0 || !(area > COMMON::GetSentinelValue(0, true))) return junctionStateValuesNotApplicable();
    const float phi = ComputeFlowParameter(p.OutputPressureStag[e], p.OutputTemperatureStag[e], std::fabs(p.OutputFlowPipe), area);
    return ComputeMachFromFlowParameter(run, phi, Z, p.OutputGamma[e], p.OutputRg[e]);
}

namespace {

// An inflowing pipe (positive signed index) meets the junction with its outlet, an outflowing one with its inlet.
double enthalpyLossAtJunction(const PipeEndLossValues& ends, int32_t signedIndex) {
    const size_t p = static_cast<size_t>(std::abs(signedIndex));
    // The size test gives 0 for a pipe the loss arrays do not reach, including when they are still
    // empty.
    if (signedIndex > 0) return p < ends.OutletEnthalpy.size() ? ends.OutletEnthalpy[p] : 0.0;
    if (signedIndex < 0) return p < ends.InletEnthalpy.size() ? ends.InletEnthalpy[p] : 0.0;
    return 0.0;
}

// Two enthalpies the solve made equal (a regulator's two sides) differ in their last bits, and differently once
// read back from a result archive, which keeps 15 significant digits: a difference below what is kept is none.
double enthalpyChange(double from, double to) {
    const double change = from - to;
    // For 500 and 500.0000000001 the limit is 5e-10 and the difference 1e-10, so the result is 0.
    // The comparison includes equality so that two zeros pass as well.
    return std::fabs(change) <= 1e-12 * std::max(std::fabs(from), std::fabs(to)) ? 0.0 : change;
}

}  // namespace

// Fills the arrays that GetJunctionEnthalpyLoss reads, so it has to run after the flow solution
// and before that function. The results go into run.ends even though run itself is const.
void ComputePipeEndEnthalpyLosses(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    // One more than the number of pipes, so a pipe number can index the arrays directly and slot 0
    // stays unused.
    const size_t size = static_cast<size_t>(net.NumPipes()) + 1;
    // A pipe whose flow has stopped keeps no loss from an earlier solution.
    run.ends.InletEnthalpy.assign(size, 0.0);
    run.ends.OutletEnthalpy.assign(size, 0.0);
    const Model source = ModelOf(net);
    for (int32_t i = 1; i <= net.NumPipes(); ++i) {
        if (static_cast<size_t>(i) >= run.flow.Pipes.size() || run.flow.pipe(i).OutputFlowPipe == 0) continue;
        int16_t first = 0, second = 0;
        GetPipeJunctionIndexes(run, i, first, second);
        if (first < 1 || first > net.NumJcts()) continue;
        const SetupJct& j = net.Jct(first);
        // At other junctions the inlet loss stays at the 0 assigned above.
        const bool addsOrTakesEnergy = j.Is(SetupJctType::CompressorFan) || j.Is(SetupJctType::HeatExchanger) ||
                                       IsControllingPRV(net, first) || IsControllingFCV(net, first);
        const CJctCommon* model = modelJunction(source, first);
        if (!addsOrTakesEnergy || !model) continue;
        // The change is booked at the inlet of the pipe that starts at the junction. It is a loss,
        // so added energy is negative: 400 at the junction and 450 at the pipe inlet give -50.
        run.ends.InletEnthalpy[static_cast<size_t>(i)] = enthalpyChange(model->OutputEnthalpyStag, run.flow.pipe(i).OutputEnthalpyStag[1]);
    }
}

double GetJunctionEnthalpyLoss(const NetworkRun& run, int32_t jct) {
    const SetupJct* j = setupJunction(run, jct);
    if (!j) return COMMON::GetSentinelValue(3, false);
    const size_t n = j->Pipes.size();
    // These two cases must come before the general refusal below, which would otherwise take every
    // branch and tank.
    if (j->Is(SetupJctType::Branch) && n == 2) return enthalpyLossAtJunction(run.ends, j->Pipes[0]) + enthalpyLossAtJunction(run.ends, j->Pipes[1]);
    if (j->Is(SetupJctType::Tank) && n == 1) return enthalpyLossAtJunction(run.ends, j->Pipes[0]);
    if (j->Is(SetupJctType::Tank) || j->Is(SetupJctType::Branch) || j->Is(SetupJctType::TeeWye) ||
        j->Is(SetupJctType::SprayDischarge))
        return COMMON::GetSentinelValue(3, false);
    double loss = 0;
    // Only the first two places count, with one inflowing and one outflowing pipe at most. For {3,
    // -7} the result is the outlet loss of pipe 3 plus the inlet loss of pipe 7; for {3, 5} only
    // pipe 3 adds.
    const size_t places = n < 2 ? n : 2;
    for (size_t k = 0; k < places; ++k)
        if (j->Pipes[k] > 0) {
            loss += enthalpyLossAtJunction(run.ends, j->Pipes[k]);
            break;
        }
    for (size_t k = 0; k < places; ++k)
        if (j->Pipes[k] < 0) {
            loss += enthalpyLossAtJunction(run.ends, j->Pipes[k]);
            break;
        }
    return loss;
}

}  // namespace SOLVMOD
