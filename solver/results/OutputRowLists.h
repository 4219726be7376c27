// The scenarios and row lists an output build shows: which scenarios' results files are open side by side and,
// per table kind, one row per shown object (and scenario). They live from one build to the next, for the
// tables, graphs and printing that read them: the output build's, not a run's (a build after a scenario's
// restore shows rows with no run at all).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/CMSOutput.h"
#include "files/Model.h"
#include "solver/results/OutputRowIndex.h"
#include "solver/results/OutputRows.h"
#include "solver/results/ResultsState.h"
#include "solver/results/ScenarioOutputList.h"

namespace SOLVMOD {

struct NetworkRun;

struct OutputRowLists {
    CMSOutput MSPipeOutput, MSJctOutput, MSCompressorOutput, MSValveOutput, MSHeatExchOutput, MSTankOutput,
        MSOptPipeOutput;
    OutputRowLists();
    CMSOutput* list(OutputRowTable table);
    const CMSOutput* list(OutputRowTable table) const;
};

OutputRowLists& RowLists();

// Closes every entry's results file, drops the entries of the model's scenario output lists handed and empties the
// row lists.
void ResetMultiScenarioOutput(ResultsModelModuleState& outputs);

// Opens the results files of the scenarios an output of the model shows into its lists' ScenarioTransientOutputs and
// fills its scenario output list; a steady build reads each file's steady result, an extended-time build only files
// that match the current time-step settings. The scenario manager learns why a scenario of its order is not shown.
ScenarioOutputList OpenScenarioOutputs(const Model& model, ResultsModelModuleState& outputs, bool multiScenario,
                                       bool steady);

// The files stay closed between builds; readers reopen an entry's file when they need it.
void CloseScenarioOutputFiles(ResultsModelModuleState& outputs);

// Fills the seven row lists from the solved network and the scenario output list.
void BuildOutputRowLists(const NetworkRun& run);

// The row lists as the column routines read them, for a build of the given analysis type and shown step.
class RowListsContext : public OutputRowContext {
public:
    RowListsContext(const Model& model, bool extendedTime, int32_t step) : model_(model), extendedTime_(extendedTime), step_(step) {}
    int16_t AnalysisType() const override { return extendedTime_ ? int16_t{0} : int16_t{1}; }
    int32_t OutputCurrentStep() const override { return step_; }
    int32_t VisualReportCurrentStep() const override { return step_; }
    int16_t NumItems(OutputRowTable table) const override;
    int16_t ObjIndex(OutputRowTable table, int16_t row) const override;
    int16_t MSOutScenIndex(OutputRowTable table, int16_t row) const override;
    int16_t ScenIndex(OutputRowTable table, int16_t row) const override;
    bool TextOnlyOutput(OutputRowTable table, int16_t paramId) const override;
    int16_t ObjTypeIndex(OutputRowTable table, int16_t row) const override;
    std::string DispText(OutputRowTable table, int16_t row) const override;
    int16_t CurrentScenarioObjIndex(OutputRowTable table, int16_t row) const override;

private:
    Model model_;
    bool extendedTime_;
    int32_t step_;
};

}  // namespace SOLVMOD
