// Whole-program benchmark: `stravo --batch` on the generated trees and lattices (tools/examples,
// make_large_models), timed as a program (wall time of each binary given, side by side) and split into its
// phases in this process, through the core functions the batch calls:
//   read    the model file into the scenarios (DIALOG::ReadModelFile);
//   set-up  the working objects and their connections (the scenario load), the solver's set-up calls and its
//           initialisation of the starting state, with the start-up's choke check wherever it runs (its share
//           shown apart as "choke");
//   solve   the network solve;
//   write   the rest of the run: the results file, the output text and the run's own bookkeeping.
// A bare std::getline pass over each file is timed beside the read. The phases are the process's CPU time (the
// program runs on one thread; on a shared machine the wall time mostly measures the other processes), the
// outer and Newton iterations those of the run's last solve. Beneath each model's line the solve's own split (the
// sparse solves, the leg marches of the outer iterations, the starting estimate), then its memory: the largest
// heap in use during each phase (every operator new and delete of the process counted, so C allocations are
// not), the heap still held when the run is over and the process's peak resident set. The peak resident set is
// the process's since it started: run one model at a time (--only, --model) for a figure of that model alone.
//
// usage: whole_program_bench <models folder> [--program=<stravo binary>]... [--only=<file name part>]
//                             [--model=<file name>]...   (these files of the folder instead of the generated ones)
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <new>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch/BatchCommandLine.h"
#include "app/Startup.h"
#include "app/batch/WindowlessBatchShell.h"
#include "bench/ForwardingNetworkSolver.h"
#include "bench/TimedResultsFile.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/Model.h"
#include "fluids/FluidCatalogue.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "platform/HugePages.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunBatch.h"
#include "solver/run/RunServices.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The process's CPU time: the program runs on one thread, and on a shared machine its wall time says more
// about the other processes than about it.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The bytes of every block operator new handed out and not yet deleted, and their largest sum since the last
// reset; each block counted at its usable size, as the allocator keeps it.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void countAllocated(void* block) {
    const std::size_t now = heapInUse.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) +
                            malloc_usable_size(block);
    std::size_t peak = heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

// Starts a new peak at what is in use now; returns the peak that ended.
std::size_t restartHeapPeak() {
    const std::size_t peak = heapPeak.load(std::memory_order_relaxed);
    heapPeak.store(heapInUse.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return peak;
}

struct PhaseTimes {
    double read = 0, setUp = 0, solve = 0, resultsFile = 0, choke = 0;
};
PhaseTimes phases;

// The largest heap in use during each phase; `other` is everything outside the timed calls (the write).
struct PhasePeaks {
    std::size_t read = 0, setUp = 0, solve = 0, other = 0;
};
PhasePeaks heapPeaks;
// The iteration counts of the run's last solve, read from the run the batch handed the solver.
struct SolveCounts {
    int32_t outer = 0, newton = 0;
    int64_t factorizations = 0, reuses = 0;  // sparse LUs made, and pressure steps that used an earlier one
    // Of the solve's CPU seconds: the sparse solves (the estimate's among them), the outer iterations' leg
    // marches, and the starting estimate as a whole.
    double sparse = 0.0, marches = 0.0, estimate = 0.0;
};
SolveCounts solveCounts;
// The pipes and junctions of the model last run (the batch releases the model before it returns).
double modelObjects = 0;

std::size_t& phasePeakOf(const double& phase) {
    if (&phase == &phases.read) return heapPeaks.read;
    if (&phase == &phases.setUp) return heapPeaks.setUp;
    if (&phase == &phases.solve) return heapPeaks.solve;
    return heapPeaks.other;
}

// Adds the time of a call to one phase, and its heap peak to that phase's.
class Timed {
public:
    explicit Timed(double& into) : into_(into), start_(cpuSeconds()) {
        heapPeaks.other = std::max(heapPeaks.other, restartHeapPeak());
    }
    ~Timed() {
        into_ += cpuSeconds() - start_;
        std::size_t& peak = phasePeakOf(into_);
        peak = std::max(peak, restartHeapPeak());
    }

private:
    double& into_;
    double start_;
};

// The process's peak resident set, kB (VmHWM).
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// The network solver with its calls timed: the solve and its initialisation, everything else set-up.
class TimedSolver : public bench::ForwardingNetworkSolver {
public:
    using ForwardingNetworkSolver::ForwardingNetworkSolver;
    SOLVMOD::RunSettings ReadRunSettings(const Model& model) override { Timed t(phases.setUp); return real_.ReadRunSettings(model); }
    SOLVMOD::RunCheckModel CheckData(const Model& model) override { Timed t(phases.setUp); return real_.CheckData(model); }
    void SetupInitialSolverData(const SOLVMOD::ConnectionRun& run, int16_t kind, bool clear) override { Timed t(phases.setUp); real_.SetupInitialSolverData(run, kind, clear); }
    int16_t SetupModel(const SOLVMOD::ConnectionRun& run, bool show) override { Timed t(phases.setUp); return real_.SetupModel(run, show); }
    bool CheckReliefValvePaths(const SOLVMOD::ConnectionRun& run, bool show) override { Timed t(phases.setUp); return real_.CheckReliefValvePaths(run, show); }
    bool CheckUndefinedPressures(const SOLVMOD::ConnectionRun& run, bool interactive) override { Timed t(phases.setUp); return real_.CheckUndefinedPressures(run, interactive); }
    int16_t InitializeModel(const SOLVMOD::ConnectionRun& run, bool show) override {
        int16_t answer = 0;
        {
            Timed t(phases.setUp);
            answer = real_.InitializeModel(run, show);
        }
        phases.choke += run.solve.StartupChokeSeconds;
        return answer;
    }
    void SetupLegs(const SOLVMOD::ConnectionRun& run) override { Timed t(phases.setUp); real_.SetupLegs(run); }
    void RebuildLegs(const SOLVMOD::ConnectionRun& run) override { Timed t(phases.setUp); real_.RebuildLegs(run); }
    void SortObjectIndicesByNumber(const SOLVMOD::ConnectionRun& run) override { Timed t(phases.setUp); real_.SortObjectIndicesByNumber(run); }
    void ClearRunData(const SOLVMOD::ConnectionRun& run) override { Timed t(phases.setUp); real_.ClearRunData(run); }
    void ResetValveStates(const SOLVMOD::ConnectionRun& run, bool clear) override { Timed t(phases.setUp); real_.ResetValveStates(run, clear); }
    void ApplySetPressuresToJcts(const SOLVMOD::ConnectionRun& run) override { Timed t(phases.setUp); real_.ApplySetPressuresToJcts(run); }
    int16_t SolveNetwork(const SOLVMOD::ConnectionRun& run, int32_t mode, int16_t& quiet, std::string& text, int32_t step, int16_t& special) override {
        // A check the start-up left to the solve (to be made on the solve's own starting state) is set-up.
        const bool chokeCheckDue = run.solve.StartupChokeCheckDue;
        int16_t answer = 0;
        {
            Timed t(phases.solve);
            answer = real_.SolveNetwork(run, mode, quiet, text, step, special);
        }
        if (chokeCheckDue) {
            phases.solve -= run.solve.StartupChokeSeconds;
            phases.setUp += run.solve.StartupChokeSeconds;
            phases.choke += run.solve.StartupChokeSeconds;
        }
        solveCounts = {run.solve.TotalIterations, run.solve.TotalPressureIterations, run.solve.Factorizations,
                       run.solve.FactorizationReuses, run.solve.SparseSolveSeconds, run.solve.MarchSeconds,
                       run.solve.EstimateSeconds};
        return answer;
    }
    void ComputePipeEndStateArrays(const SOLVMOD::ConnectionRun& run) override { Timed t(phases.solve); real_.ComputePipeEndStateArrays(run); }
    void ExtendedModelCheck(const SOLVMOD::ConnectionRun& run) override { Timed t(phases.setUp); real_.ExtendedModelCheck(run); }
};

// The batch's opening of a model, as the program's own batch shell does it, with the read and the load timed.
class TimedBatchShell : public StartUp::ModelFileBatchShell {
public:
    bool OpenStartupProject(const Model& model, ScenarioSolverServices* solver, const std::string& path) override {
        releaseModel(model);
        if (SOLVMOD::RunShell* run = Link<SOLVMOD::RunShell>::get()) run->SetProgramOutputFileName("");
        model.Document().ModelFilePath = path;
        {
            Timed t(phases.read);
            if (DIALOG::ReadModelFile(model, solver, model.Document().ModelFilePath) != 0) return false;
        }
        model.Document().ModelName = path;
        Timed t(phases.setUp);
        FilesModelModuleState& files = model.Files();
        if (files.ScenarioManager && !DIALOG::LastReadLoadedCurrentScenario()) {
            std::string scenario = files.ScenarioManager->CurrentPathName();
            files.ScenarioManager->LoadNewScenario(model, solver, scenario, false);
        }
        return true;
    }
    bool ModelReady(const Model& model) override {
        Timed t(phases.setUp);
        PipeListModuleState& pipes = model.PipeList();
        JunctionsModelModuleState& junctions = model.JunctionList();
        modelObjects = static_cast<double>(pipes.NumPipes) + static_cast<double>(junctions.NumJcts);
        for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p)
            pipes.Pipes[static_cast<size_t>(p)].IsPipeDefined(false);
        for (int16_t j = 1; j <= junctions.NumJcts && static_cast<size_t>(j) < junctions.Junctions.size(); ++j)
            if (junctions.Junctions[static_cast<size_t>(j)]) junctions.Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, false);
        return FLUID::IsSystemPropertiesComplete(model.SystemProperties()) && pipes.NumPipes > 0 && COMPDATA::AreAllObjectsDefined(pipes, junctions);
    }
};

double getlineSeconds(const fs::path& file) {
    const double start = cpuSeconds();
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    const double seconds = cpuSeconds() - start;
    if (lines == 0) std::cerr << "empty file " << file << "\n";
    return seconds;
}

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The wall and CPU seconds of one `stravo --batch` run.
std::pair<double, double> programSeconds(const std::string& program, const fs::path& model, const fs::path& folder) {
    const std::string command =
        "cd '" + folder.string() + "' && '" + program + "' --batch '" + model.string() + "' > /dev/null 2>&1";
    const auto start = Clock::now();
    const double cpuStart = childrenCpuSeconds();
    const int status = std::system(command.c_str());
    const double seconds = secondsSince(start);
    const double cpu = childrenCpuSeconds() - cpuStart;
    if (status != 0) std::cerr << program << " --batch " << model << ": exit status " << status << "\n";
    return {seconds, cpu};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: whole_program_bench <models folder> [--program=<stravo>]... [--only=<name part>] "
                     "[--model=<file name>]...\n";
        return 2;
    }
    const fs::path folder = fs::absolute(argv[1]);
    std::vector<std::string> programs;
    std::string only;
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--program=", 0) == 0) programs.push_back(argument.substr(10));
        else if (argument.rfind("--only=", 0) == 0) only = argument.substr(7);
        else if (argument.rfind("--model=", 0) == 0) names.push_back(argument.substr(8));
    }
    // The heap as the program sets it up at its start.
    platform::ReserveHugePageHeap(std::size_t{1} << 30);
    // The program's version decides whether a model file is read as today's or converted from an earlier one.
    Version::SetVersionInfo();
    StartUp::ConnectLayers();
    SOLVMOD::NetworkSolver* realSolver = Link<SOLVMOD::NetworkSolver>::get();
    SOLVMOD::RunResultsFile* realFile = Link<SOLVMOD::RunResultsFile>::get();
    if (!realSolver || !realFile) {
        std::cerr << "the network solver or the results file is not connected\n";
        return 1;
    }
    TimedSolver timedSolver(*realSolver);
    bench::TimedResultsFile<Timed> timedFile(*realFile, phases.resultsFile);
    TimedBatchShell shell;
    Link<SOLVMOD::NetworkSolver>::Scoped solverLink(&timedSolver);
    Link<SOLVMOD::RunResultsFile>::Scoped fileLink(&timedFile);
    Link<SOLVMOD::BatchShell>::Scoped shellLink(&shell);

    const fs::path work = fs::temp_directory_path() / "stravo_whole_program_bench";
    fs::create_directories(work);
    fs::current_path(work);
    std::printf("%-22s %9s %9s %9s %9s %9s %9s %9s %9s %9s %6s %6s", "model", "getline", "read", "set-up", "(choke)",
                "solve", "write", "(results)", "total", "wall", "outer", "newton");
    for (size_t p = 0; p < programs.size(); ++p) std::printf("  program%zu wall/cpu", p + 1);
    std::printf("   (CPU seconds but for wall)\n");
    // The lattices without starting pressures, as a user draws them; the two "_started" ones with them; the drawn
    // lattices (supplies inside, random pipes, a table gas) cold and, "_flat", from 4 barG everywhere.
    if (names.empty())
        names = {"tree_1000.svx", "tree_2000.svx", "tree_10000.svx", "tree_15000.svx", "tree_30000.svx",
                 "lattice_20x20.svx", "lattice_32x32.svx", "lattice_40x40.svx", "lattice_50x50.svx",
                 "lattice_70x70.svx", "lattice_100x100.svx", "lattice_128x128.svx",
                 "lattice_40x40_started.svx", "lattice_50x50_started.svx", "drawn_20x20.svx", "drawn_30x30.svx",
                 "drawn_50x50.svx", "drawn_100x100.svx", "drawn_30x30_flat.svx", "drawn_50x50_flat.svx",
                 "drawn_100x100_flat.svx"};
    for (const std::string& name : names) {
        if (!only.empty() && name.find(only) == std::string::npos) continue;
        const fs::path model = folder / name;
        if (!fs::exists(model)) {
            std::cerr << "missing " << model << " (make_large_models writes it)\n";
            continue;
        }
        // The model is copied into the work folder: the run writes its output beside it.
        const fs::path copy = work / name;
        fs::copy_file(model, copy, fs::copy_options::overwrite_existing);
        const double getline = getlineSeconds(copy);
        phases = PhaseTimes{};
        heapPeaks = PhasePeaks{};
        solveCounts = SolveCounts{};
        modelObjects = 0;
        restartHeapPeak();
        std::ostringstream out, err;
        const auto start = Clock::now();
        const double cpuStart = cpuSeconds();
        const int status = StartUp::RunBatchCommandLine(OpenModel(), {copy.string()}, out, err);
        const double total = cpuSeconds() - cpuStart;
        const double wall = secondsSince(start);
        if (status != 0) std::cerr << name << ": batch status " << status << "\n" << err.str();
        const double write = total - phases.read - phases.setUp - phases.solve;
        std::printf("%-22s %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %6d %6d", name.c_str(), getline,
                    phases.read, phases.setUp, phases.choke, phases.solve, write, phases.resultsFile, total, wall,
                    solveCounts.outer, solveCounts.newton);
        for (const std::string& program : programs) {
            const auto [programWall, programCpu] = programSeconds(program, copy, work);
            std::printf("  %8.3f/%8.3f", programWall, programCpu);
        }
        std::printf("  LU %lld (steps with an earlier LU %lld)\n", static_cast<long long>(solveCounts.factorizations),
                    static_cast<long long>(solveCounts.reuses));
        std::printf("  of the solve: sparse solves %.3f, marches %.3f, estimate %.3f (its sparse solves counted in both)\n",
                    solveCounts.sparse, solveCounts.marches, solveCounts.estimate);
        heapPeaks.other = std::max(heapPeaks.other, restartHeapPeak());
        const double objects = modelObjects;
        const auto megabytes = [](std::size_t bytes) { return static_cast<double>(bytes) / 1048576.0; };
        const long residentKb = peakResidentKb();
        std::printf("  heap MB at its peak: read %.1f, set-up %.1f, solve %.1f, write %.1f; held after the run %.1f; "
                    "peak resident %.1f MB, %.0f objects, %.2f kB an object\n",
                    megabytes(heapPeaks.read), megabytes(heapPeaks.setUp), megabytes(heapPeaks.solve),
                    megabytes(heapPeaks.other), megabytes(heapInUse.load()), static_cast<double>(residentKb) / 1024.0,
                    objects, objects > 0 ? static_cast<double>(residentKb) * 1.024 / objects : 0.0);
        std::fflush(stdout);
    }
    return 0;
}

// Every allocation of the process through operator new is counted (see heapInUse).
void* operator new(std::size_t bytes) {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) throw std::bad_alloc();
    countAllocated(block);
    return block;
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block != nullptr) countAllocated(block);
    return block;
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept { return operator new(bytes, tag); }
void* operator new(std::size_t bytes, std::align_val_t alignment) {
    const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    void* block = nullptr;
    if (posix_memalign(&block, align, bytes == 0 ? 1 : bytes) != 0) throw std::bad_alloc();
    countAllocated(block);
    return block;
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) { return operator new(bytes, alignment); }
void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    heapInUse.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
void operator delete(void* block, std::align_val_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::align_val_t) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { operator delete(block); }
