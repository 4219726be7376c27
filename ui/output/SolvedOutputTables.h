// The Output window of a steady run built from the solved model: the pipe and junction tables read the
// extractors, the General list the solved network, all through the output build's fixed order.
#pragma once

#include "solver/results/OutputGeneration.h"
#include "solver/results/ScenarioOutputList.h"
#include "solver/results/GeneralOutputLists.h"
#include "solver/results/PipeDesignAlerts.h"
#include "solver/results/SolvedModelOverall.h"
#include "ui/output/JunctionDeltasTable.h"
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

// The catalogue's parameters in the order list's column order; ids outside the catalogue are left out.
std::vector<COutputParam*> OrderedOutputParams(const OutputOrderList& order, OutputParamCatalogue& catalogue);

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
// The design limits of the model's pipes, in ascending pipe number, with the solved values they are tested on:
// the steady result, or the extremes over the saved steps of an extended-time run. columns and rows are the pipe
// table's, for the cells a breach marks.
std::vector<DesignAlertPipe> SolvedDesignAlertPipes(const OutputRowContext* context,
                                                    const std::vector<COutputParam*>& columns,
                                                    const std::vector<PipeOutputRow>& rows, bool extendedTime,
                                                    const SavedStepLayout& layout, const OutputForm& form,
                                                    bool multiScenario = false);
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

// Several scenarios side by side: one row per pipe (junction) and scenario output list entry holding it, labelled
// with the scenario's name and carrying its colour.
std::vector<PipeOutputRow> MultiScenarioPipeRows(const OutputRowContext* context, int32_t step);
std::vector<JunctionOutputRow> MultiScenarioJunctionRows(const OutputRowContext* context, int32_t step);

// The overall results' units for the junction columns shown: the preferred units, the total flows in the net
// mass flow column's unit when the table shows that column.
OverallUnits OverallUnitsForColumns(int16_t digits, const std::vector<COutputParam*>& junctionColumns);

// What a steady output build of one scenario needs beyond the solved network.
struct SolvedOutputSettings {
    // An extended-time run: its tables show the Output window's step from the scenario's results file.
    bool ExtendedTime = false;
    // The output of a run just made (View Output): its solved values are archived into the current scenario.
    // Off for a rebuild of the output and for results restored from the archive.
    bool ArchiveResults = false;
    SolvedRunDescription Run;  // a failed run without a message of its own gets the run's words for its status
    OverallUnits Units;
    const SolutionControlRecord* SolutionControl = nullptr;
    const SystemPropertiesRecord* SystemProperties = nullptr;
    std::vector<COutputParam*> PipeColumns;
    std::vector<COutputParam*> JunctionColumns;
    std::vector<COutputParam*> PipeHeatTransferColumns;
    std::vector<COutputParam*> PipeOptimizationColumns;
    // The time-history tables of an extended-time run (none in a steady one).
    std::vector<COutputParam*> PipeTransientColumns;
    std::vector<COutputParam*> JunctionTransientColumns;
    // The component summaries' chosen columns, and those of their extended-time companions.
    std::vector<COutputParam*> CompressorSummaryColumns, ValveSummaryColumns, HeatExchangerSummaryColumns,
        TankSummaryColumns;
    std::vector<COutputParam*> CompressorTransientColumns, ValveTransientColumns, HeatExchangerTransientColumns,
        TankTransientColumns;
    // Input the model file did not hold in a usable form (a number field that did not read), one line each:
    // shown among the warnings, since the run used a fallback in its place.
    std::vector<std::string> InputWarnings;
};

// The output build of a run of the current scenario into the form: General list and warnings, component
// summaries and solution balance, pipe table, heat transfer and optimization tables and junction tables; after a
// run, the archive of its results in the current scenario. Menus and the window's state belong to the Output
// window and are not touched here.
class SolvedOutputBuild : public OutputBuildSteps {
public:
    // rows: the row context of the extractors for this build (null for a steady build of one scenario).
    SolvedOutputBuild(OutputForm& form, SolvedOutputSettings settings, const OutputRowContext* rows = nullptr);

    bool Steady() const override { return !settings_.ExtendedTime; }
    int32_t OutputWindowStep() const override { return form_.CurrentStep; }
    // Several scenarios side by side (selected scenarios in the output control) open each one's results file.
    void BuildScenarioOutputList(int32_t step) override;
    void Prepare() override;
    void BuildRowIndexes() override;
    void WriteGeneralOutput() override;
    void WriteSummaries(int32_t step) override;
    void ArchiveOutput() override;
    void WriteTables(int32_t step) override;
    void UpdateMenusForOutputWindow() override {}
    void RestoreMinimizedOutputWindow() override {}
    void FinishWarnings() override;
    void CloseResultsFiles() override;
    void MarkOutputExists() override { outputExists_ = true; }

    bool OutputExists() const { return outputExists_; }
    const GeneralOutputLists& Lists() const { return lists_; }

private:
    OutputForm& form_;
    SolvedOutputSettings settings_;
    const OutputRowContext* rows_;
    GeneralOutputLists lists_;
    std::vector<PipeOutputRow> pipeRows_;
    std::vector<JunctionOutputRow> jctRows_;
    bool multiScenario_ = false;
    int32_t step_ = -1;
    ScenarioOutputList scenarios_;
    bool outputExists_ = false;
};

// Runs the whole build for the solved model; false when it could not show the results. In an extended-time run
// step -1 shows the step the Output window shows, any other saved step that one, and the form's CurrentStep
// follows the step shown.
bool GenerateSolvedOutput(OutputForm& form, const SolvedOutputSettings& settings, int32_t step = -1);

}  // namespace SOLVMOD
