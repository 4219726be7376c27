// The columns of the internal pipe results table: one for each inlet/outlet/average family of the pipe table's
// parameters, in the order the families first appear there, with their units. Set up when a scenario's settings
// become the working model's and when the output control changes.
#pragma once

#include <cstdint>
#include <vector>

class Model;

namespace OUTPUT {

inline constexpr int16_t kNumInternalParams = 28;
inline constexpr int16_t kInternalReynoldsNumber = 16;
inline constexpr int16_t kInternalMassFlow = 18;


// The internal parameter that follows a pipe output parameter id; 0 for an id without internal column.
int16_t InternalParameterOfPipeParameter(int16_t pipeParamId);

// Derives the column order and the units and display orders of the internal parameters from the pipe table's
// chosen parameters, in the model handed. Internal parameters that are not placed keep their previous units and
// display order.
void SetupInternalResultColumns(const Model& model);

}  // namespace OUTPUT
