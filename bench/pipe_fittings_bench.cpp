// The total loss factor of a pipe with 20 fittings from the shipped catalog: the full evaluation run after a
// change of the fittings, and the cached call the solver makes every iteration.
#include "fluids/RawDataUnits.h"
#include "platform/Link.h"
#include "model/pipes/AddLossDatabase.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipeAddLoss.h"
#include "units/Units.h"
#include "model/pipes/PipesState.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr double kNoFlowKnown = -0.9e30;

// Bends by formula and by K/fT, valves, K(d) tables, orifices, area changes and an extra K.
const char* const kFittings =
    "100001:4 100004:2 104004:1 110007:2 101003:1 200003:2 201001:1 202004:1 203001:1 204001:1 205014:1 "
    "300003:1 301001:1 400005:1 500002:1 501001:1 600001:2 120003:1 1:1:30:0.5 800:1:1.5:-1";

CPipeAddLoss& fittings() {
    static CPipeAddLoss list = [] {
        Link<RawDataUnitConverter>::set(&RawDataUnits::Converter());
        PipesState().AddLossMgr = std::make_unique<CAddLossMgr>();
        PipesState().AddLossMgr->SetCategoryParentMgr(PipesState().AddLossMgr.get());
        std::ifstream file(STRAVO_SOURCE_DIR "/data/Stravo4.dat");
        ReadAddLossSection(*PipesState().AddLossMgr, file, 1, true);
        CPipeAddLoss l;
        l.ParseLossString(kFittings, false);
        return l;
    }();
    return list;
}

void FullEvaluation(benchmark::State& state) {
    CPipeAddLoss& list = fittings();
    for (auto _ : state) benchmark::DoNotOptimize(list.CalcTotalK(0, -1, 0.5f, kNoFlowKnown));
    state.counters["fittings"] = list.NumAddLosses();
}
BENCHMARK(FullEvaluation);

void CachedSolverCall(benchmark::State& state) {
    CPipeAddLoss& list = fittings();
    list.CalcTotalK(0, -1, 0.5f, kNoFlowKnown);
    for (auto _ : state) benchmark::DoNotOptimize(list.CalcTotalK(-1, -1, 0.5f, 0.0));
}
BENCHMARK(CachedSolverCall);

}  // namespace

BENCHMARK_MAIN();
