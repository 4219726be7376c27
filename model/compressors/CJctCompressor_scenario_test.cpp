#include "model/compressors/CJctCompressor.h"

#include <gtest/gtest.h>

#include "model/pipes/PipesState.h"

#include "foundation/ScenarioMerge.h"
#include "model/compressors/CompressorTestSupport.h"
#include "testsupport/RecordFields.h"

namespace {

using testsupport::fieldsOf;

void curveCompressor(CJctCompressor& c, int configs) {
    c.PressureType = 1;
    c.PressureUnits = "psid";
    c.FlowUnits = "ft3/sec";
    c.PowerUnits = "Percent";
    for (int i = 0; i < configs; ++i) {
        c.AddPumpConfig();
        CCompressorConfiguration& k = *c.CompConfig(c.NumConfigs());
        k.RPM = 1800.0f * static_cast<float>(i + 1);
        k.CurveFitConstant(0, 100.0f + static_cast<float>(i));
        k.CurveFitConstant(2, -0.01f);
        k.EffCurveFitConstant(1, 10.0f);
        k.NPSHCurveFitConstant(0, 3.0f);
    }
    c.CurrentConfig = 1;
    c.AddSealDrag("Seal", 1.0f, "hp");
    c.AddConstraint("Max Power");
}

}  // namespace

class CompressorScenarioTest : public CompressorTest {
protected:
    std::string merge(CJctCompressor& c, int16_t action, const std::string& own, const std::string& parent,
                      int16_t& source) {
        int32_t ownPos = 2, parentPos = 2;
        source = 2;
        return c.BuildJctTypeScenarioData(
            {.ActionType = action, .IPos = ownPos, .ScenarioString = own, .NumScenarioPipes = 2, .ParentPos = parentPos,
             .ParentString = parent, .NumParentPipes = 2, .JctTypeDataSource = source, .ScenarioName = "Child",
             .ScenarioAppNum = 16, .ScenarioDataVer = 2, .ParentAppNum = 16, .ParentDataVer = 2});
    }
};

TEST_F(CompressorScenarioTest, OneChangedValueGivesADifferenceThatRebuildsTheRecord) {
    auto parent = loose();
    curveCompressor(*parent, 2);
    auto child = loose();
    curveCompressor(*child, 2);
    child->Speed = 0.75f;
    const std::string parentText = parent->BuildJctTypeData(false);
    const std::string childText = child->BuildJctTypeData(false);

    int16_t source = 0;
    const std::string difference = merge(*parent, CommonStrings::kDifferenceAction, childText, parentText, source);
    EXPECT_EQ(source, 1);
    // Only the speed is written; list counts that equal the parent's carry the "-" marker.
    for (const std::string& f : fieldsOf(difference)) {
        if (f.empty() || f == "0.75") continue;
        EXPECT_EQ(f[0], '-') << f << " in " << difference;
    }
    EXPECT_NE(difference.find(",0.75,"), std::string::npos) << difference;

    const std::string rebuilt = merge(*parent, CommonStrings::kComposeAction, difference, parentText, source);
    EXPECT_EQ(rebuilt, childText);

    // An equal scenario is no difference at all.
    const std::string same = merge(*parent, CommonStrings::kDifferenceAction, parentText, parentText, source);
    EXPECT_EQ(source, 2);
    EXPECT_EQ(merge(*parent, CommonStrings::kComposeAction, same, parentText, source), parentText);
}

TEST_F(CompressorScenarioTest, AChangedConfigurationIsWrittenWhole) {
    auto parent = loose();
    curveCompressor(*parent, 2);
    auto child = loose();
    curveCompressor(*child, 2);
    child->CompConfig(2)->CurveFitConstant(0, 222.0f);
    const std::string parentText = parent->BuildJctTypeData(false);
    const std::string childText = child->BuildJctTypeData(false);
    int16_t source = 0;
    const std::string difference = merge(*parent, CommonStrings::kDifferenceAction, childText, parentText, source);
    EXPECT_EQ(source, 1);
    // Both configurations appear in full, the unchanged first one among them.
    EXPECT_NE(difference.find(child->CompConfig(1)->BuildData(9999) + child->CompConfig(2)->BuildData(9999)),
              std::string::npos)
        << difference;
    EXPECT_EQ(merge(*parent, CommonStrings::kComposeAction, difference, parentText, source), childText);

    // A different number of configurations likewise.
    child->AddPumpConfig();
    const std::string threeText = child->BuildJctTypeData(false);
    const std::string three = merge(*parent, CommonStrings::kDifferenceAction, threeText, parentText, source);
    EXPECT_EQ(merge(*parent, CommonStrings::kComposeAction, three, parentText, source), threeText);
}

TEST_F(CompressorScenarioTest, AnInheritedCurveModelKeepsTheParentsConfigurations) {
    auto parent = loose();
    curveCompressor(*parent, 2);
    parent->CurrentConfig = 2;
    const std::string parentText = parent->BuildJctTypeData(false);
    // A scenario text that leaves the model empty (inherited) and holds no configurations.
    auto empty = loose();
    empty->PressureUnits = parent->PressureUnits;
    std::string scenario = empty->BuildJctTypeData(false);
    auto g = fieldsOf(scenario);
    g[1] = "";  // CompressorType inherited
    std::string text;
    for (size_t i = 1; i < g.size(); ++i) text += "," + g[i];
    int16_t source = 0;
    const std::string composed = merge(*parent, CommonStrings::kComposeAction, text, parentText, source);
    auto rebuilt = loose();
    parseInto(*rebuilt, composed, false, 2);
    EXPECT_EQ(rebuilt->CompressorType(), CompressorModel::Curve);
    ASSERT_EQ(rebuilt->NumConfigs(), 2);
    EXPECT_EQ(rebuilt->CurrentConfig, 2);
    EXPECT_FLOAT_EQ(rebuilt->CompConfig(2)->CurveFitConstant(0), 101.0f);
}

TEST_F(CompressorScenarioTest, CustomComparisonLeavesOutTheFullOnlyFields) {
    auto a = loose();
    curveCompressor(*a, 1);
    auto b = loose();
    curveCompressor(*b, 1);
    b->OptimizeFlag = 3;  // not in a custom record
    b->Speed = 0.5f;      // blanked by RemoveNonCustomData
    int16_t source = 0;
    const std::string difference =
        merge(*a, CommonStrings::kEditCompareAction, b->BuildJctTypeData(true), a->BuildJctTypeData(true), source);
    const std::string cleaned = a->RemoveNonCustomData(difference);
    for (const std::string& field : fieldsOf(cleaned)) EXPECT_TRUE(field.empty() || field[0] == '-') << cleaned;
}

TEST_F(CompressorScenarioTest, WholeJunctionRecordRoundTripsThroughTheJunction) {
    auto jct = placed(4, 1);
    CJctCompressor& c = compressorOf(*jct);
    curveCompressor(c, 2);
    c.Speed = 0.85f;
    c.AddTransientData(0, 0.0f, 85.0f);
    c.AddTransientData(0, 4.0f, 60.0f);
    const std::string record = jct->BuildData(false);
    auto copy = junction(CJctCompressor::kTypeCode, 0, 2);
    PipesModelModuleState readInto;
    copy->ParseData(readInto, rawData(), record, false, 0.0f);
    EXPECT_EQ(copy->BuildData(false), record);
    const CJctCompressor& read = compressorOf(*copy);
    EXPECT_EQ(read.NumConfigs(), 2);
    EXPECT_FLOAT_EQ(read.Speed, 0.85f);
    EXPECT_EQ(read.TransientData(0)->NumDataPoints(), 2);
}
