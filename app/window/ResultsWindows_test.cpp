// The results windows on a real display, over the bundled gas network solved by the Run command: the Output and
// Model Data tables on the grid, the Graph Results graph and the Visual Report drawn as the headless rendering draws
// them, the graph's hot hit, its copy to the system clipboard, its formatting window and the quick graph of an Output
// column.
#include "app/window/ProgramWindow.h"
#include "app/window/SolvedNetworkWindowsTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/ProgramTestFolders.h"
#include "model/pipes/CPipe.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemColors.h"
#include "platform/ui/Tabs.h"
#include "ui/graphs/GraphDataForm.h"
#include "ui/graphs/GraphForm.h"
#include "ui/graphs/QuickGraphForm.h"
#include "ui/modeldata/InputForm.h"
#include "ui/run/IterateForm.h"
#include "ui/output/OutputForm.h"
#include "ui/report/VisualForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "ui/workspace/IconPictures.h"
#include "files/Model.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
namespace testing = platform::desktop::testing;

// The display is opened for the whole test program by the main window's tests.

class ResultsWindows : public SolvedNetworkWindows {
public:
    const Model model = OpenModel();
    // The table's cells on screen, in their places, colours and text, with the window brought forward.
    void checkTableOnScreen(const char* name, PrimaryWindow code, platform::ui::Form& window, platform::ui::Grid& grid);
};

int inkIn(const testing::Picture& picture, int x0, int y0, int w, int h, std::uint32_t background) {
    int ink = 0;
    for (int y = std::max(0, y0); y < std::min(picture.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(picture.width, x0 + w); ++x) ink += picture.at(x, y) != background;
    return ink;
}

// Where a cell of a grid scrolled to its start stands in the grid's picture: its corner and size in pixels.
testing::ScreenRect cellInPicture(const platform::ui::Grid& grid, int row, int col) {
    const int pixel = platform::ui::screen().twipsPerPixelX();
    testing::ScreenRect cell{0, 0, 0, 0};
    for (int c = 0; c < col; ++c)
        if (!grid.colHidden(c)) cell.x += grid.colWidth(c) / pixel;
    for (int r = 0; r < row; ++r)
        if (grid.isRowShown(r)) cell.y += grid.rowHeight(r) / pixel;
    cell.width = grid.colWidth(col) / pixel;
    cell.height = grid.rowHeight(row) / pixel;
    return cell;
}

TEST_F(ResultsWindows, TheModelDataTablesStandOnTheGridWithTheirTextAndColours) {
    InputForm& window = primary<InputForm>(PrimaryWindow::ModelData);
    for (platform::ui::Grid* grid : {&window.GRD_PipeInput}) checkTableOnScreen("model-data-window", PrimaryWindow::ModelData, window, *grid);
}

// The Output window has a command bar (its quick graph), which gives its frame a tool bar beside the form's panel.
TEST_F(ResultsWindows, TheOutputTablesStandOnTheGridWithTheirTextAndColours) {
    OutputForm& window = primary<OutputForm>(PrimaryWindow::Output);
    checkTableOnScreen("output-window", PrimaryWindow::Output, window, window.GRD_PipeOutput);
    // The names the model gives its pipes, beside their numbers.
    const platform::ui::Grid& pipes = window.GRD_PipeOutput;
    int nameCol = -1;
    for (int c = 0; c < pipes.cols(); ++c)
        for (int r = 0; r < pipes.fixedRows(); ++r)
            if (pipes.textMatrix(r, c) == "Name") nameCol = c;
    ASSERT_GE(nameCol, 0) << "no Name column";
    EXPECT_EQ(pipes.textMatrix(pipes.fixedRows(), nameCol), "Supply Line");
    EXPECT_EQ(pipes.textMatrix(pipes.rows() - 1, nameCol), "Plant Lateral");
    ASSERT_NE(window.GRD_JunctionOutput(0), nullptr);
    checkTableOnScreen("output-window-junctions", PrimaryWindow::Output, window, *window.GRD_JunctionOutput(0));
}

TEST_F(ResultsWindows, AfterTheRunEachSectionStandsBelowItsTabsWithoutTheDirectionsToRun) {
    OutputForm& window = primary<OutputForm>(PrimaryWindow::Output);
    bringForward(PrimaryWindow::Output, window);
    testing::keepForReview(testing::screenPictureOf(window), "output-window-sections");
    // The directions say how to get output; with output there they are gone.
    EXPECT_FALSE(window.LBL_Directions.visible());
    EXPECT_EQ(testing::screenRectOf(window.LBL_Directions).width, 0);
    struct Case {
        const char* section;
        const platform::ui::TabStrip* tabs;
        std::vector<const platform::ui::Control*> behind;  // the section's controls, one of them shown
    };
    const Case cases[] = {
        {"general", &window.TBS_OutputGeneral, {&window.LST_GeneralOutput, &window.LST_GeneralWarnings}},
        {"pipes", &window.TBS_OutputPipes, {&window.GRD_PipeOutput}},
        {"junctions", &window.TBS_OutputJunctions, {window.GRD_JunctionOutput(0)}},
    };
    for (const Case& c : cases) {
        const testing::ScreenRect tabs = testing::screenRectOf(*c.tabs);
        ASSERT_GT(tabs.height, 0) << c.section << ": no tabs on screen";
        int shown = 0;
        for (const platform::ui::Control* control : c.behind) {
            ASSERT_NE(control, nullptr) << c.section;
            const testing::ScreenRect r = testing::screenRectOf(*control);
            if (r.height == 0) continue;
            ++shown;
            // The row of tabs ends where the section's table or list begins: none covers the other.
            EXPECT_GE(r.y, tabs.y + tabs.height) << c.section << ": " << control->name() << " at " << r.y << " under tabs " << tabs.y
                                                 << "+" << tabs.height;
            EXPECT_LE(r.y - (tabs.y + tabs.height), 6) << c.section << ": a gap under the tabs";
        }
        EXPECT_EQ(shown, 1) << c.section;
    }
}

TEST_F(ResultsWindows, ADesignAlertColoursTheBreachedCellsYellowUnderTheirHeadings) {
    // The supply line's average velocity limited far below what it carries: its inlet and outlet velocities breach.
    constexpr int16_t kVelocityAverage = 7, kMaximum = 2;
    constexpr int kSupplyLine = 1;
    model.PipeAt(kSupplyLine)->AddDesignLimit(kVelocityAverage, kMaximum, 0.01f, "feet/sec");
    runAndViewOutput();
    OutputForm& window = primary<OutputForm>(PrimaryWindow::Output);
    if (window.TBS_OutputPipes.selectedItem() != 1) window.TBS_OutputPipes.user().choose(1);
    bringForward(PrimaryWindow::Output, window);
    platform::ui::Grid& pipes = window.GRD_PipeOutput;
    pipes.setTopRow(pipes.fixedRows());
    testing::settleScreen();
    const testing::Picture screen = testing::screenPictureOf(pipes);
    testing::keepForReview(testing::screenPictureOf(window), "output-window-design-alert");
    ASSERT_GT(screen.width, 200);
    constexpr std::int32_t kAlertYellow = 0x00FFFF;
    std::vector<std::string> headings;
    for (int r = pipes.fixedRows(); r < pipes.rows(); ++r)
        for (int c = 0; c < pipes.cols(); ++c) {
            if (pipes.cellBackColor(r, c) != kAlertYellow) continue;
            SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(c) + " under " + pipes.textMatrix(0, c));
            EXPECT_EQ(pipes.textMatrix(r, 0), std::to_string(kSupplyLine));
            headings.push_back(pipes.textMatrix(0, c));
            const testing::ScreenRect cell = cellInPicture(pipes, r, c);
            // Beside the number, right-aligned, the cell's own colour; the current cell wears the cursor instead.
            if (r == pipes.currentRow() && c == pipes.currentCol()) continue;
            EXPECT_EQ(screen.at(cell.x + 3, cell.y + cell.height - 3), 0xFFFF00u);
            EXPECT_EQ(screen.at(cell.x + 3, cell.y + 3), 0xFFFF00u);
            // The heading over it shows its text.
            const testing::ScreenRect heading = cellInPicture(pipes, 0, c);
            const std::uint32_t headingBack = screenRgb(platform::ui::displayedColor(pipes.cellBackColor(0, c)));
            EXPECT_GT(inkIn(screen, heading.x + 2, heading.y + 2, heading.width - 4, heading.height - 4, headingBack), 10);
        }
    // The two velocities the limit is tested on, and nothing else.
    ASSERT_EQ(headings.size(), 2u);
    for (const std::string& heading : headings) EXPECT_NE(heading.find("Vel."), std::string::npos) << heading;
    // A plain cell of the same row keeps the table's colour.
    const testing::ScreenRect plain = cellInPicture(pipes, pipes.fixedRows(), 1);
    EXPECT_NE(screen.at(plain.x + plain.width - 3, plain.y + plain.height - 3), 0xFFFF00u);
}

TEST_F(ResultsWindows, AQuickGraphOfAnInternalResultsColumnOpensFromTheGridsMenu) {
    OutputForm& window = primary<OutputForm>(PrimaryWindow::Output);
    bringForward(PrimaryWindow::Output, window);
    const int internalTab = window.TBS_OutputPipes.findCaption("Internal Pipe Results");
    ASSERT_GT(internalTab, 0);
    window.TBS_OutputPipes.user().choose(internalTab);
    testing::settleScreen();
    // The columns follow the pipe table's: the bundled model keeps no list of its own, so the table shows the
    // program's default parameters, and the internal table their families after the distance.
    EXPECT_GT(model.Files().NumInternalColumns, 3);
    // The person picks the second pipe in the list over the table.
    platform::ui::ComboBox& pipeChoice = window.CMB_PipeInternal;
    int secondPipe = 0;
    while (secondPipe < pipeChoice.listCount() && pipeChoice.itemData(secondPipe) == 0) ++secondPipe;
    ++secondPipe;
    ASSERT_LT(secondPipe, pipeChoice.listCount()) << "no second pipe to choose";
    pipeChoice.user().choose(secondPipe);
    testing::settleScreen();
    platform::ui::Grid& internal = window.GRD_PipeInternal;
    const testing::ScreenRect grid = testing::screenRectOf(internal);
    ASSERT_GT(grid.width, 200) << "the internal results are not on screen";
    ASSERT_GT(internal.rows(), 3);
    ASSERT_GT(internal.cols(), 3) << model.Files().OutputControl.PipeTableParams.Count << " pipe table parameters";
    // A result column right of the pipe's place and its distance, two rows down.
    constexpr int kColumn = 2, kRow = 2;
    const testing::ScreenRect cell = cellInPicture(internal, kRow, kColumn);
    testing::keepForReview(testing::screenPictureOf(window), "output-window-internal-results");
    // The pipe choice in the heading's corner is one line tall, so the heading row leaves the points in view.
    ASSERT_LT(cell.y + cell.height, grid.height) << "heading row " << internal.rowHeight(0) << " twips, choice "
                                                 << pipeChoice.height();

    QuickGraphForm* shown = nullptr;
    int points = 0;
    std::string title;
    std::vector<std::pair<double, double>> plotted;
    double differing = 1.0;
    testing::whenReady([] {
        auto* graph = dynamic_cast<QuickGraphForm*>(platform::ui::activeForm());
        return graph && testing::screenRectOf(graph->GRA_Curve).width > 0 && graph->GRA_Curve.Picture();
    }, [&] {
        auto& graph = *dynamic_cast<QuickGraphForm*>(platform::ui::activeForm());
        shown = &graph;
        testing::settleScreen();
        platform::desktop::settleFor(100);
        testing::keepForReview(testing::screenPictureOf(graph), "quick-graph");
        platform::graph::Graph& curve = graph.GRA_Curve;
        points = curve.NumPoints();
        title = curve.GraphTitle;
        curve.ThisSet(1);
        for (int p = 1; p <= points; ++p) {
            curve.ThisPoint(p);
            plotted.emplace_back(curve.XPosData(), curve.GraphData());
        }
        const testing::Picture onScreen = testing::screenPictureOf(curve);
        const testing::Picture headless = testing::headlessPicture(*curve.Picture(), folder_.path().string());
        testing::keepForReview(headless, "quick-graph-headless");
        differing = testing::differingShare(onScreen, headless);
        // The graph and its buttons side by side on screen: each inside the window, none over another.
        const testing::ScreenRect frame = testing::screenRectOf(graph);
        const platform::ui::Control* controls[] = {&graph.GRA_Curve, &graph.BTN_CopyData, &graph.BTN_Copy, &graph.BTN_CustomGraph,
                                                   &graph.BTN_Print, &graph.BTN_Close};
        std::vector<testing::ScreenRect> rects;
        for (const platform::ui::Control* control : controls) {
            const testing::ScreenRect r = testing::screenRectOf(*control);
            EXPECT_GT(r.width, 0) << control->name();
            EXPECT_TRUE(r.x >= frame.x && r.y >= frame.y && r.x + r.width <= frame.x + frame.width &&
                        r.y + r.height <= frame.y + frame.height)
                << control->name() << " leaves the window";
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const testing::ScreenRect& o = rects[i];
                const bool apart = r.x >= o.x + o.width || o.x >= r.x + r.width || r.y >= o.y + o.height || o.y >= r.y + r.height;
                EXPECT_TRUE(apart) << control->name() << " over " << controls[i]->name();
            }
            rects.push_back(r);
        }
        const testing::ScreenRect close = testing::screenRectOf(graph.BTN_Close);
        testing::clickAt(close.centerX(), close.centerY());
    });
    // The pop-up menu of the grid opens at the pointer and holds the keyboard: its one entry here is the quick graph.
    testing::whenPopupMenuShows([] { EXPECT_EQ(std::system("xdotool key --delay 100 Down Return"), 0); });
    testing::rightClickAt(grid.x + cell.x + cell.width / 2, grid.y + cell.y + cell.height / 2);
    testing::settleScreen();
    ASSERT_NE(shown, nullptr) << "no quick graph; selection rows " << window.CurrentGraphSelection().FirstRow << " to "
                              << window.CurrentGraphSelection().LastRow << " y column " << window.CurrentGraphSelection().YColumn
                              << " current " << internal.currentRow() << "," << internal.currentCol() << " tool shown "
                              << window.ABR_QuickGraph.tool(kQuickGraphTool).visible;
    testing::settleScreen();
    EXPECT_EQ(dynamic_cast<QuickGraphForm*>(platform::ui::activeForm()), nullptr) << "the quick graph stays";

    // Every row of the table, the distance along the pipe against the column's value, titled by the pipe.
    EXPECT_EQ(points, internal.rows() - internal.fixedRows());
    ASSERT_EQ(plotted.size(), static_cast<std::size_t>(points));
    auto number = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::strtod(text.c_str(), nullptr);
    };
    for (int p = 0; p < points; ++p) {
        const int row = internal.fixedRows() + p;
        const double x = number(internal.textMatrix(row, 1)), y = number(internal.textMatrix(row, kColumn));
        // As the graph keeps them, in single precision.
        EXPECT_NEAR(plotted[p].first, x, 1e-6 * std::max(1.0, std::abs(x))) << row;
        EXPECT_NEAR(plotted[p].second, y, 1e-6 * std::max(1.0, std::abs(y))) << row;
    }
    EXPECT_EQ(title.rfind("Pipe ", 0), 0u) << title;
    EXPECT_LE(differing, 0.005);
}

void ResultsWindows::checkTableOnScreen(const char* name, PrimaryWindow code, platform::ui::Form& window, platform::ui::Grid& grid) {
    bringForward(code, window);
    testing::keepForReview(testing::screenPictureOf(*main_), std::string(name) + "-main");
    ASSERT_GT(grid.rows(), 5) << name;
    const testing::ScreenRect box = testing::screenRectOf(grid);
    ASSERT_GT(box.width, 200) << name << ": the pipe table is not on screen: visible " << grid.visible() << " effectively "
                              << grid.isEffectivelyVisible() << " at " << grid.left() << ',' << grid.top() << ' ' << grid.width()
                              << 'x' << grid.height() << " in " << window.width() << 'x' << window.height() << " rows " << grid.rows()
                              << " container " << (grid.container() ? grid.container()->name() : std::string("-"));
    ASSERT_GT(box.height, 60) << name;
    const testing::Picture screen = testing::screenPictureOf(grid);
    testing::keepForReview(testing::screenPictureOf(window), name);
    // Each cell of the first rows in view stands where the grid's widths and heights put it, with its own
    // background colour (headings, alerts, plain cells) and, where it has text, the text's ink on it.
    const int pixel = platform::ui::screen().twipsPerPixelX();
    int y = 0, checkedCells = 0, cellsWithText = 0;
    for (int r = 0; r < grid.rows() && y < box.height - 40; ++r) {
        if (!grid.isRowShown(r)) continue;
        const int h = grid.rowHeight(r) / pixel;
        int x = 0;
        for (int col = 0; col < grid.cols() && x < box.width - 40; ++col) {
            if (grid.colHidden(col)) continue;
            const int w = grid.colWidth(col) / pixel;
            if (w < 12 || h < 8) {
                x += w;
                continue;
            }
            const std::uint32_t back = screenRgb(platform::ui::displayedColor(grid.cellBackColor(r, col)));
            // A corner inside the cell's lines, where no text stands.
            const std::uint32_t seen = screen.at(x + 3, y + h - 3);
            const bool merged = r < grid.fixedRows() && grid.mergeCells();
            if (!merged && r != grid.currentRow()) {
                EXPECT_EQ(seen, back) << name << " cell " << r << ',' << col << " text " << grid.textMatrix(r, col);
                ++checkedCells;
            }
            if (!grid.textMatrix(r, col).empty() && !merged) {
                EXPECT_GT(inkIn(screen, x + 2, y + 2, w - 4, h - 4, back), 3)
                    << name << " cell " << r << ',' << col << " shows no text: " << grid.textMatrix(r, col);
                ++cellsWithText;
            }
            x += w;
        }
        y += h;
    }
    EXPECT_GT(checkedCells, 10) << name;
    EXPECT_GT(cellsWithText, 10) << name;
}

TEST_F(ResultsWindows, TheGraphAndTheVisualReportAreDrawnAsTheHeadlessRenderingDrawsThem) {
    GraphForm& graph = primary<GraphForm>(PrimaryWindow::Graph);
    VisualForm& report = primary<VisualForm>(PrimaryWindow::VisualReport);
    struct Case {
        const char* name;
        PrimaryWindow code;
        platform::ui::Form* window;
        const platform::ui::Control* picture;
        std::function<platform::canvas::DisplayList()> headless;
    };
    const Case cases[] = {
        {"graph-results", PrimaryWindow::Graph, &graph, &graph.GRA_Data,
         [&graph] { return graph.GRA_Data.Picture() ? *graph.GRA_Data.Picture() : platform::canvas::DisplayList{}; }},
        {"visual-report", PrimaryWindow::VisualReport, &report, &report.PIC_VisualReport,
         [&report] { return platform::canvas::BoxPicture(report.PIC_VisualReport, IconPictures::Names()); }},
    };
    for (const Case& c : cases) {
        bringForward(c.code, *c.window);
        if (c.code == PrimaryWindow::Graph) plotPressureAlongAPath(graph);
        if (c.code == PrimaryWindow::VisualReport) GRAPHICS::ShowVisualReportContent(model, report);
        testing::settleScreen();
        const testing::Picture screen = testing::screenPictureOf(*c.picture);
        const testing::Picture headless = testing::headlessPicture(c.headless(), folder_.path().string());
        testing::keepForReview(testing::screenPictureOf(*c.window), c.name);
        testing::keepForReview(headless, std::string(c.name) + "-headless");
        ASSERT_GT(screen.width, 200) << c.name;
        ASSERT_GT(screen.height, 150) << c.name;
        int coloured = 0;
        for (std::uint32_t p : screen.rgb) coloured += p != screen.rgb.front();
        EXPECT_GT(coloured, 500) << c.name << ": nothing drawn";
        EXPECT_LE(testing::differingShare(screen, headless), 0.005) << c.name;
    }
}

// What another program reads from the system clipboard, in the type it asks for; the program owns the clipboard and
// answers while its loop runs.
std::string readSystemClipboard(const std::string& type) {
    std::string bytes;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        if (FILE* pipe = ::popen(("timeout 10 xclip -selection clipboard -t " + type + " -o 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            std::size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) bytes.append(buffer, n);
            ::pclose(pipe);
        }
        done = true;
    });
    while (!done) platform::desktop::settleFor(20);
    reader.join();
    return bytes;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& png) {
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&png](std::size_t at) {
        return (static_cast<int>(static_cast<unsigned char>(png[at])) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    return {word(16), word(20)};
}

TEST_F(ResultsWindows, AGraphCopiedToTheClipboardReadsBackAsAPictureOfItsSizeAndItsDataAsText) {
    GraphForm& graph = primary<GraphForm>(PrimaryWindow::Graph);
    bringForward(PrimaryWindow::Graph, graph);
    plotPressureAlongAPath(graph);
    ASSERT_NE(graph.GRA_Data.Picture(), nullptr);
    const int pixel = platform::ui::screen().twipsPerPixelX();

    GRAPHICS::CopyGraphToClipboard();
    testing::settleScreen();
    const std::string png = readSystemClipboard("image/png");
    const auto [width, height] = pngSize(png);
    EXPECT_EQ(width, static_cast<int>(graph.GRA_Data.Width()) / pixel) << png.size() << " bytes";
    EXPECT_EQ(height, static_cast<int>(graph.GRA_Data.Height()) / pixel);

    GRAPHICS::CopyGraphDataToClipboard(graph.GRA_Data);
    testing::settleScreen();
    const std::string text = readSystemClipboard("UTF8_STRING");
    // One line per point of the path, x and y apart by a tab.
    EXPECT_EQ(text, GRAPHICS::GetGraphDataText(graph.GRA_Data));
    EXPECT_NE(text.find('\t'), std::string::npos);
    EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 4);
}

}  // namespace
}  // namespace StartUp
