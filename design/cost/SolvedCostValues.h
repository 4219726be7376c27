// The solved values the cost evaluation reads: a compressor's overall power and a valve's Cv, from the steady
// solution, or in an extended-time analysis from the current scenario's results file (the largest value over the
// saved steps, or the value at one step).
#pragma once

#include "design/cost/ModelCosts.h"

namespace SOLVMOD {
struct NetworkRun;
}

namespace Optimization {

// Installed once for the program, it answers for the run its source names; the installer names it (the program the
// document's run, the one the Run command solves and the windows show; a test its own).
class SolvedCostValues final : public CostSolvedValues {
public:
    using RunSource = SOLVMOD::NetworkRun (*)();
    explicit SolvedCostValues(RunSource run) : run_(run) {}

    double CompressorPower(int16_t jctIndex) const override;
    double CompressorPowerAtStep(int16_t jctIndex, int32_t step) const override;
    double ValveCv(int16_t jctIndex) const override;

private:
    RunSource run_;
};

}  // namespace Optimization
