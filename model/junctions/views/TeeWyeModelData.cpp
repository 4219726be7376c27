#include "model/junctions/views/TeeWyeModelData.h"

#include <cstdlib>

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

std::string typeText(int16_t type) {
    switch (type) {
    case 0: return "Tee - Sharp, Straight Run";
    case 1: return "Tee - Rounded, Straight Run";
    case 2: return "Tee - Sharp Area Change Run";
    case 3: return "Symmetrical Wye";
    default: return {};
    }
}

std::string lossTypeText(int16_t lossType) {
    switch (lossType) {
    case 0: return "Noriel 2.0 (post-loss)";
    case 1: return "Detailed";
    case 2: return "Simple (no loss)";
    default: return {};
    }
}

std::string optimizationText(int16_t level) {
    switch (level) {
    case 2: return "Cost Report Only";
    case 3: return "Cost in Objective";
    case 5: return "Optimized";
    default: return "None";
    }
}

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
    std::string cell;
    switch (ParamNum) {
    case 102: cell = typeText(tee.TYType); break;
    case 103:
        if (tee.Angle > 0) cell = std::to_string(tee.Angle);
        break;
    case 104:
        // Legs in their fixed positions, numbers without their signs; an empty leg shows "None".
        for (int16_t leg = 1; leg <= 3; ++leg) {
            const int16_t number = Parent.PipeNumber(leg);
            if (leg > 1) cell += ", ";
            cell += number == 0 ? std::string{"None"} : std::to_string(std::abs(number));
        }
        break;
    case 105: cell = lossTypeText(tee.LossType); break;
    case 106: cell = optimizationText(tee.OptimizeFlag); break;
    case 107: cell = tee.JctCostDBDesc; break;
    default: return;
    }
    ClipString += "\t" + cell;
}

}  // namespace TeeWyeModelData
