#include <string>

#include "files/settings/SettingsTestFixture.h"
#include "files/settings/SettingsState.h"
#include "files/settings/WindowLayout.h"

namespace settings_test {
namespace {

class FakeWindows final : public IOFILES::WindowLayoutTarget {
public:
    WindowPlacement Placement(int16_t window) const override { return windows[window]; }
    void Place(int16_t window, const WindowPlacement& placement) override { windows[window] = placement; }
    std::array<WindowPlacement, IOFILES::kLayoutWindows> windows{};
};

class WindowLayoutFile : public SettingsFixture {
protected:
    void TearDown() override {
        IOFILES::SettingsState().WindowLayout = {};
        IOFILES::SettingsState().LayoutLoaded = 0;
        SettingsFixture::TearDown();
    }
    FakeWindows windows;
    Link<IOFILES::WindowLayoutTarget>::Scoped link{&windows};
};

TEST_F(WindowLayoutFile, AMaximizedWindowSkipsItsPlacement) {
    windows.windows[0] = {0, 1, 2, 3, 4};
    windows.windows[3] = {1, 9, 9, 9, 9};
    writeSettings("[layout]\r\nMDI LAYOUT=2,100,200,300,400\r\nop layout = 0,10,x,30\r\n");
    IOFILES::Read_INI_Layout();
    EXPECT_EQ(windows.windows[0], (WindowPlacement{2, 1, 2, 3, 4}));
    // A field that does not parse, and the missing last one, keep their values.
    EXPECT_EQ(windows.windows[3], (WindowPlacement{0, 10, 9, 30, 9}));
    EXPECT_EQ(IOFILES::SettingsState().LayoutLoaded, -1);
}

TEST_F(WindowLayoutFile, TheMainWindowAloneLeavesTheLayoutUnloaded) {
    writeSettings("[Layout]\r\nMDI LAYOUT=0,100,200,300,400\r\n");
    IOFILES::Read_INI_Layout();
    EXPECT_EQ(windows.windows[0], (WindowPlacement{0, 100, 200, 300, 400}));
    EXPECT_EQ(IOFILES::SettingsState().LayoutLoaded, 0);
}

TEST_F(WindowLayoutFile, WrittenLayoutReadsBack) {
    windows.windows = {WindowPlacement{2, 5, 6, 700, 800}, {0, 1, 2, 3, 4}, {1, 0, 0, 10, 10},
                       {0, -20, 30, 40, 50}, {0, 0, 0, 0, 0}, {0, 7, 7, 7, 7}};
    writeSettings("[A]\r\nx=1\r\n");
    ASSERT_TRUE(IOFILES::WriteWindowLayout());
    EXPECT_EQ(settingsText(), "[A]\r\nx=1\r\n[Layout]\r\nMDI LAYOUT=2,5,6,700,800\r\nWS LAYOUT=0,1,2,3,4\r\n"
                              "MD LAYOUT=1,0,0,10,10\r\nOP LAYOUT=0,-20,30,40,50\r\nGR LAYOUT=0,0,0,0,0\r\n"
                              "VR LAYOUT=0,7,7,7,7\r\n \r\n");
    const auto written = windows.windows;
    windows.windows = {};
    IOFILES::Read_INI_Layout();
    EXPECT_EQ(windows.windows[1], written[1]);
    EXPECT_EQ(windows.windows[3], written[3]);
    EXPECT_EQ(windows.windows[0].State, 2);
}

}  // namespace
}  // namespace settings_test
