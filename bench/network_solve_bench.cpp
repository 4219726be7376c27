// Steady solves of generated networks under the default solution control: a tree fed from a few supply tanks
// with assigned outflows at its leaves, and a meshed lattice with supplies at its corners and many assigned
// outflows. Reports per size the outer and Newton (pressure) iterations, the time per Newton iteration and the
// analyses of the sparse pattern (once per leg structure). Every branch starts from a user's pressure guess.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "fluids/SystemProperties.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkSolve.h"
#include "solver/run/RunState.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/ModelStatus.h"
#include "solver/setup/SetupNetwork.h"

namespace {

using namespace SOLVMOD;

constexpr double kAirR = 1.9858532979618 / 28.97;

void airAsIdealGas(const NetworkRun& run) {
    run.flow = FlowSolverData{};
    // The run's own system properties, which the flow routines read.
    run.flow.SystemProperties.FluidDatabaseSource = 1;
    run.flow.SystemProperties.StateModel = 3;
    run.flow.SystemProperties.EnthalpyModel = 1;
    run.flow.SystemProperties.GammaAccuracy = 2;
    run.flow.SystemProperties.SonicAccuracy = 2;
    run.flow.SystemProperties.GammaSource = 0;
    run.flow.SystemProperties.ReTransLam = 2300;
    run.flow.SystemProperties.ReTransTurb = 4000;
    FluidComponent air;
    air.MW = 28.97f;
    air.R = static_cast<float>(kAirR);
    air.Tc = 238.5f;
    air.Pc = 546.9f;
    air.SpecificHeat.c[0] = 0.24f;
    air.Viscosity.c[0] = 1.2e-5f;
    air.Conductivity.c[0] = 0.0149f;
    run.flow.FluidComponentData = {FluidComponent{}, air};
    SetSolverPropertyLimits(run);
}

struct Builder {
    SetupNetwork& net;
    std::vector<int16_t> tanks;
    int16_t jct(SetupJctType t) { return net.AddJct(static_cast<int16_t>(net.NumJcts() + 1), t); }
    int16_t tank(double P) {
        const int16_t j = jct(SetupJctType::Tank);
        net.Jct(j).BoundaryPressure = net.Jct(j).OutputPressureStag = P;
        tanks.push_back(j);
        return j;
    }
    int16_t node() {
        const int16_t j = jct(SetupJctType::Branch);
        net.Jct(j).IsThereBoundaryFlow = true;  // every branch is a node of the pressure matrix
        return j;
    }
    void outflowAt(int16_t at, double W) {
        const int16_t j = jct(SetupJctType::AssignedFlow);
        net.Jct(j).FlowPosition = 1;
        net.Jct(j).FlowJct = -W;
        link(at, j, 20.0);
    }
    void link(int16_t from, int16_t to, double L) {
        const int16_t p = net.AddPipe(static_cast<int16_t>(net.NumPipes() + 1), from, to);
        net.Pipe(p).LengthTotalFeet = L;
    }
};

// A binary tree of branches from three supplies, an outflow at every leaf; about n junctions.
void buildTree(SetupNetwork& net, int n) {
    net = SetupNetwork{};
    Builder b{net, {}};
    const int16_t root = b.node();
    for (int s = 0; s < 3; ++s) b.link(b.tank(100.0 - s * 0.5), root, 50.0);
    std::vector<int16_t> level{root};
    while (b.net.NumJcts() + static_cast<int>(level.size()) * 3 < n) {
        std::vector<int16_t> next;
        for (int16_t parent : level)
            for (int c = 0; c < 2; ++c) {
                const int16_t child = b.node();
                b.link(parent, child, 100.0);
                next.push_back(child);
            }
        level = next;
    }
    // 0.01 lbm/s a leaf, but at most 25 lbm/s in all: the 8192 leaves of the largest tree at 0.01 would push
    // 41 lbm/s through each first-level pipe, more than its choked flow, and the solve would rightly fail.
    const double W = std::min(0.01, 25.0 / static_cast<double>(level.size()));
    for (int16_t leaf : level) b.outflowAt(leaf, W);
}

// A lattice of branches joined along its rows, with a rung every 16th column, four corner supplies and an
// outflow at every 16th node: about n junctions and 1.06 n pipes, inside the 16-bit numbering.
void buildLattice(SetupNetwork& net, int n) {
    net = SetupNetwork{};
    Builder b{net, {}};
    const int m = static_cast<int>(std::sqrt(n / 1.0625));
    std::vector<int16_t> grid(static_cast<size_t>(m) * m);
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) grid[static_cast<size_t>(r) * m + c] = b.node();
    auto at = [&](int r, int c) { return grid[static_cast<size_t>(r) * m + c]; };
    for (int r = 0; r < m; ++r)
        for (int c = 0; c + 1 < m; ++c) b.link(at(r, c), at(r, c + 1), 100.0);
    for (int c = 0; c < m; c += 16)
        for (int r = 0; r + 1 < m; ++r) b.link(at(r, c), at(r + 1, c), 100.0);
    for (int c = m - 1, r = 0; r + 1 < m; ++r) b.link(at(r, c), at(r + 1, c), 100.0);
    const int corners[4][2] = {{0, 0}, {0, m - 1}, {m - 1, 0}, {m - 1, m - 1}};
    for (const auto& k : corners) b.link(b.tank(100.0), at(k[0], k[1]), 50.0);
    for (int i = 0; i < m * m; i += 16) b.outflowAt(grid[static_cast<size_t>(i)], 0.005);
}

// A full lattice: m x m branches, each joined to its 4 neighbours by a 100 ft pipe (every pipe a leg of its own,
// so 2 m (m - 1) legs), supplies at the four corners and an outflow of 0.005 lbm/s at every 16th node. The pipe
// numbering is 16-bit, so the largest full lattice holds 127 x 127 nodes (32,004 pipes).
void buildFullLattice(SetupNetwork& net, int n) {
    net = SetupNetwork{};
    Builder b{net, {}};
    const int m = std::min(127, static_cast<int>(std::lround(std::sqrt(static_cast<double>(n)))));
    std::vector<int16_t> grid(static_cast<size_t>(m) * m);
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            const bool corner = (r == 0 || r == m - 1) && (c == 0 || c == m - 1);
            grid[static_cast<size_t>(r) * m + c] = corner ? b.tank(100.0) : b.node();
        }
    auto at = [&](int r, int c) { return grid[static_cast<size_t>(r) * m + c]; };
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            if (c + 1 < m) b.link(at(r, c), at(r, c + 1), 100.0);
            if (r + 1 < m) b.link(at(r, c), at(r + 1, c), 100.0);
        }
    for (int i = 8; i < m * m; i += 16) {
        SetupJct& j = b.net.Jct(grid[static_cast<size_t>(i)]);
        if (j.Is(SetupJctType::Branch)) j.FlowJct = -0.005;
    }
}

// Whether the branches keep the default starting pressures (a new model's) instead of the user's guesses.
bool defaultGuesses = false;
// Every sparse step on the LU, the solve as it was before the symmetric factorization.
bool luOnly = false;

void prepareAndSolve(const NetworkRun& run, benchmark::State& state) {
    SetupNetwork& net = run.net;
    SetPipeCount(run, net.NumPipes());
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        SolverPipe& sp = run.flow.Pipes[static_cast<size_t>(p)];
        sp.Number = net.Pipe(p).Number;
        sp.IDFeet = 0.5;
        sp.Area = 3.14159265358979 * 0.0625;
        sp.Perimeter = sp.Perimeter1 = 3.14159265358979 * 0.5;
        sp.LengthTotalFeet = net.Pipe(p).LengthTotalFeet;
        sp.RoughnessTypeSelect = 4;
        sp.RoughnessSelect = 0.02f;
        sp.OutputRg[1] = sp.OutputRg[2] = kAirR;
    }
    UpdateModelStatus(net, true, false, true);
    DetermineJunctionStatus(net, false);
    SetLegTypes(net);
    AssignLegFlowGroups(net);
    run.solve = NetworkSolveData{};
    ResetNetworkSolveData(run);
    // The user's starting pressure at every branch: the default guesses spread 0.1 % per junction index around
    // the mean boundary pressure, which for tens of thousands of junctions is no guess at all. The guesses
    // differ a little from junction to junction: a Newton step between equal pressures has no derivative.
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        SolverJct& s = run.solve.Jcts[static_cast<size_t>(j)];
        s.OutputTemperatureStag = 530.0;
        if (net.Jct(j).Is(SetupJctType::Branch) && !defaultGuesses) {
            s.InitialPressureDefined = true;
            s.InitialPressure = 99.0 + 0.2 * ((j * 7919) % 101) / 101.0;
        }
    }
    run.solve.SymmetricFactorization = !luOnly;
    SetupSolverTolerances(run);
    const auto begin = std::chrono::steady_clock::now();
    InitializeModel(run, false);
    const auto start = std::chrono::steady_clock::now();
    int32_t mode = 1;
    int16_t failed = 0;
    SolveNetwork(run, mode, failed, "");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    state.counters["init_s"] = std::chrono::duration<double>(start - begin).count();
    const NetworkSolveData& d = run.solve;
    state.counters["junctions"] = net.NumJcts();
    state.counters["status"] = run.flow.SolverStatus;
    state.counters["outer"] = d.TotalIterations;
    state.counters["newton"] = d.TotalPressureIterations;
    state.counters["s_per_newton"] = d.TotalPressureIterations > 0 ? seconds / d.TotalPressureIterations : 0.0;
    state.counters["pattern_analyses"] = d.PatternAnalyses;
    state.counters["factorizations"] = static_cast<double>(d.Factorizations);
    state.counters["ldlt"] = static_cast<double>(d.SymmetricFactorizations);
    state.counters["startup_passes"] = d.StartupChokeDependentPasses;
    if (run.flow.SolverStatus != 0) state.SetLabel(d.FailureMessage + " " + d.MatrixErrorDetail);
}

template <void (*Build)(SetupNetwork&, int), bool DefaultGuesses = false, bool LUOnly = false>
void Solve(benchmark::State& state) {
    defaultGuesses = DefaultGuesses;
    luOnly = LUOnly;
    RunState own;
    const NetworkRun run = own.solveParts();
    airAsIdealGas(run);
    NetworkJunctionPhysics physics;
    Link<JunctionPhysics>::Scoped junctions(&physics);
    Link<FlowPhysics>::Scoped flows(&FlowPhysicsAdapter::Instance());
    run.flow.Settings.Method = 5;
    for (auto _ : state) {
        Build(run.net, static_cast<int>(state.range(0)));
        // Built by hand beside the open model, which the solve reads for what the network lacks.
        run.net.Source = OpenModel();
        prepareAndSolve(run, state);
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK_TEMPLATE(Solve, buildTree)->Arg(1000)->Arg(10000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Complexity(benchmark::oAuto);
BENCHMARK_TEMPLATE(Solve, buildLattice)->Arg(5000)->Arg(10000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Complexity(benchmark::oAuto);

BENCHMARK_TEMPLATE(Solve, buildFullLattice)->Arg(1000)->Arg(2500)->Arg(10000)->Arg(16129)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oAuto);
// The same lattices with every sparse step on the LU (COLAMD order), as before the symmetric factorization.
BENCHMARK_TEMPLATE(Solve, buildFullLattice, false, true)->Arg(1000)->Arg(2500)->Arg(10000)->Arg(16129)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
// The full 50 x 50 lattice from the default starting pressures of a new model: far from the answer, many legs
// look choked at the start, and the start-up's choke-dependent flow update has work to do.
BENCHMARK_TEMPLATE(Solve, buildFullLattice, true)->Arg(2500)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
