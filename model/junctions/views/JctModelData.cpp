#include "model/junctions/views/JctModelData.h"

#include "model/junctions/views/JctMDSelection.h"

#include <vector>

void LoadMDHeader(const CJctCommon& TemplateJct, int16_t LocalJctType, platform::ui::Grid& LocalGrid) {
    const CJctType* type = TemplateJct.TypedObject(LocalJctType);
    if (!type) return;
    if (LocalGrid.rows() < 1) LocalGrid.setRows(1);
    if (LocalGrid.cols() < 1) LocalGrid.setCols(1);
    LocalGrid.setTextMatrix(0, 0, type->JctTypeName);
    int col = 0;
    for (int16_t i = 1; i <= type->NumMDParams(); ++i) {
        const int16_t param = type->MDParam(i);
        std::vector<std::string> headings = JctCommonMDHeadings(param);
        if (headings.empty()) headings = type->JctTypeMDHeadings(param);
        for (const std::string& heading : headings) {
            if (col >= LocalGrid.cols() - 2) LocalGrid.setCols(LocalGrid.cols() + 10);
            ++col;
            LocalGrid.setTextMatrix(0, col, heading);
        }
    }
    LocalGrid.setCols(col + 1);
}

void FillMDGrid(CJctCommon& Jct, int GridRow, platform::ui::Grid& LocalGrid, const std::string& ScenarioName) {
    if (GridRow < 0) return;
    Jct.TransferMDSettings();
    if (LocalGrid.rows() <= GridRow) LocalGrid.setRows(GridRow + 1);
    LocalGrid.setClip(GridRow, 0, Jct.MDRowText(ScenarioName));
    LocalGrid.setRowData(GridRow, Jct.JctIndex());
}

int FillMDSelection(const CJctCommon& TemplateJct, platform::ui::ListBox& LocalList, int16_t LocalJctType) {
    static const std::pair<const char*, int16_t> kCommon[] = {
        {"Junction Name", 2},       {"Junction Defined", 9}, {"Elevation", 5},        {"Design Factor", 14},
        {"Initial Pressure", 6},    {"Initial Temperature", 7}, {"Connected Pipes", 10}, {"Database Source", 3},
        {"Show Number/Name", 4},    {"Show On Workspace", 11}, {"Show In Output", 12}, {"Show On Visual Report", 13}};
    LocalList.Clear();
    for (const auto& [text, param] : kCommon) {
        LocalList.AddItem(text);
        LocalList.setItemData(LocalList.listCount() - 1, param);
    }
    if (const CJctType* type = TemplateJct.TypedObject(LocalJctType)) {
        int at = 7;
        FillJctTypeMDSelection(*type, LocalList, at);
    }
    return 12;
}
