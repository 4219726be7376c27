// The model's cost as the optimizer asks for it once per trial design: generated models of 1k, 10k and 30k
// pipes (each with a fitting, in 10 catalog sizes of one unique pipe each) and one junction per 10 pipes, priced
// for material, installation and maintenance. The time per pipe should stay flat as the model grows.
#include "design/cost/CCostItem.h"
#include "design/cost/CostVocabulary.h"
#include "design/cost/ModelCosts.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionLinks.h"
#include "platform/Link.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/CUniquePipe.h"
#include "platform/Prompt.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Item = Optimization::CCostItem;

std::shared_ptr<Item> item(int32_t costType, int32_t costPer, float value, const std::string& per, int16_t refersTo,
                           const std::string& reference = {}) {
    auto i = std::make_shared<Item>();
    i->CostFileName = "bench.kzq";
    i->CostDBDesc = "Bench";
    i->RefersToType = refersTo;
    i->RefersToName = reference;
    i->CostType = costType;
    i->CostPer = costPer;
    i->CostValue = value;
    i->DependentUnits = per;
    return i;
}

void buildModel(const Model& model, int pipes) {
    static bool once = [&model] {
        Units::BuildUnitFamilies(model.ModelUnits());
        platform::setAnswerer(std::make_shared<platform::ScriptedAnswerer>());
        JctTypeFactory::set(code(JctTypeCode::Branch), &MakeJctBranch);
        return true;
    }();
    (void)once;
    Optimization::InitCostSettings(model.Files().CostSettings);
    model.Files().CostSettings.SystemLife = 20;
    model.Files().CostSettings.SystemLifeUnits = "years";
    model.Files().CostSettings.InterestRate = 5;
    PipesState().PipeMaterials.assign(2, CPipeMaterial());
    PipesState().PipeMaterials[1].Name("Steel");
    for (int s = 1; s <= 10; ++s)
        PipesState().PipeMaterials[1].PipeSize(PipesState().PipeMaterials[1].AddNewSize(std::to_string(s) + " inch")).AddNewType("40");
    PipesState().NumPipeMaterials = 1;
    model.UniquePipes().Clear();
    model.PipeList().Pipes.assign(1, CPipe());
    model.PipeList().Pipes.reserve(static_cast<size_t>(pipes) + 1);
    for (int p = 1; p <= pipes; ++p) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(p);
        CPipe& pipe = model.PipeList().Pipes.back();
        pipe.Number(static_cast<int16_t>(p));
        pipe.Material = "Steel";
        pipe.Size = std::to_string(p % 10 + 1) + " inch";
        pipe.MaterialType = "40";
        pipe.OptimizeFlag = 3;
        pipe.LengthUnits("feet");
        pipe.AddLengthSegment(100, 0);
        pipe.SetPipeLossString("800:1:1.5:-1");
        pipe.UniquePipeIndex = model.UniquePipes().AddPipe(model.PipeList(), pipe.Material, pipe.Size, "40", pipe.Number(), model.PipeList().NumPipes);
    }
    for (int16_t u = 1; u <= model.UniquePipes().NumUniquePipes(); ++u) {
        CUniquePipe& unique = *model.UniquePipes().UniquePipe(u);
        unique.LbmMassPerFt = 5.0f + u;
        unique.AddCost(item(1, Optimization::CostPer::Mass, 1.2f, "lbm", Optimization::RefersTo::Pipe), false);
        unique.AddCost(item(2, Optimization::CostPer::Length, 20, "feet", Optimization::RefersTo::Pipe), false);
        unique.AddCost(item(3, Optimization::CostPer::Time, 10, "years", Optimization::RefersTo::Pipe), false);
        unique.AddCost(item(1, Optimization::CostPer::Item, 40, "None", Optimization::RefersTo::Fitting, "800"), false);
    }
    model.JunctionList().Junctions.assign(1, nullptr);
    for (int k = 1; k <= pipes / 10; ++k) {
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(code(JctTypeCode::Branch));
        jct->Number(static_cast<int16_t>(k));
        jct->JctIndex(static_cast<int16_t>(k));
        jct->SetLoadFlagForObj(false);
        jct->SpecificJunctionType()->OptimizeFlag = 3;
        jct->AddCost(item(1, Optimization::CostPer::Item, 300, "None", Optimization::RefersTo::Junction), false);
        jct->AddCost(item(3, Optimization::CostPer::Time, 25, "years", Optimization::RefersTo::Junction), false);
        model.JunctionList().Junctions.push_back(jct);
    }
    model.JunctionList().NumJcts = static_cast<int16_t>(model.JunctionList().Junctions.size() - 1);
}

void CalcModelCosts(benchmark::State& state) {
    const int pipes = static_cast<int>(state.range(0));
    const Model model = OpenModel();
    // The junctions read their pipes in the model's list, as the program's link has them read the open model's.
    ModelPipeAccess junctionPipes{model.PipeList(), model.FoundationPiece()};
    Link<JctPipeAccess>::Scoped junctionPipesLink{&junctionPipes};
    buildModel(model, pipes);
    const std::vector<int32_t> costTypes{1, 2, 3};
    double total = 0.0;
    for (auto _ : state) {
        total = Optimization::CalcModelCosts(model, costTypes, false, false);
        benchmark::DoNotOptimize(total);
    }
    state.counters["per_pipe_ns"] =
        benchmark::Counter(static_cast<double>(pipes), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    state.counters["total"] = total;
}

}  // namespace

BENCHMARK(CalcModelCosts)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
