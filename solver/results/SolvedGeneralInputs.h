// The General area's inputs of a steady run of one scenario, gathered from the run and the solved network.
#pragma once

#include "solver/results/GeneralOutput.h"
#include "solver/results/SolvedModelOverall.h"

#include <cstdint>
#include <string>

namespace SOLVMOD {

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
    int16_t MatrixMethod = 0;
};

// The General area's inputs for a steady run of one scenario: the header from the run and the network's size,
// the overall lines when the solve succeeded. Solution control and fluid records are left to the caller, who
// owns them.
GeneralOutputInputs GeneralInputsFromSolvedModel(const SolvedRunDescription& run, const OverallUnits& units);

}  // namespace SOLVMOD
