// The Optimization Assistant's listings on the model.
#include "design/optimizer/OptimizationAssistant.h"

#include <algorithm>

#include "design/optimizer/CostDataChecks.h"
#include "design/optimizer/PipeLinkChecks.h"
#include "design/optimizer/RangeSetCosts.h"
#include "design/optimizer/StartingValueChecks.h"
#include "design/optimizer/UniquePipeCollection.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace Optimization {

// Remembers how many lines the shared listing holds, runs the check, then copies out what lies
// past that point. With 3 lines held and a check that appends 2, the result is the lines at
// indexes 3 and 4; a check that appends nothing gives an empty vector. This relies on the checks
// only appending.
template <class Check>
std::vector<std::string> ModelOptimizationListings::added(Check check) {
    const size_t before = listing_.Lines.size();
    check();
    return {listing_.Lines.begin() + static_cast<std::ptrdiff_t>(before), listing_.Lines.end()};
}

// Must run before the four problem listings, which read the two orders filled here. The unique
// pipes are collected before their costs are prepared, because the costs belong to that
// collection.
void ModelOptimizationListings::Prepare() {
    SOLVMOD::CollectUniquePipes(model_);
    PrepareUniquePipeCosts(model_);
    pipeOrder_.clear();
    jctOrder_.clear();
    const PipeListModuleState& pipes = model_.PipeList();
    // Positions count from 1. The second bound stops the loop at the end of the vector should
    // NumPipes be larger.
    for (int16_t j = 1; j <= pipes.NumPipes && static_cast<size_t>(j) < pipes.Pipes.size(); ++j) pipeOrder_.push_back(j);
    std::stable_sort(pipeOrder_.begin(), pipeOrder_.end(), [&pipes](int16_t a, int16_t b) {
        return pipes.Pipes[static_cast<size_t>(a)].Number() < pipes.Pipes[static_cast<size_t>(b)].Number();
    });
    // Empty places are left out here, so the sort below can dereference each junction it compares.
    for (int16_t i = 1; i <= model_.JunctionList().NumJcts; ++i)
        if (model_.JunctionAt(i) != nullptr) jctOrder_.push_back(i);
    std::stable_sort(jctOrder_.begin(), jctOrder_.end(),
                     [this](int16_t a, int16_t b) { return model_.JunctionAt(a)->Number() < model_.JunctionAt(b)->Number(); });
    listing_ = SOLVMOD::InfoListing{};
}

std::vector<std::string> ModelOptimizationListings::PipeCostProblems() {
    return added([this] { CheckPipeCostData(model_, pipeOrder_, false, listing_); });
}

std::vector<std::string> ModelOptimizationListings::JunctionCostProblems() {
    return added([this] { CheckJunctionCostData(model_, jctOrder_, false, listing_); });
}

std::vector<std::string> ModelOptimizationListings::PipeLinkProblems() {
    return added([this] { CheckPipeLinks(model_, pipeOrder_, jctOrder_, false, false, listing_); });
}

std::vector<std::string> ModelOptimizationListings::LinkedPipeStartProblems() {
    return added([this] { CheckLinkedPipeStart(model_, pipeOrder_, jctOrder_, false, listing_); });
}

// Model is copied into the listings, but the copy shares its data with the caller's, so unique
// pipes collected here remain in the caller's model.
void ShowOptimizationAssistant(const Model& model) {
    ModelOptimizationListings listings{model};
    const OptimizationControlRecord& record = model.Files().OptimizationControl;
    SOLVMOD::CheckOptimizationSetup(record.Level, record.NumObjectiveCostTypes, &listings);
}

}  // namespace Optimization
