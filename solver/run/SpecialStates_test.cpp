/*
 * Drives the special state checks with a hand-filled solution instead of a solved network. Each
 * test builds junctions with the small helpers, sets the flows, pressures or loss results that
 * SolvedNetwork is to report, and calls CheckControlAndReliefValves or one of the single checks.
 * It then reads the changed junctions, the lines in the shared record and the returned flag, where
 * false means that a state changed or that checking was skipped for an optimization. Several tests
 * call the check twice to show that a settled network asks for no further solve.
 */
#include "solver/run/SpecialStates.h"

#include "solver/run/RunState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace SOLVMOD {
namespace {

using ::testing::ElementsAre;

// A solved network given junction by junction: controlling kinds, loss-of-control results, pipe-end pressures.
class SolvedNetwork : public SpecialStateSolution {
public:
    // These maps are keyed by the junction's Index, and operator[] supplies a default for a
    // missing key: no loss of control, an open outlet leg, zero pressure or flow. A test therefore
    // sets only what matters to it.
    std::map<int32_t, LossOfControl> loss;
    std::map<int32_t, bool> outletClosed;
    std::map<int32_t, double> inletPressure, outletPressure, pipe2Flow, pipe1Flow, legFlow;
    double dynamicPressure = 0.0, curveRise = 0.0, controlPressure = 0.0;
    int solutionStatusRefreshes = 0;

    // A valve that has failed open (2) is reported as not controlling, which sends it past the
    // loss test to the regain test.
    bool IsControllingPRV(const SpecialJct& j) override { return j.ValveType == 0 && j.ValveState != 2; }
    bool IsControllingPSV(const SpecialJct& j) override { return j.ValveType == 1 && j.ValveState != 2; }
    bool IsControllingFCV(const SpecialJct& j) override { return j.ValveType == 2 && j.ValveState != 2; }
    bool OutletLegClosed(const SpecialJct& j) override { return outletClosed[j.Index]; }
    LossOfControl CheckControlValveLossOfControl(const SpecialJct& j) override { return loss[j.Index]; }
    // The pipe end is ignored and the slot alone chooses the pressure, so the at-junction pressure
    // of pipe 1 is the inlet pressure too.
    double PipeEndPressureStag(const SpecialJct& j, int pipeSlot, PipeEnd) override {
        return pipeSlot == 1 ? inletPressure[j.Index] : outletPressure[j.Index];
    }
    double PipeFlow(const SpecialJct& j, int pipeSlot) override { return pipeSlot == 1 ? pipe1Flow[j.Index] : pipe2Flow[j.Index]; }
    double CheckValveLegFlow(const SpecialJct& j) override { return legFlow[j.Index]; }
    // Type 0 is below 6, so no leg counts as closed in the check valve test.
    int16_t JunctionLegType(const SpecialJct&) override { return 0; }
    double DynamicPressure(const SpecialJct&, int) override { return dynamicPressure; }
    double CompressorCurveRise(const SpecialJct&) override { return curveRise; }
    double CompressorControlPressure(const SpecialJct&, double dynamic) override { return controlPressure + dynamic; }
    int16_t ClosedByStatus(const std::string& closedBy) override { return closedBy.empty() ? 0 : 3; }
    double ConvertFromPsid(double psid, const std::string& units) override { return units == "kPa" ? psid * 6.894757 : psid; }
    // Returning the steady value keeps the setting constant over time.
    double TransientValue(const SpecialJct&, float, double steadyValue) override { return steadyValue; }
    void SetJctSolutionStatus() override { ++solutionStatusRefreshes; }
};

SpecialJct controlValve(int32_t index, int16_t valveType) {
    SpecialJct j;
    j.Index = index;
    j.JctType = kJctControlValve;
    j.TypeName = "Control Valve";
    j.NumberAndName = std::to_string(index);
    j.ValveType = valveType;
    return j;
}

// Internal valve cracking at 10 psid; CrackPressureType 1 makes the check hand back the difference
// for the message.
SpecialJct reliefValve(int32_t index, int16_t state) {
    SpecialJct j;
    j.Index = index;
    j.JctType = kJctReliefValve;
    j.TypeName = "Relief Valve";
    j.NumberAndName = std::to_string(index) + " Vent";
    j.ValveType = kReliefInternal;
    j.ValveState = state;
    j.PrCrackDiff = 10.0;
    j.CrackPressureType = 1;
    return j;
}

SpecialJct checkValve(int32_t index, int16_t state) {
    SpecialJct j;
    j.Index = index;
    j.JctType = kJctCheckValve;
    j.ValveState = state;
    j.DeltaPressureSolver = 1.0;
    return j;
}

class SpecialStatesTest : public ::testing::Test {
protected:
    // The driver's record of the run the checks are made for: it keeps the lines of their changes.
    RunDriverRecord record;
    SolvedNetwork net;
    // Both run descriptions refer to the same record, so lines are found there whichever one a
    // test passes.
    SpecialStateRun steady{record};
    // Starts at 0 with steps of 5 seconds, so index 1 is 5 seconds and index 2 is 10.
    SpecialStateRun extended{record, true, 0, 0.0f, 5.0f};
};

TEST_F(SpecialStatesTest, OnlyTheValveWithTheLargerShortfallFailsInTheFirstPass) {
    std::vector<SpecialJct> jcts{controlValve(1, 0), controlValve(2, 0)};
    // The values are fails, side, reason and shortfall: both valves fail at the outlet, by 4 and
    // by 9 psid.
    net.loss[1] = {true, 2, 3, 4.0};
    net.loss[2] = {true, 2, 3, 9.0};
    EXPECT_FALSE(CheckControlAndReliefValves(jcts, 1, -1, net, steady));
    EXPECT_EQ(jcts[0].ValveState, 0);
    EXPECT_EQ(jcts[0].ModelStatus, 0);
    EXPECT_EQ(jcts[1].ValveState, 1);  // failure action 1: fails closed
    EXPECT_EQ(jcts[1].ModelStatus, 5);
    EXPECT_EQ(jcts[1].SpecialConditionSolver, 1);
    EXPECT_EQ(jcts[1].SolverFailureState, 3);

    // The re-run decides the other one.
    net.loss[2] = {};
    // Valve 2 now has a nonzero status and no longer counts in the search, so valve 1 becomes the
    // worst and fails in its turn.
    EXPECT_FALSE(CheckControlAndReliefValves(jcts, 1, -1, net, steady));
    EXPECT_EQ(jcts[0].ModelStatus, 5);
}

TEST_F(SpecialStatesTest, FailOpenOnTheOutletSideAndTimeMessageInExtendedRuns) {
    std::vector<SpecialJct> jcts{controlValve(4, 1)};
    jcts[0].FailureActionInletSolver = 1;
    jcts[0].FailureActionOutletSolver = 0;
    net.loss[4] = {true, 2, 7, 2.0};
    // In mode 4 with index 2 no worst valve is picked. Side 2 selects the outlet action 0, giving
    // state 2 and status 6; the inlet action 1 would have closed the valve.
    EXPECT_FALSE(CheckControlAndReliefValves(jcts, 4, 2, net, extended));
    EXPECT_EQ(jcts[0].ValveState, 2);
    EXPECT_EQ(jcts[0].ModelStatus, 6);
    ASSERT_EQ(jcts[0].Messages.size(), 1u);
    EXPECT_EQ(jcts[0].Messages[0].second, "Control Valve Junction 4 lost control and failed open at Time: 10 seconds");
}

TEST_F(SpecialStatesTest, AlwaysControlAddsPressureWithoutAChange) {
    std::vector<SpecialJct> jcts{controlValve(1, 0)};
    jcts[0].AlwaysControl = true;
    net.loss[1] = {true, 1, 2, 5.0};
    // True although the loss test fails: the valve only gets status 11 for the added pressure and
    // stays in control, so no new solve is asked for.
    EXPECT_TRUE(CheckControlAndReliefValves(jcts, 1, -1, net, steady));
    EXPECT_EQ(jcts[0].ValveState, 0);
    EXPECT_EQ(jcts[0].ModelStatus, 11);
}

TEST_F(SpecialStatesTest, ClosedOutletLegFailsThePrvAndRefreshesTheSolutionStatus) {
    std::vector<SpecialJct> jcts{controlValve(1, 0)};
    jcts[0].FailureActionInletSolver = 0;
    // No loss result is set, so the failure can come only from the closed leg; its reason is 1.
    net.outletClosed[1] = true;
    EXPECT_FALSE(CheckControlAndReliefValves(jcts, 1, -1, net, steady));
    EXPECT_EQ(jcts[0].ModelStatus, 6);
    EXPECT_EQ(jcts[0].SolverFailureState, 1);
    EXPECT_EQ(net.solutionStatusRefreshes, 1);
}

TEST_F(SpecialStatesTest, ReliefValveOpensWithItsMessageInTheCrackingUnit) {
    const struct {
        std::string units;
        std::string text;
    } cases[] = {{"psid", "12.5 psid"}, {"kPa", "86.1845 kPa"}};
    for (const auto& c : cases) {
        // The rows share the fixture's record, so it is reset for each; otherwise the second row
        // would find two lines and a higher count.
        record = RunDriverRecord{};
        std::vector<SpecialJct> jcts{reliefValve(5, 1)};
        jcts[0].CrackPressureUnits = c.units;
        // The drop is 112.5 - 100 = 12.5, above the cracking difference of 10. In kPa that is 12.5
        // * 6.894757 = 86.1844625, shown with six digits as 86.1845.
        net.inletPressure[5] = 112.5;
        net.outletPressure[5] = 100.0;
        EXPECT_FALSE(CheckControlAndReliefValves(jcts, 1, -1, net, steady));
        EXPECT_EQ(jcts[0].ModelStatus, 7);
        EXPECT_EQ(jcts[0].ValveState, 0);
        EXPECT_THAT(record.SpecialStateMessages,
                    ElementsAre("Relief Valve at Junction 5 Vent opened because the pressure difference across valve "
                                "when closed was " + c.text));
        EXPECT_EQ(record.SpecialStateChangeCount, 1);
    }
}

// The difference each kind of relief valve compares with its cracking difference, in each state: what the
// optimized valves' check reads as well.
TEST_F(SpecialStatesTest, ReliefValvePressureDifferenceFollowsTheKindAndTheState) {
    const struct {
        int16_t kind, state;
        double difference;
    } cases[] = {
        {kReliefInternal, 1, 12.5},     // pipe 1's outlet over pipe 2's inlet
        {kReliefInternal, 0, 12.5},
        {kReliefAtExit, 1, 52.5},       // pipe 1 at the junction over the exit pressure
        {kReliefAtExit, 0, 52.5},
        {kReliefInlineExit, 1, 30.0},   // the junction over the exit pressure
        {kReliefInlineExit, 0, -18.0},  // the discharge loss, signed by the discharge flow
        {0, 1, 0.0},
    };
    net.inletPressure[5] = 112.5;
    net.outletPressure[5] = 100.0;
    for (const auto& c : cases) {
        SpecialJct j = reliefValve(5, c.state);
        j.ValveType = c.kind;
        // With the exit at 60, the at-exit valve gives 112.5 - 60 = 52.5 and the closed inline
        // valve 90 - 60 = 30. The open inline valve gives 2 * 9 with the sign of the flow, -18,
        // and the unknown kind 0 gives 0.
        j.JctExitPressure = 60.0;
        j.OutputPressureStag = 90.0;
        j.RSpray = 2.0;
        j.MDotSpray = -3.0;
        EXPECT_DOUBLE_EQ(ReliefValvePressureDifference(j, net), c.difference) << c.kind << " " << c.state;
    }
}

TEST_F(SpecialStatesTest, OpenReliefValveThatWouldCloseCyclesWithFourLines) {
    std::vector<SpecialJct> jcts{reliefValve(5, 0)};
    net.inletPressure[5] = 104.0;
    net.outletPressure[5] = 100.0;
    // The drop of 4 is below 10, so the open valve would close. That is reported as a cycle with
    // status 8, and the result stays true so that the solve is not repeated.
    EXPECT_TRUE(CheckControlAndReliefValves(jcts, 1, -1, net, steady));
    EXPECT_EQ(jcts[0].ModelStatus, 8);
    const std::string indent(15, ' ');
    EXPECT_THAT(record.SpecialStateMessages,
                ElementsAre("***WARNING***Unique solution not possible - Relief valve cycles.",
                            indent + "If relief valve at Junction 5 Vent is closed the upstream pressure is higher than "
                                     "cracking pressure.",
                            indent + "But when the valve is open, the upstream pressure is lower than cracking pressure "
                                     "and the valve would close.",
                            indent + "Pressure = 4 psid"));
}

TEST_F(SpecialStatesTest, CheckValvesCloseOnReverseFlowAndAClosedOneChangesNothing) {
    std::vector<SpecialJct> jcts{checkValve(1, 0), checkValve(2, 1)};
    net.legFlow[1] = -3.0;
    // The drop of 20 exceeds the re-opening difference of 1, so only the rule that a closed valve
    // is left alone keeps valve 2 shut.
    net.inletPressure[2] = 120.0;  // would pass the re-opening test
    net.outletPressure[2] = 100.0;
    EXPECT_FALSE(CheckControlAndReliefValves(jcts, 1, -1, net, extended));
    EXPECT_EQ(jcts[0].ValveState, 1);
    EXPECT_EQ(jcts[0].ModelStatus, 5);
    EXPECT_EQ(jcts[1].ValveState, 1);

    // Nothing left to change: the solve is not repeated.
    EXPECT_TRUE(CheckControlAndReliefValves(jcts, 1, -1, net, extended));
    // Asked directly, the single check does report the closed valve as ready to open, but only for
    // an extended-time run; the pass above leaves that answer unused.
    EXPECT_TRUE(CheckCheckValveStateChange(jcts[1], net, extended));
    EXPECT_FALSE(CheckCheckValveStateChange(jcts[1], net, steady));
}

TEST_F(SpecialStatesTest, FailedFlowControlValveRegainsControlInLaterSteps) {
    std::vector<SpecialJct> jcts{controlValve(3, 2)};
    // State 2 with SpecialConditionSolver 2 is what a fail-open action leaves behind, and the only
    // failed state from which a flow control valve can return.
    jcts[0].ValveState = 2;
    jcts[0].SpecialConditionSolver = 2;
    jcts[0].FlowControlSteady = 10.0;
    net.pipe1Flow[3] = 12.0;
    EXPECT_TRUE(CheckControlAndReliefValves(jcts, 4, 0, net, extended));  // the start time: no regain
    // At 5 seconds the flow of 12 exceeds the setting of 10, so the valve regains control and
    // FlowJct becomes the setting, not the flow.
    EXPECT_FALSE(CheckControlAndReliefValves(jcts, 4, 1, net, extended));
    EXPECT_EQ(jcts[0].ValveState, 0);
    EXPECT_EQ(jcts[0].FlowJct, 10.0);
    EXPECT_EQ(jcts[0].Messages.back().second, "Control Valve Junction 3 regained control at Time: 5 seconds");

    // From the user's special condition without transient data it never regains control.
    jcts[0].ValveState = 2;
    jcts[0].SpecialConditionSolver = 2;
    // TransientExists is still false, so this special condition alone blocks the return, with the
    // flow unchanged at 12.
    jcts[0].SpecialCondition = 2;
    EXPECT_TRUE(CheckControlAndReliefValves(jcts, 4, 1, net, extended));
}

TEST_F(SpecialStatesTest, CurveCompressorTakesUpDischargeControl) {
    SpecialJct fan;
    fan.Index = 7;
    // Not one of the control, check or relief valve types, so the junction reaches the compressor
    // test.
    fan.JctType = 17;
    fan.CompressorType = 0;
    fan.IsControlDischargePressure = true;
    fan.ControlIfExceeded = 1;
    fan.OutputPressureStag = 50.0;
    std::vector<SpecialJct> jcts{fan};
    net.curveRise = 30.0;
    net.controlPressure = 75.0;
    // 50 + 30 = 80 exceeds the control pressure of 75, since the dynamic pressure is 0.
    EXPECT_FALSE(CheckControlAndReliefValves(jcts, 1, -1, net, steady));
    EXPECT_TRUE(jcts[0].IsCompressorControlling);
    // The compressor is controlling now and is passed over, so the same figures no longer count as
    // a change.
    EXPECT_TRUE(CheckControlAndReliefValves(jcts, 1, -1, net, steady));
}

TEST_F(SpecialStatesTest, OptimizationChecksNothingAndReportsAChange) {
    std::vector<SpecialJct> jcts{checkValve(1, 0)};
    net.legFlow[1] = -3.0;
    // Optimization type 4 returns before any junction is looked at, so the valve stays open
    // despite its reverse flow.
    EXPECT_FALSE(CheckControlAndReliefValves(jcts, 1, -1, net, SpecialStateRun{record, false, 4, 0, 0}));
    EXPECT_EQ(jcts[0].ValveState, 0);
}

// The lines of a change go into the record the checks are handed, not into the run that happens to be current.
TEST_F(SpecialStatesTest, TheLinesGoIntoTheRecordHandedWhileAnotherRunIsCurrent) {
    // A second run exists while the checks are made; its own driver record must stay empty with a
    // count of 0.
    RunState other;
    std::vector<SpecialJct> jcts{reliefValve(5, 1)};
    net.inletPressure[5] = 112.5;
    net.outletPressure[5] = 100.0;
    EXPECT_FALSE(CheckControlAndReliefValves(jcts, 1, -1, net, steady));
    EXPECT_EQ(record.SpecialStateMessages.size(), 1u);
    EXPECT_EQ(record.SpecialStateChangeCount, 1);
    EXPECT_TRUE(other.driver().SpecialStateMessages.empty());
    EXPECT_EQ(other.driver().SpecialStateChangeCount, 0);
}

}  // namespace
}  // namespace SOLVMOD
