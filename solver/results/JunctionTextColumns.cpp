// Junction text columns from the solver's view of the junctions, or from the results file for rows that have
// no junction in the working model.
#include "solver/results/JunctionTextColumns.h"

#include <cmath>
#include <cstdlib>

#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JctType.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kStatusGroup = 5;
constexpr int16_t kTypeNameGroup = 6;

// The English word itself is the key for the lookup in the status group, so changing its spelling
// at a call changes what is looked up.
std::string statusWord(const char* english) { return OutputLanguage::text(kStatusGroup, english); }

}  // namespace

std::string ShortenClosedByText(const std::string& text) {
    if (text.empty()) return {};
    // The search starts at index 1 to step over the letter of the first object. In "J4J9" it finds
    // the J at index 2, which gives "J4+".
    size_t at = TextBasics::findIgnoringCase(text, "J", 1);
    // P is tried only when no further J is found, as in "J4P9" or "P3P5". If neither turns up, the
    // text names one object and is returned whole.
    if (at == std::string::npos) at = TextBasics::findIgnoringCase(text, "P", 1);
    return at == std::string::npos ? text : text.substr(0, at) + "+";
}

std::string GetConnectedPipesText(const NetworkRun& run, int32_t jct) {
    const SetupNetwork& net = run.net;
    if (jct < 1 || jct > net.NumJcts()) return {};
    std::string text;
    for (int16_t signedIndex : net.Jct(jct).Pipes) {
        const int32_t pipe = std::abs(signedIndex);
        if (signedIndex == 0 || pipe > net.NumPipes()) continue;
        // The text shows the pipe's own number, not its index in the network, and takes over the
        // sign of the connection.
        const int32_t number = net.Pipe(pipe).Number;
        if (!text.empty()) text += ",";
        text += std::to_string(signedIndex > 0 ? number : -number);
    }
    return TextBasics::trimmed(text);
}

std::string JunctionStatusText(int16_t code, const std::string& closedBy) {
    switch (code) {
        case 0: return statusWord("Normal");
        case 1: return statusWord("Closed By User");
        case 2: return statusWord("Opened By User");
        case 3:
        case 4:
            return statusWord("Closed By") + " " +
                   (closedBy.empty() ? statusWord("Another Object") : ShortenClosedByText(closedBy));
        case 5: return statusWord("Failed Closed");
        case 6: return statusWord("Failed Open");
        case 7: return statusWord("Cracked Open");
        case 8: return statusWord("Indeterminent");
        // Codes 9 and 10 have no word of their own and end up here with all unknown ones.
        case 11: return statusWord("Failed - Added Pressure");
        default: return statusWord("Unavailable");
    }
}

void GetJunctionStatusValues(const NetworkRun& run,
                             const OutputRowContext* rows, std::vector<std::string>& texts, int16_t paramId,
                             int16_t objIndex, int32_t /*step*/) {
    if (paramId != kJctTypeTextId && paramId != kJctConnectingPipesId && paramId != kJctNameId &&
        paramId != kJctStatusId)
        return;
    const SetupNetwork& net = run.net;
    int32_t first = 1, last = net.NumJcts();
    if (objIndex >= 1) first = last = objIndex;
    // Without a row context there are no rows to count, so last becomes 0 and the loop does not
    // run.
    if (objIndex == -1) last = rows ? rows->NumItems(OutputRowTable::Junction) : 0;
    // Row numbers index the array directly, which needs one slot more than the last row. It only
    // grows, so texts outside the asked range keep what they held.
    if (last >= static_cast<int32_t>(texts.size())) texts.resize(static_cast<size_t>(last) + 1);

    // An analysis type of 0 is what counts as extended time here, and only then does the shown
    // step matter.
    const bool extendedTime = OutputAnalysisType(rows) == 0;
    const int32_t shownStep = extendedTime && rows ? rows->OutputCurrentStep() : 0;
    for (int32_t row = first; row <= last; ++row) {
        std::string& text = texts[static_cast<size_t>(row)];
        const int16_t r = static_cast<int16_t>(row);
        int16_t jct = 0;
        double unused = 0;
        // Only the status changes with time. Type, name and pipes are resolved at step 0 with
        // extended time off, so they do not depend on the Output window's step.
        if (paramId == kJctStatusId)
            ResolveJunctionRow(run, rows, objIndex, r, paramId, shownStep, extendedTime, jct, unused);
        else ResolveJunctionRow(run, rows, objIndex, r, paramId, 0, false, jct, unused);

        if (jct < 1 || jct > net.NumJcts()) {
            if (paramId != kJctStatusId) {
                text = COMMON::GetNotApplicableText();
                continue;
            }
            // The status of a row without a junction is the code archived with its results.
            int16_t none = 0;
            double archived = 0;
            ResolveJunctionRow(run, rows, objIndex, r, kJctModelStatusId, shownStep, true, none, archived);
            // A value at or below the sentinel limit counts as code 0 and shows "Normal". An
            // archived 3 shows "Closed By Another Object", because the archive gives no closing
            // object to name.
            const int16_t code =
                archived > COMMON::GetSentinelValue(0, true) ? CommonNumbers::VariantToIntegerClamped(archived) : int16_t{0};
            text = JunctionStatusText(code, "");
            continue;
        }
        const SetupJct& junction = net.Jct(jct);
        switch (paramId) {
            case kJctTypeTextId:
                text = OutputLanguage::text(kTypeNameGroup, COMPDATA::GetJunctionTypeName(junction.JctType));
                break;
            case kJctConnectingPipesId: text = GetConnectedPipesText(run, jct); break;
            case kJctNameId: text = junction.Name; break;
            // Only the status id can reach this default, since other ids returned at the top.
            default: text = JunctionStatusText(junction.ModelStatus, junction.JctClosedBy); break;
        }
    }
}

}  // namespace SOLVMOD
