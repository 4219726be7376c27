// The run header of the General tab.
#include "solver/results/GeneralOutputHeader.h"

#include "foundation/NumberFormat.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "solver/setup/GaussElimMod.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kLabelGroup = 11;
constexpr int16_t kSeverityGroup = 2;

// Optimizer statuses of a run that found no feasible design.
constexpr int32_t kNoFeasibleContinuous = -105;
constexpr int32_t kNoFeasibleDiscrete = -205;

std::string label(const char* english) { return OutputLanguage::text(kLabelGroup, english); }

std::string executionTimeText(float seconds) {
    const std::string secondsText =
        CommonNumbers::formatWithMask(seconds, "0.00 ") + OutputLanguage::text(kSeverityGroup, "seconds");
    if (seconds < 60.0f) return secondsText;
    return COMMON::FormatElapsedTime(seconds) + " (" + secondsText + ")";
}

std::string optimizationLevelText(int16_t mode) {
    switch (static_cast<OptimizationMode>(mode)) {
    case OptimizationMode::None: return label("No Optimization");
    case OptimizationMode::CostsOnly: return label("Calculate Costs Only");
    case OptimizationMode::Continuous: return label("Continous Optimization");
    case OptimizationMode::Discrete: return label("Full Discrete Optimization");
    }
    return {};
}

void writeTitleBlock(const GeneralOutputHeaderInputs& in, GeneralOutputLists& lists) {
    auto& general = lists.GeneralOutput;
    general.push_back(label("Title") + ": " + TextBasics::trimmed(in.AnalysisTitle));
    general.push_back(label("Analysis run on") + ": " + in.RunDateText);
    general.push_back(label("Application version") + ": " + in.VersionText);
    general.push_back(label("Input File") + ": " + in.ModelFilePath);
    if (in.NumScenarios > 1) general.push_back(label("Scenario") + ": " + in.ScenarioFullPath);
    general.push_back(label("Output File") + ": " + in.ResultsFilePath);

    if (in.SolverStatus != 0) {
        std::string prefix;
        std::string warning;
        if (in.SolverStatus == kNoFeasibleContinuous || in.SolverStatus == kNoFeasibleDiscrete) {
            prefix = SeverityPrefix("CRITICAL WARNING");
            warning = prefix + label("These results do not represent a valid optimized solution. See Pipe or "
                                     "Junction Constraint tables for a list of violated constraints. Use only for "
                                     "error resolution purposes.");
        } else {
            prefix = SeverityPrefix("ERROR");
            warning = SeverityPrefix("CRITICAL WARNING") +
                      label("These results do not represent a converged solution. Use only for error resolution "
                            "purposes.");
        }
        lists.raiseWarningLevel(WarningLevel::Critical);
        general.push_back(" ");
        general.push_back(prefix + in.SolverStatusMessage);
        general.push_back(warning);
        lists.GeneralWarnings.push_back(prefix + in.SolverStatusMessage);
        lists.GeneralWarnings.push_back(warning);
    }
    if (in.OptimumAcceptedEarly) {
        lists.GeneralWarnings.push_back(SeverityPrefix("WARNING") +
                                        label("User prematurely terminated optimization. Results may not "
                                              "represent the best possible optimum."));
        lists.raiseWarningLevel(WarningLevel::Warning);
    }
    if (in.NusseltCorrelation == 1) general.push_back(label("Kays and Crawford Nusselt number correlation was used"));
    if (in.UseFilmReynolds != 0) general.push_back(label("Friction factor calculated using film temperature"));
    if (in.UseAlternateSmoothFriction != 0) general.push_back(label("Alternate smooth pipe friction model used"));
    general.push_back(" ");
}

void writeStatisticsBlock(const GeneralOutputHeaderInputs& in, GeneralOutputLists& lists) {
    auto& general = lists.GeneralOutput;
    auto count = [&](const char* english, int32_t value) {
        general.push_back(label(english) + "= " + std::to_string(value));
    };
    general.push_back(label("Execution Time") + "= " + executionTimeText(in.RunExecutionTime));
    if (in.IterationHistoryOn) general.push_back("   (" + label("Iteration History was ON") + ")");
    count("Total Number Of Pressure Iterations", in.PressureIterations);
    count("Total Number Of Flow Iterations", in.FlowIterations);
    count("Total Number Of Enthalpy Iterations", in.EnthalpyIterations);
    if (in.ConcentrationBalanceOn) count("Total Number Of Concentration Iterations", in.ConcentrationIterations);
    count("Total Number Of Optimization Calls", in.OptimizationCalls);
    count("Number Of Pipes", in.NumPipes);
    count("Number Of Junctions", in.NumJcts);
    if (std::string level = optimizationLevelText(in.OptimizationModeCode); !level.empty())
        general.push_back(label("Optimization Level") + "= " + level);
    if (std::string method = GaussElimMod::GetSolutionMethodName(in.MatrixMethod); !method.empty())
        general.push_back(label("Matrix Method") + "= " + label(method.c_str()));
}

}  // namespace

void WriteGeneralOutputHeader(const GeneralOutputHeaderInputs& inputs, GeneralOutputLists& lists) {
    if (inputs.ShowTitleAndFileName) writeTitleBlock(inputs, lists);
    if (inputs.ShowIterationsAndTolerances) writeStatisticsBlock(inputs, lists);
}

}  // namespace SOLVMOD
