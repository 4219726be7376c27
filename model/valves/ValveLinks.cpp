// The fallbacks of the valve types' links.
#include "model/valves/ValveLinks.h"

#include <optional>

#include "model/pipes/CPipe.h"

double ModelValvePipes::IDFeet(int16_t pipeIndex, int32_t kind) const {
    const CPipe* pipe = PipeAt(pipes_, pipeIndex);
    return pipe ? pipe->IDFeet(kind) : 0.0;
}

double ModelValvePipes::OutputFlowPipe(int16_t pipeIndex) const {
    const CPipe* pipe = PipeAt(pipes_, pipeIndex);
    return pipe ? pipe->OutputFlowPipe : 0.0;
}

ValvePipeResults& ValvePipes() {
    if (ValvePipeResults* registered = Link<ValvePipeResults>::get()) return *registered;
    // Made anew at each call on the pipes of the model in use: a held model's while one of its steps runs.
    static std::optional<ModelValvePipes> modelPipes;
    modelPipes.emplace(PipeListState());
    return *modelPipes;
}
