// Out of line: the settings header stays free of the file and optimizer state its many readers do not need.
#include "design/optimizer/OptimizerEngineSettings.h"

#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"

#include <cstddef>

namespace Optimization {

OptimizationControlRecord& RunRecord(const Model& model) {
    return OptimizationState().GoalSeekRunMode ? model.Files().GoalSeekControl() : model.Files().OptimizationControl;
}

double GradientValue(const Model& model, int16_t k, double fallback) {
    const auto& list = RunRecord(model).GradientInfo;
    if (k < 1 || static_cast<size_t>(k) >= list.size()) return fallback;
    return list[static_cast<size_t>(k)].Value;
}

}  // namespace Optimization
