// Applying a junction global edit's own-type rows: the row codes of the ticked rows, in grid order.
#pragma once

#include "model/junctions/CJctCommon.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <vector>

// The row data of every row below the headings whose tick box (column 1) is checked.
std::vector<int16_t> TickedGlobalEditRows(const platform::ui::Grid& GEGrid);
// The junction's type takes the ticked rows' data from the source junction, referencing a data set it takes in
// `rawData`, the junction's model's; true when a row was refused.
bool CopyJctTypeDataFromGrid(CRawDataManager* rawData, CJctCommon& Jct, const CJctCommon& SourceJct,
                             const platform::ui::Grid& GEGrid);
