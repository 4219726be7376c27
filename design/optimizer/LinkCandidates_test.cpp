/*
 * Checks the candidate lists, the fillers, the link basis list and the linked pipe count against
 * small models built pipe by pipe. The fixtures add objects whose numbers are out of order, so
 * that sorting by number can be told from array order. A recording list takes the place of a
 * dialog control, and the fillers write into it. The pipe and set tests work on the open model,
 * except one that builds a second model beside it to show that the model argument decides the
 * result.
 */
#include "design/optimizer/LinkCandidates.h"

#include <gtest/gtest.h>

#include <memory>

#include "design/optimizer/PipeSizeRanges.h"
#include "files/Model.h"
#include "model/compressors/CompressorTestSupport.h"
#include "model/pipes/PipeTestSupport.h"
#include "design/optimizer/OptimizationState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "fluids/FluidsState.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace link_candidates_test {
namespace {

// A list stand-in with the four members the fillers use.
struct RecordingList {
    std::vector<Optimization::CandidateEntry> entries;
    // Counts the Clear calls, so a test can tell that each filler emptied the list before adding.
    int cleared = 0;
    void Clear() {
        entries.clear();
        ++cleared;
    }
    void AddItem(const std::string& text) { entries.push_back({text, 0}); }
    // Index of the entry added last. The fillers call it straight after AddItem to attach the item
    // data to that entry.
    int newIndex() const { return static_cast<int>(entries.size()) - 1; }
    void setItemData(int index, int32_t data) { entries[static_cast<size_t>(index)].itemData = data; }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& e : entries) t.push_back(e.text);
        return t;
    }
};

class PipeLinks : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    const Model model = OpenModel();
    // Adds a pipe with its level and link. A positive link is the number of the pipe followed, not
    // its index. Without a name the pipe keeps the one it was created with, which the expected
    // texts show as "(Pipe)".
    CPipe& pipe(int16_t number, int16_t level, int16_t link, const std::string& name = "") {
        CPipe& p = addPipe(number);
        p.OptimizeFlag = level;
        p.LinkData = link;
        if (!name.empty()) p.Name(name);
        return p;
    }
};

TEST_F(PipeLinks, LinkChoicesOfferExactlyTheirLevelsAndLinks) {
    pipe(30, 5, -1, "Main");
    pipe(12, 5, 0);
    pipe(20, 4, 0);
    pipe(7, 3, -1);   // a link basis mark at a level that is not optimized still counts for a link
    pipe(5, 2, 0);
    pipe(9, 5, -2);   // negative but not -1: no link choice
    RecordingList list;
    // An entry left from earlier use must be gone after the first fill.
    list.entries.push_back({"stale", 1});
    Optimization::ListLinkToPipes(model, list);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"7   (Pipe)", "30   (Main)"}));
    EXPECT_EQ(list.entries[1].itemData, 30);
    // Pipe 9 appears here although it was no link choice: its level 5 is enough. Pipes 7 and 5, at
    // levels 3 and 2, drop out.
    Optimization::ListDependentToPipes(model, list, -1);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"9   (Pipe)", "12   (Pipe)", "20   (Pipe)", "30   (Main)"}));
    Optimization::ListDependentToPipes(model, list, 12);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"9   (Pipe)", "20   (Pipe)", "30   (Main)"}));
    EXPECT_EQ(list.cleared, 3);
}

// The choices come from the model handed, whatever the open model holds.
TEST_F(PipeLinks, LinkChoicesAreThoseOfTheModelHanded) {
    pipe(30, 5, -1, "Main");
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    // Number 8 goes in before 7, so index order and number order differ: 8 has index 1 and 7 has
    // index 2.
    for (const int16_t number : {8, 7}) {
        CPipe& p = pipes.Pipes.emplace_back();
        // Slot 0 holds no pipe, so the count is one less than the array size and is also the new
        // pipe's index.
        pipes.NumPipes = static_cast<int16_t>(pipes.Pipes.size() - 1);
        p.PipeIndex = pipes.NumPipes;
        // Updates are suspended while the number is set, and the earlier setting is put back
        // afterwards.
        const bool was = p.SuspendUpdates(true);
        p.Number(number);
        p.SuspendUpdates(was);
        p.OptimizeFlag = 5;
        p.LinkData = -1;
    }
    const Model other = beside.model;
    std::vector<std::string> texts;
    for (const Optimization::CandidateEntry& entry : Optimization::LinkToPipeEntries(other)) texts.push_back(entry.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"7   (Pipe)", "8   (Pipe)"}));
    int16_t count = -1;
    std::vector<int16_t> indexes;
    Optimization::ListLinkBasisPipes(other, count, indexes);
    // Slot 0 is the filler; then index 2 (pipe 7) comes before index 1 (pipe 8).
    EXPECT_EQ(indexes, (std::vector<int16_t>{0, 2, 1}));
    // The open model still offers just its own pipe 30, so nothing leaked between the two models.
    ASSERT_EQ(Optimization::LinkToPipeEntries(model).size(), 1u);
    EXPECT_EQ(Optimization::LinkToPipeEntries(model)[0].itemData, 30);
}

TEST_F(PipeLinks, CountLinkedPipesLeavesOutDependentsOnlyWhenAsked) {
    pipe(1, 5, -1);
    pipe(2, 5, 1);
    pipe(3, 5, 1);
    pipe(4, 1, 2);  // a dependent case following a follower of 1
    pipe(5, 5, 0);
    // Pipes 2 and 3 link to 1 directly and pipe 4 reaches it through 2, which makes 3. Pipe 1 does
    // not count itself.
    EXPECT_EQ(Optimization::CountLinkedPipes(model, 1, false), 3);
    // Pipe 4 is at level 1 and is left out, so 2 remain.
    EXPECT_EQ(Optimization::CountLinkedPipes(model, 1, true), 2);
    EXPECT_EQ(Optimization::CountLinkedPipes(model, 5, false), 0);
    // No pipe has number 99, so its index lookup fails and the count is 0.
    EXPECT_EQ(Optimization::CountLinkedPipes(model, 99, false), 0);
}

TEST_F(PipeLinks, LinkBasisPipesAreListedOnceInNumberOrder) {
    pipe(40, 5, -1);
    pipe(10, 5, 0);
    pipe(20, 5, -3);
    int16_t count = 0;
    // The 77 is a marker: with count 0 on entry the list must come back untouched.
    std::vector<int16_t> indexes{0, 77};
    Optimization::ListLinkBasisPipes(model, count, indexes);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(indexes, (std::vector<int16_t>{0, 77}));
    count = -1;
    Optimization::ListLinkBasisPipes(model, count, indexes);
    ASSERT_EQ(count, 2);
    // Pipe 20 was added last but comes first by number, and its LinkData of -3 qualifies because
    // all negative values do.
    EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(indexes[1])].Number(), 20);
    EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(indexes[2])].Number(), 40);
}

TEST_F(PipeLinks, SetAndListFillersKeepArrayOrderWithPositions) {
    Optimization::OptimizationOf(model).PipeSizeRanges = {{}, {}};
    Optimization::OptimizationOf(model).PipeSizeRanges[0].RangeName = "Steel";
    Optimization::OptimizationOf(model).PipeSizeRanges[1].RangeName = "Copper";
    Optimization::OptimizationOf(model).CompressorLists.assign(1, {});
    Optimization::OptimizationOf(model).CompressorLists[0].ListName = "Fans";
    RecordingList list;
    Optimization::FillPipeSizeRangeCombo(model, list);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"Steel", "Copper"}));
    // "Copper" is at array index 1, so its item data is position 2.
    EXPECT_EQ(list.entries[1].itemData, 2);
    Optimization::FillCompressorListCombo(model, list);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"Fans"}));
    Optimization::FillControlValveListCombo(model, list);
    // With no control valve lists to offer, the filler still removes the "Fans" entry of the call
    // before.
    EXPECT_TRUE(list.entries.empty());
    Optimization::ClearOptimizationSets(model);
}

class CompressorLinks : public testsupport::OnTheDocumentsModel<CompressorTest> {
protected:
    const Model model = OpenModel();
};

TEST_F(CompressorLinks, OnlyLinkBasisCompressorsAreOffered) {
    auto& list = model.JunctionList().JctsOfType[17];
    // Slot 0 stays null because junctions are counted from 1.
    list.assign(1, nullptr);
    // Junction 3 has link 0 and is dropped; 8 and 2 remain and must come out as 2, 8.
    const int16_t links[] = {-1, 0, -1};
    const int16_t numbers[] = {8, 3, 2};
    for (int k = 0; k < 3; ++k) {
        auto jct = placed(numbers[k], static_cast<int16_t>(k + 1));
        compressorOf(*jct).LinkData = links[k];
        list.push_back(jct);
    }
    // The count has to be set by hand, since the candidate search goes no further than it says.
    model.JunctionList().NumJctsOfType[17] = 3;
    RecordingList combo;
    Optimization::ListLinkToCompressors(model, combo);
    ASSERT_EQ(combo.entries.size(), 2u);
    EXPECT_EQ(combo.entries[0].itemData, 2);
    EXPECT_EQ(combo.entries[1].itemData, 8);
    Optimization::ListLinkToControlValves(model, combo);
    EXPECT_TRUE(combo.entries.empty());
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
}

}  // namespace
}  // namespace link_candidates_test
