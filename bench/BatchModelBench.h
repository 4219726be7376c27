// What the benchmarks that run models as `stravo --batch` does share: the process's CPU clock, the start-up of the
// program, a work folder for each model's copy and the models named on the command line, one benchmark each.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "foundation/Version.h"
#include "platform/HugePages.h"

namespace bench {

// The process's CPU seconds: the program runs on one thread, and on a shared machine its wall time says more about
// the other processes than about it.
inline double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The heap, the version and the connections as the program sets them up at its start.
inline void StartAsTheProgram() {
    platform::ReserveHugePageHeap(std::size_t{1} << 30);
    Version::SetVersionInfo();
    StartUp::ConnectLayers();
}

// A copy of the model in the folder of that name under the temporary folder, which becomes the current folder:
// a run writes its output beside its model.
inline std::filesystem::path ModelCopyInWorkFolder(const std::filesystem::path& model, const std::string& folder) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(work);
    const std::filesystem::path copy = work / model.filename();
    std::filesystem::copy_file(model, copy, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(work);
    return copy;
}

// The models of the command line (after the benchmark options are taken out), each registered as
// "<prefix>/<file name>": one iteration of manual time in milliseconds. Empty, after the usage or the missing file
// is printed, when there is nothing to run.
inline std::vector<std::filesystem::path> RegisterModelBenchmarks(
    int argc, char** argv, const std::string& prefix, const std::string& usage,
    const std::function<void(benchmark::State&, const std::filesystem::path&)>& run) {
    std::vector<std::filesystem::path> models;
    for (int i = 1; i < argc; ++i) models.push_back(std::filesystem::absolute(argv[i]));
    if (models.empty()) std::cerr << "usage: " << usage << "\n";
    for (const std::filesystem::path& model : models) {
        if (!std::filesystem::exists(model)) {
            std::cerr << "missing " << model << "\n";
            return {};
        }
        benchmark::RegisterBenchmark((prefix + "/" + model.filename().string()).c_str(),
                                     [run, model](benchmark::State& state) { run(state, model); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return models;
}

}  // namespace bench
