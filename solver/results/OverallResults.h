// Whole-system results of the General list: overall pressure change of a single-leg network, total flows
// and energy flows in and out, heat transferred, and the pressure and temperature extremes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct OverallPipe {
    double Flow = 0.0;                  // lbm/sec, inlet to outlet
    double EnthalpyStagInlet = 0.0;     // Btu/lbm
    double EnthalpyStagOutlet = 0.0;
};

// A junction's connection: the pipe (1-based index) signed negative when the pipe leaves the junction.
struct OverallJunction {
    int16_t Number = 0;
    int16_t JctType = 0;
    std::vector<int32_t> SignedPipes;
    double StagnationPressure = 0.0;  // psia, the junction's own
    double LegFlowSum = 0.0;          // flows of the legs starting here minus those ending here
    bool FlowSetCompressor = false;
    double CompressorRise = 0.0;      // psid, curve rise at the first pipe's flow (signed by that flow)
    double StagnationPressureLoss = 0.0;  // psid
    double InletPressure = -1e30, OutletPressure = -1e30;        // psia, stagnation at each end
    double InletTemperature = -1e30, OutletTemperature = -1e30;  // deg. R
};

struct OverallUnits {
    int16_t Digits = 4;
    std::string MassFlow = "lbm/sec";
    std::string HeatRate = "Btu/sec";
    std::string Pressure = "psia";
    std::string PressureDifference = "psid";
    std::string Temperature = "deg. R";
};

double SumBoundaryFlow(const std::vector<OverallJunction>& jcts, const std::vector<OverallPipe>& pipes, int sign);
double SumBoundaryEnergyFlow(const std::vector<OverallJunction>& jcts, const std::vector<OverallPipe>& pipes, int sign);

// Each appends its lines to the list; junctions are given in array order, jctIndexByNumber names them in
// ascending number order.
void WriteOverallDeltaPressure(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                               const std::vector<int32_t>& jctIndexByNumber, int32_t numLegs, const OverallUnits& u);
void WriteTotalFlows(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                     const std::vector<OverallPipe>& pipes, const OverallUnits& u);
void WriteTotalEnergyFlows(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                           const std::vector<OverallPipe>& pipes, const OverallUnits& u);
void WriteTotalHeatTransferred(std::vector<std::string>& list, const std::vector<OverallPipe>& pipes,
                               const OverallUnits& u);
void WritePressureExtremes(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                           const OverallUnits& u);
void WriteTemperatureExtremes(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                              const OverallUnits& u);

}  // namespace SOLVMOD
