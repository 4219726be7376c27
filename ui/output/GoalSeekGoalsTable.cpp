// The goal seek goals table of the Output window's General section.
#include "ui/output/GoalSeekGoalsTable.h"
#include "ui/output/OutputGridLayout.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/controls/CommonControls.h"
#include "ui/output/OutputColumns.h"

#include <algorithm>

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
constexpr int kColumns = 12;
constexpr int32_t kKeep = 0;
constexpr int32_t kRemove = -1;
constexpr int kHeaderRowHeight = 425;
constexpr int kHeaderRowHeightWithTime = 625;
constexpr int kLeft = 1;    // flexAlignLeftCenter
constexpr int kCentre = 4;  // flexAlignCenterCenter
constexpr int kRight = 7;   // flexAlignRightCenter

std::string locationText(int16_t location) {
    if (location == 1) return "Inlet";
    if (location == 2) return "Outlet";
    return COMMON::GetNotApplicableText();
}

}  // namespace

void BuildGoalSeekGoalsTable(OutputForm& form, const std::vector<GoalTableEntry>& goals,
                             const GoalTableSettings& settings) {
    if (!settings.GoalSeekInUse) return;
    const std::string na = COMMON::GetNotApplicableText();
    platform::ui::Grid& grid = form.GRD_VQKGoals;
    const auto applied = static_cast<int>(std::count_if(goals.begin(), goals.end(),
                                                        [](const GoalTableEntry& g) { return g.Apply; }));
    const bool anyDifferential = std::any_of(goals.begin(), goals.end(),
                                             [](const GoalTableEntry& g) { return g.Apply && g.Differential; });
    const bool anyMaxMin = std::any_of(goals.begin(), goals.end(), [](const GoalTableEntry& g) {
        return g.Apply && g.ObjectType == static_cast<int16_t>(GoalObjectType::GroupMaxMin);
    });

    if (settings.Rebuild) grid.setVisible(false);
    grid.setRows(1);
    grid.setCols(kColumns);
    grid.setRows(applied + 1);
    grid.setTag("VQK Goals");
    if (settings.Rebuild && form.TBS_OutputGeneral.findKey("VQK Goals") < 0) {
        const int tab = form.TBS_OutputGeneral.Add(-1, "VQK Goals", OutputLanguage::text(2, "VQK Goals"));
        form.TBS_OutputGeneral.setTag(tab, "VQK Goals");
    }

    const std::string headers[kColumns] = {
        OutputLanguage::text(2, "Goal"),
        "Goal\r\nType",
        "Object\r\nType",
        anyDifferential ? "Object\r\n#1 ID" : "Object ID",
        anyDifferential ? "Object #1\r\nLocation" : "Object\r\nLocation",
        "Object\r\n#2 ID",
        "Object #2\r\nLocation",
        "Parameter",
        "User Goal\r\nValue",
        "Actual Goal\r\nValue",
        "Units",
        "Object Used\r\nfor Group Goal"};
    const int alignments[kColumns] = {kCentre, kLeft, kLeft, kLeft, kLeft, kLeft,
                                      kLeft,   kLeft, kRight, kRight, kLeft, kLeft};

    int row = 0;
    for (size_t position = 1; position <= goals.size(); ++position) {
        const GoalTableEntry& goal = goals[position - 1];
        if (!goal.Apply) continue;
        ++row;
        const bool group = goal.ObjectType == static_cast<int16_t>(GoalObjectType::GroupSum) ||
                           goal.ObjectType == static_cast<int16_t>(GoalObjectType::GroupMaxMin);
        const double v = goal.ActualValue;
        const std::string cells[kColumns] = {
            std::to_string(position),
            goal.Differential ? "Differential" : "Point",
            goal.ObjectTypeName,
            goal.Object1Text,
            group ? na : locationText(goal.Object1Location),
            !group && goal.Differential ? goal.Object2Text : na,
            !group && goal.Differential ? locationText(goal.Object2Location) : na,
            goal.ParameterName,
            CommonNumbers::textOfSingle(goal.GoalValue),
            CommonNumbers::FormatNumberSignificant(v, v, v, settings.Digits),
            goal.GoalValueUnits,
            goal.ObjectType == static_cast<int16_t>(GoalObjectType::GroupMaxMin) ? goal.MaxMinObjectText : na};
        for (int col = 0; col < kColumns; ++col) grid.setTextMatrix(row, col, cells[col]);
        grid.setRowData(row, static_cast<int32_t>(position));
        grid.setRowHeight(row, kDataRowHeight);
    }

    for (int col = 0; col < kColumns; ++col) {
        grid.setTextMatrix(0, col, headers[col]);
        grid.setColAlignment(col, alignments[col]);
        grid.setFixedAlignment(col, kCentre);
        grid.setColData(col, kKeep);
    }
    if (!settings.StepTimeText.empty())
        grid.setTextMatrix(0, 0, "\r\n" + settings.StepTimeText + "\r\n" + OutputLanguage::text(2, "Goal"));
    if (!anyDifferential) {
        grid.setColData(5, kRemove);
        grid.setColData(6, kRemove);
    }
    if (!anyMaxMin) grid.setColData(11, kRemove);
    CommonControls::RemoveGridColumnsByData(grid, kRemove);

    grid.setRowHeight(0, settings.StepTimeText.empty() ? kHeaderRowHeight : kHeaderRowHeightWithTime);
    for (int col = 0; col < grid.cols(); ++col)
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
}

}  // namespace SOLVMOD
