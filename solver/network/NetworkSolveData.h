// What the network solve keeps besides the set-up's network view and the pipe-flow data: the junction states
// the passes read and write, the solution control settings in force, the tolerances and relaxation in solver
// units, the run counters and the iteration history.
#pragma once

#include "solver/setup/SolverPhysics.h"
#include "platform/Link.h"
#include "platform/matrix/LinearSystemSolver.h"
#include "solver/flow/CompressorSolver.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/HeatExchangerHeat.h"
#include "solver/setup/HeldApart.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/setup/TrialSplit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// The solver state of one junction beside SetupJct (pressure and equation number live there) and beside the
// junction loss data (restriction area, discharge resistance, exit pressure live there: JctAt).
struct SolverJct {
    double OutputTemperatureStag = 0.0;    // °R
    double OutputEnthalpyStag = 0.0;       // Btu/lbm
    double OutputPressureStatic = 0.0;     // psia
    double OutputTemperatureStatic = 0.0;  // °R
    double OldOutputPressureStag = 0.0;
    double OutputRg = 0.0;  // Btu/(lbm·°R) of the junction's fluid
    std::vector<double> OutputConc;        // components 1..n at 1..n
    // A branch's boundary inflow: temperature (°R) or, when BoundaryIsEnthalpy, enthalpy (Btu/lbm).
    double BoundaryTemperature = 0.0;
    double BoundaryEnthalpy = 0.0;
    std::vector<double> BoundaryConc;
    // The user's starting guesses; used only where defined.
    double InitialPressure = 0.0, InitialTemperature = 0.0;  // psia, °R
    // Heat exchanger configuration and the heat rate it delivered; compressor or fan: the machine and its curve.
    // Two thirds of the record by value, and only those junctions have them: the set-up gives each its own.
    HeldApart<HeatExchangerData> HeatExchanger;
    HeldApart<CompressorMachine> Compressor;
    // Separator: removal rates (lbm/s) by component, 1..n; a negative rate removes all of it.
    std::vector<double> SeparatorRemoval;
    // Assigned pressure, control valve set pressure and compressor control pressure: 0 stagnation, 1 static.
    // The flags come last, where the record, one per junction, has room for them without padding.
    int16_t Stagnation = 0;
    bool IsDynamicMixture = false;
    bool BoundaryIsEnthalpy = false;
    bool InitialPressureDefined = false, InitialTemperatureDefined = false;
};

// The solution control settings the solve reads (tolerances already in solver units: psi, lbm/s, Btu/lbm).
struct NetworkSolveSettings {
    int16_t MatrixMethod = 0;
    int16_t PresTolType = 1, FlowTolType = 1, EnthTolType = 1, ConsTolType = 1;
    double PresAbsTol = 1e30, PresRelTol = 1e-4, FlowAbsTol = 1e30, FlowRelTol = 1e-4;
    double EnthAbsTol = 1e30, EnthRelTol = 1e-4, ConsAbsTol = 1e30, ConsRelTol = 1e-4;
    bool Exhaustive = false;
    int16_t RelaxationType = 0;  // 0 automatic, 1 fixed
    double FlowRelaxation = 0.5, PresRelaxation = 0.5, ResistRelaxation = 1.0;
    bool KeepIterationHistory = false;
    int32_t MaximumIterations = 1000;
    bool FlowBalance = true, EnergyBalance = true, ConcentrationBalance = false;
    int32_t MaxLocalIterationRetries = 3;
    // How far past its own tolerance a local iteration's last change may stand before the answer counts as
    // resting on it (the factor the output's warnings use).
    double LocalIterationTolerance = 50.0;
    int32_t AutoDetect = 100;
    bool AutoRelax = true;
    int32_t SolverNonProgress = 200;
    // Sections: a count when SegmentLengthFeet is 0, else the length of one section.
    double Segments = 2.0;
    double SegmentLengthFeet = 0.0;
    int32_t NumInternalSectionsSimplied = 10;
    bool IsothermalTempDefined = true;
    double IsothermalTempSolver = 530.0;  // °R
};

// One record of the iteration history ring.
struct IterationHistoryRecord {
    char Kind = ' ';  // "P", "F", "H", "C"
    int32_t TotalIterations = 0, PressureIterations = 0, EnergyIterations = 0, ConcIterations = 0;
    int32_t LocalCount = 0, RemainingCount = 0;
    float MaxRelChange = 0.0f, MaxAbsChange = 0.0f;
    int32_t AbsObject = 0, RelObject = 0, Pipe1 = -1, Pipe2 = -1;
};
inline constexpr int32_t kIterationHistorySize = 10000;

// The pause and cancel flags of the run window; without one a run is never paused or cancelled.
class RunPauseCancel {
public:
    virtual ~RunPauseCancel() = default;
    virtual bool Cancelled() = 0;
    virtual bool Paused() = 0;
};

struct NetworkRun;

// Whether a control valve, relief valve or another special junction changed its state after a converged solve:
// −1 nothing changed, 0 some junction changed. The run layer hands the solve checks bound to the run it solves;
// without them nothing changes. The solve hands the run it solves and the time step its checks are dated by
// (below 0 outside an extended-time run's steps).
class SpecialJunctionStates {
public:
    virtual ~SpecialJunctionStates() = default;
    virtual int16_t CheckControlAndReliefValves(const NetworkRun& run, int32_t mode, int32_t step) = 0;
};

// The network solve's part of the run's state in two halves. A goal-seek or optimizer trial starts from the whole
// carried half of the trial before and from a fresh half of its own (StartTrialState), so each field lives on the
// side that says what a trial does with it.
//
// What a trial carries: the junction states the next trial starts from, the settings, tolerances and relaxation
// in solver units, the run's counts, the user's method kept for the run's end, the optimizer's and goal seek's
// phase, the iteration history and the matrix pattern (keyed by the leg structure, so a trial with other legs
// analyses its own).
struct NetworkSolveCarried {
    std::vector<SolverJct> Jcts = std::vector<SolverJct>(1);  // 1..n like the network's junctions
    NetworkSolveSettings Settings;
    double PresAbsTolSolver = 1e30, PresRelTolSolver = 1e30, FlowAbsTolSolver = 1e30, FlowRelTolSolver = 1e30;
    double EnthAbsTolSolver = 1e30, EnthRelTolSolver = 1e30, ConsAbsTolSolver = 1e30, ConsRelTolSolver = 1e30;
    double PresAbsDisplayFactor = 1.0, FlowAbsDisplayFactor = 1.0, EnthAbsDisplayFactor = 1.0;
    double PresRelaxSolver = 0.5, FlowRelaxSolver = 0.5;
    bool RelaxFixed = false;
    int32_t SolverMaxIterations = 1000;
    int32_t TotalIterations = 0, TotalPressureIterations = 0, TotalEnergyIterations = 0, TotalConcIterations = 0;
    // The user's method, which the run puts back at its end when a solve switched to the lumped method.
    int32_t SavedSolutionMethod = -1;
    bool SpecialStatesPossible = false;
    bool AllowValveStateChanges = true;
    bool CheckRelaxResistance = false;
    double ResistanceTol = 0.001;
    int32_t OptimizerPhase = 0, OptimizerIteration = 0, OptimizationType = 0, OptimizationMethod = 0;
    bool GoalSeekInUse = false;
    double MinLegFlow = 0.0;
    bool AllPipesIsothermal = false;
    double MinPressureSolver = 1e-4;
    std::vector<IterationHistoryRecord> IterationHistory;
    int32_t IterationHistoryIndex = 0;
    std::string RelaxationCaption = "Automatic";
    // Per pipe (1..n): across a closed junction at a pipe's end, the junction's pressure less the pipe end's (psi).
    std::vector<float> ClosedEndPressureDiff;
    // Sparse solve of the pressure matrix: the pattern kept while the leg structure stays the same.
    platform::SparsePattern Pattern;
    std::vector<int64_t> DiagonalSlot;  // slot of each row's diagonal in the pattern
    uint64_t PatternKey = 0;
    bool PatternValid = false;
    int32_t PatternAnalyses = 0;
    int32_t SparsePatternReuses = 0;
    // Quasi-Newton steps of a pressure loop: the sparse LU of an earlier step of the same loop is used again while
    // the junctions' imbalance falls fast enough under it. The loop arms it for its own steps.
    bool QuasiNewtonSteps = true;
    bool FactorizationReuseArmed = false;
    int64_t KeptFactorization = 0;      // the library's number of the loop's last LU, 0 for none
    double LastStepImbalance = 0.0;     // the largest junction imbalance at the last step (lbm/s)
    bool LastStepReusedFactorization = false;
    int64_t Factorizations = 0;         // sparse LUs made by the pressure loops of the run
    int64_t FactorizationReuses = 0;    // their steps that used an earlier one
    // A symmetric pressure matrix (no leg choked) is factorised as L D Lᵀ in a minimum-degree order; false keeps
    // every sparse step on the LU, the solve as it was before, for comparison.
    bool SymmetricFactorization = true;
    int64_t SymmetricFactorizations = 0;  // of Factorizations, those made as L D Lᵀ
    // Processor time (s) of the run's parts, for the benchmarks: the sparse solves of the pressure matrix (the
    // starting estimate's among them), the leg marches of the outer iterations (resistances and flow passes with
    // their choke checks), and the starting estimate as a whole.
    double SparseSolveSeconds = 0.0;
    double MarchSeconds = 0.0;
    double EstimateSeconds = 0.0;
    // The starting estimate steps on the leg flows (a linear law per leg through its flow, one solve a step);
    // false takes Newton's steps on the junction pressures under the square law, the estimate as it was, for
    // comparison.
    bool EstimateStepsOnFlows = true;
    // Under automatic relaxation a pressure step is taken whole where that lowers the junctions' largest imbalance
    // to less than half; false takes every step at the relaxation's share, as before, for comparison.
    bool WholePressureStepsWhereTheyHelp = true;
    // A leg whose flow and upstream state moved by less than a tenth of the relative flow tolerance since its last
    // march for a resistance keeps that march's law; false marches it again unless only rounding moved them, as
    // before, for comparison.
    bool KeepLawsWithinTheFlowTolerance = true;
    // In a network without loops each march of the legs is followed by one pressure step; false converges every
    // pressure loop, as before, for comparison.
    bool OneStepPerMarchWithoutLoops = true;
    // In a network with loops a pressure loop after the first outer iteration stops once a step moves the
    // pressures by less than half of what its first step moved them; false converges every loop to the pressure
    // tolerance, as before, for comparison.
    bool InexactPressureLoopsWithLoops = true;
    // A leg at a boundary of set static pressure carries the boundary's dynamic head in its law (see
    // CLegObject::StaticBoundaryHead); false holds the boundary at the stagnation pressure of the last march's
    // flow through each pressure loop, as before, for comparison.
    bool BoundaryHeadsInLaws = true;
    // On the sparse path a leg whose friction rises with its flow (between laminar and turbulent flow, far from
    // sonic) takes a law with a cubic part that meets its loss's growth; false holds every law at the square law's
    // growth, as before, for comparison.
    bool LawsFasterThanTheSquareLaw = true;
    double LastPressureStepRelChange = 0.0;  // the largest relative junction pressure change of the last step
    // A start the user gave at one pressure to every junction of an equation is replaced by the starting estimate
    // as a start without pressures is (see EstimateStartingState); false keeps it, as before, for comparison.
    bool EstimateOverAStartAtOnePressure = true;
    // In a network without loops every energy pass that fails carries its changes on through the network from the
    // first outer iteration; false waits, as in a mesh, until the flows have passed their test or stopped closing
    // in, as before, for comparison.
    bool CarryEnergyFromTheStartWithoutLoops = true;
    // At or above this many equations, method 0 solves the sparse system.
    int32_t SparseFromEquations = 100;
};

// What every trial starts fresh: the solve's progress watch, its abandon flag, its failure texts and what the
// start-up leaves for the first pass.
struct NetworkSolveFresh {
    double BestFlowAbsChange = 1e30, BestFlowRelChange = 1e30;
    // The largest absolute flow change of the last flow pass (lbm/s), which the automatic relaxation follows.
    double LastFlowAbsChange = 1e30;
    // Each leg's flow entering the last flow pass, the flow its pressures gave there (lbm/s) and the drop of those
    // pressures from its first end to its last (psid), by leg index: a leg whose next flow swings back past where it
    // started takes the step the two passes' secant gives.
    struct LegFlowPass {
        double entering = 0.0, fromPressures = 0.0, drop = 0.0;
        bool seen = false;
    };
    std::vector<LegFlowPass> LastLegFlowPasses;
    int32_t NonProgressCount = 0;
    bool AbandonSolve = false;
    std::string FailureMessage;  // the text of the last failure reported to the user
    // The same failure without its advice to the user (what went wrong, not what to change).
    std::string FailureCause;
    // A solve that ended with every test met while a local iteration it rests on stood outside its tolerance after
    // every retry: what missed, naming the object. The answer is kept, but no convergence is claimed for it.
    std::string UnmetLocalIteration;
    // A goal seek trial's solve: its failure is kept above for the run's messages, never shown in a box (the trial
    // is scored and the seek goes on).
    bool TrialFailuresListed = false;
    std::string MatrixErrorDetail;  // what the linear solver refused, for diagnostics
    // Set by the start-up: the next solve starts from its own estimate of the junctions the model gives no
    // starting pressure, around the mean of the known pressures (psia).
    bool StartingEstimateDue = false;
    double MeanKnownPressure = 0.0;
    // Passes over the legs the start-up's choke-dependent flow update made (0 when no leg was choked).
    int32_t StartupChokeDependentPasses = 0;
    // Set by the start-up when the solve will make its own starting state: the start-up's choke check waits for
    // it, so that its verdicts are made on the state the iterations start from.
    bool StartupChokeCheckDue = false;
    // The legs the start-up's choke check marched; a leg the starting state puts far from sonic is not marched.
    int32_t StartupChokeMarchedLegs = 0;
    // The processor time the start-up's choke check took (s), for the benchmarks wherever the check ran.
    double StartupChokeSeconds = 0.0;
};

// It holds no field of its own (TrialSplit.h checks it).
struct NetworkSolveData : NetworkSolveCarried, NetworkSolveFresh {};
static_assert(TrialSplit<NetworkSolveData, NetworkSolveCarried, NetworkSolveFresh>,
              "a field of the network solve's data belongs to what a trial carries or to what it starts fresh");

struct JunctionSolverTables;
struct PipeEndLossValues;
struct RunReportRecord;

// The parts of one run the network solve works on: its network view, its pipe-flow data and junction loss tables
// (a FlowRun, handed on to the flow routines), its solve data, the junctions' boundary tables, what its
// progress display showed last and the pipe-end losses the results derive from its solution. The solve is handed them (the run driver from its run, a test from the parts it
// set up) and reaches the run through them alone, so two runs can be set up and solved side by side.
struct NetworkRun : FlowRun {
    NetworkSolveData& solve;
    JunctionSolverTables& tables;
    IterationDisplayState& display;
    PipeEndLossValues& ends;
    // Where the run's report records the lines it tells while no window shows them (none: parts a test built by
    // hand, whose lines go to the window alone).
    RunReportRecord* report = nullptr;
};

// The run as the set-up's physics links take it (solver/setup/SolverPhysics.h); valid while `run` lives.
inline PhysicsRun PhysicsOf(const NetworkRun& run) { return PhysicsRun{&run, &run}; }


void ResetNetworkSolveData(const NetworkRun& run);

// Advances the iteration history ring and writes a pass's record into its new slot: its kind, the counts it
// showed, its largest changes and the objects that made them. The local and remaining counts carry over from
// the record written last, which `before` receives (an empty record when none was).
IterationHistoryRecord& NextIterationHistoryRecord(NetworkSolveData& d, char kind, const IterationValues& counts,
                                                   double maxRel, double maxAbs, int32_t absObject, int32_t relObject,
                                                   IterationHistoryRecord* before = nullptr);

// The number of equations, solver pipes and junction states sized for the network; the solver pipes learn
// their end junctions and numbers.
void BindSolverPipes(const NetworkRun& run);

// The junctions between the leg's pipes, in leg order (the end junctions not included).
std::vector<int32_t> InteriorJunctions(const SetupNetwork& net, int32_t leg);
// Every junction of the leg in order: first, interior, last (0 ends left out).
std::vector<int32_t> LegJunctions(const SetupNetwork& net, int32_t leg);

// Copies the set-up view's pipe flows into the solver pipes.
void SyncPipeFlows(const NetworkRun& run);

// The end (1 or 2) of the pipe at the junction; 0 when the pipe does not touch it.
int16_t GetPipeEndAtJunction(const SetupNetwork& net, int32_t pipe, int32_t jct);

}  // namespace SOLVMOD
