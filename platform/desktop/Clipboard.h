// The program's clipboard mirrored on the system's: what the program copies (tab-separated text, pictures) goes
// there, and text another program copied comes back when the person returns to the program.
#pragma once

namespace platform::desktop {

// Starts (or stops) following the program's clipboard.
void mirrorClipboard(bool on);
// Copies a picture the program put on its clipboard since the last call to the system's; called when idle.
void followClipboardPicture();
// Takes the system clipboard's text into the program's when it differs (another program copied it).
void pullClipboardText();

}  // namespace platform::desktop
