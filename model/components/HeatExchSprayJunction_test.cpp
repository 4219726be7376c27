#include "model/components/CJctHeatExch.h"
#include "model/components/CJctSpray.h"

#include "model/components/HeatExchSprayTestSupport.h"

namespace {

class ComponentJunctionRecordTest : public ComponentJctTest {
protected:
    // The model the records are read into, which the junctions read keep as theirs.
    PipesModelModuleState readInto;
    std::unique_ptr<CJctCommon> parsed(const std::string& record, int16_t jctType) {
        auto jct = junction(jctType, 0, 1);
        jct->ParseData(readInto, nullptr, record, false, 0.0f);
        return jct;
    }
};

TEST_F(ComponentJunctionRecordTest, SprayRecordCarriesItsPipeValuesThroughTheJunction) {
    for (int16_t n : {1, 2, 3}) pipes.add(n);
    auto jct = junction(CJctSpray::kTypeCode, 4, 1);
    jct->AddPipe(-1, false, true);
    jct->AddPipe(2, false, true);
    jct->AddPipe(3, false, true);
    CJctSpray& spray = sprayOf(*jct);
    ASSERT_EQ(spray.NumJctTypePipes, 3);
    spray.K_In(3, 1.75f);
    spray.ElevationDelta(2, -4.0f);
    spray.ElevationDeltaUnitsText = "feet";
    spray.ExitPressureUnits = "psia";
    const std::string record = jct->BuildData(false);
    auto copy = parsed(record, CJctSpray::kTypeCode);
    EXPECT_EQ(copy->BuildData(false), record);
    EXPECT_FLOAT_EQ(sprayOf(*copy).K_In(3), 1.75f);
    EXPECT_FLOAT_EQ(sprayOf(*copy).ElevationDelta(2), -4.0f);
}

TEST_F(ComponentJunctionRecordTest, HeatExchangerRecordRoundTripsThroughTheJunction) {
    auto jct = junction(CJctHeatExch::kTypeCode, 5, 1);
    CJctHeatExch& hex = hexOf(*jct);
    hex.HexType = 11;
    hex.HeatRate = 12.5f;
    hex.HeatRateUnits = "Btu/lbm";
    hex.LossType = HexLoss::TubeConfiguration;
    hex.TubeLengthPerPass = 3.0f;
    hex.TubeLengthUnits = "feet";
    hex.SetupHexTubeObj();
    const std::string record = jct->BuildData(false);
    auto copy = parsed(record, CJctHeatExch::kTypeCode);
    EXPECT_EQ(copy->BuildData(false), record);
    EXPECT_EQ(hexOf(*copy).HexType, 11);
    ASSERT_NE(hexOf(*copy).HexTubeObj(), nullptr);
    copy->SpecificJunctionType()->SetupInitialSolverData(1, RunHandle{});
    EXPECT_NEAR(hexOf(*copy).EnthalpyRiseSolver, 12.5f, 1e-5f);
}

}  // namespace

namespace {

TEST_F(ComponentJunctionRecordTest, RemovingASpraysPipeMovesTheLaterPipesValues) {
    for (int16_t n : {1, 2, 3}) pipes.add(n);
    auto jct = junction(CJctSpray::kTypeCode, 4, 1);
    for (int16_t tag : {-1, -2, -3}) jct->AddPipe(tag, false, true);
    CJctSpray& spray = sprayOf(*jct);
    for (int16_t i = 1; i <= 3; ++i) spray.K_In(i, 10.0f * i + 1);
    jct->RemovePipe(-1);
    ASSERT_EQ(jct->NumberOfPipes(), 2);
    EXPECT_EQ(spray.NumJctTypePipes, 2);
    EXPECT_FLOAT_EQ(spray.K_In(1), 21.0f);
    EXPECT_FLOAT_EQ(spray.K_In(2), 31.0f);
}

}  // namespace
