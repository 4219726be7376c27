// The junction deltas table as text, and its values from the solved network.
#include "solver/results/JunctionDeltasText.h"

#include "files/OutputControl.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/CommonStrings.h"
#include "foundation/OutputLanguage.h"
#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/setup/SetupNetwork.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cstdlib>

namespace SOLVMOD {

namespace {

// Sizes the heading array, the cells pushed for each entry and the width list, so a column added
// in one place has to be added in the others too.
constexpr int kColumns = 5;
// Results below this are markers ("N/A" and the like), not values.
constexpr double kSetThreshold = -0.15e30;
// Has the type of the saved digits setting, because std::min takes two arguments of one type.
constexpr int16_t kMaxDeltaDigits = 5;

std::string junctionDeltasTextWord(int16_t group, const char* english) { return OutputLanguage::text(group, english); }

// The side travels in the sign of the junction number: 12 gives "  (inlet)" and -12 gives "
// (outlet)", each word in the output language.
std::string sideText(int16_t signedNumber) {
    return "  (" + junctionDeltasTextWord(2, signedNumber > 0 ? "inlet" : "outlet") + ")";
}

// Restores the output's digit setting however the table build ends: the names and numbers the values give read
// the limited setting too.
class DigitsLimit {
public:
    // Saves the setting before lowering it. A setting of 8 becomes 5 during the build, while a
    // setting of 3 stays 3 because the limit can't raise it.
    explicit DigitsLimit(FilesModelModuleState& files) : files_(files), saved_(files.OutputControl.Digits) {
        files_.OutputControl.Digits = std::min(saved_, kMaxDeltaDigits);
    }
    ~DigitsLimit() { files_.OutputControl.Digits = saved_; }
    // Not copyable, since a second object would write the saved digits back at a moment of its
    // own.
    DigitsLimit(const DigitsLimit&) = delete;
    DigitsLimit& operator=(const DigitsLimit&) = delete;

private:
    FilesModelModuleState& files_;
    int16_t saved_;
};

// Turns a junction's number into its 1-based index in the network by a linear search. The first
// match wins, and 0 means that no junction has the number.
int16_t jctIndexByNumber(const NetworkRun& run, int16_t number) {
    const SetupNetwork& net = run.net;
    for (int16_t j = 1; j <= net.NumJcts(); ++j)
        if (net.Jct(j).Number == number) return j;
    return 0;
}

}  // namespace

// Kind 3 stays 3 at an inlet and becomes 4 at an outlet. A kind without a case here, such as 5,
// still passes at an inlet but gives 0 at an outlet, which GetJunctionDeltaEndValue answers with
// the not-applicable marker.
int16_t DeltaEndParameter(int16_t kind, bool outlet) {
    if (!outlet) return kind;
    switch (kind) {
    case 1: return 2;
    case 3: return 4;
    case 12: return 13;
    case 14: return 15;
    case 36: return 51;
    default: return 0;
    }
}

JunctionDeltasText BuildJunctionDeltasText(const Model& model, const JctDeltaList& deltas, const JunctionDeltaValues& values,
                                           const OutputTextMeasure& measure) {
    JunctionDeltasText table;
    // Entries are read from index 1, so the last usable index is the size minus one: a stated
    // count of 7 with 5 elements gives 4 rows.
    const int count = std::clamp<int>(deltas.NumJctDeltas, 0, static_cast<int>(deltas.Entries.size()) - 1);
    if (count <= 0) return table;
    // Must stay alive until the return, because the end values, the junction names and the
    // formatting below run under the limit. An empty list has already returned and leaves the
    // setting untouched.
    DigitsLimit digits(model.Files());
    const char* const headers[kColumns][2] = {
        {"Parameter", "Type"}, {"From", "Jct"}, {"To", "Jct"}, {"Parameter", "Value"}, {"Parameter", "Units"}};
    std::vector<std::string>& heading = table.Text.Cells.emplace_back();
    for (const auto& header : headers) heading.push_back(junctionDeltasTextWord(2, header[0]) + "\r\n" + junctionDeltasTextWord(2, header[1]));
    for (int k = 1; k <= count; ++k) {
        const JctDeltaEntry& entry = deltas.Entries[static_cast<size_t>(k)];
        const double from = values.GetJunctionDeltaEndValue(entry, entry.UpstreamJct);
        const double to = values.GetJunctionDeltaEndValue(entry, entry.DownstreamJct);
        std::string value = junctionDeltasTextWord(2, "N/A");
        // Both ends have to be real values. A marker at one end would otherwise enter the
        // subtraction and come out as a huge number instead of "N/A".
        if (from > kSetThreshold && to > kSetThreshold) {
            // Upstream minus downstream, so 62 against 58 gives 4 and a rise along the way gives a
            // negative number.
            const double difference = from - to;
            value = CommonNumbers::FormatNumberSignificant(difference, difference, difference, model.Files().OutputControl.Digits);
        }
        // The absolute value finds the junction's text, while the signed number still tells
        // sideText which side was meant.
        table.Text.Cells.push_back({
            OUTPUT::GetDeltaKindName(entry.DeltaType),
            values.JunctionText(static_cast<int16_t>(std::abs(entry.UpstreamJct))) + sideText(entry.UpstreamJct),
            values.JunctionText(static_cast<int16_t>(std::abs(entry.DownstreamJct))) + sideText(entry.DownstreamJct),
            value, entry.DeltaUnits});
    }
    // Column 0 keeps the 0 set here because the measuring loop starts at column 1.
    table.ColumnWidths.assign(kColumns, 0);
    for (int col = 1; col < kColumns; ++col)
        table.ColumnWidths[static_cast<size_t>(col)] =
            static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure));
    return table;
}

double SolvedJunctionDeltaValues::GetJunctionDeltaEndValue(const JctDeltaEntry& entry, int16_t signedNumber) const {
    const double notApplicable = COMMON::GetSentinelValue(3, false);
    const int16_t id = DeltaEndParameter(entry.DeltaType, signedNumber < 0);
    const int16_t index = jctIndexByNumber(run_, static_cast<int16_t>(std::abs(signedNumber)));
    if (id == 0 || index < 1) return notApplicable;
    std::vector<double> values;
    // A conversion is requested just for an entry that names units.
    const int16_t convert = CommonStrings::IsStringDefined(entry.DeltaUnits) ? 1 : 0;
    GetJunctionOutputValues(run_, context_, values, id, entry.DeltaUnits, index, convert, -1, 0, 3);
    // The result list is indexed by junction index like the network, so a list too short to reach
    // this junction counts as having no value.
    return static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : notApplicable;
}

std::string SolvedJunctionDeltaValues::JunctionText(int16_t number) const {
    const int16_t index = jctIndexByNumber(run_, number);
    const auto i = static_cast<size_t>(index);
    const auto& junctions = ModelOf(run_.net).JunctionList().Junctions;
    // The model's list is read with the network's index, so the number is compared before the name
    // is used. An unknown junction, an empty slot or a mismatch falls back to the bare number.
    if (index >= 1 && i < junctions.size() && junctions[i] && junctions[i]->Number() == number)
        return junctions[i]->NumberAndName(false, 1, false);
    return std::to_string(number);
}

}  // namespace SOLVMOD
