// The values the output tests expect where a result does not apply or the run found no solution.
#pragma once

#include "foundation/NumberText.h"

namespace resultstest {

inline const double kNotApplicable = COMMON::GetSentinelValue(3, false);
inline const double kNoSolution = COMMON::GetSentinelValue(4, false);

}  // namespace resultstest
