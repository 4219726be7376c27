#include "solver/run/TankIteration.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

TankState tank(int32_t index, int16_t type, double surface) {
    TankState t;
    t.Index = index;
    t.TankType = type;
    t.SurfacePressureSolver = surface;
    t.PressureAtLastPass = surface;
    return t;
}

TEST(ClampTankPressures, FiniteTanksStayWithinTheirLimits) {
    TankIterationSettings on{true, true};
    std::vector<TankState> tanks{tank(1, 2, 150.0), tank(2, 2, 5.0), tank(3, 1, 150.0), tank(4, 2, 50.0)};
    for (auto& t : tanks) {
        t.PressureMaxSolver = 100.0;
        t.PressureMinSolver = 10.0;
    }
    tanks[3].PressureMaxSolver = 0.0;  // no maximum
    tanks[3].SurfacePressureSolver = 500.0;
    ClampTankPressures(tanks, 0, on);
    EXPECT_EQ(tanks[0].SurfacePressureSolver, 100.0);
    EXPECT_EQ(tanks[0].OutputPressureStag, 100.0);
    EXPECT_EQ(tanks[1].SurfacePressureSolver, 10.0);
    EXPECT_EQ(tanks[2].SurfacePressureSolver, 150.0);  // an open tank is not clamped
    EXPECT_EQ(tanks[3].SurfacePressureSolver, 500.0);

    tanks[0].SurfacePressureSolver = 150.0;
    ClampTankPressures(tanks, 0, TankIterationSettings{true, false});
    EXPECT_EQ(tanks[0].SurfacePressureSolver, 150.0);
    ClampTankPressures(tanks, 2, on);
    EXPECT_EQ(tanks[0].SurfacePressureSolver, 150.0);  // only junction 2 chosen
}

TEST(CheckTankConvergence, PressureAndLevelChangesAgainstTheTolerances) {
    TankIterationSettings on{true, true};
    std::vector<TankState> tanks{tank(1, 2, 100.0), tank(2, 0, 50.0)};
    EXPECT_TRUE(CheckTankConvergence(tanks, on));
    tanks[0].PressureAtLastPass = 100.01;  // 1e-4 relative
    EXPECT_FALSE(CheckTankConvergence(tanks, on));
    EXPECT_TRUE(CheckTankConvergence(tanks, TankIterationSettings{true, false}));
    tanks[0].PressureAtLastPass = 100.0;
    tanks[0].Level = 3.0;
    tanks[0].LevelAtLastPass = 3.0002;
    EXPECT_FALSE(CheckTankConvergence(tanks, on));
    tanks[1].SurfacePressureSolver = 60.0;  // an infinite tank is not tested
    tanks[0].LevelAtLastPass = 3.00005;
    EXPECT_TRUE(CheckTankConvergence(tanks, on));
    EXPECT_TRUE(CheckTankConvergence({tank(1, 0, 1.0)}, on));
}

}  // namespace
}  // namespace SOLVMOD
