// The pipe heat transfer table of the Output window's Pipes section: for pipes whose heat passes through the
// wall and insulation, the fluid, wall, insulation and ambient temperatures at the inlet and outlet. It always
// shows the current scenario's last solution.
#pragma once

#include "solver/results/PipeHeatTransferValues.h"
#include "ui/output/OutputForm.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

// One pipe of the model, in ascending pipe number.
struct PipeHeatTransferRow {
    int16_t Number = 0;
    int32_t PipeIndex = 0;
    bool ShowInOutput = true;
    int16_t SpecialConditionSolver = 0;  // 1 closed by the user: the label carries the closed-pipe marker
    std::string Name;
    PipeWallTemperatures Wall;
};

// The pipe's number, after the trimmed closed-pipe marker of the workspace preferences when the user closed it.
std::string PipeHeatTransferRowLabel(const PipeHeatTransferRow& pipe);

// Builds the table over the pipes shown in output, adding its tab when addTab is set. Without a chosen column
// the grid is left as it was; with every pipe hidden it collapses and is disabled.
void WritePipeHeatTransferTable(OutputForm& form, const std::vector<COutputParam*>& order,
                                const std::vector<PipeHeatTransferRow>& pipes, bool addTab, int16_t digits);

}  // namespace SOLVMOD
