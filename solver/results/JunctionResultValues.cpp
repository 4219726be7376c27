// Junction pressure values from the node stagnation pressure and the connected pipes' end states.
#include "solver/network/NetworkSolveData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/results/JunctionResultValues.h"

#include <cmath>
#include <cstdlib>

#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctReliefValve.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/results/ComponentResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

// Held as an integer because the pipes' ChokeStatus is compared with it directly.
constexpr int32_t kChoked = static_cast<int32_t>(LegChokeStatus::Choked);

// This and the next two helpers return marker values that stand for a text instead of a quantity,
// so a caller has to test a result for them before calculating with it.
double seeLosses() { return COMMON::GetSentinelValue(2, false); }
double junctionResultValuesNotApplicable() { return COMMON::GetSentinelValue(3, false); }
double noSolution() { return COMMON::GetSentinelValue(4, false); }

// Junction numbers start at 1, so 0, negative numbers and numbers past the count give a null
// pointer. The public functions here test for null first and return their own fallback, which
// differs between them: 0, true or a marker. The pointer refers into the run's network and is not
// owned.
const SetupJct* junctionAt(const NetworkRun& run, int32_t jct) {
    const SetupNetwork& net = run.net;
    return jct >= 1 && jct <= net.NumJcts() ? &net.Jct(jct) : nullptr;
}

// A pipe has to exist both in the network and in the solved flow data. Because pipe numbers start
// at 1 and index Pipes directly, 5 pipes need at least 6 entries there. Pipe 0, which signedAt
// yields for a missing place, always fails this test.
bool validPipe(const NetworkRun& run, int32_t pipe) {
    return pipe >= 1 && pipe <= run.net.NumPipes() && pipe < static_cast<int32_t>(run.flow.Pipes.size());
}

// Signed index at a place (1-based) of the connection list: + the pipe ends here, - it starts here.
int32_t signedAt(const SetupJct& j, size_t place) { return place >= 1 && place <= j.Pipes.size() ? j.Pipes[place - 1] : 0; }

int32_t pipeCount(const SetupJct& j) { return static_cast<int32_t>(j.Pipes.size()); }

// The loss of a pipe at this junction: the outlet loss of an inflowing pipe, the inlet loss of an outflowing one.
double pipeLossAtJunction(const PipeEndLossValues& ends, int32_t signedIndex) {
    // The sign selects the table and the magnitude the entry: +4 reads Outlet[4], -4 reads
    // Inlet[4]. A table too short for the pipe counts as no loss, so a run without filled tables
    // looks lossless.
    const size_t p = static_cast<size_t>(std::abs(signedIndex));
    if (signedIndex > 0) return p < ends.Outlet.size() ? ends.Outlet[p] : 0.0;
    if (signedIndex < 0) return p < ends.Inlet.size() ? ends.Inlet[p] : 0.0;
    return 0.0;
}

// A missing pipe reads as pressure 0, so a difference taken with it equals the other side's full
// pressure. The end is used directly as an array index and has to be valid for it.
double endP0(const NetworkRun& run, int32_t pipe, int16_t end) {
    return validPipe(run, pipe) ? run.flow.pipe(pipe).OutputPressureStag[static_cast<size_t>(end)] : 0.0;
}

// Static pressure at a pipe end from that end's full state.
double endStaticPressure(const NetworkRun& run, int32_t pipe, int16_t end) {
    if (!validPipe(run, pipe)) return 0.0;
    const SolverPipe& p = run.flow.pipe(pipe);
    const size_t e = static_cast<size_t>(end);
    // The call needs a variable for this argument; its value is not read afterwards.
    float cp = -1.0f;
    return ComputeStaticPressure(run, pipe, p.OutputPressureStag[e], p.OutputMachNumber[e], p.OutputGamma[e],
                                 p.OutputTemperatureStag[e], p.OutputTemperatureStatic[e], cp);
}

// Both dynamic pressure functions use this to report 0 at an assigned pressure junction. Only the
// first connected pipe is looked at, and it must be choked and also flow towards the junction.
bool firstPipeChokedIntoIt(const NetworkRun& run, int32_t jct, const SetupJct& j) {
    const int32_t first = std::abs(signedAt(j, 1));
    return validPipe(run, first) && run.net.Pipe(first).ChokeStatus == kChoked && IsPipeFlowIntoJunction(run, jct, first);
}

}  // namespace

// The special condition outranks everything else: 1 gives false and 2 gives true whatever the
// state is. Otherwise both tests must hold, a State other than 1 and an empty JctClosedBy. So
// State 0 with nothing in JctClosedBy gives true, State 1 gives false, and State 1 with special
// condition 2 gives true again.
bool IsJunctionClosed(const NetworkRun& run, int32_t jct) {
    const SetupJct* j = junctionAt(run, jct);
    if (!j || j->SpecialConditionSolver == 1) return false;
    return j->SpecialConditionSolver == 2 || (j->State != 1 && j->JctClosedBy.empty());
}

bool IsPipeFlowIntoJunction(const NetworkRun& run, int32_t jct, int32_t pipe) {
    const SetupJct* j = junctionAt(run, jct);
    // With an invalid junction the pipe stays 0 and the next check returns false.
    if (pipe == 0 && j) pipe = std::abs(signedAt(*j, 1));
    if (!validPipe(run, pipe)) return false;
    const double flow = run.flow.pipe(pipe).OutputFlowPipe;
    const int16_t end = GetPipeEndAtJunction(run, pipe, jct);
    // Positive flow runs from end 1 to end 2, so it enters the junction at the pipe's end 2, and
    // negative flow enters at end 1. A flow of -3 in a pipe that starts here therefore flows in.
    // Zero flow is false at either end, so a false result does not prove outflow.
    return (flow > 0 && end == 2) || (flow < 0 && end == 1);
}

// Each pipe's loss is tested on its own and not their sum, so losses of +2 and -2 do not cancel to
// "zero". The comparison is exact. An unknown junction or one without pipes counts as lossless.
bool AreJunctionPipeLossesZero(const NetworkRun& run, int32_t jct) {
    const SetupJct* j = junctionAt(run, jct);
    if (!j) return true;
    for (int16_t signedIndex : j->Pipes)
        if (pipeLossAtJunction(run.ends, signedIndex) != 0) return false;
    return true;
}

double GetJunctionDynamicPressure(const NetworkRun& run, int32_t jct, int16_t side) {
    const SetupJct* j = junctionAt(run, jct);
    if (!j || j->Is(SetupJctType::Tank)) return 0;
    if (j->Is(SetupJctType::AssignedPressure) && firstPipeChokedIntoIt(run, jct, *j)) return 0;
    // With three or more pipes no single pipe represents a side, so the side is ignored and the
    // mixed value is returned.
    if (pipeCount(*j) > 2) return GetJunctionMixedDynamicPressure(run, jct);
    int32_t pipe = 0;
    // A lone pipe serves both sides. With two pipes the side is matched to the connection sign,
    // not to the flow direction: side 1 takes the first pipe that ends here, any other side the
    // first that starts here. If two pipes both end here, side 2 finds none, pipe stays 0 and the
    // result is 0.
    if (pipeCount(*j) == 1) {
        pipe = std::abs(signedAt(*j, 1));
    } else {
        for (int16_t signedIndex : j->Pipes)
            if ((side == 1 && signedIndex > 0) || (side != 1 && signedIndex < 0)) {
                pipe = std::abs(signedIndex);
                break;
            }
    }
    if (!validPipe(run, pipe) || run.flow.pipe(pipe).OutputFlowPipe == 0) return 0;
    const int16_t end = GetPipeEndAtJunction(run, pipe, jct);
    return endP0(run, pipe, end) - endStaticPressure(run, pipe, end);
}

// Builds one equivalent stream from the connected pipes, with a Mach number weighted by mass flow
// and a gamma, then subtracts the static pressure at that Mach number from the node's stagnation
// pressure.
double GetJunctionMixedDynamicPressure(const NetworkRun& run, int32_t jct) {
    const SetupJct* j = junctionAt(run, jct);
    if (!j || j->Is(SetupJctType::Tank)) return 0;
    if (j->Is(SetupJctType::AssignedPressure) && firstPipeChokedIntoIt(run, jct, *j)) return 0;
    double s1 = 0, s2 = 0, k = 0;
    // Writes the pipe's weighted Mach number and its mass flow, both as magnitudes so that
    // opposite flow directions do not cancel, and returns the gamma at the end that touches the
    // junction.
    auto contribution = [&](int32_t pipe, double& massMach, double& mass) {
        const SolverPipe& p = run.flow.pipe(pipe);
        const size_t end = static_cast<size_t>(GetPipeEndAtJunction(run, pipe, jct));
        massMach = std::fabs(p.OutputMachNumber[end] * p.OutputFlowPipe);
        mass = std::fabs(p.OutputFlowPipe);
        return p.OutputGamma[end];
    };
    int32_t single = 0;
    // A lone pipe, or the inflowing one of a pair listed as in then out, can describe the stream
    // by itself. In other arrangements single stays 0, which fails validPipe and leads to the sum
    // over all pipes.
    if (pipeCount(*j) == 1) single = std::abs(signedAt(*j, 1)) > 0 ? std::abs(signedAt(*j, 1)) : std::abs(signedAt(*j, 2));
    else if (pipeCount(*j) == 2 && signedAt(*j, 1) > 0 && signedAt(*j, 2) < 0) single = signedAt(*j, 1);
    if (validPipe(run, single)) k = contribution(single, s1, s2);
    // The sum also replaces a single pipe without flow, so the other pipe of a pair can still
    // supply a Mach number. The totals are cleared first to keep the single pipe from counting
    // twice.
    if (!validPipe(run, single) || pipeCount(*j) > 2 || s2 == 0) {
        s1 = s2 = k = 0;
        int32_t counted = 0;
        for (int16_t signedIndex : j->Pipes) {
            const int32_t pipe = std::abs(signedIndex);
            if (!validPipe(run, pipe)) continue;
            double a = 0, b = 0;
            k += contribution(pipe, a, b);
            s1 += a;
            s2 += b;
            ++counted;
        }
        // Gamma is a plain average over the valid pipes, including those without flow, while the
        // Mach number is weighted by flow.
        if (counted > 0) k /= counted;
    }
    // Without flow the weighted mean would divide by zero. For flows 1 and 3 at Mach 0.2 and 0.4,
    // s1 is 1.4 and s2 is 4, which gives Mach 0.35.
    if (s2 == 0) return 0;
    const float mach = static_cast<float>(s1 / s2);
    float cp = -1.0f;
    return j->OutputPressureStag - ComputeStaticPressure(run, 0, j->OutputPressureStag, mach, k, -1.0, -1.0, cp);
}

double GetJunctionStaticPressureLoss(const NetworkRun& run, int32_t jct) {
    const SetupJct* j = junctionAt(run, jct);
    if (!j) return junctionResultValuesNotApplicable();
    const int32_t n = pipeCount(*j);
    const int32_t s1 = signedAt(*j, 1), s2 = signedAt(*j, 2);
    // The node's own pressure takes the place of the missing second pipe. A pipe that starts at
    // the tank gives node minus pipe, one that ends there gives pipe minus node, so the loss
    // counts along the pipe's direction.
    if (j->Is(SetupJctType::Tank) && n == 1) {
        const int32_t pipe = std::abs(s1);
        if (s1 < 0) return j->OutputPressureStag - endStaticPressure(run, pipe, 1);
        return endStaticPressure(run, pipe, 2) - j->OutputPressureStag;
    }
    if (j->Is(SetupJctType::Branch) && n == 2) {
        int32_t in = s1, out = s2;
        // The pair is exchanged only when it is listed as out then in. Two pipes with the same
        // sign keep their list order.
        if (s1 < 0 && s2 > 0) std::swap(in, out);
        auto staticAtJunction = [&](int32_t signedIndex) {
            const int32_t pipe = std::abs(signedIndex);
            return validPipe(run, pipe) ? endStaticPressure(run, pipe, GetPipeEndAtJunction(run, pipe, jct)) : 0.0;
        };
        return staticAtJunction(in) - staticAtJunction(out);
    }
    // This keeps two-pipe tanks and tees out of the difference below. They go on to the last
    // return, which gives 0 only if no connected pipe has a loss here.
    const bool tankLike = j->Is(SetupJctType::Tank) || j->Is(SetupJctType::TeeWye) || j->Is(SetupJctType::Branch);
    if (!tankLike && n == 2) {
        const bool anyInflowing = s1 > 0 || s2 > 0;
        const bool anyOutflowing = s1 < 0 || s2 < 0;
        const double inlet = anyInflowing ? endStaticPressure(run, std::abs(s1), 2) : 0.0;
        const double outlet = anyOutflowing ? endStaticPressure(run, std::abs(s2), 1) : 0.0;
        return inlet - outlet;
    }
    return AreJunctionPipeLossesZero(run, jct) ? 0.0 : junctionResultValuesNotApplicable();
}

double GetJunctionStagnationPressureLoss(const NetworkRun& run, int32_t jct) {
    const SetupJct* j = junctionAt(run, jct);
    if (!j) return junctionResultValuesNotApplicable();
    // This comes before the type tests, so a junction without a solution shows that even where its
    // type would give 0 or "N/A".
    if (j->SolutionStatus >= 8) return noSolution();
    if (j->Is(SetupJctType::CompressorFan) && (!j->JctClosedBy.empty() || j->SpecialConditionSolver == 1))
        return junctionResultValuesNotApplicable();
    if (j->Is(SetupJctType::DeadEnd)) return 0;
    const SetupNetwork& net = run.net;
    const ComponentResultData* data = Link<ComponentResultData>::get();
    JunctionLossValues* losses = Link<JunctionLossValues>::get();
    const int32_t n = pipeCount(*j);
    // A relief valve of these two types in State 0 has no outlet pipe to compare with, so it is
    // handled among the boundary junctions.
    const bool reliefToExit = j->Is(SetupJctType::ReliefValve) && (j->ValveType == 3 || j->ValveType == 2) && j->State == 0;
    const bool boundaryLike = j->Is(SetupJctType::Tank) || j->Is(SetupJctType::AssignedPressure) ||
                              j->Is(SetupJctType::AssignedFlow) || j->Is(SetupJctType::Branch) ||
                              j->Is(SetupJctType::TeeWye) || j->Is(SetupJctType::SprayDischarge) ||
                              j->Is(SetupJctType::ThreeWayValve) || reliefToExit || IsExitJct(net, jct);
    // These junctions have no plain inlet-to-outlet difference. The cases run from specific to
    // general, and what matches none of them ends at "See Losses".
    if (boundaryLike) {
        const double exitPressure = losses ? losses->JctExitPressure(run, jct) : 0.0;
        const bool lossless = AreJunctionPipeLossesZero(run, jct);
        if (j->Is(SetupJctType::Branch) && n == 2) return pipeLossAtJunction(run.ends, signedAt(*j, 1)) + pipeLossAtJunction(run.ends, signedAt(*j, 2));
        if (j->Is(SetupJctType::SprayDischarge) && n == 1) {
            const int32_t pipe = std::abs(signedAt(*j, 1));
            // A choked spray uses the pressure drop from the pipe end to the exit. Otherwise the
            // drop is resistance times flow squared: 0.5 with a flow of 4 gives 8. Squaring drops
            // the sign of the flow.
            if (data && data->SprayIsChoked(run, jct)) return endP0(run, pipe, GetPipeEndAtJunction(run, pipe, jct)) - exitPressure;
            const double flow = validPipe(run, pipe) ? run.flow.pipe(pipe).OutputFlowPipe : 0.0;
            return (data ? data->RSpray(run, jct) : 0.0) * flow * flow;
        }
        if (j->Is(SetupJctType::ReliefValve) && j->ValveType == 3 && j->State == 0 && n == 1)
            return j->OutputPressureStag - exitPressure;
        // Valves and orifices reach this point only as exit junctions, since they are not listed
        // in boundaryLike themselves.
        const bool singlePipeLossType = j->Is(SetupJctType::Tank) || j->Is(SetupJctType::AssignedPressure) ||
                                        j->Is(SetupJctType::AssignedFlow) || j->Is(SetupJctType::Valve) ||
                                        j->Is(SetupJctType::ReliefValve) || j->Is(SetupJctType::Orifice);
        if (singlePipeLossType && n == 1) return pipeLossAtJunction(run.ends, signedAt(*j, 1));
        const bool severalPipes = (j->Is(SetupJctType::Branch) && n > 2) || (j->Is(SetupJctType::SprayDischarge) && n > 1) ||
                                  ((j->Is(SetupJctType::Tank) || j->Is(SetupJctType::AssignedPressure) ||
                                    j->Is(SetupJctType::AssignedFlow)) && n > 1);
        // Several pipes can each have a different loss, so a single number is given only when all
        // are zero.
        if (severalPipes) return lossless ? 0.0 : seeLosses();
        if (j->Is(SetupJctType::TeeWye)) return (data && data->TeeLossType(run, jct) == 2) || lossless ? 0.0 : seeLosses();
        // A three way valve's loss is shown on its two paths, so its node shows "See Losses" as its K does.
        return seeLosses();
    }
    const int32_t s1 = signedAt(*j, 1), s2 = signedAt(*j, 2);
    // The inflowing pipe is found by connection sign, in either list order: s1 = -7 and s2 = 4
    // give in = 4 and out = -7. The solved flow direction plays no part, so reversed flow can give
    // a negative loss.
    const int32_t in = s1 > 0 ? s1 : s2, out = s1 > 0 ? s2 : s1;
    const int32_t inPipe = std::abs(in), outPipe = std::abs(out);
    return endP0(run, inPipe, GetPipeEndAtJunction(run, inPipe, jct)) - endP0(run, outPipe, GetPipeEndAtJunction(run, outPipe, jct));
}

double GetJunctionLossFactor(const NetworkRun& run, int32_t jct) {
    const SetupJct* j = junctionAt(run, jct);
    if (!j) return junctionResultValuesNotApplicable();
    JunctionLossValues* losses = Link<JunctionLossValues>::get();
    // Returns the factor and also hands back the unscaled one. A missing pipe or unregistered loss
    // values give 0 for both, which lets callers pass pipe 0.
    auto loss = [&](int32_t pipe, double& unscaled) {
        unscaled = 0;
        const double flow = validPipe(run, pipe) ? run.flow.pipe(pipe).OutputFlowPipe : 0.0;
        return losses && validPipe(run, pipe) ? losses->ComputeJunctionLoss(run, jct, pipe, flow, unscaled) : 0.0;
    };
    const int32_t n = pipeCount(*j);
    int32_t inflowing = 0, outflowing = 0;
    for (size_t place : {size_t{1}, size_t{2}}) {
        const int32_t s = signedAt(*j, place);
        if (s > 0 && inflowing == 0) inflowing = s;
        if (s < 0 && outflowing == 0) outflowing = -s;
    }
    // The -1 means that no factor could be formed, as with three or more pipes, or two pipes that
    // both end or both start here. The switch turns it into "See Losses" for the first group of
    // types.
    double k0 = -1, unscaled = 0;
    if (n == 1 && (inflowing > 0 || outflowing > 0)) {
        k0 = loss(inflowing > 0 ? inflowing : outflowing, unscaled);
    } else if (n == 2 && inflowing > 0 && outflowing > 0) {
        // Only the unscaled values are wanted here, so the returned factors are dropped.
        double unscaledOut = 0;
        loss(inflowing, unscaled);
        loss(outflowing, unscaledOut);
        // The solver view holds one flow area per pipe, so the area ratio of the reference pipe is 1.
        k0 = unscaled + unscaledOut;
    }
    const bool lossless = AreJunctionPipeLossesZero(run, jct);
    switch (static_cast<SetupJctType>(j->JctType)) {
        case SetupJctType::Branch:
        case SetupJctType::Tank:
        case SetupJctType::AssignedPressure:
        case SetupJctType::DeadEnd:
        case SetupJctType::SprayDischarge: {
            if (lossless) return 0;
            // With more than one pipe, a flow of the junction's own makes the pipe flows differ,
            // and one factor no longer fits them all.
            if (k0 == -1 || (n > 1 && std::fabs(j->FlowJct) > 1e-8)) return seeLosses();
            if (j->Is(SetupJctType::SprayDischarge) && n == 1) {
                const int32_t pipe = std::abs(signedAt(*j, 1));
                const double m = validPipe(run, pipe) ? run.flow.pipe(pipe).OutputFlowPipe : 0.0;
                // The flow is squared in the divisor below, so a pipe without flow has to leave
                // here.
                if (m == 0) return 0;
                const double density = GetPipeEndDensity(run, pipe, 2, kNoFlowGiven);
                const double area = run.flow.pipe(pipe).Area;
                const double dP = endP0(run, pipe, GetPipeEndAtJunction(run, pipe, jct)) - j->OutputPressureStag;
                // Solves dP = K m² / (2 density area²) for K, with the constants converting units.
                // At an unchanged pressure drop, twice the flow gives a quarter of K. The
                // magnitude is taken, so the direction of the drop does not show.
                return std::fabs(2 * 32.17404 / (0.08333333 * 0.08333333) * dP * density * area * area / (m * m));
            }
            double ignored = 0;
            // Both pipes are known at this point, because with two pipes k0 differs from -1 only
            // if one flows in and one out by connection.
            if (n == 2) return loss(outflowing, ignored) + loss(inflowing, ignored);
            if (inflowing > 0) return loss(inflowing, ignored);
            if (outflowing > 0) return loss(outflowing, ignored);
            return k0;
        }
        case SetupJctType::ThreeWayValve: return seeLosses();
        case SetupJctType::TeeWye: {
            const ComponentResultData* data = Link<ComponentResultData>::get();
            return lossless && data && data->TeeLossType(run, jct) == 2 ? 0.0 : seeLosses();
        }
        case SetupJctType::ControlValve: return losses ? losses->GetControlValveLossFactor(run, jct) : junctionResultValuesNotApplicable();
        case SetupJctType::ReliefValve: {
            double ignored = 0;
            // Type 2 counts the inlet side alone and type 1 adds the outlet side. A side without a
            // pipe adds 0.
            if (j->ValveType == 2) return loss(inflowing, ignored);
            if (j->ValveType == 1) return loss(inflowing, ignored) + loss(outflowing, ignored);
            return k0;
        }
        default: return k0;
    }
}

}  // namespace SOLVMOD

namespace SOLVMOD {

// Builds a tolerance from the flows at the junction, compares the leg flow sum with the junction's
// own flow, and reports the leg sum only if the difference exceeds the tolerance.
double GetJunctionNetMassFlow(const NetworkRun& run, int32_t jct, int16_t ownFlow, bool suppress) {
    const SetupJct* j = junctionAt(run, jct);
    if (!j) return 0;
    const SetupNetwork& net = run.net;
    const FlowBalanceSource* source = Link<FlowBalanceSource>::get();
    const FlowBalanceSettings settings = source ? source->Settings(run) : FlowBalanceSettings{};
    // A lowered tolerance wins when it is positive; its default of -1 leaves the ordinary one in
    // force.
    const double relative =
        settings.LoweredRelativeTolerance > 0 ? settings.LoweredRelativeTolerance : settings.RelativeTolerance;
    double absoluteSum = 0, relativeSum = 0;
    // The tolerance grows with the number and size of the flows. With type 0 and an absolute
    // tolerance of 0.01, three flowing pipes allow 0.03. A zero flow adds nothing to either sum.
    auto count = [&](double flow) {
        if (settings.FlowTolType != 1 && flow != 0) absoluteSum += settings.AbsoluteTolerance;
        if (settings.FlowTolType != 0) relativeSum += relative * std::fabs(flow);
    };
    for (int16_t signedIndex : j->Pipes) {
        const int32_t pipe = std::abs(signedIndex);
        if (validPipe(run, pipe)) count(run.flow.pipe(pipe).OutputFlowPipe);
    }
    double own = 0;
    if (j->Is(SetupJctType::Branch) || j->Is(SetupJctType::AssignedFlow) || j->Is(SetupJctType::Separator)) {
        own = j->FlowJct;
    } else if (j->Is(SetupJctType::SprayDischarge)) {
        const ComponentResultData* data = Link<ComponentResultData>::get();
        JunctionLossValues* losses = Link<JunctionLossValues>::get();
        const double resistance = data ? data->RSpray(run, jct) : 0.0;
        // The drop is taken as exit minus node, so a node above the exit pressure gives a negative
        // own flow. The root reverses the spray's resistance times flow squared: dP = -8 with
        // resistance 0.5 gives -4.
        const double dP = (losses ? losses->JctExitPressure(run, jct) : 0.0) - j->OutputPressureStag;
        // The resistance is tested because it is a divisor. A junction that is not open or has no
        // equation number keeps an own flow of 0.
        if (resistance != 0 && IsJunctionOpen(net, jct) && j->JctEqnNumber > 0)
            own = (dP > 0 ? 1.0 : dP < 0 ? -1.0 : 0.0) * std::sqrt(std::fabs(dP) / resistance);
    } else if (j->Is(SetupJctType::ReliefValve) && j->ValveType == 3) {
        const auto i = static_cast<size_t>(jct);
        const auto& junctions = ModelOf(net).JunctionList().Junctions;
        // The index, the entry and the actual type are all checked, so a junction that does not
        // match the model list leaves the own flow at 0.
        const CJctReliefValve* relief =
            i < junctions.size() && junctions[i] ? dynamic_cast<const CJctReliefValve*>(junctions[i]->SpecificJunctionType()) : nullptr;
        if (relief && relief->RSpray != 0 && IsJunctionClosed(run, jct) && j->JctEqnNumber > 0) own = -relief->MDotSpray;
    }
    // The own flow widens the tolerance just as a pipe flow does, so it must be known before this
    // call.
    count(own);
    // Only positive values are accepted, which keeps the divisions below defined. A relaxation of
    // 0.5 doubles both tolerance sums.
    const double relaxation = settings.LoweredRelaxation > 0 ? settings.LoweredRelaxation
                              : settings.Relaxation > 0       ? settings.Relaxation
                                                              : 1.0;
    absoluteSum /= relaxation;
    relativeSum /= relaxation;
    const double legSum = GetJctLegFlowSum(net, jct);
    const double imbalance = std::fabs(legSum - own);
    bool outOfBalance = false;
    // With an imbalance of 0.05, an absolute sum of 0.03 and a relative sum of 0.1, type 2 still
    // counts as balanced because both limits must be exceeded, while type 3 does not.
    switch (settings.FlowTolType) {
        case 0: outOfBalance = imbalance > absoluteSum; break;
        case 1: outOfBalance = imbalance > relativeSum; break;
        case 2: outOfBalance = imbalance > absoluteSum && imbalance > relativeSum; break;
        default: outOfBalance = imbalance > absoluteSum || imbalance > relativeSum; break;
    }
    // The reported value is the leg sum itself, without the own flow subtracted. The own flow
    // takes its place only when the result is 0, the caller asks with ownFlow 1 and suppress is
    // false.
    double result = outOfBalance ? legSum : 0.0;
    if (result == 0 && !suppress && ownFlow == 1) result = own;
    return result;
}

}  // namespace SOLVMOD
