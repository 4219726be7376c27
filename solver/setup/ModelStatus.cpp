/*
 * Works out which pipes and junctions are closed, and by what, and gives legs and their members a
 * first type and solution status. UpdateModelStatus resets old marks, closes the legs at closed
 * junctions and pipes through CloseLeg, then repeats over the leg ends until nothing more changes.
 * The reason for a closure travels as a text of items such as "J3P12", and the text on a leg's
 * first pipe stands for the whole leg. DetermineJunctionStatus runs afterwards, because it reads
 * those texts to find the closed legs.
 */
#include "solver/setup/ModelStatus.h"

#include "foundation/TextBasics.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegConstruction.h"
#include "solver/setup/RunReport.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace SOLVMOD {

namespace {

using T = SetupJctType;

std::string jctItem(const SetupJct& j) { return "J" + std::to_string(j.Number); }

// Items of a closed-by text: each runs from a "J" or "P" to the next one.
std::vector<std::string> items(const std::string& text) {
    std::vector<std::string> result;
    size_t start = 0;
    // Starts at 1 because the first letter opens the first item and is no boundary. "J3P12" is cut
    // at index 2 and at the end, giving "J3" and "P12"; an empty text gives no items.
    for (size_t i = 1; i <= text.size(); ++i) {
        const bool boundary = i == text.size() || std::toupper(static_cast<unsigned char>(text[i])) == 'J' ||
                              std::toupper(static_cast<unsigned char>(text[i])) == 'P';
        if (boundary) {
            if (i > start) result.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return result;
}

const std::string& firstPipeClosedBy(const SetupNetwork& net, int32_t leg) {
    // Static, so that the reference returned for a leg without pipes stays valid after the call.
    static const std::string none;
    const int16_t p = net.Leg(leg).PipeIndex(1);
    return p > 0 ? net.Pipe(p).PipeClosedBy : none;
}

int16_t firstPipeStatus(const SetupNetwork& net, int32_t leg) {
    const int16_t p = net.Leg(leg).PipeIndex(1);
    return p > 0 ? net.Pipe(p).ModelStatus : 0;
}

// Connections of a junction whose pipe is open and lies in a leg other than `leg`.
int32_t openConnectionsElsewhere(const SetupNetwork& net, const SetupJct& j, int32_t leg) {
    int32_t c = 0;
    for (int16_t signedPipe : j.Pipes) {
        const auto p = static_cast<int16_t>(std::abs(signedPipe));
        // Pipe indices carry a sign, hence the abs above. The closing leg is left out by its
        // number because its pipes may still be marked open while CloseLeg walks it.
        if (p != 0 && net.Pipe(p).ModelStatus == 0 && net.Pipe(p).PipeInWhichLeg != leg) ++c;
    }
    return c;
}

// Whether the junction met by a closing leg closes too, and whether it takes the text merged at it.
bool junctionCloses(SetupNetwork& net, int32_t jct, int32_t leg, const std::string& text, bool& merge) {
    SetupJct& j = net.Jct(jct);
    // Set on every path, since the caller reads it as soon as the junction closes.
    merge = false;
    const int32_t pipes = j.NumberOfPipes();
    switch (static_cast<T>(j.JctType)) {
    case T::Branch: {
        const int32_t c = openConnectionsElsewhere(net, j, leg);
        // With three or more pipes a branch closes once at most one other connection is open,
        // because flow then has no way through. A boundary flow keeps it open as long as one other
        // connection is.
        const bool closes = (pipes < 3 || c < 2) && (c == 0 || !j.IsThereBoundaryFlow);
        merge = closes && pipes >= 3;
        return closes;
    }
    // A tank or assigned pressure with several pipes can still feed the others, so it stops the
    // closure.
    case T::Tank: case T::AssignedPressure: return pipes < 2;
    case T::TeeWye: case T::ThreeWayValve: {
        const bool closes = openConnectionsElsewhere(net, j, leg) < 2;
        merge = closes;
        return closes;
    }
    case T::ControlValve:
        if (j.ModelStatus == 5) {
            // A junction with status 5 takes the text but ends the walk, so the closure does not
            // spread past it. This write happens inside what otherwise only answers a question.
            j.JctClosedBy = text;
            return false;
        }
        // Other control valves stop the closure here.
        return j.ValveType == kControlValvePDCV || j.AlwaysControl;
    case T::SprayDischarge: {
        const int32_t c = openConnectionsElsewhere(net, j, leg);
        // A spray discharge in normal state with one other connection open stays open, as flow can
        // still leave through it; a special condition or a non-zero status removes that exception.
        const bool closes = (pipes < 2 || c < 2) && (j.ModelStatus != 0 || c == 0 || j.SpecialConditionSolver != 0);
        merge = closes && pipes >= 2;
        return closes;
    }
    default: return true;
    }
}

}  // namespace

std::string ModelStatusText(int16_t status, bool forPipe) {
    switch (status) {
    case 0: return "Normal";
    case 1: return "Closed By User";
    // Statuses 2, 7 and 11 have a meaning of their own only for junctions.
    case 2: return forPipe ? "Unavilable" : "Opened By User";
    case 3: case 4: return "Closed By";
    case 5: return "Failed Closed";
    case 6: return "Failed Open";
    case 7: return forPipe ? "Unavilable" : "Cracked Open";
    case 8: return "Indeterminent";
    case 11: return forPipe ? "Unavilable" : "Failed - Added Pressure";
    default: return forPipe ? "Unavilable" : "Unavailable";
    }
}

int16_t GetClosedByStatus(const std::string& closedBy) {
    // The result is 0 for no item, 3 for one and 4 for several: "J3" gives 3 and "J3P12" gives 4.
    // The loop skips the first character, which only opens the first item.
    if (closedBy.empty()) return 0;
    for (size_t i = 1; i < closedBy.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(closedBy[i])));
        if (c == 'J' || c == 'P') return 4;
    }
    return 3;
}

// Starts from the leg's own text and appends what the other legs at the junction add: "J2" met by
// "J2P5" gives "J2P5". The changed flag is only ever set to true, so the caller must start it at
// false.
std::string MergeClosedByAtJct(const SetupNetwork& net, int32_t jct, int32_t leg, bool& changed) {
    std::string text = firstPipeClosedBy(net, leg);
    for (int32_t signedLeg : net.Jct(jct).LegsAtJctSigned) {
        const int32_t other = std::abs(signedLeg);
        if (other == leg) continue;
        for (const std::string& item : items(firstPipeClosedBy(net, other)))
            if (TextBasics::findIgnoringCase(text, item) == std::string_view::npos) {
                text += item;
                changed = true;
            }
    }
    return text;
}

bool CloseLeg(SetupNetwork& net, int32_t legNumber, const std::string& closedBy) {
    const CLegObject& leg = net.Leg(legNumber);
    // Written before the walk because MergeClosedByAtJct reads the leg's text from its first pipe,
    // already at the start junction.
    if (leg.NumPipes() > 0) net.Pipe(leg.PipeIndex(1)).PipeClosedBy = closedBy;
    const int16_t status = GetClosedByStatus(closedBy);
    auto visitJct = [&](int16_t jct, bool isFirst) {
        if (jct <= 0) return true;
        bool merge = false;
        // A start junction that stays open does not hinder the leg from closing behind it, but a
        // later one ends the walk, leaving the pipes beyond it as they are.
        if (!junctionCloses(net, jct, legNumber, closedBy, merge)) return isFirst;
        bool changed = false;
        // The merged text goes only to the junction; the pipes of the leg keep closedBy.
        const std::string merged = merge ? MergeClosedByAtJct(net, jct, legNumber, changed) : closedBy;
        SetupJct& j = net.Jct(jct);
        // Statuses 1, 2, 5 and 7 belong to the junction itself and survive being closed by
        // something else; only the text is replaced.
        if (j.ModelStatus != 1 && j.ModelStatus != 2 && j.ModelStatus != 5 && j.ModelStatus != 7) j.ModelStatus = status;
        j.JctClosedBy = merged;
        return true;
    };
    // A leg without a start junction holds its junctions after the pipes only.
    if (!visitJct(leg.FirstJctIndex(), true)) return true;
    for (int32_t k = 1; k <= leg.NumPipes(); ++k) {
        SetupPipe& pipe = net.Pipe(leg.PipeIndex(k));
        // A pipe closed by the user keeps saying so, even when the rest of its leg shows 3 or 4.
        if (pipe.ModelStatus != 1) pipe.ModelStatus = status;
        pipe.PipeClosedBy = closedBy;
        if (!visitJct(leg.JctIndex(k), false)) return true;
    }
    // False means the walk reached the end of the leg; true means a junction stopped it.
    return false;
}

void UpdateModelStatus(SetupNetwork& net, bool respectClosed, bool showProgress, bool rebuildLegs) {
    if (rebuildLegs) DetermineConnectivity(net, !respectClosed, showProgress);
    if (net.NumLegs() == 0) {
        // Nothing to cut: the objects take their statuses from their own special conditions.
        for (int32_t p = 1; p <= net.NumPipes(); ++p) {
            SetupPipe& pipe = net.Pipe(p);
            // A special condition of -1 leaves the object's status and text untouched.
            if (pipe.SpecialConditionSolver == -1) continue;
            pipe.ModelStatus = pipe.SpecialConditionSolver == 0 ? 0 : 1;
            pipe.PipeClosedBy = pipe.SpecialConditionSolver == 0 ? "" : "P" + std::to_string(pipe.Number);
        }
        for (int32_t i = 1; i <= net.NumJcts(); ++i) {
            SetupJct& j = net.Jct(i);
            const int16_t special = j.SpecialConditionSolver;
            if (special == -1) continue;
            j.ModelStatus = special == 0 ? 0 : special == 2 ? 2 : 1;
            j.JctClosedBy = (special == 0 || special == 2) ? "" : jctItem(j);
        }
        return;
    }

    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        SetupJct& j = net.Jct(i);
        const int16_t s = j.ModelStatus;
        // These statuses are inputs to the steps below and would be lost by a reset; 11 is kept
        // only for analysis type 0.
        const bool keep = s == 5 || s == 6 || s == 7 || (s == 11 && net.AnalysisType == 0);
        if (!keep) j.ModelStatus = 0;
        if (!j.Is(T::DeadEnd)) j.JctClosedBy.clear();
    }
    // The texts must be empty before the closing steps, which append to them; otherwise items from
    // an earlier call would pile up.
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        net.Pipe(p).ModelStatus = 0;
        net.Pipe(p).PipeClosedBy.clear();
    }

    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        SetupJct& j = net.Jct(i);
        // Status 2 is settled here, and the junction closes no legs.
        if (j.SpecialCondition == 2) {
            j.ModelStatus = 2;
            continue;
        }
        bool closes = false;
        int16_t S = 0;
        if (j.SpecialConditionSolver == 1 || j.ModelStatus == 5) {
            // A spray discharge with more than one pipe leaves its legs open.
            closes = !(j.Is(T::SprayDischarge) && j.NumberOfPipes() > 1);
            S = j.ModelStatus == 5 ? 5 : 1;
        } else if (j.Is(T::ReliefValve) && j.ModelStatus == 0 &&
                   ((j.ValveType == 1 && j.SpecialConditionSolver == 0) || j.ValveType == 2)) {
            // The valve shuts its legs, yet S stays 0, so its own status ends as normal.
            closes = true;
        } else if (j.Is(T::DeadEnd)) {
            closes = true;
            S = j.ModelStatus;
        } else if (j.Is(T::ThreeWayValve) && (j.SpecialConditionSolver == 3 || j.SpecialConditionSolver == 4)) {
            // Condition 3 closes the leg at the second pipe and 4 the leg at the third; the
            // valve's other legs stay open. Positions count from 1, hence the minus 1 below.
            const size_t position = j.SpecialConditionSolver == 3 ? 2 : 3;
            if (position <= j.Pipes.size() && j.Pipes[position - 1] != 0) {
                const auto p = static_cast<int16_t>(std::abs(j.Pipes[position - 1]));
                const int32_t leg = net.Pipe(p).PipeInWhichLeg;
                if (leg > 0) CloseLeg(net, leg, net.Pipe(p).PipeClosedBy + jctItem(j));
            }
            continue;
        }
        if (!closes) continue;
        std::vector<int32_t> legs;
        for (int32_t signedLeg : j.LegsAtJctSigned) legs.push_back(std::abs(signedLeg));
        // A junction with no leg ending at it falls back on the leg it lies in.
        if (legs.empty() && j.JctInWhichLeg > 0) legs.push_back(j.JctInWhichLeg);
        if (legs.empty()) {
            net.Jct(i).ModelStatus = S;
            net.Jct(i).JctClosedBy = jctItem(net.Jct(i));
            continue;
        }
        // The item is added to what already closed the leg, so a leg closed by J3 and then by J7
        // carries "J3J7" and gets status 4.
        for (int32_t leg : legs) CloseLeg(net, leg, firstPipeClosedBy(net, leg) + jctItem(net.Jct(i)));
        // Comes after CloseLeg, which may have given this junction status 3 or 4 on its way; the
        // source of the closure must show its own status.
        net.Jct(i).ModelStatus = S;
    }

    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        SetupPipe& pipe = net.Pipe(p);
        if (pipe.SpecialConditionSolver != 1) continue;
        // Set before CloseLeg, which keeps a 1 but would replace a 0 by 3 or 4.
        pipe.ModelStatus = 1;
        const std::string item = "P" + std::to_string(pipe.Number);
        if (pipe.PipeInWhichLeg > 0)
            CloseLeg(net, pipe.PipeInWhichLeg, net.Pipe(p).PipeClosedBy + item);
        else
            pipe.PipeClosedBy = item;
    }

    // Missing ends and multi-pipe tanks or assigned pressures do not pass a closure on; the latter
    // are handled after the passes.
    auto skipEnd = [&](int16_t k) {
        if (k <= 0) return true;
        const SetupJct& j = net.Jct(k);
        return (j.Is(T::Tank) || j.Is(T::AssignedPressure)) && j.NumberOfPipes() > 1;
    };
    // Each change adds an item to a closed-by text or closes an open leg, so the passes end; the bound only
    // guards against a fault.
    const int64_t maxPasses = 4LL * (net.NumLegs() + 1) * 8 + 16;
    for (int64_t pass = 0; pass < maxPasses; ++pass) {
        bool changedAny = false;
        for (int32_t leg = 1; leg <= net.NumLegs(); ++leg) {
            for (int16_t k : {net.Leg(leg).FirstJctIndex(), net.Leg(leg).LastJctIndex()}) {
                if (skipEnd(k)) continue;
                SetupJct& K = net.Jct(k);
                if (net.Leg(leg).NumPipes() == 0) continue;
                if (firstPipeStatus(net, leg) != 0) {
                    // Where exactly two pipes meet, both sides share the same reasons; at larger
                    // junctions a closed leg is not extended.
                    if (K.NumberOfPipes() != 2) continue;
                    bool changed = false;
                    const std::string merged = MergeClosedByAtJct(net, k, leg, changed);
                    // Closing again without a new item would set changedAny in each pass and keep
                    // the loop from settling.
                    if (changed) {
                        CloseLeg(net, leg, merged);
                        changedAny = true;
                    }
                    continue;
                }
                // Counts the ways flow can take at this junction: its open pipes, then any
                // boundary flow, discharge or relief opening. A three-pipe branch with two pipes
                // closed gives 1, but 2 if it also has a boundary flow.
                int32_t open = 0;
                for (int16_t signedPipe : K.Pipes)
                    if (signedPipe != 0 && net.Pipe(static_cast<int16_t>(std::abs(signedPipe))).ModelStatus == 0) ++open;
                if (K.Is(T::Branch) && K.IsThereBoundaryFlow) ++open;
                if (K.Is(T::SprayDischarge) && K.SpecialConditionSolver == 0) ++open;
                if (K.Is(T::ReliefValve) && K.ValveType == 3 && (K.SpecialConditionSolver == 2 || K.ModelStatus == 7))
                    ++open;
                // One way alone carries no flow, so the leg closes. A junction with a single pipe
                // is exempt, since a count of 1 is normal there.
                if (open == 1 && K.NumberOfPipes() > 1) {
                    bool changed = false;
                    const std::string merged = MergeClosedByAtJct(net, k, leg, changed);
                    // An empty text would give status 0, so CloseLeg would mark the leg open
                    // instead of closed.
                    if (!merged.empty()) {
                        CloseLeg(net, leg, merged);
                        changedAny = true;
                    }
                } else {
                    // Drops a text that an earlier closing left on a junction that is not cut off
                    // from here.
                    K.JctClosedBy.clear();
                }
            }
        }
        if (!changedAny) break;
    }

    for (int32_t leg = 1; leg <= net.NumLegs(); ++leg) {
        for (int16_t k : {net.Leg(leg).FirstJctIndex(), net.Leg(leg).LastJctIndex()}) {
            if (k <= 0) continue;
            SetupJct& K = net.Jct(k);
            if (!K.JctClosedBy.empty() || !(K.Is(T::Tank) || K.Is(T::AssignedPressure)) || K.NumberOfPipes() <= 1)
                continue;
            // A multi-pipe tank or assigned pressure counts as closed only when every connected
            // pipe has a closed-by text.
            const bool anyOpen = std::any_of(K.Pipes.begin(), K.Pipes.end(), [&](int16_t sp) {
                return sp != 0 && net.Pipe(static_cast<int16_t>(std::abs(sp))).PipeClosedBy.empty();
            });
            if (anyOpen) continue;
            bool changed = false;
            K.JctClosedBy = MergeClosedByAtJct(net, k, leg, changed);
            K.ModelStatus = GetClosedByStatus(K.JctClosedBy);
        }
    }

    // Comes last because the loops above rely on leg numbers from the first build.
    if (rebuildLegs && respectClosed) BuildLegs(net, false);
}

void DetermineJunctionStatus(SetupNetwork& net, bool showProgress) {
    if (showProgress) RunReport::AddMessage(net.Report, "Determining status...");
    for (int32_t legNumber = 1; legNumber <= net.NumLegs(); ++legNumber) {
        CLegObject& leg = net.Leg(legNumber);
        int16_t s = 0;
        // Only a leg still of the variable type is changed here. Later tests win over earlier
        // ones: the last end over the first, and a controlling compressor over the valves.
        if (leg.LegType == code(LegTypeCode::Var)) {
            const int16_t first = leg.FirstJctIndex(), last = leg.LastJctIndex();
            if (first > 0 && IsControllingPSV(net, first)) leg.LegType = 2;
            else if (first > 0 && IsControllingFCV(net, first)) leg.LegType = 5;
            if (last > 0 && IsControllingPRV(net, last)) leg.LegType = 2;
            else if (last > 0 && IsControllingFCV(net, last)) leg.LegType = 5;
            if (first > 0 && IsSuctionControlCompressorAt(net, first)) leg.LegType = 2;
            if (last > 0 && IsDischargeControlCompressorAt(net, last)) leg.LegType = 2;
        }
        // A closed leg overrides the type just chosen, and s = 8 is then handed to its pipes and
        // inner junctions.
        if (leg.NumPipes() > 0 && !net.Pipe(leg.PipeIndex(1)).PipeClosedBy.empty()) {
            leg.LegType = code(LegTypeCode::Cls);
            s = 8;
        }
        auto legTypeAt = [&](int16_t c) {
            const SetupJct& j = net.Jct(c);
            // Closed is final: no later junction on the leg may turn it into a set-flow leg.
            if (leg.LegType == code(LegTypeCode::Cls)) return;
            if (j.Is(T::ReliefValve) && (j.ValveType == 1 || j.ValveType == 2) && j.State == 1) {
                if ((j.ValveType == 2 && j.ModelStatus == 0) ||
                    (j.ValveType == 1 && j.ModelStatus == 0 && j.SpecialConditionSolver == 0))
                    leg.LegType = code(LegTypeCode::Cls);
            } else if (j.Is(T::DeadEnd)) {
                leg.LegType = code(LegTypeCode::Cls);
            } else if (j.Is(T::AssignedFlow)) {
                leg.LegType = code(LegTypeCode::SetExt);
            } else if (IsFlowSetCompressor(net, c)) {
                leg.LegType = code(LegTypeCode::SetInt);
            }
        };
        auto solutionStatusAtEnd = [&](int16_t c) {
            SetupJct& j = net.Jct(c);
            // Leaves the junction's status alone while fewer legs than pipes are recorded at it.
            if (j.NumLegsAtJct() < j.NumberOfPipes()) return;
            if (j.NumLegsAtJct() < 2) {
                // A known pressure gives 0 even at the end of a closed leg.
                j.SolutionStatus = IsKnownPressureJct(net, c) ? 0 : s;
                return;
            }
            // The junction takes s only if all its other legs are closed. Legs not yet visited may
            // lack the closed type, but the last visit decides: with legs 1 and 2 both closed, leg
            // 1 writes 0, then leg 2 sees leg 1 closed and writes 8.
            bool othersClosed = true;
            for (int32_t signedLeg : j.LegsAtJctSigned)
                if (std::abs(signedLeg) != legNumber && net.Leg(std::abs(signedLeg)).LegType != code(LegTypeCode::Cls))
                    othersClosed = false;
            j.SolutionStatus = othersClosed ? s : 0;
        };
        // Position 0 is the start junction and position k the one after pipe k, so a leg without a
        // start junction begins at 1.
        const int32_t firstPosition = leg.StartingJctMissing ? 1 : 0;
        for (int32_t k = firstPosition; k <= leg.NumPipes(); ++k) {
            const int16_t c = leg.JctIndex(k);
            if (c > 0) {
                legTypeAt(c);
                // An inner junction belongs to this leg alone and takes its status directly; an
                // end is shared and goes through the rule above.
                if (net.Jct(c).JctInWhichLeg == legNumber && k != 0 && k != leg.NumPipes())
                    net.Jct(c).SolutionStatus = s;
                else
                    solutionStatusAtEnd(c);
            }
            if (k >= 1) net.Pipe(leg.PipeIndex(k)).SolutionStatus = s;
        }
    }
}

}  // namespace SOLVMOD
