#include "solver/run/StateUpdates.h"

#include "solver/run/RunState.h"

#include <gtest/gtest.h>

#include <map>

namespace SOLVMOD {
namespace {

class Solution : public SpecialStateSolution {
public:
    std::map<int32_t, double> inletPressure, outletPressure, pipe1Flow;
    bool controlValveFails = false;
    bool IsControllingPRV(const SpecialJct&) override { return controlValveFails; }
    bool IsControllingPSV(const SpecialJct&) override { return false; }
    bool IsControllingFCV(const SpecialJct&) override { return false; }
    bool OutletLegClosed(const SpecialJct&) override { return false; }
    LossOfControl CheckControlValveLossOfControl(const SpecialJct&) override {
        return controlValveFails ? LossOfControl{true, 2, 1, 5.0} : LossOfControl{};
    }
    double PipeEndPressureStag(const SpecialJct& j, int slot, PipeEnd) override {
        return slot == 1 ? inletPressure[j.Index] : outletPressure[j.Index];
    }
    double PipeFlow(const SpecialJct& j, int) override { return pipe1Flow[j.Index]; }
    double CheckValveLegFlow(const SpecialJct&) override { return 1.0; }
    int16_t JunctionLegType(const SpecialJct&) override { return 0; }
    double DynamicPressure(const SpecialJct&, int) override { return 0; }
    double CompressorCurveRise(const SpecialJct&) override { return 0; }
    double CompressorControlPressure(const SpecialJct&, double) override { return 0; }
    int16_t ClosedByStatus(const std::string&) override { return 0; }
    double ConvertFromPsid(double psid, const std::string&) override { return psid; }
    double TransientValue(const SpecialJct&, float, double steady) override { return steady; }
    void SetJctSolutionStatus() override {}
};

class Refresh : public StateRefresh {
public:
    int rebuilds = 0, refreshes = 0;
    bool lastFixedFlow = false, lastSetPressure = false;
    bool HasVariableLeg(const StateJct&) override { return false; }
    void SetSolverLossValue(StateJct& j, double position) override {
        j.Cv1Solver = 10.0 * (1.0 - position);
        j.Cv2Solver = 10.0 * position;
    }
    void TransientUpdate(StateJct&) override {}
    void RebuildAfterStateChange() override { ++rebuilds; }
    void RefreshAfterDataChange(bool fixedFlow, bool setPressure) override {
        ++refreshes;
        lastFixedFlow = fixedFlow;
        lastSetPressure = setPressure;
    }
};

class StateUpdatesTest : public ::testing::Test {
protected:
    int16_t update(float t0, int32_t k) { return UpdateSpecialJunctionStates(jcts, t0, k, 0, solution, refresh, run, 100.0f); }
    std::vector<StateJct> jcts;
    Solution solution;
    Refresh refresh;
    RunDriverRecord record;
    SpecialStateRun run{record, true, 0, 0.0f, 10.0f};
};

TEST(ValuesAgree, SignAndRatio) {
    EXPECT_TRUE(ValuesAgree(0.0, 0.0));
    EXPECT_FALSE(ValuesAgree(0.0, 1e-12));
    EXPECT_FALSE(ValuesAgree(-1.0, 1.0));
    EXPECT_TRUE(ValuesAgree(100.0, 100.0009));
    EXPECT_FALSE(ValuesAgree(100.0, 100.01));
}

TEST_F(StateUpdatesTest, AssignedFlowSwitchesOffAtZeroAndBackOn) {
    StateJct flow;
    flow.Index = 1;
    flow.JctType = kJctAssignedFlowType;
    flow.SteadyFlow = 4.0;
    flow.FlowJct = 4.0;
    flow.Data.TransientExists = true;
    flow.Data.TransientData[0] = {{0, 10, 20, 30}, {4, 4, 0, 3}, false};
    jcts = {flow};
    update(0.0f, 0);  // t = 10: unchanged
    EXPECT_EQ(refresh.refreshes, 1);
    EXPECT_FALSE(refresh.lastFixedFlow);
    update(10.0f, 1);  // t = 20: flow 0
    EXPECT_EQ(jcts[0].SpecialConditionSolver, 1);
    EXPECT_EQ(jcts[0].FlowJct, 0.0);
    EXPECT_EQ(refresh.rebuilds, 1);
    update(20.0f, 2);  // t = 30: flow back
    EXPECT_EQ(jcts[0].SpecialConditionSolver, 0);
    EXPECT_EQ(jcts[0].FlowJct, 3.0);
    EXPECT_EQ(refresh.rebuilds, 2);

    jcts[0].Position = 1;
    update(20.0f, 2);
    EXPECT_EQ(jcts[0].FlowJct, -3.0);
    EXPECT_TRUE(refresh.lastFixedFlow);
}

TEST_F(StateUpdatesTest, ClosedCheckValveReopensOnForwardFlowWithItsMessage) {
    StateJct valve;
    valve.Index = 2;
    valve.JctType = kJctCheckValve;
    valve.TypeName = "Check Valve";
    valve.NumberAndName = "2";
    valve.ValveState = 1;
    valve.ModelStatus = 5;
    valve.DeltaPressureSolver = 2.0;
    jcts = {valve};
    solution.inletPressure[2] = 105.0;
    solution.outletPressure[2] = 100.0;
    update(30.0f, 3);
    EXPECT_EQ(jcts[0].ValveState, 0);
    EXPECT_EQ(jcts[0].ModelStatus, 0);
    ASSERT_FALSE(jcts[0].Messages.empty());
    EXPECT_EQ(jcts[0].Messages.back().second, "Check Valve Junction 2 reopened on forward flow at Time: 40 seconds");
    EXPECT_GE(refresh.rebuilds, 1);
}

TEST_F(StateUpdatesTest, SprayHolesApplyOnceToItsOwnAreaEveryStep) {
    StateJct spray;
    spray.Index = 3;
    spray.JctType = kJctSpray;
    spray.LossType = 1;
    spray.SteadyCdA = 0.02;
    spray.CdASolver = 0.02 * 5.0;
    spray.SpargerHolesSolver = 5.0;
    spray.Data.TransientExists = true;
    jcts = {spray};
    for (int32_t k = 0; k < 4; ++k) update(10.0f * static_cast<float>(k), k);
    EXPECT_DOUBLE_EQ(jcts[0].CdASolver, 0.1);
}

TEST_F(StateUpdatesTest, SprayWithTimeDataClosesAtZeroArea) {
    StateJct spray;
    spray.Index = 3;
    spray.JctType = kJctSpray;
    spray.LossType = 0;
    spray.SteadyCdA = 0.02;
    spray.SpargerHolesSolver = 2.0;
    spray.ExitPressureSolver = 14.7;
    spray.Data.TransientExists = true;
    spray.Data.TransientData[0] = {{0, 10}, {0.02, 0.0}, false};
    jcts = {spray};
    update(0.0f, 0);
    EXPECT_EQ(jcts[0].SpecialConditionSolver, 1);
    EXPECT_EQ(jcts[0].RSpray, -1.0);
    EXPECT_EQ(jcts[0].OutputPressureStag, 14.7);
}

TEST_F(StateUpdatesTest, PrvSetPressureFollowsItsDataAndSetsThePressures) {
    StateJct prv;
    prv.Index = 4;
    prv.JctType = kJctControlValve;
    prv.ValveType = 0;
    prv.PressureControlSolver = 50.0;
    prv.Data.TransientExists = true;
    prv.Data.TransientData[0] = {{0, 100}, {50, 150}, false};
    jcts = {prv};
    update(40.0f, 4);
    EXPECT_DOUBLE_EQ(jcts[0].PrSet, 100.0);
    EXPECT_DOUBLE_EQ(jcts[0].OutputPressureStag, 100.0);
    EXPECT_DOUBLE_EQ(jcts[0].LastPressure, 50.0);
    EXPECT_TRUE(refresh.lastSetPressure);
}

// A regulator the checks after a solve do not review keeps its state through the update, however the checks
// would judge it; its set point still follows its data. A reviewed one is failed by the same checks.
TEST_F(StateUpdatesTest, AnUnreviewedRegulatorOnlyMovesItsSetPoint) {
    solution.controlValveFails = true;
    for (const bool reviewed : {false, true}) {
        StateJct prv;
        prv.Index = 4;
        prv.JctType = kJctControlValve;
        prv.TypeName = "Control Valve";
        prv.NumberAndName = "4";
        prv.ValveType = 0;
        prv.PressureControlSteady = prv.PressureControlSolver = prv.PrSet = 60.0;
        prv.Data.TransientExists = true;
        prv.Data.TransientData[0] = {{0, 20}, {60, 40}, false};
        prv.StateReviewed = reviewed;
        jcts = {prv};
        update(10.0f, 1);
        EXPECT_DOUBLE_EQ(jcts[0].PrSet, 40.0) << reviewed;
        EXPECT_EQ(jcts[0].ValveState != 0, reviewed) << reviewed;
        EXPECT_EQ(jcts[0].ModelStatus != 0, reviewed) << reviewed;
    }
}

TEST_F(StateUpdatesTest, ThreeWayValveClosesAPathAtAnEndPosition) {
    StateJct valve;
    valve.Index = 5;
    valve.JctType = kJctThreeWayValve;
    valve.Data.TransientExists = true;
    valve.Data.TransientData[0] = {{0, 10}, {0.5, 1.0}, false};
    jcts = {valve};
    update(0.0f, 0);  // position 1: the first path has no Cv
    EXPECT_EQ(jcts[0].SpecialConditionSolver, 3);
    EXPECT_EQ(refresh.rebuilds, 1);
}

}  // namespace
}  // namespace SOLVMOD
