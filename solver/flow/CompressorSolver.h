// The solver's view of a compressor or fan: its pressure rise at a flow (fixed rise, fixed head or the
// configuration's curve, scaled for speed, density and identical machines in parallel and in series) and the
// discharge state the compression gives the discharge pipe.
#pragma once

#include "solver/flow/FlowSolverData.h"
#include <array>
#include <cstdint>
#include <string>

namespace SOLVMOD {

enum class CompressorTypeCode : int16_t { Curve = 0, VolumetricFixed = 1, MassFixed = 2, HeadFixed = 3, PressureFixed = 4 };
enum class ThermalEfficiencyType : int16_t { Adiabatic = 0, Polytropic = 1, FromEfficiency = 2 };

struct CompressorMachine {
    int16_t CompressorType = 0;
    double PressureRiseSolver = 0.0;  // psid of a fixed rise
    double HeadRiseSolver = 0.0;      // ft of a fixed head
    int16_t NumberParallelPumps = 1, NumberSeriesPumps = 1;
    std::array<double, 5> Curve{};    // c0..c4 of the rise (psid, or ft when PressureType is 0) against x
    int16_t FlowType = 0;             // the curve's flow variable: 0 volumetric (ft³/s), 1 mass (lbm/s)
    int16_t PressureType = 1;         // 0 the curve gives head
    int16_t Stagnation = 0;           // basis of the curve's rise: 0 stagnation, 1 static
    double CompressorBaseDensity = 0.0;  // lbm/ft³; above 0 the curve is scaled by the actual density
    double SpeedSolver = 1.0;
    double DesignFactor = 1.0;
    int16_t SpecialConditionSolver = 0;
    bool IsFixedFlowCompressor = false;
    int16_t ThermalEffType = 0;
    double PolytropicConstant = 0.0;
    double EfficiencyDecimal = 1.0;
    // With efficiency data: 0 an efficiency curve, 1 a power curve; the efficiency the other types run at.
    int16_t PowerType = 0;
    double NominalEfficiencyDecimal = 1.0;
    // Runout flow of the configuration in use, in RunoutFlowUnits: a mass flow when RunoutFlowType is not 0,
    // else a volumetric flow at the suction density.
    double RunoutFlow = 0.0;
    int16_t RunoutFlowType = 0;
    std::string RunoutFlowUnits = "None";
    // Written by the outlet state and the power evaluation (Btu/lbm, Btu/s).
    double IdealStagEnthalpyRise = 0.0, IdealPower = 0.0, PowerBtups = 0.0;
};

// The suction state the rise depends on: density (lbm/ft³) and, for a head, the static state and fluid.
struct CompressorSuction {
    double Density = 0.0;
    double P = 0.0, T = 0.0, Z = 1.0, k = 1.4, Rg = 53.35;  // psia, °R, ft·lbf/(lbm·°R)
    double Gravity = 1.0;  // the model's gravity in g's: a foot of head is Gravity ft·lbf of work per lbm
    double D1 = 0.0, D2 = 0.0;  // dynamic pressures of the suction and discharge pipe at the machine, psi
};

// The rise (psid) of one head H (ft) across the machine from the suction state.
double ConvertHeadToPressureRise(const CompressorMachine& c, const CompressorSuction& s, double H);
// The rise (psid) at mass flow W (lbm/s) and relative speed (≤ 0: the run's speed); staticBasis asks for the
// rise between static pressures.
double GetCompressorCurveValue(const CompressorMachine& c, double W, double speed, bool staticBasis,
                               bool allowNegative, const CompressorSuction& s);

// The machine's thermal model applied to a compression already solved isentropically (h0 its discharge
// enthalpy, dhs its rise over h0in): a polytropic machine solves it again with its constant, one with efficiency
// data raises the rise to dhs/eta and solves the discharge end at that enthalpy. Stores the ideal rise and power
// and the efficiency used, which is 1 for an adiabatic machine and for an efficiency not above 0.
template <class Polytropic, class AtEnthalpy>
void ApplyCompressorThermalModel(CompressorMachine& c, double W, double h0in, double dhs, double& h0,
                                 Polytropic solvePolytropic, AtEnthalpy solveAtEnthalpy) {
    double eta = 1.0;
    if (c.ThermalEffType == static_cast<int16_t>(ThermalEfficiencyType::Polytropic) && c.PolytropicConstant > 0.0) {
        if (!solvePolytropic(c.PolytropicConstant)) return;
        eta = h0 != h0in ? dhs / (h0 - h0in) : 1.0;
    } else if (c.ThermalEffType == static_cast<int16_t>(ThermalEfficiencyType::FromEfficiency)) {
        eta = c.EfficiencyDecimal > 0.0 ? c.EfficiencyDecimal : 1.0;
        h0 = h0in + dhs / eta;
        solveAtEnthalpy();
    }
    c.IdealStagEnthalpyRise = dhs;
    c.IdealPower = dhs * W;
    c.EfficiencyDecimal = eta;
}

// The discharge state of a compression from the suction stagnation state (P0in, T0in, h0in, static Pin, Tin,
// Zin, kin) to the discharge stagnation pressure P0 for the discharge pipe at flow W: T0, h0, static P and T,
// M, Z, k. Isentropic with the mean k, polytropic with the machine's constant, or isentropic divided by the
// efficiency. Stores the ideal enthalpy rise and power and the efficiency used.
void SolveCompressorOutletFromStagnation(const FlowRun& run, CompressorMachine& c, int32_t dischargePipe, double W,
                                         double h0in, double Pin, double Tin, double Zin, double kin, double P0,
                                         double& T0, double& h0, double& P, double& T, double& M, double& Z, double& k);

}  // namespace SOLVMOD
