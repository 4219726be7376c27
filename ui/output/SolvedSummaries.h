// The component summaries, their extended-time companions and the solution balance of a solved model: rows
// from the components' row index, cells from the component extractors.
#pragma once

#include "ui/output/ComponentSummaryTable.h"
#include "ui/output/ComponentTransientTable.h"
#include "ui/output/SolutionBalanceSummary.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

class OutputRowContext;

// The current scenario's components at each saved step of its results file.
class SolvedComponentTransientSource : public ComponentTransientSource {
public:
    SolvedComponentTransientSource(const OutputRowContext* context, const OutputForm& form, SummaryMember member,
                                   SolvedSummaryRows rows);
    int16_t ArchivedRowState(int32_t row, int16_t param, int32_t step) const override;
    std::vector<std::string> Texts(int16_t paramId, int32_t step) const override;
    std::vector<double> Values(int16_t paramId, const std::string& unit, int32_t step) const override;
    int16_t SolutionStatus(int16_t jctIndex) const override;
    void SetSolutionStatus(int16_t jctIndex, int16_t status) override;
    std::string TimeText(int32_t step) const override;

    std::vector<TransientListedRow> ListedRows() const;

private:
    const OutputRowContext* context_;
    const OutputForm& form_;
    SummaryMember member_;
    SolvedSummaryRows rows_;
};

}  // namespace SOLVMOD
