// Pipe-end junction losses from the solved stagnation pressures of pipes and junctions.
#include "solver/results/PipeEndJunctionLosses.h"

#include <cstdlib>

#include "platform/Link.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {

constexpr int32_t kChoked = static_cast<int32_t>(LegChokeStatus::Choked);

double junctionLoss(const NetworkRun& run, int32_t jct, int32_t pipe, double flow) {
    JunctionLossValues* losses = Link<JunctionLossValues>::get();
    double unscaled = 0;
    return losses ? losses->ComputeJunctionLoss(run, jct, pipe, flow, unscaled) : 0.0;
}

double exitPressure(const NetworkRun& run, int32_t jct) {
    JunctionLossValues* losses = Link<JunctionLossValues>::get();
    return losses ? losses->JctExitPressure(run, jct) : 0.0;
}

bool validJct(const SetupNetwork& net, int32_t j) { return j >= 1 && j <= net.NumJcts(); }
bool pipeEndJunctionLossesValidPipe(const SetupNetwork& net, int32_t p) { return p >= 1 && p <= net.NumPipes(); }

// The end of pipe p at junction j: 1 when j is at its first (drawn upstream) end, 2 at its second.
int16_t pipeEndAt(const SetupNetwork& net, int32_t p, int32_t j) {
    return net.Pipe(p).UpstreamJctIndex == j ? int16_t{1} : int16_t{2};
}

double pipeEndP0(const NetworkRun& run, int32_t p, int16_t end) { return run.flow.pipe(p).OutputPressureStag[static_cast<size_t>(end)]; }

// The pipe at place 2 of the junction's list when p is at place 1, else the pipe at place 1.
int32_t otherPipeAt(const SetupNetwork& net, int32_t j, int32_t p) {
    const std::vector<int16_t>& list = net.Jct(j).Pipes;
    auto place = [&](size_t k) { return k < list.size() ? std::abs(list[k]) : 0; };
    return place(0) == p ? place(1) : place(0);
}

}  // namespace

void GetPipeJunctionIndexes(const NetworkRun& run, int32_t pipe, int16_t& first, int16_t& second) {
    const SetupNetwork& net = run.net;
    if (!pipeEndJunctionLossesValidPipe(net, pipe)) {
        first = second = 0;
        return;
    }
    const SetupPipe& p = net.Pipe(pipe);
    if (p.UpstreamJctIndex > 0) {
        first = p.UpstreamJctIndex;
        second = p.DownstreamJctIndex;
    } else {
        first = p.DownstreamJctIndex;
        second = p.UpstreamJctIndex;
    }
}

double GetChokedPipeExitLoss(const NetworkRun& run, int32_t pipe) {
    const SetupNetwork& net = run.net;
    if (!pipeEndJunctionLossesValidPipe(net, pipe) || net.Pipe(pipe).ChokeStatus == 0) return 0;
    const double flow = run.flow.pipe(pipe).OutputFlowPipe;
    const int32_t j = flow >= 0 ? net.Pipe(pipe).DownstreamJctIndex : net.Pipe(pipe).UpstreamJctIndex;
    if (!validJct(net, j)) return 0;
    const int16_t lp = pipeEndAt(net, pipe, j);
    const double exitP0 = pipeEndP0(run, pipe, lp);
    const SetupJct& jct = net.Jct(j);
    const int32_t q = otherPipeAt(net, j, pipe);
    // The pipe beyond the junction; a junction with no second pipe gives nothing to compare with.
    auto otherPipeP0 = [&](double& downstream) {
        if (!pipeEndJunctionLossesValidPipe(net, q)) return false;
        downstream = pipeEndP0(run, q, pipeEndAt(net, q, j));
        return true;
    };
    double downstream = 0;
    switch (static_cast<SetupJctType>(jct.JctType)) {
        case SetupJctType::Branch:
        case SetupJctType::TeeWye: {
            for (int16_t signedIndex : jct.Pipes) {
                const int32_t g = std::abs(signedIndex);
                if (g == pipe || !pipeEndJunctionLossesValidPipe(net, g)) continue;
                if (signedIndex * run.flow.pipe(g).OutputFlowPipe < 0) return exitP0 - pipeEndP0(run, g, pipeEndAt(net, g, j));
            }
            return 0;
        }
        case SetupJctType::Tank:
        case SetupJctType::AssignedPressure: return exitP0 - jct.OutputPressureStag;
        case SetupJctType::Valve:
        case SetupJctType::CheckValve:
        case SetupJctType::Orifice:
            if (IsExitJct(net, j)) return exitP0 - jct.OutputPressureStag;
            return otherPipeP0(downstream) ? exitP0 - downstream : 0.0;
        case SetupJctType::SprayDischarge:
            return jct.NumberOfPipes() == 1 ? exitP0 - exitPressure(run, j) : jct.OutputPressureStag - exitPressure(run, j);
        case SetupJctType::ReliefValve:
            switch (jct.ValveType) {
                case 3: return jct.OutputPressureStag - exitPressure(run, j);
                case 2: return exitP0 - exitPressure(run, j);
                case 1: return otherPipeP0(downstream) ? exitP0 - downstream : 0.0;
                default: return 0;
            }
        default: return otherPipeP0(downstream) ? exitP0 - downstream : 0.0;
    }
}

void ComputePipeEndJunctionLosses(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    const size_t size = static_cast<size_t>(net.NumPipes()) + 1;
    std::vector<float>& inlets = run.ends.Inlet;
    std::vector<float>& outlets = run.ends.Outlet;
    if (inlets.size() < size) inlets.resize(size, 0.0f);
    if (outlets.size() < size) outlets.resize(size, 0.0f);
    for (int32_t i = 1; i <= net.NumPipes(); ++i) {
        float& inlet = inlets[static_cast<size_t>(i)];
        float& outlet = outlets[static_cast<size_t>(i)];
        const SetupPipe& pipe = net.Pipe(i);
        const double w = run.flow.pipe(i).OutputFlowPipe;
        int16_t j1 = 0, j2 = 0;
        GetPipeJunctionIndexes(run, i, j1, j2);
        if (w == 0) {
            const int32_t leg = pipe.PipeInWhichLeg;
            const bool dependentLeg = leg >= 1 && leg <= net.NumLegs() &&
                                      net.Leg(leg).LegType == code(LegTypeCode::DepDir);
            if (!dependentLeg) inlet = outlet = 0.0f;
            continue;
        }
        inlet = outlet = 0.0f;
        const bool choked = pipe.ChokeStatus == kChoked;
        if (choked && w < 0) {
            inlet = static_cast<float>(GetChokedPipeExitLoss(run, i));
        } else if (validJct(net, j1) && junctionLoss(run, j1, i, w) != 0) {
            const SetupJct& first = net.Jct(j1);
            const int32_t other = otherPipeAt(net, j1, i);
            // A loss across two pipes is shown once, at the pipe that is not choked.
            const bool otherChoked = first.NumberOfPipes() == 2 && pipeEndJunctionLossesValidPipe(net, other) &&
                                     net.Pipe(other).ChokeStatus == kChoked;
            if (!otherChoked) inlet = static_cast<float>(first.OutputPressureStag - pipeEndP0(run, i, 1));
        }
        if (choked && w >= 0) {
            outlet = static_cast<float>(GetChokedPipeExitLoss(run, i));
        } else if (validJct(net, j2) && junctionLoss(run, j2, i, w) != 0) {
            outlet = static_cast<float>(pipeEndP0(run, i, 2) - net.Jct(j2).OutputPressureStag);
        }
        if (validJct(net, j1)) {
            const SetupJct& first = net.Jct(j1);
            const bool controlValveNotOpen = first.Is(SetupJctType::ControlValve) && first.State != 2;
            if (controlValveNotOpen || first.Is(SetupJctType::CompressorFan))
                inlet = static_cast<float>(first.OutputPressureStag - pipeEndP0(run, i, 1));
        }
    }
    // The enthalpy end losses are read with the pressure ones, from the same solution.
    ComputePipeEndEnthalpyLosses(run);
}

}  // namespace SOLVMOD
