// The heat exchanger in the window controls: its rows of the global-edit grid, its column groups in the Model
// Data preferences list and the header cells of the Model Data grid.
#pragma once

#include <cstdint>

class CJctCommon;
class CJctHeatExch;

namespace platform::ui {
class Grid;
class ListBox;
}  // namespace platform::ui

namespace HeatExchViews {

// Renames the common row "Inlet Elevation" to "Elevation", drops "Outlet Elevation" and appends the heat
// exchanger's group and parameter rows.
void FillJctTypeGrid(platform::ui::Grid& GEGrid, const CJctHeatExch& hex, const CJctCommon& Parent);
// Inserts the selectable groups after InsertLineNum (which advances) and ticks those in the exchanger's list.
void FillJctTypeMDSelection(const CJctHeatExch& hex, platform::ui::ListBox& LocalList, int& InsertLineNum);
// Writes the header cells (row 0; two lines joined by a line break) of one group from column GridCol + 1 on;
// GridCol advances by the group's columns.
void LoadJctTypeMDHeader(platform::ui::Grid& LocalGrid, int& GridCol, int16_t ParamNum);
int NumMDColumns(int16_t ParamNum);

}  // namespace HeatExchViews
