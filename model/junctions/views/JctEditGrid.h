// The junction global-edit grid: filling it from a junction and applying its ticked rows to another.
#pragma once

#include "model/junctions/CJctCommon.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <vector>

// Appends rows as the grid shows them (group rows shaded, parameter rows with their tick box and action).
void AddJctEditGridRows(platform::ui::Grid& GEGrid, const std::vector<JctEditGridRow>& rows);
// The column widths, fitted widths and action-cell pictures of a filled grid.
void SetupJctEditGridColumns(platform::ui::Grid& GEGrid);
// Fills the grid with all rows of the junction; returns 0.
int16_t FillEditGrid(const CJctCommon& Jct, platform::ui::Grid& GEGrid);
// CommonData -1: clears the grid and fills the "Common Data" rows; 0: appends the optional common rows.
int16_t FillEditGridJctCommon(const CJctCommon& Jct, platform::ui::Grid& GEGrid, const CJctCommon& Parent,
                              int16_t CommonData);
// Copies every ticked row from the template into the junction, referencing a data set it takes in `rawData`, the
// junction's model's; -1 when a row was refused, else 0.
int16_t CopyDataFromGrid(CRawDataManager* rawData, CJctCommon& Jct, const CJctCommon& Template,
                         const platform::ui::Grid& GEGrid);
