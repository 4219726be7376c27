#include <gtest/gtest.h>

#include "files/Model.h"

#include <cmath>

#include "testsupport/ModelOfItsOwn.h"
#include "workspace/WorkspaceSnapping.h"
#include "workspace/WorkspaceTestSupport.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

namespace {

using workspacetest::WorkspaceTest;
using Geometry = WorkspaceTest;

TEST_F(Geometry, TheScaleFactorFixesScrollScaleAndTheWorkspaceSize) {
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().ScrollScale, 0.125f);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().MaxWorkspaceWidth, 262136.0f);
    WORKMOD::SetWorkspaceScaleFactor(2);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().ScrollScale, 0.0625f);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().MaxWorkspaceHeight, 524272.0f);
    WORKMOD::SetWorkspaceScaleFactor(0);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().ScrollScale, 0.125f);
}

TEST_F(Geometry, SnappingMovesToTheGridOnlyWhileAGridIsChosenAndOn) {
    const struct {
        int16_t gridSize;
        bool on;
        float value, offset, expected;
    } cases[] = {
        {0, true, 61, 0, 61},           // no grid
        {1, false, 61, 0, 61},          // snapping off
        {1, true, 60, 0, 60},           // 0.5 rounds to 0: r = 0 gives half the spacing
        {1, true, 180, 0, 240},         // 1.5 rounds to 2
        {1, true, 300, 0, 240},         // 2.5 rounds to 2, halves to even
        {2, true, 300, 0, 480},         // medium
        {3, true, 1500, 0, 1920},       // coarse
        {1, true, 262190, 0, 262140},   // at the far edge: back by half a spacing
        {1, true, 770, 240, 720},       // a junction by its centre: the centre 960 lies on the grid
    };
    for (const auto& c : cases) {
        model.WorkspacePrefs().GridSize = c.gridSize;
        model.WorkspacePrefs().GridOn = c.on;
        EXPECT_FLOAT_EQ(WORKMOD::SnapToGridX(model, c.value, c.offset), c.expected) << c.value << " grid " << c.gridSize;
        EXPECT_FLOAT_EQ(WORKMOD::SnapToGridY(model, c.value, c.offset), c.expected) << c.value << " grid " << c.gridSize;
    }
}

TEST_F(Geometry, SnapStateFollowsTheGridSizeAndTheTool) {
    WORKMOD::SetSnapToGridState(model, true);
    EXPECT_FALSE(model.WorkspacePrefs().GridOn);
    EXPECT_TRUE(actions.has("tool 1706 off"));
    model.WorkspacePrefs().GridSize = 2;
    WORKMOD::SetSnapToGridState(model, true);
    EXPECT_TRUE(model.WorkspacePrefs().GridOn);
    EXPECT_TRUE(actions.has("tool 1706 on"));
}

TEST_F(Geometry, TheZoomShowsAsAFixedToolOrAsACustomCaption) {
    EXPECT_EQ(WORKMOD::ZoomComboIndex(0.7505f), 1);
    EXPECT_EQ(WORKMOD::ZoomPercent(0.7505f), 75);
    EXPECT_EQ(WORKMOD::ZoomCustomCaption(0.7505f), "Zoom Custom...");
    EXPECT_EQ(WORKMOD::ZoomComboIndex(0.752f), 5);
    EXPECT_EQ(WORKMOD::ZoomCustomCaption(0.752f), "Zoom Custom (75%)...");
    EXPECT_EQ(WORKMOD::ZoomCustomCaption(1.5f), "Zoom Custom (150%)...");
    EXPECT_EQ(WORKMOD::ZoomComboIndex(1.0f), 0);
    EXPECT_EQ(WORKMOD::ZoomComboIndex(0.25f), 3);
    EXPECT_EQ(WORKMOD::ZoomPercent(0.125f), 12);  // 12.5 goes to the even neighbour
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 1.5f;
    WORKMOD::UpdateWorkspaceZoomCombo();
    EXPECT_TRUE(actions.has("tool 1235 on"));
    EXPECT_TRUE(actions.has("tool 1230 off"));
    EXPECT_TRUE(actions.has("caption 1235 Zoom Custom (150%)..."));
}

class ZoomToFit : public WorkspaceTest {
protected:
    ZoomToFit() {
        WORKMOD::WorkspaceState().WorkspaceView.Width = 12000;
        WORKMOD::WorkspaceState().WorkspaceView.ToolboxWidth = 1000;
        WORKMOD::WorkspaceState().WorkspaceView.Height = 8375;  // 8000 below the caption
    }
};

TEST_F(ZoomToFit, AnEmptyModelFitsAtOneHundredAndOneJunctionAtTwoHundred) {
    EXPECT_EQ(WORKMOD::GetZoomToFitWorkspace(model), 100);
    addJct(1, 5000, 5000);
    EXPECT_EQ(WORKMOD::GetZoomToFitWorkspace(model), 200);
}

TEST_F(ZoomToFit, ObjectsOnOneLineAreFittedInTheirOneDirection) {
    // 11000 available across, 20000 of extent: 100 x 0.55 x 0.95 = 52.25.
    addPipe(1, {{1000, 3000}, {21000, 3000}});
    EXPECT_EQ(WORKMOD::GetZoomToFitWorkspace(model), 52);
    // A vertical line: 8000 / 20000 x 95 = 38.
    model.PipeList().Pipes[1].Xwksp(2, 1000);
    model.PipeList().Pipes[1].Ywksp(2, 23000);
    EXPECT_EQ(WORKMOD::GetZoomToFitWorkspace(model), 38);
}

TEST_F(ZoomToFit, TheSmallerRatioWinsAndTheResultStaysBetweenTwoAndTwoHundred) {
    addPipe(1, {{0, 0}, {20000, 4000}});
    // min(11000 / 20000, 8000 / 4000) x 95 = 52.25.
    EXPECT_EQ(WORKMOD::GetZoomToFitWorkspace(model), 52);
    // Taller than wide: min(11000 / 2000, 8000 / 20000) x 95 = 38.
    model.PipeList().Pipes[1].Xwksp(2, 2000);
    model.PipeList().Pipes[1].Ywksp(2, 20000);
    EXPECT_EQ(WORKMOD::GetZoomToFitWorkspace(model), 38);
    EXPECT_EQ(WORKMOD::ZoomToFitPercent(0, 250000, 0, 10, 1000, 1000), 2);
    EXPECT_EQ(WORKMOD::ZoomToFitPercent(0, 10, 0, 10, 1000, 1000), 200);
}

TEST_F(Geometry, IconSizesFollowTheSizeCodeTheBaseAndTheZoom) {
    JunctionsProgramState().JctPreferences.ToolboxImageWidth = 480;
    model.WorkspacePrefs().IconSizePercent = 50;
    const struct {
        float code;
        float side;
    } cases[] = {{-1, 240}, {0, 480}, {1, 360}, {2, 240}, {3, 120}, {4, 960}, {5, 720}};
    for (const auto& c : cases) {
        const int16_t j = addJct(static_cast<int16_t>(model.JunctionList().NumJcts + 1), 0, 0);
        jct(j).ThisIsATempObj = true;
        jct(j).ImageSize(c.code);
        EXPECT_FLOAT_EQ(WORKMOD::GetJctIconSize(model, j, WORKMOD::kWorkspaceWindow, false), c.side) << c.code;
    }
    EXPECT_FLOAT_EQ(WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false), 480);
    EXPECT_FLOAT_EQ(WORKMOD::GetQuarterIconSize(), 120);
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 0.5f;
    EXPECT_FLOAT_EQ(WORKMOD::GetJctIconSize(model, 6, WORKMOD::kWorkspaceWindow, true), 480);  // code 4 at half zoom
    EXPECT_FLOAT_EQ(WORKMOD::GetJctIconSize(model, 1, 3, false), 0);
    WORKMOD::WorkspaceState().VisualReportView.BaseIconSize = 300;
    EXPECT_FLOAT_EQ(WORKMOD::GetJctIconSize(model, 2, WORKMOD::kVisualReportWindow, false), 300);
}

TEST_F(Geometry, ExtentsCountIconSquaresVerticesAndOnlyShownObjectsWhenAsked) {
    addJct(1, 1000, 2000);
    addPipe(1, {{100, 5000}, {3000, 500}});
    const int16_t hidden = addJct(2, 9000, 9000);
    jct(hidden).ShowOnWorkspace = 0;
    std::vector<int16_t> pipes{0, 1}, jcts{0, 1, 2};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    WORKMOD::GetObjectsExtents(model, pipes, 1, jcts, 2, {}, 0, 13, minX, maxX, minY, maxY, 1, true);
    EXPECT_FLOAT_EQ(minX, 100);
    EXPECT_FLOAT_EQ(maxX, 3000);
    EXPECT_FLOAT_EQ(minY, 500);
    EXPECT_FLOAT_EQ(maxY, 5000);
    WORKMOD::GetObjectsExtents(model, pipes, 1, jcts, 2, {}, 0, 1, minX, maxX, minY, maxY, 0, false);
    EXPECT_FLOAT_EQ(maxX, 9480);  // the hidden junction counts with visibility 0
    EXPECT_FLOAT_EQ(WORKMOD::GetObjectsMaxRight(model), 9480);
    EXPECT_FLOAT_EQ(WORKMOD::GetObjectsMaxBottom(model), 9480);
}

TEST_F(Geometry, TheBackgroundPictureWidensAPrintedExtentOnlyWhenPrinted) {
    float minX = 100, maxX = 200, minY = 300, maxY = 400;
    WORKMOD::GetBackgroundPictureSize(false, true, 5000, 6000, minX, maxX, minY, maxY);
    EXPECT_FLOAT_EQ(maxX, 200);
    WORKMOD::GetBackgroundPictureSize(true, true, 5000, 6000, minX, maxX, minY, maxY);
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(minY, 0);
    EXPECT_FLOAT_EQ(maxX, 5000);
    EXPECT_FLOAT_EQ(maxY, 6000);
}

TEST_F(Geometry, ClampingKeepsTheIconSquareOnTheWorkspace) {
    const int16_t j = addJct(1, -50, 262000);
    WORKMOD::ClampJctToWorkspace(model, j);
    EXPECT_FLOAT_EQ(jct(j).ImageLeft(), 0);
    EXPECT_FLOAT_EQ(jct(j).ImageTop(), 262136 - 480);
}

TEST_F(Geometry, OutlinesAndLinkLinesUseFixedScreenOffsets) {
    const int16_t a = addJct(1, 1000, 1000);
    const int16_t b = addJct(2, 3000, 1000);
    const int16_t c = addJct(3, 3000, 3000);
    const auto rect = WORKMOD::GetJctOutlineRect(model, a, 2, 3, 480);
    EXPECT_EQ(rect, (std::array<float, 4>{970, 970, 1525, 1525}));
    EXPECT_EQ(WORKMOD::GetJctLinkLine(model, a, b), (std::array<float, 8>{1240, 1210, 3240, 1210, 1240, 1270, 3240, 1270}));
    EXPECT_EQ(WORKMOD::GetJctLinkLine(model, b, c), (std::array<float, 8>{3210, 1240, 3210, 3240, 3270, 1240, 3270, 3240}));
    // Down to the right.
    EXPECT_EQ(WORKMOD::GetJctLinkLine(model, a, c), (std::array<float, 8>{1210, 1270, 3210, 3270, 1270, 1210, 3270, 3210}));
}

TEST_F(Geometry, CentringScrollsTheVisibleBarsAndLeavesHiddenOnesAlone) {
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    view.HScroll = {true, 0, 30000, 7};
    view.VScroll = {false, 0, 30000, 9};
    view.ScaleWidth = 10000;
    view.ScaleHeight = 8000;
    const int16_t p = addPipe(1, {{18000, 1000}, {22000, 1000}});
    WORKMOD::SelectSingleObject(model, static_cast<int16_t>(-p), 0);
    WORKMOD::CenterViewOnObjects(model, 1);
    EXPECT_EQ(view.HScroll.Value, 1875);  // 0.125 x 20000 - 0.125 x 5000
    EXPECT_EQ(view.VScroll.Value, 9);
    model.PipeList().Pipes[1].Xwksp(1, 100);
    model.PipeList().Pipes[1].Xwksp(2, 300);
    WORKMOD::CenterViewOnObjects(model, 1);
    EXPECT_EQ(view.HScroll.Value, 0);  // near the origin: the bar's minimum
    EXPECT_TRUE(actions.has("scrolled"));
}

// The triangle of a pipe from (x1, y1) to (x2, y2) on the preference sample (1 pixel = 15 units, no scroll).
TEST_F(Geometry, TheDirectionTrianglePointsAlongThePipe) {
    // Downwards: theta = +pi/2, the tip below the middle.
    auto down = WORKMOD::FlowDirectionTriangle(0, 0, 0, 3000, -1, 1, 1);
    ASSERT_EQ(down.size(), 3u);
    EXPECT_EQ(down[0], (std::array<int32_t, 2>{0, 103}));
    // Right to left: the tip to the left of the middle.
    auto left = WORKMOD::FlowDirectionTriangle(3000, 0, 0, 0, -1, 1, 1);
    EXPECT_EQ(left[0], (std::array<int32_t, 2>{97, 0}));
    // No symbol drawn on the workspace when the preference is 0.
    model.WorkspacePrefs().FlowDirectionSymbol = 0;
    EXPECT_TRUE(WORKMOD::FlowDirectionTriangle(0, 0, 3000, 0, 1, 0, 1).empty());
}

TEST_F(Geometry, TheSixStylesHaveTheirLengthsAndBaseWidths) {
    // Left to right at ten times the size: tip (h + L/2, k), base corners (h - L/2, k -+ W/2), with h = 150.
    const struct {
        int16_t style;
        double length, width;
    } styles[] = {{1, 90, 90}, {2, 120, 120}, {3, 150, 150}, {4, 120, 80}, {5, 150, 100}, {6, 180, 120}};
    for (const auto& s : styles) {
        const auto t = WORKMOD::FlowDirectionTriangle(0, 0, 4500, 0, -1, s.style, 10);
        const double l = s.length * 10 / 15, w = s.width * 10 / 15;
        EXPECT_EQ(t[0][0], static_cast<int32_t>(std::nearbyint(150 + l / 2))) << s.style;
        EXPECT_EQ(t[1][0], static_cast<int32_t>(std::nearbyint(150 - l / 2))) << s.style;
        EXPECT_EQ(t[1][1], static_cast<int32_t>(std::nearbyint(-w / 2))) << s.style;
        EXPECT_EQ(t[2][1], static_cast<int32_t>(std::nearbyint(w / 2))) << s.style;
    }
}

TEST_F(Geometry, SettingTheZoomLaysTheViewOutAgain) {
    addJct(1, 100, 100);
    WORKMOD::SetWorkspaceZoom(model, 100, 0);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().WorkspaceView.Zoom, 1.0f);
    EXPECT_TRUE(actions.calls.empty());
    WORKMOD::SetWorkspaceZoom(model, 100, 50);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().WorkspaceView.Zoom, 0.5f);
    EXPECT_TRUE(actions.has("size"));
    EXPECT_TRUE(actions.has("jct label 1"));
    EXPECT_TRUE(actions.has("redraw 0 0 0 status"));
}

// The fit, the centring and the extent of the objects handed a model other than the one in use: they measure
// that model's objects.
class GeometryOfASecondModel : public WorkspaceTest, protected workspacetest::SecondModel {};

TEST_F(GeometryOfASecondModel, OutlinesAndLinkLinesUseTheJunctionsOfTheModelHanded) {
    // The same positions in both models, the second model's junctions elsewhere on the workspace.
    addJct(1, 1000, 1000);
    addJct(2, 3000, 1000);
    workspacetest::appendJct(junctions, 7, 5000, 5000);
    workspacetest::appendJct(junctions, 8, 5000, 7000);
    EXPECT_EQ(WORKMOD::GetJctOutlineRect(held, 1, 2, 3, 480), (std::array<float, 4>{4970, 4970, 5525, 5525}));
    EXPECT_EQ(WORKMOD::GetJctLinkLine(held, 1, 2), (std::array<float, 8>{5210, 5240, 5210, 7240, 5270, 5240, 5270, 7240}));
    EXPECT_EQ(WORKMOD::GetJctOutlineRect(model, 1, 2, 3, 480), (std::array<float, 4>{970, 970, 1525, 1525}));
}

TEST_F(GeometryOfASecondModel, FitCentreAndFarthestObjectsAreThoseOfTheModelHanded) {
    // The model in use: one junction far out. The second model: a junction's icon square at (1000, 2000) to
    // (1480, 2480) and a pipe from it to (9000, 500); together 8000 across and 1980 down from (1000, 500).
    addJct(1, 100000, 100000);
    workspacetest::appendJct(junctions, 5, 1000, 2000);
    workspacetest::appendPipe(pipes, 6, {{1240, 2240}, {9000, 500}});
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    view.ScaleWidth = view.ScaleHeight = 4000;
    view.HScroll = {true, 0, 30000, 7};
    view.VScroll = {true, 0, 30000, 9};

    float right = 0, bottom = 0;
    WORKMOD::GetObjectsMaxRightAndBottom(held, right, bottom);
    EXPECT_FLOAT_EQ(right, 9000);
    EXPECT_FLOAT_EQ(bottom, 2480);
    // min(4000 / 8000, 4000 / 1980) x 95 = 47.5, down to 47; the junction alone would fit at the 200 cap.
    EXPECT_EQ(WORKMOD::GetZoomToFitWorkspace(held), 47);
    EXPECT_EQ(WORKMOD::GetZoomToFitWorkspace(model), 200);
    // The centre (5000, 1490) at scroll scale 0.125, less half the 4000 shown: 625 - 250 across; down, the view
    // would begin above the origin, so the bar's minimum.
    WORKMOD::CenterViewOnObjects(held, 0);
    EXPECT_EQ(view.HScroll.Value, 375);
    EXPECT_EQ(view.VScroll.Value, 0);
}

// A model beside the open one, its pipe and junction lists with their scratch elements.
struct OtherModel : testsupport::ModelOfItsOwn {
    OtherModel() {
        pieces.PipeList.Pipes.assign(1, CPipe());
        pieces.Junctions.Junctions.assign(1, std::make_shared<CJctCommon>());
    }
};

TEST_F(Geometry, AHandedModelSnapsToItsOwnGrid) {
    // The open model has no grid; the other one a medium grid (480 twips), switched on.
    OtherModel other;
    other.model.WorkspacePrefs().GridSize = 2;
    other.model.WorkspacePrefs().GridOn = true;
    const int16_t p = workspacetest::appendPipe(other.model.PipeList(), 1, {{700, 100}, {1300, 1000}, {2000, 1500}});
    WORKMOD::SnapSelectionToGrid(other.model, false, true);
    const CPipe& snapped = other.model.PipeList().Pipes[static_cast<size_t>(p)];
    // 700 / 480 = 1.46 -> 480; 100 / 480 rounds to the origin edge -> half a spacing; 1300 / 480 = 2.71 -> 1440;
    // 1000 / 480 = 2.08 -> 960; 2000 / 480 = 4.17 -> 1920; 1500 / 480 = 3.13 -> 1440.
    EXPECT_FLOAT_EQ(snapped.Xwksp(1), 480);
    EXPECT_FLOAT_EQ(snapped.Ywksp(1), 240);
    EXPECT_FLOAT_EQ(snapped.Xwksp(2), 1440);
    EXPECT_FLOAT_EQ(snapped.Ywksp(2), 960);
    EXPECT_FLOAT_EQ(snapped.Xwksp(3), 1920);
    EXPECT_FLOAT_EQ(snapped.Ywksp(3), 1440);
    EXPECT_EQ(WORKMOD::GetGridSpacing(other.model), 480);
    EXPECT_EQ(WORKMOD::GetGridSpacing(model), 0);
}

TEST_F(Geometry, AJunctionSizedByTheJunctionSizePreferenceTakesItsOwnModels) {
    OtherModel other;
    other.model.WorkspacePrefs().IconSizePercent = 50;
    model.WorkspacePrefs().IconSizePercent = 100;
    const int16_t j = workspacetest::appendJct(other.model.JunctionList(), 1, 1000, 2000);
    CJctCommon& jct = *other.model.JunctionAt(j);
    jct.ImageSize(-1);
    jct.ImageLeft(1000);  // the size's change moved the icon about its centre
    jct.ImageTop(2000);
    const float base = JunctionsProgramState().JctPreferences.ToolboxImageWidth;
    ASSERT_GT(base, 0);
    EXPECT_FLOAT_EQ(WORKMOD::GetJctIconSize(other.model, j, WORKMOD::kWorkspaceWindow, false), base / 2);
    EXPECT_FLOAT_EQ(WORKMOD::GetObjectsMaxRight(other.model), 1000 + base / 2);
    EXPECT_FLOAT_EQ(WORKMOD::GetObjectsMaxBottom(other.model), 2000 + base / 2);
}

}  // namespace
