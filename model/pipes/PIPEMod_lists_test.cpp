#include "model/pipes/PIPEMod_lists.h"

#include <gtest/gtest.h>

#include <tuple>

#include "model/pipes/PipeSelectionLinks.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/CPipe.h"

namespace {

class PipeListRoutines : public pipetest::PipeModelTest {};

class FakeSelection : public PipeSelectionWorkspace {
public:
    std::vector<int16_t> selected;
    std::vector<std::string> calls;
    std::vector<int16_t> SelectedPipeIndexes() const override { return selected; }
    void SelectOnlyPipes(const std::vector<int16_t>& pipes) override {
        selected = pipes;
        calls.push_back("select " + std::to_string(pipes.size()));
    }
    void DeleteSelection(bool withUndo) override { calls.push_back(withUndo ? "delete undo" : "delete"); }
    void SetSelectionCount(int16_t count) override { calls.push_back("count " + std::to_string(count)); }
};

TEST_F(PipeListRoutines, NextAndPreviousWrapAroundByNumber) {
    addPipe(7);
    addPipe(3);
    addPipe(12);
    struct Case {
        int16_t from, signedDirection, to;
    } cases[] = {{7, 1, 12}, {12, 1, 3}, {3, 1, 7}, {3, -1, 12}, {12, -1, 7}, {7, -1, 3}};
    for (const auto& c : cases) {
        const int16_t index = WORKMOD::PipeIndexByNumberIn(pipeList, c.from);
        const int16_t found = PIPEMod::GetAdjacentPipeIndex(pipeList, static_cast<int16_t>(c.signedDirection * index));
        ASSERT_GT(found, 0);
        EXPECT_EQ(pipeList.Pipes[found].Number(), c.to) << c.from << " dir " << c.signedDirection;
    }
}

TEST_F(PipeListRoutines, NextStopsAtTheFollowingNumberAndHighNumbersOnlyThen) {
    addPipe(5);
    addPipe(9);
    addPipe(6);
    addPipe(30001);
    EXPECT_EQ(pipeList.Pipes[PIPEMod::GetAdjacentPipeIndex(pipeList, 1)].Number(), 6);
    // Nothing below 30000 follows 9: wrap to the smallest number rather than stepping to 30001.
    EXPECT_EQ(pipeList.Pipes[PIPEMod::GetAdjacentPipeIndex(pipeList, 2)].Number(), 5);
    EXPECT_EQ(PIPEMod::GetAdjacentPipeIndex(pipeList, 0), 0);
}

TEST_F(PipeListRoutines, DrawWidthOwnSettingAndDiameterRange) {
    WorkspacePreferences prefs;
    CPipe& own = addPipe(1);
    own.PipeThickness = 4;
    EXPECT_EQ(PIPEMod::GetPipeDiameterDrawWidth(pipeList, prefs, 1, 0.5f), 2);

    // The model's range follows its pipes: 0.5 ft to 1.5 ft.
    for (auto [number, inches] : {std::pair<int16_t, float>{3, 6}, {4, 18}}) {
        CPipe& bound = addPipe(number);
        bound.ID(inches);
        bound.IDUnits("inches");
    }
    prefs.PipeThickness = 5;
    prefs.VaryThickness = 1;
    CPipe& pipe = addPipe(2);
    pipe.PipeThickness = -1;
    pipe.ID(12);
    pipe.IDUnits("inches");
    PIPEMod::RefreshPipeDiameterRange(pipeList, prefs);
    ASSERT_NEAR(prefs.MinPipeDiameterFeet, 0.5, 1e-6);
    ASSERT_NEAR(prefs.MaxPipeDiameterFeet, 1.5, 1e-6);
    const int16_t index = WORKMOD::PipeIndexByNumberIn(pipeList, 2);
    struct Case {
        float inches, zoom;
        int16_t width;
    } cases[] = {{12, 1, 3}, {12, 2, 6}, {6, 1, 1}, {18, 1, 5}, {12, 0.1f, 1}};
    for (const auto& c : cases) {
        pipe.ID(c.inches);
        EXPECT_EQ(PIPEMod::GetPipeDiameterDrawWidth(pipeList, prefs, index, c.zoom), c.width) << c.inches << " at " << c.zoom;
    }
    pipe.IDUnits("None");
    EXPECT_EQ(PIPEMod::GetPipeDiameterDrawWidth(pipeList, prefs, index, 1), 5);
}

TEST_F(PipeListRoutines, DrawWidthOverTheUsersRange) {
    WorkspacePreferences prefs;
    prefs.PipeThickness = 3;
    prefs.VaryThickness = 2;
    prefs.ThicknessMinDiameter = 0;
    prefs.ThicknessMaxDiameter = 2;
    prefs.ThicknessMinWidth = 2;
    prefs.ThicknessMaxWidth = 6;
    CPipe& pipe = addPipe(1);
    pipe.PipeThickness = -1;
    pipe.ID(12);
    pipe.IDUnits("inches");
    // step 0.5 ft: 1.2 ft is band Int(2.4) + 1 = 3; beyond the range clamps to 6, below to 2.
    for (auto [id, width] : {std::pair{1.2, 3}, {10.0, 6}, {0.1, 2}}) {
        pipe.ID(static_cast<float>(12 * id));
        EXPECT_EQ(PIPEMod::GetPipeDiameterDrawWidth(pipeList, prefs, 1, 1), width) << id;
    }
    prefs.ThicknessMaxWidth = 2;  // no span: the default width
    EXPECT_EQ(PIPEMod::GetPipeDiameterDrawWidth(pipeList, prefs, 1, 1), 3);
}

TEST(PipeListTexts, AreaRatioAngleAndQuantity) {
    EXPECT_FLOAT_EQ(PIPEMod::ParseAreaRatio("Contraction ar=0.5\tx"), 0.5f);
    EXPECT_FLOAT_EQ(PIPEMod::ParseAreaRatio("Contraction AR= 0.25 Angle=30\t2"), 0.25f);
    EXPECT_EQ(PIPEMod::ParseAreaRatio("Contraction AR=0.5"), 0.0f);
    EXPECT_EQ(PIPEMod::ParseAreaRatio("Elbow\t2"), 0.0f);
    EXPECT_EQ(PIPEMod::ParseAngle("Cone AR=0.5 Angle=30 \t2"), 30);
    EXPECT_EQ(PIPEMod::ParseAngle("Cone Angle=45"), 0);
    EXPECT_EQ(PIPEMod::ParseLossListEntry("Elbow\tK=0.3\t 4 "), 4);
    EXPECT_EQ(PIPEMod::ParseLossListEntry("Elbow"), 0);
    EXPECT_EQ(PIPEMod::ParseLossListEntry(""), 0);
}

TEST(PipeListTexts, SummaryEntryToCategoryTab) {
    struct Case {
        bool current;
        int32_t data;
        int16_t catalogCategory, tab;
    } cases[] = {{false, 5, 1, 0}, {true, 0, 1, 0},   {true, -9001, -1, 5}, {true, -3, -1, 3}, {true, -6, -1, 7},
                 {true, -5, -1, 6}, {true, 12, 2, 2}, {true, 12, 7, 0},     {true, 12, 0, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(PIPEMod::LossSummaryTabForItemData(c.current, c.data, c.catalogCategory), c.tab) << c.data;
}

TEST_F(PipeListRoutines, CountsSelectionAndZeroLengthPipes) {
    addPipe(1).OptimizeFlag = 2;
    addPipe(2, 10, 10, 10, 10).OptimizeFlag = 1;
    addPipe(3, 5, 5, 5, 5).SetPipeLossString("800:1:2.5:-1");
    EXPECT_EQ(PIPEMod::CountPipesToOptimize(pipeList), 1);
    EXPECT_TRUE(PIPEMod::PipeHasLosses(pipeList, 3));
    EXPECT_FALSE(PIPEMod::PipeHasLosses(pipeList, 1));
    EXPECT_FALSE(PIPEMod::IsPipeInSelection(3));

    FakeSelection selection;
    Link<PipeSelectionWorkspace>::Scoped scope(&selection);
    selection.selected = {1, 3};
    EXPECT_TRUE(PIPEMod::IsPipeInSelection(3));
    EXPECT_FALSE(PIPEMod::IsPipeInSelection(2));
    PIPEMod::DeleteZeroLengthPipes(pipeList);
    EXPECT_EQ(selection.selected, (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(selection.calls, (std::vector<std::string>{"select 2", "delete undo", "count 0"}));
}

// A list other than the model in use's: each routine reads the pipes it is handed.
TEST_F(PipeListRoutines, RoutinesReadTheListHandedNotTheModelInUse) {
    WorkspacePreferences prefs;
    addPipe(1).OptimizeFlag = 2;
    addPipe(2);
    PipeListModuleState other;
    for (auto [number, optimize, losses] : {std::tuple<int16_t, int16_t, bool>{20, 1, true}, {10, 2, false}, {30, 2, false}}) {
        CPipe& pipe = other.Pipes.emplace_back();
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(number);
        pipe.SuspendUpdates(was);
        pipe.OptimizeFlag = optimize;
        pipe.PipeThickness = 7;
        if (losses) pipe.SetPipeLossString("800:1:2.5:-1");
    }
    other.NumPipes = 3;
    other.Pipes[2].AddVertex(0, 5, 5, 0);
    other.Pipes[2].AddVertex(0, 5, 5, 0);
    // Number 20 at position 1 steps to 30 (position 3) and back to 10 (position 2); the model in use has no 30.
    EXPECT_EQ(PIPEMod::GetAdjacentPipeIndex(other, 1), 3);
    EXPECT_EQ(PIPEMod::GetAdjacentPipeIndex(other, -1), 2);
    EXPECT_EQ(PIPEMod::CountPipesToOptimize(other), 2);
    EXPECT_TRUE(PIPEMod::PipeHasLosses(other, 1));
    EXPECT_FALSE(PIPEMod::PipeHasLosses(pipeList, 1));
    EXPECT_EQ(PIPEMod::GetPipeDiameterDrawWidth(other, prefs, 2, 1), 7);

    FakeSelection selection;
    Link<PipeSelectionWorkspace>::Scoped scope(&selection);
    // Only the other model has a pipe of zero length, at position 2.
    PIPEMod::DeleteZeroLengthPipes(other);
    EXPECT_EQ(selection.selected, (std::vector<int16_t>{2}));
    EXPECT_EQ(selection.calls, (std::vector<std::string>{"select 1", "delete undo", "count 0"}));
}

TEST_F(PipeListRoutines, NoZeroLengthPipeLeavesTheSelectionAlone) {
    addPipe(1);
    FakeSelection selection;
    Link<PipeSelectionWorkspace>::Scoped scope(&selection);
    PIPEMod::DeleteZeroLengthPipes(pipeList);
    EXPECT_TRUE(selection.calls.empty());
}

}  // namespace
