// The program with its main window on the desktop: the start-up, the event loop until the main window closes,
// and the shutdown.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class Model;

namespace StartUp {

struct WindowRunOptions {
    // Once the window stands, a picture of it is written here and the program closes without saving anything.
    std::string screenshotPath;
    // Once the window stands, this many timed repaints of the workspace zoomed to fit; the figures go to `out`, and
    // the program closes without saving anything.
    int benchRedraws = 0;
    std::ostream* out = nullptr;
};

// The repaints of the workspace timed on the window as it stands: zoomed to fit in the main window (which takes the
// display's working area), the window's full redraw and expose beside the same picture rendered without a window,
// and a scroll by a page at 100 %. False, with the reason on `err`, when the workspace is not on screen.
bool BenchRedraws(int n, std::ostream& out, std::ostream& err);

// 0 after the main window closed; 1 when a check of the start-up ended the program or the screenshot could not be
// written; 2 when no window can be opened (the reason on `err`), or after the main window closed when the model
// the arguments name could not be read.
int RunProgramWindow(const Model& model, const std::vector<std::string>& arguments, const WindowRunOptions& options,
                     std::ostream& err);

// The steps of the run on an opened desktop. The start-up shows the main window with `model` read from the file the
// arguments name (false when a check ended the program); the end finishes the shutdown when the main window's own
// closing did not, answering the save question No, and releases the main window. `modelNotRead`, when given, says
// whether the model the arguments name could not be read (the window then holds an untitled model).
bool OpenProgramWindow(const Model& model, const std::vector<std::string>& arguments, bool* modelNotRead = nullptr);
void EndProgramWindow(const Model& model, std::ostream& err);

// The program's message when no display is there.
inline constexpr const char* kNoDisplayMessage = "stravo: no display to open a window on; use --batch to run models without windows";

}  // namespace StartUp
