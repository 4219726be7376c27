/*
 * Checks renumbering and increments on small models, most of them chains built from a list of
 * junction numbers and a list of pipe numbers. The fixture connects the tag registers and scenario
 * data to the test's model, so a number can be in use without any object in the model holding it.
 * A model must be built before its objects are selected, because selecting an index with no object
 * adds nothing. Results are read back by index, so an expected list shows which object got which
 * number.
 */
#include <gtest/gtest.h>

#include "workspace/WorkspaceEditTestSupport.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace {

using workspacetest::EditTest;
using workspacetest::kBase;

// The numbers' side of the model (tag registers, scenarios) answered as the program answers it.
class Renumber : public EditTest {
protected:
    Renumber()
        : pipeTags_(&workspaceLinks_),
          jctTags_(&workspaceLinks_),
          scenarioTags_(&workspaceLinks_),
          jctScenarios_(&workspaceLinks_) {}

    // Element 0 holds the number of pipe index 1, so the result shows index order, not number
    // order.
    std::vector<int16_t> pipeNumbers() const {
        std::vector<int16_t> numbers;
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) numbers.push_back(pipe(p).Number());
        return numbers;
    }
    std::vector<int16_t> jctNumbers() const {
        std::vector<int16_t> numbers;
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) numbers.push_back(jct(j).Number());
        return numbers;
    }
    // Adds by ascending index, so three pipes give the list {0, 1, 2, 3}, with slot 0 as filler.
    void selectAll() const {
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) WORKMOD::AddJctToSelection(model, j);
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) WORKMOD::AddPipeToSelection(model, p);
    }

private:
    // Declared ahead of the four scoped links, which take its address: members are built in this
    // order and destroyed in reverse, so it outlives them.
    WorkspaceModelLinks workspaceLinks_{model};
    Link<::PipeTagRegister>::Scoped pipeTags_;
    Link<::JctTagRegister>::Scoped jctTags_;
    Link<ModelScenarioTags>::Scoped scenarioTags_;
    Link<JctScenarios>::Scoped jctScenarios_;
};

// The lowest pipe number, 7, sits in the middle of the chain, yet numbering has to begin at the
// first pipe, which held 12.
TEST_F(Renumber, ASeriesChainIsNumberedInFlowOrder) {
    buildChain({40, 41, 42, 43}, {12, 7, 30});
    selectAll();
    // A copy, because renumbering negates entries in the live list while it runs.
    const std::vector<int16_t> selectedBefore = WORKMOD::WorkspaceState().SelectedPipes;
    WORKMOD::RenumberRequest request;
    request.startWithNumber = true;
    request.startNumber = 1;
    EXPECT_EQ(WORKMOD::RenumberSelection(model, request), WORKMOD::RenumberOutcome::Done);
    EXPECT_EQ(pipeNumbers(), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{1, 2, 3, 4}));
    // The pipes' ends and the registers follow the new numbers; the selection is as it was.
    EXPECT_EQ(pipe(2).UpstreamJctLabel, 2);
    EXPECT_EQ(pipe(2).DownstreamJctLabel, 3);
    expectConnectionsConsistent();
    // The old number must be released in the register and the new one entered, or later checks for
    // free numbers would go wrong.
    EXPECT_EQ(WORKMOD::WorkspaceState().PipeTagRegister.GetTagRegIndex(12), 0);
    EXPECT_NE(WORKMOD::WorkspaceState().PipeTagRegister.GetTagRegIndex(1), 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().SelectedPipes, selectedBefore);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 4);
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) EXPECT_GT(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)], 0);
}

// With no start number given, the pipes begin at their lowest, 7. The first pipe takes it from the
// second, which gets 12 for the moment and then 17. The junctions are selected too but keep their
// numbers.
TEST_F(Renumber, IncrementAndTheLowestNumberStartAndPipesOnly) {
    buildChain({40, 41, 42, 43}, {12, 7, 30});
    selectAll();
    WORKMOD::RenumberRequest request;
    request.objects = 0;
    request.increment = 10;
    EXPECT_EQ(WORKMOD::RenumberSelection(model, request), WORKMOD::RenumberOutcome::Done);
    EXPECT_EQ(pipeNumbers(), (std::vector<int16_t>{7, 17, 27}));
    EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{40, 41, 42, 43}));
}

// Number 7 belongs to the unselected second pipe, so the first moves on to 8. Forced, the first
// takes 7 and hands its 8 to the second.
TEST_F(Renumber, ANumberHeldByAnUnselectedObjectIsSkippedUnlessSequentialIsForced) {
    buildChain({1, 2, 3}, {12, 7});
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::RenumberRequest request;
    request.objects = 0;
    request.startWithNumber = true;
    request.startNumber = 7;
    WORKMOD::RenumberSelection(model, request);
    EXPECT_EQ(pipeNumbers(), (std::vector<int16_t>{8, 7}));
    request.forceSequential = true;
    WORKMOD::RenumberSelection(model, request);
    EXPECT_EQ(pipeNumbers(), (std::vector<int16_t>{7, 8}));
    expectConnectionsConsistent();
}

// No pipe in the model has number 3, but the register lists it for another scenario, so the pipe
// gets 4.
TEST_F(Renumber, ANumberUsedOnlyInAnotherScenarioIsSkipped) {
    buildChain({1, 2}, {12});
    WORKMOD::WorkspaceState().PipeTagRegister.AddTag(3, kBase + "/Case A", 0);
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::RenumberRequest request;
    request.objects = 0;
    request.startWithNumber = true;
    request.startNumber = 3;
    WORKMOD::RenumberSelection(model, request);
    EXPECT_EQ(pipe(1).Number(), 4);
}

// The first pipe takes 30000, the largest number. The outcome changes when the second pipe finds
// nothing left, and it keeps its 7.
TEST_F(Renumber, NoNumberPastTheLargestIsGiven) {
    buildChain({1, 2, 3}, {12, 7});
    selectAll();
    WORKMOD::RenumberRequest request;
    request.objects = 0;
    request.startWithNumber = true;
    request.startNumber = 30000;
    EXPECT_EQ(WORKMOD::RenumberSelection(model, request), WORKMOD::RenumberOutcome::PastLargestNumber);
    EXPECT_EQ(pipe(1).Number(), 30000);
    EXPECT_EQ(pipe(2).Number(), 7);
    EXPECT_GT(WORKMOD::WorkspaceState().SelectedPipes[2], 0);  // the marks are cleared even so
}

TEST_F(Renumber, IncrementTextsMustBeNonZeroSixteenBitWholeNumbers) {
    const struct {
        const char* text;
        bool ok;
        int16_t value;
    } rows[] = {{"10", true, 10}, {" -1 ", true, -1}, {"+5", true, 5}, {"0", false, 0}, {"", false, 0},
                {"abc", false, 0}, {"70000", false, 0}, {"1.5", false, 0}, {"32767", true, 32767}};
    for (const auto& row : rows) {
        int16_t value = 0;
        EXPECT_EQ(WORKMOD::ReadNonZeroWholeNumber(row.text, value), row.ok) << row.text;
        // The value is compared for accepted texts alone, since a refused text leaves it
        // untouched.
        if (row.ok) {
            EXPECT_EQ(value, row.value) << row.text;
        }
    }
    // An increment of 0 never reaches the search.
    EXPECT_EQ(WORKMOD::FindValidIncrement(model, 0, false), 0);
}

// Junctions 1 to 5 raised by 10 would land on 11 to 15, in use in another scenario; raised by 20
// they reach 21 to 25, which are free.
TEST_F(Renumber, AConflictingIncrementSuggestsTheNextFreeMultiple) {
    for (int16_t n = 1; n <= 5; ++n) addTypedJct(n, 2000.0f * n, 1000);
    for (int16_t n = 11; n <= 15; ++n) WORKMOD::WorkspaceState().JctTagRegister.AddTag(n, kBase + "/Case A", 1);
    for (int16_t j = 1; j <= 5; ++j) WORKMOD::AddJctToSelection(model, j);
    EXPECT_EQ(WORKMOD::FindValidIncrement(model, 10, false), 20);
    EXPECT_EQ(WORKMOD::FindValidIncrement(model, 100, false), -1);
    EXPECT_EQ(WORKMOD::FindValidIncrement(model, 29996, false), 0);  // 5 + 29996 passes 30000
    EXPECT_EQ(WORKMOD::FindValidIncrement(model, -1, false), 0);     // 1 - 1 falls below 1
}

TEST_F(Renumber, IncrementingInPlaceMayReuseTheSelectionsOwnNumbers) {
    buildChain({1, 2, 3}, {});
    selectAll();
    EXPECT_EQ(WORKMOD::FindValidIncrement(model, 1, false), 3);
    // An assertion, so that the test stops here instead of moving numbers by an increment that was
    // refused.
    ASSERT_EQ(WORKMOD::FindValidIncrement(model, 1, true), -1);
    WORKMOD::IncrementSelectedNumbers(model, 1);
    EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{2, 3, 4}));
    ASSERT_EQ(WORKMOD::FindValidIncrement(model, -1, true), -1);
    WORKMOD::IncrementSelectedNumbers(model, -1);
    EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_NE(WORKMOD::WorkspaceState().JctTagRegister.GetTagRegIndex(1), 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().JctTagRegister.GetTagRegIndex(4), 0);
}

}  // namespace
