// Helpers of the Output window's arrangement that the tables use: whether a junction type has any junction
// shown, and the saving of cell colours so that coloured cells move with their rows when a table is sorted.
#pragma once

#include "platform/ui/Grid.h"

#include <cstdint>
#include <utility>
#include <vector>

class Model;

namespace OUTPUT {

// One junction as the window test reads it.
struct JunctionShown {
    int16_t JctType = 0;
    bool ShowInOutput = true;
    bool ShowInModelData = true;
};

// window 3 the Output window (ShowInOutput), 2 the Model Data window (ShowInModelData); any other false.
bool AnyJunctionOfTypeShown(int16_t jctType, int16_t window, const std::vector<JunctionShown>& junctions);
// The same over the model's junctions 1..NumJcts.
bool AnyJunctionOfTypeShown(const Model& model, int16_t jctType, int16_t window);

// One list of (column, background colour) per data row; index 0 unused.
using RowColorList = std::vector<std::pair<int, int32_t>>;
void SaveGridCellColors(platform::ui::Grid& grid, std::vector<RowColorList>& colorLists);
void RestoreRowCellColors(platform::ui::Grid& grid, const RowColorList& colorList, int row);

}  // namespace OUTPUT
