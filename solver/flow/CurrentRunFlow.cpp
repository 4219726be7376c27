// The flow routines on the current run, for code not yet handed a run: each hands the current run's network
// view and flow data to the routine of the same name.
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {
// Fetched afresh at each call, so a wrapper follows the run that is current at that moment. Code
// that holds a FlowRun should call the overload taking it, or it may work on a different run.
FlowRun currentRun() { return CurrentFlowRun(); }
}  // namespace

// Passing currentRun() is what selects the other overload. Without that argument the call would
// find this function again and recurse without end; the same holds for the wrappers below.
int32_t NumberOfComponents() { return NumberOfComponents(currentRun()); }

void SetPipeCount(int32_t n) { SetPipeCount(currentRun(), n); }

// unscaledK is handed on by reference, so the caller gets a second result besides the returned
// loss.
double ComputeJunctionLoss(int32_t jct, int32_t pipe, double flow, int32_t teeFlowSet, double& unscaledK) {
    return ComputeJunctionLoss(currentRun(), jct, pipe, flow, teeFlowSet, unscaledK);
}

double ComputePipeEndDynamicPressure(int32_t jct, int32_t pipe, double flow, int16_t useSolvedVelocity,
                                     int16_t stateSelector) {
    return ComputePipeEndDynamicPressure(currentRun(), jct, pipe, flow, useSolvedVelocity, stateSelector);
}

double ComputeValveLoss(int32_t jct, double flow, double Cv, double xT) {
    return ComputeValveLoss(currentRun(), jct, flow, Cv, xT);
}

double ComputeValveFlowFromCv(int32_t jct, double Cv, double xT) {
    return ComputeValveFlowFromCv(currentRun(), jct, Cv, xT);
}

void SetSolverPropertyLimits() { SetSolverPropertyLimits(currentRun()); }

double ComputeEnthalpy(double T, double P, int32_t object) { return ComputeEnthalpy(currentRun(), T, P, object); }

// h0, P, T, M, Z and k stay the caller's own variables all the way through; no copy is made here.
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

// Unlike the two lumped marches, this one takes the inlet state and Cp by non-const reference, so
// a caller that needs the starting values afterwards has to keep a copy.
void MarchLegWithHeatTransfer(int32_t pipe, double flow, PointState& in, PointState& out, float& Cp,
                              double& hydrostatic, double machLimit, bool record) {
    MarchLegWithHeatTransfer(currentRun(), pipe, flow, in, out, Cp, hydrostatic, machLimit, record);
}

double GetPipeEndDensity(int32_t pipe, int16_t location, double flow) {
    return GetPipeEndDensity(currentRun(), pipe, location, flow);
}

double GetPipeHeatRate(int32_t pipe) { return GetPipeHeatRate(currentRun(), pipe); }

}  // namespace SOLVMOD
