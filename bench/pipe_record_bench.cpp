// A scenario rebuild parses every pipe's record and the model file writes them all: BuildData and ParseData of
// 10 000 pipe records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "units/Units.h"

namespace {

// Builds the records once through BuildData, so the parser is fed exactly what the writer
// produces. Both benchmarks share the list.
std::vector<std::string>& records() {
    static std::vector<std::string> all = [] {
        std::vector<std::string> built;
        built.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            CPipe pipe;
            pipe.Name("Pipe " + std::to_string(i));
            pipe.LengthUnits("feet");
            // The values vary with i so that the records are not all alike: record 95 has a length
            // of 15 feet and an ID of 17 inches, and every tenth record, starting with the first,
            // carries a note.
            pipe.AddLengthSegment(static_cast<float>(10 + i % 90), 0);
            pipe.AddVertex(0, static_cast<float>(i), 0, 0);
            pipe.AddVertex(0, static_cast<float>(i + 50), 25, 0);
            pipe.ID(static_cast<float>(2 + i % 20));
            pipe.IDUnits("inches");
            pipe.Notes = i % 10 == 0 ? "Checked, see drawing" : "";
            pipe.HTResistance(6).Applied = true;
            pipe.HTResistance(6).ConvectionCoeff = 5;
            built.push_back(pipe.BuildData());
        }
        return built;
    }();
    return all;
}

void BM_ParsePipeRecords(benchmark::State& state) {
    const std::vector<std::string>& all = records();
    PipesModelModuleState pipeGroups;
    for (auto _ : state) {
        for (const std::string& record : all) {
            // A new pipe for each record keeps one record's data out of the next; its construction
            // and destruction are counted in the time.
            CPipe pipe;
            pipe.ParseData(pipeGroups, record, 0);
            benchmark::DoNotOptimize(pipe);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}
BENCHMARK(BM_ParsePipeRecords)->Unit(benchmark::kMillisecond);

void BM_BuildPipeRecords(benchmark::State& state) {
    std::vector<CPipe> pipes(records().size());
    PipesModelModuleState pipeGroups;
    // Parsing happens before the timed loop, so only BuildData is measured.
    for (size_t i = 0; i < pipes.size(); ++i) pipes[i].ParseData(pipeGroups, records()[i], 0);
    for (auto _ : state) {
        size_t length = 0;
        // Summing the lengths makes use of every built string without keeping any of them.
        for (const CPipe& pipe : pipes) length += pipe.BuildData().size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pipes.size()));
}
BENCHMARK(BM_BuildPipeRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
