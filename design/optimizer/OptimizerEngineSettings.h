// What the optimizer engine reads of the optimization settings: the record of the run and its tuning list.
#pragma once

#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "files/Model.h"

#include <cstdint>

namespace Optimization {

// The model's record the run reads (the goal-seek twin in a goal seek run).
inline OptimizationControlRecord& RunRecord(const Model& model) {
    return OptimizationState().GoalSeekRunMode ? model.Files().GoalSeekControl() : model.Files().OptimizationControl;
}

// Value of entry k of the record's gradient list; the fallback when the list has no such entry.
inline double GradientValue(const Model& model, int16_t k, double fallback = 0.0) {
    const auto& list = RunRecord(model).GradientInfo;
    if (k < 1 || static_cast<size_t>(k) >= list.size()) return fallback;
    return list[static_cast<size_t>(k)].Value;
}

}  // namespace Optimization
