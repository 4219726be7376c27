// The ideal-gas physics the set-up tests and benchmarks install: Z = 1, a quadratic compressor curve, valves
// with a constant loss factor.
#pragma once

#include "solver/setup/SolverPhysics.h"

#include <cmath>
#include <map>

namespace SOLVMOD {

class IdealGasPhysics : public FlowPhysics, public JunctionPhysics {
public:
    // Mass flow parameter of an ideal gas: M sqrt(gk/R) (1 + (k-1)/2 M²)^(-(k+1)/(2(k-1))), g = 32.174.
    double GetIsentropicFlowParameter(double M, double k, double Z, double R) override {
        M = std::min(M, 1.0);
        return M * std::sqrt(32.174 * k / (Z * R)) * std::pow(1.0 + 0.5 * (k - 1.0) * M * M, -(k + 1.0) / (2.0 * (k - 1.0)));
    }
    double ComputeCompressibilityFactor(const PhysicsRun&, int32_t, double, double, double, int16_t) override { return 1.0; }
    double ClampTemperatureToPropertyRange(const PhysicsRun&, double T) override { return T; }
    void SetSolverPropertyLimits(const PhysicsRun&) override { ++limitsSet; }

    double ComputeValveLoss(const PhysicsRun&, int32_t jct, double) override { return valveK.count(jct) ? valveK[jct] : 1.0; }
    // dP = a - b Q²
    double GetCompressorCurveValue(const PhysicsRun&, int32_t, double q) override { return curveA - curveB * q * q; }
    double ComputeCompressorControlFlow(const PhysicsRun&, int32_t jct) override { return controlFlow.count(jct) ? controlFlow[jct] : 0.0; }
    double ComputeJctGasConstant(const PhysicsRun&, int32_t) override { return 53.35; }

    std::map<int32_t, double> valveK, controlFlow;
    double curveA = 10.0, curveB = 0.01;
    int limitsSet = 0;
};

// Installs the double for one test.
struct ScopedIdealGas {
    IdealGasPhysics physics;
    Link<FlowPhysics>::Scoped flow{&physics};
    Link<JunctionPhysics>::Scoped junction{&physics};
};

}  // namespace SOLVMOD
