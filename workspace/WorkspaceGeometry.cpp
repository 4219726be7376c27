// Coordinates, zoom, grid and snapping, icon sizes, extents, fit and centring.
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/junctions/JunctionPreferences.h"
#include "model/pipes/PipeLabelLinks.h"
#include "model/pipes/Preferences.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "files/Model.h"

namespace WORKMOD {

namespace {

WorkspaceActions* actions() { return WorkspaceActionsLink::get(); }

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float roundHalfEven(float value) { return std::nearbyint(value); }

// Null for any window other than these two; the icon size functions then answer 0.
const WindowView* viewOf(int16_t window) {
    return window == kWorkspaceWindow ? &WORKMOD::WorkspaceState().WorkspaceView : window == kVisualReportWindow ? &WORKMOD::WorkspaceState().VisualReportView : nullptr;
}

// The workspace's icons follow the toolbox's image width; the visual report keeps its own base.
float baseIconSide(int16_t window, const WindowView& view) {
    return window == kWorkspaceWindow ? JunctionsProgramState().JctPreferences.ToolboxImageWidth : view.BaseIconSize;
}

// Moves value so that value + offset falls on a grid line. With spacing 120 and offset 60, 200
// becomes 260, the nearest line is 240, and the result is 180. With the grid off or no spacing,
// the value comes back unchanged.
float snap(const Model& model, float value, float offset, float limit) {
    const int16_t s = GetGridSpacing(model);
    if (s == 0 || !model.WorkspacePrefs().GridOn) return value;
    const float k = roundHalfEven((value + offset) / static_cast<float>(s));
    const float r = static_cast<float>(s) * k - offset;
    // A result on or past the near edge moves to half a spacing inside, 60 for spacing 120. One at
    // or past the far limit is pulled back by half a spacing.
    if (r <= 0) return static_cast<float>(s) / 2;
    if (r >= limit) return r - static_cast<float>(s) / 2;
    return r;
}

// The icon side for an ImageSize code and a base; 0 for a code outside the table. Code -1 is the model's
// junction size preference.
float iconSide(const Model& model, float imageSize, float base) {
    // The range and whole-number tests come before the cast, which is undefined for a float that
    // does not fit an int. A size of 1.5 gives 0, and so does NaN, which is unequal to itself.
    if (imageSize < -1 || imageSize > 5 || std::trunc(imageSize) != imageSize) return 0;
    switch (static_cast<int>(imageSize)) {
    case -1: return base * static_cast<float>(model.WorkspacePrefs().IconSizePercent) / 100.0f;
    case 0: return base;
    case 1: return 0.75f * base;
    case 2: return 0.5f * base;
    case 3: return 0.25f * base;
    case 4: return 2.0f * base;
    case 5: return 1.5f * base;
    default: return 0;
    }
}

}  // namespace

// Keeps extent times scroll scale at 32767 whatever the factor: factor 1 gives scale 0.125 and
// extent 262136, factor 2 gives 0.0625 and 524272. Factors below 1 count as 1. Snapping, clamping
// and the starting extents all read these limits, so a change here reaches them at once.
void SetWorkspaceScaleFactor(int32_t factor) {
    WORKMOD::WorkspaceState().ScrollScale = factor > 1 ? 0.125f / static_cast<float>(factor) : 0.125f;
    WORKMOD::WorkspaceState().MaxWorkspaceWidth = 32767.0f / WORKMOD::WorkspaceState().ScrollScale;
    WORKMOD::WorkspaceState().MaxWorkspaceHeight = WORKMOD::WorkspaceState().MaxWorkspaceWidth;
}

// 0 means no grid and covers every GridSize other than 1 to 3. Snapping must test for it before
// dividing by the spacing.
int16_t GetGridSpacing(const Model& model) {
    switch (model.WorkspacePrefs().GridSize) {
    case 1: return 120;
    case 2: return 480;
    case 3: return 960;
    default: return 0;
    }
}

float SnapToGridX(const Model& model, float value, float offset) {
    return snap(model, value, offset, WORKMOD::WorkspaceState().MaxWorkspaceWidth);
}
float SnapToGridY(const Model& model, float value, float offset) {
    return snap(model, value, offset, WORKMOD::WorkspaceState().MaxWorkspaceHeight);
}

void SetSnapToGridState(const Model& model, bool on) {
    WorkspacePreferences& prefs = model.WorkspacePrefs();
    // With GridSize 0 the grid stays off even when on is asked for. The tool is then given the
    // stored state, not the requested one.
    prefs.GridOn = prefs.GridSize != 0 && on;
    if (WorkspaceActions* a = actions()) a->SetToolChecked(1706, prefs.GridOn);
}

int32_t ZoomPercent(float zoom) {
    const double percent = std::nearbyint(100.0 * static_cast<double>(zoom));
    // Clamped before the cast, since converting a double outside the int32_t range is undefined.
    // Halves round to even: zoom 0.125 is 12.5 and gives 12.
    return static_cast<int32_t>(std::clamp(percent, -2147483647.0, 2147483647.0));
}

void SetWorkspaceZoom(const Model& model, int32_t oldPercent, int32_t newPercent) {
    (void)oldPercent;
    // A percentage below 1 is ignored and the old zoom stays, so the stored zoom never becomes 0
    // or negative here.
    if (newPercent < 1) return;
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = static_cast<float>(newPercent) / 100.0f;
    // The label surface gets the new zoom before the relayout, because the relayout sets the
    // default pipe labels again for that zoom.
    if (PipeLabelSurface* measure = PipeLabelSurfaceLink::get()) measure->SetZoom(WORKMOD::WorkspaceState().WorkspaceView.Zoom);
    if (WorkspaceActions* a = actions()) a->SizeWorkspace();
    RelayoutWorkspaceAfterZoom(model);
    // Handles are shown again only when one pipe is the entire selection. The selection list
    // counts from 1.
    if (WORKMOD::WorkspaceState().NumSelectedPipes == 1 && WORKMOD::WorkspaceState().NumSelectedJcts == 0 && WORKMOD::WorkspaceState().NumSelectedAnnotations == 0)
        if (WorkspaceActions* a = actions()) a->ShowPipeHandles(WORKMOD::WorkspaceState().SelectedPipes[1]);
    // Last, because centring reads the view's scaled size and its scroll bars, which have to
    // belong to the new zoom.
    CenterViewOnObjects(model, 1);
}

void RelayoutWorkspaceAfterZoom(const Model& model) {
    WorkspaceActions* a = actions();
    // Without linked actions nothing is laid out, not even the default pipe labels.
    if (!a) return;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        const CJctCommon* junction = model.JunctionAt(j);
        // Only a junction with a positive ImageIndex has its picture moved; the label position is
        // updated for each index regardless.
        if (junction && junction->ImageIndex > 0) a->MoveJctPicture(j);
        a->UpdateJctLabelPosition(j);
    }
    // A label in its own place keeps it; one in the default place is set again beside its line for the new zoom.
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        if (pipe.WSLabelDefaultLocation) pipe.UpdateLabel(model.WorkspacePrefs(), true);
        a->UpdatePipeLabelPosition(p);
    }
    a->UpdateObjectLabels(0, 0);
    a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

// Maps 100, 75, 50 and 25 percent to 0 to 3 and any other zoom to 5; 4 is never returned. The
// tolerance of 0.001 absorbs float error in a zoom computed by division.
int16_t ZoomComboIndex(float zoom) {
    if (zoom >= 0.999f && zoom <= 1.001f) return 0;
    if (zoom >= 0.749f && zoom <= 0.751f) return 1;
    if (zoom >= 0.499f && zoom <= 0.501f) return 2;
    if (zoom >= 0.249f && zoom <= 0.251f) return 3;
    return 5;
}

std::string ZoomCustomCaption(float zoom) {
    // Only a custom zoom shows its percentage: 0.33 gives "Zoom Custom (33%)...", while 0.5 has an
    // entry of its own and gives the plain caption.
    if (ZoomComboIndex(zoom) != 5) return "Zoom Custom...";
    return "Zoom Custom (" + std::to_string(ZoomPercent(zoom)) + "%)...";
}

void UpdateWorkspaceZoomCombo() {
    WorkspaceActions* a = actions();
    if (!a) return;
    const int16_t index = ZoomComboIndex(WORKMOD::WorkspaceState().WorkspaceView.Zoom);
    // Tool ids run parallel to the combo index, so exactly one is ticked and the rest are cleared:
    // zoom 0.5 ticks 1232, a custom zoom ticks 1235.
    for (int32_t tool = 1230; tool <= 1235; ++tool) a->SetToolChecked(tool, tool == 1230 + index);
    a->SetToolCaption(1235, ZoomCustomCaption(WORKMOD::WorkspaceState().WorkspaceView.Zoom));
}

// The tighter direction decides, and 5 percent is left as margin. Objects 10000 wide and 2000 high
// in a room of 5000 by 4000 give ratios 0.5 and 2; 0.5 becomes 47.5 percent and the result is 47.
int32_t ZoomToFitPercent(float minX, float maxX, float minY, float maxY, float availableWidth, float availableHeight) {
    // A direction in which the objects have no extent (collinear objects, one junction's square aside) does
    // not limit the zoom; with neither, the largest zoom holds.
    const bool hasWidth = maxX > minX;
    const bool hasHeight = maxY > minY;
    double ratio = 0;
    if (hasWidth && hasHeight) {
        ratio = std::min(availableWidth / static_cast<double>(maxX - minX), availableHeight / static_cast<double>(maxY - minY));
    } else if (hasWidth) {
        ratio = availableWidth / static_cast<double>(maxX - minX);
    } else if (hasHeight) {
        ratio = availableHeight / static_cast<double>(maxY - minY);
    } else {
        return 200;
    }
    // Down to a whole percent, never up: a zoom rounded up may no longer fit a small window.
    const double percent = std::floor(100.0 * ratio * 0.95 + 1e-6);
    // The answer stays between 2 and 200, so a very large drawing still gets a usable zoom even
    // though it does not fit.
    if (percent > 200) return 200;
    if (percent <= 1) return 2;
    return static_cast<int32_t>(percent);
}

namespace {

// An empty model gives 100 before any list is built. Mode selects which objects are listed, and
// mode 6 also switches the visibility test from the workspace to the visual report.
int32_t zoomToFit(const Model& model, int16_t mode, float availableWidth, float availableHeight) {
    if (model.PipeList().NumPipes == 0 && model.JunctionList().NumJcts == 0 && WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations() == 0) return 100;
    std::vector<int16_t> pipes, jcts, annotations;
    int16_t numPipes = 0, numJcts = 0, numAnnotations = 0;
    BuildPipeIndexList(model, mode, pipes, numPipes, false);
    BuildJctIndexList(model, mode, jcts, numJcts, false);
    BuildAnnotationIndexList(model, mode, annotations, numAnnotations);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetObjectsExtents(model, pipes, numPipes, jcts, numJcts, annotations, numAnnotations, 13, minX, maxX, minY, maxY,
                      mode == 6 ? int16_t{2} : int16_t{1}, true);
    // The extents start out inverted, so they are still inverted when no listed object was
    // visible. That case gives 100 rather than a zoom computed from the starting values.
    if (minX > maxX || minY > maxY) return 100;
    return ZoomToFitPercent(minX, maxX, minY, maxY, availableWidth, availableHeight);
}

// The room the drawing has: the picture box once it is laid out (the window less its caption, toolbox and scroll
// bars), else the window less its caption and toolbox.
std::pair<float, float> drawingRoom(const WindowView& view, float toolboxWidth) {
    // The scaled size is the room in drawing units at the present zoom, and multiplying takes the
    // zoom out again: 20000 units at zoom 0.5 are 10000. The fit therefore does not depend on the
    // zoom in force when it is asked for.
    if (view.ScaleWidth > 0 && view.ScaleHeight > 0 && view.Zoom > 0) return {view.ScaleWidth * view.Zoom, view.ScaleHeight * view.Zoom};
    return {view.Width - toolboxWidth, view.Height - WORKMOD::WorkspaceState().CaptionHeightTwips};
}

}  // namespace

int32_t GetZoomToFitWorkspace(const Model& model) {
    const WindowView& view = WORKMOD::WorkspaceState().WorkspaceView;
    const auto [width, height] = drawingRoom(view, view.ToolboxWidth);
    return zoomToFit(model, 5, width, height);
}

int32_t GetZoomToFitVisualReport(const Model& model) {
    const WindowView& view = WORKMOD::WorkspaceState().VisualReportView;
    // The report subtracts only the caption height from its window and does not go through
    // drawingRoom.
    return zoomToFit(model, 6, view.Width, view.Height - WORKMOD::WorkspaceState().CaptionHeightTwips);
}

void CenterViewOnObjects(const Model& model, int16_t mode) {
    std::vector<int16_t> pipes, jcts, annotations;
    int16_t numPipes = 0, numJcts = 0, numAnnotations = 0;
    BuildPipeIndexList(model, mode, pipes, numPipes, false);
    BuildJctIndexList(model, mode, jcts, numJcts, false);
    BuildAnnotationIndexList(model, mode, annotations, numAnnotations);
    // With nothing listed the scroll bars stay where they are. Going on would centre on the
    // starting extents.
    if (numPipes == 0 && numJcts == 0 && numAnnotations == 0) return;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetObjectsExtents(model, pipes, numPipes, jcts, numJcts, annotations, numAnnotations, 13, minX, maxX, minY, maxY, 1, true);
    const float cx = (minX + maxX) / 2;
    const float cy = (minY + maxY) / 2;
    // Puts the middle of the view at c by scrolling to c - size / 2 in scroll units. With scale
    // 0.125, c 8000 and size 6000, that is 5000 units, or 625 above the bar's minimum. A hidden
    // bar is left alone.
    const auto centre = [](ScrollBarState& bar, float c, float size) {
        if (!bar.Visible) return;
        const double v = static_cast<double>(WORKMOD::WorkspaceState().ScrollScale) * c - static_cast<double>(WORKMOD::WorkspaceState().ScrollScale) * size / 2 + bar.Min;
        // The upper limit is tested before the conversion to an integer, so an oversized position
        // is never cast. A view that would start left of or above the origin goes to the minimum.
        if (v > bar.Max) {
            bar.Value = bar.Max;
        } else if (c - size / 2 < 0) {
            bar.Value = bar.Min;
        } else {
            bar.Value = static_cast<int32_t>(std::nearbyint(v));
        }
    };
    centre(WORKMOD::WorkspaceState().WorkspaceView.HScroll, cx, WORKMOD::WorkspaceState().WorkspaceView.ScaleWidth);
    centre(WORKMOD::WorkspaceState().WorkspaceView.VScroll, cy, WORKMOD::WorkspaceState().WorkspaceView.ScaleHeight);
    // Only the stored bar values have changed so far; the window is told once, after both are set.
    if (WorkspaceActions* a = actions()) a->ScrollBarsChanged();
}

void GetObjectsExtents(const Model& model, const std::vector<int16_t>& pipeList, int16_t numPipes, const std::vector<int16_t>& jctList,
                       int16_t numJcts, const std::vector<int16_t>& annotationList, int16_t numAnnotations,
                       int16_t kinds, float& minX, float& maxX, float& minY, float& maxY, int16_t visibility,
                       bool reset) {
    // The minima start at the workspace limits and the maxima at 0, so the first point replaces
    // both. Without reset the caller's own extents are widened, which lets several calls add up.
    if (reset) {
        minX = WORKMOD::WorkspaceState().MaxWorkspaceWidth;
        maxX = 0;
        minY = WORKMOD::WorkspaceState().MaxWorkspaceHeight;
        maxY = 0;
    }
    const auto widen = [&](float x, float y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    // The lists count from 1, with slot 0 unused. A count larger than the list gives index 0
    // instead of a read past its end.
    const auto listed = [](const std::vector<int16_t>& list, int16_t count, int16_t i) {
        return static_cast<size_t>(i) < list.size() && i <= count ? list[static_cast<size_t>(i)] : int16_t{0};
    };
    // kinds selects what is measured: 1 junctions, 2 pipes, 4 annotations, 0 junctions and pipes,
    // 13 all three.
    if (kinds == 0 || kinds == 1 || kinds == 13) {
        for (int16_t i = 1; i <= numJcts; ++i) {
            CJctCommon* j = model.JunctionAt(listed(jctList, numJcts, i));
            if (!j) continue;
            // Visibility 1 tests the workspace and 2 the visual report; any other value measures
            // junctions and pipes whether shown or not. Annotations are tested for the workspace
            // unless the value is 2.
            if (visibility == 1 && j->ShowOnWorkspace == 0) continue;
            if (visibility == 2 && j->ShowOnVR == 0) continue;
            const float size = j->JctIconSize();
            widen(j->ImageLeft(), j->ImageTop());
            // The opposite corner is needed too, since the stored position is only the icon's top
            // left.
            widen(j->ImageLeft() + size, j->ImageTop() + size);
        }
    }
    if (kinds == 0 || kinds == 2 || kinds == 13) {
        for (int16_t i = 1; i <= numPipes; ++i) {
            const CPipe* p = model.PipeAt(listed(pipeList, numPipes, i));
            if (!p) continue;
            if (visibility == 1 && p->ShowOnWorkspace == 0) continue;
            if (visibility == 2 && p->ShowOnVR == 0) continue;
            for (int16_t v = 1; v <= p->NumVerticies(); ++v) widen(p->Xwksp(v), p->Ywksp(v));
        }
    }
    if (kinds == 4 || kinds == 13) {
        const std::string path = CurrentScenarioPath(model);
        for (int16_t i = 1; i <= numAnnotations; ++i) {
            const CAnnotation* a = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(listed(annotationList, numAnnotations, i));
            if (!a) continue;
            if (!a->IsAnnotationInScenario(visibility == 2 ? 2 : 1, path)) continue;
            // The box takes its minima from the first corner and its maxima from the second, so it
            // relies on their order. The line below may run in any direction, so both its ends go
            // through widen.
            if (a->ShowText || a->ShowTextBox) {
                minX = std::min(minX, a->TrueX1(model));
                maxX = std::max(maxX, a->TrueX2(model));
                minY = std::min(minY, a->TrueY1(model));
                maxY = std::max(maxY, a->TrueY2(model));
            }
            if (a->ShowLine) {
                widen(a->TrueLineX1(model), a->TrueLineY1(model));
                widen(a->TrueLineX2(model), a->TrueLineY2(model));
            }
        }
    }
}

void GetObjectsMaxRightAndBottom(const Model& model, float& right, float& bottom) {
    // Starting from 0 means an empty model gives 0 for both. Hidden objects count as well, and
    // annotations are not measured.
    right = 0, bottom = 0;
    // Each icon side as GetJctIconSize gives it on the workspace, unscaled.
    const float base = JunctionsProgramState().JctPreferences.ToolboxImageWidth;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
        if (const CJctCommon* c = model.JunctionAt(j)) {
            const float side = iconSide(model, c->ImageSize(), base);
            right = std::max(right, c->ImageLeft() + side);
            bottom = std::max(bottom, c->ImageTop() + side);
        }
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
            right = std::max(right, pipe.Xwksp(v));
            bottom = std::max(bottom, pipe.Ywksp(v));
        }
    }
}

float GetObjectsMaxRight(const Model& model) {
    float right = 0, bottom = 0;
    GetObjectsMaxRightAndBottom(model, right, bottom);
    return right;
}

float GetObjectsMaxBottom(const Model& model) {
    float right = 0, bottom = 0;
    GetObjectsMaxRightAndBottom(model, right, bottom);
    return bottom;
}

void GetBackgroundPictureSize(bool printBackground, bool pictureShown, float pictureWidth, float pictureHeight,
                              float& minX, float& maxX, float& minY, float& maxY) {
    // The picture spans from the origin to its size and can only widen the extents: a 5000 wide
    // picture leaves a maxX of 8000 as it is.
    if (!printBackground || !pictureShown) return;
    minX = std::min(minX, 0.0f);
    minY = std::min(minY, 0.0f);
    maxX = std::max(maxX, pictureWidth);
    maxY = std::max(maxY, pictureHeight);
}

float GetJctIconSize(const Model& model, int16_t jctIndex, int16_t window, bool scaled) {
    // Index 0 asks for the plain base size; an index without a junction gives 0.
    if (jctIndex == 0) return GetJctIconSize(window, scaled);
    const CJctCommon* j = model.JunctionAt(jctIndex);
    return j ? GetJctIconSize(model, *j, window, scaled) : 0;
}

float GetJctIconSize(const Model& model, const CJctCommon& jct, int16_t window, bool scaled) {
    // A junction that has no index yet is given the base size, whatever its own ImageSize says.
    if (jct.JctIndex() == 0) return GetJctIconSize(window, scaled);
    const WindowView* view = viewOf(window);
    if (!view) return 0;
    const float size = iconSide(model, jct.ImageSize(), baseIconSide(window, *view));
    // Scaling applies the zoom last: base 480 with size code 2 gives 240, and 120 at zoom 0.5.
    return scaled ? size * view->Zoom : size;
}

float GetJctIconSize(int16_t window, bool scaled) {
    const WindowView* view = viewOf(window);
    if (!view) return 0;
    const float size = baseIconSide(window, *view);
    return scaled ? size * view->Zoom : size;
}

float GetQuarterIconSize() { return GetJctIconSize(kWorkspaceWindow, false) / 4; }

// The margins are in pixels and are converted here, while iconSize must already be in the units of
// the junction's position. The result is left, top, right, bottom, or all zeros when there is no
// junction.
std::array<float, 4> GetJctOutlineRect(const Model& model, int16_t jctIndex, float marginBefore, float marginAfter, float iconSize) {
    CJctCommon* j = model.JunctionAt(jctIndex);
    if (!j) return {0, 0, 0, 0};
    return {j->ImageLeft() - marginBefore * kTwipsPerPixel, j->ImageTop() - marginBefore * kTwipsPerPixel,
            j->ImageLeft() + iconSize + marginAfter * kTwipsPerPixel, j->ImageTop() + iconSize + marginAfter * kTwipsPerPixel};
}

// Gives two parallel lines, each as x1, y1, x2, y2, moved two pixels per axis to either side of
// the line between the icon centres. All values are 0 if either junction is missing.
std::array<float, 8> GetJctLinkLine(const Model& model, int16_t jct1, int16_t jct2) {
    CJctCommon* a = model.JunctionAt(jct1);
    CJctCommon* b = model.JunctionAt(jct2);
    if (!a || !b) return {};
    const float x1 = a->ImageCenterX(), y1 = a->ImageCenterY(), x2 = b->ImageCenterX(), y2 = b->ImageCenterY();
    const float dx = 2 * kTwipsPerPixel, dy = 2 * kTwipsPerPixel;
    if (y1 == y2 && x1 != x2) return {x1, y1 - dy, x2, y2 - dy, x1, y1 + dy, x2, y2 + dy};
    // Also takes two junctions with the same centre, so the slope cases below only see lines that
    // differ in both x and y.
    if (x1 == x2) return {x1 - dx, y1, x2 - dx, y2, x1 + dx, y1, x2 + dx, y2};
    // The shift has to go across the line. On a line from (0, 0) to (100, 100), moving x and y in
    // opposite directions separates the two copies, while moving both the same way would slide
    // them along the line itself. The other slope needs the reverse, hence the last return.
    if ((x1 < x2 && y1 < y2) || (x1 > x2 && y1 > y2))
        return {x1 - dx, y1 + dy, x2 - dx, y2 + dy, x1 + dx, y1 - dy, x2 + dx, y2 - dy};
    return {x1 - dx, y1 - dy, x2 - dx, y2 - dy, x1 + dx, y1 + dy, x2 + dx, y2 + dy};
}

void ClampJctToWorkspace(const Model& model, int16_t jctIndex) {
    CJctCommon* j = model.JunctionAt(jctIndex);
    if (!j) return;
    // The unscaled size is used because positions are stored without zoom; a scaled one would make
    // the limit depend on the current view.
    const float size = GetJctIconSize(model, jctIndex, kWorkspaceWindow, false);
    if (j->ImageLeft() < 0) j->ImageLeft(0);
    if (j->ImageTop() < 0) j->ImageTop(0);
    if (j->ImageLeft() + size > WORKMOD::WorkspaceState().MaxWorkspaceWidth) j->ImageLeft(WORKMOD::WorkspaceState().MaxWorkspaceWidth - size);
    if (j->ImageTop() + size > WORKMOD::WorkspaceState().MaxWorkspaceHeight) j->ImageTop(WORKMOD::WorkspaceState().MaxWorkspaceHeight - size);
}

std::vector<std::array<int32_t, 2>> FlowDirectionTriangle(float x1, float y1, float x2, float y2, int16_t window,
                                                          int16_t style, float sizeFactor) {
    // Style 0 draws nothing, except that window -1 goes on and gets three equal points at the
    // middle of the line, since its length is 0.
    if (style == 0 && window != -1) return {};
    if (sizeFactor < 1) sizeFactor = 1;
    double theta = 0;
    // A vertical line is treated apart because its slope would divide by zero; the sign of its
    // angle carries the direction. A level line keeps angle 0.
    if (y1 != y2) {
        if (x1 != x2) {
            theta = std::atan((static_cast<double>(y1) - y2) / (static_cast<double>(x1) - x2));
        } else {
            theta = y1 < y2 ? 1.5707964 : -1.5707964;
        }
    }
    const WindowView* view = window == kVisualReportWindow ? &WORKMOD::WorkspaceState().VisualReportView : &WORKMOD::WorkspaceState().WorkspaceView;
    // Converts to pixels, with the view's zoom included. Window -1 stands for no view: it uses
    // neither zoom nor scroll position, which is why the offsets below are 0 for it.
    const double g = window == -1 ? 1.0 / kTwipsPerPixel : view->Zoom / kTwipsPerPixel;
    static constexpr double kLengths[] = {0, 90, 120, 150, 120, 150, 180};
    const double tableLength = style >= 1 && style <= 6 ? kLengths[style] : 0;
    double length = tableLength * g * sizeFactor;
    // The arctangent gives the same angle for both directions of a line, so a line running right
    // to left is turned round by a negative length.
    if (x1 > x2) length = -length;
    // Styles 1 to 3 are as wide as they are long, 4 to 6 two thirds as wide: style 4 has length
    // 120 and width 80 before scaling.
    const double width = style >= 1 && style <= 3 ? length : style >= 4 && style <= 6 ? length * 2.0 / 3.0 : 0;
    const double scaleLeft = window == -1 ? 0 : view->ScaleLeft;
    const double scaleTop = window == -1 ? 0 : view->ScaleTop;
    const double h = ((static_cast<double>(x1) + x2) / 2 - scaleLeft) * g;
    const double k = ((static_cast<double>(y1) + y2) / 2 - scaleTop) * g;
    const double c = std::cos(theta), s = std::sin(theta);
    // Clamped first, because rounding a coordinate outside the int32_t range and casting it would
    // be undefined.
    const auto point = [](double x, double y) {
        return std::array<int32_t, 2>{static_cast<int32_t>(std::nearbyint(std::clamp(x, -2e9, 2e9))),
                                       static_cast<int32_t>(std::nearbyint(std::clamp(y, -2e9, 2e9)))};
    };
    // The tip comes first, half a length ahead of the line's middle, then the two base corners
    // half a length behind it. For a level line with middle (100, 50) and length and width 8, that
    // is (104, 50), (96, 46) and (96, 54); run the other way, the tip is at (96, 50).
    return {point(h + length / 2 * c, k + length / 2 * s),
            point(h - length / 2 * c + width / 2 * s, k - length / 2 * s - width / 2 * c),
            point(h - length / 2 * c - width / 2 * s, k - length / 2 * s + width / 2 * c)};
}

}  // namespace WORKMOD
