// The pipe output table as plain text, and its cells from the solved model.
#include "solver/results/PipeOutputTable.h"

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/MixtureComponentValues.h"
#include "solver/results/OutputRowIndex.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/OutputRows.h"
#include "solver/results/OutputTableColumns.h"
#include "solver/results/OutputTableRows.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/PipeTextColumns.h"
#include "solver/results/SolvedPipeTextRows.h"
#include "units/Units.h"
#include "files/FilesState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace SOLVMOD {

namespace {

constexpr int16_t kMassFraction = 56;
constexpr int16_t kMoleFraction = 57;
constexpr int16_t kReynoldsAverage = 89;
// Results below this are markers ("N/A", "No Solution" and the like), not values.
constexpr double kUnsetValue = -0.15e30;

bool hasNoTableColumn(int16_t id) {
    return id == kMassFraction || id == kMoleFraction || (id >= 116 && id <= 120) || id == 122;
}

}  // namespace

std::vector<std::vector<double>> PipeTableSource::ColumnValues(const std::vector<const COutputParam*>&) const {
    return {};
}

std::vector<COutputParam*> PipeTableColumns(const std::vector<COutputParam*>& order) {
    std::vector<COutputParam*> columns;
    for (COutputParam* param : order) {
        if (hasNoTableColumn(param->ID)) {
            param->GridColumn = 0;
            continue;
        }
        columns.push_back(param);
        param->GridColumn = static_cast<int16_t>(columns.size());
    }
    return columns;
}

namespace {

// The table's columns as numbers and words, without headings.
KeptColumnTable keptPipeColumns(const std::vector<COutputParam*>& columns, const std::vector<PipeOutputRow>& rows,
                                const PipeTableSource& source, const PipeTableSettings& settings) {
    std::vector<std::string> labels;
    labels.reserve(rows.size());
    for (const PipeOutputRow& row : rows) labels.push_back(row.Label);
    const std::string reynoldsMask =
        "0." + std::string(static_cast<size_t>(std::max<int16_t>(settings.Digits - 1, 0)), '0') + "E+00";
    // The numeric columns asked together where the source can (the table keeps every column's numbers until
    // its texts are made), in the order the columns are kept; else each as it is kept.
    std::vector<const COutputParam*> numeric;
    for (const COutputParam* param : columns)
        if (param->TextOnlyOutput == 0) numeric.push_back(param);
    std::vector<std::vector<double>> columnValues = source.ColumnValues(numeric);
    size_t next = 0;
    return KeepOutputColumns(
        std::move(labels), columns, [&](int16_t id) { return source.Texts(id); },
        [&](KeptColumnTable& kept, const COutputParam& param) {
            std::vector<double> values =
                next < columnValues.size() ? std::move(columnValues[next++]) : source.Values(param.ID, param.Units);
            if (param.ID != kReynoldsAverage) {
                kept.AddNumbers(std::move(values), settings.Digits);
                return;
            }
            kept.AddMasked(std::move(values), reynoldsMask);
        });
}

OutputColumnHeadings pipeHeadings(const PipeTableSettings& settings) {
    OutputColumnHeadings headings;
    headings.Wrap = settings.WrapHeaders;
    headings.NameWithoutUnits = true;
    return headings;
}

}  // namespace

PipeOutputTable BuildPipeOutputTable(const std::vector<COutputParam*>& order, const std::vector<PipeOutputRow>& rows,
                                     const PipeTableSource& source, const PipeTableSettings& settings,
                                     const OutputTextMeasure& measure) {
    PipeOutputTable table;
    table.Columns = PipeTableColumns(order);
    if (table.Columns.empty()) return table;
    table.Text = TableTextOf(keptPipeColumns(table.Columns, rows, source, settings));
    table.ColumnWidths = HeadOutputColumns(table.Text, table.Columns, pipeHeadings(settings),
                                           OutputLanguage::text(2, "Pipe"), measure);
    return table;
}

std::shared_ptr<const OutputTableRows> BuildPipeOutputRows(const std::vector<COutputParam*>& order,
                                                           const std::vector<PipeOutputRow>& rows,
                                                           const PipeTableSource& source,
                                                           const PipeTableSettings& settings,
                                                           const OutputTextMeasure& measure) {
    const std::vector<COutputParam*> columns = PipeTableColumns(order);
    if (columns.empty()) return nullptr;
    auto kept = std::make_shared<KeptColumnTable>(keptPipeColumns(columns, rows, source, settings));
    HeadKeptColumns(*kept, columns, pipeHeadings(settings), OutputLanguage::text(2, "Pipe"), measure);
    return kept;
}

std::vector<PipeOutputRow> SolvedPipeRows(const NetworkRun& run) {
    std::vector<SolvedShownRow> shown = SolvedShownRows(run, OutputGridType::Pipes);
    // Kept for the whole output: at their own count, not a doubled room's.
    std::vector<PipeOutputRow> rows;
    rows.reserve(shown.size());
    for (SolvedShownRow& row : shown) rows.push_back({std::move(row.Label), row.ObjIndex, -1});
    return rows;
}

SolvedPipeTableSource::SolvedPipeTableSource(const NetworkRun& run, const OutputRowContext* context,
                                             std::vector<PipeOutputRow> rows, int16_t digits, int32_t step,
                                             bool multiScenario)
    : run_(run), context_(context), rows_(std::move(rows)), digits_(digits), step_(step), multiScenario_(multiScenario) {}

std::vector<std::string> SolvedPipeTableSource::Texts(int16_t paramId) const {
    constexpr int16_t kArchivedModelStatus = 143;
    constexpr int16_t kStatus = 115;
    std::vector<std::string> cells(rows_.size(), "N/A");
    PipeTextSettings settings;
    settings.Digits = digits_;
    if (!multiScenario_ && paramId == kStatus && step_ >= 0 && OutputAnalysisType(context_) == 0) {
        // A saved step's status is the one its results file archived, not the model's at the run's end.
        std::vector<double> archived;
        GetPipeOutputValues(run_, context_, archived, kArchivedModelStatus, "", 0, 0, 0, step_, -1, 3);
        std::vector<PipeTextRow> textRows;
        for (const PipeOutputRow& row : rows_) {
            PipeTextRow saved;
            saved.Live = false;
            const double code = OutputValueAt(archived, row.CurrentScenarioObjIndex);
            saved.ModelStatus = code > kUnsetValue ? static_cast<int16_t>(std::lround(code)) : int16_t{0};
            textRows.push_back(saved);
        }
        GetPipeTextColumns(textRows, cells, paramId, settings);
        return cells;
    }
    if (!multiScenario_) {
        std::vector<int32_t> indexes;
        indexes.reserve(rows_.size());
        for (const PipeOutputRow& row : rows_) indexes.push_back(row.CurrentScenarioObjIndex);
        FillSolvedPipeTextColumn(run_, indexes, cells, paramId, settings);
        return cells;
    }
    // Words describe the current scenario's pipes; a row of another scenario has only its archived status.
    const FilesModelModuleState& files = ModelOf(run_.net).Files();
    const int16_t current = files.ScenarioManager ? files.ScenarioManager->CurrentNumber() : int16_t{1};
    std::vector<size_t> currentRows, otherRows;
    std::vector<int32_t> currentIndexes;
    std::vector<PipeTextRow> others;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const auto row = static_cast<int16_t>(r + 1);
        if (RowLists().MSPipeOutput.ScenIndex(row) == current) {
            currentRows.push_back(r);
            currentIndexes.push_back(rows_[r].CurrentScenarioObjIndex);
            continue;
        }
        PipeTextRow other;
        other.Live = false;
        other.ModelStatus = GetArchivedRowCode(run_, context_, 2, row, kArchivedModelStatus, step_);
        otherRows.push_back(r);
        others.push_back(std::move(other));
    }
    const auto fillRows = [&](const std::vector<size_t>& at, const auto& fill) {
        std::vector<std::string> part(at.size(), "N/A");
        fill(part);
        for (size_t k = 0; k < at.size(); ++k) cells[at[k]] = std::move(part[k]);
    };
    fillRows(currentRows, [&](std::vector<std::string>& part) {
        FillSolvedPipeTextColumn(run_, currentIndexes, part, paramId, settings);
    });
    fillRows(otherRows, [&](std::vector<std::string>& part) { GetPipeTextColumns(others, part, paramId, settings); });
    return cells;
}

std::vector<int32_t> SolvedPipeTableSource::rowIndexes() const {
    std::vector<int32_t> indexes;
    for (size_t r = 0; r < rows_.size(); ++r)
        indexes.push_back(multiScenario_ ? static_cast<int32_t>(r + 1) : rows_[r].CurrentScenarioObjIndex);
    return indexes;
}

std::vector<double> SolvedPipeTableSource::Values(int16_t paramId, const std::string& unit) const {
    std::vector<double> all;
    if (multiScenario_) GetPipeOutputValues(run_, context_, all, paramId, unit, -1, 0, OutputConvertFlag(unit), step_, -1, 3);
    else GetPipeOutputValues(run_, context_, all, paramId, unit, 0, 0, OutputConvertFlag(unit), step_, 0, 0);
    return OutputValuesAt(all, rowIndexes());
}

std::vector<std::vector<double>> SolvedPipeTableSource::ColumnValues(
    const std::vector<const COutputParam*>& params) const {
    if (!multiScenario_) {
        std::vector<PipeColumnRequest> requests;
        requests.reserve(params.size());
        for (const COutputParam* param : params) requests.push_back({param->ID, param->Units, OutputConvertFlag(param->Units)});
        std::vector<std::vector<double>> all = PipeSolutionColumns(run_, context_, requests, step_, 0);
        if (!all.empty()) {
            const std::vector<int32_t> indexes = rowIndexes();
            std::vector<std::vector<double>> shown;
            shown.reserve(all.size());
            for (std::vector<double>& column : all) {
                shown.push_back(OutputValuesAt(column, indexes));
                std::vector<double>().swap(column);
            }
            return shown;
        }
    }
    return {};
}

std::vector<double> SolvedPipeTableSource::ComponentValues(int16_t paramId, int component) const {
    std::vector<double> all;
    const auto c = static_cast<int16_t>(component);
    if (multiScenario_) GetMixtureComponentValues(run_, context_, all, kMixturePipeRows, paramId, c, -1, step_, -1);
    else GetMixtureComponentValues(run_, context_, all, kMixturePipeRows, paramId, c, 0, step_, 0);
    return OutputValuesAt(all, rowIndexes());
}

}  // namespace SOLVMOD
