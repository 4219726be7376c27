// The workspace at work: what the workspace model asks of the Workspace window (WorkspaceActions) carried out on
// one WorkspaceForm: the redraw of the network picture and its labels, the layout of the window and the placing
// of pop-ups, the surface's presses and releases, box selection, moves, rotation and their undo, the pastes of
// the selection text and duplication. The start-up installs one as Link<WorkspaceActions>.
#pragma once

#include "files/Model.h"
#include "workspace/WorkspaceActions.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class WorkspaceForm;
class WorkspaceWindowShell;

// The annotation dialog, which lies above the window: edits an annotation and answers false when the user
// cancelled. Without one no annotation is edited.
class WorkspaceAnnotationDialog {
public:
    virtual ~WorkspaceAnnotationDialog() = default;
    virtual bool EditAnnotation(int16_t annotationNumber) = 0;
};
using WorkspaceAnnotationDialogLink = Link<WorkspaceAnnotationDialog>;


// The model status an edit on the workspace updates: that of the run its maker names (the run the program shows,
// whichever run that is when the edit is made).
class WorkspaceModelStatus {
public:
    virtual ~WorkspaceModelStatus() = default;
    virtual void UpdateModelStatus() = 0;
};

class WorkspaceAtWork : public WorkspaceActions {
public:
    // Carries out the actions on the form and on the model the form was handed; an edit updates the model status
    // through `modelStatus` (none: no run is told, as for a workspace with no run).
    WorkspaceAtWork(WorkspaceForm& form, WorkspaceModelStatus* modelStatus);

    WorkspaceForm& form() { return form_; }

    // --- redraw (WorkspaceRedraw.cpp) ---
    void UpdateWorkspaceGraphics(int16_t updateObjOnly, int16_t objType, int16_t objIndex, bool updateStatusBarObject,
                                 bool objectIsBeingDeselected) override;
    void UpdateObjectLabels(int16_t object, int16_t mode) override;
    void UpdatePipeLabelPosition(int16_t pipeIndex) override;
    void UpdateJctLabelPosition(int16_t jctIndex) override;
    void DrawAnnotations() override { DrawAnnotations(0, false); }
    // number 0: every annotation; a box and its text in the annotation's drawing control, its line on the picture
    // (WorkspaceAnnotations.cpp).
    void DrawAnnotations(int16_t annotationNumber, bool objectIsBeingDeselected);
    // The outline of a dragged corner (handles 0 to 3) or line end (4, 5); with reset the drag is stored.
    void StretchAnnotation(int16_t annotationNumber, int16_t handleIndex, float deltaX, float deltaY, bool resetXYValues);
    void SetWorkspaceMode(int16_t mode) override;

    // --- layout (WorkspaceLayout.cpp) ---
    void SizeWorkspace() override;
    void PositionPopupDisplay(int16_t jctIndex, float x, float y) override;
    // The popup placed beside a point of another window (an object dialog): its left, top and size on screen
    // and the client area's inner width and height.
    void PositionPopupBeside(float windowLeft, float windowTop, float windowWidth, float windowHeight,
                             float innerWidth, float innerHeight, float x, float y);
    // The window placed inside the main window and its toolbox tools set out, as when it is loaded.
    void LoadWorkspaceForm();
    // The chosen corner for a popup of width w and height h at screen anchor (ax, ay) on a screen sw by sh, kept
    // `clear` off the anchor on the side it stands.
    static void PlacePopup(float w, float h, float ax, float ay, float sw, float sh, float& left, float& top,
                           float clear = 0);

    // --- the window's small services (WorkspaceAtWork.cpp) ---
    void SetToolChecked(int32_t toolId, bool checked) override;
    void SetToolCaption(int32_t toolId, const std::string& caption) override;
    void UpdateStatusBarObjectInfo() override;
    void UpdateEditMenus() override;
    void ShowPipeHandles(int16_t pipeIndex) override;
    void HidePipeHandles() override;
    void ScrollBarsChanged() override;
    void UpdateModelStatus() override;
    void MoveJctPicture(int16_t jctIndex) override;
    void SetWorkspacePipeIndex(int16_t pipeIndex) override;
    void ReleaseObjectLabel(int16_t pipeIndex) override;
    bool EditAnnotation(int16_t annotationNumber) override;
    void ShowJunctionForm(bool calledFromOutside, int16_t formUsage) override;
    void ReleaseJctLabel(int16_t jctIndex) override;
    void ReleaseJctIconImage(int16_t jctIndex) override;
    bool AnnotationDoubleClick(float x, float y) override;
    // The corner handles (0 to 3) and line-end handles (4, 5) of one annotation, which becomes selected.
    void ShowAnnotationHandles(int16_t annotationNumber);
    // The small dialogs' questions of the window: icon pictures, label controls, the last view and the pages.
    void AssignJctIconImage(int16_t jctIndex, bool showMessage) override;
    void UpdateObjectLabelControl(int16_t object) override;
    void SetJctIconTag(int16_t jctIndex) override;
    void StoreLastView() override;
    void SetSaveLastViewFlag(bool on) override;
    void WorkspacePages(float& across, float& down, float& acrossMax, float& downMax) override;
    void SetWorkspacePages(float across, float down) override;
    // Locked and special-condition tools for one object (1 junction, 2 pipe, 4 annotation); index 0 clears both.
    void SetMenuAndToolbar(int16_t objType, int16_t index, bool reset);

    // --- mouse and keys (WorkspaceSurface.cpp) ---
    void WorkspaceMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void WorkspaceMouseUp(int16_t button, int16_t shift, float x, float y) override;
    // The window's keys that scroll, nudge and cancel; true when the key was one of them.
    bool WorkspaceKeyDown(int16_t keyCode, int16_t shift) override;

    // --- box selection, moves and rotation (WorkspaceMoves.cpp) ---
    // kind 0 select, 1 deselect, 2 toggle.
    void SelectObjectsInBox(float x1, float y1, float x2, float y2, int16_t kind);
    void MoveSelection(int16_t shift, float targetX, float targetY);
    void DropMovedSelection(int16_t shift, float x, float y) override { MoveSelection(shift, x, y); }
    // direction 1 right (clockwise on the screen), -1 left.
    void RotateSelection(int16_t direction);
    void UndoMoveOrRotation(int16_t kind) override;
    // The position undo text of the selected junctions, the given pipes and the selected annotations.
    std::string BuildPositionUndoText(const std::vector<int16_t>& pipeList) const;

    // --- the clipboard (WorkspaceClipboard.cpp) ---
    void AddObjectsFromText(std::string& text, int16_t& status) override;
    // The paste that keeps the numbers in the text (after a cut).
    void CutSelection() override;
    void PasteFromClipboard() override;

    // --- merge of another model file (WorkspaceMerge.cpp) ---
    // Asks for the file, then merges it.
    void MergeModelFile();
    // Merges the base scenario's junctions and pipes of a model file; every outcome is a message.
    void MergeModelFromFile(const std::string& path);

    // --- duplication (WorkspaceDuplicate.cpp) ---
    void DuplicateSelection(bool withOptions, int16_t increment, int16_t& status) override;
    void PlaceDuplicates(bool onlyUnselected, bool& moved);

    // --- Select Special's criteria (SelectSpecialCriteria.cpp) ---
    void SelectSpecialTypeChosen(SelectSpecialForm& form) override;
    void SelectSpecialPropertyChosen(SelectSpecialForm& form) override;
    void ApplySelectSpecialCriterion(SelectSpecialForm& form, int16_t objType, bool select) override;

    // --- the annotation dialog's global edit (WorkspaceAnnotationCopy.cpp) ---
    // The copy-data window over the owner lists the template's properties; the codes of the ticked rows.
    bool ChooseAnnotationProperties(platform::ui::Form& owner, const CAnnotation& source,
                                    std::vector<int16_t>& tickedGroupCodes) override;

    // The time the next press reads (seconds); tests set it to make presses quick or slow.
    double (*Clock)() = nullptr;

private:
    double now() const;
    WorkspaceWindowShell* shell() const;
    void fullRedraw() { UpdateWorkspaceGraphics(0, 0, 0, true, false); }
    // One pipe and nothing else selected shows its handles, one annotation its box handles, else none.
    void showSelectionHandles();
    float workspaceWidthInView() const;
    float workspaceHeightInView() const;
    // The pastes' common part: objects appended from the clipboard's text, or false when nothing was pasted.
    bool pasteFromText(bool keepNumbers);
    void afterPaste(bool keepNumbers, int16_t oldJcts, int16_t oldPipes, int16_t oldAnnotations);
    // Takes back junctions and pipes appended behind the counts given, before the registers knew them: their
    // labels and icon pictures go back to the window, the numbers of other objects stay as they are.
    void discardAppended(int16_t oldJcts, int16_t oldPipes);
    void zoomBoxRelease(int16_t shift, float x, float y);
    void panRelease(float x, float y);

    WorkspaceForm& form_;
    Model model_;
    WorkspaceModelStatus* modelStatus_;
    bool bandDrawn_ = false;
    float bandX_ = 0, bandY_ = 0;
    int16_t movingAnnotation_ = 0;
};
