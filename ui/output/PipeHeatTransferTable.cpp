// Pipe heat transfer table.
#include "ui/output/PipeHeatTransferTable.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/pipes/Preferences.h"
#include "platform/Format.h"
#include "ui/output/OutputColumns.h"
#include "ui/output/OutputGridLayout.h"
#include "units/Units.h"


namespace SOLVMOD {

using namespace OutputGridLayout;

namespace {

constexpr int16_t kNameParam = 1;
constexpr int16_t kClosedByUser = 1;

// A column's cells: results within the column's magnitude range; a marker of a pipe without a full solution
// reads "No Solution", whatever kind it is.
std::vector<std::string> formatTemperatures(const std::vector<double>& values,
                                            const std::vector<const PipeHeatTransferRow*>& shown, int16_t digits) {
    std::vector<std::string> cells = OUTPUT::FormatOutputColumn(values, digits);
    for (size_t r = 0; r < cells.size(); ++r)
        if (values[r] <= kSetThreshold && shown[r]->Wall.SolutionStatus != 0)
            cells[r] = OutputLanguage::text(5, "No Solution");
    return cells;
}

}  // namespace

std::string PipeHeatTransferRowLabel(const PipeHeatTransferRow& pipe) {
    const std::string marker =
        pipe.SpecialConditionSolver == kClosedByUser ? TextBasics::trimmed(WorkspacePrefs.ClosedSymbolPipes) : "";
    return marker + platform::formatWithMask(pipe.Number, "###0");
}

void WritePipeHeatTransferTable(OutputForm& form, const std::vector<COutputParam*>& order,
                                const std::vector<PipeHeatTransferRow>& pipes, bool addTab, int16_t digits) {
    std::vector<const COutputParam*> columns;
    for (COutputParam* param : order) {
        columns.push_back(param);
        param->GridColumn = static_cast<int16_t>(columns.size());
    }
    std::vector<const PipeHeatTransferRow*> shown;
    for (const PipeHeatTransferRow& pipe : pipes)
        if (pipe.ShowInOutput) shown.push_back(&pipe);
    if (columns.empty()) return;

    platform::ui::Grid& grid = form.GRD_PipeHeatTransfer;
    grid.setVisible(false);
    grid.setRows(1);
    if (shown.empty()) {
        grid.setHeight(kDataRowHeight);
        grid.setEnabled(false);
        return;
    }
    grid.setCols(static_cast<int>(columns.size()) + 1);
    grid.setEnabled(true);
    if (addTab) {
        const int tab = form.TBS_OutputPipes.Add(-1, "Pipe Heat Transfer Table", OutputLanguage::text(2, "Heat Transfer"));
        form.TBS_OutputPipes.setTag(tab, "-6");
    }

    std::vector<std::string> lines(shown.size());
    for (const COutputParam* param : columns) {
        std::vector<std::string> cells(shown.size());
        if (param->TextOnlyOutput != 0) {
            if (param->ID == kNameParam)
                for (size_t r = 0; r < shown.size(); ++r) cells[r] = shown[r]->Name;
        } else {
            std::vector<double> values;
            for (const PipeHeatTransferRow* pipe : shown)
                values.push_back(GetPipeHeatTransferValue(pipe->Wall, param->ID, param->Units));
            cells = formatTemperatures(values, shown, digits);
        }
        for (size_t r = 0; r < shown.size(); ++r) lines[r] += cells[r] + "\t";
    }

    grid.setTag(OutputForm::GridTagPipeHeatTransfer());
    for (size_t r = 0; r < shown.size(); ++r) {
        lines[r].pop_back();
        grid.AddItem(PipeHeatTransferRowLabel(*shown[r]) + "\t" + lines[r]);
        const int row = grid.rows() - 1;
        grid.setRowData(row, shown[r]->PipeIndex);
    }
    OUTPUT::SetOutputGridHeaders(grid, columns);
    grid.setTextMatrix(0, 0, OutputLanguage::text(2, "Pipe"));
    grid.setFixedAlignment(0, kCentre);
    grid.setColAlignment(0, kCentreBottom);
    for (size_t j = 0; j < columns.size(); ++j) {
        const COutputParam& param = *columns[j];
        const int col = static_cast<int>(j + 1);
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(param.UnitType, param.Units) : -1);
    }
    grid.setColData(0, 0);
    grid.setColWidth(0, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, 0, false)));
}

}  // namespace SOLVMOD
