// Names of the optimization codes and the help texts of the optimizer's tuning parameters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Optimization {

// Empty text for a method outside 1..9.
std::string GetOptimizationMethodName(int16_t method);
// Serves the record's level and the per-object levels of pipes and junctions; "N/A" outside 0..5.
std::string GetOptimizationLevelName(int16_t level);
// Empty text outside 10..12.
std::string GetObjectiveCategoryName(int32_t category);
// 0 forward, -1 central difference; empty text otherwise.
std::string GetGradientMethodName(int16_t gradientMethod);

// The help text of the gradient-list entry with this slot and kind; empty for any other pair. The formatted
// debug file's text names the optimizer's redirected output file.
std::string GetOptParameterHelp(int16_t slot, int16_t kind, std::string_view formattedDebugFile = "opt_qzk.txt");
std::string GetGeneticParameterHelp(int16_t slot, int16_t kind);

}  // namespace Optimization
