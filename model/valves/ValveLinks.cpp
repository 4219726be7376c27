// The fallbacks of the valve types' links.
#include "model/valves/ValveLinks.h"

#include "model/pipes/CPipe.h"

namespace {

// The model's own pipe array.
class ModelPipeResults : public ValvePipeResults {
public:
    double IDFeet(int16_t pipeIndex, int32_t kind) const override {
        return valid(pipeIndex) ? PipeListState().Pipes[static_cast<size_t>(pipeIndex)].IDFeet(kind) : 0.0;
    }
    double OutputFlowPipe(int16_t pipeIndex) const override {
        return valid(pipeIndex) ? PipeListState().Pipes[static_cast<size_t>(pipeIndex)].OutputFlowPipe : 0.0;
    }
    double OutputRhoStatic(int16_t, int16_t) const override { return 0.0; }

private:
    static bool valid(int16_t pipeIndex) {
        return pipeIndex >= 1 && pipeIndex <= PipeListState().NumPipes && static_cast<size_t>(pipeIndex) < PipeListState().Pipes.size();
    }
};

}  // namespace

ValvePipeResults& ValvePipes() {
    if (ValvePipeResults* registered = Link<ValvePipeResults>::get()) return *registered;
    static ModelPipeResults model;
    return model;
}
