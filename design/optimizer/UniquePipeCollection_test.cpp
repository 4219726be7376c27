/*
 * Checks how CollectUniquePipes groups pipes by material, size and type, and which fittings it
 * records on groups and on the range set. The fixture makes a catalogue of six steel sizes and a
 * set that uses five of them; each test adds pipes, collects, and reads back group numbers, owners
 * and fittings. The set's sizes take groups 1 to 5 in their listed order, and a pipe that matches
 * none of them gets a group after those.
 */
#include "design/optimizer/UniquePipeCollection.h"

#include <gtest/gtest.h>

#include "files/Model.h"
#include "design/optimizer/OptimizationFileSections.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "platform/Link.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/PipeTestSupport.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnAModelOfItsOwn.h"

namespace unique_pipe_collection {
namespace {

using namespace Optimization;

// Pipes priced through the model's own range sets: a steel set of five schedule-40 sizes.
class UniquePipeCollection : public testsupport::OnAModelOfItsOwn<pipetest::PipeModelTest> {
protected:
    // Sets and groups are cleared first, so the set added below is PipeSizeRanges[0] and group
    // numbers start at 1.
    UniquePipeCollection() {
        ClearOptimizationSets(model);
        model.UniquePipes().Clear();
        // Groups are told apart by the catalogue's material, size and type: schedule-40 steel, inside diameters
        // in inches (ASME B36.10M).
        PipesState().PipeMaterials.emplace_back();
        PipesState().NumPipeMaterials = 1;
        CPipeMaterial& catalogue = PipesState().PipeMaterials.back();
        catalogue.Name("Steel");
        for (const auto& [size, id] : {std::pair{"1 inch", 1.049f}, std::pair{"2 inch", 2.067f},
                                       std::pair{"3 inch", 3.068f}, std::pair{"4 inch", 4.026f},
                                       std::pair{"6 inch", 6.065f}, std::pair{"8 inch", 7.981f}}) {
            // AddNewSize returns the index that PipeSize takes, and AddNewType does the same for
            // PipeType.
            const int16_t s = catalogue.AddNewSize(size);
            CPipeType& type = catalogue.PipeSize(s).PipeType(catalogue.PipeSize(s).AddNewType("Sch 40"));
            type.ID = id;
            type.IDUnits = "inches";
        }
        PipeSizeRangeSet& steel = OptimizationOf(model).PipeSizeRanges.emplace_back();
        steel.RangeName = "Steel, five";
        steel.MaterialName = "Steel";
        // 8 inch is in the catalogue but not in the set, so a plain pipe of that size needs a
        // group of its own.
        for (const char* size : {"1 inch", "2 inch", "3 inch", "4 inch", "6 inch"})
            steel.Sizes.push_back({size, "Sch 40", 0.1f, 0, 0, 0});
        steel.CostDatabases = {"Plant"};
    }
    ~UniquePipeCollection() override {
        ClearOptimizationSets(model);
        model.UniquePipes().Clear();
    }
    // An optimize flag of 0 makes a plain pipe with no range name, and a fitting of 0 adds no
    // loss. The pipe's own cost databases are cleared, so a "Plant" entry on a group can only come
    // from the set.
    CPipe& pipe(int16_t number, const std::string& size, int16_t optimize, int32_t fitting) {
        CPipe& p = addPipe(number);
        p.Material = "Steel", p.Size = size, p.MaterialType = "Sch 40";
        p.OptimizeFlag = optimize;
        p.CostDatabases.clear();
        if (optimize != 0) p.PipeSizeRangeName = "Steel, five";
        if (fitting != 0) p.AddNewLossToPipe(fitting, 1, 1, 0, 0);
        return p;
    }
    // Group and fitting accessors count from 1; the result keeps the order in which the group
    // holds its fittings.
    std::vector<int32_t> fittingsOf(int16_t group) const {
        std::vector<int32_t> ids;
        const CUniquePipe& unique = *model.UniquePipes().UniquePipe(group);
        for (int32_t i = 1; i <= unique.NumAddLossIDs(); ++i) ids.push_back(unique.AddLossID(i));
        return ids;
    }

};

// Both starting sizes are already in the set, so no sixth group appears. Each pipe may end at any
// of the five sizes, so every group carries the fittings of both.
TEST_F(UniquePipeCollection, TwoPipesOnOneFiveSizeSetGiveFiveGroupsCarryingBothPipesFittings) {
    pipe(10, "2 inch", 5, 1200);
    pipe(11, "3 inch", 1, 1300);  // a linked pipe counts as optimized
    SOLVMOD::CollectUniquePipes(model);
    ASSERT_EQ(model.UniquePipes().NumUniquePipes(), 5);
    for (int16_t k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Sizes are held from 0 and groups from 1, so 3 inch, at position 2, belongs to group 3.
        EXPECT_EQ(OptimizationOf(model).PipeSizeRanges[0].Sizes[static_cast<size_t>(k - 1)].UniquePipeIndex, k);
        EXPECT_EQ(fittingsOf(k), (std::vector<int32_t>{1200, 1300}));
        EXPECT_EQ(model.UniquePipes().UniquePipe(k)->PipeNumber(1), -1) << "the set owns the group";
        EXPECT_EQ(model.UniquePipes().UniquePipe(k)->CostDBDesc(1), "Plant");
    }
    EXPECT_EQ(OptimizationOf(model).PipeSizeRanges[0].FittingLossIDs, (std::vector<int32_t>{1200, 1300}));
}

// The set's own entry comes first in a shared group, so pipe 11 is the second member of group 4,
// the 4 inch one. Pipe 12 matches no set size and opens group 6.
TEST_F(UniquePipeCollection, APlainPipeEqualToASetSizeJoinsThatSizesGroup) {
    pipe(10, "2 inch", 5, 0);
    pipe(11, "4 inch", 0, 1400);
    pipe(12, "8 inch", 0, 0);
    const CPipe& plain = model.PipeList().Pipes[2];
    const CPipe& other = model.PipeList().Pipes[3];
    SOLVMOD::CollectUniquePipes(model);
    ASSERT_EQ(model.UniquePipes().NumUniquePipes(), 6);
    EXPECT_EQ(plain.UniquePipeIndex, 4);
    EXPECT_EQ(model.UniquePipes().UniquePipe(4)->PipeNumber(2), 11);
    // The plain pipe's fitting reaches the one group it joined, although it is not recorded on the
    // set.
    EXPECT_EQ(fittingsOf(4), (std::vector<int32_t>{1400}));
    EXPECT_EQ(other.UniquePipeIndex, 6);
    EXPECT_TRUE(OptimizationOf(model).PipeSizeRanges[0].FittingLossIDs.empty()) << "a plain pipe's fittings are its own";
}

// The set's fittings are gathered afresh at each collection, and a pipe left without a group has none.
TEST_F(UniquePipeCollection, FittingsRemovedFromTheSetsPipesAndStaleGroupsAreForgotten) {
    pipe(10, "2 inch", 5, 1200);
    pipe(11, "8 inch", 0, 0);
    SOLVMOD::CollectUniquePipes(model);
    ASSERT_EQ(OptimizationOf(model).PipeSizeRanges[0].FittingLossIDs, (std::vector<int32_t>{1200}));
    // The first collection must give this pipe group 6, so that the final check shows the index
    // being reset and not merely never set.
    EXPECT_EQ(model.PipeList().Pipes[2].UniquePipeIndex, 6);
    model.PipeList().Pipes[1].SetPipeLossString("");
    model.PipeList().Pipes[2].Material = "";
    SOLVMOD::CollectUniquePipes(model);
    EXPECT_TRUE(OptimizationOf(model).PipeSizeRanges[0].FittingLossIDs.empty());
    // Group 6 is gone, while the five sizes keep their groups because pipe 10 is still sized from
    // the set.
    ASSERT_EQ(model.UniquePipes().NumUniquePipes(), 5);
    for (int16_t k = 1; k <= 5; ++k) EXPECT_TRUE(fittingsOf(k).empty()) << k;
    // Index 0 means no group; an index left at 6 would point past the five groups that remain.
    EXPECT_EQ(model.PipeList().Pipes[2].UniquePipeIndex, 0);
}

}  // namespace
}  // namespace unique_pipe_collection
