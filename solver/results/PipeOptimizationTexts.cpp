// Pipe optimization table texts.
#include "solver/results/PipeOptimizationTexts.h"

#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kContinuousOptimization = 4;
constexpr int16_t kSizedByOptimizer = 5;
constexpr int16_t kDependent = 1;

std::string pipeOptimizationTextsWord(const char* english) { return OutputLanguage::text(2, english); }

}  // namespace

std::string GetPipeLinkText(int16_t optimizeFlag, int32_t linkData, int16_t optimizationLevel) {
    if (optimizeFlag == kSizedByOptimizer && optimizationLevel >= kContinuousOptimization) {
        if (linkData == -1) return pipeOptimizationTextsWord("Basis pipe");
        if (linkData == 0) return pipeOptimizationTextsWord("Not linked");
        return pipeOptimizationTextsWord("Linked to") + " P" + std::to_string(linkData);
    }
    if (optimizeFlag == kDependent && optimizationLevel >= kContinuousOptimization) {
        if (linkData != 0) return pipeOptimizationTextsWord("Dependent Linked to") + " P" + std::to_string(linkData);
        return pipeOptimizationTextsWord("Not linked");
    }
    return COMMON::GetNotApplicableText();
}

std::string DiscreteStepsFromContinuousText(int32_t steps) {
    return steps >= 1 ? "+" + std::to_string(steps) : std::to_string(steps);
}

}  // namespace SOLVMOD
