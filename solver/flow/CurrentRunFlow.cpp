// The flow routines on the current run, for code not yet handed a run: each hands the current run's network
// view and flow data to the routine of the same name.
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverPipeFromModel.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {
FlowRun currentRun() { return {Network(), Flow()}; }
}  // namespace

int32_t NumberOfComponents() { return NumberOfComponents(currentRun()); }

void SetPipeCount(int32_t n) { SetPipeCount(currentRun(), n); }

double ComputeJunctionLoss(int32_t jct, int32_t pipe, double flow, int32_t teeFlowSet, double& unscaledK) {
    return ComputeJunctionLoss(currentRun(), jct, pipe, flow, teeFlowSet, unscaledK);
}

double ComputePipeEndDynamicPressure(int32_t jct, int32_t pipe, double flow, int16_t useSolvedVelocity,
                                     int16_t stateSelector) {
    return ComputePipeEndDynamicPressure(currentRun(), jct, pipe, flow, useSolvedVelocity, stateSelector);
}

void FindPairedPipeAtJunction(int16_t mode, int32_t pipe, int32_t jct, int32_t& pairedPipe, int32_t& thirdPipe) {
    FindPairedPipeAtJunction(currentRun(), mode, pipe, jct, pairedPipe, thirdPipe);
}

int16_t GetPipeEndAtJunction(int32_t pipe, int32_t jct) { return GetPipeEndAtJunction(currentRun(), pipe, jct); }

int16_t GetReliefValveType(int32_t jct) { return GetReliefValveType(currentRun(), jct); }

bool IsJunctionOpen(int32_t jct) { return IsJunctionOpen(currentRun(), jct); }

void ResetChokeStatus() { ResetChokeStatus(currentRun()); }

double ComputeValveLoss(int32_t jct, double flow, double Cv, double xT) {
    return ComputeValveLoss(currentRun(), jct, flow, Cv, xT);
}

double ComputeValveFlowFromCv(int32_t jct, double Cv, double xT) {
    return ComputeValveFlowFromCv(currentRun(), jct, Cv, xT);
}

double ComputeDischargeJunctionDensity(int32_t jct) { return ComputeDischargeJunctionDensity(currentRun(), jct); }

void ApplyPipeLossDesignFactors() { ApplyPipeLossDesignFactors(currentRun()); }

double GetControlValveLossFactor(int32_t jct) { return GetControlValveLossFactor(currentRun(), jct); }

bool CheckControlValveLossOfControl(int32_t jct, int16_t& side, int16_t& reason, double& shortfall) {
    return CheckControlValveLossOfControl(currentRun(), jct, side, reason, shortfall);
}

double ClampTemperatureToPropertyRange(double T) { return ClampTemperatureToPropertyRange(currentRun(), T); }

void SetSolverPropertyLimits() { SetSolverPropertyLimits(currentRun()); }

double ComputeDensity(int32_t object, double P, double T, double& R, double& Z) {
    return ComputeDensity(currentRun(), object, P, T, R, Z);
}

float ComputeSpecificHeat(int32_t pipe, double T, double P) { return ComputeSpecificHeat(currentRun(), pipe, T, P); }

double ComputeSonicVelocity(int32_t pipe, double T, double P, double Z, double k, double R) {
    return ComputeSonicVelocity(currentRun(), pipe, T, P, Z, k, R);
}

float ComputeViscosity(int32_t pipe, double T, double P) { return ComputeViscosity(currentRun(), pipe, T, P); }

float ComputeThermalConductivity(int32_t pipe, double T, double P) {
    return ComputeThermalConductivity(currentRun(), pipe, T, P);
}

double ComputeEnthalpy(double T, double P, int32_t object) { return ComputeEnthalpy(currentRun(), T, P, object); }

void ConvertConcentrationBasis(int16_t direction, const std::vector<double>& in, std::vector<double>& out) {
    ConvertConcentrationBasis(currentRun(), direction, in, out);
}

float ComputeSaturationTemperature(int32_t pipe, int32_t component, int16_t location, double& partialPressure) {
    return ComputeSaturationTemperature(currentRun(), pipe, component, location, partialPressure);
}

float ComputeMachFromFlowParameter(float flowParameter, double Z, double k, double R) {
    return ComputeMachFromFlowParameter(currentRun(), flowParameter, Z, k, R);
}

double ComputeStaticTemperature(int32_t object, double T0, double P, double M, double k, double Tguess) {
    return ComputeStaticTemperature(currentRun(), object, T0, P, M, k, Tguess);
}

double ComputeStaticPressure(int32_t object, double P0, double M, double k, double T0, double T, float& Cp) {
    return ComputeStaticPressure(currentRun(), object, P0, M, k, T0, T, Cp);
}

void ComputeStaticState(int32_t object, double P0, double T0, double M, double k, double& P, double& T, double Tguess) {
    ComputeStaticState(currentRun(), object, P0, T0, M, k, P, T, Tguess);
}

double ComputeSonicFlowArea(int32_t pipe, double flow, double T0, double P0, double Zguess, double k, double R) {
    return ComputeSonicFlowArea(currentRun(), pipe, flow, T0, P0, Zguess, k, R);
}

float ComputeReynoldsNumber(int32_t pipe, double flow, double T, double P, int16_t flag1, int16_t flag2,
                            double& density, double& k, double& a, float& viscosity) {
    return ComputeReynoldsNumber(currentRun(), pipe, flow, T, P, flag1, flag2, density, k, a, viscosity);
}

float ComputeFrictionFactor(int32_t pipe, float reynolds) {
    return ComputeFrictionFactor(currentRun(), pipe, reynolds);
}

void SolvePipeInletFromStagnation(int32_t pipe, double flow, double P0, double T0, double& h0, double& P, double& T,
                                  double& M, double& Z, double& k) {
    SolvePipeInletFromStagnation(currentRun(), pipe, flow, P0, T0, h0, P, T, M, Z, k);
}

void MarchLumpedAdiabaticPipe(int32_t pipe, double flow, const PointState& in, PointState& out, float Cp,
                              bool recordSections) {
    MarchLumpedAdiabaticPipe(currentRun(), pipe, flow, in, out, Cp, recordSections);
}

void MarchLumpedIsothermalPipe(int32_t pipe, double flow, const PointState& in, PointState& out, float Cp,
                               bool recordSections) {
    MarchLumpedIsothermalPipe(currentRun(), pipe, flow, in, out, Cp, recordSections);
}

double ComputeInternalConvectionCoefficient(int32_t pipe, double flow, double Tf, double P) {
    return ComputeInternalConvectionCoefficient(currentRun(), pipe, flow, Tf, P);
}

void MarchLegWithHeatTransfer(int32_t pipe, double flow, PointState& in, PointState& out, float& Cp,
                              double& hydrostatic, double machLimit, bool record) {
    MarchLegWithHeatTransfer(currentRun(), pipe, flow, in, out, Cp, hydrostatic, machLimit, record);
}

double GetPipeEndVelocity(int32_t pipe, int16_t location) { return GetPipeEndVelocity(currentRun(), pipe, location); }

double GetPipeEndDensity(int32_t pipe, int16_t location, double flow) {
    return GetPipeEndDensity(currentRun(), pipe, location, flow);
}

double GetPipeStagnationDensity(int32_t pipe, int16_t location) {
    return GetPipeStagnationDensity(currentRun(), pipe, location);
}

double GetPipeStaticPressure(int32_t pipe, int16_t location) {
    return GetPipeStaticPressure(currentRun(), pipe, location);
}

double GetPipeStaticTemperature(int32_t pipe, int16_t location) {
    return GetPipeStaticTemperature(currentRun(), pipe, location);
}

double GetPipeStaticEnthalpy(int32_t pipe, int16_t location) {
    return GetPipeStaticEnthalpy(currentRun(), pipe, location);
}

double GetPipePressure(int32_t pipe, int16_t kind) { return GetPipePressure(currentRun(), pipe, kind); }

double GetPipeSectionPressureLoss(int32_t pipe, int16_t code) {
    return GetPipeSectionPressureLoss(currentRun(), pipe, code);
}

double GetPipeAverageOverallCoefficient(int32_t pipe) { return GetPipeAverageOverallCoefficient(currentRun(), pipe); }

double GetPipeHeatRate(int32_t pipe) { return GetPipeHeatRate(currentRun(), pipe); }

double GetPipeComponentLossFactor(int32_t pipe) { return GetPipeComponentLossFactor(currentRun(), pipe); }

void LoadSolverPipesFromModel() { LoadSolverPipesFromModel(currentRun()); }

}  // namespace SOLVMOD
