// The sizing optimizer's part of the General area: how the run was set up and the maximum initial cost it is
// checked against. The optimizer registers it at start-up; without one the General area has no optimization lines.
#pragma once

#include "platform/Link.h"
#include "solver/results/GeneralOutputChecks.h"
#include "solver/results/OptimizationListings.h"

#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OptimizationOutputSource {
public:
    virtual ~OptimizationOutputSource() = default;
    // The settings, names resolved, and the optimizer's counts and parameter arrays of the last run; goal seek's
    // variant while goal seek and control is in use.
    virtual OptimizationSettingsListing SettingsListing(bool goalSeekInUse) = 0;
    // The design's initial cost against the cost settings' maximum, with the cost report's number format: the
    // run's design, priced with the values it solved.
    virtual InitialCostCheck InitialCost(const NetworkRun& run) = 0;
    // The fixed energy cost and the cost databases the cost evaluation used, for any run that calculates a cost
    // (with or without optimization or goal seek); none from a source that prices nothing.
    virtual std::vector<std::string> CostDatabaseLines() { return {}; }
};

}  // namespace SOLVMOD
