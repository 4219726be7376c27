// The Optimization Assistant: the set-up checks of a cost or optimization run, listed without running.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/PreRunChecks.h"

namespace Optimization {

// The checks in list mode on one shared listing, so that each block is set apart from the blocks before it as
// in the information window; each call returns the lines it added.
class ModelOptimizationListings : public SOLVMOD::OptimizationListings {
public:
    explicit ModelOptimizationListings(Model model) : model_(model) {}
    // Unique pipes collected, their costs prepared, pipes and junctions put in order of number.
    void Prepare() override;
    std::vector<std::string> PipeCostProblems() override;
    std::vector<std::string> JunctionCostProblems() override;
    // The link checks as for an optimization run (the range-set names are checked).
    std::vector<std::string> PipeLinkProblems() override;
    std::vector<std::string> LinkedPipeStartProblems() override;

private:
    template <class Check>
    std::vector<std::string> added(Check check);

    Model model_;
    std::vector<int16_t> pipeOrder_, jctOrder_;
    SOLVMOD::InfoListing listing_;
};

// Shows the assistant's findings for the model's optimization settings.
void ShowOptimizationAssistant(const Model& model);

}  // namespace Optimization
