#include "solver/run/ReapplyJunctionData.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

class Services : public ReapplyServices {
public:
    int full = 0, partial = 0, discharges = 0;
    bool lastFixedFlow = false;
    double ComputeValveLoss(const ReapplyJct&, double cv) override { return cv == 0.0 ? -1.0 : 100.0 / (cv * cv); }
    bool HasVariableLeg(const ReapplyJct&) override { return false; }
    double DynamicPressure(const ReapplyJct&, int pipeSlot) override { return pipeSlot == 1 ? 0.5 : 0.25; }
    double ClampTemperatureToPropertyRange(double rankine) override { return std::min(rankine, 900.0); }
    void UpdateSolverControlPoint(ReapplyJct&) override {}
    void FullRefresh() override { ++full; }
    void PartialRefresh(bool fixedFlow, bool) override {
        ++partial;
        lastFixedFlow = fixedFlow;
    }
    void UpdateDischargeJunctionResistance() override { ++discharges; }
};

ReapplyJct dirty(int32_t index, int16_t type) {
    ReapplyJct j;
    j.Index = index;
    j.JctType = type;
    j.VQKDesignVariableDirty = true;
    return j;
}

TEST(ReapplyJunctionData, ValveWithANegativeLossValueClosesAndReopens) {
    Services s;
    ReapplyJct valve = dirty(1, kJctValve);
    valve.LossType = 1;
    valve.LossValue1 = -2.0;
    std::vector<ReapplyJct> jcts{valve};
    ReapplyJunctionData(jcts, 0, false, false, false, s);
    EXPECT_EQ(jcts[0].SpecialConditionSolver, 1);
    EXPECT_EQ(s.full, 1);
    EXPECT_FALSE(jcts[0].VQKDesignVariableDirty);

    jcts[0].VQKDesignVariableDirty = true;
    jcts[0].LossValue1 = 0.0;
    ReapplyJunctionData(jcts, 0, false, false, false, s);
    EXPECT_EQ(jcts[0].SpecialConditionSolver, 0);
    EXPECT_EQ(jcts[0].LossCoefficient0, 0.0);
    EXPECT_EQ(s.full, 2);
}

TEST(ReapplyJunctionData, AddedPressureForcesTheFullRefreshEvenWhenClean) {
    Services s;
    ReapplyJct cv;
    cv.JctType = kJctControlValve;
    cv.ModelStatus = 11;
    std::vector<ReapplyJct> jcts{cv};
    ReapplyJunctionData(jcts, 0, false, false, false, s);
    EXPECT_EQ(s.full, 1);
    EXPECT_EQ(s.partial, 0);
}

TEST(ReapplyJunctionData, AssignedFlowAtZeroIsSwitchedOffWithoutRebuildingWhenAsked) {
    Services s;
    ReapplyJct flow = dirty(2, kJctAssignedFlowType);
    flow.FlowJct = 3.0;
    flow.FlowSolver = 0.0;
    flow.TemperatureSolver = 1000.0;
    std::vector<ReapplyJct> jcts{flow};
    ReapplyJunctionData(jcts, 2, false, true, false, s);
    EXPECT_EQ(jcts[0].SpecialConditionSolver, 1);
    EXPECT_EQ(jcts[0].FlowJct, 0.0);
    EXPECT_EQ(jcts[0].OutputTemperatureStag, 900.0);
    EXPECT_EQ(s.full + s.partial, 0);
}

TEST(ReapplyJunctionData, CleanJunctionKeepsItsValuesButLosesItsMarks) {
    Services s;
    ReapplyJct screen;
    screen.JctType = kJctScreen;
    screen.LossType = 1;
    screen.LossCoefficient0 = 7.0;
    screen.LossValue1 = 2.0;
    screen.VQKDesignVariableElevation = true;
    std::vector<ReapplyJct> jcts{screen, dirty(4, kJctScreen)};
    jcts[1].LossType = 1;
    jcts[1].LossValue1 = 2.0;
    jcts[1].BaseAreaRatio = 0.5;
    jcts[1].LossMultiplierValue = 1.5;
    ReapplyJunctionData(jcts, 0, false, false, false, s);
    EXPECT_EQ(jcts[0].LossCoefficient0, 7.0);
    EXPECT_FALSE(jcts[0].VQKDesignVariableElevation);
    EXPECT_DOUBLE_EQ(jcts[1].LossCoefficient0, 2.0 / 0.25 * 1.5);
    EXPECT_EQ(s.partial, 1);
}

TEST(ReapplyJunctionData, SprayOfAnyLossTypeTakesItsOwnArea) {
    Services s;
    ReapplyJct a = dirty(5, kJctSpray), b = dirty(6, kJctSpray);
    a.CdASolver = 0.3;
    a.SpargerHolesSolver = 2.0;
    b.LossType = 1;
    b.CdASolver = 0.05;
    b.SpargerHolesSolver = 4.0;
    std::vector<ReapplyJct> jcts{a, b};
    ReapplyJunctionData(jcts, 0, false, false, false, s);
    EXPECT_DOUBLE_EQ(jcts[0].LossCoefficient0, 0.6);
    EXPECT_DOUBLE_EQ(jcts[1].LossCoefficient0, 0.2);
    EXPECT_EQ(s.discharges, 1);
}

TEST(ReapplyJunctionData, ResetTakesTheSpecialConditionForTheRunKind) {
    Services s;
    ReapplyJct j;
    j.JctType = kJctBranch;
    j.SpecialCondition = 1;
    j.SpecialConditionForTimeStep = 2;
    std::vector<ReapplyJct> jcts{j};
    ReapplyJunctionData(jcts, 0, true, false, true, s);
    EXPECT_EQ(jcts[0].SpecialConditionSolver, 2);
    ReapplyJunctionData(jcts, 0, true, false, false, s);
    EXPECT_EQ(jcts[0].SpecialConditionSolver, 1);
    EXPECT_EQ(s.full, 2);
}

TEST(ReapplyJunctionData, PrvSetPressureAddsThePipeTwoDynamicPressure) {
    Services s;
    ReapplyJct prv = dirty(7, kJctControlValve);
    prv.ValveType = 0;
    prv.Stagnation = 1;
    prv.PressureControlSolver = 80.0;
    std::vector<ReapplyJct> jcts{prv};
    ReapplyJunctionData(jcts, 0, false, false, false, s);
    EXPECT_DOUBLE_EQ(jcts[0].PrSet, 80.25);
    EXPECT_DOUBLE_EQ(jcts[0].OutputPressureStag, 80.25);
}

}  // namespace
}  // namespace SOLVMOD
