// The workspace at work on a generated model of n junctions (outline boxes in rows) and n pipes (each from one
// junction to the next): the full redraw, the rubber band over everything, a move of a thousand selected objects
// (a hundred on the tenth model), a paste of two thousand objects (two hundred) and the closing of the window with
// its labels. n = 999 and 9999: each should cost about ten times its tenth-size run, since every object is visited
// once and found by number through the tag registers' index.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionLinks.h"
#include "platform/Link.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceModule.h"
#include "platform/HugePages.h"
#include "platform/system/Clipboard.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

namespace {

constexpr float kSpacing = 1200;
constexpr int32_t kPerRow = 100;

struct Workspace {
    WorkspaceForm form{OpenModel()};
    WorkspaceAtWork work{form, nullptr};
    JunctionEnds ends{OpenModel().JunctionList()};
    // The junctions read their pipes in the model's list, as the program's link has them read the open model's.
    ModelPipeAccess junctionPipes{OpenModel().PipeList(), OpenModel().FoundationPiece()};
    Link<JctPipeAccess>::Scoped junctionPipesLink{&junctionPipes};
    Link<WorkspaceActions>::Scoped actions{&work};
    Link<PipeEndJunctions>::Scoped endsLink{&ends};
    JctTypeFactory::Scoped branches{code(JctTypeCode::Branch), &MakeJctBranch};
    WorkspaceModelLinks workspaceLinks{OpenModel()};
    Link<::JctTagRegister>::Scoped jctTags{&workspaceLinks};
    Link<::PipeTagRegister>::Scoped pipeTags{&workspaceLinks};
    Link<JctScenarios>::Scoped jctScenarios{&workspaceLinks};
    Link<ModelScenarioTags>::Scoped scenarioTags{&workspaceLinks};
    Link<WorkspaceModel>::Scoped model{&workspaceLinks};
};

// A fresh model of n junctions and n pipes, nothing selected: the model in use, which the junction layer fills.
void generate(const Model& model, int32_t n) {
    PipeListModuleState& pipes = model.PipeList();
    JunctionsModelModuleState& junctions = model.JunctionList();
    // each run has a window of its own, whose label array starts empty
    WorkspaceWindowState().NumObjectLabels = 0;
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    pipes.Pipes.assign(1, CPipe{});
    // The pipe list as a model's reading makes it: reserved whole and faulted in huge pages.
    pipes.Pipes.reserve(static_cast<size_t>(n) + 1);
    platform::AdviseHugePages(pipes.Pipes.data(), pipes.Pipes.capacity() * sizeof(CPipe));
    pipes.NumPipes = 0;
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    WORKMOD::KeepTagRegistersWithScenarioManager(model);
    WORKMOD::WorkspaceState().JctTagRegister.Clear();
    WORKMOD::WorkspaceState().PipeTagRegister.Clear();
    WORKMOD::ClearSelectionState();
    const std::string base = model.Files().ScenarioManager->CurrentPathName();
    for (int32_t i = 1; i <= n; ++i) {
        int16_t type = code(JctTypeCode::Branch), status = 0;
        COMPDATA::AddJunctionFromDataLine(junctions, model.PipeGroups(), "", static_cast<int16_t>(i), type, false, status);
        junctions.NumJcts = static_cast<int16_t>(i);
        CJctCommon& jct = *junctions.Junctions[static_cast<size_t>(i)];
        jct.JctIndex(static_cast<int16_t>(i));
        jct.Number(junctions, model.RawData(), static_cast<int16_t>(i));
        jct.ShowOnWorkspace = 8;
        jct.ImageLeft(static_cast<float>((i - 1) % kPerRow) * kSpacing + 600);
        jct.ImageTop(static_cast<float>((i - 1) / kPerRow) * kSpacing + 600);
        WORKMOD::WorkspaceState().JctTagRegister.AddTag(static_cast<int16_t>(i), base, type);
    }
    for (int32_t i = 1; i <= n; ++i) {
        pipes.Pipes.emplace_back();
        CPipe& pipe = pipes.Pipes.back();
        pipe.PipeIndex = static_cast<int16_t>(i);
        pipes.NumPipes = static_cast<int16_t>(i);
        pipe.Number(static_cast<int16_t>(i));
        const CJctCommon& from = *junctions.Junctions[static_cast<size_t>(i)];
        const CJctCommon& to = *junctions.Junctions[static_cast<size_t>(i < n ? i + 1 : 1)];
        pipe.Xwksp(1, from.ImageLeft() + 240);
        pipe.Ywksp(1, from.ImageTop() + 240);
        pipe.Xwksp(2, to.ImageLeft() + 240);
        pipe.Ywksp(2, to.ImageTop() + 240);
        WORKMOD::WorkspaceState().PipeTagRegister.AddTag(static_cast<int16_t>(i), base, 0);
    }
}

void selectFirst(const Model& model, int32_t count) {
    WORKMOD::ClearSelectionState();
    for (int32_t i = 1; i <= count / 2; ++i) {
        model.JunctionList().Junctions[static_cast<size_t>(i)]->Selected = true;
        model.PipeList().Pipes[static_cast<size_t>(i)].Selected = true;
    }
    WORKMOD::BuildSelectionLists(OpenModel());
}

void FullRedraw(benchmark::State& state) {
    Workspace w;
    generate(w.form.model(), static_cast<int32_t>(state.range(0)));
    for (auto _ : state) w.work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FullRedraw)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

void SelectObjectsInBox(benchmark::State& state) {
    Workspace w;
    generate(w.form.model(), static_cast<int32_t>(state.range(0)));
    for (auto _ : state) w.work.SelectObjectsInBox(0, 0, WORKMOD::WorkspaceState().MaxWorkspaceWidth, WORKMOD::WorkspaceState().MaxWorkspaceHeight, 2);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SelectObjectsInBox)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

// The least any pass over every object costs: one read of each junction's and each pipe's selection flag, the one
// line of each object that the rubber band cannot do without. At full size the objects no longer fit the cache, so
// this read alone grows far faster than the object count; it is the floor under the rubber band's ratio.
void ReadEveryObjectOnce(benchmark::State& state) {
    Workspace w;
    generate(w.form.model(), static_cast<int32_t>(state.range(0)));
    const JunctionsModelModuleState& junctions = w.form.model().JunctionList();
    const PipeListModuleState& pipes = w.form.model().PipeList();
    for (auto _ : state) {
        int32_t selected = 0;
        for (int16_t j = 1; j <= junctions.NumJcts; ++j) selected += junctions.Junctions[static_cast<size_t>(j)]->Selected ? 1 : 0;
        for (int16_t p = 1; p <= pipes.NumPipes; ++p) selected += pipes.Pipes[static_cast<size_t>(p)].Selected ? 1 : 0;
        benchmark::DoNotOptimize(selected);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadEveryObjectOnce)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

void MoveSelection(benchmark::State& state) {
    Workspace w;
    const auto n = static_cast<int32_t>(state.range(0));
    generate(w.form.model(), n);
    selectFirst(w.form.model(), n > 1000 ? 1000 : 100);
    float step = 120;
    for (auto _ : state) {
        w.form.AnchorX = 0;
        w.form.AnchorY = 0;
        w.work.MoveSelection(0, step, 0);
        step = -step;
    }
    state.SetComplexityN(n);
}
BENCHMARK(MoveSelection)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

void AddObjectsFromText(benchmark::State& state) {
    Workspace w;
    const auto n = static_cast<int32_t>(state.range(0));
    const int32_t pasted = n > 1000 ? 2000 : 200;
    const Model model = w.form.model();
    generate(model, n - pasted / 2);
    selectFirst(model, pasted);
    std::string text;
    int16_t error = 0;
    WORKMOD::BuildSelectionText(model, text, error);
    PipeListModuleState& pipeList = model.PipeList();
    const int16_t jcts = model.JunctionList().NumJcts, pipes = pipeList.NumPipes;
    for (auto _ : state) {
        std::string consumed = text;
        int16_t status = 0;
        w.work.AddObjectsFromText(consumed, status);
        state.PauseTiming();
        while (pipeList.NumPipes > pipes) {
            pipeList.Pipes.pop_back();
            --pipeList.NumPipes;
        }
        for (int16_t j = model.JunctionList().NumJcts; j > jcts; --j) COMPDATA::RemoveJunctionFromTypeArray(model.JunctionList(), j, false);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(AddObjectsFromText)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

// Closing the window: the form and its thousands of object labels go away together.
void CloseWorkspaceWindow(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    std::size_t controls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Workspace>();
        generate(w->form.model(), n);
        w->work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
        controls = w->form.controls().size();
        state.ResumeTiming();
        w.reset();
    }
    state.counters["controls"] = static_cast<double>(controls);
    state.SetComplexityN(n);
}
BENCHMARK(CloseWorkspaceWindow)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
    // The heap as the program sets it up at its start, before any model is made.
    platform::ReserveHugePageHeap(std::size_t{1} << 30);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
