// What the valve types ask of the layers above them (the junction loss code, the run settings, the advanced
// settings) and of the solved pipes. Each is reached through Link<...>; without an implementation the
// documented fallback, or the neutral value named here, holds.
#pragma once

#include "platform/Link.h"
#include "foundation/RunHandle.h"
#include "model/junctions/JctRunSettings.h"

#include <cstdint>

// The junction loss code of the solver. Each call answers for the run its caller hands; an empty handle is a
// network with no solution (0).
class ValveLossServices {
public:
    virtual ~ValveLossServices() = default;
    // SOLVMOD.ComputeValveLoss: loss factor K of a valve-family junction at a mass flow (lbm/s) from the run's
    // solution; 0 when the flow is 0.
    virtual double ComputeValveLoss(RunHandle run, int16_t jctIndex, double massFlow) = 0;
    // SOLVMOD.GetValveLossFactor: the loss factor the solver uses for a valve-family junction in the run.
    virtual double GetValveLossFactor(RunHandle run, int16_t jctIndex, int32_t caseCode, bool& flag) = 0;
};


// The program-wide switch of the special valve curve (flow-parameter method), kept by the advanced settings.
class SpecialValveCurve {
public:
    virtual ~SpecialValveCurve() = default;
    virtual bool SpecialValveCurveSwitch() const = 0;
    virtual void SetSpecialValveCurveSwitch(bool on) = 0;
};

// What the loss computations read of the pipes at a valve beyond their areas: diameters and the last solution.
class ValvePipeResults {
public:
    virtual ~ValvePipeResults() = default;
    // CPipe.IDFeet(kind): inner diameter, feet; kind 3 the solver's diameter reduced by scaling.
    virtual double IDFeet(int16_t pipeIndex, int32_t kind) const = 0;
    // Solved flow, positive in the pipe's own direction.
    virtual double OutputFlowPipe(int16_t pipeIndex) const = 0;
    // Static density at an end (1 inlet, 2 outlet) in the last solution, lbm/ft3.
    virtual double OutputRhoStatic(int16_t pipeIndex, int16_t location) const = 0;
};

struct PipeListModuleState;

// One model's pipe array, which holds no densities yet (0 there). The open model's is the fallback of ValvePipes();
// a run hands its own model's while valve code works for it (see SOLVMOD::ModelPipesInUse).
class ModelValvePipes : public ValvePipeResults {
public:
    explicit ModelValvePipes(PipeListModuleState& pipes) : pipes_(pipes) {}
    double IDFeet(int16_t pipeIndex, int32_t kind) const override;
    double OutputFlowPipe(int16_t pipeIndex) const override;
    double OutputRhoStatic(int16_t, int16_t) const override { return 0.0; }

private:
    PipeListModuleState& pipes_;
};

// The implementation in force: the registered one, else the open model's pipe array.
ValvePipeResults& ValvePipes();
