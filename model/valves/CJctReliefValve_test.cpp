#include "model/valves/CJctReliefValve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/valves/ValveTypesTestSupport.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace {
const std::string kDefaultCurve = ",1,0,1,None,1,None,-1,1,5,0,0,0,0,0";
}  // namespace

class ReliefValveTest : public ValveTypesTest {};

TEST_F(ReliefValveTest, NewTypePartHoldsItsDefaultsAndRoundTrips) {
    auto jct = placed(21);
    CJctReliefValve& relief = reliefOf(*jct);
    EXPECT_EQ(jct->Name(), "Relief Valve");
    const std::string fresh = relief.BuildJctTypeData(false);
    EXPECT_EQ(fresh, kDefaultCurve + ",0,1,0,None,0,None,0,None,0,0,0,None" + dataSetText(8) + ",0,0,NA,0,0,0,None");

    relief.ValveType = ReliefValveKind::AtExit;
    relief.LossType = ValveLossModel::ConstantK;
    relief.CrackPressure = 12.5f;
    relief.CrackPressureUnits = "psid";
    relief.BackPressure = 14.7f;
    relief.BackPressureUnits = "psia";
    relief.RestrictedAreaUnits("inches2");
    relief.RestrictedArea(0.8f);
    relief.LossValueUser(2.5f);
    relief.BaseAreaType(ValveBaseArea::UserDiameter);
    relief.BaseAreaUnits("inches");
    relief.BaseAreaValue(3);
    relief.AddLossMultiplier(0.25f, 1.1f, 0, 1.2f, 0, 1, 0, 1, 0);
    relief.OptimizeFlag = 3;
    relief.AddConstraint("Limit, high");
    relief.JctCostDBDesc = "Costs, A";
    relief.FD = 0.4f;
    relief.FL = 0.9f;
    relief.IDUnits("inches");
    relief.ID(2);
    const std::string full = relief.BuildJctTypeData(false);

    auto other = placed(21, 2, 2);
    CJctReliefValve& copy = reliefOf(*other);
    const std::string withNext = full + ",NEXT";
    const int32_t end = parseInto(copy, withNext, false, 2);
    EXPECT_EQ(withNext.substr(static_cast<size_t>(end - 1)), "NEXT");
    EXPECT_EQ(copy.BuildJctTypeData(false), full);
    EXPECT_EQ(copy.ConstraintName(1), "Limit, high");
    EXPECT_EQ(copy.LossValue(1), 2.5f);
    EXPECT_NEAR(copy.RestrictedAreaSqFt, 0.8f / 144.0f, 1e-6);
    EXPECT_NEAR(copy.BaseAreaSqFt(), 0.785398175 * 0.25 * 0.25, 1e-6);
    EXPECT_FLOAT_EQ(copy.IDSolver, 2.0f * Units::GetLengthFactorToFeet("inches"));

    const std::string custom = relief.BuildJctTypeData(true);
    EXPECT_EQ(custom.find("Limit"), std::string::npos);
    auto third = placed(21, 3, 3);
    parseInto(reliefOf(*third), custom, true, 2);
    EXPECT_EQ(reliefOf(*third).BuildJctTypeData(true), custom);
}

TEST_F(ReliefValveTest, VariableCvLossSurvivesSaveAndReloadAndADatabaseEntry) {
    auto jct = placed(21);
    CJctReliefValve& relief = reliefOf(*jct);
    relief.LossType = kReliefVariableCvLoss;
    relief.CrackPressure = 40;
    relief.CrackPressureUnits = "psid";
    for (const bool customOnly : {false, true}) {
        const std::string record = relief.BuildJctTypeData(customOnly);
        EXPECT_EQ(record.substr(0, 4), ",1,5");
        auto other = placed(21, customOnly ? 3 : 2, customOnly ? 3 : 2);
        CJctReliefValve& read = reliefOf(*other);
        parseInto(read, record, customOnly, 2);
        EXPECT_EQ(read.LossType, kReliefVariableCvLoss) << customOnly;
        EXPECT_EQ(read.BuildJctTypeData(customOnly), record) << customOnly;
    }
    std::string record = relief.BuildJctTypeData(false);
    record.replace(0, 4, ",1,0");
    parseInto(relief, record, false, 2);
    EXPECT_EQ(relief.LossType, ValveLossModel::Cv);
}

TEST_F(ReliefValveTest, VariableCvLossIsNeverDefinedInMemory) {
    auto jct = placed(21);
    CJctReliefValve& relief = reliefOf(*jct);
    relief.LossType = kReliefVariableCvLoss;
    relief.CrackPressureUnits = "psid";
    std::string message = "kept";
    EXPECT_FALSE(relief.VariableCvOK(*jct, message));
    EXPECT_EQ(message, "kept");
    EXPECT_FALSE(relief.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(relief), (std::vector<std::string>{"Cracking Pressure = Defined", " = Undefined"}));
}

TEST_F(ReliefValveTest, VersionZeroCrackingPressureConverts) {
    preferences.PreferredUnits[Units::PressureDifferentialUnits] = "psid";
    auto jct = placed(21);
    CJctReliefValve& relief = reliefOf(*jct);
    auto recordOf = [&](int16_t form) {
        relief.ValveType = form;
        relief.CrackPressureType = 1;
        relief.CrackPressure = 100;
        relief.CrackPressureUnits = "psia";
        relief.BackPressure = 14.7f;
        relief.BackPressureUnits = "psia";
        return relief.BuildJctTypeData(false);
    };
    const std::string internal = recordOf(ReliefValveKind::Internal);
    const std::string atExit = recordOf(ReliefValveKind::AtExit);

    auto other = placed(21, 2, 2);
    CJctReliefValve& read = reliefOf(*other);
    parseInto(read, internal, false, 0);
    EXPECT_EQ(read.CrackPressure, 0.0f);
    EXPECT_EQ(read.CrackPressureUnits, "None");
    read.JctPropertiesOK(*other, nullptr, false);
    EXPECT_EQ(items(read).front(), "Cracking Pressure = Undefined");

    parseInto(read, atExit, false, 0);
    EXPECT_NEAR(read.CrackPressure, 85.3f, 1e-4);
    EXPECT_EQ(read.CrackPressureUnits, "psid");
    EXPECT_EQ(read.BackPressure, 14.7f);

    // Versions 1 and 2 keep what they hold.
    parseInto(read, atExit, false, 1);
    EXPECT_EQ(read.CrackPressure, 100.0f);
    EXPECT_EQ(read.CrackPressureUnits, "psia");
}

TEST_F(ReliefValveTest, HeadKindsOfOldRecordsAreDropped) {
    auto jct = placed(21);
    CJctReliefValve& relief = reliefOf(*jct);
    relief.ValveType = ReliefValveKind::AtExit;
    relief.CrackPressureType = 0;
    relief.CrackPressure = 30;
    relief.CrackPressureUnits = "feet";
    relief.BackPressure = 14.7f;
    relief.BackPressureUnits = "psia";
    relief.PressureType = 0;
    relief.PressureUnits = "feet";
    relief.FlowType = 0;
    relief.FlowUnits = "gal/min";
    relief.CurveFitConstant(0, 3);
    const std::string record = relief.BuildJctTypeData(false);

    auto other = placed(21, 2, 2);
    CJctReliefValve& read = reliefOf(*other);
    parseInto(read, record, false, 2);
    EXPECT_EQ(read.CrackPressureType, 1);
    EXPECT_EQ(read.CrackPressure, 0.0f);
    EXPECT_EQ(read.CrackPressureUnits, "None");
    EXPECT_EQ(read.BackPressure, 0.0f);
    EXPECT_EQ(read.BackPressureUnits, "None");
    EXPECT_EQ(read.PressureType, 1);
    EXPECT_EQ(read.FlowType, 1);
    EXPECT_EQ(read.PressureUnits, "None");
    EXPECT_EQ(read.FlowUnits, "None");
    EXPECT_EQ(read.CurveFitConstant(0), 0.0f);
}

TEST_F(ReliefValveTest, CvModelNeedsCvAndXtAndScalesXtByTheCdAMultiplier) {
    auto jct = placed(21);
    connect(*jct, 1, 2, 0.5, 0.5);
    CJctReliefValve& relief = reliefOf(*jct);
    relief.CrackPressureUnits = "psid";
    relief.AddLossMultiplier(0.5f, 1, 0, 2, 0, 1, 0, 1, 0);
    relief.AddLossMultiplier(1.0f, 1, 0, 2, 0, 1, 0, 1, 0);
    EXPECT_FALSE(relief.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(relief),
              (std::vector<std::string>{"Cracking Pressure = Defined", "Cv = Undefined", "Xt = Undefined"}));

    int16_t reset = -2;
    std::string text;
    relief.GetPropertyDefinedString(reset, 2, false, text);
    relief.LossValueUser(30);
    relief.RestrictedArea(0.7f);
    EXPECT_EQ(relief.RestrictedAreaUnits(), "None");
    EXPECT_TRUE(relief.JctPropertiesOK(*jct, nullptr, false));
    relief.UpdateBaseArea();
    relief.UpdateLossFactor(0);
    EXPECT_FLOAT_EQ(relief.CdAMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(relief.XtSolver, 1.4f);
    EXPECT_FLOAT_EQ(relief.XtpSolver, 1.4f);  // no valve diameter: no reducer correction
}

TEST_F(ReliefValveTest, ConnectionChecksOfTheThreeForms) {
    struct Case {
        int16_t form;
        std::vector<int16_t> tags;
        bool ok;
    };
    const Case cases[] = {
        {ReliefValveKind::Internal, {1, -2}, true},
        {ReliefValveKind::Internal, {1}, false},
        {ReliefValveKind::Internal, {1, 2}, false},
        {ReliefValveKind::AtExit, {1}, true},
        {ReliefValveKind::AtExit, {-1}, false},
        {ReliefValveKind::AtExit, {1, -2}, false},
        // An inline exit valve lies between two pipes like the internal form.
        {ReliefValveKind::InlineExit, {1, -2}, true},
        {ReliefValveKind::InlineExit, {}, false},
        {ReliefValveKind::InlineExit, {1}, false},
        {ReliefValveKind::InlineExit, {1, 2}, false},
    };
    for (const Case& c : cases) {
        auto jct = placed(21);
        for (int16_t tag : c.tags) {
            pipes.add(static_cast<int16_t>(std::abs(tag)));
            jct->AddPipe(tag, false, true);
        }
        CJctReliefValve& relief = reliefOf(*jct);
        relief.ValveType = c.form;
        EXPECT_EQ(relief.JctConnectionsOK(*jct), c.ok) << "form " << c.form << ", " << c.tags.size() << " pipes";
        EXPECT_EQ(relief.NumJctTypePipes, static_cast<int16_t>(c.tags.size()));
        EXPECT_EQ(items(relief).back(), std::string("Pipe Connections = ") + (c.ok ? "Defined" : "Undefined"));
        pipes.pipes.resize(1);
    }
}

TEST_F(ReliefValveTest, ValveWiderThanItsPipesGivesAFinitePositiveXtp) {
    auto jct = placed(21);
    const float pipeFeet = 1.0f * kFeetPerInch;
    connect(*jct, 1, 2, pipeFeet, pipeFeet);
    CJctReliefValve& relief = reliefOf(*jct);
    relief.RestrictedArea(0.7f);
    // With the reducer terms as computed (KB1 = -15) this Cv would drive the xTP denominator below 0.
    relief.LossValueUser(100);
    relief.UpdateBaseArea();
    relief.IDUnits("inches");
    relief.ID(2);  // twice the pipes' diameter
    ASSERT_GT(relief.SumK, 0.0f);
    EXPECT_TRUE(std::isfinite(relief.XtpSolver));
    EXPECT_GT(relief.XtpSolver, 0.0f);
    EXPECT_TRUE(std::isfinite(relief.FP));
    EXPECT_GT(relief.FP, 0.0f);
    EXPECT_LE(relief.FP, 1.0f);
}

TEST_F(ReliefValveTest, RunSetupConvertsTheCrackingAndExitPressures) {
    auto jct = placed(21);
    CJctReliefValve& relief = reliefOf(*jct);
    relief.CrackPressure = 2;
    relief.CrackPressureUnits = "psid";
    relief.BackPressure = 0;
    relief.BackPressureUnits = "psig";
    relief.LossValueUser(8);
    relief.LossValueChanged = 3;
    relief.SetupInitialSolverData(1, RunHandle{});
    EXPECT_FLOAT_EQ(relief.CrackPressureSolver, 2.0f);
    EXPECT_NEAR(relief.BackPressureSolver, Units::ConvertPressure(0.0f, "psig", "psia"), 1e-5);
    EXPECT_EQ(relief.DPValve, 0.0f);
    EXPECT_EQ(relief.CvLast, -1.0f);
    EXPECT_EQ(relief.LossValue(1), 8.0f);

    relief.LossType = ValveLossModel::VariableK;
    relief.SetSolverLossValue(5);
    EXPECT_EQ(relief.LossValue(1), 8.0f);  // curves keep their values
}

TEST_F(ReliefValveTest, GoalSeekOnLossValueAndCdA) {
    auto jct = placed(21);
    CJctReliefValve& relief = reliefOf(*jct);
    relief.LossValueUser(10);
    relief.TransferYVRAndVQKValuesToSolver(2, CvLossValveGoalSeekParameter::LossValue, 14);
    std::string units;
    float solverValue = 0;
    EXPECT_EQ(relief.GetSolverValueInUserUnits(2, CvLossValveGoalSeekParameter::LossValue, units, solverValue), 14.0f);
    EXPECT_EQ(units, "None");
    relief.TransferSolverValuesToUser(2, CvLossValveGoalSeekParameter::LossValue, false);
    EXPECT_EQ(relief.LossValueUser(), 14.0f);
    relief.TransferSolverValuesToUser(2, CvLossValveGoalSeekParameter::LossValue, true);
    EXPECT_EQ(relief.LossValueUser(), 10.0f);

    relief.TransferYVRAndVQKValuesToSolver(0, CvLossValveGoalSeekParameter::CdA, 0.5f);
    EXPECT_EQ(jct->CdASolverStored(), 0.5);
    EXPECT_EQ(relief.GetSolverValueInUserUnits(2, CvLossValveGoalSeekParameter::CdA, units, solverValue), 0.0f);
    EXPECT_EQ(units, "None");
    EXPECT_EQ(solverValue, 0.5f);
    relief.RestrictedAreaUnits("inches2");
    EXPECT_NEAR(relief.GetSolverValueInUserUnits(2, CvLossValveGoalSeekParameter::CdA, units, solverValue), 72.0f, 1e-3);
    EXPECT_EQ(units, "inches2");
    EXPECT_EQ(relief.GetSolverValueInUserUnits(1, CvLossValveGoalSeekParameter::CdA, units, solverValue), 0.0f);
    EXPECT_EQ(units, "");
}

TEST_F(ReliefValveTest, CopyAtLevelSixTakesOnlyTheCurveAndOtherLevelsTakeEverything) {
    auto source = placed(21, 1, 1);
    CJctReliefValve& from = reliefOf(*source);
    from.ValveType = ReliefValveKind::InlineExit;
    from.LossType = ValveLossModel::ResistanceCurve;
    from.PressureUnits = "psid";
    from.CurveFitConstant(1, 4);
    from.CrackPressure = 5;
    from.CrackPressureUnits = "psid";
    from.AddConstraint("C");
    from.OptimizeFlag = 5;
    from.AddLossMultiplier(1, 2, 0, 1, 0, 1, 0, 1, 0);
    auto target = placed(21, 2, 2);
    CJctReliefValve& to = reliefOf(*target);
    to.CopyJctTypeFrom(nullptr, *source, 6);
    EXPECT_EQ(to.PressureUnits, "psid");
    EXPECT_EQ(to.CurveFitConstant(1), 4.0f);
    EXPECT_EQ(to.ValveType, ReliefValveKind::Internal);
    EXPECT_EQ(to.CrackPressureUnits, "None");

    to.CopyJctTypeFrom(nullptr, *source, 0);
    EXPECT_EQ(to.BuildJctTypeData(true), from.BuildJctTypeData(true));
    EXPECT_EQ(to.ConstraintName(1), "C");
    EXPECT_EQ(to.OptimizeFlag, 5);
    EXPECT_EQ(to.JctCostDBDesc, "NA");  // the cost database stays the junction's own
}
