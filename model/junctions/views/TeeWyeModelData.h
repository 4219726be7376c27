// The tee or wye's columns in the Model Data window: headings and one junction's cells.
#pragma once

#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "platform/ui/Grid.h"

#include <string>

namespace TeeWyeModelData {

// For one of the tee's own display parameters: advances GridCol, writes the centred heading (two lines joined by a
// line break) and sets the column's alignment. Other numbers add no column.
void LoadJctTypeMDHeader(platform::ui::Grid& LocalGrid, int& GridCol, int16_t ParamNum);
// Appends the parameter's cell (a tab and its text) to the junction's row text; other numbers add nothing.
void FillJctTypeMDGrid(const CJctCommon& Parent, const CJctTeeWye& tee, int16_t ParamNum, std::string& ClipString);

}  // namespace TeeWyeModelData
