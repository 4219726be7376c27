// Reading the shipped pipe catalog section into the material library, and finding a catalog type by its names.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipesState.h"

namespace {

const std::string& shippedDatabase() {
    // The file is read on the first call and kept for the life of the process, so later readings
    // measure parsing and not the disk.
    static const std::string text = [] {
        std::ifstream in(std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.dat");
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }();
    return text;
}

void readCatalog() {
    // Back to the single blank entry and a zero count, so that repeated readings do not pile up
    // materials.
    PipesState().PipeMaterials.assign(1, CPipeMaterial{});
    PipesState().NumPipeMaterials = 0;
    // A fresh stream starts at the beginning of the text; copying the text into it is part of the
    // measured time.
    std::istringstream file(shippedDatabase());
    CUSTOM::ReadPipeMaterialSection(file, 1);
}

void BM_ReadPipeMaterialList(benchmark::State& state) {
    for (auto _ : state) {
        readCatalog();
        benchmark::DoNotOptimize(PipesState().NumPipeMaterials);
    }
}
BENCHMARK(BM_ReadPipeMaterialList)->Unit(benchmark::kMillisecond);

void BM_FindPipeMaterialSizeType(benchmark::State& state) {
    // The catalog is loaded here as well, so this benchmark also works when a filter runs it
    // alone.
    readCatalog();
    int16_t m = 0, s = 0, t = 0;
    for (auto _ : state) {
        PIPEMod::FindPipeMaterialSizeType("Steel", "24 inch", "XS", m, s, t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_FindPipeMaterialSizeType);

}  // namespace

BENCHMARK_MAIN();
