// The texts a scenario keeps of a shown run so its output comes back without a new run: three run
// summaries (run figures, the run's valve-state messages, the optimizer's state) and one text per leg.
// The model file stores these texts as they are, so writer and reader agree field for field.
#pragma once

#include "solver/setup/CLegObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

enum class RunSummaryKind : int16_t { RunFigures = 1, RunWarnings = 2, Optimization = 3 };

// The run values the archive carries.
struct RunSummaryRecord {
    std::string RunDateText;
    float ElapsedRunTime = 0.0f;  // seconds
    int16_t WarningLevel = 0;
    int32_t PressureIterations = 0, EnthalpyIterations = 0, FlowIterations = 0;
    int32_t ConcentrationIterations = 0, OptimizationCalls = 0;
    float LoweredFlowRelaxation = -1.0f;  // -1: never lowered
    float LoweredFlowTolerance = -1.0f;
    std::vector<std::string> SpecialStateMessages;

    bool operator==(const RunSummaryRecord&) const = default;
};

// The sizing optimizer's part of the archive, installed as Link<SOLVMOD::OptimizerArchive>; with none
// installed, or no optimization in the model, the optimization text is empty.
class OptimizerArchive {
public:
    virtual ~OptimizerArchive() = default;
    virtual bool OptimizationActive() const = 0;
    virtual std::string WriteOptimizerState() = 0;
    virtual void ReadOptimizerState(const std::string& text) = 0;
};

// Empties the builder and writes the text of that kind into it.
void ArchiveRunSummary(int16_t kind, std::string& builder, const RunSummaryRecord& run);
// Reads the text of that kind back; fields that do not read leave what the reader gave.
void UnarchiveRunSummary(int16_t kind, const std::string& builder, RunSummaryRecord& run);

// Legs at 1..n of the network's leg list; any other index leaves the builder or the legs as they were.
void ArchiveLegData(int32_t legIndex, std::string& builder, const std::vector<CLegObject>& legs);
void UnarchiveLegData(int32_t legIndex, const std::string& builder, std::vector<CLegObject>& legs);

}  // namespace SOLVMOD
