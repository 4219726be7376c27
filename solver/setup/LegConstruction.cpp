#include "solver/setup/LegConstruction.h"

#include "solver/setup/JunctionRoles.h"
#include "solver/setup/RunReport.h"

#include <cstdlib>
#include <vector>

namespace SOLVMOD {

namespace {

using T = SetupJctType;

bool pipeClosed(const SetupNetwork& net, int16_t pipe) { return !net.Pipe(pipe).PipeClosedBy.empty(); }

int32_t openPipeCount(const SetupNetwork& net, const SetupJct& j, bool countAll) {
    int32_t count = 0;
    for (int16_t p : j.Pipes)
        if (p != 0 && (countAll || !pipeClosed(net, static_cast<int16_t>(std::abs(p))))) ++count;
    return count;
}

// The junctions a leg should start at rather than end at when its pipes point the other way.
bool isDirectionalJct(const SetupNetwork& net, int16_t jct) {
    if (jct <= 0) return false;
    const SetupJct& j = net.Jct(jct);
    return j.Is(T::ControlValve) || j.Is(T::CompressorFan) || (j.Is(T::ReliefValve) && j.ValveType == 1) ||
           (j.Is(T::AssignedFlow) && j.FlowPosition == 0 && j.NumberOfPipes() == 1);
}

class LegBuilder {
public:
    explicit LegBuilder(SetupNetwork& net)
        : net_(net),
          pipeVisited_(static_cast<size_t>(net.NumPipes()) + 1, false),
          jctVisited_(static_cast<size_t>(net.NumJcts()) + 1, false) {}

    bool pipeVisited(int16_t p) const { return pipeVisited_[static_cast<size_t>(p)]; }
    bool jctVisited(int32_t j) const { return jctVisited_[static_cast<size_t>(j)]; }
    bool anythingUnvisited() const {
        for (size_t i = 1; i < pipeVisited_.size(); ++i)
            if (!pipeVisited_[i]) return true;
        for (size_t i = 1; i < jctVisited_.size(); ++i)
            if (!jctVisited_[i]) return true;
        return false;
    }
    bool usable(int16_t pipe, bool includeClosed) const {
        return !pipeVisited(pipe) && (includeClosed || !pipeClosed(net_, pipe));
    }

    // Traces the leg from start over pipe, then, depth first in connection order, the legs that leave each
    // end node. The pending nodes are kept on an explicit stack so that long chains of nodes cannot exhaust
    // the call stack; the order of legs is the one a recursive trace gives.
    void traceLeg(int16_t start, int16_t pipe, bool includeClosed) {
        struct Pending {
            int16_t node, arriving;
            size_t next;
        };
        std::vector<Pending> stack;
        auto traceOne = [&](int16_t s, int16_t p) {
            const int16_t end = traceSingleLeg(s, p, includeClosed);
            if (end > 0) stack.push_back({end, lastArriving_, 0});
        };
        traceOne(start, pipe);
        while (!stack.empty()) {
            Pending& top = stack.back();
            const SetupJct& n = net_.Jct(top.node);
            bool started = false;
            while (top.next < n.Pipes.size()) {
                const int16_t signedPipe = n.Pipes[top.next++];
                const auto p = static_cast<int16_t>(std::abs(signedPipe));
                if (signedPipe < 0 && p != top.arriving && usable(p, includeClosed)) {
                    const int16_t node = top.node;
                    traceOne(node, p);  // may grow the stack: top is not used after this
                    started = true;
                    break;
                }
            }
            if (!started) stack.pop_back();
        }
    }

    void markJct(int32_t j) { jctVisited_[static_cast<size_t>(j)] = true; }

private:
    // Creates one leg; returns its end node when the walk ended at one, else 0.
    int16_t traceSingleLeg(int16_t s, int16_t p, bool includeClosed) {
        net_.Legs.emplace_back();
        const auto legNumber = static_cast<int32_t>(net_.Legs.size()) - 1;
        bool holdsReversed = false;
        auto addJct = [&](int16_t j, int16_t upstreamPipe) {
            CLegObject& leg = net_.Leg(legNumber);
            leg.AddJct(net_.Jct(j).Number, j, upstreamPipe);
            markJct(j);
            if (IsPumpInLegJct(net_, j)) leg.IsAPumpInLeg = true;
        };
        auto addPipe = [&](int16_t pipe, int16_t from) {
            CLegObject& leg = net_.Leg(legNumber);
            const bool reversed = from != 0 && net_.Pipe(pipe).UpstreamJctIndex != from;
            holdsReversed = holdsReversed || reversed;
            leg.AddPipe(net_.Pipe(pipe).Number, reversed ? static_cast<int16_t>(-pipe) : pipe);
            pipeVisited_[static_cast<size_t>(pipe)] = true;
            if (pipeClosed(net_, pipe)) leg.LegType = code(LegTypeCode::Cls);
        };
        if (s > 0) addJct(s, 0);
        if (p > 0) addPipe(p, s);
        int16_t current = s, arriving = p, endNode = 0;
        while (arriving > 0) {
            const int16_t next = net_.Pipe(arriving).GetOtherJctIndex(current);
            if (next <= 0) break;
            addJct(next, arriving);
            const SetupJct& n = net_.Jct(next);
            if (IsMatrixNodeJct(net_, next, includeClosed) || n.NumberOfPipes() == 1) {
                endNode = next;
                lastArriving_ = arriving;
                break;
            }
            int16_t following = 0;
            for (int16_t signedPipe : n.Pipes) {
                const auto q = static_cast<int16_t>(std::abs(signedPipe));
                if (q != 0 && q != arriving && usable(q, includeClosed)) {
                    following = q;
                    break;
                }
            }
            if (following == 0) break;
            addPipe(following, next);
            current = next;
            arriving = following;
        }
        orient(net_.Leg(legNumber), holdsReversed);
        return endNode;
    }

    void orient(CLegObject& leg, bool holdsReversed) {
        if (leg.NumPipes() == 0) return;
        const bool firstReversed = leg.PipeIndexSigned(1) < 0;
        const bool lastReversed = leg.PipeIndexSigned(leg.NumPipes()) < 0;
        bool reverse = (firstReversed && lastReversed) || (firstReversed && isDirectionalJct(net_, leg.FirstJctIndex())) ||
                       (lastReversed && isDirectionalJct(net_, leg.LastJctIndex()));
        if (!reverse && holdsReversed) {
            for (int32_t k = 1; k <= leg.NumPipes() && !reverse; ++k) {
                const int16_t j = leg.JctIndex(k);
                reverse = leg.PipeIndexSigned(k) < 0 && j > 0 && net_.Jct(j).Is(T::CompressorFan);
            }
        }
        if (reverse) leg.ReverseLeg();
    }

    SetupNetwork& net_;
    std::vector<bool> pipeVisited_, jctVisited_;
    int16_t lastArriving_ = 0;
};

void addLegToJct(SetupNetwork& net, int16_t jct, int32_t leg, int32_t signedLeg, int32_t positionWhenAlone) {
    SetupJct& j = net.Jct(jct);
    const bool closed = net.Leg(leg).LegType == code(LegTypeCode::Cls);
    j.LegsAtJctSigned.push_back(signedLeg);
    if (closed && j.JctInWhichLeg != 0) {
        ++j.NumClosedLegsAtJct;
        return;
    }
    if (j.NumLegsAtJct() == 1) {
        j.JctInWhichLeg = leg;
        j.LegPositionIndex = positionWhenAlone;
    } else if (!(signedLeg > 0 && net.Leg(leg).FirstJctIndex() == jct)) {
        j.JctInWhichLeg = 0;
        j.LegPositionIndex = -1;
    }
    if (closed) ++j.NumClosedLegsAtJct;
}

}  // namespace

bool IsMatrixNodeJct(const SetupNetwork& net, int32_t jct, bool countAll) {
    const SetupJct& j = net.Jct(jct);
    switch (static_cast<T>(j.JctType)) {
    case T::Branch: return j.IsThereBoundaryFlow || openPipeCount(net, j, countAll) >= 3;
    case T::Tank: case T::AssignedFlow: case T::AssignedPressure: case T::DeadEnd: case T::Separator: return true;
    case T::TeeWye: case T::ThreeWayValve: return countAll || openPipeCount(net, j, false) >= 3;
    case T::Valve: case T::Orifice: return IsExitJct(net, jct);
    case T::SprayDischarge: return j.NumberOfPipes() > 2 || j.SpecialConditionSolver == 0;
    case T::CompressorFan:
        return ((j.IsControlDischargePressure || j.IsControlSuctionPressure) && j.ControlState > 4) ||
               IsFlowSetCompressor(net, jct);
    case T::ReliefValve:
        return (j.ValveType == 1 && j.State == 1) || j.ValveType == 2 || (j.ValveType == 3 && j.State == 0);
    case T::ControlValve: return IsControllingPRV(net, jct) || IsControllingPSV(net, jct) || IsControllingFCV(net, jct);
    default: return false;
    }
}

void ResetControlValveStates(SetupNetwork& net) {
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        SetupJct& j = net.Jct(i);
        const int16_t special = j.SpecialConditionSolver;
        if (j.Is(T::ControlValve)) {
            if (j.State != 2) j.State = 0;
            if (special == 1) {
                if (j.ModelStatus != 5) j.ModelStatus = 1;
                j.State = 1;
            } else if (j.ModelStatus == 5) {
                j.State = 1;
            } else if (special == 2) {
                j.State = 2;
            }
        } else if (j.Is(T::ReliefValve)) {
            j.State = (special == 2 || j.ModelStatus == 6 || j.ModelStatus == 7) ? 0 : 1;
        } else if (j.Is(T::CheckValve)) {
            if (special == 1) {
                if (j.ModelStatus != 5) j.ModelStatus = 1;
                j.State = 1;
            } else {
                j.State = j.ModelStatus == 5 ? 1 : 0;
            }
        } else if (j.Is(T::Valve)) {
            if (special == 1) {
                j.ModelStatus = 1;
                j.State = 1;
            } else {
                j.State = 0;
            }
        }
    }
}

void ClearLegs(SetupNetwork& net) { net.Legs.assign(1, CLegObject{}); }

void BuildLegs(SetupNetwork& net, bool includeClosed) {
    ResetControlValveStates(net);
    ClearLegs(net);
    if (net.NumPipes() == 0 && net.NumJcts() == 0) return;
    LegBuilder b(net);
    auto jctAllowed = [&](int32_t i, bool inc) { return inc || net.Jct(i).JctClosedBy.empty(); };

    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        const SetupJct& j = net.Jct(i);
        if (j.Is(T::AssignedFlow) && j.FlowPosition == 0 && j.NumberOfPipes() == 1 && jctAllowed(i, includeClosed)) {
            for (int16_t p : j.Pipes)
                if (p != 0 && !b.pipeVisited(static_cast<int16_t>(std::abs(p))))
                    b.traceLeg(static_cast<int16_t>(i), static_cast<int16_t>(std::abs(p)), includeClosed);
        }
    }
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        const SetupJct& j = net.Jct(i);
        if (!(j.Is(T::Tank) || j.Is(T::AssignedPressure) || ((j.Is(T::Valve) || j.Is(T::Orifice)) && j.ExitType)))
            continue;
        for (size_t k = 0; k < net.Jct(i).Pipes.size(); ++k) {
            const int16_t p = net.Jct(i).Pipes[k];
            if (p < 0 && b.usable(static_cast<int16_t>(-p), includeClosed))
                b.traceLeg(static_cast<int16_t>(i), static_cast<int16_t>(-p), includeClosed);
        }
    }
    auto nodePass = [&](bool countAll, bool traceIncludeClosed, bool pipeTestIncludeClosed) {
        for (int32_t i = 1; i <= net.NumJcts(); ++i) {
            if (!IsMatrixNodeJct(net, i, countAll)) continue;
            for (size_t k = 0; k < net.Jct(i).Pipes.size(); ++k) {
                const auto p = static_cast<int16_t>(std::abs(net.Jct(i).Pipes[k]));
                if (p != 0 && b.usable(p, pipeTestIncludeClosed))
                    b.traceLeg(static_cast<int16_t>(i), p, traceIncludeClosed);
            }
        }
    };
    auto remainderPass = [&](bool testInclude, bool traceInclude) {
        for (int16_t p = 1; p <= net.NumPipes(); ++p)
            if (b.usable(p, testInclude)) b.traceLeg(net.Pipe(p).UpstreamJctIndex, p, traceInclude);
        for (int32_t i = 1; i <= net.NumJcts(); ++i) {
            if (b.jctVisited(i) || !jctAllowed(i, testInclude)) continue;
            if (net.Jct(i).NumberOfPipes() == 0) {
                b.traceLeg(static_cast<int16_t>(i), 0, traceInclude);
                continue;
            }
            for (size_t k = 0; k < net.Jct(i).Pipes.size(); ++k) {
                const auto p = static_cast<int16_t>(std::abs(net.Jct(i).Pipes[k]));
                if (p != 0 && b.usable(p, testInclude)) b.traceLeg(static_cast<int16_t>(i), p, traceInclude);
            }
        }
    };
    if (b.anythingUnvisited()) nodePass(includeClosed, includeClosed, includeClosed);
    if (b.anythingUnvisited()) remainderPass(includeClosed, includeClosed);
    if (!includeClosed && b.anythingUnvisited()) {
        nodePass(true, true, true);
        if (b.anythingUnvisited()) remainderPass(true, includeClosed);
    }
    // The legs were added one at a time; the run keeps them to its end, and a large model's legs, grown by
    // doubling, held up to as many again in slack.
    net.Legs.shrink_to_fit();

    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        SetupJct& j = net.Jct(i);
        j.LegsAtJctSigned.clear();
        j.NumClosedLegsAtJct = 0;
        j.JctInWhichLeg = 0;
        j.LegPositionIndex = -1;
    }
    for (int32_t i = 1; i <= net.NumLegs(); ++i) {
        const CLegObject& leg = net.Leg(i);
        const int16_t first = leg.FirstJctIndex(), last = leg.LastJctIndex();
        if (first > 0) addLegToJct(net, first, i, -i, 0);
        if (last > 0 && leg.NumJcts() >= 2)
            addLegToJct(net, last, i, i, leg.StartingJctMissing ? leg.NumJcts() : leg.NumJcts() - 1);
        for (int32_t k = 1; k <= leg.NumPipes(); ++k) {
            SetupPipe& pipe = net.Pipe(leg.PipeIndex(k));
            pipe.PipeInWhichLeg = i;
            pipe.LegPositionIndex = k;
        }
        // Interior junctions: positions after pipes 1 .. NumPipes - 1.
        for (int32_t k = 1; k < leg.NumPipes(); ++k) {
            const int16_t j = leg.JctIndex(k);
            if (j > 0) {
                net.Jct(j).JctInWhichLeg = i;
                net.Jct(j).LegPositionIndex = k;
            }
        }
    }
    CheckBackFlowInLegs(net);
}

void DetermineConnectivity(SetupNetwork& net, bool includeClosed, bool showProgress) {
    if (showProgress) RunReport::AddMessage(net.Report, "Determining connectivity...");
    BuildLegs(net, includeClosed);
}

void CheckBackFlowInLegs(SetupNetwork& net) {
    for (int32_t i = 1; i <= net.NumLegs(); ++i) {
        CLegObject& leg = net.Leg(i);
        leg.BackFlowAllowedInLeg = true;
        if (!leg.IsAPumpInLeg) continue;
        for (int32_t k = 1; k <= leg.NumJcts(); ++k) {
            const int16_t j = leg.JctIndex(k);
            if (j > 0 && net.Jct(j).Is(T::CompressorFan)) {
                if (net.Jct(j).IntegralCheckValve) leg.BackFlowAllowedInLeg = false;
                break;
            }
        }
    }
}

int32_t GetNumLegs(const SetupNetwork& net) { return net.NumLegs(); }

}  // namespace SOLVMOD
