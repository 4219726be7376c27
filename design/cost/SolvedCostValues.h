// The solved values the cost evaluation reads: a compressor's overall power and a valve's Cv, from the steady
// solution, or in an extended-time analysis from the current scenario's results file (the largest value over the
// saved steps, or the value at one step).
#pragma once

#include "design/cost/ModelCosts.h"

namespace Optimization {

class SolvedCostValues final : public CostSolvedValues {
public:
    double CompressorPower(int16_t jctIndex) const override;
    double CompressorPowerAtStep(int16_t jctIndex, int32_t step) const override;
    double ValveCv(int16_t jctIndex) const override;
};

}  // namespace Optimization
