#include "model/components/views/CJctHeatExchViews.h"

#include "foundation/controls/CommonControls.h"
#include "model/components/CJctHeatExch.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace HeatExchViews {

namespace {

const std::vector<std::pair<const char*, int16_t>>& selectableGroups() {
    static const std::vector<std::pair<const char*, int16_t>> groups = {
        {"Heat Exchanger Type", 106}, {"Loss Model", 102}, {"Loss Value", 103}, {"Base Area", 115},
        {"Curve Fit Parameters", 104}, {"Polynomial Constants", 105}, {"Heat Rate", 107},
        {"Discharge Temperature", 108}, {"Heat Rate Variable", 129}, {"Temperature Rise", 127},
        {"Enthalpy Rise", 128}, {"Heat Transfer Area", 112}, {"Overall U", 113}, {"2nd Flow Rate", 109},
        {"2nd Inlet Temperature", 111}, {"2nd Specific Heat", 110}, {"Design Factor Heat Transfer", 114},
        {"Optimization Level", 116}, {"Cost Database", 118}};
    return groups;
}

std::vector<std::pair<const char*, const char*>> headers(int16_t id) {
    switch (id) {
    case 102: return {{"Loss", "Model"}};
    case 103: return {{"Loss", "Value"}};
    case 104: return {{"Independent", "Variable"}, {"Ind. Variable", "Units"}, {"Dependent", "Variable"}, {"Dep. Variable", "Units"}};
    case 105: return {{"Loss", "Constant a"}, {"Loss", "Constant b"}, {"Loss", "Constant c"}, {"Loss", "Constant d"},
                      {"Loss", "Constant e"}};
    case 106: return {{"Type", nullptr}};
    case 107: return {{"Heat Rate", nullptr}, {"Heat Rate", "Units"}};
    case 108: return {{"Discharge Temperature", nullptr}, {"Discharge Temperature", "Units"}};
    case 127: return {{"Temperature Rise", nullptr}, {"Temperature Rise", "Units"}};
    case 128: return {{"Enthalpy Rise", nullptr}, {"Enthalpy Rise", "Units"}};
    case 109: return {{"2nd Flow Rate", nullptr}, {"2nd Flow Rate", "Units"}};
    case 110: return {{"2nd Specific Heat", nullptr}, {"2nd Specific Heat", "Units"}};
    case 111: return {{"2nd Inlet Temp", nullptr}, {"2nd Inlet Temp", "Units"}};
    case 112: return {{"Heat Transfer", "Area"}, {"Heat Transfer", "Area Units"}};
    case 113: return {{"Overall U", nullptr}, {"Overall U", "Units"}};
    case 114: return {{"Design Factor", "Heat Transfer"}};
    case 115: return {{"Base Area", nullptr}, {"Base Area", "Units"}};
    case 116: return {{"Optimization", "Level"}};
    case 118: return {{"Jct. Cost", "Database"}};
    case 129: return {{"Heat Rate", "Variable"}};
    default: return {};
    }
}

}  // namespace

int NumMDColumns(int16_t ParamNum) { return static_cast<int>(headers(ParamNum).size()); }

void LoadJctTypeMDHeader(platform::ui::Grid& LocalGrid, int& GridCol, int16_t ParamNum) {
    for (const auto& [first, second] : headers(ParamNum)) {
        ++GridCol;
        if (LocalGrid.cols() <= GridCol) LocalGrid.setCols(GridCol + 1);
        LocalGrid.setTextMatrix(0, GridCol, second ? std::string(first) + "\r\n" + second : std::string(first));
    }
}

void FillJctTypeMDSelection(const CJctHeatExch& hex, platform::ui::ListBox& LocalList, int& InsertLineNum) {
    for (const auto& [text, id] : selectableGroups()) {
        ++InsertLineNum;
        const int at = std::min(InsertLineNum, LocalList.listCount());
        LocalList.AddItem(text, at);
        LocalList.setItemData(at, id);
    }
    for (int i = 0; i < LocalList.listCount(); ++i)
        if (hex.MDParamIndex(static_cast<int16_t>(LocalList.itemData(i))) > 0) LocalList.setSelected(i, true);
}

void FillJctTypeGrid(platform::ui::Grid& GEGrid, const CJctHeatExch& hex, const CJctCommon& Parent) {
    for (int row = GEGrid.rows() - 1; row >= GEGrid.fixedRows(); --row) {
        for (int col = 0; col < GEGrid.cols(); ++col) {
            const std::string& text = GEGrid.textMatrix(row, col);
            if (text == "Outlet Elevation") {
                GEGrid.RemoveItem(row);
                break;
            }
            if (text == "Inlet Elevation") GEGrid.setTextMatrix(row, col, "Elevation");
        }
    }
    for (const CompressorGridRow& row : hex.GlobalEditRows(Parent)) {
        if (row.Group) CommonControls::AddGlobalEditGroupRow(GEGrid, row.Name, "", 0);
        else CommonControls::AddGlobalEditParamRow(GEGrid, row.Name, row.Value, row.ActionCode > 0 ? std::to_string(row.ActionCode) : "", row.Id, row.Action);
    }
}

}  // namespace HeatExchViews
