// The convergence tolerances and relaxation of a run in solver units, from the run's solution control
// settings: set once before the run, the relaxation reset again by the run and its progress watch.
#pragma once

#include "solver/setup/SetupNetwork.h"
#include "solver/setup/SolverPhysics.h"
#include "units/ReferenceDensities.h"

#include <cstdint>
#include <string>

struct SolutionControlRecord;

namespace SOLVMOD {

struct RunSetupState;

// A tolerance or limit at this value is not used.
inline constexpr float kToleranceNotUsed = 1e30f;
inline constexpr int32_t kStatusBadTolerance = -57;

// The user's display preferences the tolerances are read against.
struct TolerancePreferences {
    bool FlowAsMass = true;                  // the "Flow Rate" parameter preference is a mass flow
    std::string FlowUnits = "lbm/sec";       // its unit
    double ReferenceDensity = 0.0;           // of the system properties, in ReferenceDensityUnits
    std::string ReferenceDensityUnits = "lbm/ft3";
    bool PressureShown = true;               // the "HGL/Pressure" parameter preference is set
    std::string EnthalpyUnits = "Btu/lbm";
};

struct SolverTolerances {
    float PresAbsTolSolver = kToleranceNotUsed, PresRelTolSolver = kToleranceNotUsed;
    float FlowAbsTolSolver = kToleranceNotUsed, FlowRelTolSolver = kToleranceNotUsed;
    float EnthAbsTolSolver = kToleranceNotUsed, EnthRelTolSolver = kToleranceNotUsed;
    float ConsAbsTolSolver = kToleranceNotUsed, ConsRelTolSolver = kToleranceNotUsed;
    // User tolerance over solver tolerance: turns a largest change back into the user's unit.
    float PresAbsDisplayFactor = 1.0f, FlowAbsDisplayFactor = 1.0f, EnthAbsDisplayFactor = 1.0f;
    float PresRelaxSolver = 0.5f, FlowRelaxSolver = 0.5f;
    bool RelaxFixed = false;
    double BestFlowAbsChange = 1e30, BestFlowRelChange = 1e30;
    int32_t NonProgressCount = 0;
    double SegmentLengthFeet = 0.0;
    float IsothermalTempSolver = 0.0f;  // deg. R, lumped isothermal method only
    int32_t SolverMaxIterations = 0;
};

// The tolerances of the run. A pressure tolerance given in a gauge unit is rewritten into its absolute
// counterpart in the settings, so that it never carries the atmospheric offset. Sets the run status to -57
// for an absolute tolerance that comes out zero or negative and to -5 for a lumped isothermal run without a
// temperature unit, unless an earlier step already failed. Gives every pipe its computation sections. A flow
// tolerance in standard volumes is weighed with the densities of the run's gas.
void SetupSolverTolerances(SolutionControlRecord& control, const TolerancePreferences& preferences, SetupNetwork& net,
                           SolverTolerances& tolerances, RunSetupState& state, const PhysicsRun& physics = {},
                           const Units::ReferenceDensities& densities = {});

// Fixed relaxation takes the user's factors; automatic relaxation starts at 0.5, also with a compressor on its
// curve, whose tangent its leg's law carries.
void ResetRelaxation(const SolutionControlRecord& control, const SetupNetwork& net, SolverTolerances& tolerances);

}  // namespace SOLVMOD
