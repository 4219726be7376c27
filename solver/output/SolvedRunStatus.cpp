// The run status words, kept apart from the General list's headers whose names the flow layer also uses.
#include "solver/output/SolvedRunStatus.h"

#include "solver/run/RunStatus.h"

namespace SOLVMOD {

std::string SolvedRunStatusText(int32_t status) { return GetSolverErrorText(status); }

}  // namespace SOLVMOD
