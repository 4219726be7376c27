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

// The rows of one summary: for the current scenario alone each row's junction (a valve's second split path
// negated); for several scenarios side by side the row list's rows, which the extractors read themselves.
struct SolvedSummaryRows {
    std::vector<SummaryRow> Rows;
    std::vector<int16_t> Entries;  // current scenario only: the signed junction index of each row
    bool MultiScenario = false;
};

// step: -1 the steady or final state, else the saved step shown (its closed marks are the archived ones).
SolvedSummaryRows SolvedSummaryRowsFor(const OutputRowContext* context, SummaryMember member, bool multiScenario,
                                       int32_t step);

// Summary cells at the step shown; valve words are those of the final state.
class SolvedSummarySource : public SummarySource {
public:
    SolvedSummarySource(const OutputRowContext* context, SummaryMember member, SolvedSummaryRows rows, int32_t step);
    std::vector<std::string> Texts(int16_t paramId) const override;
    std::vector<double> Values(int16_t paramId, const std::string& unit) const override;

private:
    const OutputRowContext* context_;
    SummaryMember member_;
    SolvedSummaryRows rows_;
    int32_t step_;
};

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

// The balance's units: those of the pipe table's mass flow and flow energy (or heat rate) columns when it
// shows them, else the preferred ones.
BalanceSummarySettings SolvedBalanceSettings(const std::vector<COutputParam*>& pipeColumns, int16_t digits);
// Every junction of the solved network in ascending number with its connected pipes' flows: mass flows at the
// step shown, flow energies, boundary flows and enthalpies of the final state.
std::vector<BalanceJunction> SolvedBalanceJunctions(const OutputRowContext* context,
                                                    const BalanceSummarySettings& settings, int32_t step);

}  // namespace SOLVMOD
