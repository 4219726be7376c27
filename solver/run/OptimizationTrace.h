// The optimization trace file "opt_corvane.txt": one line per solver call of an optimization or a goal seek,
// with the objective, the constraints and the design variables, for following a run afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

inline constexpr const char* kOptimizationTraceFileName = "opt_corvane.txt";

// The "Print Text Debug File" setting: 0 none, 1 comma-separated, 3 tab-separated (2 is taken as 1).
// Returns the separator, or "" when nothing is written.
std::string TraceSeparator(int16_t setting);

// One size column of the optimization trace: its heading and its sizes in feet.
struct TraceColumn {
    std::string Heading;  // the pipe number, and " (DV #n)" for a pipe with its own design variable
    double PresentSizeFeet = 0.0;
    std::vector<double> DiscreteSizesFeet;
};

struct OptimizationTraceCall {
    int16_t Setting = 0;
    int16_t OptimizationType = 0;  // 4 continuous, 5 discrete
    int16_t Phase = 0;             // 0 normal, 1 continuous, 2 discrete
    bool PenaltyContinuousPart = false;
    int32_t SolverCall = 0;        // the counter + 1
    int32_t DiscreteDesignCount = 0;
    bool LastStepAccepted = false;
    bool SizesDiscrete = false;
    double ObjectiveScaleDivisor = 1.0;
    double Objective2 = 0.0, Objective3 = 0.0;
    bool Infeasible = false;
    double LargestConstraint = 0.0;
    std::string DiameterUnit = "inches";
    double FeetToDiameterUnit = 12.0;
    std::vector<TraceColumn> Columns;
};

struct GoalSeekTraceCall {
    int16_t Setting = 0;
    int32_t SolverCall = 0;
    int32_t AcceptedDesignCount = 0;
    bool LastStepAccepted = false;
    double Objective3 = 0.0;
    struct Variable {
        int16_t Number = 0;
        int16_t DesignVariable = 0;
        double Value = 0.0;
        double Scaled = 0.0;
    };
    struct Goal {
        int16_t Number = 0;
        double PresentValue = 0.0;  // solver units
    };
    std::vector<Variable> Variables;  // applied and not linked to another
    std::vector<Goal> Goals;          // applied
};

// Create the file on the first call (with its headings), append one line on every call. A file that cannot
// be written is skipped without a word. True when a line was written.
bool WriteOptimizationTrace(const std::string& path, bool firstCall, const OptimizationTraceCall& call);
bool WriteGoalSeekTrace(const std::string& path, bool firstCall, const GoalSeekTraceCall& call);

}  // namespace SOLVMOD
