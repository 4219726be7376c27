#include <gtest/gtest.h>

#include "model/pipes/CPipe.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/flow/SolverPipeFromModel.h"

using namespace SOLVMOD;

class SolverPipeFromModelTest : public flowtest::AirPipe {
protected:
    void TearDown() override {
        Pipes.assign(1, CPipe{});
        AirPipe::TearDown();
    }
};

TEST_F(SolverPipeFromModelTest, CopiesTheInputsTheFlowRoutinesRead) {
    Pipes.assign(2, CPipe{});
    CPipe& m = Pipes[1];
    m.DesignFactor = 1.1f;
    m.DesignFactorLosses = 1.5f;
    m.Losses = 2.0f;
    m.HeatTransferModel = 2;
    m.AmbientTemperature = 70;
    m.AmbientTemperatureUnits = "deg. F";
    LoadSolverPipesFromModel();
    ASSERT_EQ(Flow().Pipes.size(), 2u);
    const SolverPipe& s = Flow().Pipes[1];
    EXPECT_EQ(s.Number, m.Number());
    EXPECT_EQ(s.IDFeet, m.IDFeet(DiameterBasis::SolverReduced));
    EXPECT_EQ(s.Area, m.Area(DiameterBasis::SolverReduced));
    EXPECT_EQ(s.LengthTotalFeet, m.LengthTotalFeet());
    EXPECT_FLOAT_EQ(s.DesignFactor, 1.1f);
    EXPECT_EQ(s.HeatTransferModel, 2);
    EXPECT_NEAR(s.AmbientTemperatureDegR, 529.67, 1e-3);
    EXPECT_FLOAT_EQ(Flow().PipeLossFactors[1], 3.0f);
}

TEST_F(SolverPipeFromModelTest, StartingFlowGuessIsTakenInLbmPerSecondOnlyWithUnits) {
    Pipes.assign(3, CPipe{});
    Pipes[1].InitialFlow = -180.0;
    Pipes[1].InitialFlowUnits = "lbm/min";
    Pipes[2].InitialFlow = 5.0;  // no units: not a guess
    LoadSolverPipesFromModel();
    EXPECT_TRUE(Flow().Pipes[1].InitialFlowDefined);
    EXPECT_NEAR(Flow().Pipes[1].InitialFlow, -3.0, 1e-5);
    EXPECT_FALSE(Flow().Pipes[2].InitialFlowDefined);
    EXPECT_EQ(Flow().Pipes[2].InitialFlow, 0.0);
}
