// The generation rows of the Model Data tables in the ancestor display: each scenario generation's row colour and
// the marking of cells that differ from the row above within a pipe's or junction's row group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"

namespace platform::ui {
class Grid;
}

namespace INPUTMOD {

// One scenario generation of an object in the ancestor display: the scenario's name and path and the object's
// data text merged from the root down to it.
struct ScenarioGeneration {
    std::string Name;
    std::string Path;
    std::string Data;
};
// The generations from the first one that holds a data line for the object (objType 1 junction, 2 pipe) down
// to the current scenario; a generation without its own line repeats the data above it.
std::vector<ScenarioGeneration> ObjectGenerations(const Model& model, int16_t objType, int16_t number);
// The back colour of a generation's rows: its colour, or the grid's own when it has none.
int32_t GenerationRowColor(const Model& model, const platform::ui::Grid& grid, const std::string& scenarioPath);
// The current scenario's rows: the last colour, or the grid's own when there are none.
int32_t CurrentRowColor(const platform::ui::Grid& grid);
// A 2-pixel bottom border across the row (the end of a row group), or none.
void SetGroupBorder(platform::ui::Grid& grid, int row, bool on);
// The back colour of the rows of the scenario at scenarioPath when the current scenario is currentGeneration
// separators deep; -1 for none (the grid's own colour).
int32_t GetScenarioRowColor(const std::string& scenarioPath, int32_t currentGeneration,
                            const std::string& separator = "/");
}  // namespace INPUTMOD

namespace CommonControls {
// The shared marking of changed cells (foundation/controls) by the model data preferences' change type and colour.
void MarkChangedGridCells(platform::ui::Grid& grid, int row, int32_t resetColour);
}  // namespace CommonControls
