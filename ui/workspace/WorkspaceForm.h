// "Workspace": the first primary window, on which the network is drawn and edited. Its drawing surface works in
// workspace units; junction icons, labels, vertex handles and annotation boxes lie on it as controls. The toolbox
// panel at its left edge holds the tools, one image per junction type and the renumber wizard. The surface's own
// press, release and double-click handling, the redraw and the layout belong to the workspace at work and are
// reached through WorkspaceActions.
#pragma once

#include "model/junctions/JunctionLinks.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/PopupDisplayForm.h"
#include "ui/workspace/CIconManager.h"

#include "files/Model.h"

#include "workspace/WorkspaceEdit.h"
#include "workspace/CAnnotation.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/DrawControl.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "workspace/WorkspaceState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WORKMOD {
inline constexpr int16_t IconResourceLimit = 200;
inline constexpr int16_t kMaxWorkspaceObjects = 9999;

// The workspace window's state: its junction icons, and what a specification dialog left for it.
struct WorkspaceFormState {
    // Loaded icon elements 1 .. NumJctImages of IMG_Junction, and the most allowed (set at start-up).
    int16_t NumJctImages = 0;
    int16_t MaxJctIcons = 9999;
    // On a platform with small graphic resources more than IconResourceLimit junctions switch the icon source to 2.
    bool SmallGraphicResourcePlatform = false;
    // Set by a specification dialog that changed what the workspace shows.
    bool SpecDialogChanged = false;
};

inline WorkspaceFormState& WindowState() {
    static WorkspaceFormState state;
    return state;
}
}  // namespace WORKMOD

class WorkspaceForm : public platform::ui::Form,
                      public PopupDisplayOwner,
                      public JctIconPictures,
                      public JctIconManager,
                      public DialogLinks::Workspace {
public:
    // The window draws and edits the model it is handed: the document's, which File > Open and New refill in place.
    explicit WorkspaceForm(Model model);
    ~WorkspaceForm() override;

    const Model& model() const { return model_; }

    // --- controls ---
    platform::ui::PictureBox PIC_Workspace{this, "PIC_Workspace"};
    platform::ui::ControlArray<platform::ui::Image> IMG_Junction{this, "IMG_Junction", {0}};
    platform::ui::ControlArray<platform::ui::Label> LBL_Objects{this, "LBL_Objects", {0}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Handle{this, "IMG_Handle", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    platform::ui::ScrollBar HSC_Workspace{this, "HSC_Workspace"};
    platform::ui::ScrollBar VSC_Workspace{this, "VSC_Workspace"};
    platform::ui::PictureBox PIC_FillCorner{this, "PIC_FillCorner"};
    platform::ui::PictureBox PIC_ToolboxBckgrnd{this, "PIC_ToolboxBckgrnd"};
    platform::ui::ControlArray<platform::ui::Image> IMG_Toolbox{
        this, "IMG_Toolbox", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Toolbox_SelectionTool{this, "IMG_Toolbox_SelectionTool", {0, 1}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Toolbox_ZoomSelect{this, "IMG_Toolbox_ZoomSelect", {0, 1}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Toolbox_Annotation{this, "IMG_Toolbox_Annotation", {0, 1}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Toolbox_PipeTool{this, "IMG_Toolbox_PipeTool", {0, 1}};
    platform::ui::Label LBL_Toolbox{this, "LBL_Toolbox"};
    platform::ui::Image IMG_Shortcuts{this, "IMG_Shortcuts"};
    platform::ui::Line LIN_ToolboxTrim{this, "LIN_ToolboxTrim"};
    platform::ui::ScrollBar VSC_ToolboxScroll{this, "VSC_ToolboxScroll"};
    // the renumber wizard
    platform::ui::Frame FRM_RenumberTools{this, "FRM_RenumberTools"};
    platform::ui::Frame FRM_ObjectRenumber{this, "FRM_ObjectRenumber"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ObjectRenumber{this, "OPT_ObjectRenumber", {0, 1, 2, 3}};
    platform::ui::Frame FRM_NumberConflicts{this, "FRM_NumberConflicts"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_RenumberConflict{this, "OPT_RenumberConflict", {0, 1}};
    platform::ui::Label LBL_NextNumber{this, "LBL_NextNumber"};
    platform::ui::TextBox TXT_NextNumber{this, "TXT_NextNumber"};
    platform::ui::Label LBL_RenumberIncrement{this, "LBL_RenumberIncrement"};
    platform::ui::TextBox TXT_RenumberIncrement{this, "TXT_RenumberIncrement"};
    platform::ui::Label LBL_RenumberInstructions{this, "LBL_RenumberInstructions"};
    platform::ui::CommandButton BTN_CloseWizard{this, "BTN_CloseWizard"};
    // picture stores and cursors
    platform::ui::Image IMG_HandPan{this, "IMG_HandPan"};
    platform::ui::Image IMG_FingerJct{this, "IMG_FingerJct"};
    platform::ui::Image IMG_FingerPipe{this, "IMG_FingerPipe"};

    // The drawing surface of PIC_Workspace in workspace units; its children are the annotation boxes (VSDraw1).
    platform::canvas::Canvas Surface;
    // The whole picture as a front end shows it: the surface, then every visible icon, label and handle on top.
    platform::canvas::DisplayList WorkspacePicture() const;

    // --- public window state ---
    float Zoom() const;
    bool ReadyToUpdate = true;
    int16_t WorkspacePipeIndexValue = 0;
    int16_t WorkspaceJctIndexValue = 0;
    bool SaveLastViewFlag = true;
    float HPages = 1, VPages = 1, HPageMax = 1, VPageMax = 1;
    int16_t MaxNumHandles = 11;
    bool OpeningSpecWindow = false;
    bool PopupFlag = false;
    // The pop-up data window the right presses fill.
    PopupDisplayForm& Popup() { return popup_; }

    // --- public members ---
    bool BackgroundPictureExists() const { return backgroundExists_; }
    float BackgroundPictureWidth() const;
    float BackgroundPictureHeight() const;
    void LIN_Pipe_DblClick(float x, float y, int16_t currentPipe);
    void ForceVertHoriz(float& x, float& y, int16_t currentPipe);
    int16_t ToolboxPipeButtonState() const { return pipeTool_; }
    void ToolboxPipeButtonState(int16_t v);
    int16_t ToolboxSelectionButtonState() const { return selectionTool_; }
    void ToolboxSelectionButtonState(int16_t v);
    int16_t ToolboxAnnotationButtonState() const { return annotationTool_; }
    void ToolboxAnnotationButtonState(int16_t v);
    int16_t ToolboxZoomSelectButtonState() const { return zoomTool_; }
    void ToolboxZoomSelectButtonState(int16_t v);
    int16_t WorkspaceMode() const { return mode_; }
    void WorkspaceMode(int16_t mode) { mode_ = mode; }
    void ShowPipeDrawing(int shift, float& x, float& y, int16_t currentPipe);
    void SaveLastWorkspaceView(bool useScrollTag);
    void RestoreLastWorkspaceView();
    void ClearLastView() { lastZoom_ = -1; }
    // A view was kept before the one shown (another zoom or place), which Last View goes back to.
    bool HasLastView() const;
    const std::string& BackgroundPicturePath() const { return backgroundPath_; }
    void BackgroundPicturePath(const std::string& path);
    void SetLastWorkspaceViewParameters(float lastHSC, float lastVSC, float lastZoom, float lastHPages, float lastVPages);
    void GetWorkspaceViewParemeters(float& lastHSC, float& lastVSC, float& lastZoom, float& lastHPages,
                                    float& lastVPages) const;
    int16_t ToolboxState() const { return toolboxState_; }
    void ToolboxState(int16_t v);
    int ToolboxDefaultWidthSmall() const { return toolboxWidthSmall_; }
    int ToolboxDefaultWidthLarge() const { return toolboxWidthLarge_; }

    // --- the pieces the surface's press and release handlers use ---
    int16_t FindPipeAtPoint(float x, float y) const;
    int16_t FindJctAtPoint(float x, float y) const;
    // A press in mode 1: a new pipe with its first vertex at the snapped point (the pipe tool goes off when the
    // pipe limit refuses).
    void StartPipeDrawing(float x, float y);
    // Ends a click or drag of pipe drawing (mode 1) or of a dragged vertex (mode 2).
    void FinishPipePoint(int shift, float x, float y, int16_t pipeIndex);
    void RenumberPipe(int16_t pipeIndex);
    void RenumberJct(int16_t jctIndex);
    // Adds a junction of the dragged image's type centred on the point.
    void AddJctFromToolbox(int16_t jctType, float x, float y);
    void SplitPipeAtJct(int16_t pipeIndex, int16_t segment, int16_t endInside, int16_t jctIndex);
    // The drag state the surface's handlers share.
    float AnchorX = 0, AnchorY = 0;
    bool FirstMove = false;
    bool DragCancel = false;
    bool ReleaseArmed = false;
    float CurrentX = 0, CurrentY = 0;
    int16_t DraggedVertex = 0, PreviousNeighbour = 0, NextNeighbour = 0;
    bool LabelRightPress = false;
    double LastPipePressTime = -4, LastPipePressTimePlus2 = -3;
    void ResetDoubleClickGuard();
    // The right-press pop-up of a pipe or junction by the shift state, placed by PositionPopupDisplay.
    void ShowObjectPopup(bool isPipe, int16_t index, int shift, int16_t jctIndexForPlacement, float x, float y) {
        popupForObject(isPipe, index, shift, jctIndexForPlacement, x, y);
    }
    // Erases the rubber band of modes 4, 6 and 8 by drawing it once more.
    void EraseRubberBand();
    void SwitchAllToolsOff() { switchAllToolsOff(); }

    // --- the workspace module's window routines ---
    void AssignJctIconImage(int16_t jctIndex, bool showMessage, int16_t element);
    void ReleaseJctIconImage(int16_t jctIndex);
    void UpdateJctIcon(int16_t jctIndex, int16_t step);
    // Turns a bend's elbow toward where its pipes leave it; other junctions keep the rotation they were given. The
    // pipes are those whose ends stand on it, found among all pipes or given (from PipesAtJunctions, for a redraw
    // of every junction).
    void TurnBendToItsPipes(int16_t jctIndex);
    void TurnBendToItsPipes(int16_t jctIndex, const std::vector<int16_t>& pipes);
    std::vector<std::vector<int16_t>> PipesAtJunctions() const;
    void SetJunctionImagesVisible(bool visible);
    bool CheckIconResourceMode(int16_t numJunctions);
    void ReloadAllJctIcons();
    void RefreshJctIcon(int16_t jctIndex);
    // The pop-up fillers.
    using DialogLinks::Workspace::ShowPipePopupData;
    using DialogLinks::Workspace::ShowJctPopupData;
    void ShowPipePopupData(int16_t pipeNumber);
    void ShowJctPopupData(int16_t jctNumber);
    void ShowJctOutputPopup(int16_t jctIndex);
    void ShowPipeOutputPopup(int16_t pipeIndex, int16_t part);
    void ShowPipeUndefinedItems(int16_t pipeIndex);
    void ShowJctUndefinedItems(int16_t jctIndex);
    void ShowRenumberInstructions(bool on);
    int GetToolboxIconsBottom() const;
    void ShowAnnotationDialog(int16_t index);
    // Gives an annotation's drawing control (VSDraw1) the window's handlers: presses, moves and releases in the
    // mouse modes, the double-click that opens the annotation and the drops that are refused on it. The annotation
    // manager calls it for every control it creates.
    void WireAnnotationControl(platform::canvas::DrawControl& control, int16_t annotationNumber);
    void AnnotationControlDblClick(int16_t annotationNumber);
    CAnnotation* AnnotationOf(int16_t number);

    // --- JctIconPictures, JctIconManager ---
    bool IconsInManager() const override;
    void RemoveJctIcon(int16_t jctNumber, int16_t jctType, int16_t iconIndex, int16_t rotation, bool forcedLook) override;
    void LoadJctIconPicture(CJctCommon& jct) override;
    void RefreshJctIcon(CJctCommon& jct) override;
    void RenameTag(int16_t oldTag, int16_t newTag) override;
    // --- PopupDisplayOwner ---
    void ClearPopupFlag() override { PopupFlag = false; }
    // --- DialogLinks::Workspace (the window's members) ---
    int16_t WorkspaceJctIndex() override { return WorkspaceJctIndexValue; }
    void SetWorkspaceJctIndex(int16_t jctIndex) override { WorkspaceJctIndexValue = jctIndex; }
    int16_t WorkspacePipeIndex() override { return WorkspacePipeIndexValue; }
    void SetWorkspacePipeIndex(int16_t pipeIndex) override { WorkspacePipeIndexValue = pipeIndex; }
    void SetOpeningSpecWindow(bool opening) override { OpeningSpecWindow = opening; }
    bool IsOpeningSpecWindow() override { return OpeningSpecWindow; }
    void OpenObjectDialog(bool isPipe, int16_t index) override;
    bool GetView(View& view) override;
    void ShowPipePopupData(int16_t pipeIndex, platform::ui::Control& near) override;
    void HidePipePopupData() override;
    void ShowJctPopupData(int16_t jctIndex, platform::ui::Control& near) override;
    void ShowDataPopup(bool isPipe, int16_t index, float xTwips, float yTwips) override;
    void SelectSingleObject(int16_t jctIndex) override;
    // "Change Icon": the type's icon pictures in a modal window over the dialog.
    bool ChooseJctIcon(platform::ui::Form& over, int16_t jctType, const std::string& currentPicture, std::string& iconChoice,
                       std::string& picture) override;

    // Moves the view along one bar by whole pixels of the screen (right and down positive), as far as the bar goes:
    // the bar takes the nearest of its steps, and the view the exact place, so that the pixels on screen move whole.
    void scrollByPixels(bool horizontal, int pixels);

private:
    void activateWindow();
    void scrollBarChanged(bool horizontal);
    // Moves the objects standing on the drawing by the twips the view's move shifted it (right and down positive).
    void moveObjectsWithView(int dx, int dy);
    void wireToolbox();
    void wireSurfaceObjects();
    void PlaceRenumberTools();
    void wireWizard();
    void setToolImages(platform::ui::ControlArray<platform::ui::Image>& images, bool on);
    void switchOtherToolsOff(int which);
    void switchAllToolsOff();
    void startTool(int16_t mode, int pointer);
    void toolImageMouseDown(int which, platform::ui::EventArgs& e);
    void toolImageClick(int which, int index);
    void showTipLabel(int which);
    void hideTipLabelWhenToolsOff();
    bool allToolsOff() const;
    void junctionImageMouseDown(platform::ui::EventArgs& e);
    void dropJunctionImage(int16_t jctType, float x, float y);
    void morphJunction(int16_t jctType, int16_t target, float x, float y);
    bool jctLimitAllows() const;
    bool pipeLimitAllows() const;
    void abandonNewPipe();
    bool pipeHasCoincidentVertices(int16_t pipeIndex) const;
    void separateDraggedVertex(int16_t pipeIndex);
    void handleClickedInPlace(int16_t pipeIndex);
    void xorSegment(float x1, float y1, float x2, float y2, bool dotted);
    void clearSelectionAndUndo();
    // surface, icons, labels, handles and annotation controls
    void surfaceMouseMove(platform::ui::EventArgs& e);
    void DrawSelectionMove(float x, float y, bool first);
    void DrawPanMove(float x, float y, bool first);
    void GetObjectExtents(float x, float y, float& left, float& right, float& top, float& bottom, bool selectedOnly) const;
    void drawMovedOutlines(float dx, float dy, bool selectedOnly);
    void endDragWithRedraw();
    int16_t jctOfIcon(int index) const;
    void iconMouseDown(platform::ui::EventArgs& e);
    void iconMouseMove(platform::ui::EventArgs& e);
    void iconMouseUp(platform::ui::EventArgs& e);
    void iconDblClick(int index);
    void iconDragDrop(platform::ui::EventArgs& e);
    void labelMouseDown(platform::ui::EventArgs& e);
    void labelMouseUp(platform::ui::EventArgs& e);
    void labelDblClick(int index);
    void labelDragDrop(platform::ui::EventArgs& e);
    void surfaceDragDrop(platform::ui::EventArgs& e);
    void MoveObjectLabel(float left, float top);
    void handleMouseDown(platform::ui::EventArgs& e);
    void handleMouseMove(platform::ui::EventArgs& e);
    void handleMouseUp(platform::ui::EventArgs& e);
    void surfaceDblClick();
    void formKeyDown(platform::ui::EventArgs& e);
    void formKeyPress(platform::ui::EventArgs& e);
    void popupForObject(bool isPipe, int16_t index, int shift, int16_t jctIndexForPlacement, float x, float y);
    void finishMenus(int shift);
    void printPopupLines(const std::string& title, const std::string& heading, const std::vector<std::string>& lines,
                         bool bulleted, bool withHeading);
    // the renumber wizard
    int16_t nextNumber() const;
    int16_t increment() const;
    int16_t advance(int16_t n) const;
    void nextNumberChanged();
    void incrementChanged();
    int16_t renumberOption() const;
    bool swapConflicts() const;

    Model model_;
    PopupDisplayForm popup_;
    int16_t pipeTool_ = 0, selectionTool_ = 0, annotationTool_ = 0, zoomTool_ = 0;
    int16_t mode_ = 0;
    bool ctrlPressedTool_[4] = {false, false, false, false};
    bool morphFlag_ = false, splitFlag_ = false;
    // the drag state
    float lastOffsetX_ = 0, lastOffsetY_ = 0, lastPanX_ = 0, lastPanY_ = 0;
    float extentLeft_ = 0, extentRight_ = 0, extentTop_ = 0, extentBottom_ = 0;
    float labelGrabX_ = 0, labelGrabY_ = 0;
    int16_t draggedLabelTag_ = 0;
    float handleGrabX_ = 0, handleGrabY_ = 0;
    // Where the pressed handle stood: a release there dragged nothing.
    int handlePressLeft_ = 0, handlePressTop_ = 0;
    float boxCornerX_ = 0, boxCornerY_ = 0;
    bool boxDrawn_ = false;
    // the last view and the background picture
    float lastHSC_ = 0, lastVSC_ = 0, lastZoom_ = -1, lastHPages_ = 1, lastVPages_ = 1;
    // The view's origin asked by scrollByPixels, for the bar's Change that follows (a bar's step is coarser than that).
    std::optional<double> askedOrigin_;
    std::string backgroundPath_;
    bool backgroundExists_ = false;
    float backgroundWidth_ = 0, backgroundHeight_ = 0;
    int16_t toolboxState_ = 0;
    int toolboxWidthSmall_ = 0, toolboxWidthLarge_ = 0;
    bool animating_ = false;
    bool activatedOnce_ = false;
    std::string previousIncrement_ = "1";
};
