// The sizing-link text of a pipe in the pipe optimization table: basis, linked, dependent or not linked.
#pragma once

#include "model/pipes/PipeSizingLinks.h"

#include <cstdint>
#include <string>

namespace Optimization {

// optimizeFlag and linkData of the pipe; the texts follow the optimization level of the model.
std::string GetPipeLinkText(int16_t optimizeFlag, int16_t linkData);

class OptimizerPipeLinkTexts : public PipeLinkTexts {
public:
    std::string GetPipeLinkText(int16_t optimizeFlag, int16_t linkData) const override {
        return Optimization::GetPipeLinkText(optimizeFlag, linkData);
    }
};

}  // namespace Optimization
