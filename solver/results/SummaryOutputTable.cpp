// A component summary as plain text.
#include "solver/results/SummaryOutputTable.h"

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/Preferences.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ComponentTextColumns.h"
#include "solver/results/CompressorOutputValues.h"
#include "solver/results/HeatExchangerOutputValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/OutputRowIndex.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/OutputRows.h"
#include "solver/results/TankOutputValues.h"
#include "solver/results/ValveOutputValues.h"
#include "solver/results/ValveWords.h"
#include "solver/setup/SetupNetwork.h"
#include "model/pipes/Preferences.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

ComponentSummaryTable BuildComponentSummaryTable(SummaryMember member, const std::vector<COutputParam*>& columns,
                                                 const std::vector<SummaryRow>& rows, const SummarySource& source,
                                                 const SummarySettings& settings, const OutputTextMeasure& measure,
                                                 const OutputTextTable& shown) {
    const size_t cols = columns.size() + 1;
    std::vector<std::vector<std::string>> cells(rows.size(), std::vector<std::string>(cols));
    for (size_t j = 0; j < rows.size(); ++j) cells[j][0] = rows[j].Label;
    for (size_t k = 0; k < columns.size(); ++k) {
        const COutputParam& param = *columns[k];
        if (param.TextOnlyOutput != 0) {
            const std::vector<std::string> words = source.Texts(param.ID);
            for (size_t j = 0; j < rows.size(); ++j) cells[j][k + 1] = j < words.size() ? words[j] : "";
            continue;
        }
        std::vector<double> values = source.Values(param.ID, param.Units);
        // A row the source has no value for shows the marker of a missing result.
        if (values.size() < rows.size()) values.resize(rows.size(), -0.9e30);
        const std::vector<std::string> column = FormatOutputColumn(values, settings.Digits);
        for (size_t j = 0; j < rows.size(); ++j) cells[j][k + 1] = column[j];
    }

    ComponentSummaryTable table;
    std::vector<std::vector<std::string>>& text = table.Text.Cells;
    if (!settings.First) text = shown.Cells;
    if (text.empty()) text.emplace_back();
    for (std::vector<std::string>& row : text) row.resize(cols);
    for (size_t j = 0; j < rows.size(); ++j) {
        if (j + 1 < text.size()) text[j + 1] = std::move(cells[j]);
        else text.push_back(std::move(cells[j]));
    }

    text[0][0] = settings.StepTimeText.empty() ? OutputLanguage::text(2, "Jct")
                                               : OutputLanguage::text(2, "Time") + ":\r\n" + settings.StepTimeText +
                                                     "\r\n" + OutputLanguage::text(2, "Jct");
    const bool keepsHeadings =
        !settings.First && (member == SummaryMember::CompressorFan || member == SummaryMember::Valve);
    table.ColumnWidths.assign(cols, 0);
    for (size_t k = 0; k < columns.size(); ++k) {
        const COutputParam& param = *columns[k];
        const int col = static_cast<int>(k + 1);
        std::string& heading = text[0][k + 1];
        if (keepsHeadings) {
            table.ColumnWidths[k + 1] = static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure));
        } else if (settings.WrapHeaders) {
            heading.clear();
            const float dataWidth = MeasuredColumnWidth(table.Text, col, false, measure);
            heading = param.HeaderNoUnits();
            const float nameWidth = MeasuredColumnWidth(table.Text, col, true, measure);
            heading = dataWidth < nameWidth ? param.HeaderText3Lines() : param.HeaderText2LineFeeds();
            table.ColumnWidths[k + 1] =
                static_cast<int>(std::max(dataWidth, MeasuredColumnWidth(table.Text, col, true, measure)));
        } else {
            heading = param.HeaderText();
            table.ColumnWidths[k + 1] = static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure));
        }
    }
    table.ColumnWidths[0] = static_cast<int>(MeasuredColumnWidth(table.Text, 0, false, measure));
    return table;
}

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }
int16_t convertFor(const std::string& unit) { return CommonStrings::IsStringDefined(unit) ? 1 : 0; }

OutputGridType gridTypeOf(SummaryMember member) {
    switch (member) {
    case SummaryMember::CompressorFan: return OutputGridType::Compressors;
    case SummaryMember::Valve: return OutputGridType::Valves;
    case SummaryMember::HeatExchanger: return OutputGridType::HeatExchangers;
    case SummaryMember::Tank: return OutputGridType::Tanks;
    }
    return OutputGridType::Tanks;
}

const CMSOutput& rowListOf(SummaryMember member) {
    const OutputRowLists& lists = RowLists();
    switch (member) {
    case SummaryMember::CompressorFan: return lists.MSCompressorOutput;
    case SummaryMember::Valve: return lists.MSValveOutput;
    case SummaryMember::HeatExchanger: return lists.MSHeatExchOutput;
    case SummaryMember::Tank: return lists.MSTankOutput;
    }
    return lists.MSTankOutput;
}

int16_t currentScenario(const NetworkRun& run) {
    const FilesModelModuleState& files = ModelOf(run.net).Files();
    return files.ScenarioManager ? files.ScenarioManager->CurrentNumber() : int16_t{1};
}

bool summaryOutputTableValidJct(const NetworkRun& run, int32_t jct) { return jct >= 1 && jct <= run.net.NumJcts(); }

const CJctCommon* summaryOutputTableModelJct(const NetworkRun& run, int32_t jct) {
    const auto i = static_cast<size_t>(jct);
    const auto& junctions = ModelOf(run.net).JunctionList().Junctions;
    return jct >= 1 && i < junctions.size() ? junctions[i].get() : nullptr;
}

// The current scenario's rows of a component table's row index.
class CurrentScenarioComponentRows : public OutputRowSink {
public:
    CurrentScenarioComponentRows(const NetworkRun& parts, OutputGridType type)
        : run(parts), type_(type), current_(currentScenario(parts)) {}
    void ClearAll() override { rows.clear(); }
    int16_t GridType() const override { return static_cast<int16_t>(type_); }
    int16_t NumItems() const override { return static_cast<int16_t>(rows.size()); }
    void AddGridItem(int16_t objIndex, int16_t currentIndex, int16_t, int16_t scenario, int16_t,
                     const std::string& text, int16_t) override {
        // With several scenarios shown the row's own index is its results file's; the model's is kept instead.
        if (scenario == current_ && summaryOutputTableValidJct(run, currentIndex))
            rows.push_back({objIndex < 0 ? static_cast<int16_t>(-currentIndex) : currentIndex, currentIndex, text});
    }
    struct Row {
        int16_t Entry;
        int16_t Jct;
        std::string Text;
    };
    std::vector<Row> rows;

private:
    NetworkRun run;
    OutputGridType type_;
    int16_t current_;
};

}  // namespace

// A junction's special condition at a saved step, as its results file archived it.
int16_t ArchivedJunctionCode(const NetworkRun& run,
                             const OutputRowContext* context, int16_t jct, int16_t param, int32_t step) {
    std::vector<double> values;
    GetJunctionOutputValues(run, context, values, param, "", jct, 0, step, -1, 3);
    const double v = static_cast<size_t>(jct) < values.size() ? values[static_cast<size_t>(jct)] : notApplicable();
    return v > COMMON::GetSentinelValue(0, true) ? static_cast<int16_t>(std::lround(v)) : int16_t{0};
}

namespace {

// A three-way valve's conditions 3 and 4 close one split path: only that path's row is marked.
bool closedRow(int16_t condition, bool valve, int16_t entry) {
    return condition == 1 || (valve && ((condition == 3 && entry >= 1) || (condition == 4 && entry < 0)));
}

ValveRowState liveValveState(const NetworkRun& run, int16_t entry) {
    const int16_t jct = static_cast<int16_t>(std::abs(entry));
    const SetupJct& solved = run.net.Jct(jct);
    ValveRowState state;
    state.Live = true;
    state.RowEntry = entry;
    state.JctType = solved.JctType;
    state.ControlValveType = solved.ValveType;
    state.SpecialCondition = solved.SpecialConditionSolver;
    state.ModelStatus = solved.ModelStatus;
    state.ValveState = solved.State;
    state.ClosedBy = solved.JctClosedBy;
    const CJctCommon* model = summaryOutputTableModelJct(run, jct);
    state.Name = model ? model->Name() : solved.Name;
    for (int16_t signedPipe : solved.Pipes) {
        const int32_t p = std::abs(signedPipe);
        if (p < 1 || p > run.net.NumPipes()) continue;
        state.FirstPipeFlow = run.net.Pipe(p).OutputFlowPipe;
        break;
    }
    return state;
}

}  // namespace

// Words of every row: the component text routines fill entries 1..n.
std::vector<std::string> SolvedSummaryTexts(const NetworkRun& run,
                                            const OutputRowContext* context, SummaryMember member,
                                            const SolvedSummaryRows& rows, int16_t paramId) {
    const size_t n = rows.Rows.size();
    if (member == SummaryMember::Valve) {
        std::vector<ValveRowState> states;
        const CMSOutput& list = rowListOf(member);
        const int16_t currentNumber = currentScenario(run);
        for (size_t r = 0; r < n; ++r) {
            if (!rows.MultiScenario) {
                states.push_back(liveValveState(run, rows.Entries[r]));
                continue;
            }
            const auto row = static_cast<int32_t>(r + 1);
            const int16_t current = list.CurrentScenarioObjIndex(row);
            const int16_t sign = list.ObjIndex(row) < 0 ? int16_t{-1} : int16_t{1};
            if (list.ScenIndex(row) == currentNumber && summaryOutputTableValidJct(run, current)) {
                states.push_back(liveValveState(run, static_cast<int16_t>(sign * current)));
                continue;
            }
            // Another scenario's valve: its type from the current model, its condition from its own file.
            ValveRowState other;
            other.Live = false;
            other.RowEntry = sign;
            if (summaryOutputTableValidJct(run, current)) {
                other.JctType = run.net.Jct(current).JctType;
                other.ControlValveType = run.net.Jct(current).ValveType;
            }
            other.SpecialCondition = GetArchivedRowCode(run, context, 23, static_cast<int16_t>(row), 61, -1);
            states.push_back(other);
        }
        std::vector<std::string> texts(n, COMMON::GetNotApplicableText());
        GetValveTextColumns(states, texts, paramId);
        return texts;
    }
    const auto count = static_cast<int16_t>(n);
    const int16_t mode = rows.MultiScenario ? int16_t{-1} : int16_t{0};
    std::vector<std::string> all;
    switch (member) {
    case SummaryMember::CompressorFan: GetCompressorTextValues(run, context, count, rows.Entries, all, paramId, mode); break;
    case SummaryMember::HeatExchanger:
        GetHeatExchangerTextValues(run, context, count, rows.Entries, all, paramId, mode);
        break;
    default: GetTankTextValues(run, context, count, rows.Entries, all, paramId, mode); break;
    }
    std::vector<std::string> texts;
    for (size_t r = 1; r <= n; ++r) texts.push_back(r < all.size() ? all[r] : COMMON::GetNotApplicableText());
    return texts;
}

std::vector<double> SolvedSummaryValues(const NetworkRun& run, const OutputRowContext* context, SummaryMember member,
                                        const SolvedSummaryRows& rows, int16_t paramId, const std::string& unit,
                                        int32_t step) {
    const size_t n = rows.Rows.size();
    const auto count = static_cast<int16_t>(n);
    const int16_t selection = rows.MultiScenario ? int16_t{-1} : int16_t{0};
    int16_t fromResults = rows.MultiScenario ? int16_t{-1} : int16_t{0};
    std::vector<double> all;
    switch (member) {
    case SummaryMember::CompressorFan:
        GetCompressorOutputValues(run, context, count, rows.Entries, all, paramId, unit, selection, convertFor(unit), step,
                                  fromResults);
        break;
    case SummaryMember::Valve:
        GetValveOutputValues(run, context, count, rows.Entries, all, paramId, unit, selection, convertFor(unit), step,
                             fromResults);
        break;
    case SummaryMember::HeatExchanger:
        GetHeatExchangerOutputValues(run, context, count, rows.Entries, all, paramId, unit, selection, convertFor(unit),
                                     step, fromResults);
        break;
    case SummaryMember::Tank:
        GetTankOutputValues(run, context, count, rows.Entries, all, paramId, unit, selection, convertFor(unit) != 0, step,
                            rows.MultiScenario);
        break;
    }
    std::vector<double> values;
    for (size_t r = 1; r <= n; ++r) values.push_back(r < all.size() ? all[r] : notApplicable());
    return values;
}

SolvedSummaryRows SolvedSummaryRowsFor(const NetworkRun& run, const OutputRowContext* context, SummaryMember member,
                                       bool multiScenario, int32_t step) {
    SolvedSummaryRows result;
    result.MultiScenario = multiScenario;
    const OutputGridType type = gridTypeOf(member);
    if (multiScenario) {
        const CMSOutput& list = rowListOf(member);
        const ResultsModelModuleState& outputs = ScenarioOutputsOf(run.net);
        for (int32_t r = 1; r <= list.NumItems(); ++r) {
            const auto entry = static_cast<size_t>(list.MSOutScenIndex(r));
            result.Rows.push_back(
                {GetSummaryRowLabel(run, context, static_cast<int16_t>(type), static_cast<int16_t>(r), true, step),
                 list.CurrentScenarioObjIndex(r),
                 entry < outputs.ScenarioOutputColors.size() ? outputs.ScenarioOutputColors[entry] : -1});
            result.Entries.push_back(list.ObjIndex(r));
        }
        return result;
    }
    CurrentScenarioComponentRows sink(run, type);
    BuildOutputRowIndex(run, sink);
    const bool valve = member == SummaryMember::Valve;
    const std::string mark = TextBasics::trimmed(ModelOf(run.net).WorkspacePrefs().ClosedSymbolJunctions);
    for (const auto& row : sink.rows) {
        const int16_t condition =
            step < 0 ? run.net.Jct(row.Jct).SpecialConditionSolver : ArchivedJunctionCode(run, context, row.Jct, 61, step);
        result.Rows.push_back(
            {(closedRow(condition, valve, row.Entry) ? mark : std::string()) + TextBasics::trimmed(row.Text), row.Jct,
             -1});
        result.Entries.push_back(row.Entry);
    }
    return result;
}

SolvedSummarySource::SolvedSummarySource(const NetworkRun& run, const OutputRowContext* context, SummaryMember member,
                                         SolvedSummaryRows rows, int32_t step)
    : run_(run), context_(context), member_(member), rows_(std::move(rows)), step_(step) {}

std::vector<std::string> SolvedSummarySource::Texts(int16_t paramId) const {
    return SolvedSummaryTexts(run_, context_, member_, rows_, paramId);
}

std::vector<double> SolvedSummarySource::Values(int16_t paramId, const std::string& unit) const {
    return SolvedSummaryValues(run_, context_, member_, rows_, paramId, unit, step_);
}

}  // namespace SOLVMOD
