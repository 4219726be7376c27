// The Workspace window's toolbox: the four tools and their states, the tip label, and the junction images that
// are dragged onto the workspace to add a junction, split a pipe or morph a junction into another type.
#include "files/Model.h"
#include "ui/workspace/WorkspaceForm.h"

#include "files/settings/SettingsState.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionPreferences.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceModule.h"

#include "files/settings/ToolboxPreferences.h"
#include "foundation/Geometry.h"
#include "foundation/TextBasics.h"

#include "platform/Prompt.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/ui/Screen.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cmath>

using namespace platform::ui;

namespace {

// Drives the toolbox: it switches the four tools and turns junction images dropped on the
// workspace into junctions. The handlers set up in wireToolbox lead to the tools' state methods,
// which keep at most one tool on and set mode_ and the pointer to match; in mode 9, the renumber
// wizard, they do nothing. A press on a junction image records in morphFlag_ or splitFlag_ what
// the later drop should do. The drop runs AddJctFromToolbox, which may go on to SplitPipeAtJct, or
// morphJunction, which adds the new junction the same way before it removes the old one.
WorkspaceActions* workspaceFormToolboxActions() { return Link<WorkspaceActions>::get(); }
void workspaceFormToolboxRedrawAll() {
    if (auto* a = workspaceFormToolboxActions()) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}
void markModelChanged(const Model& model) {
    if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->MarkModelChanged(model);
}

// The values also index ctrlPressedTool_, so they have to stay 0 to 3. Where a tool number is
// expected, -1 stands for no tool and 4 for the junction images.
enum Tool { kPipeTool = 0, kSelectionTool = 1, kAnnotationTool = 2, kZoomTool = 3 };

std::string keyLine(const std::string& key) { return "     " + key; }

// The break goes in front of each line but the first, so none follows the last line and an empty
// list gives empty text.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

}  // namespace

void WorkspaceForm::wireToolbox() {
    struct ToolImages {
        int which;
        ControlArray<Image>* images;
    };
    for (ToolImages tool : {ToolImages{kPipeTool, &IMG_Toolbox_PipeTool}, ToolImages{kSelectionTool, &IMG_Toolbox_SelectionTool},
                            ToolImages{kAnnotationTool, &IMG_Toolbox_Annotation}, ToolImages{kZoomTool, &IMG_Toolbox_ZoomSelect}}) {
        // Copied and captured by value, because the handlers run long after the loop variable is
        // gone.
        const int which = tool.which;
        tool.images->on(Event::MouseDown, [this, which](EventArgs& e) { toolImageMouseDown(which, e); });
        tool.images->on(Event::Click, [this, which](EventArgs& e) { toolImageClick(which, e.index); });
        tool.images->on(Event::MouseMove, [this, which](EventArgs&) { showTipLabel(which); });
        if (which == kPipeTool) tool.images->on(Event::DblClick, [this](EventArgs&) { ToolboxPipeButtonState(2); });
        if (which == kSelectionTool)
            tool.images->on(Event::DblClick, [this](EventArgs&) { ToolboxSelectionButtonState(2); });
    }
    IMG_Toolbox.on(Event::MouseDown, [this](EventArgs& e) { junctionImageMouseDown(e); });
    // A junction image goes with the mouse from its press to where it is let go: a drop on the workspace.
    for (int i : IMG_Toolbox.indexes()) platform::canvas::dragAutomatically(IMG_Toolbox[i], true);
    IMG_Toolbox.on(Event::MouseMove, [this](EventArgs&) { showTipLabel(4); });
    IMG_Toolbox.on(Event::MouseUp, [this](EventArgs&) { hideTipLabelWhenToolsOff(); });
    LBL_Toolbox.on(Event::MouseMove, [this](EventArgs&) { hideTipLabelWhenToolsOff(); });
    PIC_ToolboxBckgrnd.on(Event::MouseMove, [this](EventArgs&) {
        if (mode_ == 9) ToolboxState(1);
        else hideTipLabelWhenToolsOff();
    });
    PIC_ToolboxBckgrnd.on(Event::MouseDown, [this](EventArgs& e) {
        if (!(e.shift & vbShiftMask)) WORKMOD::DeselectAllObjects(model_, 0);
    });
    PIC_ToolboxBckgrnd.on(Event::DblClick, [this](EventArgs&) {
        switchAllToolsOff();
        if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->ShowKeyboardHelp(-1, -1);
    });
    // A junction image dropped back on the toolbox only ends the drag.
    PIC_ToolboxBckgrnd.on(Event::DragDrop, [this](EventArgs&) { morphFlag_ = splitFlag_ = false; });
    // The help opens 5 pixels to the right of the toolbox and 5 below its top, converted to twips:
    // at 15 twips per pixel that is 75.
    IMG_Shortcuts.on(Event::Click, [this](EventArgs&) {
        if (auto* shell = Link<WorkspaceWindowShell>::get())
            shell->ShowKeyboardHelp(static_cast<float>(PIC_ToolboxBckgrnd.left() + PIC_ToolboxBckgrnd.width() + 5 * screen().twipsPerPixelX()),
                                    static_cast<float>(PIC_ToolboxBckgrnd.top() + 5 * screen().twipsPerPixelY()));
    });
}

bool WorkspaceForm::allToolsOff() const {
    return pipeTool_ <= 0 && selectionTool_ <= 0 && annotationTool_ <= 0 && zoomTool_ <= 0;
}

// Just one of the two pictures shows at a time. Picture 0 means the tool is off, so a press on it
// asks for the tool to go on.
void WorkspaceForm::setToolImages(ControlArray<Image>& images, bool on) {
    images[0].setVisible(!on);
    images[1].setVisible(on);
}

// A state method called from here calls this method again before it has cleared its own state.
// That ends only because at most one tool is on; with two on, each would go on switching the other
// off without end.
void WorkspaceForm::switchOtherToolsOff(int which) {
    if (which != kPipeTool && pipeTool_ != 0) ToolboxPipeButtonState(0);
    if (which != kSelectionTool && selectionTool_ != 0) ToolboxSelectionButtonState(0);
    if (which != kAnnotationTool && annotationTool_ != 0) ToolboxAnnotationButtonState(0);
    if (which != kZoomTool && zoomTool_ != 0) ToolboxZoomSelectButtonState(0);
}

// No tool has the number -1, so whichever one is on goes off. In mode 9 the state methods refuse,
// and only the pointer is reset.
void WorkspaceForm::switchAllToolsOff() {
    switchOtherToolsOff(-1);
    PIC_Workspace.setMousePointer(vbDefault);
}

// Starting a tool or pressing a junction image gives up the undo and redo of what was done before,
// and the Edit menus are told so.
void WorkspaceForm::clearSelectionAndUndo() {
    if (WORKMOD::GetNumSelectedObjects() > 0) WORKMOD::DeselectAllObjects(model_, 0);
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    if (auto* a = workspaceFormToolboxActions()) a->UpdateEditMenus();
}

// Call this after the other tools are off, because switching one off sets mode_ to 0 and the
// pointer to the default, which would undo the settings made here.
void WorkspaceForm::startTool(int16_t mode, int pointer) {
    mode_ = mode;
    clearSelectionAndUndo();
    PIC_Workspace.setMousePointer(pointer);
}

// State 0 is off, 1 is on for one pipe and 2 stays on. FinishPipePoint takes state 1 back to 0
// unless Ctrl is held.
void WorkspaceForm::ToolboxPipeButtonState(int16_t v) {
    if (mode_ == 9) return;
    // A pipe whose press came but whose release never will (the tool went off in between) does not stay half made.
    if (v == 0 && mode_ == 1 && ReleaseArmed && model_.PipeList().NumPipes > 0 && model_.PipeList().Pipes[static_cast<size_t>(model_.PipeList().NumPipes)].NumVerticies() < 2) {
        abandonNewPipe();
        // With the flag cleared, FinishPipePoint ignores a release that does arrive later.
        ReleaseArmed = false;
    }
    switchOtherToolsOff(kPipeTool);
    pipeTool_ = v;
    setToolImages(IMG_Toolbox_PipeTool, v != 0);
    if (v == 0) {
        mode_ = 0;
        PIC_Workspace.setMousePointer(vbDefault);
        LBL_Toolbox.setVisible(false);
    } else {
        startTool(1, vbCrosshair);
    }
}

void WorkspaceForm::ToolboxSelectionButtonState(int16_t v) {
    if (mode_ == 9) return;
    switchOtherToolsOff(kSelectionTool);
    // Stored only after the other tools are off. Set earlier, it would make two tools appear on at
    // once, and switchOtherToolsOff needs at most one.
    selectionTool_ = v;
    setToolImages(IMG_Toolbox_SelectionTool, v != 0);
    if (v == 0) {
        mode_ = 0;
        PIC_Workspace.setMousePointer(vbDefault);
        LBL_Toolbox.setVisible(false);
    } else {
        startTool(4, vbCrosshair);
    }
}

void WorkspaceForm::ToolboxAnnotationButtonState(int16_t v) {
    if (mode_ == 9) return;
    switchOtherToolsOff(kAnnotationTool);
    annotationTool_ = v;
    if (v == 0) {
        setToolImages(IMG_Toolbox_Annotation, false);
        mode_ = 0;
        PIC_Workspace.setMousePointer(vbDefault);
        LBL_Toolbox.setVisible(false);
    } else if (v == 1) {
        setToolImages(IMG_Toolbox_Annotation, true);
        startTool(6, vbSizeAll);
    }
}

void WorkspaceForm::ToolboxZoomSelectButtonState(int16_t v) {
    if (mode_ == 9) return;
    switchOtherToolsOff(kZoomTool);
    zoomTool_ = v;
    if (v == 0) {
        setToolImages(IMG_Toolbox_ZoomSelect, false);
        mode_ = 0;
        PIC_Workspace.setMousePointer(vbDefault);
        LBL_Toolbox.setVisible(false);
    } else if (v == 1) {
        setToolImages(IMG_Toolbox_ZoomSelect, true);
        startTool(8, vbCrosshair);
    }
}

namespace {
void setToolState(WorkspaceForm& form, int which, int16_t v) {
    switch (which) {
    case kPipeTool: form.ToolboxPipeButtonState(v); break;
    case kSelectionTool: form.ToolboxSelectionButtonState(v); break;
    case kAnnotationTool: form.ToolboxAnnotationButtonState(v); break;
    default: form.ToolboxZoomSelectButtonState(v); break;
    }
}
}  // namespace

void WorkspaceForm::toolImageMouseDown(int which, EventArgs& e) {
    DragCancel = false;
    // The click that completes a Ctrl press must not undo its "Stay Active" state, whatever order the events
    // come in: the press remembers it and the click leaves the state alone.
    ctrlPressedTool_[which] = (e.shift & vbCtrlMask) != 0;
    // Ctrl gives state 2 from either picture. Without it the picture pressed decides: picture 0
    // switches the tool on with state 1, picture 1 switches it off.
    if (ctrlPressedTool_[which]) setToolState(*this, which, 2);
    else setToolState(*this, which, e.index == 0 ? int16_t{1} : int16_t{0});
}

void WorkspaceForm::toolImageClick(int which, int index) {
    // The mark is used up by the one click that belongs to the Ctrl press.
    if (ctrlPressedTool_[which]) {
        ctrlPressedTool_[which] = false;
        return;
    }
    const int16_t state = which == kPipeTool ? pipeTool_ : which == kSelectionTool ? selectionTool_
                        : which == kAnnotationTool ? annotationTool_ : zoomTool_;
    // After a press on picture 0 the state is 1 and so is the wanted one, so the click changes
    // nothing. Had the press not arrived, the state would still be 0 and the click would switch
    // the tool on.
    const int16_t wanted = index == 0 ? int16_t{1} : int16_t{0};
    // The press already applied the click's rule; the click only repeats it when the press did not arrive.
    if ((wanted == 1 && state == 0) || (wanted == 0 && state != 0)) setToolState(*this, which, wanted);
}

void WorkspaceForm::showTipLabel(int which) {
    // The tips tell what the keys do before a tool is chosen, so with a tool on the label is left
    // as it is.
    if (!allToolsOff()) return;
    if (which == kAnnotationTool) {
        LBL_Toolbox.setVisible(false);
        return;
    }
    std::vector<std::string> lines;
    switch (which) {
    case 4: lines = {"Morph:", keyLine("CTRL"), "", "Split Pipe:", keyLine("SHIFT")}; break;
    case kPipeTool: lines = {"Stay Active:", keyLine("CTRL"), "", "Right Angles:", keyLine("SHIFT")}; break;
    case kSelectionTool:
        lines = {"Stay Active:", keyLine("CTRL"), "", "Deselect:", keyLine("SHIFT"), "", "Toggle Selection:", keyLine("ALT")};
        if (model_.WorkspacePrefs().ReverseSelectBehavior)
            for (const char* line : {"Select Completely Inside Box:", "     Drag Right", "", "Select Partially Inside Box:", "     Drag Left"})
                lines.emplace_back(line);
        break;
    default: lines = {"Zoom to 100%:", keyLine("SHIFT")}; break;
    }
    // Panning is of use only when part of the workspace is out of view, which a visible scroll bar
    // shows.
    if ((which == kSelectionTool || which == kZoomTool) && (HSC_Workspace.visible() || VSC_Workspace.visible()))
        for (const char* line : {"", "--------------", "If No Tools Selected:", "", "  Workspace Pan:", "     CTRL +", "Mouse Down, and Drag"})
            lines.emplace_back(line);
    LBL_Toolbox.setCaption(joinLines(lines));
    // The caption is filled in either way; the user's setting decides only whether it is seen.
    LBL_Toolbox.setVisible(IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel);
}

void WorkspaceForm::hideTipLabelWhenToolsOff() {
    if (allToolsOff()) LBL_Toolbox.setVisible(false);
}

// --- junction images ---

void WorkspaceForm::junctionImageMouseDown(EventArgs& e) {
    switchAllToolsOff();
    DragCancel = false;
    // A press of another button also switches the tools off, but leaves the selection, the undo
    // state and the two flags as they are.
    if (e.button != vbLeftButton) return;
    clearSelectionAndUndo();
    // The whole shift state is compared and not a single bit, so Ctrl and Shift together set
    // neither flag and the drop simply adds a junction.
    morphFlag_ = e.shift == vbCtrlMask;
    splitFlag_ = e.shift == vbShiftMask;
}

// Asks whether one more junction fits, so call it before the count is raised. It refuses once the
// count has reached the limit, and tells the user itself, so callers need no message.
bool WorkspaceForm::jctLimitAllows() const {
    if (model_.JunctionList().NumJcts < WORKMOD::kMaxWorkspaceObjects) return true;
    platform::Beep();
    platform::MsgBox("This process cannot be performed because it will result in more than the maximum junctions on the Workspace (Max = " +
                         std::to_string(WORKMOD::kMaxWorkspaceObjects) + ").",
                     platform::vbExclamation);
    return false;
}

// The same question for pipes, asked by StartPipeDrawing and by the pipe split before either
// appends a pipe.
bool WorkspaceForm::pipeLimitAllows() const {
    if (model_.PipeList().NumPipes < WORKMOD::kMaxWorkspaceObjects) return true;
    platform::Beep();
    platform::MsgBox("This process cannot be performed because it will result in more than the maximum pipes on the Workspace (Max = " +
                         std::to_string(WORKMOD::kMaxWorkspaceObjects) + ").",
                     platform::vbExclamation);
    return false;
}

// The wizard takes over the toolbox in mode 9, so a drop is ignored there.
void WorkspaceForm::dropJunctionImage(int16_t jctType, float x, float y) {
    if (mode_ == 9) return;
    AddJctFromToolbox(jctType, x, y);
}

// Adds a junction centred on the snapped point and, with splitFlag_ set, splits a pipe beneath it.
// The new junction goes to the end of the list, and morphJunction relies on that to find it.
void WorkspaceForm::AddJctFromToolbox(int16_t jctType, float x, float y) {
    if (!jctLimitAllows()) {
        splitFlag_ = false;
        return;
    }
    const int16_t number = WORKMOD::GetNextFreeJctNumber(model_, -1);
    const auto index = static_cast<int16_t>(model_.JunctionList().NumJcts + 1);
    // Made as every other new junction is, so that its type counts it: Model Data gives the type its tab, and the
    // lists of the type's junctions hold it.
    int16_t madeType = jctType, status = 0;
    if (COMPDATA::AddJunctionFromDataLine(model_.JunctionList(), model_.PipeGroups(), "", index, madeType, false, status) != 0)
        return;
    // Raised only once the junction has been made, so a failure above leaves the count unchanged.
    // Slots are counted from 1, which makes the new count the new junction's index as well.
    model_.JunctionList().NumJcts = index;
    const std::shared_ptr<CJctCommon> jct = model_.JunctionList().Junctions[static_cast<size_t>(index)];
    if (jct->IconIndex < 1) jct->IconIndex = 1;
    jct->Number(model_.JunctionList(), model_.RawData(), number);

    const float half = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false) / 2;
    // The point is the centre, but the image is placed by its top left corner: a snapped x of 2400
    // and an icon 480 wide give a left edge of 2160.
    jct->ImageLeft(WORKMOD::SnapToGridX(model_, x, 0) - half);
    jct->ImageTop(WORKMOD::SnapToGridY(model_, y, 0) - half);
    WORKMOD::SeparateCoincidentJct(model_, index, true, false);
    // Clamping follows the separation, because moving the junction off another one could carry it
    // over the edge.
    WORKMOD::ClampJctToWorkspace(model_, index);
    AssignJctIconImage(index, false, 0);
    jct->UpdateJctLabel(model_.WorkspacePrefs(), true);

    bool split = false;
    if (splitFlag_) {
        // The square tested is where the icon ended up after separating and clamping, which may
        // differ from the point of the drop.
        const float side = WORKMOD::GetJctIconSize(model_, index, WORKMOD::kWorkspaceWindow, false);
        const float left = jct->ImageLeft(), top = jct->ImageTop();
        for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) {
            int16_t segment = 1, endInside = 0;
            if (!CommonNumbers::PipeCrossesRect(left, left + side, top, top + side, p, true, segment, endInside)) continue;
            if (pipeLimitAllows()) {
                SplitPipeAtJct(p, segment, endInside, index);
                split = true;
            }
            // Only the first crossing pipe, the one with the lowest index, is considered, even if
            // several lie under the junction. Stopping here also keeps the loop away from the pipe
            // that the split has just appended.
            break;
        }
    }
    // The split request holds for a single drop.
    splitFlag_ = false;

    markModelChanged(model_);
    if (model_.WorkspacePrefs().AutoAdjust) WORKMOD::CentrePipeEndsInJct(model_, index);
    WorkspaceActions* a = workspaceFormToolboxActions();
    if (a) a->SizeWorkspace();
    // A split changes which pipes meet which junctions, so the connections are worked out again
    // even when the status display is off.
    if (split || WorkspaceModelLinks(model_).IsShowObjectStatusChecked()) WORKMOD::UpdateAllPipeConnections(model_);
    if (a) a->UpdateModelStatus();
    workspaceFormToolboxRedrawAll();
}

// The old pipe keeps the part up to the crossed segment and a new pipe takes the rest. Say a pipe
// has 5 vertices and segment 2 is crossed: the old pipe becomes 1, 2, junction, and the new one
// junction, 3, 4, 5, or junction, 4, 5 when endInside is set.
void WorkspaceForm::SplitPipeAtJct(int16_t pipeIndex, int16_t segment, int16_t endInside, int16_t jctIndex) {
    CJctCommon* jct = model_.JunctionAt(jctIndex);
    if (!jct || pipeIndex < 1 || pipeIndex > model_.PipeList().NumPipes) return;
    const float cx = WORKMOD::SnapToGridX(model_, jct->ImageCenterX(), 0);
    const float cy = WORKMOD::SnapToGridY(model_, jct->ImageCenterY(), 0);
    const int16_t number = WORKMOD::GetNextFreePipeNumber(model_, -1);

    CPipe& old = model_.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
    // Half of the first length segment becomes the only segment, so 100 turns into 50; a pipe
    // without segments gets 0. This is done before the copy, so the new pipe is copied from the
    // shortened one.
    const float half = old.NumLengthSegments() > 0 ? old.LengthSegmentLength(1) / 2 : 0.0f;
    old.ClearAllLengthSegments();
    old.AddLengthSegment(half, 0);

    const auto newIndex = static_cast<int16_t>(model_.PipeList().NumPipes + 1);
    model_.PipeList().Pipes.emplace_back();
    model_.PipeList().NumPipes = newIndex;
    CPipe& added = model_.PipeList().Pipes.back();
    // Appending may move the pipes in memory, so the reference is taken afresh and old must not be
    // used from here on.
    CPipe& source = model_.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
    added.PipeIndex = newIndex;
    added.ScenarioName = WorkspaceModelLinks(model_).CurrentScenarioPathName();
    // The copy is made while the source still has all its vertices, because the new pipe needs
    // those beyond the cut. The number is set after the copy, so that the new pipe ends up with
    // its own.
    added.CopyMeFrom(source, 3);
    added.Locked = false;
    added.Losses = 0;
    added.PipeLossString.clear();
    added.Number(model_.PipeList(), number);

    // The old pipe ends at the junction; the new one starts there and carries on along the old pipe's later vertices.
    const int16_t s = segment;
    while (source.NumVerticies() > s + 1) source.RemoveVertex(source.NumVerticies());
    // Vertex s + 1, the end of the crossed segment, moves to the junction's centre and is now the
    // old pipe's last vertex.
    source.Xwksp(static_cast<int16_t>(s + 1), cx);
    source.Ywksp(static_cast<int16_t>(s + 1), cy);
    added.Xwksp(1, cx);
    added.Ywksp(1, cy);
    const int16_t lastRemoved = endInside != 0 ? static_cast<int16_t>(s + 1) : s;
    // Counting down keeps the lower indexes valid as vertices go. The test inside leaves the new
    // pipe at least two vertices: a straight pipe with endInside set keeps its vertex 2.
    for (int16_t v = lastRemoved; v >= 2; --v)
        if (added.NumVerticies() > 2) added.RemoveVertex(v);
    added.UpdateLabel(model_.WorkspacePrefs(), true);
    if (auto* a = workspaceFormToolboxActions()) a->UpdateObjectLabels(static_cast<int16_t>(-newIndex), 1);
}

// Replaces the target with a junction of another type in the same place, under the same number
// where that is possible. Without the morph flag, or when the type is the same, the drop is an
// ordinary add.
void WorkspaceForm::morphJunction(int16_t jctType, int16_t target, float x, float y) {
    CJctCommon* old = model_.JunctionAt(target);
    if (!old) {
        morphFlag_ = false;
        return;
    }
    if (old->JctType == jctType || !morphFlag_) {
        morphFlag_ = false;
        AddJctFromToolbox(jctType, x, y);
        return;
    }
    // The morph check: a junction whose number a parent scenario still holds keeps that number there.
    int16_t answer = 1;
    if (old->Locked) {
        platform::Beep();
        platform::MsgBox("This junction is locked to the Workspace. To morph the junction first unlock it.", platform::vbInformation);
        morphFlag_ = false;
        return;
    }
    // Answer 1 lets the new junction take over the old number. Answer 2 leaves it the fresh one,
    // since a parent scenario still uses the old number.
    if (auto* scenarios = Link<JctScenarios>::get(); scenarios && scenarios->IsTagUsedInParents(1, old->Number())) answer = 2;
    const int16_t oldNumber = old->Number();
    const std::string oldTypeName = COMPDATA::GetJunctionTypeName(old->JctType);
    const std::string oldName = old->Name();
    const float oldLeft = old->ImageLeft(), oldTop = old->ImageTop();
    // The shared pointer keeps the old junction alive for CopyMeFrom and beyond, while the list
    // changes around it.
    std::shared_ptr<CJctCommon> keep = model_.JunctionList().Junctions[static_cast<size_t>(target)];
    morphFlag_ = false;
    AddJctFromToolbox(jctType, x, y);
    const int16_t added = model_.JunctionList().NumJcts;
    CJctCommon* fresh = model_.JunctionAt(added);
    if (!fresh || added == target) return;
    // The new junction changes its slot below, so its number is kept to find it again.
    const int16_t newNumber = fresh->Number();
    fresh->CopyMeFrom(*keep, 4, model_.RawData(), model_.JunctionList().ConstraintSets);
    // A junction still named after its old type takes the new type's name, whatever the case of
    // the letters; any other name is carried over.
    fresh->Name(TextBasics::equalsIgnoringCase(oldName, oldTypeName) ? COMPDATA::GetJunctionTypeName(jctType) : oldName);
    // Set after CopyMeFrom, so that the new type's toolbox icon holds whatever the copy brought
    // along. The icon index is at least 1.
    fresh->IconIndex = std::max<int16_t>(1, JunctionsProgramState().JctPreferences.ToolboxPreferences[static_cast<size_t>(jctType)].IconIndex);
    fresh->IconRotation = 0;
    fresh->CustomName = "None";

    // The old junction goes; the array closes the gap with its last element, and its type counts it no more.
    COMPDATA::RemoveJunctionFromTypeArray(model_.JunctionList(), target, true);
    ReleaseJctIconImage(target);
    // The old junction leaves the model: its number is freed and the last junction takes its slot.
    WORKMOD::WorkspaceState().JctTagRegister.DeleteTag(oldNumber, WorkspaceModelLinks(model_).CurrentScenarioPathName(), false);
    // With 8 junctions after the add and target 3, the new junction moves from slot 8 to slot 3
    // and is told its new index. The list is cut to slots 0 to 7 and the count drops to 7. The
    // resize uses the count from before, so the decrement has to follow it.
    model_.JunctionList().Junctions[static_cast<size_t>(target)] = model_.JunctionList().Junctions[static_cast<size_t>(model_.JunctionList().NumJcts)];
    model_.JunctionList().Junctions[static_cast<size_t>(target)]->JctIndex(target);
    model_.JunctionList().Junctions.resize(static_cast<size_t>(model_.JunctionList().NumJcts));
    --model_.JunctionList().NumJcts;
    WORKMOD::DeselectAllObjects(model_, -1);
    const int16_t now = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), newNumber);
    if (CJctCommon* moved = model_.JunctionAt(now)) {
        // The old junction's place counts here, not the point of the drop.
        moved->ImageLeft(oldLeft);
        moved->ImageTop(oldTop);
        RefreshJctIcon(now);
        if (answer == 1) {
            // The tag of the old number was deleted above, before the number is given out again
            // here.
            moved->Number(model_.JunctionList(), model_.RawData(), oldNumber);
            // The image's tag repeats the junction's number, so the two have to change together.
            if (moved->ImageIndex > 0) IMG_Junction[moved->ImageIndex].setTag(std::to_string(oldNumber));
        } else {
            platform::MsgBox("The parent scenario for junction " + std::to_string(oldNumber) + " is still a " + oldTypeName +
                                 " so the Workspace number for the new " + COMPDATA::GetJunctionTypeName(jctType) +
                                 " has been modified to a non-duplicate value.",
                             platform::vbInformation);
        }
        // The label is made last, when the number and the place are settled.
        moved->UpdateJctLabel(model_.WorkspacePrefs(), true);
    }
    // The target slot now holds a different junction, perhaps under a different number, so the
    // connections of the pipes are worked out again.
    WORKMOD::UpdateAllPipeConnections(model_);
    workspaceFormToolboxRedrawAll();
}
