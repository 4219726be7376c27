#include "model/valves/CJctCheckValve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/valves/ValveTypesTestSupport.h"
#include "units/UnitsConversion.h"

namespace {
// Field n of a comma-separated text, the empty field before the first comma being field 1.
std::string fieldOf(const std::string& text, int n) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find(',', start) + 1;
    return text.substr(start, text.find(',', start) - start);
}
const std::string kDefaultStart = ",0,1,None,1,None,-1,1,5,0,0,0,0,0,0";
}  // namespace

class CheckValveTest : public ValveTypesTest {};

TEST_F(CheckValveTest, NewTypePartHoldsItsDefaultsAndRoundTrips) {
    auto jct = placed(10);
    CJctCheckValve& check = checkOf(*jct);
    EXPECT_EQ(jct->Name(), "Check Valve");
    EXPECT_EQ(check.TransientSpecialCondition, -1);
    EXPECT_EQ(check.BuildJctTypeData(false),
              kDefaultStart + ",0,None,0,0,0,None" + dataSetText(8) + ",0,0,NA,1,0,None,0,0,0,None");

    check.LossType = ValveLossModel::Cv;
    check.LossValueUser(45);
    check.RestrictedArea(0.7f);
    check.DeltaPressure = 2;
    check.DeltaPressureUnits = "psid";
    check.AddLossMultiplier(0.5f, 1.1f, 0, 1, 0, 0.9f, 0, 1, 0);
    check.AddConstraint("Set, 1");
    check.OptimizeFlag = 2;
    check.FD = 0.5f;
    check.IDUnits("inches");
    check.ID(3);
    const std::string full = check.BuildJctTypeData(false);
    const int16_t N = check.NumCurveFitConsts();
    // Under the Cv model the Xt travels in fields 10+N and 11+N.
    EXPECT_EQ(fieldOf(full, 10 + N + 1), "0.7");
    EXPECT_EQ(fieldOf(full, 11 + N + 1), "None");

    auto other = placed(10, 2, 2);
    CJctCheckValve& read = checkOf(*other);
    const std::string withNext = full + ",NEXT";
    const int32_t end = parseInto(read, withNext, false, 2);
    EXPECT_EQ(withNext.substr(static_cast<size_t>(end - 1)), "NEXT");
    EXPECT_EQ(read.BuildJctTypeData(false), full);
    EXPECT_EQ(read.RestrictedArea(), 0.7f);
    EXPECT_EQ(read.LossValue(3), 45.0f);
    EXPECT_EQ(read.ConstraintName(1), "Set, 1");
}

TEST_F(CheckValveTest, CustomOnlyPartKeepsTheReopenPressureAndDiameterFields) {
    auto jct = placed(10);
    CJctCheckValve& check = checkOf(*jct);
    check.AddConstraint("C1");
    check.DeltaPressure = 1.5f;
    check.DeltaPressureUnits = "psid";
    check.FL = 0.8f;
    const std::string custom = check.BuildJctTypeData(true);
    EXPECT_EQ(custom.find("C1"), std::string::npos);
    EXPECT_EQ(custom.find("NA"), std::string::npos);
    const std::string tail = dataSetText(8) + ",1,1.5,psid,0,0.8,0,None";
    EXPECT_EQ(custom.substr(custom.size() - tail.size()), tail);
    auto other = placed(10, 2, 2);
    parseInto(checkOf(*other), custom, true, 2);
    EXPECT_EQ(checkOf(*other).BuildJctTypeData(true), custom);
}

TEST_F(CheckValveTest, OlderVersionsAndHeadKindsConvert) {
    preferences.PreferredUnits[Units::PressureDifferentialUnits] = "kPa";
    preferences.PreferredUnits[Units::LengthUnits] = "meters";
    auto jct = placed(10);
    CJctCheckValve& check = checkOf(*jct);
    check.FD = 0.25f;
    check.FL = 0.5f;
    // Version 0 had no re-open fields: the diameter fields follow the cost field directly.
    const std::string versionZero = kDefaultStart + ",0,None,0,0,0,None" + dataSetText(8) + ",0,0,NA,0.25,0.5,0,None";

    auto other = placed(10, 2, 2);
    CJctCheckValve& read = checkOf(*other);
    parseInto(read, versionZero, false, 0);
    EXPECT_EQ(read.DeltaPressureUnits, "kPa");
    EXPECT_EQ(read.FD, 0.25f);
    EXPECT_EQ(read.FL, 0.5f);
    read.DeltaPressureType = 0;
    parseInto(read, versionZero, false, 0);
    EXPECT_EQ(read.DeltaPressureUnits, "meters");

    // Version 2 with a head re-open pressure: dropped, so the valve is undefined until it is given again.
    check.DeltaPressureType = 0;
    check.DeltaPressure = 3;
    check.DeltaPressureUnits = "feet";
    check.PressureType = 0;
    check.FlowType = 0;
    check.PressureUnits = "feet";
    check.CurveFitConstant(2, 7);
    parseInto(read, check.BuildJctTypeData(false), false, 2);
    EXPECT_EQ(read.DeltaPressureType, 1);
    EXPECT_EQ(read.DeltaPressure, 0.0f);
    EXPECT_EQ(read.DeltaPressureUnits, "None");
    EXPECT_EQ(read.PressureType, 1);
    EXPECT_EQ(read.FlowType, 1);
    EXPECT_EQ(read.PressureUnits, "None");
    EXPECT_EQ(read.CurveFitConstant(2), 0.0f);
    EXPECT_EQ(read.NumCurveFitConsts(), 5);
}

TEST_F(CheckValveTest, PropertyChecksByLossModel) {
    struct Case {
        int16_t lossType;
        float loss;
        float xt;
        std::string reopenUnits;
        bool ok;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {ValveLossModel::ConstantK, 0, 0, "psid", true, {"Loss Value = Defined", "Delta Pressure to Reopen = Defined"}},
        {ValveLossModel::ConstantK, -1, 0, "psid", false, {"Loss Value = Undefined", "Delta Pressure to Reopen = Defined"}},
        {ValveLossModel::Cv, 0, 0.7f, "psid", false,
         {"Loss Value = Undefined", "Xt = Defined", "Delta Pressure to Reopen = Defined"}},
        {ValveLossModel::Cv, 30, 0.7f, "psid", true,
         {"Loss Value = Defined", "Xt = Defined", "Delta Pressure to Reopen = Defined"}},
        {ValveLossModel::ConstantK, 1, 0, "None", false, {"Loss Value = Defined", "Delta Pressure to Reopen = Undefined"}},
        {ValveLossModel::VariableK, 1, 0, "psid", false, {"Loss Value = Undefined", "Delta Pressure to Reopen = Defined"}},
    };
    for (const Case& c : cases) {
        auto jct = placed(10);
        CJctCheckValve& check = checkOf(*jct);
        check.LossType = c.lossType;
        check.LossValueUser(c.loss);
        check.RestrictedArea(c.xt);
        check.DeltaPressureUnits = c.reopenUnits;
        EXPECT_EQ(check.JctPropertiesOK(*jct, nullptr, false), c.ok) << c.lossType << " " << c.loss;
        EXPECT_EQ(items(check), c.lines);
    }
    auto jct = placed(10);
    CJctCheckValve& check = checkOf(*jct);
    check.LossType = ValveLossModel::ConstantK;
    check.DeltaPressureUnits = "psid";
    check.BaseAreaType(ValveBaseArea::UserArea);
    EXPECT_FALSE(check.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(check).back(), "Base Area = Undefined");
}

TEST_F(CheckValveTest, ConnectionCases) {
    const std::vector<std::pair<std::vector<int16_t>, bool>> cases = {
        {{1, -2}, true}, {{-1, 2}, true}, {{1, 2}, false}, {{1}, false}, {{}, false}, {{0, -2}, false},
    };
    for (const auto& [tags, ok] : cases) {
        auto jct = placed(10);
        for (int16_t tag : tags) {
            pipes.add(static_cast<int16_t>(std::abs(tag)));
            jct->AddPipe(tag, false, true);
        }
        CJctCheckValve& check = checkOf(*jct);
        EXPECT_EQ(check.JctConnectionsOK(*jct), ok) << tags.size() << " pipes";
        EXPECT_EQ(items(check).back(), std::string("Pipe Connections = ") + (ok ? "Defined" : "Undefined"));
        pipes.pipes.resize(1);
    }
}

TEST_F(CheckValveTest, ClearedMultiplierTableKeepsEightColumns) {
    auto jct = placed(10);
    CJctCheckValve& check = checkOf(*jct);
    check.AddLossMultiplier(0.1f, 2, 0, 3, 0, 1, 0, 1, 0);
    check.AddLossMultiplier(1.0f, 2, 0, 3, 0, 1, 0, 1, 0);
    check.BaseAreaType(ValveBaseArea::UserDiameter);
    check.BaseAreaUnits("inches");
    check.BaseAreaValue(4);
    ASSERT_EQ(check.LossMultiplierValue(), 2.0f);
    ASSERT_EQ(check.CdAMultiplier(), 3.0f);
    check.ClearAllLossMultipliers(false);
    EXPECT_EQ(check.CdAMultiplier(), 3.0f);  // kept until the next loss-factor update
    EXPECT_EQ(check.LossMultipliers->NumYGroups(), 8);
    check.AddLossMultiplier(1, 1, 0, 1, 0, 0.8f, 0, 1.5f, 0);
    EXPECT_EQ(check.LossMultipliers->YValue(1, 5), 0.8f);
    EXPECT_EQ(check.LossMultipliers->YValue(1, 7), 1.5f);
    EXPECT_EQ(check.LossMultiplierValue(), 1.0f);
    check.ClearAllLossMultipliers(true);
    EXPECT_EQ(check.LossMultipliers, nullptr);
}

TEST_F(CheckValveTest, UserBaseDiameterOfTwoInches) {
    auto jct = placed(10);
    CJctCheckValve& check = checkOf(*jct);
    check.BaseAreaType(ValveBaseArea::UserDiameter);
    check.BaseAreaUnits("inches");
    check.BaseAreaValue(2);
    const float diameter = 2.0f * Units::GetLengthFactorToFeet("inches");
    EXPECT_NEAR(check.BaseAreaSqFt(), 0.785398175f * diameter * diameter, 1e-7);

    auto bare = placed(10, 2, 2);
    checkOf(*bare).UpdateBaseArea();
    EXPECT_EQ(checkOf(*bare).BaseAreaSqFt(), -1.0f);  // no first pipe
}

TEST_F(CheckValveTest, ReopenPressureReachesTheSolverInPsid) {
    auto jct = placed(10);
    CJctCheckValve& check = checkOf(*jct);
    check.DeltaPressure = 2;
    check.DeltaPressureUnits = "psid";
    check.LossValueUser(7);
    check.LossValueChanged = 1;
    check.SetupInitialSolverData(0, RunHandle{});
    EXPECT_FLOAT_EQ(check.DeltaPressureSolver, 2.0f);
    EXPECT_EQ(check.LossValue(1), 7.0f);
}

TEST_F(CheckValveTest, ValveDiameterEqualToBothPipesNeedsNoReducerCorrection) {
    auto jct = placed(10);
    const float feet = 3.0f * Units::GetLengthFactorToFeet("inches");
    connect(*jct, 1, 2, feet, feet);
    CJctCheckValve& check = checkOf(*jct);
    check.RestrictedArea(0.7f);
    check.LossValueUser(60);
    check.UpdateBaseArea();
    check.IDUnits("inches");
    check.ID(3);
    EXPECT_NEAR(check.SumK, 0.0f, 1e-6);
    EXPECT_EQ(check.FP, 1.0f);
    EXPECT_FLOAT_EQ(check.XtpSolver, 0.7f);

    // A narrower valve gets its reducer terms and Fp below 1.
    check.ID(2);
    EXPECT_GT(check.SumK, 0.0f);
    EXPECT_LT(check.FP, 1.0f);
}

TEST_F(CheckValveTest, CopyAtLevelSixTakesOnlyTheCurve) {
    auto source = placed(10, 1, 1);
    CJctCheckValve& from = checkOf(*source);
    from.LossType = ValveLossModel::ResistanceCurve;
    from.FlowUnits = "lbm/sec";
    from.CurveFitConstant(0, 2);
    from.DeltaPressure = 4;
    from.DeltaPressureUnits = "psid";
    auto target = placed(10, 2, 2);
    CJctCheckValve& to = checkOf(*target);
    to.CopyJctTypeFrom(nullptr, *source, 6);
    EXPECT_EQ(to.FlowUnits, "lbm/sec");
    EXPECT_EQ(to.CurveFitConstant(0), 2.0f);
    EXPECT_EQ(to.LossType, ValveLossModel::Cv);
    EXPECT_EQ(to.DeltaPressureUnits, "None");
    to.BaseAreaType(ValveBaseArea::UserDiameter);
    to.BaseAreaUnits("inches");
    to.BaseAreaValue(1);
    EXPECT_GT(to.BaseAreaSqFt(), 0.0f);  // base-area updating still works

    to.CopyJctTypeFrom(nullptr, *source, 1);
    EXPECT_EQ(to.BuildJctTypeData(false), from.BuildJctTypeData(false));
}
