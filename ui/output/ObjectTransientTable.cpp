// Extended-time pipe and junction tables of the Output window.
#include "ui/output/ObjectTransientTable.h"
#include "ui/output/OutputGridLayout.h"

#include "files/OutputControl.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "platform/Format.h"
#include "ui/output/OutputColumns.h"
#include "units/Units.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

using OutputGridLayout::kSetThreshold;
using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kLeftBottom;
using OutputGridLayout::kCentreTop;
using OutputGridLayout::kCentre;
using OutputGridLayout::kCentreBottom;
using OutputGridLayout::kRightBottom;
using OutputGridLayout::kLabelPad;
constexpr double kHiddenValue = -1e30;
constexpr int16_t kReynoldsAverage = 89;

}  // namespace

void FillObjectTransientTable(OutputForm& form, ObjectTransientKind kind, const std::vector<COutputParam*>& columns,
                              const std::vector<TransientObject>& objects, const SavedStepLayout& layout,
                              const ObjectTransientSource& source, const ObjectTransientSettings& settings) {
    const bool pipes = kind == ObjectTransientKind::Pipes;
    if ((pipes && !settings.ExtendedTime) || columns.empty()) return;
    for (size_t j = 0; j < columns.size(); ++j) columns[j]->GridColumn = static_cast<int16_t>(j + 1);

    platform::ui::Grid& grid = pipes ? form.GRD_TransientPipeOutput : form.GRD_JunctionTransient;
    platform::ui::TabStrip& strip = pipes ? form.TBS_OutputPipes : form.TBS_OutputJunctions;
    const std::string key = pipes ? "Pipe Transient Results" : "Junction Transient Data";

    std::vector<size_t> listed;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].ShowInOutput) listed.push_back(i);
    grid.setRows(1);
    grid.setVisible(false);
    if (listed.empty()) {
        grid.setHeight(kDataRowHeight);
        grid.setEnabled(false);
        return;
    }
    grid.setOutlineBar(true);
    grid.setCols(static_cast<int>(columns.size()) + 1);
    grid.setEnabled(true);
    strip.setVisible(false);
    if (strip.findKey(key) < 0) {
        const int tab = strip.Add(-1, key, OutputLanguage::text(2, "Transient"));
        strip.setTag(tab, "-7");
    }

    const std::vector<int32_t> steps = layout.steps();
    const size_t perObject = steps.size();
    std::vector<std::vector<std::string>> cells(listed.size(), std::vector<std::string>(perObject));
    for (size_t si = 0; si < steps.size(); ++si) {
        for (COutputParam* param : columns) {
            if (param->TextOnlyOutput != 0) {
                const std::vector<std::string> texts = source.Texts(param->ID);
                for (size_t r = 0; r < listed.size(); ++r)
                    cells[r][si] += (listed[r] < texts.size() ? texts[listed[r]] : "") + "\t";
                continue;
            }
            std::vector<double> values = source.Values(param->ID, param->Units, steps[si]);
            values.resize(objects.size(), -0.9e30);
            // Objects left out of the table must not widen the listed ones' number format.
            for (size_t i = 0; i < objects.size(); ++i)
                if (!objects[i].ShowInOutput) values[i] = kHiddenValue;
            double largest = 0.0, smallest = 1e30;
            for (double v : values)
                if (v > kSetThreshold) {
                    largest = std::max(largest, std::abs(v));
                    if (v != 0.0) smallest = std::min(smallest, std::abs(v));
                }
            for (size_t r = 0; r < listed.size(); ++r) {
                const double v = values[listed[r]];
                std::string text;
                if (pipes && param->ID == kReynoldsAverage)
                    text = platform::formatWithMask(
                        v, "0." + std::string(static_cast<size_t>(std::max<int16_t>(settings.Digits - 1, 0)), '0') + "E+00");
                else if (v > kSetThreshold) text = CommonNumbers::FormatNumberSignificant(v, largest, smallest, settings.Digits);
                else if (objects[listed[r]].SolutionStatus != 0) text = OutputLanguage::text(5, "No Solution");
                else text = COMMON::GetOutputCellText(v);
                cells[r][si] += text + "\t";
            }
        }
    }

    grid.setTag(pipes ? OutputForm::GridTagPipeTransient() : OutputForm::GridTagJctTransient());
    const auto S = static_cast<int>(perObject);
    int m = 0;
    for (size_t r = 0; r < listed.size(); ++r) {
        const TransientObject& object = objects[listed[r]];
        const bool closed = object.SpecialConditionSolver == 1 || (!pipes && object.SpecialConditionSolver == 2);
        const std::string label = (closed ? TextBasics::trimmed(pipes ? settings.PipeClosedMark
                                                                      : settings.JunctionClosedMark)
                                          : std::string()) +
                                  std::to_string(object.Number);
        for (size_t si = 0; si < perObject; ++si) {
            ++m;
            std::string text = cells[r][si];
            if (!text.empty() && text.back() == '\t') text.pop_back();
            grid.AddItem("\t" + text);
            const int row = grid.rows() - 1;
            // The first time of a block heads it; with a single saved step no row does.
            const bool node = m % S == 1;
            grid.setIsSubtotal(row, node);
            grid.setRowOutlineLevel(row, node ? 0 : 1);
            grid.setTextMatrix(row, 0, label + " (" + source.TimeText(steps[si]) + ")");
            grid.setRowHeight(row, kDataRowHeight);
            grid.setRowData(row, object.Index);
            if (si == 0 && r > 0) {
                platform::ui::CellBorder line;
                line.top = 1;
                grid.setCellBorder(row, 0, row, grid.cols() - 1, line);
            }
        }
    }

    for (size_t j = 0; j < columns.size(); ++j) {
        const COutputParam& param = *columns[j];
        const int col = static_cast<int>(j + 1);
        grid.setTextMatrix(0, col, settings.WrapHeaders ? param.HeaderText3Lines() : param.HeaderText());
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(param.UnitType, param.Units) : -1);
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    }
    grid.setColData(0, 0);
    grid.setTextMatrix(0, 0, OutputLanguage::text(2, pipes ? "Pipe" : "Jct") + "\r\n(" + OutputLanguage::text(2, "Time") + ")");
    grid.setRowHeight(0, settings.WrapHeaders ? 625 : 425);
    grid.setColAlignment(0, kCentreBottom);
    grid.setFixedAlignment(0, kCentre);
    grid.setColWidth(0, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, 0, false)) + kLabelPad);
    grid.setCurrentRow(0);
    grid.setCurrentCol(0);
}

}  // namespace SOLVMOD
