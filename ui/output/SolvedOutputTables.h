// The Output window of a steady run built from the solved model: the pipe and junction tables read the
// extractors, the General list the solved network, all through the output build's fixed order.
#pragma once

#include "solver/output/SolvedOutputText.h"
#include "solver/output/SolvedTableSources.h"
#include "solver/results/OutputGeneration.h"
#include "solver/results/ScenarioOutputList.h"
#include "solver/results/GeneralOutputLists.h"
#include "solver/results/PipeDesignAlerts.h"
#include "solver/results/SolvedModelOverall.h"
#include "ui/output/ComponentSummaryTable.h"
#include "ui/output/ComponentTransientTable.h"
#include "ui/output/JunctionDeltasTable.h"
#include "ui/output/SolutionBalanceSummary.h"
#include "ui/output/JunctionLossTable.h"
#include "ui/output/JunctionOutputTables.h"
#include "ui/output/ObjectTransientTable.h"
#include "ui/output/PipeHeatTransferTable.h"
#include "ui/output/PipeOptimizationTable.h"
#include "ui/output/PipeOutputTables.h"

#include <cstdint>
#include <string>
#include <vector>

struct OutputOrderList;
struct OutputParamCatalogue;
struct SolutionControlRecord;
struct SystemPropertiesRecord;

namespace SOLVMOD {

class OutputRowContext;

// The output build of a run of the current scenario into the form: the core's build, each part laid out in the
// window's grids and lists, with the design alerts marked. Menus and the window's state belong to the Output window and are not touched here.
class SolvedOutputBuild : public SolvedOutputTextBuild {
public:
    // run: the run the tables show. rows: the row context of the extractors for this build (null for a steady
    // build of one scenario).
    SolvedOutputBuild(const SolvedRun& run, OutputForm& form, SolvedOutputSettings settings,
                      const OutputRowContext* rows = nullptr);

    int32_t OutputWindowStep() const override { return form_.CurrentStep; }

protected:
    void ClearShownOutput() override;
    void ShowGeneralLists(const GeneralOutputLists& lists) override;
    void FinishWarnings() override;
    void ShowJunctionDeltas(const JctDeltaList& deltas, const JunctionDeltaValues& values) override;
    void ShowCostReport(GeneralOutputLists& lists, int16_t costLevel, const std::vector<int32_t>& pipeOrder,
                        const std::vector<int32_t>& jctOrder) override;
    void ShowComponentSummary(SummaryMember member, const std::vector<COutputParam*>& columns,
                              const std::vector<SummaryRow>& rows, const SummarySource& source,
                              const SummarySettings& settings) override;
    void HideTransientCompanion(SummaryMember member) override;
    void ShowComponentTransient(TransientMember member, const std::vector<COutputParam*>& columns,
                                const std::vector<TransientListedRow>& rows, const SavedStepLayout& layout,
                                ComponentTransientSource& source, const ComponentTransientSettings& settings) override;
    void ShowBalanceSummary(const std::vector<BalanceJunction>& junctions,
                            const BalanceSummarySettings& settings) override;
    void ShowPipeTables(const std::vector<COutputParam*>& columns, const std::vector<PipeOutputRow>& rows,
                        const PipeTableSource& source, const PipeTableSettings& settings) override;
    void ShowPipeExtras(int32_t step, const SavedStepLayout& layout) override;
    void ShowPipeTransient(const std::vector<COutputParam*>& columns, const std::vector<TransientObject>& objects,
                           const SavedStepLayout& layout, const ObjectTransientSource& source,
                           const ObjectTransientSettings& settings) override;
    void ShowPipeHeatTransfer(const std::vector<COutputParam*>& columns, const std::vector<PipeHeatTransferRow>& pipes,
                              int16_t digits) override;
    void ShowPipeOptimization(const std::vector<COutputParam*>& columns,
                              const std::vector<PipeOptimizationTableRow>& rows, const OptimizedPipeSettings& settings,
                              int16_t digits) override;
    void ShowDesignAlertCells(const std::vector<MarkedCell>& cells) override;
    void ShowJunctionTables(const std::vector<COutputParam*>& columns, const std::vector<JunctionOutputRow>& rows,
                            const JunctionTableSource& source, const JunctionTableSettings& settings) override;
    void ShowJunctionTransient(const std::vector<COutputParam*>& columns, const std::vector<TransientObject>& objects,
                               const SavedStepLayout& layout, const ObjectTransientSource& source,
                               const ObjectTransientSettings& settings) override;
    void HideJunctionTransient() override;
    void ShowJunctionLoss(const std::vector<JunctionLossEntry>& junctions, const JunctionLossColumns& columns) override;
    void ShowGoalSeekTables(const std::vector<GoalTableEntry>& goals, const GoalTableSettings& goalSettings,
                            const std::vector<GoalVariableEntry>& variables,
                            const GoalVariablesSettings& variableSettings) override;

private:
    OutputForm& form_;
};

// Runs the whole build for the solved run handed, with the output control of the model it was set up from; false
// when it could not show the results. In an extended-time run step -1 shows the step the Output window shows, any
// other saved step that one, and the form's CurrentStep follows the step shown.
bool GenerateSolvedOutput(OutputForm& form, const SolvedRun& run, const SolvedOutputSettings& settings,
                          int32_t step = -1);

}  // namespace SOLVMOD
