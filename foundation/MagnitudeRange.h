// The magnitude range of a column of results, which the significant-digit formatter of the output tables takes.
#pragma once

#include <vector>

namespace CommonNumbers {

// The largest magnitude and the smallest non-zero magnitude among the set values (above -0.15e30; markers do not
// count). With no set value largest is 0; with no non-zero one smallest is 1e30.
void GetMagnitudeRange(const std::vector<double>& values, double& largest, double& smallest);

}  // namespace CommonNumbers
