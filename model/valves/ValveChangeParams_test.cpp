// Parameter changes by number of the valve types, as the spreadsheet change import makes them.
#include <gtest/gtest.h>

#include "model/valves/ValveTypesTestSupport.h"

namespace {

class ValveChangeParamsTest : public ValveTypesTest {};

struct ChangeCase {
    int32_t id;
    int32_t code;
    float real;
    int16_t integer;
    int32_t status;
};

void expectStatuses(CJctType& type, const std::vector<ChangeCase>& cases) {
    for (const ChangeCase& c : cases)
        EXPECT_EQ(type.ChangeJctSpecificParams(c.id, c.code, c.real, c.integer, ""), c.status)
            << c.id << " code " << c.code << " value " << c.real << "/" << c.integer;
}

TEST_F(ValveChangeParamsTest, Valve) {
    auto jct = placed(code(JctTypeCode::Valve));
    CJctValve& valve = valveOf(*jct);
    valve.LossType = ValveLossModel::Cv;
    valve.LossValueUser(10);
    valve.RestrictedArea(1);
    valve.BackPressureUnits = "psig";
    valve.BackTemperatureUnits = "deg. F";
    expectStatuses(valve, {{4, 11, 0, 1, 0},      {4, 11, 0, 2, 4},       {800, 1, 0, 0, 4},  {800, 2, 5, 0, 0},
                           {800, 7, 5, 0, 5},     {801, 1, -1, 0, 4},     {801, 3, 50, 0, 0}, {803, 1, 5, 0, 3},
                           {804, 1, 5, 0, 3},     {802, 1, 5, 0, 2},      {5, 11, 0, 3, 0},   {5, 11, 0, 1, 4}});
    EXPECT_EQ(valve.LossValueUser(), 15.0f);
    EXPECT_EQ(valve.RestrictedArea(), 1.5f);
    EXPECT_EQ(valve.OptimizeFlag, 3);
    valve.LossType = ValveLossModel::ConstantK;
    expectStatuses(valve, {{800, 1, 0, 0, 0}});
    valve.ExitType = true;
    // A gauge pressure below 0 is still above absolute zero; -20 psig is not.
    expectStatuses(valve, {{803, 1, -5, 0, 0}, {803, 1, -20, 0, 4}, {804, 1, -40, 0, 0}, {804, 1, -500, 0, 4}});
    EXPECT_EQ(valve.BackPressure, -5.0f);
    EXPECT_EQ(valve.BackTemperature, -40.0f);
    valve.LossType = 2;
    expectStatuses(valve, {{800, 1, 3, 0, 3}});
}

TEST_F(ValveChangeParamsTest, ControlValve) {
    auto jct = placed(code(JctTypeCode::ControlValve));
    CJctControlValve& valve = controlValveOf(*jct);
    valve.ValveType = ControlValveKind::PRV;
    valve.ControlValue = 50;
    valve.ControlUnits = "psig";
    valve.LossType = ControlValveLoss::NoLoss;
    expectStatuses(valve, {{4, 11, 0, 2, 0}, {4, 11, 0, 3, 4}, {900, 1, -2, 0, 0}, {901, 1, 1, 0, 3}, {902, 1, 1, 0, 2}});
    EXPECT_EQ(valve.ControlValue, -2.0f);
    valve.ValveType = ControlValveKind::FCV;
    valve.ControlUnits = "lbm/sec";
    expectStatuses(valve, {{900, 1, 0, 0, 4}, {900, 1, 4, 0, 0}});
    valve.LossType = ControlValveLoss::K;
    expectStatuses(valve, {{901, 1, 0, 0, 4}, {901, 1, 2, 0, 0}});
    EXPECT_EQ(valve.FullOpenLoss, 2.0f);
}

TEST_F(ValveChangeParamsTest, ReliefValve) {
    auto jct = placed(code(JctTypeCode::ReliefValve));
    CJctReliefValve& valve = reliefOf(*jct);
    valve.LossType = 1;
    valve.LossValueUser(2);
    valve.ValveType = 0;
    valve.CrackPressureUnits = "psig";
    valve.BackPressureUnits = "psia";
    expectStatuses(valve, {{2100, 1, 0, 0, 0}, {2101, 1, 10, 0, 3}, {2102, 1, 10, 0, 3}, {4, 11, 0, 1, 4}});
    valve.ValveType = 1;
    expectStatuses(valve, {{2101, 1, -3, 0, 0}, {2102, 1, 10, 0, 3}});
    EXPECT_EQ(valve.CrackPressure, -3.0f);
    valve.ValveType = 2;
    expectStatuses(valve, {{2102, 1, 0, 0, 4}, {2102, 1, 12, 0, 0}});
    valve.LossType = 0;
    expectStatuses(valve, {{2100, 1, 0, 0, 4}});
}

TEST_F(ValveChangeParamsTest, ThreeWayOpeningMovesTheCvsOnlyWhenStored) {
    auto jct = placed(code(JctTypeCode::ThreeWayValve));
    CJctThreeWayValve& valve = threeWayOf(*jct);
    valve.AddOpenPct(0, 0, 0, 40, 2);
    valve.AddOpenPct(100, 50, 2, 0, 0);
    valve.PctOpen = 50;
    valve.Cv1(7);
    valve.Cv2(7);
    jct->SpecialCondition(0);
    // A refused opening leaves the Cvs and the condition as they were.
    expectStatuses(valve, {{2700, 1, -10, 0, 4}});
    EXPECT_EQ(valve.Cv1(), 7.0f);
    EXPECT_EQ(jct->SpecialCondition(), 0);
    expectStatuses(valve, {{2700, 1, 0, 0, 0}});
    EXPECT_EQ(valve.Cv1(), 0.0f);
    EXPECT_EQ(valve.Cv2(), 40.0f);
    EXPECT_EQ(jct->SpecialCondition(), ThreeWaySpecialCondition::Pipe1Closed);
    expectStatuses(valve, {{2700, 2, 100, 0, 0}, {4, 11, 0, 3, 0}, {4, 11, 0, 1, 4}, {2701, 1, 1, 0, 2}});
    EXPECT_EQ(valve.Cv2(), 0.0f);
    EXPECT_EQ(jct->SpecialCondition(), ThreeWaySpecialCondition::Pipe2Closed);
}

}  // namespace
