// The physics the set-up and the network solve call but that lives above them: the pipe-flow relations
// (solver/flow) and the junction models of the network solve (solver/network), each registered at start-up
// through Link<…>. Without a registration the callers that need them end the run with the general failure.
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <stdexcept>

namespace SOLVMOD {

class FlowPhysics {
public:
    virtual ~FlowPhysics() = default;
    // m sqrt(T0) / (A P0) at Mach M, specific heat ratio k, compressibility Z and gas constant R.
    virtual double GetIsentropicFlowParameter(double M, double k, double Z, double R) = 0;
    virtual double ComputeCompressibilityFactor(int32_t component, double P, double T, double Zguess,
                                                int16_t noClamp) = 0;
    virtual double ClampTemperatureToPropertyRange(double T) = 0;
    virtual void SetSolverPropertyLimits() = 0;
};

class JunctionPhysics {
public:
    virtual ~JunctionPhysics() = default;
    // Loss factor K of a valve junction at the given mass flow (lbm/s).
    virtual double ComputeValveLoss(int32_t jct, double flow) = 0;
    // Pressure rise (psi) of the compressor junction's curve at a volumetric flow.
    virtual double GetCompressorCurveValue(int32_t jct, double volumetricFlow) = 0;
    // The mass flow (lbm/s) a volumetric compressor or flow control sets now; 0 when none is known yet.
    virtual double ComputeCompressorControlFlow(int32_t jct) = 0;
    // Gas constant of the fluid at the junction, ft·lbf/(lbm·°R).
    virtual double ComputeJctGasConstant(int32_t jct) = 0;
};

// Thrown where physics is needed and none is registered; the set-up reports it as a general failure.
class PhysicsNotRegistered : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline FlowPhysics& RequireFlowPhysics() {
    if (auto* physics = Link<FlowPhysics>::get()) return *physics;
    throw PhysicsNotRegistered("the pipe-flow relations are not registered");
}

inline JunctionPhysics& RequireJunctionPhysics() {
    if (auto* physics = Link<JunctionPhysics>::get()) return *physics;
    throw PhysicsNotRegistered("the junction models are not registered");
}

}  // namespace SOLVMOD
