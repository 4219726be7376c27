#include "solver/flow/CompressorSpeed.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SOLVMOD;

// The curve 10 − 0.1 W² psid at full speed gives 10 s² − 0.1 W² at speed s, so at 5 lbm/s a rise e needs
// s = √((e + 2.5) / 10), whatever speed the machine was started at.
TEST(CompressorControlSpeed, MeetsTheSetRiseByTheFanLaws) {
    CompressorMachine c;
    c.FlowType = 1;
    c.Curve = {10.0, 0.0, -0.1, 0.0, 0.0};
    const CompressorSuction s;
    struct Case {
        double rise, runSpeed;
    };
    for (const Case k : {Case{7.5, 1.0}, Case{20.0, 1.0}, Case{37.5, 0.7}, Case{0.0, 1.0}, Case{1.0, 3.0}}) {
        c.SpeedSolver = k.runSpeed;
        const double expected = std::sqrt((k.rise + 2.5) / 10.0);
        const double speed = ComputeCompressorControlSpeed(c, 5.0, k.rise, s);
        EXPECT_NEAR(speed, expected, 1e-4 * expected) << k.rise << " at " << k.runSpeed;
        EXPECT_NEAR(GetCompressorCurveValue(c, 5.0, speed, false, true, s), k.rise, 1e-3) << k.rise;
    }
}

// Machines in series share the rise and in parallel the flow: both change the speed that meets a set rise.
TEST(CompressorControlSpeed, SeriesAndParallelMachines) {
    CompressorMachine c;
    c.FlowType = 1;
    c.Curve = {10.0, 0.0, -0.1, 0.0, 0.0};
    c.NumberSeriesPumps = 2;  // 2(10 s² − 0.1 W²) = 15 at W = 5: s = 1
    EXPECT_NEAR(ComputeCompressorControlSpeed(c, 5.0, 15.0, CompressorSuction{}), 1.0, 1e-4);
    c.NumberSeriesPumps = 1;
    c.NumberParallelPumps = 2;  // 10 s² − 0.1 (W/2)² = 7.5 at W = 10: s = 1
    EXPECT_NEAR(ComputeCompressorControlSpeed(c, 10.0, 7.5, CompressorSuction{}), 1.0, 1e-4);
}
