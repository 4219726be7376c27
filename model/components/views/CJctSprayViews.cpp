#include "model/components/views/CJctSprayViews.h"

#include "model/compressors/views/ComponentViewFill.h"
#include "model/components/CJctSpray.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace SprayViews {

namespace {

const std::vector<std::pair<const char*, int16_t>>& selectableGroups() {
    static const std::vector<std::pair<const char*, int16_t>> groups = {
        {"Special Condition", 101}, {"Spray Type", 102}, {"Flow Area", 109}, {"Exit Pressure", 107},
        {"Exit Temperature", 108}, {"CdA", 126}, {"Loss Model", 103}, {"Loss Value", 104},
        {"Curve Fit Parameters", 105}, {"Polynomial Constants", 106}, {"# Sparger Holes", 112},
        {"Pipe K Factors", 113}, {"Pipe Elevation Deltas", 114}, {"Optimization Level", 115},
        {"Constraint List", 116}, {"Cost Database", 117}};
    return groups;
}

struct Header {
    std::string first;
    std::string second;
};

std::vector<Header> headers(int16_t id) {
    switch (id) {
    case 102: return {{"Spray", "Type"}};
    case 103: return {{"Loss", "Model"}};
    case 104: return {{"Loss", "Value"}};
    case 105: return {{"Independent", "Variable"}, {"Ind. Variable", "Units"}, {"Dependent", "Variable"}, {"Dep. Variable", "Units"}};
    case 106: return {{"Loss", "Constant a"}, {"Loss", "Constant b"}, {"Loss", "Constant c"}, {"Loss", "Constant d"},
                      {"Loss", "Constant e"}};
    case 107: return {{"Exit Pressure", ""}, {"Exit Pressure", "Units"}};
    case 108: return {{"Exit Temperature", ""}, {"Exit Temperature", "Units"}};
    case 109: return {{"Flow Area", ""}, {"Flow Area", "Units"}};
    case 112: return {{"Number", "of Holes"}};
    case 113: {
        std::vector<Header> pipes;
        for (int i = 1; i <= 4; ++i) pipes.push_back({"(Pipe #" + std::to_string(i) + ")", "K In, K Out"});
        return pipes;
    }
    case 114: {
        std::vector<Header> pipes;
        for (int i = 1; i <= 4; ++i) pipes.push_back({"(Pipe #" + std::to_string(i) + ")", "Elev. Delta"});
        pipes.push_back({"Elev. Delta", "Units"});
        return pipes;
    }
    case 115: return {{"Optimization", "Level"}};
    case 116: return {{"Constraints", ""}};
    case 117: return {{"Jct. Cost", "Database"}};
    case 118: return {{"First Transient", "Data"}};
    case 119: return {{"Second Transient", "Data"}};
    case 120: return {{"Absolute", "Transient Data"}};
    case 121: return {{"Transient", "Special Condition"}};
    case 122: return {{"Repeat", "Transient"}};
    case 123: return {{"Transient", "Start"}};
    case 124: return {{"First", "Event"}};
    case 125: return {{"Second", "Event"}};
    case 126: return {{"CdA", ""}, {"CdA", "Units"}};
    default: return {};
    }
}

// Numbers right, the optimization level centred, texts left; a value-and-units group has its value first.
int columnAlignment(int16_t id, size_t column) {
    using namespace platform::ui;
    if (id == 104 || id == 105 || id == 106 || id == 112 || (id >= 118 && id <= 125)) return flexAlignRightCenter;
    if ((id == 107 || id == 108 || id == 109 || id == 126) && column == 0) return flexAlignRightCenter;
    if (id == 115) return flexAlignCenterCenter;
    return flexAlignLeftCenter;
}

}  // namespace

int NumMDColumns(int16_t ParamNum) { return static_cast<int>(headers(ParamNum).size()); }

void LoadJctTypeMDHeader(platform::ui::Grid& LocalGrid, int& GridCol, int16_t ParamNum) {
    const std::vector<Header> list = headers(ParamNum);
    for (size_t i = 0; i < list.size(); ++i) {
        ++GridCol;
        if (LocalGrid.cols() <= GridCol) LocalGrid.setCols(GridCol + 1);
        const Header& h = list[i];
        LocalGrid.setTextMatrix(0, GridCol, h.second.empty() ? h.first : h.first + "\r\n" + h.second);
        LocalGrid.setColAlignment(GridCol, columnAlignment(ParamNum, i));
        LocalGrid.setCellAlignment(0, GridCol, 0, GridCol, platform::ui::flexAlignCenterTop);
    }
}

void FillJctTypeMDSelection(const CJctSpray& spray, platform::ui::ListBox& LocalList, int& InsertLineNum) {
    ComponentViewFill::FillMDSelection(LocalList, InsertLineNum, selectableGroups(),
                                       [&](int16_t id) { return spray.MDParamIndex(id) > 0; });
}

void FillJctTypeGrid(platform::ui::Grid& GEGrid, const CJctSpray& spray, const CJctCommon& Parent) {
    // The constraint row carries 3 in its action column's data (the global-edit dialog's list action).
    ComponentViewFill::FillGrid(GEGrid, spray.GlobalEditRows(Parent), [](const CompressorGridRow& row) {
        return row.Id == 116 ? std::string("3") : row.ActionCode > 0 ? std::to_string(row.ActionCode) : std::string("0");
    });
}

}  // namespace SprayViews
