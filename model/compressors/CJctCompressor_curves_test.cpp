/*
 * Checks the compressor junction against hand-worked numbers, from curve evaluation and the power
 * chain to control flags, solver hand-over, data-set references and component class rules. The
 * usual pattern is to build a compressor, set its public fields, call one calculation or setup
 * method, and then compare the result or the fields that call wrote. Bare compressors come from
 * loose(), while placed() gives a junction whose compressor is reached through compressorOf(). The
 * fixture's solution object stands for the last solver result, so a test that changes it changes
 * what later calls in that test compute. Curve points come from configuration constants or from
 * data sets found by name in a raw data manager.
 */
#include "model/compressors/CJctCompressor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "foundation/CRawDataSet.h"
#include "model/compressors/CompressorTestSupport.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

namespace {

// Appends a configuration and fills its curve constants in ascending powers of flow, so {100, 0,
// -0.01} means 100 - 0.01 * Q^2. The second list goes to the efficiency constants, which the tests
// also use as a power curve when PowerType is 1. Configurations are numbered from 1, so
// NumConfigs() right after the add is the number of the new one, while the constants are numbered
// from 0.
CCompressorConfiguration& polynomialConfig(CJctCompressor& c, std::initializer_list<float> rise,
                                           std::initializer_list<float> second = {}) {
    c.AddPumpConfig();
    CCompressorConfiguration& k = *c.CompConfig(c.NumConfigs());
    int16_t i = 0;
    for (float v : rise) k.CurveFitConstant(i++, v);
    i = 0;
    for (float v : second) k.EffCurveFitConstant(i++, v);
    return k;
}

}  // namespace

// Adds nothing to the fixture; the separate type gives these tests their own suite name, which a
// test filter can select.
class CompressorCurveTest : public CompressorTest {};

TEST_F(CompressorCurveTest, PolynomialRiseInPressureAndInHead) {
    auto c = loose();
    polynomialConfig(*c, {100.0f, 0.0f, -0.01f});
    c->PressureType = 1;
    // At a flow of 10 the curve gives 100 - 0.01 * 100 = 99, and with PressureType 1 that value
    // comes back unchanged.
    EXPECT_NEAR(c->CalcPressureRise(rawData(), 1, 10.0, 0.075f, 32.174f), 99.0f, 1e-4);
    c->PressureType = 0;
    // With PressureType 0 the same 99 is divided by density over 144: 99 * 144 / 0.075 = 190080.
    // The wider tolerance of 0.5 is still tiny against a number of that size.
    EXPECT_NEAR(c->CalcPressureRise(rawData(), 1, 10.0, 0.075f, 32.174f), 99.0 / (0.075 * 0.08333333 * 0.08333333), 0.5);
    // Only configuration 1 exists. A number past the end and the number 0 both give a rise of 0
    // instead of failing.
    EXPECT_FLOAT_EQ(c->CalcPressureRise(rawData(), 2, 10.0, 0.075f, 32.174f), 0.0f);
    EXPECT_FLOAT_EQ(c->CalcPressureRise(rawData(), 0, 10.0, 0.075f, 32.174f), 0.0f);
}

TEST_F(CompressorCurveTest, DataSetCurvesNeedTwoPointsAndExtrapolate) {
    auto c = loose();
    c->PressureType = 1;
    // Each point is flow, rise, efficiency. RDS1 has a single point, which defines no slope, so
    // its rise is expected to be 0 and not the 100 stored in it.
    makeDataSet("RDS1", {{{0.0f, 100.0f, 50.0f}}});
    makeDataSet("RDS2", {{{0.0f, 100.0f, 50.0f}}, {{10.0f, 80.0f, 70.0f}}});
    for (const char* key : {"RDS1", "RDS2"}) {
        c->AddPumpConfig();
        // Type 2 takes the rise from the named data set, so no curve constants are set here.
        c->CompConfig(c->NumConfigs())->CurveFitType = 2;
        c->CompConfig(c->NumConfigs())->RawDataFileName = key;
    }
    EXPECT_FLOAT_EQ(c->CalcPressureRise(rawData(), 1, 5.0, 0.075f, 32.174f), 0.0f);
    // The line through (0, 100) and (10, 80) falls by 2 per unit of flow: 90 at a flow of 5, and
    // 60 at 20, which lies beyond the last point and is extrapolated without a clamp.
    EXPECT_NEAR(c->CalcPressureRise(rawData(), 2, 5.0, 0.075f, 32.174f), 90.0f, 1e-4);
    EXPECT_NEAR(c->CalcPressureRise(rawData(), 2, 20.0, 0.075f, 32.174f), 60.0f, 1e-4);
}

TEST_F(CompressorCurveTest, EfficiencyAndPowerFollowTheSecondCurve) {
    auto c = loose();
    c->PressureType = 1;
    // The flow argument is read as mass flow in lbm/sec, so the ideal power is simply 5 * flow,
    // which is 20 Btu/s at a flow of 4.
    c->FlowType = 1;
    c->FlowUnits = "lbm/sec";
    c->PowerUnits = "Percent";
    solution.idealPowerPerMass = 5.0;  // Btu/s per lbm/s

    // No efficiency data: 100 %, and the power is the ideal power itself.
    polynomialConfig(*c, {100.0f});
    EXPECT_FLOAT_EQ(c->CalcEfficiency(RunHandle{}, rawData(), 1, 4.0, 0.075f), 100.0f);
    EXPECT_NEAR(c->CalcPower(RunHandle{}, rawData(), 1, 4.0, 0.075f), 20.0f, 1e-4);

    // An efficiency curve of 50 %: twice the ideal power.
    polynomialConfig(*c, {100.0f}, {50.0f});
    EXPECT_NEAR(c->CalcEfficiency(RunHandle{}, rawData(), 2, 4.0, 0.075f), 50.0f, 1e-4);
    // The ideal 20 Btu/s divided by 0.5 gives 40.
    EXPECT_NEAR(c->CalcPower(RunHandle{}, rawData(), 2, 4.0, 0.075f), 40.0f, 1e-3);

    // A power curve in Btu/s: read directly, negative flow evaluated at 0, efficiency capped at 100.
    c->PowerType = 1;
    c->PowerUnits = "Btu/s";
    polynomialConfig(*c, {100.0f}, {10.0f, 1.0f});
    // The power curve is 10 + Q. A flow of -3 is evaluated at 0 and gives 10, not the 7 the
    // formula would give.
    EXPECT_NEAR(c->CalcPower(RunHandle{}, rawData(), 3, -3.0, 0.075f), 10.0f, 1e-5);
    EXPECT_NEAR(c->CalcPower(RunHandle{}, rawData(), 3, 4.0, 0.075f), 14.0f, 1e-5);
    // Ideal power 20 over curve power 14 would be about 143 %, so the capped value of 100 is the
    // one compared.
    EXPECT_NEAR(c->CalcEfficiency(RunHandle{}, rawData(), 3, 4.0, 0.075f), 20.0 / 14.0 * 100.0 > 100.0 ? 100.0 : 20.0 / 14.0 * 100.0, 1e-3);
    // Below the cap the plain ratio is returned: 5 ideal over 11 from the curve, about 45.5 %.
    EXPECT_NEAR(c->CalcEfficiency(RunHandle{}, rawData(), 3, 1.0, 0.075f), 5.0 / 11.0 * 100.0, 1e-3);
}

// The compressors of these tests are of no model: their curves take the built-in flow tolerance type.
const int16_t kNoModelsTolerance = FoundationModelSettings{}.FlowTolType;

TEST_F(CompressorCurveTest, BestEfficiencyPointSearchAndUserValue) {
    auto c = loose();
    c->PressureType = 1;
    c->PowerUnits = "Percent";
    // The efficiency curve 10 * Q - Q^2 peaks at Q = 5, where it reaches 25 %; that flow is what
    // the search has to find, within 0.002.
    CCompressorConfiguration& k = polynomialConfig(*c, {400.0f, 0.0f, -1.0f}, {0.0f, 10.0f, -1.0f});
    c->UpdateBEP(RunHandle{}, rawData(), kNoModelsTolerance, 1, 0.0f, 0.07f);
    EXPECT_NEAR(c->BEP_Flow(), 5.0, 0.002);

    // The runout flow limits the search. Efficiency is still rising at 4, so the best point
    // becomes the limit itself.
    k.RunoutFlow = 4.0f;
    c->UpdateBEP(RunHandle{}, rawData(), kNoModelsTolerance, 1, 0.0f, 0.07f);
    EXPECT_NEAR(c->BEP_Flow(), 4.0, 0.002);

    // A user value takes precedence over the search and over the runout flow of 4 that is still
    // set. It is returned as entered, 300, without conversion from gpm.
    k.BEPUser = 300.0f;
    k.BEPUserUnits = "gpm";
    c->UpdateBEP(RunHandle{}, rawData(), kNoModelsTolerance, 1, 0.0f, 0.07f);
    EXPECT_DOUBLE_EQ(c->BEP_Flow(), 300.0);
    // There is no configuration 7, so the flow is set to 0 and the earlier 300 does not linger.
    c->UpdateBEP(RunHandle{}, rawData(), kNoModelsTolerance, 7, 0.0f, 0.07f);
    EXPECT_DOUBLE_EQ(c->BEP_Flow(), 0.0);
}

TEST_F(CompressorCurveTest, ParallelAndSeriesCounts) {
    auto c = loose();
    // Columns are NumPumps, parallel count, series count. The sign selects the arrangement: 3
    // means three in parallel, -3 three in series. Zero counts as one unit, so neither count drops
    // to 0 and either can be used as a divisor.
    const int16_t cases[][3] = {{3, 3, 1}, {-3, 1, 3}, {-1, 1, 1}, {1, 1, 1}, {0, 1, 1}, {2, 2, 1}};
    for (const auto& k : cases) {
        c->NumPumps = k[0];
        EXPECT_EQ(c->NumberParallelPumps(), k[1]) << k[0];
        EXPECT_EQ(c->NumberSeriesPumps(), k[2]) << k[0];
    }
}

TEST_F(CompressorCurveTest, PowerChainCountsMissingTablesAsOne) {
    auto c = loose();
    // The last solution's ideal power at the suction pipe's flow: 5 Btu/s per lbm/s at 2 lbm/s. The value the
    // machine stored does not count while a solution answers.
    solution.idealPowerPerMass = 5.0;
    solution.flow = 2.0;
    // A decoy: ideal power has to come from the solution as 5 * 2 = 10 and not from this stored 3.
    c->IdealPower = 3.0;
    c->EfficiencyDecimal = 0.5f;
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::IdealPower), 10.0f);
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::CompressorEfficiency), 0.5f);
    // Each stage divides by its efficiency: 10 / 0.5 = 20 at the shaft.
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::ShaftPower), 20.0f);
    // A missing motor or drive table answers kNoResult when its efficiency is asked for, yet
    // counts as 1 in the powers after it. That is why motor input and overall power both stay at
    // 20.
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::MotorEfficiency), CJctCompressor::kNoResult);
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::MotorInputPower), 20.0f);
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::VFDEfficiency), CJctCompressor::kNoResult);
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::OverallPower), 20.0f);
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::OverallEfficiency), 0.5f);
    // An output code outside the known ones also answers kNoResult.
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, 99), CJctCompressor::kNoResult);

    // A motor table in Btu/s at 80 %: the motor draws shaft / 0.8.
    c->MotorEfficiency()->XUnits = "Btu/s";
    // Both ends of the table hold 80 %, so the result does not depend on where the shaft power of
    // 20 falls between 0 and 100.
    c->AddMotorEff(0.0f, 80.0f);
    c->AddMotorEff(100.0f, 80.0f);
    EXPECT_NEAR(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::MotorEfficiency), 0.8f, 1e-6);
    // 20 / 0.8 = 25 for the motor input, and the overall efficiency becomes 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::MotorInputPower), 25.0f, 1e-4);
    EXPECT_NEAR(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::OverallEfficiency), 0.4f, 1e-6);

    // A fixed model uses its nominal efficiency; none counts as 1 for the powers.
    c->CompressorType(CompressorModel::FixedMassFlow);
    c->NominalEfficiencyDecimal = 0.0f;
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::CompressorEfficiency), CJctCompressor::kNoResult);
    // The efficiency itself is reported as having no result, but the shaft power is the ideal 10 /
    // 1 and not a division by zero.
    EXPECT_FLOAT_EQ(c->GetPowerEffValueAt(RunHandle{}, CompressorOutput::ShaftPower), 10.0f);
}

// These tests mostly need a placed junction, because states such as the special condition belong
// to the junction around the compressor. The compressor reference points into that junction, so
// jct has to stay alive as long as c is used.
class CompressorControlTest : public CompressorTest {};

TEST_F(CompressorControlTest, ControlFlagsFollowTheControlType) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    struct Case {
        int16_t type, ifExceeded;
        bool flow, discharge, suction, controlling;
    };
    // Types 1 and 2 control flow, 3 and 4 discharge pressure, 6 suction pressure, and 0 nothing.
    // The rows run on one compressor, so each starts from the state the row before left; the {2,
    // 1} row starts with controlling already on.
    const Case cases[] = {{0, 0, false, false, false, false}, {1, 0, true, false, false, true},
                          {2, 1, true, false, false, true},   {4, 0, false, true, false, true},
                          {6, 0, false, false, true, true},   {3, 0, false, true, false, true}};
    for (const Case& k : cases) {
        // The flag is set before the type so that the type is assigned with this row's flag
        // already in force.
        c.ControlIfExceeded(k.ifExceeded);
        c.ControlType(k.type);
        EXPECT_EQ(c.IsControlFlowCompressor(), k.flow) << k.type;
        EXPECT_EQ(c.IsControlDischargePressureCompressor(), k.discharge) << k.type;
        EXPECT_EQ(c.IsControlSuctionPressureCompressor(), k.suction) << k.type;
        EXPECT_EQ(c.IsCompressorControlling(), k.controlling) << k.type;
    }
    // With "only if exceeded" the controlling state is left to the solver.
    c.ControlType(0);
    c.ControlIfExceeded(1);
    c.ControlType(4);
    EXPECT_FALSE(c.IsCompressorControlling());
    // Switches the state on as the solver would. Assigning the same control type again must keep
    // it and not reset it to false.
    c.IsCompressorControlling(true);
    c.ControlType(4);
    EXPECT_TRUE(c.IsCompressorControlling());
    // Off with flow through hides the pressure controls.
    jct->SpecialCondition(2);
    EXPECT_FALSE(c.IsControlDischargePressureCompressor());
    EXPECT_FALSE(c.IsCompressorControlling());
}

TEST_F(CompressorControlTest, ControlFlowCountsParallelUnitsAndDensity) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    // Both densities are equal, so the expected values hold whichever side the conversion uses.
    solution.suctionDensity = 0.08f;
    solution.dischargeDensity = 0.08f;
    c.NumPumps = 2;
    c.ControlUnits = "ft3/sec";
    c.ControlValue = 100.0f;
    c.ControlType(CompressorControl::VolumetricFlow);
    // The control value is per unit: 100 ft3/sec times 2 in parallel is 200, and 200 * 0.08 = 16
    // lbm/sec.
    EXPECT_NEAR(c.CompressorControlFlowVol(), 200.0f, 1e-3);
    EXPECT_NEAR(c.CompressorControlFlow(), 16.0f, 1e-4);
    c.ControlUnits = "lbm/sec";
    c.ControlType(CompressorControl::MassFlow);
    // A mass flow setting needs only the unit count, 100 * 2. The volumetric getter answers 0 for
    // this type and does not convert.
    EXPECT_NEAR(c.CompressorControlFlow(), 200.0f, 1e-3);
    EXPECT_FLOAT_EQ(c.CompressorControlFlowVol(), 0.0f);
    // Without results the density falls back to 0.07 lbm/ft3.
    solution.suctionDensity = solution.dischargeDensity = 0.0f;
    EXPECT_FLOAT_EQ(c.getDensity(RunHandle{}, 0), 0.07f);
}

TEST_F(CompressorControlTest, SolverSpeedAndGoalSeekTransfers) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    // A speed of -1 stands for no speed entered. The solver then gets 1.0, full speed, while the
    // solver's impeller size keeps its own -1.
    c.Speed = -1.0f;
    c.InitializeSolverVariables(RunHandle{}, true);
    EXPECT_FLOAT_EQ(c.SpeedSolver, 1.0f);
    EXPECT_FLOAT_EQ(c.ImpellerSizeSolver, -1.0f);

    c.Speed = 1.0f;
    // The second argument selects the value to transfer, and 0 is the speed. The solver holds 0.85
    // while Speed is still 1.
    c.TransferYVRAndVQKValuesToSolver(2, 0, 0.85f);
    // With false the solver's value is written to the user field and the value it replaces is
    // remembered; the later call with true puts that one back. The pair has to run in this order.
    c.TransferSolverValuesToUser(2, 0, false);
    EXPECT_FLOAT_EQ(c.Speed, 0.85f);
    c.TransferSolverValuesToUser(2, 0, true);
    EXPECT_FLOAT_EQ(c.Speed, 1.0f);
}

TEST_F(CompressorControlTest, FixedModelsHandTheirDesignValueToTheSolver) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    // Three units in parallel multiply flow: 2 lbm/sec each makes 6 for the solver, while
    // CompressorDesignFlowMass() stays at the 2 of one unit.
    c.NumPumps = 3;
    c.CompressorType(CompressorModel::FixedMassFlow);
    c.DesignFlowHeadUnits("lbm/sec");
    c.DesignFlowHead(2.0f);
    EXPECT_TRUE(c.IsFixedFlowCompressor());
    EXPECT_FLOAT_EQ(c.CompressorDesignFlowMass(), 2.0f);
    c.InitializeSolverVariables(RunHandle{}, true);
    EXPECT_NEAR(c.CompressorFlowSolver, 6.0, 1e-6);

    // Two units in series multiply pressure instead: 5 psid each makes 10 for the solver. The
    // design flow getters answer 0, because the design value is now a pressure.
    c.NumPumps = -2;
    c.CompressorType(CompressorModel::FixedPressureRise);
    c.DesignFlowHeadUnits("psid");
    c.DesignFlowHead(5.0f);
    EXPECT_FALSE(c.IsFixedFlowCompressor());
    EXPECT_FLOAT_EQ(c.CompressorDesignFlowVol(0), 0.0f);
    EXPECT_FLOAT_EQ(c.CompressorDesignFlowMass(), 0.0f);
    c.InitializeSolverVariables(RunHandle{}, true);
    EXPECT_NEAR(c.PressureRiseSolver, 10.0, 1e-6);

    c.DesignFlowHeadUnits("ft3/sec");
    // The 9 stored here does not survive: after DesignFlowHead(4) entry 1 reads 4, so the later
    // setter wins.
    c.CompressorDesignFlowVolSet(9.0f, 1);
    c.DesignFlowHead(4.0f);
    EXPECT_FLOAT_EQ(c.CompressorDesignFlowVol(1), 4.0f);
    EXPECT_FLOAT_EQ(c.CompressorDesignFlowVol(7), 0.0f);
}

TEST_F(CompressorControlTest, SetupWritesTheBaseDensityAndResetsCorrections) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    // A correction left over from an earlier run; setup has to put it back to 1 so that a new run
    // starts on the uncorrected curve.
    c.PumpCQ = 0.5f;
    c.SetupInitialSolverData(1, RunHandle{});
    // Until AdjustCurveForDensity is set, -1 marks that there is no base density. Once it is set,
    // the entered 0.075 lbm/ft3 is handed over.
    EXPECT_FLOAT_EQ(c.CompressorBaseDensity, -1.0f);
    EXPECT_FLOAT_EQ(c.PumpCQ, 1.0f);
    c.AdjustCurveForDensity = true;
    c.BaseFanDensity = 0.075f;
    c.BaseFanDensityUnits = "lbm/ft3";
    c.SetupInitialSolverData(1, RunHandle{});
    EXPECT_FLOAT_EQ(c.CompressorBaseDensity, 0.075f);
    EXPECT_FALSE(c.TransientExists);
}

class ComponentCommonTest : public CompressorTest {};

TEST_F(ComponentCommonTest, OptimizationLevelAndSpecialConditionChanges) {
    auto c = loose();
    // The result codes in this test are 0 for applied, 4 for a value the parameter refuses and 2
    // for a parameter that is not available. A refused value leaves OptimizeFlag as it was.
    EXPECT_EQ(c->ChangeJctSpecificParams(5, 11, 0.0f, 5, ""), 4);
    EXPECT_EQ(c->OptimizeFlag, 0);
    EXPECT_EQ(c->ChangeJctSpecificParams(5, 11, 0.0f, 2, ""), 0);
    EXPECT_EQ(c->OptimizeFlag, 2);
    EXPECT_EQ(c->ChangeJctSpecificParams(5, 1, 0.0f, 3, ""), 5);
    // With the flag at -1 the level cannot be changed at all: the value 2, accepted a few lines
    // up, is now refused.
    c->OptimizeFlag = -1;
    EXPECT_EQ(c->ChangeJctSpecificParams(5, 11, 0.0f, 2, ""), 4);
    EXPECT_EQ(c->ChangeJctSpecificParams(4, 11, 0.0f, 1, ""), 0);
    EXPECT_EQ(c->ChangeJctSpecificParams(4, 11, 0.0f, 2, ""), 4);
    bool handled = false;
    // The list names the special conditions the caller accepts. An empty list makes the parameter
    // itself unavailable, code 2, whereas {0, 2} lets through the 2 that the compressor's own call
    // refused with 4.
    EXPECT_EQ(ComponentCommon::ChangeCommonParam(*c, 4, 11, 0, {}, handled), 2);
    EXPECT_EQ(ComponentCommon::ChangeCommonParam(*c, 4, 11, 2, {0, 2}, handled), 0);
    EXPECT_EQ(c->ChangeJctSpecificParams(99, 11, 0.0f, 2, ""), 2);
}

TEST_F(ComponentCommonTest, ConstraintNamesModelDataDefaultsAndCheckList) {
    auto c = loose();
    c->AddConstraint("  Alpha ");
    c->AddConstraint("");
    c->AddConstraint("Beta");
    c->AddConstraint("Gamma");
    // Four calls leave three names, and the blanks around "Alpha" are trimmed.
    EXPECT_EQ(c->NumConstraints(), 3);
    EXPECT_EQ(c->ConstraintName(1), "Alpha");
    EXPECT_EQ(c->GetConstraintIndexForJunction("Gamma"), 3);
    c->DeleteConstraint(1);
    // Deleting moves the last name into the gap and does not shift the rest: Alpha, Beta, Gamma
    // becomes Gamma, Beta. An index kept from before a deletion may therefore name another
    // constraint or none.
    EXPECT_EQ(c->ConstraintName(1), "Gamma");
    EXPECT_EQ(c->NumConstraints(), 2);
    EXPECT_EQ(c->ConstraintName(5), "");

    c->SetMDDefaults({1, 2, 3}, 1, 2);
    // The type's own fourteen numbers, 101 to 117 in this order, are inserted after the first of
    // the three given, and 2 and 3 follow them. The order matters, since the list is read by
    // position.
    const std::vector<int16_t> expected = {1, 101, 102, 105, 103, 118, 119, 123, 151, 106, 107, 124, 115, 116, 117, 2, 3};
    ASSERT_EQ(c->NumMDParams(), static_cast<int16_t>(expected.size()));
    for (int16_t i = 1; i <= c->NumMDParams(); ++i) EXPECT_EQ(c->MDParam(i), expected[static_cast<size_t>(i - 1)]);
    c->MakeTempJctTypeMDSettings();
    // Removes 119, after which its index reads 0, the answer for a number not in the list.
    // Restoring the temporary copy brings it back to its old position, 7.
    c->SetJctTypeMDParam(119, false);
    EXPECT_EQ(c->MDParamIndex(119), 0);
    c->ResetJctTypeMDToTempSettings(false);
    EXPECT_EQ(c->MDParamIndex(119), 7);
}

namespace {

// A type whose checks add fourteen lines, as the heat exchanger does.
class FourteenChecks : public CJctCompressor {
public:
    bool JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) override {
        // Even items are defined and odd ones are not, seven of each, which is where the filtered
        // count of 7 comes from.
        for (int i = 1; i <= 14; ++i) AddDefinedItem("Item " + std::to_string(i), i % 2 == 0);
        return false;
    }
};

}  // namespace

TEST_F(ComponentCommonTest, CheckListKeepsEveryEntry) {
    auto jct = placed();
    FourteenChecks t;
    // The line argument doubles as a command: -2 is sent before the checks run, -1 returns the
    // number of entries in the same variable, and 0 starts reading them one by one.
    int16_t line = -2;
    std::string text;
    t.GetPropertyDefinedString(line, 2, false, text);
    t.JctPropertiesOK(*jct, rawData(), false);
    line = -1;
    t.GetPropertyDefinedString(line, 2, false, text);
    EXPECT_EQ(line, 14);
    line = -1;
    t.GetPropertyDefinedString(line, 0, false, text);
    EXPECT_EQ(line, 7);
    std::vector<std::string> all;
    line = 0;
    // Each call advances line to the entry it returned and sets it back to 0 when there are no
    // more. The text of that last call is no entry, so it is not collected.
    do {
        t.GetPropertyDefinedString(line, 2, false, text);
        if (line != 0) all.push_back(text);
    } while (line != 0);
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all[13], "Item 14 = Defined");
    EXPECT_EQ(all[0], "Item 1 = Undefined");
}

TEST_F(CompressorControlTest, GoalSeekValuesOfTheFixedModelsAndTheControl) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    c.CompressorType(CompressorModel::FixedMassFlow);
    c.DesignFlowHeadUnits("lbm/sec");
    c.DesignFlowHead(2.0f);
    // Argument 1 selects the fixed model's design value and argument 4, further down, the control
    // value. Both make the same round trip as the speed: into the solver, out in user units,
    // written to the user field, then restored.
    c.TransferYVRAndVQKValuesToSolver(2, 1, 3.5f);
    std::string units;
    float solver = 0.0f;
    EXPECT_FLOAT_EQ(c.GetSolverValueInUserUnits(2, 1, units, solver), 3.5f);
    EXPECT_EQ(units, "lbm/sec");
    c.TransferSolverValuesToUser(2, 1, false);
    EXPECT_FLOAT_EQ(c.DesignFlowHead(), 3.5f);
    c.TransferSolverValuesToUser(2, 1, true);
    EXPECT_FLOAT_EQ(c.DesignFlowHead(), 2.0f);

    c.CompressorType(CompressorModel::Curve);
    c.ControlUnits = "psia";
    c.ControlValue = 100.0f;
    c.ControlType(CompressorControl::DischargePressure);
    c.TransferYVRAndVQKValuesToSolver(2, 4, 120.0f);
    EXPECT_FLOAT_EQ(c.GetSolverValueInUserUnits(2, 4, units, solver), 120.0f);
    c.TransferSolverValuesToUser(2, 4, false);
    EXPECT_FLOAT_EQ(c.ControlValue, 120.0f);
    c.TransferSolverValuesToUser(2, 4, true);
    EXPECT_FLOAT_EQ(c.ControlValue, 100.0f);
    // The impeller has no transfer; extended-time values need a transient.
    EXPECT_FLOAT_EQ(c.GetSolverValueInUserUnits(2, 3, units, solver), 0.0f);
    EXPECT_FLOAT_EQ(c.GetSolverValueInUserUnits(1, 0, units, solver), 0.0f);
}

TEST_F(CompressorControlTest, ExtendedTimeStartsFromTheSteadySolution) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    // The stagnation pressures differ by 30 across three units in series. The steady rise is kept
    // per unit, 30 / 3 = 10, while the solver gets the full 30. Series units share one flow, so 12
    // is not divided.
    solution.flow = 12.0;
    solution.inletStag = 20.0;
    solution.outletStag = 50.0;
    c.NumPumps = -3;
    c.Speed = 0.8f;
    c.SetupTransientData(RunHandle{});
    EXPECT_FLOAT_EQ(c.SteadyFlow, 12.0f);
    EXPECT_FLOAT_EQ(c.SteadyPressureRise, 10.0f);
    EXPECT_FLOAT_EQ(c.SteadySpeed, 0.8f);
    EXPECT_FLOAT_EQ(c.SpeedSolver, 0.8f);
    EXPECT_NEAR(c.PressureRiseSolver, 30.0, 1e-5);
    EXPECT_FALSE(c.PumpIsControllingTransient);

    // In parallel it is the flow that is split: 12 / 2 = 6 per unit. The control value goes the
    // other way, 3 per unit times 2 = 6 for the solver.
    c.NumPumps = 2;
    c.ControlUnits = "lbm/sec";
    c.ControlValue = 3.0f;
    c.ControlType(CompressorControl::MassFlow);
    c.SetupTransientData(RunHandle{});
    EXPECT_FLOAT_EQ(c.SteadyFlow, 6.0f);
    EXPECT_FLOAT_EQ(c.SteadySpeed, 1.0f);  // no control speed without the solver's link
    EXPECT_FLOAT_EQ(c.ControlValueSolver, 6.0f);
    EXPECT_TRUE(c.PumpIsControllingTransient);
    // With this special condition the compressor starts the transient at speed 0 and does not
    // control, although its control type is still set.
    jct->SpecialCondition(1);
    c.SetupTransientData(RunHandle{});
    EXPECT_FLOAT_EQ(c.SteadySpeed, 0.0f);
    EXPECT_FALSE(c.PumpIsControllingTransient);

    // A run with a varying first table has a transient unless it is ignored.
    c.AddTransientData(0, 0.0f, 1.0f);
    // The second point differs from the first, 2 against 1, and this change over time is what
    // makes the table a transient.
    c.AddTransientData(0, 1.0f, 2.0f);
    c.SetupInitialSolverData(0, RunHandle{});
    EXPECT_TRUE(c.TransientExists);
    c.TransientSpecialCondition = 1;
    c.SetupInitialSolverData(0, RunHandle{});
    EXPECT_FALSE(c.TransientExists);
}

TEST_F(ComponentCommonTest, CancelledPreferencesAndTheModelsSettings) {
    auto c = loose();
    c->SetMDDefaults({}, 0, 0);
    c->MakeTempJctTypeMDSettings();
    c->ClearAllJctTypeMDParams();
    c->SetJctTypeMDParam(121, true);
    c->ResetJctTypeMDToTempSettings(true);  // OK: the edited list stays
    EXPECT_EQ(c->NumMDParams(), 1);
    c->MakeTempJctTypeMDSettings();
    c->SetJctTypeMDParam(128, true);
    c->ResetJctTypeMDToTempSettings(false);  // Cancel: back to the copy
    EXPECT_EQ(c->NumMDParams(), 1);
    EXPECT_EQ(c->MDParam(1), 121);

    // TransferMDSettings() is given no source: it reads the compressor inside the program-wide
    // template junction. That junction has to exist and be filled before the call, and its two
    // entries then replace the list of c.
    CreateTemplateJct();
    auto* model = dynamic_cast<CJctCompressor*>(JunctionsProgramState().TemplateJct->TypedObject(CJctCompressor::kTypeCode));
    ASSERT_NE(model, nullptr);
    model->ClearAllJctTypeMDParams();
    model->SetJctTypeMDParam(102, true);
    model->SetJctTypeMDParam(117, true);
    c->TransferMDSettings();
    ASSERT_EQ(c->NumMDParams(), 2);
    EXPECT_EQ(c->MDParam(2), 117);
}

// A compressor of a model beside the one whose pipes are in force, copied or read, takes its curve from the sets it
// is handed and not from the pipes' set of the same name: the copy references the curve there, and the record read
// settles its best-efficiency flow on the highest efficiency of that set.
TEST_F(CompressorControlTest, ACopyAndARecordReadTakeTheirCurveFromTheSetsTheyAreHanded) {
    // A second manager next to the fixture's own. Both hold a set named RDS1 with different
    // points, so the result shows which manager was asked.
    CRawDataManager held;
    // Highest efficiency at a flow of 40 in the sets handed, at 20 in the pipes'.
    makeDataSet(held, "RDS1", {{0.0f, 100.0f, 0.0f}, {40.0f, 80.0f, 80.0f}, {60.0f, 50.0f, 60.0f}});
    makeDataSet("RDS1", {{0.0f, 100.0f, 0.0f}, {20.0f, 90.0f, 70.0f}, {60.0f, 40.0f, 30.0f}});
    auto from = placed(5, 1);
    CJctCompressor& source = compressorOf(*from);
    source.PowerType = 0;
    source.AddPumpConfig();
    source.CurrentConfig = 1;
    CCompressorConfiguration& curve = *source.CompConfig(1);
    curve.CurveFitType = 2;
    curve.EffCurveFitType = 2;
    curve.RawDataFileName = "RDS1";

    auto copy = placed(9, 2);
    // The reference is registered under the number of the copying junction, 9, and only in the
    // manager passed in.
    compressorOf(*copy).CopyJctTypeFrom(&held, *from, 0);
    EXPECT_TRUE(held.IsObjectReferenced("RDS1", 9));
    EXPECT_FALSE(rawData()->IsObjectReferenced("RDS1", 9));
    EXPECT_EQ(compressorOf(*copy).CompConfig(1)->RawDataFileName, "RDS1");

    auto read = placed(10, 3);
    int32_t position = 2;
    int16_t error = 0;
    // Writes the source as a record and reads it back with the same version number, so that both
    // sides agree on the layout.
    compressorOf(*read).ParseJctTypeData(&held, source.BuildJctTypeData(false), position, 0, false,
                                         source.JctTypeVerNum, error, 0.0f);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(compressorOf(*read).CompConfig(1)->RawDataFileName, "RDS1");
    // The efficiencies in the handed set are 0, 80 and 60, so the best flow is the data point at
    // 40. A 20 here would mean the fixture's own set had been read.
    EXPECT_DOUBLE_EQ(compressorOf(*read).BEP_Flow(), 40.0);
}

TEST_F(CompressorControlTest, ConfigurationsHoldTheirDataSetReferences) {
    makeDataSet("RDS1", {{{0.0f, 10.0f, 50.0f}}, {{5.0f, 8.0f, 60.0f}}});
    auto from = placed(5, 1);
    auto to = placed(9, 2);
    CJctCompressor& source = compressorOf(*from);
    source.AddPumpConfig();
    source.CompConfig(1)->CurveFitType = 2;
    source.CompConfig(1)->RawDataFileName = "RDS1";
    source.AddPumpConfig();
    source.CompConfig(2)->RawDataFileName = "RDS9";  // a set the manager does not hold
    compressorOf(*to).CopyJctTypeFrom(rawData(), *from, 0);
    EXPECT_TRUE(rawData()->IsObjectReferenced("RDS1", 9));
    // A name the manager does not hold cannot be referenced, so the copy falls back to "None" and
    // keeps no dangling name.
    EXPECT_EQ(compressorOf(*to).CompConfig(2)->RawDataFileName, "None");
    // Moves the reference from junction number 9 to 11: the old one must be gone as well as the
    // new one present, or the set would count as used by a number that no longer applies.
    compressorOf(*to).UpdateRawDataLink(junctionList, rawData(), 9, 11);
    EXPECT_FALSE(rawData()->IsObjectReferenced("RDS1", 9));
    EXPECT_TRUE(rawData()->IsObjectReferenced("RDS1", 11));
    // ClearConfigs() is passed no junction number, so the junction is renumbered first to match
    // the reference now held under 11.
    to->Number(junctionList, rawData(), 11);
    compressorOf(*to).ClearConfigs(rawData());
    EXPECT_FALSE(rawData()->IsObjectReferenced("RDS1", 11));
    EXPECT_EQ(compressorOf(*to).CurrentConfig, 0);
}

namespace {

// Goal seek with one applied control-value variable on every compressor.
class ControlValueGoalSeek : public CompressorGoalSeek {
public:
    // Mutable because AppliedVariable() is const yet hands out a pointer through which setup
    // writes the solver bounds.
    mutable GoalSeekVariableBounds variable;
    bool applied = true;
    bool IsVQKVariableTypeUsed(const CJctCompressor&, int16_t code) const override { return applied && code == 4; }
    float ComputeCompressorControlSpeed(RunHandle, const CJctCompressor&) const override { return 1.0f; }
    GoalSeekVariableBounds* AppliedVariable(const CJctCompressor&, int16_t code) const override {
        return applied && code == 4 ? &variable : nullptr;
    }
};

}  // namespace

TEST_F(CompressorControlTest, SetupMarksUnsetBoundsOfAControlValueVariable) {
    ControlValueGoalSeek goalSeek;
    // Declared after the goal seek and before the junction, so on leaving the test the junction
    // goes first, then the link, then the object it points to.
    Link<CompressorGoalSeek>::Scoped link(&goalSeek);
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    c.ControlType(CompressorControl::DischargePressure);
    // The fields are lower bound, upper bound and their two solver counterparts. The 7 and 8 are
    // markers: one that survives shows that setup did not write that field.
    goalSeek.variable = {-0.9e30, 150.0, 7.0, 8.0};
    c.SetupInitialSolverData(1, RunHandle{});
    EXPECT_FLOAT_EQ(static_cast<float>(goalSeek.variable.BoundLowerSolver), CJctCompressor::kNoResult);
    EXPECT_DOUBLE_EQ(goalSeek.variable.BoundUpperSolver, 8.0);  // a set bound is the goal seek's to convert

    // The mirrored case. -0.5e30 also counts as unset, so the check accepts more than one exact
    // marker value.
    goalSeek.variable = {10.0, -0.5e30, 7.0, 8.0};
    c.SetupInitialSolverData(1, RunHandle{});
    EXPECT_DOUBLE_EQ(goalSeek.variable.BoundLowerSolver, 7.0);
    EXPECT_FLOAT_EQ(static_cast<float>(goalSeek.variable.BoundUpperSolver), CJctCompressor::kNoResult);

    // A fixed compressor has no control value to seek.
    goalSeek.variable = {-0.9e30, -0.9e30, 7.0, 8.0};
    c.CompressorType(CompressorModel::FixedMassFlow);
    c.SetupInitialSolverData(1, RunHandle{});
    EXPECT_DOUBLE_EQ(goalSeek.variable.BoundLowerSolver, 7.0);
    EXPECT_DOUBLE_EQ(goalSeek.variable.BoundUpperSolver, 8.0);
}

TEST_F(ComponentCommonTest, ClassRulesOfTheSevenComponentTypes) {
    struct Case {
        int16_t type, maxPipes, condition;
        bool supports, restricted, constraints, events;
        std::vector<int16_t> accepted;
    };
    // The first three types start with condition -1 and do not support a special condition. Type
    // 14 nevertheless accepts 0 and 1, so the accepted list has to be checked apart from the
    // support flag.
    const Case cases[] = {
        {12, 2, -1, false, true, true, false, {}},     {13, 2, -1, false, true, true, false, {}},
        {14, 2, -1, false, true, true, false, {0, 1}}, {15, 2, 0, true, false, false, false, {0, 2}},
        {16, 4, 0, true, true, true, true, {0, 1}},    {17, 2, 0, true, false, true, true, {0, 1}},
        {20, 2, 0, true, true, true, false, {0, 1}},
    };
    for (const Case& k : cases) {
        const ComponentCommon::ComponentClassRules* r = ComponentCommon::ClassRules(k.type);
        // Stops the test on a null result, since the lines below dereference r.
        ASSERT_NE(r, nullptr) << k.type;
        EXPECT_EQ(r->MaxPipes, k.maxPipes);
        EXPECT_EQ(r->InitialSpecialCondition, k.condition);
        EXPECT_EQ(r->SupportsSpecialCondition, k.supports) << k.type;
        EXPECT_EQ(r->RestrictedArea, k.restricted) << k.type;
        EXPECT_EQ(r->Constraints, k.constraints) << k.type;
        EXPECT_EQ(r->HasEvents, k.events) << k.type;
        // Accepted() is called twice, so both calls must refer to the same stored sequence for the
        // iterator pair to be valid.
        EXPECT_EQ(std::vector<int16_t>(r->Accepted().begin(), r->Accepted().end()), k.accepted) << k.type;
    }
    EXPECT_EQ(ComponentCommon::ClassRules(8), nullptr);

    // The compressor's own defaults agree with its class.
    auto c = loose();
    // 17 is the compressor's type number. This keeps the defaults a new compressor sets for itself
    // in step with the class table.
    const ComponentCommon::ComponentClassRules& r = *ComponentCommon::ClassRules(17);
    EXPECT_EQ(c->JctHasRestrictedArea, r.RestrictedArea);
    EXPECT_EQ(c->JctHasEvents, r.HasEvents);
    EXPECT_EQ(c->JctSupportsTransientData, r.SupportsTransientData);
    EXPECT_EQ(c->JctSupportsSpecialCondition, r.SupportsSpecialCondition);
    EXPECT_EQ(c->TransientSpecialCondition, r.TransientSpecialCondition);

    // A class's special conditions decide a global change: the heat exchanger takes 2, the others 1.
    bool handled = false;
    c->OptimizeFlag = 0;
    EXPECT_EQ(ComponentCommon::ChangeClassCommonParam(*c, 4, 11, 1, handled), ComponentCommon::kApplied);
    // A refused value still counts as handled. For an unknown parameter the call sets the flag
    // back to false, so the flag, and not just the result code, tells the two apart.
    EXPECT_EQ(ComponentCommon::ChangeClassCommonParam(*c, 4, 11, 2, handled), ComponentCommon::kInvalidValue);
    EXPECT_TRUE(handled);
    EXPECT_EQ(ComponentCommon::ChangeClassCommonParam(*c, 1702, 1, 0, handled), ComponentCommon::kInvalidParameter);
    EXPECT_FALSE(handled);
}
