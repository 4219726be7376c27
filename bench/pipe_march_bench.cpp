// One pipe marched by each method (2 to 7) with each property source (built-in methane with Redlich-Kwong,
// the chemical library's methane, IF97 steam) at 10, 100 and 1000 computing sections.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "fluids/chemlib/ChemLibState.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/run/RunState.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"

namespace {

using namespace SOLVMOD;

// The values are written unchanged into FluidDatabaseSource and also serve as benchmark arguments,
// so they can't be renumbered freely.
enum Source { BuiltIn = 1, Library = 2, Steam = 4 };

// The run is const but refers to state the caller owns, which is what gets written here. With the
// Library source the run also keeps the address of mixture, so the mixture must outlive every
// march.
void setUp(const FlowRun& run, ChemLib::MixtureModuleState& mixture, int source, int sections, int method) {
    run.flow = FlowSolverData{};
    // The pipe is built by hand beside the open model, which the flow routines read for what the run lacks.
    run.net.Source = OpenModel();
    // The run's own system properties, which the flow routines read.
    run.flow.SystemProperties.FluidDatabaseSource = static_cast<int16_t>(source);
    run.flow.SystemProperties.StateModel = 5;
    run.flow.SystemProperties.EnthalpyModel = 2;
    run.flow.SystemProperties.GammaAccuracy = 2;
    run.flow.SystemProperties.SonicAccuracy = 2;
    FluidComponent c;
    if (source == Steam) {
        c.MW = 18.015f;
    } else {
        c.MW = 16.043f;
        // Temperatures are in Rankine and pressures in psia: 190.6 K times 1.8 is 343, and 667.8
        // psia divided by 14.504 is 46.0 bar.
        c.Tc = 343.0f;   // methane, 190.6 K
        c.Pc = 667.8f;   // 46.0 bar
        c.SpecificHeat.c = {0.53f, 0, 0, 0, 0};
        c.Viscosity.c[0] = 7.4e-6f;
        c.Conductivity.c[0] = 0.02f;
        c.AcentricFactor = 0.011f;
    }
    // R depends on the molecular weight set in the branches above: about 0.1238 for methane and
    // 0.1102 for steam.
    c.R = static_cast<float>(1.9858532979618 / c.MW);
    run.flow.FluidComponentData = {FluidComponent{}, c};
    if (source == Library) {
        run.net.Mixture = &mixture;
        ChemLib::InitChemMixture(mixture, std::string(STRAVO_SOURCE_DIR) + "/data/ChemLib Data", {1}, 1);
    }
    // The count is set before the reference to Pipes[1] is taken, as that entry has to exist
    // first; pipe numbers start at 1.
    SetPipeCount(run, 1);
    SolverPipe& p = run.flow.Pipes[1];
    p.IDFeet = 0.5;
    // Pi times the squared radius of 0.25 ft, about 0.196 square feet. It is entered by hand, so
    // it must be changed together with IDFeet.
    p.Area = 3.1415927 * 0.0625;
    p.LengthTotalFeet = 2000;
    p.eps = 0.00015;
    p.NumCompSectionsMin = static_cast<int16_t>(sections);
    p.OutputRg[1] = c.R;
    run.flow.Settings.Method = static_cast<int16_t>(method);
    // The Mach step shrinks as the sections grow: 0.03 for 10 sections and 0.0003 for 1000.
    run.flow.Settings.MachSize = 0.3f / static_cast<float>(sections);  // Mach marches take about as many steps
    SetSolverPropertyLimits(run);
}

void BM_PipeMarch(benchmark::State& state) {
    const int method = static_cast<int>(state.range(0));
    const int source = static_cast<int>(state.range(1));
    const int sections = static_cast<int>(state.range(2));
    RunState own;
    const FlowRun run{own.network(), own.flow(), own.losses()};
    ChemLib::MixtureModuleState mixture;
    setUp(run, mixture, source, sections, method);
    // Steam starts at 1100 R, well above its saturation temperature at 300 psia of roughly 877 R,
    // so it enters as vapour.
    const double P0 = 300, T0 = source == Steam ? 1100 : 560, flow = 8.0;
    PointState in0;
    in0.P0 = P0;
    in0.T0 = T0;
    // The stagnation enthalpy must be known before the static inlet state is solved, since it is
    // passed to that solution.
    in0.h0 = ComputeEnthalpy(run, T0, P0, 1);
    SolvePipeInletFromStagnation(run, 1, flow, in0.P0, in0.T0, in0.h0, in0.P, in0.T, in0.M, in0.Z, in0.k);
    int64_t marched = 0, calls = 0, marches = 0;
    for (auto _ : state) {
        // The property counter keeps running, so the calls of one march are taken as a difference;
        // this leaves out those spent on the inlet state.
        const int64_t before = run.flow.propertyCalls;
        // Both points start again from the solved inlet, so nothing one march writes into them
        // carries over to the next.
        PointState in = in0, out = in0;
        float cp = 0;
        double hydro = 0;
        // Methods 6 and 7 have their own lumped marches, and 2 to 5 share the march with heat
        // transfer.
        if (method == 6) MarchLumpedAdiabaticPipe(run, 1, flow, in, out, cp, true);
        else if (method == 7) MarchLumpedIsothermalPipe(run, 1, flow, in, out, cp, true);
        else MarchLegWithHeatTransfer(run, 1, flow, in, out, cp, hydro, 0.99, PipeMarchUse::Recorded);
        benchmark::DoNotOptimize(out);
        marched += run.flow.PipeSectionCount[1];
        calls += run.flow.propertyCalls - before;
        ++marches;
    }
    if (run.flow.SolverStatus != 0) state.SkipWithError("the march set a solver status");
    const double perMarch = marches > 0 ? static_cast<double>(marched) / static_cast<double>(marches) : 0.0;
    state.counters["sections"] = perMarch;
    state.counters["property_calls"] = marches > 0 ? static_cast<double>(calls) / static_cast<double>(marches) : 0.0;
    // The inverted rate is seconds per section actually marched, not per section asked for, so
    // marches with different step counts can be compared.
    state.counters["time_per_section"] =
        benchmark::Counter(static_cast<double>(marched), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (source == Library) ChemLib::ResetChemLib(mixture);
}

void Arguments(benchmark::internal::Benchmark* b) {
    // Six methods, three sources and three section counts give 54 cases.
    for (int method = 2; method <= 7; ++method)
        for (int source : {BuiltIn, Library, Steam})
            for (int sections : {10, 100, 1000}) b->Args({method, source, sections});
}

BENCHMARK(BM_PipeMarch)->Apply(Arguments)->ArgNames({"method", "source", "sections"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
