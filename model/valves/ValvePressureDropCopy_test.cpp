#include "model/valves/ValvePressureDropCopy.h"

#include <gtest/gtest.h>

#include "foundation/CRawDataManager.h"
#include "model/valves/ValveTables.h"
#include "model/valves/ValveTypesTestSupport.h"

class ValvePressureDropCopyTest : public ValveTypesTest {
protected:
    ~ValvePressureDropCopyTest() override { pipes.rawData = nullptr; }

    // A data set of one Cv column over the opening, ending at `lastCv`.
    static void addCvSet(CRawDataManager& rawData, const std::string& key, float lastCv) {
        auto set = rawData.RawDataSet(rawData.CreateRawDataSet(key));
        ValveTables::ResetTable(*set, 1);
        ValveTables::InsertRow(*set, 0, {5});
        ValveTables::InsertRow(*set, 10, {lastCv});
    }

    // The raw data of the junctions' model, which the copy is handed.
    CRawDataManager rawData_;
    // The sets the junctions' pipe link answers: a second door to a model's raw data, whose sets of the same
    // names the copy must not read.
    CRawDataManager& linkedRawData() {
        pipes.rawData = &linkedRawData_;
        return linkedRawData_;
    }
    CRawDataManager linkedRawData_;
};

TEST_F(ValvePressureDropCopyTest, VariableKValveHandsItsLossToACheckValve) {
    auto source = placed(8, 1, 1);
    CJctValve& valve = valveOf(*source);
    valve.LossType = ValveLossModel::VariableK;
    valve.FlowUnits = "lbm/sec";
    valve.CurveFitConstant(0, 1.5f);
    valve.CurveFitConstant(3, -0.25f);
    valve.BaseAreaType(ValveBaseArea::UserDiameter);
    valve.BaseAreaUnits("inches");
    valve.BaseAreaValue(2);
    valve.LossValueUser(7);
    valve.AddLossMultiplier(0.5f, 1.3f, 0, 1, 0, 1, 0, 1, 0);

    auto target = placed(10, 2, 2);
    target->SpecialCondition(2);
    target->Defined = true;
    CJctCheckValve& check = checkOf(*target);
    check.DeltaPressureUnits = "psid";
    ASSERT_TRUE(ValvePressureDrop::CopyPressureDropData(&rawData_, *target, *source));
    EXPECT_EQ(check.LossType, ValveLossModel::VariableK);
    EXPECT_EQ(check.FlowUnits, "lbm/sec");
    EXPECT_EQ(check.CurveFitConstant(0), 1.5f);
    EXPECT_EQ(check.CurveFitConstant(3), -0.25f);
    EXPECT_EQ(check.BaseAreaType(), ValveBaseArea::UserDiameter);
    EXPECT_EQ(check.BaseAreaUnits(), "inches");
    EXPECT_NEAR(check.BaseAreaSqFt(), valve.BaseAreaSqFt(), 1e-9);
    EXPECT_EQ(check.LossValueUser(), 7.0f);
    EXPECT_EQ(check.LossMultipliers, valve.LossMultipliers);  // shared, as the copy hands the table over
    EXPECT_EQ(check.DeltaPressureUnits, "psid");
    EXPECT_EQ(target->SpecialCondition(), 2);
    EXPECT_TRUE(target->Defined);
}

TEST_F(ValvePressureDropCopyTest, VariableCvReliefValveGivesTheValveTheLastCvOfItsData) {
    addCvSet(rawData_, "RDS1", 12.5f);
    // The junctions' pipe link answers sets of the same names with other values: the copy reads the sets handed.
    addCvSet(linkedRawData(), "RDS1", 40.0f);
    addCvSet(linkedRawData(), "RDS9", 41.0f);

    auto source = placed(21, 1, 1);
    CJctReliefValve& relief = reliefOf(*source);
    relief.LossType = kReliefVariableCvLoss;
    relief.CurveFitConstant(0, 9);
    relief.BaseAreaType(ValveBaseArea::UserArea);
    relief.BaseAreaUnits("inches2");
    relief.BaseAreaValue(3);

    struct Case {
        std::string rawData;
        float loss;
    };
    for (const Case& c : {Case{"RDS1", 12.5f}, Case{"None", -1.0f}, Case{"RDS9", -1.0f}}) {
        auto target = placed(8, 2, 2);
        target->RawDataFileName = c.rawData;
        CJctValve& valve = valveOf(*target);
        valve.LossType = ValveLossModel::ResistanceCurve;
        ASSERT_TRUE(ValvePressureDrop::CopyPressureDropData(&rawData_, *target, *source));
        EXPECT_EQ(valve.LossType, ValveLossModel::Cv);
        EXPECT_EQ(valve.LossValueUser(), c.loss) << c.rawData;
        EXPECT_EQ(valve.CurveFitType, 0);
        EXPECT_EQ(valve.PressureType, 0);
        EXPECT_EQ(valve.MaxGraphX, 0.0f);
        EXPECT_EQ(valve.BaseAreaUnits(), "inches2");
        EXPECT_EQ(valve.BaseAreaValue(), 3.0f);
    }
}

TEST_F(ValvePressureDropCopyTest, SourcesHandOverOnlyWhatTheTargetCanUse) {
    struct Case {
        int16_t from, to, lossType;
        bool copied;
    };
    const Case cases[] = {
        {8, 10, ValveLossModel::Cv, true},          // a check valve takes even a Cv valve's data
        {8, 21, ValveLossModel::Cv, true},
        {10, 21, ValveLossModel::Cv, false},
        {10, 21, ValveLossModel::ConstantK, true},
        {10, 8, ValveLossModel::Cv, true},
        {21, 10, ValveLossModel::Cv, false},
        {21, 8, ValveLossModel::Cv, true},
        {21, 10, ValveLossModel::ResistanceCurve, true},
        {8, 2, ValveLossModel::ConstantK, false},  // not a valve-family target
    };
    for (const Case& c : cases) {
        auto source = placed(c.from, 1, 1);
        CJctType* type = source->SpecificJunctionType();
        if (auto* valve = dynamic_cast<CJctValve*>(type)) valve->LossType = c.lossType;
        if (auto* other = dynamic_cast<CvLossValveType*>(type)) other->LossType = c.lossType;
        auto target = placed(c.to, 2, 2);
        EXPECT_EQ(ValvePressureDrop::CopyPressureDropData(&rawData_, *target, *source), c.copied)
            << c.from << " -> " << c.to << " loss " << c.lossType;
    }
}

TEST_F(ValvePressureDropCopyTest, ACurveOfDataIsRegisteredWithTheJunctionsModel) {
    addCvSet(rawData_, "RDS1", 3.0f);
    CRawDataManager& linked = linkedRawData();
    addCvSet(linked, "RDS1", 3.0f);

    auto source = placed(8, 1, 1);
    CJctValve& valve = valveOf(*source);
    valve.LossType = ValveLossModel::ResistanceCurve;
    valve.CurveFitType = 2;
    auto target = placed(10, 2, 2);
    target->RawDataFileName = "RDS1";
    ASSERT_TRUE(ValvePressureDrop::CopyPressureDropData(&rawData_, *target, *source));
    EXPECT_EQ(checkOf(*target).CurveFitType, 2);
    EXPECT_TRUE(rawData_.IsObjectReferenced("RDS1", target->Number()));
    EXPECT_FALSE(linked.IsObjectReferenced("RDS1", target->Number()));
}
