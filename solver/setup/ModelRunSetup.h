// The set-up of a run on the working model: every object's user data copied into its solver fields, the
// per-junction values the solve reads in solver units, the compressor steps, and the whole sequence from
// the connections to the junction statuses.
#pragma once

#include "foundation/RunHandle.h"
#include "model/pipes/PipeSection.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/ModelSetup.h"
#include "solver/setup/SolverDataHandOver.h"
#include "solver/setup/SolverPhysics.h"
#include "solver/setup/SolverTolerances.h"

#include "platform/Link.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SolutionControlRecord;

namespace SOLVMOD {

// Counts and flags of the run-wide hand-over.
struct SolverHandOverState {
    bool PendingJctEvents = false;
    int32_t NumTanksWithTankType = 0;
    // The species the chemical property library loads for fluids of that library; empty otherwise.
    std::vector<Species> SpeciesList;
    // Why the chemical property library could not load the species; empty when it could (or had none to load).
    std::string ChemLibLoadError;
    int32_t NumSpecies() const { return static_cast<int32_t>(SpeciesList.size()); }
};

// Gravity (ft/s²) and atmospheric pressure (psia) of the run, from the system properties.
struct SolverConstants {
    double GravConstantSolver = 32.17404;
    double AtmPressureSolver = 14.69598;
};

// The parts of one run its set-up writes: the network view, the junction loss tables, the junctions' boundary
// tables, the hand-over counts and the constants. The set-up is handed them (RunState::setupParts(), or a test's
// own parts) and writes nothing of a run through an accessor.
struct RunSetupParts {
    SetupNetwork& net;
    JunctionLossData& losses;
    JunctionSolverTables& tables;
    SolverHandOverState& handOver;
    SolverConstants& constants;
    // The run the physics links answer for while the set-up works (empty: the caller has no run).
    PhysicsRun physics{};
    // The sections the run solves its pipes with, once it has them (null before): a junction's loss area taken
    // from a pipe is that pipe's in this run, which an optimizer's trial resizes while the model pipe keeps its own.
    const std::vector<PipeSection>* sections = nullptr;
};


// The system fluids as the species list reads them: a mixture by its components, a pure fluid by itself.
std::vector<SystemFluidSpecies> SystemFluidsForSpecies(const SystemPropertiesRecord& system);
// Empties the model's list of the junctions' extended-time messages.
void ClearTransientMessageList(const Model& model);
// Solver type 0 starts a run afresh (events, extended-time messages with clearMessages); any other keeps them.
void SetupInitialSolverData(const RunSetupParts& run, int32_t solverType, bool clearMessages);
bool AnyPendingJctEvent(const Model& model);

// Loss curve constants c0..c4 into rows 0..4: type 2 a loss factor over flow (K = c0 + c1 Q + c2 Q² + c3 Q^c4),
// type 3 a pressure drop over flow (pressure type 1 only; any other leaves the rows as they were). Flow type
// 0 volumetric, 1 mass (in standard volumes weighed with the densities of the run's gas), 2 velocity, 3 a flow
// that takes no factor.
void ConvertLossCurveToSolverUnits(std::array<float, 5>& rows, int16_t lossType, int16_t flowType,
                                   const std::string& flowUnits, int16_t pressureType, const std::string& pressureUnits,
                                   const std::array<float, 5>& constants, const Units::ReferenceDensities& densities);
// The junction's loss model and row 0 of its loss coefficients (a loss factor referred to the junction's base
// area, or a loss curve) in the run's junction loss data, for one junction or all with index 0; the full
// set-up also takes the curves and the pipe-end factors.
void SetupLossDataFromRawData(const RunSetupParts& run, int16_t jctIndex, bool full, bool updateMixtures);

// The junction values of the working model; the set-up passes (true, false, true).
void SetupJunctionSolverData(const RunSetupParts& run, bool resetControlIfExceeded, bool updateMixtures,
                             bool setBoundaryOutputs);
void SetPipeEndLossFactors(const RunSetupParts& run, int16_t jctIndex);
// With chemical-library fluids: the junction's concentrations of the named system fluid (parenthesised text
// ignored) at the species' positions, and its gas constant. Throws when the fluid or one of its components is
// not among the system fluids or the species.
void SetJctFluidConcentrations(const RunSetupParts& run, int16_t jctIndex, const std::string& fluidName);
// The run is handed on to the compressors, whose densities are read from its solution; a fixed flow in standard
// volumes is weighed with the densities of the run's gas.
void InitializeCompressorSolverVariables(const Model& model, RunHandle run, bool force,
                                         const Units::ReferenceDensities& densities);

// The whole set-up of the model handed in the run's network, which records it as its source; the result is the run
// status.
int32_t SetupModel(const RunSetupParts& run, const Model& model, bool respectClosed, bool showProgress, bool rebuildLegs,
                   const RunSetupInput& input, SolutionControlRecord& control, const TolerancePreferences& preferences,
                   SolverTolerances& tolerances, RunSetupState& state);

void SetGravitationalConstant(const RunSetupParts& run);

// What the input step reads of the run's settings and system properties: the method, the standard
// conditions and the fluid components (one for a single fluid, every system fluid otherwise).
RunSetupInput RunSetupInputFromSystem(const RunSetupParts& run, const SolutionControlRecord& control);

// Before printing: a model not ready to run only connects its objects and evaluates its status with closed
// objects in the legs; a ready one is set up as for a run, each step going on after a failing one.
void SetupModelForPrinting(const RunSetupParts& run, bool modelReady);

}  // namespace SOLVMOD
