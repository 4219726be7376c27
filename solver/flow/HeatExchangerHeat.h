// The heat a heat exchanger junction adds to the stream passing through it, by its configuration: a fixed
// heat rate, the effectiveness-NTU relations against a secondary stream, a controlled outlet temperature, a
// given temperature or enthalpy rise, or a heat rate curve against the flow.
#pragma once

#include "solver/flow/FlowSolverData.h"
#include <cstdint>
#include <memory>
#include <vector>

class CRawDataSet;

namespace SOLVMOD {

enum class HexConfiguration : int16_t {
    FixedHeatRate = 0, Parallel = 1, CounterFlow = 2, CrossBothUnmixed = 3, CrossSystemMixed = 4,
    CrossSecondaryMixed = 5, ShellTube1Shell = 6, ControlledStatic = 7, ControlledStagnation = 8,
    ShellTube2Shell = 9, TemperatureRise = 10, EnthalpyRise = 11, HeatRateCurve = 12,
};

// The exchanger's solver values (Btu, lbm, s, ft, °R).
struct HeatExchangerData {
    int16_t HexType = 0;
    double HexHeatRate = 0.0;               // Btu/s
    double DesignFactorHeatTransfer = 1.0;
    double HexU = 0.0;                      // Btu/hr-ft²-R
    double HexArea = 0.0;                   // ft²
    double HexCSecond = 0.0;                // Btu/s-R of the secondary stream
    double HexInletTemp = 0.0;              // °R of the secondary stream
    double DischargeTemperatureR = 0.0;
    double TemperatureRiseR = 0.0;
    double EnthalpyRise = 0.0;              // Btu/lbm
    int16_t HeatRateFlowType = 1;           // 0 volumetric, 1 mass flow
    std::vector<double> HeatRateCurveFitConstantSolver;  // polynomial c0, c1, ... of the heat rate curve
    // The heat rate curve as a raw data set (Btu/s against the flow variable), in solver units; null for a
    // polynomial or a set the model does not hold.
    std::shared_ptr<const CRawDataSet> HeatRateData;
    int16_t SpecialConditionSolver = 0;
    // The exchanger whose solved stream is this one's secondary stream: its number (none below 1) and its
    // junction index once found (0 until then).
    int16_t LinkThermalToHexNumber = -1;
    int32_t LinkThermalToHexIndex = 0;
    bool RelativeTemperatureTest = true;    // the solution control's enthalpy tolerance is relative
    double HeatRateSolver = 0.0;            // written: the heat rate, Btu/s
};

// ε of the configuration; Cmax and Cmin receive the larger and smaller capacity rate. At C_r = 1 the
// counter-flow relation is taken at its limit NTU / (1 + NTU).
double ComputeHeatExchangerEffectiveness(int16_t configuration, double NTU, double Csys, double Csecond,
                                         double& Cmax, double& Cmin);

// The state after the exchanger for the pipe's inlet: P0 (kept), T0, H0, static P and T, M, Z, k. The inlet
// stagnation state is given in P0, T0, H0; downstreamP0 is the downstream pipe's stagnation pressure at the
// exchanger (the effectiveness-NTU passes use it) and upstreamDensity the upstream stream's density (lbm/ft³,
// for a heat rate curve against volumetric flow). Each exchanger records the heat rate its stream received.
void ComputeHeatExchangerHeatRate(const FlowRun& run, HeatExchangerData& hex, int32_t pipe, double flow, double& P0,
                                  double& T0, double& H0, double& P, double& T, double& M, double& Z, double& k,
                                  double downstreamP0, double upstreamDensity);

}  // namespace SOLVMOD
