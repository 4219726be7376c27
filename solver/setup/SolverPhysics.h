// The physics the set-up and the network solve call but that lives above them: the pipe-flow relations
// (solver/flow) and the junction models of the network solve (solver/network), each registered at start-up
// through Link<…>. Without a registration the callers that need them end the run with the general failure.
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <stdexcept>

namespace SOLVMOD {

struct FlowRun;     // solver/flow/FlowSolverData.h
struct NetworkRun;  // solver/network/NetworkSolveData.h

// The run the physics answer for, handed down by whoever set the run up or solves it: the flow routines' view of
// it and the network solve's (one run seen from the two floors; both null when the caller has no run, as a test
// of the set-up alone). The set-up hands it on to the links and reads nothing of it.
struct PhysicsRun {
    const FlowRun* flow = nullptr;
    const NetworkRun* network = nullptr;
};

class FlowPhysics {
public:
    virtual ~FlowPhysics() = default;
    // m sqrt(T0) / (A P0) at Mach M, specific heat ratio k, compressibility Z and gas constant R.
    virtual double GetIsentropicFlowParameter(double M, double k, double Z, double R) = 0;
    virtual double ComputeCompressibilityFactor(const PhysicsRun& run, int32_t component, double P, double T,
                                                double Zguess, int16_t noClamp) = 0;
    virtual double ClampTemperatureToPropertyRange(const PhysicsRun& run, double T) = 0;
    virtual void SetSolverPropertyLimits(const PhysicsRun& run) = 0;
};

class JunctionPhysics {
public:
    virtual ~JunctionPhysics() = default;
    // Loss factor K of a valve junction at the given mass flow (lbm/s).
    virtual double ComputeValveLoss(const PhysicsRun& run, int32_t jct, double flow) = 0;
    // Pressure rise (psi) of the compressor junction's curve at a volumetric flow.
    virtual double GetCompressorCurveValue(const PhysicsRun& run, int32_t jct, double volumetricFlow) = 0;
    // The mass flow (lbm/s) a volumetric compressor or flow control sets now; 0 when none is known yet.
    virtual double ComputeCompressorControlFlow(const PhysicsRun& run, int32_t jct) = 0;
    // Gas constant of the fluid at the junction, ft·lbf/(lbm·°R).
    virtual double ComputeJctGasConstant(const PhysicsRun& run, int32_t jct) = 0;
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
