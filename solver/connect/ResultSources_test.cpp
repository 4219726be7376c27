#include "solver/connect/ResultSources.h"

#include "solver/flow/SolverJunction.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "testsupport/OwnObject.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

// The run the links under test serve, as the start-up's source serves the document's run.
RunState* served = nullptr;
NetworkRun servedRun() { return served->solveParts(); }

class ResultSources : public ::testing::Test {
protected:
    void SetUp() override { served = &run; }
    void TearDown() override { served = nullptr; }

    OpenModelRun run;
    NetworkFlowBalance balance{&servedRun};
    NetworkComponentResults results{&servedRun};
};

TEST_F(ResultSources, FlowBalanceGivesTheSolvesToleranceAndOnlyWhatItLowered) {
    const struct {
        double userRel, solvedRel, userRelax, solvedRelax;
        double loweredRel, loweredRelax;
    } cases[] = {
        {1e-4, 1e-4, 0.5, 0.5, -1.0, -1.0},   // nothing lowered
        {1e-4, 1e-5, 0.5, 0.5, 1e-5, -1.0},   // the tolerance lowered
        {1e-4, 1e-4, 0.5, 0.1, -1.0, 0.1},    // the relaxation lowered
    };
    for (const auto& c : cases) {
        NetworkSolveData& d = run.solve();
        d.Settings.FlowTolType = 2;
        d.Settings.FlowRelTol = c.userRel;
        d.Settings.FlowRelaxation = c.userRelax;
        d.FlowRelTolSolver = c.solvedRel;
        d.FlowRelaxSolver = c.solvedRelax;
        d.FlowAbsTolSolver = 0.002;
        const FlowBalanceSettings s = balance.Settings();
        EXPECT_EQ(s.FlowTolType, 2);
        EXPECT_DOUBLE_EQ(s.AbsoluteTolerance, 0.002);
        EXPECT_DOUBLE_EQ(s.RelativeTolerance, c.userRel);
        EXPECT_DOUBLE_EQ(s.Relaxation, c.userRelax);
        EXPECT_DOUBLE_EQ(s.LoweredRelativeTolerance, c.loweredRel) << c.solvedRel;
        EXPECT_DOUBLE_EQ(s.LoweredRelaxation, c.loweredRelax) << c.solvedRelax;
    }
}

TEST_F(ResultSources, ExitPressureComesFromTheHandedRunsJunctionTable) {
    RunState handed, current;
    handed.losses().reset(2, 1);
    handed.losses().jct(2).JctExitPressure = 14.7;
    current.losses().reset(2, 1);
    current.losses().jct(2).JctExitPressure = 99.0;
    current.losses().jct(1).JctExitPressure = 98.0;
    const NetworkRun parts = handed.solveParts();
    NetworkJunctionLosses& losses = testsupport::Own<NetworkJunctionLosses>();
    struct Case {
        int32_t jct;
        double exit;
    };
    for (const Case c : {Case{2, 14.7}, Case{1, 0.0}, Case{7, 0.0} /* no such junction */})
        EXPECT_DOUBLE_EQ(losses.JctExitPressure(parts, c.jct), c.exit) << c.jct;
}

// Sprays, tees and exchangers are read from the solver's junction tables, each junction its own.
TEST_F(ResultSources, ComponentValuesComeFromEachJunctionsSolverData) {
    run.losses().reset(3, 2);
    run.solve().Jcts.resize(4);
    run.losses().jct(2).IsChoked = true;
    run.losses().jct(2).RSpray = 0.25;
    run.losses().jct(3).LossType = 2;
    HeatExchangerData& hx = run.solve().Jcts[3].HeatExchanger;
    hx.HexType = 4;
    hx.HeatRateSolver = -12.5;
    hx.HexInletTemp = 540.0;
    hx.HexCSecond = 0.8;
    EXPECT_TRUE(results.SprayIsChoked(2));
    EXPECT_FALSE(results.SprayIsChoked(1));
    EXPECT_DOUBLE_EQ(results.RSpray(2), 0.25);
    EXPECT_EQ(results.TeeLossType(3), 2);
    EXPECT_EQ(results.TeeLossType(2), 0);
    const HeatExchangerSolverValues v = results.HeatExchanger(3);
    EXPECT_EQ(v.HexType, 4);
    EXPECT_DOUBLE_EQ(v.HeatRateSolver, -12.5);
    EXPECT_DOUBLE_EQ(v.SecondInletTempSolver, 540.0);
    EXPECT_DOUBLE_EQ(v.HexCSecond, 0.8);
    EXPECT_EQ(v.LossType, 2);
    EXPECT_EQ(results.HeatExchanger(2).HexType, 0);
    // Beyond the tables: nothing, never a read past them.
    EXPECT_FALSE(results.SprayIsChoked(9));
    EXPECT_EQ(results.HeatExchanger(9).HeatRateSolver, 0.0);
}

// The flow balance and the component results read the run their owner serves, whatever run is current, and
// the batch's summary reads a solve in hand the same way.
TEST_F(ResultSources, FlowBalanceAndComponentsAreThoseOfTheServedRun) {
    run.solve().Settings.FlowRelTol = 1e-4;
    run.solve().FlowRelTolSolver = 1e-5;
    run.solve().Jcts.resize(3);
    run.solve().Jcts[2].Compressor.Write().EfficiencyDecimal = 0.8;
    run.solve().Jcts[2].HeatExchanger.Write().HexType = 3;
    run.losses().reset(2, 1);
    run.losses().jct(2).IsChoked = true;
    run.losses().jct(2).RSpray = 0.5;
    run.losses().jct(2).LossType = 4;
    RunState current;
    current.solve().Settings.FlowRelTol = 1e-4;
    current.solve().FlowRelTolSolver = 1e-4;
    current.solve().Jcts.resize(3);
    current.solve().Jcts[2].Compressor.Write().EfficiencyDecimal = 0.3;
    current.losses().reset(2, 1);
    current.losses().jct(2).RSpray = 9.0;

    EXPECT_DOUBLE_EQ(balance.Settings().LoweredRelativeTolerance, 1e-5);
    EXPECT_DOUBLE_EQ(NetworkFlowBalance::SettingsOf(run.solve()).LoweredRelativeTolerance, 1e-5);
    EXPECT_DOUBLE_EQ(NetworkFlowBalance::SettingsOf(current.solve()).LoweredRelativeTolerance, -1.0);
    EXPECT_FLOAT_EQ(results.CompressorEfficiencyDecimal(2), 0.8f);
    EXPECT_EQ(results.HeatExchanger(2).HexType, 3);
    EXPECT_TRUE(results.SprayIsChoked(2));
    EXPECT_DOUBLE_EQ(results.RSpray(2), 0.5);
    EXPECT_EQ(results.TeeLossType(2), 4);
}

}  // namespace
}  // namespace SOLVMOD
