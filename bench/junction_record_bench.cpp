// Writing and reading 10 000 junction records, and connecting 25 pipes to a branch in random order (the
// connection list keeps ascending order and moves the per-pipe values with every shift).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTestTypes.h"
#include "model/pipes/PipesState.h"

namespace {

constexpr int kRecords = 10000;

void registerTypes() {
    static const bool done = [] {
        JctTypeFactory::set(1, &MakeGenericTestType<1>);
        return true;
    }();
    (void)done;
}

std::vector<std::unique_ptr<CJctCommon>> makeJunctions() {
    registerTypes();
    std::vector<std::unique_ptr<CJctCommon>> junctions;
    for (int i = 1; i <= kRecords; ++i) {
        auto jct = std::make_unique<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(1);
        jct->Number(static_cast<int16_t>(i % 30000 + 1));
        jct->Name("Junction " + std::to_string(i));
        for (int16_t pipe = 1; pipe <= 3; ++pipe) jct->AddPipe(static_cast<int16_t>((i + pipe) % 500 + 1), false, false);
        jct->Notes = "Inspected, 2024";
        jct->SetLoadFlagForObj(false);
        junctions.push_back(std::move(jct));
    }
    return junctions;
}

void BM_BuildJunctionRecords(benchmark::State& state) {
    auto junctions = makeJunctions();
    for (auto _ : state) {
        size_t bytes = 0;
        for (auto& jct : junctions) bytes += jct->BuildData(false).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_BuildJunctionRecords)->Unit(benchmark::kMillisecond);

void BM_ParseJunctionRecords(benchmark::State& state) {
    auto junctions = makeJunctions();
    std::vector<std::string> records;
    for (auto& jct : junctions) records.push_back(jct->BuildData(false));
    CJctCommon target;
    target.InitializeJctType(1);
    const PipesModelModuleState pipeGroups;
    for (auto _ : state) {
        for (const std::string& record : records) target.ParseData(pipeGroups, nullptr, record, false, 0.0f);
        benchmark::DoNotOptimize(target.Number());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ParseJunctionRecords)->Unit(benchmark::kMillisecond);

void BM_AddPipesToBranchInRandomOrder(benchmark::State& state) {
    registerTypes();
    std::vector<int16_t> tags;
    for (int16_t pipe = 1; pipe <= 25; ++pipe) tags.push_back(pipe % 2 == 0 ? pipe : static_cast<int16_t>(-pipe));
    std::mt19937 random(7);
    std::shuffle(tags.begin(), tags.end(), random);
    for (auto _ : state) {
        CJctCommon branch;
        branch.InitializeJctType(1);
        for (int16_t tag : tags) branch.AddPipe(tag, false, false);
        benchmark::DoNotOptimize(branch.NumberOfPipes());
    }
}
BENCHMARK(BM_AddPipesToBranchInRandomOrder);

}  // namespace

BENCHMARK_MAIN();
