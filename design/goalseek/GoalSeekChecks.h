// Whether a goal's object can give the goal and a variable's junction can vary its input, the way the object is
// modelled: the reason a goal or variable is refused, or nothing.
#pragma once

#include "design/goalseek/CvqkManager.h"

#include <cstdint>
#include <string>

class CJctCommon;

namespace GoalSeek {

// The reason the junction cannot vary the input of that parameter; empty when it can.
std::string VariableRefusalReason(const CJctCommon& jct, int16_t parameter);

// The reason one object of the goal (position in the model's pipe, junction or group list) cannot give it; empty
// when it can or when the position is below 1.
std::string GoalRefusalReason(const Model& model, const CvqkGoal& goal, int16_t position);

// The fluid's properties come from the chemical property library and the model's run balances concentrations.
bool DynamicGasMixing(const Model& model);

}  // namespace GoalSeek
