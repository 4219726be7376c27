// The Visual Report window on a real display over the bundled gas network solved by the Run command: each pipe's
// text block and the colour map chosen for the test drawn where the pipes stand, then scrolled by the scroll bar and
// zoomed by the View menu, the screen matching the headless rendering of the same picture all along.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/window/SolvedNetworkWindowsTesting.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "model/pipes/CPipe.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Screen.h"
#include "ui/report/VisualForm.h"
#include "ui/workspace/IconPictures.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace StartUp {
namespace {

namespace testing = platform::desktop::testing;

constexpr int16_t kPressureParam = 8;
// The map's colours as the program keeps them (0xBBGGRR) and as the screen shows them (0xRRGGBB).
constexpr int32_t kRed = 0x0000FF, kGreen = 0x00FF00;
constexpr std::uint32_t kScreenRed = 0xFF0000, kScreenGreen = 0x00FF00;
// Operations of a colour map entry.
constexpr int16_t kLessOrEqual = 1, kGreater = 4;

class VisualReportScreen : public SolvedNetworkWindows {
public:
    const Model model = OpenModel();
    void SetUp() override {
        SolvedNetworkWindows::SetUp();
        if (HasFatalFailure()) return;
        report_ = &primary<VisualForm>(PrimaryWindow::VisualReport);
        bringForward(PrimaryWindow::VisualReport, *report_);
    }
    // Each pipe's static pressure in its text block; the pipes above the middle of the pipes' pressures red, the
    // others green.
    void chooseLabelsAndColourMap() {
        VisualReportControlRecord& s = model.Files().VisualReportControl;
        s.DisplayMode = kVisualReportOutputMode;
        s.PipeOutput = {1, {0, kPressureParam}};
        s.JctOutput = {0, {0}};
        units_ = model.Files().PipeOutputParams.param(kPressureParam)->Units;
        std::vector<double> pressures;
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) pressures.push_back(pressure(p));
        std::sort(pressures.begin(), pressures.end());
        const std::size_t half = pressures.size() / 2;
        ASSERT_LT(pressures[half - 1], pressures[half]) << "the pipes' pressures do not part in two";
        middle_ = (pressures[half - 1] + pressures[half]) / 2;
        VisualReportColorMap& map = s.ColorMap(kVisualReportOutputMode);
        map.NumColorMaps = 2, map.Param = kPressureParam, map.Units = units_, map.Absolute = 0;
        map.Values = {0, static_cast<float>(middle_), static_cast<float>(middle_)};
        map.Operations = {0, kGreater, kLessOrEqual};
        map.Colors = {0, kRed, kGreen};
        s.ColorMapOptions = static_cast<int16_t>(s.ColorMapOptions | kColorMapColorPipes);
        // Built afresh as the window builds a report it has none of, while it stands in front.
        report_->ContentExists(false);
        GRAPHICS::ShowVisualReportContent(model, *report_);
        settle();
    }
    double pressure(int16_t pipe) const { return report_->Values->PipeValue(OpenModel(), pipe, kPressureParam, units_, false, -1); }
    static void settle() {
        testing::settleScreen();
        platform::desktop::settleFor(150);
        testing::settleScreen();
    }
    // Where a point of the report (its units) stands in the drawing area's picture, in pixels from its corner.
    struct Pixel {
        int x, y;
    };
    Pixel inBox(double x, double y) const {
        const double pixel = platform::ui::screen().twipsPerPixelX();
        return {static_cast<int>(std::lround(report_->Surface.toTwipsX(x) / pixel)),
                static_cast<int>(std::lround(report_->Surface.toTwipsY(y) / pixel))};
    }
    static bool inside(const testing::Picture& picture, Pixel at, int border) {
        return at.x >= border && at.y >= border && at.x < picture.width - border && at.y < picture.height - border;
    }
    // The middle of a pipe's first run, in report units.
    std::pair<double, double> middleOf(int16_t pipe) const {
        const CPipe& p = *model.PipeAt(pipe);
        return {(p.Xwksp(1) + p.Xwksp(2)) / 2.0, (p.Ywksp(1) + p.Ywksp(2)) / 2.0};
    }
    // The picture area on screen against the headless rendering of the box's picture.
    void expectDrawnAsHeadless(const std::string& name) {
        const testing::Picture screen = testing::screenPictureOf(report_->PIC_VisualReport);
        const testing::Picture headless = testing::headlessPicture(platform::canvas::BoxPicture(report_->PIC_VisualReport, IconPictures::Names()),
                                                                   folder_.path().string());
        testing::keepForReview(testing::screenPictureOf(*report_), name);
        testing::keepForReview(headless, name + "-headless");
        ASSERT_GT(screen.width, 200) << name;
        EXPECT_LE(testing::differingShare(screen, headless), 0.005) << name;
    }
    // The map colour each pipe in view shows at the middle of its first run, by pipe; a pipe showing both or
    // neither colour fails.
    std::map<int16_t, std::uint32_t> pipeColoursOnScreen(const std::string& name) {
        const testing::Picture screen = testing::screenPictureOf(report_->PIC_VisualReport);
        std::map<int16_t, std::uint32_t> seen;
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            const auto [mx, my] = middleOf(p);
            const Pixel at = inBox(mx, my);
            if (!inside(screen, at, 4)) continue;
            int red = 0, green = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const std::uint32_t c = screen.at(at.x + dx, at.y + dy);
                    red += c == kScreenRed;
                    green += c == kScreenGreen;
                }
            EXPECT_TRUE((red >= 2) != (green >= 2)) << name << ": pipe " << p << " at " << at.x << "," << at.y << " red " << red
                                                    << " green " << green;
            seen[p] = red >= 2 ? kScreenRed : kScreenGreen;
        }
        return seen;
    }
    // Every red pipe's pressure above every green pipe's: the map's one threshold, whatever its value.
    void expectMapOrdersThePressures(const std::map<int16_t, std::uint32_t>& colours, const std::string& name) {
        double lowestRed = HUGE_VAL, highestGreen = -HUGE_VAL;
        for (const auto& [pipe, colour] : colours)
            (colour == kScreenRed ? lowestRed : highestGreen) =
                colour == kScreenRed ? std::min(lowestRed, pressure(pipe)) : std::max(highestGreen, pressure(pipe));
        EXPECT_LT(highestGreen, lowestRed) << name;
    }

    VisualForm* report_ = nullptr;
    std::string units_;
    double middle_ = 0;
};

TEST_F(VisualReportScreen, TheTextBlocksAndTheColourMapStandOnThePipes) {
    chooseLabelsAndColourMap();
    ASSERT_GT(model.PipeList().NumPipes, 1);
    expectDrawnAsHeadless("visual-report-colour-map");
    const std::map<int16_t, std::uint32_t> colours = pipeColoursOnScreen("colour map");
    EXPECT_GT(colours.size(), 3u);
    // Both colours show, so that a map that paints every pipe alike fails, and they part the pipes by pressure.
    const auto reds = std::count_if(colours.begin(), colours.end(), [](const auto& c) { return c.second == kScreenRed; });
    EXPECT_GT(reds, 0);
    EXPECT_LT(reds, static_cast<long>(colours.size()));
    expectMapOrdersThePressures(colours, "colour map");

    // One text block per pipe, naming its pressure in the units chosen; those in view show their text's ink.
    const testing::Picture screen = testing::screenPictureOf(report_->PIC_VisualReport);
    int blocks = 0, inView = 0;
    for (std::size_t i = 1; i < report_->TextLabels.size(); ++i) {
        const ReportTextLabel& label = report_->TextLabels[i];
        if (label.Tag >= 0) continue;
        ++blocks;
        EXPECT_NE(label.Caption.find(units_), std::string::npos) << label.Caption;
        const Pixel from = inBox(label.Left, label.Top), to = inBox(label.Left + label.Width, label.Top + label.Height);
        if (!inside(screen, from, 0) || !inside(screen, to, 0)) continue;
        ++inView;
        const std::uint32_t paper = screen.at(std::max(0, from.x - 2), std::max(0, from.y - 2));
        int ink = 0;
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x) ink += screen.at(x, y) != paper;
        EXPECT_GT(ink, 10) << "no text shows for " << label.Caption;
    }
    EXPECT_EQ(blocks, model.PipeList().NumPipes);
    EXPECT_GT(inView, 3);
}

TEST_F(VisualReportScreen, OnceDrawnTheReportCanBeZoomedAndShowsItsTitleAndLegendWhole) {
    chooseLabelsAndColourMap();
    // The View menu's zoom entries are there as soon as the report is drawn, not at some later activation.
    for (int tool : {1207, 1219, 1220, 1230, 1231, 1232, 1233, 1234, 1235})
        EXPECT_TRUE(main_->ABR_Main.tool(tool).enabled) << "zoom entry " << tool;

    // Title and legend both stand at the top-left corner by default: the legend below the title, neither covering
    // the other.
    const ReportTextLabel& title = report_->Title;
    const auto& legend = report_->Legend;
    ASSERT_TRUE(title.Visible && title.Enabled);
    ASSERT_TRUE(legend.Visible && legend.Picture);
    const Pixel titleFrom = inBox(title.Left, title.Top), titleTo = inBox(title.Left + title.Width, title.Top + title.Height);
    const Pixel legendFrom = inBox(legend.Left, legend.Top), legendTo = inBox(legend.Left + legend.Width, legend.Top + legend.Height);
    const bool apart = legendFrom.y >= titleTo.y || titleFrom.y >= legendTo.y || legendFrom.x >= titleTo.x || titleFrom.x >= legendTo.x;
    EXPECT_TRUE(apart) << "title " << titleFrom.x << "," << titleFrom.y << " to " << titleTo.x << "," << titleTo.y << "; legend "
                       << legendFrom.x << "," << legendFrom.y << " to " << legendTo.x << "," << legendTo.y;
    const testing::Picture screen = testing::screenPictureOf(report_->PIC_VisualReport);
    ASSERT_TRUE(inside(screen, legendTo, 0));
    const std::uint32_t paper = screen.at(screen.width / 2, 2);
    // The title's first letters show: nothing covers them.
    auto inkBetween = [&screen, paper](int x0, int x1, int y0, int y1) {
        int ink = 0;
        for (int y = std::max(0, y0); y < std::min(screen.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(screen.width, x1); ++x) ink += screen.at(x, y) != paper;
        return ink;
    };
    EXPECT_GT(inkBetween(titleFrom.x, titleFrom.x + 12, titleFrom.y, titleTo.y), 5) << "the title's start";
    // The legend's lines end inside it, with its margin on the right.
    EXPECT_EQ(inkBetween(legendTo.x - 2, legendTo.x, legendFrom.y, legendTo.y), 0) << "the legend's text is cut at its right";
    // Each colour entry names its threshold as a person reads it: four significant digits, not every digit the map's
    // single-precision number keeps.
    std::ostringstream threshold;
    threshold << std::setprecision(4) << static_cast<float>(middle_);
    int entries = 0;
    for (const GRAPHICS::VisualReportLegendLine& line : GRAPHICS::VisualReportLegendLines(model)) {
        if (line.kind != GRAPHICS::VisualReportLegendLine::Entry) continue;
        ++entries;
        EXPECT_EQ(line.text.substr(line.text.find(' ') + 1), threshold.str()) << line.text;
    }
    EXPECT_EQ(entries, 2);
    expectDrawnAsHeadless("visual-report-title-and-legend");
}

TEST_F(VisualReportScreen, TheScrollBarMovesThePictureAndTheViewMenuZoomsIt) {
    chooseLabelsAndColourMap();
    const auto [x1, y1] = middleOf(1);
    const auto [x2, y2] = middleOf(2);
    const Pixel a = inBox(x1, y1), b = inBox(x2, y2);

    // A click on the scroll bar's trough right of its thumb moves the picture left by a page of the bar.
    platform::ui::ScrollBar& across = report_->HSC_VisualReport;
    ASSERT_TRUE(across.isEffectivelyVisible()) << "the report has nothing to scroll across";
    const testing::ScreenRect bar = testing::screenRectOf(across);
    ASSERT_GT(bar.width, 60);
    const int before = across.value();
    testing::clickAt(bar.x + bar.width - bar.height - 6, bar.centerY());
    settle();
    ASSERT_GT(across.value(), before);
    const Pixel moved = inBox(x1, y1);
    EXPECT_LT(moved.x, a.x);
    EXPECT_EQ(moved.y, a.y);
    expectDrawnAsHeadless("visual-report-scrolled");
    // The pipes show their colours where the scrolled picture puts them.
    const std::map<int16_t, std::uint32_t> scrolled = pipeColoursOnScreen("scrolled");
    EXPECT_GT(scrolled.size(), 1u);
    expectMapOrdersThePressures(scrolled, "scrolled");
    testing::clickAt(bar.x + bar.height / 2, bar.centerY());
    settle();
    across.setValue(0);
    settle();

    // 75 % from the View menu's zoom entries: the pipes stand three quarters as far apart.
    testing::chooseMenuEntry(*main_, 1231);
    settle();
    EXPECT_FLOAT_EQ(report_->Zoom, 0.75f);
    const Pixel a75 = inBox(x1, y1), b75 = inBox(x2, y2);
    EXPECT_NEAR(std::hypot(b75.x - a75.x, b75.y - a75.y), 0.75 * std::hypot(b.x - a.x, b.y - a.y), 2.0);
    expectDrawnAsHeadless("visual-report-at-75");
    const std::map<int16_t, std::uint32_t> smaller = pipeColoursOnScreen("at 75 %");
    EXPECT_GT(smaller.size(), 3u);
    expectMapOrdersThePressures(smaller, "at 75 %");

    // Zoom In steps back to the next preset above.
    testing::chooseMenuEntry(*main_, 1219);
    settle();
    EXPECT_FLOAT_EQ(report_->Zoom, 1.0f);
    expectDrawnAsHeadless("visual-report-zoomed-in-again");
}

}  // namespace
}  // namespace StartUp
