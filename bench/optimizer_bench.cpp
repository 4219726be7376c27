// The discrete searches' own cost: one genetic generation of a population of 60 over 20 variables of 5 listed
// values each, and branch and bound over 6 variables of 5 listed values each, both on analytic problems so that
// only the search is timed. The genetic search's time per member should stay a small fraction of one network
// solve; branch and bound should evaluate far fewer listed designs than the 5^6 = 15625 of enumeration
// (counter "listed designs").
#include "platform/optim/OptimizerLibrary.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using platform::optim::DiscreteState;
using platform::optim::OptimizerLibrary;

// Cost sum (1 + 0.1 i) x_i with two "pressure drop" constraints sum a_ji / x_i^2 <= 1 over listed sizes.
double objectiveOf(const std::vector<double>& x) {
    double f = 0.0;
    for (size_t i = 0; i < x.size(); ++i) f += (1.0 + 0.1 * static_cast<double>(i)) * x[i];
    return f;
}
std::vector<double> constraintsOf(const std::vector<double>& x) {
    double g1 = 0.0, g2 = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        g1 += (0.1 + 0.05 * static_cast<double>(i % 4)) / (x[i] * x[i]);
        g2 += (0.3 - 0.05 * static_cast<double>(i % 3)) / (x[i] * x[i]);
    }
    return {g1 - 1.0, g2 - 1.0};
}
const std::vector<double> kListed{1.0, 1.3, 1.6, 1.9, 2.2};

void BM_GeneticGeneration(benchmark::State& state) {
    constexpr int32_t n = 20, m = 2, population = 60;
    OptimizerLibrary library;
    std::vector<int32_t> iprm(20, 0), counts(n, static_cast<int32_t>(kListed.size())), designs(population * n);
    std::vector<double> rprm(20, 0.0), objectives(population), constraints(population * m);
    iprm[0] = population;
    iprm[1] = 1000000;
    iprm[2] = 123;
    rprm[2] = 0.95;
    rprm[3] = 0.1;
    rprm[4] = 1e6;
    rprm[5] = 0.001;
    int32_t igoto = 0;
    library.vdocga(igoto, n, m, iprm, rprm, counts, objectives, constraints, designs);
    std::vector<double> x(n);
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t k = 0; k < population; ++k) {
            for (int32_t i = 0; i < n; ++i) x[static_cast<size_t>(i)] = kListed[static_cast<size_t>(designs[static_cast<size_t>(k * n + i)])];
            objectives[static_cast<size_t>(k)] = objectiveOf(x);
            const std::vector<double> g = constraintsOf(x);
            constraints[static_cast<size_t>(k * m)] = g[0];
            constraints[static_cast<size_t>(k * m + 1)] = g[1];
        }
        state.ResumeTiming();
        library.vdocga(igoto, n, m, iprm, rprm, counts, objectives, constraints, designs);
        benchmark::DoNotOptimize(designs.data());
    }
    state.counters["members"] = benchmark::Counter(static_cast<double>(state.iterations()) * population, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GeneticGeneration)->Unit(benchmark::kMicrosecond);

void BM_BranchAndBoundSixVariables(benchmark::State& state) {
    constexpr int32_t n = 6, m = 2;
    int32_t listedDesigns = 0, evaluations = 0;
    for (auto _ : state) {
        OptimizerLibrary library;
        std::vector<int32_t> iprm(20, 0), iwk(1000), idiscr(2 * n);
        std::vector<double> rprm(20, 0.0), wk(10000), lower(n, kListed.front()), upper(n, kListed.back()), x(n, kListed.back());
        std::vector<double> discrt;
        for (int32_t i = 0; i < n; ++i) {
            idiscr[static_cast<size_t>(i)] = static_cast<int32_t>(discrt.size()) + 1;
            discrt.insert(discrt.end(), kListed.begin(), kListed.end());
            idiscr[static_cast<size_t>(i + n)] = static_cast<int32_t>(discrt.size());
        }
        iprm[2] = 100;
        rprm[1] = 1e-6;
        rprm[2] = 1e-8;
        rprm[3] = 1e-8;
        // The continuous optimum first, as a discrete run has it before branch and bound.
        const std::vector<int32_t> control{n, m, 3, 0, 10000, 1000, 0};
        std::vector<double> g = constraintsOf(x);
        double f = objectiveOf(x);
        int32_t igoto = 0;
        do {
            library.OPTIM(igoto, control, x, lower, upper, g, rprm, iprm, wk, iwk, f);
            f = objectiveOf(x);
            g = constraintsOf(x);
        } while (igoto != 0);
        const std::vector<double> continuous = x, continuousG = g;
        const double continuousF = f;
        std::vector<double> xbnd(10000), xbst(n);
        DiscreteState discrete;
        evaluations = 0;
        do {
            library.DOC(igoto, 0, x, continuous, lower, upper, n, m, continuousF, continuousG, idiscr, discrt, xbnd, n + 1,
                        1429, xbst, g, rprm, iprm, f, 3, discrete);
            f = objectiveOf(x);
            g = constraintsOf(x);
            ++evaluations;
        } while (igoto != 0);
        listedDesigns = discrete.icount1;
    }
    state.counters["listed designs"] = listedDesigns;
    state.counters["evaluations"] = evaluations;
}
BENCHMARK(BM_BranchAndBoundSixVariables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
