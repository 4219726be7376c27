// The Visual Report window: creation, activation, closing, the time-step slider, scrolling and the dragging of
// text blocks, the title and the legend.
#include "ui/report/VisualForm.h"

#include "platform/canvas/BoxPicture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/CAnnotateMgr.h"
#include "platform/Prompt.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Screen.h"
#include "ui/report/VisualReportLinks.h"
#include "ui/workspace/AnnotationStretch.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"

namespace {

// Keeps the report window's controls, scale and mouse gestures in step with a picture that the
// GRAPHICS and WORKMOD routines build and redraw. A gesture runs as press, move and release: the
// press stores an anchor, moves erase and redraw an inverted outline, and the release applies the
// result and redraws the report. VisualReportMode decides which gesture the drawing area's events
// belong to. The annotation move and the handle stretch share the press point, escape_ and the
// outline state, so each press resets them. The main window is reached through a link that may be
// empty, so callers test it first.
VisualReportSurroundings* surroundings() { return Link<VisualReportSurroundings>::get(); }

constexpr int16_t kVisualReportWindow = 5;
// The main window's tools that act on the report's content: legend, fonts, font sizes and the zoom tools.
constexpr int32_t kContentTools[] = {471, 472, 473, 474, 413, 411};
constexpr int32_t kCreateAnnotationTool = 1119;
// A dragKind_ of 0 stands for a text block, whose pipe or junction is then found through
// ActiveObject.
constexpr int16_t kDragTitle = 1;
constexpr int16_t kDragLegend = 3;
// A selection handle's side on the screen.
constexpr float kHandleTwips = 90.0f;

}  // namespace

VisualForm::VisualForm(Model model) : platform::ui::Form("VisualForm", "Visual Report"), model_(model) {
    setMDIChild(true);
    // The report's drawing is what the drawing area shows, on screen as in the headless picture.
    platform::canvas::paintBoxWith(PIC_VisualReport, &Surface);
    // Element 0 is a template that the mouse handlers reject, so usable label numbers start at 1
    // and equal their index.
    TextLabels.resize(1);
    TextLabels[0].Caption = "Object Text";
    Title.Caption = "Title";
    JunctionImages.resize(1);
    LBL_Directions.setCaption("To make selections open Visual Report Control from the View menu or toolbar");
    LBL_Time.setCaption("Time: ");
    LBL_Time.setContainer(&PIC_TimeStep);
    SLD_TimeStep.setContainer(&PIC_TimeStep);
    for (int i = 0; i < 4; ++i) BTN_TimeStep[i].setContainer(&PIC_TimeStep);
    ContentExists(false);
    // annotationCreation_ starts true in the class so that this call is a real change; otherwise
    // the early return would leave the tool check, the mode and the pointer unset.
    AnnotationCreationEnabled(false);
    // This writes to the model's own settings record, so Form_Activate builds nothing until the
    // output mode is set again.
    model_.Files().VisualReportControl.DisplayMode = kVisualReportNoMode;
    on(platform::ui::Event::Activate, [this](platform::ui::EventArgs&) { Form_Activate(); });
    on(platform::ui::Event::Resize, [this](platform::ui::EventArgs&) { Form_Resize(); });
    on(platform::ui::Event::QueryUnload, [this](platform::ui::EventArgs& e) {
        if (Form_QueryUnload(e.mode)) e.cancel = true;
    });
    on(platform::ui::Event::Deactivate, [this](platform::ui::EventArgs&) { AnnotationCreationEnabled(false); });
    SLD_TimeStep.on(platform::ui::Event::Change, [this](platform::ui::EventArgs&) { SLD_TimeStep_Change(); });
    HSC_VisualReport.on(platform::ui::Event::Change, [this](platform::ui::EventArgs&) { ScrollBar_Change(true); });
    VSC_VisualReport.on(platform::ui::Event::Change, [this](platform::ui::EventArgs&) { ScrollBar_Change(false); });
    on(platform::ui::Event::Load, [this](platform::ui::EventArgs&) {
        PIC_VisualReport.Move(0, 0);
        // A surface with no extent yet gets a scale of 1, which keeps a zero width or height out
        // of the coordinate scale.
        Surface.Scale(0, 0, Surface.Width() > 0 ? Surface.Width() : 1, Surface.Height() > 0 ? Surface.Height() : 1);
    });
}

// Surface is declared after PIC_VisualReport and so is destroyed before it; detaching here keeps
// the picture box from holding a pointer to a canvas that is gone.
VisualForm::~VisualForm() { platform::canvas::paintBoxWith(PIC_VisualReport, nullptr); }

// The tools and the directions are set on each call, even when the value stays the same; only the
// menu update waits for a real change. The old value is compared before it is overwritten.
void VisualForm::ContentExists(bool value) {
    const bool changed = value != contentExists_;
    auto* shell = surroundings();
    if (shell)
        for (int32_t tool : kContentTools) shell->SetToolEnabled(tool, value);
    contentExists_ = value;
    LBL_Directions.setVisible(!value);
    if (!value) ArrangeEmpty();
    // The menus' zoom entries follow whether a report is drawn: while this window is in front they change now,
    // not at its next activation.
    if (changed && shell && shell->PrimaryWindowActive() == kVisualReportWindow) shell->UpdateMenusForWindow(kVisualReportWindow);
}

void VisualForm::AnnotationCreationEnabled(bool value) {
    // An unchanged value leaves VisualReportMode alone. Handlers that end a move in mode 1
    // therefore set the mode to 0 themselves before they call this with false.
    if (value == annotationCreation_) return;
    annotationCreation_ = value;
    if (auto* shell = surroundings()) shell->SetToolCheck(kCreateAnnotationTool, value);
    VisualReportMode = value ? 2 : 0;
    PIC_VisualReport.setMousePointer(value ? platform::ui::vbCrosshair : platform::ui::vbDefault);
}

float VisualForm::ScrollFactor() const { return WORKMOD::WorkspaceState().ScrollScale; }

void VisualForm::Form_Activate() {
    const Model& model = model_;
    VisualReportSurroundings* shell = surroundings();
    if (shell) shell->SetPrimaryWindowActive(kVisualReportWindow);
    // The number is read back after it is set: if the shell still reports another window as
    // active, neither the report nor the menus are touched.
    if (shell && shell->PrimaryWindowActive() != kVisualReportWindow) return;
    const VisualReportControlRecord& settings = model.Files().VisualReportControl;
    // Activation builds a report only in output mode, with automatic refresh on and nothing drawn
    // yet; a report already present is kept as it is.
    if (settings.DisplayMode == kVisualReportOutputMode && settings.AutoRefresh != 0 && !ContentExists())
        GRAPHICS::ShowVisualReportContent(model, *this);
    if (shell) shell->UpdateMenusForWindow(kVisualReportWindow);
}

// An empty window lays out its directions again, and a visible report is sized first and then
// drawn to that size. With content present but the drawing area hidden, nothing happens.
void VisualForm::Form_Resize() {
    const Model& model = model_;
    if (!ContentExists()) {
        ArrangeEmpty();
    } else if (PIC_VisualReport.visible()) {
        WORKMOD::SizeVisualReport(model, *this);
        GRAPHICS::DrawVisualReport(model, *this, -1);
    }
}

void VisualForm::ArrangeEmpty() {
    // The drawing area, its bars and the time panel come back with the report they show.
    for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{
             &PIC_VisualReport, &PIC_TimeStep, &HSC_VisualReport, &VSC_VisualReport, &PIC_Corner})
        c->setVisible(false);
    constexpr int kMargin = 120;
    // A window narrower than both margins gives 0 rather than a negative width; the division below
    // then uses 1.
    const int width = std::max(0, scaleWidth() - 2 * kMargin);
    LBL_Directions.setWordWrap(true);
    // The division rounds up: a caption 5000 twips wide in a width of 2000 gives (5000 + 1999) /
    // 2000 = 3 lines. An empty caption still gets one line.
    const int lines = std::max(1, (platform::ui::screen().textWidth(LBL_Directions.caption(), LBL_Directions.font()) + width - 1) /
                                      std::max(1, width));
    LBL_Directions.Move(kMargin, kMargin, width, lines * platform::ui::screen().textHeight("X", LBL_Directions.font()) + 60);
}

bool VisualForm::Form_QueryUnload(int unloadMode) {
    // Every other unload mode returns false and lets the window close, so only the user's own
    // close command turns into minimising.
    if (unloadMode != platform::ui::vbFormControlMenu) return false;
    setWindowState(platform::ui::vbMinimized);
    return true;
}

// Sets the slider's range, position and caption from the saved steps. A timeStep of -1 keeps the
// step now shown.
void VisualForm::SetupSlider(const Model& model, int32_t timeStep) {
    // Setting the range and value can raise Change. While this flag is up, SLD_TimeStep_Change
    // still updates the step, the time and the caption but neither refills the text blocks nor
    // draws.
    sliderQuiet_ = true;
    // CurrentStep is copied before the slider is touched, because a Change raised by the new range
    // would overwrite it.
    if (timeStep == -1) timeStep = CurrentStep;
    const TransientControlRecord& transient = model.Files().TransientControl;
    const int32_t steps = transient.LastStep();
    const int32_t frequency = transient.SavedStepFrequency();
    const double saved = static_cast<double>(steps) / frequency;
    // Finds the smallest whole spacing that leaves at most 50 intervals: 120 saved steps give 60
    // at a spacing of 2, which is too many, and 40 at 3, so the tick is 3.
    int tick = 1;
    while (saved / tick > 50) ++tick;
    // Rounds down, except that a value within about a millionth of the next whole number goes up.
    // 105 steps saved at every 10th give 10.5, then 10.000001, then 10; an exact 10 gives 9.500001
    // and stays 10.
    double whole = std::nearbyint(saved - 0.499999);
    // A run with less than one whole saved step still gets a range from 0 to 1.
    if (whole <= 0) whole = 1;
    SLD_TimeStep.setTickFrequency(tick);
    SLD_TimeStep.setMin(0);
    SLD_TimeStep.setMax(static_cast<int>(whole));
    // Integer division picks the saved step at or before the one asked for: step 25 with a
    // frequency of 10 gives position 2, which is step 20.
    SLD_TimeStep.setValue(timeStep / frequency);
    // The time comes from the slider's position, not from the requested step, so it names the
    // saved step really selected. Position 2 with a frequency of 10, a time step of 0.5 and a
    // start of 0 shows 10. Setting it here also means that it does not depend on a Change event.
    LBL_Time.setCaption(OutputLanguage::text(2, "Time") + ": " +
                        CommonNumbers::textOfNumber(static_cast<double>(SLD_TimeStep.value()) * frequency *
                                                        transient.TimeStep + transient.StartTime) +
                        " " + transient.TimeUnits);
    LayoutTimePanel();
    sliderQuiet_ = false;
}

// Has to run after each change of the time caption, since the label's width decides where the
// buttons and the slider start. With 15 twips to the pixel, a panel 300 high and a label 900 wide
// at left 0, the buttons are 270 square from 960 and the slider starts at 2100.
void VisualForm::LayoutTimePanel() {
    const platform::ui::Screen& screen = platform::ui::screen();
    const int pixel = screen.twipsPerPixelX();
    const int height = PIC_TimeStep.height();
    LBL_Time.Move(LBL_Time.left(), 0, screen.textWidth(LBL_Time.caption(), LBL_Time.font()), height);
    // The buttons leave one pixel free above and below, and never shrink under one pixel on a very
    // low panel.
    const int side = std::max(height - 2 * pixel, pixel);
    int x = LBL_Time.left() + LBL_Time.width() + 4 * pixel;
    for (int i = 0; i < 4; ++i) {
        BTN_TimeStep[i].Move(x, pixel, side, side);
        x += side;
    }
    x += 4 * pixel;
    SLD_TimeStep.Move(x, 0, std::max(PIC_TimeStep.width() - x, 0), height);
}

void VisualForm::SLD_TimeStep_Change() {
    const Model& model = model_;
    platform::ui::HourglassPointer hourglass;
    const TransientControlRecord& transient = model.Files().TransientControl;
    const int32_t frequency = transient.SavedStepFrequency();
    // The slider counts saved steps while CurrentStep counts calculated ones: position 3 with a
    // frequency of 10 is step 30.
    CurrentStep = SLD_TimeStep.value() * frequency;
    // CurrentTime is kept in seconds, whereas the caption below uses the time step and start time
    // in the user's units; the two sets of fields must not be mixed.
    CurrentTime = static_cast<double>(CurrentStep) * transient.TimeStepSeconds + transient.StartTimeSeconds;
    if (!sliderQuiet_) {
        GRAPHICS::FillVRTextBlocks(model, *this, CurrentStep);
        // The text blocks are refilled for every step, but the whole picture is drawn here only
        // when the colour map colours the pipes.
        if (model.Files().VisualReportControl.hasColorMapOption(kColorMapColorPipes))
            GRAPHICS::DrawVisualReport(model, *this, CurrentStep);
    }
    LBL_Time.setCaption(OutputLanguage::text(2, "Time") + ": " +
                        CommonNumbers::textOfNumber(static_cast<double>(CurrentStep) * transient.TimeStep +
                                                    transient.StartTime) +
                        " " + transient.TimeUnits);
    LayoutTimePanel();
}

// Bar values divided by the scroll factor give report units: a bar at 300 with a factor of 2 puts
// the left edge at 150. The scale moves in any case, but the picture is drawn only once
// ReadyToUpdate is set.
void VisualForm::ScrollBar_Change(bool horizontal) {
    const Model& model = model_;
    const float factor = ScrollFactor();
    if (horizontal) Surface.ScaleLeft(HSC_VisualReport.value() / factor);
    else Surface.ScaleTop(VSC_VisualReport.value() / factor);
    if (ReadyToUpdate) GRAPHICS::ScrollVisualReport(model, *this);
}

void VisualForm::LBL_Text_MouseDown(int16_t labelNumber, float x, float y) {
    const Model& model = model_;
    if (labelNumber < 1 || static_cast<size_t>(labelNumber) >= TextLabels.size()) return;
    // Ending annotation creation first returns the mode to 0, so the drag is not also taken for a
    // rubber band.
    AnnotationCreationEnabled(false);
    dragging_ = true;
    dragKind_ = 0;
    dragLabel_ = labelNumber;
    grabX_ = x, grabY_ = y;
    // The sign of the tag tells the object's kind and stays valid until the drop: -7 is pipe 7,
    // and 12 is junction 12.
    ActiveObject = TextLabels[static_cast<size_t>(labelNumber)].Tag;
    GRAPHICS::DrawVisualReport(model, *this, -1);
}

// A release that reaches the label itself abandons the drag. Nothing is stored, and a later drop
// is ignored because dragging_ is already false.
void VisualForm::LBL_Text_MouseUp(int16_t labelNumber) {
    const Model& model = model_;
    if (labelNumber < 1 || static_cast<size_t>(labelNumber) >= TextLabels.size()) return;
    dragging_ = false;
    ActiveObject = 0;
    GRAPHICS::DrawVisualReport(model, *this, -1);
}

void VisualForm::LBL_Title_MouseDown(float x, float y) {
    AnnotationCreationEnabled(false);
    dragging_ = true;
    dragKind_ = kDragTitle;
    grabX_ = x, grabY_ = y;
}

void VisualForm::PIC_Legend_MouseDown(float x, float y) {
    AnnotationCreationEnabled(false);
    dragging_ = true;
    dragKind_ = kDragLegend;
    grabX_ = x, grabY_ = y;
}

void VisualForm::PIC_VisualReport_DragDrop(float x, float y) {
    const Model& model = model_;
    if (!dragging_) return;
    dragging_ = false;
    // Taking off the grab point turns the pointer's position into the item's corner: grabbed 40
    // units from its left edge and dropped at 500, it gets a left of 460.
    storeDroppedPosition(model, x - grabX_, y - grabY_);
}

void VisualForm::ControlDragDrop(float controlLeft, float controlTop, float x, float y) {
    PIC_VisualReport_DragDrop(controlLeft + x, controlTop + y);
}

// The drag kind is tested before ActiveObject, because title and legend drags do not set that
// field. Both of these store an absolute position, in the window's object and in the settings
// record alike.
void VisualForm::storeDroppedPosition(const Model& model, float left, float top) {
    VisualReportControlRecord& s = model.Files().VisualReportControl;
    if (dragKind_ == kDragTitle) {
        Title.Left = left, Title.Top = top;
        s.TitleLeft = left, s.TitleTop = top;
    } else if (dragKind_ == kDragLegend) {
        Legend.Left = left, Legend.Top = top;
        s.LegendLeft = left, s.LegendTop = top;
    } else if (ActiveObject < 0) {
        if (CPipe* pipe = model.PipeAt(static_cast<int16_t>(-ActiveObject))) {
            // Block positions are stored as offsets, from the centre for a pipe and from the
            // image's corner for a junction. A pipe centred at 3000 with its block dropped at 3200
            // stores 200.
            pipe->VRLabelX = left - pipe->XCenter();
            pipe->VRLabelY = top - pipe->YCenter();
        }
    } else if (ActiveObject > 0) {
        if (CJctCommon* jct = model.JunctionAt(ActiveObject)) {
            jct->VRLabelX = left - jct->ImageLeft();
            jct->VRLabelY = top - jct->ImageTop();
        }
    }
    // The drag state is cleared before the redraw, so the picture is drawn with no block active.
    ActiveObject = 0;
    dragKind_ = 0;
    dragLabel_ = 0;
    GRAPHICS::DrawVisualReport(model, *this, -1);
}

void VisualForm::UnSelectAllAnnotations() {
    // Annotations are numbered from 1, and only those owned by the report (OwnerForm 2) lose their
    // selection; the workspace's own keep theirs.
    for (int16_t i = 1; i <= WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations(); ++i)
        if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(i); a && a->OwnerForm == 2) a->Selected = false;
    selectedAnnotation_ = 0;
    HideHandles();
}

void VisualForm::HideHandles() {
    for (ReportHandle& handle : IMG_Handle) handle.Visible = false;
}

void VisualForm::ShowAnnotationHandles(const Model& model, int16_t annotationNumber) {
    // Hiding comes first, so a number without an annotation, or one of a workspace annotation,
    // leaves no handle visible from the previous selection.
    HideHandles();
    CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotationNumber);
    // A workspace annotation shown here is stretched only on the workspace.
    if (a == nullptr || a->OwnerForm != 2) return;
    const float zoom = Zoom > 0 ? Zoom : 1.0f;
    // Dividing by the zoom keeps a handle the same size on the screen: at a zoom of 2 it measures
    // 45 report units, which show as 90 twips.
    const float size = kHandleTwips / zoom, h = size / 2;
    // Half the border's thickness moves the corner handles out to the border's outer edge; a
    // border 4 pixels thick moves them by 2. Line ends take no such offset.
    const float o = a->ShowTextBox ? static_cast<float>(a->BorderThickness) * WORKMOD::kTwipsPerPixel / 2 / zoom : 0.0f;
    auto place = [&](size_t index, float x, float y) {
        IMG_Handle[index] = ReportHandle{x - h, y - h, size, true};
    };
    if (a->ShowTextBox || a->ShowText) {
        place(0, a->TrueX1(model) - o, a->TrueY1(model) - o);
        place(1, a->TrueX2(model) + o, a->TrueY1(model) - o);
        place(2, a->TrueX2(model) + o, a->TrueY2(model) + o);
        place(3, a->TrueX1(model) - o, a->TrueY2(model) + o);
    }
    if (a->ShowLine) {
        place(4, a->TrueLineX1(model), a->TrueLineY1(model));
        place(5, a->TrueLineX2(model), a->TrueLineY2(model));
    }
    WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.SelectAnnotation(2, annotationNumber);
    selectedAnnotation_ = annotationNumber;
}

void VisualForm::IMG_Handle_MouseDown(int16_t index, float x, float y) {
    // Cleared before the checks: after a refused press no valid index matches -1, so the move and
    // release handlers do nothing.
    stretchHandle_ = -1;
    const CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(selectedAnnotation_);
    if (a == nullptr || a->OwnerForm != 2 || index < 0 || index >= static_cast<int16_t>(IMG_Handle.size()) ||
        !IMG_Handle[static_cast<size_t>(index)].Visible)
        return;
    // Stays off for the whole drag, so that the outlines are not kept in the persistent picture.
    // IMG_Handle_MouseUp turns it on again just before the full redraw.
    Surface.AutoRedraw(false);
    HideHandles();
    setWorkspaceMode(6);
    stretchHandle_ = index;
    pressX_ = x, pressY_ = y;
    escape_ = false;
    outlineDrawn_ = false;
}

void VisualForm::IMG_Handle_MouseMove(int16_t index, float x, float y, int16_t shift) {
    const Model& model = model_;
    CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(selectedAnnotation_);
    if (a == nullptr || index != stretchHandle_ || escape_) return;
    float dx = 0, dy = 0;
    stretchOffset(model, *a, index, x, y, shift, dx, dy);
    // The old outline must be erased with exactly the offset it was drawn with, which is why that
    // offset is stored rather than worked out again.
    if (outlineDrawn_) drawStretchOutline(model, *a, index, outlineDX_, outlineDY_);
    outlineDX_ = dx, outlineDY_ = dy;
    drawStretchOutline(model, *a, index, outlineDX_, outlineDY_);
    outlineDrawn_ = true;
}

// The drag's offset in report units; with Shift (alone or with Ctrl) a dragged line end is held to a horizontal or
// vertical line through the other end, judged from where the handle now stands.
void VisualForm::stretchOffset(const Model& model, const CAnnotation& a, int16_t index, float x, float y, int16_t shift, float& dx,
                               float& dy) const {
    const float zoom = Zoom > 0 ? Zoom : 1.0f;
    // The handle reports twips on the screen, so the distance is divided by the zoom: pressed at
    // 30 and now at 210 with a zoom of 2, the offset is 90 report units.
    dx = (x - pressX_) / zoom, dy = (y - pressY_) / zoom;
    if ((shift & platform::ui::vbShiftMask) == 0 || (index != 4 && index != 5)) return;
    const bool first = index == 4;
    WORKMOD::ConstrainLineHandleDrag(model, 2, dx, dy, index,
                                     first ? a.TrueLineX1(model) : a.TrueLineX2(model), first ? a.TrueLineY1(model) : a.TrueLineY2(model),
                                     selectedAnnotation_);
}

void VisualForm::IMG_Handle_MouseUp(int16_t index, float x, float y, int16_t shift) {
    const Model& model = model_;
    CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(selectedAnnotation_);
    if (a == nullptr || index != stretchHandle_) return;
    if (outlineDrawn_) drawStretchOutline(model, *a, index, outlineDX_, outlineDY_);
    float dx = 0, dy = 0;
    // The offset is worked out again from the release point and the Shift state at that moment,
    // since either may differ from the last move.
    stretchOffset(model, *a, index, x, y, shift, dx, dy);
    // After Escape the annotation keeps its shape; only the clean-up and the redraw below still
    // run.
    if (!escape_) {
        // Drawn once and drawn again while stored: the inverted outline leaves nothing behind.
        drawStretchOutline(model, *a, index, dx, dy);
        StretchAnnotationOutline(model, Surface, *a, index, dx, dy, true);
        restoreDrawing();
        if (dx != 0 || dy != 0) WORKMOD::SizeVisualReport(model, *this);
    }
    stretchHandle_ = -1;
    escape_ = false;
    outlineDrawn_ = false;
    setWorkspaceMode(3);
    // Persistent drawing has to be on again before the redraw, and the handles come last because
    // they are placed from the stretched coordinates.
    Surface.AutoRedraw(true);
    GRAPHICS::DrawVisualReport(model, *this, -1);
    ShowAnnotationHandles(model, selectedAnnotation_);
}

// The workspace shares its mouse mode with this window's handle stretch.
void VisualForm::setWorkspaceMode(int16_t mode) {
    if (WorkspaceActions* workspace = Link<WorkspaceActions>::get()) workspace->SetWorkspaceMode(mode);
}

void VisualForm::drawStretchOutline(const Model& model, CAnnotation& a, int16_t handle, float dx, float dy) {
    StretchAnnotationOutline(model, Surface, a, handle, dx, dy, false);
    restoreDrawing();
}

// Sets the same mode and style that the move outline and the rubber band end with, so that
// whatever is drawn next does not inherit an outline's settings.
void VisualForm::restoreDrawing() {
    Surface.DrawMode(13);
    Surface.DrawStyle(0);
}

void VisualForm::VSDraw_MouseDown(int16_t annotationNumber, float x, float y) {
    const Model& model = model_;
    CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotationNumber);
    if (!a) return;
    escape_ = false;
    outlineDrawn_ = false;
    // The point arrives relative to the annotation, so its corner is added to get a place in the
    // report. With the corner at 1000, a press at 50 stores 1050, and a later move to 130 gives an
    // offset of 1130 - 1050 = 80.
    pressX_ = x + a->TrueX1(model);
    pressY_ = y + a->TrueY1(model);
    if (!a->Selected) {
        UnSelectAllAnnotations();
        a->Selected = true;
    }
    // Must follow UnSelectAllAnnotations, which sets this number back to 0.
    selectedAnnotation_ = annotationNumber;
    // A workspace annotation shown here can be selected, but it moves only on the workspace.
    VisualReportMode = a->OwnerForm == 2 ? int16_t{1} : int16_t{0};
}

void VisualForm::VSDraw_MouseMove(int16_t annotationNumber, float x, float y) {
    const Model& model = model_;
    CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotationNumber);
    if (!a || VisualReportMode != 1 || escape_) return;
    const float dx = x + a->TrueX1(model) - pressX_, dy = y + a->TrueY1(model) - pressY_;
    if (outlineDrawn_) drawMoveOutline(model, *a, outlineDX_, outlineDY_);
    drawMoveOutline(model, *a, dx, dy);
    outlineDrawn_ = true;
    outlineDX_ = dx, outlineDY_ = dy;
}

// The moved outline is drawn inverted, dotted and one pixel wide, so that drawing it again erases it.
void VisualForm::drawMoveOutline(const Model& model, const CAnnotation& a, float dx, float dy) {
    Surface.DrawMode(7);
    Surface.DrawStyle(2);
    Surface.DrawWidth(1);
    Surface.FillStyle(1);
    Surface.Rectangle(a.TrueX1(model) + dx, a.TrueY1(model) + dy, a.TrueX1(model) + dx + (a.X2 - a.X1), a.TrueY1(model) + dy + (a.Y2 - a.Y1));
    Surface.DrawMode(13);
    Surface.DrawStyle(0);
}

void VisualForm::VSDraw_MouseUp(int16_t annotationNumber, float x, float y) {
    const Model& model = model_;
    CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotationNumber);
    if (!a || VisualReportMode != 1) return;
    const float dx = x + a->TrueX1(model) - pressX_, dy = y + a->TrueY1(model) - pressY_;
    // A click without movement moves nothing but still ends with the handles shown. After a real
    // move the drawing area is sized again, as the annotation may now reach further.
    if (!escape_ && (dx != 0 || dy != 0)) {
        WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.MoveAnnotation(model, annotationNumber, dx, dy);
        WORKMOD::SizeVisualReport(model, *this);
    }
    escape_ = false;
    outlineDrawn_ = false;
    // Set directly, because AnnotationCreationEnabled returns at once when creation is already off
    // and would leave the mode at 1.
    VisualReportMode = 0;
    AnnotationCreationEnabled(false);
    GRAPHICS::DrawVisualReport(model, *this, -1);
    ShowAnnotationHandles(model, selectedAnnotation_);
}

void VisualForm::VSDraw_DblClick(int16_t annotationNumber) {
    const CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotationNumber);
    if (!a) return;
    if (a->OwnerForm == 1) {
        const std::string text = "This annotation cannot be edited on the Visual Report because it is a Workspace annotation."
                                 " You can only edit this annotation on the Workspace.";
        // Without a linked shell the window shows the message box itself, so the refusal is never
        // silent.
        if (auto* shell = surroundings()) shell->Warn(text);
        else platform::MsgBox(text, platform::vbExclamation);
        return;
    }
    selectedAnnotation_ = annotationNumber;
}

void VisualForm::drawRubberBand(float x1, float y1, float x2, float y2) {
    Surface.DrawMode(7);
    Surface.DrawStyle(2);
    Surface.DrawWidth(1);
    Surface.FillStyle(1);
    Surface.Rectangle(x1, y1, x2, y2);
    Surface.DrawMode(13);
    Surface.DrawStyle(0);
}

void VisualForm::PIC_VisualReport_MouseDown(float x, float y) {
    const Model& model = model_;
    HideHandles();
    if (VisualReportMode == 2) {
        anchorX_ = x, anchorY_ = y;
        bandDrawn_ = false;
        return;
    }
    // A press during a move that is still in progress changes neither the selection nor the
    // anchor.
    if (VisualReportMode != 0) return;
    // Idle: a press near the line of one of the report's annotations takes hold of it.
    pressX_ = x, pressY_ = y;
    escape_ = false;
    outlineDrawn_ = false;
    const int16_t hit = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.FindAnnotationClick(model, 2, x, y);
    CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(hit);
    // A press on empty ground clears the report's selection and redraws.
    if (a == nullptr) {
        UnSelectAllAnnotations();
        GRAPHICS::DrawVisualReport(model, *this, -1);
        return;
    }
    if (!a->Selected) {
        UnSelectAllAnnotations();
        a->Selected = true;
        GRAPHICS::DrawVisualReport(model, *this, -1);
    }
    selectedAnnotation_ = hit;
    // Marks that the line was taken hold of. The flag stays up until the release has called
    // MoveAnnotation, and is dropped only after that.
    a->LineClicked = true;
    VisualReportMode = 1;
}

void VisualForm::PIC_VisualReport_MouseMove(float x, float y) {
    const Model& model = model_;
    if (VisualReportMode == 1) {
        CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(selectedAnnotation_);
        if (a == nullptr || escape_) return;
        if (outlineDrawn_) drawMoveOutline(model, *a, outlineDX_, outlineDY_);
        // These points are already in the drawing area's own units, so unlike in VSDraw_MouseMove
        // the annotation's corner is not added.
        outlineDX_ = x - pressX_, outlineDY_ = y - pressY_;
        drawMoveOutline(model, *a, outlineDX_, outlineDY_);
        outlineDrawn_ = true;
        return;
    }
    if (VisualReportMode != 2) return;
    // The band is drawn inverted, so drawing the last one again erases it.
    if (bandDrawn_) drawRubberBand(anchorX_, anchorY_, bandX_, bandY_);
    drawRubberBand(anchorX_, anchorY_, x, y);
    bandDrawn_ = true;
    bandX_ = x, bandY_ = y;
}

void VisualForm::PIC_VisualReport_MouseUp(float x, float y) {
    const Model& model = model_;
    if (VisualReportMode == 1) {
        if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(selectedAnnotation_)) {
            const float dx = x - pressX_, dy = y - pressY_;
            if (!escape_ && (dx != 0 || dy != 0)) {
                WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.MoveAnnotation(model, selectedAnnotation_, dx, dy);
                WORKMOD::SizeVisualReport(model, *this);
            }
            a->LineClicked = false;
        }
        escape_ = false;
        outlineDrawn_ = false;
        VisualReportMode = 0;
        AnnotationCreationEnabled(false);
        GRAPHICS::DrawVisualReport(model, *this, -1);
        ShowAnnotationHandles(model, selectedAnnotation_);
        return;
    }
    if (VisualReportMode != 2) return;
    // Erases the last band before the dialog opens, so that it does not stay on the picture behind
    // it.
    if (bandDrawn_) drawRubberBand(anchorX_, anchorY_, bandX_, bandY_);
    bandDrawn_ = false;
    // Without a linked dialog no annotation is created, and the gesture only ends creation mode.
    if (WorkspaceAnnotationDialog* dialog = WorkspaceAnnotationDialogLink::get()) {
        // The annotation is made before the dialog opens, because the dialog edits it by number;
        // the count right after creation serves as that number.
        CAnnotation& made = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateNew(model_);
        made.OwnerForm = 2;
        // The corners are put in order whichever way the user dragged: from (800, 600) to (200,
        // 100) gives X1 200, X2 800, Y1 100 and Y2 600.
        made.X1 = std::min(anchorX_, x), made.X2 = std::max(anchorX_, x);
        made.Y1 = std::min(anchorY_, y), made.Y2 = std::max(anchorY_, y);
        const int16_t number = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations();
        // A cancelled dialog creates nothing.
        if (!dialog->EditAnnotation(number)) WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.SwitchAndDeleteAnnotation(number, 0);
    }
    // Creation ends after a single band, whether the dialog was confirmed or cancelled; the next
    // annotation needs the tool again.
    AnnotationCreationEnabled(false);
    GRAPHICS::DrawVisualReport(model, *this, -1);
}

void VisualForm::Form_KeyDown(int keyCode) {
    // Only raises a flag, which the move and release handlers read. The next press on an
    // annotation or handle lowers it, so an Escape pressed between gestures cancels nothing later.
    if (keyCode == platform::ui::vbKeyEscape) escape_ = true;
}

namespace GRAPHICS {

void DeleteVisualReportAnnotation(const Model& model, VisualForm& form) {
    const int16_t selected = form.getAnnotationIndex();
    const CAnnotation* a = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(selected);
    // With nothing selected the number is 0, no annotation is found, and the user hears only a
    // beep.
    if (!a) {
        platform::Beep();
        return;
    }
    if (a->OwnerForm == 1) {
        const std::string text = "This annotation cannot be deleted on the Visual Report because it is a Workspace annotation."
                                 " You can only delete this annotation on the Workspace.";
        if (auto* shell = surroundings()) shell->Warn(text);
        else platform::MsgBox(text, platform::vbExclamation);
        return;
    }
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SwitchAndDeleteAnnotation(selected, 0);
    DrawVisualReport(model, form, -1);
    if (auto* shell = surroundings()) shell->MarkModelChanged();
    // The remembered number must not outlive the annotation; a second delete command would
    // otherwise act on whatever then holds that number.
    form.ClearAnnotationIndex();
}

}  // namespace GRAPHICS
