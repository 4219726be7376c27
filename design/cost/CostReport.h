// The cost report, the tables of cost sources and the cost debug file. The tables are built as plain cells; the
// Output window copies them into its grids.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/cost/ModelCosts.h"
#include "files/Model.h"

namespace Optimization {

struct CostTableCell {
    std::string text;
    bool bold = false;
    int32_t backColor = -1;  // -1: the grid's own
};

struct CostTableRow {
    std::vector<CostTableCell> cells;
    bool bold = false;
    int borderAbove = 0, borderBelow = 0;  // pixels
};

struct CostTable {
    std::vector<std::string> header;  // one per column
    std::vector<bool> rightAligned;   // per column: numbers right, texts left
    std::vector<CostTableRow> rows;   // below the header
    std::string tag;
};

// The report and the lines it appends to the General list; both empty with cost level 0.
struct CostReport {
    CostTable table;
    std::vector<std::string> summaryLines;
};

// The tables of the model's costs, with its cost settings and output control. Orders hold pipe and junction
// indexes in output order. With the output control's "Show Only Optimized Costs" only objects in the objective get
// rows of their own; the others enter their group's "Unshown" row and subtotal, as objects hidden from output do, so
// that every total stays that of the whole model.
// The pipes are priced at the design given (the run's the report is built from), else as the model holds them.
CostReport FillCostReport(const Model& model, const std::vector<int32_t>& pipeOrder,
                          const std::vector<int32_t>& jctOrder, const CostedDesign& design = {});
CostTable FillPipeCostTable(const Model& model, const std::vector<int32_t>& pipeOrder);
CostTable FillJunctionCostTable(const Model& model, const std::vector<int32_t>& jctOrder);

// Chooses the model's CostOutputUnits from the first displayed cost-report parameter with units of the model's
// output control.
void SetCostTableUnits(const Model& model);
std::string BuildCostNumberFormat(int16_t decimals);
std::string FormatCostValue(double value, int16_t unitStyle, int16_t decimals, const std::string& format);
std::string GetMagnitudeName(int16_t unitStyle);

// Evaluates the objective's costs of the model and, when write, appends them to "CostDebug.csv" beside the model
// file (the first write of an optimization run starts the file afresh).
void WriteCostDebugFile(const Model& model, bool write);
// Cleared when the optimizer is initialised, so that its first write starts a new file.
// The optimizer's trace step after each solver call (the call counter, from 0): writes the cost debug file when
// the call's number lies within the settings file's "CostDebugStartIter" to "CostDebugEndIter" (by default
// -1 and -1: never). True when it was written.
bool WriteCostDebugFileForSolverCall(const Model& model, int32_t solverCalls);

}  // namespace Optimization
