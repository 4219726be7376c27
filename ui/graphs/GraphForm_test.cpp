/*
 * Drives a Graph Results window through its public methods and simulated user input, then checks
 * what reaches the controls, the message boxes, the main window and the clipboard. The window
 * tests share a fixture that puts small fakes behind the links the window calls and answers
 * message boxes from a script. Animation tests write step counts into the open model's record
 * before the sliders are set up, because the time slider's range comes from those counts. The data
 * text tests at the end need no window and work on a bare graph control or plain vectors.
 */
#include "ui/graphs/GraphForm.h"

#include <gtest/gtest.h>

#include "foundation/Version.h"

#include <memory>

#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "platform/Events.h"
#include "platform/Prompt.h"
#include "platform/canvas/PictureClipboard.h"
#include "ui/graphs/GraphWindowLinks.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/CommandBar.h"
#include "ui/output/OutputForm.h"
#include "files/FilesState.h"

namespace graphformtest {

// The main window as far as the Graph Results window asks it.
class MainWindow : public OutputWindowShell {
public:
    int16_t PrimaryWindowActive() const override { return active; }
    void SetPrimaryWindowActive(int16_t code) override { active = code; }
    void UpdateMenusForWindow(int16_t code) override { menusFor = code; }
    void UpdatePrimaryWindowTools() override { ++toolUpdates; }
    platform::ui::CommandBar* MainCommandBar() override { return bar; }
    // Only the Select Graph Data tool can be enabled, and only while a test sets selectEnabled;
    // that switch decides whether a double click opens the selection window or shows the message
    // of an empty graph.
    bool IsToolEnabled(int32_t tool) const override { return tool == GraphForm::kSelectGraphDataTool && selectEnabled; }
    void ShowHelpTopic(int32_t) override {}
    int16_t active = 0, menusFor = 0;
    int toolUpdates = 0;
    bool selectEnabled = false;
    platform::ui::CommandBar* bar = nullptr;
};

class Selection : public GraphDataSelection {
public:
    void ShowSelectGraphData(const Model&) override { ++shown; }
    int shown = 0;
};

class GraphWindowTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    GraphWindowTest() { form.Load(); }
    // The record belongs to the open model, which outlives the fixture, so the step counts a test
    // wrote are cleared here; otherwise the next test would start with them.
    ~GraphWindowTest() override { model.Files().TransientControl = TransientControlRecord{}; }

    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answererScope{answers};
    MainWindow main;
    Link<OutputWindowShell>::Scoped mainLink{&main};
    Selection selection;
    Link<GraphDataSelection>::Scoped selectionLink{&selection};
    // Declared last so that it is built after the links and destroyed before them: the form never
    // meets a link that is already gone.
    GraphForm form{model};
};

TEST_F(GraphWindowTest, SpeedSliderSetsTheDataSetsPerFrame) {
    model.Files().TransientControl.TotalSteps = 5000;
    model.Files().TransientControl.Frequency = 1;
    form.SetupTimeSlider(OpenModel());
    form.SetupSpeedSlider();
    EXPECT_EQ(form.SLD_AnimateSpeed.max(), 20);
    // At 14, 17 and 20 a frame covers 10, 100 and 1000 data sets, so three slider positions
    // multiply it by ten; 0 and 10 both give the smallest frame of one.
    const struct {
        int speed;
        int perFrame;
    } cases[] = {{0, 1}, {10, 1}, {11, 2}, {14, 10}, {17, 100}, {20, 1000}};
    for (const auto& c : cases) {
        form.SLD_AnimateSpeed.setValue(c.speed);
        form.SLD_AnimateTime.setValue(0);
        form.StepAnimation(true);
        EXPECT_EQ(form.SLD_AnimateTime.value(), c.perFrame) << c.speed;
        EXPECT_EQ(form.LastStep, c.perFrame);
    }
    // Past the end, outside play, nothing moves.
    form.SLD_AnimateTime.setValue(4500);
    // The speed is still 20 from the last case, so the step would reach 4500 + 1000 = 5500, past
    // the end at 5000; it is refused whole, not cut to the end.
    form.StepAnimation(true);
    EXPECT_EQ(form.SLD_AnimateTime.value(), 4500);
}

TEST_F(GraphWindowTest, TimeSliderCountsSavedDataSets) {
    model.Files().TransientControl.TotalSteps = 10;
    model.Files().TransientControl.Frequency = 3;
    form.SetupTimeSlider(OpenModel());
    EXPECT_EQ(form.SLD_AnimateTime.min(), 0);
    // 10 steps with every third one saved give 10 / 3 = 3 by whole-number division.
    EXPECT_EQ(form.SLD_AnimateTime.max(), 3);
    EXPECT_EQ(form.SLD_AnimateTime.tickFrequency(), 0);
    // A run without steps still gets one position.
    model.Files().TransientControl.TotalSteps = 0;
    form.SetupTimeSlider(OpenModel());
    EXPECT_EQ(form.SLD_AnimateTime.max(), 1);
}

// Pause pressed while the animation plays takes effect between frames: the loop hands over to pending events
// after every frame.
TEST_F(GraphWindowTest, PauseDuringPlayStopsAfterTheCurrentFrame) {
    model.Files().TransientControl.TotalSteps = 100;
    model.Files().TransientControl.Frequency = 1;
    form.AnimationMode(1);
    form.SLD_AnimateSpeed.setValue(0);
    int frames = 0;
    // The pump plays the part of the events handled between frames: its third call pauses from
    // inside the running loop, as a click on Pause would.
    platform::ScopedEventPump pump([&] {
        if (++frames == 3) form.AnimationMode(3);
    });
    // Play runs its whole loop within this call and returns once the pause ends it, so the results
    // can be checked straight after.
    form.AnimationMode(2);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(form.SLD_AnimateTime.value(), 3);
    EXPECT_EQ(form.AnimationMode(), 3);
    EXPECT_FALSE(form.TimerAnimation());
}

// Until a graph is drawn its directions stand above the empty graph; once they go the graph takes their band.
TEST_F(GraphWindowTest, TheDirectionsStandAboveTheEmptyGraphAndGiveTheirBandBack) {
    form.Move(0, 0, 15000, 9000);
    form.LBL_Directions.setVisible(true);
    form.ResizeGraph();
    const platform::ui::Control& directions = form.LBL_Directions;
    EXPECT_LE(directions.top() + directions.height(), form.GRA_Data.top());
    EXPECT_EQ(directions.width(), form.GRA_Data.width());
    // The bottom edge is kept to show that the graph grows upward into the freed band and does not
    // merely move.
    const int bottom = form.GRA_Data.top() + form.GRA_Data.height();
    form.LBL_Directions.setVisible(false);
    form.ResizeGraph();
    EXPECT_EQ(form.GRA_Data.top(), 240);
    EXPECT_EQ(form.GRA_Data.top() + form.GRA_Data.height(), bottom);
}

TEST_F(GraphWindowTest, LeavingAnimationHidesThePanelOnce) {
    // An animation follows a drawn graph: its directions are gone.
    form.LBL_Directions.setVisible(false);
    form.GRA_Data.setTop(600);
    form.FRM_Animation.setVisible(true);
    form.AnimationMode(5);
    EXPECT_EQ(form.AnimationMode(), 5);
    EXPECT_FALSE(form.FRM_Animation.visible());
    EXPECT_EQ(form.GRA_Data.top(), 240);
    form.GRA_Data.setTop(700);
    // The mode is already 5, so nothing is laid out again and the moved graph stays at 700.
    form.AnimationMode(5);
    EXPECT_EQ(form.GRA_Data.top(), 700);
}

// The panel's controls stand in one row inside the panel, apart from one another, and the panel above the graph.
TEST_F(GraphWindowTest, TheAnimationPanelLaysItsControlsOutInARowAboveTheGraph) {
    model.Files().TransientControl.TotalSteps = 100;
    model.Files().TransientControl.Frequency = 1;
    form.Move(0, 0, 15000, 9000);
    form.AnimationMode(1);
    ASSERT_TRUE(form.FRM_Animation.visible());
    const platform::ui::Control& panel = form.FRM_Animation;
    EXPECT_LE(panel.top() + panel.height(), form.GRA_Data.top());
    EXPECT_EQ(panel.left(), form.GRA_Data.left());
    EXPECT_EQ(panel.width(), form.GRA_Data.width());
    const platform::ui::Control* controls[] = {&form.BTN_StepBack, &form.BTN_StepForward, &form.BTN_Play,  &form.BTN_Pause,
                                               &form.BTN_Stop,     &form.SLD_AnimateTime, &form.LBL_TimeHeader, &form.LBL_Time,
                                               &form.LBL_TimeStepHeader, &form.LBL_TimeStep, &form.LBL_Slower,
                                               &form.SLD_AnimateSpeed, &form.LBL_Faster, &form.BTN_DefaultSpeed};
    // The array lists the controls from left to right; right carries the edge of the one before,
    // so an overlap or a wrong order fails at the control named by the trace.
    int right = 0;
    for (const platform::ui::Control* c : controls) {
        SCOPED_TRACE(c->name());
        EXPECT_EQ(c->container(), &panel);
        EXPECT_GT(c->width(), 0);
        EXPECT_GE(c->left(), right) << "left of the control before it";
        EXPECT_GE(c->top(), 0);
        EXPECT_LE(c->top() + c->height(), panel.height());
        right = c->left() + c->width();
    }
    EXPECT_LE(right, panel.width());
    // The time slider takes the room the others leave.
    EXPECT_GT(form.SLD_AnimateTime.width(), form.SLD_AnimateSpeed.width());
    // A wider window gives the room to the time slider.
    const int before = form.SLD_AnimateTime.width();
    form.Move(0, 0, 18000, 9000);
    form.ResizeGraph();
    // The window grew by 18000 - 15000 = 3000, and the time slider alone takes all of it.
    EXPECT_EQ(form.SLD_AnimateTime.width(), before + 3000);
}

TEST_F(GraphWindowTest, CloseBoxMinimizes) {
    form.Show();
    // A close by the user is refused and leaves the window loaded but minimized; an Unload from
    // code goes through.
    EXPECT_FALSE(form.user().close());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.windowState(), platform::ui::vbMinimized);
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(GraphWindowTest, ActivationMakesItThePrimaryWindow) {
    form.Show();
    form.Form_Activate();
    EXPECT_EQ(main.active, 4);
    EXPECT_EQ(main.menusFor, 4);
}

TEST_F(GraphWindowTest, DoubleClickBeforeAnyRunSaysThereIsNothingToGraph) {
    Version::SetVersionInfo();
    form.GRA_Data.dblClick();
    EXPECT_EQ(answers->lastMessage(), "No output to graph. First run model.");
    // Titled as every message of the program is.
    EXPECT_EQ(answers->messages.back().title, "Corvane Stravo");
    EXPECT_EQ(selection.shown, 0);
    main.selectEnabled = true;
    form.GRA_Data.dblClick();
    EXPECT_EQ(selection.shown, 1);
    platform::ui::EventArgs enter;
    enter.keyCode = 13;
    form.Form_KeyDown(enter);
    EXPECT_EQ(selection.shown, 2);
}

// A key that is a tool's shortcut on the main command bar is the tool's, not the window's: Enter bound to a tool
// presses the tool and does not open Select Graph Data.
TEST_F(GraphWindowTest, KeysGoFirstToTheMainCommandBar) {
    platform::ui::Form mainForm("MainForm", "Main");
    platform::ui::CommandBar bar(&mainForm, "ABR_Main");
    bar.addTool(77, "Run");
    bar.setShortcut(77, 13, 0);
    int pressed = 0;
    bar.on(platform::ui::Event::Click, [&](platform::ui::EventArgs& args) { pressed += args.item == 77; });
    main.bar = &bar;
    main.selectEnabled = true;
    platform::ui::EventArgs enter;
    enter.keyCode = 13;
    form.Form_KeyDown(enter);
    EXPECT_EQ(pressed, 1);
    // A zero key code marks the key as used up, which keeps the window from acting on it too.
    EXPECT_EQ(enter.keyCode, 0);
    EXPECT_EQ(selection.shown, 0);

    bar.setShortcut(77, 116, 0);  // Enter is the window's again
    platform::ui::EventArgs again;
    again.keyCode = 13;
    form.Form_KeyDown(again);
    EXPECT_EQ(selection.shown, 1);
    // bar is a local and is destroyed before the fixture's form, so the main window must stop
    // handing it out.
    main.bar = nullptr;
}

TEST_F(GraphWindowTest, FocusUpdatesThePrimaryWindowTools) {
    const int before = main.toolUpdates;
    form.Form_GotFocus();
    EXPECT_EQ(main.toolUpdates, before + 1);
}

TEST_F(GraphWindowTest, HotHitShowsTheAxisTitlesAndValues) {
    platform::graph::GraphControl& g = form.GRA_Data;
    g.NumSets(1);
    g.NumPoints(2);
    g.AutoInc = false;
    g.ThisPoint(1);
    g.XPosData(0);
    g.GraphData(10);
    g.ThisPoint(2);
    g.XPosData(150.5);
    g.GraphData(0.25);
    g.LeftTitle = "Pressure Static (psia)";
    g.BottomTitle = "Flow Length (feet)";
    // Set and point count from 1: point 2 holds x 150.5 and y 0.25, and the message gives y with
    // the left title before x with the bottom title.
    form.GRA_Data_HotHit(1, 2);
    ASSERT_FALSE(answers->messages.empty());
    EXPECT_EQ(answers->messages.back().title, "Graph Data");
    EXPECT_EQ(answers->lastMessage(), "Pressure Static (psia) = 0.25\nFlow Length (feet) = 150.5");
}

TEST_F(GraphWindowTest, CopyPutsTheResultsGraphPictureOnTheClipboard) {
    // The connection exists but is not linked yet, so the first copy finds no window and leaves
    // the clipboard empty.
    GraphResultsConnection results(form);
    GRAPHICS::CopyGraphToClipboard();
    EXPECT_EQ(platform::canvas::clipboardPicture(), nullptr);
    Link<GraphResultsWindow>::Scoped resultsLink(&results);
    form.GRA_Data.GraphTitle = "Copied";
    GRAPHICS::CopyGraphToClipboard();
    ASSERT_NE(platform::canvas::clipboardPicture(), nullptr);
    EXPECT_EQ(platform::canvas::clipboardPicture(), form.GRA_Data.Picture());
    results.AddCurveName("Import Set 1");
    EXPECT_EQ(form.CurveNames, std::vector<std::string>{"Import Set 1"});
    // The picture clipboard is not part of the fixture, so it is emptied here to keep the picture
    // out of later tests.
    platform::canvas::setClipboardPicture(nullptr);
}

TEST(GraphDataText, DifferentXGivesPairsEqualXSharesTheColumn) {
    platform::graph::GraphControl g;
    g.NumSets(2);
    g.NumPoints(2);
    g.AutoInc = false;
    const double values[2][2][2] = {{{0, 1}, {10, 2}}, {{0, 3}, {10, 4}}};  // [set][point] = {x, y}
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 2; ++p) {
            g.ThisSet(s + 1);
            g.ThisPoint(p + 1);
            g.XPosData(values[s][p][0]);
            g.GraphData(values[s][p][1]);
        }
    EXPECT_EQ(GRAPHICS::GetGraphDataText(g), "0\t1\t3\r\n10\t2\t4");
    g.ThisSet(2);
    g.ThisPoint(2);
    // One differing point, 20 against 10, is enough to switch every line to pairs, so the first
    // line repeats its x of 0 as well.
    g.XPosData(20);
    EXPECT_EQ(GRAPHICS::GetGraphDataText(g), "0\t1\t0\t3\r\n10\t2\t20\t4");

    GRAPHICS::CopyGraphDataToClipboard(g);
    EXPECT_EQ(platform::system::clipboard().GetText(), "0\t1\t0\t3\r\n10\t2\t20\t4");
}

TEST(GraphDataText, CommonXToleratesTheLastDigits) {
    // 100 / 100.0005 is about 0.999995, above the 0.99999 limit; 100 / 100.01 is about 0.9999 and
    // below it.
    EXPECT_TRUE(GRAPHICS::HasCommonXValues({{100.0, 200.0}, {100.0005, 200.0}}));
    EXPECT_FALSE(GRAPHICS::HasCommonXValues({{100.0, 200.0}, {100.01, 200.0}}));
    // The ratio of 0 to 1e-9 is 0, so a zero does not match even a tiny number.
    EXPECT_FALSE(GRAPHICS::HasCommonXValues({{0.0}, {1e-9}}));
}

}  // namespace graphformtest
