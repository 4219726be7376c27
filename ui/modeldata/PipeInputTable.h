// The Model Data window's object order and its pipe section in the current-scenario display: the pipe input
// table, the fittings table of the same pipes and the detailed text per pipe.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::ui {
class Grid;
class ListBox;
}  // namespace platform::ui

namespace INPUTMOD {

// Pipe and junction numbers in ascending order at 1..count (index 0 unused) with each one's array index.
inline std::vector<int16_t> SortedPipeNumber{0};
inline std::vector<int16_t> SortedPipeIndex{0};
inline std::vector<int16_t> SortedJctNumber{0};
inline std::vector<int16_t> SortedJctIndex{0};

// With no pipes (or no junctions) that pair of lists is left as it was.
void BuildSortedObjectLists();
// Fills the three pipe controls for the pipes listed in the Model Data window, in number order; returns the
// number of pipe rows. With none the controls stay hidden.
int FillPipeTables(platform::ui::Grid& pipeGrid, platform::ui::Grid& fittingsGrid, platform::ui::ListBox& detailList);
void FillPipeDetailList(platform::ui::ListBox& detailList);

}  // namespace INPUTMOD
