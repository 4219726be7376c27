// Both tag registers built for n pipes and n junctions used in five scenarios, the next free number, and the
// look-up by number of every object; n = 999 and 9999. The registers keep an index from number to node beside
// their chain, so that building grows with n, not with n squared.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"

namespace {

const std::string kScenarios[] = {"Base Scenario", "Base Scenario/A", "Base Scenario/B", "Base Scenario/A/A1",
                                  "Base Scenario/B/B1"};

// The numbers go in out of order, as scenarios list objects in the order they were drawn.
int16_t numberAt(int32_t i, int32_t n) { return static_cast<int16_t>((static_cast<int64_t>(i) * 7919) % n + 1); }

void BuildRegisters(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        WORKMOD::WorkspaceState().JctTagRegister.Clear();
        WORKMOD::WorkspaceState().PipeTagRegister.Clear();
        for (const std::string& path : kScenarios)
            for (int32_t i = 0; i < n; ++i) {
                WORKMOD::WorkspaceState().PipeTagRegister.AddTag(numberAt(i, n), path, 0);
                WORKMOD::WorkspaceState().JctTagRegister.AddTag(numberAt(i, n), path, 1);
            }
        benchmark::DoNotOptimize(WORKMOD::WorkspaceState().PipeTagRegister.NumTagsUsed());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BuildRegisters)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

void FindNextTag(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    WORKMOD::WorkspaceState().PipeTagRegister.Clear();
    for (int32_t i = 0; i < n; ++i) WORKMOD::WorkspaceState().PipeTagRegister.AddTag(numberAt(i, n), kScenarios[0], 0);
    for (auto _ : state) benchmark::DoNotOptimize(WORKMOD::WorkspaceState().PipeTagRegister.FindNextTag(OpenModel(), static_cast<int16_t>(n / 2)));
}
BENCHMARK(FindNextTag)->Arg(999)->Arg(9999);

void LookUpEveryObjectByNumber(benchmark::State& state) {
    const auto n = static_cast<int16_t>(state.range(0));
    // The model in use: the look-ups by number read it.
    const Model model = OpenModel();
    PipeListModuleState& pipes = model.PipeList();
    JunctionsModelModuleState& junctions = model.JunctionList();
    pipes.Pipes.assign(1, CPipe{});
    junctions.Junctions.assign(1, std::make_shared<CJctCommon>());
    for (int16_t i = 1; i <= n; ++i) {
        pipes.Pipes.emplace_back();
        pipes.Pipes.back().PipeIndex = i;
        pipes.Pipes.back().Number(numberAt(i, n));
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->JctIndex(i);
        jct->Number(numberAt(i, n));
        junctions.Junctions.push_back(jct);
    }
    pipes.NumPipes = n;
    junctions.NumJcts = n;
    for (auto _ : state) {
        int32_t found = 0;
        for (int16_t i = 1; i <= n; ++i)
            found += WORKMOD::PipeIndexByNumberIn(pipes, i) > 0 && WORKMOD::JctIndexByNumberIn(junctions, i) > 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(n);
}
BENCHMARK(LookUpEveryObjectByNumber)->Arg(999)->Arg(9999)->Complexity();

// A model held beside the open one (a batch's, a comparison's), each pipe looked up in both in turn: each list keeps
// an index of its own, so neither is walked nor rebuilt per look-up.
void LookUpPipesOfTwoModelsInTurn(benchmark::State& state) {
    const auto n = static_cast<int16_t>(state.range(0));
    const Model model = OpenModel();
    PipeListModuleState& open = model.PipeList();
    PipeListModuleState held;
    for (PipeListModuleState* pipes : {&open, &held}) {
        pipes->Pipes.assign(1, CPipe{});
        for (int16_t i = 1; i <= n; ++i) {
            pipes->Pipes.emplace_back();
            pipes->Pipes.back().PipeIndex = i;
            pipes->Pipes.back().Number(numberAt(pipes == &open ? i : n - i + 1, n));
        }
        pipes->NumPipes = n;
    }
    for (auto _ : state) {
        int32_t found = 0;
        for (int16_t i = 1; i <= n; ++i)
            found += WORKMOD::PipeIndexByNumberIn(open, i) > 0 && WORKMOD::PipeIndexByNumberIn(held, i) > 0;
        benchmark::DoNotOptimize(found);
    }
    open.Pipes.assign(1, CPipe{});
    open.NumPipes = 0;
    state.SetComplexityN(n);
}
BENCHMARK(LookUpPipesOfTwoModelsInTurn)->Arg(999)->Arg(9999)->Complexity();

}  // namespace

BENCHMARK_MAIN();
