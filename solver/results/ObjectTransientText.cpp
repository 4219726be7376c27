// Extended-time pipe and junction tables as text.
#include "solver/results/ObjectTransientText.h"

#include "files/OutputControl.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "platform/Format.h"
#include "solver/results/OutputTableHeadings.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

constexpr double kHiddenValue = -1e30;
constexpr int16_t kReynoldsAverage = 89;

}  // namespace

ObjectTransientText BuildObjectTransientText(ObjectTransientKind kind, const std::vector<COutputParam*>& columns,
                                             const std::vector<TransientObject>& objects, const SavedStepLayout& layout,
                                             const ObjectTransientSource& source,
                                             const ObjectTransientSettings& settings, const OutputTextMeasure& measure) {
    ObjectTransientText table;
    const bool pipes = kind == ObjectTransientKind::Pipes;
    if ((pipes && !settings.ExtendedTime) || columns.empty()) return table;
    for (size_t j = 0; j < columns.size(); ++j) columns[j]->GridColumn = static_cast<int16_t>(j + 1);

    std::vector<size_t> listed;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].ShowInOutput) listed.push_back(i);
    const size_t cols = columns.size() + 1;
    std::vector<std::vector<std::string>>& cells = table.Text.Cells;
    const std::vector<int32_t> steps = layout.steps();
    const size_t perObject = steps.size();
    cells.assign(1 + listed.size() * perObject, std::vector<std::string>(cols));

    for (size_t si = 0; si < steps.size(); ++si) {
        for (size_t j = 0; j < columns.size(); ++j) {
            const COutputParam* param = columns[j];
            const auto cell = [&](size_t r) -> std::string& { return cells[1 + r * perObject + si][j + 1]; };
            if (param->TextOnlyOutput != 0) {
                const std::vector<std::string> texts = source.Texts(param->ID);
                for (size_t r = 0; r < listed.size(); ++r) cell(r) = listed[r] < texts.size() ? texts[listed[r]] : "";
                continue;
            }
            std::vector<double> values = source.Values(param->ID, param->Units, steps[si]);
            values.resize(objects.size(), -0.9e30);
            // Objects left out of the table must not widen the listed ones' number format.
            for (size_t i = 0; i < objects.size(); ++i)
                if (!objects[i].ShowInOutput) values[i] = kHiddenValue;
            double largest = 0.0, smallest = 1e30;
            for (double v : values)
                if (v > kOutputMarkerThreshold) {
                    largest = std::max(largest, std::abs(v));
                    if (v != 0.0) smallest = std::min(smallest, std::abs(v));
                }
            for (size_t r = 0; r < listed.size(); ++r) {
                const double v = values[listed[r]];
                std::string text;
                if (pipes && param->ID == kReynoldsAverage)
                    text = platform::formatWithMask(
                        v, "0." + std::string(static_cast<size_t>(std::max<int16_t>(settings.Digits - 1, 0)), '0') + "E+00");
                else if (v > kOutputMarkerThreshold)
                    text = CommonNumbers::FormatNumberSignificant(v, largest, smallest, settings.Digits);
                else if (objects[listed[r]].SolutionStatus != 0) text = OutputLanguage::text(5, "No Solution");
                else text = COMMON::GetOutputCellText(v);
                cell(r) = text;
            }
        }
    }

    for (size_t r = 0; r < listed.size(); ++r) {
        const TransientObject& object = objects[listed[r]];
        const bool closed = object.SpecialConditionSolver == 1 || (!pipes && object.SpecialConditionSolver == 2);
        const std::string label =
            (closed ? TextBasics::trimmed(pipes ? settings.PipeClosedMark : settings.JunctionClosedMark) : std::string()) +
            std::to_string(object.Number);
        for (size_t si = 0; si < perObject; ++si) {
            cells[1 + r * perObject + si][0] = label + " (" + source.TimeText(steps[si]) + ")";
            table.RowObjects.push_back(object.Index);
            // The first time of a block heads it; with a single saved step no row does.
            table.HeadsBlock.push_back(perObject > 1 && si == 0);
            table.StartsObject.push_back(si == 0 && r > 0);
        }
    }

    table.ColumnWidths.assign(cols, 0);
    for (size_t j = 0; j < columns.size(); ++j) {
        const COutputParam& param = *columns[j];
        const int col = static_cast<int>(j + 1);
        cells[0][j + 1] = settings.WrapHeaders ? param.HeaderText3Lines() : param.HeaderText();
        table.ColumnWidths[j + 1] = static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure));
    }
    cells[0][0] = OutputLanguage::text(2, pipes ? "Pipe" : "Jct") + "\r\n(" + OutputLanguage::text(2, "Time") + ")";
    table.ColumnWidths[0] = static_cast<int>(MeasuredColumnWidth(table.Text, 0, false, measure));
    return table;
}

}  // namespace SOLVMOD
