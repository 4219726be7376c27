// The cost report, the tables of cost sources and the cost debug file. The tables are built as plain cells; the
// Output window copies them into its grids.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// Orders hold pipe and junction indexes in output order.
CostReport FillCostReport(const std::vector<int32_t>& pipeOrder, const std::vector<int32_t>& jctOrder);
CostTable FillPipeCostTable(const std::vector<int32_t>& pipeOrder);
CostTable FillJunctionCostTable(const std::vector<int32_t>& jctOrder);

// Chooses CostOutputUnits from the first displayed cost-report parameter with units.
void SetCostTableUnits();
std::string BuildCostNumberFormat(int16_t decimals);
std::string FormatCostValue(double value, int16_t unitStyle, int16_t decimals, const std::string& format);
std::string GetMagnitudeName(int16_t unitStyle);

// Evaluates the objective's costs and, when write, appends them to "CostDebug.csv" beside the model file (the
// first write of an optimization run starts the file afresh).
void WriteCostDebugFile(bool write);
// Cleared when the optimizer is initialised, so that its first write starts a new file.
extern bool CostDebugFileCreated;

}  // namespace Optimization
