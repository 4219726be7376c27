// The cost report's columns for an objective: which cost report parameters the objective offers, which it shows
// by default and in which units, and the cost table options a new column list starts with.
#pragma once

#include <cstdint>

#include "files/Model.h"
#include "files/PreferenceValues.h"

namespace Optimization {

// The category argument that takes the objective of the optimization control record.
inline constexpr int32_t kCurrentObjective = -1;

// Offers the model's cost report parameters of the category (10 monetary; 11 with the engineering cost type 11 to
// 14 offers its one quantity column) and withdraws the others.
void SetCostOutputDisplayOrder(const Model& model, int32_t category, int32_t costType);

// The record's cost report column list rebuilt from the default columns the category offers, their units the
// defaults of the current unit system, and the cost table options reset. kCurrentObjective takes the category
// and first cost type of the model's optimization control record.
void BuildCostOutputParams(const Model& model, OutputControlRecord& record, int32_t category = kCurrentObjective,
                           int32_t costType = 0);

// The set-up of the cost report that the output preference defaults ask for, for the model's current objective.
class CostOutputParamsSetUp : public CostReportParameters {
public:
    explicit CostOutputParamsSetUp(Model model) : model_(model) {}
    void BuildCostOutputParams(OutputControlRecord& record) override;

private:
    Model model_;
};

}  // namespace Optimization
