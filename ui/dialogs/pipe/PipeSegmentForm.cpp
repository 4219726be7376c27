// Pipe Segment Manager: scale, drawing, selection and the four edits of the working pipe's vertices.
#include "ui/dialogs/pipe/PipeSegmentForm.h"

#include <algorithm>
#include <limits>
#include <string>

#include "files/Model.h"
#include "foundation/AppGlobals.h"
#include "foundation/Geometry.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;
namespace canvas = platform::canvas;

namespace {

// Runs a modal editor over the first selected pipe, working on a private copy of its vertices.
// Loading copies the pipe, works out one scale for the picture and draws it. Clicks on the picture
// or on the vertex handles then set either a selected segment or a selected vertex, and the edit
// buttons act on that selection. Each edit changes only the copy and ends in DrawPipeSegments,
// which repaints everything and re-enables the buttons from the new vertex count and selection. OK
// copies the vertices back to the pipe; Cancel drops the copy with the form.
constexpr double kDrawingSize = 10000;
// Eight pixels of the usual screen.
constexpr int kHandleSize = 120;
// Eleven vertices make ten segments. The handle array in the header has indices 0 to 11 to match,
// so the two must change together.
constexpr int16_t kMaxVertices = 11;
constexpr int32_t kHelpTopic = 534;

// An index of zero or less, or one with no junction behind it, gives "None".
std::string jctNumberText(const JunctionsModelModuleState& junctions, int16_t jctIndex) {
    const CJctCommon* jct = JunctionAt(junctions, jctIndex);
    return jctIndex > 0 && jct ? std::to_string(jct->Number()) : std::string("None");
}

}  // namespace

// Sets up captions, layout and event wiring only. No pipe is looked up until Form_Load, so the
// working copy is still null here.
PipeSegmentForm::PipeSegmentForm(Model model)
    : Form("PipeSegmentForm", "Pipe Segment Manager"), Drawing(6000, 4500), model_(model) {
    BTN_SplitSegment.setCaption("&Split Segment in Two");
    BTN_MergeSegment.setCaption("&Merge Segments");
    BTN_RemoveAll.setCaption("&Remove All Segments");
    BTN_CreateSegments.setCaption("&Create Segments");
    LBL_CreateSegments.setCaption("&Add'l Segments to Create:");
    CMB_CreateSegments.setStyle(vbComboDropdownList);
    LBL_Vertex.setCaption("V = Vertex");
    LBL_Segment.setCaption("S = Segment");
    LBL_Notes.setCaption("Note: Click on segment or vertex to select area for splits or merges");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // The box has the same 6000 by 4500 twips as the Drawing surface, which lets twip positions
    // convert directly between the two.
    PIC_Pipe.Move(120, 120, 6000, 4500);
    // The box shows what is drawn on the surface.
    platform::canvas::paintBoxWith(PIC_Pipe, &Drawing);
    // Vertex handles are 1 on; the array's first member marks nothing and would stand alone under the buttons.
    IMG_Handle[0].setVisible(false);
    // A handle is a small square on its vertex: at the size every control starts with it would hide the vertex's
    // label and the segments beside it.
    for (int i = 1; i <= kMaxVertices; ++i) {
        IMG_Handle[i].setWidth(kHandleSize);
        IMG_Handle[i].setHeight(kHandleSize);
    }
    LBL_PipeNumberCaption.setCaption("Pipe:");
    LBL_UpstreamJctCaption.setCaption("Upstream Junction:");
    LBL_DownstreamJctCaption.setCaption("Downstream Junction:");
    LBL_NumberSegmentsCaption.setCaption("Segments:");
    // The drawing with what it shows beside it, the segment tools under it, the closing buttons last.
    declareLayout(*this, column({row({item(PIC_Pipe, 6000, 4500),
                                      column({field(LBL_PipeNumberCaption, LBL_PipeNumber),
                                              field(LBL_UpstreamJctCaption, LBL_UpstreamJct),
                                              field(LBL_DownstreamJctCaption, LBL_DownstreamJct),
                                              field(LBL_NumberSegmentsCaption, LBL_NumberSegments), item(LBL_Vertex),
                                              item(LBL_Segment)})}),
                                 row({item(BTN_SplitSegment), item(BTN_MergeSegment), item(BTN_RemoveAll),
                                      item(BTN_CreateSegments)}),
                                 field(LBL_CreateSegments, CMB_CreateSegments), item(LBL_Notes),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::KeyDown, [this](EventArgs& e) {
        // The mask test looks at Ctrl alone, so Ctrl+Shift+K opens the calculator as well.
        if ((e.keyCode == vbKeyK) && (e.shift & vbCtrlMask)) {
            DialogLinks::shell().ShowWindowsCalculator();
        } else if (e.keyCode == vbKeyF1) {
            // F1 goes through the button, so key and click share one help handler.
            BTN_Help.press();
            e.keyCode = 0;
        }
    });
    PIC_Pipe.on(Event::MouseDown, [this](EventArgs& e) {
        // The mouse position arrives in twips, while hit testing works in the drawing's own units.
        PIC_Pipe_MouseDown(Drawing.fromTwipsX(e.x), Drawing.fromTwipsY(e.y));
    });
    // The control's array index is also its vertex number.
    IMG_Handle.on(Event::Click, [this](EventArgs& e) { IMG_Handle_Click(e.index); });
    BTN_SplitSegment.on(Event::Click, [this](EventArgs&) { BTN_SplitSegment_Click(); });
    BTN_CreateSegments.on(Event::Click, [this](EventArgs&) { BTN_CreateSegments_Click(); });
    BTN_MergeSegment.on(Event::Click, [this](EventArgs&) { BTN_MergeSegment_Click(); });
    BTN_RemoveAll.on(Event::Click, [this](EventArgs&) { BTN_RemoveAll_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        // The pipe itself has not been touched at this point; the edits are lost with the working
        // copy.
        Cancelled = true;
        Unload();
    });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    });
}

// The box holds a pointer to Drawing, which is declared after PIC_Pipe and so is destroyed before
// it. Detaching here, while both still exist, keeps the box from painting with a dead surface.
PipeSegmentForm::~PipeSegmentForm() { platform::canvas::paintBoxWith(PIC_Pipe, nullptr); }

void PipeSegmentForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    // The selection list is read from element 1, so it needs a size of at least 2. Index 0 stands
    // for no pipe.
    pipeIndex_ = WORKMOD::WorkspaceState().NumSelectedPipes > 0 && WORKMOD::WorkspaceState().SelectedPipes.size() > 1 ? WORKMOD::WorkspaceState().SelectedPipes[1] : int16_t{0};
    const CPipe* model = model_.PipeAt(pipeIndex_);
    // The copy is created even when the pipe is not found, because the drawing code dereferences
    // it without a check.
    working_ = std::make_unique<CPipe>(model_.PipeGroups());
    if (model) {
        LBL_PipeNumber.setCaption(std::to_string(model->Number()));
        LBL_UpstreamJct.setCaption(jctNumberText(model_.JunctionList(), model->UpstreamJctIndex));
        LBL_DownstreamJct.setCaption(jctNumberText(model_.JunctionList(), model->DownstreamJctIndex));
        working_->CopyMeFrom(*model, 1);
    }
    // Colours and scale must be set before DrawPipeSegments, which uses both.
    SetupSegmentColors();
    SetupPipeDrawingScale();
    for (int i = 1; i <= kMaxVertices; ++i) IMG_Handle[i].setVisible(false);
    if (working_->NumVerticies() == 2) selectedSegment_ = 1;
    DrawPipeSegments();
}

void PipeSegmentForm::SetupSegmentColors() {
    lineColor_ = canvas::vbBlack;
    highlightColor_ = canvas::vbRed;
    segmentLabelColor_ = canvas::vbBlue;
    vertexLabelColor_ = canvas::RGB(0, 128, 0);
    selectedLabelColor_ = canvas::vbRed;
    LBL_Vertex.setForeColor(static_cast<int32_t>(vertexLabelColor_));
    LBL_Segment.setForeColor(static_cast<int32_t>(segmentLabelColor_));
}

// Finds the pipe's extent and one scale for both axes, so that the longer side fills 10000 units.
// An extent of 200 by 50 gives 50 and 200; the smaller, 50, is kept and the pipe covers 10000 by
// 2500 units. Form_Load calls this once and the edits do not, so the picture keeps its scale while
// vertices come and go.
void PipeSegmentForm::SetupPipeDrawingScale() {
    const int16_t n = working_->NumVerticies();
    if (n < 1) return;
    double maxX = working_->Xwksp(1), maxY = working_->Ywksp(1);
    minX_ = maxX;
    minY_ = maxY;
    for (int16_t i = 2; i <= n; ++i) {
        minX_ = std::min<double>(minX_, working_->Xwksp(i));
        minY_ = std::min<double>(minY_, working_->Ywksp(i));
        maxX = std::max<double>(maxX, working_->Xwksp(i));
        maxY = std::max<double>(maxY, working_->Ywksp(i));
    }
    // An axis without extent does not limit the scale.
    const double scaleX = maxX > minX_ ? kDrawingSize / (maxX - minX_) : 1e30;
    const double scaleY = maxY > minY_ ? kDrawingSize / (maxY - minY_) : 1e30;
    scale_ = std::min(scaleX, scaleY);
    // Both axes lack extent when all vertices coincide; a scale of 1 then puts them at the origin.
    if (scale_ >= 1e30) scale_ = 1;
    // A tenth of the drawing size is left free on each side for labels and handles: the axes run
    // from -1000 to 11000.
    Drawing.Scale(-0.1 * kDrawingSize, -0.1 * kDrawingSize, 1.1 * kDrawingSize, 1.1 * kDrawingSize);
}

// Repaints the whole picture from the working copy and then brings the list, segment count and
// buttons in line with it. Every change to the vertices or the selection has to end here.
void PipeSegmentForm::DrawPipeSegments() {
    // Hiding all handles first removes those of vertices that no longer exist; the loop below
    // shows the ones still in use.
    for (int i = 1; i <= kMaxVertices; ++i) IMG_Handle[i].setVisible(false);
    Drawing.Cls();
    const int16_t n = working_->NumVerticies();
    // With two vertices there is one segment and no interior vertex, so segment 1 is selected
    // whatever was chosen before.
    if (n == 2) {
        selectedVertex_ = 0;
        selectedSegment_ = 1;
    }
    const bool anySelected = selectedVertex_ != 0 || selectedSegment_ != 0;
    for (int16_t k = 1; k < n; ++k) {
        // A selected vertex highlights the segments on both sides of it: vertex 3 marks segments 2
        // and 3. A selected segment highlights only itself.
        const bool highlighted =
            anySelected && (k == selectedSegment_ || k == selectedVertex_ || k + 1 == selectedVertex_);
        Drawing.Line(DrawX(working_->Xwksp(k)), DrawY(working_->Ywksp(k)), DrawX(working_->Xwksp(k + 1)),
                     DrawY(working_->Ywksp(k + 1)), highlighted ? highlightColor_ : lineColor_);
    }
    const auto label = [this](const std::string& text, double x, double y, canvas::Color color) {
        Drawing.ForeColor(color);
        // Centres the text on the point and lifts it so that its lower edge sits a quarter of the
        // text height above.
        Drawing.CurrentX(x - 0.5 * Drawing.TextWidth(text));
        Drawing.CurrentY(y - 1.25 * Drawing.TextHeight(text));
        Drawing.Print(text, false);
    };
    for (int16_t i = 1; i <= n; ++i) {
        const double x = DrawX(working_->Xwksp(i)), y = DrawY(working_->Ywksp(i));
        label("V" + std::to_string(i), x, y, i == selectedVertex_ ? selectedLabelColor_ : vertexLabelColor_);
        // There are no handle controls past the limit, so any further vertices get a label but
        // cannot be clicked.
        if (i <= kMaxVertices) {
            Image& handle = IMG_Handle[i];
            // Handles are controls placed in twips, so the drawing point is converted and then
            // moved back by half the handle's size to centre it.
            handle.Move(static_cast<int>(Drawing.toTwipsX(x)) - handle.width() / 2,
                        static_cast<int>(Drawing.toTwipsY(y)) - handle.height() / 2);
            handle.setVisible(true);
        }
    }
    for (int16_t k = 1; k < n; ++k) {
        const double x = (DrawX(working_->Xwksp(k)) + DrawX(working_->Xwksp(k + 1))) / 2;
        const double y = (DrawY(working_->Ywksp(k)) + DrawY(working_->Ywksp(k + 1))) / 2;
        label("S" + std::to_string(k), x, y, k == selectedSegment_ ? selectedLabelColor_ : segmentLabelColor_);
    }
    Drawing.ForeColor(lineColor_);
    // Must come before the buttons are set, because it enables or disables the list that
    // BTN_CreateSegments depends on.
    FillAddSegmentsList();
    LBL_NumberSegments.setCaption(std::to_string(std::max(n - 1, 0)));
    BTN_CreateSegments.setEnabled(selectedSegment_ != 0 && CMB_CreateSegments.enabled());
    // A split adds one vertex, so it is offered up to 10 vertices and ends at 11 at most.
    BTN_SplitSegment.setEnabled(selectedSegment_ != 0 && n <= kMaxVertices - 1);
    BTN_RemoveAll.setEnabled(n > 2);
    BTN_MergeSegment.setEnabled(selectedVertex_ != 0);
}

// Offers as many extra segments as there are vertices left: with 4 vertices the list runs from 1
// to 7, and 7 more reach the limit of 11. At the limit the list is emptied and disabled.
void PipeSegmentForm::FillAddSegmentsList() {
    const int16_t n = working_->NumVerticies();
    if (n >= kMaxVertices) {
        CMB_CreateSegments.Clear();
        CMB_CreateSegments.setEnabled(false);
        LBL_CreateSegments.setEnabled(false);
        return;
    }
    CMB_CreateSegments.setEnabled(true);
    LBL_CreateSegments.setEnabled(true);
    // Refilling would lose the user's choice, so its text is kept and selected again if the
    // shorter list still has it. After a choice of 6 on a two-vertex pipe, 8 vertices remain and
    // the list ends at 3, so 6 is not restored.
    const std::string shown = CMB_CreateSegments.listIndex() >= 0 ? CMB_CreateSegments.text() : std::string();
    CommonControls::FillNumberCombo(CMB_CreateSegments, 1, kMaxVertices - n, 1, "");
    for (int i = 0; i < CMB_CreateSegments.listCount(); ++i)
        if (!shown.empty() && CMB_CreateSegments.list(i) == shown) CMB_CreateSegments.setListIndex(i);
}

int16_t PipeSegmentForm::FindSegmentAtPoint(double x, double y) const {
    // The tolerance is eight screen pixels, turned into drawing units by the horizontal scale. At
    // 15 twips per pixel that is 120 twips, or 240 units across this 6000-twip surface. Where
    // segments meet or cross, the lowest number wins.
    const double tolerance = 8.0 * screen().twipsPerPixelX();
    const auto width = static_cast<float>(Drawing.fromTwipsWidth(tolerance));
    for (int16_t k = 1; k < working_->NumVerticies(); ++k)
        if (COMMON::IsPointNearLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(DrawX(working_->Xwksp(k))),
                                    static_cast<float>(DrawY(working_->Ywksp(k))),
                                    static_cast<float>(DrawX(working_->Xwksp(k + 1))),
                                    static_cast<float>(DrawY(working_->Ywksp(k + 1))), width))
            return k;
    return 0;
}

// A click on the picture always gives up the vertex selection, and a click away from every line
// clears the segment too. On a two-vertex pipe the redraw selects segment 1 again.
void PipeSegmentForm::PIC_Pipe_MouseDown(double x, double y) {
    const int16_t vertexBefore = selectedVertex_, segmentBefore = selectedSegment_;
    selectedVertex_ = 0;
    selectedSegment_ = FindSegmentAtPoint(x, y);
    if (vertexBefore != selectedVertex_ || segmentBefore != selectedSegment_) DrawPipeSegments();
}

void PipeSegmentForm::IMG_Handle_Click(int index) {
    const int16_t n = working_->NumVerticies();
    // Only interior vertices can be selected, since merging removes the selected vertex and the
    // two ends must stay. Clicking an end handle clears the selection instead, without a redraw if
    // there was none.
    if (index > 1 && index < n) {
        selectedVertex_ = static_cast<int16_t>(index);
    } else {
        if (selectedVertex_ == 0 && selectedSegment_ == 0) return;
        selectedVertex_ = 0;
    }
    selectedSegment_ = 0;
    DrawPipeSegments();
}

// The handler checks only the selection; the vertex limit is kept by the enabled state set in
// DrawPipeSegments.
void PipeSegmentForm::BTN_SplitSegment_Click() {
    if (selectedSegment_ == 0) return;
    working_->AddVertex(selectedSegment_, 0, 0, 0);
    DrawPipeSegments();
}

// Cuts the selected segment into equal parts by adding evenly spaced vertices along it.
void PipeSegmentForm::BTN_CreateSegments_Click() {
    const int16_t n = working_->NumVerticies();
    if (selectedSegment_ == 0 || CMB_CreateSegments.listIndex() < 0) return;
    const int16_t first = n == 2 ? int16_t{1} : selectedSegment_;
    const int16_t second = n == 2 ? n : static_cast<int16_t>(selectedSegment_ + 1);
    // Both ends are read before the loop, because each added vertex shifts the numbers of those
    // after it.
    const float x1 = working_->Xwksp(first), y1 = working_->Ywksp(first);
    const float x2 = working_->Xwksp(second), y2 = working_->Ywksp(second);
    // The list starts at 1, so the position plus one is the number of extra segments.
    const int k = CMB_CreateSegments.listIndex() + 1;
    for (int i = 1; i <= k; ++i) {
        // Three extra segments give fractions of 0.25, 0.5 and 0.75, which makes four equal parts.
        const float t = static_cast<float>(i) / static_cast<float>(k + 1);
        // The index moves on by one per pass so the new vertices follow each other from the
        // segment's start to its end: for segment 2 they go in at 2, 3, 4 and so on.
        working_->AddVertex(static_cast<int16_t>(selectedSegment_ + i - 1), x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, 0);
    }
    DrawPipeSegments();
}

// Taking out the vertex joins its two neighbouring segments into one straight one.
void PipeSegmentForm::BTN_MergeSegment_Click() {
    if (selectedVertex_ == 0) return;
    working_->RemoveVertex(selectedVertex_);
    DrawPipeSegments();
}

void PipeSegmentForm::BTN_RemoveAll_Click() {
    while (working_->NumVerticies() > 2) working_->RemoveVertex(2);
    // Vertex 2 was removed repeatedly, so the first and last vertices remain and the redraw
    // selects the single segment left.
    DrawPipeSegments();
}

void PipeSegmentForm::BTN_OK_Click() {
    if (CPipe* model = model_.PipeAt(pipeIndex_)) {
        model->CopyMeFrom(*working_, 1);
        // The working copy is gone from here on, so nothing after this may redraw or call
        // WorkingPipe.
        working_.reset();
        bool cancelled = false;
        if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get()) shell->MarkModelChanged(model_, false, false, cancelled);
        // The label is updated after the vertices are copied and before the graphics refresh, so
        // the refresh comes after both changes.
        model->UpdateLabel(model_.WorkspacePrefs(), true);
        if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
    Cancelled = false;
    Unload();
}

void PipeSegmentForm::ShowForm(const Model& model) {
    if (WORKMOD::WorkspaceState().NumSelectedPipes <= 0) return;
    {
        // The inner block destroys the form before the model is marked and the undo state cleared.
        PipeSegmentForm form(model);
        form.Load();
        form.Show(vbModal, mainForm());
        // Covers a modal loop that returns with the form still loaded; OK and Cancel unload it
        // themselves.
        if (form.isLoaded()) form.Unload();
    }
    bool cancelled = false;
    if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get()) shell->MarkModelChanged(model, false, false, cancelled);
    WORKMOD::ClearUndoState();
    if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateEditMenus();
}
