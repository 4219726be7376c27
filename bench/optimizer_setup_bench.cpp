// The set-up of a cost or optimization run: the unique pipes collected and their cost items prepared, on generated
// models of 1k and 30k pipes sized over 10 range sets of 8 sizes each (a catalogue of 20 schedule-40 sizes), every
// pipe with a fitting, priced by one item per catalogue size, one fitting item per size and a knowledge-base item
// for every 100th pipe. The time per pipe should stay flat as the model grows.
#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"
#include "design/optimizer/OptimizationFileSections.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "design/optimizer/RangeSetCosts.h"
#include "design/optimizer/UniquePipeCollection.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/CUniquePipe.h"
#include "platform/Prompt.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Item = Optimization::CCostItem;

// The sizes run from 1 to this count, and each range set takes a window of neighbouring ones. The
// last set starts at size 10 and ends at 17, so kRangeSets + kSizesPerSet - 1 must stay at or
// below this value for every listed size to exist in the catalogue.
constexpr int kCatalogueSizes = 20;
constexpr int kRangeSets = 10;
constexpr int kSizesPerSet = 8;

std::string sizeName(int s) { return std::to_string(s) + " inch"; }

// Items that refer to a pipe carry material, size and type inside the reference text, so size
// matters only for fittings, where the three assignments joined by commas all belong to the if.
void appendItem(Optimization::CCostManager& manager, int16_t refersTo, const std::string& reference, int size) {
    auto item = std::make_shared<Item>();
    item->CostDBDesc = "Bench";
    item->CostType = 1;
    item->RefersToType = refersTo;
    item->RefersToName = reference;
    if (refersTo == Optimization::RefersTo::Fitting)
        item->MaterialName = "Steel", item->MaterialSize = sizeName(size), item->MaterialType = "40";
    manager.AddKBaseItem(item);  // appended in order
}

// Refills the model and the shared cost and pipe state from scratch, because the benchmark library
// may call the benchmark function several times, and items left from an earlier call would add to
// the next one's work.
void buildModel(const Model& model, int pipes) {
    // The initializer of a function-local static runs once per process, so the unit families and
    // the scripted answerer are set up by the first call alone. The lambda is called on the spot,
    // so its reference to model does not outlive that call.
    static bool once = [&model] {
        Units::BuildUnitFamilies(model.ModelUnits());
        platform::setAnswerer(std::make_shared<platform::ScriptedAnswerer>());
        return true;
    }();
    (void)once;
    Optimization::InitCostSettings(model.Files().CostSettings);
    model.Files().OptimizationControl = OptimizationControlRecord{};
    // Entry 0 is a blank placeholder and Steel sits at index 1, which is why two entries go with a
    // count of one.
    PipesState().PipeMaterials.assign(2, CPipeMaterial());
    PipesState().PipeMaterials[1].Name("Steel");
    for (int s = 1; s <= kCatalogueSizes; ++s) PipesState().PipeMaterials[1].PipeSize(PipesState().PipeMaterials[1].AddNewSize(sizeName(s))).AddNewType("40");
    PipesState().NumPipeMaterials = 1;

    Optimization::ClearOptimizationSets(model);
    for (int r = 0; r < kRangeSets; ++r) {
        Optimization::PipeSizeRangeSet& set = Optimization::OptimizationOf(model).PipeSizeRanges.emplace_back();
        set.RangeName = "Set " + std::to_string(r + 1);
        set.MaterialName = "Steel";
        set.CostDatabases = {Optimization::kAllCostDatabases};
        // Set r + 1 lists eight consecutive sizes from r + 1: Set 1 has 1 to 8 inch and Set 10 has
        // 10 to 17 inch, so neighbouring sets overlap in seven sizes.
        for (int k = 0; k < kSizesPerSet; ++k) set.Sizes.push_back({sizeName(r + k + 1), "40", 0.1f, 0, 0, 0});
    }

    // Pipes count from 1 and entry 0 stays blank, hence the one extra entry reserved.
    model.PipeList().Pipes.assign(1, CPipe());
    model.PipeList().Pipes.reserve(static_cast<size_t>(pipes) + 1);
    for (int p = 1; p <= pipes; ++p) {
        model.PipeList().Pipes.emplace_back();
        // Pipe numbers are held in 16 bits, so a model here must stay at or below 32767 pipes; the
        // largest argument, 30000, fits.
        model.PipeList().NumPipes = static_cast<int16_t>(p);
        CPipe& pipe = model.PipeList().Pipes.back();
        pipe.PipeIndex = model.PipeList().NumPipes;
        pipe.Number(static_cast<int16_t>(p));
        pipe.Material = "Steel";
        // Size, optimize flag and range set all follow from p and repeat together every 20 pipes.
        // Pipe 24 gets 5 inch, flag 3 and Set 5, and so does pipe 44, so a larger model repeats
        // the same combinations.
        pipe.Size = sizeName(p % kCatalogueSizes + 1);
        pipe.MaterialType = "40";
        pipe.OptimizeFlag = p % 4 == 0 ? 3 : 5;
        pipe.PipeSizeRangeName = "Set " + std::to_string(p % kRangeSets + 1);
        pipe.CostDatabases = {Optimization::kAllCostDatabases};
        pipe.SetPipeLossString("800:1:1.5:-1");
    }

    Optimization::CostState().PipeMaterialCostMgr.Clear();
    Optimization::CostState().AddLossCostMgr.Clear();
    for (int s = 1; s <= kCatalogueSizes; ++s) {
        appendItem(Optimization::CostState().PipeMaterialCostMgr, Optimization::RefersTo::Pipe, "Steel, " + sizeName(s) + ", 40", s);
        // All the fitting items share the reference 800, the number that opens each pipe's loss
        // string, and differ only by material size.
        appendItem(Optimization::CostState().AddLossCostMgr, Optimization::RefersTo::Fitting, "800", s);
    }
    // These items are tied to one pipe by its number in ObjTag instead of by a size. A model of
    // 1000 pipes gets 10 of them and one of 30000 gets 300, so their number grows with the model
    // while the size items stay at 20.
    for (int p = 100; p <= pipes; p += 100) {
        auto item = std::make_shared<Item>();
        item->CostDBDesc = "Bench";
        item->CostType = 2;
        item->RefersToType = Optimization::RefersTo::Pipe;
        item->IsKBaseCost = true;
        item->ObjTag = static_cast<int16_t>(p);
        Optimization::CostState().PipeMaterialCostMgr.AddKBaseItem(item);
    }
}

void CollectAndPrepareCosts(benchmark::State& state) {
    const int pipes = static_cast<int>(state.range(0));
    const Model model = OpenModel();
    // The model is built before the timed loop, so each iteration repeats the collection and then
    // the preparation on the same pipes.
    buildModel(model, pipes);
    for (auto _ : state) {
        SOLVMOD::CollectUniquePipes(model);
        Optimization::PrepareUniquePipeCosts(model);
        benchmark::DoNotOptimize(model.UniquePipes().NumUniquePipes());
    }
    // The rate multiplies the pipes by the iterations and divides by the time, and the inversion
    // turns that into seconds per pipe: 1000 pipes in 2 ms per iteration give 2e-6, which is 2000
    // ns.
    state.counters["per_pipe_ns"] =
        benchmark::Counter(static_cast<double>(pipes), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    state.counters["unique_pipes"] = model.UniquePipes().NumUniquePipes();
}

}  // namespace

BENCHMARK(CollectAndPrepareCosts)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
