// The bend's and the area change's global-edit rows, Model Data cells and pop-up lines.
#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace {

using FittingDisplayTest = BoundaryTest;

// Passes over group rows, whose id could otherwise match. The pointer leads into the vector handed
// in and is good only until that vector is assigned again; it is null when no row has the id, so
// tests expect presence before they read through it.
const JctEditGridRow* findRow(const std::vector<JctEditGridRow>& rows, int16_t id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const JctEditGridRow& r) { return !r.Group && r.Id == id; });
    return it == rows.end() ? nullptr : &*it;
}

TEST_F(FittingDisplayTest, BendGridRows) {
    auto jct = placed(code(JctTypeCode::Bend), 6, 1);
    jct->ElevationUnits("feet");
    auto& bend = as<CJctElbow>(*jct);
    bend.ElbowType(0);
    bend.R_D(0);
    bend.Angle(90);
    // Emptied so that the later check on this entry can only pass if building the rows filled it.
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction].clear();
    auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 5)->Name, "Elevation");
    EXPECT_EQ(findRow(rows, 17), nullptr);
    EXPECT_EQ(findRow(rows, 102)->Value, "Smooth Bend");
    EXPECT_EQ(findRow(rows, 103), nullptr);
    EXPECT_EQ(findRow(rows, 104)->Value, "90");
    EXPECT_EQ(findRow(rows, 105), nullptr);
    EXPECT_EQ(findRow(rows, 110), nullptr);
    EXPECT_EQ(findRow(rows, 107)->Name, "Base Area");
    EXPECT_EQ(findRow(rows, 107)->Value, "Upstream Pipe Area");
    EXPECT_EQ(findRow(rows, 106)->Value, "Unspecified");
    EXPECT_EQ(findRow(rows, 109)->Value, "0");
    EXPECT_EQ(findRow(rows, 109)->ActionCode, 3);
    EXPECT_EQ(findRow(rows, 109)->Action, "Replace With");
    EXPECT_EQ(JunctionsProgramState().JctGlobalEditActions[kConstraintListAction], "Replace With");
    // Both pointers lead into the same vector, so comparing them compares positions: the
    // constraint row must come after the optimization row.
    EXPECT_LT(findRow(rows, 108), findRow(rows, 109));

    // Type 3 brings in the loss row, -1 makes it "Unspecified", and one multiplier point is enough
    // for row 110.
    bend.ElbowType(3);
    bend.LossValueUser(-1);
    bend.AddConstraint("Budget");
    bend.AddLossMultiplier(1, 1.1f, 0, 1, 0);
    bend.BaseAreaType(FittingBaseArea::GivenDiameter);
    bend.BaseAreaUnits("inches");
    bend.BaseAreaValue(4);
    // The new vector replaces the old one, so each row is looked up afresh.
    rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 102)->Value, "User Specified");
    EXPECT_EQ(findRow(rows, 105)->Value, "Unspecified");
    EXPECT_EQ(findRow(rows, 110)->Value, "Losses Change with Diameter");
    EXPECT_EQ(findRow(rows, 107)->Name, "Base Diameter");
    EXPECT_EQ(findRow(rows, 107)->Value, "4 inches");
    EXPECT_EQ(findRow(rows, 109)->Value, "1 (Budget)");
}

// Starts with a bend that has hardly anything set, where blanks and omissions matter, then adds an
// r/D, a constraint and a reduced basis to bring the optional parts in.
TEST_F(FittingDisplayTest, BendModelDataAndPopUp) {
    auto jct = placed(code(JctTypeCode::Bend), 6, 1);
    auto& bend = as<CJctElbow>(*jct);
    bend.ElbowType(0);
    bend.R_D(0);
    bend.Angle(22.5f);
    const std::pair<int16_t, std::vector<std::string>> cases[] = {
        {102, {"Smooth Bend"}}, {103, {""}},         {104, {"22.5"}},     {106, {"", ""}},
        {107, {"Upstream Pipe", ""}}, {108, {"None"}}, {109, {"None"}}, {111, {"NA"}}};
    for (const auto& [param, cells] : cases) {
        EXPECT_EQ(jct->MDCells(param), cells) << param;
        // An empty value still needs its cell, so the counts are compared for blank cells as well.
        EXPECT_EQ(jct->MDHeadings(param).size(), cells.size()) << param;
    }
    // Nothing is said of r/D (0), the loss, the plain upstream basis or the CdA, since the short
    // form leaves out unset and default values.
    EXPECT_EQ(bend.FillJctTypePopUp(0, *jct),
              (std::vector<std::string>{"Bend Type: Smooth Bend", "Angle= 22.5", "Optimization Level= None",
                                        "# Constraints= 0"}));
    bend.R_D(1.5f);
    bend.AddConstraint("Budget");
    bend.BaseAreaType(FittingBaseArea::DownstreamPipeReduced);
    EXPECT_EQ(jct->MDCells(107), (std::vector<std::string>{"Downstream Pipe", "Reduced"}));
    EXPECT_EQ(jct->MDCells(103), (std::vector<std::string>{"1.5"}));
    // The full form adds the zero loss and the unspecified CdA. The multiplier line is missing
    // because the bend has none.
    const auto full = bend.FillJctTypePopUp(2, *jct);
    EXPECT_EQ(full, (std::vector<std::string>{"Bend Type: Smooth Bend", "r/D= 1.5", "Angle= 22.5",
                                              "Loss Factor= 0",
                                              "Base Area= Downstream Pipe Area Reduced", "CdA= Unspecified",
                                              "Optimization Level= None", "# Constraints= 1 (Budget)"}));
    // A reduced basis is listed in the short form too.
    const auto brief = bend.FillJctTypePopUp(0, *jct);
    EXPECT_NE(std::find(brief.begin(), brief.end(), "Base Area= Downstream Pipe Area Reduced"), brief.end());
}

// Two states of one area change: an abrupt contraction without an angle, then a user-specified one
// with an angle and a CdA but no loss or transition.
TEST_F(FittingDisplayTest, AreaChangeRowsCellsAndPopUp) {
    auto jct = placed(code(JctTypeCode::AreaChange), 5, 1);
    auto& change = as<CJctAreaChange>(*jct);
    change.ACType = 1;
    change.Angle = -1;
    change.Transition = AreaChangeTransition::Contraction;
    change.LossValueUser(0.5f);
    auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 102)->Value, "Abrupt");
    EXPECT_EQ(findRow(rows, 103), nullptr);
    // The loss is 0.5, yet type 1 has no loss row in the grid; the pop-up below does list it.
    EXPECT_EQ(findRow(rows, 104), nullptr);
    EXPECT_EQ(findRow(rows, 101), nullptr);
    EXPECT_EQ(jct->MDCells(103), (std::vector<std::string>{""}));
    EXPECT_EQ(jct->MDCells(105), (std::vector<std::string>{"Contraction"}));
    EXPECT_EQ(change.FillJctTypePopUp(0, *jct),
              (std::vector<std::string>{"Geometry: Abrupt Contraction", "Loss Factor= 0.5", "Optimization Level= None"}));
    change.ACType = 2;
    change.Angle = 30;
    change.LossValueUser(-1);
    // 0 is neither a contraction nor an expansion, so the cell reads "Unspecified" and the pop-up
    // geometry "User Specified".
    change.Transition = 0;
    change.RestrictedAreaUnits("in2");
    change.RestrictedArea(2);
    rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 102)->Value, "User Specified");
    EXPECT_EQ(findRow(rows, 103)->Value, "30 degrees");
    EXPECT_EQ(findRow(rows, 104)->Value, "Unspecified");
    EXPECT_EQ(findRow(rows, 106)->Value, "2 in2");
    EXPECT_EQ(jct->MDCells(102), (std::vector<std::string>{"Custom"}));
    EXPECT_EQ(jct->MDCells(105), (std::vector<std::string>{"Unspecified"}));
    EXPECT_EQ(jct->MDCells(106), (std::vector<std::string>{"2", "in2"}));
    // The loss of -1 appears as 0 in the full form, and the plain upstream basis, left out of the
    // short form above, gets its line.
    EXPECT_EQ(change.FillJctTypePopUp(2, *jct),
              (std::vector<std::string>{"Geometry: User Specified", "Angle= 30 degrees", "Loss Factor= 0",
                                        "Base Area= Upstream Pipe Area", "CdA= 2 in2", "Optimization Level= None"}));
}

// Goes through the parameter groups that each type itself offers, so a code added to MDGroups
// without headings and cells fails here, with the code in the message.
TEST_F(FittingDisplayTest, EveryOfferedParameterHasOneCellPerHeading) {
    for (JctTypeCode type : {JctTypeCode::Bend, JctTypeCode::AreaChange, JctTypeCode::TeeWye}) {
        auto jct = placed(code(type), 4, 1);
        for (const JctMDGroup& group : jct->SpecificJunctionType()->MDGroups()) {
            // Needed beside the size comparison, because a code unknown to both methods would give
            // two empty lists of equal size and pass it.
            EXPECT_FALSE(jct->MDHeadings(group.Code).empty()) << group.Code;
            EXPECT_EQ(jct->MDHeadings(group.Code).size(), jct->MDCells(group.Code).size()) << group.Code;
        }
    }
}

}  // namespace
