// Rows and cells of the solved model for the time-history and sizing tables.
#include "solver/output/SolvedTableSources.h"

#include "files/CScenarioManager.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/output/SolvedOutputText.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/JunctionTextColumns.h"
#include "solver/results/PipeTextColumns.h"
#include "solver/results/TransientOutputSource.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/OutputRowIndex.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/OutputRows.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/SolvedPipeTextRows.h"
#include "solver/results/ScenarioOutputList.h"
#include "solver/setup/SetupNetwork.h"
#include "model/pipes/Preferences.h"
#include "files/FilesState.h"
#include "solver/results/ResultsState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <numeric>

namespace SOLVMOD {

namespace {

// Turns the solved model into rows and cells for the sizing tables and the time-history tables.
// The two optimized-pipe builders fill a caller-kept vector of pipe copies and return rows that
// point into it, and ResultsFileOptimizedPipes answers the numbers of multi-scenario rows from
// each scenario's results file. SolvedTransientObjects lists pipes or junctions in ascending
// number; SolvedTransientSource keeps such a list and answers one text or number per entry, in the
// list's order. Object arrays here count from 1, and an index outside an array gives the "N/A"
// marker or a default instead of a read.
double solvedTableSourcesNotApplicable() { return COMMON::GetSentinelValue(3, false); }

// Sorts the indexes 1 to count by the number each one carries: numbers 30, 10, 20 give indexes 2,
// 3, 1. The stable sort leaves objects of equal number in index order, and a count below zero
// gives an empty list.
template <typename Number>
std::vector<int32_t> solvedTableSourcesIndexesByNumber(int32_t count, Number numberOf) {
    std::vector<int32_t> indexes(static_cast<size_t>(std::max(count, 0)));
    std::iota(indexes.begin(), indexes.end(), 1);
    std::stable_sort(indexes.begin(), indexes.end(), [&](int32_t a, int32_t b) { return numberOf(a) < numberOf(b); });
    return indexes;
}

// A value of the extractor's all-object array, or "N/A" for an index it does not hold.
double solvedTableSourcesAt(const std::vector<double>& values, int32_t index) {
    // Slot 0 is never answered: an array of size 4 serves indexes 1 to 3.
    return index >= 1 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)]
                                                                      : solvedTableSourcesNotApplicable();
}

// The conversion flag passed on beside the unit: 1 when a unit is named, else 0.
int16_t solvedTableSourcesConvertFor(const std::string& unit) { return CommonStrings::IsStringDefined(unit) ? 1 : 0; }

// The design the run left a pipe; none recorded for an index the run does not hold.
PipeOptimizedSize designOf(const NetworkRun& run, int32_t pipe) {
    return pipe >= 1 && static_cast<size_t>(pipe) < run.flow.Designs.size() ? run.flow.Designs[static_cast<size_t>(pipe)]
                                                                            : PipeOptimizedSize{};
}

}  // namespace

std::vector<PipeOptimizationTableRow> SolvedOptimizedPipeRows(const NetworkRun& run,
                                                              std::vector<OptimizedPipe>& copies) {
    const SetupNetwork& net = run.net;
    const std::vector<SolvedShownRow> shown = SolvedShownRows(run, OutputGridType::OptimizedPipes);
    copies.clear();
    // Each row stores the address of its copy, so the vector must not reallocate while the loop
    // fills it. At most one copy is added per shown row, which makes this capacity enough.
    copies.reserve(shown.size());
    const auto& pipes = ModelOf(net).PipeList().Pipes;
    std::vector<PipeOptimizationTableRow> rows;
    for (const SolvedShownRow& row : shown) {
        // A shown pipe beyond the model's list gets neither a copy nor a row.
        if (static_cast<size_t>(row.ObjIndex) >= pipes.size()) continue;
        copies.push_back(OptimizedPipeFromModel(pipes[static_cast<size_t>(row.ObjIndex)], designOf(run, row.ObjIndex)));
        // A pipe the solver holds closed has the model's closed-pipe symbol put before its label;
        // the symbol is trimmed so that its own blanks do not widen the label.
        const bool closed = net.Pipe(row.ObjIndex).SpecialConditionSolver == 1;
        const std::string marker = closed ? TextBasics::trimmed(ModelOf(run.net).WorkspacePrefs().ClosedSymbolPipes) : "";
        rows.push_back({{marker + row.Label, row.ObjIndex, -1}, {&copies.back()}});
    }
    return rows;
}

std::vector<PipeOptimizationTableRow> MultiScenarioOptimizedPipeRows(const NetworkRun& run,
                                                                     const OutputRowContext* context,
                                                                     std::vector<OptimizedPipe>& copies) {
    const CMSOutput& list = RowLists().MSOptPipeOutput;
    const Model model = ModelOf(run.net);
    const ResultsModelModuleState& outputs = ScenarioOutputsOf(run.net);
    const FilesModelModuleState& files = model.Files();
    const auto& pipes = model.PipeList().Pipes;
    // Without a scenario manager the current scenario counts as number 1, which decides the
    // CurrentScenario mark of each row.
    const int16_t current = files.ScenarioManager ? files.ScenarioManager->CurrentNumber() : int16_t{1};
    copies.clear();
    // As in SolvedOptimizedPipeRows, rows point into copies, so room for one copy per item is
    // taken before the first is added.
    copies.reserve(static_cast<size_t>(list.NumItems()));
    std::vector<PipeOptimizationTableRow> rows;
    for (int32_t r = 1; r <= list.NumItems(); ++r) {
        // The two lookups differ: index is the pipe's place in the current scenario's model, entry
        // is the place in the scenario output list that gives the row its colour, or -1 when the
        // list is shorter.
        const int16_t index = list.CurrentScenarioObjIndex(r);
        const auto entry = static_cast<size_t>(list.MSOutScenIndex(r));
        PipeOptimizationTableRow row;
        row.Shown = {GetSummaryRowLabel(run, context, 12, static_cast<int16_t>(r), true, 0), index,
                     entry < outputs.ScenarioOutputColors.size() ? outputs.ScenarioOutputColors[entry] : -1};
        // A pipe the current scenario does not have still gets its row, without a copy behind it;
        // its numbers can come from the results file by the indexes set below.
        if (index >= 1 && static_cast<size_t>(index) < pipes.size()) {
            copies.push_back(OptimizedPipeFromModel(pipes[static_cast<size_t>(index)], designOf(run, index)));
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
    // The row's list entry leads to a file index and that to the open results file. A negative
    // entry is read as entry 0.
    const auto entry = static_cast<size_t>(std::max<int16_t>(row.MSOutScenIndex, 0));
    // An entry past the list becomes file index 0, which the range check below turns into no file.
    const int16_t fileIndex = entry < outputs_.ScenarioOutputFileIndexes.size() ? outputs_.ScenarioOutputFileIndexes[entry] : int16_t{0};
    CTransientOutput* file = fileIndex >= 1 && fileIndex <= NumScenarioOutputs(outputs_)
                                 ? outputs_.ScenarioTransientOutputs[static_cast<size_t>(fileIndex)].get()
                                 : nullptr;
    if (!file || !file->FileIsOpen) return solvedTableSourcesNotApplicable();
    // Sizing results are a scenario's final design: saved step 0 of its file.
    constexpr int32_t kOptimizedPipeTable = static_cast<int32_t>(OutputRowTable::OptimizedPipe);
    // The value is asked for in base units, so the unit text plays no part. It arrives as a single
    // and goes through ExactOutputMarker before it is returned as a double.
    return ExactOutputMarker(file->GetSingleValue(kOptimizedPipeTable, row.ObjTypeIndex, paramId, 0, 0, "None", true, 0));
}

std::vector<TransientObject> SolvedTransientObjects(const FlowRun& run, ObjectTransientKind kind) {
    const SetupNetwork& net = run.net;
    const Model model = ModelOf(net);
    std::vector<TransientObject> objects;
    if (kind == ObjectTransientKind::Pipes) {
        const auto& pipes = model.PipeList().Pipes;
        for (int32_t p : solvedTableSourcesIndexesByNumber(net.NumPipes(), [&](int32_t i) { return net.Pipe(i).Number; })) {
            TransientObject object;
            object.Index = static_cast<int16_t>(p);
            object.Number = net.Pipe(p).Number;
            object.SpecialConditionSolver = net.Pipe(p).SpecialConditionSolver;
            // The solver network gives the index and number, the model gives ShowInOutput, and the
            // flow results give SolutionStatus. An array too short for the pipe leaves that field
            // at its default.
            if (static_cast<size_t>(p) < pipes.size()) object.ShowInOutput = pipes[static_cast<size_t>(p)].ShowInOutput;
            if (static_cast<size_t>(p) < run.flow.Pipes.size()) object.SolutionStatus = run.flow.pipe(p).SolutionStatus;
            objects.push_back(object);
        }
        return objects;
    }
    const auto& junctions = model.JunctionList().Junctions;
    for (int32_t j : solvedTableSourcesIndexesByNumber(net.NumJcts(), [&](int32_t i) { return net.Jct(i).Number; })) {
        TransientObject object;
        object.Index = static_cast<int16_t>(j);
        object.Number = net.Jct(j).Number;
        object.SpecialConditionSolver = net.Jct(j).SpecialConditionSolver;
        // Unlike a pipe's, a junction's SolutionStatus comes from the model. A junction slot may
        // be empty, so the pointer is tested as well as the index.
        if (static_cast<size_t>(j) < junctions.size() && junctions[static_cast<size_t>(j)]) {
            object.ShowInOutput = junctions[static_cast<size_t>(j)]->ShowInOutput;
            object.SolutionStatus = junctions[static_cast<size_t>(j)]->SolutionStatus;
        }
        objects.push_back(object);
    }
    return objects;
}

SolvedTransientSource::SolvedTransientSource(const NetworkRun& run, const OutputRowContext* context,
                                             ObjectTransientKind kind, std::vector<TransientObject> objects,
                                             int16_t digits)
    : run_(run), context_(context), kind_(kind), objects_(std::move(objects)), digits_(digits) {}

std::vector<std::string> SolvedTransientSource::Texts(int16_t paramId) const {
    // Starts every text as "N/A", so an object the fill below does not reach keeps that word.
    std::vector<std::string> texts(objects_.size(), "N/A");
    if (kind_ == ObjectTransientKind::Pipes) {
        std::vector<int32_t> indexes;
        for (const TransientObject& object : objects_) indexes.push_back(object.Index);
        PipeTextSettings settings;
        settings.Digits = digits_;
        FillSolvedPipeTextColumn(run_, indexes, texts, paramId, settings);
        return texts;
    }
    // The words are the final state's on every time row.
    std::vector<std::string> all;
    // Fetches the texts of all junctions and then picks those of objects_, because the array is
    // ordered by junction index and the table by number.
    GetJunctionStatusValues(run_, context_, all, paramId, 0, -1);
    for (size_t i = 0; i < objects_.size(); ++i) {
        const auto index = static_cast<size_t>(objects_[i].Index);
        if (index >= 1 && index < all.size()) texts[i] = all[index];
    }
    return texts;
}

// Reads the whole column at the given step and then picks one value per entry of objects_. The
// result therefore has the same length and order as Texts, with the marker for an index the column
// does not hold.
std::vector<double> SolvedTransientSource::Values(int16_t paramId, const std::string& unit, int32_t step) const {
    std::vector<double> all;
    if (kind_ == ObjectTransientKind::Pipes)
        GetPipeOutputValues(run_, context_, all, paramId, unit, 0, 0, solvedTableSourcesConvertFor(unit), step, -1, 3);
    else GetJunctionOutputValues(run_, context_, all, paramId, unit, 0, solvedTableSourcesConvertFor(unit), step, 0, 3);
    std::vector<double> values;
    for (const TransientObject& object : objects_) values.push_back(solvedTableSourcesAt(all, object.Index));
    return values;
}

// The time goes out as a bare number or clock text; false leaves the unit's name off.
std::string SolvedTransientSource::TimeText(int32_t step) const {
    return OutputStepTimeText(ModelOf(run_.net), step, false);
}

}  // namespace SOLVMOD
