/*
 * Checks how the selection of pipes, junctions and annotations is kept in two places: a Selected
 * flag on the object, and 1-based index lists in WorkspaceState that BuildSelectionLists rebuilds
 * from the flags. The tests fill a model through add helpers, call the selection and list
 * functions, then compare flags, lists and the entries logged in actions. An index is an object's
 * position in the model, while its number is a label; groups store numbers and the lists hold
 * indexes. Two tests follow pipes joined in series, and the last one repeats the selection calls
 * on a second model.
 */
#include <gtest/gtest.h>

#include "workspace/WorkspaceTestSupport.h"
#include "workspace/WorkspaceState.h"

namespace {

using workspacetest::WorkspaceTest;
using Selection = WorkspaceTest;

// Copies slots 1 to count, since slot 0 of an index list is unused: {0, 2, 1} with count 2 gives
// {2, 1}. The list must hold at least count + 1 elements because operator[] does not check the
// bound. A count of 0 reads nothing, so the list may then be empty.
std::vector<int16_t> entries(const std::vector<int16_t>& list, int16_t count) {
    std::vector<int16_t> result;
    for (int16_t i = 1; i <= count; ++i) result.push_back(list[static_cast<size_t>(i)]);
    return result;
}

// The flags are set directly, without the Add...ToSelection calls, so the lists can only come from
// the rebuild. One junction, one pipe and one annotation survive, which makes the total of 3. The
// hidden objects must lose their flags too, or flags and lists would disagree.
TEST_F(Selection, RebuildingKeepsShownSelectedObjectsAndUnflagsHiddenOnes) {
    const int16_t shown = addJct(1, 0, 0);
    const int16_t hidden = addJct(2, 1000, 0);
    jct(hidden).ShowOnWorkspace = 0;
    const int16_t p = addPipe(5, {{0, 0}, {100, 0}});
    jct(shown).Selected = jct(hidden).Selected = pipe(p).Selected = true;
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model).Selected = true;
    CAnnotation& notShown = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    notShown.Selected = true;
    notShown.Hidden = true;
    WORKMOD::BuildSelectionLists(model);
    EXPECT_EQ(entries(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts), std::vector<int16_t>{shown});
    EXPECT_EQ(entries(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes), std::vector<int16_t>{p});
    EXPECT_EQ(entries(WORKMOD::WorkspaceState().SelectedAnnotations, WORKMOD::WorkspaceState().NumSelectedAnnotations), std::vector<int16_t>{1});
    EXPECT_FALSE(jct(hidden).Selected);
    EXPECT_FALSE(notShown.Selected);
    EXPECT_EQ(WORKMOD::GetNumSelectedObjects(), 3);
}

// The second argument sets how far the deselection goes: -1 empties the lists and leaves the
// flags, 0 clears both. Because the flags survive -1, a rebuild brings the same two objects back.
TEST_F(Selection, DeselectingTheListsOnlyKeepsTheFlagsForARebuild) {
    const int16_t j = addJct(1, 0, 0);
    const int16_t p = addPipe(5, {{0, 0}, {100, 0}});
    WORKMOD::AddJctToSelection(model, j);
    WORKMOD::AddPipeToSelection(model, p);
    WORKMOD::DeselectAllObjects(model, -1);
    EXPECT_EQ(WORKMOD::GetNumSelectedObjects(), 0);
    EXPECT_TRUE(WORKMOD::WorkspaceState().SelectedPipes.empty());
    EXPECT_TRUE(jct(j).Selected);
    EXPECT_TRUE(pipe(p).Selected);
    // This absence has to be checked before the full deselection below, which writes this very
    // entry to the log.
    EXPECT_FALSE(actions.has("redraw -1 1 1 deselected"));
    WORKMOD::BuildSelectionLists(model);
    EXPECT_EQ(WORKMOD::GetNumSelectedObjects(), 2);
    // A full deselection clears the flags and redraws each object as deselected.
    WORKMOD::DeselectAllObjects(model, 0);
    EXPECT_FALSE(jct(j).Selected);
    EXPECT_FALSE(pipe(p).Selected);
    EXPECT_TRUE(actions.has("redraw -1 1 1 deselected"));
    EXPECT_TRUE(actions.has("redraw -1 2 1 deselected"));
    EXPECT_TRUE(actions.has("caption 1110 Specia&l Conditions"));
    EXPECT_TRUE(actions.has("hide handles"));
}

// The object is passed as a signed index, positive for a junction and negative for a pipe. A last
// argument of 0 replaces the selection, and -1 adds to it.
TEST_F(Selection, SelectingOneObjectSetsTheToolsFromIt) {
    const int16_t j = addJct(1, 0, 0);
    const int16_t p = addPipe(5, {{0, 0}, {100, 0}});
    pipe(p).Locked = CPipe::kPipeLocked;
    // The junction goes first so that the pipe's call has something to deselect. It must then lose
    // both its flag and its list entry.
    WORKMOD::SelectSingleObject(model, j, 0);
    WORKMOD::SelectSingleObject(model, static_cast<int16_t>(-p), 0);
    EXPECT_FALSE(jct(j).Selected);
    EXPECT_EQ(entries(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes), std::vector<int16_t>{p});
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 0);
    // The state of 1 comes from the pipe locked above, the only object selected at this point.
    EXPECT_EQ(WORKMOD::WorkspaceState().LockToolState, 1);
    EXPECT_TRUE(actions.has("handles 1"));
    // Keeping the selection: the junction joins without the pipe losing its flag.
    WORKMOD::SelectSingleObject(model, j, -1);
    EXPECT_TRUE(pipe(p).Selected);
    EXPECT_TRUE(jct(j).Selected);
}

// Pipes 10 to 13 get indexes 1 to 4, so number 12 is at index 3. Junctions store the pipes that
// arrive at them as negative numbers, so the pipe lookup has to ignore the sign; a junction lookup
// does not, and -12 finds nothing. The result 0 means not found, as indexes start at 1.
TEST_F(Selection, LookupsByNumberTakeThePipeNumbersMagnitudeOnly) {
    for (int16_t n = 10; n <= 13; ++n) addPipe(n, {{0, 0}, {100, 0}});
    addJct(12, 0, 0);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(model.PipeList(), -12), 3);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(model.PipeList(), 12), 3);
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(model.JunctionList(), -12), 0);
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(model.JunctionList(), 12), 1);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(model.PipeList(), 0), 0);
}

// Pipe indexes 1, 2 and 3 carry the numbers 30, 10 and 20, and junction indexes 1 and 2 carry 9
// and 3, so index, selection and number order can be told apart. The integer after the model is
// the mode, and the bool asks for sorting by number.
TEST_F(Selection, IndexListsFollowTheirModeAndSortByNumber) {
    const int16_t p1 = addPipe(30, {{0, 0}, {100, 0}});
    const int16_t p2 = addPipe(10, {{0, 0}, {100, 0}});
    const int16_t p3 = addPipe(20, {{0, 0}, {100, 0}});
    pipe(p2).ShowOnWorkspace = 0;
    const int16_t j1 = addJct(9, 0, 0);
    const int16_t j2 = addJct(3, 0, 0);
    WORKMOD::AddPipeToSelection(model, p3);
    WORKMOD::AddPipeToSelection(model, p1);
    WORKMOD::AddJctToSelection(model, j2);
    WORKMOD::AddJctToSelection(model, j1);
    std::vector<int16_t> list;
    int16_t count = 0;
    // Mode 1 takes the selected objects. Unsorted pipes keep the order in which they were
    // selected, but unsorted junctions come in index order even though j2 was selected first.
    WORKMOD::BuildPipeIndexList(model, 1, list, count, false);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{p3, p1}));  // selection order
    WORKMOD::BuildJctIndexList(model, 1, list, count, false);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{j1, j2}));  // index order
    WORKMOD::BuildPipeIndexList(model, 1, list, count, true);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{p3, p1}));  // 20 before 30
    WORKMOD::BuildJctIndexList(model, 1, list, count, true);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{j2, j1}));  // 3 before 9
    // Mode 0 also takes the hidden p2, whose number 10 puts it first.
    WORKMOD::BuildPipeIndexList(model, 0, list, count, true);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{p2, p3, p1}));
    // Mode 5 leaves out p2 because it is not shown, and gives index order when unsorted.
    WORKMOD::BuildPipeIndexList(model, 5, list, count, false);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{p1, p3}));
    pipe(p1).KbaseComponentType = 4;
    pipe(p3).KbaseComponentType = 6;
    // Modes 3 and 4 filter on KbaseComponentType. Mode 3 with 4 takes p1, whose type is 4. Mode 4
    // with 5 takes p3, whose type is 6, so it does not test for equality.
    WORKMOD::BuildPipeIndexList(model, 3, list, count, false, int32_t{4});
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{p1}));
    WORKMOD::BuildPipeIndexList(model, 4, list, count, false, int32_t{5});
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{p3}));
}

// Mode 8 finds a group by name and turns its member numbers into model indexes. Pipe 7 is at index
// 1 and pipe 3 at index 2; the group yields 3 before 7 although 7 was added first, hence {2, 1}
// with sorting off. Junction 99 has no index and is left out, not listed as 0.
TEST_F(Selection, AGroupModeListTakesTheGroupsMembersAndAnUnknownNameGivesNothing) {
    addPipe(7, {{0, 0}, {100, 0}});
    addPipe(3, {{0, 0}, {100, 0}});
    addJct(4, 0, 0);
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Line"));
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(7);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(3);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddJct(4);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddJct(99);  // not in the model
    // Stale contents and a wrong count go in, so the builder has to replace both and not append.
    std::vector<int16_t> list{0, 5, 5};
    int16_t count = 9;
    WORKMOD::BuildPipeIndexList(model, 8, list, count, false, std::string("Line"));
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{2, 1}));  // group order: numbers 3, 7
    WORKMOD::BuildJctIndexList(model, 8, list, count, false, std::string("Line"));
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{1}));
    // The outputs still hold the junction result from above. An unknown name must reset them, or
    // the caller would go on with the previous group's members.
    WORKMOD::BuildPipeIndexList(model, 8, list, count, false, std::string("No Such Group"));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(list.empty());
    // A type filter drops junctions of other types, in group mode too.
    WORKMOD::BuildJctIndexList(model, 8, list, count, false, std::string("Line"), 7);
    EXPECT_EQ(count, 0);
}

// Annotation 1 is plain, 2 is hidden and 3 has OwnerForm 2. Mode 0 takes all three, mode 6 drops
// the hidden one, and mode 5 drops the one with OwnerForm 2 as well.
TEST_F(Selection, AnnotationListsByMode) {
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model).Hidden = true;
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model).OwnerForm = 2;
    std::vector<int16_t> list;
    int16_t count = 0;
    WORKMOD::BuildAnnotationIndexList(model, 0, list, count);
    EXPECT_EQ(count, 3);
    WORKMOD::BuildAnnotationIndexList(model, 5, list, count);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{1}));
    WORKMOD::BuildAnnotationIndexList(model, 6, list, count);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{1, 3}));
    // Adding to the selection has to set the flag as well as the list entry. Mode 2 stays empty
    // even with annotation 3 selected.
    WORKMOD::AddAnnotationToSelection(OpenModel(), 3);
    WORKMOD::BuildAnnotationIndexList(model, 1, list, count);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{3}));
    EXPECT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(3)->Selected);
    WORKMOD::BuildAnnotationIndexList(model, 2, list, count);
    EXPECT_EQ(count, 0);
}

// Kind 2 is a pipe and kind 1 a junction. Tags are compared whole, because a plain substring
// search would find P1 in P12 and J3 in J31.
TEST_F(Selection, AClosedByTextHoldsWholeTagsOnly) {
    const struct {
        int16_t kind, number;
        const char* text;
        bool closed;
    } cases[] = {
        {2, 1, "P12", false},      // pipe 1 is not closed by what closed pipe 12
        {2, 12, "P12", true},
        {2, 1, "J3, P1", true},
        {2, 1, "p1", true},        // letter case ignored
        {1, 1, "P1", false},       // a junction's tag is J
        {1, 3, "J3, P1", true},
        {1, 3, "J31", false},
    };
    // One assertion serves the whole table, so the number and text go into the message to identify
    // the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(WORKMOD::IsClosedByObject(c.kind, c.number, c.text), c.closed) << c.number << " in " << c.text;
}

// The search runs upstream from P3. J3 joins P2 and P3, and J2 joins P1 and P2, so both are
// passed; J1 has three pipes and ends the chain.
TEST_F(Selection, ASeriesChainStartsWhereTheJunctionsStopJoiningTwoPipes) {
    // J1 (three pipes) - P1 - J2 - P2 - J3 - P3 - J4 (dead end, one pipe); the chain of P3 starts at P1 and J1.
    const int16_t j1 = addJct(1, 0, 0);
    const int16_t j2 = addJct(2, 1000, 0);
    const int16_t j3 = addJct(3, 2000, 0);
    addJct(4, 3000, 0);
    // Records a connection on both sides: the pipe keeps its junction labels, and each junction
    // keeps the pipe number, positive where the pipe leaves and negative where it arrives. The
    // junctions must be added first, since the lookup gives 0 for a number it cannot find.
    const auto link = [&](int16_t number, int16_t up, int16_t down) {
        const int16_t p = addPipe(number, {{0, 0}, {100, 0}});
        pipe(p).UpstreamJctLabel = up;
        pipe(p).DownstreamJctLabel = down;
        jct(WORKMOD::JctIndexByNumberIn(model.JunctionList(), up)).AddPipe(number, false, true);
        jct(WORKMOD::JctIndexByNumberIn(model.JunctionList(), down)).AddPipe(static_cast<int16_t>(-number), false, true);
        return p;
    };
    link(1, 1, 2);
    link(2, 2, 3);
    const int16_t p3 = link(3, 3, 4);
    // Pipes 8 and 9 are not in the model; their numbers only raise J1's count to three.
    jct(j1).AddPipe(8, false, true);
    jct(j1).AddPipe(9, false, true);
    int16_t first = 0, at = 0;
    COMPDATA::FindSeriesChainStart(model, p3, first, at);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(at, j1);
    (void)j2;
    (void)j3;
}

// Each junction joins exactly two pipes, so none of them stops the search. From P1 it passes J1,
// P3, J3, P2 and J2 and is back at P1, where it must recognise the starting pipe or circle without
// end.
TEST_F(Selection, AClosedRingOfPipesEndsAtTheStartingPipeAndItsDownstreamJunction) {
    addJct(1, 0, 0);
    const int16_t j2 = addJct(2, 1000, 0);
    addJct(3, 2000, 0);
    const auto link = [&](int16_t number, int16_t up, int16_t down) {
        const int16_t p = addPipe(number, {{0, 0}, {100, 0}});
        pipe(p).UpstreamJctLabel = up;
        pipe(p).DownstreamJctLabel = down;
        jct(WORKMOD::JctIndexByNumberIn(model.JunctionList(), up)).AddPipe(number, false, true);
        jct(WORKMOD::JctIndexByNumberIn(model.JunctionList(), down)).AddPipe(static_cast<int16_t>(-number), false, true);
        return p;
    };
    const int16_t p1 = link(1, 1, 2);
    link(2, 2, 3);
    link(3, 3, 1);
    int16_t first = 0, at = 0;
    COMPDATA::FindSeriesChainStart(model, p1, first, at);
    EXPECT_EQ(first, p1);
    EXPECT_EQ(at, j2);
}

// The selection handed a model other than the one in use: its lists, flags and number order are that model's, and
// the model in use keeps its own flags.
class SelectionOfASecondModel : public WorkspaceTest, protected workspacetest::SecondModel {};

// Positions differ between the two models so that a read from the wrong one shows: the selected
// junction is index 2 here but index 1 in the model in use.
TEST_F(SelectionOfASecondModel, ListsFlagsAndOrderAreThoseOfTheModelHanded) {
    // The model in use: pipe 1 and junction 1, both selected. The second model: pipes 9, 4 and 7 and junctions 30
    // and 20, its first and last pipe and its second junction selected.
    const int16_t usedPipe = addPipe(1, {{0, 0}, {100, 0}});
    const int16_t usedJct = addJct(1, 0, 0);
    pipe(usedPipe).Selected = jct(usedJct).Selected = true;
    for (int16_t number : {9, 4, 7}) workspacetest::appendPipe(pipes, number, {{0, 0}, {100, 0}});
    for (int16_t number : {30, 20}) workspacetest::appendJct(junctions, number, 0, 0);
    pipes.Pipes[1].Selected = pipes.Pipes[3].Selected = true;
    junctions.Junctions[2]->Selected = true;

    WORKMOD::BuildSelectionLists(held);
    EXPECT_EQ(entries(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes), (std::vector<int16_t>{1, 3}));
    EXPECT_EQ(entries(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts), std::vector<int16_t>{2});
    std::vector<int16_t> list;
    int16_t count = 0;
    WORKMOD::BuildPipeIndexList(held, 1, list, count, true);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{3, 1}));  // 7 before 9
    WORKMOD::BuildJctIndexList(held, 0, list, count, true);
    EXPECT_EQ(entries(list, count), (std::vector<int16_t>{2, 1}));  // 20 before 30
    // Numbers 4 and 20 exist only in the second model, both at index 2, so a lookup in the model
    // in use would find neither.
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(held).GroupManager.AddGroup("Line"));
    WORKMOD::WorkspaceContentOf(held).GroupManager.Group(1)->AddPipe(4);
    WORKMOD::WorkspaceContentOf(held).GroupManager.Group(1)->AddJct(20);
    WORKMOD::BuildPipeIndexList(held, 8, list, count, false, std::string("Line"));
    EXPECT_EQ(entries(list, count), std::vector<int16_t>{2});
    WORKMOD::BuildJctIndexList(held, 8, list, count, false, std::string("Line"));
    EXPECT_EQ(entries(list, count), std::vector<int16_t>{2});

    // Selecting one object first deselects the rest of the model handed.
    WORKMOD::SelectSingleObject(held, -2, 0);
    EXPECT_TRUE(pipes.Pipes[2].Selected);
    EXPECT_FALSE(pipes.Pipes[1].Selected);
    EXPECT_FALSE(pipes.Pipes[3].Selected);
    EXPECT_FALSE(junctions.Junctions[2]->Selected);
    EXPECT_EQ(entries(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes), std::vector<int16_t>{2});
    // This call takes the plain positive index, and must clear the flag and the list entry
    // together.
    WORKMOD::DeselectPipe(held, 2);
    EXPECT_FALSE(pipes.Pipes[2].Selected);
    EXPECT_EQ(WORKMOD::GetNumSelectedObjects(), 0);

    // These flags were set before the rebuild, the single selection and the deselection on the
    // second model, and must outlast them.
    EXPECT_TRUE(pipe(usedPipe).Selected);
    EXPECT_TRUE(jct(usedJct).Selected);
}

}  // namespace
