// Junction loss table of the Output window's Junctions section.
#include "ui/output/JunctionLossTable.h"
#include "ui/output/OutputGridLayout.h"

#include "foundation/NumberFormat.h"
#include "foundation/OutputLanguage.h"
#include "model/junctions/JctType.h"
#include "ui/output/OutputColumns.h"
#include "units/UnitsPressureTemperature.h"

#include <cmath>

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kCentre;
constexpr double kBoundaryFlowThreshold = 1e-8;  // lbm/sec
constexpr int16_t kTeeLossTypeWithoutBranchLosses = 2;
constexpr int kHeaderRowHeight = 425;
constexpr int kRight = 7;

std::string word(const char* english) { return OutputLanguage::text(2, english); }

bool hasMultipleLosses(const JunctionLossEntry& jct) {
    const size_t pipes = jct.Pipes.size();
    if (pipes > 2) return true;
    switch (static_cast<JctTypeCode>(jct.JctType)) {
    case JctTypeCode::Branch: return std::abs(jct.BoundaryFlow) > kBoundaryFlowThreshold;
    case JctTypeCode::SprayDischarge:
    case JctTypeCode::AssignedPressure:
    case JctTypeCode::Tank: return pipes > 1;
    default: return false;
    }
}

}  // namespace

bool IsListedInJunctionLossTable(const JunctionLossEntry& jct) {
    if (!jct.ShowInOutput || !hasMultipleLosses(jct)) return false;
    if (jct.JctType == static_cast<int16_t>(JctTypeCode::TeeWye) && jct.LossType != kTeeLossTypeWithoutBranchLosses)
        return true;
    for (const JunctionLossPipe& pipe : jct.Pipes)
        if (pipe.EndLoss != 0.0) return true;
    return false;
}

void BuildJunctionLossTable(OutputForm& form, const std::vector<JunctionLossEntry>& junctions,
                            const JunctionLossColumns& columns) {
    platform::ui::Grid& grid = form.GRD_JunctionLoss;
    const int cols = 3 + (columns.ShowLoss ? 1 : 0) + (columns.ShowK ? 1 : 0);
    grid.setVisible(false);
    grid.setRows(1);
    grid.setCols(cols);
    grid.setRowHeight(0, kHeaderRowHeight);
    grid.setTag(OutputForm::GridTagJctMultiLoss());

    bool firstJunction = true;
    for (const JunctionLossEntry& jct : junctions) {
        if (!IsListedInJunctionLossTable(jct)) continue;
        bool firstRow = true;
        for (const JunctionLossPipe& pipe : jct.Pipes) {
            if (pipe.SignedPipe == 0) continue;
            std::string line = (firstRow ? std::to_string(jct.Number) : std::string()) + "\tP" +
                               std::to_string(pipe.PipeNumber) + "\t" + word(pipe.SignedPipe > 0 ? "In" : "Out");
            if (columns.ShowLoss) {
                const double loss = Units::ConvertPressure(static_cast<float>(pipe.EndLoss), "psid", columns.LossUnits);
                line += "\t" + CommonNumbers::FormatNumberSignificant(loss, std::abs(loss), std::abs(loss), columns.Digits);
            }
            if (columns.ShowK)
                line += "\t" + CommonNumbers::FormatNumberSignificant(pipe.LossFactor, pipe.LossFactor, pipe.LossFactor,
                                                                      columns.Digits);
            grid.AddItem(line);
            const int row = grid.rows() - 1;
            grid.setRowHeight(row, kDataRowHeight);
            grid.setCellBackColor(row, 0, row, 0, firstRow ? platform::ui::vbButtonFace : platform::ui::vbWindowBackground);
            if (firstRow && !firstJunction) {
                platform::ui::CellBorder line2;
                line2.top = 2;
                grid.setCellBorder(row, 0, row, cols - 1, line2);
            }
            firstRow = false;
        }
        if (!firstRow) firstJunction = false;
    }

    if (grid.rows() <= 1) {
        const int tab = form.TBS_OutputJunctions.findKey("Junction Loss Table");
        if (tab >= 1) form.TBS_OutputJunctions.Remove(tab);
        return;
    }
    std::vector<std::string> headers = {word("Jct"), word("Pipe") + "\r\n#", word("Pipe") + "\r\n" + word("Dir.")};
    if (columns.ShowLoss) headers.push_back(columns.LossHeader);
    if (columns.ShowK) headers.push_back(columns.KHeader);
    for (int col = 0; col < cols; ++col) {
        grid.setTextMatrix(0, col, headers[static_cast<size_t>(col)]);
        grid.setColAlignment(col, col < 3 ? kCentre : kRight);
        grid.setFixedAlignment(col, kCentre);
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    }
}

}  // namespace SOLVMOD
