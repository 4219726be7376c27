// The two tuning-parameter lists of an optimization control record: each entry's kind, slot, name and
// default value, and the operation that fills a record with them.
#pragma once

#include <cstdint>

#include "files/SettingsRecords.h"

namespace Optimization {

// Gives the record 24 gradient and 12 genetic entries with their kinds, slots, names and defaults; strategy 0
// and method 1. Unless keepSelections is set, also level 0, minimum, category 10, no objective cost types and
// no dependent design (the cost type codes themselves are left). goalSeek gives the goal-seek tolerances and
// central differences (gradient entries 7, 8 and 20).
void InitOptimizationParameters(OptimizationControlRecord& record, bool keepSelections, bool goalSeek);

}  // namespace Optimization
