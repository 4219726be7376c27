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
#include "model/junctions/JunctionList.h"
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
    WorkspaceAtWork work{form};
    JunctionEnds ends;
    Link<WorkspaceActions>::Scoped actions{&work};
    Link<PipeEndJunctions>::Scoped endsLink{&ends};
    JctTypeFactory::Scoped branches{code(JctTypeCode::Branch), &MakeJctBranch};
    Link<::JctTagRegister>::Scoped jctTags{&WorkspaceModelLinks::Instance()};
    Link<::PipeTagRegister>::Scoped pipeTags{&WorkspaceModelLinks::Instance()};
    Link<JctScenarios>::Scoped jctScenarios{&WorkspaceModelLinks::Instance()};
    Link<ModelScenarioTags>::Scoped scenarioTags{&WorkspaceModelLinks::Instance()};
    Link<WorkspaceModel>::Scoped model{&WorkspaceModelLinks::Instance()};
};

// A fresh model of n junctions and n pipes, nothing selected.
void generate(int32_t n) {
    // each run has a window of its own, whose label array starts empty
    WorkspaceWindowState().NumObjectLabels = 0;
    JunctionsModuleState& junctions = JunctionsState();
    COMPDATA::ClearJunctionTypeArrays(junctions);
    PipeListState().Pipes.assign(1, CPipe{});
    // The pipe list as a model's reading makes it: reserved whole and faulted in huge pages.
    PipeListState().Pipes.reserve(static_cast<size_t>(n) + 1);
    platform::AdviseHugePages(PipeListState().Pipes.data(), PipeListState().Pipes.capacity() * sizeof(CPipe));
    PipeListState().NumPipes = 0;
    FilesState().ScenarioManager = std::make_unique<CScenarioManager>();
    FoundationModelState().RawDataManager = std::make_unique<CRawDataManager>();
    WORKMOD::KeepTagRegistersWithScenarioManager(OpenModel());
    WORKMOD::WorkspaceState().JctTagRegister.Clear();
    WORKMOD::WorkspaceState().PipeTagRegister.Clear();
    WORKMOD::ClearSelectionState();
    const std::string base = FilesState().ScenarioManager->CurrentPathName();
    for (int32_t i = 1; i <= n; ++i) {
        int16_t type = code(JctTypeCode::Branch), status = 0;
        COMPDATA::AddJunctionFromDataLine(junctions, "", static_cast<int16_t>(i), type, false, status);
        junctions.NumJcts = static_cast<int16_t>(i);
        CJctCommon& jct = *junctions.Junctions[static_cast<size_t>(i)];
        jct.JctIndex(static_cast<int16_t>(i));
        jct.Number(static_cast<int16_t>(i));
        jct.ShowOnWorkspace = 8;
        jct.ImageLeft(static_cast<float>((i - 1) % kPerRow) * kSpacing + 600);
        jct.ImageTop(static_cast<float>((i - 1) / kPerRow) * kSpacing + 600);
        WORKMOD::WorkspaceState().JctTagRegister.AddTag(static_cast<int16_t>(i), base, type);
    }
    for (int32_t i = 1; i <= n; ++i) {
        PipeListState().Pipes.emplace_back();
        CPipe& pipe = PipeListState().Pipes.back();
        pipe.PipeIndex = static_cast<int16_t>(i);
        PipeListState().NumPipes = static_cast<int16_t>(i);
        pipe.Number(static_cast<int16_t>(i));
        const CJctCommon& from = *JunctionsState().Junctions[static_cast<size_t>(i)];
        const CJctCommon& to = *JunctionsState().Junctions[static_cast<size_t>(i < n ? i + 1 : 1)];
        pipe.Xwksp(1, from.ImageLeft() + 240);
        pipe.Ywksp(1, from.ImageTop() + 240);
        pipe.Xwksp(2, to.ImageLeft() + 240);
        pipe.Ywksp(2, to.ImageTop() + 240);
        WORKMOD::WorkspaceState().PipeTagRegister.AddTag(static_cast<int16_t>(i), base, 0);
    }
}

void selectFirst(int32_t count) {
    WORKMOD::ClearSelectionState();
    for (int32_t i = 1; i <= count / 2; ++i) {
        JunctionsState().Junctions[static_cast<size_t>(i)]->Selected = true;
        PipeListState().Pipes[static_cast<size_t>(i)].Selected = true;
    }
    WORKMOD::BuildSelectionLists(OpenModel());
}

void FullRedraw(benchmark::State& state) {
    Workspace w;
    generate(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) w.work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FullRedraw)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

void SelectObjectsInBox(benchmark::State& state) {
    Workspace w;
    generate(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) w.work.SelectObjectsInBox(0, 0, WORKMOD::WorkspaceState().MaxWorkspaceWidth, WORKMOD::WorkspaceState().MaxWorkspaceHeight, 2);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SelectObjectsInBox)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

// The least any pass over every object costs: one read of each junction's and each pipe's selection flag, the one
// line of each object that the rubber band cannot do without. At full size the objects no longer fit the cache, so
// this read alone grows far faster than the object count; it is the floor under the rubber band's ratio.
void ReadEveryObjectOnce(benchmark::State& state) {
    Workspace w;
    generate(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        int32_t selected = 0;
        for (int16_t j = 1; j <= JunctionsState().NumJcts; ++j) selected += JunctionsState().Junctions[static_cast<size_t>(j)]->Selected ? 1 : 0;
        for (int16_t p = 1; p <= PipeListState().NumPipes; ++p) selected += PipeListState().Pipes[static_cast<size_t>(p)].Selected ? 1 : 0;
        benchmark::DoNotOptimize(selected);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadEveryObjectOnce)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();

void MoveSelection(benchmark::State& state) {
    Workspace w;
    const auto n = static_cast<int32_t>(state.range(0));
    generate(n);
    selectFirst(n > 1000 ? 1000 : 100);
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
    generate(n - pasted / 2);
    selectFirst(pasted);
    std::string text;
    int16_t error = 0;
    WORKMOD::BuildSelectionText(OpenModel(), text, error);
    JunctionsModuleState& junctions = JunctionsState();
    const int16_t jcts = junctions.NumJcts, pipes = PipeListState().NumPipes;
    for (auto _ : state) {
        std::string consumed = text;
        int16_t status = 0;
        w.work.AddObjectsFromText(consumed, status);
        state.PauseTiming();
        while (PipeListState().NumPipes > pipes) {
            PipeListState().Pipes.pop_back();
            --PipeListState().NumPipes;
        }
        for (int16_t j = junctions.NumJcts; j > jcts; --j) COMPDATA::RemoveJunctionFromTypeArray(junctions, j, false);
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
        generate(n);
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
