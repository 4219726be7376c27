// The goal seek variables table of the Output window's General section.
#include "ui/output/GoalSeekVariablesTable.h"
#include "ui/output/OutputGridLayout.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"

#include <algorithm>

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kCentre;
constexpr int kColumns = 6;
constexpr int kLeft = 1;
constexpr int kRight = 7;

}  // namespace

void WriteGoalSeekVariablesTable(OutputForm& form, const std::vector<GoalVariableEntry>& variables,
                                 const GoalVariablesSettings& settings) {
    if (!settings.GoalSeekInUse) return;
    platform::ui::Grid& grid = form.GRD_VQKVariables;
    const auto applied = static_cast<int>(
        std::count_if(variables.begin(), variables.end(), [](const GoalVariableEntry& v) { return v.Apply; }));
    grid.setRows(applied + 1);
    grid.setCols(kColumns);
    if (settings.Build) grid.setVisible(false);
    if (applied == 0) {
        grid.setHeight(kDataRowHeight);
        grid.setEnabled(false);
        return;
    }
    grid.setEnabled(true);
    if (settings.Build) {
        form.TBS_OutputGeneral.setVisible(false);
        if (form.TBS_OutputGeneral.findKey("VQK Variables") < 0) {
            const int tab = form.TBS_OutputGeneral.Add(-1, "VQK Variables", OutputLanguage::text(2, "VQK Variables"));
            form.TBS_OutputGeneral.setTag(tab, "VQK Variables");
        }
    }

    int row = 0;
    for (size_t i = 1; i <= variables.size(); ++i) {
        const GoalVariableEntry& v = variables[i - 1];
        if (!v.Apply) continue;
        ++row;
        const std::string cells[kColumns] = {
            std::to_string(i), v.JunctionTypeName, v.JunctionText, v.ParameterName,
            CommonNumbers::FormatNumberSignificant(v.Value, v.Value, v.Value, settings.Digits),
            CommonStrings::IsStringDefined(v.VariableUserUnits) ? v.VariableUserUnits : COMMON::GetNotApplicableText()};
        for (int col = 0; col < kColumns; ++col) grid.setTextMatrix(row, col, cells[col]);
        grid.setRowData(row, static_cast<int32_t>(i));
        grid.setRowHeight(row, kDataRowHeight);
    }

    if (settings.Build) {
        const char* const headers[kColumns] = {"", "Junction\r\nType", "Junction", "Parameter", "Value", "Units"};
        const int alignments[kColumns] = {kCentre, kLeft, kLeft, kLeft, kRight, kLeft};
        for (int col = 1; col < kColumns; ++col) grid.setTextMatrix(0, col, headers[col]);
        for (int col = 0; col < kColumns; ++col) {
            grid.setColAlignment(col, alignments[col]);
            grid.setFixedAlignment(col, kCentre);
        }
    }
    for (int col = 1; col < kColumns; ++col)
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    const std::string variable = OutputLanguage::text(2, "Variable");
    grid.setTextMatrix(0, 0, settings.StepTimeText.empty()
                                 ? variable
                                 : OutputLanguage::text(2, "Time") + ":\r\n" + settings.StepTimeText + "\r\n" + variable);
    grid.setRowHeight(0, settings.StepTimeText.empty() ? 425 : 625);
    grid.setColWidth(0, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, 0, false)));
}

}  // namespace SOLVMOD
