#include "solver/setup/LegTypes.h"

#include "solver/setup/JunctionRoles.h"
#include "solver/setup/PreSolveChecks.h"
#include "solver/setup/SolverPhysics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace SOLVMOD {

namespace {

using T = SetupJctType;

int16_t pipeAt(const SetupJct& j, size_t position) {
    return position >= 1 && position <= j.Pipes.size() ? static_cast<int16_t>(std::abs(j.Pipes[position - 1])) : 0;
}

int sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

bool isVolumetricCompressor(const SetupJct& j) {
    return j.Is(T::CompressorFan) && (j.CompressorType == 1 || (j.ControlType == 1 && j.ControlState == 4));
}

bool isMassCompressor(const SetupJct& j) {
    return j.Is(T::CompressorFan) && (j.CompressorType == 2 || (j.ControlType == 2 && j.ControlState == 4));
}

// A junction whose flow balance may give a leg its flow.
bool takesPartInBalance(const SetupNetwork& net, int32_t jct) {
    const SetupJct& j = net.Jct(jct);
    if (j.Is(T::SprayDischarge) && j.SpecialConditionSolver == 0) return false;
    if ((j.Is(T::Tank) || j.Is(T::AssignedPressure)) && j.NumberOfPipes() > 1) return false;
    if (j.Is(T::Separator) && j.SpecialConditionSolver == 0) return false;
    if (j.Is(T::ReliefValve) && IsExitJct(net, jct)) return false;
    return true;
}

bool controlsPressure(const SetupNetwork& net, int32_t jct) {
    return IsControllingPRV(net, jct) || IsControllingPSV(net, jct) ||
           (net.Jct(jct).Is(T::CompressorFan) && net.Jct(jct).ControlState > 4);
}

int32_t otherLegAt(const SetupNetwork& net, int32_t jct, int32_t leg) {
    const auto& legs = net.Jct(jct).LegsAtJctSigned;
    if (legs.empty()) return 0;
    const int32_t first = std::abs(legs[0]);
    if (first != leg) return first;
    return legs.size() > 1 ? std::abs(legs[1]) : 0;
}

}  // namespace

bool IsFlowFixingJct(const SetupNetwork& net, int32_t jct) {
    const SetupJct& j = net.Jct(jct);
    if (j.Is(T::AssignedFlow) || j.Is(T::DeadEnd) || IsFlowSetCompressor(net, jct) || IsClosedEndJct(net, jct) ||
        IsControllingFCV(net, jct))
        return true;
    if (j.Is(T::SprayDischarge) && j.NumOpenLegsAtJct() == 1 && !IsJunctionOpen(net, jct)) return true;
    return j.Is(T::ReliefValve) && (j.ValveType == 1 || j.ValveType == 2) && j.State == 1;
}

float GetLegSetFlowUserValue(const SetupNetwork& net, int32_t legNumber) {
    const CLegObject& leg = net.Leg(legNumber);
    const int16_t first = leg.JctIndexAtEndPoint(1), last = leg.JctIndexAtEndPoint(2);
    auto is = [&](int16_t jct, T type) { return jct > 0 && net.Jct(jct).Is(type); };
    if (is(first, T::AssignedFlow)) return net.Jct(first).UserFlowValue;
    if (is(last, T::AssignedFlow)) return net.Jct(last).UserFlowValue;
    if (is(first, T::DeadEnd) || is(last, T::DeadEnd)) return 0.0f;
    if (first > 0 && IsControllingFCV(net, first)) return net.Jct(first).UserControlValue;
    if (last > 0 && IsControllingFCV(net, last)) return net.Jct(last).UserControlValue;
    const int16_t compressor = is(first, T::CompressorFan) ? first : is(last, T::CompressorFan) ? last : int16_t{0};
    if (compressor == 0) return 0.0f;
    const SetupJct& c = net.Jct(compressor);
    if (c.CompressorType == 2) return c.UserDesignFlowHead;
    if (c.ControlType == 2 && c.ControlState == 4) return c.UserControlValue;
    return 0.0f;
}

double GetFixedLegFlow(SetupNetwork& net, int32_t legNumber, const PhysicsRun& physics) {
    CLegObject& leg = net.Leg(legNumber);
    double a = 0.0;
    bool fixed = false;
    for (int end = 1; end <= 2; ++end) {
        const int16_t jct = leg.JctIndexAtEndPoint(static_cast<int16_t>(end));
        if (jct <= 0) continue;
        const SetupJct& j = net.Jct(jct);
        const int16_t pipe1 = pipeAt(j, 1);
        // For a directional junction: its inlet pipe is the leg's first pipe (end 1) or not its last (end 2).
        const bool againstLeg = end == 1 ? pipe1 == leg.PipeIndex(1) : pipe1 != leg.LastPipeIndex(false);
        if (j.Is(T::AssignedFlow)) {
            a = end == 1 ? j.FlowJct : -j.FlowJct;
            fixed = true;
        } else if (j.Is(T::ControlValve)) {
            if (IsControllingFCV(net, jct)) {
                a = againstLeg ? -j.FlowJct : j.FlowJct;
                fixed = true;
            }
        } else if (j.Is(T::SprayDischarge)) {
            if (j.JctEqnNumber == 0 && !IsJunctionOpen(net, jct)) {
                a = 0.0;
                fixed = true;
            }
        } else if (isMassCompressor(j)) {
            a = againstLeg ? -j.FlowJct : j.FlowJct;
            fixed = true;
        } else if (isVolumetricCompressor(j)) {
            a = RequireJunctionPhysics().ComputeCompressorControlFlow(physics, jct);
            if (a == 0.0) a = 0.07 * (j.CompressorType == 1 ? j.CompressorDesignFlowVol : j.CompressorControlFlowVol);
            if (againstLeg) a = -a;
            fixed = true;
        } else if ((j.Is(T::ReliefValve) && (j.ValveType == 1 || j.ValveType == 2)) || j.Is(T::CheckValve)) {
            if (j.State == 1) {
                a = 0.0;
                fixed = true;
            }
        } else if (j.Is(T::DeadEnd) || IsClosedEndJct(net, jct)) {
            a = 0.0;
            fixed = true;
        }
    }
    if (!fixed) leg.LegType = code(LegTypeCode::Var);
    return a;
}

void ResetSumLegTypes(SetupNetwork& net) {
    for (int32_t i = 1; i <= net.NumLegs(); ++i)
        if (net.Leg(i).LegType == code(LegTypeCode::Sum)) net.Leg(i).LegType = code(LegTypeCode::Var);
}

void SetLegTypes(SetupNetwork& net) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (int32_t L = 1; L <= net.NumLegs(); ++L) {
            CLegObject& leg = net.Leg(L);
            leg.FlowGroup = 0;
            if (leg.LegType >= 3) continue;
            for (int end = 1; end <= 2; ++end) {
                const int16_t jct = leg.JctIndexAtEndPoint(static_cast<int16_t>(end));
                if (jct <= 0 || !takesPartInBalance(net, jct)) continue;
                const SetupJct& J = net.Jct(jct);
                double sum = 0.0, userSum = 0.0;
                if (J.Is(T::Branch) && J.FlowJct != 0.0) {
                    sum = J.FlowJct;
                    userSum = J.FlowJct;
                }
                bool stop = false, anyFixed = false, anyDependent = false;
                int m = 0;
                for (int32_t signedLeg : J.LegsAtJctSigned) {
                    const int32_t M = std::abs(signedLeg);
                    const int s = signedLeg > 0 ? 1 : -1;
                    if (M == L) {
                        m = s;
                        continue;
                    }
                    const CLegObject& other = net.Leg(M);
                    if (other.LegType < 3 || other.LegType == code(LegTypeCode::Top)) {
                        if (other.LegType == 0 || other.LegType == code(LegTypeCode::Top) || controlsPressure(net, jct)) {
                            stop = true;
                            break;
                        }
                        anyDependent = true;
                    } else {
                        anyFixed = true;
                    }
                    sum += s * other.FlowLeg;
                    userSum += s * other.FlowLegUserUnits;
                }
                if (stop || m == 0) continue;
                bool set = false;
                if (anyFixed && !anyDependent && leg.LegType < 3) {
                    leg.LegType = code(LegTypeCode::Sum);
                    set = true;
                } else if (anyDependent && leg.LegType <= 0) {
                    leg.LegType = code(LegTypeCode::DepInDir);
                    set = true;
                }
                if (set) {
                    leg.FlowLeg = -m * sum;
                    leg.FlowLegUserUnits = static_cast<float>(-m * userSum);
                    changed = true;
                    break;
                }
            }
        }
    }
    InitZeroLegFlows(net);
    CopyLegFlowsToPipes(net, 0);
    NumberJunctionEquations(net);
}

void InitZeroLegFlows(SetupNetwork& net) {
    for (int32_t L = 1; L <= net.NumLegs(); ++L) {
        CLegObject& leg = net.Leg(L);
        if (leg.LegType >= 3 || leg.FlowLeg != 0.0 || leg.NumPipes() == 0) continue;
        FlowPhysics& physics = RequireFlowPhysics();
        double smallest = -1.0;
        for (int32_t k = 1; k <= leg.NumPipes(); ++k) {
            SetupPipe& pipe = net.Pipe(leg.PipeIndex(k));
            pipe.MachNumber1 = pipe.MachNumber2 = 0.1;
            const double phi = physics.GetIsentropicFlowParameter(0.1, pipe.InletGamma, pipe.InletZ, pipe.InletRg);
            const double t0 = pipe.InletTemperatureStag;
            const double flow = t0 > 0.0 ? pipe.InletPressureStag * pipe.Area * phi / std::sqrt(t0) : 0.0;
            pipe.OutputFlowPipe = sgn(leg.PipeIndexSigned(k)) * flow;
            if (smallest < 0.0 || std::fabs(flow) < smallest) smallest = std::fabs(flow);
        }
        leg.FlowLeg = std::max(smallest, 0.0);
    }
}

void CopyLegFlowsToPipes(SetupNetwork& net, int32_t legNumber) {
    const int32_t first = legNumber == 0 ? 1 : legNumber, last = legNumber == 0 ? net.NumLegs() : legNumber;
    for (int32_t L = first; L <= last; ++L) {
        const CLegObject& leg = net.Leg(L);
        for (int32_t k = 1; k <= leg.NumPipes(); ++k)
            net.Pipe(leg.PipeIndex(k)).OutputFlowPipe = sgn(leg.PipeIndexSigned(k)) * leg.FlowLeg;
    }
}

void NumberJunctionEquations(SetupNetwork& net) {
    net.EqnJctIndex.assign(1, 0);
    net.NumJctEqns = 0;
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        SetupJct& j = net.Jct(i);
        j.JctEqnNumber = 0;
        const int16_t s = j.ModelStatus;
        if (j.NumOpenLegsAtJct() < 2 || IsKnownPressureJct(net, i) || IsFlowFixingJct(net, i)) continue;
        if (FindDeadHeadedJct(net, i, 2) > 0) continue;
        if (s == 1 || s == 3 || s == 4 || s == 5) continue;
        if (j.Is(T::ControlValve) && j.State == 2) continue;
        const bool touchesVariable = std::any_of(j.LegsAtJctSigned.begin(), j.LegsAtJctSigned.end(), [&](int32_t sl) {
            return net.Leg(std::abs(sl)).LegType == code(LegTypeCode::Var);
        });
        if (!touchesVariable) continue;
        j.JctEqnNumber = ++net.NumJctEqns;
        net.EqnJctIndex.push_back(static_cast<int16_t>(i));
    }
}

void UpdateDependentLegFlows(SetupNetwork& net) {
    std::vector<bool> done(static_cast<size_t>(net.NumLegs()) + 1, true);
    bool any = false;
    for (int32_t L = 1; L <= net.NumLegs(); ++L)
        if (net.Leg(L).LegType == 1 || net.Leg(L).LegType == 2) {
            done[static_cast<size_t>(L)] = false;
            any = true;
        }
    if (!any) return;
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t L = 1; L <= net.NumLegs(); ++L) {
            CLegObject& leg = net.Leg(L);
            if (leg.LegType != 2 || done[static_cast<size_t>(L)]) continue;
            const int16_t first = leg.FirstJctIndex(), last = leg.LastJctIndex();
            int32_t source = 0;
            if (last > 0 && (IsControllingPRV(net, last) ||
                             ((first <= 0 || !IsControllingPSV(net, first)) && IsDischargeControlCompressorAt(net, last))))
                source = otherLegAt(net, last, L);
            else if (first > 0 && (IsControllingPSV(net, first) || IsSuctionControlCompressorAt(net, first)))
                source = otherLegAt(net, first, L);
            if (source > 0 && !(net.Leg(source).LegType == 2 && !done[static_cast<size_t>(source)])) {
                leg.FlowLeg = net.Leg(source).FlowLeg;
                done[static_cast<size_t>(L)] = true;
                changed = true;
            }
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t L = 1; L <= net.NumLegs(); ++L) {
            CLegObject& leg = net.Leg(L);
            if (leg.LegType != 1 || done[static_cast<size_t>(L)]) continue;
            for (int end = 1; end <= 2 && !done[static_cast<size_t>(L)]; ++end) {
                const int16_t jct = leg.JctIndexAtEndPoint(static_cast<int16_t>(end));
                if (jct <= 0) continue;
                const SetupJct& J = net.Jct(jct);
                if ((J.Is(T::SprayDischarge) && J.SpecialConditionSolver == 0) || J.Is(T::Tank) ||
                    J.Is(T::AssignedPressure) || (J.Is(T::Separator) && J.SpecialConditionSolver == 0))
                    continue;
                if (IsControllingPRV(net, jct) || IsControllingPSV(net, jct) ||
                    (J.Is(T::CompressorFan) && J.ControlState >= 5))
                    continue;
                bool ready = true;
                double sum = J.Is(T::Branch) ? J.FlowJct : 0.0;
                int m = 0;
                for (int32_t sl : J.LegsAtJctSigned) {
                    const int32_t M = std::abs(sl);
                    if (M == L) {
                        m = sl > 0 ? 1 : -1;
                        continue;
                    }
                    const CLegObject& other = net.Leg(M);
                    if (!done[static_cast<size_t>(M)] || other.LegType < 1 || other.LegType > 6) {
                        ready = false;
                        break;
                    }
                    sum += (sl > 0 ? 1 : -1) * other.FlowLeg;
                }
                if (!ready || m == 0) continue;
                leg.FlowLeg = -m * sum;
                done[static_cast<size_t>(L)] = true;
                changed = true;
            }
        }
    }
}

bool UpdateVolumetricCompressorLegFlows(SetupNetwork& net, const PhysicsRun& physics) {
    bool changed = false;
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        const SetupJct& j = net.Jct(i);
        if (!isVolumetricCompressor(j)) continue;
        for (size_t side = 0; side < 2 && side < j.LegsAtJctSigned.size(); ++side) {
            const int32_t L = std::abs(j.LegsAtJctSigned[side]);
            if (L == 0) continue;
            net.Leg(L).FlowLeg = GetFixedLegFlow(net, L, physics);
            CopyLegFlowsToPipes(net, L);
            changed = true;
        }
    }
    return changed;
}

namespace {

bool isFixedFlow(const CLegObject& leg) { return leg.LegType >= 3 && leg.LegType <= 5; }

// Legs still at group 0 are labelled in leg order; closed and dependent legs only when labelOthers is set.
void labelFlowGroups(SetupNetwork& net, bool labelOthers) {
    const auto n = static_cast<size_t>(net.NumLegs()) + 1;
    // Every trace starts with all legs unmarked: a generation number per trace instead of clearing the marks.
    std::vector<int32_t> inProgress(n, 0), done(n, 0);
    int32_t generation = 0;

    struct Frame {
        int32_t leg;
        int16_t jct;  // the far end being examined
        size_t next;
        int32_t g;
        int32_t child;
    };
    std::vector<Frame> stack;
    auto push = [&](int32_t leg, int16_t q) {
        const int16_t far = net.Leg(leg).GetOtherJctIndex(q);
        if (far <= 0) return false;
        inProgress[static_cast<size_t>(leg)] = generation;
        stack.push_back({leg, far, 0, 5, 0});
        return true;
    };
    // The group of a leg of types 3 to 5 follows from what its flow meets at its far end; legs of those types
    // carrying the flow on are traced first. The explicit stack keeps long chains off the call stack.
    auto trace = [&](int32_t startLeg, int16_t from) {
        ++generation;
        stack.clear();
        if (!push(startLeg, from)) return;
        while (!stack.empty()) {
            const size_t top = stack.size() - 1;
            if (stack[top].child != 0) {
                stack[top].g = std::min(stack[top].g, net.Leg(stack[top].child).FlowGroup);
                stack[top].child = 0;
            }
            bool descended = false;
            while (!descended && stack[top].next < net.Jct(stack[top].jct).LegsAtJctSigned.size()) {
                const int32_t signedLeg = net.Jct(stack[top].jct).LegsAtJctSigned[stack[top].next++];
                const int32_t M = std::abs(signedLeg);
                const bool marked = inProgress[static_cast<size_t>(M)] == generation;
                if (M == stack[top].leg || marked) continue;
                const CLegObject& other = net.Leg(M);
                const bool away = other.FlowLeg * (signedLeg > 0 ? 1 : -1) < 0;
                int32_t& g = stack[top].g;
                if (away && (done[static_cast<size_t>(M)] == generation || other.FlowGroup != 0)) {
                    g = std::min(g, (other.LegType == 1 || other.LegType == 2) ? 2 : other.FlowGroup);
                    continue;
                }
                switch (other.LegType) {
                case 0: case 1: case 2: g = std::min(g, 2); break;
                case 3: case 5:
                    if (away) {
                        const int16_t here = stack[top].jct;
                        if (push(M, here)) {
                            stack[top].child = M;
                            descended = true;
                        } else {
                            stack[top].g = std::min(stack[top].g, other.FlowGroup);
                        }
                    }
                    break;
                case 4:
                    if (away && g == 5) g = 2;
                    break;
                default: break;
                }
            }
            if (descended) continue;
            Frame f = stack.back();
            stack.pop_back();
            if (f.g == 5) {
                const int32_t type = net.Leg(f.leg).LegType;
                if (net.Jct(f.jct).NumLegsAtJct() == 1 || (type >= 3 && type <= 5)) f.g = 2;
            }
            net.Leg(f.leg).FlowGroup = f.g;
            done[static_cast<size_t>(f.leg)] = generation;
        }
    };
    for (int32_t L = 1; L <= net.NumLegs(); ++L) {
        CLegObject& leg = net.Leg(L);
        if (leg.FlowGroup != 0) continue;
        if (labelOthers && (leg.LegType == 6 || leg.LegType == 7))
            leg.FlowGroup = code(FlowGroupCode::Closed);
        else if (isFixedFlow(leg))
            trace(L, leg.FlowLeg >= 0.0 ? leg.FirstJctIndex() : leg.LastJctIndex());
        else if (labelOthers && (leg.LegType == 1 || leg.LegType == 2))
            leg.FlowGroup = code(FlowGroupCode::Dep);
    }
}

// A junction a stream passes as its march finds it: nothing there holds a pressure, sets or splits a flow by a
// setting, or changes the stream by a state of its own.
bool passesStreamOn(const SetupJct& j) {
    if (j.SpecialConditionSolver != 0) return false;
    return j.Is(T::Branch) || j.Is(T::AreaChange) || j.Is(T::Bend) || j.Is(T::TeeWye) || j.Is(T::Valve) ||
           j.Is(T::Orifice) || j.Is(T::Venturi) || j.Is(T::Screen) || j.Is(T::GeneralComponent);
}

// Whether the fixed-flow leg's stream, past its inlet, meets only junctions that pass it on and ends at a
// delivery, a dead end or more legs of the same kind. Walked with an explicit stack: a chain of thousands of legs
// stays off the call stack. verdict: 0 not yet known, 1 being walked, 2 flows out, 3 does not.
bool flowsOutOnly(const SetupNetwork& net, int32_t start, std::vector<int8_t>& verdict) {
    auto downstreamOf = [&](int32_t L) {
        const CLegObject& leg = net.Leg(L);
        return leg.FlowLeg > 0.0 ? leg.LastJctIndex() : leg.FirstJctIndex();
    };
    // The leg's own junctions: its inlet a boundary's pressure or a junction that passes the stream on (a machine
    // or a controlling valve there may ask the leg's state of each outer pass), everything after it passes the
    // stream on, and the outlet holds no pressure the leg sees.
    auto qualifiesItself = [&](int32_t L) {
        const CLegObject& leg = net.Leg(L);
        if (!isFixedFlow(leg) || leg.FlowGroup != code(FlowGroupCode::Inflow) || leg.FlowLeg == 0.0 ||
            leg.ChokeStatus == static_cast<int32_t>(LegChokeStatus::ChokeDep) || leg.NumPipes() < 1)
            return false;
        const int32_t inlet = leg.FlowLeg > 0.0 ? leg.FirstJctIndex() : leg.LastJctIndex();
        const int32_t outlet = downstreamOf(L);
        if (inlet <= 0 || outlet <= 0 || inlet == outlet || IsPressureKnownForLeg(net, L, outlet)) return false;
        const SetupJct& in = net.Jct(inlet);
        if (!(passesStreamOn(in) || in.Is(T::Tank) || in.Is(T::AssignedPressure))) return false;
        for (int32_t position = 0; position < leg.NumJcts(); ++position) {
            const int32_t J = leg.JctIndex(position);
            if (J <= 0 || J == inlet || J == outlet) continue;
            if (!passesStreamOn(net.Jct(J))) return false;
        }
        const SetupJct& out = net.Jct(outlet);
        return passesStreamOn(out) || (out.Is(T::AssignedFlow) && out.SpecialConditionSolver == 0) ||
               out.Is(T::DeadEnd);
    };
    struct Frame {
        int32_t leg;
        size_t next;
    };
    std::vector<Frame> stack;
    auto enter = [&](int32_t L) {
        if (!qualifiesItself(L)) {
            verdict[static_cast<size_t>(L)] = 3;
            return;
        }
        verdict[static_cast<size_t>(L)] = 1;
        stack.push_back({L, 0});
    };
    enter(start);
    while (!stack.empty()) {
        const size_t top = stack.size() - 1;
        const auto& legs = net.Jct(downstreamOf(stack[top].leg)).LegsAtJctSigned;
        bool blocked = false, descended = false;
        while (!blocked && !descended && stack[top].next < legs.size()) {
            const int32_t signedLeg = legs[stack[top].next];
            const int32_t M = std::abs(signedLeg);
            const CLegObject& other = net.Leg(M);
            const int8_t v = verdict[static_cast<size_t>(M)];
            const bool closed = other.LegType == code(LegTypeCode::Cls) || other.LegType == code(LegTypeCode::Top);
            if (M == stack[top].leg || closed || (v == 2 && other.FlowLeg * (signedLeg > 0 ? 1 : -1) < 0.0)) {
                ++stack[top].next;
            } else if (other.FlowLeg * (signedLeg > 0 ? 1 : -1) >= 0.0 || v != 0) {
                blocked = true;  // a stream into the junction, or a leg on that does not flow out
            } else {
                enter(M);
                descended = verdict[static_cast<size_t>(M)] == 1;
                blocked = !descended;
            }
        }
        if (descended) continue;
        if (blocked) {
            // Every leg still being walked leads into this one.
            for (const Frame& f : stack) verdict[static_cast<size_t>(f.leg)] = 3;
            stack.clear();
            break;
        }
        verdict[static_cast<size_t>(stack[top].leg)] = 2;
        stack.pop_back();
        if (!stack.empty()) ++stack.back().next;
    }
    return verdict[static_cast<size_t>(start)] == 2;
}

// In a network whose open legs close no loop, a fixed-flow leg whose stream runs on only into more such legs and
// ends at deliveries gives nothing back to the rest of the network: no pressure of a junction the matrix solves,
// no flow (its own is fixed), no stream mixed where such a junction takes it. Its state follows from the settled
// network in one pass, so it is marched after the outer iterations, not on each of them: a 10,000-junction tree
// fed from three supplies spent four fifths of its solve marching such legs again on every outer pass.
void labelOutflowLegs(SetupNetwork& net) {
    if (!OpenLegsFormNoLoop(net)) return;
    std::vector<int8_t> verdict(static_cast<size_t>(net.NumLegs()) + 1, 0);
    std::vector<int32_t> outflow;
    for (int32_t L = 1; L <= net.NumLegs(); ++L)
        if (verdict[static_cast<size_t>(L)] == 0 ? flowsOutOnly(net, L, verdict) : verdict[static_cast<size_t>(L)] == 2)
            outflow.push_back(L);
    // Relabelled only at the end: the walk asks for the groups the trace gave.
    for (int32_t L : outflow) net.Leg(L).FlowGroup = code(FlowGroupCode::Outflow);
}

}  // namespace

bool OpenLegsFormNoLoop(const SetupNetwork& net) {
    // Each junction's representative among those it is joined to so far, by halving paths.
    std::vector<size_t> root(static_cast<size_t>(net.NumJcts()) + 1);
    for (size_t j = 0; j < root.size(); ++j) root[j] = j;
    const auto find = [&root](size_t j) {
        while (root[j] != j) j = root[j] = root[root[j]];
        return j;
    };
    for (int32_t L = 1; L <= net.NumLegs(); ++L) {
        const CLegObject& leg = net.Leg(L);
        if (leg.LegType == code(LegTypeCode::Cls)) continue;
        const int32_t a = leg.FirstJctIndex(), b = leg.LastJctIndex();
        if (a <= 0 || b <= 0 || a > net.NumJcts() || b > net.NumJcts()) continue;
        const size_t ra = find(static_cast<size_t>(a)), rb = find(static_cast<size_t>(b));
        if (ra == rb) return false;
        root[ra] = rb;
    }
    return true;
}

void AssignLegFlowGroups(SetupNetwork& net) {
    for (int32_t L = 1; L <= net.NumLegs(); ++L) net.Leg(L).FlowGroup = 0;
    labelFlowGroups(net, true);
    labelOutflowLegs(net);
}

void SetFixedFlowLegGroups(SetupNetwork& net) {
    // Fixed-flow groups are traced afresh: a group left from an earlier flow direction would stop a trace.
    for (int32_t L = 1; L <= net.NumLegs(); ++L)
        if (isFixedFlow(net.Leg(L))) net.Leg(L).FlowGroup = 0;
    labelFlowGroups(net, false);
    labelOutflowLegs(net);
}

}  // namespace SOLVMOD
