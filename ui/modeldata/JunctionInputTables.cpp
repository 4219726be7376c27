#include "ui/modeldata/JunctionInputTables.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/views/JctModelData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tabs.h"
#include "files/CScenarioManager.h"
#include "files/ScenarioDifferences.h"
#include "ui/modeldata/GenerationRows.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/modeldata/PipeInputTable.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

namespace INPUTMOD {

namespace {

constexpr int kRowTwips = 225;
constexpr int kHeaderTwips = 425;
constexpr int kHeaderColumns = 100;

const CJctCommon* jctAt(const Model& model, int16_t index) {
    if (index < 1 || static_cast<size_t>(index) >= model.JunctionList().Junctions.size()) return nullptr;
    return model.JunctionList().Junctions[static_cast<size_t>(index)].get();
}

bool anyListed(const Model& model, int16_t jctType) {
    for (size_t p = 1; p < ModelDataState().SortedJctIndex.size(); ++p)
        if (const CJctCommon* jct = jctAt(model, ModelDataState().SortedJctIndex[p]); jct && jct->JctType == jctType && jct->ShowInModelData)
            return true;
    return false;
}

platform::ui::Grid* gridOf(const std::vector<platform::ui::Grid*>& grids, int16_t jctType) {
    return jctType >= 0 && static_cast<size_t>(jctType) < grids.size() ? grids[static_cast<size_t>(jctType)] : nullptr;
}

}  // namespace

int16_t NextJctOfType(const Model& model, int16_t jctType, int32_t& position, int16_t& index, int16_t& number) {
    for (int32_t p = std::max(position, 1); static_cast<size_t>(p) < ModelDataState().SortedJctIndex.size(); ++p) {
        const CJctCommon* jct = jctAt(model, ModelDataState().SortedJctIndex[static_cast<size_t>(p)]);
        if (!jct || jct->JctType != jctType) continue;
        index = ModelDataState().SortedJctIndex[static_cast<size_t>(p)];
        number = jct->Number();
        position = p + 1;
        return jct->JctTypeIndex;
    }
    index = 0;
    number = 0;
    return 0;
}

int FillJctTypeGrid(const Model& model, int16_t jctType, platform::ui::Grid& grid) {
    grid.setRows(0);
    grid.setCols(0);
    if (jctType < 1 || jctType > kMaxJctTypeCode || model.JunctionList().NumJctsOfType[static_cast<size_t>(jctType)] == 0 || !JunctionsProgramState().TemplateJct) {
        grid.setVisible(false);
        return 0;
    }
    const bool ancestors = ModelDataState().ModelDataPrefs.MDDisplayType == 1;
    const bool colours = ModelDataState().ModelDataPrefs.MDNumScenarioColors > 0;
    grid.setRows(1);
    grid.setCols(kHeaderColumns);
    LoadMDHeader(*JunctionsProgramState().TemplateJct, jctType, grid);
    // The scratch junction holds each ancestor generation while its row is written.
    auto scratch = std::make_shared<CJctCommon>();
    scratch->ThisIsATempObj = true;
    scratch->InitializeJctType(jctType);
    if (!model.JunctionList().Junctions.empty()) model.JunctionList().Junctions[0] = scratch;
    int r = 0;
    int32_t position = 1;
    int16_t index = 0, number = 0;
    while (NextJctOfType(model, jctType, position, index, number) != 0 || index != 0) {
        const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(index)];
        if (!jct->ShowInModelData) continue;
        const std::vector<ScenarioGeneration> generations =
            ancestors ? ObjectGenerations(model, ScenarioDifferences::kJunction, number) : std::vector<ScenarioGeneration>{};
        if (generations.empty()) {
            ++r;
            grid.AddItem("");
            FillMDGrid(*jct, r, grid, "");
            if (ancestors) SetGroupBorder(grid, r, true);
            continue;
        }
        for (const ScenarioGeneration& generation : generations) {
            scratch->ParseData(model.PipeGroups(), model.RawData(), generation.Data, false, 0);
            ++r;
            grid.AddItem("");
            FillMDGrid(*scratch, r, grid, generation.Name);
            grid.setRowData(r, 0);
            if (colours && grid.cols() > 1)
                grid.setCellBackColor(r, 1, r, grid.cols() - 1, GenerationRowColor(model, grid, generation.Path));
        }
        grid.setRowData(r, index);
        // Every junction group ends with its border, the grid's last one included.
        SetGroupBorder(grid, r, true);
    }
    if (r == 0) {
        grid.setVisible(false);
        return 0;
    }
    for (int row = 0; row < grid.rows(); ++row) grid.setRowHeight(row, row == 0 ? kHeaderTwips : kRowTwips);
    grid.autoSize(0, grid.cols() - 1);
    grid.setCellAlignment(1, 0, grid.rows() - 1, 0,
                          ancestors ? platform::ui::flexAlignLeftBottom : platform::ui::flexAlignCenterBottom);
    grid.select(0, 0, 0, 0);
    return r;
}

void RefreshJctRow(const Model& model, int16_t jctType, platform::ui::Grid& grid, int gridRow) {
    if (gridRow < 1 || gridRow >= grid.rows()) return;
    const int16_t index = static_cast<int16_t>(grid.rowData(gridRow));
    const CJctCommon* found = jctAt(model, index);
    if (!found || !found->ShowInModelData || found->JctType != jctType) return;
    CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(index)];
    if (ModelDataState().ModelDataPrefs.MDDisplayType != 1) {
        FillMDGrid(jct, gridRow, grid, "");
        grid.setCellAlignment(gridRow, 0, gridRow, 0, platform::ui::flexAlignCenterBottom);
        return;
    }
    const CScenario* active = model.Files().ScenarioManager ? model.Files().ScenarioManager->ActiveScenario() : nullptr;
    FillMDGrid(jct, gridRow, grid, active ? active->Name : std::string());
    grid.setCellAlignment(gridRow, 0, gridRow, 0, platform::ui::flexAlignLeftBottom);
    const int32_t colour = CurrentRowColor(grid);
    if (grid.cols() > 1) grid.setCellBackColor(gridRow, 1, gridRow, grid.cols() - 1, colour);
    SetGroupBorder(grid, gridRow, gridRow != grid.rows() - 1);
    if (ModelDataState().ModelDataPrefs.MDChangeType > 0) CommonControls::MarkChangedGridCells(grid, gridRow, colour);
}

void FillJctTables(const Model& model, platform::ui::TabStrip& tabs, const std::vector<platform::ui::Grid*>& grids) {
    std::vector<std::pair<std::string, int16_t>> names;
    for (int16_t k = 1; k <= kMaxJctTypeCode; ++k) names.emplace_back(COMPDATA::GetJunctionTypeName(k), k);
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    tabs.setVisible(false);
    tabs.Clear();
    for (const auto& [name, k] : names) {
        if (Version::IsJctTypeAvailable(k) == 0) continue;
        if (platform::ui::Grid* grid = gridOf(grids, k)) grid->setVisible(false);
        if (!anyListed(model, k)) continue;
        const int tab = tabs.Add(-1, name + " Table", name);
        tabs.setTag(tab, std::to_string(k));
    }
    const int transient = tabs.Add(-1, "Junction Transient Data", "Transient Data");
    tabs.setTag(transient, "0");

    for (int16_t k = 1; k <= kMaxJctTypeCode; ++k) {
        platform::ui::Grid* grid = gridOf(grids, k);
        if (!grid || Version::IsJctTypeAvailable(k) == 0 || !anyListed(model, k)) continue;
        FillJctTypeGrid(model, k, *grid);
    }
    tabs.setVisible(true);
    for (int16_t k = 1; k <= kMaxJctTypeCode; ++k) {
        platform::ui::Grid* grid = gridOf(grids, k);
        if (!grid || Version::IsJctTypeAvailable(k) == 0 || !anyListed(model, k)) continue;
        if (grid->cols() < 2) {
            const int tab = tabs.findKey(COMPDATA::GetJunctionTypeName(k) + " Table");
            if (tab > 0) tabs.Remove(tab);
        } else {
            if (ModelDataState().ModelDataPrefs.MDChangeType > 0 && ModelDataState().ModelDataPrefs.MDDisplayType == 1)
                CommonControls::MarkChangedGridCells(*grid, 0, 0);
            grid->setVisible(true);
        }
    }
}

}  // namespace INPUTMOD
