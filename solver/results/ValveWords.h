// The words of the valve tables' text columns: valve type, valve state and junction name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SOLVMOD {

// Control valve kinds as the valve keeps them.
enum class ControlValveKind : int16_t { PRV = 0, PSV = 1, FCV = 2, PDCV = 3 };

// Valve summary text columns.
enum class ValveTextParam : int16_t { ValveType = 1, ValveState = 11, JunctionName = 12 };

// What one valve row shows, once its row is resolved: from the live junction (Live) or, for a saved
// step or another scenario's row, from the codes the results file keeps.
struct ValveRowState {
    bool Live = true;                // the row resolved to a junction of the current model
    int16_t RowEntry = 1;            // the row's signed entry: the sign picks a three-way valve's split path
    int16_t JctType = 0;
    int16_t ControlValveType = 0;    // ControlValveKind
    int16_t SpecialCondition = 0;    // the solver's special condition
    int16_t ModelStatus = 0;
    int16_t ValveState = 0;          // 1 closed
    std::string ClosedBy;            // the live junction's JctClosedBy
    double FirstPipeFlow = 0.0;      // lbm/sec, live rows only
    std::string Name;                // live rows only
};

// "12J" gives "12+": the text before the first "J" or "P", then "+".
std::string GetClosedByText(const std::string& closedBy);

// The type word (language group 15); none for a junction that is not a valve.
std::optional<std::string> ValveTypeWord(int16_t jctType, int16_t controlValveType);
// The state word (language group 5).
std::string ValveStateWord(const ValveRowState& row);

// Fills texts[i] for each row (texts is resized to the rows); a row without a word keeps its text.
void GetValveTextColumns(const std::vector<ValveRowState>& rows, std::vector<std::string>& texts, int16_t paramId);

}  // namespace SOLVMOD
