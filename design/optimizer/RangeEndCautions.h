// Cautions after a discrete optimization for every pipe size that ended at the smallest or the largest size of
// its range set: a better optimum may lie outside the set.
#pragma once

#include "files/Model.h"
#include "model/pipes/PipeSection.h"
#include "solver/results/DiscreteSizeCautions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Optimization {

// One line per pipe diameter, duct width and duct height of the final design (designs, per pipe index) at an end
// of its set, pipes in the given order (pipe indexes) of the model. None unless the run was a discrete
// optimization with design variables.
std::vector<std::string> DiscreteRangeEndCautions(const Model& model, const std::vector<PipeOptimizedSize>& designs,
                                                  const std::vector<int32_t>& pipeOrder);

class RangeEndCautionLines final : public SOLVMOD::DiscreteSizeCautions {
public:
    explicit RangeEndCautionLines(Model model) : model_(model) {}
    std::vector<std::string> RangeEndCautions(const SOLVMOD::NetworkRun& run, const std::vector<int32_t>& pipeOrder) override;
    std::vector<std::string> PipeConstraintWarnings(const SOLVMOD::NetworkRun& run, const std::vector<int32_t>& pipeOrder) override;
    std::vector<std::string> JunctionConstraintWarnings(const SOLVMOD::NetworkRun& run, const std::vector<int32_t>& jctOrder) override;

private:
    Model model_;
};

}  // namespace Optimization
