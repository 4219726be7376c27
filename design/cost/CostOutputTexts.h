// The cost report and the cost-source tables as text for output built without the Output window (the output text
// file, the batch): the same tables the window shows, taken as plain cells.
#pragma once

#include "design/cost/CostReport.h"
#include "solver/output/SolvedOutputText.h"

namespace Optimization {

// The header as row 0, then every row, each as wide as the header.
SOLVMOD::OutputTextTable CostTableText(const CostTable& table);

// The tables of the model it is given. The constraint parts have no sets until the constraint tables fill them in
// this same object.
class CostOutputTexts final : public SOLVMOD::OutputCostTexts {
public:
    explicit CostOutputTexts(Model model) : model_(model) {}
    SOLVMOD::OutputCostReport CostReport(const SOLVMOD::NetworkRun& run, const std::vector<int32_t>& pipeOrder,
                                         const std::vector<int32_t>& jctOrder) override;
    bool HasPipeConstraintSets() const override { return false; }
    SOLVMOD::OutputTextTable PipeConstraintTable(const SOLVMOD::NetworkRun&, const std::vector<int32_t>&) override { return {}; }
    SOLVMOD::OutputTextTable PipeCostTable(const std::vector<int32_t>& order) override;
    bool HasJunctionConstraintSets(int16_t) const override { return false; }
    SOLVMOD::OutputTextTable JunctionConstraintTable(const SOLVMOD::NetworkRun&, int16_t,
                                                     const std::vector<int32_t>&) override { return {}; }
    SOLVMOD::OutputTextTable JunctionCostTable(const std::vector<int32_t>& order) override;

private:
    Model model_;
};

}  // namespace Optimization
