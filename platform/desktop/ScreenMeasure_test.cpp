// What the desktop puts behind the forms besides windows: the graph painted as the headless renderer draws it, text
// measured in the screen's fonts with twips per pixel from the display, and the system clipboard.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/wx.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PictureClipboard.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/ScreenMeasure.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/graph/Graph.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "testsupport/TempFolder.h"

namespace platform::desktop {
namespace {

class Chart : public ui::Form {
public:
    explicit Chart(const std::vector<double>& ys = {20, 31, 40}, const std::string& title = "Pressure") : Form("Chart", "Chart") {
        Move(0, 0, 7800, 5400);
        GRA_Data.Move(300, 300, 7200, 4320);
        GRA_Data.NumPoints(static_cast<int>(ys.size()));
        for (std::size_t i = 0; i < ys.size(); ++i) {
            GRA_Data.ThisPoint(static_cast<int>(i) + 1);
            GRA_Data.XPosData(static_cast<double>(i));
            GRA_Data.ThisPoint(static_cast<int>(i) + 1);
            GRA_Data.GraphData(ys[i]);
        }
        GRA_Data.GraphTitle = title;
        GRA_Data.DrawMode(graph::kDrawDraw);
        GRA_Data.on(ui::Event::DblClick, [this](ui::EventArgs&) { ++doubleClicks; });
    }
    graph::Graph GRA_Data{this, "GRA_Data"};
    int doubleClicks = 0;
};

TEST(DesktopServices, AGraphStandsOnScreenWithItsPictureAndTakesTheDoubleClick) {
    testsupport::TempFolder folder("stravo-graph");
    Chart chart;
    chart.Show();
    testing::settleScreen();
    const testing::ScreenRect r = testing::screenRectOf(chart.GRA_Data);
    EXPECT_EQ(r.width, 7200 / ui::screen().twipsPerPixelX());
    EXPECT_EQ(r.height, 4320 / ui::screen().twipsPerPixelX());
    testing::keepForReview(testing::screenPictureOf(chart.GRA_Data), "graph-screen");
    testing::keepForReview(testing::headlessPicture(*chart.GRA_Data.Picture(), folder.path().string()), "graph-headless");
    testing::doubleClickAt(r.centerX(), r.centerY());
    testing::settleScreen();
    EXPECT_EQ(chart.doubleClicks, 1);
    chart.Unload();
    settleFor(300);
}

TEST(DesktopServices, APaintedPanelIsCapturedWithItsOwnPictureNotWhatStoodThereBefore) {
    testsupport::TempFolder folder("stravo-graph");
    struct Case {
        const char* name;
        std::vector<double> ys;
        std::string title;
    };
    // Each window opens where the one before stood, with another picture.
    const Case cases[] = {
        {"rising", {20, 31, 40}, "Pressure"},
        {"falling", {90, 40, 10, 5}, "Temperature along the path"},
        {"flat", {3, 3}, "Flow"},
    };
    for (const Case& c : cases) {
        Chart chart(c.ys, c.title);
        chart.Show();
        const testing::Picture screen = testing::screenPictureOf(chart.GRA_Data);
        const testing::Picture headless = testing::headlessPicture(*chart.GRA_Data.Picture(), folder.path().string());
        testing::keepForReview(screen, std::string("graph-") + c.name);
        EXPECT_LE(testing::differingShare(screen, headless), 0.005) << c.name;
        chart.Unload();
    }
    settleFor(100);
}

TEST(DesktopServices, TwipsPerPixelFollowTheDisplaysResolution) {
    struct Case {
        double ppi;
        int twips;
    };
    const Case cases[] = {{96, 15}, {120, 12}, {144, 10}, {72, 20}, {0, 15}, {1000, 5}, {20, 30}};
    for (const Case& c : cases) EXPECT_EQ(twipsPerPixelAt(c.ppi), c.twips) << c.ppi;
    // While the desktop is open the forms measure in the display's pixels.
    EXPECT_EQ(ui::screen().twipsPerPixelX(), twipsPerPixelAt(wxGetDisplayPPI().x));
    EXPECT_EQ(ui::screen().metrics().widthPixels, wxGetDisplaySize().x);
}

TEST(DesktopServices, TextIsMeasuredInTheFontTheScreenShows) {
    const ui::Font plain;
    ui::Font bold = plain;
    bold.bold = true;
    ui::Font large = plain;
    large.size = 16;
    const ui::Screen& s = ui::screen();
    // A proportional face: wide letters take more room than narrow ones (the fixed headless measure gives the same).
    EXPECT_GT(s.textWidth("WWWWWWWW", plain), s.textWidth("iiiiiiii", plain));
    EXPECT_GE(s.textWidth("Pressure drop", bold), s.textWidth("Pressure drop", plain));
    EXPECT_GT(s.textWidth("Pressure drop", large), s.textWidth("Pressure drop", plain) * 3 / 2);
    EXPECT_GT(s.textHeight("A\nB", plain), s.textHeight("A", plain));
    EXPECT_GT(s.textHeight("", plain), 0);
    // A line ended by carriage return and line feed is one line, as the controls show it.
    EXPECT_EQ(s.textHeight("A\r\nB\r\nC", plain), s.textHeight("A\nB\nC", plain));
    EXPECT_EQ(s.textWidth("Pressure\r\n(psia)", plain), s.textWidth("Pressure", plain));
}

std::string systemClipboardText() {
    std::string text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data)) text = std::string(data.GetText().utf8_str());
        wxTheClipboard->Close();
    }
    return text;
}

TEST(DesktopServices, TheProgramsClipboardGoesToTheSystemsAndTextComesBack) {
    // A table the program copies arrives whole, tabs and line ends included.
    system::clipboard().Clear();
    system::clipboard().SetText("Pipe\tLength\r\n1\t500\r\n");
    EXPECT_EQ(systemClipboardText(), "Pipe\tLength\r\n1\t500\r\n");

    // What another program copied is the program's when the person comes back to it.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("2\t750"));
    wxTheClipboard->Close();
    pullClipboardText();
    EXPECT_EQ(system::clipboard().GetText(), "2\t750");

    // A picture the program copies is there as a bitmap of the picture's size.
    canvas::Canvas picture(1500, 900);
    picture.Line(0, 0, 1500, 900);
    canvas::setClipboardPicture(std::make_shared<canvas::DisplayList>(picture.snapshot()));
    testing::settleScreen();
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    wxBitmapDataObject bitmap;
    EXPECT_TRUE(wxTheClipboard->GetData(bitmap));
    wxTheClipboard->Close();
    EXPECT_EQ(bitmap.GetBitmap().GetWidth(), 100);
    EXPECT_EQ(bitmap.GetBitmap().GetHeight(), 60);
    canvas::setClipboardPicture(nullptr);
}

}  // namespace
}  // namespace platform::desktop
