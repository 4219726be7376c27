// A constraint table laid out in its Output window grid: the header row, a row per object, each cell coloured by
// its status, the columns sized to their headers.
#pragma once

#include "design/optimizer/ConstraintTables.h"

namespace platform::ui {
class Grid;
}

namespace StartUp {

// rowLabels: the output grid whose first column the table's first column matches in width (the pipe or the
// all-junction output table); null leaves that width alone. An empty table leaves a cleared grid of one row and
// one column. The grid is hidden: the Output window shows it when its tab is chosen.
void ShowConstraintTable(platform::ui::Grid& grid, const Optimization::ConstraintTable& table,
                         const platform::ui::Grid* rowLabels);

}  // namespace StartUp
