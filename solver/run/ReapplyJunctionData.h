// Junction data changed by goal seek or the optimizer, turned into what the network solve reads: the loss
// coefficient c0, fixed flows, set pressures and solver special conditions; then the model status and legs
// refreshed as far as the changes require.
#pragma once

#include "solver/run/StateUpdates.h"

#include <cstdint>
#include <vector>

namespace SOLVMOD {

inline constexpr int16_t kJctValve = 8, kJctOrifice = 12, kJctVenturi = 13, kJctScreen = 14, kJctHeatExchanger = 15,
                         kJctGeneralComponent = 20;

// The goal-seek marks and loss data of a junction.
struct ReapplyJct : StateJct {
    bool VQKDesignVariableDirty = false;
    bool VQKDesignVariableElevation = false;
    int16_t SpecialConditionForTimeStep = 0;
    double LossValue1 = 0.0;  // the value for the current diameter
    double LossValue3 = 0.0;  // an orifice's discharge value
    double LossMultiplierValue = 1.0;
    double BaseAreaRatio = 1.0;
    int16_t OrificeType = 0;
    double FlowAreaSolver = 0.0;
    double FlowControlSolver = 0.0;
    double TemperatureSolver = 0.0;  // °R
    double OutputTemperatureStag = 0.0, OutputTemperatureStatic = 0.0, OutputPressureStatic = 0.0;
    bool PressureIsStagnation = true;
    double CompressorDesignFlowVol = 0.0, CompressorControlFlowVol = 0.0, ControlValueSolver = 0.0;
    double InletDensity = 0.0;  // getDensity(1)
};

// The loss routines and the refreshes the re-application calls.
class ReapplyServices {
public:
    virtual ~ReapplyServices() = default;
    // The valve loss factor for the Cv at the inlet pipe's flow.
    virtual double ComputeValveLoss(const ReapplyJct& j, double cv) = 0;
    // Some leg at the junction has leg type 0.
    virtual bool HasVariableLeg(const ReapplyJct& j) = 0;
    // Dynamic pressure of the junction's pipe (1 or 2) at its end on the junction, psid.
    virtual double DynamicPressure(const ReapplyJct& j, int pipeSlot) = 0;
    virtual double ClampTemperatureToPropertyRange(double rankine) = 0;
    virtual void UpdateSolverControlPoint(ReapplyJct& j) = 0;
    // Valve states reset with their closed-by texts, model status, junction status, relief paths, set pressures,
    // fixed leg flows, choke status, leg types and groups.
    virtual void FullRefresh() = 0;
    // With fixed flows: the fixed legs' flows, choke reset, junction status, leg types and groups; with set
    // pressures: the set pressures.
    virtual void PartialRefresh(bool fixedFlow, bool setPressure) = 0;
    virtual void UpdateDischargeJunctionResistance() = 0;
};

// junction 0 or less: all; reset sets each visited junction's solver special condition back from the user's.
void ReapplyJunctionData(std::vector<ReapplyJct>& jcts, int32_t junction, bool reset, bool skipRefresh,
                         bool extendedTime, ReapplyServices& services);

}  // namespace SOLVMOD
