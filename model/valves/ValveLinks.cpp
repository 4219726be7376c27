// The fallbacks of the valve types' links.
#include "model/valves/ValveLinks.h"

#include <optional>

#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/CPipe.h"

// Answers valve code's questions about pipes, reading them from a model's pipe array and giving 0
// when the lookup finds no pipe. ValvePipes chooses the source at each call: a registered
// implementation first, then the array behind the junction's pipes, then an object whose answers
// are all 0.
double ModelValvePipes::IDFeet(int16_t pipeIndex, int32_t kind) const {
    const CPipe* pipe = PipeAt(pipes_, pipeIndex);
    return pipe ? pipe->IDFeet(kind) : 0.0;
}

double ModelValvePipes::OutputFlowPipe(int16_t pipeIndex) const {
    const CPipe* pipe = PipeAt(pipes_, pipeIndex);
    return pipe ? pipe->OutputFlowPipe : 0.0;
}

int32_t ModelValvePipes::ChokeStatus(int16_t pipeIndex) const {
    const CPipe* pipe = PipeAt(pipes_, pipeIndex);
    return pipe ? pipe->ChokeStatus : 0;
}

namespace {

class NoValvePipes final : public ValvePipeResults {
public:
    double IDFeet(int16_t, int32_t) const override { return 0.0; }
    double OutputFlowPipe(int16_t) const override { return 0.0; }
    double OutputRhoStatic(int16_t, int16_t) const override { return 0.0; }
    int32_t ChokeStatus(int16_t) const override { return 0; }
};

}  // namespace

ValvePipeResults& ValvePipes() {
    if (ValvePipeResults* registered = Link<ValvePipeResults>::get()) return *registered;
    static NoValvePipes none;
    const auto* junctionPipes = dynamic_cast<const ModelPipeAccess*>(&JctPipes());
    if (!junctionPipes) return none;
    // Made anew at each call: the junction's pipes change with the model its code works for.
    static std::optional<ModelValvePipes> modelPipes;
    // Emplace is needed because the adapter holds a reference, which assignment cannot rebind. It
    // destroys the previous adapter, so fetch the result anew rather than keep it across calls.
    modelPipes.emplace(junctionPipes->pipes());
    return *modelPipes;
}
