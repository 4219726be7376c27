// The network solve's pause and cancel flags, read from the run's iteration window.
#pragma once

#include "solver/network/NetworkSolveData.h"

namespace SOLVMOD {

// Without a registered window the run is neither paused nor cancelled.
class IterationWindowFlags final : public RunPauseCancel {
public:
    bool Cancelled() override;
    bool Paused() override;
};

}  // namespace SOLVMOD
