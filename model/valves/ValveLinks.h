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

// What the loss computations of the valves and the orifice read of the pipes at their junction beyond their areas:
// diameters and the last solution.
class ValvePipeResults {
public:
    virtual ~ValvePipeResults() = default;
    // CPipe.IDFeet(kind): inner diameter, feet; kind 3 the solver's diameter reduced by scaling.
    virtual double IDFeet(int16_t pipeIndex, int32_t kind) const = 0;
    // Solved flow, positive in the pipe's own direction.
    virtual double OutputFlowPipe(int16_t pipeIndex) const = 0;
    // Static density at an end (1 inlet, 2 outlet) in the last solution, lbm/ft3.
    virtual double OutputRhoStatic(int16_t pipeIndex, int16_t location) const = 0;
    // CPipe.ChokeStatus in the last solution: above 0 when the pipe flowed at sonic speed.
    virtual int32_t ChokeStatus(int16_t pipeIndex) const = 0;
};

struct PipeListModuleState;

// One model's pipe array, which holds no densities yet (0 there). A run hands its own model's while valve code
// works for it (see SOLVMOD::ModelPipesInUse).
class ModelValvePipes : public ValvePipeResults {
public:
    explicit ModelValvePipes(PipeListModuleState& pipes) : pipes_(pipes) {}
    double IDFeet(int16_t pipeIndex, int32_t kind) const override;
    double OutputFlowPipe(int16_t pipeIndex) const override;
    double OutputRhoStatic(int16_t, int16_t) const override { return 0.0; }
    int32_t ChokeStatus(int16_t pipeIndex) const override;

private:
    PipeListModuleState& pipes_;
};

// The implementation in force: the registered one, else the pipe array the junction code reads (JctPipes()), so a
// valve reads its diameters and flows from the pipes whose indexes its junction handed it. When the junction's
// pipes are not a model's array (a stand-in of a test's own) there are no results: every answer is 0.
ValvePipeResults& ValvePipes();
