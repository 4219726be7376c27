#include "solver/connect/CompressorPerformanceConnection.h"

#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CompressorTestSupport.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/OwnObject.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

// Catalogue factors: 1 hp = 0.7069 Btu/s; 1 ft3/min and 1 lbm/min = 1/60 of the per-second unit.
constexpr double kBtuPerSecPerHp = 0.7069;

class CompressorPerformanceConnectionTest : public testsupport::OnTheDocumentsModel<CompressorTest> {
protected:
    CJctCompressor& machine() {
        jct_ = placed(1, 1);
        CJctCompressor& c = compressorOf(*jct_);
        c.AddPumpConfig();
        c.CurrentConfig = 1;
        return c;
    }
    static void constants(CCompressorConfiguration& cfg, std::initializer_list<float> rise,
                          std::initializer_list<float> second) {
        int16_t i = 0;
        for (float v : rise) cfg.CurveFitConstant(i++, v);
        i = 0;
        for (float v : second) cfg.EffCurveFitConstant(i++, v);
    }
    CompressorPerformanceConnection& link = testsupport::Own<CompressorPerformanceConnection>();
    // The run the solver asks for.
    OpenModelRun run_;
    const NetworkRun run = run_.solveParts();

private:
    std::shared_ptr<CJctCommon> jct_;
};

TEST_F(CompressorPerformanceConnectionTest, EfficiencyCurveIsReadAtTheFlowInTheCurveUnits) {
    CJctCompressor& c = machine();
    c.FlowType = 0;
    c.FlowUnits = "ft3/min";
    c.PowerType = 0;
    c.PowerUnits = "Percent";
    constants(*c.CompConfig(1), {100.0f, -1.0f}, {50.0f, 0.1f});
    // 1 ft3/s is 60 ft3/min: 50 + 0.1 * 60 = 56 %.
    EXPECT_NEAR(link.CalcEfficiency(run, 1, 1.0, 0.5), 56.0, 1e-3);
    // The power from that efficiency stays in Btu/s: 1 ft3/s at 0.5 lbm/ft3 is 0.5 lbm/s, ideal 5 Btu/s.
    solution.idealPowerPerMass = 10.0;
    EXPECT_NEAR(link.CalcPower(run, 1, 1.0, 0.5), 5.0 / 0.56, 1e-3);
    // The ideal power is read from the solution of the run the solver asked for.
    EXPECT_EQ(RunOf(solution.lastRun), &run);
}

TEST_F(CompressorPerformanceConnectionTest, PowerCurveIsConvertedFromItsUnitsToBtuPerSecond) {
    CJctCompressor& c = machine();
    c.FlowType = 1;
    c.FlowUnits = "lbm/min";
    c.PowerType = 1;
    c.PowerUnits = "hp";
    constants(*c.CompConfig(1), {100.0f, -1.0f}, {10.0f, 0.5f});
    // 2 lbm/s is 120 lbm/min: 10 + 0.5 * 120 = 70 hp.
    EXPECT_NEAR(link.CalcPower(run, 1, 2.0, 0.07), 70.0 * kBtuPerSecPerHp, 1e-3);
    EXPECT_NEAR(link.CalcPower(run, 1, 0.0, 0.07), 10.0 * kBtuPerSecPerHp, 1e-4);
}

TEST_F(CompressorPerformanceConnectionTest, BestEfficiencyPointMovesToTheCurveMaximumOrTheRunoutFlow) {
    struct Case {
        float runout;
        double bep;  // ft3/min
    };
    // Rise 100 - q reaches zero at 100 ft3/min; efficiency 4q - 0.05q² peaks at 40 ft3/min.
    for (const Case k : {Case{0.0f, 40.0}, Case{30.0f, 30.0}, Case{80.0f, 40.0}}) {
        SCOPED_TRACE(k.runout);
        CJctCompressor& c = machine();
        c.FlowType = 0;
        c.FlowUnits = "ft3/min";
        c.PowerType = 0;
        c.PowerUnits = "Percent";
        CCompressorConfiguration& cfg = *c.CompConfig(1);
        constants(cfg, {100.0f, -1.0f}, {0.0f, 4.0f, -0.05f});
        cfg.RunoutFlow = k.runout;
        link.UpdateBEP(run, 1, 0.07, 100);
        EXPECT_NEAR(c.BEP_Flow(), k.bep, 0.05);
    }
}

// A run of a model beside the open one: its compressor's efficiency curve is a data set that only that model holds.
TEST_F(CompressorPerformanceConnectionTest, ARunOfAModelBesideTheOpenOneReadsTheCurveInThatModelsDataSets) {
    testsupport::ModelOfItsOwn beside;
    std::shared_ptr<CJctCommon> jct(junction(CJctCompressor::kTypeCode, 1, 1).release());
    CJctCompressor& c = compressorOf(*jct);
    c.AddPumpConfig();
    c.CurrentConfig = 1;
    c.FlowType = 0;
    c.FlowUnits = "ft3/sec";
    c.PowerType = 0;
    c.PowerUnits = "Percent";
    CCompressorConfiguration& cfg = *c.CompConfig(1);
    cfg.CurveFitType = 2;
    cfg.EffCurveFitType = 2;
    cfg.RawDataFileName = "RDS3";
    makeDataSet(*beside.model.RawData(), "RDS3", {{{0.0f, 100.0f, 40.0f}}, {{10.0f, 80.0f, 60.0f}}});
    beside.pieces.Junctions.Junctions.assign(1, nullptr);
    beside.pieces.Junctions.Junctions.push_back(jct);
    beside.pieces.Junctions.NumJcts = 1;
    struct BesideRun : RunState {
        explicit BesideRun(const Model& model) { network().Source = model; }
    } besideRun(beside.model);
    const NetworkRun solved = besideRun.solveParts();
    // 5 ft3/s lies halfway between the points at 0 and 10 ft3/s: 40 + (60 - 40) / 2 = 50 %.
    EXPECT_NEAR(link.CalcEfficiency(solved, 1, 5.0, 0.07), 50.0, 1e-3);
}

TEST_F(CompressorPerformanceConnectionTest, JunctionsThatAreNotCompressorsGiveNothing) {
    EXPECT_EQ(CompressorPerformanceConnection::CompressorAt(OpenModel(), 0), nullptr);
    EXPECT_EQ(CompressorPerformanceConnection::CompressorAt(OpenModel(), 99), nullptr);
    EXPECT_EQ(link.CalcPower(run, 99, 1.0, 0.07), 0.0);
    EXPECT_EQ(link.CalcEfficiency(run, -1, 1.0, 0.07), 0.0);
    link.UpdateBEP(run, 99, 0.07, 100);
}

TEST_F(CompressorPerformanceConnectionTest, CurveFlowFollowsTheCurveFlowVariable) {
    CJctCompressor& c = machine();
    const Units::ReferenceDensities gas{0.0765f, 0.0807f};  // lbm/ft3 at the standard and the normal state
    c.FlowType = 1;
    c.FlowUnits = "lbm/sec";
    EXPECT_NEAR(CompressorPerformanceConnection::CurveFlow(c, 3.0, gas), 3.0, 1e-6);
    c.FlowUnits = "lbm/min";
    EXPECT_NEAR(CompressorPerformanceConnection::CurveFlow(c, 3.0, gas), 180.0, 1e-3);
    // 0.5 lbm/s of a gas of 0.0765 lbm per standard ft3 is 0.5 / 0.0765 × 60 standard ft3 a minute.
    c.FlowUnits = "scfm";
    EXPECT_NEAR(CompressorPerformanceConnection::CurveFlow(c, 0.5, gas), 0.5 / 0.0765 * 60.0, 1e-3);
    c.FlowType = 0;
    c.FlowUnits = "ft3/min";
    EXPECT_NEAR(CompressorPerformanceConnection::CurveFlow(c, 0.5, gas), 30.0, 1e-3);
}

}  // namespace
}  // namespace SOLVMOD
