// The generation rows of the Model Data tables in the ancestor display: each scenario generation's row colour and
// the marking of cells that differ from the row above within a pipe's or junction's row group.
#pragma once

#include <cstdint>
#include <string>

namespace platform::ui {
class Grid;
}

namespace INPUTMOD {
// The back colour of the rows of the scenario at scenarioPath when the current scenario is currentGeneration
// separators deep; -1 for none (the grid's own colour).
int32_t GetScenarioRowColor(const std::string& scenarioPath, int32_t currentGeneration,
                            const std::string& separator = "/");
}  // namespace INPUTMOD

namespace CommonControls {
// Marks, by the model data preferences' change type and colour, the cells that differ from the cell above within
// a row group (a row whose row data is above 0 ends a group; the first row of a group is never marked). Row 0 walks
// every row; a row above 0 re-marks that row alone against the one above, clearing its marks to resetColour.
void MarkChangedGridCells(platform::ui::Grid& grid, int row, int32_t resetColour);
}  // namespace CommonControls
