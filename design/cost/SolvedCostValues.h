// The solved values the cost evaluation reads: a compressor's overall power and a valve's Cv, from the steady
// solution, or in an extended-time analysis from the current scenario's results file (the largest value over the
// saved steps, or the value at one step).
#pragma once

#include "design/cost/ModelCosts.h"
#include "files/Model.h"
#include "model/pipes/PipeSection.h"
#include "solver/network/NetworkSolveData.h"

#include <vector>

namespace Optimization {

// The solved values of the one run it is made for: the cost evaluation of that run hands it on in its
// CostedDesign. Valid while the run's parts live.
class SolvedCostValues final : public CostSolvedValues {
public:
    explicit SolvedCostValues(const SOLVMOD::NetworkRun& run) : run_(run) {}

    double CompressorPower(int16_t jctIndex) const override;
    double CompressorPowerAtStep(int16_t jctIndex, int32_t step) const override;
    double ValveCv(int16_t jctIndex) const override;

private:
    SOLVMOD::NetworkRun run_;
};

// A solved run priced as the cost report prices it: the pipes at the designs the run left them (a pipe without
// one at its own section), the compressors' power and the valves' Cv as the run solved them.
class RunCosting {
public:
    RunCosting(const Model& model, const SOLVMOD::NetworkRun& run)
        : sections_(DesignSections(model, run.flow.Designs)), solved_(run) {}
    RunCosting(const RunCosting&) = delete;
    RunCosting& operator=(const RunCosting&) = delete;

    CostedDesign Design() const { return {.Sections = &sections_, .Solved = &solved_}; }

private:
    std::vector<PipeSection> sections_;
    SolvedCostValues solved_;
};

}  // namespace Optimization
