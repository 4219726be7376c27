// The sizing-link text of a pipe in the pipe optimization table: basis, linked, dependent or not linked.
#pragma once

#include "files/Model.h"
#include "model/pipes/PipeSizingLinks.h"

#include <cstdint>
#include <string>

namespace Optimization {

// optimizeFlag and linkData of the pipe; the texts follow the optimization level of the model.
std::string GetPipeLinkText(const Model& model, int16_t optimizeFlag, int16_t linkData);

class OptimizerPipeLinkTexts : public PipeLinkTexts {
public:
    explicit OptimizerPipeLinkTexts(Model model) : model_(model) {}
    std::string GetPipeLinkText(int16_t optimizeFlag, int16_t linkData) const override {
        return Optimization::GetPipeLinkText(model_, optimizeFlag, linkData);
    }

private:
    Model model_;
};

}  // namespace Optimization
