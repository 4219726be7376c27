// What the tests that start the program with its window share.
//
// Known problem: under Xvfb without a window manager, once a test of this program has shown a large window of its
// own (the print preview, a main window it moved or resized, the iteration window over a long run), the main
// window a later test opens in the same process is not painted (the screen keeps the earlier pixels), and the
// picture comparisons and clicks of that test go wrong. The run, preview and kept-place tests are therefore
// disabled in the whole program and pass run alone, one at a time:
//   stravo_app_window_test --gtest_also_run_disabled_tests --gtest_filter='RunWindow.*'
#pragma once

#include "platform/desktop/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"

namespace StartUp {

// The tip of the day a new user gets at the start is closed by its close box once it stands.
inline void closeTheTipOfTheDayWhenItShows() {
    platform::desktop::whenIdle([] {
        if (platform::ui::Form* waiting = platform::ui::activeForm(); waiting && waiting->isModal())
            platform::ui::NativeInput::closeBox(*waiting);
    });
}

}  // namespace StartUp
