// Energy balance at junctions: the energy the pipes bring against what leaves or enters at the junction,
// within a band tied to the enthalpy tolerance, and equal stagnation enthalpy of two-pipe junctions.
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct EnergyBalanceJunction {
    int16_t Number = 0;
    int16_t JctType = 0;
    bool KnownPressure = false;
    bool ControllingFCV = false;
    double NetEnergyInflow = 0.0;      // Btu/sec from its pipes
    double ExternalFlow = 0.0;         // lbm/sec leaving the network here (negative: entering), 0 none
    bool InflowEnergyBoundary = false;
    double BoundaryEnthalpy = 0.0;     // Btu/lbm of what the boundary supplies
    double StagnationEnthalpy = 0.0;   // Btu/lbm, the junction's own
    double LargestEnergyFlow = 0.0;    // Btu/sec, the largest |flow × enthalpy| of its pipes
    double LargestPipeFlow = 0.0;      // lbm/sec
    int16_t NumPipes = 0;
    bool PipesShareStagnationEnthalpy = true;  // two-pipe junctions
};

struct EnergyBalanceSettings {
    int16_t EnthTolType = 1;     // 0 absolute, 1 relative, 2 either, 3 both
    double EnthAbsTol = 0.0;     // Btu/lbm
    double EnthRelTol = 0.0;
    std::string HeatRateUnit = "Btu/sec";
    double FactorFromBtuPerSec = 1.0;
};

// The imbalance a junction may show: ten times its tolerance, the absolute one scaled by its largest pipe
// flow, the relative one by its largest energy flow; "either" takes the wider band, "both" the narrower.
double EnergyBalanceBand(const EnergyBalanceJunction& jct, const EnergyBalanceSettings& settings);

void CheckEnergyBalance(const std::vector<EnergyBalanceJunction>& junctions, const EnergyBalanceSettings& settings,
                        GeneralOutputLists& lists);

}  // namespace SOLVMOD
