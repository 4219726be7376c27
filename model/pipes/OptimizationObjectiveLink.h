// The optimization settings' objective as the pipe's cost summary asks for it; the optimization layer implements
// it at start-up. Without it the objective is monetary cost.
#pragma once

#include <cstdint>

#include "platform/Link.h"

class OptimizationObjective {
public:
    virtual ~OptimizationObjective() = default;
    // 10: monetary cost; any other category is an engineering parameter computed internally.
    virtual int32_t ObjectiveCategory() const = 0;
};

using OptimizationObjectiveLink = Link<OptimizationObjective>;
