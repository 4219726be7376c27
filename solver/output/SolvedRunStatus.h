// The words of a finished run's status for the General list.
#pragma once

#include <cstdint>
#include <string>

namespace SOLVMOD {

// The run's own message for a failed status; empty for a converged or cancelled run.
std::string SolvedRunStatusText(int32_t status);

}  // namespace SOLVMOD
