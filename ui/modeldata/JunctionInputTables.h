// The Model Data window's junction section: one tab and grid per junction type with a listed junction, tabs in
// the order of the type names, rows in junction number order, one per generation in the ancestor display.
#pragma once

#include <cstdint>
#include <vector>

#include "files/Model.h"

namespace platform::ui {
class Grid;
class TabStrip;
}  // namespace platform::ui

namespace INPUTMOD {

// The next junction of type jctType at or after `position` in the sorted junction list: returns its type index
// and sets index and number, leaving position after it; past the end 0, with index and number 0.
int16_t NextJctOfType(const Model& model, int16_t jctType, int32_t& position, int16_t& index, int16_t& number);
// Fills type jctType's grid from its listed junctions; returns the number of rows written (the grid is hidden
// when none).
int FillJctTypeGrid(const Model& model, int16_t jctType, platform::ui::Grid& grid);
// Rewrites the junction whose row data stands at gridRow of type jctType's grid (a listed junction only).
void RefreshJctRow(const Model& model, int16_t jctType, platform::ui::Grid& grid, int gridRow);
// Rebuilds the tabs and every offered type's grid; grids[k] is type k's grid (null for a type without one).
void FillJctTables(const Model& model, platform::ui::TabStrip& tabs, const std::vector<platform::ui::Grid*>& grids);

}  // namespace INPUTMOD
