// The overall results of a run, taken from the solved network: the solver's view of the pipes and junctions
// after a solve and the junction extractors' end pressures and temperatures.
#pragma once

#include "solver/results/OverallResults.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

// The overall-results view of the solved network: pipes and junctions in array order (element i is index
// i + 1), junction indexes in ascending number order, and the leg count.
struct SolvedOverallData {
    std::vector<OverallPipe> Pipes;
    std::vector<OverallJunction> Jcts;
    std::vector<int32_t> JctIndexByNumber;
    int32_t NumLegs = 0;
};

SolvedOverallData OverallDataFromSolvedModel(const NetworkRun& run);

// The preferred units of mass flow, heat rate, pressure, temperature and pressure difference, with the output
// control's digit count; a family without a preferred unit keeps the base unit. The total flows take the unit
// of the junction table's net mass flow column when that column is shown (netFlowColumnUnit not empty).
OverallUnits PreferredOverallUnits(int16_t digits, const std::string& netFlowColumnUnit = {});

// The overall lines in the order the General list shows them.
std::vector<std::string> WriteOverallResults(const SolvedOverallData& data, const OverallUnits& units);

// What the run itself knows and the network does not: title, paths, dates, the run's status and its text,
// and the iteration counts.
struct SolvedRunDescription {
    std::string AnalysisTitle;
    std::string ModelFilePath;
    std::string ResultsFilePath;
    std::string ScenarioFullPath;
    std::string RunDateText;
    std::string VersionText;
    int32_t SolverStatus = 0;
    std::string SolverStatusMessage;  // the run's words for a failed status; empty when it converged
    float RunExecutionTime = 0.0f;
    int32_t PressureIterations = 0, FlowIterations = 0, EnthalpyIterations = 0;
    int32_t OptimizationCalls = 0;  // the solves an optimization or a goal seek asked for
    int16_t MatrixMethod = 0;
    int16_t OptimizationLevel = 0;  // the model's optimization control: 0 none, 1 costs only, 4 continuous, 5 discrete
};

}  // namespace SOLVMOD
