// The junction deltas table of the Output window's General section.
#include "ui/output/JunctionDeltasTable.h"
#include "ui/output/OutputGridLayout.h"

#include "files/OutputControl.h"
#include "foundation/NumberFormat.h"
#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"

#include <algorithm>

namespace SOLVMOD {

namespace {

using OutputGridLayout::kSetThreshold;
using OutputGridLayout::kDataRowHeight;
constexpr int kDeltaGrid = 9;
constexpr int kColumns = 5;
constexpr int kHeaderRowHeight = 425;
constexpr int kCentred = 4;  // flexAlignCenterCenter
// The table is written with at most this many significant digits, whatever the other tables use.
constexpr int16_t kMaxDeltaDigits = 5;

std::string word(int16_t group, const char* english) { return OutputLanguage::text(group, english); }

std::string sideText(int16_t signedNumber) {
    return "  (" + word(2, signedNumber > 0 ? "inlet" : "outlet") + ")";
}

// Restores the output's digit setting however the table build ends.
class DigitsLimit {
public:
    DigitsLimit() : saved_(OutputControl.Digits) { OutputControl.Digits = std::min(saved_, kMaxDeltaDigits); }
    ~DigitsLimit() { OutputControl.Digits = saved_; }
    DigitsLimit(const DigitsLimit&) = delete;
    DigitsLimit& operator=(const DigitsLimit&) = delete;

private:
    int16_t saved_;
};

}  // namespace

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

void BuildJunctionDeltasTable(OutputForm& form, const JctDeltaList& deltas, const JunctionDeltaValues& values) {
    const int count = std::clamp<int>(deltas.NumJctDeltas, 0, static_cast<int>(deltas.Entries.size()) - 1);
    if (count <= 0) return;
    DigitsLimit digits;

    const std::string key = "Junction Deltas";
    if (form.TBS_OutputGeneral.findKey(key) < 0) form.TBS_OutputGeneral.Add(-1, key, word(5, "Junction Deltas"));
    platform::ui::Grid& grid = *form.GRD_Summary(kDeltaGrid);
    grid.setTag(key);
    grid.setRows(1);
    grid.setCols(kColumns);
    grid.setRows(count + 1);
    for (int row = 0; row <= count; ++row) grid.setRowHeight(row, row == 0 ? kHeaderRowHeight : kDataRowHeight);
    const char* const headers[kColumns][2] = {
        {"Parameter", "Type"}, {"From", "Jct"}, {"To", "Jct"}, {"Parameter", "Value"}, {"Parameter", "Units"}};
    for (int col = 0; col < kColumns; ++col) {
        grid.setTextMatrix(0, col, word(2, headers[col][0]) + "\r\n" + word(2, headers[col][1]));
        grid.setFixedAlignment(col, kCentred);
    }

    for (int k = 1; k <= count; ++k) {
        const JctDeltaEntry& entry = deltas.Entries[static_cast<size_t>(k)];
        const double from = values.GetJunctionDeltaEndValue(entry, entry.UpstreamJct);
        const double to = values.GetJunctionDeltaEndValue(entry, entry.DownstreamJct);
        std::string value = word(2, "N/A");
        if (from > kSetThreshold && to > kSetThreshold) {
            const double difference = from - to;
            value = CommonNumbers::FormatNumberSignificant(difference, difference, difference, OutputControl.Digits);
        }
        const std::string cells[kColumns] = {
            OUTPUT::GetDeltaKindName(entry.DeltaType),
            values.JunctionText(static_cast<int16_t>(std::abs(entry.UpstreamJct))) + sideText(entry.UpstreamJct),
            values.JunctionText(static_cast<int16_t>(std::abs(entry.DownstreamJct))) + sideText(entry.DownstreamJct),
            value, entry.DeltaUnits};
        for (int col = 0; col < kColumns; ++col) grid.setTextMatrix(k, col, cells[col]);
    }
    for (int col = 1; col < kColumns; ++col)
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    grid.setCurrentRow(1);
    grid.setCurrentCol(1);
}

}  // namespace SOLVMOD
