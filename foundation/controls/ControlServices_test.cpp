#include "foundation/controls/ControlServices.h"

#include "foundation/AppGlobals.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "foundation/FoundationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

TEST(ControlServices, GridRowsFollowThePreference) {
    platform::ui::Form form("GridForm");
    platform::ui::Grid grid(&form, "GRD_Data");
    const int16_t saved = FoundationState().MaxDataPointsInTables;
    FoundationState().MaxDataPointsInTables = 0;
    COMMON::SetGridRowCount(grid);
    EXPECT_EQ(grid.rows(), 51);
    FoundationState().MaxDataPointsInTables = 100;
    COMMON::SetGridRowCount(grid);
    EXPECT_EQ(grid.rows(), 101);
    FoundationState().MaxDataPointsInTables = saved;
}

// A button inside a frame on a form at (1500, 3000) twips; 15 twips a pixel, a 4-pixel border and a
// 23-pixel caption bar.
struct CursorFixture {
    CursorFixture() : form("PipeForm"), frame(&form, "FRM_Data"), button(&form, "BTN_OK") {
        form.Move(1500, 3000, 6000, 4000);
        frame.Move(150, 150, 3000, 2000);
        button.setContainer(&frame);
        button.Move(300, 600, 1200, 450);
    }
    platform::ui::Form form;
    platform::ui::Frame frame;
    platform::ui::CommandButton button;
};

TEST(ControlServices, CursorGoesToTheControlsCentreOrOffset) {
    platform::ui::ScopedScreen screen(platform::ui::ScreenMetrics{});
    CursorFixture fixture;
    ASSERT_TRUE(COMMON::MoveCursorToControl(fixture.button, true, true, 0, 0));
    EXPECT_EQ(platform::ui::screen().cursorX(), 100 + 4 + 70);
    EXPECT_EQ(platform::ui::screen().cursorY(), 200 + 4 + 23 + 65);
    ASSERT_TRUE(COMMON::MoveCursorToControl(fixture.button, false, true, 150, 0));
    EXPECT_EQ(platform::ui::screen().cursorX(), 100 + 4 + 40);

    platform::ui::CommandButton loose(nullptr, "BTN_Loose");
    EXPECT_FALSE(COMMON::MoveCursorToControl(loose, true, true, 0, 0));
}

TEST(ControlServices, GlideMovesInStepsAndEndsOnTheTarget) {
    platform::ui::ScopedScreen screen(platform::ui::ScreenMetrics{});
    CursorFixture fixture;
    auto clock = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 3, 1, 12, 0, 0});
    platform::ScopedClock guard(clock);
    std::vector<std::pair<int, int>> seen;
    platform::ScopedEventPump pump([&] {
        seen.emplace_back(platform::ui::screen().cursorX(), platform::ui::screen().cursorY());
        clock->advance(0.05);
    });
    platform::ui::screen().setCursor(0, 0);
    int16_t steps = 0;
    COMMON::GlideCursorToControl(fixture.button, true, true, 0, 0, 1.0f, steps);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(platform::ui::screen().cursorX(), 174);
    EXPECT_EQ(platform::ui::screen().cursorY(), 292);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), std::make_pair(0, 0));
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), std::make_pair(87, 146)) != seen.end());  // half way
}

}  // namespace
