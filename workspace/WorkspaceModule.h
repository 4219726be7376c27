// The workspace module WORKMOD as far as it works on the model without the window: coordinates, zoom, grid
// and snapping, icon sizes, extents, fit and centring; the selection lists and index lists; the lookups by
// number; connection and geometry upkeep; the next free numbers. Positions are in workspace units (one screen
// twip at 100 % zoom, x to the right and y downwards from the workspace's top-left corner).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/CTagRegister.h"

class Model;

namespace WORKMOD {

// The screen's twips per pixel, horizontally and vertically.
inline constexpr float kTwipsPerPixel = 15.0f;

// --- coordinates and view ---

void SetWorkspaceScaleFactor(int32_t factor);

// One scroll bar of a window.
struct ScrollBarState {
    bool Visible = false;
    int32_t Min = 0;
    int32_t Max = 32767;
    int32_t Value = 0;
};

// What the model knows of a window's view: the window sets its sizes (twips) and scroll bars, the model keeps
// the zoom and the drawing surface's scale.
struct WindowView {
    float Zoom = 1.0f;
    float Width = 0;         // the window's width
    float Height = 0;        // the window's height
    float ToolboxWidth = 0;  // the toolbox panel's width (workspace only)
    float ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 0, ScaleHeight = 0;
    ScrollBarState HScroll, VScroll;
    // The base icon side: the toolbox pictures' width on the workspace, the template picture on the report.
    float BaseIconSize = 480.0f;
};

// Window codes.
inline constexpr int16_t kWorkspaceWindow = 1;
inline constexpr int16_t kVisualReportWindow = 5;

// The grid's spacing in twips by the grid size the model's preferences choose; 0 for no grid.
int16_t GetGridSpacing(const Model& model);
// A coordinate on the model's grid while its snapping is on (`offset` from the point to the snapped place).
float SnapToGridX(const Model& model, float value, float offset);
float SnapToGridY(const Model& model, float value, float offset);
// Snapping on only where the model has a grid; the main window's snap tool shows it.
void SetSnapToGridState(const Model& model, bool on);
// The percentage of a zoom: 100 x zoom rounded to the nearest integer, halves to even.
int32_t ZoomPercent(float zoom);
// Sets the workspace zoom from a new percentage and lays the view out again.
void SetWorkspaceZoom(const Model& model, int32_t oldPercent, int32_t newPercent);
void RelayoutWorkspaceAfterZoom(const Model& model);
// The index of the zoom tools (0 100 %, 1 75 %, 2 50 %, 3 25 %, 5 custom) and the custom tool's caption.
int16_t ZoomComboIndex(float zoom);
std::string ZoomCustomCaption(float zoom);
void UpdateWorkspaceZoomCombo();
int32_t GetZoomToFitWorkspace(const Model& model);
int32_t GetZoomToFitVisualReport(const Model& model);
// The zoom percentage at which an extent fits an available width and height.
int32_t ZoomToFitPercent(float minX, float maxX, float minY, float maxY, float availableWidth, float availableHeight);
void CenterViewOnObjects(const Model& model, int16_t mode);

// Kinds: 0 junctions and pipes, 1 junctions, 2 pipes, 4 annotations, 13 all three. Visibility: 0 every listed
// object, 1 shown on the workspace, 2 shown on the visual report.
void GetObjectsExtents(const Model& model, const std::vector<int16_t>& pipeList, int16_t numPipes, const std::vector<int16_t>& jctList,
                       int16_t numJcts, const std::vector<int16_t>& annotationList, int16_t numAnnotations,
                       int16_t kinds, float& minX, float& maxX, float& minY, float& maxY, int16_t visibility,
                       bool reset);
float GetObjectsMaxRight(const Model& model);
float GetObjectsMaxBottom(const Model& model);
// Both in one pass over the objects (a large model's objects are read from main memory on each pass).
void GetObjectsMaxRightAndBottom(const Model& model, float& right, float& bottom);
// Widens a printed extent to hold the background picture (only when `printBackground` and a picture exists).
void GetBackgroundPictureSize(bool printBackground, bool pictureShown, float pictureWidth, float pictureHeight,
                              float& minX, float& maxX, float& minY, float& maxY);
// Icon side in workspace units of the model's junction at jctIndex (index 0: the base); times the window's zoom
// when scaled; 0 for another window.
float GetJctIconSize(const Model& model, int16_t jctIndex, int16_t window, bool scaled);
// The same for a junction of the model in hand (one not yet in a list, JctIndex 0, has the base side).
float GetJctIconSize(const Model& model, const CJctCommon& jct, int16_t window, bool scaled);
// The base icon's side, as a junction of no list has it.
float GetJctIconSize(int16_t window, bool scaled);
float GetQuarterIconSize();
// Left, top, right, bottom of the icon square widened by margins in pixels.
std::array<float, 4> GetJctOutlineRect(const Model& model, int16_t jctIndex, float marginBefore, float marginAfter, float iconSize);
// Two parallel lines between two icon centres: ax1, ay1, ax2, ay2, bx1, by1, bx2, by2.
std::array<float, 8> GetJctLinkLine(const Model& model, int16_t jct1, int16_t jct2);
void ClampJctToWorkspace(const Model& model, int16_t jctIndex);
// The three corners (tip first) of the flow direction triangle of a style (the model's workspace preference, or
// the preference sample's) in pixels from the visible corner; empty when none is drawn. Window 1 workspace, 5
// visual report, -1 the preference sample.
std::vector<std::array<int32_t, 2>> FlowDirectionTriangle(float x1, float y1, float x2, float y2, int16_t window,
                                                          int16_t style, float sizeFactor);

// --- selection and lookups ---


void BuildSelectionLists(const Model& model);
// The same lists built inside a pass of the caller's own over every object: clear them, then note each pipe,
// junction and annotation in index order (each kind in its own order). A selected object not shown is deselected.
void ClearSelectionLists();
void NotePipeSelection(const Model& model, int16_t pipeIndex);
void NoteJctSelection(const Model& model, int16_t jctIndex);
void NoteAnnotationSelection(const Model& model, int16_t annotationNumber);
// redraw -1: the lists only.
void DeselectAllObjects(const Model& model, int16_t redraw);
// object: a junction index above 0, or minus a pipe index; keep -1 keeps the other flags.
void SelectSingleObject(const Model& model, int16_t object, int16_t keep);
void AddJctToSelection(const Model& model, int16_t jctIndex);
void AddPipeToSelection(const Model& model, int16_t pipeIndex);
void AddAnnotationToSelection(const Model& model, int16_t annotationNumber);
void DeselectJct(const Model& model, int16_t jctIndex);
void DeselectPipe(const Model& model, int16_t pipeIndex);
void DeselectAnnotation(const Model& model, int16_t annotationNumber);
int16_t GetNumSelectedObjects();
void UpdateSelectionToolStates(const Model& model, int16_t kind, int16_t index, bool clear);
void ClearSelectionState();

// The criterion of modes 3, 4 (a number), 7 and 8 (a text).
using IndexListCriterion = std::variant<std::monostate, int32_t, std::string>;
void BuildPipeIndexList(const Model& model, int16_t mode, std::vector<int16_t>& list, int16_t& count, bool sort,
                        const IndexListCriterion& criterion = {});
void BuildJctIndexList(const Model& model, int16_t mode, std::vector<int16_t>& list, int16_t& count, bool sort,
                       const IndexListCriterion& criterion = {}, int16_t jctTypeFilter = 0);
void BuildAnnotationIndexList(const Model& model, int16_t mode, std::vector<int16_t>& list, int16_t& count);
// Kind 2 pipe, otherwise junction: whether the closed-by text holds the object's whole tag ("P12").
bool IsClosedByObject(int16_t kind, int16_t number, const std::string& closedByText);

// --- connections and geometry upkeep ---

void UpdateAllPipeConnections(const Model& model);
void ReconnectPipes(const Model& model, int16_t pipeIndex);
void CentrePipeEnds(const Model& model, int16_t pipeIndex);
void CentrePipeEndsInJct(const Model& model, int16_t jctIndex);
void MovePipeEndsToSelectedJcts(const Model& model, int16_t pipeIndex, bool& locked, int16_t onlyJct);
bool SeparateCoincidentJct(const Model& model, int16_t jctIndex, bool move, bool skipSelected);
// The junctions that stay put while the selection moves (every unselected one), by icon position, so that each
// moved junction is separated from them without testing every junction. Build it before the move; it does not
// follow later changes of those junctions.
class StillJctPositions {
public:
    explicit StillJctPositions(const Model& model);
    // The highest junction index up to `highest`, other than `skip`, whose icon stands at (left, top); 0 when none.
    int16_t HighestAt(float left, float top, int16_t highest, int16_t skip) const;

private:
    struct Place {
        float left, top;
        int16_t index;
    };
    size_t bucketOf(float left, float top) const;
    // Grouped by a hash of the place (a counting sort, linear in the junctions), each group sorted by place, then
    // by index: one block of memory however many junctions stand still; group b is at_[start_[b], start_[b + 1]).
    std::vector<Place> at_;
    std::vector<uint32_t> start_;
    int shift_ = 64;
};
// SeparateCoincidentJct(model, jctIndex, move, true) for a junction of the moving selection, answered from the index.
bool SeparateCoincidentJct(const Model& model, int16_t jctIndex, bool move, const StillJctPositions& still);
void AlignSelectedJcts(const Model& model, bool& locked, int16_t mode, float minX, float maxX, float minY, float maxY);
void AlignSelectedPipes(const Model& model, bool& locked, int16_t mode, float minX, float maxX, float minY, float maxY);
// Removes the pipe and compacts the array; true when the model status changed.
bool RemovePipe(const Model& model, int16_t pipeIndex);
// Source numbers per new slot: sourceJcts[k] for junction firstNewJct + k (k from 1), sourcePipes likewise.
void ReconnectPastedObjects(const Model& model, const std::vector<int16_t>& sourceJctNumbers, int16_t firstNewJctLess1,
                            const std::vector<int16_t>& sourcePipeNumbers, int16_t firstNewPipeLess1);
std::string BuildJctPositionRecord(const Model& model, int16_t jctIndex);
std::string BuildPipePositionRecord(const Model& model, int16_t pipeIndex);

// --- numbers ---

int16_t GetNextFreeJctNumber(const Model& model, int16_t suggestedTag);
int16_t GetNextFreePipeNumber(const Model& model, int16_t suggestedTag);
// Both registers afresh from the scenarios' lists of objects.
void RebuildTagRegisters(const Model& model);
// The registers live as long as the scenario manager: with a new manager they start empty.
void KeepTagRegistersWithScenarioManager(const Model& model);

}  // namespace WORKMOD

namespace COMPDATA {
// The first pipe and the junction at the start of the pipe's series chain.
void FindSeriesChainStart(const Model& model, int16_t pipeIndex, int16_t& firstPipeIndex, int16_t& jctIndex);
}  // namespace COMPDATA
