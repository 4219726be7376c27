// Whether the display the environment names can be opened, asked before the toolkit is started: the toolkit ends
// the process when it cannot open its display.
#pragma once

namespace platform::desktop {

// DISPLAY names an X server that accepts a connection; without DISPLAY, WAYLAND_DISPLAY names a compositor's socket
// that accepts one. The X server's connection stays open until releaseDisplayProbe: closing the only connection to a
// server that resets when its last client leaves would reset it under the toolkit's start.
bool displayOpens();
// Closes the probe's connection, once the toolkit holds its own (or will not open one).
void releaseDisplayProbe();

}  // namespace platform::desktop
