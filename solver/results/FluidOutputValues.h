// One component's values per pipe or junction: concentrations as mass or mole fractions, and per pipe the
// saturation and superheat temperatures of that component at either end. Base units.
#pragma once

#include <cstdint>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

// objectType 13 pipes, 14 junctions; objIndex 0 fills every object 1..n, else only that one. The array grows
// to hold the objects; other elements keep their content.
void FillFluidParameterArray(const NetworkRun& run, int32_t objectType, int16_t paramId, int16_t fluid, int16_t objIndex,
                             std::vector<double>& values);
// One column of a component's values, one per row (rowSelection as for the pipe and junction columns). Pipe
// parameters 56, 57 and 123 to 126 and junction parameters 31 and 32 are answered; for any other the array is
// left as it is.
void GetFluidOutputValues(const NetworkRun& run, const OutputRowContext* list, std::vector<double>& values, int32_t objectType,
                          int16_t paramId, int16_t fluid, int16_t rowSelection, int32_t step, bool fromResults);

}  // namespace SOLVMOD
