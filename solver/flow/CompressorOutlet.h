// The discharge state of a compression whose discharge static pressure is known (a static set point, a curve
// on the static basis, a machine holding its suction pressure), and the discharge pipe that holds its ambient
// temperature.
#pragma once

#include "solver/flow/FlowSolverData.h"
#include "solver/flow/CompressorSolver.h"

namespace SOLVMOD {

// From the suction static state (Pin, Tin, Zin, kin) to the discharge static pressure P at flow W: the real-gas
// polytropic relation (n 0: isentropic with the mean k) closed with the discharge pipe's end state, which gives
// P0, T0, h0, T, M, Z, k.
void SolveCompressorOutletFromStaticPressure(const FlowRun& run, int32_t dischargePipe, double W, double Pin,
                                             double Tin, double Zin, double kin, double n, double& P0, double& T0,
                                             double& h0, double P, double& T, double& M, double& Z, double& k);

// The compression to the static pressure P by the machine's thermal model (isentropic, polytropic, or isentropic
// over the efficiency), storing the ideal enthalpy rise and power and the efficiency used.
void SolveCompressorOutletToStaticPressure(const FlowRun& run, CompressorMachine& c, int32_t dischargePipe, double W,
                                           double h0in, double Pin, double Tin, double Zin, double kin, double& P0,
                                           double& T0, double& h0, double P, double& T, double& M, double& Z,
                                           double& k);

// An isothermal discharge pipe ends at its ambient temperature whatever the compression gave: the state there
// for the discharge stagnation pressure P0, with the suction fluid's gas constant R (Btu/(lbm·°R)).
void SetIsothermalDischargeState(const FlowRun& run, int32_t dischargePipe, double W, double R, double P0, double& T0,
                                 double& h0, double& P, double& T, double& M, double& Z, double k);

}  // namespace SOLVMOD
