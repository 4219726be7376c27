// The three-way valve's global-edit rows and copy, Model Data columns and pop-up lines.
#include <gtest/gtest.h>

#include "model/junctions/JctGlobalEdit.h"
#include "foundation/CRawDataManager.h"
#include "model/valves/ValveTypesTestSupport.h"

#include <algorithm>

namespace {

class ThreeWayDisplayTest : public ValveTypesTest  {
protected:
    // The raw data of the junctions' model, handed to the grid copies.
    CRawDataManager rawData;
};

TEST_F(ThreeWayDisplayTest, ValveWithoutAnOpening) {
    auto jct = placed(code(JctTypeCode::ThreeWayValve));
    auto& valve = threeWayOf(*jct);
    valve.PctOpen = -1;
    jct->SpecialCondition(3);
    const auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 102)->Value, "Unspecified");
    EXPECT_EQ(findRow(rows, 103)->Value, "Apply New Table");
    EXPECT_EQ(findRow(rows, 113)->Name, "No Transient Special Condition");
    EXPECT_EQ(findRow(rows, 101)->Value, "Split Pipe #1 Closed");
    EXPECT_EQ(findRow(rows, 107)->ActionCode, 3);
    EXPECT_EQ(findRow(rows, 109), nullptr);
    EXPECT_EQ(jct->MDCells(102), (std::vector<std::string>{""}));
    EXPECT_EQ(valve.FillJctTypePopUp(0, *jct),
              (std::vector<std::string>{"Special Condition: Split Pipe #1 Closed", "Optimization Level= None",
                                        "# Constraints= 0"}));
    const auto full = valve.FillJctTypePopUp(2, *jct);
    EXPECT_EQ(full, (std::vector<std::string>{"Special Condition: Split Pipe #1 Closed", "First Event Undefined",
                                              "Second Event Undefined", "Transient Initiation: Start Time",
                                              "First Transient Data = None", "Second Transient Data = None",
                                              "Repeat Transient= No", "No Transient Special Condition",
                                              "Optimization Level= None", "# Constraints= 0"}));
}

TEST_F(ThreeWayDisplayTest, ShortListingOfASecondEventOnly) {
    auto jct = placed(code(JctTypeCode::ThreeWayValve));
    auto& valve = threeWayOf(*jct);
    valve.PctOpen = 40;
    valve.AbsoluteTime = 2;
    valve.Event[1].EventParameter = 3;
    const auto lines = valve.FillJctTypePopUp(0, *jct);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Actual % Open= 40");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Second Event Defined (Mass Flow Rate in Pipe)");
}

TEST_F(ThreeWayDisplayTest, GridCopyOfTheOpeningSetsCvsAndCondition) {
    for (const auto& [opening, cv1, cv2, condition] :
         {std::tuple{50.0f, 25.0f, 20.0f, int16_t{0}}, std::tuple{0.0f, 0.0f, 40.0f, int16_t{3}}}) {
        auto target = placed(code(JctTypeCode::ThreeWayValve), 1, 1);
        auto source = placed(code(JctTypeCode::ThreeWayValve), 2, 2);
        auto& to = threeWayOf(*target);
        auto& from = threeWayOf(*source);
        to.AddOpenPct(0, 0, 0, 40, 2);
        to.AddOpenPct(100, 50, 2, 0, 0);
        from.PctOpen = opening;
        target->SpecialCondition(4);
        EXPECT_FALSE(target->CopyJctTypeDataFromGrid(&rawData, *source, {102}));
        EXPECT_EQ(to.PctOpen, opening);
        EXPECT_EQ(to.Cv1(), cv1);
        EXPECT_EQ(to.Cv2(), cv2);
        EXPECT_EQ(target->SpecialCondition(), condition);
    }
}

TEST_F(ThreeWayDisplayTest, ModelDataDefaultsAndColumns) {
    auto jct = placed(code(JctTypeCode::ThreeWayValve));
    auto& valve = threeWayOf(*jct);
    valve.SetMDDefaults({2, 9, 5, 6, 3, 7}, 5, 0);
    ASSERT_EQ(valve.NumMDParams(), 16);
    EXPECT_EQ(valve.MDParam(6), 101);
    EXPECT_EQ(valve.MDParam(16), 117);
    valve.JctCostDBDesc = "Plant";
    EXPECT_EQ(jct->MDHeadings(109), (std::vector<std::string>{"Jct. Cost\r\nDatabase"}));
    EXPECT_EQ(jct->MDCells(109), (std::vector<std::string>{"Plant"}));
    // An unknown transient condition still fills its one column.
    valve.TransientSpecialCondition = 7;
    for (int16_t param = 101; param <= 117; ++param)
        EXPECT_EQ(jct->MDHeadings(param).size(), jct->MDCells(param).size()) << param;
}

}  // namespace
