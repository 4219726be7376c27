// What the output's General area and the iteration window's parameters box say of the optimization: the settings
// with their names resolved, the counts and parameter arrays of the last run, the maximum initial cost check, and
// the cost databases the cost evaluation used.
#pragma once

#include "design/cost/CostDatabasesUsed.h"
#include "files/Model.h"
#include "solver/output/OptimizationOutputSource.h"

namespace Optimization {

// Goal seek's record and variant when goal seek and control is in use, else the optimization record's. The
// continuous arrays are those the library started with, the discrete ones those of its discrete phase.
SOLVMOD::OptimizationSettingsListing OptimizationSettingsOfRun(const Model& model, bool goalSeekInUse);

// The initial cost (material and installation) of the run's model, with the run's solved values, is worked out
// only where the check can use it: a cost report run of a monetary objective with a maximum set.
SOLVMOD::InitialCostCheck MaximumInitialCostOfRun(const SOLVMOD::NetworkRun& run);

class OptimizationGeneralLines final : public SOLVMOD::OptimizationOutputSource {
public:
    explicit OptimizationGeneralLines(Model model) : model_(model) {}
    SOLVMOD::OptimizationSettingsListing SettingsListing(bool goalSeekInUse) override {
        return OptimizationSettingsOfRun(model_, goalSeekInUse);
    }
    SOLVMOD::InitialCostCheck InitialCost(const SOLVMOD::NetworkRun& run) override { return MaximumInitialCostOfRun(run); }
    std::vector<std::string> CostDatabaseLines() override {
        std::vector<std::string> lines;
        SOLVMOD::ListCostDatabasesUsed(model_, lines);
        return lines;
    }

private:
    Model model_;
};

}  // namespace Optimization
