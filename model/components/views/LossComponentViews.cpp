#include "model/components/views/LossComponentViews.h"

#include "foundation/controls/CommonControls.h"
#include "model/components/LossComponentType.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

#include <algorithm>

namespace LossComponentViews {

namespace {

using Header = std::pair<std::string, std::string>;
using Headers_ = std::vector<Header>;

const Headers_ kLossModel = {{"Loss", "Model"}};
const Headers_ kLossValue = {{"Loss", "Value"}};
const Headers_ kCurveVariables = {{"Independent", "Variable"}, {"Ind. Variable", "Units"}, {"Dependent", "Variable"},
                                  {"Dep. Variable", "Units"}};
const Headers_ kConstants = {{"Loss", "Constant a"}, {"Loss", "Constant b"}, {"Loss", "Constant c"},
                             {"Loss", "Constant d"}, {"Loss", "Constant e"}};
const Headers_ kCdA = {{"CdA", ""}, {"CdA", "Units"}};
const Headers_ kBaseArea = {{"Base Area", ""}, {"Base Area", "Units"}};
const Headers_ kOptimization = {{"Optimization", "Level"}};
const Headers_ kConstraints = {{"Constraints", ""}};
const Headers_ kCostDatabase = {{"Jct. Cost", "Database"}};

}  // namespace

const std::vector<std::pair<const char*, int16_t>>& SelectableGroups(int16_t jctType) {
    static const std::vector<std::pair<const char*, int16_t>> orifice = {
        {"Orifice Type", 106}, {"Flow Area", 108}, {"R/D", 107}, {"CdA", 109}, {"Loss Model", 102},
        {"Loss Value", 103}, {"Base Area", 110}, {"Curve Fit Parameters", 104}, {"Polynomial Constants", 105},
        {"Optimization Level", 111}, {"Constraint List", 112}, {"Cost Database", 114}, {"Exit Orifice", 115},
        {"Exit Pressure", 116}, {"Exit Temperature", 117}};
    static const std::vector<std::pair<const char*, int16_t>> venturi = {
        {"Flow Area", 106}, {"CdA", 107}, {"Loss Model", 102}, {"Loss Value", 103}, {"Base Area", 108},
        {"Curve Fit Parameters", 104}, {"Polynomial Constants", 105}, {"Optimization Level", 109},
        {"Constraint List", 110}, {"Cost Database", 112}};
    static const std::vector<std::pair<const char*, int16_t>> screen = {
        {"Screen Type", 106}, {"Flow Area", 108}, {"R/D", 107}, {"CdA", 109}, {"Loss Model", 102},
        {"Loss Value", 103}, {"Base Area", 110}, {"Curve Fit Parameters", 104}, {"Polynomial Constants", 105},
        {"Optimization Level", 111}, {"Constraint List", 112}, {"Cost Database", 114}};
    static const std::vector<std::pair<const char*, int16_t>> genComp = {
        {"Loss Model", 102}, {"Loss Value", 103}, {"Base Area", 107}, {"CdA", 106}, {"Curve Fit Parameters", 104},
        {"Polynomial Constants", 105}, {"Optimization Level", 108}, {"Constraint List", 109}, {"Cost Database", 111}};
    static const std::vector<std::pair<const char*, int16_t>> none;
    switch (jctType) {
    case 12: return orifice;
    case 13: return venturi;
    case 14: return screen;
    case 20: return genComp;
    default: return none;
    }
}

std::vector<std::pair<std::string, std::string>> Headers(int16_t jctType, int16_t ParamNum) {
    switch (ParamNum) {
    case 102: return kLossModel;
    case 103: return kLossValue;
    case 104: return kCurveVariables;
    case 105: return kConstants;
    default: break;
    }
    switch (jctType) {
    case 12:
        switch (ParamNum) {
        case 106: return {{"Orifice", "Type"}};
        case 107: return {{"R/D", ""}};
        case 108: return {{"Flow Area", "Type"}, {"Dimension", ""}, {"Dimension", "Units"}};
        case 109: return kCdA;
        case 110: return kBaseArea;
        case 111: return kOptimization;
        case 112: return kConstraints;
        case 114: return kCostDatabase;
        case 115: return {{"Exit", "Orifice"}};
        case 116: return {{"Exit", "Pressure"}, {"Exit", "Pressure Units"}};
        case 117: return {{"Exit", "Temperature"}, {"Exit", "Temperature Units"}};
        default: return {};
        }
    case 13:
        switch (ParamNum) {
        case 106: return {{"Flow Area", ""}, {"Flow Area", "Units"}};
        case 107: return kCdA;
        case 108: return kBaseArea;
        case 109: return kOptimization;
        case 110: return kConstraints;
        case 112: return kCostDatabase;
        default: return {};
        }
    case 14:
        switch (ParamNum) {
        case 106: return {{"Screen", "Type"}};
        case 107: return {{"R/D", ""}};
        case 108: return {{"Flow", "Area"}, {"Flow Area", "Units"}};
        case 109: return kCdA;
        case 110: return kBaseArea;
        case 111: return kOptimization;
        case 112: return kConstraints;
        case 114: return kCostDatabase;
        default: return {};
        }
    case 20:
        switch (ParamNum) {
        case 106: return kCdA;
        case 107: return kBaseArea;
        case 108: return kOptimization;
        case 109: return kConstraints;
        case 111: return kCostDatabase;
        default: return {};
        }
    default: return {};
    }
}

void FillJctTypeGrid(platform::ui::Grid& GEGrid, const LossComponentType& type, const CJctCommon& Parent) {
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
    for (const ComponentGridRow& row : type.GlobalEditRows(Parent)) {
        if (row.Group) CommonControls::AddGlobalEditGroupRow(GEGrid, row.Name, "", 0);
        else CommonControls::AddGlobalEditParamRow(GEGrid, row.Name, row.Value, row.ActionCode > 0 ? std::to_string(row.ActionCode) : "", row.Id, row.Action);
    }
}

void FillJctTypeMDSelection(const LossComponentType& type, platform::ui::ListBox& LocalList, int& InsertLineNum) {
    for (const auto& [text, id] : SelectableGroups(type.TypeCode())) {
        ++InsertLineNum;
        const int at = std::min(InsertLineNum, LocalList.listCount());
        LocalList.AddItem(text, at);
        LocalList.setItemData(at, id);
    }
    for (int i = 0; i < LocalList.listCount(); ++i)
        if (type.MDParamIndex(static_cast<int16_t>(LocalList.itemData(i))) > 0) LocalList.setSelected(i, true);
}

void LoadJctTypeMDHeader(const LossComponentType& type, platform::ui::Grid& LocalGrid, int& GridCol, int16_t ParamNum) {
    for (const auto& [first, second] : Headers(type.TypeCode(), ParamNum)) {
        ++GridCol;
        if (LocalGrid.cols() <= GridCol) LocalGrid.setCols(GridCol + 1);
        LocalGrid.setTextMatrix(0, GridCol, second.empty() ? first : first + "\r\n" + second);
    }
}

}  // namespace LossComponentViews
