// The constraint tables as text for output built without the Output window (the output text file, the batch),
// beside the cost report and cost-source tables the cost layer gives as text.
#pragma once

#include "design/cost/CostOutputTexts.h"
#include "design/optimizer/ConstraintTables.h"

namespace Optimization {

// The header as row 0, then a row per object: its label and its cells' texts. An empty table has no rows.
SOLVMOD::OutputTextTable ConstraintTableText(const ConstraintTable& table);

// The cost layer's texts with the constraint tables filled from the constraint managers' sets.
class ConstraintOutputTexts final : public SOLVMOD::OutputCostTexts {
public:
    explicit ConstraintOutputTexts(const Model& model) : model_(model), costs_(model) {}
    SOLVMOD::OutputCostReport CostReport(const SOLVMOD::NetworkRun& run, const std::vector<int32_t>& pipeOrder,
                                         const std::vector<int32_t>& jctOrder) override {
        return costs_.CostReport(run, pipeOrder, jctOrder);
    }
    bool HasPipeConstraintSets() const override;
    SOLVMOD::OutputTextTable PipeConstraintTable(const SOLVMOD::NetworkRun& run, const std::vector<int32_t>& order) override;
    SOLVMOD::OutputTextTable PipeCostTable(const std::vector<int32_t>& order) override { return costs_.PipeCostTable(order); }
    // 17 compressors and fans, 9 control valves, any other kind the general junctions.
    bool HasJunctionConstraintSets(int16_t kind) const override;
    SOLVMOD::OutputTextTable JunctionConstraintTable(const SOLVMOD::NetworkRun& run, int16_t kind,
                                                     const std::vector<int32_t>& order) override;
    SOLVMOD::OutputTextTable JunctionCostTable(const std::vector<int32_t>& order) override {
        return costs_.JunctionCostTable(order);
    }

private:
    Model model_;
    CostOutputTexts costs_;
};

}  // namespace Optimization
