// The pipe output table as plain text, and its cells from the solved model.
#include "solver/results/PipeOutputTable.h"

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "platform/Format.h"
#include "solver/results/MixtureComponentValues.h"
#include "solver/results/OutputRowIndex.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/OutputRows.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/PipeTextColumns.h"
#include "solver/results/SolvedPipeTextRows.h"
#include "units/Units.h"

#include <algorithm>
#include <cmath>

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

double notApplicable() { return COMMON::GetSentinelValue(3, false); }

// A value of the extractor's all-object array, or "N/A" for an index it does not hold.
double at(const std::vector<double>& values, int32_t index) {
    return index >= 1 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)]
                                                                    : notApplicable();
}

int16_t convertFor(const std::string& unit) { return CommonStrings::IsStringDefined(unit) ? 1 : 0; }

}  // namespace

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

PipeOutputTable BuildPipeOutputTable(const std::vector<COutputParam*>& order, const std::vector<PipeOutputRow>& rows,
                                     const PipeTableSource& source, const PipeTableSettings& settings,
                                     const OutputTextMeasure& measure) {
    PipeOutputTable table;
    table.Columns = PipeTableColumns(order);
    if (table.Columns.empty()) return table;
    const size_t cols = table.Columns.size() + 1;
    std::vector<std::vector<std::string>>& cells = table.Text.Cells;
    cells.assign(rows.size() + 1, std::vector<std::string>(cols));
    for (size_t r = 0; r < rows.size(); ++r) cells[r + 1][0] = rows[r].Label;
    for (size_t j = 0; j < table.Columns.size(); ++j) {
        const COutputParam& param = *table.Columns[j];
        std::vector<std::string> column;
        if (param.TextOnlyOutput != 0) {
            column = source.Texts(param.ID);
        } else {
            const std::vector<double> values = source.Values(param.ID, param.Units);
            if (param.ID == kReynoldsAverage) {
                const std::string mask =
                    "0." + std::string(static_cast<size_t>(std::max<int16_t>(settings.Digits - 1, 0)), '0') + "E+00";
                for (double v : values)
                    column.push_back(v > kUnsetValue ? platform::formatWithMask(v, mask)
                                                     : COMMON::GetOutputCellText(v));
            } else {
                column = FormatOutputColumn(values, settings.Digits);
            }
        }
        for (size_t r = 0; r < rows.size(); ++r)
            cells[r + 1][j + 1] = r < column.size() ? column[r] : COMMON::GetNotApplicableText();
    }

    table.ColumnWidths.assign(cols, 0);
    for (size_t j = 0; j < table.Columns.size(); ++j) {
        const COutputParam& param = *table.Columns[j];
        const int col = static_cast<int>(j + 1);
        std::string& heading = cells[0][j + 1];
        if (settings.WrapHeaders) {
            heading.clear();
            const float dataWidth = MeasuredColumnWidth(table.Text, col, false, measure);
            heading = param.HeaderNoUnits();
            const float nameWidth = MeasuredColumnWidth(table.Text, col, true, measure);
            heading = dataWidth < nameWidth ? param.HeaderText3Lines() : param.HeaderText2LineFeeds();
            table.ColumnWidths[j + 1] =
                static_cast<int>(std::max(dataWidth, MeasuredColumnWidth(table.Text, col, true, measure)));
        } else {
            heading = param.HeaderText();
            table.ColumnWidths[j + 1] = static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure));
        }
    }
    cells[0][0] = OutputLanguage::text(2, "Pipe");
    table.ColumnWidths[0] = static_cast<int>(MeasuredColumnWidth(table.Text, 0, false, measure));
    return table;
}

std::vector<PipeOutputRow> SolvedPipeRows() {
    std::vector<PipeOutputRow> rows;
    for (const SolvedShownRow& row : SolvedShownRows(OutputGridType::Pipes))
        rows.push_back({row.Label, row.ObjIndex, -1});
    return rows;
}

SolvedPipeTableSource::SolvedPipeTableSource(const OutputRowContext* context, std::vector<PipeOutputRow> rows,
                                             int16_t digits, int32_t step, bool multiScenario)
    : context_(context), rows_(std::move(rows)), digits_(digits), step_(step), multiScenario_(multiScenario) {}

std::vector<std::string> SolvedPipeTableSource::Texts(int16_t paramId) const {
    constexpr int16_t kArchivedModelStatus = 143;
    std::vector<PipeTextRow> textRows;
    constexpr int16_t kStatus = 115;
    if (!multiScenario_ && paramId == kStatus && step_ >= 0 && OutputAnalysisType(context_) == 0) {
        // A saved step's status is the one its results file archived, not the model's at the run's end.
        std::vector<double> archived;
        GetPipeOutputValues(context_, archived, kArchivedModelStatus, "", 0, 0, 0, step_, -1, 3);
        for (const PipeOutputRow& row : rows_) {
            PipeTextRow saved;
            saved.Live = false;
            const double code = at(archived, row.CurrentScenarioObjIndex);
            saved.ModelStatus = code > kUnsetValue ? static_cast<int16_t>(std::lround(code)) : int16_t{0};
            textRows.push_back(saved);
        }
    } else if (!multiScenario_) {
        std::vector<int32_t> indexes;
        for (const PipeOutputRow& row : rows_) indexes.push_back(row.CurrentScenarioObjIndex);
        textRows = SolvedPipeTextRows(indexes);
    } else {
        // Words describe the current scenario's pipes; a row of another scenario has only its archived status.
        const int16_t current = ScenarioManager ? ScenarioManager->CurrentNumber() : int16_t{1};
        for (size_t r = 0; r < rows_.size(); ++r) {
            const auto row = static_cast<int16_t>(r + 1);
            if (RowLists().MSPipeOutput.ScenIndex(row) == current) {
                textRows.push_back(SolvedPipeTextRows({rows_[r].CurrentScenarioObjIndex}).front());
                continue;
            }
            PipeTextRow other;
            other.Live = false;
            other.ModelStatus = GetArchivedRowCode(context_, 2, row, kArchivedModelStatus, step_);
            textRows.push_back(other);
        }
    }
    std::vector<std::string> cells(rows_.size(), "N/A");
    PipeTextSettings settings;
    settings.Digits = digits_;
    GetPipeTextColumns(textRows, cells, paramId, settings);
    return cells;
}

std::vector<double> SolvedPipeTableSource::Values(int16_t paramId, const std::string& unit) const {
    std::vector<double> all;
    std::vector<double> values;
    if (multiScenario_) {
        GetPipeOutputValues(context_, all, paramId, unit, -1, 0, convertFor(unit), step_, -1, 3);
        for (size_t r = 0; r < rows_.size(); ++r) values.push_back(at(all, static_cast<int32_t>(r + 1)));
        return values;
    }
    GetPipeOutputValues(context_, all, paramId, unit, 0, 0, convertFor(unit), step_, 0, 0);
    for (const PipeOutputRow& row : rows_) values.push_back(at(all, row.CurrentScenarioObjIndex));
    return values;
}

std::vector<double> SolvedPipeTableSource::ComponentValues(int16_t paramId, int component) const {
    std::vector<double> all;
    std::vector<double> values;
    const auto c = static_cast<int16_t>(component);
    if (multiScenario_) {
        GetMixtureComponentValues(context_, all, kMixturePipeRows, paramId, c, -1, step_, -1);
        for (size_t r = 0; r < rows_.size(); ++r) values.push_back(at(all, static_cast<int32_t>(r + 1)));
        return values;
    }
    GetMixtureComponentValues(context_, all, kMixturePipeRows, paramId, c, 0, step_, 0);
    for (const PipeOutputRow& row : rows_) values.push_back(at(all, row.CurrentScenarioObjIndex));
    return values;
}

}  // namespace SOLVMOD
