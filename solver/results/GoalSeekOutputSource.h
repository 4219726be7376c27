// Goal seek's records as the output reads them: whether goal seek is in use, each applied goal's check of the
// value reached, and the rows of the goals and variables tables. The records belong to the goal seek model above
// this layer. Fallback: goal seek is not in use and nothing is listed.
#pragma once

#include "solver/results/GeneralOutputChecks.h"
#include "solver/results/GoalSeekText.h"

#include <cstdint>
#include <vector>

namespace SOLVMOD {

class GoalSeekOutputSource {
public:
    virtual ~GoalSeekOutputSource() = default;
    virtual bool GoalSeekInUse() const = 0;
    // One per goal in list order; a goal not applied is listed as such.
    virtual std::vector<GoalResult> GoalResults() const = 0;
    virtual std::vector<GoalTableEntry> GoalEntries() const = 0;
    virtual std::vector<GoalVariableEntry> VariableEntries() const = 0;
    // The IDs of the variables (goals) in list order: all of them, or the applied ones only.
    virtual std::vector<int32_t> VariableIds(bool appliedOnly) const = 0;
    virtual std::vector<int32_t> GoalIds(bool appliedOnly) const = 0;
    // Per ID its variable's value (goal's reached value) in solver units; the kind-3 marker for an ID none has.
    virtual std::vector<double> VariableValues(const std::vector<int32_t>& ids) const = 0;
    virtual std::vector<double> GoalValues(const std::vector<int32_t>& ids) const = 0;
};

}  // namespace SOLVMOD
