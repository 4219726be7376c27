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
// Results below this are markers ("N/A", "No Solution" and the like), not values.
constexpr double kUnsetValue = -0.15e30;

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

std::vector<COutputParam*> OrderedOutputParams(const OutputOrderList& order, OutputParamCatalogue& catalogue) {
    std::vector<COutputParam*> params;
    for (int16_t id : order.ids())
        if (COutputParam* p = catalogue.param(id)) params.push_back(p);
    return params;
}

OverallUnits OverallUnitsForColumns(int16_t digits, const std::vector<COutputParam*>& junctionColumns) {
    constexpr int16_t kNetMassFlow = 27;
    for (const COutputParam* p : junctionColumns)
        if (p && p->ID == kNetMassFlow) return PreferredOverallUnits(digits, p->Units);
    return PreferredOverallUnits(digits);
}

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

std::vector<DesignAlertPipe> SolvedDesignAlertPipes(const OutputRowContext* context,
                                                    const std::vector<COutputParam*>& columns,
                                                    const std::vector<PipeOutputRow>& rows, bool extendedTime,
                                                    const SavedStepLayout& layout, const OutputForm& form,
                                                    bool multiScenario) {
    const SetupNetwork& net = Network();
    auto gridColumnOf = [&](int16_t id) {
        for (const COutputParam* param : columns)
            if (param && param->ID == id) return static_cast<int>(param->GridColumn);
        return 0;
    };
    std::vector<DesignAlertPipe> pipes;
    for (int32_t p : indexesByNumber(net.NumPipes(), [&](int32_t i) { return net.Pipe(i).Number; })) {
        if (static_cast<size_t>(p) >= Pipes.size()) continue;
        const CPipe& model = Pipes[static_cast<size_t>(p)];
        if (model.NumDesignLimits() == 0) continue;
        DesignAlertPipe alert;
        alert.Number = net.Pipe(p).Number;
        alert.ShowInOutput = model.ShowInOutput;
        // The limits test the current scenario's solution: with several scenarios shown, its own row is marked.
        const int16_t current = ScenarioManager ? ScenarioManager->CurrentNumber() : int16_t{1};
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].CurrentScenarioObjIndex == p &&
                (!multiScenario || RowLists().MSPipeOutput.ScenIndex(static_cast<int32_t>(r + 1)) == current)) {
                alert.OutputGridRow = static_cast<int>(r + 1);
                break;
            }
        for (int16_t k = 1; k <= model.NumDesignLimits(); ++k) {
            const CDesignLimit& limit = *model.DesignLimit(k);
            DesignAlertLimit tested{limit.Parameter, "", limit.MinMax, limit.Value, limit.Units, {}};
            if (const COutputParam* param = PipeOutputParams.param(limit.Parameter)) tested.ParameterName = param->OutputCtrlName;
            for (int16_t id : DesignAlertTestedParams(limit.Parameter)) {
                DesignAlertTest test;
                test.TestedParam = id;
                test.GridColumn = gridColumnOf(id);
                std::vector<double> values;
                // Markers ("N/A", "No Solution") are no results: they neither breach a limit nor hide a breach.
                bool found = false;
                if (!extendedTime) {
                    GetPipeOutputValues(context, values, id, limit.Units, static_cast<int16_t>(p), 0,
                                        convertFor(limit.Units), -1, 0, 0);
                    test.Minimum = test.Maximum = at(values, p);
                    found = test.Minimum > kUnsetValue;
                } else {
                    // The extremes over the run; the earliest step wins a tie.
                    for (int32_t step : layout.steps()) {
                        GetPipeOutputValues(context, values, id, limit.Units, static_cast<int16_t>(p), 0,
                                            convertFor(limit.Units), step, -1, 3);
                        const double v = at(values, p);
                        if (v <= kUnsetValue) continue;
                        if (!found || v > test.Maximum) {
                            test.Maximum = v;
                            test.MaximumTime = form.CurrentTimeText(step, false);
                        }
                        if (!found || v < test.Minimum) {
                            test.Minimum = v;
                            test.MinimumTime = form.CurrentTimeText(step, false);
                        }
                        found = true;
                    }
                }
                if (!found) {
                    test.Minimum = std::numeric_limits<float>::max();
                    test.Maximum = -std::numeric_limits<float>::max();
                }
                tested.Tests.push_back(test);
            }
            alert.Limits.push_back(std::move(tested));
        }
        pipes.push_back(std::move(alert));
    }
    return pipes;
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

std::vector<PipeOutputRow> MultiScenarioPipeRows(const OutputRowContext* context, int32_t step) {
    const CMSOutput& list = RowLists().MSPipeOutput;
    std::vector<PipeOutputRow> rows;
    for (int32_t r = 1; r <= list.NumItems(); ++r) {
        const auto entry = static_cast<size_t>(list.MSOutScenIndex(r));
        rows.push_back({GetSummaryRowLabel(context, 2, static_cast<int16_t>(r), true, step),
                        list.CurrentScenarioObjIndex(r),
                        entry < ScenarioOutputColors.size() ? ScenarioOutputColors[entry] : -1});
    }
    return rows;
}

std::vector<JunctionOutputRow> MultiScenarioJunctionRows(const OutputRowContext* context, int32_t step) {
    const CMSOutput& list = RowLists().MSJctOutput;
    const SetupNetwork& net = Network();
    std::vector<JunctionOutputRow> rows;
    for (int32_t r = 1; r <= list.NumItems(); ++r) {
        const int16_t current = list.CurrentScenarioObjIndex(r);
        const auto entry = static_cast<size_t>(list.MSOutScenIndex(r));
        JunctionOutputRow row;
        row.JctIndex = current;
        row.JctType = current >= 1 && current <= net.NumJcts() ? net.Jct(current).JctType : int16_t{0};
        row.Label = GetSummaryRowLabel(context, 1, static_cast<int16_t>(r), true, step);
        row.ScenarioColor = entry < ScenarioOutputColors.size() ? ScenarioOutputColors[entry] : -1;
        rows.push_back(std::move(row));
    }
    return rows;
}

SolvedOutputBuild::SolvedOutputBuild(OutputForm& form, SolvedOutputSettings settings, const OutputRowContext* rows)
    : form_(form), settings_(std::move(settings)), rows_(rows) {}

void SolvedOutputBuild::Prepare() {
    // The values derived from the solution were made by the run before it wrote its results file; the window
    // reads them as they are.
    form_.ClearWarningLevel();
    form_.ClearOutputFormCtrls(0);
}

void SolvedOutputBuild::ArchiveOutput() {
    // The run's general data keeps the warning level the General section and the summaries reached.
    LastRunSummary().WarningLevel = form_.WarningLevel();
    if (ScenarioManager) ScenarioManager->ArchiveOutput(false);
}

void SolvedOutputBuild::BuildScenarioOutputList(int32_t step) {
    step_ = step;
    multiScenario_ = OutputControl.MultiScenOutput != 0;
    // One scenario's tables read its saved steps through the same slots as several scenarios' do, so its
    // results file is opened too; without it every extended-time value read as missing.
    scenarios_ = OpenScenarioOutputs(multiScenario_, Steady());
}

void SolvedOutputBuild::BuildRowIndexes() {
    if (!multiScenario_) {
        pipeRows_ = SolvedPipeRows();
        jctRows_ = SolvedJunctionRows();
        return;
    }
    BuildOutputRowLists();
    pipeRows_ = MultiScenarioPipeRows(rows_, step_);
    jctRows_ = MultiScenarioJunctionRows(rows_, step_);
}

void SolvedOutputBuild::CloseResultsFiles() {
    CloseScenarioOutputFiles();
}

void SolvedOutputBuild::WriteGeneralOutput() {
    SolvedRunDescription run = settings_.Run;
    if (run.SolverStatusMessage.empty()) run.SolverStatusMessage = SolvedRunStatusText(run.SolverStatus);
    GeneralOutputInputs in = GeneralInputsFromSolvedModel(run, settings_.Units, !settings_.ExtendedTime);
    in.SolutionControl = settings_.SolutionControl;
    in.SystemProperties = settings_.SystemProperties;
    if (settings_.SolutionControl && settings_.SolutionControl->LocalIterationTolerance > 0.0f)
        in.LocalIterationTolerance = settings_.SolutionControl->LocalIterationTolerance;
    const auto option = [](GeneralSectionFlag flag) { return OutputControl.GeneralSection[static_cast<size_t>(flag)] == -1; };
    in.Header.ShowTitleAndFileName = option(ShowTitleAndFileName);
    in.Header.ShowIterationsAndTolerances = option(ShowIterationsAndTolerances);
    in.ShowModelFluidData = settings_.SystemProperties != nullptr && option(ShowModelFluidData);
    in.ShowOverall = option(ShowOverallPressures);
    if (settings_.SystemProperties && run.SolverStatus == 0) {
        in.ChemicalComponentLines = SolvedChemicalComponentLines(*settings_.SystemProperties, settings_.Units.Digits);
        in.FluidRange = FluidRangeOfSystemProperties(*settings_.SystemProperties);
        in.SaturationDisplayUnits = {settings_.Units.Temperature, settings_.Units.Pressure};
        in.SaturationPoints = SolvedSaturationPoints(*settings_.SystemProperties, in.SaturationDisplayUnits);
        in.ChemicalRangePoints = SolvedChemicalRangePoints(*settings_.SystemProperties, in.SaturationDisplayUnits);
        in.ChemicalLibrary = settings_.SystemProperties->FluidDatabaseSource == ::FluidSource::ChemicalLibrary;
        in.NumFluids = settings_.SystemProperties->FluidCount();
    }
    // The state messages the run's special junction checks stored come first among the valve lines.
    if (in.Valves) {
        in.Valves->RunStateMessages = SpecialStateMessages;
        // An extended-time run names the saved step of a valve's first failure.
        const TransientOutputSource* steps = Link<TransientOutputSource>::get();
        for (ValveWarningJunction& valve : in.Valves->JunctionsByNumber)
            if (settings_.ExtendedTime && (valve.ValveFailed || valve.ValveAddedPressure))
                valve.FailureTimeText =
                    form_.CurrentTimeText(steps ? steps->TimeToStepIndex(valve.FailureTimeSeconds) : 0, true);
    }
    if (settings_.ExtendedTime && run.SolverStatus == 0) {
        // The simulated time against the cost settings' system life, both in hours.
        SystemLifeCheck life;
        life.CostLevel = CostSettings.CostLevel;
        life.Steady = false;
        life.SystemLife = CostSettings.SystemLife;
        life.SystemLifeUnits = CostSettings.SystemLifeUnits;
        life.TimeSteps = TransientControl.TotalSteps;
        life.TimeStep = TransientControl.TimeStepSeconds / 3600.0;
        life.TimeStepUnits = "hours";
        in.SystemLife = life;
    }
    in.ShowDetailedCompressors = option(ShowDetailedCompressor);
    in.ShowDetailedOptimizerControls = option(ShowOptimizerControls);
    in.MultiScenario = multiScenario_;
    if (multiScenario_ && ScenarioManager) {
        for (const ScenarioOutputEntry& entry : scenarios_.Entries)
            if (const CScenario* shown = ScenarioManager->Scenario(entry.Scenario)) in.ShownScenarioPaths.push_back(shown->FullPath);
        for (size_t i = 0; i < scenarios_.Errors.size(); ++i) {
            if (scenarios_.Errors[i] <= 0) continue;
            const CScenario* missing = ScenarioManager->Scenario(ScenarioManager->MSOutputScenarioIndex(static_cast<int16_t>(i + 1)));
            in.ScenariosNotShown.push_back({missing ? missing->FullPath : std::string(), scenarios_.Errors[i]});
        }
    }
    GeneralOutputResult result = SOLVMOD::WriteGeneralOutput(in);
    lists_ = std::move(result.Lists);
    for (const std::string& line : settings_.InputWarnings) {
        lists_.GeneralWarnings.push_back(SeverityPrefix("WARNING") + line);
        lists_.raiseWarningLevel(WarningLevel::Warning);
    }
    form_.VQKWarning = result.VQKWarning;
    // The General and Warnings tabs and those of the general writers come before the difference table's.
    form_.ShowGeneralLists(lists_);
    BuildJunctionDeltasTable(form_, JctDeltas, SolvedJunctionDeltaValues(rows_));
    const SetupNetwork& net = Network();
    WriteCostReport(form_.GRD_CostReport, lists_, CostSettings.CostLevel,
                    indexesByNumber(net.NumPipes(), [&](int32_t i) { return net.Pipe(i).Number; }),
                    indexesByNumber(net.NumJcts(), [&](int32_t i) { return net.Jct(i).Number; }));
}

void SolvedOutputBuild::WriteTables(int32_t step) {
    // A failed run has no solution to tabulate; its General list says why.
    if (settings_.Run.SolverStatus != 0) return;
    PipeTableSettings pipeSettings;
    pipeSettings.Digits = settings_.Units.Digits;
    pipeSettings.MultiScenario = multiScenario_;
    const SetupNetwork& net = Network();
    pipeSettings.PipeOrder = indexesByNumber(net.NumPipes(), [&](int32_t i) { return net.Pipe(i).Number; });
    FillPipeOutputTables(form_, settings_.PipeColumns, pipeRows_,
                         SolvedPipeTableSource(rows_, pipeRows_, settings_.Units.Digits, step, multiScenario_),
                         pipeSettings);
    if (!PipeTableColumns(settings_.PipeColumns).empty() && !pipeRows_.empty()) {
        // The internal results chooser offers every pipe shown in output.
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
    const SavedStepLayout layout{TransientControl.TotalSteps, TransientControl.Frequency};
    ObjectTransientSettings transient;
    transient.ExtendedTime = settings_.ExtendedTime;
    transient.Digits = settings_.Units.Digits;
    transient.WrapHeaders = OutputControl.WrapHeaders != 0;
    transient.PipeClosedMark = WorkspacePrefs.ClosedSymbolPipes;
    transient.JunctionClosedMark = WorkspacePrefs.ClosedSymbolJunctions;
    form_.GRD_TransientPipeOutput.setVisible(false);
    if (settings_.ExtendedTime && !(pipeRows_.empty() && !settings_.PipeColumns.empty())) {
        std::vector<TransientObject> objects = SolvedTransientObjects(ObjectTransientKind::Pipes);
        const SolvedTransientSource source(rows_, form_, ObjectTransientKind::Pipes, objects, settings_.Units.Digits);
        FillObjectTransientTable(form_, ObjectTransientKind::Pipes, settings_.PipeTransientColumns, objects, layout,
                                 source, transient);
    }
    // The time history of the pipes is printed and exported, never shown behind a pipe tab.
    CommonControls::RemoveTabByKey(form_.TBS_OutputPipes, "Pipe Transient Results");
    if (!settings_.PipeHeatTransferColumns.empty())
        WritePipeHeatTransferTable(form_, settings_.PipeHeatTransferColumns, SolvedPipeHeatTransferRows(), true,
                                   settings_.Units.Digits);
    if (!settings_.PipeOptimizationColumns.empty() && OptimizationControl.Level != 0) {
        std::vector<OptimizedPipe> copies;
        const std::vector<PipeOptimizationTableRow> rows =
            multiScenario_ ? MultiScenarioOptimizedPipeRows(rows_, copies) : SolvedOptimizedPipeRows(copies);
        const ResultsFileOptimizedPipes files;
        OptimizedPipeSettings optimization;
        optimization.MultiScenario = multiScenario_;
        optimization.Archive = &files;
        optimization.Level = OptimizationControl.Level;
        optimization.ObjectiveKind = OptimizationControl.ObjectiveCategory;
        optimization.ObjectiveUnitCategory = OptimizationControl.ObjectiveCostTypes[1];
        optimization.GoalSeekActive = GoalSeekActive;
        WritePipeOptimizationTable(form_, settings_.PipeOptimizationColumns, rows, optimization, settings_.Units.Digits);
    }
    form_.MarkDesignAlertCells(
        CheckPipeDesignAlerts(SolvedDesignAlertPipes(rows_, settings_.PipeColumns, pipeRows_, settings_.ExtendedTime,
                                                     layout, form_, multiScenario_),
                              !settings_.ExtendedTime, lists_));
    JunctionTableSettings jctSettings;
    jctSettings.Digits = settings_.Units.Digits;
    jctSettings.MultiScenario = multiScenario_;
    jctSettings.JctOrder = indexesByNumber(net.NumJcts(), [&](int32_t i) { return net.Jct(i).Number; });
    if (settings_.ExtendedTime && step >= 0) jctSettings.StepTimeText = form_.CurrentTimeText(step, true);
    BuildJunctionOutputTables(form_, settings_.JunctionColumns, jctRows_,
                              SolvedJunctionTableSource(rows_, jctRows_, step, multiScenario_), jctSettings);
    if (settings_.ExtendedTime && !jctRows_.empty() && !settings_.JunctionTransientColumns.empty()) {
        std::vector<TransientObject> objects = SolvedTransientObjects(ObjectTransientKind::Junctions);
        const SolvedTransientSource source(rows_, form_, ObjectTransientKind::Junctions, objects,
                                           settings_.Units.Digits);
        FillObjectTransientTable(form_, ObjectTransientKind::Junctions, settings_.JunctionTransientColumns, objects,
                                 layout, source, transient);
    } else {
        CommonControls::RemoveTabByKey(form_.TBS_OutputJunctions, "Junction Transient Data");
        form_.GRD_JunctionTransient.setVisible(false);
    }
    constexpr int16_t kStagnationPressureLoss = 6, kLossFactor = 38;
    JunctionLossColumns lossColumns;
    lossColumns.ShowLoss = lossColumns.ShowK = false;
    lossColumns.Digits = settings_.Units.Digits;
    for (const COutputParam* param : settings_.JunctionColumns) {
        if (param->ID == kStagnationPressureLoss) {
            lossColumns.ShowLoss = true;
            lossColumns.LossUnits = param->Units;
            lossColumns.LossHeader = param->HeaderText();
        } else if (param->ID == kLossFactor) {
            lossColumns.ShowK = true;
            lossColumns.KHeader = param->HeaderText();
        }
    }
    if (lossColumns.ShowLoss || lossColumns.ShowK) BuildJunctionLossTable(form_, SolvedJunctionLossEntries(), lossColumns);
}

void SolvedOutputBuild::FinishWarnings() {
    SOLVMOD::FinishWarnings(lists_);
    form_.ShowGeneralLists(lists_);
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
