// The tank's and the assigned pressure's extended-time listings, Model Data columns, pop-up lines and grid rows.
#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"

#include <algorithm>

namespace {

using TankPressureListingsTest = BoundaryTest;

TEST_F(TankPressureListingsTest, TankLiquidElevationDataUseTheLiquidElevationUnits) {
    auto jct = placed(code(JctTypeCode::Tank), 3, 1);
    jct->Name("");
    jct->ElevationUnits("feet");
    auto& tank = as<CJctTank>(*jct);
    EXPECT_EQ(tank.GetTransientTextData(), "");
    tank.TransientModel = 1;
    tank.LiquidElevationUnits = "meters";
    tank.AddTransientData(0, 0.0f, 2.0f);
    tank.AddTransientData(0, 10.0f, 3.0f);
    const std::string n = "\r\n\t";
    EXPECT_EQ(tank.GetTransientTextData(),
              "J3 Transient Data:" + n + "Time Data" + n + "Time\tSurface Elev. (meters)" + n + "0\t2" + n + "10\t3");
    tank.TransientModel = 3;
    tank.PressureMaxUnits = "psig";
    EXPECT_NE(tank.GetTransientTextData().find("Time\tRelief Pressure (psig)"), std::string::npos);
    tank.PctDependentValues = 1;
    EXPECT_NE(tank.GetTransientTextData().find("Time\tRelief Pressure (Percent of Steady Value)"), std::string::npos);
}

// A junction held apart from the model in use (at the same index as one of its junctions) names itself.
TEST_F(TankPressureListingsTest, AListingNamesTheJunctionThatHoldsTheTank) {
    placed(code(JctTypeCode::Tank), 3, 1)->Name("");
    const std::unique_ptr<CJctCommon> held = junction(code(JctTypeCode::Tank), 8, 1);
    held->Name("Held");
    auto& tank = as<CJctTank>(*held);
    tank.TransientModel = 1;
    tank.LiquidElevationUnits = "feet";
    tank.AddTransientData(0, 0.0f, 2.0f);
    tank.AddTransientData(0, 10.0f, 3.0f);
    EXPECT_EQ(tank.GetTransientTextData().substr(0, 25), "J8 (Held) Transient Data:");
}

TEST_F(TankPressureListingsTest, AssignedPressureColumnLine) {
    auto jct = placed(code(JctTypeCode::AssignedPressure), 4, 1);
    jct->Name("Inlet");
    auto& pressure = as<CJctPressureKnown>(*jct);
    pressure.PressureUnits = "psia";
    pressure.AddTransientData(0, 0.0f, 20.0f);
    pressure.AddTransientData(0, 5.0f, 25.0f);
    pressure.RepeatTransient(0, true);
    const std::string n = "\r\n\t";
    EXPECT_EQ(pressure.GetTransientTextData(), "J4 (Inlet) Transient Data:" + n + "Time Data" + n +
                                                   "Time\tPressure (psia)" + n + "0\t20" + n + "5\t25" + n +
                                                   "Repeat data at end");
}

TEST_F(TankPressureListingsTest, TankModelDataAndPopUp) {
    auto jct = placed(code(JctTypeCode::Tank), 3, 1);
    connect(*jct, {5, -7});
    auto& tank = as<CJctTank>(*jct);
    tank.K_In(1, 0.5f);
    const auto k = jct->MDCells(108);
    ASSERT_EQ(k.size(), 25u);
    EXPECT_EQ(k[0], "(P5) 0.5, 0");
    EXPECT_EQ(k[1].rfind("(P7) ", 0), 0u);
    EXPECT_EQ(std::count(k.begin(), k.end(), std::string()), 23);
    tank.TransientModel = 2;
    EXPECT_EQ(jct->MDCells(121), (std::vector<std::string>{"Surf. Pressure"}));
    EXPECT_EQ(jct->MDCells(103), (std::vector<std::string>{"", ""}));
    for (const JctMDGroup& group : tank.MDGroups())
        EXPECT_EQ(jct->MDHeadings(group.Code).size(), jct->MDCells(group.Code).size()) << group.Code;
    for (int16_t param = 121; param <= 129; ++param)
        EXPECT_EQ(jct->MDHeadings(param).size(), jct->MDCells(param).size()) << param;
    EXPECT_EQ(tank.FillJctTypePopUp(0, *jct), (std::vector<std::string>{"Fluid= Unspecified", "Optimization Level= None"}));
    tank.SurfacePressure = 14.7f;
    tank.SurfacePressureUnits = "psia";
    EXPECT_EQ(tank.FillJctTypePopUp(2, *jct),
              (std::vector<std::string>{"Fluid= Unspecified", "Pressure= 14.7 psia", "Temperature= Unspecified",
                                        "Energy balance OFF", "Concentration balance OFF", "K Factor Data",
                                        "Optimization Level= None"}));
}

TEST_F(TankPressureListingsTest, AssignedPressureRowsColumnsAndPopUp) {
    auto jct = placed(code(JctTypeCode::AssignedPressure), 4, 1);
    jct->ElevationUnits("feet");
    connect(*jct, {-2});
    auto& pressure = as<CJctPressureKnown>(*jct);
    pressure.Pressure = 50;
    pressure.PressureUnits = "psig";
    pressure.Stagnation = 0;
    pressure.K_In(1, 0.8f);
    const auto rows = jct->EditGridRows();
    auto find = [&](int16_t id) {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const JctEditGridRow& r) { return !r.Group && r.Id == id; });
        return it == rows.end() ? nullptr : &*it;
    };
    EXPECT_EQ(find(5)->Name, "Elevation");
    EXPECT_EQ(find(17), nullptr);
    EXPECT_EQ(find(102)->Value, "50 psig (stagnation)");
    EXPECT_EQ(find(104)->Value, "Off");
    EXPECT_EQ(find(113)->Value, "None");
    EXPECT_EQ(find(108)->Value, "Unspecified");
    EXPECT_EQ(find(111)->Name, "Optimization Level");
    EXPECT_EQ(jct->MDCells(102), (std::vector<std::string>{"50", "psig", "Stagnation"}));
    EXPECT_EQ(jct->MDCells(106).size(), 26u);
    EXPECT_EQ(jct->MDCells(106)[0], "0.8");
    for (int16_t param = 102; param <= 120; ++param)
        EXPECT_EQ(jct->MDHeadings(param).size(), jct->MDCells(param).size()) << param;
    EXPECT_EQ(pressure.FillJctTypePopUp(0, *jct),
              (std::vector<std::string>{"Fluid= Unspecified", "Pressure= 50 psig (stagnation)", "Loss Factor= 0.8",
                                        "Optimization Level= None"}));
}

}  // namespace
