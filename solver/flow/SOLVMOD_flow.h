// The pipe-flow routines of the solver: fluid state at a point, enthalpy, mixtures, local-iteration
// failures, compressible-flow relations, pipe-end states, lumped methods, section results, wall heat
// transfer, section outlet states, the section march and the pipe result values.
#pragma once

#include <cstdint>
#include <string>

#include "solver/flow/FlowSolverData.h"

namespace SOLVMOD {

// ---- fluid state at a point ----
void EvaluateFluidState(int32_t pipe, double T, double P, float& Cp, double& k, double& Z, double& a,
                        bool wantTransport, double flow, float& viscosity, float& conductivity, float& reynolds,
                        bool reynoldsFlag, bool skipCorrection);
double ClampTemperatureToPropertyRange(double T);
double ClampPressureToPropertyRange(double P);
void SetSolverPropertyLimits();
double GetCompressibilityFactor(int32_t pipe, double P, double T, double& Zguess);
// noClamp −1 skips the clamps.
double ComputeCompressibilityFactor(int32_t component, double P, double T, double Zguess, int16_t noClamp);
double SolveRedlichKwongZ(double Zguess, int32_t component, double& P, double& T, int16_t noClamp);
double ComputeTableDensity(double& T, double P);
double ComputeDensity(int32_t object, double P, double T, double& R, double& Z);
float ComputeSpecificHeat(int32_t pipe, double T, double P);
double ComputeSpecificHeatRatio(int32_t pipe, double T, double P, float Cp, bool skipCorrection);
double ComputeRealGasGammaFactor(int32_t object, double P, double T, double& R);
double ComputeSonicVelocity(int32_t pipe, double T, double P, double Z, double k, double R);
double ComputeIdealGasSonicVelocity(double T, double Z, double k, double R);
float ComputeViscosity(int32_t pipe, double T, double P);
float ComputeThermalConductivity(int32_t pipe, double T, double P);
double GetSteamPropertyValue(int16_t code1, int16_t code2, int16_t wanted, double value1, double value2);
float ConvertFromRankine(double T, int16_t unitCode);
int16_t GetTemperatureUnitsIndex(const std::string& unit);
// The isentropic flow parameter m sqrt(T0)/(A P0) at Mach M (M above 1 counts as 1).
double GetIsentropicFlowParameter(double M, double k, double Z, double R);

// ---- enthalpy and temperature from enthalpy ----
double ComputeEnthalpy(double T, double P, int32_t object);
double ComputeReferenceEnthalpy(double T, int32_t pipe);
double ComputeGeneralizedEnthalpy(double T, double P, int32_t pipe);
double ComputeTableEnthalpy(double& T, double P);
double ComputeTemperatureFromEnthalpy(double h, double P, int32_t object);
double ComputeReferenceTemperatureFromEnthalpy(double h, double P, int32_t pipe);
double ComputeGeneralizedTemperatureFromEnthalpy(double h, double P, int32_t pipe);
double ComputeTableTemperatureFromEnthalpy(double Tguess, double h, double P);
double SolveLibraryTemperature(int16_t selector, double target, double P);
double GetLibraryPropertyAtPressure(int16_t wanted, int16_t givenKind, double P, double value);

// ---- mixtures ----
void ConvertConcentrationBasis(int16_t direction, const std::vector<double>& in, std::vector<double>& out);
bool HasConcentrationChanged(int32_t object, int16_t kind);
void SetPipePureFluidConc(int32_t pipe, int32_t component);
void SetJunctionPureFluidConc(int32_t jct, int32_t component);
// The one pipe that feeds a junction through the only leg flowing into it; 0 for none or several.
int32_t GetSingleInflowPipe(int32_t jct);
float ComputeSaturationTemperature(int32_t pipe, int32_t component, int16_t location, double& partialPressure);

// ---- local iteration failures ----
void RecordLocalIterationFailure(int32_t object, const std::string& text, int16_t code, double errorValue,
                                 double tolerance);
void CheckLocalConvergenceProgress(int32_t object, const std::string& text, int16_t code, double change,
                                   double tolerance, int32_t& counter, double& best);

// ---- compressible-flow relations ----
float ComputeFlowParameter(double P0, double T0, double flow, double area);
float ComputeMachFromFlowParameter(float flowParameter, double Z, double k, double R);
double ComputeStaticTemperature(int32_t object, double T0, double P, double M, double k, double Tguess);
double ComputeStagnationTemperature(int32_t object, double T, double P, double M, double k, double T0guess);
double ComputeStaticPressure(int32_t object, double P0, double M, double k, double T0, double T, float& Cp);
double ComputeStagnationPressure(int32_t object, double P, double M, double k, double T0, double T, float& Cp);
void ComputeStaticState(int32_t object, double P0, double T0, double M, double k, double& P, double& T,
                        double Tguess);
void ComputeStagnationState(int32_t object, double P, double T, double M, double k, double& P0, double& T0,
                            double T0guess);
void ComputeStagnationFromStatic(int32_t pipe, double flow, double& P0, double& T0, double& h0, double P, double T,
                                 double& M, double& Z, double& k);
double ComputeSonicFlowArea(int32_t pipe, double flow, double T0, double P0, double Zguess, double k, double R);
double ComputeFannoParameter(double M, double k);
double ComputeFannoParameterSlope(double M, double k);
double ComputeIsothermalParameter(double M, double k);
double ComputeIsothermalParameterSlope(double M, double k);
// mode 2: Mk is the inlet Mach and the outlet is sought; mode 1 the reverse.
double SolveAdiabaticMachNumber(double Mk, int16_t mode, double k, float fLD, bool& choked, double& Mu);
double SolveIsothermalMachNumber(double Mk, int16_t mode, double k, float fLD, bool& choked, double& Mu,
                                 double limit);
float ComputeReynoldsNumber(int32_t pipe, double flow, double T, double P, int16_t flag1, int16_t flag2,
                            double& density, double& k, double& a, float& viscosity);
float ComputeFrictionFactor(int32_t pipe, float reynolds);
double ComputePipeDensity(int32_t pipe, int16_t location);
double ComputePipeStagnationEnthalpy(int32_t pipe, int16_t location);

// ---- pipe-end states ----
void SolvePipeInletFromStagnation(int32_t pipe, double flow, double P0, double T0, double& h0, double& P, double& T,
                                  double& M, double& Z, double& k);
void SolvePipeInletFromEnthalpy(int32_t pipe, double flow, double P0, double& T0, double h0, double& P, double& T,
                                double& M, double& Z, double& k);
void SolvePipeEndStaticState(int32_t pipe, double flow, double& P0, double& T0, double h0, double P, double& T,
                             double& M, double& Z, double& k);
void SolveFixedTemperaturePipeEnd(int32_t pipe, double flow, double P0, double& T0, double& h0, double& P, double T,
                                  double& M, double& Z, double& k);
void SolveAmbientTemperaturePipeEnd(int32_t pipe, double& T, double P0, double& T0, double flow, double& P,
                                    double& M, double& Z, double R, float& Cp, double k);

// ---- section results ----
void RecordPipeSectionResults(int32_t point, double x, int32_t pipe, double flow, double P0, double& T0, double h0,
                              double M, double& T, double& P, double& Z, double g, float fe, double U, double hi);

// ---- lumped methods ----
struct PointState {
    double M = 0, k = 1.4, Z = 1, P0 = 0, T0 = 0, h0 = 0, T = 0, P = 0;
};
void MarchLumpedAdiabaticPipe(int32_t pipe, double flow, const PointState& in, PointState& out, float Cp,
                              bool recordSections);
void MarchLumpedIsothermalPipe(int32_t pipe, double flow, const PointState& in, PointState& out, float Cp,
                               bool recordSections);
// The single-pipe leg: the flow that the stagnation pressures P01 (inlet junction) and P02 (outlet junction)
// drive through the pipe from its inlet end, with the inlet stagnation temperature T0 and enthalpy h0.
double SolveLumpedPipeFlow(int32_t pipe, int16_t inletEnd, double P01, double P02, double T0, double h01,
                           bool& choked);
// fL/D of a pipe's lumped resistance at a static state and flow, in 4-byte reals; fe out.
float ComputeLumpedResistance(int32_t pipe, double flow, double T, double P, float& fe);

// ---- wall heat transfer ----
void ComputeWallHeatTransfer(int32_t pipe, double flow, double Tf, double P, double Ta, std::array<double, 7>& faces,
                             double& U, double& hi);
double ComputeInternalConvectionCoefficient(int32_t pipe, double flow, double Tf, double P);
double ComputeConvectionCorrelation(double Re, double mu, double Cp, double k, double D, double n, double a,
                                    double C);

// ---- section outlet states and the section march ----
// What a section's outlet routine returns besides the state: the effective friction factor and, for general
// heat transfer, the overall and internal coefficients.
struct SectionTransfer {
    float feff = 0;
    double U = 0, hi = 0;
};
void ComputeSectionOutletAtPressure(int32_t pipe, double flow, const PointState& in, PointState& out, float& Cp,
                                    double dL, SectionTransfer& transfer, double dz, double accel);
void ComputeSectionOutletAtMach(int32_t pipe, double flow, const PointState& in, PointState& out, float& Cp,
                                double dL, SectionTransfer& transfer, double dz, double accel);
void ComputeHeatedSectionLength(int32_t pipe, double flow, const PointState& in, PointState& out, float& Cp,
                                double& dL, SectionTransfer& transfer, double dz, bool bodyForce, double accel);
void ComputeStateFromMachAndEnthalpy(int32_t pipe, double flow, double& P0, double& T0, double H0, double& P,
                                     double& T, double M, double& Z, double& k);
void ComputeIsothermalStateFromMach(int32_t pipe, double flow, double& P0, double& T0, double& H0, double& P,
                                    double T, double M, double& Z, double& k);
double MachCoefficientTemperature(double M1, double M2, double k);
double MachCoefficientFriction(double M1, double M2, double k);
double MachCoefficientGamma(double M1, double M2, double k);
double MachCoefficientBodyForce(double M1, double M2, double k);
// Marches a pipe from its inlet state (overwritten section by section) to its outlet; returns through
// hydrostatic the pipe's hydrostatic pressure change (psi).
void MarchLegWithHeatTransfer(int32_t pipe, double flow, PointState& in, PointState& out, float& Cp,
                              double& hydrostatic, double machLimit, bool record);

// ---- pipe result values ----
double GetPipeEndVelocity(int32_t pipe, int16_t location);
double GetPipeEndDensity(int32_t pipe, int16_t location, double flow);
double GetPipeStagnationDensity(int32_t pipe, int16_t location);
double GetPipeStaticPressure(int32_t pipe, int16_t location);
double GetPipeStaticTemperature(int32_t pipe, int16_t location);
double GetPipeStaticEnthalpy(int32_t pipe, int16_t location);
double GetPipePressure(int32_t pipe, int16_t kind);
double GetPipeSectionPressureLoss(int32_t pipe, int16_t code);
double GetPipeAverageOverallCoefficient(int32_t pipe);
double GetPipeHeatRate(int32_t pipe);
double GetPipeComponentLossFactor(int32_t pipe);
inline constexpr double kNoFlowGiven = -1e20;

}  // namespace SOLVMOD
