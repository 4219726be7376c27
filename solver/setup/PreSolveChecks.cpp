#include "solver/setup/PreSolveChecks.h"

#include "foundation/Messages.h"
#include "platform/Prompt.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SolverPhysics.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace SOLVMOD {

namespace {

using T = SetupJctType;

int32_t legOfPipeAt(const SetupNetwork& net, const SetupJct& j, size_t position) {
    if (position < 1 || position > j.Pipes.size() || j.Pipes[position - 1] == 0) return 0;
    return net.Pipe(static_cast<int16_t>(std::abs(j.Pipes[position - 1]))).PipeInWhichLeg;
}

std::vector<int32_t> legsAt(const SetupJct& j) {
    std::vector<int32_t> legs;
    for (int32_t sl : j.LegsAtJctSigned) legs.push_back(std::abs(sl));
    if (legs.empty() && j.JctInWhichLeg > 0) legs.push_back(j.JctInWhichLeg);
    return legs;
}

// True when the pipe ends at the junction (flows into it).
bool pipeEnters(const SetupNetwork& net, int16_t jct, int16_t pipe) {
    return pipe > 0 && net.Pipe(pipe).DownstreamJctIndex == jct;
}

bool passesNoReference(const SetupNetwork& net, int16_t jct) {
    const SetupJct& j = net.Jct(jct);
    if (j.Is(T::ControlValve) && j.ValveType != kControlValvePDCV && j.State != 2) return true;
    if (j.Is(T::CompressorFan) && (IsFlowSetCompressor(net, jct) || j.ControlState > 3)) return true;
    return IsExitJct(net, jct) || j.Is(T::ReliefValve);
}

void beep() { platform::answerer().beep(); }

}  // namespace

std::string PressureSideText(int16_t side) {
    switch (side) {
    case 1: return "Upstream";
    case 2: return "Downstream";
    case 3: return "Both Sides";
    case 4: return "All Sides";
    default: return "";
    }
}

bool CheckUndefinedPressures(SetupNetwork& net, bool unloadIterationWindow, bool& shown, bool systemCurve,
                             bool afterSpecialChange) {
    std::vector<bool> defined(static_cast<size_t>(net.NumLegs()) + 1, false);
    auto define = [&](int32_t leg) {
        if (leg > 0) defined[static_cast<size_t>(leg)] = true;
    };
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        const SetupJct& j = net.Jct(i);
        if (j.Is(T::ControlValve)) {
            if (IsControllingPRV(net, i)) define(legOfPipeAt(net, j, 2));
            else if (IsControllingPSV(net, i)) define(legOfPipeAt(net, j, 1));
        } else if (j.Is(T::CompressorFan) && (j.ControlState == 5 || j.ControlState == 6)) {
            if (j.ControlType == 4) define(legOfPipeAt(net, j, 2));
            else if (j.ControlType == 6) define(legOfPipeAt(net, j, 1));
        } else if (IsPressureKnownForLeg(net, 0, i)) {
            for (int32_t leg : legsAt(j)) define(leg);
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t L = 1; L <= net.NumLegs(); ++L) {
            if (defined[static_cast<size_t>(L)]) continue;
            const CLegObject& leg = net.Leg(L);
            for (int16_t jct : {leg.FirstJctIndex(), leg.LastJctIndex()}) {
                if (jct <= 0 || passesNoReference(net, jct)) continue;
                bool other = false;
                for (int32_t sl : net.Jct(jct).LegsAtJctSigned) {
                    const int32_t M = std::abs(sl);
                    if (M != L && defined[static_cast<size_t>(M)] && net.Leg(M).LegType <= 5) other = true;
                }
                if (other || FindDeadHeadedJct(net, jct, 2) > 0 || leg.LegType == code(LegTypeCode::Cls)) {
                    defined[static_cast<size_t>(L)] = true;
                    changed = true;
                    break;
                }
            }
        }
    }
    auto undefinedOpen = [&](int32_t L) { return !defined[static_cast<size_t>(L)] && net.Leg(L).LegType <= 5; };
    bool anyUndefined = false;
    for (int32_t L = 1; L <= net.NumLegs(); ++L) anyUndefined = anyUndefined || undefinedOpen(L);
    if (!anyUndefined) return true;

    std::map<int16_t, int16_t> sides;  // junction index -> side
    std::vector<int16_t> order;
    auto list = [&](int16_t jct, int16_t side) {
        auto it = sides.find(jct);
        if (it == sides.end()) {
            sides[jct] = side;
            order.push_back(jct);
        } else {
            it->second = 3;
        }
    };
    for (int32_t L = 1; L <= net.NumLegs(); ++L) {
        if (!undefinedOpen(L)) continue;
        const CLegObject& leg = net.Leg(L);
        const std::pair<int16_t, int16_t> ends[] = {{leg.FirstJctIndex(), leg.PipeIndex(1)},
                                                    {leg.LastJctIndex(), leg.LastPipeIndex(false)}};
        for (auto [jct, pipe] : ends) {
            if (jct <= 0) continue;
            const SetupJct& j = net.Jct(jct);
            const bool enters = pipeEnters(net, jct, pipe);
            int16_t side = 0;
            if (j.Is(T::AssignedFlow)) {
                side = j.FlowPosition == 1 ? 1 : 2;
            } else if (j.Is(T::ControlValve)) {
                if (IsControllingPRV(net, jct) && enters) side = 1;
                else if (IsControllingPSV(net, jct) && !enters) side = 2;
                else if (IsControllingFCV(net, jct)) side = enters ? 1 : 2;
            } else if (j.Is(T::CompressorFan)) {
                if (IsFlowSetCompressor(net, jct)) side = enters ? 1 : 2;
                else if (IsDischargeControlCompressorAt(net, jct)) side = 1;
                else if (IsSuctionControlCompressorAt(net, jct)) side = 2;
            } else if (j.Is(T::ReliefValve) && j.ValveType == 1) {
                side = enters ? 1 : 2;
            }
            if (side != 0) list(jct, side);
        }
    }
    if (order.empty()) {
        std::map<int16_t, int32_t> counts;
        for (int32_t L = 1; L <= net.NumLegs(); ++L) {
            if (!undefinedOpen(L)) continue;
            for (int16_t jct : {net.Leg(L).FirstJctIndex(), net.Leg(L).LastJctIndex()}) {
                if (jct <= 0) continue;
                if (counts[jct]++ == 0) order.push_back(jct);
            }
        }
        for (int16_t jct : order) sides[jct] = counts[jct] == 3 ? 3 : 4;
    }
    std::sort(order.begin(), order.end(),
              [&](int16_t a, int16_t b) { return net.Jct(a).Number < net.Jct(b).Number; });
    if (unloadIterationWindow) RunReport::AddMessage(net.Report, "");
    std::vector<ReferencePressureRow> rows;
    for (int16_t jct : order)
        rows.push_back({std::to_string(net.Jct(jct).Number), net.Jct(jct).Name + " ", PressureSideText(sides[jct]) + " "});
    beep();
    RunReport::ShowReferencePressures(net.Report, rows, systemCurve, afterSpecialChange, unloadIterationWindow);
    shown = true;
    return false;
}

std::string InternalReliefValveMessage(const std::vector<int16_t>& numbers) {
    std::string text = "You cannot have more than one internal relief valve in a flow path.\r\n"
                       "The following junctions are in the same flow path.\r\n";
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            text += ", ";
            if ((i + 1) % 10 == 0) text += "\r\n";
        }
        text += "J" + std::to_string(numbers[i]);
    }
    return text;
}

bool CheckReliefValvePaths(SetupNetwork& net, const PhysicsRun& physics) {
    bool valvesPass = true;
    for (int32_t L = 1; L <= net.NumLegs(); ++L) {
        const CLegObject& leg = net.Leg(L);
        std::vector<int16_t> numbers;
        for (int32_t k = leg.StartingJctMissing ? 1 : 0; k <= leg.NumPipes(); ++k) {
            const int16_t jct = leg.JctIndex(k);
            if (jct > 0 && net.Jct(jct).Is(T::ReliefValve) && net.Jct(jct).ValveType == 1)
                numbers.push_back(net.Jct(jct).Number);
        }
        if (numbers.size() > 1) {
            beep();
            COMMON::ShowMessage(InternalReliefValveMessage(numbers));
            valvesPass = false;
        }
    }

    FindDeadHeadedBoundaries(net);
    for (size_t b = 0; b < static_cast<size_t>(net.NumDeadHeaded()); ++b) {
        const int16_t boundary = net.DeadHeadedBoundaries[b];
        double p = net.Jct(boundary).BoundaryPressure;
        const auto& legs = net.Jct(boundary).LegsAtJctSigned;
        int16_t previous = boundary, end = boundary;
        int32_t L = legs.empty() ? 0 : std::abs(legs[0]);
        while (L > 0) {
            CLegObject& leg = net.Leg(L);
            end = leg.GetOtherJctIndex(previous);
            leg.LegType = code(LegTypeCode::Top);
            if (leg.IsAPumpInLeg) {
                for (int32_t k = 1; k <= leg.NumJcts() - 1; ++k) {
                    const int16_t c = leg.JctIndex(k);
                    if (c > 0 && net.Jct(c).Is(T::CompressorFan) && !IsFlowSetCompressor(net, c))
                        p += RequireJunctionPhysics().GetCompressorCurveValue(physics, c, 0.0);
                }
            }
            if (end <= 0) break;
            int32_t open = 0;
            for (int32_t sl : net.Jct(end).LegsAtJctSigned)
                if (net.Leg(std::abs(sl)).LegType != code(LegTypeCode::Cls)) ++open;
            if (open > 2) break;
            int32_t next = 0;
            for (int32_t sl : net.Jct(end).LegsAtJctSigned) {
                const int32_t M = std::abs(sl);
                const CLegObject& m = net.Leg(M);
                if (m.LegType >= 6) continue;
                const bool away = (sl < 0 && m.LastJctIndex() != previous) || (sl > 0 && m.FirstJctIndex() != previous);
                if (away) {
                    next = M;
                    break;
                }
            }
            if (next == 0) break;
            previous = end;
            L = next;
        }
        net.DeadHeadedEnds[b] = end;
        net.DeadHeadedPressures[b] = p;
        if (end > 0) net.Jct(end).OutputPressureStag = p;
    }
    const bool heatPasses = CheckClosedLoopHeatBalance(net);
    return valvesPass && heatPasses;
}

void FindDeadHeadedBoundaries(SetupNetwork& net) {
    net.DeadHeadedBoundaries.clear();
    net.DeadHeadedEnds.clear();
    net.DeadHeadedPressures.clear();
    for (int32_t i = 1; i <= net.NumJcts(); ++i) net.Jct(i).JctDoneStatus = 0;
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        const SetupJct& j = net.Jct(i);
        if (!(j.Is(T::Tank) || j.Is(T::AssignedPressure)) || j.NumberOfPipes() != 1 || j.JctDoneStatus != 0)
            continue;
        if (j.LegsAtJctSigned.empty()) continue;
        for (int32_t L = 1; L <= net.NumLegs(); ++L)
            net.Leg(L).LegDoneStatus = net.Leg(L).LegType == code(LegTypeCode::Cls) ? 1 : 0;
        const int32_t first = std::abs(j.LegsAtJctSigned[0]);
        if (net.Leg(first).LegDoneStatus == 0 && IsDeadEndedFromLeg(net, i, first)) {
            net.DeadHeadedBoundaries.push_back(static_cast<int16_t>(i));
            net.DeadHeadedEnds.push_back(0);
            net.DeadHeadedPressures.push_back(0.0);
        }
    }
}

bool IsDeadEndedFromLeg(SetupNetwork& net, int32_t jct, int32_t leg) {
    // Depth first over the legs beyond, on an explicit stack; stops at the first boundary reached.
    struct Frame {
        int16_t node;
        size_t next;
    };
    std::vector<Frame> stack;
    auto enter = [&](int32_t from, int32_t L) {
        net.Leg(L).LegDoneStatus = 1;
        const int16_t n = net.Leg(L).GetOtherJctIndex(static_cast<int16_t>(from));
        if (n <= 0) return true;
        if (IsBoundaryJct(net, n)) {
            net.Jct(n).JctDoneStatus = 1;  // a boundary reached is not searched from again
            return false;
        }
        stack.push_back({n, 0});
        return true;
    };
    if (!enter(jct, leg)) return false;
    while (!stack.empty()) {
        Frame& f = stack.back();
        const auto& legs = net.Jct(f.node).LegsAtJctSigned;
        if (f.next >= legs.size()) {
            stack.pop_back();
            continue;
        }
        const int32_t M = std::abs(legs[f.next++]);
        if (net.Leg(M).LegDoneStatus != 0) continue;
        const int16_t node = f.node;
        if (!enter(node, M)) return false;
    }
    return true;
}

int32_t FindDeadHeadedJct(const SetupNetwork& net, int32_t jct, int16_t list) {
    const auto& v = list == 1 ? net.DeadHeadedBoundaries : net.DeadHeadedEnds;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == jct) return static_cast<int32_t>(i) + 1;
    return 0;
}

bool CheckClosedLoopHeatBalance(const SetupNetwork& net) {
    if (net.NumDeadHeaded() > 0) {
        for (int16_t b : net.DeadHeadedBoundaries)
            if (!net.Jct(b).BalanceEnergy) return true;
    } else {
        int32_t tanks = 0, pressures = 0, tank = 0, pressure = 0;
        for (int32_t i = 1; i <= net.NumJcts(); ++i) {
            if (net.Jct(i).Is(T::Tank)) {
                ++tanks;
                tank = i;
            } else if (net.Jct(i).Is(T::AssignedPressure)) {
                ++pressures;
                pressure = i;
            }
        }
        if (tanks + pressures != 1) return true;
        if (!net.Jct(tanks == 1 ? tank : pressure).BalanceEnergy) return true;
    }
    bool applied = false, compensating = false;
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        applied = applied || net.Pipe(p).HeatTransferModel == 3;
        compensating = compensating || net.Pipe(p).HeatTransferModel == 2;
    }
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        const SetupJct& j = net.Jct(i);
        if (!j.Is(T::HeatExchanger) || j.SpecialConditionSolver == 2) continue;
        if (j.HeatExchangerType == 0) applied = true;
        else compensating = true;
    }
    if (!applied || compensating) return true;
    beep();
    COMMON::ShowMessage("Applied heat rates exist for pipe or heat exchangers in the model,"
                        " however, no compensating convective pipes or heat exchangers exist."
                        " In a closed loop model this will cause an unstable system that cannot be solved."
                        " Please modify your model accordingly.");
    return false;
}

}  // namespace SOLVMOD
