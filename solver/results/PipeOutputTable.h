// The pipe output table as plain text, built without any window: one row per pipe row, one column per chosen
// parameter with its heading, the cells from a pipe table source. The Output window shows it in its Pipes grid and
// the output text file (".dat") writes it; the batch builds it the same way.
#pragma once

#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

class OutputRowContext;
class OutputTableRows;

struct PipeOutputRow {
    std::string Label;
    int32_t CurrentScenarioObjIndex = 0;
    int32_t ScenarioColor = -1;  // multi-scenario output only
};

// Words and values of every row, in row order; component values are in base units (fractions, deg. R).
class PipeTableSource {
public:
    virtual ~PipeTableSource() = default;
    virtual std::vector<std::string> Texts(int16_t paramId) const = 0;
    virtual std::vector<double> Values(int16_t paramId, const std::string& unit) const = 0;
    virtual std::vector<double> ComponentValues(int16_t paramId, int component) const = 0;
    // Values of several columns (each parameter in its own units), column after column, from a source that finds
    // what a pipe's columns share once for the pipe; empty where the columns are to be asked one at a time, in
    // the table's order (Values and Texts interleaved), as a mixture that follows the concentrations needs.
    virtual std::vector<std::vector<double>> ColumnValues(const std::vector<const COutputParam*>& params) const;
};

struct PipeTableSettings {
    // Every pipe of the model by ascending number, shown in output or not, for the constraint and cost tables.
    std::vector<int32_t> PipeOrder;
    int16_t Digits = 4;
    bool WrapHeaders = true;
    bool MultiScenario = false;
    std::vector<std::string> Components;  // the mixture's component names; fewer than two: no composition table
};

// Concentrations and the composition-only ids get no column of the pipe output table.
std::vector<COutputParam*> PipeTableColumns(const std::vector<COutputParam*>& order);

// The table's text (row 0 the headings, column 0 the row labels) and the width each column needs in the font
// measured, the label column without room for the multi-scenario outline. With wrapped headings a column whose
// data is narrower than its name breaks the name over two lines.
struct PipeOutputTable {
    OutputTextTable Text;
    std::vector<COutputParam*> Columns;  // the parameter of columns 1..n
    std::vector<int> ColumnWidths;       // columns 0..n
};

// Empty (no columns) when no chosen parameter has a table column.
PipeOutputTable BuildPipeOutputTable(const std::vector<COutputParam*>& order, const std::vector<PipeOutputRow>& rows,
                                     const PipeTableSource& source, const PipeTableSettings& settings,
                                     const OutputTextMeasure& measure);

// The same table kept as its columns' numbers and words, each row's texts made when it is read: the batch's
// text file and export write it row by row. Null when no chosen parameter has a table column.
std::shared_ptr<const OutputTableRows> BuildPipeOutputRows(const std::vector<COutputParam*>& order,
                                                           const std::vector<PipeOutputRow>& rows,
                                                           const PipeTableSource& source,
                                                           const PipeTableSettings& settings,
                                                           const OutputTextMeasure& measure);

// The current scenario's pipes shown in output, one row each in ascending pipe number; the label is the number.
std::vector<PipeOutputRow> SolvedPipeRows(const NetworkRun& run);

// Pipe table cells of the solved model: numbers from the pipe extractor, words from the pipes' own data; every
// value in the row order given. Step -1 is the steady or final state; a saved step of an extended-time model is
// read from the scenario's results file. context is the build's row context (null: steady, one scenario).
class SolvedPipeTableSource : public PipeTableSource {
public:
    // multiScenario: the rows are those of the pipe row list, each read from its scenario's results file.
    SolvedPipeTableSource(const NetworkRun& run, const OutputRowContext* context, std::vector<PipeOutputRow> rows,
                          int16_t digits = 4, int32_t step = -1, bool multiScenario = false);
    std::vector<std::string> Texts(int16_t paramId) const override;
    std::vector<double> Values(int16_t paramId, const std::string& unit) const override;
    std::vector<double> ComponentValues(int16_t paramId, int component) const override;
    std::vector<std::vector<double>> ColumnValues(const std::vector<const COutputParam*>& params) const override;

private:
    // Each row's index in the extractors' all-object arrays.
    std::vector<int32_t> rowIndexes() const;

    NetworkRun run_;
    const OutputRowContext* context_;
    std::vector<PipeOutputRow> rows_;
    int16_t digits_;
    int32_t step_;
    bool multiScenario_;
};

}  // namespace SOLVMOD
