// A model's scenario tree read, switched and saved: a deep chain (each scenario the child of the one before) and a
// wide tree (every scenario a child of the Base Scenario), of 500 to 10,000 scenarios below the base, each with one
// changed pipe. Reading loads the deepest (last) scenario, as the file asks; switching goes to the Base Scenario and
// back; saving writes the whole tree to memory. Linear cost shows as a time per scenario that stays level.
#include "app/Startup.h"
#include "files/CScenarioManager.h"
#include "files/CScenarioManager_fixtures.h"
#include "files/FilesState.h"
#include "files/CScenario.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void connectOnce() {
    static const bool connected = [] {
        Version::SetVersionInfo();
        StartUp::ConnectLayers();
        return true;
    }();
    (void)connected;
}

std::string wholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tree's model file, written once per shape and size into the temporary folder, removed at the end.
const fs::path& treeFile(int scenarios, bool deep) {
    struct Folder {
        fs::path path = fs::temp_directory_path() / ("stravo-scenario-tree-bench-" + std::to_string(::getpid()));
        Folder() { fs::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static Folder folder;
    static std::map<std::pair<int, bool>, fs::path> files;
    auto& path = files[{scenarios, deep}];
    if (path.empty()) {
        const std::string model = wholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx");
        path = folder.path / (std::string(deep ? "chain_" : "wide_") + std::to_string(scenarios) + ".svx");
        std::ofstream(path, std::ios::binary) << ScenarioTreeFixtures::withScenarioTree(model, scenarios, deep);
    }
    return path;
}

bool readTree(const Model& model, const fs::path& file) {
    OpenModel().Document().ModelFilePath = file.string();
    return DIALOG::ReadModelFile(model, nullptr, file.string()) == 0 && model.Files().ScenarioManager &&
           model.Files().ScenarioManager->NumScenarios() > 1;
}

void ReadTree(benchmark::State& state, bool deep) {
    connectOnce();
    const int scenarios = static_cast<int>(state.range(0));
    const fs::path& file = treeFile(scenarios, deep);
    const Model model = OpenModel();
    for (auto _ : state)
        if (!readTree(model, file)) state.SkipWithError("the tree did not read");
    state.SetItemsProcessed(state.iterations() * scenarios);
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

void SwitchAndSaveTree(benchmark::State& state, bool deep) {
    connectOnce();
    const int scenarios = static_cast<int>(state.range(0));
    const Model model = OpenModel();
    if (!readTree(model, treeFile(scenarios, deep))) {
        state.SkipWithError("the tree did not read");
        return;
    }
    CScenarioManager& manager = *model.Files().ScenarioManager;
    const std::string last = manager.Scenario(manager.NumScenarios())->FullPath;
    for (auto _ : state) {
        if (!manager.SetScenario(model, nullptr, "Base Scenario").empty() || !manager.SetScenario(model, nullptr, last).empty())
            state.SkipWithError("the switch failed");
        std::ostringstream saved;
        if (!DIALOG::WriteModelFile(model, &saved, 0, true)) state.SkipWithError("the save failed");
        benchmark::DoNotOptimize(saved.str().size());
    }
    state.SetItemsProcessed(state.iterations() * scenarios);
}

void ReadDeepTree(benchmark::State& state) { ReadTree(state, true); }
void ReadWideTree(benchmark::State& state) { ReadTree(state, false); }
void SwitchAndSaveDeepTree(benchmark::State& state) { SwitchAndSaveTree(state, true); }
void SwitchAndSaveWideTree(benchmark::State& state) { SwitchAndSaveTree(state, false); }

BENCHMARK(ReadDeepTree)->Arg(500)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReadWideTree)->Arg(500)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SwitchAndSaveDeepTree)->Arg(500)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SwitchAndSaveWideTree)->Arg(500)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
