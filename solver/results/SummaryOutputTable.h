// A component summary of the output (compressors and fans, valves, heat exchangers, tanks) as plain text, built
// without any window: one row per component (and output scenario), one column per chosen parameter. The Output
// window shows it in its General section; the output text file (".dat") writes it.
#pragma once

#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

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

}  // namespace SOLVMOD
