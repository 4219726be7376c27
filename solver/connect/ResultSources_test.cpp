#include "solver/connect/ResultSources.h"

#include "solver/flow/SolverJunction.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "testsupport/OwnObject.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

class ResultSources : public ::testing::Test {
protected:
    // The parts of the run under test, which each question hands.
    NetworkRun parts() { return run.solveParts(); }

    OpenModelRun run;
    NetworkFlowBalance balance;
    NetworkComponentResults results;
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
        const FlowBalanceSettings s = balance.Settings(parts());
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
    EXPECT_TRUE(results.SprayIsChoked(parts(), 2));
    EXPECT_FALSE(results.SprayIsChoked(parts(), 1));
    EXPECT_DOUBLE_EQ(results.RSpray(parts(), 2), 0.25);
    EXPECT_EQ(results.TeeLossType(parts(), 3), 2);
    EXPECT_EQ(results.TeeLossType(parts(), 2), 0);
    const HeatExchangerSolverValues v = results.HeatExchanger(parts(), 3);
    EXPECT_EQ(v.HexType, 4);
    EXPECT_DOUBLE_EQ(v.HeatRateSolver, -12.5);
    EXPECT_DOUBLE_EQ(v.SecondInletTempSolver, 540.0);
    EXPECT_DOUBLE_EQ(v.HexCSecond, 0.8);
    EXPECT_EQ(v.LossType, 2);
    EXPECT_EQ(results.HeatExchanger(parts(), 2).HexType, 0);
    // Beyond the tables: nothing, never a read past them.
    EXPECT_FALSE(results.SprayIsChoked(parts(), 9));
    EXPECT_EQ(results.HeatExchanger(parts(), 9).HeatRateSolver, 0.0);
}

// The flow balance and the component results answer for the run each question hands, whichever other run holds
// other values, and the batch's summary reads a solve in hand the same way.
TEST_F(ResultSources, FlowBalanceAndComponentsAreThoseOfTheHandedRun) {
    run.solve().Settings.FlowRelTol = 1e-4;
    run.solve().FlowRelTolSolver = 1e-5;
    run.solve().Jcts.resize(3);
    run.solve().Jcts[2].Compressor.Write().EfficiencyDecimal = 0.8;
    run.solve().Jcts[2].HeatExchanger.Write().HexType = 3;
    run.losses().reset(2, 1);
    run.losses().jct(2).IsChoked = true;
    run.losses().jct(2).RSpray = 0.5;
    run.losses().jct(2).LossType = 4;
    OpenModelRun other;
    other.solve().Settings.FlowRelTol = 1e-4;
    other.solve().FlowRelTolSolver = 1e-4;
    other.solve().Jcts.resize(3);
    other.solve().Jcts[2].Compressor.Write().EfficiencyDecimal = 0.3;
    other.losses().reset(2, 1);
    other.losses().jct(2).RSpray = 9.0;
    const NetworkRun otherParts = other.solveParts();

    EXPECT_DOUBLE_EQ(balance.Settings(parts()).LoweredRelativeTolerance, 1e-5);
    EXPECT_DOUBLE_EQ(balance.Settings(otherParts).LoweredRelativeTolerance, -1.0);
    EXPECT_DOUBLE_EQ(NetworkFlowBalance::SettingsOf(run.solve()).LoweredRelativeTolerance, 1e-5);
    EXPECT_FLOAT_EQ(results.CompressorEfficiencyDecimal(parts(), 2), 0.8f);
    EXPECT_FLOAT_EQ(results.CompressorEfficiencyDecimal(otherParts, 2), 0.3f);
    EXPECT_EQ(results.HeatExchanger(parts(), 2).HexType, 3);
    EXPECT_EQ(results.HeatExchanger(otherParts, 2).HexType, 0);
    EXPECT_TRUE(results.SprayIsChoked(parts(), 2));
    EXPECT_FALSE(results.SprayIsChoked(otherParts, 2));
    EXPECT_DOUBLE_EQ(results.RSpray(parts(), 2), 0.5);
    EXPECT_DOUBLE_EQ(results.RSpray(otherParts, 2), 9.0);
    EXPECT_EQ(results.TeeLossType(parts(), 2), 4);
    EXPECT_EQ(results.TeeLossType(otherParts, 2), 0);
}

}  // namespace
}  // namespace SOLVMOD
