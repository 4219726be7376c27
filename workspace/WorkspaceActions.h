// What the workspace model asks of the Workspace window: redraws, labels, layout, tool states, handles and the
// editing routines that work on the window. The window installs it as Link<WorkspaceActions>; without one every
// call does nothing (a batch run has no workspace window).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Link.h"

class CAnnotation;
class SelectSpecialForm;
namespace platform::ui {
class Form;
}

class WorkspaceActions {
public:
    virtual ~WorkspaceActions() = default;

    // updateObjOnly 0: the whole workspace; -1: only the object of kind objType (1 junction, 2 pipe,
    // 4 annotation) at objIndex, optionally drawn as being deselected.
    virtual void UpdateWorkspaceGraphics(int16_t updateObjOnly, int16_t objType, int16_t objIndex,
                                         bool updateStatusBarObject, bool objectIsBeingDeselected) = 0;
    // Mode 1: one object (a junction index above 0, minus a pipe index below 0); mode 0 every object; mode 2
    // every selected object (object < 0 pipes only, > 0 junctions only, 0 both).
    virtual void UpdateObjectLabels(int16_t object, int16_t mode) = 0;
    // The label positions that the pipe or junction object gives.
    virtual void UpdatePipeLabelPosition(int16_t pipeIndex) = 0;
    virtual void UpdateJctLabelPosition(int16_t jctIndex) = 0;
    virtual void SizeWorkspace() = 0;
    virtual void DrawAnnotations() = 0;

    // Command-bar tools by id: checked state and caption.
    virtual void SetToolChecked(int32_t toolId, bool checked) = 0;
    virtual void SetToolCaption(int32_t toolId, const std::string& caption) = 0;
    virtual void UpdateStatusBarObjectInfo() = 0;
    virtual void UpdateEditMenus() = 0;
    virtual void ShowPipeHandles(int16_t pipeIndex) = 0;
    virtual void HidePipeHandles() = 0;
    // The scroll bars were set by the model (centring); the window scrolls its surface to them.
    virtual void ScrollBarsChanged() = 0;
    // The model status of the whole model must be recomputed (connections or special conditions changed).
    virtual void UpdateModelStatus() = 0;
    // The window's picture of a junction icon moves to its corner.
    virtual void MoveJctPicture(int16_t jctIndex) = 0;
    // The workspace's pipe index (the object last worked on).
    virtual void SetWorkspacePipeIndex(int16_t pipeIndex) = 0;
    // The label control of a removed pipe goes back to the window.
    virtual void ReleaseObjectLabel(int16_t pipeIndex) = 0;
    // Opens the annotation dialog on an annotation; false when the user cancelled.
    virtual bool EditAnnotation(int16_t annotationNumber) = 0;

    // The editing routines of the window.
    virtual void AddObjectsFromText(std::string& text, int16_t& status) = 0;
    virtual void PasteFromClipboard() = 0;
    virtual void CutSelection() = 0;
    virtual void DuplicateSelection(bool withOptions, int16_t increment, int16_t& status) = 0;
    virtual void UndoMoveOrRotation(int16_t kind) = 0;
    virtual void ShowJunctionForm(bool calledFromOutside, int16_t formUsage) = 0;
    virtual void PositionPopupDisplay(int16_t jctIndex, float x, float y) = 0;

    // The Workspace window's drawing surface at work (inert without an implementation): its press and release
    // handlers (points in workspace units), the drop of a moved selection at the release point, and the annotation
    // manager's double-click at a point (true when it opened an annotation).
    virtual void WorkspaceMouseDown(int16_t button, int16_t shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void WorkspaceMouseUp(int16_t button, int16_t shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void DropMovedSelection(int16_t shift, float x, float y) { (void)shift, (void)x, (void)y; }
    // The window's key-down: true when the key was handled (scrolling, nudging, cancelling); without an
    // implementation the window keeps its own handling.
    virtual bool WorkspaceKeyDown(int16_t keyCode, int16_t shift) {
        (void)keyCode, (void)shift;
        return false;
    }
    virtual bool AnnotationDoubleClick(float x, float y) {
        (void)x, (void)y;
        return false;
    }
    // The window's shared mouse mode, set by another window while it drags (the report's handle stretch).
    virtual void SetWorkspaceMode(int16_t mode) { (void)mode; }

    // Editing the network: a removed junction's label and icon picture go back to the window. Without a window
    // there is nothing to give back.
    virtual void ReleaseJctLabel(int16_t jctIndex) { (void)jctIndex; }
    virtual void ReleaseJctIconImage(int16_t jctIndex) { (void)jctIndex; }

    // The workspace's small dialogs at work (inert without a window): a junction's icon picture given (with the
    // icon-limit message when asked, which may leave the junction an outline), a label control given to an
    // object (a junction index above 0, minus a pipe index), the window's last view and whether it is stored,
    // and the pages the workspace spans with their largest numbers.
    virtual void AssignJctIconImage(int16_t jctIndex, bool showMessage) { (void)jctIndex, (void)showMessage; }
    virtual void UpdateObjectLabelControl(int16_t object) { (void)object; }
    virtual void StoreLastView() {}
    virtual void SetSaveLastViewFlag(bool on) { (void)on; }
    virtual void WorkspacePages(float& across, float& down, float& acrossMax, float& downMax) {
        across = down = acrossMax = downMax = 1;
    }
    virtual void SetWorkspacePages(float across, float down) { (void)across, (void)down; }
    // The visual report's side of the annotation dialog: its annotation selection cleared and its redraw.
    virtual void UnSelectAllVisualReportAnnotations() {}
    virtual void DrawVisualReport() {}
    // Select Special's criteria: the property, range and units controls and the comment set up for the chosen
    // selection type or property, and the chosen criterion applied to the junction (objType 1) or pipe (2) list,
    // selecting or deselecting its entries. Without them the window's lists are edited by hand only.
    virtual void SelectSpecialTypeChosen(SelectSpecialForm& form) { (void)form; }
    virtual void SelectSpecialPropertyChosen(SelectSpecialForm& form) { (void)form; }
    virtual void ApplySelectSpecialCriterion(SelectSpecialForm& form, int16_t objType, bool select) {
        (void)form, (void)objType, (void)select;
    }
    // The copy-data window's annotation view over the owner: the property groups of the source to apply, as the
    // group codes of the ticked rows; false when cancelled (and without a window).
    virtual bool ChooseAnnotationProperties(platform::ui::Form& owner, const CAnnotation& source,
                                            std::vector<int16_t>& tickedGroupCodes) {
        (void)owner, (void)source, (void)tickedGroupCodes;
        return false;
    }
    // A renumbered junction's icon picture takes the junction's number as its tag (nothing without a window).
    virtual void SetJctIconTag(int16_t jctIndex) { (void)jctIndex; }
};

using WorkspaceActionsLink = Link<WorkspaceActions>;
