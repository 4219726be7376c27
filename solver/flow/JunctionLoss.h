// Junction losses: the loss factor K that a junction takes at a pipe end for the current flow, referred to
// the dynamic pressure of one pipe at its end on the junction, and the routines that share its work: valves
// by Cv, discharge junctions, the control-valve control test, tees and wyes with their tables.
#pragma once

#include "solver/flow/FlowSolverData.h"
#include <array>
#include <cstdint>

#include "platform/Link.h"
#include "solver/flow/SolverJunction.h"

namespace SOLVMOD {

struct RunSetupParts;

// ---- dispatch and shared junction routines ----
// K × the junction's DesignFactor at pipe `pipe`'s end on `jct` for `flow` (lbm/s, signed in the pipe's
// direction). teeFlowSet below 0 uses the current flows for a tee, else the stored time step's. unscaledK
// receives K before the design factor. A failure inside gives 1e-10 (also in unscaledK) and is recorded.
double ComputeJunctionLoss(const FlowRun& run, int32_t jct, int32_t pipe, double flow, int32_t teeFlowSet,
                           double& unscaledK);
void GetLossReferencePipe(const FlowRun& run, int32_t pipe, int32_t jct, int32_t& referencePipe, int16_t& referenceEnd);
double ComputePipeEndDynamicPressure(const FlowRun& run, int32_t jct, int32_t pipe, double flow,
                                     int16_t useSolvedVelocity, int16_t stateSelector);
void FindPairedPipeAtJunction(const FlowRun& run, int16_t mode, int32_t pipe, int32_t jct, int32_t& pairedPipe,
                              int32_t& thirdPipe);
double ComputeRestrictionLossFactor(const FlowRun& run, int32_t jct, double flow, int32_t referencePipe);
double ComputeVariableLossFactor(const FlowRun& run, int32_t jct, int16_t lossModel, int16_t flowType, double flow,
                                 int32_t referencePipe, double areaForLoss);
double GetLossCurveIndependentValue(const FlowRun& run, int32_t jct, int32_t pipe, int16_t flowType, double flow,
                                    double area, double density);
double EvaluateLossFactorCurve(const std::array<float, 5>& c, double x);
double EvaluateLossPolynomial(const std::array<float, 5>& c, double x);
double ComputeStaticBoundaryLoss(const FlowRun& run, int32_t pipe, double flow);
double ComputeMomentumMixingLoss(const FlowRun& run, int32_t pipe, double flow);
double ComputeDownstreamStaticBoundaryLoss(const FlowRun& run, int32_t pipe, double flow);
// 1 when jct is the pipe's upstream junction, 2 its downstream junction, 0 otherwise.
int16_t GetPipeEndAtJunction(const FlowRun& run, int32_t pipe, int32_t jct);
// ValveType (1 internal, 2 at exit, 3 inline exit) of a relief valve; -1 for any other junction.
int16_t GetReliefValveType(const FlowRun& run, int32_t jct);
bool IsJunctionOpen(const FlowRun& run, int32_t jct);
void ResetChokeStatus(const FlowRun& run);

// ---- valves by Cv ----
// Callers pass -1 for Cv and xT to use the valve's own values.
double ComputeValveLoss(const FlowRun& run, int32_t jct, double flow, double Cv = -1, double xT = -1);
float ComputeValveReynoldsNumber(const FlowRun& run, int32_t jct, double flow);
double ComputeValveFlowFromCv(const FlowRun& run, int32_t jct, double Cv, double xT);
float GetValveCvFromOpenPercentTable(const FlowRun& run, int32_t jct);
// computedFlag 0: the valve's given Cv; -1: derived from the flow.
double GetValveCv(const FlowRun& run, int32_t jct, double xT, int16_t& computedFlag);
bool IsRestrictionFlowChoked(const FlowRun& run, int32_t jct, int32_t pipe, double flow, double T0, double P0,
                             double CdA, double k, double Z, double Rg, double M);
double ComputeValveChokedFlow(const FlowRun& run, int32_t jct, int32_t pipe, double T0, double P0, double k, double Z,
                              double Rg, double M);
// The Newton steps of the last turbulent ComputeValveLoss (benchmarks read it).
int64_t LastValveLossNewtonSteps(const FlowRun& run);

// ---- discharge junctions ----
// The loss data of junctions prepared from their raw data sets before a run; the network set-up registers it
// through Link<LossDataPreparation>. Without one the prepared coefficients stand as they are.
class LossDataPreparation {
public:
    virtual ~LossDataPreparation() = default;
    // Into the set-up parts of the run handed; jct 0: every junction.
    virtual void SetupLossDataFromRawData(const RunSetupParts& run, int32_t jct) = 0;
};

void UpdateDischargeJunctionResistance(const FlowRun& run);
double ComputeDischargeJunctionDensity(const FlowRun& run, int32_t jct);
double GetJunctionCompressibility(const FlowRun& run, int32_t jct);
double GetJunctionSpecificHeatRatio(const FlowRun& run, int32_t jct);
// The junctions' loss data are prepared again into the run's set-up parts (setup) first.
void ApplyPipeLossDesignFactors(const FlowRun& run, const RunSetupParts& setup);

// ---- control valve control test ----
double GetControlValveLossFactor(const FlowRun& run, int32_t jct);
// side: 0 none, 1 inlet, 2 outlet (the caller sets it to 0); reason 1..7; shortfall psid.
bool CheckControlValveLossOfControl(const FlowRun& run, int32_t jct, int16_t& side, int16_t& reason, double& shortfall);

// ---- tees and wyes ----
double ComputeTeeLossFactor(const FlowRun& run, int32_t jct, int32_t pipe, int32_t teeFlowSet);
// m: arm flow magnitudes a, b, c (the routine's own copy may be floored); s: directions; angle in degrees.
double ComputeSharpTeeLossFactor(const FlowRun& run, std::array<double, 3>& m, const std::array<int16_t, 3>& s,
                                 int16_t pattern, int32_t jct, int32_t pipe, double angle);
double ComputeRoundedTeeLossFactor(const FlowRun& run, std::array<double, 3>& m, const std::array<int16_t, 3>& s,
                                   int16_t pattern, int32_t jct, int32_t pipe, double angle);
double ComputeAreaChangeTeeLossFactor(const FlowRun& run, std::array<double, 3>& m, const std::array<int16_t, 3>& s,
                                      int16_t pattern, int32_t jct, int32_t pipe, double angle);
double ComputeSymmetricalWyeLossFactor(const FlowRun& run, std::array<double, 3>& m, const std::array<int16_t, 3>& s,
                                       int16_t pattern, int32_t jct, int32_t pipe, double angle);
// The flow pattern 0..6 of the arm directions.
int16_t GetTeeFlowPattern(const std::array<int16_t, 3>& s);
double TeeLossFactorA(double r, double F);
double TeeLossFactorB(double r, double F);
double TeeLossFactorC(double r, double F);

}  // namespace SOLVMOD

namespace TEEMod {
float GetTableFactorByFraction(int16_t kind, float f);
float GetTeeLossFactorA(float r, float F, float theta);
float GetTeeLossFactorB(float r, float F, float theta);
float GetTeeLossFactorC(float r, float F, float theta);
float GetAngleLossFactor(float theta);
float GetAreaRatioCorrection(float Fs, float theta);
float GetTeeLossTableD(float Fs, float theta);
float GetTeeLossTableE(float r, float Fst, float theta);
}  // namespace TEEMod
