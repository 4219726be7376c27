#include "solver/flow/FlowPhysicsAdapter.h"

#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

FlowPhysicsAdapter& FlowPhysicsAdapter::Instance() {
    static FlowPhysicsAdapter adapter;
    return adapter;
}

double FlowPhysicsAdapter::GetIsentropicFlowParameter(double M, double k, double Z, double R) {
    return SOLVMOD::GetIsentropicFlowParameter(M, k, Z, R);
}

double FlowPhysicsAdapter::ComputeCompressibilityFactor(const PhysicsRun& run, int32_t component, double P, double T,
                                                        double Zguess, int16_t noClamp) {
    return run.flow != nullptr ? SOLVMOD::ComputeCompressibilityFactor(*run.flow, component, P, T, Zguess, noClamp)
                               : 1.0;
}

double FlowPhysicsAdapter::ClampTemperatureToPropertyRange(const PhysicsRun& run, double T) {
    return run.flow != nullptr ? SOLVMOD::ClampTemperatureToPropertyRange(*run.flow, T) : T;
}

void FlowPhysicsAdapter::SetSolverPropertyLimits(const PhysicsRun& run) {
    if (run.flow != nullptr) SOLVMOD::SetSolverPropertyLimits(*run.flow);
}

}  // namespace SOLVMOD
