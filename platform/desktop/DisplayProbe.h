// Whether the display the environment names can be opened, asked before the toolkit is started: the toolkit ends
// the process when it cannot open its display.
#pragma once

namespace platform::desktop {

// DISPLAY names an X server that accepts a connection; without DISPLAY, WAYLAND_DISPLAY names a compositor's socket
// that accepts one.
bool displayOpens();

}  // namespace platform::desktop
