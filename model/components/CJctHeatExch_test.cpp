#include "model/components/CJctHeatExch.h"

#include "model/components/HeatExchSprayTestSupport.h"
#include "model/pipes/CPipe.h"
#include "foundation/FoundationState.h"

#include <cmath>

namespace {

class HeatExchTest : public ComponentJctTest {};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from << " not in " << text;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// ---------------------------------------------------------------- record

// A new exchanger of a model takes the design factor and the tube friction model that model prefers (unlike the
// built-in ones); one made outside any model takes the built-in ones.
TEST_F(HeatExchTest, TypeDefaultsAreThoseOfTheJunctionsModel) {
    settings.ParameterPrefs.PipeDesignHeatTransfer = 1.75f;
    settings.ParameterPrefs.LossModel = 2;
    for (const bool ofTheModel : {true, false}) {
        SCOPED_TRACE(ofTheModel);
        const ParameterPreferences& expected = ofTheModel ? settings.ParameterPrefs : ParameterPreferences{};
        CJctCommon jct;
        if (ofTheModel) jct.InitializeJctType(CJctHeatExch::kTypeCode, settings.ParameterPrefs);
        else jct.InitializeJctType(CJctHeatExch::kTypeCode);
        const auto& hex = *dynamic_cast<const CJctHeatExch*>(jct.SpecificJunctionType());
        EXPECT_EQ(hex.DesignFactorHeatTransfer, expected.PipeDesignHeatTransfer);
        EXPECT_EQ(hex.RoughnessType, expected.LossModel);
    }
}

TEST_F(HeatExchTest, NewExchangerWritesItsDefaultsAndReadsBackTheSame) {
    auto hex = loose<CJctHeatExch>();
    const std::string record = hex->BuildJctTypeData(false);
    EXPECT_EQ(record.rfind(",0,1,", 0), 0u) << record;  // HexType 0, LossType 1
    EXPECT_NE(record.find(",5,0,0,0,0,0,"), std::string::npos);  // five zero loss constants
    EXPECT_NE(record.find(",-1,0,0,None,"), std::string::npos);  // K -1, base area upstream
    EXPECT_EQ(record.substr(record.size() - 3), ",-1");  // no link
    EXPECT_NE(record.find(",None,None,1,None,0,1,5,0,0,0,0,0,-1"), std::string::npos);  // heat-rate curve

    auto other = loose<CJctHeatExch>();
    other->HexType = 7;
    other->LinkThermalToHexNumber = 3;
    EXPECT_EQ(parseInto(*other, record), 0);
    EXPECT_EQ(other->HexType, 0);
    EXPECT_EQ(other->LossType, 1);
    EXPECT_FLOAT_EQ(other->LossValueUser(), -1.0f);
    EXPECT_EQ(other->HeatRateFlowType, 1);
    EXPECT_EQ(other->LinkThermalToHexNumber, -1);
    EXPECT_EQ(other->BuildJctTypeData(false), record);

    const std::string custom = hex->BuildJctTypeData(true);
    EXPECT_LT(custom.size(), record.size());
    EXPECT_EQ(custom, record.substr(0, record.size() - 3).replace(record.find(",0,NA,"), 5, ""))
        << "custom-only leaves out the optimization, cost and link fields";
}

TEST_F(HeatExchTest, FilledExchangerRoundTripsByteForByte) {
    auto hex = loose<CJctHeatExch>();
    hex->HexType = 2;
    hex->LossType = 3;
    hex->NumCurveFitConsts = 3;
    hex->CurveFitConstant(0, 1.5f);
    hex->CurveFitConstant(2, -0.25f);
    hex->SecondArea = 10.0f;
    hex->SecondAreaUnits = "feet2";
    hex->JctCostDBDesc = "Plant, north";
    hex->NumHeatRateCurveFitConsts = 2;
    hex->HeatRateCurveFitConstant(1, 4.0f);
    hex->AddLossMultiplier(0.5f, 1.2f, 3.0f, 0.0f, 0.0f);
    hex->LinkThermalToHexNumber = 9;
    const std::string record = hex->BuildJctTypeData(false);
    auto copy = loose<CJctHeatExch>();
    EXPECT_EQ(parseInto(*copy, record), 0);
    EXPECT_EQ(copy->BuildJctTypeData(false), record);
    EXPECT_EQ(copy->JctCostDBDesc, "Plant, north");
    EXPECT_EQ(copy->LossMultipliers()->NumDataPoints(), 1);
    EXPECT_FLOAT_EQ(copy->HeatRateCurveFitConstant(1), 4.0f);
}

TEST_F(HeatExchTest, TubeBlockOnlyWithTubeModelAndOldLayoutConverts) {
    auto hex = loose<CJctHeatExch>();
    EXPECT_EQ(hex->BuildJctTypeData(false).find("Steel"), std::string::npos);
    hex->LossType = HexLoss::TubeConfiguration;
    hex->TubeMaterial = "Steel";
    hex->TotalNumTubes = 999;
    hex->NumPasses = 2;
    const std::string record = hex->BuildJctTypeData(false);
    const std::string block = ",NA,2,Steel,None,None,0,None,None,0,0,None,0,999,2,0,0,None,0,None";
    ASSERT_NE(record.find(block), std::string::npos) << record;

    // Layout 1: 10 tubes per pass, 2 passes, 1 blocked tube.
    const std::string old = replaced(record, block, ",NA,1,Steel,None,None,0,None,None,0,0,None,0,10,2,1,0,None,0,None");
    auto read = loose<CJctHeatExch>();
    parseInto(*read, old);
    EXPECT_EQ(read->TotalNumTubes, 20);
    EXPECT_EQ(read->NumPasses, 2);
    EXPECT_FLOAT_EQ(read->PctBlockedTubes, 10.0f);
    EXPECT_EQ(read->TubeInfoVersion, 2);
    EXPECT_NE(read->BuildJctTypeData(false).find(",NA,2,Steel,None,None,0,None,None,0,0,None,0,20,2,10,"),
              std::string::npos);
    ASSERT_NE(read->HexTubeObj(), nullptr);
    EXPECT_TRUE(read->HexTubeObj()->ThisIsATempObj);
    EXPECT_EQ(read->HexTubeObj()->WorkspaceID, -1);
    EXPECT_EQ(read->HexTubeObj()->Material, "Steel");

    // No tubes per pass leaves the blocked share at 0.
    auto empty = loose<CJctHeatExch>();
    parseInto(*empty, replaced(record, block, ",NA,1,Steel,None,None,0,None,None,0,0,None,0,0,2,1,0,None,0,None"));
    EXPECT_EQ(empty->TotalNumTubes, 0);
    EXPECT_FLOAT_EQ(empty->PctBlockedTubes, 0.0f);
}

TEST_F(HeatExchTest, OlderRecordsConvert) {
    auto hex = loose<CJctHeatExch>();
    hex->CurveFitConstant(0, 2.5f);
    hex->CurveFitConstant(1, 7.0f);
    const std::string record = hex->BuildJctTypeData(false);

    auto converted = loose<CJctHeatExch>();
    parseInto(*converted, record, false, 2.0f);
    EXPECT_FLOAT_EQ(converted->LossValueUser(), 2.5f);
    EXPECT_FLOAT_EQ(converted->CurveFitConstant(0), 0.0f);
    EXPECT_FLOAT_EQ(converted->CurveFitConstant(1), 7.0f);

    // A head-based loss curve and a volumetric heat-rate curve are cleared.
    hex->PressureType = 0;
    hex->PressureUnits = "feet";
    hex->HeatRateFlowType = 0;
    hex->HeatRateFlowUnits = "feet3/sec";
    hex->HeatRateCurveFitConstant(0, 3.0f);
    auto reset = loose<CJctHeatExch>();
    parseInto(*reset, hex->BuildJctTypeData(false));
    EXPECT_EQ(reset->PressureType, 1);
    EXPECT_EQ(reset->FlowType, 1);
    EXPECT_EQ(reset->PressureUnits, "None");
    EXPECT_FLOAT_EQ(reset->CurveFitConstant(1), 0.0f);
    EXPECT_EQ(reset->HeatRateFlowType, 1);
    EXPECT_EQ(reset->HeatRateFlowUnits, "None");
    EXPECT_FLOAT_EQ(reset->HeatRateCurveFitConstant(0), 0.0f);
}

TEST_F(HeatExchTest, MalformedRecordsKeepDefaultsAndNeverOverrun) {
    const std::string good = loose<CJctHeatExch>()->BuildJctTypeData(false);
    const std::vector<std::string> cases = {
        "",
        ",",
        ",x,y,z",
        good.substr(0, good.size() / 2),
        ",0,1,1,None,1,None,-1,1,30000,1,2",      // a count far beyond the fields
        ",0,1,1,None,1,None,-1,1,-4,0",          // a negative count
        ",0,4,1,None,1,None,-1,1,0",             // tube model with nothing after
    };
    for (const std::string& text : cases) {
        auto hex = loose<CJctHeatExch>();
        parseInto(*hex, text);
        EXPECT_GE(hex->NumCurveFitConsts, 0) << text;
        EXPECT_LE(hex->NumCurveFitConsts, 5) << text;
        EXPECT_EQ(hex->LinkThermalToHexNumber, -1) << text;
        EXPECT_FALSE(hex->SuspendBaseAreaUpdate) << text;
        // The record still writes and reads back as itself.
        const std::string again = hex->BuildJctTypeData(false);
        auto other = loose<CJctHeatExch>();
        parseInto(*other, again);
        EXPECT_EQ(other->BuildJctTypeData(false), again) << text;
    }
}

// ---------------------------------------------------------------- copy

TEST_F(HeatExchTest, CopyTakesDataButNotCostAndLevelSixOnlyTheCurve) {
    auto source = placed(CJctHeatExch::kTypeCode, 1, 1);
    auto target = placed(CJctHeatExch::kTypeCode, 2, 2);
    CJctHeatExch& s = hexOf(*source);
    s.HexType = 5;
    s.LossType = HexLoss::TubeConfiguration;
    s.PressureUnits = "psid";
    s.SecondFlowRate = 4.0f;
    s.JctCostDBDesc = "Costs";
    s.OptimizeFlag = 3;
    s.ComponentLossData::BaseAreaType(2);

    CJctHeatExch& t = hexOf(*target);
    t.CopyJctTypeFrom(nullptr, *source, 6);
    EXPECT_EQ(t.PressureUnits, "psid");
    EXPECT_EQ(t.HexType, 0);
    EXPECT_EQ(t.ComponentLossData::BaseAreaType(), 0);

    t.CopyJctTypeFrom(nullptr, *source, 1);
    EXPECT_EQ(t.HexType, 5);
    EXPECT_FLOAT_EQ(t.SecondFlowRate, 4.0f);
    EXPECT_EQ(t.OptimizeFlag, 3);
    EXPECT_EQ(t.JctCostDBDesc, "NA");
    EXPECT_EQ(t.ComponentLossData::BaseAreaType(), 2);
    EXPECT_NE(t.HexTubeObj(), nullptr);

    // Back to a K model: the tube pipe goes.
    s.LossType = HexLoss::KConstant;
    t.CopyJctTypeFrom(nullptr, *source, 1);
    EXPECT_EQ(t.HexTubeObj(), nullptr);

    // From another type only loss model 0 is normalised.
    auto spray = placed(CJctSpray::kTypeCode, 3, 3);
    t.LossType = 0;
    t.CopyJctTypeFrom(nullptr, *spray, 1);
    EXPECT_EQ(t.LossType, 1);
    EXPECT_FLOAT_EQ(t.LossValueUser(), -1.0f);
    EXPECT_EQ(t.HexType, 5);
}

// ---------------------------------------------------------------- solver set-up

TEST_F(HeatExchTest, HeatRateAndFixedTemperatureModelsConvert) {
    auto hex = loose<CJctHeatExch>();
    hex->HeatRate = 3600.0f;
    hex->HeatRateUnits = "Btu/hr";
    hex->SetupInitialSolverData(1, RunHandle{});
    EXPECT_NEAR(hex->HeatRateSolver, 1.0f, 1e-5f);
    EXPECT_NEAR(hex->HexHeatRate, 1.0f, 1e-5f);

    hex->HexType = HexModel::ControlledTemperature;
    hex->HeatRate = 100.0f;
    hex->HeatRateUnits = "deg. F";
    hex->SetupInitialSolverData(1, RunHandle{});
    EXPECT_NEAR(hex->DischargeTemperatureSolver, 559.67f, 1e-2f);
    EXPECT_FLOAT_EQ(hex->HeatRateSolver, 0.0f) << "solver values are reset at every set-up";
}

TEST_F(HeatExchTest, EffectivenessModelsIncludingTwoShellPassesGetTheirWorkingValues) {
    for (int16_t code : {1, 2, 3, 4, 5, 6, 9}) {
        auto hex = loose<CJctHeatExch>();
        hex->HexType = code;
        hex->SecondFlowRate = 2.0f;
        hex->SecondFlowRateUnits = "lbm/sec";
        hex->SecondSpecificHeat = 0.5f;
        hex->SecondSpecificHeatUnits = "Btu/lbm-R";
        hex->SecondInletTemp = 500.0f;
        hex->SecondInletTempUnits = "deg. R";
        hex->SecondArea = 144.0f;
        hex->SecondAreaUnits = "inches2";
        hex->SecondConvCoefficient = 50.0f;
        hex->SecondConvCoefficientUnits = "Btu/hr-ft2-R";
        hex->SetupInitialSolverData(1, RunHandle{});
        EXPECT_NEAR(hex->HexCSecond, 1.0f, 1e-6f) << code;
        EXPECT_NEAR(hex->HexArea, 1.0f, 1e-5f) << code;
        EXPECT_FLOAT_EQ(hex->HexU, 50.0f) << code;
        EXPECT_FLOAT_EQ(hex->HexInletTemp, 500.0f) << code;
        EXPECT_GT(hex->HexCSecond, 0.0f) << code << ": the effectiveness relation divides by the smaller capacity";
    }
    // A linked exchanger takes its secondary fluid from its partner during the solve.
    auto linked = loose<CJctHeatExch>();
    linked->HexType = 2;
    linked->LinkThermalToHexNumber = 7;
    linked->SecondFlowRate = 2.0f;
    linked->SecondFlowRateUnits = "lbm/sec";
    linked->SecondSpecificHeat = 0.5f;
    linked->SecondSpecificHeatUnits = "Btu/lbm-R";
    linked->SetupInitialSolverData(1, RunHandle{});
    EXPECT_FLOAT_EQ(linked->HexCSecond, 0.0f);
    EXPECT_FLOAT_EQ(linked->SecondFlowRateSolver, 0.0f);
}

// ---------------------------------------------------------------- goal seek

TEST_F(HeatExchTest, GoalSeekValuesPassBothWaysForEveryParameter) {
    struct Case {
        int16_t parameter;
        float solverValue;
        const char* units;
        float userValue;
    };
    const Case cases[] = {
        {1, 1.0f, "Btu/hr", 3600.0f},
        {2, 600.0f, "deg. F", 140.33f},
        {3, 18.0f, "deg. F", 18.0f},
        {4, 10.0f, "Btu/lbm", 10.0f},
        {5, 1.0f, "inches2", 144.0f},
        {6, 50.0f, "Btu/hr-ft2-R", 50.0f},
        {7, 2.0f, "lbm/sec", 2.0f},
        {8, 600.0f, "deg. F", 140.33f},
    };
    for (const Case& c : cases) {
        auto hex = loose<CJctHeatExch>();
        hex->HeatRateUnits = hex->SecondAreaUnits = hex->SecondConvCoefficientUnits = hex->SecondFlowRateUnits =
            hex->SecondInletTempUnits = c.units;
        hex->HeatRate = hex->SecondArea = hex->SecondConvCoefficient = hex->SecondFlowRate = hex->SecondInletTemp = 77.0f;
        hex->TransferYVRAndVQKValuesToSolver(2, c.parameter, c.solverValue);
        std::string units;
        float solver = 0.0f;
        EXPECT_NEAR(hex->GetSolverValueInUserUnits(2, c.parameter, units, solver), c.userValue, 0.02f) << c.parameter;
        EXPECT_EQ(units, c.units);
        EXPECT_FLOAT_EQ(solver, c.solverValue);

        hex->TransferSolverValuesToUser(2, c.parameter, false);
        float* user = c.parameter <= 4 ? &hex->HeatRate
                      : c.parameter == 5 ? &hex->SecondArea
                      : c.parameter == 6 ? &hex->SecondConvCoefficient
                      : c.parameter == 7 ? &hex->SecondFlowRate
                                         : &hex->SecondInletTemp;
        EXPECT_NEAR(*user, c.userValue, 0.02f) << "parameter " << c.parameter << " reaches the model";
        hex->TransferSolverValuesToUser(2, c.parameter, true);
        EXPECT_FLOAT_EQ(*user, 77.0f) << "parameter " << c.parameter << " restored";
    }

    auto hex = loose<CJctHeatExch>();
    hex->LossValueUser(3.0f);
    hex->TransferYVRAndVQKValuesToSolver(0, 0, 4.5f);
    hex->TransferSolverValuesToUser(2, 0, false);
    EXPECT_FLOAT_EQ(hex->LossValueUser(), 4.5f);
    hex->TransferSolverValuesToUser(2, 0, true);
    EXPECT_FLOAT_EQ(hex->LossValueUser(), 3.0f);

    std::string units = "x";
    float solver = 9.0f;
    EXPECT_FLOAT_EQ(hex->GetSolverValueInUserUnits(0, 1, units, solver), 0.0f);
    EXPECT_EQ(units, "");
    EXPECT_FLOAT_EQ(hex->GetSolverValueInUserUnits(2, 9, units, solver), 0.0f);
    hex->HeatRateSolver = 5.0f;
    hex->TransferYVRAndVQKValuesToSolver(1, 1, 8.0f);
    EXPECT_FLOAT_EQ(hex->HeatRateSolver, 5.0f) << "an extended-time kind changes nothing";
}

// ---------------------------------------------------------------- thermal link

class ThermalLinkTest : public HeatExchTest {
protected:
    ThermalLinkTest() {
        five = placed(CJctHeatExch::kTypeCode, 5, 1);
        seven = placed(CJctHeatExch::kTypeCode, 7, 2);
        CJctHeatExch& h = hexOf(*five);
        h.HexType = 2;
        h.SecondArea = 10.0f;
        h.SecondAreaUnits = "feet2";
        h.SecondConvCoefficient = 50.0f;
        h.SecondConvCoefficientUnits = "Btu/hr-ft2-R";
        h.DesignFactorHeatTransfer = 1.5f;
        h.LinkThermalToHexNumber = 7;
    }
    std::shared_ptr<CJctCommon> five, seven;
};

TEST_F(ThermalLinkTest, ConnectingCopiesTheSharedDataToThePartner) {
    hexOf(*five).ConnectThermalLink(junctionList);
    const CJctHeatExch& p = hexOf(*seven);
    EXPECT_EQ(p.HexType, 2);
    EXPECT_FLOAT_EQ(p.SecondArea, 10.0f);
    EXPECT_EQ(p.SecondAreaUnits, "feet2");
    EXPECT_FLOAT_EQ(p.SecondConvCoefficient, 50.0f);
    EXPECT_EQ(p.SecondConvCoefficientUnits, "Btu/hr-ft2-R");
    EXPECT_FLOAT_EQ(p.DesignFactorHeatTransfer, 1.5f);
    EXPECT_EQ(p.LinkThermalToHexNumber, 5);
    EXPECT_EQ(hexOf(*five).LinkThermalToHexIndex, 2);
}

TEST_F(ThermalLinkTest, AWorkingCopyChangesNoPartner) {
    auto copy = loose<CJctHeatExch>();
    copy->HexType = 3;
    copy->LinkThermalToHexNumber = 7;
    copy->ConnectThermalLink(junctionList);
    copy->BreakThermalLink(junctionList);
    EXPECT_EQ(hexOf(*seven).HexType, 0);
    EXPECT_EQ(hexOf(*seven).LinkThermalToHexNumber, -1);
}

TEST_F(ThermalLinkTest, BreakingClearsThePartnerAndChecksItAgain) {
    hexOf(*five).ConnectThermalLink(junctionList);
    seven->Defined = true;
    hexOf(*five).BreakThermalLink(junctionList);
    EXPECT_EQ(hexOf(*seven).LinkThermalToHexNumber, -1);
    EXPECT_FALSE(seven->Defined) << "without the link it lacks its secondary fluid";
}

TEST_F(ThermalLinkTest, RenumberingCarriesThePartnersLink) {
    hexOf(*five).ConnectThermalLink(junctionList);
    five->Number(junctionList, rawData(), 9);
    EXPECT_EQ(hexOf(*seven).LinkThermalToHexNumber, 9);
    EXPECT_EQ(hexOf(*five).LinkThermalToHexNumber, 7);
}

TEST_F(ThermalLinkTest, DeletingReleasesThePartner) {
    hexOf(*five).ConnectThermalLink(junctionList);
    seven->Defined = true;
    COMPDATA::RemoveJunctionFromTypeArray(junctionList, 1, false);
    EXPECT_EQ(hexOf(*seven).LinkThermalToHexNumber, -1);
    EXPECT_FALSE(seven->Defined);
}

TEST_F(ThermalLinkTest, SetUpConfirmsTheLink) {
    five->SetupInitialSolverData(junctionList, nullptr, 1, false, RunHandle{});
    EXPECT_EQ(hexOf(*seven).LinkThermalToHexNumber, 5);
    EXPECT_EQ(hexOf(*seven).HexType, 2);
}

// A second model's list holding exchangers of the same numbers as the model in use's: the list handed is the one
// whose partner the link reaches.
class HeldListThermalLinkTest : public ThermalLinkTest {
protected:
    HeldListThermalLinkTest() {
        held.Junctions.assign(3, nullptr);
        held.Junctions[1] = junction(CJctHeatExch::kTypeCode, 5, 1);
        held.Junctions[2] = junction(CJctHeatExch::kTypeCode, 7, 2);
        held.NumJcts = 2;
        heldFive = held.Junctions[1];
        heldSeven = held.Junctions[2];
        hexOf(*heldFive).HexType = 4;
        hexOf(*heldFive).LinkThermalToHexNumber = 7;
        // The model in use's seven is linked already, so a release that reached it would show.
        hexOf(*seven).LinkThermalToHexNumber = 5;
    }
    JunctionsModelModuleState held;
    std::shared_ptr<CJctCommon> heldFive, heldSeven;
};

TEST_F(HeldListThermalLinkTest, ConnectingReachesThePartnerInTheListHanded) {
    hexOf(*heldFive).ConnectThermalLink(held);
    EXPECT_EQ(hexOf(*heldSeven).HexType, 4);
    EXPECT_EQ(hexOf(*heldSeven).LinkThermalToHexNumber, 5);
    EXPECT_EQ(hexOf(*seven).HexType, 0) << "the model in use's partner is not the held exchanger's";
}

TEST_F(HeldListThermalLinkTest, SetUpConfirmsTheLinkInTheRunsListOnly) {
    heldFive->SetupInitialSolverData(held, nullptr, 1, false, RunHandle{});
    EXPECT_EQ(hexOf(*heldSeven).HexType, 4);
    EXPECT_EQ(hexOf(*heldSeven).LinkThermalToHexNumber, 5);
    EXPECT_EQ(hexOf(*seven).HexType, 0) << "the model in use's partner is not the run's";
}

TEST_F(HeldListThermalLinkTest, RenumberingThroughTheListHandedCarriesOnlyItsPartnersLink) {
    hexOf(*heldFive).ConnectThermalLink(held);
    heldFive->Number(held, nullptr, 9);
    EXPECT_EQ(heldFive->Number(), 9);
    EXPECT_EQ(hexOf(*heldSeven).LinkThermalToHexNumber, 9);
    EXPECT_EQ(hexOf(*seven).LinkThermalToHexNumber, 5) << "the model in use's seven is linked to its own five";
}

TEST_F(HeldListThermalLinkTest, BreakingAndDeletingReleaseOnlyThePartnerInTheListHanded) {
    hexOf(*heldFive).ConnectThermalLink(held);
    hexOf(*heldFive).BreakThermalLink(held);
    EXPECT_EQ(hexOf(*heldSeven).LinkThermalToHexNumber, -1);
    EXPECT_EQ(hexOf(*seven).LinkThermalToHexNumber, 5);

    hexOf(*heldFive).ConnectThermalLink(held);
    COMPDATA::RemoveJunctionFromTypeArray(held, 1, false);
    EXPECT_EQ(hexOf(*heldSeven).LinkThermalToHexNumber, -1);
    EXPECT_EQ(hexOf(*seven).LinkThermalToHexNumber, 5);
}

// ---------------------------------------------------------------- data-set references

TEST_F(HeatExchTest, HeatRateReferenceIsKeptForTheCurveThatReadsTheDataSet) {
    rawData()->CreateRawDataSet("RDS1");
    auto hex = loose<CJctHeatExch>();
    hex->HeatRateCurveFitType = 2;
    std::string key = "RDS1";
    hex->UpdateHeatRateRawDataRefs(rawData(), key, 4);
    EXPECT_EQ(key, "RDS1");
    EXPECT_TRUE(rawData()->IsObjectReferenced("RDS1", 4));

    hex->HeatRateCurveFitType = 1;
    hex->UpdateHeatRateRawDataRefs(rawData(), key, 4);
    EXPECT_EQ(key, "None");
    EXPECT_FALSE(rawData()->IsObjectReferenced("RDS1", 4));

    std::string lossKey = "RDS1";
    hex->LossType = HexLoss::KConstant;
    hex->UpdateRawDataRefs(rawData(), lossKey, 4);
    EXPECT_EQ(lossKey, "None");
}

}  // namespace

namespace {

TEST_F(HeatExchTest, LossFactorFollowsTheBaseDiameterAndClearsTheJunctionsCdA) {
    auto jct = placed(CJctHeatExch::kTypeCode, 1, 1);
    CJctHeatExch& hex = hexOf(*jct);
    EXPECT_EQ(hex.GetCustomHeader(), "[Heat Exchanger List]");
    jct->CdASolverSet(5.0);
    hex.AddLossMultiplier(0.5f, 2.0f, 3.0f, 0.0f, 0.0f);
    hex.AddLossMultiplier(1.5f, 4.0f, 6.0f, 0.0f, 0.0f);
    hex.LossMultipliers()->XUnits = "feet";
    hex.SetLossMultDiamUnitFactor();
    hex.ComponentLossData::BaseAreaType(ComponentBaseArea::UserDiameter);
    hex.ComponentLossData::BaseAreaUnits("feet");
    hex.ComponentLossData::BaseAreaValue(1.0f);
    hex.UpdateLossFactor(0);
    EXPECT_NEAR(hex.LossMultiplierValue(), 3.0f, 1e-4f);
    EXPECT_DOUBLE_EQ(jct->CdASolverStored(), 0.0);
}

}  // namespace
