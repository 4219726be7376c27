// The section values the solver's inner loops read: Area and IDFeet by diameter basis over 10 000 pipes.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/pipes/CPipe.h"
#include "units/Units.h"

namespace {

std::vector<CPipe>& pipes() {
    static std::vector<CPipe> all = [] {
        std::vector<CPipe> built(10000);
        for (size_t i = 0; i < built.size(); ++i) {
            CPipe& pipe = built[i];
            pipe.ID(static_cast<float>(2 + i % 20));
            pipe.IDUnits("inches");
            // Every third pipe has a scaling factor and every second one has two parallel pipes,
            // so the four combinations recur every six pipes: pipe 0 has scaling alone, pipe 3 has
            // both.
            pipe.ScalingFactor = (i % 3 == 0) ? 5.0f : 0.0f;
            pipe.NumParallelPipes(1 + static_cast<int32_t>(i % 2));
            // Called last, once the diameter, its units, the scaling and the parallel count are
            // all set, so the update works from the final values.
            pipe.UpdatePipeOnMSTAndIDChange();
        }
        return built;
    }();
    return all;
}

void BM_AreaByBasis(benchmark::State& state) {
    const auto basis = static_cast<int32_t>(state.range(0));
    const std::vector<CPipe>& all = pipes();
    for (auto _ : state) {
        double sum = 0;
        for (const CPipe& pipe : all) sum += pipe.Area(basis);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}
// DenseRange includes both ends, so the bases 0, 1, 2 and 3 are each timed over the same pipes.
BENCHMARK(BM_AreaByBasis)->DenseRange(0, 3);

void BM_IDFeetByBasis(benchmark::State& state) {
    const auto basis = static_cast<int32_t>(state.range(0));
    const std::vector<CPipe>& all = pipes();
    for (auto _ : state) {
        // The sum depends on every call's result, so the compiler can't drop the reads.
        double sum = 0;
        for (const CPipe& pipe : all) sum += pipe.IDFeet(basis);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}
BENCHMARK(BM_IDFeetByBasis)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
