// The solved values of a real run handed to the model's pipes and junctions (where the scenario's result
// archive reads them) and back to the solver's tables (where a restored output reads them).
#include "solver/results/SolvedPipeResults.h"

#include "solver/connect/AirModelTestSupport.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/SetupNetwork.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace SOLVMOD {
namespace {

constexpr double kSolvedModelDiameterFeet = 2.0 / 12.0, kSolvedModelLengthFeet = 200.0;
constexpr float kSolvedModelFriction = 0.02f;

// Tank J1 (100 psia, 70 deg. F) -P1-> tank J2 (90 psia), air, 2 in. by 200 ft with f = 0.02, solved.
class SolvedModelResults : public AirModelTest {
protected:
    void SetUp() override {
        airTank(1, 100.0f);
        airTank(2, 90.0f);
        frictionPipe(1, 1, 2, kSolvedModelDiameterFeet, kSolvedModelLengthFeet, kSolvedModelFriction);
        const RunOutcome outcome = RunModel(run, model, RunRequest{});
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    }

    // The run the fixture's model was solved in, which the tests read and write.
    RunState run;

    // Every stored end value of pipe 1 as the model holds it and as the solver does, end by end.
    struct EndValues {
        double P0, T0, H0, a, k, M, R, Z, rho, P, T;
    };
    EndValues modelEnd(int16_t end) {
        const CPipe& p = model.PipeList().Pipes[1];
        return {p.OutputPressureStag(end), p.OutputTemperatureStag(end), p.OutputEnthalpyStag(end), p.OutputASonic(end),
                p.OutputGamma(end),        p.OutputMachNumber(end),      p.OutputRg(end),           p.OutputZ(end),
                p.OutputRhoStatic(end),    p.OutputPressureStatic(end),  p.OutputTemperatureStatic(end)};
    }
    EndValues solverEnd(int16_t end) {
        const SolverPipe& p = run.flow().Pipes[1];
        return {p.OutputPressureStag[end], p.OutputTemperatureStag[end], p.OutputEnthalpyStag[end], p.OutputASonic[end],
                p.OutputGamma[end],        p.OutputMachNumber[end],      p.OutputRg[end],           p.OutputZ[end],
                p.OutputRhoStatic[end],    p.OutputPressureStatic[end],  p.OutputTemperatureStatic[end]};
    }
    void expectSameEnds(const char* when) {
        for (int16_t end : {int16_t{1}, int16_t{2}}) {
            const EndValues m = modelEnd(end), s = solverEnd(end);
            EXPECT_EQ(m.P0, s.P0) << when << " end " << end;
            EXPECT_EQ(m.T0, s.T0) << when << " end " << end;
            EXPECT_EQ(m.H0, s.H0) << when << " end " << end;
            EXPECT_EQ(m.a, s.a) << when << " end " << end;
            EXPECT_EQ(m.k, s.k) << when << " end " << end;
            EXPECT_EQ(m.M, s.M) << when << " end " << end;
            EXPECT_EQ(m.R, s.R) << when << " end " << end;
            EXPECT_EQ(m.Z, s.Z) << when << " end " << end;
            EXPECT_EQ(m.rho, s.rho) << when << " end " << end;
            EXPECT_EQ(m.P, s.P) << when << " end " << end;
            EXPECT_EQ(m.T, s.T) << when << " end " << end;
        }
    }
};

TEST_F(SolvedModelResults, TheModelPipeHoldsTheSolvedFlowAndEndStatesInSolverUnits) {
    const CPipe& pipe = model.PipeList().Pipes[1];
    EXPECT_GT(pipe.OutputFlowPipe, 0.0);
    EXPECT_EQ(pipe.OutputFlowPipe, run.flow().Pipes[1].OutputFlowPipe);
    EXPECT_EQ(pipe.OutputFlowPipe, run.network().Pipe(1).OutputFlowPipe);
    EXPECT_EQ(pipe.ChokeStatus, run.network().Pipe(1).ChokeStatus);
    expectSameEnds("after the run");

    // Psia, deg. R and lbm/s, not the user's units: the inlet end sits at the supply tank's 100 psia and
    // 529.67 deg. R, and the outlet's stagnation pressure is what isothermal flow of the solved flow through the
    // pipe leaves of it (the solve is adiabatic: the gas cools by a few degrees, 3 % of the drop allowed).
    EXPECT_NEAR(pipe.OutputPressureStag(1), 100.0, 1e-6);
    EXPECT_NEAR(pipe.OutputTemperatureStag(1), 529.67, 0.01);
    const double expected = handcalc::IsothermalOutletStagnation(100.0, 529.67, pipe.OutputFlowPipe,
                                                                 kSolvedModelDiameterFeet, kSolvedModelLengthFeet,
                                                                 kSolvedModelFriction);
    EXPECT_NEAR(pipe.OutputPressureStag(2), expected, 0.03 * (100.0 - expected));
    EXPECT_LT(pipe.OutputPressureStag(2), 100.0);
    // The gas constant of air in the solver's ft·lbf/(lbm·°R) or Btu/(lbm·°R): either way that of M = 28.97.
    const double R = pipe.OutputRg(1);
    EXPECT_TRUE(std::fabs(R - handcalc::kAirRft) < 0.01 || std::fabs(R - 1.9858532979618 / 28.97) < 1e-5) << R;
}

// The junction set-ups at the start of a run read the pipes' flows; they find none of the last run.
TEST_F(SolvedModelResults, ANewRunStartsWithoutThePipeResultsOfTheLastRun) {
    for (int step = 0; step < 2; ++step) {
        RunState next;
        const RunOutcome again = RunModel(next, model, RunRequest{});
        ASSERT_EQ(again.Status, 0);
        ASSERT_NE(model.PipeList().Pipes[1].OutputFlowPipe, 0.0);
        if (step == 0) ModelNetworkSolver::Instance().SetupInitialSolverData(ConnectionRunOf(next), 1, true);
        else ASSERT_EQ(ModelNetworkSolver::Instance().SetupModel(ConnectionRunOf(next), false), 0);
        EXPECT_EQ(model.PipeList().Pipes[1].OutputFlowPipe, 0.0) << step;
        for (int16_t end : {int16_t{1}, int16_t{2}}) {
            EXPECT_EQ(model.PipeList().Pipes[1].OutputPressureStag(end), 0.0) << step;
            EXPECT_EQ(model.PipeList().Pipes[1].OutputMachNumber(end), 0.0) << step;
        }
    }
}

// Results restored into the model's objects reach the solver's tables, which the output reads.
TEST_F(SolvedModelResults, ValuesInTheModelGoBackIntoTheSolversTables) {
    const double flow = model.PipeList().Pipes[1].OutputFlowPipe;
    const double outletP0 = model.PipeList().Pipes[1].OutputPressureStag(2);
    const double jctT0 = model.JunctionList().Junctions[2]->OutputTemperatureStag;
    const double jctP0 = model.JunctionList().Junctions[2]->OutputPressureStag;
    run.flow().Pipes[1] = SolverPipe{};
    run.network().Pipe(1).OutputFlowPipe = 0.0;
    run.network().Jct(2).OutputPressureStag = 0.0;
    run.solve().Jcts[2].OutputTemperatureStag = 0.0;

    LoadModelResultsIntoSolver(run.solveParts());
    EXPECT_EQ(run.flow().Pipes[1].OutputFlowPipe, flow);
    EXPECT_EQ(run.network().Pipe(1).OutputFlowPipe, flow);
    EXPECT_EQ(run.flow().Pipes[1].OutputPressureStag[2], outletP0);
    EXPECT_EQ(run.network().Jct(2).OutputPressureStag, jctP0);
    EXPECT_EQ(run.solve().Jcts[2].OutputTemperatureStag, jctT0);
    expectSameEnds("after loading the model's values");
}

}  // namespace
}  // namespace SOLVMOD
