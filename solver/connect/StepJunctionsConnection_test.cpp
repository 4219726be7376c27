#include "solver/connect/StepJunctionsConnection.h"

#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/network/JunctionComponents.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/RunReport.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

// The results file as the pressures of the tank and of the outflow at each written step.
class PressureRecorder : public RunResultsFile {
public:
    std::vector<std::pair<double, double>> written;
    bool CreateAndOpenFile() override { return true; }
    void WriteCurrentOutput() override {
        written.emplace_back(Network().Jct(1).OutputPressureStag, Network().Jct(2).OutputPressureStag);
    }
    void UpdateReservoirOutput(int32_t) override {}
    void CloseFile() override {}
    void CloseAndDeleteFile() override {}
};

constexpr double kD = 2.0 / 12.0, kL = 200.0, kF = 0.02, kW = 1.0, kT = 529.67;

class TankTable : public RealModelTest {
protected:
    TankTable() {
        savedProperties_ = SystemProperties;
        savedControl_ = SolutionControl;
        savedTransient_ = TransientControl;
        auto air = std::make_shared<CFluid>();
        air->ParseData(handcalc::kAirRecord);
        air->RefTemp = 77.0f;
        air->RefEnthalpy = 0.0f;
        air->RefEnthalpyUnits = "Btu/lbm";
        SystemProperties.FluidDatabaseSource = ::FluidSource::FluidDatabase;
        SystemProperties.NumberOfFluids = 1;
        SystemProperties.Fluids = {nullptr, air};
        SystemProperties.StateModel = 3;
        SystemProperties.EnthalpyModel = 1;
        COMPDATA::SetSolutionControlDefaults(SolutionControl);
        ModelPathName = "tiny.svx";
        RunReport::ClearRecorded();
    }
    ~TankTable() override {
        SystemProperties = savedProperties_;
        SolutionControl = savedControl_;
        TransientControl = savedTransient_;
        AnalysisType = 1;
        ModelPathName.clear();
    }
    // Tank J1 of 100 psia at 70 deg. F -P1-> assigned outflow J2 of 1 lbm/sec.
    CJctTank& tankPipeOutflow() {
        CJctTank& tank = as<CJctTank>(add(2, 1));
        tank.SurfacePressure = 100.0f;
        tank.SurfacePressureUnits = "psia";
        tank.Temperature = 70.0f;
        tank.TemperatureUnits = "deg. F";
        tank.Fluidname = "Air Test";
        CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 2));
        flow.FlowType = 1;
        flow.FlowValue = static_cast<float>(kW);
        flow.FlowUnits = "lbm/sec";
        flow.PositionCode = FlowKnownPosition::Outflow;
        CPipe& pipe = connect(1, 1, 2);
        pipe.ID(static_cast<float>(kD));
        pipe.IDUnits("feet");
        pipe.LengthUnits("feet");
        pipe.AddLengthSegment(static_cast<float>(kL), 0.0f);
        pipe.RoughnessType(static_cast<int16_t>(FrictionModel::ExplicitFrictionFactor));
        pipe.Roughness(static_cast<float>(kF));
        return tank;
    }
    static void twoSteps() {
        AnalysisType = 0;
        TransientControl.StartTimeSeconds = 0.0f;
        TransientControl.TimeStepSeconds = 5.0f;
        TransientControl.TotalSteps = 2;
        TransientControl.Frequency = 1;
    }

    Link<FlowPhysics>::Scoped flowPhysics{&FlowPhysicsAdapter::Instance()};
    Link<JunctionPhysics>::Scoped junctionPhysics{&NetworkJunctionPhysics::Instance()};
    Link<NetworkSolver>::Scoped solver{&ModelNetworkSolver::Instance()};
    Link<StepJunctions>::Scoped steps{&NetworkStepJunctions::Instance()};
    PressureRecorder recorder;
    Link<RunResultsFile>::Scoped file{&recorder};

private:
    SystemPropertiesRecord savedProperties_;
    SolutionControlRecord savedControl_;
    TransientControlRecord savedTransient_;
};

TEST_F(TankTable, TheTankFollowsItsTableOverTwoStepsAndTheOutflowFollowsTheTank) {
    CJctTank& tank = tankPipeOutflow();
    tank.AddTransientData(0, 0.0f, 100.0f);
    tank.AddTransientData(0, 10.0f, 80.0f);
    twoSteps();
    const RunOutcome outcome = RunModel();
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText();
    // Steps 0, 1 and 2 at 0, 5 and 10 s, then the final solution once more.
    ASSERT_GE(recorder.written.size(), 3u);
    const double expectedTank[] = {100.0, 90.0, 80.0};
    for (size_t k = 0; k < 3; ++k) {
        const auto [tankP, outletP] = recorder.written[k];
        EXPECT_NEAR(tankP, expectedTank[k], 1e-4) << "step " << k;
        const double drop = expectedTank[k] - handcalc::IsothermalOutletStagnation(expectedTank[k], kT, kW, kD, kL, kF);
        EXPECT_NEAR(expectedTank[k] - outletP, drop, 0.03 * drop) << "step " << k;
    }
}

TEST_F(TankTable, ATankWithoutATableKeepsItsPressure) {
    tankPipeOutflow();
    twoSteps();
    const RunOutcome outcome = RunModel();
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText();
    ASSERT_GE(recorder.written.size(), 3u);
    for (const auto& [tankP, outletP] : recorder.written) {
        EXPECT_NEAR(tankP, 100.0, 1e-4);
        EXPECT_NEAR(outletP, recorder.written[0].second, 1e-3);
    }
}

// The table as the update reads it: seconds and psia, or for relative data the percentages as fractions of the
// steady value.
TEST_F(TankTable, TheTableIsReadInSecondsAndPsiaOrAsRatios) {
    struct Case {
        const char* steadyUnit;
        float steady;
        const char* timeUnit;
        bool relative;
        float y;
        double expectedX, expectedY, expectedSteady;
    };
    const Case cases[] = {
        {"psia", 100.0f, "seconds", false, 80.0f, 60.0, 80.0, 100.0},
        {"psig", 85.304f, "minutes", false, 65.304f, 3600.0, 80.0, 100.0},
        {"psia", 100.0f, "seconds", true, 80.0f, 60.0, 0.8, 100.0},  // percent of the steady value
    };
    CJctTank& tank = tankPipeOutflow();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.steadyUnit) + " " + c.timeUnit);
        tank.ClearAllTransientData(0, false);
        tank.SurfacePressure = c.steady;
        tank.SurfacePressureUnits = c.steadyUnit;
        tank.PctDependentValues = c.relative ? 1 : 0;
        tank.AddTransientData(0, 60.0f, c.y);
        tank.TransientDataShared(0)->XUnits = c.timeUnit;
        SetupNetwork net = load();
        const StateJct j = StateJctFrom(net, 1);
        EXPECT_NEAR(j.SurfacePressureSteady, c.expectedSteady, 0.01);
        ASSERT_TRUE(j.Data.TransientExists);
        ASSERT_EQ(j.Data.TransientData[0].X.size(), 1u);
        EXPECT_NEAR(j.Data.TransientData[0].X[0], c.expectedX, 1e-6);
        EXPECT_NEAR(j.Data.TransientData[0].Y[0], c.expectedY, 0.01);
        EXPECT_EQ(j.Data.PctDependentValues, c.relative);
    }
}

}  // namespace
}  // namespace SOLVMOD
