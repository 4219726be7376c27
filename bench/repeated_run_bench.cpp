// Repeated-run benchmark: one small model (the bundled gas network) run 200 times in one process through the
// batch, as goal seek, the optimizer and a long batch list will run the solve. Each run's wall and CPU time and the
// process's resident memory after it are recorded; the counters compare runs 51-100 with the last 50 (151-200):
// a run that left something behind for the next would show as time or memory growing between the two.
//
// usage: repeated_run_bench [model.svx] (default: examples/gas_network.svx of the source tree)
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch/BatchCommandLine.h"
#include "app/Startup.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 200;

fs::path modelSource = fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx";

// Resident set size of this process in MB (Linux).
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// CPU time of this process in seconds: steadier than wall time on a loaded machine.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The median of values[from, to): one run slowed by the machine's other work does not move it.
double median(const std::vector<double>& values, size_t from, size_t to) {
    std::vector<double> part(values.begin() + static_cast<std::ptrdiff_t>(from),
                             values.begin() + static_cast<std::ptrdiff_t>(to));
    std::nth_element(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(part.size() / 2), part.end());
    return part[part.size() / 2];
}

void BM_RepeatedRuns(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("stravo-repeated-run-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path model = folder / modelSource.filename();
    fs::copy_file(modelSource, model, fs::copy_options::overwrite_existing);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);

    std::vector<double> seconds, cpuSeconds, megabytes;
    seconds.reserve(kRuns);
    cpuSeconds.reserve(kRuns);
    megabytes.reserve(kRuns);
    int failed = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processSeconds();
        const int status = StartUp::RunBatchCommandLine(OpenModel(), {model.string()}, out, err);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuSeconds.push_back(processSeconds() - cpuStart);
        megabytes.push_back(residentMegabytes());
        if (status != StartUp::kBatchSucceeded) ++failed;
    }

    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(folder, ignored);

    if (seconds.size() < static_cast<size_t>(kRuns)) return;
    // Medians of runs 51-100 and of the last 50.
    const double early = median(seconds, 50, 100), late = median(seconds, kRuns - 50, kRuns);
    const double earlyCpu = median(cpuSeconds, 50, 100), lateCpu = median(cpuSeconds, kRuns - 50, kRuns);
    const double earlyMb = median(megabytes, 50, 100), lateMb = median(megabytes, kRuns - 50, kRuns);
    state.counters["ms_per_run_51_100"] = early * 1000.0;
    state.counters["ms_per_run_last_50"] = late * 1000.0;
    state.counters["time_ratio"] = late / early;
    state.counters["cpu_ms_per_run_51_100"] = earlyCpu * 1000.0;
    state.counters["cpu_ms_per_run_last_50"] = lateCpu * 1000.0;
    state.counters["cpu_time_ratio"] = lateCpu / earlyCpu;
    state.counters["rss_mb_51_100"] = earlyMb;
    state.counters["rss_mb_last_50"] = lateMb;
    state.counters["rss_ratio"] = lateMb / earlyMb;
    state.counters["rss_mb_first_run"] = megabytes.front();
    state.counters["failed_runs"] = failed;
}
BENCHMARK(BM_RepeatedRuns)->Iterations(kRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1) modelSource = fs::absolute(argv[1]);
    if (!fs::exists(modelSource)) {
        std::cerr << "no model " << modelSource << "\n";
        return 2;
    }
    StartUp::ConnectLayers();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
