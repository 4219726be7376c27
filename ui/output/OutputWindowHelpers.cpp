// Output window arrangement helpers used by the tables.
#include "ui/output/OutputWindowHelpers.h"

#include "files/Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"

namespace OUTPUT {

namespace {

constexpr int16_t kModelDataWindow = 2;
constexpr int16_t kOutputWindow = 3;

}  // namespace

bool AnyJunctionOfTypeShown(int16_t jctType, int16_t window, const std::vector<JunctionShown>& junctions) {
    if (window != kOutputWindow && window != kModelDataWindow) return false;
    for (const JunctionShown& jct : junctions) {
        if (jct.JctType != jctType) continue;
        if (window == kOutputWindow ? jct.ShowInOutput : jct.ShowInModelData) return true;
    }
    return false;
}

bool AnyJunctionOfTypeShown(const Model& model, int16_t jctType, int16_t window) {
    std::vector<JunctionShown> shown;
    const JunctionsModelModuleState& junctions = model.JunctionList();
    for (size_t j = 1; j < junctions.Junctions.size(); ++j)
        if (const CJctCommon* jct = junctions.Junctions[j].get()) shown.push_back({jct->JctType, jct->ShowInOutput, jct->ShowInModelData});
    return AnyJunctionOfTypeShown(jctType, window, shown);
}

void SaveGridCellColors(platform::ui::Grid& grid, std::vector<RowColorList>& colorLists) {
    colorLists.assign(static_cast<size_t>(std::max(grid.rows(), 1)), RowColorList{});
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 1; c < grid.cols(); ++c) {
            const int32_t colour = grid.cell(r, c).backColor;
            // Cells without a colour of their own hold -1 (the grid's colour) or 0.
            if (colour != 0 && colour != -1) colorLists[static_cast<size_t>(r)].emplace_back(c, colour);
        }
}

void RestoreRowCellColors(platform::ui::Grid& grid, const RowColorList& colorList, int row) {
    if (colorList.empty() || row < 1 || row >= grid.rows()) return;
    for (const auto& [col, colour] : colorList)
        if (col >= 0 && col < grid.cols()) grid.setCellBackColor(row, col, row, col, colour);
}

}  // namespace OUTPUT
