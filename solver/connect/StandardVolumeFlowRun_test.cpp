// Flows given in standard and normal volumes on a real model run by the run driver: air from a tank at 100 psia
// through a pipe into a compressor that moves a fixed flow, or into an assigned outflow. The run must solve to the
// mass flow the volume weighs with the run's own gas, rho = p_std / (R T) of ideal air at 14.696 psia and 60 deg. F
// (standard) or 0 deg. C (normal), whichever model the run is handed.
#include "solver/connect/AirModelTestSupport.h"

#include "solver/connect/JunctionSolverConnections.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "units/ReferenceDensities.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

constexpr double kStandard = 14.696 * 144.0 / (handcalc::kAirRft * 519.67);  // lbm/ft3
constexpr double kNormal = 14.696 * 144.0 / (handcalc::kAirRft * 491.67);
constexpr double kCubicFeetPerCubicMeter = 35.3146667;

class StandardVolumeFlowRun : public AirModelTest {
protected:
    StandardVolumeFlowRun() {
        SystemPropertiesRecord& system = model.SystemProperties();
        system.STPPressure = 14.696f;
        system.STPPressureUnits = "psia";
        system.STPTemperature = 60.0f;
        system.STPTemperatureUnits = "deg. F";
        airTank(1, 100.0f);
    }

    NetworkReferenceDensities referenceDensities;
    Link<Units::RunReferenceDensities>::Scoped densitiesLink{&referenceDensities};
};

TEST_F(StandardVolumeFlowRun, AFixedCompressorFlowSolvesToTheVolumeWeighedWithTheRunsGas) {
    struct Case {
        float value;
        const char* units;
        double lbmPerSec;
    };
    const Case cases[] = {
        {300.0f, "scfm", 300.0 * kStandard / 60.0},
        {500.0f, "Nm3/h", 500.0 * kCubicFeetPerCubicMeter * kNormal / 3600.0},
    };
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
    machine.CompressorType(CompressorModel::FixedMassFlow);
    airTank(3, 110.0f);
    for (int16_t p : {1, 2}) frictionPipe(p, p, static_cast<int16_t>(p + 1), 2.0 / 12.0, 200.0, 0.02f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        machine.DesignFlowHead(c.value);
        machine.DesignFlowHeadUnits(c.units);
        const size_t warningsBefore = answers->messages.size();
        RunState run;
        const RunOutcome outcome = RunModel(run, model, RunRequest{});
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        // The run's universal gas constant lies 1.3e-5 below the 1545.35 ft·lbf/(lbmol·°R) of the hand figure.
        for (int32_t p : {1, 2})
            EXPECT_NEAR(run.network().Pipe(p).OutputFlowPipe, c.lbmPerSec, 1e-4 * c.lbmPerSec) << "pipe " << p;
        EXPECT_EQ(answers->messages.size(), warningsBefore) << answers->lastMessage();
    }
}

TEST_F(StandardVolumeFlowRun, AnAssignedOutflowInStandardVolumesLeavesAtItsWeighedFlow) {
    assignedOutflow(2, 2.0f, "MMscfd");
    frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
    RunState run;
    const RunOutcome outcome = RunModel(run, model, RunRequest{});
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    const double expected = 2.0e6 * kStandard / 86400.0;
    EXPECT_NEAR(run.network().Pipe(1).OutputFlowPipe, expected, 1e-4 * expected);
    EXPECT_NEAR(run.network().Jct(2).BoundaryFlow, expected, 1e-4 * expected);
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
}

}  // namespace
}  // namespace SOLVMOD
