#include "ui/output/OutputArrangement.h"
#include "files/Model.h"

#include "files/OutputControl.h"
#include "model/junctions/JctRunSettings.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/output/OutputForm.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Grid;
using platform::ui::TabStrip;

// The public fields are the controls of this stub: a test sets them before the call, and the
// overrides hand them back. The remaining overrides return fixed answers or do nothing.
class Shell : public OutputWindowShell {
public:
    int16_t PrimaryWindowActive() const override { return 3; }
    void SetPrimaryWindowActive(int16_t) override {}
    void UpdateMenusForWindow(int16_t) override {}
    void UpdatePrimaryWindowTools() override {}
    bool IsToolEnabled(int32_t) const override { return true; }
    void ShowHelpTopic(int32_t) override {}
    int16_t OutputViewChoice() const override { return view; }
    bool MainWindowMinimised() const override { return mainMinimised; }
    int MainInnerWidth() const override { return mainWidth; }
    int MainInnerHeight() const override { return mainHeight; }
    int16_t view = 0;
    bool mainMinimised = false;
    int mainWidth = 0, mainHeight = 0;
};

// Starts as a steady-state run, so no time bar appears unless a test changes the analysis field.
class RunSettings : public JctRunSettings {
public:
    int16_t AnalysisType() const override { return analysis; }
    double TransientStartSeconds() const override { return 0.0; }
    int16_t analysis = kSteadyStateAnalysis;
};

class OutputArrangementTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Tags are set by tab position, counted from 1, right after each tab is added. They give the
    // pipe strip its ordinary output tab and the internal results tab, and the junction strip its
    // all-junctions tab.
    OutputArrangementTest() {
        form.Show();
        form.setWidth(12000);
        form.setHeight(9000);
        form.TBS_OutputGeneral.Add(-1, "General", "General");
        form.TBS_OutputPipes.Add(-1, "Pipes", "Pipe Output");
        form.TBS_OutputPipes.setTag(1, "0");
        form.TBS_OutputPipes.Add(-1, "Internal", "Internal Pipe Results");
        form.TBS_OutputPipes.setTag(2, "-1");
        form.TBS_OutputJunctions.Add(-1, "All", "All Junctions");
        form.TBS_OutputJunctions.setTag(1, "0");
        // A pipe table with two pipes and a parameter column, so that it is not empty.
        form.GRD_PipeOutput.setCols(3);
        form.GRD_PipeOutput.setRows(3);
        // Two rows and three columns are enough to count as filled, so the hiding of empty tables
        // does not interfere with the other tests.
        form.GRD_JunctionOutput(0)->setCols(3);
        form.GRD_JunctionOutput(0)->setRows(2);
    }
    // The output settings belong to the open model, which outlives the test, so they are put back
    // for the next one.
    ~OutputArrangementTest() override { model.Files().OutputControl = savedOutput; }

    // The defaulted comparison lets one EXPECT_EQ check the four numbers of a box together.
    struct Box { int left, top, width, height; bool operator==(const Box&) const = default; };
    static Box box(const platform::ui::Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }

    // Members are built in the order declared here and destroyed in reverse. The screen, the saved
    // settings and both links must therefore stay above the form, so that they are in place while
    // it is built and still there when it goes.
    platform::ui::ScopedScreen screen{platform::ui::ScreenMetrics{}};  // 15 twips a pixel
    OutputControlRecord savedOutput = model.Files().OutputControl;
    Shell shell;
    RunSettings run;
    Link<OutputWindowShell>::Scoped shellLink{&shell};
    Link<JctRunSettings>::Scoped runLink{&run};
    OutputForm form{OpenModel()};
};

TEST_F(OutputArrangementTest, PipesOnlyTakeTheWholeHeightOfASteadyModel) {
    shell.view = 2;
    OUTPUT::ArrangeOutputWindow(form);
    // The inner sizes are read from the form rather than written down, since the 12000 by 9000 set
    // in the fixture are the outer ones.
    const int inner = form.scaleHeight();
    const int wide = form.scaleWidth() - 90;
    // With one section the height is (inner - 30) / 1, starting one gap of 30 below the top edge.
    EXPECT_EQ(box(form.TBS_OutputPipes), (Box{45, 30, wide, inner - 30}));
    EXPECT_TRUE(form.TBS_OutputPipes.visible());
    EXPECT_FALSE(form.TBS_OutputGeneral.visible());
    EXPECT_FALSE(form.LST_GeneralOutput.visible());
    EXPECT_FALSE(form.TBS_OutputJunctions.visible());
    EXPECT_FALSE(form.GRD_JunctionOutput(0)->visible());
    // The steady analysis type alone keeps the bar away; the view choice has no part in it.
    EXPECT_FALSE(form.PIC_TimeStep.visible());
    // Its grids fill the strip's client area; the selected tab's grid is in front.
    EXPECT_EQ(box(form.GRD_PipeOutput), (Box{45 + 45, 30 + 360, wide - 90, inner - 30 - 405}));
    EXPECT_TRUE(form.GRD_PipeOutput.visible());
    // The pipe choice lies over the internal table's top-left cell.
    EXPECT_EQ(form.CMB_PipeInternal.left(), form.GRD_PipeInternal.left() + 30);
    EXPECT_EQ(form.CMB_PipeInternal.top(), form.GRD_PipeInternal.top() + 30);
    EXPECT_EQ(form.CMB_PipeInternal.width(), form.GRD_PipeInternal.colWidth(0));
    // One line tall, not the section's height: the internal table's heading row is made as tall as the choice.
    EXPECT_EQ(form.CMB_PipeInternal.height(), platform::ui::preferredSize(form.CMB_PipeInternal).height);
    // Guards against the combo box keeping the full client height it is first given along with the
    // other controls of its tab.
    EXPECT_LT(form.CMB_PipeInternal.height(), 2 * platform::ui::spacing::kRowHeight);
}

TEST_F(OutputArrangementTest, ThreeSectionsAndATimeBarOfAnExtendedTimeModel) {
    run.analysis = kExtendedTimeAnalysis;
    shell.view = 0;
    OUTPUT::ArrangeOutputWindow(form);
    const int inner = form.scaleHeight();
    const int wide = form.scaleWidth() - 90;
    // Uses the same whole-number division as the layout, so any remainder is lost in both places
    // and turns up only in the junction height.
    const int h = (inner - 30) / 3;
    EXPECT_EQ(box(form.TBS_OutputGeneral), (Box{45, 30, wide, h}));
    EXPECT_EQ(box(form.TBS_OutputPipes), (Box{45, 30 + h + 30, wide, h}));
    // The junctions take what remains below the pipes, less 4 pixels.
    EXPECT_EQ(box(form.TBS_OutputJunctions), (Box{45, 30 + h + 30 + h + 30, wide, inner - 30 - h - h - 60}));
    // The time bar of 300 twips and 2 pixels lies over the bottom of the lowest section.
    EXPECT_EQ(box(form.PIC_TimeStep), (Box{45, inner - 330, wide, 330}));
    EXPECT_TRUE(form.PIC_TimeStep.visible());
    EXPECT_TRUE(form.LBL_TimeStep.visible());
    EXPECT_TRUE(form.SLD_TimeStep.visible());
    // Index 3 is the last of the four buttons, so this also covers the end of the loop that shows
    // them.
    EXPECT_TRUE(form.BTN_TimeStep[3].visible());
    EXPECT_TRUE(form.LST_GeneralOutput.visible());
}

TEST_F(OutputArrangementTest, JunctionSectionHeightByTheSectionsAboveIt) {
    struct Case { int16_t view; bool general, pipes, junctions; };
    const Case cases[] = {{1, false, true, true}, {3, false, false, true}, {4, true, false, false}};
    // One form goes through the views in turn, so sections must be hidden again as well as shown:
    // the junctions appear for 1 and 3 and must be gone for 4.
    for (const Case& c : cases) {
        shell.view = c.view;
        OUTPUT::ArrangeOutputWindow(form);
        EXPECT_EQ(form.TBS_OutputGeneral.visible(), c.general) << c.view;
        EXPECT_EQ(form.TBS_OutputPipes.visible(), c.pipes) << c.view;
        EXPECT_EQ(form.TBS_OutputJunctions.visible(), c.junctions) << c.view;
    }
    const int inner = form.scaleHeight();
    shell.view = 1;
    OUTPUT::ArrangeOutputWindow(form);
    const int h = (inner - 30) / 2;
    EXPECT_EQ(form.TBS_OutputJunctions.top(), 30 + h + 30);
    // The 60 is the four pixels taken off when pipes stand above. From an inner height of 9030, h
    // is 4500 and the junctions get 9030 - 30 - 4500 - 60 = 4440.
    EXPECT_EQ(form.TBS_OutputJunctions.height(), inner - 30 - h - 60);
    shell.view = 3;
    OUTPUT::ArrangeOutputWindow(form);
    EXPECT_EQ(form.TBS_OutputJunctions.top(), 30);
    // With nothing above them the junctions keep the plain section height, without the four-pixel
    // deduction.
    EXPECT_EQ(form.TBS_OutputJunctions.height(), inner - 30);
}

TEST_F(OutputArrangementTest, EmptyTablesAreHiddenEvenInAShownSection) {
    struct Case { int rows, cols; bool visible; };
    // The first two cases fail on one dimension each, and 2 by 2 is the smallest table that counts
    // as filled. Having it last also shows that a grid hidden by an earlier pass becomes visible
    // again.
    const Case cases[] = {{1, 5, false}, {4, 1, false}, {2, 2, true}};
    for (const Case& c : cases) {
        form.GRD_PipeOutput.setRows(c.rows);
        form.GRD_PipeOutput.setCols(c.cols);
        form.GRD_JunctionOutput(0)->setRows(c.rows);
        form.GRD_JunctionOutput(0)->setCols(c.cols);
        OUTPUT::ArrangeOutputWindow(form);
        // The strip stays, since emptiness hides the grid and not its section.
        EXPECT_TRUE(form.TBS_OutputPipes.visible());
        EXPECT_EQ(form.GRD_PipeOutput.visible(), c.visible) << c.rows << "x" << c.cols;
        EXPECT_EQ(form.GRD_JunctionOutput(0)->visible(), c.visible) << c.rows << "x" << c.cols;
    }
}

TEST_F(OutputArrangementTest, AMinimisedWindowIsLeftAsItIs) {
    // A box that no layout would produce, so any placing at all would be noticed.
    form.TBS_OutputPipes.Move(1, 2, 3, 4);
    form.setWindowState(platform::ui::vbMinimized);
    OUTPUT::ArrangeOutputWindow(form);
    EXPECT_EQ(box(form.TBS_OutputPipes), (Box{1, 2, 3, 4}));
    form.setWindowState(platform::ui::vbNormal);
    // The window itself is back to normal here, which leaves the main window's state as the only
    // reason to stop.
    shell.mainMinimised = true;
    OUTPUT::ArrangeOutputWindow(form);
    EXPECT_EQ(box(form.TBS_OutputPipes), (Box{1, 2, 3, 4}));
}

TEST_F(OutputArrangementTest, EventListsJoinTheGeneralSectionOnlyWhenTagged) {
    form.LST_EventMessagesByJct.setTag("1");
    form.LST_EventMessagesByTime.setTag("");
    // An untagged list is never touched, so it must be hidden beforehand for the later check to
    // tell whether the arrangement showed it.
    form.LST_EventMessagesByTime.setVisible(false);
    OUTPUT::ArrangeOutputWindow(form);
    EXPECT_EQ(form.LST_EventMessagesByJct.top(), form.TBS_OutputGeneral.top() + 360);
    EXPECT_FALSE(form.LST_EventMessagesByTime.visible());
    EXPECT_NE(form.LST_EventMessagesByTime.top(), form.TBS_OutputGeneral.top() + 360);
}

TEST_F(OutputArrangementTest, TheWindowLoadsInsideTheMainWindow) {
    // The main window's size has to be set before Load, which takes the form's box from it: 120 in
    // from the left and top, 240 less in width and 1200 less in height.
    shell.mainWidth = 15000;
    shell.mainHeight = 10000;
    OutputForm loaded{OpenModel()};
    loaded.Load();
    EXPECT_EQ(box(loaded), (Box{120, 120, 15000 - 240, 10000 - 1200}));
}

}  // namespace
