// The multiple-losses table as text, and its entries from the solved network.
#include "solver/results/JunctionLossText.h"

#include "platform/Link.h"
#include "foundation/NumberFormat.h"
#include "foundation/OutputLanguage.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace SOLVMOD {

namespace {

constexpr double kBoundaryFlowThreshold = 1e-8;  // lbm/sec
// A tee with this loss type is listed just when one of its pipe ends has a loss, like the other
// junction types.
constexpr int16_t kTeeLossTypeWithoutBranchLosses = 2;
constexpr int16_t kTeeWyeType = 7;

std::string junctionLossTextWord(const char* english) { return OutputLanguage::text(2, english); }

// More than two pipes are enough for every type. With two pipes a tank, an assigned pressure or a
// spray still qualifies, while a branch needs a boundary flow above the threshold in either
// direction, whatever its pipe count up to two.
bool hasMultipleLosses(const JunctionLossEntry& jct) {
    const size_t pipes = jct.Pipes.size();
    if (pipes > 2) return true;
    switch (static_cast<JctTypeCode>(jct.JctType)) {
    case JctTypeCode::Branch: return std::abs(jct.BoundaryFlow) > kBoundaryFlowThreshold;
    case JctTypeCode::SprayDischarge:
    case JctTypeCode::AssignedPressure:
    case JctTypeCode::Tank: return pipes > 1;
    default: return false;
    }
}

std::string junctionLossTextSignificant(double value, int16_t digits) {
    return CommonNumbers::FormatNumberSignificant(value, std::abs(value), std::abs(value), digits);
}

}  // namespace

// Being shown in the output and having several losses are both required. After that a tee with
// branch losses is listed even if they are all 0; the rest need one pipe end with a loss other
// than 0.
bool IsListedInJunctionLossTable(const JunctionLossEntry& jct) {
    if (!jct.ShowInOutput || !hasMultipleLosses(jct)) return false;
    if (jct.JctType == static_cast<int16_t>(JctTypeCode::TeeWye) && jct.LossType != kTeeLossTypeWithoutBranchLosses)
        return true;
    for (const JunctionLossPipe& pipe : jct.Pipes)
        if (pipe.EndLoss != 0.0) return true;
    return false;
}

namespace {

// The optional columns are appended in the order loss, then K. The data rows append theirs in the
// same order, and a change to one has to be made in the other.
JunctionLossText startJunctionLossText(const JunctionLossColumns& columns) {
    JunctionLossText table;
    std::vector<std::string> headers = {junctionLossTextWord("Jct"), junctionLossTextWord("Pipe") + "\r\n#", junctionLossTextWord("Pipe") + "\r\n" + junctionLossTextWord("Dir.")};
    if (columns.ShowLoss) headers.push_back(columns.LossHeader);
    if (columns.ShowK) headers.push_back(columns.KHeader);
    table.Text.Cells.push_back(headers);
    return table;
}

void addJunctionLossRows(JunctionLossText& table, const JunctionLossEntry& jct, const JunctionLossColumns& columns) {
    // The filter sits here, so both builders can pass every junction they have and still list the
    // same ones.
    if (!IsListedInJunctionLossTable(jct)) return;
    bool firstRow = true;
    for (const JunctionLossPipe& pipe : jct.Pipes) {
        // Skipped before firstRow is cleared, so the junction number still appears on the first
        // row that is really written.
        if (pipe.SignedPipe == 0) continue;
        std::vector<std::string> row = {firstRow ? std::to_string(jct.Number) : std::string(),
                                        "P" + std::to_string(pipe.PipeNumber),
                                        junctionLossTextWord(pipe.SignedPipe > 0 ? "In" : "Out")};
        if (columns.ShowLoss) {
            // End losses are held in psid and are converted to the column's unit; the K factor
            // below is written as it stands.
            const double loss = Units::ConvertPressure(static_cast<float>(pipe.EndLoss), "psid", columns.LossUnits);
            row.push_back(junctionLossTextSignificant(loss, columns.Digits));
        }
        if (columns.ShowK)
            row.push_back(CommonNumbers::FormatNumberSignificant(pipe.LossFactor, pipe.LossFactor, pipe.LossFactor,
                                                                 columns.Digits));
        table.Text.Cells.push_back(std::move(row));
        // Grows with the data rows and not with the heading, so the flag at index 0 belongs to row
        // 1 of the cells.
        table.OpensJunction.push_back(firstRow);
        firstRow = false;
    }
}

// Has to run after the last row is added, since a width covers the cells present at that time. It
// appends one width per column, including column 0.
void measureJunctionLossText(JunctionLossText& table, const OutputTextMeasure& measure) {
    for (int col = 0; col < table.Text.Cols(); ++col)
        table.ColumnWidths.push_back(static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure)));
}

}  // namespace

// Builds from entries the caller already holds; the steps and their order are the same as for the
// solved network below.
JunctionLossText BuildJunctionLossText(const std::vector<JunctionLossEntry>& junctions,
                                       const JunctionLossColumns& columns, const OutputTextMeasure& measure) {
    JunctionLossText table = startJunctionLossText(columns);
    for (const JunctionLossEntry& jct : junctions) addJunctionLossRows(table, jct, columns);
    measureJunctionLossText(table, measure);
    return table;
}

JunctionLossText BuildSolvedJunctionLossText(const NetworkRun& run, const JunctionLossColumns& columns,
                                             const OutputTextMeasure& measure) {
    JunctionLossText table = startJunctionLossText(columns);
    // Each entry becomes rows as soon as it is visited, so no list of all junctions is kept.
    ForEachSolvedJunctionLossEntry(run, [&](const JunctionLossEntry& jct) { addJunctionLossRows(table, jct, columns); });
    measureJunctionLossText(table, measure);
    return table;
}

std::vector<JunctionLossEntry> SolvedJunctionLossEntries(const NetworkRun& run) {
    std::vector<JunctionLossEntry> entries;
    // Copies the entry, because the visited object is filled again for the next junction.
    ForEachSolvedJunctionLossEntry(run, [&](const JunctionLossEntry& jct) { entries.push_back(jct); });
    return entries;
}

// Hands over each junction of the network in order of its number, listed or not. The reference is
// valid just during the call, so a visitor that keeps an entry must copy it.
void ForEachSolvedJunctionLossEntry(const NetworkRun& run, const std::function<void(const JunctionLossEntry&)>& visit) {
    const SetupNetwork& net = run.net;
    JunctionLossValues* losses = Link<JunctionLossValues>::get();
    // Holds the junction indices 1 to N; a negative count is treated as 0 and visits nothing.
    std::vector<int32_t> order(static_cast<size_t>(std::max(net.NumJcts(), 0)));
    std::iota(order.begin(), order.end(), 1);
    // Sorts the indices and not the junctions, since the index is still needed to reach the
    // network and the model. Junctions with equal numbers keep their network order.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return net.Jct(a).Number < net.Jct(b).Number; });
    const auto& junctions = ModelOf(net).JunctionList().Junctions;
    // One object serves all junctions, so each field has to be set again in every pass or it would
    // carry over from the junction before.
    JunctionLossEntry entry;
    for (int32_t j : order) {
        const SetupJct& jct = net.Jct(j);
        entry.Number = jct.Number;
        entry.JctType = jct.JctType;
        entry.BoundaryFlow = jct.FlowJct;
        // A tee's loss model decides whether it is listed without losses; one of unknown model is not.
        entry.ShowInOutput = true;
        entry.LossType = 2;
        entry.Pipes.clear();
        // The model's list is read with the network's index. A missing or empty slot leaves the
        // defaults above in place: shown, with loss type 2.
        if (static_cast<size_t>(j) < junctions.size() && junctions[static_cast<size_t>(j)]) {
            const CJctCommon& model = *junctions[static_cast<size_t>(j)];
            entry.ShowInOutput = model.ShowInOutput;
            // A junction that is not a tee fails the cast and keeps the default loss type.
            if (const auto* tee = dynamic_cast<const CJctTeeWye*>(model.TypedObject(kTeeWyeType))) entry.LossType = tee->LossType;
        }
        for (int16_t signedPipe : jct.Pipes) {
            const int32_t p = std::abs(signedPipe);
            // A pipe reference outside the network is left out of the entry, so the pipe count
            // used for the listing covers known pipes.
            if (p < 1 || p > net.NumPipes()) continue;
            JunctionLossPipe pipe;
            pipe.SignedPipe = signedPipe;
            pipe.PipeNumber = net.Pipe(p).Number;
            // A pipe that ends here touches the junction with its outlet, one that leaves with its
            // inlet: 3 reads the outlet loss of pipe 3, -3 its inlet loss.
            const std::vector<float>& endLosses = signedPipe > 0 ? run.ends.Outlet : run.ends.Inlet;
            pipe.EndLoss = static_cast<size_t>(p) < endLosses.size() ? endLosses[static_cast<size_t>(p)] : 0.0f;
            double unscaled = 0.0;
            // Evaluated with the pipe's own solved flow; without linked loss values the factor is
            // 0 and the entry is still delivered.
            pipe.LossFactor = losses ? losses->ComputeJunctionLoss(run, j, p, net.Pipe(p).OutputFlowPipe, unscaled) : 0.0;
            entry.Pipes.push_back(pipe);
        }
        visit(entry);
    }
}

}  // namespace SOLVMOD
