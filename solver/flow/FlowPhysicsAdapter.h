// The pipe-flow relations of this directory offered to the set-up below it, registered at start-up as
// Link<SOLVMOD::FlowPhysics>::set(&SOLVMOD::FlowPhysicsAdapter::Instance()).
#pragma once

#include "solver/setup/SolverPhysics.h"

namespace SOLVMOD {

class FlowPhysicsAdapter : public FlowPhysics {
public:
    // stands alone: holds no state; the one implementation of its links, installed at start-up.
    static FlowPhysicsAdapter& Instance();
    double GetIsentropicFlowParameter(double M, double k, double Z, double R) override;
    // Each answers for the run handed; handed none (a caller without a run), the answer is the neutral one: Z
    // of 1, the temperature as given, no limits set.
    double ComputeCompressibilityFactor(const PhysicsRun& run, int32_t component, double P, double T, double Zguess,
                                        int16_t noClamp) override;
    double ClampTemperatureToPropertyRange(const PhysicsRun& run, double T) override;
    void SetSolverPropertyLimits(const PhysicsRun& run) override;
};

}  // namespace SOLVMOD
