// The Workspace window: its controls and state, the last view, the background picture and the icon pictures.
#include "ui/workspace/WorkspaceForm.h"

#include "ui/common/Junction.h"
#include "ui/workspace/IconForm.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/ToolPictures.h"
#include "platform/canvas/BoxPicture.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "ui/workspace/ObjectSpecOpener.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionPreferences.h"

#include "platform/Prompt.h"
#include "platform/canvas/Image.h"
#include "platform/ui/Screen.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

using namespace platform::ui;

namespace {

// Builds the Workspace window, wires its events, and keeps its scrolled view, background picture
// and junction icons in step with the model. The constructor places the controls; after that,
// control arrives through their events and through calls from dialogs, and drawing goes out
// through WorkspaceActions, which is skipped when none is linked. Zoom, scroll origin and
// selection are shared through WORKMOD::WorkspaceState(), and the number of icon images through
// WORKMOD::WindowState(). A junction's ImageIndex, the tag of that image and the image count
// describe one pairing, so the methods that assign, release or rename must change them together.
void windowTrace(const std::string& text) {
    if (FoundationState().DebugLevel < 4) return;
    CommonFiles::WriteDebugLine(text, WorkspaceWindowState().WorkspaceTraceStream);
}

// Looked up on each call and null when nothing is linked, so callers test the result before using
// it.
WorkspaceActions* actions() { return Link<WorkspaceActions>::get(); }

void redrawAll() {
    if (auto* a = actions()) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. Control positions are whole twips,
// while sizes and saved scroll values are floats.
int roundToInt(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// The order matters in places: containers are set before controls are moved, the renumber frame is
// laid out before its width is read, and events are wired near the end, so that the set-up above
// them does not run the handlers.
WorkspaceForm::WorkspaceForm(Model model) : Form("WorkspaceForm", "Workspace"), Surface(15000, 12000), model_(model) {
    setMDIChild(true);
    // From here the picture box is painted by Surface, a member of this form. The destructor takes
    // the link away again.
    platform::canvas::paintBoxWith(PIC_Workspace, &Surface);
    PIC_Workspace.setBackColor(vbWhite);
    for (int i : IMG_Junction.indexes()) IMG_Junction[i].setVisible(false);
    // Element 0 stays hidden and holds no junction's icon: junction images start at index 1, and
    // an ImageIndex of 0 means the junction has none.
    IMG_Junction[0].setContainer(&PIC_Workspace);
    LBL_Objects[0].setVisible(false);
    LBL_Objects[0].setContainer(&PIC_Workspace);
    for (int i : IMG_Handle.indexes()) {
        IMG_Handle[i].setContainer(&PIC_Workspace);
        IMG_Handle[i].Move(0, 0, 90, 90);
        IMG_Handle[i].setPicture(IconPictures::kHandlePicture);
        IMG_Handle[i].setVisible(false);
    }
    // One preference sizes the junction buttons, the tool buttons and, in proportion, the
    // shortcuts picture, so the toolbox scales as a whole.
    const float iconSide = JunctionsProgramState().JctPreferences.ToolboxImageWidth;
    for (int i : IMG_Toolbox.indexes()) {
        IMG_Toolbox[i].setContainer(&PIC_ToolboxBckgrnd);
        IMG_Toolbox[i].Move(0, 0, roundToInt(iconSide), roundToInt(iconSide));
        IMG_Toolbox[i].setPicture(IconPictures::ToolboxPictureKey(static_cast<int16_t>(i)));
    }
    // Each tool is a pair of images: [0] the raised button, [1] the pressed one shown while the tool is in use.
    struct ToolButton {
        ControlArray<Image>* images;
        const char* picture;
    };
    for (ToolButton tool : {ToolButton{&IMG_Toolbox_PipeTool, "pipe"}, ToolButton{&IMG_Toolbox_SelectionTool, "selection"},
                            ToolButton{&IMG_Toolbox_ZoomSelect, "zoom"}, ToolButton{&IMG_Toolbox_Annotation, "annotation"}}) {
        // Both images of a pair get the same place and size, so swapping their visibility looks
        // like one button changing state. The pressed one starts hidden because no tool is in use
        // yet.
        for (int i : {0, 1}) {
            Image& image = (*tool.images)[i];
            image.setContainer(&PIC_ToolboxBckgrnd);
            image.Move(0, 0, roundToInt(iconSide), roundToInt(iconSide));
            image.setStretch(true);
            image.setPicture(ToolPictures::ToolPictureName(tool.picture, i == 1));
        }
        (*tool.images)[1].setVisible(false);
    }
    for (int i : {0, 1}) {
        IMG_Toolbox_PipeTool[i].setToolTipText("Pipe Drawing Tool");
        IMG_Toolbox_SelectionTool[i].setToolTipText("Selection Drawing Tool");
        IMG_Toolbox_Annotation[i].setToolTipText("Annotation Tool");
    }
    IMG_Toolbox_ZoomSelect[0].setToolTipText("Zoom Select Tool");
    IMG_Toolbox_ZoomSelect[1].setToolTipText("Select Zoom Tool");
    IMG_Shortcuts.setToolTipText("Shows Workspace Keyboard Shortcuts");
    IMG_Shortcuts.setContainer(&PIC_ToolboxBckgrnd);
    IMG_Shortcuts.Move(0, 0, roundToInt(2 * iconSide - 15), roundToInt(iconSide * 2 / 3));
    IMG_Shortcuts.setStretch(true);
    IMG_Shortcuts.setPicture(ToolPictures::kShortcutsPicture);
    LBL_Toolbox.setContainer(&PIC_ToolboxBckgrnd);
    LBL_Toolbox.setVisible(false);
    LIN_ToolboxTrim.setContainer(&PIC_ToolboxBckgrnd);
    HSC_Workspace.setVisible(false);
    VSC_Workspace.setVisible(false);
    for (auto* hidden : {&IMG_HandPan, &IMG_FingerJct, &IMG_FingerPipe}) hidden->setVisible(false);
    IMG_FingerJct.setPicture("cursor:finger-junction");
    IMG_FingerPipe.setPicture("cursor:finger-pipe");
    IMG_HandPan.setPicture("cursor:hand-pan");

    FRM_RenumberTools.setContainer(&PIC_ToolboxBckgrnd);
    FRM_RenumberTools.setVisible(false);
    FRM_ObjectRenumber.setCaption("Objects to Renumber");
    // Each frame's options are a group of their own.
    for (int i : OPT_ObjectRenumber.indexes()) OPT_ObjectRenumber[i].setContainer(&FRM_ObjectRenumber);
    for (int i : OPT_RenumberConflict.indexes()) OPT_RenumberConflict[i].setContainer(&FRM_NumberConflicts);
    OPT_ObjectRenumber[0].setCaption("Junctions Only");
    OPT_ObjectRenumber[1].setCaption("Pipes Only");
    OPT_ObjectRenumber[2].setCaption("Pipes (Set Upstream Jct to Same Number)");
    OPT_ObjectRenumber[3].setCaption("Pipes (Set Downstream Jct to Same Number)");
    OPT_ObjectRenumber[0].setValue(true);
    FRM_NumberConflicts.setCaption("Number Conflicts");
    OPT_RenumberConflict[0].setCaption("Automatically Renumber Other Pipe/Junction");
    OPT_RenumberConflict[1].setCaption("Use Next Available Number");
    OPT_RenumberConflict[0].setValue(true);
    LBL_NextNumber.setCaption("Next Number:");
    LBL_RenumberIncrement.setCaption("Increment Size:");
    LBL_RenumberInstructions.setCaption("To renumber pipes and junctions:");
    BTN_CloseWizard.setCaption("Close Renumber Wizard");
    // These controls become children of the wizard's frame, so the positions given in
    // PlaceRenumberTools are relative to it, and hiding the frame hides them all.
    for (Control* c : std::initializer_list<Control*>{&FRM_ObjectRenumber, &FRM_NumberConflicts, &LBL_NextNumber,
                                                      &TXT_NextNumber, &LBL_RenumberIncrement, &TXT_RenumberIncrement,
                                                      &LBL_RenumberInstructions, &BTN_CloseWizard})
        c->setContainer(&FRM_RenumberTools);
    // Has to run before toolboxWidthLarge_ is read below, because this call gives the frame its
    // width of 4500 twips.
    PlaceRenumberTools();

    // The load event's widths: twice the first junction image plus two pixels, and the wizard's frame.
    toolboxWidthSmall_ = 2 * IMG_Toolbox[1].width() + 2 * screen().twipsPerPixelX();
    // With icons 480 twips wide and 15 twips to the pixel, the narrow toolbox is 2 * 480 + 2 * 15
    // = 990 twips.
    toolboxWidthLarge_ = FRM_RenumberTools.width();
    PIC_ToolboxBckgrnd.setWidth(toolboxWidthSmall_);
    // The index of a toolbox image is also the junction type it stands for. Types that are not
    // available get no tooltip.
    for (int i : IMG_Toolbox.indexes())
        if (Version::IsJctTypeAvailable(static_cast<int16_t>(i)))
            IMG_Toolbox[i].setToolTipText(COMPDATA::GetJunctionTypeName(static_cast<int16_t>(i)));

    popup_.setVisible(false);
    wireToolbox();
    wireSurfaceObjects();
    wireWizard();
    on(Event::KeyDown, [this](EventArgs& e) { formKeyDown(e); });
    on(Event::KeyPress, [this](EventArgs& e) { formKeyPress(e); });
    // Lets the form see keys before the focused control does, so the two key handlers above work
    // wherever the focus is.
    setKeyPreview(true);
    HSC_Workspace.on(Event::Change, [this](EventArgs&) { scrollBarChanged(true); });
    VSC_Workspace.on(Event::Change, [this](EventArgs&) { scrollBarChanged(false); });
    // Taking hold of a scroll bar while mode_ is 9 puts the toolbox back to state 0; in other
    // modes the focus change has no effect.
    for (ScrollBar* bar : {&HSC_Workspace, &VSC_Workspace})
        bar->on(Event::GotFocus, [this](EventArgs&) {
            if (mode_ == 9) ToolboxState(0);
        });
    // The toolbox is scrolled by moving its whole background upward: a bar value of 300 puts its
    // top at -300, and the buttons inside move along.
    VSC_ToolboxScroll.on(Event::Change, [this](EventArgs&) { PIC_ToolboxBckgrnd.setTop(-VSC_ToolboxScroll.value()); });
    // Leaving the window clears the undo and redo flags before the edit menus are updated, so the
    // menus are refreshed from the cleared values.
    on(Event::Deactivate, [this](EventArgs&) {
        WORKMOD::WorkspaceState().UndoFlag = 0;
        WORKMOD::WorkspaceState().RedoFlag = 0;
        if (auto* a = actions()) a->UpdateEditMenus();
        switchAllToolsOff();
        // A drag cut off here ends: its outlines stop and the surface paints itself again.
        if (mode_ != 9) mode_ = 0;
        Surface.AutoRedraw(true);
    });
    on(Event::Activate, [this](EventArgs&) { activateWindow(); });
    on(Event::Resize, [this](EventArgs&) {
        windowTrace("In WorkspaceForm: Resize");
        // The workspace is sized before it is redrawn, so the drawing is made for the new
        // dimensions.
        if (auto* a = actions()) a->SizeWorkspace();
        redrawAll();
        // A restored or resized Workspace takes the main window's menus back, but only while a model with
        // annotations is loaded: an empty window resized during start-up must not steal them.
        auto* shell = Link<WorkspaceWindowShell>::get();
        if (shell && !shell->WorkspaceIsActive() && WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations() > 0) shell->WorkspaceActivated();
        windowTrace("Leaving WorkspaceForm: Resize");
    });
    on(Event::QueryUnload, [this](EventArgs& e) {
        // The window lives as long as the program: the user's close only minimises it.
        if (e.mode == vbFormControlMenu) {
            // Only a close from the window's own control menu is turned into a minimise; any other
            // unload goes ahead.
            e.cancel = true;
            setWindowState(vbMinimized);
        }
    });
}

WorkspaceForm::~WorkspaceForm() {
    // Passing null unhooks Surface from the box before the members are destroyed, so the box
    // cannot paint through a surface that is gone.
    platform::canvas::paintBoxWith(PIC_Workspace, nullptr);
    for (int i : IMG_Toolbox.indexes()) platform::canvas::dragAutomatically(IMG_Toolbox[i], false);
}

// Redraws first if a specification dialog changed something, then lets the shell bring up this
// window's menus and toolbars. Without a linked shell only the redraw can happen.
void WorkspaceForm::activateWindow() {
    // Only the first activation is traced: later ones come with every click between windows.
    const bool traced = !activatedOnce_;
    // Set after traced has been worked out; the other way round, even the first activation would
    // go untraced.
    activatedOnce_ = true;
    auto step = [traced](const char* text) {
        if (traced) windowTrace(text);
    };
    step("In ActivateWorkspaceForm");
    if (WORKMOD::WindowState().SpecDialogChanged) {
        step("ActivateWorkspaceForm: Calling UpdateWorkspaceGraphics");
        redrawAll();
    }
    if (auto* shell = Link<WorkspaceWindowShell>::get()) {
        step("ActivateWorkspaceForm: Calling ChangeMenus");
        step("ActivateWorkspaceForm: Calling ChangeVisibleToolbars");
        shell->WorkspaceActivated();
        step("ActivateWorkspaceForm: Calling MDI_Form.Arrange");
    }
    step("Leaving ActivateWorkspaceForm");
}

float WorkspaceForm::Zoom() const { return WORKMOD::WorkspaceState().WorkspaceView.Zoom; }

// Gives the loaded width multiplied by the model's scaling, where zero or a negative scaling
// counts as 1. A picture 3000 twips wide gives 4500 at a scaling of 1.5 and 3000 at a scaling of
// 0. With no picture loaded the result is 0.
float WorkspaceForm::BackgroundPictureWidth() const {
    const float scaling = model_.WorkspacePrefs().BackgroundPictureScaling > 0 ? model_.WorkspacePrefs().BackgroundPictureScaling : 1.0f;
    return backgroundWidth_ * scaling;
}

// Follows the same rule as the width, so both sides keep their proportion.
float WorkspaceForm::BackgroundPictureHeight() const {
    const float scaling = model_.WorkspacePrefs().BackgroundPictureScaling > 0 ? model_.WorkspacePrefs().BackgroundPictureScaling : 1.0f;
    return backgroundHeight_ * scaling;
}

// --- scrolling and the last view ---

void WorkspaceForm::scrollBarChanged(bool horizontal) {
    // Must come first. The bar already holds its new value, but its tag still holds the one
    // before, and that is what the last view needs. When a bar goes from 120 to 150, the tag "120"
    // is saved here and becomes "150" on the last line of this method.
    SaveLastWorkspaceView(true);
    ScrollBar& bar = horizontal ? HSC_Workspace : VSC_Workspace;
    // The handles are hidden before the view moves and shown again after it, but only when a
    // single pipe is the whole selection.
    const bool onePipe = WORKMOD::WorkspaceState().NumSelectedPipes == 1 && WORKMOD::WorkspaceState().NumSelectedJcts == 0 && WORKMOD::WorkspaceState().NumSelectedAnnotations == 0;
    WorkspaceActions* a = actions();
    if (onePipe && a) a->HidePipeHandles();
    // The bar holds whole numbers, so the origin is kept multiplied by ScrollScale: at a scale of
    // 10, a bar value of 505 stands for an origin of 50.5.
    float origin = static_cast<float>(bar.value()) / WORKMOD::WorkspaceState().ScrollScale;
    // An origin left by scrollByPixels is exact and replaces the one rounded to the bar's step. It
    // is cleared at once so that the next ordinary scroll does not pick it up.
    if (askedOrigin_) origin = static_cast<float>(*askedOrigin_);
    askedOrigin_.reset();
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    (horizontal ? view.ScaleLeft : view.ScaleTop) = origin;
    // Nothing of the network depends on where the view stands but the grid, which is drawn over the view alone: the
    // drawing moves with the view instead of being made again, when the surface can move it as it is. A bar's step is
    // a fraction of a pixel, so the view stops at the nearest whole pixel, where the drawing can be moved.
    const bool gridShown = WORKMOD::GetGridSpacing(model_) > 0 && model_.WorkspacePrefs().GridLineStyle >= 0;
    // Shifting is allowed only if updates are on, no redraw is already due and no grid is shown.
    // Otherwise the old drawing would be carried along although it is out of date.
    const bool movable = ReadyToUpdate && !PipesState().WorkspaceRedrawNeeded && !gridShown;
    // Only the axis being scrolled gets the new origin; the other keeps the surface's present one,
    // so rounding to a whole pixel starts from where that axis already stands.
    const auto [left, top] = movable ? Surface.nearestWholePixelOrigin(horizontal ? origin : Surface.ScaleLeft(),
                                                                       horizontal ? Surface.ScaleTop() : origin)
                                     : std::pair<double, double>{Surface.ScaleLeft(), Surface.ScaleTop()};
    // These are running totals, noted before the shift. The difference afterwards is the distance
    // of this one step, which the icon, label and handle controls must travel too.
    const double shiftedX = Surface.shiftedTwipsX(), shiftedY = Surface.shiftedTwipsY();
    const bool moved = movable && Surface.shiftView(left, top);
    // The shared view takes the origin the surface really moved to, not the one asked for.
    // Otherwise the two would differ by up to part of a pixel.
    if (moved) {
        (horizontal ? view.ScaleLeft : view.ScaleTop) = static_cast<float>(horizontal ? left : top);
        moveObjectsWithView(static_cast<int>(std::lround(Surface.shiftedTwipsX() - shiftedX)),
                            static_cast<int>(std::lround(Surface.shiftedTwipsY() - shiftedY)));
    } else if (horizontal) {
        Surface.ScaleLeft(origin);
    } else {
        Surface.ScaleTop(origin);
    }
    if (onePipe && a) a->ShowPipeHandles(WORKMOD::WorkspaceState().SelectedPipes[1]);
    // A successful shift has already put everything in place, so the full redraw is kept for the
    // other case. With ReadyToUpdate off, the caller is responsible for the drawing.
    if (ReadyToUpdate && !moved) redrawAll();
    // Written last: the tag is the "value before" for the next change of this bar.
    bar.setTag(std::to_string(bar.value()));
}

// Moves the view by screen pixels by way of the scroll bar, so that scrollBarChanged does the work
// and the bar stays in step. Nothing happens for a zero distance, a hidden or disabled bar, or a
// zoom that is not positive.
void WorkspaceForm::scrollByPixels(bool horizontal, int pixels) {
    ScrollBar& bar = horizontal ? HSC_Workspace : VSC_Workspace;
    if (pixels == 0 || !bar.visible() || !bar.isEffectivelyEnabled() || !(Zoom() > 0.0f)) return;
    const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    // The size of one screen pixel in workspace units. At 15 twips to the pixel and a zoom of 0.5
    // it is 30, so scrolling by 4 pixels moves the origin by 120.
    const double pixel = (horizontal ? screen().twipsPerPixelX() : screen().twipsPerPixelY()) / static_cast<double>(Zoom());
    const double origin = (horizontal ? view.ScaleLeft : view.ScaleTop) + pixels * pixel;
    const long wanted = std::lround(origin * WORKMOD::WorkspaceState().ScrollScale);
    // Clamped while still a long, so a far target is cut to the bar's range before it is narrowed
    // to int.
    const int value = static_cast<int>(std::clamp<long>(wanted, bar.min(), bar.max()));
    // A move too small to change the bar's whole-number value, or one past an end already reached,
    // stops here.
    if (value == bar.value()) return;
    // At an end of the bar the view stops where the bar does.
    if (value == wanted) askedOrigin_ = origin;
    // Raises the Change event, whose handler reads askedOrigin_; that is why the origin is stored
    // before this line.
    bar.setValue(value);
    // Cleared here as well, so the origin cannot outlive this call even if the handler did not
    // take it.
    askedOrigin_.reset();
}

// Element 0 of each array is moved too. Since the controls are only shifted and not placed afresh,
// dx and dy have to be the surface's own displacement, or the icons would drift from the drawing.
void WorkspaceForm::moveObjectsWithView(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    // The icons, labels and handles stand in the box's twips from the view's corner, as the drawing under them does.
    auto move = [dx, dy](auto& array) {
        for (int i : array.indexes()) {
            Control& c = array[i];
            c.Move(c.left() + dx, c.top() + dy);
        }
    };
    move(IMG_Junction);
    move(LBL_Objects);
    move(IMG_Handle);
}

// Records the view to go back to. With useScrollTag the bars' tags are read, which hold the
// positions before the current change; without it the present values are taken. Does nothing while
// SaveLastViewFlag is off.
void WorkspaceForm::SaveLastWorkspaceView(bool useScrollTag) {
    if (!SaveLastViewFlag) return;
    if (useScrollTag) {
        // A bar that has not been scrolled yet may have an empty tag, which counts as position 0.
        lastHSC_ = HSC_Workspace.tag().empty() ? 0.0f : std::strtof(HSC_Workspace.tag().c_str(), nullptr);
        lastVSC_ = VSC_Workspace.tag().empty() ? 0.0f : std::strtof(VSC_Workspace.tag().c_str(), nullptr);
    } else {
        lastHSC_ = static_cast<float>(HSC_Workspace.value());
        lastVSC_ = static_cast<float>(VSC_Workspace.value());
    }
    lastZoom_ = Zoom();
    lastHPages_ = HPages;
    lastVPages_ = VPages;
}

// True only when going back would change something: a view has been saved, and its zoom or one of
// its scroll positions differs from the present one. A negative saved zoom means nothing has been
// saved. The page counts are not compared.
bool WorkspaceForm::HasLastView() const {
    if (lastZoom_ < 0) return false;
    return lastZoom_ != Zoom() || roundToInt(lastHSC_) != HSC_Workspace.value() || roundToInt(lastVSC_) != VSC_Workspace.value();
}

// Swaps the present view with the saved one, so a second call returns to where the first began.
// The old values are copied out first, because the save on the next line overwrites the fields.
void WorkspaceForm::RestoreLastWorkspaceView() {
    const float hsc = lastHSC_, vsc = lastVSC_, zoom = lastZoom_, hPages = lastHPages_, vPages = lastVPages_;
    SaveLastWorkspaceView(false);
    if (zoom < 0) return;
    // Both flags go off while the bars are set. Each setValue runs scrollBarChanged, which would
    // otherwise redraw a half-restored view and overwrite the view just saved with an intermediate
    // one.
    ReadyToUpdate = false;
    SaveLastViewFlag = false;
    const bool zoomDiffers = zoom != Zoom();
    HPages = hPages;
    VPages = vPages;
    auto place = [](ScrollBar& bar, float value) {
        const int v = roundToInt(value);
        // A position outside the bar's present range is skipped, not clamped, so that bar stays
        // where it is.
        if (v >= bar.min() && v <= bar.max()) bar.setValue(v);
    };
    place(HSC_Workspace, hsc);
    place(VSC_Workspace, vsc);
    ReadyToUpdate = true;
    // After the save above, lastZoom_ is the zoom being left and the local zoom the one being
    // restored. ReadyToUpdate is already on again, so this step can draw, while SaveLastViewFlag
    // stays off until it is done.
    if (zoomDiffers) WORKMOD::SetWorkspaceZoom(model_, WORKMOD::ZoomPercent(lastZoom_), WORKMOD::ZoomPercent(zoom));
    else if (auto* a = actions()) a->SizeWorkspace();
    SaveLastViewFlag = true;
}

// Sets the saved view directly, whatever SaveLastViewFlag says, and moves nothing on screen. A
// negative lastZoom makes HasLastView false and RestoreLastWorkspaceView stop early.
void WorkspaceForm::SetLastWorkspaceViewParameters(float lastHSC, float lastVSC, float lastZoom, float lastHPages,
                                                   float lastVPages) {
    lastHSC_ = lastHSC;
    lastVSC_ = lastVSC;
    lastZoom_ = lastZoom;
    lastHPages_ = lastHPages;
    lastVPages_ = lastVPages;
}

void WorkspaceForm::GetWorkspaceViewParemeters(float& lastHSC, float& lastVSC, float& lastZoom, float& lastHPages,
                                               float& lastVPages) const {
    lastHSC = lastHSC_;
    lastVSC = lastVSC_;
    lastZoom = lastZoom_;
    lastHPages = lastHPages_;
    lastVPages = lastVPages_;
}

// --- background picture ---

void WorkspaceForm::BackgroundPicturePath(const std::string& path) {
    const std::string old = backgroundPath_;
    backgroundPath_ = path;
    std::error_code error;
    // The overload with an error code reports a file system failure as "does not exist" and throws
    // nothing.
    const bool exists = !path.empty() && std::filesystem::exists(path, error);
    auto removePicture = [this]() {
        // Remembered before the flag is cleared, so the workspace is redrawn only if a picture was
        // really showing.
        const bool had = backgroundExists_;
        backgroundExists_ = false;
        backgroundWidth_ = backgroundHeight_ = 0;
        Surface.Picture(nullptr);
        if (auto* a = actions()) a->SetToolCaption(1018, "&Load Background Picture...");
        if (had) redrawAll();
    };
    if (!exists) {
        removePicture();
        return;
    }
    // The same path in other letter case counts as the same picture, so a file whose contents
    // changed is not read again under its old name.
    if (backgroundExists_ && TextBasics::equalsIgnoringCase(path, old)) return;
    const platform::canvas::PictureLoad loaded = platform::canvas::LoadPicture(path);
    if (!loaded.image) {
        platform::Beep();
        platform::MsgBox("The following error occurred when loading the " + path + " picture file. \n\n" + loaded.error +
                             "\n\nPicture was noit loaded.",
                         platform::vbExclamation);
        backgroundPath_.clear();
        removePicture();
        return;
    }
    backgroundExists_ = true;
    Surface.Picture(loaded.image);
    // The unscaled size is kept, and scaling is applied on reading, so a change of the scaling
    // preference needs no reload.
    backgroundWidth_ = static_cast<float>(loaded.image->widthTwips());
    backgroundHeight_ = static_cast<float>(loaded.image->heightTwips());
    if (auto* a = actions()) a->SetToolCaption(1018, "Un&load Background Picture");
    redrawAll();
}

// --- icon pictures ---

void WorkspaceForm::RefreshJctIcon(int16_t jctIndex) {
    // Moves and sizes the junction's image for the current view. A junction that does not exist,
    // has no image, or whose image is not loaded is left alone.
    CJctCommon* j = model_.JunctionAt(jctIndex);
    if (!j || j->ImageIndex < 1 || !IMG_Junction.exists(j->ImageIndex)) return;
    const float size = WORKMOD::GetJctIconSize(model_, jctIndex, WORKMOD::kWorkspaceWindow, true);
    IMG_Junction[j->ImageIndex].Move(WORKMOD::ControlTwipsX(j->ImageLeft()), WORKMOD::ControlTwipsY(j->ImageTop()),
                                     roundToInt(size), roundToInt(size));
}

void WorkspaceForm::RefreshJctIcon(CJctCommon& jct) { RefreshJctIcon(jct.JctIndex()); }

void WorkspaceForm::AssignJctIconImage(int16_t jctIndex, bool showMessage, int16_t element) {
    // Gives the junction an image and fills it in. A positive element names the slot to use;
    // otherwise the next one after the current count is taken, so with 7 images in use the new one
    // is number 8.
    CJctCommon* j = model_.JunctionAt(jctIndex);
    if (!j) return;
    const int16_t c = element > 0 ? element : static_cast<int16_t>(WORKMOD::WindowState().NumJctImages + 1);
    bool gets = c <= WORKMOD::WindowState().MaxJctIcons;
    // Without a message, only a junction whose ShowOnWorkspace is 5 gets an image. With one, the
    // limit alone decides, and the user is told when it has been reached.
    if (!showMessage) gets = gets && j->ShowOnWorkspace == 5;
    else if (!gets) {
        platform::Beep();
        platform::MsgBox("Cannot show junction as an icon because the maximum number of icons is " +
                             std::to_string(WORKMOD::WindowState().MaxJctIcons) + ".\nYou can change which junctions are shown as icons from the View Menu.",
                         platform::vbInformation);
    }
    if (!gets) {
        j->ImageIndex = 0;
        // A refused junction leaves mode 5, so later calls do not treat it as shown by an icon.
        if (j->ShowOnWorkspace == 5) j->ShowOnWorkspace = 8;
        return;
    }
    // A slot named by the caller is taken to be counted already; only a newly taken one raises the
    // count.
    if (element <= 0) ++WORKMOD::WindowState().NumJctImages;
    j->ImageIndex = c;
    if (!IMG_Junction.exists(c)) IMG_Junction.load(c);
    Image& image = IMG_Junction[c];
    image.ZOrder(0);
    // The tag holds the junction's number, not its index. ReleaseJctIconImage uses it to find
    // which junction owns an image.
    image.setTag(std::to_string(j->Number()));
    RefreshJctIcon(jctIndex);
    image.setVisible(true);
    // A step of 0 keeps the rotation and just loads the picture.
    UpdateJctIcon(jctIndex, 0);
    image.setEnabled(true);
}

// Frees the junction's image while keeping the images numbered 1 to NumJctImages without gaps, by
// moving the last one into the freed place. With 5 images, releasing number 2 copies image 5's tag
// and picture to 2, points image 5's junction at 2, unloads 5 and leaves a count of 4.
void WorkspaceForm::ReleaseJctIconImage(int16_t jctIndex) {
    CJctCommon* j = model_.JunctionAt(jctIndex);
    if (!j) return;
    // Done before the image check below, so the icon manager lets go of the junction even when it
    // has no image here.
    if (model_.WorkspacePrefs().IconSource == 2) WorkspaceWindowState().IconManager.RemoveJctIcon(j->Number(), j->JctType, j->IconIndex, j->IconRotation, false);
    const int16_t k = j->ImageIndex;
    if (k < 1 || !IMG_Junction.exists(k)) return;
    const int16_t last = WORKMOD::WindowState().NumJctImages;
    // When the freed image is itself the last one there is nothing to move, and it is simply
    // unloaded below.
    if (k != last && IMG_Junction.exists(last)) {
        Image& freed = IMG_Junction[k];
        Image& moved = IMG_Junction[last];
        freed.setVisible(false);
        freed.setTag(moved.tag());
        freed.setPicture(moved.picture());
        const int16_t other = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), static_cast<int16_t>(std::atoi(moved.tag().c_str())));
        j->ImageIndex = 0;
        if (CJctCommon* o = model_.JunctionAt(other)) {
            o->ImageIndex = k;
            // The image still stands at the released junction, so it is moved to its new owner
            // before it is shown again.
            RefreshJctIcon(other);
        }
        freed.setVisible(true);
    }
    j->ImageIndex = 0;
    // The test for last > 0 keeps element 0 loaded.
    if (IMG_Junction.exists(last) && last > 0) IMG_Junction.unload(last);
    --WORKMOD::WindowState().NumJctImages;
}

// Turns the icon by step quarter positions and reloads its picture. The rotation stays within 0 to
// 3 by one correction each way, so step must lie between -4 and 4: from 3 a step of 1 gives 0, and
// from 0 a step of -1 gives 3.
void WorkspaceForm::UpdateJctIcon(int16_t jctIndex, int16_t step) {
    CJctCommon* j = model_.JunctionAt(jctIndex);
    if (!j || j->ShowOnWorkspace != 5 || j->ImageIndex < 1) return;
    int16_t r = static_cast<int16_t>(j->IconRotation + step);
    if (r >= 4) r = static_cast<int16_t>(r - 4);
    if (r < 0) r = static_cast<int16_t>(r + 4);
    j->IconRotation = r;
    LoadJctIconPicture(*j);
}

namespace {

// Whether the pipe's first (upstream) or last (downstream) end stands on the junction, as the pipe's ends name it:
// the junction's own list of pipes is brought up to date only when the model is checked.
bool endOn(const CPipe& pipe, bool upstream, int16_t jctIndex, int16_t jctNumber) {
    const int16_t index = upstream ? pipe.UpstreamJctIndex : pipe.DownstreamJctIndex;
    const int16_t number = upstream ? pipe.UpstreamJctLabel : pipe.DownstreamJctLabel;
    // Either the index or the number is enough. The number must be above zero, so an end without a
    // junction number does not match by number.
    return index == jctIndex || (number > 0 && number == jctNumber);
}

}  // namespace

// Lists the pipes of every junction in one pass, so turning many bends does not need a search of
// all pipes for each. Junctions and pipes count from 1: with 3 junctions there are 4 lists, and
// list 0 stays empty.
std::vector<std::vector<int16_t>> WorkspaceForm::PipesAtJunctions() const {
    std::vector<std::vector<int16_t>> at(static_cast<size_t>(std::max<int16_t>(model_.JunctionList().NumJcts, 0)) + 1);
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) {
        const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        const auto indexOf = [this](int16_t index, int16_t number) {
            // The index is preferred; an end that has only a number is looked up by it, and an end
            // with neither gives 0, which is dropped below. The search before adding keeps a pipe
            // with both ends on one junction from being listed twice.
            return index > 0 ? index : (number > 0 ? WORKMOD::JctIndexByNumberIn(model_.JunctionList(), number) : int16_t{0});
        };
        for (const int16_t end : {indexOf(pipe.UpstreamJctIndex, pipe.UpstreamJctLabel), indexOf(pipe.DownstreamJctIndex, pipe.DownstreamJctLabel)})
            if (end >= 1 && static_cast<size_t>(end) < at.size() &&
                std::find(at[static_cast<size_t>(end)].begin(), at[static_cast<size_t>(end)].end(), p) == at[static_cast<size_t>(end)].end())
                at[static_cast<size_t>(end)].push_back(p);
    }
    return at;
}

// Finds the bend's pipes by searching the whole pipe list, then hands over to the version that
// takes a ready list. For many junctions, lists made by PipesAtJunctions save that repeated
// search.
void WorkspaceForm::TurnBendToItsPipes(int16_t jctIndex) {
    const CJctCommon* j = model_.JunctionAt(jctIndex);
    if (!j || j->JctType != code(JctTypeCode::Bend)) return;
    std::vector<int16_t> pipes;
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) {
        const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        if (endOn(pipe, true, jctIndex, j->Number()) || endOn(pipe, false, jctIndex, j->Number())) pipes.push_back(p);
    }
    TurnBendToItsPipes(jctIndex, pipes);
}

void WorkspaceForm::TurnBendToItsPipes(int16_t jctIndex, const std::vector<int16_t>& pipes) {
    CJctCommon* j = model_.JunctionAt(jctIndex);
    if (!j || j->JctType != code(JctTypeCode::Bend) || j->ShowOnWorkspace != 5 || j->ImageIndex < 1) return;
    // Each pipe leaves along its first segment from the end that stands on the junction.
    std::vector<platform::canvas::Point> directions;
    for (const int16_t p : pipes) {
        // The list comes from the caller, so numbers outside the present pipe list are skipped.
        if (p < 1 || p > model_.PipeList().NumPipes) continue;
        const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        const int16_t n = pipe.NumVerticies();
        // A pipe needs two points to have a direction.
        if (n < 2) continue;
        // The difference from the end point to its neighbour points away from the junction. From
        // (100, 100) to (400, 100) it is (300, 0). A pipe with both ends here adds two directions,
        // as these are two separate tests.
        if (endOn(pipe, true, jctIndex, j->Number())) directions.push_back({pipe.Xwksp(2) - pipe.Xwksp(1), pipe.Ywksp(2) - pipe.Ywksp(1)});
        if (endOn(pipe, false, jctIndex, j->Number()))
            directions.push_back({pipe.Xwksp(static_cast<int16_t>(n - 1)) - pipe.Xwksp(n), pipe.Ywksp(static_cast<int16_t>(n - 1)) - pipe.Ywksp(n)});
    }
    const bool vertical = IconPictures::LookOfVariant(j->JctType, j->IconIndex, false).vertical;
    const int16_t turned = JunctionSymbols::RotationToward(j->JctType, vertical, directions, j->IconRotation);
    if (turned == j->IconRotation) return;
    // The manager's entry is removed under the old rotation, so this must come before the new
    // rotation is stored; LoadJctIconPicture then adds the new one.
    if (model_.WorkspacePrefs().IconSource == 2) WorkspaceWindowState().IconManager.RemoveJctIcon(j->Number(), j->JctType, j->IconIndex, j->IconRotation, false);
    j->IconRotation = turned;
    LoadJctIconPicture(*j);
}

// Fetches the picture for the junction's type, icon and rotation, through the icon manager when
// IconSource is 2 and directly otherwise. Copies of the icon index and rotation are passed on, and
// only the rotation is stored back at the end.
void WorkspaceForm::LoadJctIconPicture(CJctCommon& j) {
    if (j.ImageIndex < 1 || !IMG_Junction.exists(j.ImageIndex)) return;
    Image& image = IMG_Junction[j.ImageIndex];
    int16_t iconIndex = j.IconIndex, rotation = j.IconRotation;
    if (model_.WorkspacePrefs().IconSource == 2) {
        int16_t key = Junction::GetJctIconKey(j.JctType, iconIndex, rotation, "s");
        const int16_t position = WorkspaceWindowState().IconManager.AddJctIcon(key, j.Number(), j.JctType, iconIndex, rotation);
        if (WorkspaceWindowState().IconManager.NeedsReload) {
            // Cleared before the reload, because ReloadAllJctIcons calls this method again for
            // each junction with an image; left set, it would start another reload from inside the
            // first. That reload covers this junction too, hence the return.
            WorkspaceWindowState().IconManager.NeedsReload = false;
            ReloadAllJctIcons();
            return;
        }
        image.setPicture(WorkspaceWindowState().IconManager.HiddenPicture(WorkspaceWindowState().IconManager.ImageIndex(position)));
    } else {
        Junction::LoadJctIconPicture(image, model_.WorkspacePrefs().IconSource, j.Number(), j.JctType, iconIndex, rotation);
    }
    j.IconRotation = rotation;
}

// Shows the icon chooser as a modal window over the given form. On cancel, false is returned and
// iconChoice and picture keep the caller's values.
bool WorkspaceForm::ChooseJctIcon(Form& over, int16_t jctType, const std::string& currentPicture, std::string& iconChoice,
                                  std::string& picture) {
    IconForm chooser;
    chooser.Load();
    chooser.JunctionType(jctType);
    chooser.IconChoice(iconChoice);
    chooser.LoadIcons();
    // The current picture is only a fallback, for when the chooser has found none of its own after
    // loading the icons.
    if (!currentPicture.empty() && chooser.IMG_Icon.picture().empty()) chooser.IMG_Icon.setPicture(currentPicture);
    chooser.Show(vbModal, &over);
    const bool chosen = !chooser.Cancelled;
    if (chosen) {
        // The choice is read before Unload, while the chooser's controls still hold it.
        iconChoice = chooser.IconChoice();
        picture = chooser.IMG_Icon.picture();
    }
    chooser.Unload();
    return chosen;
}

void WorkspaceForm::SetJunctionImagesVisible(bool visible) {
    for (int16_t i = 1; i <= WORKMOD::WindowState().NumJctImages; ++i)
        if (IMG_Junction.exists(i)) IMG_Junction[i].setVisible(visible);
}

// Switches IconSource from 0 to 2 when the platform has few graphic resources and the junctions
// exceed the limit; exactly at the limit nothing changes. It does not switch back for a smaller
// count, and the result is true in either case.
bool WorkspaceForm::CheckIconResourceMode(int16_t numJunctions) {
    if (WORKMOD::WindowState().SmallGraphicResourcePlatform && model_.WorkspacePrefs().IconSource == 0 && numJunctions > WORKMOD::IconResourceLimit)
        model_.WorkspacePrefs().IconSource = 2;
    return true;
}

// Goes through the junctions by index and renews both picture and position of those that own an
// image.
void WorkspaceForm::ReloadAllJctIcons() {
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
        CJctCommon* jct = model_.JunctionAt(j);
        if (!jct || jct->ImageIndex < 1) continue;
        LoadJctIconPicture(*jct);
        RefreshJctIcon(j);
    }
}

bool WorkspaceForm::IconsInManager() const { return model_.WorkspacePrefs().IconSource == 2; }

void WorkspaceForm::RemoveJctIcon(int16_t jctNumber, int16_t jctType, int16_t iconIndex, int16_t rotation, bool forcedLook) {
    WorkspaceWindowState().IconManager.RemoveJctIcon(jctNumber, jctType, iconIndex, rotation, forcedLook);
}

// Follows a junction's change of number in the icon manager and in the image tags. Without the
// second part, ReleaseJctIconImage would look up the old number and could not hand the moved image
// to its junction.
void WorkspaceForm::RenameTag(int16_t oldTag, int16_t newTag) {
    WorkspaceWindowState().IconManager.ChangeJctTag(oldTag, newTag);
    for (int16_t i = 1; i <= WORKMOD::WindowState().NumJctImages; ++i)
        if (IMG_Junction.exists(i) && IMG_Junction[i].tag() == std::to_string(oldTag)) IMG_Junction[i].setTag(std::to_string(newTag));
}

// --- the picture a front end shows ---

platform::canvas::DisplayList WorkspaceForm::WorkspacePicture() const {
    return platform::canvas::BoxPicture(PIC_Workspace, IconPictures::Names());
}

// --- the dialogs' view of the window ---

void WorkspaceForm::OpenObjectDialog(bool isPipe, int16_t index) {
    if (isPipe) {
        WorkspaceJctIndexValue = 0;
        WorkspacePipeIndexValue = index;
    } else {
        WorkspacePipeIndexValue = 0;
        WorkspaceJctIndexValue = index;
    }
    WORKMOD::ShowObjectSpecificationsFrom(model_, WorkspaceJctIndexValue, WorkspacePipeIndexValue, -1, -1, 0);
}

void WorkspaceForm::SelectSingleObject(int16_t jctIndex) { WORKMOD::SelectSingleObject(model_, jctIndex, 0); }

// Gathers what is needed to turn workspace positions into screen positions. The window's own
// corner is given in pixels (1500 twips at 15 to the pixel is 100), while the picture box's corner
// stays in twips.
bool WorkspaceForm::GetView(View& view) {
    const Screen& s = screen();
    view.zoom = Zoom();
    view.pictureLeft = static_cast<float>(PIC_Workspace.left());
    view.pictureTop = static_cast<float>(PIC_Workspace.top());
    view.scaleLeft = WORKMOD::WorkspaceState().WorkspaceView.ScaleLeft;
    view.scaleTop = WORKMOD::WorkspaceState().WorkspaceView.ScaleTop;
    view.clientLeftPixels = left() / s.twipsPerPixelX();
    view.clientTopPixels = top() / s.twipsPerPixelY();
    view.baseIconWidth = static_cast<float>(IMG_Toolbox[1].width());
    return true;
}

// Places the pop-up at the right edge of the given control, level with its top, and leaves it open
// until it is hidden. An index outside the pipe list shows nothing.
void WorkspaceForm::ShowPipePopupData(int16_t pipeIndex, platform::ui::Control& near) {
    if (pipeIndex < 1 || pipeIndex > model_.PipeList().NumPipes) return;
    ShowPipePopupData(model_.PipeList().Pipes[static_cast<size_t>(pipeIndex)].Number());
    popup_.Move(near.left() + near.width(), near.top());
    popup_.Show();
}

void WorkspaceForm::HidePipePopupData() {
    if (popup_.visible()) popup_.Hide();
}

void WorkspaceForm::ShowJctPopupData(int16_t jctIndex, platform::ui::Control& near) {
    const CJctCommon* j = model_.JunctionAt(jctIndex);
    if (!j) return;
    ShowJctPopupData(j->Number());
    popup_.Move(near.left() + near.width(), near.top());
    popup_.Show();
}

// Unlike the two methods that take a control, this one shows the pop-up as a modal window over the
// main form, at a position given in twips. The data is filled in first, because Show with vbModal
// does not return until the pop-up is closed.
void WorkspaceForm::ShowDataPopup(bool isPipe, int16_t index, float xTwips, float yTwips) {
    if (isPipe) {
        if (index < 1 || index > model_.PipeList().NumPipes) return;
        ShowPipePopupData(model_.PipeList().Pipes[static_cast<size_t>(index)].Number());
    } else {
        const CJctCommon* j = model_.JunctionAt(index);
        if (!j) return;
        ShowJctPopupData(j->Number());
    }
    popup_.Move(static_cast<int>(xTwips), static_cast<int>(yTwips));
    popup_.Show(vbModal, mainForm());
}

// The wizard's frame stands in the widened toolbox, which is hidden when the window is first laid out: its controls
// are placed here, one below the other, the instructions given the room of their longest text.
void WorkspaceForm::PlaceRenumberTools() {
    // All sizes are in twips. top is a running position that each block moves down by its own
    // height plus a gap, so adding or enlarging a control shifts everything below it.
    constexpr int kWidth = 4500, kInner = kWidth - 240, kOption = 285, kStep = 300, kCaption = 270;
    int top = 60;
    const auto frameOf = [&](Frame& frame, ControlArray<OptionButton>& options) {
        const int count = static_cast<int>(options.indexes().size());
        // The height follows from the number of options: four give 270 + 4 * 300 + 90 = 1560.
        // Placed at 60, such a frame puts the next one at 60 + 1560 + 90 = 1710.
        frame.Move(60, top, kWidth - 120, kCaption + count * kStep + 90);
        int row = kCaption;
        for (int i : options.indexes()) {
            options[i].Move(120, row, kInner - 120, kOption);
            row += kStep;
        }
        top += frame.height() + 90;
    };
    frameOf(FRM_ObjectRenumber, OPT_ObjectRenumber);
    frameOf(FRM_NumberConflicts, OPT_RenumberConflict);
    for (const auto& [label, box] : {std::pair<Label*, TextBox*>{&LBL_NextNumber, &TXT_NextNumber},
                                     std::pair<Label*, TextBox*>{&LBL_RenumberIncrement, &TXT_RenumberIncrement}}) {
        // The label stands 30 twips lower than its box to line up with the text inside it. Each
        // row takes 375 twips, the box's 315 and a gap of 60.
        label->Move(120, top + 30, 1500, 255);
        box->Move(1740, top, 1200, 315);
        top += 375;
    }
    top += 60;
    LBL_RenumberInstructions.Move(120, top, kInner, 2700);
    top += LBL_RenumberInstructions.height() + 90;
    BTN_CloseWizard.Move(120, top, 2400, 375);
    // Sized last, once top has reached the close button: 375 is that button's height and 120 the
    // margin below it.
    FRM_RenumberTools.Move(0, 0, kWidth, top + 375 + 120);
}
