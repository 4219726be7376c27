// The output of a solved run built by the core: the General list and warnings, the component summaries and
// their extended-time companions, the differences and the solution balance, the cost report, the pipe and
// junction tables and the multiple-losses table, in the order of the output build. The build decides what is
// shown; SolvedOutputText keeps it as text for the output text file, and the Output window derives its own build
// from the same one to lay each part out in its grids.
#pragma once

#include "foundation/NumberFormat.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/SolvedRun.h"
#include "solver/results/ComponentTransientText.h"
#include "solver/results/GeneralOutput.h"
#include "solver/results/GeneralOutputLists.h"
#include "solver/results/GoalSeekText.h"
#include "solver/results/JunctionLossText.h"
#include "solver/results/JunctionOutputTable.h"
#include "solver/results/ObjectTransientText.h"
#include "solver/results/OutputGeneration.h"
#include "solver/results/OutputTableRows.h"
#include "solver/results/OutputTextFile.h"
#include "solver/results/OverallResults.h"
#include "solver/results/PipeDesignAlerts.h"
#include "solver/results/PipeHeatTransferText.h"
#include "solver/results/PipeOptimizationText.h"
#include "solver/results/PipeOutputTable.h"
#include "solver/results/ScenarioOutputList.h"
#include "solver/results/SolutionBalanceText.h"
#include "solver/results/SolvedModelOverall.h"
#include "solver/results/SummaryOutputTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class COutputParam;
class OutputPrintFormat;
struct JctDeltaList;
struct OutputOrderList;
struct OutputParamCatalogue;
struct SolutionControlRecord;
struct SystemPropertiesRecord;

namespace SOLVMOD {

class JunctionDeltaValues;
class OutputRowContext;

// The catalogue's parameters in the order list's column order; ids outside the catalogue are left out.
std::vector<COutputParam*> OrderedOutputParams(const OutputOrderList& order, OutputParamCatalogue& catalogue);

// The overall results' units for the junction columns shown: the preferred units, the total flows in the net
// mass flow column's unit when the table shows that column.
OverallUnits OverallUnitsForColumns(int16_t digits, const std::vector<COutputParam*>& junctionColumns);

// The simulation time of an extended-time step in the model's output time format, with its unit when asked.
std::string OutputStepTimeText(const Model& model, int32_t step, bool showTimeUnits);

// Several scenarios side by side: one row per pipe (junction) and scenario output list entry holding it, labelled
// with the scenario's name and carrying its colour.
std::vector<PipeOutputRow> MultiScenarioPipeRows(const NetworkRun& run, const OutputRowContext* context, int32_t step);
std::vector<JunctionOutputRow> MultiScenarioJunctionRows(const NetworkRun& run, const OutputRowContext* context,
                                                         int32_t step);

// The design limits of the model's pipes, in ascending pipe number, with the solved values they are tested on:
// the steady result, or the extremes over the saved steps of an extended-time run. columns and rows are the pipe
// table's, for the cells a breach marks.
std::vector<DesignAlertPipe> SolvedDesignAlertPipes(const NetworkRun& run, const OutputRowContext* context,
                                                    const std::vector<COutputParam*>& columns,
                                                    const std::vector<PipeOutputRow>& rows, bool extendedTime,
                                                    const SavedStepLayout& layout, bool multiScenario = false);

// The current scenario's components at each saved step of its results file.
class SolvedComponentTransientSource : public ComponentTransientSource {
public:
    SolvedComponentTransientSource(const NetworkRun& run, const OutputRowContext* context, SummaryMember member,
                                   SolvedSummaryRows rows);
    int16_t ArchivedRowState(int32_t row, int16_t param, int32_t step) const override;
    std::vector<std::string> Texts(int16_t paramId, int32_t step) const override;
    std::vector<double> Values(int16_t paramId, const std::string& unit, int32_t step) const override;
    int16_t SolutionStatus(int16_t jctIndex) const override;
    void SetSolutionStatus(int16_t jctIndex, int16_t status) override;
    std::string TimeText(int32_t step) const override;

    std::vector<TransientListedRow> ListedRows() const;

private:
    NetworkRun run_;
    const OutputRowContext* context_;
    SummaryMember member_;
    SolvedSummaryRows rows_;
};

// What an output build of one scenario needs beyond the solved network.
struct SolvedOutputSettings {
    // An extended-time run: its tables show the output's step from the scenario's results file.
    bool ExtendedTime = false;
    // The output of a run just made (View Output): its solved values are archived into the current scenario.
    // Off for a rebuild of the output and for results restored from the archive.
    bool ArchiveResults = false;
    SolvedRunDescription Run;  // a failed run without a message of its own gets the run's words for its status
    OverallUnits Units;
    // The output control's number settings, in force while the output is built.
    CommonNumbers::OutputFormatSettings NumberFormat;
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

// The cost report as text, and the lines it adds to the General list (shown even when the table has nothing).
struct OutputCostReport {
    OutputTextTable Table;
    std::vector<std::string> SummaryLines;
};

// The cost report and the constraint and cost-source tables as text, from the cost and optimization subsystems.
// Without one the output has none of these tables. The order lists hold pipe (junction) indexes in ascending
// number. A table of fewer than two rows or columns has nothing to show.
class OutputCostTexts {
public:
    virtual ~OutputCostTexts() = default;
    // The cost report of the run handed: its pipes priced at the design the run left them.
    virtual OutputCostReport CostReport(const NetworkRun& run, const std::vector<int32_t>& pipeOrder,
                                        const std::vector<int32_t>& jctOrder) = 0;
    virtual bool HasPipeConstraintSets() const = 0;
    // The constraint tables of the run handed (its solved values against the sets).
    virtual OutputTextTable PipeConstraintTable(const NetworkRun& run, const std::vector<int32_t>& order) = 0;
    virtual OutputTextTable PipeCostTable(const std::vector<int32_t>& order) = 0;
    virtual bool HasJunctionConstraintSets(int16_t set) const = 0;
    virtual OutputTextTable JunctionConstraintTable(const NetworkRun& run, int16_t set, const std::vector<int32_t>& order) = 0;
    virtual OutputTextTable JunctionCostTable(const std::vector<int32_t>& order) = 0;
};

// The sections of a solved run's output as text: the lists, the tables by print section name and the tabs that
// show them, read through the print format's lists.
class SolvedOutputText : public OutputSectionTexts {
public:
    SolvedOutputText(const OutputPrintFormat& format, std::string reference);

    GeneralOutputLists Lists;
    // By section name; a table there is shown. The pipe, junction and heat-transfer tables keep their numbers
    // and make a row's texts as it is read (TableTextOf gives a table's texts whole); the others keep their texts.
    std::map<std::string, SharedTableRows> GeneralTables;
    std::map<std::string, SharedTableRows> PipeTables;
    std::map<std::string, SharedTableRows> JunctionTables;
    std::vector<std::string> JunctionTabs;                  // the junction sections' keys in the order shown
    // The pipes' time history of an extended-time run: it has no tab (the Output window keeps none for it), so the
    // text file and the export leave it out as they do the window's.
    OutputTextTable PipeTransient;

    void Clear();

    int SectionCount(OutputSectionKind kind) const override;
    std::string SectionName(OutputSectionKind kind, int index) const override;
    bool SectionUse(OutputSectionKind kind, int index) const override;
    int32_t SectionControlType(OutputSectionKind kind, int index) const override;
    bool IsReferenceSection(OutputSectionKind kind, int index) const override;
    bool SectionShown(OutputSectionKind kind, int index) const override;
    bool SectionList(OutputSectionKind kind, int index, std::vector<std::string>& items) override;
    bool SectionTable(OutputSectionKind kind, int index, OutputTextTable& table) override;
    const OutputTableRows* SectionRows(OutputSectionKind kind, int index) override;
    bool JunctionTabKeys(std::vector<std::string>& keys) const override;
    std::string ReferenceText() const override { return reference_; }

private:
    const std::map<std::string, SharedTableRows>* tablesOf(OutputSectionKind kind) const;

    const OutputPrintFormat& format_;
    std::string reference_;
};

// The output build of a run of the current scenario: General list and warnings, component summaries and solution
// balance, pipe and junction tables; after a run, the archive of its results in the current scenario. Each part
// goes to a Show… step, which keeps it as text here; the Output window's build overrides them to lay the parts
// out in its grids.
class SolvedOutputTextBuild : public OutputBuildSteps {
public:
    // text: where the Show… steps keep the parts (null for a build that overrides them all). rows: the row
    // context of the extractors for this build (null for a steady build of one scenario). step: the step shown
    // when the build is asked for the one the output shows.
    SolvedOutputTextBuild(const SolvedRun& run, SolvedOutputText* text, SolvedOutputSettings settings,
                          const OutputRowContext* rows, int32_t step);

    bool Steady() const override { return !settings_.ExtendedTime; }
    int32_t OutputWindowStep() const override { return step_; }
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
    // The goal seek warning of the General list's checks.
    int16_t VQKWarning() const { return vqkWarning_; }

protected:
    const SolvedOutputSettings& settings() const { return settings_; }
    const OutputRowContext* rowContext() const { return rows_; }
    bool multiScenario() const { return multiScenario_; }
    const std::vector<PipeOutputRow>& pipeRows() const { return pipeRows_; }
    const std::vector<JunctionOutputRow>& junctionRows() const { return jctRows_; }
    // The width of texts where the parts are built as text.
    virtual const OutputTextMeasure& measure() const;

    virtual void ClearShownOutput() {
        if (text_) text_->Clear();
    }
    // The General and Warnings lists, with the tabs of the general writers.
    virtual void ShowGeneralLists(const GeneralOutputLists& lists) {
        if (text_) text_->Lists = lists;
    }
    virtual void ShowJunctionDeltas(const JctDeltaList& deltas, const JunctionDeltaValues& values);
    // Above cost level 1 the cost report; adds its summary lines to the General list, and its tab to the lists
    // when it has anything to report.
    virtual void ShowCostReport(GeneralOutputLists& lists, int16_t costLevel, const std::vector<int32_t>& pipeOrder,
                                const std::vector<int32_t>& jctOrder);
    virtual void ShowComponentSummary(SummaryMember member, const std::vector<COutputParam*>& columns,
                                      const std::vector<SummaryRow>& rows, const SummarySource& source,
                                      const SummarySettings& settings);
    // A steady run has no extended-time companion.
    virtual void HideTransientCompanion(SummaryMember member);
    virtual void ShowComponentTransient(TransientMember member, const std::vector<COutputParam*>& columns,
                                        const std::vector<TransientListedRow>& rows, const SavedStepLayout& layout,
                                        ComponentTransientSource& source, const ComponentTransientSettings& settings);
    virtual void ShowBalanceSummary(const std::vector<BalanceJunction>& junctions,
                                     const BalanceSummarySettings& settings);
    virtual void ShowPipeTables(const std::vector<COutputParam*>& columns, const std::vector<PipeOutputRow>& rows,
                                const PipeTableSource& source, const PipeTableSettings& settings);
    // The pipe tables beside the pipe output table: the time history of an extended-time run, heat transfer and
    // sizing results, each decided here and shown by its Show… step.
    virtual void ShowPipeExtras(int32_t step, const SavedStepLayout& layout);
    virtual void ShowPipeTransient(const std::vector<COutputParam*>& columns, const std::vector<TransientObject>& objects,
                                   const SavedStepLayout& layout, const ObjectTransientSource& source,
                                   const ObjectTransientSettings& settings);
    virtual void ShowPipeHeatTransfer(const std::vector<COutputParam*>& columns,
                                      const std::vector<PipeHeatTransferRow>& pipes, int16_t digits);
    virtual void ShowPipeOptimization(const std::vector<COutputParam*>& columns,
                                      const std::vector<PipeOptimizationTableRow>& rows,
                                      const OptimizedPipeSettings& settings, int16_t digits);
    virtual void ShowDesignAlertCells(const std::vector<MarkedCell>&) {}
    virtual void ShowJunctionTables(const std::vector<COutputParam*>& columns,
                                    const std::vector<JunctionOutputRow>& rows, const JunctionTableSource& source,
                                    const JunctionTableSettings& settings);
    // The junctions' time history of an extended-time run, decided here and shown by ShowJunctionTransient; none
    // (HideJunctionTransient) in a steady run, without junction rows or without its columns.
    virtual void ShowJunctionExtras(int32_t step, const SavedStepLayout& layout);
    virtual void ShowJunctionTransient(const std::vector<COutputParam*>& columns,
                                       const std::vector<TransientObject>& objects, const SavedStepLayout& layout,
                                       const ObjectTransientSource& source, const ObjectTransientSettings& settings);
    virtual void HideJunctionTransient();
    // The settings of both time-history tables.
    ObjectTransientSettings transientSettings() const;
    // The run whose solution the build shows.
    const SolvedRun& run() const { return run_; }
    virtual void ShowJunctionLoss(const std::vector<JunctionLossEntry>& junctions, const JunctionLossColumns& columns);
    // The goal seek variables and goals tables with their General tabs; only while goal seek is in use.
    virtual void ShowGoalSeekTables(const std::vector<GoalTableEntry>& goals, const GoalTableSettings& goalSettings,
                                    const std::vector<GoalVariableEntry>& variables,
                                    const GoalVariablesSettings& variableSettings);

private:
    // The multiple-losses table of the run's junctions, kept in the text or handed to ShowJunctionLoss.
    void showSolvedJunctionLoss(const JunctionLossColumns& columns);
    void keepJunctionLossText(JunctionLossText table);

    // The run whose solution the build shows.
    SolvedRun run_;
    // The model the run was set up from, whose output control and records the build reads.
    Model model_;
    SolvedOutputText* text_;
    SolvedOutputSettings settings_;
    const OutputRowContext* rows_;
    GeneralOutputLists lists_;
    int16_t archivedLevel_ = 0;
    int16_t vqkWarning_ = 0;
    std::vector<PipeOutputRow> pipeRows_;
    std::vector<JunctionOutputRow> jctRows_;
    bool multiScenario_ = false;
    int32_t step_ = -1;
    ScenarioOutputList scenarios_;
    bool outputExists_ = false;

    void addGoalSeekChecks(GeneralOutputInputs& in) const;
    void writeGoalSeekTables();
};

// A table kept as its texts, for the output's maps.
inline SharedTableRows TextRows(OutputTextTable table) { return std::make_shared<TextTableRows>(std::move(table)); }

// The text of an output built for the solved model; false when it could not be built. An extended-time run shows
// the saved step given, and for -1 the first one, as a new Output window does.
bool BuildSolvedOutputText(const SolvedRun& run, SolvedOutputText& text, const SolvedOutputSettings& settings,
                           int32_t step = -1);

}  // namespace SOLVMOD
