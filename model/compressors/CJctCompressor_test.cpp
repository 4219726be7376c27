#include "model/compressors/CJctCompressor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/CRawDataSet.h"
#include "foundation/Fields.h"
#include "model/compressors/CompressorTestSupport.h"
#include "testsupport/RecordFields.h"
#include "foundation/FoundationState.h"

namespace {

using testsupport::fieldsOf;

// A compressor with something in every part of its record.
void fill(CJctCompressor& c) {
    c.CompressorType(CompressorModel::Curve);
    c.DesignFlowHeadUnits("ft3/sec");
    c.DesignFlowHead(12.5f);
    c.PressureType = 1;
    c.PressureUnits = "psid";
    c.FlowType = 0;
    c.FlowUnits = "ft3/sec";
    c.PowerType = 0;
    c.PowerUnits = "Percent";
    for (int i = 0; i < 2; ++i) {
        c.AddPumpConfig();
        CCompressorConfiguration& k = *c.CompConfig(c.NumConfigs());
        k.ConfigName = i == 0 ? "Low, speed" : "High";
        k.RPM = i == 0 ? 1800.0f : 3600.0f;
        k.ImpellerDia = 10.0f;
        k.ImpellerDiaUnits = "inches";
        k.NumCurveFitConsts = 3;
        k.CurveFitConstant(0, 100.0f);
        k.CurveFitConstant(2, -0.01f);
        k.NumEffCurveFitConsts = 3;
        k.EffCurveFitConstant(1, 10.0f);
        k.EffCurveFitConstant(2, -1.0f);
        k.BEPUser = 300.0f;
        k.BEPUserUnits = "gal/min";
    }
    c.CurrentConfig = 2;
    c.Speed = 0.9f;
    c.CompressorState = 1;
    c.AddSealDrag("Seal, A", 1.5f, "hp");
    c.CurrentSealDrag = 1;
    c.ShaftSize = 2.0f;
    c.ShaftSizeUnits = "inches";
    c.ControlUnits = "psia";
    c.ControlValue = 150.0f;
    c.ControlType(CompressorControl::DischargePressure);
    c.ControlIfExceeded(1);
    c.ThermalEffType = 2;
    c.AdjustCurveForDensity = true;
    c.BaseFanDensity = 0.075f;
    c.BaseFanDensityUnits = "lbm/ft3";
    c.OptimizeFlag = 2;
    c.CompressorListName = "List, one";
    c.AddConstraint("Max Power");
    c.AddConstraint("Min Flow");
    c.NominalEfficiencyUnits("Percent");
    c.NominalEfficiency(80.0f);
    c.JctCostDBDesc = "Cost, DB";
    c.ControlPressureStagnation = 0;
    c.MotorEfficiency()->XUnits = "hp";
    c.AddMotorEff(10.0f, 90.0f);
    c.AddMotorEff(100.0f, 95.0f);
    c.VFDEfficiency()->XUnits = "kW";
    c.AddVFDEff(50.0f, 97.0f);
    c.NumPumps = -2;
    c.ImpellerData = 7.0f;
    c.PctDependentValues = 1;
    c.AbsoluteTime = TransientStart::CyclicDualEvents;
    c.RepeatTransient(0, true);
    c.Event[0].EventParameter = 3;
    c.Event[0].EventOperator = 1;
    c.Event[0].EventValue = 55.0f;
    c.Event[0].EventValueUnits = "psia";
    c.Event[1].EventFirstLocation = 2;
    c.Event[1].EventFirstObject = 7;
    c.AddTransientData(0, 0.0f, 100.0f);
    c.AddTransientData(0, 5.0f, 80.0f);
    c.AddTransientData(1, 1.0f, 3.0f);
    c.IntegralCheckValve = true;
    c.ThermalPercentageUnits = "Percent";
}

}  // namespace

class CompressorRecordTest : public CompressorTest {};

TEST_F(CompressorRecordTest, FactoryMakesTheCompressorWithItsDefaults) {
    auto jct = placed();
    ASSERT_NE(dynamic_cast<CJctCompressor*>(jct->SpecificJunctionType()), nullptr);
    const CJctCompressor& c = compressorOf(*jct);
    EXPECT_EQ(c.JctTypeName, "Compressor/Fan");
    EXPECT_EQ(c.JctTypeVerNum, 2);
    EXPECT_EQ(jct->MaxNumPipes(), 2);
    EXPECT_EQ(c.GetCustomHeader(), "[Compressor/Fan List]");
    EXPECT_TRUE(c.JctHasCostData && c.JctHasConstraints && c.JctSupportsSpecialCondition && c.JctHasEvents &&
                c.JctSupportsTransientData);
    EXPECT_FALSE(c.JctHasPipeValues || c.JctHasRestrictedArea || c.JctSupportsReferencePressure);
    EXPECT_EQ(c.NumConfigs(), 0);
    EXPECT_EQ(c.CurrentSealDrag, -1);
    EXPECT_FLOAT_EQ(c.Speed, 1.0f);
    EXPECT_FLOAT_EQ(c.ImpellerData, 1001.0f);
    EXPECT_EQ(c.TransientSpecialCondition, 0);
    EXPECT_EQ(c.Event[1].EventParameter, -1);
}

TEST_F(CompressorRecordTest, FullAndCustomRecordsRoundTripByteForByte) {
    for (const bool custom : {false, true}) {
        auto a = loose();
        fill(*a);
        const std::string record = a->BuildJctTypeData(custom);
        auto b = loose();
        int16_t error = -5;
        parseInto(*b, record, custom, 2, &error);
        EXPECT_EQ(error, 0) << custom;
        EXPECT_EQ(b->BuildJctTypeData(custom), record) << custom;
        EXPECT_EQ(b->NumConfigs(), 2);
        EXPECT_EQ(b->CompConfig(1)->ConfigName, "Low, speed");
        EXPECT_EQ(b->SealDragName(1), "Seal, A");
        if (!custom) {
            EXPECT_EQ(b->CompressorListName, "List, one");
            EXPECT_EQ(b->JctCostDBDesc, "Cost, DB");
            EXPECT_EQ(b->MotorEfficiency()->NumDataPoints(), 2);
            EXPECT_EQ(b->NumPumps, -2);
            EXPECT_EQ(b->Event[1].EventFirstObject, 7);
            EXPECT_EQ(b->TransientData(0)->NumDataPoints(), 2);
            EXPECT_TRUE(b->IntegralCheckValve);
        } else {
            // The custom subset ends with the pressure-basis flag and the thermal units, tables left empty.
            const auto f = fieldsOf(record);
            EXPECT_EQ(f[f.size() - 2], "0");
            EXPECT_EQ(f.back(), "Percent");
            EXPECT_EQ(b->MotorEfficiency()->NumDataPoints(), 0);
        }
    }
}

TEST_F(CompressorRecordTest, ReadingARecordAgainReplacesTheConstraintList) {
    auto a = loose();
    fill(*a);
    const std::string record = a->BuildJctTypeData(false);
    parseInto(*a, record, false, 2);
    parseInto(*a, record, false, 2);
    EXPECT_EQ(a->NumConstraints(), 2);
    EXPECT_EQ(a->BuildJctTypeData(false), record);
}

TEST_F(CompressorRecordTest, VersionOneLegacyControlFieldConverts) {
    struct Case {
        int16_t legacy, stored, ifExceeded, expectType, expectIfExceeded;
    };
    const Case cases[] = {{1, 0, 2, 4, 1}, {1, 1, 0, 4, 0}, {2, 0, 2, 2, 1}, {2, 1, 0, 2, 0},
                          {0, 6, 2, 0, 2}, {1, 6, 2, 6, 1}, {3, 0, 0, 0, 0}};
    for (const Case& k : cases) {
        auto a = loose();
        std::string record = a->BuildJctTypeData(false);
        auto f = fieldsOf(record);
        // Field 0 is empty (the leading comma); after 13 fixed fields, four seal-drag fields and five shaft
        // and impeller fields comes the legacy field, then the control type and its value, units and mode.
        const size_t legacyAt = 1 + 13 + 4 + 5;
        f[legacyAt] = std::to_string(k.legacy);
        f[legacyAt + 1] = std::to_string(k.stored);
        f[legacyAt + 4] = std::to_string(k.ifExceeded);
        std::string edited;
        for (size_t i = 1; i < f.size(); ++i) edited += "," + f[i];
        auto b = loose();
        parseInto(*b, edited, false, 1);
        EXPECT_EQ(b->ControlType(), k.expectType) << k.legacy << "/" << k.stored;
        EXPECT_EQ(b->ControlIfExceeded(), k.expectIfExceeded) << k.legacy << "/" << k.stored;
    }
}

TEST_F(CompressorRecordTest, OlderRecordsConvertAndFillTheirDefaults) {
    auto a = loose();
    a->ThermalPercentage = 1.3f;
    a->ThermalEffType = 0;
    a->AdjustCurveForDensity = true;
    a->BaseFanDensity = 0.0f;
    a->BaseFanDensityUnits = "lbm/ft3";
    const std::string record = a->BuildJctTypeData(false);

    auto v0 = loose();
    parseInto(*v0, record, false, 0);
    EXPECT_EQ(v0->ThermalEffType, 1);
    EXPECT_FALSE(v0->AdjustCurveForDensity);
    EXPECT_EQ(v0->BaseFanDensityUnits, "None");

    auto v2 = loose();
    parseInto(*v2, record, false, 2);
    EXPECT_EQ(v2->ThermalEffType, 0);

    // A full record that ends right after the pressure-basis flag (written before the efficiency tables).
    auto full = loose();
    full->NumPumps = 4;
    full->ImpellerData = 3.0f;
    a->ControlPressureStagnation = 7;
    const std::string fullRecord = a->BuildJctTypeData(false);
    const size_t cut = fullRecord.find(",NA,7,");
    ASSERT_NE(cut, std::string::npos);
    parseInto(*full, fullRecord.substr(0, cut + 5), false, 2);
    EXPECT_EQ(full->ControlPressureStagnation, 7);
    EXPECT_EQ(full->MotorEfficiency()->NumDataPoints(), 0);
    EXPECT_EQ(full->NumPumps, 0);
    EXPECT_FLOAT_EQ(full->ImpellerData, 1001.0f);
}

TEST_F(CompressorRecordTest, VersionOneMovesTheLegacyCostFieldsToTheJunction) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    std::string record = c.BuildJctTypeData(false);
    // Nine cost fields follow the cost database description in version 1 records.
    const std::string desc = ",NA,";
    const size_t at = record.find(desc);
    ASSERT_NE(at, std::string::npos);
    record.insert(at + desc.size() - 1, ",2.5,Decimal,1.1,1.2,1.3,All Cost Databases,Group\x15 B,None,extra");
    parseInto(c, record, false, 1);
    EXPECT_FLOAT_EQ(jct->GetCostMult(9), 2.5f);
    EXPECT_EQ(jct->CostMultUnits(), "Decimal");
    EXPECT_FLOAT_EQ(jct->GetCostMult(2), 1.2f);
    EXPECT_EQ(jct->GetMaxCostGroup(1), "None");
    EXPECT_EQ(jct->GetMaxCostGroup(2), "Group, B");
    EXPECT_EQ(c.ControlPressureStagnation, 1);
}

TEST_F(CompressorRecordTest, MalformedTypePartsReadWithDefaultsAndNeverCrash) {
    const std::string inputs[] = {"", ",", ",0,0,1,ft3/sec,0,1,psid,0,ft3/sec,0,None,1,32000",
                                  ",x,y,z", ",0,0,0,None,0,1,None,0,None,0,None,1,2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
                                  ",0,0,0,None,0,1,None,0,None,0,None,0,0,1,0,1,-3000"};
    for (const std::string& input : inputs) {
        auto c = loose();
        int16_t error = 0;
        parseInto(*c, input, false, 2, &error);
        EXPECT_LE(c->NumConfigs(), 2) << input;
        EXPECT_EQ(c->NumSealDrags(), 0) << input;
        const std::string rebuilt = c->BuildJctTypeData(false);
        EXPECT_FALSE(rebuilt.empty());
    }
}

TEST_F(CompressorRecordTest, SortOrdersBySpeedThenDiameterAndFollowsTheCurrent) {
    auto c = loose();
    const float pairs[][2] = {{3600, 10}, {1800, 12}, {1800, 10}};
    for (const auto& p : pairs) {
        c->AddPumpConfig();
        c->CompConfig(c->NumConfigs())->RPM = p[0];
        c->CompConfig(c->NumConfigs())->ImpellerDia = p[1];
        c->CompConfig(c->NumConfigs())->ImpellerDiaUnits = "inches";
    }
    c->CurrentConfig = 2;  // (1800, 12)
    c->SortConfigsByImpeller(nullptr);
    ASSERT_EQ(c->NumConfigs(), 3);
    const float expected[][2] = {{1800, 10}, {1800, 12}, {3600, 10}};
    for (int16_t i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(c->CompConfig(i)->RPM, expected[i - 1][0]);
        EXPECT_FLOAT_EQ(c->CompConfig(i)->ImpellerDia, expected[i - 1][1]);
    }
    EXPECT_EQ(c->CurrentConfig, 2);
    c->CurrentConfig = 3;
    c->SortConfigsByImpeller(nullptr);
    EXPECT_EQ(c->CurrentConfig, 3);
}

TEST_F(CompressorRecordTest, RemoveNonCustomDataBlanksTheInstallationFieldsOnly) {
    auto c = loose();
    fill(*c);
    c->CompConfig(1)->RawDataFileName = "RDS4";
    // Distinct markers in every field that describes one installation.
    c->DesignFlowHead(11.125f);
    c->DesignFlowHeadUnits("gal/min");
    c->CurrentConfig = 2;
    c->Speed = 0.8125f;
    c->CompressorState = 3;
    c->ControlValue = 123.25f;
    c->ControlUnits = "psig";
    c->ViscosityCorrection = 9;
    c->MaxEfficiencyType = 8;
    c->MaxEfficiencyFlow = 77.5f;
    c->MaxEfficiencyFlowUnits = "lbm/hr";
    c->ControlPressureStagnation = 5;
    c->ShaftSize = 2.75f;
    const std::string record = c->BuildJctTypeData(true);
    const std::string cleaned = c->RemoveNonCustomData(record);
    EXPECT_EQ(fieldsOf(cleaned).size(), fieldsOf(record).size());
    for (const char* gone : {"RDS4", "11.125", "0.8125", "123.25", "psig", "77.5", "lbm/hr"})
        EXPECT_EQ(cleaned.find(gone), std::string::npos) << gone;
    for (const char* kept : {"2.75", "Low", "1800", "Seal", "psid", "0.075"})
        EXPECT_NE(cleaned.find(kept), std::string::npos) << kept;
    // Blanked fields read back as empty: the integer markers 3, 9, 8 and 5 are gone from their places.
    const auto before = fieldsOf(record);
    const auto after = fieldsOf(cleaned);
    int blanked = 0;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) {
            EXPECT_TRUE(after[i].empty()) << i;
            ++blanked;
        }
    // Design flow and units, current configuration, speed, state, the control block (legacy field empty
    // already), viscosity, efficiency type, flow and units, the pressure-basis flag, and the data-set key.
    EXPECT_EQ(blanked, 15);
}

TEST_F(CompressorRecordTest, JunctionAnswersTheConfigurationMembersFromItsCompressor) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    EXPECT_EQ(jct->NumConfigs(), 0);
    c.AddPumpConfig();
    c.AddPumpConfig();
    jct->SetConfigRawDataFileName(2, "RDS7");
    EXPECT_EQ(jct->NumConfigs(), 2);
    EXPECT_EQ(jct->ConfigRawDataFileName(2), "RDS7");
    EXPECT_EQ(jct->GetRawDataConfigIndex("RDS7"), 2);
    EXPECT_EQ(jct->GetRawDataConfigIndex("RDS8"), 0);
    EXPECT_EQ(jct->ConfigRawDataFileName(3), "");
}

TEST_F(CompressorRecordTest, CopyTakesEverythingAndOneConfigurationsCurves) {
    auto from = placed(1, 1);
    auto to = placed(2, 2);
    fill(compressorOf(*from));
    compressorOf(*to).CopyJctTypeFrom(rawData(), *from, 0);
    EXPECT_EQ(compressorOf(*to).BuildJctTypeData(true), compressorOf(*from).BuildJctTypeData(true));
    EXPECT_EQ(compressorOf(*to).NumConstraints(), 2);

    // One configuration's curves through the data-set key they share.
    CJctCompressor& target = compressorOf(*to);
    CJctCompressor& source = compressorOf(*from);
    target.CompConfig(1)->RawDataFileName = "RDS3";
    source.CompConfig(2)->RawDataFileName = "RDS3";
    source.CompConfig(2)->CurveFitConstant(0, 555.0f);
    source.PressureUnits = "psia";
    to->CopyCompressorConfigFrom(rawData(), *from, 1);
    EXPECT_FLOAT_EQ(target.CompConfig(1)->CurveFitConstant(0), 555.0f);
    EXPECT_EQ(target.PressureUnits, "psia");
    // A configuration beyond the list changes nothing.
    const std::string before = target.BuildJctTypeData(false);
    to->CopyCompressorConfigFrom(rawData(), *from, 3);
    EXPECT_EQ(target.BuildJctTypeData(false), before);
}

TEST_F(CompressorRecordTest, NewCompressorTakesThePreferredCurveUnits) {
    preferences.PreferredUnits[Units::PressureDifferentialUnits] = "psid";
    preferences.PreferredUnits[Units::MassFlowRateUnits] = "lbm/sec";
    CompressorsState().CompressorPreferences.FlowRate = 1;
    auto c = loose();
    EXPECT_EQ(c->PressureType, 1);
    EXPECT_EQ(c->PressureUnits, "psid");
    EXPECT_EQ(c->FlowType, 1);
    EXPECT_EQ(c->FlowUnits, "lbm/sec");
}

namespace {

using CompressorEditGridTest = CompressorTest;

TEST_F(CompressorEditGridTest, JunctionGridHoldsTheTypeRowsWithTheCommonOptionalRows) {
    auto jct = placed();
    jct->Elevation(5);
    jct->ElevationUnits("feet");
    const std::vector<JctEditGridRow> rows = jct->EditGridRows();
    std::vector<std::string> labels;
    for (const JctEditGridRow& row : rows) labels.push_back(row.Group ? "[" + row.Name + "]" : row.Name);
    auto at = [&](const std::string& label) {
        return std::find(labels.begin(), labels.end(), label) - labels.begin();
    };
    EXPECT_LT(at("Elevation"), at("[Compressor Model]"));
    EXPECT_EQ(at("Inlet Elevation"), static_cast<long>(labels.size()));
    EXPECT_EQ(at("Outlet Elevation"), static_cast<long>(labels.size()));
    EXPECT_LT(at("[Optional]"), at("Show on Workspace"));
    EXPECT_LT(at("Junction Icon"), at("[Optimization]"));
    EXPECT_LT(at("[Optimization]"), at("Energy Cost Database"));
    EXPECT_EQ(rows[static_cast<size_t>(at("Show on Workspace"))].ActionCode, 1);
    EXPECT_EQ(rows[static_cast<size_t>(at("Max Material Cost From Group"))].Value, "None");
}

}  // namespace

TEST_F(CompressorRecordTest, SortOfAPlacedCompressorKeepsEveryConfigurationAndItsSharedDataReference) {
    // The compressor's model holds the sets; the model in use holds sets of the same names, which the sort leaves
    // alone.
    CRawDataManager own;
    makeDataSet(own, "RD1", {{{0, 100, 50}}});
    makeDataSet(own, "RD2", {{{0, 90, 50}}});
    makeDataSet("RD1", {{{0, 100, 50}}});
    makeDataSet("RD2", {{{0, 90, 50}}});
    auto jct = placed(7, 1);
    CJctCompressor& c = compressorOf(*jct);
    const struct {
        float rpm;
        const char* key;
    } configs[] = {{3600, "RD1"}, {1800, "RD2"}};
    for (const auto& k : configs) {
        c.AddPumpConfig();
        c.CompConfig(c.NumConfigs())->RPM = k.rpm;
        c.CompConfig(c.NumConfigs())->RawDataFileName = k.key;
    }
    c.CurrentConfig = 1;
    c.SortConfigsByImpeller(&own);
    ASSERT_EQ(c.NumConfigs(), 2);
    ASSERT_NE(c.CompConfig(1), nullptr);
    EXPECT_EQ(c.CompConfig(1)->RawDataFileName, "RD2");
    EXPECT_EQ(c.CompConfig(2)->RawDataFileName, "RD1");
    EXPECT_EQ(c.CurrentConfig, 2);
    EXPECT_TRUE(own.IsObjectReferenced("RD1", 7));
    EXPECT_TRUE(own.IsObjectReferenced("RD2", 7));
    const CRawDataManager& inUse = *rawData();
    EXPECT_FALSE(inUse.IsObjectReferenced("RD1", 7));
    EXPECT_FALSE(inUse.IsObjectReferenced("RD2", 7));
}
