// The rows a pipe offers to the global-edit and copy-data grids, and the actions the user last picked for each
// kind of row with an action list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One row of the grid: a group heading, or a parameter with its id, value text and action-list kind.
struct PipeEditGridRow {
    bool Group = false;
    std::string Name;
    std::string Value;
    // The parameter id (row data of the grid row); 0 on group rows.
    int16_t Id = 0;
    // The action-list kind (0 none) and the action text the row starts with.
    int16_t Kind = 0;
    std::string Action;
};

// A ticked row as the apply step reads it: the layer rows share one id and differ by kind.
struct PipeEditTickedRow {
    int16_t Id = 0;
    int16_t Kind = 0;
};

// Parameter ids of the rows.
namespace PipeEditId {
inline constexpr int16_t Name = 1, ShowOnWorkspace = 2, SpecialCondition = 3, Material = 4, Size = 5, Type = 6,
                         Length = 7, Geometry = 8, Diameter = 9, Friction = 11, ParallelPipes = 12, Fittings = 13,
                         HeatFlux = 21, HeatTransferModel = 25, AmbientTemperature = 26, InitialFlow = 28,
                         OptimizationLevel = 30, PipeRange = 31, Constraints = 32, Link = 33, CostDatabase = 34,
                         MaterialCostMult = 35, FittingsCostMult = 36, InstallationCostMult = 37,
                         MaintenanceCostMult = 38, DesignFactorHeatTransfer = 51, DesignAlerts = 52,
                         DesignFactor = 53, DesignFactorLosses = 54, DuctWidth = 66, DuctHeight = 67, Layer = 70,
                         PipeColor = 75, PipeThickness = 77, Notes = 98, ServiceStart = 101, ServiceEnd = 102,
                         Scaling = 104, InsulationType = 106, InsulationSource = 107, InsulationThickness = 108,
                         ZeroCostIfInitial = 110;
}  // namespace PipeEditId

// Action-list kinds of the rows (the layer kinds 7 to 12 name the heat-transfer layers).
namespace PipeEditKind {
inline constexpr int16_t None = 0, InitialFlow = 1, ShowOnWorkspace = 2, Notes = 3, DesignAlerts = 4,
                         Constraints = 5, FluidInternal = 7, PipeWall = 8, External = 9, Insulation1 = 10,
                         Insulation2 = 11, Insulation3 = 12, CostDatabase = 13;
// The heat-transfer layer slot (1 to 6) of a layer kind; 0 for any other kind.
int16_t LayerSlot(int16_t kind);
// The action code of the kind's remembered action; -1 for a kind outside 0 to 13.
int16_t RememberedAction(int16_t kind);
}  // namespace PipeEditKind
