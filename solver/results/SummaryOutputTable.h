// A component summary of the output (compressors and fans, valves, heat exchangers, tanks) as plain text, built
// without any window: one row per component (and output scenario), one column per chosen parameter. The Output
// window shows it in its General section; the output text file (".dat") writes it.
#pragma once

#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

class OutputRowContext;

enum class SummaryMember { CompressorFan, Valve, HeatExchanger, Tank };

struct SummaryRow {
    std::string Label;  // the row label of the row index
    int32_t CurrentScenarioObjIndex = 0;
    int32_t ScenarioColor = -1;  // multi-scenario output: the row's output scenario colour
};

// Words and values of every row at the shown step, in row order.
class SummarySource {
public:
    virtual ~SummarySource() = default;
    virtual std::vector<std::string> Texts(int16_t paramId) const = 0;
    virtual std::vector<double> Values(int16_t paramId, const std::string& unit) const = 0;
};

struct SummarySettings {
    bool Show = true;  // the member's detail option is on and the model has its junctions
    bool First = true;
    bool MultiScenario = false;
    int16_t Digits = 4;
    bool WrapHeaders = true;
    std::string StepTimeText;  // empty in a steady-state model
};

// The summary's text (row 0 the headings, column 0 the row labels) and the width each column needs in the font
// measured, the label column without room for the multi-scenario outline.
struct ComponentSummaryTable {
    OutputTextTable Text;
    std::vector<int> ColumnWidths;  // columns 0..n
};

// shown: the summary as it is shown now. A first build (settings.First) starts afresh; a later one (another step
// of the same output) writes its rows over the shown ones, keeps any rows below them, and the compressor and
// valve summaries keep their headings.
ComponentSummaryTable BuildComponentSummaryTable(SummaryMember member, const std::vector<COutputParam*>& columns,
                                                 const std::vector<SummaryRow>& rows, const SummarySource& source,
                                                 const SummarySettings& settings, const OutputTextMeasure& measure,
                                                 const OutputTextTable& shown = {});

// The rows of one summary: for the current scenario alone each row's junction (a valve's second split path
// negated); for several scenarios side by side the row list's rows, which the extractors read themselves.
struct SolvedSummaryRows {
    std::vector<SummaryRow> Rows;
    std::vector<int16_t> Entries;  // current scenario only: the signed junction index of each row
    bool MultiScenario = false;
};

// step: -1 the steady or final state, else the saved step shown (its closed marks are the archived ones).
SolvedSummaryRows SolvedSummaryRowsFor(const NetworkRun& run, const OutputRowContext* context, SummaryMember member,
                                       bool multiScenario, int32_t step);

// Summary cells at the step shown; valve words are those of the final state.
class SolvedSummarySource : public SummarySource {
public:
    SolvedSummarySource(const NetworkRun& run, const OutputRowContext* context, SummaryMember member,
                        SolvedSummaryRows rows, int32_t step);
    std::vector<std::string> Texts(int16_t paramId) const override;
    std::vector<double> Values(int16_t paramId, const std::string& unit) const override;

private:
    NetworkRun run_;
    const OutputRowContext* context_;
    SummaryMember member_;
    SolvedSummaryRows rows_;
    int32_t step_;
};

// The cells of a summary of the solved model for its rows: words (valve words those of the final state) and
// values at the step (-1 the steady or final state); context is the build's row context.
std::vector<std::string> SolvedSummaryTexts(const NetworkRun& run, const OutputRowContext* context,
                                            SummaryMember member, const SolvedSummaryRows& rows, int16_t paramId);
std::vector<double> SolvedSummaryValues(const NetworkRun& run, const OutputRowContext* context, SummaryMember member,
                                        const SolvedSummaryRows& rows, int16_t paramId, const std::string& unit,
                                        int32_t step);
// A junction's special condition (or another integer code) at a saved step, as its results file archived it.
int16_t ArchivedJunctionCode(const NetworkRun& run,
                             const OutputRowContext* context, int16_t jct, int16_t param, int32_t step);

}  // namespace SOLVMOD
