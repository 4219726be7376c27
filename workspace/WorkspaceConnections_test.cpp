#include <gtest/gtest.h>

#include <limits>

#include "model/junctions/JctTestTypes.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionServices.h"
#include "model/junctions/JunctionAdapters.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

namespace {

using workspacetest::kBase;
using workspacetest::WorkspaceTest;

class Connections : public WorkspaceTest {
protected:
    Connections() : ends_(model.JunctionList()), endsLink_(&ends_) {}

    // Junctions 1..n+1 in a row 2000 apart (icons 480 wide) and pipes 1..n from each to the next, their ends on
    // the icon centres, each junction listing its pipes (minus the number where the pipe starts).
    void buildRow(int16_t n) {
        for (int16_t k = 1; k <= n + 1; ++k) addJct(k, 2000.0f * k, 1000);
        for (int16_t k = 1; k <= n; ++k) {
            const int16_t p = addPipe(k, {{2000.0f * k + 240, 1240}, {2000.0f * (k + 1) + 240, 1240}});
            pipe(p).UpstreamJctLabel = k;
            pipe(p).UpstreamJctIndex = k;
            pipe(p).DownstreamJctLabel = static_cast<int16_t>(k + 1);
            pipe(p).DownstreamJctIndex = static_cast<int16_t>(k + 1);
            jct(k).AddPipe(static_cast<int16_t>(-k), false, true);
            jct(static_cast<int16_t>(k + 1)).AddPipe(k, false, true);
            WORKMOD::WorkspaceState().PipeTagRegister.AddTag(k, kBase, 0);
        }
        for (int16_t k = 1; k <= n + 1; ++k)
            for (int16_t at = 1; at <= jct(k).NumberOfPipes(); ++at)
                jct(k).PipeIndex(at, WORKMOD::PipeIndexByNumberIn(model.PipeList(), jct(k).PipeNumber(at)));
    }

private:
    JunctionEnds ends_;
    Link<PipeEndJunctions>::Scoped endsLink_;
};

TEST_F(Connections, PipeEndsOnTheIconSquareAreCentredAndOnesOutsideAreNot) {
    const int16_t j1 = addJct(1, 1000, 1000);
    const int16_t j2 = addJct(2, 5000, 1000);
    const int16_t p = addPipe(1, {{1480, 1480}, {5481, 1000}});  // on the corner; one unit right of the icon
    pipe(p).UpstreamJctLabel = 1;
    pipe(p).DownstreamJctLabel = 2;
    WORKMOD::CentrePipeEnds(model, p);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(1), 1240);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(1), 1240);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(2), 5481);
    EXPECT_TRUE(actions.has("pipe label 1"));
    model.WorkspacePrefs().AutoAdjust = false;
    pipe(p).Xwksp(1, 1000);
    WORKMOD::CentrePipeEnds(model, p);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(1), 1000);
    // Every end lying in one junction's icon goes to its centre.
    model.WorkspacePrefs().AutoAdjust = true;
    pipe(p).Xwksp(2, 5100);
    WORKMOD::CentrePipeEndsInJct(model, j2);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(2), 5240);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(2), 1240);
    (void)j1;
}

TEST_F(Connections, CoincidentJunctionsMoveRightAndAtTheRightEdgeDown) {
    const int16_t a = addJct(1, 1000, 1000);
    const int16_t b = addJct(2, 1000, 1000);
    EXPECT_TRUE(WORKMOD::SeparateCoincidentJct(model, b, false, false));
    EXPECT_FLOAT_EQ(jct(b).ImageLeft(), 1000);  // only tested
    EXPECT_TRUE(WORKMOD::SeparateCoincidentJct(model, b, true, false));
    EXPECT_FLOAT_EQ(jct(b).ImageLeft(), 1480);  // by the base icon size, larger than a fine grid
    EXPECT_FALSE(WORKMOD::SeparateCoincidentJct(model, a, true, false));
    model.WorkspacePrefs().GridSize = 3;
    const float edge = WORKMOD::WorkspaceState().MaxWorkspaceWidth - 500;
    const int16_t c = addJct(3, edge, 2000);
    const int16_t d = addJct(4, edge, 2000);
    EXPECT_TRUE(WORKMOD::SeparateCoincidentJct(model, d, true, false));
    EXPECT_FLOAT_EQ(jct(d).ImageLeft(), edge);
    EXPECT_FLOAT_EQ(jct(d).ImageTop(), 2960);  // by the coarse spacing, larger than the icon
    // A selected twin is passed over when asked.
    jct(c).Selected = true;
    jct(d).ImageTop(2000);
    EXPECT_FALSE(WORKMOD::SeparateCoincidentJct(model, d, true, true));
}

TEST_F(Connections, PipesNearAnIconAreFoundInOnePassForEveryListedJunction) {
    buildRow(3);  // junction k holds the ends of pipes k - 1 and k
    const int16_t far = addPipe(9, {{90000, 90000}, {91000, 90000}});
    (void)far;
    const auto near = COMPDATA::PipesNearJctIcons(model.JunctionList(), {3, 1, 42});
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(near[0], (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(near[1], (std::vector<int16_t>{1}));
    EXPECT_TRUE(near[2].empty());  // no such junction
    // What they give is what testing every pipe gives.
    const auto connections = [this](int16_t k) {
        std::vector<int16_t> tags;
        for (int16_t at = 1; at <= jct(k).NumberOfPipes(); ++at) tags.push_back(jct(k).PipeNumber(at));
        return tags;
    };
    for (int16_t k = 1; k <= 4; ++k) {
        jct(k).SetConnectedPipes(false, COMPDATA::PipesNearJctIcons(model.JunctionList(), {k})[0]);
        const std::vector<int16_t> viaNear = connections(k);
        EXPECT_FALSE(viaNear.empty()) << k;
        jct(k).SetConnectedPipes(false);
        EXPECT_EQ(connections(k), viaNear) << k;
    }
}

// A moved (selected) junction 1 meeting the junctions that stay: the index of their places gives what the scan of
// every junction gives, in every pass order the scan has.
TEST_F(Connections, TheIndexOfStillJunctionsSeparatesAMovedJunctionAsTheScanDoes) {
    struct Placed {
        float left, top;
        bool selected;
    };
    struct Case {
        const char* what;
        std::vector<Placed> jcts;  // junction 1 first: the moved one
        bool moved;
        float left, top;
    };
    const float edge = WORKMOD::WorkspaceState().MaxWorkspaceWidth - 300;
    const Case cases[] = {
        {"a lower junction on the next place is met in the same pass, a higher one in the next",
         {{1000, 1000, true}, {1480, 1000, false}, {1000, 1000, false}, {1960, 1000, false}}, true, 2440, 1000},
        {"a selected twin moves too and is passed over", {{1000, 1000, true}, {1000, 1000, true}}, false, 1000, 1000},
        {"at the right edge it moves down", {{edge, 2000, true}, {edge, 2000, false}}, true, edge, 2480},
        {"nothing on its place", {{1000, 1000, true}, {1001, 1000, false}}, false, 1000, 1000},
    };
    for (const Case& c : cases) {
        for (bool indexed : {false, true}) {
            for (int16_t k = 1; k <= static_cast<int16_t>(c.jcts.size()); ++k) {
                const Placed& placed = c.jcts[static_cast<size_t>(k - 1)];
                const int16_t j = k <= model.JunctionList().NumJcts ? k : addJct(k, placed.left, placed.top);
                jct(j).ImageLeft(placed.left);
                jct(j).ImageTop(placed.top);
                jct(j).Selected = placed.selected;
            }
            const WORKMOD::StillJctPositions still(model);
            const bool moved = indexed ? WORKMOD::SeparateCoincidentJct(model, 1, true, still)
                                       : WORKMOD::SeparateCoincidentJct(model, 1, true, true);
            EXPECT_EQ(moved, c.moved) << c.what << (indexed ? " (index)" : " (scan)");
            EXPECT_FLOAT_EQ(jct(1).ImageLeft(), c.left) << c.what << (indexed ? " (index)" : " (scan)");
            EXPECT_FLOAT_EQ(jct(1).ImageTop(), c.top) << c.what << (indexed ? " (index)" : " (scan)");
        }
        model.JunctionList().Junctions.resize(1);
        model.JunctionList().NumJcts = 0;
    }
}

// The index answers as a look at every unselected junction would: many junctions on one place, -0 and +0 as one
// place, places that differ only in one coordinate, a place nobody stands on, a place that is not a number.
TEST_F(Connections, StillJunctionsAnswerAsAScanOfEveryJunction) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, float> places[] = {{0.0f, 0.0f}, {-0.0f, 480.0f}, {480.0f, 0.0f}, {480.0f, 480.0f}, {nan, 0.0f}};
    for (int16_t k = 1; k <= 60; ++k) {
        const auto& [left, top] = places[static_cast<size_t>((k * 7) % 5)];
        addJct(k, left, top);
        jct(k).Selected = k % 4 == 0;
    }
    const WORKMOD::StillJctPositions still(model);
    const auto scan = [&](float left, float top, int16_t highest, int16_t skip) -> int16_t {
        for (int16_t k = std::min<int16_t>(highest, model.JunctionList().NumJcts); k >= 1; --k)
            if (k != skip && !jct(k).Selected && jct(k).ImageLeft() == left && jct(k).ImageTop() == top) return k;
        return 0;
    };
    const std::pair<float, float> asked[] = {{0.0f, 0.0f},   {-0.0f, 0.0f}, {0.0f, 480.0f}, {480.0f, 0.0f},
                                             {480.0f, 480.0f}, {0.0f, 1.0f}, {nan, 0.0f},    {7.0f, 7.0f}};
    for (const auto& [left, top] : asked)
        for (int16_t highest = 0; highest <= 61; ++highest)
            for (int16_t skip : {int16_t{0}, int16_t{1}, int16_t{33}, int16_t{57}, highest})
                ASSERT_EQ(still.HighestAt(left, top, highest, skip), scan(left, top, highest, skip))
                    << left << "," << top << " up to " << highest << " but " << skip;
}

TEST_F(Connections, APipeDrawnRightToLeftAlignsItsEndVertexToTheLeftEdge) {
    const int16_t p = addPipe(1, {{5000, 100}, {4000, 700}, {3000, 300}});
    WORKMOD::AddPipeToSelection(model, p);
    bool locked = false;
    WORKMOD::AlignSelectedPipes(model, locked, 0, 1000, 9000, 0, 9000);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(3), 1000);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(1), 3000);  // length kept
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(2), 4000);  // inner vertices stay
    WORKMOD::AlignSelectedPipes(model, locked, 5, 0, 9000, 0, 9000);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(3), 9000);  // dy > 0: the end goes to the bottom
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(1), 8800);
    EXPECT_FALSE(locked);
}

TEST_F(Connections, AligningWithSnappingUsesABoxSmallerByATenthOnEachSide) {
    // 1020 lies half way between grid lines 960 and 1080: the box edge 1020.1 snaps up.
    model.WorkspacePrefs().GridSize = 1;
    model.WorkspacePrefs().GridOn = true;
    const int16_t p = addPipe(1, {{2000, 240}, {2480, 240}});
    WORKMOD::AddPipeToSelection(model, p);
    bool locked = false;
    WORKMOD::AlignSelectedPipes(model, locked, 0, 1020, 9000, 0, 9000);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(1), 1080);
    model.WorkspacePrefs().GridOn = false;
    WORKMOD::AlignSelectedPipes(model, locked, 0, 1020, 9000, 0, 9000);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(1), 1020);
}

TEST_F(Connections, ALockedObjectIsNotAlignedAndIsReported) {
    const int16_t a = addJct(1, 1000, 1000);
    const int16_t b = addJct(2, 3000, 5000);
    jct(b).Locked = true;
    WORKMOD::AddJctToSelection(model, a);
    WORKMOD::AddJctToSelection(model, b);
    bool locked = false;
    WORKMOD::AlignSelectedJcts(model, locked, 2, 0, 8000, 0, 8000);
    EXPECT_TRUE(locked);
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), 7520);  // right edge less the icon
    EXPECT_FLOAT_EQ(jct(b).ImageLeft(), 3000);
    WORKMOD::AlignSelectedJcts(model, locked, 4, 0, 8000, 0, 8000);
    EXPECT_FLOAT_EQ(jct(a).ImageTop(), 3760);  // middle
    EXPECT_TRUE(actions.has("picture 1"));
    EXPECT_FALSE(actions.has("picture 2"));
}

TEST_F(Connections, RemovingAPipeMovesTheLastIntoItsSlotAndUpdatesItsJunctions) {
    buildRow(10);
    EXPECT_FALSE(WORKMOD::RemovePipe(model, 3));
    EXPECT_EQ(model.PipeList().NumPipes, 9);
    EXPECT_EQ(pipe(3).Number(), 10);
    EXPECT_EQ(pipe(3).PipeIndex, 3);
    for (int16_t j : {10, 11}) {
        const int16_t at = jct(j).PipeConnectedAt(10);
        ASSERT_GT(at, 0);
        EXPECT_EQ(jct(j).PipeIndex(at), 3) << "junction " << j;
    }
    // The removed pipe left its junctions' lists and its number is only marked deleted.
    EXPECT_EQ(jct(3).PipeConnectedAt(3), 0);
    EXPECT_EQ(jct(4).PipeConnectedAt(3), 0);
    ASSERT_NE(WORKMOD::WorkspaceState().PipeTagRegister.GetTagRegIndex(3), 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().PipeTagRegister.TagNode(WORKMOD::WorkspaceState().PipeTagRegister.GetTagRegIndex(3))->NumDeleted(), 1);
    EXPECT_TRUE(actions.has("workspace pipe 3"));
    EXPECT_TRUE(actions.has("release label 3"));
    // Removing the last pipe leaves the others where they are.
    WORKMOD::RemovePipe(model, 9);
    EXPECT_EQ(model.PipeList().NumPipes, 8);
    for (int16_t i = 1; i <= 8; ++i) EXPECT_EQ(pipe(i).PipeIndex, i);
}

TEST_F(Connections, AClosedPipeIsClosedByItselfAndTheStatusIsRecomputed) {
    buildRow(2);
    pipe(2).SpecialCondition(1);
    WORKMOD::ReconnectPipes(model, 2);
    EXPECT_EQ(pipe(2).ModelStatus, 1);
    EXPECT_EQ(pipe(2).PipeClosedBy, "P2");
    EXPECT_TRUE(actions.has("model status"));
    pipe(2).SpecialCondition(0);
    WORKMOD::ReconnectPipes(model, 2);
    EXPECT_EQ(pipe(2).ModelStatus, 0);
    EXPECT_EQ(pipe(2).PipeClosedBy, "");
}

TEST_F(Connections, PipeEndsFollowTheirSelectedJunctionsUnlessThePipeIsLocked) {
    buildRow(1);
    jct(1).ImageLeft(500);
    jct(1).Selected = true;
    bool locked = false;
    WORKMOD::MovePipeEndsToSelectedJcts(model, 1, locked, 0);
    EXPECT_FLOAT_EQ(pipe(1).Xwksp(1), 740);
    EXPECT_FLOAT_EQ(pipe(1).Xwksp(2), 4240);  // its junction is not selected
    pipe(1).Locked = CPipe::kPipeLocked;
    jct(1).ImageLeft(100);
    WORKMOD::MovePipeEndsToSelectedJcts(model, 1, locked, 0);
    EXPECT_TRUE(locked);
    EXPECT_FLOAT_EQ(pipe(1).Xwksp(1), 740);
}

TEST_F(Connections, PositionRecordsHoldIndexNumberAndPlaces) {
    buildRow(1);
    jct(2).Locked = true;
    EXPECT_EQ(WORKMOD::BuildJctPositionRecord(model, 2).substr(0, 22), "2,2,4000,1000,0,True,0");
    EXPECT_EQ(WORKMOD::BuildPipePositionRecord(model, 1), " 1,1,2,2240,1240,4240,1240");
}

TEST_F(Connections, NextFreeNumbersComeFromTheRegisters) {
    buildRow(3);
    EXPECT_EQ(WORKMOD::GetNextFreePipeNumber(model, 0), 4);
    EXPECT_EQ(WORKMOD::GetNextFreePipeNumber(model, 2), 4);
    EXPECT_EQ(WORKMOD::GetNextFreePipeNumber(model, 8), 8);
}

TEST_F(Connections, UpdatingAllConnectionsFindsEndJunctionsAndCentresTheEnds) {
    JctTypeFactory::Scoped branchType(1, &MakeGenericTestType<1>);
    addJct(1, 1000, 1000, 1);
    addJct(2, 5000, 1000, 1);
    const int16_t p = addPipe(1, {{1100, 1100}, {5400, 1300}});
    WORKMOD::UpdateAllPipeConnections(model);
    EXPECT_EQ(pipe(p).UpstreamJctLabel, 1);
    EXPECT_EQ(pipe(p).DownstreamJctLabel, 2);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(1), 1240);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(2), 1240);
    EXPECT_EQ(jct(1).PipeConnectedAt(1), 1);
    // Without automatic adjustment nothing is touched.
    model.WorkspacePrefs().AutoAdjust = false;
    pipe(p).Xwksp(1, 1100);
    WORKMOD::UpdateAllPipeConnections(model);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(1), 1100);
}

// After a move most ends are still in their junctions' icons; an end that left its icon, late in the pipe list,
// still finds the icon it now lies in and leaves the one it was in.
TEST_F(Connections, UpdatingAllConnectionsFollowsAnEndIntoAnotherIcon) {
    JctTypeFactory::Scoped branchType(1, &MakeGenericTestType<1>);
    addJct(1, 1000, 1000, 1);
    addJct(2, 5000, 1000, 1);
    addJct(3, 9000, 1000, 1);
    const int16_t first = addPipe(1, {{1240, 1240}, {5240, 1240}});
    const int16_t last = addPipe(2, {{5240, 1240}, {1240, 1240}});
    WORKMOD::UpdateAllPipeConnections(model);
    ASSERT_EQ(pipe(last).DownstreamJctLabel, 1);
    pipe(last).Xwksp(2, 9100);
    pipe(last).Ywksp(2, 1100);
    WORKMOD::UpdateAllPipeConnections(model);
    EXPECT_EQ(pipe(first).UpstreamJctLabel, 1);
    EXPECT_EQ(pipe(first).DownstreamJctLabel, 2);
    EXPECT_EQ(pipe(last).UpstreamJctLabel, 2);
    EXPECT_EQ(pipe(last).DownstreamJctLabel, 3);
    EXPECT_FLOAT_EQ(pipe(last).Xwksp(2), 9240);
    EXPECT_EQ(jct(3).PipeConnectedAt(2), 1);
    EXPECT_EQ(jct(1).PipeConnectedAt(2), 0);
}

TEST_F(Connections, APastedTeeTakesItsSourcesPipePositionsWithTheNewPipes) {
    JctTypeFactory::Scoped teeType(7, &MakeGenericTestType<7>);
    // Source tee J1 with P1 ending at it and P2, P3 leaving it; its positions hold P3, P1, P2.
    const auto tee = [&](int16_t number, float left) {
        const int16_t j = addJct(number, left, 0, 7);
        return j;
    };
    const auto threePipes = [&](int16_t first, float left) {
        const float c = left + 240;
        addPipe(first, {{c - 2000, 240}, {c, 240}});
        addPipe(static_cast<int16_t>(first + 1), {{c, 240}, {c + 2000, 240}});
        addPipe(static_cast<int16_t>(first + 2), {{c, 240}, {c, 2000}});
    };
    const int16_t source = tee(1, 0);
    threePipes(1, 0);
    jct(source).SetConnectedPipes(false);
    ASSERT_TRUE(jct(source).ReorderPipes(3, {0, -3, 1, -2}));
    // The copy: tee J2 and pipes 11 to 13 copied from 1 to 3.
    const int16_t copy = tee(2, 10000);
    threePipes(11, 10000);
    WORKMOD::ReconnectPastedObjects(model, {0, 1}, 1, {0, 1, 2, 3}, 3);
    EXPECT_EQ(jct(copy).PipeNumber(1), -13);
    EXPECT_EQ(jct(copy).PipeNumber(2), 11);
    EXPECT_EQ(jct(copy).PipeNumber(3), -12);
    // Every new pipe found its junctions again.
    EXPECT_EQ(pipe(4).DownstreamJctLabel, 2);
    EXPECT_EQ(pipe(5).UpstreamJctLabel, 2);
}

// Aligning, clamping and recording the selection handed a model other than the one in use move and read that
// model's junctions at the selected positions; the model in use's junction at the same position stays put.
class ConnectionsOfASecondModel : public Connections, protected workspacetest::SecondModel {};

TEST_F(ConnectionsOfASecondModel, SelectedJunctionsAreMovedAndRecordedInTheModelHanded) {
    const int16_t a = addJct(1, 1000, 1000);
    workspacetest::appendJct(junctions, 9, 2000, 6000);
    CJctCommon& heldJct = *junctions.Junctions[1];
    WORKMOD::AddJctToSelection(model, a);  // position 1, in both models
    bool locked = false;
    WORKMOD::AlignSelectedJcts(held, locked, 2, 0, 8000, 0, 8000);
    EXPECT_FALSE(locked);
    EXPECT_FLOAT_EQ(heldJct.ImageLeft(), 7520);  // right edge less the icon
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), 1000);

    heldJct.ImageTop(-50);
    jct(a).ImageTop(-50);
    WORKMOD::ClampJctToWorkspace(held, 1);
    EXPECT_FLOAT_EQ(heldJct.ImageTop(), 0);
    EXPECT_FLOAT_EQ(jct(a).ImageTop(), -50);

    EXPECT_TRUE(WORKMOD::BuildJctPositionRecord(held, 1).starts_with("1,9,7520,0,0,False,")) << WORKMOD::BuildJctPositionRecord(held, 1);
    EXPECT_TRUE(WORKMOD::BuildJctPositionRecord(model, 1).starts_with("1,1,1000,-50,0,False,")) << WORKMOD::BuildJctPositionRecord(model, 1);
}

}  // namespace
