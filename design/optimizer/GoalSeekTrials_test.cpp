#include "design/optimizer/GoalSeekTrials.h"

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekOutput.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "foundation/ModelDocument.h"
#include "solver/connect/RunResultsConnection.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/connect/StepJunctionsConnection.h"
#include "solver/output/SolvedOutputText.h"
#include "solver/results/OutputPrintFormat.h"
#include "solver/results/OutputRows.h"
#include "design/goalseek/GoalSeekServices.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizerGoalSeek.h"
#include "design/optimizer/OptimizerRun.h"
#include "files/SettingsRecords.h"
#include "foundation/WorkspaceModel.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/network/NetworkSolve.h"
#include "solver/network/NetworkSolveData.h"
#include "model/compressors/CJctCompressor.h"
#include "model/valves/CJctValve.h"
#include "model/components/AreaRatioLossType.h"
#include "model/components/CJctGenComp.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctSpray.h"
#include "model/components/CJctVenturi.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CvLossValveType.h"
#include "model/valves/ValveLossType.h"
#include "model/compressors/ComponentLossData.h"
#include "model/components/LossComponentType.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/valves/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctBranch.h"
#include "solver/run/RunDriver.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "platform/Prompt.h"
#include "testsupport/TempFolder.h"
#include "model/junctions/JctType.h"
#include "units/UnitsPressureTemperature.h"
#include "testsupport/OwnObject.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsState.h"
#include "solver/run/SolvedRun.h"
#include "document/DocumentRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace goalseektrialstest {

using namespace Optimization;

class GoalSeekRun : public SOLVMOD::AirModelTest {
protected:
    GoalSeekRun() {
        OpenModel().Document().ModelFilePath = (folder / "tiny.svx").string();
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().GoalSeekControl(), true);
        model.Files().VqkAccess = 1;  // goal seek and control in use
        model.Files().OptimizationControl.Level = 0;
    }
    ~GoalSeekRun() override {
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::move(savedManager_);
        model.Files().OptimizationControl = savedControl_;
        model.Files().GoalSeekControl() = savedGoalSeek_;
        model.Files().VqkAccess = savedAccess_;
        ClearOptimizerArrays();
    }

    // Tank J1 (its pressure the variable) -> pipe 1 (2 in, 200 ft, f = 0.02) -> outflow J2 of 1 lbm/s, whose
    // stagnation pressure is the goal.
    void tankPressureForOutletGoal(float goalPsia) {
        airTank(1, 100.0f);
        assignedOutflow(2, 1.0f, "lbm/sec");
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
        GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
        GoalSeek::CvqkVariable& v = *m.VariableObj(m.AddVariable());
        v.ObjectType = 2;
        v.ObjectTag = 1;
        v.ParameterType = 0;
        v.Apply = true;
        GoalSeek::CvqkGoal& g = *m.GoalObj(m.AddGoal());
        g.ObjectType = 3;
        g.Object1Tag = "2";
        g.ParameterType = 0;  // stagnation pressure
        g.GoalValue = goalPsia;
        g.GoalValueUnits = "psia";
        g.Apply = true;
    }

    testsupport::TempFolder folder;
    // The loss components as the program makes them.
    JctTypeFactory::Scoped venturiMaker{CJctVenturi::kTypeCode, &MakeJctVenturi};
    JctTypeFactory::Scoped screenMaker{CJctScreen::kTypeCode, &MakeJctScreen};
    JctTypeFactory::Scoped generalMaker{CJctGenComp::kTypeCode, &MakeJctGenComp};
    JctTypeFactory::Scoped heatExchangerMaker{CJctHeatExch::kTypeCode, &MakeJctHeatExch};
    JctTypeFactory::Scoped reliefMaker{21, &MakeJctReliefValve};
    JctTypeFactory::Scoped sprayMaker{16, &MakeJctSpray};
    // The program checks relief and control valve states: a relief valve opens past its cracking pressure.
    SOLVMOD::ProgramSpecialStates specialStates;
    Link<SOLVMOD::SpecialJunctionStates>::Scoped specialStatesLink{&specialStates};
    ModelOptimizer optimizer{model};
    GoalSeekTrials goalSeekTrials{model};
    Link<SOLVMOD::RunOptimizer>::Scoped optimizerLink{&optimizer};
    Link<SOLVMOD::RunTrials>::Scoped trialsLink{&goalSeekTrials};

private:
    std::unique_ptr<GoalSeek::CvqkManager> savedManager_ = std::move(GoalSeek::GoalSeekOf(OpenModel()).VqkManager);
    OptimizationControlRecord savedControl_ = model.Files().OptimizationControl;
    OptimizationControlRecord savedGoalSeek_ = model.Files().GoalSeekControl();
    int16_t savedAccess_ = model.Files().VqkAccess;
};

TEST_F(GoalSeekRun, ASteadyRunReachesAnOutletPressureGoal) {
    tankPressureForOutletGoal(80.0f);
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    const GoalSeek::CvqkGoal& goal = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->GoalObj(1);
    std::string message;
    EXPECT_TRUE(GoalSeek::CheckGoalResult(goal, message)) << message;
    EXPECT_NEAR(goal.GoalActualUser, 80.0, 0.005 * 80.0);
    // The solved outlet itself, independently of the goal's own record.
    EXPECT_NEAR(DocumentRun().network().Jct(2).OutputPressureStag, 80.0, 0.005 * 80.0);
    EXPECT_GT(GetNumDesignVariables(), 0);
    // The tank pressure found against isothermal ideal-gas flow: P1^2 - P2^2 = (G^2 R T / gc)(fL/D + 2 ln(P1/P2)),
    // the tank pressure being the inlet's stagnation pressure that gives 80 psia at the outlet for 1 lbm/s.
    double low = 80.0, high = 200.0;
    for (int i = 0; i < 100; ++i) {
        const double P0 = 0.5 * (low + high);
        (SOLVMOD::handcalc::IsothermalOutletStagnation(P0, 529.67, 1.0, 2.0 / 12.0, 200.0, 0.02) > 80.0 ? high : low) = P0;
    }
    const double reached = DocumentRun().network().Jct(1).BoundaryPressure;
    EXPECT_NEAR(reached, low, 0.01 * low);
    const GoalSeek::CvqkVariable& variable = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(1);
    EXPECT_FLOAT_EQ(variable.VariableValueSolver(), static_cast<float>(reached));
    EXPECT_NEAR(variable.VariableValueUser(), reached, 1e-3);
    EXPECT_EQ(variable.VariableUserUnits(), "psia");
    // The reached tank pressure becomes the tank's input, and undo gives the 100 psia back.
    auto& tank = as<CJctTank>(*model.JunctionList().Junctions[1]);
    EXPECT_LT(reached, 99.0);
    GoalSeek::ModelGoalSeekServices services{model};
    services.ApplyGoalSeekValues(false);
    EXPECT_NEAR(tank.SurfacePressure, reached, 1e-3);
    services.ApplyGoalSeekValues(true);
    EXPECT_FLOAT_EQ(tank.SurfacePressure, 100.0f);
    EXPECT_TRUE(services.GoalSeekInUse());
    EXPECT_EQ(services.AppliedJunctionVariables(),
              (std::vector<std::pair<int16_t, int16_t>>{{1, 0}}));
}

// A trial's tank pressure gives the tank the enthalpy of its state at that pressure, whatever it held before.
TEST_F(GoalSeekRun, ATrialsTankPressureBringsTheTanksEnthalpyAtThatPressure) {
    tankPressureForOutletGoal(80.0f);
    ASSERT_EQ(SOLVMOD::RunModel(StartDocumentRun(), model).Status, 0);
    const SOLVMOD::NetworkRun run = DocumentRun().solveParts();
    const GoalSeek::CvqkVariable& variable = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(1);
    run.solve.Jcts[1].OutputEnthalpyStag = -999.0;
    ASSERT_TRUE(GoalSeek::WriteVariableInput(variable, 90.0, run));
    EXPECT_DOUBLE_EQ(run.net.Jct(1).OutputPressureStag, 90.0);
    EXPECT_NE(run.solve.Jcts[1].OutputEnthalpyStag, -999.0);
    EXPECT_DOUBLE_EQ(run.solve.Jcts[1].OutputEnthalpyStag, SOLVMOD::JunctionStateEnthalpy(run, 1));
}

// The stagnation pressure (psia) at the end of a test pipe (2 in, 200 ft, f = 0.02, air at 70 deg. F) passing W.
double afterTestPipe(double P0, double W) {
    return SOLVMOD::handcalc::IsothermalOutletStagnation(P0, 529.67, W, 2.0 / 12.0, 200.0, 0.02);
}

// The inlet stagnation pressure a test pipe passing W needs to end at P (psia).
double beforeTestPipe(double P, double W) {
    double low = P, high = 10.0 * P;
    for (int i = 0; i < 100; ++i) {
        const double P0 = 0.5 * (low + high);
        const double end = afterTestPipe(P0, W);
        (std::isfinite(end) && end > P ? high : low) = P0;
    }
    return low;
}

// The test air's density (lbm/ft3) at P psia and 70 deg. F; at the test pipes' speeds, below Mach 0.1, its
// stagnation and static states differ by under 0.5 %.
double airDensity(double P) { return P * 144.0 / (SOLVMOD::handcalc::kAirRft * 529.67); }

void addFlowGoal(float lbmPerSec, const char* units = "lbm/sec") {
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
    GoalSeek::CvqkGoal& g = *m.GoalObj(m.AddGoal());
    g.ObjectType = 0;
    g.Object1Tag = "1";
    g.ParameterType = 1;  // mass flow rate
    g.GoalValue = lbmPerSec;
    g.GoalValueUnits = units;
    g.Apply = true;
}

void addVariable(int16_t jctType, int16_t tag, int16_t parameter, float lower, float upper) {
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
    GoalSeek::CvqkVariable& v = *m.VariableObj(m.AddVariable());
    v.ObjectType = jctType;
    v.ObjectTag = tag;
    v.ParameterType = parameter;
    v.BoundLower = lower;
    v.BoundUpper = upper;
    v.Apply = true;
}

// An outlet pressure goal below what the pipe can reach: the seek lowers the tank towards its bound of 10 psia,
// where 1 lbm/s through the 2 inch pipe would be beyond sonic (G* = rho0 a0 0.5787 A at 10 psia, 530 deg. R is
// some 0.69 lbm/s). The failed trials raise no box; their trouble is listed once, with the trial's tank pressure.
TEST_F(GoalSeekRun, TrialsBeyondTheChokedFlowAreListedOnceAndShowNoBox) {
    tankPressureForOutletGoal(2.0f);
    GoalSeek::CvqkVariable& v = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(1);
    v.BoundLower = 10.0f;
    v.BoundUpper = 100.0f;
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped{answers};
    SOLVMOD::RunModel(StartDocumentRun(), model);
    for (const platform::MessageRequest& box : answers->messages)
        EXPECT_EQ(box.text.find("sonic"), std::string::npos) << box.text;
    std::vector<std::string> troubles;
    for (const std::string& line : DocumentRun().solveParts().report->Messages)
        if (line.find("exceeds the sonic") != std::string::npos) troubles.push_back(line);
    ASSERT_EQ(troubles.size(), 1u);
    EXPECT_EQ(troubles[0].rfind("Goal seek trial ", 0), 0u) << troubles[0];
    EXPECT_NE(troubles[0].find("(junction 1 "), std::string::npos) << troubles[0];
    EXPECT_NE(troubles[0].find(" psia) was not solved: The flow set through junction 2 exceeds the sonic"),
              std::string::npos)
        << troubles[0];
    EXPECT_EQ(troubles[0].find("Lower the flow"), std::string::npos) << troubles[0];
}

// Tank J1 of 100 psia -P1-> valve J2 of Cv 40 (xT 0.7) -P2-> tank J3 of 90 psia: the valve's Cv is varied until
// pipe 1 passes 0.5 lbm/s, less than Cv 40 lets through.
TEST_F(GoalSeekRun, AValveCvIsVariedUntilTheFlowGoalIsMet) {
    airTank(1, 100.0f);
    CJctValve& valve = as<CJctValve>(add(8, 2));
    airTank(3, 90.0f);
    frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
    frictionPipe(2, 2, 3, 2.0 / 12.0, 200.0, 0.02f);
    valve.LossType = ValveLossModel::Cv;
    valve.XTUser(0.7f);
    valve.LossValueUser(40.0f);
    valve.UpdateBaseArea();
    addVariable(8, 2, 0, 1.0f, 200.0f);
    addFlowGoal(30.0f, "lbm/min");
    // At the default solve tolerances: the Cv's weak influence must still come through its finite differences.
    COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    EXPECT_NEAR(DocumentRun().network().Pipe(1).OutputFlowPipe, 0.5, 0.005 * 0.5);
    const GoalSeek::CvqkVariable& variable = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(1);
    const double Cv = variable.VariableValueSolver();
    // By hand: the pipes' isothermal drops leave the valve the rest, and the gas sizing relation of
    // ANSI/ISA-75.01.01, W = 63.3 Fp Cv Y sqrt(x P1 rho1) (lbm/h, psia, lbm/ft3), Y = 1 - x / (3 Fk xT), Fk = 1
    // for air, gives the Cv that passes 0.5 lbm/s.
    const double P1 = afterTestPipe(100.0, 0.5), P2 = beforeTestPipe(90.0, 0.5);
    const double x = (P1 - P2) / P1, Y = 1.0 - x / (3.0 * 0.7);
    const double rho1 = P1 * 144.0 / (SOLVMOD::handcalc::kAirRft * 529.67);
    const double handCv = 0.5 * 3600.0 / (63.3 * Y * std::sqrt(x * P1 * rho1));
    EXPECT_NEAR(Cv, handCv, 0.05 * handCv);
    // The Cv found, taken into the valve's input, gives the goal's flow in an ordinary run.
    GoalSeek::ModelGoalSeekServices services{model};
    services.ApplyGoalSeekValues(false);
    EXPECT_NEAR(valve.LossValue(0), Cv, 1e-4 * Cv);
    model.Files().VqkAccess = 2;
    ASSERT_EQ(SOLVMOD::RunModel(StartDocumentRun(), model).Status, 0) << SOLVMOD::GetSolverErrorText(DocumentRun().flow().SolverStatus);
    EXPECT_NEAR(DocumentRun().network().Pipe(1).OutputFlowPipe, 0.5, 0.005 * 0.5);
    services.ApplyGoalSeekValues(true);
    EXPECT_FLOAT_EQ(valve.LossValue(0), 40.0f);
}

// The unscaled values of the first variable, trial by trial, from the trace file's lines.
std::vector<double> tracedVariableValues(const std::filesystem::path& trace) {
    std::ifstream file(trace);
    std::vector<double> values;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("Continuous ", 0) != 0) continue;
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
        if (fields.size() >= 4) values.push_back(std::stod(fields[3]));
    }
    return values;
}

// Tank J1 of 100 psia -P1-> curve compressor J2 (rise 30 - 0.1 Q psid at full speed, Q in lbm/min) -P2-> tank J3
// of 110 psia: its speed is varied until the pipes pass 0.5 lbm/s (about 0.83 at full speed). Below the speed
// at which its rise at no flow, 30 s^2, reaches the 10 psi between the tanks it passes nothing; the search goes
// there and must come back to flowing trials, at the default solve tolerances.
TEST_F(GoalSeekRun, ACompressorSpeedIsVariedUntilTheFlowGoalIsMet) {
    airTank(1, 100.0f);
    curveCompressor(2, 30.0f, -0.1f);
    airTank(3, 110.0f);
    frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
    frictionPipe(2, 2, 3, 2.0 / 12.0, 200.0, 0.02f);
    addVariable(17, 2, 0, 40.0f, 150.0f);  // percent
    addFlowGoal(0.5f);
    model.Files().GoalSeekControl().GradientInfo[19].Value = 1;  // the trace shows each trial's speed
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    const double passSpeed = std::sqrt(10.0 / 30.0);
    const std::vector<double> speeds = tracedVariableValues(folder / "opt_corvane.txt");
    EXPECT_TRUE(std::any_of(speeds.begin(), speeds.end(), [&](double s) { return s < passSpeed; }))
        << "no trial went below the speed that passes flow";
    EXPECT_NEAR(DocumentRun().network().Pipe(1).OutputFlowPipe, 0.5, 0.005 * 0.5);
    // By hand: the rise the pipes leave the machine at 0.5 lbm/s, and the speed s of the fan laws that gives it,
    // rise = 30 s^2 - 0.1 (30 lbm/min) s.
    const double rise = beforeTestPipe(110.0, 0.5) - afterTestPipe(100.0, 0.5);
    const double speed = (3.0 + std::sqrt(9.0 + 120.0 * rise)) / 60.0;
    const GoalSeek::CvqkVariable& variable = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(1);
    EXPECT_NEAR(variable.VariableValueSolver(), speed, 0.03 * speed);
    EXPECT_EQ(variable.VariableUserUnits(), "Percent");
    EXPECT_NEAR(variable.VariableValueUser(), 100.0 * variable.VariableValueSolver(), 1e-3);
    EXPECT_LT(variable.VariableValueSolver(), 1.0f);
}

// The flow (lbm/s) that a test pipe from P0 passes to end at P (psia).
double flowThroughTestPipe(double P0, double P) {
    double low = 0.0, high = 20.0;
    for (int i = 0; i < 100; ++i) {
        const double W = 0.5 * (low + high);
        const double end = afterTestPipe(P0, W);
        (std::isfinite(end) && end > P ? low : high) = W;
    }
    return low;
}

void addJunctionPressureGoal(int16_t jctType, const char* tag, float psia) {
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
    GoalSeek::CvqkGoal& g = *m.GoalObj(m.AddGoal());
    g.ObjectType = jctType;
    g.Object1Tag = tag;
    g.ParameterType = 0;  // stagnation pressure of an assigned flow
    g.GoalValue = psia;
    g.GoalValueUnits = "psia";
    g.Apply = true;
}

// Pipe 1's stagnation pressure at its outlet, psia, as the goal.
void addPipeOutletPressureGoal(float psia) {
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
    GoalSeek::CvqkGoal& g = *m.GoalObj(m.AddGoal());
    g.ObjectType = 0, g.Object1Tag = "1", g.ParameterType = 3, g.Object1Location = 2;
    g.GoalValue = psia, g.GoalValueUnits = "psia", g.Apply = true;
}

// Pipe 1's stagnation temperature at its outlet, deg. F, as the goal.
void addOutletTemperatureGoal(float degF) {
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
    GoalSeek::CvqkGoal& g = *m.GoalObj(m.AddGoal());
    g.ObjectType = 0, g.Object1Tag = "1", g.ParameterType = 13, g.Object1Location = 2;
    g.GoalValue = degF, g.GoalValueUnits = "deg. F", g.Apply = true;
}

// Junction inputs the run hands to each trial's solve: each case builds a model around its variable, and the value
// found must be the hand solution of its goal (or, where none is at hand, the input that plain runs, bisected
// over it, find to meet the goal), the goal met and the check of variables silent.
TEST_F(GoalSeekRun, EachJunctionInputIsVariedUntilItsGoalIsMet) {
    struct Case {
        const char* name;
        std::function<void()> build;
        double hand;  // the variable's value by hand, in its solver units
        double within = 0.0;  // how far the value found may be from it; 0: a fraction of it
        double fraction = 0.01;
        // Where no hand solution is at hand (hand is NaN): the junction's input (solver units) as a plain run
        // takes it, and the range, the lower end first, over which plain runs are bisected for the value that
        // meets the goal.
        std::function<void(double)> input = nullptr;
        double low = 0.0, high = 0.0;
    };
    constexpr double kByPlainRuns = std::numeric_limits<double>::quiet_NaN();
    // The junction J2 of the case's model, whose input is the variable.
    auto variedJunction = [&]() -> CJctCommon& { return *model.JunctionList().Junctions[2]; };
    // Tank J1 of 100 psia -P1-> junction J2 of the type -P2-> tank J3, the test pipes between them.
    auto betweenTanks = [&](int16_t type, float downstreamPsia) -> CJctCommon& {
        airTank(1, 100.0f);
        CJctCommon& jct = add(type, 2);
        airTank(3, downstreamPsia);
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
        frictionPipe(2, 2, 3, 2.0 / 12.0, 200.0, 0.02f);
        return jct;
    };
    // A control valve J2 of that line that holds its setpoint (static), without a loss of its own, and opens fully
    // when it cannot.
    auto controlValve = [&](float downstreamPsia, int16_t kind, float setpoint, const char* units) {
        CJctControlValve& valve = as<CJctControlValve>(betweenTanks(9, downstreamPsia));
        valve.ValveType = kind, valve.ControlType = 1;
        valve.ControlValue = setpoint, valve.ControlUnits = units, valve.Stagnation = 0;
        valve.AlwaysControl = false, valve.UseDefaultFailureAction = false;
        valve.FailureActionInlet = ControlValveAction::OpenFully;
        valve.FailureActionOutlet = ControlValveAction::OpenFully;
        valve.LossType = ControlValveLoss::NoLoss;
    };
    // Tank J1 of 100 psia -P1-> assigned outflow J2 of 1 lbm/s.
    auto tankToOutflow = [&] {
        airTank(1, 100.0f);
        assignedOutflow(2, 1.0f, "lbm/sec");
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
    };
    // An assigned inflow J1 of 0.2 lbm/s of air at 70 deg. F -P1 (adiabatic)-> heat exchanger J2 of that model
    // -P2-> tank J3 of 80 psia, with pipe 2's outlet stagnation temperature of 100 deg. F as the goal: the exchanger
    // must give the air 30 deg. F, at the test air's cp of 0.24 Btu/lbm-R 1.44 Btu/s (the flow slow enough, about
    // 20 ft/s, that its stagnation and static temperatures agree within 0.03 deg. F).
    auto heatedInflow = [&](int16_t hexType, float value, const char* units) -> CJctHeatExch& {
        CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 1));
        flow.FlowType = 1, flow.FlowValue = 0.2f, flow.FlowUnits = "lbm/sec";
        flow.PositionCode = FlowKnownPosition::Inflow;
        flow.Temperature = 70.0f, flow.TemperatureUnits = "deg. F", flow.Fluidname = "Air Test";
        CJctHeatExch& hex = as<CJctHeatExch>(add(15, 2));
        hex.HexType = hexType, hex.HeatRate = value, hex.HeatRateUnits = units;
        hex.LossType = HexLoss::KConstant;
        hex.LossValueUser(0.0f);
        airTank(3, 80.0f);
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
        frictionPipe(2, 2, 3, 2.0 / 12.0, 200.0, 0.02f);
        GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
        GoalSeek::CvqkGoal& g = *m.GoalObj(m.AddGoal());
        g.ObjectType = 0, g.Object1Tag = "2", g.ParameterType = 13, g.Object1Location = 2;
        g.GoalValue = 100.0f, g.GoalValueUnits = "deg. F", g.Apply = true;
        return hex;
    };
    // A counter-flow exchanger with a secondary stream of 0.2 lbm/s of cp 0.24 Btu/lbm-R: both capacity rates are
    // C = 0.048 Btu/s-R, so its effectiveness is NTU / (1 + NTU), NTU = U A / C (U = 1 Btu/s-ft2-R), and it gives
    // eps C (T2in - 529.67 R).
    auto counterFlow = [&](float areaFt2, float secondaryInletDegF) {
        CJctHeatExch& hex = heatedInflow(HexModel::CounterFlow, 0.0f, "None");
        hex.SecondFlowRate = 0.2f, hex.SecondFlowRateUnits = "lbm/sec";
        hex.SecondSpecificHeat = 0.24f, hex.SecondSpecificHeatUnits = "Btu/lbm-R";
        hex.SecondInletTemp = secondaryInletDegF, hex.SecondInletTempUnits = "deg. F";
        hex.SecondArea = areaFt2, hex.SecondAreaUnits = "feet2";
        hex.SecondConvCoefficient = 3600.0f, hex.SecondConvCoefficientUnits = "Btu/hr-ft2-R";
    };
    // Tank J1 of 100 psia -P1-> junction J2 of the type, of a user's constant K (a relief valve held open, cracking
    // at 1 psid; a heat exchanger adding no heat) -P2-> tank J3, the test pipes between them.
    auto withK = [&](int16_t type, float downstreamPsia, float K) -> CJctCommon& {
        CJctCommon& jct = betweenTanks(type, downstreamPsia);
        if (auto* valve = dynamic_cast<ValveLossType*>(jct.SpecificJunctionType())) {
            if (auto* plain = dynamic_cast<CJctValve*>(valve)) plain->ValveSource = ValveLossSource::UserSpecified;
            if (auto* relief = dynamic_cast<CJctReliefValve*>(valve)) {
                relief->ValveType = ReliefValveKind::Internal;
                relief->CrackPressureType = 1, relief->CrackPressure = 1.0f, relief->CrackPressureUnits = "psid";
            }
            valve->LossType = ValveLossModel::ConstantK;
            valve->LossValueUser(K);
            valve->UpdateBaseArea();
        } else if (auto* component = dynamic_cast<LossComponentType*>(jct.SpecificJunctionType())) {
            if (auto* orifice = dynamic_cast<CJctOrifice*>(component)) orifice->OrificeType = OrificeKind::UserSpecified;
            if (auto* screen = dynamic_cast<CJctScreen*>(component)) screen->ScreenType = ScreenKind::UserSpecified;
            component->LossType = ComponentLossModel::KConstant;
            component->LossValueUser(K);
        } else if (auto* hex = dynamic_cast<CJctHeatExch*>(jct.SpecificJunctionType())) {
            hex->HexType = HexModel::SpecifiedHeatRate, hex->HeatRate = 0.0f, hex->HeatRateUnits = "Btu/s";
            hex->LossType = HexLoss::KConstant;
            hex->LossValueUser(K);
        }
        return jct;
    };
    // That line into 90 psia with a K of 5, the K varied until the pipes pass 0.5 lbm/s.
    auto variedK = [&](int16_t type, int16_t parameter) {
        withK(type, 90.0f, 5.0f);
        addVariable(type, 2, parameter, 0.1f, 2000.0f);
        addFlowGoal(0.5f);
    };
    // That line into 20 psia with a K of 1 and a restricted area of 0.002 ft2 (given in the type's own way): the
    // flow chokes there, and the restricted area is varied until 0.5 lbm/s passes.
    auto restricted = [&](int16_t type, int16_t parameter) {
        CJctCommon& jct = withK(type, 20.0f, 1.0f);
        if (auto* valve = dynamic_cast<CJctValve*>(jct.SpecificJunctionType())) {
            valve->SetRestrictedArea(0.002f, "feet2");
        } else if (auto* cv = dynamic_cast<CvLossValveType*>(jct.SpecificJunctionType())) {
            cv->RestrictedArea(0.002f);
            cv->RestrictedAreaUnits("feet2");
        } else if (auto* component = dynamic_cast<ComponentLossData*>(jct.SpecificJunctionType())) {
            component->RestrictedArea(0.002f);
            component->RestrictedAreaUnits("feet2");
        }
        addVariable(type, 2, parameter, 0.0005f, 0.01f);
        addFlowGoal(0.5f);
    };
    // That line into 90 psia with a sharp-edged orifice or perforated plate of 0.016 ft2 in the pipes' 0.0218 ft2:
    // its flow area is varied until the pipes pass 0.5 lbm/s.
    const double testPipeArea = 3.14159265358979 / 4.0 * (2.0 / 12.0) * (2.0 / 12.0);
    auto variedArea = [&](int16_t type, int16_t parameter) {
        CJctCommon& jct = betweenTanks(type, 90.0f);
        // The junctions reach their pipes through the fixture's stand-ins, of 1 ft2 unless told the pipes' area.
        for (int16_t i : {1, 2}) pipes.at(i).area = pipes.at(i).reducedArea = testPipeArea;
        auto& component = as<AreaRatioLossType>(jct);
        if (auto* orifice = dynamic_cast<CJctOrifice*>(&component)) orifice->OrificeType = OrificeKind::SharpEdged;
        if (auto* screen = dynamic_cast<CJctScreen*>(&component)) screen->ScreenType = ScreenKind::PerforatedPlateSharpEdged;
        component.LossType = ComponentLossModel::KConstant;
        component.FlowAreaUnits("feet2");
        component.FlowArea(0.016f);
        component.UpdateBaseAreaSqFt();
        addVariable(type, 2, parameter, 0.002f, 0.021f);
        addFlowGoal(0.5f);
    };
    // A supply J1 of 100 psia stagnation and 70 deg. F -P1-> assigned outflow J2 of 1 lbm/s.
    auto supplyToOutflow = [&] {
        CJctPressureKnown& supply = as<CJctPressureKnown>(add(4, 1));
        supply.Stagnation = 0, supply.Pressure = 100.0f, supply.PressureUnits = "psia";
        supply.Temperature = 70.0f, supply.TemperatureUnits = "deg. F", supply.Fluidname = "Air Test";
        assignedOutflow(2, 1.0f, "lbm/sec");
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
    };
    // Tank J1 of 100 psia -P1-> curve compressor J2 (rise 60 - 0.1 Q psid, Q in lbm/min) of that control and
    // setpoint, the variable -P2-> tank J3 of 110 psia.
    auto controlledCompressor = [&](int16_t control, float setpoint, const char* units, float lower, float upper) {
        airTank(1, 100.0f);
        CJctCompressor& machine = curveCompressor(2, 60.0f, -0.1f);
        airTank(3, 110.0f);
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
        frictionPipe(2, 2, 3, 2.0 / 12.0, 200.0, 0.02f);
        machine.ControlType(control);
        machine.ControlValue = setpoint, machine.ControlUnits = units;
        addVariable(17, 2, 4, lower, upper);
    };
    // Tank J1 -P1-> curve fan J2 (rise 10 - 0.1 Q psid, Q in lbm/min) holding a head (feet), the variable, on
    // the side that control names -P2-> tank J3, the tanks at the pressures given.
    auto headControlledFan = [&](int16_t control, float upstreamPsia, float downstreamPsia, float head, float lower, float upper) {
        airTank(1, upstreamPsia);
        CJctCompressor& fan = curveCompressor(2, 10.0f, -0.1f);
        airTank(3, downstreamPsia);
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
        frictionPipe(2, 2, 3, 2.0 / 12.0, 200.0, 0.02f);
        fan.ControlType(control);
        fan.ControlValue = head, fan.ControlUnits = "feet";
        addVariable(17, 2, 4, lower, upper);
    };
    // The head a plain run gives the fan J2.
    auto fanHead = [&](double feet) { as<CJctCompressor>(variedJunction()).ControlValue = static_cast<float>(feet); };
    // That line into the pressure given with a user-specified orifice of a Cd of 0.6 over a flow area of
    // 0.004 ft2, and, when asked, a restricted area of the CdA that gives.
    auto cdOrifice = [&](float downstreamPsia, bool restrictedArea) -> CJctOrifice& {
        CJctOrifice& orifice = as<CJctOrifice>(betweenTanks(12, downstreamPsia));
        orifice.OrificeType = OrificeKind::UserSpecified;
        orifice.LossType = ComponentLossModel::CdConstant;
        orifice.LossValueUser(0.6f);
        orifice.FlowAreaUnits("feet2");
        orifice.FlowArea(0.004f);
        if (restrictedArea) {
            orifice.RestrictedArea(0.0024f);
            orifice.RestrictedAreaUnits("feet2");
        }
        addFlowGoal(0.5f);
        return orifice;
    };
    // Tank J1 of 100 psia -P1-> spray J2 of a discharge coefficient of 0.6 (a nozzle, or a sparger of that many
    // holes) over that area, into the exit pressure given at 70 deg. F; pipe 1's flow of 0.5 lbm/s is the goal.
    auto sprayInto = [&](float exitPsia, int16_t holes, float areaFt2) -> CJctSpray& {
        airTank(1, 100.0f);
        CJctSpray& spray = as<CJctSpray>(add(16, 2));
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
        spray.ExitPressureType = 1, spray.ExitPressure = exitPsia, spray.ExitPressureUnits = "psia";
        spray.ExitTemperature = 70.0f, spray.ExitTemperatureUnits = "deg. F";
        spray.LossType = SprayLoss::DischargeCoefficient, spray.LossValue = 0.6f;
        spray.FlowArea = areaFt2, spray.FlowAreaUnits = "feet2";
        spray.SprayType = holes > 0 ? SprayKind::Sparger : SprayKind::Nozzle;
        spray.SpargerHoles = holes;
        addFlowGoal(0.5f);
        return spray;
    };
    // Tank J1 of 100 psia -P1-> compressor J2 of that fixed model and value, its variable that parameter -P2-> tank
    // J3 of 110 psia.
    auto fixedMachine = [&](int16_t kind, int16_t parameter, float value, const char* units, float lower,
                            float upper) -> CJctCompressor& {
        CJctCompressor& machine = as<CJctCompressor>(betweenTanks(17, 110.0f));
        machine.CompressorType(kind);
        machine.DesignFlowHead(value);
        machine.DesignFlowHeadUnits(units);
        addVariable(17, 2, parameter, lower, upper);
        return machine;
    };
    // The user's fixed value of the compressor J2, as a plain run takes it.
    auto designFlowHead = [&](double x) { as<CJctCompressor>(variedJunction()).DesignFlowHead(static_cast<float>(x)); };
    // By hand, the throat that passes 0.5 lbm/s of air (k = 1.4) at sonic speed from the end of the first test
    // pipe: W = CdA P0 sqrt(k gc / (R T0)) (2 / (k + 1))^((k + 1) / (2 (k - 1))).
    const double chokingArea = [] {
        const double k = 1.4, P0 = afterTestPipe(100.0, 0.5) * 144.0, T0 = 529.67;
        return 0.5 / (P0 * std::sqrt(k * SOLVMOD::handcalc::kGc / (SOLVMOD::handcalc::kAirRft * T0)) *
                      std::pow(2.0 / (k + 1.0), (k + 1.0) / (2.0 * (k - 1.0))));
    }();
    // By hand, the K on the pipe's area that passes 0.5 lbm/s between the test pipes from 100 to 90 psia: the
    // junction takes what the pipes leave, dP = K W^2 / (2 gc rho A^2), rho at the mean of its two pressures.
    const double kBetweenTestPipes = [] {
        const double P1 = afterTestPipe(100.0, 0.5), P2 = beforeTestPipe(90.0, 0.5);
        const double A = 3.14159265358979 / 4.0 * (2.0 / 12.0) * (2.0 / 12.0);
        const double rho = 0.5 * (P1 + P2) * 144.0 / (SOLVMOD::handcalc::kAirRft * 529.67);
        return 2.0 * 32.174 * rho * A * A * (P1 - P2) * 144.0 / (0.5 * 0.5);
    }();
    // By hand, the flow area of a sharp-edged orifice or perforated plate between the test pipes that gives that
    // K: Idelchik's K = ((1 - p) + 0.707 (1 - p)^0.375)^2 / p^2, p the area over the pipe's, falls as p grows.
    const double sharpEdgedArea = [&] {
        double low = 1e-3, high = 1.0;
        for (int i = 0; i < 100; ++i) {
            const double p = 0.5 * (low + high);
            const double K = std::pow(1.0 - p + 0.707 * std::pow(1.0 - p, 0.375), 2) / (p * p);
            (K > kBetweenTestPipes ? low : high) = p;
        }
        return low * testPipeArea;
    }();
    const Case cases[] = {
        // Tank J1 of 100 psia -P1-> assigned outflow J2, its flow varied until J2 is at 80 psia.
        {"assigned flow", [&] {
             tankToOutflow();
             addVariable(3, 2, 0, 0.1f, 5.0f);
             addJunctionPressureGoal(3, "2", 80.0f);
         },
         flowThroughTestPipe(100.0, 80.0)},
        // Tank J1 of 100 psia -P1-> branch J2 taking in a flow -P2-> tank J3 of 90 psia: the imposed inflow is
        // varied until pipe 1 passes 0.3 lbm/s; pipe 2 then carries both.
        {"branch imposed flow", [&] {
             CJctBranch& branch = as<CJctBranch>(betweenTanks(1, 90.0f));
             branch.BoundaryFlowType = 1, branch.BoundaryFlowValue = 0.1f, branch.BoundaryFlowUnits = "lbm/sec";
             branch.BoundaryTempEnthFlag = 0, branch.BoundaryTemperature = 70.0f, branch.BoundaryTemperatureUnits = "deg. F";
             addVariable(1, 2, 0, 0.01f, 5.0f);
             addFlowGoal(0.3f);
         },
         flowThroughTestPipe(afterTestPipe(100.0, 0.3), 90.0) - 0.3},
        // The same two flows given as actual volumes (ft3/s), which the run weighs where they are measured: the
        // assigned outflow's at its pipe's end, the branch's at the junction; plain runs over the volume are the
        // reference.
        {"assigned volumetric flow", [&] {
             tankToOutflow();
             auto& flow = as<CJctFlowKnown>(variedJunction());
             flow.FlowType = 0, flow.FlowValue = 2.0f, flow.FlowUnits = "ft3/sec";
             addVariable(3, 2, 0, 0.2f, 10.0f);
             addJunctionPressureGoal(3, "2", 80.0f);
         },
         kByPlainRuns, 0.0, 0.01, [&](double Q) { as<CJctFlowKnown>(variedJunction()).FlowValue = static_cast<float>(Q); },
         1.0, 4.0},
        {"branch volumetric flow", [&] {
             CJctBranch& branch = as<CJctBranch>(betweenTanks(1, 90.0f));
             branch.BoundaryFlowType = 0, branch.BoundaryFlowValue = 0.2f, branch.BoundaryFlowUnits = "ft3/sec";
             branch.BoundaryTempEnthFlag = 0, branch.BoundaryTemperature = 70.0f, branch.BoundaryTemperatureUnits = "deg. F";
             addVariable(1, 2, 0, 0.02f, 10.0f);
             addFlowGoal(0.3f);
         },
         kByPlainRuns, 0.0, 0.01,
         [&](double Q) { as<CJctBranch>(variedJunction()).BoundaryFlowValue = static_cast<float>(Q); }, 0.5, 2.0},
        // Tank J1 of 100 psia -P1-> pressure reducing valve J2 -P2-> tank J3 of 50 psia: the set pressure is
        // varied until the pipes pass 0.5 lbm/s.
        {"control valve setpoint", [&] {
             controlValve(50.0f, ControlValveKind::PRV, 70.0f, "psia");
             addVariable(9, 2, 0, 51.0f, 95.0f);
             addFlowGoal(0.5f);
         },
         beforeTestPipe(50.0, 0.5)},
        // Tank J1 of 100 psia -P1-> valve J2 of a user's K of 5 -P2-> tank J3 of 90 psia: the K is varied until
        // the pipes pass 0.5 lbm/s. By hand the valve takes what the pipes leave, dP = K W^2 / (2 gc rho A^2) on
        // the pipe's area, rho at the mean of its two pressures.
        {"valve K", [&] { variedK(8, ValveGoalSeekParameter::LossValue); }, kBetweenTestPipes, 0.0, 0.03},
        // The same line with a check valve, an orifice, a screen (each of a user's K), a venturi, a general
        // component, a heat exchanger and a relief valve of a K of 5: each K is varied until the pipes pass 0.5
        // lbm/s, and is then the valve's.
        {"check valve K", [&] { variedK(10, CvLossValveGoalSeekParameter::LossValue); }, kBetweenTestPipes, 0.0, 0.03},
        {"orifice K", [&] { variedK(12, OrificeGoalSeekParameter::LossFactor); }, kBetweenTestPipes, 0.0, 0.03},
        {"venturi K", [&] { variedK(13, 0); }, kBetweenTestPipes, 0.0, 0.03},
        {"screen K", [&] { variedK(14, ScreenGoalSeekParameter::LossFactor); }, kBetweenTestPipes, 0.0, 0.03},
        {"general component K", [&] { variedK(20, 0); }, kBetweenTestPipes, 0.0, 0.03},
        {"heat exchanger K", [&] { variedK(15, 0); }, kBetweenTestPipes, 0.0, 0.03},
        {"relief valve K", [&] { variedK(21, CvLossValveGoalSeekParameter::LossValue); }, kBetweenTestPipes, 0.0, 0.03},
        // The same line with a venturi of a discharge coefficient of 0.9 over a throat of 0.015 ft2: the
        // coefficient is varied until the pipes pass 0.5 lbm/s.
        {"venturi Cd", [&] {
             CJctVenturi& venturi = as<CJctVenturi>(betweenTanks(13, 90.0f));
             venturi.LossType = ComponentLossModel::CdConstant;
             venturi.FlowArea = 0.015f, venturi.FlowAreaUnits = "feet2";
             venturi.LossValueUser(0.9f);
             addVariable(13, 2, 0, 0.05f, 1.0f);
             addFlowGoal(0.5f);
         },
         kByPlainRuns, 0.0, 0.01, [&](double Cd) { as<CJctVenturi>(variedJunction()).LossValueUser(static_cast<float>(Cd)); },
         0.05, 1.0},
        {"valve CdA", [&] { restricted(8, ValveGoalSeekParameter::CdA); }, chokingArea, 0.0, 0.03},
        {"check valve CdA", [&] { restricted(10, CvLossValveGoalSeekParameter::CdA); }, chokingArea, 0.0, 0.03},
        {"relief valve CdA", [&] { restricted(21, CvLossValveGoalSeekParameter::CdA); }, chokingArea, 0.0, 0.03},
        {"orifice CdA", [&] { restricted(12, OrificeGoalSeekParameter::CdA); }, chokingArea, 0.0, 0.03},
        {"venturi CdA", [&] { restricted(13, 1); }, chokingArea, 0.0, 0.03},
        {"screen CdA", [&] { restricted(14, ScreenGoalSeekParameter::CdA); }, chokingArea, 0.0, 0.03},
        {"general component CdA", [&] { restricted(20, 1); }, chokingArea, 0.0, 0.03},
        // A spray nozzle's discharge area and a sparger's number of holes are varied until the spray discharges
        // 0.5 lbm/s; its restricted area, with the flow choked there, the same (the throat by hand). The pipe's end
        // loses the throat's dynamic pressure on top of the spray's drop, so plain runs are the reference for the
        // discharge: for the holes, runs of the sparger's five holes widened to the CdA of that many.
        {"spray area", [&] {
             sprayInto(90.0f, 0, 0.004f);
             addVariable(16, 2, 0, 0.0005f, 0.05f);
         },
         kByPlainRuns, 0.0, 0.01, [&](double area) { as<CJctSpray>(variedJunction()).FlowArea = static_cast<float>(area); },
         0.001, 0.02},
        {"sparger holes", [&] {
             sprayInto(90.0f, 5, 0.0004f);
             addVariable(16, 2, 3, 1.0f, 100.0f);
         },
         kByPlainRuns, 0.0, 0.01,
         [&](double holes) { as<CJctSpray>(variedJunction()).FlowArea = static_cast<float>(0.0004 * holes / 5.0); }, 2.0, 50.0},
        {"spray CdA", [&] {
             CJctSpray& spray = sprayInto(20.0f, 0, 0.01f);
             spray.RestrictedArea(0.002f);
             spray.RestrictedAreaUnits("feet2");
             addVariable(16, 2, 5, 0.0005f, 0.01f);
         },
         chokingArea},
        {"orifice area", [&] { variedArea(12, OrificeGoalSeekParameter::DiameterOrArea); }, sharpEdgedArea, 0.0, 0.02},
        // A user-specified orifice under its Cd model between the tanks of 100 and 90 psia: its flow area is varied
        // until the pipes pass 0.5 lbm/s, against plain runs over the area; its CdA for both regimes the same,
        // against plain runs that give it as the restricted area and, at the Cd, the flow area; and, into 20 psia
        // where the flow chokes at it, against the throat by hand.
        {"orifice area under a Cd", [&] {
             cdOrifice(90.0f, false);
             addVariable(12, 2, OrificeGoalSeekParameter::DiameterOrArea, 0.0005f, 0.02f);
         },
         kByPlainRuns, 0.0, 0.01, [&](double area) { as<CJctOrifice>(variedJunction()).FlowArea(static_cast<float>(area)); },
         0.001, 0.015},
        {"orifice subsonic CdA", [&] {
             cdOrifice(90.0f, true);
             addVariable(12, 2, OrificeGoalSeekParameter::CdASonicSubsonic, 0.0003f, 0.01f);
         },
         kByPlainRuns, 0.0, 0.01,
         [&](double CdA) {
             auto& orifice = as<CJctOrifice>(variedJunction());
             orifice.RestrictedArea(static_cast<float>(CdA));
             orifice.FlowArea(static_cast<float>(CdA / 0.6));
         },
         0.0006, 0.009},
        {"orifice sonic CdA", [&] {
             cdOrifice(20.0f, true);
             addVariable(12, 2, OrificeGoalSeekParameter::CdASonicSubsonic, 0.0005f, 0.01f);
         },
         chokingArea, 0.0, 0.03},
        {"screen open area", [&] { variedArea(14, ScreenGoalSeekParameter::OpenArea); }, sharpEdgedArea, 0.0, 0.02},
        // The same line with a check valve of Cv 40 (xT 0.7): its Cv is varied until the pipes pass 0.5 lbm/s, and
        // is then the Cv of the gas sizing relation for the drop the pipes leave it (as for a valve).
        {"check valve Cv", [&] {
             CJctCheckValve& valve = as<CJctCheckValve>(betweenTanks(10, 90.0f));
             valve.LossType = ValveLossModel::Cv;
             valve.RestrictedArea(0.7f);  // the xT under a Cv loss
             valve.LossValueUser(40.0f);
             valve.UpdateBaseArea();
             addVariable(10, 2, 0, 1.0f, 200.0f);
             addFlowGoal(0.5f);
         },
         [] {
             const double P1 = afterTestPipe(100.0, 0.5), P2 = beforeTestPipe(90.0, 0.5);
             const double x = (P1 - P2) / P1, Y = 1.0 - x / (3.0 * 0.7);
             const double rho1 = P1 * 144.0 / (SOLVMOD::handcalc::kAirRft * 529.67);
             return 0.5 * 3600.0 / (63.3 * Y * std::sqrt(x * P1 * rho1));
         }(),
         0.0, 0.05},
        // The same line with a pressure drop control valve in place of the valve: its drop is varied until the
        // pipes pass 0.5 lbm/s, and is then what the pipes leave of the 10 psi between the tanks.
        {"pressure drop control valve setpoint", [&] {
             controlValve(90.0f, ControlValveKind::PDCV, 2.0f, "psid");
             addVariable(9, 2, 0, 0.1f, 9.9f);
             addFlowGoal(0.5f);
         },
         afterTestPipe(100.0, 0.5) - beforeTestPipe(90.0, 0.5)},
        // The line with a flow control valve J2 set to an actual volume at its inlet, into a tank of 50 psia: the
        // volume is varied until pipe 1 ends at 95 psia; plain runs over the set volume are the reference.
        {"flow control valve volumetric setpoint", [&] {
             controlValve(50.0f, ControlValveKind::FCV, 0.5f, "ft3/sec");
             as<CJctControlValve>(variedJunction()).ControlType = 0;
             addVariable(9, 2, 0, 0.05f, 10.0f);
             addPipeOutletPressureGoal(95.0f);
         },
         kByPlainRuns, 0.0, 0.01,
         [&](double Q) { as<CJctControlValve>(variedJunction()).ControlValue = static_cast<float>(Q); }, 1.0, 2.0},
        // The line with a compressor J2 of fixed mass flow in place of the valve, into a tank of 110 psia: its flow
        // is varied until pipe 1 ends at 95 psia, which is the flow the test pipe passes from 100 to 95 psia.
        {"fixed flow compressor flow", [&] {
             fixedMachine(CompressorModel::FixedMassFlow, 1, 0.2f, "lbm/sec", 0.01f, 5.0f);
             addPipeOutletPressureGoal(95.0f);
         },
         flowThroughTestPipe(100.0, 95.0)},
        // The same with a machine of a fixed volumetric flow at its suction: its volume is varied until pipe 1 ends
        // at 95 psia, the volume of the flow the test pipe passes from 100 to 95 psia at the density there.
        {"fixed volumetric flow compressor flow", [&] {
             fixedMachine(CompressorModel::FixedVolumetricFlow, 1, 0.5f, "ft3/sec", 0.02f, 10.0f);
             addPipeOutletPressureGoal(95.0f);
         },
         flowThroughTestPipe(100.0, 95.0) / airDensity(95.0), 0.0, 0.015},
        // The same line with two machines of a fixed pressure rise in series (NumPumps -2) in place: the rise of
        // one is varied until pipe 1 passes 0.5 lbm/s (the compressed air leaves warmer, so plain runs are the
        // reference).
        {"fixed pressure rise compressor rise", [&] {
             fixedMachine(CompressorModel::FixedPressureRise, 5, 7.5f, "psid", 0.5f, 30.0f).NumPumps = -2;
             addFlowGoal(0.5f);
         },
         kByPlainRuns, 0.0, 0.01, designFlowHead, 5.25, 25.0},
        // The same with a machine of a fixed head rise, two in series: the head of one is varied until pipe 1 passes
        // 0.5 lbm/s; plain runs, bisected over the head the user gives each machine, are the reference.
        {"fixed head rise compressor head", [&] {
             fixedMachine(CompressorModel::FixedHeadRise, 2, 4000.0f, "feet", 500.0f, 7500.0f).NumPumps = -2;
             addFlowGoal(0.5f);
         },
         kByPlainRuns, 0.0, 0.01, designFlowHead, 1000.0, 7500.0},
        // A supply J1 of 100 psia stagnation -P1-> assigned outflow J2 of 1 lbm/s: the supply pressure is varied
        // until J2 is at 80 psia, the inlet pressure the test pipe needs for it.
        {"assigned pressure pressure", [&] {
             supplyToOutflow();
             addVariable(4, 1, 0, 50.0f, 200.0f);
             addJunctionPressureGoal(3, "2", 80.0f);
         },
         beforeTestPipe(80.0, 1.0)},
        // The line with a curve compressor J2 (rise 60 - 0.1 Q psid, Q in lbm/min) controlled to a mass flow in
        // place of the valve, into a tank of 110 psia: its setpoint is varied until pipe 1 ends at 95 psia, which
        // is the flow the test pipe passes from 100 to 95 psia.
        {"flow controlled compressor setpoint", [&] {
             controlledCompressor(CompressorControl::MassFlow, 0.3f, "lbm/sec", 0.01f, 5.0f);
             addPipeOutletPressureGoal(95.0f);
         },
         flowThroughTestPipe(100.0, 95.0)},
        // The same machine controlled to a volume at its suction: the setpoint is varied until pipe 1 ends at 95
        // psia, which is the volume of the flow the test pipe passes from 100 to 95 psia at the density there.
        {"volumetric flow controlled compressor setpoint", [&] {
             controlledCompressor(CompressorControl::VolumetricFlow, 0.5f, "ft3/sec", 0.02f, 10.0f);
             addPipeOutletPressureGoal(95.0f);
         },
         flowThroughTestPipe(100.0, 95.0) / airDensity(95.0), 0.0, 0.015},
        // The same machine controlled to its suction pressure: the setpoint is varied until the pipes pass 0.5
        // lbm/s, and is then the pressure the first test pipe ends at with it.
        {"suction pressure controlled compressor setpoint", [&] {
             controlledCompressor(CompressorControl::SuctionPressure, 90.0f, "psia", 60.0f, 99.0f);
             addFlowGoal(0.5f);
         },
         afterTestPipe(100.0, 0.5)},
        // The same machine controlled to its discharge pressure: the setpoint is varied until the pipes pass 0.5
        // lbm/s, and is then the inlet pressure the second test pipe needs to pass it into 110 psia.
        {"pressure controlled compressor setpoint", [&] {
             controlledCompressor(CompressorControl::DischargePressure, 115.0f, "psia", 100.0f, 140.0f);
             addFlowGoal(0.5f);
         },
         beforeTestPipe(110.0, 0.5)},
        // A fan between tanks of 20 and 22 psia holding a discharge head, or between two of 30 psia holding a
        // suction head: the head is varied until the pipes pass 0.1 lbm/s, against plain runs over the head (the
        // fan's pressure is that of the column of the head at the gas's density on the side held).
        {"discharge head controlled compressor setpoint", [&] {
             headControlledFan(CompressorControl::DischargeHead, 20.0f, 22.0f, 11000.0f, 9450.0f, 13000.0f);
             addFlowGoal(0.1f);
         },
         kByPlainRuns, 0.0, 0.01, fanHead, 9550.0, 12500.0},
        {"suction head controlled compressor setpoint", [&] {
             headControlledFan(CompressorControl::SuctionHead, 30.0f, 30.0f, 14000.0f, 11000.0f, 14500.0f);
             addFlowGoal(0.1f);
         },
         kByPlainRuns, 0.0, 0.01, fanHead, 12000.0, 14400.0},
        // An assigned inflow J1 of 1 lbm/s -P1 (adiabatic)-> tank J2 of 80 psia: the inflow's temperature is varied
        // until the pipe delivers at 100 deg. F stagnation, which an adiabatic pipe keeps from its inlet.
        {"assigned flow temperature", [&] {
             CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 1));
             flow.FlowType = 1, flow.FlowValue = 1.0f, flow.FlowUnits = "lbm/sec";
             flow.PositionCode = FlowKnownPosition::Inflow;
             flow.Temperature = 70.0f, flow.TemperatureUnits = "deg. F", flow.Fluidname = "Air Test";
             airTank(2, 80.0f);
             frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
             addVariable(3, 1, 2, 0.0f, 300.0f);
             addOutletTemperatureGoal(100.0f);
         },
         559.67, 1.0},
        {"heat exchanger heat rate", [&] {
             heatedInflow(HexModel::SpecifiedHeatRate, 1.0f, "Btu/s");
             addVariable(15, 2, 1, 0.0f, 50.0f);
         },
         0.2 * 0.24 * 30.0, 0.0, 0.01},
        {"heat exchanger discharge temperature", [&] {
             heatedInflow(HexModel::ControlledTemperatureStagnation, 80.0f, "deg. F");
             addVariable(15, 2, 2, 0.0f, 300.0f);
         },
         559.67, 1.0},
        {"heat exchanger temperature rise", [&] {
             heatedInflow(HexModel::TemperatureRise, 5.0f, "deg. F");
             addVariable(15, 2, 3, 0.0f, 100.0f);
         },
         30.0, 0.0, 0.01},
        {"heat exchanger enthalpy rise", [&] {
             heatedInflow(HexModel::EnthalpyRise, 1.0f, "Btu/lbm");
             addVariable(15, 2, 4, 0.0f, 50.0f);
         },
         0.24 * 30.0, 0.0, 0.01},
        // With the secondary inlet at 160 deg. F, eps = 30 / 90 = 1/3: NTU = 0.5 and A = 0.024 ft2.
        {"heat exchanger area", [&] {
             counterFlow(0.01f, 160.0f);
             addVariable(15, 2, 5, 0.001f, 10.0f);
         },
         0.5 * 0.048, 0.0, 0.01},
        // With an area of 0.048 ft2 and the secondary inlet at 160 deg. F, NTU = 0.5 needs U = 0.5 Btu/s-ft2-R.
        {"heat exchanger heat transfer coefficient", [&] {
             counterFlow(0.048f, 160.0f);
             addVariable(15, 2, 6, 10.0f, 10000.0f);
         },
         0.5 * 3600.0, 0.0, 0.01},
        // The same with U = 1 Btu/s-ft2-R, NTU = 1 on the air's rate: the secondary flow m2 whose rate
        // C2 = 0.24 m2 gives 30 deg. F, from the counter-flow effectiveness
        // eps = (1 - e^(-N (1 - Cr))) / (1 - Cr e^(-N (1 - Cr))), N and Cr on the smaller rate.
        {"heat exchanger secondary flow", [&] {
             counterFlow(0.048f, 160.0f);
             addVariable(15, 2, 7, 0.01f, 5.0f);
         },
         [] {
             const double Cair = 0.048, UA = 0.048;
             const auto heated = [&](double m2) {
                 const double C2 = 0.24 * m2, Cmin = std::min(Cair, C2), Cr = Cmin / std::max(Cair, C2), N = UA / Cmin;
                 const double e = std::exp(-N * (1.0 - Cr));
                 const double eps = std::fabs(1.0 - Cr) < 1e-9 ? N / (1.0 + N) : (1.0 - e) / (1.0 - Cr * e);
                 return eps * Cmin * 90.0 / Cair;
             };
             double low = 0.01, high = 5.0;
             for (int i = 0; i < 100; ++i) {
                 const double m2 = 0.5 * (low + high);
                 (heated(m2) > 30.0 ? high : low) = m2;
             }
             return low;
         }(),
         0.0, 0.02},
        // With an area of 0.048 ft2, NTU = 1 and eps = 1/2: the secondary inlet is 60 deg. F above the inflow.
        {"heat exchanger secondary inlet temperature", [&] {
             counterFlow(0.048f, 100.0f);
             addVariable(15, 2, 8, 0.0f, 500.0f);
         },
         529.67 + 60.0, 1.0},
        // Tank J1 of 100 psia -P1 (adiabatic)-> assigned outflow J2 of 1 lbm/s: the tank's temperature is varied
        // until the pipe delivers at 100 deg. F stagnation; an adiabatic pipe keeps a perfect gas's stagnation
        // temperature, so the tank is at 100 deg. F (559.67 deg. R).
        {"tank temperature", [&] {
             tankToOutflow();
             addVariable(2, 1, 1, 0.0f, 300.0f);  // deg. F, the tank's own unit
             addOutletTemperatureGoal(100.0f);
         },
         559.67, 1.0},
        // The same with a supply of given stagnation pressure and temperature in place of the tank.
        {"assigned pressure temperature", [&] {
             supplyToOutflow();
             addVariable(4, 1, 2, 0.0f, 300.0f);
             addOutletTemperatureGoal(100.0f);
         },
         559.67, 1.0},
    };
    // The goal's value less its target in a plain run of the case's model with its junction input at x; NaN when
    // the run fails.
    auto plainRunMiss = [&](const Case& c, double x) {
        clearModel();
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
        c.build();
        c.input(x);
        model.Files().VqkAccess = 2;
        const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
        model.Files().VqkAccess = 1;
        if (outcome.Status != 0) return std::numeric_limits<double>::quiet_NaN();
        GoalSeek::CvqkGoal& goal = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->GoalObj(1);
        std::string ignored;
        GoalSeek::SetupGoalSolver(model, goal, ignored);
        return static_cast<double>(GoalSeek::GetCurrentSolverValue(goal, DocumentRun().solveParts())) - goal.GoalValueSolver;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double hand = c.hand;
        if (c.input) {
            // The input moves the goal's value across its target over the range, one way.
            const double atLow = plainRunMiss(c, c.low), atHigh = plainRunMiss(c, c.high);
            ASSERT_LT(atLow * atHigh, 0.0) << "the goal is not crossed between " << c.low << " and " << c.high;
            double low = c.low, high = c.high;
            for (int i = 0; i < 16; ++i) {  // to a small part of the tolerance below
                const double x = 0.5 * (low + high);
                const double miss = plainRunMiss(c, x);
                ASSERT_TRUE(std::isfinite(miss)) << x;
                ((miss < 0.0) == (atLow < 0.0) ? low : high) = x;
            }
            hand = 0.5 * (low + high);
        }
        clearModel();
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
        c.build();
        std::string refused;
        GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
        m.SetObjectIndices(model);
        EXPECT_TRUE(GoalSeek::CheckVariablesAndGoals(model, m, refused)) << refused;
        const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
        ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
        std::string message;
        EXPECT_TRUE(GoalSeek::CheckGoalResult(*m.GoalObj(1), message)) << message;
        EXPECT_NEAR(m.VariableObj(1)->VariableValueSolver(), hand, c.within > 0.0 ? c.within : c.fraction * hand);
    }
}

// The inputs a run cannot yet hand to a trial's solve are refused before the run with the reason, and the model
// keeps them: a variable that the solve would not see would leave its goal unmet while claiming to vary.
TEST_F(GoalSeekRun, InputsTheRunCannotVaryAreRefusedBeforeTheRun) {
    struct Case {
        const char* name;
        int16_t type, parameter;
        std::function<void(CJctCommon&)> model;
    };
    const Case cases[] = {
        {"heat exchanger K of a variable model", 15, 0, [](CJctCommon& j) { as<CJctHeatExch>(j).LossType = HexLoss::KVariable; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearModel();
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
        airTank(1, 100.0f);
        CJctCommon& jct = add(c.type, 2);
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
        c.model(jct);
        addVariable(c.type, 2, c.parameter, 0.0f, 100.0f);
        GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
        m.SetObjectIndices(model);
        std::string text;
        EXPECT_FALSE(GoalSeek::CheckVariablesAndGoals(model, m, text));
        // The Part's own reason where it refuses the kind for this model, else the program's.
        const std::string reason = c.type == 15 ? "does not use a constant K loss model."
                                                : "has an input that goal seek cannot vary in this version.";
        EXPECT_EQ(text, COMPDATA::GetJunctionTypeName(c.type) + " junction 2 " + reason + " Cannot use as a VQK variable.\n");
        EXPECT_TRUE(m.VariableObj(1)->Apply);
    }
}

// One group, 1, of the pipes numbered in `pipes`; pipe numbers are their positions.
class PipeGroupWorkspace final : public WorkspaceModel {
public:
    explicit PipeGroupWorkspace(std::vector<int16_t> pipes) : pipes_(std::move(pipes)) {}
    int16_t PipeShowOnWorkspace(int16_t) const override { return 1; }
    int16_t PipeNumVerticies(int16_t) const override { return 0; }
    float PipeXwksp(int16_t, int16_t) const override { return 0.0f; }
    float PipeYwksp(int16_t, int16_t) const override { return 0.0f; }
    int16_t NumJcts() const override { return 0; }
    int16_t GetPipeIndexByNumber(int16_t number) const override { return number; }
    int16_t GetJctIndexByNumber(int16_t number) const override { return number; }
    int16_t JctType(int16_t) const override { return 0; }
    int16_t GroupNumSubGroups(int16_t) const override { return 0; }
    int16_t GroupNumPipes(int16_t group) const override { return group == 1 ? static_cast<int16_t>(pipes_.size()) : 0; }
    int16_t GroupNumJcts(int16_t) const override { return 0; }
    int16_t GroupPipeTag(int16_t, int16_t j) const override { return pipes_[static_cast<size_t>(j - 1)]; }
    int16_t GroupJctTag(int16_t, int16_t) const override { return 0; }

private:
    std::vector<int16_t> pipes_;
};

// Tank J1 of 100 psia -P1-> branch J2 -> P2 to tank J3 and P3 to tank J4, both of 80 psia, the two pipes alike: a
// group's smallest outlet pressure is that of P2 and P3 (the first of the two wins), its largest that of P1, and
// the sum of the flows of P2 and P3 is the flow of P1.
TEST_F(GoalSeekRun, GroupGoalsReadTheirMembersResults) {
    airTank(1, 100.0f);
    add(1, 2);
    airTank(3, 80.0f);
    airTank(4, 80.0f);
    frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
    frictionPipe(2, 2, 3, 2.0 / 12.0, 200.0, 0.02f);
    frictionPipe(3, 2, 4, 2.0 / 12.0, 200.0, 0.02f);
    model.Files().VqkAccess = 2;
    ASSERT_EQ(SOLVMOD::RunModel(StartDocumentRun(), model).Status, 0) << SOLVMOD::GetSolverErrorText(DocumentRun().flow().SolverStatus);
    PipeGroupWorkspace workspace({3, 1, 2});
    Link<WorkspaceModel>::Scoped link{&workspace};
    GoalSeek::CvqkGoal group;
    group.ObjectType = GoalSeek::kGroupMaxMinGoal;
    group.ObjectIndex1 = 1;
    group.ParameterType = 3;  // stagnation pressure
    group.Object1Location = 2;
    group.GoalOperator = 1;   // ">=": the smallest
    EXPECT_NEAR(GoalSeek::GetCurrentSolverValue(group, DocumentRun().solveParts()), 80.0, 1e-3);
    EXPECT_EQ(group.MaxMinObjIndex, 3);  // listed before pipe 2
    group.GoalOperator = 3;   // "<=": the largest
    const double largest = GoalSeek::GetCurrentSolverValue(group, DocumentRun().solveParts());
    EXPECT_EQ(group.MaxMinObjIndex, 1);
    EXPECT_GT(largest, 80.5);
    EXPECT_LT(largest, 100.0);
    group.GoalOperator = 2;
    EXPECT_EQ(GoalSeek::GetCurrentSolverValue(group, DocumentRun().solveParts()), 0.0f);

    PipeGroupWorkspace branches({2, 3});
    Link<WorkspaceModel>::Scoped branchLink{&branches};
    GoalSeek::CvqkGoal sum;
    sum.ObjectType = GoalSeek::kGroupSumGoal;
    sum.ObjectIndex1 = 1;
    sum.ParameterType = 1;  // mass flow
    const double W = DocumentRun().network().Pipe(1).OutputFlowPipe;
    ASSERT_GT(W, 0.1);
    EXPECT_NEAR(GoalSeek::GetCurrentSolverValue(sum, DocumentRun().solveParts()), W, 1e-3 * W);  // the balance as closely as the solve converges
}

// With the debug file asked for, every trial writes a line: the last one holds the final design (the tank pressure
// the run ends with, unscaled) and the goal's value it reached.
TEST_F(GoalSeekRun, TheTraceFileHasALinePerTrialEndingWithTheFinalDesign) {
    tankPressureForOutletGoal(80.0f);
    model.Files().GoalSeekControl().GradientInfo[19].Value = 1;  // comma-separated
    ASSERT_EQ(SOLVMOD::RunModel(StartDocumentRun(), model).Status, 0) << SOLVMOD::GetSolverErrorText(DocumentRun().flow().SolverStatus);
    std::ifstream file(folder / "opt_corvane.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Solver Call,Objective,1 (DV #1),1 (DV #1),Goal #1");
    EXPECT_EQ(lines[1], ",,Scaled,Unscaled");
    EXPECT_EQ(lines[2].rfind("Continuous 1 - ", 0), 0u) << lines[2];
    std::vector<std::string> fields;
    std::stringstream last(lines.back());
    for (std::string field; std::getline(last, field, ',');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 5u) << lines.back();
    EXPECT_EQ(fields[0].rfind("Continuous " + std::to_string(lines.size() - 2) + " - ", 0), 0u) << fields[0];
    const double reached = DocumentRun().network().Jct(1).BoundaryPressure;
    EXPECT_NEAR(std::stod(fields[3]), reached, 1e-4 * reached);
    EXPECT_NEAR(std::stod(fields[4]), 80.0, 0.005 * 80.0);
}

TEST_F(GoalSeekRun, MismatchedCountsStopTheRunWithBothCounts) {
    tankPressureForOutletGoal(80.0f);
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
    GoalSeek::CvqkGoal& second = *m.GoalObj(m.AddGoal());
    second.ObjectType = 0;
    second.Object1Tag = "1";
    second.ParameterType = 1;
    second.GoalValue = 1.0f;
    second.GoalValueUnits = "lbm/sec";
    second.Apply = true;
    std::string text;
    EXPECT_FALSE(GoalSeek::SetupSolver(model, m, text));
    EXPECT_NE(text.find("The number of applied goals (2) and the number applied, unlinked variables (1) do not match."),
              std::string::npos) << text;
}

TEST_F(GoalSeekRun, BoundsReachTheSolverInItsUnitsAndAnUnsetBoundStaysUnset) {
    tankPressureForOutletGoal(80.0f);
    as<CJctTank>(*model.JunctionList().Junctions[1]).SurfacePressureUnits = "psig";
    GoalSeek::CvqkVariable& v = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(1);
    v.BoundLower = 50.0f;
    GoalSeek::SetupBoundsSolver(model, *GoalSeek::GoalSeekOf(OpenModel()).VqkManager);
    EXPECT_NEAR(v.BoundLowerSolver, Units::ConvertPressure(50.0f, "psig", "psia"), 1e-3);
    EXPECT_GT(v.BoundLowerSolver, 60.0f);  // gauge plus the atmosphere
    EXPECT_FLOAT_EQ(v.BoundUpperSolver, -0.9e30f);
}

// In an extended-time run each step seeks its goals at the step's time: a goal given by a table is scored against
// the table's value there.
TEST_F(GoalSeekRun, EachStepSeeksATableGoalAtItsTime) {
    const TransientControlRecord savedTransient = model.Files().TransientControl;
    model.Files().TransientControl.StartTimeSeconds = 0.0f;
    model.Files().TransientControl.TimeStepSeconds = 5.0f;
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
    CRawDataSet& ramp = *m.TransientTable(m.AddTransientTable());
    ramp.RefKey = "Ramp";
    ramp.ResetNumYGroups(1);
    ramp.AddXYData(0.0f, 50.0f, 1, 0);
    ramp.AddXYData(10.0f, 70.0f, 1, 0);
    ramp.SetupArraysInSolverUnits();
    GoalSeek::CvqkGoal& g = *m.GoalObj(m.AddGoal());
    g.ObjectType = 0;
    g.Object1Tag = "1";  // no such pipe: its value reads 0
    g.GoalValueUnits = "psia";
    g.TransientTableName = "Ramp";
    g.ParseData(g.BuildData());
    g.Apply = true;
    model.Files().GoalSeekControl().GradientInfo[24].Value = 1;  // absolute errors
    GoalSeekTrials trials{model};
    trials.SetupSolver();
    SOLVMOD::OpenModelRun run;
    run.network().AnalysisType = 0;
    trials.ResetBestObjective(SOLVMOD::ConnectionRunOf(run));  // step 0, 0 s
    trials.ResetBestObjective(SOLVMOD::ConnectionRunOf(run));  // step 1, 5 s
    EXPECT_FLOAT_EQ(m.RunTime, 5.0f);
    EvaluateGoalSeekObjective(run.solveParts(), true);
    EXPECT_NEAR(Engine().LastObjectiveTotal, 60.0, 1e-4);
    model.Files().TransientControl = savedTransient;
}

// An extended-time goal seek run of two steps writes its results file; its goal seek tables show each step's own
// values, read back from that file, not the last step's.
class ExtendedTimeGoalSeekRun : public GoalSeekRun {
protected:
    ExtendedTimeGoalSeekRun() {
        OUTPUT::BuildOutputParameterCatalogue(model);
        savedModelPath_ = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = (folder / "ramp.sfm").string();
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
        model.Files().OutputControl.TimeFormat = "seconds";
        model.Files().AnalysisType = 0;
        model.Files().TransientControl.StartTimeSeconds = 0.0f;
        model.Files().TransientControl.TimeStepSeconds = 5.0f;
        model.Files().TransientControl.StopTimeSeconds = 5.0f;
        model.Files().TransientControl.TotalSteps = 1;
        model.Files().TransientControl.Frequency = 1;
        model.Files().TransientControl.TimeDisplayMask.clear();
    }
    ~ExtendedTimeGoalSeekRun() override {
        ResultsState().TransientOutput.CloseFile(true);
        model.Files().ScenarioManager.reset();
        OpenModel().Document().ModelFilePath = savedModelPath_;
        model.Files().OutputControl = savedOutput_;
        model.Files().TransientControl = savedTransient_;
        model.Files().AnalysisType = 1;
        DocumentRun().flow().SolverStatus = 0;
    }

    // The outlet goal follows a table: 80 psia at 0 s, 90 at 10 s, so 85 at the second step (5 s).
    void rampOutletGoal() {
        tankPressureForOutletGoal(80.0f);
        GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
        CRawDataSet& ramp = *m.TransientTable(m.AddTransientTable());
        ramp.RefKey = "Ramp";
        ramp.ResetNumYGroups(1);
        ramp.AddXYData(0.0f, 80.0f, 1, 0);
        ramp.AddXYData(10.0f, 90.0f, 1, 0);
        ramp.SetupArraysInSolverUnits();
        GoalSeek::CvqkGoal& g = *m.GoalObj(1);
        g.TransientTableName = "Ramp";
        g.ParseData(g.BuildData());
        g.Apply = true;
    }

    std::string savedModelPath_;
    OutputControlRecord savedOutput_ = model.Files().OutputControl;
    TransientControlRecord savedTransient_ = model.Files().TransientControl;
    Link<SOLVMOD::StepJunctions>::Scoped steps_{&testsupport::Own<SOLVMOD::NetworkStepJunctions>()};
    Link<SOLVMOD::RunResultsFile>::Scoped file_{&testsupport::Own<SOLVMOD::ScenarioResultsFile>()};
    SOLVMOD::ModelResultsSource resultsSource_{model};
    Link<SOLVMOD::TransientOutputSource>::Scoped source_{&resultsSource_};
    GoalSeek::ModelGoalSeekOutput goalSeekRecords_{model};
    Link<SOLVMOD::GoalSeekOutputSource>::Scoped goalSeekOutput_{&goalSeekRecords_};
};

// The cell of a table's first data row under the heading that starts with `heading`.
std::string firstRowUnder(const SOLVMOD::OutputTextTable& table, const std::string& heading) {
    if (table.Rows() < 2) return {};
    for (size_t c = 0; c < table.Cells[0].size(); ++c)
        if (table.Cells[0][c].rfind(heading, 0) == 0 && c < table.Cells[1].size()) return table.Cells[1][c];
    return {};
}

TEST_F(ExtendedTimeGoalSeekRun, TheGoalSeekTablesShowEachStepsOwnValues) {
    rampOutletGoal();
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    // The records hold the last step: 85 psia at the outlet.
    EXPECT_NEAR(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->GoalObj(1)->GoalActualUser, 85.0, 0.005 * 85.0);

    // Each step's tank pressure by hand, as in the steady run: the isothermal pipe that ends at the goal.
    auto tankFor = [](double outlet) {
        double low = outlet, high = 200.0;
        for (int i = 0; i < 100; ++i) {
            const double P0 = 0.5 * (low + high);
            (SOLVMOD::handcalc::IsothermalOutletStagnation(P0, 529.67, 1.0, 2.0 / 12.0, 200.0, 0.02) > outlet ? high : low) = P0;
        }
        return low;
    };
    const GoalSeek::ModelGoalSeekOutput records{model};
    const struct {
        int32_t step;
        double goal;
    } steps[] = {{0, 80.0}, {1, 85.0}};
    for (const auto& k : steps) {
        // Read back through the run's results file.
        ResultsState().TransientOutput.OpenFile(model, false, 0, true);
        ASSERT_EQ(ResultsState().TransientOutput.FileIsOpen, -1);
        std::vector<SOLVMOD::GoalTableEntry> goals = records.GoalEntries();
        std::vector<SOLVMOD::GoalVariableEntry> variables = records.VariableEntries();
        goals[0].ActualValue = variables[0].Value = -1.0;
        SOLVMOD::ReadGoalSeekStepValues(model, SOLVMOD::ScenarioOutputsOf(DocumentRun().network()), k.step, goals, variables);
        ResultsState().TransientOutput.CloseFile(false);
        EXPECT_NEAR(goals[0].ActualValue, k.goal, 0.005 * k.goal) << k.step;
        EXPECT_NEAR(variables[0].Value, tankFor(k.goal), 0.01 * tankFor(k.goal)) << k.step;

        // And as the output shows the step: the tables' values and the step's time in their headings.
        const OutputPrintFormat format;
        SOLVMOD::SolvedOutputText text(format, "");
        SOLVMOD::SolvedOutputSettings settings;
        settings.ExtendedTime = true;
        ASSERT_TRUE(SOLVMOD::BuildSolvedOutputText(DocumentRun().solvedParts(), text, settings, k.step));
        const SOLVMOD::OutputTextTable goalTable = SOLVMOD::TableTextOf(*text.GeneralTables["VQK Goals"]);
        const SOLVMOD::OutputTextTable variableTable = SOLVMOD::TableTextOf(*text.GeneralTables["VQK Variables"]);
        ASSERT_EQ(goalTable.Rows(), 2) << k.step;
        ASSERT_EQ(variableTable.Rows(), 2) << k.step;
        EXPECT_NEAR(std::stod(firstRowUnder(goalTable, "Actual Goal")), k.goal, 0.005 * k.goal) << k.step;
        EXPECT_NEAR(std::stod(firstRowUnder(variableTable, "Value")), tankFor(k.goal), 0.01 * tankFor(k.goal)) << k.step;
        EXPECT_NE(goalTable.Cells[0][0].find(SOLVMOD::OutputStepTimeText(model, k.step, true)), std::string::npos)
            << goalTable.Cells[0][0];
    }
    // A step below 0 is the last solution's.
    std::vector<SOLVMOD::GoalTableEntry> goals = records.GoalEntries();
    std::vector<SOLVMOD::GoalVariableEntry> variables = records.VariableEntries();
    const double last = goals[0].ActualValue;
    SOLVMOD::ReadGoalSeekStepValues(model, SOLVMOD::ScenarioOutputsOf(DocumentRun().network()), -1, goals, variables);
    EXPECT_EQ(goals[0].ActualValue, last);
}

TEST(GoalSeekResults, GoalsAreMetWithinTheirRatioOrDifference) {
    struct Case {
        float goal, reached;
        bool met;
    };
    const Case cases[] = {{0.05f, 0.05004f, true}, {100.0f, 99.4f, false}, {100.0f, 99.6f, true},
                          {100.0f, -100.0f, false}, {0.0f, 0.009f, true}, {0.0f, 0.02f, false}};
    for (const Case& c : cases) {
        GoalSeek::CvqkGoal goal;
        goal.GoalValue = c.goal;
        goal.GoalActualUser = c.reached;
        goal.GoalValueUnits = "psia";
        std::string message;
        EXPECT_EQ(GoalSeek::CheckGoalResult(goal, message), c.met) << c.goal << " / " << c.reached;
        EXPECT_EQ(message.empty(), c.met);
    }
}

TEST(GoalSeekObjective, GoalErrorsByWeighting) {
    struct Case {
        double goal, value, weight;
        int16_t weighting;
        double squared;
    };
    const Case cases[] = {{50, 55, 1, 0, 0.01}, {50, 55, 1, 1, 25}, {0.5, 0.6, 1, 0, 0.01}, {0.5, 0.6, 1, 1, 0.01},
                          {50, 55, 2, 2, 0.04}, {0.5, 0.6, 3, 2, 0.09}, {50, 55, 1, 7, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(GoalError(c.goal, c.value, c.weight, c.weighting), c.squared, 1e-12) << c.goal << " k " << c.weighting;
}

}  // namespace goalseektrialstest
