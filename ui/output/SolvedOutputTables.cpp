// The Output window of a steady run, built from the solved model.
#include "ui/output/SolvedOutputTables.h"

#include "files/OutputControl.h"
#include "foundation/controls/CommonControls.h"
#include "ui/output/CostReportTable.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/NumberText.h"
#include "files/CScenarioManager.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "foundation/Link.h"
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
#include "solver/setup/SetupNetwork.h"
#include "solver/output/SolvedRunStatus.h"

#include "solver/results/OutputRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace SOLVMOD {

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }

template <typename Number>
std::vector<int32_t> indexesByNumber(int32_t count, Number numberOf) {
    std::vector<int32_t> indexes(static_cast<size_t>(std::max(count, 0)));
    std::iota(indexes.begin(), indexes.end(), 1);
    std::stable_sort(indexes.begin(), indexes.end(), [&](int32_t a, int32_t b) { return numberOf(a) < numberOf(b); });
    return indexes;
}

// A value of the extractor's all-object array, or "N/A" for an index it does not hold.
double at(const std::vector<double>& values, int32_t index) {
    return index >= 1 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)]
                                                                      : notApplicable();
}

int16_t convertFor(const std::string& unit) { return CommonStrings::IsStringDefined(unit) ? 1 : 0; }

}  // namespace

std::vector<PipeHeatTransferRow> SolvedPipeHeatTransferRows() {
    const SetupNetwork& net = Network();
    const int32_t solverPipes = static_cast<int32_t>(Flow().Pipes.size()) - 1;
    std::vector<PipeHeatTransferRow> rows;
    for (int32_t p : indexesByNumber(std::min(net.NumPipes(), solverPipes), [&](int32_t i) { return net.Pipe(i).Number; })) {
        const SolverPipe& solved = PipeAt(p);
        PipeHeatTransferRow row;
        row.Number = net.Pipe(p).Number;
        row.PipeIndex = p;
        row.SpecialConditionSolver = net.Pipe(p).SpecialConditionSolver;
        if (static_cast<size_t>(p) < Pipes.size()) {
            row.ShowInOutput = Pipes[static_cast<size_t>(p)].ShowInOutput;
            row.Name = Pipes[static_cast<size_t>(p)].Name();
        }
        row.Wall.HeatTransferModel = solved.HeatTransferModel;
        row.Wall.SolutionStatus = solved.SolutionStatus;
        row.Wall.NumSections = solved.PipeWallHT.NumSections();
        for (const auto& section : solved.PipeWallHT.profile) row.Wall.Profile.emplace_back(section.begin(), section.end());
        for (size_t k = 0; k < solved.HTResistanceOrder.size(); ++k) row.Wall.ResistanceOrder[k] = solved.HTResistanceOrder[k];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PipeOptimizationTableRow> SolvedOptimizedPipeRows(std::vector<OptimizedPipe>& copies) {
    const std::vector<SolvedShownRow> shown = SolvedShownRows(OutputGridType::OptimizedPipes);
    copies.clear();
    copies.reserve(shown.size());
    std::vector<PipeOptimizationTableRow> rows;
    for (const SolvedShownRow& row : shown) {
        if (static_cast<size_t>(row.ObjIndex) >= Pipes.size()) continue;
        copies.push_back(OptimizedPipeFromModel(Pipes[static_cast<size_t>(row.ObjIndex)]));
        const bool closed = Network().Pipe(row.ObjIndex).SpecialConditionSolver == 1;
        const std::string marker = closed ? TextBasics::trimmed(WorkspacePrefs.ClosedSymbolPipes) : "";
        rows.push_back({{marker + row.Label, row.ObjIndex, -1}, {&copies.back()}});
    }
    return rows;
}

std::vector<PipeOptimizationTableRow> MultiScenarioOptimizedPipeRows(const OutputRowContext* context,
                                                                     std::vector<OptimizedPipe>& copies) {
    const CMSOutput& list = RowLists().MSOptPipeOutput;
    const int16_t current = ScenarioManager ? ScenarioManager->CurrentNumber() : int16_t{1};
    copies.clear();
    copies.reserve(static_cast<size_t>(list.NumItems()));
    std::vector<PipeOptimizationTableRow> rows;
    for (int32_t r = 1; r <= list.NumItems(); ++r) {
        const int16_t index = list.CurrentScenarioObjIndex(r);
        const auto entry = static_cast<size_t>(list.MSOutScenIndex(r));
        PipeOptimizationTableRow row;
        row.Shown = {GetSummaryRowLabel(context, 12, static_cast<int16_t>(r), true, 0), index,
                     entry < ScenarioOutputColors.size() ? ScenarioOutputColors[entry] : -1};
        if (index >= 1 && static_cast<size_t>(index) < Pipes.size()) {
            copies.push_back(OptimizedPipeFromModel(Pipes[static_cast<size_t>(index)]));
            row.Values.Pipe = &copies.back();
        }
        row.Values.CurrentScenario = list.ScenIndex(r) == current;
        row.Values.ScenIndex = list.ScenIndex(r);
        row.Values.MSOutScenIndex = list.MSOutScenIndex(r);
        row.Values.ObjTypeIndex = static_cast<int16_t>(list.ObjTypeIndex(r));
        rows.push_back(row);
    }
    return rows;
}

double ResultsFileOptimizedPipes::FileValue(const OptimizedPipeRow& row, int16_t paramId) const {
    const auto entry = static_cast<size_t>(std::max<int16_t>(row.MSOutScenIndex, 0));
    const int16_t fileIndex = entry < ScenarioOutputFileIndexes.size() ? ScenarioOutputFileIndexes[entry] : int16_t{0};
    CTransientOutput* file = fileIndex >= 1 && fileIndex <= NumScenarioOutputs()
                                 ? ScenarioTransientOutputs[static_cast<size_t>(fileIndex)].get()
                                 : nullptr;
    if (!file || !file->FileIsOpen) return notApplicable();
    // Sizing results are a scenario's final design: saved step 0 of its file.
    constexpr int32_t kOptimizedPipeTable = static_cast<int32_t>(OutputRowTable::OptimizedPipe);
    return ExactOutputMarker(file->GetSingleValue(kOptimizedPipeTable, row.ObjTypeIndex, paramId, 0, 0, "None", true, 0));
}

std::vector<TransientObject> SolvedTransientObjects(ObjectTransientKind kind) {
    const SetupNetwork& net = Network();
    std::vector<TransientObject> objects;
    if (kind == ObjectTransientKind::Pipes) {
        for (int32_t p : indexesByNumber(net.NumPipes(), [&](int32_t i) { return net.Pipe(i).Number; })) {
            TransientObject object;
            object.Index = static_cast<int16_t>(p);
            object.Number = net.Pipe(p).Number;
            object.SpecialConditionSolver = net.Pipe(p).SpecialConditionSolver;
            if (static_cast<size_t>(p) < Pipes.size()) object.ShowInOutput = Pipes[static_cast<size_t>(p)].ShowInOutput;
            if (static_cast<size_t>(p) < Flow().Pipes.size()) object.SolutionStatus = PipeAt(p).SolutionStatus;
            objects.push_back(object);
        }
        return objects;
    }
    for (int32_t j : indexesByNumber(net.NumJcts(), [&](int32_t i) { return net.Jct(i).Number; })) {
        TransientObject object;
        object.Index = static_cast<int16_t>(j);
        object.Number = net.Jct(j).Number;
        object.SpecialConditionSolver = net.Jct(j).SpecialConditionSolver;
        if (static_cast<size_t>(j) < Junctions.size() && Junctions[static_cast<size_t>(j)]) {
            object.ShowInOutput = Junctions[static_cast<size_t>(j)]->ShowInOutput;
            object.SolutionStatus = Junctions[static_cast<size_t>(j)]->SolutionStatus;
        }
        objects.push_back(object);
    }
    return objects;
}

SolvedTransientSource::SolvedTransientSource(const OutputRowContext* context, const OutputForm& form,
                                             ObjectTransientKind kind, std::vector<TransientObject> objects,
                                             int16_t digits)
    : context_(context), form_(form), kind_(kind), objects_(std::move(objects)), digits_(digits) {}

std::vector<std::string> SolvedTransientSource::Texts(int16_t paramId) const {
    std::vector<std::string> texts(objects_.size(), "N/A");
    if (kind_ == ObjectTransientKind::Pipes) {
        std::vector<int32_t> indexes;
        for (const TransientObject& object : objects_) indexes.push_back(object.Index);
        PipeTextSettings settings;
        settings.Digits = digits_;
        GetPipeTextColumns(SolvedPipeTextRows(indexes), texts, paramId, settings);
        return texts;
    }
    // The words are the final state's on every time row.
    std::vector<std::string> all;
    GetJunctionStatusValues(context_, all, paramId, 0, -1);
    for (size_t i = 0; i < objects_.size(); ++i) {
        const auto index = static_cast<size_t>(objects_[i].Index);
        if (index >= 1 && index < all.size()) texts[i] = all[index];
    }
    return texts;
}

std::vector<double> SolvedTransientSource::Values(int16_t paramId, const std::string& unit, int32_t step) const {
    std::vector<double> all;
    if (kind_ == ObjectTransientKind::Pipes)
        GetPipeOutputValues(context_, all, paramId, unit, 0, 0, convertFor(unit), step, -1, 3);
    else GetJunctionOutputValues(context_, all, paramId, unit, 0, convertFor(unit), step, 0, 3);
    std::vector<double> values;
    for (const TransientObject& object : objects_) values.push_back(at(all, object.Index));
    return values;
}

std::string SolvedTransientSource::TimeText(int32_t step) const { return form_.CurrentTimeText(step, false); }

SolvedOutputBuild::SolvedOutputBuild(OutputForm& form, SolvedOutputSettings settings, const OutputRowContext* rows)
    : SolvedOutputTextBuild(nullptr, std::move(settings), rows, form.CurrentStep), form_(form) {}

void SolvedOutputBuild::ClearShownOutput() {
    form_.ClearWarningLevel();
    form_.ClearOutputFormCtrls(0);
}

void SolvedOutputBuild::ShowGeneralLists(const GeneralOutputLists& lists) {
    form_.VQKWarning = VQKWarning();
    form_.ShowGeneralLists(lists);
}

void SolvedOutputBuild::ShowJunctionDeltas(const JctDeltaList& deltas, const JunctionDeltaValues& values) {
    BuildJunctionDeltasTable(form_, deltas, values);
}

void SolvedOutputBuild::ShowCostReport(GeneralOutputLists& lists, int16_t costLevel,
                                       const std::vector<int32_t>& pipeOrder, const std::vector<int32_t>& jctOrder) {
    WriteCostReport(form_.GRD_CostReport, lists, costLevel, pipeOrder, jctOrder);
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
    FillPipeOutputTables(form_, columns, rows, source, settings);
    if (PipeTableColumns(columns).empty() || rows.empty()) return;
    // The internal results chooser offers every pipe shown in output.
    const SetupNetwork& net = Network();
    std::vector<OutputPipeEntry> entries;
    for (int16_t p = 1; p <= net.NumPipes(); ++p) {
        OutputPipeEntry entry{p, net.Pipe(p).Number, "", true};
        if (static_cast<size_t>(p) < Pipes.size()) {
            entry.Name = Pipes[static_cast<size_t>(p)].Name();
            entry.ShowInOutput = Pipes[static_cast<size_t>(p)].ShowInOutput;
        }
        entries.push_back(entry);
    }
    form_.FillPipeNumbers(form_.CMB_PipeInternal, entries);
}

ObjectTransientSettings SolvedOutputBuild::transientSettings() const {
    ObjectTransientSettings transient;
    transient.ExtendedTime = settings().ExtendedTime;
    transient.Digits = settings().Units.Digits;
    transient.WrapHeaders = OutputControl.WrapHeaders != 0;
    transient.PipeClosedMark = WorkspacePrefs.ClosedSymbolPipes;
    transient.JunctionClosedMark = WorkspacePrefs.ClosedSymbolJunctions;
    return transient;
}

void SolvedOutputBuild::ShowPipeExtras(int32_t, const SavedStepLayout& layout) {
    const SolvedOutputSettings& run = settings();
    form_.GRD_TransientPipeOutput.setVisible(false);
    if (run.ExtendedTime && !(pipeRows().empty() && !run.PipeColumns.empty())) {
        std::vector<TransientObject> objects = SolvedTransientObjects(ObjectTransientKind::Pipes);
        const SolvedTransientSource source(rowContext(), form_, ObjectTransientKind::Pipes, objects, run.Units.Digits);
        FillObjectTransientTable(form_, ObjectTransientKind::Pipes, run.PipeTransientColumns, objects, layout, source,
                                 transientSettings());
    }
    // The time history of the pipes is printed and exported, never shown behind a pipe tab.
    CommonControls::RemoveTabByKey(form_.TBS_OutputPipes, "Pipe Transient Results");
    if (!run.PipeHeatTransferColumns.empty())
        WritePipeHeatTransferTable(form_, run.PipeHeatTransferColumns, SolvedPipeHeatTransferRows(), true, run.Units.Digits);
    if (!run.PipeOptimizationColumns.empty() && OptimizationControl.Level != 0) {
        std::vector<OptimizedPipe> copies;
        const std::vector<PipeOptimizationTableRow> rows =
            multiScenario() ? MultiScenarioOptimizedPipeRows(rowContext(), copies) : SolvedOptimizedPipeRows(copies);
        const ResultsFileOptimizedPipes files;
        OptimizedPipeSettings optimization;
        optimization.MultiScenario = multiScenario();
        optimization.Archive = &files;
        optimization.Level = OptimizationControl.Level;
        optimization.ObjectiveKind = OptimizationControl.ObjectiveCategory;
        optimization.ObjectiveUnitCategory = OptimizationControl.ObjectiveCostTypes[1];
        optimization.GoalSeekActive = GoalSeekActive;
        WritePipeOptimizationTable(form_, run.PipeOptimizationColumns, rows, optimization, run.Units.Digits);
    }
}

void SolvedOutputBuild::ShowDesignAlertCells(const std::vector<MarkedCell>& cells) { form_.MarkDesignAlertCells(cells); }

void SolvedOutputBuild::ShowJunctionTables(const std::vector<COutputParam*>& columns,
                                           const std::vector<JunctionOutputRow>& rows,
                                           const JunctionTableSource& source, const JunctionTableSettings& settings) {
    BuildJunctionOutputTables(form_, columns, rows, source, settings);
}

void SolvedOutputBuild::ShowJunctionExtras(int32_t, const SavedStepLayout& layout) {
    const SolvedOutputSettings& run = settings();
    if (run.ExtendedTime && !junctionRows().empty() && !run.JunctionTransientColumns.empty()) {
        std::vector<TransientObject> objects = SolvedTransientObjects(ObjectTransientKind::Junctions);
        const SolvedTransientSource source(rowContext(), form_, ObjectTransientKind::Junctions, objects,
                                           run.Units.Digits);
        FillObjectTransientTable(form_, ObjectTransientKind::Junctions, run.JunctionTransientColumns, objects, layout,
                                 source, transientSettings());
    } else {
        CommonControls::RemoveTabByKey(form_.TBS_OutputJunctions, "Junction Transient Data");
        form_.GRD_JunctionTransient.setVisible(false);
    }
}

void SolvedOutputBuild::ShowJunctionLoss(const std::vector<JunctionLossEntry>& junctions,
                                         const JunctionLossColumns& columns) {
    BuildJunctionLossTable(form_, junctions, columns);
}

bool GenerateSolvedOutput(OutputForm& form, const SolvedOutputSettings& settings, int32_t step) {
    const bool multiScenario = OutputControl.MultiScenOutput != 0;
    if (!settings.ExtendedTime && !multiScenario) {
        SolvedOutputBuild build(form, settings);
        GenerateOutput(false, settings.ArchiveResults, step, build);
        return build.OutputExists();
    }
    // The extractors read saved steps and other scenarios' rows through a row context, which answers from the
    // row lists this build fills.
    RowListsContext context(settings.ExtendedTime, settings.ExtendedTime ? (step >= 0 ? step : form.CurrentStep) : -1);
    SolvedOutputBuild build(form, settings, &context);
    GenerateOutput(false, settings.ArchiveResults, step, build);
    if (settings.ExtendedTime) form.CurrentStep = step;
    return build.OutputExists();
}

}  // namespace SOLVMOD
