// The all-junction output table as plain text.
#include "solver/results/JunctionOutputTable.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/JunctionTextColumns.h"
#include "solver/results/MixtureComponentValues.h"
#include "solver/results/OutputRowIndex.h"
#include "solver/results/OutputTableColumns.h"
#include "solver/results/OutputTableRows.h"
#include "solver/setup/SetupNetwork.h"

#include <algorithm>
#include <utility>

namespace SOLVMOD {

namespace {

constexpr int16_t kMassConcentration = 31;
constexpr int16_t kMoleConcentration = 32;

}  // namespace

std::vector<COutputParam*> JunctionTableColumns(const std::vector<COutputParam*>& order) {
    std::vector<COutputParam*> columns;
    for (COutputParam* param : order) {
        if (param->ID == kMassConcentration || param->ID == kMoleConcentration) {
            param->GridColumn = 0;
            continue;
        }
        columns.push_back(param);
        param->GridColumn = static_cast<int16_t>(columns.size());
    }
    return columns;
}

std::string JunctionTableCorner(const std::string& name, const JunctionTableSettings& settings) {
    if (settings.StepTimeText.empty()) return name;
    return OutputLanguage::text(2, "Time") + ":\r\n" + settings.StepTimeText + "\r\n" + name;
}

OutputTextTable BuildJunctionTypeTable(const OutputTextTable& all, const std::vector<JunctionOutputRow>& rows,
                                       int16_t type, const JunctionTableSettings& settings) {
    OutputTextTable table;
    if (all.Cells.empty()) return table;
    table.Cells.push_back(all.Cells[0]);
    table.Cells[0][0] = JunctionTableCorner(OutputLanguage::text(6, COMPDATA::GetJunctionTypeName(type).c_str()), settings);
    for (size_t r = 0; r < rows.size() && r + 1 < all.Cells.size(); ++r)
        if (rows[r].JctType == type) table.Cells.push_back(all.Cells[r + 1]);
    return table;
}

namespace {

// The table's columns as numbers and words, without headings.
KeptColumnTable keptJunctionColumns(const std::vector<COutputParam*>& columns,
                                    const std::vector<JunctionOutputRow>& rows, const JunctionTableSource& source,
                                    const JunctionTableSettings& settings) {
    std::vector<std::string> labels;
    labels.reserve(rows.size());
    for (const JunctionOutputRow& row : rows) labels.push_back(row.Label);
    return KeepOutputColumns(
        std::move(labels), columns, [&](int16_t id) { return source.Texts(id); },
        [&](KeptColumnTable& kept, const COutputParam& param) {
            std::vector<double> values = source.Values(param.ID, param.Units);
            // A row the source has no value for shows the marker of a missing result.
            if (values.size() < rows.size()) values.resize(rows.size(), -0.9e30);
            kept.AddNumbers(std::move(values), settings.Digits);
        });
}

OutputColumnHeadings junctionHeadings(const JunctionTableSettings& settings,
                                      const std::vector<std::string>& keptHeadings) {
    OutputColumnHeadings headings;
    headings.Rebuild = settings.Rebuild;
    headings.Wrap = settings.WrapHeaders;
    headings.Kept = keptHeadings;
    return headings;
}

}  // namespace

JunctionOutputTable BuildJunctionOutputTable(const std::vector<COutputParam*>& order,
                                             const std::vector<JunctionOutputRow>& rows,
                                             const JunctionTableSource& source, const JunctionTableSettings& settings,
                                             const OutputTextMeasure& measure,
                                             const std::vector<std::string>& keptHeadings) {
    JunctionOutputTable table;
    table.Columns = JunctionTableColumns(order);
    table.Text = TableTextOf(keptJunctionColumns(table.Columns, rows, source, settings));
    table.ColumnWidths = HeadOutputColumns(table.Text, table.Columns, junctionHeadings(settings, keptHeadings),
                                           JunctionTableCorner(OutputLanguage::text(2, "Jct"), settings), measure);
    return table;
}

std::shared_ptr<const OutputTableRows> BuildJunctionOutputRows(const std::vector<COutputParam*>& order,
                                                               const std::vector<JunctionOutputRow>& rows,
                                                               const JunctionTableSource& source,
                                                               const JunctionTableSettings& settings,
                                                               const OutputTextMeasure& measure) {
    const std::vector<COutputParam*> columns = JunctionTableColumns(order);
    auto kept = std::make_shared<KeptColumnTable>(keptJunctionColumns(columns, rows, source, settings));
    HeadKeptColumns(*kept, columns, junctionHeadings(settings, {}),
                    JunctionTableCorner(OutputLanguage::text(2, "Jct"), settings), measure);
    return kept;
}

std::shared_ptr<const OutputTableRows> BuildJunctionTypeRows(const std::shared_ptr<const OutputTableRows>& all,
                                                             const std::vector<JunctionOutputRow>& rows, int16_t type,
                                                             const JunctionTableSettings& settings) {
    if (!all || all->Rows() < 1) return nullptr;
    std::vector<std::string> headings;
    all->Row(0, headings);
    headings[0] = JunctionTableCorner(OutputLanguage::text(6, COMPDATA::GetJunctionTypeName(type).c_str()), settings);
    std::vector<int32_t> picked;
    for (size_t r = 0; r < rows.size() && static_cast<int>(r) + 1 < all->Rows(); ++r)
        if (rows[r].JctType == type) picked.push_back(static_cast<int32_t>(r + 1));
    return std::make_shared<SelectedTableRows>(all, std::move(headings), std::move(picked));
}

std::vector<JunctionOutputRow> SolvedJunctionRows(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    std::vector<SolvedShownRow> shown = SolvedShownRows(run, OutputGridType::Junctions);
    // Kept for the whole output: at their own count, not a doubled room's.
    std::vector<JunctionOutputRow> rows;
    rows.reserve(shown.size());
    for (SolvedShownRow& row : shown) rows.push_back({row.ObjIndex, net.Jct(row.ObjIndex).JctType, std::move(row.Label)});
    return rows;
}

SolvedJunctionTableSource::SolvedJunctionTableSource(const NetworkRun& run, const OutputRowContext* context,
                                                     std::vector<JunctionOutputRow> rows, int32_t step,
                                                     bool multiScenario)
    : run_(run), context_(context), rows_(std::move(rows)), step_(step), multiScenario_(multiScenario) {}

std::vector<std::string> SolvedJunctionTableSource::Texts(int16_t paramId) const {
    std::vector<std::string> all;
    GetJunctionStatusValues(run_, context_, all, paramId, multiScenario_ ? int16_t{-1} : int16_t{0}, step_);
    std::vector<std::string> texts;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const size_t i = multiScenario_ ? r + 1 : static_cast<size_t>(std::max<int16_t>(rows_[r].JctIndex, 0));
        texts.push_back(i >= 1 && i < all.size() ? all[i] : "N/A");
    }
    return texts;
}

std::vector<int32_t> SolvedJunctionTableSource::rowIndexes() const {
    std::vector<int32_t> indexes;
    for (size_t r = 0; r < rows_.size(); ++r)
        indexes.push_back(multiScenario_ ? static_cast<int32_t>(r + 1) : int32_t{rows_[r].JctIndex});
    return indexes;
}

std::vector<double> SolvedJunctionTableSource::Values(int16_t paramId, const std::string& unit) const {
    std::vector<double> all;
    if (multiScenario_) GetJunctionOutputValues(run_, context_, all, paramId, unit, -1, OutputConvertFlag(unit), step_, -1, 3);
    else GetJunctionOutputValues(run_, context_, all, paramId, unit, 0, OutputConvertFlag(unit), step_, 0, 0);
    return OutputValuesAt(all, rowIndexes());
}

std::vector<double> SolvedJunctionTableSource::ComponentValues(int16_t paramId, int component) const {
    std::vector<double> all;
    const auto c = static_cast<int16_t>(component);
    if (multiScenario_) GetMixtureComponentValues(run_, context_, all, kMixtureJunctionRows, paramId, c, -1, step_, -1);
    else GetMixtureComponentValues(run_, context_, all, kMixtureJunctionRows, paramId, c, 0, step_, 0);
    return OutputValuesAt(all, rowIndexes());
}

namespace {

// The junction types with a table of their own.
bool typeHasTable(int16_t t) {
    return ((t >= 1 && t <= 17) || t == 20 || t == 21 || t == 26) && Version::IsJctTypeAvailable(t) != 0;
}

}  // namespace

std::vector<JunctionOutputTab> JunctionOutputTabs(const std::vector<COutputParam*>& order,
                                                  const std::vector<JunctionOutputRow>& rows,
                                                  const JunctionTableSettings& settings, bool costTables,
                                                  const std::vector<int16_t>& constraintSets) {
    constexpr int16_t kStagnationPressureLoss = 6, kLossFactor = 38;
    std::vector<JunctionOutputTab> tabs;
    tabs.push_back({"All Junction Table", OutputLanguage::text(2, "All Junctions"), "0"});
    const bool lossShown = std::any_of(order.begin(), order.end(), [](const COutputParam* p) {
        return p->ID == kStagnationPressureLoss || p->ID == kLossFactor;
    });
    if (lossShown) tabs.push_back({"Junction Loss Table", OutputLanguage::text(2, "Multiple Losses"), "-1"});
    if (settings.Components.size() >= 2) tabs.push_back({"Composition", "Composition", "-2"});
    if (costTables) {
        for (const JunctionConstraintTab& tab : kJunctionConstraintTabs)
            if (std::find(constraintSets.begin(), constraintSets.end(), tab.Set) != constraintSets.end())
                tabs.push_back({tab.Key, OutputLanguage::text(2, tab.Caption), tab.Tag});
        tabs.push_back({"Database Sources", OutputLanguage::text(2, "Database Sources"), "-5"});
    }
    std::vector<std::pair<std::string, int16_t>> types;
    for (int16_t t = 1; t <= kMaxJctTypeCode; ++t) {
        if (!typeHasTable(t)) continue;
        if (std::none_of(rows.begin(), rows.end(), [t](const JunctionOutputRow& row) { return row.JctType == t; })) continue;
        types.emplace_back(COMPDATA::GetJunctionTypeName(t), t);
    }
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, t] : types)
        tabs.push_back({name + " Table", OutputLanguage::text(6, name.c_str()), std::to_string(t)});
    return tabs;
}

}  // namespace SOLVMOD
