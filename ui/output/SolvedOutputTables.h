// The Output window of a steady run built from the solved model: the pipe and junction tables read the
// extractors, the General list the solved network, all through the output build's fixed order.
#pragma once

#include "solver/output/SolvedOutputText.h"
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

// The wall temperature profile of every pipe of the solved network, in ascending pipe number.
std::vector<PipeHeatTransferRow> SolvedPipeHeatTransferRows();
// The model's copies of the solved pipes that are shown in output and sized, in ascending pipe number; rows
// refer into the copies, which the caller keeps.
std::vector<PipeOptimizationTableRow> SolvedOptimizedPipeRows(std::vector<OptimizedPipe>& copies);
// Several scenarios side by side: one row per sized pipe and scenario output list entry holding it; copies as
// above, one per row whose pipe the current scenario has.
std::vector<PipeOptimizationTableRow> MultiScenarioOptimizedPipeRows(const OutputRowContext* context,
                                                                     std::vector<OptimizedPipe>& copies);
// The numbers of a multi-scenario optimization row come from its scenario's results file; the scenarios'
// archives hold no texts for it here, so texts fall back to the current scenario's model.
class ResultsFileOptimizedPipes : public OptimizedPipeArchive {
public:
    double FileValue(const OptimizedPipeRow& row, int16_t paramId) const override;
    bool ArchiveText(const OptimizedPipeRow&, int16_t, std::string&) const override { return false; }
};
// Every pipe (junction) of the solved network in ascending number, for the time-history tables.
std::vector<TransientObject> SolvedTransientObjects(ObjectTransientKind kind);

// Time-history cells of the solved network's objects: numbers at each saved step from the scenario's results
// file, words of the final state; objects as SolvedTransientObjects lists them.
class SolvedTransientSource : public ObjectTransientSource {
public:
    SolvedTransientSource(const OutputRowContext* context, const OutputForm& form, ObjectTransientKind kind,
                          std::vector<TransientObject> objects, int16_t digits = 4);
    std::vector<std::string> Texts(int16_t paramId) const override;
    std::vector<double> Values(int16_t paramId, const std::string& unit, int32_t step) const override;
    std::string TimeText(int32_t step) const override;

private:
    const OutputRowContext* context_;
    const OutputForm& form_;
    ObjectTransientKind kind_;
    std::vector<TransientObject> objects_;
    int16_t digits_;
};

// The output build of a run of the current scenario into the form: the core's build, each part laid out in the
// window's grids and lists, with the tables only the window shows (time history, heat transfer, sizing results)
// and the design alerts marked. Menus and the window's state belong to the Output window and are not touched here.
class SolvedOutputBuild : public SolvedOutputTextBuild {
public:
    // rows: the row context of the extractors for this build (null for a steady build of one scenario).
    SolvedOutputBuild(OutputForm& form, SolvedOutputSettings settings, const OutputRowContext* rows = nullptr);

    int32_t OutputWindowStep() const override { return form_.CurrentStep; }

protected:
    void ClearShownOutput() override;
    void ShowGeneralLists(const GeneralOutputLists& lists) override;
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
    void ShowDesignAlertCells(const std::vector<MarkedCell>& cells) override;
    void ShowJunctionTables(const std::vector<COutputParam*>& columns, const std::vector<JunctionOutputRow>& rows,
                            const JunctionTableSource& source, const JunctionTableSettings& settings) override;
    void ShowJunctionExtras(int32_t step, const SavedStepLayout& layout) override;
    void ShowJunctionLoss(const std::vector<JunctionLossEntry>& junctions, const JunctionLossColumns& columns) override;

private:
    ObjectTransientSettings transientSettings() const;

    OutputForm& form_;
};

// Runs the whole build for the solved model; false when it could not show the results. In an extended-time run
// step -1 shows the step the Output window shows, any other saved step that one, and the form's CurrentStep
// follows the step shown.
bool GenerateSolvedOutput(OutputForm& form, const SolvedOutputSettings& settings, int32_t step = -1);

}  // namespace SOLVMOD
