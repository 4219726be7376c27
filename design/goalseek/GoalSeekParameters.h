// The parameters a goal can name (results of pipes, junctions and groups) and a variable can vary (junction
// inputs): codes, names, which the dialog offers, locations, unit families and the results a goal reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Optimization {

// Object kinds are 0 for a pipe, a junction type, or -1 for a group sum.
std::string GetGoalParameterName(int16_t objectKind, int16_t code);
std::string GetVariableParameterName(int16_t jctType, int16_t code);
// The highest code to search; -1 for a kind without goals or a type without variables.
int16_t GetMaxGoalParameterIndex(int16_t objectKind);
int16_t GetMaxVariableParameterIndex(int16_t jctType);
bool IsGoalParameterOffered(int16_t objectKind, int16_t code);
bool IsVariableParameterOffered(int16_t jctType, int16_t code);
bool GoalParameterHasLocation(int16_t objectKind, int16_t code);
// The unit family of the goal value (of a difference goal when difference is set); -1 for a value without
// units, 0 for a code without row.
int16_t GetGoalParameterUnitFamily(int16_t objectKind, int16_t code, bool difference);
// Positive: the output parameter read (pipe catalogue for pipes and group sums, junction catalogue
// otherwise); negative: minus the junction type's own result index; 0: nothing is read. Location 1 is the
// inlet, anything else the outlet.
int16_t GetGoalOutputParameterCode(int16_t objectKind, int16_t code, int16_t location);
// The code of the offered parameter of exactly that name; -1 when none.
int16_t GetGoalParameterIndex(int16_t objectKind, const std::string& name);
int16_t GetVariableParameterIndex(int16_t jctType, const std::string& name);
// Whether any of the model's junction types takes variables and is available in this program.
bool ModelHasGoalSeekObjects(const std::vector<int16_t>& junctionTypes);

}  // namespace Optimization
