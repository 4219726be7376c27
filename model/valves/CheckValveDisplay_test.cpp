// The check valve's global-edit rows and copy, changes by number, Model Data columns and pop-up lines.
#include <gtest/gtest.h>

#include "foundation/ChangeCodes.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/valves/ValveTypesTestSupport.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace {

class CheckValveDisplayTest : public ValveTypesTest  {
protected:
    // The raw data of the junctions' model, handed to the grid copies.
    CRawDataManager rawData;
};

TEST_F(CheckValveDisplayTest, GridRowsOfACvValveWithZeroCv) {
    auto jct = placed(10, 4);
    jct->ElevationUnits("feet");
    auto& check = checkOf(*jct);
    check.LossType = 0;
    check.LossValueUser(0);
    jct->SpecialCondition(1);
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction] = "Add";
    const auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 5)->Name, "Elevation");
    EXPECT_EQ(findRow(rows, 17), nullptr);
    EXPECT_EQ(findRow(rows, 102)->Value, "Cv = 0");
    EXPECT_EQ(findRow(rows, 112)->Value, "Unspecified");
    EXPECT_EQ(findRow(rows, 106)->Value, "Unspecified");
    EXPECT_EQ(findRow(rows, 107)->Value, "Upstream Pipe Area");
    EXPECT_EQ(findRow(rows, 101)->Value, "Failed Closed");
    EXPECT_EQ(findRow(rows, 111), nullptr);
    EXPECT_EQ(findRow(rows, 110)->Value, "0");
    EXPECT_EQ(findRow(rows, 110)->Action, "Replace With");
    EXPECT_EQ(findRow(rows, 110)->ActionCode, 3);
    EXPECT_EQ(JunctionsProgramState().JctGlobalEditActions[kConstraintListAction], "Replace With");
    // Empty loss cells while Cv is 0, and the pop-up still lists it.
    EXPECT_EQ(jct->MDCells(102), (std::vector<std::string>{""}));
    EXPECT_EQ(jct->MDCells(103), (std::vector<std::string>{""}));
    const auto lines = check.FillJctTypePopUp(0, *jct);
    EXPECT_EQ(lines, (std::vector<std::string>{"Special Condition: Failed Closed", "Cv= 0", "Xt= 0",
                                               "Delta Pressure to Re-Open= Unspecified", "Optimization Level= None",
                                               "# Constraints= 0"}));
    EXPECT_EQ(check.NumJctTypePopUpLines, 6);
}

TEST_F(CheckValveDisplayTest, CurveRowsCellsAndLines) {
    auto jct = placed(10, 4);
    auto& check = checkOf(*jct);
    check.LossType = 3;
    check.PressureType = 1;
    check.PressureUnits = "psid";
    check.FlowType = 1;
    check.FlowUnits = "lbm/sec";
    check.CurveFitType = 1;
    check.NumCurveFitConsts(3);
    for (int16_t i = 0; i < 3; ++i) check.CurveFitConstant(i, static_cast<float>(i + 1));
    check.OptimizeFlag = 3;
    check.JctCostDBDesc = "Plant";
    check.AddConstraint("Budget");
    const auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 102)->Name, "Variable Loss Type");
    EXPECT_EQ(findRow(rows, 102)->Value, "Delta Pressure (psid) vs. Mass Flow Rate (lbm/sec)");
    EXPECT_EQ(findRow(rows, 105)->Value, "1,2,3");
    EXPECT_EQ(findRow(rows, 111)->Value, "Plant");
    EXPECT_EQ(findRow(rows, 110)->Value, "1 (Budget)");
    EXPECT_EQ(jct->MDCells(104), (std::vector<std::string>{"Mass Flow Rate", "lbm/sec", "Pressure Loss", "psid"}));
    EXPECT_EQ(jct->MDCells(105), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
    EXPECT_EQ(jct->MDCells(103), (std::vector<std::string>{"Variable"}));
    const auto lines = check.FillJctTypePopUp(2, *jct);
    EXPECT_EQ(lines[1], "Variable: Delta Pressure (psid) vs. Mass Flow Rate (lbm/sec)");
    EXPECT_EQ(lines[2], "Constants= 1,2,3");
    EXPECT_EQ(lines.back(), "# Constraints= 1 (Budget)");
    check.CurveFitType = 2;
    EXPECT_EQ(jct->MDCells(105), std::vector<std::string>(5, "XY-Data"));
    EXPECT_EQ(check.FillJctTypePopUp(0, *jct)[1], "Loss Data: X-Y Interpolated");
}

TEST_F(CheckValveDisplayTest, ChangesByNumber) {
    auto jct = placed(10, 4);
    auto& check = checkOf(*jct);
    check.LossType = 1;
    check.LossValueUser(2);
    struct Case { int32_t id; int32_t code; float real; int16_t integer; int32_t status; };
    const Case cases[] = {
        {1000, 1, 0.0f, 0, 0},   // a K of 0 is kept
        {1000, 1, -1.0f, 0, 4},  // a negative loss is refused
        {1000, 1, 3.0f, 0, 0},
        {1000, 3, 50.0f, 0, 0},  // 3 + 50 %
        {4, 11, 0, 1, 4},        // failed closed cannot be set by number
        {4, 11, 0, 2, 0},
        {5, 11, 0, 3, 0},
        {5, 11, 0, 4, 4},
        {999, 1, 1.0f, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jct->ChangeJctParams(c.id, c.code, c.real, c.integer, ""), c.status) << c.id << " " << c.code;
    EXPECT_FLOAT_EQ(check.LossValueUser(), 4.5f);
    EXPECT_EQ(jct->SpecialCondition(), 2);
    EXPECT_EQ(check.OptimizeFlag, 3);
    check.LossType = 0;
    EXPECT_EQ(jct->ChangeJctParams(1000, 1, 0.0f, 0, ""), 4);
    check.LossType = 2;
    EXPECT_EQ(jct->ChangeJctParams(1000, 1, 5.0f, 0, ""), 3);
}

TEST_F(CheckValveDisplayTest, GridCopyTakesTheTickedRows) {
    auto target = placed(10, 1, 1);
    auto source = placed(10, 2, 2);
    auto& to = checkOf(*target);
    auto& from = checkOf(*source);
    from.LossType = 1;
    from.LossValueUser(7);
    from.DeltaPressure = 3;
    from.DeltaPressureUnits = "psid";
    from.OptimizeFlag = 2;
    from.AddConstraint("A");
    from.AddConstraint("B");
    to.AddConstraint("B");
    to.AddConstraint("C");
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction] = "Add";
    EXPECT_FALSE(target->CopyJctTypeDataFromGrid(&rawData, *source, {102, 112, 110}));
    EXPECT_EQ(to.LossType, 1);
    EXPECT_EQ(to.LossValueUser(), 7.0f);
    EXPECT_EQ(to.DeltaPressureUnits, "psid");
    EXPECT_EQ(to.OptimizeFlag, 0);
    EXPECT_EQ(to.ConstraintNames(), (std::vector<std::string>{"B", "C", "A"}));
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction] = "Remove";
    target->CopyJctTypeDataFromGrid(&rawData, *source, {110, 108});
    EXPECT_EQ(to.ConstraintNames(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(to.OptimizeFlag, 2);
}

TEST_F(CheckValveDisplayTest, ModelDataListAndDefaults) {
    auto jct = placed(10, 4);
    auto& check = checkOf(*jct);
    check.SetMDDefaults({2, 9, 5, 6, 3, 7, 10}, 5, 0);
    EXPECT_EQ(check.NumMDParams(), 11);
    EXPECT_EQ(check.MDParams(), (std::vector<int16_t>{2, 9, 5, 6, 3, 101, 106, 102, 103, 104, 105}));
    EXPECT_EQ(check.MDGroups().size(), 13u);
    for (const JctMDGroup& group : check.MDGroups()) {
        EXPECT_FALSE(jct->MDHeadings(group.Code).empty()) << group.Code;
        for (int16_t model = 0; model <= 3; ++model) {
            check.LossType = model;
            EXPECT_EQ(jct->MDHeadings(group.Code).size(), jct->MDCells(group.Code).size()) << group.Code;
        }
    }
    EXPECT_EQ(jct->MDHeadings(105).back(), "Loss\r\nConstant e");
}

}  // namespace
