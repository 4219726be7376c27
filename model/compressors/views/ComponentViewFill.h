// What the component types' views share: the Model Data group list with the type's groups selected, and the
// global-edit grid rows after the common rows, with the single elevation of a component.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/compressors/CJctCompressor.h"

namespace platform::ui {
class Grid;
class ListBox;
}  // namespace platform::ui

namespace ComponentViewFill {

using SelectableGroups = std::vector<std::pair<const char*, int16_t>>;
// Each column's heading: its first line and, when not null, its second.
using HeaderCells = std::vector<std::pair<const char*, const char*>>;

// Adds a heading column per cell after GridCol (which moves on past them), widening the grid as needed.
void LoadMDHeader(platform::ui::Grid& LocalGrid, int& GridCol, const HeaderCells& headers);

// Inserts the groups after line InsertLineNum (which moves on past them) and selects every line whose group the
// type shows.
void FillMDSelection(platform::ui::ListBox& LocalList, int& InsertLineNum, const SelectableGroups& groups,
                     const std::function<bool(int16_t groupId)>& shown);

// A component has one elevation: the common "Outlet Elevation" row goes and "Inlet Elevation" becomes
// "Elevation"; then the type's rows, each parameter row with the action data the caller gives it (by default the
// row's action code, empty when it has none).
void FillGrid(platform::ui::Grid& GEGrid, const std::vector<CompressorGridRow>& rows,
              const std::function<std::string(const CompressorGridRow& row)>& actionData = {});

}  // namespace ComponentViewFill
