// The steady solve of a set-up network: leg marches and resistances, the Newton system of the junction
// pressures, leg flows with relaxation and choking, the energy balance and the solve loop around them.
#pragma once

#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/NetworkSolveData.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace SOLVMOD {

// ---- leg march ----
// Marches the leg at the signed flow: pipeIndex 0 the whole leg, p > 0 from the pipe after p, −p pipe p alone.
// endP0 is the stagnation pressure at the end of the range (−1 when the march failed); pipeIndex returns the
// last pipe marched (the choked pipe after a choke). A trial (PipeMarchUse) leaves the pipes' section records as
// they were, as a march for a resistance alone says nothing the output shows, and ends as choked at the first
// pipe whose friction relation reaches the Mach limit (PipeMarchUse::Trial says where it is asked).
void MarchLeg(const NetworkRun& run, int32_t leg, double legFlow, double& endP0, bool& choked, int32_t& pipeIndex,
              float machLimit, PipeMarchUse use = PipeMarchUse::Recorded);
// The pressure loss (psi) of the junction for the pipe at the signed leg flow; gains are negative.
double JunctionPressureLoss(const NetworkRun& run, int32_t jct, int32_t pipe, double legFlow);

// Adds the processor time of its scope to a total (s): the benchmarks' split of a run.
class AddsProcessorTime {
public:
    explicit AddsProcessorTime(double& total) : total_(total), start_(std::clock()) {}
    AddsProcessorTime(const AddsProcessorTime&) = delete;
    AddsProcessorTime& operator=(const AddsProcessorTime&) = delete;
    ~AddsProcessorTime() { total_ += static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC; }

private:
    double& total_;
    std::clock_t start_;
};

// ---- resistances, pressure matrix and pressure update ----
// Below this flow (lbm/s) an unchoked leg follows the linear law of laminar flow instead of the square-root
// law, with the resistance it came down with: the flow, its derivative and the resistance then pass through
// zero flow without a jump.
constexpr double kSmallLegFlow = 1e-6;
// The flow an unchoked leg of resistance rLeg (> 0) carries at the loss e along its direction (psi):
// sqrt(|e| / rLeg) down to kSmallLegFlow, e / (rLeg kSmallLegFlow) below; signed as e.
double UnchokedLegFlow(double rLeg, double e);
// Its derivative by e: finite at e = 0 (1 / (rLeg kSmallLegFlow)); 0 for a resistance that is not positive.
double UnchokedLegFlowSlope(double rLeg, double e);
// The same under the law e = rLeg·w|w| + sLeg·w (sLeg > 0): w = 2e / (sLeg + sqrt(sLeg² + 4 rLeg |e|)), and its
// derivative 1 / sqrt(sLeg² + 4 rLeg |e|), held below the square law's at the small flow. sLeg 0 is the square
// law above.
double UnchokedLegFlow(double rLeg, double sLeg, double e);
double UnchokedLegFlowSlope(double rLeg, double sLeg, double e);
// The same under e = rLeg·w|w| + sLeg·w + cLeg·w|w|² (cLeg > 0), the flow found by Newton's method on the cubic,
// and below the flow linearBelow (at least the small flow) linear through the law's loss there; cLeg 0 is the law
// above.
double UnchokedLegFlow(double rLeg, double sLeg, double cLeg, double linearBelow, double e);
double UnchokedLegFlowSlope(double rLeg, double sLeg, double cLeg, double linearBelow, double e);
// Each variable leg's law from a march at its present flow. A leg whose loss depends only on its flow and its
// upstream junction's state, both unchanged since its last march here but for rounding (a relative 1e-10),
// keeps that march's law instead of marching once more.
void ComputeLegResistances(const NetworkRun& run, double& maxRelChange);
// Forgets the marches ComputeLegResistances may take again: a solve starts with every leg marched.
void ForgetResistanceMarches(SetupNetwork& net);
// Marches once more, at the flow it ends with, each unchoked variable leg whose last march was at a flow its own
// differs from by more than the relative flow tolerance (or in sign, or as none against some): a line of next to
// no flow, which the flow test lets settle while it still moves, would otherwise keep the states and section
// records of a flow it does not carry.
void MarchLegsAtTheirFinalFlows(const NetworkRun& run);
// The starting state of a network with junctions the model gives no starting pressure: each variable leg marched
// once at a nominal flow for its resistance, the square-law network of those resistances solved (sparse) for the
// junction pressures, and the leg flows from them. Junctions with a starting pressure keep it, legs with a
// starting flow keep it. False (everything left as it was) when every junction has one or the estimate fails.
// Given squareLoss, it receives for each variable leg K of p_in² − p_out² = K·w|w| (psi² per (lbm/s)²) from that
// march, 0 for a leg without one.
bool EstimateStartingState(const NetworkRun& run, double meanKnownPressure,
                           std::vector<double>* squareLoss = nullptr);
// Marches the variable leg at a flow that says something of its resistance when nothing says what it carries:
// flow (lbm/s) when above 0, else 1 lbm/s, forward or back along the leg, halved while the march chokes or gives
// no loss. Returns the signed flow marched at, with the outlet pressure Pend and the loss along the leg (psi); 0
// when no flow gives a usable loss (a failed march leaves its status).
double MarchAtNominalFlow(const NetworkRun& run, int32_t legIndex, bool forward, double flow, double& Pend,
                          double& loss);
// The start-up's choke check of every leg at Mach 0.8 and the flows of the legs that follow from choked ones.
// Given the starting estimate's squareLoss, a leg whose Mach number at the lowest pressure its flow reaches by
// that law stays far below the limit is taken as unchoked without a march.
void CheckStartingChoking(const NetworkRun& run, const std::vector<double>* squareLoss);
// True (after its warning) when a variable leg has no resistance.
bool CheckZeroFrictionLegs(const NetworkRun& run);
void SetLegCriticalPressureStatus(SetupNetwork& net);
void SaveOldJunctionPressures(const NetworkRun& run, bool matrixOnly);
void BuildMassImbalance(const FlowRun& run, std::vector<double>& b);
void BuildMatrixDiagonal(const FlowRun& run, std::vector<std::vector<double>>& A);
void BuildMatrixOffDiagonal(const SetupNetwork& net, std::vector<std::vector<double>>& A);
void UpdateJunctionPressures(const NetworkRun& run, const std::vector<double>& x, bool& converged, int32_t k,
                             int32_t iter, bool show);
void CheckExhaustivePressureChange(const NetworkRun& run, bool& converged, bool show);
// Solves the system by the matrix method; x replaces b. Method 0 solves large systems (from
// SparseFromEquations on) by the sparse entry, assembling straight into the pattern when A is left empty;
// otherwise A holds the assembled dense matrix. Returns 0 or −20 with the reason in message.
int32_t SolvePressureSystem(const NetworkRun& run, int32_t method, std::vector<std::vector<double>>& A,
                            std::vector<double>& b, std::string& message);
// Arms quasi-Newton steps for the pressure steps of one loop under legs' laws that stand through it:
// SolvePressureSystem then solves with the loop's last sparse LU while the largest junction imbalance falls fast
// enough under it. The loop's LU means nothing to the next loop's laws and is forgotten at its end.
class FactorizationReuse {
public:
    explicit FactorizationReuse(NetworkSolveData& d) : d_(d) {
        d_.FactorizationReuseArmed = d_.QuasiNewtonSteps;
        d_.KeptFactorization = 0;
    }
    ~FactorizationReuse() {
        d_.FactorizationReuseArmed = false;
        d_.KeptFactorization = 0;
    }
    FactorizationReuse(const FactorizationReuse&) = delete;
    FactorizationReuse& operator=(const FactorizationReuse&) = delete;

private:
    NetworkSolveData& d_;
};
// One Newton step's system: the imbalance in b and the matrix (dense or straight into the sparse pattern),
// solved by the method; x replaces b.
int32_t SolvePressureStep(const NetworkRun& run, int32_t method, std::vector<std::vector<double>>& A,
                          std::vector<double>& b, std::string& message);
// Tolerances, relaxation, section counts and the iteration limit from the settings; may set −57 or −5.
void SetupSolverTolerances(const NetworkRun& run);
void ResetRelaxation(const NetworkRun& run, bool showLabel);
// −1 when the run was cancelled (status −3), else 0.
int16_t PollPauseCancel(const NetworkRun& run);
// Sections of a pipe of the given length under the settings' section count or segment length.
int32_t SectionCountForLength(const NetworkRun& run, double lengthFeet);
// Whether a set of tests passed, by tolerance type: 0 absolute, 1 relative, 2 either, 3 both.
bool PassesByToleranceType(int16_t type, bool absoluteFailed, bool relativeFailed);

// ---- mass balance of the answer ----
struct FlowImbalance {
    int32_t Junction = 0;    // 0 when every junction balances
    double NetInflow = 0.0;  // lbm/s the legs and the junction's own flow leave in it
};
// The junction whose leg flows (with a branch's or separator's own flow) miss balance by the most beyond ten
// times the flow tolerance and beyond what the rounding of its legs' losses moves their flows by (that rounding
// excused only up to the band of the network's largest flow); junctions at which flow enters or leaves the
// network by their own rule are skipped.
FlowImbalance FindFlowImbalance(const NetworkRun& run);
// The flow by which the rounding of a leg's loss moves it: the slope of its flow law times four units in the last
// place of its end pressures and one a section its march crosses. 0 for a leg of fixed flow, a choked leg and a
// leg without resistance, whose flows do not follow from their end pressures.
double LegFlowResolution(const NetworkRun& run, int32_t leg);
// The flow the marches resolve of a leg whose flow follows from its end pressures: part of a march's state is
// single precision, so the law it gives the leg is known to a few units of that precision of the leg's loss, and
// each end pressure to as much of the largest loss of a leg through that junction. The slope of the leg's flow
// times those; 0 for a leg of fixed flow and a choked leg.
double LegFlowMarchResolution(const NetworkRun& run, int32_t leg);
// The band within which a junction's flows count as balanced, for the largest flow there: ten times the flow
// tolerance in use.
double FlowBalanceBand(const NetworkRun& run, double largest);
// How far the junction pressures leave the matrix junctions out of balance at the present leg resistances and
// rises: the largest mass balance residual over a tenth of its junction's balance band.
double MatrixImbalanceRatio(const NetworkRun& run);

// ---- flow update ----
void ComputeLegFlowFromPressures(const NetworkRun& run, int32_t leg, double& flow);
// An assigned pressure given as static pressure at the end of the leg: its stagnation state from the pipe end's
// Mach number at the leg flow. Returns the solver status.
int32_t SetStaticBoundaryStagnationPressure(const NetworkRun& run, int32_t jct, int32_t leg);
void UpdateLegFlows(const NetworkRun& run, bool& converged, int32_t k, int32_t iter, bool& chokedSeen, bool show,
                    bool showLabels);
// The mass flow of each actual volume a branch, an assigned flow or a controlling flow control valve sets, at the
// density the present states give where it is measured; the legs it sets take it. True when a flow changed.
bool UpdateVolumetricBoundaryFlows(const NetworkRun& run);
// The control pressure of each compressor holding a discharge or suction head: the atmosphere's plus the column
// of the head at the density the present states give on the side held. True when a pressure changed.
bool UpdateCompressorControlHeads(const NetworkRun& run);
void CheckFlowProgress(const NetworkRun& run, double maxAbs, double maxRel, bool showLabels);
// Under automatic relaxation (while the progress watch has not lowered it): the flow relaxation grows by half up
// to 1 after each flow pass whose largest change fell below 0.7 of the last one, and goes back to 0.5 when the
// change grew by half or a leg choked. Each pass takes the flows the pressures give once they close in steadily. The
// pressure relaxation follows the flow relaxation.
void FollowFlowChangeWithRelaxation(const NetworkRun& run, double maxAbs, bool chokedSeen);
// Flows of the legs a junction balance with choked neighbours fixes; returns the passes over the legs it made.
int32_t UpdateChokeDependentLegFlows(const NetworkRun& run);
void UpdateCompressorLegPressureRise(const NetworkRun& run);
// The effective discharge area of every valve taken by its flow-parameter curve, from the stagnation pressure
// ratio across it (none without a drop); such a valve's leg counts as choked only through the curve.
void UpdateValveCurveCdA(const NetworkRun& run);
// Flow settings given in standard or normal volumes, as mass flows at the standard density of the mixture that
// flows there now; set-flow legs take the new flows. True when any flow changed.
bool ConvertStandardFlowSettings(const NetworkRun& run);
void ClearLegCompressorRise(SetupNetwork& net, int32_t leg);

// ---- choking ----
void CheckLegChoking(const NetworkRun& run, int32_t leg, double& flow, bool& changed, float machThreshold);
// The relative change at which the search for a leg's flow between its end pressures (its choked flow where it
// chokes) stops: a choked flow is known to this much and no closer.
constexpr double kLegFlowSearchTolerance = 1e-6;
double SolveLegFlow(const NetworkRun& run, int32_t leg);
void SolveLegBeyondChoke(const NetworkRun& run, double flow, int32_t leg, int32_t& pipe);
void SetLegPipeChokeStatus(SetupNetwork& net, int32_t leg, int32_t fromPipe, int32_t toPipe);
int32_t FindChokedPipeInLeg(const SetupNetwork& net, int32_t leg);
double GetLegCompressorRise(const NetworkRun& run, int32_t leg, double flow);

// ---- dependent and set-flow legs ----
// Re-marches the legs of the flow groups up to highest for their end states; returns whether any was solved.
bool UpdateDependentLegStates(const NetworkRun& run, int32_t lowestGroup, int32_t highestGroup);
// The end point (1 or 2) of the dependent leg to solve when a settled leg meets it at the given end point;
// maySettle tells whether that solution can settle the leg.
int32_t SelectDependentLegEnd(const SetupNetwork& net, int32_t leg, int32_t endPoint, bool& maySettle);
// Marches a leg whose flow is known and sets the end being solved (mode 0 the end at jct, 1 the inlet, 2 the
// outlet), its choke status when the march fails, and its resistance.
void SetLegEndStateFromChoking(const NetworkRun& run, int32_t leg, int16_t mode, int32_t jct);

// ---- energy ----
// With carry, a pass that fails its test also carries each change on downstream through the network (see
// MixJunctionEnthalpies); the loop asks for it once the flows have passed theirs and only the energy holds it.
void SolveEnergyBalance(const NetworkRun& run, bool& converged, int32_t iter, int32_t highestGroup, bool show,
                        bool skipIsothermal, bool carry = false);
// Mixes one junction from the streams that now arrive, its temperature with it, as an energy pass does.
void MixJunctionEnthalpy(const NetworkRun& run, int32_t jct);
// Mixes every junction's stagnation enthalpy from the streams that arrive. Given the junction enthalpies the
// marches started from, each stream also carries what its inlet junction has moved since, sweep after sweep,
// so a change crosses the network within one call.
void MixJunctionEnthalpies(const NetworkRun& run, bool skipIsothermal,
                           const std::vector<double>* marchedFrom = nullptr);
// The enthalpy of a junction's own stagnation temperature and pressure, with the fluid of its first pipe.
double JunctionStateEnthalpy(const NetworkRun& run, int32_t jct);
// With every pipe isothermal nothing mixes: a junction at a leg's end keeps the enthalpy the start gave it at its
// guessed pressure. Once solved, each such junction takes the enthalpy of its solved state.
void SetIsothermalJunctionEnthalpies(const NetworkRun& run);
// A two-pipe junction's pipes meet at one stagnation enthalpy (within 0.1 %), or the test does not apply: a closed
// junction or pipe, a junction closed by the user, no energy pass, a pressure boundary that does not balance
// energy or meets both pipes at the same end, an isothermal second pipe, or a first pipe's leg beyond choking.
bool CheckEnergyBalanceJct(const NetworkRun& run, int32_t jct);
int32_t GetJctLowestFlowGroup(const SetupNetwork& net, int32_t jct);

// ---- species ----
// One concentration pass: mixes the concentrations where streams meet, removes what separators take out and
// carries the mixtures along the legs; converged when no concentration moved beyond its tolerance. `iter` is
// the outer iteration under way, for the progress figures.
void SolveConcentrationBalance(const NetworkRun& run, bool& converged, int32_t iter, bool show);
// The gas constants of junctions and pipes from their concentrations.
void UpdateGasConstantsFromConcentrations(const NetworkRun& run);
void UpdateDynamicMixtureFlags(const NetworkRun& run);

// ---- solution status and lumped sections ----
void SetJctSolutionStatus(const NetworkRun& run);
// Legs without flow: one leg walked from the junction at its end 1 (first) or 2 (last); done −1 when finished.
void SetNoFlowLegState(const NetworkRun& run, int32_t leg, int32_t jct, int16_t end, int16_t& done);
// The static state of one pipe from a junction, with a pressure added at the junction's end.
void SetNoFlowPipeState(const NetworkRun& run, int32_t jct, int32_t pipe, double addedPressure, bool setFarJct,
                        bool nearEndOnly);
bool IsPassableJct(const SetupNetwork& net, int32_t jct);
// Whether the leg's end point lies on a path of a three-way valve that the valve's special condition shuts; such a
// valve gives no pressure to the leg.
bool IsThreeWayPathClosedForLeg(const SetupNetwork& net, int32_t leg, int16_t endPoint);
// A junction set to a static pressure (assigned pressure, sustaining valve, suction-controlling compressor) gets
// the stagnation pressure that gives it at the Mach number of the pipe end beside it.
void SetStagnationFromStaticSetting(const NetworkRun& run, int32_t jct, int32_t pipe, int16_t end);
// After a converged solve: section results and wall profiles of pipes with negative flow in the pipe's direction.
void UpdatePipeWallTemperatureProfiles(const NetworkRun& run);
void SetLumpedPipeSections(const NetworkRun& run);

// ---- initial state ----
// Pressure change (psi) from end 1 to end 2 of a pipe by the body force: gravity, or the rotation of the system.
double ComputePipeHydrostaticDP(const NetworkRun& run, int32_t pipe);
// How far (a share of the mean known pressure) the starting guess of the junction at `index` lies from that mean,
// for a junction without a starting pressure: 0.1 % per unit of index, which keeps neighbours apart, folded back
// after 999 so that the guess stays between none and twice the mean. Unfolded, index 1000 gave no pressure at all
// and larger ones several times the mean, from which a first march reached absolute zero.
double SpreadOfStartingGuess(int32_t index);
void InitializeModel(const NetworkRun& run, bool showProgress);

// ---- the solve ----
// mode 3 silent (system-curve point), 4 a later extended-time step, anything else an ordinary solve; failed
// is set to −1 when a failure was reported silently; suffix ends the pressure message. timeStep dates the
// special junction state checks (below 0 outside an extended-time run's steps); specialStates receives their
// answer. The checks are those the caller hands, bound to its run; with none handed nothing is checked, since
// a check's lines belong in the record of the run solved, which only the caller knows.
void SolveNetwork(const NetworkRun& run, int32_t& mode, int16_t& failed, const std::string& suffix,
                  int32_t timeStep = -1, int16_t* specialStates = nullptr, SpecialJunctionStates* checks = nullptr);

}  // namespace SOLVMOD
