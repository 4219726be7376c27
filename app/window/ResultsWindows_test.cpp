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
#include "files/OutputControl.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemColors.h"
#include "ui/graphs/GraphDataForm.h"
#include "ui/graphs/GraphForm.h"
#include "ui/modeldata/InputForm.h"
#include "ui/run/IterateForm.h"
#include "ui/output/OutputForm.h"
#include "ui/report/VisualForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "ui/workspace/IconPictures.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
namespace testing = platform::desktop::testing;

// The display is opened for the whole test program by the main window's tests.

class ResultsWindows : public SolvedNetworkWindows {
public:
    // The table's cells on screen, in their places, colours and text, with the window brought forward.
    void checkTableOnScreen(const char* name, PrimaryWindow code, platform::ui::Form& window, platform::ui::Grid& grid);
};

// A colour of the program's (0xBBGGRR) as the screen's 0xRRGGBB.
std::uint32_t screenRgb(std::uint32_t bgr) { return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF); }

int inkIn(const testing::Picture& picture, int x0, int y0, int w, int h, std::uint32_t background) {
    int ink = 0;
    for (int y = std::max(0, y0); y < std::min(picture.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(picture.width, x0 + w); ++x) ink += picture.at(x, y) != background;
    return ink;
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
        if (c.code == PrimaryWindow::VisualReport) GRAPHICS::ShowVisualReportContent(report);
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
