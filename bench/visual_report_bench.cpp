// The visual report of generated models of 1k and 10k pipes (a chain of pipes between junctions, every object
// drawn with its number): the whole build, and one scroll step, which only draws again without rebuilding the
// text blocks. The build should grow with the number of objects; a scroll step should cost a small part of it.
// The window, 15000 by 11000 twips (about 1000 by 730 pixels), shows some 120 junctions of either model.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "files/CScenarioManager.h"
#include "files/CScenario.h"
#include "files/Model.h"
#include "foundation/AppGlobals.h"
#include "files/SettingsRecords.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionLinks.h"
#include "platform/Link.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/results/CTransientOutput.h"
#include "ui/report/VisualForm.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "solver/results/ResultsState.h"

namespace {

// n pipes joining n + 1 junctions, 40 to a row, 1200 workspace units apart.
void generateModel(const Model& model, int16_t n) {
    model.PipeList().Pipes.assign(1, CPipe{});
    model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>());
    const auto place = [](int32_t i, float& x, float& y) {
        x = 600.0f + 1200.0f * static_cast<float>(i % 40);
        y = 600.0f + 1200.0f * static_cast<float>(i / 40);
    };
    for (int32_t i = 0; i <= n; ++i) {
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->JctIndex(static_cast<int16_t>(i + 1));
        jct->Number(static_cast<int16_t>(i + 1));
        float x = 0, y = 0;
        place(i, x, y);
        jct->ImageLeft(x);
        jct->ImageTop(y);
        jct->LabelX = 0, jct->LabelY = 500;  // the workspace label under the icon
        jct->ShowOnVR = 17;
        jct->SetLoadFlagForObj(false);
        model.JunctionList().Junctions.push_back(jct);
    }
    model.JunctionList().NumJcts = static_cast<int16_t>(n + 1);
    for (int32_t i = 0; i < n; ++i) {
        CPipe pipe;
        while (pipe.NumVerticies() < 2) pipe.AddVertex(pipe.NumVerticies(), 0, 0, 0);
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        place(i, x1, y1);
        place(i + 1, x2, y2);
        pipe.Xwksp(1, x1 + 240), pipe.Ywksp(1, y1 + 240);
        pipe.Xwksp(2, x2 + 240), pipe.Ywksp(2, y2 + 240);
        pipe.PipeIndex = static_cast<int16_t>(i + 1);
        pipe.Number(static_cast<int16_t>(i + 1));
        pipe.LabelText = "P" + std::to_string(i + 1);
        pipe.LabelX = 0, pipe.LabelY = -300;
        pipe.ShowOnVR = 17;
        model.PipeList().Pipes.push_back(std::move(pipe));
    }
    model.PipeList().NumPipes = n;
    ScenarioRecordDefaults::SetVisualReportDefaults(model.Files().VisualReportControl, model.WorkspacePrefs());
    model.Files().VisualReportControl.DisplayMode = kVisualReportInputMode;
    model.Files().VisualReportControl.MaxDraggableLabels = 32000;
}

void BuildVisualReport(benchmark::State& state) {
    const auto n = static_cast<int16_t>(state.range(0));
    const Model model = OpenModel();
    // The junctions read their pipes in the model's list, as the program's link has them read the open model's.
    ModelPipeAccess junctionPipes{model.PipeList(), model.FoundationPiece()};
    Link<JctPipeAccess>::Scoped junctionPipesLink{&junctionPipes};
    generateModel(model, n);
    VisualForm form{OpenModel()};
    form.setWidth(15000);
    form.setHeight(11000);
    for (auto _ : state) {
        GRAPHICS::BuildVisualReportLabels(model, form, false, -1);
        benchmark::DoNotOptimize(form.Surface.items().size());
    }
    state.SetComplexityN(n);
    state.counters["per_pipe_us"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BuildVisualReport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void ScrollVisualReport(benchmark::State& state) {
    const auto n = static_cast<int16_t>(state.range(0));
    const Model model = OpenModel();
    // The junctions read their pipes in the model's list, as the program's link has them read the open model's.
    ModelPipeAccess junctionPipes{model.PipeList(), model.FoundationPiece()};
    Link<JctPipeAccess>::Scoped junctionPipesLink{&junctionPipes};
    generateModel(model, n);
    VisualForm form{OpenModel()};
    form.setWidth(15000);
    form.setHeight(11000);
    GRAPHICS::BuildVisualReportLabels(model, form, false, -1);
    int step = 0;
    for (auto _ : state) {
        form.VSC_VisualReport.setValue((++step % 2) * 100);
        benchmark::DoNotOptimize(form.Surface.items().size());
    }
}
BENCHMARK(ScrollVisualReport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What a drawing paid for the results file before it opened the file only for the colour map's step values:
// opening and closing it, with a results file on disk (the file's header is read once, not on every opening).
void OpenResultsFile(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "stravo-visual-report-bench";
    std::filesystem::create_directories(folder);
    const std::string savedPath = OpenModel().Document().ModelFilePath;
    OpenModel().Document().ModelFilePath = (folder / "model.sfm").string();
    const Model model = OpenModel();
    // The junctions read their pipes in the model's list, as the program's link has them read the open model's.
    ModelPipeAccess junctionPipes{model.PipeList(), model.FoundationPiece()};
    Link<JctPipeAccess>::Scoped junctionPipesLink{&junctionPipes};
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    CScenario& scenario = *model.Files().ScenarioManager->ActiveScenario();
    scenario.TransientOutputFileName("model_run.out");
    std::ofstream(scenario.TransientOutputFileNameFullPath()) << "saved steps";
    ResultsState().TransientOutput.CloseFile(true);
    if (const GRAPHICS::VisualReportResultsFile probe(model); ResultsState().TransientOutput.FileIsOpen == 0) state.SkipWithError("not opened");
    for (auto _ : state) {
        const GRAPHICS::VisualReportResultsFile results(model);
        benchmark::DoNotOptimize(ResultsState().TransientOutput.FileIsOpen);
    }
    ResultsState().TransientOutput.CloseFile(true);
    model.Files().ScenarioManager.reset();
    OpenModel().Document().ModelFilePath = savedPath;
    std::filesystem::remove_all(folder);
}
BENCHMARK(OpenResultsFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
