#include "model/compressors/views/CompressorViews.h"

#include "foundation/controls/CommonControls.h"
#include "model/compressors/CJctCompressor.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

#include <utility>
#include <vector>

namespace CompressorViews {

namespace {

const std::vector<std::pair<const char*, int16_t>>& selectableGroups() {
    static const std::vector<std::pair<const char*, int16_t>> groups = {
        {"Special Condition", 101}, {"Comp./Fan Type", 102}, {"Design Flow", 105}, {"Current Configuration", 103},
        {"Curve Fit Parameters", 118}, {"Comp./Fan Curve Constants", 119}, {"Efficiency Curve Constants", 121},
        {"Added Pressure Type", 151}, {"Runout Flow", 123}, {"Speed", 106}, {"Control Discharge", 152},
        {"Compressor/Fan Control Type", 107}, {"Compression Process", 124}, {"Compressor/Fan Curve Density", 114},
        {"Nominal Efficiency", 128}, {"Optimization Level", 115}, {"Constraint List", 117}};
    return groups;
}

std::vector<std::pair<const char*, const char*>> headers(int16_t id) {
    switch (id) {
    case 102: return {{"Pump", "Type"}};
    case 103: return {{"Current", "Configuration"}};
    case 105: return {{"Design Flow", "Rate"}, {"Design Flow", "Rate Units"}};
    case 106: return {{"Speed", nullptr}};
    case 107: return {{"Control When", "Exceeded Only"}};
    case 111: return {{"Current", "Seal Drag"}, {"Seal", "Drag"}, {"Seal Drag", "Units"}};
    case 112: return {{"Shaft", "Size"}, {"Shaft", "Size Units"}};
    case 113: return {{"Max Impeller", "Diameter"}, {"Min Impeller", "Diameter"}, {"Max/Min Impeller", "Diameter Units"}};
    case 114: return {{"Comp./Fan", "Curve Density"}, {"Comp./Fan", "Curve Den. Units"}};
    case 115: return {{"Optimization", "Level"}};
    case 116: return {{"Pump", "List"}};
    case 117: return {{"Constraints", nullptr}};
    case 118: return {{"Independent", "Variable"}, {"Ind. Variable", "Units"}, {"Dependent", "Variable"}, {"Dep. Variable", "Units"}};
    case 119: return {{"Comp./Fan Curve", "Constant a"}, {"Comp./Fan Curve", "Constant b"}, {"Comp./Fan Curve", "Constant c"},
                      {"Comp./Fan Curve", "Constant d"}, {"Comp./Fan Curve", "Constant e"}};
    case 121: return {{"Efficiency Curve", "Constant a"}, {"Efficiency Curve", "Constant b"}, {"Efficiency Curve", "Constant c"},
                      {"Efficiency Curve", "Constant d"}, {"Efficiency Curve", "Constant e"}};
    case 123: return {{"Runout Flow", "Rate"}, {"Runout Flow", "Rate Units"}};
    case 124: return {{"Compression", "Process"}};
    case 128: return {{"Nominal", "Efficiency"}, {"Nominal", "Eff. Units"}};
    case 142: return {{"First Transient", "Data Exists"}};
    case 143: return {{"Second Transient", "Data Exists"}};
    case 144: return {{"Absolute", "Transient Data"}};
    case 145: return {{"Transient", "Special Condition"}};
    case 146: return {{"Repeat", "Transient"}};
    case 147: return {{"Transient", "Start"}};
    case 148: return {{"First", "Event"}};
    case 149: return {{"Second", "Event"}};
    case 151: return {{"Added Press.", "Type"}};
    case 152: return {{"Control", "Discharge"}, {"Control", "Discharge Units"}, {"Control", "Type"}};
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

void FillJctTypeMDSelection(const CJctCompressor& compressor, platform::ui::ListBox& LocalList, int& InsertLineNum) {
    for (const auto& [text, id] : selectableGroups()) {
        ++InsertLineNum;
        const int at = std::min(InsertLineNum, LocalList.listCount());
        LocalList.AddItem(text, at);
        LocalList.setItemData(at, id);
    }
    for (int i = 0; i < LocalList.listCount(); ++i)
        if (compressor.MDParamIndex(static_cast<int16_t>(LocalList.itemData(i))) > 0) LocalList.setSelected(i, true);
}

void FillJctTypeGrid(platform::ui::Grid& GEGrid, const CJctCompressor& compressor, const CJctCommon& Parent) {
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
    for (const CompressorGridRow& row : compressor.GlobalEditRows(Parent)) {
        if (row.Group) CommonControls::AddGlobalEditGroupRow(GEGrid, row.Name, "", 0);
        else CommonControls::AddGlobalEditParamRow(GEGrid, row.Name, row.Value, row.ActionCode > 0 ? std::to_string(row.ActionCode) : "", row.Id, row.Action);
    }
}

}  // namespace CompressorViews
