#include "model/pipes/views/PipeModelDataGrid.h"

#include "model/pipes/PipeModelDataTable.h"

namespace {

int dataAlignment(char align) {
    switch (align) {
        case 'L': return platform::ui::flexAlignLeftBottom;
        case 'C': return platform::ui::flexAlignCenterBottom;
        default: return platform::ui::flexAlignRightBottom;
    }
}

}  // namespace

void PIPEMod::LoadMDHeader(const CPipe& TemplatePipe, platform::ui::Grid& LocalGrid) {
    if (LocalGrid.rows() < 1) LocalGrid.setRows(1);
    if (LocalGrid.cols() < 1) LocalGrid.setCols(1);
    const auto heading = [&](int col, const PipeMDHeading& h) {
        LocalGrid.setTextMatrix(0, col, h.Text);
        LocalGrid.setCellAlignment(0, col, 0, col, platform::ui::flexAlignCenterTop);
        LocalGrid.setColAlignment(col, dataAlignment(h.Align));
    };
    heading(0, {"Pipe", 'R'});
    int last = 0;
    for (int16_t i = 1; i <= TemplatePipe.NumMDParams(); ++i) {
        const int16_t code = TemplatePipe.MDParam(i);
        if (last >= LocalGrid.cols() - 3) LocalGrid.setCols(LocalGrid.cols() + 35);
        if (code == 70 && last >= LocalGrid.cols() - 35) LocalGrid.setCols(LocalGrid.cols() + 35);
        for (const PipeMDHeading& h : GetMDHeadings(code)) heading(++last, h);
    }
    LocalGrid.setCols(last + 1);
}

void PIPEMod::FillMDGrid(const PipeListModuleState& pipes, CPipe& Pipe, int GridRow, platform::ui::Grid& LocalGrid,
                         const std::string& ScenarioName) {
    const std::vector<std::string> cells = Pipe.MDRowCells(pipes, ScenarioName);
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) text += (i == 0 ? "" : "\t") + cells[i];
    if (GridRow < 0 || GridRow >= LocalGrid.rows()) return;
    LocalGrid.setClip(GridRow, 0, text);
    LocalGrid.setRowData(GridRow, Pipe.PipeIndex);
}
