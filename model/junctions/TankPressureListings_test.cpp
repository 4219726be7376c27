// The tank's and the assigned pressure's extended-time listings.
#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"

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

}  // namespace
