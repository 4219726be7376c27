// One mixture component's column of the composition tables: per pipe or junction row its mass or mole fraction
// (and per pipe the component's saturation and superheat temperatures), live or from the results file, with the
// rows, steps and markers of the pipe and junction extractors. Base units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;
struct Species;

class OutputRowContext;

inline constexpr int32_t kMixturePipeRows = 13;
inline constexpr int32_t kMixtureJunctionRows = 14;

// values[row] for the rows of objIndex (>= 1 that object, 0 all objects, -1 the multi-scenario rows of the pipe or
// junction row list); every row of the range is "N/A" unless a value is found for it, other elements keep their
// content and the array grows to hold the range. kind 13 answers pipe ids 56, 57 and 123 to 126, kind 14 junction
// ids 31 and 32; component counts from 1 in the run's species order. step -1 the final or steady state.
void GetMixtureComponentValues(const NetworkRun& run, const OutputRowContext* rows, std::vector<double>& values, int32_t kind,
                               int16_t paramId, int16_t component, int16_t objIndex, int32_t step,
                               int16_t fromResults);

// The run's species names in component order when the chemical library supplies a mixture of two or more
// species; empty otherwise (no composition table).
std::vector<std::string> CompositionComponentNames(const NetworkRun& run, const std::vector<Species>& species);

}  // namespace SOLVMOD
