// Goal seek and control tables as text.
#include "solver/results/GoalSeekText.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"

#include <algorithm>

namespace SOLVMOD {

namespace {

constexpr int kGoalColumns = 12;
constexpr int kVariableColumns = 6;
constexpr int kLeft = 1;    // flexAlignLeftCenter
constexpr int kCentre = 4;  // flexAlignCenterCenter
constexpr int kRight = 7;   // flexAlignRightCenter

std::string locationText(int16_t location) {
    if (location == 1) return "Inlet";
    if (location == 2) return "Outlet";
    return COMMON::GetNotApplicableText();
}

}  // namespace

GoalSeekTableText BuildGoalSeekGoalsText(const std::vector<GoalTableEntry>& goals, const GoalTableSettings& settings) {
    GoalSeekTableText table;
    if (!settings.GoalSeekInUse) return table;
    const std::string na = COMMON::GetNotApplicableText();
    const bool anyDifferential = std::any_of(goals.begin(), goals.end(),
                                             [](const GoalTableEntry& g) { return g.Apply && g.Differential; });
    const bool anyMaxMin = std::any_of(goals.begin(), goals.end(), [](const GoalTableEntry& g) {
        return g.Apply && g.ObjectType == static_cast<int16_t>(GoalObjectType::GroupMaxMin);
    });
    std::vector<std::vector<std::string>> rows;
    rows.push_back({OutputLanguage::text(2, "Goal"),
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
                    "Object Used\r\nfor Group Goal"});
    if (!settings.StepTimeText.empty())
        rows[0][0] = "\r\n" + settings.StepTimeText + "\r\n" + OutputLanguage::text(2, "Goal");
    const int alignments[kGoalColumns] = {kCentre, kLeft, kLeft, kLeft, kLeft, kLeft,
                                          kLeft,   kLeft, kRight, kRight, kLeft, kLeft};
    for (size_t position = 1; position <= goals.size(); ++position) {
        const GoalTableEntry& goal = goals[position - 1];
        if (!goal.Apply) continue;
        const bool group = goal.ObjectType == static_cast<int16_t>(GoalObjectType::GroupSum) ||
                           goal.ObjectType == static_cast<int16_t>(GoalObjectType::GroupMaxMin);
        const double v = goal.ActualValue;
        rows.push_back({std::to_string(position),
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
                        goal.ObjectType == static_cast<int16_t>(GoalObjectType::GroupMaxMin) ? goal.MaxMinObjectText : na});
        table.RowPositions.push_back(static_cast<int32_t>(position));
    }
    // The second object's columns only with a differential goal, the extreme's only with a group max/min goal.
    std::vector<int> kept;
    for (int col = 0; col < kGoalColumns; ++col) {
        if (!anyDifferential && (col == 5 || col == 6)) continue;
        if (!anyMaxMin && col == 11) continue;
        kept.push_back(col);
    }
    for (const std::vector<std::string>& row : rows) {
        std::vector<std::string> cells;
        for (int col : kept) cells.push_back(row[static_cast<size_t>(col)]);
        table.Text.Cells.push_back(std::move(cells));
    }
    for (int col : kept) table.Alignments.push_back(alignments[col]);
    return table;
}

GoalSeekTableText BuildGoalSeekVariablesText(const std::vector<GoalVariableEntry>& variables,
                                             const GoalVariablesSettings& settings) {
    GoalSeekTableText table;
    if (!settings.GoalSeekInUse) return table;
    const std::string variable = OutputLanguage::text(2, "Variable");
    table.Text.Cells.push_back({settings.StepTimeText.empty()
                                    ? variable
                                    : OutputLanguage::text(2, "Time") + ":\r\n" + settings.StepTimeText + "\r\n" + variable,
                                "Junction\r\nType", "Junction", "Parameter", "Value", "Units"});
    table.Alignments = {kCentre, kLeft, kLeft, kLeft, kRight, kLeft};
    for (size_t i = 1; i <= variables.size(); ++i) {
        const GoalVariableEntry& v = variables[i - 1];
        if (!v.Apply) continue;
        table.Text.Cells.push_back(
            {std::to_string(i), v.JunctionTypeName, v.JunctionText, v.ParameterName,
             CommonNumbers::FormatNumberSignificant(v.Value, v.Value, v.Value, settings.Digits),
             CommonStrings::IsStringDefined(v.VariableUserUnits) ? v.VariableUserUnits : COMMON::GetNotApplicableText()});
        table.RowPositions.push_back(static_cast<int32_t>(i));
    }
    static_assert(kVariableColumns == 6);
    return table;
}

}  // namespace SOLVMOD
