// The component summaries of the General section: compressors and fans, valves, heat exchangers and tanks,
// one row per component (and output scenario), one column per chosen parameter.
#pragma once

#include "ui/output/ComponentTransientTable.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

enum class SummaryMember { CompressorFan, Valve, HeatExchanger, Tank };

struct SummaryRow {
    std::string Label;             // the row label of the row index
    int32_t CurrentScenarioObjIndex = 0;
    int32_t ScenarioColor = -1;    // multi-scenario output: the row's output scenario colour
};

// Words and values of every row at the shown step, in row order.
class SummarySource {
public:
    virtual ~SummarySource() = default;
    virtual std::vector<std::string> Texts(int16_t paramId) const = 0;
    virtual std::vector<double> Values(int16_t paramId, const std::string& unit) const = 0;
};

struct SummarySettings {
    bool Show = true;          // the member's detail option is on and the model has its junctions
    bool First = true;
    bool MultiScenario = false;
    int16_t Digits = 4;
    bool WrapHeaders = true;
    std::string StepTimeText;  // empty in a steady-state model
};

// Builds the summary; the extended-time companion is built by the caller through FillComponentTransientTable
// when the model is an extended-time one, or removed with RemoveTransientCompanion in a steady-state one.
void FillComponentSummary(OutputForm& form, SummaryMember member, const std::vector<COutputParam*>& columns,
                          const std::vector<SummaryRow>& rows, const SummarySource& source,
                          const SummarySettings& settings);
void RemoveTransientCompanion(OutputForm& form, SummaryMember member);

}  // namespace SOLVMOD
