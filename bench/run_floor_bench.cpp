// The floor of a run: what ten Newton-like steps of the model's own network cost at the least. The model is run
// as `stravo --batch` runs it, in this process; once its network solve has converged, the solver's own code
// assembles the pressure matrix of that answer and factorises and solves it ten times (the sparse L D Lᵀ the
// pressure loop uses wherever no leg is choked), and every pipe's fluid properties and friction factor are
// evaluated ten times at its solved inlet state. The benchmark's time is that floor (process CPU seconds); beside
// it, the network solve's own CPU time (SolveNetwork, every call of the run) and the batch's (the run in this
// process: read, set-up, solve and output, without the program's start-up), each as a multiple of the floor.
//
// usage: run_floor_bench <model.svx>... [benchmark options]
//   e.g. run_floor_bench /tmp/models/drawn_100x100.svx --benchmark_repetitions=3
//   A compressed model is read after `zcat model.svx.gz > model.svx`: the program reads plain files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BatchModelBench.h"
#include "bench/ForwardingNetworkSolver.h"
#include "app/batch/BatchCommandLine.h"
#include "files/Model.h"
#include "platform/Link.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/NetworkSolve.h"
#include "solver/run/ModelConnectionRecord.h"

namespace {

namespace fs = std::filesystem;

using bench::processCpuSeconds;

constexpr int kSteps = 10;

// What one batch run measured.
struct RunFloor {
    bool measured = false;
    double factorSeconds = 0.0;  // ten assemblies, factorisations and solves of the answer's pressure matrix
    double pipeSeconds = 0.0;    // ten evaluations of every pipe's properties and friction
    double solveSeconds = 0.0;   // SolveNetwork, all its calls in the run
    int32_t equations = 0, pipes = 0, outer = 0, newton = 0;
    int64_t ldlt = 0;            // of the floor's ten factorisations, those made as L D Lᵀ
    bool sparse = false;         // the matrix went to the sparse solver (else the dense one of a small system)
    std::string failure;
};
RunFloor floorOfRun;

// Ten of the pressure loop's own steps on the answer: the imbalance and the matrix assembled as the loop
// assembles them, factorised and solved by its method. The solve's records are put back afterwards, so the
// run's output is what it would have been.
void measurePressureSteps(const SOLVMOD::NetworkRun& run) {
    const SOLVMOD::NetworkSolveData kept = run.solve;
    run.solve.FactorizationReuseArmed = false;
    run.solve.KeptFactorization = 0;
    const int64_t ldltBefore = run.solve.SymmetricFactorizations;
    std::vector<std::vector<double>> A;
    std::vector<double> b;
    std::string message;
    const double start = processCpuSeconds();
    for (int step = 0; step < kSteps; ++step) {
        if (SOLVMOD::SolvePressureStep(run, run.solve.Settings.MatrixMethod, A, b, message) != 0) {
            floorOfRun.failure = "the pressure matrix did not solve: " + message;
            break;
        }
        benchmark::DoNotOptimize(b.data());
    }
    floorOfRun.factorSeconds = processCpuSeconds() - start;
    floorOfRun.ldlt = run.solve.SymmetricFactorizations - ldltBefore;
    floorOfRun.sparse = A.empty();
    floorOfRun.equations = run.net.NumJctEqns;
    run.solve = kept;
}

// Ten evaluations of each pipe's fluid state with its transport properties and Reynolds number, and its friction
// factor, at the pipe's solved inlet state and flow: what one section of a march asks of the property routines.
void measurePipeEvaluations(const SOLVMOD::NetworkRun& run) {
    const int64_t calls = run.flow.propertyCalls;
    const int32_t n = run.net.NumPipes();
    double sum = 0.0;
    const double start = processCpuSeconds();
    for (int step = 0; step < kSteps; ++step)
        for (int32_t p = 1; p <= n; ++p) {
            const SOLVMOD::SolverPipe& pipe = run.flow.pipe(p);
            const int16_t inlet = pipe.OutputFlowPipe >= 0.0 ? 1 : 2;
            double k = 1.4, Z = 1.0, a = 0.0;
            float Cp = 0.0f, viscosity = 0.0f, conductivity = 0.0f, reynolds = 0.0f;
            SOLVMOD::EvaluateFluidState(run, p, pipe.OutputTemperatureStatic[inlet], pipe.OutputPressureStatic[inlet], Cp,
                                        k, Z, a, true, pipe.OutputFlowPipe, viscosity, conductivity, reynolds, true,
                                        false);
            sum += SOLVMOD::ComputeFrictionFactor(run, p, reynolds) + Z + k;
        }
    floorOfRun.pipeSeconds = processCpuSeconds() - start;
    benchmark::DoNotOptimize(sum);
    floorOfRun.pipes = n;
    run.flow.propertyCalls = calls;
}

// The program's network solver, its solve timed and, after the first that converged, the floor measured on it.
class FloorSolver : public bench::ForwardingNetworkSolver {
public:
    using ForwardingNetworkSolver::ForwardingNetworkSolver;
    int16_t SolveNetwork(const SOLVMOD::ConnectionRun& run, int32_t mode, int16_t& quiet, std::string& text, int32_t step,
                         int16_t& special) override {
        const double start = processCpuSeconds();
        const int16_t answer = real_.SolveNetwork(run, mode, quiet, text, step, special);
        floorOfRun.solveSeconds += processCpuSeconds() - start;
        floorOfRun.outer = run.solve.TotalIterations;
        floorOfRun.newton = run.solve.TotalPressureIterations;
        if (!floorOfRun.measured && run.flow.SolverStatus == 0) {
            floorOfRun.measured = true;
            measurePressureSteps(run);
            measurePipeEvaluations(run);
        }
        return answer;
    }
};

FloorSolver* floorSolver = nullptr;

void BM_RunFloor(benchmark::State& state, const fs::path& model) {
    const fs::path copy = bench::ModelCopyInWorkFolder(model, "stravo_run_floor_bench");
    Link<SOLVMOD::NetworkSolver>::Scoped solverLink(floorSolver);
    RunFloor last;
    double batchSeconds = 0.0;
    for (auto _ : state) {
        floorOfRun = RunFloor{};
        std::ostringstream out, err;
        const double start = processCpuSeconds();
        const int status = StartUp::RunBatchCommandLine(OpenModel(), {copy.string()}, out, err);
        batchSeconds = processCpuSeconds() - start;
        if (status != 0 || !floorOfRun.measured || !floorOfRun.failure.empty()) {
            state.SkipWithError(("the run gave no floor (batch status " + std::to_string(status) + ") " +
                                 floorOfRun.failure + " " + err.str())
                                    .c_str());
            return;
        }
        last = floorOfRun;
        state.SetIterationTime(last.factorSeconds + last.pipeSeconds);
    }
    const double floor = last.factorSeconds + last.pipeSeconds;
    state.counters["equations"] = last.equations;
    state.counters["pipes"] = last.pipes;
    state.counters["ldlt"] = static_cast<double>(last.ldlt);
    state.counters["sparse"] = last.sparse ? 1 : 0;
    state.counters["factor_solve_s"] = last.factorSeconds;
    state.counters["pipes_s"] = last.pipeSeconds;
    state.counters["pipe_ns"] = last.pipes > 0 ? 1e9 * last.pipeSeconds / (kSteps * last.pipes) : 0.0;
    state.counters["outer"] = last.outer;
    state.counters["newton"] = last.newton;
    state.counters["solve_s"] = last.solveSeconds;
    state.counters["batch_s"] = batchSeconds;
    state.counters["solve_x_floor"] = floor > 0 ? last.solveSeconds / floor : 0.0;
    state.counters["batch_x_floor"] = floor > 0 ? batchSeconds / floor : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (bench::RegisterModelBenchmarks(argc, argv, "RunFloor", "run_floor_bench <model.svx>... [benchmark options]",
                                       BM_RunFloor)
            .empty())
        return 2;
    bench::StartAsTheProgram();
    SOLVMOD::NetworkSolver* real = Link<SOLVMOD::NetworkSolver>::get();
    if (real == nullptr) {
        std::cerr << "the network solver is not connected\n";
        return 1;
    }
    FloorSolver solver(*real);
    floorSolver = &solver;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
