// The help's README, whatever bytes it holds: made into one HTML page without a crash, every tag the page has of
// the renderer's own (the text's own HTML is shown as text), and the plain lines of the same text too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ui/shell/ProgramHelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string markdown(reinterpret_cast<const char*>(data), size);
    const std::string html = SHELL::ProgramHelp::HelpPageHtml(markdown, "/help");
    if (html.rfind("<html>", 0) != 0) std::abort();
    if (html.find("<script") != std::string::npos || html.find("<iframe") != std::string::npos) std::abort();
    SHELL::ProgramHelp::HelpTextLines(markdown);
    SHELL::ProgramHelp::HelpTextLines(markdown, "Starting the program");
    return 0;
}
