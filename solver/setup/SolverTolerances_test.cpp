#include "solver/setup/SolverTolerances.h"

#include "files/SettingsRecords.h"
#include "solver/setup/ModelSetup.h"
#include "solver/setup/SetupTestSupport.h"
#include "units/UnitsConversion.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

class SolverTolerancesTest : public UnitsTest {
protected:
    SolverTolerancesTest() {
        control.PresTolType = control.FlowTolType = control.EnthTolType = control.ConsTolType = 2;
        control.PresAbsTol = 0.5f;
        control.PresAbsTolUnits = "psia";
        control.PresRelTol = 1e-3f;
        control.FlowAbsTol = 0.01f;
        control.FlowAbsTolUnits = "lbm/sec";
        control.FlowRelTol = 1e-4f;
        control.Method = 3;
        control.Segments = 1.0f;
        control.SegmentUnits = "None";
        control.MaximumIterations = 500;
    }
    int32_t run() {
        SetupSolverTolerances(control, prefs, net, t, state);
        return state.SolverStatus;
    }

    SolutionControlRecord control;
    TolerancePreferences prefs;
    SetupNetwork net;
    SolverTolerances t;
    RunSetupState state;
    ScopedIdealGas gas;
};

TEST_F(SolverTolerancesTest, TolerancesInSolverUnitsWithTheirDisplayFactors) {
    control.FlowAbsTolUnits = "kg/sec";
    control.EnthAbsTol = 2.0f;
    control.EnthAbsTolUnits = "Btu/lbm";
    control.ConsAbsTol = 0.3f;
    control.ConsRelTol = 0.4f;
    ASSERT_EQ(run(), 0);
    const double kg = Units::GetMassFlowFactorToLbmPerSec("kg/sec");
    EXPECT_NEAR(t.FlowAbsTolSolver, 0.01 * kg, 1e-7);
    EXPECT_NEAR(t.FlowAbsDisplayFactor, 1.0 / kg, 1e-5);
    EXPECT_FLOAT_EQ(t.FlowRelTolSolver, 1e-4f);
    EXPECT_FLOAT_EQ(t.PresAbsTolSolver, 0.5f);
    EXPECT_FLOAT_EQ(t.PresAbsDisplayFactor, 1.0f);
    EXPECT_FLOAT_EQ(t.EnthAbsTolSolver, 2.0f);
    EXPECT_FLOAT_EQ(t.ConsAbsTolSolver, 0.3f);
    EXPECT_FLOAT_EQ(t.ConsRelTolSolver, 0.4f);
    EXPECT_EQ(t.SolverMaxIterations, 500);
    EXPECT_EQ(gas.physics.limitsSet, 1);
}

TEST_F(SolverTolerancesTest, ToleranceTypesLeaveTheOtherTestUnused) {
    control.EnthTolType = 0;  // absolute only
    control.EnthAbsTol = 1.0f;
    control.EnthAbsTolUnits = "Btu/lbm";
    control.FlowTolType = 1;  // relative only
    control.PresTolType = 1;
    ASSERT_EQ(run(), 0);
    EXPECT_FLOAT_EQ(t.EnthRelTolSolver, kToleranceNotUsed);
    EXPECT_FLOAT_EQ(t.EnthAbsTolSolver, 1.0f);
    EXPECT_FLOAT_EQ(t.PresAbsTolSolver, kToleranceNotUsed);
    EXPECT_FLOAT_EQ(t.FlowAbsTolSolver, kToleranceNotUsed);
    EXPECT_FLOAT_EQ(t.FlowRelTolSolver, 1e-4f);
    // Without an absolute flow test the display factor is the preference's own unit.
    EXPECT_FLOAT_EQ(t.FlowAbsDisplayFactor, Units::GetMassFlowFactorFromLbmPerSec(prefs.FlowUnits));
}

TEST_F(SolverTolerancesTest, GaugePressureToleranceCarriesNoAtmosphere) {
    control.PresAbsTolUnits = "psig";
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(control.PresAbsTolUnits, "psia");
    EXPECT_FLOAT_EQ(t.PresAbsTolSolver, 0.5f);
}

TEST_F(SolverTolerancesTest, VolumetricFlowToleranceUsesTheReferenceDensity) {
    prefs.FlowAsMass = false;
    prefs.ReferenceDensity = 0.075;
    control.FlowAbsTolUnits = "ft3/sec";
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(t.FlowAbsTolSolver, 0.075 * 0.01, 1e-9);
}

TEST_F(SolverTolerancesTest, NonPositiveAbsoluteToleranceStopsTheRunButKeepsAnEarlierFailure) {
    control.FlowAbsTol = 0.0f;
    EXPECT_EQ(run(), kStatusBadTolerance);
    state.SolverStatus = kStatusGeneralFailure;
    EXPECT_EQ(run(), kStatusGeneralFailure);
}

TEST_F(SolverTolerancesTest, PressureToleranceFollowsTheFlowUnderAutomaticRelaxation) {
    control.PresRelTol = 1e-4f;
    ASSERT_EQ(run(), 0);
    EXPECT_FALSE(t.RelaxFixed);
    EXPECT_FLOAT_EQ(t.PresRelaxSolver, 0.5f);
    EXPECT_FLOAT_EQ(t.PresRelTolSolver, 0.01f * 1e-4f * 0.5f);
    control.Exhaustive = true;
    run();
    EXPECT_FLOAT_EQ(t.PresRelTolSolver, 1e-4f);
    control.Exhaustive = false;
    control.RelaxationType = 1;
    control.PresRelaxation = 1.0f;
    control.FlowRelaxation = 0.8f;
    run();
    EXPECT_TRUE(t.RelaxFixed);
    EXPECT_FLOAT_EQ(t.FlowRelaxSolver, 0.8f);
    EXPECT_FLOAT_EQ(t.PresRelTolSolver, 1e-4f);
}

// A curve compressor's tangent is in its leg's law: it starts at the same relaxation as any network.
TEST_F(SolverTolerancesTest, UncontrolledCurveCompressorKeepsTheFlowRelaxation) {
    const int16_t a = net.AddJct(1, SetupJctType::Tank), c = net.AddJct(2, SetupJctType::CompressorFan),
                  b = net.AddJct(3, SetupJctType::Tank);
    net.AddPipe(1, a, c);
    net.AddPipe(2, c, b);
    net.Jct(c).ControlState = 1;
    run();
    EXPECT_FLOAT_EQ(t.FlowRelaxSolver, 0.5f);
    EXPECT_FLOAT_EQ(t.PresRelaxSolver, 0.5f);
}

TEST_F(SolverTolerancesTest, ComputationSectionsOfEachPipe) {
    const double lengths[] = {25.0, 30.0, 5.0};
    for (int16_t p = 1; p <= 3; ++p) {
        net.AddJct(p, SetupJctType::Branch);
    }
    for (int16_t p = 1; p <= 3; ++p) net.Pipe(net.AddPipe(p, 0, 0)).LengthTotalFeet = lengths[p - 1];
    struct Case {
        int16_t method;
        float segments;
        const char* units;
        int16_t simplified;
        int32_t expected[3];
    };
    const Case cases[] = {
        {3, 10.0f, "feet", 0, {3, 3, 1}},  // 2.5 rounds up past the tie by the 1e-6, a step over the length is 1
        {3, 2.5f, "None", 0, {2, 2, 2}},   // a count: ties to even
        {3, 3.5f, "None", 0, {4, 4, 4}},
        {3, 0.0f, "None", 0, {1, 1, 1}},
        {6, 10.0f, "feet", 4, {4, 4, 4}},
        {7, 10.0f, "feet", 0, {1, 1, 1}},
    };
    control.IsothermalTemp = 60.0f;
    control.IsothermalTempUnits = "deg. F";
    for (const Case& c : cases) {
        control.Method = c.method;
        control.Segments = c.segments;
        control.SegmentUnits = c.units;
        control.NumInternalSectionsSimplied = c.simplified;
        ASSERT_EQ(run(), 0);
        for (int16_t p = 1; p <= 3; ++p)
            EXPECT_EQ(net.Pipe(p).NumCompSections, c.expected[p - 1]) << c.method << " " << c.segments << c.units << " pipe " << p;
    }
    EXPECT_NEAR(t.IsothermalTempSolver, 519.67f, 1e-3);
}

TEST_F(SolverTolerancesTest, LumpedIsothermalRunNeedsItsTemperatureUnit) {
    control.Method = 7;
    control.IsothermalTemp = 60.0f;
    control.IsothermalTempUnits = "None";
    EXPECT_EQ(run(), kStatusGeneralFailure);
}

}  // namespace
}  // namespace SOLVMOD
