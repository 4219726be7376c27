// The "Solution Balance Summary" tab: per junction, the mass flow and flow energy each connected pipe
// carries into it, the flow in or out of the system there, and the totals, zero for a balanced solution.
#pragma once

#include "ui/output/OutputForm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct BalanceConnection {
    int16_t SignedPipeNumber = 0;  // positive: the junction is at the pipe's outlet end
    std::string PipeText;          // number and name, name always shown
    double MassFlow = 0.0;         // the pipe's flow in the mass-flow unit
    double InletEnergy = 0.0;      // the pipe's inlet and outlet flow energy in the energy unit
    double OutletEnergy = 0.0;
};

struct BalanceJunction {
    std::string JunctionText;
    std::vector<BalanceConnection> Connections;
    bool HasBoundaryFlow = false;  // a branch whose boundary-flow unit is defined
    double BoundaryFlow = 0.0;     // mass-flow unit, positive into the network
    double InletStagnationEnthalpy = 0.0;  // Btu/lbm
};

struct BalanceSummarySettings {
    bool Show = true;
    bool First = true;
    int16_t Digits = 4;
    std::string MassFlowUnit = "lbm/sec";
    std::string EnergyUnit = "Btu/sec";
};

// Junctions in ascending number order.
void FillSolutionBalanceSummary(OutputForm& form, const std::vector<BalanceJunction>& junctions,
                                const BalanceSummarySettings& settings);

}  // namespace SOLVMOD
