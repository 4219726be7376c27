/*
 * Runs the quick graph window against a hand-filled grid or transient table and checks the points,
 * titles, clipboard text, layout, formatting and printed output. Because the window is modal, a
 * test registers a handler with TestScript first and then makes the call that shows the window;
 * the handler does its checks and clicks Close so that the call can return. The fixture shares the
 * model in use, so tests set its time records through one handle and the form reads them through
 * another.
 */
#include "ui/graphs/QuickGraphForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/print/PrintSystem.h"
#include "testsupport/TempFolder.h"

#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/CRawDataSet.h"
#include "platform/Link.h"
#include "ui/common/Junction.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/TestScript.h"
#include "ui/graphs/GraphFormattingForm.h"
#include "ui/graphs/GraphWindowLinks.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "files/FilesState.h"

namespace quickgraphtest {

// An Output window grid: a heading row and rows of (time, value).
class GridHolder : public platform::ui::Form {
public:
    GridHolder() : Form("GridHolder") {}
    platform::ui::Grid GRD_Data{this, "GRD_Data"};
    // The first row sets the column count, so at least one row is needed and no later row should
    // be longer than it.
    void fill(const std::vector<std::vector<std::string>>& rows) {
        GRD_Data.setRows(static_cast<int>(rows.size()));
        GRD_Data.setCols(static_cast<int>(rows[0].size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                GRD_Data.setTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
    }
};

struct PlottedPoint {
    double x, y;
};

// Reads series 1, with points counted from 1. The graph's current set and point are left moved, so
// a caller that goes on to read the graph must select its own.
std::vector<PlottedPoint> pointsOf(platform::graph::GraphControl& g) {
    std::vector<PlottedPoint> points;
    g.ThisSet(1);
    for (int p = 1; p <= g.NumPoints(); ++p) {
        g.ThisPoint(p);
        points.push_back({g.XPosData(), g.GraphData()});
    }
    return points;
}

class QuickGraphTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The unit families are built before any form is loaded, because the forms fill their lists
    // from them.
    QuickGraphTest() {
        // The forms' unit lists fill from the families of the model they are handed.
        Units::BuildUnitFamilies(model.ModelUnits());
        holder.Load();
    }
    // The model in use outlives the test, so its time records go back to their defaults; otherwise
    // a clock format set by one test would change how the next one reads its times.
    ~QuickGraphTest() override {
        model.Files().OutputControl = OutputControlRecord{};
        model.Files().TransientControl = TransientControlRecord{};
    }
    GridHolder holder;
};

// The range 2 to 1 is empty. The caption is still the constructor's, which shows that plot was not
// reached, and no modal handler is needed.
TEST_F(QuickGraphTest, EndBeforeStartShowsNothing) {
    platform::ui::TestScript script;
    holder.fill({{"Time", "Flow"}, {"1", "5"}});
    QuickGraphForm form(OpenModel());
    form.Load();
    form.ShowGridData(holder.GRD_Data, 2, 1, 0, 1, "Pipe 1");
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(form.caption(), "Graph Parameter");
}

// The run is 30 minutes long, above the limit of 2, so the times are read in minutes although the
// step of 90 seconds is below 100.
TEST_F(QuickGraphTest, ClockTimesAreReadIntoTheChosenUnit) {
    model.Files().OutputControl.TimeFormat = "h:m:s";
    model.Files().OutputControl.TimeFormatIndex = 1;
    model.Files().TransientControl.TimeUnits = "minutes";
    model.Files().TransientControl.TimeStepUnits = "seconds";
    model.Files().TransientControl.StartTime = 0;
    model.Files().TransientControl.StopTime = 30;
    model.Files().TransientControl.TimeStep = 90;
    holder.fill({{"Step (Time)", "Mass Flow, Inlet\r\n(lbm/sec)"}, {"0 (0:00:00)", "2.5"}, {"1 (0:01:30)", "3"},
                 {"2 (1:00:00)", "4"}});
    platform::ui::TestScript script;
    // The handler has to be registered before the window is shown, since the call below does not
    // return until the window closes.
    script.onModal<QuickGraphForm>([](QuickGraphForm& form) {
        EXPECT_EQ(form.caption(), "Quick Graph");
        const std::vector<PlottedPoint> points = pointsOf(form.GRA_Curve);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[1].x, 1.5, 1e-5);  // 90 s in minutes
        // 1:00:00 is 60 minutes.
        EXPECT_NEAR(points[2].x, 60.0, 1e-4);
        EXPECT_NEAR(points[2].y, 4.0, 1e-6);
        EXPECT_EQ(form.GRA_Curve.BottomTitle, "Time (minutes)");
        EXPECT_EQ(form.GRA_Curve.LeftTitle, "Mass Flow\x15 Inlet (lbm/sec)");
        EXPECT_EQ(form.GRA_Curve.GraphTitle, "Pipe 4");
        // The copy is made while the window is open; the clipboard is compared after it has
        // closed.
        form.BTN_CopyData.user().click();
        form.BTN_Close.user().click();
    });
    QuickGraphConnection link;
    link.ShowGridData(OpenModel(), holder.GRD_Data, 1, 3, 0, 1, "Pipe 4");
    // This confirms that the window was shown and the handler ran. Without it, a window that never
    // opened would pass with none of the checks above carried out.
    EXPECT_TRUE(script.done());
    // The numbers are the converted ones, 1.5 and not 0:01:30, with line breaks between the points
    // and none after the last.
    EXPECT_EQ(platform::system::clipboard().GetText(), "0\t2.5\r\n1.5\t3\r\n60\t4");
}

// A junction dialog's Show Graph: the transient table's points in the quick graph, titled by the table's headings
// with their line breaks made blanks, over the dialog.
TEST_F(QuickGraphTest, AJunctionsTransientTableIsGraphedOverItsDialog) {
    // The grid needs just its heading row, for the two titles; the points come from the data set
    // below.
    holder.fill({{"", "Time\n(seconds)", "Pressure\n(psia)"}});
    CRawDataSet data;
    data.ResetNumYGroups(1);
    data.AddXYData(0.0f, 100.0f, 1, 0);
    data.AddXYData(30.0f, 120.0f, 1, 0);
    data.AddXYData(90.0f, 80.0f, 1, 0);
    TransientDataGraphConnection graph;
    // The junction code finds the graph window through this link, which holds for the scope of the
    // test.
    Link<Junction::QuickGraphWindow>::Scoped link{&graph};
    platform::ui::TestScript script;
    bool shown = false;
    script.onModal<QuickGraphForm>([&](QuickGraphForm& form) {
        shown = true;
        const std::vector<PlottedPoint> points = pointsOf(form.GRA_Curve);
        // The graph is sized for the largest table, so it may report more points than the three
        // added. The checks therefore look at given positions.
        ASSERT_GE(points.size(), 3u);
        EXPECT_NEAR(points[1].x, 30.0, 1e-6);
        EXPECT_NEAR(points[1].y, 120.0, 1e-4);
        EXPECT_NEAR(points[2].x, 90.0, 1e-6);
        EXPECT_NEAR(points[2].y, 80.0, 1e-4);
        EXPECT_EQ(form.GRA_Curve.BottomTitle, "Time (seconds)");
        EXPECT_EQ(form.GRA_Curve.LeftTitle, "Pressure (psia)");
        form.BTN_Close.user().click();
    });
    Junction::ShowTransientDataGraph(OpenModel(), holder, &data, holder.GRD_Data);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(script.done());
}

// Format 0 is no clock format, so the TimeFormat text is returned as the unit and the transient
// records play no part.
TEST_F(QuickGraphTest, PlainTimesUseTheOutputTimeUnit) {
    model.Files().OutputControl.TimeFormat = "seconds";
    model.Files().OutputControl.TimeFormatIndex = 0;
    EXPECT_EQ(QuickGraphForm::TimeUnitForGraph(OpenModel()), "seconds");
    // A clock format of a long run keeps the run's time unit.
    model.Files().OutputControl.TimeFormatIndex = 2;
    model.Files().TransientControl.TimeUnits = "hours";
    model.Files().TransientControl.TimeStepUnits = "seconds";
    model.Files().TransientControl.StopTime = 48;
    model.Files().TransientControl.TimeStep = 10;
    EXPECT_EQ(QuickGraphForm::TimeUnitForGraph(OpenModel()), "hours");
    // 2 is the longest run that still takes the step's unit, so this pins the limit as inclusive;
    // the step of 10 stays below 100.
    model.Files().TransientControl.StopTime = 2;
    EXPECT_EQ(QuickGraphForm::TimeUnitForGraph(OpenModel()), "seconds");
}

// Rows 2 to 2 make a single point. The x of 50 comes from column 1 although column 0 is passed as
// ColumnX, which shows that the argument is ignored.
TEST_F(QuickGraphTest, OneInternalResultsRowIsOnePoint) {
    holder.fill({{"Point", "Length (feet)", "P Static (psia)"}, {"1", "0", "100"}, {"2", "50", "98.5"}});
    platform::ui::TestScript script;
    script.onModal<QuickGraphForm>([](QuickGraphForm& form) {
        const std::vector<PlottedPoint> points = pointsOf(form.GRA_Curve);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_NEAR(points[0].x, 50.0, 1e-6);
        EXPECT_NEAR(points[0].y, 98.5, 1e-5);
        EXPECT_EQ(form.GRA_Curve.BottomTitle, "Length (feet)");
        EXPECT_EQ(form.GRA_Curve.LeftTitle, "P Static (psia)");
        form.BTN_Close.user().click();
    });
    QuickGraphConnection link;
    // The empty last argument leaves the graph without an object title.
    link.ShowInternalResults(OpenModel(), holder.GRD_Data, 2, 2, 0, 2, "");
    EXPECT_TRUE(script.done());
}

// At its least size and when grown, the graph and the row of buttons below it share the window: nothing overlaps,
// nothing leaves it, and the graph takes what the buttons leave.
TEST_F(QuickGraphTest, TheGraphAndItsButtonsShareTheWindowAtEverySize) {
    // One data row is enough, because this test looks at positions and not at points.
    holder.fill({{"Point", "Length (feet)", "P Static (psia)"}, {"1", "0", "100"}});
    platform::ui::TestScript script;
    script.onModal<QuickGraphForm>([](QuickGraphForm& form) {
        struct Case {
            int width, height, wantWidth, wantHeight;
        };
        // The first case asks for less than the minimum and must be pushed back up to it; the
        // second is larger and must be kept as asked.
        const Case cases[] = {
            {4000, 3000, QuickGraphForm::kMinimumWidth, QuickGraphForm::kMinimumHeight},
            {12000, 9000, 12000, 9000},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
            // Resizing as the user would runs Form_Resize, so the checks below see the new layout.
            form.user().resize(c.width, c.height);
            // No narrower than the minimum, and wider where the row of buttons needs it in the screen's font.
            if (c.width < QuickGraphForm::kMinimumWidth) EXPECT_GE(form.width(), c.wantWidth);
            else EXPECT_EQ(form.width(), c.wantWidth);
            EXPECT_EQ(form.height(), c.wantHeight);
            // Each layout problem is reported as its own failure, under the size named by the
            // trace.
            for (const std::string& problem : platform::ui::layoutProblems(form)) ADD_FAILURE() << problem;
            const platform::ui::CommandButton* row[] = {&form.BTN_CopyData, &form.BTN_Copy, &form.BTN_CustomGraph, &form.BTN_Print,
                                                        &form.BTN_Close};
            for (const platform::ui::CommandButton* button : row) {
                EXPECT_GE(button->top(), form.GRA_Curve.top() + form.GRA_Curve.height()) << button->name();
                EXPECT_LE(button->top() + button->height(), form.scaleHeight()) << button->name();
                EXPECT_LE(button->left() + button->width(), form.scaleWidth()) << button->name();
            }
            // Close last, at the right; the graph across the window above the row.
            EXPECT_GT(form.BTN_Close.left(), form.BTN_Print.left());
            // The graph must span more than nine tenths of the client width.
            EXPECT_GT(form.GRA_Curve.width(), form.scaleWidth() * 9 / 10);
            // The row and its margins may take up to two button heights and 600 twips; the rest
            // has to go to the graph.
            EXPECT_GT(form.GRA_Curve.height(), form.scaleHeight() - 2 * form.BTN_Close.height() - 600);
        }
        form.BTN_Close.user().click();
    });
    // The test owns the form here, so its constants and controls are reached without going through
    // the connection class.
    QuickGraphForm form(OpenModel());
    form.Load();
    form.ShowInternalResults(holder.GRD_Data, 1, 1, 0, 2, "");
    EXPECT_TRUE(script.done());
}

TEST_F(QuickGraphTest, TheWindowOpensCentredOverTheMainWindow) {
    platform::ui::Form mainWindow("MDI_Form", "Main");
    // At a width of 8055 the expected left is 1000 + (20000 - 8055) / 2 = 6972, and at a height of
    // 5000 the expected top is 500 + 4500 = 5000. The checks use the form's real size, since the
    // button row may need more width.
    mainWindow.Move(1000, 500, 20000, 14000);
    platform::ui::Form* previous = platform::ui::mainForm();
    platform::ui::setMainForm(&mainWindow);
    QuickGraphForm form(OpenModel());
    form.Load();
    EXPECT_EQ(form.left(), 1000 + (20000 - form.width()) / 2);
    EXPECT_EQ(form.top(), 500 + (14000 - form.height()) / 2);
    // The main form is kept as a program-wide pointer and mainWindow is a local, so the earlier
    // one is put back before the local goes away.
    platform::ui::setMainForm(previous);
}

TEST_F(QuickGraphTest, CustomizeOpensTheFormattingWindowOnTheQuickGraph) {
    holder.fill({{"Point", "Length (feet)", "P Static (psia)"}, {"1", "0", "100"}, {"2", "50", "98.5"}});
    GraphFormattingCustomizer customizer(OpenModel());
    // The Customize button reaches the formatting window through this link, so it must be in place
    // before the click.
    Link<platform::graph::GraphCustomizer>::Scoped customizerLink(&customizer);
    platform::ui::TestScript script;
    script.onModal<QuickGraphForm>([&script](QuickGraphForm& form) {
        // The formatting window opens inside the quick graph's own modal loop. Its handler is
        // therefore registered from within the outer handler, before the click that opens it.
        script.onModal<GraphFormattingForm>([](GraphFormattingForm& formatting) {
            // 2 is the thickness plot gives the series, so the formatting window has read the
            // quick graph's own settings.
            EXPECT_EQ(formatting.GRD_LineData.textMatrix(1, GraphFormattingForm::kThicknessColumn), "2");
            formatting.GRD_LineData.user().click(1, 1);
            formatting.IMG_LineThickness[3].user().click();
            formatting.BTN_OK.user().click();
        });
        form.BTN_CustomGraph.user().click();
        // ThickData answers for the current set, so set 1 is selected first. The change from 2 to
        // 4 shows that OK wrote back to this graph.
        form.GRA_Curve.ThisSet(1);
        EXPECT_EQ(form.GRA_Curve.ThickData(), 4);
        form.BTN_Close.user().click();
    });
    QuickGraphForm form(OpenModel());
    form.Load();
    form.ShowInternalResults(holder.GRD_Data, 1, 2, 0, 2, "");
    EXPECT_TRUE(script.done());
}

// The text of the one PDF the printer spooled into the folder, read back with pdftotext; empty when the tool is
// missing (the caller skips then).
std::string printedText(const std::filesystem::path& folder) {
    std::string pdfPath;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".pdf") pdfPath = entry.path().string();
    // A missing PDF is a failure in its own right, and is recorded before the empty text makes the
    // caller skip.
    EXPECT_FALSE(pdfPath.empty());
    if (pdfPath.empty() || std::system("pdftotext -v > /dev/null 2>&1") != 0) return {};
    const std::string textPath = pdfPath + ".txt";
    // The single quotes keep a path with blanks together as one argument.
    EXPECT_EQ(std::system(("pdftotext '" + pdfPath + "' '" + textPath + "'").c_str()), 0);
    return testsupport::readWholeFile(textPath);
}

TEST_F(QuickGraphTest, GraphIsWrittenAsPictureAndPrintedWithItsTitles) {
    testsupport::TempFolder folder;
    platform::print::ScopedPrintSystem printers({{"Desk", {}}}, (folder.path() / "spool").string());
    // The spool folder is created before the Print click, so the printer has somewhere to write.
    std::filesystem::create_directories(folder.path() / "spool");
    holder.fill({{"Point", "Length (feet)", "Velocity (feet/sec)"}, {"1", "0", "10"}, {"2", "80", "14"}});
    platform::ui::TestScript script;
    script.onModal<QuickGraphForm>([&](QuickGraphForm& form) {
        // The draw mode below writes to the name held in ImageFile, so the name is set before each
        // write.
        form.GRA_Curve.ImageFile = (folder.path() / "graph.png").string();
        form.GRA_Curve.DrawMode(platform::graph::kDrawWrite);
        form.GRA_Curve.ImageFile = (folder.path() / "graph.wmf").string();
        form.GRA_Curve.DrawMode(platform::graph::kDrawWrite);
        form.BTN_Print.user().click();
        form.BTN_Close.user().click();
    });
    QuickGraphForm form(OpenModel());
    form.Load();
    form.ShowInternalResults(holder.GRD_Data, 1, 2, 0, 2, "Pipe 9 Velocity");
    EXPECT_TRUE(script.done());

    const std::string png = testsupport::readWholeFile(folder.path() / "graph.png");
    // The size is asserted first so that the substring below stays within the file. A PNG
    // signature is 8 bytes long, with the letters PNG from the second byte.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The metafile is written as SVG beside the name asked.
    const std::string svg = testsupport::readWholeFile(folder.path() / "graph.wmf.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // The picture checks come before this, so they count even where the tool is missing and the
    // test is skipped.
    const std::string text = printedText(folder.path() / "spool");
    if (text.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_NE(text.find("Pipe 9 Velocity"), std::string::npos);
    EXPECT_NE(text.find("Length (feet)"), std::string::npos);
    EXPECT_NE(text.find("Velocity (feet/sec)"), std::string::npos);
}

}  // namespace quickgraphtest
