// The run driver's own cost around the network solve: a steady run (checks, set-up, one solve, hand-over) and
// an extended-time run of 100 steps, with a network whose solves return at once, so the figures are what the
// driver adds per run and per step. The time per step should stay flat as the step count grows.
#include "solver/run/RunDriver.h"
#include "solver/run/RunFakes.h"
#include "solver/run/RunState.h"
#include "solver/setup/RunReport.h"

#include "foundation/AppGlobals.h"
#include "files/FilesState.h"
#include "files/Model.h"

#include <benchmark/benchmark.h>

namespace {

using namespace SOLVMOD;
using namespace SOLVMOD::testing;

struct Services {
    ScriptedNetwork net;
    RecordingResultsFile file;
    RecordingSteps steps;
    RecordingRunShell shell;
    HeadlessIterationWindow window;
    Link<NetworkSolver>::Scoped netLink{&net};
    Link<RunResultsFile>::Scoped fileLink{&file};
    Link<StepJunctions>::Scoped stepLink{&steps};
    Link<RunShell>::Scoped shellLink{&shell};
    Link<IterationWindow>::Scoped windowLink{&window};
};

void BM_SteadyRun(benchmark::State& state) {
    Services services;
    const Model model = OpenModel();
    model.Files().AnalysisType = 1;
    for (auto _ : state) {
        services.net.solveModes.clear();
        services.net.solveSteps.clear();
        services.net.calls.clear();
        // Each run starts from a fresh state of its own, as the Run command's does.
        RunState run;
        const RunOutcome outcome = RunModel(run, model);
        benchmark::DoNotOptimize(outcome.Status);
    }
}
BENCHMARK(BM_SteadyRun);

void BM_ExtendedTimeSteps(benchmark::State& state) {
    Services services;
    const Model model = OpenModel();
    model.Files().AnalysisType = 0;
    services.net.settings.NumberOfTimeSteps = static_cast<int32_t>(state.range(0));
    services.net.settings.OutputFrequency = 1;
    services.net.settings.TimeStep = 1.0f;
    services.steps.eventTests = true;
    for (auto _ : state) {
        services.net.solveModes.clear();
        services.net.solveSteps.clear();
        services.net.calls.clear();
        services.steps.reviewTimes.clear();
        services.steps.eventTimes.clear();
        services.steps.updates.clear();
        // Each run starts from a fresh state of its own, as the Run command's does.
        RunState run;
        const RunOutcome outcome = RunModel(run, model);
        benchmark::DoNotOptimize(outcome.Status);
    }
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0) + 1),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    model.Files().AnalysisType = 1;
}
BENCHMARK(BM_ExtendedTimeSteps)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
