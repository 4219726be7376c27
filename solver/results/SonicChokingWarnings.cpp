// Sonic choking warnings and the Sonic Choking list of the General tab.
#include "solver/results/SonicChokingWarnings.h"

#include "foundation/OutputLanguage.h"
#include "model/junctions/JctType.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kTabGroup = 2;
constexpr int16_t kMessageGroup = 13;

// Restriction junctions whose flow area can be smaller than the sonic area.
bool isRestriction(int16_t jctType) {
    switch (static_cast<JctTypeCode>(jctType)) {
    case JctTypeCode::Orifice:
    case JctTypeCode::Screen:
    case JctTypeCode::SprayDischarge:
    case JctTypeCode::Venturi: return true;
    default: return false;
    }
}

std::string demandMessage(const SonicChokingInputs& in, const SonicChokingLeg& leg) {
    const SonicChokingJunction* last =
        leg.LastJct >= 1 && leg.LastJct <= static_cast<int32_t>(in.Junctions.size()) ? &in.Junctions[leg.LastJct - 1]
                                                                                    : nullptr;
    if (last) {
        const std::string number = std::to_string(last->Number);
        switch (static_cast<JctTypeCode>(last->JctType)) {
        case JctTypeCode::AssignedFlow:
            return LangText(kMessageGroup,
                            "Specified flow out of junction xxxx is above sonic flow and cannot be supplied.", number);
        case JctTypeCode::CompressorFan:
            return LangText(kMessageGroup,
                            "Specified flow through junction xxxx is above sonic flow and cannot be supplied.", number);
        case JctTypeCode::ControlValve:
            if (last->IsControllingFCV)
                return LangText(kMessageGroup,
                                "Specified flow through junction xxxx is above sonic flow and cannot be supplied.",
                                number);
            return LangText(kMessageGroup,
                            "Required flow to supply the pressure control valve at junction xxxx is above sonic flow "
                            "and cannot be supplied.",
                            number);
        default: break;
        }
    }
    auto pipeNumber = [&](int32_t index) {
        return index >= 1 && index <= static_cast<int32_t>(in.Pipes.size()) ? std::to_string(in.Pipes[index - 1].Number)
                                                                            : std::string("0");
    };
    const std::string first = leg.Pipes.empty() ? "0" : pipeNumber(leg.Pipes.front());
    const std::string lastPipe = leg.Pipes.empty() ? "0" : pipeNumber(leg.Pipes.back());
    return LangText(kMessageGroup,
                    "Flow demand through the path starting at pipe xxxx and ending at pipe yyyy is above sonic flow "
                    "and cannot be supplied.",
                    first, lastPipe);
}

}  // namespace

void ListSonicChokingWarnings(const SonicChokingInputs& in, GeneralOutputLists& lists) {
    lists.SonicChoking.clear();
    const size_t numJcts = in.Junctions.size();
    std::vector<int32_t> chokedPipeAt(numJcts + 1, 0);  // the pipe index choked into each junction
    std::vector<bool> dischargeChoked(numJcts + 1, false);
    bool demandLineWritten = false;

    for (const SonicChokingLeg& leg : in.Legs) {
        if (leg.ChokeStatus <= 1) continue;
        for (int32_t p : leg.Pipes) {
            if (p < 1 || p > static_cast<int32_t>(in.Pipes.size())) continue;
            const SonicChokingPipe& pipe = in.Pipes[p - 1];
            if (pipe.ChokeStatus != kPipeChokedAtEnd) continue;
            const int32_t j = pipe.Flow > 0.0 ? pipe.OutletJct : pipe.InletJct;
            if (j >= 1 && j <= static_cast<int32_t>(numJcts)) chokedPipeAt[j] = p;
        }
        if (leg.ChokeStatus == static_cast<int16_t>(LegChoke::DemandAboveSonic)) {
            if (!demandLineWritten) lists.GeneralWarnings.push_back(" ");
            demandLineWritten = true;
            lists.raiseWarningLevel(WarningLevel::Critical);
            lists.GeneralWarnings.push_back(SeverityPrefix("CRITICAL WARNING") + demandMessage(in, leg) + " " +
                                            LangText(kMessageGroup, "Please review results and change your model."));
        }
        const bool lastPipeChoked = !leg.Pipes.empty() && leg.Pipes.back() >= 1 &&
                                    leg.Pipes.back() <= static_cast<int32_t>(in.Pipes.size()) &&
                                    in.Pipes[leg.Pipes.back() - 1].ChokeStatus == kPipeChokedAtEnd;
        if (lastPipeChoked && leg.LastJct >= 1 && leg.LastJct <= static_cast<int32_t>(numJcts)) {
            const SonicChokingJunction& last = in.Junctions[leg.LastJct - 1];
            if (last.IsPressureBoundary) {
                lists.raiseWarningLevel(WarningLevel::Caution);
                const char* text = last.PressureIsStatic
                                       ? "Junction xxxx is downstream of a shock, static properties cannot be "
                                         "calculated at junction."
                                       : "Junction xxxx is downstream of a shock, stagnation properties cannot be "
                                         "calculated at junction.";
                lists.GeneralWarnings.push_back(SeverityPrefix("CAUTION") +
                                                LangText(kMessageGroup, text, std::to_string(last.Number)));
            }
        }
    }

    bool anyChoked = false;
    for (size_t j = 1; j <= numJcts; ++j) {
        const SonicChokingJunction& jct = in.Junctions[j - 1];
        dischargeChoked[j] = jct.DischargeCanChoke && jct.IsChoked;
        anyChoked = anyChoked || dischargeChoked[j] || chokedPipeAt[j] != 0;
    }

    auto validIndex = [&](int32_t j) { return j >= 1 && j <= static_cast<int32_t>(numJcts); };
    if (anyChoked) {
        for (int32_t j : in.JctIndexByNumber) {
            if (!validIndex(j)) continue;
            const SonicChokingJunction& jct = in.Junctions[j - 1];
            const std::string label = std::to_string(jct.Number) + " (" + jct.Name + ")";
            if (dischargeChoked[j]) {
                if (chokedPipeAt[j] != 0)
                    lists.SonicChoking.push_back(LangText(
                        kMessageGroup, "Sonic Choking Exists at Pipe xxxx where it connects to Junction yyyy",
                        std::to_string(in.Pipes[chokedPipeAt[j] - 1].Number), label));
                lists.SonicChoking.push_back(
                    LangText(kMessageGroup, "Sonic Choking Exists at Discharge of Junction xxxx", label));
            } else if (chokedPipeAt[j] != 0) {
                lists.SonicChoking.push_back(LangText(kMessageGroup, "Sonic Choking Exists at Junction xxxx", label));
            }
        }
        lists.addGeneralTab(OutputLanguage::text(kTabGroup, "Sonic Choking"), "Sonic Choking");
    }

    for (int32_t j : in.JctIndexByNumber) {
        if (!validIndex(j)) continue;
        const SonicChokingJunction& jct = in.Junctions[j - 1];
        if (!isRestriction(jct.JctType) || !(jct.SonicArea > jct.PhysicalArea)) continue;
        lists.raiseWarningLevel(WarningLevel::Warning);
        lists.GeneralWarnings.push_back(
            SeverityPrefix("WARNING", kMessageGroup) +
            LangText(kMessageGroup, "Physical flow area is less than the sonic area at junction xxxx",
                     std::to_string(jct.Number)) +
            ". " +
            LangText(kMessageGroup,
                     "Sonic choking probably exists but was ignored in this solution because no CdA was specified."));
    }
}

}  // namespace SOLVMOD
