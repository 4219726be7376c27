// The pipe-flow routines of the solver: fluid state at a point, enthalpy, mixtures, local-iteration
// failures, compressible-flow relations, pipe-end states, lumped methods, section results, wall heat
// transfer, section outlet states, the section march and the pipe result values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "solver/flow/FlowSolverData.h"

namespace SOLVMOD {

// ---- fluid state at a point ----
void EvaluateFluidState(const FlowRun& run, int32_t pipe, double T, double P, float& Cp, double& k, double& Z,
                        double& a, bool wantTransport, double flow, float& viscosity, float& conductivity,
                        float& reynolds, bool reynoldsFlag, bool skipCorrection);
double ClampTemperatureToPropertyRange(const FlowRun& run, double T);
double ClampPressureToPropertyRange(const FlowRun& run, double P);
void SetSolverPropertyLimits(const FlowRun& run);
double GetCompressibilityFactor(const FlowRun& run, int32_t pipe, double P, double T, double& Zguess);
// noClamp −1 skips the clamps.
double ComputeCompressibilityFactor(const FlowRun& run, int32_t component, double P, double T, double Zguess,
                                    int16_t noClamp);
double SolveRedlichKwongZ(const FlowRun& run, double Zguess, int32_t component, double& P, double& T, int16_t noClamp);
double ComputeTableDensity(const FlowRun& run, double& T, double P);
double ComputeDensity(const FlowRun& run, int32_t object, double P, double T, double& R, double& Z);
float ComputeSpecificHeat(const FlowRun& run, int32_t pipe, double T, double P);
double ComputeSpecificHeatRatio(const FlowRun& run, int32_t pipe, double T, double P, float Cp, bool skipCorrection);
double ComputeRealGasGammaFactor(const FlowRun& run, int32_t object, double P, double T, double& R);
double ComputeSonicVelocity(const FlowRun& run, int32_t pipe, double T, double P, double Z, double k, double R);
double ComputeIdealGasSonicVelocity(double T, double Z, double k, double R);
float ComputeViscosity(const FlowRun& run, int32_t pipe, double T, double P);
float ComputeThermalConductivity(const FlowRun& run, int32_t pipe, double T, double P);
double GetSteamPropertyValue(const FlowRun& run, int16_t code1, int16_t code2, int16_t wanted, double value1,
                             double value2);
float ConvertFromRankine(double T, int16_t unitCode);
int16_t GetTemperatureUnitsIndex(const std::string& unit);
// The isentropic flow parameter m sqrt(T0)/(A P0) at Mach M (M above 1 counts as 1).
double GetIsentropicFlowParameter(double M, double k, double Z, double R);

// ---- enthalpy and temperature from enthalpy ----
double ComputeEnthalpy(const FlowRun& run, double T, double P, int32_t object);
double ComputeReferenceEnthalpy(const FlowRun& run, double T, int32_t pipe);
double ComputeGeneralizedEnthalpy(const FlowRun& run, double T, double P, int32_t pipe);
double ComputeTableEnthalpy(const FlowRun& run, double& T, double P);
double ComputeTemperatureFromEnthalpy(const FlowRun& run, double h, double P, int32_t object);
double ComputeReferenceTemperatureFromEnthalpy(const FlowRun& run, double h, double P, int32_t pipe);
double ComputeGeneralizedTemperatureFromEnthalpy(const FlowRun& run, double h, double P, int32_t pipe);
double ComputeTableTemperatureFromEnthalpy(const FlowRun& run, double Tguess, double h, double P);
double SolveLibraryTemperature(const FlowRun& run, int16_t selector, double target, double P);
double GetLibraryPropertyAtPressure(const FlowRun& run, int16_t wanted, int16_t givenKind, double P, double value);

// ---- mixtures ----
void ConvertConcentrationBasis(const FlowRun& run, int16_t direction, const std::vector<double>& in,
                               std::vector<double>& out);
bool HasConcentrationChanged(const FlowRun& run, int32_t object, int16_t kind);
void SetPipePureFluidConc(const FlowRun& run, int32_t pipe, int32_t component);
void SetJunctionPureFluidConc(const FlowRun& run, int32_t jct, int32_t component);
// The one pipe that feeds a junction through the only leg flowing into it; 0 for none or several.
int32_t GetSingleInflowPipe(const FlowRun& run, int32_t jct);
float ComputeSaturationTemperature(const FlowRun& run, int32_t pipe, int32_t component, int16_t location,
                                   double& partialPressure);

// ---- local iteration failures ----
void RecordLocalIterationFailure(const FlowRun& run, int32_t object, const std::string& text, int16_t code,
                                 double errorValue, double tolerance);
void CheckLocalConvergenceProgress(const FlowRun& run, int32_t object, const std::string& text, int16_t code,
                                   double change, double tolerance, int32_t& counter, double& best);

// ---- compressible-flow relations ----
float ComputeFlowParameter(double P0, double T0, double flow, double area);
float ComputeMachFromFlowParameter(const FlowRun& run, float flowParameter, double Z, double k, double R);
double ComputeStaticTemperature(const FlowRun& run, int32_t object, double T0, double P, double M, double k,
                                double Tguess);
double ComputeStagnationTemperature(const FlowRun& run, int32_t object, double T, double P, double M, double k,
                                    double T0guess);
double ComputeStaticPressure(const FlowRun& run, int32_t object, double P0, double M, double k, double T0, double T,
                             float& Cp);
double ComputeStagnationPressure(const FlowRun& run, int32_t object, double P, double M, double k, double T0, double T,
                                 float& Cp);
void ComputeStaticState(const FlowRun& run, int32_t object, double P0, double T0, double M, double k, double& P,
                        double& T, double Tguess);
void ComputeStagnationState(const FlowRun& run, int32_t object, double P, double T, double M, double k, double& P0,
                            double& T0, double T0guess);
void ComputeStagnationFromStatic(const FlowRun& run, int32_t pipe, double flow, double& P0, double& T0, double& h0,
                                 double P, double T, double& M, double& Z, double& k);
double ComputeSonicFlowArea(const FlowRun& run, int32_t pipe, double flow, double T0, double P0, double Zguess,
                            double k, double R);
double ComputeFannoParameter(double M, double k);
double ComputeFannoParameterSlope(double M, double k);
double ComputeIsothermalParameter(double M, double k);
double ComputeIsothermalParameterSlope(double M, double k);
// True where the closed-form friction relation of a straight pipe without a body force takes flow entering at
// Mach M (ratio of specific heats k) to the Mach limit within fLD = f L / D (Darcy): the isothermal relation for
// an isothermal pipe, Fanno's for an adiabatic one. False for any other heat transfer model, an inlet at or past
// the limit, or no friction.
bool FrictionRelationReachesMachLimit(int16_t heatTransferModel, double M, double k, double machLimit, double fLD);
// mode 2: Mk is the inlet Mach and the outlet is sought; mode 1 the reverse.
double SolveAdiabaticMachNumber(const FlowRun& run, double Mk, int16_t mode, double k, float fLD, bool& choked,
                                double& Mu);
double SolveIsothermalMachNumber(const FlowRun& run, double Mk, int16_t mode, double k, float fLD, bool& choked,
                                 double& Mu, double limit);
float ComputeReynoldsNumber(const FlowRun& run, int32_t pipe, double flow, double T, double P, int16_t flag1,
                            int16_t flag2, double& density, double& k, double& a, float& viscosity);
float ComputeFrictionFactor(const FlowRun& run, int32_t pipe, float reynolds);
double ComputePipeDensity(const FlowRun& run, int32_t pipe, int16_t location);
double ComputePipeStagnationEnthalpy(const FlowRun& run, int32_t pipe, int16_t location);

// ---- pipe-end states ----
void SolvePipeInletFromStagnation(const FlowRun& run, int32_t pipe, double flow, double P0, double T0, double& h0,
                                  double& P, double& T, double& M, double& Z, double& k);
void SolvePipeInletFromEnthalpy(const FlowRun& run, int32_t pipe, double flow, double P0, double& T0, double h0,
                                double& P, double& T, double& M, double& Z, double& k);
void SolvePipeEndStaticState(const FlowRun& run, int32_t pipe, double flow, double& P0, double& T0, double h0, double P,
                             double& T, double& M, double& Z, double& k);
void SolveFixedTemperaturePipeEnd(const FlowRun& run, int32_t pipe, double flow, double P0, double& T0, double& h0,
                                  double& P, double T, double& M, double& Z, double& k);
void SolveAmbientTemperaturePipeEnd(const FlowRun& run, int32_t pipe, double& T, double P0, double& T0, double flow,
                                    double& P, double& M, double& Z, double R, float& Cp, double k);

// ---- section results ----
void RecordPipeSectionResults(const FlowRun& run, int32_t point, double x, int32_t pipe, double flow, double P0,
                              double& T0, double h0, double M, double& T, double& P, double& Z, double g, float fe,
                              double U, double hi);

// ---- lumped methods ----
struct PointState {
    double M = 0, k = 1.4, Z = 1, P0 = 0, T0 = 0, h0 = 0, T = 0, P = 0;
};
void MarchLumpedAdiabaticPipe(const FlowRun& run, int32_t pipe, double flow, const PointState& in, PointState& out,
                              float Cp, bool recordSections);
void MarchLumpedIsothermalPipe(const FlowRun& run, int32_t pipe, double flow, const PointState& in, PointState& out,
                               float Cp, bool recordSections);
// The single-pipe leg: the flow that the stagnation pressures P01 (inlet junction) and P02 (outlet junction)
// drive through the pipe from its inlet end, with the inlet stagnation temperature T0 and enthalpy h0.
double SolveLumpedPipeFlow(const FlowRun& run, int32_t pipe, int16_t inletEnd, double P01, double P02, double T0,
                           double h01, bool& choked);
// fL/D of a pipe's lumped resistance at a static state and flow, in 4-byte reals; fe out.
float ComputeLumpedResistance(const FlowRun& run, int32_t pipe, double flow, double T, double P, float& fe);

// ---- wall heat transfer ----
void ComputeWallHeatTransfer(const FlowRun& run, int32_t pipe, double flow, double Tf, double P, double Ta,
                             std::array<double, 7>& faces, double& U, double& hi);
double ComputeInternalConvectionCoefficient(const FlowRun& run, int32_t pipe, double flow, double Tf, double P);
// Between the run's transition Reynolds numbers the laminar and turbulent coefficients are blended.
double ComputeConvectionCorrelation(const FlowRun& run, double Re, double mu, double Cp, double k, double D, double n,
                                    double a, double C);

// ---- section outlet states and the section march ----
// What a section's outlet routine returns besides the state: the effective friction factor and, for general
// heat transfer, the overall and internal coefficients.
struct SectionTransfer {
    float feff = 0;
    double U = 0, hi = 0;
};
void ComputeSectionOutletAtPressure(const FlowRun& run, int32_t pipe, double flow, const PointState& in,
                                    PointState& out, float& Cp, double dL, SectionTransfer& transfer, double dz,
                                    double accel);
void ComputeSectionOutletAtMach(const FlowRun& run, int32_t pipe, double flow, const PointState& in, PointState& out,
                                float& Cp, double dL, SectionTransfer& transfer, double dz, double accel);
void ComputeHeatedSectionLength(const FlowRun& run, int32_t pipe, double flow, const PointState& in, PointState& out,
                                float& Cp, double& dL, SectionTransfer& transfer, double dz, bool bodyForce,
                                double accel);
void ComputeStateFromMachAndEnthalpy(const FlowRun& run, int32_t pipe, double flow, double& P0, double& T0, double H0,
                                     double& P, double& T, double M, double& Z, double& k);
void ComputeIsothermalStateFromMach(const FlowRun& run, int32_t pipe, double flow, double& P0, double& T0, double& H0,
                                    double& P, double T, double M, double& Z, double& k);
double MachCoefficientTemperature(double M1, double M2, double k);
double MachCoefficientFriction(double M1, double M2, double k);
double MachCoefficientGamma(double M1, double M2, double k);
double MachCoefficientBodyForce(double M1, double M2, double k);
// What a pipe's march is for. Recorded: the states and section records the output shows. Trial: a flow the pipe
// need never carry, tried for its loss or for whether it chokes: the section records are left as they were, and
// the march gives up as choked where the pipe's closed-form friction relation (isothermal, or Fanno's for an
// adiabatic pipe) reaches the Mach limit within two thirds of the pipe from its inlet, or within the rest of it
// from the march's own state two sections in, which spares it the sections up to the limit that would say the
// same.
enum class PipeMarchUse { Recorded, Trial };
// Marches a pipe from its inlet state (overwritten section by section) to its outlet; returns through
// hydrostatic the pipe's hydrostatic pressure change (psi).
void MarchLegWithHeatTransfer(const FlowRun& run, int32_t pipe, double flow, PointState& in, PointState& out, float& Cp,
                              double& hydrostatic, double machLimit, PipeMarchUse use);

// ---- pipe result values ----
double GetPipeEndVelocity(const FlowRun& run, int32_t pipe, int16_t location);
double GetPipeEndDensity(const FlowRun& run, int32_t pipe, int16_t location, double flow);
double GetPipeStagnationDensity(const FlowRun& run, int32_t pipe, int16_t location);
double GetPipeStaticPressure(const FlowRun& run, int32_t pipe, int16_t location);
double GetPipeStaticTemperature(const FlowRun& run, int32_t pipe, int16_t location);
double GetPipeStaticEnthalpy(const FlowRun& run, int32_t pipe, int16_t location);
double GetPipePressure(const FlowRun& run, int32_t pipe, int16_t kind);
// GetPipePressure of kinds 1 to 8 at once (element 0 unused): both ends' static pressures are found once for all.
std::array<double, 9> GetPipePressures(const FlowRun& run, int32_t pipe);
double GetPipeSectionPressureLoss(const FlowRun& run, int32_t pipe, int16_t code);
double GetPipeAverageOverallCoefficient(const FlowRun& run, int32_t pipe);
double GetPipeHeatRate(const FlowRun& run, int32_t pipe);
double GetPipeComponentLossFactor(const FlowRun& run, int32_t pipe);
inline constexpr double kNoFlowGiven = -1e20;

}  // namespace SOLVMOD
