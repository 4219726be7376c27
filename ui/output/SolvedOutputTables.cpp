// The Output window of a steady run, built from the solved model.
#include "ui/output/SolvedOutputTables.h"

#include "foundation/NumberFormat.h"

#include "files/Model.h"
#include "files/OutputControl.h"
#include "foundation/controls/CommonControls.h"
#include "ui/output/CostReportTable.h"
#include "ui/output/GoalSeekGoalsTable.h"
#include "ui/output/GoalSeekVariablesTable.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/NumberText.h"
#include "files/CScenarioManager.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Link.h"
#include "model/pipes/Preferences.h"
#include "solver/run/RunState.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/OutputRowIndex.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/JunctionTextColumns.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/results/SolvedGeneralChecks.h"
#include "solver/results/TransientOutputSource.h"
#include "solver/results/SolvedGeneralInputs.h"
#include "solver/results/SolvedPipeTextRows.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/output/SolvedRunStatus.h"

#include "solver/results/OutputRows.h"
#include "solver/run/SolvedRun.h"
#include "files/FilesState.h"
#include "solver/run/RunState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace SOLVMOD {

// The form must outlive the build, which keeps a reference to it. Its CurrentStep is read once
// here for the base, while OutputWindowStep reads it anew at every call.
SolvedOutputBuild::SolvedOutputBuild(const SolvedRun& run, OutputForm& form, SolvedOutputSettings settings,
                                     const OutputRowContext* rows)
    : SolvedOutputTextBuild(run, nullptr, std::move(settings), rows, form.CurrentStep), form_(form) {}

void SolvedOutputBuild::ClearShownOutput() {
    form_.ClearWarningLevel();
    form_.ClearOutputFormCtrls(ModelOf(run().net), 0);
}

void SolvedOutputBuild::ShowGeneralLists(const GeneralOutputLists& lists) {
    // The flag is set before the lists are handed over, so the form already holds this run's value
    // while it fills them.
    form_.VQKWarning = VQKWarning();
    form_.ShowGeneralLists(lists);
}

void SolvedOutputBuild::FinishWarnings() {
    // The base finishes the warnings first; the colouring below then acts on the completed lists.
    // With the order turned round, a warning added by the base would come too late to turn the
    // lists red.
    SolvedOutputTextBuild::FinishWarnings();
    // From a warning on, both lists turn red and the Warnings tab comes to the front; a view that hides the General
    // section gives way to the one that shows all three, so the warnings are seen.
    constexpr int16_t kAllSections = 5;
    OutputWindowShell* shell = Link<OutputWindowShell>::get();
    // With no shell linked the choice counts as 0, and 0 is replaced by 5 in the call below. The
    // colouring therefore still runs without a shell; the shell is asked to show its sections only
    // where ColourWarnings returns true and a shell exists.
    const int16_t view = shell != nullptr ? shell->OutputViewChoice() : int16_t{0};
    if (form_.ColourWarnings(view == 0 ? kAllSections : view) && shell != nullptr) shell->ShowAllOutputSections();
}

void SolvedOutputBuild::ShowJunctionDeltas(const JctDeltaList& deltas, const JunctionDeltaValues& values) {
    BuildJunctionDeltasTable(form_, deltas, values);
}

void SolvedOutputBuild::ShowCostReport(GeneralOutputLists& lists, int16_t costLevel,
                                       const std::vector<int32_t>& pipeOrder, const std::vector<int32_t>& jctOrder) {
    // The lists are passed on as a changeable reference because the cost report adds its summary
    // lines to the General text, which the window shows at the end of that list.
    WriteCostReport(form_.GRD_CostReport, lists, costLevel, run(), pipeOrder, jctOrder);
}

void SolvedOutputBuild::ShowComponentSummary(SummaryMember member, const std::vector<COutputParam*>& columns,
                                             const std::vector<SummaryRow>& rows, const SummarySource& source,
                                             const SummarySettings& settings) {
    FillComponentSummary(form_, member, columns, rows, source, settings);
}

void SolvedOutputBuild::HideTransientCompanion(SummaryMember member) { RemoveTransientCompanion(form_, member); }

void SolvedOutputBuild::ShowComponentTransient(TransientMember member, const std::vector<COutputParam*>& columns,
                                               const std::vector<TransientListedRow>& rows,
                                               const SavedStepLayout& layout, ComponentTransientSource& source,
                                               const ComponentTransientSettings& settings) {
    FillComponentTransientTable(form_, member, columns, rows, layout, source, settings);
}

void SolvedOutputBuild::ShowBalanceSummary(const std::vector<BalanceJunction>& junctions,
                                           const BalanceSummarySettings& settings) {
    FillSolutionBalanceSummary(form_, junctions, settings);
}

void SolvedOutputBuild::ShowPipeTables(const std::vector<COutputParam*>& columns,
                                       const std::vector<PipeOutputRow>& rows, const PipeTableSource& source,
                                       const PipeTableSettings& settings) {
    FillPipeOutputTables(form_, run(), columns, rows, source, settings);
    // With no column or no row for the pipe table the chooser is left as it was. The early return
    // follows the fill, so the grids have been handled even then.
    if (PipeTableColumns(columns).empty() || rows.empty()) return;
    // The internal results chooser offers every pipe shown in output.
    const SetupNetwork& net = run().net;
    const PipeListModuleState& pipes = ModelOf(net).PipeList();
    // Entries go in solver order, hidden pipes included and flagged; the form's chooser leaves
    // those out and sorts by pipe number. Pipes at positions 1, 2 and 3 numbered 9, 4 and 6, with
    // 6 hidden, end up as 4 and 9, carrying positions 2 and 1.
    std::vector<OutputPipeEntry> entries;
    for (int16_t p = 1; p <= net.NumPipes(); ++p) {
        OutputPipeEntry entry{p, net.Pipe(p).Number, "", true};
        // The model's pipe list counts from 1 like the network's, but may be shorter than it. A
        // pipe beyond its end keeps the defaults above: no name, shown in output.
        if (static_cast<size_t>(p) < pipes.Pipes.size()) {
            entry.Name = pipes.Pipes[static_cast<size_t>(p)].Name();
            entry.ShowInOutput = pipes.Pipes[static_cast<size_t>(p)].ShowInOutput;
        }
        entries.push_back(entry);
    }
    form_.FillPipeNumbers(form_.CMB_PipeInternal, entries);
}

void SolvedOutputBuild::ShowPipeExtras(int32_t step, const SavedStepLayout& layout) {
    // Hidden before the base runs, and its tab removed after: a tab the base's work adds would
    // stay if it were taken away first.
    form_.GRD_TransientPipeOutput.setVisible(false);
    SolvedOutputTextBuild::ShowPipeExtras(step, layout);
    // The time history of the pipes is printed and exported, never shown behind a pipe tab.
    CommonControls::RemoveTabByKey(form_.TBS_OutputPipes, "Pipe Transient Results");
}

void SolvedOutputBuild::ShowPipeTransient(const std::vector<COutputParam*>& columns,
                                          const std::vector<TransientObject>& objects, const SavedStepLayout& layout,
                                          const ObjectTransientSource& source, const ObjectTransientSettings& settings) {
    FillObjectTransientTable(form_, ObjectTransientKind::Pipes, columns, objects, layout, source, settings);
}

void SolvedOutputBuild::ShowPipeHeatTransfer(const std::vector<COutputParam*>& columns,
                                             const std::vector<PipeHeatTransferRow>& pipes, int16_t digits) {
    WritePipeHeatTransferTable(ModelOf(run().net), form_, columns, pipes, true, digits);
}

void SolvedOutputBuild::ShowPipeOptimization(const std::vector<COutputParam*>& columns,
                                             const std::vector<PipeOptimizationTableRow>& rows,
                                             const OptimizedPipeSettings& settings, int16_t digits) {
    WritePipeOptimizationTable(ModelOf(run().net), form_, columns, rows, settings, digits);
}

void SolvedOutputBuild::ShowDesignAlertCells(const std::vector<MarkedCell>& cells) { form_.MarkDesignAlertCells(cells); }

void SolvedOutputBuild::ShowJunctionTables(const std::vector<COutputParam*>& columns,
                                           const std::vector<JunctionOutputRow>& rows,
                                           const JunctionTableSource& source, const JunctionTableSettings& settings) {
    BuildJunctionOutputTables(form_, run(), columns, rows, source, settings);
}

void SolvedOutputBuild::ShowJunctionTransient(const std::vector<COutputParam*>& columns,
                                              const std::vector<TransientObject>& objects,
                                              const SavedStepLayout& layout, const ObjectTransientSource& source,
                                              const ObjectTransientSettings& settings) {
    FillObjectTransientTable(form_, ObjectTransientKind::Junctions, columns, objects, layout, source, settings);
}

void SolvedOutputBuild::HideJunctionTransient() {
    CommonControls::RemoveTabByKey(form_.TBS_OutputJunctions, "Junction Transient Data");
    form_.GRD_JunctionTransient.setVisible(false);
}

void SolvedOutputBuild::ShowJunctionLoss(const std::vector<JunctionLossEntry>& junctions,
                                         const JunctionLossColumns& columns) {
    BuildJunctionLossTable(form_, junctions, columns);
}

namespace {

// With the tables there the directions to run the model no longer apply.
bool directionsHiddenWhenBuilt(OutputForm& form, bool built) {
    // The label is hidden just on success, so a build that shows nothing leaves the directions
    // standing; the flag is handed back unchanged for the caller to return.
    if (built) form.HideLabelDirections();
    return built;
}

}  // namespace

bool GenerateSolvedOutput(OutputForm& form, const SolvedRun& run, const SolvedOutputSettings& settings, int32_t step) {
    const Model model = ModelOf(run.net);
    // A named local, so the format stays in force until the function returns, on both paths below.
    // As an unnamed temporary it would be gone before the build starts.
    const CommonNumbers::OutputFormatInForce numberFormat(settings.NumberFormat);
    const bool multiScenario = model.Files().OutputControl.MultiScenOutput != 0;
    // A steady run of one scenario reads the solution itself, so no row context is made and the
    // form's CurrentStep is left alone, whatever step was passed.
    if (!settings.ExtendedTime && !multiScenario) {
        SolvedOutputBuild build(run, form, settings);
        GenerateOutput(false, settings.ArchiveResults, step, build);
        return directionsHiddenWhenBuilt(form, build.OutputExists());
    }
    // The extractors read saved steps and other scenarios' rows through a row context, which answers from the
    // row lists this build fills.
    RowListsContext context(model, settings.ExtendedTime,
                            settings.ExtendedTime ? (step >= 0 ? step : form.CurrentStep) : -1);
    // The context is declared first and so destroyed last, after the build that was handed its
    // address. For an extended-time run it starts from the requested step, or from the window's
    // when the request is -1; a steady multi-scenario run gives it -1.
    SolvedOutputBuild build(run, form, settings, &context);
    GenerateOutput(false, settings.ArchiveResults, step, build);
    // By now step must hold the number resolved by the build: a request of -1 on a window at step
    // 3 has to leave 3 here, not -1, since the next build may start from it.
    if (settings.ExtendedTime) form.CurrentStep = step;
    return directionsHiddenWhenBuilt(form, build.OutputExists());
}

void SolvedOutputBuild::ShowGoalSeekTables(const std::vector<GoalTableEntry>& goals, const GoalTableSettings& goalSettings,
                                           const std::vector<GoalVariableEntry>& variables,
                                           const GoalVariablesSettings& variableSettings) {
    WriteGoalSeekVariablesTable(form_, variables, variableSettings);
    BuildGoalSeekGoalsTable(form_, goals, goalSettings);
}

}  // namespace SOLVMOD
