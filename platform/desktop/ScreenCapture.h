// What the display server shows in a rectangle of the screen.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::desktop {

// Reads the pixels the display server holds for a rectangle of the screen (0xRRGGBB, row by row; black where the
// rectangle leaves the screen), through a connection of its own. The server has carried out every request of the
// program's own connection that was answered before the call. False when no such connection opens.
bool readScreenPixels(int x, int y, int width, int height, std::vector<std::uint32_t>& rgb);

// Where the top-level window of that display server id stands on the screen, as the server knows it now: its frame
// (the one a window manager put it in; the window itself where none did) and its own inside. False when the server
// knows no such window.
bool readFramePlace(unsigned long window, int& frameX, int& frameY, int& insideX, int& insideY);

// The size of the window of that display server id, in the server's pixels; false when it knows no such window.
bool readWindowSize(unsigned long window, int& width, int& height);

// The rectangle on the screen of the frame a window manager put that top-level window in (the window itself where
// none did), in the server's pixels; false when the server knows no such window.
bool readFrameRectangle(unsigned long window, int& x, int& y, int& width, int& height);

}  // namespace platform::desktop
