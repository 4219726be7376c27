// The workspace module's state: the shown model's view, selection, tag registers and undo record; and a model's
// annotations, bookmarks and groups, a piece of the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "workspace/CAnnotateMgr.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"
#include "workspace/CTagRegister.h"
#include "workspace/WorkspaceModule.h"

class Model;

namespace WORKMOD {

// The window's view of the shown model: replacing the document makes it anew (ResetWorkspaceModel). The model's own
// annotations, bookmarks and groups are its piece below (WorkspaceContentOf).
// program-wide: the workspace window's view, selection, tag registers and undo of the model it shows; a held model
// has no window.
struct WorkspaceModuleState {
    // --- coordinates and view ---
    // Scroll units per workspace unit and the workspace's size; fixed at start-up from the settings file's
    // WorkspaceScaleFactor.
    float ScrollScale = 0.125f;
    float MaxWorkspaceWidth = 262136.0f;
    float MaxWorkspaceHeight = 262136.0f;
    WindowView WorkspaceView;
    WindowView VisualReportView;
    // Height of a window caption in twips.
    float CaptionHeightTwips = 375.0f;
    // --- selection ---
    // 1-based lists (element 0 unused; empty when the count is 0).
    std::vector<int16_t> SelectedPipes;
    int16_t NumSelectedPipes = 0;
    std::vector<int16_t> SelectedJcts;
    int16_t NumSelectedJcts = 0;
    std::vector<int16_t> SelectedAnnotations;
    int16_t NumSelectedAnnotations = 0;
    // The Lock tool (1608): 1 checked for the selection, else 0.
    int16_t LockToolState = 0;
    // --- numbers ---
    // The tag registers of junctions (register type 1) and pipes (2).
    CTagRegister JctTagRegister{1};
    CTagRegister PipeTagRegister{2};
    // --- editing ---
    // The largest model: junctions and pipes.
    int16_t MaxJunctions = 9999;
    int16_t MaxPipes = 9999;
    // Kind of the last undoable operation: 0 none, 1 cut, 2 copy, 3 paste keeping the numbers, 4 paste with new
    // numbers, 5 delete, 6 duplicate, 7 move, 8 rotation.
    int16_t UndoFlag = 0;
    // 0 while the last operation stands; -1 after it was undone.
    int16_t RedoFlag = 0;
    std::string UndoString;
    // The numbers the last paste or duplicate gave, recorded by it: undoing it removes exactly these objects,
    // whatever is selected by then. Annotations by their numbers at the time.
    std::vector<int16_t> PastedJctNumbers;
    std::vector<int16_t> PastedPipeNumbers;
    std::vector<int16_t> PastedAnnotations;
    // The workspace's state of annotation handling; 0 when no annotation is being handled.
    int16_t AnnotationEditState = 0;
    int16_t LinkDisplayMode = 0;
    // The scenario manager the tag registers were built for (its serial; 0 none).
    int64_t RegistersSerial = 0;
};
WorkspaceModuleState& WorkspaceState();

// A model's annotations, bookmarks and groups, which its model file holds: a piece of the model
// (ModelPieces::Workspace), made empty for it the first time it is asked (WorkspaceContentOf).
struct WorkspaceModelModuleState {
    CAnnotateMgr AnnotateMgr;
    CBookmark Bookmarks;
    CGroupManager GroupManager;
};
// The model's annotations, bookmarks and groups, made empty for it when first asked.
WorkspaceModelModuleState& WorkspaceContentOf(const Model& model);
// The open model's workspace state made anew, keeping the sizes fixed at start-up (the scroll scale, the
// workspace's extent and the largest model) and the windows' views, which belong to the windows.
void ResetWorkspaceModel();

}  // namespace WORKMOD
