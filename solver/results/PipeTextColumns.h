// The words of the pipe tables' text columns: friction and heat-transfer models, fluid, connecting
// junctions, material, size, schedule, name and status.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

enum class PipeTextParam : int16_t {
    ReynoldsAverage = 89,
    Roughness = 105,
    HeatTransferModel = 108,
    FluidName = 109,
    ConnectingJunctions = 110,
    Material = 111,
    NominalSize = 112,
    TypeSchedule = 113,
    Name = 114,
    Status = 115,
};

// One pipe row once resolved: Live rows come from the pipe's current data; any other row (missing pipe,
// another scenario's row, a saved step) gives "N/A" and, for the status, the archived model status.
struct PipeTextRow {
    bool Live = true;
    double ReynoldsAverage = 0.0;
    int16_t RoughnessType = 0;
    float Roughness = 0.0f;
    std::string RoughnessUnits;
    int16_t HeatTransferModel = 0;
    std::string FluidName;             // the pipe's single fluid, or the only component present in it
    bool SeveralComponentsPresent = false;
    int16_t UpstreamJctLabel = 0, DownstreamJctLabel = 0;
    std::string Material;
    int16_t Geometry = 0;
    std::string Size, SolverSize, MaterialType, SolverMaterialType;
    int16_t OptimizeFlag = 0;
    std::string Name;
    int16_t ModelStatus = 0;           // live, or archived for other rows
    std::string PipeClosedBy;
};

struct PipeTextSettings {
    int16_t Digits = 4;
    int16_t OptimizationMode = 0;  // 0 none, 2 costs only, 4 continuous, 5 discrete
    int16_t SizeSource = 0;        // 0 "See Optimization" for optimized pipes, 1 own size, 2 the solver's size
};

// Fills cells[i] for each row; a row without a word for the id keeps its text.
void GetPipeTextColumns(const std::vector<PipeTextRow>& rows, std::vector<std::string>& cells, int16_t paramId,
                        const PipeTextSettings& settings);

}  // namespace SOLVMOD
