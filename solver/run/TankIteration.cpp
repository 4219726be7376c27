// Tank pressure limits and the convergence test of the tank passes.
#include "solver/run/TankIteration.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

void ClampTankPressures(std::vector<TankState>& tanks, int32_t junction, const TankIterationSettings& settings) {
    if (!settings.TankIteration || !settings.ExtendedTime) return;
    for (TankState& tank : tanks) {
        if ((junction > 0 && tank.Index != junction) || tank.TankType != 2) continue;
        if (tank.PressureMaxSolver > 0.0 && tank.SurfacePressureSolver > tank.PressureMaxSolver)
            tank.SurfacePressureSolver = tank.PressureMaxSolver;
        if (tank.PressureMinSolver >= 0.0 && tank.PressureMinSolver > tank.SurfacePressureSolver)
            tank.SurfacePressureSolver = tank.PressureMinSolver;
        tank.OutputPressureStag = tank.SurfacePressureSolver;
    }
}

bool HasVariableTanks(const std::vector<TankState>& tanks) {
    return std::any_of(tanks.begin(), tanks.end(), [](const TankState& t) { return t.TankType > 0; });
}

bool CheckTankConvergence(const std::vector<TankState>& tanks, const TankIterationSettings& settings) {
    if (!settings.TankIteration || !HasVariableTanks(tanks)) return true;
    for (const TankState& tank : tanks) {
        if (tank.TankType <= 0) continue;
        const double change = std::fabs(tank.SurfacePressureSolver - tank.PressureAtLastPass);
        const double scale = std::max(std::fabs(tank.SurfacePressureSolver), 1e-12);
        if (change / scale > settings.RelativeTolerance) return false;
        if (std::fabs(tank.Level - tank.LevelAtLastPass) > settings.LevelTolerance) return false;
    }
    return true;
}

}  // namespace SOLVMOD
