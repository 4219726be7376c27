// The Model Data window's object order and its pipe section: the pipe input table, the fittings table of the
// same pipes and the detailed text per pipe, for the current scenario or every ancestor generation.
#pragma once

#include <cstdint>
#include <vector>

#include "files/Model.h"

namespace platform::ui {
class Grid;
class ListBox;
}  // namespace platform::ui

namespace INPUTMOD {


// With no pipes (or no junctions) that pair of lists is left as it was.
void BuildSortedObjectLists(const Model& model);
// Fills the three pipe controls for the pipes listed in the Model Data window, in number order; in the ancestor
// display each pipe has a row per scenario generation, oldest first. Returns the number of pipe rows; with none
// the controls stay hidden.
int FillPipeTables(const Model& model, platform::ui::Grid& pipeGrid, platform::ui::Grid& fittingsGrid, platform::ui::ListBox& detailList);
// Rewrites the pipe whose row data stands at gridRow of the pipe grid, with its fittings row and the detail list;
// a pipe that now uses a fitting type without a column fills everything again.
void RefreshPipeRow(const Model& model, platform::ui::Grid& pipeGrid, platform::ui::Grid& fittingsGrid, platform::ui::ListBox& detailList,
                    int gridRow);
void FillPipeDetailList(const Model& model, platform::ui::ListBox& detailList);

}  // namespace INPUTMOD
