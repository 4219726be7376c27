// The orifice, screen, venturi and general component in the window controls: their rows of the global-edit
// grid, their column groups in the Model Data preferences list and the header cells of the Model Data grid.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CJctCommon;
class LossComponentType;

namespace platform::ui {
class Grid;
class ListBox;
}  // namespace platform::ui

namespace LossComponentViews {

// The selectable column groups of a type (text and code, in list order); none for another type code.
const std::vector<std::pair<const char*, int16_t>>& SelectableGroups(int16_t jctType);
// The header of each column of a group, first and second line (the second may be empty).
std::vector<std::pair<std::string, std::string>> Headers(int16_t jctType, int16_t ParamNum);

// Renames the common rows "Inlet Elevation" to "Elevation", drops "Outlet Elevation" and appends the type's
// group and parameter rows.
void FillJctTypeGrid(platform::ui::Grid& GEGrid, const LossComponentType& type, const CJctCommon& Parent);
// Inserts the selectable groups after InsertLineNum (which advances) and ticks every list item whose code the
// type's list holds.
void FillJctTypeMDSelection(const LossComponentType& type, platform::ui::ListBox& LocalList, int& InsertLineNum);
// Writes the header cells (row 0; two lines joined by a line break) of one group from column GridCol + 1 on;
// GridCol advances by the group's columns. A code the type does not know writes nothing.
void LoadJctTypeMDHeader(const LossComponentType& type, platform::ui::Grid& LocalGrid, int& GridCol, int16_t ParamNum);

}  // namespace LossComponentViews
