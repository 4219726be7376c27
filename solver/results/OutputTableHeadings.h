// The headings of an output table's parameter columns as the core builds them without a window, shared by the
// tables whose headings follow the output control's wrap choice alone.
#pragma once

#include "solver/results/OutputTextTable.h"

#include <vector>

class COutputParam;

namespace SOLVMOD {

// Results below this are markers ("N/A", "No Solution" and the like), not values.
inline constexpr double kOutputMarkerThreshold = -0.15e30;

// Heads the parameter columns 1..n of the table (column 0 holds the row labels) and measures them to heading and
// data: with wrapped headings a column whose data is narrower than its name breaks the name over two lines,
// otherwise the unit line stands below an empty line; without wrapping the heading is the parameter's one-line
// text. The widths of columns 1..n at their index (element 0 left 0).
std::vector<int> HeadOutputTableColumns(OutputTextTable& table, const std::vector<const COutputParam*>& columns,
                                        bool wrap, const OutputTextMeasure& measure);

}  // namespace SOLVMOD
