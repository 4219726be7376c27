// The pipe global-edit and copy-data grid: filling it from a pipe, the rows ticked together, and applying the
// ticked rows to another pipe.
#pragma once

#include <cstdint>
#include <vector>

#include "model/pipes/CPipe.h"
#include "platform/ui/Grid.h"

// Empties the grid and lists the pipe's rows (a link named from `pipes`, the pipe's model's list); resets the
// remembered actions of the listed kinds. Returns 0.
int16_t FillEditGrid(const PipeListModuleState& pipes, const CPipe& Pipe, platform::ui::Grid& GEGrid);
// The next row to tick together with the independent row after StartIndex; 0 when none is left.
int16_t GetGlobalEditGridDependents(const CPipe& TemplatePipe, const platform::ui::Grid& GEGrid,
                                    int16_t IndependentIndex, int16_t& StartIndex);
// The rows whose tick box (column 1) is checked, with their parameter id and action-list kind, in grid order.
std::vector<PipeEditTickedRow> TickedPipeEditRows(const platform::ui::Grid& DataGrid);
// The target, a pipe of the list handed, takes the ticked rows from the source pipe; -1 when a change was refused,
// else 0.
int16_t CopyDataFromGrid(PipeListModuleState& pipes, CPipe& Pipe, const CPipe& SourcePipe,
                         const platform::ui::Grid& DataGrid);
