// The Model Data window's pipe fittings table: one row per listed pipe that has fittings, its total K, and one
// column per fitting type that a listed pipe uses, each cell the count and summed K of that type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"

namespace platform::ui {
class Grid;
}

namespace INPUTMOD {


void BuildFittingColumns();
// Row 0: "Pipe", "Total K" and each column's category and type; header cell i keeps its catalogue index i.
void LoadFittingsHeader(platform::ui::Grid& grid);
// Writes the pipe's row, over row targetRow when it is above 0, else appended (with the back colour from column
// 1 when colour is above 0). hasFittings tells whether any fitting of the pipe gave a value. A scenario name
// follows the number after " - ".
void FillFittingsRow(const Model& model, platform::ui::Grid& grid, int32_t targetRow, int16_t pipeIndex, const std::string& scenarioName,
                     int32_t colour, bool& hasFittings);
// The cell of catalogue column `column` for the pipe; K is the summed loss factor, -1 when it depends on the flow.
std::string GetFittingCellText(const Model& model, int16_t pipeIndex, int32_t column, float& K);
// The first column from 2 on with that category and type (case ignored), 0 when none.
int32_t FindFittingColumn(int32_t category, const std::string& typeText);
bool PipeNeedsNewFittingColumn(const Model& model, int16_t pipeIndex);
// The catalogue of every fitting type and an empty table of its columns, before the rows are appended.
void PrepareFittingsTable(platform::ui::Grid& grid);
// After the rows: the header, the columns of types that no row uses removed, sizes and alignment (left in the
// ancestor display, centred otherwise).
void FinishFittingsTable(platform::ui::Grid& grid, bool ancestorDisplay);
// The whole table for the listed pipes in the order given (current-scenario rows): pipes without fittings get
// no row, unused types no column, and the catalogue follows the columns that stay.
void FillFittingsTable(const Model& model, platform::ui::Grid& grid, const std::vector<int16_t>& pipeIndexes);
// Rewrites one pipe's row in place (removing it when the pipe has no fittings left), or fills the whole table
// when the pipe now uses a type that has no column. A pipe that has no row gets none.
void RefreshFittingsRow(const Model& model, platform::ui::Grid& grid, int16_t pipeIndex, const std::vector<int16_t>& pipeIndexes);

}  // namespace INPUTMOD
