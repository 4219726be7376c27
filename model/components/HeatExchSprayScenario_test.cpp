#include "model/components/CJctHeatExch.h"
#include "model/components/CJctSpray.h"

#include "foundation/ScenarioMerge.h"
#include "model/components/HeatExchSprayTestSupport.h"

namespace {

class ComponentScenarioTest : public ComponentJctTest {
protected:
    template <class T>
    static std::string merge(T& type, int16_t action, const std::string& own, const std::string& parent, int16_t& source,
                             int16_t pipes = 2) {
        int32_t ownPos = 2, parentPos = 2;
        source = 2;
        return type.BuildJctTypeScenarioData(
            {.ActionType = action, .IPos = ownPos, .ScenarioString = own, .NumScenarioPipes = pipes,
             .ParentPos = parentPos, .ParentString = parent, .NumParentPipes = pipes, .JctTypeDataSource = source,
             .ScenarioName = "Child", .ScenarioAppNum = 16, .ScenarioDataVer = 2, .ParentAppNum = 16,
             .ParentDataVer = 2});
    }
    // A changed scenario gives a difference that, composed over the parent, gives the scenario's record back;
    // an unchanged one gives no difference.
    template <class T>
    static void checkRoundTrip(T& parent, const std::string& parentText, const std::string& childText, int16_t pipes) {
        int16_t source = 0;
        const std::string difference =
            merge(parent, CommonStrings::kDifferenceAction, childText, parentText, source, pipes);
        EXPECT_EQ(source, 1);
        EXPECT_LT(difference.size(), childText.size()) << difference;
        EXPECT_EQ(merge(parent, CommonStrings::kComposeAction, difference, parentText, source, pipes), childText);
        const std::string same = merge(parent, CommonStrings::kDifferenceAction, parentText, parentText, source, pipes);
        EXPECT_EQ(source, 2);
        EXPECT_EQ(merge(parent, CommonStrings::kComposeAction, same, parentText, source, pipes), parentText);
    }
};

TEST_F(ComponentScenarioTest, HeatExchangerDifferencesRebuildTheRecord) {
    auto parent = loose<CJctHeatExch>();
    parent->HexType = 2;
    parent->SecondArea = 10.0f;
    parent->SecondAreaUnits = "feet2";
    parent->LinkThermalToHexNumber = 4;
    auto child = loose<CJctHeatExch>();
    child->HexType = 2;
    child->SecondArea = 12.5f;
    child->SecondAreaUnits = "feet2";
    child->LinkThermalToHexNumber = 4;
    child->HeatRateCurveFitConstant(2, 9.0f);
    checkRoundTrip(*parent, parent->BuildJctTypeData(false), child->BuildJctTypeData(false), 2);

    // A tube configuration in the scenario only.
    child->LossType = HexLoss::TubeConfiguration;
    child->TotalNumTubes = 40;
    checkRoundTrip(*parent, parent->BuildJctTypeData(false), child->BuildJctTypeData(false), 2);
}

TEST_F(ComponentScenarioTest, SprayDifferencesRebuildTheRecord) {
    auto parent = loose<CJctSpray>();
    parent->NumJctTypePipes = 2;
    parent->K_In(1, 0.5f);
    parent->ExitPressureUnits = "psia";
    parent->AddConstraint("C1");
    auto child = loose<CJctSpray>();
    child->NumJctTypePipes = 2;
    child->K_In(1, 0.5f);
    child->ExitPressureUnits = "psia";
    child->AddConstraint("C1");
    child->ExitPressure = 20.0f;
    child->K_Out(2, 1.5f);
    checkRoundTrip(*parent, parent->BuildJctTypeData(false), child->BuildJctTypeData(false), 2);
}

TEST_F(ComponentScenarioTest, ZeroTypesInAScenarioResetTheirFields) {
    auto parent = loose<CJctSpray>();
    parent->LossType = SprayLoss::ResistanceCurve;
    parent->CurveFitConstant(0, 2.0f);
    parent->ExitPressure = 30.0f;
    parent->ExitPressureUnits = "psia";
    auto child = loose<CJctSpray>();
    child->LossType = SprayLoss::ResistanceCurve;
    child->CurveFitConstant(0, 2.0f);
    child->PressureType = 0;
    child->ExitPressureType = 0;
    child->ExitPressure = 30.0f;
    child->ExitPressureUnits = "psia";
    int16_t source = 0;
    const std::string composed =
        merge(*parent, CommonStrings::kComposeAction, child->BuildJctTypeData(false), parent->BuildJctTypeData(false), source, 0);
    auto read = loose<CJctSpray>();
    parseInto(*read, composed);
    EXPECT_EQ(read->NumCurveFitConsts, 0);
    EXPECT_FLOAT_EQ(read->ExitPressure, 0.0f);
    EXPECT_EQ(read->ExitPressureUnits, "None");
}

}  // namespace
