#include "solver/connect/StepJunctionsConnection.h"

#include "solver/connect/AirModelTestSupport.h"

#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/JunctionComponents.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/RunReport.h"

#include "model/components/CJctHeatExch.h"
#include "model/components/CJctSpray.h"
#include "model/compressors/CJctCompressor.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/CJctValve.h"
#include "testsupport/OwnObject.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>

namespace SOLVMOD {
namespace {

// The results file as the pressures of the tank and of the outflow, and the pipe's flow, at each written step.
class PressureRecorder : public RunResultsFile {
public:
    // The run whose steps are written.
    RunState* run = nullptr;
    std::vector<std::pair<double, double>> written;
    std::vector<double> flows;
    bool CreateAndOpenFile(const NetworkRun&) override { return true; }
    bool WriteCurrentOutput(const NetworkRun&) override {
        written.emplace_back(run->network().Jct(1).OutputPressureStag, run->network().Jct(2).OutputPressureStag);
        flows.push_back(run->network().Pipe(1).OutputFlowPipe);
        return true;
    }
    void UpdateReservoirOutput(const NetworkRun&, int32_t) override {}
    void CloseFile() override {}
    void CloseAndDeleteFile() override {}
};

// A recorder of the run's written steps.
template <class Recorder = PressureRecorder>
Recorder recordingFor(RunState& run) {
    Recorder recorder;
    recorder.run = &run;
    return recorder;
}

constexpr double kD = 2.0 / 12.0, kL = 200.0, kF = 0.02, kW = 1.0, kT = 529.67;

class TankTable : public AirModelTest {
protected:
    // Tank J1 of 100 psia at 70 deg. F -P1-> assigned outflow J2 of 1 lbm/sec.
    CJctTank& tankPipeOutflow() {
        CJctTank& tank = airTank(1, 100.0f);
        CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 2));
        flow.FlowType = 1;
        flow.FlowValue = static_cast<float>(kW);
        flow.FlowUnits = "lbm/sec";
        flow.PositionCode = FlowKnownPosition::Outflow;
        frictionPipe(1, 1, 2, kD, kL, static_cast<float>(kF));
        return tank;
    }
    void twoSteps(int32_t steps = 2) {
        model.Files().AnalysisType = 0;
        model.Files().TransientControl.StartTimeSeconds = 0.0f;
        model.Files().TransientControl.TimeStepSeconds = 5.0f;
        model.Files().TransientControl.TotalSteps = steps;
        model.Files().TransientControl.Frequency = 1;
    }
    CJctFlowKnown& outflow() { return as<CJctFlowKnown>(*model.JunctionList().Junctions[2]); }
    // Runs the model on the test's run.
    RunOutcome runModel() { return RunModel(state_, model); }
    std::string statusText() { return GetSolverErrorText(state_.flow().SolverStatus); }

    // The run the tests solve.
    RunState state_;
    Link<StepJunctions>::Scoped steps{&testsupport::Own<NetworkStepJunctions>()};
    PressureRecorder recorder = recordingFor(state_);
    Link<RunResultsFile>::Scoped file{&recorder};
};

TEST_F(TankTable, TheTankFollowsItsTableOverTwoStepsAndTheOutflowFollowsTheTank) {
    CJctTank& tank = tankPipeOutflow();
    tank.AddTransientData(0, 0.0f, 100.0f);
    tank.AddTransientData(0, 10.0f, 80.0f);
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << statusText();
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
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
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
        RunState run;
        run.network() = load();
        const StateJct j = StateJctFrom(run.solveParts(), 1);
        EXPECT_NEAR(j.SurfacePressureSteady, c.expectedSteady, 0.01);
        ASSERT_TRUE(j.Data.TransientExists);
        ASSERT_EQ(j.Data.TransientData[0].X.size(), 1u);
        EXPECT_NEAR(j.Data.TransientData[0].X[0], c.expectedX, 1e-6);
        EXPECT_NEAR(j.Data.TransientData[0].Y[0], c.expectedY, 0.01);
        EXPECT_EQ(j.Data.PctDependentValues, c.relative);
    }
}

// The updates read the junctions into the run they are handed, whatever run is current: its record gets the
// tank's table, the times and the step being solved, and the current run's record keeps what it had.
TEST_F(TankTable, TheUpdatesReadTheJunctionsIntoTheRunTheyAreHanded) {
    CJctTank& tank = tankPipeOutflow();
    tank.AddTransientData(0, 0.0f, 100.0f);
    tank.AddTransientData(0, 10.0f, 80.0f);
    twoSteps();
    RunState current;
    current.stepJunctions().StepBeingSolved = 7;
    RunState handed;
    handed.network() = load();
    handed.stepJunctions().StepBeingSolved = 3;
    RunStepJunctions(StepJunctionsRunOf(handed)).SetupJunctionTransientData();

    const StepJunctionsRecord& steps = handed.stepJunctions();
    ASSERT_EQ(steps.Jcts.size(), 2u);  // the tank and the outflow
    EXPECT_EQ(steps.Jcts[0].Index, 1);
    ASSERT_TRUE(steps.Jcts[0].Data.TransientExists);
    EXPECT_NEAR(steps.Jcts[0].Data.TransientData[0].Y[1], 80.0, 1e-4);
    EXPECT_FLOAT_EQ(steps.TimeStep, 5.0f);
    EXPECT_EQ(steps.StepBeingSolved, 0);
    EXPECT_TRUE(current.stepJunctions().Jcts.empty());
    EXPECT_FLOAT_EQ(current.stepJunctions().TimeStep, 0.0f);
    EXPECT_EQ(current.stepJunctions().StepBeingSolved, 7);
}

TEST_F(TankTable, TheOutflowFollowsItsTableAndTheTankStaysPut) {
    tankPipeOutflow();
    CJctFlowKnown& flow = outflow();
    flow.AddTransientData(0, 0.0f, 1.0f);
    flow.AddTransientData(0, 10.0f, 0.5f);
    flow.TransientDataShared(0)->SetYUnits(1, "lbm/sec");
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(recorder.written.size(), 3u);
    const double expectedFlow[] = {1.0, 0.75, 0.5};
    for (size_t k = 0; k < 3; ++k) {
        const auto [tankP, outletP] = recorder.written[k];
        EXPECT_NEAR(tankP, 100.0, 1e-4) << "step " << k;
        EXPECT_NEAR(recorder.flows[k], expectedFlow[k], 1e-3) << "step " << k;
        const double drop = 100.0 - handcalc::IsothermalOutletStagnation(100.0, kT, expectedFlow[k], kD, kL, kF);
        EXPECT_NEAR(100.0 - outletP, drop, 0.03 * drop) << "step " << k;
    }
    // What passed after the start: 0.75 and 0.5 lbm/sec for 5 s each.
    EXPECT_NEAR(model.PipeList().Pipes[1].OutputFlowAccPipe, 6.25, 1e-3);
    EXPECT_NEAR(std::fabs(model.JunctionList().Junctions[1]->OutputMassFlowAcc), 6.25, 1e-3);
    EXPECT_NEAR(std::fabs(model.JunctionList().Junctions[2]->OutputMassFlowAcc), 6.25, 1e-3);
}

// A table that starts at an event runs from the time the event held: steady until then, its own time after.
TEST_F(TankTable, ATableStartedByATimeEventRunsFromTheEvent) {
    CJctTank& tank = tankPipeOutflow();
    tank.AbsoluteTime = TransientStart::SingleEvent;
    tank.Event[0].EventParameter = 0;  // the time
    tank.Event[0].EventOperator = 1;   // at or after
    tank.Event[0].EventValue = 5.0f;
    tank.Event[0].EventValueUnits = "seconds";
    tank.AddTransientData(0, 0.0f, 100.0f);
    tank.AddTransientData(0, 10.0f, 80.0f);
    twoSteps(3);
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(recorder.written.size(), 4u);
    // The event holds at 5 s; the next steps read the table at 5 and 10 s into it.
    const double expectedTank[] = {100.0, 100.0, 90.0, 80.0};
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(recorder.written[k].first, expectedTank[k], 1e-4) << "step " << k;
    const auto& jcts = state_.stepJunctions().Jcts;
    ASSERT_FALSE(jcts.empty());
    EXPECT_EQ(jcts[0].Data.TransEventFlag, 1);
    // The event's message is the junction's own, once.
    ASSERT_EQ(model.JunctionList().Junctions[1]->NumTransientMessages(), 1);
    EXPECT_FLOAT_EQ(model.JunctionList().Junctions[1]->TransientMessageTime(1), 5.0f);
    EXPECT_EQ(model.JunctionList().Junctions[1]->TransientMessages(1), "Tank Junction 1 first event started at Time: 5 seconds");
    EXPECT_TRUE(jcts[0].Data.Messages.empty());
}

// An event measured in the solution: the outflow's table starts once the tank, falling 2 psi a second, is at or
// below 75.4 psig (90.1 psia); the table continues from the outflow's present 1 lbm/sec.
TEST_F(TankTable, AnEventOnTheTankPressureStartsTheOutflowTable) {
    CJctTank& tank = tankPipeOutflow();
    tank.AddTransientData(0, 0.0f, 100.0f);
    tank.AddTransientData(0, 20.0f, 60.0f);
    CJctFlowKnown& flow = outflow();
    flow.AbsoluteTime = TransientStart::SingleEvent;
    flow.Event[0].EventParameter = 24;  // a tank's surface pressure
    flow.Event[0].EventOperator = 3;    // at or below
    flow.Event[0].EventValue = 75.4f;
    flow.Event[0].EventValueUnits = "psig";
    flow.Event[0].EventFirstObject = 1;
    flow.AddTransientData(0, 0.0f, 1.0f);
    flow.AddTransientData(0, 5.0f, 0.5f);
    flow.AddTransientData(0, 20.0f, 0.5f);
    flow.TransientDataShared(0)->SetYUnits(1, "lbm/sec");
    twoSteps(3);
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(recorder.written.size(), 4u);
    const double expectedTank[] = {100.0, 90.0, 80.0, 70.0};
    const double expectedFlow[] = {1.0, 1.0, 0.5, 0.5};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(recorder.written[k].first, expectedTank[k], 1e-4) << "step " << k;
        EXPECT_NEAR(recorder.flows[k], expectedFlow[k], 1e-3) << "step " << k;
    }
    const auto& jcts = state_.stepJunctions().Jcts;
    ASSERT_EQ(jcts.size(), 2u);
    EXPECT_EQ(jcts[1].Data.TransEventFlag, 1);
    EXPECT_FLOAT_EQ(jcts[1].Data.EventStartTime, 5.0f);
}

// The flows of the valve's three pipes at each written step.
class BranchFlowRecorder : public PressureRecorder {
public:
    std::vector<std::array<double, 3>> flows;
    bool WriteCurrentOutput(const NetworkRun&) override {
        flows.push_back({run->network().Pipe(1).OutputFlowPipe, run->network().Pipe(2).OutputFlowPipe,
                         run->network().Pipe(3).OutputFlowPipe});
        return true;
    }
};

// A three-way valve between a tank of 100 psia and two sinks of 50 psia, half open (both paths), moving to
// 100 % (only the first path: its second Cv is 0) at 5 s and to 0 % (only the second) at 10 s.
class ThreeWayValveRun : public TankTable {
protected:
    CJctThreeWayValve& threeWayNetwork() {
        airTank(1, 100.0f);
        CJctThreeWayValve& valve = as<CJctThreeWayValve>(add(code(JctTypeCode::ThreeWayValve), 2));
        valve.PctOpen = 50.0f;
        valve.Cv1(5.0f);
        valve.Cv2(5.0f);
        valve.AddOpenPct(0.0f, 0.0f, 0.0f, 10.0f, 1.0f);
        valve.AddOpenPct(50.0f, 5.0f, 0.5f, 5.0f, 0.5f);
        valve.AddOpenPct(100.0f, 10.0f, 1.0f, 0.0f, 0.0f);
        valve.PctDependentValues = 0;
        valve.AddTransientData(0, 0.0f, 50.0f);
        valve.AddTransientData(0, 5.0f, 100.0f);
        valve.AddTransientData(0, 10.0f, 0.0f);
        for (int16_t number : {3, 4}) {
            CJctPressureKnown& sink = as<CJctPressureKnown>(add(4, number));
            sink.Pressure = 50.0f;
            sink.PressureUnits = "psia";
            sink.Temperature = 70.0f;
            sink.TemperatureUnits = "deg. F";
            sink.Fluidname = "Air Test";
        }
        for (auto [number, from, to] : {std::array<int16_t, 3>{1, 1, 2}, {2, 2, 3}, {3, 2, 4}}) {
            frictionPipe(number, from, to, kD, kL, static_cast<float>(kF));
        }
        return valve;
    }
    JctTypeFactory::Scoped threeWayType{code(JctTypeCode::ThreeWayValve), &MakeJctThreeWayValve};
};

TEST_F(ThreeWayValveRun, TheValveShutsThePathItsOpeningTableCloses) {
    threeWayNetwork();
    BranchFlowRecorder branches;
    branches.run = &state_;
    Link<RunResultsFile>::Scoped branchFile{&branches};
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(branches.flows.size(), 3u);
    const auto& f = branches.flows;
    EXPECT_NEAR(f[0][1], f[0][2], 1e-3);  // the same pipe each way
    EXPECT_GT(f[0][1], 0.1);
    EXPECT_GT(f[1][1], f[0][1]);
    EXPECT_NEAR(f[1][2], 0.0, 1e-6);
    EXPECT_NEAR(f[2][1], 0.0, 1e-6);
    EXPECT_NEAR(f[2][2], f[1][1], 1e-3);  // the same path length either way
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(f[k][0], f[k][1] + f[k][2], 1e-3) << "step " << k;
    EXPECT_EQ(state_.network().Jct(2).SpecialConditionSolver, 3);
}

// An event on the valve's opening: the tank's table starts once the first path is fully open (at 5 s).
TEST_F(ThreeWayValveRun, AnEventOnTheValveOpeningStartsTheTankTable) {
    threeWayNetwork();
    CJctTank& tank = as<CJctTank>(*model.JunctionList().Junctions[1]);
    tank.AbsoluteTime = TransientStart::SingleEvent;
    tank.Event[0].EventParameter = 25;  // the valve's opening
    tank.Event[0].EventOperator = 1;    // at or above
    tank.Event[0].EventValue = 0.99f;
    tank.Event[0].EventFirstObject = 2;
    tank.AddTransientData(0, 0.0f, 100.0f);
    tank.AddTransientData(0, 10.0f, 80.0f);
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(recorder.written.size(), 3u);
    const double expectedTank[] = {100.0, 100.0, 90.0};
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(recorder.written[k].first, expectedTank[k], 1e-4) << "step " << k;
}

struct FiniteTankCase {
    float polytropic;
    float pressureMin;  // psia; 0 none
};
class FiniteTankRun : public TankTable, public ::testing::WithParamInterface<FiniteTankCase> {};

// A closed tank of 100 ft³ loses the outflow's 5 lbm a step; its gas follows the polytropic path from the mass it
// keeps: P = P0 (m/m0)^n, T = T0 (m/m0)^(n-1), with m0 = P0 V / (R T0) of air, unless a limit holds it.
TEST_P(FiniteTankRun, TheTankEmptiesByItsOutflow) {
    const FiniteTankCase c = GetParam();
    CJctTank& tank = tankPipeOutflow();
    tank.TankType = TankModel::Finite;
    tank.TankArea = 10.0f;
    tank.TankAreaUnits = "feet2";
    tank.TankHeight = 10.0f;
    tank.TankHeightUnits = "feet";
    tank.TankElevationBottom = 0.0f;
    tank.TankElevationBottomUnits = "feet";
    tank.PolytropicConstant = c.polytropic;
    if (c.pressureMin > 0.0f) {
        tank.PressureMin = c.pressureMin;
        tank.PressureMinUnits = "psia";
    }
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(recorder.written.size(), 3u);
    const double m0 = 100.0 * 144.0 * 100.0 / (handcalc::kAirRft * kT);
    double pressure = 100.0, mass = m0;
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(recorder.written[k].first, pressure, 0.05) << "step " << k;
        double p = pressure * std::pow((mass - kW * 5.0) / mass, c.polytropic);
        if (c.pressureMin > 0.0f && p < c.pressureMin) p = c.pressureMin;
        mass *= std::pow(p / pressure, 1.0 / c.polytropic);
        pressure = p;
    }
    const auto& tanks = state_.stepJunctions().Tanks;
    ASSERT_EQ(tanks.size(), 1u);
    EXPECT_NEAR(tanks[0].Volume, 100.0, 1e-3);
    EXPECT_NEAR(tanks[0].Temperature, kT * std::pow(tanks[0].Mass / m0, c.polytropic - 1.0), 0.5);
    // The last step was solved with the gas at the temperature its expansion left.
    EXPECT_NEAR(state_.solve().Jcts[1].OutputTemperatureStag, tanks[0].PassTemperature, 0.01);
    if (c.polytropic > 1.0f) {
        EXPECT_LT(tanks[0].PassTemperature, kT - 5.0);
    }
}

INSTANTIATE_TEST_SUITE_P(IsothermalAdiabaticAndHeldAtItsMinimum, FiniteTankRun,
                         ::testing::Values(FiniteTankCase{1.0f, 0.0f}, FiniteTankCase{1.4f, 0.0f},
                                           FiniteTankCase{1.0f, 95.0f}));

// A tank of 50 ft³ blowing down through the pipe into 50 psia for two steps of 1 s. With the tank passes on, a
// step's mass loss is the mean of the flows at both its ends; without them, the flow at its start.
TEST_F(TankTable, AFiniteTankBlowsDownWithAndWithoutTankPasses) {
    for (const bool passes : {false, true}) {
        SCOPED_TRACE(passes ? "tank passes" : "no passes");
        recorder.written.clear();
        recorder.flows.clear();
        if (model.JunctionList().Junctions.size() == 1) {
            CJctTank& tank = airTank(1, 100.0f);
            tank.TankType = TankModel::Finite;
            tank.TankArea = 5.0f;
            tank.TankAreaUnits = "feet2";
            tank.TankHeight = 10.0f;
            tank.TankHeightUnits = "feet";
            tank.TankElevationBottomUnits = "feet";
            tank.PolytropicConstant = 1.0f;
            CJctPressureKnown& sink = as<CJctPressureKnown>(add(4, 2));
            sink.Pressure = 50.0f;
            sink.PressureUnits = "psia";
            sink.Temperature = 70.0f;
            sink.TemperatureUnits = "deg. F";
            sink.Fluidname = "Air Test";
            frictionPipe(1, 1, 2, kD, kL, static_cast<float>(kF));
        }
        twoSteps();
        model.Files().TransientControl.TimeStepSeconds = 1.0f;
        model.Files().TransientControl.DifferenceMethod = passes ? 1 : 0;
        model.Files().TransientControl.RelativeTolerance = 1e-7f;
        model.Files().TransientControl.MaxIterations = 200;
        const RunOutcome outcome = runModel();
        ASSERT_EQ(outcome.Status, 0) << statusText();
        ASSERT_GE(recorder.written.size(), 3u);
        const double m0 = 100.0 * 144.0 * 50.0 / (handcalc::kAirRft * kT);
        double mass = m0;
        for (size_t k = 1; k < 3; ++k) {
            const double loss = passes ? 0.5 * (recorder.flows[k - 1] + recorder.flows[k]) : recorder.flows[k - 1];
            mass -= loss * 1.0;
            EXPECT_NEAR(recorder.written[k].first, 100.0 * mass / m0, 0.02) << "step " << k;
        }
        // The pipe's flow falls with the tank's pressure, so the two ways differ by more than the check allows.
        EXPECT_GT(recorder.flows[0] - recorder.flows[1], 0.05);
    }
}

// The machine's rise across it at each written step.
class RiseRecorder : public PressureRecorder {
public:
    std::vector<double> rises, massFlows, discharge;
    bool WriteCurrentOutput(const NetworkRun&) override {
        discharge.push_back(run->flow().Pipes[2].OutputPressureStag[1]);
        rises.push_back(run->flow().Pipes[2].OutputPressureStag[1] - run->flow().Pipes[1].OutputPressureStag[2]);
        massFlows.push_back(run->network().Pipe(1).OutputFlowPipe);
        return true;
    }
};

// A machine of fixed rise between tanks of 100 and 110 psia follows its rise table: 20 psid at 0 s to 30 at 10 s.
TEST_F(TankTable, AFixedRiseMachineFollowsItsTable) {
    airTank(1, 100.0f);
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
    machine.CompressorType(CompressorModel::FixedPressureRise);
    machine.DesignFlowHead(20.0f);
    machine.DesignFlowHeadUnits("psid");
    machine.AddTransientData(0, 0.0f, 20.0f);
    machine.AddTransientData(0, 10.0f, 30.0f);
    machine.TransientDataShared(0)->SetYUnits(1, "psid");
    airTank(3, 110.0f);
    for (int16_t p : {1, 2}) {
        frictionPipe(p, p, static_cast<int16_t>(p + 1), kD, kL, static_cast<float>(kF));
    }
    RiseRecorder rises;
    rises.run = &state_;
    Link<RunResultsFile>::Scoped riseFile{&rises};
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(rises.rises.size(), 3u);
    const double expected[] = {20.0, 25.0, 30.0};
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(rises.rises[k], expected[k], 0.2) << "step " << k;
    // The machine's throughput after the start, step by step.
    const double through = (rises.massFlows[1] + rises.massFlows[2]) * 5.0;
    EXPECT_GT(rises.massFlows[2], rises.massFlows[1]);
    EXPECT_NEAR(machine.OutputMassFlowAcc, through, 1e-3 * through);
}

// A machine of fixed head rise between two tanks of 100 psia follows its head table, 2000 ft at 0 s to 4000 at
// 10 s, and the solve turns each head into a rise at the suction state it finds: dP = P ((H / (Z R T n) + 1)^n
// - 1) with n = k / (k - 1), about rho H / 144 for so small a ratio.
TEST_F(TankTable, AFixedHeadMachineFollowsItsHeadTable) {
    airTank(1, 100.0f);
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
    machine.CompressorType(CompressorModel::FixedHeadRise);
    machine.DesignFlowHead(2000.0f);
    machine.DesignFlowHeadUnits("feet");
    machine.AddTransientData(0, 0.0f, 2000.0f);
    machine.AddTransientData(0, 10.0f, 4000.0f);
    machine.TransientDataShared(0)->SetYUnits(1, "feet");
    airTank(3, 100.0f);
    for (int16_t p : {1, 2}) {
        frictionPipe(p, p, static_cast<int16_t>(p + 1), kD, kL, static_cast<float>(kF));
    }
    // Z R T of the gas at the suction, ft: air's gas constant of 53.35 ft lbf/(lbm deg. R).
    class HeadRecorder : public RiseRecorder {
    public:
        std::vector<double> zrt;
        bool WriteCurrentOutput(const NetworkRun& handed) override {
            if (!RiseRecorder::WriteCurrentOutput(handed)) return false;
            const SolverPipe& suction = run->flow().Pipes[1];
            zrt.push_back(suction.OutputZ[2] * 53.35 * suction.OutputTemperatureStag[2]);
            return true;
        }
    } rises;
    rises.run = &state_;
    Link<RunResultsFile>::Scoped riseFile{&rises};
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(rises.rises.size(), 3u);
    const double head[] = {2000.0, 3000.0, 4000.0};
    const double n = 1.4 / 0.4;
    for (size_t k = 0; k < 3; ++k) {
        const double suctionP = rises.discharge[k] - rises.rises[k];
        const double expected = suctionP * (std::pow(head[k] / (rises.zrt[k] * n) + 1.0, n) - 1.0);
        EXPECT_NEAR(rises.rises[k], expected, 0.03 * expected) << "step " << k;
        EXPECT_NEAR(rises.rises[k], 0.51 * head[k] / 144.0, 0.15 * 0.51 * head[k] / 144.0) << "step " << k;
    }
}

// A machine on a flat curve of 20 psid between two tanks of 100 psia slows from full speed to half at 10 s and
// stops at 15 s: by the fan laws its rise is 20 s², and stopped it is switched off with the flow passing through.
TEST_F(TankTable, AMachineOnACurveFollowsItsSpeedTableAndStops) {
    airTank(1, 100.0f);
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
    machine.AddPumpConfig();
    machine.CurrentConfig = 1;
    CCompressorConfiguration& config = *machine.CompConfig(1);
    config.CurveFitType = 1;
    config.CurveFitConstant(0, 20.0f);
    machine.FlowType = 1;
    machine.FlowUnits = "lbm/sec";
    machine.PressureType = 1;
    machine.PressureUnits = "psid";
    machine.AddTransientData(0, 0.0f, 100.0f);
    machine.AddTransientData(0, 10.0f, 50.0f);
    machine.AddTransientData(0, 15.0f, 0.0f);
    machine.TransientDataShared(0)->SetYUnits(1, "Percent");
    airTank(3, 100.0f);
    for (int16_t p : {1, 2}) {
        frictionPipe(p, p, static_cast<int16_t>(p + 1), kD, kL, static_cast<float>(kF));
    }
    RiseRecorder rises;
    rises.run = &state_;
    Link<RunResultsFile>::Scoped riseFile{&rises};
    twoSteps(3);
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(rises.rises.size(), 4u);
    const double speed[] = {1.0, 0.75, 0.5, 0.0};
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(rises.rises[k], 20.0 * speed[k] * speed[k], 0.2) << "step " << k;
    EXPECT_NEAR(rises.massFlows[3], 0.0, 1e-3);
    EXPECT_EQ(state_.network().Jct(2).SpecialConditionSolver, 2);
}

// An event-started speed table is entered where it holds the machine's present full speed (2 s into a table
// falling from 120 % to 20 % over 10 s): started at 5 s, the machine runs at 1.2 - 0.1 (t - 5 + 2) of its speed.
TEST_F(TankTable, AMachineSpeedTableStartedByAnEventContinuesFromThePresentSpeed) {
    airTank(1, 100.0f);
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
    machine.AddPumpConfig();
    machine.CurrentConfig = 1;
    CCompressorConfiguration& config = *machine.CompConfig(1);
    config.CurveFitType = 1;
    config.CurveFitConstant(0, 20.0f);
    machine.FlowType = 1;
    machine.FlowUnits = "lbm/sec";
    machine.PressureType = 1;
    machine.PressureUnits = "psid";
    machine.AbsoluteTime = TransientStart::SingleEvent;
    machine.Event[0].EventParameter = 0;
    machine.Event[0].EventOperator = 1;
    machine.Event[0].EventValue = 5.0f;
    machine.Event[0].EventValueUnits = "seconds";
    machine.AddTransientData(0, 0.0f, 120.0f);
    machine.AddTransientData(0, 10.0f, 20.0f);
    machine.TransientDataShared(0)->SetYUnits(1, "Percent");
    airTank(3, 100.0f);
    for (int16_t p : {1, 2}) {
        frictionPipe(p, p, static_cast<int16_t>(p + 1), kD, kL, static_cast<float>(kF));
    }
    RiseRecorder rises;
    rises.run = &state_;
    Link<RunResultsFile>::Scoped riseFile{&rises};
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(rises.rises.size(), 3u);
    const double speed[] = {1.0, 1.0, 0.5};
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(rises.rises[k], 20.0 * speed[k] * speed[k], 0.2) << "step " << k;
    const auto& jcts = state_.stepJunctions().Jcts;
    ASSERT_EQ(jcts.size(), 3u);
    EXPECT_FLOAT_EQ(jcts[1].Data.EventStartTime, 3.0f);
}

// The same machine holding its discharge at 110 psia lets it fall along its table to 105 psia at 10 s.
TEST_F(TankTable, AMachineControllingItsDischargeFollowsItsSetPointTable) {
    airTank(1, 100.0f);
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
    machine.AddPumpConfig();
    machine.CurrentConfig = 1;
    CCompressorConfiguration& config = *machine.CompConfig(1);
    config.CurveFitType = 1;
    config.CurveFitConstant(0, 20.0f);
    machine.FlowType = 1;
    machine.FlowUnits = "lbm/sec";
    machine.PressureType = 1;
    machine.PressureUnits = "psid";
    machine.ControlType(CompressorControl::DischargePressure);
    machine.ControlValue = 110.0f;
    machine.ControlUnits = "psia";
    machine.ControlPressureStagnation = 0;
    machine.ControlIfExceeded(0);
    machine.IsCompressorControlling(true);
    machine.AddTransientData(0, 0.0f, 110.0f);
    machine.AddTransientData(0, 10.0f, 105.0f);
    machine.TransientDataShared(0)->SetYUnits(1, "psia");
    airTank(3, 100.0f);
    for (int16_t p : {1, 2}) {
        frictionPipe(p, p, static_cast<int16_t>(p + 1), kD, kL, static_cast<float>(kF));
    }
    RiseRecorder rises;
    rises.run = &state_;
    Link<RunResultsFile>::Scoped riseFile{&rises};
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(rises.discharge.size(), 3u);
    const double setPoint[] = {110.0, 107.5, 105.0};
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(rises.discharge[k], setPoint[k], 0.05) << "step " << k;
    EXPECT_GT(rises.massFlows[1], rises.massFlows[2]);
}

class DensityRecorder : public PressureRecorder {
public:
    std::vector<double> massFlows, suctionDensity;
    bool WriteCurrentOutput(const NetworkRun&) override {
        massFlows.push_back(run->network().Pipe(1).OutputFlowPipe);
        suctionDensity.push_back(run->flow().Pipes[1].OutputRhoStatic[2]);
        return true;
    }
};

// A machine of fixed volumetric flow, or one on a curve controlling its volumetric flow, between two tanks of
// 100 psia follows its table of 2 ft3/sec at 0 s to 1 at 10 s: each step's mass flow is the table's volume at
// that time times the suction density the step solves, near the 0.51 lbm/ft3 of air at 100 psia and 70 deg. F
// less the suction pipe's drop.
class VolumetricMachine : public TankTable, public ::testing::WithParamInterface<bool> {};

TEST_P(VolumetricMachine, TakesItsTableAtTheSolvedDensity) {
    airTank(1, 100.0f);
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
    if (GetParam()) {
        machine.AddPumpConfig();
        machine.CurrentConfig = 1;
        CCompressorConfiguration& config = *machine.CompConfig(1);
        config.CurveFitType = 1;
        config.CurveFitConstant(0, 20.0f);
        machine.FlowType = 1;
        machine.FlowUnits = "lbm/sec";
        machine.PressureType = 1;
        machine.PressureUnits = "psid";
        machine.ControlType(CompressorControl::VolumetricFlow);
        machine.ControlValue = 2.0f;
        machine.ControlUnits = "ft3/sec";
    } else {
        machine.CompressorType(CompressorModel::FixedVolumetricFlow);
        machine.DesignFlowHead(2.0f);
        machine.DesignFlowHeadUnits("ft3/sec");
    }
    machine.AddTransientData(0, 0.0f, 2.0f);
    machine.AddTransientData(0, 10.0f, 1.0f);
    machine.TransientDataShared(0)->SetYUnits(1, "ft3/sec");
    airTank(3, 100.0f);
    for (int16_t p : {1, 2}) {
        frictionPipe(p, p, static_cast<int16_t>(p + 1), kD, kL, static_cast<float>(kF));
    }
    DensityRecorder densities;
    densities.run = &state_;
    Link<RunResultsFile>::Scoped densityFile{&densities};
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(densities.massFlows.size(), 3u);
    const double idealGas = 100.0 * 144.0 / (53.35 * kT);
    const double volume[] = {2.0, 1.5, 1.0};
    for (size_t k = 1; k < 3; ++k) {
        EXPECT_NEAR(densities.suctionDensity[k], idealGas, 0.1 * idealGas) << "step " << k;
        const double expected = volume[k] * densities.suctionDensity[k];
        EXPECT_NEAR(densities.massFlows[k], expected, 2e-3 * expected) << "step " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(FixedAndControlled, VolumetricMachine, ::testing::Bool());

// The spray's discharge area and the flow it passes at each written step.
class SprayRecorder : public PressureRecorder {
public:
    std::vector<double> areas, flows, nozzlePressures;
    bool WriteCurrentOutput(const NetworkRun&) override {
        areas.push_back(run->losses().Jcts[2].CdASolver);
        flows.push_back(run->network().Pipe(1).OutputFlowPipe);
        nozzlePressures.push_back(run->flow().Pipes[1].OutputPressureStag[2]);
        return true;
    }
};

// A nozzle of 0.5 in² on a pipe from a tank of 100 psia into the air follows its area table to 0.25 in² at 10 s
// and is shut by a 0 at 15 s. A choked nozzle passes W = CdA P0 F / sqrt(T0): the flow per area and upstream
// pressure stays the same while the area shrinks.
TEST_F(TankTable, ASprayFollowsItsAreaTableAndShutsAtZero) {
    JctTypeFactory::Scoped sprayType(CJctSpray::kTypeCode, &MakeJctSpray);
    airTank(1, 100.0f);
    CJctSpray& spray = as<CJctSpray>(add(CJctSpray::kTypeCode, 2));
    spray.LossType = SprayLoss::DischargeCoefficient;
    spray.FlowArea = 0.5f;
    spray.FlowAreaUnits = "inches2";
    spray.LossValue = 1.0f;
    spray.ExitPressure = 14.7f;
    spray.ExitPressureUnits = "psia";
    spray.PctDependentValues = 0;
    spray.AddTransientData(0, 0.0f, 0.5f);
    spray.AddTransientData(0, 10.0f, 0.25f);
    spray.AddTransientData(0, 15.0f, 0.0f);
    spray.TransientDataShared(0)->SetYUnits(1, "inches2");
    frictionPipe(1, 1, 2, kD, kL, static_cast<float>(kF));
    SprayRecorder sprays;
    sprays.run = &state_;
    Link<RunResultsFile>::Scoped sprayFile{&sprays};
    twoSteps(3);
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(sprays.areas.size(), 4u);
    const double expectedArea[] = {0.5, 0.375, 0.25, 0.0};
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(sprays.areas[k] * 144.0, expectedArea[k], 1e-5) << "step " << k;
    const double perArea0 = sprays.flows[0] / (sprays.areas[0] * sprays.nozzlePressures[0]);
    for (size_t k = 1; k < 3; ++k) {
        EXPECT_LT(sprays.flows[k], sprays.flows[k - 1]) << "step " << k;
        EXPECT_NEAR(sprays.flows[k] / (sprays.areas[k] * sprays.nozzlePressures[k]), perArea0, 0.01 * perArea0)
            << "step " << k;
    }
    EXPECT_NEAR(sprays.flows[3], 0.0, 1e-6);
    EXPECT_EQ(state_.network().Jct(2).SpecialConditionSolver, 1);
}

// The pressures on both sides of junction 2 and the flow into it at each written step.
class ValveRecorder : public PressureRecorder {
public:
    std::vector<double> inlet, outlet, flow;
    bool WriteCurrentOutput(const NetworkRun&) override {
        inlet.push_back(run->flow().Pipes[1].OutputPressureStag[2]);
        outlet.push_back(run->flow().Pipes[2].OutputPressureStag[1]);
        flow.push_back(run->network().Pipe(1).OutputFlowPipe);
        return true;
    }
};

class ValveBetween : public TankTable {
protected:
    // Tank J1 of 100 psia -P1-> junction J2 of the type -P2-> J3: a tank of `downstream` psia, or an assigned
    // outflow of 1 lbm/sec when `downstream` is 0.
    CJctCommon& between(int16_t type, float downstream) {
        airTank(1, 100.0f);
        CJctCommon& valve = add(type, 2);
        if (downstream > 0.0f) {
            airTank(3, downstream);
        } else {
            CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 3));
            flow.FlowType = 1;
            flow.FlowValue = static_cast<float>(kW);
            flow.FlowUnits = "lbm/sec";
            flow.PositionCode = FlowKnownPosition::Outflow;
        }
        for (int16_t p : {1, 2}) {
            frictionPipe(p, p, static_cast<int16_t>(p + 1), kD, kL, static_cast<float>(kF));
        }
        return valve;
    }
    ValveRecorder valves = recordingFor<ValveRecorder>(state_);
    Link<RunResultsFile>::Scoped valveFile{&valves};
};

// What a control valve holds, and how it is read off the solution.
enum class Held { Downstream, Upstream, Flow, Drop };
struct SetPointCase {
    int16_t kind;
    const char* units;
    float first, last;  // the table's values at 0 and 10 s
    float downstream;   // psia of the second tank
    Held held;
};
class ControlValveSetPoint : public ValveBetween, public ::testing::WithParamInterface<SetPointCase> {};

// Between tanks of 100 psia and a lower pressure, over two steps of 5 s, the valve's set point follows its
// table from the first value to the last, linearly; the valve keeps control and no failure is recorded.
TEST_P(ControlValveSetPoint, TheSetPointFollowsItsTable) {
    const SetPointCase c = GetParam();
    CJctControlValve& valve = as<CJctControlValve>(between(9, c.downstream));
    valve.ValveType = c.kind;
    valve.ControlValue = c.first;
    valve.ControlUnits = c.units;
    valve.Stagnation = 0;
    valve.AlwaysControl = false;
    valve.AddTransientData(0, 0.0f, c.first);
    valve.AddTransientData(0, 10.0f, c.last);
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(valves.flow.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const double setPoint = c.first + (c.last - c.first) * static_cast<double>(k) / 2.0;
        double held = 0.0, tolerance = 0.05;
        switch (c.held) {
        case Held::Downstream: held = valves.outlet[k]; break;
        case Held::Upstream: held = valves.inlet[k]; break;
        case Held::Flow: held = valves.flow[k]; tolerance = 1e-3; break;
        case Held::Drop: held = valves.inlet[k] - valves.outlet[k]; break;
        }
        EXPECT_NEAR(held, setPoint, tolerance) << "step " << k;
        // Both pipes pass the flow the valve leaves them: each one's drop is that of the flow by hand.
        const double dropIn = 100.0 - handcalc::IsothermalOutletStagnation(100.0, kT, valves.flow[k], kD, kL, kF);
        const double dropOut =
            valves.outlet[k] - handcalc::IsothermalOutletStagnation(valves.outlet[k], kT, valves.flow[k], kD, kL, kF);
        EXPECT_NEAR(100.0 - valves.inlet[k], dropIn, 0.03 * dropIn) << "step " << k;
        EXPECT_NEAR(valves.outlet[k] - c.downstream, dropOut, 0.03 * dropOut) << "step " << k;
    }
    if (c.held != Held::Flow) {
        EXPECT_GT(std::fabs(valves.flow[2] - valves.flow[0]), 1e-3);
    }
    EXPECT_FALSE(valve.ValveFailed);
    EXPECT_EQ(state_.network().Jct(2).State, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ControlValveSetPoint,
    ::testing::Values(SetPointCase{ControlValveKind::PRV, "psia", 60.0f, 40.0f, 30.0f, Held::Downstream},
                      SetPointCase{ControlValveKind::PSV, "psia", 80.0f, 90.0f, 30.0f, Held::Upstream},
                      SetPointCase{ControlValveKind::FCV, "lbm/sec", 1.0f, 0.5f, 50.0f, Held::Flow},
                      SetPointCase{ControlValveKind::PDCV, "psid", 20.0f, 10.0f, 50.0f, Held::Drop}));

// A regulator's table started by an event continues from the set point the valve holds: 60 psia lies 5 s into
// a table of 70 psia at 0 s to 50 at 10 s, so the event at 5 s makes the table's time 0 the run's, and the
// step at 10 s holds 50 psia.
TEST_F(ValveBetween, ARegulatorTableStartedByAnEventContinuesFromItsSetPoint) {
    CJctControlValve& valve = as<CJctControlValve>(between(9, 30.0f));
    valve.ValveType = ControlValveKind::PRV;
    valve.ControlValue = 60.0f;
    valve.ControlUnits = "psia";
    valve.Stagnation = 0;
    valve.AlwaysControl = false;
    valve.AbsoluteTime = TransientStart::SingleEvent;
    valve.Event[0].EventParameter = 0;  // the time
    valve.Event[0].EventOperator = 1;   // at or after
    valve.Event[0].EventValue = 5.0f;
    valve.Event[0].EventValueUnits = "seconds";
    valve.AddTransientData(0, 0.0f, 70.0f);
    valve.AddTransientData(0, 10.0f, 50.0f);
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(valves.outlet.size(), 3u);
    const double expected[] = {60.0, 60.0, 50.0};
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(valves.outlet[k], expected[k], 0.05) << "step " << k;
    EXPECT_EQ(model.JunctionList().Junctions[2]->NumTransientMessages(), 1);
}

// A flow control valve whose set flow falls to 0 shuts: the step passes no flow and the valve is switched off.
TEST_F(ValveBetween, AFlowControlValveShutsWhenItsSetFlowFallsToZero) {
    CJctControlValve& valve = as<CJctControlValve>(between(9, 50.0f));
    valve.ValveType = ControlValveKind::FCV;
    valve.ControlValue = 1.0f;
    valve.ControlUnits = "lbm/sec";
    valve.AlwaysControl = false;
    valve.AddTransientData(0, 0.0f, 1.0f);
    valve.AddTransientData(0, 10.0f, 0.0f);
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(valves.flow.size(), 3u);
    EXPECT_NEAR(valves.flow[1], 0.5, 1e-3);
    EXPECT_NEAR(valves.flow[2], 0.0, 1e-6);
    EXPECT_EQ(state_.network().Jct(2).SpecialConditionSolver, 1);
}

// A regulator without a table holds its steady set point at every step.
TEST_F(ValveBetween, ARegulatorWithoutATableKeepsItsSetPoint) {
    CJctControlValve& valve = as<CJctControlValve>(between(9, 0.0f));
    valve.ValveType = ControlValveKind::PRV;
    valve.ControlValue = 60.0f;
    valve.ControlUnits = "psia";
    valve.Stagnation = 0;
    valve.AlwaysControl = false;
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(valves.outlet.size(), 3u);
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(valves.outlet[k], 60.0, 0.05) << "step " << k;
}

// A regulator set to 60 psia whose supply tank falls from 100 psia at 0 s to 58 psia at 10 s holds 60 psia at
// the steps of 0 and 5 s; at 10 s its supply is short, it fails open by its inlet action and passes what both
// pipes carry from 58 psia to the 50 psia tank, and the event is dated by the step's time.
TEST_F(ValveBetween, ARegulatorWhoseSupplyFallsShortFailsOpenAtThatStep) {
    NetworkSpecialStates checks(state_.driver());
    Link<SpecialJunctionStates>::Scoped states{&checks};
    CJctControlValve& valve = as<CJctControlValve>(between(9, 50.0f));
    valve.ValveType = ControlValveKind::PRV;
    valve.ControlValue = 60.0f;
    valve.ControlUnits = "psia";
    valve.Stagnation = 0;
    valve.AlwaysControl = false;
    valve.UseDefaultFailureAction = false;
    valve.FailureActionInlet = ControlValveAction::OpenFully;
    valve.LossType = ControlValveLoss::NoLoss;
    CJctTank& supply = as<CJctTank>(*model.JunctionList().Junctions[1]);
    supply.AddTransientData(0, 0.0f, 100.0f);
    supply.AddTransientData(0, 10.0f, 58.0f);
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    ASSERT_GE(valves.outlet.size(), 3u);
    EXPECT_NEAR(valves.outlet[0], 60.0, 0.1);
    EXPECT_NEAR(valves.outlet[1], 60.0, 0.1);
    // Both pipes in series with no loss between them, from 58 down to 50 psia, by bisection on the hand calculation.
    double low = 0.0, high = 5.0;
    for (int i = 0; i < 100; ++i) {
        const double W = 0.5 * (low + high);
        const double end = handcalc::IsothermalOutletStagnation(
            handcalc::IsothermalOutletStagnation(58.0, kT, W, kD, kL, kF), kT, W, kD, kL, kF);
        (std::isfinite(end) && end > 50.0 ? low : high) = W;
    }
    EXPECT_NEAR(valves.flow[2], low, 0.02 * low);
    EXPECT_EQ(state_.network().Jct(2).ModelStatus, code(ModelStatusCode::FailedOpen));
    ASSERT_EQ(model.JunctionList().Junctions[2]->NumTransientMessages(), 1);
    EXPECT_EQ(model.JunctionList().Junctions[2]->TransientMessages(1), "Control Valve Junction 2 lost control and failed open at Time: 10 seconds");
}

class ValveTotals : public ValveBetween, public ::testing::WithParamInterface<int16_t> {
protected:
    static double massTotal(const CJctCommon& jct) {
        const CJctType* type = jct.SpecificJunctionType();
        if (const auto* valve = dynamic_cast<const CJctValve*>(type)) return valve->OutputMassFlowAcc;
        if (const auto* control = dynamic_cast<const CJctControlValve*>(type)) return control->OutputMassFlowAcc;
        if (const auto* check = dynamic_cast<const CJctCheckValve*>(type)) return check->OutputMassFlowAcc;
        return -1.0;
    }
    static double volumeTotal(const CJctCommon& jct) {
        const CJctType* type = jct.SpecificJunctionType();
        if (const auto* valve = dynamic_cast<const CJctValve*>(type)) return valve->OutputVolFlowAcc;
        if (const auto* control = dynamic_cast<const CJctControlValve*>(type)) return control->OutputVolFlowAcc;
        if (const auto* check = dynamic_cast<const CJctCheckValve*>(type)) return check->OutputVolFlowAcc;
        return -1.0;
    }
};

// Valves of every kind that passes flow total the mass and the volume through them: the fixed outflow of
// 1 lbm/sec over two steps of 5 s is 10 lbm, the steady start not counted, and the volume is that mass at the
// gas density where pipe 1 meets the valve; a new run starts its totals from nothing.
TEST_P(ValveTotals, TheValveTotalsTheMassAndVolumeThroughIt) {
    CJctCommon& jct = between(GetParam(), 0.0f);
    if (auto* valve = dynamic_cast<CJctValve*>(jct.SpecificJunctionType())) {
        valve->LossType = ValveLossModel::ConstantK;
        valve->LossValueUser(1.0f);
    } else if (auto* control = dynamic_cast<CJctControlValve*>(jct.SpecificJunctionType())) {
        control->ValveType = ControlValveKind::PRV;
        control->ControlValue = 60.0f;
        control->ControlUnits = "psia";
        control->AlwaysControl = false;
    } else if (auto* check = dynamic_cast<CJctCheckValve*>(jct.SpecificJunctionType())) {
        check->LossType = 1;
        check->LossValueUser(1.0f);
    }
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    EXPECT_NEAR(massTotal(jct), 10.0 * kW, 1e-3);
    // The tanks hold the state steady, so both steps pass the same volume.
    const SOLVMOD::SolverPipe& inlet = state_.flow().Pipes[1];
    const double rho = inlet.OutputPressureStatic[2] * 144.0 /
                       (inlet.OutputZ[2] * inlet.OutputRg[2] * 778.169 * inlet.OutputTemperatureStatic[2]);
    ASSERT_GT(rho, 0.0);
    EXPECT_NEAR(volumeTotal(jct), 10.0 * kW / rho, 1e-3 * 10.0 * kW / rho);
    jct.ClearOutput();
    EXPECT_EQ(massTotal(jct), 0.0);
    EXPECT_EQ(volumeTotal(jct), 0.0);
}

INSTANTIATE_TEST_SUITE_P(ValveKinds, ValveTotals, ::testing::Values(int16_t{8}, int16_t{9}, int16_t{10}));

// A heat exchanger that adds no heat totals the mass and the volume through it in the same way.
TEST_F(ValveBetween, AHeatExchangerTotalsTheMassAndVolumeThroughIt) {
    JctTypeFactory::Scoped hexType(CJctHeatExch::kTypeCode, &MakeJctHeatExch);
    CJctHeatExch& hex = as<CJctHeatExch>(between(CJctHeatExch::kTypeCode, 0.0f));
    hex.LossType = HexLoss::KConstant;
    hex.LossValueUser(1.0f);
    twoSteps();
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    EXPECT_NEAR(hex.OutputMassFlowAcc, 10.0 * kW, 1e-3);
    const SOLVMOD::SolverPipe& inlet = state_.flow().Pipes[1];
    const double rho = inlet.OutputPressureStatic[2] * 144.0 /
                       (inlet.OutputZ[2] * inlet.OutputRg[2] * 778.169 * inlet.OutputTemperatureStatic[2]);
    ASSERT_GT(rho, 0.0);
    EXPECT_NEAR(hex.OutputVolFlowAcc, 10.0 * kW / rho, 1e-3 * 10.0 * kW / rho);
}

// The steps change the states of the run handed, and keep its junctions, while another run is the current one:
// the other run is left as it was.
TEST_F(ValveBetween, TheStepsChangeTheStatesOfTheRunHandedWhileAnotherRunIsCurrent) {
    NetworkSpecialStates checks(state_.driver());
    Link<SpecialJunctionStates>::Scoped states{&checks};
    CJctControlValve& valve = as<CJctControlValve>(between(9, 50.0f));
    valve.ValveType = ControlValveKind::PRV;
    valve.ControlValue = 60.0f;
    valve.ControlUnits = "psia";
    valve.AlwaysControl = false;
    valve.UseDefaultFailureAction = false;
    valve.FailureActionInlet = ControlValveAction::OpenFully;
    valve.LossType = ControlValveLoss::NoLoss;
    CJctTank& supply = as<CJctTank>(*model.JunctionList().Junctions[1]);
    supply.AddTransientData(0, 0.0f, 100.0f);
    supply.AddTransientData(0, 10.0f, 58.0f);
    twoSteps();
    RunState other;
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << statusText();
    EXPECT_EQ(state_.network().Jct(2).ModelStatus, code(ModelStatusCode::FailedOpen));
    EXPECT_EQ(state_.stepJunctions().Jcts.size(), 3u);
    ASSERT_EQ(model.JunctionList().Junctions[2]->NumTransientMessages(), 1);
    EXPECT_TRUE(other.stepJunctions().Jcts.empty());
    EXPECT_EQ(other.network().NumJcts(), 0);
    EXPECT_EQ(other.driver().SpecialStateChangeCount, 0);
    EXPECT_TRUE(other.driver().SpecialStateMessages.empty());
}

TEST(FiniteTankState, FollowsThePolytropicPathAndNeverEmptiesCompletely) {
    FiniteTank tank;
    tank.Mass = 10.0;
    tank.Pressure = 100.0;
    tank.Temperature = 500.0;
    tank.Polytropic = 1.4;
    auto [p, t] = FiniteTankState(tank, 12.0);
    EXPECT_NEAR(p, 100.0 * std::pow(1.2, 1.4), 1e-9);
    EXPECT_NEAR(t, 500.0 * std::pow(1.2, 0.4), 1e-9);
    std::tie(p, t) = FiniteTankState(tank, -3.0);
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1e-6);
}

struct ReviewCase {
    int16_t state, modelStatus;
    bool alwaysControl, failed, added;
};
class ControlValveReview : public TankTable, public ::testing::WithParamInterface<ReviewCase> {};

// A control valve records once that it failed (its state not 0) or had to add pressure, at the time of review.
TEST_P(ControlValveReview, RecordsAFailureOnceAtTheTimeOfReview) {
    const ReviewCase c = GetParam();
    add(2, 1);
    CJctControlValve& valve = as<CJctControlValve>(add(9, 2));
    valve.AlwaysControl = c.alwaysControl;
    add(3, 3);
    connect(1, 1, 2);
    connect(2, 2, 3);
    state_.network() = load();
    state_.network().Jct(2).State = c.state;
    state_.network().Jct(2).ModelStatus = c.modelStatus;
    EXPECT_EQ(testsupport::Own<NetworkStepJunctions>().ReviewControlValveConditions(StepJunctionsRunOf(state_), 12.0f), 0);
    EXPECT_EQ(valve.ValveFailed, c.failed);
    EXPECT_EQ(valve.ValveAddedPressure, c.added);
    if (c.failed || c.added) {
        EXPECT_FLOAT_EQ(valve.ValveFailureTime, 12.0f);
    }
    // Once recorded, a later review changes nothing; before, a later failure is recorded at its own time.
    state_.network().Jct(2).State = 1;
    testsupport::Own<NetworkStepJunctions>().ReviewControlValveConditions(StepJunctionsRunOf(state_), 20.0f);
    EXPECT_TRUE(valve.ValveFailed || valve.ValveAddedPressure);
    EXPECT_FLOAT_EQ(valve.ValveFailureTime, c.failed || c.added ? 12.0f : 20.0f);
}

INSTANTIATE_TEST_SUITE_P(StatesAndAddedPressure, ControlValveReview,
                         ::testing::Values(ReviewCase{1, 5, false, true, false}, ReviewCase{0, 11, true, false, true},
                                           ReviewCase{0, 11, false, false, false}, ReviewCase{0, 0, true, false, false}));

}  // namespace
}  // namespace SOLVMOD
