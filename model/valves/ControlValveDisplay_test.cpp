// The control valve's global-edit rows and copy, Model Data columns and pop-up lines.
#include <gtest/gtest.h>

#include "model/junctions/JctGlobalEdit.h"
#include "foundation/CRawDataManager.h"
#include "model/valves/ValveTypesTestSupport.h"

#include <algorithm>

namespace {

// Adds a raw data manager to the shared valve fixture, because the grid copy takes one even though
// the control valve ignores it.
class ControlValveDisplayTest : public ValveTypesTest  {
protected:
    // The raw data of the junctions' model, handed to the grid copies.
    CRawDataManager rawData;
};

// Checks the same setpoint in the grid, the columns and the pop-up, first without units and then
// with them, so that the three displays cannot drift apart.
TEST_F(ControlValveDisplayTest, SetPointWithoutUnitsShowsNothing) {
    auto jct = placed(code(JctTypeCode::ControlValve), 7);
    auto& valve = controlValveOf(*jct);
    valve.ValveType = ControlValveKind::PRV;
    valve.ControlUnits = "None";
    valve.LossType = ControlValveLoss::NoLoss;
    const auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 102)->Value, "Pressure Reducing (PRV)");
    EXPECT_EQ(findRow(rows, 103), nullptr);
    EXPECT_EQ(findRow(rows, 105)->Value, "No Loss");
    EXPECT_EQ(findRow(rows, 107)->Value, "Apply New Table");
    // Pins the numeric action code, so renumbering kConstraintListAction shows up here.
    EXPECT_EQ(findRow(rows, 110)->ActionCode, 3);
    EXPECT_EQ(jct->MDCells(103), (std::vector<std::string>{"", "", ""}));
    const auto lines = valve.FillJctTypePopUp(0, *jct);
    // Counts lines that start with the label, so the setpoint line must be absent and not merely
    // empty.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Control Pressure") == 0; }), 0);
    valve.ControlUnits = "psig";
    valve.ControlValue = 80;
    valve.Stagnation = 1;
    EXPECT_EQ(findRow(jct->EditGridRows(), 103)->Value, "80 psig (static)");
    EXPECT_EQ(jct->MDCells(103), (std::vector<std::string>{"80", "psig", "Static"}));
    // Index 1 follows the valve type, because the short text leaves out a special condition of
    // none.
    EXPECT_EQ(valve.FillJctTypePopUp(0, *jct)[1], "Control Pressure: 80 psig (static)");
}

// Covers the properties that do not apply to a pressure drop valve, then moves on to codes that no
// switch lists.
TEST_F(ControlValveDisplayTest, PressureDropValveShowsNotApplicable) {
    auto jct = placed(code(JctTypeCode::ControlValve), 7);
    auto& valve = controlValveOf(*jct);
    valve.ValveType = ControlValveKind::PDCV;
    valve.ControlUnits = "psid";
    valve.ControlValue = 5;
    valve.LossType = ControlValveLoss::Cv;
    EXPECT_EQ(jct->MDCells(104), (std::vector<std::string>{"N/A", "N/A"}));
    EXPECT_EQ(jct->MDCells(105), (std::vector<std::string>{"N/A", "N/A", "N/A"}));
    EXPECT_EQ(jct->MDCells(107), (std::vector<std::string>{"N/A"}));
    EXPECT_EQ(jct->MDCells(130), (std::vector<std::string>{"N/A"}));
    const auto lines = valve.FillJctTypePopUp(2, *jct);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Always Control"), std::string::npos);
        EXPECT_EQ(line.find("Action if"), std::string::npos);
    }
    // The full text starts with the special condition line, so the setpoint comes one place later
    // than in the short text.
    EXPECT_EQ(lines[2], "Control Pressure Drop= 5 psid");
    // Unlisted codes still give one cell per heading.
    valve.ValveType = 9;
    valve.LossType = 7;
    valve.TransientSpecialCondition = 4;
    // Goes through the groups and then every code from 101 to 130, so codes handled without a
    // group of their own, such as 109 and 122, are compared as well.
    for (const JctMDGroup& group : valve.MDGroups())
        EXPECT_EQ(jct->MDHeadings(group.Code).size(), jct->MDCells(group.Code).size()) << group.Code;
    for (int16_t param = 101; param <= 130; ++param)
        EXPECT_EQ(jct->MDHeadings(param).size(), jct->MDCells(param).size()) << param;
}

// Uses two valves with different pressure units to show that one id can be refused while another
// in the same call is applied.
TEST_F(ControlValveDisplayTest, GridCopy) {
    auto target = placed(code(JctTypeCode::ControlValve), 1, 1);
    auto source = placed(code(JctTypeCode::ControlValve), 2, 2);
    auto& to = controlValveOf(*target);
    auto& from = controlValveOf(*source);
    // Different Xt values on the two valves prove that copying the loss leaves the target's 0.3 in
    // place.
    to.FullOpenXt = 0.3f;
    to.ControlUnits = "psia";
    from.LossType = ControlValveLoss::K;
    from.FullOpenLoss = 2;
    from.FullOpenXt = 0.9f;
    from.TransientData(0)->SetYUnits(1, "psig");
    // Two points with different values, 10 and 20, make the set count as varying, which the last
    // check looks for.
    from.AddTransientData(0, 0, 10);
    from.AddTransientData(0, 1, 20);
    EXPECT_TRUE(target->CopyJctTypeDataFromGrid(&rawData, *source, {105, 122}));
    EXPECT_EQ(to.LossType, ControlValveLoss::K);
    EXPECT_EQ(to.FullOpenLoss, 2.0f);
    EXPECT_EQ(to.FullOpenXt, 0.3f);
    // One refused set writes three entries, and the error array is read from 1.
    ASSERT_EQ(target->GetNumErrorArray(), 3);
    EXPECT_EQ(target->GetErrorArray(1),
              "Junction J1 - New transient data units (psig) do not match original Control Setpoint units (psia).");
    // The refused set must not have reached the target.
    EXPECT_FALSE(to.TransientSetVaries(0));
    // Only the units change, from psig to Percent, so the same data is now accepted by the psia
    // setpoint.
    from.TransientData(0)->SetYUnits(1, "Percent");
    EXPECT_FALSE(target->CopyJctTypeDataFromGrid(&rawData, *source, {122}));
    EXPECT_TRUE(to.TransientSetVaries(0));
}

TEST_F(ControlValveDisplayTest, DefaultColumns) {
    auto jct = placed(code(JctTypeCode::ControlValve), 7);
    auto& valve = controlValveOf(*jct);
    valve.SetMDDefaults({2, 9, 5, 6}, 2, 1);
    // The valve's default codes land after the first two general ones and before 5, while 6 is
    // left out. The order is part of the expectation.
    EXPECT_EQ(valve.MDParams(), (std::vector<int16_t>{2, 9, 101, 102, 103, 104, 105, 108, 109, 110, 5}));
}

}  // namespace
