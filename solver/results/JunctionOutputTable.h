// The all-junction output table as plain text, built without any window: one row per junction row, one column
// per chosen parameter with its heading, the cells from a junction table source. The Output window shows it (and
// its rows of each junction type in that type's table); the output text file (".dat") writes it.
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

// One row of the junction row index, resolved.
struct JunctionOutputRow {
    int16_t JctIndex = 0;
    int16_t JctType = 0;  // of the current scenario's junction
    std::string Label;
    int32_t ScenarioColor = -1;  // multi-scenario output only
};

// Values and words for every row, in row order.
class JunctionTableSource {
public:
    virtual ~JunctionTableSource() = default;
    virtual std::vector<std::string> Texts(int16_t paramId) const = 0;
    virtual std::vector<double> Values(int16_t paramId, const std::string& unit) const = 0;
    // A species' mass (31) or mole (32) concentration as a fraction, species counted from 1; none by default.
    virtual std::vector<double> ComponentValues(int16_t, int) const { return {}; }
};

struct JunctionTableSettings {
    // Every junction of the model by ascending number, for the constraint and cost tables.
    std::vector<int32_t> JctOrder;
    bool Rebuild = true;
    int16_t Digits = 4;
    bool WrapHeaders = true;
    std::string StepTimeText;             // empty for the steady or final state
    std::vector<std::string> Components;  // the modelled species; fewer than two: no composition table
    // Several scenarios side by side: each row in its scenario's colour, a junction's rows one outline group.
    bool MultiScenario = false;
};

// One tab of the Junctions section: its key (the print section it stands for), caption and tag.
struct JunctionOutputTab {
    std::string Key;
    std::string Caption;
    std::string Tag;
};

// The constraint sets that have a table of their own: 17 compressors and fans, 9 control valves, 0 general
// junctions; their tab keys and captions.
struct JunctionConstraintTab {
    int16_t Set;
    const char* Caption;
    const char* Key;
    const char* Tag;
};
inline constexpr JunctionConstraintTab kJunctionConstraintTabs[] = {
    {17, "Comp./Fan Constraints", "Comp Constraints", "-317"},
    {9, "CV Constraints", "CV Constraints", "-309"},
    {0, "Jct Constraints", "Jct Constraints", "-300"},
};

// The tabs of a rebuilt junction area in order: all junctions, the loss table while pressure loss or K is shown,
// the composition of a mixture, the constraint sets that exist and the cost sources (when the cost tables are
// there), and one tab per junction type with a shown junction in alphabetical order of the type names.
std::vector<JunctionOutputTab> JunctionOutputTabs(const std::vector<COutputParam*>& order,
                                                  const std::vector<JunctionOutputRow>& rows,
                                                  const JunctionTableSettings& settings, bool costTables,
                                                  const std::vector<int16_t>& constraintSets);

// Mass and mole concentrations go to the composition table, never to these.
std::vector<COutputParam*> JunctionTableColumns(const std::vector<COutputParam*>& order);

// The corner heading of a junction table: the name, below the step's time when a saved step is shown.
std::string JunctionTableCorner(const std::string& name, const JunctionTableSettings& settings);

// The table's text (row 0 the headings, column 0 the row labels) and the width each column needs in the font
// measured, the label column without room for the multi-scenario outline.
struct JunctionOutputTable {
    OutputTextTable Text;
    std::vector<COutputParam*> Columns;  // the parameter of columns 1..n
    std::vector<int> ColumnWidths;       // columns 0..n
};

// Without settings.Rebuild the headings stay those given in keptHeadings (columns 1..n, as the table shows them
// now) and only the widths are measured again; with it each column is headed by its parameter, a wrapped heading
// breaking the name over two lines when the column's data is narrower than the heading.
JunctionOutputTable BuildJunctionOutputTable(const std::vector<COutputParam*>& order,
                                             const std::vector<JunctionOutputRow>& rows,
                                             const JunctionTableSource& source, const JunctionTableSettings& settings,
                                             const OutputTextMeasure& measure,
                                             const std::vector<std::string>& keptHeadings = {});

// The per-type table of junction type `type`: the all-junction table's headings and the rows of that type, under
// the type's name as corner heading; only the heading row when no row has the type. The rows are those the
// all-junction table was built over.
OutputTextTable BuildJunctionTypeTable(const OutputTextTable& all, const std::vector<JunctionOutputRow>& rows,
                                       int16_t type, const JunctionTableSettings& settings);

// The all-junction table kept as its columns' numbers and words (headed by the parameters), each row's texts made
// when it is read; and the per-type table as the rows of that type of it, sharing its columns.
std::shared_ptr<const OutputTableRows> BuildJunctionOutputRows(const std::vector<COutputParam*>& order,
                                                               const std::vector<JunctionOutputRow>& rows,
                                                               const JunctionTableSource& source,
                                                               const JunctionTableSettings& settings,
                                                               const OutputTextMeasure& measure);
std::shared_ptr<const OutputTableRows> BuildJunctionTypeRows(const std::shared_ptr<const OutputTableRows>& all,
                                                             const std::vector<JunctionOutputRow>& rows, int16_t type,
                                                             const JunctionTableSettings& settings);

// The current scenario's junctions shown in output, one row each in ascending junction number.
std::vector<JunctionOutputRow> SolvedJunctionRows(const NetworkRun& run);

// Junction table cells of the solved model, in the row order given: step -1 the steady or final state, a saved
// step read from the scenario's results file; multiScenario: the rows are those of the junction row list.
// context is the build's row context (null: steady, one scenario).
class SolvedJunctionTableSource : public JunctionTableSource {
public:
    SolvedJunctionTableSource(const NetworkRun& run,
                              const OutputRowContext* context, std::vector<JunctionOutputRow> rows,
                              int32_t step = -1, bool multiScenario = false);
    std::vector<std::string> Texts(int16_t paramId) const override;
    std::vector<double> Values(int16_t paramId, const std::string& unit) const override;
    std::vector<double> ComponentValues(int16_t paramId, int component) const override;

private:
    // Each row's index in the extractors' all-object arrays.
    std::vector<int32_t> rowIndexes() const;

    NetworkRun run_;
    const OutputRowContext* context_;
    std::vector<JunctionOutputRow> rows_;
    int32_t step_;
    bool multiScenario_;
};

}  // namespace SOLVMOD
