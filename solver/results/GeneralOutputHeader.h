// The first lines of the General tab: what was run, when, from which files, how the run ended, the
// advanced settings in force and the run's statistics.
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <string>

namespace SOLVMOD {

// Optimization modes of the optimization settings.
enum class OptimizationMode : int16_t { None = 0, CostsOnly = 2, Continuous = 4, Discrete = 5 };

// What the header reads of the run, its settings and the model.
struct GeneralOutputHeaderInputs {
    bool ShowTitleAndFileName = true;
    bool ShowIterationsAndTolerances = true;
    std::string AnalysisTitle;
    std::string RunDateText;
    std::string VersionText;
    std::string ModelFilePath;
    int32_t NumScenarios = 1;
    std::string ScenarioFullPath;
    std::string ResultsFilePath;
    int32_t SolverStatus = 0;
    std::string SolverStatusMessage;
    bool OptimumAcceptedEarly = false;
    int16_t NusseltCorrelation = 0;
    int16_t UseFilmReynolds = 0;
    int16_t UseAlternateSmoothFriction = 0;
    float RunExecutionTime = 0.0f;  // seconds
    bool IterationHistoryOn = false;
    bool ConcentrationBalanceOn = false;
    int32_t PressureIterations = 0, FlowIterations = 0, EnthalpyIterations = 0, ConcentrationIterations = 0;
    int32_t OptimizationCalls = 0;
    int32_t NumPipes = 0, NumJcts = 0;
    int16_t OptimizationModeCode = 0;  // OptimizationMode
    int16_t MatrixMethod = 0;          // 0 Gaussian elimination, 1 with pivoting, 2 LU decomposition
};

void WriteGeneralOutputHeader(const GeneralOutputHeaderInputs& inputs, GeneralOutputLists& lists);

}  // namespace SOLVMOD
