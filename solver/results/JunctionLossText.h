// The "Multiple Losses" table as plain text, built without any window: the stagnation pressure loss and loss
// factor between each connected pipe end and a junction that has more than one loss. The Output window shows it
// behind its tab and the output text file writes it; a batch builds it the same way.
#pragma once

#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

struct JunctionLossPipe {
    int32_t SignedPipe = 0;  // > 0 the pipe enters the junction, < 0 it leaves
    int16_t PipeNumber = 0;
    double EndLoss = 0.0;    // psid: outlet end loss of an entering pipe, inlet end loss of a leaving one
    double LossFactor = 0.0;
};

struct JunctionLossEntry {
    int16_t Number = 0;
    int16_t JctType = 0;
    bool ShowInOutput = true;
    double BoundaryFlow = 0.0;  // lbm/sec, branches
    int16_t LossType = 0;       // tees and wyes
    std::vector<JunctionLossPipe> Pipes;
};

struct JunctionLossColumns {
    bool ShowLoss = true;  // junction parameter 6 shown
    std::string LossUnits = "psid";
    std::string LossHeader = "dP Stag. Total";
    bool ShowK = true;     // junction parameter 38 shown
    std::string KHeader = "K";
    int16_t Digits = 4;
};

// Whether a junction has more than one loss and is listed.
bool IsListedInJunctionLossTable(const JunctionLossEntry& jct);

// Row 0 the headings, then one row per listed pipe end; OpensJunction[r - 1] marks row r as the first of its
// junction (the one that names it). ColumnWidths hold what each column needs in the measure. Without a listed
// junction the table has its headings alone.
struct JunctionLossText {
    OutputTextTable Text;
    std::vector<bool> OpensJunction;
    std::vector<int> ColumnWidths;
};

// Junctions in ascending number order.
JunctionLossText BuildJunctionLossText(const std::vector<JunctionLossEntry>& junctions,
                                       const JunctionLossColumns& columns, const OutputTextMeasure& measure);

// Every junction of the solved network in ascending number with the stagnation pressure loss and loss factor
// between it and each connected pipe end, from the pipe-end losses the run computed.
std::vector<JunctionLossEntry> SolvedJunctionLossEntries(const NetworkRun& run);
// The same entries handed one at a time, in the same order; the entry handed is reused for the next junction.
void ForEachSolvedJunctionLossEntry(const NetworkRun& run, const std::function<void(const JunctionLossEntry&)>& visit);
// BuildJunctionLossText of SolvedJunctionLossEntries(run), without holding every junction's entry at once.
JunctionLossText BuildSolvedJunctionLossText(const NetworkRun& run, const JunctionLossColumns& columns,
                                             const OutputTextMeasure& measure);

}  // namespace SOLVMOD
