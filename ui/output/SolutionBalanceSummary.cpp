// The solution balance summary of the Output window's General section.
#include "ui/output/SolutionBalanceSummary.h"
#include "ui/output/OutputGridLayout.h"

#include "foundation/NumberFormat.h"
#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"
#include "units/UnitsConversion.h"

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kCentreTop;
using OutputGridLayout::kCentreBottom;
using OutputGridLayout::kRightBottom;
constexpr int kBalanceGrid = 11;
constexpr int kColumns = 4;
constexpr int kHeaderRowHeight = 425;

class RowWriter {
public:
    explicit RowWriter(platform::ui::Grid& grid) : grid_(grid) {}
    int write(const std::string (&cells)[kColumns]) {
        ++row_;
        if (grid_.rows() <= row_) grid_.setRows(row_ + 1);
        for (int col = 0; col < kColumns; ++col) grid_.setTextMatrix(row_, col, cells[col]);
        grid_.setRowHeight(row_, kDataRowHeight);
        return row_;
    }
    int rows() const { return row_; }

private:
    platform::ui::Grid& grid_;
    int row_ = 0;
};

}  // namespace

void FillSolutionBalanceSummary(OutputForm& form, const std::vector<BalanceJunction>& junctions,
                                const BalanceSummarySettings& settings) {
    if (!settings.Show) return;
    auto number = [&](double v) { return CommonNumbers::FormatNumberSignificant(v, v, v, settings.Digits); };
    const std::string key = "Solution Balance Summary";
    if (form.TBS_OutputGeneral.findKey(key) < 0) form.TBS_OutputGeneral.Add(-1, key, OutputLanguage::text(12, key));

    platform::ui::Grid& grid = *form.GRD_Summary(kBalanceGrid);
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) grid.setTextMatrix(row, col, "");
    if (settings.First) {
        grid.setTag(key);
        grid.setCols(kColumns);
        grid.setRows(1);
        grid.setRowHeight(0, kHeaderRowHeight);
    }
    grid.setTextMatrix(0, 0, OutputLanguage::text(2, "Jct"));
    grid.setTextMatrix(0, 1, OutputLanguage::text(2, "Connected Pipes"));
    grid.setTextMatrix(0, 2, OutputLanguage::text(4, "Mass Flow") + "\r\n(" + settings.MassFlowUnit + ")");
    grid.setTextMatrix(0, 3, OutputLanguage::text(4, "Flow Energy") + "\r\n(" + settings.EnergyUnit + ")");
    for (int col = 0; col < kColumns; ++col) {
        grid.setColAlignment(col, col < 2 ? kCentreBottom : kRightBottom);
        grid.setFixedAlignment(col, kCentreTop);
    }

    // An outflow leaves at the junction's own state; its energy is the flow times the inlet enthalpy.
    const double massToLbmPerSec = Units::GetMassFlowFactorToLbmPerSec(settings.MassFlowUnit);
    const double btuPerSecToEnergy = Units::GetPowerFactorFromBtuPerSec(settings.EnergyUnit);

    RowWriter rows(grid);
    for (const BalanceJunction& jct : junctions) {
        double massSum = 0.0, energySum = 0.0;
        bool firstConnection = true;
        for (const BalanceConnection& connection : jct.Connections) {
            const bool atOutlet = connection.SignedPipeNumber > 0;
            const double m = atOutlet ? connection.MassFlow : -connection.MassFlow;
            const double e = atOutlet ? connection.OutletEnergy : -connection.InletEnergy;
            const std::string cells[kColumns] = {firstConnection ? jct.JunctionText : std::string(),
                                                 connection.PipeText, number(m), number(e)};
            const int row = rows.write(cells);
            grid.setCellBackColor(row, 0, row, 0,
                                  firstConnection ? platform::ui::vbButtonFace : platform::ui::vbWindowBackground);
            if (firstConnection && row > 1) {
                platform::ui::CellBorder line;
                line.top = 2;
                grid.setCellBorder(row, 0, row, kColumns - 1, line);
            }
            firstConnection = false;
            massSum += m;
            energySum += e;
        }
        if (jct.HasBoundaryFlow && jct.BoundaryFlow != 0.0) {
            const double b = jct.BoundaryFlow;
            const double energy = b > 0.0 ? 0.0 : b * massToLbmPerSec * jct.InletStagnationEnthalpy * btuPerSecToEnergy;
            const std::string cells[kColumns] = {"", OutputLanguage::text(2, "In/Out of System"), number(b),
                                                 number(energy)};
            const int row = rows.write(cells);
            grid.setCellBackColor(row, 0, row, 0, platform::ui::vbWindowBackground);
            massSum += b;
            energySum += energy;
        }
        const std::string total[kColumns] = {"", OutputLanguage::text(2, "TOTAL"), number(massSum), number(energySum)};
        const int row = rows.write(total);
        grid.setCellBackColor(row, 0, row, 0, platform::ui::vbWindowBackground);
        if (grid.rows() >= 3) {
            platform::ui::CellBorder line;
            line.top = 1;
            grid.setCellBorder(row, 2, row, 3, line);
        }
    }
    // A shorter rebuild leaves no stale rows behind.
    grid.setRows(rows.rows() + 1);
    for (int col = 0; col < kColumns; ++col)
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    grid.setCurrentRow(0);
    grid.setCurrentCol(0);
}

}  // namespace SOLVMOD
