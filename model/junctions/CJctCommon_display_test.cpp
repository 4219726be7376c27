#include "model/junctions/CJctCommon.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"

#include <algorithm>

namespace {

using JctDisplayTest = BoundaryTest;

// A type that lists more pop-up lines than any fixed list holds, and one display parameter of two columns.
class ManyLinesType : public CJctGenericTestType {
public:
    using CJctGenericTestType::CJctGenericTestType;
    std::vector<std::string> FillJctTypePopUp(int16_t, const CJctCommon&) override {
        std::vector<std::string> lines;
        for (int i = 0; i < 70; ++i) lines.push_back("Line " + std::to_string(i));
        NumJctTypePopUpLines = 70;
        return lines;
    }
};

TEST_F(JctDisplayTest, CommonModelDataCells) {
    auto jct = placed(code(JctTypeCode::Branch), 12, 1);
    connect(*jct, {3, -5});
    jct->Name("Main");
    jct->ShowOnVR = 0;
    struct Case { int16_t param; std::vector<std::string> cells; };
    const Case cases[] = {
        {2, {"Main"}}, {3, {""}}, {5, {"", ""}}, {9, {"No"}}, {10, {"3,-5"}}, {13, {"None"}}, {14, {"1"}},
        {101, {"None"}}};
    for (const Case& c : cases) EXPECT_EQ(jct->MDCells(c.param), c.cells) << c.param;
    jct->ShowNameNum = 3;
    jct->ShowOnWorkspace = 8;
    jct->ShowOnVR = 16 + 1 + 8;
    jct->ElevationUnits("feet");
    jct->Elevation(7);
    EXPECT_EQ(jct->MDCells(4), (std::vector<std::string>{"Number & Name"}));
    EXPECT_EQ(jct->MDCells(11), (std::vector<std::string>{""}));
    EXPECT_EQ(jct->MDCells(13), (std::vector<std::string>{"Jct,Number,Data"}));
    EXPECT_EQ(jct->MDCells(5), (std::vector<std::string>{"7", "feet"}));
    jct->SpecialCondition(2);
    EXPECT_EQ(jct->MDCells(101), (std::vector<std::string>{"Open"}));
}

TEST_F(JctDisplayTest, EveryCommonParameterHasOneCellPerHeading) {
    auto jct = placed(code(JctTypeCode::Tank), 1, 1);
    for (int16_t param : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 101}) {
        EXPECT_FALSE(jct->MDHeadings(param).empty()) << param;
        EXPECT_EQ(jct->MDHeadings(param).size(), jct->MDCells(param).size()) << param;
    }
    EXPECT_EQ(jct->MDHeadings(5), (std::vector<std::string>{"Elevation", "Elevation\r\nUnits"}));
}

TEST_F(JctDisplayTest, ModelDataRowText) {
    auto jct = placed(code(JctTypeCode::Branch), 12, 1);
    jct->Name("Main");
    jct->Defined = true;
    CJctType& type = *jct->SpecificJunctionType();
    type.ClearAllJctTypeMDParams();
    type.SetJctTypeMDParam(2, true);
    type.SetJctTypeMDParam(9, true);
    type.SetJctTypeMDParam(5, true);
    EXPECT_EQ(jct->MDRowText(""), "12\tMain\tYes\t\t");
    EXPECT_EQ(jct->MDRowText("Base"), "12 - Base\tMain\tYes\t\t");
}

TEST_F(JctDisplayTest, PopUpInModeZeroLeavesOutDefaults) {
    auto jct = placed(code(JctTypeCode::Branch), 4, 1);
    auto lines = jct->FillPopUp(0);
    ASSERT_EQ(jct->NumPopUpLines, static_cast<int16_t>(lines.size()));
    EXPECT_EQ(lines.front(), "Junction Type: " + COMPDATA::GetJunctionTypeName(jct->JctType));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Design Factor"), std::string::npos);
        EXPECT_EQ(line.find("Service"), std::string::npos);
        EXPECT_EQ(line.find("Cost Multiplier"), std::string::npos);
    }
    jct->ElevationUnits("feet");
    jct->Elevation(3);
    jct->DesignFactor = 1.2f;
    lines = jct->FillPopUp(0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Elevation= 3 feet"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Design Factor= 1.2"), lines.end());
}

TEST_F(JctDisplayTest, FullListingShowsEveryCommonLine) {
    auto jct = placed(code(JctTypeCode::Branch), 4, 1);
    jct->ShowNameNum = 2;
    jct->ImageSize(4);
    const auto lines = jct->FillPopUp(2);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Name: " + jct->Name()), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("Cost Database= ") + (jct->IsAllCostDBsSelected(false) ? "All Connected" : "None")), lines.end());
    for (const char* expected : {"Database Source: None", "Show on Workspace: Name Only", "Design Factor= 1",
                                 "Initial Pressure/HGL= Unspecified", "Junction Icon", "Junction Size = 200%",
                                 "Service Duration Start= None", "Notes"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    EXPECT_EQ(lines.front().rfind("Junction Type", 0), std::string::npos);
}

TEST_F(JctDisplayTest, PopUpGrowsPastFiftyLines) {
    JctTypeFactory::Scoped maker(code(JctTypeCode::DeadEnd),
                                 []() -> std::unique_ptr<CJctType> { return std::make_unique<ManyLinesType>(11); });
    auto jct = placed(code(JctTypeCode::DeadEnd), 4, 1);
    ASSERT_NE(dynamic_cast<ManyLinesType*>(jct->SpecificJunctionType()), nullptr);
    const auto lines = jct->FillPopUp(2);
    EXPECT_GT(lines.size(), 70u);
    EXPECT_EQ(jct->NumPopUpLines, static_cast<int16_t>(lines.size()));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Line 69"), lines.end());
}

}  // namespace
