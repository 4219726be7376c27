// Column headers and widths of the output grids, and the units combo boxes of the parameter lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/OutputControl.h"
#include "platform/ui/Control.h"
#include "platform/ui/Grid.h"
#include "solver/results/OutputTableRows.h"
#include "solver/results/OutputTextTable.h"

class Model;

namespace platform::ui {
class Grid;
class ComboBox;
}  // namespace platform::ui

namespace OUTPUT {

// An output table's rows for a grid that shows them: the grid asks for the texts of the rows it draws, copies or
// prints, and the table makes them from the run's results.
class OutputGridRows : public platform::ui::GridRowSource {
public:
    explicit OutputGridRows(SOLVMOD::SharedTableRows rows) : rows_(std::move(rows)) {}
    int rows() const override { return rows_->Rows(); }
    int cols() const override { return rows_->Cols(); }
    void rowTexts(int row, std::vector<std::string>& texts) const override { rows_->Row(row, texts); }
    std::string cellText(int row, int col) const override;

private:
    SOLVMOD::SharedTableRows rows_;
};

constexpr int kDataRowHeight = 225;
constexpr int kHeaderRowHeight = 425;
constexpr int kWrappedHeaderRowHeight = 625;

// Text measured in a grid's font, as the output tables size their columns.
class GridTextMeasure : public SOLVMOD::OutputTextMeasure {
public:
    explicit GridTextMeasure(const platform::ui::Font& font) : font_(font) {}
    int TextWidth(const std::string& text) const override;

private:
    const platform::ui::Font& font_;
};

// Width in twips of a column: its widest header line, and unless headerOnly its widest data cell, each
// with a pad of two letters "A", measured in the grid's font.
float GetHeaderColumnWidth(const platform::ui::Grid& grid, int column, bool headerOnly);

using SOLVMOD::FormatOutputColumn;

// Heads the parameter columns 1..n of an output grid (column 0 holds the row labels) and sizes them
// to header and data. With wrapped headers a column whose data is narrower than its name breaks the
// name in two lines; otherwise the unit line stands below an empty line.
void SetOutputGridHeaders(const Model& model, platform::ui::Grid& grid, const std::vector<const COutputParam*>& columns);

// The units of one parameter's family with the preferred one selected, then the given unit when it is
// listed; empty for a dimensionless parameter or an id outside the table.
void FillPipeUnitsCombo(const Model& model, platform::ui::ComboBox& combo, int16_t id, const std::string& units);
void FillJunctionUnitsCombo(const Model& model, platform::ui::ComboBox& combo, int16_t id, const std::string& units);
void FillPipeTransientUnitsCombo(const Model& model, platform::ui::ComboBox& combo, int16_t id,
                                 const std::string& units);
void FillJunctionTransientUnitsCombo(const Model& model, platform::ui::ComboBox& combo, int16_t id,
                                     const std::string& units);

}  // namespace OUTPUT
