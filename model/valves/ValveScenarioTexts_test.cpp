#include "model/junctions/JctScenarioWalk.h"

#include <gtest/gtest.h>

#include "model/valves/ValveTestSupport.h"

namespace {

struct MergedText {
    std::string text;
    int16_t ownData = 0;
};

// A scenario text of a type part against its parent's (both as written, beginning with a comma).
MergedText mergeText(CJctType& type, int16_t action, const std::string& own, const std::string& parent, int16_t ownVersion,
             int16_t parentVersion, int16_t appNum = 16) {
    int32_t ownPos = 2;
    int32_t parentPos = 2;
    MergedText m;
    m.text = type.BuildJctTypeScenarioData(
        {.ActionType = action, .IPos = ownPos, .ScenarioString = own, .ParentPos = parentPos, .ParentString = parent,
         .JctTypeDataSource = m.ownData, .ScenarioName = "Child", .ScenarioAppNum = appNum,
         .ScenarioDataVer = ownVersion, .ParentAppNum = 16, .ParentDataVer = parentVersion});
    return m;
}

}  // namespace

class ValveScenarioTest : public ValveTest {};

TEST_F(ValveScenarioTest, ValveDifferenceComposesBackToTheScenarioRecord) {
    auto parentJct = placed(8, 1, 1);
    auto childJct = placed(8, 2, 2);
    CJctValve& parent = valveOf(*parentJct);
    CJctValve& child = valveOf(*childJct);
    parent.AddConstraint("A");
    parent.AddOpenPct(100, 40, 0, 0.7f);
    child.AddConstraint("A");
    child.AddOpenPct(100, 40, 0, 0.7f);
    const std::string parentText = parent.BuildJctTypeData(false);
    EXPECT_EQ(mergeText(child, 2, child.BuildJctTypeData(false), parentText, 3, 3).ownData, 0);

    child.LossType = ValveLossModel::Cv;
    child.LossValueUser(35);
    child.AddConstraint("B");
    child.AddTransientData(0, 0, 35);
    child.AddTransientData(0, 5, 20);
    child.XTUser(0.66f);
    const std::string childText = child.BuildJctTypeData(false);
    const MergedText difference = mergeText(child, 2, childText, parentText, 3, 3);
    EXPECT_EQ(difference.ownData, 1);
    EXPECT_LT(difference.text.size(), childText.size());
    EXPECT_EQ(mergeText(child, 1, difference.text, parentText, 3, 3).text, childText);
    EXPECT_EQ(mergeText(child, 4, difference.text, parentText, 3, 3).text, childText);
}

TEST_F(ValveScenarioTest, EditComparisonLeavesOutOptimizationCostAndTransientSlots) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.AddConstraint("A");
    valve.AddTransientData(0, 0, 1);
    const std::string custom = valve.BuildJctTypeData(true);
    const MergedText same = mergeText(valve, 3, custom, custom, 3, 3);
    EXPECT_EQ(same.ownData, 0);
    EXPECT_EQ(same.text.find_first_not_of(','), std::string::npos) << same.text;
    valve.AddLossID = 7;
    const MergedText changed = mergeText(valve, 3, valve.BuildJctTypeData(true), custom, 3, 3);
    EXPECT_EQ(changed.ownData, 1);
    // The library comparison leaves the loss source out.
    EXPECT_EQ(valve.RemoveNonCustomData(changed.text).find_first_not_of(','), std::string::npos) << changed.text;
}

TEST_F(ValveScenarioTest, InheritedHeadCurveIsWrittenWithoutConstants) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.PressureType = 0;
    valve.CurveFitConstant(0, 3.5f);
    const std::string parentText = valve.BuildJctTypeData(false);
    valve.PressureType = 1;
    valve.BackPressureType = 0;
    valve.BackPressure = 40;
    valve.BackPressureUnits = "feet";
    const std::string ownText = valve.BuildJctTypeData(false);
    // The scenario's own text leaves the pressure kind to its parent: ",0,1,1,None,..." becomes ",0,1,,None,...".
    ASSERT_EQ(ownText.rfind(",0,1,1,None,", 0), 0u);
    const std::string own = ",0,1," + ownText.substr(6);
    const MergedText composed = mergeText(valve, 1, own, parentText, 3, 3);
    EXPECT_EQ(CommonStrings::GetListPart(10, composed.text, 0), "0");  // no constants
    EXPECT_EQ(CommonStrings::GetListPart(12, composed.text, 0), "0");  // back pressure of a head kind
    EXPECT_EQ(CommonStrings::GetListPart(13, composed.text, 0), "None");
}

TEST_F(ValveScenarioTest, ControlValveDifferenceComposesBackAndDropsAnOlderSetPoint) {
    auto parentJct = placed(9, 1, 1);
    auto childJct = placed(9, 2, 2);
    CJctControlValve& parent = controlValveOf(*parentJct);
    CJctControlValve& child = controlValveOf(*childJct);
    const std::string parentText = parent.BuildJctTypeData(false);
    child.ControlValue = 80;
    child.ControlUnits = "psia";
    child.AddConstraint("Z");
    child.AddOpenPct(100, 12, 0, 0.6f);
    const std::string childText = child.BuildJctTypeData(false);
    const MergedText difference = mergeText(child, 2, childText, parentText, 2, 2);
    EXPECT_EQ(difference.ownData, 1);
    EXPECT_EQ(mergeText(child, 1, difference.text, parentText, 2, 2).text, childText);

    child.ControlType = 0;
    const MergedText old = mergeText(child, 1, child.BuildJctTypeData(false), parentText, 2, 2);
    EXPECT_EQ(CommonStrings::GetListPart(5, old.text, 0), "0");
    EXPECT_EQ(CommonStrings::GetListPart(6, old.text, 0), "None");
    const MergedText version6 = mergeText(child, 1, child.BuildJctTypeData(false), parentText, 0, 2, 6);
    EXPECT_EQ(CommonStrings::GetListPart(3, version6.text, 0), "1");
    EXPECT_EQ(CommonStrings::GetListPart(5, version6.text, 0), "80");
}
