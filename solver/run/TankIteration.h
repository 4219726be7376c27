// The tank iteration of an extended-time step: tank pressures kept within their limits, and the test whether
// another pass of the step is needed.
#pragma once

#include <cstdint>
#include <vector>

namespace SOLVMOD {

// A tank as the tank iteration sees it (solver units: psia, feet).
struct TankState {
    int32_t Index = 0;
    int16_t TankType = 0;  // 0 infinite, 1 finite open, 2 finite
    double SurfacePressureSolver = 0.0;
    double PressureMaxSolver = 0.0;   // used when above 0
    double PressureMinSolver = -1.0;  // used when 0 or more
    double OutputPressureStag = 0.0;
    // The values at the end of the previous pass of this step.
    double PressureAtLastPass = 0.0;
    double Level = 0.0;
    double LevelAtLastPass = 0.0;
};

struct TankIterationSettings {
    bool ExtendedTime = false;
    bool TankIteration = false;
    double RelativeTolerance = 1e-5;  // of the surface pressure
    double LevelTolerance = 1e-4;     // feet
};

// Tanks of type 2 (junction index 0 or below: all) kept within their maximum and minimum pressures.
void ClampTankPressures(std::vector<TankState>& tanks, int32_t junction, const TankIterationSettings& settings);
// Tanks whose type is above 0.
bool HasVariableTanks(const std::vector<TankState>& tanks);
// True when no further pass is needed: every variable tank changed its pressure by no more than the relative
// tolerance and its level by no more than the level tolerance since the last pass.
bool CheckTankConvergence(const std::vector<TankState>& tanks, const TankIterationSettings& settings);

}  // namespace SOLVMOD
