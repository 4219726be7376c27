// The output of a run: `stravo --batch` run in this process as the program runs it (no window linked), with its
// output build (the tables, the General list and the archive of the solved values in the scenario), the writing
// of the output text file and the results file each timed apart. The benchmark's time is the build and the text
// file's writing together (process CPU seconds); beside it the results file's, the whole batch's (read, set-up,
// solve and output, without the program's start-up) and the share of the batch the output takes, the results
// file counted in it.
//
// usage: output_build_bench <model.svx>... [benchmark options]
//   e.g. output_build_bench /tmp/models/drawn_100x100.svx /tmp/models/tree_10000.svx --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BatchModelBench.h"
#include "bench/TimedResultsFile.h"
#include "app/batch/BatchCommandLine.h"
#include "files/Model.h"
#include "app/batch/BatchOutputShell.h"
#include "app/batch/HeldModel.h"
#include "platform/Link.h"
#include "solver/run/RunServices.h"

namespace {

namespace fs = std::filesystem;

using bench::processCpuSeconds;

// What one batch run spent on its output, CPU seconds.
struct OutputSeconds {
    double build = 0.0, text = 0.0, results = 0.0;
    int builds = 0, texts = 0;
};
OutputSeconds spent;

class Timed {
public:
    explicit Timed(double& into) : into_(into), start_(processCpuSeconds()) {}
    ~Timed() { into_ += processCpuSeconds() - start_; }

private:
    double& into_;
    double start_;
};

// The batch's own windowless output, its build and its text file timed.
class TimedOutputShell : public SOLVMOD::RunShell {
public:
    explicit TimedOutputShell(StartUp::BatchOutputShell& real) : real_(real) {}
    std::string ModelName(const Model& model) override { return real_.ModelName(model); }
    bool SaveModelAs(const Model& model) override { return real_.SaveModelAs(model); }
    void PrepareModelForRun(const Model& model) override { real_.PrepareModelForRun(model); }
    bool GenerateOutput(const SOLVMOD::SolvedRun& run) override {
        Timed t(spent.build);
        ++spent.builds;
        return real_.GenerateOutput(run);
    }
    bool GenerateRestoredOutput(const SOLVMOD::SolvedRun& run) override {
        Timed t(spent.build);
        ++spent.builds;
        return real_.GenerateRestoredOutput(run);
    }
    void ClearOutput() override { real_.ClearOutput(); }
    bool ExportOutputToFile(const Model& model, const std::string& path) override {
        Timed t(spent.text);
        return real_.ExportOutputToFile(model, path);
    }
    bool PrintOutput() override { return real_.PrintOutput(); }
    bool SaveOutputText(const Model& model, const std::string& path) override {
        Timed t(spent.text);
        ++spent.texts;
        return real_.SaveOutputText(model, path);
    }
    bool SaveOutputPdf(const std::string& path) override { return real_.SaveOutputPdf(path); }
    std::string ScenarioOutputFileName(const Model& model) override { return real_.ScenarioOutputFileName(model); }
    void SetScenarioOutputFileName(const Model& model, const std::string& name) override {
        real_.SetScenarioOutputFileName(model, name);
    }
    std::string DefaultOutputFileName(const Model& model, const std::string& extension) override {
        return real_.DefaultOutputFileName(model, extension);
    }
    std::string ProgramOutputFileName() override { return real_.ProgramOutputFileName(); }
    void SetProgramOutputFileName(const std::string& name) override { real_.SetProgramOutputFileName(name); }

private:
    StartUp::BatchOutputShell& real_;
};

void BM_Output(benchmark::State& state, const fs::path& model) {
    const fs::path copy = bench::ModelCopyInWorkFolder(model, "stravo_output_build_bench");
    SOLVMOD::RunResultsFile* realFile = Link<SOLVMOD::RunResultsFile>::get();
    if (realFile == nullptr) {
        state.SkipWithError("the results file is not connected");
        return;
    }
    // As `stravo --batch` runs: none of the program's windows, the core's output shell.
    StartUp::WindowlessBatchLinks windowless{OpenModel()};
    StartUp::BatchOutputShell output;
    TimedOutputShell timedOutput(output);
    bench::TimedResultsFile<Timed> timedFile(*realFile, spent.results);
    Link<SOLVMOD::RunShell>::Scoped outputLink(&timedOutput);
    Link<StartUp::BatchRunSummaries>::Scoped summariesLink(&output);
    Link<SOLVMOD::RunResultsFile>::Scoped fileLink(&timedFile);
    OutputSeconds last;
    double batchSeconds = 0.0;
    for (auto _ : state) {
        spent = OutputSeconds{};
        std::ostringstream out, err;
        const double start = processCpuSeconds();
        const int status = StartUp::RunBatchCommandLine(OpenModel(), {copy.string()}, out, err);
        batchSeconds = processCpuSeconds() - start;
        if (status != 0 || spent.builds == 0 || spent.texts == 0) {
            state.SkipWithError(("the run wrote no output (batch status " + std::to_string(status) + ") " + err.str())
                                    .c_str());
            return;
        }
        last = spent;
        state.SetIterationTime(last.build + last.text);
    }
    const double output_s = last.build + last.text + last.results;
    state.counters["build_s"] = last.build;
    state.counters["text_s"] = last.text;
    state.counters["results_s"] = last.results;
    state.counters["batch_s"] = batchSeconds;
    state.counters["output_share"] = batchSeconds > 0 ? output_s / batchSeconds : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (bench::RegisterModelBenchmarks(argc, argv, "Output", "output_build_bench <model.svx>... [benchmark options]", BM_Output)
            .empty())
        return 2;
    bench::StartAsTheProgram();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
