// The junction loss at a pipe end for each kind of junction model (factors, curves, restriction, Cv valve,
// discharge, tee), and the Cv valve loss over pressure ratios 0.01 to 0.99 with its Newton steps per call.
#include <benchmark/benchmark.h>

#include <cmath>

#include "fluids/SystemProperties.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/run/RunState.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"

namespace {

using namespace SOLVMOD;
using T = SetupJctType;

constexpr double kAirR = 1.9858532979618 / 28.97;

void airFluid(const FlowRun& run) {
    run.flow = FlowSolverData{};
    // The run's own system properties, which the flow routines read.
    run.flow.SystemProperties.FluidDatabaseSource = 1;
    run.flow.SystemProperties.StateModel = 3;
    run.flow.SystemProperties.EnthalpyModel = 1;
    run.flow.SystemProperties.GammaAccuracy = 2;
    run.flow.SystemProperties.SonicAccuracy = 2;
    FluidComponent air;
    air.MW = 28.97f;
    air.R = static_cast<float>(kAirR);
    air.SpecificHeat.c[0] = 0.24f;
    air.Viscosity.c[0] = 1.2e-5f;
    air.Conductivity.c[0] = 0.0149f;
    run.flow.FluidComponentData = {FluidComponent{}, air};
    SetSolverPropertyLimits(run);
}

void setEnd(const FlowRun& run, int32_t p, int e, double P0, double T0, double M) {
    SolverPipe& q = run.flow.Pipes[static_cast<size_t>(p)];
    q.OutputPressureStag[e] = P0;
    q.OutputTemperatureStag[e] = T0;
    q.OutputMachNumber[e] = M;
    q.OutputGamma[e] = 1.4;
    q.OutputZ[e] = 1;
    q.OutputRg[1] = q.OutputRg[2] = kAirR;
    const double b = 1 + 0.2 * M * M;
    q.OutputTemperatureStatic[e] = T0 / b;
    q.OutputPressureStatic[e] = P0 * std::pow(b, -3.5);
}

// Junction 1 of the given type between an inflow pipe 1 and an outflow pipe 2 (and a branch pipe 3 for a
// tee), 10 lbm/s through 6 inch pipes at 100 psia and 530 R, inlet at 100 psia, outlet at 80.
void network(const FlowRun& run, T type) {
    airFluid(run);
    run.net = SetupNetwork{};
    SetupNetwork& net = run.net;
    // Built by hand beside the open model, which the loss relations read for what the network lacks.
    net.Source = OpenModel();
    const int16_t j = net.AddJct(1, type);
    const int16_t up = net.AddJct(2, T::Branch), down = net.AddJct(3, T::Branch);
    net.AddPipe(1, up, j);
    net.AddPipe(2, j, down);
    if (type == T::TeeWye) net.AddPipe(3, j, net.AddJct(4, T::Branch));
    SetPipeCount(run, net.NumPipes());
    run.losses.reset(net.NumJcts(), net.NumPipes());
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        SolverPipe& q = run.flow.Pipes[static_cast<size_t>(p)];
        q.IDFeet = 0.5;
        q.Area = 3.1415927 * 0.0625;
        q.OutputFlowPipe = p == 3 ? 4 : (p == 2 && type == T::TeeWye ? 6 : 10);
        setEnd(run, p, 1, p == 1 ? 100 : 80, 530, 0.2);
        setEnd(run, p, 2, p == 1 ? 100 : 80, 530, 0.2);
        run.losses.pipe(p).PipeEndLossFactors = {0.5f, 1.0f, 1.0f, 0.5f};
    }
    net.Jct(j).OutputPressureStag = 90;
    SolverJunction& d = run.losses.jct(j);
    d.OutputTemperatureStag = 530;
    d.OutputRg = kAirR;
    d.JctLossCoefficients = {0.05f, 0.01f, 0.001f, 0, 0};
    d.LossValueRun = d.LossValueUser = 400;
    d.XT = d.XtSolver = 0.7f;
    d.JctExitPressure = 14.7;
    d.CurveFitType = 1;
    d.FlowType = 1;
    switch (type) {
    case T::Screen: d.LossType = 2; break;   // K curve
    case T::HeatExchanger: d.LossType = 3; break;  // pressure-drop curve
    case T::Orifice: d.LossType = 0; break;  // restriction by CdA
    case T::Valve: d.LossType = 0; break;    // Cv
    case T::SprayDischarge:
        d.LossType = 3;
        d.RSpray = 0.01;
        net.Jct(j).LegsAtJctSigned = {1};
        break;
    default: break;
    }
}

void BM_ComputeJunctionLoss(benchmark::State& state) {
    const auto type = static_cast<T>(state.range(0));
    RunState own;
    const FlowRun run{own.network(), own.flow(), own.losses()};
    network(run, type);
    double unscaled = 0, sum = 0;
    for (auto _ : state) {
        sum += ComputeJunctionLoss(run, 1, 2, 10, -1, unscaled);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ComputeJunctionLoss)
    ->ArgName("type")
    ->Arg(static_cast<int>(T::Branch))
    ->Arg(static_cast<int>(T::Bend))
    ->Arg(static_cast<int>(T::Screen))
    ->Arg(static_cast<int>(T::HeatExchanger))
    ->Arg(static_cast<int>(T::Orifice))
    ->Arg(static_cast<int>(T::Valve))
    ->Arg(static_cast<int>(T::SprayDischarge))
    ->Arg(static_cast<int>(T::TeeWye));

// The valve's outlet pressure at ratio/100 of the inlet's (both at rest); the flow 0.9 of what the valve passes
// there, so the turbulent relation has its root.
void BM_ComputeValveLoss(benchmark::State& state) {
    RunState own;
    const FlowRun run{own.network(), own.flow(), own.losses()};
    network(run, T::Valve);
    const double ratio = static_cast<double>(state.range(0)) / 100;
    setEnd(run, 1, 2, 100, 530, 0.0);
    setEnd(run, 2, 1, 100 * ratio, 530, 0.0);
    const double W = 0.9 * ComputeValveFlowFromCv(run, 1, 400, -1);
    int64_t steps = 0, calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeValveLoss(run, 1, W));
        steps += LastValveLossNewtonSteps(run);
        ++calls;
    }
    state.counters["newton_steps"] = calls ? static_cast<double>(steps) / static_cast<double>(calls) : 0.0;
}
BENCHMARK(BM_ComputeValveLoss)->ArgName("ratio_pct")->Arg(1)->Arg(10)->Arg(30)->Arg(50)->Arg(70)->Arg(90)->Arg(99);

}  // namespace

BENCHMARK_MAIN();
