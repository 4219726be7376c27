// The Graph Results window and the clipboard operations of a graph.
#include "ui/graphs/GraphForm.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "platform/Events.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "solver/results/CTransientOutput.h"
#include "ui/output/OutputForm.h"
#include "units/UnitsConversion.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "solver/results/ResultsState.h"

using namespace platform::ui;

// Shows a model's results as a graph in a child window, copies that graph or its numbers to the
// clipboard, and steps through transient results as an animation. Window events arrive through
// handlers bound in the constructor, and the form reaches the main window and the data selection
// through links that may be empty. Geometry goes through ResizeGraph, which reads the visibility
// of the directions label and the animation frame, so visibility has to be set before it is
// called. Playback is a small state machine: AnimationMode switches state and TimerAnimation loops
// over StepAnimation until a finished, stop or pause flag is set.
const char* const GraphForm::kNoOutputText = "No output to graph. First run model.";
const char* const GraphForm::kDirectionsText =
    "To create a graph first run the model then choose Select Graph Data from the View Menu or toolbar";

namespace {

// Form measurements here are in twips. The margin separates the graph from the form's edges, and
// the larger top leaves space for the animation panel above the graph.
constexpr int kGraphMargin = 240;
constexpr int kGraphTopWithPanel = 600;
constexpr int kKeyEnter = 13;

// May return null, so each caller tests the result before using it.
OutputWindowShell* mainWindow() { return Link<OutputWindowShell>::get(); }

bool selectGraphDataEnabled() {
    OutputWindowShell* shell = mainWindow();
    return shell && shell->IsToolEnabled(GraphForm::kSelectGraphDataTool);
}

void showSelectGraphData(const Model& model) {
    if (GraphDataSelection* selection = Link<GraphDataSelection>::get()) selection->ShowSelectGraphData(model);
}

// Speed slider positions 11 to 20 skip this many data sets per frame (and move one more); 10 and below none.
constexpr int16_t kStepIncrements[] = {1, 2, 4, 9, 19, 39, 99, 199, 399, 999};

}  // namespace

// --- clipboard ---

bool GRAPHICS::HasCommonXValues(const std::vector<std::vector<double>>& xs) {
    if (xs.size() <= 1) return true;
    constexpr double kRatio = 0.99999;
    for (size_t point = 0; point < xs[0].size(); ++point) {
        const double first = xs[0][point];
        for (size_t set = 1; set < xs.size(); ++set) {
            // A set shorter than the first reads as 0 at its absent points, which matches only
            // where the first set also holds 0.
            const double x = point < xs[set].size() ? xs[set][point] : 0.0;
            if (x == first) continue;
            // A relative test is impossible against zero, so zero matches only an exact zero; this
            // also keeps the division below from dividing by zero.
            if (first == 0.0) return false;
            const double ratio = x / first;
            if (ratio < kRatio || ratio > 1.0 / kRatio) return false;
        }
    }
    return true;
}

// Builds a tab-separated table with one row per point. Two sets with common x values give the
// columns x, y1, y2; otherwise they give x1, y1, x2, y2. Rows are separated by CR LF with none
// after the last, and a graph without points gives an empty string.
std::string GRAPHICS::GetGraphDataText(platform::graph::GraphControl& graph) {
    const HourglassPointer hourglass;
    const int sets = graph.NumSets();
    const int points = graph.NumPoints();
    // Reading values works by moving the graph's current set and point, so the old position is
    // kept here and put back after the loops.
    const int oldSet = graph.ThisSet(), oldPoint = graph.ThisPoint();
    std::vector<std::vector<double>> xs(static_cast<size_t>(sets)), ys(static_cast<size_t>(sets));
    // The graph counts sets and points from 1, the vectors from 0.
    for (int s = 1; s <= sets; ++s) {
        graph.ThisSet(s);
        for (int p = 1; p <= points; ++p) {
            graph.ThisPoint(p);
            xs[static_cast<size_t>(s - 1)].push_back(graph.XPosData());
            ys[static_cast<size_t>(s - 1)].push_back(graph.GraphData());
        }
    }
    graph.ThisSet(oldSet);
    graph.ThisPoint(oldPoint);
    // The choice is made once for the whole table, so every row has the same number of columns.
    const bool common = HasCommonXValues(xs);
    auto text = [](double v) { return CommonNumbers::textOfSingle(static_cast<float>(v)); };
    std::string result;
    for (size_t p = 0; p < static_cast<size_t>(points); ++p) {
        if (p > 0) result += "\r\n";
        result += text(xs[0][p]) + "\t" + text(ys[0][p]);
        for (size_t s = 1; s < static_cast<size_t>(sets); ++s) {
            if (!common) result += "\t" + text(xs[s][p]);
            result += "\t" + text(ys[s][p]);
        }
    }
    return result;
}

// Asks the graph itself to do the copy by setting its draw mode. Without a results window or a
// graph it does nothing.
void GRAPHICS::CopyGraphToClipboard() {
    GraphResultsWindow* window = Link<GraphResultsWindow>::get();
    if (platform::graph::GraphControl* graph = window ? window->Graph() : nullptr)
        graph->DrawMode(platform::graph::kDrawCopy);
}

void GRAPHICS::CopyGraphDataToClipboard(platform::graph::GraphControl& graph) {
    // The text is complete before the clipboard is cleared, so a failure while reading the graph
    // leaves the earlier contents alone.
    const std::string text = GetGraphDataText(graph);
    platform::system::clipboard().Clear();
    platform::system::clipboard().SetText(text);
}

// --- the window ---

GraphForm::GraphForm(Model model) : Form("GraphForm", "Graph Results"), model_(model) {
    setMDIChild(true);
    LBL_Directions.setCaption(kDirectionsText);
    FRM_Animation.setVisible(false);
    BTN_Play.setCaption("Play");
    BTN_Pause.setCaption("Pause");
    BTN_Stop.setCaption("Stop");
    BTN_DefaultSpeed.setCaption("Default Speed");
    LBL_Slower.setCaption("Slower");
    LBL_Faster.setCaption("Faster");
    LBL_TimeHeader.setCaption("Time:");
    LBL_TimeStepHeader.setCaption("Step:");
    BTN_StepBack.setCaption("<");
    BTN_StepForward.setCaption(">");
    // These controls live inside the frame, so AnimationMode shows or hides the whole panel
    // through the frame alone, and LayoutAnimationPanel places them within it.
    for (Control* c : std::initializer_list<Control*>{&BTN_StepBack, &BTN_StepForward, &BTN_Play, &BTN_Pause, &BTN_Stop, &BTN_DefaultSpeed,
                                                      &SLD_AnimateTime, &SLD_AnimateSpeed, &LBL_Slower, &LBL_Faster, &LBL_TimeHeader,
                                                      &LBL_Time, &LBL_TimeStepHeader, &LBL_TimeStep})
        c->setContainer(&FRM_Animation);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::QueryUnload, [this](EventArgs& args) { Form_QueryUnload(args); });
    on(Event::Resize, [this](EventArgs&) { Form_Resize(); });
    on(Event::KeyDown, [this](EventArgs& args) { Form_KeyDown(args); });
    on(Event::GotFocus, [this](EventArgs&) { Form_GotFocus(); });
    // The form has to receive keys ahead of the control with the focus, or Form_KeyDown would miss
    // those typed while a button or slider has it.
    setKeyPreview(true);
    GRA_Data.onDblClick = [this] { GRA_Data_DblClick(); };
    GRA_Data.onHotHit = [this](int set, int point) { GRA_Data_HotHit(set, point); };
}

void GraphForm::Form_Load() {
    if (FoundationState().DebugLevel == 4) CommonFiles::WriteDebugLine("GraphForm:Load");
    // Fallback size for when there is no main window or it reports no width yet. Otherwise an
    // inner area of 12000 by 9000 gives a form of 11760 by 7800, and neither side goes below 1200.
    int width = 9600, height = 7200;
    if (OutputWindowShell* shell = mainWindow(); shell && shell->MainInnerWidth() > 0) {
        width = shell->MainInnerWidth() - 240;
        height = shell->MainInnerHeight() - 1200;
    }
    Move(120, 120, std::max(width, 1200), std::max(height, 1200));
    GRA_Data.Move(kGraphMargin, kGraphMargin);
    GRA_Data.Member(2, 0);
    GRA_Data.DrawMode(platform::graph::kDrawClear);
    GRA_Data.HotHit = true;
    // Must come before ResizeGraph, which reserves the directions band only while the label is
    // visible.
    LBL_Directions.setVisible(true);
    ResizeGraph();
    if (FoundationState().DebugLevel == 4) CommonFiles::WriteDebugLine("GraphForm:Load Done");
}

void GraphForm::Form_GotFocus() {
    if (OutputWindowShell* shell = mainWindow()) shell->UpdatePrimaryWindowTools();
}

void GraphForm::Form_Activate() {
    OutputWindowShell* shell = mainWindow();
    if (!shell) return;
    shell->SetPrimaryWindowActive(kWindowCode);
    // The request is read back, and the menus and tools are changed only if the shell now reports
    // this window as the active one.
    if (shell->PrimaryWindowActive() == kWindowCode) {
        shell->UpdateMenusForWindow(kWindowCode);
        shell->UpdatePrimaryWindowTools();
    }
}

void GraphForm::Form_QueryUnload(EventArgs& args) {
    // The close box only minimizes: the window lives as long as the program.
    if (args.mode == vbFormControlMenu) {
        // Other unload modes pass through uncancelled, so the window can still close when
        // something other than its close box asks for it.
        setWindowState(vbMinimized);
        args.cancel = true;
    }
}

void GraphForm::Form_Resize() { ResizeGraph(); }

void GraphForm::ResizeGraph() {
    // Until a graph is drawn the directions stand in a band above the empty graph, across its width; the graph takes
    // the band back when they go.
    const int band = LBL_Directions.visible() ? 3 * kGraphMargin + kGraphMargin / 2 : 0;
    // The top is set first because the height below is computed from it.
    GRA_Data.setTop((FRM_Animation.visible() ? kGraphTopWithPanel : kGraphMargin) + band);
    const int width = scaleWidth() - GRA_Data.left() - kGraphMargin;
    const int height = scaleHeight() - GRA_Data.top() - kGraphMargin;
    // A form too narrow for the graph keeps the last width, while the height falls back to one
    // margin; neither is ever set to zero or less.
    if (width > 0) GRA_Data.setWidth(width);
    GRA_Data.setHeight(height > 0 ? height : kGraphMargin);
    LBL_Directions.Move(GRA_Data.left(), GRA_Data.top() - band, std::max(GRA_Data.width(), kGraphMargin), 3 * kGraphMargin);
    // Comes last because the panel copies the graph's left edge and width.
    if (FRM_Animation.visible()) LayoutAnimationPanel();
}

// The panel takes the band above the graph, as wide as the graph: one row of the step buttons, Play, Pause and
// Stop, the time slider taking what is left, the time and step shown, and the speed slider between Slower and
// Faster with Default Speed.
void GraphForm::LayoutAnimationPanel() {
    using namespace platform::ui::spacing;
    const int pixel = platform::ui::screen().twipsPerPixelY();
    // At 15 twips per pixel the panel starts at 15 and is 525 high, so it ends at 540, 60 short of
    // a graph top of 600.
    const int panelTop = pixel, panelHeight = kGraphTopWithPanel - 4 * pixel - panelTop;
    FRM_Animation.Move(GRA_Data.left(), panelTop, GRA_Data.width(), panelHeight);
    // The sliders take the whole band: a slider's trough, thumb and marks need more than a button's height.
    const int sliderHeight = panelHeight;
    constexpr int kStepWidth = 600, kPlayWidth = 900, kSliderWidth = 1200;
    LayoutNode panel = row({item(BTN_StepBack, kStepWidth, -1), item(BTN_StepForward, kStepWidth, -1), item(BTN_Play, kPlayWidth, -1),
                            item(BTN_Pause, kPlayWidth, -1), item(BTN_Stop, kPlayWidth, -1),
                            grow(item(SLD_AnimateTime, kSliderWidth, sliderHeight), true, false), item(LBL_TimeHeader),
                            item(LBL_Time, 1200, -1), item(LBL_TimeStepHeader), item(LBL_TimeStep, 700, -1), item(LBL_Slower),
                            item(SLD_AnimateSpeed, kSliderWidth, sliderHeight), item(LBL_Faster), item(BTN_DefaultSpeed)});
    placeLayout(panel, &FRM_Animation, kGap, 0, std::max(0, GRA_Data.width() - 2 * kGap), panelHeight);
}

// The main window's command bar sees every key first, so that its shortcuts work over the graph too.
void GraphForm::Form_KeyDown(EventArgs& args) {
    if (OutputWindowShell* shell = mainWindow()) {
        CommandBar* bar = shell->MainCommandBar();
        if (bar != nullptr && bar->preHandleKey(args.keyCode, args.shift)) {
            // Clearing the key marks it as used, and returning keeps an Enter taken by the command
            // bar from also opening the data selection.
            args.keyCode = 0;
            args.shift = 0;
            return;
        }
    }
    if (args.keyCode == kKeyEnter && selectGraphDataEnabled()) showSelectGraphData(model_);
}

void GraphForm::GRA_Data_DblClick() {
    if (selectGraphDataEnabled())
        showSelectGraphData(model_);
    else
        platform::MsgBox(kNoOutputText, platform::vbInformation, Version::Texts().AppTitle);
}

void GraphForm::GRA_Data_HotHit(int HitSet, int HitPoint) {
    // Selects the point that was hit, since GraphData and XPosData read the current one; if the
    // graph refuses the set or point, no message appears.
    if (!GRA_Data.ThisSet(HitSet) || !GRA_Data.ThisPoint(HitPoint)) return;
    auto value = [](double v) { return CommonStrings::GetNumberFormatForValue(static_cast<float>(v), true); };
    const std::string text = GRA_Data.LeftTitle + " = " + value(GRA_Data.GraphData()) + "\n" + GRA_Data.BottomTitle +
                             " = " + value(GRA_Data.XPosData());
    platform::MsgBox(text, platform::vbOKOnly, "Graph Data");
}

// --- animation ---

void GraphForm::SetupSpeedSlider() {
    SLD_AnimateSpeed.setTickFrequency(2);
    SLD_AnimateSpeed.setMin(0);
    SLD_AnimateSpeed.setMax(20);
    // Runs after the range is set, so that the increment comes from a position within 0 to 20.
    readSpeedSlider();
}

// Turns the slider position into the number of data sets skipped per move. Position 13 picks index
// 2, which is 4, so StepAnimation moves 5; position 20 moves 1000.
void GraphForm::readSpeedSlider() {
    const int value = SLD_AnimateSpeed.value();
    stepIncrement_ = value <= 10 ? int16_t{0} : kStepIncrements[std::min(value, 20) - 11];
}

void GraphForm::SetupTimeSlider(const Model& model) {
    const TransientControlRecord& control = model.Files().TransientControl;
    // A frequency of zero or less counts as 1, since it is a divisor below.
    const int32_t frequency = std::max<int32_t>(control.Frequency, 1);
    const double steps = static_cast<double>(control.TotalSteps);
    // Spaces the ticks at about a twentieth of the range. With 1000 total steps and a frequency of
    // 10 the slider runs from 0 to 100 with a tick every 5.
    SLD_AnimateTime.setTickFrequency(static_cast<int>(CommonNumbers::RoundToLong(steps / 20.0 / frequency, true)));
    SLD_AnimateTime.setMin(0);
    const int32_t last = CommonNumbers::RoundToLong(steps / frequency, true);
    // Keeps the maximum above the minimum even when there are no steps.
    SLD_AnimateTime.setMax(last > 0 ? last : 1);
    SLD_AnimateTime.setValue(0);
}

// Moves the time slider by one frame, and is the step that TimerAnimation repeats. A move that
// would leave the range is dropped, not clamped: from 98 with a maximum of 100, a move of 5 leaves
// the slider at 98.
void GraphForm::StepAnimation(bool forward) {
    // Read again for each frame, so a change of speed during playback applies to the next one.
    readSpeedSlider();
    const int move = stepIncrement_ + 1;
    const int next = SLD_AnimateTime.value() + (forward ? move : -move);
    if (next >= SLD_AnimateTime.min() && next <= SLD_AnimateTime.max()) {
        SLD_AnimateTime.setValue(next);
        LastStep = next;
    } else if (next > SLD_AnimateTime.max() && animationMode_ == 2) {
        finished_ = true;
        LastStep = 0;
    }
}

// Switches the animation state: 0 and 5 hide the panel, 1 shows and prepares it, 2 plays, 3 pauses
// and 4 stops and rewinds. Asking for the current state or an unknown one leaves the state as it
// is.
void GraphForm::AnimationMode(int32_t mode) {
    if (mode == animationMode_) return;
    timeUnitFactor_ = 1.0;
    // For this type, playback keeps the transient output file open from state 2 until a pause, a
    // stop or state 5 closes it.
    const bool ownFile = AnimationType == 4;
    switch (mode) {
    case 0:
        GRA_Data.setTop(kGraphMargin);
        FRM_Animation.setVisible(false);
        animationMode_ = mode;
        ResizeGraph();
        TimerAnimation(false);
        return;
    case 1: {
        const Model& model = model_;
        animationMode_ = mode;
        GRA_Data.setTop(kGraphTopWithPanel);
        // The frame has to be visible before ResizeGraph, which then moves the graph down and lays
        // out the panel.
        FRM_Animation.setVisible(true);
        SetupSpeedSlider();
        SetupTimeSlider(model);
        ResizeGraph();
        timeUnitFactor_ = Units::GetTimeFactorFromSeconds(model.Files().TransientControl.TimeUnits);
        ResultsState().TransientOutput.OpenFile(model, false, 0, false);
        ResultsState().TransientOutput.CloseFile(false);
        TimerAnimation(false);
        LastStep = 0;
        return;
    }
    case 2:
        // Set before the loop starts, because StepAnimation notices the end of the data only in
        // state 2.
        animationMode_ = mode;
        BTN_StepBack.setEnabled(false);
        BTN_StepForward.setEnabled(false);
        SLD_AnimateTime.setEnabled(false);
        if (ownFile) ResultsState().TransientOutput.OpenFile(model_, false, 0, false);
        // The loop tests these flags before its first frame, so one left over from an earlier run
        // would end playback at once.
        finished_ = stopRequested_ = pauseRequested_ = false;
        // Does not return until playback ends. Pause and Stop therefore enter this method again
        // from within the loop's event handling.
        TimerAnimation(true);
        return;
    case 3:
        animationMode_ = mode;
        pauseRequested_ = true;
        TimerAnimation(false);
        // After a pause, going back or jumping in time is offered only with the own file; stepping
        // forward is offered either way.
        BTN_StepBack.setEnabled(ownFile);
        SLD_AnimateTime.setEnabled(ownFile);
        BTN_StepForward.setEnabled(true);
        if (ownFile) ResultsState().TransientOutput.CloseFile(false);
        return;
    case 4:
        animationMode_ = mode;
        stopRequested_ = true;
        TimerAnimation(false);
        BTN_StepBack.setEnabled(true);
        BTN_StepForward.setEnabled(true);
        SLD_AnimateTime.setEnabled(true);
        SLD_AnimateTime.setValue(SLD_AnimateTime.min());
        if (ownFile) ResultsState().TransientOutput.CloseFile(false);
        LastStep = 0;
        return;
    case 5:
        animationMode_ = mode;
        if (ownFile) ResultsState().TransientOutput.CloseFile(false);
        GRA_Data.setTop(kGraphMargin);
        FRM_Animation.setVisible(false);
        ResizeGraph();
        return;
    default: return;
    }
}

// Turning it on runs the whole playback inside this call; turning it off only clears the running
// mark, and the loop itself ends through the flags.
void GraphForm::TimerAnimation(bool on) {
    if (on == timerAnimation_) return;
    timerAnimation_ = on;
    if (!on) return;
    // The frames run on the user-interface thread; Pause and Stop set their flags between frames.
    while (!finished_ && !stopRequested_ && !pauseRequested_) {
        StepAnimation(true);
        // Lets pending events run between frames, which is how clicks on Pause and Stop get
        // through.
        platform::DoEvents();
    }
    // Cleared before state 4 is entered, so the TimerAnimation(false) made there returns at once.
    // Only reaching the end needs this switch, because a pause or stop has already set its own
    // state.
    timerAnimation_ = false;
    if (finished_) AnimationMode(4);
}
