// What the tests that start the program with its window share.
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
