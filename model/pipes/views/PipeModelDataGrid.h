// The pipe table of the Model Data window: its heading row and one pipe's row.
#pragma once

#include <string>

#include "model/pipes/CPipe.h"
#include "platform/ui/Grid.h"

namespace PIPEMod {

// Row 0: "Pipe" and the headings of every code of the template's list, with each column's data alignment.
void LoadMDHeader(const CPipe& TemplatePipe, platform::ui::Grid& LocalGrid);
// Writes the pipe's row (the pipe takes the template's column list first) and attaches its array index.
void FillMDGrid(const PipeListModuleState& pipes, CPipe& Pipe, int GridRow, platform::ui::Grid& LocalGrid,
                const std::string& ScenarioName);

}  // namespace PIPEMod
