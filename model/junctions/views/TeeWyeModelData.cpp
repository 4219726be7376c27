#include "model/junctions/views/TeeWyeModelData.h"

namespace TeeWyeModelData {

namespace {

struct Heading {
    int16_t param;
    const char* first;
    const char* second;
    int alignment;
};

constexpr Heading kHeadings[] = {
    {102, "Tee/Wye", "Type", platform::ui::flexAlignLeftCenter},
    {103, "Angle", nullptr, platform::ui::flexAlignRightCenter},
    {104, "Pipes", "A, B, C", platform::ui::flexAlignLeftCenter},
    {105, "Loss", "Type", platform::ui::flexAlignLeftCenter},
    {106, "Optimization", "Level", platform::ui::flexAlignCenterCenter},
    {107, "Jct. Cost", "Database", platform::ui::flexAlignLeftCenter},
};

}  // namespace

void LoadJctTypeMDHeader(platform::ui::Grid& LocalGrid, int& GridCol, int16_t ParamNum) {
    for (const Heading& heading : kHeadings) {
        if (heading.param != ParamNum) continue;
        ++GridCol;
        if (LocalGrid.cols() <= GridCol) LocalGrid.setCols(GridCol + 1);
        LocalGrid.setTextMatrix(0, GridCol, heading.second ? std::string(heading.first) + "\r\n" + heading.second
                                                           : std::string(heading.first));
        LocalGrid.setFixedAlignment(GridCol, platform::ui::flexAlignCenterCenter);
        LocalGrid.setColAlignment(GridCol, heading.alignment);
        return;
    }
}

void FillJctTypeMDGrid(const CJctCommon& Parent, const CJctTeeWye& tee, int16_t ParamNum, std::string& ClipString) {
    for (const std::string& cell : tee.JctTypeMDCells(Parent, ParamNum)) ClipString += "\t" + cell;
}

}  // namespace TeeWyeModelData
