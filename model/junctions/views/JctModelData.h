// The junction table of the Model Data window: the headings of one type's table, a junction's row, and the list of
// display parameters offered for a type.
#pragma once

#include "model/junctions/CJctCommon.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

#include <cstdint>
#include <string>

// Called on the template junction: row 0 holds the type name and the headings of its display parameters.
void LoadMDHeader(const CJctCommon& TemplateJct, int16_t LocalJctType, platform::ui::Grid& LocalGrid);
// Writes the junction's cells into the row; its data becomes the junction's index.
void FillMDGrid(CJctCommon& Jct, int GridRow, platform::ui::Grid& LocalGrid, const std::string& ScenarioName);
// Called on the template junction: the twelve common entries with the type's inserted after "Database Source";
// returns the number of common entries.
int FillMDSelection(const CJctCommon& TemplateJct, platform::ui::ListBox& LocalList, int16_t LocalJctType);
