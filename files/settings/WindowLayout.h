// The "[Layout]" section: state and placement of the main window and of the five primary windows.
#pragma once

#include <array>
#include <cstdint>

struct WindowPlacement {
    int16_t State = 0;  // 0 normal, 1 minimized, 2 maximized
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const WindowPlacement&) const = default;
};

namespace IOFILES {

// Window 0 is the main window, 1 to 5 the primary windows (Workspace, Model Data, Output, Graph Results,
// Visual Report).
inline constexpr int16_t kLayoutWindows = 6;

// The windows themselves, provided by the shell and installed as Link<IOFILES::WindowLayoutTarget>. Without
// one the placements live in WindowLayout only.
class WindowLayoutTarget {
public:
    virtual ~WindowLayoutTarget() = default;
    virtual WindowPlacement Placement(int16_t window) const = 0;
    virtual void Place(int16_t window, const WindowPlacement& placement) = 0;
};


void Read_INI_Layout();
// Silent on failure, as a layout is not worth a message at shutdown.
bool WriteWindowLayout();

}  // namespace IOFILES
