// The rows and cells of the solved model for the tables of the output that read more than the pipe and junction
// tables do: the time histories of pipes and junctions and the sizing results.
#pragma once

#include "solver/network/NetworkSolveData.h"
#include "solver/results/ObjectTransientText.h"
#include "solver/results/OptimizedPipeValues.h"
#include "solver/results/PipeOptimizationText.h"
#include "solver/results/ResultsState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

class OutputRowContext;

// The model's copies of the solved pipes that are shown in output and sized, in ascending pipe number; rows
// refer into the copies, which the caller keeps.
std::vector<PipeOptimizationTableRow> SolvedOptimizedPipeRows(const NetworkRun& run,
                                                              std::vector<OptimizedPipe>& copies);
// Several scenarios side by side: one row per sized pipe and scenario output list entry holding it; copies as
// above, one per row whose pipe the current scenario has.
std::vector<PipeOptimizationTableRow> MultiScenarioOptimizedPipeRows(const NetworkRun& run,
                                                                     const OutputRowContext* context,
                                                                     std::vector<OptimizedPipe>& copies);
// The numbers of a multi-scenario optimization row come from its scenario's results file; the scenarios'
// archives hold no texts for it here, so texts fall back to the current scenario's model.
class ResultsFileOptimizedPipes : public OptimizedPipeArchive {
public:
    // outputs: the scenario output lists of the build whose rows are read.
    explicit ResultsFileOptimizedPipes(const ResultsModelModuleState& outputs) : outputs_(outputs) {}
    double FileValue(const OptimizedPipeRow& row, int16_t paramId) const override;
    bool ArchiveText(const OptimizedPipeRow&, int16_t, std::string&) const override { return false; }

private:
    const ResultsModelModuleState& outputs_;
};

// Every pipe (junction) of the solved network in ascending number, for the time-history tables.
std::vector<TransientObject> SolvedTransientObjects(const FlowRun& run, ObjectTransientKind kind);

// Time-history cells of the solved network's objects: numbers at each saved step from the scenario's results
// file, words of the final state; objects as SolvedTransientObjects lists them.
class SolvedTransientSource : public ObjectTransientSource {
public:
    SolvedTransientSource(const NetworkRun& run, const OutputRowContext* context, ObjectTransientKind kind,
                          std::vector<TransientObject> objects, int16_t digits = 4);
    std::vector<std::string> Texts(int16_t paramId) const override;
    std::vector<double> Values(int16_t paramId, const std::string& unit, int32_t step) const override;
    std::string TimeText(int32_t step) const override;

private:
    NetworkRun run_;
    const OutputRowContext* context_;
    ObjectTransientKind kind_;
    std::vector<TransientObject> objects_;
    int16_t digits_;
};

}  // namespace SOLVMOD
