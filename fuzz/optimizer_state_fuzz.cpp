// The optimizer's part of a scenario's run summary as the model file hands it back: read, then what walks the
// restored design variables and constraints, then written again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "design/optimizer/ObjectiveDisplay.h"
#include "design/optimizer/OptimizerDiscrete.h"
#include "design/optimizer/OptimizerEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool feasible = false;
    double cost = 0.0;
    Optimization::ReadOptimizerState(text, feasible, cost);
    Optimization::AreSizesDiscrete(OpenModel(), 0);
    float largest = 0.0f;
    Optimization::IsDesignInfeasible(OpenModel(), largest, false);
    Optimization::RecordFinalDesign(OpenModel());
    const std::string again = Optimization::WriteOptimizerState(OpenModel(), feasible, cost);
    Optimization::ReadOptimizerState(again, feasible, cost);
    Optimization::ClearOptimizerArrays();
    return 0;
}
