// What the object dialogs reach of the optimizer's sets, lists, link choices and parameter dialogs.
#pragma once

#include "ui/common/OptimizerLinks.h"

namespace OptimizerDialogs {

// Carries the object dialogs' requests to the optimizer through the virtual methods of
// OptimizerSets. Each method takes the model to work on, so one object without data of its own can
// serve whichever model a dialog holds. The queries are const and return their lists by value; the
// Show methods open modal windows and return once these are done.
class OptimizerSetsService : public OptimizerSets {
public:
    std::vector<std::string> PipeSizeRangeNames(const Model& model) const override;
    std::vector<std::string> PipeConstraintSetNames(const Model& model) const override;
    bool DependentDesignCasesEnabled(const Model& model) const override;
    std::vector<LinkChoice> LinkToPipes(const Model& model) const override;
    std::vector<LinkChoice> DependentToPipes(const Model& model, int16_t leaveOut) const override;
    std::vector<LinkChoice> LinkToCompressors(const Model& model) const override;
    std::vector<LinkChoice> LinkToControlValves(const Model& model) const override;
    std::vector<std::string> CompressorListNames(const Model& model) const override;
    std::vector<std::string> JunctionConstraintSetNames(const Model& model, int16_t jctType) const override;
    void ShowPipeOptimizationParameters(const Model& model, platform::ui::Form& over, const std::string& rangeSet) override;
    void ShowJunctionOptimizationParameters(const Model& model, platform::ui::Form& over, int16_t jctType,
                                            const std::string& constraintSet) override;
    // Ids 1401 to 1404 open a window and 1406 links the selected pipes; other ids do nothing.
    void RunOptimizationCommand(const Model& model, int32_t toolId, platform::ui::Form* owner) override;
};

}  // namespace OptimizerDialogs
