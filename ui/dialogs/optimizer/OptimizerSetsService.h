// What the object dialogs reach of the optimizer's sets, lists, link choices and parameter dialogs.
#pragma once

#include "ui/common/OptimizerLinks.h"

namespace OptimizerDialogs {

class OptimizerSetsService : public OptimizerSets {
public:
    std::vector<std::string> PipeSizeRangeNames() const override;
    std::vector<std::string> PipeConstraintSetNames() const override;
    bool DependentDesignCasesEnabled(const Model& model) const override;
    std::vector<LinkChoice> LinkToPipes() const override;
    std::vector<LinkChoice> DependentToPipes(int16_t leaveOut) const override;
    std::vector<LinkChoice> LinkToCompressors() const override;
    std::vector<LinkChoice> LinkToControlValves() const override;
    std::vector<std::string> CompressorListNames() const override;
    std::vector<std::string> JunctionConstraintSetNames(int16_t jctType) const override;
    void ShowPipeOptimizationParameters(platform::ui::Form& over, const std::string& rangeSet) override;
    void ShowJunctionOptimizationParameters(platform::ui::Form& over, int16_t jctType,
                                            const std::string& constraintSet) override;
    void RunOptimizationCommand(int32_t toolId, platform::ui::Form* owner) override;
};

}  // namespace OptimizerDialogs
