#include "solver/results/CompressorOutputValues.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Link.h"
#include "foundation/FoundationState.h"
#include "foundation/NumberText.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/results/ComponentResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "solver/results/SentinelTestValues.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsRunTestSupport.h"

namespace {

using SOLVMOD::SetupJctType;

using resultstest::kNotApplicable;

// A curve that rises 30 psid at no flow and falls 1 psid per lbm/s; a negative flow counts as none.
class Curve : public SOLVMOD::ComponentResultData {
public:
    float CompressorEfficiencyDecimal(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    SOLVMOD::HeatExchangerSolverValues HeatExchanger(const SOLVMOD::NetworkRun&, int32_t) const override { return {}; }
    bool SprayIsChoked(const SOLVMOD::NetworkRun&, int32_t) const override { return false; }
    double RSpray(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    int16_t TeeLossType(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    double CompressorCurveValue(const SOLVMOD::NetworkRun&, int32_t, double massFlow, bool staticBasis) const override {
        return (staticBasis ? 30.0 : 31.0) - (massFlow > 0 ? massFlow : 0.0);
    }
};

// Tank -> pipe 1 -> compressor J2 -> pipe 2 -> tank; 4 lbm/s at 0.5 lbm/ft3 into the machine, 8 ft3/s, with a
// best efficiency point of 10 ft3/s at full speed.
class CompressorOutputTest : public flowtest::AirPipe {
protected:
    resultstest::OwnRun own_{testRun()};
    SOLVMOD::NetworkRun run() { return own_.parts(); }

    void SetUp() override {
        flowtest::AirPipe::SetUp();
        run().net = SOLVMOD::NetworkOfOpenModel();
        SOLVMOD::SetupNetwork& net = run().net;
        net.AddJct(1, SetupJctType::Tank);
        net.AddJct(2, SetupJctType::CompressorFan);
        net.AddJct(3, SetupJctType::Tank);
        net.AddPipe(1, 1, 2);
        net.AddPipe(2, 2, 3);
        const SOLVMOD::SolverPipe air = pipe();
        SOLVMOD::SetPipeCount(run(), 2);
        for (int p = 1; p <= 2; ++p) {
            SOLVMOD::SolverPipe& s = run().flow.Pipes[static_cast<size_t>(p)];
            s = air;
            s.OutputFlowPipe = 4;
            s.OutputRhoStatic = {0.5, 0.5};
            s.OutputPressureStag = p == 1 ? SOLVMOD::PipeEndValues<double>{15, 14.7} : SOLVMOD::PipeEndValues<double>{44.1, 40};
            s.OutputTemperatureStag = p == 1 ? SOLVMOD::PipeEndValues<double>{530, 530} : SOLVMOD::PipeEndValues<double>{700, 690};
            s.OutputGamma = {1.4, 1.4};
            s.OutputZ = {1, 1};
            s.OutputRg = {flowtest::kAirR, flowtest::kAirR};
        }
        run().ends.Inlet.assign(3, 0.0f);
        run().ends.Outlet.assign(3, 0.0f);
        jct_ = std::make_shared<CJctCommon>();
        jct_->SetLoadFlagForObj(true);
        jct_->InitializeJctType(CJctCompressor::kTypeCode);
        jct_->SetLoadFlagForObj(false);
        machine_ = dynamic_cast<CJctCompressor*>(jct_->SpecificJunctionType());
        ASSERT_NE(machine_, nullptr);
        machine_->FlowType = 0;
        machine_->FlowUnits = "ft3/sec";
        machine_->SpeedSolver = 1;
        machine_->AddPumpConfig();
        machine_->CompConfig(1)->BEPUser = 10;
        machine_->CompConfig(1)->BEPUserUnits = "ft3/sec";
        machine_->UpdateBEP(RunHandle{}, nullptr, FoundationModelSettings{}.FlowTolType, 1, 0, 0);
        model.JunctionList().Junctions.assign(4, nullptr);
        model.JunctionList().Junctions[2] = jct_;
    }
    void TearDown() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        run().net = SOLVMOD::NetworkOfOpenModel();
        flowtest::AirPipe::TearDown();
    }
    double one(int32_t id, const std::string& units = "", int16_t convert = 0) {
        std::vector<double> values(2, 123.0);
        int16_t fromResults = 0;
        SOLVMOD::GetCompressorOutputValues(run(), nullptr, 1, {2}, values, id, units, 0, convert, -1, fromResults);
        return values[1];
    }

    JctTypeFactory::Scoped maker_{CJctCompressor::kTypeCode, &MakeJctCompressor};
    Curve curve_;
    Link<SOLVMOD::ComponentResultData>::Scoped link_{&curve_};
    std::shared_ptr<CJctCommon> jct_;
    CJctCompressor* machine_ = nullptr;
};

TEST_F(CompressorOutputTest, RunningOnItsCurve) {
    ASSERT_EQ(machine_->BEP_Flow(), 10.0);
    EXPECT_EQ(one(2), 4.0);
    EXPECT_EQ(one(1), 8.0);
    EXPECT_NEAR(one(3), 26.0, 1e-9);
    EXPECT_NEAR(one(32), 27.0, 1e-9);
    EXPECT_EQ(one(6), 1.0);
    EXPECT_NEAR(one(8), 10.0, 1e-9);
    EXPECT_NEAR(one(34), 5.0, 1e-9);
    // 8 ft3/s at a best efficiency point of 10: 80 %.
    EXPECT_NEAR(one(9), 0.8, 1e-9);
    EXPECT_NEAR(one(9, "Percent", -1), 80.0, 1e-4);
    EXPECT_NEAR(one(33), 44.1 / 14.7, 1e-9);
    EXPECT_GT(one(35), 1.0);
    // At half speed the same flow is 160 % of the slower machine's best point.
    machine_->SpeedSolver = 0.5f;
    EXPECT_NEAR(one(9), 1.6, 1e-9);
}

TEST_F(CompressorOutputTest, ReverseFlowTakesTheCurveAtNoFlowWithANegativeSign) {
    run().flow.Pipes[1].OutputFlowPipe = -4;
    EXPECT_NEAR(one(3), -30.0, 1e-9);
}

TEST_F(CompressorOutputTest, OffAndOffWithFlowThrough) {
    run().net.Jct(2).SpecialConditionSolver = 1;
    EXPECT_EQ(one(2), 0.0);
    EXPECT_EQ(one(6), 0.0);
    for (int32_t id : {3, 4, 5, 7, 8, 9, 33}) EXPECT_EQ(one(id), kNotApplicable) << "off, id " << id;
    run().net.Jct(2).SpecialConditionSolver = 2;
    EXPECT_EQ(one(2), 4.0);
    EXPECT_EQ(one(3), 0.0);
    EXPECT_EQ(one(6), 0.0);
    for (int32_t id : {4, 5, 7}) EXPECT_EQ(one(id), kNotApplicable) << "flow through, id " << id;
}

TEST_F(CompressorOutputTest, NoSolvedDensityFallsBackToTheGasLaw) {
    run().flow.Pipes[1].OutputRhoStatic = {0, 0};
    run().flow.Pipes[1].OutputPressureStatic = {14.7, 14.7};
    run().flow.Pipes[1].OutputTemperatureStatic = {530, 530};
    // Ideal gas: rho = P / (R T) with R in ft-lbf/lbm-R and P in lbf/ft2.
    const double rho = 14.7 * 144 / (1545.349 / 28.97 * 530);
    EXPECT_NEAR(one(1), 4 / rho, 0.05);
}

TEST_F(CompressorOutputTest, EnergyCostIsTheJunctionsCostOfTypeNineInTheCallsCurrency) {
    jct_->ResetCostTypeAmounts(2);
    jct_->CostType(1, 4);
    jct_->CostTypeAmount(1, 250.0);
    jct_->CostType(2, 9);
    jct_->CostTypeAmount(2, 120.0);
    Units::UnitsModelModuleState& units = SOLVMOD::ModelOf(run().net).ModelUnits();
    Units::BuildUnitFamilies(units);
    CUnitFamily* money = Units::familyOf(units, Units::MonetaryUnits);
    ASSERT_NE(money, nullptr);
    money->AddUnitType("Half Dollars", 0, 1, "", 1);
    money->UnitType(money->GetCustomIndex("Half Dollars"))->ConvertMultiply = 0.5;
    struct Case {
        const char* units;
        int16_t convert;
        double expected;
    };
    for (const Case& c : {Case{"", 0, 120.0}, Case{"U.S. Dollars", -1, 120.0}, Case{"Half Dollars", -1, 240.0}})
        EXPECT_NEAR(one(36, c.units, c.convert), c.expected, 1e-4) << c.units;
    // A stopped or closed machine still reports what it cost.
    run().net.Jct(2).SpecialConditionSolver = 1;
    run().net.Jct(2).JctClosedBy = "J1";
    EXPECT_NEAR(one(36), 120.0, 1e-4);
    // No energy cost entry: nothing was spent.
    jct_->ResetCostTypeAmounts(0);
    EXPECT_EQ(one(36), 0.0);
}

TEST_F(CompressorOutputTest, AccumulatedAndUnknownIds) {
    EXPECT_EQ(one(23), kNotApplicable);
    for (int32_t id : {0, 15, 28, 29, 30, 31, 37, 38}) EXPECT_EQ(one(id), kNotApplicable) << id;
}

}  // namespace
