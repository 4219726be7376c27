// The "Solution Balance Summary" as plain text, built without any window: per junction, the mass flow and flow
// energy each connected pipe carries into it, the flow in or out of the system there, and the totals, zero for a
// balanced solution. The Output window shows it behind its tab and the output text file writes it.
#pragma once

#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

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

// What a row of the balance is: the first connection of a junction (which names it), another connection, the
// flow in or out of the system, or the junction's total.
enum class BalanceRowKind { FirstConnection, Connection, SystemFlow, Total };

// Row 0 the headings, then the rows of each junction; RowKinds[r - 1] tells row r's kind. ColumnWidths hold what
// each of the four columns needs in the measure.
struct SolutionBalanceText {
    OutputTextTable Text;
    std::vector<BalanceRowKind> RowKinds;
    std::vector<int> ColumnWidths;
};

// Junctions in ascending number order.
SolutionBalanceText BuildSolutionBalanceText(const std::vector<BalanceJunction>& junctions,
                                             const BalanceSummarySettings& settings,
                                             const OutputTextMeasure& measure);

// The balance's units: those of the pipe table's mass flow and flow energy (or heat rate) columns when it
// shows them, else the preferred ones.
BalanceSummarySettings SolvedBalanceSettings(const std::vector<COutputParam*>& pipeColumns, int16_t digits);
// Every junction of the solved network in ascending number with its connected pipes' flows: mass flows at the
// step shown, flow energies, boundary flows and enthalpies of the final state.
std::vector<BalanceJunction> SolvedBalanceJunctions(const NetworkRun& run, const OutputRowContext* context,
                                                    const BalanceSummarySettings& settings, int32_t step);

}  // namespace SOLVMOD
