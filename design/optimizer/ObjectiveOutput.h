// The objective's reach into the cost settings and the output: its cost types copied into the cost settings,
// the completeness of the recurring-cost settings, the unit family of its value and the cost report's columns
// made right before a run.
#pragma once

#include "files/Model.h"

#include <cstdint>

namespace Optimization {

// CostLevel 2 with an optimization (0 without), and the objective's category and cost types.
void CopyObjectiveCostTypesToCostSettings(const Model& model);
// The status of the check list's cost and optimization item: without optimization always complete; with one, an
// objective category and cost types are needed, and a monetary objective with maintenance or operation needs a
// system life and its units, units for a maximum initial cost, and a fixed energy cost with its units.
bool CheckRecurringCostSettings(const Model& model);
// The unit family of the objective (monetary for category 10; volume, area or mass for the engineering cost
// types 11, 12, 13 and 14; none otherwise) given to the three optimized cost or value output parameters, whose
// units become the family's preferred unit unless already of the family, and to the objective units.
// kCostSettingsObjective takes the category and cost type from the cost settings.
inline constexpr int32_t kCostSettingsObjective = -1;
void SetObjectiveUnits(const Model& model, int32_t category, int32_t costType);
// Before an optimization: units of the shown cost report columns put into their families, and the column list
// rebuilt with the objective units when it shows a column of another objective.
void SetupObjectiveOutput(const Model& model);

}  // namespace Optimization
