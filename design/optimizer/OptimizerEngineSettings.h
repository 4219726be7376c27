// What the optimizer engine reads of the optimization settings: the record of the run and its tuning list.
#pragma once

#include "files/Model.h"

#include <cstdint>

struct OptimizationControlRecord;

namespace Optimization {

// The model's record the run reads (the goal-seek twin in a goal seek run).
OptimizationControlRecord& RunRecord(const Model& model);

// Value of entry k of the record's gradient list; the fallback when the list has no such entry.
double GradientValue(const Model& model, int16_t k, double fallback = 0.0);

}  // namespace Optimization
