// Quantities accumulated over an extended-time run: every flow, power and energy value times the time step,
// added after every step after the first.
#pragma once

#include <cstdint>
#include <vector>

namespace SOLVMOD {

// The result values of all objects of a kind at the current state, in base units (the extractors of the
// results layer, by their parameter codes).
class TimeIntegralValues {
public:
    virtual ~TimeIntegralValues() = default;
    virtual std::vector<double> PipeFlows() = 0;
    virtual std::vector<double> JunctionValues(int16_t parameter) = 0;
    virtual std::vector<double> CompressorValues(int16_t parameter) = 0;
    // Valves, control valves, check valves and relief valves.
    virtual std::vector<double> ValveValues(int16_t parameter) = 0;
    // Three-way valves, branch 1 or 2.
    virtual std::vector<double> ThreeWayValveValues(int16_t parameter, int16_t branch) = 0;
    virtual std::vector<double> HeatExchangerValues(int16_t parameter) = 0;
    // The energy factor of "Btu" to kilowatt-hours.
    virtual double EnergyFactorToKilowattHour() = 0;
};

struct TimeIntegrals {
    std::vector<double> FlowAccPipe;
    std::vector<double> JctMassFlowAcc, JctVolFlowAcc, JctMassFlowThruAcc, JctVolFlowThruAcc;
    std::vector<double> CompressorMassFlowAcc, CompressorVolFlowAcc;
    std::vector<double> OverallPowerAcc, IdealPowerAcc, ShaftPowerAcc, MotorPowerAcc;
    std::vector<double> ValveMassFlowAcc, ValveVolFlowAcc;
    std::vector<double> ThreeWayMassFlowAcc1, ThreeWayVolFlowAcc1, ThreeWayMassFlowAcc2, ThreeWayVolFlowAcc2;
    std::vector<double> HxMassFlowAcc, HxVolFlowAcc, HxEnergyAcc;
};

// Adds value x time step of every object to its accumulators (sized on first use).
void AccumulateTimeIntegrals(TimeIntegrals& totals, TimeIntegralValues& values, double timeStep);

}  // namespace SOLVMOD
