// The pipe heat transfer table as plain text, built without any window: for pipes whose heat passes through the
// wall and insulation, the fluid, wall, insulation and ambient temperatures at the inlet and outlet. It always
// shows the current scenario's last solution. The Output window lays it out in its grid; the output text file
// writes it.
#pragma once

#include "solver/results/OutputTextTable.h"
#include "solver/results/PipeHeatTransferValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

struct NetworkRun;
class OutputTableRows;

// One pipe of the model, in ascending pipe number.
struct PipeHeatTransferRow {
    int16_t Number = 0;
    int32_t PipeIndex = 0;
    bool ShowInOutput = true;
    int16_t SpecialConditionSolver = 0;  // 1 closed by the user: the label carries the closed-pipe marker
    std::string Name;
    PipeWallTemperatures Wall;
};

// The pipe's number, after the trimmed closed-pipe marker (the model's workspace preferences give it) when the user
// closed it.
std::string PipeHeatTransferRowLabel(const PipeHeatTransferRow& pipe, const std::string& closedMarker);

// The table over the pipes shown in output: row 0 the headings, column 0 the pipe labels; RowPipes the pipe index
// of each data row. Columns holds the chosen parameters (each told its column); without any the table has no
// rows, and with every pipe hidden it has only its heading row.
struct PipeHeatTransferText {
    OutputTextTable Text;
    std::vector<const COutputParam*> Columns;
    std::vector<int> ColumnWidths;  // columns 0..n
    std::vector<int32_t> RowPipes;
};
PipeHeatTransferText BuildPipeHeatTransferText(const std::vector<COutputParam*>& order,
                                               const std::vector<PipeHeatTransferRow>& pipes,
                                               const std::string& closedMarker, int16_t digits,
                                               bool wrapHeaders, const OutputTextMeasure& measure);

// The same table kept as its columns' numbers and words, each row's texts made when it is read; null without
// columns, only the heading row with every pipe hidden.
std::shared_ptr<const OutputTableRows> BuildPipeHeatTransferRows(const std::vector<COutputParam*>& order,
                                                                 const std::vector<PipeHeatTransferRow>& pipes,
                                                                 const std::string& closedMarker, int16_t digits, bool wrapHeaders,
                                                                 const OutputTextMeasure& measure);

// The wall temperature profile of every pipe of the solved network, in ascending pipe number.
std::vector<PipeHeatTransferRow> SolvedPipeHeatTransferRows(const NetworkRun& run);

}  // namespace SOLVMOD
