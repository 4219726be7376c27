// Junctions with a state of their own in whole runs of small air models through the run driver: control
// valves that hold, lose control or add pressure, and relief valves that open or cycle. Every answer is checked
// against the isothermal pipe-flow hand calculation of PipeFlowHandCalculation.h.
#include "solver/connect/AirModelTestSupport.h"
#include "solver/connect/JunctionSolverConnections.h"
#include "solver/connect/SpecialStateConnection.h"

#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionTextColumns.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/SolvedGeneralChecks.h"
#include "solver/results/ValveStateWarnings.h"
#include "solver/setup/CompressorControl.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "testsupport/OwnObject.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace SOLVMOD {
namespace special_run {

constexpr double kD = 2.0 / 12.0, kL = 200.0, kF = 0.02, kT = 529.67;  // ft, ft, Darcy f, deg. R (70 deg. F)

// The stagnation pressure after `pipes` equal pipes in series carrying W, with no loss between them.
double afterPipes(double P0, double W, int pipes) {
    double P = P0;
    for (int i = 0; i < pipes && std::isfinite(P); ++i) P = handcalc::IsothermalOutletStagnation(P, kT, W, kD, kL, kF);
    return P;
}

// The flow (lbm/s) that `pipes` equal pipes in series carry from P0 down to P1 (psia), by bisection on the
// hand calculation; a flow the pipes cannot pass counts as too much.
double flowBetween(double P0, double P1, int pipes) {
    double low = 0.0, high = 20.0;
    for (int i = 0; i < 200; ++i) {
        const double W = 0.5 * (low + high);
        const double P = afterPipes(P0, W, pipes);
        if (std::isfinite(P) && P > P1) low = W;
        else high = W;
    }
    return 0.5 * (low + high);
}

const char* const kRerun = "Re-running Solver because one or more special junction states changed...";

class SpecialStateRun : public AirModelTest {
protected:
    // Tank J1 of `upstream` psia -P1-> control valve J2 -P2-> tank J3 of `downstream` psia; the valve has no
    // loss of its own when open and takes the failure action it is given, not the default one.
    CJctControlValve& controlValve(float upstream, float downstream, int16_t kind, float setting, const char* units) {
        airTank(1, upstream);
        CJctControlValve& valve = as<CJctControlValve>(add(9, 2));
        airTank(3, downstream);
        frictionPipe(1, 1, 2, kD, kL, static_cast<float>(kF));
        frictionPipe(2, 2, 3, kD, kL, static_cast<float>(kF));
        valve.ValveType = kind;
        valve.ControlValue = setting;
        valve.ControlUnits = units;
        valve.Stagnation = 0;
        valve.AlwaysControl = false;
        valve.UseDefaultFailureAction = false;
        valve.FailureActionInlet = ControlValveAction::OpenFully;
        valve.FailureActionOutlet = ControlValveAction::OpenFully;
        valve.LossType = ControlValveLoss::NoLoss;
        return valve;
    }
    // Tank J1 of 100 psia -P1-> relief valve J2 discharging to `back` psia, cracking at `crack` psid, of loss
    // factor K when open.
    CJctReliefValve& reliefValve(float back, float crack, float K) {
        airTank(1, 100.0f);
        CJctReliefValve& valve = as<CJctReliefValve>(add(21, 2));
        frictionPipe(1, 1, 2, kD, kL, static_cast<float>(kF));
        valve.ValveType = ReliefValveKind::AtExit;
        valve.CrackPressureType = 1;
        valve.CrackPressure = crack;
        valve.CrackPressureUnits = "psid";
        valve.BackPressure = back;
        valve.BackPressureUnits = "psia";
        valve.LossType = 1;
        valve.LossValueUser(K);
        return valve;
    }
    void run() {
        const RunOutcome outcome = RunModel(state_, model);
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(state_.flow().SolverStatus) << " / "
                                     << state_.connection().State.Message;
        // After a change of state the line goes on to point at the valve statuses.
        const auto& messages = lines();
        ASSERT_TRUE(std::any_of(messages.begin(), messages.end(),
                                [](const std::string& line) { return line.rfind("Calculations converged.", 0) == 0; }));
    }
    // The lines the run told while no window showed them.
    const std::vector<std::string>& lines() { return state_.solveParts().report->Messages; }
    bool recorded(const std::string& line) {
        const auto& messages = lines();
        return std::find(messages.begin(), messages.end(), line) != messages.end();
    }
    const std::vector<std::string>& stateLines() { return state_.driver().SpecialStateMessages; }
    SetupNetwork& net() { return state_.network(); }
    double flow(int pipe) { return net().Pipe(pipe).OutputFlowPipe; }
    double inletOf(int pipe) { return state_.flow().Pipes[static_cast<size_t>(pipe)].OutputPressureStag[1]; }
    double outletOf(int pipe) { return state_.flow().Pipes[static_cast<size_t>(pipe)].OutputPressureStag[2]; }
    std::string status(int jct) { return JunctionStatusText(net().Jct(jct).ModelStatus, net().Jct(jct).JctClosedBy); }

    // The run the tests solve, and the checks the program installs for solves handed none, serving it.
    RunState state_;
    NetworkSpecialStates checks_{state_.driver()};
    Link<SpecialJunctionStates>::Scoped states{&checks_};
};

// Fed from 100 psia, a pressure-reducing valve set to 60 psia holds 60 downstream: pipe 2 passes the flow of
// 200 ft from 60 down to the 30 psia tank, and pipe 1 loses what that flow loses from 100 psia.
TEST_F(SpecialStateRun, APressureReducingValveWithEnoughSupplyHoldsItsSetPoint) {
    controlValve(100.0f, 30.0f, ControlValveKind::PRV, 60.0f, "psia");
    run();
    const double W = flowBetween(60.0, 30.0, 1);
    EXPECT_EQ(net().Jct(2).ModelStatus, 0);
    EXPECT_EQ(net().Jct(2).State, 0);
    EXPECT_EQ(status(2), "Normal");
    EXPECT_NEAR(inletOf(2), 60.0, 0.1);
    EXPECT_NEAR(flow(2), W, 0.02 * W);
    EXPECT_NEAR(outletOf(1), afterPipes(100.0, flow(1), 1), 0.2);
    EXPECT_FALSE(recorded(kRerun));
}

struct FailureCase {
    int16_t action;
    int16_t modelStatus, state;
    const char* text;
};
class ControlValveFailure : public SpecialStateRun, public ::testing::WithParamInterface<FailureCase> {};

// Fed from 58 psia, the valve set to 60 psia cannot hold it: it fails by its action on the inlet side. Open, it
// passes what both pipes carry from 58 to the 50 psia tank with no loss between them; closed, nothing flows.
TEST_P(ControlValveFailure, APressureReducingValveShortOfSupplyFailsByItsAction) {
    const FailureCase c = GetParam();
    CJctControlValve& valve = controlValve(58.0f, 50.0f, ControlValveKind::PRV, 60.0f, "psia");
    valve.FailureActionInlet = c.action;
    run();
    EXPECT_EQ(net().Jct(2).ModelStatus, c.modelStatus);
    EXPECT_EQ(net().Jct(2).State, c.state);
    EXPECT_EQ(status(2), c.text);
    EXPECT_EQ(model.JunctionList().Junctions[2]->ModelStatus, c.modelStatus);
    EXPECT_TRUE(recorded(kRerun));
    const double W = c.action == ControlValveAction::OpenFully ? flowBetween(58.0, 50.0, 2) : 0.0;
    EXPECT_NEAR(flow(1), W, 0.02 * W + 1e-9);
    EXPECT_NEAR(flow(2), W, 0.02 * W + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Actions, ControlValveFailure,
                         ::testing::Values(FailureCase{ControlValveAction::OpenFully, 6, 2, "Failed Open"},
                                           FailureCase{ControlValveAction::Close, 5, 1, "Failed Closed"}));

// With "always control" the valve fed from 58 psia adds the pressure it lacks: it still holds 60 psia, shows
// "Failed - Added Pressure" and the solve is not repeated for it.
TEST_F(SpecialStateRun, AValveThatAlwaysControlsAddsPressure) {
    CJctControlValve& valve = controlValve(58.0f, 50.0f, ControlValveKind::PRV, 60.0f, "psia");
    valve.AlwaysControl = true;
    run();
    EXPECT_EQ(net().Jct(2).ModelStatus, code(ModelStatusCode::FailedAddedPressure));
    EXPECT_EQ(net().Jct(2).State, 0);
    EXPECT_EQ(status(2), "Failed - Added Pressure");
    const double W = flowBetween(60.0, 50.0, 1);
    EXPECT_NEAR(inletOf(2), 60.0, 0.1);
    EXPECT_NEAR(flow(2), W, 0.02 * W);
    EXPECT_NEAR(outletOf(1), afterPipes(58.0, flow(1), 1), 0.2);
    EXPECT_FALSE(recorded(kRerun));
    // The output says so among its critical warnings, with the pressure added.
    GeneralOutputLists lists;
    const ValveWarningInputs in = SolvedValveWarningInputs(state_.solveParts(), true, 4, "psid");
    // The valve alone: the tanks beside it have no line to give.
    ASSERT_EQ(in.JunctionsByNumber.size(), 1u);
    EXPECT_EQ(in.JunctionsByNumber[0].Number, 2);
    ListValveStateWarnings(in, lists);
    std::string warnings;
    for (const std::string& line : lists.GeneralWarnings) warnings += line + "\n";
    EXPECT_NE(warnings.find("PRV could not control pressure at Junction 2"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("Pressure was added to achieve control pressure"), std::string::npos) << warnings;
}

// A flow-control valve set to 20% more than the two pipes can carry from 100 to 30 psia with the valve wide
// open cannot reach its flow: it fails open and passes what the pipes carry.
TEST_F(SpecialStateRun, AFlowControlValveThatCannotReachItsFlowFailsOpen) {
    const double W = flowBetween(100.0, 30.0, 2);
    controlValve(100.0f, 30.0f, ControlValveKind::FCV, static_cast<float>(1.2 * W), "lbm/sec");
    run();
    EXPECT_EQ(net().Jct(2).ModelStatus, code(ModelStatusCode::FailedOpen));
    EXPECT_EQ(status(2), "Failed Open");
    EXPECT_NEAR(flow(1), W, 0.02 * W);
    EXPECT_TRUE(recorded(kRerun));
}

// The same valve set below what the pipes carry holds its flow.
TEST_F(SpecialStateRun, AFlowControlValveWithinReachHoldsItsFlow) {
    const double W = 0.8 * flowBetween(100.0, 30.0, 2);
    controlValve(100.0f, 30.0f, ControlValveKind::FCV, static_cast<float>(W), "lbm/sec");
    run();
    EXPECT_EQ(net().Jct(2).ModelStatus, 0);
    EXPECT_NEAR(flow(1), W, 1e-3 * W);
    EXPECT_FALSE(recorded(kRerun));
}

// The run handed is solved, and keeps the lines of its state changes and of its report, while another run is
// the current one: nothing reaches the other run.
TEST_F(SpecialStateRun, TheRunHandedKeepsItsStateChangesWhileAnotherRunIsCurrent) {
    reliefValve(60.0f, 20.0f, 150.0f);
    RunState other;
    run();
    EXPECT_EQ(net().Jct(2).ModelStatus, code(ModelStatusCode::CrackedOpen));
    EXPECT_EQ(stateLines().size(), 1u);
    EXPECT_EQ(state_.driver().SpecialStateChangeCount, 1);
    EXPECT_TRUE(recorded(kRerun));
    EXPECT_TRUE(other.driver().SpecialStateMessages.empty());
    EXPECT_EQ(other.network().NumJcts(), 0);
}

// Closed, the relief valve sees the whole 100 psia of the tank against its 60 psia back pressure: 40 psid is
// above its 20 psid, so it opens and says why. Open with a large loss it still sees more than 20 psid and
// stays open; the pipe passes the flow its friction allows for the drop it shows.
TEST_F(SpecialStateRun, AReliefValveAboveItsCrackingDifferenceOpens) {
    reliefValve(60.0f, 20.0f, 150.0f);
    run();
    EXPECT_EQ(net().Jct(2).ModelStatus, code(ModelStatusCode::CrackedOpen));
    EXPECT_EQ(net().Jct(2).State, 0);
    ASSERT_FALSE(stateLines().empty());
    EXPECT_EQ(stateLines().front(),
              "Relief Valve at Junction 2 opened because the pressure difference across valve when closed was 40 psid");
    EXPECT_EQ(stateLines().size(), 1u);
    ASSERT_GT(flow(1), 0.01);
    EXPECT_GT(outletOf(1) - 60.0, 20.0);
    EXPECT_NEAR(outletOf(1), afterPipes(100.0, flow(1), 1), 0.2);
}

// The pipe table shows the pipe ahead of a relief valve with its pressures and temperatures, open or shut: open it
// flows from the tank at 100 psia and 70 deg. F down by its friction; shut it stands still at the tank's state.
TEST_F(SpecialStateRun, ThePipeAheadOfAReliefValveHasItsPressuresAndTemperatures) {
    const struct {
        float crack;
        bool open;
    } cases[] = {{20.0f, true}, {50.0f, false}};
    for (const auto& c : cases) {
        reliefValve(60.0f, c.crack, 150.0f);
        run();
        ASSERT_EQ(net().Jct(2).State, c.open ? 0 : 1) << c.crack;
        EXPECT_EQ(state_.flow().Pipes[1].SolutionStatus, 0) << c.crack;
        const double outlet = c.open ? afterPipes(100.0, flow(1), 1) : 100.0;
        // Pressure stagnation inlet and outlet (psia), temperature stagnation inlet and outlet (deg. R).
        const struct {
            int16_t id;
            const char* units;
            double expected, within;
        } columns[] = {{11, "psia", 100.0, 0.01}, {12, "psia", outlet, 0.2}, {35, "deg. R", kT, 0.5}, {36, "deg. R", kT, 0.5}};
        for (const auto& column : columns) {
            std::vector<double> values;
            GetPipeOutputValues(state_.solveParts(), nullptr, values, column.id, column.units, 1, 0, 1, -1, 0, 0);
            ASSERT_GE(values.size(), 2u);
            EXPECT_NEAR(values[1], column.expected, column.within) << "parameter " << column.id << ", crack " << c.crack;
        }
        clearModel();
    }
}

// Below its cracking difference the valve stays shut and passes nothing.
TEST_F(SpecialStateRun, AReliefValveBelowItsCrackingDifferenceStaysShut) {
    reliefValve(60.0f, 50.0f, 150.0f);
    run();
    EXPECT_EQ(net().Jct(2).ModelStatus, 0);
    EXPECT_EQ(net().Jct(2).State, 1);
    EXPECT_TRUE(stateLines().empty());
    EXPECT_NEAR(flow(1), 0.0, 1e-9);
}

// Closed the valve sees 40 psid, above its 35; open with a small loss the pipe's friction takes most of the
// 40 psi and the valve sees less than 35, so it would close again: it cycles, is left open and marked, and
// the four warning lines follow the line of its opening.
TEST_F(SpecialStateRun, AReliefValveThatWouldCloseOnceOpenCycles) {
    reliefValve(60.0f, 35.0f, 1.0f);
    run();
    EXPECT_EQ(net().Jct(2).ModelStatus, code(ModelStatusCode::Indeterminent));
    EXPECT_EQ(status(2), "Indeterminent");
    ASSERT_EQ(stateLines().size(), 5u);
    const std::string indent(15, ' ');
    EXPECT_EQ(stateLines()[1], "***WARNING***Unique solution not possible - Relief valve cycles.");
    EXPECT_EQ(stateLines()[2],
              indent + "If relief valve at Junction 2 is closed the upstream pressure is higher than cracking pressure.");
    EXPECT_EQ(stateLines()[3], indent + "But when the valve is open, the upstream pressure is lower than "
                                                "cracking pressure and the valve would close.");
    // The difference the open valve sees: the pipe's outlet over the back pressure, below 35 psid.
    const double seen = outletOf(1) - 60.0;
    EXPECT_LT(seen, 35.0);
    const std::string last = stateLines()[4];
    ASSERT_EQ(last.rfind(indent + "Pressure = ", 0), 0u) << last;
    EXPECT_NEAR(std::stod(last.substr(indent.size() + 11)), seen, 1e-3 * 40.0);
    // The pipe passes what its friction allows for the drop it shows.
    EXPECT_NEAR(outletOf(1), afterPipes(100.0, flow(1), 1), 0.3);
}

// Tank J1 of 100 psia -P1-> curve compressor J2 (rise 30 - 0.1 Q psid, Q in lbm/min) -P2-> tank J3 of 110 psia,
// with discharge pressure control at 112 psia once the discharge exceeds it. On its curve alone the machine
// would pass about 0.83 lbm/sec and discharge near 117.7 psia (each pipe losing about 7 psi), above the
// setting: it takes control, and the discharge pipe then passes the flow of 112 down to 110 psia.
TEST_F(SpecialStateRun, ACurveCompressorAboveItsDischargeSettingTakesControl) {
    airTank(1, 100.0f);
    CJctCompressor& machine = curveCompressor(2, 30.0f, -0.1f);
    machine.ControlType(CompressorControl::DischargePressure);
    machine.ControlValue = 112.0f;
    machine.ControlUnits = "psia";
    machine.ControlIfExceeded(1);
    airTank(3, 110.0f);
    frictionPipe(1, 1, 2, kD, kL, static_cast<float>(kF));
    frictionPipe(2, 2, 3, kD, kL, static_cast<float>(kF));
    // The hand calculation of the machine on its curve alone: the flow at which both pipes and the rise meet
    // the tanks; its discharge must lie above the setting for the case to mean anything.
    double low = 0.0, high = 4.0;
    for (int i = 0; i < 100; ++i) {
        const double W = 0.5 * (low + high);
        const double discharge = afterPipes(100.0, W, 1) + 30.0 - 0.1 * W * 60.0;
        const double end = afterPipes(discharge, W, 1);
        (std::isfinite(end) && end > 110.0 ? low : high) = W;
    }
    ASSERT_GT(afterPipes(100.0, low, 1) + 30.0 - 0.1 * low * 60.0, 114.0);
    run();
    EXPECT_EQ(net().Jct(2).ControlState, static_cast<int16_t>(PUMPMod::CompressorControlState::ConditionalControlling));
    EXPECT_TRUE(machine.IsCompressorControlling());
    EXPECT_TRUE(recorded(kRerun));
    const double W = flowBetween(112.0, 110.0, 1);
    EXPECT_NEAR(inletOf(2), 112.0, 0.3);
    EXPECT_NEAR(flow(2), W, 0.05 * W);
}

// A model whose run asks for goal seek, with no goal seek built in, is not solved as a plain model: the run
// fails with the message that names what it could not do, and never reports convergence.
TEST_F(SpecialStateRun, AModelAskingForGoalSeekFailsWithItsMessage) {
    controlValve(100.0f, 30.0f, ControlValveKind::PRV, 60.0f, "psia");
    const int16_t saved = model.Files().VqkAccess;
    model.Files().VqkAccess = 1;
    const RunOutcome outcome = RunModel(state_, model);
    model.Files().VqkAccess = saved;
    ASSERT_TRUE(outcome.Ran);
    EXPECT_EQ(outcome.Status, code(RunStatusCode::GoalSeekSetup));
    const auto& messages = lines();
    EXPECT_TRUE(std::none_of(messages.begin(), messages.end(),
                             [](const std::string& line) { return line.find("converged") != std::string::npos; }));
    ASSERT_FALSE(answers->messages.empty());
    EXPECT_EQ(answers->messages.front().text, kGoalSeekUnavailable);
}

// Between runs the loss data are prepared again from the model's junctions: a valve whose loss factor was
// changed after a run takes the new one when the set-up applies the pipes' design factors.
TEST_F(SpecialStateRun, TheSetUpPreparesTheLossDataAgainFromTheModel) {
    airTank(1, 100.0f);
    CJctValve& valve = as<CJctValve>(add(8, 2));
    airTank(3, 90.0f);
    frictionPipe(1, 1, 2, kD, kL, static_cast<float>(kF));
    frictionPipe(2, 2, 3, kD, kL, static_cast<float>(kF));
    valve.LossType = ValveLossModel::ConstantK;
    valve.LossValueUser(2.0f);
    run();
    ASSERT_FLOAT_EQ(state_.losses().jct(2).JctLossCoefficients[0], 2.0f);
    valve.LossValueUser(5.0f);
    ApplyPipeLossDesignFactors(state_.solveParts(), state_.setupParts());
    EXPECT_FLOAT_EQ(state_.losses().jct(2).JctLossCoefficients[0], 2.0f);  // nothing prepares them without the link
    // The preparation installed for the program works on the set-up parts it is handed.
    Link<LossDataPreparation>::Scoped preparation{&testsupport::Own<ModelLossDataPreparation>()};
    ApplyPipeLossDesignFactors(state_.solveParts(), state_.setupParts());
    EXPECT_FLOAT_EQ(state_.losses().jct(2).JctLossCoefficients[0], 5.0f);
}

}  // namespace special_run
}  // namespace SOLVMOD
