// The constraint tables as plain cells.
#include "design/optimizer/ConstraintOutputTexts.h"

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/OptimizationState.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"

namespace Optimization {

namespace {

// Turns constraint tables into plain rows of text and answers whether there are constraint sets to
// show. Pipe requests go to the pipe constraint manager; junction requests pass through a choice
// by kind, which must agree with the one in BuildJunctionConstraintTable. Each table is built
// afresh from the run it is handed, then flattened by ConstraintTableText.
const CConstraintManager& junctionManager(const Model& model, int16_t kind) {
    return kind == 17 ? OptimizationOf(model).CompressorConstraintMgr : kind == 9 ? OptimizationOf(model).ControlValveConstraintMgr : OptimizationOf(model).JctConstraintMgr;
}

}  // namespace

SOLVMOD::OutputTextTable ConstraintTableText(const ConstraintTable& table) {
    SOLVMOD::OutputTextTable text;
    if (table.Empty()) return text;
    text.Cells.push_back(table.Headers);
    for (size_t r = 0; r < table.RowLabels.size(); ++r) {
        // Each row starts as wide as the header with blank texts. Cells[0] exists because Empty()
        // has already ruled out tables without a parameter column.
        std::vector<std::string>& cells = text.Cells.emplace_back(table.Headers.size());
        cells[0] = table.RowLabels[r];
        // Column 0 holds the label, so texts shift right by one: with 3 headers, cell texts 0 and
        // 1 land in columns 1 and 2.
        for (size_t c = 0; c < table.Cells[r].size() && c + 1 < cells.size(); ++c) cells[c + 1] = table.Cells[r][c].Text;
    }
    return text;
}

bool ConstraintOutputTexts::HasPipeConstraintSets() const { return OptimizationOf(model_).PipeConstraintMgr.NumConstraintSets() > 0; }

SOLVMOD::OutputTextTable ConstraintOutputTexts::PipeConstraintTable(const SOLVMOD::NetworkRun& run,
                                                                   const std::vector<int32_t>& order) {
    return ConstraintTableText(BuildPipeConstraintTable(run, order));
}

// Counts the sets defined, used or not, so the answer can be true while the table comes out empty.
bool ConstraintOutputTexts::HasJunctionConstraintSets(int16_t kind) const {
    return junctionManager(model_, kind).NumConstraintSets() > 0;
}

SOLVMOD::OutputTextTable ConstraintOutputTexts::JunctionConstraintTable(const SOLVMOD::NetworkRun& run, int16_t kind,
                                                                       const std::vector<int32_t>& order) {
    return ConstraintTableText(BuildJunctionConstraintTable(run, kind, order));
}

}  // namespace Optimization
