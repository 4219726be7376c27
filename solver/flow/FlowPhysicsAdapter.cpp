#include "solver/flow/FlowPhysicsAdapter.h"

#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {
// The link is called without a run in hand: it answers for the current run.
FlowRun currentRun() { return CurrentFlowRun(); }
}  // namespace

FlowPhysicsAdapter& FlowPhysicsAdapter::Instance() {
    static FlowPhysicsAdapter adapter;
    return adapter;
}

double FlowPhysicsAdapter::GetIsentropicFlowParameter(double M, double k, double Z, double R) {
    return SOLVMOD::GetIsentropicFlowParameter(M, k, Z, R);
}

double FlowPhysicsAdapter::ComputeCompressibilityFactor(int32_t component, double P, double T, double Zguess,
                                                        int16_t noClamp) {
    return SOLVMOD::ComputeCompressibilityFactor(currentRun(), component, P, T, Zguess, noClamp);
}

double FlowPhysicsAdapter::ClampTemperatureToPropertyRange(double T) {
    return SOLVMOD::ClampTemperatureToPropertyRange(currentRun(), T);
}

void FlowPhysicsAdapter::SetSolverPropertyLimits() { SOLVMOD::SetSolverPropertyLimits(currentRun()); }

}  // namespace SOLVMOD
