#include "solver/connect/JunctionSolverConnections.h"

#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/network/NetworkTestSupport.h"
#include "solver/run/RunState.h"
#include "testsupport/OwnObject.h"
#include "testsupport/ModelOfItsOwn.h"
#include "files/FilesState.h"
#include "fluids/FluidsState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace SOLVMOD {
namespace {

// Tank J1 (120 psia) -P1-> valve J2 -P2-> tank J3 (100 psia), solved.
class JunctionSolverConnections : public nettest::Network {
protected:
    const Model model = OpenModel();
    int16_t solvedValve(double downstreamTank = 100) {
        tank(1, 120);
        const int16_t v = net().AddJct(2, SetupJctType::Valve);
        tank(3, downstreamTank);
        pipe(1, 1, v, 0.5, 100, 0.02);
        pipe(2, v, 3, 0.5, 100, 0.02);
        EXPECT_EQ(solve(6), 0) << solveData().FailureMessage;
        return v;
    }
};

TEST_F(JunctionSolverConnections, PipeEndsAndGasFunctionsComeFromTheSolvedPipes) {
    solvedValve();
    const NetworkJctSolverFlow& flow = testsupport::Own<NetworkJctSolverFlow>();
    const NetworkRun parts = run();
    const RunHandle handle = HandleOf(parts);
    for (int16_t end : {int16_t{1}, int16_t{2}}) {
        const PipeEndState s = flow.PipeEnd(handle, 1, end);
        EXPECT_DOUBLE_EQ(s.P0, sp(1).OutputPressureStag[end]) << end;
        EXPECT_DOUBLE_EQ(s.T0, sp(1).OutputTemperatureStag[end]) << end;
        EXPECT_DOUBLE_EQ(s.p, sp(1).OutputPressureStatic[end]) << end;
        EXPECT_DOUBLE_EQ(s.k, sp(1).OutputGamma[end]) << end;
        EXPECT_DOUBLE_EQ(s.Z, sp(1).OutputZ[end]) << end;
    }
    EXPECT_DOUBLE_EQ(flow.OutputFlowPipe(handle, 2), sp(2).OutputFlowPipe);
    EXPECT_EQ(flow.PipeEnd(handle, 9, 1).P0, 0.0);  // no such pipe
    EXPECT_EQ(flow.OutputFlowPipe(handle, 0), 0.0);
    // Air at 100 psia and 530 deg. R: ρ = P/(Z R T) = 0.5097 lbm/ft³.
    EXPECT_NEAR(flow.ComputeDensity(100.0, 530.0, nettest::kAirR, 1.0), 0.5097, 5e-4);
    EXPECT_DOUBLE_EQ(flow.GetIsentropicFlowParameter(1.4, 1.0, nettest::kAirR),
                     GetIsentropicFlowParameter(1.0, 1.4, 1.0, nettest::kAirR));
}

// A valve given by its Cv reports that Cv; one given by a loss factor gets the Cv whose valve relation loses
// the same at its solved flow.
// The estimated Cv is the gas sizing relation W = 63.3 Cv Y sqrt(x P1 rho1) (lbm/h, psia, lbm/ft3) at the solved
// static pressures on each side of the valve, for a large drop and for a small one; at a small drop it is the
// liquid relation K = 890 d^4 / Cv^2 of the 6 in. valve.
struct ValveDrop {
    float K;
    double downstreamTank;  // psia; the upstream tank holds 120
};
class EstimatedValveCv : public JunctionSolverConnections, public testing::WithParamInterface<ValveDrop> {};

TEST_P(EstimatedValveCv, IsTheSizingRelationAtTheSolvedPressures) {
    const float K = GetParam().K;
    beforeInitialize = [this, K] {
        losses().jct(2).LossType = 1;
        losses().jct(2).JctLossCoefficients[0] = K;
    };
    const int16_t v = solvedValve(GetParam().downstreamTank);
    NetworkValveLosses& valves = testsupport::Own<NetworkValveLosses>();
    const NetworkRun parts = run();
    bool estimated = false;
    const double cv = valves.GetValveLossFactor(HandleOf(parts), v, -1, estimated);
    EXPECT_TRUE(estimated);
    const double W = sp(1).OutputFlowPipe * 3600.0;
    const double P1 = sp(1).OutputPressureStatic[2], P2 = sp(2).OutputPressureStatic[1];
    const double rho1 = sp(1).OutputRhoStatic[2];
    const double k = sp(1).OutputGamma[2];
    const double Fg = k / 1.4;
    const double Pstar = sp(1).OutputPressureStag[2] * std::pow(2.0 / (k + 1.0), k / (k - 1.0));
    const double xT = (P1 - Pstar) / P1 / Fg;
    const double x = (P1 - P2) / P1;
    ASSERT_LT(x, Fg * xT);
    const double sized = W / (63.3 * (1.0 - x / (3.0 * Fg * xT)) * std::sqrt(x * P1 * rho1));
    EXPECT_NEAR(cv, sized, 5e-3 * sized);
    if (K < 1.0f) EXPECT_NEAR(cv, std::sqrt(890.0 * std::pow(6.0, 4) / K), 0.01 * cv);
}

// The last drop is a few parts in ten thousand of the pressure, as in a line valve of a long steam main.
INSTANTIATE_TEST_SUITE_P(LargeAndSmallDrops, EstimatedValveCv,
                         testing::Values(ValveDrop{5.0f, 100.0}, ValveDrop{0.15f, 100.0}, ValveDrop{0.15f, 119.9}));

TEST_F(JunctionSolverConnections, ValveCvIsItsDataOrSizedFromTheSolvedLoss) {
    // The valve loses K = 5 in the solve.
    beforeInitialize = [this] {
        losses().jct(2).LossType = 1;
        losses().jct(2).JctLossCoefficients[0] = 5.0f;
    };
    const int16_t v = solvedValve();
    NetworkValveLosses& valves = testsupport::Own<NetworkValveLosses>();
    const NetworkRun parts = run();
    const RunHandle handle = HandleOf(parts);
    const double W = net().Pipe(2).OutputFlowPipe;
    ASSERT_GT(W, 1.0);
    // The valve loses where the flow enters the pipe after it.
    double unscaled = 0.0;
    ComputeJunctionLoss(parts, v, 2, W, -1, unscaled);
    ASSERT_NEAR(unscaled, 5.0, 1e-6);
    bool estimated = false;
    const double cv = valves.GetValveLossFactor(handle, v, -1, estimated);
    EXPECT_TRUE(estimated);
    ASSERT_GT(cv, 0.0);
    // Air: xT from the critical pressure ratio, (1 - 0.5283) / 1.
    const double k = sp(1).OutputGamma[2];
    const double xT = (1.0 - std::pow(2.0 / (k + 1.0), k / (k - 1.0))) / (k / 1.4);
    EXPECT_NEAR(xT, 0.4717, 0.01);
    // The loss routine with that Cv loses the solved loss again, within its own iteration (1e-4 on the pressure).
    EXPECT_NEAR(ComputeValveLoss(parts, v, W, cv, xT), unscaled, 1e-3 * unscaled);
    // Below choking the liquid relation K = 890 d^4 / Cv^2 of the 6 in. valve holds within the expansion factor.
    EXPECT_NEAR(cv, std::sqrt(890.0 * std::pow(6.0, 4) / unscaled), 0.1 * cv);

    // A drop past choking: sized by the choked relation W = 63.3 Cv (2/3) sqrt(Fγ xT P1 ρ1) in lbm/h, xT from the
    // critical pressure on the static pressure P1 entering the valve.
    sp(2).OutputPressureStag[1] = 30.0;
    sp(2).OutputPressureStatic[1] = 29.0;
    const double choked = valves.GetValveLossFactor(handle, v, -1, estimated);
    EXPECT_TRUE(estimated);
    const double P1 = sp(1).OutputPressureStatic[2];
    const double Pstar = sp(1).OutputPressureStag[2] * std::pow(2.0 / (k + 1.0), k / (k - 1.0));
    const double root = std::sqrt((P1 - Pstar) / P1 * P1 * sp(1).OutputRhoStatic[2]);
    EXPECT_NEAR(choked, W * 3600.0 / (63.3 * 2.0 / 3.0 * root), 1e-3 * choked);
    EXPECT_LT(choked, cv);  // the smaller valve that chokes

    SolverJunction& valve = losses().jct(v);
    valve.LossType = 0;
    valve.LossValueRun = 40.0;
    valve.LossMultiplierValue = 1.5f;
    EXPECT_DOUBLE_EQ(valves.GetValveLossFactor(handle, v, -1, estimated), 60.0);
    EXPECT_FALSE(estimated);
    EXPECT_DOUBLE_EQ(valves.ComputeValveLoss(handle, v, 0.0), 0.0);
    EXPECT_EQ(valves.GetValveLossFactor(handle, 9, -1, estimated), 0.0);  // no such junction
}

// The analysis type and the start time are those of the model the settings were made for, not the open model's.
TEST_F(JunctionSolverConnections, RunSettingsAreTheModelsAnalysisAndStartTime) {
    const int16_t savedType = model.Files().AnalysisType;
    const float savedStart = model.Files().TransientControl.StartTimeSeconds;
    model.Files().AnalysisType = kSteadyStateAnalysis;
    model.Files().TransientControl.StartTimeSeconds = 12.0f;
    testsupport::ModelOfItsOwn beside;
    FilesModelModuleState& files = beside.pieces.Files;
    files.AnalysisType = kExtendedTimeAnalysis;
    files.TransientControl.StartTimeSeconds = 30.0f;
    const ModelRunSettings settings{beside.model};
    EXPECT_EQ(settings.AnalysisType(), kExtendedTimeAnalysis);
    EXPECT_DOUBLE_EQ(settings.TransientStartSeconds(), 30.0);
    model.Files().AnalysisType = savedType;
    model.Files().TransientControl.StartTimeSeconds = savedStart;
}

// A junction asked by its caller reads the pipes of the caller's run, whatever run is current.
TEST(JctSolverFlowLink, PipeEndsAndFlowsAreThoseOfTheHandedRun) {
    RunState handed, current;
    for (RunState* r : {&handed, &current}) r->flow().Pipes.resize(2);
    handed.flow().pipe(1).OutputFlowPipe = 3.5;
    handed.flow().pipe(1).OutputPressureStag[2] = 80.0;
    current.flow().pipe(1).OutputFlowPipe = -9.0;
    current.flow().pipe(1).OutputPressureStag[2] = 20.0;
    const NetworkRun parts = handed.solveParts();
    const NetworkJctSolverFlow& flow = testsupport::Own<NetworkJctSolverFlow>();
    EXPECT_DOUBLE_EQ(flow.OutputFlowPipe(HandleOf(parts), 1), 3.5);
    EXPECT_DOUBLE_EQ(flow.PipeEnd(HandleOf(parts), 1, 2).P0, 80.0);
    // A caller with no run gets no solution, not the current run's.
    EXPECT_DOUBLE_EQ(flow.OutputFlowPipe(RunHandle{}, 1), 0.0);
    EXPECT_DOUBLE_EQ(flow.PipeEnd(RunHandle{}, 1, 2).P0, 0.0);
}

// A valve asked by its caller is sized from the caller's run, whatever run is current; a caller with no run gets
// no loss and no estimate.
TEST_F(JunctionSolverConnections, ValveLossesAreThoseOfTheHandedRun) {
    beforeInitialize = [this] {
        losses().jct(2).LossType = 1;
        losses().jct(2).JctLossCoefficients[0] = 5.0f;
    };
    const int16_t v = solvedValve();
    const NetworkRun handed = run();
    losses().jct(v).LossType = 0;
    losses().jct(v).LossValueRun = 40.0;
    losses().jct(v).LossMultiplierValue = 1.0f;
    const double W = net().Pipe(2).OutputFlowPipe;
    ASSERT_GT(W, 1.0);
    // The current run has the same network with another Cv, so answering from it shows.
    RunState current;
    current.network() = net();
    current.flow() = flow();
    current.losses() = losses();
    current.losses().jct(v).LossValueRun = 10.0;

    NetworkValveLosses& valves = testsupport::Own<NetworkValveLosses>();
    bool estimated = true;
    EXPECT_DOUBLE_EQ(valves.GetValveLossFactor(HandleOf(handed), v, -1, estimated), 40.0);
    EXPECT_FALSE(estimated);
    const double K = valves.ComputeValveLoss(HandleOf(handed), v, W);
    EXPECT_GT(K, 0.0);
    EXPECT_DOUBLE_EQ(K, ComputeValveLoss(handed, v, W));

    estimated = true;
    EXPECT_EQ(valves.GetValveLossFactor(RunHandle{}, v, -1, estimated), 0.0);
    EXPECT_FALSE(estimated);
    EXPECT_EQ(valves.ComputeValveLoss(RunHandle{}, v, W), 0.0);
}

}  // namespace
}  // namespace SOLVMOD
