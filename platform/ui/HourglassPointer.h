// The hourglass pointer for the length of a command.
#pragma once

#include "platform/ui/Screen.h"

namespace platform::ui {

// Shows the hourglass while it lives and puts back the pointer that was showing before, so nested commands
// leave the outer command's hourglass in place.
class HourglassPointer {
public:
    HourglassPointer() : previous_(screen().mousePointer()) { screen().setMousePointer(vbHourglass); }
    ~HourglassPointer() { screen().setMousePointer(previous_); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;

private:
    int previous_;
};

}  // namespace platform::ui
