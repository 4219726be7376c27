// The program's own switches of the flow routines, the same for every model: the real-gas stagnation-static
// relations, the Reynolds number at the film temperature, the alternative smooth-pipe friction, the progress
// watch of local iterations and the internal convection correlation (1 Kays and Crawford), and the network
// solve's check of relaxed leg resistances against their tolerance. Each run copies them into its settings.
#pragma once

#include <cstdint>

namespace SOLVMOD {

struct ProgramSolverSettings {
    bool UseImprovedStagStaticMethod = false;
    bool UseFilmReynolds = false;
    bool UseAlternateSmoothFriction = false;
    bool AutoDetectLocal = true;
    int16_t NusseltCorrelation = 0;
    bool CheckRelaxResistance = false;
    double ResistanceTol = 0.001;

    bool operator==(const ProgramSolverSettings&) const = default;
};

}  // namespace SOLVMOD
