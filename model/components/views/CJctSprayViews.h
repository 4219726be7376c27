// The spray discharge in the window controls: its rows of the global-edit grid, its column groups in the Model
// Data preferences list and the header cells of the Model Data grid.
#pragma once

#include <cstdint>

class CJctCommon;
class CJctSpray;

namespace platform::ui {
class Grid;
class ListBox;
}  // namespace platform::ui

namespace SprayViews {

// Renames the common row "Inlet Elevation" to "Elevation", drops "Outlet Elevation" and appends the spray's
// group and parameter rows.
void FillJctTypeGrid(platform::ui::Grid& GEGrid, const CJctSpray& spray, const CJctCommon& Parent);
void FillJctTypeMDSelection(const CJctSpray& spray, platform::ui::ListBox& LocalList, int& InsertLineNum);
// Header cells of one group from column GridCol + 1 on (GridCol advances), aligned by the group's kind.
void LoadJctTypeMDHeader(platform::ui::Grid& LocalGrid, int& GridCol, int16_t ParamNum);
int NumMDColumns(int16_t ParamNum);

}  // namespace SprayViews
