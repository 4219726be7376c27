#include "solver/connect/ResultSources.h"

#include "solver/flow/SolverJunction.h"
#include "solver/network/NetworkSolveData.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

class ResultSources : public ::testing::Test {
protected:
    void TearDown() override {
        NetSolve() = NetworkSolveData{};
        ResetJunctionLossData(0, 0);
    }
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
        NetworkSolveData& d = NetSolve();
        d.Settings.FlowTolType = 2;
        d.Settings.FlowRelTol = c.userRel;
        d.Settings.FlowRelaxation = c.userRelax;
        d.FlowRelTolSolver = c.solvedRel;
        d.FlowRelaxSolver = c.solvedRelax;
        d.FlowAbsTolSolver = 0.002;
        const FlowBalanceSettings s = NetworkFlowBalance::Instance().Settings();
        EXPECT_EQ(s.FlowTolType, 2);
        EXPECT_DOUBLE_EQ(s.AbsoluteTolerance, 0.002);
        EXPECT_DOUBLE_EQ(s.RelativeTolerance, c.userRel);
        EXPECT_DOUBLE_EQ(s.Relaxation, c.userRelax);
        EXPECT_DOUBLE_EQ(s.LoweredRelativeTolerance, c.loweredRel) << c.solvedRel;
        EXPECT_DOUBLE_EQ(s.LoweredRelaxation, c.loweredRelax) << c.solvedRelax;
    }
}

TEST_F(ResultSources, ExitPressureComesFromTheJunctionTable) {
    ResetJunctionLossData(2, 1);
    JctAt(2).JctExitPressure = 14.7;
    NetworkJunctionLosses& losses = NetworkJunctionLosses::Instance();
    EXPECT_DOUBLE_EQ(losses.JctExitPressure(2), 14.7);
    EXPECT_DOUBLE_EQ(losses.JctExitPressure(1), 0.0);
    EXPECT_DOUBLE_EQ(losses.JctExitPressure(7), 0.0);  // no such junction
}

}  // namespace
}  // namespace SOLVMOD
