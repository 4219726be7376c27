// Accumulating flows, powers and energies over the steps of an extended-time run.
#include "solver/run/TimeIntegrals.h"

#include <cstddef>

namespace SOLVMOD {

namespace {

constexpr double kUnsetLimit = -0.15e30;

void add(std::vector<double>& totals, const std::vector<double>& values, double factor, bool skipUnset = false) {
    if (totals.size() < values.size()) totals.resize(values.size(), 0.0);
    for (size_t i = 0; i < values.size(); ++i) {
        if (skipUnset && values[i] <= kUnsetLimit) continue;
        totals[i] += values[i] * factor;
    }
}

}  // namespace

void AccumulateTimeIntegrals(TimeIntegrals& t, TimeIntegralValues& v, double dt) {
    add(t.FlowAccPipe, v.PipeFlows(), dt);
    add(t.JctMassFlowAcc, v.JunctionValues(27), dt);
    add(t.JctVolFlowAcc, v.JunctionValues(28), dt);
    add(t.JctMassFlowThruAcc, v.JunctionValues(29), dt, true);
    add(t.JctVolFlowThruAcc, v.JunctionValues(30), dt, true);
    add(t.CompressorMassFlowAcc, v.CompressorValues(2), dt);
    add(t.CompressorVolFlowAcc, v.CompressorValues(1), dt);
    const double energy = dt * v.EnergyFactorToKilowattHour();
    add(t.OverallPowerAcc, v.CompressorValues(7), energy);
    add(t.IdealPowerAcc, v.CompressorValues(16), energy);
    add(t.ShaftPowerAcc, v.CompressorValues(17), energy);
    add(t.MotorPowerAcc, v.CompressorValues(18), energy);
    add(t.ValveMassFlowAcc, v.ValveValues(3), dt);
    add(t.ValveVolFlowAcc, v.ValveValues(2), dt);
    add(t.ThreeWayMassFlowAcc1, v.ThreeWayValveValues(3, 1), dt);
    add(t.ThreeWayVolFlowAcc1, v.ThreeWayValveValues(2, 1), dt);
    add(t.ThreeWayMassFlowAcc2, v.ThreeWayValveValues(3, 2), dt);
    add(t.ThreeWayVolFlowAcc2, v.ThreeWayValveValues(2, 2), dt);
    add(t.HxMassFlowAcc, v.HeatExchangerValues(2), dt);
    add(t.HxVolFlowAcc, v.HeatExchangerValues(1), dt);
    add(t.HxEnergyAcc, v.HeatExchangerValues(7), dt);
}

}  // namespace SOLVMOD
