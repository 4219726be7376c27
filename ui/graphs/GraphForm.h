// The Graph Results window: the results graph every graph command draws on, its hot-hit values, the keys and the
// (hidden) animation panel with its modes; and the two clipboard operations of a graph.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/Link.h"
#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "ui/filedialogs/FileDialogs.h"

// The Select Graph Data window, which draws every results graph: Link<GraphDataSelection>. Without one Enter
// and a double click on the graph do nothing but the message of an empty graph.
class GraphDataSelection {
public:
    virtual ~GraphDataSelection() = default;
    // The window over the model's results.
    virtual void ShowSelectGraphData(const Model& model) = 0;
};

namespace GRAPHICS {

// The graph's data as text: one line per point, x and y of the first set, then for every further set its y, or
// its x and y when the sets do not share their x values; tab-separated, lines joined by CR LF.
std::string GetGraphDataText(platform::graph::GraphControl& graph);
// Every set shares the x values of set 1 (within a ratio of 0.99999) at every point.
bool HasCommonXValues(const std::vector<std::vector<double>>& xs);
// The Graph Results graph's picture onto the clipboard; nothing without a Graph Results window.
void CopyGraphToClipboard();
// The graph's data text onto the clipboard.
void CopyGraphDataToClipboard(platform::graph::GraphControl& graph);

}  // namespace GRAPHICS

class GraphForm : public platform::ui::Form {
public:
    // The window graphs the results of the model it is made with: the document's, whichever file it holds.
    explicit GraphForm(Model model);
    const Model& model() const { return model_; }

    static constexpr int16_t kWindowCode = static_cast<int16_t>(PrimaryWindow::Graph);
    // "Select &Graph Data..." of the View menu.
    static constexpr int32_t kSelectGraphDataTool = 1204;

    platform::graph::Graph GRA_Data{this, "GRA_Data"};
    platform::ui::Label LBL_Directions{this, "LBL_Directions"};
    platform::ui::Frame FRM_Animation{this, "FRM_Animation"};
    platform::ui::CommandButton BTN_StepBack{this, "BTN_Step", 0};
    platform::ui::CommandButton BTN_StepForward{this, "BTN_Step", 1};
    platform::ui::CommandButton BTN_Play{this, "BTN_Play"};
    platform::ui::CommandButton BTN_Pause{this, "BTN_Pause"};
    platform::ui::CommandButton BTN_Stop{this, "BTN_Stop"};
    platform::ui::CommandButton BTN_DefaultSpeed{this, "BTN_DefaultSpeed"};
    platform::ui::Slider SLD_AnimateTime{this, "SLD_AnimateTime"};
    platform::ui::Slider SLD_AnimateSpeed{this, "SLD_AnimateSpeed"};
    platform::ui::Label LBL_Slower{this, "LBL_Slower"};
    platform::ui::Label LBL_Faster{this, "LBL_Faster"};
    platform::ui::Label LBL_TimeHeader{this, "LBL_TimeHeader"};
    platform::ui::Label LBL_Time{this, "LBL_Time"};
    platform::ui::Label LBL_TimeStepHeader{this, "LBL_TimeStepHeader"};
    platform::ui::Label LBL_TimeStep{this, "LBL_TimeStep"};

    // Print margins (-1 when not set), orientation and printer.
    float MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
    int16_t Orientation = 0;
    std::string DeviceName;
    int32_t CurrentStep = 0;
    // The last time-slider position the animation reached.
    int32_t LastStep = 0;
    // 4 makes the animation open and close the results file itself.
    int32_t AnimationType = 0;
    bool ShowTitle = false;
    bool RunningSolverForSystemCurve = false;
    // The names of the graph's curves as the graph commands added them (the graph data import).
    std::vector<std::string> CurveNames;

    // 0 none, 1 panel shown, 2 playing, 3 paused, 4 stopped and rewound, 5 left.
    int32_t AnimationMode() const { return animationMode_; }
    void AnimationMode(int32_t mode);
    bool TimerAnimation() const { return timerAnimation_; }
    void TimerAnimation(bool on);
    // The data sets one animation frame moves past, from the speed slider.
    int16_t StepIncrement() const { return stepIncrement_; }
    void ResizeGraph();
    // Places the animation panel's controls in the panel over the graph.
    void LayoutAnimationPanel();
    void SetupSpeedSlider();
    void SetupTimeSlider(const Model& model);
    // One animation frame forward or back.
    void StepAnimation(bool forward);

    // Event handlers.
    void Form_Load();
    void Form_Activate();
    void Form_GotFocus();
    void Form_QueryUnload(platform::ui::EventArgs& args);
    void Form_Resize();
    void Form_KeyDown(platform::ui::EventArgs& args);
    void GRA_Data_DblClick();
    void GRA_Data_HotHit(int HitSet, int HitPoint);

    // "No output to graph. First run model." and the directions shown while the graph is empty.
    static const char* const kNoOutputText;
    static const char* const kDirectionsText;

private:
    Model model_;
    void readSpeedSlider();
    int32_t animationMode_ = 0;
    bool timerAnimation_ = false;
    bool finished_ = false, stopRequested_ = false, pauseRequested_ = false;
    int16_t stepIncrement_ = 0;
    double timeUnitFactor_ = 1.0;
};
