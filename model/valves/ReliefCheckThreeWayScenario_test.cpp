#include <gtest/gtest.h>

#include "model/junctions/JctScenarioWalk.h"
#include "model/valves/ValveTypesTestSupport.h"

namespace {

// Field n of a comma-separated text, the empty field before the first comma being field 1.
std::string fieldOf(const std::string& text, int n) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find(',', start) + 1;
    return text.substr(start, text.find(',', start) - start);
}

struct Merged {
    std::string text;
    int16_t ownData = 0;
};

Merged merge(CJctType& type, int16_t action, const std::string& own, const std::string& parent, int16_t appNum = 16,
             int16_t ownVersion = 2) {
    int32_t ownPos = 2;
    int32_t parentPos = 2;
    Merged m;
    m.text = type.BuildJctTypeScenarioData(
        {.ActionType = action, .IPos = ownPos, .ScenarioString = own, .ParentPos = parentPos, .ParentString = parent,
         .JctTypeDataSource = m.ownData, .ScenarioName = "Child", .ScenarioAppNum = appNum,
         .ScenarioDataVer = ownVersion, .ParentAppNum = 16, .ParentDataVer = 2});
    return m;
}

}  // namespace

class ValveTypesScenarioTest : public ValveTypesTest {};

TEST_F(ValveTypesScenarioTest, DifferencesComposeBackToTheScenarioRecord) {
    for (int16_t type : {10, 21, 27}) {
        auto parentJct = placed(type, 1, 1);
        auto childJct = placed(type, 2, 2);
        CJctType& parent = *parentJct->SpecificJunctionType();
        CJctType& child = *childJct->SpecificJunctionType();
        const std::string parentText = parent.BuildJctTypeData(false);
        EXPECT_EQ(merge(child, 2, child.BuildJctTypeData(false), parentText).ownData, 0) << "type " << type;

        dynamic_cast<ValveConstraintNames&>(child).AddConstraint("B");
        child.OptimizeFlag = 3;
        if (type == 27) {
            auto& valve = dynamic_cast<CJctThreeWayValve&>(child);
            valve.Cv1(12);
            valve.AddOpenPct(100, 50, 1, 0, 0);
            valve.AddTransientData(1, 0, 20);
        } else {
            auto& valve = dynamic_cast<CvLossValveType&>(child);
            valve.LossValueUser(35);
            valve.CurveFitConstant(1, 2.5f);
            valve.AddLossMultiplier(1, 2, 0, 1, 0, 1, 0, 1, 0);
            valve.FD = 0.3f;
        }
        const std::string childText = child.BuildJctTypeData(false);
        const Merged difference = merge(child, 2, childText, parentText);
        EXPECT_EQ(difference.ownData, 1) << "type " << type;
        EXPECT_LT(difference.text.size(), childText.size()) << "type " << type;
        EXPECT_EQ(merge(child, 1, difference.text, parentText).text, childText) << "type " << type;
        EXPECT_EQ(merge(child, 4, difference.text, parentText).text, childText) << "type " << type;
    }
}

TEST_F(ValveTypesScenarioTest, EditComparisonLeavesOutTheOptimizationAndCostSlots) {
    for (int16_t type : {10, 21, 27}) {
        auto jct = placed(type);
        CJctType& valve = *jct->SpecificJunctionType();
        dynamic_cast<ValveConstraintNames&>(valve).AddConstraint("A");
        const std::string custom = valve.BuildJctTypeData(true);
        EXPECT_EQ(merge(valve, 3, custom, custom).text.find("A"), std::string::npos) << "type " << type;
    }
}

TEST_F(ValveTypesScenarioTest, HeadKindsOfAScenarioMarkTheirValuesOld) {
    auto parentJct = placed(21, 1, 1);
    auto childJct = placed(21, 2, 2);
    CJctReliefValve& parent = reliefOf(*parentJct);
    CJctReliefValve& child = reliefOf(*childJct);
    child.CrackPressureType = 0;
    child.CrackPressure = 30;
    child.CrackPressureUnits = "feet";
    child.BackPressure = 10;
    child.BackPressureUnits = "psia";
    const std::string composed = merge(child, 1, child.BuildJctTypeData(false), parent.BuildJctTypeData(false)).text;
    // Record fields 17 to 20 (cracking and exit pressures with units) of five curve constants.
    EXPECT_EQ(fieldOf(composed, 17), "0");
    EXPECT_EQ(fieldOf(composed, 18), "0");
    EXPECT_EQ(fieldOf(composed, 19), "None");
    EXPECT_EQ(fieldOf(composed, 20), "0");
    EXPECT_EQ(fieldOf(composed, 21), "None");
    auto readJct = placed(21, 3, 3);
    CJctReliefValve& read = reliefOf(*readJct);
    parseInto(read, composed, false, 2);
    EXPECT_EQ(read.CrackPressure, 0.0f);
    EXPECT_EQ(read.CrackPressureUnits, "None");
    EXPECT_EQ(read.BackPressure, 0.0f);
    EXPECT_EQ(read.BackPressureUnits, "None");

    auto checkParent = placed(10, 4, 4);
    auto checkChild = placed(10, 5, 5);
    CJctCheckValve& check = checkOf(*checkChild);
    check.DeltaPressureType = 0;
    check.DeltaPressure = 4;
    check.DeltaPressureUnits = "feet";
    const std::string checkComposed =
        merge(check, 1, check.BuildJctTypeData(false), checkOf(*checkParent).BuildJctTypeData(false)).text;
    auto checkRead = placed(10, 6, 6);
    parseInto(checkOf(*checkRead), checkComposed, false, 2);
    EXPECT_EQ(checkOf(*checkRead).DeltaPressure, 0.0f);
    EXPECT_EQ(checkOf(*checkRead).DeltaPressureUnits, "None");
}
